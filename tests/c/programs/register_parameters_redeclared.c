/* register is a storage class, not part of a parameter's type: a definition whose parameters are declared register matches a prototype without it, in both the prototype and the identifier-list form. models: all */
/* A prototype with register parameters, a definition with them after a prototype without, an identifier-list definition with a register parameter, and a pointer to a function whose prototype says register. */
#include "xa_test.h"

static i16 add(i16 a, i16 b);
static i16 twice(i16 n);
static i16 scale(register i16 *p, i16 n);
static i16 scale(i16 *p, i16 n);

static i16 add(register i16 a, register i16 b)
{
    return a + b;
}

static i16 twice(n)
    register i16 n;
{
    return n + n;
}

static i16 scale(i16 *p, i16 n)
{
    return *p * n;
}

static i16 (*op)(register i16 a, i16 b);

int main(void)
{
    i16 v = 7;
    show("add", add(2, 3));
    show("twice", twice(21));
    show("scale", scale(&v, 3));
    op = add;
    show("op", op(20, 22));
    return 0;
}
