/* models: all */
/* A value converted to double while R0-R3 hold live words: the words are saved around the
   conversion, which loads its source into R0-R3 itself (a compound assignment to a double
   through a pointer whose right operand is an int, a long or a float). And a double on the
   stack top narrowed to a float comes off into R0-R3; one on the stack top beside a long whose
   conversion needs R0-R3 while a kept long holds part of them stays there, and the kept long
   is still there after the conversion that loaded its source over it. */
#include "xa_test.h"

struct item { double a; i16 c; double d; };

double da[4] = {180.0, -880.0, 64.0, 24.5};
double *dp = da;
struct item it = {1.5, 7, -10.125}, *ip = &it;
i16 ia[4] = {1, 2, 3, 4}, *sp = ia;
float f = 2.5f;
i16 i = 3, k = 2;
i32 n = 7L;
double d = 2.75, r;
i32 le = 300L, lk = -400L, lg = -800L;

static void show_scaled(const char *label, double v)
{
    show(label, (i16)(v * 100.0));
}

int main(void)
{
    dp[2] += f;
    show_scaled("fadd", da[2]);
    *dp -= i;
    show_scaled("isub", da[0]);
    dp[1] /= n;
    show_scaled("ldiv", da[1]);
    dp[3] *= (float)i;
    show_scaled("fmul", da[3]);
    ip->d += (ip->c + it.c);
    show_scaled("sadd", it.d);
    r = sp[k] * ((double)(float)(double)i - d);
    show_scaled("narrow", r);
    r = sp[k] + (float)(d * i);
    show_scaled("narrow2", r);
    r = (le + i) * ((double)lg - (le - lk));
    show("mixed", (i16)(r / 1000.0));
    r = (le + i) * ((double)f - (le - lk));
    show("kept", (i16)(r / 1000.0));
    r = (le + i) * ((double)n - (le - lk));
    show("kept2", (i16)(r / 1000.0));
    return 0;
}
