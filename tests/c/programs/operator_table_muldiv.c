/* models: ss ml ls hl */
/* Products, quotients and remainders on every pair of integer operand types, each over the
   edges of both types' ranges: chars multiply as ints, and a quotient or remainder takes the
   signedness of the usual conversions. */
#include "xa_test.h"
#include "operator_table.h"

static void products(void) { TABLE(*, product_pair, CASE); }
static void quotients(void) { TABLE(/, division_pair, SIGNED_CASE); }
static void remainders(void) { TABLE(%, division_pair, SIGNED_CASE); }

int main(void)
{
    products();
    quotients();
    remainders();
    return 0;
}
