/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 282 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --unions --bitfields --max-funcs 8 --max-block-depth 4 --max-block-size 5 --max-array-dim 3 --max-array-len-per-dim 5 --max-struct-fields 8 --max-union-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Exercises C integer conversion, pointer, union and volatile semantics, then condenses the
// resulting global state into one checksum. main builds the CRC table, calls func_1 once, feeds
// selected globals to transparent_crc in a fixed order and passes the final value to
// platform_main_end. One nested condition in func_1 drives the other functions: func_46 runs
// inside func_37, whose result goes to func_32, followed by func_27, func_22, func_12 and func_2.
// They communicate less through return values than through globals, often reached by pointer
// chains such as g_143 to g_144 to g_42. An initial value, a wrapping counter or the order of the
// hash calls therefore all affect the printed checksum.
static long __undefined;


// Both members start at the same address, so a write to f1 replaces two of the four bytes of f0.
// On a little-endian target, f0 = 0x9172C2E8 reads back as f1 = 0xC2E8. func_1 relies on this
// overlap, holding a pointer to f1 of g_42[0] while g_144 points to its f0.
union U0 {
   int32_t  f0;
   uint16_t  f1;
};

// The volatile in f0 qualifies the pointer itself, not the int8_t it points to. A brace
// initializer sets the first member, so {0} makes f0 a null pointer.
union U1 {
   int8_t * volatile  f0;
   int16_t  f1;
   int32_t  f2;
};

// f1 holds 11 bits, so a stored value is reduced modulo 2048 and its address cannot be taken. An
// initializer such as {0x6F} goes to the signed byte f0, not to the bit-field.
union U2 {
   int8_t  f0;
   unsigned f1 : 11;
};

// f1, f2 and f3 name the same two bytes. Access through f1 or f2 is volatile, while access through
// f3 is volatile only if the object is.
union U3 {
   int8_t * volatile  f0;
   volatile int16_t  f1;
   volatile int16_t  f2;
   int16_t  f3;
   int8_t * f4;
};

// f0 and f4 have the same width and offset, so f4 reads back exactly what was stored in f0,
// without the volatile access. f1 and f2 see only part of that value.
union U4 {
   volatile uint32_t  f0;
   int16_t  f1;
   volatile uint8_t  f2;
   int8_t * f3;
   uint32_t  f4;
};

// func_1 returns this type by value. Writing f1 changes one byte of f0 and leaves the other three
// as they were.
union U5 {
   int32_t  f0;
   uint8_t  f1;
};

// Storing to f1 alters a single byte of f0, so a loop that counts in f1 also changes what f0
// reads.
union U6 {
   volatile uint32_t  f0;
   uint8_t  f1;
};


static int8_t g_9 = 8;
// Constants above the int32_t maximum are converted to negative values. func_1 overwrites element
// [1][2] through l_18.
static int32_t g_19[3][4] = {{0x9ED02E88UL,0x49BC00EAL,0xBB9CF7D1UL,0xBB9CF7D1UL},{0xD5D08818UL,0xD5D08818UL,0x9ED02E88UL,0xBB9CF7D1UL},{0,0x49BC00EAL,0,0x9ED02E88UL}};
static union U0 g_42[1] = {{0x9172C2E8UL}};
static volatile int32_t g_45[5][2] = {{0x1919B17CL,0},{0xEE00B46FUL,0},{0x1919B17CL,0xEE00B46FUL},{0xD16CF057UL,0xD16CF057UL},{0xD16CF057UL,0xEE00B46FUL}};
// The pointer is const, so writes through g_44 land in g_45[2][0], which starts at 0x1919B17C.
static volatile int32_t * const g_44 = &g_45[2][0];
static volatile int32_t *g_49[2][5] = {{(void*)0,(void*)0,(void*)0,(void*)0,(void*)0},{&g_45[4][0],&g_45[4][0],&g_45[4][0],&g_45[4][0],&g_45[4][0]}};
// g_48 points at slot [0][1] of g_49, not at an integer. Storing through *g_48 replaces the
// pointer in that slot, and g_360 and g_1413 start out naming the same slot.
static volatile int32_t ** volatile g_48 = &g_49[0][1];
// 0x8BF9 does not fit in int16_t and becomes -29703. func_37 later clears it and func_22 then sets
// it to 9, so the order of those calls decides the hashed value.
static int16_t g_56 = 0x8BF9;
// f0 is -1, so all its bits are set and f1 reads 255.
static volatile union U5 g_59 = {-1};
static volatile union U5 *g_58 = &g_59;
static volatile uint32_t g_64[2] = {0x42A635BDL,0x42A635BDL};
static uint32_t g_78 = 4294967290U;
static int16_t g_87[1] = {0};
static uint8_t g_91 = 0U;
static volatile uint32_t g_104 = 8U;
static union U2 g_114 = {0x6F};
static uint32_t g_118 = 3U;
// func_27 returns the address of this byte.
static int8_t g_119 = 3;
static volatile union U1 g_140 = {0};
// Start of the main alias chain: g_143 points to g_144, which points to g_42[0].f0. A write
// through **g_143 changes g_42, whereas a write through *g_143 retargets g_144 for later users.
static int32_t *g_144 = &g_42[0].f0;
static int32_t **g_143 = &g_144;
static union U3 g_171 = {0};
static volatile union U1 g_174 = {0};
static uint32_t *g_199 = (void*)0;
// g_199 starts out null, so *g_198 yields a null pointer that may be compared but not
// dereferenced.
static uint32_t **g_198 = &g_199;
static volatile uint32_t g_221 = 0xE485B327UL;
static union U5 g_226 = {0x6BBF8BFFL};
static union U4 g_227 = {4294967291U};
static union U3 g_230 = {0};
static volatile union U4 g_243 = {4294967288U};
// The five entries are aliases of the single byte g_91, so a store through one is visible through
// the others.
static uint8_t *g_246[5] = {&g_91,&g_91,&g_91,&g_91,&g_91};
static uint32_t g_275 = 0xB6227447UL;
static const volatile union U1 g_296 = {0};
static int8_t g_305 = 0x42;
static volatile uint16_t g_319 = 0x3BE9;
static volatile union U4 *g_330[4] = {(void*)0,(void*)0,(void*)0,(void*)0};
static volatile union U4 ** volatile g_329[5][3] = {{&g_330[1],&g_330[0],&g_330[1]},{&g_330[0],&g_330[0],&g_330[0]},{&g_330[1],&g_330[0],&g_330[1]},{&g_330[0],&g_330[0],&g_330[0]},{&g_330[1],&g_330[0],&g_330[1]}};
static const union U2 ** volatile g_336 = (void*)0;
static union U1 g_358 = {0};
static volatile int32_t ** volatile g_360 = &g_49[0][1];
static uint32_t g_394 = 0x67E793F1L;
static union U3 g_408 = {0};
static int32_t g_413 = (-4);
static uint8_t g_428 = 0x2F;
static volatile union U1 g_439 = {0};
// 0xE0 converts to -32 in int8_t. g_1564 points here, so *g_1564 reads or writes this value.
static int8_t g_466 = 0xE0;
static uint8_t g_483 = 255U;
static union U0 *g_508 = &g_42[0];
static union U0 * volatile *g_507[2][4] = {{&g_508,&g_508,&g_508,&g_508},{&g_508,&g_508,&g_508,&g_508}};
static union U3 g_527[1][5] = {{{0},{0},{0},{0},{0}}};
static const uint32_t *g_533 = &g_394;
// Reads through **g_532 and *g_533 reach g_394. The const applies only to these access paths,
// since func_1 can still modify g_394 directly.
static const uint32_t **g_532 = &g_533;
static union U6 g_564[2] = {{0xAFDBF246UL},{0xAFDBF246UL}};
static volatile union U3 g_582[1][1] = {{{0}}};
static const volatile union U3 *g_581 = &g_582[0][0];
static const volatile union U3 ** volatile g_580[4] = {&g_581,&g_581,&g_581,&g_581};
static union U3 g_585 = {0};
static union U3 *g_587 = &g_230;
static union U4 *g_590[3][4][4] = {{{&g_227,&g_227,&g_227,&g_227},{&g_227,&g_227,&g_227,&g_227},{&g_227,&g_227,&g_227,&g_227},{&g_227,&g_227,&g_227,&g_227}},{{&g_227,&g_227,&g_227,&g_227},{&g_227,&g_227,&g_227,&g_227},{&g_227,&g_227,&g_227,&g_227},{&g_227,&g_227,&g_227,&g_227}},{{&g_227,&g_227,&g_227,&g_227},{&g_227,&g_227,&g_227,&g_227},{&g_227,&g_227,&g_227,&g_227},{&g_227,&g_227,&g_227,&g_227}}};
static volatile int32_t ** volatile g_591 = (void*)0;
static const int32_t g_599 = 0x6C7B3431L;
// Both entries watch g_42[0].f0 through a pointer to const, so the value seen still changes when
// g_42 is written by another path.
static const int32_t *g_600[2] = {&g_42[0].f0,&g_42[0].f0};
static uint8_t g_631 = 250U;
static volatile union U3 g_643 = {0};
static union U6 g_720[5] = {{0xB6F7C486UL},{0xB6F7C486UL},{0xB6F7C486UL},{0xB6F7C486UL},{0xB6F7C486UL}};
// g_721 points to g_226, and g_1513 holds the address of g_721. Setting *g_1513 or any other
// pointer to g_721 therefore changes which union *g_721 copies.
static union U5 *g_721 = &g_226;
static int32_t g_724 = 1;
static int32_t *g_726 = &g_724;
static int32_t * const *g_725[4][2] = {{(void*)0,&g_726},{(void*)0,&g_726},{(void*)0,&g_726},{(void*)0,&g_726}};
// The value -1 matters to control flow. func_1 compares it with a 0 or 1 result, so the inequality
// holds for either outcome.
static int32_t g_730[1] = {(-1)};
static const volatile int8_t * volatile g_739[3][1] = {{(void*)0},{(void*)0},{(void*)0}};
static const volatile int8_t * volatile * volatile g_738 = &g_739[1][0];
static volatile union U6 g_776 = {0x05FA9BB6L};
static const volatile union U1 * const g_787[2] = {&g_296,&g_296};
// **g_786 reaches g_296 through g_787[0], and each level carries its own qualifiers.
static const volatile union U1 * const * volatile g_786 = &g_787[0];
static uint8_t g_815[1][3][3] = {{{0xA6,1U,0xA6},{0x77,0x77,0x77},{0xA6,1U,0xA6}}};
static volatile union U3 g_904 = {0};
static union U6 g_930 = {0U};
static const union U0 *g_949 = (void*)0;
static const union U0 ** volatile g_948[4] = {&g_949,&g_949,&g_949,&g_949};
static union U4 g_1020 = {0x05116B75L};
static volatile union U1 g_1027 = {0};
static volatile union U1 g_1033 = {0};
static uint32_t g_1054 = 0x7A16FE3EL;
static union U6 g_1077 = {4294967289U};
static union U3 ** const  volatile g_1079 = (void*)0;
static union U3 *g_1081 = &g_585;
// *g_1080 is the pointer g_1081, which initially refers to g_585.
static union U3 ** volatile g_1080 = &g_1081;
static volatile int32_t g_1109 = 0x83132E41UL;
static volatile union U6 g_1130 = {1U};
static union U1 g_1146 = {0};
static union U4 g_1152 = {0x5FEEC62CL};
static const volatile union U1 *g_1167 = &g_1027;
static const volatile union U1 ** volatile g_1166 = &g_1167;
static volatile union U1 g_1171 = {0};
static volatile int32_t ** volatile g_1188 = &g_49[1][4];
static int32_t *g_1200 = &g_226.f0;
static union U6 g_1222[1][2][1] = {{{{0xDA77F9C9UL}},{{0xDA77F9C9UL}}}};
static volatile union U6 g_1259 = {1U};
static const union U0 g_1266 = {0xAB5B6ED9UL};
static uint32_t g_1274 = 4294967292U;
static volatile union U1 g_1278 = {0};
static volatile union U4 g_1279 = {0xB806FD7FUL};
static union U1 g_1281 = {0};
static union U1 *g_1280 = &g_1281;
static uint16_t *g_1286 = (void*)0;
static union U3 g_1297[4][2][4] = {{{{0},{0},{0},{0}},{{0},{0},{0},{0}}},{{{0},{0},{0},{0}},{{0},{0},{0},{0}}},{{{0},{0},{0},{0}},{{0},{0},{0},{0}}},{{{0},{0},{0},{0}},{{0},{0},{0},{0}}}};
static volatile union U6 g_1330 = {0xE0C3E46CUL};
static union U3 g_1352[3] = {{0},{0},{0}};
static union U4 g_1358[2][2] = {{{4294967295U},{4294967295U}},{{4294967295U},{4294967295U}}};
static volatile union U4 g_1405[4][1][3] = {{{{1U},{1U},{1U}}},{{{1U},{1U},{1U}}},{{{1U},{1U},{1U}}},{{{1U},{1U},{1U}}}};
static volatile union U6 g_1411 = {4294967295U};
static volatile int32_t ** volatile g_1413 = &g_49[0][1];
static union U1 g_1425 = {0};
static union U5 **g_1513 = &g_721;
static volatile union U1 g_1524 = {0};
static volatile int32_t ** volatile g_1539 = &g_49[1][2];
static int8_t *g_1564 = &g_466;
static int8_t **g_1563[2][3] = {{&g_1564,&g_1564,&g_1564},{&g_1564,&g_1564,&g_1564}};
static const union U6 g_1591 = {0xF767D3FEUL};
static volatile union U6 g_1599 = {0U};
static const union U2 *g_1633 = &g_114;
// **g_1632 reads g_114 through g_1633, giving const access to an object that is itself writable.
static const union U2 **g_1632 = &g_1633;
static union U6 *g_1645 = &g_564[1];
static volatile union U4 g_1661 = {0xE51FEF49UL};
static union U4 g_1670 = {0x70EAC049L};



// These prototypes let func_1 come first in the file and call functions that are defined below it.
static union U5  func_1(void);
static int32_t  func_2(int8_t  p_3, int8_t * p_4, int8_t  p_5, const int8_t * p_6);
static uint8_t  func_12(uint32_t  p_13, int16_t  p_14);
static uint16_t  func_22(int8_t * p_23, int32_t  p_24, int32_t * p_25, const union U2  p_26);
static int8_t * func_27(int32_t  p_28);
static uint8_t  func_32(int8_t * p_33, int8_t * p_34, uint16_t  p_35, const int8_t * p_36);
static int8_t * func_37(union U0  p_38, int32_t  p_39, int8_t * p_40, uint8_t  p_41);
static uint32_t  func_46(int16_t  p_47);




// Returns a union copied by value. Most of the work happens in the arguments of the first if,
// whose calls change globals as a side effect. The locals are given fixed values before that, so
// the result depends on the globals and not on indeterminate memory.
static union U5  func_1(void)
{ 
    int32_t l_7[5][4][1] = {{{(-1)},{1},{(-1)},{(-1)}},{{1},{(-1)},{(-1)},{1}},{{(-1)},{(-1)},{1},{(-1)}},{{(-1)},{1},{(-1)},{(-1)}},{{5},{1},{1},{5}}};
    int8_t *l_8 = &g_9;
    int32_t *l_17 = (void*)0;
    int32_t *l_18 = &g_19[1][2];
    int16_t l_31 = 0xB416;
    int8_t *l_43[4][5][1] = {{{&g_9},{&g_9},{&g_9},{&g_9},{&g_9}},{{&g_9},{&g_9},{&g_9},{&g_9},{&g_9}},{{&g_9},{&g_9},{&g_9},{&g_9},{&g_9}},{{&g_9},{&g_9},{&g_9},{&g_9},{&g_9}}};
    int32_t l_972[5][3] = {{0,0,0x7845EDF5L},{9,0xA5AD1F86UL,1},{0x8373B7E1UL,0,0x8373B7E1UL},{0x8373B7E1UL,9,0},{9,0x8373B7E1UL,0x8373B7E1UL}};
    uint8_t l_984[3][1];
    // Aliases the low-offset half of g_42[0], so an assignment through l_988 also changes the
    // value read through g_144 while that still points to g_42[0].f0.
    uint16_t *l_988 = &g_42[0].f1;
    union U0 l_998[1][1][3] = {{{{0x268D4232L},{0x268D4232L},{0x268D4232L}}}};
    // Keeps a constant route to g_226 that stays valid even after g_721 has been changed.
    union U5 * const l_1005 = &g_226;
    int32_t l_1041 = 0xB369F04EUL;
    uint32_t l_1089 = 4294967293U;
    uint8_t l_1116 = 1U;
    uint32_t l_1219 = 4294967287U;
    int16_t l_1227 = 0xEAC4;
    const union U4 *l_1298 = (void*)0;
    int16_t l_1343 = (-1);
    uint16_t l_1406 = 65535U;
    int16_t l_1438 = (-1);
    uint32_t l_1500[3];
    uint32_t l_1505 = 0x1446A4BFL;
    union U5 **l_1521 = &g_721;
    union U0 l_1566 = {-1};
    union U1 * const * const l_1630 = &g_1280;
    union U2 l_1641 = {5};
    int32_t l_1681 = 0xCF112DA5UL;
    int i, j, k;
    // l_984 and l_1500 have no initializer and must be filled before use. The nested loop sets the
    // three bytes of l_984 to 0xF1.
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
            l_984[i][j] = 0xF1;
    }
    for (i = 0; i < 3; i++)
        l_1500[i] = 0x39AC32F2L;
    // Arguments are evaluated innermost first. func_37 returns &g_9 to func_32, whose result is
    // discarded by a comma so that func_27 receives g_9, which is 8. func_22 returns 0xA39F, which
    // differs from -1, so that comparison is 0. func_12 returns 0xCE and subtracting 1 gives 0xCD,
    // which is -51 as int8_t. func_2 returns -51, which is not <= 0U once converted to unsigned.
    // The resulting 0 differs from g_730[0], which is -1, so the test succeeds.
    if (((func_2(l_7[4][2][0], l_8, (safe_sub_func_uint8_t_u_u(func_12(((void*)0 == &g_9), (safe_mod_func_int32_t_s_s(((*l_18) = 0xCADD6352UL), ((safe_lshift_func_int16_t_s_s(((g_9 & (func_22(func_27(((safe_mul_func_int8_t_s_s(l_31, (g_9 ^ func_32(func_37(g_42[0], g_42[0].f0, l_43[2][0][0], g_9), &g_9, g_9, &g_9)))) , g_9)), l_7[4][2][0], (*g_143), g_114) == (-1))) > 0x85640B9BUL), 12)) & l_972[0][1])))), 1)), l_8) <= 0U) != g_730[0]))
    { 
        // Copies g_226 through g_721. The calls above leave f0 at 0x6BBF8BFF, because the loop in
        // func_2 that could change it is not entered.
        return (*g_721);
    }
    else
    { 
        uint32_t *l_987 = &g_78;
        int32_t l_991 = 0x22FEA855L;
        int16_t l_995 = 0x98B3;
        union U0 *l_1004 = &g_42[0];
        int16_t l_1011[2];
        int32_t l_1012 = 0x12C1D60AL;
        uint8_t l_1050 = 248U;
        uint8_t **l_1057 = (void*)0;
        int32_t l_1108 = 1;
        int32_t l_1110[4];
        int8_t l_1114 = 0x6A;
        union U3 *l_1143[4][4] = {{&g_527[0][4],(void*)0,&g_527[0][4],(void*)0},{&g_527[0][4],(void*)0,&g_527[0][4],(void*)0},{&g_527[0][4],(void*)0,&g_527[0][4],(void*)0},{&g_527[0][4],(void*)0,&g_527[0][4],(void*)0}};
        uint8_t l_1220 = 255U;
        union U2 l_1261 = {-1};
        const uint16_t *l_1271 = (void*)0;
        union U4 *l_1296 = &g_1152;
        int32_t l_1423[1];
        int32_t *l_1431 = &g_42[0].f0;
        int32_t *l_1432 = &l_1110[3];
        int32_t *l_1433 = &g_42[0].f0;
        int32_t *l_1434 = (void*)0;
        int32_t *l_1435 = &l_972[0][1];
        int32_t *l_1436 = &g_730[0];
        int32_t *l_1437[1][3];
        uint32_t l_1439 = 0U;
        union U1 *l_1452 = (void*)0;
        int16_t l_1471 = 0xFC85;
        int16_t l_1473 = 0;
        int16_t l_1482 = 0x6716;
        uint32_t l_1483[1][2];
        const int32_t l_1495 = 0x53A8F5FBL;
        uint32_t l_1522 = 4294967295U;
        int32_t **l_1601[1][5];
        int i, j;
        // These loops give the arrays declared without initializers their starting values, so that
        // later compound assignments read defined contents.
        for (i = 0; i < 2; i++)
            l_1011[i] = 2;
        for (i = 0; i < 4; i++)
            l_1110[i] = 0x836518D8UL;
        for (i = 0; i < 1; i++)
            l_1423[i] = (-7);
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 3; j++)
                l_1437[i][j] = &g_730[0];
        }
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 2; j++)
                l_1483[i][j] = 0xB144DFD1UL;
        }
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 5; j++)
                l_1601[i][j] = &g_726;
        }
        // f1 is a uint8_t, so -3 becomes 253 and the count wraps: 253, 254, 255, then 0 to 30,
        // which makes 34 passes. Each one increments l_984[1][0], taking it from 241 to 275,
        // stored as 19. An ordered comparison such as < 31 would stop at once.
        for (g_930.f1 = (-3); (g_930.f1 != 31); g_930.f1++)
        { 
            l_984[1][0]++;
        }
        // The comparison with null yields 0 or 1 and is XORed into g_42[0].f0. With g_199 null the
        // XOR changes nothing, and the value, still non-zero, is copied to g_19[1][2] and selects
        // the first branch.
        if (((*l_18) = ((**g_143) ^= ((l_987 = (*g_198)) != (void*)0))))
        { 
            const uint8_t l_1001 = 0x84;
            int32_t l_1002 = 0;
            union U0 * const l_1003 = &g_42[0];
            uint32_t l_1035 = 0xF218D87EUL;
            uint32_t l_1065 = 1U;
            union U5 **l_1083 = &g_721;
            int32_t l_1111 = 0xF0E3AD9FUL;
            int32_t l_1112 = 5;
            int32_t l_1113 = 0xBCFE7B5CUL;
            int32_t l_1115 = 1;
            uint8_t l_1119[3];
            uint8_t *l_1131 = &g_631;
            int8_t l_1142 = 0x98;
            int i;
            // The for loop fills the counters before the decrement of l_1119[1] further down.
            for (i = 0; i < 3; i++)
                l_1119[i] = 0x2D;
            (*g_144) = (-1);
            (**g_143) ^= (0x659BC572L <= (((((l_988 = l_988) != ((safe_div_func_uint8_t_u_u(l_991, (safe_mul_func_uint8_t_u_u(((safe_unary_minus_func_uint32_t_u(4294967294U)) & (l_995 , (safe_add_func_uint16_t_u_u(((((l_1002 &= ((((((((l_998[0][0][2] , (g_930 , ((l_995 < (safe_div_func_int32_t_s_s(0x16E960D4L, l_1001))) , 4U))) ^ (*g_533)) == g_275) | g_724) , 1) > l_991) | l_1001) || l_1001)) , (-1)) ^ g_394) | g_724), g_114.f0)))), (*l_18))))) , (void*)0)) , l_991) < l_1001) | (-1)));
            // Both pointers were initialized to &g_42[0] and neither is reassigned, so they
            // compare equal.
            if ((l_1003 == l_1004))
            { 
                union U5 **l_1006 = &g_721;
                int32_t l_1009 = 1;
                int16_t *l_1010[5] = {(void*)0,(void*)0,(void*)0,(void*)0,(void*)0};
                int32_t l_1034 = (-1);
                int32_t l_1051[1][3][2] = {{{0x5BBF0180L,0x5BBF0180L},{0x5BBF0180L,0x5BBF0180L},{0x5BBF0180L,0x5BBF0180L}}};
                uint16_t l_1074 = 0xC385;
                int i, j, k;
                (*l_1006) = l_1005;
                // The read of *g_581 is a volatile access whose value the comma discards.
                // l_1011[0] is 2, and bit 1 of l_991 (low byte 0x55) is clear, so the AND stores
                // 0. The product is then 0 and l_1012 keeps 0x12C1D60A.
                l_1012 |= (safe_mul_func_int16_t_s_s((l_1009 , g_394), (l_1011[0] &= ((*g_581) , l_991))));
                // 0xB216 ^ 1 is 0xB217, or -19945 as int16_t. The guarded left shift returns a
                // negative left operand unchanged, and its complement, 19944, is non-zero.
                if ((~(safe_lshift_func_int16_t_s_s((0xB216 ^ 1), 9))))
                { 
                    int32_t l_1032 = 0x02A9B9ABL;
                    uint32_t *l_1036[3];
                    int32_t l_1042 = 1;
                    union U0 l_1064 = {0x200726B3L};
                    int i;
                    // The three entries share one target, so a write through any of them would
                    // change l_1035.
                    for (i = 0; i < 3; i++)
                        l_1036[i] = &l_1035;
                    (*l_18) = ((g_114.f1 = (safe_div_func_int8_t_s_s((safe_sub_func_uint8_t_u_u(l_1009, (g_1020 , (safe_rshift_func_int16_t_s_s(((safe_mod_func_int32_t_s_s(((safe_sub_func_int8_t_s_s(((*l_1003) , 0x5E), (g_1027 , ((l_1034 = ((safe_add_func_uint16_t_u_u(l_1009, (safe_sub_func_int16_t_s_s(g_815[0][1][0], l_1032)))) <= (g_1033 , l_1009))) | l_1035)))) , l_1035), l_1032)) & l_1032), g_42[0].f0))))), l_1035))) == 4294967295U);
                    (*g_143) = &l_1009;
                    (*g_144) = (*g_44);
                    // The left operand of || contains a non-zero constant, so the update of l_1042
                    // on its right is skipped, while the assignment to l_1041 on the left does
                    // happen. The final && reduces the mask to 0 or 1. Bit 0 of 0x5BBF0180 is
                    // clear, so the element becomes 0 with either mask. g_144 points to l_1009 by
                    // now, so *g_144 reads that local and not g_42.
                    l_1051[0][2][0] &= ((safe_mod_func_int32_t_s_s((((0x9408027FUL | (safe_lshift_func_uint16_t_u_s((l_1041 = l_1002), 4))) || (((*g_581) , ((l_1042 &= l_991) & l_995)) , (~l_1011[0]))) | (*l_18)), ((safe_add_func_int32_t_s_s((*g_144), (((((safe_mod_func_int32_t_s_s((safe_mod_func_int8_t_s_s(0x3F, 0x89)), (-1))) ^ l_1050) , l_1034) >= 0x2F) && (-6)))) , (**g_532)))) && 0x43);
                    (*g_143) = ((((((safe_mul_func_int8_t_s_s(g_1054, (safe_div_func_int16_t_s_s(((void*)0 != l_1057), (safe_mul_func_int8_t_s_s((safe_lshift_func_uint16_t_u_s(((*l_988) = (safe_lshift_func_int8_t_s_s(((3 && (&g_49[0][1] != &g_600[1])) < 0x3B), (((l_1064 , (-8)) || l_1032) > 0xF484)))), g_720[4].f1)), l_1050)))))) > l_1065) || l_1001) > g_45[2][0]) != l_1065) , &l_1002);
                }
                else
                { 
                    uint16_t l_1066 = 65534U;
                    int32_t l_1069[4] = {0,0,0,0};
                    int32_t *l_1070 = &l_1051[0][1][0];
                    int32_t *l_1071 = &l_972[3][1];
                    int32_t *l_1072 = &g_413;
                    int32_t *l_1073[2];
                    union U3 **l_1078 = &g_587;
                    int i;
                    // Both slots refer to the same element of l_1051.
                    for (i = 0; i < 2; i++)
                        l_1073[i] = &l_1051[0][1][1];
                    (*g_144) |= (g_483 == 0);
                    l_1066--;
                    --l_1074;
                    (*g_1080) = (g_1077 , ((*l_1078) = &g_171));
                }
            }
            else
            { 
                union U5 **l_1082 = &g_721;
                int32_t *l_1084 = &g_730[0];
                int32_t *l_1085 = (void*)0;
                int32_t *l_1086 = &g_19[2][0];
                int32_t *l_1087 = &l_972[0][1];
                int32_t *l_1088 = &l_1012;
                // l_1083 is cleared inside the comparison. l_1082 still holds &g_721, so the
                // result is 1 and the AND keeps only bit 0 of l_991: 0x22FEA855 becomes 1.
                l_991 &= (l_1082 != (l_1083 = (void*)0));
                (*g_144) &= l_1001;
                l_1089++;
            }
            // The step goes through uint16_t and converts back on assignment: -13 is 65523, adding
            // 7 gives 65530, stored as -6. The passes see -13, -6 and 1, and the loop ends at 8.
            for (g_56 = (-13); (g_56 <= 7); g_56 = safe_add_func_uint16_t_u_u(g_56, 7))
            { 
                int32_t *l_1094 = (void*)0;
                int32_t *l_1095 = (void*)0;
                int32_t *l_1096 = &g_730[0];
                int32_t *l_1097 = &l_972[4][2];
                int32_t *l_1098 = &g_413;
                int32_t *l_1099 = &g_19[1][2];
                int32_t *l_1100 = &l_998[0][0][2].f0;
                int32_t *l_1101 = &l_1002;
                int32_t *l_1102 = &l_998[0][0][2].f0;
                int32_t *l_1103 = &g_42[0].f0;
                int32_t *l_1104 = &l_972[0][1];
                int32_t *l_1105 = &l_972[0][1];
                int32_t *l_1106 = (void*)0;
                int32_t *l_1107[5][1][2] = {{{&l_998[0][0][2].f0,&l_998[0][0][2].f0}},{{&l_998[0][0][2].f0,&l_998[0][0][2].f0}},{{&l_998[0][0][2].f0,&l_998[0][0][2].f0}},{{&l_998[0][0][2].f0,&l_998[0][0][2].f0}},{{&l_998[0][0][2].f0,&l_998[0][0][2].f0}}};
                int i, j, k;
                (*g_44) = 0x370A358FL;
                // l_1116 starts at 1 and wraps as an unsigned byte, so three passes give 0, 255
                // and 254.
                l_1116--;
                --l_1119[1];
            }
            // l_1001 is a non-zero constant, so || stops before the increment of *l_1131 and g_631
            // keeps its value. ANDing with -8 clears the low three bits, which makes l_1108 a
            // multiple of 8.
            l_1108 = ((safe_lshift_func_uint16_t_u_u(g_227.f1, (safe_sub_func_uint32_t_u_u((1U && ((safe_div_func_int8_t_s_s((safe_rshift_func_uint8_t_u_u((g_1130 , (l_1001 || (++(*l_1131)))), ((safe_mod_func_uint16_t_u_u((0U & (safe_add_func_uint32_t_u_u((g_730[0] , 0U), (safe_lshift_func_int8_t_s_u(((safe_add_func_uint32_t_u_u(l_995, (&g_87[0] != &g_87[0]))) < 0x05), l_1035))))), 7U)) , l_1142))), (*l_18))) || l_1111)), (**g_532))))) & (-8));
        }
        else
        { 
            uint32_t l_1151 = 0U;
            uint32_t l_1165 = 0x6CCCF7DCL;
            int32_t *l_1196 = &l_1041;
            union U2 l_1209 = {0x4B};
            int16_t l_1218[1];
            const union U0 **l_1224 = &g_949;
            int32_t l_1233 = 0;
            int32_t l_1234 = 0x6ECE2D5FL;
            int32_t l_1235[5] = {(-1),(-1),(-1),(-1),(-1)};
            int8_t l_1241 = 0x66;
            uint32_t l_1253 = 4U;
            union U5 l_1283[2][1] = {{{0}},{{0}}};
            uint8_t *l_1311 = &g_564[1].f1;
            uint32_t l_1370 = 0xF71F10DBUL;
            uint32_t l_1398[3][1][5];
            union U2 *l_1419[3];
            int i, j, k;
            // Fills the arrays of this branch. The nested loop must cover the three dimensions of
            // l_1398, since it has no initializer.
            for (i = 0; i < 1; i++)
                l_1218[i] = 0xE0B1;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 1; j++)
                {
                    for (k = 0; k < 5; k++)
                        l_1398[i][j][k] = 0xEB6B9B7EUL;
                }
            }
            for (i = 0; i < 3; i++)
                l_1419[i] = &l_1209;
            l_1143[2][3] = l_1143[0][3];
        }
        l_1439++;
        // g_56 doubles as a loop counter and as an index into the two-element l_1011, so it must
        // stay at 0 or 1 inside the body. Its signed type lets it reach -1 and end the loop.
        for (g_56 = 1; (g_56 >= 0); g_56 -= 1)
        { 
            int32_t l_1462 = 0xDAC44526UL;
            uint8_t *l_1463 = &g_815[0][0][0];
            union U2 *l_1469 = &l_1261;
            union U2 ** const l_1468 = &l_1469;
            const int32_t l_1470 = 0x3A9CF603L;
            int32_t l_1472 = 0x0DB03A2AL;
            uint16_t l_1474 = 65535U;
            const uint16_t **l_1477 = (void*)0;
            const uint16_t **l_1478 = &l_1271;
            union U2 l_1546[4] = {{0x0E},{0x0E},{0x0E},{0x0E}};
            uint32_t l_1557 = 4294967286U;
            int8_t l_1562 = 0;
            int32_t **l_1600 = &g_726;
            int32_t l_1648 = 2;
            int32_t l_1650 = 0xFDAD30EEUL;
            volatile int32_t *l_1655 = (void*)0;
            uint32_t l_1656 = 1U;
            const union U4 *l_1669 = &g_1670;
            int i;
            // Several stores are buried here. On the first pass g_815[0][0][0] is read as 0xA6 and
            // then incremented to 0xA7, and 0xA6 | 0x0E stores 0xAE in g_19[1][2]. The logical NOT
            // yields 0 or 1, so l_1110[3] keeps at most bit 0. Comparing a 0 or 1 result with
            // 0xBC838A1E gives 0, which is stored in g_42[0].f1 and so also clears two bytes of
            // g_42[0].f0.
            l_1472 ^= (safe_sub_func_int8_t_s_s((((safe_div_func_int32_t_s_s((((safe_add_func_int8_t_s_s(l_1011[g_56], (safe_lshift_func_int8_t_s_u(((((safe_rshift_func_int16_t_s_u(((void*)0 == l_1452), (safe_rshift_func_uint16_t_u_u(((*l_988) = ((((-2) <= (0xE19C >= ((0x88B00DFDUL >= ((safe_add_func_int32_t_s_s(((*l_1432) &= (!(safe_mod_func_int32_t_s_s(((*l_18) = (g_1330 , (((*l_1463)++) | 0x0E))), (safe_rshift_func_int16_t_s_u((((l_1463 == (void*)0) , l_1468) != (void*)0), 5)))))), l_1462)) < 3U)) & 251U))) == 0xBC838A1EUL) && 0xD2)), l_1470)))) ^ 0xC508D8EEUL) < l_1470) ^ (*g_533)), 3)))) > 253U) > (*l_1436)), l_1462)) && l_1471) > g_305), (*l_1435)));
            l_1474++;
            // l_1478 points to l_1271, so the assignment stores l_1271 into itself. That pointer
            // is null and cannot equal &g_319, so control goes to the else branch.
            if ((&g_319 == ((*l_1478) = l_1271)))
            { 
                // Copies the volatile union g_59 into the return value.
                return (*g_58);
            }
            else
            { 
                uint8_t l_1479 = 5U;
                int8_t l_1523 = 0xAE;
                int32_t l_1525 = 1;
                ++l_1479;
                ++l_1483[0][1];
                // The comparison with l_1462 gives 0 or 1. Bit 0 of 0x7FF6 is clear, so the mask
                // turns either result into 0 and the else branch is chosen.
                if ((((*g_533) , ((~g_1411.f0) , ((safe_div_func_int16_t_s_s((*l_1436), ((safe_mul_func_uint8_t_u_u((safe_mod_func_int16_t_s_s((safe_rshift_func_uint8_t_u_s(l_1495, 2)), (safe_lshift_func_int16_t_s_u(g_1054, 0)))), (safe_sub_func_uint16_t_u_u(g_45[2][0], (l_1474 > l_1479))))) ^ (l_1462 && l_1500[1])))) > l_1462))) & 0x7FF6))
                { 
                    uint16_t *l_1512 = &l_1406;
                    int32_t l_1519 = 1;
                    union U5 **l_1520 = &g_721;
                    (*g_143) = (void*)0;
                    // The last comma makes l_1519 the right-hand value, so l_1525 is XORed with 1
                    // and goes from 1 to 0. The rest is evaluated for its side effects: g_42[0].f1
                    // takes g_91, l_1406 takes the low 16 bits of l_1470, and g_1513 and l_1521
                    // are both set to &g_721.
                    l_1525 ^= ((((safe_sub_func_uint8_t_u_u(((((safe_mod_func_int32_t_s_s((l_1505 & (safe_add_func_uint16_t_u_u(g_1130.f1, 65535U))), ((safe_div_func_uint16_t_u_u(((*l_988) = g_91), (((l_1462 = (((safe_add_func_int16_t_s_s(((((*l_1512) = l_1470) & (l_1479 <= ((g_1513 = &g_721) == (l_1521 = ((safe_unary_minus_func_uint16_t_u((((safe_div_func_int16_t_s_s(((safe_div_func_uint32_t_u_u((*g_533), (((((g_599 , l_1519) > (*l_18)) , g_930.f1) != g_226.f1) , 0xEF8208C9UL))) & l_1519), g_118)) , 0x83D5DDE8UL) , g_226.f1))) , l_1520))))) == 4294967294U), l_1522)) & (*l_1435)) || l_1523)) >= 255U) , 0x7102))) ^ 1))) , g_1524) , g_56) , (*l_1432)), 0x13)) > (*l_18)) < l_1519) , l_1519);
                    (*l_1432) ^= (*l_18);
                }
                else
                { 
                    uint32_t l_1538 = 4294967295U;
                    (*l_1432) = (safe_rshift_func_int16_t_s_s(g_64[1], ((safe_lshift_func_int8_t_s_u(((safe_lshift_func_uint16_t_u_s((safe_lshift_func_int8_t_s_u((-9), (((safe_sub_func_int16_t_s_s(0x9D52, g_226.f1)) <= (l_1472 ^ ((safe_mod_func_int8_t_s_s((*l_18), ((l_1525 = 0) || (*g_533)))) || ((l_1525 ^ l_1479) & l_1538)))) != l_1479))), l_1479)) < l_1474), l_1479)) == l_1523)));
                }
                // With g_56 equal to 1 the jump leaves both the block and the loop, skipping the
                // pointer copy below and the l_1050 loop. With 0, execution continues here.
                if (g_56)
                    goto lbl_1682;
                (*g_1539) = (*g_360);
                (*l_18) ^= ((void*)0 == &l_1470);
            }
            // l_1050 also indexes l_1011, which has two elements, so the upper bound must remain
            // 1.
            for (l_1050 = 0; (l_1050 <= 1); l_1050 += 1)
            { 
                uint32_t l_1553 = 8U;
                int32_t *l_1584 = &g_19[0][3];
                union U5 l_1586 = {0x350C634DL};
                uint32_t l_1628[3][2][2];
                uint8_t l_1629 = 0U;
                int32_t l_1631 = 1;
                const uint32_t l_1639 = 0x5D327046L;
                union U4 **l_1642[5] = {(void*)0,(void*)0,(void*)0,(void*)0,(void*)0};
                int32_t l_1646 = 0xA0852591UL;
                int32_t l_1647 = 0x6B3A0463L;
                uint32_t l_1652[3];
                int16_t l_1673 = (-1);
                int i, j, k;
                // Gives the eight elements of l_1628 a defined value before the expressions below
                // read them.
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 2; j++)
                    {
                        for (k = 0; k < 2; k++)
                            l_1628[i][j][k] = 0x506E4956L;
                    }
                }
                for (i = 0; i < 3; i++)
                    l_1652[i] = 1U;
                // The comma makes the non-zero constant at the end the value of the condition, so
                // the first branch is taken. The nested store still takes effect: l_1557 is
                // 0xFFFFFFF6 and its low byte 0xF6 goes into g_815[0][0][0].
                if (((safe_div_func_uint8_t_u_u((safe_div_func_uint8_t_u_u((safe_mod_func_int32_t_s_s((l_1546[1] , ((safe_sub_func_int32_t_s_s((safe_rshift_func_uint16_t_u_u((safe_mul_func_int16_t_s_s((-5), (l_1553 & 255U))), g_1077.f0)), ((safe_unary_minus_func_int32_t_s((safe_mod_func_uint32_t_u_u((((*l_1463) = l_1557) || l_1553), 0xC2B1B27CUL)))) && (safe_mod_func_int16_t_s_s(((safe_lshift_func_uint16_t_u_u(65535U, 13)) != l_1553), 0x59DE))))) <= 0x0FB4)), l_1553)), 0x88)), l_1562)) , 0x5926C879L))
                { 
                    (*g_143) = ((*l_1435) , &l_1108);
                }
                else
                { 
                    const int32_t **l_1565 = &g_600[0];
                    int32_t **l_1585[5];
                    int i;
                    for (i = 0; i < 5; i++)
                        l_1585[i] = &g_144;
                    // Retargets one entry of the global table from g_1564 to the local pointer
                    // l_8, whose lifetime ends with func_1.
                    g_1563[0][0] = &l_8;
                    (*g_143) = ((((*l_1431) = (((*l_1565) = &l_972[1][1]) != (l_1434 = (((l_1566 , (((void*)0 != &l_1472) & (safe_add_func_uint32_t_u_u((!((safe_rshift_func_uint8_t_u_u((0x38006CEFL || 0x8468233BUL), 1)) ^ (safe_add_func_uint16_t_u_u(l_1470, (((safe_lshift_func_uint16_t_u_u(g_428, ((safe_lshift_func_uint16_t_u_u(((((safe_lshift_func_uint8_t_u_s((safe_add_func_int32_t_s_s((safe_div_func_int32_t_s_s(0xAC7D2D44UL, (*l_1432))), 0x6BCDD598L)), l_1553)) && 0) | l_1553) < (*l_1435)), 10)) && 0x81E5))) , l_1553) | 9))))), 1)))) & g_64[1]) , l_1584)))) , l_1261) , &l_991);
                    // The preceding assignment ends in a comma that makes g_144 point to l_991, so
                    // this tests l_991. A non-zero value leaves the l_1050 loop; zero falls
                    // through to the return.
                    if ((**g_143))
                        break;
                    return l_1586;
                }
                // The left operand of || is a non-zero constant, so the assignments on its right,
                // to g_730[0], *g_144, l_1011 and l_1601 among others, are not performed. The
                // outer product is an int8_t, at most 127, so it is <= 0x4D2E and the first branch
                // runs.
                if (((safe_mul_func_int8_t_s_s((safe_lshift_func_uint8_t_u_u((g_1591 , (0xD5B826A4UL || (safe_add_func_int8_t_s_s(((*l_1584) = (*l_1584)), ((l_1011[l_1050] = (safe_sub_func_int32_t_s_s(((*l_1436) = ((*g_144) = (safe_lshift_func_uint16_t_u_u(4U, 11)))), l_1472))) , ((+((&g_1200 != &g_1200) , ((g_1599 , (l_1601[0][3] = l_1600)) == (void*)0))) >= (**g_143))))))), l_1562)), (*l_1435))) <= 0x4D2E))
                { 
                    union U5 l_1610[5] = {{0x4D3FD503L},{0x4D3FD503L},{0x4D3FD503L},{0x4D3FD503L},{0x4D3FD503L}};
                    uint8_t **l_1611[4][4] = {{&g_246[3],(void*)0,(void*)0,&g_246[3]},{(void*)0,&g_246[3],(void*)0,(void*)0},{&g_246[3],&g_246[3],(void*)0,&g_246[3]},{&g_246[3],(void*)0,(void*)0,&g_246[3]}};
                    union U3 *l_1638 = &g_408;
                    int i, j;
                    (*l_1432) |= (((safe_lshift_func_uint8_t_u_u((safe_rshift_func_int16_t_s_s((safe_mul_func_uint16_t_u_u((safe_rshift_func_int8_t_s_u(((*g_1564) = 0x6C), 1)), ((l_1610[2] , ((l_1011[g_56] , l_1611[2][0]) != (void*)0)) != (safe_add_func_uint16_t_u_u((((((l_1470 == ((safe_mul_func_int8_t_s_s((safe_add_func_int8_t_s_s((l_1631 = ((((safe_sub_func_int32_t_s_s((safe_mul_func_int8_t_s_s(0x23, (((safe_mul_func_uint16_t_u_u(((safe_mul_func_uint8_t_u_u((safe_add_func_int8_t_s_s(0x78, (((((*l_8) = (*l_18)) < l_1628[0][0][1]) , (**g_143)) < 8))), (-7))) && 0x43955592L), 0x5618)) != (*l_1436)) , l_1629))), (*g_533))) >= l_1562) , l_1630) == (void*)0)), (*l_1584))), l_1610[2].f0)) <= l_1610[2].f0)) < (*l_1436)) | g_815[0][0][0]) != 0x8407DDC7UL) & 0xDB), g_483))))), (*l_1435))), 3)) ^ g_221) ^ 5U);
                    (*l_1431) = (g_336 == (g_1632 = g_1632));
                    (*l_1435) ^= (((0x57 >= 0x68) , (safe_lshift_func_uint8_t_u_s((safe_sub_func_int32_t_s_s(((**g_786) , ((((*l_1436) ^ (((void*)0 != l_1638) ^ g_720[4].f0)) ^ (*g_144)) & ((((1 != l_1639) & l_1610[2].f0) && 0x9EE4) & 0x7DA38419L))), (**g_143))), 0))) ^ (-1));
                    // continue starts the next l_1050 pass, so a non-zero *g_144 skips the AND
                    // into g_730[0] as well as the g_1054 and l_1586 loops below.
                    if ((*g_144))
                        continue;
                    (*l_1436) &= (*l_1584);
                }
                else
                { 
                    int32_t *l_1640 = &l_972[0][1];
                    (*g_143) = l_1640;
                }
                // Resets the global counter and makes one pass, leaving g_1054 at 1 for the hash
                // in main.
                for (g_1054 = 0; (g_1054 <= 0); g_1054 += 1)
                { 
                    union U6 *l_1644 = (void*)0;
                    union U6 **l_1643[4][4] = {{&l_1644,&l_1644,&l_1644,&l_1644},{&l_1644,&l_1644,&l_1644,&l_1644},{&l_1644,&l_1644,&l_1644,&l_1644},{&l_1644,&l_1644,&l_1644,&l_1644}};
                    int32_t l_1649 = 0;
                    int16_t l_1651 = 0;
                    int i, j;
                    (*g_143) = &l_1631;
                    // The comma discards the pointer comparisons and yields &g_720[4], which moves
                    // g_1645 away from g_564[1].
                    g_1645 = ((l_1641 , (((void*)0 == &g_1286) & ((void*)0 != l_1642[1]))) , &g_720[4]);
                    l_1652[0]++;
                    l_1655 = (*g_1539);
                    l_1656--;
                }
                // l_1584 points to g_19[0][3]. A non-zero value ends the l_1050 loop before the
                // l_1586 loop.
                if ((*l_1584))
                    break;
                // The counter is the byte member of l_1586, so it overwrites part of f0. After the
                // single pass f1 is 1, and on a little-endian target 0x350C634D has become
                // 0x350C6301.
                for (l_1586.f1 = 0; (l_1586.f1 <= 0); l_1586.f1 += 1)
                { 
                    int32_t l_1662 = 0x29AF302BL;
                    (*l_18) = (safe_add_func_uint16_t_u_u(0x3814, ((g_1661 , l_1662) != (safe_add_func_int8_t_s_s((safe_add_func_int16_t_s_s((l_1472 | (*l_1584)), (safe_mod_func_int8_t_s_s((g_330[0] != l_1669), ((**g_1632) , (safe_mod_func_uint16_t_u_u(((((*l_18) | g_227.f4) & l_1673) & (*l_1432)), 8U))))))), (*g_1564))))));
                }
            }
        }
    }
// Reached by the goto in the g_56 loop or by running past the if statement. The statements here
// use only variables declared at function level, since the block locals are out of scope.
lbl_1682:
    // The comparison with 4294967295U gives 1, and shifting that right by 14 gives 0, so l_1681
    // becomes 0. What lasts are the side effects: g_394 is ANDed with g_19[1][2], and g_721 is set
    // to null through l_1521.
    l_1681 = (safe_rshift_func_int8_t_s_s((safe_rshift_func_uint16_t_u_u(((((*g_1167) , (0x01 && ((safe_mul_func_uint16_t_u_u(((g_394 &= (*l_18)) < (g_1152.f2 < ((g_815[0][2][0] == (((l_1641 , 0x7448FF40L) , (*l_18)) == ((+(((*l_1521) = (void*)0) != (void*)0)) && g_1077.f1))) <= g_428))), 0U)) ^ (*l_18)))) && (*l_18)) < 4294967295U), 14)), 0));
    (*g_143) = (void*)0;
    // Reads g_226 through l_1005 because g_721 is null by this point. g_144 was cleared just
    // above, so it no longer holds the address of a local that is about to go out of scope.
    return (*l_1005);
}



// Returns p_5 widened to int32_t, so the sign is kept: 205 passed as int8_t arrives as -51 and is
// returned as -51. The caller sees further effects only through globals.
static int32_t  func_2(int8_t  p_3, int8_t * p_4, int8_t  p_5, const int8_t * p_6)
{ 
    int8_t l_981 = 3;
    // 26 is not >= 47, so the body runs zero times. The initialization still counts: it leaves
    // g_483 at 26, and main hashes that value.
    for (g_483 = 26; (g_483 >= 47); g_483++)
    { 
        uint8_t l_980[1];
        int i;
        for (i = 0; i < 1; i++)
            l_980[i] = 255U;
        // The same pattern one level down: entering this loop would set g_226.f0 to 0, and 0 == 19
        // fails at once, so only the reset would remain.
        for (g_226.f0 = 0; (g_226.f0 == 19); g_226.f0 = safe_add_func_int16_t_s_s(g_226.f0, 3))
        { 
            l_980[0] = p_5;
        }
    }
    // Reads g_42[0].f0 through g_144, which must therefore be non-null. The conversion keeps the
    // low byte: 0x9172C2E8 gives 0xE8, or -24.
    l_981 = (*g_144);
    return p_5;
}



// The result comes from a local constant and not from the arguments, which are still evaluated by
// the caller for their side effects.
static uint8_t  func_12(uint32_t  p_13, int16_t  p_14)
{ 
    uint32_t l_973 = 0x747C5BCFL;
    l_973--;
    // The return type keeps the low byte only: 0x747C5BCF minus 1 is 0x747C5BCE, returned as 0xCE,
    // or 206.
    return l_973;
}



// Sets g_56 to 9 and returns a constant narrowed to 16 bits. It takes p_26 by value, so the
// caller's union cannot be changed through it.
static uint16_t  func_22(int8_t * p_23, int32_t  p_24, int32_t * p_25, const union U2  p_26)
{ 
    uint32_t l_971 = 0x1D42A39FL;
    // 9 < -16 is false on entry, so *p_25 is left alone and g_56 stays 9. This runs after func_37
    // has cleared g_56, because that call sits inside an argument of this one.
    for (g_56 = 9; (g_56 < (-16)); --g_56)
    { 
        (*p_25) |= (-4);
    }
    // 0x1D42A39F is cut to 0xA39F, or 41887. Promoted to int it stays positive, so the caller's
    // comparison with -1 is false.
    return l_971;
}



// Returns the address of g_119 whatever p_28 is. The pointer remains valid after the call because
// its target has static storage.
static int8_t * func_27(int32_t  p_28)
{ 
    int32_t l_95 = 1;
    int32_t l_96 = 0xCF2C337EUL;
    int32_t l_97 = 0xA1B7C33EUL;
    int32_t l_98 = 0x8D33E78EUL;
    int32_t l_99 = 0x9CC8C399UL;
    int32_t l_100[2][4];
    int32_t l_103 = 0;
    int32_t **l_116 = (void*)0;
    union U2 l_129 = {0x17};
    union U2 *l_161 = &l_129;
    // l_160 and l_162 both hold the address of l_161, so changing l_161 would retarget both chains
    // at once.
    union U2 **l_160 = &l_161;
    union U2 **l_162 = &l_161;
    int16_t *l_163 = &g_87[0];
    int8_t l_164 = 0x77;
    const uint32_t l_172 = 0xB1335DF6UL;
    uint8_t *l_173 = &g_91;
    union U0 l_182 = {-3};
    int16_t l_309 = 9;
    int32_t l_311 = (-7);
    int16_t l_317 = 1;
    union U4 * const l_369 = &g_227;
    union U4 * const *l_368 = &l_369;
    // The three constant pointers share the single target l_164.
    int8_t * const l_396[3] = {&l_164,&l_164,&l_164};
    int32_t l_482 = 1;
    union U0 **l_526 = (void*)0;
    union U0 **l_528[5][3][2] = {{{&g_508,&g_508},{&g_508,&g_508},{&g_508,&g_508}},{{&g_508,&g_508},{&g_508,&g_508},{&g_508,&g_508}},{{&g_508,&g_508},{&g_508,&g_508},{&g_508,&g_508}},{{&g_508,&g_508},{&g_508,&g_508},{&g_508,&g_508}},{{&g_508,&g_508},{&g_508,&g_508},{&g_508,&g_508}}};
    uint32_t **l_530 = &g_199;
    union U5 *l_540 = &g_226;
    union U5 **l_539 = &l_540;
    union U1 * const l_563 = &g_358;
    union U1 * const *l_562 = &l_563;
    union U3 *l_584 = (void*)0;
    union U3 **l_583[5] = {&l_584,&l_584,&l_584,&l_584,&l_584};
    uint32_t l_619 = 0U;
    int8_t l_632 = 1;
    int16_t l_683 = 0x78B7;
    int16_t l_702 = (-8);
    int32_t l_759[4][2] = {{0xC06AB2FEUL,1},{0xC06AB2FEUL,1},{0xC06AB2FEUL,1},{0xC06AB2FEUL,1}};
    uint8_t l_788 = 1U;
    int32_t l_805 = 0;
    uint8_t * const l_814 = &g_815[0][1][0];
    // Two constant levels lead to g_815[0][1][0], so the chain cannot be redirected, although the
    // byte at its end can be written.
    uint8_t * const *l_813 = &l_814;
    int32_t l_816[4];
    uint16_t l_853 = 0xA494;
    uint32_t l_883 = 3U;
    union U3 **l_905 = (void*)0;
    uint16_t l_932 = 65532U;
    uint32_t l_933[1][4];
    int32_t **l_954 = (void*)0;
    const union U3 *l_966 = &g_527[0][4];
    const union U3 **l_967 = &l_966;
    int8_t *l_968 = &g_119;
    int i, j, k;
    // The loops fill the local arrays that are declared without initializers; l_100 needs two
    // indices, l_816 one.
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
            l_100[i][j] = 0x9C8B3FF4UL;
    }
    for (i = 0; i < 4; i++)
        l_816[i] = 6;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 4; j++)
            l_933[i][j] = 0xCFFF9159UL;
    }
    return l_968;
}



// Consumes the pointer made by func_37, so g_45, g_49 and g_56 have already been updated when the
// body starts. Its own lasting change is one decrement of g_64[1].
static uint8_t  func_32(int8_t * p_33, int8_t * p_34, uint16_t  p_35, const int8_t * p_36)
{ 
    // Holds the address of g_58, so the assignment through *l_60 below reads g_58 and stores the
    // same pointer back.
    volatile union U5 **l_60 = &g_58;
    int32_t *l_61 = &g_42[0].f0;
    int32_t *l_62[4][2][5] = {{{&g_42[0].f0,&g_42[0].f0,&g_42[0].f0,&g_42[0].f0,&g_42[0].f0},{&g_42[0].f0,&g_42[0].f0,&g_42[0].f0,(void*)0,&g_42[0].f0}},{{(void*)0,(void*)0,&g_42[0].f0,&g_42[0].f0,&g_42[0].f0},{&g_42[0].f0,&g_42[0].f0,&g_42[0].f0,&g_42[0].f0,&g_42[0].f0}},{{&g_42[0].f0,&g_42[0].f0,&g_42[0].f0,&g_42[0].f0,&g_42[0].f0},{&g_42[0].f0,&g_42[0].f0,&g_42[0].f0,&g_42[0].f0,&g_42[0].f0}},{{&g_42[0].f0,(void*)0,&g_42[0].f0,&g_42[0].f0,&g_42[0].f0},{(void*)0,&g_42[0].f0,&g_42[0].f0,&g_42[0].f0,(void*)0}}};
    int8_t l_63 = 0x97;
    uint32_t l_67 = 0U;
    int i, j, k;
    (*l_60) = g_58;
    // Volatile read and write that takes 0x42A635BD to 0x42A635BC. Element [0] keeps the original
    // value, so the two hashed entries differ by one.
    g_64[1]--;
    // Unsigned decrement from 0 wraps to 4294967295, which is well defined.
    l_67--;
    // Narrows g_42[0].f0 to its low byte, so 0x9172C2E8 is returned as 0xE8.
    return (*l_61);
}



// First stores 0 in g_45[2][0], because 0xAE cannot equal the 0 or 1 of a pointer comparison.
// func_46 then sees that 0 and returns it, which clears g_56. Finally -1 <= 0 gives 1, and 1 is
// greater than the negative l_57[1][0][1], so g_45[2][0] ends as 1. The order matters: without the
// first store, func_46 would return 0x1919B17C.
static int8_t * func_37(union U0  p_38, int32_t  p_39, int8_t * p_40, uint8_t  p_41)
{ 
    uint32_t *l_55 = (void*)0;
    int32_t l_57[2][5][5] = {{{0x9989A98EUL,1,0x9989A98EUL,1,(-10)},{0xDCB3DF1CUL,0x4C111BE1L,0x4C111BE1L,0xDCB3DF1CUL,0x4C111BE1L},{(-10),1,0,1,(-10)},{0x4C111BE1L,0xDCB3DF1CUL,0x4C111BE1L,0x4C111BE1L,0xDCB3DF1CUL},{(-10),1,0x9989A98EUL,1,0x9989A98EUL}},{{0xDCB3DF1CUL,0xDCB3DF1CUL,0,0xDCB3DF1CUL,0xDCB3DF1CUL},{0x9989A98EUL,1,0x9989A98EUL,1,(-10)},{0xDCB3DF1CUL,0x4C111BE1L,0x4C111BE1L,0xDCB3DF1CUL,0x4C111BE1L},{(-10),1,0,1,(-10)},{0x4C111BE1L,0xDCB3DF1CUL,0x4C111BE1L,0x4C111BE1L,0xDCB3DF1CUL}}};
    int i, j, k;
    (*g_44) = (0xAE == ((void*)0 == g_44));
    (*g_44) = (((-1) <= (g_56 &= func_46(((void*)0 == p_40)))) > l_57[1][0][1]);
    // Returns a pointer to a global, so func_32 can hold it after this frame is gone.
    return &g_9;
}



// Points g_49[0][1] at g_45[2][0] through g_48, then ORs a 0 or 1 comparison result into
// g_42[0].f0. With p_47 equal to 0 the shift leaves 0xE96C, and 0 >= 0xE96C is false, so g_42 is
// unchanged.
static uint32_t  func_46(int16_t  p_47)
{ 
    int32_t *l_53 = (void*)0;
    int32_t *l_54 = &g_42[0].f0;
    (*g_48) = &g_45[2][0];
    (*l_54) |= (+(g_45[2][0] >= (safe_lshift_func_uint16_t_u_s(0xE96C, p_47))));
    // Reads the volatile element again, separately from the comparison above, and converts it to
    // unsigned. A negative value would come back as a large number.
    return g_45[2][0];
}





// The hash calls below must follow func_1 and keep their order, because each one updates the same
// running CRC. Pointer variables are left out, since their addresses can differ between runs.
int main (void)
{
    int i, j, k;
    // Passed to each hash call. With 0, csmith's helper updates the checksum without printing a
    // line per variable.
    int print_hash_value = 0;
    platform_main_begin();
    // Builds the lookup table that the CRC updates read, so it has to come before the first
    // transparent_crc call.
    crc32_gentab();
    // The returned union is discarded. What counts is the state the call leaves in the globals.
    func_1();
    transparent_crc(g_9, "g_9", print_hash_value);
    // Row-major traversal. Element [1][2] contributes 0xCADD6352, stored by func_1, and the others
    // still hold their initial values.
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_19[i][j], "g_19[i][j]", print_hash_value);

        }
    }
    // Takes only the 16-bit member. On a little-endian target that is 0xC2E8, so the upper half of
    // f0 does not enter the checksum.
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_42[i].f1, "g_42[i].f1", print_hash_value);

    }
    // Element [2][0] contributes 1, the last value func_37 stored through g_44.
    for (i = 0; i < 5; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_45[i][j], "g_45[i][j]", print_hash_value);

        }
    }
    // Contributes 9, left by the loop initialization in func_22.
    transparent_crc(g_56, "g_56", print_hash_value);
    // Both views of the same storage are hashed: -1 through f0 and 255 through f1.
    transparent_crc(g_59.f0, "g_59.f0", print_hash_value);
    transparent_crc(g_59.f1, "g_59.f1", print_hash_value);
    // Index 1 shows the decrement made in func_32, index 0 the untouched start value.
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_64[i], "g_64[i]", print_hash_value);

    }
    transparent_crc(g_78, "g_78", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_87[i], "g_87[i]", print_hash_value);

    }
    transparent_crc(g_91, "g_91", print_hash_value);
    transparent_crc(g_104, "g_104", print_hash_value);
    transparent_crc(g_118, "g_118", print_hash_value);
    transparent_crc(g_119, "g_119", print_hash_value);
    transparent_crc(g_221, "g_221", print_hash_value);
    // f0 is 0x6BBF8BFF, and on a little-endian target f1 is its low byte 0xFF. Hashing both makes
    // the result depend on byte order.
    transparent_crc(g_226.f0, "g_226.f0", print_hash_value);
    transparent_crc(g_226.f1, "g_226.f1", print_hash_value);
    // The pointer member f3 is skipped here and for the other unions of this type. f0 and f4 both
    // give 4294967291, while f1 reads -5 and f2 reads 251 on a little-endian target.
    transparent_crc(g_227.f0, "g_227.f0", print_hash_value);
    transparent_crc(g_227.f1, "g_227.f1", print_hash_value);
    transparent_crc(g_227.f2, "g_227.f2", print_hash_value);
    transparent_crc(g_227.f4, "g_227.f4", print_hash_value);
    transparent_crc(g_243.f0, "g_243.f0", print_hash_value);
    transparent_crc(g_243.f1, "g_243.f1", print_hash_value);
    transparent_crc(g_243.f2, "g_243.f2", print_hash_value);
    transparent_crc(g_243.f4, "g_243.f4", print_hash_value);
    transparent_crc(g_275, "g_275", print_hash_value);
    transparent_crc(g_305, "g_305", print_hash_value);
    transparent_crc(g_319, "g_319", print_hash_value);
    transparent_crc(g_394, "g_394", print_hash_value);
    transparent_crc(g_413, "g_413", print_hash_value);
    transparent_crc(g_428, "g_428", print_hash_value);
    transparent_crc(g_466, "g_466", print_hash_value);
    // Contributes 26, the start value assigned by the loop in func_2 and not the initial 255.
    transparent_crc(g_483, "g_483", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_564[i].f0, "g_564[i].f0", print_hash_value);
        transparent_crc(g_564[i].f1, "g_564[i].f1", print_hash_value);

    }
    transparent_crc(g_599, "g_599", print_hash_value);
    transparent_crc(g_631, "g_631", print_hash_value);
    // On a little-endian target each element adds 0xB6F7C486 and then its low byte 0x86.
    for (i = 0; i < 5; i++)
    {
        transparent_crc(g_720[i].f0, "g_720[i].f0", print_hash_value);
        transparent_crc(g_720[i].f1, "g_720[i].f1", print_hash_value);

    }
    transparent_crc(g_724, "g_724", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_730[i], "g_730[i]", print_hash_value);

    }
    transparent_crc(g_776.f0, "g_776.f0", print_hash_value);
    transparent_crc(g_776.f1, "g_776.f1", print_hash_value);
    // The bounds must match the 1 by 3 by 3 declaration, and the last index varies fastest.
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
        {
            for (k = 0; k < 3; k++)
            {
                transparent_crc(g_815[i][j][k], "g_815[i][j][k]", print_hash_value);

            }
        }
    }
    // Only the byte member is included for this union; f0 is left out of the checksum.
    transparent_crc(g_930.f1, "g_930.f1", print_hash_value);
    transparent_crc(g_1020.f0, "g_1020.f0", print_hash_value);
    transparent_crc(g_1020.f1, "g_1020.f1", print_hash_value);
    transparent_crc(g_1020.f2, "g_1020.f2", print_hash_value);
    transparent_crc(g_1020.f4, "g_1020.f4", print_hash_value);
    transparent_crc(g_1054, "g_1054", print_hash_value);
    transparent_crc(g_1077.f0, "g_1077.f0", print_hash_value);
    transparent_crc(g_1077.f1, "g_1077.f1", print_hash_value);
    transparent_crc(g_1109, "g_1109", print_hash_value);
    transparent_crc(g_1130.f0, "g_1130.f0", print_hash_value);
    transparent_crc(g_1130.f1, "g_1130.f1", print_hash_value);
    transparent_crc(g_1152.f0, "g_1152.f0", print_hash_value);
    transparent_crc(g_1152.f1, "g_1152.f1", print_hash_value);
    transparent_crc(g_1152.f2, "g_1152.f2", print_hash_value);
    transparent_crc(g_1152.f4, "g_1152.f4", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
        {
            for (k = 0; k < 1; k++)
            {
                transparent_crc(g_1222[i][j][k].f0, "g_1222[i][j][k].f0", print_hash_value);
                transparent_crc(g_1222[i][j][k].f1, "g_1222[i][j][k].f1", print_hash_value);

            }
        }
    }
    transparent_crc(g_1259.f0, "g_1259.f0", print_hash_value);
    transparent_crc(g_1259.f1, "g_1259.f1", print_hash_value);
    // A const union takes part as well: on a little-endian target f1 is 0x6ED9, the low half of
    // 0xAB5B6ED9.
    transparent_crc(g_1266.f0, "g_1266.f0", print_hash_value);
    transparent_crc(g_1266.f1, "g_1266.f1", print_hash_value);
    transparent_crc(g_1274, "g_1274", print_hash_value);
    transparent_crc(g_1279.f0, "g_1279.f0", print_hash_value);
    transparent_crc(g_1279.f1, "g_1279.f1", print_hash_value);
    transparent_crc(g_1279.f2, "g_1279.f2", print_hash_value);
    transparent_crc(g_1279.f4, "g_1279.f4", print_hash_value);
    transparent_crc(g_1330.f0, "g_1330.f0", print_hash_value);
    transparent_crc(g_1330.f1, "g_1330.f1", print_hash_value);
    // The four elements are identical, with all 32 bits of f0 set: f1 reads -1, f2 reads 255 and
    // f4 equals f0.
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_1358[i][j].f0, "g_1358[i][j].f0", print_hash_value);
            transparent_crc(g_1358[i][j].f1, "g_1358[i][j].f1", print_hash_value);
            transparent_crc(g_1358[i][j].f2, "g_1358[i][j].f2", print_hash_value);
            transparent_crc(g_1358[i][j].f4, "g_1358[i][j].f4", print_hash_value);

        }
    }
    // Each element is {1U}. On a little-endian target the four views all read 1, while a
    // big-endian target would give 0 for the narrower f1 and f2.
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
        {
            for (k = 0; k < 3; k++)
            {
                transparent_crc(g_1405[i][j][k].f0, "g_1405[i][j][k].f0", print_hash_value);
                transparent_crc(g_1405[i][j][k].f1, "g_1405[i][j][k].f1", print_hash_value);
                transparent_crc(g_1405[i][j][k].f2, "g_1405[i][j][k].f2", print_hash_value);
                transparent_crc(g_1405[i][j][k].f4, "g_1405[i][j][k].f4", print_hash_value);

            }
        }
    }
    transparent_crc(g_1411.f0, "g_1411.f0", print_hash_value);
    transparent_crc(g_1411.f1, "g_1411.f1", print_hash_value);
    transparent_crc(g_1591.f0, "g_1591.f0", print_hash_value);
    transparent_crc(g_1591.f1, "g_1591.f1", print_hash_value);
    transparent_crc(g_1599.f0, "g_1599.f0", print_hash_value);
    transparent_crc(g_1599.f1, "g_1599.f1", print_hash_value);
    transparent_crc(g_1661.f0, "g_1661.f0", print_hash_value);
    transparent_crc(g_1661.f1, "g_1661.f1", print_hash_value);
    transparent_crc(g_1661.f2, "g_1661.f2", print_hash_value);
    transparent_crc(g_1661.f4, "g_1661.f4", print_hash_value);
    // The 16-bit view is signed: on a little-endian target f1 is 0xC049, a negative value that is
    // sign-extended when converted to a wider type.
    transparent_crc(g_1670.f0, "g_1670.f0", print_hash_value);
    transparent_crc(g_1670.f1, "g_1670.f1", print_hash_value);
    transparent_crc(g_1670.f2, "g_1670.f2", print_hash_value);
    transparent_crc(g_1670.f4, "g_1670.f4", print_hash_value);
    // The XOR inverts all 32 bits, the usual last step of CRC-32. It must be applied once, after
    // the last update and not between them.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
