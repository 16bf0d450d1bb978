/* models: all */
/* A call through a function pointer made from the constant 0 compiles (it need not be
   executed): *p of the cast constant is the same pointer, as wide as the code model makes a
   pointer to a function. */
#include "xa_test.h"

typedef void (*handler_t)(void);

i16 never;
static i16 count;
static void tick(void) { count++; }

static void run(handler_t h)
{
    if (h != (handler_t)0)
        (*h)();
}

int main(void)
{
    if (never) {
        (*(void (*)(void))0)();
        ((void (*)(void))0)();
        (**(handler_t)0)();
    }
    run(tick);
    run((handler_t)0);
    run(0);
    show("count", count);
    print_str("ok\n");
    return 0;
}
