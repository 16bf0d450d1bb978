/* models: ss ml ls hl */
/* Arithmetic of chars and ints with constants at the edges of the char and int ranges and past
   them, on either side: a constant left operand of a multiplication, division or remainder,
   shifts by constant counts and of constants, and the promotions of the char side. */
#include "xa_test.h"
#include "operator_table.h"

static void products(void)
{
    CONSTANTS(sc, *, product_pair, LEFT_CONSTANT);
    CONSTANTS(uc, *, product_pair, LEFT_CONSTANT);
    CONSTANTS(i, *, product_pair, LEFT_CONSTANT);
    CONSTANTS(u, *, product_pair, RIGHT_CONSTANT);
}

static void quotients(void)
{
    CONSTANTS(sc, /, division_pair, SIGNED_LEFT_CONSTANT);
    CONSTANTS(uc, /, division_pair, SIGNED_RIGHT_CONSTANT);
    CONSTANTS(i, %, division_pair, SIGNED_LEFT_CONSTANT);
    CONSTANTS(uc, %, division_pair, SIGNED_LEFT_CONSTANT);
}

static void others(void)
{
    CONSTANTS(uc, -, any_pair, LEFT_CONSTANT);
    CONSTANTS(sc, &, any_pair, RIGHT_CONSTANT);
    COUNTS(sc, <<, shift_pair, RIGHT_COUNT);
    COUNTS(uc, <<, shift_pair, RIGHT_COUNT);
    COUNTS(sc, >>, shift_pair, RIGHT_COUNT);
    COUNTS(l, >>, shift_pair, RIGHT_COUNT);
    CONSTANTS(uc, <<, shift_pair, LEFT_SHIFTED);
}

int main(void)
{
    products();
    quotients();
    others();
    return 0;
}
