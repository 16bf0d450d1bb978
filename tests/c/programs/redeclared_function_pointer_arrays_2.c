/* Every sequence of two and three declarations of an array of function pointers (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 2: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

/* Checks how a compiler merges successive declarations of one external array of function pointers,
   by calling element 1 and taking the element count after a declaration and comparing both with
   known answers. Rounds of file-level declarations each extend many sequences by one step, and the
   functions below a round see the types as they stand there. What a use tests thus depends on its
   place in the text, not on when it runs. Arrays without an initialiser are filled at run time
   before the first call. Results pass through one comparing function into two counters, shown at
   the end. */
typedef i32 FT(i32);
typedef i32 FU();
/* Pointer type that carries a parameter list. An extern array written as PF with a bound of 2
   supplies both parts a merged type can gain, the element count and the i32 parameter, so after it
   a use may have an uncast argument and a sizeof. */
typedef i32 (*PF)(i32);
/* Pointer type with empty parentheses, which must mean unspecified parameters here. In a dialect
   where they mean no parameters, the declarations with PU or () would conflict with those that
   take an i32 and the program would not compile. Used with [] it adds nothing to a type, so
   redeclaring with it tests that nothing already known is lost. */
typedef i32 (*PU)();
typedef char A4[4];
typedef char AU[];
typedef char R3[3];

/* Counts calls of expect, passing or not. A full run makes 195 + 246 + 220 = 661 of them over the
   three groups of uses functions, well inside an i16. A smaller total means that some uses were
   dropped. */
static i16 checks;
/* Counts the subset of checks whose value differed, so it can't exceed checks. */
static i16 failures;

/* The one function behind every array element that is called. With -5 it gives -5 * 3 + 1 = -14,
   the value wanted from each call. The result depends on the full width of x: if just the low 16
   bits of -5 arrived and the rest were zero, x would be 65531 and the result 196594, so an
   argument passed at the wrong width shows up. */
static i32 triple(i32 x)
{
    return x * 3 + 1;
}

static i32 (*table[2])(i32) = {triple, triple};
static char row[3] = {1, 2, 3};

/* A use whose value is not the one wanted prints its number and the value. */
static void expect(i16 use, i32 got, i32 want)
{
    /* Counted before the comparison, so that a failing use is still part of the total. */
    checks++;
    if (got != want) {
        failures++;
        /* The use number is sequence * 100 + position * 10 + kind, where kind 0 is a call and 1 an
           element count. For example 4811 is sequence 48 after its first declaration, element
           count, and 830 is sequence 8 after its third, call. The largest, 12131, fits an i16. */
        show("wrong use", use);
        /* The cast shows a negative result as its two's complement bits: -14 would appear as
           FFFFFFF2. */
        show_hex32("value", (u32)got);
    }
}

/* 1: N U dS */
extern i32 (*t1[])();
/* 2: N bS N */
extern i32 (*t2[])();
/* 3: N bS S */
extern i32 (*t3[])();
/* 4: N bS P */
extern i32 (*t4[])();
/* 5: N bS T */
extern i32 (*t5[])();
/* 6: N bS U */
extern i32 (*t6[])();
/* 7: N bS bS */
extern i32 (*t7[])();
/* 8: N bS bP */
extern i32 (*t8[])();
/* 9: N bS tS */
extern i32 (*t9[])();
/* 10: N bS dP */
extern i32 (*t10[])();
/* 11: N bS dS */
extern i32 (*t11[])();
/* 12: N bP N */
extern i32 (*t12[])();
/* 13: N bP S */
extern i32 (*t13[])();
/* 14: N bP P */
extern i32 (*t14[])();
/* 15: N bP T */
extern i32 (*t15[])();
/* 16: N bP U */
extern i32 (*t16[])();
/* 17: N bP bS */
extern i32 (*t17[])();
/* 18: N bP bP */
extern i32 (*t18[])();
/* 19: N bP tS */
extern i32 (*t19[])();
/* 20: N bP dP */
extern i32 (*t20[])();
/* 21: N bP dS */
extern i32 (*t21[])();
/* 22: N tS N */
extern i32 (*t22[])();
/* 23: N tS S */
extern i32 (*t23[])();
/* 24: N tS P */
extern i32 (*t24[])();
/* 25: N tS T */
extern i32 (*t25[])();
/* 26: N tS U */
extern i32 (*t26[])();
/* 27: N tS bS */
extern i32 (*t27[])();
/* 28: N tS bP */
extern i32 (*t28[])();
/* 29: N tS tS */
extern i32 (*t29[])();
/* 30: N tS dP */
extern i32 (*t30[])();
/* 31: N tS dS */
extern i32 (*t31[])();
/* 32: N dP N */
extern i32 (*t32[])();
/* 33: N dP S */
extern i32 (*t33[])();
/* 34: N dP P */
extern i32 (*t34[])();
/* 35: N dP T */
extern i32 (*t35[])();
/* 36: N dP U */
extern i32 (*t36[])();
/* 37: N dP bS */
extern i32 (*t37[])();
/* 38: N dP bP */
extern i32 (*t38[])();
/* 39: N dP tS */
extern i32 (*t39[])();
/* 40: N dS N */
extern i32 (*t40[])();
/* 41: N dS S */
extern i32 (*t41[])();
/* 42: N dS P */
extern i32 (*t42[])();
/* 43: N dS T */
extern i32 (*t43[])();
/* 44: N dS U */
extern i32 (*t44[])();
/* 45: N dS bS */
extern i32 (*t45[])();
/* 46: N dS bP */
extern i32 (*t46[])();
/* 47: N dS tS */
extern i32 (*t47[])();
/* 48: S N N */
extern i32 (*t48[2])();
/* 49: S N S */
extern i32 (*t49[2])();
/* 50: S N P */
extern i32 (*t50[2])();
/* 51: S N T */
extern i32 (*t51[2])();
/* 52: S N U */
extern i32 (*t52[2])();
/* 53: S N bS */
extern i32 (*t53[2])();
/* 54: S N bP */
extern i32 (*t54[2])();
/* 55: S N tS */
extern i32 (*t55[2])();
/* 56: S N dP */
extern i32 (*t56[2])();
/* 57: S N dS */
extern i32 (*t57[2])();
/* 58: S S N */
extern i32 (*t58[2])();
/* 59: S S S */
extern i32 (*t59[2])();
/* 60: S S P */
extern i32 (*t60[2])();
/* 61: S S T */
extern i32 (*t61[2])();
/* 62: S S U */
extern i32 (*t62[2])();
/* 63: S S bS */
extern i32 (*t63[2])();
/* 64: S S bP */
extern i32 (*t64[2])();
/* 65: S S tS */
extern i32 (*t65[2])();
/* 66: S S dP */
extern i32 (*t66[2])();
/* 67: S S dS */
extern i32 (*t67[2])();
/* 68: S P N */
extern i32 (*t68[2])();
/* 69: S P S */
extern i32 (*t69[2])();
/* 70: S P P */
extern i32 (*t70[2])();
/* 71: S P T */
extern i32 (*t71[2])();
/* 72: S P U */
extern i32 (*t72[2])();
/* 73: S P bS */
extern i32 (*t73[2])();
/* 74: S P bP */
extern i32 (*t74[2])();
/* 75: S P tS */
extern i32 (*t75[2])();
/* 76: S P dP */
extern i32 (*t76[2])();
/* 77: S P dS */
extern i32 (*t77[2])();
/* 78: S T N */
extern i32 (*t78[2])();
/* 79: S T S */
extern i32 (*t79[2])();
/* 80: S T P */
extern i32 (*t80[2])();
/* 81: S T T */
extern i32 (*t81[2])();
/* 82: S T U */
extern i32 (*t82[2])();
/* 83: S T bS */
extern i32 (*t83[2])();
/* 84: S T bP */
extern i32 (*t84[2])();
/* 85: S T tS */
extern i32 (*t85[2])();
/* 86: S T dP */
extern i32 (*t86[2])();
/* 87: S T dS */
extern i32 (*t87[2])();
/* 88: S U N */
extern i32 (*t88[2])();
/* 89: S U S */
extern i32 (*t89[2])();
/* 90: S U P */
extern i32 (*t90[2])();
/* 91: S U T */
extern i32 (*t91[2])();
/* 92: S U U */
extern i32 (*t92[2])();
/* 93: S U bS */
extern i32 (*t93[2])();
/* 94: S U bP */
extern i32 (*t94[2])();
/* 95: S U tS */
extern i32 (*t95[2])();
/* 96: S U dP */
extern i32 (*t96[2])();
/* 97: S U dS */
extern i32 (*t97[2])();
/* 98: S bS N */
extern i32 (*t98[2])();
/* 99: S bS S */
extern i32 (*t99[2])();
/* 100: S bS P */
extern i32 (*t100[2])();
/* 101: S bS T */
extern i32 (*t101[2])();
/* 102: S bS U */
extern i32 (*t102[2])();
/* 103: S bS bS */
extern i32 (*t103[2])();
/* 104: S bS bP */
extern i32 (*t104[2])();
/* 105: S bS tS */
extern i32 (*t105[2])();
/* 106: S bS dP */
extern i32 (*t106[2])();
/* 107: S bS dS */
extern i32 (*t107[2])();
/* 108: S bP N */
extern i32 (*t108[2])();
/* 109: S bP S */
extern i32 (*t109[2])();
/* 110: S bP P */
extern i32 (*t110[2])();
/* 111: S bP T */
extern i32 (*t111[2])();
/* 112: S bP U */
extern i32 (*t112[2])();
/* 113: S bP bS */
extern i32 (*t113[2])();
/* 114: S bP bP */
extern i32 (*t114[2])();
/* 115: S bP tS */
extern i32 (*t115[2])();
/* 116: S bP dP */
extern i32 (*t116[2])();
/* 117: S bP dS */
extern i32 (*t117[2])();
/* 118: S tS N */
extern i32 (*t118[2])();
/* 119: S tS S */
extern i32 (*t119[2])();
/* 120: S tS P */
extern i32 (*t120[2])();
/* 121: S tS T */
extern i32 (*t121[2])();

/* First round: nothing but the opening declaration of each sequence is in view. Sequences 1 to 47
   open with form N, which gives neither a bound nor parameters, so this function has calls alone;
   sizeof on an array of unknown bound would not compile. Indexing still works, because the element
   type, a pointer, is complete. */
static void uses_1_1(void)
{
    /* The cast is needed while the visible type has no parameter list. The compiler then applies
       just the default promotions, so a plain -5 would travel as an int, and where int is narrower
       than i32 triple would read more argument than was passed. Calls written with an uncast -5
       elsewhere mark the points where a prototype must be in force. */
    expect(110, t1[1]((i32)-5), -14);
    expect(210, t2[1]((i32)-5), -14);
    expect(310, t3[1]((i32)-5), -14);
    expect(410, t4[1]((i32)-5), -14);
    expect(510, t5[1]((i32)-5), -14);
    expect(610, t6[1]((i32)-5), -14);
    expect(710, t7[1]((i32)-5), -14);
    expect(810, t8[1]((i32)-5), -14);
    expect(910, t9[1]((i32)-5), -14);
    expect(1010, t10[1]((i32)-5), -14);
    expect(1110, t11[1]((i32)-5), -14);
    expect(1210, t12[1]((i32)-5), -14);
    expect(1310, t13[1]((i32)-5), -14);
    expect(1410, t14[1]((i32)-5), -14);
    expect(1510, t15[1]((i32)-5), -14);
    expect(1610, t16[1]((i32)-5), -14);
    expect(1710, t17[1]((i32)-5), -14);
    expect(1810, t18[1]((i32)-5), -14);
    expect(1910, t19[1]((i32)-5), -14);
    expect(2010, t20[1]((i32)-5), -14);
    expect(2110, t21[1]((i32)-5), -14);
    expect(2210, t22[1]((i32)-5), -14);
    expect(2310, t23[1]((i32)-5), -14);
    expect(2410, t24[1]((i32)-5), -14);
    expect(2510, t25[1]((i32)-5), -14);
    expect(2610, t26[1]((i32)-5), -14);
    expect(2710, t27[1]((i32)-5), -14);
    expect(2810, t28[1]((i32)-5), -14);
    expect(2910, t29[1]((i32)-5), -14);
    expect(3010, t30[1]((i32)-5), -14);
    expect(3110, t31[1]((i32)-5), -14);
    expect(3210, t32[1]((i32)-5), -14);
    expect(3310, t33[1]((i32)-5), -14);
    expect(3410, t34[1]((i32)-5), -14);
    expect(3510, t35[1]((i32)-5), -14);
    expect(3610, t36[1]((i32)-5), -14);
    expect(3710, t37[1]((i32)-5), -14);
    expect(3810, t38[1]((i32)-5), -14);
    expect(3910, t39[1]((i32)-5), -14);
    expect(4010, t40[1]((i32)-5), -14);
}

/* Crosses from sequences opening with N to those opening with S at 48. S adds the bound 2 but
   still no parameters, so from there on each array gets a second check while its argument stays
   cast. */
static void uses_1_2(void)
{
    expect(4110, t41[1]((i32)-5), -14);
    expect(4210, t42[1]((i32)-5), -14);
    expect(4310, t43[1]((i32)-5), -14);
    expect(4410, t44[1]((i32)-5), -14);
    expect(4510, t45[1]((i32)-5), -14);
    expect(4610, t46[1]((i32)-5), -14);
    expect(4710, t47[1]((i32)-5), -14);
    expect(4810, t48[1]((i32)-5), -14);
    /* Dividing by the size of one element keeps the answer at 2 whatever the pointer size of the
       memory model: 4 / 2 with two-byte pointers, 8 / 4 with four-byte ones. The same quotient is
       used for all the element counts. */
    expect(4811, (i32)(sizeof t48 / sizeof t48[0]), 2);
    expect(4910, t49[1]((i32)-5), -14);
    expect(4911, (i32)(sizeof t49 / sizeof t49[0]), 2);
    expect(5010, t50[1]((i32)-5), -14);
    expect(5011, (i32)(sizeof t50 / sizeof t50[0]), 2);
    expect(5110, t51[1]((i32)-5), -14);
    expect(5111, (i32)(sizeof t51 / sizeof t51[0]), 2);
    expect(5210, t52[1]((i32)-5), -14);
    expect(5211, (i32)(sizeof t52 / sizeof t52[0]), 2);
    expect(5310, t53[1]((i32)-5), -14);
    expect(5311, (i32)(sizeof t53 / sizeof t53[0]), 2);
    expect(5410, t54[1]((i32)-5), -14);
    expect(5411, (i32)(sizeof t54 / sizeof t54[0]), 2);
    expect(5510, t55[1]((i32)-5), -14);
    expect(5511, (i32)(sizeof t55 / sizeof t55[0]), 2);
    expect(5610, t56[1]((i32)-5), -14);
    expect(5611, (i32)(sizeof t56 / sizeof t56[0]), 2);
    expect(5710, t57[1]((i32)-5), -14);
    expect(5711, (i32)(sizeof t57 / sizeof t57[0]), 2);
    expect(5810, t58[1]((i32)-5), -14);
    expect(5811, (i32)(sizeof t58 / sizeof t58[0]), 2);
    expect(5910, t59[1]((i32)-5), -14);
    expect(5911, (i32)(sizeof t59 / sizeof t59[0]), 2);
    expect(6010, t60[1]((i32)-5), -14);
    expect(6011, (i32)(sizeof t60 / sizeof t60[0]), 2);
    expect(6110, t61[1]((i32)-5), -14);
    expect(6111, (i32)(sizeof t61 / sizeof t61[0]), 2);
    expect(6210, t62[1]((i32)-5), -14);
    expect(6211, (i32)(sizeof t62 / sizeof t62[0]), 2);
    expect(6310, t63[1]((i32)-5), -14);
    expect(6311, (i32)(sizeof t63 / sizeof t63[0]), 2);
    /* The count for t64 is use 6411 at the top of the next function. The functions of a round are
       cut after 40 checks, except a shorter last one, and the cut may fall between the two checks
       of one array. */
    expect(6410, t64[1]((i32)-5), -14);
}

/* Sequences 64 to 84, all opening with S. Later declarations of these arrays add parameters for
   some of them, but those stand further down and must have no effect on the types used here. */
static void uses_1_3(void)
{
    expect(6411, (i32)(sizeof t64 / sizeof t64[0]), 2);
    expect(6510, t65[1]((i32)-5), -14);
    expect(6511, (i32)(sizeof t65 / sizeof t65[0]), 2);
    expect(6610, t66[1]((i32)-5), -14);
    expect(6611, (i32)(sizeof t66 / sizeof t66[0]), 2);
    expect(6710, t67[1]((i32)-5), -14);
    expect(6711, (i32)(sizeof t67 / sizeof t67[0]), 2);
    expect(6810, t68[1]((i32)-5), -14);
    expect(6811, (i32)(sizeof t68 / sizeof t68[0]), 2);
    expect(6910, t69[1]((i32)-5), -14);
    expect(6911, (i32)(sizeof t69 / sizeof t69[0]), 2);
    expect(7010, t70[1]((i32)-5), -14);
    expect(7011, (i32)(sizeof t70 / sizeof t70[0]), 2);
    expect(7110, t71[1]((i32)-5), -14);
    expect(7111, (i32)(sizeof t71 / sizeof t71[0]), 2);
    expect(7210, t72[1]((i32)-5), -14);
    expect(7211, (i32)(sizeof t72 / sizeof t72[0]), 2);
    expect(7310, t73[1]((i32)-5), -14);
    expect(7311, (i32)(sizeof t73 / sizeof t73[0]), 2);
    expect(7410, t74[1]((i32)-5), -14);
    expect(7411, (i32)(sizeof t74 / sizeof t74[0]), 2);
    expect(7510, t75[1]((i32)-5), -14);
    expect(7511, (i32)(sizeof t75 / sizeof t75[0]), 2);
    expect(7610, t76[1]((i32)-5), -14);
    expect(7611, (i32)(sizeof t76 / sizeof t76[0]), 2);
    expect(7710, t77[1]((i32)-5), -14);
    expect(7711, (i32)(sizeof t77 / sizeof t77[0]), 2);
    expect(7810, t78[1]((i32)-5), -14);
    expect(7811, (i32)(sizeof t78 / sizeof t78[0]), 2);
    expect(7910, t79[1]((i32)-5), -14);
    expect(7911, (i32)(sizeof t79 / sizeof t79[0]), 2);
    expect(8010, t80[1]((i32)-5), -14);
    expect(8011, (i32)(sizeof t80 / sizeof t80[0]), 2);
    expect(8110, t81[1]((i32)-5), -14);
    expect(8111, (i32)(sizeof t81 / sizeof t81[0]), 2);
    expect(8210, t82[1]((i32)-5), -14);
    expect(8211, (i32)(sizeof t82 / sizeof t82[0]), 2);
    expect(8310, t83[1]((i32)-5), -14);
    expect(8311, (i32)(sizeof t83 / sizeof t83[0]), 2);
    expect(8410, t84[1]((i32)-5), -14);
}

/* Carries on the first round for sequences 84 to 104. At run time t86 and t87 already hold
   initialised elements, since static data is in place before main starts, yet the types seen here
   are still the bare opening ones. */
static void uses_1_4(void)
{
    expect(8411, (i32)(sizeof t84 / sizeof t84[0]), 2);
    expect(8510, t85[1]((i32)-5), -14);
    expect(8511, (i32)(sizeof t85 / sizeof t85[0]), 2);
    expect(8610, t86[1]((i32)-5), -14);
    expect(8611, (i32)(sizeof t86 / sizeof t86[0]), 2);
    expect(8710, t87[1]((i32)-5), -14);
    expect(8711, (i32)(sizeof t87 / sizeof t87[0]), 2);
    expect(8810, t88[1]((i32)-5), -14);
    expect(8811, (i32)(sizeof t88 / sizeof t88[0]), 2);
    expect(8910, t89[1]((i32)-5), -14);
    expect(8911, (i32)(sizeof t89 / sizeof t89[0]), 2);
    expect(9010, t90[1]((i32)-5), -14);
    expect(9011, (i32)(sizeof t90 / sizeof t90[0]), 2);
    expect(9110, t91[1]((i32)-5), -14);
    expect(9111, (i32)(sizeof t91 / sizeof t91[0]), 2);
    expect(9210, t92[1]((i32)-5), -14);
    expect(9211, (i32)(sizeof t92 / sizeof t92[0]), 2);
    expect(9310, t93[1]((i32)-5), -14);
    expect(9311, (i32)(sizeof t93 / sizeof t93[0]), 2);
    expect(9410, t94[1]((i32)-5), -14);
    expect(9411, (i32)(sizeof t94 / sizeof t94[0]), 2);
    expect(9510, t95[1]((i32)-5), -14);
    expect(9511, (i32)(sizeof t95 / sizeof t95[0]), 2);
    expect(9610, t96[1]((i32)-5), -14);
    expect(9611, (i32)(sizeof t96 / sizeof t96[0]), 2);
    expect(9710, t97[1]((i32)-5), -14);
    expect(9711, (i32)(sizeof t97 / sizeof t97[0]), 2);
    expect(9810, t98[1]((i32)-5), -14);
    expect(9811, (i32)(sizeof t98 / sizeof t98[0]), 2);
    expect(9910, t99[1]((i32)-5), -14);
    expect(9911, (i32)(sizeof t99 / sizeof t99[0]), 2);
    expect(10010, t100[1]((i32)-5), -14);
    expect(10011, (i32)(sizeof t100 / sizeof t100[0]), 2);
    expect(10110, t101[1]((i32)-5), -14);
    expect(10111, (i32)(sizeof t101 / sizeof t101[0]), 2);
    expect(10210, t102[1]((i32)-5), -14);
    expect(10211, (i32)(sizeof t102 / sizeof t102[0]), 2);
    expect(10310, t103[1]((i32)-5), -14);
    expect(10311, (i32)(sizeof t103 / sizeof t103[0]), 2);
    expect(10410, t104[1]((i32)-5), -14);
}

/* Ends the first round with 35 checks, which brings it to 121 calls and 74 element counts. The
   counts belong to sequences 48 to 121, the ones whose first declaration has a bound. */
static void uses_1_5(void)
{
    expect(10411, (i32)(sizeof t104 / sizeof t104[0]), 2);
    expect(10510, t105[1]((i32)-5), -14);
    expect(10511, (i32)(sizeof t105 / sizeof t105[0]), 2);
    expect(10610, t106[1]((i32)-5), -14);
    expect(10611, (i32)(sizeof t106 / sizeof t106[0]), 2);
    expect(10710, t107[1]((i32)-5), -14);
    expect(10711, (i32)(sizeof t107 / sizeof t107[0]), 2);
    expect(10810, t108[1]((i32)-5), -14);
    expect(10811, (i32)(sizeof t108 / sizeof t108[0]), 2);
    expect(10910, t109[1]((i32)-5), -14);
    expect(10911, (i32)(sizeof t109 / sizeof t109[0]), 2);
    expect(11010, t110[1]((i32)-5), -14);
    expect(11011, (i32)(sizeof t110 / sizeof t110[0]), 2);
    expect(11110, t111[1]((i32)-5), -14);
    expect(11111, (i32)(sizeof t111 / sizeof t111[0]), 2);
    expect(11210, t112[1]((i32)-5), -14);
    expect(11211, (i32)(sizeof t112 / sizeof t112[0]), 2);
    expect(11310, t113[1]((i32)-5), -14);
    expect(11311, (i32)(sizeof t113 / sizeof t113[0]), 2);
    expect(11410, t114[1]((i32)-5), -14);
    expect(11411, (i32)(sizeof t114 / sizeof t114[0]), 2);
    expect(11510, t115[1]((i32)-5), -14);
    expect(11511, (i32)(sizeof t115 / sizeof t115[0]), 2);
    expect(11610, t116[1]((i32)-5), -14);
    expect(11611, (i32)(sizeof t116 / sizeof t116[0]), 2);
    expect(11710, t117[1]((i32)-5), -14);
    expect(11711, (i32)(sizeof t117 / sizeof t117[0]), 2);
    expect(11810, t118[1]((i32)-5), -14);
    expect(11811, (i32)(sizeof t118 / sizeof t118[0]), 2);
    expect(11910, t119[1]((i32)-5), -14);
    expect(11911, (i32)(sizeof t119 / sizeof t119[0]), 2);
    expect(12010, t120[1]((i32)-5), -14);
    expect(12011, (i32)(sizeof t120 / sizeof t120[0]), 2);
    expect(12110, t121[1]((i32)-5), -14);
    expect(12111, (i32)(sizeof t121 / sizeof t121[0]), 2);
}

/* Second file-level declarations begin here and must stay below the first round, or its uses would
   see merged types. Sequences 2 to 21 and 98 to 117 have no line in this group, because their
   second declaration is an extern inside a block. For t1, form U repeats what N said, so the array
   still has no bound afterwards. */
extern PU t1[];
/* Form tS has no extern and no initialiser, so it is a tentative definition: it reserves two
   zeroed elements and gives the type its bound. The pointers stay null until set_up stores triple
   in element 1. */
i32 (*t22[2])();
i32 (*t23[2])();
i32 (*t24[2])();
i32 (*t25[2])();
i32 (*t26[2])();
i32 (*t27[2])();
i32 (*t28[2])();
i32 (*t29[2])();
i32 (*t30[2])();
i32 (*t31[2])();
/* Form dP leaves the brackets empty and takes its bound from the initialiser: two entries make it
   an array of 2. It supplies the parameter list as well, so this one line completes the type that
   N left open, and later uses have an uncast argument and an element count. */
i32 (*t32[])(i32) = {triple, triple};
i32 (*t33[])(i32) = {triple, triple};
i32 (*t34[])(i32) = {triple, triple};
i32 (*t35[])(i32) = {triple, triple};
i32 (*t36[])(i32) = {triple, triple};
i32 (*t37[])(i32) = {triple, triple};
i32 (*t38[])(i32) = {triple, triple};
i32 (*t39[])(i32) = {triple, triple};
/* Form dS fixes the bound but keeps empty parentheses. Initialising with triple, which has a
   parameter list, does not lend that list to the array's type, so calls after this line still need
   the cast. */
i32 (*t40[2])() = {triple, triple};
i32 (*t41[2])() = {triple, triple};
i32 (*t42[2])() = {triple, triple};
i32 (*t43[2])() = {triple, triple};
i32 (*t44[2])() = {triple, triple};
i32 (*t45[2])() = {triple, triple};
i32 (*t46[2])() = {triple, triple};
i32 (*t47[2])() = {triple, triple};
/* The empty brackets here meet a bound of 2 from the first declaration. The merged type keeps the
   known bound, so uses 4821 to 5721 still expect 2. */
extern i32 (*t48[])();
extern i32 (*t49[])();
extern i32 (*t50[])();
extern i32 (*t51[])();
extern i32 (*t52[])();
extern i32 (*t53[])();
extern i32 (*t54[])();
extern i32 (*t55[])();
extern i32 (*t56[])();
extern i32 (*t57[])();
extern i32 (*t58[2])();
extern i32 (*t59[2])();
extern i32 (*t60[2])();
extern i32 (*t61[2])();
extern i32 (*t62[2])();
extern i32 (*t63[2])();
extern i32 (*t64[2])();
extern i32 (*t65[2])();
extern i32 (*t66[2])();
extern i32 (*t67[2])();
/* Form P has parameters and no bound, the reverse of the S before it. The merged type takes one
   part from each declaration, two elements with an i32 parameter, though neither line spells that
   out. */
extern i32 (*t68[])(i32);
extern i32 (*t69[])(i32);
extern i32 (*t70[])(i32);
extern i32 (*t71[])(i32);
extern i32 (*t72[])(i32);
extern i32 (*t73[])(i32);
extern i32 (*t74[])(i32);
extern i32 (*t75[])(i32);
extern i32 (*t76[])(i32);
extern i32 (*t77[])(i32);
/* Form T reaches the same merged type as the group above, but through a typedef and with the bound
   stated again. The two bounds must agree, as different constant sizes would make the declarations
   incompatible. */
extern PF t78[2];
extern PF t79[2];
extern PF t80[2];
extern PF t81[2];
extern PF t82[2];
extern PF t83[2];
extern PF t84[2];
extern PF t85[2];
extern PF t86[2];
extern PF t87[2];
/* Neither the bound nor the parameters are given here, so for t88 to t97 the type stays what S
   made it: two elements, arguments still cast. */
extern PU t88[];
extern PU t89[];
extern PU t90[];
extern PU t91[];
extern PU t92[];
extern PU t93[];
extern PU t94[];
extern PU t95[];
extern PU t96[];
extern PU t97[];
/* These turn an extern declaration into a tentative definition with an equal type. From here the
   arrays have storage in this program, filled later by set_up. */
i32 (*t118[2])();
i32 (*t119[2])();
i32 (*t120[2])();
i32 (*t121[2])();

/* Second round. Arrays whose second declaration is at file level are used directly, while
   sequences 2 to 21 get theirs inside a block of their own, which limits the merged type to that
   block. */
static void uses_2_1(void)
{
    /* There is no use 121 to go with this call: N followed by U still leaves the bound unknown, so
       sizeof can't be applied yet. */
    expect(120, t1[1]((i32)-5), -14);
    {
        /* A block extern names the same object as the file-level t2, and since that declaration is
           visible here the two types merge. Until the closing brace t2 has two elements; after it
           the file-level type, without a bound, is in force again. */
        extern i32 (*t2[2])();
        /* Results go into initialised locals and are checked at the end of the block. That keeps
           declarations ahead of statements, which older C requires, and still lets a use stand
           between two declarations of the same array, as in the blocks for t7 and t8. The digits
           after w are the use number. */
        i32 w220 = t2[1]((i32)-5);
        i32 w221 = (i32)(sizeof t2 / sizeof t2[0]);
        expect(220, w220, -14);
        expect(221, w221, 2);
    }
    {
        extern i32 (*t3[2])();
        i32 w320 = t3[1]((i32)-5);
        i32 w321 = (i32)(sizeof t3 / sizeof t3[0]);
        expect(320, w320, -14);
        expect(321, w321, 2);
    }
    {
        extern i32 (*t4[2])();
        i32 w420 = t4[1]((i32)-5);
        i32 w421 = (i32)(sizeof t4 / sizeof t4[0]);
        expect(420, w420, -14);
        expect(421, w421, 2);
    }
    {
        extern i32 (*t5[2])();
        i32 w520 = t5[1]((i32)-5);
        i32 w521 = (i32)(sizeof t5 / sizeof t5[0]);
        expect(520, w520, -14);
        expect(521, w521, 2);
    }
    {
        extern i32 (*t6[2])();
        i32 w620 = t6[1]((i32)-5);
        i32 w621 = (i32)(sizeof t6 / sizeof t6[0]);
        expect(620, w620, -14);
        expect(621, w621, 2);
    }
    {
        extern i32 (*t7[2])();
        i32 w720 = t7[1]((i32)-5);
        i32 w721 = (i32)(sizeof t7 / sizeof t7[0]);
        /* Declaring the name twice in one block is allowed because both declarations have external
           linkage. The repeat must change nothing: uses 730 and 731 expect the same answers as 720
           and 721. */
        extern i32 (*t7[2])();
        i32 w730 = t7[1]((i32)-5);
        i32 w731 = (i32)(sizeof t7 / sizeof t7[0]);
        expect(720, w720, -14);
        expect(721, w721, 2);
        expect(730, w730, -14);
        expect(731, w731, 2);
    }
    {
        extern i32 (*t8[2])();
        i32 w820 = t8[1]((i32)-5);
        i32 w821 = (i32)(sizeof t8 / sizeof t8[0]);
        /* This line has parameters but no bound, and the one above it in the block has the
           reverse. Use 830 therefore drops the cast, relying on the new prototype, and 831 still
           finds the 2 given by the earlier block declaration. */
        extern i32 (*t8[])(i32);
        i32 w830 = t8[1](-5);
        i32 w831 = (i32)(sizeof t8 / sizeof t8[0]);
        expect(820, w820, -14);
        expect(821, w821, 2);
        expect(830, w830, -14);
        expect(831, w831, 2);
    }
    {
        extern i32 (*t9[2])();
        i32 w920 = t9[1]((i32)-5);
        i32 w921 = (i32)(sizeof t9 / sizeof t9[0]);
        expect(920, w920, -14);
        expect(921, w921, 2);
    }
    {
        extern i32 (*t10[2])();
        i32 w1020 = t10[1]((i32)-5);
        i32 w1021 = (i32)(sizeof t10 / sizeof t10[0]);
        expect(1020, w1020, -14);
        expect(1021, w1021, 2);
    }
    {
        extern i32 (*t11[2])();
        i32 w1120 = t11[1]((i32)-5);
        i32 w1121 = (i32)(sizeof t11 / sizeof t11[0]);
        expect(1120, w1120, -14);
        expect(1121, w1121, 2);
    }
    {
        /* The block adds a parameter list to t12 but no bound, and the file-level declaration has
           none either. The call can thus be written with a plain -5, which is converted to i32,
           and there is no element count to take. */
        extern i32 (*t12[])(i32);
        i32 w1220 = t12[1](-5);
        expect(1220, w1220, -14);
    }
    {
        extern i32 (*t13[])(i32);
        i32 w1320 = t13[1](-5);
        expect(1320, w1320, -14);
    }
    {
        extern i32 (*t14[])(i32);
        i32 w1420 = t14[1](-5);
        expect(1420, w1420, -14);
    }
    {
        extern i32 (*t15[])(i32);
        i32 w1520 = t15[1](-5);
        expect(1520, w1520, -14);
    }
    {
        extern i32 (*t16[])(i32);
        i32 w1620 = t16[1](-5);
        expect(1620, w1620, -14);
    }
    {
        extern i32 (*t17[])(i32);
        i32 w1720 = t17[1](-5);
        /* Now the bound arrives second. The call below stays uncast although this line has empty
           parentheses, because the parameters from the declaration above it must survive the
           merge; the element count becomes available for the first time. */
        extern i32 (*t17[2])();
        i32 w1730 = t17[1](-5);
        i32 w1731 = (i32)(sizeof t17 / sizeof t17[0]);
        expect(1720, w1720, -14);
        expect(1730, w1730, -14);
        expect(1731, w1731, 2);
    }
    {
        extern i32 (*t18[])(i32);
        i32 w1820 = t18[1](-5);
        /* Two declarations without a bound still give none, so sequence 18 gets no element count
           in any round. Its final [2] definition stands below all the uses. */
        extern i32 (*t18[])(i32);
        i32 w1830 = t18[1](-5);
        expect(1820, w1820, -14);
        expect(1830, w1830, -14);
    }
    {
        extern i32 (*t19[])(i32);
        i32 w1920 = t19[1](-5);
        expect(1920, w1920, -14);
    }
    {
        extern i32 (*t20[])(i32);
        i32 w2020 = t20[1](-5);
        expect(2020, w2020, -14);
    }
    {
        extern i32 (*t21[])(i32);
        i32 w2120 = t21[1](-5);
        expect(2120, w2120, -14);
    }
    /* Back at file level: t22 got its bound from the tentative definition above, so its count can
       be taken with no block declaration. */
    expect(2220, t22[1]((i32)-5), -14);
    expect(2221, (i32)(sizeof t22 / sizeof t22[0]), 2);
}

/* Sequences 23 to 42 after their second declaration, all of it at file level. The three defining
   forms show here as three patterns: tS and dS give a bound and keep the cast, dP gives a bound
   and removes it. */
static void uses_2_2(void)
{
    expect(2320, t23[1]((i32)-5), -14);
    expect(2321, (i32)(sizeof t23 / sizeof t23[0]), 2);
    expect(2420, t24[1]((i32)-5), -14);
    expect(2421, (i32)(sizeof t24 / sizeof t24[0]), 2);
    expect(2520, t25[1]((i32)-5), -14);
    expect(2521, (i32)(sizeof t25 / sizeof t25[0]), 2);
    expect(2620, t26[1]((i32)-5), -14);
    expect(2621, (i32)(sizeof t26 / sizeof t26[0]), 2);
    expect(2720, t27[1]((i32)-5), -14);
    expect(2721, (i32)(sizeof t27 / sizeof t27[0]), 2);
    expect(2820, t28[1]((i32)-5), -14);
    expect(2821, (i32)(sizeof t28 / sizeof t28[0]), 2);
    expect(2920, t29[1]((i32)-5), -14);
    expect(2921, (i32)(sizeof t29 / sizeof t29[0]), 2);
    expect(3020, t30[1]((i32)-5), -14);
    expect(3021, (i32)(sizeof t30 / sizeof t30[0]), 2);
    expect(3120, t31[1]((i32)-5), -14);
    expect(3121, (i32)(sizeof t31 / sizeof t31[0]), 2);
    /* The uncast argument depends on the parameter list in the definition of t32. If the merge had
       kept the first declaration's empty parentheses, -5 would be passed as an int. */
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
    /* The cast returns at t40, since dS defines the array without parameters. */
    expect(4020, t40[1]((i32)-5), -14);
    expect(4021, (i32)(sizeof t40 / sizeof t40[0]), 2);
    expect(4120, t41[1]((i32)-5), -14);
    expect(4121, (i32)(sizeof t41 / sizeof t41[0]), 2);
    expect(4220, t42[1]((i32)-5), -14);
    expect(4221, (i32)(sizeof t42 / sizeof t42[0]), 2);
}

/* Sequences 43 to 62 after two declarations. None of these second declarations has a parameter
   list, so the arguments stay cast throughout, and what is tested for 48 to 57 is that empty
   brackets do not wipe out the bound. */
static void uses_2_3(void)
{
    expect(4320, t43[1]((i32)-5), -14);
    expect(4321, (i32)(sizeof t43 / sizeof t43[0]), 2);
    expect(4420, t44[1]((i32)-5), -14);
    expect(4421, (i32)(sizeof t44 / sizeof t44[0]), 2);
    expect(4520, t45[1]((i32)-5), -14);
    expect(4521, (i32)(sizeof t45 / sizeof t45[0]), 2);
    expect(4620, t46[1]((i32)-5), -14);
    expect(4621, (i32)(sizeof t46 / sizeof t46[0]), 2);
    expect(4720, t47[1]((i32)-5), -14);
    expect(4721, (i32)(sizeof t47 / sizeof t47[0]), 2);
    expect(4820, t48[1]((i32)-5), -14);
    expect(4821, (i32)(sizeof t48 / sizeof t48[0]), 2);
    expect(4920, t49[1]((i32)-5), -14);
    expect(4921, (i32)(sizeof t49 / sizeof t49[0]), 2);
    expect(5020, t50[1]((i32)-5), -14);
    expect(5021, (i32)(sizeof t50 / sizeof t50[0]), 2);
    expect(5120, t51[1]((i32)-5), -14);
    expect(5121, (i32)(sizeof t51 / sizeof t51[0]), 2);
    expect(5220, t52[1]((i32)-5), -14);
    expect(5221, (i32)(sizeof t52 / sizeof t52[0]), 2);
    expect(5320, t53[1]((i32)-5), -14);
    expect(5321, (i32)(sizeof t53 / sizeof t53[0]), 2);
    expect(5420, t54[1]((i32)-5), -14);
    expect(5421, (i32)(sizeof t54 / sizeof t54[0]), 2);
    expect(5520, t55[1]((i32)-5), -14);
    expect(5521, (i32)(sizeof t55 / sizeof t55[0]), 2);
    expect(5620, t56[1]((i32)-5), -14);
    expect(5621, (i32)(sizeof t56 / sizeof t56[0]), 2);
    expect(5720, t57[1]((i32)-5), -14);
    expect(5721, (i32)(sizeof t57 / sizeof t57[0]), 2);
    expect(5820, t58[1]((i32)-5), -14);
    expect(5821, (i32)(sizeof t58 / sizeof t58[0]), 2);
    expect(5920, t59[1]((i32)-5), -14);
    expect(5921, (i32)(sizeof t59 / sizeof t59[0]), 2);
    expect(6020, t60[1]((i32)-5), -14);
    expect(6021, (i32)(sizeof t60 / sizeof t60[0]), 2);
    expect(6120, t61[1]((i32)-5), -14);
    expect(6121, (i32)(sizeof t61 / sizeof t61[0]), 2);
    expect(6220, t62[1]((i32)-5), -14);
    expect(6221, (i32)(sizeof t62 / sizeof t62[0]), 2);
}

/* Sequences 63 to 82 after two declarations; the switch to prototyped calls comes at t68. From
   there a call and a count together show that both halves of the merged type are present. */
static void uses_2_4(void)
{
    expect(6320, t63[1]((i32)-5), -14);
    expect(6321, (i32)(sizeof t63 / sizeof t63[0]), 2);
    expect(6420, t64[1]((i32)-5), -14);
    expect(6421, (i32)(sizeof t64 / sizeof t64[0]), 2);
    expect(6520, t65[1]((i32)-5), -14);
    expect(6521, (i32)(sizeof t65 / sizeof t65[0]), 2);
    expect(6620, t66[1]((i32)-5), -14);
    expect(6621, (i32)(sizeof t66 / sizeof t66[0]), 2);
    expect(6720, t67[1]((i32)-5), -14);
    expect(6721, (i32)(sizeof t67 / sizeof t67[0]), 2);
    /* Bound from the first declaration, parameter from the second: t68 is the first file-level
       extern in this round to need both for its pair of checks. */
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
}

/* Moves from the typedef forms to the block forms. Sequences 83 to 87 have a prototype from PF, 88
   to 97 have none because PU lacks one, and from 98 on the second declaration is made inside a
   block. */
static void uses_2_5(void)
{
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
    expect(8820, t88[1]((i32)-5), -14);
    expect(8821, (i32)(sizeof t88 / sizeof t88[0]), 2);
    expect(8920, t89[1]((i32)-5), -14);
    expect(8921, (i32)(sizeof t89 / sizeof t89[0]), 2);
    expect(9020, t90[1]((i32)-5), -14);
    expect(9021, (i32)(sizeof t90 / sizeof t90[0]), 2);
    expect(9120, t91[1]((i32)-5), -14);
    expect(9121, (i32)(sizeof t91 / sizeof t91[0]), 2);
    expect(9220, t92[1]((i32)-5), -14);
    expect(9221, (i32)(sizeof t92 / sizeof t92[0]), 2);
    expect(9320, t93[1]((i32)-5), -14);
    expect(9321, (i32)(sizeof t93 / sizeof t93[0]), 2);
    expect(9420, t94[1]((i32)-5), -14);
    expect(9421, (i32)(sizeof t94 / sizeof t94[0]), 2);
    expect(9520, t95[1]((i32)-5), -14);
    expect(9521, (i32)(sizeof t95 / sizeof t95[0]), 2);
    expect(9620, t96[1]((i32)-5), -14);
    expect(9621, (i32)(sizeof t96 / sizeof t96[0]), 2);
    expect(9720, t97[1]((i32)-5), -14);
    expect(9721, (i32)(sizeof t97 / sizeof t97[0]), 2);
    {
        /* Unlike t2 to t11, these arrays already have the bound at file level, so the block
           declaration repeats a known type and both checks must give what the first round gave. */
        extern i32 (*t98[2])();
        i32 w9820 = t98[1]((i32)-5);
        i32 w9821 = (i32)(sizeof t98 / sizeof t98[0]);
        expect(9820, w9820, -14);
        expect(9821, w9821, 2);
    }
    {
        extern i32 (*t99[2])();
        i32 w9920 = t99[1]((i32)-5);
        i32 w9921 = (i32)(sizeof t99 / sizeof t99[0]);
        expect(9920, w9920, -14);
        expect(9921, w9921, 2);
    }
    {
        extern i32 (*t100[2])();
        i32 w10020 = t100[1]((i32)-5);
        i32 w10021 = (i32)(sizeof t100 / sizeof t100[0]);
        expect(10020, w10020, -14);
        expect(10021, w10021, 2);
    }
    {
        extern i32 (*t101[2])();
        i32 w10120 = t101[1]((i32)-5);
        i32 w10121 = (i32)(sizeof t101 / sizeof t101[0]);
        expect(10120, w10120, -14);
        expect(10121, w10121, 2);
    }
    {
        extern i32 (*t102[2])();
        i32 w10220 = t102[1]((i32)-5);
        i32 w10221 = (i32)(sizeof t102 / sizeof t102[0]);
        expect(10220, w10220, -14);
        expect(10221, w10221, 2);
    }
}

/* Block declarations for sequences 103 to 117, all over a file-level type with a bound of 2. Those
   with two block declarations, 103, 104, 113 and 114, have their third-position uses here as well,
   as the merged type is gone after the block. */
static void uses_2_6(void)
{
    {
        extern i32 (*t103[2])();
        i32 w10320 = t103[1]((i32)-5);
        i32 w10321 = (i32)(sizeof t103 / sizeof t103[0]);
        extern i32 (*t103[2])();
        i32 w10330 = t103[1]((i32)-5);
        i32 w10331 = (i32)(sizeof t103 / sizeof t103[0]);
        expect(10320, w10320, -14);
        expect(10321, w10321, 2);
        expect(10330, w10330, -14);
        expect(10331, w10331, 2);
    }
    {
        extern i32 (*t104[2])();
        i32 w10420 = t104[1]((i32)-5);
        i32 w10421 = (i32)(sizeof t104 / sizeof t104[0]);
        /* Adds the parameter while its brackets are empty. The count in 10431 must still be 2, now
           known from both the file-level and the previous block declaration. */
        extern i32 (*t104[])(i32);
        i32 w10430 = t104[1](-5);
        i32 w10431 = (i32)(sizeof t104 / sizeof t104[0]);
        expect(10420, w10420, -14);
        expect(10421, w10421, 2);
        expect(10430, w10430, -14);
        expect(10431, w10431, 2);
    }
    {
        extern i32 (*t105[2])();
        i32 w10520 = t105[1]((i32)-5);
        i32 w10521 = (i32)(sizeof t105 / sizeof t105[0]);
        expect(10520, w10520, -14);
        expect(10521, w10521, 2);
    }
    {
        extern i32 (*t106[2])();
        i32 w10620 = t106[1]((i32)-5);
        i32 w10621 = (i32)(sizeof t106 / sizeof t106[0]);
        expect(10620, w10620, -14);
        expect(10621, w10621, 2);
    }
    {
        extern i32 (*t107[2])();
        i32 w10720 = t107[1]((i32)-5);
        i32 w10721 = (i32)(sizeof t107 / sizeof t107[0]);
        expect(10720, w10720, -14);
        expect(10721, w10721, 2);
    }
    {
        /* The bound is not written in this block at all. It comes from the visible file-level
           declaration of t108, and so 10821 can be taken where the matching check for t12 could
           not. */
        extern i32 (*t108[])(i32);
        i32 w10820 = t108[1](-5);
        i32 w10821 = (i32)(sizeof t108 / sizeof t108[0]);
        expect(10820, w10820, -14);
        expect(10821, w10821, 2);
    }
    {
        extern i32 (*t109[])(i32);
        i32 w10920 = t109[1](-5);
        i32 w10921 = (i32)(sizeof t109 / sizeof t109[0]);
        expect(10920, w10920, -14);
        expect(10921, w10921, 2);
    }
    {
        extern i32 (*t110[])(i32);
        i32 w11020 = t110[1](-5);
        i32 w11021 = (i32)(sizeof t110 / sizeof t110[0]);
        expect(11020, w11020, -14);
        expect(11021, w11021, 2);
    }
    {
        extern i32 (*t111[])(i32);
        i32 w11120 = t111[1](-5);
        i32 w11121 = (i32)(sizeof t111 / sizeof t111[0]);
        expect(11120, w11120, -14);
        expect(11121, w11121, 2);
    }
    {
        extern i32 (*t112[])(i32);
        i32 w11220 = t112[1](-5);
        i32 w11221 = (i32)(sizeof t112 / sizeof t112[0]);
        expect(11220, w11220, -14);
        expect(11221, w11221, 2);
    }
    {
        extern i32 (*t113[])(i32);
        i32 w11320 = t113[1](-5);
        i32 w11321 = (i32)(sizeof t113 / sizeof t113[0]);
        /* Empty parentheses after a prototype: 11330 stays uncast, so the parameter list from the
           first block declaration has to outlive this one. */
        extern i32 (*t113[2])();
        i32 w11330 = t113[1](-5);
        i32 w11331 = (i32)(sizeof t113 / sizeof t113[0]);
        expect(11320, w11320, -14);
        expect(11321, w11321, 2);
        expect(11330, w11330, -14);
        expect(11331, w11331, 2);
    }
    {
        extern i32 (*t114[])(i32);
        i32 w11420 = t114[1](-5);
        i32 w11421 = (i32)(sizeof t114 / sizeof t114[0]);
        extern i32 (*t114[])(i32);
        i32 w11430 = t114[1](-5);
        i32 w11431 = (i32)(sizeof t114 / sizeof t114[0]);
        expect(11420, w11420, -14);
        expect(11421, w11421, 2);
        expect(11430, w11430, -14);
        expect(11431, w11431, 2);
    }
    {
        extern i32 (*t115[])(i32);
        i32 w11520 = t115[1](-5);
        i32 w11521 = (i32)(sizeof t115 / sizeof t115[0]);
        expect(11520, w11520, -14);
        expect(11521, w11521, 2);
    }
    {
        extern i32 (*t116[])(i32);
        i32 w11620 = t116[1](-5);
        i32 w11621 = (i32)(sizeof t116 / sizeof t116[0]);
        expect(11620, w11620, -14);
        expect(11621, w11621, 2);
    }
    {
        extern i32 (*t117[])(i32);
        i32 w11720 = t117[1](-5);
        i32 w11721 = (i32)(sizeof t117 / sizeof t117[0]);
        expect(11720, w11720, -14);
        expect(11721, w11721, 2);
    }
    expect(11820, t118[1]((i32)-5), -14);
    expect(11821, (i32)(sizeof t118 / sizeof t118[0]), 2);
}

/* Closes the second round with six checks. The round's functions hold 246 in all, 15 of them
   third-position uses placed inside blocks. */
static void uses_2_7(void)
{
    expect(11920, t119[1]((i32)-5), -14);
    expect(11921, (i32)(sizeof t119 / sizeof t119[0]), 2);
    expect(12020, t120[1]((i32)-5), -14);
    expect(12021, (i32)(sizeof t120 / sizeof t120[0]), 2);
    expect(12120, t121[1]((i32)-5), -14);
    expect(12121, (i32)(sizeof t121 / sizeof t121[0]), 2);
}

/* Third file-level declarations, to be kept below the second round. Sequences whose third
   declaration is in a block have no line here. An array may have one initialiser in the whole
   program, so the entries with braces are just those sequences that had no definition before this
   point. */
i32 (*t1[2])() = {triple, triple};
/* The bound that t2 had inside its block does not carry over to file level. N followed by N is all
   that counts here, and so use 230 has no partner 231. */
extern i32 (*t2[])();
extern i32 (*t3[2])();
/* After this line t4 has a parameter but no bound: the 2 was stated in a block that has ended. Use
   430 is accordingly an uncast call with no count beside it. */
extern i32 (*t4[])(i32);
extern PF t5[2];
extern PU t6[];
i32 (*t9[2])();
i32 (*t10[])(i32) = {triple, triple};
i32 (*t11[2])() = {triple, triple};
extern i32 (*t12[])();
extern i32 (*t13[2])();
extern i32 (*t14[])(i32);
extern PF t15[2];
extern PU t16[];
i32 (*t19[2])();
i32 (*t20[])(i32) = {triple, triple};
i32 (*t21[2])() = {triple, triple};
/* Here the earlier bound does persist, because the tentative definition of t22 was at file level.
   That is the contrast with t2 and t12, which have the same last form. */
extern i32 (*t22[])();
extern i32 (*t23[2])();
extern i32 (*t24[])(i32);
extern PF t25[2];
extern PU t26[];
i32 (*t29[2])();
i32 (*t30[])(i32) = {triple, triple};
i32 (*t31[2])() = {triple, triple};
extern i32 (*t32[])();
extern i32 (*t33[2])();
extern i32 (*t34[])(i32);
extern PF t35[2];
extern PU t36[];
/* Without an initialiser this is a further tentative definition of an array already defined with
   one, so it adds no second object and does not clear the elements. Its empty parentheses must
   leave the prototype from the definition in place. */
i32 (*t39[2])();
extern i32 (*t40[])();
extern i32 (*t41[2])();
extern i32 (*t42[])(i32);
extern PF t43[2];
extern PU t44[];
/* Same case as t39, except that the definition of t47 had no parameters, so its calls keep the
   cast. Both arrays hold triple from their initialisers and need no line in set_up. */
i32 (*t47[2])();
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
i32 (*t76[])(i32) = {triple, triple};
i32 (*t77[2])() = {triple, triple};
extern i32 (*t78[])();
extern i32 (*t79[2])();
extern i32 (*t80[])(i32);
extern PF t81[2];
extern PU t82[];
i32 (*t85[2])();
i32 (*t86[])(i32) = {triple, triple};
i32 (*t87[2])() = {triple, triple};
extern i32 (*t88[])();
extern i32 (*t89[2])();
extern i32 (*t90[])(i32);
extern PF t91[2];
extern PU t92[];
i32 (*t95[2])();
i32 (*t96[])(i32) = {triple, triple};
i32 (*t97[2])() = {triple, triple};
extern i32 (*t98[])();
extern i32 (*t99[2])();
extern i32 (*t100[])(i32);
extern PF t101[2];
extern PU t102[];
i32 (*t105[2])();
i32 (*t106[])(i32) = {triple, triple};
i32 (*t107[2])() = {triple, triple};
extern i32 (*t108[])();
extern i32 (*t109[2])();
extern i32 (*t110[])(i32);
extern PF t111[2];
extern PU t112[];
i32 (*t115[2])();
i32 (*t116[])(i32) = {triple, triple};
i32 (*t117[2])() = {triple, triple};
extern i32 (*t118[])();
extern i32 (*t119[2])();
extern i32 (*t120[])(i32);
extern PF t121[2];

/* Third round. The parameter list in force is the merge of the file-level declarations, with
   anything learned in an earlier, closed block left out. Sequences 7, 8, 17 and 18 are skipped, as
   their third use was made in the second round. */
static void uses_3_1(void)
{
    expect(130, t1[1]((i32)-5), -14);
    expect(131, (i32)(sizeof t1 / sizeof t1[0]), 2);
    expect(230, t2[1]((i32)-5), -14);
    expect(330, t3[1]((i32)-5), -14);
    expect(331, (i32)(sizeof t3 / sizeof t3[0]), 2);
    /* Uncast because the last declaration of t4 is prototyped; the block before it contributed
       nothing that lasts. */
    expect(430, t4[1](-5), -14);
    expect(530, t5[1](-5), -14);
    expect(531, (i32)(sizeof t5 / sizeof t5[0]), 2);
    expect(630, t6[1]((i32)-5), -14);
    expect(930, t9[1]((i32)-5), -14);
    expect(931, (i32)(sizeof t9 / sizeof t9[0]), 2);
    expect(1030, t10[1](-5), -14);
    expect(1031, (i32)(sizeof t10 / sizeof t10[0]), 2);
    expect(1130, t11[1]((i32)-5), -14);
    expect(1131, (i32)(sizeof t11 / sizeof t11[0]), 2);
    /* The cast is back for t12. Its block had a parameter list, but that ended with the block, and
       both file-level declarations have empty parentheses. An uncast -5 would be right in use 1220
       and wrong here. */
    expect(1230, t12[1]((i32)-5), -14);
    expect(1330, t13[1]((i32)-5), -14);
    expect(1331, (i32)(sizeof t13 / sizeof t13[0]), 2);
    expect(1430, t14[1](-5), -14);
    expect(1530, t15[1](-5), -14);
    expect(1531, (i32)(sizeof t15 / sizeof t15[0]), 2);
    expect(1630, t16[1]((i32)-5), -14);
    expect(1930, t19[1]((i32)-5), -14);
    expect(1931, (i32)(sizeof t19 / sizeof t19[0]), 2);
    expect(2030, t20[1](-5), -14);
    expect(2031, (i32)(sizeof t20 / sizeof t20[0]), 2);
    expect(2130, t21[1]((i32)-5), -14);
    expect(2131, (i32)(sizeof t21 / sizeof t21[0]), 2);
    expect(2230, t22[1]((i32)-5), -14);
    expect(2231, (i32)(sizeof t22 / sizeof t22[0]), 2);
    expect(2330, t23[1]((i32)-5), -14);
    expect(2331, (i32)(sizeof t23 / sizeof t23[0]), 2);
    expect(2430, t24[1](-5), -14);
    expect(2431, (i32)(sizeof t24 / sizeof t24[0]), 2);
    expect(2530, t25[1](-5), -14);
    expect(2531, (i32)(sizeof t25 / sizeof t25[0]), 2);
    expect(2630, t26[1]((i32)-5), -14);
    expect(2631, (i32)(sizeof t26 / sizeof t26[0]), 2);
    {
        /* For sequences such as N tS bS the block comes last, so it builds on what two file-level
           declarations left: here a bound of 2 and no parameters, which this line repeats. */
        extern i32 (*t27[2])();
        i32 w2730 = t27[1]((i32)-5);
        i32 w2731 = (i32)(sizeof t27 / sizeof t27[0]);
        expect(2730, w2730, -14);
        expect(2731, w2731, 2);
    }
}

/* Sequences 28 to 47 at full length. From 32 to 39 the array was defined by dP, so whatever the
   third form is, the calls stay uncast and the count stays 2. */
static void uses_3_2(void)
{
    {
        extern i32 (*t28[])(i32);
        i32 w2830 = t28[1](-5);
        i32 w2831 = (i32)(sizeof t28 / sizeof t28[0]);
        expect(2830, w2830, -14);
        expect(2831, w2831, 2);
    }
    expect(2930, t29[1]((i32)-5), -14);
    expect(2931, (i32)(sizeof t29 / sizeof t29[0]), 2);
    expect(3030, t30[1](-5), -14);
    expect(3031, (i32)(sizeof t30 / sizeof t30[0]), 2);
    expect(3130, t31[1]((i32)-5), -14);
    expect(3131, (i32)(sizeof t31 / sizeof t31[0]), 2);
    expect(3230, t32[1](-5), -14);
    expect(3231, (i32)(sizeof t32 / sizeof t32[0]), 2);
    /* The last declaration of t33 has empty parentheses, yet the argument is uncast: the latest
       form alone does not decide the type, the merge of all of them does. */
    expect(3330, t33[1](-5), -14);
    expect(3331, (i32)(sizeof t33 / sizeof t33[0]), 2);
    expect(3430, t34[1](-5), -14);
    expect(3431, (i32)(sizeof t34 / sizeof t34[0]), 2);
    expect(3530, t35[1](-5), -14);
    expect(3531, (i32)(sizeof t35 / sizeof t35[0]), 2);
    expect(3630, t36[1](-5), -14);
    expect(3631, (i32)(sizeof t36 / sizeof t36[0]), 2);
    {
        /* The block form hides neither the bound nor the parameters of the visible definition. The
           call therefore relies on a prototype that is not written anywhere in this block. */
        extern i32 (*t37[2])();
        i32 w3730 = t37[1](-5);
        i32 w3731 = (i32)(sizeof t37 / sizeof t37[0]);
        expect(3730, w3730, -14);
        expect(3731, w3731, 2);
    }
    {
        extern i32 (*t38[])(i32);
        i32 w3830 = t38[1](-5);
        i32 w3831 = (i32)(sizeof t38 / sizeof t38[0]);
        expect(3830, w3830, -14);
        expect(3831, w3831, 2);
    }
    expect(3930, t39[1](-5), -14);
    expect(3931, (i32)(sizeof t39 / sizeof t39[0]), 2);
    expect(4030, t40[1]((i32)-5), -14);
    expect(4031, (i32)(sizeof t40 / sizeof t40[0]), 2);
    expect(4130, t41[1]((i32)-5), -14);
    expect(4131, (i32)(sizeof t41 / sizeof t41[0]), 2);
    /* The prototype of t42 comes from an extern placed after the definition. A declaration may
       still add to the type of an object that is already defined. */
    expect(4230, t42[1](-5), -14);
    expect(4231, (i32)(sizeof t42 / sizeof t42[0]), 2);
    expect(4330, t43[1](-5), -14);
    expect(4331, (i32)(sizeof t43 / sizeof t43[0]), 2);
    expect(4430, t44[1]((i32)-5), -14);
    expect(4431, (i32)(sizeof t44 / sizeof t44[0]), 2);
    {
        extern i32 (*t45[2])();
        i32 w4530 = t45[1]((i32)-5);
        i32 w4531 = (i32)(sizeof t45 / sizeof t45[0]);
        expect(4530, w4530, -14);
        expect(4531, w4531, 2);
    }
    {
        extern i32 (*t46[])(i32);
        i32 w4630 = t46[1](-5);
        i32 w4631 = (i32)(sizeof t46 / sizeof t46[0]);
        expect(4630, w4630, -14);
        expect(4631, w4631, 2);
    }
    expect(4730, t47[1]((i32)-5), -14);
    expect(4731, (i32)(sizeof t47 / sizeof t47[0]), 2);
}

/* Sequences 48 to 67 at full length. The bound was known from the start, so each array has a
   count; whether a call is cast depends on P, T, bP or dP being among its forms. */
static void uses_3_3(void)
{
    expect(4830, t48[1]((i32)-5), -14);
    expect(4831, (i32)(sizeof t48 / sizeof t48[0]), 2);
    expect(4930, t49[1]((i32)-5), -14);
    expect(4931, (i32)(sizeof t49 / sizeof t49[0]), 2);
    expect(5030, t50[1](-5), -14);
    expect(5031, (i32)(sizeof t50 / sizeof t50[0]), 2);
    expect(5130, t51[1](-5), -14);
    expect(5131, (i32)(sizeof t51 / sizeof t51[0]), 2);
    expect(5230, t52[1]((i32)-5), -14);
    expect(5231, (i32)(sizeof t52 / sizeof t52[0]), 2);
    {
        extern i32 (*t53[2])();
        i32 w5330 = t53[1]((i32)-5);
        i32 w5331 = (i32)(sizeof t53 / sizeof t53[0]);
        expect(5330, w5330, -14);
        expect(5331, w5331, 2);
    }
    {
        /* The prototype for t54 exists just inside this block, since S and N gave none at file
           level. */
        extern i32 (*t54[])(i32);
        i32 w5430 = t54[1](-5);
        i32 w5431 = (i32)(sizeof t54 / sizeof t54[0]);
        expect(5430, w5430, -14);
        expect(5431, w5431, 2);
    }
    expect(5530, t55[1]((i32)-5), -14);
    expect(5531, (i32)(sizeof t55 / sizeof t55[0]), 2);
    expect(5630, t56[1](-5), -14);
    expect(5631, (i32)(sizeof t56 / sizeof t56[0]), 2);
    expect(5730, t57[1]((i32)-5), -14);
    expect(5731, (i32)(sizeof t57 / sizeof t57[0]), 2);
    expect(5830, t58[1]((i32)-5), -14);
    expect(5831, (i32)(sizeof t58 / sizeof t58[0]), 2);
    expect(5930, t59[1]((i32)-5), -14);
    expect(5931, (i32)(sizeof t59 / sizeof t59[0]), 2);
    expect(6030, t60[1](-5), -14);
    expect(6031, (i32)(sizeof t60 / sizeof t60[0]), 2);
    expect(6130, t61[1](-5), -14);
    expect(6131, (i32)(sizeof t61 / sizeof t61[0]), 2);
    expect(6230, t62[1]((i32)-5), -14);
    expect(6231, (i32)(sizeof t62 / sizeof t62[0]), 2);
    {
        extern i32 (*t63[2])();
        i32 w6330 = t63[1]((i32)-5);
        i32 w6331 = (i32)(sizeof t63 / sizeof t63[0]);
        expect(6330, w6330, -14);
        expect(6331, w6331, 2);
    }
    {
        extern i32 (*t64[])(i32);
        i32 w6430 = t64[1](-5);
        i32 w6431 = (i32)(sizeof t64 / sizeof t64[0]);
        expect(6430, w6430, -14);
        expect(6431, w6431, 2);
    }
    expect(6530, t65[1]((i32)-5), -14);
    expect(6531, (i32)(sizeof t65 / sizeof t65[0]), 2);
    expect(6630, t66[1](-5), -14);
    expect(6631, (i32)(sizeof t66 / sizeof t66[0]), 2);
    expect(6730, t67[1]((i32)-5), -14);
    expect(6731, (i32)(sizeof t67 / sizeof t67[0]), 2);
}

/* Sequences 68 to 87 at full length. The second declaration of each was P or T, so the prototype
   is settled before the third is read and no call in this function has a cast, including those
   after forms with empty parentheses. */
static void uses_3_4(void)
{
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
        /* Checks that a block declaration with empty parentheses keeps a prototype that came
           through a typedef, as the block for t73 does for one that was written out. */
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
    expect(8530, t85[1](-5), -14);
    expect(8531, (i32)(sizeof t85 / sizeof t85[0]), 2);
    expect(8630, t86[1](-5), -14);
    expect(8631, (i32)(sizeof t86 / sizeof t86[0]), 2);
    expect(8730, t87[1](-5), -14);
    expect(8731, (i32)(sizeof t87 / sizeof t87[0]), 2);
}

/* Sequences 88 to 109 at full length, without 103 and 104, whose third uses were made in their
   blocks. The second form left no lasting prototype in any of them, so a call is uncast just where
   the third form has parameters. */
static void uses_3_5(void)
{
    expect(8830, t88[1]((i32)-5), -14);
    expect(8831, (i32)(sizeof t88 / sizeof t88[0]), 2);
    expect(8930, t89[1]((i32)-5), -14);
    expect(8931, (i32)(sizeof t89 / sizeof t89[0]), 2);
    expect(9030, t90[1](-5), -14);
    expect(9031, (i32)(sizeof t90 / sizeof t90[0]), 2);
    expect(9130, t91[1](-5), -14);
    expect(9131, (i32)(sizeof t91 / sizeof t91[0]), 2);
    expect(9230, t92[1]((i32)-5), -14);
    expect(9231, (i32)(sizeof t92 / sizeof t92[0]), 2);
    {
        extern i32 (*t93[2])();
        i32 w9330 = t93[1]((i32)-5);
        i32 w9331 = (i32)(sizeof t93 / sizeof t93[0]);
        expect(9330, w9330, -14);
        expect(9331, w9331, 2);
    }
    {
        extern i32 (*t94[])(i32);
        i32 w9430 = t94[1](-5);
        i32 w9431 = (i32)(sizeof t94 / sizeof t94[0]);
        expect(9430, w9430, -14);
        expect(9431, w9431, 2);
    }
    expect(9530, t95[1]((i32)-5), -14);
    expect(9531, (i32)(sizeof t95 / sizeof t95[0]), 2);
    expect(9630, t96[1](-5), -14);
    expect(9631, (i32)(sizeof t96 / sizeof t96[0]), 2);
    expect(9730, t97[1]((i32)-5), -14);
    expect(9731, (i32)(sizeof t97 / sizeof t97[0]), 2);
    expect(9830, t98[1]((i32)-5), -14);
    expect(9831, (i32)(sizeof t98 / sizeof t98[0]), 2);
    expect(9930, t99[1]((i32)-5), -14);
    expect(9931, (i32)(sizeof t99 / sizeof t99[0]), 2);
    expect(10030, t100[1](-5), -14);
    expect(10031, (i32)(sizeof t100 / sizeof t100[0]), 2);
    expect(10130, t101[1](-5), -14);
    expect(10131, (i32)(sizeof t101 / sizeof t101[0]), 2);
    expect(10230, t102[1]((i32)-5), -14);
    expect(10231, (i32)(sizeof t102 / sizeof t102[0]), 2);
    expect(10530, t105[1]((i32)-5), -14);
    expect(10531, (i32)(sizeof t105 / sizeof t105[0]), 2);
    expect(10630, t106[1](-5), -14);
    expect(10631, (i32)(sizeof t106 / sizeof t106[0]), 2);
    expect(10730, t107[1]((i32)-5), -14);
    expect(10731, (i32)(sizeof t107 / sizeof t107[0]), 2);
    /* Bound and parameters part ways for t108. In its block the call was uncast; now the block is
       closed and the argument needs its cast, while the count is still 2 because the bound was
       given at file level. */
    expect(10830, t108[1]((i32)-5), -14);
    expect(10831, (i32)(sizeof t108 / sizeof t108[0]), 2);
    expect(10930, t109[1]((i32)-5), -14);
    expect(10931, (i32)(sizeof t109 / sizeof t109[0]), 2);
}

/* Last 20 checks, for sequences 110 to 121 without 113 and 114. It ends on use 12131: sequence
   121, third declaration, element count. */
static void uses_3_6(void)
{
    expect(11030, t110[1](-5), -14);
    expect(11031, (i32)(sizeof t110 / sizeof t110[0]), 2);
    expect(11130, t111[1](-5), -14);
    expect(11131, (i32)(sizeof t111 / sizeof t111[0]), 2);
    expect(11230, t112[1]((i32)-5), -14);
    expect(11231, (i32)(sizeof t112 / sizeof t112[0]), 2);
    expect(11530, t115[1]((i32)-5), -14);
    expect(11531, (i32)(sizeof t115 / sizeof t115[0]), 2);
    expect(11630, t116[1](-5), -14);
    expect(11631, (i32)(sizeof t116 / sizeof t116[0]), 2);
    expect(11730, t117[1]((i32)-5), -14);
    expect(11731, (i32)(sizeof t117 / sizeof t117[0]), 2);
    expect(11830, t118[1]((i32)-5), -14);
    expect(11831, (i32)(sizeof t118 / sizeof t118[0]), 2);
    expect(11930, t119[1]((i32)-5), -14);
    expect(11931, (i32)(sizeof t119 / sizeof t119[0]), 2);
    expect(12030, t120[1](-5), -14);
    expect(12031, (i32)(sizeof t120 / sizeof t120[0]), 2);
    expect(12130, t121[1](-5), -14);
    expect(12131, (i32)(sizeof t121 / sizeof t121[0]), 2);
}

/* Final tentative definitions for the 63 arrays that were just declared extern up to here; without
   them those names would have no storage and the program would not link. They state the full type,
   two elements and an i32 parameter, and so must stay below the last use: higher up they would
   complete the types early and the checks would no longer depend on the sequences. */
i32 (*t2[2])(i32);
i32 (*t3[2])(i32);
i32 (*t4[2])(i32);
i32 (*t5[2])(i32);
i32 (*t6[2])(i32);
i32 (*t7[2])(i32);
i32 (*t8[2])(i32);
i32 (*t12[2])(i32);
i32 (*t13[2])(i32);
i32 (*t14[2])(i32);
i32 (*t15[2])(i32);
i32 (*t16[2])(i32);
i32 (*t17[2])(i32);
i32 (*t18[2])(i32);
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
i32 (*t68[2])(i32);
i32 (*t69[2])(i32);
i32 (*t70[2])(i32);
i32 (*t71[2])(i32);
i32 (*t72[2])(i32);
i32 (*t73[2])(i32);
i32 (*t74[2])(i32);
i32 (*t78[2])(i32);
i32 (*t79[2])(i32);
i32 (*t80[2])(i32);
i32 (*t81[2])(i32);
i32 (*t82[2])(i32);
i32 (*t83[2])(i32);
i32 (*t84[2])(i32);
i32 (*t88[2])(i32);
i32 (*t89[2])(i32);
i32 (*t90[2])(i32);
i32 (*t91[2])(i32);
i32 (*t92[2])(i32);
i32 (*t93[2])(i32);
i32 (*t94[2])(i32);
i32 (*t98[2])(i32);
i32 (*t99[2])(i32);
i32 (*t100[2])(i32);
i32 (*t101[2])(i32);
i32 (*t102[2])(i32);
i32 (*t103[2])(i32);
i32 (*t104[2])(i32);
i32 (*t108[2])(i32);
i32 (*t109[2])(i32);
i32 (*t110[2])(i32);
i32 (*t111[2])(i32);
i32 (*t112[2])(i32);
i32 (*t113[2])(i32);
i32 (*t114[2])(i32);

/* Stores triple in the 84 arrays that have no initialiser: the 63 above and the 21 whose sequence
   contains tS without a dP or dS. Element 0 of these arrays stays null, so a use that called index
   0 would need it filled here first. The other 37 arrays get both elements from their braces. */
static void set_up(void)
{
    t2[1] = triple;
    t3[1] = triple;
    t4[1] = triple;
    t5[1] = triple;
    t6[1] = triple;
    t7[1] = triple;
    t8[1] = triple;
    /* At this point t9 still has empty parentheses in its type. The assignment is valid because a
       function taking an i32 is compatible with one of unspecified parameters, i32 being unchanged
       by the default promotions. */
    t9[1] = triple;
    t12[1] = triple;
    t13[1] = triple;
    t14[1] = triple;
    t15[1] = triple;
    t16[1] = triple;
    t17[1] = triple;
    t18[1] = triple;
    t19[1] = triple;
    /* t20 and t21 are left out because their third declaration is an initialised definition. A new
       sequence needs either such an initialiser or a line here. */
    t22[1] = triple;
    t23[1] = triple;
    t24[1] = triple;
    t25[1] = triple;
    t26[1] = triple;
    t27[1] = triple;
    t28[1] = triple;
    t29[1] = triple;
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
    t78[1] = triple;
    t79[1] = triple;
    t80[1] = triple;
    t81[1] = triple;
    t82[1] = triple;
    t83[1] = triple;
    t84[1] = triple;
    t85[1] = triple;
    t88[1] = triple;
    t89[1] = triple;
    t90[1] = triple;
    t91[1] = triple;
    t92[1] = triple;
    t93[1] = triple;
    t94[1] = triple;
    t95[1] = triple;
    t98[1] = triple;
    t99[1] = triple;
    t100[1] = triple;
    t101[1] = triple;
    t102[1] = triple;
    t103[1] = triple;
    t104[1] = triple;
    t105[1] = triple;
    t108[1] = triple;
    t109[1] = triple;
    t110[1] = triple;
    t111[1] = triple;
    t112[1] = triple;
    t113[1] = triple;
    t114[1] = triple;
    t115[1] = triple;
    t118[1] = triple;
    t119[1] = triple;
    t120[1] = triple;
    t121[1] = triple;
}

/* Drives the whole run. The exit value is 0 whatever the checks found, so the outcome has to be
   read from the two counts shown at the end. */
int main(void)
{
    /* Has to come first: before it, element 1 of 84 arrays is a null pointer, and already the
       second check calls through t2. */
    set_up();
    /* The arrays are not changed after set_up and triple keeps no state, so the order of these
       calls affects just the order in which wrong uses are reported. The declaration steps are
       told apart at compile time. */
    uses_1_1();
    uses_1_2();
    uses_1_3();
    uses_1_4();
    uses_1_5();
    uses_2_1();
    uses_2_2();
    uses_2_3();
    uses_2_4();
    uses_2_5();
    uses_2_6();
    uses_2_7();
    uses_3_1();
    uses_3_2();
    uses_3_3();
    uses_3_4();
    uses_3_5();
    uses_3_6();
    /* A complete and successful run gives 661 here and 0 for failures. Both matter, since failures
       alone can't reveal uses that were not made. */
    show("checks", checks);
    show("failures", failures);
    return 0;
}
