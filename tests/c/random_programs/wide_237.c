/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 237 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --unions --bitfields --max-funcs 8 --max-block-depth 4 --max-block-size 5 --max-array-dim 3 --max-array-len-per-dim 5 --max-struct-fields 8 --max-union-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


static long __undefined;


union U2 {
   uint8_t  f0;
   const uint16_t  f1;
   volatile int8_t * f2;
};


static const int32_t g_3[5][4][1] = {{{1},{0x210E164CL},{0x210E164CL},{1}},{{0x210E164CL},{0x210E164CL},{1},{0x210E164CL}},{{0x210E164CL},{1},{0x210E164CL},{0x210E164CL}},{{1},{0x210E164CL},{0x210E164CL},{1}},{{0x210E164CL},{0x210E164CL},{1},{0x210E164CL}}};
static union U2 g_5 = {0xFD};



static union U2  func_1(void);




static union U2  func_1(void)
{ 
    const int32_t *l_2 = &g_3[3][3][0];
    const int32_t **l_4 = &l_2;
    (*l_4) = l_2;
    return g_5;
}





int main (void)
{
    int i, j, k;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    for (i = 0; i < 5; i++)
    {
        for (j = 0; j < 4; j++)
        {
            for (k = 0; k < 1; k++)
            {
                transparent_crc(g_3[i][j][k], "g_3[i][j][k]", print_hash_value);

            }
        }
    }
    transparent_crc(g_5.f0, "g_5.f0", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
