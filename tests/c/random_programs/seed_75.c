/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 75 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --no-unions --no-bitfields --max-funcs 4 --max-block-depth 3 --max-block-size 4 --max-array-dim 2 --max-array-len-per-dim 4 --max-struct-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Runs a chain of calls that all work on g_6 and a few other globals, then reduces the integer
// globals to one CRC. func_1 nests the calls, so func_12 runs first, its pointer goes to func_7,
// and the number from func_7 goes to func_2. Several loops use globals as counters, so the value a
// loop stops at is part of the result. main needs the CRC table built and func_1 finished before
// it folds the globals.
static long __undefined;



static int32_t g_6 = 2;
// Being 16-bit unsigned, it stores negative values modulo 65536; func_12 and func_2 both rely on
// that.
static uint16_t g_28 = 0xB34C;
static int8_t g_48 = 4;
static uint8_t g_66[2] = {253U,253U};
static uint8_t *g_65[3][1] = {{&g_66[1]},{&g_66[1]},{&g_66[1]}};
static uint8_t g_80 = 0x91;
static const int32_t *g_94[2][4] = {{&g_6,&g_6,&g_6,&g_6},{&g_6,&g_6,&g_6,&g_6}};
// Volatile pointer to one element of g_94. func_7 stores through it and func_2 would read g_6
// through it.
static const int32_t ** volatile g_93 = &g_94[1][1];
static int16_t g_102 = 0xCD9A;
static int32_t *g_125 = (void*)0;
static int32_t ** volatile g_124[1][1] = {{&g_125}};
static int32_t ** volatile g_131[4][2] = {{&g_125,&g_125},{&g_125,&g_125},{&g_125,&g_125},{&g_125,&g_125}};



static uint32_t  func_1(void);
static int32_t * func_2(int32_t * p_3, uint32_t  p_4);
static uint32_t  func_7(int32_t * const  p_8, int8_t  p_9, int32_t * p_10, int32_t  p_11);
static int32_t * const  func_12(int32_t  p_13, int8_t  p_14, const int16_t  p_15);




// Ends with g_6 at -29, so the unsigned result is 4294967296 - 29 = 4294967267.
static uint32_t  func_1(void)
{ 
    int32_t *l_5 = &g_6;
    int32_t **l_132 = (void*)0;
    // Alias for l_5: the pointer returned by func_2 is stored through it, so the return below
    // reads whatever that pointer designates. func_12 receives 1, ~0x5D = -94 and g_6 = 2.
    int32_t **l_133 = &l_5;
    (*l_133) = func_2(l_5, ((*l_5) , func_7(func_12((0x50 >= (safe_add_func_int32_t_s_s((+((void*)0 == &g_6)), (&g_6 != l_5)))), (~0x5D), ((safe_rshift_func_uint8_t_u_s(1U, 3)) , g_6)), (*l_5), l_5, g_66[1])));
    return (*l_5);
}



// Returns &g_6 regardless of its arguments; its effect lies in the counters g_28 and g_6.
static int32_t * func_2(int32_t * p_3, uint32_t  p_4)
{ 
    int8_t *l_120 = &g_48;
    int8_t **l_119 = &l_120;
    int32_t l_129 = 0x7ECB7BB1L;
    int32_t *l_130 = &g_6;
    l_119 = (void*)0;
    // -21 is stored as 65515, so the counter climbs to 65535, wraps to 0 and stops at 10, which is
    // 21 + 10 = 31 passes. A wider type for g_28 would change that count.
    for (g_28 = (-21); (g_28 != 10); g_28++)
    { 
        int32_t *l_123[4] = {&g_6,&g_6,&g_6,&g_6};
        int32_t **l_126 = &l_123[1];
        int i;
        (*l_126) = l_123[2];
        // -29 is already below -15, so the body is skipped, yet g_6 keeps -29. This assignment
        // sets the value func_1 returns.
        for (g_6 = (-29); (g_6 >= (-15)); g_6++)
        { 
            for (g_102 = 3; (g_102 >= 0); g_102 -= 1)
            { 
                if ((**g_93))
                    break;
                l_129 = (&g_65[2][0] == &g_65[1][0]);
            }
        }
    }
    // l_120 still holds &g_48, so the comparison is false and l_129 becomes 0.
    l_129 = (g_80 && (l_120 == (void*)0));
    return l_130;
}



// Stores &g_6 in g_94[1][1] through g_93 and returns p_11 as passed, 253 in the call from func_1.
static uint32_t  func_7(int32_t * const  p_8, int8_t  p_9, int32_t * p_10, int32_t  p_11)
{ 
    const int32_t *l_92 = &g_6;
    int32_t l_115 = 0;
    (*g_93) = l_92;
    // -6 is not below -17, so no pass runs and *p_8 is left alone.
    for (p_9 = (-6); (p_9 < (-17)); p_9--)
    { 
        int16_t l_109 = 1;
        int32_t l_112 = 0;
        for (p_11 = 8; (p_11 >= (-15)); p_11 = safe_sub_func_int8_t_s_s(p_11, 3))
        { 
            uint16_t l_105 = 3U;
            for (g_48 = 29; (g_48 == 7); g_48--)
            { 
                int16_t *l_101[1];
                int32_t *l_104 = (void*)0;
                int32_t **l_103 = &l_104;
                int i;
                for (i = 0; i < 1; i++)
                    l_101[i] = &g_102;
                l_105 = (((g_102 = p_11) , (*g_93)) != ((*l_103) = &p_11));
                (*p_8) |= (safe_unary_minus_func_uint32_t_u((safe_lshift_func_int8_t_s_u(l_109, p_11))));
            }
        }
        l_92 = func_12((*l_92), ((l_112 |= p_9) == 0), ((safe_mod_func_int16_t_s_s((l_115 &= l_109), p_9)) ^ (+l_109)));
    }
    // Sixteen passes, each clearing l_92; p_11 is not touched, so the return value is unaffected.
    for (l_115 = 0; (l_115 < 16); l_115 = safe_add_func_int32_t_s_s(l_115, 1))
    { 
        l_92 = (void*)0;
    }
    return p_11;
}



// Returns &g_6 on both branches. In the call from func_1 it leaves g_28 at 65442, g_48 at -18 and
// g_80 at 26.
static int32_t * const  func_12(int32_t  p_13, int8_t  p_14, const int16_t  p_15)
{ 
    int32_t *l_22 = &g_6;
    int32_t **l_23 = &l_22;
    int32_t *l_25[4][4] = {{(void*)0,&g_6,(void*)0,&g_6},{&g_6,&g_6,(void*)0,(void*)0},{(void*)0,(void*)0,&g_6,(void*)0},{&g_6,&g_6,&g_6,&g_6}};
    int32_t **l_24 = &l_25[0][0];
    int8_t *l_45 = (void*)0;
    uint8_t l_46 = 255U;
    int8_t *l_47 = &g_48;
    uint8_t *l_68 = &g_66[0];
    int32_t * const l_91 = &g_6;
    int i, j;
    (*l_24) = ((*l_23) = l_22);
    (*l_24) = &g_6;
    // Nested assignments do the work here. g_28 takes p_14, so -94 becomes 65442; g_48 is ORed
    // with 1, so 4 becomes 5; l_23 moves to l_25[0][0]. The && chain gives 0 or 1, never 6, so the
    // shifted value is 0 and control goes to the else branch.
    if ((safe_lshift_func_uint16_t_u_u((((g_28 = p_14) & (((((*l_47) |= (safe_mod_func_uint32_t_u_u(((((*l_24) != (void*)0) != (safe_div_func_uint16_t_u_u((safe_lshift_func_uint8_t_u_u((safe_add_func_int32_t_s_s((safe_mul_func_int16_t_s_s((safe_sub_func_uint16_t_u_u((p_15 >= (&l_22 == (p_15 , &l_25[0][0]))), ((((l_46 ^= (&l_25[0][0] != (l_23 = &l_25[0][0]))) >= 0U) , (*l_22)) , (-1)))), 0x8045)), p_14)), p_13)), 65535U))) || 4294967295U), 0xCB5C7460UL))) && 0x57) && g_48) == 6)) > 0), p_14)))
    { 
        uint8_t l_64 = 255U;
        int32_t **l_79[3][4] = {{&l_25[0][0],&l_25[0][0],&l_25[0][0],&l_25[0][0]},{&l_25[0][0],&l_25[0][0],&l_25[0][0],&l_25[0][0]},{&l_25[0][0],&l_25[0][0],&l_25[0][0],&l_25[0][0]}};
        int i, j;
        for (g_28 = 7; (g_28 != 7); g_28 = safe_add_func_uint16_t_u_u(g_28, 9))
        { 
            uint8_t l_78 = 0x8D;
            int32_t l_81[3][2] = {{0x893B2529UL,0x81CA5788UL},{0x81CA5788UL,0x893B2529UL},{0x81CA5788UL,0x81CA5788UL}};
            uint8_t l_82 = 0U;
            int i, j;
            for (p_13 = 0; (p_13 <= 3); p_13 += 1)
            { 
                int32_t l_53[4];
                uint8_t *l_57 = &l_46;
                uint8_t **l_67[3][3] = {{&g_65[1][0],&g_65[1][0],&g_65[1][0]},{&l_57,&l_57,&l_57},{&g_65[1][0],&g_65[1][0],&g_65[1][0]}};
                int i, j;
                for (i = 0; i < 4; i++)
                    l_53[i] = 0x9177C83BUL;
                g_80 ^= (((safe_sub_func_int32_t_s_s(l_53[0], ((((*l_47) = ((0xAF > ((safe_unary_minus_func_uint32_t_u(p_14)) || (safe_lshift_func_uint16_t_u_u((p_13 > ((*l_57)++)), ((safe_mod_func_uint8_t_u_u(((((((p_15 <= ((safe_rshift_func_uint16_t_u_s((l_64 , (p_13 == ((l_68 = g_65[2][0]) == (((((+(((((safe_sub_func_uint16_t_u_u((safe_mod_func_int8_t_s_s((safe_mul_func_int8_t_s_s((safe_div_func_int32_t_s_s(0x0B09DE24L, l_78)), g_6)), g_66[0])), p_15)) | l_64) != l_64) , g_66[1]) >= 0x51CE)) >= g_28) , g_6) , g_66[1]) , (void*)0)))), g_48)) || p_14)) || g_28) > 0x54) == 0) & l_78) <= 0U), p_14)) & 0x16B7))))) || l_64)) , 0x63) && 0xC3))) , &l_22) == l_79[0][1]);
                l_82--;
            }
        }
    }
    else
    { 
        // -18 is not at least 20, so the return inside is not reached and g_48 keeps -18.
        for (g_48 = (-18); (g_48 >= 20); g_48 = safe_add_func_uint16_t_u_u(g_48, 1))
        { 
            return &g_6;
        }
        // Six passes, p_13 = 0 to 15 in steps of 3. Each resets g_80 to 26, which fails the inner
        // test at once.
        for (p_13 = 0; (p_13 != 18); p_13 = safe_add_func_int32_t_s_s(p_13, 3))
        { 
            for (g_80 = 26; (g_80 <= 11); g_80 = safe_sub_func_uint8_t_u_u(g_80, 1))
            { 
                (*l_24) = (*l_23);
            }
        }
    }
    return l_91;
}





int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    // At this point g_6 is -29, g_28 is 10, g_48 is -18 and g_80 is 26, while g_66 and g_102 still
    // hold their initializers. The order of the folds is part of the result.
    transparent_crc(g_6, "g_6", print_hash_value);
    transparent_crc(g_28, "g_28", print_hash_value);
    transparent_crc(g_48, "g_48", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_66[i], "g_66[i]", print_hash_value);

    }
    transparent_crc(g_80, "g_80", print_hash_value);
    transparent_crc(g_102, "g_102", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
