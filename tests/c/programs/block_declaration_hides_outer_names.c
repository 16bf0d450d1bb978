/* A block's declaration hides the declarations of its name around it, typedef names and enumeration constants included: `i32 h(i32);` in a block inside the scope of `typedef i32 h;` declares the function h there; an `extern` object or an enumeration constant may hide a typedef name the same way. Expected f=-16, g=42, g3=12, g2=7, e=50. models: all */
/* A function declaration over the file's and an outer block's typedef name, an enumeration constant over a typedef name, an extern object over a block's typedef that hides the file's object, a function declaration over an enumeration constant. The functions h, k and q are defined in the second unit. */
#include "xa_test.h"

typedef i32 h;               /* typedef names at file level */
typedef i32 N;

static i32 f(void)
{
    h v = -8;
    {
        i32 h(i32);          /* hides the typedef */
        return h(v);
    }
}

static i32 g(void)
{
    typedef int k;           /* a typedef name of an outer block */
    k w = 2;
    {
        extern i32 k(i32);
        return k(w);
    }
}

static int g3(void)
{
    N x = 1;
    {
        enum { N = 11 };     /* hides the typedef */
        return N + (int)x;
    }
}

i32 vobj = 7;

static i32 g2(void)
{
    typedef int vobj;        /* hides the file's object */
    vobj unused = 0;
    {
        extern i32 vobj;     /* hides the typedef: the file's object again */
        return vobj + unused;
    }
}

static i32 e(void)
{
    enum { q = 3 };
    {
        i32 q(i32);          /* hides the enumeration constant */
        return q(5);
    }
}

int main(void)
{
    show_i32("f", f());
    show_i32("g", g());
    show("g3", g3());
    show_i32("g2", g2());
    show_i32("e", e());
    return 0;
}
