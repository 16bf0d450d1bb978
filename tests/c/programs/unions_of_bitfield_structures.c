/* models: all */
/* Unions of structures with bit-fields, of arrays and of scalars, inside structures and arrays: initialized, passed and returned by value, reached through pointers, and fields used as indexes, pointer offsets and shift counts; stores that do not fit keep the field's low bits. */
#include "xa_test.h"

struct B { unsigned lo : 4; signed mid : 6; unsigned hi : 6; };
union V { struct B b; i16 i; u16 u; unsigned char c[2]; };
struct W { char tag; union V v; i32 l; union { i16 a[3]; struct { signed x : 5; unsigned y : 11; } s; } in; };
union N { struct W w; i32 arr[4]; };

struct W gw = {'q', {{3, -7, 40}}, 123456L, {{-1, -2, -3}}};
struct W warr[3] = {{'a', {{1, 2, 3}}, 1L, {{4, 5, 6}}}, {'b', {{7, -8, 9}}, 2L, {{10, 11, 12}}}};
union V varr[4] = {{{1, 1, 1}}, {{2, -2, 2}}, {{15, -32, 63}}};
union N gn;
char tabl[20] = "abcdefghijklmnopqrs";

static union V make_v(int lo, int mid)
{
    union V v;
    v.u = 0;
    v.b.lo = lo;
    v.b.mid = mid;
    v.b.hi = 5;
    return v;
}

static i16 read_v(union V v) { return (i16)(v.b.lo * 100 + v.b.mid * 10 + v.b.hi); }
static i16 read_pv(const union V *v) { return (i16)(v->b.lo - v->b.mid + v->b.hi); }
static void bump(struct B *b) { b->lo++; b->mid -= 2; b->hi += b->lo; }

int main(void)
{
    union V v, *pv;
    struct W w, *pw = &warr[1];
    i16 i, sum;
    show("gw.tag", gw.tag);
    show("gw.v.b.lo", gw.v.b.lo);
    show("gw.v.b.mid", gw.v.b.mid);
    show("gw.v.b.hi", gw.v.b.hi);
    show("gw.l lo", (i16)(gw.l - 123000L));
    show("gw.in.a[2]", gw.in.a[2]);
    show("warr[1].v.b.mid", warr[1].v.b.mid);
    show("warr[1].in.a[1]", warr[1].in.a[1]);
    show("warr[1].l", (i16)warr[1].l);
    show("warr[2].tag", warr[2].tag);
    show("varr[2].b.mid", varr[2].b.mid);
    show("varr[2].b.hi", varr[2].b.hi);
    show("varr[3].b.hi", varr[3].b.hi);
    v = make_v(9, -20);
    show("read_v(make_v)", read_v(v));
    show("read_v(varr[1])", read_v(varr[1]));
    show("read_pv", read_pv(&varr[2]));
    pv = &varr[1];
    bump(&pv->b);
    show("bumped", read_pv(pv));
    show("pv[1].b.lo", pv[1].b.lo);
    w = gw;
    w.in.s.x = -9;
    w.in.s.y = 2000;
    show("w.in.s.x", w.in.s.x);
    show("w.in.s.y", w.in.s.y);
    show("w.in.s.x*y", (i16)(w.in.s.x * w.in.s.y));
    pw->in.s.y = pw->v.b.hi + 1000;
    show("pw->in.s.y", pw->in.s.y);
    pw->in.s.x = pw->v.b.mid;
    show("pw->in.s.x", pw->in.s.x);
    gn.w = *pw;
    show("gn.w.tag", gn.w.tag);
    show("gn.w.in.s.y", gn.w.in.s.y);
    gn.arr[3] = 77;
    show("gn.arr[3]", (i16)gn.arr[3]);
    /* fields as indexes, pointer offsets, shift counts */
    show("tabl[lo]", tabl[gw.v.b.lo]);
    show("*(tabl+hi-30)", *(tabl + gw.v.b.hi - 30));
    show("1<<lo", 1 << gw.v.b.lo);
    show("varr[lo-2].b.lo", varr[gw.v.b.lo - 2].b.lo);
    /* chains and conversions */
    w.v.b.lo = w.v.b.hi = 21;
    show("chain lo", w.v.b.lo);
    show("chain hi", w.v.b.hi);
    w.v.b.mid = 100;   /* does not fit: keeps the low 6 bits */
    show("mid=100", w.v.b.mid);
    w.v.b.lo = -1;
    show("lo=-1", w.v.b.lo);
    {
        char ch = w.v.b.mid;
        unsigned char uc = w.v.b.hi;
        i32 ll = w.v.b.mid;
        show("ch", ch);
        show("uc", uc);
        show("ll hi", (i16)(ll >> 16));
        w.v.b.hi = ch;
        show("hi=ch", w.v.b.hi);
        w.v.b.mid = (i16)ll;
        show("mid=ll", w.v.b.mid);
    }
    /* in-place comparisons */
    sum = 0;
    for (i = 0; i < 4; i++) {
        if (varr[i].b.lo == 0) sum += 1;
        if (varr[i].b.mid != 0) sum += 10;
        if (varr[i].b.hi < 3) sum += 100;
        if (varr[i].b.mid < -5) sum += 1000;
        if (varr[i].b.hi >= 63) sum += 10000;
    }
    show("sum", sum);
    return 0;
}
