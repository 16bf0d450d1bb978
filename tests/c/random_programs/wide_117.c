/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 117 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --unions --bitfields --max-funcs 8 --max-block-depth 4 --max-block-size 5 --max-array-dim 3 --max-array-len-per-dim 5 --max-struct-fields 8 --max-union-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Computes one checksum from a fixed sequence of operations on static globals, taking no input.
// main builds the CRC table, calls func_1 once, then folds the globals' final values into the CRC
// in a set order. func_1 nests the other functions in a single expression, so func_32, func_30,
// func_25, func_19, func_14, func_6 and func_2 run in that order, each result feeding the next
// call. They also pass state through the globals, many reached through two levels of pointers, so
// repointing one of these changes where later calls read and write.
static long __undefined;


// The volatile member means that accesses to f0 must really be performed. Initialisers above 0x7F
// do not fit int8_t and wrap to negative, so g_78 = {0xE7} holds -25.
union U0 {
   volatile int8_t  f0;
};

// Both members start at the same address, and a brace initialiser fills the first one, f0. func_14
// takes this type by value, so it works on a copy of g_222[0].
union U1 {
   int16_t  f0;
   uint32_t  f1;
};

// The members overlap, so a store to f1, f2, f3 or f4 also disturbs f0. That matters for g_241,
// whose f0 goes into the checksum while its f1 is the target of several pointers.
union U2 {
   int16_t  f0;
   int32_t  f1;
   uint32_t  f2;
   int8_t * f3;
   uint32_t  f4;
};


// Read directly, through g_11 and through pointer arguments, but not stored to by the functions,
// so it stays 1. func_14 and func_6 both return it, which is how func_2 gets p_3 equal to 1.
static int8_t g_12 = 1;
static int8_t *g_11 = &g_12;
static int8_t g_38 = 0;
static uint8_t g_39 = 0xDE;
// The unsigned constant does not fit int32_t and becomes -1571250888 in two's complement. The sign
// matters in func_32, where this value is compared with a 16-bit quotient that cannot be negative.
static int32_t g_43 = 0xA2589D38UL;
static volatile union U2 g_45 = {0x2406};
static uint16_t g_66 = 6U;
static volatile int32_t g_68 = (-8);
// The pointer is const, so its target stays g_68, and volatile, so it is loaded again at each use.
// func_30 reads g_68 through it and func_25 later sets a bit in g_68 through it.
static volatile int32_t * const  volatile g_67 = &g_68;
static volatile int32_t * volatile * const  volatile g_69[1][4][3] = {{{(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0}}};
static union U0 g_78 = {0xE7};
static union U0 ** volatile g_79 = (void*)0;
static union U0 *g_80[2] = {&g_78,&g_78};
static const int32_t g_82 = (-1);
static union U0 g_101 = {0};
static union U0 g_102 = {0x12};
static union U0 g_103 = {0x59};
static union U0 g_104 = {0xB2};
static union U0 g_105 = {4};
static union U0 g_106 = {0x16};
static uint32_t g_128 = 4294967287U;
static volatile union U0 g_139 = {0x4C};
static uint16_t g_142 = 0x53FA;
static volatile union U0 g_174 = {0xE4};
static int16_t g_194[1][4][3] = {{{0x7FE7,0x7FE7,0x7FE7},{0x7FE7,0x7FE7,0x7FE7},{0x7FE7,0x7FE7,0x7FE7},{0x7FE7,0x7FE7,0x7FE7}}};
static const union U2 g_206 = {0xB71B};
static const union U2 ** volatile g_207 = (void*)0;
static const union U2 ** volatile g_208 = (void*)0;
static const union U2 ** const  volatile g_209 = (void*)0;
static union U1 g_222[2] = {{0xE06B},{0xE06B}};
static int32_t g_224 = (-3);
static volatile union U0 g_238 = {-1};
static union U2 g_241 = {0xCE8B};
// The four slots all start with the address of g_241. func_19 rewrites slot [0][0] and func_1
// rewrites slot [1][0], in both cases with that same address, so the contents do not change.
static union U2 *g_240[4][1] = {{&g_241},{&g_241},{&g_241},{&g_241}};
static int8_t *g_261 = &g_38;
// Assigning to *g_260 repoints g_261, while **g_260 reaches the byte itself. func_25 and func_19
// return the current g_261, so its target decides which byte their callers receive: g_38 during
// the nested call, g_12 after the pointer test in func_1.
static int8_t **g_260 = &g_261;
static const volatile union U0 g_288 = {-2};
static uint32_t *g_297 = &g_128;
// Leads through g_297 to g_128, so **g_296 supplies 4294967287 as the last argument of func_6.
static uint32_t **g_296 = &g_297;
static int32_t *g_300 = (void*)0;
static int32_t ** volatile g_299 = &g_300;
static int32_t ** volatile g_301 = &g_300;
static int32_t ** volatile g_304[4][1][2] = {{{(void*)0,(void*)0}},{{(void*)0,(void*)0}},{{(void*)0,(void*)0}},{{(void*)0,(void*)0}}};
static int32_t ** volatile g_305[2][4][2] = {{{&g_300,&g_300},{(void*)0,&g_300},{&g_300,&g_300},{&g_300,(void*)0}},{{(void*)0,&g_300},{(void*)0,&g_300},{(void*)0,(void*)0},{&g_300,&g_300}}};
static int32_t ** volatile g_306 = &g_300;
static const int16_t g_313 = 0x05DD;
static union U0 **g_357 = &g_80[1];
static int32_t ** volatile g_364 = &g_300;
static int32_t ** volatile g_373 = &g_300;
static uint32_t g_406[4][2] = {{4294967295U,4294967295U},{4294967295U,4294967295U},{4294967295U,4294967295U},{4294967295U,4294967295U}};
static int32_t ** volatile g_417[3] = {&g_300,&g_300,&g_300};
static volatile uint16_t g_425[2][4] = {{0x784B,0x784B,0xC400,0x784B},{0x784B,65529U,65529U,0x784B}};
static volatile uint16_t *g_424 = &g_425[1][3];
static volatile uint16_t * volatile * volatile g_423 = &g_424;
static int32_t ** volatile g_435 = (void*)0;
static int32_t ** volatile g_436 = &g_300;
static union U0 g_449 = {0x77};
static int16_t *g_451 = &g_241.f0;
// Leads through g_451 to g_241.f0. The initialiser 0xCE8B becomes -12661 there, and func_2 uses it
// as a shift count, which is why the shift goes through a checked helper instead of the plain
// operator.
static int16_t **g_450 = &g_451;
static int32_t g_491 = (-5);
static int32_t ** const  volatile g_495 = (void*)0;
static volatile uint8_t *g_523 = (void*)0;
static volatile uint8_t * volatile *g_522 = &g_523;
static uint32_t g_573 = 1U;
static volatile int32_t g_589 = 0x3D7ACF09L;
static int8_t g_596 = 1;
static uint16_t **g_669[1][2][1] = {{{(void*)0},{(void*)0}}};
static uint8_t **g_678 = (void*)0;
static volatile int8_t g_694 = 0xD8;
static volatile union U0 g_705 = {2};
static uint8_t g_716 = 0U;
static union U0 g_762 = {0x9D};
static const int32_t *g_774 = &g_82;
static const int32_t ** volatile g_773 = &g_774;
static union U2 ** volatile g_775 = &g_240[3][0];
static int32_t ** volatile g_776 = &g_300;
static int32_t ** volatile g_784 = (void*)0;
static volatile union U0 g_793 = {-3};
static union U2 ** volatile g_799 = &g_240[0][0];
static int32_t ** volatile g_803 = &g_300;
static int32_t ** volatile g_827 = &g_300;
static int32_t **g_833 = &g_300;
static volatile union U0 g_838 = {-9};
static volatile uint8_t g_853 = 0x66;
static uint16_t *g_879[2] = {&g_66,&g_66};
// Selects slot 1 of g_879, which holds the address of g_66. func_2 updates g_66 through this path,
// while func_32 writes it through a direct pointer.
static uint16_t **g_878 = &g_879[1];
static uint32_t g_942[3][2][2] = {{{0xB98D55DAUL,0xB98D55DAUL},{0xB98D55DAUL,0xED162EB8UL}},{{0x08D551D6L,0xF55DDB61UL},{0xED162EB8UL,0xF55DDB61UL}},{{0x08D551D6L,0xED162EB8UL},{0xB98D55DAUL,0xB98D55DAUL}}};
static volatile union U0 g_973 = {1};
static volatile union U0 g_1088 = {0xAA};
static int32_t * const  volatile g_1136 = &g_43;
static int32_t * volatile g_1144 = &g_241.f1;
static union U0 g_1145 = {0xE2};
static volatile union U0 g_1178 = {0x5C};
static volatile uint16_t g_1215 = 0x0A58;
static int32_t * volatile g_1222[2] = {&g_43,&g_43};
static int32_t * volatile g_1223 = &g_43;
static union U0 g_1239 = {0xD8};
static volatile int32_t g_1271 = (-1);
static volatile uint8_t g_1273 = 0xDB;
static const int32_t ** volatile g_1323 = &g_774;
static volatile int32_t g_1378 = 0x1E7C4313L;
static volatile int32_t g_1494 = (-9);
// Has to be signed: the loop in func_1 counts it down from 20 through zero to -20.
static int8_t g_1596 = 1;
static union U1 *g_1614 = &g_222[0];
static union U1 * const *g_1613 = &g_1614;
static union U1 g_1617[3] = {{0x66AA},{0x66AA},{0x66AA}};
static union U0 g_1618 = {0x6D};
static union U0 g_1684 = {0};
// Collects the result of func_2 by XOR. With a result of 1, the low bit flips and 0xBAA60E66
// becomes 0xBAA60E67.
static int32_t g_1742 = 0xBAA60E66UL;
static volatile union U0 g_1795 = {0x9C};
static int32_t * volatile *g_1803 = &g_1223;
static int16_t g_1807 = 1;
static union U2 ** volatile g_1815 = &g_240[1][0];
static uint32_t **g_1838 = (void*)0;



static uint32_t  func_1(void);
static int32_t  func_2(int8_t  p_3, int8_t * p_4, int8_t * p_5);
static int8_t  func_6(int8_t * p_7, uint32_t  p_8, int8_t  p_9, uint32_t  p_10);
static int8_t  func_14(int8_t * p_15, int8_t * p_16, int8_t  p_17, union U1  p_18);
static int8_t * func_19(uint16_t  p_20, int8_t * p_21, int8_t * p_22, int8_t * p_23, int8_t * p_24);
static int8_t * func_25(int16_t  p_26, int8_t * p_27, uint32_t  p_28);
static int16_t  func_30(int8_t * p_31);
static int8_t * func_32(int8_t  p_33, const int8_t * p_34, uint16_t  p_35, uint32_t  p_36, int8_t * p_37);




// Evaluates the nested call chain, XORs its result into g_1742, then repoints some globals and
// runs a countdown loop. The return value is l_1844[3], which keeps its initial 0xE7290B3D. main
// discards it, so the lasting outcome of this function is what it leaves in the globals.
static uint32_t  func_1(void)
{ 
    // Element [2][0][2], 0x2CA8, is the one handed to func_32, func_19 and func_6. In func_32 it
    // serves as both the 16-bit p_35 and the 32-bit p_36.
    int16_t l_13[4][1][4] = {{{0x2CA8,0x3FA3,0x2CA8,0x2CA8}},{{0x3FA3,0x3FA3,0x5131,0x3FA3}},{{0x3FA3,0x2CA8,0x2CA8,0x3FA3}},{{0x2CA8,0x3FA3,0x2CA8,0x2CA8}}};
    // Must be cleared before the nested call reads it. A null l_29[0] makes the comparison that
    // sets g_38 give 0, and l_29[1] is passed down as null before it receives the pointer returned
    // by func_19.
    int8_t *l_29[3];
    int8_t *l_1534 = &g_596;
    int8_t *l_1537 = &g_12;
    int32_t *l_1741 = &g_1742;
    int8_t * const l_1743 = &g_596;
    const int32_t l_1752 = 0x211ACCC0L;
    uint16_t *l_1754 = &g_142;
    int32_t *l_1817 = &g_1742;
    // Aims at f1 of g_241, which shares storage with the checksummed f0, so a store through this
    // pointer would change the checksum.
    int32_t *l_1818 = &g_241.f1;
    int32_t *l_1819 = &g_43;
    int32_t *l_1820 = &g_1742;
    int32_t l_1821 = 1;
    int32_t *l_1822[3];
    int8_t l_1823 = 1;
    uint16_t l_1824 = 8U;
    uint32_t l_1827 = 1U;
    uint32_t l_1841 = 4U;
    uint32_t l_1844[4] = {0xE7290B3DUL,0xE7290B3DUL,0xE7290B3DUL,0xE7290B3DUL};
    int i, j, k;
    for (i = 0; i < 3; i++)
        l_29[i] = (void*)0;
    // The statement after this loop runs from the inside out. func_32 returns null, which func_30
    // accepts because it does not dereference its argument. func_30 returns -8, so the comparison
    // with 0x5034 passes 0 to func_25. func_25 and func_19 both return &g_38, func_14 and func_6
    // return 1, and func_2 gives 1 back. C leaves the order of arguments open, but the chain does
    // not modify the values read beside it, so the result does not depend on that order.
    for (i = 0; i < 3; i++)
        l_1822[i] = &g_241.f1;
    (*l_1741) ^= func_2(func_6(g_11, l_13[2][0][2], func_14((l_1534 = (l_29[1] = func_19(l_13[2][0][2], &g_12, &g_12, ((*g_260) = func_25(g_12, l_29[1], (0x5034 == func_30(func_32((g_38 = (l_29[0] != (void*)0)), &g_12, l_13[2][0][2], l_13[2][0][2], &g_12))))), l_29[1]))), &g_12, l_13[0][0][0], g_222[0]), (**g_296)), l_1537, l_1537);
    // The assignment inside the test repoints g_261 from g_38 to g_12 whichever branch follows.
    // The comparison is then between &g_596 and &g_12, two distinct objects, so it is false and
    // the else branch runs.
    if ((l_1743 == ((*g_260) = ((*l_1741) , l_1537))))
    { 
        uint8_t *l_1748[1];
        uint8_t *l_1750 = &g_39;
        int32_t l_1764 = (-7);
        const int32_t *l_1798 = &g_1742;
        const int8_t l_1810 = 0;
        int i;
        for (i = 0; i < 1; i++)
            l_1748[i] = &g_39;
        // g_491 is 0 when the condition is first tested against -5, so the body is passed over and
        // the store of 0 is the loop's only effect.
        for (g_491 = 0; (g_491 == (-5)); --g_491)
        { 
            uint8_t **l_1749 = &l_1748[0];
            uint32_t *l_1751 = &g_942[2][1][1];
            const uint16_t *l_1753[1][1];
            union U2 l_1761[3] = {{3},{3},{3}};
            int16_t *l_1765 = &l_13[2][0][0];
            int32_t l_1790 = 0x0F80E3A2L;
            uint32_t l_1792 = 4294967294U;
            int32_t *l_1793 = &g_43;
            uint32_t **l_1797 = (void*)0;
            int i, j;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 1; j++)
                    l_1753[i][j] = &g_142;
            }
        }
    }
    else
    { 
        const int32_t **l_1816 = &g_774;
        (*g_1815) = (*g_775);
        (*l_1816) = &l_1752;
    }
    ++l_1824;
    ++l_1827;
    // The step works in uint16_t and is narrowed back to int8_t on assignment. From 0, subtracting
    // 5 gives 65531, whose low byte is -5, so the count goes 20, 15, 10, 5, 0, -5, -10, -15 and
    // stops at -20 after eight passes. Because the test is for inequality, start, step and limit
    // must stay aligned or -20 would be missed.
    for (g_1596 = 20; (g_1596 != (-20)); g_1596 = safe_sub_func_uint16_t_u_u(g_1596, 5))
    { 
        uint16_t l_1837[4] = {0xFE06,0xFE06,0xFE06,0xFE06};
        int32_t l_1839 = (-5);
        int32_t l_1840[1];
        int i;
        for (i = 0; i < 1; i++)
            l_1840[i] = 7;
        // g_142 is unsigned, so -11 is stored as 65525 and the test against 23 succeeds. Adding 6
        // gives 65531, then wraps to 1, which ends the loop after two passes. g_142 is therefore 1
        // each time this loop finishes.
        for (g_142 = (-11); (g_142 >= 23); g_142 = safe_add_func_uint16_t_u_u(g_142, 6))
        { 
            uint32_t l_1836 = 1U;
            // l_1823 starts at 0, which is not >= 8, so the store and the return inside are
            // skipped and the outer countdown runs to its end.
            for (l_1823 = 0; (l_1823 >= 8); l_1823 = safe_add_func_uint32_t_u_u(l_1823, 4))
            { 
                (*l_1818) = l_1836;
                return l_1837[0];
            }
        }
        // Both assignments yield &g_297, so the comparison is false and 0 is stored in g_43. ORing
        // that 0 into g_1742 leaves it unchanged, and l_1839 receives its value. Repeating this on
        // each pass has no further effect.
        l_1839 = ((*l_1820) |= ((*l_1819) = (&g_297 != (g_1838 = (g_296 = &g_297)))));
        ++l_1841;
    }
    return l_1844[3];
}



// Returns p_3 unchanged unless the first loop is entered, so the caller receives 1. Its lasting
// effects are on globals: g_66 is set through g_878, g_142 is copied from it, and g_596 is counted
// down to -21. Both p_4 and p_5 point at g_12 and are only read.
static int32_t  func_2(int8_t  p_3, int8_t * p_4, int8_t * p_5)
{ 
    uint32_t l_1538 = 0xFD7720C4UL;
    uint8_t **l_1541 = (void*)0;
    union U0 *l_1544 = &g_1145;
    int8_t l_1545 = 9;
    int32_t l_1546 = 0x77DC0222L;
    int32_t l_1560[2][2][3];
    int32_t **l_1582 = (void*)0;
    uint32_t l_1594[3];
    union U2 l_1638 = {0};
    uint32_t l_1641 = 0xBDB42307UL;
    const int16_t *l_1645 = &g_206.f0;
    const int16_t **l_1644 = &l_1645;
    union U1 l_1699 = {-1};
    int32_t *l_1736 = &l_1560[1][1][1];
    int32_t *l_1737[1];
    uint32_t l_1738 = 2U;
    int i, j, k;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
        {
            for (k = 0; k < 3; k++)
                l_1560[i][j][k] = 8;
        }
    }
    for (i = 0; i < 3; i++)
        l_1594[i] = 1U;
    for (i = 0; i < 1; i++)
        l_1737[i] = &l_1546;
    // The last operator compares a 0 or 1 with 255, so the right side is 0 and l_1546 is cleared.
    // Two stores happen on the way: g_66 becomes 1, because 0 <= (0 > 1) holds, and l_1545 becomes
    // 1 from the non-null test of l_1544.
    l_1546 &= ((l_1538 != (((safe_add_func_int32_t_s_s((((**g_878) = ((l_1541 != l_1541) <= (0 > (*p_5)))) != ((safe_rshift_func_int16_t_s_s(((l_1545 = (l_1544 != (void*)0)) > (0x07055297L & l_1538)), (**g_450))) , p_3)), l_1538)) > l_1538) < 8)) >= 255U);
// Target of the goto in the nested loops below. Jumping here restarts both top-level loops, while
// variables declared at the top of the function keep their current values.
lbl_1735:
    // The starting value 0 is not below -17, so control goes straight on to the g_596 loop and
    // l_1545 is left at 0.
    for (l_1545 = 0; (l_1545 < (-17)); --l_1545)
    { 
        uint16_t l_1550 = 0x14DE;
        int32_t l_1561 = 7;
        int16_t l_1593[5][3][4] = {{{7,0x92A0,7,(-1)},{(-1),0x92A0,0x17C7,0x92A0},{(-1),(-1),7,0x92A0}},{{7,0x92A0,7,(-1)},{(-1),0x92A0,0x17C7,0x92A0},{(-1),(-1),7,0x92A0}},{{7,0x92A0,7,(-1)},{(-1),0x92A0,0x17C7,0x92A0},{(-1),(-1),7,0x92A0}},{{7,0x92A0,7,(-1)},{(-1),0x92A0,0x17C7,0x92A0},{(-1),(-1),7,0x92A0}},{{7,0x92A0,7,(-1)},{(-1),0x92A0,0x17C7,0x92A0},{(-1),(-1),7,0x92A0}}};
        uint32_t l_1605 = 0x86D423FEUL;
        int i, j, k;
        // The body ends by returning l_1550, so entering this loop finishes the whole function
        // within one pass, with 0x14DE (5342) as the result instead of p_3.
        for (g_43 = 0; (g_43 >= 0); g_43 -= 1)
        { 
            uint32_t l_1549 = 0x5082411BL;
            union U1 *l_1556 = &g_222[0];
            union U1 ** const l_1555 = &l_1556;
            int32_t l_1559 = 0xD313BA57UL;
            int32_t **l_1583 = (void*)0;
            int16_t **l_1598 = &g_451;
            int32_t l_1603 = 0x0A52D468L;
            int32_t l_1604[3][1][5] = {{{0xCBE105F7UL,0xFA15641AUL,0xCBE105F7UL,(-1),0xBAABEC68UL}},{{0x7944405FL,0x6F5966AFL,0xBAABEC68UL,0x6F5966AFL,0x7944405FL}},{{0xCBE105F7UL,0x6F5966AFL,0xFA15641AUL,0x7944405FL,0xFA15641AUL}}};
            int i, j, k;
            // l_1549 is a nonzero constant, so the right side of && is evaluated each time the
            // test runs. Its stores, l_1550 into g_66 and a 0 or 1 into g_241.f0, therefore take
            // place whichever branch is chosen.
            if ((l_1549 && ((((**g_878) = l_1550) == (~((~(((l_1550 <= (1U <= (safe_lshift_func_int16_t_s_s(((**g_450) = (1 != (*g_11))), p_3)))) , l_1555) != &l_1556)) < (*g_424)))) < p_3)))
            { 
                int32_t *l_1557 = &l_1546;
                int32_t *l_1558[2][1][5] = {{{&g_241.f1,&g_241.f1,&g_241.f1,&g_241.f1,&g_241.f1}},{{&g_43,&l_1546,&g_43,&l_1546,&g_43}}};
                uint32_t l_1562 = 8U;
                union U0 **l_1565 = &l_1544;
                int i, j, k;
                l_1562++;
                (*l_1565) = ((*g_357) = l_1544);
            }
            else
            { 
                uint8_t l_1592 = 0U;
                int8_t *l_1595 = &g_1596;
                int32_t l_1597 = 0xA78B3DCAUL;
                int32_t l_1602 = 0x93459B66UL;
                union U1 * const l_1616 = &g_1617[2];
                union U1 * const *l_1615 = &l_1616;
                const int16_t *l_1643 = &l_1593[0][0][0];
                const int16_t **l_1642[3][3][2] = {{{&l_1643,&l_1643},{&l_1643,&l_1643},{(void*)0,(void*)0}},{{&l_1643,&l_1643},{&l_1643,&l_1643},{&l_1643,(void*)0}},{{(void*)0,&l_1643},{&l_1643,&l_1643},{&l_1643,&l_1643}}};
                int i, j, k;
                // The outermost ~ is applied to a comparison, giving -1 or -2, both nonzero, so
                // the first branch is chosen whatever the operands are. What the expression
                // contributes is its stores, among them g_1596 through l_1595, the target of
                // g_261, l_1592 and l_1594[1].
                if ((~(((safe_lshift_func_uint16_t_u_s((((safe_mod_func_int32_t_s_s((((safe_unary_minus_func_int16_t_s((((safe_sub_func_uint8_t_u_u((((safe_mul_func_int8_t_s_s(((*l_1595) ^= ((*p_4) & ((safe_mul_func_uint16_t_u_u((safe_add_func_uint8_t_u_u((((safe_lshift_func_uint16_t_u_s((((l_1583 = l_1582) != l_1582) <= ((*g_261) |= ((l_1594[1] ^= (safe_lshift_func_uint8_t_u_s(((g_222[0] , (((0x17D6 >= (l_1592 = (safe_add_func_uint16_t_u_u(((safe_mul_func_uint16_t_u_u((safe_lshift_func_uint8_t_u_u((65535U >= 0x93D7), 4)), (&l_1561 == &l_1559))) != (*p_5)), 65526U)))) == l_1593[0][1][1]) > 0U)) >= (*g_1136)), 0))) <= 9U))), 3)) != g_596) , p_3), 1)), (**g_878))) , l_1592))), 247U)) , 0x3F) , l_1549), 0xCA)) >= 1) , p_3))) && 0x787D6DECL) > 0xA4F6), (-10))) || 0x59CB) ^ l_1597), (*g_451))) , l_1598) == (void*)0)))
                { 
                    int32_t *l_1599 = &l_1560[1][1][1];
                    int32_t *l_1600 = &l_1597;
                    int32_t *l_1601[1];
                    int i;
                    for (i = 0; i < 1; i++)
                        l_1601[i] = &l_1561;
                    --l_1605;
                    l_1602 = ((((-4) & (safe_lshift_func_uint8_t_u_s((251U | ((((+(&l_1556 == (l_1615 = g_1613))) == p_3) == 1U) == (((((((l_1605 ^ l_1604[1][0][2]) ^ 0U) ^ (*g_451)) , (-10)) != p_3) ^ p_3) ^ l_1592))), 3))) & 65533U) , p_3);
                }
                else
                { 
                    int16_t *l_1639 = &l_1593[2][0][0];
                    int32_t l_1640 = 0xA8D10ED5UL;
                    int i, j;
                    l_1561 = (((g_1618 , &p_3) == (*g_260)) == (safe_mul_func_uint16_t_u_u(((safe_lshift_func_uint8_t_u_u(((safe_div_func_int32_t_s_s((safe_mul_func_int16_t_s_s(((*l_1639) = (!(safe_mod_func_uint8_t_u_u((safe_lshift_func_int8_t_s_u((-1), (safe_rshift_func_int8_t_s_u(((--(**g_878)) || (safe_mod_func_int8_t_s_s(((l_1638 , ((((*g_261) = (((**l_1598) = 0x18D9) && p_3)) ^ ((*g_11) != (l_1592 | 5))) , 0x8F6CDDC7UL)) , (**g_260)), l_1592))), 2)))), l_1592)))), l_1640)), l_1602)) == 9), l_1602)) ^ p_3), l_1641)));
                    l_1644 = l_1642[1][0][0];
                }
            }
            return l_1550;
        }
        return l_1593[0][1][1];
    }
    // Counts g_596 from 0 down to -21 in 21 passes. The value stays within int8_t, and -21 is what
    // main later adds to the checksum.
    for (g_596 = 0; (g_596 != (-21)); g_596--)
    { 
        int8_t l_1662 = 0;
        int32_t l_1681 = 0xF0DFBEAEUL;
        int32_t l_1682 = (-1);
        uint8_t *l_1692[3][3];
        uint8_t ** const l_1691[2] = {&l_1692[0][0],&l_1692[0][0]};
        int i, j;
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 3; j++)
                l_1692[i][j] = &g_716;
        }
        // Reuses l_1641 as a counter for two passes, replacing its initial value. Locals declared
        // in the body start afresh on each pass, so l_1657 is 254 again, while l_1662, l_1681 and
        // l_1682 carry over from the first pass to the second.
        for (l_1641 = 0; (l_1641 <= 1); l_1641 += 1)
        { 
            uint8_t l_1657 = 254U;
            union U0 *l_1683 = &g_106;
            int32_t l_1704 = (-6);
            union U2 l_1717 = {-1};
            uint8_t l_1732 = 0x41;
            // Shifting 0x69 left by 5 does not fit int8_t. Keeping the operand gives 105 and
            // truncating the shifted value gives 32, so the test is nonzero either way and the
            // first branch runs.
            if ((safe_lshift_func_int8_t_s_u(0x69, 5)))
            { 
                int32_t *l_1650 = &l_1546;
                int32_t l_1651[4] = {(-4),(-4),(-4),(-4)};
                int32_t *l_1652 = &l_1546;
                int32_t *l_1653 = &l_1651[1];
                int32_t *l_1654 = &l_1546;
                // Names the same element as l_1736. The long expression below stores 1 here,
                // because l_1663 keeps only bit 0 after the mask: 3 & 0x3B341135 is 1.
                int32_t *l_1655 = &l_1560[1][1][1];
                int32_t *l_1656[4];
                int16_t l_1663 = 3;
                // Gives the expression below a direct path to g_142, which receives the same value
                // as g_66.
                uint16_t *l_1680 = &g_142;
                int i;
                for (i = 0; i < 4; i++)
                    l_1656[i] = (void*)0;
                --l_1657;
                // &g_774 is not null while l_1582 is, so the comparison gives 1 and 0x59 ^ 1 =
                // 0x58 is ORed into l_1662. This has to come before the next statement, which uses
                // l_1662 as a divisor.
                l_1662 |= (safe_rshift_func_uint16_t_u_u((g_103.f0 ^ (&g_774 != l_1582)), 0));
                // With p_3 and g_12 both 1, g_66 |= 1 stays 1 and is copied to g_142. The product
                // is 1 and its negation -1, so l_1681 has all its bits inverted. l_1651[1] and
                // l_1638.f1 become 1, which differs from g_241.f0 at -12661, so the & gives 0.
                // Since 0 is not below -10, l_1682 is XORed with 0 and keeps its value.
                l_1682 ^= ((((*l_1655) = (l_1663 &= 0x3B341135L)) & (g_241.f0 == (l_1638.f1 = ((*l_1653) = ((l_1681 ^= (safe_unary_minus_func_int32_t_s(((safe_mul_func_uint16_t_u_u(((*l_1680) = ((**g_878) |= ((safe_add_func_uint32_t_u_u((((g_678 = g_678) != l_1541) || l_1662), (((safe_div_func_int16_t_s_s((((*l_1652) = (!(((void*)0 != (*g_775)) , (p_3 >= (safe_lshift_func_int16_t_s_s(((safe_rshift_func_uint8_t_u_s((safe_lshift_func_int8_t_s_s((safe_lshift_func_uint8_t_u_u(1U, 6)), 4)), 7)) , 0xA665), l_1657)))))) || 0x4371), l_1662)) , 255U) && (*g_261)))) , p_3))), p_3)) & (*g_11))))) && p_3))))) < (-10));
            }
            else
            { 
                int32_t l_1693 = (-7);
                int32_t l_1705[1];
                union U1 **l_1706 = &g_1614;
                int16_t *l_1711[3];
                int i;
                for (i = 0; i < 1; i++)
                    l_1705[i] = 0;
                for (i = 0; i < 3; i++)
                    l_1711[i] = &l_1699.f0;
                l_1544 = l_1683;
                if (((g_1684 , ((safe_lshift_func_uint16_t_u_s(((safe_rshift_func_int8_t_s_u(((((safe_add_func_uint16_t_u_u((l_1693 &= ((void*)0 != l_1691[1])), ((((~(l_1704 = (((safe_rshift_func_int8_t_s_u(((**g_450) & (safe_mod_func_uint16_t_u_u(l_1662, (l_1699 , (safe_rshift_func_uint8_t_u_u((((safe_mul_func_int8_t_s_s(((-1) == l_1657), p_3)) && (**g_1323)) && 0xD3D0), l_1662)))))), 3)) , (void*)0) != (void*)0))) & l_1657) | 0x4F) == l_1705[0]))) , l_1706) == (void*)0) , (*p_5)), l_1657)) , (**g_423)), (**g_450))) >= 1U)) && 0x91E4159BUL))
                { 
                    union U2 *l_1713 = &l_1638;
                    union U2 **l_1712 = &l_1713;
                    uint32_t *l_1718 = &l_1594[0];
                    int32_t l_1719 = 0x931777D9UL;
                    int32_t *l_1720 = &l_1704;
                    (*l_1720) = (safe_rshift_func_uint16_t_u_u(((safe_add_func_uint32_t_u_u((65531U <= ((void*)0 == l_1711[1])), ((*g_775) != ((*l_1712) = &l_1638)))) ^ 0xF3D3), ((p_3 , (p_3 < ((l_1719 |= (((safe_add_func_int16_t_s_s((+(l_1717 , p_3)), (-1))) , l_1718) != l_1718)) < 0x4F))) & (*g_11))));
                    // Leaves only the l_1641 loop; the enclosing g_596 loop goes on with its next
                    // value.
                    if (p_3)
                        break;
                }
                else
                { 
                    int32_t *l_1721 = &l_1704;
                    int32_t *l_1722 = &l_1705[0];
                    int32_t *l_1723 = &l_1682;
                    int32_t *l_1724 = &l_1560[0][0][0];
                    int32_t *l_1725 = (void*)0;
                    int32_t *l_1726 = &l_1681;
                    int32_t *l_1727 = &l_1693;
                    int32_t *l_1728 = (void*)0;
                    int32_t *l_1729 = &l_1560[1][1][1];
                    int32_t *l_1730 = &l_1705[0];
                    int32_t *l_1731[5];
                    int i;
                    for (i = 0; i < 5; i++)
                        l_1731[i] = (void*)0;
                    if (p_3)
                        break;
                    l_1732++;
                    // f0 shares storage with l_1638.f1, which the other branch writes, so this
                    // test can depend on a store made under a different member name.
                    if (l_1638.f0)
                        goto lbl_1735;
                    if (l_1693)
                        continue;
                }
            }
        }
    }
    l_1738++;
    return p_3;
}



// Returns the byte behind p_7, which must not be null. Here that is g_12 through g_11, so the
// result is 1 and the other three arguments do not influence it.
static int8_t  func_6(int8_t * p_7, uint32_t  p_8, int8_t  p_9, uint32_t  p_10)
{ 
    union U0 **l_1536 = &g_80[1];
    // Changes only the local pointer; the g_80 array itself is untouched.
    l_1536 = &g_80[0];
    return (*p_7);
}



// The result comes from p_16 alone, which must not be null. func_1 passes &g_12, so this returns
// 1.
static int8_t  func_14(int8_t * p_15, int8_t * p_16, int8_t  p_17, union U1  p_18)
{ 
    uint16_t l_1535 = 65526U;
    // The constant is narrowed to 0x2DD2 when stored, and those bits are already set in 65526
    // (0xFFF6), so l_1535 keeps its value.
    l_1535 |= 0xD2762DD2UL;
    return (*p_16);
}



// Stores &g_241 in g_240[0][0] and returns the pointer held in g_261. None of the pointer
// arguments is dereferenced, so the null p_24 from func_1 is acceptable.
static int8_t * func_19(uint16_t  p_20, int8_t * p_21, int8_t * p_22, int8_t * p_23, int8_t * p_24)
{ 
    union U2 *l_928[2];
    // The same slot that g_799 points at, so the store near the end of the function is also
    // visible through that global.
    union U2 **l_929 = &g_240[0][0];
    int32_t l_936 = 0xE20CE118UL;
    uint32_t *l_939 = (void*)0;
    uint32_t *l_940 = (void*)0;
    uint32_t *l_941[5] = {&g_241.f4,&g_241.f4,&g_241.f4,&g_241.f4,&g_241.f4};
    int32_t l_951[1];
    int16_t l_952[2][3];
    union U0 *l_981[1][3];
    int32_t l_983 = 0x79566F2DL;
    uint32_t l_992 = 0U;
    uint32_t **l_998 = &g_297;
    int32_t **l_1012 = (void*)0;
    uint32_t l_1013 = 0x411BFF1DL;
    int16_t **l_1068 = &g_451;
    uint16_t **l_1093 = &g_879[0];
    uint8_t *l_1140 = &g_39;
    uint8_t **l_1139 = &l_1140;
    const union U1 *l_1172 = &g_222[1];
    const union U1 **l_1171[5][1];
    int32_t *l_1196 = &g_224;
    int32_t l_1296 = 3;
    int16_t l_1297[5][4] = {{0x3FB1,3,0x3FB1,3},{0x3FB1,3,0x3FB1,3},{0x3FB1,3,0x3FB1,3},{0x3FB1,3,0x3FB1,3},{0x3FB1,3,0x3FB1,3}};
    uint8_t l_1299[2][3][5] = {{{0x32,0x5B,0x32,255U,255U},{0x3F,0xA9,0x4C,3U,255U},{1U,249U,249U,1U,0x32}},{{1U,1U,0x4C,255U,0xA9},{1U,0x4C,0x32,0x4C,1U},{1U,3U,0x3F,255U,249U}}};
    int16_t l_1399 = 0xAC3C;
    int16_t l_1401 = 0;
    uint32_t l_1403 = 0xC87B74B3UL;
    const int32_t *l_1420 = (void*)0;
    int16_t l_1496 = 0xD120;
    uint32_t l_1520[2];
    int8_t *l_1524[3][3][3] = {{{&g_12,&g_38,&g_38},{(void*)0,(void*)0,(void*)0},{&g_12,&g_38,&g_38}},{{(void*)0,(void*)0,(void*)0},{&g_12,&g_38,&g_38},{(void*)0,(void*)0,(void*)0}},{{&g_12,&g_38,&g_38},{(void*)0,(void*)0,(void*)0},{&g_12,&g_38,&g_38}}};
    const uint32_t l_1532 = 0x76C16D55L;
    int32_t *l_1533 = &l_936;
    int i, j, k;
    // Has to run before the final store, which copies l_928[0] into g_240[0][0].
    for (i = 0; i < 2; i++)
        l_928[i] = &g_241;
    for (i = 0; i < 1; i++)
        l_951[i] = 0x1F70E7C5L;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
            l_952[i][j] = 9;
    }
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_981[i][j] = &g_105;
    }
    for (i = 0; i < 5; i++)
    {
        for (j = 0; j < 1; j++)
            l_1171[i][j] = &l_1172;
    }
    for (i = 0; i < 2; i++)
        l_1520[i] = 0x8EB69AD8UL;
    (*l_929) = l_928[0];
    return (*g_260);
}



// Sets bit 0 of g_68 and returns g_261. It must run after func_30, which copies g_68 into g_43:
// func_30 sees -8, and only then does -8 | 1 turn g_68 into -7. p_27 arrives as null and is not
// dereferenced.
static int8_t * func_25(int16_t  p_26, int8_t * p_27, uint32_t  p_28)
{ 
    // The mask ORed into g_68 through g_67. With the value 1, only the lowest bit can change.
    int32_t l_85 = 1;
    int32_t *l_86 = (void*)0;
    int32_t *l_87[2][2];
    uint32_t l_97 = 0x480DD004L;
    union U0 *l_100[5][5] = {{&g_101,&g_103,&g_106,&g_103,&g_101},{&g_102,&g_103,&g_105,&g_101,&g_105},{&g_105,&g_105,&g_106,&g_101,&g_104},{&g_103,&g_102,&g_102,&g_103,&g_105},{&g_103,&g_101,(void*)0,(void*)0,&g_101}};
    int32_t l_192 = 0;
    int32_t l_196[3][3] = {{0xAA54D713UL,0xAA54D713UL,0xAA54D713UL},{0xF69CA31EUL,0xF69CA31EUL,0xF69CA31EUL},{0xAA54D713UL,0xAA54D713UL,0xAA54D713UL}};
    union U2 l_221 = {0x20F3};
    uint32_t l_223 = 4294967288U;
    uint32_t l_254 = 0x5ECD1E02L;
    uint32_t *l_295 = &l_223;
    uint32_t **l_294[1];
    uint32_t l_338 = 4294967294U;
    uint32_t l_376 = 0xB0A92585UL;
    int8_t l_437 = 1;
    const uint8_t **l_543 = (void*)0;
    union U1 l_563 = {0};
    uint32_t l_572 = 4294967292U;
    uint16_t l_574 = 0x78CA;
    uint8_t l_628 = 0xF2;
    int8_t **l_640[2];
    union U0 *l_817 = &g_762;
    union U0 * const *l_816 = &l_817;
    int32_t *l_880 = &g_43;
    int16_t **l_926 = &g_451;
    int i, j;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
            l_87[i][j] = &g_43;
    }
    for (i = 0; i < 1; i++)
        l_294[i] = &l_295;
    for (i = 0; i < 2; i++)
        l_640[i] = (void*)0;
    (*g_67) |= l_85;
    return (*g_260);
}



// Copies g_68 into g_43 and returns that value narrowed to 16 bits. For the initial g_68 this is
// -8, so the caller's comparison with 0x5034 gives 0. p_31 is not dereferenced, which lets func_1
// pass on the null pointer from func_32.
static int16_t  func_30(int8_t * p_31)
{ 
    volatile int32_t * volatile *l_70[2];
    volatile int32_t *l_72 = &g_68;
    // Points at the local l_72, so the assignment through l_71 changes where l_72 points and not
    // g_68 itself.
    volatile int32_t * volatile *l_71 = &l_72;
    int32_t *l_76 = &g_43;
    union U0 *l_77 = &g_78;
    const int32_t *l_81 = &g_82;
    const int32_t *l_84 = &g_43;
    const int32_t **l_83 = &l_84;
    int i;
    for (i = 0; i < 2; i++)
        l_70[i] = (void*)0;
    (*l_71) = g_67;
    // Only l_77 survives the comma operator, so slot 1 again receives &g_78. The subtraction is
    // evaluated for the assignment nested in it, which loads g_68 through g_67 and stores it in
    // g_43.
    g_80[1] = ((safe_sub_func_uint32_t_u_u(g_38, (!((*l_76) = (*g_67))))) , l_77);
    (*l_83) = (l_81 = &g_43);
    // l_84 was just set to &g_43, so this reads the value stored by the previous expression.
    return (**l_83);
}



// First function of the chain to run. It updates g_39, g_43, g_66 and g_38 and returns null, since
// l_63 is not reassigned. p_33 is reused as scratch space, so the argument's own value is
// overwritten before it is read.
static int8_t * func_32(int8_t  p_33, const int8_t * p_34, uint16_t  p_35, uint32_t  p_36, int8_t * p_37)
{ 
    int32_t *l_42 = &g_43;
    // Large enough to decide the final comparison alone. An int8_t product is at most 127, so l_46
    // >= product holds and g_43 ends up as 1.
    int32_t l_46 = 0x0A7FCC65L;
    int8_t *l_63 = (void*)0;
    int8_t *l_64 = &g_38;
    uint16_t *l_65 = &g_66;
    // 0xDE becomes 0xDF. Next, g_43 ^= 1 gives 0xA2589D39, whose low byte 0x39 has bit 6 clear, so
    // the mask 0x40 yields 0 and g_38 is unchanged. g_43 is negative here, so the 16-bit quotient
    // differs from it and g_66 goes from 6 to 7.
    ++g_39;
    (*l_42) ^= g_12;
    (*l_42) = ((+(g_45 , l_46)) >= (safe_mul_func_int8_t_s_s((safe_sub_func_int16_t_s_s(((safe_mul_func_int16_t_s_s(((safe_add_func_uint8_t_u_u(p_36, ((0x53 <= ((1 | (safe_rshift_func_int8_t_s_s(0x26, (safe_lshift_func_int16_t_s_s(g_43, 5))))) == ((*l_65) ^= ((safe_div_func_uint16_t_u_u(0xB974, (safe_lshift_func_uint8_t_u_s(((((*l_64) ^= ((p_33 = (*l_42)) & 0x40)) >= p_36) , p_35), 1)))) != g_43)))) >= p_36))) ^ g_39), p_35)) > (*l_42)), p_35)), 0x75)));
    return l_63;
}





// Runs the chain once, then feeds the results to the CRC. A CRC depends on order, so moving,
// adding or removing a transparent_crc call changes the final checksum even when the values are
// the same.
int main (void)
{
    int i, j, k;
    // Zero keeps the helpers from printing a running checksum after each value. The name strings
    // serve that printout and do not enter the CRC.
    int print_hash_value = 0;
    platform_main_begin();
    // Must come before the first transparent_crc call, which looks up the table built here.
    crc32_gentab();
    func_1();
    transparent_crc(g_12, "g_12", print_hash_value);
    transparent_crc(g_38, "g_38", print_hash_value);
    transparent_crc(g_39, "g_39", print_hash_value);
    // g_43 is 0 by now: func_32 left 1, func_30 replaced it with -8, and the loop in func_1 stored
    // 0.
    transparent_crc(g_43, "g_43", print_hash_value);
    transparent_crc(g_45.f0, "g_45.f0", print_hash_value);
    transparent_crc(g_66, "g_66", print_hash_value);
    transparent_crc(g_68, "g_68", print_hash_value);
    transparent_crc(g_78.f0, "g_78.f0", print_hash_value);
    transparent_crc(g_82, "g_82", print_hash_value);
    transparent_crc(g_101.f0, "g_101.f0", print_hash_value);
    transparent_crc(g_102.f0, "g_102.f0", print_hash_value);
    transparent_crc(g_103.f0, "g_103.f0", print_hash_value);
    transparent_crc(g_104.f0, "g_104.f0", print_hash_value);
    transparent_crc(g_105.f0, "g_105.f0", print_hash_value);
    transparent_crc(g_106.f0, "g_106.f0", print_hash_value);
    transparent_crc(g_128, "g_128", print_hash_value);
    transparent_crc(g_139.f0, "g_139.f0", print_hash_value);
    transparent_crc(g_142, "g_142", print_hash_value);
    transparent_crc(g_174.f0, "g_174.f0", print_hash_value);
    // Arrays are added element by element with the last index changing fastest. The bounds repeat
    // the declared dimensions by hand, so resizing an array means changing its loop as well.
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 4; j++)
        {
            for (k = 0; k < 3; k++)
            {
                transparent_crc(g_194[i][j][k], "g_194[i][j][k]", print_hash_value);

            }
        }
    }
    // For unions only f0 is read, so bytes of U1 and U2 beyond it do not affect the checksum.
    transparent_crc(g_206.f0, "g_206.f0", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_222[i].f0, "g_222[i].f0", print_hash_value);

    }
    transparent_crc(g_224, "g_224", print_hash_value);
    transparent_crc(g_238.f0, "g_238.f0", print_hash_value);
    transparent_crc(g_241.f0, "g_241.f0", print_hash_value);
    transparent_crc(g_288.f0, "g_288.f0", print_hash_value);
    transparent_crc(g_313, "g_313", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_406[i][j], "g_406[i][j]", print_hash_value);

        }
    }
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_425[i][j], "g_425[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_449.f0, "g_449.f0", print_hash_value);
    transparent_crc(g_491, "g_491", print_hash_value);
    transparent_crc(g_573, "g_573", print_hash_value);
    transparent_crc(g_589, "g_589", print_hash_value);
    transparent_crc(g_596, "g_596", print_hash_value);
    transparent_crc(g_694, "g_694", print_hash_value);
    transparent_crc(g_705.f0, "g_705.f0", print_hash_value);
    transparent_crc(g_716, "g_716", print_hash_value);
    transparent_crc(g_762.f0, "g_762.f0", print_hash_value);
    transparent_crc(g_793.f0, "g_793.f0", print_hash_value);
    transparent_crc(g_838.f0, "g_838.f0", print_hash_value);
    transparent_crc(g_853, "g_853", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 2; j++)
        {
            for (k = 0; k < 2; k++)
            {
                transparent_crc(g_942[i][j][k], "g_942[i][j][k]", print_hash_value);

            }
        }
    }
    transparent_crc(g_973.f0, "g_973.f0", print_hash_value);
    transparent_crc(g_1088.f0, "g_1088.f0", print_hash_value);
    transparent_crc(g_1145.f0, "g_1145.f0", print_hash_value);
    transparent_crc(g_1178.f0, "g_1178.f0", print_hash_value);
    transparent_crc(g_1215, "g_1215", print_hash_value);
    transparent_crc(g_1239.f0, "g_1239.f0", print_hash_value);
    transparent_crc(g_1271, "g_1271", print_hash_value);
    transparent_crc(g_1273, "g_1273", print_hash_value);
    transparent_crc(g_1378, "g_1378", print_hash_value);
    transparent_crc(g_1494, "g_1494", print_hash_value);
    // Reads -20, the value that ended the countdown in func_1.
    transparent_crc(g_1596, "g_1596", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_1617[i].f0, "g_1617[i].f0", print_hash_value);

    }
    transparent_crc(g_1618.f0, "g_1618.f0", print_hash_value);
    transparent_crc(g_1684.f0, "g_1684.f0", print_hash_value);
    transparent_crc(g_1742, "g_1742", print_hash_value);
    transparent_crc(g_1795.f0, "g_1795.f0", print_hash_value);
    transparent_crc(g_1807, "g_1807", print_hash_value);
    // The XOR with all ones is the usual final inversion of CRC-32. It is applied once, after the
    // last value has been added.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
