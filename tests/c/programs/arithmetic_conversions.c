/* The usual arithmetic conversions as a conformance suite checks them: signed and unsigned char, short, int, unsigned int, long and unsigned long mixed in arithmetic, comparisons, shifts by variable counts (0 to 31), division and remainder of negatives, conversions between every integer type and float and double both ways, and the types of integer constants; results that depend on the width of int are checked against that width. models: all */
/* The operands come from volatile objects so that every operation is made at run time. */
#include "xa_test.h"

/* 1 where int has 16 bits (the XA), 0 where it is wider (the host). */
#define INT16 (sizeof(int) == 2)

static volatile signed char sc_m5 = -5, sc_max = 127, sc_min = -128;
static volatile unsigned char uc_200 = 200, uc_255 = 255, uc_7 = 7;
static volatile char ch_m1 = -1, ch_a = 'a';
static volatile short sh_m300 = -300, sh_max = 32767;
static volatile unsigned short us_big = 65000u;
static volatile i16 i_m7 = -7, i_7 = 7, i_m1 = -1, i_2 = 2;
static volatile u16 u_1 = 1, u_max = 65535u, u_40000 = 40000u;
static volatile i32 l_m1 = -1L, l_m7 = -7L, l_big = 100000L, l_1 = 1L;
static volatile u32 ul_1 = 1UL, ul_max = 0xFFFFFFFFUL, ul_3g = 3000000000UL;
static volatile float f_37 = 3.75f, f_m37 = -3.75f;
static volatile double d_m123 = -123456.9, d_50000 = 50000.0, d_3g = 3000000000.0;

static void section(const char *name)
{
    print_str("-- ");
    print_str(name);
    put_char('\n');
}

/* Promotions of the narrow types: sign or zero extension to the operation's width. */
static void narrow_promotions(void)
{
    section("promotions");
    show_i32("sc+l", sc_m5 + l_big);
    show_i32("uc+l", uc_200 + l_m1);
    show_i32("ch*l", ch_m1 * l_big);
    show_i32("sh-l", sh_m300 - l_big);
    show_hex32("us+ul", us_big + ul_1);
    show("sc*sc", sc_min * sc_m5 / 5);
    show("uc*uc", (i16)(uc_255 * uc_7));
    show("sc+uc", sc_max + uc_200);
    show("-uc", -uc_7);
    show("~uc", ~uc_7);
    show("~sc", ~sc_m5);
    show("uc<<4", uc_255 << 4 >> 4);
    show("ch<uc", ch_m1 < uc_7);
    show("sc==ch", sc_m5 + 4 == ch_m1);
    show("ch_a", ch_a - 'a' + 1);
}

/* unsigned int beside long: a 16-bit unsigned int fits a long, so the pair is long. */
static void unsigned_int_and_long(void)
{
    section("unsigned int with long");
    show_i32("u+l", u_max + l_1);
    show_i32("u*l", u_40000 * l_m1);
    show_i32("l-u", l_m7 - u_40000);
    show("u>l", u_max > l_m1);
    show("l<u", l_m7 < u_1);
    show_i32("u/l", u_40000 / l_m7);
    show_i32("u%l", u_40000 % l_m7);
    show_hex32("u|l", u_40000 | l_m1 << 20);
    show_hex32("u+ul", u_max + ul_1);
    show_hex32("ul-u", ul_1 - u_max);
    show("i<ul", i_m1 < ul_1);
    show("l<ul", l_m1 < ul_1);
    show_hex32("i+ul", i_m1 + ul_1 + ul_1);
}

/* int beside unsigned int: with a 16-bit int the pair is unsigned, with a wider int an
   unsigned short promotes to int. */
static void int_and_unsigned_int(void)
{
    section("int with unsigned int");
    show_hex("u+i", (u16)(u_1 + i_m7));
    show_hex("u*i", (u16)(u_40000 * i_2));
    show("i<u", (i_m1 < u_1) == (INT16 ? 0 : 1));
    show("u>i", (u_1 > i_m7) == (INT16 ? 0 : 1));
    show("u/i", (u16)(u_40000 / i_m1) == (INT16 ? 0 : 25536u));
    show_hex("i/u", (u16)(i_m7 / u_1));
    show("-u", (u16)-u_1);
    show("sh+us", (u16)(sh_m300 + us_big));
}

static void shifts(void)
{
    volatile i16 n;
    u32 ul_acc = 0;
    i32 l_acc = 0;
    u16 u_acc = 0;
    i16 i_acc = 0;

    section("shifts");
    for (n = 0; n < 32; n++) {
        ul_acc ^= (ul_max >> n) + (ul_1 << n) + (ul_3g >> n);
        l_acc += (l_m7 >> n) ^ (l_big << (n & 7));
    }
    for (n = 0; n < 16; n++) {
        u_acc ^= (u16)((u_max >> n) + (u16)(u_1 << n) + (u_40000 >> n));
        i_acc += i_m7 >> n;
    }
    show_hex32("ul", ul_acc);
    show_i32("l", l_acc);
    show_hex("u", u_acc);
    show("i", i_acc);
    n = 0;
    show_hex32("ul<<0", ul_3g << n);
    show_hex("u>>0", u_40000 >> n);
    n = 15;
    show_hex("u<<15", (u16)(u_1 << n));
    show_hex("u>>15", u_max >> n);
    show("i>>15", i_m1 >> n);
    show_hex("uc<<15>>15", (u16)((u16)(uc_7 << n) >> n));
    n = 31;
    show_hex32("ul>>31", ul_max >> n);
    show_hex32("ul<<31", ul_1 << n);
    show_i32("l>>31", l_m7 >> n);
    n = 16;
    show_hex32("l<<16", (u32)l_big << n);
    show_hex32("ul>>16", ul_3g >> n);
    show_hex32("us<<n", (u32)us_big << n);
    n = 3;
    show_hex32("l<<=", (l_acc = l_m1, l_acc <<= n, (u32)l_acc));
    show("sc>>=", (i_acc = sc_min, i_acc >>= n, i_acc));
    show_hex("shift by long", (u16)(u_40000 >> l_1));
    show_hex32("long by char", ul_max >> uc_7);
}

static void division(void)
{
    static const i16 num[] = { 7, -7, 7, -7, 0, 1, -1, 32767, -32767 };
    static const i16 den[] = { 2, 2, -2, -2, 3, -3, 3, -1, 10 };
    i16 k;
    section("division");
    for (k = 0; k < 9; k++) {
        volatile i16 a = num[k], b = den[k];
        volatile i32 la = a * 10000L, lb = b;
        volatile signed char ca = (signed char)(a % 100), cb = (signed char)b;
        print_i16(a / b);
        put_char(' ');
        print_i16(a % b);
        put_char(' ');
        print_i32(la / lb);
        put_char(' ');
        print_i32(la % lb);
        put_char(' ');
        print_i16(ca / cb);
        put_char(' ');
        print_i16(ca % cb);
        put_char(' ');
        print_i16((a / b) * b + a % b == a);
        put_char('\n');
    }
    show_i32("ul/l", (i32)(ul_3g / (u32)l_big));
    show_hex32("ul%", ul_max % 1000UL);
    show("uc/sc", uc_200 / sc_m5);
    show("uc%sc", uc_200 % sc_m5);
    show("sh/uc", sh_m300 / uc_7);
    show("us%i", (i16)(us_big % 1000));
}

static void floating_conversions(void)
{
    volatile float f;
    volatile double d;
    volatile u16 u;
    volatile i32 l;
    volatile u32 ul;
    volatile unsigned char uc;
    volatile signed char sc;

    section("floating");
    show("(i)f", (i16)f_37);
    show("(i)-f", (i16)f_m37);
    show_i32("(l)d", (i32)d_m123);
    u = (u16)d_50000;
    show_u("(u)d", u);
    ul = (u32)d_3g;
    show_hex32("(ul)d", ul);
    uc = (unsigned char)(f_37 * 60.0f);
    show("(uc)f", uc);
    sc = (signed char)f_m37;
    show("(sc)f", sc);
    d = ul_max;
    show_hex32("ul->d->ul", (u32)d);
    show("d==ul", d == 4294967295.0);
    d = u_40000;
    show("u->d", d == 40000.0);
    d = l_m7;
    show("l->d", d == -7.0);
    f = l_big;
    show_i32("l->f->l", (i32)f);
    l = 16777217L;
    f = (float)l;
    show_i32("2^24+1", (i32)f);
    f = uc_255;
    show("uc->f", (i16)f);
    f = sc_min;
    show("sc->f", (i16)f);
    f = ch_m1;
    show("ch->f", (i16)f);
    d = i_m7 / 2;
    show("i/2->d", (i16)(d * 10));
    d = i_m7 / 2.0;
    show("i/2.0", (i16)(d * 10));
    d = u_40000 * 2.0;
    show_i32("u*2.0", (i32)d);
    f = (float)(u_40000 / 3);
    show_u("u/3->f", (u16)f);
    show("f<i", f_m37 < i_m1);
    show("u>f", u_max > f_37);
    show("ul>d", ul_max > 4294967294.5);
    show("sc==f", sc_m5 == -5.0f);
    show_i32("mix", (i32)(uc_200 + sh_m300 * f_37 - l_m7 / 2.0));
}

static void compound_conversions(void)
{
    volatile unsigned char uc = 250;
    volatile signed char sc = 120;
    volatile i16 i = 7;
    volatile u16 u = 3;
    volatile i32 l = -1;
    volatile u32 ul = 5;
    volatile short s = 100;

    section("compound");
    uc += 10;
    show("uc+=10", uc);
    sc += 10;
    show("sc+=10", sc);
    uc++;
    uc--;
    uc--;
    show("uc--", uc);
    i /= 2.0;
    show("i/=2.0", i);
    s *= 1.5;
    show("s*=1.5", s);
    u -= 4;
    show_hex("u-=4", u);
    l += u_max;
    show_i32("l+=u", l);
    ul -= i_m7;
    show_hex32("ul-=i", ul);
    ul *= sc_m5;
    show_hex32("ul*=sc", ul);
    i = 100;
    i *= uc_200;
    show("i*=uc", i);
    uc = 3;
    uc -= 5;
    show("uc-=5", uc);
    l = 100000L;
    l /= i_m7;
    show_i32("l/=i", l);
    i = -100;
    i %= uc_7;
    show("i%=uc", i);
    u = 40000u;
    u >>= uc_7;
    show_u("u>>=uc", u);
    uc = 0x81;
    uc <<= 1;
    show_hex("uc<<=1", uc);
    sc = -128;
    sc = -sc;
    show("-sc", sc == -128 || sc == 128 - 256);
}

/* Integer constants take the first type of their list that holds the value: with a 16-bit
   int, 32768 is a long and 0x8000 an unsigned int. */
static void constant_types(void)
{
    volatile i16 m1 = -1;
    section("constants");
    show("-1<32768", m1 < 32768);
    show("-1<0xFFFFu", m1 < 0xFFFFu);
    show("-1<0x8000", (m1 < 0x8000) == (INT16 ? 0 : 1));
    show("-1L<0x8000", -1L < 0x8000);
    show("65535+1", 65535 + 1 == 65536L);
    show("0x7FFF+1u", 0x7FFF + 1u > 0);
    show("size", sizeof(0x7FFF) == sizeof(int) && sizeof(1L) == sizeof(long));
    show("neg", (i32)-32768 == -32768L);
    show("cl", 'A' + 1L == 66L);
    show_hex32("ul", 4294967295UL - 1);
    show_i32("l", -2147483647L - 1 + 1);
}

int main(void)
{
    narrow_promotions();
    unsigned_int_and_long();
    int_and_unsigned_int();
    shifts();
    division();
    floating_conversions();
    compound_conversions();
    constant_types();
    return 0;
}
