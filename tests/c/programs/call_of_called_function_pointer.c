/* models: all */
/* go()() calls the function whose pointer go returns, and ->member() calls through a member of
   the result: the type of a call's value is the returned type, a pointer to a function
   called in turn, whether it is written out, a typedef name of the pointer or a pointer to a
   typedef'd function type. */
#include "xa_test.h"

struct S { i16 (*zerofunc)(void); };
typedef struct S *(*fty)(void);
typedef i16 binary_t(i16, i16);
typedef binary_t *binary_ptr;

static i16 zero(void) { return 42; }
static struct S s = { zero };
static struct S *get_s(void) { return &s; }
static fty go(void) { return get_s; }

static i16 minus(i16 c, i16 b) { return c - b; }
static i16 times(i16 c, i16 b) { return c * b; }
static binary_ptr pick(i16 a) { return a ? minus : times; }
static binary_t *pick_raw(i16 a) { return a ? times : minus; }
static i16 (*pick_written(i16 a))(i16, i16) { return a ? minus : times; }
static binary_ptr (*chooser(void))(i16) { return pick; }

struct table { i16 k; binary_t *op; };
static struct table entries[2];
static binary_t *ops[2] = { minus, times };
static struct table fixed = { 3, times };
static struct table *entry(i16 i) { return &entries[i]; }

static i16 calls(i16 a)
{
    i16 local = 1000;
    i16 r = pick(a)(7, 2) + pick_raw(a)(3, 4) + pick_written(!a)(5, 5);
    r += chooser()(a)(9, 3) + (*chooser())(1 - a)(2, 8);
    r += entry(a)->op(6, 2) + (*entry(1 - a)->op)(6, 3);
    r += ops[a](4, 3) + (*ops[1 - a])(2, 2) + fixed.op(fixed.k, a);
    return r + local;
}

int main(void)
{
    entries[0].op = minus;
    entries[1].op = times;
    show("go()()->zerofunc()", go()()->zerofunc());
    show("(*go())()->zerofunc()", (*go())()->zerofunc());
    show("calls(1)", calls(1));
    show("calls(0)", calls(0));
    return 0;
}
