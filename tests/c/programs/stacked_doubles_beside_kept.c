/* models: all */
/* Doubles on the stack top while R0-R3 hold a kept value that can go nowhere else (a value
   kept before the double was pushed, inside a branch of ?: or && where it must stay put): the
   compare routine and the arithmetic routines save the kept value and read the stacked
   doubles where they lie, the left one alone, the right one alone or both. And an address
   pushed while the right operand was made comes off before the value it points to is
   fetched, so that the right operand can make room for that value. A ?: whose first branch
   is an integer and whose second is a double meets on the stack top there. An address pushed
   under a double is read from under it when no register is left beside R0-R3, and a left
   double fetched above a stacked right one changes places with it. A double on the stack top
   narrowed there is read where it lies, and a double fetched through an address that came
   off the stack into R0-R3 is loaded there with the kept value saved. A right double that
   waits on the stack top while the left one is converted above it changes places with it. An
   address pushed while the right operand was made, with no register to come off into, is read
   from under that operand once it is pushed. An integer left operand (a call's result) under
   a right double comes out from under it when R0-R3 hold a kept value, and the double waits on
   the stack top while the integer is converted. */
#include "xa_test.h"

struct S0 { double a; i16 c; i32 e; };
struct S1 { float b; i16 c; };

struct S0 g_10 = {-11968.0, 12, 66010L};
struct S0 *gp = &g_10;
i16 g_7 = 377;
double g_9[4] = {-14.5, -468.0, -108.0, 182.0};
double *gp_13 = g_9;
struct S1 s1 = {2.5f, 3}, *sp = &s1;
i32 g_8 = -10574L;

static double one_more(double x) { return x + 1.0; }

static double scaled(i32 l, struct S0 *p)
{
    return (g_7 - gp->c) - ((double)l / (p->a >= 0.0 ? p->a + 2.5 : 2.5 - p->a));
}

static double blend(double p, i16 i)
{
    return (i + gp->e) * ((-p) + (g_10.a && one_more(23168.0)));
}

static double both_stacked(double p, i16 i)
{
    return (i + gp->e) * ((-p) + (g_10.a > 0.0 ? one_more(p) - p * 2.0 : p * 3.0 - one_more(p)));
}

static i16 whole_half(double x) { return (i16)(x / 2.0); }
static i32 long_triple(double x) { return (i32)(x * 3.0); }

static double integer_under_double(double p, i16 i)
{
    return (i + gp->e) * ((-p) + (g_10.a > 0.0 ? whole_half(p) - p * 2.0 : p * 3.0 - whole_half(p)));
}

static double long_under_double(double p, i16 i)
{
    return (i + gp->c) * ((-p) + (i > 2 ? long_triple(p) - p * 2.0 : p * 0.5));
}

static i16 compared(double p, i16 i)
{
    return (i16)((i + gp->c) + ((-p) < (gp->a > 0.0 ? p : -p)) + ((p * 2.0) >= (-p)));
}

static double both_compared(double p, double q, i16 i)
{
    return (i + gp->e) * ((-p) + (g_10.a ? ((p * q) < (p - q)) : 2));
}

static double beside_branch_value(double p, double q, i16 i)
{
    return (i + gp->e) * ((-p) + (g_10.a && ((-p) < (-q))));
}

static i16 mixed_branches(struct S0 *lp, i16 i, double l, i16 z)
{
    return (i16)((g_7 - lp->c) + ((double)i / (z > 1.0 ? 4 : (z < -1.0 ? l : 2.0))));
}

static double under_product(i32 l, struct S0 *lp)
{
    return (l - g_10.c) * (one_more(2.0) - (lp->a / (g_10.a * g_10.a)));
}

static i32 compared_in_branch(i32 l, i16 i, float b, i16 z, float f)
{
    return (i + gp->c) - ((double)b / (z ? 1 : (z < 2 ? (((double)g_7 == f) ? l : 3) : 4.0)));
}

static i32 narrowed_in_branch(float f, i16 i)
{
    return (i32)((i + gp->c) * (one_more(3.0) / (f > 1.0 ? (i32)(double)f : 2)));
}

static double products_fetched(i32 l, i16 i)
{
    return gp_13[i] - ((double)l / (gp_13[2] * gp_13[2]));
}

static i16 waited_right(struct S1 v, i32 n)
{
    return (i16)(gp_13[v.c & 3] + ((double)v.c - (sp->b - (double)n)));
}

static i16 waited_compare(struct S1 v, i32 n)
{
    return (i16)(gp_13[v.c & 3] + ((double)v.c - (sp->b < (double)n)));
}

static i16 fetched_beside(i16 l, struct S1 v)
{
    return (i16)(gp_13[v.c] + ((double)v.c - 2.0 != ((sp->b * (double)l) != (sp->b * (double)g_8))));
}

static i16 fetched_chosen(i16 l, struct S1 v)
{
    return (gp_13[v.c] + ((double)v.c != ((sp->b * (double)l) != (sp->b * (double)g_8)))) > -467.5 ? 1 : 2;
}

int main(void)
{
    struct S0 local = {-3.25, 4, 9L};
    show("scaled", (i16)scaled(40129L, &local));
    local.a = 6.5;
    show("scaled+", (i16)scaled(-40129L, &local));
    show("blend", (i16)(blend(2.5, 3) / 1000.0));
    g_10.a = 0.0;
    show("blend0", (i16)(blend(2.5, 3) / 1000.0));
    show("both", (i16)(both_stacked(1.5, 7) / 1000.0));
    g_10.a = 5.0;
    show("both+", (i16)(both_stacked(1.5, 7) / 1000.0));
    show("intunder+", (i16)(integer_under_double(41.5, 7) / 1000.0));
    show("longunder", (i16)long_under_double(12.25, 7));
    show("longunder2", (i16)long_under_double(12.25, 2));
    show("cmp", compared(1.5, 2));
    show("cmp-", compared(-1.5, 2));
    show("bothcmp", (i16)(both_compared(1.5, 2.0, 7) / 1000.0));
    show("bothcmp<", (i16)(both_compared(1.5, -2.0, 7) / 1000.0));
    show("branch", (i16)(beside_branch_value(1.5, 2.0, 7) / 1000.0));
    show("branch<", (i16)(beside_branch_value(1.5, -2.0, 7) / 1000.0));
    g_10.a = 0.0;
    show("bothcmp0", (i16)(both_compared(1.5, 2.0, 7) / 1000.0));
    show("intunder0", (i16)(integer_under_double(41.5, 7) / 1000.0));
    show("mixed4", mixed_branches(&local, 9, 1.5, 5));
    show("mixedl", mixed_branches(&local, 9, 1.5, -5));
    show("mixed2", mixed_branches(&local, 9, 1.5, 0));
    g_10.a = 2.0;
    show("under", (i16)(under_product(70000L, &local) / 10.0));
    show("inbranch", (i16)compared_in_branch(20L, 5, 90.0f, 0, 377.0f));
    show("inbranch3", (i16)compared_in_branch(20L, 5, 90.0f, 0, 1.0f));
    show("inbranch4", (i16)compared_in_branch(20L, 5, 90.0f, 1, 1.0f));
    show("narrowed", (i16)narrowed_in_branch(7.09375f, 30));
    show("narrowed2", (i16)narrowed_in_branch(0.5f, 30));
    show("products", (i16)products_fetched(70000L, 1));
    show("waited", waited_right(s1, 100L));
    show("waitedcmp", waited_compare(s1, 100L));
    show("waitedcmp2", waited_compare(s1, -100L));
    show("fetch", fetched_beside(-728, s1));
    show("fetch=", fetched_beside((i16)g_8, s1));
    s1.c = 1;
    show("chosen", fetched_chosen(-728, s1));
    show("chosen=", fetched_chosen((i16)g_8, s1));
    return 0;
}
