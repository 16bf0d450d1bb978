/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 3 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --unions --bitfields --max-funcs 8 --max-block-depth 4 --max-block-size 5 --max-array-dim 3 --max-array-len-per-dim 5 --max-struct-fields 8 --max-union-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Runs a fixed, input-free computation over a set of global variables and then folds their final
// values into one CRC checksum. main starts the Csmith runtime, calls func_1 and then feeds the
// globals to transparent_crc in a fixed order, so the checksum depends on both the values and the
// order of the calls. The functions pass little to each other by return value; they share state
// through globals, most of which are also reached through pointers and pointers to pointers. With
// the starting values given here, func_1 takes its short arm and g_7 is the one hashed global that
// changes. The safe_ helpers replace raw arithmetic that could overflow, divide by zero or shift
// too far.
static long __undefined;


// The const member makes the whole union unassignable, so a U0 object gets its value from its
// initializer and is only read afterwards.
union U0 {
   const uint32_t  f0;
};

// The four members share one storage unit, so a store to one changes the others. With the usual
// low-bits-first layout both 14-bit fields read the same low bits: f0 = 0xCE7022C9 gives f1 = f2 =
// 0x22C9.
union U1 {
   uint32_t  f0;
   unsigned f1 : 14;
   unsigned f2 : 14;
   int32_t  f3;
};

// Members of different widths overlap here. An initializer such as {1} sets f0; a later store
// through f1 or f2 also changes the byte that f0 reads, and the checksum sees f0 alone. f3 is a
// volatile pointer to plain int8_t data.
union U2 {
   int8_t  f0;
   int32_t  f1;
   uint16_t  f2;
   int8_t * volatile  f3;
};


// Does not fit a signed 16-bit value as written. On the usual two's complement compilers it
// becomes 0xF9E9 - 0x10000 = -1559, and the other signed globals with a high leading hex digit
// wrap in the same way.
static int16_t g_2 = 0xF9E9;
static int32_t g_4 = 7;
static volatile int32_t g_5 = 1;
// Selects the arm that func_1 takes: any nonzero value leads to the short one. It is also
// reachable as *g_39 and **g_38, so a store through either pointer changes it.
static int32_t g_6 = (-6);
// Volatile, so each read and write must really be performed. It starts at the largest 32-bit
// value, and one decrement brings it to 4294967294.
static volatile uint32_t g_7 = 4294967295U;
static int16_t g_13 = (-3);
static int32_t g_18 = 0xA3D57638UL;
static uint32_t g_19 = 2U;
// Repointed through g_38 by several functions, so code that dereferences it must not assume that
// it still addresses g_6.
static int32_t *g_39 = &g_6;
static int32_t **g_38 = &g_39;
static uint16_t g_56 = 0x2DBE;
static int16_t g_59 = 0x5DE3;
static int16_t g_60 = 6;
static int32_t g_61 = (-3);
static uint32_t g_76 = 5U;
static int8_t g_104 = 0x30;
// Target of both *g_103 and **g_1023. A store through either of them changes g_104, which is
// hashed.
static int8_t *g_103 = &g_104;
static int32_t g_131 = 0x76801D49L;
static uint8_t g_139 = 0xCF;
static uint8_t g_141 = 0xCC;
// The pointer is const but its target is not: g_13 may be written through g_145 and through
// **g_144, while neither expression can be made to address another variable.
static int16_t * const g_145 = &g_13;
static int16_t * const *g_144 = &g_145;
// Element 2 is what g_511 addresses, so it supplies the return value of func_1 through **g_510.
static int32_t g_179[4] = {0x95D4EB7AUL,0x95D4EB7AUL,0x95D4EB7AUL,0x95D4EB7AUL};
static int8_t g_181 = (-1);
static uint32_t g_182 = 0xF3461022UL;
static union U1 g_201 = {0U};
// Leads to g_56, as do **g_1150 and **g_1953. Writing through one of these changes what the other
// two read.
static uint16_t *g_203 = &g_56;
static int32_t *g_229 = (void*)0;
static union U1 *g_239 = &g_201;
// Reaches the same union as g_239 and, by one more step, g_964. Assigning a whole U1 through any
// of them replaces g_201.
static union U1 *g_242 = &g_201;
static union U2 g_258 = {1};
static uint32_t g_281 = 0xB5E379BEUL;
static union U2 g_283 = {0x51};
static const union U2 g_287 = {-1};
static const union U2 *g_286 = &g_287;
// The target g_287 is const at the end of this chain, so it is read here but not written. *g_285
// is non-null from the start, which the null comparisons in func_1 and func_35 rely on.
static const union U2 **g_285 = &g_286;
static uint16_t g_307 = 65530U;
static uint8_t g_311 = 0x12;
static uint32_t g_314 = 4294967287U;
static int16_t g_325 = 0x7F25;
static uint32_t g_327[4][4] = {{0xD3F51311UL,0xD3F51311UL,0xD3F51311UL,0xD3F51311UL},{0xD3F51311UL,0xD3F51311UL,0xD3F51311UL,0xD3F51311UL},{0xD3F51311UL,0xD3F51311UL,0xD3F51311UL,0xD3F51311UL},{0xD3F51311UL,0xD3F51311UL,0xD3F51311UL,0xD3F51311UL}};
static const int32_t g_332 = 5;
static const int32_t g_336 = 0xD5C616B5UL;
static const int32_t *g_335 = &g_336;
static int8_t g_339[2] = {6,6};
static int32_t g_340 = 0x0CCA3B02L;
static int16_t g_341 = (-9);
static uint32_t g_342 = 4294967295U;
static union U0 g_371 = {0U};
static uint32_t g_422 = 4U;
static int16_t g_462 = 0x87E2;
static uint16_t g_463 = 6U;
static union U2 g_469 = {0};
static uint8_t g_483[1] = {0x2E};
static int8_t g_489[1][5][5] = {{{1,8,1,8,1},{7,7,7,7,7},{1,8,1,8,1},{7,7,7,7,7},{1,8,1,8,1}}};
static int32_t g_492 = 0x23E125C3L;
static int32_t g_493 = 0;
static int8_t g_496 = (-8);
static int32_t g_498[2][4][4] = {{{0xCBBC0675UL,(-2),0xCBBC0675UL,0xCBBC0675UL},{(-2),(-2),(-7),(-2)},{(-2),0xCBBC0675UL,0xCBBC0675UL,(-2)},{0xCBBC0675UL,(-2),0xCBBC0675UL,0xCBBC0675UL}},{{(-2),(-2),(-7),(-2)},{(-2),0xCBBC0675UL,0xCBBC0675UL,(-2)},{0xCBBC0675UL,(-2),0xCBBC0675UL,0xCBBC0675UL},{(-2),(-2),(-7),(-2)}}};
// Stands between g_510 or g_1522 and the array. Repointing it would change the value that func_1
// returns.
static int32_t *g_511 = &g_179[2];
static int32_t **g_510 = &g_511;
static union U2 g_527[5] = {{-3},{-3},{-3},{-3},{-3}};
static const union U1 **g_540 = (void*)0;
static union U2 g_603 = {-7};
static union U2 *g_602 = &g_603;
static union U2 g_628 = {0x68};
static union U2 g_657[4] = {{0xBC},{0xBC},{0xBC},{0xBC}};
static union U2 g_894 = {5};
static union U2 g_895[2] = {{0x11},{0x11}};
static union U1 **g_964 = &g_242;
static int8_t **g_1023 = &g_103;
static uint16_t **g_1150 = &g_203;
static const int32_t g_1163 = 0x4F24D4D1L;
static union U2 g_1236 = {0x8C};
static int8_t g_1298 = 4;
static uint16_t g_1316 = 0x8C98;
static int8_t g_1350[1] = {0x25};
static uint16_t g_1390 = 0U;
static int8_t *g_1395 = (void*)0;
static int8_t g_1458 = 0x04;
static int32_t **g_1522 = &g_511;
static union U2 g_1527 = {0x2E};
static int8_t g_1537 = (-1);
static int8_t g_1542 = (-1);
static union U2 g_1548 = {0};
static union U2 g_1611 = {0xE1};
static const uint32_t g_1631 = 0U;
static const uint32_t *g_1632[2] = {(void*)0,(void*)0};
// Starts as null, and func_24 returns this pointer.
static int32_t *g_1643 = (void*)0;
static uint32_t g_1695 = 8U;
static int32_t *g_1716[5] = {&g_4,&g_4,&g_4,&g_4,&g_4};
// Addresses the 32-bit view of g_258, so a store through it also changes g_258.f0, the byte that
// main hashes. On a little-endian machine, storing -10 makes f0 read -10 too.
static int32_t *g_1749 = &g_258.f1;
static union U2 g_1871[3] = {{0x19},{0x19},{0x19}};
static union U2 g_1881[3][3][2] = {{{{0x52},{0x52}},{{0x52},{0x3E}},{{0x52},{0x52}}},{{{0x52},{0x3E}},{{0x52},{0x52}},{{0x52},{0x3E}}},{{{0x52},{0x52}},{{0x52},{0x3E}},{{0x52},{0x52}}}};
static uint16_t **g_1953 = &g_203;
static uint32_t *g_1982 = (void*)0;
static uint32_t **g_1981 = &g_1982;
static int16_t *g_1990[4][1] = {{&g_60},{&g_60},{&g_60},{&g_60}};
// Resolves to g_60, as all four entries of g_1990 do. The countdown over g_60 in func_1 therefore
// changes what **g_1989 reads.
static int16_t **g_1989 = &g_1990[2][0];
static uint8_t *g_2082[4][3][4] = {{{&g_139,&g_141,&g_141,&g_139},{&g_139,&g_141,&g_141,&g_139},{&g_139,&g_141,&g_141,&g_139}},{{&g_139,&g_141,&g_141,&g_139},{&g_139,&g_141,&g_141,&g_139},{&g_139,&g_141,&g_141,&g_139}},{{&g_139,&g_141,&g_141,&g_139},{&g_139,&g_141,&g_141,&g_139},{&g_139,&g_141,&g_141,&g_139}},{{&g_139,&g_141,&g_141,&g_139},{&g_139,&g_141,&g_141,&g_139},{&g_139,&g_141,&g_141,&g_139}}};
// Position 2 of each innermost row holds &g_141, so a store through **g_2081 changes g_141 and not
// g_139.
static uint8_t **g_2081 = &g_2082[2][2][2];
static uint32_t *g_2133[2] = {&g_314,&g_314};
static uint32_t **g_2132[5][4] = {{&g_2133[1],&g_2133[1],&g_2133[1],&g_2133[1]},{&g_2133[1],&g_2133[1],&g_2133[1],&g_2133[1]},{&g_2133[1],&g_2133[1],&g_2133[1],&g_2133[1]},{&g_2133[1],&g_2133[1],&g_2133[1],&g_2133[1]},{&g_2133[1],&g_2133[1],&g_2133[1],&g_2133[1]}};
static int32_t * volatile g_2211 = &g_895[1].f1;
static volatile int32_t g_2266 = (-1);
static union U0 *g_2274[2][1][5] = {{{(void*)0,(void*)0,(void*)0,&g_371,(void*)0}},{{(void*)0,(void*)0,(void*)0,&g_371,(void*)0}}};
// Points at an array slot whose content is null. The pointer itself is not null, and that is what
// func_1 tests.
static union U0 * volatile * volatile g_2273 = &g_2274[1][0][4];
static volatile uint32_t g_2304[3][5] = {{4294967288U,4294967288U,4294967288U,4294967288U,4294967288U},{4294967288U,4294967288U,4294967288U,4294967288U,4294967288U},{4294967288U,4294967288U,4294967288U,4294967288U,4294967288U}};
static union U2 g_2315 = {0xAA};



// The prototypes are needed because func_35 calls func_40 and func_44, and func_69 calls func_79,
// ahead of their definitions.
static int32_t  func_1(void);
static int32_t * func_24(uint8_t  p_25, int8_t * p_26);
static uint8_t  func_27(uint32_t  p_28, int32_t * p_29, int32_t * p_30, int32_t * p_31, uint32_t  p_32);
static int32_t * func_35(int32_t ** p_36, uint32_t  p_37);
static int32_t * func_40(int32_t * p_41, uint32_t  p_42, int32_t ** p_43);
static int32_t * func_44(int8_t  p_45, int32_t ** p_46, int32_t  p_47);
static int8_t  func_69(uint16_t * p_70, int8_t  p_71, uint16_t * p_72, uint32_t  p_73);
static int32_t  func_79(int32_t  p_80, int16_t  p_81);




// Works through globals; main ignores the returned value. With g_6 at -6 the path is short:
// decrement g_7, enter the first arm, skip its loop and return g_179[2]. A nonzero g_6 leads to
// that arm, so the long arm needs g_6 to be 0 on entry.
static int32_t  func_1(void)
{ 
    int32_t *l_3[2];
    int32_t l_10 = 0x94BB489FUL;
    uint32_t l_14 = 1U;
    union U0 **l_2289 = (void*)0;
    int8_t l_2326 = 0x84;
    uint16_t l_2337 = 0xB760;
    int i;
    // Arrays declared without an initializer are filled by loops like this one, which must run
    // before any element is read.
    for (i = 0; i < 2; i++)
        l_3[i] = &g_4;
    // This is the change that shows in the checksum: 4294967295 becomes 4294967294. Moving it into
    // one of the arms below would tie the result to g_6.
    g_7--;
    l_10 = (-4);
    if (g_6)
    { 
        // The test runs before the body, and -5 >= 21 is false, so l_14 keeps 1 and l_10 ends at
        // -5. The helper in the step works in unsigned 8 bits: given -5 it would see 251, and 251
        // + 8 wraps to 3.
        for (l_10 = (-5); (l_10 >= 21); l_10 = safe_add_func_uint8_t_u_u(l_10, 8))
        { 
            l_14++;
        }
    }
    else
    { 
        int32_t l_17 = (-1);
        uint32_t *l_1902 = (void*)0;
        int8_t l_2238 = 0x49;
        uint8_t l_2239 = 255U;
        int8_t l_2291 = 0xB5;
        int32_t l_2301 = 0xE8902677UL;
        int8_t l_2327 = 0x4C;
        int32_t l_2328 = (-1);
        int32_t l_2329 = 0x821FC279UL;
        int32_t l_2330 = 9;
        int32_t l_2331 = 0xB6F4331DUL;
        int32_t l_2332 = 1;
        int32_t l_2333 = 6;
        int32_t l_2334 = 4;
        int32_t l_2335[1];
        int8_t l_2336 = 4;
        int i;
        for (i = 0; i < 1; i++)
            l_2335[i] = 0xC77F8F19UL;
        // Runs once, before the loops, taking g_19 from 2 to 1. The type is unsigned, so a start
        // at 0 would wrap to 4294967295.
        g_19--;
        // Used here for its first clause. g_6 becomes 6, the test 6 >= 10 fails, and the 6 is what
        // **g_38 yields in the next loop.
        for (g_6 = 6; (g_6 >= 10); ++g_6)
        { 
            int32_t *l_33 = &g_6;
            int32_t **l_34 = &l_3[1];
            uint32_t *l_1904 = &g_281;
            uint32_t **l_1903 = &l_1904;
            uint8_t *l_1933 = &g_311;
        }
        // The counter is also read inside the body as **g_1989, so its value takes part in the
        // arithmetic. On the first pass it is 0.
        for (g_60 = 0; (g_60 != (-26)); --g_60)
        { 
            uint32_t l_2227 = 4294967292U;
            int16_t l_2240 = 0xAFB7;
            uint16_t l_2269 = 0x1191;
            uint32_t l_2290 = 1U;
            uint32_t l_2298[4][4] = {{4294967295U,0xED59904FUL,4294967295U,4294967295U},{0xED59904FUL,0xED59904FUL,1U,0xED59904FUL},{0xED59904FUL,4294967295U,4294967295U,0xED59904FUL},{4294967295U,0xED59904FUL,4294967295U,4294967295U}};
            int32_t l_2302 = 2;
            int i, j;
            // Several stores are nested in one expression. With g_6 at 6, g_258.f1 gets 6, g_141
            // gets the low byte of 4294967292, which is 252, and l_17 becomes 1 ^ (0 % 3) = 1. The
            // masked factor 1 & 4294967292 is 0, so the product is 0 and differs from 252. That
            // gives 1, and 1 divided by g_56 (0x2DBE) leaves l_2240 at 0.
            l_2240 = (safe_div_func_int16_t_s_s(((**g_1953) , (((**g_2081) = l_2227) != (safe_mul_func_uint8_t_u_u((((safe_lshift_func_uint8_t_u_s((((*g_1749) = (**g_38)) >= (0U || (safe_lshift_func_int16_t_s_u((safe_div_func_int32_t_s_s((l_2238 |= (9U >= ((((l_17 = (((void*)0 != (*g_285)) ^ (safe_mod_func_uint16_t_u_u(((**g_285) , (l_17 > l_17)), 3U)))) < l_2227) != l_2227) | l_2227))), 0x70524A1AL)), (**g_1150))))), 0)) & l_2227) && (**g_1989)), l_2239)))), (*g_203)));
            (**g_38) = l_2240;
            // Shares g_307 with the checksum, so its final value matters. The body returns on its
            // first pass, so g_307 is left at 0 and not at 1.
            for (g_307 = 0; (g_307 <= 0); g_307 += 1)
            { 
                int32_t l_2246 = (-1);
                int32_t l_2261 = 0x662F39AAL;
                int i;
                (*g_1749) = (safe_mul_func_int16_t_s_s((safe_rshift_func_uint8_t_u_u((!l_2246), (safe_div_func_uint8_t_u_u(((safe_mod_func_int8_t_s_s(l_17, 0x42)) | ((safe_lshift_func_uint16_t_u_u(0x35CC, ((safe_mul_func_uint16_t_u_u((safe_sub_func_uint16_t_u_u(((safe_div_func_uint32_t_u_u((safe_sub_func_int8_t_s_s((((*g_203) != ((l_2261 || (l_2261 ^= 0x28D9)) , (((((safe_add_func_int16_t_s_s((safe_div_func_int8_t_s_s((0x02788A45L != l_2227), 0x76)), (*g_203))) , 65535U) , l_2227) ^ l_2246) , 1U))) && (**g_38)), g_2266)), 0xF1483A88UL)) & 0x26E0), 3U)), 0U)) > l_2238))) , (*g_1749))), l_2227)))), 6U));
                // Ends func_1 from inside two loops. g_60 and g_307 keep the values of the current
                // pass, and the result is read through the same chain as in the final return.
                return (**g_510);
            }
            (*g_39) = (safe_sub_func_uint8_t_u_u((((*g_145) ^= 0xA2A6) & 0xD5BE), ((**g_1023) = l_2269)));
            // g_2273 is not null, so the comparison stores 0 in g_56 before the negation. The same
            // condition also writes g_6 and g_258.f1 together: with l_17 at 1 both become 1 << 5 =
            // 32. None of these operands sits behind a short-circuit, so the stores happen
            // whichever arm follows.
            if (((safe_unary_minus_func_uint16_t_u(((*g_203) = ((void*)0 == g_2273)))) == ((safe_rshift_func_int16_t_s_s(((safe_mod_func_int32_t_s_s(9, (safe_lshift_func_uint8_t_u_s(0xBA, ((*g_239) , 1))))) < (safe_mul_func_uint8_t_u_u((((safe_mul_func_int8_t_s_s(l_2239, ((safe_lshift_func_uint16_t_u_u((((((*g_1749) = ((**g_38) = (safe_lshift_func_int16_t_s_u(((&g_2274[1][0][1] != l_2289) , l_17), 5)))) ^ (*g_335)) <= 4U) <= l_2290), l_2239)) > l_2240))) > l_2291) == 1), 0xA6))), 9)) != (*g_103))))
            { 
                (**g_38) = l_2269;
                // Resets g_131 to 0. The test asks for equality with 28 and fails at once, so the
                // body does not run and the reset is the lasting effect.
                for (g_131 = 0; (g_131 == 28); ++g_131)
                { 
                    uint16_t l_2296 = 0xA0E9;
                    (*g_39) |= (safe_lshift_func_int8_t_s_s(l_2291, 2));
                    if ((*g_335))
                        continue;
                    if (l_2296)
                        break;
                }
            }
            else
            { 
                (*g_38) = (*g_38);
                (**g_38) = 0x40A6DBE8L;
                // The bound 3 matches the last index of g_179, which is read with this counter.
                // Leaving the loop normally sets g_307 to 4.
                for (g_307 = 0; (g_307 <= 3); g_307 += 1)
                { 
                    int32_t l_2297 = 1;
                    int32_t l_2303 = 1;
                    int i;
                    // Wraps on the first pass, since the element starts at 4294967295 and becomes
                    // 0. Unsigned arithmetic makes this well defined; after four passes it holds
                    // 3.
                    l_2298[3][0]++;
                    (*g_38) = (*g_38);
                    // Element of a volatile, hashed array: each pass performs a real read and
                    // write and lowers the stored value by one.
                    g_2304[1][2]--;
                    if (g_179[g_307])
                        continue;
                }
                (*g_39) = (safe_lshift_func_int16_t_s_u(((safe_div_func_int8_t_s_s(((safe_mul_func_int16_t_s_s(0x75EE, (safe_sub_func_uint32_t_u_u((g_2315 , 0x6F6B8A0BL), (safe_mul_func_uint16_t_u_u((**g_1953), ((**g_964) , (**g_1953)))))))) > ((safe_rshift_func_int8_t_s_s(l_2227, (safe_sub_func_int32_t_s_s((((safe_sub_func_uint8_t_u_u((safe_lshift_func_int8_t_s_u((l_2326 >= (l_2227 <= 0U)), 7)), l_2269)) , (**g_2081)) > (**g_2081)), l_2298[0][3])))) <= l_2239)), 1U)) || 0xD96B), l_2240));
            }
        }
        l_2337++;
    }
    // Follows g_510 to g_511 to g_179[2]. Both pointers must be non-null here, as their
    // initializers make them.
    return (**g_510);
}



// Ignores both parameters and returns the pointer held in g_1643, reached through l_2111. That
// pointer is null at start-up, so a caller has to test the result before dereferencing it.
static int32_t * func_24(uint8_t  p_25, int8_t * p_26)
{ 
    uint16_t **l_1950 = &g_203;
    uint16_t **l_1951 = &g_203;
    uint16_t **l_1952 = &g_203;
    int32_t l_1954 = 0x8A8DEEC4UL;
    int32_t l_1957 = 0x8574423CUL;
    uint8_t *l_1958 = &g_483[0];
    union U2 **l_1959[2];
    int32_t l_1960 = (-1);
    int32_t l_1985 = 0xC40E75D7UL;
    int32_t l_2011 = 0;
    int32_t l_2017 = 8;
    int32_t l_2021 = 1;
    uint32_t l_2027 = 0x491E9BDBL;
    int32_t l_2063 = 0;
    uint8_t **l_2083 = (void*)0;
    union U1 *l_2110 = &g_201;
    int32_t **l_2111 = &g_1643;
    int32_t l_2160 = 1;
    int32_t l_2162[4] = {(-1),(-1),(-1),(-1)};
    uint16_t **l_2207 = &g_203;
    uint16_t * const *l_2208 = (void*)0;
    uint32_t *l_2209 = &g_422;
    int32_t *l_2210 = &g_894.f1;
    const int32_t **l_2212 = &g_335;
    uint32_t *l_2213 = &g_327[3][1];
    int32_t l_2214 = 3;
    int i;
    // Covers both elements of l_1959 and stores the address of g_602 itself, so the entries would
    // follow a later change of g_602.
    for (i = 0; i < 2; i++)
        l_1959[i] = &g_602;
    return (*l_2111);
}



// The result comes from l_1912, which is not modified after its initializer. Narrowing to uint8_t
// keeps the low byte: 0xFD94 gives 0x94, or 148. The parameters are not read.
static uint8_t  func_27(uint32_t  p_28, int32_t * p_29, int32_t * p_30, int32_t * p_31, uint32_t  p_32)
{ 
    int16_t l_1912 = 0xFD94;
    union U1 l_1913 = {4294967295U};
    int32_t l_1914[4][5] = {{0xD64C6D68UL,0xD64C6D68UL,0,0xFE2FCC9CUL,0},{1,1,0x47C5EFDAL,(-6),0x47C5EFDAL},{0xD64C6D68UL,0xD64C6D68UL,0,0xFE2FCC9CUL,0},{1,1,0x47C5EFDAL,(-6),0x47C5EFDAL}};
    uint32_t l_1930[2][3][5] = {{{1U,0U,0U,1U,0U},{0xAA1CB1FBUL,0xA3CC2F31UL,4294967289U,4294967289U,0xA3CC2F31UL},{0U,0U,4294967295U,0x4DBF63CFL,0x4DBF63CFL}},{{0U,0x338D15F1L,0U,4294967289U,1U},{5U,1U,0x4DBF63CFL,1U,5U},{0U,0xAA1CB1FBUL,0x338D15F1L,0xA3CC2F31UL,0x338D15F1L}}};
    int i, j, k;
    // Each pass stores -10 in g_258.f1: a null pointer compared with null gives 0, and 0 is added
    // to 65526, which is -10 as a signed 16-bit value. The & does not short-circuit, so g_56 still
    // has its lowest bit set, turning 0x2DBE into 0x2DBF.
    for (g_462 = (-5); (g_462 != (-14)); g_462 = safe_sub_func_uint8_t_u_u(g_462, 9))
    { 
        int32_t l_1915 = 0;
        int32_t *l_1916 = &g_340;
        int32_t *l_1917 = (void*)0;
        int32_t *l_1918 = (void*)0;
        int32_t *l_1919 = &g_469.f1;
        int32_t *l_1920 = &g_657[1].f1;
        int32_t *l_1921 = (void*)0;
        int32_t *l_1922 = &g_657[1].f1;
        int32_t *l_1923 = &g_4;
        int32_t *l_1924 = &g_469.f1;
        int32_t l_1925 = (-1);
        int32_t *l_1926 = (void*)0;
        int32_t *l_1927 = (void*)0;
        int32_t *l_1928[2];
        int8_t l_1929 = (-1);
        int i;
        for (i = 0; i < 2; i++)
            l_1928[i] = &g_1871[2].f1;
        (*g_1749) = (safe_add_func_int16_t_s_s(((((safe_unary_minus_func_int32_t_s(((l_1912 > (l_1913 , (0 != (-9)))) ^ 7))) , (g_371 , (void*)0)) != (void*)0) & ((**g_1150) |= 1U)), 65526U));
        l_1930[1][2][2]--;
    }
    return l_1912;
}



// Copies *p_36 into g_39 and returns *p_36. func_44 supplies the first argument of func_40, but
// func_40 returns the content of its third argument, which is p_36. Both p_36 and the pointer
// stored in it must be non-null, because the later expression reads **p_36.
static int32_t * func_35(int32_t ** p_36, uint32_t  p_37)
{ 
    int8_t l_54 = 2;
    uint16_t *l_55 = &g_56;
    int32_t **l_67 = &g_39;
    int16_t *l_68 = &g_60;
    union U2 *l_1880 = &g_1881[2][0][0];
    int32_t l_1898[5] = {0x1092ADC7L,0x1092ADC7L,0x1092ADC7L,0x1092ADC7L,0x1092ADC7L};
    int32_t l_1899[4];
    int32_t *l_1900 = &g_1236.f1;
    int32_t l_1901 = (-7);
    int i;
    // Must finish before the expression below, which reads l_1899[1]. The assignment that follows
    // the loop also stores 2 in g_56 through l_55 and 0xEFCF, -4145 as a signed 16-bit value, in
    // g_60 through l_68 while its arguments are evaluated.
    for (i = 0; i < 4; i++)
        l_1899[i] = 0x1F002A88L;
    (*g_38) = func_40(func_44((safe_sub_func_int16_t_s_s((safe_rshift_func_uint8_t_u_u(g_13, 0)), (safe_add_func_uint16_t_u_u(g_2, ((*l_55) = l_54))))), p_36, l_54), (p_37 != (safe_rshift_func_uint16_t_u_s(g_59, ((*l_68) = ((l_67 != p_36) , 0xEFCF))))), p_36);
    // Changes a local only and does not affect the return value. The quotient is 0 because a
    // comparison result, 0 or 1, is divided by a large constant. For a target value of -6, 1 ^
    // 0xFFFFFFFA is 0xFFFFFFFB, which is not <= 0xFFFFFFF8, and 0 < -6 is false, so l_1901 stays
    // -7.
    l_1901 |= (((((void*)0 != l_1880) ^ ((safe_div_func_uint32_t_u_u(((**p_36) == ((safe_mod_func_uint8_t_u_u((((safe_add_func_uint32_t_u_u((**l_67), (l_1880 != (*g_285)))) >= (**l_67)) == (safe_add_func_int32_t_s_s((safe_mod_func_int32_t_s_s((((**l_67) == (((safe_sub_func_uint32_t_u_u(((safe_mul_func_int16_t_s_s(((((safe_add_func_int16_t_s_s(p_37, l_1898[2])) , g_131) & (**l_67)) >= 0x9F7D), p_37)) != p_37), (**l_67))) <= (**l_67)) ^ (*g_145))) | p_37), (**l_67))), l_1899[1]))), p_37)) , 1)), 0x354E8C4DL)) | (**p_36))) <= (-8)) < (**l_67));
    return (*p_36);
}



// The result is simply the pointer that p_43 addresses at the time of the return; p_41 and p_42
// have no influence on it. p_43 must be a valid address, while *p_43 may be null as far as this
// function is concerned.
static int32_t * func_40(int32_t * p_41, uint32_t  p_42, int32_t ** p_43)
{ 
    uint16_t *l_74 = &g_56;
    uint32_t *l_75[3][1];
    union U1 l_1059 = {4294967295U};
    int32_t l_1068 = 0x52EAA4AEL;
    union U1 **l_1071 = &g_242;
    int32_t **l_1134 = &g_229;
    int32_t l_1143[5] = {0,0,0,0,0};
    const int32_t l_1186[3][1][5] = {{{0,0,0,0,0}},{{5,5,5,5,5}},{{0,0,0,0,0}}};
    uint8_t l_1187 = 248U;
    uint32_t l_1205 = 4294967295U;
    union U2 *l_1235 = &g_1236;
    uint32_t l_1238[2];
    int32_t l_1258 = 0;
    int16_t l_1276 = 0;
    int8_t l_1277 = (-1);
    int8_t l_1279 = 0x87;
    uint8_t l_1280 = 0U;
    int16_t l_1285 = 0;
    uint32_t l_1299[4][5] = {{0x89F7326FUL,0x89F7326FUL,0x426F6C28L,0x426F6C28L,0x89F7326FUL},{0x8799E9FCUL,0xE7B4896BUL,0x8799E9FCUL,0xE7B4896BUL,0x8799E9FCUL},{0x89F7326FUL,0x426F6C28L,0x426F6C28L,0x89F7326FUL,0x89F7326FUL},{0xC847E3B9UL,0xE7B4896BUL,0xC847E3B9UL,0xE7B4896BUL,0xC847E3B9UL}};
    int16_t l_1325 = (-1);
    int32_t *l_1347[5][2] = {{&g_61,&g_61},{&g_61,&g_61},{&g_61,&g_61},{&g_61,&g_61},{&g_61,&g_61}};
    int32_t l_1359 = 0xCBBEE5D8UL;
    int32_t l_1360[4] = {1,1,1,1};
    int16_t l_1361[1];
    int8_t l_1362 = 0xF8;
    uint16_t l_1389 = 0xFD9C;
    uint16_t **l_1419 = &l_74;
    int32_t l_1528 = 0x8DBBFF11UL;
    int32_t l_1598[1];
    union U0 *l_1637 = &g_371;
    uint16_t l_1721[4][3] = {{65530U,65530U,65530U},{65527U,65527U,65527U},{65530U,65530U,65530U},{65527U,65527U,65527U}};
    int32_t *l_1820[3][3][2] = {{{&l_1143[3],&l_1258},{(void*)0,&l_1598[0]},{(void*)0,&l_1258}},{{&l_1143[3],(void*)0},{&l_1258,&l_1598[0]},{(void*)0,(void*)0}},{{&l_1143[3],(void*)0},{(void*)0,&l_1598[0]},{&l_1258,(void*)0}}};
    union U0 *l_1827 = &g_371;
    int16_t **l_1828 = (void*)0;
    union U2 *l_1870 = &g_1871[2];
    uint32_t l_1877 = 1U;
    int i, j, k;
    // These loops give the local arrays their values one by one, and each bound has to match the
    // declared dimension. The entries of l_75 all address g_76, so they are aliases and not
    // separate counters.
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
            l_75[i][j] = &g_76;
    }
    for (i = 0; i < 2; i++)
        l_1238[i] = 0x56B154FDL;
    for (i = 0; i < 1; i++)
        l_1361[i] = 1;
    for (i = 0; i < 1; i++)
        l_1598[i] = 1;
    return (*p_43);
}



// Returns the current value of g_39 through g_38, whatever the arguments are. Calls to it
// therefore matter for the side effects in their argument expressions, and storing the result back
// through g_38 leaves g_39 as it was.
static int32_t * func_44(int8_t  p_45, int32_t ** p_46, int32_t  p_47)
{ 
    int32_t *l_57[5][1][2] = {{{(void*)0,(void*)0}},{{(void*)0,(void*)0}},{{(void*)0,(void*)0}},{{(void*)0,(void*)0}},{{(void*)0,(void*)0}}};
    int32_t l_58 = (-1);
    uint8_t l_62 = 0xDA;
    int i, j, k;
    // Leaves l_58 at -1, because a value with all bits set cannot gain any through an OR.
    l_58 |= 0xFD3265C9UL;
    ++l_62;
    return (*g_38);
}



// Does most of its work in conditions that also store to globals, so the order of the tests
// matters. p_70 and p_72 must be non-null: the first test updates *p_72, and *p_70 is read further
// on. Most exits return g_104 through g_103 or g_1023, others return an element of g_489 or a
// narrowed **l_206.
static int8_t  func_69(uint16_t * p_70, int8_t  p_71, uint16_t * p_72, uint32_t  p_73)
{ 
    union U1 l_84 = {0xCE7022C9UL};
    // Const, with all bits set, so any test on l_87.f0 is true for the whole call. As a 32-bit
    // subtrahend it acts as an increment: 0 - 4294967295 wraps to 1.
    union U0 l_87 = {4294967295U};
    int16_t *l_95[2];
    int16_t **l_96 = &l_95[0];
    int16_t *l_98 = (void*)0;
    // l_98 is null until the first condition stores &g_60 through l_97. The later writes through
    // *l_98 and **l_97 depend on that store having happened.
    int16_t **l_97 = &l_98;
    int8_t **l_105 = &g_103;
    int32_t *l_106 = &g_61;
    int16_t *l_107[1][1];
    int32_t l_158 = 1;
    int32_t l_180 = 0;
    int32_t **l_206 = &g_39;
    uint32_t l_207 = 0xDF45445FUL;
    const union U1 *l_240 = &l_84;
    uint32_t l_241 = 0x045BBC91L;
    uint8_t *l_251 = &g_139;
    union U2 *l_257 = &g_258;
    int32_t l_259 = (-10);
    int32_t l_304 = (-5);
    int32_t l_305 = (-8);
    int32_t l_433 = 0xBCEEDDB5UL;
    int32_t l_461[4][1][4] = {{{0xB9D264E4UL,0xEA7E689CUL,1,0x153ECADBL}},{{0,0xEA7E689CUL,0xEA7E689CUL,0}},{{0xEA7E689CUL,0,0xB9D264E4UL,0x81691C3AUL}},{{0xEA7E689CUL,0xB9D264E4UL,0xEA7E689CUL,1}}};
    int8_t l_488[4] = {0,0,0,0};
    int32_t **l_644 = (void*)0;
    uint16_t l_711 = 0x1039;
    uint8_t l_890 = 0xD1;
    union U2 **l_961 = &l_257;
    int32_t l_977[5] = {(-1),(-1),(-1),(-1),(-1)};
    uint8_t l_996 = 2U;
    uint8_t l_1018 = 255U;
    const int8_t l_1043 = (-1);
    int i, j, k;
    for (i = 0; i < 2; i++)
        l_95[i] = (void*)0;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 1; j++)
            l_107[i][j] = (void*)0;
    }
// A backward jump to this label repeats the first test without running the initializers above it.
// The outer locals and the globals keep the values of the earlier pass, and the stores in the
// condition are applied again.
lbl_350:
    // The condition sets bits 9 in *p_72, points l_98 at g_60 and sets g_13. 0xAC18 is negative as
    // a signed 16-bit value, and the signed left-shift helper returns a negative operand
    // unshifted, so g_13 becomes -21480. func_79 also resets g_18 to 0, but the comma operator
    // drops its result. The value tested is then built from g_56, 0xFF8D and p_71.
    if (((safe_lshift_func_uint16_t_u_u(((func_79((safe_sub_func_uint32_t_u_u(((g_13 = (l_84 , (safe_lshift_func_int16_t_s_s((((l_87 , l_84.f0) >= (safe_rshift_func_uint8_t_u_s((~(safe_add_func_uint8_t_u_u((((*l_106) ^= (safe_sub_func_uint32_t_u_u((((*p_72) |= 9U) >= (((*l_96) = l_95[1]) == ((*l_97) = &g_60))), (0xCF58 && (safe_lshift_func_int8_t_s_u((safe_mul_func_int8_t_s_s((((*l_105) = g_103) == &p_71), g_76)), 1)))))) , g_2), l_87.f0))), 5))) , 0xAC18), p_71)))) == g_104), l_87.f0)), g_2) , g_56) ^ 0xFF8D), l_84.f2)) ^ p_71))
    { 
        uint8_t *l_138 = &g_139;
        uint8_t *l_140 = &g_141;
        int16_t **l_146 = &l_98;
        int32_t *l_149 = &g_18;
        uint32_t *l_155[5] = {&g_76,&g_76,&g_76,&g_76,&g_76};
        int32_t *l_156 = (void*)0;
        int32_t *l_157[5];
        int i;
        for (i = 0; i < 5; i++)
            l_157[i] = (void*)0;
lbl_161:
        // Stores the low byte of g_2 in g_139 and XORs it into g_141: with g_2 at -1559 the byte
        // is 0xE9, and 0xCC ^ 0xE9 is 0x25. Repeating the line undoes the XOR. The update of g_76
        // sits behind a nonzero left operand of || and so is skipped. g_18 is masked with g_6, and
        // 0 stays 0.
        l_158 &= (safe_mod_func_int32_t_s_s(((safe_add_func_int16_t_s_s(((((*l_140) ^= ((*l_138) = g_2)) , (g_56 ^ (safe_add_func_uint32_t_u_u(((g_144 == l_146) ^ (safe_mod_func_uint8_t_u_u((p_71 != ((*l_149) &= (**g_38))), (0xD5DD7BA2UL || (g_76 |= (!(safe_add_func_uint8_t_u_u(((safe_add_func_int8_t_s_s(0xEF, p_73)) != 0x07333B9DL), g_6)))))))), p_71)))) , (*l_149)), (*g_145))) != (**g_38)), l_84.f0));
        // Overwrites the parameter: p_71 is 17 afterwards, because 17 == -6 is false and the body
        // is skipped.
        for (p_71 = 17; (p_71 == (-6)); p_71 = safe_sub_func_uint32_t_u_u(p_71, 1))
        { 
            return (*g_103);
        }
        if (l_87.f0)
            goto lbl_161;
    }
    else
    { 
        int16_t **l_189[4] = {&l_107[0][0],&l_107[0][0],&l_107[0][0],&l_107[0][0]};
        int32_t l_204 = 0x04211081L;
        union U2 *l_245 = (void*)0;
        uint16_t **l_254 = &g_203;
        int32_t ** const l_270[4][3] = {{&l_106,&l_106,&l_106},{(void*)0,&l_106,(void*)0},{&l_106,&l_106,&l_106},{(void*)0,&l_106,(void*)0}};
        union U1 l_271[4][5] = {{{9U},{9U},{9U},{9U},{9U}},{{9U},{9U},{9U},{9U},{9U}},{{9U},{9U},{9U},{9U},{9U}},{{9U},{9U},{9U},{9U},{9U}}};
        int8_t *l_294[3];
        int32_t l_302[4][5] = {{(-8),(-8),1,(-8),(-8)},{0,(-8),0,0,(-8)},{(-8),0,0,(-8),0},{(-8),(-8),1,(-8),(-8)}};
        int32_t *l_310[1][1];
        int16_t l_319 = 0x1EF7;
        const int32_t *l_337[3];
        uint16_t *l_345 = &g_307;
        int i, j;
        for (i = 0; i < 3; i++)
            l_294[i] = &g_283.f0;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 1; j++)
                l_310[i][j] = &l_304;
        }
        for (i = 0; i < 3; i++)
            l_337[i] = &l_158;
        // Takes two passes, with g_4 at 0 and 9, and ends with g_4 at 18. The != test works
        // because the step lands exactly on 18; a different step could jump past it.
        for (g_4 = 0; (g_4 != 18); g_4 = safe_add_func_uint8_t_u_u(g_4, 9))
        { 
            int8_t l_166 = 0x0E;
            int32_t l_171[2];
            int32_t *l_194 = &l_171[1];
            union U1 l_226 = {8U};
            const union U2 **l_284 = (void*)0;
            int8_t l_303 = 7;
            int i;
            for (i = 0; i < 2; i++)
                l_171[i] = 0xB8C6AB63UL;
        }
        // Copies *p_70 into g_56 and g_13 into g_307 as part of the comparison. With g_13 at
        // -21480, g_307 receives 44056. The comparison 0 != 44056 is 1, and -8 & 1 leaves l_305 at
        // 0.
        l_305 &= ((((*g_203) = (*p_70)) , ((void*)0 == &g_39)) != ((*l_345) = g_13));
    }
    // Makes 20 passes, from 28 down to 9, and leaves 8 in g_182, which is hashed. The lower limit
    // stays above 0, so the unsigned counter does not wrap.
    for (g_182 = 28; (g_182 >= 9); --g_182)
    { 
        uint32_t l_355[1][1];
        int8_t l_356[3][2] = {{0x33,1},{1,0x33},{1,1}};
        union U1 l_369 = {0x2A643C4DL};
        int32_t *l_390 = &g_4;
        int32_t l_405 = 0x5F292C0DL;
        int32_t l_418 = (-1);
        int32_t l_419 = 0;
        union U2 *l_468 = &g_469;
        int8_t l_487 = 0x9D;
        int32_t l_490 = (-1);
        int32_t l_491 = 0xF0085196UL;
        int32_t l_494 = 7;
        int32_t l_495 = (-1);
        int32_t l_497[3];
        uint16_t l_516 = 0U;
        uint16_t l_524 = 1U;
        union U0 l_546 = {0x42693666L};
        int32_t *l_587 = &l_158;
        const uint32_t l_626 = 4294967295U;
        uint8_t *l_670 = &g_483[0];
        int i, j;
        for (i = 0; i < 1; i++)
        {
            for (j = 0; j < 1; j++)
                l_355[i][j] = 0x49F848DFL;
        }
        for (i = 0; i < 3; i++)
            l_497[i] = (-2);
    }
    // Masks g_13 with p_71 and sets g_60 and l_461[3][0][2] to 0x1DAC, which is 7596. That value
    // is also the shift count; being above 31, it makes the helper return its left operand. The
    // test is therefore whether g_13 & p_71 is nonzero: 0xAC18 with 0x10 returns here, while
    // 0xAC18 with 7 goes to the else arm with g_13 at 0.
    if ((safe_lshift_func_int16_t_s_s(((**g_144) &= p_71), (l_461[3][0][2] = ((**l_97) = 0x1DAC)))))
    { 
        return (*g_103);
    }
    else
    { 
        uint32_t l_679[1];
        int32_t l_695 = 0x85F455D9UL;
        int32_t l_707 = 0x8640CAFDUL;
        int32_t l_708 = 0xCBE97719UL;
        int32_t l_709 = 0x4A44DB10L;
        int32_t l_710[5];
        int32_t **l_753 = &l_106;
        uint16_t l_785[3][5] = {{0U,0x381C,4U,4U,0x381C},{0U,0x381C,4U,4U,0x381C},{0U,0x381C,4U,4U,0x381C}};
        int32_t *l_885 = &l_710[1];
        int32_t l_920 = (-10);
        uint16_t l_926 = 1U;
        int8_t * const * const l_946 = &g_103;
        union U2 **l_960 = (void*)0;
        int32_t *l_973 = &l_180;
        int32_t *l_974 = &g_894.f1;
        int32_t *l_975 = &l_710[3];
        int32_t *l_976[4][5][1] = {{{&l_158},{&g_131},{&l_461[1][0][1]},{&l_158},{&l_461[1][0][1]}},{{&g_131},{&l_158},{&l_710[1]},{&l_710[1]},{&l_158}},{{&g_131},{&l_461[1][0][1]},{&l_158},{&l_461[1][0][1]},{&g_131}},{{&l_158},{&l_710[1]},{&l_710[1]},{&l_158},{&g_131}}};
        uint16_t l_978 = 0x6EB2;
        uint32_t l_981[4];
        int8_t l_984 = 0xD7;
        uint32_t l_986[2];
        uint8_t l_1019 = 1U;
        int32_t l_1021 = 0x302A6DE6L;
        int32_t l_1022 = 0xF4BFB243UL;
        int i, j, k;
        for (i = 0; i < 1; i++)
            l_679[i] = 5U;
        for (i = 0; i < 5; i++)
            l_710[i] = (-7);
        for (i = 0; i < 4; i++)
            l_981[i] = 2U;
        for (i = 0; i < 2; i++)
            l_986[i] = 8U;
        // The limit 1 keeps g_339[l_241] inside its two elements and g_489[...][l_241 + 3] inside
        // its five.
        for (l_241 = 0; (l_241 <= 1); l_241 += 1)
        { 
            int32_t l_705[4][5] = {{(-5),0x40AA37B4L,(-3),(-5),(-9)},{0x72899CA4L,(-5),(-5),(-5),0x72899CA4L},{(-3),1,0x40AA37B4L,(-9),1},{0x72899CA4L,0x40AA37B4L,0x40AA37B4L,0x72899CA4L,(-9)}};
            int16_t l_706 = 4;
            int32_t **l_714 = &g_39;
            uint32_t l_715[1][4] = {{4294967295U,4294967295U,4294967295U,4294967295U}};
            union U1 l_733 = {3U};
            int16_t l_761 = (-2);
            int32_t l_778 = 0;
            int32_t l_902[2][5][5] = {{{0,0x5E2B17EBL,0x5E2B17EBL,0,0xE88B6FD4UL},{0,(-1),0x338BF679L,0xB626FAD0UL,(-1)},{0xE88B6FD4UL,0x4FCF501AL,(-2),0xF61C6FE0UL,(-1)},{0x4FCF501AL,0xE88B6FD4UL,0x5E2B17EBL,0xB626FAD0UL,0xF61C6FE0UL},{(-1),0,(-6),0,(-1)}},{{0x5E2B17EBL,0,0xE88B6FD4UL,(-2),(-1)},{(-1),0xE88B6FD4UL,0xF61C6FE0UL,(-1),0},{0,0x4FCF501AL,0x40834F0EL,0,(-1)},{0,(-1),(-2),(-2),(-1)},{(-1),0x5E2B17EBL,(-2),(-1),0xF61C6FE0UL}}};
            int8_t l_918 = 1;
            int32_t *l_954 = &l_705[1][2];
            int32_t *l_955 = &g_603.f1;
            int32_t *l_956[3][4] = {{(void*)0,(void*)0,&l_707,(void*)0},{(void*)0,&l_158,&l_158,(void*)0},{&l_158,(void*)0,&l_158,&l_158}};
            uint8_t l_957 = 0U;
            int i, j, k;
            // The && yields 0 or 1 and ~ turns that into -1 or -2, so the test holds whatever
            // g_339[l_241] contains.
            if ((~(4294967295U && g_339[l_241])))
            { 
                int32_t l_704[1][5][4] = {{{1,1,1,1},{0x3BCF5CFFL,0x230A7C62L,(-1),1},{1,0x230A7C62L,0x230A7C62L,1},{0x230A7C62L,1,0x3BCF5CFFL,1},{0x230A7C62L,(-7),1,1}}};
                int32_t **l_752[4] = {(void*)0,(void*)0,(void*)0,(void*)0};
                // An alias for g_602. The store through it further down redirects the global from
                // g_603 to the union that l_257 addresses, g_258.
                union U2 **l_802 = &g_602;
                uint32_t *l_803 = &g_422;
                // An alias for g_340. The first update through it ANDs with (4 == comparison); a
                // comparison gives 0 or 1 and so cannot equal 4, which clears g_340.
                int32_t *l_804 = &g_340;
                int8_t **l_843 = &g_103;
                int i, j, k;
                // Subtracts a value from a copy of itself, so the result is 0 and the else arm
                // follows. For 6 this is 6 - 6. A negative value passes through the unsigned
                // l_679[0] and returns to the same int32_t. The copy in l_679[0] remains.
                if ((safe_sub_func_int32_t_s_s((l_679[0] = g_339[l_241]), g_339[l_241])))
                { 
                    int16_t l_680 = 0x5CF1;
                    int32_t l_691 = 0x37DE6C00L;
                    int32_t *l_694 = &g_283.f1;
                    int32_t *l_696 = &l_305;
                    int32_t *l_697 = &g_603.f1;
                    int32_t *l_698 = (void*)0;
                    int32_t *l_699 = &l_304;
                    int32_t *l_700 = &l_461[0][0][2];
                    int32_t *l_701 = &g_340;
                    int32_t *l_702 = &l_158;
                    int32_t *l_703[1][5];
                    int i, j;
                    for (i = 0; i < 1; i++)
                    {
                        for (j = 0; j < 5; j++)
                            l_703[i][j] = &l_158;
                    }
                    // 0x5CF1 ^ 0xFFF7 is 0xA306, which is -23802 in the signed 16-bit l_680. That
                    // is below 0x3E6C, so the element of g_498 becomes 1.
                    g_498[1][1][3] = ((l_680 ^= 65527U) <= ((*g_203) , 0x3E6C));
                    // The comma chain ends by comparing an address with null, so l_158 becomes 1.
                    // The lasting effects are inside: g_139 gets 0, because 0 or 1 is not below
                    // the negative l_680, and g_339[l_241] gets the low byte of -p_73. With p_73
                    // at 1 that byte is 255, stored as -1.
                    l_158 = ((((((0x63AA ^ (safe_lshift_func_int16_t_s_u(p_71, 5))) >= ((g_339[l_241] = (safe_sub_func_uint8_t_u_u(((*l_251) = ((((((**l_206) != ((**g_144) , (((safe_rshift_func_uint8_t_u_u(((safe_add_func_int16_t_s_s((safe_lshift_func_int16_t_s_u((l_691 |= ((**g_144) = (*g_145))), 14)), 0x9665)) > (((-1) || (g_371 , (safe_mod_func_uint16_t_u_u(0x7225, (*g_203))))) , (*g_103))), g_498[1][1][3])) , p_73) , p_71))) ^ g_339[l_241]) , (-8)) == (*g_203)) < l_680)), p_73))) , (**l_206))) >= p_73) , (*g_103)) , &g_201) != (void*)0);
                    --l_711;
                    (*l_206) = func_44((*g_103), l_714, (l_715[0][1] ^ 0x6FEE));
                }
                else
                { 
                    // The value stored through this pointer comes from an || chain that starts
                    // with p_73. A nonzero p_73 ends the chain at once and gives 1; the nested
                    // stores to g_139 and g_60 happen only when p_73 is 0.
                    int32_t *l_732 = &l_705[1][2];
                    uint32_t *l_744[4][5][3] = {{{&l_207,&l_207,(void*)0},{&g_281,&g_281,&g_342},{&l_207,&l_207,(void*)0},{&g_281,&g_281,&g_342},{&l_207,&l_207,(void*)0}},{{&g_281,&g_281,&g_342},{&l_207,&l_207,(void*)0},{&g_281,&g_281,&g_342},{&l_207,&l_207,(void*)0},{&g_281,&g_281,&g_342}},{{&l_207,&l_207,(void*)0},{&g_281,&g_281,&g_342},{&l_207,&l_207,(void*)0},{&g_281,&g_281,&g_342},{&l_207,&l_207,(void*)0}},{{&g_281,&g_281,&g_342},{&l_207,&l_207,(void*)0},{&g_281,&g_281,&g_342},{&l_207,&l_207,(void*)0},{&g_281,&g_281,&g_342}}};
                    uint16_t *l_745 = &g_463;
                    int32_t l_762 = 8;
                    int32_t *l_763 = &g_283.f1;
                    int32_t *l_764 = &g_258.f1;
                    int32_t *l_765 = (void*)0;
                    int32_t *l_766 = (void*)0;
                    int32_t *l_767 = &g_469.f1;
                    int32_t *l_768 = &l_707;
                    int32_t *l_769 = &l_708;
                    int32_t *l_770 = &l_305;
                    int32_t *l_771 = &l_705[1][4];
                    int32_t *l_772 = &g_628.f1;
                    int32_t *l_773 = &l_304;
                    int32_t *l_774 = &l_461[3][0][1];
                    int32_t *l_775 = &l_707;
                    int32_t *l_776 = &l_708;
                    int32_t *l_777 = &g_469.f1;
                    int32_t *l_779 = &l_708;
                    int32_t *l_780 = &g_469.f1;
                    int32_t *l_781 = &l_710[3];
                    int32_t *l_782 = &l_704[0][1][2];
                    int32_t *l_783 = &g_469.f1;
                    int32_t *l_784[5][4][2] = {{{&l_705[1][2],&g_18},{(void*)0,&g_340},{&g_340,(void*)0},{&g_18,&l_705[1][2]}},{{&g_18,(void*)0},{&g_340,&g_340},{(void*)0,&g_18},{&l_705[1][2],&g_18}},{{(void*)0,&g_340},{&g_340,(void*)0},{&g_18,&l_705[1][2]},{&g_18,(void*)0}},{{&g_340,&g_340},{(void*)0,&g_18},{&l_705[1][2],&g_18},{(void*)0,&g_340}},{{&g_340,(void*)0},{&g_18,&l_705[1][2]},{&g_18,(void*)0},{&g_340,&g_340}}};
                    // The func_44 call below matters for its arguments: they copy l_733 into
                    // g_201, making its f0 3, and update g_139, g_342, g_463, g_339[l_241] and
                    // g_104. The pointer it returns is g_39 itself, so assigning it through g_38
                    // changes nothing.
                    int i, j, k;
                    (*l_732) = ((p_73 || (((safe_sub_func_uint8_t_u_u(((*l_251) = ((*g_103) < (safe_lshift_func_uint16_t_u_u((safe_lshift_func_int16_t_s_u(p_71, 3)), 5)))), l_695)) != ((*g_144) == (*g_144))) >= ((*l_98) = ((safe_div_func_uint32_t_u_u(((safe_mul_func_int8_t_s_s(p_73, (safe_mod_func_uint32_t_u_u(((safe_rshift_func_uint8_t_u_u((safe_div_func_uint8_t_u_u((&g_201 != (l_707 , (void*)0)), 1U)), p_73)) == 0xD3ED3201UL), 0x6D1E34C7L)))) >= l_708), (**l_206))) , (**g_144))))) || (*g_145));
                    (*g_38) = func_44(((((*g_242) = l_733) , (l_733 , (safe_mod_func_int32_t_s_s(0xDAB55A73UL, (((p_71 == (1U & ((safe_sub_func_int32_t_s_s(((((((**l_105) = (g_339[l_241] = ((safe_mul_func_uint8_t_u_u((((*l_745) ^= (((g_342 = ((0x1F < (-1)) <= (safe_add_func_int16_t_s_s(((safe_mul_func_uint8_t_u_u(((*l_251) = ((*g_203) ^ l_704[0][2][3])), 0xAB)) , 0), (*p_72))))) != 4294967295U) , g_339[l_241])) , 0x6B), p_71)) && p_71))) < g_59) != (*g_203)) <= l_704[0][1][2]) >= l_710[1]), p_71)) <= p_73))) | (-1)) && (*p_72)))))) ^ (*p_70)), l_714, l_704[0][2][2]);
                    // Leaves l_753 null and sets the lowest bit of g_104. The comma before p_73
                    // discards the shifted value, so g_13 receives p_73 cut to 16 bits. With p_73
                    // at 5 the test is 5 + 8 >= 171, which is false, and l_762 stays 8.
                    l_762 |= ((safe_sub_func_int16_t_s_s(((*g_145) = ((safe_lshift_func_int16_t_s_s(((((**l_714) > 0xE956) , (safe_sub_func_int32_t_s_s(((&g_511 != (l_753 = l_752[1])) >= ((~(((((*l_732) = ((l_704[0][1][0] = ((**l_105) |= ((void*)0 != &g_511))) < p_71)) > ((safe_mod_func_uint32_t_u_u((safe_rshift_func_uint8_t_u_s(0U, (safe_mul_func_uint16_t_u_u((*p_72), (*g_145))))), l_761)) > (**l_206))) ^ 0) , (*g_103))) , p_71)), p_73))) <= g_339[l_241]), (*g_145))) , p_73)), (-8))) >= 0xAB);
                    ++l_785[1][4];
                }
                (*l_804) &= (4 == (0xDC22A925UL < (((*l_803) = (safe_add_func_int32_t_s_s((safe_add_func_uint32_t_u_u((g_281 ^= ((safe_mul_func_uint8_t_u_u((safe_div_func_int8_t_s_s((safe_rshift_func_int16_t_s_u(((((**l_206) , (safe_mul_func_int16_t_s_s(((**l_206) & 6), (safe_div_func_uint32_t_u_u((((void*)0 != p_70) == ((*l_251) = ((((*l_802) = l_257) != (void*)0) < 0x69))), 1U))))) != p_73) != (-10)), 9)), (*g_103))), 1)) , 0xFB3C1D19UL)), g_493)), l_704[0][1][2]))) & 0xCFEBBB6AUL)));
                // A single pass, since the counter goes from 0 to -1. It needs a signed type to
                // end this way.
                for (g_325 = 0; (g_325 >= 0); g_325 -= 1)
                { 
                    int32_t *l_818 = (void*)0;
                    int32_t *l_821[5] = {&g_131,&g_131,&g_131,&g_131,&g_131};
                    int32_t l_822[2];
                    uint16_t l_823 = 0U;
                    int i;
                    for (i = 0; i < 2; i++)
                        l_822[i] = 0x51D9A6ACL;
                    (*l_804) &= (safe_lshift_func_uint16_t_u_s((*g_203), 13));
                    // l_733.f0 is 3 unless l_733 is changed, so the jump is taken. It leaves the
                    // loop before the decrement, with g_325 still at 0, and keeps every global
                    // already updated in this pass.
                    if (l_733.f0)
                        goto lbl_350;
                    // g_336 is nonzero, so the || gives 1; shifting 1 right by 4 gives 0, and
                    // l_785[2][0] is 0. What is ORed into g_131 is therefore 0xB4, and l_707
                    // receives the combined value.
                    l_707 = (g_131 |= ((l_785[2][0] | (8 & (safe_rshift_func_uint8_t_u_s((safe_rshift_func_uint16_t_u_s(((safe_add_func_uint32_t_u_u((((6U == ((safe_mod_func_int8_t_s_s((-1), 0x24)) | ((p_71 <= (~0xFB6D)) ^ (safe_div_func_int32_t_s_s(0xDEE877C4UL, (-1)))))) , 0x8BACA176UL) || (*l_804)), p_71)) || g_336), l_785[1][4])), 4)))) ^ 0xB4));
                    (*g_38) = func_44((safe_sub_func_uint32_t_u_u(g_311, p_71)), &l_818, p_73);
                    l_823++;
                }
                // The shift count has the bits of 0x643C set, so it exceeds 31 and the helper
                // returns the low byte of g_493. With g_493 at 0 the else arm is chosen. Computing
                // the count still stores p_73 in g_13, **l_714 in g_60 and a comparison result in
                // g_340.
                if ((safe_rshift_func_uint8_t_u_u(g_493, (((safe_div_func_int32_t_s_s(8, g_179[2])) ^ ((safe_mod_func_int16_t_s_s(((*g_145) = p_73), (**l_714))) <= ((*l_804) = (((*l_98) = (**l_714)) < ((safe_lshift_func_uint16_t_u_u((l_707 <= 0), 10)) >= (p_71 & 65535U)))))) | 0x643C))))
                { 
                    const int8_t *l_845 = &g_339[l_241];
                    const int8_t **l_844 = &l_845;
                    // Aliases an element of l_785. The decrement through it stands behind two ||
                    // operators, so it takes place only if g_340 is 0 and g_104 is not less than
                    // g_201.f1.
                    uint16_t *l_856 = &l_785[1][2];
                    const int32_t l_883 = (-5);
                    int32_t l_884 = 0x2B9EE5EFL;
                    (*l_804) = (!((safe_lshift_func_int8_t_s_u(((*l_804) || (safe_div_func_uint8_t_u_u((safe_lshift_func_uint16_t_u_s((*g_203), 3)), (safe_mul_func_uint16_t_u_u((l_843 == l_844), ((0x7B | l_707) <= (safe_mul_func_uint8_t_u_u((safe_mod_func_uint32_t_u_u(((safe_mul_func_int16_t_s_s((safe_mod_func_int16_t_s_s((((*g_103) < g_201.f1) || (--(*l_856))), (**g_144))), p_71)) | (**g_38)), 0xA0551858UL)), 0U)))))))), 6)) >= (*g_145)));
                    // Decrements the caller's *p_72 as a side effect, wrapping from 0 to 65535.
                    // The helper guards the remainder against p_73 having a zero low byte.
                    l_884 = (g_498[1][1][3] | (safe_add_func_int16_t_s_s((safe_mod_func_uint8_t_u_u(((((((l_856 != (((safe_sub_func_int16_t_s_s((safe_add_func_int32_t_s_s((safe_mul_func_uint16_t_u_u((((safe_add_func_uint16_t_u_u(((safe_mul_func_uint16_t_u_u(((--(*p_72)) && 0x01F5), ((*l_804) | (safe_add_func_int16_t_s_s(0x3AB3, (0U ^ (safe_rshift_func_int8_t_s_u((safe_lshift_func_int16_t_s_u((*g_145), 10)), 3)))))))) <= (safe_div_func_int16_t_s_s((**l_714), 3U))), p_73)) < p_73) , (**l_714)), l_679[0])), (*l_804))), (**l_714))) <= 0) , &l_785[1][4])) < p_71) , l_883) ^ g_492) <= (*g_103)) && l_883), p_73)), 0x7B69)));
                    return (*g_103);
                }
                else
                { 
                    int32_t **l_886 = &l_885;
                    (*l_886) = ((*l_714) = l_885);
                    (*l_206) = &l_704[0][1][2];
                    return (*g_103);
                }
            }
            else
            { 
                int32_t *l_887 = &l_461[1][0][1];
                int32_t *l_888 = &l_695;
                int32_t *l_889[3][2];
                int i, j;
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_889[i][j] = (void*)0;
                }
                for (g_314 = 0; (g_314 <= 0); g_314 += 1)
                { 
                    // Returns on the first pass, with g_314 just set to 0. The int32_t value read
                    // through g_39 is narrowed to int8_t.
                    return (**l_206);
                }
                (*l_885) &= 5;
                ++l_890;
            }
            for (g_281 = 0; (g_281 <= 0); g_281 += 1)
            { 
                union U2 *l_893[5] = {&g_894,&g_894,&g_894,&g_894,&g_894};
                int32_t l_905[2][4] = {{1,0x5DFF5C0BL,1,0x5DFF5C0BL},{1,0x5DFF5C0BL,1,0x5DFF5C0BL}};
                int8_t l_921 = (-5);
                int32_t l_922[3];
                int32_t l_924 = (-3);
                int32_t **l_947[1][4];
                int16_t l_949 = 0;
                int32_t *l_953 = &g_131;
                int i, j;
                for (i = 0; i < 3; i++)
                    l_922[i] = (-1);
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 4; j++)
                        l_947[i][j] = &l_106;
                }
                for (l_304 = 0; (l_304 <= 0); l_304 += 1)
                { 
                    int i, j, k;
                    // Both loop counters are 0 here, so the element is g_489[0][2][3], which is 8,
                    // when l_241 is 0, and g_489[0][2][4], which is 1, when l_241 is 1. The
                    // function ends with g_281 and l_304 at 0.
                    return g_489[g_281][(g_281 + 2)][(l_241 + 3)];
                }
            }
            --l_957;
            // Drops the address of l_257 and leaves l_961 null.
            l_961 = l_960;
        }
        // Sets l_926 to 0 and stops there, because 0 >= 41 is false.
        for (l_926 = 0; (l_926 >= 41); l_926 = safe_add_func_int16_t_s_s(l_926, 1))
        { 
            union U1 l_970 = {4294967295U};
            // g_964 is redirected to g_239 only when g_39 holds the address of l_708, since &&
            // skips the right side otherwise. The outer comparison sets 0 or 1 against 0x42, so
            // l_158 becomes 1 in both cases.
            l_158 = (((&l_708 == (*l_206)) && ((g_964 = &g_239) != (((*g_239) , (safe_mul_func_int8_t_s_s((((((*l_240) , (safe_mul_func_uint8_t_u_u((**l_206), (g_182 , (safe_unary_minus_func_int16_t_s((l_970 , (safe_add_func_uint8_t_u_u(0xC4, p_71))))))))) == (*g_103)) ^ (*p_72)) || (*p_70)), (*g_103)))) , &g_239))) != 0x42);
        }
        --l_978;
        // The final comma makes the condition 1, so the first arm is taken and the expression
        // counts for its stores. g_201 receives a copy of l_84 and g_139 a comparison result. The
        // updates of g_894.f1 and *l_885 stand behind && and need **l_206 to be nonzero. g_39 must
        // be valid here, as it is dereferenced repeatedly.
        if ((((((*l_251) = (((*l_240) , ((l_87 , (g_371 , (((**g_964) = (*l_240)) , (l_981[1] , (**l_206))))) && ((*l_974) = ((g_489[0][3][4] , ((&g_39 != (((*l_885) |= ((safe_sub_func_uint8_t_u_u(((65535U | p_73) & (**l_206)), 0x88)) <= l_984)) , l_206)) && p_71)) & (*p_70))))) < (**l_206))) || (**l_206)) ^ (**l_206)) , 1))
        { 
            int32_t l_985 = 0x73E2C1B3L;
            --l_986[1];
        }
        else
        { 
            int32_t **l_992 = &g_511;
            int32_t l_993 = 0;
            // Addresses the 16-bit view of a U2 element, so a store through it also changes the f0
            // byte that main hashes.
            uint16_t *l_1017 = &g_657[1].f2;
            int8_t l_1020[4] = {0x5E,0x5E,0x5E,0x5E};
            int32_t l_1034 = 0xAA62ADC1UL;
            int32_t l_1037 = 0xB3ADA6ECUL;
            uint8_t *l_1044 = &g_483[0];
            uint8_t *l_1045 = &l_1018;
            uint32_t *l_1046 = &g_422;
            int i;
            (*l_885) &= (+(safe_mul_func_int16_t_s_s(((**l_97) = ((l_753 = &g_511) == (l_992 = (void*)0))), (*p_72))));
            (*l_973) ^= (l_993 = (l_993 > (((g_1023 = ((((l_993 >= (safe_lshift_func_int16_t_s_s((8 || (++l_996)), (!(((((safe_mod_func_int32_t_s_s(0x222CAF92L, (safe_rshift_func_uint8_t_u_s((safe_sub_func_int32_t_s_s((**l_206), (*l_885))), (safe_div_func_int16_t_s_s(((**l_206) < ((~4294967295U) > ((((safe_add_func_uint16_t_u_u((++(*g_203)), (safe_rshift_func_uint16_t_u_u(((((*l_1017) = (((*g_39) >= (**l_206)) , p_73)) ^ (**g_144)) , l_1018), (**l_206))))) > (**l_206)) <= l_1019) , 0x9802))), (**l_206))))))) , p_71) || l_1020[1]) & (**l_206)) , (*g_103)))))) >= l_1021) & l_1022) , &g_103)) == &g_103) < 0x9EDB8D88UL)));
            (*l_885) ^= (((*l_973) > (safe_lshift_func_int8_t_s_s(0xB5, ((safe_add_func_uint32_t_u_u((p_71 , (p_71 <= g_76)), 0xE5D1F55EUL)) & ((**l_206) , p_73))))) & (((p_73 , (*p_70)) <= 0x17CE) , (-1)));
            (*l_973) &= (safe_rshift_func_uint8_t_u_s(0xA7, (((((g_527[3].f0 < ((((((*l_1045) ^= (safe_sub_func_int16_t_s_s(((((*l_1044) = (((safe_add_func_int8_t_s_s((((p_73 <= l_1034) , ((*l_251) = (safe_sub_func_uint16_t_u_u((*p_70), ((l_1037 | 0xD1) != (+(safe_lshift_func_int16_t_s_u((((((*l_1017) = (*p_70)) != ((safe_sub_func_uint16_t_u_u((*g_203), (*g_203))) & p_71)) | l_1043) != g_341), (*p_70))))))))) ^ 0), (-1))) , (void*)0) != (*g_285))) & (**l_206)) == l_1020[3]), l_1020[1]))) , 1U) > (*p_70)) | 0x6C238AD4L) || 0x6AC4C164L)) , 1) >= (**l_206)) > (**l_206)) <= (**l_206))));
            (*l_973) &= ((*g_103) && (((*l_1046) = (((*g_335) != (*l_885)) || (*g_103))) && g_493));
        }
    }
    // Reads g_104 through two pointers at the moment of return, so earlier updates of g_104 are
    // included.
    return (**g_1023);
}



// Sets g_18 to 0 and returns p_81. The loop condition asks for g_18 == 22 straight after the
// reset, so the body is skipped and p_81 comes back unchanged: func_69 passes g_2, -1559, and gets
// -1559.
static int32_t  func_79(int32_t  p_80, int16_t  p_81)
{ 
    int32_t **l_110 = (void*)0;
    int32_t *l_129 = &g_61;
    int32_t l_132 = (-1);
    int32_t l_133 = 8;
    for (g_18 = 0; (g_18 == 22); g_18 = safe_add_func_int32_t_s_s(g_18, 5))
    { 
        uint32_t l_124 = 0xD293FB7CUL;
        int32_t l_125 = 4;
        int32_t *l_127[3];
        int32_t **l_126 = &l_127[1];
        int16_t *l_128 = &g_13;
        int32_t *l_130[4];
        int i;
        for (i = 0; i < 3; i++)
            l_127[i] = (void*)0;
        for (i = 0; i < 4; i++)
            l_130[i] = &g_131;
        // The arguments are evaluated before func_44 is called. They set g_13 to 0, because &g_61
        // is compared with a pointer just set to &g_61, and p_81 to 0xD364, which is -11420.
        // func_44 returns g_39; if that is non-null, l_132 goes from -1 to 1 and l_133 from 8 to
        // 9.
        l_133 ^= (l_132 &= ((l_129 = func_44((*g_103), l_110, (g_13 , ((p_81 = ((g_61 <= (((*l_128) = ((&g_61 != ((*l_126) = ((safe_mod_func_uint32_t_u_u((((safe_div_func_uint32_t_u_u(((safe_rshift_func_uint8_t_u_u(250U, 2)) ^ (l_124 |= (g_104 > (safe_sub_func_int16_t_s_s(((safe_div_func_uint16_t_u_u((((safe_mod_func_int16_t_s_s((~(((*g_103) , l_110) != l_110)), p_80)) <= 8U) >= p_81), g_4)) , 0x8650), g_13))))), (-1))) , (void*)0) == (void*)0), l_125)) , &g_61))) & 0xBC2C7D6AUL)) , g_19)) , 0xD364)) >= p_80)))) != (void*)0));
        // Needs g_39 to be non-null. A nonzero target ends the loop before g_18 is stepped.
        if ((*g_39))
            break;
    }
    return p_81;
}





int main (void)
{
    int i, j, k;
    // With 0, transparent_crc adds each value to the checksum without printing it. A nonzero flag
    // would also print the running checksum with each name, which helps to find the first variable
    // that differs between two builds.
    int print_hash_value = 0;
    platform_main_begin();
    // Builds the lookup table that every transparent_crc call uses, so it has to come before the
    // first of them.
    crc32_gentab();
    // Must run between the table setup and the hashing. Its return value is dropped, because its
    // effect is read from the globals below.
    func_1();
    // Each value is mixed into the running CRC, so reordering, adding or removing a call changes
    // the final checksum. Pointer globals are left out; their addresses can differ from run to
    // run.
    transparent_crc(g_2, "g_2", print_hash_value);
    transparent_crc(g_4, "g_4", print_hash_value);
    transparent_crc(g_5, "g_5", print_hash_value);
    transparent_crc(g_6, "g_6", print_hash_value);
    transparent_crc(g_7, "g_7", print_hash_value);
    transparent_crc(g_13, "g_13", print_hash_value);
    transparent_crc(g_18, "g_18", print_hash_value);
    transparent_crc(g_19, "g_19", print_hash_value);
    transparent_crc(g_56, "g_56", print_hash_value);
    transparent_crc(g_59, "g_59", print_hash_value);
    transparent_crc(g_60, "g_60", print_hash_value);
    transparent_crc(g_61, "g_61", print_hash_value);
    transparent_crc(g_76, "g_76", print_hash_value);
    transparent_crc(g_104, "g_104", print_hash_value);
    transparent_crc(g_131, "g_131", print_hash_value);
    transparent_crc(g_139, "g_139", print_hash_value);
    transparent_crc(g_141, "g_141", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        // The name is a literal, so the index is not substituted: all elements carry the same
        // label if printing is turned on.
        transparent_crc(g_179[i], "g_179[i]", print_hash_value);

    }
    transparent_crc(g_181, "g_181", print_hash_value);
    transparent_crc(g_182, "g_182", print_hash_value);
    // Hashes the same storage through each of the four members. func_1 leaves g_201 at 0 on its
    // short path, so all four contribute 0; other contents would make the bit-field results depend
    // on the layout chosen by the compiler.
    transparent_crc(g_201.f0, "g_201.f0", print_hash_value);
    transparent_crc(g_201.f1, "g_201.f1", print_hash_value);
    transparent_crc(g_201.f2, "g_201.f2", print_hash_value);
    transparent_crc(g_201.f3, "g_201.f3", print_hash_value);
    // For U2 objects f0 alone is hashed. The initializer sets that byte, and f3 is a pointer whose
    // bits would not be stable between runs.
    transparent_crc(g_258.f0, "g_258.f0", print_hash_value);
    transparent_crc(g_281, "g_281", print_hash_value);
    transparent_crc(g_283.f0, "g_283.f0", print_hash_value);
    transparent_crc(g_287.f0, "g_287.f0", print_hash_value);
    transparent_crc(g_307, "g_307", print_hash_value);
    transparent_crc(g_311, "g_311", print_hash_value);
    transparent_crc(g_314, "g_314", print_hash_value);
    transparent_crc(g_325, "g_325", print_hash_value);
    // The bounds repeat the declared 4 by 4 shape. They must change together with the array, or
    // elements would be missed or read past the end.
    for (i = 0; i < 4; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_327[i][j], "g_327[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_332, "g_332", print_hash_value);
    transparent_crc(g_336, "g_336", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_339[i], "g_339[i]", print_hash_value);

    }
    transparent_crc(g_340, "g_340", print_hash_value);
    transparent_crc(g_341, "g_341", print_hash_value);
    transparent_crc(g_342, "g_342", print_hash_value);
    transparent_crc(g_371.f0, "g_371.f0", print_hash_value);
    transparent_crc(g_422, "g_422", print_hash_value);
    transparent_crc(g_462, "g_462", print_hash_value);
    transparent_crc(g_463, "g_463", print_hash_value);
    transparent_crc(g_469.f0, "g_469.f0", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_483[i], "g_483[i]", print_hash_value);

    }
    // Visits the last index fastest, in memory order. The 25 values enter the CRC in this order,
    // so swapping the loops would alter the result.
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 5; j++)
        {
            for (k = 0; k < 5; k++)
            {
                transparent_crc(g_489[i][j][k], "g_489[i][j][k]", print_hash_value);

            }
        }
    }
    transparent_crc(g_492, "g_492", print_hash_value);
    transparent_crc(g_493, "g_493", print_hash_value);
    transparent_crc(g_496, "g_496", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
        {
            for (k = 0; k < 4; k++)
            {
                transparent_crc(g_498[i][j][k], "g_498[i][j][k]", print_hash_value);

            }
        }
    }
    for (i = 0; i < 5; i++)
    {
        // The initializer of each element sets f0 to -3, and f0 is the member read back here.
        transparent_crc(g_527[i].f0, "g_527[i].f0", print_hash_value);

    }
    transparent_crc(g_603.f0, "g_603.f0", print_hash_value);
    transparent_crc(g_628.f0, "g_628.f0", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_657[i].f0, "g_657[i].f0", print_hash_value);

    }
    transparent_crc(g_894.f0, "g_894.f0", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_895[i].f0, "g_895[i].f0", print_hash_value);

    }
    transparent_crc(g_1163, "g_1163", print_hash_value);
    transparent_crc(g_1236.f0, "g_1236.f0", print_hash_value);
    transparent_crc(g_1298, "g_1298", print_hash_value);
    transparent_crc(g_1316, "g_1316", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_1350[i], "g_1350[i]", print_hash_value);

    }
    transparent_crc(g_1390, "g_1390", print_hash_value);
    transparent_crc(g_1458, "g_1458", print_hash_value);
    transparent_crc(g_1527.f0, "g_1527.f0", print_hash_value);
    transparent_crc(g_1537, "g_1537", print_hash_value);
    transparent_crc(g_1542, "g_1542", print_hash_value);
    transparent_crc(g_1548.f0, "g_1548.f0", print_hash_value);
    transparent_crc(g_1611.f0, "g_1611.f0", print_hash_value);
    transparent_crc(g_1631, "g_1631", print_hash_value);
    transparent_crc(g_1695, "g_1695", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_1871[i].f0, "g_1871[i].f0", print_hash_value);

    }
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 3; j++)
        {
            for (k = 0; k < 2; k++)
            {
                transparent_crc(g_1881[i][j][k].f0, "g_1881[i][j][k].f0", print_hash_value);

            }
        }
    }
    // A volatile object passed by value: it is read once, and the checksum gets the value seen at
    // that moment.
    transparent_crc(g_2266, "g_2266", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 5; j++)
        {
            transparent_crc(g_2304[i][j], "g_2304[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_2315.f0, "g_2315.f0", print_hash_value);
    // The final XOR inverts all bits, the usual last step of CRC-32. This must follow the last
    // transparent_crc call, because it reports the finished checksum.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
