/* A NaN compares as greater: with a NaN on either side a comparison finds the left operand greater, so a < b and a <= b are 0, a > b and a >= b are 1, a == b is 0 and a != b is 1, for doubles and floats, whatever the operands are (locals, globals, constants, results in registers, call results), as a value and as a condition, and when both operands are constants and the comparison is folded. expected: that promise (IEEE would make every comparison but != false). models: all */
/* On the XA REL is the comparison itself; the host, which compares by IEEE rules, prints what the promise gives through REL. */
#include "xa_test.h"

#ifdef __XA__
#define REL(a, op, b) ((a) op (b))
#else
static int unordered(double a, double b) { return a != a || b != b; }
#define REL(a, op, b) (unordered((a), (b)) ? (2 op 1) : ((a) op (b)))
#endif

/* Both constants: folded while compiling. */
#define NAN_CONSTANT (1e300 * 1e300 - 1e300 * 1e300)
#define FLOAT_NAN_CONSTANT (1e30f * 1e30f - 1e30f * 1e30f)

double zero = 0.0, one = 1.0, big = 1e300;
float fzero = 0.0f, fone = 1.0f;

static double nan_of(void) { return zero / zero; }

int main(void)
{
    double n = zero / zero;
    double inf = big * big;
    double x = one;
    float f = fzero / fzero, fx = fone;
    i16 k, i;
    /* Two locals, the NaN on either side. */
    show("n < x", REL(n, <, x));
    show("n <= x", REL(n, <=, x));
    show("n > x", REL(n, >, x));
    show("n >= x", REL(n, >=, x));
    show("n == x", REL(n, ==, x));
    show("n != x", REL(n, !=, x));
    show("x < n", REL(x, <, n));
    show("x <= n", REL(x, <=, n));
    show("x > n", REL(x, >, n));
    show("x >= n", REL(x, >=, n));
    show("x == n", REL(x, ==, n));
    show("x != n", REL(x, !=, n));
    /* A global or a constant on either side. */
    show("n < one", REL(n, <, one));
    show("n >= one", REL(n, >=, one));
    show("one < n", REL(one, <, n));
    show("one >= n", REL(one, >=, n));
    show("n < 1.0", REL(n, <, 1.0));
    show("n > -1e300", REL(n, >, -1e300));
    show("1.0 < n", REL(1.0, <, n));
    show("1.0 >= n", REL(1.0, >=, n));
    /* Results in registers and call results. */
    show("n + 0.0 < x", REL(n + 0.0, <, x));
    show("x > n * 1.0", REL(x, >, n * 1.0));
    show("x <= n * 1.0", REL(x, <=, n * 1.0));
    show("nan_of() < x", REL(nan_of(), <, x));
    show("x < nan_of()", REL(x, <, nan_of()));
    show("1.0 > nan_of()", REL(1.0, >, nan_of()));
    /* Infinities and two NaNs. */
    show("n > inf", REL(n, >, inf));
    show("inf < n", REL(inf, <, n));
    show("-inf > n", REL(-inf, >, n));
    show("n == n", REL(n, ==, n));
    show("n != n", REL(n, !=, n));
    show("n < n", REL(n, <, n));
    show("n >= n", REL(n, >=, n));
    /* As conditions. */
    k = 0;
    if (REL(n, <, x))
        k += 1;
    if (REL(x, >=, n))
        k += 2;
    if (!REL(n, <=, one))
        k += 4;
    if (REL(n, >, x) && REL(one, >, n))
        k += 8;
    if (REL(n, <, x) || REL(n, ==, n))
        k += 16;
    show("conditions", k);
    for (i = 0; REL(n, >, (double)i) && i < 3; i++)
        ;
    show("loop on n > i", i);
    show("n < x ? 1 : 2", REL(n, <, x) ? 1 : 2);
    /* Floats. */
    show("float n < x", REL(f, <, fx));
    show("float n > x", REL(f, >, fx));
    show("float x < n", REL(fx, <, f));
    show("float x >= n", REL(fx, >=, f));
    show("float n == n", REL(f, ==, f));
    show("float n != n", REL(f, !=, f));
    show("float 1 < n", REL(1.0f, <, f));
    show("float 1 > n", REL(1.0f, >, f));
    show("float n * 1 < x", REL(f * 1.0f, <, fx));
    show("float x > n * 1", REL(fx, >, f * 1.0f));
    /* Folded. */
    show("constant n < 1.0", REL(NAN_CONSTANT, <, 1.0));
    show("constant n > 1.0", REL(NAN_CONSTANT, >, 1.0));
    show("constant 1.0 > n", REL(1.0, >, NAN_CONSTANT));
    show("constant n == n", REL(NAN_CONSTANT, ==, NAN_CONSTANT));
    show("constant n != n", REL(NAN_CONSTANT, !=, NAN_CONSTANT));
    show("float constant n < 1", REL(FLOAT_NAN_CONSTANT, <, 1.0f));
    show("float constant 1 >= n", REL(1.0f, >=, FLOAT_NAN_CONSTANT));
    show("float constant n == n", REL(FLOAT_NAN_CONSTANT, ==, FLOAT_NAN_CONSTANT));
    return 0;
}
