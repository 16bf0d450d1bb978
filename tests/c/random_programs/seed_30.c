/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 30 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --no-unions --no-bitfields --max-funcs 4 --max-block-depth 3 --max-block-size 4 --max-array-dim 2 --max-array-len-per-dim 4 --max-struct-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Runs one fixed computation over file-level integers, structs and pointers, then folds the
// integer state into a CRC-32 checksum. main prepares the platform layer and the CRC table, calls
// func_1 once, and feeds the globals to the checksum in a set order. func_1 goes through func_12
// and func_9 before it enters func_2, where the larger state changes happen. The functions share
// state by pointer: func_12 hands out the address of g_36.f2, g_38 keeps it, and func_2 writes
// through it. Many stores sit inside nested conditions, so evaluation order and short-circuiting
// are part of the result.
static long __undefined;


struct S0 {
   int16_t  f0;
   // Volatile makes every read a real access, so an expression that copies or names this member
   // has to perform the read even when a comma operator drops the value.
   volatile uint32_t  f1;
   int32_t  f2;
};

struct S1 {
   // The const member means a struct S1 can be initialised or passed by value but not assigned to
   // as a whole. Code that needs to change which S1 is in use has to change a pointer instead.
   const uint8_t  f0;
};


static volatile uint16_t g_7 = 5U;
// 0xFF does not fit in int8_t and ends up as -1. The first branch in func_2 depends on this sign.
static int8_t g_16 = 0xFF;
static struct S1 g_17 = {0x07};
static int32_t g_19 = 1;
static struct S0 * const g_28 = (void*)0;
static int16_t g_31 = 0x4AC0;
static struct S0 g_33 = {0x7CBA,0x8B012130UL,0x2C02A306L};
static struct S0 g_36 = {0x377D,0x446BD29AL,-8};
// Starts at g_36, but the loop in func_12 moves it to g_33, so later reads through it see the
// other struct.
static struct S0 *g_35 = &g_36;
// Null until func_1 stores the result of func_12 here. func_2 dereferences it without a check, so
// that store has to come first.
static int32_t *g_38 = (void*)0;
static int8_t g_62 = 0x69;
static uint8_t g_63 = 0x44;
static int16_t g_102 = (-2);
static volatile uint16_t g_103 = 0xB8BE;
static int32_t *g_132 = (void*)0;
static int32_t **g_131[2] = {&g_132,&g_132};
static const int32_t *g_134 = &g_36.f2;
// Assigning to *g_133 changes which integer g_134 points to; it does not write to g_36.f2.
static const int32_t **g_133 = &g_134;
static volatile uint16_t g_147[1][4] = {{0x3375,0x3375,0x3375,0x3375}};
static volatile struct S0 g_170 = {0xBDDA,4294967295U,-4};
static volatile struct S0 g_171 = {1,0xFE9454B4UL,0xCA7F906CUL};
static volatile int32_t g_225 = 1;
static struct S1 **g_233 = (void*)0;
static uint16_t g_281 = 0xBF20;
static int32_t g_300 = 0;
static int16_t *g_304[3][2] = {{&g_36.f0,&g_36.f0},{&g_36.f0,&g_36.f0},{&g_36.f0,&g_36.f0}};
static int16_t **g_303 = &g_304[0][0];
static struct S0 g_330 = {-3,4294967287U,3};
static uint32_t g_353[3][4] = {{4294967289U,2U,2U,4294967289U},{0x46F1B900L,2U,4294967295U,2U},{2U,0x22CE39DFL,4294967295U,4294967295U}};
static const int32_t g_368 = 0xEF25888DUL;



static int32_t  func_1(void);
static int32_t * func_2(int32_t  p_3, uint32_t  p_4);
static uint32_t  func_9(int32_t * p_10, int32_t * p_11);
static int32_t * func_12(int32_t  p_13, struct S1  p_14, int32_t * p_15);




// The argument of func_2 is worked out from the inside. func_12 returns &g_36.f2, which is saved
// in g_38, and func_9 yields -2. Then 5 / -2 gives -2, and g_36.f2 goes from -8 to -8 ^ -2 = 6.
// The comma drops that number and l_18 != l_18 is 0, so func_2 receives p_3 = 0. The pointer it
// returns is stored in g_134.
static int32_t  func_1(void)
{ 
    int32_t *l_18 = &g_19;
    // Becomes p_4, so func_2 starts with the largest 32-bit unsigned value, which reads as -1 once
    // a helper narrows it to a signed type.
    uint32_t l_43 = 4294967295U;
    (*g_133) = func_2((((g_36.f2 ^= (safe_div_func_int8_t_s_s(g_7, (+func_9((g_38 = func_12(g_16, g_17, l_18)), l_18))))) , ((*l_18) , l_18)) != l_18), l_43);
    // g_19 has served as the loop counter of func_12 by now, so the result is -3 and not the
    // initial 1.
    return (*l_18);
}



// Passes through two large branches in turn and returns a pointer to an integer, not a value. Both
// conditions also perform stores, so they cannot be replaced by their truth value alone. With p_3
// = 0 from func_1, control takes the first arm of the first if and the else arm of the second, and
// the result is g_38, that is &g_36.f2.
static int32_t * func_2(int32_t  p_3, uint32_t  p_4)
{ 
    int32_t l_57 = 0x5D447567L;
    int8_t *l_61 = &g_62;
    struct S1 *l_67[1][1];
    // Together with l_69 this gives write access to l_67[0][0] and l_70. The first condition
    // stores null in both targets, and later pointer comparisons see those nulls.
    struct S1 **l_66 = &l_67[0][0];
    int16_t *l_68[1][1];
    struct S1 *l_70 = &g_17;
    struct S1 **l_69 = &l_70;
    int32_t l_71[3][2] = {{0x446F9416L,0xE6007B4AUL},{0xE6007B4AUL,0x446F9416L},{0xE6007B4AUL,0xE6007B4AUL}};
    struct S1 * const l_119 = &g_17;
    const int32_t l_161[2][3] = {{0x9326246BUL,0x9326246BUL,0x9326246BUL},{0xBB9802BAUL,0xBB9802BAUL,0xBB9802BAUL}};
    const int32_t * const *l_215 = (void*)0;
    int32_t l_216 = 1;
    struct S0 *l_217 = &g_33;
    // Points at the global pointer g_38 itself, so **l_235 is whatever integer g_38 refers to at
    // that moment, here g_36.f2.
    int32_t **l_235 = &g_38;
    int32_t **l_236 = &g_132;
    int16_t **l_243 = (void*)0;
    // Once the loops below have filled l_68, **l_244 is another name for g_36.f0.
    int16_t **l_244 = &l_68[0][0];
    int32_t *l_425 = &l_216;
    int32_t *l_426[1][3];
    int i, j;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_67[i][j] = &g_17;
    }
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_68[i][j] = &g_36.f0;
    }
    // Has to run before the last return of the function, which hands out one of these entries.
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_426[i][j] = &g_330.f2;
    }
    // The right side of != is the result of an &&, so it is 0 or 1, while g_16 is -1; the first
    // arm is taken. On the way l_67[0][0] and l_70 become null, g_31 becomes 1 and l_71[1][1]
    // becomes 0. The stores to g_63 and g_62 stand behind "p_3 &&", so with p_3 = 0 they are
    // skipped and g_62 keeps 0x69.
    if ((g_16 != ((safe_unary_minus_func_uint16_t_u((safe_unary_minus_func_int32_t_s(((safe_sub_func_int32_t_s_s((!(l_71[1][1] = ((safe_mul_func_int8_t_s_s((safe_mod_func_uint8_t_u_u((safe_mul_func_int16_t_s_s(p_4, 0)), ((((*l_69) = (((safe_mod_func_uint8_t_u_u(l_57, l_57)) , (safe_add_func_uint32_t_u_u(((-1) == (p_3 && (!(g_63 = ((*l_61) = p_3))))), (safe_div_func_int32_t_s_s((((((g_31 = (((*l_66) = ((*g_35) , (void*)0)) != &g_17)) , (-1)) && p_3) != (-7)) | (-1)), g_36.f0))))) , (void*)0)) == &g_17) , g_62))), g_36.f0)) < p_3))), 0x50B8378CL)) <= 0U))))) && 0x0F95)))
    { 
        int32_t l_89 = 0x4EE8FA1CL;
        struct S1 l_123 = {0x15};
        int32_t l_145[3];
        int8_t * const l_167 = &g_16;
        int32_t *l_175 = &g_36.f2;
        int i;
        for (i = 0; i < 3; i++)
            l_145[i] = 0x09A20D7CL;
        // Steps down by 8: l_57 is -4, then -12, and the loop ends with -20. The body touches only
        // its own locals, so that final value is what remains.
        for (l_57 = (-4); (l_57 > (-17)); l_57 = safe_sub_func_int32_t_s_s(l_57, 8))
        { 
            const uint32_t l_97 = 4294967295U;
            int32_t l_99 = (-1);
            int32_t l_100 = (-1);
            int32_t l_101[1][1];
            int32_t **l_120 = &g_38;
            const int32_t **l_135 = (void*)0;
            int i, j;
            for (i = 0; i < 1; i++)
            {
                for (j = 0; j < 1; j++)
                    l_101[i][j] = 0x7513D964L;
            }
        }
        // Both passes write g_36.f2 twice through g_38: 0x397E / 0x28EB gives 1, then comparing
        // &g_16 with &g_62 gives 0. The call to func_12 sets g_31 back to 0, and its result goes
        // into g_134. Its first argument also points l_69 at l_67[0][0].
        for (l_89 = 0; (l_89 <= 1); l_89 += 1)
        { 
            int8_t l_164[4][3] = {{6,6,6},{0x49,0x49,0x49},{6,6,6},{0x49,0x49,0x49}};
            int32_t *l_172 = &l_71[1][1];
            int32_t *l_173[3];
            int32_t *l_174 = &l_71[2][1];
            int i, j;
            for (i = 0; i < 3; i++)
                l_173[i] = &l_71[1][1];
            (*g_38) = (safe_div_func_int16_t_s_s((((p_4 , (p_3 >= ((((g_33.f0 || (((safe_lshift_func_uint16_t_u_u(0U, 10)) == (((safe_div_func_int16_t_s_s((safe_add_func_uint16_t_u_u((safe_mod_func_uint16_t_u_u((safe_unary_minus_func_int16_t_s((l_161[0][2] > (safe_lshift_func_int16_t_s_u(((l_164[0][0] , (safe_sub_func_int32_t_s_s(((void*)0 == (*l_69)), (p_3 | g_33.f1)))) == 5), g_33.f0))))), 0x81F6)), g_33.f0)), l_145[2])) >= l_164[1][2]) , 0U)) & 0xDDAEA6C5UL)) ^ g_63) != p_4) > l_164[1][0]))) || 0x95) , 0x397E), 0x28EB));
            (*g_38) = (l_167 == &g_62);
            (*g_133) = func_12((safe_lshift_func_int16_t_s_u(((l_69 = &l_67[0][0]) == (void*)0), 1)), (*l_119), &l_71[0][1]);
            // Reuses the parameter p_4 as an index, which wipes out the value passed in. At p_4 =
            // 0 the tested cell is l_71[1][0], which is nonzero, so the break leaves p_4 at 0 and
            // later tests of p_4 rely on that. The limit of 1 keeps p_4 + 1 inside the three rows
            // and p_4 inside the two columns.
            for (p_4 = 0; (p_4 <= 1); p_4 += 1)
            { 
                int i, j;
                // Stands before the test, so the struct is copied even when the loop breaks in its
                // first pass.
                g_171 = g_170;
                if (l_71[(p_4 + 1)][p_4])
                    break;
                return l_175;
            }
        }
    }
    else
    { 
        uint32_t l_183 = 0x53A6FFE6L;
        struct S1 l_190 = {0x55};
        int32_t *l_191[3][3] = {{&l_71[1][1],&g_33.f2,&l_71[1][1]},{&l_71[1][1],&g_33.f2,&l_71[1][1]},{&l_71[1][1],&g_33.f2,&l_71[1][1]}};
        int i, j;
        // 0 > 4 is false at the start, so reaching this loop sets g_36.f2 to 0 and control moves
        // on past the body.
        for (g_36.f2 = 0; (g_36.f2 > 4); g_36.f2 = safe_add_func_uint8_t_u_u(g_36.f2, 8))
        { 
            uint32_t l_186[4][3] = {{5U,0x71544CB1L,5U},{1U,0x138BC535L,1U},{5U,0x71544CB1L,5U},{1U,0x138BC535L,1U}};
            int32_t *l_218 = &g_19;
            int32_t l_221 = (-1);
            int32_t l_223 = 0xC6D8B248UL;
            int32_t l_224[4];
            uint8_t l_229 = 0xB9;
            struct S1 **l_232 = &l_67[0][0];
            int32_t *l_234 = &g_19;
            int i, j;
            for (i = 0; i < 4; i++)
                l_224[i] = 1;
            if (p_3)
            { 
                int32_t *l_178 = &g_19;
                int32_t *l_179 = &l_71[1][1];
                int32_t l_180 = 0x314E8DBFL;
                int32_t *l_181 = &l_71[1][1];
                int32_t *l_182[3][3] = {{(void*)0,&l_180,(void*)0},{(void*)0,&l_180,(void*)0},{(void*)0,&l_180,(void*)0}};
                struct S1 l_189 = {0x1F};
                int i, j;
                l_183--;
                --l_186[2][2];
                (*g_133) = func_12(g_63, l_189, &l_71[1][1]);
                (*g_133) = func_12(l_183, l_190, l_191[0][2]);
            }
            else
            { 
                uint32_t l_192 = 0U;
                uint8_t l_197[2];
                uint8_t *l_198 = &g_63;
                int32_t **l_201 = &g_38;
                uint16_t l_213 = 0U;
                int32_t l_214[4][2] = {{1,0x0CB0CA4CL},{0x0CB0CA4CL,1},{0x0CB0CA4CL,0x0CB0CA4CL},{1,0x0CB0CA4CL}};
                int i, j;
                for (i = 0; i < 2; i++)
                    l_197[i] = 251U;
                // The last comparison sets a 0 or 1 against 0xEE and gives 0, so l_216 is cleared.
                // The stores on the right of || happen only when l_71[1][1], copied into l_192, is
                // 0.
                l_216 &= (((((l_192 = l_71[1][1]) || (safe_div_func_int8_t_s_s(((safe_lshift_func_uint8_t_u_s((((*l_198) = l_197[1]) > (l_71[1][1] = (safe_sub_func_uint32_t_u_u(((l_201 = &g_38) == ((((1U < (((((l_57 < (safe_sub_func_uint16_t_u_u(0x8BBC, (l_214[3][0] = ((((safe_sub_func_uint16_t_u_u((((safe_div_func_uint16_t_u_u((!(safe_mod_func_int32_t_s_s((safe_mod_func_uint32_t_u_u(((l_57 > ((((l_197[1] | ((*g_35) , l_186[2][1])) | l_197[1]) ^ p_4) , l_71[1][1])) || p_3), p_3)), l_161[0][1]))), 0xD0E6)) != l_186[0][0]) || 0x34), g_102)) != l_71[1][1]) | g_33.f2) == l_213))))) , g_33.f2) <= 0xA1) < l_186[2][2]) < g_19)) , (*g_38)) < 4294967288U) , l_215)), 0x89333FCDUL)))), 4)) , l_186[2][0]), p_3))) , l_201) != (void*)0) > 0xEE);
            }
            // l_217 keeps the &g_33 from its declaration, so the two pointers are equal and the
            // else arm is chosen.
            if ((&g_33 != l_217))
            { 
                return l_218;
            }
            else
            { 
                int16_t l_219[3];
                int32_t l_220 = (-1);
                int32_t l_222 = 0x551C80D2L;
                int32_t l_226 = 0x75AE6537L;
                int32_t l_227 = 0;
                int32_t l_228 = (-10);
                int i;
                for (i = 0; i < 3; i++)
                    l_219[i] = 0;
                --l_229;
                g_233 = l_232;
                return l_234;
            }
        }
    }
    // Redirects l_236 from g_132 to g_38. From here **l_235 and **l_236 are the same integer, and
    // a write through one is seen through the other.
    l_236 = (l_235 = l_235);
    // The part before & is 0 or 1, so only an odd p_3 can select the first arm; p_3 = 0 leads to
    // the else arm.
    if ((((((safe_rshift_func_uint16_t_u_s((**l_236), 4)) < ((safe_add_func_int16_t_s_s((l_236 == (void*)0), g_62)) || (((*l_244) = ((((((void*)0 != (*l_69)) , (**g_133)) || ((safe_rshift_func_uint16_t_u_u((l_236 == (void*)0), 15)) != p_4)) && g_36.f2) , l_68[0][0])) != (void*)0))) && 0x31249701L) && 0x18) & p_3))
    { 
        struct S1 l_260 = {0xC7};
        uint16_t *l_279 = (void*)0;
        uint16_t *l_280[2];
        int32_t l_282 = 0x5BC9FF50L;
        int32_t *l_283[2][4];
        int32_t l_284[4][4] = {{0,0xB4EE339FUL,0xB8078250UL,0xB4EE339FUL},{0xB4EE339FUL,0x6BC7C0F9L,0xB8078250UL,0xB8078250UL},{0,0,0xB4EE339FUL,0xB8078250UL},{0xE7750FABUL,0x6BC7C0F9L,0xE7750FABUL,0xB4EE339FUL}};
        int i, j;
        for (i = 0; i < 2; i++)
            l_280[i] = &g_281;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 4; j++)
                l_283[i][j] = &l_57;
        }
        (*g_133) = ((*l_236) = ((((*l_217) , ((l_284[0][0] ^= (safe_unary_minus_func_int8_t_s((safe_rshift_func_int16_t_s_s(((safe_sub_func_int32_t_s_s(((**l_236) = ((safe_div_func_int16_t_s_s((-10), (((**l_236) || ((safe_mul_func_uint8_t_u_u(((1 > ((((safe_add_func_int16_t_s_s((((safe_mod_func_uint8_t_u_u((safe_add_func_uint16_t_u_u((l_260 , (l_282 |= (l_260.f0 >= (safe_add_func_int8_t_s_s((safe_add_func_int16_t_s_s(((safe_mul_func_uint16_t_u_u(((safe_add_func_int32_t_s_s((safe_mod_func_uint8_t_u_u((l_260 , (safe_mul_func_uint16_t_u_u(((**l_235) , (safe_mul_func_uint8_t_u_u((safe_div_func_uint8_t_u_u((safe_mod_func_uint16_t_u_u(0x55A6, 1)), p_4)), g_36.f1))), p_4))), p_3)), (**g_133))) | l_260.f0), l_260.f0)) ^ g_36.f2), g_36.f2)), 1U))))), (**l_235))), l_260.f0)) <= p_4) , g_63), 0)) , 4294967293U) , 1) , 0x727E)) && 0xB8), p_3)) != l_260.f0)) , g_31))) != g_102)), g_16)) < l_260.f0), 11))))) , l_260)) , (**l_236)) , (*l_235)));
        (**l_235) &= (p_3 ^ g_16);
        // The starting 0 fails the test against 28, so g_36.f2 is set to 0 and control goes on to
        // the return of l_426[0][2].
        for (g_36.f2 = 0; (g_36.f2 > 28); ++g_36.f2)
        { 
            int32_t *l_289 = (void*)0;
            int32_t *l_290 = &l_284[0][0];
            volatile struct S0 *l_293[2];
            int32_t l_296[3];
            uint32_t l_297 = 0x7A940A50L;
            int i;
            for (i = 0; i < 2; i++)
                l_293[i] = &g_171;
            for (i = 0; i < 3; i++)
                l_296[i] = 0x23B0FC7DL;
            (*l_290) = (safe_mul_func_uint8_t_u_u(0x3E, 0x9B));
            // Assigns first and then tests the stored value: -10 is nonzero, so the first arm is
            // chosen and the product stored just before is overwritten.
            if (((*l_290) = (-10)))
            { 
                volatile struct S0 *l_292 = &g_171;
                volatile struct S0 **l_291[3][4] = {{&l_292,(void*)0,(void*)0,&l_292},{(void*)0,(void*)0,&l_292,(void*)0},{(void*)0,(void*)0,&l_292,&l_292}};
                int i, j;
                if (p_4)
                    break;
                l_293[1] = &g_170;
            }
            else
            { 
                return l_289;
            }
            for (g_281 = 0; (g_281 <= 1); g_281 += 1)
            { 
                int32_t *l_294 = &g_33.f2;
                int32_t *l_295[4][2];
                int i, j;
                for (i = 0; i < 4; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_295[i][j] = &l_71[2][0];
                }
                ++l_297;
                if (g_300)
                    continue;
                (*g_133) = (*l_236);
            }
            // Takes 14 passes, with l_57 going from 0 to -13, and ends with it at -14.
            for (l_57 = 0; (l_57 > (-14)); --l_57)
            { 
                int32_t *l_305 = &l_71[1][1];
                int32_t *l_306 = &l_216;
                int32_t *l_307[3][4] = {{&l_284[0][0],&g_19,&l_284[0][0],&l_284[0][0]},{&g_19,&g_19,&g_19,&g_19},{&g_19,&l_284[0][0],&l_284[0][0],&g_19}};
                uint16_t l_308[4][2] = {{0x4212,0x4212},{0x4212,0x4212},{0x4212,0x4212},{0x4212,0x4212}};
                int i, j;
                (*l_290) = ((l_282 |= ((*l_61) = 0xE7)) ^ ((g_303 = g_303) != &g_304[0][0]));
                ++l_308[2][0];
                (*g_133) = ((*l_236) = &l_296[2]);
                (*l_236) = l_307[2][0];
            }
        }
    }
    else
    { 
        uint32_t l_318 = 0x5CE1FE78L;
        int32_t l_323 = 0x844A827CUL;
        uint16_t l_328 = 0xCA60;
        uint8_t *l_329 = &g_63;
        int8_t *l_336[1];
        const int32_t *l_367 = &g_368;
        int32_t *l_369 = &g_300;
        int32_t l_378 = 0;
        // With l_421 this lets one chained assignment near the end put 0x1B7C into both l_328 and
        // g_281.
        uint16_t *l_420 = &l_328;
        uint16_t *l_421 = &g_281;
        struct S1 l_422 = {5U};
        int i;
        for (i = 0; i < 1; i++)
            l_336[i] = &g_16;
        // Dividing a comparison result of 0 or 1 by 0xE8 gives 0, so the else arm runs. The
        // condition still matters for its store: the || with 0x20D7 yields 1, so g_63 becomes 1.
        // Because g_170.f0 is nonzero, the right side of the inner || is skipped, and neither g_62
        // nor l_323 changes here.
        if ((safe_div_func_uint8_t_u_u(((safe_unary_minus_func_int16_t_s(((safe_mod_func_int32_t_s_s((0xBF | ((*l_329) = ((((safe_lshift_func_uint16_t_u_u(l_318, (**l_235))) , (((g_170.f0 || ((*l_61) = (safe_add_func_uint32_t_u_u((safe_add_func_int16_t_s_s(((l_323 = 0xC8CE) == g_103), (g_102 >= 0U))), (((safe_mul_func_int16_t_s_s((safe_mul_func_uint8_t_u_u(253U, p_3)), l_318)) , 4294967291U) , l_328))))) , (void*)0) != &p_3)) != 0U) || 0x20D7))), 0x15D83151L)) <= g_36.f2))) != g_36.f2), 0xE8)))
        { 
            for (l_318 = 0; (l_318 <= 0); l_318 += 1)
            { 
                int8_t *l_335 = &g_62;
                int32_t l_337 = 1;
                if (p_4)
                    break;
                (**l_236) = (g_330 , (((*l_329) = (safe_rshift_func_int16_t_s_s(0x50EA, 13))) && ((*l_119) , (((*l_329)--) == ((((l_335 != l_336[0]) , ((*l_335) = (l_337 == (safe_lshift_func_uint16_t_u_s((safe_mod_func_uint8_t_u_u((l_337 && ((**l_244) = (&l_328 == l_68[0][0]))), l_337)), l_323))))) > 255U) <= g_171.f2)))));
                if (p_4)
                    break;
            }
        }
        else
        { 
            uint16_t l_354 = 65528U;
            int32_t *l_364 = &g_330.f2;
            uint16_t *l_382 = &l_328;
            uint8_t l_397 = 0x42;
lbl_379:
            // 7 is not below -4, so the body is passed over and l_323 is left at 7. A jump back to
            // the label would repeat this assignment.
            for (l_323 = 7; (l_323 < (-4)); l_323--)
            { 
                int32_t l_352 = 0xC8BBD86BUL;
                int32_t *l_357 = &l_352;
                (*l_357) = (safe_rshift_func_uint16_t_u_s((safe_add_func_uint16_t_u_u((+((safe_lshift_func_int8_t_s_s((safe_unary_minus_func_uint32_t_u((g_353[1][2] = l_352))), 7)) < ((((void*)0 == (*g_303)) & (((p_4 >= ((l_354 & (safe_mul_func_int8_t_s_s(l_328, (3U ^ ((*g_38) = p_3))))) || 0xB4)) & l_354) , 5U)) & g_330.f1))), 0xAA49)), l_323));
            }
            // Uses g_36.f2 as the counter for two passes, 1 and 0, and leaves it at -1 until the
            // assignment after the loop replaces it.
            for (g_36.f2 = 1; (g_36.f2 >= 0); g_36.f2 -= 1)
            { 
                const struct S1 *l_374[4][4];
                int32_t l_375 = (-8);
                int i, j;
                for (i = 0; i < 4; i++)
                {
                    for (j = 0; j < 4; j++)
                        l_374[i][j] = &g_17;
                }
                // With p_4 = 0, g_330.f2 gets 0xEF98, whose lowest bit is 0. l_367 and l_369 both
                // hold &g_300, so g_62 becomes 0, and 0 <= 0 stores 1 in g_63. Masked with g_36.f0
                // (0x377D) this stays 1; adding 0x3375 gives 0x3376, narrowed to 0x76. g_31 is 0,
                // and 0 <= 118 makes l_375 equal to 1.
                l_375 = (g_31 <= (safe_mul_func_int8_t_s_s((safe_add_func_uint32_t_u_u(((safe_mul_func_int8_t_s_s(((void*)0 != l_364), ((*l_329) = ((safe_rshift_func_int16_t_s_u((((*l_364) = 0xEF98) & 1U), (((*l_61) = (((l_367 = &g_300) != l_369) & (-6))) != ((safe_mul_func_uint16_t_u_u((safe_unary_minus_func_uint32_t_u((!((p_3 , l_374[3][0]) != (*l_66))))), 0x7E65)) < p_4)))) <= p_4)))) & g_36.f0), g_147[0][1])), 1)));
                (*l_364) ^= (g_103 <= (l_378 = (g_17 , (safe_lshift_func_uint8_t_u_u(0U, 4)))));
                // p_4 is 0 after the loop in the first branch, so neither this jump nor the
                // continue is taken. The statement just above has also set l_378 to 0, which
                // matters for the last store to g_36.f2.
                if (p_4)
                    goto lbl_379;
                if (p_4)
                    continue;
            }
            (**l_236) = (((safe_lshift_func_uint16_t_u_u(g_147[0][2], ((*l_382)--))) <= (safe_div_func_uint16_t_u_u(((safe_mul_func_int8_t_s_s((((safe_lshift_func_uint8_t_u_u((safe_rshift_func_uint8_t_u_u((--(*l_329)), (safe_lshift_func_int16_t_s_s(0x39BD, l_397)))), (safe_add_func_int32_t_s_s(1, (-1))))) && ((((**l_244) |= (safe_div_func_int16_t_s_s(p_4, (+(((0xA4460034UL | (safe_mod_func_uint32_t_u_u(((safe_rshift_func_uint8_t_u_u((safe_mul_func_uint16_t_u_u((((safe_add_func_uint8_t_u_u((&p_3 != (void*)0), g_300)) != p_3) || p_4), 0x234A)), 3)) || g_102), (**l_235)))) && (**l_236)) == 0x51))))) == 65535U) , 0x80)) > 0x8EDBEE79UL), (**l_235))) > (-9)), (-5)))) > p_4);
        }
        (**l_236) = (((safe_lshift_func_int8_t_s_u(((**l_236) > g_171.f1), ((((safe_lshift_func_int8_t_s_u((safe_add_func_int32_t_s_s(((safe_unary_minus_func_uint32_t_u(p_4)) , (0xF40F & p_4)), (safe_add_func_uint8_t_u_u(((*l_329) = (((((*l_421) = ((*l_420) = 0x1B7C)) >= (l_422 , ((l_422 , ((((safe_div_func_uint8_t_u_u(g_330.f2, 0xDC)) > p_4) >= p_4) , (void*)0)) == (*l_244)))) || p_3) & 0x53A0)), p_3)))), 6)) <= 65535U) , &g_17) == &l_422))) & l_378) & l_422.f0);
        // The assignment before this masks its result with l_378, so g_36.f2 ends at 0. Along the
        // way g_281 receives 0x1B7C and g_63 receives 1 & 0x53A0 = 0. The caller gets the address
        // held in g_38, not the number.
        return (*l_235);
    }
    // Reached when the first arm ends without a return; the entry holds &g_330.f2.
    return l_426[0][2];
}



// Uses neither pointer and returns l_42[0][1], where -2 converts to 4294967294; the 8-bit division
// in func_1 narrows it back to -2. The call cannot simply be replaced by its value, since
// evaluating its first argument is what sets g_38.
static uint32_t  func_9(int32_t * p_10, int32_t * p_11)
{ 
    struct S1 *l_39 = &g_17;
    struct S1 **l_40 = (void*)0;
    struct S1 **l_41 = &l_39;
    int32_t l_42[1][2];
    int i, j;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 2; j++)
            l_42[i][j] = (-2);
    }
    (*l_41) = l_39;
    return l_42[0][1];
}



// Returns &g_36.f2 whatever arguments it gets. Its other effect is on globals: each call puts
// g_19, g_31 and g_35 into the same state again, overwriting what callers stored there.
static int32_t * func_12(int32_t  p_13, struct S1  p_14, int32_t * p_15)
{ 
    int32_t l_29 = (-1);
    int32_t *l_37 = &g_36.f2;
    // Four passes, -7 to -4, which leave g_19 at -3. The != test needs the counter to hit -3
    // exactly, so a different step could miss the end.
    for (g_19 = (-7); (g_19 != (-3)); ++g_19)
    { 
        int16_t *l_30 = &g_31;
        struct S0 *l_32 = &g_33;
        struct S0 **l_34[4] = {&l_32,&l_32,&l_32,&l_32};
        int i;
        // The commas discard the arithmetic. What stays is g_31 = 0, since g_17.f0 is compared
        // with itself, and g_35 = &g_33.
        g_35 = (((safe_mul_func_int16_t_s_s((safe_add_func_uint16_t_u_u((safe_lshift_func_int8_t_s_s(((void*)0 != g_28), 2)), l_29)), ((*l_30) = (g_17.f0 != g_17.f0)))) , g_16) , l_32);
    }
    return l_37;
}





int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    // Builds the lookup table for the CRC, so it has to run before the first transparent_crc call.
    crc32_gentab();
    func_1();
    // Each value is folded into a running CRC, so the order of these calls is part of the
    // checksum. Only integers are passed in, so the addresses held by the pointer globals have no
    // influence.
    transparent_crc(g_7, "g_7", print_hash_value);
    transparent_crc(g_16, "g_16", print_hash_value);
    transparent_crc(g_17.f0, "g_17.f0", print_hash_value);
    transparent_crc(g_19, "g_19", print_hash_value);
    transparent_crc(g_31, "g_31", print_hash_value);
    transparent_crc(g_33.f0, "g_33.f0", print_hash_value);
    transparent_crc(g_33.f1, "g_33.f1", print_hash_value);
    transparent_crc(g_33.f2, "g_33.f2", print_hash_value);
    transparent_crc(g_36.f0, "g_36.f0", print_hash_value);
    transparent_crc(g_36.f1, "g_36.f1", print_hash_value);
    transparent_crc(g_36.f2, "g_36.f2", print_hash_value);
    transparent_crc(g_62, "g_62", print_hash_value);
    transparent_crc(g_63, "g_63", print_hash_value);
    transparent_crc(g_102, "g_102", print_hash_value);
    transparent_crc(g_103, "g_103", print_hash_value);
    // The limits repeat the 1 by 4 size of g_147 and must change with it.
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_147[i][j], "g_147[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_170.f0, "g_170.f0", print_hash_value);
    transparent_crc(g_170.f1, "g_170.f1", print_hash_value);
    transparent_crc(g_170.f2, "g_170.f2", print_hash_value);
    transparent_crc(g_171.f0, "g_171.f0", print_hash_value);
    transparent_crc(g_171.f1, "g_171.f1", print_hash_value);
    transparent_crc(g_171.f2, "g_171.f2", print_hash_value);
    transparent_crc(g_225, "g_225", print_hash_value);
    transparent_crc(g_281, "g_281", print_hash_value);
    transparent_crc(g_300, "g_300", print_hash_value);
    transparent_crc(g_330.f0, "g_330.f0", print_hash_value);
    transparent_crc(g_330.f1, "g_330.f1", print_hash_value);
    transparent_crc(g_330.f2, "g_330.f2", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_353[i][j], "g_353[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_368, "g_368", print_hash_value);
    // Inverts all 32 bits of the running value, the usual closing step of CRC-32, before it is
    // reported.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
