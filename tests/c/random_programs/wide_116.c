/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 116 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --unions --bitfields --max-funcs 8 --max-block-depth 4 --max-block-size 5 --max-array-dim 3 --max-array-len-per-dim 5 --max-struct-fields 8 --max-union-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


static long __undefined;


struct S1 {
   uint16_t  f0;
   uint16_t  f1;
   unsigned f2 : 13;
};

struct S2 {
   const uint16_t  f0;
};


static volatile struct S1 g_2 = {0U,0U,75};



static struct S2  func_1(void);




static struct S2  func_1(void)
{ 
    volatile struct S1 *l_3[3][4][4] = {{{&g_2,&g_2,&g_2,&g_2},{&g_2,&g_2,&g_2,&g_2},{&g_2,&g_2,&g_2,&g_2},{&g_2,&g_2,&g_2,&g_2}},{{&g_2,&g_2,&g_2,&g_2},{&g_2,&g_2,&g_2,&g_2},{&g_2,&g_2,&g_2,&g_2},{&g_2,&g_2,&g_2,&g_2}},{{&g_2,&g_2,&g_2,&g_2},{&g_2,&g_2,&g_2,&g_2},{&g_2,&g_2,&g_2,&g_2},{&g_2,&g_2,&g_2,&g_2}}};
    struct S2 l_4[3] = {{1U},{1U},{1U}};
    int i, j, k;
    g_2 = g_2;
    return l_4[2];
}





int main (void)
{
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_2.f0, "g_2.f0", print_hash_value);
    transparent_crc(g_2.f1, "g_2.f1", print_hash_value);
    transparent_crc(g_2.f2, "g_2.f2", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
