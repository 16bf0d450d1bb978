/* Mixing functions of hash tables and generators on 32-bit words: HalfSipHash-2-4 with a rounds macro, MurmurHash3 with fall-through tails, xoshiro128** over a static state array and the high half of a 32 x 32 product from 16-bit halves. models: all */
/* Rotations are macros over unsigned longs; the tails of the messages fall through switch cases;
   every state word lives in a long, several of them live at once in each round. */
#include "xa_test.h"
typedef unsigned char u8;

#define ROTL(x, b) (u32)(((x) << (b)) | ((x) >> (32 - (b))))
#define SIPROUND                                                                               \
    do {                                                                                       \
        v0 += v1; v1 = ROTL(v1, 5); v1 ^= v0; v0 = ROTL(v0, 16);                               \
        v2 += v3; v3 = ROTL(v3, 8); v3 ^= v2;                                                  \
        v0 += v3; v3 = ROTL(v3, 7); v3 ^= v0;                                                  \
        v2 += v1; v1 = ROTL(v1, 13); v1 ^= v2; v2 = ROTL(v2, 16);                              \
    } while (0)

static u32 load32(const u8 *p)
{
    return (u32)p[0] | (u32)p[1] << 8 | (u32)p[2] << 16 | (u32)p[3] << 24;
}

static u32 halfsiphash(const u8 *in, u16 len, const u8 *key)
{
    u32 v0 = 0, v1 = 0, v2 = 0x6c796765UL, v3 = 0x74656462UL;
    u32 k0 = load32(key), k1 = load32(key + 4), m, b = (u32)len << 24;
    const u8 *end = in + len - (len % 4);
    int left = len & 3;
    v3 ^= k1;
    v2 ^= k0;
    v1 ^= k1;
    v0 ^= k0;
    for (; in != end; in += 4) {
        m = load32(in);
        v3 ^= m;
        SIPROUND;
        SIPROUND;
        v0 ^= m;
    }
    switch (left) {
    case 3: b |= (u32)in[2] << 16;
    case 2: b |= (u32)in[1] << 8;
    case 1: b |= (u32)in[0]; break;
    case 0: break;
    }
    v3 ^= b;
    SIPROUND;
    SIPROUND;
    v0 ^= b;
    v2 ^= 0xff;
    SIPROUND;
    SIPROUND;
    SIPROUND;
    SIPROUND;
    return v1 ^ v3;
}

static u32 murmur3(const u8 *bytes, u16 len, u32 seed)
{
    u32 h = seed, k;
    u16 i, blocks = (u16)(len / 4);
    for (i = 0; i < blocks; i++) {
        k = load32(bytes + i * 4);
        k *= 0xcc9e2d51UL;
        k = ROTL(k, 15);
        k *= 0x1b873593UL;
        h ^= k;
        h = ROTL(h, 13);
        h = h * 5 + 0xe6546b64UL;
    }
    k = 0;
    switch (len & 3) {
    case 3: k ^= (u32)bytes[blocks * 4 + 2] << 16;
    case 2: k ^= (u32)bytes[blocks * 4 + 1] << 8;
    case 1: k ^= bytes[blocks * 4];
        k *= 0xcc9e2d51UL; k = ROTL(k, 15); k *= 0x1b873593UL; h ^= k;
    }
    h ^= len;
    h ^= h >> 16;
    h *= 0x85ebca6bUL;
    h ^= h >> 13;
    h *= 0xc2b2ae35UL;
    h ^= h >> 16;
    return h;
}

static u32 s[4];

static u32 xoshiro128ss(void)
{
    u32 result = ROTL((u32)(s[1] * 5), 7) * 9;
    u32 t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = ROTL(s[3], 11);
    return result;
}

static u32 mulhi32(u32 a, u32 b)
{
    u32 a0 = a & 0xFFFF, a1 = a >> 16, b0 = b & 0xFFFF, b1 = b >> 16;
    u32 t = a1 * b0 + ((a0 * b0) >> 16);
    u32 w1 = (t & 0xFFFF) + a0 * b1;
    return a1 * b1 + (t >> 16) + (w1 >> 16);
}

int main(void)
{
    u8 key[8], msg[20];
    int i;
    for (i = 0; i < 8; i++)
        key[i] = (u8)i;
    for (i = 0; i < 20; i++)
        msg[i] = (u8)i;
    for (i = 0; i <= 9; i++)
        show_hex32("siphash", halfsiphash(msg, (u16)i * 2, key));
    for (i = 0; i <= 7; i++)
        show_hex32("murmur", murmur3((const u8 *)"The quick brown", (u16)(i * 2), 0x9747b28cUL));
    s[0] = 1; s[1] = 2; s[2] = 3; s[3] = 4;
    for (i = 0; i < 6; i++)
        show_hex32("xoshiro", xoshiro128ss());
    show_hex32("mulhi", mulhi32(0xFFFFFFFFUL, 0xFFFFFFFFUL));
    show_hex32("mulhi2", mulhi32(0x12345678UL, 0x9ABCDEF0UL));
    show_hex32("mulhi3", mulhi32(0x80000001UL, 3));
    return 0;
}
