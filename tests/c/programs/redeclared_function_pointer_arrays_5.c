/* Every sequence of two and three declarations of an array of function pointers (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 5: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

/* Calls through arrays of function pointers, and counts their elements, after successive
   compatible declarations, to see that what one declaration states, the length 2 or the parameter
   list, survives a later one that omits it. Text order is the test: file-level declarations stand
   in batches with the uses functions between them, so moving either past the other changes the
   type that a use sees. Sequences that hold no definition get one after the last uses function. At
   run time set_up fills the arrays that have no initializer, the uses functions pass their results
   to expect, and main prints the two shared counters. */
typedef i32 FT(i32);
typedef i32 FU();
/* The element type with a parameter list. A call through it converts its argument to i32, so the
   uses can pass a bare -5. It appears in form T, as extern PF name[2], which states both the
   parameter and the length. */
typedef i32 (*PF)(i32);
/* The element type with empty parentheses, which leave the parameters unspecified under the rules
   before C23. That makes it compatible with PF, and the composite of the two takes PF's parameter
   list. Where empty parentheses mean no parameters, as in C23 and in C++, these declarations would
   conflict. It appears in form U, as extern PU name[], which states neither length nor parameter. */
typedef i32 (*PU)();
typedef char A4[4];
typedef char AU[];
typedef char R3[3];

/* Counts the calls of expect, passed or not. There are no loops and the uses functions run once,
   so the total stays far below the i16 limit. */
static i16 checks;
static i16 failures;

/* The target stored in the tested arrays. With the argument -5 it gives -5 * 3 + 1 = -14, the
   value wanted from the calls. An argument passed at the wrong width would normally give something
   else, which is how a lost parameter list can show at run time. */
static i32 triple(i32 x)
{
    return x * 3 + 1;
}

static i32 (*table[2])(i32) = {triple, triple};
static char row[3] = {1, 2, 3};

/* A use whose value is not the one wanted prints its number and the value. */
static void expect(i16 use, i32 got, i32 want)
{
    checks++;
    if (got != want) {
        failures++;
        show("wrong use", use);
        /* The cast makes a negative result print as its bit pattern: -14 would appear as FFFFFFF2. */
        show_hex32("value", (u32)got);
    }
}

/* 1: U P dP */
extern PU t1[];
/* 2: U P dS */
extern PU t2[];
/* 3: U T N */
extern PU t3[];
/* 4: U T S */
extern PU t4[];
/* 5: U T P */
extern PU t5[];
/* 6: U T T */
extern PU t6[];
/* 7: U T U */
extern PU t7[];
/* 8: U T bS */
extern PU t8[];
/* 9: U T bP */
extern PU t9[];
/* 10: U T tS */
extern PU t10[];
/* 11: U T dP */
extern PU t11[];
/* 12: U T dS */
extern PU t12[];
/* 13: U U N */
extern PU t13[];
/* 14: U U S */
extern PU t14[];
/* 15: U U P */
extern PU t15[];
/* 16: U U T */
extern PU t16[];
/* 17: U U U */
extern PU t17[];
/* 18: U U bS */
extern PU t18[];
/* 19: U U bP */
extern PU t19[];
/* 20: U U tS */
extern PU t20[];
/* 21: U U dP */
extern PU t21[];
/* 22: U U dS */
extern PU t22[];
/* 23: U bS N */
extern PU t23[];
/* 24: U bS S */
extern PU t24[];
/* 25: U bS P */
extern PU t25[];
/* 26: U bS T */
extern PU t26[];
/* 27: U bS U */
extern PU t27[];
/* 28: U bS bS */
extern PU t28[];
/* 29: U bS bP */
extern PU t29[];
/* 30: U bS tS */
extern PU t30[];
/* 31: U bS dP */
extern PU t31[];
/* 32: U bS dS */
extern PU t32[];
/* 33: U bP N */
extern PU t33[];
/* 34: U bP S */
extern PU t34[];
/* 35: U bP P */
extern PU t35[];
/* 36: U bP T */
extern PU t36[];
/* 37: U bP U */
extern PU t37[];
/* 38: U bP bS */
extern PU t38[];
/* 39: U bP bP */
extern PU t39[];
/* 40: U bP tS */
extern PU t40[];
/* 41: U bP dP */
extern PU t41[];
/* 42: U bP dS */
extern PU t42[];
/* 43: U tS N */
extern PU t43[];
/* 44: U tS S */
extern PU t44[];
/* 45: U tS P */
extern PU t45[];
/* 46: U tS T */
extern PU t46[];
/* 47: U tS U */
extern PU t47[];
/* 48: U tS bS */
extern PU t48[];
/* 49: U tS bP */
extern PU t49[];
/* 50: U tS tS */
extern PU t50[];
/* 51: U tS dP */
extern PU t51[];
/* 52: U tS dS */
extern PU t52[];
/* 53: U dP N */
extern PU t53[];
/* 54: U dP S */
extern PU t54[];
/* 55: U dP P */
extern PU t55[];
/* 56: U dP T */
extern PU t56[];
/* 57: U dP U */
extern PU t57[];
/* 58: U dP bS */
extern PU t58[];
/* 59: U dP bP */
extern PU t59[];
/* 60: U dP tS */
extern PU t60[];
/* 61: U dS N */
extern PU t61[];
/* 62: U dS S */
extern PU t62[];
/* 63: U dS P */
extern PU t63[];
/* 64: U dS T */
extern PU t64[];
/* 65: U dS U */
extern PU t65[];
/* 66: U dS bS */
extern PU t66[];
/* 67: U dS bP */
extern PU t67[];
/* 68: U dS tS */
extern PU t68[];

/* Position 1 for the sequences that begin with U. At this point the arrays have no length and no
   parameter list, so there are only calls: sizeof on an incomplete array type does not compile.
   The calls still reach real storage, because the arrays have external linkage and are defined
   further down. */
static void uses_1_1(void)
{
    /* The cast to i32 is needed because the type has no parameter list: the argument gets only the
       default promotions, and a plain -5 would go as an int. Where int is narrower than i32,
       triple would then read a wrong argument. Element 1 is used, not 0, so the call also depends
       on the element size, and for many arrays it is the only element that set_up fills. */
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

/* Goes on with position 1: first the rest of the sequences that begin with U, then those whose
   first declaration is inside a block. */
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
    expect(4910, t49[1]((i32)-5), -14);
    expect(5010, t50[1]((i32)-5), -14);
    expect(5110, t51[1]((i32)-5), -14);
    expect(5210, t52[1]((i32)-5), -14);
    expect(5310, t53[1]((i32)-5), -14);
    expect(5410, t54[1]((i32)-5), -14);
    expect(5510, t55[1]((i32)-5), -14);
    expect(5610, t56[1]((i32)-5), -14);
    expect(5710, t57[1]((i32)-5), -14);
    expect(5810, t58[1]((i32)-5), -14);
    expect(5910, t59[1]((i32)-5), -14);
    expect(6010, t60[1]((i32)-5), -14);
    expect(6110, t61[1]((i32)-5), -14);
    expect(6210, t62[1]((i32)-5), -14);
    expect(6310, t63[1]((i32)-5), -14);
    expect(6410, t64[1]((i32)-5), -14);
    expect(6510, t65[1]((i32)-5), -14);
    expect(6610, t66[1]((i32)-5), -14);
    expect(6710, t67[1]((i32)-5), -14);
    expect(6810, t68[1]((i32)-5), -14);
    /* 69: bS N N */
    {
        /* Form bS: the length 2 and empty parentheses, declared extern inside a block. No
           file-level declaration of t69 comes before this point, so the type is exactly what this
           line says. It ends with the block, and the file-level declaration of t69 further down
           does not inherit the 2. */
        extern i32 (*t69[2])();
        /* The results are taken in initializers and checked afterwards, so that declarations come
           before statements in the block, as C89 requires. This is also what lets a second extern
           declaration follow in the blocks that have two. */
        i32 w6910 = t69[1]((i32)-5);
        /* The length is the whole size over the size of one element, so it does not depend on how
           wide a function pointer is. The result of sizeof is unsigned and may differ in width
           from i32, hence the cast. */
        i32 w6911 = (i32)(sizeof t69 / sizeof t69[0]);
        expect(6910, w6910, -14);
        expect(6911, w6911, 2);
    }
    /* 70: bS N S */
    {
        extern i32 (*t70[2])();
        i32 w7010 = t70[1]((i32)-5);
        i32 w7011 = (i32)(sizeof t70 / sizeof t70[0]);
        expect(7010, w7010, -14);
        expect(7011, w7011, 2);
    }
    /* 71: bS N P */
    {
        extern i32 (*t71[2])();
        i32 w7110 = t71[1]((i32)-5);
        i32 w7111 = (i32)(sizeof t71 / sizeof t71[0]);
        expect(7110, w7110, -14);
        expect(7111, w7111, 2);
    }
    /* 72: bS N T */
    {
        extern i32 (*t72[2])();
        i32 w7210 = t72[1]((i32)-5);
        i32 w7211 = (i32)(sizeof t72 / sizeof t72[0]);
        expect(7210, w7210, -14);
        expect(7211, w7211, 2);
    }
    /* 73: bS N U */
    {
        extern i32 (*t73[2])();
        i32 w7310 = t73[1]((i32)-5);
        i32 w7311 = (i32)(sizeof t73 / sizeof t73[0]);
        expect(7310, w7310, -14);
        expect(7311, w7311, 2);
    }
    /* 74: bS N bS */
    {
        extern i32 (*t74[2])();
        i32 w7410 = t74[1]((i32)-5);
        i32 w7411 = (i32)(sizeof t74 / sizeof t74[0]);
        expect(7410, w7410, -14);
        expect(7411, w7411, 2);
    }
    /* 75: bS N bP */
}

/* The first block belongs to sequence 75, whose label stands at the end of the previous function.
   The split between functions falls after the label, so keep the two in step when moving blocks. */
static void uses_1_3(void)
{
    {
        extern i32 (*t75[2])();
        i32 w7510 = t75[1]((i32)-5);
        i32 w7511 = (i32)(sizeof t75 / sizeof t75[0]);
        expect(7510, w7510, -14);
        expect(7511, w7511, 2);
    }
    /* 76: bS N tS */
    {
        extern i32 (*t76[2])();
        i32 w7610 = t76[1]((i32)-5);
        i32 w7611 = (i32)(sizeof t76 / sizeof t76[0]);
        expect(7610, w7610, -14);
        expect(7611, w7611, 2);
    }
    /* 77: bS N dP */
    {
        extern i32 (*t77[2])();
        i32 w7710 = t77[1]((i32)-5);
        i32 w7711 = (i32)(sizeof t77 / sizeof t77[0]);
        expect(7710, w7710, -14);
        expect(7711, w7711, 2);
    }
    /* 78: bS N dS */
    {
        extern i32 (*t78[2])();
        i32 w7810 = t78[1]((i32)-5);
        i32 w7811 = (i32)(sizeof t78 / sizeof t78[0]);
        expect(7810, w7810, -14);
        expect(7811, w7811, 2);
    }
    /* 79: bS S N */
    {
        extern i32 (*t79[2])();
        i32 w7910 = t79[1]((i32)-5);
        i32 w7911 = (i32)(sizeof t79 / sizeof t79[0]);
        expect(7910, w7910, -14);
        expect(7911, w7911, 2);
    }
    /* 80: bS S S */
    {
        extern i32 (*t80[2])();
        i32 w8010 = t80[1]((i32)-5);
        i32 w8011 = (i32)(sizeof t80 / sizeof t80[0]);
        expect(8010, w8010, -14);
        expect(8011, w8011, 2);
    }
    /* 81: bS S P */
    {
        extern i32 (*t81[2])();
        i32 w8110 = t81[1]((i32)-5);
        i32 w8111 = (i32)(sizeof t81 / sizeof t81[0]);
        expect(8110, w8110, -14);
        expect(8111, w8111, 2);
    }
    /* 82: bS S T */
    {
        extern i32 (*t82[2])();
        i32 w8210 = t82[1]((i32)-5);
        i32 w8211 = (i32)(sizeof t82 / sizeof t82[0]);
        expect(8210, w8210, -14);
        expect(8211, w8211, 2);
    }
    /* 83: bS S U */
    {
        extern i32 (*t83[2])();
        i32 w8310 = t83[1]((i32)-5);
        i32 w8311 = (i32)(sizeof t83 / sizeof t83[0]);
        expect(8310, w8310, -14);
        expect(8311, w8311, 2);
    }
    /* 84: bS S bS */
    {
        extern i32 (*t84[2])();
        i32 w8410 = t84[1]((i32)-5);
        i32 w8411 = (i32)(sizeof t84 / sizeof t84[0]);
        expect(8410, w8410, -14);
        expect(8411, w8411, 2);
    }
    /* 85: bS S bP */
    {
        extern i32 (*t85[2])();
        i32 w8510 = t85[1]((i32)-5);
        i32 w8511 = (i32)(sizeof t85 / sizeof t85[0]);
        expect(8510, w8510, -14);
        expect(8511, w8511, 2);
    }
    /* 86: bS S tS */
    {
        extern i32 (*t86[2])();
        i32 w8610 = t86[1]((i32)-5);
        i32 w8611 = (i32)(sizeof t86 / sizeof t86[0]);
        expect(8610, w8610, -14);
        expect(8611, w8611, 2);
    }
    /* 87: bS S dP */
    {
        extern i32 (*t87[2])();
        i32 w8710 = t87[1]((i32)-5);
        i32 w8711 = (i32)(sizeof t87 / sizeof t87[0]);
        expect(8710, w8710, -14);
        expect(8711, w8711, 2);
    }
    /* 88: bS S dS */
    {
        extern i32 (*t88[2])();
        i32 w8810 = t88[1]((i32)-5);
        i32 w8811 = (i32)(sizeof t88 / sizeof t88[0]);
        expect(8810, w8810, -14);
        expect(8811, w8811, 2);
    }
    /* 89: bS P N */
    {
        extern i32 (*t89[2])();
        i32 w8910 = t89[1]((i32)-5);
        i32 w8911 = (i32)(sizeof t89 / sizeof t89[0]);
        expect(8910, w8910, -14);
        expect(8911, w8911, 2);
    }
    /* 90: bS P S */
    {
        extern i32 (*t90[2])();
        i32 w9010 = t90[1]((i32)-5);
        i32 w9011 = (i32)(sizeof t90 / sizeof t90[0]);
        expect(9010, w9010, -14);
        expect(9011, w9011, 2);
    }
    /* 91: bS P P */
    {
        extern i32 (*t91[2])();
        i32 w9110 = t91[1]((i32)-5);
        i32 w9111 = (i32)(sizeof t91 / sizeof t91[0]);
        expect(9110, w9110, -14);
        expect(9111, w9111, 2);
    }
    /* 92: bS P T */
    {
        extern i32 (*t92[2])();
        i32 w9210 = t92[1]((i32)-5);
        i32 w9211 = (i32)(sizeof t92 / sizeof t92[0]);
        expect(9210, w9210, -14);
        expect(9211, w9211, 2);
    }
    /* 93: bS P U */
    {
        extern i32 (*t93[2])();
        i32 w9310 = t93[1]((i32)-5);
        i32 w9311 = (i32)(sizeof t93 / sizeof t93[0]);
        expect(9310, w9310, -14);
        expect(9311, w9311, 2);
    }
    /* 94: bS P bS */
    {
        extern i32 (*t94[2])();
        i32 w9410 = t94[1]((i32)-5);
        i32 w9411 = (i32)(sizeof t94 / sizeof t94[0]);
        expect(9410, w9410, -14);
        expect(9411, w9411, 2);
    }
    /* 95: bS P bP */
}

/* Continues position 1 for the sequences that begin with bS. Its first block is sequence 95,
   labelled at the end of the previous function. The blocks look alike on purpose: the sequences
   differ only in what follows at positions 2 and 3. */
static void uses_1_4(void)
{
    {
        extern i32 (*t95[2])();
        i32 w9510 = t95[1]((i32)-5);
        i32 w9511 = (i32)(sizeof t95 / sizeof t95[0]);
        expect(9510, w9510, -14);
        expect(9511, w9511, 2);
    }
    /* 96: bS P tS */
    {
        extern i32 (*t96[2])();
        i32 w9610 = t96[1]((i32)-5);
        i32 w9611 = (i32)(sizeof t96 / sizeof t96[0]);
        expect(9610, w9610, -14);
        expect(9611, w9611, 2);
    }
    /* 97: bS P dP */
    {
        extern i32 (*t97[2])();
        i32 w9710 = t97[1]((i32)-5);
        i32 w9711 = (i32)(sizeof t97 / sizeof t97[0]);
        expect(9710, w9710, -14);
        expect(9711, w9711, 2);
    }
    /* 98: bS P dS */
    {
        extern i32 (*t98[2])();
        i32 w9810 = t98[1]((i32)-5);
        i32 w9811 = (i32)(sizeof t98 / sizeof t98[0]);
        expect(9810, w9810, -14);
        expect(9811, w9811, 2);
    }
    /* 99: bS T N */
    {
        extern i32 (*t99[2])();
        i32 w9910 = t99[1]((i32)-5);
        i32 w9911 = (i32)(sizeof t99 / sizeof t99[0]);
        expect(9910, w9910, -14);
        expect(9911, w9911, 2);
    }
    /* 100: bS T S */
    {
        extern i32 (*t100[2])();
        i32 w10010 = t100[1]((i32)-5);
        i32 w10011 = (i32)(sizeof t100 / sizeof t100[0]);
        expect(10010, w10010, -14);
        expect(10011, w10011, 2);
    }
    /* 101: bS T P */
    {
        extern i32 (*t101[2])();
        i32 w10110 = t101[1]((i32)-5);
        i32 w10111 = (i32)(sizeof t101 / sizeof t101[0]);
        expect(10110, w10110, -14);
        expect(10111, w10111, 2);
    }
    /* 102: bS T T */
    {
        extern i32 (*t102[2])();
        i32 w10210 = t102[1]((i32)-5);
        i32 w10211 = (i32)(sizeof t102 / sizeof t102[0]);
        expect(10210, w10210, -14);
        expect(10211, w10211, 2);
    }
    /* 103: bS T U */
    {
        extern i32 (*t103[2])();
        i32 w10310 = t103[1]((i32)-5);
        i32 w10311 = (i32)(sizeof t103 / sizeof t103[0]);
        expect(10310, w10310, -14);
        expect(10311, w10311, 2);
    }
    /* 104: bS T bS */
    {
        extern i32 (*t104[2])();
        i32 w10410 = t104[1]((i32)-5);
        i32 w10411 = (i32)(sizeof t104 / sizeof t104[0]);
        expect(10410, w10410, -14);
        expect(10411, w10411, 2);
    }
    /* 105: bS T bP */
    {
        extern i32 (*t105[2])();
        i32 w10510 = t105[1]((i32)-5);
        i32 w10511 = (i32)(sizeof t105 / sizeof t105[0]);
        expect(10510, w10510, -14);
        expect(10511, w10511, 2);
    }
    /* 106: bS T tS */
    {
        extern i32 (*t106[2])();
        i32 w10610 = t106[1]((i32)-5);
        i32 w10611 = (i32)(sizeof t106 / sizeof t106[0]);
        expect(10610, w10610, -14);
        expect(10611, w10611, 2);
    }
    /* 107: bS T dP */
    {
        extern i32 (*t107[2])();
        i32 w10710 = t107[1]((i32)-5);
        i32 w10711 = (i32)(sizeof t107 / sizeof t107[0]);
        expect(10710, w10710, -14);
        expect(10711, w10711, 2);
    }
    /* 108: bS T dS */
    {
        extern i32 (*t108[2])();
        i32 w10810 = t108[1]((i32)-5);
        i32 w10811 = (i32)(sizeof t108 / sizeof t108[0]);
        expect(10810, w10810, -14);
        expect(10811, w10811, 2);
    }
    /* 109: bS U N */
    {
        extern i32 (*t109[2])();
        i32 w10910 = t109[1]((i32)-5);
        i32 w10911 = (i32)(sizeof t109 / sizeof t109[0]);
        expect(10910, w10910, -14);
        expect(10911, w10911, 2);
    }
    /* 110: bS U S */
    {
        extern i32 (*t110[2])();
        i32 w11010 = t110[1]((i32)-5);
        i32 w11011 = (i32)(sizeof t110 / sizeof t110[0]);
        expect(11010, w11010, -14);
        expect(11011, w11011, 2);
    }
    /* 111: bS U P */
    {
        extern i32 (*t111[2])();
        i32 w11110 = t111[1]((i32)-5);
        i32 w11111 = (i32)(sizeof t111 / sizeof t111[0]);
        expect(11110, w11110, -14);
        expect(11111, w11111, 2);
    }
    /* 112: bS U T */
    {
        extern i32 (*t112[2])();
        i32 w11210 = t112[1]((i32)-5);
        i32 w11211 = (i32)(sizeof t112 / sizeof t112[0]);
        expect(11210, w11210, -14);
        expect(11211, w11211, 2);
    }
    /* 113: bS U U */
    {
        extern i32 (*t113[2])();
        i32 w11310 = t113[1]((i32)-5);
        i32 w11311 = (i32)(sizeof t113 / sizeof t113[0]);
        expect(11310, w11310, -14);
        expect(11311, w11311, 2);
    }
    /* 114: bS U bS */
    {
        extern i32 (*t114[2])();
        i32 w11410 = t114[1]((i32)-5);
        i32 w11411 = (i32)(sizeof t114 / sizeof t114[0]);
        expect(11410, w11410, -14);
        expect(11411, w11411, 2);
    }
    /* 115: bS U bP */
}

/* Ends position 1, starting with sequence 115, whose label closes the previous function. From
   sequence 119 on, the second declaration is in a block too, so positions 1 and 2 are both checked
   here. */
static void uses_1_5(void)
{
    {
        extern i32 (*t115[2])();
        i32 w11510 = t115[1]((i32)-5);
        i32 w11511 = (i32)(sizeof t115 / sizeof t115[0]);
        expect(11510, w11510, -14);
        expect(11511, w11511, 2);
    }
    /* 116: bS U tS */
    {
        extern i32 (*t116[2])();
        i32 w11610 = t116[1]((i32)-5);
        i32 w11611 = (i32)(sizeof t116 / sizeof t116[0]);
        expect(11610, w11610, -14);
        expect(11611, w11611, 2);
    }
    /* 117: bS U dP */
    {
        extern i32 (*t117[2])();
        i32 w11710 = t117[1]((i32)-5);
        i32 w11711 = (i32)(sizeof t117 / sizeof t117[0]);
        expect(11710, w11710, -14);
        expect(11711, w11711, 2);
    }
    /* 118: bS U dS */
    {
        extern i32 (*t118[2])();
        i32 w11810 = t118[1]((i32)-5);
        i32 w11811 = (i32)(sizeof t118 / sizeof t118[0]);
        expect(11810, w11810, -14);
        expect(11811, w11811, 2);
    }
    /* 119: bS bS N */
    {
        extern i32 (*t119[2])();
        i32 w11910 = t119[1]((i32)-5);
        i32 w11911 = (i32)(sizeof t119 / sizeof t119[0]);
        /* The second declaration of the same name in the same block. This is allowed because both
           are extern and so name one object with linkage. It repeats the first, so the composite
           type must still have length 2 and no parameter list. Uses 11920 and 11921 are taken
           after it, while 11910 and 11911 were taken before it. */
        extern i32 (*t119[2])();
        i32 w11920 = t119[1]((i32)-5);
        i32 w11921 = (i32)(sizeof t119 / sizeof t119[0]);
        expect(11910, w11910, -14);
        expect(11911, w11911, 2);
        expect(11920, w11920, -14);
        expect(11921, w11921, 2);
    }
    /* 120: bS bS S */
    {
        extern i32 (*t120[2])();
        i32 w12010 = t120[1]((i32)-5);
        i32 w12011 = (i32)(sizeof t120 / sizeof t120[0]);
        extern i32 (*t120[2])();
        i32 w12020 = t120[1]((i32)-5);
        i32 w12021 = (i32)(sizeof t120 / sizeof t120[0]);
        expect(12010, w12010, -14);
        expect(12011, w12011, 2);
        expect(12020, w12020, -14);
        expect(12021, w12021, 2);
    }
    /* 121: bS bS P */
    {
        extern i32 (*t121[2])();
        i32 w12110 = t121[1]((i32)-5);
        i32 w12111 = (i32)(sizeof t121 / sizeof t121[0]);
        extern i32 (*t121[2])();
        i32 w12120 = t121[1]((i32)-5);
        i32 w12121 = (i32)(sizeof t121 / sizeof t121[0]);
        expect(12110, w12110, -14);
        expect(12111, w12111, 2);
        expect(12120, w12120, -14);
        expect(12121, w12121, 2);
    }
}

/* The second file-level batch, which gives position 2. Here form P, extern with [] and (i32), adds
   the parameter list but no length. Sequences 23 to 42 and 119 to 121 are missing from the batch
   because their second declaration is inside a block. */
extern i32 (*t1[])(i32);
extern i32 (*t2[])(i32);
/* Form T completes the type in one step: PU with no length, merged with PF and 2, gives an array
   of two pointers to functions taking i32. After this, no later compatible declaration can take
   anything away. */
extern PF t3[2];
extern PF t4[2];
extern PF t5[2];
extern PF t6[2];
extern PF t7[2];
extern PF t8[2];
extern PF t9[2];
extern PF t10[2];
extern PF t11[2];
extern PF t12[2];
/* Form U repeated. The composite of two types that both lack length and parameters still lacks
   them, so position 2 has only cast calls for t13 to t22. */
extern PU t13[];
extern PU t14[];
extern PU t15[];
extern PU t16[];
extern PU t17[];
extern PU t18[];
extern PU t19[];
extern PU t20[];
extern PU t21[];
extern PU t22[];
/* Form tS, a tentative definition: there is no extern and no initializer. It supplies the length 2
   and, if no initialized definition follows in the file, zeroed storage. Both pointers are then
   null until set_up stores element 1. */
i32 (*t43[2])();
i32 (*t44[2])();
i32 (*t45[2])();
i32 (*t46[2])();
i32 (*t47[2])();
i32 (*t48[2])();
i32 (*t49[2])();
i32 (*t50[2])();
i32 (*t51[2])();
i32 (*t52[2])();
/* Form dP, a definition with the parameter list and no written length. The initializer has two
   entries, so the array is completed with length 2 at the end of the declaration. */
i32 (*t53[])(i32) = {triple, triple};
i32 (*t54[])(i32) = {triple, triple};
i32 (*t55[])(i32) = {triple, triple};
i32 (*t56[])(i32) = {triple, triple};
i32 (*t57[])(i32) = {triple, triple};
i32 (*t58[])(i32) = {triple, triple};
i32 (*t59[])(i32) = {triple, triple};
i32 (*t60[])(i32) = {triple, triple};
/* Form dS, a definition with the length written and empty parentheses. Storing triple, which does
   have a parameter list, does not change the declared type, so calls through these arrays still
   need the cast. */
i32 (*t61[2])() = {triple, triple};
i32 (*t62[2])() = {triple, triple};
i32 (*t63[2])() = {triple, triple};
i32 (*t64[2])() = {triple, triple};
i32 (*t65[2])() = {triple, triple};
i32 (*t66[2])() = {triple, triple};
i32 (*t67[2])() = {triple, triple};
i32 (*t68[2])() = {triple, triple};
/* Form N, which states neither length nor parameters. The block declarations of t69 to t78 that
   did state the length have ended, so at file level these arrays are incomplete again. */
extern i32 (*t69[])();
extern i32 (*t70[])();
extern i32 (*t71[])();
extern i32 (*t72[])();
extern i32 (*t73[])();
extern i32 (*t74[])();
extern i32 (*t75[])();
extern i32 (*t76[])();
extern i32 (*t77[])();
extern i32 (*t78[])();
/* Form S, the length with empty parentheses, now at file level, where it stays visible to all the
   code after it. That is the difference from bS, whose length is lost with its block. */
extern i32 (*t79[2])();
extern i32 (*t80[2])();
extern i32 (*t81[2])();
extern i32 (*t82[2])();
extern i32 (*t83[2])();
extern i32 (*t84[2])();
extern i32 (*t85[2])();
extern i32 (*t86[2])();
extern i32 (*t87[2])();
extern i32 (*t88[2])();
/* Form P after a block's bS. The (i32) is new, but the 2 from the block is out of scope, so the
   type has a parameter list and no length. */
extern i32 (*t89[])(i32);
extern i32 (*t90[])(i32);
extern i32 (*t91[])(i32);
extern i32 (*t92[])(i32);
extern i32 (*t93[])(i32);
extern i32 (*t94[])(i32);
extern i32 (*t95[])(i32);
extern i32 (*t96[])(i32);
extern i32 (*t97[])(i32);
extern i32 (*t98[])(i32);
extern PF t99[2];
extern PF t100[2];
extern PF t101[2];
extern PF t102[2];
extern PF t103[2];
extern PF t104[2];
extern PF t105[2];
extern PF t106[2];
extern PF t107[2];
extern PF t108[2];
extern PU t109[];
extern PU t110[];
extern PU t111[];
extern PU t112[];
extern PU t113[];
extern PU t114[];
extern PU t115[];
extern PU t116[];
extern PU t117[];
extern PU t118[];

/* Position 2 for the start of the list. The shape of a use follows the composite type: a bare -5
   where the parameter list is known, a cast where it is not, and an element count only where the
   length is known. */
static void uses_2_1(void)
{
    /* After U then P, the argument needs no cast because the composite type has the parameter i32.
       There is no use 121, since neither declaration gave a length. */
    expect(120, t1[1](-5), -14);
    expect(220, t2[1](-5), -14);
    /* After U then T, both facts are known, so the bare call and the element count are checked
       together for t3 to t12. */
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
    expect(1320, t13[1]((i32)-5), -14);
    expect(1420, t14[1]((i32)-5), -14);
    expect(1520, t15[1]((i32)-5), -14);
    expect(1620, t16[1]((i32)-5), -14);
    expect(1720, t17[1]((i32)-5), -14);
    expect(1820, t18[1]((i32)-5), -14);
    expect(1920, t19[1]((i32)-5), -14);
    expect(2020, t20[1]((i32)-5), -14);
    expect(2120, t21[1]((i32)-5), -14);
    expect(2220, t22[1]((i32)-5), -14);
    {
        /* For sequences 23 to 32 the second declaration is in a block that sees the file-level U
           form. The composite gains the length 2 inside this block only. The call keeps its cast,
           because neither declaration has a parameter list. */
        extern i32 (*t23[2])();
        i32 w2320 = t23[1]((i32)-5);
        i32 w2321 = (i32)(sizeof t23 / sizeof t23[0]);
        expect(2320, w2320, -14);
        expect(2321, w2321, 2);
    }
    {
        extern i32 (*t24[2])();
        i32 w2420 = t24[1]((i32)-5);
        i32 w2421 = (i32)(sizeof t24 / sizeof t24[0]);
        expect(2420, w2420, -14);
        expect(2421, w2421, 2);
    }
    {
        extern i32 (*t25[2])();
        i32 w2520 = t25[1]((i32)-5);
        i32 w2521 = (i32)(sizeof t25 / sizeof t25[0]);
        expect(2520, w2520, -14);
        expect(2521, w2521, 2);
    }
    {
        extern i32 (*t26[2])();
        i32 w2620 = t26[1]((i32)-5);
        i32 w2621 = (i32)(sizeof t26 / sizeof t26[0]);
        expect(2620, w2620, -14);
        expect(2621, w2621, 2);
    }
}

/* Finishes the sequences whose second declaration is in a block. In sequences 28, 29, 38 and 39
   the third declaration is in the same block as the second, so position 3 is checked here and not
   in the uses_3 functions. */
static void uses_2_2(void)
{
    {
        extern i32 (*t27[2])();
        i32 w2720 = t27[1]((i32)-5);
        i32 w2721 = (i32)(sizeof t27 / sizeof t27[0]);
        expect(2720, w2720, -14);
        expect(2721, w2721, 2);
    }
    {
        extern i32 (*t28[2])();
        i32 w2820 = t28[1]((i32)-5);
        i32 w2821 = (i32)(sizeof t28 / sizeof t28[0]);
        /* The third declaration, equal to the second. Uses 2830 and 2831 check that repeating it
           keeps the length 2. */
        extern i32 (*t28[2])();
        i32 w2830 = t28[1]((i32)-5);
        i32 w2831 = (i32)(sizeof t28 / sizeof t28[0]);
        expect(2820, w2820, -14);
        expect(2821, w2821, 2);
        expect(2830, w2830, -14);
        expect(2831, w2831, 2);
    }
    {
        extern i32 (*t29[2])();
        i32 w2920 = t29[1]((i32)-5);
        i32 w2921 = (i32)(sizeof t29 / sizeof t29[0]);
        /* Here the merge must go both ways. This line has (i32) but no length, while the
           declaration above it has the length but no parameter list. The composite has both, so
           the next call can pass a bare -5 and the count is still 2. If the new type simply
           replaced the old one, the sizeof would not compile. */
        extern i32 (*t29[])(i32);
        i32 w2930 = t29[1](-5);
        i32 w2931 = (i32)(sizeof t29 / sizeof t29[0]);
        expect(2920, w2920, -14);
        expect(2921, w2921, 2);
        expect(2930, w2930, -14);
        expect(2931, w2931, 2);
    }
    {
        extern i32 (*t30[2])();
        i32 w3020 = t30[1]((i32)-5);
        i32 w3021 = (i32)(sizeof t30 / sizeof t30[0]);
        expect(3020, w3020, -14);
        expect(3021, w3021, 2);
    }
    {
        extern i32 (*t31[2])();
        i32 w3120 = t31[1]((i32)-5);
        i32 w3121 = (i32)(sizeof t31 / sizeof t31[0]);
        expect(3120, w3120, -14);
        expect(3121, w3121, 2);
    }
    {
        extern i32 (*t32[2])();
        i32 w3220 = t32[1]((i32)-5);
        i32 w3221 = (i32)(sizeof t32 / sizeof t32[0]);
        expect(3220, w3220, -14);
        expect(3221, w3221, 2);
    }
    {
        /* Form bP: the parameter list without a length. The file-level U form adds no length
           either, so for t33 to t37 there is a bare call and no element count. */
        extern i32 (*t33[])(i32);
        i32 w3320 = t33[1](-5);
        expect(3320, w3320, -14);
    }
    {
        extern i32 (*t34[])(i32);
        i32 w3420 = t34[1](-5);
        expect(3420, w3420, -14);
    }
    {
        extern i32 (*t35[])(i32);
        i32 w3520 = t35[1](-5);
        expect(3520, w3520, -14);
    }
    {
        extern i32 (*t36[])(i32);
        i32 w3620 = t36[1](-5);
        expect(3620, w3620, -14);
    }
    {
        extern i32 (*t37[])(i32);
        i32 w3720 = t37[1](-5);
        expect(3720, w3720, -14);
    }
    {
        extern i32 (*t38[])(i32);
        i32 w3820 = t38[1](-5);
        /* The mirror of sequence 29: the parameter list comes first and the length second. The
           empty parentheses here must not erase the (i32) from above, so use 3830 still passes a
           bare -5, and use 3831 finds the length that this line adds. */
        extern i32 (*t38[2])();
        i32 w3830 = t38[1](-5);
        i32 w3831 = (i32)(sizeof t38 / sizeof t38[0]);
        expect(3820, w3820, -14);
        expect(3830, w3830, -14);
        expect(3831, w3831, 2);
    }
    {
        extern i32 (*t39[])(i32);
        i32 w3920 = t39[1](-5);
        /* Nothing in sequence 39 gives a length before the definition near the end of the file, so
           neither position has an element count. What is checked is that the parameter list holds
           across the repeat. */
        extern i32 (*t39[])(i32);
        i32 w3930 = t39[1](-5);
        expect(3920, w3920, -14);
        expect(3930, w3930, -14);
    }
    {
        extern i32 (*t40[])(i32);
        i32 w4020 = t40[1](-5);
        expect(4020, w4020, -14);
    }
    {
        extern i32 (*t41[])(i32);
        i32 w4120 = t41[1](-5);
        expect(4120, w4120, -14);
    }
    {
        extern i32 (*t42[])(i32);
        i32 w4220 = t42[1](-5);
        expect(4220, w4220, -14);
    }
    /* Tentative definitions seen from outside a block. The length 2 is known, but U and tS both
       leave the parameters open, so the cast stays. */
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
}

/* Continues position 2 in sequence order. The first line completes a pair begun in the previous
   function: use 4820 is the call and 4821 the count. */
static void uses_2_3(void)
{
    expect(4821, (i32)(sizeof t48 / sizeof t48[0]), 2);
    expect(4920, t49[1]((i32)-5), -14);
    expect(4921, (i32)(sizeof t49 / sizeof t49[0]), 2);
    expect(5020, t50[1]((i32)-5), -14);
    expect(5021, (i32)(sizeof t50 / sizeof t50[0]), 2);
    expect(5120, t51[1]((i32)-5), -14);
    expect(5121, (i32)(sizeof t51 / sizeof t51[0]), 2);
    expect(5220, t52[1]((i32)-5), -14);
    expect(5221, (i32)(sizeof t52 / sizeof t52[0]), 2);
    /* The count of t53 to t60 comes from the two entries in the initializer, since the definitions
       write []. The parameter list comes from the same definitions, so the argument is bare. */
    expect(5320, t53[1](-5), -14);
    expect(5321, (i32)(sizeof t53 / sizeof t53[0]), 2);
    expect(5420, t54[1](-5), -14);
    expect(5421, (i32)(sizeof t54 / sizeof t54[0]), 2);
    expect(5520, t55[1](-5), -14);
    expect(5521, (i32)(sizeof t55 / sizeof t55[0]), 2);
    expect(5620, t56[1](-5), -14);
    expect(5621, (i32)(sizeof t56 / sizeof t56[0]), 2);
    expect(5720, t57[1](-5), -14);
    expect(5721, (i32)(sizeof t57 / sizeof t57[0]), 2);
    expect(5820, t58[1](-5), -14);
    expect(5821, (i32)(sizeof t58 / sizeof t58[0]), 2);
    expect(5920, t59[1](-5), -14);
    expect(5921, (i32)(sizeof t59 / sizeof t59[0]), 2);
    expect(6020, t60[1](-5), -14);
    expect(6021, (i32)(sizeof t60 / sizeof t60[0]), 2);
    /* The counterpart of the group above: t61 to t68 have the length in writing, and need the cast
       because their definitions have empty parentheses. */
    expect(6120, t61[1]((i32)-5), -14);
    expect(6121, (i32)(sizeof t61 / sizeof t61[0]), 2);
    expect(6220, t62[1]((i32)-5), -14);
    expect(6221, (i32)(sizeof t62 / sizeof t62[0]), 2);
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
    expect(6820, t68[1]((i32)-5), -14);
}

/* Begins with the element count that belongs to use 6820 in the previous function, then goes to
   the sequences that began in a block. */
static void uses_2_4(void)
{
    expect(6821, (i32)(sizeof t68 / sizeof t68[0]), 2);
    /* There is a call but no count for t69 to t78, although use 6911 counted 2 for t69 earlier.
       That length belonged to a block declaration that is no longer visible, and the file-level
       form N does not give one. */
    expect(6920, t69[1]((i32)-5), -14);
    expect(7020, t70[1]((i32)-5), -14);
    expect(7120, t71[1]((i32)-5), -14);
    expect(7220, t72[1]((i32)-5), -14);
    expect(7320, t73[1]((i32)-5), -14);
    expect(7420, t74[1]((i32)-5), -14);
    expect(7520, t75[1]((i32)-5), -14);
    expect(7620, t76[1]((i32)-5), -14);
    expect(7720, t77[1]((i32)-5), -14);
    expect(7820, t78[1]((i32)-5), -14);
    expect(7920, t79[1]((i32)-5), -14);
    expect(7921, (i32)(sizeof t79 / sizeof t79[0]), 2);
    expect(8020, t80[1]((i32)-5), -14);
    expect(8021, (i32)(sizeof t80 / sizeof t80[0]), 2);
    expect(8120, t81[1]((i32)-5), -14);
    expect(8121, (i32)(sizeof t81 / sizeof t81[0]), 2);
    expect(8220, t82[1]((i32)-5), -14);
    expect(8221, (i32)(sizeof t82 / sizeof t82[0]), 2);
    expect(8320, t83[1]((i32)-5), -14);
    expect(8321, (i32)(sizeof t83 / sizeof t83[0]), 2);
    expect(8420, t84[1]((i32)-5), -14);
    expect(8421, (i32)(sizeof t84 / sizeof t84[0]), 2);
    expect(8520, t85[1]((i32)-5), -14);
    expect(8521, (i32)(sizeof t85 / sizeof t85[0]), 2);
    expect(8620, t86[1]((i32)-5), -14);
    expect(8621, (i32)(sizeof t86 / sizeof t86[0]), 2);
    expect(8720, t87[1]((i32)-5), -14);
    expect(8721, (i32)(sizeof t87 / sizeof t87[0]), 2);
    expect(8820, t88[1]((i32)-5), -14);
    expect(8821, (i32)(sizeof t88 / sizeof t88[0]), 2);
    /* For t89 to t98 the argument is bare because form P at file level has the parameter list. Its
       length is open, so sizeof cannot be used here. */
    expect(8920, t89[1](-5), -14);
    expect(9020, t90[1](-5), -14);
    expect(9120, t91[1](-5), -14);
    expect(9220, t92[1](-5), -14);
    expect(9320, t93[1](-5), -14);
    expect(9420, t94[1](-5), -14);
    expect(9520, t95[1](-5), -14);
    expect(9620, t96[1](-5), -14);
    expect(9720, t97[1](-5), -14);
}

/* Ends position 2. Sequences 99 to 108 have the full type from form T, while 109 to 118 have only
   what form U says, which is nothing beyond an array of function pointers. */
static void uses_2_5(void)
{
    expect(9820, t98[1](-5), -14);
    expect(9920, t99[1](-5), -14);
    expect(9921, (i32)(sizeof t99 / sizeof t99[0]), 2);
    expect(10020, t100[1](-5), -14);
    expect(10021, (i32)(sizeof t100 / sizeof t100[0]), 2);
    expect(10120, t101[1](-5), -14);
    expect(10121, (i32)(sizeof t101 / sizeof t101[0]), 2);
    expect(10220, t102[1](-5), -14);
    expect(10221, (i32)(sizeof t102 / sizeof t102[0]), 2);
    expect(10320, t103[1](-5), -14);
    expect(10321, (i32)(sizeof t103 / sizeof t103[0]), 2);
    expect(10420, t104[1](-5), -14);
    expect(10421, (i32)(sizeof t104 / sizeof t104[0]), 2);
    expect(10520, t105[1](-5), -14);
    expect(10521, (i32)(sizeof t105 / sizeof t105[0]), 2);
    expect(10620, t106[1](-5), -14);
    expect(10621, (i32)(sizeof t106 / sizeof t106[0]), 2);
    expect(10720, t107[1](-5), -14);
    expect(10721, (i32)(sizeof t107 / sizeof t107[0]), 2);
    expect(10820, t108[1](-5), -14);
    expect(10821, (i32)(sizeof t108 / sizeof t108[0]), 2);
    expect(10920, t109[1]((i32)-5), -14);
    expect(11020, t110[1]((i32)-5), -14);
    expect(11120, t111[1]((i32)-5), -14);
    expect(11220, t112[1]((i32)-5), -14);
    expect(11320, t113[1]((i32)-5), -14);
    expect(11420, t114[1]((i32)-5), -14);
    expect(11520, t115[1]((i32)-5), -14);
    expect(11620, t116[1]((i32)-5), -14);
    expect(11720, t117[1]((i32)-5), -14);
    expect(11820, t118[1]((i32)-5), -14);
}

/* The third batch, which gives position 3. Here t1 gets its definition, and the two initializer
   entries supply the length that U and P left open. Sequences whose third declaration is in a
   block are missing from the batch. */
i32 (*t1[])(i32) = {triple, triple};
/* The empty parentheses meet the (i32) that form P gave t2 before. The composite keeps the
   parameter list and adds the length, so after this line t2 has the full type although this line
   does not show it. */
i32 (*t2[2])() = {triple, triple};
/* Forms N, S, P, T and U are applied in turn to t3 to t7, which already have the full type. None
   of them may weaken it: after this line t3 still has length 2 and the parameter i32. */
extern i32 (*t3[])();
extern i32 (*t4[2])();
extern i32 (*t5[])(i32);
extern PF t6[2];
extern PU t7[];
/* Form tS as the last step. Sequence 10 thus has storage of its own and needs no extra definition
   at the end of the file, but set_up must still fill its element 1. */
i32 (*t10[2])();
i32 (*t11[])(i32) = {triple, triple};
i32 (*t12[2])() = {triple, triple};
extern i32 (*t13[])();
extern i32 (*t14[2])();
extern i32 (*t15[])(i32);
extern PF t16[2];
extern PU t17[];
i32 (*t20[2])();
i32 (*t21[])(i32) = {triple, triple};
i32 (*t22[2])() = {triple, triple};
extern i32 (*t23[])();
extern i32 (*t24[2])();
extern i32 (*t25[])(i32);
extern PF t26[2];
extern PU t27[];
i32 (*t30[2])();
i32 (*t31[])(i32) = {triple, triple};
i32 (*t32[2])() = {triple, triple};
extern i32 (*t33[])();
extern i32 (*t34[2])();
extern i32 (*t35[])(i32);
extern PF t36[2];
extern PU t37[];
i32 (*t40[2])();
i32 (*t41[])(i32) = {triple, triple};
i32 (*t42[2])() = {triple, triple};
extern i32 (*t43[])();
extern i32 (*t44[2])();
extern i32 (*t45[])(i32);
extern PF t46[2];
extern PU t47[];
i32 (*t50[2])();
/* An initialized definition after the tentative one in the second batch. Together they define one
   object, with these two entries as its contents, which is why set_up leaves t51 alone. The
   reverse order also occurs, in sequences 60 and 68. Two initialized definitions of one name would
   be an error, so no sequence has that. */
i32 (*t51[])(i32) = {triple, triple};
i32 (*t52[2])() = {triple, triple};
extern i32 (*t53[])();
extern i32 (*t54[2])();
extern i32 (*t55[])(i32);
extern PF t56[2];
extern PU t57[];
/* A tentative definition after the initialized one. It does not clear or redefine t60: the two
   entries stored by the earlier definition remain, so t60 is not in set_up. */
i32 (*t60[2])();
extern i32 (*t61[])();
extern i32 (*t62[2])();
extern i32 (*t63[])(i32);
extern PF t64[2];
extern PU t65[];
i32 (*t68[2])();
extern i32 (*t69[])();
extern i32 (*t70[2])();
extern i32 (*t71[])(i32);
extern PF t72[2];
extern PU t73[];
i32 (*t76[2])();
i32 (*t77[])(i32) = {triple, triple};
i32 (*t78[2])() = {triple, triple};
extern i32 (*t79[])();
extern i32 (*t80[2])();
extern i32 (*t81[])(i32);
extern PF t82[2];
extern PU t83[];
i32 (*t86[2])();
i32 (*t87[])(i32) = {triple, triple};
i32 (*t88[2])() = {triple, triple};
extern i32 (*t89[])();
extern i32 (*t90[2])();
extern i32 (*t91[])(i32);
extern PF t92[2];
extern PU t93[];
i32 (*t96[2])();
i32 (*t97[])(i32) = {triple, triple};
i32 (*t98[2])() = {triple, triple};
extern i32 (*t99[])();
extern i32 (*t100[2])();
extern i32 (*t101[])(i32);
extern PF t102[2];
extern PU t103[];
i32 (*t106[2])();
i32 (*t107[])(i32) = {triple, triple};
i32 (*t108[2])() = {triple, triple};
extern i32 (*t109[])();
extern i32 (*t110[2])();
extern i32 (*t111[])(i32);
extern PF t112[2];
extern PU t113[];
i32 (*t116[2])();
i32 (*t117[])(i32) = {triple, triple};
i32 (*t118[2])() = {triple, triple};
/* Sequences 119 to 121 had both earlier declarations in a block, so these lines are the first at
   file level. They start from nothing: t119 has no length, t120 gets one, and t121 has a parameter
   list without a length. */
extern i32 (*t119[])();
extern i32 (*t120[2])();
extern i32 (*t121[])(i32);

/* Position 3 for sequences 1 to 22. Those that went through form T have the full type whatever
   came third; from sequence 13 on, the third declaration alone decides what is known. */
static void uses_3_1(void)
{
    expect(130, t1[1](-5), -14);
    expect(131, (i32)(sizeof t1 / sizeof t1[0]), 2);
    /* Sequence 2 is U, P, dS: the parameter list comes from P and the length from dS. The bare -5
       relies on the first and the count on the second, so the pair needs both merged. */
    expect(230, t2[1](-5), -14);
    expect(231, (i32)(sizeof t2 / sizeof t2[0]), 2);
    expect(330, t3[1](-5), -14);
    expect(331, (i32)(sizeof t3 / sizeof t3[0]), 2);
    expect(430, t4[1](-5), -14);
    expect(431, (i32)(sizeof t4 / sizeof t4[0]), 2);
    expect(530, t5[1](-5), -14);
    expect(531, (i32)(sizeof t5 / sizeof t5[0]), 2);
    expect(630, t6[1](-5), -14);
    expect(631, (i32)(sizeof t6 / sizeof t6[0]), 2);
    /* Both the declaration before and the one after T are the bare form U, and still the full type
       is in force: the middle one alone supplies everything these two uses need. */
    expect(730, t7[1](-5), -14);
    expect(731, (i32)(sizeof t7 / sizeof t7[0]), 2);
    {
        /* The block form has empty parentheses, but the file-level T form is visible, so the
           composite inside the block has the parameter list and the call can pass a bare -5. */
        extern i32 (*t8[2])();
        i32 w830 = t8[1](-5);
        i32 w831 = (i32)(sizeof t8 / sizeof t8[0]);
        expect(830, w830, -14);
        expect(831, w831, 2);
    }
    {
        /* No length is written here, yet the count is 2, because the visible file-level
           declaration of t9 has it. A block declaration merges with the outer one and does not
           hide what it says. */
        extern i32 (*t9[])(i32);
        i32 w930 = t9[1](-5);
        i32 w931 = (i32)(sizeof t9 / sizeof t9[0]);
        expect(930, w930, -14);
        expect(931, w931, 2);
    }
    expect(1030, t10[1](-5), -14);
    expect(1031, (i32)(sizeof t10 / sizeof t10[0]), 2);
    expect(1130, t11[1](-5), -14);
    expect(1131, (i32)(sizeof t11 / sizeof t11[0]), 2);
    expect(1230, t12[1](-5), -14);
    expect(1231, (i32)(sizeof t12 / sizeof t12[0]), 2);
    /* Sequences 13 to 17 started with U twice, so forms N, S, P, T and U show alone what they add:
       nothing for t13, the length for t14, the parameter list for t15, both for t16, nothing for
       t17. The casts and counts below follow from that. */
    expect(1330, t13[1]((i32)-5), -14);
    expect(1430, t14[1]((i32)-5), -14);
    expect(1431, (i32)(sizeof t14 / sizeof t14[0]), 2);
    expect(1530, t15[1](-5), -14);
    expect(1630, t16[1](-5), -14);
    expect(1631, (i32)(sizeof t16 / sizeof t16[0]), 2);
    expect(1730, t17[1]((i32)-5), -14);
    {
        extern i32 (*t18[2])();
        i32 w1830 = t18[1]((i32)-5);
        i32 w1831 = (i32)(sizeof t18 / sizeof t18[0]);
        expect(1830, w1830, -14);
        expect(1831, w1831, 2);
    }
    {
        /* The parameter list is known here and the length is not: both file-level declarations of
           t19 are form U. Hence a bare call and no element count. */
        extern i32 (*t19[])(i32);
        i32 w1930 = t19[1](-5);
        expect(1930, w1930, -14);
    }
    expect(2030, t20[1]((i32)-5), -14);
    expect(2031, (i32)(sizeof t20 / sizeof t20[0]), 2);
    expect(2130, t21[1](-5), -14);
    expect(2131, (i32)(sizeof t21 / sizeof t21[0]), 2);
    /* The array holds triple, but its type still has empty parentheses from all three
       declarations, so the cast is needed. The length is the one written in dS. */
    expect(2230, t22[1]((i32)-5), -14);
    expect(2231, (i32)(sizeof t22 / sizeof t22[0]), 2);
}

/* Position 3 after a block declaration at position 2. What the block added has ended with it, so
   the third declaration merges only with the file-level U form. Sequences 28, 29, 38 and 39 are
   absent because uses_2_2 has already checked them at this position. */
static void uses_3_2(void)
{
    /* Use 2321 counted 2 inside a block, but there is no use 2331: at file level sequence 23 has
       only U and N, and t23 is still incomplete here. */
    expect(2330, t23[1]((i32)-5), -14);
    expect(2430, t24[1]((i32)-5), -14);
    expect(2431, (i32)(sizeof t24 / sizeof t24[0]), 2);
    expect(2530, t25[1](-5), -14);
    expect(2630, t26[1](-5), -14);
    expect(2631, (i32)(sizeof t26 / sizeof t26[0]), 2);
    expect(2730, t27[1]((i32)-5), -14);
    expect(3030, t30[1]((i32)-5), -14);
    expect(3031, (i32)(sizeof t30 / sizeof t30[0]), 2);
    expect(3130, t31[1](-5), -14);
    expect(3131, (i32)(sizeof t31 / sizeof t31[0]), 2);
    expect(3230, t32[1]((i32)-5), -14);
    expect(3231, (i32)(sizeof t32 / sizeof t32[0]), 2);
    expect(3330, t33[1]((i32)-5), -14);
    expect(3430, t34[1]((i32)-5), -14);
    expect(3431, (i32)(sizeof t34 / sizeof t34[0]), 2);
    expect(3530, t35[1](-5), -14);
    expect(3630, t36[1](-5), -14);
    expect(3631, (i32)(sizeof t36 / sizeof t36[0]), 2);
    expect(3730, t37[1]((i32)-5), -14);
    expect(4030, t40[1]((i32)-5), -14);
    expect(4031, (i32)(sizeof t40 / sizeof t40[0]), 2);
    expect(4130, t41[1](-5), -14);
    expect(4131, (i32)(sizeof t41 / sizeof t41[0]), 2);
    /* Compare with sequence 2, where P at file level let the call after dS pass a bare -5. In
       sequence 42 the parameter list was given in a block and is gone, so the cast is back, while
       the length comes from dS. */
    expect(4230, t42[1]((i32)-5), -14);
    expect(4231, (i32)(sizeof t42 / sizeof t42[0]), 2);
    /* From here on the tentative definitions of the second batch are in force, so t43 to t47 have
       the length 2 even where the third declaration writes []. */
    expect(4330, t43[1]((i32)-5), -14);
    expect(4331, (i32)(sizeof t43 / sizeof t43[0]), 2);
    expect(4430, t44[1]((i32)-5), -14);
    expect(4431, (i32)(sizeof t44 / sizeof t44[0]), 2);
    /* The third declaration adds the (i32) and the tentative one before it has the 2, so this
       array reaches the full type from two halves, both at file level. */
    expect(4530, t45[1](-5), -14);
    expect(4531, (i32)(sizeof t45 / sizeof t45[0]), 2);
    expect(4630, t46[1](-5), -14);
    expect(4631, (i32)(sizeof t46 / sizeof t46[0]), 2);
    expect(4730, t47[1]((i32)-5), -14);
    expect(4731, (i32)(sizeof t47 / sizeof t47[0]), 2);
    {
        extern i32 (*t48[2])();
        i32 w4830 = t48[1]((i32)-5);
        i32 w4831 = (i32)(sizeof t48 / sizeof t48[0]);
        expect(4830, w4830, -14);
        expect(4831, w4831, 2);
    }
    {
        /* The same two halves as in sequence 45, with the second one in a block: the length comes
           from the file-level tentative definition and the parameter list from this line. */
        extern i32 (*t49[])(i32);
        i32 w4930 = t49[1](-5);
        i32 w4931 = (i32)(sizeof t49 / sizeof t49[0]);
        expect(4930, w4930, -14);
        expect(4931, w4931, 2);
    }
}

/* Position 3 for arrays already defined in the second batch. For t53 to t60 the definition gave
   the full type, so their calls pass a bare -5 whatever form came third. */
static void uses_3_3(void)
{
    expect(5030, t50[1]((i32)-5), -14);
    expect(5031, (i32)(sizeof t50 / sizeof t50[0]), 2);
    expect(5130, t51[1](-5), -14);
    expect(5131, (i32)(sizeof t51 / sizeof t51[0]), 2);
    expect(5230, t52[1]((i32)-5), -14);
    expect(5231, (i32)(sizeof t52 / sizeof t52[0]), 2);
    expect(5330, t53[1](-5), -14);
    expect(5331, (i32)(sizeof t53 / sizeof t53[0]), 2);
    expect(5430, t54[1](-5), -14);
    expect(5431, (i32)(sizeof t54 / sizeof t54[0]), 2);
    expect(5530, t55[1](-5), -14);
    expect(5531, (i32)(sizeof t55 / sizeof t55[0]), 2);
    expect(5630, t56[1](-5), -14);
    expect(5631, (i32)(sizeof t56 / sizeof t56[0]), 2);
    expect(5730, t57[1](-5), -14);
    expect(5731, (i32)(sizeof t57 / sizeof t57[0]), 2);
    {
        /* The definition of t58 at file level gives the parameter list that these empty
           parentheses omit, so the call below is bare. */
        extern i32 (*t58[2])();
        i32 w5830 = t58[1](-5);
        i32 w5831 = (i32)(sizeof t58 / sizeof t58[0]);
        expect(5830, w5830, -14);
        expect(5831, w5831, 2);
    }
    {
        extern i32 (*t59[])(i32);
        i32 w5930 = t59[1](-5);
        i32 w5931 = (i32)(sizeof t59 / sizeof t59[0]);
        expect(5930, w5930, -14);
        expect(5931, w5931, 2);
    }
    expect(6030, t60[1](-5), -14);
    expect(6031, (i32)(sizeof t60 / sizeof t60[0]), 2);
    /* The definitions of t61 to t68 gave the length but no parameter list. So the count is checked
       for all of them, while a bare -5 appears only after a P or T form. */
    expect(6130, t61[1]((i32)-5), -14);
    expect(6131, (i32)(sizeof t61 / sizeof t61[0]), 2);
    expect(6230, t62[1]((i32)-5), -14);
    expect(6231, (i32)(sizeof t62 / sizeof t62[0]), 2);
    expect(6330, t63[1](-5), -14);
    expect(6331, (i32)(sizeof t63 / sizeof t63[0]), 2);
    expect(6430, t64[1](-5), -14);
    expect(6431, (i32)(sizeof t64 / sizeof t64[0]), 2);
    expect(6530, t65[1]((i32)-5), -14);
    expect(6531, (i32)(sizeof t65 / sizeof t65[0]), 2);
    {
        extern i32 (*t66[2])();
        i32 w6630 = t66[1]((i32)-5);
        i32 w6631 = (i32)(sizeof t66 / sizeof t66[0]);
        expect(6630, w6630, -14);
        expect(6631, w6631, 2);
    }
    {
        /* The length 2 comes from the initialized definition at file level, and the parameter list
           from this block. Both are needed for the uses that follow. */
        extern i32 (*t67[])(i32);
        i32 w6730 = t67[1](-5);
        i32 w6731 = (i32)(sizeof t67 / sizeof t67[0]);
        expect(6730, w6730, -14);
        expect(6731, w6731, 2);
    }
    expect(6830, t68[1]((i32)-5), -14);
    expect(6831, (i32)(sizeof t68 / sizeof t68[0]), 2);
    expect(6930, t69[1]((i32)-5), -14);
    expect(7030, t70[1]((i32)-5), -14);
}

/* Opens with the element count that pairs with use 7030 at the end of the previous function. From
   here the sequences are those whose first declaration was in a block and whose second was at file
   level. */
static void uses_3_4(void)
{
    expect(7031, (i32)(sizeof t70 / sizeof t70[0]), 2);
    expect(7130, t71[1](-5), -14);
    expect(7230, t72[1](-5), -14);
    expect(7231, (i32)(sizeof t72 / sizeof t72[0]), 2);
    expect(7330, t73[1]((i32)-5), -14);
    {
        extern i32 (*t74[2])();
        i32 w7430 = t74[1]((i32)-5);
        i32 w7431 = (i32)(sizeof t74 / sizeof t74[0]);
        expect(7430, w7430, -14);
        expect(7431, w7431, 2);
    }
    {
        /* A sequence with a length in its first declaration and none now. The 2 was given in a
           block of uses_1_3, and N at file level and this line both write [], so only the call can
           be checked. */
        extern i32 (*t75[])(i32);
        i32 w7530 = t75[1](-5);
        expect(7530, w7530, -14);
    }
    expect(7630, t76[1]((i32)-5), -14);
    expect(7631, (i32)(sizeof t76 / sizeof t76[0]), 2);
    expect(7730, t77[1](-5), -14);
    expect(7731, (i32)(sizeof t77 / sizeof t77[0]), 2);
    expect(7830, t78[1]((i32)-5), -14);
    expect(7831, (i32)(sizeof t78 / sizeof t78[0]), 2);
    expect(7930, t79[1]((i32)-5), -14);
    expect(7931, (i32)(sizeof t79 / sizeof t79[0]), 2);
    expect(8030, t80[1]((i32)-5), -14);
    expect(8031, (i32)(sizeof t80 / sizeof t80[0]), 2);
    expect(8130, t81[1](-5), -14);
    expect(8131, (i32)(sizeof t81 / sizeof t81[0]), 2);
    expect(8230, t82[1](-5), -14);
    expect(8231, (i32)(sizeof t82 / sizeof t82[0]), 2);
    expect(8330, t83[1]((i32)-5), -14);
    expect(8331, (i32)(sizeof t83 / sizeof t83[0]), 2);
    {
        extern i32 (*t84[2])();
        i32 w8430 = t84[1]((i32)-5);
        i32 w8431 = (i32)(sizeof t84 / sizeof t84[0]);
        expect(8430, w8430, -14);
        expect(8431, w8431, 2);
    }
    {
        /* Unlike sequence 75, the second declaration here was form S at file level. Its length is
           visible in this block, so the count is checked and the call is bare thanks to the (i32)
           on this line. */
        extern i32 (*t85[])(i32);
        i32 w8530 = t85[1](-5);
        i32 w8531 = (i32)(sizeof t85 / sizeof t85[0]);
        expect(8530, w8530, -14);
        expect(8531, w8531, 2);
    }
    expect(8630, t86[1]((i32)-5), -14);
    expect(8631, (i32)(sizeof t86 / sizeof t86[0]), 2);
    expect(8730, t87[1](-5), -14);
    expect(8731, (i32)(sizeof t87 / sizeof t87[0]), 2);
    expect(8830, t88[1]((i32)-5), -14);
    expect(8831, (i32)(sizeof t88 / sizeof t88[0]), 2);
    expect(8930, t89[1](-5), -14);
    expect(9030, t90[1](-5), -14);
    expect(9031, (i32)(sizeof t90 / sizeof t90[0]), 2);
    expect(9130, t91[1](-5), -14);
    expect(9230, t92[1](-5), -14);
    expect(9231, (i32)(sizeof t92 / sizeof t92[0]), 2);
}

/* Position 3 where the second declaration was P, T or U. P keeps the argument bare for t93 to t98,
   T gives the full type for t99 to t108, and U leaves the rest to the third declaration. */
static void uses_3_5(void)
{
    expect(9330, t93[1](-5), -14);
    {
        extern i32 (*t94[2])();
        i32 w9430 = t94[1](-5);
        i32 w9431 = (i32)(sizeof t94 / sizeof t94[0]);
        expect(9430, w9430, -14);
        expect(9431, w9431, 2);
    }
    {
        /* P at file level and bP here both lack a length, so there is no use 9531. The length from
           the first block cannot be seen. */
        extern i32 (*t95[])(i32);
        i32 w9530 = t95[1](-5);
        expect(9530, w9530, -14);
    }
    expect(9630, t96[1](-5), -14);
    expect(9631, (i32)(sizeof t96 / sizeof t96[0]), 2);
    expect(9730, t97[1](-5), -14);
    expect(9731, (i32)(sizeof t97 / sizeof t97[0]), 2);
    /* The definition of t98 has empty parentheses, but form P before it stays visible at file
       level, so the parameter list holds and the argument needs no cast. */
    expect(9830, t98[1](-5), -14);
    expect(9831, (i32)(sizeof t98 / sizeof t98[0]), 2);
    expect(9930, t99[1](-5), -14);
    expect(9931, (i32)(sizeof t99 / sizeof t99[0]), 2);
    expect(10030, t100[1](-5), -14);
    expect(10031, (i32)(sizeof t100 / sizeof t100[0]), 2);
    expect(10130, t101[1](-5), -14);
    expect(10131, (i32)(sizeof t101 / sizeof t101[0]), 2);
    expect(10230, t102[1](-5), -14);
    expect(10231, (i32)(sizeof t102 / sizeof t102[0]), 2);
    expect(10330, t103[1](-5), -14);
    expect(10331, (i32)(sizeof t103 / sizeof t103[0]), 2);
    {
        extern i32 (*t104[2])();
        i32 w10430 = t104[1](-5);
        i32 w10431 = (i32)(sizeof t104 / sizeof t104[0]);
        expect(10430, w10430, -14);
        expect(10431, w10431, 2);
    }
    {
        extern i32 (*t105[])(i32);
        i32 w10530 = t105[1](-5);
        i32 w10531 = (i32)(sizeof t105 / sizeof t105[0]);
        expect(10530, w10530, -14);
        expect(10531, w10531, 2);
    }
    expect(10630, t106[1](-5), -14);
    expect(10631, (i32)(sizeof t106 / sizeof t106[0]), 2);
    expect(10730, t107[1](-5), -14);
    expect(10731, (i32)(sizeof t107 / sizeof t107[0]), 2);
    expect(10830, t108[1](-5), -14);
    expect(10831, (i32)(sizeof t108 / sizeof t108[0]), 2);
    expect(10930, t109[1]((i32)-5), -14);
    expect(11030, t110[1]((i32)-5), -14);
    expect(11031, (i32)(sizeof t110 / sizeof t110[0]), 2);
    expect(11130, t111[1](-5), -14);
    expect(11230, t112[1](-5), -14);
    expect(11231, (i32)(sizeof t112 / sizeof t112[0]), 2);
    expect(11330, t113[1]((i32)-5), -14);
    {
        extern i32 (*t114[2])();
        i32 w11430 = t114[1]((i32)-5);
        i32 w11431 = (i32)(sizeof t114 / sizeof t114[0]);
        expect(11430, w11430, -14);
        expect(11431, w11431, 2);
    }
    {
        extern i32 (*t115[])(i32);
        i32 w11530 = t115[1](-5);
        expect(11530, w11530, -14);
    }
}

/* Ends position 3, including sequences 119 to 121, for which the file-level type comes from the
   third declaration alone. */
static void uses_3_6(void)
{
    expect(11630, t116[1]((i32)-5), -14);
    expect(11631, (i32)(sizeof t116 / sizeof t116[0]), 2);
    expect(11730, t117[1](-5), -14);
    expect(11731, (i32)(sizeof t117 / sizeof t117[0]), 2);
    expect(11830, t118[1]((i32)-5), -14);
    expect(11831, (i32)(sizeof t118 / sizeof t118[0]), 2);
    /* Both block declarations of t119 gave the length, and uses 11911 and 11921 counted it, but
       none is known here: the only visible declaration is form N. */
    expect(11930, t119[1]((i32)-5), -14);
    expect(12030, t120[1]((i32)-5), -14);
    expect(12031, (i32)(sizeof t120 / sizeof t120[0]), 2);
    expect(12130, t121[1](-5), -14);
}

/* Definitions for the sequences that had none among their declarations; without them the extern
   names would have no storage to link to. They are placed after the last uses function because
   they state the full type, which would otherwise complete the very types under test. They have no
   initializer, so both elements start as null pointers. */
i32 (*t3[2])(i32);
i32 (*t4[2])(i32);
i32 (*t5[2])(i32);
i32 (*t6[2])(i32);
i32 (*t7[2])(i32);
i32 (*t8[2])(i32);
i32 (*t9[2])(i32);
i32 (*t13[2])(i32);
i32 (*t14[2])(i32);
i32 (*t15[2])(i32);
i32 (*t16[2])(i32);
i32 (*t17[2])(i32);
i32 (*t18[2])(i32);
i32 (*t19[2])(i32);
i32 (*t23[2])(i32);
i32 (*t24[2])(i32);
i32 (*t25[2])(i32);
i32 (*t26[2])(i32);
i32 (*t27[2])(i32);
i32 (*t28[2])(i32);
i32 (*t29[2])(i32);
i32 (*t33[2])(i32);
i32 (*t34[2])(i32);
i32 (*t35[2])(i32);
i32 (*t36[2])(i32);
i32 (*t37[2])(i32);
i32 (*t38[2])(i32);
i32 (*t39[2])(i32);
i32 (*t69[2])(i32);
i32 (*t70[2])(i32);
i32 (*t71[2])(i32);
i32 (*t72[2])(i32);
i32 (*t73[2])(i32);
i32 (*t74[2])(i32);
i32 (*t75[2])(i32);
i32 (*t79[2])(i32);
i32 (*t80[2])(i32);
i32 (*t81[2])(i32);
i32 (*t82[2])(i32);
i32 (*t83[2])(i32);
i32 (*t84[2])(i32);
i32 (*t85[2])(i32);
i32 (*t89[2])(i32);
i32 (*t90[2])(i32);
i32 (*t91[2])(i32);
i32 (*t92[2])(i32);
i32 (*t93[2])(i32);
i32 (*t94[2])(i32);
i32 (*t95[2])(i32);
i32 (*t99[2])(i32);
i32 (*t100[2])(i32);
i32 (*t101[2])(i32);
i32 (*t102[2])(i32);
i32 (*t103[2])(i32);
i32 (*t104[2])(i32);
i32 (*t105[2])(i32);
i32 (*t109[2])(i32);
i32 (*t110[2])(i32);
i32 (*t111[2])(i32);
i32 (*t112[2])(i32);
i32 (*t113[2])(i32);
i32 (*t114[2])(i32);
i32 (*t115[2])(i32);
i32 (*t119[2])(i32);
i32 (*t120[2])(i32);
i32 (*t121[2])(i32);

/* Stores element 1 for the arrays that have no initializer: those defined just above and those
   whose only definition is of form tS. Arrays with an initializer are left out, as both of their
   elements are already set. Element 0 stays null in the arrays filled here, so a new use must call
   element 1 or set element 0 first. */
static void set_up(void)
{
    t3[1] = triple;
    t4[1] = triple;
    t5[1] = triple;
    t6[1] = triple;
    t7[1] = triple;
    t8[1] = triple;
    t9[1] = triple;
    t10[1] = triple;
    t13[1] = triple;
    t14[1] = triple;
    t15[1] = triple;
    t16[1] = triple;
    t17[1] = triple;
    t18[1] = triple;
    t19[1] = triple;
    t20[1] = triple;
    t23[1] = triple;
    t24[1] = triple;
    t25[1] = triple;
    t26[1] = triple;
    t27[1] = triple;
    t28[1] = triple;
    t29[1] = triple;
    t30[1] = triple;
    t33[1] = triple;
    t34[1] = triple;
    t35[1] = triple;
    t36[1] = triple;
    t37[1] = triple;
    t38[1] = triple;
    t39[1] = triple;
    t40[1] = triple;
    t43[1] = triple;
    t44[1] = triple;
    t45[1] = triple;
    t46[1] = triple;
    t47[1] = triple;
    t48[1] = triple;
    t49[1] = triple;
    t50[1] = triple;
    t69[1] = triple;
    t70[1] = triple;
    t71[1] = triple;
    t72[1] = triple;
    t73[1] = triple;
    t74[1] = triple;
    t75[1] = triple;
    t76[1] = triple;
    t79[1] = triple;
    t80[1] = triple;
    t81[1] = triple;
    t82[1] = triple;
    t83[1] = triple;
    t84[1] = triple;
    t85[1] = triple;
    t86[1] = triple;
    t89[1] = triple;
    t90[1] = triple;
    t91[1] = triple;
    t92[1] = triple;
    t93[1] = triple;
    t94[1] = triple;
    t95[1] = triple;
    t96[1] = triple;
    t99[1] = triple;
    t100[1] = triple;
    t101[1] = triple;
    t102[1] = triple;
    t103[1] = triple;
    t104[1] = triple;
    t105[1] = triple;
    t106[1] = triple;
    t109[1] = triple;
    t110[1] = triple;
    t111[1] = triple;
    t112[1] = triple;
    t113[1] = triple;
    t114[1] = triple;
    t115[1] = triple;
    t116[1] = triple;
    t119[1] = triple;
    t120[1] = triple;
    t121[1] = triple;
}

/* The uses functions are independent of one another at run time, and their order here only keeps
   the reports in order of position. It is their place in the file, not the order of these calls,
   that decides which types they test. */
int main(void)
{
    /* Must come first: the calls of position 1 already go through arrays such as t3[1], which hold
       a null pointer until this has run. */
    set_up();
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
    uses_3_1();
    uses_3_2();
    uses_3_3();
    uses_3_4();
    uses_3_5();
    uses_3_6();
    /* The totals are printed after the last uses function so that they cover the whole run. The
       exit status is 0 whatever the counts are, so the result has to be read from the printed
       failures, which should be 0. The number of checks shows whether a uses function was left
       out. */
    show("checks", checks);
    show("failures", failures);
    return 0;
}
