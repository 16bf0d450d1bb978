/* A pointer to a structure or union that the unit never completes is a complete object type (an opaque handle): it may be declared, stored, passed and compared. models: all */
/* Handles through typedefs, as members, as parameters and in arrays. */
#include "xa_test.h"

typedef struct opaque *handle_t;
typedef struct C_ C;
typedef union never_u *uhandle_t;
struct I { C *p; i16 n; };
struct node *gp;
handle_t handle;
struct I holder;
uhandle_t uh[3];

static i16 same(handle_t a, handle_t b) { return a == b; }

int main(void)
{
    struct node *local = gp;
    handle_t h2 = (handle_t)&holder;
    holder.n = 4;
    show("gp == 0", gp == 0);
    show("handle == 0", handle == 0);
    show("holder.p != 0", holder.p != 0);
    show("local == gp", local == gp);
    show("same", same(h2, (handle_t)&holder) + 2 * same(h2, handle));
    show("uh[2] == 0", uh[2] == 0);
    show("holder.n", ((struct I *)h2)->n);
    return 0;
}
