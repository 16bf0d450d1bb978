/* models: ss ml ls hl */
/* Comparisons of chars and ints with constants at the edges of the char and int ranges and
   past them, on either side: a constant is narrowed to the char's type only where the byte
   comparison gives the answer of ints. */
#include "xa_test.h"
#include "operator_table.h"

#define BOTH_SIDES(t, op)                                                                          \
    CONSTANTS(t, op, any_pair, SIGNED_RIGHT_CONSTANT);                                             \
    CONSTANTS(t, op, any_pair, SIGNED_LEFT_CONSTANT)

static void signed_chars(void)
{
    BOTH_SIDES(sc, <);
    BOTH_SIDES(sc, >=);
    BOTH_SIDES(sc, ==);
}

static void unsigned_chars(void)
{
    BOTH_SIDES(uc, >);
    BOTH_SIDES(uc, <=);
    BOTH_SIDES(uc, !=);
}

static void ints(void)
{
    BOTH_SIDES(i, <);
    BOTH_SIDES(u, >=);
    BOTH_SIDES(l, ==);
}

int main(void)
{
    signed_chars();
    unsigned_chars();
    ints();
    return 0;
}
