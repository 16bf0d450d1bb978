/* models: all */
/* Values kept while the rest of an expression is made: operands spilled to the stack when the
   registers run out, in the order they come back; assignments through pointers used as values;
   compound assignments through pointers with conversions; addresses of local arrays in
   arithmetic; values thrown away by the comma operator inside loops; values kept across the
   paths of ?:, && and || while a path wants every register; prefix decrements made first
   whose registers stay taken while compound assignments of the other signedness are made. */
#include "xa_test.h"

static i16 put(i16 v)
{
    show("put", v);
    return v;
}

static void show_long(const char *label, u32 v)
{
    print_str(label);
    put_char('=');
    print_hex16((u16)(v >> 16));
    print_hex16((u16)v);
    put_char('\n');
}

static u32 spill_mix(u32 a, unsigned char c)
{
    return (a | 1) - (c - ((1000000UL - c) ^ c));
}

static i16 local_arrays(void)
{
    i16 a[10], *p;
    i16 k;
    for (k = 0; k < 10; k++)
        a[k] = (i16)(k * k);
    p = &a[6];
    return put((i16)(p - a)) + put(a[9] - *(a + 3));
}

static i32 shifted(i32 a) { return a << 3; }
static i16 twice(i16 a) { return (i16)(a * 2); }

static i32 g6 = 7, g7 = 0x12345678L;
static i32 *p6 = &g6;
static i16 h1 = 5, h2 = 0x0F0F;
static i16 *ph = &h1;

static i32 x = 5;
static i32 *px = &x;
static u32 ul = 7;
static u16 u = 3;
static unsigned char octet = 200;
static unsigned char *poctet = &octet;

static i16 v[8] = {3, 1, 4, 1, 5, 9, 2, 6};
static i32 w[4] = {100000L, -2L, 300L, 40000L};

static signed char byte_of(signed char a) { return (signed char)(a - 3); }
static i32 lz[3] = {0x10000L, -1L, 5L};
static signed char sb = -7;
static u32 *pw = (u32 *)&w[3];

/* Values kept across a branch while the branch's compound assignment of a byte into a long
   wants every register pair; a kept long compared with a compound assignment whose right
   operand is a call result. */
static i16 kept_across_branches(i16 t)
{
    u32 *q = pw;
    i16 same = (lz[0] + 1 == (*q &= byte_of(t)));
    i16 r = (t == 0) >= ((lz[2] |= sb) && t);
    r += (t != 1) + ((lz[1] ^= byte_of(sb)) || t) * 2;
    r += (i16)(lz[1] + (t ? (lz[2] += sb) : (lz[0] -= byte_of(t))));
    r += same ? 100 : 200;
    return r;
}

static u32 mixed_u = 0xF0F0F0F7UL, mixed_c[2] = {5, 9};
static u32 *pmu = &mixed_u;
static u16 mixed_w = 0xFFF3, mixed_wc = 4;
static u16 *pmw = &mixed_w;

/* A prefix decrement made before the rest of its expression keeps its register throughout;
   the right operand of a compound assignment of the other signedness then stays on the stack. */
static void kept_prefix_values(i16 k)
{
    i32 s = -77L;
    i32 *ps = &s;
    u32 *pc = &mixed_c[k];
    i16 t = -5;
    i16 *pt = &t;
    u16 *pwc = &mixed_wc;
    *ps = (i32)(0xFE5EFB6FUL ^ (((*pmu) &= *ps) == (--(*pc))));
    show_long("prefix", (u32)s);
    *ps = (i32)(((*pmu) += *ps) - (--(*pc)));
    show_long("prefix2", (u32)s);
    *pt = (i16)(0xA5A5U ^ (((*pmw) |= *pt) == (--(*pwc))));
    show("prefix3", *pt);
    *pt = (i16)(((*pmw) -= *pt) + (--(*pwc)));
    show("prefix4", *pt);
    show_long("mixed", mixed_u);
    show_hex("mixedw", mixed_w);
}

static i16 deep_int(i16 a, i16 b, i16 c, i16 d)
{
    return (i16)((a * b + (c * d + (a * c + (b * d + (a - d) * (b + c))))) *
                 (v[a & 7] + (v[b & 7] * v[c & 7] - (v[d & 7] + a * (b - c)))));
}

static i32 deep_long(i32 a, i32 b, i16 i)
{
    return (a + b) * (w[i & 3] - (a - b) * (w[(i + 1) & 3] + (a ^ b) * (w[(i + 2) & 3] - b)));
}

static unsigned char mul8(unsigned char a, unsigned char b) { return (unsigned char)(a * b); }

/* A prefix increment is made before the rest of its expression and its value kept across the
   calls there; the value of an assignment through a pointer that waited on the stack is read
   back through that pointer, and a call's result that waited on the stack for a compound
   assignment comes off it. */
static i16 increments_first(void)
{
    i16 *held[4];
    u16 counter = 65526U;
    unsigned char b = 0x49;
    u16 *pc = &counter;
    unsigned char *pb = &b;
    i16 r;
    held[2] = &h1;
    r = (i16)((held[2] == (i16 *)((((*pb) = mul8(3, 5)) >= (0x9FBB ^ (++(*pc)))) <= 0, 0)) * 100);
    r += (i16)((held[2] == (i16 *)((((*pb) *= mul8(1, 2)) >= (0x1B ^ (++(*pc)))) <= 0, 0)) * 10);
    r += (i16)(((*pb) -= mul8(2, 2)) + ((*pc) += mul8(1, 3)));
    return (i16)(r + b + (i16)(counter - 65500U));
}

int main(void)
{
    i16 i, n;
    i32 sum;

    show_long("spill", spill_mix(3000000000UL, 5));
    show_long("spill2", spill_mix(12345UL, 250));
    show("locals", local_arrays());

    g7 &= (*p6 = shifted(4));
    show_long("through", (u32)g7);
    show_long("g6", (u32)g6);
    h2 |= (*ph = twice(3)) + 1;
    show_hex("int", (u16)h2);
    i = (*ph = twice(4)) * (*ph + 1);
    show("reuse", i);

    *px += ul + u;
    show_long("compound", (u32)x);
    *px -= (i32)u * 2 - ul;
    show_long("compound2", (u32)x);
    *poctet += u * 30;
    show("bytes", *poctet);
    *ph *= (i16)(ul + 1);
    show("times", *ph);

    show("increments first", increments_first());
    show("deep", deep_int(3, 5, 7, 2));
    show("deep2", deep_int(-4, 6, 1, 9));
    show_long("deeplong", (u32)deep_long(70000L, -3L, 1));
    show_long("deeplong2", (u32)deep_long(-5L, 123456L, 2));

    kept_prefix_values(0);
    kept_prefix_values(1);
    show("branches", kept_across_branches(0));
    show("branches2", kept_across_branches(4));
    show_long("lz", (u32)(lz[0] ^ lz[1] ^ lz[2]));
    show_long("pw", *pw);

    sum = 0;
    n = 0;
    for (i = 0; i < 500; i++)
        sum += (twice(i), n++, v[i & 7] * (i16)(i & 3)) + (i % 3 ? w[i & 3] : (i32)v[(i + 1) & 7]);
    show_long("loop", (u32)sum);
    show("count", n);
    return 0;
}
