/* models: all */
/* Compound assignments through a pointer held in a register (an array element at a run-time
   index, a pointer variable, a structure member through a pointer) to an object narrower than
   double, with a double on the right: the value is widened to double, combined in R0-R3 and
   narrowed back, so the pointer must stay out of R0-R3 all the while. */
#include "xa_test.h"

struct rec { float f; i16 c; i32 l; };

float fa[4] = {-240.0f, 32.0f, 400.0f, 6592.0f};
i16 ia[4] = {100, -200, 300, -400};
i32 la[4] = {70000L, -80000L, 90000L, -100000L};
u16 ua[4] = {1000, 2000, 3000, 4000};
struct rec rs = {1.5f, 12, 123456L}, *rp = &rs;
float *fp = fa;
i16 k = 3, j = 1;
double d = 2.5, e = -0.75;

static double twice(double x) { return x * 2.0; }

int main(void)
{
    fa[k & 3] /= 12.5;
    show("f/c", (i16)(fa[3] * 10.0f));
    fa[j] *= d;
    show("f*d", (i16)fa[1]);
    fa[k - 1] -= d * e + 1.0;
    show("f-x", (i16)(fa[2] * 10.0f));
    fp[k] += twice(d);
    show("f+call", (i16)(fa[3] * 10.0f));
    ia[k & 3] += d;
    show("i+d", ia[3]);
    ia[j] *= e;
    show("i*e", ia[1]);
    la[k] /= -2.5;
    show("l/c", (i16)(la[3] / 10L));
    la[j] -= d * 1000.0;
    show("l-d", (i16)(la[1] / 10L));
    ua[k] -= 0.5 * d;
    show("u-d", (i16)ua[3]);
    rp->f += d;
    show("m.f", (i16)(rs.f * 10.0f));
    rp->c *= e;
    show("m.c", rs.c);
    rp->l += twice(e) * 1000.0;
    show("m.l", (i16)(rs.l / 10L));
    return 0;
}
