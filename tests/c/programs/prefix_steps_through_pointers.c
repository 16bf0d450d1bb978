/* Several prefix increments and decrements through pointers in one expression, of chars, ints, longs, floats, doubles and pointers, compile and compute in every model (far addresses take register pairs). models: all */
/* Each expression steps three or four objects through pointers and combines the new values. */
#include "xa_test.h"

unsigned char c = 5;
signed char sc = -3;
i16 n = 100;
u32 x, y;
i32 z = -70000L;
float f = 1.5f;
double d = 2.25;
i16 arr[4] = {1, 2, 3, 4};
i16 *ap = arr;

unsigned char *a = &c;
signed char *sa = &sc;
i16 *np = &n;
u32 *b = &x, *e = &y;
i32 *zp = &z;
float *fp = &f;
double *dp = &d;
i16 **app = &ap;
i32 r;

struct pair { i32 l; i16 w; } pr = {10, 20}, *pp = &pr;

int main(void)
{
    r = (--(*a)) + (++(*b)) + (++(*e));
    show("sum", (i16)r);
    r = (--(*a)) != ((++(*b)) | (++(*e)));
    show("compare", (i16)r);
    r = (++(*sa)) + (--(*zp)) + (++(*b)) + (--(*np));
    show("four", (i16)(r + 70000L));
    r = (++(*b)) * (--(*zp) + (++(*e)));
    show("product", (i16)(r & 0x7FFF));
    r = (i32)((++(*fp)) + (--(*dp)) + (++(*e)));
    show("floating", (i16)r);
    r = *(++(*app)) + (++(*np)) + (--(*zp)) + (++pp->l);
    show("pointer", (i16)(r + 70000L));
    r = (++pp->w) + (--(*a)) + (++(*b)) + (++(*e)) + (++(*np));
    show("five", (i16)r);
    show("c", c);
    show("sc", sc);
    show("n", n);
    show("x+y", (i16)(x + y));
    show("z", (i16)(z + 70000L));
    show("f", (i16)(f * 2));
    show("d", (i16)(d * 4));
    show("ap", (i16)(ap - arr));
    show("pr", (i16)pr.l + pr.w);
    return 0;
}
