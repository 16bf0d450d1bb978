/* A postfix ++ or -- of a double whose old value a comparison, a condition, ?:, a return or a switch still uses is made after that value is kept. models: all */
/* Doubles stepped in place beside the old value: relations either way round, sums, conditions, loops, && and ||, ?:, returned values, members, statics and array elements. */
#include "xa_test.h"

static double gd = 3.0;

static i16 relations(void)
{
    double x = 1.0;
    double y = 2.0;
    i16 r = 0;
    r += (y > x--) != 1;
    r += 2 * (x-- < y);
    r += 4 * (x++ == y--);
    r += 8 * (y + x-- > 0.5);
    r += 16 * ((y > x--) + (y > x--));
    show("x", (i16)x);
    show("y", (i16)y);
    return r;
}

static i16 conditions(void)
{
    double x = 2.0;
    i16 n = 0;
    if (x--)
        n += 1;
    while (x-- > -2.0)
        n += 10;
    n += x-- ? 100 : 0;
    n += !x++ ? 0 : 1000;
    if (x-- && gd--)
        n += 10000;
    show("x", (i16)x);
    show("gd", (i16)gd);
    return n;
}

struct holder { double d; i32 l; float f; };
static struct holder hs = {3.0, 5, 2.5f};
static double darr[3] = {1.0, 2.0, 3.0};

static i16 members(void)
{
    static double sd = 6.0;
    double y = 2.0;
    i16 i = 1;
    i16 r = 0;
    r += (hs.d-- > y) + 2 * (sd++ == 6.0) + 4 * (darr[i]-- == 2.0);
    r += 8 * (hs.l-- > 4) + 16 * (hs.f++ < 3.0f);
    r += (y + hs.d-- > 0.0) ? 32 : 0;
    show("hs.d", (i16)hs.d);
    show("sd", (i16)sd);
    show("darr[1]", (i16)darr[1]);
    return r;
}

static double stepped_back(double d) { return d--; }
static double global_step(void) { return gd++; }

int main(void)
{
    show("relations", relations());
    show("conditions", conditions());
    show("members", members());
    show("return", (i16)stepped_back(7.5));
    show("global", (i16)global_step() * 10 + (i16)gd);
    return 0;
}
