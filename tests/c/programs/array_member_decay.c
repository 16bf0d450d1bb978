/* An array reached as a member (p->a, s.a) or as an element (a[i] of an array of arrays) stands for a pointer to its first element, so adding n moves n elements. models: all */
/* Array members of char, int and rows reached through a pointer and directly, arrays of rows
   indexed once, members named by a typedef of an array type: sums, differences, assignments,
   comparisons and sizeof. */
#include "xa_test.h"

typedef unsigned char row_t[4];
struct Foo { char sz[90]; i16 w[5]; };
struct M { char m[3][4]; row_t r; i16 k; };

struct Foo gfoo;
struct M gm;
unsigned char arr[3][4];

static i16 offset(const void *p, const void *base) { return (i16)((const char *)p - (const char *)base); }

int main(void)
{
    struct Foo *p = &gfoo;
    struct M *pm = &gm;
    unsigned char (*rows)[4] = arr;
    u16 u = 3;
    i16 i = 3;
    char *q;

    show("p->sz + u", offset(p->sz + u, p));
    show("p->w + i", offset(p->w + i, p->w));
    show("p->sz + u - p->sz", (i16)(p->sz + u - p->sz));
    q = p->sz + u;
    show("q = p->sz + u", offset(q, p));
    show("p->sz + u == q", p->sz + u == q);
    show("gfoo.sz + u", offset(gfoo.sz + u, &gfoo));
    show("1 + p->w", offset(1 + p->w, p->w));
    show("p->w - 1 + 2", offset(p->w - 1 + 2, p->w));
    *(p->w + 2) = 77;
    show("*(p->w + 2)", gfoo.w[2]);

    show("pm->m + 1", offset(pm->m + 1, pm));
    show("gm.m + 2", offset(gm.m + 2, &gm));
    show("pm->m[1] + 1", offset(pm->m[1] + 1, pm));
    show("*pm->m + 1", offset(*pm->m + 1, pm));
    gm.m[2][3] = 9;
    show("pm->m[2][3]", pm->m[2][3]);
    show("sizeof pm->m[1]", (i16)sizeof pm->m[1]);

    gm.r[3] = 17;
    show("pm->r[3]", pm->r[3]);
    show("gm.r[3]", gm.r[3]);
    show("pm->r + 1", offset(pm->r + 1, pm));
    show("sizeof pm->r", (i16)sizeof pm->r);

    show("arr[1] + 1", offset(arr[1] + 1, arr));
    show("*arr + 1", offset(*arr + 1, arr));
    show("rows[2] + 3", offset(rows[2] + 3, arr));
    show("*(rows + 1) + 3", offset(*(rows + 1) + 3, arr));
    return 0;
}
