/* A bit-field reached through a pointer or an array element may be the right operand of a compound assignment to a long reached through a pointer. models: all */
/* A bit-field (array element or through a pointer, unsigned and signed) as right operand of +=, -= and |= on a long reached through a pointer, where the field waits on the stack while the long is fetched. */
#include "xa_test.h"

struct S { unsigned u : 7; signed int i : 7; } g[2], *p = &g[1];
i32 x = 40;
i32 *pl = &x;

int main(void)
{
    g[1].u = 5;
    g[1].i = -3;
    *pl += g[1].u;
    show("*pl += g[1].u", (i16)x);
    *pl -= p->i;
    show("*pl -= p->i", (i16)x);
    *pl |= p->u;
    show("*pl |= p->u", (i16)x);
    return 0;
}
