/* Pointers to a structure or union written through a typedef name and through its tag are one type: assignment, comparison, ?:, arguments and results take either spelling. models: all */
/* The address of an automatic object, a pointer typedef and a typedef of a typedef are checked too. */
#include "xa_test.h"

typedef struct N { i16 n; } St;
typedef St St2;
typedef St *StP;
typedef union V { i16 a; char b; } Un;

static St gs;

static i16 f(St *q)
{
    St s;
    St *p = &s;
    s.n = 5;
    q = &s;
    {
        struct N t;
        t.n = 6;
        p = &t;
        return p->n + q->n;
    }
}

static i16 take(StP p, Un *u) { return p->n + u->a; }
static St2 *back(struct N *p) { return p; }
static Un *uback(union V *p) { return p; }

int main(void)
{
    St a;
    St2 b;
    struct N *q;
    StP p = &b;
    Un u;
    union V *qu = &u;
    Un *pu = qu;
    a.n = 4;
    b = a;
    u.a = 5;
    q = p;
    show("f", f(&a));
    show("take", take(&a, &u));
    show("equal", (p == q) + 2 * (back(&b) == q) + 4 * (uback(qu) == pu) + 8 * (pu == qu));
    show("cond", (a.n ? p : q)->n + 10 * (a.n ? &gs : p)->n);
    q = a.n ? &a : &gs;
    show("q", q->n);
    return 0;
}
