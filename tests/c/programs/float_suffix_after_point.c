/* models: all */
/* "digits." may take a floating suffix: 0.f and 2.F are floats, 3.L and 4.l long doubles,
   in initializers, in expressions and as sizeof operands. */
#include "xa_test.h"

float a = 0.f;
float b = 2.F;
long double c = 3.L;
long double d = 4.l;
float scaled[2] = { 10.f / 4.f, 1.F + 1.F };

int main(void)
{
    float x = 3.f;
    double y = x * 2.f + 1.L;
    show("a", (i16)a);
    show("b", (i16)b);
    show("c", (i16)c);
    show("d", (i16)d);
    show("scaled[0] * 2", (i16)(scaled[0] * 2));
    show("scaled[1]", (i16)scaled[1]);
    show("y", (i16)y);
    show("sizeof 2.F == sizeof(float)", sizeof 2.F == sizeof(float));
    show("sizeof 3.L == sizeof(long double)", sizeof 3.L == sizeof(long double));
    show("sizeof 5. == sizeof(double)", sizeof 5. == sizeof(double));
    show("x > 2.f ? 1 : 0", x > 2.f ? 1 : 0);
    return 0;
}
