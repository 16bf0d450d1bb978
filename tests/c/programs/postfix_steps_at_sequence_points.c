/* The value of x++ and x-- is the operand before the step, and the step is done by the next sequence point: after the first operand of &&, || and ?:, after a comma's left operand, before a call, at the end of a full expression (a condition, a return value, a switch value, an initializer). Objects of every scalar type step so, members and bit fields too. models: all */
/* The step is written out where it stands: the old value is taken into a register and the
   object stepped at once, so every sequence point finds it done. */
#include "xa_test.h"

struct rec { i16 n; u16 f : 3; i16 g : 5; char c; i32 l; };

static i16 g;
static struct rec r;
static double d = 1.5;
static float fl = 2.5f;
static char text[] = "abc";

static i16 seen(void) { return g; }
static i16 twice(i16 v) { return v + g; }
static i16 old_g(void) { return g++; }

int main(void)
{
    i16 v, n = 3, sum = 0;
    char *p = text;
    i32 l = 70000L;
    unsigned char uc = 255;
    g = 0;
    v = (g++, g);
    show("comma", v);
    v = g++ && g == 2;
    show("and", v);
    v = g-- || 0;
    show("or", v);
    v = g++ ? g : -1;
    show("conditional", v);
    show("call after", (g++, seen()));
    show("argument", twice(g++));
    show("return old", old_g());
    show("g", g);
    switch (g++) {
    case 6: show("switch body", g); break;
    default: show("switch default", g); break;
    }
    {
        i16 a = g++, b = g;
        show("initializers", a * 10 + b);
    }
    while (n-- > 0)
        sum += n;
    show("while n--", sum);
    show("n", n);
    v = *p++;
    show("*p++", v);
    show("*p", *p);
    show("p - text", (i16)(p - text));
    r.n = 5;
    r.f = 7;
    r.g = -15;
    r.c = 'x';
    r.l = 65535L;
    show("r.n++", r.n++);
    show("r.n", r.n);
    show("r.f++", r.f++);
    show("r.f wrapped", r.f);
    show("r.g--", r.g--);
    show("r.g", r.g);
    show("r.c++", r.c++);
    show("r.c", r.c);
    show_i32("r.l++", r.l++);
    show_i32("r.l", r.l);
    show_i32("l--", l--);
    show_i32("l", l);
    show("uc++", uc++);
    show("uc", uc);
    show("d++ * 2", (i16)(d++ * 2));
    show("d * 2", (i16)(d * 2));
    show("fl-- * 2", (i16)(fl-- * 2));
    show("fl * 2", (i16)(fl * 2));
    return 0;
}
