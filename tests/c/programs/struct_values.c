/* models: all */
/* Structures as values inside larger expressions: assignments used as values (the destination
   of the inner assignment is the source of the outer one, whether it is an element of a local
   array, reached through a pointer, or a global; even and odd sizes), members of a structure
   parameter as operands of float and double arithmetic and of a comma expression, and the
   member of an assigned call result beside another call, structures read and discarded in a
   comma expression that is the right operand of a compound assignment through a pointer,
   structure arguments of calls inside compound assignments through pointers. */
#include "xa_test.h"

struct pair { u16 a; u16 b; };
struct odd { char c[3]; };
struct big { i16 v[5]; };

static struct pair g;
static struct pair h = {0x1234, 0x5678};
static struct odd go, ho = {{'x', 'y', 'z'}};
static struct big gb, hb = {{1, 2, 3, 4, 5}};

struct triple { i16 a; i16 b; i16 c; };

static double tenth_of_b(struct triple v) { return v.b * .10; }
static float scaled(struct triple v) { return v.a * 2.5f + v.c; }
static struct triple make(i16 a, i16 b, i16 c)
{
    struct triple s;
    s.a = a;
    s.b = b;
    s.c = c;
    return s;
}
static struct triple from_comma(struct triple v)
{
    struct triple r;
    i16 x = (v.a * 2, v.b * 2, v.c * 2);
    r.a = x;
    r.b = (v.a * 3, v.c * 3 + 1);
    r.c = x + 2;
    return r;
}
static i16 same(i16 a) { return a; }

static void parameters_and_results(void)
{
    struct triple v = make(10, 20, 30), w;
    i16 s, a = 40;
    show("tenth", (i16)(tenth_of_b(v) * 10));
    show("scaled", (i16)scaled(v));
    w = from_comma(v);
    show("comma", w.a);
    show("comma", w.b);
    show("comma", w.c);
    s = same(a) + (v = make(3, 4, 5)).a;
    show("sum", s);
    show("v.a", v.a);
    s = same(a) * 2 - (w = make(7, 8, 9)).c + same(1);
    show("sum", s);
    show("w.c", w.c);
}

static u32 wide = 0x10000L;

static void discarded_structures(void)
{
    struct pair s = {3, 4};
    struct pair *ps = &s;
    struct pair **pps = &ps;
    u32 *p = &wide;
    *p |= ((*ps), h.a);
    *p += ((**pps), g.b);
    *p ^= ((*ps), (**pps), ps->b);
    show_hex("wide", (u16)(wide >> 16));
    show_hex("wide", (u16)wide);
}

static unsigned char sum_of(struct triple v) { return (unsigned char)(v.a + v.b + v.c); }
static unsigned char less(unsigned char a, unsigned char b) { return (unsigned char)(a - b); }
static struct triple trip[2] = {{1, 2, 3}, {40, 50, 60}};

/* Structure arguments copied from an address in a register, inside compound assignments
   through pointers that want every register pair. */
static void structure_arguments(i16 k)
{
    u32 *p = &wide;
    i32 l = -70000L;
    i32 *pl = &l;
    struct triple *pt = &trip[k];
    *p |= less(sum_of(trip[k]), 0xB7);
    *pl &= (sum_of(*pt) == sum_of(trip[1 - k])) + sum_of(*pt) * 3L;
    *p -= sum_of(trip[k]) + less(sum_of(*pt), sum_of(trip[0])) + sum_of(make(k, k, k));
    show_hex("args", (u16)(wide >> 16));
    show_hex("args", (u16)wide);
    show_hex("argl", (u16)(l >> 16));
    show_hex("argl", (u16)l);
}

static void show_pair(const char *label, struct pair p)
{
    show_hex(label, p.a);
    show_hex(label, p.b);
}

int main(void)
{
    struct pair l[2] = {{1, 2}, {3, 4}};
    struct pair m[3];
    struct pair *p = &m[2];
    struct odd lo[2];
    struct odd *po = &lo[1];
    struct big lb[2];
    struct big *pb = &lb[1];
    i16 i = 1;

    g = l[1] = h;
    show_pair("g", g);
    show_pair("l1", l[1]);
    g.a = 0;
    m[0] = *p = l[0];
    show_pair("m0", m[0]);
    show_pair("m2", *p);
    g = l[i] = m[i - 1] = h;
    show_pair("g", g);
    show_pair("l1", l[1]);
    show_pair("m0", m[0]);
    show_pair("ret", (l[0] = *p));
    go = *po = ho;
    put_char(go.c[0]); put_char(go.c[1]); put_char(go.c[2]); put_char('\n');
    gb = *pb = hb;
    show("gb4", gb.v[4]);
    show("lb14", lb[1].v[4]);
    gb.v[0] = 9;
    lb[0] = gb = hb;
    show("lb00", lb[0].v[0]);
    parameters_and_results();
    discarded_structures();
    structure_arguments(1);
    structure_arguments(0);
    return 0;
}
