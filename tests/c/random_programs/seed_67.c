/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 67 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --no-unions --no-bitfields --max-funcs 4 --max-block-depth 3 --max-block-size 4 --max-array-dim 2 --max-array-len-per-dim 4 --max-struct-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


static long __undefined;



static int32_t g_4[3][3] = {{2,0xEBAEEF20UL,2},{2,0xEBAEEF20UL,2},{2,0xEBAEEF20UL,2}};



static uint8_t  func_1(void);




static uint8_t  func_1(void)
{ 
    int32_t *l_3 = &g_4[2][0];
    int32_t **l_2 = &l_3;
    (*l_2) = (void*)0;
    return g_4[1][2];
}





int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_4[i][j], "g_4[i][j]", print_hash_value);

        }
    }
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
