/* models: ts tl ss sl ms ml */
/* A double operand whose address was pushed while the other operand was made and that lies
   under that operand's value on the stack: the value comes off, the address after it, and the
   value goes back. (In the large data models the far addresses leave no register for it.) */
#include "xa_test.h"

static double darr[4] = {1.5, 2.5, 3.5, 4.5};

static double half_up(double x) { return x + 0.5; }
static double loc_sum(double *pa, i16 i)
{
    double loc[3];
    loc[0] = 0.25; loc[1] = 0.5; loc[2] = 0.75;
    return loc[i] + half_up(pa[i]);
}
static double under_value(double *pa, i16 j, i16 k)
{
    double x = 0.5;
    return pa[j] - ((x + (double)k) - (pa[j] * (double)k)) + (loc_sum(pa, j) + half_up(pa[j]));
}

int main(void)
{
    show("under", (i16)(under_value(darr, 1, 2) * 100.0));
    show("under0", (i16)(under_value(darr, 0, 0) * 100.0));
    return 0;
}
