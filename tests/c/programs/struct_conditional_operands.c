/* models: all */
/* ?: may have two operands of the same structure type, named through a typedef or not, call
   results among them; the result is the chosen structure, which each path leaves where a call
   returning a structure leaves it, so that it can be returned, assigned (also through a
   pointer), passed, selected from, nested or left unused, in loops that would run out of
   stack if a path left its room behind. */
#include "xa_test.h"

typedef struct { i32 hi; u32 lo; } i64;

static i64 neg64(i64 x)
{
    i64 r;
    r.hi = ~x.hi;
    r.lo = ~x.lo + 1;
    if (r.lo == 0)
        r.hi++;
    return r;
}

static i64 pick(i16 neg, i64 v) { return neg ? neg64(v) : v; }
static i64 pick_b(i16 neg, i64 v) { i64 r; r = neg ? v : neg64(v); return r; }
static i64 pick_c(i16 neg, i64 v) { return neg ? neg64(v) : neg64(v); }

struct P { i16 a, b; };
struct odd { char c[3]; };

static struct P mk(i16 a) { struct P p; p.a = a; p.b = -a; return p; }
static struct odd mko(char c) { struct odd o; o.c[0] = c; o.c[1] = c + 1; o.c[2] = c + 2; return o; }
static i16 use(struct P p, i16 k) { return p.a * 10 + p.b + k; }
struct P gp1 = {1, 2}, gp2 = {3, 4};
static i16 sum;
static struct P side(i16 a) { sum += a; return mk(a); }

static void consumers(void)
{
    i16 local = 77, i, total = 0;
    struct P p, *pp = &p;
    struct odd o1 = {{'a', 'b', 'c'}}, o2;
    for (i = 0; i < 200; i++) {
        i16 k = i % 3;
        *pp = k ? mk(k) : gp2;
        total += p.a;
        total += use(k == 1 ? gp1 : mk(9), k);
        total += (k == 2 ? mk(5) : gp1).b;
        k ? side(1) : side(2);
        p = k > 1 ? (i > 100 ? gp1 : mk(8)) : (k ? gp2 : side(4));
        total += p.a;
        o2 = k ? mko('x') : o1;
        total += o2.c[2] - o2.c[0];
    }
    show("total", total);
    show("sum", sum);
    show("local", local);
}

int main(void)
{
    i64 v;
    v.hi = 0;
    v.lo = 5;
    show_hex("pick(1)", (u16)pick(1, v).lo);
    show_hex("pick(0)", (u16)pick(0, v).lo);
    show_hex("pick_b(0)", (u16)pick_b(0, v).lo);
    show_hex("pick_c(1)", (u16)pick_c(1, v).lo);
    consumers();
    return 0;
}
