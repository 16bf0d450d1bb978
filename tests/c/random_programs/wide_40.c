/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 40 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --unions --bitfields --max-funcs 8 --max-block-depth 4 --max-block-size 5 --max-array-dim 3 --max-array-len-per-dim 5 --max-struct-fields 8 --max-union-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


static long __undefined;


// The two members share storage, so writing f1 overwrites the leading bytes of the pointer f0. An
// initialiser of {0} goes to the first named member and makes f0 null. The unnamed zero-width
// bit-field holds no value. Because f0 itself is const, a whole union U0 is not assignable: the
// code can copy one only by initialising, passing or returning it, and otherwise moves pointers to
// it.
union U0 {
   volatile int8_t * const  f0;
   const signed : 0;
   int32_t  f1;
};


static union U0 g_19 = {0};
// The address is fixed for the whole run. g_373 also starts at g_19, so *g_18 and *g_373 name the
// same object until g_373 is redirected.
static union U0 * const g_18 = &g_19;
static volatile int32_t g_21 = 0x0AB227D3L;
// Some constants are above INT32_MAX and reach int32_t by conversion, which wraps on the usual
// two's complement platforms: 0xFFD81438 becomes a negative number.
static int32_t g_22[5][4] = {{0xFFD81438UL,3,0xFFD81438UL,(-10)},{0xE76373A4UL,3,(-7),5},{3,0x9333C7D2UL,0x9333C7D2UL,3},{0xFFD81438UL,5,0x9333C7D2UL,(-10)},{3,0xE76373A4UL,(-7),0xE76373A4UL}};
static int8_t g_25 = 0x3E;
// This pointer is the most widely shared state here. It is rewritten through both g_31 and g_164,
// and it can become null, so whoever dereferences it depends on which function stored to it last.
// func_26 aims it at g_22[2][2], func_5 stores null and later another address, and func_2 stores
// null again.
static int32_t *g_32 = &g_22[1][3];
// The volatile applies to g_31 itself, so the address of g_32 is read afresh at each use. g_32 is
// an ordinary pointer.
static int32_t ** volatile g_31 = &g_32;
static int32_t g_53 = 2;
static uint16_t g_63 = 7U;
static uint32_t g_66 = 4294967295U;
static uint32_t g_74 = 4294967295U;
static uint8_t g_91 = 0x45;
static uint16_t g_97 = 0xA668;
static volatile int32_t g_100[4][4][5] = {{{0,0,3,0,0x1534BB8EL},{0x178D33F6L,(-1),(-1),0x178D33F6L,(-1)},{0x9175669BUL,9,3,0x1534BB8EL,0},{(-4),0x679804E6L,(-1),0x679804E6L,(-4)}},{{9,0,0,0x1534BB8EL,2},{1,0x178D33F6L,(-1),(-1),0x178D33F6L},{0,(-1),0,9,0},{3,(-1),1,0x679804E6L,1}},{{0,0,2,0,0x9175669BUL},{3,(-4),(-1),7,7},{0,0x1534BB8EL,0,3,0},{(-1),(-4),3,0x178D33F6L,0x5195E1C3L}},{{2,0,0,2,0},{1,(-1),3,0x5195E1C3L,(-4)},{0,(-1),0,(-1),0},{(-1),0x178D33F6L,(-1),0x5195E1C3L,(-3)}}};
static volatile uint16_t g_101 = 0xBD6B;
static int32_t g_121 = (-7);
static int16_t g_131[2][1][2] = {{{2,2}},{{2,2}}};
// Holds the same address as g_31, so a store through either one is seen through the other.
static int32_t **g_164 = &g_32;
static int8_t g_183 = (-1);
static uint32_t g_192[2][2] = {{0x8F4250F7UL,0x8F4250F7UL},{0x8F4250F7UL,0x8F4250F7UL}};
static uint16_t *g_196[4][1][5] = {{{(void*)0,&g_63,(void*)0,(void*)0,&g_63}},{{&g_63,(void*)0,(void*)0,&g_63,(void*)0}},{{&g_63,&g_63,&g_97,&g_63,&g_63}},{{(void*)0,&g_63,(void*)0,(void*)0,&g_63}}};
static uint16_t ** volatile g_195 = &g_196[2][0][2];
static uint8_t g_214 = 0U;
static uint32_t g_242 = 5U;
static uint32_t g_251 = 0U;
// Null throughout. The functions only compare this value with other pointers and do not
// dereference it.
static volatile int16_t **g_313 = (void*)0;
static union U0 g_320[5][2] = {{{0},{0}},{{0},{0}},{{0},{0}},{{0},{0}},{{0},{0}}};
static int16_t g_369 = 0x6EE9;
static int8_t g_370 = 0;
static union U0 *g_373 = &g_19;
// g_372 and g_1349 both hold the address of g_373, so a read through either yields the same union
// pointer.
static union U0 ** volatile g_372 = &g_373;
static uint8_t g_412 = 0U;
static uint32_t g_443 = 0xACC0A0DFUL;
// Another route to g_121, next to the local pointers l_1704 in func_5 and l_2550 in func_2. A
// change made through one of them shows up in the others at once.
static int32_t * volatile g_471 = &g_121;
static uint32_t g_492 = 3U;
static const uint8_t g_564 = 249U;
static volatile uint16_t g_579 = 5U;
static uint8_t *g_626[4] = {&g_91,&g_91,&g_91,&g_91};
// Leads to g_626[1] and from there to g_91, so **g_625 is the current value of g_91. Loops that
// use g_91 as their counter therefore also change what **g_625 reads.
static uint8_t * volatile *g_625 = &g_626[1];
static volatile uint32_t g_632 = 0x0BA0C1B1L;
static uint8_t g_667[1][3][5] = {{{0xE1,0xE1,0xE1,0xE1,0xE1},{1U,0U,1U,0U,1U},{0xE1,0xE1,0xE1,0xE1,0xE1}}};
static uint32_t g_837 = 4294967288U;
static uint32_t * const g_928 = (void*)0;
// *g_927 is the constant null pointer g_928. It may be compared but must not be dereferenced.
static uint32_t * const *g_927 = &g_928;
static int16_t g_976 = 0;
static const int32_t g_1020 = (-1);
static const uint8_t g_1043 = 0x6C;
static volatile int16_t g_1048 = 0;
static volatile uint8_t g_1052 = 1U;
static volatile uint8_t g_1055 = 0x0B;
static const int16_t g_1078 = (-3);
// Starts at g_370, but func_5 and func_11 redirect it through local int8_t ** pointers. In the
// call made by func_5 it becomes &g_25 first and null right after.
static int8_t *g_1085 = &g_370;
static int16_t g_1109 = 0xEC5F;
static volatile uint32_t g_1110[5] = {4294967290U,4294967290U,4294967290U,4294967290U,4294967290U};
// Starts at g_53, whose value 2 makes the test in func_16 true. g_1460 and g_1905 both point at
// this pointer, and func_2 uses g_1905 to aim it at g_121.
static const int32_t *g_1113 = &g_53;
static const int32_t *g_1156 = (void*)0;
static int32_t g_1172 = 1;
static int32_t * volatile g_1171 = &g_1172;
// Two steps from the value: g_1170 to g_1171 to g_1172. func_11 uses this chain to OR its last
// argument into g_1172.
static int32_t * volatile *g_1170 = &g_1171;
static volatile int32_t g_1241[3] = {(-9),(-9),(-9)};
static volatile int32_t g_1247 = 0x63B15B97L;
static int32_t *g_1281 = &g_1172;
static int32_t **g_1280[1][1][3] = {{{&g_1281,&g_1281,&g_1281}}};
static int32_t **g_1282[1][3][5] = {{{&g_1281,(void*)0,(void*)0,&g_1281,&g_1281},{&g_1281,&g_1281,&g_1281,&g_1281,&g_1281},{&g_1281,(void*)0,&g_1281,&g_1281,&g_1281}}};
static uint32_t g_1347 = 4U;
static union U0 ** volatile g_1349 = &g_373;
static int32_t * volatile g_1373 = &g_53;
static int32_t g_1421 = (-1);
static const int32_t ** volatile g_1459[5] = {&g_1156,&g_1156,&g_1156,&g_1156,&g_1156};
static const int32_t ** volatile g_1460 = &g_1113;
// The constant does not fit in int32_t and is converted. func_1 narrows the value again to
// int16_t, which keeps the low half, 0x4017.
static volatile int32_t g_1509 = 0xED3E4017UL;
static volatile uint16_t g_1570 = 0x51D3;
static const int32_t ** volatile g_1584 = &g_1156;
static int32_t g_1872 = 0;
static const int32_t ** volatile g_1905 = &g_1113;
static volatile uint16_t g_2023 = 0x90CA;
static uint32_t *g_2099[5][2] = {{&g_443,&g_443},{&g_443,&g_443},{&g_443,&g_443},{&g_443,&g_443},{&g_443,&g_443}};
// Both steps lead to g_443, so **g_2098 is 0xACC0A0DF until g_443 changes.
static uint32_t **g_2098 = &g_2099[4][0];
static uint16_t g_2105 = 0x9BFE;
static int32_t g_2164 = 0;
static int32_t * const g_2163 = &g_2164;
// Both pointers in this chain are const, so **g_2162 and *g_2163 are permanent names for g_2164.
static int32_t * const *g_2162 = &g_2163;
static uint16_t *g_2189 = &g_97;
static uint8_t g_2229 = 0x90;
static int32_t g_2285 = 6;
static int32_t *g_2311[3][3][3] = {{{(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0}},{{(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0}},{{(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0}}};
static int32_t ** volatile g_2310[3][1][4] = {{{&g_2311[2][1][2],&g_2311[2][1][2],&g_2311[2][1][2],&g_2311[2][1][2]}},{{&g_2311[2][1][2],&g_2311[2][1][2],&g_2311[2][1][2],&g_2311[2][1][2]}},{{&g_2311[2][1][2],&g_2311[2][1][2],&g_2311[2][1][2],&g_2311[2][1][2]}}};
static int16_t g_2367 = 0;
static volatile uint16_t g_2406 = 0xB11A;
static int32_t g_2443 = (-6);
static uint32_t g_2538 = 0U;



// The prototypes are needed because the functions are defined from the caller down: func_1 comes
// first and calls func_2 and func_5, whose bodies follow later.
static const int16_t  func_1(void);
static union U0 * const  func_2(int8_t * p_3, int16_t  p_4);
static int8_t * func_5(uint32_t  p_6, uint32_t  p_7);
static union U0  func_11(int32_t  p_12, int32_t * p_13, union U0 * p_14, int32_t  p_15);
static int8_t * func_16(union U0 * const  p_17);
static const int32_t * func_26(uint32_t  p_27, int8_t  p_28, int8_t  p_29);
static uint8_t  func_42(uint32_t  p_43, const uint8_t  p_44, uint32_t  p_45, union U0  p_46);
static uint32_t  func_47(union U0 * p_48);




// Drives the whole computation. func_5 must finish before func_2 starts, because its result is an
// argument of func_2, so func_2 sees the globals as func_5 left them. The -9 in l_8 becomes
// 4294967287 in the unsigned parameters of func_5. The comma expression drops l_8 and passes g_63,
// which is 7. Argument order does not matter here, as no function assigns g_63.
static const int16_t  func_1(void)
{ 
    int32_t l_8 = (-9);
    // Makes the assignment below store func_2's result into g_373. Since func_2 returns the value
    // it reads from g_373, the pointer ends up unchanged at &g_19.
    union U0 **l_2616 = &g_373;
    (*l_2616) = func_2(func_5(l_8, l_8), (l_8 , g_63));
    return g_1509;
}



// Works through nested loops whose counters are globals, and returns the union pointer held in
// g_373 from inside the innermost but one. That return leaves g_2285, g_91 and g_1347 at 0, and
// main hashes those values. p_3 is not read. p_4 is 7 in the call from func_1, and the numbers in
// the comments below assume it.
static union U0 * const  func_2(int8_t * p_3, int16_t  p_4)
{ 
    uint32_t l_2543 = 9U;
    uint32_t l_2549 = 0xBEF04D88UL;
    // Alias of g_121. The expressions below mix *l_2550, *g_471 and, after the store through
    // g_1905, *g_1113, and they all mean this one variable.
    int32_t *l_2550 = &g_121;
    union U0 *l_2551 = &g_320[4][1];
    int32_t l_2576[5];
    int32_t *l_2600 = &l_2576[0];
    int32_t *l_2601 = &g_22[1][2];
    int32_t *l_2602 = (void*)0;
    int32_t *l_2603[1][1];
    int8_t l_2604 = 0x91;
    int8_t l_2605[3];
    int32_t l_2606 = 0xFAEF8515UL;
    int8_t l_2607 = 0x42;
    int32_t l_2608 = 0;
    uint16_t l_2609[5];
    uint32_t l_2612[5][4][3] = {{{0xCB0B8332UL,4294967295U,0xE118E1DBUL},{0xCB0B8332UL,0x5F17CC1AL,4294967286U},{0xCB0B8332UL,0xC52C0F16UL,0xCB0B8332UL},{0xCB0B8332UL,4294967295U,0xE118E1DBUL}},{{0xCB0B8332UL,0x5F17CC1AL,4294967286U},{0xCB0B8332UL,0xC52C0F16UL,0xCB0B8332UL},{0xCB0B8332UL,4294967295U,0xE118E1DBUL},{0xCB0B8332UL,0x5F17CC1AL,4294967286U}},{{0xCB0B8332UL,0xC52C0F16UL,0xCB0B8332UL},{0xCB0B8332UL,4294967295U,0xE118E1DBUL},{0xCB0B8332UL,0x5F17CC1AL,4294967286U},{0xCB0B8332UL,0xC52C0F16UL,0xCB0B8332UL}},{{0xCB0B8332UL,4294967295U,0xE118E1DBUL},{0xCB0B8332UL,0x5F17CC1AL,4294967286U},{0xCB0B8332UL,0xC52C0F16UL,0xCB0B8332UL},{0xCB0B8332UL,4294967295U,0xE118E1DBUL}},{{0xCB0B8332UL,0x5F17CC1AL,4294967286U},{0xCB0B8332UL,0xC52C0F16UL,0xCB0B8332UL},{0xCB0B8332UL,4294967295U,0xE118E1DBUL},{0xCB0B8332UL,0x5F17CC1AL,4294967286U}}};
    int8_t *l_2615 = &l_2605[1];
    int i, j, k;
    for (i = 0; i < 5; i++)
        l_2576[i] = (-10);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_2603[i][j] = &g_2443;
    }
    for (i = 0; i < 3; i++)
        l_2605[i] = 0x7E;
    for (i = 0; i < 5; i++)
        l_2609[i] = 0x180A;
    // The counter is the row index into g_22, whose rows run from 0 to 4, so the limit of 3 stays
    // in range. Being global, it keeps its value when the function returns from inside the loop.
    for (g_2285 = 0; (g_2285 <= 3); g_2285 += 1)
    { 
        int16_t *l_2546 = &g_131[1][0][1];
        int16_t ** const l_2545 = &l_2546;
        int32_t l_2552 = 0x76E16E48L;
        int32_t l_2553[2];
        union U0 **l_2594 = &g_373;
        int i;
        for (i = 0; i < 2; i++)
            l_2553[i] = 1;
        // The comma makes the stored value p_4 itself, so g_131[1][0][1] becomes 7. The sum is 3 +
        // 7 = 10, and 1 | 10 sets l_2553[1] to 11, which the innermost loop uses as its first
        // operand. l_2552 is XORed with a comparison against the null g_313, which gives 0, so it
        // keeps its value. The next statement assigns g_2164 to itself, and ANDing that 0 into
        // g_121 clears g_121.
        l_2553[1] |= (safe_add_func_int16_t_s_s(3, ((*l_2546) = ((p_4 > (l_2543 & ((l_2543 <= ((void*)0 == &l_2543)) | ((safe_unary_minus_func_int32_t_s(0xA4C316AEUL)) == (l_2552 ^= (l_2545 == ((*l_2551) , g_313))))))) , p_4))));
        (*l_2550) &= ((**g_2162) = (*g_2163));
        // Here g_91 is the column index into g_22, so its limit of 3 must stay below the row
        // length of 4. The first statement of the body aims g_1113 at g_121.
        for (g_91 = 0; (g_91 <= 3); g_91 += 1)
        { 
            int32_t l_2598 = 0;
            int i, j;
            (*g_1905) = l_2550;
            // Fills the current cell with a nonzero value before the innermost loop takes a
            // remainder by it. The statement after this one ORs g_443 / 7 into g_2164: 0xACC0A0DF
            // / 7 is 0x18ADCDD6, and g_2164 was 0.
            g_22[g_2285][g_91] = 0x3C8674D8L;
            (**g_2162) |= (safe_div_func_uint32_t_u_u((**g_2098), 7U));
            // The body ends in a return, so it runs once with g_1347 at 0. Its first large
            // assignment throws away its arithmetic through a comma and compares the addresses of
            // two different objects, which gives 0. What is left is 0 | p_4, so g_2164 is XORed
            // with 7 and goes from 0x18ADCDD6 to 0x18ADCDD1.
            for (g_1347 = 0; (g_1347 <= 4); g_1347 += 1)
            { 
                // As a signed byte this is -98. The assignment below adds -1 to it and stores -99
                // in l_2561[3][1][1], a value the inner loop then replaces.
                int8_t l_2560 = 0x9E;
                int32_t l_2561[5][2][5] = {{{0xBEF127C6UL,0x707DE113L,1,0x70C69134L,0x70C69134L},{1,0xB330E591UL,1,(-1),0xEC725C4EUL}},{{0xCA78BAADUL,0xC8B210FAUL,0x70C69134L,0xC8B210FAUL,0xCA78BAADUL},{1,1,0xB330E591UL,0,0xB330E591UL}},{{0xBEF127C6UL,0xBEF127C6UL,0x70C69134L,0xCA78BAADUL,0x082F1F8CL},{1,1,1,1,0xB330E591UL}},{{0xC8B210FAUL,0xCA78BAADUL,1,1,0xCA78BAADUL},{0xB330E591UL,1,(-1),0xEC725C4EUL,0xEC725C4EUL}},{{0x707DE113L,0xBEF127C6UL,0x707DE113L,1,0x70C69134L},{0,1,0xEC725C4EUL,1,0}}};
                uint32_t l_2577[1];
                // Points at a local and so is not null. The comparison with a null pointer in the
                // inner loop therefore gives 0.
                union U0 **l_2595 = &l_2551;
                int i, j, k;
                for (i = 0; i < 1; i++)
                    l_2577[i] = 1U;
                (*g_2163) ^= ((((safe_add_func_int32_t_s_s((((((*l_2550) & (((l_2561[3][1][1] = (safe_add_func_int16_t_s_s((-1), l_2560))) && ((p_4 ^ ((p_4 < (((safe_rshift_func_uint16_t_u_u(((*g_373) , (((((((2U & (safe_add_func_uint16_t_u_u((((g_22[g_2285][g_91] ^ (safe_add_func_uint16_t_u_u((*g_2189), 65527U))) ^ (*l_2550)) , p_4), p_4))) == p_4) , 0U) , 0x3D25D63FL) , l_2561[3][1][1]) == 6U) != 0xDF9A)), l_2561[0][1][3])) <= (-7)) > l_2561[3][1][1])) > l_2560)) > g_22[g_2285][g_91])) >= (*l_2550))) && p_4) >= l_2552) & g_22[g_2285][g_91]), p_4)) , &g_1347) == &g_192[0][1]) | p_4);
                // Five passes, leaving g_1421 at 5. Each pass XORs into g_121 the remainder of
                // l_2553[1] ^ l_2561[3][1][1] by 36056, which is 42600 * 7 cut to 16 bits. In pass
                // one 11 ^ 0 = 11 turns g_121 from 0 to 11, and l_2553[1] becomes 0. In pass two 0
                // ^ 11 = 11 turns g_121 back to 0. The later passes XOR 0, so g_121 ends at 0.
                for (g_1421 = 0; (g_1421 <= 4); g_1421 += 1)
                { 
                    int32_t *l_2568 = &g_22[2][2];
                    int32_t *l_2569 = &l_2553[1];
                    int32_t *l_2570 = &g_22[2][2];
                    int32_t *l_2571 = &g_22[g_2285][g_91];
                    int32_t *l_2572 = &g_1872;
                    int32_t *l_2573 = &l_2553[1];
                    int32_t *l_2574 = &l_2552;
                    int32_t *l_2575[2];
                    int8_t *l_2596 = (void*)0;
                    // Only the 0 from the null comparison is ORed in through this pointer, so
                    // g_183 keeps its value of -1. Being nonzero, it makes the following || yield
                    // 1, and that 1 is stored in the current cell of g_22.
                    int8_t *l_2597 = &g_183;
                    int8_t *l_2599[2];
                    int i;
                    for (i = 0; i < 2; i++)
                        l_2575[i] = &g_22[0][1];
                    for (i = 0; i < 2; i++)
                        l_2599[i] = &g_370;
                    // Reads g_121 before the long expression below changes it, so g_2164 and
                    // l_2561[3][1][1] trail g_121 by one pass: they take 0, 11, 0, 0, 0. The two
                    // stores after this line leave g_32 null.
                    l_2561[3][1][1] = ((**g_2162) = (*g_471));
                    (*g_164) = &g_22[g_2285][g_91];
                    (*g_164) = (void*)0;
                    // In the statement that follows, g_370 comes from 1 ^ 7 = 6, then 6 + 255 = 5
                    // in eight bits, then 252 * 5 = 1260, which is 236 in eight bits and -20 as
                    // int8_t. The last step compares the addresses of l_2560 and g_25, which
                    // differ, so l_2553[1] is set to 0 for the next pass.
                    ++l_2577[0];
                    (*l_2573) = ((((safe_lshift_func_uint8_t_u_s(p_4, (g_370 = (safe_mul_func_uint8_t_u_u(252U, (safe_add_func_uint8_t_u_u(((((*l_2571) = (((*l_2597) |= ((((((0 ^ (((safe_mod_func_int32_t_s_s(((*l_2550) ^= (safe_mod_func_int32_t_s_s((l_2553[1] ^ l_2561[3][1][1]), (safe_mul_func_uint16_t_u_u((safe_rshift_func_uint16_t_u_s((*g_2189), (&l_2551 == l_2594))), p_4))))), g_22[g_2285][g_91])) != p_4) < l_2560)) , 250U) | l_2560) , g_1043) , (void*)0) == l_2595)) || l_2598)) && l_2560) ^ p_4), (-1)))))))) == p_4) , &l_2560) == &g_25);
                }
                // Leaves all three enclosing loops at once. The value is g_373, still &g_19 at
                // this point. The other returns read the same pointer, through g_372 or g_1349.
                return (*g_372);
            }
            return (*g_1349);
        }
    }
    (*l_2550) = (**g_1905);
    ++l_2609[4];
    l_2612[3][1][1]++;
    (*l_2600) |= ((*l_2550) | ((*l_2615) = p_4));
    return (*g_372);
}



// Calls func_16 and func_11 for their effects on globals, then runs a short loop that rewrites
// g_369, and finally XORs a constant into g_121. The incoming p_7 is overwritten before it is
// read, so only p_6 carries information in. The returned address is that of a global and stays
// valid after the return.
static int8_t * func_5(uint32_t  p_6, uint32_t  p_7)
{ 
    // Alias of g_121, and passed to func_11 as p_13.
    int32_t *l_1704 = &g_121;
    uint32_t l_1710 = 1U;
    int32_t l_1736 = 0x7CCA51CAL;
    int32_t l_1737 = 1;
    int32_t l_1738 = 0xF7F2ED37UL;
    int32_t l_1739 = 0x1132A0B2L;
    int32_t l_1740 = 1;
    int32_t l_1741 = (-1);
    uint32_t l_1742 = 0x4EE2DFDBL;
    uint32_t *l_1763[2][3][5] = {{{&l_1710,(void*)0,&l_1710,&g_443,&g_492},{(void*)0,&g_74,&l_1710,&l_1710,&l_1710},{&g_492,&g_492,&g_74,&l_1710,&g_492}},{{(void*)0,&g_492,&g_74,&l_1710,&l_1710},{&l_1710,&g_443,&l_1710,&l_1710,(void*)0},{&g_74,&g_492,(void*)0,&g_443,(void*)0}}};
    uint32_t **l_1762 = &l_1763[0][0][0];
    uint16_t l_1810 = 1U;
    int8_t **l_1844 = (void*)0;
    union U0 *l_1899 = &g_320[2][1];
    uint32_t l_1928 = 4294967286U;
    uint8_t l_1929 = 0xAC;
    uint32_t l_1946 = 0x4FE32E6FL;
    const int32_t l_2007 = 0x8044392BUL;
    uint8_t *l_2008[4][1] = {{&l_1929},{&g_667[0][1][2]},{&l_1929},{&g_667[0][1][2]}};
    uint16_t l_2056[5] = {0xDDB7,0xDDB7,0xDDB7,0xDDB7,0xDDB7};
    int16_t *l_2092 = &g_131[0][0][0];
    int32_t l_2133[4][5][1] = {{{(-7)},{0xF9250BFDUL},{(-7)},{(-1)},{(-7)}},{{0xF9250BFDUL},{(-7)},{(-1)},{(-7)},{0xF9250BFDUL}},{{(-7)},{(-1)},{(-7)},{0xF9250BFDUL},{(-7)}},{{(-1)},{(-7)},{0xF9250BFDUL},{(-7)},{(-1)}}};
    uint32_t l_2134 = 1U;
    uint8_t *l_2140 = &g_91;
    int32_t l_2145 = 1;
    int32_t l_2277 = 0xFCFCFC8FUL;
    int16_t l_2365 = 0xC4A8;
    uint16_t **l_2422 = &g_2189;
    uint8_t l_2522 = 0x8A;
    int i, j, k;
    // Replaces the argument with 27. In the call below, func_16 must run first, as its result is
    // part of an argument: it leaves g_32 at &g_22[2][2], which func_11 then writes through. The
    // first argument reduces to l_1703[0][3], which is 0, and the last to 27 / 1 - 1 = 26. After
    // func_11 returns, the comma discards its union and g_32 is set to null.
    for (p_7 = 27; (p_7 <= 27); ++p_7)
    { 
        // Makes the store of func_16's result land in g_1085 itself, which func_11 then overwrites
        // with null.
        int8_t **l_1702 = &g_1085;
        int32_t l_1703[2][4] = {{0,0,0,0},{0,0,0,0}};
        union U0 *l_1705 = &g_320[1][1];
        uint16_t *l_1734[3];
        int32_t l_1735 = 0xC87B0EABUL;
        uint32_t *l_1747 = &g_251;
        uint8_t **l_1750[4][5] = {{&g_626[1],&g_626[1],&g_626[1],&g_626[0],&g_626[1]},{&g_626[1],&g_626[3],&g_626[0],&g_626[1],&g_626[0]},{&g_626[1],&g_626[1],&g_626[1],&g_626[3],&g_626[0]},{&g_626[1],&g_626[0],&g_626[1],&g_626[1],&g_626[0]}};
        int8_t *l_1778 = (void*)0;
        int16_t l_1805 = 0x13D5;
        uint16_t l_1817 = 65529U;
        int16_t l_1833 = 0;
        int i, j;
        for (i = 0; i < 3; i++)
            l_1734[i] = &g_63;
        (*g_164) = (func_11(((((*l_1702) = func_16(g_18)) == (void*)0) , l_1703[0][3]), l_1704, l_1705, (safe_add_func_int16_t_s_s((p_6 , (safe_div_func_int32_t_s_s(p_7, ((l_1703[1][3] <= p_7) , l_1710)))), (-1)))) , (void*)0);
        // Any nonzero p_7 ends the loop here. With the start value of 27 this happens in the first
        // pass, and p_7 stays 27.
        if (p_7)
            break;
        (*l_1704) = (safe_div_func_uint16_t_u_u((safe_mod_func_uint32_t_u_u((safe_add_func_uint16_t_u_u((l_1742--), ((safe_mod_func_int32_t_s_s((*l_1704), (++(*l_1747)))) || g_1110[1]))), (((p_6 , l_1750[1][2]) == &g_626[1]) && l_1703[0][3]))), 0x6333));
        // l_1742 indexes g_1241 in the body, which has three elements, so the limit must remain 2.
        for (l_1742 = 0; (l_1742 <= 2); l_1742 += 1)
        { 
            union U0 l_1753 = {0};
            uint32_t **l_1764 = (void*)0;
            uint32_t **l_1765[1][5];
            uint32_t l_1766[2][5][5] = {{{0xF6749913UL,0x725B8940L,0x725B8940L,0xF6749913UL,0x300391A0L},{4294967289U,4294967295U,0U,0U,4294967295U},{0x300391A0L,0x725B8940L,5U,4294967295U,4294967295U},{1U,0U,1U,0U,0x87E11A81UL},{4294967292U,0xF6749913UL,4294967295U,0xF6749913UL,4294967292U}},{{1U,4294967289U,0U,4294967295U,0U},{0x300391A0L,0x300391A0L,4294967295U,4294967292U,4294967295U},{4294967289U,1U,1U,4294967289U,0U},{0xF6749913UL,4294967292U,5U,5U,4294967292U},{0U,1U,0U,0x87E11A81UL,0x87E11A81UL}}};
            int32_t l_1767 = 1;
            int32_t *l_1768 = &g_22[3][1];
            const int8_t *l_1773 = (void*)0;
            int16_t l_1824 = 0xDE7D;
            int32_t l_1828 = 0xE8647C34UL;
            int32_t l_1829[3][3][3] = {{{0xA97DF93FUL,0xA97DF93FUL,0x9A7711ECUL},{0x96024D39UL,0x03BC7EADL,0},{0xA97DF93FUL,0xA97DF93FUL,0x9A7711ECUL}},{{0x96024D39UL,0x03BC7EADL,0},{0xA97DF93FUL,0xA97DF93FUL,0x9A7711ECUL},{0x96024D39UL,0x03BC7EADL,0}},{{0xA97DF93FUL,0xA97DF93FUL,0x9A7711ECUL},{0x96024D39UL,0x03BC7EADL,0},{0xA97DF93FUL,0xA97DF93FUL,0x9A7711ECUL}}};
            int32_t *l_1908 = &g_320[2][0].f1;
            uint16_t **l_1937[3];
            const int32_t **l_1947 = &g_1156;
            int i, j, k;
            // Each slot gets the address that l_1762 already holds. The inequality between the two
            // in the condition below is therefore 0. That 0 is stored in g_121, and the && after
            // it then skips its right-hand side.
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 5; j++)
                    l_1765[i][j] = &l_1763[0][0][0];
            }
            for (i = 0; i < 3; i++)
                l_1937[i] = &l_1734[0];
            if (((*l_1768) = (l_1767 = ((safe_lshift_func_uint16_t_u_s((g_1241[l_1742] <= (p_7 & ((l_1753 , (safe_lshift_func_uint8_t_u_u((((safe_div_func_int8_t_s_s((((*l_1704) , ((safe_mod_func_uint16_t_u_u((safe_mul_func_uint8_t_u_u((((0xE9 ^ (((((*l_1704) = ((l_1764 = l_1762) != l_1765[0][0])) && ((&g_1113 != (((*l_1704) || p_7) , &g_1156)) || (**g_625))) || 0x30) < (**g_625))) , &g_928) != &l_1763[0][2][4]), p_7)), g_667[0][0][1])) | (-8))) && p_6), l_1766[1][0][1])) < g_25) >= 0x21), 0))) , (-1)))), l_1766[1][0][1])) && 0xBED8))))
            { 
                int8_t **l_1782[2][2][1] = {{{&l_1778},{&g_1085}},{{&l_1778},{&g_1085}}};
                int32_t l_1806 = 7;
                int32_t l_1809 = 0x4021091DL;
                int32_t l_1820 = 0x0D63F8A8L;
                int16_t l_1821[1];
                int16_t l_1822 = (-6);
                int32_t l_1823 = 0x39577037L;
                int32_t l_1825 = 0x626A372EL;
                int32_t l_1826 = 7;
                int32_t l_1827 = 0x7CC26A54L;
                uint16_t l_1830 = 0U;
                int i, j, k;
                for (i = 0; i < 1; i++)
                    l_1821[i] = (-8);
                // g_412 indexes both dimensions of the 2 by 2 array g_192 and, plus one, the three
                // elements of g_1241, so it may not go above 1.
                for (g_412 = 0; (g_412 <= 1); g_412 += 1)
                { 
                    int16_t *l_1779 = &g_131[1][0][0];
                    int32_t l_1804 = 2;
                    int i, j;
                    // One operand redirects g_1085 to g_183 through l_1702. The && in front of it
                    // does not skip this, since l_1773 is null and makes the left side true. The
                    // return inside the g_91 loop further down therefore yields &g_183.
                    g_1241[(g_412 + 1)] |= (g_192[g_412][g_412] ^ (safe_add_func_int32_t_s_s((safe_rshift_func_int16_t_s_u((0 && 254U), ((((l_1773 == (void*)0) || l_1703[0][3]) && (((*l_1779) = (safe_mul_func_int16_t_s_s((safe_lshift_func_uint16_t_u_s((((*l_1702) = &g_183) != l_1778), g_74)), g_74))) <= 0xC8C1)) <= (-3)))), 0U)));
                    l_1806 = ((safe_div_func_uint8_t_u_u(((*l_1704) < (((&g_1085 == l_1782[1][0][0]) != (safe_rshift_func_int8_t_s_s((((!(safe_mod_func_uint32_t_u_u((0 || (safe_lshift_func_uint8_t_u_u(((((**g_625) <= (((((safe_add_func_uint8_t_u_u((safe_sub_func_int16_t_s_s((safe_rshift_func_int16_t_s_s(((safe_sub_func_int8_t_s_s((*l_1768), (((p_6 & (safe_mul_func_int16_t_s_s(((safe_div_func_uint16_t_u_u((safe_rshift_func_int16_t_s_s(l_1735, 2)), (((void*)0 == (*g_31)) ^ p_7))) < 0xA6F3F34CUL), l_1703[0][3]))) < g_1109) | g_97))) | g_192[g_412][g_412]), 2)), p_6)), p_6)) && 8U) < (*l_1768)) && p_7) && (*l_1768))) , g_1241[(g_412 + 1)]) , p_7), 1))), l_1804))) == l_1805) , p_6), g_192[0][1]))) > p_7)), 0x85)) && 1);
                }
                g_1241[l_1742] = (((safe_mod_func_int32_t_s_s(((((--l_1810) & ((*l_1704) = (((void*)0 == &g_1085) > (safe_sub_func_uint32_t_u_u(((safe_add_func_int16_t_s_s(1, l_1817)) , (((l_1817 > ((p_6 || p_6) <= p_7)) || ((safe_add_func_uint16_t_u_u(((++l_1830) <= (p_6 || 7)), p_7)) & (*l_1768))) < p_7)), 0xF0180CDEUL))))) > l_1833) & p_7), p_6)) > g_492) >= p_7);
                // The single value 0 is the only one that fits: g_91 is used for all three indices
                // of g_131, whose middle dimension is 1. The same counter plus one picks the last
                // element of g_192.
                for (g_91 = 0; (g_91 <= 0); g_91 += 1)
                { 
                    int8_t l_1845 = 0x1D;
                    int16_t *l_1851 = &l_1805;
                    int32_t l_1852[2][4] = {{(-8),(-8),(-8),(-8)},{(-8),(-8),(-8),(-8)}};
                    int i, j, k;
                    (*l_1704) = (safe_mul_func_int16_t_s_s(g_192[(g_91 + 1)][(g_91 + 1)], (0xCC == ((safe_mul_func_int8_t_s_s((safe_lshift_func_int8_t_s_u((0x5740E84BL >= (((safe_mul_func_int8_t_s_s(g_192[(g_91 + 1)][(g_91 + 1)], (((safe_lshift_func_int8_t_s_s(0x30, 3)) , l_1844) == l_1782[1][0][0]))) >= ((0xF7D27429UL >= g_131[g_91][g_91][g_91]) == 4294967286U)) < p_6)), 4)), l_1845)) && 0x2E93))));
                    (*l_1704) = ((((safe_sub_func_int32_t_s_s(g_131[g_91][g_91][g_91], (*g_1113))) & 0x707E) == (*l_1768)) , ((l_1852[0][2] = ((safe_unary_minus_func_int16_t_s((&g_192[1][0] != (void*)0))) && ((*l_1851) = (g_1109 = ((7 < (0x43695EB6L != (-1))) & (*l_1768)))))) > p_6));
                    (*g_164) = &l_1740;
                    return (*l_1702);
                }
            }
            else
            { 
                uint32_t l_1871 = 9U;
                uint8_t l_1886 = 1U;
                int32_t *l_1889 = &g_53;
                int16_t l_1903 = 0x22C6;
                uint8_t l_1904 = 255U;
                // The limit of 1 matches g_192, which is indexed by g_1421 in both dimensions.
                for (g_1421 = 0; (g_1421 <= 1); g_1421 += 1)
                { 
                    int16_t *l_1853 = &g_131[1][0][0];
                    int32_t *l_1873 = &l_1767;
                    int32_t *l_1874 = &l_1740;
                    int32_t *l_1875 = &l_1741;
                    int32_t *l_1876 = &g_53;
                    int32_t *l_1877 = &l_1738;
                    int32_t *l_1878 = &l_1741;
                    int32_t *l_1879 = &g_121;
                    int32_t *l_1880 = (void*)0;
                    int32_t *l_1881 = (void*)0;
                    int32_t *l_1882 = (void*)0;
                    int32_t *l_1883 = (void*)0;
                    int32_t *l_1884 = (void*)0;
                    int32_t *l_1885[4][1];
                    int i, j;
                    for (i = 0; i < 4; i++)
                    {
                        for (j = 0; j < 1; j++)
                            l_1885[i][j] = &g_22[1][2];
                    }
                    (*l_1704) ^= (((*l_1853) = (l_1747 == l_1747)) != ((((((((safe_lshift_func_int16_t_s_u(g_192[g_1421][g_1421], 4)) && (++(**g_625))) < (*l_1768)) != 0x4C80DA2CL) == ((safe_lshift_func_uint16_t_u_u(((p_6 , (+(0x55DA | ((safe_add_func_int32_t_s_s((safe_sub_func_int8_t_s_s(((safe_rshift_func_uint16_t_u_s((safe_add_func_int32_t_s_s((safe_rshift_func_int8_t_s_s((-8), 5)), (l_1703[0][1] = (g_443 |= 0x6A11A1F6L)))), 1)) , l_1871), 0x1A)), p_6)) == g_1421)))) , 1U), g_1872)) ^ 1)) == p_7) < 0xF6423FAEUL) || (-4)));
                    ++l_1886;
                    // l_1889 holds &g_53, so this aims g_32 at g_53 and leaves l_1889 as it was.
                    // The call to func_26 after the loop moves g_32 on to g_22[2][2].
                    l_1889 = ((*g_164) = l_1889);
                }
                (*g_1905) = func_26((~p_6), p_6, (((-1) == ((((*l_1889) = (((safe_div_func_uint32_t_u_u((safe_lshift_func_int16_t_s_u((safe_mul_func_int16_t_s_s((safe_rshift_func_uint16_t_u_s(((l_1899 != (void*)0) <= 1), l_1833)), (safe_sub_func_int8_t_s_s((l_1903 = ((!((l_1844 == &l_1778) , l_1703[1][3])) , (*l_1889))), (**g_625))))), l_1703[0][2])), l_1833)) || 8U) > l_1735)) > l_1904) == g_667[0][0][1])) | 1));
                // g_1905 leads to g_1113, which has just received func_26's result, so this tests
                // g_22[2][2].
                if ((**g_1905))
                    break;
            }
            // Only 0 is possible, because l_1740 serves as the middle index of g_131, which has
            // length 1. The same counter plus one selects the last row and column of g_192.
            for (l_1740 = 0; (l_1740 <= 0); l_1740 += 1)
            { 
                union U0 l_1906 = {0};
                int32_t *l_1907 = (void*)0;
                int8_t *l_1917[4][1][2] = {{{&g_370,(void*)0}},{{&g_370,(void*)0}},{{&g_370,(void*)0}},{{&g_370,(void*)0}}};
                int16_t *l_1926 = (void*)0;
                int16_t *l_1927[3];
                int32_t *l_1930 = &l_1737;
                int i, j, k;
                for (i = 0; i < 3; i++)
                    l_1927[i] = (void*)0;
                (*l_1930) &= ((*l_1768) = ((l_1906 , ((((((((l_1908 = l_1907) != l_1907) | g_192[(l_1740 + 1)][(l_1740 + 1)]) != g_131[(l_1740 + 1)][l_1740][l_1740]) , (safe_sub_func_int16_t_s_s((safe_sub_func_int32_t_s_s((safe_sub_func_int16_t_s_s((g_976 = (safe_sub_func_int8_t_s_s((g_370 ^= l_1735), ((safe_mul_func_uint8_t_u_u((safe_add_func_uint8_t_u_u(p_6, 0U)), ((l_1928 = (safe_rshift_func_uint8_t_u_u(((safe_div_func_uint16_t_u_u(((((*g_1349) = l_1899) != l_1705) || 0x0F12F17CL), (*l_1704))) >= (*l_1704)), p_6))) <= 0x51F8))) ^ g_121)))), p_7)), (-10))), g_192[(l_1740 + 1)][(l_1740 + 1)]))) , (*l_1768)) >= l_1735) & 65528U)) , l_1929));
            }
            // A nonzero p_6 goes straight to the next value of l_1742, so g_1156 is reassigned
            // only when p_6 is 0.
            if (p_6)
                continue;
            (*l_1947) = func_26((&l_1739 == &l_1735), p_6, (l_1753 , (((safe_add_func_int32_t_s_s((safe_sub_func_int32_t_s_s(((safe_div_func_int16_t_s_s(((l_1937[2] = &l_1734[0]) == (void*)0), ((safe_mul_func_uint16_t_u_u((safe_add_func_uint32_t_u_u((safe_rshift_func_int8_t_s_u((safe_div_func_int16_t_s_s(0xF5CF, (*l_1704))), 7)), (l_1946 & p_6))), (*l_1704))) && (**g_1905)))) <= p_7), g_492)), l_1703[0][3])) ^ 1) & p_7)));
        }
    }
    // The counter takes 14, 20 and 26 and stops on reaching exactly 32, so the step must divide
    // the distance of 18. A step of 5, for example, would jump from 29 to 34 and miss the end. The
    // csmith safe_ helpers used in the body return their first operand where the plain C operation
    // would be undefined, such as division by zero.
    for (l_1810 = 14; (l_1810 != 32); l_1810 = safe_add_func_uint16_t_u_u(l_1810, 6))
    { 
        uint16_t l_1950 = 65535U;
        int32_t l_1951 = 0x9A1E4CDCUL;
        // g_369 is written twice per pass. The inner store puts in p_6, which is -9 in 16 bits.
        // The outer store then puts in 1 * -1 = -1, because 65535 becomes -1 as int8_t. The final
        // value is -1.
        int16_t *l_1984 = &g_369;
        const uint32_t l_1985 = 0xA672D73BUL;
        // Sets 65535 for the comparison in the next statement. The -1 just stored in g_369 is
        // compared with it as int, the two differ, and l_1951 becomes 0. The same statement calls
        // func_26, whose store to g_32 is replaced when the whole expression is assigned.
        l_1951 = l_1950;
        (*g_164) = ((safe_unary_minus_func_int32_t_s((safe_add_func_int8_t_s_s((safe_mod_func_uint32_t_u_u((safe_rshift_func_int8_t_s_s((safe_sub_func_uint32_t_u_u(((safe_mul_func_uint16_t_u_u(l_1950, (safe_div_func_uint16_t_u_u((safe_div_func_int16_t_s_s((safe_lshift_func_int16_t_s_u(g_251, (l_1951 = (0xF7 && (((*l_1984) = (safe_mul_func_int8_t_s_s((&l_1738 != (void*)0), (((((safe_rshift_func_int8_t_s_u((safe_lshift_func_uint16_t_u_u((safe_rshift_func_int16_t_s_s((safe_rshift_func_uint8_t_u_u((safe_div_func_uint8_t_u_u(((safe_mul_func_int16_t_s_s((((&p_7 != (void*)0) , func_26((~((*l_1984) = p_6)), (*l_1704), l_1950)) == (void*)0), (*l_1704))) , l_1950), (*l_1704))), 7)), 0)), (*l_1704))), 3)) > (*l_1704)) & 0x5E) , 0x2CA6B0C9L) , l_1950)))) == l_1951))))), p_6)), l_1950)))) , 4294967295U), l_1985)), p_6)), l_1950)), (-1))))) , &l_1740);
    }
    (*l_1704) ^= 0xF3D51785UL;
    // The XOR above has turned g_121 from -7, which is 0xFFFFFFF9, into 0x0C2AE87C. func_2 clears
    // it again early on.
    return &g_370;
}



// Updates three globals and returns a copy of the union g_373 points to. The caller must have left
// both g_32 and g_373 pointing at live objects, since both are dereferenced. p_14 is not read.
static union U0  func_11(int32_t  p_12, int32_t * p_13, union U0 * p_14, int32_t  p_15)
{ 
    // Writing through this pointer sets g_1085 to null, and that null is what gets compared with
    // &g_183 below.
    int8_t **l_1713 = &g_1085;
    int32_t l_1723 = 1;
    int8_t *l_1726 = &g_25;
    // In the next statement 0x8D || is already true, so its right side is skipped and the store
    // through p_13 does not happen. With p_15 at 26, g_1172 goes from 1 to 1 | 26 = 27. The shift
    // count is (1 == 26), or 0, so 1 is shifted by nothing. The two final comparisons give 1,
    // which is ORed into g_22[2][2] and turns it from 0 to 1.
    uint32_t l_1727 = 4294967287U;
    (**g_164) |= (((safe_rshift_func_uint16_t_u_s((((*l_1713) = (void*)0) != (((**g_1170) |= p_15) , &g_183)), ((0x8D || (((safe_add_func_int16_t_s_s(p_12, (safe_mul_func_int16_t_s_s(((((+(safe_mod_func_int8_t_s_s((((*g_927) == ((safe_div_func_int32_t_s_s(((*p_13) = (l_1723 , (safe_mul_func_int8_t_s_s(((l_1723 > l_1723) >= (*p_13)), (**g_625))))), 0x168EA323L)) , (void*)0)) <= l_1723), (**g_625)))) || l_1723) , l_1726) == l_1726), l_1727)))) , p_12) | l_1723)) == p_15))) != 0x236E) < 65534U);
    return (*g_373);
}



// Returns the address of g_25, and on the way resets g_22[2][2] and g_412 to 0 and aims g_32 at
// g_22[2][2] by calling func_26. func_5 relies on that last effect, as func_11 writes through g_32
// next.
static int8_t * func_16(union U0 * const  p_17)
{ 
    uint32_t l_20[1];
    int8_t *l_24 = &g_25;
    int8_t **l_23 = &l_24;
    const int32_t *l_1228 = (void*)0;
    int32_t l_1240 = 0x3FBE134FL;
    int32_t l_1242 = 0x57728EA2L;
    int32_t l_1243 = 0;
    int32_t l_1244 = 0;
    int32_t l_1245 = 4;
    int32_t l_1246[3][3];
    uint8_t l_1248 = 9U;
    uint32_t l_1284 = 0U;
    int16_t l_1286 = (-1);
    const uint32_t l_1287[4][2] = {{0xA696F7BBUL,1U},{1U,0xA696F7BBUL},{1U,1U},{0xA696F7BBUL,1U}};
    int32_t l_1288 = 4;
    uint8_t l_1311[4];
    uint32_t *l_1324[2][5][5] = {{{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0}},{{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0}}};
    uint32_t **l_1323 = &l_1324[0][1][1];
    int32_t l_1344 = 1;
    const int32_t l_1387 = 0x9908FE43UL;
    int8_t l_1389 = 0;
    int32_t l_1394 = (-3);
    int32_t l_1422 = (-8);
    int32_t l_1441 = (-1);
    uint8_t l_1443 = 255U;
    int16_t **l_1450 = (void*)0;
    uint32_t l_1578[5] = {4U,4U,4U,4U,4U};
    uint16_t l_1582[4] = {1U,1U,1U,1U};
    int32_t **l_1606 = (void*)0;
    int32_t l_1643 = 0x2D0F48D9L;
    int32_t l_1663 = 0x4B5EDA3DL;
    union U0 *l_1700 = &g_320[3][0];
    uint32_t *l_1701[2][3][4] = {{{&g_192[0][1],&g_192[0][1],(void*)0,&g_192[0][1]},{&g_192[0][1],&l_20[0],&l_20[0],&g_192[0][1]},{&l_20[0],&g_192[0][1],&l_20[0],&l_20[0]}},{{&g_192[0][1],&g_192[0][1],(void*)0,&g_192[0][1]},{&g_192[0][1],&l_20[0],&l_20[0],&g_192[0][1]},{(void*)0,&l_20[0],(void*)0,(void*)0}}};
    int i, j, k;
    for (i = 0; i < 1; i++)
        l_20[i] = 0x4B28ED4AL;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 3; j++)
            l_1246[i][j] = 1;
    }
    for (i = 0; i < 4; i++)
        l_1311[i] = 255U;
    // An element of the global array is the loop counter. The body returns at its end, so there is
    // one pass and the element is still 0 afterwards.
    for (g_22[2][2] = 0; (g_22[2][2] <= 0); g_22[2][2] += 1)
    { 
        int32_t l_30 = 0x7374FD52L;
        const int32_t **l_1227[1][4] = {{&g_1156,&g_1156,&g_1156,&g_1156}};
        int32_t *l_1229 = &g_121;
        int32_t *l_1230 = (void*)0;
        int32_t *l_1231 = &g_121;
        int32_t *l_1232 = &g_121;
        int32_t *l_1233 = (void*)0;
        int32_t *l_1234 = &g_121;
        int32_t *l_1235 = &g_121;
        int32_t *l_1236 = &g_121;
        int32_t l_1237 = 0x82D56A4EUL;
        int32_t *l_1238 = &l_1237;
        int32_t *l_1239[3];
        int i, j;
        for (i = 0; i < 3; i++)
            l_1239[i] = &g_53;
        l_23 = (void*)0;
        // The result is &g_22[2][2], the address of this loop's own counter, so *l_1228 reads the
        // counter.
        l_1228 = func_26(l_20[0], l_30, l_20[0]);
        ++l_1248;
        for (g_412 = 0; (g_412 <= 2); g_412 += 1)
        { 
            const int32_t l_1253[5] = {1,1,1,1,1};
            int i, j;
            // g_1113 still points at g_53 here, which holds 2, so the loop stops in its first pass
            // with g_412 at 0, and the assignments below are skipped.
            if ((*g_1113))
                break;
            (*g_164) = (*g_31);
            l_1245 = (l_1246[g_22[2][2]][g_22[2][2]] ^= (((((((*g_373) , 0x26740C3FL) >= (65528U >= (((((void*)0 != (*g_1170)) , (*l_1234)) , (0xFE374BEBUL >= (safe_add_func_uint8_t_u_u((*l_1228), 255U)))) , (*l_1228)))) != l_1253[2]) || (*l_1228)) , (*l_1238)) , l_1253[1]));
        }
        return &g_25;
    }
    for (g_74 = 0; (g_74 >= 48); g_74 = safe_add_func_int32_t_s_s(g_74, 1))
    { 
        int16_t l_1264 = 0x8FEE;
        int16_t *l_1267 = (void*)0;
        int32_t *l_1279 = &g_1172;
        int32_t **l_1278[4][5][2] = {{{(void*)0,&l_1279},{(void*)0,&l_1279},{&l_1279,&l_1279},{&l_1279,&l_1279},{&l_1279,(void*)0}},{{&l_1279,&l_1279},{&l_1279,&l_1279},{&l_1279,(void*)0},{&l_1279,&l_1279},{&l_1279,&l_1279}},{{&l_1279,&l_1279},{(void*)0,&l_1279},{(void*)0,&l_1279},{&l_1279,&l_1279},{&l_1279,&l_1279}},{{&l_1279,(void*)0},{&l_1279,&l_1279},{&l_1279,&l_1279},{&l_1279,(void*)0},{&l_1279,&l_1279}}};
        int16_t *l_1283[2][5][5] = {{{&l_1264,&l_1264,&g_369,&g_369,&g_976},{&l_1264,&g_369,&g_369,&g_369,&l_1264},{&g_976,&g_369,&g_369,&l_1264,&l_1264},{&l_1264,&l_1264,&g_369,&g_369,&g_976},{&l_1264,&g_369,&g_369,&g_369,&l_1264}},{{&g_976,&g_369,&g_369,&l_1264,&l_1264},{&l_1264,&l_1264,&g_369,&g_369,&g_976},{&l_1264,&g_369,&g_369,&g_369,&l_1264},{&g_976,&g_369,&g_369,&l_1264,&l_1264},{&l_1264,&l_1264,&g_369,&g_369,&g_976}}};
        int16_t l_1285[3][2] = {{0x2F27,0x2F27},{0x7150,0x2F27},{0x2F27,0x7150}};
        int32_t l_1301[5][1][3] = {{{(-5),(-1),3}},{{(-7),(-7),3}},{{(-1),(-5),0x6A5F8F6EL}},{{0xD1A94DA8UL,(-7),0xD1A94DA8UL}},{{0xD1A94DA8UL,(-1),(-7)}}};
        int32_t l_1303 = 0x1218E7E6L;
        uint16_t l_1332[3];
        int16_t l_1430 = 0;
        int16_t l_1431 = 3;
        uint8_t ** const l_1442 = &g_626[1];
        uint16_t l_1449 = 0xFD80;
        uint16_t l_1467 = 65531U;
        union U0 **l_1470 = (void*)0;
        int8_t *l_1485 = &g_25;
        uint8_t l_1510 = 0xAA;
        uint32_t * const *l_1573 = (void*)0;
        uint32_t **l_1580 = &l_1324[0][1][1];
        int32_t *l_1583[3];
        const uint32_t *l_1602 = (void*)0;
        uint8_t l_1603 = 253U;
        const int32_t *l_1657 = &g_22[4][3];
        int i, j, k;
        for (i = 0; i < 3; i++)
            l_1332[i] = 8U;
        for (i = 0; i < 3; i++)
            l_1583[i] = (void*)0;
    }
    l_1228 = func_26((g_192[1][1] &= ((g_492 = l_1248) >= ((l_1240 = (safe_rshift_func_uint16_t_u_s((l_1245 == 255U), 15))) | (l_1582[1] > (&l_24 != ((l_1700 != (void*)0) , &g_1085)))))), ((*p_17) , l_20[0]), l_1441);
    return &g_25;
}



// Its whole effect is to aim g_32 at g_22[2][2] and hand that address back. The three arguments
// are not read, but callers put assignments in them, and those still take place before the call.
static const int32_t * func_26(uint32_t  p_27, int8_t  p_28, int8_t  p_29)
{ 
    int32_t *l_38 = (void*)0;
    int32_t l_41 = 0;
    union U0 *l_49[1];
    int32_t **l_396 = (void*)0;
    int8_t l_404 = 0x78;
    int16_t *l_448 = &g_131[1][0][0];
    int16_t **l_447 = &l_448;
    uint16_t **l_528 = &g_196[2][0][2];
    const uint8_t *l_561 = &g_91;
    int32_t l_577[5] = {0x1EE8026FL,0x1EE8026FL,0x1EE8026FL,0x1EE8026FL,0x1EE8026FL};
    const int32_t l_656 = 1;
    int32_t *l_742[1];
    uint32_t l_799 = 4294967291U;
    int8_t l_835 = 0xEA;
    uint32_t l_856 = 0xA835BF67UL;
    uint32_t l_881 = 0xF750471FUL;
    uint8_t l_968 = 0x83;
    union U0 **l_983 = &g_373;
    int32_t l_1050 = 1;
    const int32_t *l_1155[2];
    const int32_t *l_1162 = (void*)0;
    const int32_t *l_1179 = &g_22[1][0];
    uint8_t l_1189 = 0U;
    int32_t l_1223 = (-6);
    const int32_t *l_1225[4][2] = {{&g_121,&l_656},{&l_656,&g_121},{&l_656,&l_656},{&g_121,&l_656}};
    const int32_t *l_1226 = &g_121;
    int i, j;
    for (i = 0; i < 1; i++)
        l_49[i] = &g_19;
    for (i = 0; i < 1; i++)
        l_742[i] = (void*)0;
    for (i = 0; i < 2; i++)
        l_1155[i] = &l_577[1];
    (*g_31) = &g_22[2][2];
    // Reads the pointer back through the volatile g_31, so the result is what g_32 holds now. The
    // caller receives it as pointer to const, while g_32 still allows writes to the same cell.
    return (*g_31);
}



// Aims g_32 at g_22[2][2], sets g_183 and g_369, and returns p_44 unchanged.
static uint8_t  func_42(uint32_t  p_43, const uint8_t  p_44, uint32_t  p_45, union U0  p_46)
{ 
    int32_t *l_355 = &g_22[2][2];
    int16_t *l_360 = &g_131[1][0][0];
    uint32_t *l_365[4][1] = {{(void*)0},{&g_74},{(void*)0},{&g_74}};
    uint32_t l_366 = 0xBF1C9E35UL;
    const union U0 l_367 = {0};
    int8_t *l_368[2][5][1] = {{{(void*)0},{&g_183},{(void*)0},{&g_183},{(void*)0}},{{&g_183},{(void*)0},{&g_183},{(void*)0},{&g_183}}};
    int i, j, k;
    (*g_164) = l_355;
    // The comma before the 3 discards the long sum, so g_183 is set to 3 and the mask is 3. The
    // result is ((p_44 & 3) >= p_45) - p_45. With p_44 = 6 and p_45 = 2, 6 & 3 is 2, the
    // comparison gives 1, and g_369 becomes 1 - 2 = -1. The divisor inside the discarded part is 0
    // when g_22[2][2] is 0, which the safe_ helper tolerates.
    g_369 = (safe_sub_func_int32_t_s_s(((p_44 & ((*g_18) , (g_183 = ((safe_add_func_int16_t_s_s((l_360 == l_360), (((p_43 ^ ((safe_sub_func_uint16_t_u_u((safe_div_func_int8_t_s_s(((*l_355) == (l_366 = g_131[1][0][0])), (0U || (l_367 , (*l_355))))), p_44)) > g_22[1][2])) <= 1) <= p_43))) , 3)))) >= p_45), p_45));
    return p_44;
}



// Uses two globals as loop counters, so calling it resets g_25 and g_242 whatever they held
// before. The result is the 0 returned by the second loop.
static uint32_t  func_47(union U0 * p_48)
{ 
    uint32_t l_57 = 0xC114FF6AUL;
    int32_t l_92 = 0;
    int32_t l_93[4][2][2];
    uint8_t l_94[5];
    int32_t l_96 = (-3);
    uint32_t l_122 = 0x822E8431UL;
    union U0 l_172 = {0};
    int16_t *l_178 = &g_131[1][0][0];
    int16_t **l_177[2][3][3] = {{{&l_178,&l_178,&l_178},{&l_178,&l_178,&l_178},{&l_178,&l_178,&l_178}},{{&l_178,&l_178,&l_178},{&l_178,&l_178,&l_178},{&l_178,&l_178,&l_178}}};
    int32_t l_257 = 1;
    uint32_t *l_297[5][3] = {{(void*)0,&g_251,&g_74},{&l_122,&g_74,&g_74},{(void*)0,(void*)0,&g_74},{&g_74,&l_122,&g_74},{&g_251,(void*)0,&g_251}};
    uint32_t **l_296 = &l_297[1][0];
    int8_t *l_309 = (void*)0;
    int8_t *l_310 = (void*)0;
    union U0 *l_319 = &g_320[2][0];
    uint8_t *l_328 = &g_214;
    int8_t *l_339 = &g_183;
    uint32_t l_352 = 0xFB86A834UL;
    uint8_t *l_353 = &g_91;
    int32_t *l_354 = &g_121;
    int i, j, k;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 2; j++)
        {
            for (k = 0; k < 2; k++)
                l_93[i][j][k] = 0x9F5B60AAUL;
        }
    }
    for (i = 0; i < 5; i++)
        l_94[i] = 253U;
    // g_25 takes 0, 5 and 10 and is left at 15. The three passes lower l_57 from 0xC114FF6A to
    // 0xC114FF67.
    for (g_25 = 0; (g_25 <= 13); g_25 = safe_add_func_int16_t_s_s(g_25, 5))
    { 
        int32_t *l_52 = &g_53;
        int32_t l_54 = 0x3D8D5894L;
        int32_t *l_55 = &g_53;
        int32_t *l_56[3][1];
        uint16_t *l_62 = &g_63;
        uint32_t *l_73 = &g_74;
        uint8_t *l_90 = &g_91;
        uint8_t *l_95[1];
        union U0 l_113 = {0};
        int16_t *l_176[5] = {(void*)0,(void*)0,(void*)0,(void*)0,(void*)0};
        int16_t **l_175 = &l_176[0];
        uint16_t ** volatile l_197 = (void*)0;
        int32_t l_225[4][4] = {{0x468FBE2EL,0x468FBE2EL,0x468FBE2EL,0x0A178032L},{0x0A178032L,0xFA5E293BUL,0x468FBE2EL,0xFA5E293BUL},{(-10),0x3C0C79DFL,(-2),0x468FBE2EL},{0xFA5E293BUL,0x3C0C79DFL,0x3C0C79DFL,0xFA5E293BUL}};
        uint32_t l_243 = 0x5F372E63L;
        int i, j;
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 1; j++)
                l_56[i][j] = (void*)0;
        }
        for (i = 0; i < 1; i++)
            l_95[i] = &l_94[3];
        --l_57;
    }
    // The body returns 0 in its first pass, so g_242 stays at 0.
    for (g_242 = 0; (g_242 < 53); g_242 = safe_add_func_uint8_t_u_u(g_242, 9))
    { 
        int16_t l_318 = 0;
        return l_318;
    }
    l_319 = p_48;
    (*l_354) &= ((safe_sub_func_int32_t_s_s((safe_div_func_uint16_t_u_u((safe_div_func_int32_t_s_s(((((*l_328) = (+255U)) <= (safe_mod_func_int8_t_s_s(((safe_sub_func_uint32_t_u_u((g_74 = (((safe_rshift_func_int8_t_s_s((g_313 == &l_178), 7)) == (safe_div_func_int8_t_s_s(((((*l_339) = (safe_rshift_func_int16_t_s_s(l_122, 7))) ^ ((l_94[3] , l_94[3]) == ((!(safe_div_func_uint16_t_u_u((((((safe_div_func_int8_t_s_s(((safe_add_func_int8_t_s_s((((!(((*l_353) = ((safe_rshift_func_int16_t_s_u(l_94[3], (safe_rshift_func_uint8_t_u_u(252U, 1)))) & (l_92 &= (l_352 && g_91)))) , l_57)) < 0x05CB) , l_257), l_122)) > l_93[0][1][1]), l_257)) != l_96) ^ 0x6925B1CEL) <= (**g_164)) > (-3)), l_96))) , l_94[2]))) >= g_53), 4U))) && 0xCE5B989AUL)), (**g_31))) < l_57), l_94[3]))) >= 0xC560E697UL), (*g_32))), l_96)), l_257)) , (*g_32));
    return (*l_354);
}





// Runs the computation once and then feeds the final value of the integer globals into one running
// checksum. The checksum depends on the order of the calls, so moving, adding or dropping a line
// changes the result even when the values are the same. Pointers and the unions g_19 and g_320 are
// left out, as addresses may differ from run to run.
int main (void)
{
    int i, j, k;
    // At 0, transparent_crc updates the checksum without printing it after each variable.
    int print_hash_value = 0;
    platform_main_begin();
    // Builds the lookup table that the checksum needs, so it has to come before the first
    // transparent_crc call.
    crc32_gentab();
    // The return value is ignored. Only the changes left in the globals matter from here on.
    func_1();
    transparent_crc(g_21, "g_21", print_hash_value);
    // The bounds repeat the declared 5 by 4 size and must change with it. Two cells differ from
    // their initialisers: g_22[0][0], set by func_2, and g_22[2][2], set by func_16 and func_11.
    // Both are 1 here.
    for (i = 0; i < 5; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_22[i][j], "g_22[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_25, "g_25", print_hash_value);
    transparent_crc(g_53, "g_53", print_hash_value);
    transparent_crc(g_63, "g_63", print_hash_value);
    transparent_crc(g_66, "g_66", print_hash_value);
    transparent_crc(g_74, "g_74", print_hash_value);
    transparent_crc(g_91, "g_91", print_hash_value);
    transparent_crc(g_97, "g_97", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 4; j++)
        {
            for (k = 0; k < 5; k++)
            {
                transparent_crc(g_100[i][j][k], "g_100[i][j][k]", print_hash_value);

            }
        }
    }
    transparent_crc(g_101, "g_101", print_hash_value);
    // This is 0 here, after func_2 cleared it and then toggled it twice with 11.
    transparent_crc(g_121, "g_121", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
        {
            for (k = 0; k < 2; k++)
            {
                transparent_crc(g_131[i][j][k], "g_131[i][j][k]", print_hash_value);

            }
        }
    }
    transparent_crc(g_183, "g_183", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_192[i][j], "g_192[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_214, "g_214", print_hash_value);
    transparent_crc(g_242, "g_242", print_hash_value);
    transparent_crc(g_251, "g_251", print_hash_value);
    // This is -1 here, the last store made by the l_1810 loop in func_5.
    transparent_crc(g_369, "g_369", print_hash_value);
    // This is -20 here, the signed reading of the byte 236 computed in func_2.
    transparent_crc(g_370, "g_370", print_hash_value);
    transparent_crc(g_412, "g_412", print_hash_value);
    transparent_crc(g_443, "g_443", print_hash_value);
    transparent_crc(g_492, "g_492", print_hash_value);
    transparent_crc(g_564, "g_564", print_hash_value);
    transparent_crc(g_579, "g_579", print_hash_value);
    transparent_crc(g_632, "g_632", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
        {
            for (k = 0; k < 5; k++)
            {
                transparent_crc(g_667[i][j][k], "g_667[i][j][k]", print_hash_value);

            }
        }
    }
    transparent_crc(g_837, "g_837", print_hash_value);
    transparent_crc(g_976, "g_976", print_hash_value);
    transparent_crc(g_1020, "g_1020", print_hash_value);
    transparent_crc(g_1043, "g_1043", print_hash_value);
    transparent_crc(g_1048, "g_1048", print_hash_value);
    transparent_crc(g_1052, "g_1052", print_hash_value);
    transparent_crc(g_1055, "g_1055", print_hash_value);
    transparent_crc(g_1078, "g_1078", print_hash_value);
    transparent_crc(g_1109, "g_1109", print_hash_value);
    for (i = 0; i < 5; i++)
    {
        transparent_crc(g_1110[i], "g_1110[i]", print_hash_value);

    }
    // This is 27 here, from func_11's 1 | 26.
    transparent_crc(g_1172, "g_1172", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_1241[i], "g_1241[i]", print_hash_value);

    }
    transparent_crc(g_1247, "g_1247", print_hash_value);
    transparent_crc(g_1347, "g_1347", print_hash_value);
    // This is 5 here, because the loop in func_2 ran to its end, unlike the loops around it.
    transparent_crc(g_1421, "g_1421", print_hash_value);
    transparent_crc(g_1509, "g_1509", print_hash_value);
    transparent_crc(g_1570, "g_1570", print_hash_value);
    transparent_crc(g_1872, "g_1872", print_hash_value);
    transparent_crc(g_2023, "g_2023", print_hash_value);
    transparent_crc(g_2105, "g_2105", print_hash_value);
    transparent_crc(g_2164, "g_2164", print_hash_value);
    transparent_crc(g_2229, "g_2229", print_hash_value);
    transparent_crc(g_2285, "g_2285", print_hash_value);
    transparent_crc(g_2367, "g_2367", print_hash_value);
    transparent_crc(g_2406, "g_2406", print_hash_value);
    transparent_crc(g_2443, "g_2443", print_hash_value);
    transparent_crc(g_2538, "g_2538", print_hash_value);
    // Inverts all bits of the running value, the usual last step of CRC-32, before the result is
    // reported.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
