/* models: ss ml ls hl */
/* The shifts on every pair of integer operand types, each over the edges of both types'
   ranges and every count below the width: a char shifted left reaches beyond its byte, and a
   shift takes the type of its left operand whatever the count's type. */
#include "xa_test.h"
#include "operator_table.h"

static void left_shifts(void) { TABLE(<<, shift_pair, SHIFT_CASE); }
static void right_shifts(void) { TABLE(>>, shift_pair, SHIFT_CASE); }

int main(void)
{
    left_shifts();
    right_shifts();
    return 0;
}
