/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 27 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --no-unions --no-bitfields --max-funcs 4 --max-block-depth 3 --max-block-size 4 --max-array-dim 2 --max-array-len-per-dim 4 --max-struct-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


static long __undefined;


// Because f0 is const, C does not allow a whole struct S0 to be assigned. Instances get their
// values from initializers, and afterwards code can only write f1 and f2 or redirect pointers to
// other instances. f1 is volatile, so copying a struct still counts as an access to it.
struct S0 {
   const int32_t  f0;
   volatile uint32_t  f1;
   int8_t  f2;
};


static int32_t g_4 = 0;
static int16_t g_8 = 9;
static int32_t g_42[3][4] = {{0x426067BBL,0x426067BBL,0x426067BBL,0x426067BBL},{0x426067BBL,0x426067BBL,0x426067BBL,0x426067BBL},{0x426067BBL,0x426067BBL,0x426067BBL,0x426067BBL}};
static uint16_t g_51 = 65531U;
// The array elements themselves are volatile, but the uint16_t they point to is not. All three
// alias g_51, so a write through one element would show through the others.
static uint16_t * volatile g_50[3] = {&g_51,&g_51,&g_51};
static int16_t g_53 = 1;
// The unsigned constant is too large for int32_t and wraps to a negative value on the usual two's
// complement targets: 0xF5DDA301 becomes -170024191. Other initializers here with the top bit set
// behave the same way.
static int32_t g_59 = 0xF5DDA301UL;
// Starts at g_59 but can be redirected indirectly: g_183, g_202, g_248, g_304[0], g_306, g_337 and
// g_423 all hold its address. Check writes through those before assuming where g_58 points.
static int32_t *g_58 = &g_59;
// 0x9ADD does not fit a signed 16-bit value, so each element holds -25891. Masking one with a
// small positive number still gives a small positive result.
static int16_t g_73[3] = {0x9ADD,0x9ADD,0x9ADD};
static uint32_t g_77 = 0x6E743FD0L;
static uint32_t g_81 = 0U;
static int32_t g_93 = 0x99DA7DC4UL;
static int32_t g_95 = 1;
static uint8_t g_96[1][1] = {{2U}};
static int32_t g_101[4][4] = {{(-6),(-6),(-6),(-6)},{(-6),(-6),(-6),(-6)},{(-6),(-6),(-6),(-6)},{(-6),(-6),(-6),(-6)}};
static volatile int16_t g_102 = (-4);
static int8_t g_104 = 0xCC;
static struct S0 * volatile g_124 = (void*)0;
static struct S0 * volatile * volatile g_125[2] = {(void*)0,(void*)0};
static struct S0 g_135 = {1,0xA86EBCD7UL,0};
static uint32_t g_157[3] = {4294967291U,4294967291U,4294967291U};
// The whole object is volatile here, not just f1, so reading f0 or f2 is also an access that must
// be performed.
static volatile struct S0 g_178 = {0x39B1839EL,1U,-6};
static int32_t ** volatile g_183 = &g_58;
// Names one element inside g_101, so func_11 and func_31 reach row 1, column 3 through it without
// mentioning the array.
static int32_t * volatile g_184 = &g_101[1][3];
static int32_t ** volatile g_202 = &g_58;
static uint16_t g_226 = 0xA30A;
static uint16_t g_228 = 0x62E7;
static int32_t ** volatile g_247[3][2] = {{(void*)0,(void*)0},{(void*)0,(void*)0},{(void*)0,(void*)0}};
// The const fixes which pointer this refers to, while volatile forces a fresh load at each use.
// Neither protects g_58, which can still be changed through it.
static int32_t ** const  volatile g_248 = &g_58;
static volatile int32_t g_273 = 0x08C1B6F5L;
static int32_t ** volatile g_304[1] = {&g_58};
static int32_t ** volatile g_305 = (void*)0;
static int32_t ** volatile g_306 = &g_58;
static struct S0 g_309 = {2,0U,0};
static struct S0 g_324[4][3] = {{{0,0U,8},{0xE5D8197AUL,0x4DF51F3BL,-1},{0xE5D8197AUL,0x4DF51F3BL,-1}},{{0xE5D8197AUL,0x4DF51F3BL,-1},{0,0x4040A8EDL,0x7D},{0x4EB58E62L,0U,-1}},{{0,0U,8},{0,0x4040A8EDL,0x7D},{0,0U,8}},{{-2,0x6AC8FD1AL,0x1B},{0xE5D8197AUL,0x4DF51F3BL,-1},{0x4EB58E62L,0U,-1}}};
static int32_t ** volatile g_336[2] = {(void*)0,(void*)0};
static int32_t ** const  volatile g_337 = &g_58;
static struct S0 g_373 = {0xD2F3C729UL,1U,2};
static volatile uint32_t g_376[1] = {0xF254C747UL};
// The data is volatile but this pointer is not. g_374 adds another level and treats g_375 itself
// as volatile when it is reached that way.
static volatile uint32_t *g_375 = &g_376[0];
static volatile uint32_t * volatile *g_374 = &g_375;
static const uint32_t g_379 = 1U;
static struct S0 g_384[3][1] = {{{7,4294967294U,2}},{{7,4294967294U,2}},{{7,4294967294U,2}}};
static volatile int32_t g_415 = 8;
static volatile uint8_t **g_418 = (void*)0;
static volatile uint8_t g_421 = 0U;
static int32_t ** volatile g_423 = &g_58;
// Another route to g_96[0][0]. func_17 returns the byte through this pointer, so an earlier update
// to the array element shows up in its result.
static uint8_t *g_503 = &g_96[0][0];
static uint8_t * const *g_502 = &g_503;
static uint32_t g_547 = 0x54861DBEL;
static int32_t g_553[1][2] = {{0xDA6C1675UL,0xDA6C1675UL}};
static int16_t g_556 = (-9);
static int16_t *g_565[2][3] = {{(void*)0,(void*)0,(void*)0},{&g_53,&g_53,&g_53}};



static uint16_t  func_1(void);
static int32_t  func_11(int16_t  p_12, int16_t * p_13, int32_t * p_14, uint8_t  p_15);
static uint8_t  func_17(uint16_t  p_18, uint32_t  p_19);
static int16_t  func_31(uint32_t  p_32, int32_t * p_33, int16_t  p_34, int16_t  p_35);




// Works entirely through pointers to g_4 and g_8 and leaves both at 0. The assignments run in
// sequence, so the -3 stored first survives only until the shift result replaces it. The return
// value is g_4 converted to uint16_t, which is 0.
static uint16_t  func_1(void)
{ 
    int32_t *l_2 = (void*)0;
    int32_t *l_3 = &g_4;
    int16_t *l_7 = &g_8;
    const int8_t *l_551[3][2] = {{&g_135.f2,&g_135.f2},{&g_135.f2,&g_135.f2},{&g_135.f2,&g_135.f2}};
    int32_t l_554 = (-5);
    int32_t l_584 = 0xB889EF80UL;
    int i, j;
    (*l_3) = (-3);
    (*l_3) = g_4;
    (*l_3) = (safe_lshift_func_int16_t_s_u(((*l_7) = 0), 2));
    // The condition is tested before the first pass. g_4 has just been set to 0, which is not -17,
    // so the body is skipped and the lasting effect is g_4 being 0.
    for (g_4 = 0; (g_4 == (-17)); g_4 = safe_sub_func_int8_t_s_s(g_4, 3))
    { 
        uint32_t l_548 = 0xAE0CE09EUL;
        int8_t *l_550[2][1];
        int32_t *l_552[3];
        int16_t *l_555[4][2] = {{&g_556,&g_556},{&g_556,&g_556},{&g_556,&g_556},{&g_556,&g_556}};
        int32_t l_560 = (-2);
        int i, j;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 1; j++)
                l_550[i][j] = (void*)0;
        }
        for (i = 0; i < 3; i++)
            l_552[i] = &g_553[0][1];
    }
    return (*l_3);
}



// Stores through p_14 before reading *g_184, so the order matters if both name the same int. With
// p_14 equal to &g_101[1][3], the result is 0x1E12B68C rather than the element's earlier value.
// p_14 must be a valid pointer, since it is written unconditionally.
static int32_t  func_11(int16_t  p_12, int16_t * p_13, int32_t * p_14, uint8_t  p_15)
{ 
    (*p_14) = 0x1E12B68CL;
    // p_12 is overwritten with 16 and then compared with 0, so the loop ends before its first pass
    // whatever the caller supplied.
    for (p_12 = 16; (p_12 == 0); --p_12)
    { 
        uint32_t l_559 = 7U;
        (*p_14) = 8;
        if (l_559)
            break;
        return l_559;
    }
    return (*g_184);
}



// Resets p_18 to 0, so the loop guarded by p_18 >= 5 is not entered. Control then reaches the
// final return, which reads g_96[0][0] through g_503. With the initial globals that gives 2.
static uint8_t  func_17(uint16_t  p_18, uint32_t  p_19)
{ 
    uint8_t l_56 = 255U;
    int32_t *l_57[3];
    uint8_t l_265 = 1U;
    uint8_t l_277 = 3U;
    int8_t l_286 = 6;
    int32_t l_310 = 0;
    struct S0 *l_319[3];
    struct S0 **l_318 = &l_319[0];
    int32_t l_353 = 0x612CE2A9L;
    uint32_t **l_377 = (void*)0;
    int8_t l_380 = 0x97;
    volatile uint8_t *l_420 = &g_421;
    volatile uint8_t **l_419 = &l_420;
    uint32_t l_429 = 0U;
    uint32_t l_475 = 4294967294U;
    int i;
    for (i = 0; i < 3; i++)
        l_57[i] = &g_4;
    for (i = 0; i < 3; i++)
        l_319[i] = &g_135;
    // The test fails at once for p_18 equal to 0. Inside the body, both arms of the large if lead
    // to a return, so even an entered loop could not reach a second pass.
    for (p_18 = 0; (p_18 >= 5); ++p_18)
    { 
        uint16_t l_45 = 0xF829;
        int32_t l_251 = 0xE9D8676EUL;
        uint16_t *l_266 = &l_45;
        int32_t l_269 = (-1);
        int32_t l_270 = 2;
        uint8_t *l_271 = &l_265;
        struct S0 *l_316[4];
        struct S0 **l_315 = &l_316[3];
        int i;
        for (i = 0; i < 4; i++)
            l_316[i] = &g_135;
        // Steps by 4 through 0, 4 and so on up to 32, then stops at 36, which makes nine passes.
        // These values fit int8_t, so the signed 8-bit helper does not alter the sequence.
        for (p_19 = 0; (p_19 < 34); p_19 = safe_add_func_int8_t_s_s(p_19, 4))
        { 
            uint16_t *l_43 = (void*)0;
            uint16_t *l_44 = (void*)0;
            int16_t *l_52 = &g_53;
            int32_t l_249 = 0;
            uint8_t *l_250 = &g_96[0][0];
            int32_t l_252 = 0x79AFB836L;
            // Several updates are nested in this expression. g_42[1][1] takes the remainder, l_45
            // drops by one, g_53 is masked, and g_58 is set to l_57[0] before func_31 receives
            // that pointer. The func_31 result feeds a value ORed into g_96[0][0]. The outer
            // comparison yields 0 or 1, so the XOR can change only bit 0 of l_252. The safe_
            // helpers matter here because p_19 is 0 as a divisor on the first pass.
            l_249 = (l_252 ^= ((safe_add_func_uint16_t_u_u((((*l_250) |= (safe_div_func_uint32_t_u_u((safe_add_func_uint16_t_u_u(((!func_31(p_18, (g_58 = ((((&g_8 != &g_8) != (((safe_lshift_func_uint8_t_u_s((safe_sub_func_uint8_t_u_u((g_42[1][1] = (safe_mod_func_int16_t_s_s(p_19, 0xE7CC))), ((l_45--) == ((*l_52) &= (safe_lshift_func_uint8_t_u_u(g_4, (g_50[2] != (void*)0))))))), (safe_add_func_int16_t_s_s((g_8 == l_56), p_18)))) & p_18) || p_18)) && l_56) , l_57[0])), g_4, g_59)) != p_18), l_249)), p_19))) & g_157[0]), l_251)) != l_251));
        }
        // The comma discards the modulo result, so the branch depends on p_18 narrowed to int8_t
        // and shifted right by 6. For example, 5 gives 0 and takes the else arm, while 64 gives 1.
        // The discarded part still matters because it writes l_265. Its updates of l_269, l_251
        // and l_45 sit behind p_18 && and happen only when p_18 is nonzero.
        if ((safe_rshift_func_int8_t_s_u(((safe_mod_func_uint8_t_u_u(((*l_271) = ((safe_div_func_int32_t_s_s(((p_18 && ((safe_mul_func_int16_t_s_s((p_19 < ((l_269 = (safe_div_func_int16_t_s_s(((safe_rshift_func_int8_t_s_u(((l_251 = (p_18 , 0x41B5CCA7L)) != g_101[1][3]), ((void*)0 != &g_226))) && l_265), (--(*l_266))))) != (l_270 && p_18))), p_19)) > l_270)) >= (**g_248)), (*g_58))) | 0U)), 250U)) , p_18), 6)))
        { 
            int32_t l_272 = 3;
            int32_t l_274 = 0xBC6972F6UL;
            int32_t l_275 = 0xE8016A9AUL;
            int32_t l_276[2][1];
            int32_t *l_301 = &g_95;
            int i, j;
            for (i = 0; i < 2; i++)
            {
                for (j = 0; j < 1; j++)
                    l_276[i][j] = 0x276A3F99L;
            }
            --l_277;
            // 0 >= 55 is false, so the body is skipped, but the initializer still clears g_77.
            for (g_77 = 0; (g_77 >= 55); g_77++)
            { 
                return g_273;
            }
            // An unsigned value is at least 0 by definition, so the inner comparison gives 1.
            // Since 247 <= 1 is false, control goes to the else arm. The 4U || also
            // short-circuits, so the division and modulo to its right are not evaluated.
            if ((247U <= (((l_57[0] == ((4U || ((safe_div_func_int32_t_s_s(l_251, g_228)) <= ((((((void*)0 != (*g_183)) | (safe_mod_func_uint8_t_u_u(0x6E, l_286))) ^ p_19) | 0x0112) , p_18))) , l_57[1])) & 254U) >= 0U)))
            { 
                uint32_t l_299 = 0x770327AAL;
                int32_t *l_300 = &l_251;
                (*l_300) = ((safe_mul_func_int16_t_s_s(((0U & (safe_lshift_func_int16_t_s_s(((+(!(safe_lshift_func_uint8_t_u_s(((1U & (((safe_add_func_uint8_t_u_u(0xF0, ((g_135.f0 & p_18) <= ((1 && ((p_18 || (safe_div_func_int8_t_s_s(g_101[1][3], 0xBD))) | l_299)) , l_251)))) , l_300) == l_301)) <= p_18), 6)))) <= (**g_183)), g_228))) < g_96[0][0]), p_19)) , 0x02EE8141L);
                return p_19;
            }
            else
            { 
                // The return type keeps only the low 8 bits, so a p_18 of 300 would come back as
                // 44.
                return p_18;
            }
        }
        else
        { 
            struct S0 **l_317[3][4] = {{&l_316[3],&l_316[3],&l_316[3],&l_316[3]},{&l_316[3],&l_316[3],&l_316[3],&l_316[3]},{&l_316[3],&l_316[3],&l_316[3],&l_316[3]}};
            struct S0 **l_320[3][2];
            int i, j;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 2; j++)
                    l_320[i][j] = &l_316[0];
            }
            // g_51 doubles as the counter and as the index into g_73, so it has to stay below 3.
            // The nonzero l_45 triggers the break during the first pass, which leaves g_51 at 0.
            for (g_51 = 0; (g_51 <= 1); g_51 += 1)
            { 
                int32_t *l_302 = &g_59;
                int32_t **l_303 = (void*)0;
                uint8_t l_321 = 0x5F;
                int i, j;
                (*g_306) = l_302;
                // The final 0U && p_19 is 0, so the XOR leaves g_95 unchanged. The lasting effect
                // is the store through g_58: with p_19 at 36, 0x8B15 & 36 gives 4. l_310 is 0, so
                // its && skips the nested assignments to l_317 and l_320.
                g_95 ^= ((((((g_73[g_51] , ((safe_lshift_func_uint8_t_u_u(g_135.f0, 1)) >= ((*g_58) = ((1 ^ 0x8B14) & p_19)))) ^ (g_309 , (l_310 && (safe_mul_func_uint8_t_u_u(((safe_mul_func_uint16_t_u_u(((l_317[0][2] = l_315) != (l_320[2][1] = l_318)), 0x01CD)) ^ l_321), 0xC4))))) , p_19) != 0) , 0U) && p_19);
                if (l_45)
                    break;
            }
            // Runs for l_286 equal to 0, 8 and 16, then stops at 24.
            for (l_286 = 0; (l_286 < 18); l_286 = safe_add_func_uint8_t_u_u(l_286, 8))
            { 
                int32_t **l_325 = &g_58;
                const int32_t **l_326 = (void*)0;
                const int32_t *l_328 = &g_309.f0;
                const int32_t **l_327 = &l_328;
                const int32_t *l_330 = &l_270;
                const int32_t **l_329 = &l_330;
                // g_306 refers to g_58, the same pointer l_325 reaches. Its old value must be
                // saved here, before the next statements overwrite it.
                l_57[1] = (g_324[0][0] , (*g_306));
                (*l_325) = (void*)0;
                (*l_325) = &l_310;
                (*l_329) = ((*l_327) = &l_270);
            }
            // The != test needs the step to land exactly on -6. Starting at -24 and adding 9 gives
            // -15 and then -6, so there are two passes.
            for (l_251 = (-24); (l_251 != (-6)); l_251 = safe_add_func_uint32_t_u_u(l_251, 9))
            { 
                uint16_t l_333 = 1U;
                l_333--;
            }
        }
        (*g_337) = &l_270;
        return g_324[0][0].f2;
    }
    l_57[0] = &l_310;
    // Makes exactly one pass: l_286 starts at 0 and the decrement takes it to -1. The body sets up
    // only its own locals, so nothing it does reaches the return value.
    for (l_286 = 0; (l_286 >= 0); l_286 -= 1)
    { 
        struct S0 **l_352 = &l_319[0];
        struct S0 * const l_354 = (void*)0;
        int16_t *l_355 = &g_53;
        const uint32_t *l_363[3];
        const uint32_t **l_362 = &l_363[0];
        int32_t l_378 = 0x6C00B28FL;
        int32_t l_381 = 3;
        int8_t *l_392 = (void*)0;
        int8_t *l_393 = (void*)0;
        uint16_t *l_404 = &g_228;
        int32_t **l_405 = &l_57[0];
        uint8_t * const l_406 = &l_56;
        int32_t l_435 = 8;
        int32_t l_439 = 0x34B35DC6L;
        int32_t l_440 = 0x786E9D7EL;
        uint32_t l_448 = 0U;
        int32_t l_479 = (-1);
        int32_t l_480 = (-5);
        int32_t l_481 = 0xCFCDDD6CUL;
        int32_t l_482 = 0xCFC25F2CUL;
        int32_t l_483 = 0x4F424DB9L;
        int32_t l_484 = 6;
        int32_t l_485 = (-6);
        uint32_t l_486[3];
        int i;
        for (i = 0; i < 3; i++)
            l_363[i] = &g_77;
        for (i = 0; i < 3; i++)
            l_486[i] = 1U;
    }
    return (*g_503);
}



// Updates g_101[1][3] and then branches on *p_33. The nonzero arm returns p_35 after modifying
// g_73[0] and g_59, while the zero arm sets g_59 to 1 and returns it. p_33 must be valid because
// it is dereferenced on both routes.
static int16_t  func_31(uint32_t  p_32, int32_t * p_33, int16_t  p_34, int16_t  p_35)
{ 
    uint8_t l_64 = 0x1A;
    int32_t l_75[2];
    uint16_t l_109 = 0U;
    uint32_t *l_160[4];
    uint32_t **l_159 = &l_160[3];
    int32_t *l_179 = &g_59;
    struct S0 *l_216 = &g_135;
    struct S0 **l_215 = &l_216;
    uint8_t l_230 = 0xF5;
    uint32_t l_243 = 0x5F9FC92BL;
    int i;
    for (i = 0; i < 2; i++)
        l_75[i] = 0x5C241E97L;
    for (i = 0; i < 4; i++)
        l_160[i] = &g_77;
    // This replaces the caller's p_32 with 14. Since 14 > 26 is false the body is skipped, and the
    // later code works with 14.
    for (p_32 = 14; (p_32 > 26); p_32++)
    { 
        int32_t l_71 = 1;
        uint32_t *l_72 = (void*)0;
        uint32_t *l_74 = (void*)0;
        uint32_t *l_76 = &g_77;
        uint32_t *l_80 = &g_81;
        int32_t l_94 = 0xD29EDD65UL;
        int32_t l_103 = 0xE681A9B7UL;
        int32_t l_105[4] = {0x15DCBD5DL,0x15DCBD5DL,0x15DCBD5DL,0x15DCBD5DL};
        int16_t l_108 = (-1);
        const uint32_t *l_119 = &g_77;
        uint8_t l_166[1];
        uint16_t *l_182 = &g_51;
        int i;
        for (i = 0; i < 1; i++)
            l_166[i] = 0x13;
    }
    (*g_184) ^= (*l_179);
    // The commas make *p_33 the tested value. The earlier operands still run, including l_75[1] &=
    // 1, which reduces 0x5C241E97 to 1, and a volatile read of g_178.f0.
    if (((*l_179) , (((*g_58) , (safe_mod_func_int32_t_s_s((safe_mul_func_uint16_t_u_u((*l_179), (((((g_104 , ((void*)0 != &g_51)) , (safe_add_func_uint8_t_u_u(((safe_add_func_int32_t_s_s(((safe_sub_func_int32_t_s_s((*p_33), (l_75[1] &= ((void*)0 != &l_109)))) < 255U), (*l_179))) < 0xFB), 0x16))) | 0x11) && g_178.f0) && p_32))), g_95))) , (*p_33))))
    { 
        // Masking g_73[0] with p_32, now 14, turns 0x9ADD into 12. The comparison of 0 or 1
        // against 12 is then true, so bit 0 of g_59 gets set.
        int16_t *l_195 = &g_73[0];
        (*l_179) |= ((g_135.f0 > (*p_33)) <= ((*l_195) &= p_32));
        // p_35 was copied at the call, so the change just made to g_59 does not affect it even
        // when the caller passed g_59.
        return p_35;
    }
    else
    { 
        int8_t l_222[3];
        int32_t l_229 = 0xB0FD5B6BUL;
        int32_t l_231 = (-2);
        int32_t l_234 = (-8);
        int32_t l_236 = 0x501D7207L;
        int32_t l_237 = 0xBB43ABC6UL;
        int32_t l_238 = 0x7EA47AE8L;
        int32_t l_239 = 0x03903176L;
        int32_t l_240 = 4;
        int32_t l_241 = 0xEED14109UL;
        int32_t l_242[2][3] = {{0x57D9B5C9L,0x57D9B5C9L,(-7)},{0x57D9B5C9L,0x57D9B5C9L,(-7)}};
        int i, j;
        for (i = 0; i < 3; i++)
            l_222[i] = 0xB8;
        // Counts g_93 down through 2, 1 and 0 and leaves it at -1. Each pass ends by storing the
        // result of a non-null comparison, so *l_179 finishes as 1.
        for (g_93 = 2; (g_93 >= 0); g_93 -= 1)
        { 
            struct S0 *l_196 = &g_135;
            (*l_179) ^= ((void*)0 != l_196);
            (*l_179) = ((void*)0 != &g_184);
        }
        for (l_109 = 0; (l_109 > 2); l_109 = safe_add_func_int16_t_s_s(l_109, 1))
        { 
            int32_t **l_199 = &l_179;
            l_199 = &p_33;
            return p_32;
        }
        // A single pass that raises l_109 to 1. The body only prepares block-local variables.
        for (l_109 = 0; (l_109 <= 0); l_109 += 1)
        { 
            int16_t l_200 = 0xB8F5;
            int32_t l_201 = (-1);
            int32_t *l_211 = &g_93;
            uint16_t *l_223 = (void*)0;
            uint16_t *l_224 = &g_51;
            uint16_t *l_225 = &g_226;
            uint16_t *l_227[4][3] = {{&g_228,&g_228,&l_109},{&g_228,&g_228,&g_228},{&g_228,&g_228,&l_109},{&g_228,&g_228,&g_228}};
            int32_t l_235[1][2];
            int i, j;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 2; j++)
                    l_235[i][j] = 0xF2B396C4UL;
            }
        }
    }
    return (*l_179);
}





// Runs func_1, then folds the scalar globals, array elements and struct fields into a running CRC
// and reports it. Pointer globals are not passed in, which keeps addresses that may differ between
// runs out of the result.
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    // The lookup table has to exist before the first transparent_crc call, since the checksum is
    // computed from it.
    crc32_gentab();
    // The returned value is dropped, so func_1 influences the checksum only through the globals it
    // changes.
    func_1();
    // A CRC depends on input order, so moving, adding or removing any of these calls changes the
    // final checksum even if the globals hold the same values.
    transparent_crc(g_4, "g_4", print_hash_value);
    // Contributes 0 rather than the initial 9, because func_1 cleared g_8.
    transparent_crc(g_8, "g_8", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 4; j++)
        {
            // The label is a fixed string, so i and j in it are not replaced by the current
            // indices. The loop bounds must match the array's declared dimensions.
            transparent_crc(g_42[i][j], "g_42[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_51, "g_51", print_hash_value);
    transparent_crc(g_53, "g_53", print_hash_value);
    transparent_crc(g_59, "g_59", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_73[i], "g_73[i]", print_hash_value);

    }
    transparent_crc(g_77, "g_77", print_hash_value);
    transparent_crc(g_81, "g_81", print_hash_value);
    transparent_crc(g_93, "g_93", print_hash_value);
    transparent_crc(g_95, "g_95", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_96[i][j], "g_96[i][j]", print_hash_value);

        }
    }
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_101[i][j], "g_101[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_102, "g_102", print_hash_value);
    transparent_crc(g_104, "g_104", print_hash_value);
    // Fields are added one at a time instead of as raw struct bytes, so padding cannot influence
    // the checksum.
    transparent_crc(g_135.f0, "g_135.f0", print_hash_value);
    transparent_crc(g_135.f1, "g_135.f1", print_hash_value);
    transparent_crc(g_135.f2, "g_135.f2", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_157[i], "g_157[i]", print_hash_value);

    }
    transparent_crc(g_178.f0, "g_178.f0", print_hash_value);
    transparent_crc(g_178.f1, "g_178.f1", print_hash_value);
    transparent_crc(g_178.f2, "g_178.f2", print_hash_value);
    transparent_crc(g_226, "g_226", print_hash_value);
    transparent_crc(g_228, "g_228", print_hash_value);
    transparent_crc(g_273, "g_273", print_hash_value);
    transparent_crc(g_309.f0, "g_309.f0", print_hash_value);
    transparent_crc(g_309.f1, "g_309.f1", print_hash_value);
    transparent_crc(g_309.f2, "g_309.f2", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_324[i][j].f0, "g_324[i][j].f0", print_hash_value);
            transparent_crc(g_324[i][j].f1, "g_324[i][j].f1", print_hash_value);
            transparent_crc(g_324[i][j].f2, "g_324[i][j].f2", print_hash_value);

        }
    }
    transparent_crc(g_373.f0, "g_373.f0", print_hash_value);
    transparent_crc(g_373.f1, "g_373.f1", print_hash_value);
    transparent_crc(g_373.f2, "g_373.f2", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_376[i], "g_376[i]", print_hash_value);

    }
    transparent_crc(g_379, "g_379", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_384[i][j].f0, "g_384[i][j].f0", print_hash_value);
            transparent_crc(g_384[i][j].f1, "g_384[i][j].f1", print_hash_value);
            transparent_crc(g_384[i][j].f2, "g_384[i][j].f2", print_hash_value);

        }
    }
    transparent_crc(g_415, "g_415", print_hash_value);
    transparent_crc(g_421, "g_421", print_hash_value);
    transparent_crc(g_547, "g_547", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_553[i][j], "g_553[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_556, "g_556", print_hash_value);
    // The XOR flips all 32 bits, the usual last step of CRC-32, and must come after the last value
    // has been added.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    // The exit status is 0 whatever the checksum is, so a changed result has to be detected from
    // the output.
    return 0;
}
