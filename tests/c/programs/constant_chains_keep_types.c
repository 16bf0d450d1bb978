/* Constants spread over a chain of additions or multiplications may be gathered only where that keeps each operator's own type: (u - 1) + 0L is 65535 for an unsigned int u of 0, not -1, and u * 300 * 300L wraps u * 300 in an unsigned int first; floating sums and products round, so d + 1e20 - 1e20 is 0, not d. Chains of one type still give what each operator gives. models: all */
/* On the XA each chain stands as written; the host, whose int is wider, cuts each unsigned int value to 16 bits (UINT) and prints the same. */
#include "xa_test.h"

u16 zero = 0, one = 1, three_hundred = 300, top = 65535u, below_top = 65534u, five = 5;
i32 lzero = 0;
double d = 1.0, tenth = 0.1;
float f = 1.0f;
signed char c = 100;

/* An unsigned int value: the XA's is 16 bits wide, and the host cuts its own to 16 bits, so
   that both print the same. On the XA the macro adds nothing to the expression. */
#ifdef __XA__
#define UINT(x) (x)
#else
#define UINT(x) ((u16)(x))
#endif

int main(void)
{
    u16 u = zero;
    i32 l = lzero;
    /* The chain changes type at the long constant. */
    show_i32("(u - 1) + 0L", UINT(u - 1) + 0L);
    show_i32("u - 1 + 2L", UINT(u - 1) + 2L);
    u = three_hundred;
    show_i32("u * 300 * 300L", UINT(u * 300) * 300L);
    u = one;
    show_i32("u - 2 - 3L", UINT(u - 2) - 3L);
    u = top;
    show_i32("u + 1 + 1L", UINT(u + 1) + 1L);
    /* A long operand between the constants changes the type as well. */
    u = below_top;
    show_i32("u + 1 + l + 2", UINT(u + 1) + l + 2);
    u = zero;
    show_hex32("u - 1 + 0UL", UINT(u - 1) + 0UL);
    /* One type throughout: the constants may be gathered, and the chain wraps as it would. */
    u = below_top;
    show_u("u + 1 + 2", UINT(UINT(u + 1) + 2));
    u = five;
    show_u("u * 300 * 300", UINT(UINT(u * 300) * 300));
    show_u("u - 7 - 1", UINT(UINT(u - 7) - 1));
    show_u("10 - u - 1", UINT(UINT(10 - u) - 1));
    show_i32("l + 30000 + 30000", l + 30000 + 30000);
    show_i32("l - 70000L - 1", l - 70000L - 1);
    show("c + 100 + 100", c + 100 + 100);
    show("c * 2 * 3", c * 2 * 3);
    /* Floating chains keep their grouping. */
    show_i32("(d + 1e20 - 1e20) * 1000", (i32)((d + 1e20 - 1e20) * 1000));
    show_i32("(f + 1e10f - 1e10f) * 1000", (i32)((f + 1e10f - 1e10f) * 1000));
    show("tenth * 3.0 / 3.0 == tenth", tenth * 3.0 / 3.0 == tenth);
    show("(d - 1e20 + 1e20) == 0", (d - 1e20 + 1e20) == 0);
    return 0;
}
