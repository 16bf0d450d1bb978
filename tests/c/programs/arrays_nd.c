/* models: all */
/* Arrays of two and three dimensions indexed by variables and by expressions, global and
   local, of chars, ints, longs and pointers, read and written in nested loops. */
#include "xa_test.h"

/* Fills grids in nested loops, then folds elements picked by variable or computed subscripts into
   single printed numbers. main has to fill m and cube before read_back and hash_cube see them.
   Counters keep their final values after a loop and serve as subscripts below it, so a changed
   bound moves the element read. */
static i16 m[3][4];
static i16 cube[2][3][4];
static i32 lm[3][2];
static unsigned char bytes[2][5];
static i16 g = 1;

/* Subscripts arrive biased by 2 and 3, so (4, 5) reads m[2][2], which holds 8. */
static i16 read_back(i16 i, i16 j)
{
    return m[i - 2][j - 3];
}

static i16 pointer_grid(void)
{
    i32 a[2];
    i32 *b[2][3];
    i16 i = 0, j = 0;
    a[0] = 1;
    a[1] = 42;
    /* g is 1, so this entry points at a[1] and the next at a[0]: 42 * 10 + 1 = 421. */
    b[i][j] = &a[g];
    b[i + 1][j + 2] = &a[g - 1];
    return (i16)(*b[0][0] * 10 + *b[1][2]);
}

static u16 hash_cube(void)
{
    i16 i, j, k;
    u16 h = 0;
    for (i = 0; i < 2; i++)
        for (j = 0; j < 3; j++)
            for (k = 0; k < 4; k++)
                h = (u16)(h * 31u + (u16)cube[i][j][k]);
    return h;
}

int main(void)
{
    i16 i, j, k, s;
    i16 local[3][4];
    i32 total;

    for (i = 0; i < 3; i++)
        for (j = 0; j < 4; j++) {
            m[i][j] = i * 3 + j;
            local[i][j] = i - j;
        }
    show("m", m[2][3]);
    show("back", read_back(4, 5));
    show("local", local[2][1] + local[i - 1][j - 2]);

    for (i = 0; i < 2; i++)
        for (j = 0; j < 3; j++)
            for (k = 0; k < 4; k++)
                cube[i][j][k] = i + j * k;
    s = 0;
    for (i = 0; i < 2; i++)
        for (j = 0; j < 3; j++)
            for (k = 0; k < 4; k++)
                s += cube[i][j][k];
    show("cube", s);
    show_hex("hash", hash_cube());
    i = 1;
    j = 2;
    k = 3;
    show("expr", cube[i][j - 1][k - i] + cube[i - 1][j][(k + 1) % 4] * m[j][k]);

    for (i = 0; i < 3; i++)
        for (j = 0; j < 2; j++)
            lm[i][j] = (i32)(i + 1) * 100000L + j;
    total = 0;
    for (i = 0; i < 3; i++)
        for (j = 0; j < 2; j++)
            total += lm[i][j] - lm[2 - i][1 - j];
    /* The mirrored terms cancel and leave total at 0; i is 3 and j is 2, so 300001 / 1000 gives
       300, 0x012C. */
    show_hex("long", (u16)(total + lm[i - 1][j - 1] / 1000));

    for (i = 0; i < 2; i++)
        for (j = 0; j < 5; j++)
            bytes[i][j] = (unsigned char)(i * 50 + j * 40);
    show("bytes", bytes[1][4] + bytes[i - 2][j - 1]);
    show("pointers", pointer_grid());
    return 0;
}
