/* models: all */
/* Floating constants anywhere in the float and double ranges are valid: FLT_MAX, DBL_MAX,
   a value that rounds to FLT_MAX, FLT_MIN, DBL_MIN, denormals and the least denormal, in
   initializers, in code and folded with other constants. */
#include "xa_test.h"

float flt_max = 3.40282347e38F;
float flt_max_exact = 3.4028234663852886e38F;
double dbl_max = 1.7976931348623157e308;
float flt_min = 1.17549435e-38F;
double dbl_min = 2.2250738585072014e-308;
float flt_den = 1e-38F;
float flt_least = 1.40129846e-45F;
double dbl_den = 4.9406564584124654e-324;
float from_double = 3.4028234663852886e38;
float tiny_from_double = 1e-40;
double halves[2] = { 1.7976931348623157e308 / 2, -2.2250738585072014e-308 / 4 };

int main(void)
{
    float local_max = 3.40282347e38F;
    double local_den = 4.9406564584124654e-324;
    show("flt_max > 3.3e38F", flt_max > 3.3e38F);
    show("flt_max == exact", flt_max == flt_max_exact);
    show("flt_max == local_max", flt_max == local_max);
    show("dbl_max > 1.7e308", dbl_max > 1.7e308);
    show("-dbl_max < -1.7976931348623157e308", -dbl_max < -1.7976931348623157e308);
    show("dbl_max == 1.7976931348623157e308", dbl_max == 1.7976931348623157e308);
    show("flt_min > 0", flt_min > 0.0F);
    show("flt_min / 2 < flt_min", flt_min / 2 < flt_min);
    show("dbl_min > 0", dbl_min > 0.0);
    show("flt_den > 0", flt_den > 0.0F);
    show("flt_den < flt_min", flt_den < flt_min);
    show("flt_least > 0", flt_least > 0.0F);
    show("flt_least / 2 == 0", flt_least / 2 == 0.0F);
    show("dbl_den > 0", dbl_den > 0.0);
    show("dbl_den == local_den", dbl_den == local_den);
    show("dbl_den * 4 == 1.976e-323", dbl_den * 4 == 1.9762625833649862e-323);
    show("from_double == flt_max", from_double == flt_max);
    show("tiny_from_double > 0", tiny_from_double > 0.0F);
    show("halves[0] * 2 == dbl_max", halves[0] * 2 == dbl_max);
    show("halves[1] < 0", halves[1] < 0.0);
    show("(i16)(flt_max / 1e37F)", (i16)(flt_max / 1e37F));
    show("(i16)(dbl_max / 1e307)", (i16)(dbl_max / 1e307));
    return 0;
}
