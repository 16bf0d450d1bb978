/* models: all */
/* x++ and x-- through a pointer, an element with a variable index or a member reached by ->,
   where the value is used: the value is the one from before the step, in every type, in
   every space, alone and inside a larger expression. */
#include "xa_test.h"

struct rec { char c; i16 n; u32 w; };

signed char g_sc = -127;
unsigned char g_uc = 0;
i16 g_i = -1;
u16 g_u = 0;
i32 g_l = 65535L;
u32 g_ul = 0;
float g_f = 0.25f;
double g_d = 1e-9;
i16 g_arr[3] = { 10, 20, 30 };
i16 *g_ptrs[2] = { &g_arr[0], &g_arr[2] };
struct rec g_rec = { 'a', -1, 0xFFFFFFFFUL };
xdata i16 x_i = 5;
xdata u32 x_ul = 0x0000FFFFUL;

static void show_long(const char *label, u32 v)
{
    show_hex(label, (u16)(v >> 16));
    show_hex(label, (u16)v);
}

/* The pointers are parameters so that the object is only reached through them. */
static void each_type(signed char *sc, unsigned char *uc, i16 *ip, u16 *up, i32 *lp, u32 *ulp)
{
    show("sc--", (*sc)--);
    show("sc", *sc);
    show("uc--", (*uc)--);
    show("uc", *uc);
    show("i++", (*ip)++);
    show("i", *ip);
    show_u("u--", (*up)--);
    show_u("u", *up);
    show_long("l++", (u32)(*lp)++);
    show_long("l", (u32)*lp);
    show_long("ul--", (*ulp)--);
    show_long("ul", *ulp);
}

static void floating(float *fp, double *dp)
{
    show("f++ x1000", (i16)((*fp)++ * 1000.0f));
    show("f x1000", (i16)(*fp * 1000.0f));
    show("d-- small", (*dp)-- > 0.0 && (*dp + 1.0) < 1.0 + 1e-6);
    show("d", (i16)*dp);
}

static void places(struct rec *r, i16 k)
{
    i16 *p = g_arr;
    xdata i16 *xp = &x_i;
    show("arr[k]++", g_arr[k]++);
    show("arr[k]", g_arr[k]);
    show("p[k]--", p[k]--);
    show("*ptrs[1]++ + 1", (*g_ptrs[1])++ + 1);
    show("arr[2]", g_arr[2]);
    show("r->c++", r->c++);
    show("r->c", r->c);
    show("r->n++", r->n++);
    show("r->n", r->n);
    show_long("r->w++", r->w++);
    show_long("r->w", r->w);
    show("*xp--", (*xp)--);
    show("x_i", x_i);
}

/* The old value taken into further work, as the random programs do. */
static void inside(u16 *from, u16 *to)
{
    *to = (*from)--;
    show_u("to", *to);
    show("compared", (*to = (*from)--) != 65525u);
    show_u("to again", *to);
    show_u("sum", (u16)((*from)++ + *to));
    show_u("from", *from);
}

int main(void)
{
    u16 a = 65526u, b = 1;
    xdata u32 *xl = &x_ul;
    each_type(&g_sc, &g_uc, &g_i, &g_u, &g_l, &g_ul);
    floating(&g_f, &g_d);
    places(&g_rec, 1);
    inside(&a, &b);
    show_long("*xl++", (*xl)++);
    show_long("x_ul", x_ul);
    return 0;
}
