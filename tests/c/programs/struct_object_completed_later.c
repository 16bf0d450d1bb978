/* A file-scope object whose structure is completed after its declaration is defined with the completed type. models: all */
/* External, static and extern-then-defined objects, used only after the structure's body. */
#include "xa_test.h"

struct S gs;
static struct S ss;
extern struct S es;
union U gu;
struct S { i16 a; i32 b; };
union U { i32 l; i16 w; };
struct S es;

int main(void)
{
    gs.a = 3;
    ss.a = 4;
    es.a = 5;
    gs.b = 6;
    gu.l = 0;
    gu.w = 9;
    show("sum", gs.a + ss.a * 10 + es.a * 100 + (i16)gs.b * 1000);
    show("sizes", (sizeof gs == sizeof(struct S)) + 2 * (sizeof ss == sizeof es) + 4 * (sizeof gu == sizeof(union U)));
    ss = gs;
    show("ss.a", ss.a);
    show("gu.w", gu.w);
    return 0;
}
