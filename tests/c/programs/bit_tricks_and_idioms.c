/* Bit tricks and classic idioms of support libraries: Duff's device copies, De Bruijn bit scans with a 32-bit multiply, population counts, parity, bit reversal, leading-zero counts by halving, rounding up to powers of two, branch-free sign extension, absolute value, minimum and maximum of 16 and 32-bit values, Gray codes, rotations, comma operators in loops, goto cleanup paths and register variables. models: all */
/* Each trick is checked against a plain loop over the same values, so the printed counts of
   disagreements stay zero and the sums show the values themselves. */
#include "xa_test.h"

/* Compares compact bit, sign and copy routines with simpler equivalents and prints counts of
   mismatches, sums and sample results. main runs the groups one after another, and each keeps its
   own counters. The scan group draws its inputs from a generator with static state, so its sums
   depend on the number and order of the draws. The last group exercises cleanup by goto, comma
   expressions and register counters, where the printed totals show which steps ran. */
typedef unsigned char u8;

/* ---- copies ---- */
static void duff_copy(u8 *to, const u8 *from, u16 count)
{
    /* Passes are rounded up because the first may be partial: 10 bytes make two passes, entering
       at case 2 and then copying eight. */
    register u16 n = (u16)((count + 7) / 8);
    /* A zero count would otherwise enter at case 0, copy eight bytes and wrap n at the decrement. */
    if (count == 0)
        return;
    /* The cases fall through on purpose, and the loop jumps back to case 0 for full groups of
       eight. */
    switch (count % 8) {
    case 0: do { *to++ = *from++;
    case 7:      *to++ = *from++;
    case 6:      *to++ = *from++;
    case 5:      *to++ = *from++;
    case 4:      *to++ = *from++;
    case 3:      *to++ = *from++;
    case 2:      *to++ = *from++;
    case 1:      *to++ = *from++;
            } while (--n > 0);
    }
}

static void check_duff(void)
{
    u8 src[40], dst[44];
    u16 len, i;
    int bad = 0;
    /* None of these 40 values equals the 0xEE fill, so a byte that was not copied cannot pass for
       a copied one. */
    for (i = 0; i < 40; i++)
        src[i] = (u8)(i * 13 + 1);
    for (len = 0; len <= 40; len++) {
        for (i = 0; i < 44; i++)
            dst[i] = 0xEE;
        /* The offset leaves two fill bytes before the copy and at least two after it, which expose
           writes outside the range. */
        duff_copy(dst + 2, src, len);
        for (i = 0; i < 44; i++) {
            u8 want = i >= 2 && i < len + 2 ? src[i - 2] : 0xEE;
            if (dst[i] != want)
                bad++;
        }
    }
    show("duff bad", bad);
}

/* ---- bit scans ---- */
static code const u8 debruijn_position[32] = {0,  1,  28, 2,  29, 14, 24, 3,  30, 22, 20,
                                              15, 25, 17, 4,  8,  31, 27, 13, 23, 21, 19,
                                              16, 7,  26, 12, 18, 6,  11, 5,  10, 9};

/* Index of the lowest set bit: isolate it, multiply, and look the top five bits up. */
static int lowest_bit(u32 v)
{
    /* Multiplying by a single bit is a left shift, and the constant puts a different five-bit
       pattern on top for each position. For 8 the index is 7 and the entry 3. Zero also yields 0,
       so callers must rule it out first. */
    return debruijn_position[(u8)((u32)((v & (0 - v)) * 0x077CB531UL) >> 27)];
}

/* v must be nonzero, or the loop never ends. */
static int lowest_bit_loop(u32 v)
{
    int i = 0;
    while (!(v & 1)) {
        v >>= 1;
        i++;
    }
    return i;
}

static int leading_zeros(u32 v)
{
    int n = 0;
    if (v == 0)
        return 32;
    /* Each step tests the upper half of what remains and, if it is empty, moves the lower half up;
       1 collects 16 + 8 + 4 + 2 + 1 = 31. */
    if (!(v & 0xFFFF0000UL)) { n += 16; v <<= 16; }
    if (!(v & 0xFF000000UL)) { n += 8; v <<= 8; }
    if (!(v & 0xF0000000UL)) { n += 4; v <<= 4; }
    if (!(v & 0xC0000000UL)) { n += 2; v <<= 2; }
    if (!(v & 0x80000000UL)) n += 1;
    return n;
}

/* Starts from 32 and takes one off per shift until v is empty, so zero needs no special case. */
static int leading_zeros_loop(u32 v)
{
    int n = 32;
    while (v) {
        v >>= 1;
        n--;
    }
    return n;
}

static int popcount32(u32 v)
{
    v = v - ((v >> 1) & 0x55555555UL);
    v = (v & 0x33333333UL) + ((v >> 2) & 0x33333333UL);
    /* Counts are at most 8 per byte here, so adding the nibbles before masking loses nothing. */
    v = (v + (v >> 4)) & 0x0F0F0F0FUL;
    return (int)((u32)(v * 0x01010101UL) >> 24);
}

static int popcount_kernighan(u32 v)
{
    int n;
    for (n = 0; v; n++)
        v &= v - 1;
    return n;
}

static int parity16(u16 v)
{
    v ^= v >> 8;
    v ^= v >> 4;
    /* 0x6996 holds the parity of each number from 0 to 15 at that bit position. */
    return (0x6996 >> (v & 0xF)) & 1;
}

static u32 reverse32(u32 v)
{
    v = ((v >> 1) & 0x55555555UL) | ((v & 0x55555555UL) << 1);
    v = ((v >> 2) & 0x33333333UL) | ((v & 0x33333333UL) << 2);
    v = ((v >> 4) & 0x0F0F0F0FUL) | ((v & 0x0F0F0F0FUL) << 4);
    v = ((v >> 8) & 0x00FF00FFUL) | ((v & 0x00FF00FFUL) << 8);
    return (v >> 16) | (v << 16);
}

static u32 reverse32_loop(u32 v)
{
    u32 r = 0;
    int i;
    /* The full 32 rounds are needed even when v runs out early, since they move the collected bits
       to the top. */
    for (i = 0; i < 32; i++, v >>= 1)
        r = (r << 1) | (v & 1);
    return r;
}

static u32 round_up_pow2(u32 v)
{
    /* Lets an exact power map to itself: 8 goes to 7, fills to 7 and returns to 8, while 5 goes to
       4, fills to 7 and becomes 8. */
    v--;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return v + 1;
}

/* Four shifts cover 16 bits; 0 and values above 0x8000 wrap to 0. */
static u16 round_up_pow2_16(u16 v)
{
    v--;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    return (u16)(v + 1);
}

/* ---- signs ---- */
/* Sign extension of a field of `bits` bits by xor and subtract. */
static i32 sign_extend(u32 v, int bits)
{
    u32 m = 1UL << (bits - 1);
    /* bits must stay below 32 here, because the mask shifts by the whole width. */
    v &= (1UL << bits) - 1;
    return (i32)((v ^ m) - m);
}

static i16 sign_extend16(u16 v, int bits)
{
    u16 m = (u16)(1u << (bits - 1));
    v &= (u16)((1u << bits) - 1);
    return (i16)(u16)((v ^ m) - m);
}

static i32 abs32(i32 v)
{
    /* The arithmetic shift gives 0 or -1. With -1 the xor inverts and the subtraction adds 1: -5
       becomes 4, then 5. The lowest i32 has no positive counterpart, so it must not be passed. */
    i32 mask = v >> 31;
    return (v ^ mask) - mask;
}

static i16 min16(i16 a, i16 b)
{
    /* The mask is all ones when a < b, turning b into a; otherwise it is 0 and b stays. For 3 and
       7: 7 ^ 4 = 3. */
    return (i16)(b ^ ((a ^ b) & -(a < b)));
}

static i32 max32(i32 a, i32 b)
{
    /* Here a set mask turns a into b, which selects the larger value. */
    return a ^ ((a ^ b) & -(i32)(a < b));
}

static u16 gray(u16 v)
{
    return (u16)(v ^ (v >> 1));
}

static u16 gray_decode(u16 g)
{
    /* Folds in every right shift of g, undoing the single xor made by gray. */
    u16 v = g;
    while ((g >>= 1) != 0)
        v ^= g;
    return v;
}

static u32 rotl32(u32 v, int n)
{
    n &= 31;
    return n ? (v << n) | (v >> (32 - n)) : v;
}

static u16 rotr16(u16 v, int n)
{
    n &= 15;
    return (u16)(n ? (v >> n) | (v << (16 - n)) : v);
}

static u32 sample(int i)
{
    /* The state advances on each call, whichever form is returned; xorshift steps keep a nonzero
       state nonzero. */
    static u32 x = 0x9E3779B9UL;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    /* Multiples of 5 give values with leading zeros, other multiples of 7 a single bit, and the
       rest the full word: i = 7 returns 1 << 7. */
    return i % 5 == 0 ? x >> (i % 31) : i % 7 == 0 ? 1UL << (i % 32) : x;
}

static void check_scans(void)
{
    int i, bad_low = 0, bad_clz = 0, bad_pop = 0, bad_rev = 0, bad_pow = 0, bad_par = 0;
    u32 sum_low = 0, sum_clz = 0, sum_pop = 0, sum_rev = 0;
    for (i = 0; i < 300; i++) {
        u32 v = sample(i);
        u16 h = (u16)(v >> 7);
        u32 p;
        /* Zero has no lowest set bit, and the comparison loop would not return. */
        if (v) {
            bad_low += lowest_bit(v) != lowest_bit_loop(v);
            sum_low += (u32)lowest_bit(v);
        }
        bad_clz += leading_zeros(v) != leading_zeros_loop(v);
        sum_clz += (u32)leading_zeros(v);
        bad_pop += popcount32(v) != popcount_kernighan(v);
        sum_pop += (u32)popcount32(v);
        bad_rev += reverse32(v) != reverse32_loop(v);
        sum_rev += reverse32(v);
        bad_par += parity16(h) != (popcount_kernighan(h) & 1);
        /* Beyond 0x80000000 no larger power fits in 32 bits, so such values are left out. */
        if (v && v <= 0x80000000UL) {
            p = round_up_pow2(v);
            /* The result must be a single bit, not below v, and its half must be below v, which
               makes it the smallest such power. */
            bad_pow += popcount32(p) != 1 || p < v || (p >> 1) >= v;
        }
        if (h && h <= 0x8000u) {
            u16 q = round_up_pow2_16(h);
            bad_pow += popcount32(q) != 1 || q < h || (u16)(q >> 1) >= h;
        }
    }
    show("bad low", bad_low);
    show("bad clz", bad_clz);
    show("bad pop", bad_pop);
    show("bad rev", bad_rev);
    show("bad pow", bad_pow);
    show("bad parity", bad_par);
    show_hex32("sum low", sum_low);
    show_hex32("sum clz", sum_clz);
    show_hex32("sum pop", sum_pop);
    show_hex32("sum rev", sum_rev);
}

static void check_signs(void)
{
    /* Fields pair with widths by index and sit around the sign bit: at width 10, 0x1FF stays 511
       and 0x200 becomes -512. */
    static const u32 fields[] = {0x0UL, 0x7UL, 0x8UL, 0xFUL, 0x1FFUL, 0x200UL, 0x3FFFFUL, 0x800000UL};
    static const int widths[] = {4, 4, 4, 4, 10, 10, 18, 24};
    static const i32 longs[] = {0L, 1L, -1L, 65535L, -65536L, 2147483647L, -2147483647L, 40000L};
    static const i16 ints[] = {0, 1, -1, 32767, -32767 - 1, 12345, -300, 255};
    int i, j;
    for (i = 0; i < 8; i++) {
        print_i32(sign_extend(fields[i], widths[i]));
        put_char(' ');
        print_i16(sign_extend16((u16)fields[i], widths[i] > 16 ? 16 : widths[i]));
        put_char(' ');
        print_i32(abs32(longs[i]));
        put_char('\n');
    }
    for (i = 0; i < 8; i++)
        for (j = 0; j < 8; j++) {
            i16 m = ints[i] < ints[j] ? ints[i] : ints[j];
            i32 x = longs[i] > longs[j] ? longs[i] : longs[j];
            /* Tries each of the 64 ordered pairs, equal ones included, and prints the indices just
               for a disagreement. */
            if (min16(ints[i], ints[j]) != m || max32(longs[i], longs[j]) != x) {
                print_str("minmax ");
                print_i16((i16)i);
                put_char(' ');
                print_i16((i16)j);
                put_char('\n');
            }
        }
}

static void check_codes(void)
{
    u16 v, prev = gray(0);
    int bad = 0, i;
    u32 r = 0x12345678UL;
    u16 s = 0xBEEF;
    /* The loop ends when v wraps from 65535 to 0. */
    for (v = 1; v != 0; v++) {
        u16 g = gray(v);
        u16 d = (u16)(g ^ prev);
        /* d & (d - 1) is zero when at most one bit changed between neighbouring codes. */
        bad += (d & (d - 1)) != 0 || gray_decode(g) != v;
        prev = g;
        /* Skips the middle of the range; prev is recomputed so that 65001 is compared with its
           real neighbour 65000. */
        if (v == 4000) {
            v = 65000u;
            prev = gray(v);
        }
    }
    show("gray bad", bad);
    /* Counts run from 0 to 39, covering the unshifted case and those that the rotations must
       reduce. */
    for (i = 0; i < 40; i += 3) {
        r = rotl32(r, i) ^ (u32)i;
        s = (u16)(rotr16(s, i) + i);
    }
    show_hex32("rotl", r);
    show_hex("rotr", s);
}

/* ---- control idioms ---- */
struct resource {
    int opened;
    int closed;
};

/* Opens a, b and c in order and returns minus the failing step. The labels fall through, so a
   failure closes what was opened in reverse order: step 2 closes b, then a. With fail_at 0
   everything stays open. */
static int setup(struct resource *a, struct resource *b, struct resource *c, int fail_at)
{
    int err = 0;
    a->opened++;
    if (fail_at == 1) {
        err = -1;
        goto out;
    }
    b->opened++;
    if (fail_at == 2) {
        err = -2;
        goto close_b;
    }
    c->opened++;
    if (fail_at == 3) {
        err = -3;
        goto close_c;
    }
    return 0;
close_c:
    c->closed++;
close_b:
    b->closed++;
out:
    a->closed++;
    return err;
}

static void check_control(void)
{
    struct resource a = {0, 0}, b = {0, 0}, c = {0, 0};
    int i, j, total = 0;
    register int k;
    u32 acc;
    /* The four runs add up to -6; a is opened 4 times and closed 3 (430), b gives 320 and c 210. */
    for (i = 0; i < 4; i++)
        total += setup(&a, &b, &c, i);
    print_str("setup ");
    print_i16((i16)total);
    put_char(' ');
    print_i16((i16)(a.opened * 100 + a.closed * 10));
    put_char(' ');
    print_i16((i16)(b.opened * 100 + b.closed * 10));
    put_char(' ');
    print_i16((i16)(c.opened * 100 + c.closed * 10));
    put_char('\n');
    /* acc is updated after i and j have moved, so the products are 9, 16, 21, 24 and 25, and acc
       ends at 1447. */
    for (i = 0, j = 10, acc = 0; i < j; i++, j--, acc = acc * 3 + (u32)(i * j))
        ;
    show_i32("comma", (i32)acc);
    /* The comma in the body discards its left k and yields k * k, for k from 0 to 18 in steps of
       3. */
    for (k = 0, acc = 1; k < 20; k += 3)
        acc = (acc << 3) ^ (u32)(k, k * k);
    show_hex32("register", acc);
}

int main(void)
{
    check_duff();
    check_scans();
    check_signs();
    check_codes();
    check_control();
    return 0;
}
