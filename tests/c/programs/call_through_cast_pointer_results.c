/* A call through a pointer cast to a function type written out in the cast has the return type the cast names: a long, an unsigned long, a pointer or a double comes back whole, with or without *. models: all */
/* The cast's function type without a typedef name lost its return type to int: a long result
   came back as its low word, sign-extended. */
#include "xa_test.h"

typedef void (*plain_t)(void);

static i32 triple(i32 a) { return a * 3; }
static u32 shifted(u16 a) { return (u32)a << 12; }
static double half(double d) { return d / 2; }
static i16 cell = 41;
static i16 *where(void) { return &cell; }

int main(void)
{
    plain_t t = (plain_t)triple;
    plain_t s = (plain_t)shifted;
    plain_t h = (plain_t)half;
    plain_t w = (plain_t)where;
    i32 r = ((i32 (*)(i32))t)(70000L);
    show_i32("triple", r);
    show_i32("triple through *", (*(i32 (*)(i32))t)(-70000L));
    show_hex32("shifted", ((u32 (*)(u16))s)(0xABCD));
    show("half", (i16)(((double (*)(double))h)(300000.0) / 1000));
    show("where", *((i16 * (*)(void))w)());
    show_i32("sum", ((i32 (*)(i32))t)(1) + ((i32 (*)(i32))t)(65536L));
    return 0;
}
