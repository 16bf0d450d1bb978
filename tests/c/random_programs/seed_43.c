/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 43 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --no-unions --no-bitfields --max-funcs 4 --max-block-depth 3 --max-block-size 4 --max-array-dim 2 --max-array-len-per-dim 4 --max-struct-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Runs one small function over static globals, then folds those globals into a CRC-32 checksum, so
// the behaviour of two builds can be compared through one number. main calls func_1 for its side
// effects and drops the struct it returns. After the call g_2 is -3, while the other globals still
// hold their initial values.
static long __undefined;


struct S3 {
   const int32_t  f0;
};


static int32_t g_2 = 9;
static int32_t g_6 = 1;
static int16_t g_16 = 0x28AC;
static uint32_t g_17 = 0U;
static struct S3 g_21[2][3] = {{{0xFF8CD3BEUL},{0xFF8CD3BEUL},{0xFF8CD3BEUL}},{{1},{1},{1}}};



static struct S3  func_1(void);




static struct S3  func_1(void)
{ 
    int32_t *l_20[3][2] = {{&g_6,&g_6},{&g_6,&g_6},{&g_6,&g_6}};
    int i, j;
    // The equality is tested before the first pass: 24 is not -17, so the body is skipped and g_17
    // stays 0.
    for (g_2 = 24; (g_2 == (-17)); --g_2)
    { 
        int32_t *l_5 = &g_6;
        int32_t *l_7 = &g_6;
        int32_t *l_8 = &g_6;
        int32_t *l_9 = &g_6;
        int32_t *l_10 = &g_6;
        int32_t *l_11 = &g_6;
        int32_t *l_12 = (void*)0;
        int32_t *l_13 = (void*)0;
        int32_t *l_14 = &g_6;
        int32_t *l_15[2][2];
        int i, j;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 2; j++)
                l_15[i][j] = &g_6;
        }
        g_17--;
    }
    g_2 = (-3);
    return g_21[1][2];
}





int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    // transparent_crc looks up the table built here, so this has to run before the first hashed
    // value.
    crc32_gentab();
    func_1();
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_6, "g_6", print_hash_value);
    transparent_crc(g_16, "g_16", print_hash_value);
    transparent_crc(g_17, "g_17", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_21[i][j].f0, "g_21[i][j].f0", print_hash_value);

        }
    }
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
