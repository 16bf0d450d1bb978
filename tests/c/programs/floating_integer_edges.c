/* Conversions between double or float and every integer type at the edges C defines: truncation toward zero of fractions of both signs, the largest values each type holds, unsigned values above the signed range both ways, float rounding of wide longs; conversions made by assignment, by compound assignment through pointers and members, by arguments to prototyped parameters and by return statements; and longs cut to 16 bits when returned or passed as ints. models: all */
#include "xa_test.h"

/* Runs conversions whose results can be worked out by hand and compares them with constants
   through expect, which prints a line when the two differ and adds to a shared failure count. The
   first group walks this table, the second goes from integers to floating types, and the last two
   let returns, arguments and compound assignments do the converting. The table is volatile so that
   its values are read at run time instead of being folded. A run without mismatches prints the two
   values shown by compound_from_double and a zero failure count. */
static volatile double edges[] = {
    0.999, -0.999, 1.5, -1.5, 127.9, -128.9, 255.9, 32767.9, -32768.9, 65535.9,
    2147483647.0, -2147483648.0, 4294967295.0, 3000000000.5, 1e-30, 65536.5
};

static i16 failures;

/* Both sides arrive as u32, so callers widen signed results through i32 first: a signed char of
   -128 is compared as 0xFFFFFF80. The index tells apart checks that share a label. */
static void expect(const char *what, i16 index, u32 got, u32 want)
{
    if (got != want) {
        failures++;
        print_str(what);
        put_char(' ');
        print_i16(index);
        show_hex32(" got", got);
        show_hex32("  want", want);
    }
}

/* Each conversion where the value is in the target's range. */
static void double_to_integers(void)
{
    /* The signed tables and as_u stop at the last entry their type can hold, so the n < 6, 9, 10
       and 12 tests below also keep the indexing in bounds. as_uc and as_ul cover all 16 entries,
       with zeros at positions the range tests skip. */
    static const i32 as_sc[] = { 0, 0, 1, -1, 127, -128 };
    static const u32 as_uc[] = { 0, 0, 1, 0, 127, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0 };
    static const i32 as_i[] = { 0, 0, 1, -1, 127, -128, 255, 32767, -32768L };
    static const u32 as_u[] = { 0, 0, 1, 0, 127, 0, 255, 32767, 0, 65535UL };
    /* The minimum is written as a subtraction because 2147483648 does not fit a 32-bit signed
       long. */
    static const i32 as_l[] = { 0, 0, 1, -1, 127, -128, 255, 32767, -32768L, 65535L, 2147483647L,
                                -2147483647L - 1 };
    static const u32 as_ul[] = { 0, 0, 1, 0, 127, 0, 255, 32767, 0, 65535UL, 2147483647UL, 0,
                                 4294967295UL, 3000000000UL, 0, 65536UL };
    i16 n;
    for (n = 0; n < 16; n++) {
        double d = edges[n];
        float f = (float)d;
        if (n < 6) {
            signed char sc = (signed char)d;
            expect("sc", n, (u32)(i32)sc, (u32)as_sc[n]);
        }
        /* The lower bound is -1.0, not 0, since the fraction is dropped before the range matters:
           -0.999 becomes 0 and is valid for an unsigned target. */
        if (d > -1.0 && d < 256.0) {
            unsigned char uc = (unsigned char)d;
            expect("uc", n, uc, as_uc[n]);
        }
        if (n < 9) {
            i16 i = (i16)d;
            expect("i", n, (u32)(i32)i, (u32)as_i[n]);
            /* Going through float keeps the same answer here: near 32768 a float still has steps
               of 1/256 or finer, so 32767.9 does not round up to 32768. */
            expect("i from f", n, (u32)(i32)(i16)f, (u32)as_i[n]);
        }
        if (n < 10 && d > -1.0) {
            u16 u = (u16)d;
            expect("u", n, u, as_u[n]);
        }
        if (n < 12) {
            i32 l = (i32)d;
            expect("l", n, (u32)l, (u32)as_l[n]);
        }
        if (d > -1.0) {
            u32 ul = (u32)d;
            expect("ul", n, ul, as_ul[n]);
        }
    }
}

static void integers_to_double(void)
{
    volatile u32 ul = 0xFFFFFFFFUL;
    volatile i32 l = -2147483647L - 1;
    volatile u16 u = 65535u;
    volatile i16 i = -32767 - 1;
    volatile unsigned char uc = 255;
    volatile signed char sc = -128;
    double d;
    float f;
    d = ul;
    expect("ul->d", 0, d == 4294967295.0, 1);
    d = (u32)0x80000000UL;
    expect("ul->d", 1, d == 2147483648.0, 1);
    d = l;
    expect("l->d", 0, d == -2147483648.0, 1);
    d = u;
    expect("u->d", 0, d == 65535.0, 1);
    d = i;
    expect("i->d", 0, d == -32768.0, 1);
    /* The two bytes differ in signedness: 255 + -128 gives 127 only if uc is zero-extended and sc
       sign-extended. */
    d = (double)uc + sc;
    expect("uc+sc", 0, d == 127.0, 1);
    /* 4294967295 needs 32 significant bits and a float has 24, so it rounds up to 2 to the power
       32. */
    f = ul;
    expect("ul->f", 0, f == 4294967296.0f, 1);
    /* Floats just below 2 to the power 31 are 0x80 apart, so 0x7FFFFF40 is an exact tie and goes
       to the even neighbour, 0x7FFFFF00. */
    f = (float)0x7FFFFF40L;
    expect("l->f", 0, (u32)f, 0x7FFFFF00UL);
    f = (float)16777217L;
    expect("l->f even", 0, (u32)f, 16777216UL);
    /* A tie between 16777218 and 16777220 that rounds up to the even significand, while 16777217
       above rounds down. */
    f = (float)16777219L;
    expect("l->f even", 1, (u32)f, 16777220UL);
    f = (float)-16777219L;
    expect("l->f neg", 0, (u32)(i32)f, (u32)-16777220L);
    d = (double)(float)0.1;
    expect("f->d", 0, d != 0.1 && d > 0.0999999 && d < 0.1000001, 1);
    /* Each comparison fails if the integer is widened with the wrong signedness: 65535 read as
       signed would be -1. */
    expect("u>d", 0, u > 65534.5, 1);
    expect("ul>d", 0, ul > 4294967294.5, 1);
    expect("l<d", 0, l < -2147483647.5, 1);
}

struct holder {
    i16 i;
    unsigned char uc;
    u16 u;
    i32 l;
    u32 ul;
};

static i16 to_int(double d) { return d; }
static u16 to_unsigned(double d) { return d; }
static i32 to_long(float f) { return f; }
static u32 to_unsigned_long(double d) { return d; }
static double from_long(i32 l) { return l; }
static float from_unsigned(u16 u) { return u; }
static i16 cut_long(i32 l) { return l; }
static u16 cut_unsigned_long(u32 l) { return l; }
static i32 take_int(i16 i) { return i; }
static u32 take_unsigned(u16 u) { return u; }
static i32 take_char(signed char c) { return c; }

static void conversions_at_calls(void)
{
    static volatile i32 l = 0x12348765L;
    static volatile double half = -2.5;
    expect("ret int", 0, (u32)(i32)to_int(-32767.5), (u32)-32767L);
    expect("ret unsigned", 0, to_unsigned(65535.75), 65535UL);
    expect("ret long", 0, (u32)to_long(-1e9f), (u32)-1000000000L);
    expect("ret ulong", 0, to_unsigned_long(4e9), 4000000000UL);
    expect("ret from long", 0, from_long(-l) == -305432421.0, 1);
    expect("ret from unsigned", 0, from_unsigned(65535u) == 65535.0f, 1);
    /* The low half 0x8765 has its top bit set, so the i16 result is negative and the expected
       value must be sign-extended too. */
    expect("cut long", 0, (u32)(i32)cut_long(l), (u32)(i32)(i16)(u16)0x8765);
    expect("cut ulong", 0, cut_unsigned_long(0xDEADBEEFUL), 0xBEEFUL);
    expect("pass long", 0, (u32)take_int((i16)l), (u32)(i32)(i16)(u16)0x8765);
    expect("pass long", 1, take_unsigned((u16)l), 0x8765UL);
    expect("pass long", 2, (u32)take_char((signed char)l), (u32)0x65L);
    expect("pass double", 0, (u32)take_int((i16)half), (u32)-2L);
    expect("pass double", 1, (u32)take_char((signed char)(half * 50.0)), (u32)-125L);
}

static void compound_from_double(void)
{
    struct holder h = { 100, 50, 60000u, -100000L, 4000000000UL };
    struct holder *hp = &h;
    i16 ia[2] = { 7, -7 };
    i16 *ip = ia;
    volatile double d = 2.75;
    volatile float f = -0.5f;
    /* The arithmetic is done in double and only the result is truncated: 100 - 2.75 is 97.25,
       stored as 97. Truncating 2.75 first would give 98. */
    hp->i -= d;
    expect("i-=d", 0, (u32)(i32)h.i, 97UL);
    hp->uc *= d;
    expect("uc*=d", 0, h.uc, 137UL);
    /* 60000 + 2750 is 62750, above the signed 16-bit range, so both the load and the store must
       treat the member as unsigned. */
    hp->u += d * 1000.0;
    expect("u+=d", 0, h.u, 62750UL);
    hp->l /= f;
    expect("l/=f", 0, (u32)h.l, 200000UL);
    hp->ul -= d * 1e9;
    expect("ul-=d", 0, h.ul, 1250000000UL);
    *ip++ *= f;
    *ip /= -f;
    /* The pointer must advance exactly once: 7 * -0.5 is stored as -3 in ia[0], and -7 / 0.5 as
       -14 in ia[1]. */
    expect("ia", 0, (u32)(i32)(ia[0] * 100 + ia[1]), (u32)(-300L - 14L));
    show("i after", h.i);
    show("uc after", h.uc);
}

int main(void)
{
    double_to_integers();
    integers_to_double();
    conversions_at_calls();
    compound_from_double();
    show("failures", failures);
    return 0;
}
