/* The operand of unary * may be a void *: *pv is then a void expression, which may stand wherever a value is discarded: as an expression statement, both arms of a ?:, the left operand of a comma, the operand of a cast to void. models: all */
/* No object is read through the pointer; the operand is still evaluated for its effects. */
#include "xa_test.h"

i16 target = 3;
i16 calls = 0;

static void *next(void *pv)
{
    calls++;
    return pv;
}

static void nothing(void)
{
    calls += 10;
}

static void touch(void *pv, volatile void *vv, i16 i)
{
    *pv;
    *vv;
    i ? *pv : *pv;
    (void)*pv;
    *pv, target++;
    *next(pv);
    i ? *next(pv) : nothing();
    !i ? *next(pv) : nothing();
    (void)(i ? *pv : (void)0);
    if (&*pv == pv)
        target++;
}

int main(void)
{
    touch(&target, &target, 1);
    show("target", target);
    show("calls", calls);
    return 0;
}
