/* models: all */
/* Structures returned by value: assigned, passed on as arguments, returned again, a member
   read straight from the call, and the call's value discarded. */
#include "xa_test.h"

struct v3 { i16 a, b, c; };
struct odd { char x; i16 y; char z; };
struct nest { char t; struct v3 v; i32 l; };

static struct v3 mk(i16 a, i16 b, i16 c)
{
    struct v3 r;
    r.a = a;
    r.b = b;
    r.c = c;
    return r;
}

static struct odd mk_odd(char x, i16 y, char z)
{
    struct odd r;
    r.x = x;
    r.y = y;
    r.z = z;
    return r;
}

static struct nest mk_nest(char t, i32 l)
{
    struct nest r;
    r.t = t;
    r.v = mk(1, 2, 3);
    r.l = l;
    return r;
}

static struct v3 twice(struct v3 v) { return mk(v.a * 2, v.b * 2, v.c * 2); }
static struct v3 pass_on(i16 k) { return twice(mk(k, k + 1, k + 2)); }
static i16 sum_v3(struct v3 v, i16 k) { return v.a * 100 + v.b * 10 + v.c + k; }
static i16 sum_odd(struct odd o, char k, struct v3 v) { return o.x + o.y + o.z + k + v.a + v.b + v.c; }
static i32 lsum(i32 a, i32 b) { return a + b; }

struct v3 g_v;
struct odd g_o;
struct v3 g_table[3];

int main(void)
{
    struct v3 v;
    struct odd o;
    struct nest n;
    struct v3 (*make)(i16, i16, i16);
    char k = 9;
    i16 i, a = 100, b = 7, s = 0;
    i32 l1 = 100000L, l;

    v = mk(1, 2, 3);
    show("local", v.a * 100 + v.b * 10 + v.c);
    g_v = mk(4, 5, 6);
    show("global", g_v.a * 100 + g_v.b * 10 + g_v.c);
    o = mk_odd(7, 300, 9);
    g_o = mk_odd(1, 2, 3);
    show("odd", o.x + o.y + o.z + g_o.x * 100 + g_o.y * 10 + g_o.z);
    v = pass_on(3);
    show("pass_on", v.a * 100 + v.b * 10 + v.c);
    show("argument", sum_v3(mk(1, 2, 3), 1000));
    show("two arguments", sum_odd(mk_odd(1, 2, 3), k, mk(1, 1, 1)));
    show("member", mk(7, 8, 9).b);
    show("members", mk(1, 2, 3).a + mk(4, 5, 6).c);
    show("chosen", s ? mk(1, 2, 3).a : mk(7, 8, 9).b);
    n = mk_nest(5, 100000L);
    show("nested", n.t + n.v.b);
    show_hex("long member", (u16)(mk_nest(1, 0x12345L).l >> 4));
    l = lsum(mk_nest(1, 70000L).l, 5);
    show_hex("long argument", (u16)(l >> 1));
    make = mk;
    v = make(4, 5, 6);
    show("pointer", v.a * 100 + v.b * 10 + v.c + make(1, 2, 3).b);
    for (i = 0; i < 3; i++)
        g_table[i] = mk(i, i * i, i + 7);
    for (i = 0; i < 3; i++)
        s += g_table[i].a + g_table[i].b + g_table[i].c;
    show("table", s);
    s = 0;
    for (i = 0; i < 4; i++)
        s += mk(i, i + 1, i + 2).c * (i + 1);
    show("loop", s);
    s = a / b + sum_v3(mk(1, 2, 3), 4);
    show("after division", s);
    l = l1 * 3 + mk(5, 6, 7).c;
    show_hex("after product", (u16)(l >> 8));
    mk(1, 2, 3);
    show("discarded", k);
    return 0;
}
