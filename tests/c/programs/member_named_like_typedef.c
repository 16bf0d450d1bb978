/* models: all */
/* Members, labels and tags have name spaces of their own, so they may be spelled like a
   typedef name (typedef i16 len; struct len { len len; }): b.len and p->len name the member,
   len: and goto len the label, also as the first statement of a block. */
#include "xa_test.h"

typedef i16 len;
typedef char tag;

struct len {
    const char *text;
    len len;
    tag tag;
};

static len length(const struct len *p)
{
    return p->len;
}

/* Counts down to zero through a label named like the typedef. */
static len count_down(len n)
{
    len steps = 0;
len:
    if (n > 0) {
        n--;
        steps++;
        goto len;
    }
    return steps;
}

/* The label is the first statement of its block, right after the block's declarations. */
static len sum_to(len n)
{
    len total = 0;
    {
        len i = 0;
    tag:
        i++;
        total += i;
        if (i < n)
            goto tag;
    }
    return total;
}

int main(void)
{
    struct len b;
    struct len *p = &b;
    b.text = "abc";
    b.len = 3;
    p->tag = 'x';
    show("b.len", b.len);
    show("length(&b)", length(&b));
    show("p->len", p->len);
    show("b.tag", b.tag);
    p->len += 4;
    show("b.len after", b.len);
    show("count_down(5)", count_down(5));
    show("sum_to(4)", sum_to(4));
    return 0;
}
