/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 73 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --no-unions --no-bitfields --max-funcs 4 --max-block-depth 3 --max-block-size 4 --max-array-dim 2 --max-array-len-per-dim 4 --max-struct-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


static long __undefined;


// A const member makes the whole struct non-assignable, so values are built by an initializer or
// passed and returned by copy; f1 alone can be changed later.
struct S0 {
   const uint8_t  f0;
   uint8_t  f1;
};


static volatile int32_t g_2 = 6;
static int32_t g_3 = 1;
static volatile int32_t g_6 = 7;
// func_1 returns this value narrowed to int8_t, and -1 survives the narrowing unchanged.
static volatile int32_t g_7 = (-1);
static int32_t g_8 = 0x5C7A00F4L;
static uint16_t g_30 = 0x20F2;
static volatile struct S0 g_35 = {248U,255U};
static uint16_t g_45 = 0xE68F;
static int32_t g_50 = 0x534CE5FEL;
static const int32_t *g_60 = (void*)0;
// The pointer itself is volatile while g_60 is not, so each use reloads g_59 before it reaches
// g_60.
static const int32_t ** volatile g_59 = &g_60;
static uint32_t g_72 = 4294967289U;
static int16_t g_88 = 0x3A61;
// 0x9B is 155, which as a signed byte reads as 155 - 256 = -101.
static int8_t g_92 = 0x9B;
static int8_t g_94[3] = {1,1,1};
static uint16_t *g_116 = (void*)0;
static int32_t g_128 = 0x6A83B75AL;
static struct S0 g_139 = {0x03,0xF7};
static const int32_t ** volatile g_140[3][2] = {{(void*)0,(void*)0},{(void*)0,(void*)0},{(void*)0,(void*)0}};
static const int32_t ** volatile g_142 = &g_60;
static volatile struct S0 *g_166 = &g_35;
static volatile struct S0 ** volatile g_165 = &g_166;
static uint32_t g_168 = 0U;
static volatile uint32_t g_226[4] = {0xEE45CAA3UL,0xEE45CAA3UL,0xEE45CAA3UL,0xEE45CAA3UL};
static uint32_t g_256 = 7U;



static int8_t  func_1(void);
static const int32_t * func_11(struct S0  p_12, uint32_t  p_13, int32_t * p_14, uint16_t  p_15, uint32_t  p_16);
static struct S0  func_17(int32_t * p_18, int16_t  p_19, int32_t * p_20, int32_t * p_21);
static int16_t  func_23(uint16_t  p_24, const int32_t * const  p_25, struct S0  p_26, uint16_t  p_27, const int32_t * p_28);




// Sets up locals, then does one volatile read of g_7. It writes no global, which keeps every
// initializer intact for the CRC in main.
static int8_t  func_1(void)
{ 
    struct S0 l_29[1][3] = {{{255U,0U},{255U,0U},{255U,0U}}};
    int32_t *l_96 = &g_8;
    uint16_t *l_164 = &g_45;
    int16_t * const l_193 = (void*)0;
    int32_t l_218 = 2;
    int32_t l_225 = 0x7BF19889L;
    int32_t *l_267 = &l_225;
    uint8_t l_284[1][4] = {{0xCC,0xCC,0xCC,0xCC}};
    int32_t l_288 = 0x0C1D5FEBL;
    uint16_t l_293 = 0xB870;
    uint16_t l_310 = 0U;
    uint8_t *l_311 = &g_139.f1;
    int i, j;
    return g_7;
}



// Leaves two marks on globals: g_116 becomes null and g_50 ends at 8. p_14 is dereferenced in each
// pass and must be valid.
static const int32_t * func_11(struct S0  p_12, uint32_t  p_13, int32_t * p_14, uint16_t  p_15, uint32_t  p_16)
{ 
    int16_t l_129 = 1;
    int32_t l_131 = 0x80421A51UL;
    int32_t l_133 = 1;
    int32_t l_134 = 0x1ED8D5F6L;
    struct S0 * const l_135 = (void*)0;
    struct S0 **l_136 = (void*)0;
    struct S0 *l_138 = &g_139;
    struct S0 **l_137 = &l_138;
    // The counter is a global, and l_105 points at it, so the expression below sees 0 to 7 as
    // *l_105.
    for (g_50 = 0; (g_50 != 8); ++g_50)
    { 
        uint32_t l_104[4];
        const int32_t *l_105 = &g_50;
        uint16_t *l_115 = &g_30;
        uint16_t **l_114[1][3];
        int32_t l_126 = 0xB4704B52UL;
        const int8_t l_127[2] = {0,0};
        int32_t l_130 = 0xA983ECD6UL;
        int32_t *l_132[1][4];
        int i, j;
        for (i = 0; i < 4; i++)
            l_104[i] = 0x2F5F5C31L;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 3; j++)
                l_114[i][j] = &l_115;
        }
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 4; j++)
                l_132[i][j] = &g_128;
        }
        // f1 is set to 0 and then tested against 11, so no pass runs and the early return is not
        // taken; p_12 is a copy, so the caller's struct keeps its f1.
        for (p_12.f1 = 0; (p_12.f1 == 11); p_12.f1++)
        { 
            l_104[1] |= 0xFA2FCAAFUL;
            return l_105;
        }
        // The comma operators discard most of the arithmetic: l_131 receives *p_14, l_133 its
        // complement, and l_134 is XORed with that complement. With *p_14 equal to 1 they get 1
        // and -2. In the first pass *l_105 is 0, so the division has to stay inside its safe_
        // wrapper.
        l_134 ^= (l_133 = (~(l_131 = ((((((l_130 = ((g_3 >= (((safe_mul_func_uint16_t_u_u((safe_mod_func_int8_t_s_s((0x8B >= (((safe_lshift_func_uint8_t_u_u(3U, 7)) <= (((!(p_13 > (((g_116 = (void*)0) == &g_45) , g_94[0]))) != (safe_div_func_int8_t_s_s((safe_lshift_func_int8_t_s_u(0x4F, 3)), (safe_div_func_uint32_t_u_u(((safe_mod_func_int16_t_s_s(((+((l_126 &= g_88) , (*l_105))) >= 0x5086), (-2))) ^ l_127[0]), (*l_105)))))) != (*l_105))) && g_6)), g_128)), p_16)) == l_129) ^ 0x66)) != 0)) , 0x22965476L) && (*p_14)) & 0xC419) <= l_129) , (*p_14)))));
    }
    (*l_137) = l_135;
    // The address of a static object remains valid after the return.
    return &g_128;
}



// Returns a copy of l_99, that is f0 = 0xAA and f1 = 0, whatever the arguments are.
static struct S0  func_17(int32_t * p_18, int16_t  p_19, int32_t * p_20, int32_t * p_21)
{ 
    uint16_t l_97 = 0x388C;
    int32_t l_98 = 9;
    struct S0 l_99 = {0xAA,0U};
    // 9 & 0x388C leaves bit 3, so l_98 becomes 8; the returned struct does not depend on it.
    l_98 &= l_97;
    return l_99;
}



// Its last assignment takes 0 modulo another value, because 0xCFF14709 differs from the -8 in
// l_55[1][1], so g_50 and that element become 0. On the way g_88 receives g_2, and g_92 and
// g_94[2] become 1.
static int16_t  func_23(uint16_t  p_24, const int32_t * const  p_25, struct S0  p_26, uint16_t  p_27, const int32_t * p_28)
{ 
    const int32_t l_43[3] = {0x7C5C6A81L,0x7C5C6A81L,0x7C5C6A81L};
    int32_t l_53 = 1;
    int32_t l_54 = 0xD469F41AUL;
    int32_t l_55[3][2];
    int32_t *l_61 = &l_55[1][1];
    int32_t *l_62 = &l_55[1][1];
    int32_t *l_63 = &l_55[1][1];
    int32_t *l_64 = &l_53;
    int32_t *l_65 = &g_50;
    int32_t *l_66 = (void*)0;
    int32_t *l_67 = &l_55[2][0];
    int32_t *l_68 = &l_55[1][1];
    int32_t *l_69 = &l_55[1][1];
    int32_t *l_70 = (void*)0;
    int32_t *l_71[4] = {&g_8,&g_8,&g_8,&g_8};
    int16_t *l_87 = &g_88;
    int8_t *l_91 = &g_92;
    int8_t *l_93[2];
    const int32_t l_95 = (-1);
    int i, j;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 2; j++)
            l_55[i][j] = (-8);
    }
    for (i = 0; i < 2; i++)
        l_93[i] = &g_94[2];
    // g_30 becomes 0, which is not 35, so no pass runs and g_30 stays 0 for the expression further
    // down.
    for (g_30 = 0; (g_30 == 35); g_30 = safe_add_func_uint16_t_u_u(g_30, 3))
    { 
        uint16_t *l_44 = &g_45;
        struct S0 l_48 = {255U,1U};
        int32_t *l_49 = &g_50;
        int32_t *l_51 = (void*)0;
        int32_t *l_52[4][4] = {{(void*)0,&g_50,(void*)0,&g_50},{&g_50,&g_8,&g_50,&g_50},{&g_50,&g_50,&g_50,&g_8},{&g_8,&g_50,&g_50,&g_50}};
        uint16_t l_56 = 65535U;
        int i, j;
        (*l_49) = ((safe_rshift_func_uint16_t_u_u((g_35 , ((safe_div_func_int32_t_s_s((((~((safe_lshift_func_int16_t_s_s((+((0xF0 > (+((void*)0 != p_28))) , ((0x16E2 > l_43[0]) | ((*l_44)++)))), 12)) , p_24)) , l_48) , g_35.f0), g_30)) && g_35.f1)), g_3)) , 0xF45B6D4FUL);
        ++l_56;
    }
    (*g_59) = &l_43[0];
    // From its initial 4294967289 this gives 4294967288; at 0 the unsigned type would wrap to
    // 4294967295.
    g_72--;
    (*l_65) = ((*l_63) = (safe_mod_func_uint16_t_u_u((0xCFF14709UL == (*l_61)), (safe_div_func_uint8_t_u_u((safe_lshift_func_int8_t_s_u((safe_sub_func_uint32_t_u_u((safe_mul_func_uint16_t_u_u((p_24 ^= (*l_61)), ((void*)0 == &l_55[1][1]))), (((safe_sub_func_int16_t_s_s(((*l_87) = g_2), ((safe_mod_func_int8_t_s_s((g_94[2] = ((*l_91) = (((*l_65) > 0xCE2A) || 0x7B2C))), g_30)) , 1U))) == p_27) != (-1)))), 6)), l_95)))));
    return g_3;
}





int main (void)
{
    int i, j;
    // Zero keeps transparent_crc from printing a running value for each variable.
    int print_hash_value = 0;
    platform_main_begin();
    // The table has to exist before the first transparent_crc call, which looks values up in it.
    crc32_gentab();
    func_1();
    // A CRC depends on order, so moving, adding or dropping one of these calls changes the result.
    // Pointer globals are left out; their addresses can differ between builds.
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_3, "g_3", print_hash_value);
    transparent_crc(g_6, "g_6", print_hash_value);
    transparent_crc(g_7, "g_7", print_hash_value);
    transparent_crc(g_8, "g_8", print_hash_value);
    transparent_crc(g_30, "g_30", print_hash_value);
    transparent_crc(g_35.f0, "g_35.f0", print_hash_value);
    transparent_crc(g_35.f1, "g_35.f1", print_hash_value);
    transparent_crc(g_45, "g_45", print_hash_value);
    transparent_crc(g_50, "g_50", print_hash_value);
    transparent_crc(g_72, "g_72", print_hash_value);
    transparent_crc(g_88, "g_88", print_hash_value);
    transparent_crc(g_92, "g_92", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_94[i], "g_94[i]", print_hash_value);

    }
    transparent_crc(g_128, "g_128", print_hash_value);
    transparent_crc(g_139.f0, "g_139.f0", print_hash_value);
    transparent_crc(g_139.f1, "g_139.f1", print_hash_value);
    transparent_crc(g_168, "g_168", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_226[i], "g_226[i]", print_hash_value);

    }
    transparent_crc(g_256, "g_256", print_hash_value);
    // The XOR with all ones is the usual final inversion of CRC-32.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
