/* Bit-fields as the right operand of every compound assignment through a pointer to long, char, int, double and unsigned long, and as its destination with such a right operand. models: all */
/* The field waits while the destination is fetched: a double through a far pointer leaves no register free for reading the field out of its unit afterwards. */
#include "xa_test.h"

struct S { unsigned u : 7; signed i : 7; unsigned v : 2; } g[3], *p = &g[1];
i32 xs[3] = {40, 50, 60};
i32 *pl = &xs[1];
unsigned char cs[2] = {10, 20}, *pc = &cs[1];
i16 is[2] = {100, 200}, *pi = &is[0];
double ds[2] = {1.5, 2.5}, *pd = &ds[1];
u32 us[2] = {7, 8}, *pu = &us[0];

static void showl(const char *s, i32 v) { show(s, (i16)v); }

int main(void)
{
    i16 k = 1;
    g[1].u = 5; g[1].i = -3; g[1].v = 2;
    g[2].u = 100; g[2].i = 60; g[2].v = 1;
    *pl += g[1].u;    showl("+= u", *pl);
    *pl -= p->i;      showl("-= i", *pl);
    *pl *= p->v;      showl("*= v", *pl);
    *pl /= g[k].i;    showl("/= i", *pl);
    *pl %= g[2].u;    showl("%= u", *pl);
    *pl <<= p->v;     showl("<<= v", *pl);
    *pl >>= g[k].v;   showl(">>= v", *pl);
    *pl &= g[2].u;    showl("&= u", *pl);
    *pl ^= p[1].i;    showl("^= i", *pl);
    *pl |= p->u;      showl("|= u", *pl);
    pl[1] += g[2].i * p->i;  showl("pl[1]", pl[1]);
    pl[-1] -= g[k + 1].u + p->i; showl("pl[-1]", pl[-1]);
    *pc += p->i;      show("*pc += i", *pc);
    *pc *= g[2].v;    show("*pc *= v", *pc);
    *pi -= g[2].u;    show("*pi -= u", *pi);
    *pi /= p->i;      show("*pi /= i", *pi);
    *pd += p->i;      show("*pd += i *10", (i16)(*pd * 10));
    *pd *= g[2].u;    show("*pd *= u", (i16)*pd);
    *pu += p->i;      showl("*pu += i", *pu);
    *pu *= g[2].u;    showl("*pu *= u", *pu);
    xs[k] += g[k].u << 3; showl("xs[k]", xs[k]);
    p->u += *pl;      show("p->u += *pl", p->u);
    p->i -= *pl;      show("p->i -= *pl", p->i);
    p->v ^= *pc;      show("p->v ^= *pc", p->v);
    g[2].u *= *pd;    show("g2.u *= *pd", g[2].u);
    return 0;
}
