/* C's scopes and name spaces as a conformance suite checks them: one identifier as a typedef, a tag, a member, a label and an object at once, block-scope objects hiding typedefs, functions and file-scope objects, block-scope extern and function declarations, enumerations declared in blocks, labels jumped to from inside loops and switches and into a block, continue inside a switch, and static objects of the same name in different functions. models: all */
/* Each construct prints a value that depends on which declaration the name found. */
#include "xa_test.h"

typedef i16 T;
struct T {
    T t;
    struct T *T_next;
};
static struct T st;

i16 value = 1;
struct value {
    i16 value;
};

enum color { red, green = 5, blue };

static i16 f(void) { return 40; }

/* A label named like an object and a member; jumps out of a switch inside a loop. */
static i16 count(i16 n)
{
    i16 total = 0;
    i16 i;
    struct value done;
    done.value = 0;
    for (i = 0; i < n; i++) {
        switch (i % 4) {
        case 0:
            continue;
        case 1:
            total += 1;
            break;
        default:
            if (i > 5)
                goto done;
            total += 10;
        }
        total += 100;
    }
done:
    return (i16)(total + done.value);
}

/* A jump into a block skips the block's first statements. */
static i16 jump_in(i16 k)
{
    i16 r = 0;
    if (k > 0)
        goto inside;
    {
        i16 local = 5;
        r += local;
inside:
        r += 1000;
    }
    return r;
}

static i16 next_a(void)
{
    static i16 counter = 10;
    return ++counter;
}

static i16 next_b(void)
{
    static i16 counter = 20;
    return counter += 2;
}

/* Parameters hide file-scope names for the whole body. */
static i16 hidden(i16 value, i16 f)
{
    return (i16)(value * 10 + f);
}

int main(void)
{
    struct value value;
    i16 seen = 0;
    value.value = 7;
    st.t = 3;
    st.T_next = &st;
    show("member", value.value + st.T_next->t);
    {
        T T = 9;
        show("shadow typedef", T);
        {
            i16 f = 2;
            show("shadow function", f);
        }
        {
            extern i16 value;
            show("block extern", value);
        }
    }
    {
        i16 f(void);
        show("block function", f());
    }
    {
        enum shade { red = 10, dark } c = dark;
        show("inner enum", c + red + blue);
    }
    show("outer enum", red + green);
    {
        typedef char T;
        show("inner typedef", sizeof(T));
        {
            T arr[3];
            show("inner array", sizeof arr);
        }
    }
    show("outer typedef", sizeof(T) == sizeof(i16));
    goto value;
value:
    seen++;
    show("label", seen);
    show("count", count(9));
    show("jump in", jump_in(1));
    show("no jump", jump_in(0));
    next_a();
    next_b();
    show("statics", next_a() * 100 + next_b());
    show("parameters", hidden(4, 2));
    return 0;
}
