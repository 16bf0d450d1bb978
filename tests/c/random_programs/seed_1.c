/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 1 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --no-unions --no-bitfields --max-funcs 4 --max-block-depth 3 --max-block-size 4 --max-array-dim 2 --max-array-len-per-dim 4 --max-struct-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


static long __undefined;



static int32_t g_2 = 6;
static int32_t g_32 = 0xDB6B7BE2UL;
static uint16_t g_40[3] = {65535U,65535U,65535U};
static uint16_t g_46[4] = {0x3651,0x3651,0x3651,0x3651};
static int32_t g_48 = 2;
static int16_t g_51 = 0x55A5;
static int32_t g_53 = 7;
static int32_t g_55[3] = {(-3),(-3),(-3)};
static int32_t * volatile g_54[4] = {&g_55[2],&g_55[2],&g_55[2],&g_55[2]};
static uint16_t *g_58 = (void*)0;
static uint16_t **g_57 = &g_58;
static uint8_t g_84 = 0xC9;
static int8_t g_86 = 4;
static int16_t g_103 = 0xF7C8;
static uint8_t g_123 = 0xE5;
static int32_t *g_127 = (void*)0;
static int32_t ** volatile g_126 = &g_127;
static int32_t g_144[2] = {0x1F527887L,0x1F527887L};
static const int32_t *g_184 = &g_48;
static const int32_t ** volatile g_183 = &g_184;
static int32_t ** volatile g_213 = &g_127;
static uint16_t g_239 = 0U;
static uint32_t g_242 = 0x4332C901L;



static uint32_t  func_1(void);
static uint32_t  func_8(int32_t * p_9, int32_t * const  p_10, int32_t  p_11, int32_t  p_12);
static int32_t * func_13(int32_t * p_14, int32_t  p_15, uint8_t  p_16, int32_t * p_17);
static uint8_t  func_21(int16_t  p_22, int32_t * p_23);




static uint32_t  func_1(void)
{ 
    uint32_t l_7 = 4294967295U;
    int32_t *l_26 = (void*)0;
    int32_t l_87 = 0;
    uint32_t l_217 = 0x00E44F06L;
    uint16_t *l_238 = &g_239;
    uint8_t l_240 = 0xC9;
    uint32_t *l_241 = &g_242;
    int16_t *l_243 = (void*)0;
    int16_t *l_244 = (void*)0;
    int16_t *l_245[4];
    int32_t *l_246 = &g_55[1];
    uint16_t l_247 = 1U;
    int i;
    for (i = 0; i < 4; i++)
        l_245[i] = &g_103;
    for (g_2 = 0; (g_2 > 6); g_2 = safe_add_func_uint16_t_u_u(g_2, 4))
    { 
        int32_t *l_18 = &g_2;
        uint8_t *l_85[3][2];
        int32_t **l_214 = &l_18;
        int i, j;
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 2; j++)
                l_85[i][j] = (void*)0;
        }
        (*g_213) = ((g_2 && ((g_2 <= (safe_lshift_func_int8_t_s_s(((0x3EE32743L && l_7) && func_8(func_13(l_18, g_2, (l_87 = (safe_sub_func_int8_t_s_s(g_2, (g_86 = func_21(((safe_add_func_int8_t_s_s((l_26 != l_26), g_2)) ^ g_2), l_18))))), l_18), l_18, (*l_18), (*l_18))), g_2))) >= g_2)) , (*g_126));
        l_214 = &l_18;
        (*l_214) = &l_87;
    }
    (*l_246) &= ((g_51 = (safe_mul_func_uint16_t_u_u((252U >= ((l_217 & (+0U)) || ((safe_mod_func_int8_t_s_s((((*l_241) = (safe_add_func_uint16_t_u_u(0x335A, (safe_div_func_int32_t_s_s((safe_add_func_uint32_t_u_u((0xD9 < (safe_mul_func_uint16_t_u_u(((*l_238) &= (l_217 , (4294967289U < (((~((safe_mul_func_uint16_t_u_u((g_46[3] ^= (safe_mul_func_int16_t_s_s((safe_sub_func_uint8_t_u_u(g_40[1], (safe_lshift_func_uint8_t_u_s(((g_123 , 0xFC) , l_217), 5)))), g_32))), g_144[1])) & 0x4E08)) || (-2)) < l_87)))), 0x3307))), l_240)), g_84))))) >= 7), 0x9D)) & g_53))), 0x6E08))) & g_123);
    return l_247;
}



static uint32_t  func_8(int32_t * p_9, int32_t * const  p_10, int32_t  p_11, int32_t  p_12)
{ 
    const int32_t l_110 = 0xAE09CB0AUL;
    int8_t *l_133 = &g_86;
    int32_t l_152[1][1];
    int32_t l_156 = (-1);
    int16_t *l_198 = &g_103;
    const int8_t l_207[4] = {0x73,0x73,0x73,0x73};
    int32_t **l_208 = &g_127;
    int i, j;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_152[i][j] = (-1);
    }
lbl_211:
    for (g_48 = 0; (g_48 <= 2); g_48 += 1)
    { 
        uint16_t **l_109 = &g_58;
        int16_t l_136 = 0x3DF1;
        int8_t l_143 = 7;
        int32_t l_153 = 0;
        int32_t l_155 = 2;
        uint8_t l_158 = 0x5F;
        int i;
        g_57 = l_109;
        if (g_40[g_48])
            break;
        (*p_9) = 0x01C40779L;
        for (p_11 = 2; (p_11 >= 0); p_11 -= 1)
        { 
            int16_t l_114 = (-1);
            int8_t *l_132 = (void*)0;
            int32_t l_141 = 0xD816F8D0UL;
            uint32_t l_142 = 0x947A59DDUL;
            int32_t l_154 = (-1);
            int32_t l_157 = (-1);
            for (g_103 = 2; (g_103 >= 0); g_103 -= 1)
            { 
                return p_12;
            }
            if (l_110)
            { 
                int32_t l_115 = 0x72B03FFEL;
                int16_t *l_120 = &l_114;
                uint8_t *l_121 = &g_84;
                uint8_t *l_122 = &g_123;
                int8_t l_124[3][3] = {{(-5),(-5),(-5)},{1,0xFE,1},{(-5),(-5),(-5)}};
                int32_t *l_125 = &g_53;
                int i, j;
                (*g_126) = ((0x4A2BDFB0L || (*p_9)) , func_13(&g_2, g_40[g_48], (0xF06635C2UL <= ((((g_32 , (!(((((((((*p_9) = (safe_div_func_uint16_t_u_u(l_114, (l_115 = p_11)))) , (((*l_122) = (((((*l_121) |= (safe_lshift_func_int16_t_s_s(((*l_120) = (safe_add_func_int16_t_s_s((g_53 != g_46[3]), g_40[p_11]))), 10))) & p_12) == 0x0866168EL) , p_12)) != g_40[p_11])) >= p_12) >= g_40[p_11]) <= 0xAC) || l_110) < g_103) < l_124[0][2]))) != (-1)) , 0) || 0xA4)), l_125));
                (*l_125) = ((safe_div_func_int32_t_s_s((((safe_mod_func_uint8_t_u_u(8U, (((l_132 != l_133) ^ (safe_rshift_func_uint16_t_u_u(l_136, (((((*l_120) = g_40[g_48]) <= (((*g_127) = ((safe_sub_func_uint32_t_u_u(g_40[g_48], ((safe_lshift_func_int8_t_s_s(((p_11 , 0xA4D08B0DUL) != (((0xB5 == l_141) | 0) ^ l_141)), 7)) > g_123))) >= l_142)) <= (*p_10))) >= l_143) ^ 0xBB138D89UL)))) , g_84))) == g_2) || g_51), p_11)) > g_51);
                g_144[1] ^= 0;
                if (l_114)
                    break;
            }
            else
            { 
                int32_t *l_145 = &g_53;
                int32_t *l_146 = (void*)0;
                int32_t *l_147 = &g_55[0];
                int32_t *l_148 = &g_53;
                int32_t *l_149 = &g_55[0];
                int32_t *l_150 = &g_55[2];
                int32_t *l_151[4];
                int i;
                for (i = 0; i < 4; i++)
                    l_151[i] = &g_55[2];
                ++l_158;
            }
            (*p_9) = ((((safe_mul_func_uint8_t_u_u((((safe_mul_func_uint8_t_u_u(l_152[0][0], ((((l_155 == (safe_sub_func_int8_t_s_s(((*l_133) = l_155), ((safe_lshift_func_uint16_t_u_s((safe_div_func_int32_t_s_s((safe_add_func_int16_t_s_s(((g_55[2] , (p_12 >= ((l_156 |= ((safe_add_func_uint32_t_u_u(((safe_mod_func_uint16_t_u_u((safe_lshift_func_int8_t_s_s((g_84 != (((safe_add_func_int32_t_s_s((*p_10), ((!(safe_unary_minus_func_uint16_t_u((0x39 & (g_2 , g_144[1]))))) & p_12))) & g_32) && l_114)), l_152[0][0])), p_11)) , p_11), l_152[0][0])) , 0x74)) | p_12))) , 0xBA2C), l_157)), l_152[0][0])), 5)) > g_40[g_48])))) < p_12) | 0xF287) || p_12))) != g_40[0]) > p_11), p_11)) , 65526U) & 0xF4E9) < p_12);
        }
    }
    (*g_183) = &l_110;
    (*l_208) = func_13(&l_152[0][0], (*p_9), (safe_rshift_func_uint16_t_u_s((!((safe_add_func_int32_t_s_s((safe_mul_func_int8_t_s_s((safe_rshift_func_int8_t_s_u(((*l_133) = (((safe_mod_func_int32_t_s_s(l_152[0][0], p_12)) , (g_144[1] == (safe_rshift_func_int16_t_s_u(((*l_198) &= 0xF2A8), (((safe_lshift_func_int16_t_s_u((((safe_lshift_func_uint16_t_u_s((safe_mod_func_int8_t_s_s(((safe_rshift_func_uint8_t_u_s(g_123, (l_110 <= 0U))) , (-1)), 0xFA)), p_12)) , 0x8E9B) & l_152[0][0]), 4)) , (-1)) | l_207[2]))))) > g_40[0])), 2)), (-2))), 0xFB22D0E7UL)) | l_207[2])), 7)), (*g_126));
    for (g_48 = 16; (g_48 > (-25)); --g_48)
    { 
        int32_t *l_212 = (void*)0;
        if (g_123)
            goto lbl_211;
        (*l_208) = l_212;
    }
    return p_12;
}



static int32_t * func_13(int32_t * p_14, int32_t  p_15, uint8_t  p_16, int32_t * p_17)
{ 
    int16_t l_88 = 0x4B62;
    int32_t *l_89 = &g_55[0];
    int32_t *l_90 = &g_48;
    int32_t *l_91 = &g_55[1];
    int32_t *l_92 = &g_32;
    int32_t *l_93 = &g_48;
    int32_t *l_94 = &g_55[0];
    int32_t l_95 = 0x5886D350L;
    int32_t *l_96 = (void*)0;
    int32_t *l_97 = &g_32;
    int32_t *l_98 = &g_48;
    int32_t *l_99[4][2] = {{&g_53,&g_53},{&g_53,&g_53},{&g_53,&g_53},{&g_53,&g_53}};
    uint32_t l_100 = 4294967295U;
    int32_t l_104[1];
    int16_t l_105[1];
    uint32_t l_106 = 0x3DC2D1DEL;
    int i, j;
    for (i = 0; i < 1; i++)
        l_104[i] = 0x1765A925L;
    for (i = 0; i < 1; i++)
        l_105[i] = (-4);
    l_100--;
    l_106++;
    return &g_32;
}



static uint8_t  func_21(int16_t  p_22, int32_t * p_23)
{ 
    uint8_t l_27[4][2] = {{253U,253U},{253U,253U},{253U,253U},{253U,253U}};
    int32_t *l_30 = &g_2;
    uint16_t *l_45 = &g_46[3];
    int8_t l_60 = 0xC6;
    int32_t l_61 = 0xE2361AE7UL;
    int32_t l_62[2];
    int8_t l_73 = (-1);
    int i, j;
    for (i = 0; i < 2; i++)
        l_62[i] = 0xC1B2F081UL;
    for (p_22 = 0; (p_22 <= 1); p_22 += 1)
    { 
        int32_t *l_31 = &g_32;
        uint16_t *l_37 = (void*)0;
        uint16_t *l_38 = (void*)0;
        uint16_t *l_39[2];
        int32_t *l_47[4][4] = {{&g_2,&g_2,(void*)0,(void*)0},{&g_2,&g_2,&g_48,&g_2},{&g_2,(void*)0,(void*)0,&g_2},{(void*)0,&g_2,(void*)0,(void*)0}};
        int32_t **l_49 = &l_47[1][3];
        int16_t *l_50 = &g_51;
        int32_t *l_52 = &g_53;
        int32_t *l_56 = &g_55[1];
        int16_t l_59 = 0x95D0;
        uint32_t l_63 = 0U;
        int i, j;
        for (i = 0; i < 2; i++)
            l_39[i] = &g_40[0];
        (*l_56) = ((*l_52) |= (safe_mul_func_int16_t_s_s(((*l_50) = ((((*l_31) = (l_30 != (void*)0)) <= ((&g_2 == ((*l_49) = (((safe_sub_func_int8_t_s_s((safe_sub_func_uint16_t_u_u((g_40[0] = 0xBD53), ((((((l_37 == (void*)0) | ((safe_add_func_uint16_t_u_u((safe_mod_func_int32_t_s_s((g_48 &= (((l_39[0] == l_45) || (g_46[3] & 0x1B9B)) , 0xCA404523UL)), 4294967290U)), (*l_30))) & g_2)) < p_22) > g_2) , g_46[3]) >= (*p_23)))), (-1))) >= p_22) , &g_2))) || (*l_30))) == (*l_30))), (-1))));
        g_57 = &l_45;
        if (l_59)
            continue;
        l_63--;
        for (g_51 = 1; (g_51 >= 0); g_51 -= 1)
        { 
            uint16_t *l_66 = &g_46[1];
            int8_t *l_74 = &l_60;
            int8_t l_83 = 0xED;
            int i, j;
            (*l_56) = l_27[g_51][p_22];
            (*l_52) ^= ((l_66 == (void*)0) < ((safe_mul_func_uint16_t_u_u((l_45 != ((safe_rshift_func_uint8_t_u_u((safe_sub_func_uint32_t_u_u(l_73, 0xC9652FB0UL)), (((*l_74) &= p_22) == (0x8F3E | ((safe_sub_func_int32_t_s_s((safe_rshift_func_int8_t_s_s(((safe_div_func_uint32_t_u_u(9U, (safe_div_func_int32_t_s_s(((*l_56) = ((g_84 = l_83) || g_46[2])), p_22)))) , g_55[2]), p_22)), 3U)) > p_22))))) , (void*)0)), p_22)) ^ 0xAD));
        }
    }
    return (*l_30);
}





int main (void)
{
    int i;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_32, "g_32", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_40[i], "g_40[i]", print_hash_value);

    }
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_46[i], "g_46[i]", print_hash_value);

    }
    transparent_crc(g_48, "g_48", print_hash_value);
    transparent_crc(g_51, "g_51", print_hash_value);
    transparent_crc(g_53, "g_53", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_55[i], "g_55[i]", print_hash_value);

    }
    transparent_crc(g_84, "g_84", print_hash_value);
    transparent_crc(g_86, "g_86", print_hash_value);
    transparent_crc(g_103, "g_103", print_hash_value);
    transparent_crc(g_123, "g_123", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_144[i], "g_144[i]", print_hash_value);

    }
    transparent_crc(g_239, "g_239", print_hash_value);
    transparent_crc(g_242, "g_242", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
