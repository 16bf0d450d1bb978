/* models: all */
/* Call results inside larger expressions: a result kept while another call or a conditional
   makes the next operand, as the left operand of arithmetic and comparisons, a subscript's
   base, an assignment's value and a branch's neighbour; chars, ints, longs and doubles. */
#include "xa_test.h"

static i16 iadd(i16 a, i16 b) { return (i16)(a - b); }
static i32 ladd(i32 a, i32 b) { return a - b; }
static i16 f(i16 a) { return (i16)(a * 3); }
static i16 g(i16 a) { return (i16)(a + 20); }
static unsigned char next(unsigned char c) { return (unsigned char)(c + 1); }
static double half_up(double x) { return x + 0.5; }
static i16 same(i16 i) { return i; }

static i16 table[5] = {10, 20, 30, 40, 50};
static i16 (*pick(i16 which))(i16)
{
    return which ? g : f;
}

static void show_long(const char *label, i32 v)
{
    print_str(label);
    put_char('=');
    print_hex16((u16)((u32)v >> 16));
    print_hex16((u16)v);
    put_char('\n');
}

int main(void)
{
    i16 i, k;
    i32 l;
    i16 a[4];
    u16 c;

    i = iadd(9, 2) + iadd(5, 4) * 2;
    show("sum", i);
    i = f(2) - g(3) / 5;
    show("diff", i);
    l = ladd(9L, 2L) + ladd(5L, 4L) * 2;
    show_long("long", l);
    l = ladd(100000L, 1L) - ladd(3L, 70000L) / 7;
    show_long("ldiv", l);

    k = (f(1) < g(1)) + (g(2) == f(2)) * 2 + (f(10) > g(3)) * 4;
    show("rel", k);
    if (f(3) != g(-11))
        show("ne", 1);

    i = table[same(1)] + table[same(same(2) + 1)];
    show("index", i);
    a[0] = a[1] = a[2] = a[3] = 0;
    a[same(2)] = f(3);
    a[same(1) + same(2)] = g(same(1));
    show("store", (i16)(a[2] * 100 + a[3]));

    k = 1;
    i = f(1) + (k ? g(1) : f(2));
    show("cond", i);
    i = f(2) * (k > 1 ? f(1) : g(f(1)));
    show("cond2", i);
    i = g(1) - (same(0) ? 100 : 7);
    show("cond3", i);

    c = (unsigned char)(next(200) + next(55));
    show("char", c);
    c = (unsigned char)(next(next(1)) * next(3));
    show("char2", c);

    show("double", (i16)(half_up(1.0) * half_up(2.0) * 100.0));
    show("double2", (i16)((half_up(4.0) - half_up(1.0)) * half_up(3.5)));

    i = f(1) + g(f(2) + g(3));
    show("nested", i);
    l = ladd(f(2), g(1)) * ladd(7L, 3L);
    show_long("mixed", l);
    i = (f(1), g(2)) + f(3);
    show("comma", i);
    i = pick(0)(4) + pick(1)(4);
    show("indirect", i);
    return 0;
}
