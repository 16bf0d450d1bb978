/* models: ss ml ls hl */
/* The bitwise operators on every pair of integer operand types, each over the edges of both
   types' ranges: & | ^ take the usual conversions, a char sign-extended or not. */
#include "xa_test.h"
#include "operator_table.h"

static void ands(void) { TABLE(&, any_pair, CASE); }
static void ors(void) { TABLE(|, any_pair, CASE); }
static void exclusive_ors(void) { TABLE(^, any_pair, CASE); }

int main(void)
{
    ands();
    ors();
    exclusive_ors();
    return 0;
}
