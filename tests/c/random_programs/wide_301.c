/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 301 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --unions --bitfields --max-funcs 8 --max-block-depth 4 --max-block-size 5 --max-array-dim 3 --max-array-len-per-dim 5 --max-struct-fields 8 --max-union-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Runs a chain of integer, bit-field and pointer operations over static variables and folds their
// final values into one CRC. Control starts in main, which sets up the CRC table, calls func_1 and
// then hashes the globals in a fixed order. The functions pass data mostly through those globals,
// often by way of pointers that alias them, so a store through one name changes what later code
// reads by another. Arithmetic goes through csmith's safe_ helpers, which return a defined value
// where plain C would be undefined. Nested expressions carry many side effects, while the comma
// operator often discards the value computed beside them.
static long __undefined;


// The widths add up to 34 bits, so the fields cannot all share one 32-bit unit. f0 holds -16 to
// 15, f1 0 to 255, f2 0 to 2047 and f3 0 to 1023. Because f1 and f3 are const, C rejects
// assignment of a whole struct S0; values of this type are made by initialisation or passed back
// by return.
struct S0 {
   signed f0 : 5;
   const unsigned f1 : 8;
   unsigned f2 : 11;
   const unsigned f3 : 10;
};


static int32_t g_4 = (-10);
// In this declaration style volatile qualifies the pointer and not the int32_t behind it. Each
// read of such a pointer must really happen, while the target is an ordinary object.
static int32_t * volatile g_3[1][1] = {{&g_4}};
static int32_t * volatile g_5[5] = {&g_4,&g_4,&g_4,&g_4,&g_4};
static int32_t * volatile g_6 = &g_4;
// Starts at g_4 but is retargeted in several places, directly or through g_828, so code using it
// must not assume which int32_t it reaches.
static int32_t *g_12 = &g_4;
static uint8_t g_19 = 255U;
// The fields are read as operands throughout but not written, so f0 stays -1, f1 14, f2 12 and f3
// 17. The worked values in other comments rest on this.
static struct S0 g_31 = {-1,14,12,17};
static uint16_t g_64 = 0xE7CE;
// Alias of g_64. Stores through *g_63 in func_1, func_39 and func_71 therefore change the value
// that main hashes as g_64.
static uint16_t *g_63 = &g_64;
static uint8_t g_123 = 255U;
static uint16_t g_127 = 0x3AD0;
static uint8_t g_131[2] = {0xC2,0xC2};
// Null at the start, and func_50 stores null here again through g_626. The pointers g_151, g_578
// and g_626 hold the address of this variable, so they can be dereferenced once but not twice
// while it is null.
static struct S0 *g_152 = (void*)0;
static struct S0 ** volatile g_151 = &g_152;
static uint8_t *g_154 = (void*)0;
static int16_t g_179[4] = {4,4,4,4};
static struct S0 ** volatile g_205[2] = {&g_152,&g_152};
static struct S0 ** volatile g_206[4] = {&g_152,&g_152,&g_152,&g_152};
static int32_t g_248 = 0x18DEAA39L;
// One of three volatile pointers to g_248, with g_523 and g_761. A write through one is seen
// through the others.
static int32_t * volatile g_247 = &g_248;
// 0x9B does not fit a signed byte and wraps to -101. In the same way g_295 with 0xEB becomes -21,
// and both are sign-extended when they take part in int arithmetic.
static int8_t g_251 = 0x9B;
static uint8_t g_278 = 2U;
static int8_t g_295 = 0xEB;
static const uint32_t g_301 = 0xC3E1C250UL;
static const uint32_t *g_300 = &g_301;
static uint8_t **g_306 = &g_154;
static uint8_t g_383 = 246U;
static struct S0 **g_398 = (void*)0;
static uint32_t g_410 = 0x740E43F0L;
static uint16_t g_433 = 1U;
static int8_t g_462 = (-1);
static uint32_t * const g_479 = (void*)0;
// Points to g_479, which is a const null pointer. Reading *g_478 gives null, and going one level
// further would dereference it.
static uint32_t * const *g_478 = &g_479;
static const uint32_t g_519 = 0x4452A506L;
static int32_t * volatile g_523 = &g_248;
static volatile uint32_t g_534[1] = {4294967295U};
static const uint16_t g_540 = 0xA7D3;
static struct S0 ** volatile g_578 = &g_152;
// Reaches g_410. Both g_600 and g_1349 hold the address of this pointer, which gives two further
// routes to the same value.
static uint32_t *g_601 = &g_410;
static uint32_t * volatile * volatile g_600 = &g_601;
static struct S0 ** const  volatile g_626 = &g_152;
static uint32_t g_632 = 1U;
static int32_t * volatile g_635[4][1] = {{(void*)0},{&g_4},{(void*)0},{&g_4}};
static int32_t g_663 = 0xB6242CA2UL;
static int32_t * volatile g_761 = &g_248;
static int32_t ** volatile g_828 = &g_12;
// Alias of g_632, which func_39 also writes through its local l_667.
static uint32_t *g_886 = &g_632;
static uint8_t g_898 = 0x9C;
static volatile int32_t g_943 = 0xC9F1D8A6UL;
static int32_t ** volatile g_950[4] = {&g_12,&g_12,&g_12,&g_12};
static int32_t ** volatile g_951[4] = {(void*)0,(void*)0,(void*)0,(void*)0};
static int32_t ** volatile g_985[2][2][4] = {{{&g_12,&g_12,&g_12,&g_12},{&g_12,&g_12,&g_12,&g_12}},{{&g_12,&g_12,&g_12,&g_12},{&g_12,&g_12,&g_12,&g_12}}};
static int16_t g_1060[3] = {8,8,8};
static int32_t g_1062 = 0x8929A7B8UL;
static int32_t ** volatile g_1094 = &g_12;
static const int32_t *g_1131 = &g_4;
static uint32_t g_1136 = 0xCE7923F3UL;
static uint8_t g_1147 = 0x67;
static uint32_t g_1170 = 0x0783200FL;
static int32_t g_1202 = 0x8101CBB0UL;
static uint32_t g_1207 = 0xEE3C7BDBUL;
static uint32_t g_1347 = 1U;
static uint32_t * const g_1346 = &g_1347;
static uint32_t * const *g_1345 = &g_1346;
static uint32_t **g_1349 = &g_601;
static uint8_t g_1363 = 0x5F;
// Aims at element 1 of g_179, which func_1 uses as a divisor. Its starting value of 4 makes that a
// real division; safe_div would hand back the dividend for a zero.
static int16_t *g_1366 = &g_179[1];
static uint8_t *g_1422 = &g_19;
static uint16_t g_1439 = 6U;
static int32_t *g_1460 = &g_1062;
// Two levels lead from here to g_1062 by way of g_1460. The const fixes this outer pointer only,
// so **g_1459 is still writable.
static int32_t ** const g_1459 = &g_1460;
static int32_t **g_1461 = (void*)0;



static int8_t  func_1(void);
static int32_t * func_16(uint32_t  p_17);
static struct S0  func_20(uint32_t  p_21, uint16_t  p_22, int8_t  p_23, uint32_t  p_24, int8_t  p_25);
static uint16_t  func_26(uint16_t  p_27);
static uint16_t  func_39(const int8_t  p_40, uint32_t  p_41, uint16_t  p_42);
static int16_t  func_50(struct S0 * p_51, int8_t  p_52, int32_t  p_53, uint16_t * p_54, struct S0 * p_55);
static struct S0  func_69(uint16_t * p_70);
static uint16_t * func_71(uint16_t * p_72, uint16_t  p_73, int16_t  p_74, uint32_t  p_75, struct S0 * p_76);




// Picks one of two branches by comparing a pointer, and both branches work mainly by changing
// globals. The returned int8_t is ignored by main, so the lasting effect lies in the globals it
// leaves behind.
static int8_t  func_1(void)
{ 
    uint32_t l_2[4] = {0x0F951FE7L,0x0F951FE7L,0x0F951FE7L,0x0F951FE7L};
    uint16_t l_9 = 0xB16B;
    int32_t *l_10[4] = {&g_4,&g_4,&g_4,&g_4};
    int32_t **l_11[4];
    int32_t **l_13 = &l_10[0];
    int32_t *l_18 = &g_4;
    uint32_t l_1474 = 3U;
    struct S0 l_1487[1] = {{-4,0,37,0}};
    int i;
    for (i = 0; i < 4; i++)
        l_11[i] = &l_10[0];
    (*g_6) ^= l_2[3];
    // The initialiser overwrites the XOR result just stored in g_4 through g_6. As 0 <= -7 is
    // false, the body is skipped and g_4 is 0 from here on, a value the later expression relies
    // on.
    for (g_4 = 0; (g_4 <= (-7)); g_4--)
    { 
        return l_9;
    }
    // The assignment happens inside the test. l_10[0] holds &g_4, so g_12 receives that address,
    // the inequality is false and the else branch is taken. Changing the initialiser of l_10 would
    // switch the run to the branch that calls func_16, func_20 and func_26.
    if (((g_12 = l_10[0]) != &g_4))
    { 
        int32_t **l_14 = &l_10[0];
        int32_t l_15 = 0x8C556123UL;
        uint32_t l_28[2][4] = {{4294967295U,0x262B0969L,0x262B0969L,4294967295U},{0x262B0969L,4294967295U,0x262B0969L,0x262B0969L}};
        // Aliases l_9, so the store through *l_29 in the call below replaces the 0xB16B held
        // there.
        uint16_t *l_29 = &l_9;
        int16_t l_38 = 9;
        int i, j;
        l_14 = l_13;
lbl_1462:
        l_15 = l_15;
        // The argument has no influence on the result. l_18 becomes &g_4, so *l_18 in the next
        // call reads the current g_4.
        l_18 = func_16(l_15);
        g_19 ^= (*g_6);
        // The comma operators drop the struct from func_20, and the final | 3U makes the condition
        // non-zero whatever was computed. The calls matter for their side effects alone. The
        // fourth argument works out as 0x367AFFF1 + 14 = 0x367AFFFF, cut to a signed byte as -1,
        // and -1 / 14 gives 0.
        if ((((g_19 ^ (func_20((*l_18), func_26(((*l_29) = l_28[1][1])), g_31.f2, (safe_div_func_int8_t_s_s((safe_add_func_uint32_t_u_u(0x367AFFF1L, g_31.f1)), g_31.f1)), l_38) , (-3))) , 4294967295U) | 3U))
        { 
            uint32_t l_1465 = 1U;
            int32_t l_1478 = 0x59851C47L;
// This label sits after the declarations of the block, so jumping to it keeps the current l_1465
// and l_1478. A jump to lbl_1462 leaves the block, and both are initialised afresh on the way back
// in.
lbl_1463:
            g_1461 = g_1459;
            for (g_1170 = 0; (g_1170 <= 0); g_1170 += 1)
            { 
                if (g_663)
                    goto lbl_1462;
                for (g_1363 = 0; (g_1363 <= 0); g_1363 += 1)
                { 
                    int32_t l_1464[1];
                    int i, j;
                    for (i = 0; i < 1; i++)
                        l_1464[i] = (-1);
                    if (g_632)
                        goto lbl_1463;
                    // The count goes from 1 to 2 on the first pass, which makes the following test
                    // true and ends the inner loop.
                    l_1465++;
                    if (l_1465)
                        break;
                }
            }
            // g_1147 is a uint8_t, so -8 is stored as 248. The counter runs up to 255, wraps to 0
            // and stops at 11, which makes 19 passes. The != test depends on that wrap; a < test
            // would fail at once.
            for (g_1147 = (-8); (g_1147 != 11); ++g_1147)
            { 
                uint8_t *l_1475 = &g_131[1];
                uint8_t *l_1476 = &g_383;
                const struct S0 l_1477 = {2,3,3,22};
                // Stores 3 into g_131[1] and g_383, then sets g_64 to 1 or 0 depending on whether
                // g_19 differs from 255. Shifted by 12 this is 4096 or 0, compared with a right
                // side that is 0 or 1. So bit 0 of l_1478 is set exactly when g_19 is 255.
                l_1478 |= ((safe_lshift_func_uint16_t_u_u(((*g_63) = ((*g_1422) != ((((*l_1476) = ((*l_1475) = l_1474)) >= g_31.f3) , 255U))), 12)) <= (l_1477 , (g_1363 <= (0 < (g_534[0] < (((((0U >= (*g_1366)) > (*g_1131)) != l_1465) && l_1465) , l_1477.f1))))));
            }
        }
        else
        { 
            return g_295;
        }
    }
    else
    { 
        uint16_t l_1479 = 7U;
        // Never null, so the null comparison in the next statement yields 0. That 0 is stored in
        // g_1062 through **g_1459 before the comma throws the value away.
        int16_t *l_1486 = &g_179[1];
        int8_t *l_1488[4] = {&g_251,&g_251,&g_251,&g_251};
        // Becomes 6 in the next statement. There 7 << 103 is out of range, so the helper returns
        // 7; 7 * 0xE7CE wraps to 22178, and 22178 / 4 is 5544. Both comparisons give 1, 1 <= 1 is
        // 1, and 1 ^ 7 is 6. Then 255 ^ 6 is 249, 5 & 249 is 1, and 1 differs from g_462 (-1), so
        // g_248 ends up as 1.
        int32_t l_1489 = 0x7C423BF4L;
        int i;
        (*g_247) = ((5 & (g_123 ^ (l_1489 = (((l_1479 , ((*g_300) >= (*g_886))) <= ((safe_div_func_int16_t_s_s((safe_mul_func_uint16_t_u_u((safe_lshift_func_int8_t_s_s((((**g_1459) = (((void*)0 == l_1486) && (*g_886))) , ((l_1487[0] , l_1479) | g_4)), g_1147)), (*g_63))), (*g_1366))) < 0x06F463E1L)) ^ l_1479)))) != g_462);
        // Returns 1, as g_1347 keeps its starting value and fits the int8_t result without loss.
        return g_1347;
    }
    return g_131[1];
}



// Ignores its argument and hands out the address of g_4. Callers may write through the result, and
// they then change the global itself. Expressions passed as p_17 still run, so their side effects
// count.
static int32_t * func_16(uint32_t  p_17)
{ 
    return &g_4;
}



// Always returns a copy of g_31; the parameters affect only the globals changed on the way. The
// call order is func_50 first, then func_39, whose result lands in g_433 and selects the branch.
static struct S0  func_20(uint32_t  p_21, uint16_t  p_22, int8_t  p_23, uint32_t  p_24, int8_t  p_25)
{ 
    const uint8_t l_43 = 0xE6;
    // Points to the global and not to a local copy, so func_50 and the final return both see g_31
    // itself.
    struct S0 *l_56 = &g_31;
    uint16_t *l_627 = &g_433;
    int32_t *l_628[5][1];
    uint8_t l_629 = 253U;
    int16_t *l_630 = &g_179[2];
    const uint8_t l_631 = 0xEB;
    uint32_t **l_845 = (void*)0;
    uint32_t **l_847 = (void*)0;
    uint32_t l_849 = 1U;
    int8_t l_851 = 0xD8;
    uint32_t **l_929 = &g_601;
    uint32_t l_947 = 0U;
    uint32_t l_982 = 4294967295U;
    uint8_t **l_998 = &g_154;
    int32_t *l_1007[2][1];
    int32_t *l_1008 = (void*)0;
    int32_t *l_1084 = &g_1062;
    int32_t l_1098 = 0;
    uint16_t **l_1105 = &l_627;
    uint8_t l_1114 = 0xB7;
    int16_t l_1145 = 1;
    uint16_t l_1203 = 65535U;
    int8_t l_1306 = 0;
    uint32_t l_1371 = 0U;
    uint32_t l_1398 = 0xCDBBEC1FUL;
    uint32_t l_1433 = 0xF754829AUL;
    int8_t l_1437 = 0x6C;
    uint32_t **l_1452 = (void*)0;
    int i, j;
    for (i = 0; i < 5; i++)
    {
        for (j = 0; j < 1; j++)
            l_628[i][j] = &g_4;
    }
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_1007[i][j] = &g_663;
    }
    // Takes the first branch unless func_39 returns 0x68D7. func_50 gets 1 as p_53, but the comma
    // discards its result, so only its side effects and p_22 go on: g_433 is masked with p_22, and
    // one value is stored in both g_248 and g_4. p_25 receives 0xE6, which is -26 as a signed byte
    // and becomes p_40 of func_39. The shift by 235 is out of range and leaves its operand as it
    // was.
    if ((((*l_627) = func_39((p_25 = l_43), ((g_632 ^= ((safe_lshift_func_uint8_t_u_u((((*l_630) = (((((*g_6) = ((*g_523) = ((p_23 <= (safe_sub_func_uint8_t_u_u(l_43, l_43))) ^ ((*l_627) &= ((safe_add_func_int16_t_s_s(func_50(l_56, g_31.f0, ((safe_add_func_int16_t_s_s(g_31.f1, ((safe_mul_func_int8_t_s_s(l_43, (safe_add_func_uint16_t_u_u(g_31.f1, p_23)))) > 0x8D667733UL))) || g_31.f3), g_63, l_56), 65534U)) , p_22))))) >= l_629) & p_23) ^ p_23)) == g_31.f1), l_631)) <= g_127)) ^ p_23), p_21)) ^ 0x68D7))
    { 
        int32_t l_826 = 2;
        int32_t *l_835[2];
        int32_t l_850 = 0xFB8E971AUL;
        const struct S0 *l_873[2][3][3] = {{{(void*)0,(void*)0,&g_31},{(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0}},{{(void*)0,&g_31,&g_31},{(void*)0,&g_31,(void*)0},{(void*)0,(void*)0,&g_31}}};
        int32_t **l_986 = &l_628[0][0];
        int32_t *l_987 = &g_4;
        int8_t *l_988 = (void*)0;
        int8_t *l_989 = &l_851;
        uint8_t **l_999 = (void*)0;
        uint8_t **l_1000 = &g_154;
        uint8_t **l_1001 = &g_154;
        uint8_t *l_1002[5];
        int i, j, k;
        for (i = 0; i < 2; i++)
            l_835[i] = &g_4;
        for (i = 0; i < 5; i++)
            l_1002[i] = &g_898;
        l_826 = p_23;
        // Reuses the parameter as a counter, overwriting the -26 stored in the condition. g_828
        // holds &g_12, so the first pass makes g_12 point to g_248; a non-zero p_22 ends the loop
        // right after that.
        for (p_25 = 0; (p_25 <= 1); p_25 += 1)
        { 
            int32_t *l_827 = &g_248;
            int32_t l_838 = 0x0F5C189EL;
            int32_t l_874 = 8;
            int8_t *l_918 = &g_462;
            struct S0 l_939[5] = {{2,6,11,7},{2,6,11,7},{2,6,11,7},{2,6,11,7},{2,6,11,7}};
            uint16_t *l_959 = &g_64;
            int i;
            (*g_828) = l_827;
            if (p_22)
                break;
        }
        (*l_986) = l_628[4][0];
        // Through the comma operators the value ORed into g_663 is *g_761, that is g_248. The rest
        // runs for its stores: g_632 is set to 0, l_1002[3] becomes null, g_179[2] gains bits, and
        // l_851 records whether g_4 <= 248. That comparison is unsigned, so a negative g_4 counts
        // as large and gives 0.
        g_663 |= (((void*)0 == l_987) , ((((*l_630) |= (((((*l_989) = ((*l_987) <= 248U)) != ((1 && ((l_1002[3] = ((safe_div_func_uint16_t_u_u((safe_add_func_int8_t_s_s((((*g_886) = 0U) ^ (safe_rshift_func_int16_t_s_u(((*g_478) == (void*)0), 9))), (safe_rshift_func_int8_t_s_s((((void*)0 != l_998) == g_301), g_278)))), g_131[0])) , (void*)0)) == &g_131[1])) | 0x9D22)) >= p_22) | g_123)) ^ p_23) , (*g_761)));
    }
    else
    { 
        uint16_t l_1003 = 65535U;
        int16_t l_1004 = 0xB664;
        int32_t *l_1005 = (void*)0;
        int32_t **l_1006[4] = {&g_12,&g_12,&g_12,&g_12};
        int i;
        // Masking with 65535 keeps all 16 bits, so l_1004 does not change.
        l_1004 &= (p_25 , l_1003);
        // The chain runs from right to left and puts null into the three pointers; none of them
        // may be dereferenced afterwards.
        l_1008 = (l_1007[1][0] = (l_628[0][0] = l_1005));
    }
    // Both passes only set up locals. What lasts is the counter, since g_4 is global: it goes 1,
    // 0, -1 and is left at -1, replacing whatever the branches above stored in it.
    for (g_4 = 1; (g_4 >= 0); g_4 -= 1)
    { 
        int16_t l_1015 = 0x7F25;
        const int32_t *l_1021 = &g_4;
        uint16_t l_1032 = 65531U;
        int8_t l_1042 = 0x47;
        int32_t l_1044 = (-5);
        int32_t l_1047 = 2;
        int32_t l_1048[4][3][2] = {{{0x9FFF5DA4UL,0xCD20C53BUL},{0x9FFF5DA4UL,0x9FFF5DA4UL},{0xCD20C53BUL,0x9FFF5DA4UL}},{{0x9FFF5DA4UL,0xCD20C53BUL},{0x9FFF5DA4UL,0x9FFF5DA4UL},{0xCD20C53BUL,0x9FFF5DA4UL}},{{0x9FFF5DA4UL,0xCD20C53BUL},{0x9FFF5DA4UL,0x9FFF5DA4UL},{0xCD20C53BUL,0x9FFF5DA4UL}},{{0x9FFF5DA4UL,0xCD20C53BUL},{0x9FFF5DA4UL,0x9FFF5DA4UL},{0xCD20C53BUL,0x9FFF5DA4UL}}};
        uint32_t l_1095 = 0U;
        struct S0 *l_1113 = &g_31;
        int32_t l_1123 = 0xA33087A8UL;
        int8_t l_1144 = 0xE3;
        uint8_t **l_1167[4];
        int8_t l_1258[2][4] = {{1,0xC8,0xC8,1},{0xC8,1,0xC8,0xC8}};
        const uint16_t l_1261[3] = {0x6992,0x6992,0x6992};
        int32_t l_1303 = 7;
        int8_t *l_1450 = (void*)0;
        int8_t *l_1451 = &l_1258[1][3];
        int8_t *l_1458 = &g_251;
        int i, j, k;
        for (i = 0; i < 4; i++)
            l_1167[i] = &g_154;
    }
    return (*l_56);
}



// Returns -9 converted to uint16_t, which is 65527, whatever p_27 is. The store through l_32
// writes l_30 back to itself, so no global changes here.
static uint16_t  func_26(uint16_t  p_27)
{ 
    struct S0 *l_30 = &g_31;
    struct S0 **l_32 = &l_30;
    int32_t l_33 = (-9);
    (*l_32) = l_30;
    return l_33;
}



// Mixes its arguments into g_64, g_251, g_383, g_462 and g_632. The two paths that end in *g_63
// return g_64 as it stands at that moment, so the result depends on stores made by earlier calls
// as well as on the parameters.
static uint16_t  func_39(const int8_t  p_40, uint32_t  p_41, uint16_t  p_42)
{ 
    uint8_t l_636 = 1U;
    int16_t *l_639 = (void*)0;
    int32_t l_640[1];
    int32_t l_645 = 0x95A16547UL;
    int32_t l_648[2];
    uint8_t *l_649 = &g_383;
    int8_t *l_664 = &g_251;
    int8_t *l_665 = &g_462;
    uint32_t *l_666 = (void*)0;
    uint32_t *l_667 = &g_632;
    uint32_t l_675 = 0xF71B3A63UL;
    // Serves as a mask: the compound assignment through g_761 ends in a comma followed by this
    // variable, so g_248 is ANDed with 0x09240436 and the sum computed before it is dropped.
    int32_t l_760 = 0x09240436L;
    int32_t *l_765[4];
    uint32_t **l_810 = &g_601;
    int16_t l_817 = (-1);
    // Equal to &g_152, so the inequality that ends the last store through g_6 is false. l_825
    // therefore becomes 0, and g_4 receives 0 >> 5, which is 0.
    struct S0 **l_824 = &g_152;
    uint32_t l_825 = 4294967288U;
    int i;
    for (i = 0; i < 1; i++)
        l_640[i] = 1;
    for (i = 0; i < 2; i++)
        l_648[i] = 0xD6BC1C69UL;
    for (i = 0; i < 4; i++)
        l_765[i] = &l_648[1];
    // 0x7AB8 >> 13 is 3, and 1 & 3 leaves l_636 at 1. The next condition needs this non-zero
    // value, because l_645 = l_636 guards the right side of an && that holds most of the stores.
    l_636 &= (safe_rshift_func_uint16_t_u_u(0x7AB8, 13));
    // True exactly when *g_63 > p_40 and p_41 is not 0. Subtracting 0xA117FF4F from 0 or 1 never
    // gives 0, so that part reduces to p_41, and the factor 0x5316 only scales it. With p_40 = -26
    // the first test holds for any g_64. On the way g_383 drops by one, g_251 becomes -1 because
    // of | 255U, and g_462 is XORed with that -1, which inverts its bits.
    if ((safe_mul_func_int16_t_s_s((((*g_63) > p_40) & ((&g_179[1] == (l_639 = l_639)) , (l_640[0] = l_636))), (safe_mul_func_uint16_t_u_u(((safe_sub_func_uint32_t_u_u(((l_645 = l_636) && ((*l_667) = (((safe_rshift_func_uint8_t_u_u(((*l_649)--), (safe_sub_func_int8_t_s_s((safe_rshift_func_int8_t_s_u(((*l_665) ^= ((*l_664) = (((((((((safe_unary_minus_func_int8_t_s(0x1E)) == (safe_rshift_func_uint8_t_u_u((safe_sub_func_uint16_t_u_u((safe_add_func_uint32_t_u_u(0xF9BF05AAUL, p_41)), g_663)), l_648[1]))) == p_41) , p_42) , l_648[1]) <= g_31.f1) != p_42) && g_64) | 255U))), l_636)), 0x5F)))) == p_42) ^ p_41))), 0xA117FF4FUL)) && p_41), 0x5316)))))
    { 
        int32_t *l_668 = &l_640[0];
        int32_t **l_669 = &g_12;
        (*l_669) = l_668;
        return (*g_63);
    }
    else
    { 
        uint32_t l_674 = 0xAB678E71UL;
        int32_t l_678 = 0x53E0B923L;
        struct S0 l_685 = {1,6,38,30};
        int32_t *l_688 = (void*)0;
        int32_t l_735 = 0xC708B9A4UL;
        int32_t l_736 = 0x1E8D1386L;
        // Aliases g_127, which is XORed with 0x63F6 after the loop: from 0x3AD0 it becomes 0x5926.
        // The same expression also increments g_632 through l_667.
        uint16_t *l_759 = &g_127;
        // p_41 is unsigned, so -16 is stored as 4294967280. That is more than 53, the body is
        // skipped, and p_41 keeps this large value for the expressions after the loop.
        for (p_41 = (-16); (p_41 <= 53); p_41++)
        { 
            uint32_t l_676 = 0xA25FA164UL;
            int32_t *l_679 = &g_663;
            int16_t *l_686 = (void*)0;
            int16_t *l_687 = &g_179[1];
            int32_t * const l_710 = &g_4;
            struct S0 **l_723 = &g_152;
            int32_t l_734[1];
            uint32_t l_737 = 1U;
            int i;
            for (i = 0; i < 1; i++)
                l_734[i] = (-1);
            // l_688 starts as null, so this assignment must come before the condition below, which
            // reads *l_688. The argument does further work: l_678 and g_663 both become 1, since a
            // 0 or 1 always differs from 0x14, and g_410 and g_179[1] get new values.
            l_688 = func_16((((*l_687) = (((*g_601) = ((((safe_add_func_uint16_t_u_u(l_674, l_675)) & ((*l_679) = (l_678 = ((l_676 != (+l_674)) != 0x14)))) > (safe_sub_func_uint8_t_u_u(p_42, ((!(safe_div_func_int16_t_s_s(l_674, (l_685 , p_42)))) && l_648[1])))) ^ 0xF486659EUL)) , p_41)) & g_534[0]));
            if ((((safe_mul_func_uint16_t_u_u(((~(safe_mod_func_int8_t_s_s((safe_rshift_func_uint16_t_u_u(((*g_63) = (safe_mul_func_int16_t_s_s(((((safe_rshift_func_uint16_t_u_s((safe_rshift_func_int8_t_s_u(((safe_lshift_func_int16_t_s_s((safe_add_func_uint8_t_u_u((1 != (~l_645)), (safe_lshift_func_int16_t_s_u((+(l_710 == &l_648[1])), (p_40 == (safe_add_func_uint16_t_u_u((safe_sub_func_int32_t_s_s(l_648[1], (((((safe_sub_func_uint32_t_u_u((*l_688), ((safe_add_func_int16_t_s_s((safe_mod_func_uint8_t_u_u(0xCB, ((*l_664) = ((p_40 || p_40) && (*l_688))))), (-1))) != 0x558FB9C5L))) & 0x3CA76220L) ^ 1U) & 0xEF) < g_383))), 0x264E))))))), 12)) == 0xA083), p_42)), l_648[1])) & 0x468734ACL) & p_40) , g_540), 0))), (*l_679))), p_41))) ^ 0xB4506EF2UL), p_42)) < p_40) || l_648[0]))
            { 
                uint8_t *l_729[2][3][3] = {{{(void*)0,&l_636,(void*)0},{&g_131[0],&l_636,&l_636},{&g_19,&l_636,&g_19}},{{&g_131[0],&g_131[0],&l_636},{(void*)0,&l_636,(void*)0},{&g_131[0],&l_636,&l_636}}};
                int i, j, k;
                (*l_679) |= (safe_sub_func_int32_t_s_s((((*l_710) , &g_152) == l_723), ((0xC875D538UL <= l_645) , (!((0x6B7F66F1L || 0xBE5FAF83UL) <= (((&l_636 == (((*l_665) = (safe_div_func_uint16_t_u_u((safe_mul_func_int16_t_s_s(1, g_295)), l_640[0]))) , l_729[1][0][2])) != (*g_300)) > 5))))));
                g_306 = (((*l_665) = g_433) , &g_154);
            }
            else
            { 
                int32_t *l_730 = &l_640[0];
                int32_t *l_731 = &l_648[1];
                int32_t *l_732 = (void*)0;
                int32_t *l_733[1][3];
                int i, j;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 3; j++)
                        l_733[i][j] = &l_640[0];
                }
                ++l_737;
            }
            // Counts down in steps of 6, so 0, -6 and -12 are followed by exactly -18, which the
            // != test needs. A step that does not divide 18 would miss the end value.
            for (g_462 = 0; (g_462 != (-18)); g_462 = safe_sub_func_int32_t_s_s(g_462, 6))
            { 
                const int8_t l_751[2][5][4] = {{{(-1),(-1),(-1),(-1)},{(-1),(-1),(-1),(-1)},{(-1),(-1),(-1),(-1)},{(-1),(-1),(-1),(-1)},{(-1),(-1),(-1),(-1)}},{{(-1),(-1),(-1),(-1)},{(-1),(-1),(-1),(-1)},{(-1),(-1),(-1),(-1)},{(-1),(-1),(-1),(-1)},{(-1),(-1),(-1),(-1)}}};
                int i, j, k;
                for (l_674 = 0; (l_674 <= 3); l_674 += 1)
                { 
                    int i;
                    (*l_679) = (safe_mul_func_int8_t_s_s((((&g_179[l_674] != (void*)0) == (0x0B == (g_179[l_674] & ((((*g_63) < ((((p_42 | ((safe_mul_func_uint8_t_u_u((safe_lshift_func_int8_t_s_s((9U < (~((safe_lshift_func_int8_t_s_u(((0x5C19 == ((0x6B370B41L >= p_41) != g_131[1])) && l_751[1][3][3]), 3)) <= 0xBB))), 7)), (*l_679))) == 0xF39E)) != 65528U) == p_40) <= g_462)) || l_751[1][3][3]) || p_40)))) <= l_751[1][1][2]), p_41));
                    // Leaves the function on the first pass with the low 16 bits of p_41, after
                    // one store to g_663.
                    return p_41;
                }
            }
        }
        (*g_761) &= ((safe_add_func_uint16_t_u_u((((*l_759) ^= (((((*g_63) < 0x1B16) < p_42) | (((((l_648[0] == 0xB6) <= (safe_add_func_uint16_t_u_u((p_41 | (((*l_667)++) | l_648[1])), ((!p_40) , (((l_640[0] && g_179[1]) || 0xBB0B33EDUL) == p_42))))) >= p_42) || p_41) != (*g_300))) , 0x63F6)) , p_41), p_41)) , l_760);
        // As 0 == -15 is false, the loop does no pass. Its one effect is to reset l_645 to 0.
        for (l_645 = 0; (l_645 == (-15)); l_645--)
        { 
            int32_t **l_764[5][3][5] = {{{&g_12,&l_688,&l_688,&l_688,&l_688},{&g_12,&g_12,&l_688,&l_688,&g_12},{(void*)0,(void*)0,&l_688,&l_688,&g_12}},{{&g_12,&l_688,&g_12,&l_688,&l_688},{&g_12,(void*)0,(void*)0,&g_12,&g_12},{&g_12,&l_688,&g_12,&l_688,&l_688}},{{(void*)0,(void*)0,&g_12,&l_688,&g_12},{&g_12,&g_12,&l_688,&l_688,&g_12},{&g_12,&l_688,&g_12,&g_12,(void*)0}},{{&g_12,&g_12,&l_688,&g_12,&l_688},{&l_688,(void*)0,&g_12,&l_688,&g_12},{&g_12,&l_688,&l_688,&g_12,&g_12}},{{&l_688,(void*)0,&l_688,(void*)0,&g_12},{&g_12,&g_12,&l_688,&l_688,&l_688},{&g_12,&g_12,(void*)0,(void*)0,&g_12}}};
            uint16_t l_779 = 3U;
            int i, j, k;
            l_765[0] = &g_248;
            g_5[3] = func_16((safe_add_func_int32_t_s_s((safe_lshift_func_uint8_t_u_u(((p_42 , 0x3F) , (g_131[0] >= (safe_rshift_func_int8_t_s_s((safe_rshift_func_uint16_t_u_u((safe_div_func_int32_t_s_s(5, (+(safe_mod_func_int32_t_s_s(((l_736 &= (0xA0295FDAUL | l_779)) || (((safe_mul_func_int16_t_s_s(((safe_add_func_uint16_t_u_u(((1 > (safe_mul_func_uint16_t_u_u(6U, 1U))) ^ p_42), g_534[0])) , p_41), 0x2BEA)) == (*g_63)) , (*g_247))), 1))))), p_42)), g_127)))), 1)), 0x526B1B47L)));
        }
    }
    // The test 0 > 15 fails at once, so the body is skipped and g_248 is left at 0. This also
    // wipes out the masked value stored through g_761 just before.
    for (g_248 = 0; (g_248 > 15); ++g_248)
    { 
        int32_t l_799[1];
        int16_t l_803 = 0x07F2;
        uint32_t l_804 = 0x466C6FEEL;
        int i;
        for (i = 0; i < 1; i++)
            l_799[i] = 0;
        l_804 = ((((*l_667) = 4294967295U) || (~(safe_add_func_uint16_t_u_u(((*g_63)--), (safe_rshift_func_uint16_t_u_s((safe_mul_func_int8_t_s_s(6, p_41)), 8)))))) , (safe_div_func_uint8_t_u_u((((void*)0 != &g_152) >= (l_799[0] || (((!((*g_523) ^ (safe_div_func_uint8_t_u_u(l_803, ((*l_649) = ((&p_42 == &g_127) || p_42)))))) ^ l_799[0]) , p_41))), l_799[0])));
    }
    (*g_6) = (safe_rshift_func_uint8_t_u_u((l_825 = (((((safe_div_func_int8_t_s_s((l_817 = ((((*l_665) = (~p_40)) > g_295) , (l_810 != ((safe_sub_func_int8_t_s_s((safe_lshift_func_uint16_t_u_u((safe_rshift_func_int8_t_s_s(((*l_665) = (-1)), p_41)), 12)), ((*l_664) &= 0xEE))) , l_810)))), (((((((*g_63) ^= (safe_add_func_uint16_t_u_u(((safe_mul_func_uint8_t_u_u((safe_sub_func_uint16_t_u_u(((p_42 && (p_41 > p_41)) , 0xEA3E), p_42)), (-10))) == 0x09072BCEL), p_41))) ^ g_540) | 0xA393) , &g_154) != (void*)0) , g_433))) == p_41) > p_42) , l_824) != &g_152)), 5));
    // The read must follow the statement above, which XORs g_64 with the low half of p_41. After
    // the counting loop that half is 0xFFF0, so a g_64 of 0xE7CE is returned as 0x183E.
    return (*g_63);
}



// Returns g_31.f3, which is 17, and works through side effects on g_4, g_123, g_152 and g_248. It
// calls func_71 and hands the resulting pointer straight to func_69.
static int16_t  func_50(struct S0 * p_51, int8_t  p_52, int32_t  p_53, uint16_t * p_54, struct S0 * p_55)
{ 
    uint32_t l_77 = 0x36032EE7L;
    struct S0 *l_78 = (void*)0;
    uint16_t l_81 = 65528U;
    int32_t l_82 = (-1);
    int32_t l_84 = 0xFBA6F461UL;
    int32_t *l_85 = &g_4;
    int32_t *l_604 = (void*)0;
    int8_t l_609 = 0xF3;
    uint32_t l_616[2];
    // First points to the local l_77 and is moved to g_410 inside the loop expression, where it is
    // compared with *g_600, the current g_601.
    uint32_t *l_623 = &l_77;
    uint8_t *l_625 = &g_278;
    int i;
    for (i = 0; i < 2; i++)
        l_616[i] = 4294967291U;
lbl_624:
    // Before the calls g_4 is XORed with l_81 (65528), and func_71 receives the address of l_81 as
    // p_72. Both call results are dropped by the comma, so the value ORed into g_248 is p_53 /
    // p_52 in unsigned arithmetic. For p_53 = 1 and p_52 = -1 this is 1 / 4294967295, or 0, and
    // g_248 does not change.
    g_248 |= (safe_div_func_uint32_t_u_u(((safe_lshift_func_uint8_t_u_s(g_31.f0, 3)) , (func_69(func_71(((l_77 >= ((*l_85) ^= (((l_78 != ((safe_rshift_func_int8_t_s_u((((-1) | (l_81 < l_82)) <= (g_31.f0 | (!(l_84 = ((l_84 | ((((p_52 , 0xED29) < l_81) != (*p_54)) <= p_52)) < 0U))))), 6)) , p_51)) | l_77) , l_81))) , &l_81), l_82, p_53, l_81, l_78)) , p_53)), p_52));
    // g_123 is a uint8_t, so -5 becomes 251. As 251 < 29 is false, the body is skipped and g_123
    // keeps 251.
    for (g_123 = (-5); (g_123 < 29); g_123++)
    { 
        uint8_t *l_610 = &g_383;
        int32_t l_613[2];
        int i;
        for (i = 0; i < 2; i++)
            l_613[i] = (-1);
        (*l_85) |= ((safe_rshift_func_uint16_t_u_u(((p_51 == ((((*l_610) = l_609) < ((l_613[0] & (((0xCF16D354UL & (safe_mul_func_uint16_t_u_u((l_616[1] == (l_613[1] < (0x2429962BL >= (safe_mul_func_uint8_t_u_u((safe_div_func_uint32_t_u_u(((((safe_mul_func_uint16_t_u_u(((((*g_601) = (*g_601)) , (l_623 = &g_410)) == (*g_600)), (-2))) , 1U) < l_613[0]) < p_53), 0x17EFFD0CL)), p_53))))), 0xF571))) < p_52) <= l_613[0])) , p_53)) , (void*)0)) && 0xC7DB), 13)) , (-1));
        if (g_31.f1)
            goto lbl_624;
        // The two pointers hold the addresses of g_383 and g_278, so the comparison gives 0. The
        // XOR leaves g_4 as it was, and p_53 takes over its value.
        p_53 = ((*l_85) ^= (l_610 == l_625));
    }
    (*g_626) = l_78;
    // Reached after the store through g_626 has set g_152 to null, so later code must not
    // dereference g_152 without giving it a target first.
    return g_31.f3;
}



// Does not read p_70, so the null pointer that func_71 returns does no harm here. The result is a
// constant taken from l_603, and the visible effect is that g_4 is 1 afterwards.
static struct S0  func_69(uint16_t * p_70)
{ 
    uint32_t l_223 = 4U;
    // Aliases g_4. The statement after the loop stores (g_4 || 0x66) through it, which is 1 for
    // any g_4 because 0x66 is non-zero.
    int32_t *l_227 = &g_4;
    struct S0 l_230 = {1,10,42,5};
    int8_t *l_250 = &g_251;
    int32_t l_276 = 1;
    uint16_t l_281 = 65535U;
    uint32_t *l_305[4] = {&l_223,&l_223,&l_223,&l_223};
    uint32_t **l_304 = &l_305[3];
    const int8_t l_313 = (-1);
    const int32_t l_342[3][2][5] = {{{0,0x8208D1ECUL,0x59065AF7L,(-1),0x59065AF7L},{(-1),(-1),0xC0CD27E4UL,0xD9460910UL,0x837D4F4DUL}},{{0x8208D1ECUL,0,0,0x8208D1ECUL,0x59065AF7L},{1,0xD9460910UL,(-3),(-3),0xD9460910UL}},{{0x59065AF7L,0,0x838779D0UL,0x0304D74AL,0x0304D74AL},{0x4B8ED672L,(-1),0x4B8ED672L,(-3),0xC0CD27E4UL}}};
    int8_t l_365 = 0;
    uint32_t l_468 = 6U;
    uint32_t l_493 = 4294967295U;
    int8_t l_522[2][5][5] = {{{0x7A,0x7A,0x7A,0x7A,0x7A},{1,1,1,1,1},{0x7A,0x7A,0x7A,0x7A,0x7A},{1,1,1,1,1},{0x7A,0x7A,0x7A,0x7A,0x7A}},{{1,1,1,1,1},{0x7A,0x7A,0x7A,0x7A,0x7A},{1,1,1,1,1},{0x7A,0x7A,0x7A,0x7A,0x7A},{1,1,1,1,1}}};
    int32_t l_531 = 0x3B877580L;
    int32_t l_532 = 0xDCDCED18UL;
    int32_t l_533 = 0;
    struct S0 **l_583[5][4] = {{&g_152,&g_152,&g_152,&g_152},{&g_152,&g_152,&g_152,&g_152},{&g_152,&g_152,&g_152,&g_152},{&g_152,&g_152,&g_152,&g_152},{&g_152,&g_152,&g_152,&g_152}};
    struct S0 l_603[4][5][5] = {{{{-1,6,21,3},{1,12,6,19},{4,2,30,14},{1,12,6,19},{-1,6,21,3}},{{-4,1,15,7},{-2,0,21,8},{2,3,17,6},{-1,0,15,25},{2,3,17,6}},{{-0,5,7,12},{-0,5,7,12},{4,2,30,14},{-1,6,21,3},{-2,14,18,16}},{{-2,0,21,8},{-4,1,15,7},{-4,1,15,7},{-2,0,21,8},{2,3,17,6}},{{1,12,6,19},{-1,6,21,3},{3,7,5,28},{3,7,5,28},{-1,6,21,3}}},{{{2,3,17,6},{-4,1,15,7},{-1,15,44,21},{-4,14,43,20},{-4,14,43,20}},{{2,9,2,22},{-0,5,7,12},{2,9,2,22},{3,7,5,28},{4,2,30,14}},{{-1,0,15,25},{-2,0,21,8},{-4,14,43,20},{-2,0,21,8},{-1,0,15,25}},{{2,9,2,22},{1,12,6,19},{-0,5,7,12},{-1,6,21,3},{-0,5,7,12}},{{2,3,17,6},{2,3,17,6},{-4,14,43,20},{-1,0,15,25},{-2,10,22,19}}},{{{1,12,6,19},{2,9,2,22},{2,9,2,22},{1,12,6,19},{-0,5,7,12}},{{-2,0,21,8},{-1,0,15,25},{-4,14,43,20},{-4,14,43,20},{-1,15,44,21}},{{-2,14,18,16},{-1,6,21,3},{4,2,30,14},{-0,5,7,12},{-0,5,7,12}},{{-1,0,15,25},{-2,10,22,19},{-1,0,15,25},{-4,14,43,20},{2,3,17,6}},{{3,7,5,28},{2,9,2,22},{-0,5,7,12},{2,9,2,22},{3,7,5,28}}},{{{-1,0,15,25},{-4,1,15,7},{-2,10,22,19},{-1,15,44,21},{-2,10,22,19}},{{-2,14,18,16},{-2,14,18,16},{-0,5,7,12},{3,7,5,28},{1,12,6,19}},{{-4,1,15,7},{-1,0,15,25},{-1,0,15,25},{-4,1,15,7},{-2,10,22,19}},{{2,9,2,22},{3,7,5,28},{4,2,30,14},{4,2,30,14},{3,7,5,28}},{{-2,10,22,19},{-1,0,15,25},{-4,14,43,20},{2,3,17,6},{2,3,17,6}}}};
    int i, j, k;
    // A single pass that only fills locals declared in the body. It moves the global g_4 to 0 and
    // then to 1.
    for (g_4 = 0; (g_4 <= 0); g_4 += 1)
    { 
        int32_t l_216 = 5;
        int16_t l_226[5];
        int32_t **l_228 = (void*)0;
        int32_t **l_229 = &l_227;
        struct S0 l_258 = {2,6,0,22};
        const uint32_t *l_298 = &l_223;
        uint32_t *l_303 = &l_223;
        uint32_t **l_302 = &l_303;
        const uint8_t l_382[2][3] = {{9U,9U,9U},{0x1D,0x1D,0x1D}};
        struct S0 **l_396 = &g_152;
        uint8_t **l_445 = &g_154;
        int32_t l_466 = 1;
        int32_t l_467[1][4][4] = {{{0,0x4B6FDB36L,0x4B6FDB36L,0},{0x4B6FDB36L,0,0x4B6FDB36L,0x4B6FDB36L},{0,0,0,0},{0,0x4B6FDB36L,0x4B6FDB36L,0}}};
        uint16_t *l_537[4];
        uint32_t l_557 = 0U;
        int i, j, k;
        for (i = 0; i < 5; i++)
            l_226[i] = 0x2DB4;
        for (i = 0; i < 4; i++)
            l_537[i] = (void*)0;
    }
    (*l_227) = ((*l_227) || (+0x66));
    // Selects {-4,1,15,7}: block 1, row 0, second entry. The struct is returned by value, so the
    // local table may go out of scope.
    return l_603[1][0][1];
}



// Returns null on every path, since the elements of l_112 are set to null and not changed again.
// Callers must not dereference the result.
static uint16_t * func_71(uint16_t * p_72, uint16_t  p_73, int16_t  p_74, uint32_t  p_75, struct S0 * p_76)
{ 
    uint32_t l_90 = 7U;
    int32_t **l_107[1];
    uint16_t *l_112[3];
    uint8_t l_135[1];
    const struct S0 l_166 = {-2,2,38,18};
    int i;
    for (i = 0; i < 1; i++)
        l_107[i] = &g_12;
    for (i = 0; i < 3; i++)
        l_112[i] = (void*)0;
    for (i = 0; i < 1; i++)
        l_135[i] = 0x7A;
    // The passed p_73 is overwritten with 0, and 0 >= 36 is false. Control goes straight to the
    // return at the end, with *p_72 and the globals as they were.
    for (p_73 = 0; (p_73 >= 36); p_73++)
    { 
        int8_t l_111 = (-3);
        struct S0 **l_150 = (void*)0;
        int32_t l_155[3];
        int32_t l_157 = 0xA0AE147BUL;
        struct S0 **l_207[5] = {&g_152,&g_152,&g_152,&g_152,&g_152};
        int i;
        for (i = 0; i < 3; i++)
            l_155[i] = 0;
        // Runs from 0 down to -12, at most 13 passes. Locals declared inside, such as l_109 with
        // its -3, are initialised again on each one.
        for (p_74 = 0; (p_74 > (-13)); --p_74)
        { 
            int8_t l_109 = (-3);
            struct S0 *l_132 = (void*)0;
            struct S0 *l_134 = &g_31;
            uint8_t *l_153[1];
            const uint16_t * const l_185[2] = {&g_127,&g_127};
            int32_t l_196 = 0xE48550CAUL;
            int32_t *l_204[5][1];
            int i, j;
            for (i = 0; i < 1; i++)
                l_153[i] = &l_135[0];
            for (i = 0; i < 5; i++)
            {
                for (j = 0; j < 1; j++)
                    l_204[i][j] = &l_155[2];
            }
            if (l_90)
            { 
                int32_t **l_108 = &g_12;
                uint8_t *l_122 = &g_123;
                uint16_t *l_126 = &g_127;
                int32_t l_128 = (-8);
                uint8_t *l_129 = (void*)0;
                uint8_t *l_130 = &g_131[1];
                struct S0 **l_133 = &l_132;
                int8_t *l_200 = (void*)0;
                int8_t *l_201 = &l_109;
                if (p_75)
                { 
                    int32_t l_110 = 0;
                    // The commas reduce the left side to ~0, which is -1. A uint8_t is never
                    // negative, so the comparison with g_19 gives 0 and l_111 keeps its value.
                    l_111 |= ((~(((safe_mul_func_uint16_t_u_u(((safe_rshift_func_uint16_t_u_u((!g_4), 3)) & ((((safe_rshift_func_int16_t_s_u((((safe_rshift_func_uint16_t_u_s((safe_lshift_func_uint16_t_u_u(((safe_mul_func_uint16_t_u_u((p_73 != (safe_add_func_uint16_t_u_u((*g_63), (*p_72)))), (*g_63))) ^ 0U), (l_107[0] != (p_75 , l_108)))), 6)) != p_74) <= 0xCB93), 4)) > p_75) != p_74) > l_109)), l_110)) , l_110) , 0)) == g_19);
                    return l_112[0];
                }
                else
                { 
                    if (p_73)
                        break;
                    g_3[0][0] = (void*)0;
                }
                // With a non-zero g_64 the || stops early, the negated 1 is -1 and the branch is
                // taken without further stores. The right side runs only for g_64 equal to 0;
                // there --(*g_63) wraps to 65535, g_123 is cut down to its lowest bit, and p_76 is
                // set from l_132.
                if ((safe_unary_minus_func_int16_t_s(((*g_63) || ((safe_unary_minus_func_int16_t_s((safe_mul_func_int8_t_s_s((((--(*g_63)) & ((p_76 = ((*l_133) = (((g_31.f1 != ((*l_130) ^= (l_128 = (((!(safe_div_func_int8_t_s_s(g_31.f1, ((*l_122) &= ((void*)0 != &g_5[4]))))) && ((255U == (safe_div_func_int16_t_s_s((g_31.f3 || ((void*)0 == l_126)), g_19))) , 65531U)) || p_75)))) < g_19) , l_132))) == l_134)) > p_74), l_135[0])))) != l_109)))))
                { 
                    int32_t l_156 = 0xE54A6601UL;
                    // The comma replaces the sum by 7, and 7 / -3 is -2. That is not greater than
                    // f1 (14), so l_157 becomes 0, while l_155[1] and l_156 keep the values stored
                    // inside the expression.
                    l_157 = ((safe_div_func_int32_t_s_s(((safe_add_func_uint32_t_u_u((p_75 | (l_156 |= (safe_rshift_func_uint8_t_u_u((3 > ((l_155[1] = (safe_mul_func_uint16_t_u_u(((safe_rshift_func_int8_t_s_u((safe_add_func_uint32_t_u_u(((void*)0 != &g_64), 0x6BFE3AE0L)), (l_109 | (l_150 == g_151)))) > (((g_154 = l_153[0]) != &l_135[0]) , 65535U)), (*g_63)))) < l_109)), p_74)))), 0x15F4A009L)) , 7), l_109)) > g_31.f1);
                    (*l_108) = &l_155[2];
                }
                else
                { 
                    int32_t l_173 = 0;
                    int16_t *l_176 = (void*)0;
                    int16_t *l_177 = (void*)0;
                    int16_t *l_178 = &g_179[1];
                    uint32_t l_180 = 0x02E23DBEL;
                    int32_t l_197[2][4][5] = {{{7,7,8,9,0xC546E72FUL},{0xFE98CDC9UL,0x09B365E4L,8,0x68AE125AL,0xAD4EEA7AUL},{0x5BF07671L,8,0x27D2885BL,8,0x5BF07671L},{9,0x09B365E4L,0xC546E72FUL,0x5BF07671L,7}},{{9,7,0xAD4EEA7AUL,0x99D76A8CUL,0x99D76A8CUL},{0x5BF07671L,0x61906B43L,0x5BF07671L,0x09B365E4L,7},{0xFE98CDC9UL,0x99D76A8CUL,7,0x09B365E4L,0x5BF07671L},{7,0xAD4EEA7AUL,0x99D76A8CUL,0x99D76A8CUL,0xAD4EEA7AUL}}};
                    int i, j, k;
                    // l_173 is 0, so the AND leaves it at 0 whatever the right side gives.
                    l_173 &= (((((((0xE44F3935UL && (safe_lshift_func_int8_t_s_u((safe_rshift_func_uint8_t_u_u((l_109 && (p_75 != (safe_rshift_func_int8_t_s_u(p_75, g_127)))), 7)), (((safe_sub_func_uint16_t_u_u((l_166 , (0x11E7 <= (safe_rshift_func_int8_t_s_s((((((*l_122)--) >= 0x18) <= (safe_div_func_uint16_t_u_u(((void*)0 == &p_76), g_31.f0))) <= 65535U), 6)))), (*g_63))) == p_73) < 0U)))) < 9) , g_123) ^ 0x72C14070L) | 0xFCCBCFC5UL) || 1) != 0x17101716L);
                    // &g_4 is never null, so the && stops at its left operand and the stores to
                    // g_179[1] and *p_72 on its right do not take place. 0 << 7 is 0, and both
                    // targets receive 0.
                    l_197[1][2][0] = (l_173 = (safe_lshift_func_uint8_t_u_u((((void*)0 == &g_4) && (((*l_178) = g_31.f0) & (l_180 , ((safe_rshift_func_uint16_t_u_u((safe_mul_func_int8_t_s_s((((void*)0 != l_185[0]) != ((safe_rshift_func_uint16_t_u_s((((*p_72) ^= (*g_63)) , (safe_rshift_func_uint16_t_u_u(((*p_72)++), ((safe_lshift_func_uint8_t_u_s(((safe_mod_func_uint8_t_u_u(l_155[2], l_180)) <= l_196), 2)) >= p_75)))), p_74)) , g_31.f0)), 0x22)), (*g_63))) != 0xCD)))), 7)));
                }
                (*g_6) = (1 < (safe_sub_func_uint8_t_u_u(p_73, ((*l_201) = g_4))));
                // The first pass points g_12 back at g_4 and returns, so the step of 8 is not
                // reached.
                for (l_90 = 17; (l_90 <= 53); l_90 = safe_add_func_uint16_t_u_u(l_90, 8))
                { 
                    (*l_108) = &g_4;
                    return l_112[0];
                }
            }
            else
            { 
                l_204[1][0] = &g_4;
            }
        }
        if (p_73)
            continue;
        p_76 = p_76;
    }
    return l_112[2];
}





// Order matters: the platform setup and the CRC table come first, func_1 must finish before
// hashing, and the final report comes last. Pointer globals are not hashed, as their addresses
// could differ from one build to another and would change the checksum.
int main (void)
{
    int i, j, k;
    // Passed to each transparent_crc call and to platform_main_end. At 0 the intermediate
    // checksums are not printed.
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    // The CRC is a running value, so it depends on the order of these calls as well as on the
    // data. Adding, dropping or moving one changes the final number. g_4 enters as 0, left by the
    // first loop of func_1.
    transparent_crc(g_4, "g_4", print_hash_value);
    transparent_crc(g_19, "g_19", print_hash_value);
    // Bit-fields have no address, so the struct is hashed field by field and by value. This also
    // keeps padding bits out of the checksum.
    transparent_crc(g_31.f0, "g_31.f0", print_hash_value);
    transparent_crc(g_31.f1, "g_31.f1", print_hash_value);
    transparent_crc(g_31.f2, "g_31.f2", print_hash_value);
    transparent_crc(g_31.f3, "g_31.f3", print_hash_value);
    transparent_crc(g_64, "g_64", print_hash_value);
    transparent_crc(g_123, "g_123", print_hash_value);
    transparent_crc(g_127, "g_127", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_131[i], "g_131[i]", print_hash_value);

    }
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_179[i], "g_179[i]", print_hash_value);

    }
    // Enters as 1, the value func_1 stored through g_247.
    transparent_crc(g_248, "g_248", print_hash_value);
    transparent_crc(g_251, "g_251", print_hash_value);
    transparent_crc(g_278, "g_278", print_hash_value);
    transparent_crc(g_295, "g_295", print_hash_value);
    transparent_crc(g_301, "g_301", print_hash_value);
    transparent_crc(g_383, "g_383", print_hash_value);
    transparent_crc(g_410, "g_410", print_hash_value);
    transparent_crc(g_433, "g_433", print_hash_value);
    transparent_crc(g_462, "g_462", print_hash_value);
    transparent_crc(g_519, "g_519", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        // The label is a fixed string, so [i] is printed literally and does not show the index.
        transparent_crc(g_534[i], "g_534[i]", print_hash_value);

    }
    transparent_crc(g_540, "g_540", print_hash_value);
    transparent_crc(g_632, "g_632", print_hash_value);
    transparent_crc(g_663, "g_663", print_hash_value);
    transparent_crc(g_898, "g_898", print_hash_value);
    transparent_crc(g_943, "g_943", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_1060[i], "g_1060[i]", print_hash_value);

    }
    // Enters as 0, stored by func_1 through **g_1459 in place of the starting value.
    transparent_crc(g_1062, "g_1062", print_hash_value);
    transparent_crc(g_1136, "g_1136", print_hash_value);
    transparent_crc(g_1147, "g_1147", print_hash_value);
    transparent_crc(g_1170, "g_1170", print_hash_value);
    transparent_crc(g_1202, "g_1202", print_hash_value);
    transparent_crc(g_1207, "g_1207", print_hash_value);
    transparent_crc(g_1347, "g_1347", print_hash_value);
    transparent_crc(g_1363, "g_1363", print_hash_value);
    transparent_crc(g_1439, "g_1439", print_hash_value);
    // The XOR with all ones is the usual final inversion of CRC-32; without it the reported number
    // would be the bitwise complement.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
