/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 318 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --unions --bitfields --max-funcs 8 --max-block-depth 4 --max-block-size 5 --max-array-dim 3 --max-array-len-per-dim 5 --max-struct-fields 8 --max-union-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


static long __undefined;


union U1 {
   volatile int32_t  f0;
   uint16_t  f1;
};


static int32_t g_3 = 7;
static union U1 g_4 = {1};



static union U1  func_1(void);




static union U1  func_1(void)
{ 
    int32_t *l_2 = &g_3;
    (*l_2) = (-2);
    return g_4;
}





int main (void)
{
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_3, "g_3", print_hash_value);
    transparent_crc(g_4.f0, "g_4.f0", print_hash_value);
    transparent_crc(g_4.f1, "g_4.f1", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
