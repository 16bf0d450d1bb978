/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 62 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --no-unions --no-bitfields --max-funcs 4 --max-block-depth 3 --max-block-size 4 --max-array-dim 2 --max-array-len-per-dim 4 --max-struct-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Applies a fixed chain of integer, pointer and volatile operations to file-scope state, then
// reduces the integer globals to one CRC. Control runs from main to func_1 to func_3, whose result
// is folded into g_95 before main hashes the globals. The functions share state through aliases:
// g_94 and g_133 lead to g_95, while g_172, g_337, g_402, g_413 and g_414 lead to g_173, which
// starts out at g_19. The CRC table has to be built before hashing, and hashing has to follow
// func_1. Csmith's safe_ wrappers keep the arithmetic defined for zero divisors and oversized
// shift counts.
static long __undefined;



static int32_t g_5 = 0;
static int32_t g_19 = 1;
static uint32_t g_43 = 1U;
static uint32_t g_44 = 0U;
static int32_t g_95 = 0x14F04B5AL;
// The pointer itself is volatile, not the int32_t it points to, so each use of g_94 reloads the
// pointer. Writes through it change g_95, which other code also reads directly.
static int32_t * volatile g_94 = &g_95;
static int8_t g_99 = 4;
static const uint32_t g_114 = 4294967290U;
static const uint32_t g_116 = 0x866F5336UL;
// Starts null; func_25 stores &g_43 here before it evaluates anything that dereferences it. The
// const applies only to access through this pointer, since g_43 itself stays writable.
static const uint32_t *g_117 = (void*)0;
static int32_t * volatile g_133 = &g_95;
static uint16_t g_140 = 0x9295;
static uint8_t g_158 = 0x15;
// 0xA806 does not fit in int16_t, so the element holds 43014 - 65536 = -22522 on two's complement
// targets. The sign matters wherever the value is promoted for a comparison.
static volatile int16_t g_164[1][1] = {{0xA806}};
static volatile int16_t g_166 = 0x1551;
static uint32_t g_167[2][2] = {{0x73B4463FL,0x73B4463FL},{0x73B4463FL,0x73B4463FL}};
static int32_t ** volatile g_171 = (void*)0;
// Five double pointers lead here, so storing a new address in g_173 redirects all of their
// second-level reads and writes at once. func_25 does this when it moves the target from g_19 to
// g_95.
static int32_t *g_173 = &g_19;
static int32_t ** volatile g_172 = &g_173;
static const uint8_t g_178 = 248U;
static int8_t g_256[3][1] = {{0},{0},{0}};
static uint32_t g_301[4][2] = {{0x062ACBDBL,0x83069D14UL},{0x062ACBDBL,0x062ACBDBL},{0x83069D14UL,0x062ACBDBL},{0x062ACBDBL,0x83069D14UL}};
// The unsigned constant is above the int32_t maximum and wraps on conversion: 3424098208 -
// 4294967296 = -870869088.
static int32_t g_321 = 0xCC1797A0UL;
static volatile uint16_t g_322[2] = {1U,1U};
static volatile int16_t g_326 = (-1);
static volatile int16_t *g_325[3] = {&g_326,&g_326,&g_326};
static int32_t g_335 = 0xB804E71DUL;
static int32_t ** volatile g_337 = &g_173;
static int16_t g_351 = 1;
static int32_t ** volatile g_402 = &g_173;
static int32_t **g_413 = &g_173;
static int32_t **g_414 = &g_173;
static uint8_t g_432 = 0U;
static uint32_t g_441 = 4294967290U;
static int16_t g_442 = 1;
static volatile int32_t g_513 = 1;
static volatile uint32_t g_514 = 0U;



static int8_t  func_1(void);
static int32_t  func_3(uint8_t  p_4);
static uint8_t  func_25(int16_t  p_26, uint8_t  p_27, int32_t  p_28);
static uint32_t  func_30(uint32_t  p_31, uint8_t  p_32, int32_t * p_33, const uint16_t  p_34);




// Returns g_326 narrowed from int16_t to int8_t; its value of -1 survives the narrowing. The
// lasting effect is the OR into g_95, not the return value, which main discards.
static int8_t  func_1(void)
{ 
    uint16_t l_2 = 1U;
    // The OR is done in a wider type and cut to 16 bits on the store: 1 | 0x3AE35568 keeps the low
    // half, 0x5569.
    l_2 |= 0x3AE35568L;
    // func_3 yields g_19, which is 1, so 0x14F04B5A becomes 0x14F04B5B. The argument g_5 does not
    // affect the result, because func_3 overwrites its parameter at the head of its loop.
    g_95 |= func_3(g_5);
    return g_326;
}



// The result is whatever g_173 points to, read through g_402. With the starting values that is
// g_19, or 1. The locals set up before the loop do not feed the return value.
static int32_t  func_3(uint8_t  p_4)
{ 
    uint32_t l_96 = 0x42BEBA84L;
    int32_t l_313 = 4;
    int32_t l_317 = 0x224BADE5L;
    int32_t l_318 = 0x226BA7BFL;
    int32_t l_320 = 0x30DEAA8DL;
    uint16_t *l_358 = &g_140;
    uint16_t *l_360[2][4] = {{(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0}};
    int32_t l_363 = 0xDCDEE852UL;
    int32_t l_368 = 6;
    int32_t l_369 = 0x478E56B6L;
    int32_t l_370 = 0xBCF825A5UL;
    int32_t l_373 = 0x247DF71CL;
    int32_t l_375[2];
    uint16_t l_377[2];
    int16_t l_398[1];
    int32_t l_419 = (-5);
    int32_t **l_422[2][2];
    uint32_t *l_429 = (void*)0;
    int8_t l_443[1];
    int32_t l_444 = (-4);
    int32_t l_445 = 0xC73C4E1CUL;
    // Taking addresses of l_398 here is valid although its element is assigned further down,
    // because only the address is stored and nothing is read yet.
    int16_t *l_446[3][4] = {{&l_398[0],&l_398[0],(void*)0,&l_398[0]},{&l_398[0],&l_398[0],&l_398[0],(void*)0},{&l_398[0],(void*)0,(void*)0,&l_398[0]}};
    int32_t **l_447 = &g_173;
    int32_t l_468 = 0;
    int16_t l_503 = 0xFDFD;
    uint16_t * const l_541 = &l_377[1];
    int i, j;
    for (i = 0; i < 2; i++)
        l_375[i] = 8;
    for (i = 0; i < 2; i++)
        l_377[i] = 0xF462;
    for (i = 0; i < 1; i++)
        l_398[i] = 0;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
            l_422[i][j] = &g_173;
    }
    for (i = 0; i < 1; i++)
        l_443[i] = (-1);
    // p_4 is a uint8_t, so -1 is stored as 255. The first test, 255 <= 46, fails and the body
    // makes no passes, which is why g_5 keeps its value across this call. A signed counter type
    // would let the body run and change g_5.
    for (p_4 = (-1); (p_4 <= 46); ++p_4)
    { 
        uint16_t l_39[2];
        int32_t l_316 = 8;
        int32_t l_319 = 9;
        uint8_t *l_365[4][1] = {{(void*)0},{&g_158},{(void*)0},{&g_158}};
        uint8_t **l_364 = &l_365[0][0];
        int32_t l_367 = 1;
        int32_t l_371 = 0x6861AB3FL;
        int32_t l_372 = 0xDBC6D1B6UL;
        int32_t l_374 = 0x4617ACAAL;
        int32_t l_376[3][4] = {{0xCF7D2117UL,0xCF7D2117UL,0xCF7D2117UL,0xCF7D2117UL},{0xCF7D2117UL,0xCF7D2117UL,0xCF7D2117UL,0xCF7D2117UL},{0xCF7D2117UL,0xCF7D2117UL,0xCF7D2117UL,0xCF7D2117UL}};
        uint16_t l_380[2][4] = {{0xE77D,0xE80C,0xE77D,0xE77D},{0xE80C,0xE80C,1U,0xE80C}};
        int16_t l_405 = 0xF21A;
        int32_t **l_412 = &g_173;
        int i, j;
        for (i = 0; i < 2; i++)
            l_39[i] = 0xD711;
        // A full run of this loop counts from 28 down and stops with g_5 equal to -4, after 32
        // passes. The counter is a global that main hashes, so its final value is part of the
        // visible result.
        for (g_5 = 28; (g_5 != (-4)); g_5--)
        { 
            int8_t l_22[4][1];
            int32_t l_315[1];
            uint32_t *l_331 = &g_43;
            const uint16_t l_338 = 2U;
            int8_t *l_349 = (void*)0;
            int16_t *l_350 = &g_351;
            uint16_t **l_359 = &l_358;
            int8_t *l_361 = &g_99;
            int32_t *l_362 = (void*)0;
            int32_t *l_399[1];
            int i, j;
            for (i = 0; i < 4; i++)
            {
                for (j = 0; j < 1; j++)
                    l_22[i][j] = 0xFA;
            }
            for (i = 0; i < 1; i++)
                l_315[i] = (-1);
            for (i = 0; i < 1; i++)
                l_399[i] = (void*)0;
        }
    }
    // Two loads happen here: the volatile pointer g_402 gives &g_173, and g_173 gives the int32_t.
    // Retargeting g_173 therefore changes what this function returns.
    return (**g_402);
}



// The first branch stores p_28, after its XOR with p_27, in g_95 and then points g_173 at g_95.
// The shared tail ORs that value into l_156 and sets g_95 to -1. Its last loop resets p_27, so the
// result on this path is 0. Later reads through g_402 then reach g_95 rather than g_19.
static uint8_t  func_25(int16_t  p_26, uint8_t  p_27, int32_t  p_28)
{ 
    uint8_t l_103 = 0U;
    const uint32_t *l_115 = &g_116;
    uint32_t *l_118[4][2] = {{&g_43,(void*)0},{&g_43,&g_43},{(void*)0,&g_43},{&g_43,(void*)0}};
    const int8_t l_119 = 0x31;
    const int8_t l_148 = 0xC0;
    int32_t l_153 = (-8);
    int32_t l_154 = 0x1CD20289L;
    int32_t l_156 = 0x1E6C6A7DL;
    int32_t l_157 = 0x34A22360L;
    int32_t l_257 = 0xBD53C575UL;
    uint16_t *l_278 = (void*)0;
    int8_t *l_283 = &g_256[1][0];
    uint32_t **l_291 = &l_118[1][1];
    uint32_t l_300 = 0xC94271DEUL;
    int32_t *l_302 = &l_156;
    int i, j;
    // A parameter's address cannot be null, so this test holds for every argument and selects the
    // first branch.
    if (((void*)0 != &p_28))
    { 
        int8_t *l_97 = (void*)0;
        int8_t *l_98[1];
        int32_t l_100 = (-1);
        int32_t l_111 = 1;
        const uint32_t *l_113 = &g_114;
        const uint32_t **l_112[1];
        int32_t l_155[3];
        int i;
        for (i = 0; i < 1; i++)
            l_98[i] = &g_99;
        for (i = 0; i < 1; i++)
            l_112[i] = &l_113;
        for (i = 0; i < 3; i++)
            l_155[i] = 0xA3C6A653UL;
// Jumping back here evaluates the condition below again, including its assignments. Each
// evaluation XORs p_28 with p_27, so two of them cancel out: p_28 = 5 with p_27 = 3 gives 6, then
// 5 again.
lbl_170:
        // The == yields 0 or 1, so 3 is greater either way and the first arm is taken. The
        // expression matters for its side effects: l_100 gets bit 0 set, p_28 is XORed with p_27,
        // and both l_115 and g_117 are pointed at g_43.
        if ((3 > ((l_100 |= 1) == (safe_add_func_uint16_t_u_u((((l_103 >= (((((g_117 = (l_115 = ((p_28 ^= (((p_26 | (~(safe_div_func_int8_t_s_s((g_5 , (safe_lshift_func_uint16_t_u_s((((safe_sub_func_int32_t_s_s((p_27 < (p_26 , ((g_95 > (7U || g_99)) > g_5))), l_111)) == l_103) , 1U), g_95))), 7U)))) , g_43) , p_27)) , &g_43))) == l_118[1][1]) , 0x1E) >= l_119) <= l_111)) , &l_111) != (void*)0), p_27)))))
        { 
            int8_t *l_129 = &g_99;
            const int32_t l_130 = 0xC20B361CUL;
            int32_t *l_132 = (void*)0;
            // The bound allows one pass, matching the single element of l_98 that p_26 can index.
            // The caller's p_26 value is lost, and the counter ends at 1.
            for (p_26 = 0; (p_26 <= 0); p_26 += 1)
            { 
                int32_t *l_120 = &l_100;
                int32_t *l_131[1];
                int i;
                for (i = 0; i < 1; i++)
                    l_131[i] = &l_111;
                (*l_120) |= (g_44 , (g_5 , p_28));
                // l_100 already has bit 0 set by the enclosing condition, and the OR above cannot
                // clear it. The value is therefore nonzero and the pass ends here, before l_111 is
                // touched.
                if ((*l_120))
                    continue;
                l_111 |= ((((void*)0 != l_98[p_26]) | ((((((*l_120) & (safe_lshift_func_int16_t_s_s((safe_rshift_func_int8_t_s_s(0, p_28)), 14))) ^ (p_27 & ((safe_lshift_func_int16_t_s_u(((safe_div_func_uint32_t_u_u(((4294967295U & ((l_129 = &g_99) != (void*)0)) < 0x78), 0x9A2E5C1CUL)) || g_5), 10)) || 0x90))) >= 4294967293U) >= p_27) | l_130)) , (*g_94));
            }
            (*g_133) = p_28;
        }
        else
        { 
            uint16_t *l_138 = (void*)0;
            uint16_t *l_139 = &g_140;
            uint32_t *l_145 = &g_43;
            uint8_t *l_146[4];
            int32_t l_147 = 0;
            int32_t l_149 = 0xA5591EAEUL;
            int32_t *l_150 = (void*)0;
            int32_t *l_151 = &g_95;
            int i;
            for (i = 0; i < 4; i++)
                l_146[i] = (void*)0;
            // The comma chain ends in 0x9A04092C, so that constant is what g_95 receives and what
            // the if tests. The discarded operands still have effects: g_140 is decremented and
            // l_147 takes p_27.
            if (((*l_151) = ((((safe_add_func_int32_t_s_s((((safe_add_func_uint16_t_u_u((--(*l_139)), (safe_mul_func_uint8_t_u_u((l_115 != l_145), (0xDAAD == ((l_147 = p_27) < l_148)))))) > ((0x1F && l_149) , l_100)) , l_119), (*g_117))) , p_26) , g_140) , 0x9A04092CUL)))
            { 
                int32_t *l_152[1];
                int i;
                for (i = 0; i < 1; i++)
                    l_152[i] = &g_95;
                g_158++;
            }
            else
            { 
                uint8_t l_161 = 255U;
                return l_161;
            }
            // 29 < 27 is false at the first test, so g_167[0][1] keeps its value while p_28 is
            // left at 29.
            for (p_28 = 29; (p_28 < 27); --p_28)
            { 
                int32_t *l_165[4][2] = {{&g_19,&g_19},{&g_19,&g_19},{&g_19,&g_19},{&g_19,&g_19}};
                int i, j;
                g_167[0][1]--;
            }
        }
        // l_119 is a const 0x31, that is 49, so this arm is chosen whatever the arguments are.
        if ((l_119 != 0U))
        { 
            // g_44 has to be zero for control to go on. Nothing between lbl_170 and this test
            // writes g_44, so a nonzero value would send control back each time.
            if (g_44)
                goto lbl_170;
            // l_156 serves as the counter here, so its initial value is lost and it leaves the
            // loop as 1. That 1 is what the OR through l_302 in the shared tail starts from.
            for (l_156 = 0; l_156 < 1; l_156 += 1)
            {
                l_112[l_156] = &g_117;
            }
        }
        else
        { 
            for (l_100 = 2; (l_100 >= 0); l_100 -= 1)
            { 
                int i;
                if (l_148)
                    goto lbl_170;
                l_155[l_100] = l_100;
            }
            return p_26;
        }
        (*g_172) = &g_95;
    }
    else
    { 
        int32_t *l_174 = (void*)0;
        int32_t **l_175 = (void*)0;
        int16_t l_188 = 0x5AE8;
        int32_t **l_271[4][3] = {{&g_173,(void*)0,&g_173},{(void*)0,&l_174,(void*)0},{&g_173,(void*)0,&g_173},{(void*)0,&l_174,(void*)0}};
        int i, j;
        if (((l_174 = l_174) != &p_28))
        { 
            // Both passes store the same thing through g_173: the second operand is 1 because
            // l_176[1] holds an address, so the value is g_5 > 1. The global g_43 is the counter
            // and ends at 2.
            for (g_43 = 0; (g_43 <= 1); g_43 += 1)
            { 
                uint8_t *l_176[2];
                int i;
                for (i = 0; i < 2; i++)
                    l_176[i] = &l_103;
                (*g_173) = (g_5 > ((void*)0 != l_176[1]));
            }
        }
        else
        { 
            const uint8_t *l_177[1][4] = {{&g_178,&g_178,&g_178,&g_178}};
            uint16_t *l_187 = &g_140;
            int32_t l_209[1];
            int32_t * const *l_222[4][2] = {{&l_174,&l_174},{&l_174,&l_174},{&l_174,&l_174},{&l_174,&l_174}};
            int i, j;
            for (i = 0; i < 1; i++)
                l_209[i] = 6;
            // With l_103 at 0 the inner <= gives 1, and 1 shifted right by 6 is 0. The address
            // comparison gives 1, so 1 != 0 sets bit 0 and ORing in p_26 cannot clear it. The test
            // therefore succeeds. As a side effect l_177[0][2] moves from g_178 to g_158.
            if ((((&g_158 == (l_177[0][2] = &g_158)) != (p_28 , (safe_rshift_func_uint8_t_u_s(((safe_rshift_func_int8_t_s_s(l_103, 5)) <= ((p_28 , (((p_26 , ((((((((safe_mul_func_int8_t_s_s(l_156, (l_187 != l_187))) & 1U) == p_27) , 0) ^ 0xAA7FB4E0UL) , (void*)0) == &g_133) | l_188)) > p_27) , 0x843DDAEAUL)) != 0x4E2A72BDL)), 6)))) | p_26))
            { 
                // l_174 starts null. The store through l_189 gives it the address held in g_173,
                // and this has to come first because the next expression dereferences l_174 both
                // directly and through l_189.
                int32_t **l_189 = &l_174;
                uint32_t *l_203 = &g_44;
                uint32_t *l_204 = (void*)0;
                (*l_189) = (*g_172);
                // The inner comma discards the long product, so the mask is (p_27 >= p_28) < g_95,
                // which is 0 or 1. l_209[0] holds 6, binary 110, and so becomes 0 with either
                // mask.
                l_209[0] &= ((p_27 >= (((safe_mul_func_uint8_t_u_u(((!p_28) <= (safe_div_func_uint32_t_u_u(((safe_div_func_uint8_t_u_u(((safe_sub_func_uint32_t_u_u(0x2AF33677L, 0xC288FB31UL)) && (safe_sub_func_uint32_t_u_u(((safe_div_func_uint32_t_u_u(((p_27 , l_203) == l_204), p_28)) <= (safe_div_func_int8_t_s_s((safe_div_func_uint8_t_u_u(0xD7, 5U)), 0x4F))), 1U))), (*l_174))) >= g_114), (**l_189)))), 255U)) && 0xA764965EUL) , p_28)) < (*g_133));
            }
            else
            { 
                int8_t *l_251 = &g_99;
                int16_t *l_252 = (void*)0;
                int16_t *l_253[2];
                const int32_t l_254[4][3] = {{0xE78BE3BCUL,0x53F0AEFEL,0xE78BE3BCUL},{0x98D51729UL,0xCC49979FUL,0x98D51729UL},{0xE78BE3BCUL,0x53F0AEFEL,0xE78BE3BCUL},{0x98D51729UL,0xCC49979FUL,0x98D51729UL}};
                int8_t *l_255 = &g_256[1][0];
                const uint32_t *l_264 = &g_114;
                int i, j;
                for (i = 0; i < 2; i++)
                    l_253[i] = &l_188;
                l_157 &= ((safe_mul_func_uint8_t_u_u(((((safe_mod_func_uint8_t_u_u(g_140, ((safe_lshift_func_int8_t_s_s((p_26 ^ (safe_mul_func_int8_t_s_s(p_27, ((safe_sub_func_uint16_t_u_u(((((safe_rshift_func_int16_t_s_u(p_28, ((((g_5 , l_177[0][2]) != l_177[0][2]) , l_222[0][1]) == (void*)0))) , p_26) <= 0) == g_166), p_26)) || p_28)))), 2)) , 5U))) && g_95) , p_27) , p_26), g_19)) ^ (-1));
                // Besides g_95 this writes g_256[1][0] through l_255 and reduces p_26 to 0 or 1.
                // The store of 0x40 into g_99 sits to the right of an &&, so it happens only when
                // p_26 was nonzero.
                g_95 &= (safe_sub_func_int8_t_s_s((+(safe_rshift_func_int8_t_s_s(0xC5, 4))), (safe_rshift_func_int16_t_s_u((safe_mod_func_uint16_t_u_u((((0xB9AD < ((safe_rshift_func_int8_t_s_s(((*l_255) = ((safe_lshift_func_int16_t_s_s((safe_mod_func_int32_t_s_s((safe_add_func_int16_t_s_s((p_26 = (p_26 && (safe_mul_func_int8_t_s_s((safe_add_func_uint8_t_u_u((0x41 <= ((void*)0 == &g_99)), (g_167[0][1] != (safe_lshift_func_int8_t_s_u(((*l_251) = (+((((safe_add_func_uint32_t_u_u((((safe_rshift_func_uint8_t_u_s(g_158, (((((p_27 <= l_157) , &l_119) == l_251) > (**g_172)) , 0x5B))) , 0x67C341A5L) | (*g_173)), 0xA12F1922UL)) >= p_26) | p_28) , 0x40))), 7))))), l_154)))), 1U)), p_28)), l_254[3][0])) || p_26)), p_27)) , l_257)) , l_115) != (void*)0), 0x4488)), 14))));
                // Reads g_95 after the &= above has finished, so p_28 carries the masked value
                // into the next expression.
                p_28 = (*g_94);
                (*g_173) &= (((0xA65F4457UL && 4294967295U) > (g_140++)) && ((safe_add_func_uint8_t_u_u((((((safe_add_func_uint16_t_u_u((l_264 == &g_43), (safe_div_func_uint32_t_u_u((0x90 != l_119), p_26)))) , (l_156 = ((((safe_sub_func_int8_t_s_s(g_158, ((safe_rshift_func_int16_t_s_s((&l_174 != l_271[3][2]), g_95)) != 0x3080))) == p_27) && 2) >= p_26))) , &g_117) == &g_117) < p_26), p_27)) <= p_26));
            }
            // The loop condition is an equality, and 0 == -18 is false, so no pass is made and
            // l_153 is left at 0.
            for (l_153 = 0; (l_153 == (-18)); l_153 = safe_sub_func_uint8_t_u_u(l_153, 4))
            { 
                const int32_t l_284 = 0xB1092BAFUL;
                int32_t ** const l_285[3] = {(void*)0,(void*)0,(void*)0};
                int i;
                (**g_172) = ((g_164[0][0] , p_27) < (safe_div_func_int32_t_s_s(((safe_mul_func_int16_t_s_s(((l_278 != l_187) ^ (g_99 <= (safe_mul_func_uint8_t_u_u((5U < 0x7F), (safe_rshift_func_uint8_t_u_s(((&l_148 != (l_283 = l_283)) , 0xCA), 0)))))), p_28)) ^ p_26), l_284)));
                (*g_173) ^= ((l_285[1] == (void*)0) | ((!((safe_rshift_func_int8_t_s_u((safe_add_func_int32_t_s_s((*g_94), l_156)), p_28)) && ((l_291 = (void*)0) != (void*)0))) & ((safe_add_func_int8_t_s_s((250U ^ (safe_sub_func_int16_t_s_s(p_27, p_26))), 1U)) , 1)));
                g_301[0][1] |= ((((((((g_43 = (((((0x16 && 0) != (*g_173)) && (safe_add_func_int8_t_s_s(((*l_283) = ((l_103 >= ((safe_mul_func_int16_t_s_s(g_167[0][1], g_114)) == p_28)) <= l_300)), p_27))) <= g_158) | g_95)) , 0xF6) <= 0xD2) > p_27) != g_140) , g_99) && 0x4717) , (*g_94));
                if ((**g_172))
                    break;
            }
        }
        // g_114 is 0xFFFFFFFA and the return type is uint8_t, so the caller receives 0xFA, which
        // is 250.
        return g_114;
    }
    (*l_302) |= (*g_173);
    (*g_173) = (-1);
    // The setup replaces p_27 with 0, and 0 >= 49 fails at once. The return after the loop
    // therefore gives 0 rather than the caller's p_27.
    for (p_27 = 0; (p_27 >= 49); ++p_27)
    { 
        uint8_t l_306 = 0x94;
        if ((*g_133))
        { 
            int32_t *l_305 = &l_154;
            (*g_173) = p_28;
            --l_306;
        }
        else
        { 
            return l_306;
        }
    }
    return p_27;
}



// The loop condition fails at its first test, so the function only reads g_19 and converts it to
// unsigned. With g_19 at 1 the result is 1, and a negative g_19 would come back as a large value.
static uint32_t  func_30(uint32_t  p_31, uint8_t  p_32, int32_t * p_33, const uint16_t  p_34)
{ 
    const int8_t l_65[4] = {1,1,1,1};
    int32_t *l_66 = &g_19;
    int32_t l_88[1][4] = {{0,0,0,0}};
    int i, j;
    // The loop starts by overwriting the parameter with 0, and 0 > 34 is false. None of the
    // globals named in the body are changed by the call.
    for (p_32 = 0; (p_32 > 34); p_32 = safe_add_func_int8_t_s_s(p_32, 1))
    { 
        int8_t l_64[4][3] = {{0x41,0x44,0x44},{0x41,0x44,0x44},{0x41,0x44,0x44},{0x41,0x44,0x44}};
        int32_t l_87[4] = {0x04C396C7L,0x04C396C7L,0x04C396C7L,0x04C396C7L};
        int i, j;
        if ((safe_sub_func_int8_t_s_s((p_31 < p_34), (safe_div_func_int8_t_s_s((safe_div_func_uint16_t_u_u(g_43, (safe_add_func_int32_t_s_s((p_31 , 2), (((safe_rshift_func_int8_t_s_u(g_19, ((p_32 , (((((safe_div_func_int16_t_s_s((safe_mul_func_uint8_t_u_u((safe_rshift_func_uint16_t_u_s((+(l_64[3][1] , p_34)), l_65[2])), (-1))), 0x39A5)) || (-6)) == g_19) | p_32) , p_34)) , l_64[3][1]))) , (void*)0) == l_66))))), g_5)))))
        { 
            int8_t l_71 = 1;
            uint32_t *l_92 = &g_43;
            uint32_t **l_91 = &l_92;
            int32_t l_93[2];
            int i;
            for (i = 0; i < 2; i++)
                l_93[i] = (-4);
            // A complete run makes five passes and leaves g_44 at 5. The counter is also read
            // inside the body as a shift count, so it ranges from 0 to 4 there.
            for (g_44 = 0; (g_44 != 5); ++g_44)
            { 
                uint32_t l_69 = 0U;
                uint32_t *l_70 = (void*)0;
                uint32_t **l_84 = &l_70;
                // Several stores are nested here: l_71 takes the low byte of p_31, l_70 is pointed
                // at g_44 through l_84, and l_87[0] gains the bits of 0xEF, turning 0x04C396C7
                // into 0x04C396EF. Because l_87[0] is then nonzero, the || in the next statement
                // yields 1 and that statement flips bit 0 of g_95.
                l_88[0][1] = (l_69 , ((l_71 = p_31) , ((safe_lshift_func_int8_t_s_u(0xB4, (safe_lshift_func_uint8_t_u_u((l_87[0] |= ((safe_div_func_int8_t_s_s((&p_31 != &p_31), (safe_div_func_uint16_t_u_u((safe_lshift_func_uint16_t_u_u((g_43 >= (safe_add_func_int16_t_s_s((((((((((*l_84) = &g_44) == (void*)0) | (safe_add_func_int32_t_s_s(1, l_64[0][1]))) | p_32) , 0xF43A495BUL) & 0xC4EE8FA1UL) && 9U) & p_31), 0x2ACA))), p_34)), l_69)))) , 0xEF)), g_44)))) && 0xB6CD)));
                (*g_94) ^= ((l_93[1] = (((*p_33) ^ ((safe_sub_func_int8_t_s_s((p_34 , l_69), (&l_70 != (((l_87[1] , &p_31) != (void*)0) , l_91)))) >= (p_33 == (void*)0))) ^ l_64[0][2])) || l_87[0]);
            }
        }
        else
        { 
            // g_43 doubles as the row index of l_88, which has a single row, so the bound has to
            // stay at 0. The column used is g_43 + 1, that is 1, which is within the four columns.
            for (g_43 = 0; (g_43 <= 0); g_43 += 1)
            { 
                int i, j;
                l_88[g_43][(g_43 + 1)] &= 0x46B6AB56L;
            }
        }
    }
    return g_19;
}





// Each transparent_crc call updates the running CRC, so the order of the calls is part of the
// result and reordering them changes the checksum. Arrays are hashed element by element, and the
// pointer globals are left out, as their values vary with the load address.
int main (void)
{
    int i, j;
    // At 0, transparent_crc adds values to the checksum without printing a line for each variable.
    // The name strings matter only when this is nonzero.
    int print_hash_value = 0;
    platform_main_begin();
    // Fills the lookup table that transparent_crc indexes, so it has to come before the first
    // hash.
    crc32_gentab();
    // After this call g_95 is 0x14F04B5B, while g_5 is still 0 and g_19 is still 1. The hashes
    // below pick up that state.
    func_1();
    transparent_crc(g_5, "g_5", print_hash_value);
    transparent_crc(g_19, "g_19", print_hash_value);
    transparent_crc(g_43, "g_43", print_hash_value);
    transparent_crc(g_44, "g_44", print_hash_value);
    transparent_crc(g_95, "g_95", print_hash_value);
    transparent_crc(g_99, "g_99", print_hash_value);
    transparent_crc(g_114, "g_114", print_hash_value);
    transparent_crc(g_116, "g_116", print_hash_value);
    transparent_crc(g_140, "g_140", print_hash_value);
    transparent_crc(g_158, "g_158", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_164[i][j], "g_164[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_166, "g_166", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_167[i][j], "g_167[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_178, "g_178", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_256[i][j], "g_256[i][j]", print_hash_value);

        }
    }
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_301[i][j], "g_301[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_321, "g_321", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_322[i], "g_322[i]", print_hash_value);

    }
    transparent_crc(g_326, "g_326", print_hash_value);
    transparent_crc(g_335, "g_335", print_hash_value);
    transparent_crc(g_351, "g_351", print_hash_value);
    transparent_crc(g_432, "g_432", print_hash_value);
    transparent_crc(g_441, "g_441", print_hash_value);
    transparent_crc(g_442, "g_442", print_hash_value);
    transparent_crc(g_513, "g_513", print_hash_value);
    transparent_crc(g_514, "g_514", print_hash_value);
    // The XOR with all ones is the usual final inversion of CRC-32. It is applied once, after the
    // last value has been added.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
