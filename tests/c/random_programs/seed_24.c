/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 24 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --no-unions --no-bitfields --max-funcs 4 --max-block-depth 3 --max-block-size 4 --max-array-dim 2 --max-array-len-per-dim 4 --max-struct-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Runs a fixed computation without input and reduces the final file-scope variables to one CRC32
// that can be compared between builds. main prepares the CRC table, calls func_1 once and hashes
// the non-pointer globals in a set order. func_1 calls func_19 and func_13 from inside its outer
// loop, and func_19 calls func_30 for a pointer; results travel mostly through globals and the
// pointers that alias them. With the given start values the test of that outer loop fails at once,
// so the checksum reflects g_2 at 25 and the other globals at their initial values.
static long __undefined;



// The 6 is replaced by the header of func_1's outer loop before anything reads it.
static int32_t g_2 = 6;
static volatile int32_t g_5 = 5;
static volatile int32_t g_6[3][2] = {{0x398070ADL,0x398070ADL},{0x398070ADL,0x398070ADL},{0x398070ADL,0x398070ADL}};
static volatile int32_t g_7 = (-1);
static int32_t g_8 = (-3);
static int32_t g_26[4][1] = {{7},{(-10)},{7},{(-10)}};
static uint8_t g_43 = 1U;
static uint16_t g_45 = 0x5C1B;
static volatile int32_t *g_52 = (void*)0;
// Points at g_52, so *g_51 reads or replaces that pointer. The volatile applies to the int at the
// far end, not to either pointer.
static volatile int32_t **g_51 = &g_52;
static const int32_t *g_72 = &g_26[1][0];
// Storing to *g_71 retargets g_72, which begins at g_26[1][0]; the int itself is const when seen
// through this path.
static const int32_t **g_71 = &g_72;
static int8_t g_81[4][3] = {{0,0,0},{0,0,0},{0,0,0},{0,0,0}};
static uint16_t g_101 = 65535U;
static uint32_t g_119 = 0xD54F57EBUL;
static uint32_t g_173 = 0xBE786ADAUL;
static int32_t g_230[1] = {4};
static int32_t g_235 = 0xD3F3E70DUL;
static uint32_t g_270 = 1U;
static int8_t g_271[3] = {0xD1,0xD1,0xD1};
static int32_t g_353 = 0;
static int16_t g_355 = 0x50B2;
static uint32_t g_356 = 0U;
static uint16_t g_397 = 0xDFA8;
static uint16_t *g_432 = (void*)0;
static uint32_t g_448 = 1U;
static uint32_t *g_462 = &g_448;
// **g_461 is g_448, which func_1 also uses as a loop counter. The shown code reassigns g_461 only
// to &g_462, so *g_461 stays non-null.
static uint32_t **g_461 = &g_462;
static uint8_t g_477 = 0xE2;
static uint8_t *g_476 = &g_477;
// Alias of g_355: each store through *g_563 changes a hashed global, and func_19 also uses g_355
// as a loop counter.
static int16_t *g_563 = &g_355;
static int16_t ** volatile g_562[3] = {&g_563,&g_563,&g_563};
// The pointer is volatile, its target is not. It selects g_26[0][0], a different element from the
// one g_72 starts at.
static int32_t * volatile g_584 = &g_26[0][0];
static int16_t g_639[1][3] = {{(-6),(-6),(-6)}};
static const int16_t *g_652[2] = {(void*)0,(void*)0};
static const int16_t **g_651[3][4] = {{&g_652[1],&g_652[1],&g_652[1],&g_652[1]},{&g_652[1],&g_652[1],&g_652[1],&g_652[1]},{&g_652[1],&g_652[1],&g_652[1],&g_652[1]}};
static int32_t *g_671[1] = {(void*)0};
static uint32_t g_706 = 2U;
static uint16_t g_710 = 0x43A1;
static int32_t * volatile g_767 = (void*)0;
static int16_t g_800 = 1;



static int16_t  func_1(void);
static int16_t  func_13(int16_t  p_14, int8_t  p_15, uint8_t  p_16, int8_t  p_17, int32_t  p_18);
static int8_t  func_19(const int8_t  p_20, uint16_t  p_21);
static int32_t * func_30(const int32_t * p_31, int32_t * p_32);




// Returns l_768 narrowed to int16_t: 65531 becomes -5 when the loop leaves l_768 alone. main drops
// this value, so the globals are the real output.
static int16_t  func_1(void)
{ 
    uint32_t * const l_696 = &g_356;
    int32_t l_707 = 0x545CF32CL;
    int32_t l_712 = 0x57D5903CL;
    uint16_t l_768 = 65531U;
    int32_t l_786 = 0x91E8C9F5UL;
    // g_2 becomes 25, and the test 25 == 10 is false before any pass, so control goes to the
    // return with g_2 left at 25. While the body runs g_2 is 10, and func_19 relies on that when
    // it tests *l_29.
    for (g_2 = 25; (g_2 == 10); g_2--)
    { 
        // Passed on as an int8_t, this constant loses all but its low byte 0x3A, so func_19 sees
        // 58 in p_20.
        const int32_t l_22 = 0xCC80FC3AUL;
        int32_t l_770[4][3];
        uint32_t l_772[3][2] = {{0x614A8987L,4294967286U},{0x614A8987L,0x614A8987L},{4294967286U,0x614A8987L}};
        const int8_t l_775 = 0x8E;
        int32_t l_787 = 0x420FDABDL;
        int16_t *l_788 = (void*)0;
        int i, j;
        for (i = 0; i < 4; i++)
        {
            for (j = 0; j < 3; j++)
                l_770[i][j] = (-10);
        }
        // Steps by 8 from -23: the passes use -23 and -15, then -7 < -12 is false and the loop
        // ends.
        for (g_8 = (-23); (g_8 < (-12)); g_8 = safe_add_func_int16_t_s_s(g_8, 8))
        { 
            uint16_t l_687[4] = {0x777D,0x777D,0x777D,0x777D};
            uint32_t *l_705 = &g_706;
            uint16_t *l_708 = (void*)0;
            uint16_t *l_709[4];
            // l_711 aliases l_707, which the long expression below also reads by name and assigns
            // once in the middle. The outer assignment comes last, so its value is the one that
            // remains.
            int32_t *l_711 = &l_707;
            int32_t l_771 = 0x9BAD3A7BUL;
            int i;
            for (i = 0; i < 4; i++)
                l_709[i] = &g_710;
            (*l_711) = (safe_rshift_func_uint16_t_u_s((func_13(((func_19(l_22, (l_22 <= 8U)) < (safe_div_func_uint16_t_u_u(l_687[1], (safe_add_func_int32_t_s_s(((*l_711) = ((safe_rshift_func_uint16_t_u_s((g_710 = (g_101 = ((safe_add_func_uint32_t_u_u((safe_add_func_int32_t_s_s((((((((l_696 != l_696) > (safe_rshift_func_int8_t_s_s((safe_add_func_int16_t_s_s((((safe_add_func_uint16_t_u_u((((((*l_705) &= ((safe_mod_func_int32_t_s_s((((l_687[0] , g_639[0][1]) , l_687[1]) | l_687[1]), l_22)) != g_356)) < g_356) <= g_8) <= (-5)), l_707)) == 0x3B) | 0x54), 0xCF9A)), l_687[1]))) , g_101) , l_687[1]) ^ l_687[1]) == l_707) , l_707), 1)), l_22)) <= g_271[2]))), l_22)) && l_22)), l_712))))) > 0x5022), g_639[0][1], g_448, l_22, l_712) ^ 0x93F2), l_768));
            for (g_448 = 0; (g_448 <= 2); g_448 += 1)
            { 
                int32_t *l_769[1][2];
                int i, j;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_769[i][j] = &l_712;
                }
                l_772[1][0]--;
                // l_775 is nonzero, so each pass ends here after the decrement above. Three passes
                // take l_772[1][0] from 0x614A8987 to 0x614A8984 and leave g_448 at 3.
                if (l_775)
                    continue;
                (*l_711) = ((*l_711) || ((safe_sub_func_uint8_t_u_u(((safe_lshift_func_int8_t_s_u((safe_rshift_func_uint8_t_u_u(((((*g_476) = (*g_476)) != (65535U < l_22)) > ((((safe_mul_func_uint8_t_u_u(((((((safe_mod_func_uint16_t_u_u(((g_461 = &g_462) != ((g_101 >= l_772[1][0]) , (void*)0)), l_786)) , l_772[2][0]) & g_639[0][1]) == l_787) >= l_712) , g_448), l_707)) >= g_6[2][1]) , l_788) == l_709[1])), 4)), l_712)) > g_353), 0xB1)) , (*l_711)));
                if (l_772[2][1])
                    continue;
            }
            (*l_711) |= ((void*)0 != &g_432);
        }
        for (g_448 = 0; (g_448 <= 53); g_448 = safe_add_func_uint32_t_u_u(g_448, 1))
        { 
            int16_t *l_791 = (void*)0;
            int32_t l_794 = 0x89C06EF0UL;
            // l_797 aliases l_768, the return value of the function. The expression below stores
            // the outcome of a < test there, so one pass is enough to turn 65531 into 0 or 1.
            uint16_t *l_797 = &l_768;
            int8_t *l_798 = &g_81[1][0];
            int8_t *l_799 = &g_271[1];
            // The statement below ends in a comma followed by l_794, so g_230[0] receives l_794,
            // while the rest matters for its stores to g_800, g_477, g_271[1], g_81[1][0], g_356
            // and g_355.
            int32_t *l_801 = &g_230[0];
            (*l_801) = (((g_800 = (((*g_476) = (((*l_799) |= (((l_788 == l_791) ^ ((*l_798) = (safe_rshift_func_uint16_t_u_u(l_794, (((*g_584) & ((((safe_mod_func_uint16_t_u_u(((*l_797) = (((*l_696) ^= 0xEE4F64CBUL) < (((*g_476) | (*g_476)) && 0x4A58FC44L))), ((*g_563) = l_786))) , 255U) != 250U) , g_45)) == l_707))))) , l_768)) ^ l_794)) <= g_43)) >= g_270) , l_794);
        }
        // l_772[0][1] is 4294967286 and nothing above changes it, so the outer loop is left after
        // one pass and g_2 is not decremented.
        if (l_772[0][1])
            break;
    }
    return l_768;
}



// Returns p_18 cut to 16 bits, so the other parameters matter only for what is stored in globals.
// It needs g_563 and g_461 to point to valid objects.
static int16_t  func_13(int16_t  p_14, int8_t  p_15, uint8_t  p_16, int8_t  p_17, int32_t  p_18)
{ 
    int16_t l_715 = 0x0A98;
    uint16_t *l_722 = (void*)0;
    int32_t l_723 = 0xC0FC5A72UL;
    uint32_t l_726 = 1U;
    uint8_t l_737 = 0xCD;
    const uint8_t *l_739[4] = {&g_477,&g_477,&g_477,&g_477};
    const uint8_t **l_738 = &l_739[1];
    int32_t l_740 = (-5);
    int8_t *l_765 = &g_271[1];
    int32_t l_766 = 1;
    int i;
    // l_723 is not 0xDB65, so the left side of || is a remainder of 0 and the right side is
    // evaluated as well. It overwrites the value just or-ed into g_355. The comma then hands only
    // 6U to the outer multiplication.
    l_740 = (safe_lshift_func_int16_t_s_s((l_715 , (safe_mul_func_uint16_t_u_u(((((safe_lshift_func_uint16_t_u_s(((safe_mod_func_uint16_t_u_u(((l_723 ^= 0U) == 0xDB65), ((*g_563) |= (p_18 ^ (safe_rshift_func_uint16_t_u_s(l_726, p_17)))))) || ((*g_563) = (safe_mul_func_int8_t_s_s((safe_sub_func_uint32_t_u_u(((-1) && l_715), (safe_add_func_int8_t_s_s((((safe_lshift_func_int16_t_s_s(((((safe_sub_func_uint16_t_u_u(0U, (-1))) , p_15) , p_17) == p_15), l_726)) , l_737) == l_737), 1)))), g_235)))), 10)) , l_738) != &g_476) , 6U), l_726))), l_715));
    // *g_461 is non-null, so || stops at its left side: g_271[1] becomes 1, and the stores to
    // g_355 and g_356 in the right operand are skipped.
    l_723 &= (safe_add_func_int8_t_s_s((safe_rshift_func_uint16_t_u_s(l_726, (p_15 , ((safe_sub_func_int32_t_s_s((((safe_div_func_int32_t_s_s((~((safe_mul_func_uint16_t_u_u((safe_mul_func_int16_t_s_s((safe_div_func_int8_t_s_s(((*l_765) = (((void*)0 != (*g_461)) || (safe_mul_func_int16_t_s_s(((*g_563) = p_16), (+(g_356 = (safe_mul_func_int16_t_s_s((safe_rshift_func_uint16_t_u_u((safe_mul_func_int16_t_s_s((l_715 , 0x3542), ((void*)0 != &g_432))), p_18)), p_17)))))))), 0xB5)), 65529U)), (-10))) > (*g_476))), l_766)) >= l_740) == l_715), p_18)) , p_18)))), 6U));
    return p_18;
}



// The incoming p_21 is overwritten by the first loop header, so it has no influence. Calls from
// func_1 get 27 back: the first loop leaves p_21 at 27, and the g_173 loop returns it during its
// first pass. The other effects are changes to globals.
static int8_t  func_19(const int8_t  p_20, uint16_t  p_21)
{ 
    int32_t *l_29 = &g_2;
    // Starts at g_353 but is moved to func_30's result in the first loop, so later stores through
    // *l_490 land in g_235.
    int32_t *l_490 = &g_353;
    int16_t *l_495 = &g_355;
    int32_t l_551 = 0x129011B7L;
    int32_t l_552 = (-3);
    uint16_t l_555 = 7U;
    int16_t ** volatile l_564 = &l_495;
    uint32_t *l_573 = &g_173;
    uint16_t **l_581 = &g_432;
    int16_t l_583 = 8;
    uint32_t **l_592 = &g_462;
    int32_t l_605 = 2;
    int32_t l_606 = (-6);
    int32_t l_636 = (-1);
    int32_t l_637 = 0xB2D1E338UL;
    int32_t l_638[2][4] = {{3,(-2),3,(-2)},{3,(-2),3,(-2)}};
    uint16_t l_664 = 0xA136;
    int i, j;
    // Makes 27 passes, since no statement in the body writes p_21 or leaves this loop. p_21 is 27
    // afterwards.
    for (p_21 = 0; (p_21 < 27); ++p_21)
    { 
        int32_t *l_25 = &g_26[1][0];
        // l_489 holds the address of l_25, so assigning to *l_489 moves l_25 from g_26[1][0] to
        // g_235 in the middle of the pass.
        int32_t **l_489 = &l_25;
        uint32_t **l_491 = (void*)0;
        uint8_t **l_530 = (void*)0;
        int32_t l_547 = 0x83867358UL;
        int32_t l_550 = 0xA182332BUL;
        int32_t l_553 = 0x2445D952L;
        int32_t l_554 = 0xDFB0D941UL;
        uint8_t l_579 = 0xA0;
        (*l_25) &= p_20;
        // l_29 is &g_2, so the first comparison is 0. Both func_30 calls return the same address,
        // so the second is 0 too. 0 times 255 is 0 and the else branch runs, but l_25 and l_490
        // have both been retargeted on the way.
        if ((safe_mul_func_uint8_t_u_u(((g_7 & (&g_2 != l_29)) ^ (((*l_489) = func_30(l_25, l_25)) != (l_490 = func_30(l_29, &g_235)))), 255U)))
        { 
            const int32_t l_526 = 7;
            int32_t *l_546 = &g_235;
            int32_t *l_548 = &g_230[0];
            int32_t *l_549[3];
            int i;
            for (i = 0; i < 3; i++)
                l_549[i] = &g_26[1][0];
            // The limit 0 is tied to g_26, whose second dimension is 1: g_119 indexes both
            // dimensions there, so a second pass would go out of range.
            for (g_119 = 0; (g_119 <= 0); g_119 += 1)
            { 
                uint8_t **l_529[1][3];
                uint16_t *l_531[3][4] = {{&g_397,(void*)0,&g_397,&g_397},{(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,&g_397,&g_397,(void*)0}};
                int32_t *l_532 = (void*)0;
                int32_t *l_533 = &g_230[0];
                int i, j;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 3; j++)
                        l_529[i][j] = (void*)0;
                }
                l_491 = l_491;
                (*l_25) |= ((safe_rshift_func_int16_t_s_u(((safe_unary_minus_func_int32_t_s((g_26[g_119][g_119] < g_81[g_119][g_119]))) != (l_495 == (void*)0)), 5)) < g_6[(g_119 + 1)][g_119]);
                if (p_20)
                    break;
                (*l_533) &= (safe_sub_func_int32_t_s_s((safe_add_func_int16_t_s_s((**l_489), (p_20 & ((0x77 ^ (safe_sub_func_int16_t_s_s(((safe_rshift_func_int16_t_s_u((((*l_495) ^= ((!((0x9451 != ((safe_lshift_func_int16_t_s_s(0x6444, ((safe_mul_func_int8_t_s_s((safe_mod_func_int16_t_s_s(((+(!(((safe_rshift_func_int16_t_s_u((safe_lshift_func_int8_t_s_u(((safe_mod_func_uint8_t_u_u((*g_476), (g_43 = (g_26[g_119][g_119] = ((safe_div_func_int8_t_s_s((safe_add_func_int32_t_s_s((!(safe_add_func_int32_t_s_s(p_20, l_526))), (((safe_mul_func_uint8_t_u_u((l_529[0][1] == l_530), p_21)) , l_531[0][3]) == l_531[2][3]))), 0x8E)) , 1U))))) <= p_21), p_20)), 14)) < (**l_489)) <= g_6[g_119][(g_119 + 1)]))) & 0xBE), g_81[g_119][g_119])), 1U)) == g_353))) != 0x0C36)) != (*g_476))) || l_526)) || l_526), p_21)) == p_20), p_21))) > 0x0B66)))), p_21));
            }
            // The body only declares locals, so what remains is g_355 at 3.
            for (g_355 = 0; (g_355 <= 2); g_355 += 1)
            { 
                int32_t *l_538 = &g_353;
                uint32_t *l_541 = &g_173;
            }
            ++l_555;
        }
        else
        { 
            int32_t l_558 = 0xC218F1B0UL;
            // Aliases g_397, which goes up by one each time this branch runs and wraps from 65535
            // to 0. The comparison below gives 0 or 1, so only the lowest bit of **l_489 can flip.
            uint16_t *l_559 = &g_397;
            (**l_489) ^= ((g_26[1][0] | ((*l_559)++)) > p_21);
        }
        l_564 = g_562[2];
        // g_45 doubles as the index into the three elements of g_271, so the upper limit must stay
        // at 2.
        for (g_45 = 0; (g_45 <= 2); g_45 += 1)
        { 
            uint32_t *l_572[1];
            uint32_t **l_571 = &l_572[0];
            uint16_t *l_580[4][1];
            int32_t l_582[4][2] = {{0x6BFFCF77L,0x44E8DED2L},{0x6BFFCF77L,0x44E8DED2L},{0x6BFFCF77L,0x44E8DED2L},{0x6BFFCF77L,0x44E8DED2L}};
            int i, j;
            for (i = 0; i < 1; i++)
                l_572[i] = &g_173;
            // In the statement after this fill the comma keeps only p_21, which is compared with
            // l_583 (8). g_26[0][0] is thus or-ed with 1 except when p_21 is 8. The same statement
            // sets l_573 and l_572[0] to null.
            for (i = 0; i < 4; i++)
            {
                for (j = 0; j < 1; j++)
                    l_580[i][j] = &l_555;
            }
            (*g_584) |= (((1U && (safe_mod_func_int32_t_s_s(g_271[g_45], (safe_add_func_uint16_t_u_u((safe_sub_func_uint32_t_u_u(0x8769C75DUL, (((l_573 = ((*l_571) = (void*)0)) != (void*)0) , ((((1U || (((safe_add_func_int16_t_s_s(((*l_495) = (((!((l_582[1][0] = ((((((l_554 &= (((g_173 <= (p_20 , (((safe_lshift_func_uint8_t_u_u(p_21, (*l_490))) , (*g_476)) && (-1)))) & l_579) | (*g_476))) != p_20) , l_581) == (void*)0) >= 3) , (*l_25))) > p_21)) != 65535U) <= (*g_476))), 0xD090)) , p_20) <= 0x60)) , 1) && g_271[g_45]) <= p_20)))), p_21))))) , p_21) != l_583);
            (*g_51) = (void*)0;
        }
    }
    (*l_490) |= (*l_29);
    // l_29 points at g_2, which is 10 whenever func_1 makes the call, so this branch is the one
    // taken.
    if ((*l_29))
    { 
        uint32_t **l_589 = &g_462;
        uint32_t **l_590 = &g_462;
        uint32_t **l_591 = &g_462;
        // All of these pointers hold &g_462, so the != test below gives 0. With g_270 at 1, 1 <= 0
        // is 0 as well, and shifting and masking 0 stores 0 in *l_490.
        uint32_t **l_593 = &g_462;
        (*l_490) = ((safe_lshift_func_int16_t_s_u((safe_rshift_func_uint16_t_u_s((g_270 <= ((l_591 = (l_590 = l_589)) != (l_593 = l_592))), 5)), 1)) & ((safe_div_func_int8_t_s_s(((-4) && (((g_448 != p_20) , &l_490) == &g_72)), ((((*g_476) >= p_20) & p_21) , (*l_490)))) , p_20));
    }
    else
    { 
        int32_t l_603 = 0;
        int32_t l_604 = 1;
        uint32_t l_607[3];
        volatile int32_t *l_610 = &g_5;
        uint8_t *l_613 = &g_43;
        int i;
        for (i = 0; i < 3; i++)
            l_607[i] = 0x64F39930L;
        for (g_45 = 0; (g_45 <= 2); g_45 += 1)
        { 
            int32_t *l_596 = &g_230[0];
            int32_t *l_597 = &l_551;
            int32_t *l_598 = &g_235;
            int32_t *l_599 = &g_230[0];
            int32_t *l_600 = (void*)0;
            int32_t *l_601 = &l_552;
            int32_t *l_602[3][2] = {{&g_353,&g_353},{&g_353,&g_353},{&g_353,&g_353}};
            int i, j;
            ++l_607[1];
            // Leaves on the first nonzero g_271 element, so g_45 ends as the index of that
            // element, or as 3 if there is none.
            if (g_271[g_45])
                break;
            if (p_21)
                continue;
        }
        l_610 = (*g_51);
        // The comma makes p_20 the only mask for l_605. The |= on g_355 inside adds 0, because
        // null is compared with l_613, which is &g_43.
        l_605 &= (((((1 ^ (((safe_lshift_func_int8_t_s_u(p_21, 5)) < g_477) , 0x1CDA)) > (65531U == (p_21 < ((p_20 || p_21) <= ((*g_563) |= ((((*l_490) & g_5) , (void*)0) == l_613)))))) ^ 0x769F266AL) == (*l_29)) , p_20);
    }
    // g_173 is unsigned, so -25 is stored as 4294967271. That is greater than 29, so the body is
    // entered, and it returns before the step expression is reached.
    for (g_173 = (-25); (g_173 > 29); g_173 = safe_add_func_int16_t_s_s(g_173, 6))
    { 
        uint16_t *l_629[4][3] = {{&g_101,&l_555,(void*)0},{&g_397,&l_555,&g_397},{&g_397,&g_101,(void*)0},{&g_397,&g_397,&g_101}};
        int8_t *l_630 = &g_81[2][0];
        int32_t l_631 = 3;
        int32_t l_640 = 0;
        int32_t l_641 = 0;
        int32_t l_644 = 1;
        int32_t l_647[1][2];
        uint8_t l_648 = 246U;
        int8_t l_669[4][1];
        uint16_t **l_684 = (void*)0;
        int i, j;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 2; j++)
                l_647[i][j] = 0xD49D5A12UL;
        }
        for (i = 0; i < 4; i++)
        {
            for (j = 0; j < 1; j++)
                l_669[i][j] = (-1);
        }
        (*l_490) = (safe_div_func_int16_t_s_s((!(safe_unary_minus_func_int16_t_s((g_271[1] && ((((safe_lshift_func_uint8_t_u_u((safe_mod_func_int16_t_s_s((+((safe_add_func_int32_t_s_s((((*l_630) ^= ((((safe_sub_func_int16_t_s_s(p_21, (((*l_29) || ((void*)0 == (*g_461))) , (l_629[3][2] == (void*)0)))) ^ ((((void*)0 != &g_476) , g_271[0]) <= p_20)) | p_20) , p_21)) && l_631), 0xF4D91D4AUL)) > 1)), p_21)), (*g_476))) , l_629[3][2]) != (*l_581)) > g_6[1][0]))))), 0xE53E));
        // The division above has 0 or 1 as its dividend and 0xE53E, -6850 as int16_t, as its
        // divisor, so *l_490 has just become 0. In this loop l_555 also indexes g_81[l_555 +
        // 1][l_555], which uses rows 1 to 3 and columns 0 to 2 and just fits the array.
        for (l_555 = 0; (l_555 <= 2); l_555 += 1)
        { 
            int32_t l_642 = 1;
            int32_t l_643 = 1;
            int32_t l_645 = 0xFECE996CUL;
            int32_t l_646 = 5;
            // Adds 3 to l_648 for each value of l_555. Starting from 246, three rounds reach
            // exactly 255, the largest value a uint8_t holds.
            for (l_551 = 2; (l_551 >= 0); l_551 -= 1)
            { 
                int32_t *l_632 = &g_353;
                int32_t *l_633 = &g_26[0][0];
                int32_t *l_634 = &g_353;
                int32_t *l_635[4][3] = {{&g_8,&l_551,&g_8},{&g_235,&g_235,&g_235},{&g_8,&l_551,&g_8},{&g_235,&g_235,&g_235}};
                int i, j;
                l_648++;
            }
            // The assignment writes the element back to itself. It holds the address of g_652[1],
            // which differs from &g_563, so the condition is true.
            if ((&g_563 != (g_651[1][0] = g_651[1][0])))
            { 
                uint8_t l_653 = 252U;
                int32_t **l_670[1][3];
                uint32_t l_678 = 9U;
                int16_t *l_682 = &l_583;
                int i, j;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 3; j++)
                        l_670[i][j] = (void*)0;
                }
                --l_653;
                // The right-hand side also stores a new value in g_477 through g_476. In the last
                // statement of this block the mask 0U reduces the comparison to 0U >= p_20, so
                // *l_490 becomes 1 only when p_20 is 0.
                l_669[1][0] = (((*g_476) = (safe_add_func_int16_t_s_s((g_81[(l_555 + 1)][l_555] && (l_648 | (safe_rshift_func_uint8_t_u_u((safe_sub_func_int16_t_s_s(1, 65527U)), (*l_490))))), (safe_mul_func_int16_t_s_s(l_664, (((safe_add_func_int8_t_s_s(0xFD, 0)) == (!(+(0xBC == g_81[(l_555 + 1)][l_555])))) && 0x1794)))))) == p_20);
                (*g_71) = (g_671[0] = &l_646);
                (*l_490) = ((((*g_476) | (((((p_20 == (p_21 , p_21)) > (*g_563)) , (l_641 |= (safe_rshift_func_int16_t_s_s(((*l_682) = ((*g_563) = ((g_43 ^= (safe_add_func_uint8_t_u_u(((((safe_div_func_int32_t_s_s((l_678 , (*g_72)), (safe_mul_func_uint16_t_u_u(((l_647[0][1] & (~((**g_71) > (*g_72)))) > p_20), p_20)))) >= 4294967293U) > 65535U) , 0x72), p_21))) == 4U))), 10)))) < (-1)) && p_21)) & 0U) >= p_20);
            }
            else
            { 
                int32_t l_683[2];
                int i;
                for (i = 0; i < 2; i++)
                    l_683[i] = 0xC005B4D8UL;
                // Only the low byte 0xD8 survives the int8_t return type, which gives -40.
                return l_683[1];
            }
        }
        l_684 = &l_629[3][2];
        return p_21;
    }
    return g_230[0];
}



// Gives back the address of g_235 whatever the arguments are, and does not dereference them. The
// fills below touch only locals, so func_19 can call it twice in one expression without depending
// on the order, and the two results compare equal.
static int32_t * func_30(const int32_t * p_31, int32_t * p_32)
{ 
    int32_t *l_37 = &g_26[3][0];
    int32_t **l_38 = &l_37;
    int16_t l_39 = 0xA9C7;
    uint8_t *l_42[2][3] = {{(void*)0,&g_43,&g_43},{(void*)0,&g_43,&g_43}};
    uint16_t *l_44 = &g_45;
    int32_t l_58 = 3;
    int32_t l_59 = 0x3A207B8AL;
    const int32_t **l_73 = &g_72;
    int8_t l_131 = 0x0F;
    int32_t l_192 = 0x443C5982L;
    int32_t l_194 = (-8);
    int32_t l_195[3];
    int16_t l_196[2];
    int8_t l_197 = (-1);
    int32_t l_210 = 0x8F7EA25FUL;
    int8_t l_267[2];
    uint32_t l_268 = 8U;
    int32_t l_282 = 1;
    uint32_t *l_322[1];
    uint32_t *l_323 = &g_270;
    uint16_t *l_431 = &g_397;
    int32_t l_436[2][3] = {{0x8719613AUL,0,0},{0x8719613AUL,0,0}};
    uint8_t **l_472 = &l_42[0][1];
    int i, j;
    for (i = 0; i < 3; i++)
        l_195[i] = 0;
    for (i = 0; i < 2; i++)
        l_196[i] = 0xE192;
    for (i = 0; i < 2; i++)
        l_267[i] = (-1);
    for (i = 0; i < 1; i++)
        l_322[i] = &l_268;
    return &g_235;
}





// crc32_gentab must come before the first transparent_crc call, and func_1 before any hashing. The
// pointer globals are left out, since addresses can differ between runs.
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    // Hashes 25, the value left by func_1's loop header. The CRC depends on the order of its
    // input, so the sequence of calls from here on is part of the expected result.
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_5, "g_5", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_6[i][j], "g_6[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_7, "g_7", print_hash_value);
    transparent_crc(g_8, "g_8", print_hash_value);
    // The bounds of these loops repeat the array dimensions by hand; changing the size of an array
    // means changing its loop here too.
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_26[i][j], "g_26[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_43, "g_43", print_hash_value);
    transparent_crc(g_45, "g_45", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_81[i][j], "g_81[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_101, "g_101", print_hash_value);
    transparent_crc(g_119, "g_119", print_hash_value);
    transparent_crc(g_173, "g_173", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_230[i], "g_230[i]", print_hash_value);

    }
    transparent_crc(g_235, "g_235", print_hash_value);
    transparent_crc(g_270, "g_270", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_271[i], "g_271[i]", print_hash_value);

    }
    transparent_crc(g_353, "g_353", print_hash_value);
    transparent_crc(g_355, "g_355", print_hash_value);
    transparent_crc(g_356, "g_356", print_hash_value);
    transparent_crc(g_397, "g_397", print_hash_value);
    transparent_crc(g_448, "g_448", print_hash_value);
    transparent_crc(g_477, "g_477", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_639[i][j], "g_639[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_706, "g_706", print_hash_value);
    transparent_crc(g_710, "g_710", print_hash_value);
    transparent_crc(g_800, "g_800", print_hash_value);
    // Inverting all 32 bits is the customary final step of CRC-32.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
