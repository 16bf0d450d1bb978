/* SHA-1 on unsigned longs (rotations, a union of a byte block and a word block, a context structure updated in pieces) gives the standard digests; FNV-1a, djb2, a 32-bit mixer and two PRNGs give their known values. models: all */
/* The block is read big-endian through the union's bytes and worked on as sixteen longs; the
   message length is kept as two longs with a carry; the padding goes through the same update. */
#include "xa_test.h"

typedef unsigned char u8;

typedef union {
    u8 c[64];
    u32 l[16];
} block_t;

typedef struct {
    u32 state[5];
    u32 count[2];
    u8 buffer[64];
} sha1_ctx;

#define rol(value, bits) (((value) << (bits)) | ((value) >> (32 - (bits))))

#define blk(i) \
    (block->l[i & 15] = rol(block->l[(i + 13) & 15] ^ block->l[(i + 8) & 15] ^ block->l[(i + 2) & 15] ^ block->l[i & 15], 1))

static void load_big_endian(block_t *block, const u8 *bytes)
{
    u16 i;
    for (i = 0; i < 16; i++)
        block->l[i] = ((u32)bytes[4 * i] << 24) | ((u32)bytes[4 * i + 1] << 16) |
                      ((u32)bytes[4 * i + 2] << 8) | bytes[4 * i + 3];
}

static void sha1_transform(u32 state[5], const u8 buffer[64])
{
    u32 a, b, c, d, e, temp, f, k;
    block_t workspace;
    block_t *block = &workspace;
    u16 i;

    load_big_endian(block, buffer);
    a = state[0];
    b = state[1];
    c = state[2];
    d = state[3];
    e = state[4];
    for (i = 0; i < 80; i++) {
        u32 w = i < 16 ? block->l[i] : blk(i);
        switch (i / 20) {
        case 0:
            f = (b & c) | (~b & d);
            k = 0x5A827999UL;
            break;
        case 1:
            f = b ^ c ^ d;
            k = 0x6ED9EBA1UL;
            break;
        case 2:
            f = (b & c) | (b & d) | (c & d);
            k = 0x8F1BBCDCUL;
            break;
        default:
            f = b ^ c ^ d;
            k = 0xCA62C1D6UL;
            break;
        }
        temp = rol(a, 5) + f + e + k + w;
        e = d;
        d = c;
        c = rol(b, 30);
        b = a;
        a = temp;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    a = b = c = d = e = 0;
}

static void sha1_init(sha1_ctx *context)
{
    context->state[0] = 0x67452301UL;
    context->state[1] = 0xEFCDAB89UL;
    context->state[2] = 0x98BADCFEUL;
    context->state[3] = 0x10325476UL;
    context->state[4] = 0xC3D2E1F0UL;
    context->count[0] = context->count[1] = 0;
}

static void sha1_update(sha1_ctx *context, const u8 *bytes, u16 len)
{
    u16 i, j;
    j = (u16)((context->count[0] >> 3) & 63);
    if ((context->count[0] += (u32)len << 3) < ((u32)len << 3))
        context->count[1]++;
    context->count[1] += (u32)len >> 29;
    if ((j + len) > 63) {
        i = 64 - j;
        for (; j < 64; j++)
            context->buffer[j] = bytes[j - (64 - i)];
        sha1_transform(context->state, context->buffer);
        for (; i + 63 < len; i += 64)
            sha1_transform(context->state, &bytes[i]);
        j = 0;
    } else
        i = 0;
    for (; i < len; i++, j++)
        context->buffer[j] = bytes[i];
}

static void sha1_final(u8 digest[20], sha1_ctx *context)
{
    u16 i;
    u8 finalcount[8];
    u8 c;
    for (i = 0; i < 8; i++)
        finalcount[i] = (u8)((context->count[(i >= 4 ? 0 : 1)] >> ((3 - (i & 3)) * 8)) & 255);
    c = 0200;
    sha1_update(context, &c, 1);
    while ((context->count[0] & 504) != 448) {
        c = 0000;
        sha1_update(context, &c, 1);
    }
    sha1_update(context, finalcount, 8);
    for (i = 0; i < 20; i++)
        digest[i] = (u8)((context->state[i >> 2] >> ((3 - (i & 3)) * 8)) & 255);
}

static u16 length_of(const char *s)
{
    u16 n = 0;
    while (s[n])
        n++;
    return n;
}

static void print_bytes(const u8 *b, u16 n)
{
    while (n--) {
        put_char("0123456789abcdef"[*b >> 4]);
        put_char("0123456789abcdef"[*b++ & 15]);
    }
}

static void digest_of(const char *text, u16 piece)
{
    sha1_ctx ctx;
    u8 digest[20];
    u16 len = length_of(text), at;
    sha1_init(&ctx);
    for (at = 0; at < len; at += piece)
        sha1_update(&ctx, (const u8 *)text + at, len - at < piece ? len - at : piece);
    sha1_final(digest, &ctx);
    print_str("sha1(");
    print_u16(len);
    print_str(" bytes by ");
    print_u16(piece);
    print_str(")=");
    print_bytes(digest, 20);
    put_char('\n');
}

static u32 fnv1a(const char *s)
{
    u32 h = 2166136261UL;
    while (*s) {
        h ^= (u8)*s++;
        h *= 16777619UL;
    }
    return h;
}

static u32 djb2(const char *s)
{
    u32 hash = 5381;
    int c;
    while ((c = *s++) != 0)
        hash = ((hash << 5) + hash) + c;
    return hash;
}

static u32 fmix32(u32 h)
{
    h ^= h >> 16;
    h *= 0x85ebca6bUL;
    h ^= h >> 13;
    h *= 0xc2b2ae35UL;
    h ^= h >> 16;
    return h;
}

static u32 xorshift32(u32 *state)
{
    u32 x = *state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return *state = x;
}

/* The minimal standard generator, 16807 * seed mod (2^31 - 1), by Schrage's method. */
static i32 park_miller(i32 seed)
{
    const i32 a = 16807, m = 2147483647L, q = 127773L, r = 2836;
    i32 hi = seed / q, lo = seed % q;
    i32 test = a * lo - r * hi;
    return test > 0 ? test : test + m;
}

int main(void)
{
    static const char abc[] = "abc";
    static const char two_blocks[] = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    static const char fox[] = "The quick brown fox jumps over the lazy dog";
    u32 state = 2463534242UL;
    i32 seed = 1;
    u16 i;

    digest_of("", 1);
    digest_of(abc, 3);
    digest_of(two_blocks, 56);
    digest_of(two_blocks, 5);
    digest_of(fox, 64);
    digest_of(fox, 7);

    show_hex32("fnv1a(\"\")", fnv1a(""));
    show_hex32("fnv1a(a)", fnv1a("a"));
    show_hex32("fnv1a(foobar)", fnv1a("foobar"));
    show_hex32("djb2(hello)", djb2("hello"));
    show_hex32("fmix32(1)", fmix32(1));
    show_hex32("fmix32(deadbeef)", fmix32(0xdeadbeefUL));
    for (i = 0; i < 3; i++)
        show_hex32("xorshift32", xorshift32(&state));
    for (i = 0; i < 5; i++) {
        seed = park_miller(seed);
        show_hex32("park_miller", (u32)seed);
    }
    return 0;
}
