/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 333 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --unions --bitfields --max-funcs 8 --max-block-depth 4 --max-block-size 5 --max-array-dim 3 --max-array-len-per-dim 5 --max-struct-fields 8 --max-union-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Runs one fixed chain of integer, pointer and union operations over static variables, then folds
// their final values into a single CRC. Control goes from main to func_1, whose one large
// expression calls the other functions as nested arguments and ends in func_2. Results travel
// mostly by side effect: the functions write statics directly or through global pointers, and many
// return values are dropped by comma operators. No input is read, so the checksum depends on the
// arithmetic, the order of the stores and the target's integer representation. The CRC table must
// be built before the first value is hashed, and hashing must follow func_1.
static long __undefined;


// Both members share storage, so a store to f1 also changes what f0 reads. The const f0 makes a
// whole union object non-assignable in C; after initialisation, contents can change only through
// f1.
union U0 {
   const int16_t  f0;
   uint32_t  f1;
};


// The unsigned constant exceeds the int32_t range and wraps to -1803089681 on the usual two's
// complement targets. Comparisons below depend on g_9 being negative and nonzero.
static int32_t g_9 = 0x948708EFUL;
// Fixed alias of g_9. The pointer itself cannot be reseated, but the int it points to stays
// writable.
static int32_t * const g_8 = &g_9;
static uint8_t g_41[4] = {6U,6U,6U,6U};
static int32_t g_53 = 1;
static uint32_t g_64[3] = {0xA79815C8UL,0xA79815C8UL,0xA79815C8UL};
static int32_t g_68[5] = {0x24FFAD67L,0x24FFAD67L,0x24FFAD67L,0x24FFAD67L,0x24FFAD67L};
// Aliases the middle element of g_68. func_22 reads it through this pointer, and func_20 returns
// the same address.
static int32_t * const  volatile g_67 = &g_68[2];
static uint16_t g_73 = 65527U;
// As int8_t this bit pattern is -33. It is read through g_268, and the sign matters wherever it is
// widened to int.
static int8_t g_92 = 0xDF;
static int16_t g_96 = 0x21E6;
static uint16_t g_109 = 0xF663;
static int32_t g_110 = 0x9224A3AAUL;
static uint32_t g_115 = 0x3342DF67L;
static volatile union U0 g_125 = {-1};
static int32_t *g_126 = &g_68[4];
static uint16_t g_142 = 65530U;
static uint32_t g_143[4][2][2] = {{{0x6958E35CL,0x6958E35CL},{0x6958E35CL,0x6958E35CL}},{{0x6958E35CL,0x6958E35CL},{0x6958E35CL,0x6958E35CL}},{{0x6958E35CL,0x6958E35CL},{0x6958E35CL,0x6958E35CL}},{{0x6958E35CL,0x6958E35CL},{0x6958E35CL,0x6958E35CL}}};
static volatile union U0 g_207 = {1};
static volatile union U0 *g_206 = &g_207;
static union U0 g_217 = {9};
static int32_t g_237 = 0;
static int32_t * volatile g_236 = &g_237;
static uint32_t g_255 = 0xD36CD7EBUL;
static int8_t *g_268 = &g_92;
static uint8_t *g_278[2][2][3] = {{{&g_41[1],&g_41[1],&g_41[2]},{&g_41[1],&g_41[1],&g_41[2]}},{{&g_41[1],&g_41[1],&g_41[2]},{&g_41[1],&g_41[1],&g_41[2]}}};
static uint8_t **g_277[2][4][5] = {{{&g_278[0][1][1],&g_278[1][0][0],&g_278[0][1][1],&g_278[0][1][1],&g_278[1][0][0]},{&g_278[0][1][1],&g_278[0][1][1],&g_278[0][0][2],&g_278[1][1][2],&g_278[0][1][0]},{&g_278[0][1][1],&g_278[0][1][1],&g_278[1][0][0],&g_278[1][0][0],&g_278[0][1][1]},{(void*)0,&g_278[0][1][1],&g_278[0][0][2],&g_278[1][1][2],&g_278[0][1][0]}},{{&g_278[0][1][1],&g_278[0][1][1],&g_278[1][0][0],&g_278[1][0][0],&g_278[0][1][1]},{(void*)0,&g_278[0][1][1],&g_278[0][0][2],&g_278[1][1][2],&g_278[0][1][0]},{&g_278[0][1][1],&g_278[0][1][1],&g_278[1][0][0],&g_278[1][0][0],&g_278[0][1][1]},{(void*)0,&g_278[0][1][1],&g_278[0][0][2],&g_278[1][1][2],&g_278[0][1][0]}}};
static int8_t g_329[4][4] = {{1,0xF2,1,1},{(-8),0xF2,0xF2,(-8)},{0xF2,(-8),1,(-1)},{0xF2,1,0xF2,1}};
static uint8_t g_368[5] = {1U,1U,1U,1U,1U};
static union U0 g_416 = {-8};
static volatile int32_t g_513 = 0x065EC860L;
// func_22 and func_2 store to g_513 through this pointer, and func_32 reads it back the same way.
// Reseating it would move all of those accesses to another object.
static volatile int32_t *g_512 = &g_513;
// One more level above g_512: dereferencing it once gives the address of g_513, not its value.
static volatile int32_t ** volatile g_514 = &g_512;
static uint32_t g_546 = 1U;
static int16_t g_549[5][4][2] = {{{0x68F6,(-1)},{0x68F6,0x68F6},{(-1),0x68F6},{0x68F6,(-1)}},{{0x68F6,0x68F6},{(-1),0x68F6},{0x68F6,(-1)},{0x68F6,0x68F6}},{{(-1),0x68F6},{0x68F6,(-1)},{0x68F6,0x68F6},{(-1),0x68F6}},{{0x68F6,(-1)},{0x68F6,0x68F6},{(-1),0x68F6},{0x68F6,(-1)}},{{0x68F6,0x68F6},{(-1),0x68F6},{0x68F6,(-1)},{0x68F6,0x68F6}}};
static uint16_t g_622 = 0xEF5B;
static volatile int32_t ** volatile g_644 = &g_512;
static volatile union U0 g_654 = {-1};
static volatile uint8_t g_703 = 0x4C;
static uint8_t g_746 = 6U;
static uint8_t g_762 = 1U;
static const int32_t g_773 = (-1);
static const int32_t *g_772 = &g_773;
static int16_t g_792 = 0x0890;
static union U0 *g_890 = &g_217;
static union U0 **g_889 = &g_890;
static int32_t * const  volatile g_981 = &g_9;
static const uint8_t *g_989 = &g_368[1];
// Two dereferences reach g_368[1], which is 1. The const qualifiers block writes along this path
// only; g_368 itself is not const.
static const uint8_t **g_988 = &g_989;
static volatile uint16_t g_1122 = 65535U;
// g_1760 points at slot 2 and g_1777 at slot 3. func_1 stores into slot 2 the pointer func_2 reads
// from slot 3; both already hold the address of g_237, so the table ends up unchanged.
static int32_t *g_1137[4] = {&g_237,&g_237,&g_237,&g_237};
static int8_t g_1180 = 0x82;
static int8_t *g_1179 = &g_1180;
static const volatile uint16_t g_1222 = 0x49D4;
static int32_t ** volatile g_1293[4][3] = {{&g_1137[2],&g_1137[2],&g_1137[2]},{(void*)0,&g_1137[2],(void*)0},{(void*)0,&g_1137[2],&g_1137[2]},{(void*)0,(void*)0,&g_1137[2]}};
// Alias of the element g_143[3][0][1], which func_2 also compares by its direct name.
static uint32_t * const g_1303 = &g_143[3][0][1];
static uint32_t * const  volatile *g_1302 = &g_1303;
static int32_t *g_1319 = (void*)0;
static int8_t g_1439 = (-5);
static uint8_t g_1492[2] = {0x57,0x57};
static union U0 g_1557 = {0x59E3};
static const union U0 *g_1556[1] = {&g_1557};
// Points into the union g_1557, so a store here replaces its initial f0 value as well.
static uint32_t *g_1638 = &g_1557.f1;
static int32_t g_1713[2] = {0,0};
static int32_t ** volatile g_1743 = &g_1137[2];
static uint8_t g_1753 = 0x73;
static int32_t ** volatile g_1760 = &g_1137[2];
static int32_t ** volatile g_1775 = &g_1137[2];
static int32_t ** volatile g_1777 = &g_1137[3];



static const int8_t  func_1(void);
static int32_t * func_2(int32_t * const  p_3, int8_t  p_4, int32_t * p_5, uint16_t  p_6, uint32_t  p_7);
static int32_t * func_20(int32_t * const  p_21);
static int32_t * func_22(uint32_t  p_23, uint8_t  p_24);
static uint8_t  func_26(int32_t * p_27, int8_t  p_28);
static int32_t  func_32(uint8_t  p_33, int8_t  p_34, int32_t * p_35, uint8_t  p_36);
static union U0  func_37(const uint8_t  p_38, uint32_t  p_39);
static int32_t * func_43(int32_t * p_44, int8_t  p_45, uint16_t  p_46);




// Drives the whole computation from one nested expression. The inner calls run while the second
// argument of func_2 is being built, so their stores to globals are complete before the body of
// func_2 starts.
static const int8_t  func_1(void)
{ 
    uint16_t l_25 = 0U;
    // Starts at g_9 and is read by the innermost arguments in that state. It is then reseated
    // through l_1684, first to the result of func_22 (&g_237) and then to that of func_20
    // (&g_68[2]).
    int32_t *l_29 = &g_9;
    uint8_t *l_40[5][1][5] = {{{&g_41[2],&g_41[2],&g_41[2],&g_41[2],&g_41[2]}},{{&g_41[2],&g_41[0],&g_41[2],&g_41[0],&g_41[2]}},{{&g_41[2],&g_41[2],&g_41[2],&g_41[2],&g_41[2]}},{{&g_41[2],&g_41[0],&g_41[2],&g_41[0],&g_41[2]}},{{&g_41[2],&g_41[2],&g_41[2],&g_41[2],&g_41[2]}}};
    // Target of the store made while the arguments of func_37 are evaluated. l_29 still points at
    // g_9 there, so the test is g_9 <= g_9 and g_41[3] changes from 6 to 1.
    uint8_t *l_42 = &g_41[3];
    // Narrowed to uint8_t when passed to func_32: 65531 becomes 251.
    uint16_t l_650 = 65531U;
    int32_t **l_1683[1];
    int32_t **l_1684 = &l_29;
    // All bits set, so OR-ing it with the shifted value gives -1 whatever that value is. The outer
    // subtraction is then 1 - (-1), and func_2 receives 2 as p_4.
    int16_t l_1686 = (-1);
    int i, j, k;
    for (i = 0; i < 1; i++)
        l_1683[i] = &g_1137[2];
    (*g_1760) = func_2(g_8, (safe_sub_func_int32_t_s_s(((g_9 && 0xCF30836BUL) || g_9), ((safe_rshift_func_uint16_t_u_u(((safe_mod_func_int16_t_s_s(((safe_add_func_int8_t_s_s((safe_sub_func_int16_t_s_s(0xF7F3, ((((((((*l_1684) = func_20(((*l_1684) = func_22(l_25, ((func_26(l_29, ((g_9 >= (safe_sub_func_int32_t_s_s(func_32(((func_37(((*l_42) = (((0 <= g_9) , g_9) <= (*l_29))), (*l_29)) , 65535U) , 0xF6), (*g_268), &g_68[0], l_650), g_255))) , (*g_268))) , (*l_29)) || 0xDE))))) != &g_53) , (**l_1684)) , 0xE3ED0290UL) == (*g_1303)) > 0x0EE5) >= 0U))), 0U)) == (*g_1179)), g_368[2])) <= (*g_989)), 14)) | l_1686))), &g_53, g_1492[1], g_64[0]);
    // Reads g_1180 through its pointer; 0x82 as int8_t is -126. main ignores this result.
    return (*g_1179);
}



// Copies the incremented p_7 into two globals, overwrites g_513 with a comparison result and
// returns the pointer held in g_1137[3]. p_7 is a by-value copy, so g_64[0] keeps its value:
// 0xA79815C8 comes in and 0xA79815C9 is stored.
static int32_t * func_2(int32_t * const  p_3, int8_t  p_4, int32_t * p_5, uint16_t  p_6, uint32_t  p_7)
{ 
    uint8_t *l_1693[1];
    int32_t l_1694[3];
    // Receives the same value as g_1638 in one chained assignment, so g_255 and g_1557.f1 both end
    // as 0xA79815C9.
    uint32_t *l_1695 = &g_255;
    // Element 0 supplies f0 = 1 as a mask on p_6. With p_6 = 0x57 the mask gives 1, the product
    // with 0x2055 exceeds 0x2A, and that comparison yields 0.
    union U0 l_1696[3] = {{1},{1},{1}};
    uint32_t l_1701 = 0x7CBBF8E5L;
    uint16_t *l_1702[5] = {&g_73,&g_73,&g_73,&g_73,&g_73};
    // Assigned inside the argument of func_37. The divisor 65533U becomes -3 as int16_t, so the
    // quotient 1 / -3 truncates to 0.
    int32_t l_1703 = 0;
    int32_t *l_1704 = &g_237;
    int32_t *l_1705 = &g_53;
    int32_t *l_1706 = &l_1703;
    int32_t *l_1707 = (void*)0;
    int32_t *l_1708 = &l_1694[2];
    int32_t *l_1709 = &g_68[2];
    int32_t *l_1710 = &l_1694[1];
    int32_t *l_1711 = (void*)0;
    int32_t *l_1712[1][5][1] = {{{(void*)0},{&g_53},{(void*)0},{&g_53},{(void*)0}}};
    int32_t l_1714 = 0xD81F0E50UL;
    int32_t l_1715 = 0x2EBA2B20L;
    int8_t l_1716[4];
    int32_t l_1717 = 0xBEE234F5UL;
    uint32_t l_1718 = 0xFCB49EBDUL;
    union U0 **l_1731 = &g_890;
    uint8_t l_1796 = 0U;
    int i, j, k;
    for (i = 0; i < 1; i++)
        l_1693[i] = (void*)0;
    // Automatic arrays start indeterminate, so this fill has to come before the expression below,
    // which reads and ORs l_1694[2].
    for (i = 0; i < 3; i++)
        l_1694[i] = 0x40B7A0E3L;
    for (i = 0; i < 4; i++)
        l_1716[i] = 0;
    (*g_512) = (g_143[3][0][1] == (func_37(((++p_7) , (safe_mul_func_int16_t_s_s((safe_mul_func_int16_t_s_s((p_7 , ((l_1694[2] |= 1U) != (**g_988))), (((l_1703 = ((((*l_1695) = ((*g_1638) = p_7)) , l_1696[0]) , (safe_div_func_int16_t_s_s(((((safe_mul_func_uint16_t_u_u((l_1696[0].f0 , (p_6 & l_1696[0].f0)), 0x2055)) <= 0x2A) < l_1701) & g_207.f0), 65533U)))) , p_6) ^ p_6))), g_142))), l_1701) , p_4));
    // The statement before this one compares g_143[3][0][1] with p_4, because the comma drops the
    // union returned by func_37. 0x6958E35C is not 2, so g_513 becomes 0. The argument p_6 ^ p_6
    // is 0 for any p_6, which makes the product passed as p_38 zero too.
    l_1718++;
    // Yields the address of g_237, an object with static storage, so the pointer outlives this
    // call.
    return (*g_1777);
}



// Ignores its argument and returns the address of a static array element. The call still matters
// for order, since its argument contains the call to func_22.
static int32_t * func_20(int32_t * const  p_21)
{ 
    int32_t *l_1685 = &g_68[2];
    return l_1685;
}



// Changes g_513, g_703 and g_73, then returns the address of g_237. func_1 passes 0 for p_23 and 1
// for p_24, the latter being the result of a logical OR.
static int32_t * func_22(uint32_t  p_23, uint8_t  p_24)
{ 
    int32_t l_684 = 1;
    uint8_t *l_685 = &g_41[1];
    // Element 1 becomes 65535 when converted to uint16_t. The other factor is a logical OR with a
    // nonzero constant, hence 1, so the first store below sets g_513 to 65535.
    const int32_t l_688[4] = {(-1),(-1),(-1),(-1)};
    int32_t *l_689 = &g_68[1];
    int32_t *l_690 = &g_68[4];
    int32_t *l_691 = &l_684;
    int32_t *l_692 = &g_237;
    int32_t *l_693 = &g_68[4];
    int32_t *l_694 = &g_68[2];
    int32_t *l_695 = &g_237;
    int32_t *l_696 = (void*)0;
    int32_t l_697 = (-4);
    int32_t *l_698 = (void*)0;
    int32_t *l_699 = (void*)0;
    int32_t *l_700 = &g_68[2];
    int32_t *l_701[1];
    int32_t l_702 = 0xA31AFA66UL;
    union U0 l_770 = {-1};
    uint16_t *l_795[4][5][1] = {{{&g_73},{&g_622},{&g_622},{&g_73},{&g_73}},{{&g_73},{&g_73},{&g_73},{&g_622},{&g_622}},{{&g_73},{&g_73},{&g_73},{&g_73},{&g_73}},{{&g_622},{&g_622},{&g_73},{&g_73},{&g_73}}};
    uint8_t l_830 = 0x75;
    int16_t l_869[3];
    uint32_t *l_945 = &g_64[1];
    uint32_t **l_944 = &l_945;
    uint32_t l_1017[2][2] = {{0x33AFE366L,0x33AFE366L},{0x33AFE366L,0x33AFE366L}};
    int8_t ** const l_1045 = &g_268;
    int8_t l_1102 = (-6);
    uint32_t l_1106 = 0x4F11C960L;
    int32_t l_1152 = (-2);
    int32_t l_1181 = 1;
    int8_t l_1182[2][1][4];
    int8_t l_1198 = 0xD9;
    int32_t *l_1294[2][3];
    int32_t * const *l_1380 = &g_1319;
    int32_t l_1392 = (-8);
    int8_t l_1401 = (-7);
    uint32_t l_1402 = 4294967289U;
    uint32_t l_1405 = 9U;
    int32_t *l_1446 = &g_237;
    volatile int32_t *l_1560 = &g_513;
    int32_t *l_1681[5] = {&g_68[2],&g_68[2],&g_68[2],&g_68[2],&g_68[2]};
    int32_t *l_1682 = &g_237;
    int i, j, k;
    for (i = 0; i < 1; i++)
        l_701[i] = &g_53;
    for (i = 0; i < 3; i++)
        l_869[i] = 0;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
        {
            for (k = 0; k < 4; k++)
                l_1182[i][j][k] = 0;
        }
    }
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
            l_1294[i][j] = &g_53;
    }
    (*g_512) = (safe_mul_func_uint16_t_u_u(((((safe_div_func_int8_t_s_s(((l_684 = (*g_67)) , ((void*)0 != l_685)), 255U)) , ((0x7021 && l_684) <= ((safe_sub_func_int8_t_s_s(((&g_206 != &g_206) >= ((p_23 > l_684) , 0xCF)), p_23)) | 0xC5D7CB0DUL))) , l_684) || 0x07), l_688[1]));
    // Read-modify-write of a volatile byte: 0x4C becomes 0x4B, and a value of 0 would wrap to 255.
    // The masking statement that follows ANDs g_513 with 1, reducing 65535 to 1.
    g_703--;
    (*g_512) &= (&g_110 != (void*)0);
    // The counter is a global, so its value on exit is part of the hashed state. A bound above 4
    // would index past the five elements of g_368.
    for (g_73 = 0; (g_73 <= 4); g_73 += 1)
    { 
        int8_t *l_738[2];
        int32_t l_744 = 0xC91ADFE0UL;
        uint8_t * const l_761 = &g_762;
        uint8_t * const *l_760[1][5][4] = {{{&l_761,&l_761,&l_761,&l_761},{&l_761,&l_761,&l_761,&l_761},{&l_761,&l_761,&l_761,&l_761},{&l_761,&l_761,&l_761,&l_761},{&l_761,&l_761,&l_761,&l_761}}};
        int32_t l_800[1][4][2];
        uint32_t l_816 = 4U;
        union U0 *l_828[2][2] = {{(void*)0,(void*)0},{(void*)0,(void*)0}};
        int32_t l_870 = 0x3F3E577EL;
        int32_t l_876[5];
        uint32_t * const *l_946[4][5][1] = {{{(void*)0},{&l_945},{(void*)0},{(void*)0},{&l_945}},{{&l_945},{(void*)0},{(void*)0},{&l_945},{(void*)0}},{{(void*)0},{&l_945},{&l_945},{(void*)0},{(void*)0}},{{&l_945},{(void*)0},{(void*)0},{&l_945},{&l_945}}};
        int32_t l_949 = 0xE0ADE22DUL;
        int16_t l_954 = 0x2504;
        uint8_t l_955 = 0xC6;
        int i, j, k;
        for (i = 0; i < 2; i++)
            l_738[i] = (void*)0;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 4; j++)
            {
                for (k = 0; k < 2; k++)
                    l_800[i][j][k] = 0x41AC2E8DL;
            }
        }
        for (i = 0; i < 5; i++)
            l_876[i] = 0xC928F708UL;
        (*g_512) ^= g_368[g_73];
        // g_368[0] is 1, so the XOR above turns g_513 from 1 to 0 and the loop leaves on its first
        // pass. The break skips the increment, which leaves g_73 at 0 instead of its initial
        // 65527.
        if (g_368[g_73])
            break;
    }
    // p_24 is unsigned 8-bit, so -29 is stored as 227. The condition asks for equality with 6 and
    // fails at once, so the body is not entered and its updates to g_92 and g_792 do not happen.
    for (p_24 = (-29); (p_24 == 6); p_24++)
    { 
        int32_t **l_1006 = &g_126;
        int16_t *l_1007 = &g_792;
        uint32_t *l_1014 = &g_546;
        int32_t *l_1073 = (void*)0;
        int8_t *l_1076[5];
        uint16_t *l_1105 = (void*)0;
        int32_t l_1109 = 0x8A0E287AUL;
        int32_t l_1110[2];
        const int32_t *l_1144 = &l_1110[1];
        uint32_t l_1153 = 0xBAFDE5D0UL;
        int8_t *l_1178 = &g_329[1][1];
        const union U0 l_1195 = {0xC75E};
        int16_t l_1199[1];
        int16_t l_1315 = (-7);
        uint32_t **l_1321[1];
        uint8_t l_1351 = 0x63;
        int32_t **l_1381[3][4][4] = {{{(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0}},{{(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0}},{{(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0}}};
        uint16_t l_1451 = 65535U;
        int32_t *l_1458 = &g_237;
        uint8_t l_1476 = 0x2F;
        uint8_t **l_1519 = &g_278[0][0][1];
        int32_t *l_1567 = &l_1109;
        int32_t *l_1568 = &l_684;
        int32_t *l_1574[1][4][5] = {{{&g_110,&g_110,&l_1392,&g_110,&g_110},{&l_1392,&g_110,&l_1392,&l_1392,&g_110},{&g_110,&l_1392,&l_1392,&g_110,&l_1392},{&g_110,&g_110,&l_1392,&g_110,&g_110}}};
        int16_t l_1579 = (-1);
        const union U0 **l_1640 = &g_1556[0];
        int i, j, k;
        for (i = 0; i < 5; i++)
            l_1076[i] = &g_329[0][3];
        for (i = 0; i < 2; i++)
            l_1110[i] = 0x4561FE3CL;
        for (i = 0; i < 1; i++)
            l_1199[i] = 0x84AB;
        for (i = 0; i < 1; i++)
            l_1321[i] = &l_945;
        (*g_512) = (safe_mul_func_uint16_t_u_u(g_143[3][1][0], ((&l_702 == (void*)0) ^ ((*g_268) &= ((p_24 || (safe_rshift_func_int8_t_s_u(2, ((safe_sub_func_uint8_t_u_u((((l_1006 = l_1006) != &g_981) || ((*l_1007) |= (*l_689))), (((*g_772) , (void*)0) != l_685))) & p_24)))) == 0x2B39)))));
    }
    // Points at static g_237, not at a local, so the caller may keep it after return.
    return l_1682;
}



// Works on locals and reads globals without writing them. p_27 is dereferenced with no null test,
// so callers must pass a valid pointer. The result is p_28 reinterpreted as unsigned: -33 comes
// back as 223.
static uint8_t  func_26(int32_t * p_27, int8_t  p_28)
{ 
    volatile union U0 *l_653 = &g_654;
    int32_t l_657 = 2;
    int32_t l_658 = 0xB520FE07UL;
    int32_t l_662 = 0xFD0B6A0DUL;
    int32_t l_663 = 0x3D0FC5B4L;
    int32_t l_664 = 0x7D41DBF7L;
    int32_t l_665 = 0;
    int32_t l_666 = 0;
    int32_t l_667 = 0x1B1F54B3L;
    int32_t l_668 = 0;
    int32_t l_669 = 5;
    int32_t l_670 = 0x92F86314UL;
    int32_t l_671 = 0xD4870268UL;
    int32_t l_672[2][4];
    uint32_t l_674 = 4294967295U;
    int i, j;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
            l_672[i][j] = 0x4509072BL;
    }
    l_653 = &g_207;
    // With p_28 and g_92 both -33, -33 ^ 2 is -35, and OR with -33 gives -33 again. That is not
    // below g_9, so the logical part is 0 and the left operand of the shift is -33.
    l_658 |= (safe_rshift_func_int8_t_s_s(((((((*g_268) ^ l_657) | p_28) < (*p_27)) && l_657) | p_28), 4));
    // Counts from 0 down to -29, which is 30 passes, and leaves l_657 at -30.
    for (l_657 = 0; (l_657 > (-30)); --l_657)
    { 
        int32_t *l_661[1];
        int8_t l_673 = (-1);
        int i;
        for (i = 0; i < 1; i++)
            l_661[i] = &g_53;
        // Unsigned wraparound is well defined: the first pass takes 4294967295 to 0, and after 30
        // passes the value is 29.
        l_674++;
    }
    // The start value 0 already fails the test >= 23, so the early return inside is not taken and
    // control reaches the final return.
    for (l_664 = 0; (l_664 >= 23); ++l_664)
    { 
        int8_t l_679 = 4;
        return l_679;
    }
    return p_28;
}



// Fetches the current value of g_513 and uses none of its parameters. func_1 calls it before
// func_22 stores there, so it returns the initial 0x065EC860.
static int32_t  func_32(uint8_t  p_33, int8_t  p_34, int32_t * p_35, uint8_t  p_36)
{ 
    volatile int32_t **l_651 = (void*)0;
    volatile int32_t *l_652 = &g_513;
    l_652 = (*g_514);
    return (*g_512);
}



// Returns a union by value with f0 set to 0x6BCC. Both callers drop it with a comma operator, so
// what counts there is the evaluation of the arguments, which contain stores.
static union U0  func_37(const uint8_t  p_38, uint32_t  p_39)
{ 
    int32_t *l_47 = (void*)0;
    union U0 l_649 = {0x6BCC};
    // Passes a null pointer as the first argument; func_43 does not dereference it. The returned
    // address of g_9 is kept in a local only.
    l_47 = func_43(l_47, g_41[2], g_41[2]);
    return l_649;
}



// Returns the address of g_9 whatever the arguments are, and writes to no global on the way.
static int32_t * func_43(int32_t * p_44, int8_t  p_45, uint16_t  p_46)
{ 
    uint32_t l_66 = 1U;
    int32_t l_112 = (-8);
    int32_t l_181[2];
    int32_t l_186 = 0xE8D71B81UL;
    uint16_t l_187 = 0x1691;
    int32_t **l_197 = &g_126;
    uint8_t **l_283 = (void*)0;
    union U0 *l_294 = &g_217;
    union U0 **l_293 = &l_294;
    int32_t l_419 = 1;
    int8_t **l_445 = (void*)0;
    uint32_t l_494 = 3U;
    uint32_t l_531 = 1U;
    uint32_t *l_617[2];
    int i;
    for (i = 0; i < 2; i++)
        l_181[i] = 0xB483B4BDUL;
    for (i = 0; i < 2; i++)
        l_617[i] = &g_64[0];
    // Reuses the parameter as the counter, discarding the value passed in. The four passes only
    // initialise block-local objects, which are gone after each pass.
    for (p_45 = 0; (p_45 <= 3); p_45 += 1)
    { 
        uint32_t l_48[2][3][2] = {{{3U,3U},{3U,3U},{3U,3U}},{{3U,3U},{3U,3U},{3U,3U}}};
        int32_t *l_58 = &g_9;
        int32_t l_161[1];
        uint32_t l_205 = 0x6719CF51L;
        const union U0 *l_218 = &g_217;
        int8_t *l_235 = &g_92;
        int32_t **l_341 = &g_126;
        int32_t **l_342[1][4][2] = {{{&l_58,&l_58},{&l_58,&l_58},{&l_58,&l_58},{&l_58,&l_58}}};
        uint8_t **l_372 = &g_278[0][1][1];
        uint32_t l_380 = 4294967289U;
        union U0 *l_413 = (void*)0;
        int8_t *l_438 = &g_329[1][3];
        union U0 l_561 = {1};
        int i, j, k;
        for (i = 0; i < 1; i++)
            l_161[i] = 0x7F500FD4L;
    }
    return &g_9;
}





// Runs the computation once, then hashes the statics in a fixed order. A CRC depends on order, so
// moving, adding or removing a transparent_crc call changes the final checksum even when all
// values stay the same.
int main (void)
{
    int i, j, k;
    // Zero turns off the per-variable output of transparent_crc, leaving the final checksum as the
    // report.
    int print_hash_value = 0;
    platform_main_begin();
    // Builds the lookup table that the CRC updates use, so it has to come before the first
    // transparent_crc call.
    crc32_gentab();
    // The return value is dropped; the effects to be hashed are the ones left in the statics.
    func_1();
    transparent_crc(g_9, "g_9", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_41[i], "g_41[i]", print_hash_value);

    }
    transparent_crc(g_53, "g_53", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_64[i], "g_64[i]", print_hash_value);

    }
    for (i = 0; i < 5; i++)
    {
        transparent_crc(g_68[i], "g_68[i]", print_hash_value);

    }
    transparent_crc(g_73, "g_73", print_hash_value);
    transparent_crc(g_92, "g_92", print_hash_value);
    transparent_crc(g_96, "g_96", print_hash_value);
    transparent_crc(g_109, "g_109", print_hash_value);
    transparent_crc(g_110, "g_110", print_hash_value);
    transparent_crc(g_115, "g_115", print_hash_value);
    // f0 is the member set by the initialiser, and it is the one hashed for this union.
    transparent_crc(g_125.f0, "g_125.f0", print_hash_value);
    transparent_crc(g_142, "g_142", print_hash_value);
    // Nested loops visit the elements in row-major order, and that order is part of the checksum.
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 2; j++)
        {
            for (k = 0; k < 2; k++)
            {
                transparent_crc(g_143[i][j][k], "g_143[i][j][k]", print_hash_value);

            }
        }
    }
    transparent_crc(g_207.f0, "g_207.f0", print_hash_value);
    transparent_crc(g_217.f0, "g_217.f0", print_hash_value);
    transparent_crc(g_237, "g_237", print_hash_value);
    transparent_crc(g_255, "g_255", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_329[i][j], "g_329[i][j]", print_hash_value);

        }
    }
    for (i = 0; i < 5; i++)
    {
        transparent_crc(g_368[i], "g_368[i]", print_hash_value);

    }
    transparent_crc(g_416.f0, "g_416.f0", print_hash_value);
    // Holds 0 by now: func_22 takes it through 65535, 1 and 0, and func_2 then stores its
    // comparison result, also 0.
    transparent_crc(g_513, "g_513", print_hash_value);
    transparent_crc(g_546, "g_546", print_hash_value);
    for (i = 0; i < 5; i++)
    {
        for (j = 0; j < 4; j++)
        {
            for (k = 0; k < 2; k++)
            {
                transparent_crc(g_549[i][j][k], "g_549[i][j][k]", print_hash_value);

            }
        }
    }
    transparent_crc(g_622, "g_622", print_hash_value);
    transparent_crc(g_654.f0, "g_654.f0", print_hash_value);
    transparent_crc(g_703, "g_703", print_hash_value);
    transparent_crc(g_746, "g_746", print_hash_value);
    transparent_crc(g_762, "g_762", print_hash_value);
    transparent_crc(g_773, "g_773", print_hash_value);
    transparent_crc(g_792, "g_792", print_hash_value);
    transparent_crc(g_1122, "g_1122", print_hash_value);
    transparent_crc(g_1180, "g_1180", print_hash_value);
    transparent_crc(g_1222, "g_1222", print_hash_value);
    transparent_crc(g_1439, "g_1439", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_1492[i], "g_1492[i]", print_hash_value);

    }
    // func_2 overwrote this storage through f1, so f0 no longer reads 0x59E3. On a little-endian
    // target it is the low half of 0xA79815C9, namely 0x15C9; a big-endian target sees the high
    // half, so the checksum depends on byte order.
    transparent_crc(g_1557.f0, "g_1557.f0", print_hash_value);
    transparent_crc(g_1557.f1, "g_1557.f1", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_1713[i], "g_1713[i]", print_hash_value);

    }
    transparent_crc(g_1753, "g_1753", print_hash_value);
    // The XOR with all ones is the usual final inversion of CRC-32, applied once after the last
    // value has been added.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
