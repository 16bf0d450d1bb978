/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 60 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --no-unions --no-bitfields --max-funcs 4 --max-block-depth 3 --max-block-size 4 --max-array-dim 2 --max-array-len-per-dim 4 --max-struct-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Runs a fixed computation on globals and reports a CRC32 of the integer ones. func_1 evaluates
// func_10 as part of an argument to func_4, so func_10 and the func_15 call inside it change the
// globals before func_4 reads them. g_24 is the main shared value: g_61 and g_73 both point at it,
// and func_15 and func_1 write it.
static long __undefined;


// The const f1 rules out assigning whole objects, but func_15 can still return one by value.
struct S0 {
   int16_t  f0;
   const uint8_t  f1;
};


static uint32_t g_12[1] = {4294967293U};
static int32_t g_24 = 0x228D5FEAL;
static volatile int32_t g_26[2] = {0x57B1A094L,0x57B1A094L};
static int32_t g_42 = 0x6D6A6C34L;
static int8_t g_52 = 0;
static int32_t g_53 = 0xBED3A9A7UL;
static int32_t *g_61 = &g_24;
static int32_t ** volatile g_60[2] = {&g_61,&g_61};
// Points at g_61 itself, so a store through *g_62 changes which integer g_61 refers to.
static int32_t ** volatile g_62 = &g_61;
static struct S0 g_63 = {0x1468,0U};
static int32_t g_72 = 0x25C60408L;
static int32_t * volatile g_73 = &g_24;



static uint8_t  func_1(void);
static int8_t  func_4(int16_t  p_5, uint16_t  p_6, uint32_t  p_7, uint16_t  p_8);
static uint16_t  func_10(uint16_t  p_11);
static struct S0  func_15(int32_t  p_16, uint32_t  p_17);




// The quotient built from func_4 is dropped by a comma, leaving l_9 as the XOR operand.
// Sign-extended, 0xD080 is 0xFFFFD080, so g_72 goes from 0x25C60408 to 0xDA39D488, and g_24
// receives the same value.
static uint8_t  func_1(void)
{ 
    int16_t l_9 = 0xD080;
    int8_t *l_69[4][1];
    int32_t *l_71 = &g_72;
    int i, j;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
            l_69[i][j] = &g_52;
    }
    (*g_73) = ((*l_71) ^= ((safe_div_func_int8_t_s_s(func_4(l_9, (((0x53D42374L != (func_10(g_12[0]) , (safe_rshift_func_uint16_t_u_s(0U, ((-10) ^ ((safe_lshift_func_int16_t_s_u(((void*)0 == l_69[2][0]), l_9)) , g_63.f1)))))) ^ g_12[0]) < l_9), l_9, l_9), g_42)) , l_9));
    // Only the low byte is returned, 0x88 here.
    return (*l_71);
}



// Returns the low 8 bits of g_24, which is 4 by the time func_1 makes this call; the parameters
// are ignored.
static int8_t  func_4(int16_t  p_5, uint16_t  p_6, uint32_t  p_7, uint16_t  p_8)
{ 
    int32_t *l_70 = &g_24;
    l_70 = l_70;
    return (*l_70);
}



static uint16_t  func_10(uint16_t  p_11)
{ 
    uint32_t l_22 = 0x56974EDFL;
    int32_t l_64 = 0xF7716B03UL;
    // The comma runs func_15 before *g_61 is read. func_15 sets g_24 to 4, so the divisor is 4 and
    // 65533 % 4 gives 1.
    l_64 = (safe_mod_func_int32_t_s_s(p_11, (func_15((safe_add_func_uint8_t_u_u((0x54C9 <= 0U), (g_12[0] & ((p_11 , (safe_sub_func_uint32_t_u_u(l_22, p_11))) | 0x90350D8AUL)))), p_11) , (*g_61))));
    return l_22;
}



static struct S0  func_15(int32_t  p_16, uint32_t  p_17)
{ 
    int32_t *l_23 = &g_24;
    int32_t *l_25[4];
    uint32_t l_27 = 4294967295U;
    uint8_t l_39 = 0xAC;
    struct S0 l_48 = {0x693C,0x54};
    uint32_t l_49 = 4294967295U;
    uint8_t *l_50 = &l_39;
    int8_t *l_51 = &g_52;
    int16_t l_54 = 0xED92;
    int32_t l_55 = 0;
    int32_t l_56 = 0x5D7AD184L;
    uint16_t l_57[1];
    int i;
    for (i = 0; i < 4; i++)
        l_25[i] = &g_24;
    for (i = 0; i < 1; i++)
        l_57[i] = 0xA869;
    // Unsigned increment wraps from 4294967295 to 0.
    ++l_27;
    // No && or || occurs here, so the nested assignments all run, including g_24 = 4. An unsigned
    // 0 is never greater than anything, so g_52 becomes 0; 0 >= 4294967293 is also false, which
    // clears g_53.
    g_53 &= (((*l_51) = (0U > (((safe_unary_minus_func_uint8_t_u((g_26[0] & (safe_mod_func_uint8_t_u_u(((((safe_unary_minus_func_uint8_t_u(((((safe_unary_minus_func_int16_t_s(((g_24 = 4) | p_16))) != ((((safe_mod_func_int8_t_s_s(g_12[0], ((*l_50) = (safe_add_func_int8_t_s_s((((g_12[0] > l_39) , ((safe_add_func_int16_t_s_s(g_42, (safe_mul_func_uint16_t_u_u(((~((safe_mul_func_int8_t_s_s((((l_48 , g_12[0]) , 0) & p_17), g_12[0])) , g_12[0])) , p_16), 1)))) & l_49)) ^ 1), p_17))))) , g_42) >= g_12[0]) == 0x2E7A53CCL)) , (-1)) > 0x66))) , g_24) | p_17) > g_12[0]), p_16))))) & p_17) >= g_12[0]))) >= g_12[0]);
    l_57[0]++;
    (*g_62) = l_25[3];
    return g_63;
}





int main (void)
{
    int i;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_12[i], "g_12[i]", print_hash_value);

    }
    transparent_crc(g_24, "g_24", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_26[i], "g_26[i]", print_hash_value);

    }
    transparent_crc(g_42, "g_42", print_hash_value);
    transparent_crc(g_52, "g_52", print_hash_value);
    transparent_crc(g_53, "g_53", print_hash_value);
    transparent_crc(g_63.f0, "g_63.f0", print_hash_value);
    transparent_crc(g_63.f1, "g_63.f1", print_hash_value);
    transparent_crc(g_72, "g_72", print_hash_value);
    // The final XOR inverts all 32 bits of the running CRC, the usual last step of CRC32.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
