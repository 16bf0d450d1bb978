/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 42 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --no-unions --no-bitfields --max-funcs 4 --max-block-depth 3 --max-block-size 4 --max-array-dim 2 --max-array-len-per-dim 4 --max-struct-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


static long __undefined;



static volatile int32_t g_2 = (-5);
static int32_t g_3 = 0x3B4E1A36L;
static int32_t g_7 = 0xF759609CUL;
static volatile uint32_t g_11 = 4294967292U;



static const uint32_t  func_1(void);




static const uint32_t  func_1(void)
{ 
    int32_t *l_8 = &g_7;
    int32_t *l_9[1][3];
    int8_t l_10 = 1;
    int i, j;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_9[i][j] = &g_3;
    }
    for (g_3 = 0; (g_3 <= 0); g_3 = safe_add_func_int16_t_s_s(g_3, 7))
    { 
        int8_t l_6[4][1];
        int i, j;
        for (i = 0; i < 4; i++)
        {
            for (j = 0; j < 1; j++)
                l_6[i][j] = 0x33;
        }
        for (g_7 = 0; (g_7 <= 0); g_7 += 1)
        { 
            int i, j;
            return l_6[(g_7 + 3)][g_7];
        }
    }
    g_11--;
    return (*l_8);
}





int main (void)
{
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_3, "g_3", print_hash_value);
    transparent_crc(g_7, "g_7", print_hash_value);
    transparent_crc(g_11, "g_11", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
