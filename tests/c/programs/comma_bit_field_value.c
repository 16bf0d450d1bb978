/* The value of a comma expression whose right operand is a narrow unsigned bit-field is promoted as the field is, to int: unary minus gives a negative number, a comparison with -1 is signed, and division by a negative number is signed. models: all */
#include "xa_test.h"

struct narrow { unsigned int f0 : 14; unsigned int f1 : 5; };

struct narrow g = { 35, 4 };
int l = 7;

int main(void)
{
    show("+(l, g.f1)", +(l, g.f1));
    show("-(l, g.f1) < 0", -(l, g.f1) < 0);
    show("(l, g.f1) > -1", (l, g.f1) > -1);
    show("(l, g.f1) / -2", (l, g.f1) / -2);
    show("~(l, g.f0) < 0", ~(l, g.f0) < 0);
    show("(l = 1, g.f1) * -3", (l = 1, g.f1) * -3);
    show("l", l);
    return 0;
}
