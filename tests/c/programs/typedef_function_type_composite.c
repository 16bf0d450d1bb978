/* A function declared without a parameter list and then through a typedef of a function type with a prototype (i32 f(); FT f; with typedef i32 FT(i32);) has the composite type i32 f(i32) from then on, at file level and in a block: each call converts its argument. models: all */
/* -5 passed as an int where the callee reads a long would give another value. */
#include "xa_test.h"

typedef i32 FT(i32);
i32 f();
FT f;                        /* the composite: i32 f(i32) */
i32 g();

static void in_a_block(void)
{
    FT g;                    /* g has the prototype in this block */
    show_hex32("g(-5)", (u32)g(-5));
}

int main(void)
{
    show_hex32("f(-5)", (u32)f(-5));
    in_a_block();
    return 0;
}

i32 f(i32 x)
{
    return x * 3 + 1;
}

i32 g(i32 x)
{
    return x * 3 + 1;
}
