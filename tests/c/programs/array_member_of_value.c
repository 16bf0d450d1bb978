/* An array member of a structure value that no object holds, the value of ?:, of a comma or of an assignment, stands for the address of its first element in that value, as C99 takes it (C90 converts only an array that is an object, so each use draws warning 334): its elements are those of the value. models: all */
/* Subscripted with constant and variable indexes, stepped with + and read through *, compared, and summed in a loop; the value of the assignment is the one stored. */
#include "xa_test.h"

struct s { char c[3]; i16 n[2]; };
static struct s a, b, c;

static struct s make(i16 k)
{
    struct s r;
    r.c[0] = 'x';
    r.c[1] = (char)('a' + k);
    r.c[2] = 0;
    r.n[0] = k;
    r.n[1] = (i16)(k * 100);
    return r;
}

static i16 in_a_loop(i16 d)
{
    i16 i, s = 0;
    for (i = 0; i < 2; i++)
        s += (d ? b : c).n[i] + (i, c).n[1 - i];
    return s;
}

int main(void)
{
    i16 d = 0, i = 1;
    b = make(1);
    c = make(2);
    show("(d ? b : c).c[1]", (d ? b : c).c[1]);
    show("(!d ? b : c).n[i]", (!d ? b : c).n[i]);
    show("*((d ? b : c).n + 1)", *((d ? b : c).n + 1));
    show("(d, b).c[1]", (d, b).c[1]);
    show("*(d, c).n", *(d, c).n);
    show("(a = b).n[1]", (a = b).n[1]);
    show("a.c[1]", a.c[1]);
    show("(a = c).c[i] == 'c'", (i16)((a = c).c[i] == 'c'));
    show("in_a_loop(0)", in_a_loop(0));
    show("in_a_loop(1)", in_a_loop(1));
    return 0;
}
