/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 37 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --no-unions --no-bitfields --max-funcs 4 --max-block-depth 3 --max-block-size 4 --max-array-dim 2 --max-array-len-per-dim 4 --max-struct-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Runs a fixed chain of integer and pointer expressions over global variables and reduces the
// resulting values to one checksum. Inside a single expression func_1 calls func_13, passes that
// result on to func_11, and uses func_11's result to build an argument for func_6, so each callee
// sees the globals as the earlier ones left them. Results travel mainly through those globals,
// reached by name and through pointers, and less through return values. There is no input, so the
// checksum depends only on the initial values and the arithmetic, and changing the order of the
// stores can change it.
static long __undefined;



// 0x9E is 158, above the int8_t maximum, so on two's-complement targets it is stored as -98. In
// the same way 0xD4 gives g_37 the value -44.
static int8_t g_27 = 0x9E;
static volatile int8_t g_31 = 3;
// Here volatile belongs to the byte pointed at, so each *g_30 has to read g_31 again, while the
// pointer itself is an ordinary variable.
static volatile int8_t *g_30 = &g_31;
static int16_t g_32 = (-6);
static int8_t g_37 = 0xD4;
static uint32_t g_43 = 0x35C52658L;
static uint16_t g_60 = 65532U;
static int32_t g_62[2] = {2,2};
static int32_t g_81 = 0x254C1C08L;
static uint32_t *g_99 = &g_43;
// **g_98, *g_99 and g_43 name the same word, so a store through one is seen through the others.
static uint32_t **g_98 = &g_99;
static int32_t * const  volatile g_106 = (void*)0;
static uint8_t g_133 = 0x9B;
static int16_t g_143 = 0;
static uint8_t g_146 = 0xE3;
static const int32_t g_183 = (-10);
static int32_t g_186 = (-10);
static int32_t ** volatile g_192[2] = {(void*)0,(void*)0};
// Points at the second element of g_62, which func_11 also reaches through l_184; the two are
// aliases there.
static int32_t *g_210 = &g_62[1];
// Unlike g_30, the pointer itself is volatile: g_209 is reloaded at each use, and *g_209 is g_210.
static int32_t ** volatile g_209 = &g_210;
static uint16_t *g_253 = &g_60;
static int32_t * volatile g_260 = &g_62[0];
static uint32_t g_283 = 0x01EDFECEL;
// Element [0][0] keeps 0x95 for the whole run; [1][0] is overwritten in the second assignment of
// func_1, after func_6 has read it.
static uint8_t g_308[2][1] = {{0x95},{0x95}};
static int8_t g_310 = (-6);
static int32_t g_312 = (-6);



static uint32_t  func_1(void);
static uint8_t  func_6(uint32_t  p_7, int8_t  p_8);
static int16_t  func_11(int32_t  p_12);
static int32_t  func_13(uint16_t  p_14, int32_t  p_15);




// Works through the side effects of two long assignments. The first sets g_27 and g_37, then runs
// func_13, func_11 and func_6 in that order and updates g_310 and g_312. The second must follow
// it, because it reads the g_310 and l_5 that the first leaves behind.
static uint32_t  func_1(void)
{ 
    // As an int8_t this is -3, the value g_27 receives. It is then ORed with g_32, and 0xFFFFFFFD
    // | 0xFFFFFFFA is 0xFFFFFFFF, so l_5 is all ones by the second assignment.
    uint32_t l_5 = 4294967293U;
    int8_t *l_26 = &g_27;
    uint32_t *l_33 = &l_5;
    // Goes to func_13 as -3 and is compared with the func_11 term before being overwritten. The
    // new value is 1: the inner expression yields 0x95, ~0x95 is -150, and -150 <= 0x95 holds.
    int32_t l_34 = (-3);
    int8_t *l_35 = (void*)0;
    int8_t *l_36 = &g_37;
    // g_310 goes from -6 to -5 (0xFA ^ 1). The product -5 * 0x51 is -405, which wraps to 107 in
    // int8_t.
    int8_t *l_309 = &g_310;
    // The XOR with 107 turns g_312 from -6 into -111, a value that lasts only until the second
    // assignment stores 0.
    int32_t *l_311 = &g_312;
    int32_t *l_317 = (void*)0;
    int32_t *l_318 = (void*)0;
    // Lets the second assignment clear g_62[0], replacing the 0x95 that func_6 stored.
    int32_t *l_319 = &g_62[0];
    // The mask applied to g_186 works out as 0: g_308[1][0] becomes 251 (-5 as a byte), the
    // divisor is 1 - 5 = -4, or 252 as a byte, 251 % 252 is 251, and 251 < 3 is false.
    int32_t *l_320 = &g_186;
    int16_t l_321 = (-10);
    (*l_311) ^= (safe_mul_func_int8_t_s_s(((*l_309) ^= (l_34 = ((~((l_5 <= l_5) , (((func_6((((safe_lshift_func_uint16_t_u_s(0x5CA4, func_11((g_146 |= func_13(((((safe_lshift_func_uint8_t_u_s((safe_lshift_func_int16_t_s_u((((safe_sub_func_int8_t_s_s(((*l_36) = (safe_rshift_func_int8_t_s_u(((((*l_33) = (l_5 | ((safe_lshift_func_int8_t_s_u(((*l_26) = l_5), ((safe_div_func_uint32_t_u_u(((g_30 == l_26) >= g_31), 1)) , g_31))) | g_32))) & l_34) || 0xA025EC56UL), 4))), 3)) <= 0x01) == g_32), 15)), 5)) == 0x08BEE6DAL) && l_5) , 0xC82F), l_34))))) && g_62[0]) == l_34), g_183) || 0xC4) == g_308[0][0]) | g_308[0][0]))) <= g_308[1][0]))), 0x51));
    (*l_320) &= (((*l_311) > 0xE6) , (((safe_mod_func_uint8_t_u_u((g_308[1][0] = g_310), (safe_add_func_int16_t_s_s((((((*l_319) = ((0x986F <= 65530U) , (l_34 = ((*l_311) = 0)))) || 0xA5D971EEUL) , (void*)0) == (void*)0), g_310)))) & l_5) < (*g_30)));
    // -10 converts to 4294967286 in the unsigned return type. The caller drops it, so the outcome
    // is carried by the globals.
    return l_321;
}



// Stores g_308[0][0] in g_62[0] and returns g_308[1][0]; both are 0x95 at this call, whatever the
// parameters are. The caller ORs the result logically with 0xC4, which gives 1 for any return
// value, so the effect to preserve is the store.
static uint8_t  func_6(uint32_t  p_7, int8_t  p_8)
{ 
    int32_t *l_294 = &g_62[0];
    int32_t **l_295 = &l_294;
    uint16_t **l_304[4][4] = {{&g_253,&g_253,&g_253,&g_253},{&g_253,&g_253,&g_253,&g_253},{&g_253,&g_253,&g_253,&g_253},{&g_253,&g_253,&g_253,&g_253}};
    uint32_t **l_305 = (void*)0;
    int16_t l_306 = 0;
    int32_t l_307 = 0xA2ECC26AUL;
    int i, j;
    (*l_295) = l_294;
    // On this call p_7 and g_62[0] are both 0, so the division has a zero divisor, and so has the
    // modulo, whose mask begins with 0U != 0. The csmith wrappers return the first operand in that
    // case, where a plain / or % would be undefined. p_8 therefore becomes 0 and l_307 keeps its
    // value.
    l_307 |= (safe_rshift_func_int8_t_s_s((p_8 = (safe_mod_func_uint8_t_u_u((safe_div_func_int16_t_s_s(p_7, (*l_294))), (((0U != (*l_294)) & ((safe_mul_func_int16_t_s_s(((l_304[3][0] != (void*)0) & (((**l_295) , l_305) == (void*)0)), (*l_294))) < l_306)) & 0xFC)))), 3));
    (**l_295) = g_308[0][0];
    return g_308[1][0];
}



// Called with p_12 = 227, because g_146 is 0xE3 and already contains the bit that func_13 returns.
// A non-zero p_12 leads to the final return of -1. The caller uses that as a shift count, and the
// safe wrapper answers a negative count with the unshifted operand.
static int16_t  func_11(int32_t  p_12)
{ 
    // Also reached through l_232, by which the last loop counts it down once per pass. It starts
    // at 7 and that loop makes seven passes, so it reaches 0 on the last one.
    uint16_t l_162 = 7U;
    int16_t *l_164 = &g_32;
    int8_t *l_172[3][3] = {{&g_37,&g_37,&g_27},{&g_37,&g_37,&g_27},{&g_37,&g_37,&g_27}};
    int32_t l_173 = 0x83A0B3D9UL;
    uint8_t *l_177[3];
    int16_t *l_178 = &g_143;
    int8_t l_179 = (-1);
    uint32_t l_180 = 0x4EE286AFL;
    int32_t l_181 = 0;
    const int32_t *l_182 = &g_183;
    int32_t *l_184 = &g_62[1];
    int32_t *l_185 = &g_186;
    int16_t l_195[2];
    const uint32_t l_218[4] = {0x03293BDCL,0x03293BDCL,0x03293BDCL,0x03293BDCL};
    uint16_t *l_232 = &l_162;
    uint16_t *l_247 = &l_162;
    uint32_t **l_254[2][4] = {{(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0,(void*)0}};
    uint32_t **l_255 = &g_99;
    int32_t l_293 = (-1);
    int i, j;
    for (i = 0; i < 3; i++)
        l_177[i] = (void*)0;
    for (i = 0; i < 2; i++)
        l_195[i] = (-7);
// The stores happen from the inside out. g_133 is ANDed with g_32, which func_13 left at 0; then 7
// * (0 != 0xA6) puts 7 in g_32 and g_143. g_62[1] becomes 1 because 227 >= -3, and 1 << 2 is
// non-zero, so g_186 is ORed with 1 and goes from -10 to -9. Jumping back to this label repeats
// all of this on the changed values.
lbl_230:
    (*l_185) |= (1 != (!(safe_lshift_func_uint16_t_u_s((((((safe_mod_func_int32_t_s_s(((*l_184) = (((safe_sub_func_uint16_t_u_u(((safe_mul_func_int8_t_s_s((g_62[1] | ((safe_mul_func_int16_t_s_s((safe_sub_func_uint16_t_u_u(((l_182 = (((l_162 > p_12) < ((!(&g_32 == l_164)) , (l_181 &= ((safe_mod_func_int8_t_s_s(((3U ^ ((+((safe_mod_func_uint32_t_u_u((((((*l_178) = ((*l_164) = (safe_mul_func_int8_t_s_s((l_173 = l_162), ((g_133 &= (+((safe_add_func_uint16_t_u_u(0x7870, p_12)) , g_32))) != 0xA6))))) != g_60) && 5U) >= (-3)), p_12)) & (*g_30))) >= l_179)) , l_180), l_162)) , 0x80)))) , (void*)0)) == l_184), (*l_184))), 0x2B96)) || (-9))), 0)) && 0x5E9B), p_12)) , p_12) >= g_27)), (-1))) != 0xCE) & 0) < g_81) , (*l_184)), 2))));
    if ((p_12 || 0U))
    { 
        int32_t l_223 = 6;
        // The counter is a global, so the point at which the loop is left shows in the checksum.
        // The break further down ends it on the first pass with g_32 at 8.
        for (g_32 = 8; (g_32 != 4); g_32--)
        { 
            int32_t *l_194 = &l_173;
            uint16_t l_208[1];
            int i;
            for (i = 0; i < 1; i++)
                l_208[i] = 9U;
            // Sets g_27 to 0 and then asks whether it equals 13, so the body is passed over and
            // the lasting effect is g_27 being 0.
            for (g_27 = 0; (g_27 == 13); g_27 = safe_add_func_uint8_t_u_u(g_27, 1))
            { 
                uint32_t * const *l_191[3];
                int32_t **l_193[2][4];
                int i, j;
                for (i = 0; i < 3; i++)
                    l_191[i] = &g_99;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 4; j++)
                        l_193[i][j] = &l_185;
                }
                (*l_185) &= 0x811774B4UL;
                (*l_185) = ((void*)0 == l_191[1]);
                l_194 = &l_181;
                (*l_185) = ((*l_194) &= ((*l_184) = l_195[1]));
            }
            // The comma makes the condition -1, so this branch is taken each time; what matters is
            // the stores before it. g_186 becomes -9 & 1 = 1, l_173 receives that 1 through l_194,
            // and g_143 becomes 0 because (226 > 7) >= 227 is false.
            if ((((((*l_178) = (safe_rshift_func_int16_t_s_s((((safe_sub_func_uint32_t_u_u(p_12, ((safe_rshift_func_int8_t_s_u(((0x25 | (*g_30)) != (0xBA ^ (0x69 >= (safe_add_func_uint16_t_u_u((&g_37 != (void*)0), ((*l_194) = (safe_add_func_uint16_t_u_u(((*l_185) &= ((((*g_99) <= (p_12 >= 0xA4)) , (void*)0) == (void*)0)), 0U)))))))), 1)) < g_146))) > g_143) >= p_12), 7))) && 9U) | 0x11) , (-1)))
            { 
                uint16_t *l_219 = &l_208[0];
                const int32_t l_220 = 0x2F14A8FFL;
                // l_208[0] was set to 9 above. The break leaves the whole g_32 loop, and the next
                // statement to run stores 0 in g_62[1], since &g_210 is not null.
                if (l_208[0])
                    break;
                (*g_209) = &p_12;
                (*l_185) = (safe_add_func_int32_t_s_s((0x89851559UL ^ (safe_mod_func_int32_t_s_s(((65535U > (-1)) | p_12), (((safe_rshift_func_uint16_t_u_s(((*l_219) = ((+((g_43 <= (((l_218[2] < (p_12 > (*l_194))) <= (-4)) , 255U)) , g_43)) <= p_12)), 9)) && p_12) && (*l_194))))), l_220));
            }
            else
            { 
                (*g_210) = p_12;
            }
            (*g_210) = (safe_lshift_func_int8_t_s_u((l_223 <= (**g_209)), 7));
            for (g_146 = 1; (g_146 != 18); ++g_146)
            { 
                uint32_t *l_227[3][2] = {{&g_43,&g_43},{(void*)0,(void*)0},{(void*)0,(void*)0}};
                int i, j;
                (*l_184) = (!(l_194 != l_227[2][1]));
                l_194 = (*g_209);
            }
        }
        (*g_210) = ((void*)0 == &g_210);
    }
    else
    { 
        uint8_t l_242[4];
        int32_t **l_256 = &l_184;
        int32_t **l_257 = &g_210;
        int i;
        for (i = 0; i < 4; i++)
            l_242[i] = 1U;
        // For a zero p_12, -18 < 18 holds on entry, so the function returns g_62[0] on the first
        // pass.
        for (l_181 = (-18); (l_181 < 18); l_181++)
        { 
            return g_62[0];
        }
        if (g_81)
            goto lbl_230;
        for (l_181 = 2; (l_181 >= 0); l_181 -= 1)
        { 
            uint16_t l_235 = 8U;
            uint16_t *l_249 = &l_235;
            uint16_t **l_248 = &l_249;
            uint16_t **l_250 = (void*)0;
            uint16_t *l_252 = (void*)0;
            uint16_t **l_251[4][2];
            int i, j;
            for (i = 0; i < 4; i++)
            {
                for (j = 0; j < 2; j++)
                    l_251[i][j] = &l_252;
            }
            if (p_12)
                break;
            (*l_184) |= (+(l_232 != ((safe_mul_func_uint16_t_u_u(((l_235 < 0x63) , (safe_mod_func_uint32_t_u_u((safe_mod_func_uint16_t_u_u(((*l_185) && (((0xEC != ((safe_mod_func_int32_t_s_s(l_242[1], (safe_mod_func_uint32_t_u_u(((*g_99) = (safe_rshift_func_uint8_t_u_u((((g_253 = ((*l_248) = (l_247 = &l_235))) != (p_12 , &l_162)) == (**g_98)), 6))), 0xE8CB1020UL)))) <= p_12)) <= p_12) || 4294967295U)), 65534U)), 0x20AD96D9L))), g_133)) , &g_60)));
            return g_186;
        }
        (*g_260) &= (((p_12 & (((*l_232) = ((&g_99 == (l_255 = (l_254[1][2] = l_254[1][2]))) , (((*l_185) = ((((*l_257) = ((*l_256) = &p_12)) == &p_12) == 1)) & (((((safe_add_func_int16_t_s_s((((g_133 > ((p_12 & ((p_12 < 0) < p_12)) <= 0x35)) && p_12) , g_183), 0x93EC)) <= p_12) ^ 0x0E) < 0xFB) && p_12)))) && (*l_184))) , p_12) > p_12);
    }
    // g_37 takes the values 23, 17, 11, 5, -1, -7 and -13, then stops at -19, which is what main
    // hashes.
    for (g_37 = 23; (g_37 > (-16)); g_37 = safe_sub_func_int8_t_s_s(g_37, 6))
    { 
        int32_t l_273[3];
        uint32_t *l_277 = &g_43;
        int8_t *l_278 = &g_27;
        int8_t **l_279 = &l_172[1][1];
        int32_t *l_282 = (void*)0;
        int32_t l_292[4][3] = {{0xA8D58CC5UL,(-2),0xA8D58CC5UL},{(-10),(-10),(-10)},{0xA8D58CC5UL,(-2),0xA8D58CC5UL},{(-10),(-10),(-10)}};
        int i, j;
        for (i = 0; i < 3; i++)
            l_273[i] = 0;
        // The right side of || runs only when the decremented l_162 is 0, on the seventh pass, and
        // then sets g_143 to (0 >> 2) | (1 << 8) = 256. g_186 becomes 0 because 1 == g_62[1] is
        // false. The sum is positive, so g_283 gains its lowest bit: 0x01EDFECE becomes
        // 0x01EDFECF.
        g_283 |= ((safe_add_func_int16_t_s_s((safe_rshift_func_uint8_t_u_u((safe_add_func_uint8_t_u_u(p_12, ((*l_185) = (((--(*l_232)) || ((*l_178) = ((safe_rshift_func_uint8_t_u_u(((l_273[1] = p_12) , (*l_184)), 2)) | (safe_lshift_func_int16_t_s_u((!(l_277 == (void*)0)), 8))))) , ((((l_278 == ((*l_279) = &l_179)) < ((safe_rshift_func_uint8_t_u_s((0x84F1 & g_81), p_12)) <= p_12)) || 1U) == (*g_210)))))), p_12)), p_12)) > (**g_209));
        // A non-zero p_12 goes straight to the loop step, so the updates of g_81, *g_99 and *g_253
        // below apply only when p_12 is 0.
        if (p_12)
            continue;
        g_81 &= ((((((*g_99) = (safe_add_func_int32_t_s_s((safe_sub_func_uint32_t_u_u((*g_99), p_12)), (((p_12 , (((*l_185) &= (safe_div_func_uint32_t_u_u((*l_184), 0xE8E2E917UL))) ^ ((void*)0 == l_282))) && ((*g_253) = (*l_184))) != ((l_292[3][0] |= ((safe_rshift_func_int16_t_s_s(((*g_30) && 1U), 0)) , g_27)) & (*l_184)))))) , (*l_185)) == p_12) < p_12) || 253U);
    }
    return l_293;
}



// Called with 0xC82F and -3, and returns l_144, still 1. Its stores to g_32, g_60 and g_62[0]
// matter as well, since func_11 and func_1 read some of them later.
static int32_t  func_13(uint16_t  p_14, int32_t  p_15)
{ 
    uint16_t l_40 = 65535U;
    uint32_t *l_42[2];
    uint32_t **l_41 = &l_42[0];
    uint32_t *l_44 = &g_43;
    int8_t *l_45 = &g_37;
    int16_t l_58 = 0;
    uint16_t *l_59 = &g_60;
    uint32_t *l_61[3];
    int32_t l_144 = 1;
    int i;
    for (i = 0; i < 2; i++)
        l_42[i] = &g_43;
    for (i = 0; i < 3; i++)
        l_61[i] = &g_43;
lbl_120:
    // g_31 holds 3, so the loop breaks on its first pass with g_32 at 0, the value func_11 later
    // ANDs into g_133.
    for (g_32 = 0; (g_32 <= 7); g_32 = safe_add_func_uint16_t_u_u(g_32, 1))
    { 
        if (g_31)
            break;
    }
lbl_89:
    // The mask for g_62[0] is 1: null == &g_43 gives 0, 0 != -3 gives 1, and 65535 != 1 gives 1,
    // so 2 & 1 leaves 0. On the way g_60 goes from 65532 to 65533, because (65535 <= 246) <= 51247
    // is 1, while g_37 is ORed with 0 and does not change.
    g_62[0] &= (l_40 != ((((*l_41) = (void*)0) == ((((0 == ((*l_45) |= ((void*)0 == l_44))) | (safe_div_func_uint32_t_u_u((safe_add_func_uint8_t_u_u(l_40, g_32)), ((safe_sub_func_int16_t_s_s((((safe_rshift_func_uint16_t_u_s(((*l_59) |= ((((safe_div_func_int16_t_s_s(((safe_lshift_func_uint8_t_u_s((&g_31 == l_45), l_58)) == l_58), (-1))) , l_40) <= 246U) <= p_14)), g_27)) | (*g_30)) != 0x6F), l_58)) & 0x1259)))) < p_15) , l_61[1])) != p_15));
    // 13 <= 7 fails on entry, so control goes on to the return.
    for (l_40 = 13; (l_40 <= 7); l_40 = safe_sub_func_uint16_t_u_u(l_40, 5))
    { 
        int32_t l_87 = 0xC80536D0UL;
        uint32_t **l_97 = &l_61[2];
        uint32_t *l_105[2];
        int i;
        for (i = 0; i < 2; i++)
            l_105[i] = (void*)0;
        for (g_37 = (-11); (g_37 < (-22)); g_37 = safe_sub_func_int16_t_s_s(g_37, 6))
        { 
            int16_t l_73 = 1;
            const uint32_t *l_88 = &g_43;
            const int8_t l_119 = 4;
            for (p_14 = 0; (p_14 <= 46); p_14++)
            { 
                int32_t *l_80 = &g_81;
                (*l_80) &= (l_58 < (safe_rshift_func_int8_t_s_s(((((65535U != (g_31 , g_60)) > (safe_lshift_func_uint16_t_u_u(l_73, 5))) & p_15) != (safe_sub_func_uint8_t_u_u((0x63 == (safe_rshift_func_int16_t_s_s(p_15, ((safe_add_func_int16_t_s_s(((g_43 , g_27) > g_62[0]), l_40)) >= p_14)))), g_62[1]))), 1)));
                if (g_60)
                    continue;
            }
            for (g_27 = (-15); (g_27 <= (-9)); ++g_27)
            { 
                int32_t *l_86[3][1];
                int i, j;
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_86[i][j] = &g_62[0];
                }
                g_62[0] = (safe_sub_func_int32_t_s_s((l_87 = 0x7339AA88L), ((*l_44) = ((void*)0 == l_88))));
            }
            if (l_73)
            { 
                uint32_t **l_96[1];
                int32_t *l_107 = &g_81;
                int i;
                for (i = 0; i < 1; i++)
                    l_96[i] = &l_44;
                if (g_27)
                    goto lbl_89;
                (*l_107) ^= (((0xA6BA != ((safe_mul_func_uint8_t_u_u((g_32 <= ((safe_mod_func_int32_t_s_s(((l_97 = l_96[0]) == g_98), (-1))) > p_15)), ((safe_div_func_uint16_t_u_u(0xC19E, (((+p_14) , ((safe_mul_func_int8_t_s_s((((*l_41) = l_105[0]) == (*g_98)), 255U)) , l_87)) || g_60))) <= l_87))) <= p_15)) ^ (-1)) == p_15);
            }
            else
            { 
                int32_t *l_117 = &g_62[0];
                int32_t **l_118 = &l_117;
                (*l_118) = ((0xB2 > ((safe_mul_func_int8_t_s_s(l_87, ((safe_mod_func_uint8_t_u_u((((safe_unary_minus_func_int8_t_s((*g_30))) > ((((safe_mul_func_int16_t_s_s(g_62[0], (0xD2 > ((p_15 , (safe_sub_func_int16_t_s_s(((p_14 >= g_32) == ((*l_59) = (g_27 != 0x28))), l_73))) , p_14)))) , (void*)0) == l_117) > p_14)) || l_73), p_15)) <= g_62[1]))) , g_60)) , &g_62[0]);
                if (l_119)
                    continue;
                if (l_87)
                    continue;
            }
            if (g_32)
                goto lbl_120;
        }
        // g_37 is also the index into the two-element g_62, so the upper bound has to stay at 1.
        for (g_37 = 0; (g_37 <= 1); g_37 += 1)
        { 
            uint8_t *l_132 = &g_133;
            int16_t l_136 = 0;
            int32_t l_141 = (-1);
            int16_t *l_142 = &g_143;
            int32_t *l_145 = &g_62[0];
            int i;
            (*l_145) = (g_62[g_37] | ((safe_mul_func_int8_t_s_s((l_144 = (safe_lshift_func_int8_t_s_s((+(safe_unary_minus_func_uint8_t_u((safe_mod_func_int32_t_s_s((((**g_98) > (~((((safe_sub_func_uint8_t_u_u((--(*l_132)), 0U)) , (l_87 && l_136)) | (g_37 , ((*l_142) ^= ((safe_div_func_uint32_t_u_u((((((void*)0 == &g_27) , (safe_add_func_uint16_t_u_u((p_14 &= ((((((&g_99 == &l_105[0]) >= l_141) == 0xDA) ^ p_15) != (-6)) , 0x2127)), g_62[0]))) >= g_32) || l_58), 9U)) != g_62[g_37])))) ^ l_87))) , g_32), l_87))))), 5))), (*g_30))) , 0x514AF182L));
        }
    }
    return l_144;
}





// The table must be built before the first transparent_crc call, and func_1 must finish before any
// value is hashed. A CRC depends on order, so moving, adding or removing a call changes the final
// number. Pointer globals are not hashed; their addresses can differ between runs.
int main (void)
{
    int i, j;
    // With 0 the csmith runtime prints just the final checksum; a non-zero value also prints the
    // running one after each item.
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    transparent_crc(g_27, "g_27", print_hash_value);
    transparent_crc(g_31, "g_31", print_hash_value);
    transparent_crc(g_32, "g_32", print_hash_value);
    transparent_crc(g_37, "g_37", print_hash_value);
    transparent_crc(g_43, "g_43", print_hash_value);
    transparent_crc(g_60, "g_60", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_62[i], "g_62[i]", print_hash_value);

    }
    transparent_crc(g_81, "g_81", print_hash_value);
    transparent_crc(g_133, "g_133", print_hash_value);
    transparent_crc(g_143, "g_143", print_hash_value);
    transparent_crc(g_146, "g_146", print_hash_value);
    transparent_crc(g_183, "g_183", print_hash_value);
    transparent_crc(g_186, "g_186", print_hash_value);
    transparent_crc(g_283, "g_283", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_308[i][j], "g_308[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_310, "g_310", print_hash_value);
    transparent_crc(g_312, "g_312", print_hash_value);
    // The running CRC is kept inverted, so the XOR with all ones produces the finished value.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
