/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 40 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --no-unions --no-bitfields --max-funcs 4 --max-block-depth 3 --max-block-size 4 --max-array-dim 2 --max-array-len-per-dim 4 --max-struct-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Computes a repeatable CRC-32 over global integers after one run of func_1, giving a single value
// by which builds can be compared. func_1 picks a branch from the volatile g_2 and then uses g_5
// and g_9 as loop counters, so their exit values are part of the result. The helpers func_14,
// func_19 and func_25 sit inside those loops' expressions and act mostly through aliases: g_51
// reaches g_9, g_155 reaches g_129, and g_70 reaches g_63[0][0]. main must build the CRC table
// first and hash only after func_1 has returned.
static long __undefined;



// Element [1][2], which is -7, decides the first branch in func_1; being volatile, it has to be
// read at run time.
static volatile int32_t g_2[2][3] = {{0xEA75C96DUL,0xEA75C96DUL,0xEA75C96DUL},{(-7),(-7),(-7)}};
static volatile int32_t g_3 = 0x8F8256A9UL;
static volatile int32_t g_4 = (-9);
static int32_t g_5 = 2;
static int32_t g_9 = 0x888999D9UL;
static int32_t *g_51 = &g_9;
static int32_t *g_63[4][4] = {{&g_9,&g_9,&g_9,&g_9},{&g_9,&g_9,&g_9,&g_9},{&g_9,&g_9,&g_9,&g_9},{&g_9,&g_9,&g_9,&g_9}};
static int8_t g_65 = 0;
static uint32_t g_66[3][2] = {{0x6EE4F120L,0x6EE4F120L},{0x6EE4F120L,0x6EE4F120L},{0x6EE4F120L,0x6EE4F120L}};
static int8_t g_68[3][4] = {{9,9,9,9},{9,3,3,9},{3,9,3,3}};
// Names the slot g_63[0][0], not the integer behind it. Code that writes g_63[0][0] directly
// therefore changes what *g_70 yields, which func_19 relies on.
static int32_t ** volatile g_70 = &g_63[0][0];
static int16_t g_99[1][1] = {{0xA241}};
static uint8_t g_101 = 0U;
static uint16_t g_112 = 0x9E61;
static uint8_t g_129 = 0U;
// Writes through this pointer change g_129, so both names must be considered when following that
// value.
static uint8_t *g_155 = &g_129;
static uint32_t g_272 = 7U;
static int32_t ** volatile g_276 = &g_63[1][3];
static int32_t g_288 = 0x3BD95B1CL;
static int16_t g_359 = 0x4BC3;
static int32_t g_365[2] = {1,1};
static int32_t ** volatile g_374 = (void*)0;



static int32_t  func_1(void);
static int32_t  func_14(int32_t * p_15, int32_t * const  p_16, int32_t * p_17, const int32_t * p_18);
static int32_t * func_19(int32_t * p_20, const uint32_t  p_21, uint16_t  p_22);
static int8_t  func_25(int32_t * p_26, int32_t  p_27, int16_t  p_28);




// With g_2[1][2] nonzero the first branch runs and l_312 is returned. main ignores the result, so
// what counts is the state left in the globals.
static int32_t  func_1(void)
{ 
    uint32_t l_11 = 9U;
    int32_t l_309 = 0x4F555A75L;
    int32_t l_312 = 0x37B6BF43L;
    int32_t l_346 = (-1);
    int16_t *l_358 = &g_359;
    uint8_t l_367 = 0x20;
    uint8_t l_371 = 0x17;
    uint16_t l_378 = 65533U;
    if (g_2[1][2])
    { 
        int16_t l_30 = 0x1438;
        const int32_t *l_31 = &g_5;
        int32_t * const l_159[3][4] = {{&g_5,&g_5,&g_5,&g_5},{&g_5,&g_5,&g_5,&g_5},{&g_5,&g_5,&g_5,&g_5}};
        int32_t *l_160[1];
        uint16_t l_344[4][2];
        uint32_t l_345 = 0xC8B32E1CUL;
        int32_t *l_362 = &g_9;
        int i, j;
        for (i = 0; i < 1; i++)
            l_160[i] = &g_5;
        for (i = 0; i < 4; i++)
        {
            for (j = 0; j < 2; j++)
                l_344[i][j] = 65535U;
        }
        // The condition is tested before the first pass: g_5 is set to 7, 7 is not -11, and the
        // loop ends with no pass made. g_5 therefore changes from 2 to 7, and the calls in the
        // body depend on that condition holding.
        for (g_5 = 7; (g_5 == (-11)); g_5 = safe_sub_func_int32_t_s_s(g_5, 1))
        { 
            int32_t *l_8 = &g_9;
            int32_t *l_10[1][2];
            int32_t **l_29 = &l_10[0][1];
            uint16_t *l_299[3];
            uint16_t l_313 = 0xD169;
            int i, j;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 2; j++)
                    l_10[i][j] = &g_9;
            }
            for (i = 0; i < 3; i++)
                l_299[i] = &g_112;
            if (g_5)
                break;
            l_11--;
            (*l_8) = func_14(func_19(&g_5, ((safe_sub_func_int8_t_s_s(func_25(((*l_29) = &g_9), l_30, (1U < ((void*)0 != l_31))), (g_5 >= (g_5 >= 0x1A)))) , 0x3D1739C3L), (*l_31)), l_159[1][2], l_160[0], l_160[0]);
            (*l_29) = func_19((((*l_8) > (safe_mod_func_uint32_t_u_u(((safe_lshift_func_uint16_t_u_u((--g_112), l_11)) | (((safe_rshift_func_uint16_t_u_s(g_66[2][1], (safe_unary_minus_func_uint8_t_u((((l_309 = (safe_lshift_func_int16_t_s_s((safe_sub_func_int32_t_s_s((*g_51), (*l_31))), 11))) == (safe_rshift_func_int16_t_s_u((((void*)0 != &g_2[0][1]) >= (g_65 == (l_312 = ((&g_66[0][1] != (void*)0) | 255U)))), 4))) >= g_2[1][2]))))) ^ (*l_31)) & l_313)), g_288))) , (*g_276)), (**l_29), g_65);
        }
        // Same pattern: 15 is not below -5, so no pass is made and g_9 is left at 15.
        for (g_9 = 15; (g_9 < (-5)); g_9--)
        { 
            uint8_t l_316 = 1U;
            int16_t *l_341 = (void*)0;
            int16_t *l_342[4] = {&g_99[0][0],&g_99[0][0],&g_99[0][0],&g_99[0][0]};
            uint16_t *l_343[1][2];
            int32_t l_355 = (-6);
            int8_t *l_360 = (void*)0;
            int8_t *l_361 = &g_68[0][1];
            int32_t **l_366 = &l_160[0];
            int i, j;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 2; j++)
                    l_343[i][j] = &g_112;
            }
            l_316++;
            // The last comma makes the right side simply *g_51, so l_346 is ANDed with g_9. The
            // long left part matters for what it stores: l_309 is masked by l_316, and g_99[0][0]
            // and g_112 get new values, the second built from the first.
            l_346 &= (((l_309 &= l_316) | (!(safe_div_func_uint16_t_u_u((((((safe_div_func_int8_t_s_s(((safe_add_func_int8_t_s_s((((!((+0xFB1A346EUL) , ((void*)0 != &g_68[2][1]))) < ((((4294967290U >= ((safe_add_func_int8_t_s_s(l_316, (((g_112 = ((g_99[0][0] = ((safe_sub_func_int8_t_s_s((~(safe_rshift_func_int16_t_s_u((safe_mul_func_uint8_t_u_u((((g_66[2][1] == (0U != (safe_mod_func_int8_t_s_s(l_316, (-1))))) , (*l_31)) <= (*g_155)), (*g_155))), 2))), g_3)) | g_66[0][1])) | g_66[2][1])) > (-1)) ^ l_312))) > g_288)) == g_129) == g_66[2][0]) , l_316)) , (-1)), l_316)) > g_101), (*l_31))) != l_316) ^ (*g_51)) <= l_344[1][1]) > l_345), g_66[0][1])))) , (*g_51));
            // Clears l_312. l_355 is -6, so the || gives 1, and 1 <= 0 is 0. On the way g_112
            // becomes 0 through a comma, g_129 becomes 0 or 1, g_68[0][1] is masked, and l_358 is
            // pointed at g_99[0][0], which the next condition compares against.
            l_312 &= ((0U || ((safe_rshift_func_int8_t_s_s((safe_lshift_func_int16_t_s_s(((g_112 = ((safe_rshift_func_int8_t_s_s(((*l_361) &= (g_99[0][0] | (safe_sub_func_uint16_t_u_u((((l_355 & (((safe_lshift_func_uint8_t_u_s(((*g_155) = ((*g_155) >= ((*g_51) && l_11))), 7)) , &l_30) == (l_358 = &g_99[0][0]))) || l_309) , g_3), l_355)))), g_9)) , 0U)) > l_316), g_272)), 3)) , l_355)) <= 0);
            // func_19 hands back its first argument, so the nested calls yield l_362, the address
            // of g_9. That is stored in l_160[0] and differs from &l_309, which selects the else
            // branch. g_365[1] is also ORed with g_9 while the arguments are evaluated.
            if ((&l_309 == ((*l_366) = func_19(func_19(l_362, g_99[0][0], l_11), (&l_344[1][1] != l_358), ((safe_add_func_int32_t_s_s((g_365[1] |= (*g_51)), ((((l_312 == (*g_155)) & l_11) != g_272) ^ 0x808407F6UL))) , g_99[0][0])))))
            { 
                l_346 &= (*g_51);
                ++l_367;
            }
            else
            { 
                int32_t l_370[4];
                int i;
                for (i = 0; i < 4; i++)
                    l_370[i] = 0x5A27A897L;
                if (l_11)
                    break;
                l_370[3] = (*l_31);
            }
        }
        --l_371;
    }
    else
    { 
        // This is the same slot that g_70 refers to, so the assignment below writes g_63[0][0]
        // back to itself.
        int32_t **l_375 = &g_63[0][0];
        int32_t *l_376 = &l_309;
        int32_t *l_377[2];
        int i;
        for (i = 0; i < 2; i++)
            l_377[i] = &l_312;
        (*l_375) = (*g_70);
        l_378++;
        return g_66[0][0];
    }
    return l_312;
}



// Every element of l_161 starts at -3, so the tests on it succeed and the function leaves through
// the return of *g_51. By then the large expression has already stored 0 there.
static int32_t  func_14(int32_t * p_15, int32_t * const  p_16, int32_t * p_17, const int32_t * p_18)
{ 
    int32_t l_161[1][3];
    uint32_t l_188 = 0x7BD2AF93L;
    int8_t l_194 = 0;
    int32_t l_196 = 0x0A8503D3L;
    int32_t l_197 = 0x864EB220UL;
    uint8_t *l_216 = &g_129;
    const int8_t *l_231 = &g_68[2][3];
    const int8_t ** const l_230 = &l_231;
    int16_t l_287 = 1;
    uint8_t l_289[2][2] = {{0xBD,0xBD},{0xBD,0xBD}};
    int i, j;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_161[i][j] = (-3);
    }
    if (l_161[0][2])
    { 
        int32_t l_174 = 0x5361ACFDL;
        int8_t *l_193[1][3];
        int32_t l_195 = 0x91000105UL;
        int32_t l_198 = (-1);
        uint32_t l_247 = 0U;
        int i, j;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 3; j++)
                l_193[i][j] = &g_68[0][2];
        }
        // 0 is not 26, so no pass is made; the lasting effect is that g_112 is reset to 0.
        for (g_112 = 0; (g_112 == 26); g_112 = safe_add_func_int16_t_s_s(g_112, 4))
        { 
            for (g_101 = 0; g_101 < 2; g_101 += 1)
            {
                for (g_4 = 0; g_4 < 3; g_4 += 1)
                {
                    g_2[g_101][g_4] = 0x04DB1C9DL;
                }
            }
            if ((*p_16))
                continue;
        }
        // Several stores are nested here. l_194 becomes -3, which differs from l_174, so l_195 is
        // ANDed with 0. l_196 gains the bits of 0xFD6F & -3, going from 0x0A8503D3 to 0x0A85FFFF.
        // *g_51 gets 0, because a nonnegative value masked with 0xE1 is never below 0. l_197 is
        // cleared, since -3 is not greater than 0 or 1. g_129 is decremented after its old value
        // is taken, so 0 wraps to 255 while the remainder uses 0 and leaves l_198 at -1.
        l_198 ^= (safe_mod_func_uint8_t_u_u(((*g_155)--), (safe_sub_func_int32_t_s_s((safe_mod_func_int16_t_s_s((safe_lshift_func_uint8_t_u_s(l_174, (l_197 &= (l_161[0][2] > (!(safe_mod_func_int32_t_s_s(((*g_51) = (0 > ((safe_add_func_uint16_t_u_u(l_174, (safe_rshift_func_uint16_t_u_u(l_161[0][1], 10)))) & ((l_196 |= (0xFD6F & ((!(safe_add_func_int32_t_s_s((&g_68[2][3] == ((((safe_mod_func_int16_t_s_s((+l_188), ((safe_mod_func_int16_t_s_s((safe_sub_func_uint32_t_u_u((l_195 &= ((l_194 |= l_161[0][2]) == l_174)), 6)), g_99[0][0])) || l_195))) , 1U) , g_99[0][0]) , (void*)0)), l_161[0][2]))) , l_161[0][2]))) , 0xE1)))), l_161[0][2]))))))), l_174)), 0x7BFA83A9L))));
        // A comparison gives 0 or 1, neither of which exceeds 1, so control goes to the else
        // branch; g_65 is read and discarded.
        if ((g_65 , ((0x3BBB90FAL == l_174) > 1U)))
        { 
            int32_t **l_199[4][4] = {{&g_63[0][0],&g_63[2][1],&g_63[0][0],&g_63[0][0]},{&g_63[2][1],&g_63[2][1],&g_63[0][3],&g_63[2][1]},{&g_63[2][1],&g_63[0][0],&g_63[0][0],&g_63[2][1]},{&g_63[0][0],&g_63[2][1],&g_63[0][0],&g_63[0][0]}};
            int i, j;
            p_15 = &l_161[0][2];
        }
        else
        { 
            if (l_161[0][2])
            { 
                return (*g_51);
            }
            else
            { 
                l_161[0][0] = (((safe_rshift_func_uint16_t_u_s((safe_lshift_func_int8_t_s_u(g_99[0][0], 2)), g_3)) && g_4) & 0U);
            }
            return (*p_18);
        }
        // The OR with 1 and the shift by 11 turn the quotient into a choice. A quotient of 0
        // becomes 1, and 1 >> 11 is 0, which picks the else branch; a quotient of -1 stays
        // negative and picks the first.
        if ((safe_rshift_func_int16_t_s_u(((safe_div_func_int16_t_s_s((l_188 && ((0x0F >= ((*g_155) = ((((*p_18) < (*g_51)) <= 0xBF467C7DUL) | (safe_lshift_func_uint16_t_u_s((safe_mul_func_int16_t_s_s(g_101, (safe_lshift_func_uint16_t_u_u(((safe_add_func_int8_t_s_s(g_66[2][0], (l_188 < ((((((((l_216 = l_216) != &g_129) || (*g_155)) <= l_195) > 255U) , l_196) , (-10)) >= g_101)))) , 0x704A), l_197)))), 2))))) && (*g_51))), l_196)) | 1U), 11)))
        { 
            int32_t **l_217[2][3] = {{&g_63[0][0],&g_63[0][0],&g_63[0][0]},{&g_63[0][0],&g_63[0][0],&g_63[0][0]}};
            int8_t **l_229 = &l_193[0][2];
            int i, j;
            // Nothing later in this branch dereferences p_15; the loops below go through p_17,
            // p_18 and g_51.
            p_15 = (void*)0;
            for (g_65 = 0; (g_65 == (-1)); g_65 = safe_sub_func_uint16_t_u_u(g_65, 1))
            { 
                int32_t l_241 = (-1);
                int32_t *l_242 = &l_174;
                (*g_51) ^= (*p_17);
                (*g_51) = (((((*l_242) = ((((safe_rshift_func_uint8_t_u_s(0U, (safe_add_func_uint32_t_u_u((((safe_lshift_func_int8_t_s_s(g_99[0][0], ((safe_unary_minus_func_uint32_t_u((safe_sub_func_int32_t_s_s(0, (l_229 != l_230))))) <= ((g_2[1][2] | ((((((safe_add_func_uint8_t_u_u((((((*p_18) < ((((0x91520A11UL < (safe_mod_func_uint32_t_u_u((((l_195 = ((!(safe_div_func_uint8_t_u_u((((safe_mul_func_uint8_t_u_u((((l_188 <= g_112) || g_5) , 0xE4), l_195)) , l_241) , (*g_155)), 0x49))) ^ l_195)) || 4) , g_5), 0xF27BCF0DUL))) & g_66[0][1]) <= 0U) | 0xD6EB)) | l_241) != (*g_155)) , l_161[0][1]), l_241)) ^ (*g_155)) && l_241) && l_194) , l_161[0][2]) , (-6))) || (*g_155))))) ^ l_241) && g_2[1][2]), g_101)))) > g_66[0][0]) && g_129) > 0xD7)) , 0x91A74768UL) && 0x68F25B8AL) , (-7));
            }
            l_197 = (safe_lshift_func_int8_t_s_u(l_161[0][0], 5));
            for (g_9 = 0; (g_9 > (-12)); g_9--)
            { 
                if ((*p_17))
                    break;
                if ((*p_18))
                    break;
                l_198 |= (-9);
                l_247++;
            }
        }
        else
        { 
            uint32_t l_258[2][3] = {{0xB393D079UL,0xB393D079UL,0xB01C2EB0UL},{0xB393D079UL,0xB393D079UL,0xB01C2EB0UL}};
            int32_t l_279 = 0;
            int i, j;
            for (g_65 = 0; (g_65 >= 15); g_65++)
            { 
                uint16_t l_257 = 0x4B06;
                uint32_t *l_271[3][4] = {{(void*)0,(void*)0,&g_272,(void*)0},{(void*)0,&g_66[1][1],&g_66[1][1],(void*)0},{&g_66[1][1],(void*)0,&g_66[1][1],&g_66[1][1]}};
                int16_t *l_273 = &g_99[0][0];
                int i, j;
                (*g_51) |= (((safe_unary_minus_func_int16_t_s(g_129)) != 0x1DA8FA58L) < (safe_sub_func_uint16_t_u_u((safe_sub_func_int16_t_s_s(l_257, l_247)), (((l_258[0][2] & (g_101 & (safe_mod_func_int16_t_s_s(((*l_273) = (((l_257 && (safe_mod_func_int16_t_s_s((safe_mod_func_int8_t_s_s((((safe_add_func_int8_t_s_s((safe_sub_func_uint32_t_u_u(l_161[0][1], ((l_198 |= (safe_sub_func_uint16_t_u_u(((g_2[1][2] , g_4) > g_66[0][0]), 1))) < 9))), l_174)) & 0x4F) | 9U), (*g_155))), 0x5D19))) <= 0x16F4) != 0U)), l_257)))) != g_68[0][1]) && l_257))));
                if (g_129)
                    goto lbl_282;
                if (l_197)
                    break;
                (*p_15) = (safe_sub_func_int8_t_s_s(g_101, l_258[1][2]));
                (*g_276) = p_16;
            }
// Reached both by the goto and by the loop ending normally, so it cannot assume the loop body ran.
// Besides writing *p_15, it ORs g_66[0][1] into g_68[0][1] and stores -3 in g_129, where it
// becomes 253.
lbl_282:
            (*p_15) = ((((g_9 , (*p_18)) , (safe_unary_minus_func_int8_t_s(l_194))) | l_258[1][1]) ^ ((+(l_279 = 0xA5)) , ((g_68[0][1] |= g_66[0][1]) != (safe_rshift_func_int16_t_s_u((0x51 ^ ((*g_155) = l_161[0][2])), 6)))));
            return (*p_18);
        }
    }
    else
    { 
        int32_t *l_283 = &l_161[0][2];
        int32_t *l_284 = &g_9;
        int32_t *l_285 = &g_9;
        int32_t *l_286[2][2];
        uint8_t l_292 = 2U;
        int i, j;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 2; j++)
                l_286[i][j] = &l_197;
        }
        l_289[0][0]++;
        l_292++;
    }
    return (*p_16);
}



// Returns p_20 unchanged, by way of a global slot. The side effects are that g_63[0][0] keeps that
// pointer and g_65 ends at 22; p_21 and p_22 are not read.
static int32_t * func_19(int32_t * p_20, const uint32_t  p_21, uint16_t  p_22)
{ 
    uint32_t l_73 = 8U;
    int32_t **l_74 = &g_63[0][0];
    int8_t *l_94 = (void*)0;
    int8_t l_113 = 0;
    int32_t l_136 = 0;
    int32_t l_141[2][1];
    int i, j;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_141[i][j] = (-1);
    }
    (*g_70) = &g_9;
    // The body only sets up locals, so the loop's effect is its exit value. 22 fits in the signed
    // 8-bit g_65, so the != test is met after 22 steps.
    for (g_65 = 0; (g_65 != 22); g_65++)
    { 
        const int32_t *l_76[4][2] = {{&g_9,&g_9},{&g_5,&g_9},{&g_9,&g_5},{&g_9,&g_9}};
        const int32_t **l_75 = &l_76[1][1];
        int32_t l_115 = 0xDF6318FFUL;
        uint8_t l_140 = 0x77;
        int i, j;
    }
    (*l_74) = (g_5 , p_20);
    // l_74 and g_70 address the same slot, so this reads back the p_20 just stored, not the &g_9
    // written at the top.
    return (*g_70);
}



// The result is p_27 narrowed to 8 bits, so 300 would come back as 44. The state changes are in
// g_9, g_63[0][0], g_65, g_66[0][1] and g_68[0][1].
static int8_t  func_25(int32_t * p_26, int32_t  p_27, int16_t  p_28)
{ 
    uint32_t l_38 = 9U;
    int32_t *l_50 = &g_9;
    int32_t **l_52[3];
    int8_t *l_64 = &g_65;
    int8_t *l_67 = &g_68[0][1];
    uint16_t l_69 = 9U;
    int i;
    for (i = 0; i < 3; i++)
        l_52[i] = &g_51;
    // The stores run from the inside out. g_63[0][0] takes p_26, then g_9 takes a remainder by
    // itself: with g_5 at 7 and g_9 at 15, 7 * 0x59CD wraps to 29851, which is not below 0x4F, so
    // 15 % 15 gives 0. g_65 is then flipped by whether g_9 - g_5 differs from 1; -7 does, so 0
    // becomes 1. The mask for g_66[0][1] is 0 or 1, so the even 0x6EE4F120 drops to 0 and the XOR
    // leaves g_68[0][1] at 9.
    l_69 = (safe_lshift_func_int16_t_s_u(((safe_sub_func_uint16_t_u_u((safe_lshift_func_uint8_t_u_u((((*l_67) ^= (g_66[0][1] &= ((l_38 && ((safe_lshift_func_uint16_t_u_u(((+(safe_add_func_uint8_t_u_u(((safe_lshift_func_int8_t_s_s(((safe_rshift_func_uint8_t_u_u((safe_rshift_func_uint16_t_u_u((l_50 != (g_51 = g_51)), (g_3 != g_5))), 3)) <= (safe_mod_func_int8_t_s_s(((g_5 ^ ((*l_64) ^= ((safe_sub_func_int8_t_s_s((((*l_50) = (safe_mod_func_uint16_t_u_u((((safe_mul_func_uint16_t_u_u((((safe_rshift_func_int8_t_s_s(((((p_26 == (g_63[0][0] = p_26)) & (p_27 | 0x6A91)) != 0x4203) <= 1), 3)) , g_9) , g_5), 0x59CD)) < 0x4F) | g_9), g_9))) , g_9), g_5)) != 1))) , p_27), g_5))), 7)) ^ p_27), 0x67))) , (*l_50)), g_5)) ^ g_5)) || p_27))) && p_28), 4)), g_5)) , 0xCF68), g_5));
    return p_27;
}





int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    // Must come before the hashing below, which indexes this table.
    crc32_gentab();
    func_1();
    // Arrays are hashed element by element in row order, and that order is part of the checksum.
    // The bounds repeat the declared sizes by hand, so resizing an array means changing its loop
    // here too.
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_2[i][j], "g_2[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_3, "g_3", print_hash_value);
    transparent_crc(g_4, "g_4", print_hash_value);
    transparent_crc(g_5, "g_5", print_hash_value);
    transparent_crc(g_9, "g_9", print_hash_value);
    transparent_crc(g_65, "g_65", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_66[i][j], "g_66[i][j]", print_hash_value);

        }
    }
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_68[i][j], "g_68[i][j]", print_hash_value);

        }
    }
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_99[i][j], "g_99[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_101, "g_101", print_hash_value);
    transparent_crc(g_112, "g_112", print_hash_value);
    transparent_crc(g_129, "g_129", print_hash_value);
    transparent_crc(g_272, "g_272", print_hash_value);
    transparent_crc(g_288, "g_288", print_hash_value);
    transparent_crc(g_359, "g_359", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_365[i], "g_365[i]", print_hash_value);

    }
    // crc32_context holds the running value; inverting all its bits completes the CRC-32 before it
    // is reported.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
