/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 70 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --no-unions --no-bitfields --max-funcs 4 --max-block-depth 3 --max-block-size 4 --max-array-dim 2 --max-array-len-per-dim 4 --max-struct-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Runs a fixed set of shift, comma, pointer and narrowing expressions over static variables, then
// folds the integer globals into a CRC-32 checksum. main calls func_1 once; its return value is
// dropped, so results travel only through the globals. g_15, g_158 and g_173 are aliases, so a
// store through one of them changes a variable that is later hashed under its own name. The calls
// in main must keep their order: platform start, CRC table, func_1, hashing, platform end. The
// loops reuse globals as counters, so their exit values are part of the result.
static long __undefined;



static int32_t g_3 = (-5);
static int8_t g_11 = (-7);
static int32_t g_16[3][4] = {{1,0x505B0BB8L,0x5C6F8B8AL,0x5C6F8B8AL},{(-7),(-7),1,0x5C6F8B8AL},{(-2),0x505B0BB8L,(-2),1}};
// The volatile qualifier applies to the pointer, not to its target: g_15 is reloaded at each use,
// while g_16[1][2] is an ordinary int. No statement here reseats it, so (*g_15) means g_16[1][2]
// throughout.
static int32_t * volatile g_15 = &g_16[1][2];
static int16_t g_52 = 0;
static uint8_t g_72 = 1U;
// 0xE2 does not fit a signed 8-bit value and is stored as -30. Returned as uint32_t it is
// sign-extended to 0xFFFFFFE2.
static int8_t g_85[2] = {0xE2,0xE2};
static uint16_t g_107[3][3] = {{0x3BC8,0U,0U},{0x3BC8,0U,0U},{0x3BC8,0U,0U}};
static uint32_t g_109 = 0xC879DA91UL;
static int32_t g_133[4] = {0x8AF396E7UL,0x8AF396E7UL,0x8AF396E7UL,0x8AF396E7UL};
static volatile uint32_t g_154 = 0xC64B01C8UL;
static int32_t *g_159 = &g_3;
static int32_t ** volatile g_158 = &g_159;
static const uint32_t **g_165 = (void*)0;
static int16_t *g_174 = &g_52;
// Two hops lead to g_52, so (**g_173) and (*g_174) both read the value last stored in g_52.
static int16_t **g_173 = &g_174;
static int32_t **g_190[3] = {&g_159,&g_159,&g_159};



static uint32_t  func_1(void);
static uint16_t  func_12(uint32_t  p_13);
static uint32_t  func_30(const int8_t * p_31);
static const int8_t * func_32(int32_t  p_33, int16_t  p_34, uint8_t  p_35);




// Makes one pass over the g_3 loop, working through side effects on globals, and leaves through
// the return inside the g_72 loop. The local arrays are filled first because automatic storage has
// no defined content until written, and l_2[1][0] is read early in the pass.
static uint32_t  func_1(void)
{ 
    uint32_t l_2[2][1];
    int32_t l_24 = 0;
    int32_t l_26 = 0xC7E011B5UL;
    int8_t *l_38 = (void*)0;
    int16_t l_135 = 0x6582;
    int32_t l_139 = 0xCAB0785EUL;
    uint32_t l_175[2][3];
    const uint32_t *l_213 = &l_175[0][2];
    const uint32_t **l_212[2][3];
    int i, j;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_2[i][j] = 0x9AC78948UL;
    }
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
            l_175[i][j] = 0U;
    }
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
            l_212[i][j] = &l_213;
    }
    // The global g_3 is the counter: one pass with g_3 at 0, then it exits at 1, the value that
    // gets hashed. The body also uses g_3 as a row index into l_2, so it must stay within 0 to 1
    // there.
    for (g_3 = 0; (g_3 <= 0); g_3 += 1)
    { 
        uint32_t l_8 = 0U;
        int8_t *l_9 = (void*)0;
        int8_t *l_10 = &g_11;
        int32_t l_25 = (-3);
        uint8_t l_27 = 0x71;
        uint16_t l_40 = 0xC19A;
        int32_t *l_41 = (void*)0;
        int32_t l_136 = 0x1FFC8013L;
        int32_t l_137 = 0;
        int32_t l_138 = 0x32750AFBL;
        uint32_t l_152[4];
        uint32_t l_160 = 0U;
        uint32_t l_176 = 0x71F4C7C6L;
        int16_t l_197 = (-1);
        int i;
        for (i = 0; i < 4; i++)
            l_152[i] = 0x770EC779L;
        // The product is an int16_t, at most 32767, while 0xCEFA is the int 52986, so the test
        // cannot hold and control goes to the else branch. The operands still matter: func_12
        // changes g_16[1][2] from 1 to 0. XOR with l_8, which is 0, leaves g_11 as it was.
        if ((0xCEFA == (safe_mul_func_int16_t_s_s((safe_rshift_func_int8_t_s_u(((*l_10) ^= l_8), 4)), func_12(l_2[1][0])))))
        { 
            int32_t *l_19 = &g_16[1][2];
            int32_t *l_20 = (void*)0;
            int32_t *l_21 = (void*)0;
            int32_t *l_22 = &g_16[1][2];
            int32_t *l_23[3][1];
            uint32_t *l_39[1];
            int i, j;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 1; j++)
                    l_23[i][j] = &g_16[2][2];
            }
            for (i = 0; i < 1; i++)
                l_39[i] = (void*)0;
            ++l_27;
            g_133[1] ^= (g_11 & (func_12(func_30(func_32(g_11, (((((l_25 , l_25) && g_11) , (safe_mod_func_int8_t_s_s((((l_38 != ((l_25 = g_16[1][1]) , &g_11)) , ((0x57 < l_40) , (*l_22))) , l_24), (*l_19)))) , &g_3) != l_41), g_16[2][1]))) , l_2[1][0]));
        }
        else
        { 
            uint8_t l_140 = 0U;
            // Points at g_133[1], which is nonzero here, so `(*l_157) ||` at the end of this
            // branch settles on its left operand. The stores in the right operand, to g_72, l_140,
            // g_165 and l_26, are therefore skipped, and g_72 is still 1 afterwards.
            int32_t * const l_157 = &g_133[1];
            int32_t *l_170 = &l_26;
            uint8_t *l_177 = &g_72;
            uint8_t *l_178 = &l_140;
            int32_t *l_179 = &l_138;
            // One pass with g_11 at 0, leaving it at 1. g_11 is also the column index into l_2,
            // which has a single column, so 0 is its only valid value there.
            for (g_11 = 0; (g_11 <= 0); g_11 += 1)
            { 
                int32_t *l_134[1][2];
                uint8_t **l_143 = (void*)0;
                uint8_t *l_144 = &g_72;
                int16_t *l_150 = &l_135;
                int16_t **l_149 = &l_150;
                int16_t *l_151 = &g_52;
                uint8_t *l_153 = &l_140;
                int i, j;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_134[i][j] = (void*)0;
                }
                // Unsigned wraparound takes l_140 from 0 to 255. In the next statement &g_72 ==
                // &l_140 is 0, so the XOR keeps 255, and 255 == g_107[0][2] (0) stores 0 in
                // g_16[1][2]. On the way g_52 becomes 1, because 0 <= 65526U.
                --l_140;
                (*g_15) = (l_2[g_3][g_11] , (g_3 , (((*l_153) ^= ((l_144 = &g_72) == ((((safe_mod_func_uint32_t_u_u(((safe_lshift_func_int8_t_s_u(((((g_85[1] , &l_135) == ((*l_149) = &l_135)) == (g_107[2][2] | (((*l_151) = (g_16[1][2] <= 65526U)) , 0xCC22))) ^ (*g_15)), g_3)) , g_107[0][1]), l_152[2])) <= 0x2C715911L) | g_109) , &l_140))) == g_107[0][2])));
                g_154--;
                // Tests the value just stored through g_15. It is 0, so the loop ends by its own
                // condition and the increment of g_11 takes place.
                if ((*g_15))
                    break;
            }
            // g_158 holds the address of g_159, so the store in this loop moves g_159 from g_3 to
            // g_133[1]. From here on (**g_158) and (*g_159) read g_133[1], and g_3 is no longer
            // reachable through them.
            for (l_138 = 0; (l_138 <= 0); l_138 += 1)
            { 
                (*g_158) = l_157;
                l_160 |= (*g_15);
            }
            (*l_179) |= (((safe_sub_func_uint16_t_u_u(g_133[1], (safe_div_func_int32_t_s_s(((*l_157) || (((((*l_178) = ((*l_177) = ((g_11 < ((g_165 = (g_72 , g_165)) == (void*)0)) & ((safe_div_func_uint32_t_u_u(((safe_mul_func_uint8_t_u_u((&g_11 != (((*l_170) |= (-4)) , (((safe_rshift_func_uint16_t_u_s(((void*)0 == g_173), (*g_174))) || l_175[1][1]) , &g_11))), l_176)) , 4294967295U), g_72)) || g_85[1])))) , g_16[2][0]) != g_11) , (*g_174))), (**g_158))))) , (*l_170)) == g_133[3]);
        }
        for (l_27 = 0; (l_27 <= 0); l_27 += 1)
        { 
            uint32_t l_188 = 4294967291U;
            int32_t **l_189[3][2] = {{(void*)0,(void*)0},{(void*)0,(void*)0},{(void*)0,(void*)0}};
            uint8_t *l_191[1];
            int8_t **l_200 = &l_10;
            int32_t l_211 = 2;
            int i, j;
            for (i = 0; i < 1; i++)
                l_191[i] = &g_72;
            // The final `| 3` makes the condition nonzero whatever the shift gives, so the first
            // branch is taken; the expression matters for its stores. l_188 narrows to 251 and is
            // shifted right by 1, so g_72 becomes 125. 0xB3499E89 is not below a 0-or-1 result,
            // and 0 > g_52 (1) is 0, so g_11 is masked to 0. g_190[2] becomes null.
            if (((safe_lshift_func_uint16_t_u_u((((*l_10) &= ((0xB3499E89UL < ((safe_mod_func_uint16_t_u_u(0U, (safe_rshift_func_int8_t_s_u(0xCF, 0)))) , (((l_137 = ((&g_107[0][2] != (void*)0) >= ((g_72 = (safe_rshift_func_uint8_t_u_s(l_188, (((((0U & (((g_190[2] = l_189[2][1]) != (((((((l_135 , 0xE27C906AUL) | 3U) | 0U) == (-2)) <= 0x86) & 0x42) , (void*)0)) && l_8)) , (void*)0) != &g_154) > l_175[1][1]) || g_133[1])))) > 1))) & (*g_159)) > g_133[1]))) > (**g_173))) < 1U), g_109)) | 3))
            { 
                int32_t *l_192 = (void*)0;
                int8_t ** const l_201 = &l_10;
                uint32_t *l_210[1][2];
                int i, j;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_210[i][j] = &l_176;
                }
                // Must come before the next statement, which dereferences l_192; until now it is
                // null. It receives &g_133[1] from g_159.
                l_192 = (*g_158);
                // The one store here that outlives func_1 is g_11, set from l_135 (0x6582)
                // narrowed to 8 bits and passed through the guarded shift. A 0-or-1 comparison can
                // never equal 0x5D37B3B4, so l_139 is XORed with 1.
                l_26 &= (safe_sub_func_int16_t_s_s((((safe_sub_func_int16_t_s_s(l_197, (((-6) & (l_200 != l_201)) >= (((safe_lshift_func_uint8_t_u_s((safe_lshift_func_int8_t_s_s((l_139 ^= ((g_11 = (safe_lshift_func_int8_t_s_u(l_135, 4))) , (((g_109 || 247U) >= (safe_add_func_uint8_t_u_u(((((((((((l_211 = 0xCAAB8DD6UL) < ((0x27 < g_133[1]) & 0x26C8AD91L)) > g_107[0][2]) > l_24) || 0x47) || (-2)) > (*l_192)) || g_85[0]) <= 0x8DDE) , g_109), 0x8B))) != 0x5D37B3B4L))), 4)), 7)) , (**g_173)) == g_16[1][3])))) , (**g_173)) <= g_154), 65529U));
                l_192 = &l_139;
            }
            else
            { 
                return g_72;
            }
            // The nonzero constant after || makes l_136 equal 1 whether or not the pointers match.
            l_136 = ((l_212[0][2] == g_165) || 0xCC);
        }
    }
    // Resets g_72 to 0, replacing the 125 stored earlier, and returns on the first pass. The
    // hashed value of g_72 is therefore 0.
    for (g_72 = 0; (g_72 <= 56); g_72 = safe_add_func_uint8_t_u_u(g_72, 8))
    { 
        return g_85[1];
    }
    return g_85[1];
}



// Clears bit 0 of g_16[1][2] by ANDing with -2, then returns the low 16 bits of g_16[0][2]:
// 0x5C6F8B8A gives 0x8B8A. The incoming p_13 is overwritten before it is read.
static uint16_t  func_12(uint32_t  p_13)
{ 
    int16_t l_14 = (-2);
    (*g_15) &= l_14;
    // The test is equality with 50 and p_13 starts at 5, so the body is not entered and the return
    // after the loop applies.
    for (p_13 = 5; (p_13 == 50); p_13 = safe_add_func_int32_t_s_s(p_13, 5))
    { 
        return g_16[2][2];
    }
    return g_16[0][2];
}



// Ignores its pointer and returns -1 converted to uint32_t, that is 4294967295.
static uint32_t  func_30(const int8_t * p_31)
{ 
    int32_t l_132 = (-1);
    return l_132;
}



// Updates globals on the way and returns the address of g_85[0]. That array has static storage, so
// the pointer stays valid after the call, unlike the locals that l_46 may point at.
static const int8_t * func_32(int32_t  p_33, int16_t  p_34, uint8_t  p_35)
{ 
    int32_t *l_46[4][2] = {{&g_16[1][3],&g_3},{&g_3,&g_16[1][3]},{&g_3,&g_3},{&g_16[1][3],&g_3}};
    int32_t **l_47 = &l_46[2][0];
    int16_t *l_50 = (void*)0;
    int16_t *l_51 = &g_52;
    const int32_t l_55 = 0x85AA7F79UL;
    uint16_t l_128 = 1U;
    const int8_t *l_131 = &g_85[0];
    int i, j;
    // The || yields 1 because 0xC7BC is nonzero, so the test is 1 ^ p_35: only p_35 == 1 selects
    // the else branch, while 184 gives 185 and enters this one. Evaluating it also sets p_34 to 0
    // and overwrites g_52.
    if ((((safe_add_func_int16_t_s_s((p_34 = ((safe_div_func_uint8_t_u_u((((*l_47) = l_46[2][0]) == &g_3), ((0U >= ((*l_51) = (246U ^ (safe_rshift_func_int16_t_s_u(g_11, 4))))) , g_3))) , 0)), g_16[0][2])) || (((safe_sub_func_uint8_t_u_u(p_34, (-9))) | l_55) , 0xC7BC)) ^ p_35))
    { 
        int32_t *l_74 = &g_16[1][2];
        int8_t *l_92 = (void*)0;
        for (p_35 = 0; (p_35 < 56); p_35++)
        { 
            int8_t l_61 = 0x00;
            uint8_t *l_71 = &g_72;
            int32_t l_73 = (-1);
            int8_t *l_84 = &l_61;
            // p_34 starts at 0 and 0 > 21 fails, so there is no pass: p_34 stays 0 and l_61 keeps
            // its initial 0.
            for (p_34 = 0; (p_34 > 21); p_34++)
            { 
                int8_t l_60 = 0x39;
                (*g_15) = (l_60 = (-5));
                l_61 &= p_34;
                (*l_47) = &g_3;
            }
            (*l_74) = (((g_16[1][2] & ((!((p_34 >= (0x92 & 0xEE)) <= (p_33 , p_33))) || ((safe_div_func_int16_t_s_s(((((l_73 = ((*l_71) = (((safe_div_func_uint8_t_u_u((g_15 == ((((safe_add_func_uint32_t_u_u(g_52, (safe_div_func_int32_t_s_s(p_34, 1U)))) , (void*)0) == &g_3) , (void*)0)), g_16[1][2])) , p_33) | l_61))) < p_35) , l_74) == &g_16[1][2]), p_35)) != g_3))) , g_11) > (*l_74));
            (*g_15) |= (p_35 , l_61);
            // The outer comparison yields 0 or 1, and that same value goes to g_16[1][2] and then
            // g_85[1].
            g_85[1] = ((*l_74) = ((safe_sub_func_int16_t_s_s((((**l_47) >= 0x97EF) <= (4294967287U >= (((0U > (p_35 || ((p_33 != (!(safe_add_func_int16_t_s_s((*l_74), ((safe_add_func_uint32_t_u_u((((*l_84) = ((((safe_div_func_uint8_t_u_u(((((0 > (g_11 , (**l_47))) , g_52) || 0x96B8) >= 1U), p_34)) ^ p_35) , g_3) , 0)) == p_34), l_73)) >= 65535U))))) | (*g_15)))) & (-6)) && g_72))), 0x68B8)) >= (-1)));
        }
        (*l_47) = &g_16[1][0];
        for (p_35 = 0; (p_35 >= 56); p_35 = safe_add_func_uint32_t_u_u(p_35, 2))
        { 
            const int8_t *l_98[1];
            const int8_t **l_99 = &l_98[0];
            uint32_t *l_104[1][3];
            uint32_t **l_105 = &l_104[0][1];
            uint16_t *l_106 = &g_107[0][2];
            uint32_t *l_108 = &g_109;
            int i, j;
            for (i = 0; i < 1; i++)
                l_98[i] = &g_85[1];
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 3; j++)
                    l_104[i][j] = (void*)0;
            }
            l_99 = ((safe_mod_func_int16_t_s_s((safe_lshift_func_uint16_t_u_u((((((&g_85[0] != l_92) , ((+(((&g_16[2][2] == ((safe_div_func_uint16_t_u_u(p_33, ((safe_mod_func_uint8_t_u_u((((*l_99) = l_98[0]) != &g_85[1]), ((((*l_108) ^= (safe_mul_func_int16_t_s_s(((*l_51) = (g_72 && ((safe_mul_func_uint16_t_u_u(((*l_106) = (((*l_105) = l_104[0][2]) != g_15)), 7)) >= (*l_74)))), g_72))) || 0x970CE46CUL) & g_11))) ^ g_72))) , (void*)0)) , p_33) & 0xBA)) <= g_16[1][2])) != g_16[1][2]) , (void*)0) == l_99), g_85[0])), 65535U)) , (void*)0);
        }
        l_74 = l_74;
    }
    else
    { 
        int8_t l_116[3][1];
        int32_t l_120 = (-1);
        int32_t l_121 = 0xC6000C4DUL;
        int32_t l_122 = 0xBB7073E9UL;
        int32_t l_123 = 2;
        int32_t l_124 = (-1);
        int32_t l_125 = (-1);
        int32_t l_126 = 6;
        int32_t l_127[4][3] = {{0x241A347CL,0x241A347CL,0x241A347CL},{1,(-8),1},{0x241A347CL,0x241A347CL,0x241A347CL},{1,(-8),1}};
        int i, j;
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 1; j++)
                l_116[i][j] = 0;
        }
        // -26 is not above -15, so the loop makes no pass and its only effect is to leave p_34 at
        // -26.
        for (p_34 = (-26); (p_34 > (-15)); p_34++)
        { 
            int16_t l_114 = 7;
            int32_t l_115[3][1];
            int i, j;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 1; j++)
                    l_115[i][j] = (-5);
            }
            for (g_52 = 0; (g_52 >= (-26)); g_52 = safe_sub_func_uint8_t_u_u(g_52, 6))
            { 
                uint32_t l_117[1][4];
                int i, j;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 4; j++)
                        l_117[i][j] = 0x8F1E77B9UL;
                }
                ++l_117[0][2];
                if (p_33)
                    continue;
                (*l_47) = &l_115[0][0];
            }
        }
        --l_128;
        (*l_47) = (g_109 , &l_127[0][2]);
    }
    return l_131;
}





int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    // Builds the lookup table that the transparent_crc calls depend on, so it has to run before
    // the first of them.
    crc32_gentab();
    func_1();
    // The CRC is cumulative, so reordering these calls changes the checksum even with equal
    // values. Pointer globals are left out, since addresses can differ between runs.
    transparent_crc(g_3, "g_3", print_hash_value);
    transparent_crc(g_11, "g_11", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_16[i][j], "g_16[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_52, "g_52", print_hash_value);
    transparent_crc(g_72, "g_72", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_85[i], "g_85[i]", print_hash_value);

    }
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_107[i][j], "g_107[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_109, "g_109", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_133[i], "g_133[i]", print_hash_value);

    }
    transparent_crc(g_154, "g_154", print_hash_value);
    // XOR with all ones is the usual last step of CRC-32; it must follow the last transparent_crc
    // call.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
