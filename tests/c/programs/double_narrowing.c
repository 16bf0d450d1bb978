/* models: all */
/* A double narrowed to a float, int or long and stored through a pointer or into an element:
   the pointer holds the registers the result would otherwise take, so the result stays where
   the conversion routine leaves it. And a double on the stack top beside an operand that is
   converted to double: it stays there and the routine reads it in place. */
#include "xa_test.h"

struct item { i16 c; i32 l; float f; };

float fa[4] = {0.5f, 1.5f, 2.5f, 3.5f};
float fv = 4.25f, *fp = &fv;
i32 lv, *lp = &lv;
i16 ia[4] = {1, 2, 3, 4};
struct item it = {10, 20L, 30.0f}, *ip = &it;
double d = 2.75;
i16 i = 1;
i32 n = 5L;
float f = 2.5f;
struct { float b; } s = {2.0f};

static void show_scaled(const char *label, double v)
{
    show(label, (i16)(v * 100.0));
}

int main(void)
{
    fa[2] += 1.0;
    show_scaled("fa2", fa[2]);
    *fp += d;
    show_scaled("fv", fv);
    *lp = d * 1000.0;
    show("lv", (i16)lv);
    ip->c -= d;
    show("c", ip->c);
    ip->l += d * 2.0;
    show("l", (i16)ip->l);
    ip->f = d / 2.0;
    show_scaled("f", ip->f);
    ia[1] += d;
    show("ia1", ia[1]);
    ia[3] = ia[1] * d;
    show("ia3", ia[3]);
    *lp += d * 2.0;
    show("lv2", (i16)lv);
    show_scaled("lmul", (double)n * (n - i));
    show_scaled("fadd", (double)f + (n - i));
    show_scaled("fsub", (double)f - (n - i));
    show_scaled("ldiv", (double)n / (n - i));
    show("gt", (d + 1.0) > s.b);
    show("lt", (d - 2.0) > s.b);
    show("le", (d - 0.75) <= s.b);
    return 0;
}
