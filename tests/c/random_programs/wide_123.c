/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 123 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --unions --bitfields --max-funcs 8 --max-block-depth 4 --max-block-size 5 --max-array-dim 3 --max-array-len-per-dim 5 --max-struct-fields 8 --max-union-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Takes a set of static globals to a final state and reduces that state to a single CRC-32, so one
// number stands for the outcome of the whole run. main builds the CRC table, calls func_1, feeds
// integer globals and union members to transparent_crc in a set order and hands the inverted total
// to platform_main_end. func_1 calls no other function and stores to no global, so the total
// reflects the initialisers. The remaining functions share state through the same globals, largely
// by pointer: func_2 contains a call to func_16, and func_16 runs func_35, then func_32, then
// func_26.
static long __undefined;


// f0 and f1 are two views of the same 32 bits, one volatile and one plain, so a store to f1 is
// seen by the next read of f0. func_35 depends on this: it writes 9 through &g_34.f1 and then
// tests g_34.f0, which reads 9. A brace initialiser such as {0U} sets f0, the first member, and
// with it f1.
union U0 {
   volatile uint32_t  f0;
   uint32_t  f1;
};

// Braces initialise the first member, the 8-bit f0, so {0xFF} gives f0 == 255. main hashes f0
// alone for globals of this type; a wider member would bring in bytes that the initialiser does
// not name. The const member f3 makes assignment of a whole U1 illegal, so code has to pass and
// replace pointers to U1 rather than copy values. f1 is a signed 10-bit field with the range -512
// to 511.
union U1 {
   uint8_t  f0;
   signed f1 : 10;
   volatile int32_t  f2;
   signed : 0;
   const uint32_t  f3;
};

union U2 {
   int32_t  f0;
};


static uint32_t g_9 = 4294967292U;
static const union U2 g_25 = {-1};
static union U1 g_31 = {0xFF};
static union U0 g_34 = {0U};
static int32_t g_39 = 0x612D29EDL;
static int16_t g_42 = 0;
static int8_t g_43 = 1;
// Volatile, so the reads and the decrement in func_35 are carried out as written and may not be
// merged or cached. func_35 lowers element 1, uses element 0 as a divisor and adds element 2 into
// a mask, so the three sixes do not play the same part.
static volatile uint32_t g_44[3] = {6U,6U,6U};
static int16_t g_60 = 0x4046;
static uint32_t g_68 = 4294967295U;
static int8_t g_69 = (-1);
static uint32_t g_78 = 0xD2C5621AUL;
static union U0 *g_86 = &g_34;
// The volatile applies to the pointer variable g_85, not to g_86, which it points to. g_188 holds
// the same address, so what func_35 stores through g_85 is what func_26 reads back through g_188.
static union U0 ** volatile g_85 = &g_86;
static const union U1 g_88 = {0x90};
static int32_t *g_91[1][2] = {{(void*)0,(void*)0}};
// g_90 leads to slot 0 of g_91, and g_631 leads to slot 1. Both slots start null and become usable
// only after a store: func_32 puts &g_39 in slot 0 through g_90, and func_4 copies slot 0 into
// slot 1.
static int32_t ** volatile g_90 = &g_91[0][0];
static uint16_t g_121 = 0x4DDC;
static volatile int8_t g_122 = 0x8B;
static uint16_t g_128 = 65530U;
static volatile union U1 g_138 = {255U};
static uint8_t g_140 = 0U;
static union U0 g_175 = {0x1C09BDF0L};
static const union U2 *g_186[4] = {&g_25,&g_25,&g_25,&g_25};
static const union U2 ** const  volatile g_185 = &g_186[1];
static union U0 ** volatile g_188 = &g_86;
static int32_t **g_203[1] = {&g_91[0][0]};
static int32_t g_236 = 0;
static union U0 g_244 = {4294967295U};
static volatile union U1 g_257 = {255U};
static uint32_t *g_273 = &g_68;
static int16_t * volatile *g_307[1] = {(void*)0};
static uint16_t **g_327 = (void*)0;
static union U2 g_337[2][4][1] = {{{{0x184050AAL}},{{0}},{{0x184050AAL}},{{0x184050AAL}}},{{{0}},{{0x184050AAL}},{{0x184050AAL}},{{0}}}};
// The five entries hold the same address, so g_338[0] and g_338[4] reach one object,
// g_337[1][1][0], whose f0 starts at 0x184050AA. g_666 points at that same f0, so a write through
// *g_666 also shows up through every entry here.
static union U2 *g_338[5] = {&g_337[1][1][0],&g_337[1][1][0],&g_337[1][1][0],&g_337[1][1][0],&g_337[1][1][0]};
static volatile int16_t g_347 = 0xDDC2;
static int8_t g_354 = (-1);
static union U0 g_364 = {0xD09711BBUL};
static union U0 *g_363 = &g_364;
static union U0 g_368[2][4][3] = {{{{0U},{0U},{1U}},{{4294967289U},{5U},{5U}},{{1U},{0xED1B9448UL},{4294967292U}},{{4294967289U},{0x16E362F8L},{4294967289U}}},{{{0U},{1U},{4294967292U}},{{0x78289407L},{0x78289407L},{5U}},{{0x32828C48L},{1U},{1U}},{{5U},{0x78289407L},{0x16E362F8L}}}};
static int32_t g_398 = 0xFD3A867DUL;
static volatile int32_t g_432 = 0;
static union U1 g_441 = {0U};
static union U1 g_457 = {1U};
static const union U1 g_458 = {6U};
static union U1 g_468 = {1U};
static union U1 * const g_565[1][2] = {{(void*)0,(void*)0}};
static union U0 g_568 = {0xDCFED6F3UL};
static union U2 **g_606 = (void*)0;
static int32_t ** volatile g_631 = &g_91[0][1];
static volatile int8_t g_641 = (-1);
static int32_t *g_666 = &g_337[1][1][0].f0;
static uint32_t **g_695[4][1][1] = {{{(void*)0}},{{&g_273}},{{(void*)0}},{{&g_273}}};
static int32_t ** volatile g_802[2] = {&g_91[0][1],&g_91[0][1]};
static int32_t ** volatile g_803[2] = {(void*)0,(void*)0};
static union U2 * const *g_809 = &g_338[0];
// All six entries are &g_42. g_826 and g_830 both start at the first entry and g_1022 points
// straight at g_42, so an int16_t store by any of these routes changes g_42, which main hashes.
static int16_t *g_827[3][2] = {{&g_42,&g_42},{&g_42,&g_42},{&g_42,&g_42}};
static int16_t **g_826 = &g_827[0][0];
static int16_t **g_830 = &g_827[0][0];
static int32_t * volatile g_847[2][2][3] = {{{&g_39,&g_39,&g_236},{(void*)0,&g_236,&g_236}},{{&g_236,&g_236,&g_236},{(void*)0,&g_236,(void*)0}}};
static union U1 g_889 = {253U};
static volatile int8_t *g_922 = &g_641;
static volatile int8_t ** volatile g_921 = &g_922;
static uint32_t g_929 = 0x63AF922CL;
static const union U0 g_953 = {0x480BA66CL};
static const union U0 *g_952 = &g_953;
static const union U0 **g_951 = &g_952;
static int32_t **g_997 = &g_666;
static int32_t g_1011 = 0xD5E141D9UL;
static int16_t *g_1022 = &g_42;
static const int32_t *g_1054[3][3] = {{&g_39,&g_39,&g_39},{&g_39,&g_39,&g_39},{&g_39,&g_39,&g_39}};
static const int32_t ** volatile g_1053 = &g_1054[0][0];
static union U1 g_1082 = {255U};
static volatile int32_t g_1122 = 0x576164F0L;
static union U1 g_1154 = {1U};
static int32_t ** volatile g_1188 = &g_91[0][1];
static int32_t ** const  volatile g_1218 = &g_91[0][0];
static int32_t * volatile g_1222 = &g_236;
static int32_t ** volatile g_1224 = &g_91[0][0];
static union U0 g_1242[4] = {{0U},{0U},{0U},{0U}};
// Some entries are null, for example [1][0][1], while the others point at g_31.f0, so an index has
// to be checked before its entry is dereferenced. g_1249 refers to [0][1][1], which is one of the
// non-null entries.
static uint8_t * const g_1250[5][2][2] = {{{&g_31.f0,&g_31.f0},{&g_31.f0,&g_31.f0}},{{&g_31.f0,(void*)0},{&g_31.f0,(void*)0}},{{&g_31.f0,&g_31.f0},{&g_31.f0,&g_31.f0}},{{&g_31.f0,&g_31.f0},{&g_31.f0,(void*)0}},{{&g_31.f0,(void*)0},{&g_31.f0,&g_31.f0}}};
static uint8_t * const *g_1249[1][1][1] = {{{&g_1250[0][1][1]}}};
static union U1 g_1251 = {0U};
static volatile union U0 g_1267 = {8U};



// These prototypes are needed because callers come before callees: func_2 calls func_16, and
// func_16 calls func_26, func_32 and func_35, which are defined below it.
static int32_t  func_1(void);
static int32_t  func_2(uint16_t  p_3);
static uint16_t  func_4(uint16_t  p_5, uint8_t  p_6, int16_t  p_7, uint16_t  p_8);
static union U0  func_16(uint32_t  p_17, int8_t  p_18, const uint16_t  p_19);
static int8_t  func_22(const union U2  p_23, uint16_t  p_24);
static union U1 * func_26(union U1 * p_27, int32_t  p_28, union U1 * const  p_29);
static int32_t  func_32(int8_t  p_33);
static const union U1 * func_35(union U1 * const  p_36, union U1 * p_37);




// Sets up its locals and returns l_869. 0xBF10 is 48912, too large for int16_t, so it wraps to
// 48912 - 65536 = -16624 and then widens unchanged to int32_t. Several locals take addresses of
// globals, such as &g_457.f0, &g_363 and &g_338[3], but nothing is stored through them. A store
// added here would change the checksum that main reports.
static int32_t  func_1(void)
{ 
    uint32_t l_20[2][3] = {{0x6E700D62L,0x6E700D62L,0x6E700D62L},{4294967295U,4294967295U,4294967295U}};
    int8_t l_21 = 0xA7;
    int32_t l_845[5][1] = {{1},{(-9)},{1},{(-9)},{1}};
    int16_t l_849 = (-1);
    uint16_t l_853 = 0xF2E3;
    uint32_t **l_861 = (void*)0;
    uint32_t *l_862[4];
    int16_t l_869 = 0xBF10;
    uint8_t *l_874 = (void*)0;
    uint8_t *l_876 = &g_457.f0;
    uint8_t l_884 = 253U;
    int32_t l_885[4][2][5] = {{{(-8),(-1),0x967E936AUL,0x1F204C27L,0x967E936AUL},{(-4),(-4),(-1),(-7),3}},{{(-8),3,0x9DAAAB74UL,(-7),(-7)},{(-7),1,(-7),0x1F204C27L,(-7)}},{{0x9DAAAB74UL,3,(-8),(-1),(-7)},{(-1),(-4),(-4),(-1),(-7)}},{{0x967E936AUL,(-1),(-8),(-7),3},{0x967E936AUL,(-8),(-7),(-8),0x967E936AUL}}};
    int32_t l_947 = (-4);
    union U0 **l_954 = &g_363;
    uint32_t l_955 = 4294967288U;
    int32_t l_987 = 0x0DFFE3B6L;
    int8_t l_1009 = 0xA7;
    uint8_t l_1064 = 0xFE;
    int8_t l_1065 = (-1);
    union U2 **l_1116 = &g_338[3];
    uint16_t l_1130 = 0x0DEC;
    int32_t l_1150[2];
    uint16_t **l_1252 = (void*)0;
    uint32_t l_1277 = 0xDBCF9AAEUL;
    int32_t l_1295 = 4;
    int i, j, k;
    for (i = 0; i < 4; i++)
        l_862[i] = &g_368[1][1][2].f1;
    for (i = 0; i < 2; i++)
        l_1150[i] = 0xB61E21EEUL;
    return l_869;
}



// Returns 0x6DE587AD (1843759021) whatever p_3 is, because the first pass of the outer loop enters
// the inner loop and the first pass of that one returns. By then three globals have changed: g_140
// is 231, g_457.f0 is 0 and g_809 is &g_338[1]. Any change to the loop bounds can let control run
// on into the statements below, which write many more globals.
static int32_t  func_2(uint16_t  p_3)
{ 
    int16_t l_812[3];
    int32_t l_813 = 0;
    int32_t l_814 = 0x34A6E298L;
    uint32_t l_815 = 1U;
    int16_t **l_828 = (void*)0;
    int16_t **l_829 = &g_827[0][1];
    int32_t *l_831 = &g_337[1][1][0].f0;
    int32_t *l_837 = &g_236;
    uint32_t l_838 = 0x56D6D1F2L;
    int i;
    for (i = 0; i < 3; i++)
        l_812[i] = 0xEE5F;
    // g_140 is a uint8_t, so -25 is stored as 231. Steps of 3 give 231, 234 and so on to 255, then
    // 258 is cut to 2, and the count would meet 35 at step 20. The test is !=, so the length
    // depends on hitting 35 exactly: the wrapped distance 291 - 231 = 60 is a multiple of 3.
    for (g_140 = (-25); (g_140 != 35); g_140 = safe_add_func_uint16_t_u_u(g_140, 3))
    { 
        int32_t *l_811[4][1] = {{&g_39},{&g_236},{&g_39},{&g_236}};
        int i, j;
        for (g_457.f0 = 0; (g_457.f0 < 36); g_457.f0 = safe_add_func_uint16_t_u_u(g_457.f0, 2))
        { 
            union U2 * const *l_808 = &g_338[1];
            int32_t l_810[5][1] = {{0x6DE587ADL},{(-7)},{0x6DE587ADL},{(-7)},{0x6DE587ADL}};
            int i, j;
            // The stored value is the address of element 1 of the static array g_338, copied out
            // of l_808. It is not the address of l_808, so g_809 stays usable after the function
            // has returned.
            g_809 = l_808;
            return l_810[4][0];
        }
        l_815--;
    }
    for (g_31.f0 = 0; (g_31.f0 < 24); ++g_31.f0)
    { 
        return p_3;
    }
    // One statement that updates g_236, g_337[1][1][0].f0, g_830, g_121 and l_838. func_16 is
    // called for its effect on globals, since a comma operator drops the union it returns. The
    // mask applied to g_236 is 1 if g_128 equals l_813 and 0 otherwise; with 65530 against 0 the
    // mask is 0 and g_236 is cleared.
    l_838 = ((*l_837) &= ((g_128 == ((safe_mul_func_uint8_t_u_u(((safe_add_func_int32_t_s_s((((*l_831) ^= (safe_add_func_int8_t_s_s(g_34.f1, ((l_828 = g_826) != (g_830 = (l_829 = &g_827[0][0])))))) , (+((((l_813 != (((safe_lshift_func_uint16_t_u_u(65532U, ((((p_3 >= ((safe_mod_func_uint32_t_u_u(((g_121 = (0xD702 < (func_16(((p_3 | l_812[2]) , l_814), g_44[1], l_815) , 0x282A))) && 0x8E8C), 4294967295U)) , 0x87AB)) < 0x91EA) , 1) & l_813))) == l_813) , p_3)) && l_813) && 1U) < l_813))), 0xBFB16BF4UL)) | g_457.f0), l_815)) , l_813)) && 0x12));
    for (l_813 = 0; (l_813 < (-22)); l_813--)
    { 
        for (g_354 = 11; (g_354 == 8); g_354 = safe_sub_func_uint32_t_u_u(g_354, 5))
        { 
            l_828 = &g_827[0][0];
            return p_3;
        }
    }
    return (*l_837);
}



// Returns p_7 converted to uint16_t, so -1 comes back as 65535. The path is fixed by l_569, which
// starts at -8 and is therefore true in the first test: g_91[0][0], read through g_90, is copied
// to g_91[0][1]. p_5, p_6 and p_8 have no influence on that path.
static uint16_t  func_4(uint16_t  p_5, uint8_t  p_6, int16_t  p_7, uint16_t  p_8)
{ 
    int32_t l_569 = (-8);
    int16_t l_599 = (-10);
    int32_t l_605 = 0xB565D839UL;
    union U2 l_611 = {0};
    int32_t l_625 = 0xE66744EEUL;
    int32_t l_626[2][5][2] = {{{0x7392BD51L,0},{0x79F5C740L,0x79F5C740L},{0x2AC3C8AFL,0x79F5C740L},{0x79F5C740L,0},{0x7392BD51L,0}},{{0x2AC3C8AFL,0x7392BD51L},{0,0},{0,0x7392BD51L},{0x2AC3C8AFL,0},{0x7392BD51L,0}}};
    int16_t l_627 = 0x765D;
    uint16_t *l_633 = &g_121;
    uint16_t ** const l_632[1][4][1] = {{{&l_633},{&l_633},{&l_633},{&l_633}}};
    const uint32_t l_642 = 4294967295U;
    int32_t l_644[5];
    uint32_t **l_696 = &g_273;
    uint16_t l_697 = 0x486B;
    uint32_t l_708 = 1U;
    const int32_t *l_719 = (void*)0;
    const int8_t l_801[1] = {0x9A};
    int i, j, k;
    for (i = 0; i < 5; i++)
        l_644[i] = 0;
    if (l_569)
    { 
        int32_t **l_570 = &g_91[0][1];
        (*l_570) = (*g_90);
    }
    else
    { 
        uint32_t l_597[4];
        int16_t *l_600[3];
        int32_t l_601[2][5];
        // l_602, l_603, l_604 and l_643 are local names for g_121, g_354, g_128 and g_441.f0. The
        // long expressions below thus change hashed globals even where they seem to assign to
        // locals.
        uint16_t *l_602 = &g_121;
        int8_t *l_603 = &g_354;
        uint16_t *l_604 = &g_128;
        union U2 l_612 = {0xC643CB22UL};
        uint8_t l_615 = 0x47;
        uint32_t l_628 = 4U;
        union U1 *l_636 = &g_457;
        union U1 **l_635[2][5][2] = {{{(void*)0,&l_636},{(void*)0,&l_636},{(void*)0,&l_636},{(void*)0,&l_636},{(void*)0,&l_636}},{{(void*)0,&l_636},{(void*)0,&l_636},{(void*)0,&l_636},{(void*)0,&l_636},{(void*)0,&l_636}}};
        uint8_t *l_643 = &g_441.f0;
        int32_t *l_664 = &l_644[0];
        union U2 **l_673 = &g_338[4];
        union U0 *l_682 = (void*)0;
        int16_t l_755[3];
        uint32_t l_767[1];
        int i, j, k;
        for (i = 0; i < 4; i++)
            l_597[i] = 4294967295U;
        for (i = 0; i < 3; i++)
            l_600[i] = &g_42;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 5; j++)
                l_601[i][j] = 0xB7311459UL;
        }
        for (i = 0; i < 3; i++)
            l_755[i] = 0x751B;
        for (i = 0; i < 1; i++)
            l_767[i] = 1U;
        // Evaluating this test also stores values. The stores to g_354, l_569, g_121 and
        // l_601[1][2] stand to the right of "p_7 ||", so they happen only when p_7 is 0; those to
        // g_128, g_468.f0 and l_605 happen either way. The safe_ helpers from csmith.h give a
        // defined result where a bare operator has none, such as for a zero divisor, so swapping
        // one for a plain operator can change the outcome.
        if ((safe_div_func_int32_t_s_s((((l_605 |= (safe_unary_minus_func_int16_t_s(((((p_7 > ((~(((g_468.f0 |= (((+((*l_604) &= (safe_mul_func_uint16_t_u_u(((((safe_mod_func_int8_t_s_s((safe_sub_func_int16_t_s_s(((p_7 || (((safe_mul_func_uint8_t_u_u((+(safe_rshift_func_uint16_t_u_u(p_5, 6))), ((*l_603) &= (safe_sub_func_int32_t_s_s(p_5, (l_569 = (safe_rshift_func_int16_t_s_s((safe_mod_func_uint32_t_u_u((safe_lshift_func_uint16_t_u_s(((*l_602) = (safe_sub_func_int16_t_s_s((l_597[2] >= l_597[2]), (l_601[1][2] = ((((!l_569) & (((l_569 & ((l_569 | p_8) || p_8)) & 0x47) , l_569)) , l_599) < p_8))))), 4)), 4294967293U)), p_5)))))))) | p_7) & l_599)) || p_6), l_599)), p_7)) ^ 3) > g_122) , p_6), l_597[2])))) ^ 65533U) & 249U)) < g_244.f1) && l_599)) <= 4294967295U)) < p_8) || p_6) || 0x04)))) | g_236) <= (*g_273)), p_8)))
        { 
            uint8_t *l_616 = &g_31.f0;
            int32_t l_617 = 0x52D38C00L;
            int32_t l_618 = 7;
            int32_t *l_619 = (void*)0;
            int32_t *l_620 = &l_569;
            int32_t *l_621 = &l_618;
            int32_t *l_622 = (void*)0;
            int32_t *l_623 = (void*)0;
            int32_t *l_624[5][2] = {{(void*)0,&g_236},{(void*)0,(void*)0},{&g_236,(void*)0},{(void*)0,&g_236},{(void*)0,(void*)0}};
            int i, j;
            l_569 ^= ((((g_606 = &g_338[3]) != (void*)0) || (safe_lshift_func_uint16_t_u_s((p_8 || (safe_sub_func_uint8_t_u_u((p_8 < ((*l_604) &= ((((*l_616) |= ((l_611 , l_612) , ((((safe_sub_func_int32_t_s_s((p_6 || l_611.f0), p_6)) | 9U) != l_615) , 250U))) < p_5) , 0U))), l_597[2]))), p_7))) ^ l_617);
            l_628--;
        }
        else
        { 
lbl_749:
            (*g_631) = (*g_90);
        }
// The goto under the g_34.f1 test comes back here from inside the g_39 loop. l_625 and l_644[0]
// are then computed again, g_441.f0 is masked again, and the loop starts over from 0.
lbl_723:
        l_644[0] = (l_625 &= (l_632[0][1][0] != (((+(((((((p_7 >= (((*l_643) &= (l_635[0][0][0] != (((((p_8 > (((0x11 < (((!(l_569 , (!0x99BF))) | p_5) <= (g_641 >= p_8))) , g_368[1][1][2].f1) <= g_43)) && l_605) ^ g_337[1][1][0].f0) , l_642) , (void*)0))) || 0U)) ^ 0x42) || 0xBB8E) , 6) || 0x5497) != 0xE7CE) | l_597[2])) & 0x89C9) , (void*)0)));
        // The counter is the global g_39, so the way the loop ends is visible outside. Running to
        // the end leaves 4, while a break, goto or return leaves the number of the pass that was
        // under way.
        for (g_39 = 0; (g_39 <= 3); g_39 += 1)
        { 
            int32_t **l_665[5];
            const int32_t l_667 = (-1);
            const int8_t l_668[2][3] = {{1,1,1},{9,9,9}};
            int32_t l_676 = 0x5B31A548L;
            int32_t **l_678 = &g_666;
            union U0 *l_680 = &g_175;
            int32_t l_707 = 0;
            uint32_t l_715 = 0xDB339B95UL;
            uint8_t l_716 = 0x38;
            int32_t l_745 = 6;
            int32_t l_759 = 1;
            int32_t l_764 = 0;
            int32_t l_765 = 0xADEEE2A6UL;
            uint32_t *l_784 = &l_597[2];
            int32_t *l_798 = &l_626[1][1][1];
            int32_t **l_799 = &g_91[0][0];
            uint32_t l_800 = 0U;
            int i, j;
            for (i = 0; i < 5; i++)
                l_665[i] = (void*)0;
            // Fills the 2 by 5 table l_601 using two globals as indexes, which leaves g_398 at 2
            // and g_347 at 5. The later tests of g_398 in this arm therefore see a non-zero value.
            for (g_398 = 0; g_398 < 2; g_398 += 1)
            {
                for (g_347 = 0; g_347 < 5; g_347 += 1)
                {
                    l_601[g_398][g_347] = 0x3A918D28L;
                }
            }
            if ((((!(safe_rshift_func_uint8_t_u_u(250U, 6))) & (-2)) , ((safe_add_func_int16_t_s_s((((*l_664) = (safe_sub_func_uint32_t_u_u((safe_mul_func_int16_t_s_s((safe_rshift_func_int8_t_s_u((safe_rshift_func_uint8_t_u_u(l_612.f0, 0)), 5)), ((((safe_mul_func_uint16_t_u_u((safe_rshift_func_uint8_t_u_s(((*g_86) , (65535U == ((p_5 , l_601[1][2]) > (safe_lshift_func_uint16_t_u_s(((g_666 = l_664) == &g_398), p_6))))), 0)), p_5)) | l_667) & l_668[1][2]) , 0x2FD9))), p_8))) , 6), g_68)) == p_7)))
            { 
                union U2 **l_674[1][1][1];
                int32_t l_675[5][4][4] = {{{3,7,(-1),0xF1AB0C0CUL},{0x827F3F47UL,7,3,0x3D0D1982L},{(-7),0xB0E704A1UL,(-2),0xB0E704A1UL},{0x6AAE6A11L,0x827F3F47UL,(-1),0}},{{(-2),(-1),0x580E77ADL,0xA988A0A7UL},{0,0x580E77ADL,(-7),(-1)},{0,(-1),0x580E77ADL,0xF1AB0C0CUL},{(-2),(-1),(-1),(-2)}},{{0x6AAE6A11L,0x3D0D1982L,(-2),0x8FCAE444UL},{(-7),0xF1AB0C0CUL,3,8},{0x5E7CCB0DL,0xA988A0A7UL,0x827F3F47UL,8},{0x3D0D1982L,0xF1AB0C0CUL,7,0x8FCAE444UL}},{{(-1),0x3D0D1982L,(-1),(-2)},{0x827F3F47UL,(-1),0,0xF1AB0C0CUL},{8,(-1),0x8FCAE444UL,(-1)},{0xB0E704A1UL,0x580E77ADL,0x8FCAE444UL,0xA988A0A7UL}},{{8,(-1),0,0},{0x827F3F47UL,0x827F3F47UL,(-1),0xB0E704A1UL},{(-1),0xB0E704A1UL,7,0x3D0D1982L},{0x3D0D1982L,(-7),0x827F3F47UL,7}}};
                uint32_t *l_690[4][2][3] = {{{&l_597[2],&l_597[2],&l_597[2]},{&l_597[2],&l_597[2],&l_597[2]}},{{&l_597[2],&l_597[2],&l_597[2]},{&l_597[2],&l_597[2],&l_597[2]}},{{&l_597[2],&l_597[2],&l_597[2]},{&l_597[2],&l_597[2],&l_597[2]}},{{&l_597[2],&l_597[2],&l_597[2]},{&l_597[2],&l_597[2],&l_597[2]}}};
                const int32_t *l_718 = &l_625;
                const int32_t **l_717[3];
                int32_t *l_722 = &l_601[1][1];
                int i, j, k;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 1; j++)
                    {
                        for (k = 0; k < 1; k++)
                            l_674[i][j][k] = &g_338[1];
                    }
                }
                for (i = 0; i < 3; i++)
                    l_717[i] = &l_718;
                // The comparison also assigns: g_606 receives l_674[0][0][0], which is &g_338[1].
                // l_673 is &g_338[4], so the two pointers differ and the == yields 0, although
                // both slots hold the same union address.
                if (((((-1) >= l_599) ^ (g_398 && (safe_add_func_uint16_t_u_u(((safe_add_func_uint8_t_u_u(l_597[2], ((0x1455 && ((((*g_666) , l_673) == (g_606 = l_674[0][0][0])) >= (l_627 <= g_568.f1))) > 0U))) != 0xD600EBC0UL), p_6)))) | 253U))
                { 
                    l_676 |= l_675[4][1][1];
                    l_665[2] = &l_664;
                    if (l_627)
                        break;
                }
                else
                { 
                    if (p_7)
                        break;
                }
                // Makes one pass. g_69 goes from 0 to -1, which fails the >= 0 test, and since the
                // body only sets up locals the lasting result is g_69 == -1.
                for (g_69 = 0; (g_69 >= 0); g_69 -= 1)
                { 
                    int32_t **l_677 = &l_664;
                    union U0 *l_679 = (void*)0;
                    union U0 **l_681 = &g_86;
                    int32_t *l_683[3];
                    uint32_t **l_691 = (void*)0;
                    uint32_t **l_692 = &l_690[3][1][0];
                    int i;
                    for (i = 0; i < 3; i++)
                        l_683[i] = &l_675[4][1][1];
                }
                l_719 = &l_667;
                (*l_722) |= ((safe_lshift_func_int16_t_s_s(p_8, 0)) , p_7);
                if (g_34.f1)
                    goto lbl_723;
            }
            else
            { 
                uint32_t l_746 = 0U;
                int32_t l_750 = 0xB900F4BFUL;
                int32_t l_756 = 0xDC1D8A63UL;
                int32_t l_757 = 0x4E41AE07L;
                int32_t l_758 = 0xFBB4CE47UL;
                int32_t l_760 = 0x6FEE0286L;
                int32_t l_761 = (-1);
                int32_t l_762 = 0;
                int32_t l_763 = (-10);
                int32_t l_766 = (-3);
                union U2 l_773 = {0x50928480L};
                l_707 &= p_5;
                for (g_121 = 0; (g_121 <= 3); g_121 += 1)
                { 
                    union U0 *l_726[2];
                    int32_t *l_747 = &l_644[3];
                    int32_t *l_748 = &l_605;
                    int32_t *l_751 = &l_626[0][2][0];
                    int32_t *l_752 = &g_236;
                    int32_t *l_753 = &l_707;
                    int32_t *l_754[5];
                    int i;
                    for (i = 0; i < 2; i++)
                        l_726[i] = &g_175;
                    for (i = 0; i < 5; i++)
                        l_754[i] = &l_676;
                    (*g_631) = &l_625;
                    (*l_748) ^= (safe_mod_func_uint32_t_u_u(((g_458.f0 && ((((l_726[0] == (void*)0) && ((*l_603) = (p_8 , (p_8 <= ((p_7 >= ((void*)0 == &g_91[0][1])) < (safe_add_func_int8_t_s_s((safe_sub_func_int16_t_s_s(((safe_div_func_int8_t_s_s((safe_lshift_func_uint8_t_u_s((safe_div_func_uint8_t_u_u((safe_rshift_func_uint8_t_u_s(((safe_lshift_func_uint16_t_u_u((((((*g_273) = ((safe_rshift_func_int16_t_s_u(((*l_680) , l_745), l_716)) & 1U)) > l_746) == p_8) && 0x60B0), l_644[0])) , g_236), l_745)), l_746)), 4)), g_88.f0)) | p_5), l_601[1][0])), 255U))))))) , l_747) != &g_398)) < 65535U), l_715));
                    if (g_398)
                        goto lbl_749;
                    l_767[0]--;
                }
                // The body ends in a return, so at most one pass runs. g_44[0] is a uint32_t and
                // is cut to its low 16 bits by the return type.
                for (l_766 = 3; (l_766 >= 0); l_766 -= 1)
                { 
                    l_719 = &l_601[1][4];
                    l_601[0][2] &= p_8;
                    return g_44[0];
                }
                if (p_6)
                    continue;
                for (l_758 = 0; (l_758 <= 3); l_758 += 1)
                { 
                    l_766 = (l_766 == ((1U | (safe_lshift_func_int16_t_s_u(((!(*g_273)) < p_6), 6))) , (l_773 , ((void*)0 == &g_273))));
                }
            }
            // l_668[0][1] is a const 1, so a pass that gets this far moves on to the next value of
            // g_39 here.
            if (l_668[0][1])
                continue;
            (*l_798) = (safe_rshift_func_int8_t_s_s((safe_div_func_uint32_t_u_u((safe_lshift_func_uint16_t_u_u(((((*l_602) = (safe_lshift_func_uint16_t_u_u((((*g_273) | ((safe_sub_func_uint32_t_u_u((++(*l_784)), (safe_div_func_int16_t_s_s((safe_sub_func_uint32_t_u_u(0U, p_5)), (((~(safe_rshift_func_int8_t_s_u(((safe_sub_func_uint16_t_u_u((safe_mod_func_uint32_t_u_u(p_8, ((p_6 ^ ((l_611 , (&l_625 != ((*l_799) = l_798))) >= p_7)) , p_6))), 0x0262)) , 9), 7))) | 0x03BB607BL) , (*l_798)))))) , 0x51850B2AL)) < l_612.f0), l_800))) , l_642) >= p_7), 1)), l_801[0])), 0));
            for (g_128 = 0; (g_128 <= 0); g_128 += 1)
            { 
                for (l_611.f0 = 0; (l_611.f0 >= 0); l_611.f0 -= 1)
                { 
                    if (p_8)
                        break;
                    return l_615;
                }
                return l_628;
            }
        }
    }
    l_719 = &l_569;
    return p_7;
}



// Nested arguments fix the order of the calls. func_35 runs first and returns &g_31; comparing
// that with null gives 0; func_32(0) returns 0, which is kept in l_564; func_26 runs last. What
// remains is the set of global changes made by func_35 plus g_91[0][0] == &g_39 from func_32. None
// of the three parameters is read.
static union U0  func_16(uint32_t  p_17, int8_t  p_18, const uint16_t  p_19)
{ 
    union U1 *l_30 = &g_31;
    const union U1 *l_87 = &g_88;
    int32_t *l_563[5];
    int32_t l_564 = 0xBF88DEDFUL;
    // l_567 points at l_30, so storing func_26's result through it replaces l_30. func_26 hands
    // back its first argument, which was l_30, and the pointer stays &g_31.
    union U1 **l_567 = &l_30;
    int i;
    for (i = 0; i < 5; i++)
        l_563[i] = &g_337[1][1][0].f0;
    (*l_567) = func_26(l_30, (l_564 = func_32(((g_34 , (l_87 = func_35(&g_31, &g_31))) == (void*)0))), g_565[0][1]);
    // Returned by value: the caller gets a copy whose f0 and f1 both read 0xDCFED6F3, and changing
    // the copy does not touch g_568.
    return g_568;
}



// Neither parameter is read. g_9 is 4294967292, or 0xFFFFFFFC, and narrowing it to int8_t keeps
// the low byte 0xFC, which is -4 in two's complement.
static int8_t  func_22(const union U2  p_23, uint16_t  p_24)
{ 
    return g_9;
}



// Acts as an identity function on p_27; p_28 and p_29 do not affect the result. func_16 passes a
// null pointer as p_29, which does no harm because it is never dereferenced here.
static union U1 * func_26(union U1 * p_27, int32_t  p_28, union U1 * const  p_29)
{ 
    union U0 *l_566 = &g_364;
    // Loads the volatile pointer g_188 and then g_86 behind it. The result goes to a local alone,
    // so no global changes.
    l_566 = (*g_188);
    return p_27;
}



// Returns p_33 widened to int32_t with its sign, and stores &g_39 in g_91[0][0] through g_90. g_39
// is static, so the stored pointer remains valid after the return. The other locals hold addresses
// and constants that are not used for any store.
static int32_t  func_32(int8_t  p_33)
{ 
    int32_t *l_89 = &g_39;
    int32_t l_92 = 0xA9B78C74UL;
    int8_t *l_93 = &g_43;
    union U1 *l_118 = (void*)0;
    union U1 *l_119 = &g_31;
    uint16_t *l_120 = &g_121;
    int16_t *l_123[2];
    int32_t l_124[5][4][4] = {{{(-1),0,0,0},{(-1),0xB6598BD1UL,0,0xB6598BD1UL},{(-1),0,0,0},{(-1),0xB6598BD1UL,0,0xB6598BD1UL}},{{(-1),0,0,0},{(-1),0xB6598BD1UL,0,0xB6598BD1UL},{(-1),0,0,0},{(-1),0xB6598BD1UL,0,0xB6598BD1UL}},{{(-1),0,0,0},{(-1),0xB6598BD1UL,0,0xB6598BD1UL},{(-1),0,0,0},{(-1),0xB6598BD1UL,0,0xB6598BD1UL}},{{(-1),0,0,0},{(-1),0xB6598BD1UL,0,0xB6598BD1UL},{(-1),0,0,0},{(-1),0xB6598BD1UL,0,0xB6598BD1UL}},{{(-1),0,0,0},{(-1),0xB6598BD1UL,0,0xB6598BD1UL},{(-1),0,0,0},{(-1),0xB6598BD1UL,0,0xB6598BD1UL}}};
    int32_t l_125 = 0xA096ABDEUL;
    uint32_t l_126 = 0U;
    uint16_t *l_127[2][4][3] = {{{&g_128,&g_128,&g_128},{(void*)0,(void*)0,&g_128},{(void*)0,&g_128,(void*)0},{(void*)0,&g_128,&g_128}},{{&g_128,&g_128,&g_128},{(void*)0,(void*)0,&g_128},{(void*)0,&g_128,(void*)0},{(void*)0,&g_128,&g_128}}};
    int32_t l_129 = (-1);
    int32_t l_130 = 7;
    int32_t **l_141 = &g_91[0][0];
    uint8_t l_147 = 248U;
    const int32_t l_171[4][4][5] = {{{(-3),0x9527A1DAUL,9,9,0x9527A1DAUL},{0x831B0674UL,(-1),9,6,6},{(-1),0x831B0674UL,(-1),9,6},{0x9527A1DAUL,(-3),6,(-3),0x9527A1DAUL}},{{(-1),(-3),0x831B0674UL,0x9527A1DAUL,0x831B0674UL},{0x831B0674UL,0x831B0674UL,6,0x9527A1DAUL,5},{(-3),(-1),(-1),(-3),0x831B0674UL},{(-3),0x9527A1DAUL,9,9,0x9527A1DAUL}},{{0x831B0674UL,(-1),9,6,6},{(-1),0x831B0674UL,(-1),9,6},{0x9527A1DAUL,(-3),6,(-3),0x9527A1DAUL},{(-1),(-3),0x831B0674UL,0x9527A1DAUL,0x831B0674UL}},{{0x831B0674UL,0x831B0674UL,6,0x9527A1DAUL,5},{(-3),(-1),(-1),(-3),0x831B0674UL},{(-3),0x9527A1DAUL,9,9,0x9527A1DAUL},{0x831B0674UL,(-1),9,6,6}}};
    int16_t l_206[4] = {0xF3D5,0xF3D5,0xF3D5,0xF3D5};
    uint32_t l_209 = 0xFC4DF246UL;
    uint32_t l_251 = 0U;
    uint32_t l_427 = 4294967287U;
    union U2 l_430[2] = {{0xDB2EA5CCUL},{0xDB2EA5CCUL}};
    int32_t l_434 = 0x3C716B80L;
    uint8_t l_462 = 0xBF;
    int8_t l_521 = 3;
    int32_t l_560 = (-1);
    int32_t *l_561 = &l_434;
    int32_t *l_562 = &g_236;
    int i, j, k;
    for (i = 0; i < 2; i++)
        l_123[i] = &g_42;
    (*g_90) = l_89;
    return p_33;
}



// Always returns &g_31, whichever pointers are passed; p_36 is not read, and *p_37 is evaluated
// and dropped, so p_37 must not be null. The work is in the globals it changes: g_44[1], g_34,
// g_60, g_39, g_68, g_69, g_78, g_43, g_42 and g_86 are all assigned, some with the value they
// already had. The figures below assume a first call from the initial values.
static const union U1 * func_35(union U1 * const  p_36, union U1 * p_37)
{ 
    int32_t *l_38 = &g_39;
    int32_t l_40 = 9;
    int32_t *l_41[4][1][2];
    uint32_t *l_53 = (void*)0;
    uint32_t *l_54 = (void*)0;
    // l_55 reaches into g_34, the same union that l_84 and g_86 refer to, so a store through it
    // changes both members of g_34.
    uint32_t *l_55 = &g_34.f1;
    uint16_t l_57 = 65535U;
    union U1 *l_58 = &g_31;
    union U1 **l_59 = &l_58;
    uint16_t *l_67[1];
    uint32_t *l_77[4];
    int8_t *l_79 = (void*)0;
    int8_t *l_80 = (void*)0;
    int8_t *l_81[5];
    int8_t l_82 = 0x70;
    int32_t l_83 = 9;
    union U0 *l_84 = &g_34;
    int i, j, k;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
        {
            for (k = 0; k < 2; k++)
                l_41[i][j][k] = &g_39;
        }
    }
    for (i = 0; i < 1; i++)
        l_67[i] = &l_57;
    for (i = 0; i < 4; i++)
        l_77[i] = &g_78;
    for (i = 0; i < 5; i++)
        l_81[i] = &g_43;
    // Takes the element from 6 to 5. This has to come before g_39 is ORed with it further down;
    // there 0x612D29ED already has bits 0 and 2 set, so ORing in 5 leaves g_39 as it was.
    --g_44[1];
    // g_34.f1 becomes 9, and 9 % 6 = 3, masked with g_43 == 1, gives 1. The divisor 65530 is -6 as
    // int16_t, so the quotient is 0, and adding the true comparison makes 1. The && then evaluates
    // its right side, whose last operand g_34.f0 now reads 9. The mask is therefore 1, and 0x4046
    // & 1 leaves g_60 at 0.
    g_60 &= ((safe_add_func_int16_t_s_s((safe_div_func_int16_t_s_s(((safe_mod_func_uint32_t_u_u(((*l_55) = 9U), g_44[0])) & g_43), 65530U)), (((*l_38) = (g_25 , (+(*l_38)))) != l_57))) && ((((((*l_59) = l_58) != &g_31) | (-8)) , (*p_37)) , g_34.f0));
    (*l_38) |= g_44[1];
    // Uses the g_60 == 0 just produced: (6 + 0) ^ 0x612D29ED, masked with 0x4E096038, is
    // 0x40092028. ORed into the 9 in g_34.f1 this gives 0x40092029, which g_78 copies. g_43
    // becomes 0xB5, or -75. Negating 1 as uint8_t gives 255, taken as -1; subtracting -82 makes
    // 81, and that survives the mask into g_42. The shift yields 32, so l_83 goes from 9 to 41.
    l_83 |= (safe_lshift_func_int8_t_s_s((safe_mod_func_uint32_t_u_u((!((((*l_38) && 0xFAD0) && g_25.f0) , (((g_69 &= (g_68 |= ((&g_9 != &g_9) > ((+0xADB5) != (*l_38))))) == (g_42 = ((safe_sub_func_int8_t_s_s((safe_unary_minus_func_uint8_t_u(((((g_43 = ((safe_mod_func_int32_t_s_s((-7), (g_78 = ((*l_55) |= (((safe_add_func_int32_t_s_s(g_44[2], g_60)) ^ (*l_38)) & 0x4E096038L))))) , 0xB5)) || l_82) != (-7)) > 0))), 0xAE)) & 0x9450E8DBUL))) >= 255U))), (*l_38))), 5));
    (*g_85) = l_84;
    // The address of a static object, so it is never null; func_16 relies on this when it turns
    // the comparison with null into the argument 0 for func_32.
    return &g_31;
}





int main (void)
{
    int i, j, k;
    // With 0, transparent_crc adds values silently. A non-zero flag makes it report the running
    // checksum after each variable, which helps to find the first one that differs between two
    // runs.
    int print_hash_value = 0;
    platform_main_begin();
    // Must come before the first transparent_crc call, because the checksum is computed by lookups
    // in the table built here.
    crc32_gentab();
    // Has to finish before hashing begins, so that the checksum describes the state it leaves. Its
    // return value is dropped and does not enter the checksum.
    func_1();
    // A CRC depends on the order of its input. Moving, adding or removing one of the calls below
    // changes the final number even when every global holds the same value.
    transparent_crc(g_9, "g_9", print_hash_value);
    transparent_crc(g_25.f0, "g_25.f0", print_hash_value);
    transparent_crc(g_31.f0, "g_31.f0", print_hash_value);
    transparent_crc(g_34.f0, "g_34.f0", print_hash_value);
    // f1 overlays f0, so for a U0 global the same 32 bits enter the checksum twice.
    transparent_crc(g_34.f1, "g_34.f1", print_hash_value);
    transparent_crc(g_39, "g_39", print_hash_value);
    transparent_crc(g_42, "g_42", print_hash_value);
    transparent_crc(g_43, "g_43", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_44[i], "g_44[i]", print_hash_value);

    }
    transparent_crc(g_60, "g_60", print_hash_value);
    transparent_crc(g_68, "g_68", print_hash_value);
    transparent_crc(g_69, "g_69", print_hash_value);
    transparent_crc(g_78, "g_78", print_hash_value);
    transparent_crc(g_88.f0, "g_88.f0", print_hash_value);
    transparent_crc(g_121, "g_121", print_hash_value);
    transparent_crc(g_122, "g_122", print_hash_value);
    transparent_crc(g_128, "g_128", print_hash_value);
    transparent_crc(g_138.f0, "g_138.f0", print_hash_value);
    transparent_crc(g_140, "g_140", print_hash_value);
    transparent_crc(g_175.f0, "g_175.f0", print_hash_value);
    transparent_crc(g_175.f1, "g_175.f1", print_hash_value);
    transparent_crc(g_236, "g_236", print_hash_value);
    transparent_crc(g_244.f0, "g_244.f0", print_hash_value);
    transparent_crc(g_244.f1, "g_244.f1", print_hash_value);
    transparent_crc(g_257.f0, "g_257.f0", print_hash_value);
    // The limits repeat the declared size [2][4][1] and have to change with it. The last index
    // moves fastest, so the eight values enter in memory order.
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
        {
            for (k = 0; k < 1; k++)
            {
                transparent_crc(g_337[i][j][k].f0, "g_337[i][j][k].f0", print_hash_value);

            }
        }
    }
    // 0xDDC2 does not fit in int16_t and is held as 56770 - 65536 = -8766; this signed value is
    // what gets passed on.
    transparent_crc(g_347, "g_347", print_hash_value);
    transparent_crc(g_354, "g_354", print_hash_value);
    transparent_crc(g_364.f0, "g_364.f0", print_hash_value);
    transparent_crc(g_364.f1, "g_364.f1", print_hash_value);
    // 24 unions with two members each make 48 calls, f0 and f1 of one element directly after each
    // other.
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
        {
            for (k = 0; k < 3; k++)
            {
                transparent_crc(g_368[i][j][k].f0, "g_368[i][j][k].f0", print_hash_value);
                transparent_crc(g_368[i][j][k].f1, "g_368[i][j][k].f1", print_hash_value);

            }
        }
    }
    transparent_crc(g_398, "g_398", print_hash_value);
    transparent_crc(g_432, "g_432", print_hash_value);
    transparent_crc(g_441.f0, "g_441.f0", print_hash_value);
    transparent_crc(g_457.f0, "g_457.f0", print_hash_value);
    transparent_crc(g_458.f0, "g_458.f0", print_hash_value);
    transparent_crc(g_468.f0, "g_468.f0", print_hash_value);
    transparent_crc(g_568.f0, "g_568.f0", print_hash_value);
    transparent_crc(g_568.f1, "g_568.f1", print_hash_value);
    transparent_crc(g_641, "g_641", print_hash_value);
    transparent_crc(g_889.f0, "g_889.f0", print_hash_value);
    transparent_crc(g_929, "g_929", print_hash_value);
    transparent_crc(g_953.f0, "g_953.f0", print_hash_value);
    transparent_crc(g_953.f1, "g_953.f1", print_hash_value);
    transparent_crc(g_1011, "g_1011", print_hash_value);
    transparent_crc(g_1082.f0, "g_1082.f0", print_hash_value);
    transparent_crc(g_1122, "g_1122", print_hash_value);
    transparent_crc(g_1154.f0, "g_1154.f0", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_1242[i].f0, "g_1242[i].f0", print_hash_value);
        transparent_crc(g_1242[i].f1, "g_1242[i].f1", print_hash_value);

    }
    transparent_crc(g_1251.f0, "g_1251.f0", print_hash_value);
    transparent_crc(g_1267.f0, "g_1267.f0", print_hash_value);
    transparent_crc(g_1267.f1, "g_1267.f1", print_hash_value);
    // The XOR with all ones is the closing inversion of a CRC-32. It is applied once, after the
    // last value, and must not be mixed into the running crc32_context.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
