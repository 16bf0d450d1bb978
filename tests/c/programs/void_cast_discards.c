/* A cast to void takes any expression, a structure or union too, evaluates it for its effects and discards its value. models: all */
/* (void) of structures and unions (objects, members, *p), of structures returned by calls
   (the call is made, and the room of its result is given back: the stack is where it was),
   of comma and ?: expressions that yield structures, of arrays, function names and scalars,
   and void-cast operands of ?: and of the comma operator. */
#include "xa_test.h"

struct pair { i16 a; i16 b; };
union word { i16 w; char c[2]; };
struct outer { struct pair in; char tag; };

struct pair gp = {1, 2};
union word gu;
struct outer go;
i16 table[3] = {7, 8, 9};
i16 calls;

static struct pair make(i16 v)
{
    struct pair r;
    calls++;
    r.a = v;
    r.b = (i16)(v * 2);
    return r;
}

static union word make_word(i16 v)
{
    union word r;
    calls += 10;
    r.w = v;
    return r;
}

static void bump(void) { calls += 100; }

/* The address of a local at the same call depth each time: where the stack stands. */
static char *stack_mark(void)
{
    char here = 0;
    char *p = &here;
    return p;
}

int main(void)
{
    struct pair lp = {3, 4};
    struct pair *p = &lp;
    union word lu;
    i16 i = 1;
    i16 n;
    char *start = stack_mark();
    lu.w = 5;
    (void)gp;
    (void)lp;
    (void)gu;
    (void)lu;
    (void)go.in;
    (void)*p;
    (void)p->a;
    (void)table;
    (void)make;
    (void)main;
    (void)i;
    (void)(i + 1);
    show("objects", (i16)(stack_mark() - start));
    (void)make(5);
    (void)make_word(6);
    for (n = 0; n < 20; n++)
        (void)make(n);
    show("calls", calls);
    show("after calls", (i16)(stack_mark() - start));
    (void)(i, lp);
    (void)(i, make(7));
    (void)(i ? make(8) : lp);
    (void)(i ? lp : make(9));
    (void)(i ? *p : gp);
    (void)make(10).b;
    show("calls", calls);
    show("after comma and ?:", (i16)(stack_mark() - start));
    i ? (void)make(11) : bump();
    i ? (void)lp : (void)make(12);
    !i ? (void)make(13) : (void)make_word(14);
    (void)make(15), (void)make(16), bump();
    show("calls", calls);
    show("after void operands", (i16)(stack_mark() - start));
    n = ((void)make(17), lp.a + p->b);
    show("n", n);
    show("lp.b", lp.b);
    show("calls", calls);
    show("at end", (i16)(stack_mark() - start));
    return 0;
}
