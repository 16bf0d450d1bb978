/* Fixed-point library arithmetic: 64-bit values emulated with pairs of unsigned longs (add, subtract, multiply, shifts, divide, decimal printing), Q16.16 multiply and divide with rounding and saturation through them, Q15 multiply and divide, 32-by-16 division, a 32-bit integer square root and CORDIC sine, cosine and atan2 over an angle table. models: all */
/* Pairs travel as structures by value and through pointers; carries come from unsigned
   comparisons; signed values are split into sign and magnitude before the unsigned work;
   CORDIC shifts negative longs right, which both compilers do arithmetically. */
#include "xa_test.h"

/* Builds 64-bit unsigned arithmetic from pairs of 32-bit halves and uses it for Q16.16
   multiplication and division that round and saturate. Signed operands go through magnitude first,
   and apply_sign_saturated restores the sign and clamps at the end. Separate routines cover Q15,
   32-by-16 division, square roots and CORDIC rotation, which need just 32-bit values. The check
   functions called from main print results for fixed inputs, and some compare them with native
   arithmetic or a defining property. */
typedef struct {
    u32 hi;
    u32 lo;
} u64;

static u64 u64_make(u32 hi, u32 lo)
{
    u64 r;
    r.hi = hi;
    r.lo = lo;
    return r;
}

static u64 u64_add(u64 a, u64 b)
{
    u64 r;
    r.lo = a.lo + b.lo;
    /* An unsigned sum that wrapped is smaller than either operand, so the comparison yields the
       carry: 0xFFFFFFFF + 1 leaves lo 0 and adds 1 to hi. */
    r.hi = a.hi + b.hi + (r.lo < a.lo);
    return r;
}

static u64 u64_sub(u64 a, u64 b)
{
    u64 r;
    r.lo = a.lo - b.lo;
    /* The borrow is taken from the original low halves, since r.lo alone does not show whether the
       subtraction wrapped. */
    r.hi = a.hi - b.hi - (a.lo < b.lo);
    return r;
}

static int u64_cmp(const u64 *a, const u64 *b)
{
    if (a->hi != b->hi)
        return a->hi < b->hi ? -1 : 1;
    if (a->lo != b->lo)
        return a->lo < b->lo ? -1 : 1;
    return 0;
}

/* Expects n from 0 to 63. Counts of 32 and up have their own branch because C does not define
   shifting a 32-bit value by 32 or more; n of 0 changes nothing, as 32 - n would then be 32. */
static u64 u64_shl(u64 a, int n)
{
    if (n >= 32) {
        a.hi = a.lo << (n - 32);
        a.lo = 0;
    } else if (n > 0) {
        /* The high half is built first, while a.lo still holds the bits that cross over. u64_shr
           works in the opposite order for the same reason. */
        a.hi = (a.hi << n) | (a.lo >> (32 - n));
        a.lo <<= n;
    }
    return a;
}

static u64 u64_shr(u64 a, int n)
{
    if (n >= 32) {
        a.lo = a.hi >> (n - 32);
        a.hi = 0;
    } else if (n > 0) {
        a.lo = (a.lo >> n) | (a.hi << (32 - n));
        a.hi >>= n;
    }
    return a;
}

/* 32 x 32 -> 64 from four 16 x 16 -> 32 products. */
static u64 u64_mul32(u32 a, u32 b)
{
    u32 al = a & 0xFFFFUL, ah = a >> 16;
    u32 bl = b & 0xFFFFUL, bh = b >> 16;
    u32 ll = al * bl, lh = al * bh, hl = ah * bl, hh = ah * bh;
    /* Sums three 16-bit quantities, so it cannot overflow 32 bits; its upper part is the carry
       into r.hi. For 0xFFFFFFFF squared, mid is 0xFFFE + 1 + 1 = 0x10000, which gives lo 1 and hi
       0xFFFFFFFE. */
    u32 mid = (ll >> 16) + (lh & 0xFFFFUL) + (hl & 0xFFFFUL);
    u64 r;
    r.lo = (ll & 0xFFFFUL) | (mid << 16);
    r.hi = hh + (lh >> 16) + (hl >> 16) + (mid >> 16);
    return r;
}

/* Restoring division, one quotient bit per step. */
static u64 u64_divmod(u64 n, u64 d, u64 *rem)
{
    u64 q = u64_make(0, 0), r = u64_make(0, 0);
    int i;
    for (i = 63; i >= 0; i--) {
        /* Brings the next dividend bit, highest first, into the partial remainder. Subtracting d
           whenever it fits keeps r below d between steps, so what is left after bit 0 is the
           remainder. */
        r = u64_shl(r, 1);
        if (i >= 32)
            r.lo |= (n.hi >> (i - 32)) & 1;
        else
            r.lo |= (n.lo >> i) & 1;
        if (u64_cmp(&r, &d) >= 0) {
            r = u64_sub(r, d);
            if (i >= 32)
                q.hi |= 1UL << (i - 32);
            else
                q.lo |= 1UL << i;
        }
    }
    /* Callers that need just the quotient may pass null. */
    if (rem)
        *rem = r;
    return q;
}

/* 32-bit dividend by 16-bit divisor giving a 32-bit quotient and 16-bit remainder, as a
   routine for a CPU whose divide instruction stops at 32/16 -> 16. */
static u32 udiv32_16(u32 n, u16 d, u16 *rem)
{
    u16 hi = (u16)(n >> 16);
    u16 qhi = (u16)(hi / d);
    /* The remainder of the high half carries into the low half as in long division. It is below d,
       so each later step yields a single quotient bit and qlo fits 16 bits. */
    u32 r = (u32)(u16)(hi % d);
    u16 qlo = 0;
    int bit_index;
    for (bit_index = 15; bit_index >= 0; bit_index--) {
        /* r can reach 17 bits after the shift, which is why it is held in 32. */
        r = (r << 1) | ((n >> bit_index) & 1);
        if (r >= d) {
            r -= d;
            qlo |= (u16)(1U << bit_index);
        }
    }
    *rem = (u16)r;
    return ((u32)qhi << 16) | qlo;
}

/* Decimal digits of a 64-bit value by repeated 32/16 division of each half. */
static void print_u64(u64 v)
{
    /* The largest 64-bit value has 20 decimal digits. */
    char digits[21];
    int n = 0;
    do {
        u16 r1, r2;
        u32 hq = udiv32_16(v.hi, 10, &r1);
        /* Each remainder becomes the upper 16 bits of the next dividend. As r1 is below 10, mid is
           below 10 * 65536 and mq fits 16 bits, so the shift when v.lo is rebuilt loses nothing. */
        u32 mid = ((u32)r1 << 16) | (v.lo >> 16);
        u32 mq = udiv32_16(mid, 10, &r2);
        u32 low = ((u32)r2 << 16) | (v.lo & 0xFFFFUL);
        u16 r3;
        u32 lq = udiv32_16(low, 10, &r3);
        v.hi = hq;
        v.lo = (mq << 16) + lq;
        digits[n++] = (char)('0' + r3);
    } while (v.hi != 0 || v.lo != 0);
    /* Digits were produced lowest first, so they are printed backwards. */
    while (n > 0)
        put_char(digits[--n]);
}

static void show_u64(const char *label, u64 v)
{
    print_str(label);
    put_char('=');
    print_u64(v);
    put_char(' ');
    print_hex16((u16)(v.hi >> 16));
    print_hex16((u16)v.hi);
    print_hex16((u16)(v.lo >> 16));
    print_hex16((u16)v.lo);
    put_char('\n');
}

/* ---- Q16.16 ---- */
typedef i32 q16;
#define Q16_ONE 65536L
#define Q16_MAX 0x7FFFFFFFL
#define Q16_MIN (-0x7FFFFFFFL - 1)

static u32 magnitude(i32 v)
{
    /* Negating in unsigned arithmetic also covers the most negative value, whose magnitude
       0x80000000 does not fit a signed 32-bit integer. */
    return v < 0 ? 0UL - (u32)v : (u32)v;
}

static q16 apply_sign_saturated(u64 mag, int negative)
{
    if (negative) {
        /* The negative side reaches one further than the positive: a magnitude of exactly
           0x80000000 is still representable. */
        if (mag.hi != 0 || mag.lo > 0x80000000UL)
            return Q16_MIN;
        return (q16)(0UL - mag.lo);
    }
    if (mag.hi != 0 || mag.lo > 0x7FFFFFFFUL)
        return Q16_MAX;
    return (q16)mag.lo;
}

/* Product rounded to nearest, halves away from zero, saturated. */
static q16 q16_mul(q16 a, q16 b)
{
    int negative = (a < 0) != (b < 0);
    u64 p = u64_mul32(magnitude(a), magnitude(b));
    /* The raw product has 32 fraction bits and the shift drops 16, so 0x8000 is half a result
       unit. For 1.5 * 1.25, 98304 * 81920 becomes 122880, which is 1.875. Rounding the magnitude
       before the sign is applied treats both signs alike. */
    p = u64_add(p, u64_make(0, 0x8000UL));
    return apply_sign_saturated(u64_shr(p, 16), negative);
}

static q16 q16_div(q16 a, q16 b)
{
    int negative = (a < 0) != (b < 0);
    u64 num, den, q, rem, twice;
    /* A zero divisor saturates by the sign of a, and 0 / 0 gives Q16_MAX. */
    if (b == 0)
        return a < 0 ? Q16_MIN : Q16_MAX;
    /* Scaling the dividend by 65536 leaves 16 fraction bits in the integer quotient. */
    num = u64_shl(u64_make(0, magnitude(a)), 16);
    den = u64_make(0, magnitude(b));
    q = u64_divmod(num, den, &rem);
    /* Rounds up when the remainder is at least half the divisor. For 1/3 the quotient is 21845
       with remainder 65536; doubled, that is 131072, below the divisor 196608, so 21845 stands. */
    twice = u64_shl(rem, 1);
    if (u64_cmp(&twice, &den) >= 0)
        q = u64_add(q, u64_make(0, 1));
    return apply_sign_saturated(q, negative);
}

static q16 q16_from_ratio(i16 num, i16 den)
{
    /* A 16-bit integer times 65536 fits 32 bits, even -32768. A zero den is left to q16_div. */
    return q16_div((q16)num * Q16_ONE, (q16)den * Q16_ONE);
}

/* Q16.16 in decimal with four fraction digits, truncated toward zero. */
static void show_q16(const char *label, q16 v)
{
    u32 m = magnitude(v);
    /* The product stays below 655360000, so 32 bits suffice. A fraction of 21845 gives 3333. */
    u32 frac = ((m & 0xFFFFUL) * 10000UL) >> 16;
    print_str(label);
    put_char('=');
    /* The sign is printed separately because the integer part of a value such as -0.5 is zero. */
    if (v < 0)
        put_char('-');
    print_i32((i32)(m >> 16));
    put_char('.');
    put_char((char)('0' + (int)(frac / 1000)));
    put_char((char)('0' + (int)(frac / 100 % 10)));
    put_char((char)('0' + (int)(frac / 10 % 10)));
    put_char((char)('0' + (int)(frac % 10)));
    put_char(' ');
    print_hex16((u16)((u32)v >> 16));
    print_hex16((u16)v);
    put_char('\n');
}

/* ---- Q15 ---- */
typedef i16 q15;

static q15 q15_sat(i32 v)
{
    return v > 32767L ? 32767 : v < -32768L ? (q15)-32768L : (q15)v;
}

static q15 q15_mul(q15 a, q15 b)
{
    i32 p = (i32)a * (i32)b;
    /* Adding half a unit before the shift rounds to nearest, with halves going up: 3 * -16384 is
       -1.5 units and gives -1. Saturation matters for -32768 squared, which would be 32768. */
    return q15_sat((p + 0x4000L) >> 15);
}

static q15 q15_div(q15 a, q15 b)
{
    i32 n;
    if (b == 0)
        return a < 0 ? (q15)-32768L : 32767;
    /* Widening first makes room for the 15 fraction bits. The quotient truncates toward zero, and
       q15_sat clamps ratios outside the Q15 range. */
    n = (i32)a << 15;
    return q15_sat(n / b);
}

/* ---- integer square root of a 32-bit value, bit by bit ---- */
static u16 isqrt32(u32 v)
{
    u32 root = 0, bit_index = 1UL << 30;
    while (bit_index > v)
        bit_index >>= 2;
    while (bit_index != 0) {
        if (v >= root + bit_index) {
            v -= root + bit_index;
            root = (root >> 1) + bit_index;
        } else {
            root >>= 1;
        }
        bit_index >>= 2;
    }
    return (u16)root;
}

/* ---- CORDIC in Q16.16 radians ---- */
#define CORDIC_STEPS 16
/* Entry i is atan(2^-i) in Q16.16 and must pair with a shift by i in the loops. The first, 51472,
   is pi/4. */
static code const i32 atan_table[CORDIC_STEPS] = {
    51472L, 30386L, 16055L, 8150L, 4091L, 2047L, 1024L, 512L,
    256L,   128L,   64L,    32L,   16L,   8L,    4L,    2L};
/* The 16 rotations lengthen a vector by about 1.6468. Starting from the reciprocal makes the final
   length 1.0, so x and y come out directly as cosine and sine. */
#define CORDIC_GAIN 39797L /* 0.607253 */
#define Q16_HALF_PI 102944L
/* Rounded separately from Q16_HALF_PI, so it is one less than twice that constant. */
#define Q16_PI 205887L

struct vec {
    i32 x, y;
};

/* Rotation mode: starts at (K, 0) and turns by angle in [-pi/2, pi/2]. */
static struct vec cordic_rotate(i32 angle)
{
    struct vec v;
    int i;
    v.x = CORDIC_GAIN;
    v.y = 0;
    for (i = 0; i < CORDIC_STEPS; i++) {
        /* Both shifts are taken before either coordinate changes, because each update needs the
           other's old value. */
        i32 dx = v.y >> i, dy = v.x >> i;
        /* Turns toward a remaining angle of zero. The table sums to 114247, about 1.74 radians, so
           larger angles would not converge; sin_cos folds them first. */
        if (angle >= 0) {
            v.x -= dx;
            v.y += dy;
            angle -= atan_table[i];
        } else {
            v.x += dx;
            v.y -= dy;
            angle += atan_table[i];
        }
    }
    return v;
}

static void sin_cos(i32 angle, i32 *s, i32 *c)
{
    int flip = 0;
    struct vec v;
    while (angle > Q16_PI)
        angle -= 2 * Q16_PI;
    while (angle < -Q16_PI)
        angle += 2 * Q16_PI;
    /* Angles beyond a quarter turn move by pi, and both results are negated to compensate. For 120
       degrees, 137258 becomes -68629, or -60 degrees; its cosine 0.5 turns into -0.5 and its sine
       becomes positive. */
    if (angle > Q16_HALF_PI) {
        angle -= Q16_PI;
        flip = 1;
    } else if (angle < -Q16_HALF_PI) {
        angle += Q16_PI;
        flip = 1;
    }
    v = cordic_rotate(angle);
    *c = flip ? -v.x : v.x;
    *s = flip ? -v.y : v.y;
}

/* Vectoring mode: drives y to zero; the angle collects the turns. */
static i32 atan2_q16(i32 y, i32 x)
{
    i32 angle = 0;
    int i;
    /* The zero vector has no direction, so it is given angle 0. */
    if (x == 0 && y == 0)
        return 0;
    /* The loop needs x positive, so a left-side vector is turned by pi and the angle starts there.
       For y = -3, x = -4 it starts at -pi and adds atan(3/4), about 0.6435, giving roughly -2.498. */
    if (x < 0) {
        angle = y >= 0 ? Q16_PI : -Q16_PI;
        x = -x;
        y = -y;
    }
    for (i = 0; i < CORDIC_STEPS; i++) {
        /* x also grows by the CORDIC gain, but that does not matter because just the angle is
           returned. */
        i32 dx = y >> i, dy = x >> i;
        if (y > 0) {
            x += dx;
            y -= dy;
            angle += atan_table[i];
        } else {
            x -= dx;
            y += dy;
            angle -= atan_table[i];
        }
    }
    /* A result past pi is moved down a full turn to the equivalent negative angle. */
    if (angle > Q16_PI)
        angle -= 2 * Q16_PI;
    return angle;
}

static void check_wide(void)
{
    u64 a = u64_mul32(0xFFFFFFFFUL, 0xFFFFFFFFUL);
    u64 b = u64_mul32(123456789UL, 987654321UL);
    u64 rem, q;
    show_u64("max*max", a);
    show_u64("prod", b);
    show_u64("sum", u64_add(a, b));
    show_u64("diff", u64_sub(b, a));
    show_u64("shl37", u64_shl(u64_make(0, 0x12345678UL), 37));
    show_u64("shr13", u64_shr(a, 13));
    q = u64_divmod(b, u64_make(0, 1000000007UL), &rem);
    show_u64("quot", q);
    show_u64("rem", rem);
    /* Dividing by 2^32 must return the high half as quotient and the low half as remainder, here
       0xFFFFFFFE and 1. */
    q = u64_divmod(a, u64_make(1, 0), &rem);
    show_u64("quot2", q);
    show_u64("rem2", rem);
}

static void check_div32_16(void)
{
    static const u32 nums[] = {0UL, 1UL, 65535UL, 65536UL, 1234567890UL, 0xFFFFFFFFUL};
    static const u16 dens[] = {1, 7, 10, 255, 40000U, 65535U};
    int i, j;
    u32 sum = 0;
    for (i = 0; i < 6; i++) {
        for (j = 0; j < 6; j++) {
            u16 r;
            u32 q = udiv32_16(nums[i], dens[j], &r);
            /* The compiler's own division serves as the reference. */
            if (q != nums[i] / dens[j] || r != nums[i] % dens[j]) {
                print_str("div32_16 mismatch ");
                print_i32((i32)i);
                put_char(' ');
                print_i32((i32)j);
                put_char('\n');
            }
            sum += q ^ r;
        }
    }
    show_hex32("div32_16 sum", sum);
}

static void check_q16(void)
{
    /* Covers ordinary values, the smallest unit, an exact half that rounds up (32768 * 1 gives 1),
       and products that saturate at both ends. */
    static const q16 operands[][2] = {
        {3L * Q16_ONE / 2, 5L * Q16_ONE / 4},
        {-7L * Q16_ONE / 3, 2L * Q16_ONE},
        {1L, 1L},
        {32768L, 1L},
        {0x7FFF0000L, 2L * Q16_ONE},
        {-0x7FFF0000L, 3L * Q16_ONE},
        {100L * Q16_ONE, -100L * Q16_ONE},
        {Q16_ONE / 10, Q16_ONE / 10}};
    int i;
    for (i = 0; i < (int)(sizeof operands / sizeof operands[0]); i++) {
        show_q16("mul", q16_mul(operands[i][0], operands[i][1]));
        show_q16("div", q16_div(operands[i][0], operands[i][1]));
    }
    show_q16("div0", q16_div(-5L, 0));
    show_q16("1/3", q16_from_ratio(1, 3));
    show_q16("-22/7", q16_from_ratio(-22, 7));
    show_q16("355/113", q16_from_ratio(355, 113));
}

static void check_q15(void)
{
    static const q15 pairs[][2] = {{16384, 16384}, {-32767 - 1, -32767 - 1}, {-32767 - 1, 32767},
                                   {12345, -23456}, {1, 1}, {-1, 16384}, {3, -16384}};
    int i;
    for (i = 0; i < 7; i++) {
        print_str("q15 ");
        print_i16(pairs[i][0]);
        put_char(' ');
        print_i16(pairs[i][1]);
        put_char(' ');
        print_i16(q15_mul(pairs[i][0], pairs[i][1]));
        put_char(' ');
        /* Halves the second operand and divides it by the first: 8192 / 16384 gives 16384, or 0.5.
           Other pairs, such as 8192 / -1, saturate. */
        print_i16(q15_div(pairs[i][1] / 2, pairs[i][0]));
        put_char('\n');
    }
}

static void check_isqrt(void)
{
    static const u32 values[] = {0UL, 1UL, 2UL, 3UL, 4UL, 15UL, 16UL, 17UL, 65535UL, 65536UL,
                                 1000000UL, 999999999UL, 0x3FFFFFFFUL, 0xFFFFFFFEUL, 0xFFFFFFFFUL};
    int i;
    for (i = 0; i < 15; i++) {
        u16 r = isqrt32(values[i]);
        u32 sq = (u32)r * r;
        u32 next = (u32)(r + 1UL) * (r + 1UL);
        /* A floor root must satisfy r squared <= value < (r + 1) squared. At r = 65535 the upper
           square is 2^32 and wraps to 0 in 32 bits, so that half of the test is bypassed. */
        int ok = sq <= values[i] && (r == 65535U || next > values[i]);
        print_str("isqrt ");
        print_i32((i32)values[i]);
        put_char(' ');
        print_u16(r);
        print_str(ok ? " ok\n" : " BAD\n");
    }
}

static void check_cordic(void)
{
    static const i16 degrees[] = {0, 30, 45, 60, 90, 120, 135, 180, -30, -90, -150, 270, 400};
    int i;
    for (i = 0; i < (int)(sizeof degrees / sizeof degrees[0]); i++) {
        /* Multiplying before dividing keeps precision, and 400 * 205887 still fits 32 bits. */
        i32 angle = (i32)degrees[i] * Q16_PI / 180, s, c;
        sin_cos(angle, &s, &c);
        print_str("deg ");
        print_i16(degrees[i]);
        put_char('\n');
        show_q16(" sin", s);
        show_q16(" cos", c);
        /* Recovers the angle from its sine and cosine, folded into one turn: 400 degrees comes
           back as about 40. */
        show_q16(" atan2", atan2_q16(s, c));
    }
    show_q16("atan2(1,1)", atan2_q16(1, 1));
    show_q16("atan2(-3,-4)", atan2_q16(-3L * Q16_ONE, -4L * Q16_ONE));
    show_q16("atan2(5,0)", atan2_q16(5L * Q16_ONE, 0));
}

int main(void)
{
    check_wide();
    check_div32_16();
    check_q16();
    check_q15();
    check_isqrt();
    check_cordic();
    return 0;
}
