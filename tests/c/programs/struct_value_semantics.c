/* Structures as values: passed and returned by value at odd and even sizes (1, 3, 5, 7 and 12 bytes, with char, int, long and array members), nested, assigned in chains, members of returned structures used directly, arrays of structures inside structures, and a callee that changes its copy. models: all */
/* Each call's result is checked against the fields it should carry; the caller's object must not
   change when the callee modifies its parameter. */
#include "xa_test.h"

struct one { char c; };
struct three { char a, b, c; };
struct five { char tag; i16 x; i16 y; };
struct seven { char name[7]; };
struct twelve { i32 big; i16 little; char flag; struct three inner; };
struct point { i16 x, y; };
struct rect { struct point min, max; };
struct poly {
    u16 count;
    struct point pts[4];
};

static struct one make_one(char c)
{
    struct one r;
    r.c = c;
    return r;
}

static struct three rotate3(struct three t)
{
    struct three r;
    r.a = t.b;
    r.b = t.c;
    r.c = t.a;
    t.a = 'X'; /* only the copy changes */
    return r;
}

static struct five scale5(struct five f, i16 k)
{
    f.x = (i16)(f.x * k);
    f.y = (i16)(f.y * k);
    f.tag++;
    return f;
}

static struct seven upper7(struct seven s)
{
    int i;
    for (i = 0; i < 7 && s.name[i]; i++)
        if (s.name[i] >= 'a' && s.name[i] <= 'z')
            s.name[i] = (char)(s.name[i] - 'a' + 'A');
    return s;
}

static struct twelve combine(struct twelve a, struct twelve b)
{
    struct twelve r;
    r.big = a.big + b.big;
    r.little = (i16)(a.little - b.little);
    r.flag = (char)(a.flag | b.flag);
    r.inner = rotate3(a.inner);
    return r;
}

static struct point pt(i16 x, i16 y)
{
    struct point p;
    p.x = x;
    p.y = y;
    return p;
}

static struct rect bounds(const struct poly *p)
{
    struct rect r;
    u16 i;
    r.min = r.max = p->pts[0];
    for (i = 1; i < p->count; i++) {
        if (p->pts[i].x < r.min.x)
            r.min.x = p->pts[i].x;
        if (p->pts[i].y < r.min.y)
            r.min.y = p->pts[i].y;
        if (p->pts[i].x > r.max.x)
            r.max.x = p->pts[i].x;
        if (p->pts[i].y > r.max.y)
            r.max.y = p->pts[i].y;
    }
    return r;
}

static struct poly translate(struct poly p, struct point d)
{
    u16 i;
    for (i = 0; i < p.count; i++) {
        p.pts[i].x += d.x;
        p.pts[i].y += d.y;
    }
    return p;
}

static i16 area(struct rect r)
{
    return (i16)((r.max.x - r.min.x) * (r.max.y - r.min.y));
}

static void print_point(struct point p)
{
    put_char('(');
    print_i16(p.x);
    put_char(',');
    print_i16(p.y);
    put_char(')');
}

static void print_str7(const struct seven *s)
{
    int i;
    for (i = 0; i < 7 && s->name[i]; i++)
        put_char(s->name[i]);
    put_char('\n');
}

static struct seven g_seven = {"mixed7"};
static struct twelve g_a = {100000L, 7, 1, {'a', 'b', 'c'}};
static struct twelve g_b = {-1L, 10, 4, {'x', 'y', 'z'}};

int main(void)
{
    struct one o = make_one('q');
    struct three t = {'1', '2', '3'}, t2;
    struct five f = {'A', 3, -4}, f2;
    struct seven s;
    struct twelve c;
    struct poly square;
    struct rect r;
    struct point a, b, cpt;

    show("one", make_one('z').c);
    show("one local", o.c);
    t2 = rotate3(t);
    show("three", (i16)((t2.a - '0') * 100 + (t2.b - '0') * 10 + (t2.c - '0')));
    show("three kept", t.a);
    show("rotate twice", rotate3(rotate3(t)).a);
    f2 = scale5(f, 5);
    show("five tag", f2.tag);
    show("five x", f2.x);
    show("five y", f2.y);
    show("five kept", f.x);
    show("five direct", scale5(scale5(f, 2), -3).y);
    s = upper7(g_seven);
    print_str7(&s);
    print_str7(&g_seven);
    c = combine(g_a, g_b);
    show_hex("twelve big hi", (u16)(c.big >> 16));
    show_hex("twelve big lo", (u16)c.big);
    show("twelve little", c.little);
    show("twelve flag", c.flag);
    show("twelve inner", c.inner.a);
    show("twelve direct", combine(g_b, g_a).flag);
    c = combine(g_b, g_a);
    show("twelve inner copy", c.inner.c);

    square.count = 4;
    square.pts[0] = pt(0, 0);
    square.pts[1] = pt(5, -2);
    square.pts[2] = pt(7, 6);
    square.pts[3] = pt(-1, 3);
    r = bounds(&square);
    print_point(r.min);
    print_point(r.max);
    put_char('\n');
    show("area", area(r));
    square = translate(square, pt(10, 20));
    r = bounds(&square);
    print_point(r.min);
    print_point(r.max);
    put_char('\n');
    show("area moved", area(bounds(&square)));
    a = b = cpt = pt(-8, 9);
    b.x = 1;
    cpt.y = 2;
    print_point(a);
    print_point(b);
    print_point(cpt);
    put_char('\n');
    square = translate(square, pt(-10, -20));
    show("translated back", square.pts[2].y);
    show("count direct", (i16)translate(square, pt(1, 1)).count);
    return 0;
}
