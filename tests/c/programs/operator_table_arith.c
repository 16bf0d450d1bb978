/* models: ss ml ls hl */
/* Sums and differences on every pair of integer operand types (signed and unsigned char, int,
   unsigned int, long, unsigned long), each over the edges of both types' ranges: the integer
   promotions and the usual conversions choose the width and signedness. */
#include "xa_test.h"
#include "operator_table.h"

static void sums(void) { TABLE(+, any_pair, CASE); }
static void differences(void) { TABLE(-, any_pair, CASE); }

int main(void)
{
    sums();
    differences();
    return 0;
}
