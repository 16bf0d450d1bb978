/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 247 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --unions --bitfields --max-funcs 8 --max-block-depth 4 --max-block-size 5 --max-array-dim 3 --max-array-len-per-dim 5 --max-struct-fields 8 --max-union-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Runs a fixed set of integer, pointer and bit-field computations over file-level globals, then
// condenses those globals into one checksum, so two builds of the program can be compared by a
// single number. main prepares the CRC table, calls func_1, which stores into g_8, and then feeds
// the globals to transparent_crc in a fixed order. The functions communicate mainly through
// globals and through pointers aliasing them, so a store made in one is read in another. Within
// func_34, func_40 has to finish first because its result is an argument of func_36. Arithmetic
// goes through the safe_ helpers of csmith.h, which give overflow, zero divisors and oversized
// shifts a defined result.
static long __undefined;


// The members overlap, and a brace initializer sets f0, keeping the low ten bits of the constant:
// 0x643D4393 becomes 0x393, which is 915. Because f0 is const, a whole union cannot be assigned,
// so code passes pointers to these objects or reads f0.
union U0 {
   const unsigned f0 : 10;
   volatile int8_t * volatile  f1;
   int32_t  f2;
};


// 0x9D is above the int8_t maximum of 127 and is held as -99. No statement here stores to it, so
// comparisons against it and the result of func_51 stay constant.
static int8_t g_7 = 0x9D;
static int32_t g_8 = 5;
static int8_t ** const g_39 = (void*)0;
// Element [2][0][0] is the busy one: g_303 points at it, g_302 points at g_303, and func_40 and
// func_36 also reach it through local pointers. A store by any of these routes changes what the
// others read.
static uint32_t g_56[4][1][2] = {{{1U,1U}},{{1U,1U}},{{1U,1U}},{{1U,1U}}};
static union U0 g_60 = {0x643D4393L};
// The initializer is reduced modulo 1024, so f0 reads as 1023.
static const volatile union U0 g_61 = {4294967295U};
static uint16_t g_72 = 0xB80F;
static int8_t g_77 = 0;
static uint8_t g_78 = 0x7D;
static int32_t g_80 = 0x322A57D8L;
static int32_t g_82 = 0x86B464BBUL;
// Because of this pointer, *g_84 and g_77 are one object, and a store through either shows up in
// both.
static int8_t *g_84 = &g_77;
// The five entries all hold the address of g_84, so dereferencing one of them three times reaches
// g_77.
static int8_t **g_83[1][5] = {{&g_84,&g_84,&g_84,&g_84,&g_84}};
static uint32_t g_102 = 0x5F77832DL;
static uint32_t g_105 = 6U;
static union U0 g_122 = {1U};
static union U0 g_124[2] = {{0x62ED8E9BL},{0x62ED8E9BL}};
static int16_t g_132 = 4;
static volatile union U0 g_140 = {0x688696B6L};
static int16_t *g_143[5][1][2] = {{{&g_132,(void*)0}},{{&g_132,&g_132}},{{&g_132,&g_132}},{{&g_132,&g_132}},{{&g_132,(void*)0}}};
static uint16_t g_162 = 1U;
static int16_t g_212 = 0x06CC;
static int32_t g_214 = 0;
static int32_t * volatile g_213[1][1] = {{&g_214}};
static int32_t * const  volatile g_215 = (void*)0;
static union U0 g_257 = {1U};
static union U0 g_271 = {0x4C2FD106L};
// Gives *g_303 and g_56[2][0][0] the same storage. Retargeting g_303 would also change what
// **g_302 reads.
static uint32_t *g_303 = &g_56[2][0][0];
static uint32_t **g_302 = &g_303;
static union U0 g_311[4][5][1] = {{{{0xC96993AFUL}},{{1U}},{{0xC96993AFUL}},{{1U}},{{0xC96993AFUL}}},{{{1U}},{{0xC96993AFUL}},{{1U}},{{0xC96993AFUL}},{{1U}}},{{{0xC96993AFUL}},{{1U}},{{0xC96993AFUL}},{{1U}},{{0xC96993AFUL}}},{{{1U}},{{0xC96993AFUL}},{{1U}},{{0xC96993AFUL}},{{1U}}}};
// Starts at g_214 but can be moved: g_596 and g_612 hold the address of this pointer, so assigning
// through them changes the target and leaves g_214 alone.
static int32_t *g_331 = &g_214;
static int32_t ** volatile g_330[5] = {&g_331,&g_331,&g_331,&g_331,&g_331};
static union U0 g_358 = {1U};
static volatile int16_t g_498 = 0xAD8E;
static uint32_t *g_506 = &g_102;
static uint32_t **g_505 = &g_506;
static uint32_t g_525 = 0x71A98D6AL;
static union U0 g_547[5] = {{1U},{1U},{1U},{1U},{1U}};
static union U0 g_576 = {0xDEAB9F1FUL};
static volatile uint8_t g_583 = 0x29;
// Each of the six entries points at g_583, so **g_581 reads 0x29, or 41, whichever entry g_581
// selects. The pointed-to byte is volatile, so each read is a real access.
static volatile uint8_t *g_582[3][2] = {{&g_583,&g_583},{&g_583,&g_583},{&g_583,&g_583}};
static volatile uint8_t **g_581 = &g_582[2][0];
static int32_t ** volatile g_596 = &g_331;
static int32_t ** volatile g_612 = &g_331;
static int16_t g_668 = 0x7327;
static int32_t g_692 = 0xD9168A9AUL;
static uint8_t g_693 = 0x49;
// The volatile qualifier applies to the pointer and not to the integer behind it. g_709, g_764 and
// g_787 all start at g_214, so updates through them accumulate in one variable.
static int32_t * volatile g_709 = &g_214;
static int32_t * volatile g_764 = &g_214;
static int32_t * volatile g_787 = &g_214;
static int16_t g_827 = 1;
static int32_t * volatile g_830 = &g_82;
static union U0 g_845 = {1U};
static union U0 *g_844 = &g_845;
static int32_t * const  volatile g_852 = &g_214;
static int32_t * volatile * volatile g_854 = &g_213[0][0];
static uint16_t *g_862 = &g_162;
static uint8_t **g_883 = (void*)0;
static int32_t ** const  volatile g_898 = &g_331;
static uint32_t g_900[2] = {0xDC8EE22AUL,0xDC8EE22AUL};
static union U0 g_1031 = {1U};
static const uint8_t * volatile *g_1035 = (void*)0;
static const volatile union U0 g_1058 = {0x31C5D71DL};
static volatile union U0 g_1071 = {0xE1AFDF7DUL};
static int32_t ** volatile g_1075 = (void*)0;
static int32_t ** volatile g_1076 = &g_331;
static const volatile int16_t g_1081 = (-1);
static uint32_t g_1106 = 4294967295U;
static int8_t g_1119 = (-1);
static union U0 g_1137 = {0xB906E4F6UL};
static uint32_t g_1155 = 1U;
static uint32_t g_1158 = 4294967294U;
static union U0 g_1167 = {6U};
static uint32_t g_1185 = 4294967295U;
// Points at the array slot itself, so *g_1202 follows the store that func_36 makes into
// g_143[2][0][0].
static int16_t **g_1202 = &g_143[2][0][0];
static const int16_t g_1235 = 0x657E;
static int32_t * volatile g_1265 = &g_82;
static int32_t * volatile g_1269 = &g_214;
static int32_t * volatile g_1272 = &g_214;
static uint32_t g_1278 = 0U;
static int32_t ** volatile g_1303 = &g_331;
static const union U0 g_1381 = {0U};
static union U0 g_1382 = {3U};
// f0 keeps the low ten bits of 0xEFC595B7, that is 0x1B7 or 439, which is the value func_1
// returns.
static volatile union U0 g_1394 = {0xEFC595B7UL};
static int16_t g_1396 = 2;
static uint32_t g_1441[5] = {0U,0U,0U,0U,0U};
static volatile union U0 g_1510 = {0x83C4FC1FUL};
static const int32_t *g_1596 = &g_82;
static const int32_t ** volatile g_1595 = &g_1596;
static union U0 g_1602 = {0U};
static int32_t ** const  volatile g_1622[3] = {&g_331,&g_331,&g_331};
static const int32_t ** volatile g_1624 = &g_1596;
static volatile union U0 g_1648[1] = {{1U}};
static const uint32_t g_1650 = 3U;



static int32_t  func_1(void);
static uint32_t  func_13(int32_t  p_14, int16_t  p_15, int32_t  p_16, int32_t  p_17);
static int8_t * func_20(int32_t  p_21, int8_t  p_22, int8_t  p_23);
static uint8_t  func_28(uint16_t  p_29, int32_t  p_30, int32_t  p_31, int32_t  p_32, int8_t * p_33);
static uint16_t  func_34(int8_t * p_35);
static uint16_t  func_36(int8_t ** const  p_37, int8_t ** p_38);
static int8_t ** func_40(int32_t  p_41, int32_t  p_42, int8_t * p_43);
static uint32_t  func_51(uint16_t  p_52, int8_t * p_53);




// Its lasting effect is the new value of g_8. The other statements initialize locals, and the
// return value is dropped by main.
static int32_t  func_1(void)
{ 
    int8_t *l_4 = (void*)0;
    int8_t **l_5 = &l_4;
    int8_t * const l_6 = (void*)0;
    int32_t l_24 = 0xBD921B0AUL;
    uint32_t *l_841 = &g_102;
    uint8_t l_850[1];
    int32_t l_875 = 0x8F48AF1DUL;
    union U0 **l_890 = &g_844;
    uint32_t l_894 = 4294967295U;
    uint32_t l_959[3][1];
    uint32_t l_1000 = 0U;
    const int16_t *l_1057 = &g_132;
    const int16_t **l_1056 = &l_1057;
    int32_t l_1102 = 0x30E44FE5L;
    int32_t l_1144 = (-1);
    int32_t l_1153[3];
    int8_t l_1154[2][2];
    int16_t l_1184 = 0x82DE;
    int16_t l_1186 = (-1);
    uint16_t l_1187 = 0U;
    uint8_t l_1190 = 0x6B;
    union U0 *l_1201 = &g_1137;
    uint32_t l_1297 = 4294967295U;
    int32_t l_1311 = 6;
    int32_t l_1336 = 0;
    int8_t *l_1340 = &g_1119;
    uint32_t l_1341 = 0x37AB7D05L;
    uint32_t **l_1346 = (void*)0;
    int8_t l_1430[1];
    uint32_t l_1476 = 0x23835948L;
    uint32_t l_1480 = 0x8DA433CFUL;
    uint8_t *l_1491 = (void*)0;
    int8_t **l_1525[3][3] = {{(void*)0,&l_4,(void*)0},{(void*)0,(void*)0,(void*)0},{(void*)0,&l_4,(void*)0}};
    int32_t l_1619 = 0x025682C5L;
    int i, j;
    for (i = 0; i < 1; i++)
        l_850[i] = 0x7D;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
            l_959[i][j] = 0xB613C336UL;
    }
    for (i = 0; i < 3; i++)
        l_1153[i] = 1;
    for (i = 0; i < 2; i++)
    {
        // 0xA0 exceeds the int8_t maximum, so each element holds -96.
        for (j = 0; j < 2; j++)
            l_1154[i][j] = 0xA0;
    }
    for (i = 0; i < 1; i++)
        l_1430[i] = 0x8B;
    // l_5 addresses l_4, so the inner assignment copies null onto itself and the comparison with
    // the null l_6 gives 1. g_7 is an int8_t and cannot reach 0x2360 (9056), so the second operand
    // is 0. The sum 1 + 0 changes g_8 from 5 to 1, and that is the value main later hashes.
    g_8 = (safe_add_func_int32_t_s_s((((*l_5) = l_4) == l_6), (g_7 >= 0x2360)));
    return g_1394.f0;
}



// Returns 4294967295, because the chosen table entry is -1 and the return type is unsigned. It
// also leaves g_77 changed, and readers of *g_84 see that.
static uint32_t  func_13(int32_t  p_14, int16_t  p_15, int32_t  p_16, int32_t  p_17)
{ 
    uint32_t **l_799 = &g_506;
    int32_t l_800[5][3][4] = {{{1,1,0x0BEB4683L,0xA66A8189UL},{0xC2B68AB6UL,(-1),3,1},{(-1),3,0xA66A8189UL,3}},{{0xA66A8189UL,3,(-1),1},{3,(-1),0xC2B68AB6UL,0xA66A8189UL},{0x0BEB4683L,1,1,0x0BEB4683L}},{{0x0BEB4683L,1,0xC2B68AB6UL,0xD6E5A410UL},{3,0x0BEB4683L,(-1),0x27489F0FL},{0xA66A8189UL,4,0xA66A8189UL,0x27489F0FL}},{{(-1),0x0BEB4683L,3,0xD6E5A410UL},{0xC2B68AB6UL,1,0x0BEB4683L,0x0BEB4683L},{1,1,0x0BEB4683L,0xA66A8189UL}},{{0xC2B68AB6UL,(-1),3,1},{(-1),3,0xA66A8189UL,3},{0xA66A8189UL,3,(-1),1}}};
    int i, j, k;
    // The condition is tested before the first pass, and -28 >= 3 is false, so the body is passed
    // over and g_77 is left at -28.
    for (g_77 = (-28); (g_77 >= 3); g_77++)
    { 
        p_14 ^= (-7);
    }
    l_799 = l_799;
    // The first row of the last block is {0xC2B68AB6, -1, 3, 1}, so index [4][0][1] picks -1,
    // which converts to the largest uint32_t.
    return l_800[4][0][1];
}



// The returned pointer is null, since l_796 gets no value after its initializer. Callers would use
// this function for its effects on g_78, g_214, g_331 and g_525.
static int8_t * func_20(int32_t  p_21, int8_t  p_22, int8_t  p_23)
{ 
    const int32_t l_710[1][5][2] = {{{(-3),(-3)},{(-3),(-3)},{(-3),(-3)},{(-3),(-3)},{(-3),(-3)}}};
    uint32_t *l_711[3][3] = {{&g_105,&g_105,&g_105},{&g_102,&g_102,&g_102},{&g_105,&g_105,&g_105}};
    uint32_t **l_713 = &g_303;
    int32_t l_720 = 4;
    uint32_t **l_726 = &l_711[1][0];
    int32_t l_729 = 0x5480CBC2L;
    const uint16_t l_734 = 1U;
    int8_t l_738 = 0;
    int8_t l_739 = 3;
    uint8_t l_786 = 0xFD;
    int32_t *l_789 = &g_82;
    int32_t *l_790 = &l_729;
    int32_t *l_791[4][3][2] = {{{(void*)0,&g_80},{(void*)0,&g_214},{&g_214,&g_214}},{{(void*)0,&g_80},{(void*)0,&g_214},{&g_214,&g_214}},{{(void*)0,&g_80},{(void*)0,&g_214},{&g_214,&g_214}},{{(void*)0,&g_80},{(void*)0,&g_214},{&g_214,&g_214}}};
    uint16_t l_792 = 65535U;
    int8_t *l_795[5][5][4] = {{{(void*)0,&g_7,&l_738,&l_739},{&l_738,&l_739,&l_738,&g_7},{(void*)0,&l_739,&g_7,&l_739},{(void*)0,&g_7,&l_738,&l_739},{&l_738,&l_739,&l_738,&g_7}},{{(void*)0,&l_739,&g_7,&l_739},{(void*)0,&g_7,&l_738,&l_739},{&l_738,&l_739,&l_738,&g_7},{(void*)0,&l_739,&g_7,&l_739},{(void*)0,&g_7,&l_738,&l_739}},{{&l_738,&l_739,&l_738,&g_7},{(void*)0,&l_739,&g_7,&l_739},{(void*)0,&g_7,&l_738,&l_739},{&g_7,&g_7,&g_7,&g_77},{&l_738,&g_7,(void*)0,&g_7}},{{&l_738,&g_77,&g_7,&g_7},{&g_7,&g_7,&g_7,&g_77},{&l_738,&g_7,(void*)0,&g_7},{&l_738,&g_77,&g_7,&g_7},{&g_7,&g_7,&g_7,&g_77}},{{&l_738,&g_7,(void*)0,&g_7},{&l_738,&g_77,&g_7,&g_7},{&g_7,&g_7,&g_7,&g_77},{&l_738,&g_7,(void*)0,&g_7},{&l_738,&g_77,&g_7,&g_7}}};
    int8_t *l_796 = (void*)0;
    int i, j, k;
lbl_788:
    // The comma operator drops the -3 and leaves a null pointer to compare with l_711[0][1]. That
    // slot holds &g_105, so the test is false and the else block runs.
    if (((l_710[0][2][1] , (void*)0) == l_711[0][1]))
    { 
        int32_t *l_712 = &g_80;
        (*l_712) |= p_21;
    }
    else
    { 
        uint8_t *l_714 = &g_78;
        int32_t **l_715 = &g_331;
        int32_t *l_717 = (void*)0;
        int32_t **l_716 = &l_717;
        const union U0 *l_719 = &g_311[3][2][0];
        const union U0 **l_718[2][3][4] = {{{(void*)0,&l_719,(void*)0,&l_719},{&l_719,&l_719,&l_719,&l_719},{&l_719,&l_719,(void*)0,&l_719}},{{(void*)0,&l_719,(void*)0,&l_719},{&l_719,&l_719,&l_719,&l_719},{&l_719,&l_719,(void*)0,&l_719}}};
        uint8_t **l_721 = &l_714;
        uint32_t **l_725 = &l_711[0][2];
        int32_t *l_733 = &g_214;
        int i, j, k;
        // l_716 addresses l_717 and l_715 addresses g_331, so the chained assignment aims both at
        // p_21. The next store makes p_21 equal to 4 | 1, or 5. In the last statement g_78 becomes
        // 1 and g_214 becomes 0, while the trailing || with l_734 gives 1, so 5 > 1 leaves p_21 at
        // 1. The order matters because each statement reads what the one before stored.
        l_713 = &g_303;
        (*l_716) = ((l_714 != (void*)0) , ((*l_715) = &p_21));
        (*l_717) = (((((void*)0 == l_718[1][0][1]) , p_21) , l_720) | (&g_582[2][0] != (l_721 = &l_714)));
        (*g_331) = (p_21 > (((g_525 |= (*g_303)) , ((*l_733) = ((safe_rshift_func_uint16_t_u_u((~(**g_581)), 2)) == ((l_726 = (l_725 = &g_506)) == ((safe_lshift_func_uint16_t_u_s(((((l_720 ^ l_710[0][2][1]) ^ (l_729 &= (*l_717))) == (**l_715)) ^ ((safe_add_func_int16_t_s_s(((!(((*l_714) = ((*g_331) || (*g_303))) , g_668)) > 0x6778122EL), p_21)) , l_710[0][1][1])), 13)) , (void*)0))))) || l_734));
    }
    // The shift result is discarded by the comma and l_726 receives &l_711[0][1]. The lasting side
    // effect is l_729 = (0 == 3), which is 0.
    l_726 = ((safe_lshift_func_uint16_t_u_s((safe_unary_minus_func_int8_t_s(l_734)), ((l_729 = (l_738 == l_739)) ^ ((void*)0 != (*l_713))))) , &l_711[0][1]);
    // Starts at -2 and continues while the value is at most -6. Since -2 <= -6 is false, control
    // goes on to the l_792 step with l_738 left at -2.
    for (l_738 = (-2); (l_738 <= (-6)); --l_738)
    { 
        uint32_t l_756 = 0x39B0F8A2L;
        int32_t * const l_776 = &l_729;
        for (p_23 = 0; (p_23 != 19); p_23++)
        { 
            union U0 *l_744 = &g_124[1];
            union U0 **l_745 = &l_744;
            uint8_t *l_749 = &g_78;
            const uint8_t l_762[4] = {0U,0U,0U,0U};
            int16_t *l_763[3];
            int32_t **l_777 = (void*)0;
            int i;
            for (i = 0; i < 3; i++)
                l_763[i] = &g_212;
            (*l_745) = l_744;
            (*g_764) = (~((((0xEC59 <= (l_729 = (p_22 <= (((safe_div_func_int16_t_s_s((((--(*l_749)) && (safe_mod_func_uint8_t_u_u((safe_mod_func_int16_t_s_s((((l_756 , ((safe_sub_func_uint32_t_u_u(((safe_sub_func_uint32_t_u_u(((((*g_303) , ((safe_unary_minus_func_uint32_t_u((p_22 & l_762[3]))) , (p_23 && p_21))) || p_21) & 4U), 0U)) != 0U), 4294967287U)) , 0x78)) > 8) ^ p_22), 1U)), 0x72))) < 0x51), 65535U)) >= p_21) , 65532U)))) , l_763[1]) != (void*)0) >= 65529U));
            (*g_787) ^= (((safe_div_func_int16_t_s_s((((safe_sub_func_uint32_t_u_u((**g_302), (safe_mod_func_int8_t_s_s((safe_sub_func_int8_t_s_s(((0x5D == ((~(safe_sub_func_uint16_t_u_u((l_776 != (void*)0), g_82))) , (&g_709 != l_777))) ^ ((safe_mod_func_uint8_t_u_u((safe_rshift_func_int16_t_s_s(((safe_add_func_int32_t_s_s((safe_div_func_int32_t_s_s(((*l_776) = (((p_22 , p_22) >= 0x2FC7) > 0xA76F)), 0x6DDBC443L)), l_762[3])) & p_22), 2)), p_22)) == p_23)), p_21)), p_21)))) & 4294967295U) | l_786), 0xC6B8)) >= p_21) , p_21);
        }
        if (p_22)
            goto lbl_788;
    }
    // l_792 starts at 65535, the uint16_t maximum, so this increment wraps it to 0.
    ++l_792;
    return l_796;
}



// Clears two bits of g_214 and returns p_32 cut down to its low eight bits, so an argument of 300
// comes back as 44.
static uint8_t  func_28(uint16_t  p_29, int32_t  p_30, int32_t  p_31, int32_t  p_32, int8_t * p_33)
{ 
    uint32_t **l_707 = &g_303;
    int32_t l_708 = (-1);
    // Comparing a pointer with itself gives 1, and -8 ^ 1 is -7, a mask with only bits 1 and 2
    // clear. With g_709 aimed at g_214, a value of 27 becomes 25.
    l_708 = (l_707 == l_707);
    (*g_709) &= ((-8) ^ l_708);
    return p_32;
}



// Runs func_40 and then func_36 for their effects on the globals, and finally overwrites g_214 and
// returns it. The result of func_36 affects only g_693, not the return value.
static uint16_t  func_34(int8_t * p_35)
{ 
    uint32_t l_44 = 0x9EB11DE2UL;
    uint8_t l_45[2];
    int32_t *l_696 = &g_214;
    const int16_t l_704 = 0x697D;
    int32_t l_705 = 0x3ADDD0F7L;
    volatile uint8_t **l_706 = &g_582[0][1];
    int i;
    for (i = 0; i < 2; i++)
        l_45[i] = 0x1B;
    // func_40 is evaluated first because it supplies the second argument, the address of g_84, and
    // func_36 therefore works on the values func_40 left behind. The comparison yields 0 or 1, so
    // the AND keeps at most bit 0 of g_693. A returned 2, for instance, is not above 27 and sets
    // g_693 to 0.
    g_693 &= (func_36(g_39, func_40(l_44, l_45[0], p_35)) > l_45[0]);
    // g_214 is first set to 27 and then to the int8_t product 27 * 27: 729 keeps its low byte 217,
    // which is -39. The comparisons reduce to 1, and l_705 already has bit 0 set, so it does not
    // change.
    l_705 |= (safe_mod_func_int32_t_s_s((((((*l_696) = l_45[0]) , ((*l_696) == ((*l_696) > (*l_696)))) , (((*l_696) = (safe_mul_func_int8_t_s_s((*l_696), (*l_696)))) <= (!((safe_sub_func_int8_t_s_s(l_44, l_44)) ^ l_704)))) < 0x46), l_44));
    l_706 = &g_582[1][0];
    // The -39 left in g_214 converts to uint16_t as 65497.
    return (*l_696);
}



// Works by side effects inside large expressions. p_38 must lead through two valid pointers to a
// writable int8_t; func_34 passes &g_84, so **p_38, *g_84 and g_77 are the same byte. l_106 starts
// at g_82 and l_101 at g_102, so stores through these locals reach globals. Results are narrowed
// to uint16_t on return.
static uint16_t  func_36(int8_t ** const  p_37, int8_t ** p_38)
{ 
    uint32_t l_96 = 4294967295U;
    uint32_t *l_101 = &g_102;
    int32_t *l_106 = &g_82;
    uint16_t l_123 = 65535U;
    int32_t l_133 = 2;
    const int16_t *l_144 = (void*)0;
    uint32_t l_172 = 0x85A4DA77UL;
    int16_t l_248[1];
    int8_t *l_296[1][1];
    int32_t l_319 = 0x2148729FL;
    int32_t l_438 = (-2);
    int32_t l_439 = 0x06EFA4B4L;
    union U0 *l_575 = &g_576;
    const uint32_t l_602 = 0xE5374D0CUL;
    int16_t *l_608 = &l_248[0];
    uint8_t **l_630 = (void*)0;
    uint32_t l_645 = 0x8318166AUL;
    int16_t l_666[1][3];
    int i, j;
    for (i = 0; i < 1; i++)
        l_248[i] = 0x808E;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_296[i][j] = &g_77;
    }
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_666[i][j] = 0x740A;
    }
// Stores 0 in *l_106, because the last comparison asks whether a 0-or-1 value is at least
// 0x9A1548EB. The stores to g_80 and g_102 sit behind g_77 &&, so they happen only while g_77 is
// nonzero; g_105 is updated either way. Jumps back to this label evaluate all of it again with the
// current globals.
lbl_150:
    (*l_106) = ((((g_105 |= (safe_mul_func_int16_t_s_s(((+(safe_div_func_uint16_t_u_u((safe_rshift_func_uint16_t_u_s((safe_add_func_int32_t_s_s((!((g_77 && (((+(((l_96 != (safe_sub_func_uint8_t_u_u(((g_80 ^= 0) & (((*l_101) = (safe_sub_func_int16_t_s_s(g_61.f0, (g_82 ^ g_77)))) , (safe_sub_func_uint32_t_u_u((g_7 <= ((g_7 > (**p_38)) & 0x2F)), l_96)))), 251U))) & (-9)) != l_96)) & l_96) && 0xE8)) == 65535U)), l_96)), 14)), g_7))) == (-1)), l_96))) < 0xE2AA) >= g_78) >= 0x9A1548EBUL);
    // The counter is the global g_102, the same object as *l_101, so whatever the label expression
    // stored there is replaced by 0. Re-entering through the label restarts the count.
    for (g_102 = 0; (g_102 < 30); g_102++)
    { 
        uint32_t l_130 = 0x06C0CD1CL;
        int16_t *l_131[2][3] = {{(void*)0,(void*)0,(void*)0},{&g_132,&g_132,&g_132}};
        int32_t *l_134 = (void*)0;
        int32_t *l_135 = &g_80;
        int16_t **l_142[4] = {&l_131[0][1],&l_131[0][1],&l_131[0][1],&l_131[0][1]};
        uint8_t l_145 = 0xB9;
        const int8_t * const l_148 = &g_77;
        uint8_t l_149 = 0U;
        uint16_t *l_244 = (void*)0;
        uint16_t *l_245[4] = {&g_162,&g_162,&g_162,&g_162};
        int32_t l_249 = 9;
        int8_t l_250 = 0xC0;
        int32_t l_327 = (-2);
        const uint32_t *l_384 = (void*)0;
        const uint32_t **l_383 = &l_384;
        int32_t l_434 = 0;
        int8_t l_440 = 0x0B;
        int32_t l_442[5];
        int i, j;
        for (i = 0; i < 5; i++)
            l_442[i] = 0x93240591UL;
        (*l_135) = (safe_rshift_func_uint8_t_u_s((safe_rshift_func_uint16_t_u_s(0x13E6, (safe_add_func_int8_t_s_s((safe_mod_func_int16_t_s_s(((safe_add_func_uint32_t_u_u((!((0 || ((safe_rshift_func_int16_t_s_s(((g_122 , ((**p_38) = (0 == l_123))) && (g_124[1] , ((void*)0 != l_106))), (((*l_106) = (safe_add_func_uint8_t_u_u(((~((safe_mul_func_int16_t_s_s(g_60.f0, g_56[1][0][1])) , l_130)) <= g_80), 1))) && (*l_106)))) <= 0x084D)) ^ g_78)), l_130)) ^ 0x21153E23L), g_102)), l_133)))), 3));
        // Besides choosing a branch, this condition stores null in g_143[2][0][0] and, as l_145 is
        // nonzero, replaces g_80 with a 0-or-1 dividend divided by the old g_80. The last operand
        // then reads that new value: with an old g_80 of 28 the quotient is 0 and the else branch
        // is taken.
        if ((((((safe_mod_func_uint8_t_u_u((safe_lshift_func_int8_t_s_s((g_140 , (((safe_unary_minus_func_uint8_t_u(g_102)) , (g_143[2][0][0] = l_131[0][0])) != l_144)), (((4 <= (((l_145 && (((*l_135) = (safe_div_func_uint32_t_u_u(((((l_148 == (void*)0) , &g_56[2][0][0]) == &g_56[2][0][0]) == (*l_106)), (*l_135)))) != g_60.f0)) || (*l_106)) >= l_130)) , (*l_135)) ^ 0U))), l_149)) , 0x8A5ECB2BUL) > g_82) || (*g_84)) && (*l_135)))
        { 
            (*l_135) = ((void*)0 != p_38);
            if (g_102)
                goto lbl_150;
        }
        else
        { 
            int32_t l_156 = (-9);
            int32_t l_157 = 0xD05B2AB3UL;
            int8_t l_222[1];
            uint16_t *l_225 = &g_162;
            uint16_t *l_228[4] = {&l_123,&l_123,&l_123,&l_123};
            int i;
            for (i = 0; i < 1; i++)
                l_222[i] = 1;
            if (l_96)
                goto lbl_150;
            // The result is nonzero whatever l_157 is: OR with 0xEAEA sets bits that XOR with 8
            // cannot all clear, and 0 would give 0xEAE2. The then branch therefore follows, and
            // *l_106 keeps the computed value.
            if (((*l_106) = ((((*l_106) , (l_157 = (((g_78 , (void*)0) != (void*)0) ^ (((**p_38) |= (0xECD0 > (safe_mul_func_uint8_t_u_u(((g_122 , (safe_unary_minus_func_uint16_t_u(7U))) | (safe_mul_func_int8_t_s_s((0U && (-5)), 0x13))), l_156)))) | (*l_106))))) | 0xEAEA) ^ 8U)))
            { 
                int32_t *l_158 = &g_80;
                int32_t *l_159 = (void*)0;
                int32_t *l_160 = &l_157;
                int32_t *l_161[4] = {&g_82,&g_82,&g_82,&g_82};
                int i;
                // g_162 is unsigned, so decrementing it from 0 gives 65535 and not a negative
                // number.
                --g_162;
            }
            else
            { 
                return g_122.f0;
            }
            // One pass is the maximum, because the body leaves either by break or by the return of
            // l_211 at its end.
            for (l_133 = 0; (l_133 <= 1); l_133 += 1)
            { 
                int32_t l_169[3][4][3] = {{{(-9),0x4B56EB57L,0x66CDF1D2L},{0xE638A31BUL,0x4B56EB57L,0xEEBA0F27UL},{0xCF177654UL,0x4B56EB57L,0x4B56EB57L},{(-9),0x4B56EB57L,0x66CDF1D2L}},{{0xE638A31BUL,0x4B56EB57L,0xEEBA0F27UL},{0xCF177654UL,0x4B56EB57L,0x4B56EB57L},{(-9),0x4B56EB57L,0x66CDF1D2L},{0xE638A31BUL,0x4B56EB57L,0xEEBA0F27UL}},{{0xCF177654UL,0x4B56EB57L,0x4B56EB57L},{(-9),0x4B56EB57L,0x66CDF1D2L},{0xE638A31BUL,0x4B56EB57L,0xEEBA0F27UL},{0xCF177654UL,0x4B56EB57L,0x4B56EB57L}}};
                uint8_t *l_170 = &l_145;
                uint32_t l_211 = 0x0C718A76L;
                int i, j, k;
                // Shifting 1 right by 9 gives 0, so l_145 becomes 1 only when *l_106 is not
                // greater than the negative entry l_169[1][3][2]. A positive *l_106 stores 0 and
                // selects the else branch.
                if (((*l_106) && ((*l_170) = ((safe_rshift_func_uint16_t_u_s((0x0DA7 && 65535U), 9)) >= ((*l_106) > l_169[1][3][2])))))
                { 
                    int32_t **l_171 = &l_134;
                    (*l_171) = (void*)0;
                    // l_172 keeps its nonzero initializer, so this leaves the loop and the return
                    // after it is bypassed.
                    if (l_172)
                        break;
                }
                else
                { 
                    uint8_t l_187 = 1U;
                    int32_t *l_216 = &l_169[0][1][2];
                    l_187 ^= (((0xAA867C81UL ^ (0U ^ 0)) ^ l_157) < ((*l_135) < (safe_rshift_func_int16_t_s_u((safe_lshift_func_uint16_t_u_u((safe_rshift_func_int8_t_s_s((((**p_38) = ((g_56[2][0][0] = (safe_add_func_uint32_t_u_u((0xA6F42BAFUL | ((void*)0 != &g_84)), (safe_div_func_uint32_t_u_u((safe_mul_func_int8_t_s_s(((safe_add_func_uint16_t_u_u(l_157, l_169[0][3][1])) >= 0x15), 5)), 1))))) || g_124[1].f0)) >= g_7), 3)), 0)), 5))));
                    (*l_216) &= (safe_div_func_uint16_t_u_u((((*l_135) = (safe_sub_func_uint8_t_u_u((g_212 |= (safe_mul_func_uint8_t_u_u(g_60.f0, (((~((safe_add_func_uint32_t_u_u(((safe_mul_func_int8_t_s_s((*g_84), (safe_sub_func_uint16_t_u_u(((((safe_div_func_int32_t_s_s(0x9428FE1CUL, (safe_sub_func_int32_t_s_s(((((safe_sub_func_int16_t_s_s((safe_add_func_int16_t_s_s((&g_80 != (void*)0), (((*l_170)++) != (g_105 >= l_157)))), ((0xA4 || l_187) , (-1)))) & l_211) , 2U) , (-1)), l_211)))) ^ 0x41E0092AL) , (*g_84)) && (*l_106)), (*l_135))))) >= g_78), g_56[2][0][0])) , g_56[2][0][0])) | 0x1B) || (-1))))), 4))) < 0x5C60), l_156));
                }
                // The condition asks for equality with 14 while g_212 has just been set to 0, so
                // what remains of the loop is that reset of g_212.
                for (g_212 = 0; (g_212 == 14); g_212++)
                { 
                    int32_t l_219[1];
                    int i;
                    for (i = 0; i < 1; i++)
                        l_219[i] = 5;
                    if (l_219[0])
                        break;
                }
                // 9 < -23 is false at entry, which leaves l_157 at 9.
                for (l_157 = 9; (l_157 < (-23)); --l_157)
                { 
                    l_222[0] = 0x161F38F8L;
                    (*l_135) ^= l_211;
                    if ((*l_135))
                        continue;
                }
                // Narrowing to uint16_t keeps 0x8A76 of 0x0C718A76, so the caller receives 35446.
                return l_211;
            }
            (*l_135) = (safe_lshift_func_uint16_t_u_u((g_72 ^= ((*l_225)--)), (!((*g_84) = (((l_144 != (void*)0) , 0xEC598316UL) ^ (*l_106))))));
            // The low ten bits of 0x62ED8E9B are 0x29B, so this returns 667.
            return g_124[1].f0;
        }
        (*l_135) = ((safe_lshift_func_uint8_t_u_u((*l_135), ((safe_rshift_func_uint8_t_u_u((g_78 ^= (safe_add_func_uint32_t_u_u(0x54BD25B4L, (safe_sub_func_int8_t_s_s((0xEA | ((void*)0 == &g_78)), 0xC2))))), 6)) <= g_77))) & (((safe_add_func_uint8_t_u_u((safe_div_func_int16_t_s_s((l_249 = (safe_mul_func_uint16_t_u_u(((*l_106) = g_56[0][0][0]), ((l_248[0] = ((safe_lshift_func_int16_t_s_s(1, l_172)) > g_8)) ^ g_60.f0)))), (*l_135))), 254U)) ^ g_214) >= l_250));
        // The first test, 0 <= -2, fails, so the loop contributes only l_133 = 0.
        for (l_133 = 0; (l_133 <= (-2)); l_133 = safe_sub_func_int32_t_s_s(l_133, 8))
        { 
            int32_t l_273 = 0;
            uint32_t *l_289 = &g_56[3][0][0];
            uint32_t **l_288 = &l_289;
            uint32_t *l_291 = &g_56[1][0][1];
            uint32_t **l_290 = &l_291;
            int8_t *l_295 = &g_7;
            int32_t l_321 = (-6);
            int16_t l_385 = (-1);
            uint8_t l_404 = 0U;
            int32_t l_441 = (-1);
            uint16_t l_443 = 1U;
            int16_t **l_448 = &l_131[0][1];
            int32_t l_489 = 0xB26A68F6UL;
            uint32_t l_490 = 0xE4B1A342UL;
        }
        // The first pass succeeds with 0 <= 0 and returns 2, so an outer pass that gets here ends
        // the function. Code placed after this loop in the outer body would not run.
        for (l_327 = 0; (l_327 <= 0); ++l_327)
        { 
            uint8_t l_495 = 2U;
            return l_495;
        }
    }
    if ((*g_331))
    { 
        int32_t l_496 = 1;
        (*l_106) = l_496;
    }
    else
    { 
        uint32_t **l_497 = (void*)0;
        int32_t l_501 = 0x77ED90E4L;
        int32_t l_504 = 0;
        int32_t *l_507 = (void*)0;
        // Many of these pointers share a target: l_508, l_512, l_513 and l_520 start at l_504,
        // l_511 and l_514 at g_80, l_517 at l_439, and l_521 and l_522 at l_133. Some are
        // retargeted further down, so check the current target before changing a store through one
        // of them.
        int32_t *l_508 = &l_504;
        int32_t *l_509 = (void*)0;
        int32_t *l_510 = &l_501;
        int32_t *l_511 = &g_80;
        int32_t *l_512 = &l_504;
        int32_t *l_513 = &l_504;
        int32_t *l_514 = &g_80;
        int32_t *l_515 = (void*)0;
        int32_t *l_516 = &g_214;
        int32_t *l_517 = &l_439;
        int32_t *l_518 = (void*)0;
        int32_t *l_519 = (void*)0;
        int32_t *l_520 = &l_504;
        int32_t *l_521 = &l_133;
        int32_t *l_522 = &l_133;
        int32_t *l_523 = (void*)0;
        int32_t *l_524[5][4] = {{&l_438,&l_504,&l_438,&l_504},{&l_504,&l_133,&l_438,&l_438},{&l_438,&l_438,&l_504,&l_438},{(void*)0,&l_133,(void*)0,&l_504},{(void*)0,&l_504,&l_504,(void*)0}};
        const int32_t l_528[2][2] = {{0xFC1CBABDUL,0xFC1CBABDUL},{0xFC1CBABDUL,0xFC1CBABDUL}};
        uint16_t l_593 = 0U;
        int32_t *l_644 = &l_439;
        int i, j;
        g_505 = (((l_497 = (g_8 , l_497)) == (g_60.f0 , ((g_498 > (safe_mul_func_uint8_t_u_u(((l_501 = ((0xE0FBE80FUL && (-3)) , (((((((l_501 , (safe_rshift_func_uint16_t_u_s(g_7, 13))) | (l_504 |= ((*l_106) | 4294967289U))) & 252U) | 0xEFDCFCFFUL) != l_501) ^ (*l_106)) , 1))) && (*l_106)), (*g_84)))) , (void*)0))) , &l_101);
        g_525--;
        // The table entry is nonzero, so g_78 is incremented and its new value decides. The else
        // branch is taken only when g_78 wraps from 255 to 0.
        if ((l_528[0][1] && (++g_78)))
        { 
            uint16_t l_531 = 65535U;
            l_531--;
            // The step of 8 lands exactly on the bound after one pass, which the != test relies
            // on, and g_132 ends at 8.
            for (g_132 = 0; (g_132 != 8); g_132 = safe_add_func_uint8_t_u_u(g_132, 8))
            { 
                (*l_520) = (*l_106);
            }
            return g_105;
        }
        else
        { 
            uint16_t l_539 = 0x725C;
            uint16_t l_540 = 1U;
            int16_t *l_541 = &g_132;
            uint32_t *l_542 = &g_56[2][0][0];
            uint16_t *l_545 = &l_123;
            int32_t l_552 = 0xC0AF77E9UL;
            uint32_t **l_571 = &l_101;
            union U0 *l_573 = &g_124[0];
            int32_t l_613 = 0;
            int32_t l_615 = 0x7319AEABL;
            int32_t l_617 = 0x8722913AUL;
            int32_t l_691 = 0;
            // The condition holds when either the new l_123 or **p_38 is nonzero: the || then
            // gives 1, 1 == 0 gives 0, and 0 is below l_540, which is 1. Evaluating it also stores
            // 0x5AE5 in g_132 through l_541.
            if (((((+((*l_545) = ((safe_rshift_func_uint8_t_u_u((l_539 >= ((*l_106) > ((*l_512) || l_540))), ((((*l_541) = 0x5AE5) <= ((*g_84) == (((((void*)0 == l_542) != (safe_mul_func_uint8_t_u_u((*l_106), (*l_106)))) , g_82) || 0x09))) >= g_82))) && 0x5E339E2DL))) || (**p_38)) == 0U) < l_540))
            { 
                uint8_t *l_550 = &g_78;
                int32_t l_551[2][2][4] = {{{7,0,7,0},{7,0,7,0}},{{7,0,7,0},{7,0,7,0}}};
                int32_t *l_553 = &l_501;
                union U0 **l_574[4] = {&l_573,&l_573,&l_573,&l_573};
                const uint16_t *l_579[2];
                int16_t **l_590[1][2][5] = {{{&g_143[2][0][0],&g_143[2][0][0],&g_143[2][0][0],&g_143[2][0][0],&g_143[2][0][0]},{&g_143[2][0][1],&g_143[2][0][1],&g_143[2][0][1],&g_143[2][0][1],&g_143[2][0][1]}}};
                int i, j, k;
                for (i = 0; i < 2; i++)
                    l_579[i] = &l_539;
                // The two XORs with *g_303 cancel, leaving just the innermost value for the &&
                // test. The negated comparison is 0 or all ones, so l_552 is either kept or has
                // every bit inverted: 0xC0AF77E9 would become 0x3F508816. g_78 is overwritten on
                // the way through l_550.
                if ((g_56[1][0][0] <= (l_552 ^= (safe_unary_minus_func_uint32_t_u(((*l_106) != (7 && ((*g_303) ^ ((*g_303) ^ (g_547[0] , ((safe_mod_func_int16_t_s_s((((0xF0D06EE7UL & (((((*l_550) = ((*l_508) & 0x28476176L)) || 0xBE) , (-2)) , (*l_106))) , l_540) & 2), (*l_106))) | l_551[0][1][1])))))))))))
                { 
                    (*l_510) = 0xE4375EB3UL;
                    // From here on *l_553 means an element of l_551 and no longer l_501, which
                    // changes what the later reads through l_553 see.
                    l_553 = &l_551[0][1][1];
                }
                else
                { 
                    // l_568 holds the address of l_513, so the assignment through it moves l_513
                    // to l_501. After that l_513 and l_512 no longer name the same integer.
                    int32_t **l_568 = &l_513;
                    int32_t l_572 = (-10);
                    (*l_508) = ((safe_div_func_int8_t_s_s(((*g_303) , (0x0BF9F278L || (((safe_sub_func_uint32_t_u_u(((*l_106) = ((**g_302) = (safe_mod_func_int32_t_s_s((safe_lshift_func_uint8_t_u_u((l_552 , ((safe_add_func_uint32_t_u_u((l_552 == (safe_mul_func_uint16_t_u_u((((safe_div_func_int32_t_s_s(((((*l_568) = &l_501) == &l_552) ^ (-1)), (*l_511))) , ((((safe_add_func_int16_t_s_s(0x4CB2, (-9))) != g_77) , l_571) == &l_101)) >= (-1)), 0xCEF3))), (**g_302))) || (**l_568))), 6)), (*l_512))))), (*l_510))) > l_552) != 0x413288E5L))), (*g_84))) >= l_572);
                }
                l_575 = l_573;
                // l_579[0] holds the address of l_539, so the dividend is 0 and the quotient is 0
                // whatever **g_302 is. Control goes to the else block.
                if ((safe_div_func_uint32_t_u_u(((void*)0 == l_579[0]), (**g_302))))
                { 
                    int8_t l_580 = 0xA7;
                    (*l_553) |= l_580;
                    g_581 = g_581;
                    return g_525;
                }
                else
                { 
                    const uint8_t l_587 = 1U;
                    int32_t l_591 = 0xC2857441UL;
                    int32_t l_592 = (-6);
                    (*l_106) = (((safe_mul_func_int8_t_s_s((((*l_553) == (((*l_541) = (safe_unary_minus_func_int16_t_s(l_587))) ^ ((-8) <= (safe_mul_func_int16_t_s_s(((g_525 , l_590[0][0][1]) != (void*)0), (*l_553)))))) | l_540), ((-3) == (*g_303)))) >= (*l_106)) , 0x27FF7EFDL);
                    // The jump skips just the increment of l_593; the statements at the label run
                    // on both routes.
                    if (l_133)
                        goto lbl_597;
                    ++l_593;
lbl_597:
                    (*g_596) = &l_551[0][1][1];
                    (*l_512) &= (*l_106);
                }
            }
            else
            { 
                int16_t **l_607 = &l_541;
                int32_t l_609 = (-1);
                uint32_t **l_610 = &l_542;
                int16_t l_616[1][4][2] = {{{0x0C16,0},{0,0},{0xAB80,0},{0,0xAB80}}};
                uint16_t *l_623 = &l_539;
                int32_t l_633 = 0x391A8736L;
                int i, j, k;
                // The condition moves l_541 from g_132 to g_212 through l_607, and later stores
                // through l_541 depend on that. It also XORs l_504 with -1, inverting it. With
                // *l_520 different from 0x34 the modulus is 0, the helper hands back the low byte
                // 12 of l_602, and the then branch is taken.
                if (((safe_rshift_func_int16_t_s_u((safe_mod_func_uint8_t_u_u(l_602, ((0x34 == (*l_520)) || (safe_mul_func_int8_t_s_s((*g_84), (safe_div_func_int32_t_s_s((((*l_607) = &g_212) == l_608), ((*l_513) ^= l_609)))))))), ((void*)0 == l_610))) | (*l_106)))
                { 
                    // g_612 addresses g_331, so storing l_611 through it makes *g_331 read g_82 in
                    // place of its earlier target.
                    int32_t *l_611 = &g_82;
                    int32_t l_614 = 0;
                    uint32_t l_618 = 2U;
                    (*g_612) = l_611;
                    l_618--;
                }
                else
                { 
                    int32_t l_621 = 0x663D516AL;
                    uint32_t **l_622 = (void*)0;
                    (*l_514) = ((**g_581) , l_621);
                    (*l_106) |= (((void*)0 == l_622) || (l_623 == (void*)0));
                }
                // The stores are the point of this statement. It updates l_248[0], the target of
                // l_541, **p_38 and l_133, then stores 0 in g_56[2][0][0], because a 0-or-1 value
                // cannot exceed the large l_615. As 0 >= 8 is false, l_633 itself stays as it was.
                l_633 |= (((*l_106) , ((*l_542) = (((((safe_sub_func_int32_t_s_s(((*l_521) &= (safe_sub_func_int8_t_s_s(((**p_38) |= ((((*l_541) ^= ((*l_608) &= ((l_630 == &g_582[2][0]) != (safe_mul_func_uint16_t_u_u(g_525, (l_616[0][2][0] | (&g_582[2][0] == (void*)0))))))) == l_609) >= ((**g_302) <= l_539))), (*l_106)))), (*g_303))) , 0U) , 8U) && (*l_106)) > l_615))) >= 8U);
                // Entry [0][1][0] is 0, so this path returns 0.
                return l_616[0][1][0];
            }
            (*l_516) = ((*l_106) = (safe_mod_func_int8_t_s_s((*l_521), (**p_38))));
            // Shifting by 0 leaves the value unchanged, so the branch tests g_78 as it was before
            // the increment.
            if ((safe_lshift_func_uint8_t_u_u((g_78++), 0)))
            { 
                int32_t **l_640 = (void*)0;
                int32_t **l_641[4][2] = {{&l_524[2][0],&l_524[2][0]},{&l_524[2][0],&l_524[2][0]},{&l_524[2][0],&l_524[2][0]},{&l_524[2][0],&l_524[2][0]}};
                uint16_t *l_665 = &g_72;
                uint8_t *l_667 = &g_78;
                int i, j;
                (*g_612) = (void*)0;
                // Steps of 6 reach 54 exactly after nine passes; a step that does not divide 54
                // could jump over the != bound. l_645 grows by one per pass, and a nonzero *l_513
                // ends the loop early.
                for (l_539 = 0; (l_539 != 54); l_539 = safe_add_func_uint32_t_u_u(l_539, 6))
                { 
                    l_510 = l_644;
                    l_645++;
                    if ((*l_513))
                        break;
                }
                (*l_520) = (~(((safe_mod_func_int8_t_s_s((((*l_545) = (&l_541 == &g_143[2][0][0])) ^ ((&l_645 != (*g_302)) > ((*l_667) = (((safe_mul_func_uint8_t_u_u((*l_510), ((((safe_rshift_func_int8_t_s_s((((safe_sub_func_uint32_t_u_u(((*l_542)++), (*l_106))) && ((l_613 == 0U) == (safe_mod_func_int8_t_s_s(((((*l_665) = (safe_lshift_func_int8_t_s_u(((((l_296[0][0] != (void*)0) >= g_78) & 65535U) > (*l_106)), (**g_581)))) & l_613) , 0), 4U)))) , 0x5C), (*g_84))) != g_77) | l_540) || l_666[0][2]))) != (*l_106)) <= (*l_106))))), (*g_84))) & (*l_521)) > (*l_106)));
                return g_668;
            }
            else
            { 
                // g_668 is both the counter and the index into l_248, which has one element, so
                // the bound has to stay at 0. The comparison with 0U is unsigned and holds for
                // every value, so *l_516 becomes 1. g_668 is 1 afterwards.
                for (g_668 = 0; (g_668 <= 0); g_668 += 1)
                { 
                    int32_t **l_670 = &l_522;
                    int i;
                    (*l_516) = ((l_248[g_668] , (safe_unary_minus_func_int8_t_s(((**p_38) = ((*g_303) >= l_613))))) >= 0U);
                    (*l_670) = &l_617;
                }
            }
            // The comma discards the computed number and moves l_106 from g_82 to l_133. Before
            // that, *g_303 is ANDed with a uint16_t result, which clears its upper sixteen bits.
            l_106 = ((safe_sub_func_uint16_t_u_u(g_525, (((*g_303) &= (safe_add_func_uint16_t_u_u((((((safe_lshift_func_int8_t_s_s((safe_mod_func_int16_t_s_s((safe_sub_func_uint8_t_u_u((safe_mul_func_int16_t_s_s(1, g_82)), ((*l_512) &= ((((**p_38) , l_552) != (*l_106)) || (((safe_mul_func_int16_t_s_s(((safe_mod_func_int16_t_s_s(0x2E3F, ((*l_545) ^= (safe_mul_func_uint16_t_u_u((safe_mul_func_int8_t_s_s((0xB8 < (l_615 , 0x4A)), (*l_106))), (*l_106)))))) , 0xB173), l_615)) || l_691) <= l_615))))), 0x8C53)), g_692)) && (*l_514)) < 252U) | l_539) , g_576.f0), (*l_106)))) || 4294967290U))) , &l_133);
        }
    }
    // Reads the element that *g_303 and **g_302 refer to, so it reflects the stores made through
    // them. Only the low sixteen bits fit the return type.
    return g_56[2][0][0];
}



// Updates g_56[2][0][0], g_77, g_78, g_80 and g_82 and returns the address of g_84, which func_36
// needs as its second argument.
static int8_t ** func_40(int32_t  p_41, int32_t  p_42, int8_t * p_43)
{ 
    int8_t *l_54 = &g_7;
    uint32_t *l_55 = &g_56[2][0][0];
    int32_t l_70 = 0x53C53571L;
    uint16_t *l_71 = &g_72;
    uint16_t l_73 = 65535U;
    int32_t l_74 = 0x485E09B7L;
    uint32_t l_75[5] = {0x691CFE0CL,0x691CFE0CL,0x691CFE0CL,0x691CFE0CL,0x691CFE0CL};
    uint32_t *l_76 = (void*)0;
    int32_t *l_79 = &g_80;
    int32_t *l_81[1][2];
    int i, j;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
            l_81[i][j] = &g_82;
    }
    // func_51 gives -99 as unsigned and the negation makes it 99, so g_56[2][0][0] goes from 1 to
    // 98. Being nonzero, it short-circuits the ||, and the stores to g_72 and l_74 are skipped.
    // The comma then passes on l_70, whose low byte 0x71 goes into g_77 and turns g_78 from 0x7D
    // into 0x0C. The outermost comma yields -1, so g_80 is inverted, and g_82 and p_41 receive
    // g_82 & g_80.
    p_41 = (g_82 &= ((*l_79) ^= (((safe_mod_func_int16_t_s_s((safe_div_func_uint16_t_u_u(g_8, ((g_78 ^= (g_77 = ((((*l_55) ^= (safe_unary_minus_func_uint32_t_u(func_51(g_8, l_54)))) || ((safe_div_func_int8_t_s_s((0x629BAD2CL != ((l_74 &= (safe_unary_minus_func_int8_t_s((g_60 , (g_61 , (((*l_71) = (safe_mod_func_int32_t_s_s(((safe_div_func_uint16_t_u_u((safe_rshift_func_int16_t_s_s(((safe_div_func_uint16_t_u_u(l_70, p_41)) < 0x76), 6)), p_42)) , p_42), g_56[2][0][0]))) && l_73)))))) ^ l_73)), l_75[3])) ^ p_42)) , l_70))) && p_42))), l_70)) | p_42) , (-1))));
    // This entry is &g_84, so the caller reaches g_77 with two dereferences.
    return g_83[0][0];
}



// Sign extension turns the -99 in g_7 into 4294967197, and func_40 relies on negating that to get
// 99.
static uint32_t  func_51(uint16_t  p_52, int8_t * p_53)
{ 
    return g_7;
}





int main (void)
{
    int i, j, k;
    // Zero asks transparent_crc and platform_main_end for the final checksum alone; a nonzero
    // value would also print the running value after each variable.
    int print_hash_value = 0;
    platform_main_begin();
    // The lookup table has to exist before the first transparent_crc call, since each hashing step
    // reads it.
    crc32_gentab();
    // Must come before the hashing, so that g_8 is hashed as 1 and not as its initial 5. The
    // returned value is ignored.
    func_1();
    // Each call continues from the checksum left by the previous one, so adding, removing or
    // reordering these calls changes the final number even when the variables are equal.
    transparent_crc(g_7, "g_7", print_hash_value);
    transparent_crc(g_8, "g_8", print_hash_value);
    // The bounds repeat the array's dimensions 4, 1 and 2 and have to change with them. The eight
    // elements are hashed with the last index moving fastest.
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
        {
            for (k = 0; k < 2; k++)
            {
                transparent_crc(g_56[i][j][k], "g_56[i][j][k]", print_hash_value);

            }
        }
    }
    transparent_crc(g_60.f0, "g_60.f0", print_hash_value);
    // Only f0 is hashed for the unions. The pointer member f1 is left out, which matters because
    // addresses can differ between runs and builds.
    transparent_crc(g_61.f0, "g_61.f0", print_hash_value);
    transparent_crc(g_72, "g_72", print_hash_value);
    transparent_crc(g_77, "g_77", print_hash_value);
    transparent_crc(g_78, "g_78", print_hash_value);
    transparent_crc(g_80, "g_80", print_hash_value);
    transparent_crc(g_82, "g_82", print_hash_value);
    transparent_crc(g_102, "g_102", print_hash_value);
    transparent_crc(g_105, "g_105", print_hash_value);
    transparent_crc(g_122.f0, "g_122.f0", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_124[i].f0, "g_124[i].f0", print_hash_value);

    }
    transparent_crc(g_132, "g_132", print_hash_value);
    transparent_crc(g_140.f0, "g_140.f0", print_hash_value);
    transparent_crc(g_162, "g_162", print_hash_value);
    transparent_crc(g_212, "g_212", print_hash_value);
    transparent_crc(g_214, "g_214", print_hash_value);
    transparent_crc(g_257.f0, "g_257.f0", print_hash_value);
    transparent_crc(g_271.f0, "g_271.f0", print_hash_value);
    // Covers the 20 unions of the 4 by 5 by 1 array, whose f0 values alternate between 943, the
    // low ten bits of 0xC96993AF, and 1.
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 5; j++)
        {
            for (k = 0; k < 1; k++)
            {
                transparent_crc(g_311[i][j][k].f0, "g_311[i][j][k].f0", print_hash_value);

            }
        }
    }
    transparent_crc(g_358.f0, "g_358.f0", print_hash_value);
    transparent_crc(g_498, "g_498", print_hash_value);
    transparent_crc(g_525, "g_525", print_hash_value);
    for (i = 0; i < 5; i++)
    {
        transparent_crc(g_547[i].f0, "g_547[i].f0", print_hash_value);

    }
    transparent_crc(g_576.f0, "g_576.f0", print_hash_value);
    // Hashes the byte directly; the pointers g_581 and g_582 that lead to it are not hashed
    // themselves.
    transparent_crc(g_583, "g_583", print_hash_value);
    transparent_crc(g_668, "g_668", print_hash_value);
    transparent_crc(g_692, "g_692", print_hash_value);
    transparent_crc(g_693, "g_693", print_hash_value);
    transparent_crc(g_827, "g_827", print_hash_value);
    transparent_crc(g_845.f0, "g_845.f0", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_900[i], "g_900[i]", print_hash_value);

    }
    transparent_crc(g_1031.f0, "g_1031.f0", print_hash_value);
    transparent_crc(g_1058.f0, "g_1058.f0", print_hash_value);
    transparent_crc(g_1071.f0, "g_1071.f0", print_hash_value);
    transparent_crc(g_1081, "g_1081", print_hash_value);
    transparent_crc(g_1106, "g_1106", print_hash_value);
    transparent_crc(g_1119, "g_1119", print_hash_value);
    transparent_crc(g_1137.f0, "g_1137.f0", print_hash_value);
    transparent_crc(g_1155, "g_1155", print_hash_value);
    transparent_crc(g_1158, "g_1158", print_hash_value);
    transparent_crc(g_1167.f0, "g_1167.f0", print_hash_value);
    transparent_crc(g_1185, "g_1185", print_hash_value);
    transparent_crc(g_1235, "g_1235", print_hash_value);
    transparent_crc(g_1278, "g_1278", print_hash_value);
    transparent_crc(g_1381.f0, "g_1381.f0", print_hash_value);
    transparent_crc(g_1382.f0, "g_1382.f0", print_hash_value);
    transparent_crc(g_1394.f0, "g_1394.f0", print_hash_value);
    transparent_crc(g_1396, "g_1396", print_hash_value);
    // The five elements are zero, yet they still pass through the CRC, so a changed loop bound
    // would alter the result.
    for (i = 0; i < 5; i++)
    {
        transparent_crc(g_1441[i], "g_1441[i]", print_hash_value);

    }
    transparent_crc(g_1510.f0, "g_1510.f0", print_hash_value);
    transparent_crc(g_1602.f0, "g_1602.f0", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_1648[i].f0, "g_1648[i].f0", print_hash_value);

    }
    transparent_crc(g_1650, "g_1650", print_hash_value);
    // The final XOR inverts all 32 bits, the usual closing step of CRC-32. It has to follow the
    // last transparent_crc call, because later ones would not be included in the reported value.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
