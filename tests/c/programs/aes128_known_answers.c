/* AES-128 written table-style on a 4x4 state typedef'd as an array and reached through state_t *, checked against the standard's known answers in ECB and CBC modes. models: all */
/* The S-box tables live in code memory and are checked against their field definition; the
   cipher and inverse cipher work on (*state)[column][row], the key schedule on a byte array,
   CBC chains through a byte pointer. */
#include "xa_test.h"

/* Each known answer runs in place: a 16-byte buffer is cast to a 4x4 state, so byte n of the block
   is column n / 4, row n % 4, and byte 6 is (*state)[1][2]. main first checks the substitution
   tables, on which the key schedule and both ciphers depend, then runs single blocks and last a
   chained two-block message. A context must be initialized before use, because it holds the
   expanded key and the chaining value. The CBC functions change that chaining value, so the
   context is initialized again between encrypting and decrypting. */
typedef unsigned char u8;
typedef u8 state_t[4][4];

#define NB 4
#define NK 4
#define NR 10
#define KEYLEN 16
/* NB * (NR + 1) words of 4 bytes: 4 * 11 * 4 = 176, one 16-byte key for the start and one for each
   of the ten rounds. */
#define EXPANDED_KEYLEN 176

/* round_key is written only by key_expansion and then only read; iv is the running chaining value,
   which the ECB functions never touch. */
struct aes_ctx {
    u8 round_key[EXPANDED_KEYLEN];
    u8 iv[16];
};

static code const u8 sbox[256] = {
    0x63, 0x7c, 0x77, 0x7b, 0xf2, 0x6b, 0x6f, 0xc5, 0x30, 0x01, 0x67, 0x2b, 0xfe, 0xd7, 0xab, 0x76,
    0xca, 0x82, 0xc9, 0x7d, 0xfa, 0x59, 0x47, 0xf0, 0xad, 0xd4, 0xa2, 0xaf, 0x9c, 0xa4, 0x72, 0xc0,
    0xb7, 0xfd, 0x93, 0x26, 0x36, 0x3f, 0xf7, 0xcc, 0x34, 0xa5, 0xe5, 0xf1, 0x71, 0xd8, 0x31, 0x15,
    0x04, 0xc7, 0x23, 0xc3, 0x18, 0x96, 0x05, 0x9a, 0x07, 0x12, 0x80, 0xe2, 0xeb, 0x27, 0xb2, 0x75,
    0x09, 0x83, 0x2c, 0x1a, 0x1b, 0x6e, 0x5a, 0xa0, 0x52, 0x3b, 0xd6, 0xb3, 0x29, 0xe3, 0x2f, 0x84,
    0x53, 0xd1, 0x00, 0xed, 0x20, 0xfc, 0xb1, 0x5b, 0x6a, 0xcb, 0xbe, 0x39, 0x4a, 0x4c, 0x58, 0xcf,
    0xd0, 0xef, 0xaa, 0xfb, 0x43, 0x4d, 0x33, 0x85, 0x45, 0xf9, 0x02, 0x7f, 0x50, 0x3c, 0x9f, 0xa8,
    0x51, 0xa3, 0x40, 0x8f, 0x92, 0x9d, 0x38, 0xf5, 0xbc, 0xb6, 0xda, 0x21, 0x10, 0xff, 0xf3, 0xd2,
    0xcd, 0x0c, 0x13, 0xec, 0x5f, 0x97, 0x44, 0x17, 0xc4, 0xa7, 0x7e, 0x3d, 0x64, 0x5d, 0x19, 0x73,
    0x60, 0x81, 0x4f, 0xdc, 0x22, 0x2a, 0x90, 0x88, 0x46, 0xee, 0xb8, 0x14, 0xde, 0x5e, 0x0b, 0xdb,
    0xe0, 0x32, 0x3a, 0x0a, 0x49, 0x06, 0x24, 0x5c, 0xc2, 0xd3, 0xac, 0x62, 0x91, 0x95, 0xe4, 0x79,
    0xe7, 0xc8, 0x37, 0x6d, 0x8d, 0xd5, 0x4e, 0xa9, 0x6c, 0x56, 0xf4, 0xea, 0x65, 0x7a, 0xae, 0x08,
    0xba, 0x78, 0x25, 0x2e, 0x1c, 0xa6, 0xb4, 0xc6, 0xe8, 0xdd, 0x74, 0x1f, 0x4b, 0xbd, 0x8b, 0x8a,
    0x70, 0x3e, 0xb5, 0x66, 0x48, 0x03, 0xf6, 0x0e, 0x61, 0x35, 0x57, 0xb9, 0x86, 0xc1, 0x1d, 0x9e,
    0xe1, 0xf8, 0x98, 0x11, 0x69, 0xd9, 0x8e, 0x94, 0x9b, 0x1e, 0x87, 0xe9, 0xce, 0x55, 0x28, 0xdf,
    0x8c, 0xa1, 0x89, 0x0d, 0xbf, 0xe6, 0x42, 0x68, 0x41, 0x99, 0x2d, 0x0f, 0xb0, 0x54, 0xbb, 0x16};

/* Inverse permutation of sbox: sbox[0x53] is 0xed and rsbox[0xed] is 0x53. */
static code const u8 rsbox[256] = {
    0x52, 0x09, 0x6a, 0xd5, 0x30, 0x36, 0xa5, 0x38, 0xbf, 0x40, 0xa3, 0x9e, 0x81, 0xf3, 0xd7, 0xfb,
    0x7c, 0xe3, 0x39, 0x82, 0x9b, 0x2f, 0xff, 0x87, 0x34, 0x8e, 0x43, 0x44, 0xc4, 0xde, 0xe9, 0xcb,
    0x54, 0x7b, 0x94, 0x32, 0xa6, 0xc2, 0x23, 0x3d, 0xee, 0x4c, 0x95, 0x0b, 0x42, 0xfa, 0xc3, 0x4e,
    0x08, 0x2e, 0xa1, 0x66, 0x28, 0xd9, 0x24, 0xb2, 0x76, 0x5b, 0xa2, 0x49, 0x6d, 0x8b, 0xd1, 0x25,
    0x72, 0xf8, 0xf6, 0x64, 0x86, 0x68, 0x98, 0x16, 0xd4, 0xa4, 0x5c, 0xcc, 0x5d, 0x65, 0xb6, 0x92,
    0x6c, 0x70, 0x48, 0x50, 0xfd, 0xed, 0xb9, 0xda, 0x5e, 0x15, 0x46, 0x57, 0xa7, 0x8d, 0x9d, 0x84,
    0x90, 0xd8, 0xab, 0x00, 0x8c, 0xbc, 0xd3, 0x0a, 0xf7, 0xe4, 0x58, 0x05, 0xb8, 0xb3, 0x45, 0x06,
    0xd0, 0x2c, 0x1e, 0x8f, 0xca, 0x3f, 0x0f, 0x02, 0xc1, 0xaf, 0xbd, 0x03, 0x01, 0x13, 0x8a, 0x6b,
    0x3a, 0x91, 0x11, 0x41, 0x4f, 0x67, 0xdc, 0xea, 0x97, 0xf2, 0xcf, 0xce, 0xf0, 0xb4, 0xe6, 0x73,
    0x96, 0xac, 0x74, 0x22, 0xe7, 0xad, 0x35, 0x85, 0xe2, 0xf9, 0x37, 0xe8, 0x1c, 0x75, 0xdf, 0x6e,
    0x47, 0xf1, 0x1a, 0x71, 0x1d, 0x29, 0xc5, 0x89, 0x6f, 0xb7, 0x62, 0x0e, 0xaa, 0x18, 0xbe, 0x1b,
    0xfc, 0x56, 0x3e, 0x4b, 0xc6, 0xd2, 0x79, 0x20, 0x9a, 0xdb, 0xc0, 0xfe, 0x78, 0xcd, 0x5a, 0xf4,
    0x1f, 0xdd, 0xa8, 0x33, 0x88, 0x07, 0xc7, 0x31, 0xb1, 0x12, 0x10, 0x59, 0x27, 0x80, 0xec, 0x5f,
    0x60, 0x51, 0x7f, 0xa9, 0x19, 0xb5, 0x4a, 0x0d, 0x2d, 0xe5, 0x7a, 0x9f, 0x93, 0xc9, 0x9c, 0xef,
    0xa0, 0xe0, 0x3b, 0x4d, 0xae, 0x2a, 0xf5, 0xb0, 0xc8, 0xeb, 0xbb, 0x3c, 0x83, 0x53, 0x99, 0x61,
    0x17, 0x2b, 0x04, 0x7e, 0xba, 0x77, 0xd6, 0x26, 0xe1, 0x69, 0x14, 0x63, 0x55, 0x21, 0x0c, 0x7d};

/* Indexed by i / NK, which runs from 1 to 10 in key_expansion, so entry 0 is a placeholder that
   keeps the index equal to the round. */
static code const u8 rcon[11] = {0x8d, 0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80, 0x1b, 0x36};

/* The shifts are done in int, so the cast is what drops the bits pushed past bit 7: for 0x81 and
   1, 0x102 | 0x01 is 0x103, which becomes 0x03. x is expanded twice and must be an unsigned 8-bit
   value. */
#define ROTL8(x, shift) ((u8)(((x) << (shift)) | ((x) >> (8 - (shift)))))

/* Walks the multiplicative group with generator 3 and its inverse, so that q is the inverse of p,
   and counts the entries of both tables that differ from the affine map of the inverse. */
static u16 sbox_mismatches(void)
{
    /* The product of p and q in the field is 1 here, and each pass keeps it so by multiplying p by
       3 and dividing q by 3. */
    u8 p = 1, q = 1, x;
    u16 bad = 0;
    do {
        /* p * 3 is p plus p * 2; 0x1B reduces the result when the doubling pushes a bit out of the
           byte. */
        p = (u8)(p ^ (p << 1) ^ (p & 0x80 ? 0x1B : 0));
        /* Division by 3 as three shift-and-XOR steps and a correction: q = 1 becomes 0x03, 0x0f,
           0xff, and then 0xf6 because bit 7 is set. */
        q ^= (u8)(q << 1);
        q ^= (u8)(q << 2);
        q ^= (u8)(q << 4);
        if (q & 0x80)
            q ^= 0x09;
        /* For p = 3, q is 0xf6 and the XOR of its rotations with 0x63 gives 0x7b, which is
           sbox[3]. */
        x = (u8)(q ^ ROTL8(q, 1) ^ ROTL8(q, 2) ^ ROTL8(q, 3) ^ ROTL8(q, 4) ^ 0x63);
        if (sbox[p] != x || rsbox[x] != p)
            bad++;
    } while (p != 1);
    /* Zero has no inverse and is never a value of p, so its entry in each table is checked apart
       from the loop. */
    return bad + (sbox[0] != 0x63) + (rsbox[0x63] != 0);
}

/* Builds 44 four-byte words, each the XOR of the word four places back and the previous word,
   which is transformed first at every fourth word. round_key must have room for 176 bytes. */
static void key_expansion(u8 *round_key, const u8 *key)
{
    unsigned i, j, k;
    u8 tempa[4];
    /* The first four words are the key itself, which add_round_key uses as round 0. */
    for (i = 0; i < NK; ++i) {
        round_key[(i * 4) + 0] = key[(i * 4) + 0];
        round_key[(i * 4) + 1] = key[(i * 4) + 1];
        round_key[(i * 4) + 2] = key[(i * 4) + 2];
        round_key[(i * 4) + 3] = key[(i * 4) + 3];
    }
    for (i = NK; i < NB * (NR + 1); ++i) {
        k = (i - 1) * 4;
        /* A copy is taken because the transformation below must not alter the previous word, which
           is already part of the schedule. */
        tempa[0] = round_key[k + 0];
        tempa[1] = round_key[k + 1];
        tempa[2] = round_key[k + 2];
        tempa[3] = round_key[k + 3];
        /* For example_key at i = 4, the previous word 09 cf 4f 3c rotates to cf 4f 3c 09,
           substitutes to 8a 84 eb 01 and becomes 8b 84 eb 01 with rcon[1]; XORed with 2b 7e 15 16
           it gives a0 fa fe 17. */
        if (i % NK == 0) {
            const u8 u8tmp = tempa[0];
            tempa[0] = tempa[1];
            tempa[1] = tempa[2];
            tempa[2] = tempa[3];
            tempa[3] = u8tmp;
            tempa[0] = sbox[tempa[0]];
            tempa[1] = sbox[tempa[1]];
            tempa[2] = sbox[tempa[2]];
            tempa[3] = sbox[tempa[3]];
            tempa[0] = tempa[0] ^ rcon[i / NK];
        }
        j = i * 4;
        k = (i - NK) * 4;
        round_key[j + 0] = round_key[k + 0] ^ tempa[0];
        round_key[j + 1] = round_key[k + 1] ^ tempa[1];
        round_key[j + 2] = round_key[k + 2] ^ tempa[2];
        round_key[j + 3] = round_key[k + 3] ^ tempa[3];
    }
}

/* XOR undoes itself, so both directions share this step; round 10 starts at byte 10 * 4 * 4 = 160
   of the schedule. */
static void add_round_key(u8 round, state_t *state, const u8 *round_key)
{
    u8 i, j;
    for (i = 0; i < 4; ++i)
        for (j = 0; j < 4; ++j)
            (*state)[i][j] ^= round_key[(round * NB * 4) + (i * NB) + j];
}

static void sub_bytes(state_t *state)
{
    u8 i, j;
    for (i = 0; i < 4; ++i)
        for (j = 0; j < 4; ++j)
            (*state)[j][i] = sbox[(*state)[j][i]];
}

static void inv_sub_bytes(state_t *state)
{
    u8 i, j;
    for (i = 0; i < 4; ++i)
        for (j = 0; j < 4; ++j)
            (*state)[j][i] = rsbox[(*state)[j][i]];
}

/* Row r of the state turns left by r columns. */
static void shift_rows(state_t *state)
{
    u8 temp;
    /* Row 1 is one cycle through all four columns, so a single saved byte is enough if the moves
       keep this order. */
    temp = (*state)[0][1];
    (*state)[0][1] = (*state)[1][1];
    (*state)[1][1] = (*state)[2][1];
    (*state)[2][1] = (*state)[3][1];
    (*state)[3][1] = temp;

    /* A turn by two columns is two independent swaps, which is why the inverse has the same code
       for this row. */
    temp = (*state)[0][2];
    (*state)[0][2] = (*state)[2][2];
    (*state)[2][2] = temp;
    temp = (*state)[1][2];
    (*state)[1][2] = (*state)[3][2];
    (*state)[3][2] = temp;

    /* Turning left by three is turning right by one, so the cycle runs the other way from row 1. */
    temp = (*state)[0][3];
    (*state)[0][3] = (*state)[3][3];
    (*state)[3][3] = (*state)[2][3];
    (*state)[2][3] = (*state)[1][3];
    (*state)[1][3] = temp;
}

/* Turns row r right by r columns, undoing shift_rows. */
static void inv_shift_rows(state_t *state)
{
    u8 temp;
    temp = (*state)[3][1];
    (*state)[3][1] = (*state)[2][1];
    (*state)[2][1] = (*state)[1][1];
    (*state)[1][1] = (*state)[0][1];
    (*state)[0][1] = temp;

    temp = (*state)[0][2];
    (*state)[0][2] = (*state)[2][2];
    (*state)[2][2] = temp;
    temp = (*state)[1][2];
    (*state)[1][2] = (*state)[3][2];
    (*state)[3][2] = temp;

    temp = (*state)[0][3];
    (*state)[0][3] = (*state)[1][3];
    (*state)[1][3] = (*state)[2][3];
    (*state)[2][3] = (*state)[3][3];
    (*state)[3][3] = temp;
}

/* Doubles x in the field: 0x57 gives 0xae, while 0x80 shifts out of the byte and gives 0x1b. */
static u8 xtime(u8 x)
{
    return (u8)((x << 1) ^ (((x >> 7) & 1) * 0x1b));
}

/* Each new byte is 2 * itself + 3 * the next + the other two, computed as the byte ^ xtime(byte ^
   next) ^ the XOR of all four. Column db 13 53 45 has tmp = 0xde, and its first byte becomes db ^
   8b ^ de = 8e. */
static void mix_columns(state_t *state)
{
    u8 i;
    u8 tmp, tm, t;
    for (i = 0; i < 4; ++i) {
        /* Byte 0 is overwritten first, yet the last step still needs its old value; tmp is
           likewise taken before any write. */
        t = (*state)[i][0];
        tmp = (*state)[i][0] ^ (*state)[i][1] ^ (*state)[i][2] ^ (*state)[i][3];
        tm = (*state)[i][0] ^ (*state)[i][1];
        tm = xtime(tm);
        (*state)[i][0] ^= tm ^ tmp;
        tm = (*state)[i][1] ^ (*state)[i][2];
        tm = xtime(tm);
        (*state)[i][1] ^= tm ^ tmp;
        tm = (*state)[i][2] ^ (*state)[i][3];
        tm = xtime(tm);
        (*state)[i][2] ^= tm ^ tmp;
        tm = (*state)[i][3] ^ t;
        tm = xtime(tm);
        (*state)[i][3] ^= tm ^ tmp;
    }
}

/* Adds the doublings of x that the bits of y select: 0x0e gives x * 2 ^ x * 4 ^ x * 8. The
   arguments are substituted without parentheses and repeated, so pass plain variables and
   constants. */
#define MULTIPLY(x, y)                                                                     \
    (((y & 1) * x) ^ ((y >> 1 & 1) * xtime(x)) ^ ((y >> 2 & 1) * xtime(xtime(x))) ^        \
     ((y >> 3 & 1) * xtime(xtime(xtime(x)))) ^ ((y >> 4 & 1) * xtime(xtime(xtime(xtime(x))))))

static void inv_mix_columns(state_t *state)
{
    int i;
    u8 a, b, c, d;
    for (i = 0; i < 4; ++i) {
        /* All four bytes are copied first, since every result depends on each old value in the
           column. */
        a = (*state)[i][0];
        b = (*state)[i][1];
        c = (*state)[i][2];
        d = (*state)[i][3];
        (*state)[i][0] = MULTIPLY(a, 0x0e) ^ MULTIPLY(b, 0x0b) ^ MULTIPLY(c, 0x0d) ^ MULTIPLY(d, 0x09);
        (*state)[i][1] = MULTIPLY(a, 0x09) ^ MULTIPLY(b, 0x0e) ^ MULTIPLY(c, 0x0b) ^ MULTIPLY(d, 0x0d);
        (*state)[i][2] = MULTIPLY(a, 0x0d) ^ MULTIPLY(b, 0x09) ^ MULTIPLY(c, 0x0e) ^ MULTIPLY(d, 0x0b);
        (*state)[i][3] = MULTIPLY(a, 0x0b) ^ MULTIPLY(b, 0x0d) ^ MULTIPLY(c, 0x09) ^ MULTIPLY(d, 0x0e);
    }
}

static void cipher(state_t *state, const u8 *round_key)
{
    u8 round = 0;
    add_round_key(0, state, round_key);
    for (round = 1;; ++round) {
        sub_bytes(state);
        shift_rows(state);
        /* The last round has no mix_columns, so the loop is left here and the final key is added
           after it. */
        if (round == NR)
            break;
        mix_columns(state);
        add_round_key(round, state, round_key);
    }
    add_round_key(NR, state, round_key);
}

static void inv_cipher(state_t *state, const u8 *round_key)
{
    u8 round = 0;
    add_round_key(NR, state, round_key);
    /* round is unsigned and could never test below zero, so the loop ends from inside, after round
       key 0 is added. */
    for (round = (NR - 1);; --round) {
        inv_shift_rows(state);
        inv_sub_bytes(state);
        /* The key is added before inv_mix_columns, mirroring cipher, so the same schedule serves
           both directions unchanged. */
        add_round_key(round, state, round_key);
        if (round == 0)
            break;
        inv_mix_columns(state);
    }
}

static void aes_init_ctx_iv(struct aes_ctx *ctx, const u8 *key, const u8 *iv)
{
    u8 i;
    key_expansion(ctx->round_key, key);
    /* A null iv gives an all-zero chaining value; the ECB checks pass null because they do not use
       it. */
    for (i = 0; i < 16; i++)
        ctx->iv[i] = iv ? iv[i] : 0;
}

static void ecb_encrypt(const struct aes_ctx *ctx, u8 *buf)
{
    cipher((state_t *)buf, ctx->round_key);
}

static void ecb_decrypt(const struct aes_ctx *ctx, u8 *buf)
{
    inv_cipher((state_t *)buf, ctx->round_key);
}

static void xor_with_iv(u8 *buf, const u8 *iv)
{
    u8 i;
    for (i = 0; i < 16; ++i)
        buf[i] ^= iv[i];
}

/* Encrypts in place and leaves the last ciphertext block in ctx->iv, so a further call continues
   the chain. length must be a multiple of 16, as the loop handles whole blocks only. */
static void cbc_encrypt_buffer(struct aes_ctx *ctx, u8 *buf, u16 length)
{
    u16 i;
    u8 *iv = ctx->iv;
    for (i = 0; i < length; i += 16) {
        xor_with_iv(buf, iv);
        cipher((state_t *)buf, ctx->round_key);
        /* The ciphertext just written is the next chaining value, so pointing at it saves a copy
           for each block. */
        iv = buf;
        buf += 16;
    }
    /* iv points into the caller's buffer by now, so its bytes are stored in the context; with
       length 0 it still points at ctx->iv and nothing changes. */
    for (i = 0; i < 16; i++)
        ctx->iv[i] = iv[i];
}

static void cbc_decrypt_buffer(struct aes_ctx *ctx, u8 *buf, u16 length)
{
    u16 i;
    u8 j;
    u8 next_iv[16];
    for (i = 0; i < length; i += 16) {
        /* inv_cipher overwrites this ciphertext, which the next block needs as its chaining value. */
        for (j = 0; j < 16; j++)
            next_iv[j] = buf[j];
        inv_cipher((state_t *)buf, ctx->round_key);
        xor_with_iv(buf, ctx->iv);
        for (j = 0; j < 16; j++)
            ctx->iv[j] = next_iv[j];
        buf += 16;
    }
}

static void print_block(const char *label, const u8 *b, u16 n)
{
    u16 i;
    print_str(label);
    put_char('=');
    for (i = 0; i < n; i++) {
        /* The high and low halves of the byte index the digit string, so 0x3a prints as 3 then a. */
        put_char("0123456789abcdef"[b[i] >> 4]);
        put_char("0123456789abcdef"[b[i] & 15]);
    }
    put_char('\n');
}

/* Returns 1 when the first n bytes match, also for n = 0. */
static int same(const u8 *a, const u8 *b, u16 n)
{
    while (n--)
        if (*a++ != *b++)
            return 0;
    return 1;
}

/* Serves both as a cipher key and as the starting iv of the CBC checks. */
static u8 sequence_key[16] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                              0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f};
static const u8 sequence_plain[16] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                                      0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
static const u8 sequence_cipher[16] = {0x69, 0xc4, 0xe0, 0xd8, 0x6a, 0x7b, 0x04, 0x30,
                                       0xd8, 0xcd, 0xb7, 0x80, 0x70, 0xb4, 0xc5, 0x5a};
static const u8 example_key[16] = {0x2b, 0x7e, 0x15, 0x16, 0x28, 0xae, 0xd2, 0xa6,
                                   0xab, 0xf7, 0x15, 0x88, 0x09, 0xcf, 0x4f, 0x3c};
static const u8 example_plain[16] = {0x32, 0x43, 0xf6, 0xa8, 0x88, 0x5a, 0x30, 0x8d,
                                     0x31, 0x31, 0x98, 0xa2, 0xe0, 0x37, 0x07, 0x34};
static const u8 example_cipher[16] = {0x39, 0x25, 0x84, 0x1d, 0x02, 0xdc, 0x09, 0xfb,
                                      0xdc, 0x11, 0x85, 0x97, 0x19, 0x6a, 0x0b, 0x32};
static const u8 mode_plain[32] = {0x6b, 0xc1, 0xbe, 0xe2, 0x2e, 0x40, 0x9f, 0x96,
                                  0xe9, 0x3d, 0x7e, 0x11, 0x73, 0x93, 0x17, 0x2a,
                                  0xae, 0x2d, 0x8a, 0x57, 0x1e, 0x03, 0xac, 0x9c,
                                  0x9e, 0xb7, 0x6f, 0xac, 0x45, 0xaf, 0x8e, 0x51};
static const u8 ecb_first[16] = {0x3a, 0xd7, 0x7b, 0xb4, 0x0d, 0x7a, 0x36, 0x60,
                                 0xa8, 0x9e, 0xca, 0xf3, 0x24, 0x66, 0xef, 0x97};
static const u8 cbc_cipher[32] = {0x76, 0x49, 0xab, 0xac, 0x81, 0x19, 0xb2, 0x46,
                                  0xce, 0xe9, 0x8e, 0x9b, 0x12, 0xe9, 0x19, 0x7d,
                                  0x50, 0x86, 0xcb, 0x9b, 0x50, 0x72, 0x19, 0xee,
                                  0x95, 0xdb, 0x11, 0x3a, 0x91, 0x76, 0x78, 0xb2};

static struct aes_ctx ctx;

/* Encrypts a copy of plain, then decrypts that result in the same buffer, so the second check
   covers the round trip. */
static void known_answer(const char *name, const u8 *key, const u8 *plain, const u8 *expect)
{
    u8 buf[16];
    u8 i;
    for (i = 0; i < 16; i++)
        buf[i] = plain[i];
    aes_init_ctx_iv(&ctx, key, 0);
    ecb_encrypt(&ctx, buf);
    print_str(name);
    print_block(" enc", buf, 16);
    show(" enc ok", same(buf, expect, 16));
    ecb_decrypt(&ctx, buf);
    show(" dec ok", same(buf, plain, 16));
}

int main(void)
{
    u8 buf[32];
    u8 i;
    show("sbox mismatches", sbox_mismatches());
    show_hex("sbox[00]", sbox[0]);
    show_hex("sbox[53]", sbox[0x53]);
    show_hex("rsbox[ED]", rsbox[0xED]);
    aes_init_ctx_iv(&ctx, example_key, 0);
    /* Byte 160 is word 40 * 4, the start of the last round key, so an error anywhere along the
       chain of words is likely to show here. */
    print_block("w[40..43]", ctx.round_key + 160, 16);
    known_answer("fips example", example_key, example_plain, example_cipher);
    known_answer("fips c.1", sequence_key, sequence_plain, sequence_cipher);
    known_answer("sp800 ecb", example_key, mode_plain, ecb_first);

    for (i = 0; i < 32; i++)
        buf[i] = mode_plain[i];
    aes_init_ctx_iv(&ctx, example_key, sequence_key);
    cbc_encrypt_buffer(&ctx, buf, 32);
    print_block("cbc enc", buf, 32);
    show("cbc enc ok", same(buf, cbc_cipher, 32));
    /* Encryption left its last ciphertext block in ctx.iv; without this reset the first decrypted
       block would come out wrong. */
    aes_init_ctx_iv(&ctx, example_key, sequence_key);
    cbc_decrypt_buffer(&ctx, buf, 32);
    show("cbc dec ok", same(buf, mode_plain, 32));
    return 0;
}
