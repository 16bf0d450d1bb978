/* sizeof of an expression whose value is a pointer to a function (&fn, a conditional or comma expression of a function, &*fp) is the size of the declared pointer fp: one word wherever the data model makes every pointer one word, also under the large code model. models: all */
#include "xa_test.h"

static i16 fn(i16 v) { return v; }

int main(void)
{
    i16 (*fp)(i16) = fn;
    i16 k = 1;
    show("sizeof(&fn) == sizeof fp", sizeof(&fn) == sizeof fp);
    show("sizeof(k ? fn : fn) == sizeof fp", sizeof(k ? fn : fn) == sizeof fp);
    show("sizeof((0, fn)) == sizeof fp", sizeof((0, fn)) == sizeof fp);
    show("sizeof(&*fp) == sizeof fp", sizeof(&*fp) == sizeof fp);
    show("sizeof(&fn) == sizeof(i16 (*)(i16))", sizeof(&fn) == sizeof(i16 (*)(i16)));
    show("(&fn)(k + 1)", (&fn)(k + 1));
    show("(k ? fn : fn)(k + 2)", (k ? fn : fn)(k + 2));
    show("fp(k)", fp(k));
    return 0;
}
