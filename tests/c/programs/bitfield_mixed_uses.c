/* models: all */
/* Signed and unsigned bit-fields of widths 1 to 16 in one structure: every operator, long and char mixes, arguments, return values and whole-structure copies, conditions, every compound assignment, ++ and --, directly, through pointers and as array elements, and a union holding the structure. */
#include "xa_test.h"

struct F {
    unsigned a : 1;
    signed b : 3;
    unsigned c : 5;
    signed d : 7;
    unsigned e : 16;
    signed f : 16;
    unsigned g : 9;
    signed h : 2;
    char ch;
    unsigned k : 12;
};

struct F gf = {1, -3, 17, -50, 40000u, -20000, 300, 1, 'z', 2222};
struct F arr[3];
union U { struct F f; u16 w[8]; i32 l; char c[3]; } gu;
i32 L = 100000L;

static i16 take(i16 v) { return v; }
static i32 takel(i32 v) { return v; }
static unsigned ret_c(struct F *p) { return p->c; }
static struct F ret_struct(void) { return gf; }
static i16 sum_fields(struct F s) { return (i16)(s.a + s.b + s.c + s.d + s.g + s.h + s.k); }

static void dump(const char *label, const struct F *p)
{
    print_str(label);
    put_char(' ');
    print_i16(p->a); put_char(',');
    print_i16(p->b); put_char(',');
    print_i16(p->c); put_char(',');
    print_i16(p->d); put_char(',');
    print_u16((u16)p->e); put_char(',');
    print_i16((i16)p->f); put_char(',');
    print_i16(p->g); put_char(',');
    print_i16(p->h); put_char(',');
    print_i16(p->ch); put_char(',');
    print_i16(p->k);
    put_char('\n');
}

int main(void)
{
    struct F lf, *p = &arr[1];
    i16 i, n = 5;
    i32 l;
    dump("gf", &gf);
    lf = gf;
    dump("lf", &lf);
    arr[1] = lf;
    /* arithmetic operators */
    show("a+b", (i16)(gf.a + gf.b));
    show("c*d", (i16)(gf.c * gf.d));
    show("d/b", (i16)(gf.d / gf.b));
    show("d%c", (i16)(gf.d % gf.c));
    show("g-c", (i16)(gf.g - gf.c));
    show("c<<3", (i16)(gf.c << 3));
    show("d>>2", (i16)(gf.d >> 2));
    show("g>>b+4", (i16)(gf.g >> (gf.b + 4)));
    show("c&g", (i16)(gf.c & gf.g));
    show("c|d", (i16)(gf.c | gf.d));
    show("c^h", (i16)(gf.c ^ gf.h));
    show("f+1", (i16)(gf.f + 1));
    show("e&0xFF", (i16)(gf.e & 0xFF));
    show("k*3", (i16)(gf.k * 3));
    show("!c", !gf.c);
    show("c&&d", gf.c && gf.d);
    show("a||h", gf.a || gf.h);
    show("d<b", gf.d < gf.b);
    show("b>=d", gf.b >= gf.d);
    show("c==17", gf.c == 17);
    show("d!=-50", gf.d != -50);
    show("h==1", gf.h == 1);
    show("b<0", gf.b < 0);
    show("f<0", gf.f < 0);
    /* through pointers and arrays */
    show("p->d", p->d);
    show("arr[1].b*arr[1].c", (i16)(arr[1].b * arr[1].c));
    n = 1;
    show("arr[n].g", arr[n].g);
    show("(p+0)->k", (p + 0)->k);
    show("(*p).h", (*p).h);
    /* long mixes */
    l = gf.d * L;
    show("d*L hi", (i16)(l >> 16));
    show("d*L lo", (i16)l);
    l = L / gf.c;
    show("L/c", (i16)l);
    l = gf.k + L;
    show("k+L", (i16)(l - 100000L));
    l = gf.d + 0L;
    show("d+0L hi", (i16)(l >> 16));
    l = takel(gf.d);
    show("takel(d) hi", (i16)(l >> 16));
    l = gf.g;
    show("l=g", (i16)l);
    l = (i32)gf.e;
    show("l=e hi", (i16)(l >> 16));
    l = gf.f;
    show("l=f hi", (i16)(l >> 16));
    /* arguments and return */
    show("take(d)", take(gf.d));
    show("take(b+c)", take(gf.b + gf.c));
    show("ret_c", (i16)ret_c(&gf));
    show("sum_fields", sum_fields(gf));
    show("ret_struct().d", ret_struct().d);
    /* conditions */
    i = 0;
    if (gf.b) i += 1;
    if (gf.a && gf.c > 16) i += 10;
    if (!gf.h) i += 100;
    while (p->c > 10) { p->c -= 3; i += 1000; }
    show("cond", i);
    show("?:", gf.b < 0 ? gf.c : gf.d);
    show("?:2", (i16)(gf.a ? gf.d : 7L));
    show("p->c", p->c);
    /* compound assignments */
    lf.c += 20;  show("c+=20", lf.c);
    lf.d -= 100; show("d-=100", lf.d);
    lf.b *= 3;   show("b*=3", lf.b);
    lf.g /= 7;   show("g/=7", lf.g);
    lf.k %= 1000; show("k%=1000", lf.k);
    lf.c <<= 2;  show("c<<=2", lf.c);
    lf.d >>= 1;  show("d>>=1", lf.d);
    lf.g &= 0x55; show("g&=55", lf.g);
    lf.g |= 0x1A0; show("g|=1A0", lf.g);
    lf.k ^= 0xFFF; show("k^=FFF", lf.k);
    lf.h += 1;  show("h+=1", lf.h);
    lf.d /= -3; show("d/=-3", lf.d);
    lf.c -= gf.d; show("c-=d", lf.c);
    lf.g += L;  show("g+=L", lf.g);
    dump("lf2", &lf);
    p->d += gf.b; show("p->d+=b", p->d);
    p->g *= p->b; show("p->g*=b", p->g);
    arr[n].k -= arr[n].c; show("arr.k-=c", arr[n].k);
    /* ++ and -- */
    show("c++", lf.c++); show("c", lf.c);
    show("--d", --lf.d); show("d", lf.d);
    show("h++", lf.h++); show("h", lf.h);
    show("++h", ++lf.h);
    show("b--", p->b--); show("p->b", p->b);
    show("++p->a", ++p->a); show("p->a", p->a);
    for (i = 0, lf.c = 0; lf.c < 31; lf.c++) i += lf.c;
    show("loop", i);
    dump("arr1", &arr[1]);
    dump("lf3", &lf);
    /* unions */
    gu.l = 0;
    gu.f = gf;
    show("gu.f.d", gu.f.d);
    gu.f.c = 9;
    show("gu.f.c", gu.f.c);
    gu.l = 0x12345678L;
    show("gu.c[0]==low", gu.c[0] == (char)(gu.w[0] & 0xFF));
    show("sizeof union >= F", sizeof(union U) >= sizeof(struct F));
    return 0;
}
