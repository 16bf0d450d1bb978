/* A structure a function returns keeps its value while the place it is assigned to is found by another call. models: all */
/* Assignments of returned structures to elements indexed by a call, through a pointer a call returns, and to a member of such an element; each a number of times in a loop. */
#include "xa_test.h"

struct in { i16 a; i16 b; };
struct holder { char tag; struct in v; };

static struct in table[3];
static struct holder holders[2];

static struct in mk(i16 a, i16 b)
{
    struct in r;
    r.a = a;
    r.b = b;
    return r;
}

static i16 id(i16 k) { return k; }
static struct in *slot(i16 k) { return &table[k]; }

static i16 in_a_loop(void)
{
    i16 k, s = 0;
    for (k = 0; k < 6; k++) {
        table[id(k % 3)] = mk(k, k * 2);
        s += table[k % 3].a * 10 + table[k % 3].b;
    }
    return s;
}

int main(void)
{
    table[id(1)] = mk(7, 8);
    show("table[1].b", table[1].b);
    *slot(2) = mk(9, 10);
    show("table[2].a", table[2].a);
    holders[id(1)].v = mk(11, 12);
    show("holders[1].v.b", holders[1].v.b);
    show("in_a_loop()", in_a_loop());
    return 0;
}
