/* A file-scope array declared without its size is completed by a later declaration or by its initializer; a tentative definition never completed has one element. models: all */
/* extern and tentative declarations before the definition, a typedef of an array without size, and sizeof after completion. */
#include "xa_test.h"

extern i16 a[];
i16 a[3] = {1, 2, 3};
extern char s[];
char s[] = "hello";
i16 b[];
i16 b[4];
typedef i16 A[];
A c = {4, 5, 6, 7};
i32 one[];
i32 after = 5;

static i16 sum(void) { return a[0] + a[2] + (i16)(sizeof a / sizeof a[0]) + (i16)(sizeof c / sizeof c[0]); }

int main(void)
{
    b[3] = 9;
    one[0] = 70000L;
    show("sum", sum());
    show("s", s[1] + (i16)sizeof s);
    show("b", b[3] + (i16)(sizeof b / sizeof b[0]));
    show("c", c[3]);
    show("one", (one[0] == 70000L) + (i16)after);
    return 0;
}
