/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 102 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --unions --bitfields --max-funcs 8 --max-block-depth 4 --max-block-size 5 --max-array-dim 3 --max-array-len-per-dim 5 --max-struct-fields 8 --max-union-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


static long __undefined;


union U1 {
   uint16_t  f0;
   volatile uint32_t  f1;
};


static int32_t g_3 = 1;
static volatile int32_t g_10[2] = {2,2};
static volatile uint32_t g_12 = 0xBB1A88AFUL;
static union U1 g_15 = {0xEAB3};



static union U1  func_1(void);




static union U1  func_1(void)
{ 
    int32_t *l_2 = &g_3;
    int32_t *l_4 = (void*)0;
    int32_t l_5 = 1;
    int32_t *l_6 = &g_3;
    int32_t *l_7 = &g_3;
    int32_t *l_8 = (void*)0;
    int32_t *l_9[4][5][3] = {{{&l_5,&l_5,&l_5},{&l_5,&g_3,&l_5},{&l_5,&l_5,&g_3},{&l_5,&l_5,&l_5},{&g_3,&g_3,&l_5}},{{(void*)0,&l_5,&l_5},{&g_3,&l_5,&g_3},{(void*)0,&g_3,&g_3},{&g_3,&l_5,&g_3},{&l_5,(void*)0,&l_5}},{{&l_5,&l_5,&l_5},{&l_5,&g_3,&l_5},{&l_5,&l_5,&g_3},{&l_5,&l_5,&l_5},{&g_3,&g_3,&g_3}},{{&l_5,&g_3,&g_3},{&g_3,(void*)0,&g_3},{&l_5,&g_3,&g_3},{&l_5,&g_3,&g_3},{&l_5,&l_5,&g_3}}};
    int16_t l_11 = 4;
    int i, j, k;
    g_12--;
    return g_15;
}





int main (void)
{
    int i;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_3, "g_3", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_10[i], "g_10[i]", print_hash_value);

    }
    transparent_crc(g_12, "g_12", print_hash_value);
    transparent_crc(g_15.f0, "g_15.f0", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
