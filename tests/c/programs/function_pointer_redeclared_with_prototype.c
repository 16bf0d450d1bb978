/* An object of function pointer type declared without a parameter list and then with a prototype (two extern declarations, or a tentative definition before the definition) has the composite type: a call through it converts each argument. models: all */
/* -5 passed as an int where the callee reads a long would give another value. */
#include "xa_test.h"

extern i32 (*fp)();
extern i32 (*fp)(i32);       /* the composite: i32 (*)(i32) */
i32 (*tp)();                 /* a tentative definition without a parameter list */

static i32 f(i32 x)
{
    return x * 3 + 1;
}

i32 (*fp)(i32) = f;
i32 (*tp)(i32) = f;

int main(void)
{
    show_hex32("fp(-5)", (u32)fp(-5));
    show_hex32("tp(-5)", (u32)tp(-5));
    return 0;
}
