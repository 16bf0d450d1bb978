/* A parameter declared as an array is a pointer to its first element, and one declared as a function is a pointer to the function. models: all */
/* Parameters written as arrays (of ints, of rows, of pointers, of three dimensions, through a
   typedef of an array type, in an old-style definition, redeclaring a pointer prototype):
   sizeof, indexing, stepping, += and assignment of the parameter; a parameter written as a
   function is called through. */
#include "xa_test.h"

typedef unsigned char row_t[4];
unsigned char rows[3][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
char *names[3] = {"ab", "cd", "ef"};

static i16 pointer_sized(i16 x[100]) { return sizeof(x) == sizeof(i16 *); }
static i16 row_sizes(unsigned char x[][4]) { return (i16)(sizeof *x + sizeof x[0] + 10 * (sizeof(x) == sizeof(char *))); }
static i16 typedef_row(row_t x) { return (i16)(10 * (sizeof(x) == sizeof(char *)) + x[2]); }
static unsigned char row_ends(const row_t r) { return r[0] + r[3]; }
static i16 walk(unsigned char x[][4], i16 n)
{
    i16 sum = 0;
    while (n-- > 0) {
        sum += x[0][3];
        x++;
    }
    return sum;
}
static i16 step(i16 x[5]) { x += 2; return *x; }
static i16 reassign(i16 x[2], i16 *other) { x = other; return x[1]; }
static char second_name(char *argv[], i16 i) { argv++; return argv[i][1]; }
static i16 cube(i16 c[][2][3]) { return c[1][1][2] + (i16)sizeof c[0]; }
static i16 twice(i16 g(i16), i16 v) { return g(g(v)); }
static i16 inc(i16 v) { return v + 1; }
i16 second(i16 *);
i16 second(i16 x[]) { return x[1]; }
i16 old_style(x, n) i16 x[10]; i16 n; { return (i16)(sizeof(x) == sizeof(i16 *)) + x[n]; }

int main(void)
{
    i16 a[5] = {1, 2, 3, 4, 5};
    i16 b[2] = {7, 8};
    i16 c[2][2][3];
    c[1][1][2] = 50;
    show("pointer_sized", pointer_sized(a));
    show("row_sizes", row_sizes(rows));
    show("typedef_row", typedef_row(rows[1]));
    show("row_ends", row_ends(rows[2]));
    show("walk", walk(rows, 3));
    show("step", step(a));
    show("reassign", reassign(a, b));
    show("second_name", second_name(names, 1));
    show("cube", cube(c));
    show("twice", twice(inc, 5));
    show("second", second(b));
    show("old_style", old_style(a, 4));
    return 0;
}
