/* A function declared in an inner block hides an outer local or parameter of the same name, as an object declared there would: in that block f names the function of external linkage, and f() calls it; outside the block the local is seen again. models: all */
/* With and without extern, over a local and over a parameter, in nested blocks and in a block
   after which a sibling block sees the local again. */
#include "xa_test.h"

i16 f(void);

static i16 through_parameter(i16 f)
{
    {
        i16 f(void);
        return f();
    }
}

static i16 parameter_seen_again(i16 f)
{
    i16 sum = 0;
    {
        extern i16 f(void);
        sum = f();
    }
    {
        sum += f;
    }
    return sum;
}

int main(void)
{
    char f = 'f';
    {
        i16 f(void);
        show("f()", f());
        {
            show("f() in a nested block", f());
        }
        {
            i16 f = 7;
            show("a local hides the function again", f);
        }
    }
    {
        extern i16 f(void);
        show("extern f()", f());
    }
    show("through_parameter(1)", through_parameter(1));
    show("parameter_seen_again(5)", parameter_seen_again(5));
    show("outer f", f);
    return 0;
}

i16 f(void) { return 42; }
