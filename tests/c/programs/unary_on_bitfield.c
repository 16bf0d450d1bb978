/* Unary ~ and - apply to a bit-field operand after the integral promotions. models: all */
/* ~ and - of unsigned and signed fields, directly, through a pointer and as array elements, each read as the int it is promoted to, alone and inside larger expressions. */
#include "xa_test.h"

struct S { unsigned u : 5; signed int i : 5; unsigned hi : 9; } s, t[2], *p = &t[1];

int main(void)
{
    i32 l;
    s.u = 3;
    s.i = -4;
    s.hi = 300;
    t[1] = s;
    show("~s.u", (i16)~s.u);
    show("-s.i", (i16)-s.i);
    show("~s.i", (i16)~s.i);
    show("-s.u", (i16)-s.u);
    show("-s.hi", (i16)-s.hi);
    show("~p->hi", (i16)~p->hi);
    show("-p->i", (i16)-p->i);
    show("~t[1].u", (i16)~t[1].u);
    show("-t[1].u * 3", (i16)(-t[1].u * 3));
    show("~s.u & 0xFF", (i16)(~s.u & 0xFF));
    show("-s.u < 0", -s.u < 0);
    show("~s.u < 0", ~s.u < 0);
    show("!s.u", !s.u);
    show("+s.i", +s.i);
    l = -s.hi;
    show("l = -s.hi (high)", (i16)(l >> 16));
    l = ~p->u;
    show("l = ~p->u (high)", (i16)(l >> 16));
    s.u = -s.u;
    show("s.u = -s.u", s.u);
    p->i = ~p->i;
    show("p->i = ~p->i", p->i);
    return 0;
}
