/* Multi-precision unsigned arithmetic on arrays of 16-bit limbs with 32-bit intermediates (add, subtract with borrow, multiply, divide by a small number, compare, shifts) prints factorials, powers of two, Fibonacci numbers and a modular exponentiation in decimal and hex. models: all */
/* Carries and borrows travel through u32 temporaries and their high halves; structures holding
   limb arrays are passed by pointer, assigned as wholes and returned by value. */
#include "xa_test.h"

/* Stores a number as limbs, least significant first, with a count of those in use; limbs past the
   count are unset and must not be read. Comparison trusts the count, so results are trimmed of
   zero top limbs. Operands come in by pointer and results go back by value, which lets a caller
   assign a result over its own operand. Trimming, shifting and small division work in place
   instead. Capacity is 192 bits, and carries beyond it are dropped. */
#define LIMBS 12

typedef struct {
    u16 n; /* limbs in use; 0 is the number zero */
    u16 d[LIMBS];
} big;

/* Splits off the low 16 bits until nothing is left: 0x12345 becomes {0x2345, 1}, and 0 gives a
   count of 0. */
static big big_from(u32 v)
{
    big r;
    r.n = 0;
    while (v) {
        r.d[r.n++] = (u16)v;
        v >>= 16;
    }
    return r;
}

static void trim(big *a)
{
    while (a->n > 0 && a->d[a->n - 1] == 0)
        a->n--;
}

/* A longer number wins without a look at its limbs, so both operands must be trimmed; equal
   lengths are decided by the highest differing limb. */
static int big_cmp(const big *a, const big *b)
{
    int i;
    if (a->n != b->n)
        return a->n < b->n ? -1 : 1;
    for (i = (int)a->n - 1; i >= 0; i--)
        if (a->d[i] != b->d[i])
            return a->d[i] < b->d[i] ? -1 : 1;
    return 0;
}

static big big_add(const big *a, const big *b)
{
    big r;
    u32 carry = 0;
    u16 i, n = a->n > b->n ? a->n : b->n;
    for (i = 0; i < n; i++) {
        /* Two limbs and a carry reach at most 131071, hence the 32-bit sum; the shorter operand
           counts as zero beyond its length. */
        carry += (u32)(i < a->n ? a->d[i] : 0) + (i < b->n ? b->d[i] : 0);
        r.d[i] = (u16)carry;
        carry >>= 16;
    }
    r.n = n;
    if (carry && n < LIMBS)
        r.d[r.n++] = (u16)carry;
    return r;
}

/* a - b for a >= b. */
static big big_sub(const big *a, const big *b)
{
    big r;
    i32 borrow = 0;
    u16 i;
    for (i = 0; i < a->n; i++) {
        /* t lies between -65536 and 65535. A negative t borrows 65536 from the next limb: 0 - 1
           stores 65535 with borrow 1. */
        i32 t = (i32)a->d[i] - (i < b->n ? b->d[i] : 0) - borrow;
        borrow = t < 0;
        r.d[i] = (u16)(t + (borrow ? 65536L : 0));
    }
    r.n = a->n;
    trim(&r);
    return r;
}

static big big_mul(const big *a, const big *b)
{
    big r;
    u16 i, j;
    r.n = (u16)(a->n + b->n);
    if (r.n > LIMBS)
        r.n = LIMBS;
    /* The rows below add into these limbs, so they must start at zero. */
    for (i = 0; i < r.n; i++)
        r.d[i] = 0;
    for (i = 0; i < a->n; i++) {
        u32 carry = 0;
        for (j = 0; j < b->n && i + j < LIMBS; j++) {
            /* The largest case, 65535 * 65535 + 65535 + 65535, is exactly 0xFFFFFFFF and still
               fits u32. */
            carry += (u32)a->d[i] * b->d[j] + r.d[i + j];
            r.d[i + j] = (u16)carry;
            carry >>= 16;
        }
        if (i + j < LIMBS)
            r.d[i + j] = (u16)carry;
    }
    trim(&r);
    return r;
}

/* Long division from the top limb: rem stays below divisor, so each quotient fits one limb. The
   quotient replaces a; divisor must not be 0. */
static u16 big_divmod_small(big *a, u16 divisor)
{
    u32 rem = 0;
    int i;
    for (i = (int)a->n - 1; i >= 0; i--) {
        rem = (rem << 16) | a->d[i];
        a->d[i] = (u16)(rem / divisor);
        rem %= divisor;
    }
    trim(a);
    return (u16)rem;
}

static void big_shl1(big *a)
{
    u16 carry = 0, i;
    for (i = 0; i < a->n; i++) {
        u16 next = (u16)(a->d[i] >> 15);
        a->d[i] = (u16)((a->d[i] << 1) | carry);
        carry = next;
    }
    if (carry && a->n < LIMBS)
        a->d[a->n++] = 1;
}

/* a mod m by shift and subtract. */
static big big_mod(const big *a, const big *m)
{
    big r = big_from(0);
    int i, b;
    for (i = (int)a->n - 1; i >= 0; i--) {
        for (b = 15; b >= 0; b--) {
            big_shl1(&r);
            if ((a->d[i] >> b) & 1) {
                /* A zero r has no limb in use, so d[0] has to be set up before the bit is put in. */
                if (r.n == 0)
                    r.n = 1, r.d[0] = 0;
                r.d[0] |= 1;
            }
            /* r was below m before the doubling, so it is now below 2m and one subtraction is
               enough. */
            if (big_cmp(&r, m) >= 0)
                r = big_sub(&r, m);
        }
    }
    return r;
}

static void print_big_dec(const big *a)
{
    /* Digits are collected lowest first and printed backwards; 192 bits need at most 58 of them. */
    char digits[LIMBS * 5 + 1];
    int n = 0;
    big t = *a;
    if (t.n == 0)
        digits[n++] = '0';
    while (t.n > 0) {
        u16 chunk = big_divmod_small(&t, 10000);
        int k;
        for (k = 0; k < 4; k++) {
            digits[n++] = (char)('0' + chunk % 10);
            chunk /= 10;
            /* Stops leading zeros in the top chunk alone; lower chunks must give four digits.
               120005 splits into 5 and 12, stored as 5, 0, 0, 0, 2, 1. */
            if (t.n == 0 && chunk == 0)
                break;
        }
    }
    while (n > 0)
        put_char(digits[--n]);
}

static void print_big_hex(const big *a)
{
    int i;
    if (a->n == 0)
        put_char('0');
    for (i = (int)a->n - 1; i >= 0; i--)
        print_hex16(a->d[i]);
}

static void show_big(const char *label, const big *a)
{
    print_str(label);
    put_char('=');
    print_big_dec(a);
    print_str(" 0x");
    print_big_hex(a);
    put_char('\n');
}

int main(void)
{
    big f = big_from(1), k, two = big_from(2), p = big_from(1), a, b, t, m, base, e, result;
    u16 i;

    for (i = 1; i <= 30; i++) {
        k = big_from(i);
        f = big_mul(&f, &k);
        if (i == 8 || i == 13 || i == 20 || i == 25 || i == 30) {
            print_str("fact ");
            print_u16(i);
            put_char(' ');
            show_big("", &f);
        }
    }
    for (i = 0; i < 100; i++)
        p = big_mul(&p, &two);
    show_big("2^100", &p);
    t = big_from(1);
    t = big_sub(&p, &t);
    show_big("2^100-1", &t);
    show("cmp", big_cmp(&t, &p));
    /* Overwrites t with the quotient; the remainder is 1, since 2^99 leaves 1 when divided by 7. */
    show("mod 7", (i16)big_divmod_small(&t, 7));

    a = big_from(0);
    b = big_from(1);
    for (i = 0; i < 150; i++) {
        t = big_add(&a, &b);
        a = b;
        b = t;
    }
    show_big("fib 150", &a);

    /* 3^200 mod (2^61 - 1) by square and multiply. */
    m = big_from(1);
    for (i = 0; i < 61; i++)
        big_shl1(&m);
    t = big_from(1);
    m = big_sub(&m, &t);
    show_big("m", &m);
    base = big_from(3);
    e = big_from(200);
    result = big_from(1);
    /* Takes the exponent's bits from the lowest up, halving e each time. base stays below 2^61, so
       its square fits in 8 limbs. */
    while (e.n > 0) {
        if (e.d[0] & 1) {
            t = big_mul(&result, &base);
            result = big_mod(&t, &m);
        }
        t = big_mul(&base, &base);
        base = big_mod(&t, &m);
        big_divmod_small(&e, 2);
    }
    show_big("3^200 mod m", &result);
    return 0;
}
