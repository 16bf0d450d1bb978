/* An element of an array member of a function's result, f().a[1] and f().p[1].y, is that element's value (C99 converts the array of the result to a pointer to its first element). models: all */
/* Constant, variable and computed indexes (a call among them), rows of a two-dimensional member, char elements, * and + on the array, -> on an array of structures, elements in conditions and in a loop; a structure element passed on and assigned. */
#include "xa_test.h"

struct pt { i16 x, y; };
struct arr { i16 n; i16 a[3]; struct pt p[2]; i16 m[2][3]; char s[5]; };

static struct arr make(i16 k)
{
    struct arr r;
    i16 i;
    r.n = 3;
    for (i = 0; i < 3; i++)
        r.a[i] = (i16)(k * 10 + i);
    r.p[0].x = 1;
    r.p[0].y = 2;
    r.p[1].x = (i16)(k + 3);
    r.p[1].y = (i16)(k + 4);
    for (i = 0; i < 6; i++)
        r.m[i / 3][i % 3] = (i16)(k + i);
    r.s[0] = 'h';
    r.s[1] = 'e';
    r.s[2] = 'y';
    r.s[3] = 0;
    return r;
}

static i16 id(i16 k) { return k; }
static i16 sum_pt(struct pt v) { return (i16)(v.x * 100 + v.y); }

static i16 in_a_loop(void)
{
    i16 k, s = 0;
    for (k = 0; k < 5; k++)
        s += make(k).a[k % 3] * id(2) + make(k + 1).p[k & 1].y + make(k).m[k & 1][k % 3];
    return s;
}

int main(void)
{
    struct pt q;
    i16 i = 1;
    show("make(1).a[1]", make(1).a[1]);
    show("make(1).p[1].y", make(1).p[1].y);
    show("make(1).n", make(1).n);
    show("make(3).a[i]", make(3).a[i]);
    show("make(3).p[i].x", make(3).p[i].x);
    show("make(3).a[id(2)]", make(3).a[id(2)]);
    show("make(2).a[i > 0 ? 2 : 0]", make(2).a[i > 0 ? 2 : 0]);
    show("make(4).m[1][2]", make(4).m[1][2]);
    show("make(4).m[id(1)][id(0)]", make(4).m[id(1)][id(0)]);
    show("make(9).s[1]", make(9).s[1]);
    show("*make(8).a", *make(8).a);
    show("*(make(8).a + 2)", *(make(8).a + 2));
    show("make(7).p->y", make(7).p->y);
    show("make(1).a[0] + make(2).a[2]", make(1).a[0] + make(2).a[2]);
    show("sum_pt(make(2).p[1])", sum_pt(make(2).p[1]));
    show("sum_pt(make(2).p[i])", sum_pt(make(2).p[i]));
    q = make(3).p[i];
    show("q.y", q.y);
    if (make(1).a[2] == 12)
        show("if", 1);
    switch (make(2).m[1][1]) {
    case 6:
        show("switch", 6);
        break;
    default:
        show("switch", 0);
        break;
    }
    show("in_a_loop()", in_a_loop());
    return 0;
}
