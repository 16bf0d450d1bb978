/* CRC-8, CRC-16 (CCITT and ARC), CRC-32, Adler-32 and Fletcher-16 of the standard check strings, bitwise and table-driven, agree with their published check values. models: all */
/* Table builders fill u8, u16 and u32 tables (the wide ones in external data); the bitwise forms
   shift left (MSB first) and right (reflected); the table forms index by the low or high byte;
   results fold over several calls. */
#include "xa_test.h"

typedef unsigned char u8;

static u8 crc8_table[256];
static xdata u16 crc16_table[256];
static xdata u32 crc32_table[256];

static const char check_string[] = "123456789";

static u16 length_of(const char *s)
{
    const char *p = s;
    while (*p)
        p++;
    return (u16)(p - s);
}

/* CRC-8, polynomial x^8+x^2+x+1, MSB first, no reflection. */
static u8 crc8_bitwise(u8 crc, const u8 *bytes, u16 len)
{
    u8 nbit;
    while (len--) {
        crc ^= *bytes++;
        for (nbit = 0; nbit < 8; nbit++)
            crc = (u8)(crc & 0x80 ? (crc << 1) ^ 0x07 : crc << 1);
    }
    return crc;
}

static void crc8_make_table(void)
{
    u16 i;
    for (i = 0; i < 256; i++) {
        u8 b = (u8)i;
        crc8_table[i] = crc8_bitwise(0, &b, 1);
    }
}

static u8 crc8_fast(u8 crc, const u8 *bytes, u16 len)
{
    while (len-- > 0)
        crc = crc8_table[crc ^ *bytes++];
    return crc;
}

/* CRC-16/CCITT-FALSE: polynomial 0x1021, initial 0xFFFF, MSB first. */
static u16 crc16_ccitt_bitwise(u16 crc, const u8 *bytes, u16 len)
{
    int i;
    while (len--) {
        crc ^= (u16)*bytes++ << 8;
        for (i = 0; i < 8; i++) {
            if (crc & 0x8000)
                crc = (u16)((crc << 1) ^ 0x1021);
            else
                crc <<= 1;
        }
    }
    return crc;
}

static void crc16_make_table(void)
{
    u16 i, crc;
    int j;
    for (i = 0; i < 256; i++) {
        crc = (u16)(i << 8);
        for (j = 0; j < 8; j++)
            crc = (crc & 0x8000) ? (u16)((crc << 1) ^ 0x1021) : (u16)(crc << 1);
        crc16_table[i] = crc;
    }
}

static u16 crc16_ccitt_fast(u16 crc, const u8 *bytes, u16 len)
{
    while (len--)
        crc = (u16)((crc << 8) ^ crc16_table[((crc >> 8) ^ *bytes++) & 0xFF]);
    return crc;
}

/* CRC-16/ARC: polynomial 0x8005 reflected (0xA001), initial 0. */
static u16 crc16_arc(const u8 *bytes, u16 len)
{
    u16 crc = 0;
    u8 i;
    for (; len != 0; len--, bytes++) {
        crc ^= *bytes;
        for (i = 8; i != 0; i--)
            crc = (crc >> 1) ^ ((crc & 1) ? 0xA001 : 0);
    }
    return crc;
}

/* CRC-32 (reflected 0xEDB88320), initial and final XOR 0xFFFFFFFF. */
static u32 crc32_bitwise(const u8 *bytes, u16 len)
{
    u32 crc = 0xFFFFFFFFUL;
    int k;
    while (len--) {
        crc ^= *bytes++;
        for (k = 0; k < 8; k++)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320UL : crc >> 1;
    }
    return ~crc;
}

static void crc32_make_table(void)
{
    u32 c;
    u16 n;
    int k;
    for (n = 0; n < 256; n++) {
        c = (u32)n;
        for (k = 0; k < 8; k++) {
            if (c & 1)
                c = 0xEDB88320UL ^ (c >> 1);
            else
                c = c >> 1;
        }
        crc32_table[n] = c;
    }
}

/* Continues a CRC-32 over more bytes: pass 0 first, then the previous result. */
static u32 crc32_update(u32 crc, const u8 *buf, u16 len)
{
    u32 c = crc ^ 0xFFFFFFFFUL;
    u16 n;
    for (n = 0; n < len; n++)
        c = crc32_table[(c ^ buf[n]) & 0xff] ^ (c >> 8);
    return c ^ 0xFFFFFFFFUL;
}

#define ADLER_MOD 65521UL

static u32 adler32(u32 adler, const u8 *buf, u16 len)
{
    u32 a = adler & 0xffff;
    u32 b = (adler >> 16) & 0xffff;
    while (len > 0) {
        a = (a + *buf++) % ADLER_MOD;
        b = (b + a) % ADLER_MOD;
        len--;
    }
    return (b << 16) | a;
}

static u16 fletcher16(const u8 *bytes, u16 count)
{
    u16 sum1 = 0, sum2 = 0;
    u16 index;
    for (index = 0; index < count; ++index) {
        sum1 = (sum1 + bytes[index]) % 255;
        sum2 = (sum2 + sum1) % 255;
    }
    return (sum2 << 8) | sum1;
}

int main(void)
{
    const u8 *check = (const u8 *)check_string;
    u16 n = length_of(check_string);
    static const char wiki[] = "Wikipedia";
    static const char abcde[] = "abcde";
    u32 crc;

    crc8_make_table();
    crc16_make_table();
    crc32_make_table();

    show_hex("crc8 bitwise", crc8_bitwise(0, check, n));
    show_hex("crc8 table", crc8_fast(0, check, n));
    show_hex("crc8 table[255]", crc8_table[255]);
    show_hex("crc16 ccitt bitwise", crc16_ccitt_bitwise(0xFFFF, check, n));
    show_hex("crc16 ccitt table", crc16_ccitt_fast(0xFFFF, check, n));
    show_hex("crc16 ccitt split",
             crc16_ccitt_fast(crc16_ccitt_fast(0xFFFF, check, 4), check + 4, (u16)(n - 4)));
    show_hex("crc16 xmodem", crc16_ccitt_fast(0, check, n));
    show_hex("crc16 arc", crc16_arc(check, n));
    show_hex32("crc32 bitwise", crc32_bitwise(check, n));
    show_hex32("crc32 table", crc32_update(0, check, n));
    crc = crc32_update(0, check, 3);
    crc = crc32_update(crc, check + 3, 3);
    crc = crc32_update(crc, check + 6, 3);
    show_hex32("crc32 pieces", crc);
    show_hex32("crc32 table[128]", crc32_table[128]);
    show_hex32("crc32 empty", crc32_update(0, check, 0));
    show_hex32("adler32 wikipedia", adler32(1, (const u8 *)wiki, length_of(wiki)));
    show_hex32("adler32 check", adler32(1, check, n));
    show_hex("fletcher16 abcde", fletcher16((const u8 *)abcde, 5));
    show("crc32 agrees", crc32_bitwise(check, n) == 0xCBF43926UL);
    return 0;
}
