/* A pointer to an array steps and indexes by whole arrays, and *p is the array it points to, standing for the address of its first element. models: all */
/* Pointers to rows of char, long and structure arrays, to 2-D arrays and to arrays named by a
   typedef: p[i][j], (*p)[i], (*(p + i))[j], sizeof *p, p - q, comparisons, ++, --, += and -=,
   and a pointer to an array returned by a function. */
#include "xa_test.h"

typedef unsigned char row_t[4];
struct S { i16 x; char c; };

unsigned char arr[3][4];
row_t row;
struct S sa[2][3];
i16 cube[2][3][4];
i32 larr[3][2];

static void set_deref(row_t *p, i16 i, unsigned char v) { (*p)[i] = v; }
static unsigned char get_deref(row_t *p, i16 i) { return (*p)[i]; }
static void set_index(unsigned char (*q)[4], i16 i, i16 j, unsigned char v) { q[i][j] = v; }
static i16 struct_row(struct S (*ps)[3], i16 i, i16 j) { return ps[i][j].x + (*ps)[j].c; }
static unsigned char (*next_row(unsigned char (*p)[4]))[4] { return p + 1; }

static i16 offset(const void *p, const void *base) { return (i16)((const char *)p - (const char *)base); }

int main(void)
{
    unsigned char (*p)[4] = arr;
    unsigned char (*p2)[4] = arr + 2;
    struct S (*ps)[3] = sa;
    i16 (*q)[3][4] = cube;
    i32 (*lp)[2] = larr;
    row_t *rp = (row_t *)arr;
    i16 i = 1;
    i16 n = 2;

    arr[1][3] = 2;
    arr[0][1] = 5;
    arr[0][0] = 9;
    arr[1][0] = 6;
    show("p[1][3]", p[1][3]);
    show("p[0][1]", p[0][1]);
    show("(*(p+1))[3]", (*(p + 1))[3]);
    show("p[i][3]", p[i][3]);
    show("**p", **p);
    show("*p[1]", *p[1]);
    show("bytes p+1", offset(p + 1, p));
    show("bytes arr+1", offset(arr + 1, arr));
    show("sizeof *p", (i16)sizeof *p);
    show("sizeof p[0]", (i16)sizeof p[0]);

    set_index(arr, 2, 2, 42);
    show("set q[i][j]", arr[2][2]);
    set_deref(&row, 1, 33);
    show("set (*p)[i]", row[1]);
    row[2] = 44;
    show("get (*p)[i]", get_deref(&row, 2));
    show("rp[2][2]", rp[2][2]);
    show("bytes rp+2", offset(rp + 2, arr));
    show("sizeof *rp", (i16)sizeof *rp);

    show("p2 - p", (i16)(p2 - p));
    show("p < p2", p < p2);
    show("p2 == arr + 2", p2 == arr + 2);
    ++p;
    show("++p", offset(p, arr));
    p++;
    show("p++", offset(p, arr));
    --p;
    show("--p", offset(p, arr));
    p -= 1;
    show("p -= 1", offset(p, arr));
    p += n;
    show("p += n", offset(p, arr));
    p = p - n;
    show("p = p - n", offset(p, arr));
    show("next_row(p)", offset(next_row(p), arr));

    arr[1][1] = 10;
    (*(p + 1))[1]++;
    show("(*(p+1))[1]++", arr[1][1]);
    p[1][1] += 5;
    show("p[1][1] += 5", arr[1][1]);

    sa[1][2].x = 100;
    sa[0][2].c = 7;
    show("ps[i][j].x + (*ps)[j].c", struct_row(ps, 1, 2));
    show("sizeof *ps", (i16)sizeof *ps);
    show("bytes ps+1", offset(ps + 1, ps));

    cube[1][2][3] = 99;
    show("q[1][2][3]", q[1][2][3]);
    show("(*(q+1))[2][3]", (*(q + 1))[2][3]);
    show("sizeof *q", (i16)sizeof *q);
    show("sizeof q[0][1]", (i16)sizeof q[0][1]);
    show("bytes q+1", offset(q + 1, q));
    show("bytes q[0]+1", offset(q[0] + 1, q));

    larr[2][1] = 123456L;
    show("lp[2][1] == 123456", lp[2][1] == 123456L);
    show("bytes lp+1", offset(lp + 1, lp));
    return 0;
}
