/* A division or remainder by the constant 0 outside a constant expression is undefined only when it is evaluated: in a branch never taken, the right operand of 0 && ... or 1 || ..., the operand of sizeof (also inside an array size), the operand a constant conditional does not choose (also in a static initializer), a compound assignment never reached or a function never called it is valid C; velcor warns (62) and compiles it. models: all */
/* Each division by zero stands where it is never evaluated; the program prints what the evaluated parts give. */
#include "xa_test.h"

i16 big = 5;
double dzero_den = 1.0;
static i16 chosen = 1 ? 7 : 1 / 0;
static i16 decided = 0 && 1 % 0;
static char sized[sizeof(1 / 0)];

static i16 never_called(i16 i) { return i / 0; }

static i16 guarded(i16 x)
{
    if (x > 100)
        return x / 0;
    if (0)
        return 1 / 0;
    return x;
}

static double guarded_double(i16 x)
{
    if (x > 100)
        return 1.0 / 0;
    return dzero_den;
}

static i16 guarded_compound(i16 x)
{
    i32 l = x;
    if (x > 100) {
        x /= 0;
        l %= 0L;
    }
    return (i16)(x + l);
}

int main(void)
{
    i16 i = big, acc = 0;
    acc += sizeof(i / 0) == sizeof(int);
    acc += 0 && (i / 0);
    acc += 1 || (i % 0);
    show("acc", acc);
    show("guarded(5)", guarded(i));
    show("guarded_double(5) == 1.0", guarded_double(i) == 1.0);
    show("guarded_compound(5)", guarded_compound(i));
    show("1 ? 7 : 1 / 0", chosen);
    show("0 && 1 % 0", decided);
    show("sizeof sized == sizeof(int)", sizeof sized == sizeof(int));
    show("i > 0 ? i : i % 0", i > 0 ? i : i % 0);
    if (i > 100)
        show("never", never_called(i));
    return 0;
}
