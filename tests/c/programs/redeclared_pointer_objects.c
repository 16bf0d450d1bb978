/* An identical redeclaration of an object of pointer-to-function or pointer-to-pointer type is allowed, at file scope and as a block-scope extern. models: all */
/* Redeclared pointers to functions, arrays of them and pointers to pointers keep one object. */
#include "xa_test.h"

static void v(void) { }
static i16 w(void) { return 9; }
static i16 w2(void) { return 11; }
extern void (*P)(void);
extern void (*P)(void);
extern i16 (*Q)(void);
extern i16 (*Q)(void);
void (*S)(void);
extern void (*S)(void);
extern i16 (*T[2])(void);
i16 (*T[2])(void) = {w, w2};
i16 n = 4;
i16 *pn = &n;
extern i16 **pp;
i16 **pp = &pn;
extern i16 **pp;
void (*P)(void) = v;
i16 (*Q)(void) = w;

static i16 through_block_externs(void)
{
    extern i16 (*R)(void);
    extern i16 (*R)(void);
    extern i16 **rr;
    extern i16 **rr;
    return R() + **rr;
}

i16 (*R)(void) = w2;
i16 **rr = &pn;

int main(void)
{
    P();
    show("Q()", Q());
    show("S == 0", S == 0);
    show("T", T[0]() + 100 * T[1]());
    show("**pp", **pp);
    show("block", through_block_externs());
    return 0;
}
