/* models: all */
/* The value of a compound assignment through a pointer is the object's new value, read back
   through the pointer after the store. Where the work is done in double in R0-R3 the pointer
   leaves them first, and the value is read back where it went: returned, as an arm of ?:,
   inside a larger expression, and for double, float, int and long objects. An int or float
   stored through a pointer to double is converted in R0-R3 too, which the pointer leaves,
   for another register or, with none free, for the stack top. */
#include "xa_test.h"

struct rec { double d; float f; i16 c; i32 l; };

double da[4] = {1.0, 2.0, 30.0, 4.0};
float fa[4] = {1.0f, 2.0f, 3.0f, 4.0f};
i16 ia[4] = {10, 20, 30, 40};
i32 la[4] = {1000L, 2000L, 3000L, 4000L};
struct rec rs = {2.5, 1.5f, 7, 70000L}, *rp = &rs;
double g_a = 1.0;
i32 g_e = 300L;

static double returned(i16 i, double *q) { return (q[i] -= 3.0); }
static double chosen(i16 i, double *q) { return g_a ? (q[i] *= 2.0) : 2.0; }
static double in_product(i16 i, double *q) { return (i + g_e) * (g_a ? (q[i] -= 1.5) : 2.0); }
static double float_value(i16 i, float *q, double p) { return (q[i] += p * 2.0); }
static double int_value(i16 i, i16 *q, double p) { return (q[i] -= p); }
static double long_value(i16 i, i32 *q, double p) { return (q[i] *= p); }
static double member_value(double p) { return (rp->d /= p) + (rp->f -= p); }

static void stored_widened(double *lp, i16 i, i16 j) { lp[3] = i * j; }
static void stored_value(double *lp, i16 i) { lp[2] = (rp->c *= i); }
static void stored_float(double *lp, i16 k) { *lp = (rp->f -= fa[k & 3]); }

int main(void)
{
    show("ret", (i16)returned(2, da));
    show("ret2", (i16)returned(2, da));
    show("chosen", (i16)chosen(1, da));
    show("product", (i16)in_product(3, da));
    show("float", (i16)(float_value(2, fa, 1.25) * 10.0));
    show("int", (i16)int_value(1, ia, 2.5));
    show("long", (i16)(long_value(3, la, 1.5) / 10.0));
    show("member", (i16)(member_value(0.5) * 10.0));
    stored_widened(da, 7, -9);
    show("widened", (i16)da[3]);
    stored_value(da, 3);
    show("stvalue", (i16)da[2]);
    stored_float(da, 1);
    show("stfloat", (i16)(da[0] * 10.0));
    show("after", (i16)(da[2] + da[1] + da[3] + fa[2] + ia[1] + la[3] / 100L));
    return 0;
}
