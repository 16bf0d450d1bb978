/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 28 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --no-unions --no-bitfields --max-funcs 4 --max-block-depth 3 --max-block-size 4 --max-array-dim 2 --max-array-len-per-dim 4 --max-struct-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Runs a fixed chain of integer, shift and pointer expressions over file-scope variables, then
// folds the resulting values into a CRC, so one wrong promotion, wrap or evaluation order changes
// the checksum. main calls func_1 once; its first condition calls func_13 and passes arguments on
// to func_3. The functions share state through the globals, often reached by local pointers, so a
// store through an l_ name can change hashed data. All inputs are constants, and the branches
// taken depend on values left behind by earlier calls. Pointers are left out of the hash because
// addresses differ between builds.
static long __undefined;



static volatile uint16_t g_17 = 1U;
static const uint8_t g_23 = 5U;
static uint8_t g_25 = 0x51;
static uint8_t g_29 = 6U;
static uint8_t g_31 = 0x13;
static uint8_t g_33[4] = {0x09,0x09,0x09,0x09};
// The constant is above the int32_t maximum, so on two's complement targets g_37 starts negative.
// func_1, func_3, func_13 and func_20 all put its address in local pointers, so a search for
// writes must follow those names too.
static int32_t g_37 = 0x97F51EF9UL;
static uint32_t g_45 = 1U;
static uint16_t g_49 = 9U;
static int32_t *g_60 = &g_37;
static uint32_t g_80 = 0U;
static uint16_t g_84 = 1U;
static int16_t g_85[2][2] = {{1,1},{1,1}};
static uint32_t g_87 = 0x16D9CD53L;
static uint32_t g_111 = 0U;
// The volatile belongs to this pointer, not to g_60 behind it: the pointer is reloaded at each
// use, and a store through *g_113 replaces g_60. The entries of g_179 and g_227, g_272 and g_341
// lead to the same g_60, so a change made through one is seen through the others.
static int32_t ** volatile g_113 = &g_60;
// As int16_t, 0xB84A is -18358. func_1 ORs the func_13 result into g_114[1][0], which therefore
// stays nonzero.
static int16_t g_114[2][1] = {{0xB84A},{0xB84A}};
static const uint16_t g_126 = 0x93F5;
static int8_t g_144 = 2;
static int8_t g_177[4] = {1,1,1,1};
static int32_t ** volatile g_179[3] = {&g_60,&g_60,&g_60};
static int32_t ** volatile g_191 = (void*)0;
static int32_t ** volatile g_227 = &g_60;
static int32_t g_230 = (-1);
static int32_t g_239 = 1;
static int32_t ** volatile g_272 = &g_60;
// Stays null throughout: g_273 and g_275 lead here, but they are only read or copied. func_1
// relies on this when it compares l_32 with *g_273.
static uint8_t *g_274 = (void*)0;
static uint8_t ** const g_273 = &g_274;
static uint8_t **g_275 = &g_274;
static uint8_t g_338[2][3] = {{0xF4,0xF4,0xF4},{0xA9,0xA9,0xA9}};
static int32_t ** volatile g_341 = &g_60;



static uint32_t  func_1(void);
static uint32_t  func_3(uint16_t  p_4, const uint8_t  p_5, int16_t  p_6, uint32_t  p_7);
static uint32_t  func_13(uint16_t  p_14, uint8_t  p_15, int16_t  p_16);
static int16_t  func_20(int8_t  p_21, uint8_t  p_22);




static uint32_t  func_1(void)
{ 
    // 663 does not fit in uint8_t, so it arrives as 0x97 (151) in p_15 of func_13 and p_5 of
    // func_3. As a shift count it is beyond 31, where the safe_ shift helpers return the left
    // operand unchanged.
    const int16_t l_2 = 0x0297;
    uint8_t *l_24 = &g_25;
    uint8_t *l_28 = &g_29;
    uint8_t *l_30 = &g_31;
    uint8_t *l_32 = &g_33[1];
    uint32_t *l_44 = &g_45;
    uint16_t *l_48 = &g_49;
    int32_t l_50 = (-10);
    int32_t l_240 = 0xB7C243BEUL;
    int32_t l_286 = (-1);
    int32_t l_288 = 0xE8FEB3E2UL;
    int32_t l_290 = (-1);
    int32_t l_291[1][3];
    int32_t l_339[3];
    uint32_t **l_343 = &l_44;
    uint32_t l_352 = 0x14823548L;
    int i, j;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_291[i][j] = (-6);
    }
    for (i = 0; i < 3; i++)
        l_339[i] = 7;
    // g_17 is 1, so the || stops there: func_20 is not called and the stores through l_24, l_28,
    // l_30, l_32, l_44 and l_48 do not happen. func_13(1, 0x97, -10) runs first and returns 0.
    // func_3 then gets 241 (-10 as uint8_t is 246, minus 5), 0x97, 5 and 5, and returns 1. The
    // outer test compares 663 with the 0 or 1 produced by <, so it holds whatever func_3 returns.
    if ((l_2 > (func_3((safe_sub_func_uint8_t_u_u(((safe_lshift_func_uint8_t_u_s((!(g_114[1][0] |= func_13((g_17 || (((func_20(g_17, ((*l_32) = (g_23 , ((*l_30) = ((*l_28) = ((--(*l_24)) , l_2)))))) ^ (((*l_48) = ((safe_add_func_uint32_t_u_u(((*l_44) = 0xC309AB83UL), g_23)) <= (safe_rshift_func_int16_t_s_u(l_2, l_2)))) <= 0xB148)) , 0x57994279L) || 0x50C19791L)), l_2, l_50))), l_2)) , l_50), g_23)), l_2, g_23, g_23) < 4294967294U)))
    { 
        int32_t *l_236 = (void*)0;
        int32_t *l_237 = &g_37;
        int32_t *l_238[4] = {&g_239,&g_239,&g_239,&g_239};
        int32_t l_276 = 1;
        int32_t l_293[3];
        // Lets a later expression move l_236 from null to l_293[2]. The stores through **l_303 and
        // *l_236 further down depend on that having happened first.
        int32_t **l_303 = &l_236;
        uint32_t *l_325 = &g_111;
        uint16_t **l_328 = &l_48;
        int8_t *l_337[2];
        int i;
        for (i = 0; i < 3; i++)
            l_293[i] = 0;
        for (i = 0; i < 2; i++)
            l_337[i] = &g_177[2];
        // The shift count 663 is out of range, so the helper returns g_49, which is 9. g_37
        // becomes 0xD91310E3 & 9 = 1. l_240 is nonzero before the OR and an OR cannot clear bits,
        // so the first arm is taken.
        if ((l_240 |= ((*l_237) &= (safe_lshift_func_uint8_t_u_s(g_49, l_2)))))
        { 
            uint16_t l_247 = 6U;
            // The start value 0 is not below -4, so the body is skipped. The assignment still
            // counts: g_230 is 0 when it is used below as a divisor and as a shift count.
            for (g_230 = 0; (g_230 < (-4)); g_230--)
            { 
                int8_t l_243 = (-9);
                int8_t *l_248 = &g_177[2];
                int32_t l_249[2];
                int i;
                for (i = 0; i < 2; i++)
                    l_249[i] = 0x35563806L;
                (*l_237) |= l_243;
                l_249[1] ^= (+(safe_sub_func_int8_t_s_s(l_247, (((*l_248) = (0x2F78 & l_243)) <= l_2))));
            }
        }
        else
        { 
            int8_t *l_253[2];
            int8_t **l_252 = &l_253[1];
            int32_t l_259[1];
            int32_t *l_260 = &l_50;
            int32_t l_270 = 1;
            int8_t *l_271 = (void*)0;
            int32_t l_287 = 0x97C9C5F0UL;
            int32_t l_294 = 1;
            uint8_t l_295 = 0x44;
            int i;
            for (i = 0; i < 2; i++)
                l_253[i] = &g_177[2];
            for (i = 0; i < 1; i++)
                l_259[i] = 0;
            // A pointer into g_177 never equals one into g_33, so the comparison gives 0, the
            // shift keeps it 0 and the else arm is chosen. The operands still rewrite l_50 and
            // g_144 on the way. Both arms return, so the statements after this block are reached
            // only from the first arm of the enclosing if.
            if ((safe_rshift_func_uint8_t_u_u((((*l_252) = &g_177[1]) == ((~(((safe_lshift_func_int8_t_s_s((g_144 = (((((*l_260) = (safe_mod_func_int32_t_s_s(l_259[0], ((g_114[1][0] , (-2)) , l_259[0])))) , ((*l_260) = (g_31 <= g_85[0][0]))) , ((safe_rshift_func_uint8_t_u_u(((safe_sub_func_int32_t_s_s((!(safe_rshift_func_uint16_t_u_s((((((l_2 >= (safe_div_func_int32_t_s_s(0xCF3F8CE4UL, l_259[0]))) , (-4)) , l_240) != g_111) <= l_259[0]), 14))), g_29)) != l_270), 5)) >= 0x3103)) | g_25)), (*l_237))) >= (*l_237)) && 1)) , l_32)), 2)))
            { 
                int16_t l_277 = 0x047E;
                int32_t l_278[4][4] = {{1,0xF1D9C005UL,1,1},{0xF1D9C005UL,0xF1D9C005UL,(-4),0xF1D9C005UL},{0xF1D9C005UL,1,1,0xF1D9C005UL},{1,0xF1D9C005UL,1,1}};
                uint32_t l_279 = 0U;
                int i, j;
                (*g_272) = &l_259[0];
                g_275 = g_273;
                l_279++;
                return l_278[2][0];
            }
            else
            { 
                int16_t l_282 = 1;
                int32_t l_283 = 8;
                int32_t l_284 = (-2);
                int32_t l_285 = 0;
                int32_t l_289[3][3] = {{0x5FCF543DL,0xD223423AUL,0x5FCF543DL},{(-1),(-1),(-1)},{0x5FCF543DL,0xD223423AUL,0x5FCF543DL}};
                int32_t l_292 = 8;
                int i, j;
                --l_295;
                return l_259[0];
            }
        }
        (*l_237) = (l_32 != (((+((safe_lshift_func_int16_t_s_s(0x70C9, ((safe_lshift_func_uint16_t_u_u(0xA26E, g_85[0][0])) <= (g_87 = (&l_291[0][2] == ((*l_303) = &l_293[2])))))) ^ ((-9) && ((0xEB9D6A4EUL >= ((&l_50 != (void*)0) != 0x7BB7FCCBL)) || (-1))))) ^ l_50) , (*g_273)));
        // g_37 and l_293[2] both take the negative l_288. On the way g_111 goes from 0 to 1,
        // g_177[3] takes the low byte 0xB1 (-79), and g_144 becomes 0xF9 ^ 0xB1 = 0x48 (72).
        // safe_div returns its left operand for the zero divisor g_230. The last comparison,
        // negative > 0, gives 0, so l_286 is 0 ^ 7 = 7. The XOR that follows combines two equal
        // values and so clears l_293[2], leaving g_37 alone.
        l_286 = ((((*l_237) = ((**l_303) = l_288)) > (((safe_sub_func_int16_t_s_s(g_114[1][0], ((safe_mul_func_uint8_t_u_u((~((safe_lshift_func_uint16_t_u_s((((l_240 == (safe_sub_func_int8_t_s_s((safe_mul_func_uint16_t_u_u((safe_div_func_int16_t_s_s(((safe_rshift_func_int8_t_s_u((((safe_div_func_int16_t_s_s((safe_sub_func_uint8_t_u_u(g_114[1][0], (safe_lshift_func_int8_t_s_s(((++(*l_325)) , (g_144 ^= (g_177[3] = (0xE7ABA4B1UL | ((((*l_328) = l_48) != (void*)0) & (((safe_mul_func_int16_t_s_s((safe_rshift_func_uint8_t_u_u((safe_rshift_func_int8_t_s_s((safe_sub_func_int16_t_s_s(((void*)0 != l_328), 0x6E4F)), g_177[2])), l_291[0][1])), 0xEF46)) & 0xE203) <= l_2)))))), g_33[0])))), 65526U)) < 1) >= g_338[0][0]), g_230)) , l_290), g_230)), 0x27EB)), 8U))) != g_33[1]) , g_144), g_49)) || 8)), 0x98)) && (-5)))) && l_50) > g_85[0][1])) ^ l_339[0]);
        (*l_236) ^= (*l_237);
    }
    else
    { 
        int32_t *l_340 = &l_286;
        uint32_t **l_342 = &l_44;
        int32_t *l_344 = &l_290;
        int32_t *l_345 = (void*)0;
        int32_t *l_346 = &g_239;
        int32_t *l_347 = &l_240;
        int32_t *l_348 = (void*)0;
        int32_t *l_349 = (void*)0;
        int32_t *l_350 = (void*)0;
        int32_t *l_351[1];
        int32_t **l_355 = &g_60;
        int i;
        for (i = 0; i < 1; i++)
            l_351[i] = &g_239;
        (*g_341) = l_340;
        l_343 = l_342;
        // l_352 is the return value, so this arm would return 0x14823549 where the other returns
        // 0x14823548.
        l_352++;
        (*l_355) = (*g_272);
    }
    // main discards this result; func_1 affects the checksum only through the globals.
    return l_352;
}



// Does most of its work in the condition, which writes g_144, g_87 and g_45 before either arm
// starts. The final return hands back g_87, so with the arguments from func_1 the result is the 1
// stored there.
static uint32_t  func_3(uint16_t  p_4, const uint8_t  p_5, int16_t  p_6, uint32_t  p_7)
{ 
    uint32_t *l_116 = &g_87;
    uint32_t **l_115[2][1];
    int32_t l_123 = 1;
    const uint16_t *l_125 = &g_126;
    const uint16_t **l_124 = &l_125;
    uint16_t * const l_127[3] = {&g_49,&g_49,&g_49};
    int32_t *l_140 = (void*)0;
    int32_t *l_141 = &g_37;
    int16_t l_142[3];
    int8_t *l_143 = &g_144;
    uint32_t *l_145 = &g_45;
    int32_t l_187 = 0x4805D29AL;
    int32_t l_205 = (-9);
    uint16_t l_210 = 0x049F;
    int i, j;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_115[i][j] = &l_116;
    }
    for (i = 0; i < 3; i++)
        l_142[i] = (-1);
    // The comma operator drops the comparison and leaves -1, so the first arm is taken for every
    // input. What remains are the stores: null == null puts 1 in g_87 and then g_45. l_123 is 1,
    // so the || skips the operand that would write g_37 and retarget l_125. Shifting 1 right by
    // g_33[1] (9) gives 0, and 0 / -1 puts 0 in g_144.
    if ((((*l_145) = ((*l_116) = ((l_115[1][0] = (void*)0) == ((((((((*l_143) = (safe_div_func_int8_t_s_s((safe_rshift_func_int8_t_s_s((((((safe_sub_func_uint16_t_u_u((l_123 || ((((*l_124) = &g_84) == l_127[1]) , (safe_mod_func_uint16_t_u_u((((safe_div_func_int16_t_s_s(p_6, g_23)) > (((safe_lshift_func_uint16_t_u_s((l_123 > (safe_unary_minus_func_uint32_t_u((+((*l_141) = ((p_6 > (safe_lshift_func_int16_t_s_s((safe_sub_func_int8_t_s_s(p_5, 0x3D)), g_87))) < 0x030D)))))), 7)) >= 0xE88B) , p_7)) >= 65529U), p_6)))), p_5)) && l_142[1]) == 0x175C14C0L) | g_17) && 0xBB), g_33[1])), l_142[1]))) == p_5) , p_7) >= 0x5FADB94CL) , 4294967286U) , g_85[0][0]) , (void*)0)))) , (-1)))
    { 
        uint8_t l_150[2][1];
        const int32_t *l_171 = &l_123;
        int32_t l_186 = 1;
        int32_t *l_193 = &l_123;
        int32_t *l_194 = &l_186;
        int32_t *l_195 = &l_186;
        int32_t *l_196 = &l_186;
        int32_t *l_197 = (void*)0;
        int32_t *l_198 = &g_37;
        int32_t *l_199 = &l_123;
        int32_t *l_200 = &g_37;
        int32_t *l_201 = &g_37;
        int32_t *l_202 = (void*)0;
        int32_t *l_203 = &g_37;
        int32_t *l_204 = (void*)0;
        int32_t *l_206 = &l_187;
        int32_t *l_207 = (void*)0;
        int32_t *l_208[2];
        int16_t l_209[1];
        int32_t **l_213 = &l_195;
        int i, j;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 1; j++)
                l_150[i][j] = 0x36;
        }
        for (i = 0; i < 2; i++)
            l_208[i] = &l_187;
        for (i = 0; i < 1; i++)
            l_209[i] = (-8);
        // -7 > 12 fails at once, so only the start assignment matters: g_144 becomes -7 (0xF9),
        // the value func_1 later XORs.
        for (g_144 = (-7); (g_144 > 12); g_144 = safe_add_func_uint8_t_u_u(g_144, 7))
        { 
            int16_t l_183 = 0xC148;
            int32_t l_184 = (-1);
            int32_t l_185 = (-1);
            int32_t *l_192 = &l_185;
            (*l_141) = g_49;
            // 2 >= 26 is false on entry, so this changes nothing but p_4, which is left at 2.
            for (p_4 = 2; (p_4 >= 26); p_4 = safe_add_func_int16_t_s_s(p_4, 9))
            { 
                uint16_t l_174 = 1U;
                int8_t *l_175 = (void*)0;
                int8_t *l_176 = &g_177[2];
                int32_t *l_178 = &l_123;
                int32_t **l_180[1];
                int i;
                for (i = 0; i < 1; i++)
                    l_180[i] = &l_178;
                l_150[1][0]++;
                (*l_141) &= (safe_add_func_int8_t_s_s((safe_lshift_func_int8_t_s_s((-1), ((*l_176) = (safe_add_func_uint16_t_u_u(g_84, (safe_sub_func_uint32_t_u_u(((*l_116) &= (safe_sub_func_int8_t_s_s((safe_sub_func_uint32_t_u_u(g_114[1][0], (safe_lshift_func_int8_t_s_u(g_33[3], p_4)))), (&p_5 != ((safe_rshift_func_uint8_t_u_s(((safe_add_func_uint32_t_u_u(((void*)0 != l_171), ((safe_mul_func_int8_t_s_s(p_4, p_7)) , p_7))) < 0x4968E5E8L), l_174)) , &p_5))))), 7))))))), l_174));
                (*g_113) = l_178;
            }
            // The bound 2 keeps g_25 inside the three elements of l_142. They are all -1, so the
            // first pass breaks with g_25 still 0.
            for (g_25 = 0; (g_25 <= 2); g_25 += 1)
            { 
                int32_t *l_181 = &g_37;
                int32_t *l_182[1];
                uint8_t l_188[1];
                int i;
                for (i = 0; i < 1; i++)
                    l_182[i] = (void*)0;
                for (i = 0; i < 1; i++)
                    l_188[i] = 0xA0;
                l_188[0]++;
                if (l_142[g_25])
                    break;
                return p_4;
            }
            l_192 = &l_185;
        }
        --l_210;
        (*l_213) = &l_186;
    }
    else
    { 
        int8_t l_214 = 0x7A;
        int32_t *l_222[3][3] = {{&g_37,&g_37,&l_205},{&g_37,&g_37,&l_205},{&g_37,&g_37,&l_205}};
        // The next expression uses this to point l_140, null so far, at g_37. The loop below
        // stores through *l_140, so that order must be kept.
        int32_t **l_223 = &l_140;
        int32_t **l_226 = (void*)0;
        int i, j;
        l_123 = ((*l_141) = (l_214 > p_4));
        (*g_227) = ((safe_lshift_func_uint8_t_u_u((p_4 ^ ((((safe_add_func_int32_t_s_s(p_6, (safe_mul_func_int16_t_s_s(((-1) > (+(((*l_223) = l_222[0][0]) == (void*)0))), ((*l_141) = (((g_84 & ((safe_sub_func_uint8_t_u_u((*l_141), p_6)) != p_7)) || g_85[0][0]) , (*l_141))))))) ^ g_29) >= p_5) ^ p_6)), 1)) , &l_205);
        // 0 >= 60 is false, so the loop just resets g_25 to 0 and control goes on to the final
        // return.
        for (g_25 = 0; (g_25 >= 60); g_25 = safe_add_func_int8_t_s_s(g_25, 7))
        { 
            int32_t l_233 = 0xAF277E67UL;
            (*l_140) = (l_233 = ((((l_222[2][2] == l_222[0][0]) ^ (((g_230 , (*g_227)) != &g_37) > (g_49 = p_7))) || (!(!(((*g_227) != ((p_7 != ((&g_37 != (void*)0) <= p_5)) , (*l_223))) ^ p_7)))) || 6U));
            return l_233;
        }
    }
    return g_87;
}



// Works in two phases: nested loops that use g_31, g_25, g_37 and g_45 as counters, then a loop
// over g_29 that mixes the parameters into more globals. Called with (1, 0x97, -10), it returns
// g_80, which is 0, from inside the second phase, so the statements after that loop do not run.
static uint32_t  func_13(uint16_t  p_14, uint8_t  p_15, int16_t  p_16)
{ 
    int32_t *l_61 = &g_37;
    const uint8_t **l_64[2];
    int32_t l_88 = 1;
    uint16_t l_89 = 0x2402;
    int32_t l_112 = 0x432A052AL;
    int i;
    for (i = 0; i < 2; i++)
        l_64[i] = (void*)0;
// The jump back here repeats the first phase with p_16 already set to 0. Each loop resets its own
// global counter, so nothing has to be cleared before jumping.
lbl_94:
    for (g_31 = 0; (g_31 <= 3); g_31 += 1)
    { 
        int32_t *l_58 = (void*)0;
        const uint8_t *l_63 = &g_31;
        const uint8_t **l_62[3][1];
        int i, j;
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 1; j++)
                l_62[i][j] = &l_63;
        }
        // g_25 indexes both g_33 and l_56, which have four elements each, so the two sizes and
        // this bound must change together.
        for (g_25 = 0; (g_25 <= 3); g_25 += 1)
        { 
            int32_t *l_56[4];
            int32_t **l_59[1][4] = {{&l_56[1],&l_56[1],&l_56[1],&l_56[1]}};
            uint16_t l_66 = 0x4289;
            int i, j;
            for (i = 0; i < 4; i++)
                l_56[i] = &g_37;
            // 9 >> 1 is 4, which cannot equal the 0 or 1 on the right, so the OR adds nothing
            // while g_33 holds its starting values.
            g_37 |= ((safe_rshift_func_uint16_t_u_s(g_33[g_25], 1)) == ((+p_14) >= ((void*)0 == &g_29)));
            // g_37 is the counter here as well as data. g_49 is 9, so the first pass clears
            // l_56[0] and breaks with g_37 at 3. The OR with p_16 below then gives 3 | -10 = -9.
            for (g_37 = 3; (g_37 >= 0); g_37 -= 1)
            { 
                int32_t **l_57 = &l_56[0];
                (*l_57) = (void*)0;
                if (g_49)
                    break;
            }
            // Clears g_60 and l_61 together, since l_58 is null. The second phase has to point
            // l_61 back at g_37 through l_76 before it reads *l_61.
            l_61 = (g_60 = l_58);
            for (g_45 = 0; (g_45 <= 3); g_45 += 1)
            { 
                int32_t l_65[4];
                int i;
                for (i = 0; i < 4; i++)
                    l_65[i] = 0x5815DA77L;
                l_56[g_25] = &g_37;
                l_64[0] = l_62[0][0];
                g_37 |= p_16;
                --l_66;
            }
        }
    }
    // The step of 7 against a bound of 1 allows a single pass, with g_29 equal to 0.
    for (g_29 = 0; (g_29 <= 1); g_29 = safe_add_func_uint8_t_u_u(g_29, 7))
    { 
        int32_t l_71[4][4] = {{0xB1B79375UL,0xB1B79375UL,0xB1B79375UL,0xB1B79375UL},{0xB1B79375UL,0xB1B79375UL,0xB1B79375UL,0xB1B79375UL},{0xB1B79375UL,0xB1B79375UL,0xB1B79375UL,0xB1B79375UL},{0xB1B79375UL,0xB1B79375UL,0xB1B79375UL,0xB1B79375UL}};
        int32_t **l_76 = &l_61;
        uint32_t *l_79 = &g_80;
        uint32_t **l_81 = (void*)0;
        uint32_t **l_82 = &l_79;
        int32_t *l_83 = &g_37;
        uint32_t *l_86 = &g_87;
        int i, j;
        // The right side is 0 or 1 and l_71[1][2] is neither, so the first arm is always taken;
        // the operands do the work. With the arguments from func_1, g_45 becomes 4 ^ 0x52A103AB =
        // 0x52A103AF and g_37 becomes -9 ^ 1 = -10. -10 >= 9 is false, so g_80 and g_84 are 0, and
        // g_87 flips its low bit to 0x16D9CD52.
        if ((l_71[1][2] != ((safe_add_func_uint8_t_u_u((safe_rshift_func_int16_t_s_u((((void*)0 != l_76) != ((((safe_mod_func_uint32_t_u_u((g_45 ^= 0x52A103ABL), ((*l_86) ^= ((((*l_82) = l_79) == &g_80) , (g_85[0][0] &= ((((*l_83) ^= p_14) ^ (g_84 = ((**l_82) |= (p_16 >= g_33[1])))) && 0xB8)))))) || 0xC1C926A5UL) ^ l_88) || (*l_83))), g_25)), g_49)) >= l_89)))
        { 
            uint8_t * const l_91 = (void*)0;
            uint8_t * const *l_90 = &l_91;
            l_90 = l_90;
            // The test fails straight after the assignment, so the effect is p_16 = 0. The
            // expressions below see that 0, not the argument.
            for (p_16 = 0; (p_16 != 0); p_16 = safe_add_func_uint8_t_u_u(p_16, 6))
            { 
                if (p_14)
                    break;
            }
            if (g_80)
                goto lbl_94;
            // -5 wraps to 251 in a uint8_t, so the test holds and the body runs once before it
            // returns. It leaves 0x5F64 in g_84, the bits 0xD91310E3 in g_37 and 0xAF45EF5D in
            // g_87, while the AND keeps g_80 at 0.
            for (g_25 = (-5); (g_25 >= 26); g_25 = safe_add_func_int16_t_s_s(g_25, 4))
            { 
                uint16_t l_101[4] = {0x67EE,0x67EE,0x67EE,0x67EE};
                uint16_t *l_102 = &g_84;
                int32_t *l_105 = &l_71[1][3];
                int i;
                (*l_105) &= ((((*l_86) = (((*l_79) &= ((safe_rshift_func_uint8_t_u_u((((void*)0 == (*l_90)) < (safe_mul_func_int16_t_s_s((p_16 || l_101[1]), ((((*l_102) = 0x5F64) == 0xD3C0) == l_101[2])))), 7)) ^ (((safe_lshift_func_uint8_t_u_u(((((*l_83) = 0xD91310E3UL) >= (0xB5DC4542UL >= p_16)) , g_31), p_16)) , p_15) < p_14))) | 0xAF45EF5DUL)) || p_15) > 0xC8AC);
                return g_80;
            }
        }
        else
        { 
            return g_49;
        }
        if (p_15)
            continue;
        (*l_76) = &g_37;
        l_112 |= (g_111 |= (safe_lshift_func_int16_t_s_s(((((*l_61) & (safe_unary_minus_func_int32_t_s(0x46AF0F77L))) >= (p_15 < (((((void*)0 == l_61) != ((-9) ^ (safe_rshift_func_int16_t_s_u((0 & g_29), 2)))) || (g_85[1][0] <= p_16)) && g_49))) == 0xD357), p_14)));
    }
    (*g_113) = &l_112;
    return g_80;
}



// Returns g_33[1] and not a value computed from p_21 or p_22. In the call written in func_1, the
// argument itself stores into g_33[1] before entry, so the result would equal p_22.
static int16_t  func_20(int8_t  p_21, uint8_t  p_22)
{ 
    uint8_t *l_40 = &g_33[2];
    int32_t l_41 = 0;
    // Repeating the OR is harmless: four passes set bit 0 of g_37 once and leave g_31 at 4.
    for (g_31 = 0; (g_31 <= 3); g_31 += 1)
    { 
        int32_t *l_34 = (void*)0;
        int32_t **l_35 = &l_34;
        int32_t *l_36 = &g_37;
        (*l_35) = l_34;
        (*l_36) |= 1;
    }
    // The sum lies between 0xEAE2 and 0xEBE1, so it cannot wrap in 16 bits or be <= the 0 or 1 on
    // the right. l_41 is therefore 0.
    l_41 = ((safe_add_func_uint16_t_u_u(0xEAE2, p_22)) <= ((l_40 == &p_22) >= p_22));
    return g_33[1];
}





int main (void)
{
    int i, j;
    // Zero keeps transparent_crc from printing a running value after each variable.
    int print_hash_value = 0;
    platform_main_begin();
    // The lookup table must be built before the first transparent_crc call, which reads it.
    crc32_gentab();
    func_1();
    // A CRC depends on order, so adding, removing or moving one of these calls changes the
    // checksum even if every variable keeps its value.
    transparent_crc(g_17, "g_17", print_hash_value);
    transparent_crc(g_23, "g_23", print_hash_value);
    transparent_crc(g_25, "g_25", print_hash_value);
    transparent_crc(g_29, "g_29", print_hash_value);
    transparent_crc(g_31, "g_31", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        // The index is not expanded in the label: it is the literal text g_33[i] for each element.
        transparent_crc(g_33[i], "g_33[i]", print_hash_value);

    }
    transparent_crc(g_37, "g_37", print_hash_value);
    transparent_crc(g_45, "g_45", print_hash_value);
    transparent_crc(g_49, "g_49", print_hash_value);
    transparent_crc(g_80, "g_80", print_hash_value);
    transparent_crc(g_84, "g_84", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_85[i][j], "g_85[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_87, "g_87", print_hash_value);
    transparent_crc(g_111, "g_111", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_114[i][j], "g_114[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_126, "g_126", print_hash_value);
    transparent_crc(g_144, "g_144", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_177[i], "g_177[i]", print_hash_value);

    }
    transparent_crc(g_230, "g_230", print_hash_value);
    transparent_crc(g_239, "g_239", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_338[i][j], "g_338[i][j]", print_hash_value);

        }
    }
    // The XOR with all ones is the usual final inversion of a CRC-32, applied once after all
    // values are in.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
