/* Every sequence of two and three declarations of an array of function pointers (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 1: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

/* Declares arrays of function pointers in many successive forms and checks, after each
   declaration, which type the name now has. A call depends on the parameter list in view, and a
   sizeof division on the bound. The order of the text is the test: first declarations, the uses_1
   functions, second declarations, uses_2, third declarations, uses_3, then the definitions that
   supply the remaining storage. Moving a declaration across a group of uses changes what that
   group sees. At run time set_up must fill the arrays without initialisers before the uses call
   through them; expect counts the results and main prints the totals. */
typedef i32 FT(i32);
typedef i32 FU();
/* Carries a parameter list, so an array declared through it brings that list into the composite
   type just as a written out (i32) does. With the bound 2 it makes the one file-level extern form
   that supplies both facts at once. */
typedef i32 (*PF)(i32);
/* Leaves the parameters unspecified. It is compatible with PF, and merging the two keeps the
   parameter list of PF, so a later declaration through PU does not take a prototype away. */
typedef i32 (*PU)();
typedef char A4[4];
typedef char AU[];
typedef char R3[3];

/* Both counters are changed by expect alone and read by main after the last use, so they hold
   totals for the whole run. */
static i16 checks;
static i16 failures;

/* Called with -5 in every call check: -5 * 3 + 1 = -14, the value wanted there. The result depends
   on the argument, so one that arrived as 0 would give 1 and be reported. */
static i32 triple(i32 x)
{
    return x * 3 + 1;
}

static i32 (*table[2])(i32) = {triple, triple};
static char row[3] = {1, 2, 3};

/* A use whose value is not the one wanted prints its number and the value. */
static void expect(i16 use, i32 got, i32 want)
{
    /* Counted before the comparison, so the total covers passed and failed uses alike. */
    checks++;
    if (got != want) {
        failures++;
        /* The number locates the use. Its last digit is 0 for a call and 1 for an element count,
           the digit before that tells how many declarations have been seen, and the rest is the
           sequence: 1311 is sequence 13, after its first declaration, element count. The largest
           number, 14531, still fits an i16. */
        show("wrong use", use);
        /* Conversion to an unsigned type is defined for negative values too, so a wrong negative
           result can be shown by its bits. */
        show_hex32("value", (u32)got);
    }
}

/* 1: N N */
extern i32 (*t1[])();
/* 2: N S */
extern i32 (*t2[])();
/* 3: N P */
extern i32 (*t3[])();
/* 4: N T */
extern i32 (*t4[])();
/* 5: N U */
extern i32 (*t5[])();
/* 6: N bS */
extern i32 (*t6[])();
/* 7: N bP */
extern i32 (*t7[])();
/* 8: N tS */
extern i32 (*t8[])();
/* 9: N dP */
extern i32 (*t9[])();
/* 10: N dS */
extern i32 (*t10[])();
/* 11: S N */
extern i32 (*t11[2])();
/* 12: S S */
extern i32 (*t12[2])();
/* 13: S P */
extern i32 (*t13[2])();
/* 14: S T */
extern i32 (*t14[2])();
/* 15: S U */
extern i32 (*t15[2])();
/* 16: S bS */
extern i32 (*t16[2])();
/* 17: S bP */
extern i32 (*t17[2])();
/* 18: S tS */
extern i32 (*t18[2])();
/* 19: S dP */
extern i32 (*t19[2])();
/* 20: S dS */
extern i32 (*t20[2])();
/* 21: P N */
extern i32 (*t21[])(i32);
/* 22: P S */
extern i32 (*t22[])(i32);
/* 23: P P */
extern i32 (*t23[])(i32);
/* 24: P T */
extern i32 (*t24[])(i32);
/* 25: P U */
extern i32 (*t25[])(i32);
/* 26: P bS */
extern i32 (*t26[])(i32);
/* 27: P bP */
extern i32 (*t27[])(i32);
/* 28: P tS */
extern i32 (*t28[])(i32);
/* 29: P dP */
extern i32 (*t29[])(i32);
/* 30: P dS */
extern i32 (*t30[])(i32);
/* 31: T N */
extern PF t31[2];
/* 32: T S */
extern PF t32[2];
/* 33: T P */
extern PF t33[2];
/* 34: T T */
extern PF t34[2];
/* 35: T U */
extern PF t35[2];
/* 36: T bS */
extern PF t36[2];
/* 37: T bP */
extern PF t37[2];
/* 38: T tS */
extern PF t38[2];
/* 39: T dP */
extern PF t39[2];
/* 40: T dS */
extern PF t40[2];
/* 41: U N */
extern PU t41[];
/* 42: U S */
extern PU t42[];
/* 43: U P */
extern PU t43[];
/* 44: U T */
extern PU t44[];
/* 45: U U */
extern PU t45[];
/* 46: U bS */
extern PU t46[];
/* 47: U bP */
extern PU t47[];
/* 48: U tS */
extern PU t48[];
/* 49: U dP */
extern PU t49[];
/* 50: U dS */
extern PU t50[];
/* 71: tS N */
i32 (*t71[2])();
/* 72: tS S */
i32 (*t72[2])();
/* 73: tS P */
i32 (*t73[2])();
/* 74: tS T */
i32 (*t74[2])();
/* 75: tS U */
i32 (*t75[2])();
/* 76: tS bS */
i32 (*t76[2])();
/* 77: tS bP */
i32 (*t77[2])();
/* 78: tS tS */
i32 (*t78[2])();
/* 79: tS dP */
i32 (*t79[2])();
/* 80: tS dS */
i32 (*t80[2])();
/* 81: dP N */
i32 (*t81[])(i32) = {triple, triple};
/* 82: dP S */
i32 (*t82[])(i32) = {triple, triple};
/* 83: dP P */
i32 (*t83[])(i32) = {triple, triple};
/* 84: dP T */
i32 (*t84[])(i32) = {triple, triple};
/* 85: dP U */
i32 (*t85[])(i32) = {triple, triple};
/* 86: dP bS */
i32 (*t86[])(i32) = {triple, triple};
/* 87: dP bP */
i32 (*t87[])(i32) = {triple, triple};
/* 88: dP tS */
i32 (*t88[])(i32) = {triple, triple};
/* 89: dS N */
i32 (*t89[2])() = {triple, triple};
/* 90: dS S */
i32 (*t90[2])() = {triple, triple};
/* 91: dS P */
i32 (*t91[2])() = {triple, triple};
/* 92: dS T */
i32 (*t92[2])() = {triple, triple};
/* 93: dS U */
i32 (*t93[2])() = {triple, triple};
/* 94: dS bS */
i32 (*t94[2])() = {triple, triple};
/* 95: dS bP */
i32 (*t95[2])() = {triple, triple};
/* 96: dS tS */
i32 (*t96[2])() = {triple, triple};
/* 97: N N N */
extern i32 (*t97[])();
/* 98: N N S */
extern i32 (*t98[])();
/* 99: N N P */
extern i32 (*t99[])();
/* 100: N N T */
extern i32 (*t100[])();
/* 101: N N U */
extern i32 (*t101[])();
/* 102: N N bS */
extern i32 (*t102[])();
/* 103: N N bP */
extern i32 (*t103[])();
/* 104: N N tS */
extern i32 (*t104[])();
/* 105: N N dP */
extern i32 (*t105[])();
/* 106: N N dS */
extern i32 (*t106[])();
/* 107: N S N */
extern i32 (*t107[])();
/* 108: N S S */
extern i32 (*t108[])();
/* 109: N S P */
extern i32 (*t109[])();
/* 110: N S T */
extern i32 (*t110[])();
/* 111: N S U */
extern i32 (*t111[])();
/* 112: N S bS */
extern i32 (*t112[])();
/* 113: N S bP */
extern i32 (*t113[])();
/* 114: N S tS */
extern i32 (*t114[])();
/* 115: N S dP */
extern i32 (*t115[])();
/* 116: N S dS */
extern i32 (*t116[])();
/* 117: N P N */
extern i32 (*t117[])();
/* 118: N P S */
extern i32 (*t118[])();
/* 119: N P P */
extern i32 (*t119[])();
/* 120: N P T */
extern i32 (*t120[])();
/* 121: N P U */
extern i32 (*t121[])();
/* 122: N P bS */
extern i32 (*t122[])();
/* 123: N P bP */
extern i32 (*t123[])();
/* 124: N P tS */
extern i32 (*t124[])();
/* 125: N P dP */
extern i32 (*t125[])();
/* 126: N P dS */
extern i32 (*t126[])();
/* 127: N T N */
extern i32 (*t127[])();
/* 128: N T S */
extern i32 (*t128[])();
/* 129: N T P */
extern i32 (*t129[])();
/* 130: N T T */
extern i32 (*t130[])();
/* 131: N T U */
extern i32 (*t131[])();
/* 132: N T bS */
extern i32 (*t132[])();
/* 133: N T bP */
extern i32 (*t133[])();
/* 134: N T tS */
extern i32 (*t134[])();
/* 135: N T dP */
extern i32 (*t135[])();
/* 136: N T dS */
extern i32 (*t136[])();
/* 137: N U N */
extern i32 (*t137[])();
/* 138: N U S */
extern i32 (*t138[])();
/* 139: N U P */
extern i32 (*t139[])();
/* 140: N U T */
extern i32 (*t140[])();
/* 141: N U U */
extern i32 (*t141[])();
/* 142: N U bS */
extern i32 (*t142[])();
/* 143: N U bP */
extern i32 (*t143[])();
/* 144: N U tS */
extern i32 (*t144[])();
/* 145: N U dP */
extern i32 (*t145[])();

/* Checks sequences 1 to 30 after one declaration. It has to stand above the second declarations,
   because the bounds and parameter lists they add would otherwise be in view here. */
static void uses_1_1(void)
{
    /* No parameter list is in view, so the argument gets only the default promotions. The cast
       gives it the type triple expects; a bare -5 is an int, which does not match where i32 is
       another type. No element count follows, because t1 has no bound yet and sizeof may not be
       applied to an incomplete array. */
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
    /* Dividing by the size of one element makes the check independent of the pointer size: two
       pointers over one pointer is 2. The operand of sizeof is not evaluated here, so no element
       is read. */
    expect(1111, (i32)(sizeof t11 / sizeof t11[0]), 2);
    expect(1210, t12[1]((i32)-5), -14);
    expect(1211, (i32)(sizeof t12 / sizeof t12[0]), 2);
    expect(1310, t13[1]((i32)-5), -14);
    expect(1311, (i32)(sizeof t13 / sizeof t13[0]), 2);
    expect(1410, t14[1]((i32)-5), -14);
    expect(1411, (i32)(sizeof t14 / sizeof t14[0]), 2);
    expect(1510, t15[1]((i32)-5), -14);
    expect(1511, (i32)(sizeof t15 / sizeof t15[0]), 2);
    expect(1610, t16[1]((i32)-5), -14);
    expect(1611, (i32)(sizeof t16 / sizeof t16[0]), 2);
    expect(1710, t17[1]((i32)-5), -14);
    expect(1711, (i32)(sizeof t17 / sizeof t17[0]), 2);
    expect(1810, t18[1]((i32)-5), -14);
    expect(1811, (i32)(sizeof t18 / sizeof t18[0]), 2);
    expect(1910, t19[1]((i32)-5), -14);
    expect(1911, (i32)(sizeof t19 / sizeof t19[0]), 2);
    expect(2010, t20[1]((i32)-5), -14);
    expect(2011, (i32)(sizeof t20 / sizeof t20[0]), 2);
    /* The parameter list is in view now, so the call itself converts -5 to i32. Leaving out the
       cast makes the check rely on that list. Indexing works without a bound, since only the
       element size is needed to reach element 1. */
    expect(2110, t21[1](-5), -14);
    expect(2210, t22[1](-5), -14);
    expect(2310, t23[1](-5), -14);
    expect(2410, t24[1](-5), -14);
    expect(2510, t25[1](-5), -14);
    expect(2610, t26[1](-5), -14);
    expect(2710, t27[1](-5), -14);
    expect(2810, t28[1](-5), -14);
    expect(2910, t29[1](-5), -14);
    expect(3010, t30[1](-5), -14);
}

/* Checks sequences 31 to 55 after one declaration. From 51 on the first declaration is a block's
   extern, so it stands next to its uses instead of at file level. */
static void uses_1_2(void)
{
    /* Through PF with a bound, one declaration is enough for both checks: the bare -5 is converted
       and the count is 2. */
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
    /* Through PU without a bound the type says as little as the written out form of sequence 1, so
       the cast returns and the element count is left out. */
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
    /* 51: bS N */
    {
        /* Nothing declares t51 before this line, so its type here comes from this line alone and
           goes out of scope at the closing brace. The object itself has external linkage and is
           the same one that is declared at file level further down and defined after the last
           uses. */
        extern i32 (*t51[2])();
        /* The uses are made in initialisers and their results kept, so that the block has only
           declarations ahead of its first statement. The calls of expect follow once the
           declarations are done. */
        i32 w5110 = t51[1]((i32)-5);
        i32 w5111 = (i32)(sizeof t51 / sizeof t51[0]);
        expect(5110, w5110, -14);
        expect(5111, w5111, 2);
    }
    /* 52: bS S */
    {
        extern i32 (*t52[2])();
        i32 w5210 = t52[1]((i32)-5);
        i32 w5211 = (i32)(sizeof t52 / sizeof t52[0]);
        expect(5210, w5210, -14);
        expect(5211, w5211, 2);
    }
    /* 53: bS P */
    {
        extern i32 (*t53[2])();
        i32 w5310 = t53[1]((i32)-5);
        i32 w5311 = (i32)(sizeof t53 / sizeof t53[0]);
        expect(5310, w5310, -14);
        expect(5311, w5311, 2);
    }
    /* 54: bS T */
    {
        extern i32 (*t54[2])();
        i32 w5410 = t54[1]((i32)-5);
        i32 w5411 = (i32)(sizeof t54 / sizeof t54[0]);
        expect(5410, w5410, -14);
        expect(5411, w5411, 2);
    }
    /* 55: bS U */
    {
        extern i32 (*t55[2])();
        i32 w5510 = t55[1]((i32)-5);
        i32 w5511 = (i32)(sizeof t55 / sizeof t55[0]);
        expect(5510, w5510, -14);
        expect(5511, w5511, 2);
    }
    /* 56: bS bS */
}

/* Checks sequences 56 to 77 after one declaration. Sequences 56, 57, 66 and 67 are finished here
   as well, because both of their declarations belong to the same block. */
static void uses_1_3(void)
{
    {
        extern i32 (*t56[2])();
        i32 w5610 = t56[1]((i32)-5);
        i32 w5611 = (i32)(sizeof t56 / sizeof t56[0]);
        /* The first declaration is still in scope, so the two merge at this point. Results taken
           before it are numbered 5610 and 5611, those after it 5620 and 5621; moving this line up
           would let the first pair see the merged type. */
        extern i32 (*t56[2])();
        i32 w5620 = t56[1]((i32)-5);
        i32 w5621 = (i32)(sizeof t56 / sizeof t56[0]);
        expect(5610, w5610, -14);
        expect(5611, w5611, 2);
        expect(5620, w5620, -14);
        expect(5621, w5621, 2);
    }
    /* 57: bS bP */
    {
        extern i32 (*t57[2])();
        i32 w5710 = t57[1]((i32)-5);
        i32 w5711 = (i32)(sizeof t57 / sizeof t57[0]);
        /* Merges [2] with unspecified parameters and [] with (i32) into [2] with (i32). The next
           call can therefore pass a bare -5, and the count is still 2 although this line gives no
           bound. */
        extern i32 (*t57[])(i32);
        i32 w5720 = t57[1](-5);
        i32 w5721 = (i32)(sizeof t57 / sizeof t57[0]);
        expect(5710, w5710, -14);
        expect(5711, w5711, 2);
        expect(5720, w5720, -14);
        expect(5721, w5721, 2);
    }
    /* 58: bS tS */
    {
        extern i32 (*t58[2])();
        i32 w5810 = t58[1]((i32)-5);
        i32 w5811 = (i32)(sizeof t58 / sizeof t58[0]);
        expect(5810, w5810, -14);
        expect(5811, w5811, 2);
    }
    /* 59: bS dP */
    {
        extern i32 (*t59[2])();
        i32 w5910 = t59[1]((i32)-5);
        i32 w5911 = (i32)(sizeof t59 / sizeof t59[0]);
        expect(5910, w5910, -14);
        expect(5911, w5911, 2);
    }
    /* 60: bS dS */
    {
        extern i32 (*t60[2])();
        i32 w6010 = t60[1]((i32)-5);
        i32 w6011 = (i32)(sizeof t60 / sizeof t60[0]);
        expect(6010, w6010, -14);
        expect(6011, w6011, 2);
    }
    /* 61: bP N */
    {
        /* Gives the parameter list but no bound, so sequences 61 to 70 have only a call to check
           after this stage. */
        extern i32 (*t61[])(i32);
        i32 w6110 = t61[1](-5);
        expect(6110, w6110, -14);
    }
    /* 62: bP S */
    {
        extern i32 (*t62[])(i32);
        i32 w6210 = t62[1](-5);
        expect(6210, w6210, -14);
    }
    /* 63: bP P */
    {
        extern i32 (*t63[])(i32);
        i32 w6310 = t63[1](-5);
        expect(6310, w6310, -14);
    }
    /* 64: bP T */
    {
        extern i32 (*t64[])(i32);
        i32 w6410 = t64[1](-5);
        expect(6410, w6410, -14);
    }
    /* 65: bP U */
    {
        extern i32 (*t65[])(i32);
        i32 w6510 = t65[1](-5);
        expect(6510, w6510, -14);
    }
    /* 66: bP bS */
    {
        extern i32 (*t66[])(i32);
        i32 w6610 = t66[1](-5);
        /* The reverse order of sequence 57, with the same composite type. The bound is new, which
           allows the count 6621, and the parameter list survives the empty parentheses, so the
           argument stays without a cast. */
        extern i32 (*t66[2])();
        i32 w6620 = t66[1](-5);
        i32 w6621 = (i32)(sizeof t66 / sizeof t66[0]);
        expect(6610, w6610, -14);
        expect(6620, w6620, -14);
        expect(6621, w6621, 2);
    }
    /* 67: bP bP */
    {
        extern i32 (*t67[])(i32);
        i32 w6710 = t67[1](-5);
        /* Repeating the same form adds nothing: the bound is still unknown, so the second round is
           again a call alone. */
        extern i32 (*t67[])(i32);
        i32 w6720 = t67[1](-5);
        expect(6710, w6710, -14);
        expect(6720, w6720, -14);
    }
    /* 68: bP tS */
    {
        extern i32 (*t68[])(i32);
        i32 w6810 = t68[1](-5);
        expect(6810, w6810, -14);
    }
    /* 69: bP dP */
    {
        extern i32 (*t69[])(i32);
        i32 w6910 = t69[1](-5);
        expect(6910, w6910, -14);
    }
    /* 70: bP dS */
    {
        extern i32 (*t70[])(i32);
        i32 w7010 = t70[1](-5);
        expect(7010, w7010, -14);
    }
    /* The declaration of t71 has no extern and no initialiser, which makes it a tentative
       definition. Its type has the bound 2 but no parameter list, and its storage starts out
       zeroed, so this call relies on set_up having stored element 1. */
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
}

/* Goes on in the middle of sequence 77, whose call check 7710 ends the function before. The split
   between functions of one stage has no effect on the types, as no file-level declaration stands
   between them. */
static void uses_1_4(void)
{
    expect(7711, (i32)(sizeof t77 / sizeof t77[0]), 2);
    expect(7810, t78[1]((i32)-5), -14);
    expect(7811, (i32)(sizeof t78 / sizeof t78[0]), 2);
    expect(7910, t79[1]((i32)-5), -14);
    expect(7911, (i32)(sizeof t79 / sizeof t79[0]), 2);
    expect(8010, t80[1]((i32)-5), -14);
    expect(8011, (i32)(sizeof t80 / sizeof t80[0]), 2);
    expect(8110, t81[1](-5), -14);
    /* t81 is written with empty brackets, but its two initialisers complete the type to [2]. The
       count is therefore available after a single declaration, unlike the extern declarations with
       empty brackets. */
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
    /* Being initialised with triple does not lend the array its parameter list. The element type
       comes from the declaration, which leaves the parameters unspecified, so the cast is needed. */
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
    /* From sequence 97 on there are three declarations for each name, and the check numbers run
       through 1, 2 and 3 in their tens digit. */
    expect(9710, t97[1]((i32)-5), -14);
}

/* Sequences 98 to 137 share one first form, without a bound or parameter list, so this stage is
   the same for all of them: a cast argument and no element count. They part ways from the second
   declaration on. */
static void uses_1_5(void)
{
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
    expect(12210, t122[1]((i32)-5), -14);
    expect(12310, t123[1]((i32)-5), -14);
    expect(12410, t124[1]((i32)-5), -14);
    expect(12510, t125[1]((i32)-5), -14);
    expect(12610, t126[1]((i32)-5), -14);
    expect(12710, t127[1]((i32)-5), -14);
    expect(12810, t128[1]((i32)-5), -14);
    expect(12910, t129[1]((i32)-5), -14);
    expect(13010, t130[1]((i32)-5), -14);
    expect(13110, t131[1]((i32)-5), -14);
    expect(13210, t132[1]((i32)-5), -14);
    expect(13310, t133[1]((i32)-5), -14);
    expect(13410, t134[1]((i32)-5), -14);
    expect(13510, t135[1]((i32)-5), -14);
    expect(13610, t136[1]((i32)-5), -14);
    expect(13710, t137[1]((i32)-5), -14);
}

/* Ends the first stage with sequences 138 to 145. A check of a first declaration must not be added
   below this function, where the second declarations are already in view. */
static void uses_1_6(void)
{
    expect(13810, t138[1]((i32)-5), -14);
    expect(13910, t139[1]((i32)-5), -14);
    expect(14010, t140[1]((i32)-5), -14);
    expect(14110, t141[1]((i32)-5), -14);
    expect(14210, t142[1]((i32)-5), -14);
    expect(14310, t143[1]((i32)-5), -14);
    expect(14410, t144[1]((i32)-5), -14);
    expect(14510, t145[1]((i32)-5), -14);
}

/* The second declarations start here, each merging with a file-level declaration of the same name
   if one is in scope. Sequences whose second form is a block's extern, such as 6, 7, 16 and 17,
   have no line in this list; they are declared again inside the uses_2 functions. */
extern i32 (*t1[])();
extern i32 (*t2[2])();
extern i32 (*t3[])(i32);
extern PF t4[2];
extern PU t5[];
/* Without extern this is a tentative definition and gives t8 its storage, so t8 is absent from the
   definitions near the end. It has no initialiser, so set_up must fill it. */
i32 (*t8[2])();
/* Supplies both missing facts: the parameter list is written out and the bound 2 is counted from
   the initialisers. The contents are fixed here as well, so set_up leaves t9 alone. */
i32 (*t9[])(i32) = {triple, triple};
i32 (*t10[2])() = {triple, triple};
/* Empty brackets do not withdraw a bound already in view: t11 was declared with [2] and stays
   complete. */
extern i32 (*t11[])();
extern i32 (*t12[2])();
extern i32 (*t13[])(i32);
extern PF t14[2];
extern PU t15[];
i32 (*t18[2])();
i32 (*t19[])(i32) = {triple, triple};
i32 (*t20[2])() = {triple, triple};
/* The counterpart for parameters: the empty parentheses leave t21 with the (i32) of its first
   declaration. */
extern i32 (*t21[])();
extern i32 (*t22[2])();
extern i32 (*t23[])(i32);
extern PF t24[2];
extern PU t25[];
i32 (*t28[2])();
i32 (*t29[])(i32) = {triple, triple};
i32 (*t30[2])() = {triple, triple};
/* t31 was complete in both respects through PF, and neither the empty brackets nor the empty
   parentheses here take anything from it. */
extern i32 (*t31[])();
extern i32 (*t32[2])();
extern i32 (*t33[])(i32);
extern PF t34[2];
extern PU t35[];
i32 (*t38[2])();
i32 (*t39[])(i32) = {triple, triple};
i32 (*t40[2])() = {triple, triple};
extern i32 (*t41[])();
extern i32 (*t42[2])();
extern i32 (*t43[])(i32);
extern PF t44[2];
extern PU t45[];
i32 (*t48[2])();
i32 (*t49[])(i32) = {triple, triple};
i32 (*t50[2])() = {triple, triple};
/* The earlier declaration of t51 was local to a block in uses_1_2 and is out of scope, so its
   bound is not merged in. From here t51 has no bound, whereas t11, with the same two forms both at
   file level, keeps its 2. */
extern i32 (*t51[])();
extern i32 (*t52[2])();
extern i32 (*t53[])(i32);
extern PF t54[2];
extern PU t55[];
i32 (*t58[2])();
i32 (*t59[])(i32) = {triple, triple};
i32 (*t60[2])() = {triple, triple};
/* The same scope rule applied to parameters: the (i32) seen in the block of uses_1_3 is gone, and
   t61 has neither a bound nor a parameter list from here. */
extern i32 (*t61[])();
extern i32 (*t62[2])();
extern i32 (*t63[])(i32);
extern PF t64[2];
extern PU t65[];
i32 (*t68[2])();
i32 (*t69[])(i32) = {triple, triple};
i32 (*t70[2])() = {triple, triple};
extern i32 (*t71[])();
extern i32 (*t72[2])();
extern i32 (*t73[])(i32);
extern PF t74[2];
extern PU t75[];
i32 (*t78[2])();
i32 (*t79[])(i32) = {triple, triple};
i32 (*t80[2])() = {triple, triple};
/* An extern declaration after a definition refers to the object already defined and adds no
   storage. t81 keeps the bound and parameter list of its definition. */
extern i32 (*t81[])();
extern i32 (*t82[2])();
extern i32 (*t83[])(i32);
extern PF t84[2];
extern PU t85[];
/* t88 already has its initialisers, so this tentative form names the same object and leaves both
   of its entries as triple. */
i32 (*t88[2])();
/* Sequences 81 to 96 begin with an initialised definition and so have no second form with an
   initialiser, as one object may be defined that way only once. Each of the two first forms has
   eight followers for that reason, not ten. */
extern i32 (*t89[])();
extern i32 (*t90[2])();
extern i32 (*t91[])(i32);
extern PF t92[2];
extern PU t93[];
i32 (*t96[2])();
/* The second declaration of sequences 97 to 106 repeats the first exactly, so their type is
   unchanged when the third one arrives. */
extern i32 (*t97[])();
extern i32 (*t98[])();
extern i32 (*t99[])();
extern i32 (*t100[])();
extern i32 (*t101[])();
extern i32 (*t102[])();
extern i32 (*t103[])();
extern i32 (*t104[])();
extern i32 (*t105[])();
extern i32 (*t106[])();
/* Sequences 107 to 116 receive the bound 2 here. The third declaration can then show whether the
   bound outlasts a form without one. */
extern i32 (*t107[2])();
extern i32 (*t108[2])();
extern i32 (*t109[2])();
extern i32 (*t110[2])();
extern i32 (*t111[2])();
extern i32 (*t112[2])();
extern i32 (*t113[2])();
extern i32 (*t114[2])();
extern i32 (*t115[2])();
extern i32 (*t116[2])();
/* Sequences 117 to 126 receive the parameter list here and still have no bound. */
extern i32 (*t117[])(i32);
extern i32 (*t118[])(i32);
extern i32 (*t119[])(i32);
extern i32 (*t120[])(i32);
extern i32 (*t121[])(i32);
extern i32 (*t122[])(i32);
extern i32 (*t123[])(i32);
extern i32 (*t124[])(i32);
extern i32 (*t125[])(i32);
extern i32 (*t126[])(i32);
/* Sequences 127 to 136 receive the bound and the parameter list in this one step, so their third
   declaration has nothing left to add. */
extern PF t127[2];
extern PF t128[2];
extern PF t129[2];
extern PF t130[2];
extern PF t131[2];
extern PF t132[2];
extern PF t133[2];
extern PF t134[2];
extern PF t135[2];
extern PF t136[2];
/* Through PU nothing is added to sequences 137 to 145, so they reach the third stage knowing as
   little as after the first. */
extern PU t137[];
extern PU t138[];
extern PU t139[];
extern PU t140[];
extern PU t141[];
extern PU t142[];
extern PU t143[];
extern PU t144[];
extern PU t145[];

/* Checks sequences 1 to 23 after two declarations. The choice between a cast and a bare argument,
   and the presence of a count, follow the merged type and not the newest declaration alone. */
static void uses_2_1(void)
{
    expect(120, t1[1]((i32)-5), -14);
    expect(220, t2[1]((i32)-5), -14);
    expect(221, (i32)(sizeof t2 / sizeof t2[0]), 2);
    expect(320, t3[1](-5), -14);
    expect(420, t4[1](-5), -14);
    expect(421, (i32)(sizeof t4 / sizeof t4[0]), 2);
    expect(520, t5[1]((i32)-5), -14);
    {
        /* An extern in a block merges with the file-level declaration visible at that point. t6
           gains the bound 2 for the length of this block only; at file level it stays without one. */
        extern i32 (*t6[2])();
        i32 w620 = t6[1]((i32)-5);
        i32 w621 = (i32)(sizeof t6 / sizeof t6[0]);
        expect(620, w620, -14);
        expect(621, w621, 2);
    }
    {
        /* Adds the parameter list inside the block, so the bare argument is converted. The bound
           is missing from both declarations of t7, hence no count. */
        extern i32 (*t7[])(i32);
        i32 w720 = t7[1](-5);
        expect(720, w720, -14);
    }
    expect(820, t8[1]((i32)-5), -14);
    expect(821, (i32)(sizeof t8 / sizeof t8[0]), 2);
    expect(920, t9[1](-5), -14);
    /* The count comes from the two initialisers in the second declaration of t9, as neither of its
       declarations writes a number in the brackets. */
    expect(921, (i32)(sizeof t9 / sizeof t9[0]), 2);
    expect(1020, t10[1]((i32)-5), -14);
    expect(1021, (i32)(sizeof t10 / sizeof t10[0]), 2);
    expect(1120, t11[1]((i32)-5), -14);
    /* The newest declaration of t11 has empty brackets, so this 2 can only come from the first
       one. */
    expect(1121, (i32)(sizeof t11 / sizeof t11[0]), 2);
    expect(1220, t12[1]((i32)-5), -14);
    expect(1221, (i32)(sizeof t12 / sizeof t12[0]), 2);
    /* Each declaration of t13 gives one half: the first the bound, the second the parameter list.
       The call uses the one and the count below it the other. */
    expect(1320, t13[1](-5), -14);
    expect(1321, (i32)(sizeof t13 / sizeof t13[0]), 2);
    expect(1420, t14[1](-5), -14);
    expect(1421, (i32)(sizeof t14 / sizeof t14[0]), 2);
    expect(1520, t15[1]((i32)-5), -14);
    expect(1521, (i32)(sizeof t15 / sizeof t15[0]), 2);
    {
        extern i32 (*t16[2])();
        i32 w1620 = t16[1]((i32)-5);
        i32 w1621 = (i32)(sizeof t16 / sizeof t16[0]);
        expect(1620, w1620, -14);
        expect(1621, w1621, 2);
    }
    {
        /* This line alone would leave the array incomplete. The bound 2 of the file-level
           declaration is merged in, which is what makes the sizeof two lines below valid. */
        extern i32 (*t17[])(i32);
        i32 w1720 = t17[1](-5);
        i32 w1721 = (i32)(sizeof t17 / sizeof t17[0]);
        expect(1720, w1720, -14);
        expect(1721, w1721, 2);
    }
    expect(1820, t18[1]((i32)-5), -14);
    expect(1821, (i32)(sizeof t18 / sizeof t18[0]), 2);
    expect(1920, t19[1](-5), -14);
    expect(1921, (i32)(sizeof t19 / sizeof t19[0]), 2);
    expect(2020, t20[1]((i32)-5), -14);
    expect(2021, (i32)(sizeof t20 / sizeof t20[0]), 2);
    /* The newest declaration of t21 has empty parentheses, but the (i32) of the first is kept, so
       no cast is written. The bound is still unknown. */
    expect(2120, t21[1](-5), -14);
    expect(2220, t22[1](-5), -14);
    expect(2221, (i32)(sizeof t22 / sizeof t22[0]), 2);
    expect(2320, t23[1](-5), -14);
}

/* Checks sequences 24 to 45 after two declarations. For 24 to 40 the parameter list comes from the
   first declaration, so their calls need no cast whatever form the second one has. */
static void uses_2_2(void)
{
    expect(2420, t24[1](-5), -14);
    expect(2421, (i32)(sizeof t24 / sizeof t24[0]), 2);
    expect(2520, t25[1](-5), -14);
    {
        /* The block's own form has empty parentheses, yet the call passes a bare -5: the (i32) of
           the file-level declaration is part of the merged type. The bound is the part that this
           line adds. */
        extern i32 (*t26[2])();
        i32 w2620 = t26[1](-5);
        i32 w2621 = (i32)(sizeof t26 / sizeof t26[0]);
        expect(2620, w2620, -14);
        expect(2621, w2621, 2);
    }
    {
        extern i32 (*t27[])(i32);
        i32 w2720 = t27[1](-5);
        expect(2720, w2720, -14);
    }
    expect(2820, t28[1](-5), -14);
    expect(2821, (i32)(sizeof t28 / sizeof t28[0]), 2);
    expect(2920, t29[1](-5), -14);
    expect(2921, (i32)(sizeof t29 / sizeof t29[0]), 2);
    expect(3020, t30[1](-5), -14);
    expect(3021, (i32)(sizeof t30 / sizeof t30[0]), 2);
    /* Nothing in the second declaration of t31 repeats the bound or the parameter list, so both
       checks rest on the first declaration through PF. */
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
    {
        extern i32 (*t36[2])();
        i32 w3620 = t36[1](-5);
        i32 w3621 = (i32)(sizeof t36 / sizeof t36[0]);
        expect(3620, w3620, -14);
        expect(3621, w3621, 2);
    }
    {
        /* Here the block's form repeats the parameter list and the bound reaches it from the
           file-level declaration. */
        extern i32 (*t37[])(i32);
        i32 w3720 = t37[1](-5);
        i32 w3721 = (i32)(sizeof t37 / sizeof t37[0]);
        expect(3720, w3720, -14);
        expect(3721, w3721, 2);
    }
    expect(3820, t38[1](-5), -14);
    expect(3821, (i32)(sizeof t38 / sizeof t38[0]), 2);
    expect(3920, t39[1](-5), -14);
    expect(3921, (i32)(sizeof t39 / sizeof t39[0]), 2);
    expect(4020, t40[1](-5), -14);
    expect(4021, (i32)(sizeof t40 / sizeof t40[0]), 2);
    /* Neither declaration of t41 gives a bound or a parameter list, so the second stage is no
       richer than the first. */
    expect(4120, t41[1]((i32)-5), -14);
    expect(4220, t42[1]((i32)-5), -14);
    expect(4221, (i32)(sizeof t42 / sizeof t42[0]), 2);
    expect(4320, t43[1](-5), -14);
    expect(4420, t44[1](-5), -14);
    expect(4421, (i32)(sizeof t44 / sizeof t44[0]), 2);
    expect(4520, t45[1]((i32)-5), -14);
}

/* Checks sequences 46 to 73 after two declarations. It leaves out 56, 57, 66 and 67, whose second
   declarations were already checked in the blocks of uses_1_3. */
static void uses_2_3(void)
{
    {
        extern i32 (*t46[2])();
        i32 w4620 = t46[1]((i32)-5);
        i32 w4621 = (i32)(sizeof t46 / sizeof t46[0]);
        expect(4620, w4620, -14);
        expect(4621, w4621, 2);
    }
    {
        extern i32 (*t47[])(i32);
        i32 w4720 = t47[1](-5);
        expect(4720, w4720, -14);
    }
    expect(4820, t48[1]((i32)-5), -14);
    expect(4821, (i32)(sizeof t48 / sizeof t48[0]), 2);
    expect(4920, t49[1](-5), -14);
    expect(4921, (i32)(sizeof t49 / sizeof t49[0]), 2);
    expect(5020, t50[1]((i32)-5), -14);
    expect(5021, (i32)(sizeof t50 / sizeof t50[0]), 2);
    /* There is no count for t51, as the bound given inside a block earlier is not in scope. Adding
       a sizeof here would not compile. */
    expect(5120, t51[1]((i32)-5), -14);
    expect(5220, t52[1]((i32)-5), -14);
    expect(5221, (i32)(sizeof t52 / sizeof t52[0]), 2);
    /* The parameter list of t53 comes from its file-level declaration, and the bound from its
       earlier block is not in view. The call is therefore bare and the count is missing. */
    expect(5320, t53[1](-5), -14);
    expect(5420, t54[1](-5), -14);
    expect(5421, (i32)(sizeof t54 / sizeof t54[0]), 2);
    expect(5520, t55[1]((i32)-5), -14);
    /* The bound of t58 is written in its file-level tentative definition, so the count is valid
       here although the earlier block no longer matters. */
    expect(5820, t58[1]((i32)-5), -14);
    expect(5821, (i32)(sizeof t58 / sizeof t58[0]), 2);
    expect(5920, t59[1](-5), -14);
    expect(5921, (i32)(sizeof t59 / sizeof t59[0]), 2);
    expect(6020, t60[1]((i32)-5), -14);
    expect(6021, (i32)(sizeof t60 / sizeof t60[0]), 2);
    /* The cast is back although t61 was declared with (i32) in an earlier block: only the
       file-level form with empty parentheses is in view here. */
    expect(6120, t61[1]((i32)-5), -14);
    expect(6220, t62[1]((i32)-5), -14);
    expect(6221, (i32)(sizeof t62 / sizeof t62[0]), 2);
    expect(6320, t63[1](-5), -14);
    expect(6420, t64[1](-5), -14);
    expect(6421, (i32)(sizeof t64 / sizeof t64[0]), 2);
    expect(6520, t65[1]((i32)-5), -14);
    expect(6820, t68[1]((i32)-5), -14);
    expect(6821, (i32)(sizeof t68 / sizeof t68[0]), 2);
    expect(6920, t69[1](-5), -14);
    expect(6921, (i32)(sizeof t69 / sizeof t69[0]), 2);
    expect(7020, t70[1]((i32)-5), -14);
    expect(7021, (i32)(sizeof t70 / sizeof t70[0]), 2);
    /* The storage of t71 comes from its first declaration, and the extern one that follows only
       refers to it. The bound 2 carries over to the count below. */
    expect(7120, t71[1]((i32)-5), -14);
    expect(7121, (i32)(sizeof t71 / sizeof t71[0]), 2);
    expect(7220, t72[1]((i32)-5), -14);
    expect(7221, (i32)(sizeof t72 / sizeof t72[0]), 2);
    expect(7320, t73[1](-5), -14);
}

/* Starts with the count of sequence 73, whose call ends the function before, and goes on to the
   call of sequence 93. */
static void uses_2_4(void)
{
    expect(7321, (i32)(sizeof t73 / sizeof t73[0]), 2);
    expect(7420, t74[1](-5), -14);
    expect(7421, (i32)(sizeof t74 / sizeof t74[0]), 2);
    expect(7520, t75[1]((i32)-5), -14);
    expect(7521, (i32)(sizeof t75 / sizeof t75[0]), 2);
    {
        extern i32 (*t76[2])();
        i32 w7620 = t76[1]((i32)-5);
        i32 w7621 = (i32)(sizeof t76 / sizeof t76[0]);
        expect(7620, w7620, -14);
        expect(7621, w7621, 2);
    }
    {
        /* Joins the bound of the tentative definition with the parameter list written here.
           Outside this block t77 keeps its unspecified parameters. */
        extern i32 (*t77[])(i32);
        i32 w7720 = t77[1](-5);
        i32 w7721 = (i32)(sizeof t77 / sizeof t77[0]);
        expect(7720, w7720, -14);
        expect(7721, w7721, 2);
    }
    expect(7820, t78[1]((i32)-5), -14);
    expect(7821, (i32)(sizeof t78 / sizeof t78[0]), 2);
    expect(7920, t79[1](-5), -14);
    expect(7921, (i32)(sizeof t79 / sizeof t79[0]), 2);
    expect(8020, t80[1]((i32)-5), -14);
    expect(8021, (i32)(sizeof t80 / sizeof t80[0]), 2);
    /* The definition of t81 fixed the bound and parameter list, so each of the sequences 81 to 88
       passes a bare argument and counts 2 whatever its second form is. */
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
    {
        extern i32 (*t86[2])();
        i32 w8620 = t86[1](-5);
        i32 w8621 = (i32)(sizeof t86 / sizeof t86[0]);
        expect(8620, w8620, -14);
        expect(8621, w8621, 2);
    }
    {
        /* The brackets are empty, and there are no initialisers on this line to count. The bound 2
           was fixed when the file-level definition was completed, and it is merged in here. */
        extern i32 (*t87[])(i32);
        i32 w8720 = t87[1](-5);
        i32 w8721 = (i32)(sizeof t87 / sizeof t87[0]);
        expect(8720, w8720, -14);
        expect(8721, w8721, 2);
    }
    expect(8820, t88[1](-5), -14);
    expect(8821, (i32)(sizeof t88 / sizeof t88[0]), 2);
    /* Both declarations of t89 leave the parameters open, so the cast stays even though the array
       holds triple from the start. */
    expect(8920, t89[1]((i32)-5), -14);
    expect(8921, (i32)(sizeof t89 / sizeof t89[0]), 2);
    expect(9020, t90[1]((i32)-5), -14);
    expect(9021, (i32)(sizeof t90 / sizeof t90[0]), 2);
    /* The second declaration of t91 adds the parameter list to an array that is already
       initialised; the elements are the same pointers, only the type used to call them is fuller. */
    expect(9120, t91[1](-5), -14);
    expect(9121, (i32)(sizeof t91 / sizeof t91[0]), 2);
    expect(9220, t92[1](-5), -14);
    expect(9221, (i32)(sizeof t92 / sizeof t92[0]), 2);
    expect(9320, t93[1]((i32)-5), -14);
}

/* Completes the sequences of two declarations with 93 to 96, then takes the middle stage of 97 to
   119. */
static void uses_2_5(void)
{
    expect(9321, (i32)(sizeof t93 / sizeof t93[0]), 2);
    {
        extern i32 (*t94[2])();
        i32 w9420 = t94[1]((i32)-5);
        i32 w9421 = (i32)(sizeof t94 / sizeof t94[0]);
        expect(9420, w9420, -14);
        expect(9421, w9421, 2);
    }
    {
        /* The parameter list is added in this block alone. The same array is called with a cast in
           uses_1_4, where only its definition is in view. */
        extern i32 (*t95[])(i32);
        i32 w9520 = t95[1](-5);
        i32 w9521 = (i32)(sizeof t95 / sizeof t95[0]);
        expect(9520, w9520, -14);
        expect(9521, w9521, 2);
    }
    expect(9620, t96[1]((i32)-5), -14);
    expect(9621, (i32)(sizeof t96 / sizeof t96[0]), 2);
    /* Sequences 97 to 106 have now seen the same form twice, so these checks repeat those of the
       first stage under new numbers. */
    expect(9720, t97[1]((i32)-5), -14);
    expect(9820, t98[1]((i32)-5), -14);
    expect(9920, t99[1]((i32)-5), -14);
    expect(10020, t100[1]((i32)-5), -14);
    expect(10120, t101[1]((i32)-5), -14);
    expect(10220, t102[1]((i32)-5), -14);
    expect(10320, t103[1]((i32)-5), -14);
    expect(10420, t104[1]((i32)-5), -14);
    expect(10520, t105[1]((i32)-5), -14);
    expect(10620, t106[1]((i32)-5), -14);
    /* With the bound 2 merged in, sequences 107 to 116 gain the count. Their calls still need the
       cast. */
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
    expect(11420, t114[1]((i32)-5), -14);
    expect(11421, (i32)(sizeof t114 / sizeof t114[0]), 2);
    expect(11520, t115[1]((i32)-5), -14);
    expect(11521, (i32)(sizeof t115 / sizeof t115[0]), 2);
    expect(11620, t116[1]((i32)-5), -14);
    expect(11621, (i32)(sizeof t116 / sizeof t116[0]), 2);
    /* The reverse of the group above: the parameter list is known and the bound is not, so the
       cast goes and there is no count. */
    expect(11720, t117[1](-5), -14);
    expect(11820, t118[1](-5), -14);
    expect(11920, t119[1](-5), -14);
}

/* Takes the middle stage of sequences 120 to 145 and must stay above the third declarations, which
   begin right after it. */
static void uses_2_6(void)
{
    expect(12020, t120[1](-5), -14);
    expect(12120, t121[1](-5), -14);
    expect(12220, t122[1](-5), -14);
    expect(12320, t123[1](-5), -14);
    expect(12420, t124[1](-5), -14);
    expect(12520, t125[1](-5), -14);
    expect(12620, t126[1](-5), -14);
    /* For sequences 127 to 136 the second declaration was made through PF, so both facts are in
       view already. */
    expect(12720, t127[1](-5), -14);
    expect(12721, (i32)(sizeof t127 / sizeof t127[0]), 2);
    expect(12820, t128[1](-5), -14);
    expect(12821, (i32)(sizeof t128 / sizeof t128[0]), 2);
    expect(12920, t129[1](-5), -14);
    expect(12921, (i32)(sizeof t129 / sizeof t129[0]), 2);
    expect(13020, t130[1](-5), -14);
    expect(13021, (i32)(sizeof t130 / sizeof t130[0]), 2);
    expect(13120, t131[1](-5), -14);
    expect(13121, (i32)(sizeof t131 / sizeof t131[0]), 2);
    expect(13220, t132[1](-5), -14);
    expect(13221, (i32)(sizeof t132 / sizeof t132[0]), 2);
    expect(13320, t133[1](-5), -14);
    expect(13321, (i32)(sizeof t133 / sizeof t133[0]), 2);
    expect(13420, t134[1](-5), -14);
    expect(13421, (i32)(sizeof t134 / sizeof t134[0]), 2);
    expect(13520, t135[1](-5), -14);
    expect(13521, (i32)(sizeof t135 / sizeof t135[0]), 2);
    expect(13620, t136[1](-5), -14);
    expect(13621, (i32)(sizeof t136 / sizeof t136[0]), 2);
    /* Sequences 137 to 145 saw PU as their second form, so the cast is still needed and the bound
       still unknown. */
    expect(13720, t137[1]((i32)-5), -14);
    expect(13820, t138[1]((i32)-5), -14);
    expect(13920, t139[1]((i32)-5), -14);
    expect(14020, t140[1]((i32)-5), -14);
    expect(14120, t141[1]((i32)-5), -14);
    expect(14220, t142[1]((i32)-5), -14);
    expect(14320, t143[1]((i32)-5), -14);
    expect(14420, t144[1]((i32)-5), -14);
    expect(14520, t145[1]((i32)-5), -14);
}

/* The third declarations start here and merge with the result of the first two. Sequences ending
   in a block's extern, such as 102, 103, 112 and 113, are missing from the list and get their last
   declaration inside the uses_3 functions. */
extern i32 (*t97[])();
extern i32 (*t98[2])();
extern i32 (*t99[])(i32);
extern PF t100[2];
extern PU t101[];
/* A tentative definition as the last form: it brings the bound 2 and the storage for t104, but no
   contents, so set_up has to fill it. */
i32 (*t104[2])();
/* Two declarations without a bound come before this one, and the initialisers complete the type to
   [2] while the written list supplies (i32). */
i32 (*t105[])(i32) = {triple, triple};
i32 (*t106[2])() = {triple, triple};
/* The bound of t107 came from the middle declaration, and the empty brackets on either side do not
   remove it. */
extern i32 (*t107[])();
extern i32 (*t108[2])();
extern i32 (*t109[])(i32);
extern PF t110[2];
extern PU t111[];
i32 (*t114[2])();
i32 (*t115[])(i32) = {triple, triple};
i32 (*t116[2])() = {triple, triple};
/* The parameter list of t117 came from the middle declaration and outlasts these empty
   parentheses; its bound is still unknown. */
extern i32 (*t117[])();
extern i32 (*t118[2])();
extern i32 (*t119[])(i32);
extern PF t120[2];
extern PU t121[];
i32 (*t124[2])();
i32 (*t125[])(i32) = {triple, triple};
i32 (*t126[2])() = {triple, triple};
/* After the middle form through PF the type of t127 is full, and this line leaves it so. */
extern i32 (*t127[])();
extern i32 (*t128[2])();
extern i32 (*t129[])(i32);
extern PF t130[2];
extern PU t131[];
i32 (*t134[2])();
i32 (*t135[])(i32) = {triple, triple};
i32 (*t136[2])() = {triple, triple};
/* None of the three declarations of t137 gives a bound or a parameter list, so its last check is
   still a cast call with no count. */
extern i32 (*t137[])();
extern i32 (*t138[2])();
extern i32 (*t139[])(i32);
extern PF t140[2];
extern PU t141[];
i32 (*t144[2])();
i32 (*t145[])(i32) = {triple, triple};

/* Checks sequences 97 to 119 after all three declarations, where a fact may come from the first,
   the middle or the last. */
static void uses_3_1(void)
{
    expect(9730, t97[1]((i32)-5), -14);
    expect(9830, t98[1]((i32)-5), -14);
    expect(9831, (i32)(sizeof t98 / sizeof t98[0]), 2);
    expect(9930, t99[1](-5), -14);
    expect(10030, t100[1](-5), -14);
    expect(10031, (i32)(sizeof t100 / sizeof t100[0]), 2);
    expect(10130, t101[1]((i32)-5), -14);
    {
        /* Both file-level declarations of t102 lack a bound, so this line is its only source, and
           the count has to be taken within the block. */
        extern i32 (*t102[2])();
        i32 w10230 = t102[1]((i32)-5);
        i32 w10231 = (i32)(sizeof t102 / sizeof t102[0]);
        expect(10230, w10230, -14);
        expect(10231, w10231, 2);
    }
    {
        extern i32 (*t103[])(i32);
        i32 w10330 = t103[1](-5);
        expect(10330, w10330, -14);
    }
    expect(10430, t104[1]((i32)-5), -14);
    expect(10431, (i32)(sizeof t104 / sizeof t104[0]), 2);
    expect(10530, t105[1](-5), -14);
    expect(10531, (i32)(sizeof t105 / sizeof t105[0]), 2);
    expect(10630, t106[1]((i32)-5), -14);
    expect(10631, (i32)(sizeof t106 / sizeof t106[0]), 2);
    expect(10730, t107[1]((i32)-5), -14);
    /* The 2 comes from the middle declaration of t107. A type taken from the newest declaration
       alone would be incomplete here. */
    expect(10731, (i32)(sizeof t107 / sizeof t107[0]), 2);
    expect(10830, t108[1]((i32)-5), -14);
    expect(10831, (i32)(sizeof t108 / sizeof t108[0]), 2);
    expect(10930, t109[1](-5), -14);
    expect(10931, (i32)(sizeof t109 / sizeof t109[0]), 2);
    expect(11030, t110[1](-5), -14);
    expect(11031, (i32)(sizeof t110 / sizeof t110[0]), 2);
    expect(11130, t111[1]((i32)-5), -14);
    expect(11131, (i32)(sizeof t111 / sizeof t111[0]), 2);
    {
        extern i32 (*t112[2])();
        i32 w11230 = t112[1]((i32)-5);
        i32 w11231 = (i32)(sizeof t112 / sizeof t112[0]);
        expect(11230, w11230, -14);
        expect(11231, w11231, 2);
    }
    {
        /* Three declarations are merged here: the bound comes from the middle one at file level
           and the parameter list from this one in the block. */
        extern i32 (*t113[])(i32);
        i32 w11330 = t113[1](-5);
        i32 w11331 = (i32)(sizeof t113 / sizeof t113[0]);
        expect(11330, w11330, -14);
        expect(11331, w11331, 2);
    }
    expect(11430, t114[1]((i32)-5), -14);
    expect(11431, (i32)(sizeof t114 / sizeof t114[0]), 2);
    expect(11530, t115[1](-5), -14);
    expect(11531, (i32)(sizeof t115 / sizeof t115[0]), 2);
    expect(11630, t116[1]((i32)-5), -14);
    expect(11631, (i32)(sizeof t116 / sizeof t116[0]), 2);
    /* The bare argument rests on the (i32) of the middle declaration of t117, as the first and the
       last have empty parentheses. */
    expect(11730, t117[1](-5), -14);
    expect(11830, t118[1](-5), -14);
    expect(11831, (i32)(sizeof t118 / sizeof t118[0]), 2);
    expect(11930, t119[1](-5), -14);
}

/* Checks sequences 120 to 141 after all three declarations. Up to 136 the parameter list was in
   view by the second declaration, so the calls take no cast; from 137 on it depends on the last
   form. */
static void uses_3_2(void)
{
    expect(12030, t120[1](-5), -14);
    expect(12031, (i32)(sizeof t120 / sizeof t120[0]), 2);
    expect(12130, t121[1](-5), -14);
    {
        /* Completes t122 with a bound, while the parameter list it is called through comes from
           the middle declaration. */
        extern i32 (*t122[2])();
        i32 w12230 = t122[1](-5);
        i32 w12231 = (i32)(sizeof t122 / sizeof t122[0]);
        expect(12230, w12230, -14);
        expect(12231, w12231, 2);
    }
    {
        /* Repeats the form of the middle declaration, so there is still no bound anywhere in view
           and only the call is checked. */
        extern i32 (*t123[])(i32);
        i32 w12330 = t123[1](-5);
        expect(12330, w12330, -14);
    }
    expect(12430, t124[1](-5), -14);
    expect(12431, (i32)(sizeof t124 / sizeof t124[0]), 2);
    expect(12530, t125[1](-5), -14);
    expect(12531, (i32)(sizeof t125 / sizeof t125[0]), 2);
    expect(12630, t126[1](-5), -14);
    expect(12631, (i32)(sizeof t126 / sizeof t126[0]), 2);
    expect(12730, t127[1](-5), -14);
    expect(12731, (i32)(sizeof t127 / sizeof t127[0]), 2);
    expect(12830, t128[1](-5), -14);
    expect(12831, (i32)(sizeof t128 / sizeof t128[0]), 2);
    expect(12930, t129[1](-5), -14);
    expect(12931, (i32)(sizeof t129 / sizeof t129[0]), 2);
    expect(13030, t130[1](-5), -14);
    expect(13031, (i32)(sizeof t130 / sizeof t130[0]), 2);
    expect(13130, t131[1](-5), -14);
    expect(13131, (i32)(sizeof t131 / sizeof t131[0]), 2);
    {
        extern i32 (*t132[2])();
        i32 w13230 = t132[1](-5);
        i32 w13231 = (i32)(sizeof t132 / sizeof t132[0]);
        expect(13230, w13230, -14);
        expect(13231, w13231, 2);
    }
    {
        /* This form has no bound of its own; the 2 counted below it was given through PF in the
           middle declaration. */
        extern i32 (*t133[])(i32);
        i32 w13330 = t133[1](-5);
        i32 w13331 = (i32)(sizeof t133 / sizeof t133[0]);
        expect(13330, w13330, -14);
        expect(13331, w13331, 2);
    }
    expect(13430, t134[1](-5), -14);
    expect(13431, (i32)(sizeof t134 / sizeof t134[0]), 2);
    expect(13530, t135[1](-5), -14);
    expect(13531, (i32)(sizeof t135 / sizeof t135[0]), 2);
    expect(13630, t136[1](-5), -14);
    expect(13631, (i32)(sizeof t136 / sizeof t136[0]), 2);
    /* After three forms without details the cast stays for sequences 137 and 138. From 139 on it
       depends on whether the last form names the parameter: 139 and 140 do, 141 does not. */
    expect(13730, t137[1]((i32)-5), -14);
    expect(13830, t138[1]((i32)-5), -14);
    expect(13831, (i32)(sizeof t138 / sizeof t138[0]), 2);
    expect(13930, t139[1](-5), -14);
    expect(14030, t140[1](-5), -14);
    expect(14031, (i32)(sizeof t140 / sizeof t140[0]), 2);
    expect(14130, t141[1]((i32)-5), -14);
}

/* Ends the third stage with sequences 142 to 145. */
static void uses_3_3(void)
{
    {
        extern i32 (*t142[2])();
        i32 w14230 = t142[1]((i32)-5);
        i32 w14231 = (i32)(sizeof t142 / sizeof t142[0]);
        expect(14230, w14230, -14);
        expect(14231, w14231, 2);
    }
    {
        extern i32 (*t143[])(i32);
        i32 w14330 = t143[1](-5);
        expect(14330, w14330, -14);
    }
    expect(14430, t144[1]((i32)-5), -14);
    expect(14431, (i32)(sizeof t144 / sizeof t144[0]), 2);
    /* Both facts come from the last declaration of t145: the (i32) written in it and the count of
       its two initialisers. */
    expect(14530, t145[1](-5), -14);
    expect(14531, (i32)(sizeof t145 / sizeof t145[0]), 2);
}

/* These give storage to the arrays that so far had only extern declarations. They state the bound
   and the parameter list in full, so they must stay below the last uses function: higher up they
   would complete the types under test. Having no initialisers, they start with null pointers,
   which set_up replaces at element 1. Arrays already defined above, such as t8, t9 and t10, are
   left out. */
i32 (*t1[2])(i32);
i32 (*t2[2])(i32);
i32 (*t3[2])(i32);
i32 (*t4[2])(i32);
i32 (*t5[2])(i32);
i32 (*t6[2])(i32);
i32 (*t7[2])(i32);
i32 (*t11[2])(i32);
i32 (*t12[2])(i32);
i32 (*t13[2])(i32);
i32 (*t14[2])(i32);
i32 (*t15[2])(i32);
i32 (*t16[2])(i32);
i32 (*t17[2])(i32);
i32 (*t21[2])(i32);
i32 (*t22[2])(i32);
i32 (*t23[2])(i32);
i32 (*t24[2])(i32);
i32 (*t25[2])(i32);
i32 (*t26[2])(i32);
i32 (*t27[2])(i32);
i32 (*t31[2])(i32);
i32 (*t32[2])(i32);
i32 (*t33[2])(i32);
i32 (*t34[2])(i32);
i32 (*t35[2])(i32);
i32 (*t36[2])(i32);
i32 (*t37[2])(i32);
i32 (*t41[2])(i32);
i32 (*t42[2])(i32);
i32 (*t43[2])(i32);
i32 (*t44[2])(i32);
i32 (*t45[2])(i32);
i32 (*t46[2])(i32);
i32 (*t47[2])(i32);
/* Sequences that began in a block need storage as well, since an extern declaration in a block
   reserves none. */
i32 (*t51[2])(i32);
i32 (*t52[2])(i32);
i32 (*t53[2])(i32);
i32 (*t54[2])(i32);
i32 (*t55[2])(i32);
i32 (*t56[2])(i32);
i32 (*t57[2])(i32);
i32 (*t61[2])(i32);
i32 (*t62[2])(i32);
i32 (*t63[2])(i32);
i32 (*t64[2])(i32);
i32 (*t65[2])(i32);
i32 (*t66[2])(i32);
i32 (*t67[2])(i32);
i32 (*t97[2])(i32);
i32 (*t98[2])(i32);
i32 (*t99[2])(i32);
i32 (*t100[2])(i32);
i32 (*t101[2])(i32);
i32 (*t102[2])(i32);
i32 (*t103[2])(i32);
i32 (*t107[2])(i32);
i32 (*t108[2])(i32);
i32 (*t109[2])(i32);
i32 (*t110[2])(i32);
i32 (*t111[2])(i32);
i32 (*t112[2])(i32);
i32 (*t113[2])(i32);
i32 (*t117[2])(i32);
i32 (*t118[2])(i32);
i32 (*t119[2])(i32);
i32 (*t120[2])(i32);
i32 (*t121[2])(i32);
i32 (*t122[2])(i32);
i32 (*t123[2])(i32);
i32 (*t127[2])(i32);
i32 (*t128[2])(i32);
i32 (*t129[2])(i32);
i32 (*t130[2])(i32);
i32 (*t131[2])(i32);
i32 (*t132[2])(i32);
i32 (*t133[2])(i32);
i32 (*t137[2])(i32);
i32 (*t138[2])(i32);
i32 (*t139[2])(i32);
i32 (*t140[2])(i32);
i32 (*t141[2])(i32);
i32 (*t142[2])(i32);
i32 (*t143[2])(i32);

/* Stores triple in element 1 of each array that has no initialiser, whether it was defined just
   above or by a tentative definition earlier. Arrays with initialisers, such as t9, t10 and t81 to
   t96, are skipped because they already hold it. A new array without an initialiser needs a line
   here, or its call would go through a null pointer. */
static void set_up(void)
{
    /* Only element 1 is set, as that is the one the uses call. Element 0 stays null, so an index
       worked out with the wrong element size would not find triple there. */
    t1[1] = triple;
    t2[1] = triple;
    t3[1] = triple;
    t4[1] = triple;
    t5[1] = triple;
    t6[1] = triple;
    t7[1] = triple;
    /* t8 got its storage from its own tentative definition, not from the list above, but it still
       starts out null. The same holds for t18, t28 and the others defined in that way. */
    t8[1] = triple;
    t11[1] = triple;
    t12[1] = triple;
    t13[1] = triple;
    t14[1] = triple;
    t15[1] = triple;
    t16[1] = triple;
    t17[1] = triple;
    t18[1] = triple;
    t21[1] = triple;
    t22[1] = triple;
    t23[1] = triple;
    t24[1] = triple;
    t25[1] = triple;
    t26[1] = triple;
    t27[1] = triple;
    t28[1] = triple;
    t31[1] = triple;
    t32[1] = triple;
    t33[1] = triple;
    t34[1] = triple;
    t35[1] = triple;
    t36[1] = triple;
    t37[1] = triple;
    t38[1] = triple;
    t41[1] = triple;
    t42[1] = triple;
    t43[1] = triple;
    t44[1] = triple;
    t45[1] = triple;
    t46[1] = triple;
    t47[1] = triple;
    t48[1] = triple;
    t51[1] = triple;
    t52[1] = triple;
    t53[1] = triple;
    t54[1] = triple;
    t55[1] = triple;
    t56[1] = triple;
    t57[1] = triple;
    t58[1] = triple;
    t61[1] = triple;
    t62[1] = triple;
    t63[1] = triple;
    t64[1] = triple;
    t65[1] = triple;
    t66[1] = triple;
    t67[1] = triple;
    t68[1] = triple;
    /* The arrays t71 to t78 were tentatively defined as their first declaration. The numbering
       then jumps to t97, as t79 to t96 are initialised. */
    t71[1] = triple;
    t72[1] = triple;
    t73[1] = triple;
    t74[1] = triple;
    t75[1] = triple;
    t76[1] = triple;
    t77[1] = triple;
    t78[1] = triple;
    t97[1] = triple;
    t98[1] = triple;
    t99[1] = triple;
    t100[1] = triple;
    t101[1] = triple;
    t102[1] = triple;
    t103[1] = triple;
    t104[1] = triple;
    t107[1] = triple;
    t108[1] = triple;
    t109[1] = triple;
    t110[1] = triple;
    t111[1] = triple;
    t112[1] = triple;
    t113[1] = triple;
    t114[1] = triple;
    t117[1] = triple;
    t118[1] = triple;
    t119[1] = triple;
    t120[1] = triple;
    t121[1] = triple;
    t122[1] = triple;
    t123[1] = triple;
    t124[1] = triple;
    t127[1] = triple;
    t128[1] = triple;
    t129[1] = triple;
    t130[1] = triple;
    t131[1] = triple;
    t132[1] = triple;
    t133[1] = triple;
    t134[1] = triple;
    t137[1] = triple;
    t138[1] = triple;
    t139[1] = triple;
    t140[1] = triple;
    t141[1] = triple;
    t142[1] = triple;
    t143[1] = triple;
    t144[1] = triple;
}

/* Runs the stages in the order of their numbers, so any reports of wrong uses come out in that
   order as well. */
int main(void)
{
    /* Must come before the first uses function, whose opening call already goes through t1[1]. */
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
    /* Printed after all the uses, so the two counts cover the whole run. They carry the outcome,
       as the exit status is 0 whatever they are. */
    show("checks", checks);
    show("failures", failures);
    return 0;
}
