/* An object declared without a parameter list in its function type and then with a prototype has the composite type whatever holds the function pointers: an array, an array of arrays, a block's extern declaration of the array, a typedef of the element, a pointer to such an array, a pointer to a function returning a pointer to an array. models: all */
/* Each call passes -5 for a long parameter: passed as an int, the callee would read another value. */
#include "xa_test.h"

static i32 f(i32 x)
{
    return x * 3 + 1;
}

static i32 arr2[2] = {7, 8};

static i32 (*ret_arr(i32 x))[2]
{
    arr2[0] = x * 3 + 1;
    return &arr2;
}

typedef i32 (*PF)(i32);

i32 (*tab[2])();
i32 (*tab[2])(i32) = {f, f};

i32 (*grid[2][2])();
i32 (*grid[2][2])(i32) = {{f, f}, {f, f}};

i32 (*blk[2])() = {f, f};

i32 (*tdt[2])();
PF tdt[2] = {f, f};

i32 (*(*pt)[2])();
i32 (*(*pt)[2])(i32) = &tab;

i32 (*(*pr)())[2];
i32 (*(*pr)(i32))[2] = ret_arr;

static i32 through_block(void)
{
    extern i32 (*blk[2])(i32);
    return blk[1](-5);
}

int main(void)
{
    show_hex32("tab", (u32)tab[0](-5));
    show_hex32("grid", (u32)grid[1][1](-5));
    show_hex32("blk", (u32)through_block());
    show_hex32("tdt", (u32)tdt[1](-5));
    show_hex32("pt", (u32)(*pt)[1](-5));
    show_hex32("pr", (u32)(*pr(-5))[0]);
    return 0;
}
