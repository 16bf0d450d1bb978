/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 315 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --unions --bitfields --max-funcs 8 --max-block-depth 4 --max-block-size 5 --max-array-dim 3 --max-array-len-per-dim 5 --max-struct-fields 8 --max-union-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Changes a set of file-scope integers, unions and pointers, then reduces their final values to
// one CRC-32 reported at exit. main builds the CRC table, runs func_1, then hashes the integer and
// union globals in a fixed order. func_28 calls func_51, which nests func_64 and func_61 inside
// the arguments of func_54; these cooperate mostly through g_72, retargeted via g_85 and g_86.
// Arithmetic goes through the safe_ helpers of the Csmith runtime, which return the first operand
// where the operation would be undefined. Comma expressions yield only their last operand, but
// assignments in the earlier operands still happen.
static long __undefined;


// Both members cover the same byte, so one store changes both views: the initializer 0x90 used in
// func_1 reads as -112 through f0 and as 144 through f1. The signed view is what lets a countdown
// on f0 end below zero.
union U0 {
   int8_t  f0;
   uint8_t  f1;
};

// The members overlap but differ in width. A store to f1 replaces one byte of f0, the low one on a
// little-endian target, and leaves the other byte alone. The initializers here set f0 only, and
// main hashes f0 and f1, not the wider f2.
union U1 {
   volatile uint16_t  f0;
   uint8_t  f1;
   volatile int32_t  f2;
   volatile signed f3 : 8;
};


static volatile int32_t g_2 = 0x3690F1D8L;
// Two elements are shared with other code by address: g_3[1][2][0] is the loop counter of func_1
// and the pointer returned by func_64, while g_3[0][1][1] is the target of g_1331.
static int32_t g_3[2][4][2] = {{{0,0},{0,0},{0,0},{0,0}},{{0,0},{0,0},{0,0},{0,0}}};
static int32_t g_26 = 0xC2F1FCC1UL;
// Doubles as a loop counter in func_61 and func_64 and is what func_54 reads through l_1336, so
// calling either function changes later divisors and the return value in func_54.
static int32_t g_37 = 0x25BB5A27L;
static int32_t g_69[3] = {0xDE8ED5E7UL,0xDE8ED5E7UL,0xDE8ED5E7UL};
// The central shared pointer. It can be null or point at g_69, g_3, a local or a parameter,
// depending on which function stored to it last, so check the latest store before dereferencing
// it.
static int32_t *g_72 = &g_69[0];
// g_85 and g_86 both hold the address of g_72, so a store through *g_85 is at once visible through
// *g_86 and g_72. The assignments to g_86 in func_18 and func_54 store that same address again.
static int32_t **g_85 = &g_72;
static int32_t **g_86 = &g_72;
static uint16_t g_93 = 0x4EA1;
// The constant does not fit a signed byte and wraps: 0xAC is 172, stored as -84.
static int8_t g_99 = 0xAC;
static union U1 g_127 = {65535U};
static union U1 g_128 = {0x9B32};
// Several entries are null, including g_126[1][1]. func_54 takes the address of that slot rather
// than following the pointer in it.
static union U1 *g_126[2][5] = {{(void*)0,(void*)0,&g_127,(void*)0,(void*)0},{&g_128,(void*)0,&g_128,&g_128,(void*)0}};
static union U1 g_131 = {0xF555};
static uint32_t g_141 = 0xA8C21786UL;
static int16_t g_156 = 0;
static int32_t g_161 = 0xAD619F20UL;
static uint8_t **g_182 = (void*)0;
static const volatile uint16_t g_211 = 1U;
static const volatile uint16_t *g_210 = &g_211;
static uint8_t g_221[3][1] = {{0x15},{0x15},{0x15}};
static union U1 **g_224 = (void*)0;
// Writes through g_243 land in g_127.f1, so they also change one byte of g_127.f0 and thereby two
// of the values hashed by main.
static uint8_t *g_243 = &g_127.f1;
static uint32_t g_274 = 4294967295U;
static const uint16_t g_322[3] = {0U,0U,0U};
static int16_t g_331 = 4;
static int16_t g_469 = 1;
static union U1 g_471 = {0x8338};
static volatile int8_t g_492 = (-9);
static volatile int8_t *g_491 = &g_492;
static union U0 g_508 = {0};
static int8_t *g_516 = (void*)0;
static int8_t **g_515[2][2] = {{&g_516,&g_516},{&g_516,&g_516}};
static uint16_t g_521[2][3][2] = {{{0xFCB8,1U},{0xFCB8,1U},{0xFCB8,1U}},{{0xFCB8,1U},{0xFCB8,1U},{0xFCB8,1U}}};
static uint32_t g_634 = 4294967290U;
static uint16_t g_650 = 0xF6E3;
// The pointers are const but their target is not: **g_648, *g_1955 and **g_1954 all reach g_650,
// so a store through one changes what the others read in the same expression.
static uint16_t * const g_649[1][3] = {{&g_650,&g_650,&g_650}};
static uint16_t * const *g_648 = &g_649[0][1];
static int16_t *g_697[3] = {&g_331,&g_331,&g_331};
// Goes through g_697[0], so **g_696 is g_331 only while that slot still holds &g_331. func_18
// contains an assignment that can put &g_469 in a slot of g_697.
static int16_t **g_696 = &g_697[0];
static uint8_t g_708 = 2U;
static uint8_t g_735 = 0xBD;
static union U1 g_748 = {0xF1E1};
static union U1 g_875 = {9U};
static union U1 g_897[3] = {{0xDBD7},{0xDBD7},{0xDBD7}};
static union U0 * volatile *g_996 = (void*)0;
static int8_t g_1206 = (-2);
static volatile int8_t g_1215 = 0;
static volatile int8_t * const g_1214[1][3] = {{&g_1215,&g_1215,&g_1215}};
static int32_t *g_1331 = &g_3[0][1][1];
static uint32_t g_1362 = 0U;
static uint32_t g_1384 = 0x96C651BFUL;
// Keeps its null value throughout the file. It serves as a comparison operand, and the test
// against null in func_54 relies on it to produce 1.
static uint32_t * volatile *g_1413 = (void*)0;
static union U1 g_1446 = {0U};
static const union U1 g_1496 = {0U};
static union U1 g_1498 = {0x9157};
// A single slot that starts at g_1498. func_54 can switch it to the const object g_1496, which is
// why the element type is pointer to const.
static const union U1 *g_1497[1] = {&g_1498};
static union U1 g_1720 = {65535U};
static union U1 g_1721 = {3U};
static union U1 g_1722 = {0U};
static union U1 g_1724 = {0xB781};
static union U1 g_1792 = {0x1CBE};
static int32_t g_1846 = 0xEA9E5656UL;
static int32_t g_1860 = 3;
static int32_t *g_1924 = &g_161;
static int32_t **g_1923 = &g_1924;
static int16_t g_1950 = 0x0B6E;
static uint16_t *g_1955 = &g_650;
static uint16_t **g_1954 = &g_1955;
static union U1 g_1962 = {65532U};
static union U1 g_1964[4][2][3] = {{{{0x068B},{0x3EFA},{0x3EFA}},{{0U},{3U},{0U}}},{{{0x068B},{0x068B},{0x3EFA}},{{9U},{3U},{9U}}},{{{0x068B},{0x3EFA},{0x3EFA}},{{0U},{3U},{0U}}},{{{0x068B},{0x068B},{0x3EFA}},{{9U},{3U},{9U}}}};
static int16_t g_1978 = 1;
static int8_t g_2210 = 0xD0;
// Aliases the slot g_1497[0]. func_11 sets it to null when its second argument is nonzero, so it
// cannot be assumed to stay valid after that call.
static const union U1 **g_2290 = &g_1497[0];
static union U1 g_2445 = {0xA4C7};
static union U1 g_2450 = {0xA26B};
static volatile uint8_t g_2523 = 0xC7;
static union U1 g_2526 = {65535U};



// The prototypes are needed because callers come before callees: func_28 calls func_51, which
// calls func_54, func_61 and func_64, and func_54 also calls func_64.
static union U1  func_1(void);
static int8_t  func_11(int8_t  p_12, int32_t  p_13, int8_t  p_14, uint16_t  p_15);
static const int16_t  func_18(int32_t  p_19, uint32_t  p_20);
static uint16_t  func_28(uint8_t  p_29, int16_t  p_30, union U0  p_31);
static int8_t  func_51(int32_t  p_52);
static int32_t  func_54(int32_t * p_55, int32_t * p_56, uint32_t  p_57, int32_t * p_58, int32_t  p_59);
static int32_t * func_61(int32_t  p_62, int32_t * p_63);
static int32_t * func_64(const uint16_t  p_65, int8_t  p_66, int32_t * p_67);




// Changes two globals: g_3[1][2][0], left at -11 by the loop, and g_2523, raised by one. The union
// is returned by value, so the caller gets a copy of g_2526.
static union U1  func_1(void)
{ 
    int32_t l_27 = (-1);
    union U0 l_32 = {0x90};
    int32_t l_2498[4][4];
    const int32_t l_2499 = (-1);
    int32_t *l_2520 = &g_69[0];
    int32_t *l_2521 = &g_69[1];
    int32_t *l_2522[2][3] = {{&g_37,&g_37,&g_3[1][2][0]},{&g_37,&g_37,&g_3[1][2][0]}};
    int i, j;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 4; j++)
            l_2498[i][j] = 3;
    }
    // The exit test is for equality, so start, step and end must line up: 13, 5, -3, then -11
    // stops the loop after three passes. A step that jumped over -11 would keep it running.
    for (g_3[1][2][0] = 13; (g_3[1][2][0] != (-11)); g_3[1][2][0] = safe_sub_func_int32_t_s_s(g_3[1][2][0], 8))
    { 
        uint16_t l_23[2];
        uint16_t l_2497 = 0x7069;
        int32_t *l_2500 = &g_69[0];
        int i;
        for (i = 0; i < 2; i++)
            l_23[i] = 0xD5FE;
    }
    // One volatile read and one volatile write; the initial 0xC7 (199) becomes 200, and at 255 the
    // unsigned byte would wrap to 0.
    ++g_2523;
    return g_2526;
}



// Works on p_13 both directly and through g_72, then clears g_72 so that no pointer to the
// parameter outlives the call. At the end l_2403 is 0x69D106BE, and the narrowing to int8_t keeps
// the low byte 0xBE, so the result is -66.
static int8_t  func_11(int8_t  p_12, int32_t  p_13, int8_t  p_14, uint16_t  p_15)
{ 
    uint32_t *l_2368 = &g_634;
    uint16_t *l_2384 = &g_93;
    int16_t *l_2385 = (void*)0;
    int16_t *l_2386 = &g_156;
    int32_t l_2387 = 1;
    int32_t l_2388 = (-1);
    const union U1 **l_2389 = (void*)0;
    int32_t l_2403 = 0;
    int32_t l_2404 = 0xACAC753EUL;
    int32_t l_2405 = (-2);
    int32_t l_2406 = 0x4CFA075DL;
    int32_t l_2407 = 1;
    int32_t l_2408[4] = {0x1300EF83L,0x1300EF83L,0x1300EF83L,0x1300EF83L};
    int8_t * const l_2452 = &g_508.f0;
    union U0 *l_2473 = &g_508;
    uint32_t *l_2494[5][5] = {{&g_274,&g_1384,&g_1384,&g_274,&g_274},{&g_1384,&g_274,&g_1362,(void*)0,(void*)0},{(void*)0,&g_274,(void*)0,&g_274,&g_274},{(void*)0,&g_1384,&g_274,(void*)0,&g_274},{(void*)0,(void*)0,&g_1362,&g_274,&g_1384}};
    int i, j;
// Storing &p_13 in g_72 here makes **g_85 and *g_72 in both branches mean p_13. A jump back to
// this label renews that link and tests p_13 again, while the locals declared above keep their
// current values.
lbl_2475:
    (*g_85) = &p_13;
    // In the nonzero case g_2290 becomes null and compares equal to the null l_2390, giving p_13 =
    // 1. p_12 is then XORed in, but the next store overwrites that: the comma expression yields
    // 0x6DA0, and l_2387 ^ 0x6DA0 with l_2387 = 1 is 0x6DA1.
    if (p_13)
    { 
        union U1 **l_2390 = (void*)0;
        int32_t l_2399[1];
        int32_t *l_2400 = &g_69[0];
        int32_t *l_2401 = (void*)0;
        int32_t *l_2402[3];
        uint8_t l_2409 = 250U;
        int i;
        for (i = 0; i < 1; i++)
            l_2399[i] = (-9);
        for (i = 0; i < 3; i++)
            l_2402[i] = &l_2399[0];
        (**g_85) = (((g_508 , (g_2290 = l_2389)) == l_2390) <= 255U);
        (*g_72) ^= p_12;
        (**g_85) = (l_2387 ^ ((safe_add_func_uint8_t_u_u(((0x710B != (0x3150 != 5U)) >= (safe_add_func_uint32_t_u_u((safe_mul_func_int8_t_s_s(l_2388, (((safe_sub_func_int8_t_s_s((p_12 == (l_2368 == (void*)0)), (9 == (*g_243)))) , p_14) | p_13))), l_2399[0]))), l_2387)) , 0x6DA0));
        l_2409--;
        (*g_85) = (void*)0;
    }
    else
    { 
        union U0 l_2415 = {0xEC};
        int16_t * const l_2447[4] = {&g_156,&g_156,&g_156,&g_156};
        union U1 *l_2448 = (void*)0;
        int32_t l_2454 = (-6);
        int32_t l_2455 = 0x2015B8E9L;
        int32_t l_2478 = 0x977B11D3UL;
        int32_t l_2479 = 2;
        int32_t l_2480 = 0x2A65C895L;
        int32_t l_2481 = 0x5394264BL;
        int32_t l_2482 = 1;
        int32_t l_2483 = 0x7E17C0F0L;
        int32_t l_2484 = 0x182E49A1L;
        uint32_t l_2485 = 0xAB44621CUL;
        int i;
        // The condition is checked before the first pass: 29 < -11 is false, so control goes
        // straight on with l_2405 at 29. That value feeds the final comparison assigned to p_13.
        for (l_2405 = 29; (l_2405 < (-11)); l_2405--)
        { 
            uint16_t **l_2419 = &l_2384;
            int32_t l_2446 = (-5);
            union U1 *l_2449 = &g_2450;
            int32_t *l_2453[2][1][2];
            uint32_t l_2456 = 0x9A88B3A5UL;
            union U0 *l_2471 = &l_2415;
            union U0 **l_2472 = &l_2471;
            int32_t l_2474 = (-8);
            int i, j, k;
            for (i = 0; i < 2; i++)
            {
                for (j = 0; j < 1; j++)
                {
                    for (k = 0; k < 2; k++)
                        l_2453[i][j][k] = (void*)0;
                }
            }
            (**g_85) = (+(l_2415 , 1U));
            for (g_127.f1 = (-15); (g_127.f1 > 36); g_127.f1 = safe_add_func_int8_t_s_s(g_127.f1, 3))
            { 
                int32_t *l_2418 = (void*)0;
                int8_t *l_2451 = &g_508.f0;
                l_2418 = (*g_85);
                l_2419 = &l_2384;
                if ((safe_add_func_int8_t_s_s((*l_2418), ((*l_2451) = ((((p_12 || ((((safe_rshift_func_int8_t_s_s(p_13, (l_2387 ^= ((safe_sub_func_int16_t_s_s((((safe_mod_func_uint32_t_u_u((safe_sub_func_int32_t_s_s((*g_72), (safe_add_func_int32_t_s_s(((((safe_unary_minus_func_uint8_t_u((safe_sub_func_uint32_t_u_u((safe_div_func_uint8_t_u_u((((**l_2419) = ((safe_mod_func_uint32_t_u_u(l_2415.f1, (safe_mul_func_int8_t_s_s(((((safe_rshift_func_uint16_t_u_s((l_2408[0] >= 4), (l_2415.f1 & (g_2445 , l_2446)))) , l_2447[3]) != (*g_696)) & 0xA1444931UL), p_14)))) && 0x40)) > (**g_1954)), l_2415.f0)), p_12)))) >= 0xA893E047UL) || l_2446) , 0xBAB30945UL), 0x06314DF1L)))), p_13)) , l_2448) == l_2449), (**g_696))) != (**g_85))))) <= l_2408[3]) & (*l_2418)) == 8)) , 0x578DDBBEL) == l_2446) ^ g_708)))))
                { 
                    (*l_2418) = (p_15 && ((l_2452 == (void*)0) != 0));
                    return p_15;
                }
                else
                { 
                    return p_13;
                }
            }
            l_2456++;
            if ((safe_lshift_func_uint8_t_u_u((*g_243), (((safe_sub_func_uint32_t_u_u(4294967290U, (((safe_mod_func_int8_t_s_s(((safe_add_func_uint16_t_u_u((**g_1954), ((0x6112 | 0x82AB) <= (safe_add_func_uint32_t_u_u(0x2373939DL, p_12))))) < ((safe_add_func_int32_t_s_s((((*l_2472) = l_2471) != l_2473), 4294967293U)) || (**g_1954))), (*g_491))) != l_2405) == p_12))) , (**g_85)) > l_2474))))
            { 
                // The bounds 3 and 1 match the dimensions of g_221, so each element is set to 255.
                // Both counters live outside the loops, leaving g_1384 at 3 and l_2407 at 1.
                for (g_1384 = 0; g_1384 < 3; g_1384 += 1)
                {
                    for (l_2407 = 0; l_2407 < 1; l_2407 += 1)
                    {
                        g_221[g_1384][l_2407] = 255U;
                    }
                }
            }
            else
            { 
                if (l_2415.f1)
                    goto lbl_2475;
                for (g_1860 = 0; (g_1860 <= 2); g_1860 += 1)
                { 
                    int i;
                    // The offset index runs from 1 to 3 for g_1860 from 0 to 2, which stays inside
                    // the four entries of l_2408. The first entry examined is nonzero, so the
                    // break comes with g_1860 still 0.
                    if (l_2408[(g_1860 + 1)])
                        break;
                    return l_2406;
                }
                for (p_12 = 0; (p_12 == (-29)); p_12 = safe_sub_func_uint32_t_u_u(p_12, 1))
                { 
                    (*g_72) = 0;
                }
            }
            l_2485--;
        }
    }
    (*g_85) = (void*)0;
    // Besides p_13 this sets g_274 to p_15 and l_2403 to the value returned below. The inner
    // division and modulo give 0, and 0 - 1 wraps to 65535, which differs from 0x7849 or 0x784A,
    // so the inequality is 1 and OR with 6 makes 7. The test against p_14 then gives 0 or 1, which
    // is greater than l_2405 when that is -2 (first branch) and not when it is 29 (second branch).
    p_13 = (((((safe_sub_func_uint16_t_u_u((safe_mod_func_uint8_t_u_u((safe_div_func_uint32_t_u_u(0U, (g_274 = p_15))), (((**g_1954) = (*g_1955)) , 0x1D))), l_2407)) != (safe_add_func_int16_t_s_s(0x7849, (((l_2403 = 0x69D106BEL) == 1) >= ((l_2405 , p_14) && p_14))))) | 6U) >= p_14) > l_2405);
    return l_2403;
}



// Uses l_2279 both as a working value and as the result. The innermost countdown ends with it at
// -1, and that is what the final return delivers.
static const int16_t  func_18(int32_t  p_19, uint32_t  p_20)
{ 
    int16_t l_2260 = 0xBC38;
    uint32_t l_2268 = 4294967295U;
    int32_t l_2279 = (-1);
    int32_t l_2282 = (-1);
    int32_t l_2314 = 0x5F7FF7AFL;
    uint32_t *l_2334 = &g_141;
    // The counter is the signed view of g_508, so the loop makes three passes (2, 1, 0) and stops
    // at -1. Through f1 the union then reads 255; an unsigned counter could never fail the >= 0
    // test.
    for (g_508.f0 = 2; (g_508.f0 >= 0); g_508.f0 -= 1)
    { 
        int32_t *l_2261[4];
        uint32_t l_2283 = 0x4FB7686FL;
        union U0 *l_2320[2][2][3] = {{{&g_508,&g_508,&g_508},{&g_508,&g_508,&g_508}},{{&g_508,&g_508,&g_508},{&g_508,&g_508,&g_508}}};
        const int16_t l_2351 = 0x32D2;
        int i, j, k;
        for (i = 0; i < 4; i++)
            l_2261[i] = &g_69[0];
        // 0xBC38 in an int16_t is -17352, so that is the value g_37 receives on the first pass.
        g_37 = l_2260;
        // Two passes leave g_1724.f1 at 2. Since f1 shares storage with f0, one byte of g_1724.f0
        // changes as well.
        for (g_1724.f1 = 0; (g_1724.f1 <= 1); g_1724.f1 += 1)
        { 
            int32_t l_2280 = 0xF8A9CF3EUL;
            int8_t *l_2281 = &g_1206;
            const union U1 **l_2289 = &g_1497[0];
            int32_t **l_2293 = (void*)0;
            int32_t l_2317 = 0xE690DE4DUL;
            int16_t *l_2331 = &g_469;
            union U0 *l_2333 = &g_508;
            int i, j;
            // The value tested is 0x22 times the low byte of l_2283: 34 * 111 = 3774, which is
            // 0xBE or -66 as int8_t, so the test is true. What matters more are the stores on the
            // way: *g_243 takes p_20 if it was nonzero, g_1206 gets a comparison result, and
            // l_2282 becomes g_735. The shift of 0xCC by 5 would not fit in a byte, so the helper
            // returns 0xCC; being nonzero, it makes || skip the assignments to l_2279 and g_86.
            if ((safe_mul_func_int8_t_s_s((((safe_add_func_int16_t_s_s((((((safe_lshift_func_int8_t_s_u(0x12, 0)) < (((*g_243) && ((*g_243) = p_20)) != l_2268)) ^ (safe_add_func_int16_t_s_s((**g_696), p_20))) < (l_2282 = (((((safe_mul_func_int8_t_s_s((((*l_2281) = (((safe_div_func_int16_t_s_s(((safe_lshift_func_uint8_t_u_s(0xCC, 5)) || (((safe_rshift_func_int16_t_s_s((**g_696), (l_2279 = ((g_86 = &g_72) == (void*)0)))) < l_2268) != l_2280)), l_2280)) && p_19) == (*g_1955))) <= p_19), l_2260)) , 0x7B63) , p_20) , l_2260) , g_735))) < 0xC81B), 3U)) > l_2280) , 0x22), l_2283)))
            { 
                int32_t l_2288 = 0xFECBEB89UL;
                // The masked operand is 0xF889CB08, cut to 0xCB08 for the 16-bit division. With
                // g_650 at its initial 0xF6E3 the quotient is 0, so g_69[2] keeps its bits. If
                // g_650 is zero, the helper returns 0xCB08 instead of dividing.
                g_69[2] |= (safe_mul_func_int16_t_s_s((safe_div_func_uint16_t_u_u((l_2288 & l_2280), (*g_1955))), p_20));
            }
            else
            { 
                uint16_t l_2291[4][2] = {{0xAD5C,0xAD5C},{0xAD5C,0xAD5C},{0xAD5C,0xAD5C},{0xAD5C,0xAD5C}};
                int32_t l_2312 = (-8);
                int i, j;
                g_2290 = l_2289;
                // The inner assignment stores g_650 back into itself and yields its value, so the
                // right side is 0 or 1. As 0xAD5C is even, the element becomes 0 either way.
                l_2291[3][1] &= (((*g_1955) = (*g_1955)) > 0xD733);
                l_2280 = (l_2279 = l_2282);
                // This loop reuses l_2260 as its counter and leaves it at -1, so the next pass of
                // the outermost loop would copy -1 into g_37.
                for (l_2260 = 1; (l_2260 >= 0); l_2260 -= 1)
                { 
                    int32_t **l_2292 = &g_1924;
                    uint16_t l_2313 = 0x54C6;
                    const uint8_t *l_2316 = &g_471.f1;
                    const uint8_t **l_2315 = &l_2316;
                    // The outer comparison sets &g_243 against l_2315, the address of a local.
                    // They differ, so the mask is 1 and only bit 0 of l_2317 survives: 0xE690DE4D
                    // becomes 1. Evaluating the left part of the comma also sets g_1923 to null
                    // and stores to g_274, g_650, l_2312 and the target of **g_696.
                    l_2317 &= (&g_243 != (((((l_2293 = l_2292) == (g_1923 = (void*)0)) != ((safe_mul_func_int16_t_s_s((safe_div_func_uint8_t_u_u((safe_mul_func_int8_t_s_s((safe_lshift_func_uint16_t_u_u((safe_lshift_func_uint16_t_u_u((p_19 , (l_2312 = ((((*g_1955) = (safe_mod_func_int32_t_s_s((((g_274 = l_2280) & ((((*g_1955) || (((((**g_696) = l_2280) ^ (safe_sub_func_uint8_t_u_u((safe_add_func_uint8_t_u_u((*g_243), (safe_add_func_uint8_t_u_u(l_2291[3][1], 0x9D)))), p_19))) != (*g_72)) < p_19)) | p_20) , l_2291[0][0])) <= p_20), l_2280))) <= p_20) || 0U))), l_2313)), l_2314)), p_19)), (-1))), 5U)) , (**g_85))) || 0) , l_2315));
                    // Stores the address of the global pointer g_243 and not its target, so
                    // **g_182 follows later changes of g_243.
                    g_182 = &g_243;
                }
            }
            // The range 2 to 0 matches the three slots of g_697, which l_2279 indexes in the body.
            // Leaving the loop at -1 is what gives the function its return value, so another
            // counter here would change the result.
            for (l_2279 = 2; (l_2279 >= 0); l_2279 -= 1)
            { 
                uint32_t l_2332[5] = {0xD1FA5204UL,0xD1FA5204UL,0xD1FA5204UL,0xD1FA5204UL,0xD1FA5204UL};
                // l_2359 aliases l_2268. The store of 0x5E407B8D through it near the end of the
                // body is therefore seen by the tests on l_2268 in later passes.
                uint32_t *l_2359 = &l_2268;
                int i;
                // Clears g_69[0]: both compared pointers are &g_508, so the inequality is 0, and
                // masking and shifting keep it 0. The left side of || is the low half of l_2317,
                // 0xDE4D while that variable is unchanged, and being nonzero it skips the right
                // side with its stores to g_650 and g_697.
                g_69[0] &= (safe_lshift_func_uint16_t_u_u(((l_2320[0][0][2] != (((safe_mul_func_uint16_t_u_u(1U, l_2317)) || ((safe_rshift_func_uint16_t_u_u(((**g_1954) = 0xBA77), 11)) > (((((0x1CA1A91DL & (*g_1331)) , g_322[0]) | ((safe_div_func_uint16_t_u_u((((l_2314 != ((g_697[l_2279] = l_2331) != (void*)0)) <= l_2317) & p_20), l_2332[1])) && l_2317)) , (*g_696)) == (void*)0))) , l_2333)) & p_19), 13));
                // The last comma operand is l_2261[1], which is &g_69[0], and it is compared with
                // &g_141, so the test is false and the else branch runs. Evaluating the operand
                // still matters: the addresses of two different slots of g_697 compare unequal, so
                // the &= sets the target of **g_696 to 0.
                if ((l_2334 == ((~((((((**g_696) &= (&g_697[0] == &g_697[1])) >= (((safe_add_func_uint8_t_u_u((((safe_unary_minus_func_int32_t_s((((((l_2268 != p_19) & 0xECC4CD28UL) & ((safe_mod_func_int16_t_s_s(((p_19 , (safe_sub_func_int16_t_s_s((+((safe_sub_func_int16_t_s_s(((((((safe_div_func_uint8_t_u_u((safe_unary_minus_func_uint8_t_u((safe_mul_func_uint8_t_u_u((((void*)0 != &g_243) , (*g_243)), 0x43)))), l_2280)) >= l_2351) , (*g_243)) >= l_2317) <= p_19) & l_2317), 0xF9FE)) || p_19)), 6))) == 0x6B), 0x8912)) >= 248U)) , l_2332[0]) ^ 255U))) <= p_20) || 0x9654B68EUL), p_20)) > p_20) == l_2268)) , (void*)0) != (void*)0) <= p_19)) , l_2261[1])))
                { 
                    const uint32_t l_2352 = 0x1DA76154L;
                    // The 32-bit constant is narrowed to the int16_t return type, leaving 0x6154,
                    // that is 24916.
                    return l_2352;
                }
                else
                { 
                    (*g_86) = (*g_86);
                    (*g_86) = &l_2282;
                }
                (*g_72) = (safe_sub_func_uint32_t_u_u(l_2317, (safe_mul_func_uint16_t_u_u(((safe_rshift_func_uint16_t_u_s(((((*l_2359) = 0x5E407B8DL) <= (l_2279 || (p_20 & (((0x76F0B9EAL || (0xA456EDE0UL >= (((l_2317 , (safe_sub_func_int32_t_s_s(((void*)0 == &l_2260), l_2317))) || (**g_648)) || p_19))) > 0x75) > (**g_696))))) & p_19), 14)) || (*g_243)), 0x94B4))));
            }
        }
    }
    // 0x64 - 0x70 wraps to 244 as an unsigned byte and becomes -12 as the signed factor. A nonzero
    // p_20 therefore ORs -12 into l_2282, and a zero p_20 leaves it unchanged.
    l_2282 |= (safe_mul_func_int8_t_s_s((65535U && p_20), (safe_sub_func_uint8_t_u_u(0x64, 0x70))));
    return l_2279;
}



// p_31 is a by-value copy, so changes to it stay local. Both loops below are controlled by
// globals, and those globals keep the values left by the loop control even when a body is not
// entered.
static uint16_t  func_28(uint8_t  p_29, int16_t  p_30, union U0  p_31)
{ 
    uint32_t l_46[3];
    int32_t l_2211 = 0;
    uint32_t *l_2250[4] = {&g_274,&g_274,&g_274,&g_274};
    uint32_t **l_2249 = &l_2250[2];
    uint32_t l_2258 = 0U;
    int i;
    for (i = 0; i < 3; i++)
        l_46[i] = 0x47253245L;
    // The test asks for equality with -3 and comes before the first pass: 0 == -3 is false, so
    // g_26 is left at 0 and control moves to the next loop.
    for (g_26 = 0; (g_26 == (-3)); --g_26)
    { 
        int32_t *l_35 = (void*)0;
        int32_t *l_36 = &g_37;
        int32_t *l_38 = &g_37;
        int32_t l_39 = 0x3758185FL;
        int32_t *l_40 = &g_37;
        int32_t *l_41 = (void*)0;
        int32_t *l_42 = &l_39;
        int32_t *l_43 = &g_37;
        int32_t *l_44 = (void*)0;
        int32_t *l_45[2][5][4] = {{{(void*)0,&l_39,(void*)0,(void*)0},{&l_39,&l_39,&l_39,&l_39},{&l_39,(void*)0,(void*)0,&l_39},{(void*)0,&l_39,(void*)0,(void*)0},{&l_39,&l_39,&l_39,&l_39}},{{&l_39,(void*)0,(void*)0,&l_39},{(void*)0,&l_39,(void*)0,(void*)0},{&l_39,&l_39,&l_39,&l_39},{&l_39,(void*)0,(void*)0,&l_39},{(void*)0,&l_39,(void*)0,(void*)0}}};
        int8_t *l_2209[5][4] = {{&g_508.f0,&g_508.f0,&g_508.f0,&g_508.f0},{&g_508.f0,&g_508.f0,&g_508.f0,&g_508.f0},{&g_508.f0,&g_508.f0,&g_508.f0,&g_508.f0},{&g_508.f0,&g_508.f0,&g_508.f0,&g_508.f0},{&g_508.f0,&g_508.f0,&g_508.f0,&g_508.f0}};
        uint32_t l_2213 = 4294967295U;
        int i, j, k;
        l_46[0]--;
        // The && yields 0 or 1, and the shift count is 1 because its || has a nonzero constant.
        // Either value shifted right by one is 0, so the else branch is the one selected. func_51
        // returns its argument narrowed to int8_t; if that is zero, the stores to l_2211 and
        // g_2210 are skipped.
        if ((safe_rshift_func_int16_t_s_s((func_51(p_31.f1) && (l_2211 |= ((safe_mul_func_uint8_t_u_u(((safe_mod_func_int16_t_s_s(p_31.f1, (-7))) > p_31.f1), (g_2210 = p_31.f0))) ^ g_1964[0][1][1].f1))), ((p_31.f0 >= (~((l_2213 >= p_31.f0) >= 0x7C))) || 4294967295U))))
        { 
            // Returns on its first pass, with the value of g_37 reached through l_38. Only the
            // local copy of the union is used as the counter.
            for (p_31.f0 = 0; (p_31.f0 <= 2); p_31.f0 += 1)
            { 
                return (*l_38);
            }
        }
        else
        { 
            // g_72 is pointed at this element before the call to func_61. That function returns
            // g_72 itself, so storing its result through g_85 leaves the pointer where it was. The
            // arguments of the call also write 6 to *g_243.
            int32_t *l_2214 = &g_3[0][2][0];
            int16_t l_2223 = (-7);
            (*g_85) = l_2214;
            (*l_42) |= ((*l_36) |= (*g_1331));
            (*l_42) = (p_29 ^ (p_31.f0 , (safe_sub_func_uint8_t_u_u((((0x52B7 <= (safe_mod_func_int32_t_s_s((safe_mod_func_uint32_t_u_u(((safe_lshift_func_int16_t_s_s((p_30 ^= 0x05DD), p_29)) | ((void*)0 == &l_45[1][0][1])), (((*l_2214) == 0xE509) , (*l_2214)))), p_29))) ^ l_2223) , 6U), (*l_2214)))));
            (*g_85) = func_61(((safe_lshift_func_int8_t_s_s(((safe_lshift_func_uint8_t_u_s(((((*g_243) = ((safe_add_func_uint32_t_u_u((safe_add_func_uint32_t_u_u(((!l_2211) , (safe_lshift_func_uint8_t_u_s((255U || (*l_38)), 4))), (safe_div_func_uint16_t_u_u((safe_sub_func_int32_t_s_s((1 < 1U), ((safe_sub_func_uint32_t_u_u(0x7C08804CL, ((safe_lshift_func_uint16_t_u_u(p_29, 9)) != (0x1DEEE051L || (safe_rshift_func_int16_t_s_u((safe_div_func_uint16_t_u_u(p_31.f1, 5U)), 1)))))) == (*g_1331)))), (*g_1955))))), 0xA090B36AUL)) , 6U)) > p_31.f1) != p_29), 7)) , p_29), 0)) , 0x618E3DD1L), l_2214);
        }
        // Makes the loop run at most one pass: p_29 is returned in place of l_2258.
        return p_29;
    }
    // -20 == 19 is false at the first test, so the body is passed over and g_2210 stays at -20.
    for (g_2210 = (-20); (g_2210 == 19); g_2210 = safe_add_func_int16_t_s_s(g_2210, 5))
    { 
        int32_t l_2257 = 5;
        int32_t *l_2259 = &g_26;
        (*l_2259) ^= (((l_2249 != g_1413) , (*g_243)) & (safe_mod_func_int16_t_s_s((((safe_div_func_uint8_t_u_u(((p_30 == ((((*g_72) = p_30) ^ 7U) != (((safe_mod_func_uint8_t_u_u(p_30, (p_31 , ((*g_1331) ^ 4294967290U)))) ^ 0x62) == p_29))) <= (**g_648)), 0x40)) ^ l_2257) == (**g_1954)), l_2258)));
    }
    // l_2258 still has its initial 0 here, so a call that passes both loops returns 0.
    return l_2258;
}



// Chains func_64, func_61 and func_54 in one expression, then points g_72 at g_69[2] and stores a
// comparison result there. The return value is p_52 narrowed to int8_t, so 256 comes back as 0.
static int8_t  func_51(int32_t  p_52)
{ 
    // Shares its target with l_71 and with the pointer returned by func_64. The const stops writes
    // through this name only; the element can still change through the others.
    const int32_t * const l_53 = &g_3[1][2][0];
    int32_t *l_60 = (void*)0;
    int32_t *l_68[1][5][4] = {{{&g_69[0],&g_69[0],&g_69[0],&g_69[0]},{&g_69[0],&g_69[0],&g_69[0],&g_69[0]},{&g_69[0],&g_69[0],&g_69[0],&g_69[0]},{&g_69[0],&g_69[0],&g_69[0],&g_69[0]},{&g_69[0],&g_69[0],&g_69[0],&g_69[0]}}};
    int32_t *l_71 = &g_3[1][2][0];
    int32_t **l_70[4][3];
    int32_t *l_2192 = &g_69[2];
    int32_t l_2200 = 0xE35DF87CUL;
    int i, j, k;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 3; j++)
            l_70[i][j] = &l_71;
    }
    // Nested calls fix the order. g_72 is set to null as an argument, func_64 then points it at
    // g_69[0], and func_61 returns that pointer, which becomes p_56 of func_54. p_55 is null and
    // p_58 is &g_3[0][1][1]. The result of func_54 is dropped by the comma; bit 0 of g_1860 is set
    // when g_72 afterwards differs from &g_3[1][2][0].
    g_1860 |= (l_53 != (((func_54(l_60, func_61(g_3[1][0][0], func_64(g_37, (l_53 == (l_68[0][1][1] = &g_26)), (g_72 = (void*)0))), (*l_53), g_1331, p_52) , p_52) && 255U) , (*g_85)));
    (*g_85) = l_2192;
    (*l_2192) = ((~((!(p_52 , (safe_sub_func_int32_t_s_s(((g_1724.f1 == (-4)) < (*g_1955)), 0xDF24ECD8UL)))) , (*g_1331))) != (safe_mod_func_uint8_t_u_u(((safe_unary_minus_func_uint32_t_u(((l_2200 , (*l_53)) | ((safe_lshift_func_int8_t_s_s((safe_rshift_func_uint8_t_u_u(255U, p_52)), p_52)) ^ (*l_53))))) & (**g_696)), p_52)));
    return p_52;
}



// Stores through p_56 and dereferences g_72 without null checks, so both must point at valid
// integers on entry; func_51 arranges this by running func_64 and func_61 first. p_55 may be null
// because it is not dereferenced.
static int32_t  func_54(int32_t * p_55, int32_t * p_56, uint32_t  p_57, int32_t * p_58, int32_t  p_59)
{ 
    // Reads g_37 live rather than a snapshot. A call to func_64 in the middle of this function
    // therefore changes the value seen in later expressions and in the final return.
    const int32_t *l_1336 = &g_37;
    uint32_t * const l_1361 = &g_1362;
    uint32_t * const *l_1360 = &l_1361;
    int32_t * const *l_1363 = (void*)0;
    const uint8_t l_1370[5] = {9U,9U,9U,9U,9U};
    int32_t l_1378[4];
    // Each entry of l_1392 points at this local pointer, so **l_1392[i] and *l_1393 both reach
    // g_521[0][0][1].
    uint16_t *l_1393 = &g_521[0][0][1];
    uint16_t **l_1392[4] = {&l_1393,&l_1393,&l_1393,&l_1393};
    union U0 l_1401 = {1};
    uint16_t l_1410 = 65535U;
    int16_t l_1443 = 1;
    uint8_t l_1460[1][2];
    union U1 **l_1561[3];
    uint8_t l_1584 = 0x73;
    int32_t l_1605 = (-1);
    uint32_t *l_1671 = &g_274;
    uint32_t ** const l_1670 = &l_1671;
    int32_t l_1681 = 0x138C2C45L;
    uint32_t *l_1697 = (void*)0;
    union U1 *l_1719[1][4][4] = {{{&g_1721,&g_1720,&g_1720,&g_1721},{&g_1720,&g_1721,&g_1720,&g_1720},{&g_1721,&g_1721,&g_1722,&g_1721},{&g_1721,&g_1720,&g_1720,&g_1721}}};
    uint32_t l_1801 = 0x8D9A5DBAUL;
    union U0 *l_1803 = &g_508;
    union U0 **l_1802 = &l_1803;
    uint16_t l_1856 = 65533U;
    int32_t l_1865 = 8;
    uint32_t l_1883 = 0xB9E89544UL;
    union U0 **l_1941 = &l_1803;
    union U0 l_1977 = {1};
    const uint32_t l_2053[1][2][5] = {{{1U,1U,1U,1U,1U},{1U,1U,1U,1U,1U}}};
    int32_t l_2129 = 0xF51EC814UL;
    int32_t l_2159 = 1;
    int8_t l_2172 = 0x0D;
    int32_t *l_2175 = &g_3[1][0][1];
    int32_t l_2191 = 0xBDE71DEBUL;
    int i, j, k;
    for (i = 0; i < 4; i++)
        l_1378[i] = 1;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
            l_1460[i][j] = 0U;
    }
    for (i = 0; i < 3; i++)
        l_1561[i] = &g_126[1][1];
    // A single pass, leaving g_141 at 1. A continue in the body therefore acts as a jump to the
    // code after the loop.
    for (g_141 = 0; (g_141 <= 0); g_141 += 1)
    { 
        int32_t l_1343[2];
        uint32_t *l_1359 = &g_274;
        uint32_t * const *l_1358 = &l_1359;
        int16_t *l_1366[1][1];
        int32_t l_1367 = 0x6846D570L;
        uint8_t *l_1371 = &g_221[1][0];
        int8_t *l_1372 = &g_1206;
        int32_t l_1380 = (-4);
        int32_t l_1381 = 0x56A3E71DL;
        int32_t l_1382[4];
        uint32_t l_1485 = 4294967286U;
        const union U1 *l_1495 = &g_1496;
        int32_t *l_1499[2];
        int16_t l_1500 = 2;
        uint32_t l_1501[5];
        int i, j;
        for (i = 0; i < 2; i++)
            l_1343[i] = 0;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 1; j++)
                l_1366[i][j] = &g_469;
        }
        for (i = 0; i < 4; i++)
            l_1382[i] = 0x1C5FD850L;
        for (i = 0; i < 2; i++)
            l_1499[i] = &l_1382[3];
        for (i = 0; i < 5; i++)
            l_1501[i] = 0x7EBBCB8EL;
        // One pass, whose lasting effect is g_128.f1 = 1. This also replaces one byte of g_128.f0.
        for (g_128.f1 = 0; (g_128.f1 <= 0); g_128.f1 += 1)
        { 
            int32_t *l_1333[2];
            uint16_t *l_1334 = &g_521[0][2][0];
            union U0 l_1335[4] = {{-6},{-6},{-6},{-6}};
            int i;
            for (i = 0; i < 2; i++)
                l_1333[i] = (void*)0;
        }
        // l_1343[1] is 0, so the modulo is 0 and the test reduces to ~((uint16_t)(0 - p_57) |
        // p_57). For p_57 = 0 that is 0xFFFFFFFF and the first branch runs; for -11 it is 0x000B |
        // 0xFFFFFFF5, all ones, so the complement is 0 and the else branch runs. Along the way
        // g_221[1][0] is ANDed with 0x1E (0x15 becomes 0x14), *g_243 is set to 0 and g_1206 to 0.
        if ((~((safe_sub_func_uint16_t_u_u((safe_mod_func_int8_t_s_s(l_1343[1], (safe_rshift_func_int8_t_s_s(((*l_1372) = (safe_mod_func_int8_t_s_s((safe_mul_func_int8_t_s_s(((safe_div_func_uint8_t_u_u(((*l_1371) &= ((safe_div_func_int16_t_s_s(((((*l_1336) || 0xCE) > (safe_lshift_func_int8_t_s_u((safe_div_func_int32_t_s_s((((((l_1360 = l_1358) != &l_1361) == (((*g_243) = (l_1363 != l_1363)) != ((l_1367 |= (**g_696)) != ((safe_mul_func_int16_t_s_s((*l_1336), 0)) != p_57)))) < (-5)) != (*l_1336)), p_59)), p_57))) <= p_57), l_1370[4])) , 0x1E)), p_57)) , 0x39), l_1343[1])), p_57))), (*l_1336))))), p_57)) | p_57)))
        { 
            uint32_t l_1373[5];
            int i;
            for (i = 0; i < 5; i++)
                l_1373[i] = 0x99443A60UL;
            ++l_1373[2];
        }
        else
        { 
            int32_t *l_1376 = (void*)0;
            int32_t *l_1377[4][5] = {{&l_1367,(void*)0,&l_1367,(void*)0,&l_1367},{&g_3[1][2][0],(void*)0,(void*)0,&g_3[1][2][0],&g_3[1][2][0]},{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{&g_3[1][2][0],&g_3[1][2][0],(void*)0,(void*)0,&g_3[1][2][0]}};
            int32_t l_1379 = 0xAA5FC375UL;
            int16_t l_1383 = (-2);
            uint8_t l_1391 = 1U;
            uint16_t **l_1394 = &l_1393;
            uint8_t l_1402 = 1U;
            union U0 l_1450 = {1};
            const int16_t ** const l_1459 = (void*)0;
            int i, j;
            g_1384++;
            // Belongs to the g_141 loop. A nonzero target of p_56 skips the rest of that pass,
            // including the g_93 loop and the update of g_1497.
            if ((*p_56))
                continue;
            // g_93 takes only the value 0 here and also serves as an array index in the body. The
            // pass ends in a break or a return, so the increment is not reached.
            for (g_93 = 0; (g_93 <= 0); g_93 += 1)
            { 
                int32_t l_1405 = 7;
                int32_t *l_1444 = &l_1379;
                union U1 *l_1445 = &g_1446;
                int16_t **l_1451 = &l_1366[0][0];
                uint16_t **l_1452 = &l_1393;
                int32_t l_1488 = (-1);
                if ((safe_rshift_func_int16_t_s_u(((**g_696) ^= (safe_mod_func_int8_t_s_s(p_59, (*l_1336)))), ((l_1391 , ((*l_1359) = g_274)) ^ ((((((((l_1392[1] == l_1394) && (p_59 > ((safe_mul_func_uint8_t_u_u(((!(safe_div_func_int32_t_s_s((safe_unary_minus_func_uint16_t_u(((l_1401 , (((*g_72) = 0x77EDD619L) > 0xAE092AF4UL)) & p_57))), g_508.f1))) == p_57), p_57)) , 8U))) != p_59) , (*l_1336)) | 4U) ^ (*g_1331)) <= 0) , (-2))))))
                { 
                    l_1402--;
                    // l_1405 is 7, so this leaves the g_93 loop and execution continues with the
                    // update of g_1497[0].
                    if (l_1405)
                        break;
                }
                else
                { 
                    uint32_t l_1406 = 4294967289U;
                    int32_t l_1409[3];
                    union U0 l_1436 = {-1};
                    union U1 *l_1447 = (void*)0;
                    int i;
                    for (i = 0; i < 3; i++)
                        l_1409[i] = (-1);
                    ++l_1406;
                    // Starts at 65535, so the 16-bit counter wraps to 0 here.
                    l_1410++;
                    (*g_85) = func_64(((*l_1336) , ((&l_1359 != g_1413) < (safe_sub_func_int16_t_s_s((**g_696), (safe_sub_func_int32_t_s_s((safe_div_func_int16_t_s_s((**g_696), (((l_1405 != ((safe_rshift_func_int16_t_s_s((l_1382[2] = (((safe_mod_func_int16_t_s_s(((((safe_rshift_func_int16_t_s_u((safe_mul_func_uint8_t_u_u((safe_div_func_uint32_t_u_u(((safe_div_func_uint32_t_u_u((safe_add_func_uint8_t_u_u((g_128.f1 || ((safe_add_func_uint16_t_u_u((l_1436 , (safe_mul_func_uint16_t_u_u(((safe_mul_func_int16_t_s_s(((((safe_div_func_int16_t_s_s(((2U & p_57) >= 0xB8), 0x1FEF)) == 0x1AE614E6L) , p_59) , 0x4A88), 0xC89E)) , (**g_648)), (-4)))), p_59)) , 0xC1879EB7UL)), l_1409[0])), p_59)) & (**g_86)), p_57)), l_1406)), l_1405)) , 0x10F4) || l_1405) , 0xB014), (*l_1336))) && 0xA32E3BBFUL) , p_59)), l_1436.f1)) != p_59)) && l_1436.f1) , p_59))), l_1443)))))), p_59, l_1444);
                    l_1447 = l_1445;
                }
                // &g_697[0] and l_1451 differ, so || gives 1 and skips the assignment to
                // l_1392[1]; 1 shifted left by 2 is 4. On the other side p_57 <= p_57 is 1,
                // shifted by 3 gives 8, and 8 divided by 0xDE79 read as int16_t (-8583) is 0. 4 ^
                // 0 is nonzero, so the first branch runs, after l_1379 and *p_56 have both
                // received **g_85.
                if (((safe_lshift_func_uint8_t_u_u((((l_1450 , &g_697[0]) != l_1451) || ((l_1392[1] = l_1452) == (void*)0)), 2)) ^ (g_508 , (safe_div_func_int16_t_s_s((safe_lshift_func_int8_t_s_u((((0 < ((*l_1359) = (safe_mod_func_int16_t_s_s(((((*l_1444) = ((*p_56) = (**g_85))) , &l_1366[0][0]) == l_1459), l_1460[0][0])))) , p_57) <= p_57), 3)), 0xDE79)))))
                { 
                    int32_t * const l_1471[1] = {&g_3[1][2][0]};
                    int32_t **l_1472 = &g_72;
                    uint8_t *l_1479 = (void*)0;
                    uint8_t *l_1480 = (void*)0;
                    uint8_t *l_1481 = &g_748.f1;
                    int8_t *l_1486 = (void*)0;
                    int8_t *l_1487[3][5] = {{(void*)0,&g_99,&g_99,(void*)0,&g_99},{(void*)0,(void*)0,&g_508.f0,(void*)0,(void*)0},{&g_99,(void*)0,&g_99,&g_99,(void*)0}};
                    int32_t l_1493[1];
                    int i, j;
                    for (i = 0; i < 1; i++)
                        l_1493[i] = 0xB11020F6UL;
                    (*p_56) = ((p_57 , (safe_div_func_int32_t_s_s((safe_rshift_func_uint8_t_u_s((safe_mod_func_uint32_t_u_u((((((**g_696) = p_57) | ((~(~((*l_1444) = 1))) && (((&g_697[0] == (void*)0) && (-4)) , (p_57 | 0x0BAECB05L)))) ^ ((safe_mul_func_int16_t_s_s((((*l_1372) |= p_59) && p_59), (*l_1336))) > 0U)) == (*g_1331)), l_1380)), 5)), p_59))) , (-8));
                    (*l_1472) = (p_59 , l_1471[0]);
                    // With g_93 at 0 the index g_221[g_93 + 2][g_93] names the last row, so
                    // raising the loop limit would run past the three rows. The assignment in the
                    // middle puts &g_72 into l_1472 and g_86, which keeps the aliasing with g_85
                    // intact.
                    l_1488 |= ((*p_56) & ((*l_1444) = ((safe_mul_func_int8_t_s_s((*l_1336), (l_1378[1] ^= (((safe_sub_func_uint8_t_u_u(((g_221[(g_93 + 2)][g_93] &= (0x8F && (*l_1444))) ^ ((*l_1372) &= (((*l_1481) ^= (*g_243)) >= ((!(safe_add_func_int16_t_s_s((&g_72 != (g_86 = (l_1472 = &g_72))), (**g_648)))) != g_521[0][1][0])))), (*l_1336))) | l_1485) && p_57)))) < 0)));
                    (*l_1444) |= ((((((((((**l_1358) &= (l_1381 && l_1343[1])) >= (((((*l_1481) = (safe_add_func_int32_t_s_s((*g_72), ((*p_56) = (safe_lshift_func_uint16_t_u_s(((*l_1393) = (l_1343[1] != ((((*g_243) ^ 0x4C) , p_57) , (-1)))), 13)))))) < p_57) <= (**l_1472)) ^ (*g_72))) >= 0) >= 0x9DC6) <= l_1493[0]) , (void*)0) == (void*)0) , 0x4C) | p_57);
                }
                else
                { 
                    return g_1384;
                }
                (*p_56) = ((*l_1444) | (+(((void*)0 != &g_697[0]) , g_322[2])));
                // Returns from inside both loops, so g_93 and g_141 keep 0 instead of being
                // advanced.
                return l_1381;
            }
            g_1497[0] = l_1495;
        }
        // l_1380 still holds -4, so control goes to the loop increment and g_141 becomes 1.
        if (l_1380)
            continue;
        --l_1501[2];
    }
    // g_1413 is null, so the comparison is 1 and OR sets bit 0 of the target of g_72. The result
    // is nonzero whatever that target held before, so this branch is selected.
    if (((**g_85) |= (g_1413 == (void*)0)))
    { 
        union U0 * const l_1509[5][1][5] = {{{&g_508,&g_508,&l_1401,&l_1401,&l_1401}},{{&g_508,&g_508,&l_1401,&g_508,&g_508}},{{&l_1401,&l_1401,&l_1401,&g_508,&g_508}},{{&g_508,&g_508,&g_508,&g_508,&g_508}},{{&g_508,&l_1401,&g_508,&l_1401,&g_508}}};
        union U0 * const *l_1508[4] = {&l_1509[2][0][1],&l_1509[2][0][1],&l_1509[2][0][1],&l_1509[2][0][1]};
        int8_t *l_1510 = &g_1206;
        uint8_t *l_1511 = &g_221[1][0];
        int32_t l_1518 = (-1);
        int32_t l_1519 = 0x9B9DF5F4UL;
        union U1 * const *l_1560 = &g_126[1][1];
        uint16_t **l_1562 = &l_1393;
        uint32_t l_1563 = 0x0CB02D98L;
        uint8_t l_1650 = 253U;
        int32_t l_1675[2][4] = {{0,0,0,0},{0,0,0,0}};
        uint32_t l_1677 = 0xF8582CC4UL;
        int i, j, k;
        // The outcome is p_59 modulo the low byte of g_37. After func_61 has left g_37 at 27, p_59
        // = 30 gives 3 and takes the first branch, while 27 gives 0 and takes the else. The left
        // comma operand sets g_1206 and g_221[1][0] to 0; 0 - 0x70 wraps to 144, which masks
        // l_1519 down to 144, and that is stored through **g_696. g_1362 is set last.
        if ((safe_mod_func_int8_t_s_s(p_59, (((*l_1361) = (safe_rshift_func_uint8_t_u_u(((((g_521[1][0][1] , (*l_1336)) , &l_1370[3]) != (((*l_1510) = (l_1508[0] == g_996)) , l_1511)) <= (safe_div_func_uint8_t_u_u(((((**g_696) = (l_1519 &= (safe_sub_func_uint8_t_u_u(((*l_1511) = ((0xAD60 == ((safe_add_func_uint16_t_u_u(p_57, l_1518)) <= p_59)) & 8)), 0x70)))) & (-1)) & p_59), 0xB8))), p_59))) , (*l_1336)))))
        { 
            int32_t l_1532 = 0xEECBE24BUL;
            // 0 != 0 fails at once, so this amounts to setting g_634 to 0.
            for (g_634 = 0; (g_634 != 0); g_634 = safe_add_func_uint32_t_u_u(g_634, 5))
            { 
                if ((**g_86))
                    break;
            }
            // Turns the initial 1 into 0. The next statement ends in a null pointer and so clears
            // g_72, which is why the store after it goes through p_56.
            l_1378[0] ^= 1;
            (*g_86) = (((safe_mod_func_int32_t_s_s((g_93 < (safe_sub_func_int16_t_s_s(((safe_mod_func_uint8_t_u_u((l_1518 && (safe_add_func_uint16_t_u_u(0x1A20, ((safe_div_func_int16_t_s_s(p_59, (**g_648))) , ((l_1519 | p_57) , ((*l_1393) &= 1U)))))), p_57)) == p_59), p_59))), (*l_1336))) < l_1532) , (void*)0);
            (*p_56) = (safe_rshift_func_uint8_t_u_u(((safe_rshift_func_int16_t_s_s(((((safe_mod_func_int8_t_s_s(p_57, p_59)) >= (p_57 ^ ((safe_add_func_uint16_t_u_u(((**g_648) = ((safe_add_func_uint32_t_u_u((safe_lshift_func_int8_t_s_u(l_1518, 4)), (((safe_mod_func_int16_t_s_s((safe_lshift_func_uint16_t_u_s(5U, 13)), p_59)) && 0xF9) , (((((p_59 , (void*)0) != (void*)0) , p_57) >= (*g_243)) | g_650)))) , p_57)), 0xC4A1)) > 0x761D))) , 0x6F) < 255U), 6)) && 0xFA), 1));
        }
        else
        { 
            const uint16_t l_1585 = 0U;
            union U1 **l_1588 = &g_126[1][1];
            int32_t l_1673 = (-9);
            int32_t l_1674[1][3][2] = {{{0xCF3F06ACUL,0xCF3F06ACUL},{0xCF3F06ACUL,0xCF3F06ACUL},{0xCF3F06ACUL,0xCF3F06ACUL}}};
            uint16_t l_1683 = 0x54BE;
            int i, j, k;
            // The comma makes the nonzero constant the condition, so the first branch follows. The
            // left operand is evaluated for its stores: g_1206 gets a comparison result,
            // g_521[0][0][1] is XORed with p_57, and bit 0 of **g_86 is set.
            if ((((*l_1336) >= (safe_mod_func_uint16_t_u_u((((safe_mod_func_int8_t_s_s(((0x16 || p_57) & (safe_lshift_func_int8_t_s_u((safe_mul_func_int8_t_s_s(((*l_1510) = (((**g_648) < (g_508 , (safe_unary_minus_func_uint16_t_u(65535U)))) != ((*l_1393) ^= p_57))), ((((safe_add_func_uint32_t_u_u(0x602F2105L, ((**g_86) |= 1))) , (*l_1336)) , l_1560) != l_1561[0]))), 3))), 0x0B)) , l_1562) == &l_1393), l_1563))) , 0xB17AD110UL))
            { 
                uint8_t *l_1566 = &g_897[2].f1;
                int32_t l_1569 = 0xEC6BF651UL;
lbl_1589:
                // 0 >= 11 is false, so g_469 is set to 0 and g_72 is untouched by the body. The
                // func_64 call that follows leaves g_37 at 4, and its return value moves g_72 to
                // g_3[1][2][0].
                for (g_469 = 0; (g_469 >= 11); g_469 = safe_add_func_uint8_t_u_u(g_469, 1))
                { 
                    uint8_t *l_1567 = &g_127.f1;
                    uint8_t **l_1568 = &g_243;
                    (*g_85) = (*g_86);
                    if (l_1519)
                        break;
                    (*g_85) = (void*)0;
                    (*p_56) &= ((l_1566 = &g_221[1][0]) == (l_1511 = ((*l_1568) = l_1567)));
                    if (l_1569)
                        break;
                }
                (*g_86) = func_64((safe_add_func_int8_t_s_s((((~(l_1566 != (void*)0)) == (safe_add_func_int16_t_s_s((((((safe_unary_minus_func_int32_t_s((safe_div_func_uint8_t_u_u(((*l_1336) <= ((l_1569 != ((9 > ((*p_56) = ((safe_lshift_func_uint8_t_u_u(1U, 2)) != (l_1584 | g_469)))) < (l_1585 , (*l_1336)))) > 1)), p_59)))) < l_1569) && (*l_1336)) , (**g_696)) | 5), p_59))) <= p_57), 255U)), l_1569, (*g_86));
                (*p_56) &= l_1585;
                // 0 > 3 is false at the first test, so l_1443 ends as 0 and neither g_224 nor the
                // backward jump is involved.
                for (l_1443 = 0; (l_1443 > 3); l_1443++)
                { 
                    g_224 = l_1588;
                    if (g_1384)
                        goto lbl_1589;
                }
            }
            else
            { 
                int32_t l_1592 = 7;
                int32_t *l_1608 = &l_1519;
                int32_t **l_1609 = &l_1608;
                int32_t **l_1610[2];
                union U1 **l_1633 = &g_126[0][0];
                int8_t l_1680[3];
                int32_t l_1682[5] = {0x1DDF8F1DL,0x1DDF8F1DL,0x1DDF8F1DL,0x1DDF8F1DL,0x1DDF8F1DL};
                int i;
                for (i = 0; i < 2; i++)
                    l_1610[i] = &g_72;
                for (i = 0; i < 3; i++)
                    l_1680[i] = 0x20;
            }
            // g_72 has just been set by func_64, so **g_86 is valid here. A zero *g_1331 makes the
            // outer division return its first operand. The shift count is g_650, which can far
            // exceed the width: at 0xF6E3 (63203) the helper returns the left value unshifted.
            l_1605 ^= (safe_lshift_func_int16_t_s_u(((*p_58) & (safe_div_func_int32_t_s_s(((0x440AB871L <= ((0x19C4 ^ (((**g_86) == (safe_div_func_int32_t_s_s((((((safe_rshift_func_uint16_t_u_u((!(((-9) && (((l_1588 != (void*)0) > ((+((&g_634 == l_1697) == 1U)) , (*g_72))) ^ (**g_696))) | (*g_243))), l_1674[0][2][1])) | 0x92) ^ 0xD4) != p_59) , 0xF539FCB1UL), l_1674[0][1][1]))) , 0xE2F3)) ^ (*g_1331))) ^ (*l_1336)), (*g_1331)))), (**g_648)));
        }
    }
    else
    { 
        union U0 *l_1707 = (void*)0;
        int32_t l_1718[5][4][3] = {{{1,0x1650CEEDL,0xF28F1D8FUL},{3,0x09F5E4A0L,0x09F5E4A0L},{1,0x1650CEEDL,0xF28F1D8FUL},{3,0x09F5E4A0L,0x09F5E4A0L}},{{1,0x1650CEEDL,0xF28F1D8FUL},{3,0x09F5E4A0L,0x09F5E4A0L},{1,0x1650CEEDL,0xF28F1D8FUL},{3,0x09F5E4A0L,0x09F5E4A0L}},{{1,0x1650CEEDL,0xF28F1D8FUL},{3,0x09F5E4A0L,0x09F5E4A0L},{1,0x1650CEEDL,0xF28F1D8FUL},{3,0x09F5E4A0L,0x09F5E4A0L}},{{1,0x1650CEEDL,0xF28F1D8FUL},{3,0x09F5E4A0L,0x09F5E4A0L},{1,0x1650CEEDL,0xF28F1D8FUL},{3,0x09F5E4A0L,0x09F5E4A0L}},{{1,0x1650CEEDL,0xF28F1D8FUL},{3,0x09F5E4A0L,0x09F5E4A0L},{1,0x1650CEEDL,0xF28F1D8FUL},{3,0x09F5E4A0L,0x09F5E4A0L}}};
        union U0 l_1737 = {-1};
        uint16_t **l_1739 = &l_1393;
        union U1 **l_1749 = (void*)0;
        int8_t l_1754 = 1;
        int16_t l_1843 = 0xA5E2;
        int32_t *l_1858 = &g_161;
        int8_t *l_1872 = &l_1754;
        int16_t l_1879 = 1;
        int32_t l_1917 = (-7);
        int16_t l_1922[5] = {0x0363,0x0363,0x0363,0x0363,0x0363};
        int16_t l_1957 = (-5);
        union U1 *l_1963 = &g_1964[0][1][1];
        int8_t l_1965 = 0x79;
        int32_t l_2054 = 0x0DD7C803L;
        uint32_t l_2083 = 4294967293U;
        int8_t l_2160 = 0x31;
        int i, j, k;
        // The limit 3 matches the four entries of l_1378. Those start at 1, so an unchanged first
        // entry breaks out with g_93 at 0, while a zero entry returns p_59.
        for (g_93 = 0; (g_93 <= 3); g_93 += 1)
        { 
            int i;
            if (l_1378[g_93])
                break;
            return p_59;
        }
    }
    // Returns the current g_37. In a call from func_51 that is 27 as left by func_61, or 4 if the
    // branch that calls func_64 again was taken.
    return (*l_1336);
}



// The result depends on g_72 alone: l_334 is &g_72, so the caller gets whatever target was set
// before the call. The call leaves that pointer unchanged but overwrites g_37.
static int32_t * func_61(int32_t  p_62, int32_t * p_63)
{ 
    uint8_t l_95 = 0x8F;
    const int32_t l_124 = 1;
    int32_t l_125[2][2][2];
    union U1 *l_130 = &g_131;
    int32_t l_226[2];
    union U1 **l_234[1][3][5] = {{{(void*)0,(void*)0,&g_126[0][1],(void*)0,&l_130},{&g_126[0][1],&g_126[0][1],&l_130,(void*)0,&l_130},{&g_126[0][1],&g_126[0][1],&l_130,(void*)0,&l_130}}};
    uint16_t *l_262 = &g_93;
    union U0 l_267 = {0xAD};
    int32_t l_332 = 0x6FC6978AL;
    int32_t l_333 = 0x911B730CUL;
    int32_t **l_334 = &g_72;
    int32_t l_342 = 0xF399569CUL;
    uint16_t *l_358 = (void*)0;
    int16_t l_434[3][3] = {{0x875C,7,0x875C},{0xCD83,0xCD83,0xCD83},{0x875C,7,0x875C}};
    int32_t l_583 = 6;
    int32_t l_592 = (-6);
    uint16_t * const *l_647 = &l_262;
    int8_t *l_686 = &g_99;
    uint8_t l_695[2][3];
    int32_t l_709 = 0xCB57A13CUL;
    uint8_t l_720 = 0x61;
    uint8_t * const *l_755 = &g_243;
    uint8_t l_794 = 0xBF;
    uint32_t l_856 = 0xA663DCFEUL;
    union U0 *l_916 = (void*)0;
    union U0 **l_915 = &l_916;
    int16_t l_936 = 0x7B34;
    int32_t l_980 = 0x2F9680F9L;
    union U0 **l_997 = &l_916;
    uint32_t *l_1020[4];
    union U0 * const *l_1073 = &l_916;
    int8_t l_1083 = 1;
    uint32_t l_1086 = 4294967292U;
    uint8_t l_1150 = 246U;
    int8_t l_1183 = 0x19;
    uint8_t l_1212 = 0x57;
    uint32_t l_1271 = 0x6C012163L;
    int32_t *l_1326 = &l_125[1][1][1];
    int i, j, k;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
        {
            for (k = 0; k < 2; k++)
                l_125[i][j][k] = (-8);
        }
    }
    for (i = 0; i < 2; i++)
        l_226[i] = (-10);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
            l_695[i][j] = 0U;
    }
    for (i = 0; i < 4; i++)
        l_1020[i] = &g_274;
    // Seven passes, 20 to 26, leave g_37 at 27. func_54 later uses that value as a divisor through
    // l_1336.
    for (g_37 = 20; (g_37 <= 26); g_37++)
    { 
        int32_t **l_84 = &g_72;
    }
    return (*l_334);
}



// Sets g_72 to &g_69[0], g_69[2] to -128 and g_37 to 4, and returns a pointer to a global, so the
// result stays valid after the call. A caller that assigns the result to g_72 overrides the first
// of these stores.
static int32_t * func_64(const uint16_t  p_65, int8_t  p_66, int32_t * p_67)
{ 
    uint32_t l_73[4][5] = {{0x5CA20838L,0xC01A0776UL,0xC01A0776UL,0x5CA20838L,0x5CA20838L},{0x227A4C96L,0xE9DE470DUL,0x227A4C96L,0xE9DE470DUL,0x227A4C96L},{0x5CA20838L,0x5CA20838L,0xC01A0776UL,0xC01A0776UL,0x5CA20838L},{4294967288U,0xE9DE470DUL,4294967288U,0xE9DE470DUL,4294967288U}};
    // Makes *l_77 an alias of g_72. The long expression below uses it to point g_72 at g_69[0];
    // l_78 holds the same address, so that comparison is 0. The value stored in g_69[2] is the
    // last comma operand, ~0x7F, which is -128.
    int32_t **l_77 = &g_72;
    int32_t *l_78 = &g_69[0];
    int32_t **l_79 = &l_78;
    int32_t *l_81 = &g_69[2];
    int i, j;
    (*l_81) = ((((0x10CE >= p_65) , (l_73[2][4] , (safe_lshift_func_int16_t_s_u((+(((*l_77) = &g_69[0]) != ((*l_79) = l_78))), 1)))) != g_3[1][2][0]) , (~0x7F));
    // The global g_37 is the row counter and the parameter p_66 the column counter. Their limits 4
    // and 5 match l_73, and g_37 leaves the loop as 4.
    for (g_37 = 0; g_37 < 4; g_37 += 1)
    {
        for (p_66 = 0; p_66 < 5; p_66 += 1)
        {
            l_73[g_37][p_66] = 0xDA7DC4CAUL;
        }
    }
    return &g_3[1][2][0];
}





// The order of the hashing calls is part of the result: each one folds its value into the running
// CRC, so moving, adding or dropping a call changes the checksum even when the values are the
// same.
int main (void)
{
    int i, j, k;
    // Zero keeps transparent_crc from printing the running checksum after each variable; the final
    // checksum is still reported.
    int print_hash_value = 0;
    platform_main_begin();
    // Must come before the first transparent_crc, which looks values up in the table built here.
    crc32_gentab();
    func_1();
    transparent_crc(g_2, "g_2", print_hash_value);
    // The bounds repeat the dimensions of g_3 and must change with them. After func_1 the element
    // [1][2][0] contributes -11.
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
        {
            for (k = 0; k < 2; k++)
            {
                transparent_crc(g_3[i][j][k], "g_3[i][j][k]", print_hash_value);

            }
        }
    }
    transparent_crc(g_26, "g_26", print_hash_value);
    transparent_crc(g_37, "g_37", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_69[i], "g_69[i]", print_hash_value);

    }
    transparent_crc(g_93, "g_93", print_hash_value);
    transparent_crc(g_99, "g_99", print_hash_value);
    // f0 and f1 share storage, so the byte of f1 is hashed twice, once as part of f0. Which half
    // of f0 it is depends on the byte order of the target.
    transparent_crc(g_127.f0, "g_127.f0", print_hash_value);
    transparent_crc(g_127.f1, "g_127.f1", print_hash_value);
    transparent_crc(g_128.f0, "g_128.f0", print_hash_value);
    transparent_crc(g_128.f1, "g_128.f1", print_hash_value);
    transparent_crc(g_131.f0, "g_131.f0", print_hash_value);
    transparent_crc(g_131.f1, "g_131.f1", print_hash_value);
    transparent_crc(g_141, "g_141", print_hash_value);
    transparent_crc(g_156, "g_156", print_hash_value);
    transparent_crc(g_161, "g_161", print_hash_value);
    transparent_crc(g_211, "g_211", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_221[i][j], "g_221[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_274, "g_274", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_322[i], "g_322[i]", print_hash_value);

    }
    transparent_crc(g_331, "g_331", print_hash_value);
    transparent_crc(g_469, "g_469", print_hash_value);
    transparent_crc(g_471.f0, "g_471.f0", print_hash_value);
    transparent_crc(g_471.f1, "g_471.f1", print_hash_value);
    transparent_crc(g_492, "g_492", print_hash_value);
    transparent_crc(g_508.f0, "g_508.f0", print_hash_value);
    transparent_crc(g_508.f1, "g_508.f1", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
        {
            for (k = 0; k < 2; k++)
            {
                transparent_crc(g_521[i][j][k], "g_521[i][j][k]", print_hash_value);

            }
        }
    }
    transparent_crc(g_634, "g_634", print_hash_value);
    transparent_crc(g_650, "g_650", print_hash_value);
    transparent_crc(g_708, "g_708", print_hash_value);
    transparent_crc(g_735, "g_735", print_hash_value);
    transparent_crc(g_748.f0, "g_748.f0", print_hash_value);
    transparent_crc(g_748.f1, "g_748.f1", print_hash_value);
    transparent_crc(g_875.f0, "g_875.f0", print_hash_value);
    transparent_crc(g_875.f1, "g_875.f1", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_897[i].f0, "g_897[i].f0", print_hash_value);
        transparent_crc(g_897[i].f1, "g_897[i].f1", print_hash_value);

    }
    transparent_crc(g_1206, "g_1206", print_hash_value);
    transparent_crc(g_1215, "g_1215", print_hash_value);
    transparent_crc(g_1362, "g_1362", print_hash_value);
    transparent_crc(g_1384, "g_1384", print_hash_value);
    transparent_crc(g_1446.f0, "g_1446.f0", print_hash_value);
    transparent_crc(g_1446.f1, "g_1446.f1", print_hash_value);
    transparent_crc(g_1496.f0, "g_1496.f0", print_hash_value);
    transparent_crc(g_1496.f1, "g_1496.f1", print_hash_value);
    transparent_crc(g_1498.f0, "g_1498.f0", print_hash_value);
    transparent_crc(g_1498.f1, "g_1498.f1", print_hash_value);
    transparent_crc(g_1720.f0, "g_1720.f0", print_hash_value);
    transparent_crc(g_1720.f1, "g_1720.f1", print_hash_value);
    transparent_crc(g_1721.f0, "g_1721.f0", print_hash_value);
    transparent_crc(g_1721.f1, "g_1721.f1", print_hash_value);
    transparent_crc(g_1722.f0, "g_1722.f0", print_hash_value);
    transparent_crc(g_1722.f1, "g_1722.f1", print_hash_value);
    transparent_crc(g_1724.f0, "g_1724.f0", print_hash_value);
    transparent_crc(g_1724.f1, "g_1724.f1", print_hash_value);
    transparent_crc(g_1792.f0, "g_1792.f0", print_hash_value);
    transparent_crc(g_1792.f1, "g_1792.f1", print_hash_value);
    transparent_crc(g_1846, "g_1846", print_hash_value);
    transparent_crc(g_1860, "g_1860", print_hash_value);
    transparent_crc(g_1950, "g_1950", print_hash_value);
    transparent_crc(g_1962.f0, "g_1962.f0", print_hash_value);
    transparent_crc(g_1962.f1, "g_1962.f1", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 2; j++)
        {
            for (k = 0; k < 3; k++)
            {
                transparent_crc(g_1964[i][j][k].f0, "g_1964[i][j][k].f0", print_hash_value);
                transparent_crc(g_1964[i][j][k].f1, "g_1964[i][j][k].f1", print_hash_value);

            }
        }
    }
    transparent_crc(g_1978, "g_1978", print_hash_value);
    transparent_crc(g_2210, "g_2210", print_hash_value);
    transparent_crc(g_2445.f0, "g_2445.f0", print_hash_value);
    transparent_crc(g_2445.f1, "g_2445.f1", print_hash_value);
    transparent_crc(g_2450.f0, "g_2450.f0", print_hash_value);
    transparent_crc(g_2450.f1, "g_2450.f1", print_hash_value);
    // Read after the increment in func_1, so it contributes 200.
    transparent_crc(g_2523, "g_2523", print_hash_value);
    transparent_crc(g_2526.f0, "g_2526.f0", print_hash_value);
    transparent_crc(g_2526.f1, "g_2526.f1", print_hash_value);
    // The XOR with all ones is the closing step of standard CRC-32. It must be applied once, after
    // the last value has been hashed.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
