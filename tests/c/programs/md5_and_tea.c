/* MD5 written as libraries write it (a context structure, step macros over F G H I, a sine-derived constant table and per-round shift tables in CODE, little-endian packing of bytes into 32-bit words, updates in pieces) gives the RFC 1321 digests, and the TEA and XTEA block ciphers round-trip their blocks with known ciphertexts. models: all */
/* The digests and cipher words are printed in hexadecimal. */
#include "xa_test.h"

/* Hashes text with MD5 and runs the TEA and XTEA block ciphers forward and back. A digest goes
   through md5_init, then md5_update for the text, then md5_final, all sharing one context;
   md5_block folds each filled 64-byte buffer into the four state words. md5_final feeds its
   padding through md5_update too, so a finished context must be initialised again before reuse.
   The ciphers change a pair of 32-bit words in place and keep nothing between calls, so decryption
   needs the same key and, for XTEA, the same round count. */
typedef struct {
    u32 state[4];
    u32 count;
    unsigned char buffer[64];
} md5_ctx;

#define F(x, y, z) (((x) & (y)) | (~(x) & (z)))
#define G(x, y, z) (((x) & (z)) | ((y) & ~(z)))
#define H(x, y, z) ((x) ^ (y) ^ (z))
#define I(x, y, z) ((y) ^ ((x) | ~(z)))
/* x must be an unsigned 32-bit value and n must lie in 1 to 31, because a shift by 32 is
   undefined. Both arguments are evaluated twice, so they must have no side effects. */
#define ROTL(x, n) (((x) << (n)) | ((x) >> (32 - (n))))
#define STEP(f, a, b, c, d, x, t, s)          \
    do {                                      \
        (a) += f((b), (c), (d)) + (x) + (t);  \
        (a) = ROTL((a), (s));                 \
        (a) += (b);                           \
    } while (0)

static const u32 code sine_table[64] = {
    0xd76aa478UL, 0xe8c7b756UL, 0x242070dbUL, 0xc1bdceeeUL, 0xf57c0fafUL, 0x4787c62aUL,
    0xa8304613UL, 0xfd469501UL, 0x698098d8UL, 0x8b44f7afUL, 0xffff5bb1UL, 0x895cd7beUL,
    0x6b901122UL, 0xfd987193UL, 0xa679438eUL, 0x49b40821UL, 0xf61e2562UL, 0xc040b340UL,
    0x265e5a51UL, 0xe9b6c7aaUL, 0xd62f105dUL, 0x02441453UL, 0xd8a1e681UL, 0xe7d3fbc8UL,
    0x21e1cde6UL, 0xc33707d6UL, 0xf4d50d87UL, 0x455a14edUL, 0xa9e3e905UL, 0xfcefa3f8UL,
    0x676f02d9UL, 0x8d2a4c8aUL, 0xfffa3942UL, 0x8771f681UL, 0x6d9d6122UL, 0xfde5380cUL,
    0xa4beea44UL, 0x4bdecfa9UL, 0xf6bb4b60UL, 0xbebfbc70UL, 0x289b7ec6UL, 0xeaa127faUL,
    0xd4ef3085UL, 0x04881d05UL, 0xd9d4d039UL, 0xe6db99e5UL, 0x1fa27cf8UL, 0xc4ac5665UL,
    0xf4292244UL, 0x432aff97UL, 0xab9423a7UL, 0xfc93a039UL, 0x655b59c3UL, 0x8f0ccc92UL,
    0xffeff47dUL, 0x85845dd1UL, 0x6fa87e4fUL, 0xfe2ce6e0UL, 0xa3014314UL, 0x4e0811a1UL,
    0xf7537e82UL, 0xbd3af235UL, 0x2ad7d2bbUL, 0xeb86d391UL
};

/* The row is the round, i >> 4, and the column is the step within its group of four, i & 3: step
   21 reads shifts[1][1], which is 9. */
static const unsigned char code shifts[4][4] = {
    { 7, 12, 17, 22 }, { 5, 9, 14, 20 }, { 4, 11, 16, 23 }, { 6, 10, 15, 21 }
};

static u32 load_le(const unsigned char *p)
{
    /* Each byte is widened before shifting, since shifts of 16 and 24 would not fit a 16-bit int.
       Bytes 61 80 00 00 give 0x00008061. */
    return (u32)p[0] | (u32)p[1] << 8 | (u32)p[2] << 16 | (u32)p[3] << 24;
}

static void store_le(unsigned char *p, u32 v)
{
    p[0] = (unsigned char)v;
    p[1] = (unsigned char)(v >> 8);
    p[2] = (unsigned char)(v >> 16);
    p[3] = (unsigned char)(v >> 24);
}

static void md5_block(u32 *state, const unsigned char *block)
{
    u32 x[16];
    /* The working copies leave state untouched until the end, where the old values are still
       needed for the final additions. */
    u32 a = state[0], b = state[1], c = state[2], d = state[3], t;
    i16 i, g;
    for (i = 0; i < 16; i++)
        x[i] = load_le(block + 4 * i);
    /* Round one with the step macro, the other three as a loop over the tables. */
    for (i = 0; i < 16; i += 4) {
        /* The calls rotate the roles of a, b, c and d instead of moving the values. After four
           steps every name is back in its first role, so the loop can repeat the same four lines. */
        STEP(F, a, b, c, d, x[i], sine_table[i], 7);
        STEP(F, d, a, b, c, x[i + 1], sine_table[i + 1], 12);
        STEP(F, c, d, a, b, x[i + 2], sine_table[i + 2], 17);
        STEP(F, b, c, d, a, x[i + 3], sine_table[i + 3], 22);
    }
    for (i = 16; i < 64; i++) {
        u32 fv;
        unsigned char s = shifts[i >> 4][i & 3];
        if (i < 32) {
            fv = G(b, c, d);
            /* Each later round visits the sixteen words in its own order, and the mask keeps g
               within 0 to 15. Step 17 takes word 86 & 15 = 6, step 33 takes 104 & 15 = 8 and step
               49 takes 343 & 15 = 7. */
            g = (i16)((5 * i + 1) & 15);
        } else if (i < 48) {
            fv = H(b, c, d);
            g = (i16)((3 * i + 5) & 15);
        } else {
            fv = I(b, c, d);
            g = (i16)((7 * i) & 15);
        }
        /* Here the values really move. fv was computed from the old b, c and d, t keeps the old d
           for a, and c must take b before b changes; a is overwritten last because the sum still
           needs it. */
        t = d;
        d = c;
        c = b;
        fv += a + sine_table[i] + x[g];
        b += ROTL(fv, s);
        a = t;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

static void md5_init(md5_ctx *ctx)
{
    ctx->state[0] = 0x67452301UL;
    ctx->state[1] = 0xefcdab89UL;
    ctx->state[2] = 0x98badcfeUL;
    ctx->state[3] = 0x10325476UL;
    ctx->count = 0;
}

static void md5_update(md5_ctx *ctx, const unsigned char *bytes, u16 len)
{
    /* The fill level is not stored but derived from the byte count, so it must be read before
       count grows. The mask stays right when count wraps, because 64 divides 2 to the 32nd. */
    u16 used = (u16)(ctx->count & 63);
    ctx->count += len;
    while (len > 0) {
        ctx->buffer[used++] = *bytes++;
        len--;
        /* A block is hashed as soon as it is full, so between calls the buffer holds at most 63
           pending bytes. */
        if (used == 64) {
            md5_block(ctx->state, ctx->buffer);
            used = 0;
        }
    }
}

static void md5_final(md5_ctx *ctx, unsigned char digest[16])
{
    static const unsigned char pad80 = 0x80;
    unsigned char length[8];
    unsigned char zero = 0;
    /* The length is captured before padding, because the padding calls advance count as well. The
       low word is count * 8 and the high word, count >> 29, receives the three bits shifted out
       here. */
    u32 bits = ctx->count << 3;
    i16 i;
    store_le(length, bits);
    store_le(length + 4, ctx->count >> 29);
    md5_update(ctx, &pad80, 1);
    /* Stopping at 56 leaves exactly eight bytes for the length. An 80-byte text has 16 bytes
       pending, 17 after the 0x80, and then takes 39 zeros. If the marker lands beyond position 56,
       the zeros complete that block and continue in the next. */
    while ((ctx->count & 63) != 56)
        md5_update(ctx, &zero, 1);
    /* These eight bytes fill the block and so trigger the last md5_block; the state is final only
       after this call. */
    md5_update(ctx, length, 8);
    for (i = 0; i < 4; i++)
        store_le(digest + 4 * i, ctx->state[i]);
}

/* piece must not be zero, or done would never advance. Empty text skips the update loop and is
   hashed from the padding alone. */
static void print_digest_of(const char *text, u16 piece)
{
    md5_ctx ctx;
    unsigned char digest[16];
    u16 len = 0, done = 0;
    i16 i;
    while (text[len])
        len++;
    md5_init(&ctx);
    while (done < len) {
        u16 n = (u16)(len - done < piece ? len - done : piece);
        md5_update(&ctx, (const unsigned char *)text + done, n);
        done = (u16)(done + n);
    }
    md5_final(&ctx, digest);
    for (i = 0; i < 16; i++) {
        put_char("0123456789abcdef"[digest[i] >> 4]);
        put_char("0123456789abcdef"[digest[i] & 15]);
    }
    put_char('\n');
}

#define TEA_DELTA 0x9E3779B9UL

static void tea_encrypt(u32 v[2], const u32 k[4])
{
    u32 v0 = v[0], v1 = v[1], sum = 0;
    i16 i;
    for (i = 0; i < 32; i++) {
        sum += TEA_DELTA;
        /* Each half is changed by a value computed only from the other half, the key and sum,
           which is what lets decryption subtract the same value again. The next line already uses
           the new v0. */
        v0 += ((v1 << 4) + k[0]) ^ (v1 + sum) ^ ((v1 >> 5) + k[1]);
        v1 += ((v0 << 4) + k[2]) ^ (v0 + sum) ^ ((v0 >> 5) + k[3]);
    }
    v[0] = v0;
    v[1] = v1;
}

static void tea_decrypt(u32 v[2], const u32 k[4])
{
    /* Decryption starts from the sum that encryption ended with, reduced modulo 2 to the 32nd, and
       undoes v1 before v0. */
    u32 v0 = v[0], v1 = v[1], sum = TEA_DELTA * 32;
    i16 i;
    for (i = 0; i < 32; i++) {
        v1 -= ((v0 << 4) + k[2]) ^ (v0 + sum) ^ ((v0 >> 5) + k[3]);
        v0 -= ((v1 << 4) + k[0]) ^ (v1 + sum) ^ ((v1 >> 5) + k[1]);
        sum -= TEA_DELTA;
    }
    v[0] = v0;
    v[1] = v1;
}

static void xtea_encrypt(i16 rounds, u32 v[2], const u32 key[4])
{
    u32 v0 = v[0], v1 = v[1], sum = 0;
    i16 i;
    for (i = 0; i < rounds; i++) {
        /* sum selects the key word as well as being mixed in: its low two bits here, and bits 11
           and 12 for v1 after the increment. tea_encrypt uses fixed key words for each half
           instead. */
        v0 += (((v1 << 4) ^ (v1 >> 5)) + v1) ^ (sum + key[sum & 3]);
        sum += TEA_DELTA;
        v1 += (((v0 << 4) ^ (v0 >> 5)) + v0) ^ (sum + key[(sum >> 11) & 3]);
    }
    v[0] = v0;
    v[1] = v1;
}

static void xtea_decrypt(i16 rounds, u32 v[2], const u32 key[4])
{
    u32 v0 = v[0], v1 = v[1], sum = TEA_DELTA * (u32)rounds;
    i16 i;
    for (i = 0; i < rounds; i++) {
        /* This mirrors encryption step by step: v1 needs the sum after the increment and v0 the
           sum before it, so the subtraction sits between them. */
        v1 -= (((v0 << 4) ^ (v0 >> 5)) + v0) ^ (sum + key[(sum >> 11) & 3]);
        sum -= TEA_DELTA;
        v0 -= (((v1 << 4) ^ (v1 >> 5)) + v1) ^ (sum + key[sum & 3]);
    }
    v[0] = v0;
    v[1] = v1;
}

static void show_block(const char *label, const u32 v[2])
{
    print_str(label);
    put_char('=');
    print_hex16((u16)(v[0] >> 16));
    print_hex16((u16)v[0]);
    put_char(' ');
    print_hex16((u16)(v[1] >> 16));
    print_hex16((u16)v[1]);
    put_char('\n');
}

int main(void)
{
    static const u32 key[4] = { 0x01234567UL, 0x89ABCDEFUL, 0xFEDCBA98UL, 0x76543210UL };
    static const u32 zero_key[4] = { 0, 0, 0, 0 };
    u32 block[2];

    print_digest_of("", 1);
    print_digest_of("a", 1);
    print_digest_of("abc", 2);
    print_digest_of("message digest", 5);
    print_digest_of("abcdefghijklmnopqrstuvwxyz", 64);
    /* Nine pieces of 7 bytes leave 63 in the buffer, so the tenth piece straddles the block
       boundary. */
    print_digest_of("12345678901234567890123456789012345678901234567890123456789012345678901234567890", 7);

    block[0] = 0;
    block[1] = 0;
    tea_encrypt(block, zero_key);
    show_block("tea zero", block);
    tea_decrypt(block, zero_key);
    show_block("tea back", block);
    block[0] = 0x41424344UL;
    block[1] = 0x45464748UL;
    tea_encrypt(block, key);
    show_block("tea key", block);
    tea_decrypt(block, key);
    show_block("tea back", block);
    /* tea_decrypt has restored the plaintext in place, so XTEA starts from the same two words as
       TEA did. */
    xtea_encrypt(32, block, key);
    show_block("xtea", block);
    xtea_decrypt(32, block, key);
    show_block("xtea back", block);
    return 0;
}
