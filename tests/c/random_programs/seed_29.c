/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 29 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --no-unions --no-bitfields --max-funcs 4 --max-block-depth 3 --max-block-size 4 --max-array-dim 2 --max-array-len-per-dim 4 --max-struct-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Pushes a small set of globals through three nested calls and hashes what they leave behind, so
// that wrong arithmetic, aliasing or evaluation order shows in the checksum. func_1 makes the
// calls in one expression: func_22 runs first, its pointer goes to func_18, which calls func_22
// again, and the pointer from func_18 goes to func_12. The main link between them is g_39, which
// is redirected on the way, while g_66 keeps pointing at g_40. Loop counters are globals as well,
// so the called functions see their current values.
static long __undefined;



static volatile int32_t g_3 = 0x642C70BBL;
static volatile int32_t g_4 = (-10);
static int32_t g_5 = 0xC75286E8UL;
static int32_t g_8 = 0x69EC4279L;
static int32_t g_9 = 0;
static int32_t g_40 = 0x84EB300AUL;
// Points at g_40 only until func_1 moves it to g_5. From then on *g_39 and *g_66 are different
// objects and cannot be swapped for each other.
static int32_t *g_39 = &g_40;
static uint32_t g_49 = 0x5CCEB8A0L;
static int32_t * volatile g_66 = &g_40;
static uint16_t g_85 = 0U;
static uint8_t g_87 = 0x61;
static int16_t g_90 = 0xE7CE;
static uint8_t g_91 = 0xB2;
static int8_t g_94[2][2] = {{0x90,0x90},{0x90,0x90}};
static volatile int32_t g_95 = 0x6BC3FCB6L;
static int16_t g_96[3] = {0x053F,0x053F,0x053F};
static uint32_t g_97 = 0x4CEA6EDCL;
static int32_t g_134 = 1;
static uint32_t g_152 = 4294967295U;
static volatile int16_t g_171 = 0;
// func_12 moves this from g_90 to g_96[1] in its first arm, and the last expression of func_1
// reads through the new target.
static int16_t *g_204 = &g_90;
static uint8_t *g_258 = &g_87;
static uint8_t **g_257 = &g_258;
static int32_t * volatile g_274[4] = {&g_8,&g_8,&g_8,&g_8};
static int32_t * volatile g_275 = (void*)0;



static int32_t  func_1(void);
static int32_t  func_12(int32_t * p_13, const int32_t * p_14, int32_t * p_15, const int32_t * p_16, int32_t  p_17);
static int32_t * func_18(const int32_t * p_19, uint32_t  p_20, int32_t * p_21);
static int32_t * func_22(uint8_t  p_23, int32_t * p_24, int32_t * p_25, int32_t  p_26, int32_t * p_27);




// Each of the three nested loops makes one pass, and the calls happen in the innermost. The result
// is g_40 read through g_66, which is 1 after those calls.
static int32_t  func_1(void)
{ 
    uint8_t l_2[1];
    int32_t l_10 = 1;
    int32_t *l_276[1][4];
    int8_t l_277 = 0xC4;
    int i, j;
    for (i = 0; i < 1; i++)
        l_2[i] = 0x06;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 4; j++)
            l_276[i][j] = &g_9;
    }
    // g_5 is the loop counter, the index into the one-element l_2 and, once g_39 is redirected,
    // the target of *g_39. The last increment leaves it at 1.
    for (g_5 = 0; (g_5 <= 0); g_5 += 1)
    { 
        int32_t *l_6 = (void*)0;
        int32_t *l_7 = &g_8;
        int32_t l_48 = 0x925F8A41UL;
        int32_t *l_50 = &g_9;
        (*l_7) = 0xCA2961C0UL;
        // Replaces the constant just stored in g_8 through l_7. g_8 also indexes l_2, so 0 is its
        // only valid value inside the body; the loop ends with g_8 at -1.
        for (g_8 = 0; (g_8 >= 0); g_8 -= 1)
        { 
            int32_t *l_30[2][1];
            int i, j;
            for (i = 0; i < 2; i++)
            {
                for (j = 0; j < 1; j++)
                    l_30[i][j] = &g_5;
            }
            // g_9 stays 0 for the whole call chain. func_22 uses it as a shift count and func_12
            // as a divisor, so both depend on this counter.
            for (g_9 = 0; (g_9 <= 0); g_9 += 1)
            { 
                int32_t **l_31 = &l_6;
                int32_t **l_38 = &l_7;
                uint8_t l_47 = 255U;
                int8_t *l_262[3];
                int32_t l_263 = 0x39F24ECAL;
                int i;
                for (i = 0; i < 3; i++)
                    l_262[i] = &g_94[0][1];
                // 1 & 6 clears l_10, so the XOR in the next statement starts from 0.
                l_10 &= l_2[g_5];
                // Before func_22 is entered, its first argument has moved l_7 and g_39 to g_5,
                // changed l_2[0] to 6 ^ 0xB4 = 0xB2 and set g_49 to 1. That argument ends with &
                // g_9, so p_23 is 0. func_18 then returns &g_40 for p_13, and func_12 returns 1,
                // which is stored in g_94[1][1]. The comma discards the negated value, leaving
                // l_10 = 250 ^ 0 = 250.
                l_10 = (((!(g_94[1][1] = (func_12(func_18(func_22((((((g_49 = ((((safe_mod_func_int8_t_s_s((l_30[1][0] != ((*l_31) = &l_10)), (safe_rshift_func_int16_t_s_u(((safe_add_func_uint16_t_u_u((safe_mod_func_uint8_t_u_u(((g_8 | ((g_39 = ((*l_38) = &g_5)) != &g_40)) , (safe_lshift_func_uint8_t_u_u((safe_lshift_func_uint8_t_u_u((l_2[g_8] ^= (((((safe_sub_func_uint16_t_u_u(g_9, 0x97AB)) > ((&g_8 == (*l_38)) & 0x26A2)) || g_40) || 2) , 0xB4)), 0)), (*l_7)))), l_47)), 65526U)) != g_9), 14)))) & l_48) | g_40) && g_3)) && 0x4D) , g_4) >= 0x8918CB0BUL) & g_9), &g_9, l_50, (*l_50), &g_5), g_96[1], &l_48), l_30[1][0], &g_9, &g_9, g_5) | g_5))) , 250U) ^ l_10);
                if (l_263)
                    continue;
            }
        }
    }
    // *g_39 is g_5 here. l_2[0] is nonzero and the comma leaves 0x79, so && gives 1. g_3 narrows
    // to 0xBB as a uint8_t divisor, and 1 % 187 stores 1 in both g_5 and l_277.
    l_277 = ((*g_39) = (safe_mod_func_uint8_t_u_u((l_2[0] && (((&g_94[1][1] != &g_94[1][1]) == (((safe_lshift_func_uint16_t_u_s(g_49, 3)) | ((((((**g_257) || (safe_mod_func_uint8_t_u_u(l_10, (**g_257)))) && (((l_10 = l_10) >= (safe_lshift_func_uint8_t_u_u((safe_add_func_uint8_t_u_u(249U, (**g_257))), 3))) & g_85)) || (*g_204)) == (-1)) && l_2[0])) <= 0x1B169CCBL)) , 0x79)), g_3)));
    return (*g_66);
}



// Chooses its arm by g_40, which func_22 has set to 1, so the call from func_1 takes the first arm
// and returns *p_13. p_13 points at the same g_40, so the result is 1.
static int32_t  func_12(int32_t * p_13, const int32_t * p_14, int32_t * p_15, const int32_t * p_16, int32_t  p_17)
{ 
    int32_t l_184 = 0x90B57F07UL;
    int32_t *l_200 = &g_9;
    int32_t l_219 = 9;
    int16_t *l_224 = (void*)0;
    uint8_t *l_256 = &g_91;
    uint8_t **l_255 = &l_256;
    uint8_t **l_259 = &l_256;
    if ((*g_66))
    { 
        int8_t *l_185 = (void*)0;
        int32_t l_188 = 8;
        int16_t *l_202[3];
        int16_t **l_203[4][1] = {{(void*)0},{&l_202[2]},{(void*)0},{&l_202[2]}};
        uint16_t *l_212 = (void*)0;
        uint16_t *l_213 = &g_85;
        int i, j;
        for (i = 0; i < 3; i++)
            l_202[i] = &g_96[1];
        // 0 >= 31 is false, so the body is skipped and g_85 is left at 0 for the XOR further down.
        for (g_85 = 0; (g_85 >= 31); g_85 = safe_add_func_int32_t_s_s(g_85, 6))
        { 
            int32_t *l_168 = &g_40;
            int32_t *l_169 = &g_40;
            int32_t *l_170 = &g_40;
            int32_t *l_172[3][3];
            uint8_t l_173 = 246U;
            int i, j;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 3; j++)
                    l_172[i][j] = &g_40;
            }
            ++l_173;
            // g_152 is used for both indexes of g_94 and also indexes g_96, so it must not go past
            // 1.
            for (g_152 = 0; (g_152 <= 1); g_152 += 1)
            { 
                uint32_t *l_183 = &g_97;
                int i, j;
                (*l_169) = ((g_94[g_152][g_152] == ((safe_rshift_func_uint8_t_u_s(((safe_rshift_func_uint16_t_u_s(g_96[g_152], 1)) < g_94[g_152][g_152]), g_85)) | (safe_unary_minus_func_int16_t_s((safe_div_func_uint32_t_u_u(((*l_183) = 0U), l_184)))))) | (l_184 & (&g_94[g_152][g_152] != (g_40 , l_185))));
            }
            if (l_184)
                continue;
        }
        // l_200 points at g_9, which is 0 during this call, and safe_mod returns its left operand
        // for a zero divisor instead of dividing. The lasting changes are to g_204 and g_85. g_204
        // is moved to g_96[1] before the comma, so the reads of *g_204 after it use the new
        // target. With p_17 equal to 0, g_85 is XORed with 0.
        l_188 = (safe_mod_func_int32_t_s_s((l_188 ^ (safe_unary_minus_func_uint8_t_u((((safe_add_func_uint8_t_u_u((((((*g_66) , (((safe_sub_func_int8_t_s_s((safe_div_func_int8_t_s_s((safe_mod_func_int32_t_s_s(((safe_sub_func_uint16_t_u_u((l_200 == (void*)0), p_17)) < (safe_unary_minus_func_int32_t_s(((((g_204 = l_202[2]) != &g_171) , (!((((safe_lshift_func_int16_t_s_s((((safe_add_func_uint16_t_u_u((*l_200), ((((*l_213) ^= (((safe_rshift_func_uint8_t_u_s((p_17 == 3U), p_17)) && 4294967294U) != p_17)) && (*g_204)) , 0))) && (*l_200)) , 0x266F), (*g_204))) | 6) != (*g_39)) & 0x25A454C0L))) && l_188)))), 0x27DD1201L)), g_90)), (*l_200))) , l_188) , g_94[1][1])) || 254U) > 0xFC) > (-6)), 3U)) > l_188) <= g_96[1])))), (*l_200)));
        return (*p_13);
    }
    else
    { 
        uint32_t l_218 = 0x39658010L;
        int32_t *l_220 = &g_9;
        int32_t **l_221 = &l_200;
        uint8_t *l_242 = &g_87;
        int32_t l_244 = (-1);
// A jump back here calls func_22 again, which rewrites *p_13 and l_200, and the loop below
// restarts with g_152 at 0.
lbl_248:
        (*l_221) = func_22(p_17, (l_200 = l_200), &p_17, ((*p_13) = (safe_add_func_int8_t_s_s(g_134, (l_219 |= ((((p_17 > (safe_lshift_func_int16_t_s_u(1, 4))) & (((l_218 , l_184) == 249U) | 1)) != p_17) ^ p_17))))), l_220);
        for (g_152 = 0; (g_152 <= 1); g_152 += 1)
        { 
            int32_t l_225[1][2];
            uint32_t *l_226 = (void*)0;
            int8_t *l_235 = &g_94[1][1];
            int32_t *l_243[4][4] = {{&g_9,(void*)0,&g_9,(void*)0},{&g_9,(void*)0,&g_9,(void*)0},{&g_9,(void*)0,&g_9,(void*)0},{&g_9,(void*)0,&g_9,(void*)0}};
            uint32_t l_245 = 6U;
            int i, j;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 2; j++)
                    l_225[i][j] = 0x3E5A1164L;
            }
            // Two stores happen whichever arm is chosen: g_97 goes up by one, and g_94[1][1] takes
            // a 0 or 1 through l_235.
            if (((((safe_mul_func_int16_t_s_s((l_224 != (void*)0), l_225[0][0])) | (++g_97)) , (*g_66)) == ((safe_div_func_uint8_t_u_u(((1U | (((*l_235) = (((safe_sub_func_int8_t_s_s(((253U != (p_17 || ((4 ^ (*l_200)) == 0x01))) != 0x8893), 4)) != g_134) && (*l_200))) == (*l_220))) , g_94[0][0]), p_17)) != g_96[1])))
            { 
                uint8_t *l_241 = &g_87;
                uint8_t **l_240 = &l_241;
                (*g_66) = (&g_91 != ((safe_mul_func_uint8_t_u_u((safe_lshift_func_int8_t_s_s((((*l_240) = &g_87) == &g_87), p_17)), p_17)) , l_242));
            }
            else
            { 
                return (*l_200);
            }
            ++l_245;
            if (g_134)
                goto lbl_248;
            for (l_184 = 0; (l_184 <= 1); l_184 += 1)
            { 
                // ORing 0 into g_85 keeps its value and only supplies it for the test. Bit 0 of
                // *p_13 is set when g_85 is 0; otherwise *p_13 does not change.
                uint16_t *l_250 = &g_85;
                int i, j;
                (*p_13) |= (!((*l_250) |= 0U));
                return g_94[l_184][g_152];
            }
        }
        (*l_221) = (*l_221);
    }
    (*p_13) = ((4294967290U < ((((safe_rshift_func_uint16_t_u_u(g_4, (safe_rshift_func_int8_t_s_u((l_255 != (l_259 = g_257)), 5)))) , &g_66) != &l_200) == (((*g_39) && (safe_rshift_func_int8_t_s_s(p_17, 6))) , (4U != 1)))) , (*l_200));
    return (*l_200);
}



// Calls func_22 with p_21 as its p_24, stores the returned pointer in g_39, then updates g_97,
// *p_21 and g_96[2] in one expression. In the call from func_1, g_40 is already 1, so an || skips
// the stores to l_133 and g_87 in the argument for func_22, and p_23 is 0 again.
static int32_t * func_18(const int32_t * p_19, uint32_t  p_20, int32_t * p_21)
{ 
    int8_t *l_109[3][3];
    int32_t l_110 = 0;
    int32_t l_111 = 0x901DBA86UL;
    int32_t l_112 = 0x261CAE20L;
    int32_t l_119 = 0x80BEB140UL;
    uint8_t *l_132 = &g_87;
    int32_t l_133 = 4;
    uint16_t l_135 = 0x12A2;
    int32_t **l_136 = (void*)0;
    int32_t **l_137 = &g_39;
    // g_97 receives **l_137, which is g_5 and equals 0 here. That wipes out the increments made by
    // both func_22 calls.
    uint32_t *l_140 = &g_97;
    uint32_t *l_151[3];
    uint16_t l_163 = 0x74DD;
    // l_109 is filled with real addresses, so its test against null succeeds and the || skips the
    // operand that would change p_20. g_96[2] therefore becomes 1 | 0 = 1.
    int16_t *l_164[4][3] = {{(void*)0,(void*)0,(void*)0},{&g_96[1],&g_96[1],&g_96[1]},{(void*)0,(void*)0,(void*)0},{&g_96[1],&g_96[1],&g_96[1]}};
    int32_t *l_165 = &l_111;
    int i, j;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 3; j++)
            l_109[i][j] = &g_94[1][1];
    }
    for (i = 0; i < 3; i++)
        l_151[i] = &g_152;
    (*l_137) = func_22((safe_mod_func_uint8_t_u_u((((l_112 = (l_111 ^= (l_110 = p_20))) < (p_20 , g_91)) != ((safe_lshift_func_int16_t_s_s((safe_div_func_uint16_t_u_u((safe_rshift_func_int8_t_s_s(((p_20 | (l_119 > ((g_40 || (safe_mod_func_int32_t_s_s((safe_mod_func_int16_t_s_s((((((((l_133 = ((((((safe_sub_func_uint16_t_u_u(((safe_add_func_uint16_t_u_u(g_4, (safe_add_func_uint8_t_u_u(((*l_132) = (safe_rshift_func_int8_t_s_u((255U == (((l_119 ^ 0x36A62F80L) <= 0x32) , 255U)), p_20))), l_133)))) | 0x070A5162L), g_49)) != l_133) ^ l_133) , (*p_21)) != 0x498979BAL) ^ g_85)) >= 1) , l_119) >= g_134) != l_135) < 4294967295U) != (*g_39)), p_20)), p_20))) >= 254U))) <= g_97), 3)), 0xF672)), l_135)) != 253U)), g_97)), p_21, &g_9, l_135, &g_40);
    (*l_165) |= ((safe_add_func_uint32_t_u_u(((*l_140) = (**l_137)), ((((*p_21) = (safe_mod_func_int8_t_s_s((g_91 ^ (safe_mul_func_int16_t_s_s(((g_96[2] = ((((void*)0 != l_109[2][2]) || (safe_lshift_func_int8_t_s_s((safe_mul_func_int8_t_s_s(((safe_sub_func_uint32_t_u_u((((((p_20 &= 4294967289U) != ((safe_mul_func_int16_t_s_s(((((g_96[2] > g_3) || (safe_unary_minus_func_uint8_t_u(((safe_mul_func_uint16_t_u_u(0xB48A, ((safe_add_func_uint8_t_u_u((!((safe_add_func_int8_t_s_s((4294967295U <= 4294967295U), g_95)) <= g_9)), l_163)) & (**l_137)))) <= (**l_137))))) == 1U) , (**l_137)), g_40)) , (*p_21))) , p_20) <= (**l_137)) , (**l_137)), 0x87FB0090UL)) , 1), 247U)), 6))) | (*g_39))) > g_8), 0x0BCA))), g_90))) | (*p_19)) < g_90))) , (**l_137));
    // Returns the fixed address of g_40, not the pointer from func_22, so func_12 writes and reads
    // g_40 through p_13.
    return &g_40;
}



// Returns the current g_39, so the caller gets whatever that pointer held on entry. Its first
// statement always stores 1 in g_40: the long operand is ANDed with 0, and 0 != l_57 is true.
// Later expressions here use that 1.
static int32_t * func_22(uint8_t  p_23, int32_t * p_24, int32_t * p_25, int32_t  p_26, int32_t * p_27)
{ 
    uint32_t l_57 = 4294967287U;
    int32_t l_65 = (-1);
    int32_t **l_72 = (void*)0;
    uint16_t *l_83 = (void*)0;
    uint16_t *l_84 = &g_85;
    uint8_t *l_86 = &g_87;
    int16_t l_88 = 0xCD4F;
    int32_t **l_89 = &g_39;
    int32_t *l_92 = (void*)0;
    int32_t *l_93[3];
    int i;
    for (i = 0; i < 3; i++)
        l_93[i] = (void*)0;
    (*g_66) = (l_65 = (((safe_add_func_int8_t_s_s(((safe_add_func_int32_t_s_s((*p_24), ((((((safe_lshift_func_int8_t_s_s(0xC5, 0)) != (*g_39)) , (p_23 ^ l_57)) , ((safe_sub_func_uint8_t_u_u(0U, ((safe_lshift_func_uint16_t_u_s(p_23, 7)) == (((p_23 > ((safe_unary_minus_func_uint16_t_u(g_4)) >= l_57)) != l_57) & p_26)))) , 0xF8)) || g_5) , l_57))) < 0x5A2D), l_57)) & 0) != l_57));
    // p_24 is redirected to g_40, so the loop below no longer reaches the caller's object. &g_66
    // and &g_39 differ, so 1 is ORed into g_91: in the first call 0xB2 becomes 0xB3, and
    // g_94[1][1] becomes 0x90 ^ (1 ^ 0xB3) = 0x22. g_85 takes 1 from g_40, g_87 is 1 << g_9 = 1,
    // and g_90 is 1 > 0 = 1. l_72, null until now, also gets &g_39.
    g_94[1][1] ^= (1U ^ (g_91 |= ((((safe_mod_func_uint8_t_u_u(255U, (safe_sub_func_int8_t_s_s(p_26, (safe_unary_minus_func_uint8_t_u((((p_24 = &g_40) == (((((p_26 > ((safe_div_func_uint32_t_u_u((safe_add_func_uint16_t_u_u((safe_mod_func_int32_t_s_s(((safe_lshift_func_uint8_t_u_s(((((*l_86) = (safe_lshift_func_uint16_t_u_u(((*l_84) = g_40), g_9))) >= l_88) < (g_90 = (((l_72 = &g_39) == l_89) > (**l_89)))), 7)) , 0xC7506514UL), (**l_89))), g_5)), (**l_89))) , (*p_27))) < g_5) >= (-1)) == g_4) , (*l_89))) && 0xADB2F3DDUL))))))) >= p_26) , &g_66) != l_89)));
    g_97++;
    // 0 > 5 is false, so the body is skipped and g_91 ends at 0, losing the value just ORed in.
    // The second call therefore starts from 0 and leaves g_94[1][1] unchanged.
    for (g_91 = 0; (g_91 > 5); g_91++)
    { 
        uint16_t l_104 = 0xA701;
        (*p_24) ^= (safe_lshift_func_int16_t_s_u(0x2875, (l_104 == l_104)));
        (*p_24) = (*g_39);
        for (g_97 = (-1); (g_97 < 20); ++g_97)
        { 
            return (*l_72);
        }
    }
    return (*l_89);
}





int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    // The result is ignored because the checksum is taken from the globals. The call must come
    // before the hashing below.
    func_1();
    // Only integers are hashed. g_39 and g_204 change during the run but count only through the
    // variables written or read through them.
    transparent_crc(g_3, "g_3", print_hash_value);
    transparent_crc(g_4, "g_4", print_hash_value);
    transparent_crc(g_5, "g_5", print_hash_value);
    transparent_crc(g_8, "g_8", print_hash_value);
    transparent_crc(g_9, "g_9", print_hash_value);
    transparent_crc(g_40, "g_40", print_hash_value);
    transparent_crc(g_49, "g_49", print_hash_value);
    transparent_crc(g_85, "g_85", print_hash_value);
    transparent_crc(g_87, "g_87", print_hash_value);
    transparent_crc(g_90, "g_90", print_hash_value);
    transparent_crc(g_91, "g_91", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
        {
            // Covers all four elements in row order. g_94[1][1] is the one func_1 writes, ending
            // at 1.
            transparent_crc(g_94[i][j], "g_94[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_95, "g_95", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_96[i], "g_96[i]", print_hash_value);

    }
    transparent_crc(g_97, "g_97", print_hash_value);
    transparent_crc(g_134, "g_134", print_hash_value);
    transparent_crc(g_152, "g_152", print_hash_value);
    transparent_crc(g_171, "g_171", print_hash_value);
    // Hands over the inverted CRC; the zero flag is the same one given to each transparent_crc
    // call.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
