/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 56 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --no-unions --no-bitfields --max-funcs 4 --max-block-depth 3 --max-block-size 4 --max-array-dim 2 --max-array-len-per-dim 4 --max-struct-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Runs one fixed computation on static globals, then folds the integer ones into a CRC32 that main
// passes to platform_main_end. main calls func_1 once and drops the struct it returns, so its work
// reaches the checksum only through globals. g_2 starts at 1, which selects the first branch of
// func_1; that branch uses g_2 and g_4[1][1] as loop counters and leaves both at 0. The branch for
// g_2 equal to 0 goes through func_54, func_48 and func_44, which work on the shared g_4, g_21,
// g_68 and g_69.
static long __undefined;


// The const member f1 makes whole-struct assignment a compile error, so an object of this type
// gets its f1 from its initializer.
struct S0 {
   uint32_t  f0;
   const int32_t  f1;
   volatile uint32_t  f2;
   volatile int8_t  f3;
};

// Without const members, one object can be copied over another, as func_44 does through l_66.
struct S1 {
   int32_t  f0;
   uint32_t  f1;
   int32_t  f2;
};


static uint8_t g_2 = 0x01;
// The constant exceeds the int32_t range and wraps to -1620227571. What matters to func_1 is that
// it is nonzero, since its loops break on g_4[1][0] and g_4[1][1].
static int32_t g_4[3][2] = {{0x9F6D4A0DUL,0x9F6D4A0DUL},{0x9F6D4A0DUL,0x9F6D4A0DUL},{0x9F6D4A0DUL,0x9F6D4A0DUL}};
static int32_t *g_21[1] = {&g_4[2][0]};
// 0x94 does not fit int8_t, so f3 holds -108.
static struct S0 g_39 = {0x108C6EC2L,-1,4294967291U,0x94};
static struct S1 g_69 = {1,7U,1};
static struct S1 *g_68 = &g_69;
static int8_t g_105 = (-1);
static int32_t ** volatile g_111 = (void*)0;



static struct S1  func_1(void);
static const int8_t  func_44(uint8_t  p_45, int32_t ** p_46, uint32_t  p_47);
static uint16_t  func_48(int32_t ** p_49, int32_t ** p_50, uint32_t  p_51, int8_t  p_52, int32_t ** p_53);
static int32_t ** func_54(uint32_t  p_55, int32_t * const * p_56, int32_t * const  p_57);




// The result shows which branch ran: {0x1215010C, 4294967290, -1} after the first one, {-2,
// 0xC46A8985, -1} from inside the second.
static struct S1  func_1(void)
{ 
    int32_t l_5 = 0xDE0184DCUL;
    int32_t l_10 = 0xD07DDBF4UL;
    int32_t l_11 = 0x9C79EBEFUL;
    int32_t l_12 = (-1);
    int32_t l_14 = 0xE320525CUL;
    int32_t l_15[2][4] = {{0,(-4),0,(-4)},{0,(-4),0,(-4)}};
    uint16_t l_34 = 65526U;
    int32_t l_106 = 0xE6D3FFD8UL;
    int32_t *l_112 = &g_69.f2;
    struct S1 l_113[1][3] = {{{0x1215010CL,4294967290U,-1},{0x1215010CL,4294967290U,-1},{0x1215010CL,4294967290U,-1}}};
    int i, j;
    if (g_2)
    { 
        int16_t l_3[2][2];
        int32_t *l_6 = &g_4[1][1];
        int32_t *l_7 = &g_4[1][1];
        int32_t *l_8 = (void*)0;
        int32_t *l_9[1];
        int8_t l_13 = (-1);
        uint32_t l_16 = 0x16DA84B5L;
        int i, j;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 2; j++)
                l_3[i][j] = 1;
        }
        for (i = 0; i < 1; i++)
            l_9[i] = &g_4[1][1];
        // The counters are globals, so their values at the break survive the function. With g_2 =
        // 0 and g_4[1][1] = 0, l_3[0][0] is 1 and ends the inner loop; g_4[1][0] is nonzero and
        // ends the outer one. Neither increment runs.
        for (g_2 = 0; (g_2 <= 1); g_2 += 1)
        { 
            for (g_4[1][1] = 0; (g_4[1][1] <= 1); g_4[1][1] += 1)
            { 
                int i, j;
                if (l_3[g_4[1][1]][g_4[1][1]])
                    break;
                if (l_5)
                    break;
            }
            if (g_4[1][0])
                break;
        }
        ++l_16;
    }
    else
    { 
        int32_t *l_20 = &l_11;
        int32_t **l_19 = &l_20;
        int32_t l_25 = (-7);
        int32_t l_32[4] = {0x8DFEF28EUL,0x8DFEF28EUL,0x8DFEF28EUL,0x8DFEF28EUL};
        int32_t **l_60 = (void*)0;
        int32_t l_101 = (-1);
        uint16_t l_107 = 0xE073;
        int i;
        // The inner assignment clears l_20 through l_19, and the same null pointer is then stored
        // in g_21[0]. The value of l_5 is discarded by the comma.
        g_21[0] = (l_5 , ((*l_19) = (void*)0));
        for (l_10 = 0; (l_10 <= 1); l_10 += 1)
        { 
            int8_t l_22 = 2;
            int32_t *l_23 = (void*)0;
            int32_t *l_24 = &l_15[0][2];
            int32_t *l_26 = (void*)0;
            int32_t *l_27 = &l_11;
            int32_t *l_28 = (void*)0;
            int32_t *l_29 = &l_15[0][0];
            int32_t *l_30 = &g_4[1][1];
            int32_t *l_31[3];
            int8_t l_33 = (-1);
            int32_t **l_61 = &l_23;
            uint16_t *l_78 = (void*)0;
            uint16_t *l_79 = (void*)0;
            uint16_t *l_80 = &l_34;
            int8_t *l_85 = &l_33;
            struct S1 l_99 = {-8,0x6A4DFBEFL,0};
            uint8_t *l_100[2];
            int8_t *l_102 = &l_22;
            int8_t *l_103 = (void*)0;
            int8_t *l_104 = &g_105;
            int i;
            for (i = 0; i < 3; i++)
                l_31[i] = &g_4[1][1];
            for (i = 0; i < 2; i++)
                l_100[i] = &g_2;
            ++l_34;
            // l_10 and l_14 stay within 0..1, which keeps g_4[l_10 + 1][l_14] inside its 3 by 2
            // bounds and l_15[l_10][l_14 + 1] inside its 2 by 4 bounds.
            for (l_14 = 0; (l_14 <= 1); l_14 += 1)
            { 
                int32_t **l_58[1];
                int32_t **l_59 = &l_31[1];
                int8_t *l_72 = (void*)0;
                int8_t *l_73 = &l_22;
                int i, j;
                for (i = 0; i < 1; i++)
                    l_58[i] = &l_24;
                // func_54 redirects l_19 to g_21[0], and the result of func_48 is dropped by the
                // comma. With l_10 = l_14 = 0, func_44 returns 1, and 1 / -41 gives 0. The outer
                // division by 0 returns its first operand, l_15[0][1] = -4, which goes into l_22.
                // The negative g_4[1][0] is <= -4, so it becomes 0 ^ 1 = 1.
                g_4[(l_10 + 1)][l_14] = ((g_39 , 0) ^ (g_4[(l_10 + 1)][l_14] <= ((*l_73) = (safe_div_func_uint32_t_u_u((g_4[(l_10 + 1)][l_10] , l_15[l_10][(l_14 + 1)]), (safe_div_func_int8_t_s_s(func_44(((func_48(&g_21[0], (l_19 = func_54(g_2, &g_21[0], ((*l_59) = (void*)0))), g_39.f1, l_14, l_60) , &g_21[0]) != &l_20), l_61, (*l_30)), 0xD7)))))));
                (*l_61) = &g_4[1][1];
                // l_61 points at l_23, so this tests g_4[1][1] through two levels; a nonzero value
                // ends the loop early.
                if ((**l_61))
                    break;
            }
            (*l_27) = ((safe_sub_func_uint16_t_u_u(((*l_80) = (safe_mul_func_int8_t_s_s(1, (*l_30)))), (safe_mul_func_int16_t_s_s(((g_39.f2 && ((*l_104) = (safe_add_func_int8_t_s_s(((*l_85) = g_39.f3), (safe_lshift_func_int8_t_s_s(((*l_102) |= (safe_sub_func_uint32_t_u_u(((g_4[2][0] != (safe_lshift_func_int8_t_s_u(((safe_add_func_uint32_t_u_u(((((void*)0 != &g_21[0]) ^ (safe_mod_func_uint32_t_u_u(1U, (((safe_lshift_func_uint8_t_u_u((~((g_2 = (l_99 , g_39.f0)) , l_12)), 2)) && g_69.f2) , l_101)))) != l_5), g_69.f2)) && 3U), 1))) & l_5), (*l_29)))), g_39.f0)))))) ^ g_4[1][1]), 7U)))) & 0x3138);
            l_107--;
            // Returns on the first pass, which also ends the enclosing l_10 loop during its first
            // pass.
            for (l_11 = 1; (l_11 >= 0); l_11 -= 1)
            { 
                struct S1 l_110 = {-2,0xC46A8985UL,-1};
                return l_110;
            }
        }
    }
    l_112 = &l_11;
    return l_113[0][1];
}



// The parameters do not affect the result, which is g_69.f0 narrowed to int8_t. The lasting side
// effect is that g_68 becomes null.
static const int8_t  func_44(uint8_t  p_45, int32_t ** p_46, uint32_t  p_47)
{ 
    int32_t l_62[3];
    int32_t *l_63 = &l_62[1];
    struct S1 l_64 = {1,1U,0};
    struct S1 *l_65 = (void*)0;
    struct S1 *l_66 = &l_64;
    struct S1 **l_67[2][1];
    int32_t *l_70[1][1];
    uint32_t l_71 = 4294967290U;
    int i, j;
    for (i = 0; i < 3; i++)
        l_62[i] = 0xBE5B5757UL;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
            l_67[i][j] = (void*)0;
    }
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_70[i][j] = &g_69.f2;
    }
    l_63 = (l_62[0] , &g_4[2][1]);
    (*l_66) = l_64;
    // The comparison is evaluated for its assignment to g_68; the comma then yields 0, so l_71
    // keeps its value.
    l_71 |= (((g_68 = (void*)0) == ((*l_66) , &g_69)) , 0);
    return g_69.f0;
}



// Narrows an int32_t to 16 bits: the initial 0x9F6D4A0D is returned as 0x4A0D.
static uint16_t  func_48(int32_t ** p_49, int32_t ** p_50, uint32_t  p_51, int8_t  p_52, int32_t ** p_53)
{ 
    return g_4[2][1];
}



// Returns the address of a static array element, so the pointer stays valid after the call.
static int32_t ** func_54(uint32_t  p_55, int32_t * const * p_56, int32_t * const  p_57)
{ 
    return &g_21[0];
}





int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    // The lookup table must be built before the first transparent_crc call uses it.
    crc32_gentab();
    func_1();
    transparent_crc(g_2, "g_2", print_hash_value);
    // Hashing order is part of the result: reordering these calls changes the checksum even when
    // the values are the same.
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_4[i][j], "g_4[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_39.f0, "g_39.f0", print_hash_value);
    transparent_crc(g_39.f1, "g_39.f1", print_hash_value);
    transparent_crc(g_39.f2, "g_39.f2", print_hash_value);
    transparent_crc(g_39.f3, "g_39.f3", print_hash_value);
    transparent_crc(g_69.f0, "g_69.f0", print_hash_value);
    transparent_crc(g_69.f1, "g_69.f1", print_hash_value);
    transparent_crc(g_69.f2, "g_69.f2", print_hash_value);
    transparent_crc(g_105, "g_105", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
