/* models: ss ml ls hl */
/* The relational operators on every pair of integer operand types, each over the edges of
   both types' ranges: a signed and an unsigned char compare as ints, a constant-free pair of
   longs compares high words first, an unsigned long takes the other side's sign extension. */
#include "xa_test.h"
#include "operator_table.h"

static void less(void) { TABLE(<, any_pair, SIGNED_CASE); }
static void greater(void) { TABLE(>, any_pair, SIGNED_CASE); }
static void less_or_equal(void) { TABLE(<=, any_pair, SIGNED_CASE); }
static void greater_or_equal(void) { TABLE(>=, any_pair, SIGNED_CASE); }

int main(void)
{
    less();
    greater();
    less_or_equal();
    greater_or_equal();
    return 0;
}
