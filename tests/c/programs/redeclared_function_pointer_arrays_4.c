/* Every sequence of two and three declarations of an array of function pointers (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 4: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

/* Calls the same function through 121 arrays of function pointers whose types are pieced together
   from several compatible declarations, and checks the result and the array length after each
   declaration. The file runs in rounds: a set of declarations, then the uses_ functions that see
   the types as they stand at that point, so declarations and functions cannot be reordered without
   changing what is tested. At run time there is a single array per name; the rounds differ only in
   the type the compiler holds for it. The missing definitions come last, followed by set_up, which
   must run before the first use because it stores the pointers that the calls go through. The uses
   report through expect, which keeps the two totals that main prints. */
typedef i32 FT(i32);
typedef i32 FU();
/* The prototyped pointer type. A call through it converts its argument to i32, so a plain -5 may
   be passed. Together with an array bound of 2 it gives the fullest type used here, and no later
   declaration can take anything away from it. */
typedef i32 (*PF)(i32);
/* The empty parentheses leave the parameters unspecified, which is their meaning in C before C23.
   The type is compatible with PF only because i32 is left unchanged by the default argument
   promotions. With a parameter such as char the two could not be declarations of one array. */
typedef i32 (*PU)();
typedef char A4[4];
typedef char AU[];
typedef char R3[3];

/* Counts the calls of expect, whether they pass or not. A complete run reaches 672: 214 in the
   first round, 224 in the second and 234 in the third, so a lower figure means that some uses did
   not run. */
static i16 checks;
/* Counts the uses whose value was wrong. It can never exceed checks, because expect raises checks
   first. */
static i16 failures;

/* The one target of the calls. Its result depends on the whole argument: -5 gives -15 + 1 = -14,
   the value wanted throughout, so an argument passed with the wrong width or sign is likely to
   show up in the result. */
static i32 triple(i32 x)
{
    return x * 3 + 1;
}

static i32 (*table[2])(i32) = {triple, triple};
static char row[3] = {1, 2, 3};

/* A use whose value is not the one wanted prints its number and the value. */
static void expect(i16 use, i32 got, i32 want)
{
    /* Counted before the comparison, so a failing use is included. A failure does not stop the
       run, and the remaining uses are still checked. */
    checks++;
    if (got != want) {
        failures++;
        show("wrong use", use);
        /* The cast makes a negative result print as its 32-bit pattern: a correct -14 would be
           FFFFFFF2 in hexadecimal, which is the pattern to compare a reported value with. */
        show_hex32("value", (u32)got);
    }
}

/* 1: T N T */
extern PF t1[2];
/* 2: T N U */
extern PF t2[2];
/* 3: T N bS */
extern PF t3[2];
/* 4: T N bP */
extern PF t4[2];
/* 5: T N tS */
extern PF t5[2];
/* 6: T N dP */
extern PF t6[2];
/* 7: T N dS */
extern PF t7[2];
/* 8: T S N */
extern PF t8[2];
/* 9: T S S */
extern PF t9[2];
/* 10: T S P */
extern PF t10[2];
/* 11: T S T */
extern PF t11[2];
/* 12: T S U */
extern PF t12[2];
/* 13: T S bS */
extern PF t13[2];
/* 14: T S bP */
extern PF t14[2];
/* 15: T S tS */
extern PF t15[2];
/* 16: T S dP */
extern PF t16[2];
/* 17: T S dS */
extern PF t17[2];
/* 18: T P N */
extern PF t18[2];
/* 19: T P S */
extern PF t19[2];
/* 20: T P P */
extern PF t20[2];
/* 21: T P T */
extern PF t21[2];
/* 22: T P U */
extern PF t22[2];
/* 23: T P bS */
extern PF t23[2];
/* 24: T P bP */
extern PF t24[2];
/* 25: T P tS */
extern PF t25[2];
/* 26: T P dP */
extern PF t26[2];
/* 27: T P dS */
extern PF t27[2];
/* 28: T T N */
extern PF t28[2];
/* 29: T T S */
extern PF t29[2];
/* 30: T T P */
extern PF t30[2];
/* 31: T T T */
extern PF t31[2];
/* 32: T T U */
extern PF t32[2];
/* 33: T T bS */
extern PF t33[2];
/* 34: T T bP */
extern PF t34[2];
/* 35: T T tS */
extern PF t35[2];
/* 36: T T dP */
extern PF t36[2];
/* 37: T T dS */
extern PF t37[2];
/* 38: T U N */
extern PF t38[2];
/* 39: T U S */
extern PF t39[2];
/* 40: T U P */
extern PF t40[2];
/* 41: T U T */
extern PF t41[2];
/* 42: T U U */
extern PF t42[2];
/* 43: T U bS */
extern PF t43[2];
/* 44: T U bP */
extern PF t44[2];
/* 45: T U tS */
extern PF t45[2];
/* 46: T U dP */
extern PF t46[2];
/* 47: T U dS */
extern PF t47[2];
/* 48: T bS N */
extern PF t48[2];
/* 49: T bS S */
extern PF t49[2];
/* 50: T bS P */
extern PF t50[2];
/* 51: T bS T */
extern PF t51[2];
/* 52: T bS U */
extern PF t52[2];
/* 53: T bS bS */
extern PF t53[2];
/* 54: T bS bP */
extern PF t54[2];
/* 55: T bS tS */
extern PF t55[2];
/* 56: T bS dP */
extern PF t56[2];
/* 57: T bS dS */
extern PF t57[2];
/* 58: T bP N */
extern PF t58[2];
/* 59: T bP S */
extern PF t59[2];
/* 60: T bP P */
extern PF t60[2];
/* 61: T bP T */
extern PF t61[2];
/* 62: T bP U */
extern PF t62[2];
/* 63: T bP bS */
extern PF t63[2];
/* 64: T bP bP */
extern PF t64[2];
/* 65: T bP tS */
extern PF t65[2];
/* 66: T bP dP */
extern PF t66[2];
/* 67: T bP dS */
extern PF t67[2];
/* 68: T tS N */
extern PF t68[2];
/* 69: T tS S */
extern PF t69[2];
/* 70: T tS P */
extern PF t70[2];
/* 71: T tS T */
extern PF t71[2];
/* 72: T tS U */
extern PF t72[2];
/* 73: T tS bS */
extern PF t73[2];
/* 74: T tS bP */
extern PF t74[2];
/* 75: T tS tS */
extern PF t75[2];
/* 76: T tS dP */
extern PF t76[2];
/* 77: T tS dS */
extern PF t77[2];
/* 78: T dP N */
extern PF t78[2];
/* 79: T dP S */
extern PF t79[2];
/* 80: T dP P */
extern PF t80[2];
/* 81: T dP T */
extern PF t81[2];
/* 82: T dP U */
extern PF t82[2];
/* 83: T dP bS */
extern PF t83[2];
/* 84: T dP bP */
extern PF t84[2];
/* 85: T dP tS */
extern PF t85[2];
/* 86: T dS N */
extern PF t86[2];
/* 87: T dS S */
extern PF t87[2];
/* 88: T dS P */
extern PF t88[2];
/* 89: T dS T */
extern PF t89[2];
/* 90: T dS U */
extern PF t90[2];
/* 91: T dS bS */
extern PF t91[2];
/* 92: T dS bP */
extern PF t92[2];
/* 93: T dS tS */
extern PF t93[2];
/* 94: U N N */
extern PU t94[];
/* 95: U N S */
extern PU t95[];
/* 96: U N P */
extern PU t96[];
/* 97: U N T */
extern PU t97[];
/* 98: U N U */
extern PU t98[];
/* 99: U N bS */
extern PU t99[];
/* 100: U N bP */
extern PU t100[];
/* 101: U N tS */
extern PU t101[];
/* 102: U N dP */
extern PU t102[];
/* 103: U N dS */
extern PU t103[];
/* 104: U S N */
extern PU t104[];
/* 105: U S S */
extern PU t105[];
/* 106: U S P */
extern PU t106[];
/* 107: U S T */
extern PU t107[];
/* 108: U S U */
extern PU t108[];
/* 109: U S bS */
extern PU t109[];
/* 110: U S bP */
extern PU t110[];
/* 111: U S tS */
extern PU t111[];
/* 112: U S dP */
extern PU t112[];
/* 113: U S dS */
extern PU t113[];
/* 114: U P N */
extern PU t114[];
/* 115: U P S */
extern PU t115[];
/* 116: U P P */
extern PU t116[];
/* 117: U P T */
extern PU t117[];
/* 118: U P U */
extern PU t118[];
/* 119: U P bS */
extern PU t119[];
/* 120: U P bP */
extern PU t120[];
/* 121: U P tS */
extern PU t121[];

/* First round, sequences 1 to 20. Only the opening declaration of each array has been seen here, a
   T with bound and prototype, so both the call and the length are already usable. The function has
   to stay above the second set of declarations, or it would test the merged types instead. */
static void uses_1_1(void)
{
    /* The use number is the sequence times 100, plus the round times 10, plus 0 for a call or 1
       for a length. So 110 is sequence 1, round 1, call. The highest number, 12131, still fits the
       i16 parameter. Calls go through element 1, so the compiler must also get the element size
       right to find the pointer. */
    expect(110, t1[1](-5), -14);
    /* Dividing by the element size gives the number of elements whatever the size of a function
       pointer on the target. The operands of sizeof are not evaluated here, so this tests only the
       type known at this point. */
    expect(111, (i32)(sizeof t1 / sizeof t1[0]), 2);
    expect(210, t2[1](-5), -14);
    expect(211, (i32)(sizeof t2 / sizeof t2[0]), 2);
    expect(310, t3[1](-5), -14);
    expect(311, (i32)(sizeof t3 / sizeof t3[0]), 2);
    expect(410, t4[1](-5), -14);
    expect(411, (i32)(sizeof t4 / sizeof t4[0]), 2);
    expect(510, t5[1](-5), -14);
    expect(511, (i32)(sizeof t5 / sizeof t5[0]), 2);
    expect(610, t6[1](-5), -14);
    expect(611, (i32)(sizeof t6 / sizeof t6[0]), 2);
    expect(710, t7[1](-5), -14);
    expect(711, (i32)(sizeof t7 / sizeof t7[0]), 2);
    expect(810, t8[1](-5), -14);
    expect(811, (i32)(sizeof t8 / sizeof t8[0]), 2);
    expect(910, t9[1](-5), -14);
    expect(911, (i32)(sizeof t9 / sizeof t9[0]), 2);
    expect(1010, t10[1](-5), -14);
    expect(1011, (i32)(sizeof t10 / sizeof t10[0]), 2);
    expect(1110, t11[1](-5), -14);
    expect(1111, (i32)(sizeof t11 / sizeof t11[0]), 2);
    expect(1210, t12[1](-5), -14);
    expect(1211, (i32)(sizeof t12 / sizeof t12[0]), 2);
    expect(1310, t13[1](-5), -14);
    expect(1311, (i32)(sizeof t13 / sizeof t13[0]), 2);
    expect(1410, t14[1](-5), -14);
    expect(1411, (i32)(sizeof t14 / sizeof t14[0]), 2);
    expect(1510, t15[1](-5), -14);
    expect(1511, (i32)(sizeof t15 / sizeof t15[0]), 2);
    expect(1610, t16[1](-5), -14);
    expect(1611, (i32)(sizeof t16 / sizeof t16[0]), 2);
    expect(1710, t17[1](-5), -14);
    expect(1711, (i32)(sizeof t17 / sizeof t17[0]), 2);
    expect(1810, t18[1](-5), -14);
    expect(1811, (i32)(sizeof t18 / sizeof t18[0]), 2);
    expect(1910, t19[1](-5), -14);
    expect(1911, (i32)(sizeof t19 / sizeof t19[0]), 2);
    expect(2010, t20[1](-5), -14);
    expect(2011, (i32)(sizeof t20 / sizeof t20[0]), 2);
}

/* First round, sequences 21 to 40, which also open with T. The second form in these sequences is
   P, T or U, but none of that is visible yet. */
static void uses_1_2(void)
{
    expect(2110, t21[1](-5), -14);
    expect(2111, (i32)(sizeof t21 / sizeof t21[0]), 2);
    expect(2210, t22[1](-5), -14);
    expect(2211, (i32)(sizeof t22 / sizeof t22[0]), 2);
    expect(2310, t23[1](-5), -14);
    expect(2311, (i32)(sizeof t23 / sizeof t23[0]), 2);
    expect(2410, t24[1](-5), -14);
    expect(2411, (i32)(sizeof t24 / sizeof t24[0]), 2);
    expect(2510, t25[1](-5), -14);
    expect(2511, (i32)(sizeof t25 / sizeof t25[0]), 2);
    expect(2610, t26[1](-5), -14);
    expect(2611, (i32)(sizeof t26 / sizeof t26[0]), 2);
    expect(2710, t27[1](-5), -14);
    expect(2711, (i32)(sizeof t27 / sizeof t27[0]), 2);
    expect(2810, t28[1](-5), -14);
    expect(2811, (i32)(sizeof t28 / sizeof t28[0]), 2);
    expect(2910, t29[1](-5), -14);
    expect(2911, (i32)(sizeof t29 / sizeof t29[0]), 2);
    expect(3010, t30[1](-5), -14);
    expect(3011, (i32)(sizeof t30 / sizeof t30[0]), 2);
    expect(3110, t31[1](-5), -14);
    expect(3111, (i32)(sizeof t31 / sizeof t31[0]), 2);
    expect(3210, t32[1](-5), -14);
    expect(3211, (i32)(sizeof t32 / sizeof t32[0]), 2);
    expect(3310, t33[1](-5), -14);
    expect(3311, (i32)(sizeof t33 / sizeof t33[0]), 2);
    expect(3410, t34[1](-5), -14);
    expect(3411, (i32)(sizeof t34 / sizeof t34[0]), 2);
    expect(3510, t35[1](-5), -14);
    expect(3511, (i32)(sizeof t35 / sizeof t35[0]), 2);
    expect(3610, t36[1](-5), -14);
    expect(3611, (i32)(sizeof t36 / sizeof t36[0]), 2);
    expect(3710, t37[1](-5), -14);
    expect(3711, (i32)(sizeof t37 / sizeof t37[0]), 2);
    expect(3810, t38[1](-5), -14);
    expect(3811, (i32)(sizeof t38 / sizeof t38[0]), 2);
    expect(3910, t39[1](-5), -14);
    expect(3911, (i32)(sizeof t39 / sizeof t39[0]), 2);
    expect(4010, t40[1](-5), -14);
    expect(4011, (i32)(sizeof t40 / sizeof t40[0]), 2);
}

/* First round, sequences 41 to 60. From 48 on, the second declaration is inside a block, so for
   those names the file-level type stays as it is here until the third set of declarations. */
static void uses_1_3(void)
{
    expect(4110, t41[1](-5), -14);
    expect(4111, (i32)(sizeof t41 / sizeof t41[0]), 2);
    expect(4210, t42[1](-5), -14);
    expect(4211, (i32)(sizeof t42 / sizeof t42[0]), 2);
    expect(4310, t43[1](-5), -14);
    expect(4311, (i32)(sizeof t43 / sizeof t43[0]), 2);
    expect(4410, t44[1](-5), -14);
    expect(4411, (i32)(sizeof t44 / sizeof t44[0]), 2);
    expect(4510, t45[1](-5), -14);
    expect(4511, (i32)(sizeof t45 / sizeof t45[0]), 2);
    expect(4610, t46[1](-5), -14);
    expect(4611, (i32)(sizeof t46 / sizeof t46[0]), 2);
    expect(4710, t47[1](-5), -14);
    expect(4711, (i32)(sizeof t47 / sizeof t47[0]), 2);
    expect(4810, t48[1](-5), -14);
    expect(4811, (i32)(sizeof t48 / sizeof t48[0]), 2);
    expect(4910, t49[1](-5), -14);
    expect(4911, (i32)(sizeof t49 / sizeof t49[0]), 2);
    expect(5010, t50[1](-5), -14);
    expect(5011, (i32)(sizeof t50 / sizeof t50[0]), 2);
    expect(5110, t51[1](-5), -14);
    expect(5111, (i32)(sizeof t51 / sizeof t51[0]), 2);
    expect(5210, t52[1](-5), -14);
    expect(5211, (i32)(sizeof t52 / sizeof t52[0]), 2);
    expect(5310, t53[1](-5), -14);
    expect(5311, (i32)(sizeof t53 / sizeof t53[0]), 2);
    expect(5410, t54[1](-5), -14);
    expect(5411, (i32)(sizeof t54 / sizeof t54[0]), 2);
    expect(5510, t55[1](-5), -14);
    expect(5511, (i32)(sizeof t55 / sizeof t55[0]), 2);
    expect(5610, t56[1](-5), -14);
    expect(5611, (i32)(sizeof t56 / sizeof t56[0]), 2);
    expect(5710, t57[1](-5), -14);
    expect(5711, (i32)(sizeof t57 / sizeof t57[0]), 2);
    expect(5810, t58[1](-5), -14);
    expect(5811, (i32)(sizeof t58 / sizeof t58[0]), 2);
    expect(5910, t59[1](-5), -14);
    expect(5911, (i32)(sizeof t59 / sizeof t59[0]), 2);
    expect(6010, t60[1](-5), -14);
    expect(6011, (i32)(sizeof t60 / sizeof t60[0]), 2);
}

/* First round, sequences 61 to 80. Those from 68 on get their storage in the second set, as
   tentative or initialised definitions; the calls here already refer to that same storage through
   the extern declaration. */
static void uses_1_4(void)
{
    expect(6110, t61[1](-5), -14);
    expect(6111, (i32)(sizeof t61 / sizeof t61[0]), 2);
    expect(6210, t62[1](-5), -14);
    expect(6211, (i32)(sizeof t62 / sizeof t62[0]), 2);
    expect(6310, t63[1](-5), -14);
    expect(6311, (i32)(sizeof t63 / sizeof t63[0]), 2);
    expect(6410, t64[1](-5), -14);
    expect(6411, (i32)(sizeof t64 / sizeof t64[0]), 2);
    expect(6510, t65[1](-5), -14);
    expect(6511, (i32)(sizeof t65 / sizeof t65[0]), 2);
    expect(6610, t66[1](-5), -14);
    expect(6611, (i32)(sizeof t66 / sizeof t66[0]), 2);
    expect(6710, t67[1](-5), -14);
    expect(6711, (i32)(sizeof t67 / sizeof t67[0]), 2);
    expect(6810, t68[1](-5), -14);
    expect(6811, (i32)(sizeof t68 / sizeof t68[0]), 2);
    expect(6910, t69[1](-5), -14);
    expect(6911, (i32)(sizeof t69 / sizeof t69[0]), 2);
    expect(7010, t70[1](-5), -14);
    expect(7011, (i32)(sizeof t70 / sizeof t70[0]), 2);
    expect(7110, t71[1](-5), -14);
    expect(7111, (i32)(sizeof t71 / sizeof t71[0]), 2);
    expect(7210, t72[1](-5), -14);
    expect(7211, (i32)(sizeof t72 / sizeof t72[0]), 2);
    expect(7310, t73[1](-5), -14);
    expect(7311, (i32)(sizeof t73 / sizeof t73[0]), 2);
    expect(7410, t74[1](-5), -14);
    expect(7411, (i32)(sizeof t74 / sizeof t74[0]), 2);
    expect(7510, t75[1](-5), -14);
    expect(7511, (i32)(sizeof t75 / sizeof t75[0]), 2);
    expect(7610, t76[1](-5), -14);
    expect(7611, (i32)(sizeof t76 / sizeof t76[0]), 2);
    expect(7710, t77[1](-5), -14);
    expect(7711, (i32)(sizeof t77 / sizeof t77[0]), 2);
    expect(7810, t78[1](-5), -14);
    expect(7811, (i32)(sizeof t78 / sizeof t78[0]), 2);
    expect(7910, t79[1](-5), -14);
    expect(7911, (i32)(sizeof t79 / sizeof t79[0]), 2);
    expect(8010, t80[1](-5), -14);
    expect(8011, (i32)(sizeof t80 / sizeof t80[0]), 2);
}

/* First round, sequences 81 to 107. The opening form changes from T to U after sequence 93, and
   with it both the way the argument is written and the uses that are possible. */
static void uses_1_5(void)
{
    expect(8110, t81[1](-5), -14);
    expect(8111, (i32)(sizeof t81 / sizeof t81[0]), 2);
    expect(8210, t82[1](-5), -14);
    expect(8211, (i32)(sizeof t82 / sizeof t82[0]), 2);
    expect(8310, t83[1](-5), -14);
    expect(8311, (i32)(sizeof t83 / sizeof t83[0]), 2);
    expect(8410, t84[1](-5), -14);
    expect(8411, (i32)(sizeof t84 / sizeof t84[0]), 2);
    expect(8510, t85[1](-5), -14);
    expect(8511, (i32)(sizeof t85 / sizeof t85[0]), 2);
    expect(8610, t86[1](-5), -14);
    expect(8611, (i32)(sizeof t86 / sizeof t86[0]), 2);
    expect(8710, t87[1](-5), -14);
    expect(8711, (i32)(sizeof t87 / sizeof t87[0]), 2);
    expect(8810, t88[1](-5), -14);
    expect(8811, (i32)(sizeof t88 / sizeof t88[0]), 2);
    expect(8910, t89[1](-5), -14);
    expect(8911, (i32)(sizeof t89 / sizeof t89[0]), 2);
    expect(9010, t90[1](-5), -14);
    expect(9011, (i32)(sizeof t90 / sizeof t90[0]), 2);
    expect(9110, t91[1](-5), -14);
    expect(9111, (i32)(sizeof t91 / sizeof t91[0]), 2);
    expect(9210, t92[1](-5), -14);
    expect(9211, (i32)(sizeof t92 / sizeof t92[0]), 2);
    expect(9310, t93[1](-5), -14);
    expect(9311, (i32)(sizeof t93 / sizeof t93[0]), 2);
    /* From here the type is an array of unknown length of pointers without a prototype. The cast
       is needed because no parameter type is known to convert to: where int is narrower than i32,
       a plain -5 would be passed as an int and triple would read a wrong argument. There is no
       length check, since sizeof cannot be applied to an incomplete array type. Subscripting still
       works because the element type is complete. */
    expect(9410, t94[1]((i32)-5), -14);
    expect(9510, t95[1]((i32)-5), -14);
    expect(9610, t96[1]((i32)-5), -14);
    expect(9710, t97[1]((i32)-5), -14);
    expect(9810, t98[1]((i32)-5), -14);
    expect(9910, t99[1]((i32)-5), -14);
    expect(10010, t100[1]((i32)-5), -14);
    expect(10110, t101[1]((i32)-5), -14);
    expect(10210, t102[1]((i32)-5), -14);
    expect(10310, t103[1]((i32)-5), -14);
    expect(10410, t104[1]((i32)-5), -14);
    expect(10510, t105[1]((i32)-5), -14);
    expect(10610, t106[1]((i32)-5), -14);
    expect(10710, t107[1]((i32)-5), -14);
}

/* First round, sequences 108 to 121. These open with U, so they have calls only and keep the cast.
   That makes 28 uses without a length check in this round, for sequences 94 to 121. */
static void uses_1_6(void)
{
    expect(10810, t108[1]((i32)-5), -14);
    expect(10910, t109[1]((i32)-5), -14);
    expect(11010, t110[1]((i32)-5), -14);
    expect(11110, t111[1]((i32)-5), -14);
    expect(11210, t112[1]((i32)-5), -14);
    expect(11310, t113[1]((i32)-5), -14);
    expect(11410, t114[1]((i32)-5), -14);
    expect(11510, t115[1]((i32)-5), -14);
    expect(11610, t116[1]((i32)-5), -14);
    expect(11710, t117[1]((i32)-5), -14);
    expect(11810, t118[1]((i32)-5), -14);
    expect(11910, t119[1]((i32)-5), -14);
    expect(12010, t120[1]((i32)-5), -14);
    expect(12110, t121[1]((i32)-5), -14);
}

/* Second set of declarations. This is form N, with neither bound nor prototype. Merged with the
   opening T it must change nothing: t1 stays an array of 2 prototyped pointers. A compiler that
   replaced the old type with the newest one would lose both parts here. */
extern i32 (*t1[])();
extern i32 (*t2[])();
extern i32 (*t3[])();
extern i32 (*t4[])();
extern i32 (*t5[])();
extern i32 (*t6[])();
extern i32 (*t7[])();
/* Form S gives the bound but no parameter list. For t8 to t17 the bound repeats the one from T,
   and the prototype has to survive from the first declaration. */
extern i32 (*t8[2])();
extern i32 (*t9[2])();
extern i32 (*t10[2])();
extern i32 (*t11[2])();
extern i32 (*t12[2])();
extern i32 (*t13[2])();
extern i32 (*t14[2])();
extern i32 (*t15[2])();
extern i32 (*t16[2])();
extern i32 (*t17[2])();
/* Form P is the reverse of S: a prototype without a bound. The length of t18 to t27 therefore has
   to be carried over from the first declaration. */
extern i32 (*t18[])(i32);
extern i32 (*t19[])(i32);
extern i32 (*t20[])(i32);
extern i32 (*t21[])(i32);
extern i32 (*t22[])(i32);
extern i32 (*t23[])(i32);
extern i32 (*t24[])(i32);
extern i32 (*t25[])(i32);
extern i32 (*t26[])(i32);
extern i32 (*t27[])(i32);
/* An exact repeat of the opening declaration. The composite type equals both of its parts. */
extern PF t28[2];
extern PF t29[2];
extern PF t30[2];
extern PF t31[2];
extern PF t32[2];
extern PF t33[2];
extern PF t34[2];
extern PF t35[2];
extern PF t36[2];
extern PF t37[2];
/* Form U says the same as N but through the typedef, so the missing prototype is hidden in PU. The
   earlier type must be kept just as it is for N. The next names, t48 to t67, are absent from this
   set because their second declaration is an extern inside a block of uses_2_3 or uses_2_4. */
extern PU t38[];
extern PU t39[];
extern PU t40[];
extern PU t41[];
extern PU t42[];
extern PU t43[];
extern PU t44[];
extern PU t45[];
extern PU t46[];
extern PU t47[];
/* Form tS has no extern and no initialiser, so it is a tentative definition: it reserves zeroed
   storage unless an initialised definition appears elsewhere in the file. That later happens for
   t76 and t77. The others, t68 to t75, start as null pointers and depend on set_up. */
i32 (*t68[2])();
i32 (*t69[2])();
i32 (*t70[2])();
i32 (*t71[2])();
i32 (*t72[2])();
i32 (*t73[2])();
i32 (*t74[2])();
i32 (*t75[2])();
i32 (*t76[2])();
i32 (*t77[2])();
/* Form dP is a full definition whose length would come from its two initialisers; that agrees with
   the 2 already known from T. These arrays need no help from set_up. Only eight sequences go
   through this form second, because a name may have just one initialised definition and so neither
   dP nor dS can follow. */
i32 (*t78[])(i32) = {triple, triple};
i32 (*t79[])(i32) = {triple, triple};
i32 (*t80[])(i32) = {triple, triple};
i32 (*t81[])(i32) = {triple, triple};
i32 (*t82[])(i32) = {triple, triple};
i32 (*t83[])(i32) = {triple, triple};
i32 (*t84[])(i32) = {triple, triple};
i32 (*t85[])(i32) = {triple, triple};
/* Form dS defines the array with a bound but without a prototype. The initialisers are valid
   because triple is compatible with a pointer whose parameters are unspecified, and the type after
   this line still has the prototype from T. As with dP, no second initialised definition may
   follow. */
i32 (*t86[2])() = {triple, triple};
i32 (*t87[2])() = {triple, triple};
i32 (*t88[2])() = {triple, triple};
i32 (*t89[2])() = {triple, triple};
i32 (*t90[2])() = {triple, triple};
i32 (*t91[2])() = {triple, triple};
i32 (*t92[2])() = {triple, triple};
i32 (*t93[2])() = {triple, triple};
/* For the names that open with U, N adds nothing: t94 to t103 still have neither length nor
   prototype after it. */
extern i32 (*t94[])();
extern i32 (*t95[])();
extern i32 (*t96[])();
extern i32 (*t97[])();
extern i32 (*t98[])();
extern i32 (*t99[])();
extern i32 (*t100[])();
extern i32 (*t101[])();
extern i32 (*t102[])();
extern i32 (*t103[])();
/* Here S supplies something new. The arrays t104 to t113 become complete, with 2 elements, while
   their parameters stay unspecified. */
extern i32 (*t104[2])();
extern i32 (*t105[2])();
extern i32 (*t106[2])();
extern i32 (*t107[2])();
extern i32 (*t108[2])();
extern i32 (*t109[2])();
extern i32 (*t110[2])();
extern i32 (*t111[2])();
extern i32 (*t112[2])();
extern i32 (*t113[2])();
/* Here P supplies the other half. The pointers in t114 to t121 gain a prototype, but the length is
   still unknown. */
extern i32 (*t114[])(i32);
extern i32 (*t115[])(i32);
extern i32 (*t116[])(i32);
extern i32 (*t117[])(i32);
extern i32 (*t118[])(i32);
extern i32 (*t119[])(i32);
extern i32 (*t120[])(i32);
extern i32 (*t121[])(i32);

/* Second round, sequences 1 to 20. The wanted values are those of the first round, because merging
   N, S or P into T must leave the type as it was. The plain -5 relies on the prototype and the
   length on the bound, so each half of the type is put to use. */
static void uses_2_1(void)
{
    expect(120, t1[1](-5), -14);
    expect(121, (i32)(sizeof t1 / sizeof t1[0]), 2);
    expect(220, t2[1](-5), -14);
    expect(221, (i32)(sizeof t2 / sizeof t2[0]), 2);
    expect(320, t3[1](-5), -14);
    expect(321, (i32)(sizeof t3 / sizeof t3[0]), 2);
    expect(420, t4[1](-5), -14);
    expect(421, (i32)(sizeof t4 / sizeof t4[0]), 2);
    expect(520, t5[1](-5), -14);
    expect(521, (i32)(sizeof t5 / sizeof t5[0]), 2);
    expect(620, t6[1](-5), -14);
    expect(621, (i32)(sizeof t6 / sizeof t6[0]), 2);
    expect(720, t7[1](-5), -14);
    expect(721, (i32)(sizeof t7 / sizeof t7[0]), 2);
    expect(820, t8[1](-5), -14);
    expect(821, (i32)(sizeof t8 / sizeof t8[0]), 2);
    expect(920, t9[1](-5), -14);
    expect(921, (i32)(sizeof t9 / sizeof t9[0]), 2);
    expect(1020, t10[1](-5), -14);
    expect(1021, (i32)(sizeof t10 / sizeof t10[0]), 2);
    expect(1120, t11[1](-5), -14);
    expect(1121, (i32)(sizeof t11 / sizeof t11[0]), 2);
    expect(1220, t12[1](-5), -14);
    expect(1221, (i32)(sizeof t12 / sizeof t12[0]), 2);
    expect(1320, t13[1](-5), -14);
    expect(1321, (i32)(sizeof t13 / sizeof t13[0]), 2);
    expect(1420, t14[1](-5), -14);
    expect(1421, (i32)(sizeof t14 / sizeof t14[0]), 2);
    expect(1520, t15[1](-5), -14);
    expect(1521, (i32)(sizeof t15 / sizeof t15[0]), 2);
    expect(1620, t16[1](-5), -14);
    expect(1621, (i32)(sizeof t16 / sizeof t16[0]), 2);
    expect(1720, t17[1](-5), -14);
    expect(1721, (i32)(sizeof t17 / sizeof t17[0]), 2);
    expect(1820, t18[1](-5), -14);
    expect(1821, (i32)(sizeof t18 / sizeof t18[0]), 2);
    expect(1920, t19[1](-5), -14);
    expect(1921, (i32)(sizeof t19 / sizeof t19[0]), 2);
    expect(2020, t20[1](-5), -14);
    expect(2021, (i32)(sizeof t20 / sizeof t20[0]), 2);
}

/* Second round, sequences 21 to 40. The most telling are 38 to 40, whose latest declaration is U:
   read alone, it would allow no sizeof at all. */
static void uses_2_2(void)
{
    expect(2120, t21[1](-5), -14);
    expect(2121, (i32)(sizeof t21 / sizeof t21[0]), 2);
    expect(2220, t22[1](-5), -14);
    expect(2221, (i32)(sizeof t22 / sizeof t22[0]), 2);
    expect(2320, t23[1](-5), -14);
    expect(2321, (i32)(sizeof t23 / sizeof t23[0]), 2);
    expect(2420, t24[1](-5), -14);
    expect(2421, (i32)(sizeof t24 / sizeof t24[0]), 2);
    expect(2520, t25[1](-5), -14);
    expect(2521, (i32)(sizeof t25 / sizeof t25[0]), 2);
    expect(2620, t26[1](-5), -14);
    expect(2621, (i32)(sizeof t26 / sizeof t26[0]), 2);
    expect(2720, t27[1](-5), -14);
    expect(2721, (i32)(sizeof t27 / sizeof t27[0]), 2);
    expect(2820, t28[1](-5), -14);
    expect(2821, (i32)(sizeof t28 / sizeof t28[0]), 2);
    expect(2920, t29[1](-5), -14);
    expect(2921, (i32)(sizeof t29 / sizeof t29[0]), 2);
    expect(3020, t30[1](-5), -14);
    expect(3021, (i32)(sizeof t30 / sizeof t30[0]), 2);
    expect(3120, t31[1](-5), -14);
    expect(3121, (i32)(sizeof t31 / sizeof t31[0]), 2);
    expect(3220, t32[1](-5), -14);
    expect(3221, (i32)(sizeof t32 / sizeof t32[0]), 2);
    expect(3320, t33[1](-5), -14);
    expect(3321, (i32)(sizeof t33 / sizeof t33[0]), 2);
    expect(3420, t34[1](-5), -14);
    expect(3421, (i32)(sizeof t34 / sizeof t34[0]), 2);
    expect(3520, t35[1](-5), -14);
    expect(3521, (i32)(sizeof t35 / sizeof t35[0]), 2);
    expect(3620, t36[1](-5), -14);
    expect(3621, (i32)(sizeof t36 / sizeof t36[0]), 2);
    expect(3720, t37[1](-5), -14);
    expect(3721, (i32)(sizeof t37 / sizeof t37[0]), 2);
    expect(3820, t38[1](-5), -14);
    expect(3821, (i32)(sizeof t38 / sizeof t38[0]), 2);
    expect(3920, t39[1](-5), -14);
    expect(3921, (i32)(sizeof t39 / sizeof t39[0]), 2);
    expect(4020, t40[1](-5), -14);
    expect(4021, (i32)(sizeof t40 / sizeof t40[0]), 2);
}

/* Second round, sequences 41 to 58. Up to 47 the file-level types are used directly. After that
   each sequence has a block of its own, since its second declaration is a block's extern. */
static void uses_2_3(void)
{
    expect(4120, t41[1](-5), -14);
    expect(4121, (i32)(sizeof t41 / sizeof t41[0]), 2);
    expect(4220, t42[1](-5), -14);
    expect(4221, (i32)(sizeof t42 / sizeof t42[0]), 2);
    expect(4320, t43[1](-5), -14);
    expect(4321, (i32)(sizeof t43 / sizeof t43[0]), 2);
    expect(4420, t44[1](-5), -14);
    expect(4421, (i32)(sizeof t44 / sizeof t44[0]), 2);
    expect(4520, t45[1](-5), -14);
    expect(4521, (i32)(sizeof t45 / sizeof t45[0]), 2);
    expect(4620, t46[1](-5), -14);
    expect(4621, (i32)(sizeof t46 / sizeof t46[0]), 2);
    expect(4720, t47[1](-5), -14);
    expect(4721, (i32)(sizeof t47 / sizeof t47[0]), 2);
    {
        /* A block's extern names the same array as the file-level declaration that is visible
           here, so its type is merged with that one. This line has no parameter list, yet the call
           below may pass a plain -5 because T supplied the prototype. */
        extern i32 (*t48[2])();
        /* The uses are written as initialisers, with the checks held back to the end of the block.
           In C before C99 no declaration may follow a statement in a block, and some of these
           blocks, such as the one for sequence 53, declare the array a second time. */
        i32 w4820 = t48[1](-5);
        i32 w4821 = (i32)(sizeof t48 / sizeof t48[0]);
        expect(4820, w4820, -14);
        expect(4821, w4821, 2);
    }
    {
        extern i32 (*t49[2])();
        i32 w4920 = t49[1](-5);
        i32 w4921 = (i32)(sizeof t49 / sizeof t49[0]);
        expect(4920, w4920, -14);
        expect(4921, w4921, 2);
    }
    {
        extern i32 (*t50[2])();
        i32 w5020 = t50[1](-5);
        i32 w5021 = (i32)(sizeof t50 / sizeof t50[0]);
        expect(5020, w5020, -14);
        expect(5021, w5021, 2);
    }
    {
        extern i32 (*t51[2])();
        i32 w5120 = t51[1](-5);
        i32 w5121 = (i32)(sizeof t51 / sizeof t51[0]);
        expect(5120, w5120, -14);
        expect(5121, w5121, 2);
    }
    {
        extern i32 (*t52[2])();
        i32 w5220 = t52[1](-5);
        i32 w5221 = (i32)(sizeof t52 / sizeof t52[0]);
        expect(5220, w5220, -14);
        expect(5221, w5221, 2);
    }
    {
        /* Sequence 53 has both its second and its third declaration in this one block, so its
           third-round uses, 5330 and 5331, are made here and uses_3_3 leaves the sequence out. */
        extern i32 (*t53[2])();
        i32 w5320 = t53[1](-5);
        i32 w5321 = (i32)(sizeof t53 / sizeof t53[0]);
        /* Declaring the name again in the same scope is allowed because both declarations refer to
           an object with linkage. Two ordinary locals of one name would be an error. */
        extern i32 (*t53[2])();
        i32 w5330 = t53[1](-5);
        i32 w5331 = (i32)(sizeof t53 / sizeof t53[0]);
        expect(5320, w5320, -14);
        expect(5321, w5321, 2);
        expect(5330, w5330, -14);
        expect(5331, w5331, 2);
    }
    {
        extern i32 (*t54[2])();
        i32 w5420 = t54[1](-5);
        i32 w5421 = (i32)(sizeof t54 / sizeof t54[0]);
        /* The third declaration of sequence 54 has no bound. It must be merged with the type
           reached just above, so the length taken below is still 2. */
        extern i32 (*t54[])(i32);
        i32 w5430 = t54[1](-5);
        i32 w5431 = (i32)(sizeof t54 / sizeof t54[0]);
        expect(5420, w5420, -14);
        expect(5421, w5421, 2);
        expect(5430, w5430, -14);
        expect(5431, w5431, 2);
    }
    {
        /* From here to sequence 57 the third declaration returns to file level. It appears in the
           third set below as a tentative or initialised definition of the same array. */
        extern i32 (*t55[2])();
        i32 w5520 = t55[1](-5);
        i32 w5521 = (i32)(sizeof t55 / sizeof t55[0]);
        expect(5520, w5520, -14);
        expect(5521, w5521, 2);
    }
    {
        extern i32 (*t56[2])();
        i32 w5620 = t56[1](-5);
        i32 w5621 = (i32)(sizeof t56 / sizeof t56[0]);
        expect(5620, w5620, -14);
        expect(5621, w5621, 2);
    }
    {
        extern i32 (*t57[2])();
        i32 w5720 = t57[1](-5);
        i32 w5721 = (i32)(sizeof t57 / sizeof t57[0]);
        expect(5720, w5720, -14);
        expect(5721, w5721, 2);
    }
    {
        /* The bound is missing in this block's declaration and comes from the file-level T. If the
           inner declaration simply hid the outer type, the sizeof below would not compile. */
        extern i32 (*t58[])(i32);
        i32 w5820 = t58[1](-5);
        i32 w5821 = (i32)(sizeof t58 / sizeof t58[0]);
        expect(5820, w5820, -14);
        expect(5821, w5821, 2);
    }
}

/* Second round, sequences 59 to 76. The blocks with form P go on to 67, and the sequences after
   them use the file-level types produced by the tentative definitions. */
static void uses_2_4(void)
{
    {
        extern i32 (*t59[])(i32);
        i32 w5920 = t59[1](-5);
        i32 w5921 = (i32)(sizeof t59 / sizeof t59[0]);
        expect(5920, w5920, -14);
        expect(5921, w5921, 2);
    }
    {
        extern i32 (*t60[])(i32);
        i32 w6020 = t60[1](-5);
        i32 w6021 = (i32)(sizeof t60 / sizeof t60[0]);
        expect(6020, w6020, -14);
        expect(6021, w6021, 2);
    }
    {
        extern i32 (*t61[])(i32);
        i32 w6120 = t61[1](-5);
        i32 w6121 = (i32)(sizeof t61 / sizeof t61[0]);
        expect(6120, w6120, -14);
        expect(6121, w6121, 2);
    }
    {
        extern i32 (*t62[])(i32);
        i32 w6220 = t62[1](-5);
        i32 w6221 = (i32)(sizeof t62 / sizeof t62[0]);
        expect(6220, w6220, -14);
        expect(6221, w6221, 2);
    }
    {
        /* Sequence 63 has its second and third declarations in this block, in the order P then S.
           The prototype and the bound are thus repeated one after the other, and both uses must
           give the same result after each. */
        extern i32 (*t63[])(i32);
        i32 w6320 = t63[1](-5);
        i32 w6321 = (i32)(sizeof t63 / sizeof t63[0]);
        extern i32 (*t63[2])();
        i32 w6330 = t63[1](-5);
        i32 w6331 = (i32)(sizeof t63 / sizeof t63[0]);
        expect(6320, w6320, -14);
        expect(6321, w6321, 2);
        expect(6330, w6330, -14);
        expect(6331, w6331, 2);
    }
    {
        extern i32 (*t64[])(i32);
        i32 w6420 = t64[1](-5);
        i32 w6421 = (i32)(sizeof t64 / sizeof t64[0]);
        /* Neither declaration in this block has a bound. The 2 has to come through both of them
           from the file-level T. */
        extern i32 (*t64[])(i32);
        i32 w6430 = t64[1](-5);
        i32 w6431 = (i32)(sizeof t64 / sizeof t64[0]);
        expect(6420, w6420, -14);
        expect(6421, w6421, 2);
        expect(6430, w6430, -14);
        expect(6431, w6431, 2);
    }
    {
        extern i32 (*t65[])(i32);
        i32 w6520 = t65[1](-5);
        i32 w6521 = (i32)(sizeof t65 / sizeof t65[0]);
        expect(6520, w6520, -14);
        expect(6521, w6521, 2);
    }
    {
        extern i32 (*t66[])(i32);
        i32 w6620 = t66[1](-5);
        i32 w6621 = (i32)(sizeof t66 / sizeof t66[0]);
        expect(6620, w6620, -14);
        expect(6621, w6621, 2);
    }
    {
        extern i32 (*t67[])(i32);
        i32 w6720 = t67[1](-5);
        i32 w6721 = (i32)(sizeof t67 / sizeof t67[0]);
        expect(6720, w6720, -14);
        expect(6721, w6721, 2);
    }
    /* The tentative definitions give the bound but no prototype. The plain -5 is converted because
       a definition is merged with the earlier declarations just as an extern is. */
    expect(6820, t68[1](-5), -14);
    expect(6821, (i32)(sizeof t68 / sizeof t68[0]), 2);
    expect(6920, t69[1](-5), -14);
    expect(6921, (i32)(sizeof t69 / sizeof t69[0]), 2);
    expect(7020, t70[1](-5), -14);
    expect(7021, (i32)(sizeof t70 / sizeof t70[0]), 2);
    expect(7120, t71[1](-5), -14);
    expect(7121, (i32)(sizeof t71 / sizeof t71[0]), 2);
    expect(7220, t72[1](-5), -14);
    expect(7221, (i32)(sizeof t72 / sizeof t72[0]), 2);
    expect(7320, t73[1](-5), -14);
    expect(7321, (i32)(sizeof t73 / sizeof t73[0]), 2);
    expect(7420, t74[1](-5), -14);
    expect(7421, (i32)(sizeof t74 / sizeof t74[0]), 2);
    expect(7520, t75[1](-5), -14);
    expect(7521, (i32)(sizeof t75 / sizeof t75[0]), 2);
    expect(7620, t76[1](-5), -14);
    expect(7621, (i32)(sizeof t76 / sizeof t76[0]), 2);
}

/* Second round, sequences 77 to 99. By now t78 to t93 have been defined with initialisers, so
   their calls read pointers that were in place before main began. The length checks stop at 93,
   since the names from 94 on are still incomplete. */
static void uses_2_5(void)
{
    expect(7720, t77[1](-5), -14);
    expect(7721, (i32)(sizeof t77 / sizeof t77[0]), 2);
    expect(7820, t78[1](-5), -14);
    expect(7821, (i32)(sizeof t78 / sizeof t78[0]), 2);
    expect(7920, t79[1](-5), -14);
    expect(7921, (i32)(sizeof t79 / sizeof t79[0]), 2);
    expect(8020, t80[1](-5), -14);
    expect(8021, (i32)(sizeof t80 / sizeof t80[0]), 2);
    expect(8120, t81[1](-5), -14);
    expect(8121, (i32)(sizeof t81 / sizeof t81[0]), 2);
    expect(8220, t82[1](-5), -14);
    expect(8221, (i32)(sizeof t82 / sizeof t82[0]), 2);
    expect(8320, t83[1](-5), -14);
    expect(8321, (i32)(sizeof t83 / sizeof t83[0]), 2);
    expect(8420, t84[1](-5), -14);
    expect(8421, (i32)(sizeof t84 / sizeof t84[0]), 2);
    expect(8520, t85[1](-5), -14);
    expect(8521, (i32)(sizeof t85 / sizeof t85[0]), 2);
    expect(8620, t86[1](-5), -14);
    expect(8621, (i32)(sizeof t86 / sizeof t86[0]), 2);
    expect(8720, t87[1](-5), -14);
    expect(8721, (i32)(sizeof t87 / sizeof t87[0]), 2);
    expect(8820, t88[1](-5), -14);
    expect(8821, (i32)(sizeof t88 / sizeof t88[0]), 2);
    expect(8920, t89[1](-5), -14);
    expect(8921, (i32)(sizeof t89 / sizeof t89[0]), 2);
    expect(9020, t90[1](-5), -14);
    expect(9021, (i32)(sizeof t90 / sizeof t90[0]), 2);
    expect(9120, t91[1](-5), -14);
    expect(9121, (i32)(sizeof t91 / sizeof t91[0]), 2);
    expect(9220, t92[1](-5), -14);
    expect(9221, (i32)(sizeof t92 / sizeof t92[0]), 2);
    expect(9320, t93[1](-5), -14);
    expect(9321, (i32)(sizeof t93 / sizeof t93[0]), 2);
    /* U followed by N leaves the type of t94 to t99 as it was in the first round, so the cast
       stays and a length still cannot be asked for. */
    expect(9420, t94[1]((i32)-5), -14);
    expect(9520, t95[1]((i32)-5), -14);
    expect(9620, t96[1]((i32)-5), -14);
    expect(9720, t97[1]((i32)-5), -14);
    expect(9820, t98[1]((i32)-5), -14);
    expect(9920, t99[1]((i32)-5), -14);
}

/* Second round, sequences 100 to 121. The three groups differ in what the second declaration
   brought: nothing up to 103, the length for 104 to 113, and the prototype for 114 to 121. The
   uses follow that division. */
static void uses_2_6(void)
{
    expect(10020, t100[1]((i32)-5), -14);
    expect(10120, t101[1]((i32)-5), -14);
    expect(10220, t102[1]((i32)-5), -14);
    expect(10320, t103[1]((i32)-5), -14);
    expect(10420, t104[1]((i32)-5), -14);
    /* The first length check for a name that opened with U. It compiles only if the bound from S
       has completed the type. The call above it keeps the cast, because S brings no prototype. */
    expect(10421, (i32)(sizeof t104 / sizeof t104[0]), 2);
    expect(10520, t105[1]((i32)-5), -14);
    expect(10521, (i32)(sizeof t105 / sizeof t105[0]), 2);
    expect(10620, t106[1]((i32)-5), -14);
    expect(10621, (i32)(sizeof t106 / sizeof t106[0]), 2);
    expect(10720, t107[1]((i32)-5), -14);
    expect(10721, (i32)(sizeof t107 / sizeof t107[0]), 2);
    expect(10820, t108[1]((i32)-5), -14);
    expect(10821, (i32)(sizeof t108 / sizeof t108[0]), 2);
    expect(10920, t109[1]((i32)-5), -14);
    expect(10921, (i32)(sizeof t109 / sizeof t109[0]), 2);
    expect(11020, t110[1]((i32)-5), -14);
    expect(11021, (i32)(sizeof t110 / sizeof t110[0]), 2);
    expect(11120, t111[1]((i32)-5), -14);
    expect(11121, (i32)(sizeof t111 / sizeof t111[0]), 2);
    expect(11220, t112[1]((i32)-5), -14);
    expect(11221, (i32)(sizeof t112 / sizeof t112[0]), 2);
    expect(11320, t113[1]((i32)-5), -14);
    expect(11321, (i32)(sizeof t113 / sizeof t113[0]), 2);
    /* P has given these pointers a parameter type, so the cast is dropped and the conversion of -5
       is itself part of the test. The arrays still have no length, so sizeof is absent. */
    expect(11420, t114[1](-5), -14);
    expect(11520, t115[1](-5), -14);
    expect(11620, t116[1](-5), -14);
    expect(11720, t117[1](-5), -14);
    expect(11820, t118[1](-5), -14);
    expect(11920, t119[1](-5), -14);
    expect(12020, t120[1](-5), -14);
    expect(12120, t121[1](-5), -14);
}

/* Third set of declarations. Names with a block's extern as third form, such as t3 and t4, are
   missing here and are declared inside the uses_3_ functions. The sequences that ended in uses_2_3
   and uses_2_4 do not appear either. */
extern PF t1[2];
extern PU t2[];
/* A tentative definition as the third step. Since t5 now has storage of its own in this file, it
   is not listed among the definitions near the end, but its element 1 still has to be filled by
   set_up. */
i32 (*t5[2])();
/* An initialised definition as the third step. It provides both storage and pointers, so t6 is in
   neither the list of definitions nor set_up. */
i32 (*t6[])(i32) = {triple, triple};
i32 (*t7[2])() = {triple, triple};
extern i32 (*t8[])();
extern i32 (*t9[2])();
extern i32 (*t10[])(i32);
extern PF t11[2];
extern PU t12[];
i32 (*t15[2])();
i32 (*t16[])(i32) = {triple, triple};
i32 (*t17[2])() = {triple, triple};
/* These arrays now have T, P and N behind them. The merged type has to be built up step by step:
   joining only the last two declarations would lose the bound. */
extern i32 (*t18[])();
extern i32 (*t19[2])();
extern i32 (*t20[])(i32);
extern PF t21[2];
extern PU t22[];
i32 (*t25[2])();
i32 (*t26[])(i32) = {triple, triple};
i32 (*t27[2])() = {triple, triple};
extern i32 (*t28[])();
extern i32 (*t29[2])();
extern i32 (*t30[])(i32);
extern PF t31[2];
extern PU t32[];
i32 (*t35[2])();
i32 (*t36[])(i32) = {triple, triple};
i32 (*t37[2])() = {triple, triple};
extern i32 (*t38[])();
extern i32 (*t39[2])();
extern i32 (*t40[])(i32);
extern PF t41[2];
extern PU t42[];
i32 (*t45[2])();
i32 (*t46[])(i32) = {triple, triple};
i32 (*t47[2])() = {triple, triple};
/* The second declaration of t48 was local to a block whose scope has ended. This one is merged
   with the file-level T. */
extern i32 (*t48[])();
extern i32 (*t49[2])();
extern i32 (*t50[])(i32);
extern PF t51[2];
extern PU t52[];
i32 (*t55[2])();
i32 (*t56[])(i32) = {triple, triple};
i32 (*t57[2])() = {triple, triple};
extern i32 (*t58[])();
extern i32 (*t59[2])();
extern i32 (*t60[])(i32);
extern PF t61[2];
extern PU t62[];
i32 (*t65[2])();
i32 (*t66[])(i32) = {triple, triple};
i32 (*t67[2])() = {triple, triple};
extern i32 (*t68[])();
extern i32 (*t69[2])();
extern i32 (*t70[])(i32);
extern PF t71[2];
extern PU t72[];
i32 (*t75[2])();
/* t76 already has a tentative definition. An initialised one may follow it, and the two are one
   object, so no duplicate storage results. */
i32 (*t76[])(i32) = {triple, triple};
i32 (*t77[2])() = {triple, triple};
/* An extern declaration after the initialised definition. It neither removes nor repeats the
   definition, and the type must keep the length and prototype it had. */
extern i32 (*t78[])();
extern i32 (*t79[2])();
extern i32 (*t80[])(i32);
extern PF t81[2];
extern PU t82[];
/* Without an initialiser this remains only a tentative definition beside the initialised one
   above, so the pointers stored there are kept. That is why set_up does not assign to t85. */
i32 (*t85[2])();
extern i32 (*t86[])();
extern i32 (*t87[2])();
extern i32 (*t88[])(i32);
extern PF t89[2];
extern PU t90[];
i32 (*t93[2])();
/* After U, N and N again, t94 has learned nothing. It stays incomplete until its definition near
   the end of the file. */
extern i32 (*t94[])();
/* The bound arrives only with the third declaration, which first makes a length check possible for
   t95. */
extern i32 (*t95[2])();
/* The prototype arrives with the third declaration of t96, but there is still no bound. */
extern i32 (*t96[])(i32);
/* T brings both missing parts at once, so t97 goes from nothing known to the full type in a single
   step. */
extern PF t97[2];
extern PU t98[];
i32 (*t101[2])();
/* No declaration of t102 has a bound, so the two initialisers alone fix its length at 2. Adding or
   removing one would change the value checked by use 10231. */
i32 (*t102[])(i32) = {triple, triple};
i32 (*t103[2])() = {triple, triple};
extern i32 (*t104[])();
/* The bound is repeated and the parameters are still unspecified, so t105 gains nothing from its
   third declaration. */
extern i32 (*t105[2])();
/* The bound of t106 came from S and the prototype comes from here. The full type is the sum of two
   declarations, neither of which states it alone. */
extern i32 (*t106[])(i32);
extern PF t107[2];
extern PU t108[];
i32 (*t111[2])();
i32 (*t112[])(i32) = {triple, triple};
i32 (*t113[2])() = {triple, triple};
extern i32 (*t114[])();
/* The same two parts as for t106 but in the other order: the prototype was known first and this
   line adds the bound. */
extern i32 (*t115[2])();
extern i32 (*t116[])(i32);
extern PF t117[2];
extern PU t118[];
i32 (*t121[2])();

/* Third round, sequences 1 to 20. The file-level names use the types left by the set above, and
   those ending in a block's extern are declared in place. The results must match those of the
   earlier rounds. */
static void uses_3_1(void)
{
    expect(130, t1[1](-5), -14);
    expect(131, (i32)(sizeof t1 / sizeof t1[0]), 2);
    expect(230, t2[1](-5), -14);
    expect(231, (i32)(sizeof t2 / sizeof t2[0]), 2);
    {
        /* The third declaration of sequence 3 is local to this block, so both of its uses must be
           made before the block ends. */
        extern i32 (*t3[2])();
        i32 w330 = t3[1](-5);
        i32 w331 = (i32)(sizeof t3 / sizeof t3[0]);
        expect(330, w330, -14);
        expect(331, w331, 2);
    }
    {
        /* This form lacks a bound, and so did the N before it. The length can only come from the
           first declaration, two steps back. */
        extern i32 (*t4[])(i32);
        i32 w430 = t4[1](-5);
        i32 w431 = (i32)(sizeof t4 / sizeof t4[0]);
        expect(430, w430, -14);
        expect(431, w431, 2);
    }
    expect(530, t5[1](-5), -14);
    expect(531, (i32)(sizeof t5 / sizeof t5[0]), 2);
    expect(630, t6[1](-5), -14);
    expect(631, (i32)(sizeof t6 / sizeof t6[0]), 2);
    expect(730, t7[1](-5), -14);
    expect(731, (i32)(sizeof t7 / sizeof t7[0]), 2);
    expect(830, t8[1](-5), -14);
    expect(831, (i32)(sizeof t8 / sizeof t8[0]), 2);
    expect(930, t9[1](-5), -14);
    expect(931, (i32)(sizeof t9 / sizeof t9[0]), 2);
    expect(1030, t10[1](-5), -14);
    expect(1031, (i32)(sizeof t10 / sizeof t10[0]), 2);
    expect(1130, t11[1](-5), -14);
    expect(1131, (i32)(sizeof t11 / sizeof t11[0]), 2);
    expect(1230, t12[1](-5), -14);
    expect(1231, (i32)(sizeof t12 / sizeof t12[0]), 2);
    {
        extern i32 (*t13[2])();
        i32 w1330 = t13[1](-5);
        i32 w1331 = (i32)(sizeof t13 / sizeof t13[0]);
        expect(1330, w1330, -14);
        expect(1331, w1331, 2);
    }
    {
        extern i32 (*t14[])(i32);
        i32 w1430 = t14[1](-5);
        i32 w1431 = (i32)(sizeof t14 / sizeof t14[0]);
        expect(1430, w1430, -14);
        expect(1431, w1431, 2);
    }
    expect(1530, t15[1](-5), -14);
    expect(1531, (i32)(sizeof t15 / sizeof t15[0]), 2);
    expect(1630, t16[1](-5), -14);
    expect(1631, (i32)(sizeof t16 / sizeof t16[0]), 2);
    expect(1730, t17[1](-5), -14);
    expect(1731, (i32)(sizeof t17 / sizeof t17[0]), 2);
    expect(1830, t18[1](-5), -14);
    expect(1831, (i32)(sizeof t18 / sizeof t18[0]), 2);
    expect(1930, t19[1](-5), -14);
    expect(1931, (i32)(sizeof t19 / sizeof t19[0]), 2);
    expect(2030, t20[1](-5), -14);
    expect(2031, (i32)(sizeof t20 / sizeof t20[0]), 2);
}

/* Third round, sequences 21 to 40. The pattern repeats every ten sequences: those whose number
   ends in 3 or 4 declare the array in a block, and the rest use the file-level type. */
static void uses_3_2(void)
{
    expect(2130, t21[1](-5), -14);
    expect(2131, (i32)(sizeof t21 / sizeof t21[0]), 2);
    expect(2230, t22[1](-5), -14);
    expect(2231, (i32)(sizeof t22 / sizeof t22[0]), 2);
    {
        extern i32 (*t23[2])();
        i32 w2330 = t23[1](-5);
        i32 w2331 = (i32)(sizeof t23 / sizeof t23[0]);
        expect(2330, w2330, -14);
        expect(2331, w2331, 2);
    }
    {
        extern i32 (*t24[])(i32);
        i32 w2430 = t24[1](-5);
        i32 w2431 = (i32)(sizeof t24 / sizeof t24[0]);
        expect(2430, w2430, -14);
        expect(2431, w2431, 2);
    }
    expect(2530, t25[1](-5), -14);
    expect(2531, (i32)(sizeof t25 / sizeof t25[0]), 2);
    expect(2630, t26[1](-5), -14);
    expect(2631, (i32)(sizeof t26 / sizeof t26[0]), 2);
    expect(2730, t27[1](-5), -14);
    expect(2731, (i32)(sizeof t27 / sizeof t27[0]), 2);
    expect(2830, t28[1](-5), -14);
    expect(2831, (i32)(sizeof t28 / sizeof t28[0]), 2);
    expect(2930, t29[1](-5), -14);
    expect(2931, (i32)(sizeof t29 / sizeof t29[0]), 2);
    expect(3030, t30[1](-5), -14);
    expect(3031, (i32)(sizeof t30 / sizeof t30[0]), 2);
    expect(3130, t31[1](-5), -14);
    expect(3131, (i32)(sizeof t31 / sizeof t31[0]), 2);
    expect(3230, t32[1](-5), -14);
    expect(3231, (i32)(sizeof t32 / sizeof t32[0]), 2);
    {
        extern i32 (*t33[2])();
        i32 w3330 = t33[1](-5);
        i32 w3331 = (i32)(sizeof t33 / sizeof t33[0]);
        expect(3330, w3330, -14);
        expect(3331, w3331, 2);
    }
    {
        extern i32 (*t34[])(i32);
        i32 w3430 = t34[1](-5);
        i32 w3431 = (i32)(sizeof t34 / sizeof t34[0]);
        expect(3430, w3430, -14);
        expect(3431, w3431, 2);
    }
    expect(3530, t35[1](-5), -14);
    expect(3531, (i32)(sizeof t35 / sizeof t35[0]), 2);
    expect(3630, t36[1](-5), -14);
    expect(3631, (i32)(sizeof t36 / sizeof t36[0]), 2);
    expect(3730, t37[1](-5), -14);
    expect(3731, (i32)(sizeof t37 / sizeof t37[0]), 2);
    expect(3830, t38[1](-5), -14);
    expect(3831, (i32)(sizeof t38 / sizeof t38[0]), 2);
    expect(3930, t39[1](-5), -14);
    expect(3931, (i32)(sizeof t39 / sizeof t39[0]), 2);
    expect(4030, t40[1](-5), -14);
    expect(4031, (i32)(sizeof t40 / sizeof t40[0]), 2);
}

/* Third round, sequences 41 to 62. After the two blocks for 43 and 44, only file-level types are
   used. */
static void uses_3_3(void)
{
    expect(4130, t41[1](-5), -14);
    expect(4131, (i32)(sizeof t41 / sizeof t41[0]), 2);
    expect(4230, t42[1](-5), -14);
    expect(4231, (i32)(sizeof t42 / sizeof t42[0]), 2);
    {
        extern i32 (*t43[2])();
        i32 w4330 = t43[1](-5);
        i32 w4331 = (i32)(sizeof t43 / sizeof t43[0]);
        expect(4330, w4330, -14);
        expect(4331, w4331, 2);
    }
    {
        extern i32 (*t44[])(i32);
        i32 w4430 = t44[1](-5);
        i32 w4431 = (i32)(sizeof t44 / sizeof t44[0]);
        expect(4430, w4430, -14);
        expect(4431, w4431, 2);
    }
    expect(4530, t45[1](-5), -14);
    expect(4531, (i32)(sizeof t45 / sizeof t45[0]), 2);
    expect(4630, t46[1](-5), -14);
    expect(4631, (i32)(sizeof t46 / sizeof t46[0]), 2);
    expect(4730, t47[1](-5), -14);
    expect(4731, (i32)(sizeof t47 / sizeof t47[0]), 2);
    expect(4830, t48[1](-5), -14);
    expect(4831, (i32)(sizeof t48 / sizeof t48[0]), 2);
    expect(4930, t49[1](-5), -14);
    expect(4931, (i32)(sizeof t49 / sizeof t49[0]), 2);
    expect(5030, t50[1](-5), -14);
    expect(5031, (i32)(sizeof t50 / sizeof t50[0]), 2);
    expect(5130, t51[1](-5), -14);
    expect(5131, (i32)(sizeof t51 / sizeof t51[0]), 2);
    expect(5230, t52[1](-5), -14);
    expect(5231, (i32)(sizeof t52 / sizeof t52[0]), 2);
    /* Sequences 53 and 54 are skipped because their third-round uses already took place in
       uses_2_3. Their numbers, 5330 to 5431, still mark them as round 3. */
    expect(5530, t55[1](-5), -14);
    expect(5531, (i32)(sizeof t55 / sizeof t55[0]), 2);
    expect(5630, t56[1](-5), -14);
    expect(5631, (i32)(sizeof t56 / sizeof t56[0]), 2);
    expect(5730, t57[1](-5), -14);
    expect(5731, (i32)(sizeof t57 / sizeof t57[0]), 2);
    expect(5830, t58[1](-5), -14);
    expect(5831, (i32)(sizeof t58 / sizeof t58[0]), 2);
    expect(5930, t59[1](-5), -14);
    expect(5931, (i32)(sizeof t59 / sizeof t59[0]), 2);
    expect(6030, t60[1](-5), -14);
    expect(6031, (i32)(sizeof t60 / sizeof t60[0]), 2);
    expect(6130, t61[1](-5), -14);
    expect(6131, (i32)(sizeof t61 / sizeof t61[0]), 2);
    expect(6230, t62[1](-5), -14);
    expect(6231, (i32)(sizeof t62 / sizeof t62[0]), 2);
}

/* Third round, sequences 65 to 84. It starts at 65 because 63 and 64 were finished in uses_2_4. */
static void uses_3_4(void)
{
    expect(6530, t65[1](-5), -14);
    expect(6531, (i32)(sizeof t65 / sizeof t65[0]), 2);
    expect(6630, t66[1](-5), -14);
    expect(6631, (i32)(sizeof t66 / sizeof t66[0]), 2);
    expect(6730, t67[1](-5), -14);
    expect(6731, (i32)(sizeof t67 / sizeof t67[0]), 2);
    expect(6830, t68[1](-5), -14);
    expect(6831, (i32)(sizeof t68 / sizeof t68[0]), 2);
    expect(6930, t69[1](-5), -14);
    expect(6931, (i32)(sizeof t69 / sizeof t69[0]), 2);
    expect(7030, t70[1](-5), -14);
    expect(7031, (i32)(sizeof t70 / sizeof t70[0]), 2);
    expect(7130, t71[1](-5), -14);
    expect(7131, (i32)(sizeof t71 / sizeof t71[0]), 2);
    expect(7230, t72[1](-5), -14);
    expect(7231, (i32)(sizeof t72 / sizeof t72[0]), 2);
    {
        extern i32 (*t73[2])();
        i32 w7330 = t73[1](-5);
        i32 w7331 = (i32)(sizeof t73 / sizeof t73[0]);
        expect(7330, w7330, -14);
        expect(7331, w7331, 2);
    }
    {
        extern i32 (*t74[])(i32);
        i32 w7430 = t74[1](-5);
        i32 w7431 = (i32)(sizeof t74 / sizeof t74[0]);
        expect(7430, w7430, -14);
        expect(7431, w7431, 2);
    }
    expect(7530, t75[1](-5), -14);
    expect(7531, (i32)(sizeof t75 / sizeof t75[0]), 2);
    expect(7630, t76[1](-5), -14);
    expect(7631, (i32)(sizeof t76 / sizeof t76[0]), 2);
    expect(7730, t77[1](-5), -14);
    expect(7731, (i32)(sizeof t77 / sizeof t77[0]), 2);
    expect(7830, t78[1](-5), -14);
    expect(7831, (i32)(sizeof t78 / sizeof t78[0]), 2);
    expect(7930, t79[1](-5), -14);
    expect(7931, (i32)(sizeof t79 / sizeof t79[0]), 2);
    expect(8030, t80[1](-5), -14);
    expect(8031, (i32)(sizeof t80 / sizeof t80[0]), 2);
    expect(8130, t81[1](-5), -14);
    expect(8131, (i32)(sizeof t81 / sizeof t81[0]), 2);
    expect(8230, t82[1](-5), -14);
    expect(8231, (i32)(sizeof t82 / sizeof t82[0]), 2);
    {
        /* t83 was defined with initialisers before this block. A block's extern still refers to
           that object, so the call finds triple without any help from set_up. */
        extern i32 (*t83[2])();
        i32 w8330 = t83[1](-5);
        i32 w8331 = (i32)(sizeof t83 / sizeof t83[0]);
        expect(8330, w8330, -14);
        expect(8331, w8331, 2);
    }
    {
        extern i32 (*t84[])(i32);
        i32 w8430 = t84[1](-5);
        i32 w8431 = (i32)(sizeof t84 / sizeof t84[0]);
        expect(8430, w8430, -14);
        expect(8431, w8431, 2);
    }
}

/* Third round, sequences 85 to 106. From 94 on, the third declaration decides which uses are
   possible, so casts and length checks come and go from one sequence to the next. */
static void uses_3_5(void)
{
    expect(8530, t85[1](-5), -14);
    expect(8531, (i32)(sizeof t85 / sizeof t85[0]), 2);
    expect(8630, t86[1](-5), -14);
    expect(8631, (i32)(sizeof t86 / sizeof t86[0]), 2);
    expect(8730, t87[1](-5), -14);
    expect(8731, (i32)(sizeof t87 / sizeof t87[0]), 2);
    expect(8830, t88[1](-5), -14);
    expect(8831, (i32)(sizeof t88 / sizeof t88[0]), 2);
    expect(8930, t89[1](-5), -14);
    expect(8931, (i32)(sizeof t89 / sizeof t89[0]), 2);
    expect(9030, t90[1](-5), -14);
    expect(9031, (i32)(sizeof t90 / sizeof t90[0]), 2);
    {
        extern i32 (*t91[2])();
        i32 w9130 = t91[1](-5);
        i32 w9131 = (i32)(sizeof t91 / sizeof t91[0]);
        expect(9130, w9130, -14);
        expect(9131, w9131, 2);
    }
    {
        extern i32 (*t92[])(i32);
        i32 w9230 = t92[1](-5);
        i32 w9231 = (i32)(sizeof t92 / sizeof t92[0]);
        expect(9230, w9230, -14);
        expect(9231, w9231, 2);
    }
    expect(9330, t93[1](-5), -14);
    expect(9331, (i32)(sizeof t93 / sizeof t93[0]), 2);
    /* U, N, N: no prototype, hence the cast, and no bound, hence no length check. */
    expect(9430, t94[1]((i32)-5), -14);
    expect(9530, t95[1]((i32)-5), -14);
    /* Possible only now that S has completed the type of t95. The call above keeps its cast
       because the parameters are still unspecified. */
    expect(9531, (i32)(sizeof t95 / sizeof t95[0]), 2);
    /* The reverse of sequence 95: the prototype from P makes the plain -5 correct, and the missing
       bound rules out sizeof. */
    expect(9630, t96[1](-5), -14);
    expect(9730, t97[1](-5), -14);
    expect(9731, (i32)(sizeof t97 / sizeof t97[0]), 2);
    expect(9830, t98[1]((i32)-5), -14);
    {
        /* The bound given here completes the type of t99 for this block only. At file level the
           array is still incomplete, so the length has to be taken inside the block. */
        extern i32 (*t99[2])();
        i32 w9930 = t99[1]((i32)-5);
        i32 w9931 = (i32)(sizeof t99 / sizeof t99[0]);
        expect(9930, w9930, -14);
        expect(9931, w9931, 2);
    }
    {
        /* This adds a prototype but no bound, and the file-level type has none to offer either.
           That is why the block has a call and no length, unlike those of the sequences that open
           with T. */
        extern i32 (*t100[])(i32);
        i32 w10030 = t100[1](-5);
        expect(10030, w10030, -14);
    }
    expect(10130, t101[1]((i32)-5), -14);
    expect(10131, (i32)(sizeof t101 / sizeof t101[0]), 2);
    expect(10230, t102[1](-5), -14);
    /* This 2 was counted from the initialisers of t102, not from a written bound. */
    expect(10231, (i32)(sizeof t102 / sizeof t102[0]), 2);
    /* An initialised definition does not bring a prototype by itself. The form dS leaves the
       parameters of t103 unspecified although triple has one, so the cast is still needed. */
    expect(10330, t103[1]((i32)-5), -14);
    expect(10331, (i32)(sizeof t103 / sizeof t103[0]), 2);
    expect(10430, t104[1]((i32)-5), -14);
    expect(10431, (i32)(sizeof t104 / sizeof t104[0]), 2);
    expect(10530, t105[1]((i32)-5), -14);
    expect(10531, (i32)(sizeof t105 / sizeof t105[0]), 2);
    expect(10630, t106[1](-5), -14);
    expect(10631, (i32)(sizeof t106 / sizeof t106[0]), 2);
}

/* Third round, sequences 107 to 121, the last of the uses. Up to 113 the length was known since
   the second declaration; from 114 on it is the prototype that was known. */
static void uses_3_6(void)
{
    expect(10730, t107[1](-5), -14);
    expect(10731, (i32)(sizeof t107 / sizeof t107[0]), 2);
    expect(10830, t108[1]((i32)-5), -14);
    expect(10831, (i32)(sizeof t108 / sizeof t108[0]), 2);
    {
        /* The bound is already known and the prototype is not given here either, so the argument
           keeps its cast. */
        extern i32 (*t109[2])();
        i32 w10930 = t109[1]((i32)-5);
        i32 w10931 = (i32)(sizeof t109 / sizeof t109[0]);
        expect(10930, w10930, -14);
        expect(10931, w10931, 2);
    }
    {
        /* The block brings the prototype and the file-level type brings the 2. Both uses below
           depend on the two being joined: the plain -5 on one, the length on the other. */
        extern i32 (*t110[])(i32);
        i32 w11030 = t110[1](-5);
        i32 w11031 = (i32)(sizeof t110 / sizeof t110[0]);
        expect(11030, w11030, -14);
        expect(11031, w11031, 2);
    }
    expect(11130, t111[1]((i32)-5), -14);
    expect(11131, (i32)(sizeof t111 / sizeof t111[0]), 2);
    expect(11230, t112[1](-5), -14);
    expect(11231, (i32)(sizeof t112 / sizeof t112[0]), 2);
    expect(11330, t113[1]((i32)-5), -14);
    expect(11331, (i32)(sizeof t113 / sizeof t113[0]), 2);
    /* The last declaration of t114 has an empty parameter list, but the prototype from P must
       outlast it, so the argument needs no cast. */
    expect(11430, t114[1](-5), -14);
    expect(11530, t115[1](-5), -14);
    expect(11531, (i32)(sizeof t115 / sizeof t115[0]), 2);
    expect(11630, t116[1](-5), -14);
    expect(11730, t117[1](-5), -14);
    expect(11731, (i32)(sizeof t117 / sizeof t117[0]), 2);
    expect(11830, t118[1](-5), -14);
    {
        /* Read alone this line has no prototype, and the file-level type has no bound. The plain
           -5 works through the P seen earlier, and the length comes from here. */
        extern i32 (*t119[2])();
        i32 w11930 = t119[1](-5);
        i32 w11931 = (i32)(sizeof t119 / sizeof t119[0]);
        expect(11930, w11930, -14);
        expect(11931, w11931, 2);
    }
    {
        /* Both P forms lack a bound, so t120 is still incomplete inside this block and only the
           call is checked. */
        extern i32 (*t120[])(i32);
        i32 w12030 = t120[1](-5);
        expect(12030, w12030, -14);
    }
    expect(12130, t121[1](-5), -14);
    expect(12131, (i32)(sizeof t121 / sizeof t121[0]), 2);
}

/* Definitions for the names that none of the forms in their sequences has defined. Without them
   the extern declarations would have no object to refer to when the program is linked. They must
   stay below the uses_ functions: they state the full type, so placed earlier they would supply
   the very bound and prototype that the uses are meant to find by merging. */
i32 (*t1[2])(i32);
i32 (*t2[2])(i32);
i32 (*t3[2])(i32);
i32 (*t4[2])(i32);
i32 (*t8[2])(i32);
i32 (*t9[2])(i32);
i32 (*t10[2])(i32);
i32 (*t11[2])(i32);
i32 (*t12[2])(i32);
i32 (*t13[2])(i32);
i32 (*t14[2])(i32);
i32 (*t18[2])(i32);
i32 (*t19[2])(i32);
i32 (*t20[2])(i32);
i32 (*t21[2])(i32);
i32 (*t22[2])(i32);
i32 (*t23[2])(i32);
i32 (*t24[2])(i32);
i32 (*t28[2])(i32);
i32 (*t29[2])(i32);
i32 (*t30[2])(i32);
i32 (*t31[2])(i32);
i32 (*t32[2])(i32);
i32 (*t33[2])(i32);
i32 (*t34[2])(i32);
i32 (*t38[2])(i32);
i32 (*t39[2])(i32);
i32 (*t40[2])(i32);
i32 (*t41[2])(i32);
i32 (*t42[2])(i32);
i32 (*t43[2])(i32);
i32 (*t44[2])(i32);
i32 (*t48[2])(i32);
i32 (*t49[2])(i32);
i32 (*t50[2])(i32);
i32 (*t51[2])(i32);
i32 (*t52[2])(i32);
i32 (*t53[2])(i32);
i32 (*t54[2])(i32);
i32 (*t58[2])(i32);
i32 (*t59[2])(i32);
i32 (*t60[2])(i32);
i32 (*t61[2])(i32);
i32 (*t62[2])(i32);
i32 (*t63[2])(i32);
i32 (*t64[2])(i32);
/* For names such as t94 this is the first declaration with a bound. The uses above were compiled
   while the array was incomplete, which is allowed because the storage may be laid out later. */
i32 (*t94[2])(i32);
i32 (*t95[2])(i32);
i32 (*t96[2])(i32);
i32 (*t97[2])(i32);
i32 (*t98[2])(i32);
i32 (*t99[2])(i32);
i32 (*t100[2])(i32);
i32 (*t104[2])(i32);
i32 (*t105[2])(i32);
i32 (*t106[2])(i32);
i32 (*t107[2])(i32);
i32 (*t108[2])(i32);
i32 (*t109[2])(i32);
i32 (*t110[2])(i32);
i32 (*t114[2])(i32);
i32 (*t115[2])(i32);
i32 (*t116[2])(i32);
i32 (*t117[2])(i32);
i32 (*t118[2])(i32);
i32 (*t119[2])(i32);
i32 (*t120[2])(i32);

/* Stores the pointer in the arrays that have no initialiser, both those defined just above and
   those with a tentative definition, such as t5. Arrays with an initialised definition, such as t6
   and t78, are left out. A new sequence without a dP or dS form has to be added here, or its calls
   would go through a null pointer. */
static void set_up(void)
{
    /* Only element 1 is set because the calls use only that one. Element 0 stays null from the
       zeroed storage, so a call that picked the wrong element would not quietly give the right
       answer. */
    t1[1] = triple;
    t2[1] = triple;
    t3[1] = triple;
    t4[1] = triple;
    /* t5 is not in the list of definitions just above, because its third declaration was already a
       tentative definition. Its storage starts zeroed all the same. */
    t5[1] = triple;
    t8[1] = triple;
    t9[1] = triple;
    t10[1] = triple;
    t11[1] = triple;
    t12[1] = triple;
    t13[1] = triple;
    t14[1] = triple;
    t15[1] = triple;
    t18[1] = triple;
    t19[1] = triple;
    t20[1] = triple;
    t21[1] = triple;
    t22[1] = triple;
    t23[1] = triple;
    t24[1] = triple;
    t25[1] = triple;
    t28[1] = triple;
    t29[1] = triple;
    t30[1] = triple;
    t31[1] = triple;
    t32[1] = triple;
    t33[1] = triple;
    t34[1] = triple;
    t35[1] = triple;
    t38[1] = triple;
    t39[1] = triple;
    t40[1] = triple;
    t41[1] = triple;
    t42[1] = triple;
    t43[1] = triple;
    t44[1] = triple;
    t45[1] = triple;
    t48[1] = triple;
    t49[1] = triple;
    t50[1] = triple;
    t51[1] = triple;
    t52[1] = triple;
    t53[1] = triple;
    t54[1] = triple;
    t55[1] = triple;
    t58[1] = triple;
    t59[1] = triple;
    t60[1] = triple;
    t61[1] = triple;
    t62[1] = triple;
    t63[1] = triple;
    t64[1] = triple;
    t65[1] = triple;
    t68[1] = triple;
    t69[1] = triple;
    t70[1] = triple;
    t71[1] = triple;
    t72[1] = triple;
    t73[1] = triple;
    t74[1] = triple;
    t75[1] = triple;
    /* Since the definitions above are visible, this assignment sees the full type of t94. The
       pointer stored is the same one that the earlier functions call through the less complete
       type. */
    t94[1] = triple;
    t95[1] = triple;
    t96[1] = triple;
    t97[1] = triple;
    t98[1] = triple;
    t99[1] = triple;
    t100[1] = triple;
    t101[1] = triple;
    t104[1] = triple;
    t105[1] = triple;
    t106[1] = triple;
    t107[1] = triple;
    t108[1] = triple;
    t109[1] = triple;
    t110[1] = triple;
    t111[1] = triple;
    t114[1] = triple;
    t115[1] = triple;
    t116[1] = triple;
    t117[1] = triple;
    t118[1] = triple;
    t119[1] = triple;
    t120[1] = triple;
    t121[1] = triple;
}

/* Runs the rounds in order and prints the totals. The uses_ functions change nothing but the two
   counters, so their order affects only the order of the reports; what each one tests was settled
   by its place in the file. */
int main(void)
{
    /* Must come first: until it has run, the arrays without initialisers hold null pointers. */
    set_up();
    uses_1_1();
    uses_1_2();
    uses_1_3();
    uses_1_4();
    uses_1_5();
    uses_1_6();
    uses_2_1();
    uses_2_2();
    uses_2_3();
    uses_2_4();
    uses_2_5();
    uses_2_6();
    uses_3_1();
    uses_3_2();
    uses_3_3();
    uses_3_4();
    uses_3_5();
    uses_3_6();
    /* Printed along with the failures so that a run which skipped uses can be told from one that
       passed them. */
    show("checks", checks);
    show("failures", failures);
    /* The status is 0 even when uses have failed, so the outcome has to be read from the printed
       totals. */
    return 0;
}
