/* models: all */
/* The integer promotions: char operands of shifts, of the unary operators, of comparisons,
   of multiplications and of ?: take part as ints, whatever width the code works in. */
#include "xa_test.h"

static unsigned char crc_data[3] = { 0x31, 0x32, 0x33 };

/* The usual shift of a byte into the high half of a 16-bit value. */
static u16 crc16(const unsigned char *p, i16 n)
{
    u16 crc = 0xFFFF;
    i16 step;
    while (n-- > 0) {
        crc ^= *p++ << 8;
        for (step = 0; step < 8; step++)
            crc = (u16)(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

static void shifts(void)
{
    unsigned char uc = 0x31, high = 0x81, low = 0x0F;
    signed char sc = -57, few = -3;
    i16 n = 1;
    show_hex("uc<<8", (u16)(uc << 8));
    show_hex("high<<n", (u16)(high << n));
    show_hex("sc<<4", (u16)(sc << 4));
    show_hex("few<<n+8", (u16)(few << (n + 8)));
    show_hex("high>>n", (u16)(high >> n));
    show_hex("sc>>2", (u16)(sc >> 2));
    show_hex("low<<6>>2", (u16)((low << 6) >> 2));
    show_hex("crc", crc16(crc_data, 3));
}

static void unary(void)
{
    unsigned char uc = 255, low = 0x0F;
    signed char sc = -57, min = -128;
    show_hex("~uc", (u16)~uc);
    show_hex("~low", (u16)~low);
    show_hex("-uc", (u16)-uc);
    show_hex("~sc", (u16)~sc);
    show_hex("-min", (u16)-min);
    show_hex("(~sc)<<6", (u16)((~sc) << 6));
    show("(~uc)>D3FE", (~uc) > 0xD3FEu);
    show("-uc<0", -uc < 0);
    show("~sc>0", ~sc > 0);
}

static void comparisons(void)
{
    char gc = -5;
    unsigned char guc = 250;
    signed char sc = -5, top = 127;
    unsigned char uc = 200, zero = 0;
    show("gc<guc", gc < guc);
    show("guc>gc", guc > gc);
    show("gc==guc-255", gc == guc - 255);
    show("sc<200", sc < 200);
    show("sc!=251", sc != 251);
    show("sc>-6", sc > -6);
    show("top<128", top < 128);
    show("top>=-129", top >= -129);
    show("uc>-1", uc > -1);
    show("uc==-56", uc == -56);
    show("uc<300", uc < 300);
    show("zero>=-1", zero >= -1);
    show("uc!=sc", uc != (unsigned char)sc);
    show("uc>sc", uc > sc);
}

static void multiplications(void)
{
    signed char a = -128, b = -128, c = 100;
    unsigned char u = 200, v = 3;
    show("a*b", (i16)(a * b));
    show("a*c", (i16)(a * c));
    show("c*c", (i16)(c * c));
    show("u*v", (i16)(u * v));
    show("u*a", (i16)(u * a));
    show("u/a", (i16)(u / a));
    show("a%v", (i16)(a % v));
}

/* A compound assignment keeps the low bits; a quotient or remainder still needs the operands'
   values. */
static void compound(void)
{
    signed char sc = -100, div = 50;
    unsigned char uc = 200, few = 3;
    signed char q = sc;
    unsigned char r = uc;
    q /= uc;
    show("sc/=uc", q);
    q = sc;
    q %= uc;
    show("sc%=uc", q);
    r /= div;
    show("uc/=sc", r);
    r = uc;
    r %= sc;
    show("uc%=sc", r);
    r = uc;
    r <<= few;
    show("uc<<=3", r);
    r = uc;
    r += sc;
    show("uc+=sc", r);
    q = sc;
    q *= few;
    show("sc*=3", q);
}

/* The arms of ?: meet in their promoted common type: chars of either sign in int. */
static void conditional_arms(void)
{
    signed char sc = -3;
    unsigned char uc = 200, little = 5;
    show("30+(c?sc:uc)", 30 + (uc > 100 ? sc : uc));
    show("30+(c?uc:sc)", 30 + (uc > 100 ? uc : sc));
    show("30+(!c?sc:uc)", 30 + (little > 100 ? sc : little));
    show("(c?sc:uc)<0", (uc > 100 ? sc : uc) < 0);
    show("(c?sc:'a')<0", (uc > 100 ? sc : 'a') < 0);
    show("(c?200:sc)>0", (little > 100 ? 200 : sc) > 0);
    show("(c?sc:uc)*uc", (i16)((uc > 100 ? sc : uc) * little));
    show("sizeof(c?sc:sc)", sizeof(uc > 100 ? sc : sc) == sizeof(int));
    show("sizeof(c?uc:uc)", sizeof(uc > 100 ? uc : little) == sizeof(int));
    show("(c?uc:uc)<<4", (uc > 100 ? uc : little) << 4);
}

int main(void)
{
    shifts();
    unary();
    comparisons();
    multiplications();
    compound();
    conditional_arms();
    return 0;
}
