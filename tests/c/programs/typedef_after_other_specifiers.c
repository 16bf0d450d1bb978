/* The storage-class specifier typedef may stand anywhere among the declaration specifiers, as static and extern already may: `int typedef T;`, `unsigned typedef char U8;`, `const typedef short CS;`. models: all */
/* The names so declared are types at file level and in a block, with the type of the specifiers on both sides of the keyword: U8 wraps at 255, CS is a const short, a pointer typedef reaches its object. */
#include "xa_test.h"

int typedef T;
unsigned typedef char U8;
const typedef short CS;
struct pair { i16 a, b; } typedef Pair;
i16 typedef *IP;

static i16 second(IP p)
{
    return p[1];
}

int main(void)
{
    T a = 7;
    U8 b = 255;
    CS c = -2;
    Pair pair = {3, 4};
    i16 values[2] = {10, 20};
    long typedef L;
    L big = 70000L;
    b++;
    show("a", a);
    show("b", b);
    show("c", c);
    show("pair", pair.a * 10 + pair.b);
    show("second", second(values));
    show_i32("big", big + 1);
    {
        U8 typedef Byte;
        Byte wrap = 250;
        wrap += 10;
        show("wrap", wrap);
    }
    return 0;
}
