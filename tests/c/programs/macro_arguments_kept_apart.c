/* Macro replacement works on tokens: an argument that begins or ends with an operator stays apart from the operator beside it in the replacement list, so NEG(-a) with #define NEG(x) (-x) is ( - - a ), two unary minuses, never a decrement; likewise + +, & & (an address), / * (a dereference) and the edges of two arguments. models: all */
/* Met in a speech codec of a benchmark suite, where (--a) decremented a; NEG(-2560) was refused as a decrement of a constant, and DIV(*p) would have opened a comment. */
#include "xa_test.h"

#define NEG(x) (-x)
#define SUB(x, y) (x-y)
#define PLUS(x) (+x)
#define STEP(a, b) ((a) * NEG(b))
#define DIV(x) (n /x)
#define MASK(x) (m &x)
#define JOIN(x, y) (x-y)

int main(void)
{
    i16 a = 5;
    i16 b = NEG(-a);
    i16 c = SUB(a, -1);
    i16 d = PLUS(+a);
    i16 n = 84;
    i16 m = 7;
    i16 k = 3;
    i16 arr[4];
    i16 *p = &k;
    show("a*100+b", (i16)(a * 100 + b));
    show("NEG(-2560)", NEG(-2560));
    show("SUB(a,-1)", c);
    show("PLUS(+a)", d);
    show("STEP(3,-4)", STEP(3, -4));
    show("DIV(*p)", DIV(*p));
    show("MASK(&arr[1]-&arr[0])", (i16)MASK(&arr[1] - &arr[0]));
    show("JOIN(a-,-k)", JOIN(a-, -k));
    show("a", a);
    show("k", k);
    return 0;
}
