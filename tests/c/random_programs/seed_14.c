/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 14 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --no-unions --no-bitfields --max-funcs 4 --max-block-depth 3 --max-block-size 4 --max-array-dim 2 --max-array-len-per-dim 4 --max-struct-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


static long __undefined;



static volatile uint32_t g_25 = 0U;
static uint32_t g_30 = 0x11FB8EB5L;
static int32_t g_32 = 0xCCE35A12UL;
static uint32_t g_34 = 5U;
static int8_t g_51 = 0xED;
static int16_t g_54 = 0x7355;
static int32_t * volatile g_55 = &g_32;
static int32_t g_67[1][1] = {{9}};
static int16_t g_69 = 0;
static volatile uint16_t g_70 = 0x4228;
static uint8_t g_78[3][1] = {{1U},{1U},{1U}};
static uint8_t g_91 = 0x64;
static uint16_t g_97[2] = {0xF48D,0xF48D};
static uint16_t g_99 = 65531U;
static int32_t g_129 = 1;
static int32_t * volatile g_128 = &g_129;
static uint8_t g_130 = 0xB4;
static int8_t g_138 = 0xD5;
static int8_t g_148 = 1;
static uint32_t g_168 = 1U;
static int8_t g_182 = (-1);
static uint16_t g_184 = 0xCFE1;
static uint32_t * volatile * const g_190 = (void*)0;
static int32_t *g_222 = (void*)0;
static int32_t **g_221 = &g_222;



static int32_t  func_1(void);
static uint32_t  func_9(int16_t  p_10, int16_t  p_11, const uint16_t  p_12, uint32_t  p_13);
static const uint32_t  func_15(int32_t  p_16, int32_t  p_17, uint16_t  p_18);
static int16_t  func_19(uint32_t  p_20, int32_t  p_21, int16_t  p_22);




static int32_t  func_1(void)
{ 
    int32_t l_8 = 0xD00585B7UL;
    uint16_t l_14 = 65531U;
    uint32_t *l_29 = &g_30;
    int32_t l_37 = 0xA6F944DCUL;
    uint16_t l_136 = 0x75E0;
    int8_t *l_137 = &g_138;
    int32_t *l_139[3][1];
    int32_t l_169 = 0;
    int32_t l_205[4];
    int i, j;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
            l_139[i][j] = (void*)0;
    }
    for (i = 0; i < 4; i++)
        l_205[i] = 0x3176584DL;
lbl_209:
    (*g_55) = (safe_sub_func_uint32_t_u_u(((l_8 = (((*l_137) &= ((safe_lshift_func_int16_t_s_u(((safe_div_func_int32_t_s_s(l_8, func_9(l_14, l_8, (((((l_14 == func_15((func_19(l_8, (l_8 != (safe_add_func_int32_t_s_s((g_25 < 0x8910), ((*l_29) = ((safe_sub_func_int16_t_s_s((~0x89A9B8FAUL), 0x2B8E)) , 4294967295U))))), l_8) != l_14), l_8, l_14)) != g_32) < l_14) | 1U) ^ 0xB58F), l_37))) > l_136), l_14)) <= 0)) >= 0xE6)) , g_78[0][0]), l_136));
    (*g_55) = 0x39D9FE8AL;
    if ((*g_128))
    { 
        int32_t l_140 = 0x3136B179L;
        int32_t l_147 = (-10);
        uint8_t l_150 = 0U;
        int32_t l_181 = 0x309CDAB9L;
        int32_t l_183 = 0x00449F6AL;
        if (l_140)
        { 
            int32_t **l_144 = &l_139[2][0];
            int32_t l_149 = 0;
            for (g_130 = 0; (g_130 <= 0); g_130 += 1)
            { 
                int32_t l_165 = 0;
                (*g_128) &= ((safe_unary_minus_func_int32_t_s(0)) >= (l_144 == ((safe_rshift_func_int8_t_s_s((g_69 == (-1)), 0)) , &l_139[2][0])));
                l_150++;
                (*g_128) = ((*g_55) = (safe_add_func_uint16_t_u_u((g_78[0][0] , (((*l_137) = (safe_rshift_func_int16_t_s_s(g_30, 6))) || (safe_mod_func_uint16_t_u_u((((*l_137) = ((safe_sub_func_uint32_t_u_u((safe_lshift_func_uint8_t_u_s((safe_lshift_func_uint16_t_u_s(8U, 10)), (g_129 | (g_70 & (l_165 > ((safe_mod_func_uint16_t_u_u(g_130, (g_78[2][0] , l_165))) || g_168)))))), g_78[2][0])) < l_147)) && 1), l_150)))), l_169)));
                g_129 &= (safe_rshift_func_int8_t_s_s(1, ((g_69 = g_25) & (safe_mul_func_int16_t_s_s((-10), 0xE1C0)))));
            }
            for (g_91 = 0; (g_91 > 60); ++g_91)
            { 
                uint32_t l_176 = 4294967288U;
                l_176--;
                if (l_176)
                    continue;
            }
        }
        else
        { 
            uint32_t *l_179 = &g_30;
            uint32_t **l_180 = &l_179;
            l_181 = (((*l_29) = (l_29 != ((*l_180) = l_179))) & (l_147 = 0x95B3EA29UL));
            for (l_181 = 0; (l_181 <= 0); l_181 += 1)
            { 
                g_182 ^= ((*g_128) = (*g_128));
            }
        }
        g_184--;
    }
    else
    { 
        int32_t l_206 = 0x7724B863L;
        int32_t l_215[3][4] = {{0xEE4FC8B5UL,0,(-5),0},{0,0,(-5),(-5)},{0xEE4FC8B5UL,0xEE4FC8B5UL,0,(-5)}};
        int32_t *l_219 = (void*)0;
        int32_t **l_218 = &l_219;
        int i, j;
        for (g_129 = 0; (g_129 != 5); g_129 = safe_add_func_uint8_t_u_u(g_129, 5))
        { 
            uint16_t l_189 = 0xCE65;
            int32_t l_207 = 0;
            if (((*g_55) = (g_184 != ((*l_29) &= g_25))))
            { 
                int16_t l_191 = 1;
                int32_t *l_192 = (void*)0;
                int32_t *l_193 = &l_169;
                int32_t l_194 = 1;
                int32_t *l_195 = &g_67[0][0];
                int32_t l_208 = 0;
                if ((*g_55))
                    break;
                l_208 = (((((l_189 ^ (((l_207 = ((((*l_195) = (((0x25 | (g_190 != (void*)0)) ^ ((*l_137) = 0)) , (l_194 = ((*l_193) &= l_191)))) , (+(safe_sub_func_uint16_t_u_u((safe_div_func_int16_t_s_s((g_69 , (safe_add_func_int32_t_s_s(((safe_lshift_func_uint8_t_u_u((l_191 & g_97[1]), l_191)) == (*g_128)), g_67[0][0]))), l_205[3])), l_206)))) < 0x7BA1A1ADL)) < 9U) | l_191)) , 0x19) , 0x791A) > l_191) && (*g_55));
            }
            else
            { 
                return g_168;
            }
            if (g_69)
                goto lbl_209;
            g_32 &= (*g_128);
            if (l_169)
                goto lbl_209;
        }
        for (g_168 = (-3); (g_168 >= 23); ++g_168)
        { 
            const int16_t l_212 = 0;
            int32_t **l_220 = &l_219;
            if (l_212)
                break;
            for (g_184 = 0; (g_184 < 29); g_184++)
            { 
                int32_t *l_216 = (void*)0;
                int32_t **l_217 = &l_216;
                l_215[2][3] = (*g_128);
                if (l_212)
                    break;
                l_139[1][0] = ((*l_217) = l_216);
                g_221 = (l_220 = l_218);
            }
        }
    }
    return g_34;
}



static uint32_t  func_9(int16_t  p_10, int16_t  p_11, const uint16_t  p_12, uint32_t  p_13)
{ 
    int32_t *l_38 = (void*)0;
    int32_t *l_40 = &g_32;
    int32_t **l_39 = &l_40;
    int32_t l_65 = 0xA05A9EE2UL;
    int32_t l_66[3];
    int16_t l_82 = (-5);
    int8_t *l_111 = &g_51;
    int i;
    for (i = 0; i < 3; i++)
        l_66[i] = (-5);
    if (((l_38 != ((*l_39) = (void*)0)) , ((((((p_11 >= p_11) , ((safe_mul_func_uint8_t_u_u(g_30, (g_30 <= (g_32 > 0)))) <= (((g_34 <= 1U) , g_25) || p_10))) & 0x1C) || (-2)) || p_11) , p_13)))
    { 
        int16_t l_52 = 0x7CF2;
        int32_t * const l_57 = &g_32;
        int32_t *l_58 = &g_32;
        int32_t *l_59 = (void*)0;
        int32_t *l_60 = &g_32;
        int32_t *l_61 = &g_32;
        int32_t l_62 = (-8);
        int32_t *l_63 = &g_32;
        int32_t *l_64[2][4] = {{&g_32,&g_32,&g_32,&g_32},{&g_32,&g_32,&g_32,&g_32}};
        int32_t l_68[4];
        int i, j;
        for (i = 0; i < 4; i++)
            l_68[i] = 3;
        for (p_13 = 25; (p_13 <= 40); p_13 = safe_add_func_int8_t_s_s(p_13, 1))
        { 
            int8_t *l_50[2][4] = {{&g_51,&g_51,&g_51,&g_51},{&g_51,&g_51,&g_51,&g_51}};
            int16_t *l_53 = &g_54;
            int32_t l_56[1];
            int i, j;
            for (i = 0; i < 1; i++)
                l_56[i] = 0xBDD1892FUL;
            (*g_55) = (+((safe_rshift_func_int16_t_s_s((1 != (g_51 = (l_52 = (g_30 | g_25)))), ((*l_53) = 0xC8E1))) , 254U));
            if (l_52)
                break;
            return l_56[0];
        }
        l_58 = l_57;
        (*l_39) = l_58;
        ++g_70;
    }
    else
    { 
        uint8_t *l_77 = &g_78[0][0];
        const int32_t l_81 = 0x2BFFD659L;
        int32_t l_89 = (-4);
        uint8_t *l_90 = &g_91;
        int32_t l_95 = 1;
        uint16_t *l_96 = &g_97[1];
        uint16_t *l_98 = &g_99;
        int8_t l_100 = 1;
        int32_t *l_101[1][2];
        int i, j;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 2; j++)
                l_101[i][j] = (void*)0;
        }
        if (((*g_55) = (p_12 == ((safe_lshift_func_uint8_t_u_s(g_70, (((*l_77) ^= g_67[0][0]) == (g_51 = ((safe_mul_func_int8_t_s_s(l_81, (((l_82 == ((p_10 & (((((safe_div_func_int8_t_s_s((safe_lshift_func_uint8_t_u_u((safe_lshift_func_int16_t_s_u(((void*)0 == &p_13), 13)), ((++(*l_90)) , (((*l_98) = (((*l_96) = ((+(p_11 ^ 0x1C1CA363L)) <= l_95)) , 0U)) == p_11)))), 0xAD)) , 0x5303) , g_67[0][0]) ^ 0x1200BAF9L) < g_67[0][0])) , l_100)) , &g_69) == (void*)0))) , g_30))))) == (-1)))))
        { 
            int32_t *l_102 = &l_65;
            (*l_39) = (void*)0;
            (*g_55) = 0x3B7D9658L;
            for (g_91 = 0; (g_91 <= 0); g_91 += 1)
            { 
                (*l_39) = l_102;
            }
        }
        else
        { 
            uint32_t l_103 = 0xC047C653UL;
            int32_t l_108 = 0x6516C339L;
            l_103--;
            for (g_30 = (-21); (g_30 >= 40); g_30 = safe_add_func_uint8_t_u_u(g_30, 2))
            { 
                l_108 = (*g_55);
            }
        }
    }
    for (p_11 = 18; (p_11 <= (-15)); --p_11)
    { 
        int16_t *l_125 = (void*)0;
        int16_t *l_126 = &g_69;
        int32_t *l_127 = &g_32;
        int32_t *l_131 = &g_32;
        int32_t *l_132[1][3];
        uint8_t l_133 = 8U;
        int i, j;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 3; j++)
                l_132[i][j] = &l_66[1];
        }
        (*g_128) |= (((g_78[0][0] , l_111) == (void*)0) > (0x3095B69DL && ((safe_mod_func_int32_t_s_s((safe_add_func_uint32_t_u_u((safe_mul_func_uint8_t_u_u((((safe_unary_minus_func_int16_t_s(g_51)) ^ g_54) == (0U <= (0 > (((safe_sub_func_int16_t_s_s((((safe_lshift_func_int16_t_s_u((((*l_127) = ((safe_rshift_func_int16_t_s_s(((*l_126) = ((0xD0 && g_32) >= g_78[1][0])), p_13)) > 0x8A27)) == p_11), p_12)) != 0xBE94) > 0x8D01), p_12)) <= g_78[0][0]) , p_11)))), 1U)), 0U)), g_97[1])) >= 4294967295U)));
        if (g_130)
            break;
        l_133++;
        for (g_30 = 0; (g_30 <= 1); g_30 += 1)
        { 
            (*l_39) = l_132[0][2];
            for (g_99 = 0; (g_99 <= 2); g_99 += 1)
            { 
                int i;
                l_66[g_99] = 0x0945A8A0L;
            }
            return g_69;
        }
    }
    return g_32;
}



static const uint32_t  func_15(int32_t  p_16, int32_t  p_17, uint16_t  p_18)
{ 
    int32_t *l_31 = &g_32;
    int32_t *l_33 = &g_32;
    ++g_34;
    return (*l_33);
}



static int16_t  func_19(uint32_t  p_20, int32_t  p_21, int16_t  p_22)
{ 
    return p_22;
}





int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_25, "g_25", print_hash_value);
    transparent_crc(g_30, "g_30", print_hash_value);
    transparent_crc(g_32, "g_32", print_hash_value);
    transparent_crc(g_34, "g_34", print_hash_value);
    transparent_crc(g_51, "g_51", print_hash_value);
    transparent_crc(g_54, "g_54", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_67[i][j], "g_67[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_69, "g_69", print_hash_value);
    transparent_crc(g_70, "g_70", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_78[i][j], "g_78[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_91, "g_91", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_97[i], "g_97[i]", print_hash_value);

    }
    transparent_crc(g_99, "g_99", print_hash_value);
    transparent_crc(g_129, "g_129", print_hash_value);
    transparent_crc(g_130, "g_130", print_hash_value);
    transparent_crc(g_138, "g_138", print_hash_value);
    transparent_crc(g_148, "g_148", print_hash_value);
    transparent_crc(g_168, "g_168", print_hash_value);
    transparent_crc(g_182, "g_182", print_hash_value);
    transparent_crc(g_184, "g_184", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
