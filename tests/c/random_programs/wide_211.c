/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 211 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --unions --bitfields --max-funcs 8 --max-block-depth 4 --max-block-size 5 --max-array-dim 3 --max-array-len-per-dim 5 --max-struct-fields 8 --max-union-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Runs a chain of integer, pointer and bit-field operations on file-scope variables, then folds
// those variables into one CRC-32. main builds the CRC table, calls func_1 once, drops its result
// and hashes the globals in a fixed order, so the checksum depends on side effects and not on
// return values. func_1 starts by calling func_8, whose first loop pass returns 0, and then
// updates globals partly through local pointers that alias them. Much of the arithmetic goes
// through Csmith's safe_ wrappers, which return the first operand where plain C would be
// undefined, such as division by zero. Assignments sit inside conditions, comma expressions and
// call arguments, so short-circuiting and evaluation order decide which stores happen.
static long __undefined;


// No field is const, so whole-struct assignment is legal here, and func_8 and func_52 use it. The
// volatile qualifiers on f0, f2 and f3 oblige the compiler to perform the reads and writes of
// those fields as written.
struct S0 {
   volatile uint16_t  f0;
   uint8_t  f1;
   volatile int8_t  f2;
   volatile int32_t  f3;
   int32_t  f4;
   uint32_t  f5;
   uint32_t  f6;
};

// The const fields f1 and f4 make this type impossible to assign as a whole. Objects are
// initialised, passed by value, returned, or changed through single fields such as f3 and f6.
struct S1 {
   uint32_t  f0;
   const uint8_t  f1;
   uint32_t  f2;
   int32_t  f3;
   // A signed 13-bit field holds -4096 to 4095. Initialisers such as -76 and 86 fit, and a new one
   // must stay in that range to keep its value.
   const signed f4 : 13;
   uint32_t  f5;
   uint16_t  f6;
};

// The const field f1 rules out struct assignment, so code selects another object by moving a
// struct S2 pointer. The ranges are 0 to 16383 for f0 and 0 to 32767 for f1.
struct S2 {
   volatile unsigned f0 : 14;
   const unsigned f1 : 15;
};

// With no const or volatile member this struct can be copied freely, as func_1 and func_8 do. Its
// 15-bit value, at most 32767, promotes to signed int in expressions.
struct S3 {
   unsigned f0 : 15;
};


// Doubles as an argument and as a loop counter. func_1 passes -7 to func_8, where the uint8_t
// parameter turns it into 249, and func_8 then reuses the variable as a counter and returns while
// it is 1.
static int16_t g_11 = (-7);
static struct S3 g_35 = {78};
// Starts at the uint16_t maximum, so a single increment wraps it to 0. func_8 increments it
// through l_48, and func_36 returns its current value.
static uint16_t g_49 = 65535U;
// Null until the large call expression in func_8 sets it to &g_49. The later reads of *g_70 in
// that function depend on this store having happened first.
static uint16_t *g_70 = (void*)0;
static volatile int32_t g_74 = (-6);
// Writes through *g_73 land in g_74, which is how the functions change g_74 and how those changes
// reach the checksum.
static volatile int32_t *g_73 = &g_74;
static volatile int32_t ** volatile g_75 = (void*)0;
static int32_t g_79 = (-4);
static uint16_t *g_80 = (void*)0;
static volatile struct S3 * volatile *g_86 = (void*)0;
static volatile struct S3 * volatile g_88 = (void*)0;
// Several double pointers (g_89, g_168, g_305, g_476 and the g_460 entries) hold the address of
// this pointer, so a store through one of them changes what the others reach.
static int32_t *g_90 = &g_79;
static int32_t ** volatile g_89 = &g_90;
static volatile uint16_t g_105 = 0xFD6C;
static int16_t g_111 = 3;
static uint16_t g_113 = 1U;
static int8_t g_134 = (-1);
static uint16_t g_138 = 0x8791;
static int16_t g_165[2][4] = {{1,1,1,1},{1,1,1,1}};
static int32_t ** volatile g_168 = &g_90;
static struct S3 *g_187 = (void*)0;
static int8_t g_205 = (-8);
static uint8_t g_229 = 1U;
static const int32_t g_248 = 1;
static const int32_t g_250 = 0x0181F473L;
// Element [1][0][2] is the one the functions work on. It starts with f1 = 247, f3 = 0 and f6 =
// 0xB702, and func_1 updates f3 through l_555 and f6 directly.
static struct S1 g_255[2][2][4] = {{{{4294967295U,1U,0xAB60E97FUL,0xCF57D4F5UL,-76,0U,0x471D},{0x0B83B8E8L,0U,0xC5EBFF85UL,1,-40,0x909C1F5AUL,65535U},{0x0B83B8E8L,0U,0xC5EBFF85UL,1,-40,0x909C1F5AUL,65535U},{4294967295U,1U,0xAB60E97FUL,0xCF57D4F5UL,-76,0U,0x471D}},{{0x0B83B8E8L,0U,0xC5EBFF85UL,1,-40,0x909C1F5AUL,65535U},{4294967295U,1U,0xAB60E97FUL,0xCF57D4F5UL,-76,0U,0x471D},{0x0B83B8E8L,0U,0xC5EBFF85UL,1,-40,0x909C1F5AUL,65535U},{0x0B83B8E8L,0U,0xC5EBFF85UL,1,-40,0x909C1F5AUL,65535U}}},{{{4294967295U,1U,0xAB60E97FUL,0xCF57D4F5UL,-76,0U,0x471D},{4294967295U,1U,0xAB60E97FUL,0xCF57D4F5UL,-76,0U,0x471D},{3U,247U,0xD8C579BCUL,0,-56,6U,0xB702},{4294967295U,1U,0xAB60E97FUL,0xCF57D4F5UL,-76,0U,0x471D}},{{4294967295U,1U,0xAB60E97FUL,0xCF57D4F5UL,-76,0U,0x471D},{0x0B83B8E8L,0U,0xC5EBFF85UL,1,-40,0x909C1F5AUL,65535U},{0x0B83B8E8L,0U,0xC5EBFF85UL,1,-40,0x909C1F5AUL,65535U},{4294967295U,1U,0xAB60E97FUL,0xCF57D4F5UL,-76,0U,0x471D}}}};
static volatile struct S2 g_256[3][2][2] = {{{{35,0},{35,0}},{{35,0},{22,14}}},{{{78,111},{36,143}},{{22,14},{36,143}}},{{{78,111},{22,14}},{{35,0},{35,0}}}};
static int32_t g_262 = 0;
static struct S0 g_267 = {0U,0xD0,-1,0xA5EFBF45UL,-5,2U,0x3250E56FL};
static struct S0 g_275 = {4U,0x7C,0,0x27638A56L,0,0x4D9B1F63L,0xB30F97F4UL};
// Aims at g_275, so *g_276 and g_275 name the same storage. The pointer is itself volatile and is
// reloaded at each use.
static struct S0 * volatile g_276 = &g_275;
static volatile struct S0 g_286 = {0U,255U,-1,-1,0xA4E51DA7UL,0xCFEB8B55UL,0x1425B391L};
static struct S1 ** volatile g_303 = (void*)0;
static int32_t ** volatile g_305 = &g_90;
// Both elements start at 0. func_1 uses g_344[1] as a divisor, which is defined because safe_div
// returns the dividend when the divisor is 0.
static uint32_t g_344[2] = {0U,0U};
static struct S2 g_398[2][4][1] = {{{{84,77}},{{84,77}},{{84,77}},{{84,77}}},{{{84,77}},{{84,77}},{{84,77}},{{84,77}}}};
static volatile struct S0 g_399 = {0xC81E,0x8F,0,1,0x491443EEL,0xF8497041UL,0xC28CC7E4UL};
static struct S2 g_405[1] = {{14,159}};
static int8_t g_432 = 0x3F;
static volatile int8_t g_433 = (-1);
// Starts at the uint32_t maximum. Comparing it with an int converts the int to unsigned first, so
// -1 would compare equal to it.
static uint32_t g_434 = 4294967295U;
static struct S2 g_439 = {36,70};
static struct S1 * volatile *g_453 = (void*)0;
static int32_t ** volatile g_460[4] = {&g_90,&g_90,&g_90,&g_90};
static int32_t ** volatile g_476 = &g_90;
static int16_t **g_516 = (void*)0;
static volatile struct S2 g_520 = {15,64};
static volatile struct S2 *g_519 = &g_520;
static struct S2 g_522[2][2] = {{{7,53},{7,53}},{{7,53},{7,53}}};
static int32_t g_527 = (-9);
static int8_t g_531 = 7;
static volatile struct S2 g_620 = {95,134};
static struct S0 **g_640 = (void*)0;
// Refers to the same element that func_1 reaches through l_555, so a change to f3 or f6 there is
// visible through g_656 as well.
static struct S1 *g_656 = &g_255[1][0][2];
static struct S1 **g_655 = &g_656;
static struct S2 *g_672 = &g_398[1][0][0];
static struct S2 **g_671[5][1][5] = {{{&g_672,&g_672,&g_672,&g_672,&g_672}},{{&g_672,&g_672,&g_672,&g_672,&g_672}},{{&g_672,&g_672,&g_672,&g_672,&g_672}},{{&g_672,&g_672,&g_672,&g_672,&g_672}},{{&g_672,&g_672,&g_672,&g_672,&g_672}}};



// The definitions below run from caller to callee, so these prototypes let func_1 and func_8 call
// functions defined further down.
static int16_t  func_1(void);
static uint16_t  func_8(uint8_t  p_9, int8_t  p_10);
static int32_t  func_18(uint32_t  p_19, struct S1  p_20, struct S1  p_21, int8_t  p_22);
static int32_t  func_27(int32_t  p_28, int8_t  p_29, uint32_t  p_30);
static const uint32_t  func_36(const int8_t  p_37, struct S3 * p_38, uint16_t  p_39, struct S3 * p_40, const struct S1  p_41);
static struct S1  func_52(int16_t  p_53, int8_t  p_54, struct S3 * p_55, int32_t  p_56, int32_t  p_57);
static int16_t  func_58(int32_t  p_59, struct S3  p_60, int32_t  p_61, int32_t  p_62, uint16_t * p_63);
static uint32_t  func_64(uint32_t  p_65, uint16_t * p_66, uint16_t * p_67, uint8_t  p_68);




// Sets g_527 from a call to func_8, lets a long condition pick one of two blocks, and finally
// writes one value to g_74, g_527 and g_255[1][0][2].f3. Starting from the initial globals it
// takes the else block and leaves through the last return.
static int16_t  func_1(void)
{ 
    // Narrowed to int8_t when passed to func_8: the low byte 0xEA becomes -22. Elsewhere in func_1
    // the full negative 32-bit value is used.
    int32_t l_12 = 0xA3CC92EAUL;
    struct S2 *l_521 = &g_522[1][1];
    // l_526 starts at g_527 but can be moved through l_546, which holds its address. Check the
    // current target before changing a statement that writes *l_526.
    int32_t *l_526 = &g_527;
    int32_t **l_546 = &l_526;
    int32_t **l_547 = &g_90;
    int32_t **l_548 = &g_90;
    int32_t **l_549 = &g_90;
    int32_t *l_550 = &g_79;
    const struct S3 *l_553[5][5] = {{(void*)0,&g_35,(void*)0,(void*)0,&g_35},{&g_35,(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,&g_35,(void*)0,(void*)0,&g_35},{&g_35,(void*)0,(void*)0,(void*)0,(void*)0},{(void*)0,&g_35,(void*)0,(void*)0,&g_35}};
    int32_t l_554 = 0x5E518650L;
    // Alias of the f3 field in the element that g_656 also refers to. Stores through it therefore
    // show up in the g_255 part of the checksum.
    int32_t *l_555 = &g_255[1][0][2].f3;
    int16_t *l_556[4] = {&g_111,&g_111,&g_111,&g_111};
    int32_t l_557 = 0xD19F800CUL;
    const int32_t l_558[2][3][5] = {{{(-6),(-6),(-1),0xE7E35A44UL,(-1)},{(-6),(-6),(-1),0xE7E35A44UL,(-1)},{(-6),(-6),(-1),0xE7E35A44UL,(-1)}},{{(-6),(-6),(-1),0xE7E35A44UL,(-1)},{(-6),(-6),(-1),0xE7E35A44UL,(-1)},{(-6),(-6),(-1),0xE7E35A44UL,(-1)}}};
    uint16_t l_559 = 0x828E;
    int32_t l_560 = 0xAC9447E6UL;
    struct S3 l_562 = {154};
    struct S0 *l_563 = &g_275;
    struct S3 **l_572 = (void*)0;
    int32_t l_601 = (-1);
    int32_t l_609[2][5] = {{0x836B23EDUL,0x836B23EDUL,(-8),0x836B23EDUL,0x836B23EDUL},{(-1),0x836B23EDUL,(-1),(-1),0x836B23EDUL}};
    int16_t l_610 = 0xD183;
    struct S1 ** const l_657 = &g_656;
    struct S2 **l_670 = (void*)0;
    // Has no initialiser, so the loop below must fill all three entries with &l_521 before one can
    // be used.
    struct S2 **l_674[3];
    int8_t *l_678 = &g_432;
    int8_t *l_680[4] = {&g_531,&g_531,&g_531,&g_531};
    int32_t l_687 = 0x5B6EA4F1L;
    int i, j, k;
    for (i = 0; i < 3; i++)
        l_674[i] = &l_521;
// Target of the backward goto further down, so the next statement can run again while the setup
// above does not. Its right side ends in || g_255[1][0][2].f1, which is 247, so the mask is 1 and
// g_527 goes from -9 to 1. The left operand of || is evaluated first, so func_8 still runs and
// leaves g_11 at 1.
lbl_592:
    (*l_526) &= ((safe_mod_func_uint8_t_u_u(((safe_rshift_func_uint16_t_u_u((safe_lshift_func_uint16_t_u_u(func_8(g_11, l_12), 6)), 10)) <= l_12), ((g_519 == l_521) , (safe_rshift_func_int8_t_s_u((((~g_267.f1) && ((g_80 != g_80) || l_12)) || g_255[1][0][2].f1), 6))))) || g_255[1][0][2].f1);
    // With *l_526 equal to 1 the inner || stops early, so the stores to g_111, l_550 and *l_555
    // are skipped. The comparison with g_434 gives 0, adding g_522[1][1].f1 stores 53 in
    // g_255[1][0][2].f6, and 53 divided by the low 16 bits of g_275.f5 (8035) is 0. Then 0 - 0xE6
    // wraps to 26, 7 - 26 is -19, XOR with g_262 = 0 keeps it, and ! turns it into 0, which
    // selects the else block.
    if ((!((safe_sub_func_int16_t_s_s(g_531, (safe_sub_func_uint8_t_u_u((safe_div_func_uint16_t_u_u((g_255[1][0][2].f6 = (safe_add_func_int32_t_s_s(((0x278A2D53L | (safe_div_func_int16_t_s_s((g_275.f5 <= ((+(safe_sub_func_uint8_t_u_u(((((*l_526) && (((*l_526) || ((*l_555) = (safe_div_func_int32_t_s_s(((g_111 ^= ((safe_unary_minus_func_uint16_t_u(((l_550 = ((*l_546) = l_526)) != ((safe_mul_func_int16_t_s_s((((void*)0 != l_553[4][4]) | g_433), l_554)) , l_555)))) >= (-1))) < (*l_555)), l_557)))) ^ 0U)) & l_558[0][0][2]) > 0xB8A4), 0xDA))) < l_559)), g_344[1]))) == g_434), g_522[1][1].f1))), g_275.f5)), l_560)))) ^ g_262)))
    { 
        struct S3 l_561 = {132};
        struct S3 **l_571 = &g_187;
        // Filled by the nested loops below because it has no initialiser. Reading an element
        // before they finish would use an indeterminate value.
        int32_t l_574[2][2];
        int32_t l_583 = (-1);
        int i, j;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 2; j++)
                l_574[i][j] = 0x22F66B38L;
        }
        (*l_526) ^= (*g_73);
        // Copies the whole struct, so l_562 holds 132 afterwards and later changes to l_561 do not
        // affect it.
        l_562 = l_561;
        (*l_550) = (&g_286 != l_563);
        // The counter is set before the first test. Since 0 == -19 is false, the lasting effect of
        // this header is g_267.f4 = 0.
        for (g_267.f4 = 0; (g_267.f4 == (-19)); g_267.f4 = safe_sub_func_uint32_t_u_u(g_267.f4, 2))
        { 
            uint16_t *l_573[1][5][5] = {{{&g_138,(void*)0,&l_559,(void*)0,&g_138},{(void*)0,(void*)0,&l_559,&g_138,&l_559},{&l_559,&l_559,&l_559,&g_138,&g_138},{(void*)0,(void*)0,(void*)0,(void*)0,&l_559},{(void*)0,&g_138,&g_113,&g_113,&g_138}}};
            int32_t l_581 = (-1);
            int8_t *l_582 = &g_432;
            int i, j, k;
            // g_275.f5 becomes 0 before the test 0 > 12 fails, so the old value of the field is
            // lost even though the body does not run.
            for (g_275.f5 = 0; (g_275.f5 > 12); ++g_275.f5)
            { 
                int32_t *l_568 = &g_267.f4;
                (*l_549) = l_568;
            }
            l_583 &= (safe_mul_func_int8_t_s_s(((l_572 = l_571) != (void*)0), (((++g_113) , ((*g_276) , ((*l_582) = (((safe_add_func_int16_t_s_s(((-3) < (g_111 = (*l_555))), (((((*l_526) = ((((((void*)0 == g_453) , ((((g_275.f3 , (safe_sub_func_uint8_t_u_u(((((l_581 < l_581) != 0xBC) & g_344[1]) >= g_399.f1), l_581))) | l_574[0][1]) ^ g_434) <= l_581)) && (*l_526)) <= g_255[1][0][2].f3) || g_399.f4)) == l_581) & 0xDF4F30B1UL) & 0x07398702L))) && (*l_526)) == l_581)))) && g_267.f4)));
            (**l_546) ^= 0x5D15EB55L;
        }
    }
    else
    { 
        const int16_t l_591[1] = {1};
        int32_t l_604 = 0x30E2707CL;
        int32_t l_608 = (-1);
        int16_t l_611 = 0x04CB;
        // Filled with &l_521 by the loops below. Its entries are struct S2 ** values, one level
        // deeper than l_521 itself.
        struct S2 **l_673[4][2];
        int i, j;
        for (i = 0; i < 4; i++)
        {
            for (j = 0; j < 2; j++)
                l_673[i][j] = &l_521;
        }
        // The test is equality, not an upper bound. 12 == 42 is false, so control goes straight
        // past the body and g_113 keeps 12, the value that main later hashes.
        for (g_113 = 12; (g_113 == 42); ++g_113)
        { 
            uint8_t *l_588 = &g_229;
            int32_t l_598 = (-9);
            int8_t l_607 = 0x70;
            struct S3 *l_637 = &l_562;
            // The shift uses the old value of g_229 and the result is cut to uint8_t. An old value
            // of 1 gives 64, which is true, while 4 gives 256, which truncates to 0 and selects
            // the else block. Either way g_229 has grown by one.
            if ((safe_lshift_func_uint8_t_u_s(((*l_588)++), 6)))
            { 
                uint32_t l_602 = 0x1C63BEB8L;
                int32_t l_603 = 0x004BBD1FL;
                int32_t l_605[5][5][5] = {{{(-1),(-1),0xFD187F74UL,0,0xFD187F74UL},{(-1),(-1),0xFD187F74UL,0,0xFD187F74UL},{(-1),(-1),0xFD187F74UL,0,0xFD187F74UL},{(-1),(-1),0xFD187F74UL,0,0xFD187F74UL},{(-1),(-1),0xFD187F74UL,0,0xFD187F74UL}},{{(-1),(-1),0xFD187F74UL,0,0xFD187F74UL},{(-1),(-1),0xFD187F74UL,0,0xFD187F74UL},{(-1),(-1),0xFD187F74UL,0,0xFD187F74UL},{(-1),(-1),0xFD187F74UL,0,0xFD187F74UL},{(-1),(-1),0xFD187F74UL,0,0xFD187F74UL}},{{(-1),(-1),0xFD187F74UL,0,0xFD187F74UL},{(-1),(-1),0xFD187F74UL,0x5C94D974L,(-9)},{0xFD187F74UL,0xFD187F74UL,(-9),0x5C94D974L,(-9)},{0xFD187F74UL,0xFD187F74UL,(-9),0x5C94D974L,(-9)},{0xFD187F74UL,0xFD187F74UL,(-9),0x5C94D974L,(-9)}},{{0xFD187F74UL,0xFD187F74UL,(-9),0x5C94D974L,(-9)},{0xFD187F74UL,0xFD187F74UL,(-9),0x5C94D974L,(-9)},{0xFD187F74UL,0xFD187F74UL,(-9),0x5C94D974L,(-9)},{0xFD187F74UL,0xFD187F74UL,(-9),0x5C94D974L,(-9)},{0xFD187F74UL,0xFD187F74UL,(-9),0x5C94D974L,(-9)}},{{0xFD187F74UL,0xFD187F74UL,(-9),0x5C94D974L,(-9)},{0xFD187F74UL,0xFD187F74UL,(-9),0x5C94D974L,(-9)},{0xFD187F74UL,0xFD187F74UL,(-9),0x5C94D974L,(-9)},{0xFD187F74UL,0xFD187F74UL,(-9),0x5C94D974L,(-9)},{0xFD187F74UL,0xFD187F74UL,(-9),0x5C94D974L,(-9)}}};
                int i, j, k;
                // Compares the constant 1 with g_344[0]. With the initial 0 this is false, so the
                // else block, which ends in a return, is chosen.
                if ((l_591[0] <= g_344[0]))
                { 
                    // l_557 is declared at function level, so *l_546 = l_593 leaves l_526 with a
                    // target that outlives this block.
                    int32_t *l_593 = &l_557;
                    // Jumps back out of the enclosing blocks and the g_113 loop to lbl_592, which
                    // calls func_8 again and re-evaluates the long condition.
                    if (g_134)
                        goto lbl_592;
                    (*l_546) = l_593;
                    (*l_555) = (safe_add_func_int16_t_s_s(((safe_sub_func_int16_t_s_s((0xD3 <= ((l_598 ^= (*l_593)) ^ 0xA189)), ((safe_rshift_func_uint8_t_u_s(l_601, ((*l_593) , l_602))) >= ((**l_546) < l_591[0])))) <= (l_603 = 0U)), l_602));
                    // The nearest enclosing loop is the one over g_113, so this break ends that
                    // loop and not just the if block.
                    if (l_591[0])
                        break;
                }
                else
                { 
                    int32_t *l_606[1];
                    uint8_t l_612 = 255U;
                    int i;
                    for (i = 0; i < 1; i++)
                        l_606[i] = &l_598;
                    // Unsigned decrement from 255 to 254. At 0 it would wrap back to 255.
                    l_612--;
                    (*l_555) &= l_605[0][0][2];
                    // The int32_t element 0x5C94D974 does not fit the int16_t result. Usual
                    // compilers keep the low 16 bits, 0xD974, which is -9868.
                    return l_605[2][2][3];
                }
                // Start and limit are both -24, so there is at most one pass. The return inside
                // leaves before the increment, with g_11 still at -24.
                for (g_11 = (-24); (g_11 <= (-24)); g_11++)
                { 
                    // 6 & 0x1F is 6, so the next statement flips bits 1 and 2 of the value l_526
                    // refers to.
                    uint8_t l_617 = 0x1F;
                    (**l_546) ^= (6U & l_617);
                    // The && 0U makes its left part 0, so the safe_mod call is skipped, yet l_608
                    // has already been ORed. l_598 then makes the || give 1, and 1 >= 0xDC0A5370
                    // is 0. What is ORed into g_275.f4 is thus 0 minus the low byte of **l_546.
                    g_275.f4 |= (safe_sub_func_int8_t_s_s(((((g_620 , (((l_608 |= 0x9FE2E7DAUL) , l_607) && 0U)) && (g_255[1][0][2].f6 > (safe_mod_func_int32_t_s_s(((safe_unary_minus_func_int8_t_s((l_617 == (l_602 >= g_399.f3)))) & l_607), l_603)))) || l_598) >= 0xDC0A5370UL), (**l_546)));
                    return g_255[1][0][2].f6;
                }
                (*l_550) = (safe_lshift_func_uint8_t_u_u(((*l_588) = ((safe_rshift_func_int16_t_s_u(((safe_add_func_int16_t_s_s((l_598 < (0x00 ^ (((void*)0 == &l_605[0][0][2]) || 0xD2F6B723UL))), ((*l_521) , 65527U))) > (1U <= l_605[0][0][2])), l_611)) && g_399.f2)), 1));
                // Tests the value after masking. Bits shared with 0x7A48975C lead to a return of
                // g_267.f4, and a zero result leads to a store in g_74.
                if (((*l_526) &= 0x7A48975CL))
                { 
                    return g_267.f4;
                }
                else
                { 
                    (*g_73) = l_605[0][0][2];
                }
            }
            else
            { 
                struct S0 **l_641 = &l_563;
                struct S1 *l_652 = &g_255[1][0][1];
                struct S1 ** const l_651 = &l_652;
                int32_t l_662 = 0x74D00CB7L;
                // The comma operators discard the sums and the read of *g_276. What remains is
                // l_641 = g_640 followed by g_640 = l_641, so g_640 keeps its value and l_641
                // takes it over.
                g_640 = ((safe_add_func_int32_t_s_s(l_598, 0xACF369D7UL)) , ((*g_276) , (l_641 = ((safe_add_func_uint8_t_u_u(g_286.f1, (safe_sub_func_int32_t_s_s((g_439.f1 && g_165[1][0]), (!((((void*)0 != l_637) ^ (((safe_rshift_func_int16_t_s_u(1, 12)) || 0x65B5) , (**l_546))) >= g_275.f6)))))) , g_640))));
                // Runs for -20, -21, -22 and -23 and leaves g_275.f4 at -24. The large assignment
                // in the body also stores to g_255[1][0][2].f6, g_138 and l_604: with g_434 at its
                // initial value the shift is 1 << 1, so these get 2.
                for (g_275.f4 = (-20); (g_275.f4 != (-24)); g_275.f4--)
                { 
                    uint16_t *l_658 = (void*)0;
                    uint16_t *l_659[2][1][5] = {{{&g_138,&g_138,&g_138,&g_138,&g_138}},{{&g_49,(void*)0,&g_49,(void*)0,&g_49}}};
                    int32_t l_663 = (-1);
                    int i, j, k;
                    (*l_526) = (((safe_rshift_func_uint8_t_u_u((((~(safe_add_func_int16_t_s_s(((l_598 && ((*l_637) , (l_604 = (l_591[0] , (g_138 = (g_255[1][0][2].f6 = (safe_lshift_func_uint16_t_u_s((l_651 != g_303), (g_434 != ((g_655 = g_655) == l_657)))))))))) || ((safe_add_func_uint8_t_u_u(g_432, l_591[0])) || l_662)), l_663))) | l_608) != l_607), g_267.f5)) , l_604) || g_250);
                    g_519 = &g_620;
                }
                // Counts from 0 down to -10, which is eleven passes, and ends with l_608 at -11.
                for (l_608 = 0; (l_608 != (-11)); l_608--)
                { 
                    // The next statement XORs *l_550 with 246 | 1 = 247, because the trailing || 1
                    // fixes the logical part at 1. The left side is still evaluated first, so the
                    // stores to g_671[4][0][4], l_674[1] and l_604 happen in each pass.
                    uint8_t l_677 = 3U;
                    (*l_550) ^= (246U | ((((safe_div_func_int32_t_s_s((safe_lshift_func_uint8_t_u_s(((g_671[4][0][4] = l_670) == (l_674[1] = l_673[3][0])), 1)), ((l_604 = ((safe_div_func_uint8_t_u_u((((*g_656) , 0x1962) != ((void*)0 == &g_90)), l_662)) == (l_677 , g_256[0][1][1].f1))) , l_662))) <= g_432) && l_662) || 1));
                }
            }
        }
        // ORing with 1 leaves the initial -1 as it is, since its bits are already set.
        l_608 |= l_591[0];
    }
    (*g_73) = ((0x3D >= ((g_205 = (((*l_678) = (g_620.f1 & (&l_610 == &g_11))) | (safe_unary_minus_func_int8_t_s((&g_165[1][0] != (void*)0))))) <= (safe_div_func_int16_t_s_s(((safe_sub_func_int16_t_s_s((safe_mul_func_int16_t_s_s(g_398[1][0][0].f1, (((*l_555) <= g_79) <= 0xC174))), g_275.f6)) <= l_687), 0xD1B5)))) | (*l_555));
    (*l_555) = (0U ^ ((*l_526) = (*g_73)));
    // On the path from the initial globals, the statements above set g_432 to 0, g_205 to -1 and
    // g_74 to 1, then copy g_74 to g_527 and g_255[1][0][2].f3. The copy must follow the store
    // through g_73 to pick up the new value. The result is cut to int16_t: 0xB30F97F4 keeps
    // 0x97F4, which is -26636.
    return g_275.f6;
}



// The incoming p_9 is overwritten by the first loop header, so the caller's value has no influence
// on the result. A call returns l_15[3][1], which is 0, from the first pass and leaves g_11 at 1.
static uint16_t  func_8(uint8_t  p_9, int8_t  p_10)
{ 
    uint32_t l_15[5][2] = {{0U,0U},{0U,0U},{0U,0U},{0U,0U},{0U,0U}};
    struct S1 l_307 = {0x2A31CB77L,0xF6,4294967288U,0xFC290356UL,21,0xF28B1D9BUL,0x35E6};
    int32_t l_323 = (-9);
    int32_t l_328 = 0xFC89070EUL;
    int32_t l_329 = (-2);
    int32_t l_330 = 0xAC6D7CA5UL;
    int32_t l_331 = (-9);
    // Pointers to const: the objects can be read through l_350 and l_349 but not modified,
    // although g_255 itself is writable by name.
    const struct S1 *l_350[4] = {&g_255[1][0][2],&g_255[1][0][2],&g_255[1][0][2],&g_255[1][0][2]};
    const struct S1 **l_349 = &l_350[3];
    uint32_t l_386 = 0x0DC9828DL;
    uint32_t l_416 = 0U;
    uint8_t l_421[4][3] = {{255U,255U,0xC9},{255U,255U,0xC9},{255U,255U,0xC9},{255U,255U,0xC9}};
    int32_t l_428 = 5;
    int32_t l_431[5][3][2] = {{{(-5),0x2A1042DBL},{5,0x2A1042DBL},{(-5),0xABDAFC4DUL}},{{0xABDAFC4DUL,(-5)},{0x2A1042DBL,5},{0x2A1042DBL,(-5)}},{{0xABDAFC4DUL,0xABDAFC4DUL},{(-5),0x2A1042DBL},{5,0x2A1042DBL}},{{(-5),0xABDAFC4DUL},{0xABDAFC4DUL,(-5)},{0x2A1042DBL,5}},{{0x2A1042DBL,(-5)},{0xABDAFC4DUL,0xABDAFC4DUL},{(-5),0x2A1042DBL}}};
    // Set to zero by the loop below, and it must be set before the --l_457[0] further down, which
    // turns 0 into 4294967295.
    uint32_t l_457[3];
    struct S3 *l_501 = &g_35;
    struct S3 *l_502 = &g_35;
    int16_t *l_504 = &g_111;
    int16_t **l_503 = &l_504;
    int i, j, k;
    for (i = 0; i < 3; i++)
        l_457[i] = 0U;
    // p_9 is a uint8_t, so -2 is stored as 254 and passes the > 43 test. An increment from 255
    // would wrap to 0 and end the loop.
    for (p_9 = (-2); (p_9 > 43); ++p_9)
    { 
        struct S3 l_32[5] = {{56},{56},{56},{56},{56}};
        uint16_t *l_288 = &g_113;
        uint16_t *l_290 = &g_255[1][0][2].f6;
        int32_t l_324 = (-1);
        int32_t l_342 = (-1);
        int16_t *l_355 = &g_165[1][0];
        uint32_t * const l_380[5] = {&g_275.f6,&g_275.f6,&g_275.f6,&g_275.f6,&g_275.f6};
        volatile struct S2 *l_390[2];
        volatile struct S2 **l_389 = &l_390[1];
        int i;
        for (i = 0; i < 2; i++)
            l_390[i] = &g_256[0][1][1];
        // g_11 starts at 1, passes the test, and the body returns at once, so the decrement does
        // not run.
        for (g_11 = 1; (g_11 >= 0); g_11 -= 1)
        { 
            int i, j;
            // With g_11 equal to 1 this reads l_15[3][1], inside the 5 by 2 bounds. If the start
            // value of g_11 changes, g_11 + 2 must stay below 5 and g_11 below 2.
            return l_15[(g_11 + 2)][g_11];
        }
        if (l_15[0][0])
            break;
        // Counts upward from -24 and stops at exactly 0. The test is !=, so a step other than 1
        // could miss the end value.
        for (g_11 = (-24); (g_11 != 0); g_11++)
        { 
            // l_33 points into l_32 and l_34 at g_35. The chained assignment in the call below
            // therefore copies l_32[4], value 56, onto itself and then into g_35.
            struct S3 *l_33 = &l_32[4];
            struct S3 *l_34 = &g_35;
            uint16_t *l_48 = &g_49;
            uint16_t **l_69[1];
            // Starts at g_79 and is moved to g_262 in a branch below. Later writes through *l_78
            // reach whichever of the two is current.
            int32_t *l_78 = &g_79;
            int16_t *l_110 = &g_111;
            uint16_t *l_289 = (void*)0;
            struct S3 *l_291 = &l_32[3];
            struct S1 l_308 = {4294967290U,4U,0xDB002964UL,0x67D04A4EL,7,0x31292AC5L,1U};
            int32_t *l_309[1];
            uint32_t l_332 = 0x2E187AD1L;
            int16_t **l_354[3];
            uint32_t l_356 = 3U;
            uint8_t *l_367 = &g_229;
            int8_t *l_385 = &g_205;
            uint8_t *l_387 = (void*)0;
            uint8_t *l_388 = &g_275.f1;
            int i;
            for (i = 0; i < 1; i++)
                l_69[i] = (void*)0;
            for (i = 0; i < 1; i++)
                l_309[i] = &g_262;
            for (i = 0; i < 3; i++)
                l_354[i] = &l_110;
            // Arguments are evaluated before a call, so the innermost functions run first:
            // func_64, func_58, func_52, func_36, func_27, then func_18. On the way g_70 becomes
            // &g_49, l_288 and l_289 become null, and g_49 is incremented. The comma before 7
            // drops the func_36 comparison, so func_27 gets 0x12 == 7, which is 0. func_18 returns
            // l_307.f6, so g_262 is XORed with 0x35E6.
            g_262 ^= func_18((safe_add_func_uint8_t_u_u((safe_sub_func_int32_t_s_s(0x88AD88CAUL, func_27(g_11, (0x12 == ((safe_unary_minus_func_uint16_t_u((((*l_34) = ((*l_33) = l_32[4])) , (func_36(((safe_mul_func_int8_t_s_s((&l_32[3] == ((safe_div_func_uint8_t_u_u((safe_lshift_func_uint16_t_u_u((++(*l_48)), ((l_289 = (l_288 = ((func_52(((*l_110) = func_58(((*l_78) = (func_64(g_11, l_48, (g_70 = l_48), g_11) > g_74)), g_35, g_11, g_11, g_80)), g_35.f0, &l_32[1], g_35.f0, p_9) , g_256[0][1][1].f1) , (void*)0))) == l_290))), (-4))) , (void*)0)), g_267.f6)) , g_286.f3), l_291, p_10, &g_35, g_255[1][0][2]) != 0x553DE224L)))) , 7)), l_15[3][1]))), p_9)), l_307, l_308, p_9);
            (*g_73) = (safe_mod_func_uint16_t_u_u((safe_rshift_func_int16_t_s_s((p_10 > 0x7F3BF8DCL), 0)), p_9));
            // Covers 24 to 39, sixteen values. A continue in the body still executes the increment
            // of g_275.f6.
            for (g_275.f6 = 24; (g_275.f6 <= 39); ++g_275.f6)
            { 
                // Alias of l_15[1][0]. The store through l_318 in the condition below changes the
                // array that the last statement of the outer loop reads.
                uint32_t *l_318 = &l_15[1][0];
                int32_t l_322 = 0x9A81AE1DUL;
                int32_t l_327 = 0;
                uint8_t *l_339 = (void*)0;
                uint8_t *l_340[3][2][3];
                int32_t l_343 = (-7);
                int i, j, k;
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 2; j++)
                    {
                        for (k = 0; k < 3; k++)
                            l_340[i][j][k] = (void*)0;
                    }
                }
                (*l_78) &= p_9;
                // Besides testing, this writes g_275.f5 to l_15[1][0] and -1 to *l_78. The -1
                // becomes the divisor 4294967295, so the remainder equals g_275.f5 unless that is
                // also 4294967295, which gives 0.
                if ((safe_mod_func_uint32_t_u_u(((*l_318) = g_275.f5), ((*l_78) = (-1)))))
                { 
                    int32_t l_319[5][5][1] = {{{0x6EC8754FL},{3},{0x6EC8754FL},{1},{3}},{{0xBCB8C2FDUL},{0xBCB8C2FDUL},{3},{1},{0x6EC8754FL}},{{3},{0x6EC8754FL},{1},{3},{0xBCB8C2FDUL}},{{0xBCB8C2FDUL},{3},{1},{0x6EC8754FL},{3}},{{0x6EC8754FL},{1},{3},{0xBCB8C2FDUL},{0xBCB8C2FDUL}}};
                    int32_t l_320 = 0x54859BE3L;
                    int32_t l_321 = (-6);
                    int32_t l_325 = 0x07E70221L;
                    int32_t l_326[3][5][5] = {{{1,0x25A29FD0L,1,(-1),1},{1,0x95163E3CUL,0xA92E8986UL,1,0xA92E8986UL},{0,(-4),8,0x25A29FD0L,0},{0,0x0AC5AAA7L,0xA92E8986UL,0xA92E8986UL,0x0AC5AAA7L},{0,0x01DC1997L,0xA9EB540BUL,(-1),5}},{{0x95163E3CUL,0xA92E8986UL,1,0xA92E8986UL,0x95163E3CUL},{0xA9EB540BUL,8,8,0x5D4E9E3DL,1},{0x95163E3CUL,(-2),(-2),0x95163E3CUL,0x869FAFD0UL},{(-10),0x01DC1997L,0,8,1},{6,0x95163E3CUL,6,0x869FAFD0UL,0x95163E3CUL}},{{1,1,5,8,5},{0,0,1,0x95163E3CUL,0xA92E8986UL},{0xA9EB540BUL,(-1),5,0x5D4E9E3DL,(-10)},{0xA92E8986UL,(-2),6,0xA92E8986UL,0x869FAFD0UL},{1,(-1),0,(-1),1}}};
                    int i, j, k;
                    l_332++;
                }
                else
                { 
                    uint8_t *l_335 = (void*)0;
                    int32_t *l_336 = &g_262;
                    // g_275.f1 receives a 0 or 1 first. The comma then yields l_336, so from here
                    // on *l_78 means g_262.
                    l_78 = ((g_275.f1 = (p_10 || l_324)) , l_336);
                    (*l_78) = (p_10 , p_9);
                    if (l_322)
                        continue;
                    (*g_73) = p_9;
                }
                (*g_73) = (safe_lshift_func_uint8_t_u_u(((*l_78) = 2U), 3));
                if (l_307.f2)
                    continue;
                for (l_330 = 0; (l_330 >= 0); l_330 -= 1)
                { 
                    int32_t l_341[4] = {0x4DF102CBL,0x4DF102CBL,0x4DF102CBL,0x4DF102CBL};
                    int i;
                    g_344[1]++;
                }
            }
            // Compares two pointers and then two 0 or 1 style results, so the mask is 0 or 1 and
            // g_267.f4 keeps at most its lowest bit. l_355 is redirected to g_111 inside the
            // expression.
            g_267.f4 &= ((l_78 == ((*g_276) , l_309[0])) >= (safe_sub_func_int32_t_s_s(((void*)0 == l_349), (((((safe_rshift_func_int16_t_s_s(0xF8F0, ((safe_unary_minus_func_int16_t_s(((*l_78) && (0x4A2ECB4CL <= ((l_355 = l_110) == l_288))))) < (*l_78)))) || 7) <= (*l_78)) & l_324) ^ l_356))));
            // Reads *g_70, so it must follow the call above that sets the pointer. It also copies
            // the low byte of g_74 to g_229, ANDs that value into l_329 and XORs the result into
            // g_275.f4.
            g_267.f4 &= (safe_mul_func_int16_t_s_s((safe_div_func_uint32_t_u_u((safe_mod_func_int8_t_s_s(((safe_unary_minus_func_int16_t_s(((g_275.f4 ^= (+(l_329 &= ((*l_367) = g_74)))) && (p_10 , (g_255[1][0][0] , ((((*l_388) &= ((0xC4 != ((safe_sub_func_uint8_t_u_u((p_9 | (safe_rshift_func_uint16_t_u_s(((safe_div_func_uint16_t_u_u((safe_sub_func_int16_t_s_s((((((safe_lshift_func_uint16_t_u_u(((((safe_add_func_int16_t_s_s(((((void*)0 != l_380[4]) , (safe_add_func_uint16_t_u_u((safe_lshift_func_int16_t_s_s(((l_307.f4 < (((((((*l_385) |= 0) & l_32[4].f0) > g_111) <= g_255[1][0][2].f4) | 0xE9A4) != p_10)) , 0x2CBB), g_262)), g_49))) , 7), l_324)) , 0xF38D) != 65530U) | 255U), l_307.f2)) >= 0U) <= g_165[1][0]) < 0x6D1C) , p_10), l_307.f5)), p_10)) > p_9), l_386))), g_11)) < (*g_70))) > p_10)) >= 0x5F) > p_9)))))) || (*g_70)), 0xC5)), g_49)), l_15[1][0]));
        }
        (*l_389) = &g_256[0][1][1];
    }
    // Together with the inner loop this sets the 2 by 4 array g_165 to 1. The bounds must match
    // the array.
    for (l_328 = 0; l_328 < 2; l_328 += 1)
    {
        // A global volatile field serves as the column counter, so g_267.f0 is left at 4 once the
        // row is done.
        for (g_267.f0 = 0; g_267.f0 < 4; g_267.f0 += 1)
        {
            g_165[l_328][g_267.f0] = 1;
        }
    }
    // Steps by 4 from 0 to 52, fourteen values, and stops at 56. A return inside the body can end
    // it sooner.
    for (l_386 = 0; (l_386 <= 54); l_386 = safe_add_func_int16_t_s_s(l_386, 4))
    { 
        struct S2 *l_397 = &g_398[1][0][0];
        int32_t l_406[4][1][4] = {{{(-1),(-1),0x1D15DDF0L,7}},{{0xEBC8C071UL,0x76F95C10L,0xEBC8C071UL,0x1D15DDF0L}},{{0xEBC8C071UL,0x1D15DDF0L,0x1D15DDF0L,0xEBC8C071UL}},{{(-1),0x1D15DDF0L,7,0x1D15DDF0L}}};
        uint8_t l_469 = 253U;
        uint32_t l_486 = 0x8C7E6524UL;
        uint32_t l_489 = 0xECD71852UL;
        struct S3 **l_497 = (void*)0;
        struct S3 **l_498 = &g_187;
        struct S3 **l_499 = &g_187;
        struct S3 **l_500 = &g_187;
        int8_t *l_514 = &g_134;
        int8_t *l_517[2][3];
        // Uninitialised until the loops below store &g_205 in each entry.
        int32_t *l_518 = &l_406[3][0][1];
        int i, j, k;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 3; j++)
                l_517[i][j] = &g_205;
        }
        // g_275.f6 is unsigned, so -6 is stored as 4294967290. The test against 50 is therefore
        // false, and the field keeps that large value when control moves on.
        for (g_275.f6 = (-6); (g_275.f6 <= 50); g_275.f6 = safe_add_func_int32_t_s_s(g_275.f6, 8))
        { 
            int32_t *l_400[2][3][1] = {{{&l_329},{&g_267.f4},{&l_329}},{{&l_329},{&g_267.f4},{&l_329}}};
            int32_t l_430 = 0;
            struct S3 l_451 = {76};
            struct S1 *l_452 = (void*)0;
            int i, j, k;
            // The two pointers refer to different arrays, so l_323 becomes 1. The comma reads the
            // volatile struct g_399 and discards it.
            if ((safe_add_func_int32_t_s_s((l_323 = (l_397 != (g_399 , &g_256[0][1][1]))), g_113)))
            { 
                uint32_t l_402 = 5U;
                uint8_t l_411 = 248U;
                struct S1 *l_414 = &g_255[1][0][2];
                struct S1 **l_413 = &l_414;
                int32_t l_415[3][4][1];
                int i, j, k;
                for (i = 0; i < 3; i++)
                {
                    for (j = 0; j < 4; j++)
                    {
                        for (k = 0; k < 1; k++)
                            l_415[i][j][k] = 0x5FCF0AF7L;
                    }
                }
                // A global field is the index into g_344, so its limit of 1 must stay tied to the
                // two elements of that array.
                for (g_267.f5 = 0; (g_267.f5 <= 1); g_267.f5 += 1)
                { 
                    int32_t **l_401 = &l_400[0][0][0];
                    int i;
                    (*l_401) = l_400[0][1][0];
                    l_330 = g_344[g_267.f5];
                }
                l_402++;
                // Stores and tests the lowest bit. The starting value 0x1D15DDF0 is even, so the
                // element becomes 0 and the else block is selected.
                if ((g_405[0] , (l_406[3][0][1] &= 1)))
                { 
                    l_406[3][0][2] &= (p_9 & g_256[0][1][1].f1);
                    if (p_10)
                        continue;
                    return p_10;
                }
                else
                { 
                    uint32_t l_412 = 0U;
                    (*g_73) = ((safe_mul_func_uint8_t_u_u(g_344[0], ((g_255[1][0][2].f1 != (safe_rshift_func_uint8_t_u_u(l_411, ((g_399.f0 || 4294967295U) >= (l_412 = 0xDB3BD396UL))))) ^ g_250))) > (l_413 == &l_350[3]));
                    if (l_307.f0)
                        continue;
                }
                --l_416;
                // The step of 9 gives the values 15 and 24, and the next one, 33, ends the loop.
                for (l_330 = 15; (l_330 <= 24); l_330 = safe_add_func_uint16_t_u_u(l_330, 9))
                { 
                    int32_t *l_424 = &l_323;
                    int32_t l_425 = 0x3BA32330L;
                    int32_t l_426 = 0xB2AF48BFUL;
                    int32_t l_427[5][4][5] = {{{0x8B43348EUL,1,1,0x21575FBEL,0x21575FBEL},{1,0x0E5ED78AL,1,0x2B809B9FL,8},{1,0x21575FBEL,1,(-10),0x27F89A31L},{8,(-1),0x2B10520EL,0x2B10520EL,(-1)}},{{1,1,1,0x27F89A31L,4},{0x0E5ED78AL,8,1,0x6D13433AL,(-4)},{0x112C664AL,1,1,0x112C664AL,0},{0x0E5ED78AL,0x2B10520EL,0xAD7AA86DUL,0x4D85FB4CL,0x6D13433AL}},{{1,0xACC8447BUL,0x4DEA00D8L,1,0x4DEA00D8L},{8,8,0x6D13433AL,0x4D85FB4CL,0xAD7AA86DUL},{1,(-10),0,0x112C664AL,1},{1,0x6D13433AL,(-4),0x6D13433AL,1}},{{0x8B43348EUL,(-10),4,0x27F89A31L,1},{0x4D85FB4CL,8,(-1),0x2B10520EL,0x2B10520EL},{0x27F89A31L,0xACC8447BUL,0x27F89A31L,(-10),1},{0x927CE2D4UL,0x2B10520EL,8,0x2B809B9FL,1}},{{1,1,0x21575FBEL,0x21575FBEL,1},{(-1),8,8,1,0xAD7AA86DUL},{0xACC8447BUL,1,0x27F89A31L,0,0x4DEA00D8L},{6,(-1),(-1),6,0x6D13433AL}}};
                    int16_t l_429 = 7;
                    int i, j, k;
                    --l_421[3][2];
                    l_424 = &l_415[1][3][0];
                    if (p_9)
                        continue;
                    --g_434;
                }
            }
            else
            { 
                int8_t l_454 = 0xB7;
                int32_t **l_461 = &l_400[0][1][0];
                // 0 >= 19 is false at the first test, so what remains of this header is l_328 = 0.
                for (l_328 = 0; (l_328 >= 19); l_328 = safe_add_func_int32_t_s_s(l_328, 9))
                { 
                    struct S1 *l_441 = (void*)0;
                    struct S1 **l_440 = &l_441;
                    int32_t l_455 = 0x6758FC7CL;
                    int32_t l_456 = 0x9EA63EA5UL;
                    // p_10 is replaced by a 0 or 1 from the inner ||, so the value returned by
                    // func_8 can differ from its argument. g_165[1][3] is masked and supplies a
                    // shift operand in the same expression.
                    g_275.f4 ^= ((g_439 , l_440) != ((safe_mod_func_int8_t_s_s((((safe_rshift_func_int8_t_s_s(p_10, 1)) && (+((p_10 = ((safe_lshift_func_uint8_t_u_u((safe_lshift_func_int16_t_s_u((g_165[1][3] &= 0xD053), l_428)), ((l_451 , (((-8) != (g_111 , p_10)) , l_452)) != &g_255[1][0][2]))) || p_9)) & p_9))) || l_406[2][0][3]), p_9)) , g_453));
                    (*g_73) &= p_9;
                    --l_457[0];
                }
                (*l_461) = &l_406[3][0][1];
                (*l_461) = l_400[0][0][0];
                // Counts from -8 to 17, twenty-six passes. In the body, AND with 0 clears g_74,
                // and ORing *l_464 with 1 makes g_79 odd.
                for (g_267.f4 = (-8); (g_267.f4 < 18); g_267.f4++)
                { 
                    int32_t *l_464 = &g_79;
                    (*l_461) = l_464;
                    (*l_461) = l_400[0][0][0];
                    (*g_73) &= (0 & g_275.f4);
                    (*l_464) |= 1;
                    l_406[3][0][1] ^= ((safe_sub_func_uint8_t_u_u(g_267.f5, (g_111 , 8))) < (g_267.f4 != (safe_mod_func_int8_t_s_s(g_286.f1, g_398[1][0][0].f1))));
                }
            }
            --l_469;
        }
        for (l_416 = 0; (l_416 != 23); l_416++)
        { 
            struct S0 *l_474 = &g_275;
            struct S2 **l_475 = &l_397;
            int32_t l_483 = 0xC7F10669UL;
            int32_t l_484 = 0x541EF07CL;
            int32_t l_485 = 0xEB6CDE9FUL;
            (*l_474) = (*g_276);
            (*l_475) = &g_398[0][0][0];
            (*g_476) = &l_406[3][0][1];
            // Two passes, for 0 and 1, leave g_138 at 2. l_486 is unsigned and grows by one per
            // pass.
            for (g_138 = 0; (g_138 <= 1); g_138 += 1)
            { 
                int8_t l_477[1][4][3] = {{{0x76,0x76,0x76},{0xD7,0xD7,0xD7},{0x76,0x76,0x76},{0xD7,0xD7,0xD7}}};
                int32_t l_478 = 0x25E7F6C5L;
                int32_t l_479[5] = {0xAF165E99UL,0xAF165E99UL,0xAF165E99UL,0xAF165E99UL,0xAF165E99UL};
                int32_t *l_480 = &l_329;
                int32_t *l_481 = &l_479[4];
                int32_t *l_482[1][3];
                int i, j, k;
                for (i = 0; i < 1; i++)
                {
                    for (j = 0; j < 3; j++)
                        l_482[i][j] = &l_431[1][0][0];
                }
                l_486++;
            }
        }
        (*l_518) &= (((void*)0 != &g_405[0]) == (l_489 != (!(g_205 &= (g_432 = (safe_rshift_func_int8_t_s_s(((*l_397) , ((safe_mul_func_uint16_t_u_u((((safe_mul_func_int16_t_s_s(((l_501 = &g_35) == l_502), ((l_503 = l_503) != (g_516 = ((safe_add_func_int16_t_s_s((~((safe_div_func_uint8_t_u_u((((safe_add_func_int8_t_s_s((safe_div_func_uint8_t_u_u((((*l_514) = g_275.f2) >= (!l_469)), 247U)), p_9)) == g_262) && g_275.f2), g_113)) != l_428)), 65527U)) , (void*)0))))) > p_9) && p_10), p_10)) < p_10)), 4)))))));
    }
    // The signed byte is converted to uint16_t, so a negative value becomes large: -22 would be
    // returned as 65514.
    return p_10;
}



// The other parameters have no effect on the result, yet their argument expressions are still
// evaluated by the caller. func_8 relies on that for its nested calls. Both structs arrive as
// copies.
static int32_t  func_18(uint32_t  p_19, struct S1  p_20, struct S1  p_21, int8_t  p_22)
{ 
    return p_20.f6;
}



static int32_t  func_27(int32_t  p_28, int8_t  p_29, uint32_t  p_30)
{ 
    struct S1 *l_302 = (void*)0;
    struct S1 **l_304 = &l_302;
    uint32_t l_306[3][2] = {{0xB6EAE9B2UL,0xB6EAE9B2UL},{0xB6EAE9B2UL,0xB6EAE9B2UL},{0xB6EAE9B2UL,0xB6EAE9B2UL}};
    int i, j;
    (*l_304) = l_302;
    (*g_305) = &p_28;
    (*l_304) = (*l_304);
    // The result does not depend on the arguments. 0xB6EAE9B2 exceeds INT32_MAX, and the usual
    // conversion to int32_t gives -1226118734.
    return l_306[1][1];
}



// Returns g_49 as it stands after the arguments have been evaluated, so an increment made in an
// argument is already included. From 65535 such an increment gives 0.
static const uint32_t  func_36(const int8_t  p_37, struct S3 * p_38, uint16_t  p_39, struct S3 * p_40, const struct S1  p_41)
{ 
    uint32_t l_292[4][2] = {{0U,4294967288U},{0U,0U},{4294967288U,0U},{0U,4294967288U}};
    int32_t *l_295 = &g_255[1][0][2].f3;
    int32_t *l_296 = (void*)0;
    int32_t l_297 = (-7);
    int32_t *l_298[1][4][5] = {{{&g_262,&g_262,&g_255[1][0][2].f3,&g_262,&g_262},{&g_267.f4,&g_267.f4,&g_267.f4,&g_267.f4,&g_267.f4},{&g_262,(void*)0,(void*)0,&g_262,(void*)0},{&g_267.f4,&g_267.f4,&l_297,&g_267.f4,&g_267.f4}}};
    uint32_t l_299 = 4294967295U;
    int i, j, k;
    // Unsigned arithmetic: 0 wraps to 4294967295. Only this local array is affected.
    l_292[0][0]--;
    l_299--;
    return g_49;
}



// Changes globals directly and through l_112, l_137, l_142 and l_145, and returns a struct S1 by
// value. The caller in func_8 discards that struct with a comma, so its interest there lies in the
// side effects.
static struct S1  func_52(int16_t  p_53, int8_t  p_54, struct S3 * p_55, int32_t  p_56, int32_t  p_57)
{ 
    int32_t *l_112[3];
    const uint16_t *l_121 = (void*)0;
    const uint16_t **l_120 = &l_121;
    struct S3 l_125 = {52};
    uint16_t *l_135 = (void*)0;
    uint16_t *l_136 = (void*)0;
    uint16_t *l_137 = &g_138;
    uint32_t l_139 = 4294967295U;
    uint16_t *l_142 = &g_113;
    int16_t *l_145[3][1];
    // Gives indirect access to l_112[0], so **l_155 reads g_79 until a branch below redirects that
    // entry.
    int32_t **l_155 = &l_112[0];
    int32_t l_156 = (-8);
    int32_t l_166 = 0;
    int8_t *l_226 = &g_134;
    int8_t l_230 = 0x89;
    const struct S1 l_268 = {0x5B8E6694L,254U,0xC66CA542UL,0x102FA715L,73,0U,0U};
    int32_t *l_274 = (void*)0;
    uint16_t **l_279 = &l_136;
    volatile struct S0 *l_287 = &g_286;
    int i, j;
    for (i = 0; i < 3; i++)
        l_112[i] = &g_79;
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 1; j++)
            l_145[i][j] = &g_111;
    }
    // An unsigned decrement: the initial 1 becomes 0, and a further one would wrap to 65535.
    --g_113;
    (*g_73) = (g_79 = 0x6B667A95L);
    // The comma discards the safe_mod result, so what is ORed into g_79 is (p_57 != 255) / p_57.
    // For p_57 = 254 that is 1 / 254 = 0, while p_57 = 0 gives 1 because the wrapper returns the
    // dividend. The discarded part still updates g_134, g_113 and g_138.
    g_79 |= (safe_div_func_uint32_t_u_u((((safe_mod_func_uint16_t_u_u((p_54 ^ (((l_120 != (void*)0) , (((*l_137) = (safe_unary_minus_func_int16_t_s((safe_sub_func_uint16_t_u_u((g_113 = (((l_125 , 0U) , p_57) < (((g_35.f0 , ((safe_lshift_func_uint8_t_u_s(((safe_rshift_func_uint8_t_u_u((g_134 &= (safe_add_func_int8_t_s_s((p_53 | (safe_add_func_uint8_t_u_u((l_112[0] != (void*)0), p_57))), 0U))), p_56)) != (-8)), 3)) >= 1U)) ^ 7U) | 8U))), 0x474F))))) && g_11)) , (*g_73))), l_139)) , p_57) != 255U), p_57));
    // Stores to g_111, g_113 and l_156 happen while the condition is computed. The right factor
    // ends in a comma with **l_155, so l_166 is XORed with g_79. The branch depends on the low 16
    // bits of the product, so a nonzero product that is a multiple of 65536 still counts as false.
    if ((safe_mul_func_int16_t_s_s((g_111 = (g_138 | ((++(*l_142)) | p_53))), (l_166 ^= ((safe_sub_func_int8_t_s_s((!((safe_sub_func_int32_t_s_s((safe_lshift_func_int8_t_s_u(((l_156 = (safe_lshift_func_uint8_t_u_u((((*l_155) = l_112[0]) == (void*)0), 6))) == p_54), (g_79 , (safe_lshift_func_uint8_t_u_u((((safe_lshift_func_uint8_t_u_s((!(safe_rshift_func_uint16_t_u_u(p_54, (g_165[1][0] |= (!l_139))))), 3)) || (4294967295U <= p_56)) >= p_57), g_79))))), p_56)) != g_105)), 0x55)) , (**l_155))))))
    { 
        int32_t *l_167 = &l_156;
        const int32_t *l_249 = &g_250;
        int8_t l_277[1];
        int i;
        for (i = 0; i < 1; i++)
            l_277[i] = (-1);
        (*g_168) = ((*l_155) = l_167);
        // l_166 is set to -23 and -23 >= 22 is false, so the value computed by the condition above
        // is replaced and the loop ends at once.
        for (l_166 = (-23); (l_166 >= 22); ++l_166)
        { 
            struct S1 l_178 = {4294967290U,255U,0xDA3A84B1UL,-2,86,1U,0x6B8A};
            struct S3 *l_189 = &g_35;
            struct S3 **l_188 = &l_189;
            const int32_t l_190 = (-5);
            uint16_t **l_213 = &g_80;
            int32_t **l_257 = (void*)0;
            int8_t l_273 = 0x5E;
            l_178.f3 = (p_54 >= (safe_sub_func_int8_t_s_s(p_56, (safe_mod_func_uint8_t_u_u((safe_div_func_int16_t_s_s((~(l_178 , l_178.f0)), (safe_add_func_int8_t_s_s(((((++(*l_137)) > (safe_rshift_func_uint16_t_u_u(l_178.f5, 11))) , (g_111 == 0x3F781529L)) || (((*l_188) = (g_187 = &l_125)) != &g_35)), p_57)))), l_190)))));
        }
    }
    else
    { 
        struct S1 l_278[3] = {{0U,1U,0x2CD8DC90L,1,22,0x2EFBFD07L,5U},{0U,1U,0x2CD8DC90L,1,22,0x2EFBFD07L,5U},{0U,1U,0x2CD8DC90L,1,22,0x2EFBFD07L,5U}};
        int i;
        // Returns a copy, so the local array may disappear safely. This path bypasses the final
        // store to g_286.
        return l_278[2];
    }
    (*l_287) = ((p_57 <= ((((*l_279) = l_142) == (*l_120)) | (safe_rshift_func_int8_t_s_s((0xBC837372UL | ((p_53 = g_74) && (safe_add_func_int8_t_s_s((g_255[0][1][2] , (((**l_155) > (p_54 == (safe_mod_func_uint16_t_u_u((&g_11 == (void*)0), g_105)))) ^ (**l_155))), 1)))), p_54)))) , g_286);
    // The statement above sets l_136 to &g_113 and p_53 to g_74, then assigns g_286 to itself
    // through l_287. The returned struct is a snapshot, and later changes to g_255 do not reach
    // it.
    return g_255[1][0][2];
}



// The struct p_60 is passed by value, so the global g_35 used as its argument cannot be changed
// through it.
static int16_t  func_58(int32_t  p_59, struct S3  p_60, int32_t  p_61, int32_t  p_62, uint16_t * p_63)
{ 
    int16_t l_85 = (-4);
    int32_t l_102 = (-1);
lbl_109:
    // g_79 is set to 0 before 0 == 24 fails. This overwrites the value that func_8 stored in g_79
    // while evaluating the first argument.
    for (g_79 = 0; (g_79 == 24); ++g_79)
    { 
        return p_60.f0;
    }
    // -17 > -8 is false, so p_61 becomes -17 and control passes on without entering the body.
    for (p_61 = (-17); (p_61 > (-8)); p_61 = safe_add_func_uint32_t_u_u(p_61, 1))
    { 
        // The volatile qualifiers must match those of g_86 for the pointer assignment below to be
        // valid without a cast.
        volatile struct S3 * volatile *l_87 = &g_88;
        int32_t l_104 = 0;
        int32_t l_108 = 0;
        // The comma reads g_79 and discards it. l_85 alone decides, and its value -4 counts as
        // true.
        if ((g_79 , l_85))
        { 
            l_87 = g_86;
            (*g_89) = &p_62;
            (*g_73) |= 2;
        }
        else
        { 
            int32_t *l_91 = (void*)0;
            int32_t *l_92 = (void*)0;
            int32_t *l_93 = &g_79;
            int32_t *l_94 = &g_79;
            int32_t *l_95 = &g_79;
            int32_t *l_96 = &g_79;
            int32_t *l_97 = &g_79;
            int32_t *l_98 = (void*)0;
            int32_t *l_99 = &g_79;
            int32_t *l_100 = &g_79;
            int32_t *l_101 = &g_79;
            int32_t *l_103[2][5][2] = {{{&g_79,&l_102},{&g_79,&g_79},{&l_102,&l_102},{&l_102,&g_79},{&g_79,&l_102}},{{&g_79,&l_102},{&g_79,&g_79},{&l_102,&l_102},{&l_102,&g_79},{&g_79,&l_102}}};
            int i, j, k;
            // Decrements a volatile uint16_t, which is one read and one write. The initial 0xFD6C
            // would become 0xFD6B.
            --g_105;
            (*l_94) &= l_108;
        }
    }
    if (l_85)
        goto lbl_109;
    return l_102;
}



// The uint8_t parameter turns the loop's start value -16 into 240. 240 < 6 is false, so the result
// is the constant l_77, which is 1.
static uint32_t  func_64(uint32_t  p_65, uint16_t * p_66, uint16_t * p_67, uint8_t  p_68)
{ 
    uint16_t l_77 = 1U;
    for (p_68 = (-16); (p_68 < 6); ++p_68)
    { 
        volatile int32_t **l_76 = &g_73;
        (*l_76) = g_73;
    }
    return l_77;
}





int main (void)
{
    int i, j, k;
    // Zero turns off the printing of a running checksum after each variable. It is passed
    // unchanged to the CRC calls and to the final report.
    int print_hash_value = 0;
    platform_main_begin();
    // Must come before the first transparent_crc call, because those calls look up the table built
    // here.
    crc32_gentab();
    // The return value is dropped, so a change in func_1 shows up in the checksum only through the
    // globals it writes.
    func_1();
    // Each call continues the same running CRC, so reordering, adding or removing one changes the
    // final number. g_11 arrives here as 1.
    transparent_crc(g_11, "g_11", print_hash_value);
    transparent_crc(g_35.f0, "g_35.f0", print_hash_value);
    transparent_crc(g_49, "g_49", print_hash_value);
    transparent_crc(g_74, "g_74", print_hash_value);
    transparent_crc(g_79, "g_79", print_hash_value);
    transparent_crc(g_105, "g_105", print_hash_value);
    transparent_crc(g_111, "g_111", print_hash_value);
    // Holds 12, left by the header of the g_113 loop in func_1.
    transparent_crc(g_113, "g_113", print_hash_value);
    transparent_crc(g_134, "g_134", print_hash_value);
    transparent_crc(g_138, "g_138", print_hash_value);
    // Bounds repeat the declared 2 by 4 size of g_165 and must change with it.
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
        {
            transparent_crc(g_165[i][j], "g_165[i][j]", print_hash_value);

        }
    }
    // Holds -1, stored by the second last group of writes in func_1.
    transparent_crc(g_205, "g_205", print_hash_value);
    transparent_crc(g_229, "g_229", print_hash_value);
    transparent_crc(g_248, "g_248", print_hash_value);
    transparent_crc(g_250, "g_250", print_hash_value);
    // Hashing field by field leaves out padding bytes, whose contents are unspecified, and copes
    // with the bit-field f4, whose address cannot be taken. For element [1][0][2], f3 arrives as 1
    // and f6 as 53.
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
        {
            for (k = 0; k < 4; k++)
            {
                transparent_crc(g_255[i][j][k].f0, "g_255[i][j][k].f0", print_hash_value);
                transparent_crc(g_255[i][j][k].f1, "g_255[i][j][k].f1", print_hash_value);
                transparent_crc(g_255[i][j][k].f2, "g_255[i][j][k].f2", print_hash_value);
                transparent_crc(g_255[i][j][k].f3, "g_255[i][j][k].f3", print_hash_value);
                transparent_crc(g_255[i][j][k].f4, "g_255[i][j][k].f4", print_hash_value);
                transparent_crc(g_255[i][j][k].f5, "g_255[i][j][k].f5", print_hash_value);
                transparent_crc(g_255[i][j][k].f6, "g_255[i][j][k].f6", print_hash_value);

            }
        }
    }
    // Walks the 3 by 2 by 2 volatile array, with one read per field as the value is passed.
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 2; j++)
        {
            for (k = 0; k < 2; k++)
            {
                transparent_crc(g_256[i][j][k].f0, "g_256[i][j][k].f0", print_hash_value);
                transparent_crc(g_256[i][j][k].f1, "g_256[i][j][k].f1", print_hash_value);

            }
        }
    }
    transparent_crc(g_262, "g_262", print_hash_value);
    transparent_crc(g_267.f0, "g_267.f0", print_hash_value);
    transparent_crc(g_267.f1, "g_267.f1", print_hash_value);
    transparent_crc(g_267.f2, "g_267.f2", print_hash_value);
    transparent_crc(g_267.f3, "g_267.f3", print_hash_value);
    transparent_crc(g_267.f4, "g_267.f4", print_hash_value);
    transparent_crc(g_267.f5, "g_267.f5", print_hash_value);
    transparent_crc(g_267.f6, "g_267.f6", print_hash_value);
    // func_1 reads this struct on its path without changing it, so its initial values are what
    // gets hashed.
    transparent_crc(g_275.f0, "g_275.f0", print_hash_value);
    transparent_crc(g_275.f1, "g_275.f1", print_hash_value);
    transparent_crc(g_275.f2, "g_275.f2", print_hash_value);
    transparent_crc(g_275.f3, "g_275.f3", print_hash_value);
    transparent_crc(g_275.f4, "g_275.f4", print_hash_value);
    transparent_crc(g_275.f5, "g_275.f5", print_hash_value);
    transparent_crc(g_275.f6, "g_275.f6", print_hash_value);
    transparent_crc(g_286.f0, "g_286.f0", print_hash_value);
    transparent_crc(g_286.f1, "g_286.f1", print_hash_value);
    transparent_crc(g_286.f2, "g_286.f2", print_hash_value);
    transparent_crc(g_286.f3, "g_286.f3", print_hash_value);
    transparent_crc(g_286.f4, "g_286.f4", print_hash_value);
    transparent_crc(g_286.f5, "g_286.f5", print_hash_value);
    transparent_crc(g_286.f6, "g_286.f6", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_344[i], "g_344[i]", print_hash_value);

    }
    // The innermost dimension has one element, so k takes just the value 0.
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 4; j++)
        {
            for (k = 0; k < 1; k++)
            {
                transparent_crc(g_398[i][j][k].f0, "g_398[i][j][k].f0", print_hash_value);
                transparent_crc(g_398[i][j][k].f1, "g_398[i][j][k].f1", print_hash_value);

            }
        }
    }
    transparent_crc(g_399.f0, "g_399.f0", print_hash_value);
    transparent_crc(g_399.f1, "g_399.f1", print_hash_value);
    transparent_crc(g_399.f2, "g_399.f2", print_hash_value);
    transparent_crc(g_399.f3, "g_399.f3", print_hash_value);
    transparent_crc(g_399.f4, "g_399.f4", print_hash_value);
    transparent_crc(g_399.f5, "g_399.f5", print_hash_value);
    transparent_crc(g_399.f6, "g_399.f6", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_405[i].f0, "g_405[i].f0", print_hash_value);
        transparent_crc(g_405[i].f1, "g_405[i].f1", print_hash_value);

    }
    // Changed from 0x3F to 0 by func_1 through l_678.
    transparent_crc(g_432, "g_432", print_hash_value);
    transparent_crc(g_433, "g_433", print_hash_value);
    transparent_crc(g_434, "g_434", print_hash_value);
    transparent_crc(g_439.f0, "g_439.f0", print_hash_value);
    transparent_crc(g_439.f1, "g_439.f1", print_hash_value);
    transparent_crc(g_520.f0, "g_520.f0", print_hash_value);
    transparent_crc(g_520.f1, "g_520.f1", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 2; j++)
        {
            transparent_crc(g_522[i][j].f0, "g_522[i][j].f0", print_hash_value);
            transparent_crc(g_522[i][j].f1, "g_522[i][j].f1", print_hash_value);

        }
    }
    // Ends as 1: first the mask at lbl_592 gives 1, then the copy of g_74 stores 1 again.
    transparent_crc(g_527, "g_527", print_hash_value);
    transparent_crc(g_531, "g_531", print_hash_value);
    transparent_crc(g_620.f0, "g_620.f0", print_hash_value);
    transparent_crc(g_620.f1, "g_620.f1", print_hash_value);
    // The XOR with 0xFFFFFFFF is the usual final inversion of a CRC-32. It must come after the
    // last transparent_crc call, since later updates would not be part of the reported value.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
