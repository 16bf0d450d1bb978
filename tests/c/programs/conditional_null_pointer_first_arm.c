/* When one operand of ?: is a null pointer constant (0, or 0 cast to void *) and the other a pointer, the result has the other operand's type, whichever operand the constant is. models: all */
/* The result is used as the pointer it is: through -> and *, subscripted, stepped by the size
   of what it points to, compared with the null pointer, and with the other arm in CODE and
   XDATA space, where the pointer may be wider than a void pointer's constant. */
#include "xa_test.h"

struct S { i16 a; i16 m; };
static struct S gs[2] = { { 1, 7 }, { 2, 8 } };
static i16 gi[3] = { 4, 5, 6 };
static i32 gl[2] = { 100000L, 200000L };
static xdata i16 xa[3] = { 11, 12, 13 };
static code i16 ca[3] = { 21, 22, 23 };

static void through_constant_first(i16 z)
{
    struct S *ps = gs;
    i16 *ip = gi;
    i32 *lp = gl;
    show("(z ? (void *)0 : ps)->m", (z ? (void *)0 : ps)->m);
    show("(z ? (void *)0 : ps + 1)->a", (z ? (void *)0 : ps + 1)->a);
    show("*(z ? (void *)0 : ip)", *(z ? (void *)0 : ip));
    show("(z ? (void *)0 : ip)[2]", (z ? (void *)0 : ip)[2]);
    show("*((z ? (void *)0 : ip) + 1)", *((z ? (void *)0 : ip) + 1));
    show("(z ? (void *)0 : ip + 2) - ip", (i16)((z ? (void *)0 : ip + 2) - ip));
    show_i32("*((z ? (void *)0 : lp) + 1)", *((z ? (void *)0 : lp) + 1));
    show("sizeof *(z ? (void *)0 : lp)", (i16)sizeof *(z ? (void *)0 : lp));
    show("(z ? 0 : ps)->m", (z ? 0 : ps)->m);
}

static void chosen_constant(i16 one)
{
    struct S *ps = gs;
    i16 *ip = gi;
    show("(one ? (void *)0 : ip) == 0", (one ? (void *)0 : ip) == 0);
    show("(one ? (void *)0 : ps) == 0", (one ? (void *)0 : ps) == 0);
    show("(one ? ps : (void *)0)->m", (one ? ps : (void *)0)->m);
    show("(!one ? ip : (void *)0) == 0", (!one ? ip : (void *)0) == 0);
}

static void other_spaces(i16 z)
{
    xdata i16 *xp = xa;
    code i16 *cp = ca;
    show("*(z ? (void *)0 : xp + 1)", *(z ? (void *)0 : xp + 1));
    show("*(z ? (void *)0 : cp + 2)", *(z ? (void *)0 : cp + 2));
    show("(!z ? (void *)0 : xp) == 0", (!z ? (void *)0 : xp) == 0);
    show("(!z ? (void *)0 : cp) == 0", (!z ? (void *)0 : cp) == 0);
    show("(z ? (void *)0 : cp) == cp", (z ? (void *)0 : cp) == cp);
}

int main(void)
{
    through_constant_first(0);
    chosen_constant(1);
    other_spaces(0);
    return 0;
}
