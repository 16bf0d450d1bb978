/* A pointer to an array reaches the array in the memory space the array is declared in (CODE, XDATA), as a pointer to its element does. models: all */
/* Tables of rows in CODE and XDATA read through pointers to rows, p[i][j] and (*(p + i))[j],
   declared as locals and as parameters written either way. */
#include "xa_test.h"

code unsigned char table[2][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}};
xdata unsigned char xrows[2][4];

static unsigned char read_code(code unsigned char (*p)[4], i16 i, i16 j) { return p[i][j]; }
static unsigned char read_code_rows(code unsigned char t[][4], i16 i, i16 j) { return t[i][j]; }
static unsigned char read_xdata(xdata unsigned char (*p)[4], i16 i, i16 j) { return (*(p + i))[j]; }
static void write_xdata(xdata unsigned char (*p)[4], i16 i, i16 j, unsigned char v) { p[i][j] = v; }

int main(void)
{
    code unsigned char (*c)[4] = table;
    xdata unsigned char (*x)[4] = xrows;
    show("c[1][2]", c[1][2]);
    show("(*c)[3]", (*c)[3]);
    show("(*(c + 1))[0]", (*(c + 1))[0]);
    show("read_code", read_code(table, 1, 3));
    show("read_code_rows", read_code_rows(table, 0, 1));
    xrows[1][2] = 33;
    show("x[1][2]", x[1][2]);
    show("read_xdata", read_xdata(xrows, 1, 2));
    write_xdata(xrows, 0, 3, 44);
    show("xrows[0][3]", xrows[0][3]);
    (*x)[1] = 55;
    show("xrows[0][1]", xrows[0][1]);
    return 0;
}
