/* A NaN compares as greater, through every comparison operator: with a NaN on either side the left operand is greater, so each pair below prints 108 as values (a > b, a >= b, a != b and !(a < b) are 1; a < b, a <= b, a == b and !(a >= b) are 0) and 620 as conditions (the same, with a > b && a != b taken and a < b || a == b not): for run-time doubles and floats, constants (zero among them) and integers on the other side, floats against doubles, calls and results in registers, and folded NaN constants against run-time values and constants. expected: that promise (IEEE would give 224 and 224 for the pairs with a NaN). models: all */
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

/* Every operator on one pair of operands, a bit each, as values and as conditions. */
#define AS_VALUES(a, b)                                                                        \
    (REL(a, <, b) | REL(a, <=, b) << 1 | REL(a, >, b) << 2 | REL(a, >=, b) << 3 |              \
     REL(a, ==, b) << 4 | REL(a, !=, b) << 5 | !REL(a, <, b) << 6 | !REL(a, >=, b) << 7)
#define AS_CONDITIONS(k, a, b)                                                                 \
    do {                                                                                       \
        k = 0;                                                                                 \
        if (REL(a, <, b)) k |= 1;                                                              \
        if (REL(a, <=, b)) k |= 2;                                                             \
        if (REL(a, >, b)) k |= 4;                                                              \
        if (REL(a, >=, b)) k |= 8;                                                             \
        if (REL(a, ==, b)) k |= 16;                                                            \
        if (REL(a, !=, b)) k |= 32;                                                            \
        if (!REL(a, <, b)) k |= 64;                                                            \
        if (!REL(a, >=, b)) k |= 128;                                                          \
        if (REL(a, <, b) || REL(a, ==, b)) k |= 256;                                           \
        if (REL(a, >, b) && REL(a, !=, b)) k |= 512;                                           \
    } while (0)
#define EVERY_OPERATOR(a, b)                                                                   \
    do {                                                                                       \
        AS_CONDITIONS(k, a, b);                                                                \
        show_pair(#a ", " #b, AS_VALUES(a, b), k);                                             \
    } while (0)

double zero = 0.0, one = 1.0, big = 1e300;
float fzero = 0.0f, fone = 1.0f;
long lone = 1;

static double nan_of(void) { return zero / zero; }
static float float_nan_of(void) { return fzero / fzero; }

/* "label=values conditions" and a line end. */
static void show_pair(const char *label, i16 values, i16 conditions)
{
    print_str(label);
    put_char('=');
    print_i16(values);
    put_char(' ');
    print_i16(conditions);
    put_char('\n');
}

int main(void)
{
    double n = zero / zero, x = one, inf = big * big;
    float f = fzero / fzero, fx = fone;
    i16 k, i = 1;
    EVERY_OPERATOR(n, x);
    EVERY_OPERATOR(x, n);
    EVERY_OPERATOR(n, n);
    EVERY_OPERATOR(n, 0.0);
    EVERY_OPERATOR(0.0, n);
    EVERY_OPERATOR(n, -1.0);
    EVERY_OPERATOR(-inf, n);
    EVERY_OPERATOR(n, inf);
    EVERY_OPERATOR(n, i);
    EVERY_OPERATOR(0, n);
    EVERY_OPERATOR(lone, n);
    EVERY_OPERATOR(f, x);
    EVERY_OPERATOR(x, f);
    EVERY_OPERATOR(fx, n);
    EVERY_OPERATOR(f, fx);
    EVERY_OPERATOR(fx, f);
    EVERY_OPERATOR(f, f);
    EVERY_OPERATOR(f, 0.0f);
    EVERY_OPERATOR(0.0f, f);
    EVERY_OPERATOR(f, i);
    EVERY_OPERATOR(nan_of(), x);
    EVERY_OPERATOR(x * 1.0, n + 0.0);
    EVERY_OPERATOR(fx, float_nan_of());
    EVERY_OPERATOR(NAN_CONSTANT, 0.0);
    EVERY_OPERATOR(1.0, NAN_CONSTANT);
    EVERY_OPERATOR(NAN_CONSTANT, NAN_CONSTANT);
    EVERY_OPERATOR(NAN_CONSTANT, x);
    EVERY_OPERATOR(x, NAN_CONSTANT);
    EVERY_OPERATOR(1, NAN_CONSTANT);
    EVERY_OPERATOR(FLOAT_NAN_CONSTANT, 1.0f);
    EVERY_OPERATOR(0.0f, FLOAT_NAN_CONSTANT);
    EVERY_OPERATOR(fx, FLOAT_NAN_CONSTANT);
    EVERY_OPERATOR(FLOAT_NAN_CONSTANT, 1.0);
    /* No NaN: the ordinary results, as a check of the masks. */
    EVERY_OPERATOR(x, 2.0);
    EVERY_OPERATOR(x, one);
    EVERY_OPERATOR(fx, 0.5f);
    return 0;
}
