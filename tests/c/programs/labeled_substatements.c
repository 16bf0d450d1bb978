/* A labeled statement is a statement, so it may be the whole branch of an if or else, the body of a while, do, for or switch, or a case's statement: the label stays part of that statement, so if (c) l: f(); runs f only when c holds, if (c) lab: { ... } else ... is valid, and a goto may reach the label from outside. models: all */
/* The label before a block and else, a label under if without else, under while, do and for, two labels stacked, a label spelled as a typedef name, labels in a switch body and a label that ends a block. */
#include "xa_test.h"

typedef int T;

static i16 calls;

static void count(void) { calls++; }

static i16 pick(i16 c)
{
    i16 a = 0, rounds = 0;
    if (c)
    again: {
        a += 10;
        rounds++;
    }
    else
        a = 2;
    if (rounds == 1)
        goto again;
    return a;
}

static i16 guarded(i16 c)
{
    calls = 0;
    if (c)
    l1: count();
    return calls;
}

static i16 else_labeled(i16 c)
{
    calls = 0;
    if (c)
        calls = 10;
    else
    l2: count();
    if (calls == 1)
        goto l2;
    return calls;
}

static i16 looped(i16 n)
{
    calls = 0;
    while (n-- > 0)
    l3: count();
    return calls;
}

static i16 done_once(i16 n)
{
    calls = 0;
    do
    l4: count();
    while (--n > 0);
    return calls;
}

static i16 counted(i16 n)
{
    i16 i;
    calls = 0;
    for (i = 0; i < n; i++)
    l5: l6: count();
    if (calls == 0 && n < 0) {
        n = 0;
        goto l6;
    }
    return calls;
}

static i16 typedef_label(i16 c)
{
    calls = 0;
    if (c)
    T: count();
    if (calls == 0 && c < 0)
        goto T;
    return calls;
}

static i16 switched(i16 k)
{
    i16 r = 0;
    switch (k)
    top: {
    case 1:
        r += 1;
    mid:
    case 2:
        r += 2;
        break;
    default:
        if (r == 0 && k > 5) {
            r = 100;
            goto mid;
        }
    }
    if (k == 0 && r == 0) {
        k = 1;
        goto top;
    }
    return r;
}

static i16 ends_block(i16 c)
{
    i16 r = 5;
    {
        if (c)
            goto out;
        r = 6;
    out:
    }
    return r;
}

int main(void)
{
    show("pick(1)", pick(1));
    show("pick(0)", pick(0));
    show("guarded(0)", guarded(0));
    show("guarded(1)", guarded(1));
    show("else_labeled(1)", else_labeled(1));
    show("else_labeled(0)", else_labeled(0));
    show("looped(0)", looped(0));
    show("looped(3)", looped(3));
    show("done_once(0)", done_once(0));
    show("done_once(4)", done_once(4));
    show("counted(0)", counted(0));
    show("counted(3)", counted(3));
    show("counted(-1)", counted(-1));
    show("typedef_label(0)", typedef_label(0));
    show("typedef_label(1)", typedef_label(1));
    show("typedef_label(-1)", typedef_label(-1));
    show("switched(1)", switched(1));
    show("switched(2)", switched(2));
    show("switched(9)", switched(9));
    show("switched(0)", switched(0));
    show("ends_block(0)", ends_block(0));
    show("ends_block(1)", ends_block(1));
    return 0;
}
