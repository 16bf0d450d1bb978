/* models: all */
/* Bit-fields in data, xdata and code memory and through an xdata pointer, in long expressions with many fields at once, as arguments of a six-parameter call and in nested ?:. */
#include "xa_test.h"

struct B { unsigned lo : 4; signed mid : 6; unsigned hi : 6; signed top : 16; };
xdata struct B xb = {1, -2, 3, -4};
code struct B cb = {7, -31, 62, 1000};
data struct B db = {2, 5, 9, -300};
struct B arr[4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, -14, 15, -16}};
xdata struct B xarr[2];
union U { struct B b; i32 l[2]; } xdata xu;

static i16 many(i16 a, i16 b, i16 c, i16 d, i16 e, i16 f)
{
    return (i16)(a - b + c * 2 - d + e * 3 - f);
}

static i16 deep(struct B *p, struct B *q, xdata struct B *x)
{
    return (i16)(p->lo * q->mid + x->hi * (p->top - q->lo) - (x->mid ^ p->hi) + (q->top >> 2) * x->lo);
}

int main(void)
{
    i16 i, s = 0;
    struct B *p = &arr[2];
    xdata struct B *px = &xarr[1];
    show("xb.mid", xb.mid);
    show("cb.mid", cb.mid);
    show("cb.top", cb.top);
    show("db.top", db.top);
    xb.hi += cb.lo;
    show("xb.hi", xb.hi);
    xb.mid -= cb.hi;
    show("xb.mid", xb.mid);
    xb.top *= db.mid;
    show("xb.top", xb.top);
    xb.lo++;
    show("xb.lo", xb.lo);
    *px = arr[3];
    px->mid <<= 1;
    show("px->mid", px->mid);
    px->top = px->mid * px->hi;
    show("px->top", px->top);
    show("many", many(arr[0].lo, arr[1].mid, arr[2].hi, arr[3].top, cb.mid, xb.top));
    show("many2", many(p->lo + 1, p[1].mid, px->hi, -px->mid, ~cb.lo, db.hi / 2));
    show("deep", deep(&arr[1], p, px));
    show("deep2", deep(&arr[3], &db, &xb));
    for (i = 0; i < 4; i++)
        s += arr[i].lo * arr[i].mid - arr[i].hi + (arr[i].top > 0 ? arr[i].top : -arr[i].top);
    show("s", s);
    xu.b = cb;
    show("xu.b.hi", xu.b.hi);
    xu.b.top = xu.b.mid + xu.b.lo * 100;
    show("xu.b.top", xu.b.top);
    s = (arr[0].lo + arr[1].lo) * (arr[2].mid - arr[3].mid) + (xb.hi * cb.hi - db.lo) / (p->lo + 1);
    show("expr", s);
    s = arr[0].lo ? (arr[1].mid ? arr[2].hi + arr[3].mid : cb.top) : xb.top;
    show("nested ?:", s);
    s = (cb.lo > db.lo && xb.mid < 0) || (p->top == 12);
    show("logic", s);
    return 0;
}
