/* models: all */
/* Loops, break and continue, and recursion. */
#include "xa_test.h"

/* The result must fit an i16, so 7 (5040) is the largest usable n; 8! is already 40320. */
static i16 factorial(i16 n)
{
    if (n <= 1)
        return 1;
    return (i16)(n * factorial((i16)(n - 1)));
}

static i16 fib(i16 n)
{
    return n < 2 ? n : (i16)(fib((i16)(n - 1)) + fib((i16)(n - 2)));
}

/* Each step replaces the pair by (b, a % b): 1071, 462 goes to 462, 147, then 147, 21, then 21, 0,
   giving 21. A zero b returns a at once. */
static u16 gcd(u16 a, u16 b)
{
    while (b != 0) {
        u16 t = (u16)(a % b);
        a = b;
        b = t;
    }
    return a;
}

int main(void)
{
    i16 i, sum = 0, odd = 0, count = 0;
    for (i = 0; i < 10; i++)
        sum = (i16)(sum + i);
    show("sum", sum);
    i = 0;
    while (1) {
        i++;
        if (i > 20)
            break;
        if ((i & 1) == 0)
            continue;
        odd = (i16)(odd + i);
    }
    show("odd", odd);
    i = 5;
    do {
        count++;
        i--;
    } while (i > 0);
    show("count", count);
    show("fact7", factorial(7));
    show("fib15", fib(15));
    show_u("gcd", gcd(1071, 462));
    for (i = 0; i < 3; i++) {
        i16 j;
        for (j = 0; j < 3; j++) {
            /* Skips only the inner loop's diagonal step, so the letters printed are bcdfgh. */
            if (j == i)
                continue;
            put_char((char)('a' + i * 3 + j));
        }
    }
    put_char('\n');
    return 0;
}
