/* A variable, parameter or structure member declared with a typedef name for a pointer into XDATA or CODE reads and writes through it in that space, as a cast to the same typedef name does. models: all */
/* Globals, locals, parameters, members, a typedef of the typedef, a block-scope typedef, a pointer to such a pointer and an array of them, read and written through. */
#include "xa_test.h"

typedef xdata i16 *xint_ptr;
typedef const code char *code_str;
typedef xint_ptr xint_ptr_again;

struct holder {
    xint_ptr p;
    code_str s;
};

static xdata i16 buf[4] = { 1, 2, 3, 4 };
static const code char text[] = "code";
static xint_ptr global_p = buf;
static code_str global_s = text;
static xint_ptr_again again = buf + 1;
static xint_ptr table[2] = { buf, buf + 2 };

static i16 param(xint_ptr p) { return p[2]; }
static char param_s(code_str s, i16 i) { return s[i]; }

int main(void)
{
    struct holder h;
    xint_ptr local = buf;
    xint_ptr *pp = &local;
    h.p = buf;
    h.s = text;
    show("global", global_p[1]);
    show("global s", global_s[1]);
    show("param", param(buf));
    show("param s", param_s(text, 2));
    show("local", *local);
    *local = 9;
    show("written", buf[0]);
    show("member", h.p[3]);
    show("member s", h.s[3]);
    show("cast", ((xint_ptr)buf)[2]);
    show("again", *again);
    show("table", *table[1]);
    (*pp)[1] = 20;
    show("through pp", buf[1]);
    {
        typedef xdata i16 *inner_ptr;
        inner_ptr q = buf + 3;
        *q += 5;
        show("block typedef", buf[3]);
    }
    return 0;
}
