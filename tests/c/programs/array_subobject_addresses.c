/* The address of an array that is a member or an element is a pointer to that array: &s->b, &s.b, &a[1] of an array of rows, &cube[1][2]. models: all */
/* Addresses of array members and of rows taken through pointers and directly, returned from
   functions, used in static initializers, compared, subtracted, stepped and followed. */
#include "xa_test.h"

struct A { char b[10]; i16 w[3]; };
struct A sa;
char rows[3][4];
i16 cube[2][3][4];
char (*grow)[4] = &rows[1];
char (*gmember)[10] = &sa.b;
i16 (*gplane)[4] = &cube[1][2];

static i16 off(const void *p, const void *base) { return (i16)((const char *)p - (const char *)base); }
static i16 has_member(struct A *a) { if (&a->b) return 1; return 0; }
static char (*member_of(struct A *a))[10] { return &a->b; }
static i16 (*words_of(struct A *a))[3] { return &a->w; }

int main(void)
{
    char (*pb)[10] = &sa.b;
    char (*pr)[4] = &rows[1];
    char (**pp)[4] = &pr;
    i16 (*pc)[3][4] = &cube[1];
    i16 (*pl)[4] = &cube[1][1];
    rows[1][2] = 12;
    rows[2][3] = 23;
    sa.b[4] = 44;
    cube[1][1][3] = 77;
    show("&a->b", has_member(&sa));
    show("&sa.b - &sa", off(pb, &sa));
    show("&rows[1] - rows", off(pr, rows));
    show("(*pr)[2]", (*pr)[2]);
    show("pr[1][3]", pr[1][3]);
    show("(**pp)[2]", (**pp)[2]);
    show("(&rows[1])[1][3]", (&rows[1])[1][3]);
    show("*&rows[1] + 2", off(*&rows[1] + 2, rows));
    show("&rows[1] + 1", off(&rows[1] + 1, rows));
    show("&rows[2] - &rows[0]", (i16)(&rows[2] - &rows[0]));
    show("&rows[1] == rows + 1", &rows[1] == rows + 1);
    show("member_of", off(member_of(&sa), &sa));
    show("(*member_of)[4]", (*member_of(&sa))[4]);
    show("words_of", off(words_of(&sa), &sa));
    show("&rows + 1", off(&rows + 1, rows));
    show("&cube[1]", off(pc, cube));
    show("&cube[1][1]", off(pl, cube));
    show("(*pl)[3]", (*pl)[3]);
    show("(*pc)[1][3]", (*pc)[1][3]);
    show("grow", off(grow, rows));
    show("(*grow)[2]", (*grow)[2]);
    show("gmember", off(gmember, &sa));
    show("(*gmember)[4]", (*gmember)[4]);
    show("gplane", off(gplane, cube));
    return 0;
}
