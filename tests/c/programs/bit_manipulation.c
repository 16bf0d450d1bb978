/* Bit-manipulation helpers of embedded libraries on 16- and 32-bit unsigned values: population count (loop, Kernighan, SWAR), parity, bit reversal, rotations, leading and trailing zero counts, powers of two, Gray code, Morton interleaving, sign extension of n-bit fields and a bitmap allocator. models: all */
/* Shifts by variable amounts, masks built from shifts, u32 constants with the top bit set, and
   an array of u16 words used as a bitmap. */
#include "xa_test.h"

/* Computes bit-level properties of unsigned values and prints them for a small table, with three
   population counts side by side so that a difference shows. The helpers depend on their arguments
   alone, apart from the bitmap pair, which shares one array: the numbers handed out at the end of
   main follow from the order of the earlier allocations and releases. Zero and shift counts of a
   full word get separate treatment where a loop would not end or a shift would be undefined. */
static u16 popcount_loop(u32 v)
{
    u16 n = 0;
    while (v) {
        n += (u16)(v & 1);
        v >>= 1;
    }
    return n;
}

/* v & (v - 1) clears the lowest set bit, so the loop runs once per set bit: 12 times for
   0xF0F0000F. */
static u16 popcount_kernighan(u32 v)
{
    u16 n = 0;
    for (; v; n++)
        v &= v - 1;
    return n;
}

static u16 popcount_swar(u32 v)
{
    /* Each pair of bits becomes its own count: 11 turns into 3 - 1 = 2. */
    v = v - ((v >> 1) & 0x55555555UL);
    v = (v & 0x33333333UL) + ((v >> 2) & 0x33333333UL);
    v = (v + (v >> 4)) & 0x0F0F0F0FUL;
    /* The multiply adds the four byte counts into the top byte; their sum is at most 32, so it
       cannot overflow there. */
    return (u16)((u32)(v * 0x01010101UL) >> 24);
}

/* Folding by xor keeps the parity while narrowing v to four bits, which then index 0x6996 as a
   table of 16 answers. For 7, bit 7 is 1: odd. */
static u16 parity16(u16 v)
{
    v ^= v >> 8;
    v ^= v >> 4;
    v &= 0xf;
    return (u16)((0x6996 >> v) & 1);
}

/* Swaps neighbouring bits, then pairs, nibbles, bytes and halves; 1 moves through 2, 8, 0x80 and
   0x8000 to 0x80000000. */
static u32 reverse32(u32 v)
{
    v = ((v >> 1) & 0x55555555UL) | ((v & 0x55555555UL) << 1);
    v = ((v >> 2) & 0x33333333UL) | ((v & 0x33333333UL) << 2);
    v = ((v >> 4) & 0x0F0F0F0FUL) | ((v & 0x0F0F0F0FUL) << 4);
    v = ((v >> 8) & 0x00FF00FFUL) | ((v & 0x00FF00FFUL) << 8);
    return (v >> 16) | (v << 16);
}

static u16 reverse16_loop(u16 v)
{
    u16 r = 0;
    int i;
    for (i = 0; i < 16; i++) {
        r = (u16)((r << 1) | (v & 1));
        v >>= 1;
    }
    return r;
}

static u32 rotl32(u32 v, int n)
{
    n &= 31;
    /* A count of 0 is returned as is, because v >> 32 would be undefined. */
    return n ? (v << n) | (v >> (32 - n)) : v;
}

static u16 rotr16(u16 v, int n)
{
    n &= 15;
    return (u16)(n ? (v >> n) | (v << (16 - n)) : v);
}

static int clz32(u32 v)
{
    int n = 0;
    if (v == 0)
        return 32;
    /* Each test that finds the upper part empty shifts the lower part up into its place.
       0x00010000 collects 8 + 4 + 2 + 1 = 15. */
    if (!(v & 0xFFFF0000UL)) {
        n += 16;
        v <<= 16;
    }
    if (!(v & 0xFF000000UL)) {
        n += 8;
        v <<= 8;
    }
    if (!(v & 0xF0000000UL)) {
        n += 4;
        v <<= 4;
    }
    if (!(v & 0xC0000000UL)) {
        n += 2;
        v <<= 2;
    }
    if (!(v & 0x80000000UL))
        n += 1;
    return n;
}

static int ctz16(u16 v)
{
    int n = 0;
    /* Without this exit the loop would never meet a set bit. */
    if (!v)
        return 16;
    while (!(v & 1)) {
        v >>= 1;
        n++;
    }
    return n;
}

static u32 next_pow2(u32 v)
{
    /* Decrementing first keeps a power of two unchanged. The shifts then fill every bit below the
       top one; 0 and values above 0x80000000 wrap to 0. */
    v--;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return v + 1;
}

static u16 gray(u16 v) { return (u16)(v ^ (v >> 1)); }
/* Each result bit is the xor of the Gray bits at and above it: 7 ^ 3 ^ 1 = 5. */
static u16 ungray(u16 g)
{
    u16 v = g;
    while (g >>= 1)
        v ^= g;
    return v;
}

/* Opens a gap above each of the low eight bits by halving the group size: 3 becomes 5, and 5
   becomes 0x11. */
static u32 spread8(u16 v)
{
    u32 x = v & 0xFF;
    x = (x | (x << 4)) & 0x0F0FUL;
    x = (x | (x << 2)) & 0x3333UL;
    x = (x | (x << 1)) & 0x5555UL;
    return x;
}

/* x takes the even bits and y the odd ones: morton(3, 5) is 5 | 0x22 = 0x27. */
static u16 morton(u16 x, u16 y) { return (u16)(spread8(x) | (spread8(y) << 1)); }

/* The value of the low `bits` bits of v as a two's complement number. */
static i32 sign_extend(u32 v, int bits)
{
    /* m is the sign bit. Xor and subtract leave smaller values alone and lower the rest by 2m:
       0x800 in 12 bits becomes 0xFFFFF800. bits runs from 1 to 32. */
    u32 m = 1UL << (bits - 1);
    v &= (m << 1) - 1;
    return (i32)((v ^ m) - m);
}

#define MAP_WORDS 4
static u16 bitmap[MAP_WORDS];

/* Takes the lowest free bit, found as the lowest set bit of the complement; returns -1 once the
   words are full. */
static int bitmap_alloc(void)
{
    int w, b;
    for (w = 0; w < MAP_WORDS; w++) {
        if (bitmap[w] == 0xFFFF)
            continue;
        b = ctz16((u16)~bitmap[w]);
        bitmap[w] |= (u16)(1u << b);
        return w * 16 + b;
    }
    return -1;
}

/* bit_no must be 0 to 63, as no range check is made. */
static void bitmap_free(int bit_no)
{
    bitmap[bit_no / 16] &= (u16)~(1u << (bit_no % 16));
}

int main(void)
{
    static const u32 values[] = {0UL, 1UL, 0x80000000UL, 0xFFFFFFFFUL, 0x12345678UL, 0xF0F0000FUL, 0x00010000UL};
    u16 i;
    int a, b, c;

    for (i = 0; i < sizeof values / sizeof values[0]; i++) {
        u32 v = values[i];
        print_hex16((u16)(v >> 16));
        print_hex16((u16)v);
        print_str(": pop ");
        print_u16(popcount_loop(v));
        put_char('/');
        print_u16(popcount_kernighan(v));
        put_char('/');
        print_u16(popcount_swar(v));
        print_str(" clz ");
        print_i16((i16)clz32(v));
        print_str(" rev ");
        print_hex16((u16)(reverse32(v) >> 16));
        print_hex16((u16)reverse32(v));
        print_str(" rotl7 ");
        print_hex16((u16)(rotl32(v, 7) >> 16));
        print_hex16((u16)rotl32(v, 7));
        print_str(" next2 ");
        print_hex16((u16)(next_pow2(v) >> 16));
        print_hex16((u16)next_pow2(v));
        put_char('\n');
    }
    show("parity 0x7", (i16)parity16(7));
    show("parity 0xF00F", (i16)parity16(0xF00F));
    show_hex("rev16 0x0001", reverse16_loop(1));
    show_hex("rev16 0xB00C", reverse16_loop(0xB00C));
    show_hex("rotr16 0x1234 by 4", rotr16(0x1234, 4));
    show_hex("rotr16 by 20", rotr16(0x1234, 20));
    show("ctz 0x0800", (i16)ctz16(0x0800));
    print_str("gray:");
    for (i = 0; i < 8; i++) {
        put_char(' ');
        print_u16(gray(i));
    }
    put_char('\n');
    show("ungray ok", ungray(gray(12345)) == 12345);
    show_hex("morton(3,5)", morton(3, 5));
    show_hex("morton(255,0)", morton(255, 0));
    show_hex32("sign 12-bit 0x800", (u32)sign_extend(0x800, 12));
    show("sign 12-bit 0x7FF", (i16)sign_extend(0x7FF, 12));
    show("sign 4-bit 0xF", (i16)sign_extend(0xF, 4));
    show_hex32("sign 20-bit 0x80000", (u32)sign_extend(0x80000UL, 20));

    for (i = 0; i < 20; i++)
        bitmap_alloc();
    bitmap_free(3);
    bitmap_free(17);
    /* Bits 0 to 19 were taken, so the two released ones come back first: 3, 17, then 20. */
    a = bitmap_alloc();
    b = bitmap_alloc();
    c = bitmap_alloc();
    show("alloc a", (i16)a);
    show("alloc b", (i16)b);
    show("alloc c", (i16)c);
    show_hex("map0", bitmap[0]);
    show_hex("map1", bitmap[1]);
    /* Only 43 bits are still free; the surplus calls return -1 and change nothing. */
    for (i = 0; i < 60; i++)
        bitmap_alloc();
    show("full", (i16)bitmap_alloc());
    return 0;
}
