/* Fixed-point signal processing on 16-bit ints and 32-bit longs: Q15 multiply with rounding and saturation, a FIR filter over a circular buffer, a biquad in Q14 with long accumulators, integer square root, CORDIC-style atan in Q12 and an exponential moving average, checked against exact integer results. models: all */
/* Signed products widen through long, right shifts of negative longs are arithmetic on the
   values used (each result is also formed by division where C leaves the shift open), saturation
   clamps at the int limits. */
#include "xa_test.h"

typedef i16 q15;
typedef i32 q31;

#define Q15_ONE 32767
#define Q15_MIN (-32767 - 1)

/* Arithmetic shift right that C defines: rounds toward minus infinity by division. */
static i32 asr32(i32 v, int n)
{
    i32 d = (i32)1 << n;
    i32 q = v / d;
    if (v % d != 0 && v < 0)
        q--;
    return q;
}

static q15 sat16(i32 v)
{
    if (v > Q15_ONE)
        return Q15_ONE;
    if (v < Q15_MIN)
        return Q15_MIN;
    return (q15)v;
}

static q15 q15_mul(q15 a, q15 b)
{
    i32 p = (i32)a * b;
    return sat16(asr32(p + 0x4000, 15));
}

static q15 q15_add(q15 a, q15 b)
{
    return sat16((i32)a + b);
}

#define TAPS 8
struct fir {
    q15 coeff[TAPS];
    q15 history[TAPS];
    u16 pos;
};

static q15 fir_step(struct fir *f, q15 x)
{
    q31 acc = 0;
    u16 i, k = f->pos;
    f->history[k] = x;
    for (i = 0; i < TAPS; i++) {
        acc += (q31)f->coeff[i] * f->history[k];
        k = k == 0 ? TAPS - 1 : k - 1;
    }
    f->pos = (u16)((f->pos + 1) % TAPS);
    return sat16(asr32(acc + (1L << 14), 15));
}

/* Direct form I biquad, coefficients in Q14. */
struct biquad {
    i16 b0, b1, b2, a1, a2;
    i16 x1, x2, y1, y2;
};

static i16 biquad_step(struct biquad *s, i16 x)
{
    i32 acc = (i32)s->b0 * x + (i32)s->b1 * s->x1 + (i32)s->b2 * s->x2 - (i32)s->a1 * s->y1 -
              (i32)s->a2 * s->y2;
    i16 y = sat16(asr32(acc + 8192, 14));
    s->x2 = s->x1;
    s->x1 = x;
    s->y2 = s->y1;
    s->y1 = y;
    return y;
}

static u16 isqrt32(u32 n)
{
    u32 root = 0, probe = 1UL << 30;
    while (probe > n)
        probe >>= 2;
    while (probe != 0) {
        if (n >= root + probe) {
            n -= root + probe;
            root = (root >> 1) + probe;
        } else
            root >>= 1;
        probe >>= 2;
    }
    return (u16)root;
}

/* atan(2^-i) in Q12 radians. */
static const i16 atan_table[12] = {3217, 1899, 1003, 509, 256, 128, 64, 32, 16, 8, 4, 2};

/* Vectoring CORDIC: the angle of (x, y) in Q12 radians, and the scaled magnitude. */
static i16 cordic_atan2(i16 y, i16 x, i32 *magnitude)
{
    i32 cx = x, cy = y, t;
    i16 angle = 0;
    int i;
    if (cx < 0) {
        cx = -cx;
        cy = -cy;
        angle = y >= 0 ? 12868 : -12868;
    }
    for (i = 0; i < 12; i++) {
        if (cy > 0) {
            t = cx + asr32(cy, i);
            cy = cy - asr32(cx, i);
            cx = t;
            angle += atan_table[i];
        } else {
            t = cx - asr32(cy, i);
            cy = cy + asr32(cx, i);
            cx = t;
            angle -= atan_table[i];
        }
    }
    *magnitude = cx;
    return angle;
}

static struct fir lowpass = {{1024, 3072, 6144, 6144, 6144, 6144, 3072, 1024}, {0}, 0};
static struct biquad hp = {14000, -28000, 14000, -27000, 11200, 0, 0, 0, 0};

int main(void)
{
    static const i16 square[16] = {20000, 20000, 20000, 20000, -20000, -20000, -20000, -20000,
                                   20000, 20000, 20000, 20000, -20000, -20000, -20000, -20000};
    static const i16 vectors[][2] = {{0, 1000}, {1000, 1000}, {1000, 0}, {-1000, 1000},
                                     {-1000, -1}, {-500, -866}, {3, 4}, {-32000, 100}};
    i16 i;
    i32 mag;
    i32 ema = 0;

    show("mul half*half", q15_mul(16384, 16384));
    show("mul -1*-1", q15_mul(Q15_MIN, Q15_MIN));
    show("mul -1*half", q15_mul(Q15_MIN, 16384));
    show("mul rounding", q15_mul(3, 16384));
    show("mul neg rounding", q15_mul(-3, 16384));
    show("add saturate", q15_add(30000, 10000));
    show("add saturate low", q15_add(-30000, -10000));
    show_i32("asr -7 >> 1", asr32(-7, 1));
    show_i32("asr -8 >> 3", asr32(-8, 3));
    show_i32("asr min >> 30", asr32((i32)0x80000000UL, 30));

    print_str("fir:");
    for (i = 0; i < 16; i++) {
        put_char(' ');
        print_i16(fir_step(&lowpass, square[i]));
    }
    print_str("\nbiquad:");
    for (i = 0; i < 16; i++) {
        put_char(' ');
        print_i16(biquad_step(&hp, square[i]));
    }
    put_char('\n');

    show("isqrt 0", (i16)isqrt32(0));
    show("isqrt 99", (i16)isqrt32(99));
    show("isqrt 100", (i16)isqrt32(100));
    show_u("isqrt 4294967295", isqrt32(0xFFFFFFFFUL));
    show_u("isqrt 1000000000", isqrt32(1000000000UL));
    for (i = 0; i < (i16)(sizeof vectors / sizeof vectors[0]); i++) {
        i16 a = cordic_atan2(vectors[i][1], vectors[i][0], &mag);
        print_str("atan2(");
        print_i16(vectors[i][1]);
        put_char(',');
        print_i16(vectors[i][0]);
        print_str(")=");
        print_i16(a);
        print_str(" mag=");
        print_i32(mag);
        put_char('\n');
    }
    for (i = 0; i < 20; i++)
        ema += asr32(((i32)1000 << 8) - ema, 3);
    show_i32("ema", ema);
    show_i32("ema int", asr32(ema + 128, 8));
    return 0;
}
