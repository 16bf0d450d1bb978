/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 65 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --no-unions --no-bitfields --max-funcs 4 --max-block-depth 3 --max-block-size 4 --max-array-dim 2 --max-array-len-per-dim 4 --max-struct-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


static long __undefined;



static int8_t g_2 = 1;
static int32_t g_5 = (-10);
static int16_t g_6 = 1;
static int32_t g_8[3] = {0xCCB03629UL,0xCCB03629UL,0xCCB03629UL};



static uint32_t  func_1(void);




static uint32_t  func_1(void)
{ 
    int32_t *l_3 = (void*)0;
    int32_t *l_4 = &g_5;
    int32_t *l_7 = &g_8[0];
    int32_t l_9 = 0x3066C93EL;
    l_9 |= ((*l_7) |= (g_6 = ((*l_4) = g_2)));
    return (*l_4);
}





int main (void)
{
    int i;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_5, "g_5", print_hash_value);
    transparent_crc(g_6, "g_6", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_8[i], "g_8[i]", print_hash_value);

    }
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
