/* A postfix ++ or -- of a double whose old value a comparison, a condition, ?:, a return or a switch still uses is made after that value is kept. models: all */
/* Doubles stepped in place beside the old value: relations either way round, sums, conditions, loops, && and ||, ?: and returned values. */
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

static double stepped_back(double d) { return d--; }
static double global_step(void) { return gd++; }

int main(void)
{
    show("relations", relations());
    show("conditions", conditions());
    show("return", (i16)stepped_back(7.5));
    show("global", (i16)global_step() * 10 + (i16)gd);
    return 0;
}
