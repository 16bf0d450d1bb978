/* models: ss ml ls hl */
/* Equality and the logical operators on every pair of integer operand types, each over the
   edges of both types' ranges: a signed and an unsigned char are equal only as ints. */
#include "xa_test.h"
#include "operator_table.h"

static void equal(void) { TABLE(==, any_pair, SIGNED_CASE); }
static void not_equal(void) { TABLE(!=, any_pair, SIGNED_CASE); }
static void logical_and(void) { TABLE(&&, any_pair, CASE); }
static void logical_or(void) { TABLE(||, any_pair, CASE); }

int main(void)
{
    equal();
    not_equal();
    logical_and();
    logical_or();
    return 0;
}
