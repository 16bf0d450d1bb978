/* models: all */
/* Doubles and floats held while another one is computed: two results of one expression, two
   call results, a conversion beside a double in R0-R3, and the same shapes with floats and
   longs; a double computed on the stack top and stored through a pointer in R0-R3; doubles
   fetched through two addresses at once (elements of arrays, members through pointers) for
   compares, arithmetic and compound assignment, with addresses kept while they are made. */
#include "xa_test.h"

/* These values are exact binary fractions, so sums and products of them carry no rounding error
   into the printed numbers. */
static double a = 1.5, b = 0.25;
static float fa = 1.5f, fb = 0.25f;

static double both(double x) { return (x + a) * (x - b); }
static double half_up(double x) { return x + 0.5; }
static double product(void) { return half_up(1.0) * half_up(2.0); }
static double scaled(double x, i16 i) { return x * 2.0 + (double)i; }
static double shifted(i16 i) { return a - 1.0 + (double)i; }
/* For x = 3 the quotient is 1.5 / 6.5 and the last product 3.5 * 5, about 17.73 together; the
   first quotient has to survive while the calls and the product are made. */
static double nested(double x) { return (x - a) / ((x + b) * (x - 1.0)) + half_up(x) * (x + 2.0); }

static float fboth(float x) { return (x + fa) * (x - fb); }
static float fhalf_up(float x) { return x + 0.5f; }
static float fscaled(float x, i16 i) { return x * 2.0f + (float)i; }

static i32 lboth(i32 x, i32 y) { return (x + y) * (x - y); }

/* The stores below change this array and dh, and later checks read the changed values, so the
   order of the calls in main is part of the expected output. */
static double darr[4] = {1.5, 2.5, 3.5, 4.5};
static i16 di = 1;
struct dholder { char c; double d; };
static struct dholder dh = {7, 3.0};
static struct dholder *dhp = &dh;

static void store_sum(void) { darr[di] = a + b; }
static void store_through(i16 k)
{
    double *q = &darr[k];
    *q = a * b + darr[0];
}

/* Each relation has its own decimal digit, so a wrong one can be told from the result: equal
   elements give 110, unequal ones with *p the larger give 1. */
static i16 compare_elements(const double *p, const double *q)
{
    return (*p < *q) * 1000 + (*p <= *q) * 100 + (*p == *q) * 10 + (*p != *q);
}
static i16 compare_locals(i16 i, i16 j)
{
    double loc[3];
    loc[0] = darr[0]; loc[1] = darr[1]; loc[2] = darr[0];
    return (loc[i] < loc[j]) * 100 + (loc[i] >= loc[j]) * 10 + (loc[0] < loc[2]);
}
/* Only loc[i] is set before it is read, and i must lie in 0..2. */
static double negate_element(i16 i)
{
    double loc[3];
    loc[i] = 1.25;
    loc[i] = -loc[i];
    return loc[i];
}
/* The index i + 1 limits i to 0..2. The sum is stored back, so darr[2] goes from 1.875 to 2.375
   and stays there for later checks. */
static double add_element(i16 i)
{
    double loc[4];
    loc[i + 1] = 0.5;
    darr[i] += loc[i + 1];
    return darr[i];
}
static i16 product_of_elements(i16 i)
{
    double loc[3];
    loc[i] = 2.0;
    return (i16)(darr[i] * loc[i] * 10);
}
/* With p->d at 4.75 the steps give 14.25 and then 13.25, and the result is 8.5. The old value is
   copied first because both steps overwrite the member. */
static double member_steps(struct dholder *p)
{
    double v, *dp = &v;
    double before = p->d;
    p->d *= 3;
    --p->d;
    *dp = p->d;
    return v - before;
}
/* j must be 0 or 1 because loc[j + 1] is read. From main, pa[1] becomes 0.5, p->d goes from 13.25
   to 6.375 and x ends at -3, so the result is 1.375 + 6.375 - 3 = 4.75. */
static double element_through(double *pa, i16 j, struct dholder *p)
{
    double loc[3];
    double x = 0.5;
    loc[0] = 1.0; loc[1] = -1.5; loc[2] = 2.5;
    pa[j] = x;
    p->d = pa[j] * (p->d - x);
    x -= (loc[0] + loc[j + 1]);
    return pa[j] * (b + loc[j + 1]) + p->d + x;
}
static i16 nested_compares(i16 i)
{
    double loc[3];
    double x = 1.0, y = 1.5;
    loc[0] = 1.0; loc[1] = 1.0; loc[2] = 1.0;
    return (darr[i] >= ((y + x) - (y - loc[i]))) * 10 + (darr[i] >= ((double)i * (3.0 + darr[i])));
}

/* The two conditions switch at different k: 0 takes array elements in both, 2 takes the member
   only in the first, and 3 takes it in both. */
static i16 chosen_member(struct dholder *q, i16 j, i16 k)
{
    return (darr[j] <= ((a - (double)k) + (k > 1 ? q->d : darr[j]))) * 10 +
           (darr[j] > (k > 2 ? q->d + 1.0 : darr[j] * 2.0));
}
/* With *dp = 3 and pa[j] = 1.5 the last bracket is 0, so k alone decides: k = 2 gives -1.5 + 3.5 *
   -2 = -8.5, and k = 0 gives -1.5 + 3.5 * 0.5 = 0.25. */
static double chosen_call(double *pa, double *dp, i16 i, i16 j, i16 k)
{
    double loc[4];
    double y = -2.0;
    loc[0] = 1.0; loc[1] = -1.5; loc[2] = 2.5; loc[3] = 0.5;
    return (loc[j + 1] + (half_up(*dp) * (k > 1 ? y : darr[i]))) + ((*dp - a) - pa[j]);
}
/* Prints hundredths with the rest cut off, so 6.125 shows as 612; v * 100 has to fit in 16 bits. */
static void show_scaled(const char *label, double v)
{
    show(label, (i16)(v * 100.0));
}

int main(void)
{
    double d;
    show_scaled("both", both(2.0));
    show_scaled("product", product());
    show_scaled("scaled", scaled(1.25, 3));
    show_scaled("shifted", shifted(4));
    show_scaled("nested", nested(3.0));
    d = both(1.0) - half_up(0.5) * scaled(0.5, -2);
    show_scaled("mixed", d);
    show_scaled("float", (double)fboth(2.0f));
    show_scaled("fcalls", (double)(fhalf_up(1.0f) * fhalf_up(2.0f)));
    show_scaled("fscaled", (double)fscaled(1.25f, 3));
    show("long", (i16)lboth(7L, 3L));
    store_sum();
    show_scaled("element", darr[1]);
    store_through(2);
    show_scaled("through", darr[2]);
    /* The value of the inner assignment is used as well as stored: d and darr[1] both become 1.25,
       replacing the 1.75 from store_sum. */
    d = (darr[di] = a - b);
    show_scaled("value", d);
    dhp->d = a + b + dhp->d;
    show_scaled("member", dhp->d);
    show("compare", compare_elements(&darr[0], &darr[1]) * 2 + compare_elements(&darr[3], &darr[3]));
    show("locals", compare_locals(0, 1) + compare_locals(1, 0) * 2);
    show_scaled("negate", negate_element(1));
    show_scaled("add", add_element(2));
    show("product", product_of_elements(1));
    show_scaled("steps", member_steps(dhp));
    show_scaled("through", element_through(darr, 1, dhp));
    show("nested", nested_compares(0) + nested_compares(2) * 100);
    show("chosen", chosen_member(dhp, 0, 0) + chosen_member(dhp, 1, 2) * 100 + chosen_member(dhp, 3, 3) * 1000);
    d = 3.0;
    show_scaled("call", chosen_call(darr, &d, 1, 0, 2) + chosen_call(darr, &d, 1, 0, 0));
    return 0;
}
