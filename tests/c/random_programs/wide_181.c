/* models: ts tl ss sl ms ml ls ll hs hl */
// Options:   --seed 181 --no-longlong --no-math64 --no-float --no-argc --no-hash-value-printf --no-packed-struct --unions --bitfields --max-funcs 8 --max-block-depth 4 --max-block-size 5 --max-array-dim 3 --max-array-len-per-dim 5 --max-struct-fields 8 --max-union-fields 5 --max-pointer-depth 2 --quiet --concise --output program.c

#define NO_LONGLONG

#include "csmith.h"


// Runs one chain of computations over static variables of mixed widths and folds the resulting
// integers into a CRC, so a build that evaluates the C differently ends with a different checksum.
// main prepares the CRC table, calls func_1 once and then hashes the globals one by one. func_1
// reaches the other functions from a single nested expression: func_46 (which calls func_73, then
// func_69), func_43, func_37, func_8 and last func_2. They communicate mostly through globals
// reached under several pointer names. Operand order, short-circuiting and initial values
// therefore all shape the checksum. The safe_ helpers from csmith.h keep overflow, bad shifts and
// zero divisors defined.
static long __undefined;


// f4 is const, so C forbids assigning a whole S0; code has to change single fields or move
// pointers. Widths set the ranges: f5 with 4 signed bits holds -8 to 7, f7 with 10 holds -512 to
// 511, and unsigned f6 holds 0 to 7. Bit-field layout is implementation-defined, so values must be
// read by field, as main does, and not as raw bytes.
struct S0 {
   volatile signed f0 : 9;
   signed f1 : 12;
   volatile unsigned f2 : 15;
   signed f3 : 14;
   const signed f4 : 7;
   volatile signed f5 : 4;
   volatile unsigned f6 : 3;
   signed f7 : 10;
};

// The members share storage, so a store to one shows through the others: after func_2 stores -1 in
// f2, f3 reads 0xFFFF. An initialiser of {0} sets f0, the first member, to a null pointer.
// Functions here take U1 by value, so edits to such a parameter do not reach the caller's object.
union U1 {
   const int8_t * f0;
   int8_t  f1;
   int32_t  f2;
   uint16_t  f3;
};


static union U1 g_35 = {0};
// The pointer itself is volatile, not the union, so each use of g_34 has to reload the address
// even though it is set just here.
static union U1 * volatile g_34 = &g_35;
// Unsigned entries near the top of the range turn into small negatives when stored in signed
// variables: g_53[2][3] is 4294967287, which func_1 stores as -9 and finally returns. func_37
// overwrites g_53[1][0].
static uint32_t g_53[3][5] = {{4294967289U,4294967287U,4294967289U,4294967289U,4294967287U},{0x734E2E0FL,0x9F0DC4B6UL,0x9F0DC4B6UL,0x734E2E0FL,0x9F0DC4B6UL},{4294967287U,4294967287U,1U,4294967287U,4294967287U}};
static int8_t g_56 = 0x39;
// A fixed alias of g_56. A store through *g_55 changes g_56 and also what g_767 sees, so g_56 can
// change without its name appearing in the statement.
static int8_t * const g_55 = &g_56;
static int32_t g_59[3] = {0x25C5395FL,0x25C5395FL,0x25C5395FL};
// Reused as a loop counter in func_73 and func_2 and written through local aliases such as l_285,
// l_343 and l_373, so a new use between calls must not count on its value lasting.
static uint32_t g_66 = 1U;
static int8_t g_98 = (-4);
static int8_t g_100 = 0x3E;
static uint32_t g_120 = 1U;
static int32_t g_154[2][1][1] = {{{(-5)}},{{(-5)}}};
static int32_t * volatile g_161[2][1] = {{(void*)0},{(void*)0}};
// Leads to g_161[0][0], which starts null. Code compares *g_160 with null but does not follow it a
// second level.
static int32_t * volatile *g_160 = &g_161[0][0];
static volatile uint32_t g_184[1] = {4U};
// The address is fixed while the target is volatile, so each *g_183 is a real read of g_184[0].
static volatile uint32_t * const g_183 = &g_184[0];
static uint16_t g_190 = 0x934E;
static int32_t g_215[5] = {(-8),(-8),(-8),(-8),(-8)};
static int16_t g_217 = (-7);
static int8_t g_226 = 0xE6;
// Points at g_226 until func_69 clears it to null, which happens during the first part of func_1.
// Code that runs later cannot dereference it.
static int8_t *g_225 = &g_226;
static uint16_t g_229[5] = {0x8200,0x8200,0x8200,0x8200,0x8200};
static int8_t g_286 = 2;
static uint16_t g_292 = 65526U;
static uint32_t g_376 = 0x7A7378F8L;
// func_8 writes this object through f2, and func_2 returns its address on its main path. Static
// storage keeps that address valid after the return.
static union U1 g_378 = {0};
// The pre-decrement in func_8 takes it from 0xD5 to 0xD4, and that nonzero result is what cuts the
// long || expression there short.
static uint8_t g_380 = 0xD5;
static volatile int32_t **g_403 = (void*)0;
static volatile struct S0 * volatile g_426 = (void*)0;
static volatile uint16_t g_451[1] = {9U};
static volatile uint16_t * volatile g_450[3] = {&g_451[0],&g_451[0],&g_451[0]};
// Three volatile levels: each entry leads to g_450[2], which leads to g_451[0].
static volatile uint16_t * volatile * volatile g_449[1][5][1] = {{{&g_450[2]},{&g_450[2]},{&g_450[2]},{&g_450[2]},{&g_450[2]}}};
static int8_t g_453 = 0;
static struct S0 g_464[3][5] = {{{5,-52,26,95,1,-1,1,5},{4,41,1,48,5,-3,0,-1},{4,41,1,48,5,-3,0,-1},{5,-52,26,95,1,-1,1,5},{-12,14,166,-35,-6,2,1,29}},{{4,41,1,48,5,-3,0,-1},{-10,59,107,96,-7,-3,0,10},{0,31,28,-4,-2,2,0,17},{0,31,28,-4,-2,2,0,17},{-10,59,107,96,-7,-3,0,10}},{{-12,14,166,-35,-6,2,1,29},{15,19,119,75,-4,1,1,23},{0,31,28,-4,-2,2,0,17},{2,-47,12,27,-9,1,0,5},{2,-47,12,27,-9,1,0,5}}};
// A table of pointers into g_464. The second column is &g_464[1][1] throughout, while the first
// alternates between &g_464[0][0] and &g_464[2][2], so many slots alias the same struct.
static struct S0 *g_463[5][5][2] = {{{&g_464[0][0],&g_464[1][1]},{&g_464[2][2],&g_464[1][1]},{&g_464[0][0],&g_464[1][1]},{&g_464[2][2],&g_464[1][1]},{&g_464[0][0],&g_464[1][1]}},{{&g_464[2][2],&g_464[1][1]},{&g_464[0][0],&g_464[1][1]},{&g_464[2][2],&g_464[1][1]},{&g_464[0][0],&g_464[1][1]},{&g_464[2][2],&g_464[1][1]}},{{&g_464[0][0],&g_464[1][1]},{&g_464[2][2],&g_464[1][1]},{&g_464[0][0],&g_464[1][1]},{&g_464[2][2],&g_464[1][1]},{&g_464[0][0],&g_464[1][1]}},{{&g_464[2][2],&g_464[1][1]},{&g_464[0][0],&g_464[1][1]},{&g_464[2][2],&g_464[1][1]},{&g_464[0][0],&g_464[1][1]},{&g_464[2][2],&g_464[1][1]}},{{&g_464[0][0],&g_464[1][1]},{&g_464[2][2],&g_464[1][1]},{&g_464[0][0],&g_464[1][1]},{&g_464[2][2],&g_464[1][1]},{&g_464[0][0],&g_464[1][1]}}};
static struct S0 g_468 = {20,-10,171,15,3,-0,0,14};
static const struct S0 g_473[4] = {{-5,-4,163,44,-1,1,0,-31},{-5,-4,163,44,-1,1,0,-31},{-5,-4,163,44,-1,1,0,-31},{-5,-4,163,44,-1,1,0,-31}};
static int16_t *g_525 = (void*)0;
static int16_t * const *g_524 = &g_525;
// Selects the branch in func_2. At 0 the else branch runs and the result is &g_378; a nonzero
// value gives &g_35 instead.
static int16_t g_528 = 0;
static int32_t g_540 = 0xF069371CUL;
static volatile int8_t g_595 = (-1);
static volatile uint32_t g_609 = 4294967293U;
static volatile struct S0 g_629 = {10,40,46,76,4,-2,0,20};
static volatile uint32_t g_667[1] = {4294967295U};
// Refers to the last element of g_215. func_73 and func_8 reach the same element through l_214 and
// l_410, so g_215[4] carries values from one function to the next.
static int32_t *g_699 = &g_215[4];
// A const volatile pointer: the program may not assign it, yet each use must reload it. g_885 and
// g_1109 lead to the same g_699.
static int32_t ** const  volatile g_698 = &g_699;
static struct S0 g_705 = {18,20,120,-75,-3,1,1,-21};
static int8_t *g_767 = &g_56;
static uint16_t g_768 = 1U;
static struct S0 g_769 = {13,57,76,-127,8,0,1,23};
static volatile int32_t g_779 = 0xD4C2E81AUL;
static int32_t ** volatile g_885 = &g_699;
static volatile uint32_t * volatile *g_908[5] = {(void*)0,(void*)0,(void*)0,(void*)0,(void*)0};
static struct S0 g_961 = {-8,-5,71,-49,-2,0,1,11};
static volatile int32_t g_1004[2] = {0xB8998C8FUL,0xB8998C8FUL};
static struct S0 g_1032 = {0,-5,7,111,8,0,1,-17};
static struct S0 g_1060 = {-6,10,135,89,6,3,1,14};
// Null until func_1 stores the pointer returned by func_2 here.
static union U1 *g_1071 = (void*)0;
// A second name for g_292, so a store through *g_1079 replaces the count that func_43 keeps.
static uint16_t *g_1079 = &g_292;
static int32_t ** volatile g_1109 = &g_699;
static struct S0 * const g_1133 = (void*)0;
// Entries 0 and 2 hold the address of g_1133, a null constant, and entries 1 and 3 are null
// themselves, so there are two different levels at which a null can be met.
static struct S0 * const *g_1132[4][1] = {{&g_1133},{(void*)0},{&g_1133},{(void*)0}};
static const int32_t *g_1176 = &g_59[0];
static const int32_t ** const  volatile g_1175 = &g_1176;
static union U1 ** const  volatile g_1181[2][2] = {{&g_1071,&g_1071},{&g_1071,&g_1071}};



static int8_t  func_1(void);
static union U1 * func_2(union U1 * p_3, int8_t  p_4, int8_t  p_5, union U1  p_6, union U1 * p_7);
static union U1 * func_8(int8_t  p_9, uint8_t  p_10, int8_t * const  p_11, union U1 * p_12, union U1  p_13);
static union U1  func_37(const union U1  p_38, int8_t  p_39, int32_t  p_40, int32_t  p_41, uint32_t  p_42);
static const union U1  func_43(union U1  p_44, uint8_t  p_45);
static uint8_t  func_46(int16_t  p_47, int8_t * const  p_48, int8_t * p_49, int8_t * p_50);
static uint32_t  func_69(int8_t * p_70, int8_t  p_71, int8_t * p_72);
static int8_t * func_73(uint8_t  p_74, uint8_t  p_75, uint8_t  p_76, int8_t  p_77);




// Nearly all the work is one assignment to g_1071. Nested calls run inside out: func_46 must
// finish before func_43, whose result feeds func_37. The values around them go through l_372,
// l_373 and l_375, then into *g_55, which becomes -10 and is passed to func_8 as p_9. The pointer
// from func_8 becomes the first argument of func_2.
static int8_t  func_1(void)
{ 
    uint32_t l_24 = 0U;
    const uint16_t l_29[1] = {65526U};
    int16_t l_36 = 0;
    int32_t l_54 = 0;
    int8_t *l_57 = (void*)0;
    uint16_t l_371 = 0x9067;
    // Receives (-10 - 1) & 0x237F, which is 0x2375. The -10 is 65526 from l_29[0] read as int16_t,
    // and the 1 comes from the || with g_190, which func_73 has just set to 8. l_373 then receives
    // the same number, because l_24 adds 0.
    uint32_t *l_372 = &g_120;
    uint32_t *l_373 = &g_66;
    uint8_t l_374 = 0U;
    // The value XORed into g_376 is a byte quotient: 1 times -10 is 246 as uint8_t, and 246 / 248
    // is 0. g_376 is therefore rewritten with its old value.
    uint32_t *l_375 = &g_376;
    union U1 *l_377[4] = {(void*)0,(void*)0,(void*)0,(void*)0};
    union U1 l_660 = {0};
    union U1 **l_1182 = (void*)0;
    // Keeps g_1071 as the destination of the final assignment, so the result outlives this
    // function.
    union U1 **l_1183 = &g_1071;
    int i;
    (*l_1183) = func_2(func_8(((*g_55) = (((*l_375) ^= (safe_div_func_uint8_t_u_u((safe_mul_func_int8_t_s_s(((safe_sub_func_uint32_t_u_u((safe_rshift_func_int16_t_s_u(((safe_mul_func_uint8_t_u_u(l_24, l_24)) & (((*l_373) = (safe_add_func_uint32_t_u_u(((*l_372) = ((safe_sub_func_int16_t_s_s(l_29[0], (safe_add_func_uint8_t_u_u(((((safe_rshift_func_uint8_t_u_u((g_34 == &g_35), 0)) , l_24) == (l_36 != (func_37(func_43(g_35, (g_286 ^= func_46((safe_add_func_int8_t_s_s((l_54 = g_53[2][3]), 0x53)), g_55, l_57, l_57))), l_36, l_36, g_53[0][4], l_29[0]) , l_371))) || g_190), l_36)))) & 0x237F)), l_24))) && l_36)), 7)), l_29[0])) > l_374), l_29[0])), 0xF8))) , l_29[0])), g_154[1][0][0], l_57, l_377[2], g_378), g_473[3].f4, l_36, l_660, &l_660);
    // l_54 was set from g_53[2][3] inside the argument list of func_46, so the result is -9. main
    // drops it; what matters there is the state of the globals.
    return l_54;
}



// Works on globals more than on its parameters: p_6 is a private copy used as scratch, and p_4
// decides how the loop ends and what is finally ORed into *g_699. The result is the address of a
// global, &g_35 or &g_378, and not one of the pointers passed in.
static union U1 * func_2(union U1 * p_3, int8_t  p_4, int8_t  p_5, union U1  p_6, union U1 * p_7)
{ 
    const int32_t l_661 = 0x8CD4C58CUL;
    int32_t *l_662 = (void*)0;
    int32_t *l_663[4] = {&g_378.f2,&g_378.f2,&g_378.f2,&g_378.f2};
    const struct S0 *l_665 = &g_473[2];
    const struct S0 **l_664 = &l_665;
    int16_t l_666 = 0xECC2;
    int32_t l_739 = (-4);
    uint32_t l_788[2];
    const uint32_t l_826[3][2] = {{0x31DD2747L,0x31DD2747L},{0x31DD2747L,0x31DD2747L},{0x31DD2747L,0x31DD2747L}};
    int8_t **l_827 = &g_767;
    uint32_t l_860 = 0x76CE0227L;
    int16_t **l_865 = &g_525;
    uint8_t l_887[5][1][5] = {{{0x6D,0x6D,0x6D,0x6D,0x6D}},{{0x15,0U,0x15,0U,0x15}},{{0x6D,0x6D,0x6D,0x6D,0x6D}},{{0x15,0U,0x15,0U,0x15}},{{0x6D,0x6D,0x6D,0x6D,0x6D}}};
    volatile uint32_t *l_910[5] = {&g_667[0],&g_667[0],&g_667[0],&g_667[0],&g_667[0]};
    // Holds the address of an element of l_910, so *l_909 is &g_667[0] and its comparison with
    // null in the g_100 loop yields 1.
    volatile uint32_t * volatile *l_909 = &l_910[4];
    union U1 l_976 = {0};
    uint16_t *l_1014 = &g_768;
    uint32_t l_1066 = 0x4FBD396AL;
    int32_t l_1072 = (-4);
    int16_t l_1177 = 1;
    uint32_t l_1178 = 0xB72D229CUL;
    int i, j, k;
    for (i = 0; i < 2; i++)
        l_788[i] = 4294967295U;
// Jump target inside the g_100 loop below. A jump here repeats the toggle of g_215[4], the reset
// of p_6.f2 and the increment of g_667[0], and then tests g_528 afresh.
lbl_1135:
    // Both sides of <= hold the value of l_661, so the comparison is 1 and bit 0 of g_215[4]
    // flips. Coming from func_8 the element is -10, which becomes -9.
    g_215[4] ^= (l_661 <= (p_6.f2 = l_661));
    (*l_664) = &g_473[3];
    // g_667[0] starts at 4294967295, so the first increment wraps it to 0, which is defined for
    // unsigned types.
    ++g_667[0];
    if (g_528)
    { 
        int8_t l_674 = 0x43;
        int32_t l_720[2][2];
        int32_t l_806 = 0;
        uint8_t l_847 = 0U;
        uint8_t l_849 = 255U;
        int32_t l_854 = 0;
        int32_t l_855 = 0;
        int32_t l_881 = (-2);
        union U1 *l_941 = (void*)0;
        uint32_t l_949 = 4294967295U;
        // This is the pointer the branch returns.
        union U1 *l_975 = &g_35;
        uint32_t l_978 = 0x01BC3B7FL;
        uint8_t l_1006 = 251U;
        struct S0 *l_1031 = &g_1032;
        int32_t *l_1051 = &l_881;
        uint16_t l_1058[3][5];
        int32_t l_1081 = (-7);
        int32_t *l_1102 = (void*)0;
        int32_t **l_1101 = &l_1102;
        int32_t *l_1110 = (void*)0;
        int i, j;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 2; j++)
                l_720[i][j] = 0;
        }
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 5; j++)
                l_1058[i][j] = 8U;
        }
        for (l_666 = (-28); (l_666 == (-7)); ++l_666)
        { 
            uint8_t l_689 = 0xCF;
            int32_t l_690 = (-7);
            const int8_t l_702 = 1;
            int32_t l_709 = 8;
            int32_t l_713 = 0x4CB49589L;
            int32_t l_714 = 0x009027B5L;
            int32_t l_715[2];
            int16_t l_740[3];
            uint32_t l_743[1];
            uint32_t l_785 = 0xEEC65F87UL;
            int32_t *l_811 = &l_715[0];
            uint8_t *l_812 = &l_689;
            int16_t *l_845 = (void*)0;
            int16_t *l_846 = &g_217;
            int8_t *l_848 = &l_674;
            int8_t *l_850 = &g_378.f1;
            int8_t *l_851 = &g_98;
            uint8_t *l_852[4];
            uint16_t l_853 = 65531U;
            uint16_t l_883 = 3U;
            int32_t l_936 = 0x4F9F792CL;
            int16_t l_991 = 0xB376;
            int32_t l_1005 = 0x105043FAL;
            uint32_t *l_1045[1][3][2] = {{{&g_120,&g_120},{&g_66,&g_120},{&g_120,&g_66}}};
            int32_t l_1065[2];
            struct S0 ** const l_1077 = &g_463[4][4][1];
            int32_t l_1082 = (-10);
            int i, j, k;
            for (i = 0; i < 2; i++)
                l_715[i] = 0xB45091DEUL;
            for (i = 0; i < 3; i++)
                l_740[i] = 0x87A6;
            for (i = 0; i < 1; i++)
                l_743[i] = 1U;
            for (i = 0; i < 4; i++)
                l_852[i] = &g_380;
            for (i = 0; i < 2; i++)
                l_1065[i] = 0xCFBC1D24UL;
        }
        l_663[0] = l_1110;
        return l_975;
    }
    else
    { 
        uint32_t l_1122 = 6U;
        int32_t l_1172[5] = {(-1),(-1),(-1),(-1),(-1)};
        int i;
        // The counter is the global g_100, so the value at which the loop stops enters the
        // checksum. Leaving on the first pass leaves it at 0.
        for (g_100 = 0; (g_100 <= 2); g_100 += 1)
        { 
            int32_t l_1126 = 0;
            int32_t l_1127 = 0xCB8D3DB9UL;
            uint32_t l_1170 = 7U;
            // The condition is evaluated mainly for its stores. On the first pass *g_699 goes from
            // -9 to -9 ^ 6 = -15, p_6.f2 becomes 1 and then -1, and l_1127 becomes 1 % ~(-15),
            // that is 1 % 14 = 1. As 1 is not above 0x8D, the sum is 0 plus g_1032.f7, or -17, and
            // the shifted 16-bit value is nonzero.
            if ((safe_lshift_func_uint16_t_u_u((safe_add_func_uint32_t_u_u((safe_lshift_func_uint8_t_u_u(((l_1127 = (safe_mod_func_int16_t_s_s(1, (~((((((0U || ((p_6.f2 = ((void*)0 != (*l_909))) , 0x7B)) , (safe_lshift_func_uint8_t_u_u((((*g_699) ^= l_1122) > (safe_mod_func_int8_t_s_s((safe_unary_minus_func_uint8_t_u(((*g_34) , 0x5D))), ((((p_6.f2 = (-1)) & l_1126) > (*g_767)) || 8)))), 1))) == p_5) || p_4) > l_1122) , (**g_885)))))) > 0x8D), 3)), g_1032.f7)), 11)))
            { 
                int32_t **l_1128 = &g_699;
                // The condition has just stored -1 in p_6.f2, and f3 shares those bytes, so it
                // reads 0xFFFF and the loop ends here. Moving or removing that store changes how
                // many passes run.
                if (p_6.f3)
                    break;
                if (l_1122)
                    break;
                (*l_1128) = (*g_698);
            }
            else
            { 
                struct S0 **l_1131 = &g_463[4][2][1];
                const int32_t l_1155[5][3] = {{1,1,1},{0x4F73AEE6L,0x4F73AEE6L,0x4F73AEE6L},{1,1,1},{0x4F73AEE6L,0x4F73AEE6L,0x4F73AEE6L},{1,1,1}};
                int16_t *l_1156 = (void*)0;
                int16_t *l_1157 = &g_528;
                int32_t l_1159[1];
                int32_t l_1160 = 0x1182F223L;
                int i, j;
                for (i = 0; i < 1; i++)
                    l_1159[i] = 0x8DD62785UL;
                // The two assigned addresses differ, so the inner comparison is 0 and the XOR is
                // nonzero for any p_6.f1: 0 gives 0 ^ 1 = 1, and 5 gives 5 ^ 0 = 5. The
                // assignments to l_1131 and g_1132[0][0] still take effect.
                if ((p_6.f1 ^ (p_6.f1 == ((l_1131 = &g_463[4][2][1]) == (g_1132[0][0] = &g_463[3][1][1])))))
                { 
                    int8_t **l_1134 = (void*)0;
                    union U1 *l_1136 = &l_976;
                    l_1134 = (void*)0;
                    // l_666 is nonzero from its initialiser of 0xECC2, which sends control back to
                    // the top of the function. The locals declared there keep their current
                    // values, since the jump does not run their initialisers again.
                    if (l_666)
                        goto lbl_1135;
                    p_6.f2 |= 0x910F4771UL;
                    return &g_378;
                }
                else
                { 
                    int8_t l_1137 = 0;
                    l_1137 ^= p_6.f1;
                }
                (*g_699) = ((void*)0 == &g_55);
                // The modulus l_1155[4][2] is 1, so the remainder is 0 and both *g_699 and l_1160
                // end at 0. A store nested inside also sets g_528 to 1, unless p_6.f1 is -1, in
                // which case its negation equals 1 and g_528 becomes 0. That value matters if
                // control comes back to the g_528 test.
                l_1160 &= ((**g_885) = (safe_mod_func_uint8_t_u_u(((**g_885) | ((safe_rshift_func_int8_t_s_u((safe_mod_func_int16_t_s_s(((safe_add_func_int32_t_s_s(p_6.f1, (*g_699))) && (safe_lshift_func_uint16_t_u_u((*g_1079), 7))), g_705.f4)), (safe_lshift_func_int16_t_s_u((0xC2 & (l_1159[0] ^= (safe_sub_func_uint8_t_u_u((((safe_mul_func_int16_t_s_s(((*l_1157) = ((safe_unary_minus_func_uint32_t_u(p_6.f1)) != l_1155[4][2])), (((safe_unary_minus_func_int16_t_s(l_1155[4][2])) >= p_5) ^ p_6.f3))) , (-2)) != (*g_55)), l_1155[4][2])))), 13)))) || 65529U)), l_1155[4][2])));
            }
            // A nonzero p_4 leaves the g_100 loop, so the g_66 loop below is reached with p_4
            // equal to 0.
            if (p_4)
                break;
            if (p_4)
                continue;
            // Counts in the global g_66, discarding its earlier value and leaving 3 after three
            // passes.
            for (g_66 = 0; (g_66 <= 2); g_66 += 1)
            { 
                int8_t l_1167 = 0x07;
                uint8_t *l_1171[5] = {&g_380,&g_380,&g_380,&g_380,&g_380};
                const int32_t * const l_1173 = &l_1072;
                int i;
                // Runs once, for l_666 equal to 0, and leaves it at -1. The one pass masks *g_699
                // down to bits 0 and 2.
                for (l_666 = 0; (l_666 >= 0); l_666 -= 1)
                { 
                    (*g_699) &= 5;
                }
                // Stores on the way to a 0 or 1 result: g_292 becomes 6 through g_1079, and 6
                // differs from the 0 or 1 it is compared with, so g_380 becomes 1 - 7 = -6, or 250
                // as a byte. l_1172[2] already has all bits set, so the OR does not change it.
                l_1172[2] |= ((safe_lshift_func_uint8_t_u_s((g_380 = (safe_sub_func_uint32_t_u_u(((safe_mul_func_uint16_t_u_u(((*g_1079) = 6U), (&g_699 == &g_699))) != (((l_1167 < (((0 | p_4) , &g_184[0]) == (void*)0)) , ((safe_mod_func_int8_t_s_s((*g_767), p_6.f2)) <= l_1170)) && (-1))), l_1167))), 2)) && 65531U);
                // Three passes count down and leave the signed g_453 at -1; an unsigned counter
                // could not end this loop.
                for (g_453 = 2; (g_453 >= 0); g_453 -= 1)
                { 
                    const int32_t **l_1174 = (void*)0;
                    (*g_1175) = l_1173;
                }
            }
        }
        (*g_699) |= p_4;
    }
    ++l_1178;
    // func_1 stores this address in g_1071. By now the last OR with p_4, which is -1 in the call
    // from func_1, has set all the bits of g_215[4].
    return &g_378;
}



// Updates g_378.f2 through l_408 and g_215[4] through l_410, then returns &g_35. The closing
// statement first stores p_9 in g_215[4] and then ORs a sum into g_378.f2. With p_9 = -10 and p_10
// = 251 the sum is (0xFFFFFFF6 & 0xFB) - 10 = 232, and -10 | 232 gives -2.
static union U1 * func_8(int8_t  p_9, uint8_t  p_10, int8_t * const  p_11, union U1 * p_12, union U1  p_13)
{ 
    uint8_t *l_379[1][3];
    int32_t l_385 = 2;
    int32_t *l_394 = &g_154[1][0][0];
    union U1 l_395 = {0};
    int16_t *l_404 = (void*)0;
    int16_t *l_405 = (void*)0;
    int32_t l_406 = 0x8FD6C5C7UL;
    int32_t l_407 = (-1);
    int32_t *l_408 = &g_378.f2;
    int32_t *l_409 = (void*)0;
    // Stands for g_215[4] until near the end, when l_659 redirects it to a local element. A
    // statement added after that point would no longer reach the global.
    int32_t *l_410 = &g_215[4];
    union U1 *l_411 = &l_395;
    uint16_t *l_424[3];
    int32_t l_425 = 1;
    struct S0 *l_467[3][2] = {{&g_464[0][1],&g_464[2][2]},{&g_464[0][1],&g_464[0][1]},{&g_464[2][2],&g_464[0][1]}};
    int32_t l_520[5][1] = {{(-10)},{0x8198062AUL},{(-10)},{0x8198062AUL},{(-10)}};
    int32_t **l_532 = &l_394;
    int16_t *l_656[4];
    int32_t **l_659 = &l_410;
    int i, j;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
            l_379[i][j] = &g_380;
    }
    for (i = 0; i < 3; i++)
        l_424[i] = &g_378.f3;
    // The loops before the first expression fill pointer arrays that have no initialiser, so they
    // must come before any read of those arrays.
    for (i = 0; i < 4; i++)
        l_656[i] = (void*)0;
    (*l_410) |= ((--g_380) || (safe_lshift_func_uint8_t_u_u(l_385, ((((safe_div_func_int8_t_s_s((safe_mod_func_uint32_t_u_u((*g_183), (safe_mul_func_int8_t_s_s(0xEC, (l_407 |= (safe_add_func_int16_t_s_s((l_394 != &g_154[1][0][0]), (l_395 , (((((((((safe_lshift_func_int16_t_s_s(((l_406 = (!((l_395.f2 = (((l_385 & ((safe_div_func_int8_t_s_s((safe_mod_func_uint16_t_u_u((((((void*)0 == g_403) < l_385) | l_385) >= 0x3684), l_385)), 0xD7)) < g_59[1])) , 0) > p_10)) , 0xF6752EA9UL))) && g_100), 10)) > p_10) && p_9) != 4294967293U) != g_53[2][3]) , 0) > l_385) > 1) >= l_385))))))))), l_385)) || 3U) , p_10) == 0x1147520DL))));
    // The comma operator drops the result of func_37 and compares the address of g_184[0] with
    // null, which is nonzero, so the first branch is taken and g_378.f2 receives p_9. The calls
    // still matter: l_395 gets a copy of *g_34, g_292 grows by one and func_37 updates its
    // globals. The statement before it ends at --g_380, because 0xD4 is true, and so ORs just 1
    // into g_215[4].
    if (((func_37(func_43(((*l_411) = (*g_34)), (safe_sub_func_int32_t_s_s(((((safe_rshift_func_uint16_t_u_u((((((l_407 ^= ((((void*)0 == &l_385) , (*g_55)) >= ((safe_sub_func_int8_t_s_s(p_9, (safe_sub_func_uint32_t_u_u((safe_div_func_int32_t_s_s((safe_div_func_uint32_t_u_u(((((p_9 ^ ((*l_410) ^ (((g_226 >= ((((0x42 & (-8)) , &g_53[2][1]) == (void*)0) > g_154[1][0][0])) <= 0x5FCD) == g_292))) , 0) , p_10) , (*l_410)), g_98)), 0x6541A2C3L)), 0xB1C902E6UL)))) && g_215[1]))) , g_217) >= p_10) , l_425) != (*g_55)), 2)) > g_215[4]) , &g_120) != l_410), (-8)))), (*g_55), (*l_410), p_9, p_9) , &g_184[0]) != (void*)0))
    { 
        (*l_408) = p_9;
    }
    else
    { 
        volatile struct S0 * volatile *l_427 = &g_426;
        uint16_t **l_448 = &l_424[1];
        int32_t l_452 = 0x37E6468EL;
        // Starts at l_385 and may be moved to l_406 inside the loop. It belongs to the enclosing
        // block, so the new target stays in force for later passes.
        int32_t *l_454 = &l_385;
        uint8_t l_458[3];
        int32_t l_560 = 0xCC722160UL;
        int32_t l_570 = (-5);
        uint32_t l_571 = 0U;
        union U1 l_583 = {0};
        int32_t l_598 = (-1);
        int16_t l_618 = 0x5991;
        int8_t l_644[3];
        int8_t *l_654 = &g_35.f1;
        const uint16_t *l_655[3][4][1];
        int i, j, k;
        for (i = 0; i < 3; i++)
            l_458[i] = 0xC2;
        for (i = 0; i < 3; i++)
            l_644[i] = (-5);
        for (i = 0; i < 3; i++)
        {
            for (j = 0; j < 4; j++)
            {
                for (k = 0; k < 1; k++)
                    l_655[i][j][k] = (void*)0;
            }
        }
// Jumping here copies g_426 onto itself as a volatile read and write, then starts the g_190 loop
// again from 0. Block locals such as l_458 and l_454 keep what they held.
lbl_455:
        (*l_427) = g_426;
        for (g_190 = 0; (g_190 < 49); ++g_190)
        { 
            int16_t *l_446 = (void*)0;
            int32_t *l_456 = (void*)0;
            int32_t *l_457 = &g_59[1];
            uint32_t l_503 = 0x0632BCC5L;
            int32_t **l_511 = &l_457;
            uint32_t l_535 = 4294967288U;
            int32_t l_559 = 0x66ABAF1CL;
            int32_t l_565[5] = {0xB66C6D99UL,0xB66C6D99UL,0xB66C6D99UL,0xB66C6D99UL,0xB66C6D99UL};
            int32_t l_567 = 0x01124A5DL;
            int i;
            // The product is taken modulo 256, so a nonzero g_215[4] can still give false: 246 *
            // 128 is 31488, exactly 123 * 256.
            if ((safe_mul_func_uint8_t_u_u(246U, (*l_410))))
            { 
                int16_t l_445[5][2];
                int16_t **l_447 = &l_446;
                int i, j;
                for (i = 0; i < 5; i++)
                {
                    for (j = 0; j < 2; j++)
                        l_445[i][j] = 0x2C14;
                }
                (*l_410) = ((+(safe_add_func_uint8_t_u_u((safe_rshift_func_uint8_t_u_s((safe_lshift_func_int8_t_s_u((*l_410), (safe_mod_func_int8_t_s_s((((g_378.f3 = (safe_div_func_int32_t_s_s((0xC5 <= ((safe_lshift_func_uint8_t_u_u((l_445[2][1] || (*l_410)), 5)) == 0xA2CC)), (((((*l_447) = l_446) == (((((l_448 = (void*)0) == g_449[0][1][0]) , l_452) < l_445[2][1]) , (void*)0)) < 0x2B95) , g_229[1])))) & g_453) == 0xA3C2), 0x46)))), l_452)), g_215[4]))) == 0x9618E897UL);
                (*l_408) = l_452;
                // g_120 doubles as the index, so this loop replaces its value and leaves 1.
                for (g_120 = 0; g_120 < 1; g_120 += 1)
                {
                    g_184[g_120] = 4294967295U;
                }
                // The pointer must move after the assignments above, which still use the earlier
                // targets.
                l_454 = &l_406;
            }
            else
            { 
                // g_292 is cleared before g_217 is tested, so taking the jump loses the count that
                // func_43 built up.
                for (g_292 = 0; (g_292 <= 0); g_292 += 1)
                { 
                    if (g_217)
                        goto lbl_455;
                }
            }
            // An unsigned byte, so 0 would wrap to 255 rather than go negative.
            l_458[1]--;
            for (g_226 = 0; (g_226 < (-22)); g_226 = safe_sub_func_int32_t_s_s(g_226, 3))
            { 
                struct S0 **l_465 = (void*)0;
                struct S0 **l_466 = &g_463[4][2][1];
                int32_t *l_485 = &g_154[1][0][0];
                l_467[1][1] = ((*l_466) = g_463[4][2][1]);
                // Nine passes with g_120 equal to 0, 6 and so on up to 48; the counter leaves the
                // loop at 54.
                for (g_120 = 0; (g_120 <= 48); g_120 = safe_add_func_int32_t_s_s(g_120, 6))
                { 
                    uint8_t l_484 = 0U;
                    int32_t *l_486 = &l_425;
                    uint32_t l_504 = 0xB024D1D4UL;
                    int32_t *l_505 = &g_378.f2;
                    int32_t *l_506 = (void*)0;
                    int32_t *l_507 = &l_395.f2;
                    int32_t *l_508 = &g_378.f2;
                    int32_t *l_509 = &g_35.f2;
                    int32_t *l_510 = &l_407;
                    (*l_510) &= (((((safe_rshift_func_int16_t_s_s((g_473[3] , (safe_mod_func_uint32_t_u_u(p_10, (safe_sub_func_uint32_t_u_u(0x8D0D6267UL, (g_473[3].f0 == (safe_lshift_func_uint16_t_u_s(((((safe_add_func_int32_t_s_s(((*l_457) = (((((safe_lshift_func_int8_t_s_s(((g_380 = ((l_484 , (l_485 != l_486)) , (*l_410))) , (safe_sub_func_int16_t_s_s((safe_lshift_func_uint8_t_u_s((safe_div_func_uint8_t_u_u((((safe_mod_func_uint16_t_u_u((g_229[2] = (((safe_lshift_func_int16_t_s_s((((safe_add_func_uint16_t_u_u((safe_sub_func_uint16_t_u_u((safe_rshift_func_uint16_t_u_s(p_10, g_473[3].f3)), g_59[0])), g_226)) , (*l_454)) , (*l_457)), 10)) || g_286) >= 1)), p_9)) , &p_10) == &g_380), 0x70)), 3)), g_380))), l_484)) , (*l_454)) || (*l_454)) , l_503) , (*l_454))), g_292)) < l_504) || 65535U) ^ g_154[0][0][0]), 0)))))))), 8)) >= g_464[2][2].f7) <= p_10) || 0U) ^ g_190);
                    (*l_508) = p_10;
                }
            }
            (*l_511) = &l_385;
            // l_457 now points at l_385, so the quotient goes there. The divisor is p_9 after its
            // update: -10 + 1 = -9, read as 247 in an unsigned byte, so a p_10 of 251 gives 1. The
            // && with the null test of *g_160 then decides the branch, and its 0 or 1 is stored in
            // g_215[4] as well.
            if (((*l_410) = (((*l_457) = (safe_div_func_uint8_t_u_u(p_10, (p_9 = ((safe_div_func_int8_t_s_s((safe_lshift_func_uint8_t_u_u(p_9, 7)), 0x40)) , (safe_add_func_int8_t_s_s(l_520[0][0], ((void*)0 != l_467[1][1])))))))) && ((void*)0 != (*g_160)))))
            { 
                uint32_t l_541[5];
                int32_t l_566 = 4;
                int32_t l_568 = 0x849116D0UL;
                int32_t l_569 = (-10);
                int32_t l_596 = 0xE8A27CD1UL;
                int32_t l_597 = 0;
                int32_t l_599 = 0x40225978L;
                int32_t l_600 = 0xA0FAFE86UL;
                uint32_t l_601 = 4U;
                uint32_t l_606 = 4294967287U;
                int i;
                for (i = 0; i < 5; i++)
                    l_541[i] = 4294967289U;
                for (g_380 = 0; (g_380 >= 32); g_380 = safe_add_func_int16_t_s_s(g_380, 6))
                { 
                    int16_t * const l_527 = &g_528;
                    int16_t * const *l_526 = &l_527;
                    int32_t l_534[5] = {0xA0829CADUL,0xA0829CADUL,0xA0829CADUL,0xA0829CADUL,0xA0829CADUL};
                    int i;
                    (*l_454) = (&p_10 == &g_380);
                }
                for (l_452 = 0; (l_452 > 24); ++l_452)
                { 
                    int32_t *l_558 = (void*)0;
                    int32_t *l_561 = &l_406;
                    int32_t *l_562 = &g_35.f2;
                    int32_t *l_563 = &l_395.f2;
                    int32_t *l_564[4];
                    int i;
                    for (i = 0; i < 4; i++)
                        l_564[i] = (void*)0;
                    (*l_408) = ((p_9 , (safe_mul_func_int16_t_s_s(0x0624, (safe_sub_func_uint16_t_u_u((safe_mul_func_int16_t_s_s((~(1 & (&l_405 == (void*)0))), 0x698C)), (((*l_454) & ((&g_35 != &g_378) & 7)) < p_10)))))) , l_541[0]);
                    --l_571;
                }
                if ((~((**l_511) == (safe_div_func_int32_t_s_s(((safe_mod_func_uint16_t_u_u((safe_sub_func_int8_t_s_s((safe_mul_func_int8_t_s_s(((l_583 = l_583) , (*g_55)), (-1))), (4294967295U && (safe_mul_func_int16_t_s_s((*l_454), (&g_378 != &g_35)))))), 5)) && 0x54), (*l_410))))))
                { 
                    int32_t *l_586 = (void*)0;
                    int32_t *l_587 = &g_59[0];
                    int32_t *l_588 = &g_215[4];
                    int32_t *l_589 = &l_406;
                    int32_t *l_590 = &l_395.f2;
                    int32_t *l_591 = &l_559;
                    int32_t *l_592 = (void*)0;
                    int32_t *l_593 = &l_566;
                    int32_t *l_594[4][2][5] = {{{&l_560,&g_59[2],&l_520[3][0],(void*)0,&g_215[4]},{(void*)0,&g_215[4],&l_406,&l_452,&l_520[0][0]}},{{&g_215[4],&l_569,(void*)0,&l_406,&g_540},{&g_215[4],&l_520[3][0],&g_540,&l_520[3][0],&g_215[4]}},{{&g_215[4],&l_569,&g_540,(void*)0,&g_59[0]},{(void*)0,&l_560,(void*)0,&g_59[2],&l_406}},{{&l_406,&g_215[4],&l_407,&l_569,&g_59[0]},{&g_540,&g_59[2],&g_59[2],&g_540,&g_215[4]}}};
                    int i, j, k;
                    --l_601;
                    (*l_511) = (void*)0;
                    // l_457 is null at this point. Each pass of the g_190 loop initialises a new
                    // l_457, so the null does not carry over into the next one.
                    if (p_9)
                        continue;
                }
                else
                { 
                    int32_t *l_604 = &l_520[0][0];
                    int32_t *l_605[5];
                    uint32_t l_614 = 8U;
                    uint32_t l_619 = 0x3DAF746BL;
                    int16_t *l_620 = (void*)0;
                    int i;
                    for (i = 0; i < 5; i++)
                        l_605[i] = (void*)0;
                    (*l_457) = l_596;
                    ++l_606;
                    // One volatile read of g_609; a nonzero value skips the remaining updates of
                    // this pass, including the one that points l_457 at l_452.
                    if (g_609)
                        continue;
                    (*l_408) = ((p_13 , p_10) ^ (safe_div_func_uint32_t_u_u(((((((l_605[2] == l_605[4]) && (0xD35BC134UL > (safe_add_func_int16_t_s_s(((l_614 & (((safe_lshift_func_uint8_t_u_s(((l_424[0] == ((~0x6C) , (*g_524))) >= (*l_454)), l_618)) , (*l_457)) >= 0x72)) | p_9), (*l_410))))) >= (-7)) , (*g_183)) & g_464[2][2].f3) != 1), l_619)));
                    // l_520[0][0] is -10, so || stops there with 1 and leaves g_217 and p_13.f3
                    // alone. The right side stores a new p_10 and yields 0 or 1, so the XOR
                    // affects just bit 0 of l_569. Storing in g_468.f7 keeps the low 10 bits.
                    g_468.f7 |= (l_569 ^= (((*l_604) || (p_13.f3 = ((g_217 |= (*l_408)) && (*l_454)))) != (l_600 < (p_10 = (safe_sub_func_int8_t_s_s(0x5D, ((safe_rshift_func_uint8_t_u_u(((0x1F93E09AL >= ((((*l_454) | (((void*)0 != l_405) || p_9)) , (*g_183)) ^ (*l_410))) >= g_154[1][0][0]), g_53[2][3])) <= 2)))))));
                }
                (*l_511) = &l_452;
            }
            else
            { 
                int32_t *l_627 = &g_154[1][0][0];
                (*l_454) = 0;
                for (p_10 = 0; (p_10 >= 3); p_10 = safe_add_func_uint8_t_u_u(p_10, 7))
                { 
                    (*l_454) = (0U < (l_627 != (*l_532)));
                    return &g_35;
                }
            }
        }
        // Only the last comma operand reaches g_378.f2 and p_13.f2. The operands before it are
        // kept for their effects: p_10 becomes 1, because 0x0BAD is 2989 and below 65535, and
        // l_644[1] is XORed with -1 or -2, the complement of a 0 or 1 comparison.
        p_13.f2 = ((*l_408) = ((l_644[1] ^= (~((g_629 , p_9) > (p_10 = (0x0BAD < (((safe_div_func_uint8_t_u_u((&l_467[1][1] != ((safe_rshift_func_uint16_t_u_u(((safe_mul_func_uint16_t_u_u(g_380, p_9)) || (safe_mod_func_uint8_t_u_u((safe_div_func_uint32_t_u_u(((safe_rshift_func_uint16_t_u_s(((((*l_410) |= (((safe_mod_func_uint8_t_u_u(255U, g_59[0])) & p_9) < p_9)) ^ 0) > (*l_454)), (*l_454))) ^ p_10), g_473[3].f3)), p_10))), p_9)) , &g_463[4][2][1])), p_10)) , 0x60F0D914L) , 65535U)))))) , 0xD995EEF3UL));
        (*l_408) &= ((safe_sub_func_int8_t_s_s((safe_sub_func_uint32_t_u_u(0x1A251A98L, ((*l_410) = (p_13.f3 > ((l_411 = &l_583) == (p_13.f3 , &l_395)))))), (safe_mul_func_int8_t_s_s(((+(safe_rshift_func_int16_t_s_s(7, (((p_13.f2 , ((*g_55) = 0xF3)) == (p_9 &= 0xAC)) == 253U)))) >= p_10), (*l_454))))) < p_13.f3);
        (*l_410) = (l_655[0][2][0] == (void*)0);
    }
    (*l_408) |= (((*l_410) = p_9) , (safe_add_func_uint32_t_u_u((4294967286U & p_10), p_9)));
    (*l_659) = &l_520[4][0];
    // Uses the global g_540 as the index, so its starting value is replaced by 3, which main later
    // hashes.
    for (g_540 = 0; g_540 < 3; g_540 += 1)
    {
        l_424[g_540] = &g_229[2];
    }
    return &g_35;
}



// Returns p_38 unchanged; the calls count for what the loop does to g_226, g_35.f2, g_53[1][0] and
// g_66. Both callers discard the returned union with a comma operator.
static union U1  func_37(const union U1  p_38, int8_t  p_39, int32_t  p_40, int32_t  p_41, uint32_t  p_42)
{ 
    uint16_t l_312 = 0xBE0A;
    int32_t l_315 = 0xE8B49481UL;
    int32_t l_356 = 0x9AB89B45UL;
    int32_t l_357 = (-1);
    int32_t l_358 = 0x73EED616L;
    int32_t l_359 = 0x8D5280BDUL;
    int32_t l_360 = 0x5D74D7B3L;
    int32_t l_361 = (-1);
    int32_t l_362[1][3][1];
    int32_t l_363 = 0x663B8F41L;
    uint16_t *l_370 = &g_292;
    uint16_t **l_369 = &l_370;
    int i, j, k;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 3; j++)
        {
            for (k = 0; k < 1; k++)
                l_362[i][j][k] = 0x04016B28L;
        }
    }
    // Sixty passes from 29 down to -30, leaving g_226 at -31. The signed byte holds the whole
    // range, and the body reads g_226 without changing it.
    for (g_226 = 29; (g_226 >= (-30)); --g_226)
    { 
        uint32_t l_313 = 4294967290U;
        int16_t *l_314[3];
        // Each pass begins by storing 0 here: the stored value compares a 0 or 1 result with 7,
        // which cannot hold. The operands still run, and they set l_315 to 1.
        int32_t *l_316 = &g_35.f2;
        uint16_t *l_332 = (void*)0;
        uint16_t **l_331 = &l_332;
        // The mask applied through this alias clears bits of g_66 on the first pass and changes
        // nothing on the later ones. In the call from func_8, 0x2375 & 0x6431FDB0 leaves 0x2130.
        uint32_t *l_343 = &g_66;
        const int32_t *l_345 = &g_154[1][0][0];
        const int32_t * const *l_344[2];
        uint32_t *l_346 = (void*)0;
        uint32_t *l_347 = &g_53[1][0];
        int32_t l_355[5][1][1];
        uint16_t l_364[3][2] = {{3U,0x0214},{0x0214,3U},{0x0214,0x0214}};
        int i, j, k;
        for (i = 0; i < 3; i++)
            l_314[i] = (void*)0;
        for (i = 0; i < 2; i++)
            l_344[i] = &l_345;
        for (i = 0; i < 5; i++)
        {
            for (j = 0; j < 1; j++)
            {
                for (k = 0; k < 1; k++)
                    l_355[i][j][k] = 0x63A1CFE7L;
            }
        }
        (*l_316) = (((safe_div_func_int8_t_s_s(0x61, (safe_mul_func_int16_t_s_s((safe_sub_func_uint32_t_u_u((safe_div_func_uint8_t_u_u(0x91, (*g_55))), (safe_mul_func_uint8_t_u_u(((246U <= ((((safe_add_func_uint32_t_u_u((safe_add_func_int32_t_s_s((p_41 >= ((p_39 != (l_315 = (((l_312 < l_313) , &g_35) == &g_35))) == p_40)), g_226)), l_313)) && (*g_55)) , l_314[2]) != (void*)0)) & p_42), g_59[2])))), 0x9738)))) < l_312) >= 7);
        // The outer test asks whether a 0 or 1 comparison is at least 3, so it yields 0 and the
        // else branch runs on each pass. What lasts is inside: l_332 is set to &g_292, g_66 is
        // masked, and g_53[1][0] becomes 1 because g_160 and l_344[1] hold different addresses.
        if (((((((safe_rshift_func_uint8_t_u_s(((safe_sub_func_uint16_t_u_u((*l_316), (~(((*l_347) = (g_160 != ((safe_lshift_func_int8_t_s_s((~((safe_div_func_int16_t_s_s((safe_mod_func_int32_t_s_s(((safe_sub_func_int16_t_s_s((((*l_331) = &g_292) == &l_312), ((void*)0 == &g_56))) , (safe_sub_func_int16_t_s_s((safe_add_func_int32_t_s_s((g_59[0] ^ (safe_add_func_int16_t_s_s(((safe_lshift_func_uint8_t_u_u((p_39 >= (safe_rshift_func_uint8_t_u_u((((((*l_343) &= 0x6431FDB0L) && g_66) < l_315) | l_312), l_312))), l_312)) != 0U), p_42))), 4294967286U)), 2U))), 0xBD18D6ACUL)), 0x81AA)) , g_226)), 6)) , l_344[1]))) , p_42)))) , g_286), (*g_55))) , g_286) , (*g_55)) < (*l_316)) >= 3) & (*l_316)))
        { 
            int32_t *l_348 = &g_215[1];
            int32_t *l_349 = &g_59[0];
            int32_t *l_350 = &g_215[4];
            int32_t *l_351 = (void*)0;
            int32_t *l_352 = &g_215[1];
            int32_t *l_353 = &g_59[0];
            int32_t *l_354[2][4];
            int i, j;
            for (i = 0; i < 2; i++)
            {
                for (j = 0; j < 4; j++)
                    l_354[i][j] = &g_215[4];
            }
            ++l_364[0][1];
        }
        else
        { 
            // l_369 holds the address of l_370, so the null comparison is 0 and p_40 is XORed with
            // 0.
            p_40 ^= (safe_rshift_func_uint16_t_u_u(((void*)0 == l_369), 0));
        }
    }
    return p_38;
}



// Returns a zeroed union whatever it is given; its lasting effect is the count in g_292. The
// arguments matter through the side effects of computing them, above all the call to func_46 made
// in func_1.
static const union U1  func_43(union U1  p_44, uint8_t  p_45)
{ 
    int32_t *l_287 = &g_215[0];
    int32_t *l_288 = &g_59[2];
    int32_t *l_289 = &g_59[0];
    int32_t *l_290 = &g_59[2];
    int32_t *l_291[5] = {&g_215[4],&g_215[4],&g_215[4],&g_215[4],&g_215[4]};
    const union U1 l_295 = {0};
    int i;
    // From 65526 the two calls reach 65528. As a uint16_t it would wrap to 0 after 65535.
    ++g_292;
    return l_295;
}



// Drives func_73 and func_69 and leaves most of its results in globals. p_48 is g_55, so *p_48 and
// *g_55 are the same byte, while func_1 passes null for p_49 and p_50, which are compared but not
// dereferenced.
static uint8_t  func_46(int16_t  p_47, int8_t * const  p_48, int8_t * p_49, int8_t * p_50)
{ 
    int32_t *l_58 = &g_59[0];
    int32_t *l_60 = (void*)0;
    int32_t *l_61 = &g_59[2];
    // l_58 and l_62 both name g_59[0] and l_61 names g_59[2], while l_64 refers to a local. Calls
    // that rewrite g_59 therefore change what the first three pointers read later in the function.
    int32_t *l_62 = &g_59[0];
    int32_t l_63[1];
    int32_t *l_64 = &l_63[0];
    int32_t *l_65[4] = {&l_63[0],&l_63[0],&l_63[0],&l_63[0]};
    int8_t *l_99 = &g_100;
    uint8_t l_101[1];
    int32_t l_102 = (-1);
    int32_t l_283 = 0x2C76AACBL;
    uint8_t *l_284 = &l_101[0];
    // The last assignment of the function stores an expression ANDed with 0 through this alias, so
    // g_66 is 0 on return. Within it *p_48 is 1, so || skips the updates to l_101[0] and g_100.
    uint32_t *l_285 = &g_66;
    int i;
    for (i = 0; i < 1; i++)
        l_63[i] = (-1);
    for (i = 0; i < 1; i++)
        l_101[i] = 0U;
    ++g_66;
    // func_73 must return before func_69 starts, as its pointer is the first argument. Because
    // p_49 is null, && skips the division and with it the nested writes to g_100, g_98 and *g_55.
    // After both calls *g_55 is 1, which is not below -5, so g_229[3] is ORed with 0.
    g_229[3] |= (g_59[0] , ((func_69(func_73((safe_rshift_func_uint16_t_u_u(((safe_mod_func_uint8_t_u_u((((p_47 != (!(!(safe_sub_func_uint32_t_u_u((safe_mul_func_int8_t_s_s(((~(*l_64)) == (((((void*)0 != p_49) && ((p_47 && (p_47 , (*l_61))) != (safe_div_func_uint32_t_u_u((((*l_99) ^= (((((safe_mul_func_uint16_t_u_u((g_98 |= (safe_mod_func_uint32_t_u_u((((safe_sub_func_uint16_t_u_u((((*g_55) = (~((void*)0 == p_50))) ^ (*l_62)), p_47)) | p_47) || 0x41), (*l_58)))), 7)) >= p_47) | (*l_62)) || (*g_55)) | g_59[1])) && (*p_48)), l_101[0])))) == g_59[0]) , g_98)), 255U)), 7U))))) & 0x9C2B513AUL) >= 0xA400), l_102)) , g_100), 15)), p_47, (*l_61), (*l_64)), g_53[1][3], g_225) , (*g_55)) < g_154[0][0][0]));
    // With p_47 at 74 and *l_64 at -1 the subtraction is 1 - 1 = 0, so the AND with g_100 is 0
    // whatever g_100 holds. 0 differs from -1, and 1 shifted left by 4 gives 16, so the first
    // branch runs.
    if ((safe_lshift_func_uint8_t_u_s((((safe_sub_func_int32_t_s_s((&p_48 != &p_50), ((((*l_64) <= (((-9) || (+(~0x82))) > ((((*l_61) | (*l_64)) & ((safe_lshift_func_uint16_t_u_s((((safe_mod_func_int8_t_s_s((-10), ((p_47 != g_154[0][0][0]) || (-1)))) ^ (-3)) , g_229[3]), (*l_64))) >= p_47)) || 0U))) | (-4)) < p_47))) & g_100) != (*l_64)), 4)))
    { 
        uint16_t l_246[4][5][1] = {{{0xEF61},{0xF5F6},{0U},{4U},{4U}},{{0U},{0xF5F6},{0xEF61},{0xF5F6},{0U}},{{4U},{4U},{0U},{0xF5F6},{0xEF61}},{{0xF5F6},{0U},{4U},{4U},{0U}}};
        int i, j, k;
        // Reuses the parameter as the counter. It stops at -29, and this is the value that is
        // later stored in *l_64 and returned.
        for (p_47 = 0; (p_47 > (-29)); --p_47)
        { 
            int32_t l_242 = 0xC18F7AE3UL;
            int32_t l_243 = 0x8AB8816BUL;
            int32_t l_244 = 1;
            int32_t l_245 = (-1);
            uint32_t *l_259 = &g_120;
            union U1 l_260 = {0};
            uint32_t *l_261 = &g_66;
            l_246[3][4][0]++;
            // l_245 is initialised to -1 on each pass, so this continue is taken and the pass
            // amounts to one increment of l_246[3][4][0].
            if (l_245)
                continue;
            (*l_64) ^= ((*l_58) = (safe_rshift_func_uint8_t_u_s(((-1) && p_47), ((*g_55) = (0x214C <= (safe_sub_func_int8_t_s_s((g_229[4] | (safe_sub_func_uint32_t_u_u(((*l_261) ^= (((safe_rshift_func_int8_t_s_s((*p_48), l_246[3][4][0])) == ((safe_sub_func_int32_t_s_s((l_245 ^ ((((*l_259) = 0xB56803DAUL) || (l_260 , p_47)) , g_53[2][2])), (*l_58))) <= g_53[2][3])) < p_47)), g_190))), 0xB1)))))));
            return g_120;
        }
    }
    else
    { 
        uint32_t l_262 = 4294967289U;
        int32_t **l_265 = &l_65[3];
        l_262++;
        (*l_265) = &g_215[3];
    }
    (*l_64) = ((((*l_285) = ((safe_sub_func_int8_t_s_s((*g_55), (((((*p_48) || ((g_154[1][0][0] > g_215[4]) <= (~((*l_284) |= ((safe_lshift_func_uint8_t_u_s((((((safe_rshift_func_uint8_t_u_s(4U, (safe_lshift_func_uint16_t_u_u((4294967295U < (g_120 < (((*l_99) ^= (safe_div_func_int8_t_s_s((safe_lshift_func_uint8_t_u_s((&l_62 == &l_65[0]), (*g_55))), (*p_48)))) == 0xB4))), g_120)))) , (*l_64)) != p_47) | (*p_48)) & (*l_62)), l_283)) , (*l_62)))))) ^ g_53[2][1]) > (*g_55)) != (*l_58)))) & 0)) , 0x70A1) , p_47);
    // The return type is unsigned, so -29 becomes 227. func_1 XORs it into g_286: 2 ^ 227 is 225,
    // stored in the int8_t as -31.
    return p_47;
}



// Clears g_225 through l_227 and stores the result of comparing that null with &g_98, which is 0,
// in g_215[2]. The argument g_225 is read before the call, so p_72 still holds the old pointer.
static uint32_t  func_69(int8_t * p_70, int8_t  p_71, int8_t * p_72)
{ 
    int8_t **l_227 = &g_225;
    int32_t *l_228 = &g_215[2];
    (*l_228) = (((*l_227) = (void*)0) == &g_98);
    // g_98 is -4, which converts to 4294967292 in the unsigned return type. The caller drops it
    // with a comma operator.
    return g_98;
}



// Resets g_59 and sets g_120, g_66, g_190, g_217 and g_215[4] on the way to choosing a pointer. It
// returns &g_56, or null when the product tested at the end is 0. p_75 is overwritten by the first
// loop, so the value passed in has no influence.
static int8_t * func_73(uint8_t  p_74, uint8_t  p_75, uint8_t  p_76, int8_t  p_77)
{ 
    uint32_t l_110 = 0x13AB5F77L;
    int32_t *l_121 = &g_59[1];
    int32_t *l_158 = (void*)0;
    int32_t * const *l_167 = (void*)0;
    union U1 *l_177[1][4];
    const uint8_t l_180[2] = {0x08,0x08};
    uint16_t *l_189 = &g_190;
    const union U1 *l_201[5];
    uint32_t *l_213 = &g_66;
    int32_t *l_214 = &g_215[4];
    int16_t *l_216 = &g_217;
    int8_t *l_224 = &g_56;
    int i, j;
    for (i = 0; i < 1; i++)
    {
        for (j = 0; j < 4; j++)
            l_177[i][j] = &g_35;
    }
    for (i = 0; i < 5; i++)
        l_201[i] = &g_35;
    // Five passes with p_75 at 23, 28, 33, 38 and 43. It ends at 48, and that value is used again
    // in the final condition.
    for (p_75 = 23; (p_75 < 45); p_75 = safe_add_func_uint16_t_u_u(p_75, 5))
    { 
        int32_t l_107 = (-1);
        int32_t *l_111 = &g_59[0];
        union U1 *l_118 = &g_35;
        int16_t l_119 = 0x99E5;
        int32_t **l_122 = &l_111;
        // g_120 ends as 1: l_110 ^ 0xD45E is nonzero, so the || gives 1, and ORing in p_76 cannot
        // clear it. The store to g_59[0] inside is replaced straight away by the loop below.
        g_120 = (((((((safe_mul_func_int16_t_s_s((((((l_107 | (safe_sub_func_uint32_t_u_u(((void*)0 != &p_77), (l_110 ^ (((*l_111) = (((void*)0 != &g_98) ^ g_56)) , (safe_add_func_int8_t_s_s((safe_mod_func_int8_t_s_s((((safe_rshift_func_int8_t_s_s((l_118 == (g_53[2][4] , &g_35)), p_74)) < 0U) , 1), g_56)), (*g_55)))))))) , p_75) , (*l_111)) | l_119) || p_77), l_110)) != (-1)) , l_110) ^ 0xD45E) || (*g_55)) | p_76) || (*g_55));
        // Sets the three elements of g_59 to one value and leaves g_66 at 3, which makes the g_66
        // test after the outer loop true.
        for (g_66 = 0; g_66 < 3; g_66 += 1)
        {
            g_59[g_66] = 0x62A98013L;
        }
        (*l_122) = l_121;
    }
    (*l_121) = (g_98 , 0x8B72995FUL);
    if (g_66)
    { 
        int8_t l_138[2][1];
        int32_t l_155 = 0x1077F729L;
        const uint32_t *l_166 = &g_120;
        // XORs 0x1D into g_66, so 3 becomes 30. The same statement stores 0 - 0 in g_56, and its
        // shifted result 32 shares no bit with 0x4AD7, so l_155 keeps its value.
        uint32_t *l_168 = &g_66;
        int8_t *l_172[1];
        uint8_t l_173 = 4U;
        int32_t *l_174 = &l_155;
        int i, j;
        for (i = 0; i < 2; i++)
        {
            for (j = 0; j < 1; j++)
                l_138[i][j] = 0x1D;
        }
        for (i = 0; i < 1; i++)
            l_172[i] = (void*)0;
        (*l_121) = 0x170AF284L;
        // Counts in the global g_56 and leaves it at -1. The statement after the loop replaces
        // that with 0.
        for (g_56 = 2; (g_56 >= 0); g_56 -= 1)
        { 
            uint32_t *l_129 = &g_66;
            int8_t *l_137[4] = {&g_56,&g_56,&g_56,&g_56};
            union U1 l_139 = {0};
            int8_t **l_144 = &l_137[1];
            int32_t l_151 = 0xD9AD9C27UL;
            int32_t *l_152 = (void*)0;
            int32_t *l_153 = &g_154[1][0][0];
            int32_t *l_156 = (void*)0;
            int32_t *l_157 = &l_155;
            int i;
        }
        (*l_174) ^= ((safe_lshift_func_int16_t_s_s((((((*g_55) = (safe_sub_func_int32_t_s_s((l_166 != l_166), ((void*)0 != l_167)))) ^ (l_173 = (((*l_168) ^= l_138[0][0]) < (!((safe_lshift_func_int8_t_s_s((((*l_121) ^ ((0xA4 == (((void*)0 == &l_138[0][0]) | l_138[0][0])) & p_74)) , (*l_121)), 0)) > 1))))) , (-1)) >= 1U), 5)) & 0x4AD7);
    }
    else
    { 
        union U1 *l_176 = &g_35;
        int32_t l_185 = 0x44318FB6L;
        uint32_t l_186[4] = {4294967288U,4294967288U,4294967288U,4294967288U};
        int i;
        (*l_121) = ((safe_unary_minus_func_int32_t_s((((*l_121) , l_176) != l_177[0][2]))) < (((safe_lshift_func_int8_t_s_s(((((g_35 , &g_66) != (((((p_76 , (l_180[0] && g_56)) ^ (safe_add_func_int32_t_s_s(0x92C45C1CUL, g_59[2]))) == 0x8A62) || g_66) , g_183)) , l_185) || g_59[0]), l_186[3])) == 0xF5) < 0x651C7936L));
    }
    // Both operands are computed first: g_190 becomes 8 and g_217 takes the shifted low byte of
    // g_59[1], 0x84. That byte is -124, and the shift helper returns a negative left operand
    // unchanged. Inside, both pointers are &g_35, so g_56 and g_215[4] become 1 and || skips the
    // store to g_66. The product 8 * 65412 modulo 65536 is 64544, so the condition holds.
    if ((safe_mul_func_uint16_t_u_u((p_74 , ((*l_189) = 8U)), ((*l_216) = (safe_rshift_func_int8_t_s_s((*l_121), ((safe_mod_func_uint16_t_u_u((safe_lshift_func_int16_t_s_u(((safe_add_func_int16_t_s_s((0x1B77 >= (safe_add_func_int32_t_s_s(((*l_214) = (((*g_55) = (l_177[0][0] == l_201[4])) || ((safe_lshift_func_uint8_t_u_u((safe_add_func_uint32_t_u_u((safe_add_func_int16_t_s_s((+((safe_sub_func_int32_t_s_s(((safe_mod_func_uint16_t_u_u((((*l_213) = ((g_59[2] && ((((g_59[0] > (*g_55)) && p_74) >= 1) , (*g_55))) >= 0xC9)) && p_77), 0x4E5F)) != (*l_121)), p_75)) != p_74)), p_74)), g_120)), g_100)) >= p_77))), p_75))), 0U)) , 0x51E1), 2)), g_154[1][0][0])) ^ p_76)))))))
    { 
        int32_t **l_218 = (void*)0;
        int32_t **l_219[3];
        int i;
        for (i = 0; i < 3; i++)
            l_219[i] = &l_214;
        l_121 = l_214;
    }
    else
    { 
        int32_t **l_220 = (void*)0;
        int32_t **l_221 = &l_158;
        int32_t *l_222 = (void*)0;
        int8_t *l_223 = (void*)0;
        l_222 = ((*l_221) = l_158);
        return l_223;
    }
    // The address of g_56, so the caller receives the same byte that g_55 refers to.
    return l_224;
}





int main (void)
{
    int i, j, k;
    // At 0 the per-variable output of transparent_crc stays off, and the label strings below do
    // not affect the checksum.
    int print_hash_value = 0;
    platform_main_begin();
    // The table has to exist before the first transparent_crc call, as each hash step looks values
    // up in it.
    crc32_gentab();
    // Must come after the setup and before the hashing, since the loops below read the state it
    // leaves.
    func_1();
    // The order of the hash calls is part of the result: a CRC depends on sequence, so moving,
    // adding or dropping one changes the checksum even when the values are the same. Pointers are
    // left out, as addresses differ between runs.
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 5; j++)
        {
            transparent_crc(g_53[i][j], "g_53[i][j]", print_hash_value);

        }
    }
    transparent_crc(g_56, "g_56", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        transparent_crc(g_59[i], "g_59[i]", print_hash_value);

    }
    transparent_crc(g_66, "g_66", print_hash_value);
    transparent_crc(g_98, "g_98", print_hash_value);
    // Expected to be 0 here, because func_2 leaves its loop on the first pass.
    transparent_crc(g_100, "g_100", print_hash_value);
    transparent_crc(g_120, "g_120", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        for (j = 0; j < 1; j++)
        {
            for (k = 0; k < 1; k++)
            {
                transparent_crc(g_154[i][j][k], "g_154[i][j][k]", print_hash_value);

            }
        }
    }
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_184[i], "g_184[i]", print_hash_value);

    }
    transparent_crc(g_190, "g_190", print_hash_value);
    for (i = 0; i < 5; i++)
    {
        // After the full chain g_215 holds -8, -8, 0, -8 and -1: func_69 cleared the third element
        // and func_2 set the last.
        transparent_crc(g_215[i], "g_215[i]", print_hash_value);

    }
    transparent_crc(g_217, "g_217", print_hash_value);
    transparent_crc(g_226, "g_226", print_hash_value);
    for (i = 0; i < 5; i++)
    {
        transparent_crc(g_229[i], "g_229[i]", print_hash_value);

    }
    transparent_crc(g_286, "g_286", print_hash_value);
    transparent_crc(g_292, "g_292", print_hash_value);
    transparent_crc(g_376, "g_376", print_hash_value);
    transparent_crc(g_380, "g_380", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_451[i], "g_451[i]", print_hash_value);

    }
    transparent_crc(g_453, "g_453", print_hash_value);
    for (i = 0; i < 3; i++)
    {
        for (j = 0; j < 5; j++)
        {
            // Fields go in one at a time as promoted integers, so neither padding nor the
            // placement of bit-fields can influence the checksum.
            transparent_crc(g_464[i][j].f0, "g_464[i][j].f0", print_hash_value);
            transparent_crc(g_464[i][j].f1, "g_464[i][j].f1", print_hash_value);
            transparent_crc(g_464[i][j].f2, "g_464[i][j].f2", print_hash_value);
            transparent_crc(g_464[i][j].f3, "g_464[i][j].f3", print_hash_value);
            transparent_crc(g_464[i][j].f4, "g_464[i][j].f4", print_hash_value);
            transparent_crc(g_464[i][j].f5, "g_464[i][j].f5", print_hash_value);
            transparent_crc(g_464[i][j].f6, "g_464[i][j].f6", print_hash_value);
            transparent_crc(g_464[i][j].f7, "g_464[i][j].f7", print_hash_value);

        }
    }
    transparent_crc(g_468.f0, "g_468.f0", print_hash_value);
    transparent_crc(g_468.f1, "g_468.f1", print_hash_value);
    transparent_crc(g_468.f2, "g_468.f2", print_hash_value);
    transparent_crc(g_468.f3, "g_468.f3", print_hash_value);
    transparent_crc(g_468.f4, "g_468.f4", print_hash_value);
    transparent_crc(g_468.f5, "g_468.f5", print_hash_value);
    transparent_crc(g_468.f6, "g_468.f6", print_hash_value);
    transparent_crc(g_468.f7, "g_468.f7", print_hash_value);
    for (i = 0; i < 4; i++)
    {
        transparent_crc(g_473[i].f0, "g_473[i].f0", print_hash_value);
        transparent_crc(g_473[i].f1, "g_473[i].f1", print_hash_value);
        transparent_crc(g_473[i].f2, "g_473[i].f2", print_hash_value);
        transparent_crc(g_473[i].f3, "g_473[i].f3", print_hash_value);
        transparent_crc(g_473[i].f4, "g_473[i].f4", print_hash_value);
        transparent_crc(g_473[i].f5, "g_473[i].f5", print_hash_value);
        transparent_crc(g_473[i].f6, "g_473[i].f6", print_hash_value);
        transparent_crc(g_473[i].f7, "g_473[i].f7", print_hash_value);

    }
    transparent_crc(g_528, "g_528", print_hash_value);
    transparent_crc(g_540, "g_540", print_hash_value);
    transparent_crc(g_595, "g_595", print_hash_value);
    transparent_crc(g_609, "g_609", print_hash_value);
    // Each field of the volatile g_629 is a separate read, made once and in declaration order.
    transparent_crc(g_629.f0, "g_629.f0", print_hash_value);
    transparent_crc(g_629.f1, "g_629.f1", print_hash_value);
    transparent_crc(g_629.f2, "g_629.f2", print_hash_value);
    transparent_crc(g_629.f3, "g_629.f3", print_hash_value);
    transparent_crc(g_629.f4, "g_629.f4", print_hash_value);
    transparent_crc(g_629.f5, "g_629.f5", print_hash_value);
    transparent_crc(g_629.f6, "g_629.f6", print_hash_value);
    transparent_crc(g_629.f7, "g_629.f7", print_hash_value);
    for (i = 0; i < 1; i++)
    {
        transparent_crc(g_667[i], "g_667[i]", print_hash_value);

    }
    transparent_crc(g_705.f0, "g_705.f0", print_hash_value);
    transparent_crc(g_705.f1, "g_705.f1", print_hash_value);
    transparent_crc(g_705.f2, "g_705.f2", print_hash_value);
    transparent_crc(g_705.f3, "g_705.f3", print_hash_value);
    transparent_crc(g_705.f4, "g_705.f4", print_hash_value);
    transparent_crc(g_705.f5, "g_705.f5", print_hash_value);
    transparent_crc(g_705.f6, "g_705.f6", print_hash_value);
    transparent_crc(g_705.f7, "g_705.f7", print_hash_value);
    transparent_crc(g_768, "g_768", print_hash_value);
    transparent_crc(g_769.f0, "g_769.f0", print_hash_value);
    transparent_crc(g_769.f1, "g_769.f1", print_hash_value);
    transparent_crc(g_769.f2, "g_769.f2", print_hash_value);
    transparent_crc(g_769.f3, "g_769.f3", print_hash_value);
    transparent_crc(g_769.f4, "g_769.f4", print_hash_value);
    transparent_crc(g_769.f5, "g_769.f5", print_hash_value);
    transparent_crc(g_769.f6, "g_769.f6", print_hash_value);
    transparent_crc(g_769.f7, "g_769.f7", print_hash_value);
    transparent_crc(g_779, "g_779", print_hash_value);
    transparent_crc(g_961.f0, "g_961.f0", print_hash_value);
    transparent_crc(g_961.f1, "g_961.f1", print_hash_value);
    transparent_crc(g_961.f2, "g_961.f2", print_hash_value);
    transparent_crc(g_961.f3, "g_961.f3", print_hash_value);
    transparent_crc(g_961.f4, "g_961.f4", print_hash_value);
    transparent_crc(g_961.f5, "g_961.f5", print_hash_value);
    transparent_crc(g_961.f6, "g_961.f6", print_hash_value);
    transparent_crc(g_961.f7, "g_961.f7", print_hash_value);
    for (i = 0; i < 2; i++)
    {
        transparent_crc(g_1004[i], "g_1004[i]", print_hash_value);

    }
    transparent_crc(g_1032.f0, "g_1032.f0", print_hash_value);
    transparent_crc(g_1032.f1, "g_1032.f1", print_hash_value);
    transparent_crc(g_1032.f2, "g_1032.f2", print_hash_value);
    transparent_crc(g_1032.f3, "g_1032.f3", print_hash_value);
    transparent_crc(g_1032.f4, "g_1032.f4", print_hash_value);
    transparent_crc(g_1032.f5, "g_1032.f5", print_hash_value);
    transparent_crc(g_1032.f6, "g_1032.f6", print_hash_value);
    transparent_crc(g_1032.f7, "g_1032.f7", print_hash_value);
    transparent_crc(g_1060.f0, "g_1060.f0", print_hash_value);
    transparent_crc(g_1060.f1, "g_1060.f1", print_hash_value);
    transparent_crc(g_1060.f2, "g_1060.f2", print_hash_value);
    transparent_crc(g_1060.f3, "g_1060.f3", print_hash_value);
    transparent_crc(g_1060.f4, "g_1060.f4", print_hash_value);
    transparent_crc(g_1060.f5, "g_1060.f5", print_hash_value);
    transparent_crc(g_1060.f6, "g_1060.f6", print_hash_value);
    transparent_crc(g_1060.f7, "g_1060.f7", print_hash_value);
    // crc32_context holds the running CRC, and the XOR with all ones is the usual final inversion
    // of CRC-32. This call must stay last so that the reported value covers every hash above.
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, print_hash_value);
    return 0;
}
