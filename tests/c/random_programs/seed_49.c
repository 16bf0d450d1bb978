/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 49 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --no-unions --no-bitfields --max-funcs 4 --max-block-depth 3 --max-block-size 4 --max-array-dim 2 --max-array-len-per-dim 4 --max-struct-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Runs a set of mutually dependent functions over static globals and hashes the integer globals
// into one CRC-32 checksum. func_1 is the entry point; its first loop nests the others, with
// func_23 feeding func_18, whose struct goes to func_16. With the initial values that loop is not
// entered and func_1 returns from its second loop, so g_3 and g_13 become 0 and the other hashed
// globals keep their initial values. Many globals are reachable through several pointers, such as
// g_7 through g_96 and g_218, so a store in one function can change what another one reads.
static long __undefined;


struct S0 {
   const int16_t  f0;
};


static volatile int32_t g_2 = 0xE2DB58E4UL;
static int32_t g_3 = (-1);
static int32_t g_7 = 0x90BE4438UL;
static int16_t g_11 = 0x7394;
static volatile int32_t g_12 = 0x515FDC8DL;
static uint32_t g_13 = 1U;
static int16_t g_56 = 1;
static volatile int32_t ** volatile g_60 = (void*)0;
static uint8_t g_62 = 0x24;
static uint8_t g_66 = 0xBE;
static uint8_t g_68 = 0xCF;
static int32_t *g_96 = &g_7;
static uint32_t g_119 = 0x850C21D3UL;
static uint8_t *g_140 = &g_62;
// Two dereferences from here reach g_62: g_139 points to g_140, which points to g_62.
static uint8_t * volatile *g_139 = &g_140;
static uint16_t g_175 = 0U;
static int16_t g_178 = 0xD215;
static volatile uint8_t g_180 = 0xBB;
static uint32_t g_205[3][4] = {{4294967286U,0x7623DB1CL,4294967286U,4294967286U},{0x7623DB1CL,0x7623DB1CL,4294967288U,0x7623DB1CL},{0x7623DB1CL,4294967286U,4294967286U,0x7623DB1CL}};
static uint8_t *g_217 = &g_62;
static int32_t * volatile g_218 = &g_7;
// These entries start out pointing at g_11. func_16 redirects element 0 to g_178, so a write
// through the table can land in a different global after that call.
static int16_t *g_231[4] = {&g_11,&g_11,&g_11,&g_11};
static int16_t *g_232[3][4] = {{&g_56,&g_56,&g_56,&g_56},{&g_56,&g_56,&g_56,&g_56},{&g_56,&g_56,&g_56,&g_56}};
static int8_t g_265 = 0;
static int32_t ** volatile g_295 = (void*)0;
static int32_t ** volatile g_296 = (void*)0;
static int32_t ** volatile g_297 = (void*)0;
static uint16_t *g_315 = (void*)0;
static int8_t g_331 = 0x5B;
static int32_t g_343[1][2] = {{(-10),(-10)}};
static volatile int16_t g_348 = 8;
static struct S0 g_381 = {0x5928};
static int32_t ** volatile g_401 = (void*)0;
static int8_t *g_427 = &g_331;
static int16_t g_454 = 0x3A5F;
static int32_t * volatile g_456 = &g_3;
static int32_t * const  volatile g_471[3] = {&g_3,&g_3,&g_3};
static int32_t ** volatile g_478 = &g_96;
static uint32_t g_501 = 4294967295U;
static const volatile uint8_t g_531 = 1U;
static int32_t ** volatile g_545[2] = {(void*)0,(void*)0};
// Points at the variable g_217 rather than at a byte, so *g_564 follows when func_18 redirects
// g_217.
static uint8_t **g_564 = &g_217;
static uint8_t g_570[2][4] = {{0U,0U,0U,0U},{0U,0U,0U,0U}};
static int32_t ** volatile g_572 = &g_96;
static volatile struct S0 * volatile *g_616 = (void*)0;
static uint32_t *g_639 = (void*)0;
static volatile struct S0 * volatile g_643 = (void*)0;



static uint16_t  func_1(void);
static uint16_t  func_16(struct S0  p_17);
static struct S0  func_18(uint8_t  p_19, int16_t  p_20, uint32_t  p_21, int32_t * const  p_22);
static int16_t  func_23(int32_t * p_24, int32_t * p_25);




// Returns from the first loop whose body runs. From the initial state that is the loop over g_13,
// which yields g_180, 0xBB or 187. The local arrays are filled first because they are declared
// without initializers.
static uint16_t  func_1(void)
{ 
    int32_t *l_27 = (void*)0;
    int32_t l_214 = 0x580385B4L;
    uint8_t l_215[2][4] = {{2U,2U,250U,0x53},{0x53,250U,250U,0x53}};
    const uint32_t l_372 = 0x79076487L;
    int32_t l_389 = 0;
    int32_t l_392 = 0x11E3BC39L;
    int32_t l_393 = (-1);
    int32_t l_394 = 0xBF53F7FCUL;
    int32_t l_395 = 0xF65CCC25UL;
    int32_t l_407 = 0xB71DFB4FUL;
    int8_t l_420 = 3;
    int8_t ** const l_429 = &g_427;
    struct S0 *l_449 = &g_381;
    struct S0 *l_450 = (void*)0;
    const uint32_t l_452 = 0x4EA68FB3L;
    uint8_t l_502[2][4] = {{0xBC,9U,0xBC,0xBC},{9U,9U,1U,9U}};
    uint32_t l_503 = 0U;
    uint8_t l_525 = 253U;
    uint8_t l_577[4];
    int16_t l_586[1][1];
    int32_t l_606[1];
    int32_t l_627 = (-4);
    int8_t **l_633 = &g_427;
    uint16_t * const l_674 = (void*)0;
    uint32_t l_688[2];
    int i, j;
    for (i = 0; i < 4; i++)
        l_577[i] = 0xB1;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_586[i][j] = (-8);
    }
    for (i = 0; i < 1; i++)
        l_606[i] = 0;
    for (i = 0; i < 2; i++)
        l_688[i] = 1U;
    // 0 is not less than or equal to -12, so the body is skipped and the lasting effect is g_3 =
    // 0. The counter is a global, so its start value replaces the initial -1 and reaches the
    // checksum.
    for (g_3 = 0; (g_3 <= (-12)); g_3 = safe_sub_func_uint8_t_u_u(g_3, 8))
    { 
        int32_t *l_6 = &g_7;
        int32_t *l_8 = &g_7;
        int32_t *l_9 = &g_7;
        int32_t *l_10[4][1];
        uint8_t l_26[3][4] = {{255U,255U,255U,255U},{255U,255U,255U,255U},{255U,255U,255U,255U}};
        uint16_t *l_371 = &g_175;
        int i, j;
        for (i = 0; i < 4; i++)
        {
            for (j = 0; j < 1; j++)
                l_10[i][j] = &g_7;
        }
        // func_23 branches on g_13, so lowering it first affects the nested calls: 1 becomes 0,
        // while 0 would wrap to 4294967295. The next statement stores the result of func_16 in
        // g_175 and compares it with l_372. A uint16_t cannot exceed 65535 and so cannot equal
        // 0x79076487, which means g_7 receives 0.
        --g_13;
        (*l_9) = (1 <= (((*l_371) = func_16(func_18(((func_23((l_26[0][0] , &g_3), l_27) < g_3) && ((((void*)0 == l_27) == (((safe_mod_func_uint32_t_u_u((((safe_sub_func_uint32_t_u_u((((safe_div_func_uint16_t_u_u((*l_9), g_3)) , 0x21FF) < g_178), 0x522D9FCFL)) & (*l_8)) > g_13), (*l_9))) && 9) == (*l_9))) | g_68)), l_214, l_215[1][1], &g_3))) == l_372));
        // The return comes on the first pass, while g_178 is 0. g_13 is narrowed to uint16_t on
        // the way out.
        for (g_178 = 0; (g_178 >= (-22)); g_178--)
        { 
            return g_13;
        }
    }
    // Clears g_13 and returns on the first pass. The order matters for the checksum, since g_13 is
    // hashed as 0 and not as its initial 1.
    for (g_13 = 0; (g_13 <= 3); g_13 += 1)
    { 
        return g_180;
    }
    // g_7 is the counter and a global, so code in the body that writes through g_96 while it
    // points at g_7 would change the number of passes.
    for (g_7 = 0; (g_7 <= 3); g_7 += 1)
    { 
        uint32_t l_375 = 4294967295U;
        struct S0 *l_380[1];
        struct S0 **l_379 = &l_380[0];
        int32_t l_390[2];
        uint8_t l_396 = 0x67;
        int8_t *l_426 = (void*)0;
        int8_t **l_425[2];
        uint32_t *l_428[3][1];
        uint8_t *l_444 = &g_66;
        int32_t l_533 = 0x8B616CD6UL;
        int32_t *l_546 = &l_407;
        uint16_t l_568 = 0x35F5;
        uint16_t *l_604 = &g_175;
        int16_t l_605[4] = {(-5),(-5),(-5),(-5)};
        int8_t l_607 = 0x8E;
        uint16_t l_608 = 0x35B6;
        int16_t *l_609 = &g_56;
        int32_t l_619[4] = {0x2A235D3CL,0x2A235D3CL,0x2A235D3CL,0x2A235D3CL};
        uint16_t l_649 = 0U;
        uint32_t l_681 = 0x341C5B85L;
        uint32_t l_685 = 0x019CC219L;
        int i, j;
        for (i = 0; i < 1; i++)
            l_380[i] = &g_381;
        for (i = 0; i < 2; i++)
            l_390[i] = 0x2EE50645L;
        for (i = 0; i < 2; i++)
            l_425[i] = &l_426;
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 1; j++)
                l_428[i][j] = (void*)0;
        }
        for (g_13 = 0; (g_13 <= 3); g_13 += 1)
        { 
            struct S0 *l_376[3];
            struct S0 **l_377 = &l_376[0];
            uint16_t *l_378 = &g_175;
            int32_t l_382 = 0x0CA0BBB4L;
            uint32_t *l_383 = &g_205[2][0];
            int32_t l_384 = 0xA215B597UL;
            int32_t *l_385 = &g_3;
            int32_t *l_386 = &g_343[0][0];
            int32_t *l_387 = (void*)0;
            int32_t *l_388[1][3];
            int8_t l_391[1];
            int i, j;
            for (i = 0; i < 3; i++)
                l_376[i] = (void*)0;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 3; j++)
                    l_388[i][j] = &g_343[0][1];
            }
            for (i = 0; i < 1; i++)
                l_391[i] = 5;
            // l_375 is 4294967295, so the loop is left on its first pass with g_13 at 0, before
            // the stores to g_3, g_175 and g_205 below.
            if (l_375)
                break;
            (*l_377) = l_376[0];
            (*l_385) |= (((((((*l_378) |= g_56) || ((((l_379 = l_379) == &l_380[0]) , (l_382 && ((**g_139) , (l_382 = (((*l_383) = (l_372 && g_62)) , l_375))))) >= g_348)) >= 1) | l_384) , g_231[g_13]) != g_231[g_13]);
            --l_396;
        }
        // 28 is not below -8, so the body is skipped and g_96 keeps its target. Each pass of the
        // outer loop still leaves l_394 at 28.
        for (l_394 = 28; (l_394 < (-8)); l_394 = safe_sub_func_uint8_t_u_u(l_394, 9))
        { 
            int32_t **l_402 = &g_96;
            int32_t *l_403 = &l_392;
            int32_t *l_404 = &l_393;
            int32_t *l_405 = &l_390[1];
            int32_t *l_406[3][2] = {{&g_343[0][0],&g_343[0][0]},{&l_393,&g_343[0][0]},{&g_343[0][0],&l_393}};
            uint32_t l_408 = 4294967294U;
            int i, j;
            (*l_402) = &l_394;
            --l_408;
        }
    }
    return g_531;
}



// Returns g_3 narrowed to uint16_t; p_17 is not read. The lasting effects are redirected entries
// in g_231 and g_232 and a new value in g_178.
static uint16_t  func_16(struct S0  p_17)
{ 
    int16_t l_223 = 0;
    int32_t l_224[1][1];
    int32_t * const *l_225 = &g_96;
    int16_t *l_228 = (void*)0;
    int16_t **l_227 = &l_228;
    int16_t *l_230[2];
    int16_t **l_229[4][3] = {{&l_230[0],&l_230[1],&l_230[0]},{(void*)0,(void*)0,(void*)0},{&l_230[0],&l_230[1],&l_230[0]},{(void*)0,(void*)0,(void*)0}};
    int32_t *l_233 = &l_224[0][0];
    uint32_t l_287 = 0x17D44FB6L;
    int8_t * const l_309 = &g_265;
    uint16_t l_345 = 0x8506;
    uint8_t l_363 = 0x6C;
    int i, j;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_224[i][j] = 0x0FA5D7BFL;
    }
    for (i = 0; i < 2; i++)
        l_230[i] = &g_11;
    // The statement after this one chains its assignments from right to left, so l_228, g_231[0]
    // and g_232[2][2] all end up pointing at g_178. The comparison with the address of the local
    // l_223 is then 0, and masking with it leaves l_224[0][0] at 0.
    l_224[0][0] = l_223;
    (*l_233) = ((l_225 != (void*)0) & (+(&l_223 == (g_232[2][2] = (g_231[0] = ((*l_227) = &g_178))))));
    // Counts through five values, -18 to -14, and leaves g_178 at -13.
    for (g_178 = (-18); (g_178 < (-13)); g_178++)
    { 
        uint16_t *l_248 = &g_175;
        int32_t l_263 = 0x6DED1B19L;
        const int32_t l_266 = 0xBEC7A0F7UL;
        int32_t l_288 = 0x0B3495F2L;
        int32_t l_289 = (-2);
        int8_t *l_310 = &g_265;
        uint32_t *l_321[4] = {&g_205[2][0],&g_205[2][0],&g_205[2][0],&g_205[2][0]};
        uint32_t l_358 = 0x0CD58444L;
        int32_t **l_366 = &g_96;
        int i;
    }
    return g_3;
}



// Returns a struct whose f0 is 0x2ECC; the arguments influence only the side effects. g_217 is
// redirected from g_62 to g_68, and that address is compared with *g_139, which is the address of
// g_62, giving 1. Since 1 is greater than p_19 only when p_19 is 0, the lowest bit of g_7 flips
// for p_19 = 0, and g_7 keeps its value for any other p_19.
static struct S0  func_18(uint8_t  p_19, int16_t  p_20, uint32_t  p_21, int32_t * const  p_22)
{ 
    uint8_t **l_216[1][3];
    int32_t l_221 = 0x2BC99A05L;
    struct S0 l_222 = {0x2ECC};
    int i, j;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_216[i][j] = (void*)0;
    }
    (*g_218) ^= (((*g_139) != (g_217 = &g_68)) > p_19);
    // 0 is not greater than 22, so the body is skipped and g_13 is left at 0.
    for (g_13 = 0; (g_13 > 22); ++g_13)
    { 
        l_221 ^= (*p_22);
        if ((*g_218))
            break;
    }
    return l_222;
}



// The value of g_13 on entry decides the result. When it is 0, g_7 and g_11 are cleared and the
// function returns 0 from the nested loops. Otherwise the loop over g_68 runs once, changes
// several globals, and g_13 comes back narrowed to int16_t. p_24 must be a valid pointer on the
// second path, where it can be dereferenced; func_1 passes the address of g_3.
static int16_t  func_23(int32_t * p_24, int32_t * p_25)
{ 
    uint16_t l_30[2][1];
    int32_t *l_32 = &g_7;
    int32_t **l_31[3][1];
    uint8_t *l_99 = &g_66;
    uint8_t **l_98 = &l_99;
    const uint32_t l_124 = 0x427E379CL;
    int32_t l_125 = 0;
    int16_t *l_144 = &g_56;
    int8_t l_152 = 0x11;
    uint32_t l_203 = 0U;
    int i, j;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_30[i][j] = 0U;
    }
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
            l_31[i][j] = &l_32;
    }
lbl_102:
    // For a nonzero g_13 this branch only redirects the local l_29, so no global changes before
    // the loop over g_68.
    if (g_13)
    { 
        int32_t *l_29 = &g_7;
        int32_t **l_28 = &l_29;
        (*l_28) = &g_3;
    }
    else
    { 
        int32_t l_33 = 1;
        int32_t l_64 = 0xF5F6F594UL;
        uint8_t l_70 = 246U;
        int32_t l_87 = 0xB3B6DF64UL;
        uint32_t l_97[4] = {4294967293U,4294967293U,4294967293U,4294967293U};
        uint32_t l_100 = 0x557C78B2L;
        int i;
lbl_90:
        // g_7 is signed, which allows the test against 0 to end the countdown at -1. Its single
        // value 0 also serves as an index into l_30.
        for (g_7 = 0; (g_7 >= 0); g_7 -= 1)
        { 
            uint16_t l_49 = 0x8E1F;
            const uint16_t l_57 = 0xDCEC;
            int32_t l_63 = 1;
            uint32_t l_71 = 1U;
            int8_t l_72 = 3;
            for (g_11 = 0; (g_11 >= 0); g_11 -= 1)
            { 
                int i, j;
                // Leaves both loops and the function at once. With g_7 at 0 the element is
                // l_30[1][0], which was set to 0 above, so a zero g_13 on entry gives the result
                // 0.
                return l_30[(g_7 + 1)][g_7];
            }
            l_33 |= (((l_31[2][0] != &p_25) == 0U) <= g_11);
            for (g_13 = 0; (g_13 <= 0); g_13 += 1)
            { 
                int32_t l_34 = 3;
                int16_t *l_54 = &g_11;
                int16_t *l_55 = &g_56;
                uint8_t *l_61 = &g_62;
                uint8_t *l_65 = &g_66;
                uint8_t *l_67[1][4] = {{&g_68,&g_68,&g_68,&g_68}};
                int32_t l_69 = 0;
                int i, j;
                // The comma operators discard the long left operand, so g_2 is assigned *p_24. The
                // left operand counts for its stores: g_66 and l_33 both get 0x3F, and g_62 gets 0
                // because l_57 (0xDCEC) cannot equal a comparison result of 0 or 1.
                g_2 = (((l_34 , (((((((safe_lshift_func_uint8_t_u_u(((-5) == (safe_lshift_func_int16_t_s_s((safe_lshift_func_uint16_t_u_s((safe_lshift_func_uint8_t_u_u(((safe_add_func_uint16_t_u_u((((l_69 ^= (safe_add_func_uint8_t_u_u((((safe_mod_func_uint8_t_u_u(l_49, (l_33 = ((*l_65) = ((safe_div_func_int8_t_s_s((((safe_sub_func_uint16_t_u_u((&l_32 == (void*)0), ((*l_55) = ((*l_54) &= l_33)))) ^ l_33) >= ((((((*l_61) = (l_57 == ((safe_rshift_func_int8_t_s_s((((void*)0 != g_60) && g_13), l_34)) != (-7)))) > g_7) == l_63) | 1) >= l_64)), 0x9B)) , 0x3F))))) , 255U) ^ l_34), l_49))) ^ l_70) > g_68), l_34)) && 0x6FC49175L), 5)), 1)), g_13))), g_7)) | (-5)) | l_34) < g_7) > g_7) , 0) < l_71)) , 0x0F59FB91L) , (*p_24));
                // l_72 is 3 here, so the pass ends before the second assignment to g_2.
                if (l_72)
                    continue;
                g_2 = (l_33 < ((-1) ^ (safe_lshift_func_int8_t_s_u((8 > (*p_24)), ((((l_64 & ((safe_add_func_int32_t_s_s((safe_rshift_func_int8_t_s_u((((l_69 ^= (0 && ((((safe_lshift_func_int16_t_s_u((l_57 > ((safe_add_func_uint16_t_u_u(((&p_25 == (((((safe_add_func_int16_t_s_s(((safe_sub_func_int32_t_s_s(l_70, 0xFFC3EBA4UL)) , l_71), l_87)) <= (-3)) | 0x89CA) < 1U) , &p_24)) <= g_11), (-1))) <= 0U)), 11)) & 0x009A) != g_68) || 0x5D))) & (*p_24)) >= g_68), l_64)), l_34)) || g_7)) < l_63) ^ g_2) < g_13)))));
            }
        }
        // The step is computed in uint16_t: -27 plus 6 gives 65515, which becomes -21 again when
        // stored in the int16_t g_11. That keeps the signed comparison with 15 meaningful.
        for (g_11 = (-27); (g_11 <= 15); g_11 = safe_add_func_uint16_t_u_u(g_11, 6))
        { 
            if (l_70)
                goto lbl_90;
            return g_56;
        }
        // Steps through -23, -20, -17, -14, -11 and -8. The sum is formed as uint32_t and
        // converted back to the signed l_87.
        for (l_87 = (-23); (l_87 <= (-8)); l_87 = safe_add_func_uint32_t_u_u(l_87, 3))
        { 
            uint32_t l_93 = 4294967289U;
            int32_t *l_101 = &g_3;
            // Tests one bit of g_62. The initial 0x24 has it clear, which selects the branch that
            // points g_96 at the caller's object and returns 4294967293 narrowed to -3.
            if ((g_62 & 2))
            { 
                --l_93;
                if (l_93)
                    continue;
            }
            else
            { 
                g_96 = p_24;
                return l_97[1];
            }
            l_98 = l_98;
            (*l_32) &= l_100;
            g_96 = (p_24 = l_101);
        }
    }
    // The bound admits only 0, so the body runs once and g_68 is left at 1. Inside the body g_68
    // is 0, so the jump back to lbl_102 is not taken.
    for (g_68 = 0; (g_68 <= 0); g_68 += 1)
    { 
        int32_t l_113 = (-8);
        uint32_t *l_118 = &g_119;
        int32_t ** const l_126 = (void*)0;
        int32_t *l_157 = &g_7;
        int32_t l_172 = 0;
        int32_t l_174 = (-3);
        if (g_68)
            goto lbl_102;
        // 1 modulo n is 0 only when n is 1 or -1, so nearly every value selects the first branch.
        // l_126 is null, so the inner comparison gives 0, and 0 minus 0x4F0D wraps to 0xB0F3,
        // whose low byte is 0xF3. The initial g_66 is too large a shift count, so the safe shift
        // returns 0xF3 unchanged; XOR with the initial g_11 gives 0x7367, and the test is true.
        // Evaluating the condition also decrements g_119.
        if (((((g_7 != 0xF9) ^ 0x9068) & g_11) , (safe_mod_func_int16_t_s_s(1, (g_11 ^ (safe_lshift_func_uint8_t_u_s((safe_lshift_func_uint16_t_u_s((safe_sub_func_uint16_t_u_u((safe_div_func_int8_t_s_s((((l_113 ^ ((((safe_mul_func_uint16_t_u_u((safe_sub_func_uint32_t_u_u(((*l_118)--), (*g_96))), (safe_div_func_uint8_t_u_u(l_124, l_125)))) ^ l_113) || 250U) == g_13)) , (void*)0) != l_126), g_11)), 0x4F0D)), 0)), g_66)))))))
        { 
            uint32_t l_143 = 4294967295U;
            int32_t l_145 = 0x3AEC32A7L;
            for (l_113 = 0; (l_113 >= 0); l_113 -= 1)
            { 
                int32_t *l_127 = &g_7;
                int i, j;
                l_127 = p_24;
                // g_56 is set in the middle of the expression. l_30[1][0] is 0 and the comma
                // yields 0xDD45CAFE, so the unsigned subtraction wraps to 0x22BA3502 and g_56
                // keeps the low half, 0x3502. l_113 must be 0 here, as it selects the second and
                // last row of l_30.
                l_145 &= ((safe_mod_func_uint32_t_u_u(((safe_add_func_int16_t_s_s((safe_mod_func_int16_t_s_s((g_56 = (safe_sub_func_uint32_t_u_u(l_30[(l_113 + 1)][g_68], ((0xD02DCD10UL & (((safe_sub_func_uint16_t_u_u((!(*p_24)), (g_66 <= ((void*)0 == g_139)))) || (((safe_add_func_uint16_t_u_u((l_143 , l_143), ((l_144 != (void*)0) > 246U))) > g_7) , g_13)) >= l_113)) , 0xDD45CAFEUL)))), g_3)), l_143)) == 0xB6), 0x40D8D5C7L)) >= 1);
            }
        }
        else
        { 
            uint16_t *l_147 = &l_30[1][0];
            int32_t l_154 = 1;
            const int16_t l_155[4] = {0x1C8C,0x1C8C,0x1C8C,0x1C8C};
            int i;
            // g_68 is 0 and the right side has its lowest bit set by the OR with 1, so the
            // comparison holds and this branch is taken. Evaluating it also stores l_113 into
            // l_30[1][0]; -8 becomes 0xFFF8.
            if (((+(g_68 <= (1U | ((((g_68 > ((*l_147) = l_113)) >= (safe_sub_func_int16_t_s_s(((((safe_rshift_func_uint8_t_u_s(((((g_66 >= l_152) , l_118) != ((!(-3)) , p_24)) & g_3), 5)) == g_13) & 9) < l_154), l_155[3]))) , 0x0F068E20L) , l_113)))) | 0U))
            { 
                // g_12 is narrowed to int16_t before the negation: 0x515FDC8D becomes 0xDC8D, or
                // -9075, so 9075 is ORed into g_7.
                g_7 |= (safe_unary_minus_func_int16_t_s(g_12));
                l_157 = p_25;
                p_24 = p_24;
            }
            else
            { 
                int32_t l_168[4] = {(-4),(-4),(-4),(-4)};
                int8_t *l_169 = &l_152;
                int i;
                (*l_32) = (((safe_div_func_int8_t_s_s((g_66 & (safe_mod_func_uint32_t_u_u((g_13 , 0U), l_155[1]))), (safe_rshift_func_int8_t_s_s(g_7, 6)))) & (((*l_169) = (((safe_rshift_func_uint16_t_u_u(l_155[3], (safe_sub_func_uint32_t_u_u((l_168[3] | (*g_96)), l_168[0])))) > (*l_157)) == l_168[3])) != (**g_139))) & l_168[0]);
            }
            l_154 |= (*p_24);
        }
        // Resetting g_119 to 0 overrides the decrement made in the condition above; after the
        // single pass it is 1.
        for (g_119 = 0; (g_119 <= 0); g_119 += 1)
        { 
            int8_t l_170[4][2] = {{(-1),(-1)},{(-1),(-1)},{(-1),(-1)},{(-1),(-1)}};
            int32_t l_171 = 0x070DB40BL;
            int32_t l_173 = 0x25F7AEEAL;
            int i, j;
            (*l_32) ^= 0;
            for (g_56 = 0; (g_56 <= 0); g_56 += 1)
            { 
                // The value is narrowed to int8_t, so only the low byte of *g_96 decides.
                // 0x90BE4438 gives 0x38, and the loop breaks with g_56 at 0. A value such as 0x100
                // gives 0, so g_175 is decremented, wrapping from 0 to 65535, and g_56 ends at 1.
                l_170[2][0] = (*g_96);
                if (l_170[2][0])
                    break;
                g_175--;
            }
            for (l_171 = 0; (l_171 <= 0); l_171 += 1)
            { 
                int32_t l_179 = 0;
                const int16_t *l_204 = (void*)0;
                int i, j;
                // Unlike the int8_t test above, this one looks at all 32 bits, so 0x100 passes
                // there as zero but stops the loop here.
                if ((*g_96))
                    break;
                ++g_180;
                // The outer comparison yields 0 or 1, so at most the lowest bit of the element
                // survives. The initial 0x7623DB1C is even, so it becomes 0 in either case.
                g_205[2][0] &= (((g_62 , l_171) ^ (safe_add_func_uint32_t_u_u(g_68, (safe_mul_func_int16_t_s_s((safe_mod_func_uint16_t_u_u((safe_div_func_uint32_t_u_u((safe_div_func_uint8_t_u_u((safe_lshift_func_int8_t_s_u(((safe_rshift_func_uint8_t_u_u(((l_144 == ((safe_div_func_uint16_t_u_u((safe_lshift_func_int8_t_s_u((((void*)0 == &l_170[2][0]) , g_180), ((safe_mod_func_int16_t_s_s((l_170[3][1] , (l_171 > l_203)), 0xBDCE)) , l_173))), g_13)) , l_204)) ^ g_68), 3)) < 0xD6), 0)), (**g_139))), 1U)), (*l_32))), l_173))))) <= g_3);
            }
            (*l_32) = l_173;
        }
    }
    return g_13;
}





int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    // Builds the lookup table that the transparent_crc calls below depend on.
    crc32_gentab();
    func_1();
    // Hashing starts only after func_1 has returned, so the final state is what counts. The
    // pointers are left out, since addresses can differ between runs; changing the order of these
    // calls changes the checksum.
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_3, "g_3", print_hash_value);
    transparent_crc(g_7, "g_7", print_hash_value);
    transparent_crc(g_11, "g_11", print_hash_value);
    transparent_crc(g_12, "g_12", print_hash_value);
    transparent_crc(g_13, "g_13", print_hash_value);
    transparent_crc(g_56, "g_56", print_hash_value);
    transparent_crc(g_62, "g_62", print_hash_value);
    transparent_crc(g_66, "g_66", print_hash_value);
    transparent_crc(g_68, "g_68", print_hash_value);
    transparent_crc(g_119, "g_119", print_hash_value);
    transparent_crc(g_175, "g_175", print_hash_value);
    transparent_crc(g_178, "g_178", print_hash_value);
    transparent_crc(g_180, "g_180", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_205[i][j], "g_205[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_265, "g_265", print_hash_value);
    transparent_crc(g_331, "g_331", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_343[i][j], "g_343[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_348, "g_348", print_hash_value);
    transparent_crc(g_381.f0, "g_381.f0", print_hash_value);
    transparent_crc(g_454, "g_454", print_hash_value);
    transparent_crc(g_501, "g_501", print_hash_value);
    transparent_crc(g_531, "g_531", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_570[i][j], "g_570[i][j]", print_hash_value);

        }
    }
    // Applies the final CRC-32 inversion and passes the checksum on for reporting.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
