/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 38 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --no-unions --no-bitfields --max-funcs 4 --max-block-depth 3 --max-block-size 4 --max-array-dim 2 --max-array-len-per-dim 4 --max-struct-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Evaluates nested integer, pointer and struct expressions on global data and hashes the resulting
// values into one checksum. The condition at the top of func_1 triggers the other functions:
// func_17 runs first, its result decides the argument of func_15, and func_7 runs last and hands
// back g_38, which the first two have changed. The struct g_62 is shared under two names, its own
// and *g_70, and its fields even serve as loop counters. Much of the behaviour rests on
// short-circuit evaluation and comma operators, so reordering operands can change which stores
// take place.
static long __undefined;


// f2 and f3 are volatile, so copying a whole struct reads and writes them too. The members are
// hashed one at a time in main, which keeps padding bytes, such as those after f1, out of the
// checksum.
struct S0 {
   int32_t  f0;
   int8_t  f1;
   volatile int32_t  f2;
   volatile int8_t  f3;
};


// The elements are narrowed differently by each use: 0xFA9D19AC becomes 0xAC as the uint8_t p_22
// of func_17 and 0x19AC as the uint16_t p_9 of func_7.
static uint32_t g_2[2][3] = {{0xFA9D19ACUL,0xFA9D19ACUL,0xFA9D19ACUL},{0xFA9D19ACUL,0xFA9D19ACUL,0xFA9D19ACUL}};
static uint16_t g_35[4] = {65528U,65528U,65528U,65528U};
static int16_t g_36 = 2;
static int32_t g_38 = 0x630971CFL;
static int8_t g_57 = 0xDB;
static int8_t g_59 = (-1);
// The byte 0xCC does not fit int8_t and is stored as -52. During the run f0 is reused as a counter
// by func_15 and f1 is rewritten by func_17.
static struct S0 g_62 = {-5,0x71,0xF39352A5UL,0xCC};
// func_17 and func_1 both redirect element 0, while g_65[0] goes on pointing at g_38, so the two
// must not be assumed equal.
static int32_t *g_64[2] = {&g_38,&g_38};
static int32_t *g_65[1] = {&g_38};
// The pointer itself is volatile and is reloaded at each use; *g_67 is another name for g_64[0].
static int32_t ** volatile g_67 = &g_64[0];
// func_17 assigns this again but with the same address, so *g_70 means g_62 throughout the run.
static struct S0 *g_70 = &g_62;
static int8_t g_168[3] = {(-1),(-1),(-1)};
static const int8_t g_172 = 0;
static struct S0 g_216 = {-1,-9,-1,0xF8};
static struct S0 g_235 = {1,0xF0,0,-1};
static int16_t g_253 = (-8);
static struct S0 g_269 = {0x6743E101L,1,5,0x8E};
static struct S0 g_270 = {0xA6914E36UL,-1,0x415AF54DL,0};
static volatile int32_t g_274[2][3] = {{0xC02139C0UL,0xC02139C0UL,0xC02139C0UL},{0xC02139C0UL,0xC02139C0UL,0xC02139C0UL}};
static uint8_t g_302 = 0xC0;
static int32_t * volatile g_323[3][3] = {{&g_38,&g_38,&g_38},{&g_38,&g_38,&g_38},{&g_38,&g_38,&g_38}};
static uint32_t g_361[2][1] = {{7U},{7U}};
static uint32_t g_367 = 0xB2C8029AUL;
static struct S0 g_379 = {0x14FB9CD5L,0x02,0x6DB498FAL,0xBC};



static struct S0  func_1(void);
static uint8_t  func_7(int32_t  p_8, uint16_t  p_9, uint32_t  p_10, int16_t  p_11, int16_t  p_12);
static int8_t  func_15(const uint8_t  p_16);
static uint32_t  func_17(const int16_t  p_18, uint32_t  p_19, int32_t  p_20, uint8_t  p_21, uint8_t  p_22);




// Starts the other functions from its first condition, adjusts g_235, g_302 and g_36, and leaves
// by the jump to lbl_381. The returned struct is a copy of g_62, which main ignores.
static struct S0  func_1(void)
{ 
    // Narrowed at each call: func_17 sees -3 as p_18, 0xFFFFFFFD as p_19 and 253 as p_21.
    const uint32_t l_23 = 4294967293U;
    uint16_t *l_34 = &g_35[0];
    struct S0 **l_312 = &g_70;
    int32_t l_327 = 9;
    int32_t l_328 = 0x82752BDEUL;
    int32_t l_329 = 0x3C18CD63L;
    int32_t l_330[3][3] = {{0x61B5EECFL,0x61B5EECFL,0x61B5EECFL},{0xAD715F0BUL,0xAD715F0BUL,0xAD715F0BUL},{0x61B5EECFL,0x61B5EECFL,0x61B5EECFL}};
    uint16_t l_331 = 0xFC61;
    int32_t l_375 = (-1);
    int32_t **l_380 = &g_64[0];
    int i, j;
    // The calls nest, so func_17 runs before func_15 and func_15 before func_7. The non-zero
    // constant 0x2C5B641B ends its || at once, so the store through l_34 is not made and g_35[0]
    // stays 65528; p_20 is then 1 > 4294967293U, which is 0. The whole condition is true for any
    // int16_t sum, because its upper half is 0x0000 or 0xFFFF and cannot cancel 0x79A8.
    if (((g_2[1][0] , (safe_add_func_int16_t_s_s(((((safe_lshift_func_uint8_t_u_s(func_7(g_2[1][0], g_2[0][0], g_2[1][2], ((safe_lshift_func_int8_t_s_u(func_15((func_17(l_23, l_23, ((0x2C5B641BL || (safe_div_func_int16_t_s_s(((((safe_rshift_func_uint8_t_u_u((safe_rshift_func_uint16_t_u_u(((*l_34) = (safe_mod_func_uint32_t_u_u(((g_2[1][0] != (((safe_mul_func_int16_t_s_s(l_23, 0x0BFE)) | l_23) , 5U)) <= l_23), 0x16DE6EABL))), g_2[0][1])), g_36)) ^ 0x9A164E62UL) , l_23) < 0U), l_23))) > l_23), l_23, g_2[0][0]) != l_23)), g_216.f0)) , 2), l_23), 3)) >= 1U) ^ 0U) > 7), 0x809D))) ^ 0x79A8397FL))
    { 
        uint8_t *l_301 = &g_302;
        int32_t l_317 = (-1);
        int32_t *l_318 = &g_235.f0;
        int32_t *l_324 = &g_235.f0;
        int32_t *l_325[2];
        int32_t l_326 = 0xACB21D4DUL;
        int i;
        for (i = 0; i < 2; i++)
            l_325[i] = &g_62.f0;
        // Stores 0xA2 in g_302. An int8_t is at most 127, so 162 < shift result is 0 and g_235.f0
        // is ORed with 0. The branch is therefore decided by the old value of g_235.f0, which is
        // 1.
        if (((*l_318) |= ((*g_70) , (((*l_301) = 0xA2) < (safe_rshift_func_int8_t_s_u((safe_rshift_func_uint16_t_u_s((safe_unary_minus_func_uint8_t_u((safe_add_func_uint16_t_u_u((l_23 ^ l_23), (safe_sub_func_int32_t_s_s((l_312 == (void*)0), (safe_mul_func_int8_t_s_s((0x6E <= (((((0x22BD50EDL != ((safe_sub_func_int32_t_s_s(l_317, 0)) && 1)) | l_317) , l_312) == &g_70) != g_2[0][0])), 0xD9)))))))), 0)), 5))))))
        { 
            // Its value is ORed into g_235.f0, turning 1 into 0x2D0AA21F.
            int32_t l_319[1];
            int i;
            for (i = 0; i < 1; i++)
                l_319[i] = 0x2D0AA21EL;
            (*l_318) |= l_319[0];
            // Stores 0 in g_36 and then tests for -14, so the body is passed over. The lasting
            // effect is that g_36 moves from the -1 that func_15 left to 0.
            for (g_36 = 0; (g_36 == (-14)); g_36 = safe_sub_func_int8_t_s_s(g_36, 4))
            { 
                uint32_t l_322 = 0x4975026DL;
                if (l_322)
                    break;
            }
            // g_216.f0 is -1 here, so the jump is made. It skips the decrement of l_331 and the
            // copy through l_312, but still passes the pointer store at the label.
            if (g_216.f0)
                goto lbl_381;
            return (*g_70);
        }
        else
        { 
            l_317 |= ((*l_318) |= (-4));
        }
        --l_331;
    }
    else
    { 
        uint32_t l_347 = 6U;
        // When this branch is entered, g_235.f1 becomes 28 and 28 <= 17 fails at once, so control
        // moves on to the struct copy below.
        for (g_235.f1 = 28; (g_235.f1 <= 17); g_235.f1 = safe_sub_func_int16_t_s_s(g_235.f1, 3))
        { 
            int32_t *l_344 = (void*)0;
            int32_t *l_345 = (void*)0;
            int32_t *l_346 = &g_216.f0;
            uint32_t *l_360 = &g_361[1][0];
            uint32_t *l_366 = &g_367;
            uint16_t *l_372 = &l_331;
            int8_t *l_373[3];
            int32_t l_377 = (-1);
            const struct S0 *l_378 = (void*)0;
            int i;
            for (i = 0; i < 3; i++)
                l_373[i] = &g_216.f1;
            if (((safe_lshift_func_int16_t_s_s((0x1F566A28L || 4294967295U), (safe_sub_func_uint8_t_u_u((safe_rshift_func_int8_t_s_s((safe_div_func_uint16_t_u_u((((*l_346) = 6) <= l_347), (safe_sub_func_uint8_t_u_u(((safe_rshift_func_uint8_t_u_u((((safe_div_func_uint16_t_u_u((safe_div_func_uint16_t_u_u((safe_lshift_func_int8_t_s_u(((&g_70 == (void*)0) , (l_327 |= (safe_sub_func_uint32_t_u_u(((*l_360)++), (safe_sub_func_uint32_t_u_u((--(*l_366)), (((*l_372) |= (((*l_34) ^= g_2[0][0]) | (safe_mul_func_int8_t_s_s(((l_330[2][0] | 0x93E4) , 0x5C), g_269.f3)))) > l_347))))))), 7)), g_2[1][0])), g_59)) == l_329) > g_270.f0), l_347)) != l_329), 0x8C)))), g_62.f1)), l_330[0][2])))) == g_235.f0))
            { 
                const int32_t l_374 = (-8);
                int32_t *l_376 = (void*)0;
                l_377 = ((*l_346) &= (l_374 <= l_375));
                (*l_346) &= l_347;
                (*l_346) |= ((void*)0 != l_378);
            }
            else
            { 
                return g_379;
            }
            if (l_347)
                break;
        }
    }
    (*g_70) = (**l_312);
// Reached both by the goto and by falling through. l_380 holds the address of g_64[0], so the
// store changes that global pointer and not a local one.
lbl_381:
    (*l_380) = &l_329;
    // The copy holds f0 = -1, left by the counting loop in func_15, and f1 = -36, computed in
    // func_17; f2 and f3 keep their initial values.
    return (*g_70);
}



// Reads none of its parameters; the result is the low byte of g_38, which is 1 at this call. The
// arguments still have to be evaluated, because that is what runs func_17 and func_15 and so
// determines g_38. The caller shifts the 1 left by 3, giving 8.
static uint8_t  func_7(int32_t  p_8, uint16_t  p_9, uint32_t  p_10, int16_t  p_11, int16_t  p_12)
{ 
    int32_t l_287 = 0x397DFDC9L;
    int32_t *l_288 = &g_38;
    int32_t *l_289[2][4] = {{&g_269.f0,&g_269.f0,&g_269.f0,&g_269.f0},{&g_269.f0,&g_269.f0,&g_269.f0,&g_269.f0}};
    int8_t l_290 = (-1);
    int32_t l_291 = 1;
    int32_t l_292 = 0xA38CBAEEUL;
    uint32_t l_293 = 0xCCBB8548UL;
    int32_t l_296 = 0x8A7A4D2BUL;
    int16_t l_297 = 0x91E9;
    uint16_t l_298 = 0xB309;
    int i, j;
    l_293--;
    l_298--;
    return (*l_288);
}



// Called with p_16 = 1. Toggles g_38 and reuses g_36 and g_62.f0 as loop counters, so their values
// on exit are part of the result. Returns g_38 cut to int8_t when the outer loop ends normally.
static int8_t  func_15(const uint8_t  p_16)
{ 
    uint16_t l_150 = 0x27A3;
    uint8_t l_153 = 0x96;
    uint32_t l_169 = 2U;
    int32_t l_173 = (-4);
    const struct S0 *l_184 = &g_62;
    int8_t *l_212[3];
    int32_t l_275 = 0x3FB9E2A9L;
    int32_t l_276 = 0x2D98C830L;
    int32_t l_277 = 0xB4E0D86BUL;
    int32_t l_282 = 0x0C4DDB9AL;
    int32_t l_283[2][3];
    int i, j;
    // The pointers all aim at the last element of g_168, so comparing one with l_211, which is
    // &g_168[0], finds them different.
    for (i = 0; i < 3; i++)
        l_212[i] = &g_168[2];
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
            l_283[i][j] = 0;
    }
    // g_36 counts 1, 0 and ends at -1. It indexes g_35 and g_64 in the body, so the starting value
    // must stay within the two elements of g_64.
    for (g_36 = 1; (g_36 >= 0); g_36 -= 1)
    { 
        int32_t l_205 = 0x29113732L;
        int8_t *l_211 = &g_168[0];
        int32_t *l_215 = &g_62.f0;
        uint8_t l_266[1];
        int32_t l_273 = 1;
        int32_t l_278 = 0xB80E2FCEUL;
        int32_t l_279 = (-5);
        int32_t l_280 = 0;
        int32_t l_281[4][1] = {{0x16202BD4L},{0xB90D2ED5UL},{0x16202BD4L},{0xB90D2ED5UL}};
        int i, j;
        for (i = 0; i < 1; i++)
            l_266[i] = 248U;
        // Both elements tested are still 65528, including g_35[0], whose store in func_1 was
        // short-circuited, so both passes take this branch.
        if (g_35[g_36])
        { 
            int32_t *l_154 = &g_38;
            int8_t l_159 = 0;
            const int8_t *l_171 = &g_172;
            const int8_t **l_170 = &l_171;
            int32_t **l_213 = &g_64[g_36];
            int32_t **l_214 = &g_64[g_36];
            int8_t *l_247[2][2];
            int32_t l_254 = 0;
            int32_t l_264 = 0;
            int32_t l_265 = 0;
            int i, j;
            for (i = 0; i < 2; i++)
            {
                for (j = 0; j < 2; j++)
                    l_247[i][j] = (void*)0;
            }
            // Only the local copy is lowered; l_201 below refers to the same variable.
            l_150--;
            // The assigned pointer is compared with its own new value, so l_173 becomes 1. The
            // lasting change is g_38 ^= 0x96, which takes g_38 from 1 to 0x97 on the first outer
            // pass and back to 1 on the second. Both values are non-zero, so the right side of ||
            // is not evaluated.
            l_173 = (((*l_170) = ((((*l_154) ^= l_153) || (safe_rshift_func_uint16_t_u_u((((((safe_lshift_func_uint16_t_u_u(l_159, g_35[g_36])) , (safe_mul_func_int8_t_s_s((p_16 > (((0U >= (safe_add_func_int16_t_s_s(((((&g_70 == (void*)0) , ((-1) != ((safe_rshift_func_uint8_t_u_u(((safe_sub_func_uint32_t_u_u(((((0x2EA0 <= g_35[2]) <= 4294967286U) && p_16) != g_36), 0xF10AD92BUL)) <= p_16), 2)) < g_35[3]))) , l_153) , g_168[2]), 65535U))) & 65528U) <= p_16)), 0x9A))) <= 0xBA63) && g_2[0][2]) != l_169), 15))) , &g_168[2])) == &g_168[2]);
            // g_62.f0 runs from 3 to 0 as an index into the four-element g_35 and is left at -1.
            // Each pass XORs g_38 with the same number, 1 + 65528 = 0xFFF9, so the four passes
            // cancel out and g_38 ends as it began. An odd number of passes would leave it
            // changed.
            for (g_62.f0 = 3; (g_62.f0 >= 0); g_62.f0 -= 1)
            { 
                // Alias through which each inner pass takes one from l_150. With the decrement
                // above, that makes five per outer pass: 0x27A3 falls to 0x279E on the first.
                uint16_t *l_201 = &l_150;
                int32_t *l_204 = (void*)0;
                int i;
                (*l_154) ^= (safe_div_func_int32_t_s_s((safe_add_func_uint32_t_u_u((0xD2973C7FUL && ((safe_div_func_uint8_t_u_u(((((safe_mod_func_uint8_t_u_u(g_172, ((((((-1) & ((&g_65[0] == (void*)0) , g_59)) & (safe_lshift_func_uint16_t_u_s(((void*)0 == &l_150), (g_2[1][0] < p_16)))) , l_184) == l_184) || g_62.f1))) , 0xE8B8) , 7) == 0xD4C3), 0x7C)) > g_168[0])), g_35[1])), 1));
                // The commas reduce the comparison to g_38 > 4294967294U, true only if g_38 is -1.
                // On the first outer pass it alternates between 0xFF6E and 0x97, so l_205 is ORed
                // with 0. The discarded part still decrements l_150.
                l_205 |= ((((safe_mul_func_uint8_t_u_u((l_153 & g_35[2]), (safe_mul_func_int16_t_s_s((safe_lshift_func_uint16_t_u_s(((safe_mod_func_int8_t_s_s((((1U >= (0x72 && (safe_rshift_func_int16_t_s_u(((safe_div_func_int32_t_s_s((((safe_add_func_int8_t_s_s(((((safe_div_func_int8_t_s_s(((7U > p_16) >= ((*l_201)--)), p_16)) , 0) , (p_16 > g_62.f2)) > g_57), p_16)) == p_16) & 0x99), g_35[g_62.f0])) <= p_16), 14)))) != g_168[2]) , p_16), p_16)) != 65530U), g_2[0][2])), 7U)))) | 0x8A) , (*l_154)) > 4294967294U);
            }
            // Evaluating the test moves l_215 to l_173. Both l_173 and p_16 are 1, and 1 &
            // 0x29113732 is 0 because that number is even, so the subtraction is 1 - 0. Then 1 <<
            // 6 is 64, !64 is 0, and control goes to the else branch.
            if ((!(safe_lshift_func_int8_t_s_u(((((g_62.f2 != 65535U) == (*l_154)) ^ 0x80) , (p_16 && (safe_sub_func_uint8_t_u_u((l_211 != l_212[1]), (((((l_215 = &l_173) == &g_38) , (*l_215)) == p_16) & l_205))))), 6))))
            { 
                uint32_t l_217 = 0x86DC195BUL;
                uint8_t *l_240 = (void*)0;
                uint8_t *l_241 = &l_153;
                int8_t **l_246 = &l_212[1];
                int8_t **l_248 = &l_247[0][0];
                (*g_70) = g_216;
                l_217++;
                (*l_154) |= (((+(safe_rshift_func_uint16_t_u_s(((g_253 &= (safe_div_func_int8_t_s_s(((safe_mod_func_int8_t_s_s((safe_sub_func_int16_t_s_s(4, (safe_add_func_int32_t_s_s(p_16, (safe_add_func_int32_t_s_s((safe_rshift_func_uint8_t_u_s((g_235 , ((safe_lshift_func_int16_t_s_s((((*l_241)++) , 1), 11)) && ((safe_mul_func_int8_t_s_s((((*l_246) = (void*)0) != ((*l_248) = l_247[0][0])), (0U | ((((l_217 > (safe_mod_func_uint8_t_u_u(g_235.f2, 0xA6))) || 0xC185641EUL) , &g_64[0]) == &g_64[0])))) >= p_16))), 1)), p_16)))))), 0xEC)) > l_217), 0x77))) & l_254), 13))) | l_173) , p_16);
            }
            else
            { 
                int32_t l_255 = 0x7CCC2868L;
                int32_t *l_256 = &l_205;
                int32_t *l_257 = (void*)0;
                int32_t *l_258 = &l_173;
                int32_t *l_259 = &l_205;
                int32_t *l_260 = &g_62.f0;
                int32_t *l_261 = (void*)0;
                int32_t *l_262 = &l_255;
                int32_t *l_263[1][2];
                int i, j;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_263[i][j] = &l_205;
                }
                (*g_70) = (*g_70);
                l_266[0]++;
                // Copies all the fields, volatile ones included. g_269 is not modified during the
                // run, so repeating this on the second pass stores the same values again.
                g_270 = g_269;
            }
        }
        else
        { 
            int16_t l_271[3][1];
            int32_t *l_272[1][3];
            uint32_t l_284 = 0x3B47B3EEL;
            int i, j;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 1; j++)
                    l_271[i][j] = 0xE892;
            }
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 3; j++)
                    l_272[i][j] = &g_235.f0;
            }
            // g_216.f1 indexes the three elements of g_168 from the top. g_36 is 0 or 1 in this
            // loop, so g_36 + 1 also stays within that array.
            for (g_216.f1 = 2; (g_216.f1 >= 0); g_216.f1 -= 1)
            { 
                int i;
                if (g_168[g_216.f1])
                    break;
                (*l_215) = g_168[(g_36 + 1)];
            }
            l_284++;
            // Leaves the function from inside the outer loop, so on this path g_36 keeps its
            // current value and does not run down to -1.
            return g_235.f2;
        }
    }
    // g_38 is 1 again by now, because the second outer pass undid the XOR of the first.
    return g_38;
}



// Called with p_18 = -3, p_19 = 0xFFFFFFFD, p_20 = 0, p_21 = 253 and p_22 = 172, though p_22 is at
// once reused as the loop counter. Leaves g_38 at 1 and g_62.f1 at -36, and returns g_38.
static uint32_t  func_17(const int16_t  p_18, uint32_t  p_19, int32_t  p_20, uint8_t  p_21, uint8_t  p_22)
{ 
    // g_38 is reached here through l_37 and l_42, and at the start also through g_64[0] and
    // g_65[0]. The constant stored first is replaced on the first loop pass.
    int32_t *l_37 = &g_38;
    int32_t l_60 = 0;
    struct S0 *l_68 = &g_62;
    int32_t l_85 = 0x0D2369E1L;
    int32_t l_86[4][2] = {{0x961B9AEEUL,0x961B9AEEUL},{0x961B9AEEUL,0x961B9AEEUL},{0x961B9AEEUL,0x961B9AEEUL},{0x961B9AEEUL,0x961B9AEEUL}};
    uint16_t *l_104 = &g_35[0];
    int32_t **l_105 = &g_64[0];
    int8_t *l_129 = &g_57;
    int8_t *l_130[2][4] = {{&g_62.f1,&g_62.f1,&g_62.f1,&g_62.f1},{&g_62.f1,&g_62.f1,&g_62.f1,&g_62.f1}};
    int8_t *l_147 = (void*)0;
    // Alias for the field that the last expression overwrites; func_1 later returns the same field
    // through *g_70.
    int8_t *l_148 = &g_62.f1;
    uint16_t l_149 = 0x5F02;
    int i, j;
    (*l_37) = 0x6D56A426L;
    // The counter also indexes the four elements of g_35, so 3 is its highest usable value.
    for (p_22 = 0; (p_22 <= 3); p_22 += 1)
    { 
        int32_t **l_41 = (void*)0;
        int32_t *l_42 = &g_38;
        int8_t *l_56 = &g_57;
        int8_t *l_58[1];
        int32_t *l_61 = &l_60;
        int32_t l_75 = 1;
        int32_t l_84[1][4] = {{0x9A6AE6C2UL,0x9A6AE6C2UL,0x9A6AE6C2UL,0x9A6AE6C2UL}};
        uint32_t l_92 = 1U;
        int i, j;
        for (i = 0; i < 1; i++)
            l_58[i] = &g_59;
        // l_60 receives the lowest bit of p_22. l_37 is not &p_20, so the quotient is 0, 0 <= p_21
        // holds, and 1 & p_22 remains: passes 0 and 2 take the else branch, 1 and 3 this one. The
        // divisor is ORed with g_35[p_22], 65528, so it is not zero. The constant 0x2547
        // short-circuits its ||, so the nested stores to g_57 and g_38 do not happen.
        if (((*l_61) = (((safe_div_func_int32_t_s_s(((l_42 = l_37) == &p_20), (((safe_rshift_func_uint8_t_u_s((((safe_sub_func_int8_t_s_s((safe_add_func_uint32_t_u_u((g_35[p_22] , ((safe_add_func_int32_t_s_s(p_20, ((((*l_37) , (safe_div_func_int32_t_s_s((+((0x2547 || (safe_mul_func_uint16_t_u_u((g_2[1][1] , (((*l_37) = ((*l_56) = (p_19 && g_36))) != 0x7F)), p_18))) >= p_20)), 0x299B5F27L))) ^ g_59) < p_22))) && g_36)), g_35[p_22])), l_60)) , (-10)) && p_21), 0)) == g_35[0]) | g_35[p_22]))) <= p_21) & p_22)))
        { 
            int32_t **l_66 = (void*)0;
            // p_21 is a parameter reused as the counter, and it ends at 4. &p_20 differs from
            // &g_38, so g_38 is ANDed with 1 and stays 1, while g_64[0] is redirected.
            for (p_21 = 0; (p_21 <= 3); p_21 += 1)
            { 
                struct S0 *l_63 = &g_62;
                (*l_63) = g_62;
                (*l_37) &= ((g_64[0] = &p_20) != g_65[0]);
            }
            // Resets p_21, which is 1 afterwards; that is the value the later passes and the last
            // expression use.
            for (p_21 = 0; p_21 < 1; p_21 += 1)
            {
                l_58[p_21] = &g_57;
            }
            (*g_67) = &p_20;
        }
        else
        { 
            struct S0 **l_69[4] = {(void*)0,(void*)0,(void*)0,(void*)0};
            int32_t l_78 = 9;
            int32_t l_83 = 1;
            int32_t l_87 = 0;
            int32_t l_88 = 0;
            int32_t l_89 = 0xCAA3977AUL;
            int32_t l_90 = 0x3AAFF43AL;
            int32_t l_91 = 0xE4501C69UL;
            int32_t *l_95[3][2] = {{&l_84[0][0],&l_84[0][0]},{&l_84[0][0],&l_84[0][0]},{&l_84[0][0],&l_84[0][0]}};
            int i, j;
            // This is an assignment: the commas reduce the right side to p_20, which goes to g_38
            // and is then tested. p_20 is 0 on both even passes, so the else branch runs. There
            // g_38 becomes 1 again, because g_62.f3 is -52, which converts to 4294967244 and
            // differs from 4294967287.
            if (((*l_42) = (((g_70 = l_68) != l_68) , ((((((safe_mod_func_uint32_t_u_u(p_18, (safe_add_func_uint16_t_u_u(g_35[3], g_38)))) & p_21) , ((void*)0 != &g_57)) < g_59) > (-9)) , p_20))))
            { 
                int32_t *l_76 = &l_60;
                int32_t *l_77 = &l_60;
                int32_t *l_79 = &l_60;
                int32_t *l_80 = (void*)0;
                int32_t *l_81 = (void*)0;
                int32_t *l_82[3][3] = {{(void*)0,(void*)0,(void*)0},{&l_78,(void*)0,&l_78},{(void*)0,(void*)0,(void*)0}};
                int i, j;
                ++l_92;
                l_95[2][1] = (void*)0;
            }
            else
            { 
                (*l_37) |= (4294967287U != g_62.f3);
                // The comma chain yields p_19, so p_20 becomes 0 ^ 0xFFFFFFFD, or -3, until the
                // division below replaces it.
                p_20 ^= (((((safe_sub_func_int8_t_s_s((g_62.f0 , (0x0225 || (*l_61))), g_62.f2)) , ((safe_mul_func_uint16_t_u_u(((safe_mul_func_uint8_t_u_u((safe_rshift_func_uint16_t_u_u(((void*)0 == l_104), 0)), p_22)) ^ (*l_37)), p_22)) , (*l_61))) != 0x52) | 0xDA) , p_19);
            }
            (*l_61) |= ((l_105 = &l_95[1][0]) != (void*)0);
            // Divides p_22 by the byte sum of g_38 and p_19, 1 + 0xFD = 254. Both 0 / 254 and 2 /
            // 254 are 0, so p_20 returns to 0, which the next even pass and the last expression
            // depend on. The |= on g_57 inside adds 0.
            p_20 = (safe_div_func_int16_t_s_s(p_22, (safe_add_func_uint8_t_u_u((((safe_lshift_func_uint16_t_u_s(g_59, 9)) | ((((((safe_sub_func_int8_t_s_s((safe_div_func_uint8_t_u_u((g_59 != (g_62.f0 & (((safe_rshift_func_uint16_t_u_u(((((void*)0 != &l_42) , (safe_rshift_func_int8_t_s_s(((*l_56) |= (((((&g_35[p_22] == l_104) > ((safe_unary_minus_func_uint16_t_u(g_2[0][2])) , g_35[0])) , &g_65[0]) != &g_65[0]) > 0x8D3B5AAAUL)), 3))) >= p_18), (*l_37))) <= g_36) , 248U))), g_62.f2)), (*l_37))) != 8) == 3) > 65530U) || 0x69CE4C49L) , 0)) , g_38), p_19))));
        }
    }
    // p_22 is 4 after the loop, so && goes on to its right side, where g_62.f1 is set. g_57 is
    // ORed with 1 but is already odd and stays -37; adding 0 > -3, which is 1, gives -36. The
    // divisor p_20 is 0, and the csmith division then returns its first operand, so f1 becomes
    // -36.
    l_85 ^= ((safe_add_func_int32_t_s_s((safe_rshift_func_uint8_t_u_u((p_22 && (((((p_22 == (safe_rshift_func_int16_t_s_s(g_2[1][0], ((l_129 == (l_130[0][2] = (void*)0)) != ((safe_rshift_func_int8_t_s_u(((*l_148) = (safe_add_func_int8_t_s_s((safe_div_func_uint32_t_u_u((safe_add_func_int8_t_s_s(((*l_129) |= (g_62.f2 != (safe_sub_func_uint32_t_u_u(g_2[1][0], (*l_37))))), ((safe_mul_func_uint16_t_u_u((safe_mul_func_uint8_t_u_u(((~(~(0x920E91C3UL ^ p_22))) == p_18), 0)), 1U)) > p_18))), p_20)), 0))), 4)) > (-2)))))) , l_149) , g_59) > p_18) | p_21)), g_36)), p_20)) ^ g_62.f0);
    // The result is 1; the caller compares it with 4294967293 and passes the outcome, also 1, to
    // func_15.
    return (*l_37);
}





// Runs func_1 once between building the CRC table and hashing the globals. The sequence of calls
// is part of the result, because each value is folded into the running CRC. Pointers such as g_64
// and g_70 are not hashed, only plain values.
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_2[i][j], "g_2[i][j]", print_hash_value);

        }
    }
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_35[i], "g_35[i]", print_hash_value);

    }
    transparent_crc(g_36, "g_36", print_hash_value);
    transparent_crc(g_38, "g_38", print_hash_value);
    transparent_crc(g_57, "g_57", print_hash_value);
    transparent_crc(g_59, "g_59", print_hash_value);
    transparent_crc(g_62.f0, "g_62.f0", print_hash_value);
    transparent_crc(g_62.f1, "g_62.f1", print_hash_value);
    transparent_crc(g_62.f2, "g_62.f2", print_hash_value);
    transparent_crc(g_62.f3, "g_62.f3", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_168[i], "g_168[i]", print_hash_value);

    }
    transparent_crc(g_172, "g_172", print_hash_value);
    transparent_crc(g_216.f0, "g_216.f0", print_hash_value);
    transparent_crc(g_216.f1, "g_216.f1", print_hash_value);
    transparent_crc(g_216.f2, "g_216.f2", print_hash_value);
    transparent_crc(g_216.f3, "g_216.f3", print_hash_value);
    transparent_crc(g_235.f0, "g_235.f0", print_hash_value);
    transparent_crc(g_235.f1, "g_235.f1", print_hash_value);
    transparent_crc(g_235.f2, "g_235.f2", print_hash_value);
    transparent_crc(g_235.f3, "g_235.f3", print_hash_value);
    transparent_crc(g_253, "g_253", print_hash_value);
    transparent_crc(g_269.f0, "g_269.f0", print_hash_value);
    transparent_crc(g_269.f1, "g_269.f1", print_hash_value);
    transparent_crc(g_269.f2, "g_269.f2", print_hash_value);
    transparent_crc(g_269.f3, "g_269.f3", print_hash_value);
    // These four values match those of g_269 above, since func_15 copied that struct here.
    transparent_crc(g_270.f0, "g_270.f0", print_hash_value);
    transparent_crc(g_270.f1, "g_270.f1", print_hash_value);
    transparent_crc(g_270.f2, "g_270.f2", print_hash_value);
    transparent_crc(g_270.f3, "g_270.f3", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_274[i][j], "g_274[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_302, "g_302", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_361[i][j], "g_361[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_367, "g_367", print_hash_value);
    transparent_crc(g_379.f0, "g_379.f0", print_hash_value);
    transparent_crc(g_379.f1, "g_379.f1", print_hash_value);
    transparent_crc(g_379.f2, "g_379.f2", print_hash_value);
    transparent_crc(g_379.f3, "g_379.f3", print_hash_value);
    // Inverts the running CRC to obtain the finished checksum; the flag of 0 leaves this as the
    // only value reported.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
