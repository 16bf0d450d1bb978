/* models: all */
/* Bit variables as operands: &, |, !, == and != between bits, and with chars, ints, longs and
   constants (0 and 1, and others that a bit constant could not stand for); compound
   assignments into bits and into integers; bit results in conditions, as arguments, as
   return values and stored into integers; a bit result kept while the other operand of an
   operator is made, a bit field or a call among them. A bit reads as the 0 or 1 it holds and
   takes any value but 0 as 1. Each line is one combination of the bits x, y and z and of the
   integers beside them. */
#include "xa_test.h"

#ifndef __XA__
#define bit _Bool
#endif

bit x, y, z, r;
static i16 n, n2;
static unsigned char c, c2;
static i32 w, w2;
static struct {
    unsigned low : 3;
    unsigned high : 1;
} s;

static i16 as_int(i16 v) { return v; }
static i32 as_long(i32 v) { return v; }
static unsigned char as_char(unsigned char v) { return v; }

static i16 and_of(void) { return x & y; }
static i16 or_of(void) { return x | y; }
static i16 not_of(void) { return !x; }
static i16 equal_of(void) { return x == y; }

static void digit(i32 v)
{
    if (v < 0) {
        put_char('-');
        v = -v;
    }
    if (v > 65535L) {
        put_char('L');
        v = v >> 16;
    }
    print_u16((u16)v);
    put_char(' ');
}

static void end_line(void) { put_char('\n'); }

static void between_bits(void)
{
    print_str("bits ");
    r = x & y; digit(r);
    r = x | y; digit(r);
    r = !x; digit(r);
    r = x == y; digit(r);
    r = x != y; digit(r);
    r = x && y; digit(r);
    r = x || y; digit(r);
    n2 = x & y; digit(n2);
    n2 = x | y; digit(n2);
    n2 = x == y; digit(n2);
    n2 = !y; digit(n2);
    end_line();
}

/* Results of bit operators as operands: the first one made waits in a register. */
static void nested(void)
{
    print_str("nested ");
    n2 = (x & y) & (x | y); digit(n2);
    n2 = (x | y) | (y & z); digit(n2);
    r = (x & y) | (z & x); digit(r);
    r = (x | y) & !z; digit(r);
    r = !(x & y); digit(r);
    r = (x | z) == (y | z); digit(r);
    r = (x & y) != (x | n); digit(r);
    n2 = (x & y) ? 3 : 4; digit(n2);
    n2 = (x | y) & n; digit(n2);
    n2 = s.high & (x | y); digit(n2);
    r = s.high == (x & z); digit(r);
    n2 = as_int(n) & (x | z); digit(n2);
    end_line();
}

static void with_constants(void)
{
    print_str("constants ");
    r = x & 1; digit(r);
    r = x & 0; digit(r);
    r = x | 1; digit(r);
    r = x | 0; digit(r);
    r = x ^ 1; digit(r);
    r = x ^ 0; digit(r);
    r = 1 & x; digit(r);
    r = x & 2; digit(r);
    r = x | 2; digit(r);
    r = x ^ 2; digit(r);
    n2 = x | 2; digit(n2);
    n2 = x ^ 3; digit(n2);
    n2 = x & 3; digit(n2);
    n2 = x == 2; digit(n2);
    n2 = x != 2; digit(n2);
    n2 = x == 1; digit(n2);
    n2 = x < 1; digit(n2);
    n2 = x > 0; digit(n2);
    n2 = x >= 1; digit(n2);
    n2 = x <= 0; digit(n2);
    end_line();
}

static void with_integers(void)
{
    print_str("integers ");
    r = x & n; digit(r);
    r = n & x; digit(r);
    r = x | c; digit(r);
    r = x ^ n; digit(r);
    r = x & w; digit(r);
    r = x | w; digit(r);
    n2 = x & n; digit(n2);
    n2 = x | n; digit(n2);
    n2 = x ^ n; digit(n2);
    n2 = x == n; digit(n2);
    n2 = x != c; digit(n2);
    n2 = x < n; digit(n2);
    w2 = x | w; digit(w2);
    w2 = w & y; digit(w2);
    end_line();
}

static void compound(void)
{
    print_str("compound ");
    r = x; r &= y; digit(r);
    r = x; r |= y; digit(r);
    r = x; r &= 2; digit(r);
    r = x; r |= 2; digit(r);
    r = x; r ^= 1; digit(r);
    r = x; r ^= 2; digit(r);
    r = x; r ^= n; digit(r);
    r = x; r &= n; digit(r);
    r = x; r |= w; digit(r);
    r = x; r |= c; digit(r);
    r = x; r &= 0; digit(r);
    n2 = n; n2 &= x; digit(n2);
    n2 = n; n2 |= x; digit(n2);
    n2 = n; n2 ^= y; digit(n2);
    w2 = w; w2 |= x; digit(w2);
    c2 = c; c2 &= y; digit(c2);
    end_line();
}

static void stores(void)
{
    print_str("stores ");
    r = n; digit(r);
    r = c; digit(r);
    r = w; digit(r);
    r = n & 2; digit(r);
    r = 5; digit(r);
    n2 = x; digit(n2);
    c2 = y; digit(c2);
    w2 = x; digit(w2);
    end_line();
}

static void conditions(void)
{
    i16 loops = 0;
    print_str("conditions ");
    digit((x & y) ? 1 : 0);
    if (x | y) digit(1); else digit(0);
    if (x & n) digit(1); else digit(0);
    if (x == y) digit(1); else digit(0);
    if (!x) digit(1); else digit(0);
    if (x && y) digit(1); else digit(0);
    if (x || n) digit(1); else digit(0);
    if (x ^ 1) digit(1); else digit(0);
    if ((x & y) | z) digit(1); else digit(0);
    r = x | y;
    while (r & (x | z)) {
        loops++;
        r = 0;
    }
    digit(loops);
    end_line();
}

static void calls(void)
{
    print_str("calls ");
    digit(as_int(x & y));
    digit(as_int(x | y));
    digit(as_int(!x));
    digit(as_int(x));
    digit(as_long(x | y));
    digit(as_char(x & y));
    digit(as_int((x & y) | (y & z)));
    digit(and_of());
    digit(or_of());
    digit(not_of());
    digit(equal_of());
    digit(as_int(y) + and_of() * 2 + or_of() * 4);
    end_line();
}

int main(void)
{
    i16 k;
    for (k = 0; k < 8; k++) {
        x = k & 1;
        y = (k >> 1) & 1;
        z = (k >> 2) & 1;
        n = (i16)(k * 2 - 5);
        c = (unsigned char)(k & 6);
        w = k & 4 ? 0x10000L : (i32)(k & 2);
        s.low = k;
        s.high = k >> 2;
        show("k", k);
        between_bits();
        nested();
        with_constants();
        with_integers();
        compound();
        stores();
        conditions();
        calls();
    }
    return 0;
}
