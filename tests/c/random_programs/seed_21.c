/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 21 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --no-unions --no-bitfields --max-funcs 4 --max-block-depth 3 --max-block-size 4 --max-array-dim 2 --max-array-len-per-dim 4 --max-struct-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Runs a fixed computation that takes no input and folds the final values of the file-scope
// variables into one CRC32, so a build's behaviour can be compared by a single number. main builds
// the CRC table, calls func_1 once and then hashes the globals in a fixed order. func_1 is the
// sole caller of func_9, func_11 and func_17; they pass state to each other through the g_
// variables and pointers into them, above all g_24, which points into g_25. With the given
// initialisers the path is set by a few loop headers, so changing a start value or a loop test
// changes the checksum.
static long __undefined;


// volatile on f0 makes each read of it an access that must be kept, even where a comma operator
// throws the value away. Both members are signed, so an initialiser such as 0xCF becomes -49.
struct S0 {
   volatile int8_t  f0;
   int16_t  f1;
};

// f1 is signed and f2 is unsigned although both are one byte wide: 0xF7 stays 247 in f2, while
// 0xCF stored in f1 becomes -49.
struct S1 {
   uint32_t  f0;
   int8_t  f1;
   uint8_t  f2;
};


// The constant is above the int32_t range and wraps to -1795983311. func_1 replaces it with 0
// before reading it.
static int32_t g_2 = 0x94F37831UL;
static uint8_t g_6[4][4] = {{0xAF,0xAF,0xAF,0xAF},{0xAF,0xAF,0xAF,0xAF},{0xAF,0xAF,0xAF,0xAF},{0xAF,0xAF,0xAF,0xAF}};
static int32_t g_25[2] = {(-1),(-1)};
// Aliases the second element of g_25, so a write through *g_24 is also seen by code that reads
// g_25[1] or *g_79.
static int32_t *g_24 = &g_25[1];
static uint32_t g_29 = 4294967295U;
static int32_t *g_30 = (void*)0;
static struct S0 g_66[3] = {{1,0xDB12},{1,0xDB12},{1,0xDB12}};
static int32_t g_67 = 0;
static uint32_t g_69 = 0xD2E653D3UL;
static int32_t * volatile g_78[2] = {(void*)0,(void*)0};
// Here volatile belongs to the pointer, not to the int it points to: the address has to be loaded
// again at each use, while g_25[1] itself is an ordinary object.
static int32_t * volatile g_79 = &g_25[1];
static int8_t g_120 = 0xB1;
static int32_t g_122[2][2] = {{0xA0A8E6C6UL,0xA0A8E6C6UL},{0xA0A8E6C6UL,0xA0A8E6C6UL}};
static uint32_t *g_140[3][4] = {{&g_29,(void*)0,&g_29,&g_29},{(void*)0,(void*)0,&g_29,(void*)0},{(void*)0,&g_29,&g_29,(void*)0}};
static uint32_t * volatile *g_139 = &g_140[2][2];
static const uint16_t g_159 = 0x5938;
static const uint16_t *g_158 = &g_159;
static struct S1 * volatile g_166[3] = {(void*)0,(void*)0,(void*)0};
static struct S0 g_194 = {0x99,1};
static struct S0 g_197 = {0xCF,0xE5FD};
static uint16_t g_221[1] = {0x5CD5};
static volatile uint8_t g_258 = 1U;
static struct S1 g_270 = {0U,1,0xF7};
static struct S1 *g_269 = &g_270;
// Start of a chain: g_333 points to g_269, which points to g_270. Storing to *g_333 therefore
// retargets g_269 and leaves the contents of g_270 alone.
static struct S1 ** volatile g_333 = &g_269;
static uint16_t *g_345 = &g_221[0];
static volatile struct S0 g_347 = {1,0xAC96};
static int32_t g_359 = 0;
static struct S0 g_369 = {0,-4};
static struct S0 g_371 = {1,4};
static struct S0 *g_370 = &g_371;
static uint8_t * volatile g_387 = &g_6[3][3];



static int16_t  func_1(void);
static int32_t * func_9(int32_t * const  p_10);
static int32_t * const  func_11(uint32_t  p_12, uint8_t * p_13, int32_t * p_14, uint8_t * p_15, int32_t * const  p_16);
static struct S0  func_17(const int32_t * p_18, int16_t  p_19, int16_t  p_20, uint16_t  p_21);




// The value returned is narrowed to int16_t and main ignores it; what counts is the state left in
// the globals. With the initial values three steps shape that state: the first loop header zeroes
// g_2, func_9 resets g_69, and the g_270.f2 loop returns g_25[1], which is -1.
static int16_t  func_1(void)
{ 
    const int32_t *l_22 = &g_2;
    uint8_t *l_200[3];
    int32_t l_255[3];
    uint32_t l_277 = 0x3C660A79L;
    struct S1 l_312 = {0x797750E5L,0xCF,2U};
    int32_t **l_313 = &g_24;
    int8_t l_337 = 0xD4;
    uint16_t *l_352 = &g_221[0];
    struct S0 *l_368 = &g_369;
    int32_t l_390 = 0;
    int i;
    for (i = 0; i < 3; i++)
        l_200[i] = (void*)0;
    // l_255 must be filled before the address of its first element goes to func_9, which takes it
    // as a pointer it may read and write.
    for (i = 0; i < 3; i++)
        l_255[i] = 0x62BCF667L;
    // The test comes before the first pass: g_2 becomes 0, 0 == 14 is false, and control moves on
    // with g_2 left at 0. As l_22 points at g_2, *l_22 reads 0 from then on.
    for (g_2 = 0; (g_2 == 14); g_2++)
    { 
        uint8_t *l_5 = &g_6[0][2];
        int32_t *l_23[1][2];
        uint32_t *l_28 = &g_29;
        int32_t **l_247 = &l_23[0][1];
        // The chained assignment below depends on evaluation order. While the arguments of func_17
        // are computed, g_24 is set to the null l_23[0][1] and g_30 to &g_2, which func_17 needs
        // because it dereferences g_30. The outer assignment then puts func_9's result, &g_25[1],
        // into g_24 before the next loop dereferences it.
        int32_t **l_248 = &g_24;
        struct S1 l_268[1][2] = {{{1U,5,7U},{1U,5,7U}}};
        int16_t l_272 = 0x6297;
        uint16_t *l_288 = (void*)0;
        int i, j;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 2; j++)
                l_23[i][j] = (void*)0;
        }
        (*l_248) = ((*l_247) = ((--(*l_5)) , func_9(func_11(g_2, (func_17(l_22, (((g_24 = l_23[0][1]) == (void*)0) <= ((safe_mul_func_uint32_t_u_u(((*l_28) = (*l_22)), (l_22 == (g_30 = &g_2)))) || ((g_25[1] &= 0x526C7153L) > g_6[0][2]))), g_6[1][0], g_6[0][2]) , (void*)0), &g_2, l_200[2], &g_122[1][0]))));
        // Counts from -6 down to -23, both included, so there are at most 18 passes; the break
        // further down can end it sooner.
        for (g_120 = (-6); (g_120 >= (-23)); --g_120)
        { 
            int16_t l_253 = 0x09CD;
            int32_t l_256 = 0x4508DB27L;
            int32_t l_257 = 8;
            int32_t l_273 = 0xC02BD18DUL;
            int32_t l_274 = 0;
            int32_t l_275 = 0xB17A2A3CUL;
            int32_t l_276 = (-1);
            for (g_69 = 0; (g_69 <= 2); g_69 += 1)
            { 
                int8_t l_251[4][2] = {{0x53,0x53},{0x53,0x53},{0x53,0x53},{0x53,0x53}};
                int32_t l_252 = 0xB9E94D02UL;
                int32_t l_254[4][3] = {{0x2EE7D574L,1,1},{0x2EE7D574L,1,1},{0x2EE7D574L,1,1},{0x2EE7D574L,1,1}};
                struct S1 **l_271 = &g_269;
                int i, j;
                // Reads and writes a volatile byte, so the increments of separate passes cannot be
                // merged. It wraps from 255 to 0.
                g_258++;
                (*g_24) = (0 != (safe_div_func_uint8_t_u_u((safe_add_func_uint16_t_u_u((safe_unary_minus_func_uint16_t_u((((safe_rshift_func_uint8_t_u_s((g_66[2] , g_122[0][0]), 1)) , l_268[0][0]) , (**l_248)))), (((void*)0 != &l_255[0]) > ((((((*l_271) = g_269) == (void*)0) || (*l_22)) , (*l_22)) == 0xA2417E7EUL)))), g_25[1])));
            }
            --l_277;
            // l_257 is 8, so !l_257 is 0, and l_276 is -1, which is 65535 as uint16_t. 0 - 65535
            // wraps to 1, so the first branch is chosen. Both locals are set up again on each
            // pass.
            if ((safe_sub_func_uint16_t_u_u((!l_257), l_276)))
            { 
                uint16_t l_287 = 0x4C15;
                if ((*g_79))
                    break;
                // Reached only when *g_79 was zero in the test above, since otherwise the break
                // has already left the g_120 loop.
                l_255[1] = (*g_79);
                (**l_248) = (safe_lshift_func_uint16_t_u_u((safe_add_func_uint32_t_u_u((*l_22), l_287)), 12));
            }
            else
            { 
                uint16_t **l_289 = &l_288;
                int32_t l_306 = 0x3F065F2AL;
                int8_t *l_307 = &l_268[0][0].f1;
                l_306 = (((*l_22) , ((*l_289) = l_288)) != ((0xBFA9C18BUL & (safe_sub_func_uint16_t_u_u((g_221[0] >= ((safe_div_func_int16_t_s_s((safe_add_func_uint16_t_u_u((safe_mul_func_uint8_t_u_u(((safe_mod_func_uint32_t_u_u(((*l_28) = (safe_add_func_int32_t_s_s((*l_22), (0 ^ 7)))), ((g_25[1] , (((*l_307) = (safe_mul_func_int16_t_s_s(((((**l_248) = ((((safe_div_func_int16_t_s_s(g_6[1][1], 0xE7E2)) == g_270.f2) <= (**l_248)) < 0xFF0B)) < l_306) < g_67), g_69))) , (-4))) , 3))) ^ 0U), g_270.f2)), l_306)), l_306)) , 1)), l_253))) , &g_159));
                (**l_248) |= (safe_lshift_func_int8_t_s_s((safe_sub_func_uint16_t_u_u((*l_22), (&g_158 == (l_312 , &g_158)))), 1));
            }
            l_255[0] ^= (*g_24);
        }
    }
    (*l_313) = func_9(&l_255[0]);
    // f2 is a uint8_t, so -14 is stored as 242. 242 > 40 holds at once and the function returns
    // during the first pass, before f2 is incremented; f2 keeps 242 for the checksum.
    for (g_270.f2 = (-14); (g_270.f2 > 40); g_270.f2++)
    { 
        return g_25[1];
    }
    // The comma discards *l_22, so the int that g_24 points to decides the branch alone.
    if (((*l_22) , (**l_313)))
    { 
        uint32_t l_316 = 1U;
        const uint16_t *l_346 = (void*)0;
        int32_t l_353 = 6;
        int32_t l_356 = (-8);
        int32_t l_357 = 5;
        int32_t l_358 = 0;
        int32_t l_378 = 8;
        int8_t *l_402 = &g_120;
        int16_t *l_403 = (void*)0;
        // This nonzero store makes the test that follows pick its first branch, whatever l_316
        // held before.
        l_316 = 0x4836C24DL;
        if (l_316)
        { 
            const uint16_t l_321 = 0x0503;
            int8_t l_330 = (-1);
            int32_t l_331 = 0xCB5496BFUL;
            uint16_t l_334 = 0x9320;
            struct S1 l_340[2][2] = {{{0U,0x94,2U},{0U,0x94,2U}},{{0U,0x94,2U},{0U,0x94,2U}}};
            uint16_t *l_344 = &g_221[0];
            uint16_t **l_343[3];
            int i, j;
            for (i = 0; i < 3; i++)
                l_343[i] = &l_344;
            // The innermost comparison yields 0 or 1, which is below l_321 (1283), so 1 is or-ed
            // into l_331. Its low bit is already set, so it stays as it was and differs from 1.
            // The condition is therefore 1: *g_24 becomes 1 and the first branch runs.
            if (((*g_24) = ((((g_159 , ((-1) ^ 1)) , ((l_331 |= (((safe_sub_func_uint8_t_u_u(((safe_lshift_func_uint8_t_u_u(((l_321 , (safe_lshift_func_uint16_t_u_u(((((safe_rshift_func_uint8_t_u_u(l_321, (((safe_div_func_int16_t_s_s((safe_rshift_func_uint8_t_u_s(l_316, ((g_197 , l_316) > ((**l_313) || (*l_22))))), l_316)) <= 0x5463) , 246U))) ^ l_316) <= 252U) & 0x1C), 7))) || l_321), 2)) <= l_330), l_330)) >= (*g_24)) < l_321)) != 1)) && 0x62E7488CL) & 251U)))
            { 
                struct S1 *l_332 = &g_270;
                (*g_333) = l_332;
                l_334--;
            }
            else
            { 
                (**l_313) = 1;
                // l_337 is an int8_t holding 0xD4, so the caller gets -44, not 212.
                return l_337;
            }
            // The right side of || is evaluated only if the low byte of *l_22 is zero, and it
            // carries several stores: g_345 becomes null, l_331 becomes -8, and g_221[0] is masked
            // with 1, because the inner || with a nonzero constant gives 1. For example 0x5CD5
            // becomes 1, and l_353 takes the same value.
            if ((safe_div_func_uint8_t_u_u((g_197 , (l_340[0][0] , (((safe_lshift_func_uint8_t_u_u((*l_22), 0)) || (l_353 = ((*l_344) &= (((((((g_345 = (void*)0) == l_346) | (l_331 = 4294967288U)) , g_347) , ((g_270.f0 , (((safe_mul_func_uint8_t_u_u((safe_mul_func_int16_t_s_s((((&g_221[0] != l_352) , (*g_79)) | (*l_22)), (*g_158))), g_25[1])) & (-1)) , 1U)) , l_353)) >= 0x18) || 4294967295U)))) ^ (-4)))), g_159)))
            { 
                int32_t *l_354 = &g_25[1];
                int32_t *l_355[1];
                uint32_t l_360 = 0xB6316A7CUL;
                int i;
                for (i = 0; i < 1; i++)
                    l_355[i] = &g_122[0][1];
                --l_360;
            }
            else
            { 
                return g_270.f2;
            }
        }
        else
        { 
            uint32_t l_365 = 0U;
            // l_372 points at g_370, so the store through it below writes g_370 back to itself.
            // The outermost operator of that statement is !=, so *g_24 receives 0 or 1.
            struct S0 **l_372 = &g_370;
            (*g_24) = ((-7) != (safe_add_func_int16_t_s_s((((*l_22) != l_365) && (((&g_25[1] == &g_25[0]) , (safe_mul_func_int16_t_s_s(g_197.f0, ((l_368 == ((*l_372) = g_370)) , ((safe_add_func_uint16_t_u_u(((safe_sub_func_int16_t_s_s(((!l_365) == 0x84), l_358)) == g_2), l_316)) , l_365))))) & g_6[3][2])), l_378)));
        }
        (*g_24) = (safe_mul_func_int16_t_s_s(((safe_mul_func_uint8_t_u_u((safe_mul_func_uint8_t_u_u(g_6[0][2], ((l_255[2] &= (safe_add_func_int32_t_s_s((((void*)0 != g_387) , 1), (safe_lshift_func_int16_t_s_s(l_390, ((~(safe_mul_func_uint16_t_u_u((*g_158), ((safe_rshift_func_uint8_t_u_s((**l_313), (((safe_mul_func_uint8_t_u_u(((((*l_402) = ((safe_add_func_int32_t_s_s(1, (safe_sub_func_uint8_t_u_u((g_221[0] <= (*l_22)), 0xDC)))) , g_6[0][0])) , g_371.f1) > g_122[0][1]), 0xA9)) , g_122[1][0]) && g_197.f1))) == (**l_313))))) != 0x2999)))))) <= (*l_22)))), l_353)) && l_356), (**l_313)));
    }
    else
    { 
        uint32_t l_404[1][1];
        int i, j;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 1; j++)
                l_404[i][j] = 0xD5822716UL;
        }
        l_404[0][0]++;
    }
    // l_313 holds &g_24, so this reads the int g_24 currently points to and keeps its low 16 bits.
    return (**l_313);
}



// Both return statements give the address of g_25[1], so a caller can store the result in g_24 and
// dereference it straight away.
static int32_t * func_9(int32_t * const  p_10)
{ 
    int32_t *l_214 = &g_25[1];
    uint16_t *l_219 = (void*)0;
    uint16_t *l_220 = &g_221[0];
    uint32_t *l_226 = &g_29;
    uint16_t l_241 = 65535U;
    uint32_t l_242 = 0x0C42BA08L;
    int16_t l_243 = (-1);
    int32_t l_244 = 0x9120BB8AUL;
    uint8_t **l_245 = (void*)0;
    uint8_t *l_246 = &g_6[0][2];
    // g_69 starts at 0 and 0 != 58 is true, so the first pass returns. The lasting effect is g_69
    // == 0, and *p_10 is neither read nor written on this path.
    for (g_69 = 0; (g_69 != 58); g_69 = safe_add_func_int16_t_s_s(g_69, 2))
    { 
        return l_214;
    }
    (*l_214) = (((safe_lshift_func_uint16_t_u_u((safe_lshift_func_uint16_t_u_s(((*l_214) != ((((*l_220) ^= (*g_158)) , 9) , ((*l_214) >= ((safe_div_func_uint8_t_u_u(((*l_214) , (safe_add_func_uint16_t_u_u((((*l_226)--) , (((safe_sub_func_uint32_t_u_u(4294967290U, (-1))) & ((*p_10) || (g_67 & (*l_214)))) || (*l_214))), (*l_214)))), (*l_214))) != 0)))), g_6[0][2])), 2)) & (*g_158)) > (*l_214));
    // While the arguments are evaluated, g_66[2].f1 takes the low 16 bits of *l_214. Because the
    // last operator is && and l_243 is -1, l_244 is or-ed with 1 exactly when *l_214 is nonzero.
    l_244 |= (((((void*)0 != &g_2) , 9U) , ((safe_sub_func_uint32_t_u_u((*l_214), (g_6[3][2] , ((((safe_mul_func_uint16_t_u_u((safe_add_func_int8_t_s_s((safe_div_func_uint16_t_u_u((*l_214), (g_66[2].f1 = (*l_214)))), (safe_sub_func_uint16_t_u_u(6U, l_241)))), (*l_214))) , g_67) != l_242) == (*l_214))))) , (*l_214))) && l_243);
    (*p_10) = ((*g_158) < ((l_246 = &g_6[0][2]) == (void*)0));
    // The store above leaves 0 in *p_10: comparing a valid address with null gives 0, and 22840 <
    // 0 is false.
    return &g_25[1];
}



// The result does not depend on the parameters, and only locals change. When func_1 passes this
// result to func_9, p_10 there is the same address as l_214.
static int32_t * const  func_11(uint32_t  p_12, uint8_t * p_13, int32_t * p_14, uint8_t * p_15, int32_t * const  p_16)
{ 
    int32_t l_201 = 0x2EBED496L;
    int32_t *l_202 = (void*)0;
    int32_t *l_203 = &g_122[0][1];
    int32_t *l_204 = &g_25[1];
    int32_t *l_205[4];
    uint8_t l_206[1];
    uint32_t l_209 = 0U;
    int i;
    for (i = 0; i < 4; i++)
        l_205[i] = &g_122[0][1];
    for (i = 0; i < 1; i++)
        l_206[i] = 255U;
    l_206[0]--;
    ++l_209;
    return &g_25[1];
}



// Returns a struct by value, a copy of g_194 or of g_66[0]. Both p_18 and g_30 are dereferenced in
// the first statement, so both must point to a valid int on entry; g_30 starts out null and func_1
// sets it first.
static struct S0  func_17(const int32_t * p_18, int16_t  p_19, int16_t  p_20, uint16_t  p_21)
{ 
    int32_t l_61 = 0xBD3D38E2UL;
    uint32_t *l_68 = &g_69;
    int32_t l_70 = 1;
    int32_t l_71 = (-5);
    const int32_t *l_73 = (void*)0;
    // Storing through l_72 retargets the local l_73, so *l_72 can be pointed elsewhere without
    // touching the object it referred to.
    const int32_t **l_72 = &l_73;
    uint32_t *l_118 = &g_29;
    struct S1 l_165 = {0xF6879DC8UL,0xD4,255U};
    // g_69 is xor-ed with the outcome of a != test, so only its lowest bit can flip. l_70 starts
    // at 1 and stays 1 when 0 or 1 is or-ed in, which turns l_71 from -5 into -6.
    l_71 ^= (l_70 |= (g_6[0][2] , (((*l_68) ^= ((p_21 & ((safe_add_func_uint8_t_u_u((~0xFE51), ((safe_lshift_func_int16_t_s_u((safe_mod_func_int8_t_s_s((safe_rshift_func_uint8_t_u_u((((safe_div_func_int32_t_s_s((safe_mul_func_int8_t_s_s((safe_rshift_func_uint16_t_u_s(((safe_rshift_func_uint16_t_u_u((((safe_lshift_func_int16_t_s_u(((safe_mod_func_int16_t_s_s((safe_add_func_int16_t_s_s((~(((safe_div_func_int16_t_s_s(p_21, ((safe_mul_func_uint16_t_u_u((safe_sub_func_int16_t_s_s(g_29, l_61)), (((safe_mul_func_int8_t_s_s((safe_add_func_int8_t_s_s((g_66[2] , (((l_61 ^ 0U) >= p_19) ^ p_20)), p_20)), 0xA0)) || 0x09F00F3BL) | (-1)))) , 0xAB1A))) , (*p_18)) || l_61)), g_25[0])), g_66[2].f1)) < 2U), p_21)) > g_25[0]) ^ 0x2C), 5)) ^ 0x1C), g_6[0][2])), l_61)), g_67)) <= p_20) , g_25[0]), l_61)), 0x4B)), 11)) >= 0x1A))) ^ 0x16C0)) != g_29)) == (*g_30))));
    l_72 = l_72;
    // The incoming p_19 has been used above and is overwritten here. 0 >= 14 is false, so p_19 is
    // 0 for the decision further down.
    for (p_19 = 0; (p_19 >= 14); p_19 = safe_add_func_int16_t_s_s(p_19, 5))
    { 
        uint16_t l_86 = 9U;
        uint16_t l_95 = 65530U;
        int32_t l_96[1];
        int32_t l_97 = 6;
        uint32_t *l_116 = &g_69;
        int32_t l_121 = 0x44EF753FL;
        int32_t l_123 = 0x4F9330BFL;
        int32_t **l_151 = &g_24;
        const int32_t *l_168 = &l_121;
        int i;
        for (i = 0; i < 1; i++)
            l_96[i] = 1;
        for (p_20 = 3; (p_20 >= 0); p_20 -= 1)
        { 
            (*l_72) = &g_67;
        }
        for (p_20 = 0; (p_20 < 8); p_20++)
        { 
            const int32_t *l_82 = &g_25[0];
            int32_t l_85[2][1];
            int i, j;
            for (i = 0; i < 2; i++)
            {
                for (j = 0; j < 1; j++)
                    l_85[i][j] = 0;
            }
            (*g_79) = (*p_18);
            for (l_61 = 0; (l_61 >= 16); l_61 = safe_add_func_uint32_t_u_u(l_61, 6))
            { 
                int32_t *l_83 = &l_70;
                int32_t *l_84[2][4];
                uint32_t **l_117 = &l_68;
                int8_t *l_119 = &g_120;
                int i, j;
                for (i = 0; i < 2; i++)
                {
                    for (j = 0; j < 4; j++)
                        l_84[i][j] = &l_71;
                }
                (*l_72) = (p_21 , l_82);
                ++l_86;
                l_85[0][0] ^= (((safe_add_func_int32_t_s_s((*l_83), (safe_mod_func_int8_t_s_s((((l_123 = (((safe_lshift_func_int16_t_s_s((((*l_118) = ((((l_97 &= (l_96[0] = (1U < l_95))) <= (safe_div_func_uint16_t_u_u(((safe_mul_func_uint16_t_u_u(((safe_div_func_int32_t_s_s((l_121 = (safe_add_func_uint16_t_u_u((*l_82), (1U < ((g_2 ^ g_66[2].f0) | (safe_div_func_int16_t_s_s(((((safe_add_func_int16_t_s_s((safe_add_func_int8_t_s_s((safe_mod_func_uint32_t_u_u((safe_lshift_func_int16_t_s_u((g_29 < (((*l_119) |= ((((*l_117) = l_116) != l_118) , g_67)) < p_19)), 0)), 8U)), p_20)), p_21)) ^ l_95) <= l_95) != p_19), (**l_72)))))))), g_2)) , g_29), g_122[0][1])) <= g_67), p_19))) | p_19) | g_2)) > l_86), g_6[0][2])) && 1) ^ p_19)) >= (*g_30)) & p_20), g_66[2].f1)))) == p_21) >= (**l_72));
                (*g_79) |= (safe_add_func_uint32_t_u_u(p_20, ((void*)0 == l_119)));
            }
        }
        for (g_120 = 0; (g_120 == (-26)); g_120--)
        { 
            uint32_t l_146 = 0U;
            uint16_t *l_162 = &l_95;
            l_70 |= (safe_rshift_func_uint8_t_u_s((safe_mod_func_int32_t_s_s((((safe_sub_func_uint16_t_u_u(((safe_add_func_uint16_t_u_u(p_21, (+(p_20 <= ((((g_66[2] , (((safe_rshift_func_uint8_t_u_s(((g_139 == (void*)0) & ((*l_68) = (safe_sub_func_uint32_t_u_u(((void*)0 == &g_140[0][0]), (safe_unary_minus_func_uint16_t_u((safe_rshift_func_uint16_t_u_u((l_146 , (safe_sub_func_uint8_t_u_u((safe_rshift_func_uint8_t_u_s(((l_151 == &g_30) != 250U), 3)), g_122[0][0]))), 2)))))))), 6)) && p_19) < 255U)) | (*p_18)) < g_122[1][0]) , 0xF3DC6D32UL))))) , 0xF327), g_25[1])) == 7) && p_21), l_146)), g_122[0][1]));
            // g_67 is also an index: &g_140[g_67][g_67 + 1] uses rows 0 to 2 and columns 1 to 3,
            // which just fits the 3 by 4 table. Raising the limit would step outside it.
            for (g_67 = 0; (g_67 <= 2); g_67 += 1)
            { 
                uint16_t *l_153 = &l_95;
                const uint16_t **l_160 = &g_158;
                int32_t l_161[3][1];
                uint32_t **l_163 = &l_116;
                int32_t *l_164 = &l_97;
                struct S1 l_167 = {0U,0x1E,0x74};
                int i, j;
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 1; j++)
                        l_161[i][j] = 9;
                }
                (*l_164) ^= (g_122[0][1] & ((safe_unary_minus_func_uint8_t_u((p_19 <= ((*l_153) = g_67)))) , (safe_add_func_uint8_t_u_u((((safe_lshift_func_uint16_t_u_u(0xEB3B, 15)) && (*g_30)) || ((((((*l_160) = g_158) != (l_161[1][0] , (l_153 = l_162))) , (((((l_163 = &g_140[0][0]) == &g_140[g_67][(g_67 + 1)]) | 0) & p_20) != p_19)) != (-3)) & g_25[1])), 1))));
                if ((*g_79))
                    break;
                if ((*p_18))
                    continue;
                l_167 = l_165;
            }
            l_168 = p_18;
        }
    }
    // The left side of <= is 0 or 1. With its initial value 0xDB12, g_66[2].f1 is -9454, so the
    // test is false and the else branch is taken. The condition also masks l_71 on the way.
    if (((g_66[2].f0 , (((l_165 , p_19) , (safe_lshift_func_int16_t_s_s((-8), ((((safe_rshift_func_int16_t_s_s(((&g_25[1] != (void*)0) , (((safe_div_func_int8_t_s_s(p_20, (safe_unary_minus_func_uint8_t_u((safe_lshift_func_int8_t_s_s((safe_rshift_func_uint16_t_u_u((safe_add_func_int8_t_s_s(((((safe_sub_func_int16_t_s_s((safe_mod_func_int8_t_s_s((safe_lshift_func_int16_t_s_s(((l_71 &= (g_66[2] , (safe_div_func_int8_t_s_s((safe_mod_func_uint16_t_u_u(((safe_add_func_int32_t_s_s((*p_18), (*p_18))) & g_67), 0x71C4)), 6)))) , 0x1305), 12)), p_21)), 1)) , 0xEA1F162AUL) >= 0xD2DB2C63UL) <= p_21), g_6[0][0])), 14)), g_122[0][1])))))) < 0) ^ (*g_158))), 0)) != p_20) , &l_165) == (void*)0)))) < g_120)) <= g_66[2].f1))
    { 
        return g_194;
    }
    else
    { 
        // f2 is set to 0 and 0 == 38 is false, so g_66[2] is not replaced by g_197 and g_66[0] is
        // returned next.
        for (l_165.f2 = 0; (l_165.f2 == 38); l_165.f2++)
        { 
            struct S0 *l_198 = (void*)0;
            struct S0 *l_199 = &g_66[2];
            (*l_199) = g_197;
        }
    }
    return g_66[0];
}





// The order is fixed: crc32_gentab fills the table that transparent_crc uses, and func_1 must
// finish before any global is hashed. Pointer globals are not hashed, as addresses can differ
// between runs.
int main (void)
{
    int i, j;
    int print_hash_value = 0;
    platform_main_begin();
    crc32_gentab();
    func_1();
    // The CRC depends on the order of its input, so moving, adding or dropping one of these calls
    // changes the result even when every variable is the same.
    transparent_crc(g_2, "g_2", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_6[i][j], "g_6[i][j]", print_hash_value);

        }
    }
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_25[i], "g_25[i]", print_hash_value);

    }
    transparent_crc(g_29, "g_29", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_66[i].f0, "g_66[i].f0", print_hash_value);
        transparent_crc(g_66[i].f1, "g_66[i].f1", print_hash_value);

    }
    transparent_crc(g_67, "g_67", print_hash_value);
    // Hashes 0 rather than the initialiser, since func_9's loop header has reset g_69.
    transparent_crc(g_69, "g_69", print_hash_value);
    transparent_crc(g_120, "g_120", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_122[i][j], "g_122[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_159, "g_159", print_hash_value);
    transparent_crc(g_194.f0, "g_194.f0", print_hash_value);
    transparent_crc(g_194.f1, "g_194.f1", print_hash_value);
    transparent_crc(g_197.f0, "g_197.f0", print_hash_value);
    transparent_crc(g_197.f1, "g_197.f1", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_221[i], "g_221[i]", print_hash_value);

    }
    transparent_crc(g_258, "g_258", print_hash_value);
    transparent_crc(g_270.f0, "g_270.f0", print_hash_value);
    transparent_crc(g_270.f1, "g_270.f1", print_hash_value);
    transparent_crc(g_270.f2, "g_270.f2", print_hash_value);
    transparent_crc(g_347.f0, "g_347.f0", print_hash_value);
    transparent_crc(g_347.f1, "g_347.f1", print_hash_value);
    transparent_crc(g_359, "g_359", print_hash_value);
    transparent_crc(g_369.f0, "g_369.f0", print_hash_value);
    transparent_crc(g_369.f1, "g_369.f1", print_hash_value);
    transparent_crc(g_371.f0, "g_371.f0", print_hash_value);
    transparent_crc(g_371.f1, "g_371.f1", print_hash_value);
    // The xor with all ones is the usual last step of CRC-32.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
