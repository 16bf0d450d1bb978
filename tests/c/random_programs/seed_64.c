/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 64 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --no-unions --no-bitfields --max-funcs 4 --max-block-depth 3 --max-block-size 4 --max-array-dim 2 --max-array-len-per-dim 4 --max-struct-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Runs one pass of nested integer and pointer expressions over global state and prints a CRC of
// the resulting integers. main calls func_1, which uses func_19, func_25 and func_50 mainly for
// their effects on g_34 and g_30 and for the byte read from g_69. Many results travel through
// pointers, such as l_7 to g_8[1] and g_105 to g_102, so an assignment may change a global that
// its line does not name. The CRC table has to be built first, and the globals are hashed only
// after func_1 returns.
static long __undefined;



static int32_t g_8[2] = {1,1};
// const stops this program from assigning it, while volatile still forces a fresh load at each
// read. Only its low byte, 0xA5, reaches the 8-bit shift in func_1.
static const volatile int32_t g_11 = 0x18E418A5L;
static int8_t g_15 = (-5);
static uint16_t g_30 = 1U;
static int32_t g_34 = (-7);
static int32_t g_69 = 6;
static uint8_t g_72 = 253U;
static int32_t g_102 = 4;
static int32_t *g_105 = &g_102;
// Every element holds the address of g_105, so a store through any of them would redirect the
// pointer that func_1 reads as *g_105.
static int32_t ** volatile g_104[4][3] = {{&g_105,&g_105,&g_105},{&g_105,&g_105,&g_105},{&g_105,&g_105,&g_105},{&g_105,&g_105,&g_105}};
static int8_t g_160 = 0x26;
static int32_t g_182 = 0xAED0E2EEUL;
static volatile int16_t g_193 = 0x7D72;
static volatile int16_t *g_192 = &g_193;
// Aliases g_30, the counter that func_25 decrements, so reads through g_215 see each decrement.
static uint16_t *g_215 = &g_30;
static uint16_t * volatile *g_214 = &g_215;
static uint32_t g_226 = 0xCC0702C4UL;
static uint8_t g_233 = 249U;
static int32_t g_273 = 0xA0FE71ABUL;
static int32_t ** volatile g_275 = &g_105;
static int32_t ** volatile g_277 = &g_105;
static volatile int8_t g_307 = 0xD6;
static volatile int8_t * volatile g_306 = &g_307;
static volatile int8_t * volatile *g_305 = &g_306;
static int8_t *g_309 = &g_160;
static int8_t **g_308[2] = {&g_309,&g_309};
static volatile uint32_t g_378 = 1U;
static const uint8_t *g_390 = &g_233;
static const uint8_t **g_389 = &g_390;



static const uint16_t  func_1(void);
static int8_t  func_19(int16_t  p_20, uint8_t  p_21, uint32_t  p_22, int16_t  p_23, uint8_t  p_24);
static int16_t  func_25(uint8_t  p_26, uint8_t  p_27, int8_t  p_28);
static uint8_t  func_50(uint32_t  p_51, int16_t  p_52, uint32_t  p_53, uint16_t  p_54);




// With the starting values the first condition is false, and the else branch returns l_103, 0x7E,
// during the first pass of its g_34 loop. By then g_8[1], g_30, g_34, g_69 and g_72 have changed,
// and those changes are what main hashes.
static const uint16_t  func_1(void)
{ 
    uint8_t l_6[3][3] = {{1U,1U,251U},{1U,1U,251U},{1U,1U,251U}};
    int32_t *l_7 = &g_8[1];
    int8_t *l_14[1];
    // The later OR with 0x09 leaves this at -5, because bits 0 and 3 are already set in its two's
    // complement form.
    int16_t l_16 = (-5);
    const uint16_t l_36 = 0x62B2;
    uint16_t *l_37 = &g_30;
    int32_t l_39 = 0x9FF93F8DUL;
    const uint8_t l_103 = 0x7E;
    int32_t l_200 = 0x5B81C32DL;
    uint16_t l_231 = 0xA561;
    uint16_t l_234[4][1];
    uint32_t l_274 = 9U;
    int32_t l_300 = 0xCACBC3A3UL;
    uint16_t l_302[3];
    uint8_t l_331 = 246U;
    uint8_t l_388[4];
    int i, j;
    for (i = 0; i < 1; i++)
        l_14[i] = &g_15;
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 1; j++)
            l_234[i][j] = 0x7EF7;
    }
    for (i = 0; i < 3; i++)
        l_302[i] = 65535U;
    for (i = 0; i < 4; i++)
        l_388[i] = 246U;
    // func_25 takes g_30 from 1 to 0 and func_19 sets g_34 to 1, both before the outer store to
    // g_30. The & yields 0, so the sum is 1 + 0 and g_30 becomes 1. Then 1 >= -5 gives 1, which
    // differs from g_15 at -5, and the else branch runs. The && 0 discards func_25's result but
    // not the call itself.
    if (((((*l_37) = ((safe_add_func_int8_t_s_s(l_6[2][1], (((*l_7) &= 1) & ((safe_lshift_func_uint8_t_u_u(g_11, 7)) == (l_6[2][1] != ((l_16 |= 0x09) , ((safe_rshift_func_int8_t_s_u(func_19(l_6[1][0], ((((g_15 >= (1 <= func_25(g_15, l_6[1][1], g_15))) < l_6[2][1]) , 0x40271DBCL) && 0), g_15, g_15, g_15), l_36)) <= 0xD71B36C9UL))))))) > 0U)) >= g_15) == g_15))
    { 
        // Getting here needs g_15 to equal 1, since the left side of the last == is only ever 0 or
        // 1 and a g_15 of 0 makes it 1.
        return (*l_7);
    }
    else
    { 
        int32_t *l_38 = &g_8[1];
        int32_t *l_40 = &g_8[1];
        int32_t *l_41[4][3];
        uint8_t l_42 = 0x51;
        uint16_t *l_67[1];
        int32_t **l_106 = &l_40;
        uint16_t l_116[3][1];
        uint8_t *l_117[4];
        int i, j;
        for (i = 0; i < 4; i++)
        {
            for (j = 0; j < 3; j++)
                l_41[i][j] = (void*)0;
        }
        for (i = 0; i < 1; i++)
            l_67[i] = (void*)0;
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 1; j++)
                l_116[i][j] = 1U;
        }
        for (i = 0; i < 4; i++)
            l_117[i] = &l_6[2][1];
        --l_42;
        // The global g_34 is the counter, which replaces the 1 stored by func_19. The return in
        // the inner loop ends the function on the first pass, so g_34 stays at 2.
        for (g_34 = 2; (g_34 >= 0); g_34 -= 1)
        { 
            uint16_t l_45 = 0x4C5F;
            // Writing through l_57 makes l_37 point at l_45, which lives only for one pass of this
            // loop. l_37 must not be dereferenced once the pass is over.
            uint16_t **l_57 = &l_37;
            int8_t *l_60[4][1] = {{(void*)0},{&g_15},{(void*)0},{&g_15}};
            uint16_t *l_66[1];
            uint16_t **l_65 = &l_66[0];
            int32_t *l_68 = &g_69;
            int32_t l_70 = 0xEC7E1EFCUL;
            int16_t *l_71[1];
            uint8_t l_101[1];
            int i, j;
            for (i = 0; i < 1; i++)
                l_66[i] = &l_45;
            for (i = 0; i < 1; i++)
                l_71[i] = &l_16;
            for (i = 0; i < 1; i++)
                l_101[i] = 0x1E;
            l_45++;
            // Arguments are evaluated before each call, so g_69 is already 0x18E418A5 + 1 when
            // func_50 reads it. g_8[1] takes l_70, and g_72 is the low byte of (0xEC7E1EFC | 1) ^
            // 0x4C60, which is 0x9D. func_25 then lowers g_30 to 0 and returns -5, or 0xFB as a
            // byte. Shifted right by 30 that is 0, so g_102 stays at 4.
            g_102 |= (safe_rshift_func_uint8_t_u_s(func_25(func_50((safe_add_func_int32_t_s_s(0x7DFE98D7L, (&g_30 != ((*l_57) = &l_45)))), (g_72 = (((g_8[1] = (((*l_68) = (safe_add_func_int32_t_s_s((g_30 , g_11), ((l_60[0][0] == &g_15) | (safe_rshift_func_uint8_t_u_u(g_34, (safe_mod_func_uint32_t_u_u((((*l_65) = &g_30) != l_67[0]), (-1))))))))) , l_70)) | g_30) ^ l_45)), g_15, l_70), l_45, g_15), l_101[0]));
            // The body returns on its first pass, which makes this the exit from func_1 and keeps
            // the outer loop from repeating the stores above.
            for (l_39 = 0; (l_39 <= 2); l_39 += 1)
            { 
                return l_103;
            }
        }
        (*l_106) = l_41[1][0];
        (*l_7) = ((g_72 ^= ((*l_7) || ((((g_8[1] != ((g_102 , (*l_7)) < (l_39 = (*g_105)))) && (((safe_div_func_uint16_t_u_u(((g_8[0] >= (g_102 || (((safe_sub_func_uint16_t_u_u(((safe_mul_func_int16_t_s_s((safe_mul_func_int8_t_s_s(0x83, (~g_8[1]))), g_11)) | (*g_105)), g_8[1])) & (*g_105)) && g_8[1]))) != 6U), g_102)) & l_116[1][0]) ^ g_102)) >= 0x430C) < (*g_105)))) >= g_30);
    }
    // One pass is enough to leave the function, with g_30 as the result and l_16 at 2.
    for (l_16 = 2; (l_16 >= 0); l_16 -= 1)
    { 
        return g_30;
    }
    for (g_69 = 0; (g_69 <= 2); g_69 += 1)
    { 
        uint32_t l_124 = 4294967295U;
        int32_t l_177 = 0xA49EC65FUL;
        int32_t l_183 = 0x13E866A5L;
        int32_t l_186 = 1;
        const uint8_t l_194 = 255U;
        uint16_t **l_213 = &l_37;
        uint32_t *l_216 = &l_124;
        int16_t *l_225 = (void*)0;
        int16_t l_232[2][4] = {{0xD58C,0,0xD58C,0},{0xD58C,0,0xD58C,0}};
        const int8_t *l_240 = &g_160;
        const int8_t * const *l_239 = &l_240;
        uint8_t l_244 = 246U;
        uint8_t l_272 = 1U;
        int8_t **l_310 = &l_14[0];
        uint8_t l_375 = 253U;
        uint32_t l_379 = 1U;
        int i, j;
    }
    return (*g_215);
}



// Only p_23 reaches the result, narrowed from int16_t to int8_t. The other effect is the store to
// g_34.
static int8_t  func_19(int16_t  p_20, uint8_t  p_21, uint32_t  p_22, int16_t  p_23, uint8_t  p_24)
{ 
    int32_t *l_33 = &g_34;
    int32_t l_35 = 0x37F4A1D2L;
    // The address of g_15 is not null, so the comparison is 1 and both g_34 and l_35 receive 1.
    l_35 = ((*l_33) = ((void*)0 != &g_15));
    return p_23;
}



// Used for its decrement of g_30. The result is g_15 whatever the arguments are, so -5 comes back
// sign-extended to 16 bits.
static int16_t  func_25(uint8_t  p_26, uint8_t  p_27, int8_t  p_28)
{ 
    int32_t *l_29 = (void*)0;
    // g_30 is unsigned 16-bit, so a call made while it is 0 wraps it to 65535. func_1 calls this
    // twice and sets g_30 back to 1 in between, so each call goes from 1 to 0.
    --g_30;
    return g_15;
}



// Returns the low byte of g_69 and changes no global. The pointers into g_8 are set up but nothing
// is stored through them.
static uint8_t  func_50(uint32_t  p_51, int16_t  p_52, uint32_t  p_53, uint16_t  p_54)
{ 
    int32_t *l_73 = &g_8[0];
    int32_t *l_74 = &g_8[1];
    int32_t *l_75 = &g_8[1];
    int32_t *l_76 = (void*)0;
    int32_t *l_77 = &g_8[1];
    int32_t *l_78 = &g_8[1];
    int32_t *l_79 = (void*)0;
    int32_t *l_80 = &g_8[1];
    int32_t *l_81 = &g_8[1];
    int32_t *l_82 = &g_8[1];
    int32_t *l_83 = (void*)0;
    int32_t *l_84 = (void*)0;
    int32_t *l_85 = (void*)0;
    int32_t *l_86 = &g_8[1];
    int32_t *l_87 = &g_8[0];
    int32_t *l_88 = &g_8[0];
    int32_t *l_89 = &g_8[1];
    int32_t *l_90 = &g_8[1];
    int32_t *l_91 = &g_8[1];
    int32_t *l_92 = &g_8[0];
    int32_t *l_93[2];
    int8_t l_94 = 0;
    int8_t l_95 = 0x57;
    int32_t l_96 = 0x80C9BFB8UL;
    int8_t l_97[1];
    uint16_t l_98 = 0U;
    int i;
    for (i = 0; i < 2; i++)
        l_93[i] = (void*)0;
    for (i = 0; i < 1; i++)
        l_97[i] = 0x97;
    ++l_98;
    // The caller updates g_69 while building the arguments, so this reads 0x18E418A6 and returns
    // 0xA6.
    return g_69;
}





// Hashes in a fixed order, on which the checksum depends. The pointer globals are skipped, and
// what func_1 returned is discarded.
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_8[i], "g_8[i]", print_hash_value);

    }
    transparent_crc(g_11, "g_11", print_hash_value);
    transparent_crc(g_15, "g_15", print_hash_value);
    transparent_crc(g_30, "g_30", print_hash_value);
    transparent_crc(g_34, "g_34", print_hash_value);
    transparent_crc(g_69, "g_69", print_hash_value);
    transparent_crc(g_72, "g_72", print_hash_value);
    transparent_crc(g_102, "g_102", print_hash_value);
    transparent_crc(g_160, "g_160", print_hash_value);
    transparent_crc(g_182, "g_182", print_hash_value);
    transparent_crc(g_193, "g_193", print_hash_value);
    transparent_crc(g_226, "g_226", print_hash_value);
    transparent_crc(g_233, "g_233", print_hash_value);
    transparent_crc(g_273, "g_273", print_hash_value);
    transparent_crc(g_307, "g_307", print_hash_value);
    transparent_crc(g_378, "g_378", print_hash_value);
    // Applies the final CRC-32 inversion, so no transparent_crc call may follow it.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
