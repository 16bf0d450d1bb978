/* models: ss ml ls hl */
/* Compound shifts and bitwise assignments into chars and ints from every integer operand type,
   each over the edges of both types' ranges: the destination keeps the low bits. */
#include "xa_test.h"
#include "operator_table.h"

#define TARGETS(op, take, form)                                                                    \
    ROW(sc, op, take, form);                                                                       \
    ROW(uc, op, take, form);                                                                       \
    ROW(i, op, take, form)

static void shifts(void)
{
    TARGETS(<<=, shift_pair, ASSIGN_CASE);
    TARGETS(>>=, shift_pair, ASSIGN_CASE);
}

static void bitwise(void)
{
    TARGETS(&=, any_pair, ASSIGN_CASE);
    TARGETS(|=, any_pair, ASSIGN_CASE);
    TARGETS(^=, any_pair, ASSIGN_CASE);
}

int main(void)
{
    shifts();
    bitwise();
    return 0;
}
