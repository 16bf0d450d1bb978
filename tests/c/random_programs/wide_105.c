/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 105 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --unions --bitfields --max-funcs 8 --max-block-depth 4 --max-block-size 5 --max-array-dim 3 --max-array-len-per-dim 5 --max-struct-fields 8 --max-union-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Reduces a large set of integer globals and union bit-fields to one CRC after a short call to
// func_1. func_1 decrements g_9 and returns g_241, so the CRC covers g_9 = 0 and the initial
// values of the other folded globals. The remaining functions share these globals through one- and
// two-level pointers, and many of their expressions store into globals while computing a value
// that is then dropped. Global loop counters keep their last value after a loop, even when no pass
// runs. main must build the CRC table before the first fold and call func_1 before reading any
// global.
static long __undefined;


// Both members share storage, so writing one changes what the other reads. A brace initializer
// sets f0, the first member, and f0 keeps three bits: a value is reduced modulo 8, so 4294967295U
// is stored as 7. Both members are volatile, so each read is a real access.
union U0 {
   volatile unsigned f0 : 3;
   volatile int32_t  f1;
};


static int32_t g_3 = 0x5A136951L;
// The one global that func_1 modifies: 1 becomes 0 before main folds it.
static volatile uint16_t g_9 = 1U;
// Starts at the maximum of its type, so the first increment wraps it to 0.
static uint32_t g_67 = 4294967295U;
// 0xC852 is 51282, which as a signed 16-bit value is 51282 - 65536 = -14254. func_22 and func_49
// reach it through pointers.
static int16_t g_80 = 0xC852;
static uint8_t g_85 = 9U;
static uint16_t g_97 = 0U;
static uint16_t g_99 = 0U;
static int8_t g_100 = 0x25;
static int16_t g_104 = (-1);
// 0xEF6E reads as 61294 - 65536 = -4242 in this signed type.
static int16_t g_105[1][5][2] = {{{(-10),0},{0xEF6E,(-10)},{(-1),(-1)},{(-1),(-10)},{0xEF6E,0}}};
static int16_t g_106 = (-1);
// The low byte of this value steers a branch in func_49, and its sign matters in the first
// comparison of func_39.
static int32_t g_107 = (-4);
static uint16_t g_108[5] = {5U,5U,5U,5U,5U};
static int32_t *g_116 = &g_3;
// Two-step path to an int32_t: g_115 leads to g_116, which leads to g_3. func_49 can redirect the
// first step and clears the second, so **g_115 does not always mean g_3.
static int32_t **g_115 = &g_116;
static uint8_t g_176 = 0U;
static int32_t g_186 = 0;
static uint8_t g_187 = 1U;
static int32_t g_236 = 0x4A546A7AL;
static int32_t g_239 = 0xBE1C1F15UL;
static int8_t g_240 = 0x10;
static int32_t g_241 = 6;
static uint8_t g_243 = 1U;
static union U0 *g_250 = (void*)0;
static const uint16_t *g_269 = (void*)0;
static const uint16_t **g_268 = &g_269;
// Starts with the same target as g_268, so a store through either one changes g_269 for both.
static const uint16_t **g_271 = &g_269;
// The stored f0 is 6, the low three bits of 0x00B72B06.
static const union U0 g_317 = {0x00B72B06L};
static uint16_t g_329 = 65530U;
static volatile uint32_t *g_372 = (void*)0;
// Stored f0 values are 3 for 4294967291U, 4 for 0x0C754D64 and 1 for 1U.
static union U0 g_399[4][3][1] = {{{{4294967291U}},{{0x0C754D64L}},{{1U}}},{{{1U}},{{0x0C754D64L}},{{4294967291U}}},{{{0x0C754D64L}},{{1U}},{{1U}}},{{{0x0C754D64L}},{{4294967291U}},{{0x0C754D64L}}}};
static int16_t g_407 = (-2);
static volatile union U0 g_410[1] = {{1U}};
static uint32_t g_419[5] = {0xC2733499UL,0xC2733499UL,0xC2733499UL,0xC2733499UL,0xC2733499UL};
static uint32_t * const g_418 = &g_419[0];
// Chain to g_419[0] through the constant pointer g_418; **g_417 therefore starts as 0xC2733499.
static uint32_t * const *g_417 = &g_418;
static uint8_t *g_429 = (void*)0;
static uint8_t g_491 = 6U;
static union U0 g_512 = {0U};
static uint16_t *g_528 = &g_329;
// **g_527 is g_329. func_22 compares the pointer in the middle, g_528, with the address of g_1040.
static uint16_t **g_527 = &g_528;
static uint16_t **g_529 = (void*)0;
static uint32_t g_532 = 0x9C284662UL;
static volatile union U0 g_537 = {0x19EE9381L};
static int16_t *g_549 = &g_80;
// **g_548 is g_80, and func_22 takes the address of g_549 as well, which gives two routes to the
// same number.
static int16_t **g_548 = &g_549;
static int32_t g_585 = 0x0CF63E60L;
// Each of the ten elements stores 6, the low three bits of 0x0D7E9BD6.
static volatile union U0 g_600[5][2] = {{{0x0D7E9BD6L},{0x0D7E9BD6L}},{{0x0D7E9BD6L},{0x0D7E9BD6L}},{{0x0D7E9BD6L},{0x0D7E9BD6L}},{{0x0D7E9BD6L},{0x0D7E9BD6L}},{{0x0D7E9BD6L},{0x0D7E9BD6L}}};
static volatile union U0 g_606 = {0xE8E13BC2UL};
static uint32_t g_647[4] = {0x9F186FC7UL,0x9F186FC7UL,0x9F186FC7UL,0x9F186FC7UL};
static int32_t * volatile g_689 = (void*)0;
static volatile uint32_t g_694 = 0x0F49AA78L;
static volatile uint8_t g_720 = 0U;
static int32_t g_729 = 0x3E8A594EL;
static volatile uint16_t g_747 = 0xC23D;
static const uint32_t g_767 = 0x7E5800BCL;
static const uint32_t *g_766 = &g_767;
static volatile uint8_t g_781 = 255U;
static uint16_t g_822 = 0x7EE5;
static volatile uint16_t g_832 = 3U;
static int8_t g_849[2][5] = {{0x1A,0x1A,0x1A,0x1A,0x1A},{0x1A,0x1A,0x1A,0x1A,0x1A}};
static volatile int32_t g_850[3] = {0xF08CF85DUL,0xF08CF85DUL,0xF08CF85DUL};
static volatile int8_t g_851 = 2;
static volatile uint8_t g_852 = 0x60;
static volatile uint32_t g_859 = 0x045748B2L;
static const int8_t g_871 = 0;
static uint8_t g_973 = 0x62;
static uint32_t g_984 = 9U;
static uint32_t g_989[1][4] = {{0x338A3698L,0x338A3698L,0x338A3698L,0x338A3698L}};
// As a signed 32-bit value this is negative. func_22 masks it through g_1396 and returns its
// address.
static int32_t g_994 = 0xBDEE6388UL;
static int32_t * volatile g_1018 = (void*)0;
static int32_t * volatile g_1019 = (void*)0;
static int32_t * volatile g_1020 = &g_994;
static volatile int16_t g_1039 = 0x3519;
static uint16_t g_1040 = 0xBCE5;
static volatile union U0 g_1098 = {4294967295U};
static const volatile union U0 g_1136 = {0U};
static volatile union U0 g_1140 = {4294967287U};
static volatile union U0 g_1178 = {4294967286U};
static uint8_t **g_1228 = &g_429;
static int32_t ** volatile g_1232 = &g_116;
static int32_t **g_1256 = (void*)0;
static int32_t ** volatile g_1260 = &g_116;
static int32_t g_1319[1][5] = {{1,1,1,1,1}};
static volatile union U0 g_1389[4] = {{2U},{2U},{2U},{2U}};
static int32_t * volatile g_1395[1] = {&g_107};
// The pointer is constant but volatile, so it is reloaded at each use and still leads to g_994,
// which stays writable through it.
static int32_t * const  volatile g_1396 = &g_994;
// f0 is 7 for 4294967287U and 3 for 0x6C521C5B.
static const union U0 g_1431[2][5][1] = {{{{4294967287U}},{{0x6C521C5BL}},{{4294967287U}},{{4294967287U}},{{0x6C521C5BL}}},{{{4294967287U}},{{4294967287U}},{{0x6C521C5BL}},{{4294967287U}},{{4294967287U}}}};
static union U0 g_1486 = {4294967286U};
static volatile int8_t * volatile g_1534 = (void*)0;
static volatile int8_t * volatile * volatile g_1533[3][3] = {{&g_1534,&g_1534,&g_1534},{&g_1534,&g_1534,&g_1534},{&g_1534,&g_1534,&g_1534}};
static union U0 g_1690 = {0x781D8610L};
static union U0 **g_1705 = (void*)0;
// f0 is 7 for 0x7DF2E77F, 0x8F271947 and 4294967295U, 4 for 0xDB197EA4 and 1 for 0x23A26C59.
static union U0 g_1709[4][3] = {{{0x7DF2E77FL},{0xDB197EA4UL},{0x7DF2E77FL}},{{4294967295U},{0x8F271947UL},{0x23A26C59L}},{{4294967295U},{4294967295U},{0x8F271947UL}},{{0x7DF2E77FL},{0x8F271947UL},{0x8F271947UL}}};
static uint32_t *g_1737 = &g_989[0][3];
static uint32_t **g_1736[1][5] = {{&g_1737,&g_1737,&g_1737,&g_1737,&g_1737}};
static volatile int8_t g_1739 = 0xD0;
static const union U0 *g_1767 = &g_399[2][2][0];
// func_18 replaces the pointer in g_1767 through this one. The extra level is volatile, so the
// address is loaded anew for each store.
static const union U0 ** volatile g_1766 = &g_1767;
static uint32_t **g_1777 = (void*)0;
// 0xC4 is 196, stored in a signed byte as 196 - 256 = -60.
static int8_t g_1808[2][1] = {{0xC4},{0xC4}};
static const volatile union U0 g_1814 = {0x47DBCED5L};
static union U0 g_1815 = {4294967294U};
static union U0 g_1830 = {6U};
static uint32_t g_1872 = 0x914C3072UL;
static int32_t g_1905 = 0xC6BFE2DBUL;
static int32_t g_1909 = 0;
static volatile int32_t g_1913 = 1;
static union U0 g_1964 = {0xFEEE68DFUL};
static volatile int32_t g_1986 = 9;
static int32_t g_2009[4] = {0x5E4C7F63L,0x5E4C7F63L,0x5E4C7F63L,0x5E4C7F63L};
static int16_t * const g_2155 = (void*)0;
static int16_t * const *g_2154 = &g_2155;
static const union U0 g_2156 = {4294967291U};
// Same target as g_2154: the constant null pointer g_2155, which can be read through both but not
// replaced.
static int16_t * const *g_2157 = &g_2155;
static volatile union U0 g_2168 = {4U};
static volatile union U0 g_2187 = {0x16B23D0FL};
// 0x99D0 is 39376, so the signed 16-bit value is 39376 - 65536 = -26160.
static const int16_t g_2232 = 0x99D0;
static volatile union U0 g_2279 = {4294967295U};



static uint32_t  func_1(void);
static int8_t  func_18(int8_t  p_19, int32_t * p_20, int32_t * p_21);
static int32_t * func_22(const int32_t * p_23, int16_t  p_24, int32_t  p_25);
static int32_t * func_26(int32_t  p_27, uint32_t  p_28);
static int32_t * func_35(uint8_t  p_36, int32_t * p_37, int32_t * p_38);
static uint8_t  func_39(int32_t * p_40, uint16_t  p_41, int32_t * p_42, uint32_t  p_43, uint8_t  p_44);
static int32_t * func_45(uint16_t  p_46, int32_t  p_47, int32_t * p_48);
static int32_t  func_49(const int32_t * const  p_50, uint32_t  p_51, int32_t * p_52, int32_t * const  p_53);




// Returns g_241 through l_362, which is 6 in the call from main. Besides g_9 it changes nothing
// outside its own frame, so the many local tables do not influence the CRC.
static uint32_t  func_1(void)
{ 
    int32_t *l_2 = &g_3;
    int32_t *l_4 = (void*)0;
    int32_t *l_5 = (void*)0;
    int32_t *l_6 = &g_3;
    int32_t *l_7 = &g_3;
    int32_t *l_8[2];
    int32_t *l_362 = &g_241;
    int32_t **l_1057 = &l_362;
    uint32_t l_1058 = 0x54E0F4CAL;
    int8_t l_1059 = 0xE6;
    uint32_t l_1060 = 0xCEC408E2UL;
    int8_t *l_1769[5][4] = {{&g_849[1][2],&g_849[1][3],&g_849[1][3],&g_849[1][2]},{&g_849[1][2],&g_849[1][3],&g_849[1][3],&g_849[1][2]},{&g_849[1][2],&g_849[1][3],&g_849[1][3],&g_849[1][2]},{&g_849[1][2],&g_849[1][3],&g_849[1][3],&g_849[1][2]},{&g_849[1][2],&g_849[1][3],&g_849[1][3],&g_849[1][2]}};
    int32_t l_1770[5][4][5] = {{{1,0xF784E755UL,0x4C88F1F9L,0x090D1A15L,0x090D1A15L},{0x7D3D7FC0L,0x503F6BF2L,0x7D3D7FC0L,0xB81FA1B8UL,1},{0xD2F8F487UL,(-1),0x090D1A15L,(-1),0xD2F8F487UL},{0x7D3D7FC0L,4,0x503F6BF2L,0x700A6ACEL,0x503F6BF2L}},{{1,1,0x090D1A15L,0xD2F8F487UL,(-5)},{4,0x7D3D7FC0L,0x7D3D7FC0L,4,0x503F6BF2L},{(-1),0xD2F8F487UL,0x4C88F1F9L,0x4C88F1F9L,0xD2F8F487UL},{0x503F6BF2L,0x7D3D7FC0L,0xB81FA1B8UL,1,1}},{{0xF784E755UL,1,0xF784E755UL,0x4C88F1F9L,0x090D1A15L},{0x700A6ACEL,4,1,4,0x700A6ACEL},{0xF784E755UL,(-1),1,0xD2F8F487UL,1},{0x503F6BF2L,0x503F6BF2L,1,0x700A6ACEL,0}},{{(-1),0xF784E755UL,0xF784E755UL,(-1),1},{4,0x700A6ACEL,0xB81FA1B8UL,0xB81FA1B8UL,0x700A6ACEL},{1,0xF784E755UL,0x4C88F1F9L,0x090D1A15L,0x090D1A15L},{0x7D3D7FC0L,0x503F6BF2L,0x7D3D7FC0L,0xB81FA1B8UL,1}},{{0xD2F8F487UL,(-1),0x090D1A15L,(-1),0xD2F8F487UL},{0x7D3D7FC0L,4,0x503F6BF2L,0x700A6ACEL,0x503F6BF2L},{1,1,0x090D1A15L,0xD2F8F487UL,(-5)},{4,0x7D3D7FC0L,0x7D3D7FC0L,4,0x503F6BF2L}}};
    uint32_t **l_1776 = (void*)0;
    uint32_t l_1791 = 0xBB40C380UL;
    int32_t *l_1805[2];
    const int16_t l_1809[1][2][2] = {{{8,8},{8,8}}};
    uint16_t *l_1821 = &g_108[4];
    int32_t l_1894 = 0xBF34725CUL;
    int16_t l_1911[5][2][3] = {{{0x6222,0x6222,1},{0,0,0}},{{7,0x6222,7},{7,0,0x6222}},{{0,7,7},{0x6222,7,0}},{{0,0,1},{0x6222,0x6222,1}},{{0,0,0},{7,0x6222,7}}};
    int16_t l_1912 = 0;
    uint8_t l_1917[1];
    union U0 * const *l_1946[1][5];
    union U0 **l_1947 = &g_250;
    int32_t *l_2016[3];
    int32_t l_2051 = 0x67824D4DL;
    int8_t l_2070 = (-4);
    int16_t l_2079[1][1];
    int8_t l_2129 = (-8);
    uint32_t l_2135 = 4294967294U;
    uint8_t *l_2212 = &g_491;
    uint8_t l_2214 = 0xFF;
    uint32_t l_2250 = 0x40E4096AL;
    int i, j, k;
    // These arrays have no initializer, so their elements are indeterminate until the loops here
    // fill them.
    for (i = 0; i < 2; i++)
        l_8[i] = &g_3;
    for (i = 0; i < 2; i++)
        l_1805[i] = &g_585;
    for (i = 0; i < 1; i++)
        l_1917[i] = 0x3E;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 5; j++)
            l_1946[i][j] = &g_250;
    }
    for (i = 0; i < 3; i++)
        l_2016[i] = &g_241;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_2079[i][j] = (-5);
    }
    // Volatile read and write of g_9. Starting from 1 it stores 0; a second call would wrap the
    // 16-bit value to 65535.
    --g_9;
    return (*l_362);
}



// Points g_1767 at g_1486 through g_1766. The arguments play no part in the result, which is the
// low byte of 0x06348561, 0x61 or 97.
static int8_t  func_18(int8_t  p_19, int32_t * p_20, int32_t * p_21)
{ 
    const union U0 *l_1765 = &g_1486;
    int32_t l_1768[2];
    int i;
    for (i = 0; i < 2; i++)
        l_1768[i] = 0x06348561L;
    (*g_1766) = l_1765;
    return l_1768[0];
}



// Returns &g_994 after updating g_236, g_241, g_973, g_994 and two counters. p_23 must be valid,
// since it is read several times. Those reads are mixed with stores, so if p_23 points at g_241 or
// g_236, later reads see the new value.
static int32_t * func_22(const int32_t * p_23, int16_t  p_24, int32_t  p_25)
{ 
    const uint32_t l_1061 = 4294967290U;
    // g_1040 is ORed with 0 or 1 near the end, depending on p_24. Its initial 0xBCE5 already has
    // bit 0 set, so it does not change from there.
    uint16_t *l_1070 = &g_1040;
    // g_236 is written three times in order: 0xE844F178 in the test below, 0 after the loop, and
    // last the result of p_25 < 4294967295U. That comparison is unsigned, so p_25 = 5 leaves 1 and
    // p_25 = -1 leaves 0.
    int32_t *l_1071 = &g_236;
    uint32_t *l_1146 = &g_647[3];
    uint32_t **l_1145 = &l_1146;
    int32_t *l_1209 = &g_241;
    int32_t l_1231 = 0x278801E4L;
    // Second name for g_241, next to l_1209, so a store through one is seen through the other.
    // After the loop g_241 becomes *p_23 & 0x0D907936; for *p_23 = 0x5A136951 that is 0x08106910.
    int32_t *l_1262 = &g_241;
    int8_t l_1290 = 0x02;
    int32_t l_1315 = 0xBC0803CDUL;
    int32_t l_1320 = 6;
    int32_t l_1321[2][2] = {{0x532FFDF1L,0x532FFDF1L},{0x532FFDF1L,0x532FFDF1L}};
    // Leads to g_80 just as g_548 does, so the later store of **g_548 through this pointer writes
    // g_80 back to itself.
    int16_t **l_1386 = &g_549;
    uint8_t l_1460 = 254U;
    uint32_t l_1515 = 0x867A4B3EUL;
    int32_t l_1543 = 0xC2378170UL;
    uint32_t l_1566 = 0x147BD77FL;
    int16_t l_1588 = (-2);
    uint32_t l_1601 = 0x7F1E62EBL;
    int8_t *l_1665 = &g_100;
    int8_t * const *l_1664[4][4][5] = {{{&l_1665,&l_1665,&l_1665,&l_1665,&l_1665},{&l_1665,&l_1665,&l_1665,(void*)0,&l_1665},{&l_1665,&l_1665,&l_1665,&l_1665,&l_1665},{&l_1665,&l_1665,&l_1665,&l_1665,&l_1665}},{{&l_1665,&l_1665,&l_1665,(void*)0,&l_1665},{&l_1665,&l_1665,&l_1665,&l_1665,&l_1665},{&l_1665,&l_1665,&l_1665,&l_1665,&l_1665},{&l_1665,&l_1665,&l_1665,(void*)0,&l_1665}},{{&l_1665,&l_1665,&l_1665,&l_1665,&l_1665},{&l_1665,&l_1665,&l_1665,&l_1665,&l_1665},{&l_1665,&l_1665,&l_1665,(void*)0,&l_1665},{&l_1665,&l_1665,&l_1665,&l_1665,&l_1665}},{{&l_1665,&l_1665,&l_1665,&l_1665,&l_1665},{&l_1665,&l_1665,&l_1665,(void*)0,&l_1665},{&l_1665,&l_1665,&l_1665,&l_1665,&l_1665},{&l_1665,&l_1665,&l_1665,&l_1665,&l_1665}}};
    uint32_t *l_1735 = &g_984;
    uint32_t **l_1734 = &l_1735;
    // Used to store the result of comparing null with the address of a local, so l_1460 drops from
    // 254 to 0.
    uint8_t *l_1749 = &l_1460;
    int i, j, k;
    // The comma operator throws away the arithmetic and stores 0xE844F178 in g_236. That value is
    // not zero, so the first branch is taken for every input. *g_549 is still read on the way, so
    // g_549 must not be null.
    if (((*l_1071) = ((p_25 != (l_1061 & (safe_add_func_int32_t_s_s((safe_mod_func_uint8_t_u_u(((g_80 != (safe_rshift_func_int16_t_s_u((*g_549), 15))) >= ((((safe_sub_func_uint8_t_u_u((l_1070 != l_1070), p_25)) && (p_24 == g_767)) , 0xBD9C) <= 0x3204)), l_1061)), p_25)))) , 0xE844F178UL)))
    { 
        const uint16_t * const l_1074[2][5] = {{&g_822,&g_822,&g_822,&g_822,&g_822},{&g_822,&g_822,&g_822,&g_822,&g_822}};
        // g_973 receives *p_23 & (*p_23 ^ g_241) cut to a byte, which keeps the bits of *p_23 that
        // g_241 lacks. With *p_23 = 15 and g_241 = 6 the XOR is 9 and the stored byte is 9.
        uint8_t * const l_1089 = &g_973;
        int32_t l_1090 = 0;
        uint16_t l_1103 = 65529U;
        uint32_t *l_1111 = &g_989[0][0];
        uint32_t **l_1110 = &l_1111;
        int32_t l_1114 = 0x7CCF91B4L;
        const uint8_t l_1207 = 0x7F;
        uint32_t *l_1211 = (void*)0;
        int8_t l_1212 = (-4);
        const int32_t l_1241 = 1;
        uint32_t l_1251 = 0xCCBCF5DDUL;
        uint32_t l_1258 = 4294967295U;
        // Third route to g_241 in this function. It serves both as the mask for g_973 and as the
        // shift count applied to that byte before 0x74728C76 is added; with a byte of 9 and a
        // count of 6 the shift gives 0, so g_994 is ANDed with 0x74728C76.
        int32_t * const l_1285 = &g_241;
        int16_t l_1310 = 0;
        int32_t l_1311 = 0xCA7F2549UL;
        int32_t l_1313 = (-8);
        uint32_t l_1324 = 0xB0C10007UL;
        uint32_t l_1367 = 4294967295U;
        int8_t *l_1385 = &l_1290;
        int8_t * const *l_1384[4][1][5] = {{{&l_1385,&l_1385,&l_1385,&l_1385,&l_1385}},{{(void*)0,&l_1385,(void*)0,&l_1385,(void*)0}},{{&l_1385,&l_1385,&l_1385,&l_1385,&l_1385}},{{(void*)0,&l_1385,(void*)0,&l_1385,(void*)0}}};
        uint32_t l_1390[1];
        int i, j, k;
        for (i = 0; i < 1; i++)
            l_1390[i] = 0x8D011A71UL;
        // g_239 is set to 0 and compared with -14, so no pass runs; the lasting effect is that
        // g_239 is 0.
        for (g_239 = 0; (g_239 == (-14)); g_239 = safe_sub_func_uint32_t_u_u(g_239, 2))
        { 
            uint16_t *l_1075 = &g_108[4];
            int32_t l_1076[1][4];
            uint8_t *l_1087 = &g_85;
            uint32_t **l_1112 = &l_1111;
            int32_t l_1243 = 0x35DFA5A2L;
            uint8_t l_1316 = 255U;
            int i, j;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 4; j++)
                    l_1076[i][j] = (-5);
            }
        }
        (*g_1396) &= (safe_add_func_int32_t_s_s((safe_rshift_func_uint8_t_u_u(((*l_1089) = ((*p_23) & ((*p_23) ^ (*l_1285)))), (*l_1285))), 0x74728C76L));
    }
    else
    { 
        (*l_1071) = (!((*l_1209) = (*p_23)));
    }
    // -15 does not equal -9, so the body is skipped and g_104 keeps -15. The initializer of the
    // loop is thus its whole effect on globals.
    for (g_104 = (-15); (g_104 == (-9)); g_104 = safe_add_func_int8_t_s_s(g_104, 1))
    { 
        uint8_t l_1404 = 0x50;
        int32_t **l_1432 = &l_1071;
        int32_t l_1455 = 1;
        int32_t l_1456[2][1][1];
        int32_t l_1457 = 0;
        int16_t l_1458[1];
        int32_t *l_1517 = &g_107;
        uint8_t l_1544 = 0x3A;
        int16_t l_1572 = 0xEA19;
        int8_t l_1573 = (-8);
        int32_t l_1574 = (-8);
        const uint8_t *l_1612 = &l_1404;
        const uint8_t **l_1611 = &l_1612;
        int16_t *l_1613[1];
        union U0 *l_1644[2][3][1];
        int32_t l_1650 = 0x159DF0C7L;
        uint32_t l_1651[1][2];
        uint16_t l_1668 = 0x055C;
        const uint32_t l_1677[1][2] = {{0x3AEFA9A3L,0x3AEFA9A3L}};
        union U0 * const l_1708 = &g_1709[1][1];
        union U0 * const *l_1707 = &l_1708;
        uint16_t **l_1712 = (void*)0;
        uint32_t l_1740[1][4][3] = {{{7U,0x3F3B9C62L,0x055F1AD8L},{7U,7U,0x3F3B9C62L},{1U,0x3F3B9C62L,0x3F3B9C62L},{0x3F3B9C62L,0xB2D4DFC5UL,0x055F1AD8L}}};
        int32_t *l_1743[3][2] = {{&l_1231,&l_1231},{&l_1231,&l_1231},{&l_1231,&l_1231}};
        uint8_t l_1744 = 0x9F;
        int i, j, k;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 1; j++)
            {
                for (k = 0; k < 1; k++)
                    l_1456[i][j][k] = 0xB53025F9UL;
            }
        }
        for (i = 0; i < 1; i++)
            l_1458[i] = 0x08E5;
        for (i = 0; i < 1; i++)
            l_1613[i] = &g_105[0][4][0];
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 3; j++)
            {
                for (k = 0; k < 1; k++)
                    l_1644[i][j][k] = &g_399[0][2][0];
            }
        }
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 2; j++)
                l_1651[i][j] = 1U;
        }
    }
    (*l_1071) = (((safe_mul_func_uint16_t_u_u((((*l_1749) = ((void*)0 == &l_1209)) > ((*l_1262) = (((safe_lshift_func_uint16_t_u_s((((&g_429 == ((*g_766) , &g_429)) > p_24) , ((*l_1262) & ((void*)0 != &g_528))), p_25)) , 0x0D907936L) & (*p_23)))), (*l_1071))) , 0) , 0);
    (*l_1071) = (p_25 < (((safe_lshift_func_uint8_t_u_s((safe_sub_func_int8_t_s_s(((((~(((*g_527) == ((safe_mul_func_int16_t_s_s(((safe_lshift_func_uint8_t_u_s((*l_1071), 3)) , (p_24 = ((safe_lshift_func_int16_t_s_u(((**l_1386) = (**g_548)), ((((*l_1070) |= ((*l_1209) , ((p_24 && ((void*)0 != &g_269)) | 0))) | (*l_1262)) , p_24))) >= (*l_1209)))), (*l_1071))) , l_1070)) , 0)) && p_25) <= 0xA5) <= p_25), g_239)), (*l_1262))) & 0xFE) , 4294967295U));
    // Address of a static object, so the caller may keep it. The value behind it was masked in the
    // branch above.
    return &g_994;
}



// Gives every caller the same address, that of g_236, so writes through the result are shared.
static int32_t * func_26(int32_t  p_27, uint32_t  p_28)
{ 
    return &g_236;
}



// Passes p_37 through without reading it, so a null pointer is handed back as null.
static int32_t * func_35(uint8_t  p_36, int32_t * p_37, int32_t * p_38)
{ 
    return p_37;
}



// Updates globals on one of two branches, then returns from inside the g_243 loop with the low
// byte of g_419[0]: 0xC2733499 gives 0x99, or 153. p_40 is dereferenced on both branches and p_42
// on the first, so both need valid targets there.
static uint8_t  func_39(int32_t * p_40, uint16_t  p_41, int32_t * p_42, uint32_t  p_43, uint8_t  p_44)
{ 
    uint32_t *l_373 = (void*)0;
    int32_t l_400 = 0x2F3D4D94L;
    int32_t l_452 = 0x214DAFFDL;
    int32_t l_478 = (-1);
    uint16_t ** const l_539 = &g_528;
    int16_t **l_551 = (void*)0;
    int32_t l_624 = 0x77D2FB4AL;
    int32_t *l_640 = &l_400;
    union U0 **l_688 = &g_250;
    int16_t l_778[4] = {1,1,1,1};
    int16_t l_845 = 0xDED4;
    uint32_t l_927[1][1][1];
    int32_t l_964 = (-9);
    int8_t l_1038 = 0x21;
    int i, j, k;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
        {
            for (k = 0; k < 1; k++)
                l_927[i][j][k] = 0xB8A81156UL;
        }
    }
    // g_329 is promoted to int, so this is a signed comparison. With the initial values 65530 >=
    // -4 holds and the first branch runs.
    if ((g_329 >= g_107))
    { 
        // g_108[3] is rewritten in each pass with the low byte of l_388 less 1: 4294967295U + 2
        // wraps to 1, and 0x4E - 1 is 0x4D, or 77.
        uint16_t *l_387 = &g_108[3];
        uint16_t **l_386 = &l_387;
        // Negative as an int32_t. The second store to *p_40 compares it with 32 | p_41, which
        // stays within 0 to 65535, so the two differ and *p_40 ends each pass as 1.
        int32_t l_388 = 0x92AB5C4EUL;
        uint32_t * const * const l_416 = &l_373;
        // Overwrites the argument p_43 and uses it as the counter: 18 passes, 0 to 17. The
        // complement of the counter goes to *p_40 first, because the next statement divides that
        // value by *p_42.
        for (p_43 = 0; (p_43 <= 17); ++p_43)
        { 
            // g_97 is ORed with the result of a comparison. The left side is 1 minus 0 or 1, which
            // cannot exceed 0xDA58D942, so zero is ORed in and g_97 keeps its value.
            uint16_t *l_384 = &g_97;
            int32_t l_385 = 8;
            // g_104 gains the bits of 0x4D94, the low half of l_400. The result is therefore
            // nonzero, which lets the && go on to its right side, where g_67, g_407 and g_108[3]
            // are updated.
            int16_t *l_401 = &g_104;
            // g_67 goes up by one per pass and the new value is XORed into g_407. From 4294967295
            // the first pass gives 0 and the eighteenth gives 17.
            uint32_t *l_404 = &g_67;
            // g_240 takes the low byte of 0x66A8 minus 0 or 1, plus 65535 in 16 bits. That is
            // 0x66A7 or 0x66A6, stored as -89 or -90.
            int8_t *l_413 = &g_240;
            // Receives a remainder modulo *p_42. The safe_ wrapper handles a zero divisor, so the
            // call must not be replaced by a bare % operator.
            uint8_t *l_414 = &g_176;
            // g_236 is XORed with g_186, the last operand of a comma expression. While g_186 is 0
            // the value does not change, but the stores nested in the dropped operand still
            // happen.
            int32_t *l_415 = &g_236;
            (*p_40) = (~p_43);
            (*p_40) = (((safe_lshift_func_uint8_t_u_s(((((safe_lshift_func_int16_t_s_u((safe_sub_func_int16_t_s_s(((g_372 != l_373) || (safe_add_func_uint8_t_u_u((safe_lshift_func_int16_t_s_u(p_43, ((*l_384) |= ((safe_sub_func_uint32_t_u_u(((void*)0 != &g_80), ((safe_div_func_int32_t_s_s((*p_40), (*p_42))) < (((void*)0 != &p_41) <= 0x648B8FF5L)))) > 0xDA58D942UL)))), g_176))), l_385)), 11)) , l_386) == (void*)0) || 0x4F62906DL), 5)) | p_41) != l_388);
            (*l_415) ^= ((safe_mod_func_uint8_t_u_u(((*l_414) = (safe_mod_func_uint32_t_u_u((safe_mul_func_int8_t_s_s(((*l_413) = (safe_add_func_uint16_t_u_u((safe_sub_func_int16_t_s_s(0x66A8, (g_399[2][2][0] , ((((((*l_401) |= l_400) && (((**l_386) = (safe_sub_func_uint8_t_u_u(((g_407 ^= (++(*l_404))) , l_388), (safe_add_func_uint32_t_u_u((g_410[0] , 4294967295U), 2))))) ^ ((1U < (safe_add_func_int8_t_s_s((l_388 ^ l_388), l_385))) <= 4294967289U))) , l_385) >= p_44) == p_41)))), 65535U))), g_241)), (*p_42)))), 0x3A)) , g_186);
        }
        g_417 = l_416;
    }
    else
    { 
        int16_t *l_450[4][3];
        uint8_t l_451 = 255U;
        int16_t l_457 = 8;
        // g_240 becomes 0 in the long statement below, as the stored value compares the address of
        // p_44 with null.
        int8_t *l_477 = &g_240;
        uint16_t *l_479[5][3][1] = {{{&g_108[4]},{&g_99},{&g_108[4]}},{{&g_99},{&g_108[4]},{&g_99}},{{&g_108[4]},{&g_99},{&g_108[4]}},{{&g_99},{&g_108[4]},{&g_99}},{{&g_108[4]},{&g_99},{&g_108[4]}}};
        uint16_t l_480 = 6U;
        int i, j, k;
        for (i = 0; i < 4; i++)
        {
            for (j = 0; j < 3; j++)
                l_450[i][j] = &g_80;
        }
        // 0 is not above 13, so no pass runs and g_85 is left at 0.
        for (g_85 = 0; (g_85 > 13); ++g_85)
        { 
            uint8_t *l_428 = (void*)0;
            const uint8_t l_443 = 0xD2;
            int16_t *l_444 = (void*)0;
            int16_t *l_445 = &g_105[0][4][0];
            (*p_40) = ((safe_sub_func_int16_t_s_s((safe_mod_func_uint32_t_u_u((safe_add_func_int32_t_s_s(((g_429 = l_428) != &p_44), ((l_452 ^= ((safe_add_func_int32_t_s_s(((safe_sub_func_int16_t_s_s((((((safe_add_func_int8_t_s_s((((g_410[0].f0 < ((!(safe_rshift_func_uint8_t_u_u((0x99DB8F0AUL != (safe_lshift_func_int16_t_s_s((((l_443 ^ (g_407 = ((*l_445) = g_85))) | (0x6CAF || (l_400 == (((((safe_div_func_uint32_t_u_u((l_400 <= (-7)), 0xBA4886BEUL)) , &g_104) == l_450[2][1]) , &g_241) != p_40)))) || g_85), 4))), 6))) == g_239)) != p_41) , p_41), g_107)) >= 5U) & l_443) <= l_451) && l_451), p_41)) && p_44), (*g_418))) ^ p_44)) ^ g_100))), 0x71539ED4L)), l_400)) | g_187);
            for (g_99 = (-16); (g_99 > 37); g_99++)
            { 
                (*p_40) = ((safe_mod_func_uint32_t_u_u(0xA77F8E56UL, p_41)) , (-1));
            }
            if (l_457)
                continue;
        }
        // The product has a factor of 0, so g_97 is ANDed with 0 and g_329 takes that 0 as well.
        // From there the values run 0 >> 5 = 0, -1 < 0 = 1, 1 != 255 = 1 and 1 modulo 6 = 1. So
        // l_452 ends as 1 when p_41 is above 1 and as 0 otherwise.
        l_452 = ((safe_mod_func_uint32_t_u_u((g_9 , (((-1) < ((safe_rshift_func_uint16_t_u_u((g_329 = (p_44 , (g_97 &= ((safe_mul_func_int16_t_s_s((+(safe_mod_func_uint32_t_u_u((((((**g_417) , ((*l_477) = (&p_44 == ((safe_lshift_func_int16_t_s_u((safe_sub_func_uint16_t_u_u((safe_mod_func_int8_t_s_s((safe_sub_func_int16_t_s_s(((p_41 < (p_43 , (0 & (safe_mul_func_uint16_t_u_u((((*p_40) ^ 6) < p_41), g_99))))) != 1U), g_100)), 0xE8)), 65535U)), 8)) , (void*)0)))) <= l_478) || 0xB7F3) <= l_478), 0x68662834L))), 0U)) & l_457)))), 5)) == 0x27BD1524L)) != l_451)), l_480)) < p_41);
    }
    // The first pass ends the function at the return below, so g_243 is left at 0.
    for (g_243 = 0; (g_243 != 59); ++g_243)
    { 
        uint8_t l_483[2][2][2];
        uint8_t l_507 = 8U;
        uint16_t **l_538 = &g_528;
        const uint32_t *l_545 = (void*)0;
        int32_t l_555[1];
        int32_t l_556 = 1;
        uint32_t *l_578 = &g_419[0];
        uint32_t *l_579 = &g_419[4];
        int32_t *l_604 = &l_555[0];
        int32_t **l_620 = &l_604;
        const union U0 *l_704 = &g_317;
        const union U0 **l_703 = &l_704;
        int16_t *l_708 = &g_105[0][4][0];
        int16_t **l_707 = &l_708;
        uint16_t l_714 = 0xC7B2;
        uint8_t l_751 = 0xF1;
        int32_t l_786 = 0x4A2FE8BBL;
        int8_t *l_840 = &g_100;
        int i, j, k;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 2; j++)
            {
                for (k = 0; k < 2; k++)
                    l_483[i][j][k] = 0x9E;
            }
        }
        for (i = 0; i < 1; i++)
            l_555[i] = 1;
        // The bound 4 is the last index of g_419. The counter is global, so g_100 is 0 when the
        // function returns.
        for (g_100 = 0; (g_100 <= 4); g_100 += 1)
        { 
            int i;
            // Narrowed from uint32_t to the uint8_t return type, so the upper 24 bits are lost.
            return g_419[g_100];
        }
    }
    for (g_585 = 0; (g_585 == 5); ++g_585)
    { 
        uint32_t l_1017 = 1U;
        int32_t l_1028 = 0;
        int32_t l_1036[1][1][3];
        int32_t l_1037 = 0x3FB256AEL;
        int i, j, k;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 1; j++)
            {
                for (k = 0; k < 3; k++)
                    l_1036[i][j][k] = 0xF6FD045AUL;
            }
        }
        for (g_241 = 0; (g_241 <= 3); g_241 += 1)
        { 
            int16_t l_1011 = (-1);
            int8_t *l_1024[3][2][2] = {{{(void*)0,&g_240},{&g_240,(void*)0}},{{(void*)0,(void*)0},{&g_240,(void*)0}},{{(void*)0,&g_240},{(void*)0,(void*)0}}};
            int32_t l_1026 = 1;
            int32_t l_1027 = 0;
            int32_t *l_1029 = (void*)0;
            int32_t *l_1030 = (void*)0;
            int32_t *l_1031 = &g_107;
            int32_t *l_1032 = &l_1028;
            int32_t *l_1033 = &g_236;
            int32_t *l_1034 = (void*)0;
            int32_t *l_1035[4][3] = {{&g_994,&g_994,&g_994},{&l_1027,&l_1027,&l_1027},{&g_994,&g_994,&g_994},{&l_1027,&l_1027,&l_1027}};
            int32_t **l_1043 = &l_640;
            int8_t l_1056 = 0xD1;
            int i, j, k;
        }
    }
    return p_41;
}



// Returns &g_236 and leaves g_106 at 5 and g_186 at 0. The object behind the caller's p_48 is
// neither read nor written, as the first test replaces that pointer.
static int32_t * func_45(uint16_t  p_46, int32_t  p_47, int32_t * p_48)
{ 
    int32_t **l_332[3];
    uint16_t *l_360 = &g_99;
    uint16_t **l_359 = &l_360;
    int32_t *l_361[4];
    int i;
    for (i = 0; i < 3; i++)
        l_332[i] = &g_116;
    for (i = 0; i < 4; i++)
        l_361[i] = &g_241;
    // The assignment redirects p_48 to the parameter copy p_47, whose address cannot be null, so
    // this branch is taken every time. From here *p_48 and p_47 are the same variable.
    if (((p_48 = &p_47) != (void*)0))
    { 
        uint16_t l_354[2][3] = {{0x05C9,0x79D7,0x05C9},{0x05C9,0x79D7,0x05C9}};
        int i, j;
        // 5 is below 25, so the body is entered, and its return ends the loop in the first pass.
        for (g_106 = 5; (g_106 < 25); ++g_106)
        { 
            uint32_t l_341 = 1U;
            int32_t l_355 = (-8);
            // The logical NOT reduces the whole expression to 0 or 1, stored in both p_47 and
            // l_355. p_47 is read as an operand before it is overwritten, so the result depends on
            // the value passed in.
            l_355 = ((*p_48) = (!(safe_mul_func_int8_t_s_s((safe_lshift_func_int16_t_s_u((safe_unary_minus_func_int16_t_s(l_341)), (safe_mod_func_uint16_t_u_u(p_47, (((((safe_add_func_uint8_t_u_u(g_97, (safe_add_func_uint16_t_u_u(p_46, l_341)))) != (p_47 | ((safe_rshift_func_int8_t_s_s((safe_mod_func_int32_t_s_s((safe_lshift_func_uint16_t_u_u(((g_239 < g_241) < (((void*)0 != &g_3) >= l_341)), 11)), 0x05D170DAL)), p_47)) & l_354[0][1]))) & p_47) <= g_107) & g_100))))), 0x04))));
            // 0 is not at least 24, so no pass runs; what remains is g_186 = 0.
            for (g_186 = 0; (g_186 >= 24); g_186 = safe_add_func_uint8_t_u_u(g_186, 8))
            { 
                (*p_48) = (*p_48);
            }
            // Leaves both loops behind with the address of a global, so the result outlives the
            // call.
            return &g_236;
        }
    }
    else
    { 
        int32_t *l_358 = &g_107;
        g_116 = l_358;
        (*p_48) = (*l_358);
    }
    l_359 = l_359;
    p_48 = &p_47;
    g_116 = &g_241;
    return l_361[1];
}



// Returns *p_53, read after all other work. While g_107 has a nonzero low byte, the main loop is
// left in its first pass with g_115 still leading to g_116, so the final store through g_115 makes
// g_116 null. Callers that go on to use g_116 have to expect that. p_52 and p_53 must be valid;
// the incoming p_51 is overwritten.
static int32_t  func_49(const int32_t * const  p_50, uint32_t  p_51, int32_t * p_52, int32_t * const  p_53)
{ 
    // Indexed by p_51, so its five elements fix the upper bound of the main loop at 4.
    uint32_t l_61[5] = {0x84ADE726UL,0x84ADE726UL,0x84ADE726UL,0x84ADE726UL,0x84ADE726UL};
    int32_t l_68 = (-1);
    int32_t *l_74[1][4];
    int16_t l_175 = 0x9B51;
    // Route to g_97. A pass that runs to its end clears, through this pointer, the bits of g_97
    // that p_51 lacks; with p_51 = 0 that leaves 0.
    uint16_t *l_198 = &g_97;
    int32_t l_246 = 1;
    int8_t l_247 = (-10);
    uint32_t l_279 = 0x9590F92BUL;
    const uint8_t *l_311[1];
    union U0 **l_328 = &g_250;
    int i, j;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 4; j++)
            l_74[i][j] = &g_3;
    }
    for (i = 0; i < 1; i++)
        l_311[i] = (void*)0;
    // Covers the indexes 0 to 4 of l_61. In the first pass p_51 is 0 and is used as a divisor, so
    // the division must stay in its safe_ wrapper.
    for (p_51 = 0; (p_51 <= 4); p_51 += 1)
    { 
        uint32_t *l_66[1];
        int32_t *l_69 = &l_68;
        // Alias for l_68, the scratch value of this function; stores through it do not reach a
        // global.
        int32_t **l_75 = &l_74[0][0];
        int32_t *l_77 = &g_3;
        // Lets the condition below swap l_77 from &g_3 to p_52, after which *l_77 reads the
        // caller's value.
        int32_t **l_76 = &l_77;
        int16_t *l_78 = (void*)0;
        // g_80 is ORed with 0 or 1 in the condition below: 1 if l_74[0][0] equals p_52, otherwise
        // 0.
        int16_t *l_79 = &g_80;
        uint32_t l_88 = 4294967295U;
        int32_t l_103 = (-3);
        const int32_t *l_160 = &g_107;
        const int32_t **l_159 = &l_160;
        int32_t l_184 = 1;
        int16_t l_230 = 0x4CAA;
        const uint16_t **l_270 = &g_269;
        int8_t l_308[5] = {0,0,0,0,0};
        const union U0 *l_316 = &g_317;
        // At the end of a full pass g_187 is set to the result of a comparison, 0 or 1, and that
        // result is XORed into g_176.
        uint8_t *l_318 = &g_187;
        // g_176 is XORed twice at the end of a full pass, first with the new g_187 and then with
        // p_51. The second XOR sits behind an || whose left side sets g_240 to 0, so it is
        // evaluated.
        uint8_t *l_319 = &g_176;
        int i;
        for (i = 0; i < 1; i++)
            l_66[i] = &g_67;
        // Evaluated for its stores: l_68 ends as *p_52, l_77 becomes p_52 and g_80 may gain bit 0.
        // The outcome compares a 0 or 1 with 253, so it is true in each pass and the first branch
        // runs.
        if ((((((safe_add_func_int32_t_s_s((g_3 != ((l_68 = (safe_div_func_int8_t_s_s(1, p_51))) , ((*l_69) = (*p_52)))), (safe_add_func_uint32_t_u_u((((0x20 <= ((((*l_79) |= (((void*)0 == l_66[0]) || (((*l_75) = l_74[0][0]) == ((*l_76) = p_52)))) != l_61[2]) & g_3)) != g_3) || 0x62B3), 0xE0027488UL)))) , (void*)0) != (void*)0) < p_51) < 253U))
        { 
            uint8_t l_95 = 0xA2;
            int32_t l_101 = 8;
            int32_t l_102[3][5] = {{0x76005BF0L,0x21796DE0L,0x76005BF0L,0xF3AEBB8FUL,0xF3AEBB8FUL},{0x76005BF0L,0x21796DE0L,0x76005BF0L,0xF3AEBB8FUL,0xF3AEBB8FUL},{0x76005BF0L,0x21796DE0L,0x76005BF0L,0xF3AEBB8FUL,0xF3AEBB8FUL}};
            int16_t *l_111 = &g_104;
            const int32_t **l_161 = &l_160;
            uint16_t l_168 = 65530U;
            int8_t l_182[1][5] = {{0x75,0x75,0x75,0x75,0x75}};
            uint16_t *l_201 = &g_97;
            int i, j;
            // Uses g_67 as the counter, so its earlier value is lost and it leaves with 5. After
            // the loop l_68 holds 0x0DA963F4 and l_74[0][0] points at l_68 instead of g_3.
            for (g_67 = 1; (g_67 <= 4); g_67 += 1)
            { 
                uint8_t *l_83 = (void*)0;
                // g_85 goes up by one in each of the four passes, wrapping at 256; from 9 it
                // reaches 13.
                uint8_t *l_84 = &g_85;
                // Nonzero, so the || built on it gives 1 without reading *p_52. The comparison
                // that follows is XORed into g_97; with g_3 above 1 it yields 1, which flips bit 0
                // per pass, and four flips cancel out.
                int32_t l_96 = (-1);
                // g_99 is set to the result of a comparison with g_3. For g_3 = 0x5A136951 it is
                // 1; its 16-bit negation is 65535, which differs from p_51, so l_61[p_51] becomes
                // 0.
                uint16_t *l_98[4] = {&g_99,&g_99,&g_99,&g_99};
                int i;
                (*l_69) = ((safe_sub_func_int32_t_s_s(((g_67 > (((((*l_84)++) >= l_88) , (~0x05D31C11L)) != (safe_rshift_func_uint16_t_u_u(p_51, 9)))) && 0x9961), (l_61[p_51] = ((safe_unary_minus_func_uint16_t_u((g_99 = (((safe_sub_func_uint8_t_u_u(((*l_77) ^ (l_95 | (g_97 ^= (((l_96 || ((*p_52) & (-8))) < l_95) < g_3)))), g_67)) && g_3) <= g_3)))) == p_51)))) , 0x0DA963F4L);
                (*l_75) = &l_68;
            }
            // Once per pass of the main loop: 5 becomes 4, and 0 would wrap to 65535.
            g_108[4]--;
            // Compares the addresses of g_80 and g_104, two distinct objects, so the branch is
            // taken whatever they contain.
            if ((l_79 != l_111))
            { 
                uint8_t *l_131 = (void*)0;
                // The test below stores into l_95 through this pointer: 0 when *g_115 is not null,
                // 1 when it is.
                uint8_t *l_132 = &l_95;
                int32_t l_135 = 0x29EA9C73L;
                const uint32_t l_136 = 0x7E9BEE6AL;
                int32_t l_183 = 0xBE1BD848UL;
                int32_t l_185[4][5][3] = {{{(-1),0x3E043930L,7},{0x3E043930L,(-1),(-1)},{7,(-1),0x3076AE70L},{(-1),0x3E043930L,1},{7,7,1}},{{0x3E043930L,(-1),0x3076AE70L},{(-1),7,(-1)},{(-1),0x3E043930L,7},{0x3E043930L,(-1),(-1)},{7,(-1),0x3076AE70L}},{{(-1),0x3E043930L,1},{7,7,1},{0x3E043930L,(-1),0x3076AE70L},{(-1),7,(-1)},{(-1),0x3E043930L,7}},{{0x3E043930L,(-1),(-1)},{7,(-1),0x3076AE70L},{(-1),0x3E043930L,1},{7,7,1},{0x3E043930L,(-1),0x3076AE70L}}};
                int i, j, k;
                // With g_115 set, the && gives 1, because 0 or 1 minus 115 is nonzero in a byte.
                // The product is then the low byte of g_107, negated. For g_107 = -4 that is 4, so
                // the branch is taken; a g_107 whose low byte is 0 leads to the else part.
                if ((safe_unary_minus_func_int32_t_s((safe_mul_func_int8_t_s_s((((void*)0 != g_115) && (safe_sub_func_uint8_t_u_u(((safe_div_func_uint16_t_u_u((safe_div_func_int16_t_s_s((p_51 >= (safe_mod_func_uint16_t_u_u((safe_rshift_func_uint8_t_u_u(p_51, (0 != (safe_div_func_uint32_t_u_u((g_106 | (safe_mul_func_uint8_t_u_u(((*l_132) = ((*g_115) == (void*)0)), ((safe_sub_func_int16_t_s_s(0x6C82, g_105[0][4][0])) < g_85)))), (**g_115)))))), 65535U))), p_51)), 0x35DC)) && 0x2ABCF54FL), l_135))), g_107)))))
                { 
                    uint16_t l_137 = 65533U;
                    uint16_t *l_150 = (void*)0;
                    uint16_t *l_151 = &l_137;
                    uint8_t *l_158[4];
                    int32_t *l_167 = &l_68;
                    int i;
                    for (i = 0; i < 4; i++)
                        l_158[i] = (void*)0;
                    // l_135 is 0x29EA9C73, so the break is taken. The short fill loop above is
                    // already closed, so it leaves the loop over p_51 and skips the updates at the
                    // end of the pass.
                    if (l_135)
                        break;
                    l_137 = l_136;
                    (*l_69) = (safe_div_func_uint32_t_u_u((0 || ((*l_79) = ((safe_div_func_uint16_t_u_u((safe_sub_func_int8_t_s_s(p_51, 7)), g_3)) > ((((*l_151) = ((+((0xF947 == ((safe_mul_func_uint16_t_u_u(l_137, (!6))) | (((((l_135 &= (safe_sub_func_int8_t_s_s(p_51, g_105[0][4][0]))) > p_51) < l_137) >= 0) <= (*g_116)))) > 0U)) != g_97)) >= g_85) == 0)))), (*p_52)));
                    l_103 ^= ((safe_rshift_func_uint8_t_u_u(((safe_mod_func_uint8_t_u_u(((*l_132) = p_51), (safe_add_func_uint8_t_u_u((((g_85 = p_51) > p_51) , (((l_161 = l_159) == &p_52) | ((safe_rshift_func_int16_t_s_s(g_97, 8)) , ((safe_mul_func_int16_t_s_s((g_67 | ((!(((*g_115) = l_167) == (((*p_53) <= l_102[0][2]) , l_167))) || (*l_167))), (**l_76))) ^ l_102[0][1])))), 0x35)))) >= g_105[0][0][0]), l_168)) >= p_51);
                }
                else
                { 
                    (*l_69) = (0x0BD878CCL ^ ((((*l_76) = (*g_115)) == (void*)0) >= ((65535U < (safe_add_func_uint32_t_u_u((0x9901 | ((safe_lshift_func_int16_t_s_u((-1), p_51)) || p_51)), (safe_add_func_int32_t_s_s((*p_52), (-1)))))) || 7)));
                }
                // Reached when the low byte of g_107 is 0. Unsigned byte, so 0 becomes 255.
                g_176--;
                // Ten passes, 0 to 45 in steps of 5, after which g_67 is 50. The 8-bit addition
                // cannot wrap, as the sums stay at or below 50.
                for (g_67 = 0; (g_67 <= 47); g_67 = safe_add_func_uint8_t_u_u(g_67, 5))
                { 
                    (*l_69) ^= (+((void*)0 == l_132));
                    // Ten decrements in total, modulo 256: from 1 the byte ends at 247.
                    --g_187;
                    (*l_69) = (l_111 != &g_80);
                }
                // Leaves the loop over p_51, not the g_67 loop above, when the integer behind
                // g_115 is nonzero. *g_115 must not be null here.
                if ((**g_115))
                    break;
            }
            else
            { 
                uint16_t **l_199 = (void*)0;
                uint16_t **l_200 = (void*)0;
                uint8_t *l_205 = &g_176;
                l_184 &= (g_108[4] ^ ((g_99 = (((*l_69) = (safe_div_func_uint32_t_u_u((safe_mul_func_uint8_t_u_u(254U, ((safe_rshift_func_int16_t_s_u(((l_201 = l_198) != (((**l_161) , ((*l_205) &= ((((((safe_mod_func_uint8_t_u_u(0xDA, 0xF4)) , &g_99) == &g_108[4]) == (safe_unary_minus_func_int32_t_s(((((**g_115) < (**g_115)) || g_186) & 65535U)))) , (void*)0) != (void*)0))) , l_78)), 5)) , 0x5C))), p_51))) | 0x8EFF3EB3UL)) != g_187));
            }
        }
        else
        { 
            const int8_t l_213 = 4;
            int32_t l_231 = 0xCE9AB821UL;
            int32_t l_232 = 0xEF97D826UL;
            if ((0xBA <= (g_107 != p_51)))
            { 
                uint8_t *l_214[2];
                uint8_t *l_227 = &g_187;
                int16_t *l_228 = &l_175;
                int32_t l_229 = (-5);
                uint16_t l_233[2][3];
                int i, j;
                for (i = 0; i < 2; i++)
                    l_214[i] = (void*)0;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 3; j++)
                        l_233[i][j] = 65535U;
                }
                l_233[1][0] = (((**g_115) & (l_232 = (l_231 = ((~(g_99 && 1U)) < (safe_mul_func_int16_t_s_s(((((safe_mul_func_uint8_t_u_u(((safe_lshift_func_uint16_t_u_s(l_213, 0)) >= (l_230 |= (((--g_176) || ((safe_div_func_int8_t_s_s((((((0U & (safe_lshift_func_uint16_t_u_u((((safe_sub_func_int8_t_s_s(((((safe_sub_func_int32_t_s_s((((l_198 != l_78) | (*p_53)) < ((((void*)0 != (*l_159)) || (**l_159)) < 0x70)), (**g_115))) , &g_85) == l_227) , (*l_69)), p_51)) > l_213) , 0xAC70), g_99))) , &g_105[0][4][0]) != l_228) >= l_213) , g_80), 1)) != l_229)) || g_67))), g_80)) < g_105[0][4][1]) | g_105[0][3][1]) > 2), 0)))))) != g_104);
            }
            else
            { 
                int16_t l_237 = 5;
                int32_t l_242 = 0x9F1BC87BUL;
                for (g_100 = (-4); (g_100 > 14); ++g_100)
                { 
                    int16_t l_238 = 1;
                    g_243++;
                }
                (*l_69) &= l_246;
                if (l_247)
                    continue;
            }
            for (g_243 = 0; (g_243 >= 57); g_243 = safe_add_func_uint8_t_u_u(g_243, 5))
            { 
                uint32_t l_278 = 0xA834AAA4UL;
                int32_t l_283 = 7;
                for (g_97 = 0; (g_97 <= 0); g_97 += 1)
                { 
                    uint16_t *l_253 = &g_108[3];
                    uint8_t *l_280 = (void*)0;
                    uint8_t *l_281 = &g_176;
                    uint32_t *l_282 = &l_88;
                    int i, j;
                    g_250 = g_250;
                    (*l_69) = ((((*l_79) = (safe_rshift_func_int8_t_s_s((l_74[g_97][(g_97 + 2)] != (((--(*l_253)) >= (*l_160)) , l_74[g_97][(g_97 + 1)])), (((*l_160) <= (safe_div_func_uint8_t_u_u((((safe_div_func_int32_t_s_s((-5), (*p_53))) <= ((((((((*l_282) ^= (safe_lshift_func_uint8_t_u_u(((*l_281) = (((safe_mul_func_uint8_t_u_u((safe_mul_func_uint16_t_u_u((g_268 != (g_271 = l_270)), ((safe_add_func_uint8_t_u_u((safe_rshift_func_uint16_t_u_u(((safe_add_func_uint32_t_u_u(p_51, (*g_116))) == 0x07), (*l_77))), g_97)) , l_278))), (-7))) < l_279) <= l_213)), g_67))) != l_278) , p_51) >= l_278) > l_232) , l_278) <= (**g_115))) > 0U), 0x25))) , (-2))))) >= l_283) > p_51);
                    if ((*g_116))
                        continue;
                    l_74[g_97][(g_97 + 1)] = p_52;
                }
                return l_231;
            }
            for (l_231 = 0; (l_231 == (-1)); l_231 = safe_sub_func_uint16_t_u_u(l_231, 8))
            { 
                if (l_213)
                    break;
            }
        }
        g_115 = &l_74[0][0];
        // 18 does not equal -2, so no pass runs and g_107 is left as it was, while g_104 keeps 18.
        for (g_104 = 18; (g_104 == (-2)); g_104 = safe_sub_func_uint32_t_u_u(g_104, 2))
        { 
            uint32_t l_290 = 4294967295U;
            int8_t *l_305 = &g_100;
            int8_t *l_309 = &l_247;
            int16_t *l_310 = &g_105[0][4][0];
            g_107 = (p_51 > (safe_add_func_uint8_t_u_u(255U, p_51)));
            l_290 = ((*l_69) = 0xAEFF7825UL);
            (*l_69) = ((safe_add_func_uint32_t_u_u((((safe_mul_func_uint8_t_u_u((((1U & (!((*l_310) &= (safe_lshift_func_uint16_t_u_s(((*l_198) = (safe_sub_func_int8_t_s_s(0x5B, ((((*l_309) = (safe_sub_func_uint16_t_u_u((safe_unary_minus_func_int16_t_s(((((*l_305) = (safe_rshift_func_uint16_t_u_s(p_51, ((g_85 < p_51) == 0xAD)))) > ((safe_rshift_func_int16_t_s_u(((*l_79) = (-4)), 11)) ^ g_104)) != (((((((-2) ^ l_308[3]) , l_290) , 253U) || g_187) , p_51) , g_97)))), g_108[1]))) && (**l_159)) || g_106)))), l_290))))) , 0U) | l_290), p_51)) | g_108[4]) >= (-7)), 0x04E641A2L)) <= (-4));
        }
        (*l_69) = ((&g_176 != l_311[0]) < ((((*l_79) &= 0xBD4E) , (safe_mul_func_uint8_t_u_u(((*l_319) ^= ((*l_318) = (g_243 <= (safe_sub_func_int32_t_s_s((*p_50), (g_250 != ((p_51 != (-7)) , l_316))))))), 0))) > p_51));
        (*l_69) = ((((g_240 &= 0) || ((*l_319) ^= ((((((((*l_198) &= p_51) <= ((p_51 <= (*l_77)) != (*l_69))) , &l_247) != (((safe_sub_func_uint8_t_u_u((*l_77), (safe_mul_func_int16_t_s_s((safe_sub_func_uint32_t_u_u(((0x83 != (**l_159)) != g_236), g_186)), p_51)))) && (*l_69)) , &l_247)) , g_240) == g_108[4]) , p_51))) , g_243) != (-1));
    }
    // 0 is not at least 9, so the loop merely sets g_99 to 0 and discards the value stored by the
    // main loop.
    for (g_99 = 0; (g_99 >= 9); ++g_99)
    { 
        l_328 = l_328;
    }
    (*g_115) = (void*)0;
    // 65530 becomes 65531; the 16-bit type wraps to 0 after 65535.
    ++g_329;
    // Read last, so if p_53 points at a global changed above, the caller gets the updated value.
    return (*p_53);
}





// Sets up, runs func_1 once, then folds the globals in a fixed order. The return value of func_1
// is dropped, so its effect on the CRC comes through g_9 alone.
int main (void)
{
    int i, j, k;
    // Passed to each transparent_crc call; nonzero would print the running CRC after every
    // variable, which helps to find the first value that differs between two builds.
    int print_hash_value = 0;
    platform_main_begin();
    // transparent_crc works from this table, so the call has to come before the first fold.
    crc32_gentab();
    func_1();
    transparent_crc(g_3, "g_3", print_hash_value);
    // Volatile, so it is loaded here; the value is 0 after the decrement in func_1.
    transparent_crc(g_9, "g_9", print_hash_value);
    transparent_crc(g_67, "g_67", print_hash_value);
    transparent_crc(g_80, "g_80", print_hash_value);
    transparent_crc(g_85, "g_85", print_hash_value);
    transparent_crc(g_97, "g_97", print_hash_value);
    transparent_crc(g_99, "g_99", print_hash_value);
    transparent_crc(g_100, "g_100", print_hash_value);
    transparent_crc(g_104, "g_104", print_hash_value);
    // Bounds repeat the declaration [1][5][2], so ten values are folded with the last index
    // running fastest. Changing a dimension means changing the matching bound here.
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 5; j++)
        {
            for (k = 0; k < 2; k++)
            {
                transparent_crc(g_105[i][j][k], "g_105[i][j][k]", print_hash_value);

            }
        }
    }
    transparent_crc(g_106, "g_106", print_hash_value);
    transparent_crc(g_107, "g_107", print_hash_value);
    for (i = 0; i < 5; i++)
    {
        transparent_crc(g_108[i], "g_108[i]", print_hash_value);

    }
    transparent_crc(g_176, "g_176", print_hash_value);
    transparent_crc(g_186, "g_186", print_hash_value);
    transparent_crc(g_187, "g_187", print_hash_value);
    transparent_crc(g_236, "g_236", print_hash_value);
    transparent_crc(g_239, "g_239", print_hash_value);
    transparent_crc(g_240, "g_240", print_hash_value);
    transparent_crc(g_241, "g_241", print_hash_value);
    transparent_crc(g_243, "g_243", print_hash_value);
    // Folds the named bit-field rather than the whole union, since the bits outside f0 are not
    // part of its value. Here it is 6.
    transparent_crc(g_317.f0, "g_317.f0", print_hash_value);
    transparent_crc(g_329, "g_329", print_hash_value);
    // Twelve elements, each contributing its three-bit f0; swapping the loops would change the
    // order and with it the CRC.
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 3; j++)
        {
            for (k = 0; k < 1; k++)
            {
                transparent_crc(g_399[i][j][k].f0, "g_399[i][j][k].f0", print_hash_value);

            }
        }
    }
    transparent_crc(g_407, "g_407", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_410[i].f0, "g_410[i].f0", print_hash_value);

    }
    // g_419 is folded element by element, while g_418 and g_417, which lead to it, are left out
    // because addresses can differ between runs and builds.
    for (i = 0; i < 5; i++)
    {
        transparent_crc(g_419[i], "g_419[i]", print_hash_value);

    }
    transparent_crc(g_491, "g_491", print_hash_value);
    transparent_crc(g_512.f0, "g_512.f0", print_hash_value);
    transparent_crc(g_532, "g_532", print_hash_value);
    transparent_crc(g_537.f0, "g_537.f0", print_hash_value);
    transparent_crc(g_585, "g_585", print_hash_value);
    for (i = 0; i < 5; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_600[i][j].f0, "g_600[i][j].f0", print_hash_value);

        }
    }
    transparent_crc(g_606.f0, "g_606.f0", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_647[i], "g_647[i]", print_hash_value);

    }
    transparent_crc(g_694, "g_694", print_hash_value);
    transparent_crc(g_720, "g_720", print_hash_value);
    transparent_crc(g_729, "g_729", print_hash_value);
    transparent_crc(g_747, "g_747", print_hash_value);
    transparent_crc(g_767, "g_767", print_hash_value);
    transparent_crc(g_781, "g_781", print_hash_value);
    transparent_crc(g_822, "g_822", print_hash_value);
    transparent_crc(g_832, "g_832", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 5; j++)
        {
            transparent_crc(g_849[i][j], "g_849[i][j]", print_hash_value);

        }
    }
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_850[i], "g_850[i]", print_hash_value);

    }
    transparent_crc(g_851, "g_851", print_hash_value);
    transparent_crc(g_852, "g_852", print_hash_value);
    transparent_crc(g_859, "g_859", print_hash_value);
    transparent_crc(g_871, "g_871", print_hash_value);
    transparent_crc(g_973, "g_973", print_hash_value);
    transparent_crc(g_984, "g_984", print_hash_value);
    // This also covers the element that g_1737 points to, g_989[0][3].
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_989[i][j], "g_989[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_994, "g_994", print_hash_value);
    transparent_crc(g_1039, "g_1039", print_hash_value);
    transparent_crc(g_1040, "g_1040", print_hash_value);
    transparent_crc(g_1098.f0, "g_1098.f0", print_hash_value);
    transparent_crc(g_1136.f0, "g_1136.f0", print_hash_value);
    transparent_crc(g_1140.f0, "g_1140.f0", print_hash_value);
    transparent_crc(g_1178.f0, "g_1178.f0", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 5; j++)
        {
            transparent_crc(g_1319[i][j], "g_1319[i][j]", print_hash_value);

        }
    }
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_1389[i].f0, "g_1389[i].f0", print_hash_value);

    }
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 5; j++)
        {
            for (k = 0; k < 1; k++)
            {
                transparent_crc(g_1431[i][j][k].f0, "g_1431[i][j][k].f0", print_hash_value);

            }
        }
    }
    transparent_crc(g_1486.f0, "g_1486.f0", print_hash_value);
    transparent_crc(g_1690.f0, "g_1690.f0", print_hash_value);
    // Folds 7, 4, 7, then 7, 7, 1, then 7, 7, 7 and 7, 7, 7 as the f0 values of the four rows.
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_1709[i][j].f0, "g_1709[i][j].f0", print_hash_value);

        }
    }
    transparent_crc(g_1739, "g_1739", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_1808[i][j], "g_1808[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_1814.f0, "g_1814.f0", print_hash_value);
    transparent_crc(g_1815.f0, "g_1815.f0", print_hash_value);
    transparent_crc(g_1830.f0, "g_1830.f0", print_hash_value);
    transparent_crc(g_1872, "g_1872", print_hash_value);
    transparent_crc(g_1905, "g_1905", print_hash_value);
    transparent_crc(g_1909, "g_1909", print_hash_value);
    transparent_crc(g_1913, "g_1913", print_hash_value);
    transparent_crc(g_1964.f0, "g_1964.f0", print_hash_value);
    transparent_crc(g_1986, "g_1986", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_2009[i], "g_2009[i]", print_hash_value);

    }
    transparent_crc(g_2156.f0, "g_2156.f0", print_hash_value);
    transparent_crc(g_2168.f0, "g_2168.f0", print_hash_value);
    transparent_crc(g_2187.f0, "g_2187.f0", print_hash_value);
    transparent_crc(g_2232, "g_2232", print_hash_value);
    transparent_crc(g_2279.f0, "g_2279.f0", print_hash_value);
    // Takes the CRC after the last fold and inverts all 32 bits, as CRC-32 does at its end. A fold
    // added below this call would not count.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
