/* models: all */
/* Bit fields declared with typedef names of int, signed int and unsigned int (and of such a
   typedef name): each field is read, written, stepped and combined within its own bits, as
   a member of a structure copy, of a union, of CODE and XDATA objects and through pointers. */
#include "xa_test.h"

typedef unsigned int uint;
typedef int sint;
typedef signed int ssint;
typedef uint uint2;
struct s { uint a : 3; sint b : 4; uint2 c : 5; ssint d : 2; u16 e : 16; };
union un { uint a : 3; sint b : 5; u16 w; };
static struct s v = {5, -3, 17, -1, 0xFFFF};
static code const struct s cs[2] = {{5, -9, 20, 1, 7}, {2, 7, 31, -2, 9}};
static xdata struct s xs2[2];

static void in_spaces(void)
{
    const code struct s *cp = cs + 1;
    xdata struct s *xp = xs2;
    i16 i;
    for (i = 0; i < 2; i++)
        xs2[i] = cs[i];
    xp->b += 3;
    xp[1].c = (uint)(xp[1].c - 20);
    show("ca", cs[0].a + cp->a);
    show("cb", cs[0].b + cp->b);
    show("cc", cp[-1].c);
    show("cd", cp->d);
    show("x0b", xs2[0].b);
    show("x1c", xs2[1].c);
    show("x1a", (++xp)->a);
}

int main(void)
{
    struct s t;
    union un w;
    t = v;
    t.a += 4;
    t.b--;
    t.c <<= 1;
    t.d++;
    show("a", t.a);
    show("b", t.b);
    show("c", t.c);
    show("d", t.d);
    show("e_pos", t.e > 0);
    show("bneg", v.b < 0);
    show("dneg", v.d);
    w.w = 0;
    w.b = -1;
    show("ua", w.a);
    show("ub", w.b);
    show("prom", (v.a - 6) < 0);
    {
        static xdata struct s xs;
        struct s *p = &t;
        xs = v;
        xs.c = 30;
        xs.b = xs.b * 2;
        p->a = 7;
        p->d = -2;
        p->c ^= 0x15;
        show("xa", xs.a);
        show("xb", xs.b);
        show("xc", xs.c);
        show("pa", p->a + t.a);
        show("pd", p->d);
        show("pc", p->c);
        show("pb", p->b);
    }
    in_spaces();
    return 0;
}
