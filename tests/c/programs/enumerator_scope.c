/* models: all */
/* An enumeration constant is in scope just after its own enumerator: later enumerators of
   the same list may use it, and it hides a variable or an enumeration constant of an
   enclosing scope from there on. */
#include "xa_test.h"

enum E { ZERO, ONE, ONE_ALIAS = ONE, THREE = ONE + 2, SIX = THREE * 2, SEVEN };
enum { OUTER = 5 };
i16 B = 40;

struct holder {
    enum { SMALL = 2, LARGE = SMALL * SMALL } size;
    char bytes[LARGE];
};

static i16 inner(void)
{
    enum { OUTER = 1, AFTER = OUTER + 1 };
    enum { B = 7, C = B + 1 };
    return AFTER * 100 + C;
}

int main(void)
{
    enum { LOCAL = SEVEN, NEXT = LOCAL + ONE_ALIAS };
    struct holder h;
    show("ONE_ALIAS", ONE_ALIAS);
    show("THREE", THREE);
    show("SIX", SIX);
    show("SEVEN", SEVEN);
    show("NEXT", NEXT);
    show("sizeof h.bytes", (i16)sizeof h.bytes);
    show("inner()", inner());
    show("OUTER", OUTER);
    show("B", B);
    return 0;
}
