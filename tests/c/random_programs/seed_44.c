/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 44 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --no-unions --no-bitfields --max-funcs 4 --max-block-depth 3 --max-block-size 4 --max-array-dim 2 --max-array-len-per-dim 4 --max-struct-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Pushes static globals through a nested chain of calls and reduces the outcome to one CRC-32
// checksum. In func_1 the value of func_13 goes into func_8, the pointer from func_8 goes into
// func_5, and the result of func_5 lands in g_122. The real output is the side effects: func_13
// changes g_4, g_22, g_24 and g_27, func_1 sets g_104, and func_5 updates g_92. main ignores the
// return value and hashes the integer globals afterwards, in a fixed order on which the checksum
// depends.
static long __undefined;


struct S0 {
   volatile uint8_t  f0;
   volatile uint32_t  f1;
   volatile int32_t  f2;
   uint32_t  f3;
   int8_t  f4;
};

struct S1 {
   int32_t  f0;
   volatile int32_t  f1;
   uint8_t  f2;
   uint32_t  f3;
};


static struct S1 g_4 = {0x16580849L,0x845D811FUL,5U,6U};
// 0xAD81 is above the int16_t maximum, so on the usual two's complement targets each element holds
// -21119. The sign matters later, both in the comparison with -7 in func_1 and in the XOR in
// func_5.
static int16_t g_21[4][2] = {{0xAD81,0xAD81},{0xAD81,0xAD81},{0xAD81,0xAD81},{0xAD81,0xAD81}};
static struct S0 g_22 = {1U,0xDB6084EDUL,0x0223DEC9L,4294967293U,8};
static int32_t g_24[2][3] = {{0x39281C1DL,0x0DFE9F48L,0x0DFE9F48L},{0x39281C1DL,0x0DFE9F48L,0x0DFE9F48L}};
static struct S1 g_27 = {-1,-2,0x30,0x85D06F62UL};
static volatile struct S1 g_42 = {0,0x29335309L,0U,0x48A24E22L};
static volatile struct S1 *g_41 = &g_42;
static volatile struct S1 * volatile *g_40 = &g_41;
static int32_t *g_58 = &g_24[0][0];
static int8_t g_81[4][2] = {{(-1),(-1)},{(-1),(-1)},{(-1),(-1)},{(-1),(-1)}};
static struct S0 g_87 = {247U,0x323B5E53L,0x9B4DC16DUL,4294967295U,2};
static struct S0 * volatile g_86 = &g_87;
static int32_t g_92[1][2] = {{(-1),(-1)}};
static int32_t * volatile g_91[1] = {&g_92[0][1]};
static uint32_t g_101 = 1U;
static int32_t g_104 = 0x922964CBUL;
// g_122 points at this pointer, so *g_122 follows any change made to g_123.
static struct S1 *g_123 = &g_4;
static struct S1 **g_122 = &g_123;



static int32_t  func_1(void);
static struct S1 ** func_5(struct S1 * p_6, int32_t  p_7);
static struct S1 * func_8(uint16_t  p_9, int16_t  p_10, int32_t  p_11, int8_t  p_12);
static uint16_t  func_13(const int32_t  p_14, struct S1 * const * p_15, uint16_t  p_16, int8_t  p_17, struct S1 * const  p_18);




// Returns l_124, which stays 0, so the effect of a call has to be read from the globals. l_2 and
// l_20 both hold the address of l_3, so a store through either one changes the pointer that
// func_13 can reach through p_15.
static int32_t  func_1(void)
{ 
    struct S1 *l_3 = &g_4;
    struct S1 **l_2 = &l_3;
    int32_t l_19 = 0x466BC657L;
    struct S1 **l_20 = &l_3;
    int32_t *l_95 = &l_19;
    int32_t **l_94 = &l_95;
    uint32_t *l_100[3][1];
    int32_t l_102 = 0x82763D23UL;
    int32_t *l_103 = &g_104;
    int32_t l_124 = 0;
    int i, j;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
            l_100[i][j] = &g_101;
    }
    (*l_2) = (void*)0;
    // The third argument of func_8 also stores into g_104. g_21[1][0] is -21119, so the test
    // against -7 gives 0, the shift keeps 0 in l_102, and the later comparisons with l_19 and
    // g_4.f3 (6) give 0 too. The product is therefore 0 and g_104 becomes 0. C leaves the order of
    // argument evaluation open, but func_13 touches neither g_104 nor l_19, so the result is the
    // same either way.
    g_122 = func_5(func_8(func_13(g_4.f1, &l_3, l_19, l_19, ((*l_20) = (void*)0)), ((void*)0 != l_94), ((*l_103) = (safe_mul_func_uint16_t_u_u((((l_102 = (safe_rshift_func_int8_t_s_u(((g_21[1][0] > (-7)) < (-1)), (*l_95)))) > (*l_95)) >= g_4.f3), (**l_94)))), (*l_95)), g_21[0][1]);
    return l_124;
}



// Works through a side effect and hands g_122 back unchanged, so the assignment in func_1 stores
// the value g_122 already had. p_6 is not read.
static struct S1 ** func_5(struct S1 * p_6, int32_t  p_7)
{ 
    int32_t *l_119 = &g_92[0][0];
    struct S1 *l_121 = &g_4;
    struct S1 **l_120[2];
    int i;
    for (i = 0; i < 2; i++)
        l_120[i] = &l_121;
    // The pointer moves to g_92[0][1] before the XOR, so g_92[0][0] keeps its -1. With p_7 at
    // -21119 the result is -1 ^ -21119 = 21118.
    l_119 = &g_92[0][1];
    (*l_119) ^= p_7;
    return g_122;
}



// Returns the address of g_4 whatever the arguments are. The pointer stays valid after the return
// because g_4 has static storage.
static struct S1 * func_8(uint16_t  p_9, int16_t  p_10, int32_t  p_11, int8_t  p_12)
{ 
    int32_t *l_105 = &g_92[0][1];
    int32_t *l_106 = &g_24[0][0];
    int32_t *l_107 = &g_92[0][1];
    int32_t *l_108 = &g_24[0][0];
    int32_t *l_109 = &g_92[0][1];
    int32_t *l_110 = &g_24[0][2];
    int32_t *l_111 = &g_92[0][1];
    int32_t *l_112 = (void*)0;
    int32_t *l_113 = &g_24[0][0];
    int32_t l_114 = 1;
    int32_t *l_115[4] = {(void*)0,(void*)0,(void*)0,(void*)0};
    uint32_t l_116 = 0x377C446CL;
    int i;
    l_116++;
    return &g_4;
}



// Returns l_56, which is still 1 at the end of the path taken from func_1. On the way it leaves
// g_4.f2 at 2, g_24[0][0] at 1, g_22.f4 at -25, and a copy of g_4 in g_27.
static uint16_t  func_13(const int32_t  p_14, struct S1 * const * p_15, uint16_t  p_16, int8_t  p_17, struct S1 * const  p_18)
{ 
    uint32_t l_32 = 4294967290U;
    int32_t l_56 = 1;
    int8_t l_63[4][1] = {{0x2B},{(-6)},{0x2B},{(-6)}};
    int32_t l_65 = 0x2C906C22L;
    int i, j;
    // The incoming p_17 is overwritten here and serves as a counter for two passes, 0 and 1. It is
    // also the column index into g_21, which has two columns.
    for (p_17 = 0; (p_17 <= 1); p_17 += 1)
    { 
        int32_t *l_28 = &g_24[1][1];
        int32_t *l_29 = &g_24[0][1];
        int32_t *l_30 = &g_24[0][0];
        int32_t *l_31[2];
        int32_t **l_72 = &l_30;
        int32_t l_73 = 0x910F8796UL;
        const uint32_t l_83 = 0x63F3D54CL;
        int i;
        for (i = 0; i < 2; i++)
            l_31[i] = &g_24[0][1];
        // The global field g_4.f2 is the loop counter, so its progress is visible in the struct
        // copy made below. g_27.f2 ends as 1 from the last copy, while g_4.f2 itself leaves the
        // loop as 2.
        for (g_4.f2 = 0; (g_4.f2 <= 1); g_4.f2 += 1)
        { 
            int i, j;
            // The row index reaches at most 2, inside the four rows of g_21. The elements are
            // nonzero, so this branch runs: the comparison gives 1 and the mask reduces g_24[0][0]
            // from 0x39281C1D to its lowest bit, 1.
            if (g_21[(g_4.f2 + 1)][p_17])
            { 
                int32_t *l_23 = &g_24[0][0];
                int32_t **l_25 = &l_23;
                struct S1 *l_26 = &g_27;
                int i, j;
                (*l_23) &= ((g_22 , 65535U) != g_21[g_4.f2][p_17]);
                (*l_25) = l_23;
                (*l_26) = g_4;
            }
            else
            { 
                return g_22.f2;
            }
            if (g_24[1][1])
                continue;
        }
        // l_32 is unsigned. The first pass takes it from 4294967290 to 4294967289; the second
        // starts from the 19 left by the loop below and gives 18.
        l_32--;
        // 19 is not 42, so the equality fails at once and only the assignment of 19 takes effect.
        for (l_32 = 19; (l_32 == 42); ++l_32)
        { 
            uint32_t l_37[3][3] = {{0x9B223541UL,0x0538E0EAL,0x9B223541UL},{0x9B223541UL,0x0538E0EAL,0x9B223541UL},{0x9B223541UL,0x0538E0EAL,0x9B223541UL}};
            int32_t *l_45 = &g_24[1][1];
            uint8_t l_55[1];
            int32_t l_64 = 0x08F1B1E9L;
            int i, j;
            for (i = 0; i < 1; i++)
                l_55[i] = 0xC2;
            l_37[0][0]++;
            // g_22.f4 is a signed int8_t, which lets the countdown finish at -1. The values 1 and
            // 0 keep the indexes into g_24 and g_21 in range.
            for (g_22.f4 = 1; (g_22.f4 >= 0); g_22.f4 -= 1)
            { 
                const uint32_t l_57 = 1U;
                int i, j;
                if (g_24[g_22.f4][(g_22.f4 + 1)])
                    break;
                g_40 = g_40;
                g_24[p_17][p_17] = ((safe_rshift_func_int8_t_s_s((g_21[(g_22.f4 + 1)][g_22.f4] , ((void*)0 != l_45)), (l_32 ^ (safe_mul_func_uint16_t_u_u((safe_unary_minus_func_uint8_t_u((((((safe_rshift_func_uint8_t_u_s(g_24[1][0], 0)) <= ((*l_29) ^ (g_27.f2++))) == (safe_add_func_int32_t_s_s(l_55[0], (l_56 != (0x3A2A ^ g_4.f2))))) == g_21[3][1]) == l_57))), g_42.f2))))) & 0x34);
            }
            for (g_27.f0 = 0; (g_27.f0 <= 0); g_27.f0 += 1)
            { 
                int i, j;
                g_58 = &g_24[p_17][p_17];
                g_24[p_17][p_17] = l_55[g_27.f0];
                (*l_45) &= 8;
            }
            l_65 ^= (safe_add_func_int32_t_s_s((*l_45), (safe_add_func_int16_t_s_s((((void*)0 == &p_18) < (((l_63[1][0] && g_24[1][1]) > g_22.f3) , 0xC9AC7196UL)), (((1U || (l_64 = p_14)) , (void*)0) == (void*)0)))));
        }
        // 0 is not -3, so the body is skipped and g_22.f4 is left at 0.
        for (g_22.f4 = 0; (g_22.f4 == (-3)); g_22.f4--)
        { 
            int8_t *l_80 = &g_81[3][0];
            int32_t l_82 = 1;
            l_65 ^= (safe_mod_func_int8_t_s_s(((safe_add_func_uint8_t_u_u(g_27.f0, (&g_58 == (l_72 = &g_58)))) <= (((*l_30) = (l_29 == &g_24[1][1])) ^ l_63[3][0])), ((l_73 , (((((g_27.f1 < ((safe_add_func_uint32_t_u_u((safe_rshift_func_int8_t_s_s(((*l_80) = ((safe_mod_func_uint32_t_u_u(p_17, 0x13769207L)) >= p_16)), l_82)), p_14)) > 0U)) == p_17) && 0xD2) ^ g_22.f4) > p_17)) && l_83)));
            (*l_30) &= p_16;
        }
    }
    // -25 is not greater than -13, so control goes straight to the return. g_22.f4 keeps -25, and
    // that is the value main hashes.
    for (g_22.f4 = (-25); (g_22.f4 > (-13)); ++g_22.f4)
    { 
        for (g_4.f2 = 0; (g_4.f2 <= 1); g_4.f2 += 1)
        { 
            int32_t *l_90 = (void*)0;
            int32_t *l_93 = &g_92[0][1];
            int i, j;
            (*g_86) = g_22;
            (*l_93) |= (g_81[g_4.f2][g_4.f2] != (safe_div_func_int8_t_s_s(g_81[(g_4.f2 + 2)][g_4.f2], g_24[g_4.f2][g_4.f2])));
            // Leaves the function during the first inner pass, while g_4.f2 is still 0.
            return g_87.f1;
        }
    }
    return l_56;
}





int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    // The table must exist before transparent_crc is called. With print_hash_value at 0, the
    // separate values are not printed.
    crc32_gentab();
    func_1();
    transparent_crc(g_4.f0, "g_4.f0", print_hash_value);
    transparent_crc(g_4.f1, "g_4.f1", print_hash_value);
    transparent_crc(g_4.f2, "g_4.f2", print_hash_value);
    transparent_crc(g_4.f3, "g_4.f3", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_21[i][j], "g_21[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_22.f0, "g_22.f0", print_hash_value);
    transparent_crc(g_22.f1, "g_22.f1", print_hash_value);
    transparent_crc(g_22.f2, "g_22.f2", print_hash_value);
    transparent_crc(g_22.f3, "g_22.f3", print_hash_value);
    transparent_crc(g_22.f4, "g_22.f4", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_24[i][j], "g_24[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_27.f0, "g_27.f0", print_hash_value);
    transparent_crc(g_27.f1, "g_27.f1", print_hash_value);
    transparent_crc(g_27.f2, "g_27.f2", print_hash_value);
    transparent_crc(g_27.f3, "g_27.f3", print_hash_value);
    transparent_crc(g_42.f0, "g_42.f0", print_hash_value);
    transparent_crc(g_42.f1, "g_42.f1", print_hash_value);
    transparent_crc(g_42.f2, "g_42.f2", print_hash_value);
    transparent_crc(g_42.f3, "g_42.f3", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_81[i][j], "g_81[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_87.f0, "g_87.f0", print_hash_value);
    transparent_crc(g_87.f1, "g_87.f1", print_hash_value);
    transparent_crc(g_87.f2, "g_87.f2", print_hash_value);
    transparent_crc(g_87.f3, "g_87.f3", print_hash_value);
    transparent_crc(g_87.f4, "g_87.f4", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_92[i][j], "g_92[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_101, "g_101", print_hash_value);
    transparent_crc(g_104, "g_104", print_hash_value);
    // The XOR applies the final bit inversion of CRC-32 to the running value.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
