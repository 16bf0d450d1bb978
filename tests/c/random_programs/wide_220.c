/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 220 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --unions --bitfields --max-funcs 8 --max-block-depth 4 --max-block-size 5 --max-array-dim 3 --max-array-len-per-dim 5 --max-struct-fields 8 --max-union-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Builds a fixed set of nested structs, makes one call that changes a global counter, then folds
// the globals into a CRC-32 checksum. The struct data keeps its initial values throughout, so the
// counter is the only checksummed value that changes at run time. Checksumming must follow both
// the table setup and the call, and its field order affects the result.
static long __undefined;


struct S2 {
   const uint16_t  f0;
   uint32_t  f1;
};

struct S0 {
   uint8_t  f0;
   int32_t  f1;
   int8_t  f2;
   uint8_t  f3;
   // A zero-width bit-field stores nothing and takes no initializer, so the fifth value in an S0
   // initializer goes to f4.
   volatile signed : 0;
   const uint16_t  f4;
   volatile uint32_t  f5;
};

struct S3 {
   const volatile uint8_t  f0;
   volatile int32_t  f1;
   volatile int8_t  f2;
   volatile uint16_t  f3;
   volatile int32_t  f4;
   const struct S0  f5;
};

struct S4 {
   volatile uint32_t  f0;
   struct S3  f1;
   volatile uint32_t  f2;
   uint8_t  f3;
   volatile int32_t  f4;
   const uint8_t  f5;
   // Holds 0 to 255; larger values are reduced modulo 256.
   unsigned f6 : 8;
   uint32_t  f7;
};


static volatile int32_t g_3 = 0x15169FF4L;
static struct S2 g_6[2][5] = {{{0x857B,0xA0949511UL},{0x857B,0xA0949511UL},{0x857B,0xA0949511UL},{0x857B,0xA0949511UL},{0x857B,0xA0949511UL}},{{0x7C0E,3U},{0x7C0E,3U},{0x7C0E,3U},{0x7C0E,3U},{0x7C0E,3U}}};
// Values convert to their field types: 0xEC in the int8_t f1.f2 becomes -20 on the usual
// two's-complement targets.
static struct S4 g_7 = {4294967295U,{248U,0,0xEC,0xE1B8,-1,{3U,0xA87B8B0DUL,1,0U,65535U,4294967295U}},0xD08F4923UL,0x79,0x42796A45L,0U,9,7U};



static struct S4  func_1(void);




static struct S4  func_1(void)
{ 
    uint32_t l_2[4];
    struct S2 *l_5 = &g_6[0][2];
    struct S2 **l_4 = &l_5;
    int i;
    for (i = 0; i < 4; i++)
        l_2[i] = 0xAB56411DUL;
    // The global is itself the index, so it runs 0 to 3 within the array bounds and is left at 4,
    // which main then checksums.
    for (g_3 = 0; g_3 < 4; g_3 += 1)
    {
        l_2[g_3] = 4294967295U;
    }
    (*l_4) = (void*)0;
    return g_7;
}





int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    // Fills the lookup table that the transparent_crc calls depend on.
    crc32_gentab();
    func_1();
    transparent_crc(g_3, "g_3", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 5; j++)
        {
            // Hashing field by field keeps padding bytes out of the checksum.
            transparent_crc(g_6[i][j].f0, "g_6[i][j].f0", print_hash_value);
            transparent_crc(g_6[i][j].f1, "g_6[i][j].f1", print_hash_value);

        }
    }
    transparent_crc(g_7.f0, "g_7.f0", print_hash_value);
    transparent_crc(g_7.f1.f0, "g_7.f1.f0", print_hash_value);
    transparent_crc(g_7.f1.f1, "g_7.f1.f1", print_hash_value);
    transparent_crc(g_7.f1.f2, "g_7.f1.f2", print_hash_value);
    transparent_crc(g_7.f1.f3, "g_7.f1.f3", print_hash_value);
    transparent_crc(g_7.f1.f4, "g_7.f1.f4", print_hash_value);
    transparent_crc(g_7.f1.f5.f0, "g_7.f1.f5.f0", print_hash_value);
    transparent_crc(g_7.f1.f5.f1, "g_7.f1.f5.f1", print_hash_value);
    transparent_crc(g_7.f1.f5.f2, "g_7.f1.f5.f2", print_hash_value);
    transparent_crc(g_7.f1.f5.f3, "g_7.f1.f5.f3", print_hash_value);
    transparent_crc(g_7.f1.f5.f4, "g_7.f1.f5.f4", print_hash_value);
    transparent_crc(g_7.f1.f5.f5, "g_7.f1.f5.f5", print_hash_value);
    transparent_crc(g_7.f2, "g_7.f2", print_hash_value);
    transparent_crc(g_7.f3, "g_7.f3", print_hash_value);
    transparent_crc(g_7.f4, "g_7.f4", print_hash_value);
    transparent_crc(g_7.f5, "g_7.f5", print_hash_value);
    transparent_crc(g_7.f6, "g_7.f6", print_hash_value);
    transparent_crc(g_7.f7, "g_7.f7", print_hash_value);
    // The final XOR inverts all 32 bits, the usual last step of CRC-32.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
