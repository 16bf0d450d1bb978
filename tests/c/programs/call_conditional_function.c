/* models: all */
/* A call of a conditional whose arms are functions, (c ? f : g)(), calls the chosen one: both
   designators convert to pointers to functions, so the call goes through the chosen pointer,
   with or without & and *, with arguments, and inside functions whose locals must stay in
   place around it. */
#include "xa_test.h"

i16 x;
static void foo(void) { x = -x; }
static void bar(void) { }
static i16 twice(i16 v) { return (i16)(v * 2); }
static i16 square(i16 v) { return (i16)(v * v); }
static i32 widen(i16 a, i32 b) { return a + b; }
static i32 narrow(i16 a, i32 b) { return b - a; }

struct V { i16 x, y; };
static struct V make(i16 x, i16 y) { struct V v; v.x = x; v.y = y; return v; }
static struct V swapped(i16 x, i16 y) { struct V v; v.x = y; v.y = x; return v; }
static struct V (*maker)(i16, i16) = make;
static double half(double d) { return d / 2; }
static double doubled(double d) { return d * 2; }

/* Structure and double results of the chosen function, a pointer variable in one arm. */
static i16 results(i16 c)
{
    i16 local = 5;
    struct V v = (c ? make : swapped)(1, 2);
    i16 r = v.x * 100 + (c ? maker : swapped)(3, 4).y * 10;
    r += (i16)((c ? half : doubled)(10.0) + (c ? doubled : half)(3.0));
    return r + local;
}

static i16 test(i16 c)
{
    i16 tmp = x;
    (c ? foo : bar)();
    return tmp + x;
}

static i16 forms(i16 c)
{
    i16 before = 100;
    i16 sum = 0;
    sum += (c ? twice : square)(3);
    sum += (c ? &twice : &square)(4);
    sum += (*(c ? twice : square))(5);
    sum += (!c ? twice : square)(6);
    return sum + before;
}

static i32 with_long(i16 c, i32 b)
{
    i32 kept = 7;
    return (c > 0 ? widen : narrow)(c, b) + kept;
}

int main(void)
{
    x = 1;
    show("test(1)", test(1));
    x = 1;
    show("test(0)", test(0));
    show("forms(1)", forms(1));
    show("forms(0)", forms(0));
    show("with_long(2)", (i16)with_long(2, 40000L));
    show("with_long(-2)", (i16)with_long(-2, 1000L));
    show("results(1)", results(1));
    show("results(0)", results(0));
    return 0;
}
