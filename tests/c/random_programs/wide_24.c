/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 24 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --unions --bitfields --max-funcs 8 --max-block-depth 4 --max-block-size 5 --max-array-dim 3 --max-array-len-per-dim 5 --max-struct-fields 8 --max-union-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Runs one chain of global and local updates from func_1, then folds the non-pointer globals into
// a CRC so that a single checksum stands for the final state. The functions pass little through
// their results: most data moves through shared globals, often written through pointer globals
// that alias one another. In func_1 the early exits decide how far control gets, and with the
// start values given here it changes g_3, g_18, g_20, g_259 and g_1087. The nested call expression
// feeds func_58 into func_55 and func_55 into func_46, and func_38 relies on the state they leave.
// Global loop counters keep their last value after a loop, so changing a loop bound or an exit
// also changes the checksum.
static long __undefined;


// With a single int8_t member this union is one signed byte, so an initialiser such as 0xAA is
// stored as a negative number and is sign-extended when f0 is read into a wider type.
union U0 {
   int8_t  f0;
};

// The two members overlap, so writing f1 changes one byte of f0. On a little-endian target f1 is
// the low byte: g_212 starts as 0x49FD6B0D and its f1 reads 0x0D. On a big-endian target f1 would
// read 0x49, which would change the checksum.
union U1 {
   int32_t  f0;
   uint8_t  f1;
};


// This grid is written by index and through aliases: g_95 and g_1523 point at [1][1], g_94 at
// [0][2], and func_1 has its own pointers to [0][1], [1][0] and [1][1]. Look for stores through
// those pointers before assuming that a cell is constant.
static int32_t g_3[4][4] = {{0x7F5ED9A9L,(-3),(-3),0x7F5ED9A9L},{(-3),0x7F5ED9A9L,0x398070ADL,0xB666A756UL},{(-3),0x398070ADL,(-3),(-3)},{0x7F5ED9A9L,0xB666A756UL,(-3),(-3)}};
static int32_t g_18 = 0xFBDEDBECUL;
static volatile int32_t g_19 = 1;
// g_100, g_106 and the local l_61 in func_58 all point here, and loops in func_1, func_27 and
// func_55 use it as their counter. A store through one of those names inside such a loop would
// change the number of passes.
static int32_t g_20 = 0x505D01CDL;
// The constant exceeds the int32_t range and wraps to -653153112 on the usual two's complement
// targets. It is therefore nonzero and negative wherever it is tested or compared.
static int32_t g_23 = 0xD911ACA8UL;
static volatile union U1 g_48 = {0xE66C79A8UL};
static uint32_t g_64 = 0xBA4BDACAUL;
static volatile union U0 g_66[4] = {{0x5F},{0x5F},{0x5F},{0x5F}};
// Refers to the last element of g_66. g_107 is later made to point at this pointer, so *g_107
// yields the address of g_66[3].
static volatile union U0 *g_65 = &g_66[3];
static int8_t g_74 = 9;
static uint16_t g_87 = 0xB001;
static uint8_t g_93 = 0x7E;
static int32_t * volatile g_94[3] = {&g_3[0][2],&g_3[0][2],&g_3[0][2]};
static int32_t * volatile g_95 = &g_3[1][1];
static uint8_t *g_97 = &g_93;
// Two levels lead to g_93: g_96 holds the address of g_97, and g_97 holds the address of g_93. A
// store to *g_96 therefore replaces the pointer g_97 and leaves the byte g_93 alone.
static uint8_t **g_96 = &g_97;
static int32_t * volatile g_98 = (void*)0;
static int32_t * volatile g_100 = &g_20;
static int32_t * volatile g_105[5][4] = {{&g_3[3][0],&g_3[1][1],&g_3[3][0],&g_20},{&g_3[3][0],&g_20,&g_20,&g_3[3][0]},{&g_20,&g_20,&g_3[1][1],&g_20},{&g_20,&g_3[1][1],&g_3[1][1],&g_3[1][1]},{&g_20,&g_20,&g_20,&g_3[1][1]}};
static int32_t * volatile g_106 = &g_20;
// Starts null and receives &g_65 in func_55. It must not be dereferenced before that assignment
// has run.
static volatile union U0 **g_107 = (void*)0;
static int32_t *g_130[1][5] = {{&g_18,&g_18,&g_18,&g_18,&g_18}};
static int32_t ** volatile g_129[2][3][2] = {{{(void*)0,(void*)0},{(void*)0,(void*)0},{(void*)0,(void*)0}},{{(void*)0,(void*)0},{(void*)0,(void*)0},{(void*)0,(void*)0}}};
// Names the slot g_130[0][1], as g_1422 does. Assigning to *g_131 redirects that slot and leaves
// the integer it pointed to unchanged.
static int32_t ** volatile g_131 = &g_130[0][1];
static uint32_t g_157 = 0x5799C725L;
static int32_t g_171 = 0x4C5D88C5L;
static union U1 g_212 = {0x49FD6B0DL};
static uint32_t g_220 = 1U;
static volatile uint32_t g_233 = 0x4D081FCDL;
static int32_t g_237 = 0xCE0736A6UL;
static int8_t g_259 = 0xB7;
static int16_t g_261[4] = {4,4,4,4};
static uint32_t g_317 = 0x4A4F0EC5L;
// Starts at g_171 and is reached through g_339, g_709 and g_866, which all hold its address.
// Retargeting it through one of them changes what **g_709 reads.
static const int32_t *g_340 = &g_171;
static const int32_t ** volatile g_339 = &g_340;
static int16_t g_402[2][3] = {{2,2,2},{0x3858,0x3858,0x3858}};
static volatile uint32_t g_440[2] = {4294967291U,4294967291U};
// Points at g_259, and g_731 holds the address of this pointer, so *g_462 and **g_731 are the same
// signed byte.
static int8_t *g_462 = &g_259;
static const union U0 *g_483 = (void*)0;
static const union U0 **g_482 = &g_483;
static int16_t * volatile g_486 = &g_261[1];
// The chain g_485 to g_486 to g_261[1] means that a store to **g_485 changes one element of g_261,
// which main hashes.
static int16_t * volatile *g_485 = &g_486;
static const int16_t g_496 = 0;
static int32_t ** volatile g_536 = (void*)0;
static int32_t ** volatile g_537 = &g_130[0][3];
static int16_t *g_581 = &g_402[0][1];
static int16_t **g_580[3] = {&g_581,&g_581,&g_581};
static int16_t g_605 = 0x6FBD;
static volatile int32_t g_612[5] = {0x650884B7L,0x650884B7L,0x650884B7L,0x650884B7L,0x650884B7L};
static volatile int32_t *g_611 = &g_612[4];
static volatile int32_t ** volatile g_610 = &g_611;
static union U1 *g_690[2] = {(void*)0,(void*)0};
static const int32_t ** const  volatile g_709 = &g_340;
static int8_t **g_731 = &g_462;
static int32_t *g_754 = &g_23;
// Leads through g_754 to g_23, so the **g_753 that func_27 returns is the current g_23.
static int32_t **g_753 = &g_754;
static volatile int8_t g_779 = 0xEC;
static volatile int8_t g_781 = (-4);
static int8_t g_808 = 6;
static uint32_t *g_828 = (void*)0;
static const int32_t ** volatile g_866 = &g_340;
static uint32_t g_868[2][5][4] = {{{0x4C8B6A50L,4294967288U,4294967288U,0x4C8B6A50L},{0x77BED96EL,4294967288U,3U,4294967288U},{4294967288U,0x70DBA87AL,3U,3U},{0x77BED96EL,0x77BED96EL,4294967288U,3U},{0x4C8B6A50L,0x70DBA87AL,0x4C8B6A50L,4294967288U}},{{0x4C8B6A50L,4294967288U,4294967288U,0x4C8B6A50L},{0x77BED96EL,4294967288U,3U,4294967288U},{4294967288U,0x70DBA87AL,3U,3U},{0x77BED96EL,0x77BED96EL,4294967288U,3U},{0x4C8B6A50L,0x70DBA87AL,0x4C8B6A50L,4294967288U}}};
static int32_t g_1087 = 0;
static uint16_t g_1244 = 0xDC58;
static uint32_t g_1250[4][3][5] = {{{0x7C52ED92L,2U,0x3AABA285L,0x184BE544L,0x184BE544L},{2U,4294967295U,2U,0xA8484584UL,0x63D33749L},{2U,0x5F8C7FA5L,0x21578341L,4294967295U,9U}},{{0x7C52ED92L,0x3AABA285L,4294967295U,0x0B44C9D2L,0xBA04F6F5UL},{4294967295U,0x184BE544L,0x21578341L,9U,0x21578341L},{0xE044E47EUL,0xE044E47EUL,2U,0x5F8C7FA5L,0x21578341L}},{{0xA8484584UL,0x63D33749L,0x3AABA285L,0U,0xBA04F6F5UL},{0x3D833947L,0U,0xE044E47EUL,0x666F12A6L,9U},{0x666F12A6L,0x63D33749L,0x7C52ED92L,0x7C52ED92L,0x63D33749L}},{{0xBA04F6F5UL,0xE044E47EUL,0x0B44C9D2L,0x7C52ED92L,0x184BE544L},{4294967295U,0x184BE544L,5U,0x666F12A6L,0U},{0x5F8C7FA5L,0x3AABA285L,9U,0U,0xA8484584UL}}};
static const int32_t ** volatile g_1378 = (void*)0;
static const int32_t ** volatile g_1379 = (void*)0;
static int32_t ** volatile g_1422 = &g_130[0][1];
static union U0 g_1435 = {0x4F};
static int32_t *g_1523[4] = {&g_3[1][1],&g_3[1][1],&g_3[1][1],&g_3[1][1]};
static int32_t ** volatile g_1522[1][1] = {{&g_1523[2]}};
static int32_t ** volatile g_1524[2] = {&g_1523[0],&g_1523[0]};
static int32_t ** volatile g_1525 = &g_1523[2];
static uint16_t g_1623 = 0x3AC1;
static int32_t ** volatile g_1723 = &g_1523[0];
static uint32_t g_1746 = 4294967295U;
static union U0 *g_1784 = &g_1435;
static union U0 **g_1783 = &g_1784;
static int32_t ** volatile g_1867 = &g_1523[2];
static union U1 ** volatile g_1970 = &g_690[1];
static const union U1 *g_2049 = (void*)0;
static int32_t ** volatile g_2097 = (void*)0;
static int32_t ** volatile g_2098[4][4] = {{&g_1523[3],&g_130[0][2],&g_1523[3],&g_130[0][2]},{&g_1523[3],&g_130[0][2],&g_1523[3],&g_130[0][2]},{&g_1523[3],&g_130[0][2],&g_1523[3],&g_130[0][2]},{&g_1523[3],&g_130[0][2],&g_1523[3],&g_130[0][2]}};
static volatile int32_t g_2109 = 0x74A441CEL;
static volatile int32_t g_2219 = 0x5C71E7B3L;
static int8_t g_2335[2] = {0x24,0x24};
static const int16_t *g_2339 = &g_496;
static const int16_t **g_2338[2][1] = {{&g_2339},{&g_2339}};



// The prototypes are needed because func_1 calls functions defined further down and func_38 calls
// three that follow it. Union parameters are passed by value, so writing to one inside a callee
// leaves the caller's union as it was.
static const uint16_t  func_1(void);
static int32_t * func_24(int32_t  p_25, int32_t * p_26);
static int32_t  func_27(uint16_t  p_28, int32_t * const  p_29, union U0  p_30);
static uint16_t  func_31(union U1  p_32, int32_t  p_33, int16_t  p_34, int16_t  p_35);
static int8_t  func_38(uint8_t  p_39, const uint32_t  p_40, union U0  p_41, uint32_t  p_42);
static int32_t  func_46(uint32_t  p_47);
static uint32_t  func_55(const uint16_t  p_56, union U0  p_57);
static uint16_t  func_58(const int32_t * p_59);




// Works on g_3 and the local array l_5 through pointers, and leaves its loops by break as soon as
// a tested value is nonzero. With the start values none of the other functions is entered: the
// g_18 loop breaks before the nested calls, and the outer loop breaks in its first pass.
static const uint16_t  func_1(void)
{ 
    // Several of these pointers share a target: l_2 and l_7 are g_3[1][1], l_6 and l_11 are
    // g_3[1][0], l_8, l_10 and l_13 are l_5[2], and l_9 and l_12 are l_5[0]. A write through one
    // is seen through its partners.
    int32_t *l_2 = &g_3[1][1];
    int32_t *l_4 = &g_3[0][1];
    int32_t l_5[3];
    int32_t *l_6 = &g_3[1][0];
    int32_t *l_7 = &g_3[1][1];
    int32_t *l_8 = &l_5[2];
    int32_t *l_9 = &l_5[0];
    int32_t *l_10 = &l_5[2];
    int32_t *l_11 = &g_3[1][0];
    int32_t *l_12 = &l_5[0];
    int32_t *l_13 = &l_5[2];
    int32_t *l_14[1][4] = {{&g_3[0][1],&g_3[0][1],&g_3[0][1],&g_3[0][1]}};
    uint32_t l_15 = 0x5C1B09C8L;
    uint16_t l_2057 = 0xABE9;
    // The four entries equal the start value of g_753, so assigning one of them to g_753 keeps it
    // on g_754 and the comparison with &g_754 that follows gives 0.
    int32_t **l_2096[4] = {&g_754,&g_754,&g_754,&g_754};
    int32_t l_2110 = 0;
    int32_t l_2111 = 7;
    int8_t l_2131 = 0xB6;
    int16_t l_2144[4] = {0xB805,0xB805,0xB805,0xB805};
    union U1 l_2187 = {0x3742C044L};
    uint32_t l_2222 = 0xAFABCB02UL;
    uint32_t ** const l_2239 = &g_828;
    uint16_t *l_2264 = &g_1623;
    const int16_t *l_2337 = &g_496;
    const int16_t **l_2336[4][2] = {{&l_2337,&l_2337},{&l_2337,&l_2337},{&l_2337,&l_2337},{&l_2337,&l_2337}};
    int i, j;
    for (i = 0; i < 3; i++)
        l_5[i] = 0x3BA20B95L;
    ++l_15;
    // l_15 is the row index into g_3, so the bound of 3 must match its four rows. The break
    // further down normally ends the loop while l_15 is still 0.
    for (l_15 = 0; (l_15 <= 3); l_15 += 1)
    { 
        uint32_t l_21 = 0xC6C04840UL;
        int32_t l_50[4] = {0,0,0,0};
        union U0 l_52[4][2] = {{{0x10},{1}},{{0x10},{0x10}},{{0},{1}},{{1},{0}}};
        union U1 l_173 = {0};
        int32_t *l_1823 = (void*)0;
        uint32_t l_2053 = 0x3D1FCA25L;
        int32_t l_2056[4][1];
        int i, j;
        for (i = 0; i < 4; i++)
        {
            for (j = 0; j < 1; j++)
                l_2056[i][j] = 0;
        }
        // The counter is global and also serves as the column index of g_3. The break after the
        // inner loop leaves it at 0, and that is the value main hashes.
        for (g_18 = 0; (g_18 <= 3); g_18 += 1)
        { 
            int8_t l_22 = 1;
            union U1 l_37 = {0x264A3A20L};
            const int16_t l_51 = 3;
            int32_t **l_2052 = &g_130[0][1];
            // Four passes apply the same OR, so the passes after the first change nothing in that
            // cell, but the counter is left at 4 for the checksum.
            for (g_20 = 0; (g_20 <= 3); g_20 += 1)
            { 
                int i, j;
                // For row 0 and column 0 this gives 0x7F5ED9A9 | 0xC6C04840 = 0xFFDED9E9. The
                // store through l_11 that follows sets g_3[1][0] to 1, and it must stay second
                // because in row 1, column 0 both statements hit the same cell.
                g_3[l_15][g_18] |= l_21;
                (*l_11) = l_22;
            }
            // l_21 is nonzero and is not written after its initialisation, so the g_18 loop ends
            // here in its first pass and control goes on to the l_2057 decrement.
            if (l_21)
                break;
            if (g_23)
                continue;
            (*l_2052) = func_24(func_27((g_20 , func_31(((((safe_unary_minus_func_int8_t_s(((l_37 , (void*)0) != &g_3[1][1]))) > (g_18 <= func_38((safe_mod_func_int32_t_s_s((+func_46((g_48 , 8U))), l_50[2])), l_51, l_52[0][0], g_3[1][1]))) || (*l_13)) , l_173), l_173.f1, g_23, l_22)), &g_1087, l_52[1][1]), l_1823);
            l_2053--;
        }
        l_2057--;
        // The condition is tested before the first pass, and 19 == 11 is false, so the body is
        // skipped. The initialisation still takes effect and leaves g_1087 at 19 for the checksum.
        for (g_1087 = 19; (g_1087 == 11); g_1087--)
        { 
            int32_t l_2068 = 0xAD792F17UL;
            uint8_t *l_2078 = &g_212.f1;
            uint16_t *l_2085 = &l_2057;
            int32_t l_2086 = 0x916785C6UL;
            (*l_10) = (safe_add_func_uint16_t_u_u((safe_rshift_func_uint16_t_u_u(((*l_2085) &= (0xF0 | (safe_div_func_int8_t_s_s((l_2068 && 65535U), ((((!((((safe_sub_func_int16_t_s_s((safe_mod_func_int16_t_s_s(l_2068, (safe_rshift_func_int8_t_s_u((*g_462), ((*l_8) < ((g_220 && ((((safe_rshift_func_uint8_t_u_u(l_2068, ((((++(*l_2078)) == ((safe_sub_func_uint8_t_u_u((safe_mul_func_int8_t_s_s((*l_11), l_2068)), 3)) >= (-1))) , l_2068) || l_2068))) ^ 0x5F204029L) , g_440[1]) > (*g_340))) <= (**g_731))))))), g_64)) == 0x07B1) != (*g_340)) & g_1746)) >= l_173.f1) | (*g_462)) , (*l_8)))))), g_93)), l_2086));
            return l_2068;
        }
        // Traced for the first pass: l_50[2] shifted is 0, and 0 modulo the low half of l_5[0] is
        // 0. g_259 is -73, so 0xD8 >= -73 gives 1, and the odd g_317 keeps that 1. Then -3 - 1 is
        // -4, negated to 4, so the branch is taken.
        if ((l_173 , (safe_unary_minus_func_int8_t_s((safe_sub_func_int8_t_s_s((*l_4), ((0xD8 >= ((**g_731) | (safe_mod_func_int16_t_s_s((safe_lshift_func_uint8_t_u_u(l_50[2], 2)), (*l_12))))) & g_317)))))))
        { 
            // l_7 is g_3[1][1], still 0x7F5ED9A9 at this point, so the break ends the whole l_15
            // loop. The XOR with 0 and the AND into l_5[0] below are passed over.
            if ((*l_7))
                break;
            (*l_11) ^= 0;
        }
        else
        { 
            (*g_339) = func_24(((safe_add_func_uint8_t_u_u(((g_753 = l_2096[2]) != &g_754), ((*g_462) & (g_93 = 1U)))) & (**g_485)), &g_3[1][0]);
        }
        (*l_9) &= (**g_709);
    }
    // Starting at 0, the test 0 <= -2 fails at once, so the body does not run. The start
    // assignment still replaces the initial g_259 with 0, which is also what *g_462 and **g_731
    // read from then on.
    for (g_259 = 0; (g_259 <= (-2)); g_259 = safe_sub_func_int8_t_s_s(g_259, 2))
    { 
        int16_t l_2102 = 0xBB35;
        int32_t *l_2103 = (void*)0;
        // Holds the address of the pointer l_7, so storing l_2103 through it makes l_7 null and
        // leaves g_3[1][1] untouched.
        int32_t **l_2104 = &l_7;
        int32_t l_2105 = 0x7DADEF17L;
        int32_t l_2106 = 4;
        int32_t l_2107 = 1;
        int32_t l_2108[2];
        uint32_t l_2112[3];
        uint32_t l_2123[3];
        int i;
        for (i = 0; i < 2; i++)
            l_2108[i] = 0x3A9B5866L;
        for (i = 0; i < 3; i++)
            l_2112[i] = 4294967295U;
        for (i = 0; i < 3; i++)
            l_2123[i] = 0U;
        if ((*l_12))
            break;
        l_2102 = (!(*g_486));
        (*l_2104) = l_2103;
        // The element starts at the largest 32-bit value, so this increment wraps to 0, which is
        // well defined for an unsigned type.
        l_2112[0]++;
        // The comma operator discards the long shift expression, and what remains is a comparison
        // joined by || and so gives 0 or 1. The XOR can therefore flip only the lowest bit of
        // l_2131, for example 0xB6 to 0xB7.
        l_2131 ^= ((((safe_rshift_func_int16_t_s_s((*g_486), (safe_sub_func_int32_t_s_s((safe_sub_func_int32_t_s_s(((g_261[1] , ((safe_rshift_func_int16_t_s_s(l_2123[0], (((0xD6 >= (g_1244 || (safe_sub_func_int32_t_s_s((*g_340), (*l_10))))) & ((safe_sub_func_uint8_t_u_u((!((safe_add_func_uint8_t_u_u((((*g_340) , g_808) > (-1)), 0xA8)) < 0U)), (*l_6))) != (*l_8))) == 1))) == 0x78)) , (*g_340)), (*l_8))), 0xA1DD6B9EUL)))) , (*l_2)) < (*g_340)) || g_48.f1);
    }
    // Nine passes set up fresh locals and write nothing outside the block, so the loop does not
    // affect the checksum.
    for (l_2057 = 0; (l_2057 != 9); l_2057++)
    { 
        int32_t l_2160[4][2][3] = {{{(-6),0xB6457B54UL,0x2A3F7B2CL},{(-1),(-1),0x72B4D3A6L}},{{0x860F42E9UL,0xB6457B54UL,0xB6457B54UL},{0x72B4D3A6L,0,0}},{{0x860F42E9UL,0x30F106BFL,0x860F42E9UL},{(-1),0x72B4D3A6L,0}},{{(-6),(-6),0xB6457B54UL},{6,0x72B4D3A6L,0x72B4D3A6L}}};
        uint16_t l_2192 = 0x0203;
        int32_t l_2204 = 9;
        int32_t l_2209 = 0;
        int8_t l_2211 = (-2);
        int32_t l_2212 = 0xBF8EC998UL;
        int32_t l_2214 = (-9);
        int32_t l_2220 = 0x5D68E89CL;
        int32_t l_2221 = 1;
        union U1 l_2230 = {0x6711C342L};
        uint8_t **l_2245 = &g_97;
        uint16_t l_2286[3];
        int16_t **l_2332 = &g_581;
        int8_t l_2342 = 0x1F;
        int i, j, k;
        for (i = 0; i < 3; i++)
            l_2286[i] = 0xAB82;
    }
    // The result is narrowed to 16 bits: g_3[1][1] is still 0x7F5ED9A9, which returns as 0xD9A9.
    // The caller drops it, so only the global writes above matter to the output.
    return (*l_2);
}



// Both return statements hand back p_26 unchanged, without dereferencing it, so a null argument
// comes back as null. The lasting effect of a call is the reset of g_93 in the loop header.
static int32_t * func_24(int32_t  p_25, int32_t * p_26)
{ 
    uint32_t l_1827 = 5U;
    union U1 l_1828 = {0x9E17BE7AUL};
    uint16_t *l_1834 = (void*)0;
    uint16_t *l_1837 = (void*)0;
    int8_t **l_1844 = (void*)0;
    const union U0 l_1853 = {0};
    int16_t **l_1860 = &g_581;
    uint16_t *l_1861 = &g_1623;
    int32_t *l_1862[5] = {&l_1828.f0,&l_1828.f0,&l_1828.f0,&l_1828.f0,&l_1828.f0};
    int16_t l_1863 = 0x8381;
    int32_t l_1864[3];
    const uint32_t l_1865 = 1U;
    uint8_t l_1866 = 0x97;
    union U1 l_1932 = {1};
    const union U0 **l_1933 = &g_483;
    int8_t l_1967 = 0xAA;
    uint8_t l_1969[3][4] = {{0U,0U,0U,0U},{0U,0U,0U,0U},{0U,0U,0U,0U}};
    uint32_t l_1982 = 0x53AD204CL;
    int8_t l_1983 = 0;
    int16_t l_2008 = 0;
    int i, j;
    for (i = 0; i < 3; i++)
        l_1864[i] = 0;
    // g_93 is set to 0 and then tested against 35; the test fails, so control goes straight to the
    // final return with g_93 left at 0.
    for (g_93 = 0; (g_93 >= 35); g_93 = safe_add_func_int32_t_s_s(g_93, 9))
    { 
        int32_t *l_1826[1];
        union U1 l_1829 = {0xA77970EDUL};
        uint16_t **l_1835 = (void*)0;
        uint16_t **l_1836 = &l_1834;
        int i;
        for (i = 0; i < 1; i++)
            l_1826[i] = &g_171;
        l_1827 ^= (*g_106);
        // The outer expression also writes globals. The shift operand stores the subtraction
        // result in g_259 through g_731, and the trailing && makes the value stored in g_1244
        // either 0 or 1. Simplifying the arithmetic must keep both stores.
        l_1828.f0 = (l_1828 , (l_1829 , (safe_rshift_func_uint16_t_u_s(((safe_add_func_uint16_t_u_u((g_1244 = (((((*l_1836) = l_1834) != (l_1837 = (l_1829 , &g_1623))) <= (safe_lshift_func_int8_t_s_s(((**g_731) = (safe_sub_func_uint32_t_u_u(l_1827, ((safe_rshift_func_int16_t_s_s(0x2524, (((p_25 , l_1844) == (void*)0) != p_25))) != (**g_731))))), p_25))) && 3U)), g_87)) , p_25), 15))));
        return p_26;
    }
    return p_26;
}



// Updates *p_29 in two loops and returns g_23 through g_753, so the result does not come directly
// from the parameters. p_29 must point to a writable int32_t; func_1 passes &g_1087, which is not
// one of the loop counters used here.
static int32_t  func_27(uint16_t  p_28, int32_t * const  p_29, union U0  p_30)
{ 
    union U1 l_1412 = {0x2ECA3E26L};
    int8_t **l_1417[5] = {&g_462,&g_462,&g_462,&g_462,&g_462};
    const int32_t l_1430 = 1;
    union U0 *l_1434 = &g_1435;
    union U0 **l_1433 = &l_1434;
    union U1 * const *l_1488 = &g_690[1];
    int32_t l_1496 = 0;
    int32_t l_1497 = 0x3D3261EEL;
    uint16_t l_1545 = 65532U;
    uint32_t l_1578[2][2];
    int32_t l_1595 = (-1);
    int32_t l_1605 = 0x3FF92DE7L;
    int32_t l_1606 = 0x92078974UL;
    int32_t l_1607 = 0xD69F9255UL;
    int32_t l_1610 = 0x48A37E5CL;
    int32_t l_1611 = 0;
    int32_t l_1616 = 1;
    int32_t l_1619 = 0x55D94234L;
    int32_t l_1645 = (-1);
    uint8_t l_1687 = 0x21;
    int32_t l_1712 = 0x59FAD6FFL;
    const uint32_t **l_1751 = (void*)0;
    int i, j;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
            l_1578[i][j] = 0xCE9D79B4UL;
    }
    // Runs 47 passes, for g_93 from 0 to 46, and leaves g_93 at 47. Each pass flips the lowest bit
    // of *p_29, because the address of g_212 is not null; after an odd number of passes that bit
    // ends up inverted.
    for (g_93 = 0; (g_93 < 47); g_93++)
    { 
        uint32_t l_1411 = 1U;
        uint8_t l_1418 = 0xCB;
        uint16_t l_1419 = 0x5FFC;
        int32_t l_1481 = 0x57E55E14L;
        uint32_t l_1484 = 0xCC6AC50CUL;
        int16_t l_1489 = 0;
        uint32_t *l_1494[2];
        int32_t l_1495 = 0x46842C9AL;
        int32_t l_1498 = 0xA4847C04UL;
        int32_t *l_1501[3][4][1] = {{{(void*)0},{&g_171},{(void*)0},{(void*)0}},{{&g_171},{(void*)0},{(void*)0},{&g_171}},{{(void*)0},{(void*)0},{&g_171},{(void*)0}}};
        int i, j, k;
        for (i = 0; i < 2; i++)
            l_1494[i] = &g_64;
        // The dividend is 0 shifted right, thus 0, and the checked modulo returns its left operand
        // when the divisor is 0, so the test is false either way and the else branch runs.
        // Evaluating it still stores 1 in g_261[1] through g_485, because l_1417[4] equals &g_462
        // and l_1411 is 1.
        if ((safe_mod_func_uint16_t_u_u((safe_rshift_func_int16_t_s_s(0, p_28)), ((safe_lshift_func_int8_t_s_u(p_28, (((safe_mul_func_uint16_t_u_u((safe_sub_func_int16_t_s_s((l_1411 , (l_1412 , ((safe_sub_func_int16_t_s_s(((safe_mul_func_int16_t_s_s(((**g_485) = (l_1411 & (l_1417[4] == (p_30 , &g_462)))), p_28)) & l_1418), p_28)) , 0))), 0U)), l_1419)) > (*g_462)) != g_1250[3][0][0]))) || 0U))))
        { 
            uint32_t l_1441 = 0xFB333FDAUL;
            int16_t **l_1446 = (void*)0;
            int32_t **l_1480 = &g_130[0][3];
            for (g_23 = 0; (g_23 > 7); g_23++)
            { 
                int32_t l_1429 = 3;
                int32_t l_1440 = 0x6343BE94L;
                union U0 l_1450 = {0xAA};
                uint32_t l_1457 = 2U;
                int32_t l_1482[2];
                int i;
                for (i = 0; i < 2; i++)
                    l_1482[i] = 0x82F9C556UL;
                (*g_1422) = p_29;
                for (g_237 = 0; (g_237 <= 2); g_237 += 1)
                { 
                    uint8_t l_1438 = 1U;
                    int32_t l_1439 = 0;
                    int32_t l_1442 = 0xE9CEDD45UL;
                    uint16_t *l_1460 = &l_1419;
                    uint8_t *l_1465 = &l_1418;
                    int32_t l_1483 = 8;
                    (*p_29) = (safe_mod_func_uint16_t_u_u((safe_sub_func_int8_t_s_s((safe_rshift_func_uint16_t_u_u(((((((((l_1429 ^ (p_29 != p_29)) , (l_1430 & ((safe_div_func_uint8_t_u_u(((((p_28 , ((void*)0 != l_1433)) >= ((l_1439 = (l_1438 |= ((safe_rshift_func_int16_t_s_u(1, 7)) > (p_30 , 255U)))) ^ l_1412.f1)) >= (-6)) , 7U), l_1412.f0)) & p_30.f0))) == l_1440) >= l_1441) & l_1418) <= l_1418) <= p_30.f0) >= l_1442), l_1441)), p_30.f0)), l_1430));
                    l_1482[1] |= (~((((**g_485) = (safe_div_func_uint16_t_u_u(((void*)0 != l_1446), (((~(*g_486)) != ((safe_sub_func_int8_t_s_s((l_1450 , ((((g_212.f1 = (safe_rshift_func_int8_t_s_u(((safe_rshift_func_uint16_t_u_u(p_28, (safe_sub_func_int16_t_s_s((l_1457 == (safe_lshift_func_uint16_t_u_u((((((*l_1460) = (g_87 = p_30.f0)) < (safe_sub_func_uint32_t_u_u(((safe_rshift_func_uint8_t_u_u(((*l_1465)++), (safe_add_func_uint8_t_u_u(255U, ((safe_div_func_uint16_t_u_u(((safe_mod_func_int8_t_s_s((safe_rshift_func_uint8_t_u_u((safe_mul_func_uint16_t_u_u((safe_rshift_func_int8_t_s_u((l_1480 != &g_130[0][3]), 1)), p_30.f0)), l_1411)), 0xD0)) , l_1439), 0x6537)) > 255U))))) && (*p_29)), l_1450.f0))) | 0xDC2141BDUL) > p_30.f0), 8))), l_1411)))) <= (-1)), 3))) < l_1481) & 0xDCA24008UL) == 0x2A77)), 0xE0)) | p_28)) & l_1412.f1)))) || (*g_486)) & g_868[1][2][0]));
                    return l_1483;
                }
            }
            return l_1484;
        }
        else
        { 
            // l_1485 and g_709 both hold &g_340, so the assignment writes g_340 back to itself.
            const int32_t **l_1485 = &g_340;
            (*l_1485) = (*g_709);
        }
        (*p_29) ^= ((void*)0 != &g_212);
        // A comparison result of 0 or 1 is tested against the large positive l_1412.f0, so the
        // right side is 1 and l_1496 toggles in each pass. The needed side effect is ++g_64, which
        // adds 47 over the whole loop.
        l_1496 ^= ((l_1430 == (((void*)0 != l_1488) == (l_1489 , (((*g_106) ^ ((&l_1430 != (void*)0) > 0)) <= (safe_lshift_func_int8_t_s_u(((++g_64) <= (*p_29)), p_28)))))) <= l_1412.f0);
    }
    // Rewrites *p_29 in each of the 23 passes from p_28 and p_30.f0, and leaves g_20 at 23. If
    // p_29 pointed at g_20, the store would disturb this counter.
    for (g_20 = 0; (g_20 < 23); ++g_20)
    { 
        uint8_t *l_1512[3][3][2] = {{{&g_93,&g_93},{&g_93,&g_212.f1},{&g_93,&g_93}},{{&g_212.f1,&g_93},{&g_93,&g_212.f1},{&g_93,&g_93}},{{&g_93,&g_212.f1},{&g_93,&g_93},{&g_212.f1,&g_93}}};
        union U1 l_1513 = {0x44B99FDEL};
        int32_t *l_1518 = &g_3[1][2];
        int8_t l_1546[2];
        int32_t l_1599[1];
        int16_t **l_1663[3][5][2] = {{{&g_581,&g_581},{&g_581,&g_581},{&g_581,&g_581},{&g_581,&g_581},{&g_581,&g_581}},{{&g_581,&g_581},{&g_581,&g_581},{&g_581,&g_581},{&g_581,&g_581},{&g_581,&g_581}},{{&g_581,&g_581},{&g_581,&g_581},{&g_581,&g_581},{&g_581,&g_581},{&g_581,&g_581}}};
        const uint32_t l_1664 = 0xFD3C3256UL;
        union U1 l_1689 = {-1};
        int32_t l_1703 = (-9);
        uint16_t *l_1719 = &g_1623;
        const union U1 *l_1778 = &l_1412;
        const union U1 **l_1777 = &l_1778;
        union U0 **l_1798 = (void*)0;
        int8_t *l_1809[2][1];
        int i, j, k;
        for (i = 0; i < 2; i++)
            l_1546[i] = 0x39;
        for (i = 0; i < 1; i++)
            l_1599[i] = 0x13C2B4CCL;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 1; j++)
                l_1809[i][j] = &g_74;
        }
        (*p_29) = (safe_mod_func_int16_t_s_s((safe_lshift_func_int8_t_s_u(p_28, (safe_add_func_uint32_t_u_u((((((**g_731) ^ (safe_lshift_func_int16_t_s_u((p_30 , (((l_1512[0][2][1] == l_1512[1][1][1]) , (l_1513 , (safe_lshift_func_uint16_t_u_u((((p_30.f0 && (&l_1512[1][2][1] == (void*)0)) , 0xB9AC) || 65528U), 5)))) > l_1412.f0)), p_30.f0))) < l_1412.f1) , (void*)0) != &g_690[1]), 0x5DAD940EL)))), p_30.f0));
        if ((*p_29))
            continue;
    }
    // Reads g_23 through two pointers at the moment of return, so a change made to g_23 or to
    // g_753 during the call would show in the result.
    return (**g_753);
}



// Ignores its four parameters: it sets up local tables and returns one element of g_612. It writes
// no global, so its effect on a caller is only the returned value.
static uint16_t  func_31(union U1  p_32, int32_t  p_33, int16_t  p_34, int16_t  p_35)
{ 
    uint32_t l_174 = 1U;
    uint8_t *l_179 = &g_93;
    union U0 l_184 = {0x06};
    int32_t *l_188[1][3];
    int32_t l_189 = 0x92A46F7BUL;
    int8_t l_190 = 0x51;
    uint8_t *l_191[4];
    uint16_t l_192 = 65535U;
    int32_t *l_193 = &g_23;
    union U0 *l_198 = &l_184;
    union U0 **l_197 = &l_198;
    uint32_t l_276 = 0x44DA49FBL;
    uint32_t l_297[5][5][4] = {{{4294967291U,0x80D3211BUL,1U,0U},{0xABD62752UL,1U,1U,0xAEB963E0UL},{0xBFE01786UL,0x3D953316L,0x3D953316L,0xBFE01786UL},{1U,1U,4294967294U,3U},{0xFB76E186UL,0x0BBEADE7L,4294967287U,0xD6B828AEUL}},{{0xB70C7615UL,0x305D6EF3L,0x80D3211BUL,0xD6B828AEUL},{0U,0x0BBEADE7L,4294967294U,3U},{0x85D0A29AUL,1U,3U,0xBFE01786UL},{1U,0x3D953316L,0xFB76E186UL,0xAEB963E0UL},{0x0BBEADE7L,1U,2U,0U}},{{0xFA597037UL,0x80D3211BUL,0U,5U},{0x4C0E27DAL,0x67EA2E9DL,3U,0xE048BF08UL},{0x3D953316L,4294967287U,0xA03617F2UL,1U},{0x305D6EF3L,3U,0x2F47A90DL,4294967287U},{4294967287U,0xB70C7615UL,4294967287U,0U}},{{0U,6U,0x67EA2E9DL,4294967295U},{0x434D3A08L,0xAEB963E0UL,0xB70C7615UL,6U},{4294967295U,4294967294U,0xB70C7615UL,3U},{0x434D3A08L,4294967294U,0x67EA2E9DL,0x3D953316L},{0U,4U,4294967287U,0x85D0A29AUL}},{{4U,0xABD62752UL,0x57D1DE01L,0U},{0xD6B828AEUL,0x67EA2E9DL,1U,0x4C0E27DAL},{1U,1U,0x434D3A08L,0xA03617F2UL},{0U,0xE048BF08UL,0xD6175FAAUL,2U},{0x0BBEADE7L,0x305D6EF3L,0U,0xB70C7615UL}}};
    union U1 l_308 = {-5};
    uint32_t l_371 = 4294967293U;
    const int32_t l_434[5][5] = {{(-9),(-9),(-9),(-9),(-9)},{(-9),(-9),(-9),(-9),(-9)},{(-9),(-9),(-9),(-9),(-9)},{(-9),(-9),(-9),(-9),(-9)},{(-9),(-9),(-9),(-9),(-9)}};
    uint16_t l_459 = 0x71FF;
    uint32_t l_477 = 0x30FC48FDL;
    const union U0 **l_484 = &g_483;
    int32_t **l_538 = (void*)0;
    const int32_t *l_566[2][1][4] = {{{&g_171,&g_171,&g_171,&g_171}},{{&g_171,&g_171,&g_171,&g_171}}};
    int32_t l_569 = (-1);
    int8_t l_666 = 0x5D;
    uint32_t l_692 = 4294967288U;
    uint8_t **l_763 = (void*)0;
    uint32_t l_799 = 4294967287U;
    int32_t l_827[5] = {9,9,9,9,9};
    int16_t *l_917[5];
    uint32_t l_994 = 0xC4697CCDUL;
    int16_t l_998[4][4] = {{0x2A6A,7,0x2A6A,7},{0x2A6A,7,0x2A6A,7},{0x2A6A,7,0x2A6A,7},{0x2A6A,7,0x2A6A,7}};
    int16_t l_1005 = 1;
    int16_t l_1039 = (-1);
    int32_t l_1040 = (-1);
    int32_t l_1054 = 0x9F7E067FUL;
    int8_t l_1055 = 0x1A;
    int32_t l_1083 = 3;
    int32_t l_1102[1][2][5] = {{{(-1),(-1),(-1),(-1),(-1)},{0,0,0,0,0}}};
    int16_t l_1143 = 1;
    uint32_t l_1151 = 0xF980EA2EUL;
    const int32_t l_1200 = (-9);
    int32_t l_1285 = 0xBE2CC8A6UL;
    uint32_t l_1287 = 0x3E0224DFL;
    uint32_t l_1296 = 2U;
    int8_t l_1299[3];
    int32_t *l_1322 = &l_1054;
    int32_t l_1340 = 1;
    int8_t **l_1364[3][5];
    uint32_t *l_1371 = (void*)0;
    int32_t l_1382 = 1;
    int16_t l_1397[1];
    uint8_t l_1398 = 7U;
    int i, j, k;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_188[i][j] = &g_171;
    }
    for (i = 0; i < 4; i++)
        l_191[i] = (void*)0;
    for (i = 0; i < 5; i++)
        l_917[i] = &g_402[0][1];
    for (i = 0; i < 3; i++)
        l_1299[i] = 0xF3;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 5; j++)
            l_1364[i][j] = (void*)0;
    }
    for (i = 0; i < 1; i++)
        l_1397[i] = 0x67E4;
    // g_612[1] is volatile and is read afresh here, then cut to 16 bits: 0x650884B7 returns as
    // 0x84B7.
    return g_612[1];
}



// Runs func_58, then func_55 with that result, then func_46, and uses the outcome to mask g_171.
// The mask is 0xCD59 XOR 0 or 1, so the upper half of g_171 is cleared. From the start values the
// comparison with g_23 gives 1, the mask is 0xCD58 and 0x4C5D88C5 becomes 0x8840.
static int8_t  func_38(uint8_t  p_39, const uint32_t  p_40, union U0  p_41, uint32_t  p_42)
{ 
    const int32_t *l_60 = &g_3[2][3];
    int32_t *l_170 = &g_171;
    volatile union U0 *l_172 = &g_66[1];
    (*l_170) &= (0xCD59 ^ ((safe_sub_func_uint8_t_u_u(func_46(func_55(func_58(l_60), (p_41 = p_41))), (safe_rshift_func_uint16_t_u_u(((g_18 && ((safe_lshift_func_uint16_t_u_s(((g_18 & g_18) && g_18), 10)) >= p_40)) < p_40), g_23)))) != g_23));
    // Depends on the call nest above having run, because func_55 is what points g_107 at g_65.
    // Moving this line before that statement would dereference the initial null.
    l_172 = (*g_107);
    // Returns the low byte of g_3[2][3] as a signed value; -3 stays -3.
    return (*l_60);
}



// The argument does not influence the result, which is the same constant each time. The call nest
// still matters in func_38, since evaluating the argument runs func_55 and func_58 with their
// global writes.
static int32_t  func_46(uint32_t  p_47)
{ 
    uint32_t l_49 = 0x79AB6733L;
    return l_49;
}



// Sets g_20 and g_107, then enters nested loops that return from inside. On that path it returns
// p_57.f0 sign-extended to 32 bits, and leaves g_20 at 8, g_74 at -5, g_87 at 21 and g_64 at 39.
static uint32_t  func_55(const uint16_t  p_56, union U0  p_57)
{ 
    int32_t *l_99 = (void*)0;
    int32_t l_103[4];
    int i;
    for (i = 0; i < 4; i++)
        l_103[i] = 0x5C111017L;
    // Both stores below land in g_20. The first writes 0, since -1 is not greater than an unsigned
    // 16-bit value promoted to int. In the second the left side is 1 because of || 3U, so g_20
    // becomes 1 for p_56 of 0 or 1, and 0 for a larger p_56.
    g_96 = g_96;
    (*g_100) = ((-1) > p_56);
    (*g_106) = ((((safe_rshift_func_uint16_t_u_s(l_103[1], 7)) < g_3[0][3]) || ((safe_unary_minus_func_int16_t_s((((void*)0 == l_99) < g_66[3].f0))) || 3U)) >= p_56);
lbl_116:
    // Sits after the label so that a jump back repeats it. func_38 needs this assignment before it
    // reads *g_107.
    g_107 = &g_65;
    for (g_20 = 8; (g_20 <= 21); g_20 = safe_add_func_uint16_t_u_u(g_20, 1))
    { 
        int16_t l_115 = 0x4852;
        int32_t l_117 = 1;
        int32_t *l_118 = (void*)0;
        int32_t *l_119 = &l_103[1];
        int32_t *l_120[1];
        int32_t l_121[3];
        int32_t l_122 = 0x7417BD2FL;
        uint32_t l_123 = 0x2702ECBAL;
        int i;
        for (i = 0; i < 1; i++)
            l_120[i] = &l_117;
        for (i = 0; i < 3; i++)
            l_121[i] = (-4);
        // Counts g_74 from 26 down to -5, which is 31 passes. The inner loop header sets g_64 to 0
        // and its test 0 > 15 fails, so the returns inside are not reached.
        for (g_74 = 26; (g_74 > (-5)); --g_74)
        { 
            union U1 l_114 = {-1};
            for (g_64 = 0; (g_64 > 15); ++g_64)
            { 
                if (((l_114 , ((*g_96) = (void*)0)) == (void*)0))
                { 
                    return g_66[3].f0;
                }
                else
                { 
                    return l_115;
                }
            }
        }
        // The preceding loop has just left g_64 at 0, so the jump is not taken. A nonzero g_64 at
        // this point would restart the g_20 loop from 8.
        if (g_64)
            goto lbl_116;
        l_117 |= l_103[0];
        l_123--;
        for (l_115 = 0; (l_115 != (-24)); l_115 = safe_sub_func_int32_t_s_s(l_115, 6))
        { 
            int32_t **l_128 = (void*)0;
            uint8_t *l_144 = &g_93;
            int32_t *l_163 = &g_3[1][1];
            union U0 **l_164 = (void*)0;
            union U0 **l_165 = (void*)0;
            (*g_131) = &l_121[1];
            // 21 differs from 5, so the body is entered, and it ends in a return: the first pass
            // is the last one and g_87 stays at 21.
            for (g_87 = 21; (g_87 != 5); g_87 = safe_sub_func_int16_t_s_s(g_87, 8))
            { 
                uint16_t *l_150 = &g_87;
                int32_t l_159[3][2][1] = {{{1},{1}},{{1},{1}},{{1},{1}}};
                int i, j, k;
                // g_64 is unsigned, so -10 is stored as 4294967286, but the 16-bit signed add
                // brings it back through -3, 4, 11, 18, 25 and 32 to 39. That makes seven passes.
                // The step must hit 39 exactly because the test is !=.
                for (g_64 = (-10); (g_64 != 39); g_64 = safe_add_func_int16_t_s_s(g_64, 7))
                { 
                    uint32_t *l_145 = &l_123;
                    int32_t l_153 = 0x02840ACBL;
                    uint32_t *l_154 = (void*)0;
                    uint32_t *l_155 = (void*)0;
                    uint32_t *l_156 = &g_157;
                    int32_t l_158 = 0xFEA996BBUL;
                    // The left operand of || is the nonzero 0x7620, so the division and every
                    // store inside it, including those to g_157, l_123 and *l_119, are skipped.
                    // What is left is whether p_56 is below 0x7C17: if so the odd l_158 becomes 1,
                    // otherwise 0.
                    l_158 &= ((((((0x7620 || (safe_div_func_uint32_t_u_u(((*l_156) = (0x3813E0D8L > ((safe_mul_func_int16_t_s_s((safe_lshift_func_uint16_t_u_u((safe_sub_func_int8_t_s_s((l_144 == (*g_96)), (((++(*l_145)) && (safe_add_func_uint32_t_u_u(4294967295U, ((g_23 , &g_87) == l_150)))) != (safe_sub_func_uint32_t_u_u((((*l_119) |= p_56) && p_57.f0), l_153))))), 15)), 65531U)) != l_153))), g_19))) && (-1)) <= g_20) , p_56) >= 0x7C17) != 1U);
                    l_159[1][1][0] = p_56;
                }
                // Leaves the function from inside four levels of nesting, so the code after the
                // g_87 loop does not run on this path.
                return p_57.f0;
            }
            for (l_123 = (-30); (l_123 > 43); ++l_123)
            { 
                int32_t *l_162 = &g_20;
                l_163 = l_162;
            }
            if ((*g_106))
                continue;
            (*l_119) &= (l_164 != l_165);
        }
    }
    return l_103[1];
}



// Copies g_20 into g_64, reduces g_20 to 0 or 1, updates g_74, g_93 and g_3[1][1], and returns
// g_20. func_55 therefore receives 0 or 1 as p_56. The parameter is named only inside an
// expression that is short-circuited.
static uint16_t  func_58(const int32_t * p_59)
{ 
    int32_t *l_61 = &g_20;
    uint32_t *l_62 = (void*)0;
    uint32_t *l_63[3][3][4] = {{{(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0}},{{(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0}},{{(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0}}};
    volatile union U0 *l_67 = &g_66[3];
    uint16_t *l_86 = &g_87;
    int32_t l_90[1];
    uint8_t *l_91 = (void*)0;
    uint8_t *l_92 = &g_93;
    int i, j, k;
    // The -1 becomes 255 when passed as a uint8_t, which decides the subtraction in the long
    // statement below.
    for (i = 0; i < 1; i++)
        l_90[i] = (-1);
    // In the statement after this one g_64 takes the old g_20 before g_20 is overwritten with the
    // comparison. With g_20 at 4, g_64 becomes 4 and g_20 becomes 1; with g_20 at 0 both become 0.
    l_61 = l_61;
    (*l_61) = ((g_3[1][1] > g_48.f0) , (1U <= (g_64 = (*l_61))));
    // In the next statement a nonzero constant before || skips the stores to g_20 and g_87, while
    // g_74 is set to 0x5A and the lowest bit of g_93 may flip. The 8-bit subtraction 0 - 255 or 1
    // - 255 gives 1 or 2, which is ANDed with g_3[2][1], so g_3[1][1] becomes 0, 1 or 2.
    l_67 = g_65;
    (*g_95) = (safe_mod_func_int32_t_s_s((g_3[2][1] & (safe_sub_func_uint8_t_u_u(((safe_mul_func_uint8_t_u_u((g_74 = 0x5A), ((*l_92) ^= ((safe_mul_func_int16_t_s_s((safe_div_func_int8_t_s_s((safe_rshift_func_uint8_t_u_u((((safe_sub_func_uint32_t_u_u((0x746A6ECCL || (+(((safe_mod_func_int16_t_s_s(((&g_3[1][1] != ((9 > ((((*l_61) = ((((g_3[1][1] != 0x05BB) && ((*l_86)++)) < (*l_61)) >= (*l_61))) || 0x3C92) && (*l_61))) , p_59)) >= g_3[1][1]), l_90[0])) , 0x1D4F0658L) , g_3[2][3]))), g_48.f1)) >= l_90[0]) <= g_3[1][1]), l_90[0])), g_3[1][1])), g_23)) > l_90[0])))) != g_3[1][1]), l_90[0]))), 0x22B282FFL));
    // Returns the 0 or 1 stored above, so the conversion to 16 bits loses nothing.
    return g_20;
}





int main (void)
{
    int i, j, k;
    // Kept at 0, this turns off the per-value trace in the transparent_crc calls, so only the
    // final checksum is reported.
    int print_hash_value = 0;
    platform_main_begin();
    // The CRC table has to exist before the first transparent_crc call, so this must stay ahead of
    // the hashing below.
    crc32_gentab();
    // The return value is dropped; the call is made for its writes to the globals hashed
    // afterwards.
    func_1();
    // The loop bounds must match the declared dimensions of g_3. A CRC depends on order, so
    // moving, adding or removing one of the calls from here on gives a different checksum even
    // when the values are the same.
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_3[i][j], "g_3[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_18, "g_18", print_hash_value);
    transparent_crc(g_19, "g_19", print_hash_value);
    transparent_crc(g_20, "g_20", print_hash_value);
    transparent_crc(g_23, "g_23", print_hash_value);
    // Both members of g_48 are hashed though they share storage, so the bytes of f0 enter the CRC
    // in full and one of them enters again as f1.
    transparent_crc(g_48.f0, "g_48.f0", print_hash_value);
    transparent_crc(g_48.f1, "g_48.f1", print_hash_value);
    transparent_crc(g_64, "g_64", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_66[i].f0, "g_66[i].f0", print_hash_value);

    }
    transparent_crc(g_74, "g_74", print_hash_value);
    transparent_crc(g_87, "g_87", print_hash_value);
    transparent_crc(g_93, "g_93", print_hash_value);
    // No pointer global appears in this list. Addresses can differ from run to run, so hashing one
    // would make the checksum unstable.
    transparent_crc(g_157, "g_157", print_hash_value);
    transparent_crc(g_171, "g_171", print_hash_value);
    // Only the byte f1 of g_212 is hashed, so a change confined to the other bytes of f0 would not
    // show in the checksum.
    transparent_crc(g_212.f1, "g_212.f1", print_hash_value);
    transparent_crc(g_220, "g_220", print_hash_value);
    transparent_crc(g_233, "g_233", print_hash_value);
    transparent_crc(g_237, "g_237", print_hash_value);
    transparent_crc(g_259, "g_259", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_261[i], "g_261[i]", print_hash_value);

    }
    transparent_crc(g_317, "g_317", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_402[i][j], "g_402[i][j]", print_hash_value);

        }
    }
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_440[i], "g_440[i]", print_hash_value);

    }
    transparent_crc(g_496, "g_496", print_hash_value);
    transparent_crc(g_605, "g_605", print_hash_value);
    for (i = 0; i < 5; i++)
    {
        transparent_crc(g_612[i], "g_612[i]", print_hash_value);

    }
    transparent_crc(g_779, "g_779", print_hash_value);
    transparent_crc(g_781, "g_781", print_hash_value);
    transparent_crc(g_808, "g_808", print_hash_value);
    // The three indexes follow the [2][5][4] declaration of g_868, with the last index moving
    // fastest.
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 5; j++)
        {
            for (k = 0; k < 4; k++)
            {
                transparent_crc(g_868[i][j][k], "g_868[i][j][k]", print_hash_value);

            }
        }
    }
    transparent_crc(g_1087, "g_1087", print_hash_value);
    transparent_crc(g_1244, "g_1244", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 3; j++)
        {
            for (k = 0; k < 5; k++)
            {
                transparent_crc(g_1250[i][j][k], "g_1250[i][j][k]", print_hash_value);

            }
        }
    }
    transparent_crc(g_1435.f0, "g_1435.f0", print_hash_value);
    transparent_crc(g_1623, "g_1623", print_hash_value);
    transparent_crc(g_1746, "g_1746", print_hash_value);
    transparent_crc(g_2109, "g_2109", print_hash_value);
    transparent_crc(g_2219, "g_2219", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_2335[i], "g_2335[i]", print_hash_value);

    }
    // The XOR with all ones is the usual final inversion of a CRC-32, applied once after the last
    // value has been added.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
