/* A function defined with an identifier list has no prototype: a call with another number of arguments is undefined only when it is executed, not a constraint violation, and calls never executed must not stop the program. models: all */
/* Calls with fewer and with more arguments stand in branches never taken, before and after the
   definitions; the calls that run pass the right number. */
#include "xa_test.h"

int f(i)
int i;
{
    return i + 1;
}

int pair(a, b)
int a, b;
{
    return a * 10 + b;
}

static i16 g(i16 k)
{
    if (k)
        return (i16)f();
    if (k > 1)
        return (i16)f(k, k);
    if (k < 0)
        return (i16)(pair(k) + pair(k, k, k));
    return (i16)(f(k) + pair(3, 4));
}

int main(void)
{
    show("g(0)", g(0));
    return 0;
}
