/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 36 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --no-unions --no-bitfields --max-funcs 4 --max-block-depth 3 --max-block-size 4 --max-array-dim 2 --max-array-len-per-dim 4 --max-struct-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


static long __undefined;



static int32_t g_3 = (-3);



static uint8_t  func_1(void);




static uint8_t  func_1(void)
{ 
    int32_t *l_2[4][1] = {{&g_3},{(void*)0},{&g_3},{(void*)0}};
    uint32_t l_4 = 0x8BAC04EEUL;
    int i, j;
    l_4++;
    return g_3;
}





int main (void)
{
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_3, "g_3", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
