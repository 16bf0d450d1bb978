/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 20 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --no-unions --no-bitfields --max-funcs 4 --max-block-depth 3 --max-block-size 4 --max-array-dim 2 --max-array-len-per-dim 4 --max-struct-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Passes a few global integers through a nested chain of calls and reports a checksum of the
// globals afterwards. main calls func_1, whose single if condition feeds the result of func_12
// into func_10 and that of func_10 into func_2. Much of the effect comes from assignments buried
// in arguments and from pointers that alias other globals, so the order in which the nested calls
// run matters. After func_1 returns, main hashes the integer globals in a fixed order.
static long __undefined;



static int32_t g_18 = 0x07D7C118L;
static int32_t g_22[1][4] = {{0xAED6B657UL,0xAED6B657UL,0xAED6B657UL,0xAED6B657UL}};
static uint16_t g_29[4] = {0U,0U,0U,0U};
static uint16_t g_32 = 0xD535;
static int16_t *g_58 = (void*)0;
static uint16_t **g_59[1] = {(void*)0};
// All four entries point at g_22[0][0], so a write through any of them changes the same integer.
static int32_t *g_72[2][2] = {{&g_22[0][0],&g_22[0][0]},{&g_22[0][0],&g_22[0][0]}};
// The volatile applies to g_71 itself; neither the pointer it leads to nor the final int32_t is
// volatile.
static int32_t ** volatile g_71 = &g_72[0][0];
static int32_t g_80 = 0x3E5B6057L;
// All bits are set, so the value depends on the type it is narrowed to: 65535 as the uint16_t
// divisor in func_10, but -1 as the int8_t argument p_6 of func_2.
static uint32_t g_99[4] = {4294967295U,4294967295U,4294967295U,4294967295U};
static int32_t ** volatile g_102 = &g_72[1][0];
// As a signed 16-bit value this is -7806. Its lowest bit is clear, and func_1 relies on that when
// it masks g_248, which starts at 1, down to 0.
static int16_t g_144 = 0xE182;
static int32_t ** volatile g_200[3][1] = {{&g_72[1][0]},{&g_72[1][0]},{&g_72[1][0]}};
static uint16_t g_228 = 0U;
static uint8_t g_248 = 1U;
static int32_t ** volatile g_298[3][4] = {{(void*)0,&g_72[0][0],&g_72[0][0],&g_72[0][0]},{&g_72[0][0],&g_72[0][0],(void*)0,&g_72[0][0]},{&g_72[0][0],&g_72[0][0],&g_72[0][0],(void*)0}};
static int32_t ** volatile g_299 = (void*)0;
static int32_t ** volatile g_302 = &g_72[1][0];
static int8_t g_333 = 0x26;
// Makes (*g_363) another name for g_228, so the decrement that func_10 applies through this
// pointer lands in g_228.
static uint16_t *g_363 = &g_228;
static int32_t g_404[4] = {0x5F03F7D2L,0x5F03F7D2L,0x5F03F7D2L,0x5F03F7D2L};
static volatile int32_t g_486[3] = {0,0,0};
static int16_t g_489 = 0xDC36;
static volatile uint8_t g_498 = 1U;
static int32_t *g_500 = &g_80;



static uint8_t  func_1(void);
static int32_t  func_2(uint32_t  p_3, uint16_t  p_4, int32_t  p_5, int8_t  p_6, int32_t  p_7);
static uint16_t  func_10(int32_t  p_11);
static uint8_t  func_12(uint32_t  p_13, int32_t  p_14, uint32_t  p_15, int32_t  p_16, uint32_t  p_17);




// Returns 254 through the first branch of its if. The lasting changes are made while the condition
// is evaluated: g_22[0][1] and g_248 directly here, and g_228 and g_59 inside func_10.
static uint8_t  func_1(void)
{ 
    int32_t l_19 = 1;
    int32_t *l_20 = (void*)0;
    int32_t *l_21 = &g_22[0][1];
    uint8_t *l_361 = (void*)0;
    uint8_t *l_362 = &g_248;
    uint32_t l_387[1];
    int32_t **l_499 = (void*)0;
    int32_t *l_501 = &g_18;
    int32_t *l_502 = &g_22[0][2];
    int32_t *l_503 = &g_22[0][0];
    int32_t *l_504 = &g_22[0][2];
    int32_t *l_505 = &g_22[0][0];
    int32_t *l_506[1];
    int8_t l_507 = 0x33;
    int8_t l_508 = 0xD7;
    int8_t l_509 = 5;
    int16_t l_510 = 1;
    int32_t l_511 = 0xA8FED796UL;
    int32_t l_512[1][1];
    uint8_t l_513 = 0xC8;
    int i, j;
    // l_387 needs its value before the condition, where it is ORed into the first argument for
    // func_2 and keeps that argument nonzero.
    for (i = 0; i < 1; i++)
        l_387[i] = 0x10125AF4L;
    for (i = 0; i < 1; i++)
        l_506[i] = &g_22[0][1];
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_512[i][j] = 4;
    }
    // Evaluated from the inside out. g_22[0][1] is masked with g_18 to 0x06D68010, and func_12
    // returns 0. g_248 becomes 1 & 0xE182 = 0, so the comparison chain gives 1 and func_10(1)
    // returns 1. Then 1 * 0xE182 ORed with 0x10125AF4 is 0x1012FBF6, which func_2 passes back, so
    // the test is true. The other arguments of func_2 are not changed by the nested calls, so
    // their evaluation order does not affect the result.
    if (func_2(((safe_mul_func_uint16_t_u_u(func_10((func_12(g_18, l_19, g_18, ((*l_21) &= g_18), g_18) <= ((l_21 != l_20) <= (!((*l_362) &= ((1U && l_19) , g_144)))))), g_144)) | l_387[0]), g_144, g_80, g_99[1], g_29[0]))
    { 
        uint16_t l_463 = 65534U;
        // Narrowing to uint8_t keeps the low byte: 65534 is 0xFFFE, so the caller gets 254.
        return l_463;
    }
    else
    { 
        uint8_t l_468 = 0x5D;
        int16_t *l_487 = (void*)0;
        int16_t *l_488 = &g_489;
        int32_t *l_490 = (void*)0;
        int32_t *l_491 = &g_18;
        // g_18 is both counter and index, and l_387 has one element, so the limit 0 must not grow.
        // The return keeps the low byte of 0x10125AF4, which is 0xF4 or 244.
        for (g_18 = 0; (g_18 <= 0); g_18 += 1)
        { 
            int i;
            return l_387[g_18];
        }
lbl_493:
        if (g_144)
            goto lbl_492;
lbl_492:
        (*l_491) ^= ((((safe_mul_func_uint8_t_u_u((((((((0x34 <= (safe_div_func_int32_t_s_s(l_468, g_144))) <= (safe_add_func_int16_t_s_s((*l_21), ((*l_488) = (((((safe_sub_func_int16_t_s_s(((safe_lshift_func_int8_t_s_s(((safe_add_func_uint8_t_u_u((safe_unary_minus_func_int32_t_s(((((safe_add_func_uint32_t_u_u((safe_add_func_uint8_t_u_u((g_22[0][1] , (((((&g_80 != &l_19) || (safe_mod_func_uint16_t_u_u((safe_div_func_uint32_t_u_u(((((l_361 = &g_248) != (void*)0) < g_333) , 0x5A2CC3E8L), g_32)), g_404[0]))) == (*l_21)) , &g_248) != l_362)), g_404[0])), 0xAFA2DF2FUL)) , 0x3756) == g_333) , l_468))), g_404[0])) != l_468), 6)) || 1U), l_468)) && 0x871F) , g_486[1]) , &l_468) != (void*)0))))) , 0U) , 1U) ^ 0xF2CD21EDUL) , &g_363) == &g_363), 246U)) || g_99[1]) && 0U) < l_468);
        if (g_144)
            goto lbl_493;
    }
    (*l_501) |= ((((safe_rshift_func_int16_t_s_u(((void*)0 == &l_362), (*g_363))) , ((g_22[0][1] && (safe_lshift_func_uint16_t_u_u(g_498, (*l_21)))) , &g_486[1])) == (g_500 = &l_19)) , ((*l_21) , (**g_102)));
    l_513++;
    return (*l_501);
}



// Hands p_3 back as a signed value; the other parameters do not influence the result. The
// expression before the loop toggles the lowest bit of g_404[0] only if g_228 is nonzero. As
// func_10 has just brought g_228 back to 0, g_404[0] keeps its value. Its embedded writes to
// g_59[0] and (**l_392) sit behind 0x89 ||, so they are skipped.
static int32_t  func_2(uint32_t  p_3, uint16_t  p_4, int32_t  p_5, int8_t  p_6, int32_t  p_7)
{ 
    int32_t **l_392 = &g_72[0][0];
    uint16_t **l_399 = (void*)0;
    uint16_t **l_400 = &g_363;
    uint8_t *l_401 = (void*)0;
    uint8_t *l_402[4] = {&g_248,&g_248,&g_248,&g_248};
    int32_t *l_403 = &g_404[0];
    int i;
    (*l_403) ^= ((safe_rshift_func_uint8_t_u_s((safe_mul_func_int8_t_s_s((((((l_392 == &g_72[1][1]) || (safe_rshift_func_uint8_t_u_s(((p_5 & (g_333 & ((safe_sub_func_uint32_t_u_u((0x89 || ((**l_392) = (((g_59[0] = l_399) == (l_400 = l_399)) == 0x20))), ((p_6 , p_4) , p_4))) | 0x723D8275L))) , g_99[1]), p_4))) , g_18) < 1U) < 255U), g_29[3])), g_99[1])) || g_228);
    // p_7 starts at 0 and 0 > 5 is false, so the body is passed over and control goes straight to
    // the return.
    for (p_7 = 0; (p_7 > 5); p_7 = safe_add_func_int16_t_s_s(p_7, 4))
    { 
        uint32_t l_407 = 0U;
        int32_t *l_408 = &g_22[0][1];
        int32_t *l_409[1][3];
        uint16_t **l_415 = &g_363;
        int16_t l_420 = (-1);
        const int8_t l_440 = (-8);
        int32_t l_455 = 0xE966CF98UL;
        int i, j;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 3; j++)
                l_409[i][j] = &g_404[0];
        }
        l_407 = (*l_403);
        (*l_392) = (*l_392);
        if ((**l_392))
        { 
            int8_t l_421 = 0xED;
            int32_t l_437 = 0xF7F1DFFAUL;
            int32_t l_439 = 0x4A77EA4BL;
            (*l_392) = l_408;
            // The limit 3 matches the last index of both g_29 and g_99, which p_5 subscripts
            // together; shortening either array means lowering it.
            for (p_5 = 0; (p_5 <= 3); p_5 += 1)
            { 
                int i;
                (*l_392) = l_409[0][0];
                (**l_392) = g_29[p_5];
                (*l_392) = ((safe_lshift_func_uint8_t_u_u(((*l_403) ^= (safe_div_func_uint16_t_u_u((+g_29[p_5]), g_99[p_5]))), ((void*)0 == &l_409[0][0]))) , (*l_392));
                l_415 = &g_363;
            }
            if ((**g_102))
                continue;
            for (g_144 = 0; (g_144 <= 3); g_144 += 1)
            { 
                const int8_t l_436[1] = {(-4)};
                int32_t **l_438 = &l_409[0][0];
                int i;
                (*l_403) = ((safe_rshift_func_uint16_t_u_u(((l_439 |= ((safe_mul_func_uint8_t_u_u((g_404[0] | ((((l_420 <= (((g_248 = (l_421 = g_29[2])) <= (safe_sub_func_uint8_t_u_u((safe_rshift_func_int8_t_s_u((safe_add_func_uint8_t_u_u((safe_rshift_func_int16_t_s_s(((safe_div_func_uint32_t_u_u((65530U ^ (((g_18 | (p_7 || (safe_sub_func_int8_t_s_s((((p_3 != (g_99[0] , ((l_437 = (safe_lshift_func_int16_t_s_s((((((*l_408) = p_7) , l_436[0]) & p_7) || 0x2DC3), l_436[0]))) || p_3))) , l_438) != &l_403), (**l_438))))) >= g_32) , p_7)), g_29[0])) || (-3)), 12)), g_228)), p_6)), 5U))) >= 0x55)) || p_3) && l_421) >= p_6)), p_4)) > p_4)) > (*l_403)), l_440)) , (**l_438));
            }
        }
        else
        { 
            uint8_t **l_450 = &l_402[2];
            int16_t *l_451 = &g_144;
            int32_t l_454 = 0x577CF98AL;
            int32_t l_459[2];
            int i;
            for (i = 0; i < 2; i++)
                l_459[i] = (-7);
            if ((p_3 > ((((((safe_add_func_int32_t_s_s((((**l_415) = ((**l_392) = (((1U & 0xC7) , ((((4294967295U ^ (safe_div_func_uint8_t_u_u((safe_rshift_func_uint16_t_u_u((safe_unary_minus_func_uint16_t_u((((*l_451) = (safe_add_func_int8_t_s_s(1, (((*l_403) , l_401) == ((*l_450) = (void*)0))))) > (safe_mul_func_int16_t_s_s(((((l_454 , (*l_403)) != g_99[1]) || g_404[1]) , p_7), 0xFB77))))), l_454)), 0x53))) & 0xDDE4) < p_3) == l_455)) , 0x4998))) , p_6), p_6)) || 0) , (**g_71)) , 0xC6697DB4UL) && g_404[0]) <= p_6)))
            { 
                uint32_t l_456 = 0x26FE76D8L;
                --l_456;
            }
            else
            { 
                uint8_t l_460 = 0U;
                --l_460;
            }
        }
    }
    return p_3;
}



// Returns its argument cut to 16 bits, and clears g_22[0][1] on the way. The long operand of the
// modulo ends in a comma with l_377, so the modulo is 3 % 65535 = 3. l_384 becomes 3, and 3 >
// g_333 is false with g_333 at 38, so 0 is stored.
static uint16_t  func_10(int32_t  p_11)
{ 
    uint16_t **l_376 = &g_363;
    int32_t l_377 = 3;
    int8_t *l_383 = &g_333;
    int32_t l_384 = 0;
    int32_t *l_385 = (void*)0;
    int32_t *l_386 = &g_22[0][1];
    // The global counter is left at 1 after filling the single element of g_59. The next statement
    // then decrements it through l_376 and g_363, which brings g_228 to 0. Counting in a local
    // instead would make that decrement start from the old g_228.
    for (g_228 = 0; g_228 < 1; g_228 += 1)
    {
        g_59[g_228] = &g_363;
    }
    (*l_386) = ((l_384 |= (safe_mod_func_uint16_t_u_u((((safe_sub_func_int8_t_s_s((g_22[0][1] , (safe_sub_func_uint8_t_u_u(((((safe_add_func_uint16_t_u_u(p_11, (safe_rshift_func_int16_t_s_u((((1U | ((safe_div_func_int32_t_s_s((l_376 == (l_377 , (void*)0)), ((safe_lshift_func_int16_t_s_u((p_11 ^ (((+(l_377 >= ((**l_376)--))) || g_99[1]) >= l_377)), 2)) || l_377))) ^ g_248)) , l_383) == l_383), 0)))) == l_377) != l_377) , l_377), l_377))), g_99[1])) == p_11) , l_377), g_99[0]))) > g_333);
    return p_11;
}



// Returns g_29[0] narrowed to 8 bits, which is 0, whatever the arguments are. The locals set up
// before the return do not affect it, so in func_1 the call matters for this 0 and for the masking
// of g_22[0][1] done in its argument list.
static uint8_t  func_12(uint32_t  p_13, int32_t  p_14, uint32_t  p_15, int32_t  p_16, uint32_t  p_17)
{ 
    int32_t *l_25[3][4] = {{(void*)0,(void*)0,&g_18,&g_22[0][1]},{(void*)0,(void*)0,(void*)0,&g_18},{(void*)0,&g_18,&g_18,(void*)0}};
    uint16_t *l_28 = &g_29[0];
    uint16_t *l_30 = (void*)0;
    uint16_t *l_31 = &g_32;
    int16_t * const l_70[1][1] = {{(void*)0}};
    uint16_t l_128 = 0U;
    uint8_t *l_247[4];
    uint16_t l_273 = 0x32F7;
    uint8_t l_324 = 5U;
    int16_t l_331 = 0xCCAA;
    int32_t *l_357[4][3] = {{(void*)0,&g_22[0][1],&g_22[0][1]},{&g_22[0][1],&g_22[0][2],&g_22[0][1]},{(void*)0,&g_22[0][2],(void*)0},{&g_22[0][2],&g_22[0][1],&g_22[0][1]}};
    int i, j;
    for (i = 0; i < 4; i++)
        l_247[i] = &g_248;
    return g_29[0];
}





// The result of func_1 is dropped, and the checksum reflects the globals it leaves behind. Pointer
// globals are not hashed, because their addresses can vary between runs.
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    // Builds the lookup table that the transparent_crc calls below depend on, so it has to stay
    // ahead of them.
    crc32_gentab();
    func_1();
    transparent_crc(g_18, "g_18", print_hash_value);
    // The running CRC depends on order, so elements must be fed with the same nesting and
    // direction to reproduce the same checksum.
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_22[i][j], "g_22[i][j]", print_hash_value);

        }
    }
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_29[i], "g_29[i]", print_hash_value);

    }
    transparent_crc(g_32, "g_32", print_hash_value);
    transparent_crc(g_80, "g_80", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_99[i], "g_99[i]", print_hash_value);

    }
    transparent_crc(g_144, "g_144", print_hash_value);
    transparent_crc(g_228, "g_228", print_hash_value);
    transparent_crc(g_248, "g_248", print_hash_value);
    transparent_crc(g_333, "g_333", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_404[i], "g_404[i]", print_hash_value);

    }
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_486[i], "g_486[i]", print_hash_value);

    }
    transparent_crc(g_489, "g_489", print_hash_value);
    transparent_crc(g_498, "g_498", print_hash_value);
    // Applies the final CRC-32 inversion to the accumulated value, so it must come after the last
    // global has been folded in.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
