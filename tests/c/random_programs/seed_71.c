/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 71 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --no-unions --no-bitfields --max-funcs 4 --max-block-depth 3 --max-block-size 4 --max-array-dim 2 --max-array-len-per-dim 4 --max-struct-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Changes a few static integers through direct and pointer access, then hashes the integer globals
// into a CRC-32 checksum. main runs func_1 once and discards its result, so only stores to globals
// reach the checksum. func_1 branches on the volatile g_2, and its nested call feeds func_21 into
// func_17 and both into func_10. Several loops start at a value that already fails their test, so
// their only effect is the starting value left in the counter.
static long __undefined;



static volatile int32_t g_2 = 0x3B910207L;
static int32_t g_4[1][3] = {{1,1,1}};
static int32_t g_5 = 0x83846275UL;
static int32_t *g_63 = (void*)0;
// Both g_62 and the pointer it refers to are accessed as volatile, so (*g_62) loads g_62 and then
// g_63 anew each time. g_63 is null: the code may compare or copy it but must not dereference it.
static int32_t * volatile * volatile g_62 = &g_63;
static uint16_t g_88 = 9U;
// 0xA2 is outside the signed 8-bit range and is stored as -94, which is the value hashed.
static int8_t g_95[1] = {0xA2};
static uint8_t g_137 = 0U;
static const int8_t g_140 = 0x5A;



static int16_t  func_1(void);
static int16_t  func_10(int32_t  p_11, int32_t * const  p_12, uint16_t  p_13, int32_t * p_14, int32_t * p_15);
static uint16_t  func_17(int16_t  p_18, int32_t * p_19);
static int32_t  func_21(uint16_t  p_22, int16_t  p_23, int16_t  p_24);




// With g_2 nonzero, the first branch alters g_4[0][1] and g_5, and the function returns g_5
// through l_56. That gives -30, which fits int16_t without loss.
static int16_t  func_1(void)
{ 
    int32_t *l_26 = (void*)0;
    int32_t *l_56 = &g_5;
    int32_t **l_69 = &l_26;
    uint8_t l_70 = 9U;
    uint16_t *l_118[4];
    int8_t *l_135 = &g_95[0];
    int32_t l_145 = 0xE8927BEDUL;
    int32_t l_146[1];
    uint32_t l_147 = 0xC0FA1751UL;
    int32_t *l_150 = (void*)0;
    int32_t *l_151[2];
    uint16_t l_152 = 65535U;
    int i;
    for (i = 0; i < 4; i++)
        l_118[i] = (void*)0;
    for (i = 0; i < 1; i++)
        l_146[i] = 7;
    for (i = 0; i < 2; i++)
        l_151[i] = &g_4[0][1];
    // g_2 is initialised to 0x3B910207 and not written here, so this branch is taken. The XOR
    // through l_3 then turns g_4[0][1] from 1 into 0x3B910206.
    if (g_2)
    { 
        int32_t *l_3 = &g_4[0][1];
        int32_t l_29[4][3] = {{0x030FC353L,0x030FC353L,0xA7E9F21CUL},{0x04CD021AL,0xA7E9F21CUL,0xA7E9F21CUL},{0xA7E9F21CUL,0x0A83AFD4L,1},{0x04CD021AL,0x0A83AFD4L,0x04CD021AL}};
        uint32_t l_61 = 5U;
        int i, j;
        (*l_3) ^= g_2;
        // g_5 is set to -30 and -30 > 25 fails at once, so no pass is made. The assignment still
        // counts: it replaces the initial g_5 and supplies both the return value and the hashed
        // value.
        for (g_5 = (-30); (g_5 > 25); ++g_5)
        { 
            int32_t * const l_16[2][4] = {{&g_4[0][0],&g_4[0][0],&g_4[0][0],&g_4[0][0]},{&g_4[0][0],&g_4[0][0],&g_4[0][0],&g_4[0][0]}};
            int32_t **l_25 = &l_3;
            int i, j;
            // safe_mul_func_uint16_t_u_u yields an unsigned 16-bit value, which promotes to a
            // non-negative int, so `<= (-1)` cannot hold. Within the arguments, l_25 holds the
            // address of l_3, so `(*l_25) = &g_5` moves l_3 away from g_4[0][1].
            if (((safe_mul_func_uint16_t_u_u(0x215E, func_10(g_5, l_16[1][2], func_17((65535U < ((~func_21(((((((*l_25) = &g_5) == l_26) , ((l_3 == &g_5) && (((safe_add_func_int16_t_s_s(1, g_2)) >= g_4[0][1]) , g_4[0][1]))) , l_26) != (void*)0), l_29[2][0], g_4[0][1])) >= g_4[0][1])), &g_5), &g_4[0][0], l_56))) <= (-1)))
            { 
                l_61 = (*l_3);
                (*l_25) = ((((void*)0 == g_62) < g_4[0][1]) , (void*)0);
                if ((*l_56))
                    continue;
                if (g_4[0][1])
                    break;
            }
            else
            { 
                int32_t * volatile *l_64[2][1];
                int i, j;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_64[i][j] = &l_3;
                }
                (*g_62) = (*g_62);
                (*l_25) = (*l_25);
            }
            g_4[0][0] ^= (-4);
        }
    }
    else
    { 
        const uint32_t l_71[4][2] = {{0x66A7C849L,0x66A7C849L},{0x66A7C849L,0x66A7C849L},{0x66A7C849L,0x66A7C849L},{0x66A7C849L,0x66A7C849L}};
        int32_t l_72 = (-6);
        int32_t **l_96 = &l_56;
        int8_t l_97 = 0x2B;
        int32_t *l_141 = &g_4[0][2];
        int32_t *l_142 = &g_5;
        int32_t *l_143 = &l_72;
        int32_t *l_144[3][1];
        int i, j;
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 1; j++)
                l_144[i][j] = &l_72;
        }
        // The right side reduces to 1: l_70 | l_71[2][0] is nonzero and || turns it into 1. Since
        // -6 is even, -6 & 1 leaves l_72 at 0. The same expression sets l_69 to null.
        l_72 &= ((((safe_add_func_uint16_t_u_u(((g_5 , (*g_62)) == &g_4[0][1]), ((l_69 = (void*)0) != &l_56))) || ((*l_56) , g_4[0][1])) , (l_70 | l_71[2][0])) || 0U);
        // Equality with -20 fails for the starting 15, so the body is not entered and l_72 stays
        // 15.
        for (l_72 = 15; (l_72 == (-20)); l_72--)
        { 
            uint8_t *l_79 = &l_70;
            uint16_t *l_86 = (void*)0;
            uint16_t *l_87[2][2];
            int32_t l_91[3];
            int8_t *l_94 = &g_95[0];
            uint32_t l_110[3][1];
            int i, j;
            for (i = 0; i < 2; i++)
            {
                for (j = 0; j < 2; j++)
                    l_87[i][j] = &g_88;
            }
            for (i = 0; i < 3; i++)
                l_91[i] = 7;
            for (i = 0; i < 3; i++)
            {
                for (j = 0; j < 1; j++)
                    l_110[i][j] = 0xFCF63B4DUL;
            }
        }
        --l_147;
        // Narrowing to int16_t keeps only the low 16 bits of g_4[0][1].
        return g_4[0][1];
    }
    // Touches a local only, 65535 to 65534, and has no influence on the value returned next.
    l_152--;
    return (*l_56);
}



// Returns p_11 narrowed to int16_t and leaves the pointer arguments alone. The decrement wraps the
// local l_58 from 0 to 255.
static int16_t  func_10(int32_t  p_11, int32_t * const  p_12, uint16_t  p_13, int32_t * p_14, int32_t * p_15)
{ 
    int32_t *l_57[4] = {&g_4[0][1],&g_4[0][1],&g_4[0][1],&g_4[0][1]};
    uint8_t l_58 = 0U;
    int i;
    --l_58;
    return p_11;
}



// Ignores both arguments and returns the low 16 bits of g_2: 0x3B910207 gives 0x0207, or 519.
static uint16_t  func_17(int16_t  p_18, int32_t * p_19)
{ 
    return g_2;
}



// Returns the current g_5, so the result depends on when the caller last changed it, not on the
// arguments.
static int32_t  func_21(uint16_t  p_22, int16_t  p_23, int16_t  p_24)
{ 
    uint16_t l_38 = 0U;
    int32_t l_44 = 0x813F8C54UL;
    int32_t l_45 = 0xB3783EA6UL;
    int32_t l_46 = 0xE0E3CEC3UL;
    int32_t l_49 = 6;
    int16_t l_51 = 1;
    int32_t l_52[3];
    int i;
    for (i = 0; i < 3; i++)
        l_52[i] = 0xEA9DD310UL;
    // Overwrites the incoming p_24 with 28; as 28 <= -9 is false, control goes straight to the
    // return of g_5.
    for (p_24 = 28; (p_24 <= (-9)); p_24 = safe_sub_func_uint32_t_u_u(p_24, 4))
    { 
        int32_t **l_36 = (void*)0;
        int32_t * const *l_37 = (void*)0;
        int8_t l_42 = (-5);
        int32_t l_43 = (-6);
        int32_t l_47 = 0x67F3E8E0L;
        int32_t l_50[3][3];
        int i, j;
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 3; j++)
                l_50[i][j] = 0x61A645CCL;
        }
        if (g_4[0][1])
            break;
        for (p_22 = 0; (p_22 == 47); p_22++)
        { 
            int32_t *l_35 = &g_4[0][1];
            int32_t **l_34[3];
            int32_t l_48[2];
            uint8_t l_53 = 0xA7;
            int i;
            for (i = 0; i < 3; i++)
                l_34[i] = &l_35;
            for (i = 0; i < 2; i++)
                l_48[i] = 7;
            if (((l_36 = l_34[0]) == l_37))
            { 
                return g_4[0][1];
            }
            else
            { 
                int32_t *l_41[4];
                int i;
                for (i = 0; i < 4; i++)
                    l_41[i] = (void*)0;
                l_38--;
                (*l_36) = &g_4[0][1];
                (*l_36) = l_41[3];
                l_53++;
            }
        }
        if (p_24)
            break;
    }
    return g_5;
}





// Sets up the platform and CRC table before func_1, then hashes the integer globals in a fixed
// order. The order is part of the checksum, and the pointers g_62 and g_63 are not included.
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_2, "g_2", print_hash_value);
    // The bounds must match the 1 by 3 shape of g_4. After func_1 the elements enter the CRC as 1,
    // 0x3B910206 and 1.
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_4[i][j], "g_4[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_5, "g_5", print_hash_value);
    transparent_crc(g_88, "g_88", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_95[i], "g_95[i]", print_hash_value);

    }
    transparent_crc(g_137, "g_137", print_hash_value);
    transparent_crc(g_140, "g_140", print_hash_value);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
