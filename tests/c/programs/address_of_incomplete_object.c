/* The address of an object whose structure type is still incomplete may be taken (the object is an lvalue; only its value and size need the completed type): &x gives a pointer to it, in an initializer and in code, before and after the unit completes the type and defines x. models: all */
/* Taken in a file-level initializer, a table, a return, a block-scope extern declaration's initializer, a comparison and an argument; the pointers then reach the object the unit defines. */
#include "xa_test.h"

struct S;
extern struct S x;
struct S *p = &x;
struct S *const table[2] = {&x, 0};

static i16 read_b(struct S *s);

static struct S *q(void)
{
    return &x;
}

static i16 before_completion(void)
{
    extern struct S x;
    struct S *r = &x;
    return (i16)((r == p) * 10 + (q() == &x)) + read_b(&x) * 100;
}

struct S { i16 a; i16 b; };
struct S x = {3, 4};

static i16 read_b(struct S *s)
{
    return s->b;
}

int main(void)
{
    show("p->a", p->a);
    show("q()->b", q()->b);
    show("table[0]->a", table[0]->a);
    show("before completion", before_completion());
    show("&x == p", (i16)(&x == p));
    x.b = 9;
    show("p->b", p->b);
    return 0;
}
