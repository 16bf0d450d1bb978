/* The value of ?: with structure operands is the chosen structure: its members can be read, and it can be assigned, passed, returned and discarded like any structure value. models: all */
/* Objects, elements and call results as either operand, nested ?:, members one and two levels deep and array elements of the result, the result as argument, initializer, assigned and returned value, as a statement of its own; each a number of times in a loop. */
#include "xa_test.h"

struct in { i16 a; i16 b; };
struct w { i16 x; struct in inner; i16 arr[3]; };

static struct w make(i16 k)
{
    struct w r;
    r.x = k;
    r.inner.a = (i16)(k + 21);
    r.inner.b = (i16)(k + 332);
    r.arr[0] = (i16)(k * 10);
    r.arr[1] = (i16)(k * 10 + 1);
    r.arr[2] = (i16)(k * 10 + 2);
    return r;
}

static struct w s1, s2, table[2];

static i16 sum_w(struct w v) { return (i16)(v.x + v.inner.a + v.inner.b); }
static struct w pick(i16 c) { return c ? s1 : s2; }
static struct w pick_made(i16 c) { return c ? make(7) : s2; }

static i16 in_a_loop(void)
{
    i16 k, s = 0;
    for (k = 0; k < 4; k++) {
        s += (k & 1 ? s1 : make(k)).inner.b + sum_w(k & 2 ? make(k) : table[k & 1]);
        k & 1 ? s1 : s2;
        k & 1 ? make(1) : make(2);
    }
    return s;
}

int main(void)
{
    struct w t;
    i16 c = 1, n = 0;
    s1 = make(1);
    s2 = make(2);
    table[0] = make(3);
    table[1] = make(4);
    show("(c ? s1 : s2).x", (c ? s1 : s2).x);
    show("(c ? s1 : s2).inner.b", (c ? s1 : s2).inner.b);
    show("(n ? s1 : s2).inner.a", (n ? s1 : s2).inner.a);
    show("(c ? s1 : s2).arr[2]", (c ? s1 : s2).arr[2]);
    show("(c ? table[1] : s2).arr[c]", (c ? table[1] : s2).arr[c]);
    show("(c ? make(5) : make(6)).x", (c ? make(5) : make(6)).x);
    show("(n ? make(5) : make(6)).inner.b", (n ? make(5) : make(6)).inner.b);
    show("(c ? s1 : make(6)).arr[1]", (c ? s1 : make(6)).arr[1]);
    show("(n ? s1 : make(6)).arr[1]", (n ? s1 : make(6)).arr[1]);
    show("(c ? (n ? s1 : s2) : table[0]).x", (c ? (n ? s1 : s2) : table[0]).x);
    show("sum_w(c ? s1 : s2)", sum_w(c ? s1 : s2));
    show("sum_w(n ? s1 : make(8))", sum_w(n ? s1 : make(8)));
    t = n ? s1 : s2;
    show("t.x", t.x);
    t = c ? make(9) : s2;
    show("t.inner.a", t.inner.a);
    show("pick(1).x", pick(1).x);
    show("pick(0).inner.b", pick(0).inner.b);
    show("pick_made(1).arr[2]", pick_made(1).arr[2]);
    {
        struct w u = c ? table[0] : s1;
        show("u.x", u.x);
    }
    c ? s1 : s2;
    show("in_a_loop()", in_a_loop());
    return 0;
}
