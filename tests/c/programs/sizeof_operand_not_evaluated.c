/* models: all */
/* The operand of sizeof is not evaluated: a function or an object named only there needs no
   definition, its side effects do not happen, and the value is its type's size. */
#include "xa_test.h"

i16 g(void);
i32 wide(i16 v);
extern i16 nowhere;
extern i32 table[];
static i16 calls;
static i16 bump(void) { calls++; return 1; }
char sized_by_call[sizeof(g()) + sizeof(wide(1))];

int main(void)
{
    i16 i = 0;
    i32 m = 3;
    show("sizeof(g()) == sizeof(i16)", sizeof(g()) == sizeof(i16));
    show("sizeof wide(1) == sizeof(i32)", sizeof wide(1) == sizeof(i32));
    show("sizeof nowhere == sizeof(i16)", sizeof nowhere == sizeof(i16));
    show("sizeof table[2] == sizeof(i32)", sizeof table[2] == sizeof(i32));
    show("sizeof(i++) == sizeof(i16)", sizeof(i++) == sizeof(i16));
    show("sizeof(bump()) == sizeof(i16)", sizeof(bump()) == sizeof(i16));
    show("sizeof(m * m) == sizeof(i32)", sizeof(m * m) == sizeof(i32));
    show("sizeof(i = 5) == sizeof(i16)", sizeof(i = 5) == sizeof(i16));
    show("sizeof(sizeof(g()) + g())", sizeof(sizeof(g()) + g()) == sizeof(sizeof(i16) + 1));
    show("sizeof \"this string is 17\"", (i16)sizeof "this string is 17");
    show("sizeof sized_by_call", (i16)sizeof sized_by_call);
    show("i", i);
    show("calls", calls);
    show("bump()", bump());
    show("calls after", calls);
    return 0;
}
