/* models: all */
/* The difference of two pointers counts elements and is signed: a negative distance divides
   toward zero for elements of every size, a power of two or not. */
#include "xa_test.h"

struct T3 { char a, b, c; };
struct T5 { char a[5]; };
struct T12 { i16 w[6]; };

struct T3 t3[5];
struct T5 t5[5];
struct T12 t12[5];
i32 longs[5];

static i16 distance3(struct T3 *p, struct T3 *q) { return (i16)(p - q); }
static i16 distance12(struct T12 *p, struct T12 *q) { return (i16)(p - q); }

int main(void)
{
    struct T3 local3[4];
    struct T12 *p = &t12[4];
    struct T12 *q = &t12[0];
    i16 i = 1, j = 4;
    show("t3", (i16)(&t3[1] - &t3[4]));
    show("t3+", (i16)(&t3[4] - &t3[1]));
    show("t5", (i16)(&t5[0] - &t5[3]));
    show("t12", (i16)(&t12[1] - &t12[4]));
    show("long", (i16)(&longs[0] - &longs[4]));
    show("vars", (i16)(&t3[i] - &t3[j]));
    show("ptrs", (i16)(q - p));
    show("ptrs+", (i16)(p - q));
    show("local", (i16)(&local3[0] - &local3[3]));
    show("call3", distance3(&t3[0], &t3[2]));
    show("call12", distance12(q, p));
    show("half", (i16)((q - p) / 2));
    show("less", (q - p) < 0);
    return 0;
}
