/* An array of structures used as the operand of -> stands for a pointer to its first element: d->b is d[0].b. models: all */
/* Arrays of structures at file scope, local, and as members reached directly and through a
   pointer: read and written through ->, also after adding to the array. */
#include "xa_test.h"

struct P { i16 a, b; };
struct Box { struct P items[3]; i16 n; };
struct P d[2] = {{1, 2}, {3, 4}};
struct Box box = {{{5, 6}, {7, 8}, {9, 10}}, 3};

int main(void)
{
    struct P local[2];
    struct Box *pbox = &box;
    show("d->b", d->b);
    show("(d + 1)->b", (d + 1)->b);
    d->a = 11;
    show("d[0].a", d[0].a);
    local->a = 21;
    local->b = 22;
    (local + 1)->b = 23;
    show("local->a + local->b", local->a + local->b);
    show("local[1].b", local[1].b);
    show("box.items->b", box.items->b);
    show("pbox->items->a", pbox->items->a);
    show("(pbox->items + 2)->b", (pbox->items + 2)->b);
    pbox->items->b = 66;
    show("box.items[0].b", box.items[0].b);
    show("&pbox->items[1] - pbox->items", (i16)(&pbox->items[1] - pbox->items));
    return 0;
}
