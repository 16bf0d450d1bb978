/* A compound assignment through a pointer, compared with a pre-incremented object reached through another pointer, is an ordinary expression in every model. models: all */
/* The stepped object's new value waits in registers while the compound assignment is made; its pointer, kept for the store, goes to the stack top when the wider operands need its register. */
#include "xa_test.h"

struct rec {
    i16 a;
    i32 b;
    unsigned f : 3;
    signed g : 5;
    unsigned h : 9;
    signed char c;
};

static i16 word = 0x0F0F;
static i32 mask[1] = {0x00FF};
static u16 counter[1] = {6};

static signed char sc;
static unsigned char uc;
static i16 n;
static i32 l1, l2;
static u32 ul;
static i16 ai[3];
static i32 al[3];
static struct rec rs[2];

static void reset(void)
{
    sc = -5;
    uc = 200;
    n = 7;
    l1 = 0xFF;
    l2 = -70000L;
    ul = 3000000000u;
    ai[0] = 11;
    ai[1] = -12;
    ai[2] = 13;
    al[0] = 100000L;
    al[1] = -5;
    al[2] = 70000L;
    rs[0].a = 1234;
    rs[0].b = 99999L;
    rs[0].f = 5;
    rs[0].g = -6;
    rs[0].h = 300;
    rs[0].c = -7;
    rs[1].b = -3;
}

int main(void)
{
    i16 *w = &word;
    i32 *m = &mask[0];
    u16 *c = &counter[0];
    signed char *psc = &sc;
    unsigned char *puc = &uc;
    i16 *pn = &n;
    i32 *pl1 = &l1;
    i32 *pl2 = &l2;
    u32 *pul = &ul;
    i16 *pai = ai;
    i32 *pal = al;
    struct rec *ps = &rs[0];
    i16 k = 1;
    i16 below = (*w ^= *m) <= ++*c;
    i32 r;
    show_hex("word", (u16)word);
    show("counter", (i16)counter[0]);
    show("below", below);

    /* Longs, chars, bit-fields, members and elements, each expression stepping another object. */
    reset();
    r = (i32)(((*pl2 -= *psc) == (--ps->b)) < ps->h) + l1;
    show_i32("less", r);
    show_i32("l2", l2);
    show_i32("b", rs[0].b);
    reset();
    r = (*pl2 %= (*psc | 8)) >= (--(ps + k)->b);
    show_i32("remainder", r);
    show_i32("l2", l2);
    show_i32("b1", rs[1].b);
    reset();
    below = ((*pn %= (*pul | 8)) * ps->c) + (++*psc);
    show("product", below);
    show("n", n);
    show("sc", sc);
    reset();
    r = (i32)((*pl1 %= (*pn | 8)) != (++ps->g)) + l2;
    show_i32("differs", r);
    show_i32("l1", l1);
    show("g", rs[0].g);
    reset();
    r = (i32)((ps->a += *pl2) != (--ps->h)) + l1;
    show_i32("member", r);
    show("a", rs[0].a);
    show("h", rs[0].h);
    reset();
    r = (pai[k + 1] ^= pal[k]) != (++*puc);
    show_i32("element", r);
    show("ai2", ai[2]);
    show("uc", uc);
    reset();
    r = (*pul &= *pn) - (++(ps + k)->b);
    show_i32("masked", r);
    show_hex32("ul", ul);
    show_i32("b1", rs[1].b);
    reset();
    r = (i32)((*pul /= (*pl1 | 8)) - (--*psc)) + l1;
    show_i32("quotient", r);
    show_hex32("ul", ul);
    show("sc", sc);

    /* Long products and quotients, made by run-time routines, beside a stepped long: the right
       operand, which waited on the stack top, comes off from under the pushed pointer. */
    reset();
    below = (i16)((pal[k] %= (*pl1 | 8)) * (--*pl2));
    show("modulo", below);
    show_i32("al1", al[1]);
    show_i32("l2", l2);
    reset();
    r = (((ps + k)->b /= (*pul | 8)) > (++*pl2)) + pal[k - 1];
    show_i32("divided", r);
    show_i32("b1", rs[1].b);
    show_i32("l2", l2);
    reset();
    r = (i32)(((pal[k] *= (ps + k)->b) + (++ps->b)) < pai[k]) + l1;
    show_i32("multiplied", r);
    show_i32("al1", al[1]);
    show_i32("b", rs[0].b);
    return 0;
}
