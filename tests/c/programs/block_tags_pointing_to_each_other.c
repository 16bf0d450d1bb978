/* `struct s;` alone in a block declares a new incomplete type struct s there, hiding an outer struct s (the file's or an outer block's), so that two types of the block can point to each other: members reached through a pointer declared after it are the new type's, and a typedef made of it names the new type. Expected list=8, mutual=46, nested=1119, td=46. models: all */
/* Two types of a block that point to each other through the new tag, in a nested block over an outer block's tag, and through a typedef of the new tag. */
#include "xa_test.h"

struct node { i32 v; };

static i16 list(void)
{
    struct node;                              /* a new struct node for this block */
    struct list { struct node *head; } l;
    struct node { i16 a; struct node *next; } n1, n2;
    l.head = &n1;
    n1.a = 7;
    n1.next = &n2;
    n2.a = 8;
    return l.head->next->a;
}

static i16 mutual(void)
{
    struct node;
    struct t { i16 v; struct node *p; } tt;
    struct node { i16 w; struct t *q; } nn;
    tt.p = &nn;
    nn.q = &tt;
    tt.v = 4;
    nn.w = 6;
    return tt.p->q->v * 10 + tt.p->w;
}

static i16 nested(void)
{
    struct node { i16 v; } o;
    o.v = 1;
    {
        struct node;
        struct node *p;
        struct node { i16 a, b, c; } x;
        p = &x;
        p->c = 9;
        return (i16)(p->c * 10 + 5 + o.v * 1000 + (i16)sizeof *p * 4);
    }
}

static i16 td(void)
{
    struct node;
    typedef struct node N;
    struct node { i16 a, b; };
    N x;
    x.a = 4;
    x.b = 6;
    return x.a * 10 + x.b;
}

int main(void)
{
    show("list", list());
    show("mutual", mutual());
    show("nested", nested());
    show("td", td());
    return 0;
}
