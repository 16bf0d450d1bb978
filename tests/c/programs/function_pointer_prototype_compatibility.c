/* A function type with an empty parameter list is compatible with a prototype without "..." whose parameters keep their types under the default argument promotions: int (*)() and int (*)(int) are compatible, so a function's parameter and an object may be redeclared with either. models: all */
/* Redeclarations in both orders, with (void), with parameters of types that no promotion
   changes (long, double, pointers), of a parameter of a function and of objects, then calls
   through the pointers. */
#include "xa_test.h"

static int twice(int v) { return v * 2; }
static int sum(long a, char *s) { return (int)a + s[0]; }
static int none(void) { return 9; }
static int halved(double d) { return (int)(d / 2); }

int zoo(int (*)());
int zoo(int (*)(int));
int zoo(int (*fp)(int)) { return fp(21); }

int (*p)();
int (*p)(int);

int (*q)(long, char *);
int (*q)();

int (*r)(void);
int (*r)();

int (*t)();
int (*t)(double);

static int apply(int (*f)(), int v)
{
    return f(v);
}

int main(void)
{
    p = twice;
    q = sum;
    r = none;
    t = halved;
    show("zoo(twice)", (i16)zoo(twice));
    show("p(5)", (i16)p(5));
    show("q(40000L, \"A\")", (i16)q(40000L, "A"));
    show("r()", (i16)r());
    show("t(9.0)", (i16)t(9.0));
    show("apply(twice, 8)", (i16)apply(twice, 8));
    return 0;
}
