/* A floating-point formatter (fixed and exponent notation with rounding, as printf's %.Nf and %.Ne) and series-based math routines (sqrt by Newton, exp, log, sin and cos by range reduction and Taylor series, pow by squaring) on doubles, printed with enough digits to be exact. models: all */
/* Digits come out of repeated multiplication by ten on a value scaled into [1, 10); rounding
   adds half an ulp of the last printed digit; special values print as inf and nan. */
#include "xa_test.h"

/* Digits come out lowest first, so they are kept in d and printed backwards. The do loop runs at
   least once, which makes 0 print as "0", and ten places hold the largest 32-bit value,
   4294967295. */
static void put_digits_u32(u32 v)
{
    char d[10];
    int n = 0;
    do {
        d[n++] = (char)('0' + (int)(v % 10));
        v /= 10;
    } while (v);
    while (n)
        put_char(d[--n]);
}

/* Binary powering: base is squared once per bit of e, and r takes the squares whose bit is set.
   For e = 5 (binary 101) r takes 10 and then 10000. A negative exponent is the reciprocal of the
   positive power. */
static double pow10i(int e)
{
    double r = 1.0, base = 10.0;
    int neg = e < 0;
    if (neg)
        e = -e;
    while (e) {
        if (e & 1)
            r *= base;
        base *= base;
        e >>= 1;
    }
    return neg ? 1.0 / r : r;
}

/* NaN is the only value that compares unequal to itself. */
static int is_nan(double x) { return x != x; }
/* Infinity minus itself is NaN while a finite x - x is 0; NaN has to be ruled out first because it
   would pass the second test too. */
static int is_inf(double x) { return !is_nan(x) && is_nan(x - x); }

/* %.<prec>f for |x| below 4e9. */
static void print_fixed(double x, int prec)
{
    double scale = pow10i(prec), whole, frac;
    u32 ip, fp;
    int i;
    if (is_nan(x)) {
        print_str("nan");
        return;
    }
    /* Negative zero is not below 0, so its sign shows only in 1 / x, which is minus infinity. The
       sign goes out before the infinity test so that "-inf" needs no case of its own. */
    if (x < 0 || (x == 0 && 1 / x < 0)) {
        put_char('-');
        x = -x;
    }
    if (is_inf(x)) {
        print_str("inf");
        return;
    }
    /* Rounding before the split lets a carry reach the whole part: 9.99999 with prec 4 becomes
       10.00004, so ip is 10 and fp is 0. Rounding frac alone would need a separate carry. */
    x += 0.5 / scale;
    ip = (u32)x;
    whole = (double)ip;
    frac = (x - whole) * scale;
    fp = (u32)frac;
    put_digits_u32(ip);
    if (prec > 0) {
        /* Nine places bound prec; up to there the scaled fraction also fits in 32 bits. */
        char d[9];
        put_char('.');
        /* Filling exactly prec places from the right keeps the zeros after the point: fp = 500
           with prec 4 gives 0500. */
        for (i = prec - 1; i >= 0; i--) {
            d[i] = (char)('0' + (int)(fp % 10));
            fp /= 10;
        }
        for (i = 0; i < prec; i++)
            put_char(d[i]);
    }
}

/* %.<prec>e */
static void print_exp(double x, int prec)
{
    int e = 0, i;
    if (x < 0) {
        put_char('-');
        x = -x;
    }
    /* Zero skips the scaling, since multiplying it by ten would never bring it up to 1. The value
       has to be finite for the loops to end. */
    if (x != 0) {
        while (x >= 10.0) {
            x /= 10.0;
            e++;
        }
        while (x < 1.0) {
            x *= 10.0;
            e--;
        }
        x += 0.5 * pow10i(-prec);
        /* The rounding can push the value out of [1, 10) again: 9.9999999 with prec 6 becomes
           10.0000004, which prints as 1.000000e+001. */
        if (x >= 10.0) {
            x /= 10.0;
            e++;
        }
    }
    for (i = 0; i <= prec; i++) {
        int digit = (int)x;
        put_char((char)('0' + digit));
        if (i == 0 && prec > 0)
            put_char('.');
        x = (x - digit) * 10.0;
    }
    put_char('e');
    put_char(e < 0 ? '-' : '+');
    if (e < 0)
        e = -e;
    put_char((char)('0' + e / 100));
    put_char((char)('0' + e / 10 % 10));
    put_char((char)('0' + e % 10));
}

/* Newton steps average x and a / x until the value repeats. The limit of 60 ends the loop even if
   rounding makes two neighbouring values alternate. */
static double my_sqrt(double a)
{
    double x = a > 1 ? a / 2 : 1.0, prev;
    int i;
    if (a <= 0)
        return 0;
    for (i = 0; i < 60; i++) {
        prev = x;
        x = 0.5 * (x + a / x);
        if (x == prev)
            break;
    }
    return x;
}

/* Halves x until it lies in [-0.5, 0.5], where the series converges fast, then squares the sum
   once per halving. For x = 10 five halvings give 0.3125, and five squarings undo them. */
static double my_exp(double x)
{
    double sum = 1.0, term = 1.0;
    int n, k = 0;
    while (x > 0.5) {
        x /= 2;
        k++;
    }
    while (x < -0.5) {
        x /= 2;
        k++;
    }
    for (n = 1; n < 30; n++) {
        term *= x / n;
        sum += term;
    }
    while (k--)
        sum *= sum;
    return sum;
}

/* log by atanh series on the mantissa after scaling by powers of two. */
static double my_log(double x)
{
    const double ln2 = 0.69314718055994530942;
    int k = 0, n;
    double y, y2, sum, term;
    /* Leaves x in [0.75, 1.5] with the power of two in k: 10 becomes 1.25 with k = 3. The argument
       must be positive, as zero would double forever. */
    while (x > 1.5) {
        x /= 2;
        k++;
    }
    while (x < 0.75) {
        x *= 2;
        k--;
    }
    /* log x is twice atanh of y, and the range above keeps y within about -0.143 to 0.2, so the
       odd powers die out quickly. */
    y = (x - 1) / (x + 1);
    y2 = y * y;
    sum = 0;
    term = y;
    for (n = 1; n < 60; n += 2) {
        sum += term / n;
        term *= y2;
    }
    return 2 * sum + k * ln2;
}

static const double pi = 3.14159265358979323846;

static double my_sin(double x)
{
    double sum, term, x2;
    int n, sign = 1;
    /* Whole turns come off one at a time, so the time grows with the argument; 100 takes 16 turns. */
    while (x > pi)
        x -= 2 * pi;
    while (x < -pi)
        x += 2 * pi;
    if (x < 0) {
        x = -x;
        sign = -1;
    }
    /* sin(pi - x) equals sin x, so folding at pi / 2 keeps the series argument small. */
    if (x > pi / 2)
        x = pi - x;
    x2 = x * x;
    sum = term = x;
    for (n = 3; n < 30; n += 2) {
        term *= -x2 / ((n - 1) * n);
        sum += term;
    }
    return sign * sum;
}

static double my_cos(double x) { return my_sin(x + pi / 2); }

static double my_pow(double b, int e)
{
    double r = 1;
    int neg = e < 0;
    if (neg)
        e = -e;
    while (e) {
        if (e & 1)
            r *= b;
        b *= b;
        e >>= 1;
    }
    return neg ? 1 / r : r;
}

static void line_fixed(const char *label, double v, int prec)
{
    print_str(label);
    put_char('=');
    print_fixed(v, prec);
    put_char('\n');
}

static void line_exp(const char *label, double v, int prec)
{
    print_str(label);
    put_char('=');
    print_exp(v, prec);
    put_char('\n');
}

int main(void)
{
    double zero = 0.0, inf, nan;
    static const double samples[] = {0.0, 1.0, -2.5, 3.14159, 123456.789, 0.000123456, 1e-10, 9.9999999};
    int i;

    inf = 1.0 / zero;
    nan = inf - inf;
    for (i = 0; i < (int)(sizeof samples / sizeof samples[0]); i++) {
        print_fixed(samples[i], 4);
        put_char(' ');
        print_exp(samples[i], 6);
        put_char('\n');
    }
    line_fixed("inf", inf, 2);
    line_fixed("-inf", -inf, 2);
    line_fixed("nan", nan, 2);
    line_fixed("neg zero", -zero, 1);
    line_fixed("round up", 0.9995, 3);
    line_fixed("round carry", 9.99999, 4);
    line_exp("big", 6.02214076e23, 8);
    line_exp("small", 1.602176634e-19, 8);
    line_exp("1/3", 1.0 / 3, 15);

    line_fixed("sqrt 2", my_sqrt(2), 8);
    line_fixed("sqrt 1e6", my_sqrt(1e6), 8);
    line_fixed("sqrt 0.0625", my_sqrt(0.0625), 8);
    line_fixed("exp 1", my_exp(1), 8);
    line_fixed("exp -3", my_exp(-3), 8);
    line_fixed("exp 10", my_exp(10), 4);
    line_fixed("log 10", my_log(10), 8);
    line_fixed("log 0.001", my_log(0.001), 8);
    line_fixed("log e", my_log(my_exp(1)), 8);
    line_fixed("sin pi/6", my_sin(pi / 6), 8);
    line_fixed("sin 100", my_sin(100), 6);
    line_fixed("cos pi/3", my_cos(pi / 3), 8);
    line_fixed("sin2+cos2", my_sin(1.234) * my_sin(1.234) + my_cos(1.234) * my_cos(1.234), 8);
    line_fixed("pow 1.5^10", my_pow(1.5, 10), 6);
    line_exp("pow 2^-20", my_pow(2, -20), 10);
    show("sqrt exact", my_sqrt(144) == 12.0);
    /* The conversion drops the fraction toward zero and gives -7, not the floor, -8. */
    show("floor cast", (i16)(-7.9));
    /* 3e9 is beyond a signed 32-bit value, so this needs the unsigned conversion; the quotient is
       3000. */
    show("u32 cast", (i16)((u32)3e9 / 1000000UL));
    return 0;
}
