/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 66 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --no-unions --no-bitfields --max-funcs 4 --max-block-depth 3 --max-block-size 4 --max-array-dim 2 --max-array-len-per-dim 4 --max-struct-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Evaluates dense expressions over globals that are mostly reached through pointers, then hashes
// the integer globals into one CRC. main calls func_1, whose lasting effect is to set g_3. func_14
// combines the other two helpers: func_33's result becomes the first argument of func_27, and
// g_140[1], g_79, g_87, g_135 and g_137 carry state between them. The CRC table has to be built
// before the first hash, and the hashes have to come after func_1.
static long __undefined;



// The constant exceeds the int32_t maximum and converts to a large negative number, so a
// comparison such as p_17 >= g_2 holds for any int8_t value.
static volatile int32_t g_2 = 0x85F70AD6UL;
static int32_t g_3 = 0xE76F5020UL;
static uint32_t g_37[1] = {0x1978E60DL};
static volatile uint32_t g_55 = 0x5D5DF5B0L;
static volatile uint32_t *g_54 = &g_55;
static int16_t g_79 = 0xB692;
static volatile uint32_t g_82 = 0U;
static volatile int8_t g_86 = 0xF9;
static uint32_t g_87 = 0xB49A5ABFUL;
static uint16_t g_108 = 0x0612;
static uint16_t *g_107 = &g_108;
// Leads through g_107 to g_108. g_464 holds the same address, so a change to g_107 is seen through
// both.
static uint16_t ** volatile g_106 = &g_107;
static volatile int32_t * volatile g_110 = &g_2;
static uint8_t g_132 = 0xA9;
static uint8_t g_135 = 254U;
static int8_t g_137 = 0xA7;
static int32_t g_140[2] = {0x558982A7L,0x558982A7L};
static uint8_t * const g_147 = &g_132;
// Two levels above g_132: g_147 is a const pointer, so only the byte can change, not where it is
// found.
static uint8_t * const *g_146 = &g_147;
static int32_t g_172 = 0xE2E48255UL;
// All four entries hold &g_140[1]. Writes through g_237, g_420, g_496 or g_500 at the second level
// therefore land on the same integer.
static int32_t *g_175[1][4] = {{&g_140[1],&g_140[1],&g_140[1],&g_140[1]}};
static int32_t *g_192 = &g_3;
static int32_t ** volatile g_237 = &g_175[0][0];
static int32_t ** volatile g_239 = &g_192;
static int8_t g_248[4] = {(-7),(-7),(-7),(-7)};
static int16_t g_288 = 0;
static uint8_t g_297 = 0U;
static uint16_t g_313[1][1] = {{65535U}};
// The elements are volatile pointers. func_14 replaces entry 0 with the address held in g_192.
static int32_t * volatile g_348[2] = {&g_172,&g_172};
static int16_t g_412 = 0;
static int32_t ** volatile g_420 = &g_175[0][2];
static volatile int32_t g_430 = (-3);
static uint16_t g_431 = 65535U;
static const int8_t *g_442[2][3] = {{(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0}};
static const int8_t **g_441 = &g_442[0][0];
static uint16_t **g_464 = &g_107;
static int8_t *g_467[2][4] = {{(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0}};
static int8_t **g_466 = &g_467[1][1];
static int16_t g_469 = (-1);
static int16_t *g_477 = &g_288;
static uint32_t *g_482[1] = {(void*)0};
static uint32_t *g_483[2] = {(void*)0,(void*)0};
static int32_t ** volatile g_496 = &g_175[0][1];
static int32_t ** volatile g_500 = &g_175[0][3];
static int8_t g_517 = 0x95;



static int32_t  func_1(void);
static int16_t  func_14(int16_t  p_15, int32_t  p_16, int8_t  p_17, int32_t  p_18, uint8_t  p_19);
static uint8_t  func_27(int8_t  p_28, uint32_t  p_29, uint16_t  p_30, int32_t  p_31, int32_t  p_32);
static uint16_t  func_33(const uint32_t  p_34, int8_t  p_35);




// Sets g_3 to -10, leaves g_140[0] as it was and returns -10. The toggle through l_417 compares
// g_442[0][0] with g_467[1][1]; both are null, so the XOR operand is 0 and g_140[0] keeps
// 0x558982A7.
static int32_t  func_1(void)
{ 
    int32_t l_10 = (-6);
    int32_t *l_417 = &g_140[0];
    const int8_t **l_443 = &g_442[0][0];
    int32_t l_497 = 1;
    uint8_t l_508 = 0x9E;
    int32_t l_516 = 9;
    // The setup stores -10 in the global g_3, and -10 <= -21 is false, so the body makes no
    // passes. That assignment is the one lasting change made by this function.
    for (g_3 = (-10); (g_3 <= (-21)); g_3--)
    { 
        int32_t l_11[4];
        uint16_t *l_416 = &g_108;
        uint16_t l_418[1][2];
        uint8_t l_452 = 0xF6;
        int8_t **l_465[1];
        int32_t l_485 = 3;
        int32_t l_486 = 0xBF4864FDUL;
        int32_t *l_498[2][2] = {{&g_140[1],&g_140[1]},{&g_140[1],&g_140[1]}};
        int16_t l_505 = 0xEDB2;
        int32_t l_515 = 1;
        int i, j;
        for (i = 0; i < 4; i++)
            l_11[i] = (-1);
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 2; j++)
                l_418[i][j] = 65535U;
        }
        for (i = 0; i < 1; i++)
            l_465[i] = (void*)0;
    }
    (*l_417) ^= ((*l_443) != (*g_466));
    // g_192 points at g_3, so this returns the value left by the loop setup.
    return (*g_192);
}



// The first loop runs func_33 and func_27 fifteen times, then the result is built up in g_140[1]
// and returned narrowed to int16_t. l_314 and *l_306 both name g_140[1], so a store through one is
// seen at once through the other.
static int16_t  func_14(int16_t  p_15, int32_t  p_16, int8_t  p_17, int32_t  p_18, uint8_t  p_19)
{ 
    int8_t l_24 = 9;
    int8_t l_252 = (-1);
    int32_t **l_306 = &g_175[0][0];
    uint16_t *l_311 = (void*)0;
    uint16_t *l_312 = &g_313[0][0];
    // The same integer is reached through l_306 and g_175[0][0], and func_27 masks it as well.
    // Reordering statements that use these names changes the values they read.
    int32_t *l_314 = &g_140[1];
    uint8_t l_324 = 0x4C;
    uint16_t l_400 = 1U;
    int32_t l_413 = 0;
lbl_354:
    // Counts from -13 to 1 and leaves p_17 at 2, replacing the caller's argument. Later code
    // divides by p_17 and tests it, so it depends on this final value.
    for (p_17 = (-13); (p_17 != 2); p_17++)
    { 
        uint32_t *l_36[1];
        // l_38 lets the call below store p_18 in g_37[0] while building func_33's arguments.
        // func_33 reads g_37[0] directly and so sees the new value.
        uint32_t *l_38 = &g_37[0];
        int32_t l_45 = 0xCC0136EFUL;
        int32_t *l_253 = &g_172;
        uint8_t **l_289 = (void*)0;
        int i;
        for (i = 0; i < 1; i++)
            l_36[i] = &g_37[0];
        (*l_253) |= ((safe_sub_func_uint16_t_u_u(l_24, (p_17 >= g_2))) && ((safe_add_func_uint8_t_u_u(func_27((func_33(((*l_38) = p_18), ((safe_sub_func_int8_t_s_s((((safe_div_func_int8_t_s_s((l_45 <= ((safe_rshift_func_uint8_t_u_s((((((safe_sub_func_uint8_t_u_u(255U, (((((((((((((1U && ((((safe_mod_func_uint16_t_u_u((safe_mul_func_uint16_t_u_u(((g_54 != l_38) ^ 0x9B8AE051UL), 0xD403)), l_24)) & g_55) >= (-9)) ^ p_16)) || p_17) , l_45) | 0x5B818E96L) && p_17) & p_17) ^ 2) | 0U) | g_3) , l_45) | 4U) , p_17) || 0x3D))) ^ g_3) | p_18) , p_18) , 0x10), 7)) <= g_3)), g_3)) <= 0x3098) == g_3), (-8))) <= l_45)) <= 0xB1B4), g_3, l_24, p_18, g_3), l_252)) && (*g_147)));
        // 0 < -4 is false, so this does no passes, but the setup still resets p_15 to 0 for the
        // rest of the function.
        for (p_15 = 0; (p_15 < (-4)); p_15--)
        { 
            int16_t *l_268 = &g_79;
            int32_t l_286[1][3];
            int16_t *l_287 = &g_288;
            uint8_t *l_291 = &g_135;
            uint8_t **l_290[3];
            int32_t *l_292 = (void*)0;
            int32_t *l_293 = &g_140[1];
            int32_t **l_294 = &l_293;
            int i, j;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 3; j++)
                    l_286[i][j] = (-1);
            }
            for (i = 0; i < 3; i++)
                l_290[i] = &l_291;
            (*l_294) = ((safe_lshift_func_int8_t_s_u((safe_mod_func_uint32_t_u_u(((*l_38) = (*l_253)), (0x75 & ((safe_div_func_uint16_t_u_u((safe_sub_func_uint16_t_u_u((safe_lshift_func_uint8_t_u_u((g_86 , ((*g_147) = (safe_mul_func_int16_t_s_s(((*l_268) = p_17), ((safe_sub_func_int32_t_s_s(((*l_293) = (safe_rshift_func_int16_t_s_s((((safe_lshift_func_uint8_t_u_s((safe_mod_func_int8_t_s_s((safe_add_func_uint8_t_u_u(((((((((((*l_287) = (safe_add_func_int16_t_s_s((g_248[1] && (safe_add_func_int32_t_s_s(((safe_rshift_func_int16_t_s_u((((p_19 && ((1U && ((*g_107) = ((*g_54) , (safe_unary_minus_func_int32_t_s(l_24))))) < 0x73F4)) <= g_140[1]) , g_172), 6)) ^ l_286[0][1]), (*g_192)))), p_16))) & (*l_253)) , g_3) , 0x0B57E433L) , l_289) != l_290[2]) != (**g_146)) || 8U) , l_286[0][1]), g_135)), p_19)), p_19)) & g_140[0]) , g_87), 15))), (*l_253))) , (*l_293)))))), p_16)), 65527U)), l_252)) | l_252)))), 4)) , (void*)0);
            for (p_18 = 25; (p_18 >= 27); p_18 = safe_add_func_int16_t_s_s(p_18, 6))
            { 
                return g_297;
            }
        }
    }
    // The comma operator makes the last comparison null != null, which is 0, and nothing that is 0
    // or 1 is less than 0. The dividend is therefore 0, as are the quotient and the shifted
    // result. g_140[1] becomes 0 and the else branch runs. The XOR into g_313[0][0] uses 0 and
    // leaves it unchanged.
    if (((*l_314) = (safe_rshift_func_int16_t_s_s((0xA6 & (safe_div_func_uint16_t_u_u((((p_17 , &p_18) == (*g_239)) < (((safe_lshift_func_int8_t_s_s(0x63, 2)) > p_19) < ((((*l_312) ^= (((((safe_unary_minus_func_int16_t_s((!(((l_306 = l_306) != &g_175[0][1]) >= (((safe_mul_func_uint8_t_u_u((safe_add_func_uint32_t_u_u(((*g_107) ^ (*g_107)), l_24)), g_3)) <= l_252) , 65535U))))) , (*g_107)) <= l_24) & (-1)) , 0U)) , (void*)0) != (void*)0))), p_17))), 14))))
    { 
        return p_19;
    }
    else
    { 
        uint16_t l_319 = 0x901A;
        int8_t * const l_320[4][2] = {{(void*)0,(void*)0},{(void*)0,(void*)0},{(void*)0,(void*)0},{(void*)0,(void*)0}};
        int8_t *l_322 = &g_248[2];
        // l_321 exists so that l_322 can be redirected. The next condition moves l_322 from
        // g_248[2] to g_137, and the store through l_322 near the end of this block goes there.
        int8_t **l_321 = &l_322;
        uint32_t *l_353 = &g_37[0];
        uint16_t **l_357 = &g_107;
        int32_t **l_372[1];
        uint8_t l_414 = 255U;
        uint8_t l_415[3][3];
        int i, j;
        for (i = 0; i < 1; i++)
            l_372[i] = &g_175[0][3];
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 3; j++)
                l_415[i][j] = 255U;
        }
        // The > gives 0 or 1, which differs from l_324 at 0x4C, so the != gives 1 and 1 << 3 is 8.
        // This arm is thus taken, and g_313[0][0] is XORed with a 0 or 1 on the way.
        if ((safe_lshift_func_int8_t_s_s(((((*g_147) || 0x8E) > ((*l_312) ^= (((safe_sub_func_int32_t_s_s((((l_319 , l_320[1][0]) != ((**l_306) , ((&g_86 == ((*l_321) = &g_137)) , &p_17))) | (+p_18)), (**l_306))) | 2U) < (**g_106)))) != l_324), 3)))
        { 
            int8_t l_347 = 0xFC;
            int32_t *l_349 = (void*)0;
            int32_t *l_350[2];
            uint32_t l_352[3];
            int i;
            for (i = 0; i < 2; i++)
                l_350[i] = (void*)0;
            for (i = 0; i < 3; i++)
                l_352[i] = 1U;
            // l_347 starts at -4 and is XORed with 0 or 1, so as a byte the divisor is 252 or 253
            // and 1 divided by it is 0. The result is 0 minus g_248[2]; with that element at -7
            // the 16-bit subtraction gives p_16 = 7. g_140[1] is also overwritten, inside the
            // divisor.
            p_16 = (safe_sub_func_uint16_t_u_u(((safe_div_func_uint8_t_u_u(((void*)0 != &g_86), (l_347 ^= (((**l_306) = (safe_lshift_func_int16_t_s_s((safe_div_func_uint16_t_u_u((safe_rshift_func_uint8_t_u_u((((**g_106) != 1) <= (safe_add_func_int16_t_s_s((((((safe_sub_func_uint16_t_u_u((safe_rshift_func_int16_t_s_s(g_248[2], ((safe_sub_func_uint16_t_u_u(((((safe_rshift_func_int16_t_s_u((safe_lshift_func_uint16_t_u_u(((p_16 ^ (p_17 , ((*l_314) ^ (&g_140[1] != (void*)0)))) , p_16), (**l_306))), (*g_107))) , 0xA623) && p_17) != (*g_107)), 2)) & l_319))), p_19)) , 0x3DDD) || g_108) ^ p_17) == (*g_147)), l_319))), p_18)), g_313[0][0])), g_172))) || (*g_54))))) && 65535U), g_248[2]));
            // The label is the very next statement, so both outcomes continue at the same place.
            if (p_17)
                goto lbl_351;
lbl_351:
            // g_79 is the counter and also the index into g_348, which has two entries. The bound
            // gives one pass, with index 0, and leaves g_79 at 1.
            for (g_79 = 0; (g_79 <= 0); g_79 += 1)
            { 
                int i;
                (**l_306) |= p_19;
                (*l_314) = ((**l_306) & (*g_54));
                g_348[g_79] = ((p_15 && 0U) , (*g_239));
            }
            // g_237 leads to g_140[1], which is also the target of l_314, so the inner assignment
            // stores the value back where it came from. p_16 is XORed with it, and the outcome is
            // ORed into l_352[0].
            l_352[0] |= (p_16 ^= ((*l_314) = (**g_237)));
            (*l_314) = (&g_55 == l_353);
        }
        else
        { 
            // A jump from here restarts the p_17 loop and with it the calls to func_33 and
            // func_27. g_135 is the control, and func_27 leaves it at 8.
            if (g_135)
                goto lbl_354;
        }
        // g_107 is not null, so the shift count is 0 and the value passes through unchanged. Both
        // g_313[0][0] and g_140[1] end up as 1 when p_19 is at least 216 and as 0 otherwise, which
        // decides the branch.
        if (((*l_314) = (safe_lshift_func_uint16_t_u_s(((*l_312) = (p_19 >= 0xD8)), (l_311 == ((*l_357) = (*g_106)))))))
        { 
            uint16_t l_377 = 0x116A;
            uint32_t *l_380 = (void*)0;
            uint32_t *l_381 = &g_87;
            // The bound equals the length of g_37, so the single element is set to its maximum
            // value and g_135 ends at 1.
            for (g_135 = 0; g_135 < 1; g_135 += 1)
            {
                g_37[g_135] = 4294967295U;
            }
            // g_135 is a uint8_t, so -26 is stored as 230. Since 230 < 21 is false, the body is
            // skipped and g_135 stays at 230.
            for (g_135 = (-26); (g_135 < 21); g_135 = safe_add_func_uint16_t_u_u(g_135, 2))
            { 
                int16_t *l_378 = &g_288;
                int32_t l_379 = 0x177CF0C5L;
                p_18 = (((safe_div_func_int32_t_s_s((safe_add_func_uint32_t_u_u(6U, (safe_add_func_uint8_t_u_u((safe_div_func_int16_t_s_s(p_19, ((0U < (safe_mul_func_int16_t_s_s(0, ((*g_107) = (((*l_378) = (safe_add_func_int8_t_s_s((((((l_372[0] != (void*)0) | (((*l_314) = (**g_239)) < p_19)) || (safe_mod_func_int16_t_s_s((safe_lshift_func_int8_t_s_s((&g_107 == (void*)0), (**l_306))), 0x9F07))) & p_16) || p_17), l_377))) != g_3))))) ^ l_379))), 1)))), l_377)) != p_17) > p_15);
            }
            (**l_306) &= (((p_15 | ((++(*l_381)) , p_15)) , ((safe_rshift_func_int16_t_s_s(((*g_106) != (((void*)0 != l_353) , (*l_357))), 0)) | ((safe_mul_func_int8_t_s_s(((safe_sub_func_uint8_t_u_u(3U, 0x82)) <= ((safe_div_func_uint16_t_u_u(((*g_107) = 0x05FD), (-6))) <= p_15)), 0)) & 0x1E6FA66BL))) || g_297);
        }
        else
        { 
            // The condition is an equality and 0 == 11 fails, so the only effect is that g_137
            // becomes 0.
            for (g_137 = 0; (g_137 == 11); g_137 = safe_add_func_int8_t_s_s(g_137, 6))
            { 
                p_18 = (~0x221F);
            }
        }
        // Three stores are nested here. g_412 and l_413 take p_18 & -5, which clears bit 2, so 7
        // becomes 3. The store through l_322 puts a 0 or 1 in g_137, because l_322 was redirected
        // earlier. g_140[1] serves as a divisor, and the safe_mod wrapper covers the case where it
        // is 0.
        l_415[0][1] |= (safe_add_func_uint32_t_u_u(((!(*g_192)) == (**l_306)), (((p_16 ^ (safe_sub_func_int16_t_s_s(0, (((l_400 ^ ((g_37[0] , 1U) | (safe_mod_func_int16_t_s_s((safe_sub_func_int8_t_s_s(((*l_322) = ((safe_add_func_int32_t_s_s(1, (((safe_div_func_uint8_t_u_u((+((((l_413 = (g_412 = (((safe_rshift_func_uint16_t_u_u(0x6A1A, 9)) , p_18) & (-5)))) & 3U) , p_16) , 0x313822A2L)), (**g_146))) || p_15) & 0x17))) <= g_297)), g_86)), (*l_314))))) ^ 1U) , p_17)))) ^ 1) & l_414)));
    }
    return (*l_314);
}



// Returns p_28 unchanged apart from the conversion to uint8_t; the work is in the stores to
// globals. The long expression copies g_86 into g_132, updates g_108 and g_79, and masks g_140[1].
static uint8_t  func_27(int8_t  p_28, uint32_t  p_29, uint16_t  p_30, int32_t  p_31, int32_t  p_32)
{ 
    // The value -1 fixes the outer part of the expression below: a byte >= -1 is 1, 1 ^ -1 is -2,
    // and -1 < -2 is 0. The mask thus reduces to p_32 > 0.
    int16_t l_112 = (-1);
    uint8_t *l_131 = &g_132;
    uint8_t *l_134 = &g_135;
    uint8_t **l_133 = &l_134;
    int8_t *l_136 = &g_137;
    uint16_t **l_138 = &g_107;
    // Since the mask is 0 or 1, g_140[1] keeps only its lowest bit when p_32 is positive and
    // becomes 0 when p_32 is zero or negative.
    int32_t *l_139 = &g_140[1];
    uint8_t * const *l_148 = (void*)0;
    uint16_t *l_163 = &g_108;
    int32_t l_197 = 4;
    int32_t l_215[4] = {(-1),(-1),(-1),(-1)};
    int32_t l_247 = 0x5487D05AL;
    uint16_t l_249 = 0xCC34;
    int i;
    (*l_139) &= (p_32 > ((+l_112) < (((safe_rshift_func_uint8_t_u_u(((p_32 <= (safe_lshift_func_int8_t_s_u((safe_div_func_uint16_t_u_u((((safe_unary_minus_func_int16_t_s((g_79 |= (safe_mod_func_int8_t_s_s(p_32, (safe_mul_func_uint16_t_u_u(((*g_107) = (safe_mul_func_uint8_t_u_u((safe_mul_func_int8_t_s_s((p_31 == ((!((l_112 & (((safe_sub_func_int8_t_s_s((((*l_136) |= (((((*l_131) = g_86) != g_87) | (((*l_133) = l_131) == (void*)0)) >= 0xEC)) && l_112), 1U)) & 65534U) < g_87)) | 253U)) && l_112)), g_108)), g_108))), 0x2F05))))))) , l_138) == (void*)0), g_87)), p_29))) || l_112), l_112)) >= l_112) ^ l_112)));
    // 8 > 9 fails at once, so the loop serves only to set g_135 to 8, replacing any earlier value.
    for (g_135 = 8; (g_135 > 9); g_135 = safe_add_func_uint16_t_u_u(g_135, 2))
    { 
        uint32_t l_145 = 0x718D2ECAL;
        uint8_t ** const l_149 = &l_134;
        int32_t l_164 = 1;
        int32_t l_198 = 0xA5645AB6UL;
        int32_t l_218 = 0x6DC5B995L;
        int32_t l_236 = 0x1F4F5D26L;
        int32_t *l_240 = &g_140[1];
        int32_t *l_241 = &l_215[3];
        int32_t *l_242 = &l_215[0];
        int32_t *l_243 = &l_215[0];
        int32_t *l_244 = &l_218;
        int32_t *l_245[1];
        int8_t l_246 = 0x05;
        int i;
        for (i = 0; i < 1; i++)
            l_245[i] = (void*)0;
    }
    return p_28;
}



// Returns l_77, which the condition below sets to 1, so func_14 passes 1 <= 0xB1B4, that is 1, on
// to func_27. The arguments do not change the result.
static uint16_t  func_33(const uint32_t  p_34, int8_t  p_35)
{ 
    uint32_t *l_73 = (void*)0;
    uint8_t l_74 = 8U;
    uint8_t l_75 = 250U;
    int32_t l_76[3];
    int32_t l_77 = 0x804519F0UL;
    uint16_t *l_78[3][1];
    int32_t l_105 = (-1);
    int i, j;
    for (i = 0; i < 3; i++)
        l_76[i] = 1;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
            l_78[i][j] = (void*)0;
    }
    // Adding l_74, which is 8, to a 0 or 1 gives 8 or 9, so the first branch is taken. Inside,
    // g_79 becomes 0xF3, since ORing a 0 or 1 into it changes nothing. l_77 is both shift count
    // and target: its initial value exceeds 31 as unsigned, so the wrapper returns the left
    // operand, 1, and that is stored.
    if ((safe_add_func_int32_t_s_s((((safe_add_func_uint16_t_u_u((g_79 = ((safe_lshift_func_uint8_t_u_s(0xF3, 0)) | (((safe_lshift_func_uint16_t_u_s(0xCDE8, 1)) <= ((l_77 = (safe_lshift_func_uint8_t_u_u(((((((0 < p_34) , (safe_sub_func_int16_t_s_s(((l_76[0] = ((0U == p_34) & (((((safe_mul_func_int16_t_s_s(g_37[0], g_37[0])) && (safe_mod_func_uint16_t_u_u((+(l_73 != &g_37[0])), l_74))) , (-1)) >= l_75) , 0x51))) == p_34), p_35))) ^ 0x28) < p_34) >= g_55) || 0xBB), l_77))) == g_3)) || g_37[0]))), g_3)) == l_75) && 0xE6A276D0UL), l_74)))
    { 
        int32_t *l_80 = &l_76[1];
        int32_t *l_81[3][2] = {{&l_77,&l_76[0]},{&l_77,&l_77},{&l_76[0],&l_77}};
        int8_t l_85 = (-6);
        uint16_t *l_92 = (void*)0;
        uint16_t ** volatile l_109 = &l_92;
        int i, j;
        ++g_82;
        g_87--;
        // The global counter is set to 11, which overrides the decrement just above. 11 <= 1 is
        // false, so no pass is made and g_87 stays at 11.
        for (g_87 = 11; (g_87 <= 1); g_87--)
        { 
            uint32_t * const l_95[4][1] = {{&g_37[0]},{(void*)0},{&g_37[0]},{(void*)0}};
            int32_t l_100 = (-4);
            int i, j;
            (*l_80) = ((p_34 >= ((l_92 != (void*)0) == ((safe_lshift_func_uint16_t_u_u((((l_95[3][0] == (void*)0) > ((safe_div_func_uint32_t_u_u((safe_rshift_func_uint16_t_u_s(((((&g_37[0] == l_81[1][1]) < (l_100 = (*g_54))) , (safe_sub_func_int32_t_s_s(((safe_add_func_int32_t_s_s(0xA422C177UL, 0x53139573L)) <= p_35), 0xDD00C07DUL))) <= p_35), p_34)), p_34)) , g_55)) == 0x56), p_35)) <= l_76[0]))) & g_79);
            if (g_37[0])
                continue;
        }
        // The comma drops l_105, and l_109 takes the address of g_107 in place of &l_92. Only the
        // local pointer changes.
        l_109 = (l_105 , g_106);
    }
    else
    { 
        (*g_110) = g_2;
    }
    // l_77 is an int32_t returned as uint16_t; the stored 1 fits, so nothing is cut off.
    return l_77;
}





// The checksum depends on the order of the calls below. Arrays are covered by loops whose bounds
// have to match the declared sizes, and the pointer globals are not hashed.
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    // When this returns, g_3 is -10 and the other hashed globals still have their initial values.
    func_1();
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_3, "g_3", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_37[i], "g_37[i]", print_hash_value);

    }
    transparent_crc(g_55, "g_55", print_hash_value);
    transparent_crc(g_79, "g_79", print_hash_value);
    transparent_crc(g_82, "g_82", print_hash_value);
    transparent_crc(g_86, "g_86", print_hash_value);
    transparent_crc(g_87, "g_87", print_hash_value);
    transparent_crc(g_108, "g_108", print_hash_value);
    transparent_crc(g_132, "g_132", print_hash_value);
    transparent_crc(g_135, "g_135", print_hash_value);
    transparent_crc(g_137, "g_137", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_140[i], "g_140[i]", print_hash_value);

    }
    transparent_crc(g_172, "g_172", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_248[i], "g_248[i]", print_hash_value);

    }
    transparent_crc(g_288, "g_288", print_hash_value);
    transparent_crc(g_297, "g_297", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_313[i][j], "g_313[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_412, "g_412", print_hash_value);
    transparent_crc(g_430, "g_430", print_hash_value);
    transparent_crc(g_431, "g_431", print_hash_value);
    transparent_crc(g_469, "g_469", print_hash_value);
    transparent_crc(g_517, "g_517", print_hash_value);
    // Inverts the accumulated CRC once, as CRC-32 requires, and hands it to the csmith runtime to
    // report.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
