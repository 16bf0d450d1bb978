/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 68 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --unions --bitfields --max-funcs 8 --max-block-depth 4 --max-block-size 5 --max-array-dim 3 --max-array-len-per-dim 5 --max-struct-fields 8 --max-union-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Runs one call that changes a few globals, then folds the integer globals and the fields of one
// struct into a CRC-32 that stands for the program's result. The called function's return value is
// dropped, so only its effect on global state can reach the checksum. Pointer globals are left
// out, as their addresses could differ between runs.
static long __undefined;


struct S1 {
   volatile signed f0 : 4;
   uint8_t  f1;
   signed f2 : 6;
   unsigned f3 : 5;
   signed f4 : 8;
};

struct S3 {
   int16_t  f0;
   signed f1 : 2;
   int8_t  f2;
   int32_t  f3;
   volatile unsigned f4 : 7;
   // The const member makes a whole struct S3 unassignable, so its value has to come from an
   // initializer.
   const volatile struct S1  f5;
};


static int32_t g_2 = 1;
static int32_t g_6[4] = {0,0,0,0};
static int32_t *g_21 = &g_6[1];
static int32_t ** volatile g_20[3] = {&g_21,&g_21,&g_21};
static int32_t ** volatile g_22[5][5] = {{&g_21,&g_21,&g_21,&g_21,&g_21},{&g_21,&g_21,&g_21,&g_21,&g_21},{&g_21,&g_21,&g_21,&g_21,&g_21},{&g_21,&g_21,&g_21,&g_21,&g_21},{&g_21,&g_21,&g_21,&g_21,&g_21}};
// 0xD86B and 0x89 exceed their signed fields and, on the usual two's complement targets, become
// -10133 and -119.
static struct S3 g_27 = {0xD86B,-1,0x89,0,7,{3,1U,-5,3,1}};



static struct S3  func_1(void);




static struct S3  func_1(void)
{ 
    uint32_t l_16[3];
    int32_t * const l_19 = &g_2;
    int32_t **l_23 = (void*)0;
    // Aliases g_21, so the store through it after the loop redirects that global from g_6[1] to
    // g_2.
    int32_t **l_24 = &g_21;
    int i;
    for (i = 0; i < 3; i++)
        l_16[i] = 0xA61940C9UL;
    // One pass only: g_2 goes from 0 to 1, which ends the loop.
    for (g_2 = 0; (g_2 != 1); g_2++)
    { 
        int32_t *l_5 = &g_6[1];
        int32_t *l_7 = &g_6[1];
        int32_t l_8 = 0x72C40A98L;
        int32_t *l_9 = &g_6[1];
        int32_t *l_10 = &g_6[1];
        int32_t *l_11 = &g_6[1];
        int32_t *l_12 = &g_6[1];
        int32_t *l_13 = (void*)0;
        int32_t *l_14 = &l_8;
        int32_t *l_15 = (void*)0;
        l_16[2]--;
    }
    (*l_24) = l_19;
    // The body returns on the first pass, before the step runs, so g_2 is left at -13 for the
    // checksum.
    for (g_2 = (-13); (g_2 <= 21); g_2 = safe_add_func_uint8_t_u_u(g_2, 6))
    { 
        return g_27;
    }
    return g_27;
}





int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    // The table must exist before the first transparent_crc call, which looks bytes up in it.
    crc32_gentab();
    func_1();
    transparent_crc(g_2, "g_2", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_6[i], "g_6[i]", print_hash_value);

    }
    transparent_crc(g_27.f0, "g_27.f0", print_hash_value);
    transparent_crc(g_27.f1, "g_27.f1", print_hash_value);
    transparent_crc(g_27.f2, "g_27.f2", print_hash_value);
    transparent_crc(g_27.f3, "g_27.f3", print_hash_value);
    transparent_crc(g_27.f4, "g_27.f4", print_hash_value);
    transparent_crc(g_27.f5.f0, "g_27.f5.f0", print_hash_value);
    transparent_crc(g_27.f5.f1, "g_27.f5.f1", print_hash_value);
    transparent_crc(g_27.f5.f2, "g_27.f5.f2", print_hash_value);
    transparent_crc(g_27.f5.f3, "g_27.f5.f3", print_hash_value);
    transparent_crc(g_27.f5.f4, "g_27.f5.f4", print_hash_value);
    // The XOR with all ones is the usual final inversion of CRC-32.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
