/* `struct s;` (or `union u;`) alone in a block declares a new incomplete type of that tag, hiding the outer one; a pointer declared after it points to the new type, and once the block completes it, sizeof *p is the new type's size: expected ps=6, pu=10, outer=4. models: all */
/* A pointer declared between the block's declaration of the tag and the block's definition of it, for a structure and a union; the file's type after the blocks. */
#include "xa_test.h"

struct s { i32 v; };
union u { i32 v; };

static i16 struct_size(void)
{
    struct s;                   /* a new struct s, incomplete */
    struct s *p;                /* points to the new type */
    struct s { i16 a[3]; };     /* completes the new type */
    p = 0;
    return (i16)sizeof *p;
}

static i16 union_size(void)
{
    union u;
    union u *p;
    union u { char c[10]; };
    p = 0;
    return (i16)sizeof *p;
}

int main(void)
{
    show("ps", struct_size());
    show("pu", union_size());
    show("outer", (i16)sizeof(struct s));
    return 0;
}
