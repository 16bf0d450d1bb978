/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 39 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --no-unions --no-bitfields --max-funcs 4 --max-block-depth 3 --max-block-size 4 --max-array-dim 2 --max-array-len-per-dim 4 --max-struct-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Runs a fixed set of integer, pointer and volatile operations on global state and folds the final
// values into one CRC-32, so two builds can be compared by a single number. main builds the CRC
// table, calls func_1 once, then hashes the globals in a fixed order. func_1 calls func_21 from
// the middle of one large expression, and the two exchange data mainly through globals such as
// g_3, g_20 and g_95, not through arguments or results. There is no input, so any change to an
// initial value, an evaluation order or a hashing order can change the checksum.
static long __undefined;


// Both fields are volatile, so reading them stays an observable access even in objects declared
// const, such as g_136, and copying a whole struct reads both.
struct S0 {
   volatile uint16_t  f0;
   volatile uint16_t  f1;
};


static int32_t g_3 = 1;
static int32_t g_8 = 0x59B8BC58L;
static uint32_t g_9[2] = {8U,8U};
static int32_t *g_20 = &g_3;
static uint16_t g_43 = 65535U;
static volatile uint8_t g_46 = 0xB3;
static uint32_t g_48[2][2] = {{0x945C66B3UL,0x945C66B3UL},{0x945C66B3UL,0x945C66B3UL}};
static int8_t g_55 = 0;
static uint8_t g_57 = 0x98;
static int32_t g_95 = 0x10B0F3EFL;
static int8_t g_97 = 0xED;
static volatile uint8_t g_99 = 0U;
static int32_t *g_123 = &g_95;
static const struct S0 g_136 = {0x4787,6U};
static const struct S0 *g_135 = &g_136;
static const struct S0 ** volatile g_137[1][4] = {{&g_135,&g_135,&g_135,&g_135}};
static const struct S0 g_148[2] = {{0U,0xAC10},{0U,0xAC10}};
static int16_t g_161 = (-9);
static uint32_t g_165[3][2] = {{0x2E7CA327L,0xE788166BUL},{0xE788166BUL,0x2E7CA327L},{0xE788166BUL,0xE788166BUL}};
static volatile struct S0 g_166[2][1] = {{{5U,4U}},{{5U,4U}}};
static volatile struct S0 g_168 = {65528U,2U};
static volatile struct S0 g_169 = {0x6A74,1U};
static int32_t ** volatile g_170[4][4] = {{&g_123,&g_123,&g_123,&g_123},{&g_123,&g_123,&g_123,&g_123},{&g_123,&g_123,&g_123,&g_123},{&g_123,&g_123,&g_123,&g_123}};
// The qualifier applies to g_171 itself, so its value is reloaded at each use, while the g_123 it
// points to is an ordinary pointer.
static int32_t ** volatile g_171 = &g_123;
static uint8_t *g_175[4][3] = {{&g_57,(void*)0,&g_57},{&g_57,&g_57,&g_57},{&g_57,(void*)0,&g_57},{&g_57,&g_57,&g_57}};
static uint8_t **g_174[1][3] = {{&g_175[0][2],&g_175[0][2],&g_175[0][2]}};
static int32_t ** volatile g_177[3][2] = {{&g_123,(void*)0},{(void*)0,&g_123},{(void*)0,(void*)0}};
static uint16_t g_184 = 1U;
static uint16_t g_198[4] = {2U,2U,2U,2U};
static uint16_t *g_197 = &g_198[0];
static struct S0 g_201 = {0x552F,8U};
static int16_t g_273 = 0x4DF7;
static volatile struct S0 g_274 = {3U,0x1F0E};
static uint32_t g_275 = 0x880BEC96UL;
static volatile struct S0 g_279 = {0U,0x78D3};
static int32_t **g_282 = &g_20;
static int8_t g_321 = 9;



static int32_t  func_1(void);
static struct S0  func_21(const int32_t * p_22);
static int32_t * func_27(int32_t * p_28, int32_t  p_29);
static int32_t * func_30(int32_t ** p_31, int32_t * p_32, uint32_t  p_33, int32_t ** p_34);




// The result comes from g_57; the lasting work is the side effects on g_9, g_161, g_273 and,
// through func_21, on g_3, g_8 and g_184.
static int32_t  func_1(void)
{ 
    int32_t *l_2 = &g_3;
    int32_t *l_4 = (void*)0;
    int32_t *l_5 = &g_3;
    int32_t *l_6 = &g_3;
    int32_t *l_7[1];
    int32_t **l_18 = (void*)0;
    int32_t **l_19[3];
    int32_t l_313 = 0xCD2C348AUL;
    int32_t *l_318 = (void*)0;
    int16_t *l_319 = &g_161;
    uint16_t l_320 = 65535U;
    int i;
    for (i = 0; i < 1; i++)
        l_7[i] = (void*)0;
    for (i = 0; i < 3; i++)
        l_19[i] = (void*)0;
    --g_9[1];
    // Comma operators discard most of this, but the assignments inside still happen. func_21 is
    // sequenced before the later operands, so they see g_3 as -18. The null l_318 differs from
    // g_20, giving 0; 0 > 2 is 0, 0 ^ 8 is 8, and 8 != 0xA634E0F1 stores 1 in both g_161 and
    // g_273. The value finally compared is g_46 (179): 7 >= 179 is 0, adding g_198[0] gives 2, and
    // shifting that right by 7 leaves 0, so g_321 stays 9.
    g_321 ^= (safe_rshift_func_uint16_t_u_u((safe_rshift_func_int8_t_s_s((safe_add_func_uint16_t_u_u((g_9[1] >= ((((g_20 = &g_3) == (void*)0) , func_21(&g_8)) , ((((safe_mod_func_int32_t_s_s((((((l_313 >= ((safe_sub_func_uint32_t_u_u(((safe_sub_func_uint32_t_u_u((((g_273 = ((*l_2) , ((*l_319) = (((((*g_282) == (((*g_135) , (-10)) , l_318)) > (*g_197)) ^ 0x08) != 0xA634E0F1UL)))) ^ 0) && (*l_5)), (*g_123))) == g_198[0]), 4294967288U)) && g_273)) ^ l_320) , g_95) && (-1)) , 1), (*g_123))) , (**g_282)) < g_95) , g_46))), (*g_197))), g_275)), 7));
    return g_57;
}



// Does not read p_22. It drives g_3, g_8 and g_184 as loop counters, so their exit values are what
// the caller and the checksum see, and it returns a copy of the struct behind g_135.
static struct S0  func_21(const int32_t * p_22)
{ 
    uint32_t l_36[2][3] = {{2U,2U,2U},{0x91300D3BUL,0x91300D3BUL,0x91300D3BUL}};
    int32_t l_44 = 0x5A46E494L;
    int32_t **l_47 = &g_20;
    struct S0 *l_200 = &g_201;
    struct S0 **l_199 = &l_200;
    struct S0 **l_203 = &l_200;
    int32_t l_205 = 0x5414BF27L;
    int32_t l_219 = 0x1258CBBCL;
    int32_t l_221 = 1;
    int32_t l_225 = 0;
    int32_t l_227 = 0x7A671B5EL;
    int32_t l_228[1];
    uint16_t l_278 = 65530U;
    int i, j;
    for (i = 0; i < 1; i++)
        l_228[i] = 0;
    // g_3 takes -27, -24 and -21, then leaves the loop at -18, the first value not below -19.
    for (g_3 = (-27); (g_3 < (-19)); g_3 = safe_add_func_int32_t_s_s(g_3, 3))
    { 
        int32_t **l_35 = (void*)0;
        uint8_t **l_176 = &g_175[0][0];
        int32_t **l_178 = &g_123;
        int8_t l_195 = 8;
        struct S0 **l_202 = (void*)0;
        int32_t l_216 = 0;
        int32_t l_218 = (-9);
        int32_t l_220 = 0xDBF4248BUL;
        int32_t l_222 = 0xE258A9FEUL;
        int32_t l_223 = (-1);
        int32_t l_224[3];
        uint8_t l_229 = 0U;
        int i;
        for (i = 0; i < 3; i++)
            l_224[i] = 0;
        // The equality test runs before the first pass and 0 is not 6, so the body is skipped and
        // the lasting effect is g_8 being reset to 0.
        for (g_8 = 0; (g_8 == 6); g_8++)
        { 
            uint16_t *l_42[4] = {&g_43,&g_43,&g_43,&g_43};
            const int32_t l_45 = (-1);
            int i;
        }
        // g_20 points to g_3, the counter of the outer loop, which is nonzero throughout its
        // range.
        if ((*g_20))
            continue;
    }
    // g_171 leads through g_123 to g_95, which is still 0x10B0F3EF here, so the first pass breaks
    // and g_184 keeps 28 instead of stepping down by 4.
    for (g_184 = 28; (g_184 >= 20); g_184 = safe_sub_func_int32_t_s_s(g_184, 4))
    { 
        if ((**g_171))
            break;
    }
    return (*g_135);
}



// Returns the address of g_8 whatever the arguments are; p_29 feeds the arithmetic and p_28 is not
// read.
static int32_t * func_27(int32_t * p_28, int32_t  p_29)
{ 
    uint32_t *l_142 = &g_48[1][1];
    const int32_t l_159 = 0x2CC3DE63L;
    int16_t *l_160[4][4] = {{&g_161,(void*)0,&g_161,&g_161},{&g_161,&g_161,&g_161,&g_161},{(void*)0,(void*)0,&g_161,&g_161},{&g_161,&g_161,&g_161,&g_161}};
    int32_t l_162 = 0xCB40BA7AUL;
    uint32_t *l_163 = (void*)0;
    uint32_t *l_164 = &g_165[2][0];
    int32_t l_167[2];
    int i, j;
    for (i = 0; i < 2; i++)
        l_167[i] = (-6);
    // The decrement tests the old g_48[1][1], so a zero there would wrap to 0xFFFFFFFF and skip
    // everything after &&. Otherwise g_165[2][0] receives the lowest bit of g_95, because an 8-bit
    // sum can never equal 4294967286 and g_136.f1 >= 0 holds; for 0x10B0F3EF that bit is 1. The
    // right side as a whole compares 0 with the nonzero l_159, so l_167[0] stays -6.
    l_167[0] ^= (((*l_142)--) && ((safe_div_func_uint16_t_u_u(((!(((((g_148[0] , ((*l_164) = ((g_136.f1 >= ((safe_add_func_uint8_t_u_u((safe_mod_func_uint16_t_u_u(((safe_add_func_uint8_t_u_u(((safe_rshift_func_int16_t_s_s(((safe_mul_func_int16_t_s_s(p_29, g_9[0])) ^ (l_159 <= p_29)), (&p_29 == &l_159))) >= (l_162 ^= l_159)), 0x6C)) , 0x9A40), p_29)), g_161)) == 4294967286U)) & g_95))) , g_166[0][0]) , g_9[0]) > p_29) , l_159)) == 65533U), 0xFF75)) == l_159));
    g_169 = g_168;
    return &g_8;
}



// Chooses its side effects by the value behind g_20. p_31 and p_34 are written through in the else
// branch, so both must then be valid addresses.
static int32_t * func_30(int32_t ** p_31, int32_t * p_32, uint32_t  p_33, int32_t ** p_34)
{ 
    uint16_t *l_62 = &g_43;
    uint16_t *l_63 = &g_43;
    int32_t l_79 = (-1);
    uint8_t l_91[2];
    uint8_t l_92 = 0xF6;
    int32_t l_98 = 0xDCE4D368UL;
    int32_t *l_103[3];
    uint16_t l_119 = 0x794E;
    uint8_t *l_134 = &l_91[1];
    int8_t l_139 = 0;
    int i;
    for (i = 0; i < 2; i++)
        l_91[i] = 4U;
    for (i = 0; i < 3; i++)
        l_103[i] = (void*)0;
    if ((*g_20))
    { 
        int16_t l_68 = 0xE296;
        uint16_t l_90 = 0x2284;
        int32_t l_96[3];
        int i;
        for (i = 0; i < 3; i++)
            l_96[i] = 0xA5332CF8UL;
        // The parameter itself is the counter, so the caller's value is lost and p_33 is 2
        // afterwards, which the store through g_123 near the end picks up.
        for (p_33 = 0; (p_33 <= 1); p_33 += 1)
        { 
            int8_t *l_53 = (void*)0;
            int8_t *l_54 = &g_55;
            uint8_t *l_56 = &g_57;
            uint32_t *l_89[1][4] = {{&g_48[1][0],&g_48[1][0],&g_48[1][0],&g_48[1][0]}};
            uint8_t *l_93 = &l_91[1];
            int32_t *l_94[1];
            int i, j;
            for (i = 0; i < 1; i++)
                l_94[i] = &g_95;
            // l_68 is nonzero, so || stops before the writes to l_91[1], l_92, g_43 and
            // g_48[1][1]. g_55 and g_57 are always written: 0xB3 becomes -77 as a signed byte, and
            // -77 + 118 is 41. With p_33 at 0 the other factor is 0 ^ 255, and 41 * 255 cut to 8
            // bits is 215, so 0x10B0F3EF & 215 leaves g_95 at 199.
            g_95 &= (safe_mul_func_uint8_t_u_u((safe_add_func_int8_t_s_s(((*l_54) = g_46), ((*l_56) = 0x76))), ((safe_mul_func_int8_t_s_s(((safe_lshift_func_int8_t_s_s((((((l_62 = (void*)0) == l_63) , (safe_mod_func_uint8_t_u_u(((safe_mod_func_uint8_t_u_u(((l_68 || (safe_lshift_func_uint8_t_u_u((safe_mul_func_uint8_t_u_u(((*l_93) = ((safe_mul_func_uint16_t_u_u((safe_sub_func_int16_t_s_s(((l_92 = (((safe_rshift_func_uint8_t_u_s(253U, 6)) && l_79) == (safe_mod_func_uint16_t_u_u(((*l_63) = ((((safe_mul_func_uint8_t_u_u((!(((safe_add_func_int32_t_s_s(((safe_add_func_int8_t_s_s(((g_48[1][1] ^= ((*p_34) == &l_79)) & 0xBA59A115UL), 252U)) ^ 1U), l_90)) | 4294967295U) < l_91[1])), 1)) <= l_68) == g_9[0]) , p_33)), l_91[1])))) != g_3), p_33)), g_8)) | g_9[1])), 0xA2)), p_33))) , g_43), g_3)) && (-1)), g_8))) == (*g_20)) & l_90), 4)) > l_79), p_33)) ^ 255U)));
            // Unsigned 8-bit wraparound: starting from 0, the first decrement gives 255.
            --g_99;
            for (l_92 = 0; (l_92 <= 1); l_92 += 1)
            { 
                int32_t *l_102 = &g_3;
                int i, j;
                l_103[0] = l_102;
                if (g_48[p_33][l_92])
                    continue;
            }
        }
    }
    else
    { 
        uint8_t *l_133 = &l_92;
        uint8_t **l_132[4] = {&l_133,&l_133,&l_133,&l_133};
        const struct S0 **l_138 = &g_135;
        int i;
        for (l_92 = 0; (l_92 <= 31); l_92 = safe_add_func_uint32_t_u_u(l_92, 1))
        { 
            uint32_t l_106 = 0xA06E20FEUL;
            uint8_t *l_113 = &l_91[1];
            int32_t **l_124 = &l_103[0];
            uint32_t l_129[1];
            int8_t l_130 = 0xDF;
            int32_t l_131 = 0x178F01ADL;
            int i;
            for (i = 0; i < 1; i++)
                l_129[i] = 0x406E9E1EL;
            (*p_34) = (void*)0;
            (*p_31) = (void*)0;
            // The comparison yields 0 or 1, so g_95 becomes p_33 or p_33 with its lowest bit
            // flipped.
            g_95 = ((l_106 , (((safe_mul_func_int16_t_s_s((safe_lshift_func_int16_t_s_u((safe_add_func_uint16_t_u_u(g_8, (((g_99 != g_3) && ((*l_113) = 0U)) != ((void*)0 != &p_32)))), (safe_sub_func_uint16_t_u_u((safe_rshift_func_int8_t_s_s((~(-1)), 3)), l_119)))), l_106)) ^ 0xC1A4) < (-1))) ^ p_33);
            l_98 = (0x7BD3 ^ (g_46 && (safe_unary_minus_func_uint8_t_u(((safe_lshift_func_uint16_t_u_u(((*l_63) = ((((*l_113) = ((&g_3 == (g_20 = (p_33 , &l_98))) & (((g_123 = &g_95) == ((*l_124) = &g_3)) >= (l_79 = (0x63B6 | (((safe_mul_func_int16_t_s_s(((safe_sub_func_uint8_t_u_u(g_57, l_129[0])) , g_57), p_33)) >= 0x4B) ^ l_130)))))) != l_131) , p_33)), 3)) > g_3)))));
        }
        (*g_123) |= (65528U && ((l_134 = &l_92) == &g_57));
        (*l_138) = g_135;
        (*g_123) = (*g_123);
    }
    // The body returns on its first pass, so &g_3 is the result after either branch.
    for (l_79 = 2; (l_79 >= 0); l_79 -= 1)
    { 
        l_139 ^= ((*g_123) = p_33);
        return &g_3;
    }
    return &g_8;
}





int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    // The table must exist before the first transparent_crc call, which looks bytes up in it.
    crc32_gentab();
    func_1();
    // A CRC depends on order, so moving, adding or dropping one of these calls changes the final
    // number. Pointer globals are left out, since addresses can differ between runs.
    transparent_crc(g_3, "g_3", print_hash_value);
    transparent_crc(g_8, "g_8", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_9[i], "g_9[i]", print_hash_value);

    }
    transparent_crc(g_43, "g_43", print_hash_value);
    transparent_crc(g_46, "g_46", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_48[i][j], "g_48[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_55, "g_55", print_hash_value);
    transparent_crc(g_57, "g_57", print_hash_value);
    transparent_crc(g_95, "g_95", print_hash_value);
    transparent_crc(g_97, "g_97", print_hash_value);
    transparent_crc(g_99, "g_99", print_hash_value);
    transparent_crc(g_136.f0, "g_136.f0", print_hash_value);
    transparent_crc(g_136.f1, "g_136.f1", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_148[i].f0, "g_148[i].f0", print_hash_value);
        transparent_crc(g_148[i].f1, "g_148[i].f1", print_hash_value);

    }
    transparent_crc(g_161, "g_161", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_165[i][j], "g_165[i][j]", print_hash_value);

        }
    }
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_166[i][j].f0, "g_166[i][j].f0", print_hash_value);
            transparent_crc(g_166[i][j].f1, "g_166[i][j].f1", print_hash_value);

        }
    }
    transparent_crc(g_168.f0, "g_168.f0", print_hash_value);
    transparent_crc(g_168.f1, "g_168.f1", print_hash_value);
    transparent_crc(g_169.f0, "g_169.f0", print_hash_value);
    transparent_crc(g_169.f1, "g_169.f1", print_hash_value);
    transparent_crc(g_184, "g_184", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_198[i], "g_198[i]", print_hash_value);

    }
    transparent_crc(g_201.f0, "g_201.f0", print_hash_value);
    transparent_crc(g_201.f1, "g_201.f1", print_hash_value);
    transparent_crc(g_273, "g_273", print_hash_value);
    transparent_crc(g_274.f0, "g_274.f0", print_hash_value);
    transparent_crc(g_274.f1, "g_274.f1", print_hash_value);
    transparent_crc(g_275, "g_275", print_hash_value);
    transparent_crc(g_279.f0, "g_279.f0", print_hash_value);
    transparent_crc(g_279.f1, "g_279.f1", print_hash_value);
    transparent_crc(g_321, "g_321", print_hash_value);
    // The final XOR with all ones is the usual closing step of CRC-32. With print_hash_value at 0,
    // the intermediate checksums are not printed.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
