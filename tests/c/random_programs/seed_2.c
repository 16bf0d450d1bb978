/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 2 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --no-unions --no-bitfields --max-funcs 4 --max-block-depth 3 --max-block-size 4 --max-array-dim 2 --max-array-len-per-dim 4 --max-struct-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Runs one generated computation over file-scope globals, then reduces the state those globals are
// left in to a single CRC checksum. main prepares the platform and the CRC table, calls func_1
// once and feeds the globals in a fixed order, so both their final values and that order decide
// the output. func_1 shares g_3 and g_4 with main and leaves from inside its first loop. func_11
// takes a struct S2 by value from func_19, while func_27 works mostly through pointers to g_4,
// g_49, g_53 and g_60. Much of the arithmetic goes through the safe_ wrappers of csmith.h, which
// give a defined result where plain C has none, such as for a zero divisor.
static long __undefined;


// The volatile sits on the field, so every read of f0 is a real access even through a plain struct
// S0, and even where a comma operator then drops the value.
struct S0 {
   volatile int8_t  f0;
};

// The const member f0 makes a whole S1 unassignable in C: an object gets f0 from its initializer,
// and afterwards f1 and f2 can be written only one by one.
struct S1 {
   const volatile struct S0  f0;
   int32_t  f1;
   int16_t  f2;
};

// Holding two S1 members, an S2 cannot be assigned as a whole either, so the code passes pointers
// or returns a copy. The f1 member is volatile throughout, while f4 is not, which lets f4.f1 and
// f4.f2 serve as ordinary loop counters.
struct S2 {
   uint16_t  f0;
   volatile struct S1  f1;
   volatile int16_t  f2;
   uint16_t  f3;
   struct S1  f4;
};


// Volatile, so func_1 and main each perform their own read. Its value -2 is what func_1 returns,
// after conversion to 16 bits.
static volatile int32_t g_3 = (-2);
static int32_t g_4 = (-4);
static int8_t g_43 = 1;
static uint8_t g_49 = 0x2E;
// Each element starts at -7, whose sign bit is set. func_27 changes element 1 by OR alone, so that
// element stays negative, and a branch in func_27 depends on this.
static int8_t g_53[4] = {(-7),(-7),(-7),(-7)};
static uint16_t g_60 = 0U;
static int32_t *g_71 = &g_4;
// Forms the chain g_70 to g_71 to g_4, so (**g_70), (*g_71) and g_4 are one object. A write
// through any of them shows up in the hashed value of g_4.
static int32_t **g_70 = &g_71;
static int8_t *g_83 = &g_53[1];
static uint8_t g_98[4][3] = {{0xF3,0xF3,0xF3},{0xF3,0xF3,0xF3},{0xF3,0xF3,0xF3},{0xF3,0xF3,0xF3}};
static uint8_t g_110[3] = {254U,254U,254U};
static uint32_t g_111 = 0x0B78A110L;
static uint32_t g_113 = 9U;
static uint32_t g_114 = 0xAFAE61C7UL;
static int32_t g_122 = (-10);
static const int8_t **g_142[3] = {(void*)0,(void*)0,(void*)0};
static uint16_t g_144 = 0x577B;
static uint32_t g_145 = 0U;
static int16_t g_147 = 0x0F0A;
static const struct S2 g_154 = {0xDF83,{{0},-9,-6},0x7F3A,0x84E3,{{1},0,-6}};
static uint16_t g_158 = 0xE916;
static volatile struct S2 g_167 = {0U,{{0x07},0x83248D34UL,0x2EAC},0xBEA8,0xFED9,{{0x38},0xBB5997E5UL,8}};
// Here the objects pointed to are volatile and the pointers are not. All four entries name g_167,
// so the index makes no difference to what is reached.
static volatile struct S2 *g_166[4] = {&g_167,&g_167,&g_167,&g_167};
static uint16_t g_175[2][3] = {{65532U,65532U,65532U},{0U,0U,0U}};
static uint8_t g_178 = 0x21;
static struct S2 g_198[2] = {{0x0428,{{9},0x4A250B37L,0x6B1A},0,0U,{{0xE3},0xE9E46C90UL,0xDC5B}},{0x0428,{{9},0x4A250B37L,0x6B1A},0,0U,{{0xE3},0xE9E46C90UL,0xDC5B}}};
static struct S2 g_200[4][2] = {{{0U,{{0x76},-3,0x0418},0xEED1,65529U,{{0x85},1,0xEE60}},{0U,{{0x76},-3,0x0418},0xEED1,65529U,{{0x85},1,0xEE60}}},{{0U,{{0x76},-3,0x0418},0xEED1,65529U,{{0x85},1,0xEE60}},{0U,{{0x76},-3,0x0418},0xEED1,65529U,{{0x85},1,0xEE60}}},{{0U,{{0x76},-3,0x0418},0xEED1,65529U,{{0x85},1,0xEE60}},{0U,{{0x76},-3,0x0418},0xEED1,65529U,{{0x85},1,0xEE60}}},{{0U,{{0x76},-3,0x0418},0xEED1,65529U,{{0x85},1,0xEE60}},{0U,{{0x76},-3,0x0418},0xEED1,65529U,{{0x85},1,0xEE60}}}};
static struct S2 g_204 = {0x8499,{{0},1,0},-8,1U,{{1},0x67D768E3L,0}};
static int16_t g_214 = (-1);
static const struct S2 g_216[3][2] = {{{65531U,{{0},0,0x3146},1,6U,{{0x1C},1,7}},{65531U,{{0},0,0x3146},1,6U,{{0x1C},1,7}}},{{65531U,{{0},0,0x3146},1,6U,{{0x1C},1,7}},{65531U,{{0},0,0x3146},1,6U,{{0x1C},1,7}}},{{65531U,{{0},0,0x3146},1,6U,{{0x1C},1,7}},{65531U,{{0},0,0x3146},1,6U,{{0x1C},1,7}}}};
static int32_t g_225 = (-3);
static int8_t **g_250[3][1] = {{&g_83},{&g_83},{&g_83}};
static uint16_t *g_262 = (void*)0;
// Points at g_262, which is itself null, so one dereference is valid and yields a null pointer,
// but a second must not be made while g_262 is unset.
static uint16_t **g_261 = &g_262;
// Points into the middle of g_200, at the f4 member of one element, so a write through it changes
// fields that main hashes as part of g_200.
static struct S1 *g_270 = &g_200[1][1].f4;
static struct S1 ** volatile g_271 = &g_270;
static struct S2 g_272 = {65535U,{{0x5C},3,0x48C3},5,0xE7CA,{{0x2C},0xEB71C04CUL,0xE142}};
static struct S0 g_273[2][4] = {{{1},{1},{1},{1}},{{1},{1},{1},{1}}};
// The pointer itself is volatile here, unlike g_166 where the target is: reading g_274 is the
// access that must be kept.
static struct S0 * volatile g_274 = &g_273[0][0];
static volatile int16_t g_284 = 0;
static volatile uint8_t g_285 = 0x44;
static volatile struct S0 g_288[3][3] = {{{1},{1},{1}},{{1},{1},{1}},{{1},{1},{1}}};
static struct S2 g_307[2][1] = {{{0x7F44,{{0xDE},0x217AAFA6L,0},-1,0xD750,{{0x03},0x0F5ECD5AL,0x3512}}},{{0x7F44,{{0xDE},0x217AAFA6L,0},-1,0xD750,{{0x03},0x0F5ECD5AL,0x3512}}}};
static struct S2 g_322 = {65535U,{{0xBF},0x16F57791L,0xA047},5,0U,{{0x24},4,-1}};
static struct S0 * volatile g_330 = (void*)0;
static uint32_t g_340 = 0x5781F09EL;
static struct S0 g_343 = {0x60};



static uint16_t  func_1(void);
static uint8_t  func_11(uint32_t  p_12, uint32_t  p_13, uint8_t  p_14, uint32_t  p_15, uint16_t  p_16);
static const struct S2  func_19(int32_t * p_20, uint16_t  p_21, uint32_t  p_22);
static uint16_t  func_27(const uint32_t  p_28, int8_t  p_29, uint8_t  p_30, int32_t * p_31);




// Returns g_3 converted to uint16_t. The lasting effect of the call is on g_4, which doubles as
// the counter of the first loop, so main hashes g_4 as that loop left it rather than with its
// initial -4.
static uint16_t  func_1(void)
{ 
    int16_t l_2[4][2] = {{0x3AD3,0x3AD3},{0x3AD3,0x3AD3},{0x3AD3,0x3AD3},{0x3AD3,0x3AD3}};
    // Aliases g_4, so each (*l_5) below sees what the loops that count in g_4 have stored there.
    int32_t *l_5 = &g_4;
    int32_t l_282 = 0xB01615A0UL;
    int8_t **l_308 = (void*)0;
    int32_t l_314[2][2];
    int i, j;
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
            l_314[i][j] = 0;
    }
    // The test 1 >= 0 holds at once and the body returns in that first pass, before the decrement.
    // g_4 therefore ends at 1.
    for (g_4 = 1; (g_4 >= 0); g_4 -= 1)
    { 
        // Conversion to the unsigned return type is modulo 65536, so -2 becomes 65534.
        return g_3;
    }
    (*l_5) &= g_3;
    if ((*l_5))
    { 
        const uint16_t l_32 = 2U;
        int8_t l_215[1][1];
        int32_t l_217 = (-1);
        int i, j;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 1; j++)
                l_215[i][j] = 0x8A;
        }
        // The condition is tested before the first pass: 0 >= 17 is false, so the loop does
        // nothing but set g_4 to 0.
        for (g_4 = 0; (g_4 >= 17); g_4 = safe_add_func_uint16_t_u_u(g_4, 1))
        { 
            uint16_t l_8[1];
            int32_t *l_267 = &g_225;
            int i;
            for (i = 0; i < 1; i++)
                l_8[i] = 0xF8D1;
            l_8[0]--;
        }
    }
    else
    { 
        int32_t l_283[4] = {0x1D2B577DL,0x1D2B577DL,0x1D2B577DL,0x1D2B577DL};
        int i;
        // Counts in a struct field, taking 19 passes for 0 to 18 and leaving the field at 19. The
        // body merely sets up locals, so that final 19 is the whole effect.
        for (g_204.f4.f1 = 0; (g_204.f4.f1 <= 18); g_204.f4.f1 = safe_add_func_uint16_t_u_u(g_204.f4.f1, 1))
        { 
            uint16_t l_306 = 0xCC13;
            int16_t *l_319 = &l_2[1][1];
            int32_t l_325[1][4] = {{0xC55929FAUL,0xC55929FAUL,0xC55929FAUL,0xC55929FAUL}};
            int i, j;
        }
    }
    // The comma operators perform the volatile read of f1.f0.f0, drop it and g_343, and leave -1.
    // The condition is thus nonzero whatever the two globals hold, but the volatile read still has
    // to take place.
    if (((g_307[1][0].f1.f0.f0 , g_343) , (-1)))
    { 
        int32_t l_344[2][2] = {{0x8D83F146UL,0x8D83F146UL},{0x8D83F146UL,0x8D83F146UL}};
        int i, j;
        // Narrowing to uint16_t keeps the low 16 bits: 0x8D83F146 gives 0xF146, which is 61766.
        return l_344[0][0];
    }
    else
    { 
        // With l_345 at 1, the || gives 1 without looking at its right side, and 1 <= 1 is 1, so
        // the next statement flips the lowest bit of g_4.
        const int32_t l_345 = 1;
        (**g_70) ^= ((l_345 || 0xEA) <= l_345);
    }
    return (*l_5);
}



// Returns 0 for any arguments, because the return in the innermost loop is not reached. The call
// matters for what it leaves in g_158, g_204.f4 and, when p_16 is 0, g_214.
static uint8_t  func_11(uint32_t  p_12, uint32_t  p_13, uint8_t  p_14, uint32_t  p_15, uint16_t  p_16)
{ 
    int32_t l_245 = 0x93C72FFFUL;
    int32_t l_248 = 0xE8BEC0B0UL;
    int8_t **l_249 = &g_83;
    int32_t * const l_253 = &g_122;
    int16_t *l_256 = (void*)0;
    int16_t *l_257 = (void*)0;
    // This pointer lets the large expression near the end store into g_214 while it is building
    // the first argument for func_19.
    int16_t *l_258 = &g_214;
    uint16_t *l_260 = &g_144;
    uint16_t **l_259[2][3];
    uint16_t **l_263[4][3] = {{&l_260,&g_262,&l_260},{&l_260,&g_262,&l_260},{&l_260,&g_262,&l_260},{&l_260,&g_262,&l_260}};
    uint16_t **l_264 = &l_260;
    int32_t *l_265 = &l_248;
    uint16_t l_266[2];
    int i, j;
    // The pointer table has no initializer, so it must be filled before the final expression reads
    // element [0][1].
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
            l_259[i][j] = &l_260;
    }
    for (i = 0; i < 2; i++)
        l_266[i] = 0U;
    // g_158 is a uint16_t, so -30 is stored as 65506 and the count wraps through 65535 to 0 before
    // it stops at 4, after 34 passes. The test has to be != here: with < the loop would end at
    // once, since 65506 is already above 4.
    for (g_158 = (-30); (g_158 != 4); ++g_158)
    { 
        uint16_t *l_233[2];
        const int32_t l_247[1] = {(-1)};
        int i;
        for (i = 0; i < 2; i++)
            l_233[i] = &g_175[0][2];
        // Steps 0, 9, 18 and stops after two passes. An inequality test needs a step that lands
        // exactly on 18; a step of 8 would go past it.
        for (g_204.f4.f2 = 0; (g_204.f4.f2 != 18); g_204.f4.f2 = safe_add_func_uint8_t_u_u(g_204.f4.f2, 9))
        { 
            // The start value fails the test, since -5 > -1 is false. Each visit thus just sets
            // f4.f1 to -5, and the return inside the body does not cut the outer loops short.
            for (g_204.f4.f1 = (-5); (g_204.f4.f1 > (-1)); g_204.f4.f1 = safe_add_func_uint8_t_u_u(g_204.f4.f1, 8))
            { 
                int32_t *l_224[3];
                uint16_t **l_230 = (void*)0;
                uint16_t *l_232 = &g_198[0].f3;
                uint16_t **l_231 = &l_232;
                uint16_t **l_234 = &l_233[1];
                int16_t l_246[1][2];
                int i, j;
                for (i = 0; i < 3; i++)
                    l_224[i] = &g_225;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_246[i][j] = 0x45AF;
                }
                g_225 ^= p_13;
                l_248 ^= (safe_rshift_func_uint8_t_u_s((safe_mul_func_uint8_t_u_u(((((*l_231) = &g_158) != (p_16 , ((*l_234) = l_233[1]))) ^ ((safe_lshift_func_int16_t_s_s((((safe_lshift_func_int16_t_s_u((safe_sub_func_uint8_t_u_u(255U, ((p_14 <= (safe_rshift_func_uint8_t_u_u((l_245 || (((l_246[0][1] && p_15) , (((g_167.f1 , (void*)0) != &g_110[2]) & p_14)) == p_13)), 2))) != (**g_70)))), 14)) > p_12) , l_247[0]), g_145)) ^ p_12)), p_14)), 1));
                return g_216[2][0].f2;
            }
        }
    }
    // Stores &g_83, the value this element already has from its initializer. In the statement
    // after it, a nonzero p_16 short-circuits the ||, so func_19 is not called and g_214 is not
    // written; with p_16 at 0, g_214 becomes 1. In both cases the right side of the outer < works
    // out to 1, so l_248 becomes 1 just when p_12 came in as 1, and an incoming 0 wraps to
    // 4294967295.
    g_250[1][0] = l_249;
    (*l_265) = ((--p_12) < (((l_245 , &p_14) != (void*)0) <= (((((p_16 || (l_253 != (((safe_add_func_uint32_t_u_u((func_19((((*l_258) = g_216[2][0].f2) , &l_248), ((((l_259[0][2] = l_259[0][1]) == (l_264 = (l_263[2][1] = g_261))) & l_245) & g_158), l_245) , l_248), (*g_71))) >= l_245) , (void*)0))) == l_245) , l_248) >= l_248) < 0xB6F8)));
    return l_266[0];
}



// Ignores its three arguments and hands back a copy of one constant element. func_11 drops that
// copy with a comma operator, so there the call counts for the side effects of its argument
// expressions.
static const struct S2  func_19(int32_t * p_20, uint16_t  p_21, uint32_t  p_22)
{ 
    return g_216[2][0];
}



// Returns g_4 cut to 16 bits, and on the way updates many globals. The incoming p_29 is not used:
// the first large expression overwrites it before any read, with -4 or 0. There 0x14CA narrows to
// the signed byte -54 and l_36 to 11, and -54 / 11 truncates to -4; when the comparison with *p_31
// is false, the dividend is 0. The low byte of p_28 then picks the main branch.
static uint16_t  func_27(const uint32_t  p_28, int8_t  p_29, uint8_t  p_30, int32_t * p_31)
{ 
    uint32_t l_36 = 0xDDFDAF0BUL;
    int32_t l_37 = 0;
    int8_t *l_42[3][3] = {{(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0},{(void*)0,(void*)0,(void*)0}};
    int32_t *l_45[2][4];
    // Since l_44 addresses l_45[0][0], assigning to (*l_44) replaces that table entry, and
    // (**l_44) is g_4 as long as the entry holds &g_4.
    int32_t **l_44 = &l_45[0][0];
    uint8_t *l_48 = &g_49;
    int8_t l_58 = 1;
    uint16_t *l_59[4][4];
    int32_t l_85 = (-3);
    struct S2 *l_197 = &g_198[0];
    struct S2 *l_203 = &g_204;
    int i, j;
    // Needed before any use of (**l_44), because l_45 has no initializer of its own.
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
            l_45[i][j] = &g_4;
    }
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 4; j++)
            l_59[i][j] = &g_60;
    }
    (*l_44) = (((((+(safe_div_func_int8_t_s_s(g_4, p_30))) > (l_36 < (l_37 = g_4))) | (p_29 = (safe_div_func_int8_t_s_s((safe_mul_func_int16_t_s_s(((*p_31) < (g_4 | l_36)), 0x14CA)), l_36)))) | (-7)) , &g_4);
    // g_43 is 1, so the second factor is 1 whatever the long comparison yields, and the test is
    // true exactly when the low byte of p_28 is nonzero. For example, 0x100 stores 0 in g_49 and
    // takes the else branch. The comparison must still be evaluated: it increments g_60 and ORs
    // g_4 into g_53[1].
    if ((safe_mul_func_uint8_t_u_u(((*l_48) = p_28), (g_43 | (g_4 != ((((((~(((1 <= (safe_add_func_int32_t_s_s((g_53[1] |= (**l_44)), (!((safe_rshift_func_int8_t_s_u((!(l_58 | (p_28 != (++g_60)))), ((safe_add_func_int8_t_s_s((((void*)0 != &l_45[0][0]) > g_4), 0x54)) < 0xBEC16066UL))) == g_43))))) >= (**l_44)) , 0x9D)) > 0x15) < 0x3FF50EDCL) , 0x86E024B1UL) , p_29) > p_30))))))
    { 
        int8_t l_72 = 2;
        int32_t l_86 = 0;
        uint8_t *l_97 = &g_98[0][2];
        uint16_t *l_105 = &g_60;
        uint32_t l_121[1];
        const int8_t *l_141[1];
        const int8_t **l_140[4] = {&l_141[0],&l_141[0],&l_141[0],&l_141[0]};
        int i;
        for (i = 0; i < 1; i++)
            l_121[i] = 1U;
        for (i = 0; i < 1; i++)
            l_141[i] = (void*)0;
        // Ends as p_28 narrowed to int8_t in both cases. g_49 is nonzero in this branch, so the
        // divisor is 1, or 0 when p_29 is 0, and the safe division hands back its dividend for a
        // zero divisor.
        l_72 = (safe_div_func_int8_t_s_s(p_28, (safe_lshift_func_uint8_t_u_s(((p_29 == (!1)) ^ (g_49 && 1)), ((void*)0 == g_70)))));
        // Runs 24 passes down to -24 if g_4 is 0, otherwise breaks in the first pass with p_29 at
        // 0. The modulo by p_29 further down relies on which of the two values is left.
        for (p_29 = 0; (p_29 != (-24)); --p_29)
        { 
            int32_t l_75 = 0xEF36A5F6UL;
            int8_t **l_82[3][3] = {{&l_42[1][1],&l_42[1][2],&l_42[1][2]},{&l_42[1][1],&l_42[1][2],&l_42[1][2]},{&l_42[1][1],&l_42[1][2],&l_42[1][2]}};
            uint16_t *l_84 = &g_60;
            int i, j;
            if ((**g_70))
                break;
            // Sets the lowest bit of l_86: -10 >= p_30 is false for an unsigned byte, and l_75 is
            // nonzero, so the outer comparison gives 1. The expression also points g_83 at p_29.
            l_86 |= (l_75 != ((-10) >= ((safe_add_func_uint8_t_u_u(0U, ((safe_unary_minus_func_int16_t_s((((g_43 , (((+l_75) >= (safe_div_func_int16_t_s_s(((((g_83 = &p_29) == (void*)0) , &g_60) != l_84), 0x4505))) , l_75)) & l_85) || g_49))) , 0))) , p_30)));
        }
        // The & 0 makes the shifted value 0, and g_53[1] is negative, so the test comes down to 0
        // >= l_72. A low byte of 0x80 gives l_72 = -128 and enters this branch, while 5 goes to
        // the else. On the way g_98[0][2] is masked with p_28, but g_49 is not set to 2, because
        // 3U || skips its right operand.
        if ((((safe_lshift_func_uint16_t_u_s(((~((safe_sub_func_int32_t_s_s((l_86 |= ((safe_add_func_uint32_t_u_u((3U || ((*l_48) = 2U)), (+((p_29 , 0x09) & (((safe_mul_func_uint8_t_u_u(0x70, ((*l_97) &= p_28))) , ((safe_mul_func_int16_t_s_s((safe_mod_func_uint32_t_u_u((safe_add_func_uint8_t_u_u(((void*)0 != l_105), (((safe_rshift_func_int8_t_s_u(1, p_28)) > g_60) == 1))), (**l_44))), g_53[1])) & 0x84F164E9UL)) , (*g_83)))))) == p_28)), p_28)) || (-5))) & 0), 7)) <= g_53[1]) >= l_72))
        { 
            uint16_t l_112 = 65532U;
            // The test 0 >= 7 fails immediately, so the one effect is to clear g_49; g_110, g_111
            // and g_113 keep their values.
            for (g_49 = 0; (g_49 >= 7); g_49++)
            { 
                l_112 &= (g_111 &= (g_110[2] = (*g_71)));
                g_113 = ((*p_31) == p_30);
            }
            g_114--;
            // Redirects the parameter to g_4 through the g_70 chain. This changes the local copy
            // of the pointer, not the pointer held by the caller.
            p_31 = ((*l_44) = (*g_70));
            (*l_44) = p_31;
        }
        else
        { 
            int8_t l_137 = 0;
            int32_t l_146 = 1;
            // Just resets p_30 to 0, as 0 > 5 is false before the first pass. The return inside is
            // not taken.
            for (p_30 = 0; (p_30 > 5); ++p_30)
            { 
                return g_49;
            }
            // Gives g_122 the value 1 | g_4. If g_4 is nonzero, p_29 is 0 and the safe modulo
            // returns g_4 unchanged; if g_4 is 0, the remainder is 0. For g_4 = -4 the result is
            // -3.
            g_122 = (l_121[0] |= (safe_mod_func_int32_t_s_s((**g_70), p_29)));
            l_86 = (**g_70);
            // The comparison yields 0 or 1, and 6 & either is 0, so the sum is 0x2F and both l_146
            // and g_147 become 47. The long operand still matters for its writes: it copies g_113
            // into g_49, updates g_145 and replaces g_142[1].
            g_147 = (l_146 |= (safe_add_func_uint8_t_u_u((0x06 & ((p_31 != (*g_70)) == (safe_add_func_uint16_t_u_u(65529U, (safe_mul_func_uint8_t_u_u(((*l_48) = g_113), (safe_lshift_func_int16_t_s_u((safe_rshift_func_int8_t_s_u((((safe_lshift_func_int16_t_s_s(((*g_83) , (l_137 >= (safe_sub_func_int8_t_s_s(((((((g_142[1] = l_140[2]) == (((g_145 ^= (((((((~g_144) >= 0xFC) , 0x58) >= p_30) <= 4294967295U) ^ (**l_44)) < p_30)) ^ 0x318A4EB9L) , &l_42[2][1])) | 246U) || 0xEA74) , p_31) != (*g_70)), p_29)))), g_53[1])) , (void*)0) == l_141[0]), 0)), 5)))))))), 0x2F)));
        }
    }
    else
    { 
        int32_t **l_148 = (void*)0;
        uint8_t **l_151 = &l_48;
        int16_t l_152 = 0xCF32;
        // A global is the outer counter here, so g_114 is left at 2 whatever it held before. The
        // limits 2 and 4 are the dimensions of l_45.
        for (g_114 = 0; g_114 < 2; g_114 += 1)
        {
            for (l_85 = 0; l_85 < 4; l_85 += 1)
            {
                l_45[g_114][l_85] = &g_4;
            }
        }
        // l_151 holds the address of l_48, so the assignment inside moves l_48 from g_49 to
        // g_110[2]. The right side is 1 >> 1, which is 0, so l_152 becomes 1 when p_29 is 0 and 0
        // when p_29 is -4.
        l_152 = ((p_29 < ((l_148 = &g_71) != (p_28 , &g_71))) <= (safe_rshift_func_int16_t_s_s((((*l_151) = &g_110[2]) != &p_30), ((g_145 , &g_83) != (void*)0))));
    }
    // ORing with 7 sets the three lowest bits, so this holds for every value of g_4; even 0 gives
    // 7. The branch then copies l_153 onto itself through l_155.
    if (((**l_44) | 7U))
    { 
        const struct S2 *l_153 = &g_154;
        const struct S2 **l_155 = &l_153;
        (*l_155) = l_153;
    }
    else
    { 
        uint8_t l_168 = 0x2B;
        int32_t l_169 = 2;
        int32_t l_170 = 0x481CA0FAL;
        uint32_t l_185 = 1U;
        int8_t *l_196 = &g_53[2];
        struct S2 *l_199 = &g_200[1][1];
        struct S2 **l_201 = (void*)0;
        struct S2 **l_202[1][1];
        int32_t *l_213 = &g_200[1][1].f4.f1;
        int i, j;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 1; j++)
                l_202[i][j] = &l_199;
        }
        for (p_29 = 0; (p_29 < 12); ++p_29)
        { 
            int8_t **l_165 = &l_42[1][1];
            int32_t l_173 = 1;
            g_158 = (*g_71);
            l_170 &= ((((p_28 | (safe_rshift_func_uint8_t_u_s((g_114 == g_154.f4.f2), 2))) ^ (g_154.f0 ^ ((((safe_mod_func_uint16_t_u_u((((((*l_165) = &p_29) != (void*)0) , p_28) < (((l_168 = (g_166[2] != (p_29 , g_166[2]))) >= (*g_71)) & 8)), 1U)) >= l_169) != 0U) >= (-1)))) , (**l_44)) , (*p_31));
            for (g_122 = 0; (g_122 > (-23)); g_122 = safe_sub_func_int8_t_s_s(g_122, 2))
            { 
                int32_t l_174 = 0x3BFDD044L;
                l_170 &= 0x504BB9F7L;
                g_175[1][0]++;
            }
            g_178++;
        }
        l_185 ^= ((l_169 == 0x91) > (l_169 <= (safe_rshift_func_uint16_t_u_u((&p_31 != (void*)0), 11))));
        g_214 ^= (safe_rshift_func_int16_t_s_s((-4), (0xA1F4 ^ (safe_sub_func_uint8_t_u_u(((safe_lshift_func_uint8_t_u_u((safe_rshift_func_int8_t_s_u(((((safe_rshift_func_int16_t_s_s(((l_196 != (void*)0) != (l_197 == (l_203 = l_199))), (((safe_lshift_func_int16_t_s_u(((-1) > ((safe_add_func_uint16_t_u_u((((((((*l_213) = (safe_lshift_func_int8_t_s_u((*g_83), (safe_sub_func_uint8_t_u_u(253U, g_4))))) , l_170) , l_168) >= l_168) & g_154.f3) || p_29), g_4)) || g_204.f3)), 3)) < 9U) >= 0x5F))) , (*p_31)) , (*g_71)) != (**g_70)), 6)), p_30)) != 1), p_28)))));
    }
    // The table entry still holds &g_4 on the paths that arrive here, so the result is g_4 modulo
    // 65536: -4 would come back as 65532.
    return (**l_44);
}





// The return value of func_1 is dropped; its work is seen through the globals alone. Pointer
// globals are left out of the checksum, as addresses may differ from run to run.
int main (void)
{
    int i, j;
    // With 0 here, the per-variable checksum printing in transparent_crc stays off and the final
    // checksum is what gets reported.
    int print_hash_value = 0;
    platform_main_begin();
    // Must come before the first transparent_crc call, which looks up the table built here.
    crc32_gentab();
    func_1();
    // Each call folds a value into the running crc32_context, so swapping, adding or dropping one
    // changes the final checksum even if the computation is unchanged.
    transparent_crc(g_3, "g_3", print_hash_value);
    transparent_crc(g_4, "g_4", print_hash_value);
    transparent_crc(g_43, "g_43", print_hash_value);
    transparent_crc(g_49, "g_49", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_53[i], "g_53[i]", print_hash_value);

    }
    transparent_crc(g_60, "g_60", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_98[i][j], "g_98[i][j]", print_hash_value);

        }
    }
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_110[i], "g_110[i]", print_hash_value);

    }
    transparent_crc(g_111, "g_111", print_hash_value);
    transparent_crc(g_113, "g_113", print_hash_value);
    transparent_crc(g_114, "g_114", print_hash_value);
    transparent_crc(g_122, "g_122", print_hash_value);
    transparent_crc(g_144, "g_144", print_hash_value);
    transparent_crc(g_145, "g_145", print_hash_value);
    transparent_crc(g_147, "g_147", print_hash_value);
    // Structs are hashed field by field, which keeps padding bytes, whose content C does not fix,
    // out of the result.
    transparent_crc(g_154.f0, "g_154.f0", print_hash_value);
    transparent_crc(g_154.f1.f0.f0, "g_154.f1.f0.f0", print_hash_value);
    transparent_crc(g_154.f1.f1, "g_154.f1.f1", print_hash_value);
    transparent_crc(g_154.f1.f2, "g_154.f1.f2", print_hash_value);
    transparent_crc(g_154.f2, "g_154.f2", print_hash_value);
    transparent_crc(g_154.f3, "g_154.f3", print_hash_value);
    transparent_crc(g_154.f4.f0.f0, "g_154.f4.f0.f0", print_hash_value);
    transparent_crc(g_154.f4.f1, "g_154.f4.f1", print_hash_value);
    transparent_crc(g_154.f4.f2, "g_154.f4.f2", print_hash_value);
    transparent_crc(g_158, "g_158", print_hash_value);
    transparent_crc(g_167.f0, "g_167.f0", print_hash_value);
    transparent_crc(g_167.f1.f0.f0, "g_167.f1.f0.f0", print_hash_value);
    transparent_crc(g_167.f1.f1, "g_167.f1.f1", print_hash_value);
    transparent_crc(g_167.f1.f2, "g_167.f1.f2", print_hash_value);
    transparent_crc(g_167.f2, "g_167.f2", print_hash_value);
    transparent_crc(g_167.f3, "g_167.f3", print_hash_value);
    transparent_crc(g_167.f4.f0.f0, "g_167.f4.f0.f0", print_hash_value);
    transparent_crc(g_167.f4.f1, "g_167.f4.f1", print_hash_value);
    transparent_crc(g_167.f4.f2, "g_167.f4.f2", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_175[i][j], "g_175[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_178, "g_178", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_198[i].f0, "g_198[i].f0", print_hash_value);
        transparent_crc(g_198[i].f1.f0.f0, "g_198[i].f1.f0.f0", print_hash_value);
        transparent_crc(g_198[i].f1.f1, "g_198[i].f1.f1", print_hash_value);
        transparent_crc(g_198[i].f1.f2, "g_198[i].f1.f2", print_hash_value);
        transparent_crc(g_198[i].f2, "g_198[i].f2", print_hash_value);
        transparent_crc(g_198[i].f3, "g_198[i].f3", print_hash_value);
        transparent_crc(g_198[i].f4.f0.f0, "g_198[i].f4.f0.f0", print_hash_value);
        transparent_crc(g_198[i].f4.f1, "g_198[i].f4.f1", print_hash_value);
        transparent_crc(g_198[i].f4.f2, "g_198[i].f4.f2", print_hash_value);

    }
    // The loop limits here and in the other nested loops repeat the array dimensions by hand, so
    // resizing an array means changing both places.
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_200[i][j].f0, "g_200[i][j].f0", print_hash_value);
            transparent_crc(g_200[i][j].f1.f0.f0, "g_200[i][j].f1.f0.f0", print_hash_value);
            transparent_crc(g_200[i][j].f1.f1, "g_200[i][j].f1.f1", print_hash_value);
            transparent_crc(g_200[i][j].f1.f2, "g_200[i][j].f1.f2", print_hash_value);
            transparent_crc(g_200[i][j].f2, "g_200[i][j].f2", print_hash_value);
            transparent_crc(g_200[i][j].f3, "g_200[i][j].f3", print_hash_value);
            transparent_crc(g_200[i][j].f4.f0.f0, "g_200[i][j].f4.f0.f0", print_hash_value);
            transparent_crc(g_200[i][j].f4.f1, "g_200[i][j].f4.f1", print_hash_value);
            transparent_crc(g_200[i][j].f4.f2, "g_200[i][j].f4.f2", print_hash_value);

        }
    }
    transparent_crc(g_204.f0, "g_204.f0", print_hash_value);
    transparent_crc(g_204.f1.f0.f0, "g_204.f1.f0.f0", print_hash_value);
    transparent_crc(g_204.f1.f1, "g_204.f1.f1", print_hash_value);
    transparent_crc(g_204.f1.f2, "g_204.f1.f2", print_hash_value);
    transparent_crc(g_204.f2, "g_204.f2", print_hash_value);
    transparent_crc(g_204.f3, "g_204.f3", print_hash_value);
    transparent_crc(g_204.f4.f0.f0, "g_204.f4.f0.f0", print_hash_value);
    transparent_crc(g_204.f4.f1, "g_204.f4.f1", print_hash_value);
    transparent_crc(g_204.f4.f2, "g_204.f4.f2", print_hash_value);
    transparent_crc(g_214, "g_214", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_216[i][j].f0, "g_216[i][j].f0", print_hash_value);
            transparent_crc(g_216[i][j].f1.f0.f0, "g_216[i][j].f1.f0.f0", print_hash_value);
            transparent_crc(g_216[i][j].f1.f1, "g_216[i][j].f1.f1", print_hash_value);
            transparent_crc(g_216[i][j].f1.f2, "g_216[i][j].f1.f2", print_hash_value);
            transparent_crc(g_216[i][j].f2, "g_216[i][j].f2", print_hash_value);
            transparent_crc(g_216[i][j].f3, "g_216[i][j].f3", print_hash_value);
            transparent_crc(g_216[i][j].f4.f0.f0, "g_216[i][j].f4.f0.f0", print_hash_value);
            transparent_crc(g_216[i][j].f4.f1, "g_216[i][j].f4.f1", print_hash_value);
            transparent_crc(g_216[i][j].f4.f2, "g_216[i][j].f4.f2", print_hash_value);

        }
    }
    transparent_crc(g_225, "g_225", print_hash_value);
    transparent_crc(g_272.f0, "g_272.f0", print_hash_value);
    transparent_crc(g_272.f1.f0.f0, "g_272.f1.f0.f0", print_hash_value);
    transparent_crc(g_272.f1.f1, "g_272.f1.f1", print_hash_value);
    transparent_crc(g_272.f1.f2, "g_272.f1.f2", print_hash_value);
    transparent_crc(g_272.f2, "g_272.f2", print_hash_value);
    transparent_crc(g_272.f3, "g_272.f3", print_hash_value);
    transparent_crc(g_272.f4.f0.f0, "g_272.f4.f0.f0", print_hash_value);
    transparent_crc(g_272.f4.f1, "g_272.f4.f1", print_hash_value);
    transparent_crc(g_272.f4.f2, "g_272.f4.f2", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_273[i][j].f0, "g_273[i][j].f0", print_hash_value);

        }
    }
    transparent_crc(g_284, "g_284", print_hash_value);
    transparent_crc(g_285, "g_285", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 3; j++)
        {
            transparent_crc(g_288[i][j].f0, "g_288[i][j].f0", print_hash_value);

        }
    }
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
        {
            transparent_crc(g_307[i][j].f0, "g_307[i][j].f0", print_hash_value);
            transparent_crc(g_307[i][j].f1.f0.f0, "g_307[i][j].f1.f0.f0", print_hash_value);
            transparent_crc(g_307[i][j].f1.f1, "g_307[i][j].f1.f1", print_hash_value);
            transparent_crc(g_307[i][j].f1.f2, "g_307[i][j].f1.f2", print_hash_value);
            transparent_crc(g_307[i][j].f2, "g_307[i][j].f2", print_hash_value);
            transparent_crc(g_307[i][j].f3, "g_307[i][j].f3", print_hash_value);
            transparent_crc(g_307[i][j].f4.f0.f0, "g_307[i][j].f4.f0.f0", print_hash_value);
            transparent_crc(g_307[i][j].f4.f1, "g_307[i][j].f4.f1", print_hash_value);
            transparent_crc(g_307[i][j].f4.f2, "g_307[i][j].f4.f2", print_hash_value);

        }
    }
    transparent_crc(g_322.f0, "g_322.f0", print_hash_value);
    transparent_crc(g_322.f1.f0.f0, "g_322.f1.f0.f0", print_hash_value);
    transparent_crc(g_322.f1.f1, "g_322.f1.f1", print_hash_value);
    transparent_crc(g_322.f1.f2, "g_322.f1.f2", print_hash_value);
    transparent_crc(g_322.f2, "g_322.f2", print_hash_value);
    transparent_crc(g_322.f3, "g_322.f3", print_hash_value);
    transparent_crc(g_322.f4.f0.f0, "g_322.f4.f0.f0", print_hash_value);
    transparent_crc(g_322.f4.f1, "g_322.f4.f1", print_hash_value);
    transparent_crc(g_322.f4.f2, "g_322.f4.f2", print_hash_value);
    transparent_crc(g_340, "g_340", print_hash_value);
    transparent_crc(g_343.f0, "g_343.f0", print_hash_value);
    // The XOR with all ones is the usual final inversion of CRC-32. It has to follow the last
    // transparent_crc call, or later values would be missing from the result.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
