/* models: all */
/* A typedef may stand among the declarations at the start of any block; the name it declares
   hides an outer typedef or variable of the same name until the end of that block. */
#include "xa_test.h"

typedef i32 outer_t;
i16 shadow = 9;

static i16 twice(i16 v) { return (i16)(2 * v); }

static i16 f(void)
{
    typedef i16 mytype1;
    mytype1 x = 7;
    return x;
}

int main(void)
{
    i16 total = 0;
    i16 k;
    typedef char buffer[5];
    buffer b;
    typedef struct { i16 a; char c; } pair;
    pair p;
    i16 before = 1;
    typedef i16 (*unary)(i16);
    unary op = twice;
    show("f", f());
    show("sizeof b", (i16)sizeof b);
    p.a = 3;
    p.c = 4;
    show("p.a + p.c", p.a + p.c);
    show("op(21)", op(21));
    show("before", before);
    show("sizeof(outer_t)", (i16)sizeof(outer_t));
    {
        typedef char outer_t;
        typedef u16 shadow;
        shadow s = 65535u;
        show("inner sizeof(outer_t)", (i16)sizeof(outer_t));
        show_u("s", s);
        {
            typedef i16 outer_t;
            show("innermost sizeof(outer_t)", (i16)sizeof(outer_t));
        }
        show("again sizeof(outer_t)", (i16)sizeof(outer_t));
    }
    show("shadow", shadow);
    {
        typedef i16 counter;
        counter c1 = 4;
        {
            i16 counter = 30;
            show("variable counter", counter + c1);
        }
        {
            counter c2 = 5;
            show("c1 + c2", c1 + c2);
        }
    }
    show("outer sizeof(outer_t)", (i16)sizeof(outer_t));
    for (k = 0; k < 3; k++) {
        typedef i16 step_t;
        step_t step = (step_t)(k + 1);
        total += step;
    }
    show("total", total);
    return 0;
}
