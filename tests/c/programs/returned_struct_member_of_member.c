/* A member of a structure member of a function's result, f().inner.b, is that member's value, at any depth, and such a structure member is a value of its own. models: all */
/* int, char, long, double, bit-field and pointer members one to three levels deep, beside f().x; the structure members inner (first and last in its structure), a large one and a union passed on as arguments, assigned, returned and discarded; each a number of times in a loop, through a function pointer too. */
#include "xa_test.h"

struct bits { unsigned lo : 4; unsigned hi : 4; i16 rest; };
struct in { i16 a; i16 b; struct bits f; };
struct w { i16 x; struct in inner; i32 l; double d; i16 *p; };
struct deep { char c; struct w mid; i16 z; };
struct cin { char a; char b; };
struct cw { char x; struct cin inner; };
struct first { struct in head; i16 after; i16 more; };
struct big { i16 v[12]; };
union num { i16 i; char c[2]; };
struct holder { char t; struct big b; union num n; };

static i16 target = 55;

static struct w make(i16 k)
{
    struct w r;
    r.x = k;
    r.inner.a = (i16)(k + 21);
    r.inner.b = (i16)(k + 332);
    r.inner.f.lo = 5;
    r.inner.f.hi = 9;
    r.inner.f.rest = -3;
    r.l = 70000L * k;
    r.d = 2.5 * k;
    r.p = &target;
    return r;
}

static struct deep make_deep(i16 k)
{
    struct deep d;
    d.c = 'q';
    d.mid = make(k);
    d.z = 77;
    return d;
}

static struct cw make_cw(void)
{
    struct cw r;
    r.x = 'x';
    r.inner.a = 'a';
    r.inner.b = 'b';
    return r;
}

static struct first make_first(i16 k)
{
    struct first r;
    r.head.a = k;
    r.head.b = (i16)(k * 2);
    r.head.f.hi = 3;
    r.after = 9;
    r.more = 10;
    return r;
}

static struct holder make_holder(i16 k)
{
    struct holder h;
    i16 i;
    h.t = 'T';
    for (i = 0; i < 12; i++)
        h.b.v[i] = (i16)(k * 100 + i);
    h.n.i = 0x4142;
    return h;
}

static struct w (*maker)(i16) = make;

static i16 sum_in(struct in v) { return (i16)(v.a * 100 + v.b + v.f.hi); }
static i16 sum_big(struct big b) { i16 s = 0, i; for (i = 0; i < 12; i++) s += b.v[i]; return s; }
static i16 low_char(union num n) { return n.c[0]; }
static struct in inner_of(i16 k) { return make(k).inner; }

static i16 in_a_loop(void)
{
    i16 k, s = 0;
    for (k = 0; k < 5; k++) {
        s += make(k).inner.b + make_deep(k).mid.inner.a + make_cw().inner.a;
        make(k).inner;
    }
    return s;
}

int main(void)
{
    struct in i1;
    struct big bb;
    show("make(1).inner.b", make(1).inner.b);
    show("make(1).inner.a", make(1).inner.a);
    show("make(1).x", make(1).x);
    show("make_cw().inner.b", make_cw().inner.b);
    show("make_cw().inner.a", make_cw().inner.a);
    show("make_cw().x", make_cw().x);
    show("make(4).inner.f.hi", make(4).inner.f.hi);
    show("make(4).inner.f.rest", make(4).inner.f.rest);
    show_hex("make(5).l", (u16)(make(5).l >> 4));
    show("make(6).d * 2", (i16)(make(6).d * 2));
    show("*make(7).p", *make(7).p);
    show("make_deep(3).mid.inner.b", make_deep(3).mid.inner.b);
    show("make_deep(3).mid.inner.f.hi", make_deep(3).mid.inner.f.hi);
    show("make_deep(3).mid.x", make_deep(3).mid.x);
    show("make_deep(3).z", make_deep(3).z);
    show("maker(2).inner.b", maker(2).inner.b);
    show("make(1).inner.b + make(2).inner.a", make(1).inner.b + make(2).inner.a);
    show("sum_in(make(2).inner)", sum_in(make(2).inner));
    show("sum_in(make_first(3).head)", sum_in(make_first(3).head));
    show("sum_in(make_deep(1).mid.inner)", sum_in(make_deep(1).mid.inner));
    show("sum_big(make_holder(1).b)", sum_big(make_holder(1).b));
    show("low_char(make_holder(1).n)", low_char(make_holder(1).n));
    i1 = make(7).inner;
    show("i1.b", i1.b);
    bb = make_holder(2).b;
    show("bb.v[11]", bb.v[11]);
    show("inner_of(5).a", inner_of(5).a);
    show("in_a_loop()", in_a_loop());
    return 0;
}
