/* models: all */
/* Function pointers: called directly, from a table and passed as arguments. */
#include "xa_test.h"

static i16 twice(i16 v) { return (i16)(v * 2); }
static i16 square(i16 v) { return (i16)(v * v); }
static i16 negate(i16 v) { return (i16)-v; }

static i16 apply(i16 (*f)(i16), i16 v)
{
    return f(v);
}

int main(void)
{
    i16 (*ops[3])(i16);
    i16 (*op)(i16) = square;
    i16 i;
    ops[0] = twice;
    ops[1] = square;
    ops[2] = negate;
    show("direct", op(9));
    for (i = 0; i < 3; i++)
        show("table", ops[i](5));
    show("apply", apply(negate, 12));
    show("chain", apply(ops[0], apply(ops[1], 3)));
    return 0;
}
