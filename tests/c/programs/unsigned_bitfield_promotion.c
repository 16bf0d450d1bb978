/* An unsigned int bit-field narrower than int is promoted to int, so i % b.u is a signed operation. models: all */
/* Unsigned fields of widths 7 and 15, directly and through a pointer, in remainders, quotients, comparisons, shifts, ?: and long arithmetic, and beside constants that are gathered into one. */
#include "xa_test.h"

struct x { signed int i : 7; unsigned int u : 7; unsigned int w : 15; } b, *pb = &b;
i32 big = -100000L;

static i16 pick(int c) { return (i16)((c ? b.u : -1) < 0); }

int main(void)
{
    i16 i = -13;
    i32 l;
    b.u = 61;
    b.i = -13;
    b.w = 30000;
    show("i % b.u", (i16)(i % b.u));
    show("b.i % b.u", (i16)(b.i % b.u));
    show("(u16)i % b.u", (i16)((u16)i % b.u));
    show("b.u - 62 < 0", b.u - 62 < 0);
    show("b.u - 62 + 1 < 0", b.u - 62 + 1 < 0);
    show("pb->u - 62 < 0", pb->u - 62 < 0);
    show("b.u > -1", b.u > -1);
    show("pb->u > -1", pb->u > -1);
    show("-1 < b.u", -1 < b.u);
    show("b.u >= i", b.u >= i);
    show("b.w > -1", b.w > -1);
    show("i / b.u", (i16)(i / b.u));
    show("-610 / b.u", (i16)(-610 / b.u));
    show("b.u / -2", (i16)(b.u / -2));
    show("b.u % -7", (i16)(b.u % -7));
    show("(b.u - 100) >> 2", (i16)((b.u - 100) >> 2));
    show("(b.u - 100) / 3", (i16)((b.u - 100) / 3));
    show("-b.u", (i16)(-b.u));
    show("~b.u < 0", ~b.u < 0);
    l = b.u - 100;
    show("l = b.u - 100 (hi)", (i16)(l >> 16));
    l = big / b.u;
    show("big / b.u", (i16)l);
    l = (b.u - 62) * 70000L;
    show("(b.u - 62) * 70000L hi", (i16)(l >> 16));
    show("pick(1)", pick(1));
    show("pick(0)", pick(0));
    show("b.u * -3 / 7", (i16)(b.u * -3 / 7));
    show("(b.u - 62 ? 5 : 6)", (b.u - 62 ? 5 : 6));
    show("b.w - 30001 < 0", b.w - 30001 < 0);
    return 0;
}
