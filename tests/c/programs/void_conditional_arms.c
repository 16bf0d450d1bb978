/* The second and third operands of ?: may both have void type (a cast to void, a call of a void function); the result is void and only the chosen operand is evaluated. This is the shape of every assert macro, ((e) ? (void)0 : fail(...)). models: all */
/* Void arms of every kind: constants, objects of each type (a structure too) and calls cast to
   void, calls of void functions, nested void conditionals, void conditionals as operands of
   the comma operator and of a cast to void, in the increment of a for, in both branches of an
   if, and in macros as assert and library checks write them. */
#include "xa_test.h"

struct rec { i16 a; i16 b; i16 c; };

static i16 checks, failures, calls;
static i16 last_line;
static struct rec shared = { 1, 2, 3 };
static long wide = 70000L;
static double real = 2.5;
static char letter = 'q';

static void fail(i16 line)
{
    failures++;
    last_line = line;
    show("failed at", line);
}

static void touch(void) { calls++; }
static void touch_by(i16 n) { calls = (i16)(calls + n); }
static i16 counted(void) { calls++; return calls; }
static struct rec make(i16 v) { struct rec r; r.a = v; r.b = (i16)(v + 1); r.c = (i16)(v + 2); calls++; return r; }

#define CHECK(e) (++checks, (e) ? (void)0 : fail(__LINE__))
#define CHECK_QUIET(e) ((e) ? (void)0 : (void)(++failures))
#define ASSERT(e) ((void)((e) ? 0 : (fail(__LINE__), 0)))
#define VERIFY(e) do { if (!(e)) fail(__LINE__); } while (0)
#define REQUIRE(e, action) ((e) ? (void)0 : (action))

static i16 sum_checked(const i16 *v, i16 n)
{
    i16 i, s = 0;
    for (i = 0; i < n; i++, CHECK_QUIET(s >= 0))
        s = (i16)(s + v[i]);
    return s;
}

int main(void)
{
    i16 x = 3;
    i16 v[4] = { 4, 5, 6, 7 };
    struct rec local = { 7, 8, 9 };
    CHECK(x == 3);
    CHECK(x == 4);
    CHECK_QUIET(x > 0);
    ASSERT(x < 10);
    ASSERT(x > 10);
    VERIFY(x == 3);
    x ? (void)0 : touch();
    x ? touch() : (void)0;
    !x ? (void)0 : (void)(++calls);
    (void)(x ? (void)0 : (void)1), touch();
    x ? touch() : touch_by(10);
    !x ? touch() : touch_by(10);
    show("calls", calls);
    /* arms that hold values of every kind, discarded */
    x ? (void)shared : (void)local;
    x ? (void)wide : (void)real;
    x ? (void)letter : (void)v;
    !x ? (void)make(1) : (void)make(2);
    x ? (void)counted() : (void)0;
    x ? (void)(local.b = 20) : (void)(local.c = 30);
    show("local.b", local.b);
    show("local.c", local.c);
    show("calls", calls);
    /* nested, and as operands of other operators */
    x > 1 ? (x > 2 ? touch_by(100) : touch_by(200)) : (void)0;
    x > 5 ? (void)0 : (x > 4 ? (void)0 : touch_by(1000));
    (x ? (void)0 : touch(), x = (i16)(x + 1), x ? touch_by(5) : (void)0);
    show("x", x);
    show("calls", calls);
    REQUIRE(x == 4, touch_by(-1));
    REQUIRE(x == 5, touch_by(-2));
    show("calls", calls);
    if (x)
        x == 4 ? (void)0 : fail(__LINE__);
    else
        x == 4 ? fail(__LINE__) : (void)0;
    show("sum", sum_checked(v, 4));
    show("checks", checks);
    show("failures", failures);
    show("last line", last_line);
    return 0;
}
