/* models: all */
/* A call through a cast function pointer takes the arguments of the cast's type: a function's
   name cast to a pointer type is a pointer of that type, with or without *, and a pointer
   kept as another function type is called as the type it is cast back to, its arguments
   converted to that type's parameters. */
#include "xa_test.h"

typedef i32 (*adder_t)(i32, i16);
typedef void (*plain_t)(void);

static i16 calls;
static void bar(void) { calls++; }
static i32 add(i32 a, i16 b) { return a + b; }

static i16 through_generic(plain_t generic, i16 x)
{
    i16 local = 1000;
    i32 sum = ((adder_t)generic)(3, 4);          /* 3 goes as a long */
    sum += (*(adder_t)generic)(70000L, x);
    sum += ((i32 (*)(i32, i16))generic)(x, 1);   /* x goes as a long */
    return (i16)sum + local;
}

int main(void)
{
    i16 x = 5;
    plain_t generic = (plain_t)add;
    if (x == 0)
        ((i32 (*)(i16))bar)(x);
    ((void (*)(void))bar)();
    (*(void (*)(void))bar)();
    (*(plain_t)bar)();
    show("calls", calls);
    show("through_generic", through_generic(generic, x));
    show("direct", (i16)((adder_t)(plain_t)add)(-1, -1));
    return 0;
}
