/* A pointer to an array of unknown size reaches that array: *p is the array, which stands for the address of its first element. models: all */
/* (*p)[i] read, written, stepped and compound-assigned, **p, *p + i, &(*p)[i], through locals,
   globals and parameters, a typedef of an array without size, an array of structures, rows
   of a 2-D array, an extern array completed later, and arrays in CODE and XDATA. */
#include "xa_test.h"

typedef i16 row[];
struct pt { i16 x; i16 y; };

i16 words[5] = {10, 11, 12, 13, 14};
i16 more[3] = {20, 21, 22};
struct pt points[3] = {{1, 2}, {3, 4}, {5, 6}};
i16 grid[2][3] = {{30, 31, 32}, {33, 34, 35}};
code char message[] = "velcor";
xdata u16 xwords[4];
extern i16 later[];
i16 (*global_p)[] = &words;

static i16 sum(i16 (*p)[], i16 n)
{
    i16 total = 0;
    i16 i;
    for (i = 0; i < n; i++)
        total += (*p)[i];
    return total;
}

static void fill(row *p, i16 n, i16 first)
{
    i16 i;
    for (i = 0; i < n; i++)
        (*p)[i] = (i16)(first + i);
}

static char letter(code char (*p)[], i16 i) { return (*p)[i]; }

static u16 xword(xdata u16 (*p)[], i16 i) { return (*p)[i]; }

int main(void)
{
    i16 (*p)[] = &words;
    row *r = &more;
    struct pt (*sp)[] = &points;
    i16 (*gp)[][3] = &grid;
    xdata u16 (*xp)[] = &xwords;
    i16 (*lp)[] = &later;
    i16 *first;
    i16 i = 3;
    show("(*p)[2]", (*p)[2]);
    show("(*p)[i]", (*p)[i]);
    show("**p", **p);
    show("*(*p + 4)", *(*p + 4));
    first = *p;
    show("first[1]", first[1]);
    show("&(*p)[3] - *p", (i16)(&(*p)[3] - *p));
    (*p)[0] = 50;
    (*p)[i] += 100;
    (*p)[1]++;
    --(*p)[2];
    show("words[0]", words[0]);
    show("words[1]", words[1]);
    show("words[2]", words[2]);
    show("words[3]", words[3]);
    show("global (*p)[4]", (*global_p)[4]);
    show("sum words", sum(&words, 5));
    show("sum more", sum(&more, 3));
    fill(r, 3, 7);
    show("(*r)[2]", (*r)[2]);
    show("more[0]", more[0]);
    show("(*sp)[1].y", (*sp)[1].y);
    (*sp)[2].x = -5;
    show("points[2].x", points[2].x);
    show("(*gp)[1][2]", (*gp)[1][2]);
    (*gp)[0][1] = 77;
    show("grid[0][1]", grid[0][1]);
    show("letter", letter(&message, 2));
    xwords[3] = 4321;
    (*xp)[1] = 1234;
    show_u("xword 3", xword(&xwords, 3));
    show_u("xwords[1]", xwords[1]);
    show("later", (*lp)[1] + (*lp)[0]);
    return 0;
}

i16 later[2] = {40, 2};
