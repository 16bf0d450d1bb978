/* models: all */
/* Comparisons whose operand is widened while every other register is taken, so that the
   widened value goes through the stack: both paths of the branch must leave the stack as it
   was, or the locals read afterwards and the return go astray. */
#include "xa_test.h"

static i32 longs[2] = {-1, -1};
static unsigned char bytes[4][4] = {{0xAF, 0xAF, 0xAF, 0xAF}};
static signed char schars[2] = {-3, 5};
static i16 ints[2] = {-2, 300};
static i16 *cleared;
static i32 zero(i32 a, i16 b) { return a * b * 0; }
static i32 one(i32 a) { return a / a; }

int main(void)
{
    i16 kept = 11;
    i32 wide = 70000L;
    i16 r;
    r = ((cleared = 0) == 0) <= (zero(longs[0], 1) || ((longs[1] &= 0x526C7153L) > bytes[0][2]));
    show("byte_long", r);
    r = ((cleared = 0) == 0) <= (one(longs[0]) || ((longs[1] &= 0x526C7153L) > bytes[0][2]));
    show("short_cut", r);
    r = ((cleared = 0) != 0) < (zero(wide, 2) || ((wide |= 3) < ints[1]));
    show("int_long", r);
    r = ((cleared = 0) == 0) + (zero(wide, 3) || ((longs[0] ^= 7) >= schars[0]));
    show("schar_long", r);
    r = ((cleared = 0) == 0) - (zero(wide, 4) || ((ints[0] += 1) == schars[0]));
    show("schar_int", r);
    show("kept", kept);
    show("wide_low", (i16)wide);
    show("longs1_low", (i16)longs[1]);
    return 0;
}
