/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 58 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --no-unions --no-bitfields --max-funcs 4 --max-block-depth 3 --max-block-size 4 --max-array-dim 2 --max-array-len-per-dim 4 --max-struct-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Runs a fixed chain of calls over shared globals and hashes the integer ones into a CRC32. main
// calls func_1, which calls func_2; func_2 runs func_19 to compute an argument for func_15, so
// func_19 finishes first. The three callees pass data mostly through g_77 and g_49, reached by the
// pointers g_76 and g_48. g_48 has to point at a valid integer until func_15 has read it, and
// func_1 clears it only after func_2 returns.
static long __undefined;



static uint32_t g_6 = 4294967295U;
static uint16_t g_12 = 2U;
static uint16_t g_47 = 0xBD10;
static int32_t g_49 = 0x430688CDL;
static int32_t *g_48 = &g_49;
static uint8_t g_53[4][3] = {{0x71,0x71,0x71},{251U,251U,251U},{0x71,0x71,0x71},{251U,251U,251U}};
static uint8_t g_59 = 0U;
static uint8_t *g_58[2][2] = {{&g_59,&g_59},{&g_59,&g_59}};
static int8_t g_72[1] = {0x53};
static uint32_t g_75 = 4294967290U;
static int32_t g_77 = 0;
// The pointer itself is const, so writes through g_76 land in g_77 throughout the run, whereas
// g_48 is retargeted.
static int32_t * const  volatile g_76 = &g_77;
static uint32_t g_118 = 0x8A8B4E14UL;
static uint32_t g_128 = 0x6167B9C7L;



static uint16_t  func_1(void);
static const int32_t  func_2(uint16_t  p_3, int32_t  p_4, int16_t  p_5);
static uint32_t  func_15(uint32_t  p_16, uint8_t  p_17, uint16_t  p_18);
static uint16_t  func_19(uint8_t  p_20, int8_t  p_21, int32_t * p_22, const uint32_t  p_23, uint32_t  p_24);




// Returns g_118 cut to 16 bits: 0x8A8B4E14 gives 0x4E14.
static uint16_t  func_1(void)
{ 
    uint32_t l_7 = 4294967295U;
    uint16_t *l_11 = &g_12;
    uint16_t l_129 = 0x7786;
    int32_t **l_130[4];
    int i;
    for (i = 0; i < 4; i++)
        l_130[i] = &g_48;
    // g_6 = 4294967295 arrives as p_3 = 0xFFFF, and l_7 arrives as p_4 = -1. The post-increment
    // passes 2 and leaves g_12 at 3. A shift count of 32 or more makes the wrapper return its left
    // operand, so p_5 is ~2 = -3.
    l_129 = func_2(g_6, l_7, (~(safe_lshift_func_uint16_t_u_u(((*l_11)++), g_6))));
    // Must follow the call above, because func_19 and func_15 dereference g_48.
    g_48 = (void*)0;
    return g_118;
}



// The result is whatever g_77 holds once func_19 and func_15 have updated it, 75 for the call made
// by func_1.
static const int32_t  func_2(uint16_t  p_3, int32_t  p_4, int16_t  p_5)
{ 
    uint16_t l_29 = 65532U;
    uint16_t *l_45 = (void*)0;
    uint16_t *l_46[3];
    uint32_t *l_97 = (void*)0;
    uint32_t *l_98[2][3] = {{&g_75,&g_75,&g_75},{&g_75,&g_75,&g_75}};
    int32_t l_99 = 0x15A5982EL;
    uint32_t l_100 = 1U;
    int32_t **l_103[3];
    int8_t l_126 = 0x54;
    int i, j;
    for (i = 0; i < 3; i++)
        l_46[i] = &g_47;
    for (i = 0; i < 3; i++)
        l_103[i] = (void*)0;
    // l_29 is nonzero, so || skips its right operand, including the p_3 &= update. func_19
    // receives p_20 = 255, p_21 = 1 and p_24 = 65532 and returns 252, so l_99 becomes 1. The
    // result of func_15 is discarded by the comma, and g_48 moves from g_49 to g_77.
    g_48 = (func_15((l_99 = (func_19(p_4, ((-1) <= ((-5) > (((safe_rshift_func_int8_t_s_u(((l_29 || (safe_unary_minus_func_int8_t_s((safe_div_func_uint8_t_u_u((g_6 || (safe_sub_func_int32_t_s_s((((safe_mod_func_int32_t_s_s((p_4 >= ((safe_mul_func_uint8_t_u_u(l_29, (safe_mod_func_int16_t_s_s((safe_mod_func_uint16_t_u_u((p_3 &= (safe_add_func_uint8_t_u_u(1U, g_12))), p_4)), g_47)))) , p_4)), g_12)) && l_29) & p_4), 0xF06982B3UL))), p_4))))) , l_29), 6)) || l_29) >= g_47))), g_48, p_4, l_29) && 0xFDD8)), l_100, p_4) , &g_77);
    // The body returns on its first pass, so g_59 is left at 10, and that value is hashed.
    for (g_59 = 10; (g_59 != 45); g_59 = safe_add_func_int8_t_s_s(g_59, 5))
    { 
        return (*g_76);
    }
    for (g_6 = (-22); (g_6 < 28); g_6++)
    { 
        uint16_t l_114 = 9U;
        int32_t *l_115 = &g_49;
        uint32_t *l_116 = (void*)0;
        uint32_t *l_117 = &g_118;
        uint32_t *l_127[1];
        int i;
        for (i = 0; i < 1; i++)
            l_127[i] = &g_128;
        p_4 &= (safe_rshift_func_int16_t_s_s(((((safe_lshift_func_int8_t_s_s(p_3, (safe_mul_func_int16_t_s_s(g_6, (l_114 & ((l_115 == &p_4) | (--(*l_117)))))))) , p_5) && ((safe_mod_func_int16_t_s_s(g_47, (~(g_12--)))) && 0)) ^ ((((((g_128 = l_126) && (*g_76)) != g_47) ^ g_77) , l_116) == l_97)), p_3));
    }
    return (*g_76);
}



// XORs the integer behind g_48 into g_77 and ignores its parameters. While g_48 still points at
// g_49 this is 183 ^ 252 = 75; if it pointed at g_77, the result would be 0.
static uint32_t  func_15(uint32_t  p_16, uint8_t  p_17, uint16_t  p_18)
{ 
    int32_t *l_101 = (void*)0;
    int32_t *l_102 = &g_77;
    (*l_102) ^= (*g_48);
    return (*l_102);
}



// Updates g_49 and g_77 in three dependent statements, so their order matters. It also sets
// g_53[0][1] to 0x23 and g_53[1][0] to 0x33, and masks g_75 down to 0. p_22 is not used; the
// target is reached through g_48.
static uint16_t  func_19(uint8_t  p_20, int8_t  p_21, int32_t * p_22, const uint32_t  p_23, uint32_t  p_24)
{ 
    uint8_t *l_52[2][4] = {{&g_53[2][2],&g_53[2][2],&g_53[2][2],&g_53[2][2]},{&g_53[2][2],&g_53[2][2],&g_53[2][2],&g_53[2][2]}};
    uint16_t *l_57 = &g_47;
    int32_t l_70 = 0xE96C9F93UL;
    int8_t *l_71[4][4] = {{(void*)0,(void*)0,&g_72[0],(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,&g_72[0],(void*)0}};
    int32_t l_73[2][1];
    uint32_t l_74 = 0xF02CAA0EUL;
    uint8_t **l_88 = &l_52[0][0];
    uint8_t *l_95 = &g_53[1][0];
    int32_t *l_96 = &g_77;
    int i, j;
    // Both entries start as the same negative number. The first statement after this loop stores
    // -26231 in g_49, and as that is greater than l_73[0][0], l_73[1][0] and g_77 become 1. The
    // next one reduces g_49 to -26231 & 1 = 1.
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_73[i][j] = 0xEA989989UL;
    }
    (*g_76) = (l_73[1][0] = (((*g_48) = (safe_add_func_int16_t_s_s((((g_53[0][1] = 0x23) == 1U) == (safe_unary_minus_func_uint8_t_u((0x8B ^ (g_75 &= ((((0x283A38C8L <= ((l_74 = (((void*)0 == l_57) != ((g_58[0][1] == (((((((safe_add_func_int8_t_s_s((safe_sub_func_int8_t_s_s((safe_mod_func_int8_t_s_s((l_70 = (p_21 | (((safe_lshift_func_int16_t_s_s(((safe_add_func_int16_t_s_s((-1), l_70)) , l_70), 14)) == p_24) < 0x0FD77138L))), l_73[1][0])), l_73[1][0])), l_73[1][0])) | p_24) != g_72[0]) && p_23) <= 0x59) || p_21) , (void*)0)) < l_73[1][0]))) , 0x66ADDA10L)) & l_73[1][0]) , g_49) < l_73[0][0])))))), l_73[1][0]))) > l_73[0][0]));
    (*g_48) &= l_73[1][0];
    (*l_96) |= ((safe_lshift_func_uint8_t_u_u(((!(safe_mod_func_int16_t_s_s(((+p_23) & ((safe_rshift_func_uint16_t_u_s((((*g_48) = (safe_mul_func_uint8_t_u_u((((*l_88) = &p_20) != &g_53[0][1]), p_24))) & ((((safe_mul_func_int16_t_s_s((((safe_add_func_uint8_t_u_u((l_73[1][0] , (((((*l_95) = (safe_lshift_func_int16_t_s_s(0xBD33, 6))) >= g_12) < 0xBF9B) && p_23)), l_73[0][0])) ^ l_73[0][0]) < 0xA3), g_75)) == g_75) || l_73[0][0]) >= (-7))), l_73[0][0])) | 252U)), l_70))) >= l_70), 3)) ^ 0xBF);
    // The last statement stored 1 * 0xFC = 252 in g_49 and ORed (1 << 3) ^ 0xBF = 183 into g_77,
    // so 252 is returned.
    return g_49;
}





int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_6, "g_6", print_hash_value);
    transparent_crc(g_12, "g_12", print_hash_value);
    transparent_crc(g_47, "g_47", print_hash_value);
    transparent_crc(g_49, "g_49", print_hash_value);
    // Each element is hashed separately, row by row, so the writes func_19 made to single elements
    // affect the checksum.
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_53[i][j], "g_53[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_59, "g_59", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_72[i], "g_72[i]", print_hash_value);

    }
    transparent_crc(g_75, "g_75", print_hash_value);
    transparent_crc(g_77, "g_77", print_hash_value);
    transparent_crc(g_118, "g_118", print_hash_value);
    transparent_crc(g_128, "g_128", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
