/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 135 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --unions --bitfields --max-funcs 8 --max-block-depth 4 --max-block-size 5 --max-array-dim 3 --max-array-len-per-dim 5 --max-struct-fields 8 --max-union-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Carries out a fixed series of stores to static globals and condenses the final state into one
// CRC-32. main builds the CRC table, runs func_1, hashes the globals in a set order and passes the
// inverted total to platform_main_end. From the initial values func_1 sets g_4, aims g_65 at it,
// clears g_24 and returns g_596[1], calling only func_12 on the way. The other functions share
// state through globals, above all g_65: func_50 and func_72 can give it a new target, and func_47
// writes through it. g_65 starts null, so a store to it must come before any use of *g_65.
static long __undefined;


// A signed 2-bit field holds -2 to 1, so the large initialisers keep just their low two bits.
// 0x84923552 ends in binary 10 and reads as -2, 0x737F7927 ends in 11 and reads as -1, and
// 0xE4D36899 ends in 01 and reads as 1.
union U0 {
   signed f0 : 2;
};


static int32_t g_4 = 0;
static uint16_t g_11[4][5][4] = {{{1U,3U,1U,4U},{0x923C,3U,65535U,0x4D39},{3U,65531U,65531U,3U},{1U,0x4D39,65531U,4U},{3U,0x923C,65535U,0x923C}},{{0x923C,65531U,1U,0x923C},{1U,0x923C,4U,4U},{0x4D39,0x4D39,65535U,3U},{0x4D39,65531U,4U,0x4D39},{1U,3U,1U,4U}},{{0x923C,3U,65535U,0x4D39},{3U,65531U,65535U,65531U},{0x5DA2,1U,65535U,2U},{65531U,4U,0x4D39,4U},{4U,65535U,0x5DA2,4U}},{{0x5DA2,4U,2U,2U},{1U,1U,0x4D39,65531U},{1U,65535U,2U,1U},{0x5DA2,65531U,0x5DA2,2U},{4U,65531U,0x4D39,1U}}};
static int32_t g_24 = 1;
static volatile uint32_t g_31[1] = {4294967291U};
static uint32_t g_43 = 0x1CC0D681L;
static int8_t g_46[4] = {2,2,2,2};
static union U0 g_62 = {0x84923552UL};
// Null until something is stored. g_1598 and g_1327 both hold its address, so assigning to *g_1598
// or *g_1327 retargets g_65 itself; func_1 uses the first to aim it at g_4.
static int32_t *g_65 = (void*)0;
static int32_t **g_64[3][5][1] = {{{&g_65},{&g_65},{&g_65},{&g_65},{&g_65}},{{&g_65},{&g_65},{&g_65},{&g_65},{&g_65}},{{&g_65},{&g_65},{&g_65},{&g_65},{&g_65}}};
static uint8_t g_82 = 1U;
static uint8_t g_99[1][2] = {{0xA1,0xA1}};
static int16_t g_108[1] = {0xF0EF};
static uint32_t g_142 = 0xFA59640EUL;
static uint32_t g_146[4][5] = {{0U,0U,0U,0U,0U},{0x362A02F9L,0x362A02F9L,0x362A02F9L,0x362A02F9L,0x362A02F9L},{0U,0U,0U,0U,0U},{0x362A02F9L,0x362A02F9L,0x362A02F9L,0x362A02F9L,0x362A02F9L}};
static const int32_t g_148 = 0x4102D643L;
// The pointer variable is volatile, the int it points to is not. Writing *g_154 changes g_24, and
// func_1 stores the result of its first test that way.
static int32_t * volatile g_154 = &g_24;
static uint16_t g_175 = 65535U;
// Leads to g_146[1][1], which starts at 0x362A02F9. func_72 compares this element with others of
// the same array.
static uint32_t * volatile g_241 = &g_146[1][1];
static uint32_t g_318 = 4294967292U;
static volatile uint32_t g_320 = 0x3EBFEA59L;
// Here the target is volatile as well, so *g_319 is a real load of g_320 even where a comma
// operator then drops the value.
static volatile uint32_t *g_319 = &g_320;
static int32_t g_322 = 0xCD7597B5UL;
static int32_t g_324 = 0xA989A4C3UL;
static const int32_t *g_354 = (void*)0;
static const int32_t ** volatile g_353[1] = {&g_354};
static uint8_t g_410 = 4U;
static uint32_t g_439 = 0xDB46A246UL;
static const uint8_t g_542[3][2][3] = {{{0x51,1U,0x61},{255U,0xA2,255U}},{{255U,0x51,0xA2},{0x51,255U,255U}},{{0xA2,255U,0x61},{1U,0x51,0x89}}};
static int32_t g_596[2] = {(-4),(-4)};
static uint16_t g_606 = 1U;
static int32_t * volatile g_618 = &g_4;
static int16_t g_650 = 0x0EDB;
static const union U0 * const *g_706 = (void*)0;
static int8_t g_719 = 0x1C;
static volatile int32_t g_757 = 0x09AF77E8L;
static volatile int32_t * volatile g_756 = &g_757;
static volatile int32_t * volatile * volatile g_758 = &g_756;
static union U0 g_789[3][3] = {{{0x737F7927L},{0x902EDE3AUL},{0x737F7927L}},{{0x737F7927L},{0x902EDE3AUL},{0x737F7927L}},{{0x737F7927L},{0x902EDE3AUL},{0x737F7927L}}};
static int16_t * const g_822 = (void*)0;
static int16_t * const  volatile *g_821 = &g_822;
static int16_t g_838[4] = {0xDDF9,0xDDF9,0xDDF9,0xDDF9};
static const volatile uint32_t g_858 = 0x50391338L;
static volatile union U0 * const  volatile g_891 = (void*)0;
static volatile union U0 * const  volatile * volatile g_890 = &g_891;
static union U0 *g_975 = &g_789[0][1];
static union U0 **g_974 = &g_975;
static const union U0 g_1008 = {0};
static volatile int32_t * volatile * volatile g_1050 = &g_756;
static uint32_t g_1078 = 0U;
static const int8_t g_1126 = (-8);
// *g_1133 is g_43, so (*g_1133)++ in func_1 would count up a global that main hashes.
static uint32_t *g_1133 = &g_43;
static uint32_t **g_1132[1][5][2] = {{{&g_1133,&g_1133},{&g_1133,&g_1133},{&g_1133,&g_1133},{&g_1133,&g_1133},{&g_1133,&g_1133}}};
// g_1146 and g_1148 both lead through g_1147 to g_1126, so **g_1146 and **g_1148 each read the
// constant -8.
static const int8_t *g_1147 = &g_1126;
static const int8_t **g_1146 = &g_1147;
static const int8_t **g_1148 = &g_1147;
static int32_t * const  volatile g_1302 = &g_324;
static int32_t ** volatile g_1327 = &g_65;
static uint32_t g_1365[2] = {8U,8U};
static const int32_t ** volatile g_1409 = &g_354;
static uint32_t g_1462[2] = {3U,3U};
// All five entries are &g_99[0][1], and g_1910 points at the first of them. A store through
// **g_1910 therefore lands in g_99[0][1], whichever entry is chosen.
static uint8_t *g_1476[5] = {&g_99[0][1],&g_99[0][1],&g_99[0][1],&g_99[0][1],&g_99[0][1]};
static volatile uint32_t g_1536[4][5] = {{1U,0U,0U,1U,0U},{1U,1U,3U,1U,1U},{0U,1U,0U,0U,1U},{1U,0U,0U,1U,0U}};
static int32_t ** volatile g_1598 = &g_65;
static uint8_t g_1641 = 255U;
static volatile union U0 * volatile * volatile g_1669 = (void*)0;
static volatile union U0 g_1673 = {-6};
static volatile union U0 * volatile g_1672 = &g_1673;
static int8_t **g_1748 = (void*)0;
static const int32_t ** volatile g_1900 = &g_354;
static uint8_t **g_1910 = &g_1476[0];
// g_1935 gives write access and g_1982 a const view of the same int, g_596[1], which starts at -4.
// *g_1935 and **g_1981 thus return the same number.
static int32_t *g_1935 = &g_596[1];
static int32_t **g_1934 = &g_1935;
static const int32_t *g_1982 = &g_596[1];
static const int32_t **g_1981 = &g_1982;
static const uint32_t g_2117 = 0xA9BE5A25UL;
static volatile int32_t g_2221 = 0x07F48B31L;



// The prototypes are needed because func_1 calls func_12, and func_55 calls func_60 and func_72,
// ahead of their definitions.
static int32_t  func_1(void);
static int32_t * func_12(int32_t * p_13, int32_t * p_14, int32_t * p_15, uint8_t  p_16);
static int32_t ** func_36(int32_t * p_37, uint32_t  p_38, union U0  p_39);
static union U0  func_47(uint8_t  p_48, const uint32_t * p_49);
static const int16_t  func_50(int8_t * p_51, int32_t ** p_52, uint32_t  p_53, const int32_t * p_54);
static int8_t * func_55(uint32_t  p_56, int32_t ** p_57);
static uint8_t  func_60(union U0  p_61);
static union U0  func_72(uint16_t  p_73, int32_t ** p_74);




// Starting from the initial globals it returns -4, the value of g_596[1]. What it leaves behind is
// g_4 == 0x02071B18, g_65 == &g_4, g_24 == 0, g_142 == 7 and g_1641 == 0. The order matters: g_4
// is set before the first test, and being non-zero it also ends the last loop early.
static int32_t  func_1(void)
{ 
    int32_t *l_2 = (void*)0;
    // l_3 is another name for g_4, so each *l_3 below reads or writes that global, and so does
    // *g_65 once g_65 has been aimed at it.
    int32_t *l_3 = &g_4;
    int32_t **l_2018[3];
    int32_t *l_2019 = (void*)0;
    int16_t l_2020 = 0x1F10;
    uint32_t l_2021 = 0x45E1CB53L;
    int8_t l_2022 = 0xF6;
    uint8_t l_2063 = 0x87;
    int32_t l_2083[1][1][5];
    int16_t l_2144 = (-1);
    int16_t l_2160 = 0x1F09;
    uint32_t l_2161 = 4294967295U;
    uint8_t l_2189[3];
    int32_t l_2193 = 7;
    int i, j, k;
    for (i = 0; i < 3; i++)
        l_2018[i] = &l_2;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
        {
            for (k = 0; k < 5; k++)
                l_2083[i][j][k] = 0x411973C0L;
        }
    }
    for (i = 0; i < 3; i++)
        l_2189[i] = 0x0B;
    (*l_3) |= 0x02071B18L;
    // The test stores as it goes. g_4 is now 34020120, so g_4 <= 1 is 0 and g_11[3][0][1] stays 4.
    // func_12 returns &g_4, which goes into g_65 and differs from null, giving 1. 4 & 1 is 0, plus
    // l_2020 is 7952, and g_4 < 7952 is 0. That 0 survives the mask and the &&, and 0 <= l_2022
    // fails because 0xF6 is -10. g_24 becomes 0 and the else arm runs.
    if (((*g_154) = ((((g_4 < (safe_add_func_uint32_t_u_u((((*l_3) , (g_11[3][0][1] |= (g_4 <= ((safe_mul_func_int16_t_s_s((l_3 == &g_4), g_4)) != g_4)))) & (((*g_1598) = func_12(((g_4 && (safe_div_func_uint16_t_u_u(((safe_lshift_func_uint16_t_u_s(0x452A, 12)) & g_4), 0x4D91))) , l_3), &g_4, &g_4, (*l_3))) != l_2019)), l_2020))) & (**g_1146)) && l_2021) <= l_2022)))
    { 
        int32_t l_2029 = 0xF4580680UL;
        uint8_t * const *l_2033[4] = {&g_1476[0],&g_1476[0],&g_1476[0],&g_1476[0]};
        int8_t *l_2034[1];
        int32_t *l_2046 = &g_24;
        int32_t *l_2048 = &g_322;
        int32_t *l_2054 = &g_4;
        int i;
        for (i = 0; i < 1; i++)
            l_2034[i] = &l_2022;
        // This test writes g_46[0], the int behind g_65 and g_719 while it is evaluated. The store
        // through *g_65 requires the assignment made in the enclosing condition.
        if ((safe_mod_func_int32_t_s_s((safe_div_func_int16_t_s_s(((((g_719 |= (((*g_65) = (((((void*)0 != l_2) | ((safe_mul_func_uint8_t_u_u(((0x63 != (g_46[0] = ((l_2029 > (safe_mod_func_uint16_t_u_u((((safe_unary_minus_func_int8_t_s(((*l_3) | 0x0DB4))) , (void*)0) != ((*g_319) , l_2033[1])), l_2029))) , l_2029))) == 0x47), l_2029)) == l_2029)) > l_2029) <= 1U)) ^ l_2029)) >= l_2029) < l_2029) || g_719), g_146[3][1])), 9U)))
        { 
            int32_t *l_2035 = &g_322;
            const union U0 l_2043 = {1};
            uint8_t l_2047 = 0xFF;
            l_2035 = l_2035;
            (*l_2046) = ((safe_mul_func_uint8_t_u_u((l_2029 , (+(((((*l_2035) & ((*l_2035) != (safe_add_func_int8_t_s_s((safe_div_func_uint8_t_u_u((l_2043 , ((**g_1910) = ((0xB5734B90UL | (safe_rshift_func_uint8_t_u_u(((0xAC >= ((**g_1910) , (g_46[0] = (((l_2035 == l_2046) ^ g_596[1]) <= (*l_2035))))) != (*l_2035)), (**g_1910)))) , (*l_2035)))), l_2047)), (*l_2035))))) & (**g_1148)) <= (*l_2035)) >= 0xC36F))), (**g_1146))) < 65528U);
            return (*l_2046);
        }
        else
        { 
            int32_t *l_2052 = &g_4;
            uint8_t l_2055 = 0x1F;
            union U0 l_2082 = {0xE36DAEA9UL};
            int32_t l_2084 = 0xB1BB622AUL;
            int32_t l_2085[5] = {0,0,0,0,0};
            int i;
            for (g_24 = 0; (g_24 >= 0); g_24 -= 1)
            { 
                int32_t *l_2050[3];
                int32_t *l_2051[2];
                int32_t *l_2053 = &g_324;
                uint32_t l_2058 = 6U;
                int i;
                for (i = 0; i < 3; i++)
                    l_2050[i] = (void*)0;
                for (i = 0; i < 2; i++)
                    l_2051[i] = &g_4;
                // func_12 returns its second argument, so the nest can be read by looking at
                // second arguments alone. g_65 is first set to &g_322 as part of an argument, then
                // to l_2046, which is &g_24, and keeps that. l_2053 takes over the old l_2050[0],
                // and l_2050[0] ends as l_2052, which is &g_4.
                l_2050[0] = func_12(func_12(((*g_1598) = func_12(((*g_1327) = l_2048), l_2046, ((g_46[0] > (safe_unary_minus_func_uint8_t_u((*l_2048)))) , (l_2053 = func_12(l_2050[0], l_2050[0], func_12(l_2051[1], l_2052, l_2053, (*l_2048)), (**g_1910)))), (*l_3))), l_2054, l_2050[0], (*l_2052)), l_2052, l_2054, l_2055);
            }
            // Reads g_596[1] through the const route, the same int that the final return reads
            // through g_1935.
            return (**g_1981);
        }
    }
    else
    { 
        int16_t l_2095 = 0x7A50;
        uint8_t **l_2105 = &g_1476[2];
        int32_t l_2119 = 0;
        int32_t l_2151 = (-4);
        int32_t l_2152 = 0xC193CDF3UL;
        int32_t l_2153 = (-8);
        int32_t l_2154 = 0xD564FE53UL;
        int32_t l_2155 = 1;
        int32_t l_2157 = (-4);
        // 7 <= 4 is false at the start, so the body is skipped and the lasting effect is g_142 ==
        // 7 in place of 0xFA59640E. Changing the start value or the bound would bring in a body
        // that also writes g_318, g_324, g_43 and *g_65.
        for (g_142 = 7; (g_142 <= 4); g_142 = safe_sub_func_int32_t_s_s(g_142, 5))
        { 
            uint16_t l_2097 = 1U;
            const uint32_t *l_2114 = &g_318;
            const uint32_t * const l_2118[3] = {(void*)0,(void*)0,(void*)0};
            int16_t *l_2138 = (void*)0;
            int16_t *l_2139 = &l_2095;
            int32_t l_2145 = (-5);
            int32_t l_2147 = (-1);
            int32_t l_2148 = 0x0B34256DL;
            int32_t l_2150 = 7;
            int32_t l_2156 = 1;
            int32_t l_2158[1][5][3] = {{{5,(-9),5},{0x5AE66E4DL,(-4),0x95DD4578UL},{0x5AE66E4DL,0x5AE66E4DL,(-4)},{5,(-4),(-4)},{(-4),(-9),0x95DD4578UL}}};
            int32_t *l_2164[3];
            int i, j, k;
            for (i = 0; i < 3; i++)
                l_2164[i] = (void*)0;
            // Counts 13 down to 8, six passes, and leaves g_318 at 7 when it runs to its end.
            for (g_318 = 13; (g_318 > 7); --g_318)
            { 
                int16_t l_2096 = 0xCD61;
                const uint32_t *l_2116 = &g_2117;
                // Goes from 11 down to -30, which is 41 passes; the test is !=, so the start has
                // to lie above the end value.
                for (g_324 = 11; (g_324 != (-30)); --g_324)
                { 
                    int8_t *l_2104 = &l_2022;
                    const uint32_t **l_2115 = &l_2114;
                    l_2097++;
                    (*g_65) = (safe_mul_func_int8_t_s_s((safe_sub_func_int8_t_s_s(((*l_2104) = l_2096), (((l_2105 == ((l_2096 || (safe_lshift_func_int16_t_s_s((safe_add_func_uint16_t_u_u(((l_2095 && ((((safe_mul_func_int16_t_s_s((safe_div_func_uint16_t_u_u(g_789[0][1].f0, g_62.f0)), 1U)) == (*l_3)) , (l_2116 = ((*l_2115) = l_2114))) == l_2118[0])) , g_596[1]), 0x4ECC)), 4))) , &g_1476[0])) > l_2097) <= (**g_1146)))), l_2097));
                }
                l_2119 |= l_2096;
            }
            // Besides its result, which goes to both *g_65 and l_2145, the expression raises g_43
            // by one through g_1133 and ORs 0xA33D into l_2095 through l_2139.
            l_2145 = ((*g_65) = (safe_mod_func_uint8_t_u_u(((safe_div_func_int8_t_s_s(((!((((safe_add_func_uint32_t_u_u((0xD5 < (safe_div_func_uint16_t_u_u(((safe_lshift_func_uint16_t_u_s((l_2097 <= (safe_mod_func_uint16_t_u_u((~(255U < (**g_1910))), (~((*g_319) , ((safe_div_func_uint32_t_u_u((((+((*l_2139) |= 0xA33D)) , ((*g_1133)++)) < ((**g_1148) | (&g_1982 == &g_1982))), (*g_618))) & l_2119)))))), g_24)) != l_2119), l_2097))), l_2119)) > l_2144) , (**g_1146)) < (*g_1147))) < l_2119), 0xB3)) , (**g_1910)), 9U)));
            for (g_82 = 0; (g_82 <= 0); g_82 += 1)
            { 
                int32_t l_2146 = 9;
                int32_t l_2149 = (-5);
                int32_t l_2159[2][4][1] = {{{(-1)},{1},{(-1)},{1}},{{(-1)},{1},{(-1)},{1}}};
                int i, j, k;
                for (l_2145 = 0; (l_2145 <= 0); l_2145 += 1)
                { 
                    int i;
                    if (g_31[g_82])
                        break;
                    return g_31[g_82];
                }
                if ((*l_3))
                    continue;
                l_2161++;
                l_2164[0] = l_2164[0];
            }
        }
    }
    // The counter is the global g_1641, so the place where the loop stops is part of the hashed
    // state.
    for (g_1641 = 0; (g_1641 <= 2); g_1641 += 1)
    { 
        int32_t l_2186 = 0x1AED5E42L;
        uint8_t **l_2187 = (void*)0;
        uint32_t l_2188 = 0x30CF7ACAL;
        uint32_t l_2190 = 0x3B71083DL;
        uint16_t *l_2191 = &g_606;
        int8_t *l_2192 = &l_2022;
        int32_t l_2194[3];
        int i;
        for (i = 0; i < 3; i++)
            l_2194[i] = 0x6904BD76L;
        // l_3 is g_4, which holds 0x02071B18, so the first pass stops here and g_1641 stays 0. The
        // statements below are reached only with g_4 equal to 0.
        if ((*l_3))
            break;
        // Apart from l_2194[2] this also sets g_974 to null and updates g_606 through l_2191 and
        // l_2022 through l_2192. Those stores sit deep inside operands, so simplifying the
        // expression would lose them.
        l_2194[2] &= ((((safe_sub_func_uint32_t_u_u(((((safe_rshift_func_int16_t_s_u((safe_mul_func_uint16_t_u_u((safe_mod_func_int8_t_s_s(((*l_2192) ^= (g_11[1][1][2] <= ((*l_2191) |= (safe_mod_func_uint32_t_u_u(((((((g_974 = (void*)0) == &g_1672) || (safe_mul_func_uint16_t_u_u((1U > (((safe_sub_func_uint8_t_u_u((safe_sub_func_int8_t_s_s((!((safe_lshift_func_uint8_t_u_u((safe_mod_func_int16_t_s_s(l_2186, 0xBECE)), ((((7U <= ((void*)0 != l_2187)) != (*g_319)) == (**g_1910)) , 7U))) >= 0x5A5057A8L)), l_2186)), (**g_1148))) && l_2188) && g_1536[2][0])), l_2188))) ^ l_2188) != l_2189[2]) >= (*g_1133)), l_2190))))), l_2193)), l_2186)), g_142)) , 1) && (**g_1148)) || g_142), 0xE8BD4EE5UL)) >= (*l_3)) ^ (*g_65)) & l_2188);
        for (g_439 = 0; (g_439 <= 0); g_439 += 1)
        { 
            uint32_t l_2204 = 0xD38939F7UL;
            int8_t **l_2219 = &l_2192;
            (*g_65) &= (~0x08F4EF84L);
            (*l_3) = (-8);
            // l_2022 serves as the counter here and loses the value computed for it above. l_2192
            // points at the same variable, so a write through that pointer would disturb the
            // count.
            for (l_2022 = 0; (l_2022 <= 2); l_2022 += 1)
            { 
                int32_t l_2205 = (-1);
                int8_t l_2220[2][4] = {{(-5),0x14,(-5),(-5)},{0x14,0x14,0x14,(-5)}};
                int i, j;
                (*g_65) &= ((safe_mul_func_int16_t_s_s(((((safe_mul_func_int16_t_s_s((0x8A <= 4), (safe_lshift_func_int16_t_s_u((safe_mul_func_int16_t_s_s(l_2204, (((*l_2191) |= l_2205) > (((safe_mod_func_uint8_t_u_u((((safe_div_func_int32_t_s_s((safe_mod_func_uint16_t_u_u((safe_lshift_func_int16_t_s_s(((safe_unary_minus_func_uint32_t_u((safe_add_func_int32_t_s_s((safe_mod_func_uint8_t_u_u(((l_2204 & ((((*g_821) == (void*)0) , l_2219) == (void*)0)) , (**g_1910)), l_2190)), l_2204)))) == l_2205), 8)), l_2220[0][3])), (*g_1133))) , 5) | 0xABB31826UL), (*g_1147))) <= l_2188) , (-1))))), l_2204)))) >= l_2220[0][2]) == g_82) , 0), g_2221)) || l_2204);
            }
        }
    }
    // g_1935 points at g_596[1], which nothing on the path taken from the initial values has
    // changed, so the result is -4.
    return (*g_1935);
}



// Returns p_14 untouched and changes no global. p_13, p_15 and p_16 are not read, so their
// expressions count at the call site just for the side effects they carry. Pointers are never
// dereferenced here, which means null arguments do no harm.
static int32_t * func_12(int32_t * p_13, int32_t * p_14, int32_t * p_15, uint8_t  p_16)
{ 
    int32_t l_28 = 0xA3821C76UL;
    int32_t l_29 = 0xD863780DUL;
    int32_t l_30[5];
    uint8_t **l_1522 = (void*)0;
    uint8_t **l_1523 = &g_1476[1];
    const uint32_t *l_1548 = (void*)0;
    const uint32_t **l_1547 = &l_1548;
    uint16_t l_1551 = 65528U;
    uint32_t **l_1584 = &g_1133;
    uint32_t l_1585 = 0xD640AD72UL;
    int16_t l_1586 = 0x6C5C;
    uint32_t l_1587 = 0xC643EC57UL;
    int32_t **l_1618 = (void*)0;
    int16_t *l_1730 = &l_1586;
    int16_t **l_1729 = &l_1730;
    int32_t l_1773 = (-1);
    int8_t l_1780 = 7;
    int16_t l_1781 = 8;
    int32_t l_1790 = 0;
    uint8_t l_1791 = 253U;
    int32_t *l_1924 = &g_322;
    const uint16_t l_1961 = 1U;
    int8_t l_1979 = 0xA9;
    uint32_t l_2015[2];
    const uint32_t l_2016 = 0xBFE8676FUL;
    int i;
    for (i = 0; i < 5; i++)
        l_30[i] = 0x4944C1A1L;
    for (i = 0; i < 2; i++)
        l_2015[i] = 0U;
    return p_14;
}



// Returns the address of g_65, a static variable, so a caller can retarget g_65 through the
// result. No parameter is read, and the one global it changes is g_43, by way of the loop counter.
static int32_t ** func_36(int32_t * p_37, uint32_t  p_38, union U0  p_39)
{ 
    int8_t *l_537[3][4] = {{&g_46[3],&g_46[3],(void*)0,&g_46[3]},{&g_46[3],&g_46[3],&g_46[3],(void*)0},{&g_46[3],(void*)0,(void*)0,&g_46[3]}};
    int32_t l_541 = 0;
    int32_t *l_545 = (void*)0;
    int32_t l_577 = 0x5232A828L;
    int32_t l_580[2];
    int32_t **l_601 = &l_545;
    uint16_t *l_611 = (void*)0;
    int16_t *l_634 = &g_108[0];
    int16_t **l_633 = &l_634;
    int32_t l_647 = 0x1A72C84EL;
    int16_t l_651 = 9;
    uint32_t l_675 = 0U;
    int16_t **l_708 = &l_634;
    uint8_t l_819 = 255U;
    int16_t l_823[5][5] = {{0x6F79,1,0x4D42,0xB10F,0xF6AB},{6,0xDBE6,0xDBE6,6,0},{0x6AA2,6,0x4D42,0xF6AB,1},{0x6AA2,0x4D42,0,0x4D42,0x6AA2},{6,0xB10F,0x6F79,0xF6AB,0xDBE6}};
    int32_t *l_956[5] = {&g_596[0],&g_596[0],&g_596[0],&g_596[0],&g_596[0]};
    uint32_t l_1023 = 4294967294U;
    uint32_t *l_1032 = (void*)0;
    uint32_t **l_1031 = &l_1032;
    int32_t l_1035 = 0x2E7C1E4AL;
    uint32_t l_1047[4][5][3] = {{{0x7D103F02L,0xFBCA8BFFUL,4294967295U},{6U,0x01C171E4L,4294967294U},{0x8A796EC2UL,0xFBCA8BFFUL,0xFBCA8BFFUL},{0x605492D4L,0x01C171E4L,0xB525F140UL},{0U,0xFBCA8BFFUL,0x742732DBL}},{{3U,0x01C171E4L,0x01C171E4L},{0x7D103F02L,0xFBCA8BFFUL,4294967295U},{6U,0x01C171E4L,4294967294U},{0x8A796EC2UL,0xFBCA8BFFUL,0xFBCA8BFFUL},{0x605492D4L,0x01C171E4L,0xB525F140UL}},{{0U,0xFBCA8BFFUL,0x742732DBL},{3U,0x01C171E4L,0x01C171E4L},{0x7D103F02L,0xFBCA8BFFUL,4294967295U},{6U,0x01C171E4L,4294967294U},{0x8A796EC2UL,0xFBCA8BFFUL,0xFBCA8BFFUL}},{{0x605492D4L,0x01C171E4L,0xB525F140UL},{0U,0xFBCA8BFFUL,0x742732DBL},{3U,0x01C171E4L,0x01C171E4L},{0x7D103F02L,0xFBCA8BFFUL,4294967295U},{6U,0x01C171E4L,4294967294U}}};
    const int8_t *l_1145 = &g_46[3];
    const int8_t **l_1144 = &l_1145;
    int32_t l_1204 = 0x7D4BBCE7L;
    uint16_t l_1216 = 1U;
    int32_t l_1222[5][4];
    uint32_t l_1240 = 0xE8440C47UL;
    int32_t l_1241 = 3;
    uint16_t l_1260 = 0xB1E6;
    int32_t l_1403 = 0;
    int32_t * const l_1410 = (void*)0;
    uint8_t l_1421 = 0x9A;
    uint8_t l_1489 = 250U;
    int32_t *l_1492 = &g_324;
    int32_t *l_1493 = &l_541;
    int32_t *l_1494[4][4][3] = {{{&g_322,&l_541,&l_541},{(void*)0,(void*)0,&g_324},{&l_1204,&l_541,&l_541},{&g_324,&l_541,(void*)0}},{{&l_1204,(void*)0,&l_1204},{(void*)0,&g_324,(void*)0},{&g_322,&g_322,&l_541},{&l_647,&g_324,&g_324}},{{&l_541,(void*)0,&l_541},{&l_647,&l_541,&l_647},{&g_322,&l_541,&l_541},{(void*)0,(void*)0,&g_324}},{{&l_1204,&l_541,&l_541},{&g_324,&l_541,(void*)0},{&l_1204,(void*)0,&l_1204},{(void*)0,&g_324,(void*)0}}};
    uint8_t l_1495 = 0xEB;
    int i, j, k;
    for (i = 0; i < 2; i++)
        l_580[i] = 0x18190023L;
    for (i = 0; i < 5; i++)
    {
        for (j = 0; j < 4; j++)
            l_1222[i][j] = 1;
    }
    // One pass with g_43 == 0, after which g_43 is 1 and the test fails. The body declares and
    // fills block-local variables, so the lasting effect is that g_43 goes from its earlier value
    // to 1.
    for (g_43 = 0; (g_43 <= 0); g_43 += 1)
    { 
        uint32_t l_533[1];
        int8_t **l_538 = (void*)0;
        int8_t *l_540 = &g_46[0];
        int8_t **l_539 = &l_540;
        int32_t l_543 = (-8);
        int32_t l_576 = 0;
        int32_t l_579[3];
        uint32_t l_582[4];
        int32_t **l_599 = (void*)0;
        int32_t *l_640 = &l_577;
        uint8_t l_652 = 0xCA;
        int32_t l_672 = (-1);
        int32_t l_673 = 0x6500FC51L;
        int16_t **l_707[2][1][5] = {{{&l_634,&l_634,&l_634,&l_634,&l_634}},{{&l_634,&l_634,&l_634,&l_634,&l_634}}};
        int32_t *l_740 = &g_322;
        const int32_t l_754 = 0xC9A96D5EUL;
        union U0 *l_794 = (void*)0;
        uint32_t l_817 = 0x7BB1E311L;
        const uint32_t l_854 = 0x905E2550UL;
        uint32_t l_863 = 0xFECE67DBUL;
        int32_t l_922 = 0x0EC50000L;
        uint16_t *l_962 = &g_175;
        uint32_t l_982 = 4294967295U;
        uint32_t *l_1169 = &g_142;
        uint32_t *l_1196 = &l_1047[1][4][0];
        uint32_t l_1199 = 0xDBA82FA2UL;
        uint32_t l_1213 = 1U;
        uint32_t l_1242 = 1U;
        int32_t l_1304[2][3][4] = {{{0xD08BCF37UL,(-8),0xD08BCF37UL,(-8)},{0xD08BCF37UL,(-8),0xD08BCF37UL,(-8)},{0xD08BCF37UL,(-8),0xD08BCF37UL,(-8)}},{{0xD08BCF37UL,(-8),0xD08BCF37UL,(-8)},{0xD08BCF37UL,(-8),0xD08BCF37UL,(-8)},{0xD08BCF37UL,(-8),0xD08BCF37UL,(-8)}}};
        int32_t l_1313 = 3;
        int32_t l_1364 = 1;
        uint8_t *l_1374 = &g_82;
        uint8_t **l_1373[2][3][2] = {{{&l_1374,&l_1374},{&l_1374,&l_1374},{&l_1374,&l_1374}},{{&l_1374,&l_1374},{&l_1374,&l_1374},{&l_1374,&l_1374}}};
        uint32_t l_1392[5];
        const int32_t *l_1408 = &l_580[0];
        int32_t l_1453[5][5] = {{(-5),0x4B08EC56L,0x0F8072A2L,0,0x4B08EC56L},{0,0x0F8072A2L,0x0F8072A2L,0,0},{0x8A9F073CUL,0,(-3),0x4B08EC56L,0x4B08EC56L},{(-5),0,(-5),0,0},{0x4B08EC56L,0x0F8072A2L,0,0x4B08EC56L,0}};
        uint32_t l_1454[1][3];
        int i, j, k;
        for (i = 0; i < 1; i++)
            l_533[i] = 0x3FB91262L;
        for (i = 0; i < 3; i++)
            l_579[i] = (-5);
        for (i = 0; i < 4; i++)
            l_582[i] = 4294967295U;
        for (i = 0; i < 5; i++)
            l_1392[i] = 4294967295U;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 3; j++)
                l_1454[i][j] = 4294967291U;
        }
    }
    // Lowers l_1495 from 0xEB to 0xEA. It is a local, so the change ends with the call.
    l_1495--;
    return &g_65;
}



// Begins by XORing *g_65 with -1, which flips all its bits, so g_65 must point at a valid int on
// entry. The flipped value then selects the arm. Both arms return from inside a loop whose start
// value meets its condition, so control does not come to the code after them. The result is a U0
// by value, with f0 == -2 from g_62 or -1 from l_524.
static union U0  func_47(uint8_t  p_48, const uint32_t * p_49)
{ 
    int32_t *l_332 = &g_324;
    int32_t *l_333[3];
    int8_t l_334 = 0xF9;
    int32_t l_335 = 1;
    uint8_t l_336 = 0x8A;
    int16_t *l_340 = &g_108[0];
    int16_t **l_341 = &l_340;
    union U0 l_349 = {0xBC3DA878UL};
    int8_t l_394 = (-6);
    int32_t l_423 = 0xF280FFB0UL;
    uint16_t l_447 = 0x8A54;
    int8_t *l_449 = &l_394;
    int8_t **l_448 = &l_449;
    int i;
    for (i = 0; i < 3; i++)
        l_333[i] = &g_324;
    (*g_65) ^= (-1);
    ++l_336;
    // The comma operator drops the comparison on its left, so the flipped *g_65 alone decides. The
    // first arm is taken unless *g_65 was -1 before the XOR: 5 becomes -6 and passes, while -1
    // becomes 0 and goes to the else arm.
    if ((((((-1) != p_48) & (~((void*)0 != &g_31[0]))) < (((*l_341) = l_340) == (void*)0)) , (*g_65)))
    { 
        for (g_82 = 0; (g_82 <= 0); g_82 += 1)
        { 
            union U0 l_344 = {-7};
            // Uses the global g_322 as the index, which leaves it at 3. The three pointers move
            // from g_324 to the local l_335, while l_332 keeps pointing at g_324.
            for (g_322 = 0; g_322 < 3; g_322 += 1)
            {
                l_333[g_322] = &l_335;
            }
            // g_142 is set to 0 and the first pass returns. Before that, g_175 is given the result
            // of comparing the addresses of g_46[0] and the local l_334, which is 0. As 0 <= 0 and
            // 0 <= 1 both hold, g_324 is ORed with 1.
            for (g_142 = 0; (g_142 <= 0); g_142 += 1)
            { 
                uint16_t *l_342 = &g_175;
                int32_t *l_343[5];
                int i;
                for (i = 0; i < 5; i++)
                    l_343[i] = &g_322;
                (*l_332) |= (((*l_342) = (&g_46[g_142] == &l_334)) <= (((p_49 != l_343[0]) && (l_344 , ((*g_154) && (((((safe_mod_func_uint8_t_u_u((safe_rshift_func_int16_t_s_s((-1), 10)), 246U)) & p_48) , 0xAF31) > 4U) , 0x8854FB94UL)))) != 0xC38C));
                return g_62;
            }
            (*l_332) = 0xB01AC9A1UL;
            for (g_24 = 0; (g_24 >= 0); g_24 -= 1)
            { 
                return g_62;
            }
        }
        l_333[1] = &l_335;
        return l_349;
    }
    else
    { 
        const int8_t l_392 = 0xDD;
        const int16_t l_396[1][1] = {{0x6CB0}};
        int8_t **l_451 = &l_449;
        int32_t **l_462 = &l_333[0];
        int i, j;
        // -14 is not below -23, so no pass runs and g_354 keeps its value. The visible effect is
        // g_322 == -14.
        for (g_322 = (-14); (g_322 < (-23)); g_322 = safe_sub_func_int16_t_s_s(g_322, 1))
        { 
            const int32_t *l_352 = &g_24;
            const int32_t **l_355 = &g_354;
            uint16_t l_395 = 0x426F;
            int32_t l_397 = 0x79BC6525L;
            uint8_t *l_437 = &g_99[0][1];
            int16_t l_440[3];
            union U0 l_446 = {3};
            int8_t **l_450 = &l_449;
            int16_t l_498 = 0xFC1B;
            int i;
            for (i = 0; i < 3; i++)
                l_440[i] = 1;
            (*l_355) = l_352;
        }
        // Sets g_318 to 0 and returns on the first pass.
        for (g_318 = 0; (g_318 <= 0); g_318 += 1)
        { 
            union U0 l_524[2][5][4] = {{{{0x7CC199DBL},{0x56A53778L},{0xC2E3D9B4UL},{0x78D8AB63L}},{{-1},{9},{0x1E5EDFC9L},{0}},{{0xC2E3D9B4UL},{0x7CC199DBL},{0x962FDF6AUL},{0x962FDF6AUL}},{{0xC2E3D9B4UL},{0xC2E3D9B4UL},{0x1E5EDFC9L},{2}},{{-1},{0x962FDF6AUL},{0xC2E3D9B4UL},{9}}},{{{0x7CC199DBL},{1},{0xEBCEED2DUL},{0xC2E3D9B4UL}},{{0x78D8AB63L},{1},{0x78D8AB63L},{9}},{{1},{0x962FDF6AUL},{-1},{2}},{{2},{0xC2E3D9B4UL},{0x7CC199DBL},{0x962FDF6AUL}},{{0},{0x7CC199DBL},{0x7CC199DBL},{0}}}};
            int i, j, k;
            // The element is initialised with 0x78D8AB63, whose low two bits are 11, so the caller
            // receives f0 == -1. It is copied out before the local array goes out of scope.
            return l_524[1][1][0];
        }
    }
    for (g_439 = 0; (g_439 < 5); g_439 = safe_add_func_int32_t_s_s(g_439, 7))
    { 
        (*l_332) = p_48;
        if (p_48)
            continue;
    }
    return g_62;
}



// Copies *p_52 into g_65 and returns 761, as long as g_146[1][0] still holds 0x362A02F9: narrowing
// to int16_t keeps 0x02F9. p_52 must not be null because it is dereferenced; passing &g_65 makes
// the copy a no-op. p_51, p_53 and p_54 are not read.
static const int16_t  func_50(int8_t * p_51, int32_t ** p_52, uint32_t  p_53, const int32_t * p_54)
{ 
    int32_t *l_328 = &g_324;
    int32_t **l_330 = (void*)0;
lbl_331:
    // The condition asks for equality with 15, and g_142 has just been set to 0, so the body is
    // skipped and g_142 stays 0.
    for (g_142 = 0; (g_142 == 15); g_142 = safe_add_func_int16_t_s_s(g_142, 5))
    { 
        int32_t *l_329[5];
        int i;
        for (i = 0; i < 5; i++)
            l_329[i] = &g_324;
        l_329[3] = l_328;
    }
    // Until this line l_330 is null. It has to point at g_65 before the store at the end goes
    // through it.
    l_330 = &g_65;
    // g_142 is 0 after the loop above, so the jump is not taken and the function goes straight on
    // to update g_65.
    if (g_142)
        goto lbl_331;
    (*l_330) = (*p_52);
    return g_146[1][0];
}



// Always returns null; its purpose lies in the stores to g_318, g_322 and g_324. func_72 must
// finish before func_60, since its result is func_60's argument, and it is given &g_65 rather than
// p_57, which is not read. func_60 yields 252, and the shift count is far above 31, so the helper
// returns 252 unshifted and g_322 is ORed with 0xFC: 0xCD7597B5 becomes 0xCD7597FD.
static int8_t * func_55(uint32_t  p_56, int32_t ** p_57)
{ 
    int32_t **l_75 = &g_65;
    int32_t l_312 = 2;
    // l_317, l_321 and l_323 stand for g_318, g_322 and g_324. g_318 becomes 0 if the low 16 bits
    // of p_56 are 2, because 0 - 2 equals g_62.f0 == -2, and 1 otherwise. The mask for g_324 is a
    // 0 or 1 shifted right by 6, which is 0, so g_324 ends at 0.
    uint32_t *l_317 = &g_318;
    int32_t *l_321 = &g_322;
    int32_t *l_323 = &g_324;
    int8_t *l_325 = (void*)0;
    (*l_323) &= (safe_rshift_func_int8_t_s_u(((((*l_321) |= (safe_sub_func_uint32_t_u_u((safe_rshift_func_uint16_t_u_u(func_60((g_62 , func_72(g_31[0], l_75))), (safe_add_func_int32_t_s_s(0xB50D4015UL, (l_312 > ((((*l_317) = (g_62.f0 != (safe_sub_func_int16_t_s_s((safe_rshift_func_int16_t_s_s(1, 13)), p_56)))) , &g_318) != g_319)))))), 0U))) , p_56) <= 0), 6));
    return l_325;
}



// Gives 252 for any argument: 4294967292 is 0xFFFFFFFC, and the uint8_t return type keeps the low
// byte 0xFC. p_61 is not read, but building it is what makes func_55 run func_72.
static uint8_t  func_60(union U0  p_61)
{ 
    uint32_t l_63 = 4294967292U;
    return l_63;
}



// Returns a copy of g_62. l_76 starts at 0, so the second large arm runs; on the way g_24 becomes
// 0, g_175 becomes 65521 and l_243[0] becomes null. p_74 is dereferenced and assigned, so it must
// not be null, and func_55 passes &g_65, which makes *p_74 and *l_153 the same variable.
static union U0  func_72(uint16_t  p_73, int32_t ** p_74)
{ 
    int32_t l_76 = 0;
    int32_t l_102 = 0;
    union U0 l_105 = {0xE4D36899UL};
    int32_t **l_153 = &g_65;
    int8_t l_166 = 9;
    const int8_t l_190 = 0xAF;
    int8_t l_203 = 0x77;
    int32_t l_217[3];
    uint32_t l_218[2][5] = {{0U,0U,0x155958A4L,0U,0U},{0U,0U,0x155958A4L,0U,0U}};
    union U0 *l_244 = &l_105;
    union U0 **l_243[5] = {&l_244,&l_244,&l_244,&l_244,&l_244};
    int32_t l_290 = 8;
    int32_t *l_304[5][3][5] = {{{&g_24,&g_24,&g_24,&l_217[2],&l_76},{(void*)0,&l_76,&l_217[2],&l_76,(void*)0},{&g_24,&l_76,&g_4,(void*)0,&l_76}},{{&g_4,(void*)0,&l_217[2],(void*)0,(void*)0},{&l_102,&g_24,&g_24,&g_24,&g_24},{&l_76,&g_24,&l_76,(void*)0,(void*)0}},{{&g_4,(void*)0,(void*)0,&g_24,(void*)0},{&l_217[2],&l_76,&g_4,&g_4,&l_102},{&g_4,&l_76,(void*)0,&l_102,&l_76}},{{&l_76,&g_24,&g_24,&l_76,&l_76},{&l_102,(void*)0,&l_76,&g_4,&l_102},{&g_4,&g_4,&l_76,&l_217[2],(void*)0}},{{&g_24,(void*)0,(void*)0,&g_4,(void*)0},{(void*)0,&l_76,&g_24,&l_76,&g_24},{&g_24,&g_24,&g_24,&l_102,(void*)0}}};
    uint32_t l_305[5];
    int i, j, k;
    for (i = 0; i < 3; i++)
        l_217[i] = 0;
    for (i = 0; i < 5; i++)
        l_305[i] = 0xEE5588E2UL;
    // l_76 has not been changed since it was set to 0, so this is false and control goes to the
    // else arm.
    if (l_76)
    { 
        uint8_t *l_81 = &g_82;
        int32_t l_100 = 0xA776A221UL;
        int8_t *l_101 = &g_46[3];
        int32_t l_202[5] = {(-4),(-4),(-4),(-4),(-4)};
        uint8_t l_214 = 0xF6;
        int i;
        g_64[1][0][0] = &g_65;
// The goto under the l_100 test returns here, which repeats the stores to g_46[3] and g_99[0][0]
// and takes g_82 down by one more.
lbl_208:
        l_102 |= ((safe_lshift_func_uint8_t_u_s(g_31[0], 4)) <= (safe_sub_func_int8_t_s_s(((*l_101) = (((*l_81)--) > (safe_div_func_int16_t_s_s((safe_add_func_uint32_t_u_u((safe_sub_func_uint32_t_u_u(((safe_rshift_func_uint16_t_u_s(((((+l_76) , (((4294967294U != (safe_div_func_uint8_t_u_u((safe_mul_func_uint16_t_u_u((0x2FC9 && (g_99[0][0] = (safe_unary_minus_func_uint32_t_u((g_65 == g_65))))), ((l_100 , &l_76) == &l_100))), g_46[3]))) , &g_46[1]) == l_81)) == l_76) <= 1), 14)) , l_76), 0x6EDA74E9L)), l_100)), p_73)))), 0xB5)));
// Reached again by goto from inside the loop when g_82 is non-zero. l_102 is reset to l_100 and
// p_73 starts over, while changes already made to globals stay in place.
lbl_176:
        l_102 = l_100;
        // The parameter doubles as counter, so the value passed in is lost. As a uint16_t, -5 is
        // 65531; steps of 2 pass 65535, wrap to 1 and would hit 29 exactly after 17 steps, since
        // 29 + 65536 - 65531 = 34.
        for (p_73 = (-5); (p_73 != 29); p_73 = safe_add_func_uint32_t_u_u(p_73, 2))
        { 
            uint32_t l_119 = 7U;
            int32_t l_128 = (-1);
            uint32_t *l_140 = (void*)0;
            uint32_t *l_141 = &g_142;
            uint32_t *l_145 = &g_146[2][4];
            const int32_t *l_147 = &g_24;
            uint8_t *l_152[4] = {&g_82,&g_82,&g_82,&g_82};
            int32_t l_204[2];
            union U0 l_209 = {0x9FCF63B4UL};
            int i;
            for (i = 0; i < 2; i++)
                l_204[i] = 0xB1258CBBUL;
            // The test changes much of the state it reads: it updates g_108[0], l_128, *p_74,
            // g_82, g_142 and, through l_145, g_146[2][4]. Evaluating it twice would not give the
            // same answer.
            if (((l_105 , g_46[2]) != (((((safe_mul_func_int8_t_s_s(((g_108[0] |= 0x38F1) , ((safe_mod_func_int32_t_s_s(((safe_rshift_func_uint8_t_u_u((safe_div_func_uint32_t_u_u(((((((safe_add_func_uint16_t_u_u((safe_div_func_uint32_t_u_u((l_119 < (safe_sub_func_int16_t_s_s((safe_mul_func_int8_t_s_s((l_128 = (safe_lshift_func_uint8_t_u_s((safe_lshift_func_int8_t_s_s(g_108[0], 2)), 1))), (~(safe_div_func_int8_t_s_s(((!(((((*p_74) = ((((!(0xB2 & (--(*l_81)))) || (safe_add_func_uint32_t_u_u(((*l_145) ^= ((safe_sub_func_int8_t_s_s(p_73, (l_105.f0 || (++(*l_141))))) , ((g_31[0] > g_99[0][0]) , g_24))), l_119))) < g_99[0][0]) , (*p_74))) != l_147) == p_73) != 0x142C)) == l_102), p_73))))), 4))), (-1))), p_73)) & l_105.f0) != 0x9A2C06FEUL) < l_100) < 1U) <= l_76), (*l_147))), g_99[0][0])) != l_100), l_100)) <= 0x4CBDEF93L)), (-3))) >= 0xE4B1) > l_105.f0) <= g_148) <= (*l_147))))
            { 
                int32_t l_165 = (-7);
                int32_t *l_167 = &l_76;
                (*g_154) = (((+(&g_46[3] == &g_46[3])) & (0U < (safe_mod_func_uint32_t_u_u((((&g_65 != (((void*)0 == l_152[2]) , l_153)) >= ((*l_101) = 0x0A)) || (l_100 == g_148)), p_73)))) , l_100);
                (*l_167) |= ((((safe_rshift_func_uint8_t_u_s(((((g_62.f0 , (g_62 , (((((g_62 , (safe_mod_func_uint32_t_u_u(((*l_141) ^= g_108[0]), (safe_rshift_func_uint16_t_u_s((+((-1) >= ((safe_rshift_func_int8_t_s_u(((void*)0 == p_74), (((!g_24) < (((6U ^ 65530U) & g_148) & p_73)) ^ p_73))) > l_165))), 13))))) , &g_46[3]) == (void*)0) && l_165) & g_108[0]))) >= 0x9035) != p_73) , l_100), 0)) <= p_73) && l_166) , (-7));
            }
            else
            { 
                uint8_t l_168 = 0xE6;
                const int32_t *l_173 = &l_128;
                int32_t l_196 = (-1);
                int32_t l_198 = 0x5DA70D91L;
                int32_t l_199 = 0x961D603AUL;
                int32_t l_200[3][2];
                int i, j;
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_200[i][j] = 0x034FB26FL;
                }
                if (((l_168 != ((void*)0 != l_152[0])) < (safe_rshift_func_uint16_t_u_s((safe_lshift_func_int16_t_s_u(p_73, 2)), (g_146[3][4] , (l_173 == l_173))))))
                { 
                    uint16_t *l_174 = &g_175;
                    l_128 = (((*l_174) = 0xFAD9) != (((&g_31[0] != (void*)0) | ((void*)0 == &g_82)) ^ p_73));
                    if (g_82)
                        goto lbl_176;
                }
                else
                { 
                    int16_t *l_191 = &g_108[0];
                    int16_t l_192 = 0xD1CA;
                    const union U0 **l_193 = (void*)0;
                    union U0 *l_195[2][2] = {{&g_62,&g_62},{&g_62,&g_62}};
                    union U0 **l_194 = &l_195[1][1];
                    int32_t *l_197[1][5][3] = {{{&l_128,&l_128,(void*)0},{&l_76,(void*)0,(void*)0},{(void*)0,&l_102,&l_100},{&l_76,&l_102,&l_76},{&l_128,(void*)0,&l_102}}};
                    int32_t l_201 = 0x0EF736EDL;
                    uint16_t l_205 = 65535U;
                    int i, j, k;
                    (*l_194) = ((safe_mul_func_int16_t_s_s((+((safe_rshift_func_int16_t_s_s(g_24, 3)) > p_73)), ((g_31[0] && (safe_sub_func_uint16_t_u_u(p_73, g_62.f0))) , (safe_mod_func_uint8_t_u_u(p_73, (safe_add_func_uint32_t_u_u(((*l_173) < ((((*l_191) = ((g_108[0] , (safe_div_func_int32_t_s_s(((0x371FA290L && l_190) , p_73), p_73))) < g_46[3])) > (*l_147)) <= g_31[0])), l_192))))))) , (void*)0);
                    l_205++;
                    (*p_74) = (*p_74);
                }
                return l_105;
            }
            if (l_100)
                goto lbl_208;
            for (l_102 = 3; (l_102 >= 0); l_102 -= 1)
            { 
                for (l_76 = 1; (l_76 <= 4); l_76 += 1)
                { 
                    int i;
                    (*l_153) = &l_202[l_76];
                }
                return l_209;
            }
            (*p_74) = (*p_74);
            (*p_74) = (*p_74);
        }
        l_202[2] = (p_73 || (safe_sub_func_uint8_t_u_u((safe_rshift_func_uint8_t_u_s(l_214, 7)), g_46[1])));
    }
    else
    { 
        int32_t *l_215 = &l_76;
        int32_t *l_216[4][4] = {{&g_24,&g_24,&g_24,&g_24},{&g_24,&l_76,&l_76,&g_24},{&l_76,&g_24,&l_76,&l_76},{&g_24,&g_24,&g_24,&g_24}};
        union U0 l_296 = {0x827F570CUL};
        uint32_t l_303 = 0U;
        int i, j;
lbl_292:
        l_218[0][4]++;
        // 0 is not <= -10, so the body is skipped and g_24 is left at 0. The later test "g_24 ||"
        // therefore has to evaluate its right-hand side.
        for (g_24 = 0; (g_24 <= (-10)); g_24 = safe_sub_func_int32_t_s_s(g_24, 4))
        { 
            return g_62;
        }
        // Runs for l_203 from 3 to 0 and ends with -1. l_242 and l_271 are declared inside, so
        // they start afresh at -1 and -9 in each pass.
        for (l_203 = 3; (l_203 >= 0); l_203 -= 1)
        { 
            int8_t l_242 = (-1);
            uint16_t * const l_259 = &g_175;
            int32_t l_271 = (-9);
            int16_t *l_291[2];
            int i;
            for (i = 0; i < 2; i++)
                l_291[i] = (void*)0;
            // Makes one pass, with l_76 == 0, and leaves l_76 at -1. Index expressions such as
            // l_76 + 3 and l_76 + 2 therefore mean g_146[3][2] and stay inside the [4][5] array.
            for (l_76 = 0; (l_76 >= 0); l_76 -= 1)
            { 
                union U0 *l_226 = &l_105;
                union U0 **l_225 = &l_226;
                int32_t l_252 = 0xEE976175UL;
                int16_t *l_253 = &g_108[l_76];
                uint32_t *l_262 = (void*)0;
                uint32_t *l_263 = &g_146[(l_76 + 3)][(l_76 + 2)];
                int32_t l_264 = 0xBCB58D82UL;
                int i, j;
                // The long division is dropped by a comma operator, and l_243[0] is set to null.
                // l_225 is not null, so the inner comparison is 1, 0x31 <= 1 is 0, and l_102 is
                // cleared.
                l_102 &= (0x31 <= (l_225 != (l_243[0] = ((safe_div_func_uint8_t_u_u((((safe_add_func_int8_t_s_s((((1U && (safe_mod_func_uint32_t_u_u((safe_rshift_func_uint8_t_u_s((((7U ^ (((safe_div_func_uint16_t_u_u((safe_mul_func_int16_t_s_s(g_146[(l_76 + 3)][(l_203 + 1)], (safe_mul_func_int16_t_s_s(((((g_146[(l_76 + 3)][(l_76 + 2)] >= (&g_146[l_76][l_203] != g_241)) >= g_108[l_76]) || g_108[l_76]) && 1U), 0x8194)))), g_146[2][1])) && (-9)) != p_73)) & l_242) & g_108[0]), 4)), p_73))) || (*g_154)) && p_73), p_73)) > p_73) ^ 0U), p_73)) , (void*)0))));
                // The store through l_263 to g_146[3][2] stands to the right of a ||, so it
                // happens only if the product on the left is 0. With the initial values the
                // factors are 0xA1 and 1, because 0 >= g_108[0] holds for the negative 0xF0EF, and
                // the array is left alone.
                l_264 ^= (safe_div_func_int32_t_s_s((g_24 || (((safe_mul_func_uint16_t_u_u(g_99[0][1], (((l_252 = (safe_rshift_func_int16_t_s_u((!((*g_241) >= g_146[l_76][l_203])), 6))) && 0x4AAEEB24L) >= ((*l_253) = g_108[l_76])))) || ((*l_263) = (safe_unary_minus_func_int32_t_s((safe_add_func_uint16_t_u_u(p_73, (safe_mod_func_uint16_t_u_u((l_259 == ((safe_add_func_int32_t_s_s(g_146[l_76][l_203], 0xD67DD478UL)) , (void*)0)), g_46[3])))))))) , g_142)), 0xB727EF45UL));
                // With a non-zero p_73 the copy to *p_74 is skipped. The continue still executes
                // the decrement, so the loop ends after this pass in either case.
                if (p_73)
                    continue;
                (*p_74) = (*l_153);
            }
            // l_242 is -1 and is not assigned in the loop, so each pass goes on to the next l_203
            // from here.
            if (l_242)
                continue;
            (*g_154) &= (safe_mul_func_int8_t_s_s((safe_sub_func_int16_t_s_s((g_108[0] = (((safe_mul_func_int16_t_s_s(((l_271 = g_99[0][0]) , (safe_add_func_uint32_t_u_u(0xF2CD2CC1UL, (safe_sub_func_uint16_t_u_u((safe_mul_func_int16_t_s_s((&g_175 == (void*)0), (l_271 ^ ((safe_mod_func_int32_t_s_s((safe_div_func_int16_t_s_s(0x0351, ((*l_259) = (safe_mod_func_uint8_t_u_u((safe_mul_func_uint8_t_u_u((p_73 , ((safe_sub_func_int16_t_s_s(((((safe_div_func_uint32_t_u_u(l_290, l_242)) > 0x6ADBC7CBL) & 0xA4) ^ 0xC7DB), 0xC804)) , 0xD0)), l_242)), (-5)))))), p_73)) < l_242)))), l_271))))), g_108[0])) , p_73) & 0xF27C)), g_99[0][0])), g_99[0][1]));
            if (g_62.f0)
                goto lbl_292;
            for (l_102 = 3; (l_102 >= 0); l_102 -= 1)
            { 
                int32_t l_293 = 0x7F327632L;
                int8_t *l_299 = &g_46[0];
                const union U0 l_300[2][5][4] = {{{{0xE4D445BEUL},{0xDFF7F0D0UL},{7},{1}},{{6},{-1},{-1},{6}},{{-10},{0x2B56A3F8L},{6},{0xD0B7D4B8UL}},{{4},{1},{1},{0xBA5F859EUL}},{{0xCA537B53UL},{-2},{0xBA408216UL},{0xBA5F859EUL}}},{{{0x2B56A3F8L},{1},{-1},{0xD0B7D4B8UL}},{{0xDFF7F0D0UL},{0x2B56A3F8L},{0xDFF7F0D0UL},{6}},{{0xBA408216UL},{-1},{0xE4D445BEUL},{1}},{{0xBA5F859EUL},{0xDFF7F0D0UL},{0xD0B7D4B8UL},{-1}},{{0xDC51DCCFUL},{7},{0xD0B7D4B8UL},{-2}}}};
                int i, j, k;
                l_293 = g_146[l_102][l_102];
                for (g_142 = 0; (g_142 != 30); g_142 = safe_add_func_int8_t_s_s(g_142, 2))
                { 
                    return l_296;
                }
                (*l_215) ^= (safe_div_func_int8_t_s_s((((*l_299) = (-1)) >= ((l_300[0][3][1] , p_73) , ((safe_lshift_func_int16_t_s_u(l_303, 15)) , p_73))), p_73));
            }
        }
        (*p_74) = l_304[3][2][3];
    }
    ++l_305[2];
    // g_175 is a uint16_t, so -15 is stored as 65521. That differs from 55, and the first pass
    // returns with g_175 still at 65521.
    for (g_175 = (-15); (g_175 != 55); g_175++)
    { 
        return g_62;
    }
    return g_62;
}





int main (void)
{
    int i, j, k;
    // 0 keeps transparent_crc quiet. Setting it non-zero prints the running checksum for each
    // variable, which shows where two runs first part.
    int print_hash_value = 0;
    platform_main_begin();
    // The table has to exist before the first transparent_crc call, which looks up its entries.
    crc32_gentab();
    // Must precede the hashing, as g_4, g_24 and g_142 receive their final values here. The
    // returned -4 is dropped and does not count towards the checksum.
    func_1();
    // First value hashed, 0x02071B18 after func_1. A CRC depends on order, so these calls cannot
    // be rearranged without changing the result.
    transparent_crc(g_4, "g_4", print_hash_value);
    // The limits mirror the declared size [4][5][4], which makes 80 values with the last index
    // moving fastest. func_1 ORs 0 into element [3][0][1], so it still enters as 4.
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 5; j++)
        {
            for (k = 0; k < 4; k++)
            {
                transparent_crc(g_11[i][j][k], "g_11[i][j][k]", print_hash_value);

            }
        }
    }
    // Hashed as 0, not as its initial 1, because func_1 stores the result of its first test here
    // through g_154.
    transparent_crc(g_24, "g_24", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_31[i], "g_31[i]", print_hash_value);

    }
    transparent_crc(g_43, "g_43", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_46[i], "g_46[i]", print_hash_value);

    }
    // Enters as -2, the two bits kept from the initialiser, and not as the 32-bit constant written
    // there.
    transparent_crc(g_62.f0, "g_62.f0", print_hash_value);
    transparent_crc(g_82, "g_82", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_99[i][j], "g_99[i][j]", print_hash_value);

        }
    }
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_108[i], "g_108[i]", print_hash_value);

    }
    // Enters as 7, the start value of a loop in func_1 whose body does not run.
    transparent_crc(g_142, "g_142", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 5; j++)
        {
            transparent_crc(g_146[i][j], "g_146[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_148, "g_148", print_hash_value);
    transparent_crc(g_175, "g_175", print_hash_value);
    transparent_crc(g_318, "g_318", print_hash_value);
    transparent_crc(g_320, "g_320", print_hash_value);
    transparent_crc(g_322, "g_322", print_hash_value);
    transparent_crc(g_324, "g_324", print_hash_value);
    transparent_crc(g_410, "g_410", print_hash_value);
    transparent_crc(g_439, "g_439", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 2; j++)
        {
            for (k = 0; k < 3; k++)
            {
                transparent_crc(g_542[i][j][k], "g_542[i][j][k]", print_hash_value);

            }
        }
    }
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_596[i], "g_596[i]", print_hash_value);

    }
    transparent_crc(g_606, "g_606", print_hash_value);
    transparent_crc(g_650, "g_650", print_hash_value);
    transparent_crc(g_719, "g_719", print_hash_value);
    transparent_crc(g_757, "g_757", print_hash_value);
    // Each row enters as -1, -2, -1, since the initialisers end in binary 11, 10 and 11.
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_789[i][j].f0, "g_789[i][j].f0", print_hash_value);

        }
    }
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_838[i], "g_838[i]", print_hash_value);

    }
    transparent_crc(g_858, "g_858", print_hash_value);
    transparent_crc(g_1008.f0, "g_1008.f0", print_hash_value);
    transparent_crc(g_1078, "g_1078", print_hash_value);
    transparent_crc(g_1126, "g_1126", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_1365[i], "g_1365[i]", print_hash_value);

    }
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_1462[i], "g_1462[i]", print_hash_value);

    }
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 5; j++)
        {
            transparent_crc(g_1536[i][j], "g_1536[i][j]", print_hash_value);

        }
    }
    // func_1 leaves its last loop on the first pass, so this enters as 0 instead of 255.
    transparent_crc(g_1641, "g_1641", print_hash_value);
    // -6 ends in binary 10, so the 2-bit field holds -2. The member is read through a volatile
    // union, which makes this a real load.
    transparent_crc(g_1673.f0, "g_1673.f0", print_hash_value);
    transparent_crc(g_2117, "g_2117", print_hash_value);
    transparent_crc(g_2221, "g_2221", print_hash_value);
    // The final XOR with all ones completes the CRC-32 and belongs after the last value. A value
    // hashed after this call would not be part of the reported number.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
