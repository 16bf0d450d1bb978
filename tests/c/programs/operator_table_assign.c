/* models: ss ml ls hl */
/* Compound sums, differences, products, quotients and remainders into chars and ints from
   every integer operand type, each over the edges of both types' ranges: the destination
   keeps the low bits of a sum, difference or product, and a quotient or remainder of the
   promoted values. */
#include "xa_test.h"
#include "operator_table.h"

#define TARGETS(op, take, form)                                                                    \
    ROW(sc, op, take, form);                                                                       \
    ROW(uc, op, take, form);                                                                       \
    ROW(i, op, take, form)

static void additive(void)
{
    TARGETS(+=, any_pair, ASSIGN_CASE);
    TARGETS(-=, any_pair, ASSIGN_CASE);
}

static void multiplicative(void)
{
    TARGETS(*=, product_pair, ASSIGN_CASE);
    TARGETS(/=, division_pair, SIGNED_ASSIGN_CASE);
    TARGETS(%=, division_pair, SIGNED_ASSIGN_CASE);
}

int main(void)
{
    additive();
    multiplicative();
    return 0;
}
