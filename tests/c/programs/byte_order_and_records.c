/* Byte-order helpers and the record parsers built on them: little- and big-endian 16/32-bit loads and stores on unsigned char arrays, a FAT-style boot sector and directory entry parser (8.3 names, attributes, packed dates and times, cluster chains through a FAT16 table), a UTF-8 decoder and encoder with error checks, and hex and base64 codecs driven by a table of vectors. models: all */
/* Loads build values with shifts of promoted bytes cast to the wide type first; stores take
   bytes with shifts and masks; packed fields come out with shifts and masks of u16 values;
   the UTF-8 code points are unsigned longs, the decoder advances a const unsigned char **. */
#include "xa_test.h"

/* Being unsigned, bytes above 0x7F promote to positive values, which the shifts, masks and
   comparisons below rely on. */
typedef unsigned char u8;

/* ---- loads and stores ---- */
static u16 load_le16(const u8 *p)
{
    /* The cast keeps the shift unsigned where int has 16 bits; a byte of 0x80 or more shifted by 8
       would overflow a signed one. Bytes 12 34 give 0x3412. */
    return (u16)(p[0] | (u16)p[1] << 8);
}

static u16 load_be16(const u8 *p)
{
    return (u16)((u16)p[0] << 8 | p[1]);
}

static u32 load_le32(const u8 *p)
{
    /* Each byte is widened before its shift, since shifting a 16-bit int by 16 or 24 is undefined. */
    return (u32)p[0] | (u32)p[1] << 8 | (u32)p[2] << 16 | (u32)p[3] << 24;
}

static u32 load_be32(const u8 *p)
{
    return ((u32)load_be16(p) << 16) | load_be16(p + 2);
}

static void store_le16(u8 *p, u16 v)
{
    p[0] = (u8)v;
    p[1] = (u8)(v >> 8);
}

static void store_be32(u8 *p, u32 v)
{
    int i;
    /* Filling from the last index back puts the low byte at p[3], so 0xCAFEBABE is stored as CA FE
       BA BE. */
    for (i = 3; i >= 0; i--) {
        p[i] = (u8)(v & 0xFF);
        v >>= 8;
    }
}

static void store_le32(u8 *p, u32 v)
{
    *p++ = (u8)v;
    *p++ = (u8)(v >> 8);
    *p++ = (u8)(v >> 16);
    *p = (u8)(v >> 24);
}

static u32 swap32(u32 v)
{
    /* The two masks keep only the middle bytes in their new places; the outer shifts push
       everything else out. 0xF0DEBC9A becomes 0x9ABCDEF0. */
    return (v >> 24) | ((v >> 8) & 0xFF00UL) | ((v << 8) & 0xFF0000UL) | (v << 24);
}

static u16 swap16(u16 v)
{
    /* Where int is wider than 16 bits, v << 8 keeps the old high byte above bit 15; the cast drops
       it. */
    return (u16)((v >> 8) | (v << 8));
}

static void check_byte_order(void)
{
    static const u8 raw[8] = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0};
    u8 buf[8];
    int i;
    u32 sum = 0;
    show_hex("le16", load_le16(raw));
    show_hex("be16", load_be16(raw + 5));
    show_hex32("le32", load_le32(raw + 1));
    show_hex32("be32", load_be32(raw + 4));
    show_hex32("swap32", swap32(load_le32(raw + 4)));
    show_hex("swap16", swap16(load_be16(raw + 6)));
    store_be32(buf, 0xCAFEBABEUL);
    /* The second half is copied before the next line overwrites bytes 2 and 3, so the buffer ends
       as CA FE 01 80 BE BA FE CA. */
    store_le32(buf + 4, load_be32(buf));
    store_le16(buf + 2, 0x8001);
    print_str("bytes");
    for (i = 0; i < 8; i++) {
        put_char(' ');
        print_hex16(buf[i]);
    }
    put_char('\n');
    for (i = 0; i < 5; i++)
        sum += load_le32(raw + i) ^ load_be32(raw + 3 - (i & 3));
    show_hex32("mixed", sum);
}

/* ---- a FAT-style volume ---- */
struct boot_params {
    u16 bytes_per_sector;
    u8 sectors_per_cluster;
    u16 reserved_sectors;
    u8 fat_count;
    u16 root_entries;
    u32 total_sectors;
    u16 sectors_per_fat;
    u32 volume_id;
    char label[12];
};

/* The boot record is cut to the fields read, with the signature in its last two bytes. */
#define BOOT_SIZE 64

/* Needs BOOT_SIZE readable bytes. Without the signature it returns -1 and leaves *bp untouched. */
static int parse_boot(const u8 *s, struct boot_params *bp)
{
    u16 small_total;
    int i;
    if (s[BOOT_SIZE - 2] != 0x55 || s[BOOT_SIZE - 1] != 0xAA)
        return -1;
    bp->bytes_per_sector = load_le16(s + 11);
    bp->sectors_per_cluster = s[13];
    bp->reserved_sectors = load_le16(s + 14);
    bp->fat_count = s[16];
    bp->root_entries = load_le16(s + 17);
    small_total = load_le16(s + 19);
    /* A zero 16-bit count means the real one is in the 32-bit field at offset 32, as with the
       204800 sectors used below, which do not fit in 16 bits. */
    bp->total_sectors = small_total ? small_total : load_le32(s + 32);
    bp->sectors_per_fat = load_le16(s + 22);
    bp->volume_id = load_le32(s + 39);
    for (i = 0; i < 11; i++)
        bp->label[i] = (char)s[43 + i];
    /* The loop above leaves i at 11, and trailing spaces are trimmed from there. An all-blank
       label becomes an empty string. */
    while (i > 0 && bp->label[i - 1] == ' ')
        i--;
    bp->label[i] = 0;
    return 0;
}

struct dir_entry {
    /* Room for 8 name characters, a dot, 3 extension characters and the terminator. */
    char name[13];
    u8 attributes;
    u16 year;
    u8 month, day, hour, minute, second;
    u16 first_cluster;
    u32 size;
};

enum { ATTR_READ_ONLY = 0x01, ATTR_HIDDEN = 0x02, ATTR_SYSTEM = 0x04, ATTR_VOLUME = 0x08,
       ATTR_DIRECTORY = 0x10, ATTR_ARCHIVE = 0x20 };

/* 0 for an entry, 1 for a free or deleted slot, -1 at the end of the directory. */
static int parse_dir_entry(const u8 *e, struct dir_entry *d)
{
    int i, n = 0;
    u16 date, time;
    /* Both early returns come before any store, so *d is filled only when the result is 0. */
    if (e[0] == 0)
        return -1;
    if (e[0] == 0xE5)
        return 1;
    /* 0xE5 as first byte marks a deleted slot, so a name that really starts with it is stored with
       0x05 and translated back here. */
    for (i = 0; i < 8 && e[i] != ' '; i++)
        d->name[n++] = (char)(i == 0 && e[0] == 0x05 ? 0xE5 : e[i]);
    /* The dot is written only when there is an extension: "DATA" stays without one, while "README
       TXT" becomes README.TXT. */
    if (e[8] != ' ') {
        d->name[n++] = '.';
        for (i = 8; i < 11 && e[i] != ' '; i++)
            d->name[n++] = (char)e[i];
    }
    d->name[n] = 0;
    d->attributes = e[11];
    time = load_le16(e + 22);
    date = load_le16(e + 24);
    /* Hours take the top 5 bits, minutes the next 6, and the low 5 hold seconds halved. 0x63C2
       unpacks to 12, 30 and 2 * 2 = 4 seconds. */
    d->hour = (u8)(time >> 11);
    d->minute = (u8)((time >> 5) & 0x3F);
    d->second = (u8)((time & 0x1F) * 2);
    /* Seven bits of year counted from 1980 reach 2107, the year the DATA entry uses. */
    d->year = (u16)(1980 + (date >> 9));
    d->month = (u8)((date >> 5) & 0x0F);
    d->day = (u8)(date & 0x1F);
    d->first_cluster = load_le16(e + 26);
    d->size = load_le32(e + 28);
    return 0;
}

/* name83 must supply 11 characters, padded with spaces and without a dot; its terminator is not
   copied. */
static void put_entry(u8 *e, const char *name83, u8 attr, u16 date, u16 time, u16 cluster,
                      u32 size)
{
    int i;
    for (i = 0; i < 11; i++)
        e[i] = (u8)name83[i];
    e[11] = attr;
    for (i = 12; i < 22; i++)
        e[i] = 0;
    store_le16(e + 22, time);
    store_le16(e + 24, date);
    store_le16(e + 26, cluster);
    store_le32(e + 28, size);
}

/* The cast comes before the shift because 127 << 9 is 65024, too large for a signed 16-bit int. In
   FAT_TIME an odd second is rounded down. */
#define FAT_DATE(y, m, d) ((u16)((u16)((y)-1980) << 9 | (m) << 5 | (d)))
#define FAT_TIME(h, m, s) ((u16)((u16)(h) << 11 | (m) << 5 | (s) / 2))

static u8 sector[BOOT_SIZE];
static u8 directory[32 * 6];
/* 32 two-byte entries, indexed by cluster number, so chains may use clusters 2 to 31 only. */
static u8 fat16[64];

static void print_two(u16 v)
{
    put_char((char)('0' + v / 10 % 10));
    put_char((char)('0' + v % 10));
}

/* A name byte outside ASCII shows as '%' and two hexadecimal digits. */
static void print_name(const char *name)
{
    for (; *name; name++) {
        u8 c = (u8)*name;
        if (c < 0x80) {
            put_char(*name);
        } else {
            put_char('%');
            put_char("0123456789ABCDEF"[c >> 4]);
            put_char("0123456789ABCDEF"[c & 15]);
        }
    }
}

static void print_attributes(u8 a)
{
    static const char letters[] = "RHSVDA";
    int i;
    /* Bit i selects letter i, so 0x21 prints as R----A. */
    for (i = 0; i < 6; i++)
        put_char(a & (1 << i) ? letters[i] : '-');
}

static void print_chain(u16 cluster)
{
    int guard = 0;
    print_str(" chain");
    /* Values below 2 and from 0xFFF8 up end the chain. The guard stops after 20 clusters, so a
       chain that loops back on itself still terminates. */
    while (cluster >= 2 && cluster < 0xFFF8U && guard++ < 20) {
        put_char(' ');
        print_u16(cluster);
        cluster = load_le16(fat16 + 2 * cluster);
    }
    put_char('\n');
}

static void check_fat(void)
{
    struct boot_params bp;
    struct dir_entry d;
    int i, r;
    u32 data_start;
    store_le16(sector + 11, 512);
    sector[13] = 4;
    store_le16(sector + 14, 1);
    sector[16] = 2;
    store_le16(sector + 17, 512);
    store_le16(sector + 19, 0);
    store_le16(sector + 22, 200);
    store_le32(sector + 32, 204800UL);
    store_le32(sector + 39, 0x1A2B3C4DUL);
    for (i = 0; i < 11; i++)
        sector[43 + i] = (u8)"LOGGER     "[i];
    sector[BOOT_SIZE - 2] = 0x55;
    sector[BOOT_SIZE - 1] = 0xAA;
    show("boot", parse_boot(sector, &bp));
    show_u("bps", bp.bytes_per_sector);
    show_u("spc", bp.sectors_per_cluster);
    show_i32("total", (i32)bp.total_sectors);
    show_hex32("id", bp.volume_id);
    print_str(bp.label);
    put_char('\n');
    /* Reserved sectors, both tables, then the root directory rounded up to whole sectors: 1 + 2 *
       200 + 32 = 433. */
    data_start = bp.reserved_sectors + (u32)bp.fat_count * bp.sectors_per_fat +
                 ((u32)bp.root_entries * 32 + bp.bytes_per_sector - 1) / bp.bytes_per_sector;
    show_i32("data start", (i32)data_start);
    show_i32("clusters", (i32)((bp.total_sectors - data_start) / bp.sectors_per_cluster));

    put_entry(directory, "LOGGER     ", ATTR_VOLUME, FAT_DATE(2024, 2, 29), FAT_TIME(23, 59, 58),
              0, 0);
    put_entry(directory + 32, "README  TXT", ATTR_ARCHIVE | ATTR_READ_ONLY, FAT_DATE(1999, 12, 31),
              FAT_TIME(12, 30, 4), 3, 1500);
    put_entry(directory + 64, "DATA       ", ATTR_DIRECTORY, FAT_DATE(2107, 1, 1),
              FAT_TIME(0, 0, 0), 7, 0);
    put_entry(directory + 96, "XOLD    BIN", ATTR_ARCHIVE, FAT_DATE(2000, 6, 15),
              FAT_TIME(8, 15, 30), 9, 70000UL);
    /* Must follow put_entry, which writes the placeholder X into this byte. The same holds for the
       0x05 below. */
    directory[96] = 0xE5;
    put_entry(directory + 128, "XSIGMA  C  ", ATTR_HIDDEN | ATTR_SYSTEM, FAT_DATE(2010, 10, 10),
              FAT_TIME(10, 10, 10), 10, 4000000000UL);
    directory[128] = 0x05;
    directory[160] = 0;
    for (i = 0; i < 64; i += 2)
        store_le16(fat16 + i, 0);
    /* Three chains are laid out: 3, 4, 5; 7 alone; and 10, 12, 11, which runs backwards at its
       last step. */
    store_le16(fat16 + 6, 4);
    store_le16(fat16 + 8, 5);
    store_le16(fat16 + 10, 0xFFFF);
    store_le16(fat16 + 14, 0xFFF8);
    store_le16(fat16 + 20, 12);
    store_le16(fat16 + 24, 11);
    store_le16(fat16 + 22, 0xFFFF);
    /* No slot count bounds this loop; it ends at the zero byte stored in the sixth slot. The final
       i is 5, with the label and the deleted slot included. */
    for (i = 0; (r = parse_dir_entry(directory + 32 * i, &d)) >= 0; i++) {
        if (r == 1) {
            print_str("(free)\n");
            continue;
        }
        print_name(d.name);
        put_char(' ');
        print_attributes(d.attributes);
        put_char(' ');
        print_u16(d.year);
        put_char('-');
        print_two(d.month);
        put_char('-');
        print_two(d.day);
        put_char(' ');
        print_two(d.hour);
        put_char(':');
        print_two(d.minute);
        put_char(':');
        print_two(d.second);
        put_char(' ');
        /* Divided by ten because 4000000000 does not fit a signed 32-bit value, while 400000000
           does. */
        print_i32((i32)(d.size / 10));
        print_chain(d.first_cluster);
    }
    show("entries", i);
}

/* ---- UTF-8 ---- */
#define UTF8_BAD 0xFFFFFFFFUL

/* Returns one code point or UTF8_BAD. Whenever input remains the cursor moves by at least one
   byte, even on an error, so a caller looping until end terminates. */
static u32 utf8_decode(const u8 **cursor, const u8 *end)
{
    const u8 *p = *cursor;
    u32 cp;
    int extra, i;
    /* Indexed by the number of continuation bytes; anything smaller had a shorter encoding. C0 AF
       yields 0x2F, below 0x80, and is rejected. */
    static const u32 min_for_length[4] = {0, 0x80UL, 0x800UL, 0x10000UL};
    if (p >= end)
        return UTF8_BAD;
    if (*p < 0x80) {
        *cursor = p + 1;
        return *p;
    }
    if ((*p & 0xE0) == 0xC0) {
        extra = 1;
        cp = *p & 0x1F;
    } else if ((*p & 0xF0) == 0xE0) {
        extra = 2;
        cp = *p & 0x0F;
    } else if ((*p & 0xF8) == 0xF0) {
        extra = 3;
        cp = *p & 0x07;
    } else {
        *cursor = p + 1;
        /* A stray continuation byte or a lead of 0xF8 and above costs one byte and one error. */
        return UTF8_BAD;
    }
    /* A sequence cut off by the end counts as one error and consumes the rest, as for the final E2
       82. */
    if (end - p <= extra) {
        *cursor = end;
        return UTF8_BAD;
    }
    for (i = 1; i <= extra; i++) {
        /* The cursor stops at the offending byte so that it is decoded afresh: E2 28 A1 gives an
           error, then 0x28, then another error for A1. */
        if ((p[i] & 0xC0) != 0x80) {
            *cursor = p + i;
            return UTF8_BAD;
        }
        /* Each continuation byte appends six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC. */
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    *cursor = p + extra + 1;
    /* Tested after the cursor has passed the whole sequence, so the surrogate ED A0 80 is one
       error, not three. */
    if (cp < min_for_length[extra] || cp > 0x10FFFFUL || (cp >= 0xD800UL && cp <= 0xDFFFUL))
        return UTF8_BAD;
    return cp;
}

/* Returns the number of bytes written, or 0 for surrogates and values above 0x10FFFF. out needs
   room for 4 bytes. */
static int utf8_encode(u32 cp, u8 *out)
{
    if (cp < 0x80) {
        out[0] = (u8)cp;
        return 1;
    }
    if (cp < 0x800) {
        out[0] = (u8)(0xC0 | cp >> 6);
        out[1] = (u8)(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000UL) {
        if (cp >= 0xD800UL && cp <= 0xDFFFUL)
            return 0;
        out[0] = (u8)(0xE0 | cp >> 12);
        out[1] = (u8)(0x80 | (cp >> 6 & 0x3F));
        out[2] = (u8)(0x80 | (cp & 0x3F));
        return 3;
    }
    if (cp <= 0x10FFFFUL) {
        out[0] = (u8)(0xF0 | cp >> 18);
        out[1] = (u8)(0x80 | (cp >> 12 & 0x3F));
        out[2] = (u8)(0x80 | (cp >> 6 & 0x3F));
        out[3] = (u8)(0x80 | (cp & 0x3F));
        return 4;
    }
    return 0;
}

static void check_utf8(void)
{
    static const u8 text[] = {'A', 0xC3, 0xA9, 0xE2, 0x82, 0xAC, 0xF0, 0x9F, 0x98, 0x80, 0xC0, 0xAF,
                              0xED, 0xA0, 0x80, 0xE2, 0x28, 0xA1, 0xFF, 0xF4, 0x90, 0x80, 0x80,
                              0xEF, 0xBF, 0xBF, 0xE2, 0x82};
    static const u32 points[] = {0, 0x7F, 0x80, 0x7FF, 0x800, 0xFFFF, 0x10000UL, 0x10FFFFUL,
                                 0x110000UL, 0xD800, 0x1F600UL};
    const u8 *p = text, *end = text + sizeof text;
    u8 buf[4];
    int i, n, bad = 0;
    print_str("decode");
    while (p < end) {
        u32 cp = utf8_decode(&p, end);
        put_char(' ');
        if (cp == UTF8_BAD) {
            put_char('?');
            bad++;
        } else {
            print_hex16((u16)(cp >> 16));
            print_hex16((u16)cp);
        }
    }
    put_char('\n');
    show("bad", bad);
    for (i = 0; i < (int)(sizeof points / sizeof points[0]); i++) {
        const u8 *q = buf;
        n = utf8_encode(points[i], buf);
        print_str("enc ");
        print_hex16((u16)(points[i] >> 16));
        print_hex16((u16)points[i]);
        put_char(':');
        print_i16((i16)n);
        if (n > 0) {
            int k;
            for (k = 0; k < n; k++) {
                put_char(' ');
                print_hex16(buf[k]);
            }
            /* The round trip must give the same value and also consume exactly the n bytes
               written. */
            print_str(utf8_decode(&q, buf + n) == points[i] && q == buf + n ? " back" : " LOST");
        }
        put_char('\n');
    }
}

/* ---- hex and base64 ---- */
static const char hex_digits[] = "0123456789abcdef";

static int hex_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/* Returns the byte count, 0 for an empty string, or -1 for a bad digit, an odd length or more than
   max bytes. Bytes before the failure have already been written: "123" stores 0x12 first. */
static int hex_decode(const char *s, u8 *out, int max)
{
    int n = 0;
    while (s[0] && s[1]) {
        int hi = hex_value(s[0]), lo = hex_value(s[1]);
        if (hi < 0 || lo < 0 || n == max)
            return -1;
        out[n++] = (u8)(hi << 4 | lo);
        s += 2;
    }
    return s[0] ? -1 : n;
}

/* out needs 2 * n + 1 characters. */
static void hex_encode(const u8 *in, int n, char *out)
{
    while (n-- > 0) {
        *out++ = hex_digits[*in >> 4];
        *out++ = hex_digits[*in++ & 15];
    }
    *out = 0;
}

static const char b64_alphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/* out needs 4 characters for every started group of 3 bytes, plus the terminator, which the
   returned length leaves out. */
static int b64_encode(const u8 *in, int n, char *out)
{
    char *start = out;
    while (n > 0) {
        /* Missing bytes stay zero in the 24-bit group. A single 0x66 makes 0x660000, whose top
           sextets 25 and 32 give "Zg", and two '=' fill up the quad. */
        u32 group = (u32)in[0] << 16;
        if (n > 1)
            group |= (u16)in[1] << 8;
        if (n > 2)
            group |= in[2];
        *out++ = b64_alphabet[(int)(group >> 18) & 63];
        *out++ = b64_alphabet[(int)(group >> 12) & 63];
        *out++ = n > 1 ? b64_alphabet[(int)(group >> 6) & 63] : '=';
        *out++ = n > 2 ? b64_alphabet[(int)group & 63] : '=';
        in += 3;
        n -= 3;
    }
    *out = 0;
    return (int)(out - start);
}

static int b64_value(char c)
{
    const char *p = b64_alphabet;
    while (*p && *p != c)
        p++;
    return *p ? (int)(p - b64_alphabet) : -1;
}

/* Writes up to 3 bytes for each 4 characters and takes no limit, so the caller must size out.
   Returns -1 on malformed input. */
static int b64_decode(const char *s, u8 *out)
{
    int n = 0;
    while (*s) {
        int v[4], k, pad = 0;
        u32 group = 0;
        for (k = 0; k < 4; k++) {
            /* The text ended inside a group of four. */
            if (!s[k])
                return -1;
            if (s[k] == '=') {
                v[k] = 0;
                pad++;
            } else {
                v[k] = b64_value(s[k]);
                /* Once padding has begun, only '=' may follow in the group; "Zm=v" fails at the v. */
                if (v[k] < 0 || pad)
                    return -1;
            }
            group = group << 6 | (u32)v[k];
        }
        out[n++] = (u8)(group >> 16);
        /* Each '=' drops one output byte: "Zg==" yields one byte, "Zm8=" two. */
        if (pad < 2)
            out[n++] = (u8)(group >> 8);
        if (pad < 1)
            out[n++] = (u8)group;
        s += 4;
    }
    return n;
}

struct codec_vector {
    const char *hex;
    const char *base64;
};

static const struct codec_vector vectors[] = {
    {"", ""},
    {"66", "Zg=="},
    {"666f", "Zm8="},
    {"666f6f", "Zm9v"},
    {"666f6f626172", "Zm9vYmFy"},
    {"00ff10e0fb", "AP8Q4Ps="},
    {"fffefdfcfbfa", "//79/Pv6"},
};

static void check_codecs(void)
{
    u8 bin[16], back[16];
    char text[40], hex[40];
    int i, ok = 1;
    for (i = 0; i < (int)(sizeof vectors / sizeof vectors[0]); i++) {
        int n = hex_decode(vectors[i].hex, bin, 16), m, k, same = 1;
        b64_encode(bin, n, text);
        m = b64_decode(vectors[i].base64, back);
        for (k = 0; k < n; k++)
            same &= bin[k] == back[k];
        hex_encode(back, m, hex);
        print_str(text);
        put_char(' ');
        print_str(hex);
        put_char(' ');
        print_i16((i16)n);
        put_char('\n');
        /* The loop above compares only n bytes, so the lengths are checked here as well. */
        ok &= same && m == n;
        for (k = 0; text[k] || vectors[i].base64[k]; k++)
            ok &= text[k] == vectors[i].base64[k];
    }
    show("codecs ok", ok);
    show("bad hex", hex_decode("12g4", bin, 16));
    show("odd hex", hex_decode("123", bin, 16));
    show("bad b64", b64_decode("Zm=v", bin));
}

int main(void)
{
    check_byte_order();
    check_fat();
    check_utf8();
    check_codecs();
    return 0;
}
