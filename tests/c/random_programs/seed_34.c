/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 34 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --no-unions --no-bitfields --max-funcs 4 --max-block-depth 3 --max-block-size 4 --max-array-dim 2 --max-array-len-per-dim 4 --max-struct-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Runs a fixed computation on file-level integers and reduces them to a CRC-32 checksum. main
// prepares the platform layer and the CRC table, calls func_1 once, and then hashes the globals in
// a set order. The loop in func_1 nests its calls, so func_17 feeds func_12, whose result feeds
// func_5, and the three also affect one another through shared globals such as g_37, g_42, g_45
// and g_47. As the loop limits stand, that body is not entered, and the checksum covers the
// initial values with g_2 changed to 0.
static long __undefined;



static int32_t g_2 = (-1);
static int32_t g_37 = 0x42E40C18L;
static uint16_t g_42 = 0x5A8D;
static uint8_t g_45 = 0xA9;
// Has a single element, so each variable used to index it has to be 0 at that point.
static uint8_t g_47[1] = {0U};
static int8_t g_64 = 1;
static volatile uint16_t g_81 = 1U;
static uint8_t g_86 = 0xD9;
static int32_t g_97 = 0;
// Starts at g_97. g_192, g_210 and g_242 all hold the address of this pointer, so a store through
// one of them changes what *g_96 means everywhere.
static int32_t *g_96 = &g_97;
static volatile uint32_t g_129[2][1] = {{0xF5BAED68UL},{0xF5BAED68UL}};
static int16_t g_135 = 0;
static int16_t g_153[2] = {0,0};
static uint32_t g_156 = 4294967295U;
// 0xAC ends up as -84 in int8_t, and that is the value func_1 passes to func_5 as p_8 and p_10.
static int8_t g_167 = 0xAC;
static uint32_t g_168 = 0xABCE8417UL;
static int32_t ** volatile g_192 = &g_96;
static int32_t ** volatile g_209 = (void*)0;
static int32_t ** volatile g_210 = &g_96;
static uint16_t *g_213 = &g_42;
// Two steps lead to g_42: **g_212, *g_213 and g_42 are the same 16-bit value.
static uint16_t **g_212 = &g_213;
static volatile uint8_t g_237[1][1] = {{1U}};
static volatile uint8_t * volatile g_236 = &g_237[0][0];
static volatile uint8_t * volatile * volatile g_235 = &g_236;
static volatile uint8_t g_240 = 0x5B;
static const volatile uint8_t *g_239 = &g_240;
static const volatile uint8_t **g_238 = &g_239;
static int32_t ** volatile g_242 = &g_96;
static int8_t g_251 = (-8);
static int8_t *g_253 = &g_251;
// **g_252 and *g_253 both reach g_251, so the store through g_253 in func_1 changes a checksummed
// global.
static int8_t **g_252 = &g_253;
static const int32_t *g_276 = &g_37;
static uint16_t g_288[3] = {65535U,65535U,65535U};
static volatile int32_t g_326[1][3] = {{0xA97485B8UL,0xA97485B8UL,0xA97485B8UL}};
static int16_t **g_348 = (void*)0;
static volatile int16_t *g_350 = (void*)0;
static volatile int16_t * const *g_349 = &g_350;



static int32_t  func_1(void);
static int32_t  func_5(uint32_t  p_6, uint32_t  p_7, int32_t  p_8, int16_t  p_9, uint32_t  p_10);
static int8_t  func_12(int32_t  p_13, int16_t  p_14, uint32_t  p_15, const int16_t  p_16);
static int32_t  func_17(int32_t  p_18, int8_t  p_19, uint32_t  p_20);




// Drives the other functions from one loop and returns g_97. Its pointers l_36, l_44 and l_46 are
// other names for g_37, g_45 and g_47[0], so stores that look local change globals.
static int32_t  func_1(void)
{ 
    int32_t *l_39[3][2];
    uint16_t l_274 = 0x6314;
    int8_t **l_303 = &g_253;
    int32_t l_316 = 0x73E2F334L;
    int32_t l_325 = 0xCA49896FUL;
    int32_t l_327 = 0x17B509B9L;
    int32_t l_328[4][1] = {{0x66CF73A6L},{0x2A2B0161L},{0x66CF73A6L},{0x2A2B0161L}};
    uint8_t l_339 = 9U;
    uint16_t l_362 = 0x46B2;
    int i, j;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 2; j++)
            l_39[i][j] = &g_2;
    }
    // The test comes before the first pass, and 0 <= -22 is false, so the body is not entered. The
    // assignment that starts the loop still moves g_2 from -1 to 0, which is the one change that
    // reaches the checksum.
    for (g_2 = 0; (g_2 <= (-22)); --g_2)
    { 
        uint16_t l_11 = 0U;
        int32_t *l_35 = (void*)0;
        int32_t *l_36 = &g_37;
        uint32_t l_38 = 0xD64EA33AUL;
        const int32_t *l_40 = (void*)0;
        uint16_t *l_41[1];
        uint16_t l_43 = 1U;
        uint8_t *l_44 = &g_45;
        uint8_t *l_46 = &g_47[0];
        uint8_t l_243 = 0x47;
        int32_t l_268 = 0;
        int32_t l_279 = 1;
        int8_t * const *l_302 = &g_253;
        int8_t **l_304 = &g_253;
        int32_t l_330 = 4;
        int32_t l_331 = (-4);
        int32_t l_332 = 0xC9523C57UL;
        int32_t l_335 = (-1);
        uint8_t l_336[3];
        int i;
        for (i = 0; i < 1; i++)
            l_41[i] = &g_42;
        for (i = 0; i < 3; i++)
            l_336[i] = 0xA2;
        // The arguments do most of the work. l_11 is 0 here and no unsigned 16-bit result is below
        // 0, so g_45 and g_47[0] both become 0, and func_17 receives p_19 = (0 < 9) = 1. The same
        // expression copies g_2 into g_37 and points l_40 at g_2; the later read of *l_40 relies
        // on that, because l_40 starts as null.
        l_268 ^= func_5((l_11 < func_12(func_17(l_11, (((*l_46) = ((*l_44) = ((safe_lshift_func_uint16_t_u_u((safe_mod_func_uint32_t_u_u(((safe_rshift_func_int16_t_s_s(l_11, (safe_add_func_int16_t_s_s((safe_div_func_int8_t_s_s((safe_div_func_int8_t_s_s(((g_2 & ((*l_36) = g_2)) < (l_38 != (g_42 = (l_39[2][0] != (l_40 = &g_2))))), (0x0EE1 & 1U))), g_2)), g_2)))) | l_43), 0xF79B347DUL)), 7)) < l_11))) < 9), g_2), g_2, g_2, g_2)), g_2, g_167, l_243, g_167);
        // Takes 24 passes, 7 to 30. The != test relies on the step of 1 to land on 31.
        for (l_38 = 7; (l_38 != 31); l_38++)
        { 
            int16_t l_273 = 0x21BB;
            const int32_t *l_275[4];
            int16_t *l_293 = &g_153[0];
            int16_t *l_295 = (void*)0;
            int16_t **l_294 = &l_295;
            int32_t l_296 = (-3);
            int i;
            for (i = 0; i < 4; i++)
                l_275[i] = (void*)0;
            // 0x21BB narrows to -69 and 249 to -7, so the sum is -76, or 0xFFB4 in 16 bits. 0x6314
            // & 0xFFB4 is 0x6314 again, so repeating this changes nothing.
            l_274 &= (safe_add_func_int8_t_s_s(l_273, 249U));
            // Uses the global g_45 as its counter and leaves it at 2. The entry stored in g_276 is
            // null, so g_276 no longer refers to g_37 afterwards.
            for (g_45 = 0; (g_45 <= 1); g_45 += 1)
            { 
                g_276 = l_275[2];
            }
            // The last comma drops the whole comparison chain and only 0x50A725E8 is ORed in,
            // which leaves l_296 at -3. The chain counts for its side effects: g_288[2] goes down
            // by one in each pass, and l_293 and l_295 move to &g_153[1].
            l_296 |= ((((safe_lshift_func_uint8_t_u_u((**g_238), ((((**g_212) >= l_279) <= (((((safe_div_func_uint32_t_u_u(((g_47[0] & (*g_253)) != (safe_mod_func_uint16_t_u_u((((*l_294) = (l_293 = ((safe_mul_func_uint16_t_u_u((safe_mul_func_int8_t_s_s(((*l_36) , (*g_253)), ((g_288[2]--) ^ ((safe_add_func_uint32_t_u_u(((g_47[0] , (((&g_153[0] == &g_153[0]) != g_153[0]) , 0x06BAACADL)) == g_135), g_64)) & 0U)))), g_168)) , &g_153[1]))) != l_41[0]), (*g_213)))), g_153[0])) & 65535U) ^ (*l_36)) ^ 1) || (*l_36))) != (**g_212)))) <= g_97) > 0xE22745AFUL) , 0x50A725E8L);
        }
        (*l_36) |= (*l_40);
        // l_11 also indexes g_153, so the limit of 1 has to match its two elements.
        for (l_11 = 0; (l_11 <= 1); l_11 += 1)
        { 
            uint32_t *l_315[2][3] = {{&g_156,&g_156,&g_168},{&g_156,&g_156,&g_168}};
            uint16_t l_317 = 0U;
            int32_t l_321 = 1;
            int16_t l_322 = 0xFD49;
            int32_t l_323 = 0x82C3EB71UL;
            int32_t l_324[1][4];
            int i, j;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 4; j++)
                    l_324[i][j] = 2;
            }
            // g_153[l_11] is the right operand of the outer &&, so the left side and its stores
            // run first whatever that element holds. l_302 and l_304 both equal &g_253, so g_251
            // becomes 0, and g_156 has its lowest bit set because the || with 0x9E9B gives 1.
            if (((safe_lshift_func_uint16_t_u_s(9U, ((safe_rshift_func_int8_t_s_s((!((*g_253) = ((l_302 = l_302) != (l_304 = l_303)))), (safe_mod_func_uint16_t_u_u((((safe_lshift_func_uint8_t_u_s(((*l_44) = (safe_mod_func_uint16_t_u_u(g_153[l_11], g_153[0]))), 0)) > (((safe_mul_func_uint16_t_u_u(0x5C85, ((&g_135 == l_41[0]) <= (safe_add_func_uint32_t_u_u((g_156 |= ((((*l_36) <= g_288[2]) | 0) || 0x9E9B)), 0xA265524AUL))))) > (**g_212)) && l_316)) & 0x815BEFCBUL), (*l_40))))) , (-10)))) && g_153[l_11]))
            { 
                uint32_t l_320 = 0xB6F88C86UL;
                int32_t l_329 = (-7);
                int32_t l_333 = 1;
                int8_t l_334 = (-1);
                // l_317 is unsigned and 0 at this point, so it wraps to 65535. l_320 is nonzero,
                // so the break that follows leaves the l_11 loop.
                --l_317;
                if (l_320)
                    break;
                ++l_336[0];
            }
            else
            { 
                int16_t *l_355 = &g_153[0];
                int i;
                // After this, g_96 is set to null through g_192. The long assignment then masks
                // g_153[l_11] with g_37, overwrites g_153[0], and gives g_156 and g_168 one common
                // value before g_37 itself is replaced.
                --l_339;
                (*g_192) = (void*)0;
                (*l_36) = (((&g_96 == &g_276) , (safe_rshift_func_uint16_t_u_s((safe_lshift_func_int8_t_s_u((((**g_235) == ((g_348 = g_348) == g_349)) <= ((safe_sub_func_uint16_t_u_u((*g_213), (g_153[l_11] &= (*l_36)))) && (safe_lshift_func_int8_t_s_s((((*l_355) = (*l_36)) > ((safe_mul_func_uint16_t_u_u((((((g_168 = (g_156 = (safe_rshift_func_int16_t_s_s(((0U == 0U) & (-1)), g_45)))) <= l_324[0][1]) , g_288[2]) < l_321) > 7U), (*g_213))) <= 0xD8C1)), 1)))), 0)), (*l_36)))) != (*g_213));
            }
            if ((*l_36))
                continue;
        }
    }
    --l_362;
    // The result is the global g_97, not anything computed from the locals above; main does not
    // use it.
    return g_97;
}



// Returns p_8 unchanged; the lasting effect is on g_37. The comma inside the nested expression
// throws away the modulo result, so the stored number is the low byte of l_258 minus p_10. With
// p_10 = 1 that is 118 - 1 = 117, which goes into l_258 and is ORed into g_37, so bits already set
// there stay set.
static int32_t  func_5(uint32_t  p_6, uint32_t  p_7, int32_t  p_8, int16_t  p_9, uint32_t  p_10)
{ 
    int8_t * const l_250 = &g_251;
    int8_t * const *l_249[2];
    int8_t **l_254 = &g_253;
    int16_t *l_255 = (void*)0;
    int32_t l_258 = 0x9C653176UL;
    uint8_t l_259 = 4U;
    int32_t *l_260 = &l_258;
    int32_t *l_261 = &g_37;
    int32_t *l_262 = &g_37;
    int32_t *l_263 = &l_258;
    int32_t *l_264[1][1];
    uint16_t l_265 = 0xF6EA;
    int i, j;
    for (i = 0; i < 2; i++)
        l_249[i] = &l_250;
    // Fills l_264 with the address of l_258, the same integer that l_260 and l_263 refer to.
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_264[i][j] = &l_258;
    }
    (*l_261) |= ((*l_260) = (safe_sub_func_int8_t_s_s((+(((safe_mod_func_int32_t_s_s(((((-7) == p_10) , (g_42 , ((l_249[1] = (void*)0) != (l_254 = g_252)))) , (((((((((&p_9 == l_255) > (*g_213)) == (((safe_rshift_func_uint8_t_u_s((((((l_254 = l_254) == &g_253) , 1U) == p_7) | p_6), (**g_252))) < (*g_239)) | l_258)) | l_258) , (-1)) <= 0x1B0854EAL) == l_259) > l_259) || l_259)), l_259)) | 8) , l_258)), p_10)));
    --l_265;
    return p_8;
}



// Uses the globals g_37 and g_97 as loop counters, so their values from before the call are lost.
// The result is normally p_15 cut to 8 bits, so 300 would come back as 44. The early return of
// g_47[0] also skips the final store through g_242.
static int8_t  func_12(int32_t  p_13, int16_t  p_14, uint32_t  p_15, const int16_t  p_16)
{ 
    uint8_t l_98 = 0U;
    int32_t l_127 = 0xEF296F1EUL;
    uint8_t *l_161 = &g_86;
    uint8_t **l_160 = &l_161;
    int32_t l_163 = (-2);
    uint16_t *l_182 = &g_42;
    uint16_t l_232[4][2] = {{0xE504,0xE504},{0xE504,0xE504},{0xE504,0xE504},{0xE504,0xE504}};
    int i, j;
    // 0 < -23 is false at once, so g_37 is set to 0 and control goes to the next loop.
    for (g_37 = 0; (g_37 < (-23)); --g_37)
    { 
        int32_t *l_95 = &g_37;
        uint16_t *l_100 = &g_42;
        int32_t l_106[3];
        uint16_t l_113 = 65535U;
        int8_t **l_137 = (void*)0;
        int i;
        for (i = 0; i < 3; i++)
            l_106[i] = (-3);
        g_96 = l_95;
        // The comma discards l_98. g_42 takes the low 16 bits of g_37, and !x ^ 1 turns that into
        // 1 for nonzero and 0 for zero before the comparison with g_47[0].
        if ((l_98 , (((!((*l_100) = (*l_95))) ^ 1U) == g_47[0])))
        { 
            uint16_t l_101 = 0x8A85;
            int32_t l_107[1];
            int i;
            for (i = 0; i < 1; i++)
                l_107[i] = 0x8BEBE450UL;
            l_101--;
            if (p_14)
                break;
            l_95 = &g_37;
            // g_96 was pointed at g_37 at the top of the pass, so this tests the loop counter.
            if ((*g_96))
            { 
                if (p_16)
                    break;
                if ((*g_96))
                    continue;
            }
            else
            { 
                int32_t *l_104 = &g_97;
                int32_t *l_105[2];
                uint8_t l_108 = 2U;
                uint16_t **l_125 = &l_100;
                uint16_t *l_126[1][2];
                int i, j;
                for (i = 0; i < 2; i++)
                    l_105[i] = (void*)0;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_126[i][j] = &l_113;
                }
                l_108--;
                // The first operand stores l_113 in g_42, so the modulo on the right of || divides
                // by 65535 and not by an older g_42. That right side also redirects l_126[0][1],
                // and runs only when the left comparison is false.
                l_107[0] |= (((safe_add_func_uint16_t_u_u(((*l_100) = l_113), ((safe_sub_func_uint32_t_u_u((safe_rshift_func_uint8_t_u_s(((safe_rshift_func_int8_t_s_s(p_13, 3)) != 1U), 5)), (safe_mod_func_uint32_t_u_u(2U, g_2)))) , p_15))) <= p_13) || (safe_mod_func_uint32_t_u_u((+((l_126[0][1] = ((*l_125) = &g_42)) == &l_113)), g_42)));
            }
        }
        else
        { 
            int32_t *l_128[3];
            int16_t *l_134 = &g_135;
            int8_t ** const l_136 = (void*)0;
            int i;
            for (i = 0; i < 3; i++)
                l_128[i] = &g_97;
            ++g_129[0][0];
            // Copies g_81 into g_135 and compares it with 1, the result of the null test. If g_81
            // is 1, the comparison gives 0, the product is 0, and g_97 is cleared.
            g_97 &= (safe_mul_func_int8_t_s_s(g_47[0], (((*l_134) = g_81) != ((void*)0 != l_128[0]))));
            l_137 = l_136;
        }
    }
    // One pass with g_37 = 0, which keeps g_47[g_37] in range; g_37 is 1 afterwards.
    for (g_37 = 0; (g_37 <= 0); g_37 += 1)
    { 
        int16_t l_155 = (-10);
        int32_t l_165 = (-3);
        int32_t l_166 = 0xCF7338C8UL;
        uint16_t *l_172 = &g_42;
        uint16_t *l_174 = (void*)0;
        uint16_t *l_176[2][3] = {{&g_42,&g_42,&g_42},{&g_42,&g_42,&g_42}};
        int32_t *l_207 = &g_97;
        uint16_t **l_211 = &l_172;
        int i, j;
        // Also one pass: g_97 is 0 inside and -1 after the loop.
        for (g_97 = 0; (g_97 >= 0); g_97 -= 1)
        { 
            uint16_t *l_140 = &g_42;
            uint8_t *l_151 = &g_86;
            uint8_t *l_152 = &l_98;
            int32_t l_164 = 9;
            int i;
            // 0xCA980D52 & 0xB49A5ABF is 0x80980812, which is nonzero, so the right side of || is
            // not evaluated and its stores to g_42, g_86 and l_98 do not happen. The effect is
            // g_153[0] &= 1: an even element becomes 0 and selects the else arm.
            if ((g_153[0] &= ((0xCA980D52UL & 0xB49A5ABFUL) || (safe_sub_func_uint16_t_u_u(((g_47[g_97] || g_47[g_37]) <= ((--(*l_140)) >= (0x1D701D6BL < (safe_mul_func_int8_t_s_s(0x69, (((safe_rshift_func_int8_t_s_u((safe_lshift_func_uint8_t_u_s((g_81 >= (safe_div_func_int16_t_s_s((((*l_152) = (p_16 | ((*l_151) |= g_47[g_97]))) , g_47[g_37]), p_16))), g_135)), g_64)) , 0xF2D809A3UL) , g_86)))))), p_13)))))
            { 
                int32_t *l_154[2];
                uint8_t **l_159 = &l_151;
                int i;
                for (i = 0; i < 2; i++)
                    l_154[i] = &l_127;
                g_156--;
                l_160 = l_159;
                return g_47[0];
            }
            else
            { 
                int32_t *l_162[3];
                uint16_t **l_171 = &l_140;
                uint16_t **l_173 = &l_172;
                uint16_t **l_175[1];
                int i;
                for (i = 0; i < 3; i++)
                    l_162[i] = &l_127;
                for (i = 0; i < 1; i++)
                    l_175[i] = (void*)0;
                ++g_168;
                // The pointers on both sides hold &g_42, so l_163 becomes 1. The chain also sets
                // l_174 and l_176[0][1] to that address.
                l_163 = (((*l_171) = l_140) == (l_176[0][1] = (l_174 = ((*l_173) = l_172))));
                if (p_15)
                    continue;
            }
        }
        for (l_155 = 0; (l_155 <= 0); l_155 += 1)
        { 
            uint16_t l_177 = 5U;
            const uint16_t *l_179 = &l_177;
            const uint16_t **l_178 = &l_179;
            int32_t l_180 = (-3);
            int16_t *l_191 = &g_135;
            int32_t l_206 = 8;
            const uint8_t *l_225[3][4] = {{(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0}};
            int16_t l_233 = 0;
            int i, j;
            // l_178 holds the address of l_179, so the null test is 0 and the AND clears l_180.
            l_180 &= (l_177 , ((void*)0 == l_178));
        }
    }
    (*g_242) = &l_127;
    return p_15;
}



// Returns g_47[0], so its main effect on the caller's state is through g_42, g_37, g_86 and g_81.
// Which of the last three change depends on g_45, which func_1 sets while it evaluates the
// arguments.
static int32_t  func_17(int32_t  p_18, int8_t  p_19, uint32_t  p_20)
{ 
    int8_t l_58[1][1];
    int8_t *l_63 = &g_64;
    int32_t l_65[4] = {0x4033E270L,0x4033E270L,0x4033E270L,0x4033E270L};
    uint16_t *l_66 = &g_42;
    int8_t l_80[1];
    int i, j;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_58[i][j] = 0xAD;
    }
    for (i = 0; i < 1; i++)
        l_80[i] = 4;
    // Shifting a 0 or 1 right by 6 gives 0, so the whole test comes down to g_45 != 0. Before
    // that, g_42 is overwritten with a 0 or 1 and l_58[0][0] takes g_47[0]. The OR into g_64
    // stands behind "1 ||", so g_64 is left alone.
    if ((((safe_rshift_func_int8_t_s_s(((safe_sub_func_uint16_t_u_u(((*l_66) = (((safe_div_func_uint32_t_u_u(((safe_add_func_int32_t_s_s(p_19, (((l_58[0][0] = g_47[0]) , 0xB5) <= (g_47[0] <= g_2)))) , g_2), (safe_div_func_int32_t_s_s((safe_div_func_int32_t_s_s(((1 || ((*l_63) |= 1)) != (-1)), 1U)), l_65[1])))) > p_19) && l_58[0][0])), 0xA73B)) != p_20), 6)) && g_45) != g_45))
    { 
        int32_t *l_67 = &l_65[2];
        int32_t *l_68 = &l_65[0];
        int32_t *l_69 = &l_65[1];
        int32_t *l_70 = &l_65[0];
        int32_t *l_71 = &l_65[0];
        int32_t *l_72 = &l_65[2];
        int32_t *l_73 = &l_65[1];
        int32_t *l_74 = &l_65[3];
        int32_t *l_75 = &g_37;
        int32_t *l_76 = &g_37;
        int32_t *l_77 = &l_65[0];
        int32_t *l_78 = &l_65[3];
        int32_t *l_79[4];
        int i;
        for (i = 0; i < 4; i++)
            l_79[i] = (void*)0;
        // Changes a volatile global that func_12 can later copy into g_135. The XOR with 0 after
        // it leaves l_65[1] as it was.
        g_81--;
        (*l_73) ^= 0;
    }
    else
    { 
        const uint8_t *l_84 = &g_47[0];
        uint8_t *l_85 = &g_86;
        int32_t *l_87[3][1];
        uint16_t **l_90 = (void*)0;
        uint16_t **l_91 = (void*)0;
        uint16_t **l_92 = &l_66;
        int i, j;
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 1; j++)
                l_87[i][j] = (void*)0;
        }
        // l_84 and l_63 point to different globals, so their comparison is 0 and g_37 becomes
        // g_47[0] != (p_18 > 0). With g_47[0] = 0 and p_18 = 5 that is 1. g_86 takes the low byte
        // of p_18 on the way.
        g_37 = (g_47[0] != (p_18 > ((g_45 , l_84) == ((0 == ((*l_85) = p_18)) , l_63))));
        // Replaces that g_86 with 1. l_66 still holds &g_42, so the shift count is 1 and the test
        // is 2 <= p_19, which is 0 for p_19 = 1.
        l_65[3] = ((safe_lshift_func_uint8_t_u_u(((*l_85) = 0x01), (((*l_92) = l_66) == &g_42))) <= p_19);
    }
    return g_47[0];
}





int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    // Has to come before the hashing calls below, which use the table it builds.
    crc32_gentab();
    func_1();
    // The running CRC depends on order, so moving, adding or dropping one of these calls changes
    // the checksum even if the computation is the same.
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_37, "g_37", print_hash_value);
    transparent_crc(g_42, "g_42", print_hash_value);
    transparent_crc(g_45, "g_45", print_hash_value);
    // This and the loops below spell out the array sizes by hand, so a resized array needs its
    // limits changed here too.
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_47[i], "g_47[i]", print_hash_value);

    }
    transparent_crc(g_64, "g_64", print_hash_value);
    transparent_crc(g_81, "g_81", print_hash_value);
    transparent_crc(g_86, "g_86", print_hash_value);
    transparent_crc(g_97, "g_97", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_129[i][j], "g_129[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_135, "g_135", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_153[i], "g_153[i]", print_hash_value);

    }
    transparent_crc(g_156, "g_156", print_hash_value);
    transparent_crc(g_167, "g_167", print_hash_value);
    transparent_crc(g_168, "g_168", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_237[i][j], "g_237[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_240, "g_240", print_hash_value);
    transparent_crc(g_251, "g_251", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_288[i], "g_288[i]", print_hash_value);

    }
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_326[i][j], "g_326[i][j]", print_hash_value);

        }
    }
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
