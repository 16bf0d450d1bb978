/* Data codecs of embedded libraries round-trip their inputs: Base64 (the RFC 4648 test vectors), hex encoding, PackBits run-length coding and a small LZ77 with a sliding window, each with the encoded bytes or lengths printed. models: all */
/* Encoders and decoders walk unsigned char pointers, build 24-bit groups in longs, look characters
   up in a reverse table built at run time, and copy overlapping matches byte by byte. */
#include "xa_test.h"

/* Encodes bytes from a caller's buffer into another, then decodes them in main and compares the
   result with the input; hex output is only printed. The encoders and decoders take no output
   capacity, so the caller must supply enough room. b64_init has to run before b64_decode, which
   depends on its reverse table. main reuses work, back and text between codecs, so each check must
   finish before the next one overwrites its data. */
typedef unsigned char u8;

static const char b64_chars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
static signed char b64_index[128];

static void b64_init(void)
{
    u16 i;
    for (i = 0; i < 128; i++)
        b64_index[i] = -1;
    /* Stops at 64 so that the string's terminating null gets no entry and keeps its -1. */
    for (i = 0; i < 64; i++)
        b64_index[(u8)b64_chars[i]] = (signed char)i;
}

/* Writes four characters for every started group of three bytes and a null, which the returned
   length leaves out. "foo" is 0x666F6F, split into 25, 38, 61 and 47, giving "Zm9v". */
static u16 b64_encode(const u8 *in, u16 n, char *out)
{
    char *o = out;
    while (n >= 3) {
        u32 group = (u32)in[0] << 16 | (u32)in[1] << 8 | in[2];
        *o++ = b64_chars[(group >> 18) & 63];
        *o++ = b64_chars[(group >> 12) & 63];
        *o++ = b64_chars[(group >> 6) & 63];
        *o++ = b64_chars[group & 63];
        in += 3;
        n -= 3;
    }
    if (n) {
        /* One or two bytes remain; the absent ones count as zero, and in[1] is read only if it
           exists. "f" gives 0x660000, hence indexes 25 and 32 and the text "Zg==". */
        u32 group = (u32)in[0] << 16 | (n > 1 ? (u32)in[1] << 8 : 0);
        *o++ = b64_chars[(group >> 18) & 63];
        *o++ = b64_chars[(group >> 12) & 63];
        *o++ = n > 1 ? b64_chars[(group >> 6) & 63] : '=';
        *o++ = '=';
    }
    *o = 0;
    return (u16)(o - out);
}

/* Returns the decoded length, or -1 for a bad character. */
static i16 b64_decode(const char *in, u8 *out)
{
    u8 *o = out;
    /* group is never cleared: older bits move up and the cast to u8 drops them, while bits counts
       those not yet written. For "Zg==", 25 * 64 + 32 is 1632, and 1632 >> 4 is 102, the letter f;
       the four bits left over are discarded. */
    u32 group = 0;
    int bits = 0;
    for (; *in && *in != '='; in++) {
        /* The table has 128 entries, so a character with its top bit set is rejected before it can
           be an index, whether char is signed or not. */
        int v = (*in & 0x80) ? -1 : b64_index[(int)*in];
        if (v < 0)
            return -1;
        group = (group << 6) | (u32)v;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            *o++ = (u8)(group >> bits);
        }
    }
    return (i16)(o - out);
}

static void hex_encode(const u8 *in, u16 n, char *out)
{
    static const char digits[] = "0123456789abcdef";
    while (n--) {
        *out++ = digits[*in >> 4];
        *out++ = digits[*in++ & 0x0F];
    }
    *out = 0;
}

/* PackBits: a header n in 0..127 copies n+1 literal bytes, -1..-127 repeats the next byte 1-n times. */
static u16 packbits_encode(const u8 *in, u16 n, u8 *out)
{
    u16 i = 0, o = 0;
    while (i < n) {
        u16 run = 1;
        /* The bound is tested before the byte is read, and a run stops at 128 because its header,
           -127, is the lowest one that repeats. */
        while (i + run < n && run < 128 && in[i + run] == in[i])
            run++;
        if (run >= 2) {
            /* A run of 20 gives -19, stored as 0xED; the decoder recovers 1 - (-19) = 20. */
            out[o++] = (u8)(signed char)(1 - (int)run);
            out[o++] = in[i];
            i += run;
        } else {
            u16 start = i, len = 0;
            /* Literals stop where an equal pair begins, leaving it to the next pass as a run.
               Since run was 1 here, at least one byte is taken and len - 1 cannot wrap. */
            while (i < n && len < 128 && !(i + 1 < n && in[i] == in[i + 1])) {
                i++;
                len++;
            }
            out[o++] = (u8)(len - 1);
            while (start < i)
                out[o++] = in[start++];
        }
    }
    return o;
}

static u16 packbits_decode(const u8 *in, u16 n, u8 *out)
{
    u16 i = 0, o = 0;
    while (i < n) {
        signed char h = (signed char)in[i++];
        if (h >= 0) {
            int k = h + 1;
            while (k--)
                out[o++] = in[i++];
        } else if (h != -128) {
            /* A header of -128 matches neither branch: it is skipped and produces no output. */
            int k = 1 - h;
            u8 b = in[i++];
            while (k--)
                out[o++] = b;
        }
    }
    return o;
}

/* LZ77: tokens of a flag byte for 8 items; an item is a literal byte or a (distance 12 bits,
   length 4 bits + 3) pair in two bytes. */
#define WINDOW 4095
/* A pair costs two bytes, so three is the shortest match that saves space. */
#define MIN_MATCH 3
/* The four length bits hold 0 to 15, which with MIN_MATCH added reaches 18. */
#define MAX_MATCH 18

static u16 lz_compress(const u8 *in, u16 n, u8 *out)
{
    u16 i = 0, o = 0, flag_at = 0;
    /* Starting at 8 makes the first pass reserve a flag byte. */
    int item = 8;
    while (i < n) {
        u16 best_len = 0, best_dist = 0, start = i > WINDOW ? i - WINDOW : 0, j;
        if (item == 8) {
            /* The flag byte precedes its items but is filled in as they are chosen, so its
               position is kept. */
            flag_at = o++;
            out[flag_at] = 0;
            item = 0;
        }
        for (j = start; j < i; j++) {
            u16 len = 0;
            /* j + len may pass i, so a match can overlap the bytes it encodes. At i = 2 in
               "abab..." the match has distance 2 and length 14. */
            while (len < MAX_MATCH && i + len < n && in[j + len] == in[i + len])
                len++;
            /* The strict comparison keeps the first of equally long matches, which is the most
               distant. */
            if (len > best_len) {
                best_len = len;
                best_dist = i - j;
            }
        }
        if (best_len >= MIN_MATCH) {
            out[flag_at] |= (u8)(1 << item);
            out[o++] = (u8)(best_dist >> 4);
            /* Distance 2 and length 14 become the bytes 0x00 and 0x2B: the low distance bits 2,
               then 14 - 3 = 11. */
            out[o++] = (u8)(((best_dist & 15) << 4) | (best_len - MIN_MATCH));
            i += best_len;
        } else
            out[o++] = in[i++];
        item++;
    }
    return o;
}

static u16 lz_decompress(const u8 *in, u16 n, u8 *out)
{
    u16 i = 0, o = 0;
    int item;
    u8 flags;
    while (i < n) {
        flags = in[i++];
        /* The last flag byte may cover fewer than eight items, so the end of input also ends the
           group. */
        for (item = 0; item < 8 && i < n; item++) {
            if (flags & (1 << item)) {
                u16 dist = (u16)(in[i] << 4 | in[i + 1] >> 4);
                u16 len = (u16)((in[i + 1] & 15) + MIN_MATCH);
                i += 2;
                /* Must copy forward one byte at a time: when dist is less than len, later bytes
                   come from those just written. */
                while (len--) {
                    out[o] = out[o - dist];
                    o++;
                }
            } else
                out[o++] = in[i++];
        }
    }
    return o;
}

static int same(const u8 *a, const u8 *b, u16 n)
{
    while (n--)
        if (*a++ != *b++)
            return 0;
    return 1;
}

static u16 length_of(const char *s)
{
    u16 n = 0;
    while (s[n])
        n++;
    return n;
}

static u8 work[100];
static u8 back[100];
/* 100 bytes encode to 136 Base64 characters plus the null, the longest text stored here. */
static char text[140];

int main(void)
{
    static const char *const vectors[] = {"", "f", "fo", "foo", "foob", "fooba", "foobar"};
    static const char sample[] =
        "abababababababab the rain in spain falls mainly on the plain, the plain, the plain!";
    u8 runs[60];
    u16 i, n, m;
    i16 d;

    b64_init();
    for (i = 0; i < sizeof vectors / sizeof vectors[0]; i++) {
        n = b64_encode((const u8 *)vectors[i], length_of(vectors[i]), text);
        print_str("b64(\"");
        print_str(vectors[i]);
        print_str("\")=");
        print_str(text);
        d = b64_decode(text, back);
        print_str(" back ");
        print_i16(d);
        put_char(same(back, (const u8 *)vectors[i], (u16)d) ? '+' : '-');
        put_char('\n');
    }
    for (i = 0; i < 256 && i < sizeof work; i++)
        work[i] = (u8)(i * 37 + 11);
    n = b64_encode(work, 100, text);
    show("b64 100 bytes", (i16)n);
    show("b64 round trip", b64_decode(text, back) == 100 && same(work, back, 100));
    show("b64 bad char", b64_decode("ab!d", back));
    hex_encode(work, 8, text);
    print_str(text);
    put_char('\n');

    /* Two long runs, a stretch of three different letters and ten rising values exercise both
       packet kinds; 60 bytes pack into 19. */
    for (i = 0; i < 60; i++)
        runs[i] = (u8)(i < 20 ? 'A' : i < 23 ? 'B' + i - 20 : i < 50 ? 'Z' : i);
    n = packbits_encode(runs, 60, work);
    print_str("packbits:");
    for (i = 0; i < n; i++) {
        put_char(' ');
        print_hex16(work[i]);
    }
    put_char('\n');
    m = packbits_decode(work, n, back);
    show("packbits back", m == 60 && same(runs, back, 60));

    /* Leaves out the string's null, so 83 bytes are compressed. Even if all were literals, their
       11 flag bytes would bring the output to 94, within work. */
    n = lz_compress((const u8 *)sample, (u16)(sizeof sample - 1), work);
    show("lz input", (i16)(sizeof sample - 1));
    show("lz output", (i16)n);
    m = lz_decompress(work, n, back);
    show("lz back", m == sizeof sample - 1 && same((const u8 *)sample, back, m));
    hex_encode(work, 24, text);
    print_str(text);
    put_char('\n');
    return 0;
}
