/* models: all */
/* Long arithmetic through the run-time library: multiply, divide and remainder signed and
   unsigned (negative operands included), by a power of two (a shift) and by a one-word
   divisor (hardware division), shifts, complements, comparisons (with constants whose low
   word is 0 too) and conversions. */
#include "xa_test.h"

static void print_u32(u32 v)
{
    char digits[11];
    i16 n = 0;
    do {
        digits[n] = (char)('0' + (char)(v % 10));
        n++;
        v /= 10;
    } while (v != 0);
    while (n > 0) {
        n--;
        put_char(digits[n]);
    }
}

static void show_l(const char *label, i32 v)
{
    print_str(label);
    put_char('=');
    if (v < 0) {
        put_char('-');
        print_u32((u32)0 - (u32)v);
    } else {
        print_u32((u32)v);
    }
    put_char('\n');
}

/* Relations with constants whose low word is 0, at both sides of each bound. */
static i16 zero_low_relations(i32 v)
{
    return (i16)((v >= 0) + (v < 0x30000L) * 2 + (v >= -65536L) * 4 + ((u32)v < 0x10000UL) * 8 +
                 ((u32)v >= 0x80000000UL) * 16 + (v > 0x10000L) * 32 + (v <= -65536L) * 64);
}

i32 g_big = 123456789;
u32 g_ubig = 4000000000u;

int main(void)
{
    i32 a = g_big, b = -9876;
    u32 u = g_ubig;
    i16 narrow_value = -3;
    show_l("add", a + b);
    show_l("sub", a - b);
    show_l("mul", b * 321);
    show_l("div", a / b);
    show_l("rem", a % b);
    show_l("divneg", -a / 1000);
    show_l("remneg", -a % 1000);
    show_l("udiv", (i32)(u / 3u));
    show_l("urem", (i32)(u % 7u));
    show_l("mulpow", b * 64);
    show_l("umulpow", (i32)(((u + 3u) * 0x40000000UL) >> 2));
    show_l("udivword", (i32)(u / 40009u));
    show_l("uremword", (i32)(u % 40009u));
    show_l("divword", -a / 30000);
    show_l("remword", -a % 30000);
    show_l("shl", a << 3);
    show_l("shr", b >> 4);
    show_l("ushr", (i32)(u >> 16));
    show_l("neg", -a);
    show_l("cpl", ~a);
    show_l("ucpl", (i32)(~u >> 1));
    show_l("cplconst", ~0x10000L);
    show_l("cplmask", a & ~0xFFL);
    show_l("widen", narrow_value);
    show("zero low", zero_low_relations(0) + zero_low_relations(-1) * 128);
    show("zero low 3", zero_low_relations(0x2FFFFL) + zero_low_relations(0x30000L) * 128);
    show("zero low 1", zero_low_relations(0xFFFFL) + zero_low_relations(0x10000L) * 128);
    show("zero low -1", zero_low_relations(-65536L) + zero_low_relations(-65537L) * 128);
    show_l("lt", a < b);
    show_l("gtu", u > 3000000000u);
    show("narrow", (i16)a);
    a *= 2;
    a -= 18;
    show_l("compound", a);
    return 0;
}
