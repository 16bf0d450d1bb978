/* models: all */
/* Float and double arithmetic through the run-time library, with conversions to and from
   integers and comparisons, and through pointers to locals. Values are printed as scaled
   integers. */
#include "xa_test.h"

static void show_scaled(const char *label, double v)
{
    i32 scaled = (i32)(v * 1000.0);
    i16 sign = scaled < 0;
    if (sign)
        scaled = -scaled;
    print_str(label);
    put_char('=');
    if (sign)
        put_char('-');
    print_u16((u16)(scaled / 1000));
    put_char('.');
    scaled %= 1000;
    put_char((char)('0' + (char)(scaled / 100)));
    put_char((char)('0' + (char)(scaled / 10 % 10)));
    put_char((char)('0' + (char)(scaled % 10)));
    put_char('\n');
}

float g_f = 2.5f;
double g_d = -0.75;
double *g_dp = &g_d;   /* a file-level address of a named double */

/* Reached through pointers to the caller's locals, whose addresses are taken here. */
static void through(double *dp, float *fp, i16 unused)
{
    (void)unused;
    *dp /= 3.0;
    *fp *= 2.0f;
}

static void locals_by_address(void)
{
    double d = 9.0;
    float f = 1.5f;
    double *p = &d;
    through(&d, &f, 1);
    show_scaled("&d", d);
    show_scaled("&f", f);
    *p += 0.5;
    show_scaled("p", d);
    p = &g_d;
    *p *= 2.0;
    show_scaled("&g_d", *g_dp);
}

int main(void)
{
    float f = g_f, h = 0.125f;
    double d = g_d, e = 3.0;
    i16 n = 7;
    show_scaled("fadd", f + h);
    show_scaled("fsub", f - h);
    show_scaled("fmul", f * h);
    show_scaled("fdiv", f / h);
    show_scaled("dadd", d + e);
    show_scaled("dmul", d * e);
    show_scaled("ddiv", e / d);
    show_scaled("mix", f * d + n);
    show_scaled("int", (double)n / 2);
    show("trunc", (i16)(e / 2));
    show("neg", (i16)-f);
    show("flt", f < h);
    show("dgt", e > d);
    show("deq", d == -0.75);
    show("zero", 0.0 == -0.0);
    show_scaled("?fd", n > 3 ? f : e);   /* a float arm beside a double one: double */
    show_scaled("?df", n < 3 ? e : f);
    show_scaled("?fc", n < 3 ? h : 0.1);
    f = f * 4;
    show("fi", (i16)f);
    locals_by_address();
    return 0;
}
