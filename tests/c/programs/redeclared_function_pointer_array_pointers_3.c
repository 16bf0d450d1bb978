/* Every sequence of two and three declarations of a pointer to an array of function pointers (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 3: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

/* Forms used in the sequence comments, as the declarations spell them: P writes [] with (i32), T
   writes PF with [2], N writes [] with (), S writes [2] with (). A b in front puts the declaration
   in a block, a t drops extern and leaves out an initialiser, and a d adds the initialiser &table.
   So P supplies only the parameter list, S only the bound, T both and N neither. */
typedef i32 FT(i32);
typedef i32 FU();
/* Element type of the T form. "PF (*q53)[2]" declares the same type as "i32 (*(*q53)[2])(i32)", so
   a declaration through the typedef may be mixed with written-out ones of the same identifier. */
typedef i32 (*PF)(i32);
typedef i32 (*PU)();
typedef char A4[4];
typedef char AU[];
typedef char R3[3];

/* Counts calls of expect, passing or failing. With 114 sequences, at most three stages each and at
   most two uses a stage, it cannot pass 114 * 3 * 2 = 684, which an i16 holds easily. */
static i16 checks;
/* Raised by expect on a mismatch and never reset, so one failing use does not stop or hide the
   ones after it. */
static i16 failures;

/* The value shows that a call arrived with its argument whole: triple(-5) is -5 * 3 + 1 = -14,
   which is what each call check wants. A change to this formula means changing that wanted value
   in all the groups. */
static i32 triple(i32 x)
{
    return x * 3 + 1;
}

/* The one object the q pointers are aimed at, by an initialiser or by set_up. Its length is the 2
   that the sizeof checks want, and it must stay 2 for &table to be compatible with the
   declarations that write [2]. Both entries are triple, so a call through element 1 gives -14 only
   if the index steps by exactly one function pointer. */
static i32 (*table[2])(i32) = {triple, triple};
static char row[3] = {1, 2, 3};

/* A use whose value is not the one wanted prints its number and the value. */
static void expect(i16 use, i32 got, i32 want)
{
    /* Counted before the comparison, so the total printed by main includes the failing uses. */
    checks++;
    if (got != want) {
        failures++;
        /* The number leads back to the declaration concerned: 4731 is sequence 47, after its third
           declaration, the sizeof check. The largest number passed is 11431, so it fits the i16
           parameter. */
        show("wrong use", use);
        /* The cast keeps the bit pattern of a negative value, so a result of -14 would be shown as
           FFFFFFF2. */
        show_hex32("value", (u32)got);
    }
}

/* 1: P P dP */
extern i32 (*(*q1)[])(i32);
/* 2: P P dN */
extern i32 (*(*q2)[])(i32);
/* 3: P T N */
extern i32 (*(*q3)[])(i32);
/* 4: P T S */
extern i32 (*(*q4)[])(i32);
/* 5: P T P */
extern i32 (*(*q5)[])(i32);
/* 6: P T T */
extern i32 (*(*q6)[])(i32);
/* 7: P T bP */
extern i32 (*(*q7)[])(i32);
/* 8: P T bS */
extern i32 (*(*q8)[])(i32);
/* 9: P T tN */
extern i32 (*(*q9)[])(i32);
/* 10: P T dP */
extern i32 (*(*q10)[])(i32);
/* 11: P T dN */
extern i32 (*(*q11)[])(i32);
/* 12: P bP N */
extern i32 (*(*q12)[])(i32);
/* 13: P bP S */
extern i32 (*(*q13)[])(i32);
/* 14: P bP P */
extern i32 (*(*q14)[])(i32);
/* 15: P bP T */
extern i32 (*(*q15)[])(i32);
/* 16: P bP bP */
extern i32 (*(*q16)[])(i32);
/* 17: P bP bS */
extern i32 (*(*q17)[])(i32);
/* 18: P bP tN */
extern i32 (*(*q18)[])(i32);
/* 19: P bP dP */
extern i32 (*(*q19)[])(i32);
/* 20: P bP dN */
extern i32 (*(*q20)[])(i32);
/* 21: P bS N */
extern i32 (*(*q21)[])(i32);
/* 22: P bS S */
extern i32 (*(*q22)[])(i32);
/* 23: P bS P */
extern i32 (*(*q23)[])(i32);
/* 24: P bS T */
extern i32 (*(*q24)[])(i32);
/* 25: P bS bP */
extern i32 (*(*q25)[])(i32);
/* 26: P bS bS */
extern i32 (*(*q26)[])(i32);
/* 27: P bS tN */
extern i32 (*(*q27)[])(i32);
/* 28: P bS dP */
extern i32 (*(*q28)[])(i32);
/* 29: P bS dN */
extern i32 (*(*q29)[])(i32);
/* 30: P tN N */
extern i32 (*(*q30)[])(i32);
/* 31: P tN S */
extern i32 (*(*q31)[])(i32);
/* 32: P tN P */
extern i32 (*(*q32)[])(i32);
/* 33: P tN T */
extern i32 (*(*q33)[])(i32);
/* 34: P tN bP */
extern i32 (*(*q34)[])(i32);
/* 35: P tN bS */
extern i32 (*(*q35)[])(i32);
/* 36: P tN tN */
extern i32 (*(*q36)[])(i32);
/* 37: P tN dP */
extern i32 (*(*q37)[])(i32);
/* 38: P tN dN */
extern i32 (*(*q38)[])(i32);
/* 39: P dP N */
extern i32 (*(*q39)[])(i32);
/* 40: P dP S */
extern i32 (*(*q40)[])(i32);
/* 41: P dP P */
extern i32 (*(*q41)[])(i32);
/* 42: P dP T */
extern i32 (*(*q42)[])(i32);
/* 43: P dP bP */
extern i32 (*(*q43)[])(i32);
/* 44: P dP bS */
extern i32 (*(*q44)[])(i32);
/* 45: P dP tN */
extern i32 (*(*q45)[])(i32);
/* 46: P dN N */
extern i32 (*(*q46)[])(i32);
/* 47: P dN S */
extern i32 (*(*q47)[])(i32);
/* 48: P dN P */
extern i32 (*(*q48)[])(i32);
/* 49: P dN T */
extern i32 (*(*q49)[])(i32);
/* 50: P dN bP */
extern i32 (*(*q50)[])(i32);
/* 51: P dN bS */
extern i32 (*(*q51)[])(i32);
/* 52: P dN tN */
extern i32 (*(*q52)[])(i32);
/* 53: T N N */
extern PF (*q53)[2];
/* 54: T N S */
extern PF (*q54)[2];
/* 55: T N P */
extern PF (*q55)[2];
/* 56: T N T */
extern PF (*q56)[2];
/* 57: T N bP */
extern PF (*q57)[2];
/* 58: T N bS */
extern PF (*q58)[2];
/* 59: T N tN */
extern PF (*q59)[2];
/* 60: T N dP */
extern PF (*q60)[2];
/* 61: T N dN */
extern PF (*q61)[2];
/* 62: T S N */
extern PF (*q62)[2];
/* 63: T S S */
extern PF (*q63)[2];
/* 64: T S P */
extern PF (*q64)[2];
/* 65: T S T */
extern PF (*q65)[2];
/* 66: T S bP */
extern PF (*q66)[2];
/* 67: T S bS */
extern PF (*q67)[2];
/* 68: T S tN */
extern PF (*q68)[2];
/* 69: T S dP */
extern PF (*q69)[2];
/* 70: T S dN */
extern PF (*q70)[2];
/* 71: T P N */
extern PF (*q71)[2];
/* 72: T P S */
extern PF (*q72)[2];
/* 73: T P P */
extern PF (*q73)[2];
/* 74: T P T */
extern PF (*q74)[2];
/* 75: T P bP */
extern PF (*q75)[2];
/* 76: T P bS */
extern PF (*q76)[2];
/* 77: T P tN */
extern PF (*q77)[2];
/* 78: T P dP */
extern PF (*q78)[2];
/* 79: T P dN */
extern PF (*q79)[2];
/* 80: T T N */
extern PF (*q80)[2];
/* 81: T T S */
extern PF (*q81)[2];
/* 82: T T P */
extern PF (*q82)[2];
/* 83: T T T */
extern PF (*q83)[2];
/* 84: T T bP */
extern PF (*q84)[2];
/* 85: T T bS */
extern PF (*q85)[2];
/* 86: T T tN */
extern PF (*q86)[2];
/* 87: T T dP */
extern PF (*q87)[2];
/* 88: T T dN */
extern PF (*q88)[2];
/* 89: T bP N */
extern PF (*q89)[2];
/* 90: T bP S */
extern PF (*q90)[2];
/* 91: T bP P */
extern PF (*q91)[2];
/* 92: T bP T */
extern PF (*q92)[2];
/* 93: T bP bP */
extern PF (*q93)[2];
/* 94: T bP bS */
extern PF (*q94)[2];
/* 95: T bP tN */
extern PF (*q95)[2];
/* 96: T bP dP */
extern PF (*q96)[2];
/* 97: T bP dN */
extern PF (*q97)[2];
/* 98: T bS N */
extern PF (*q98)[2];
/* 99: T bS S */
extern PF (*q99)[2];
/* 100: T bS P */
extern PF (*q100)[2];
/* 101: T bS T */
extern PF (*q101)[2];
/* 102: T bS bP */
extern PF (*q102)[2];
/* 103: T bS bS */
extern PF (*q103)[2];
/* 104: T bS tN */
extern PF (*q104)[2];
/* 105: T bS dP */
extern PF (*q105)[2];
/* 106: T bS dN */
extern PF (*q106)[2];
/* 107: T tN N */
extern PF (*q107)[2];
/* 108: T tN S */
extern PF (*q108)[2];
/* 109: T tN P */
extern PF (*q109)[2];
/* 110: T tN T */
extern PF (*q110)[2];
/* 111: T tN bP */
extern PF (*q111)[2];
/* 112: T tN bS */
extern PF (*q112)[2];
/* 113: T tN tN */
extern PF (*q113)[2];
/* 114: T tN dP */
extern PF (*q114)[2];

/* Uses after the first declaration only. A use is numbered sequence * 100 + stage * 10 + kind,
   where kind 0 is a call and 1 a sizeof, so 110 is the call of sequence 1 at stage 1. The place of
   this function in the file matters: an identifier's type is composed from the declarations seen
   so far, so moving it below the second declarations would test a different type. */
static void uses_1_1(void)
{
    /* *q1 is an array of unknown bound. It can still be indexed, because finding element 1 needs
       the size of an element and not the length of the array. There is no sizeof check for q1 to
       q52 at this stage, since sizeof may not be applied to an incomplete array type. */
    expect(110, (*q1)[1](-5), -14);
    expect(210, (*q2)[1](-5), -14);
    expect(310, (*q3)[1](-5), -14);
    expect(410, (*q4)[1](-5), -14);
    expect(510, (*q5)[1](-5), -14);
    expect(610, (*q6)[1](-5), -14);
    expect(710, (*q7)[1](-5), -14);
    expect(810, (*q8)[1](-5), -14);
    expect(910, (*q9)[1](-5), -14);
    expect(1010, (*q10)[1](-5), -14);
    expect(1110, (*q11)[1](-5), -14);
    expect(1210, (*q12)[1](-5), -14);
    expect(1310, (*q13)[1](-5), -14);
    expect(1410, (*q14)[1](-5), -14);
    expect(1510, (*q15)[1](-5), -14);
    expect(1610, (*q16)[1](-5), -14);
    expect(1710, (*q17)[1](-5), -14);
    expect(1810, (*q18)[1](-5), -14);
    expect(1910, (*q19)[1](-5), -14);
    expect(2010, (*q20)[1](-5), -14);
    expect(2110, (*q21)[1](-5), -14);
    expect(2210, (*q22)[1](-5), -14);
    expect(2310, (*q23)[1](-5), -14);
    expect(2410, (*q24)[1](-5), -14);
    expect(2510, (*q25)[1](-5), -14);
    expect(2610, (*q26)[1](-5), -14);
    expect(2710, (*q27)[1](-5), -14);
    expect(2810, (*q28)[1](-5), -14);
    expect(2910, (*q29)[1](-5), -14);
    expect(3010, (*q30)[1](-5), -14);
    expect(3110, (*q31)[1](-5), -14);
    expect(3210, (*q32)[1](-5), -14);
    expect(3310, (*q33)[1](-5), -14);
    expect(3410, (*q34)[1](-5), -14);
    expect(3510, (*q35)[1](-5), -14);
    expect(3610, (*q36)[1](-5), -14);
    expect(3710, (*q37)[1](-5), -14);
    expect(3810, (*q38)[1](-5), -14);
    expect(3910, (*q39)[1](-5), -14);
    expect(4010, (*q40)[1](-5), -14);
}

/* Crosses from the sequences that begin with P (up to q52) to those that begin with T (from q53).
   The latter know their bound from the start, so from there each pointer gets two checks instead
   of one. */
static void uses_1_2(void)
{
    expect(4110, (*q41)[1](-5), -14);
    expect(4210, (*q42)[1](-5), -14);
    expect(4310, (*q43)[1](-5), -14);
    expect(4410, (*q44)[1](-5), -14);
    expect(4510, (*q45)[1](-5), -14);
    expect(4610, (*q46)[1](-5), -14);
    expect(4710, (*q47)[1](-5), -14);
    expect(4810, (*q48)[1](-5), -14);
    expect(4910, (*q49)[1](-5), -14);
    expect(5010, (*q50)[1](-5), -14);
    expect(5110, (*q51)[1](-5), -14);
    expect(5210, (*q52)[1](-5), -14);
    expect(5310, (*q53)[1](-5), -14);
    /* The size of the whole array over the size of one element, 2 * sizeof(PF) / sizeof(PF) = 2,
       whatever size a function pointer has. The operands are not evaluated, so this checks the
       type alone, while the call above it checks the value held in the pointer. */
    expect(5311, (i32)(sizeof *q53 / sizeof (*q53)[0]), 2);
    expect(5410, (*q54)[1](-5), -14);
    expect(5411, (i32)(sizeof *q54 / sizeof (*q54)[0]), 2);
    expect(5510, (*q55)[1](-5), -14);
    expect(5511, (i32)(sizeof *q55 / sizeof (*q55)[0]), 2);
    expect(5610, (*q56)[1](-5), -14);
    expect(5611, (i32)(sizeof *q56 / sizeof (*q56)[0]), 2);
    expect(5710, (*q57)[1](-5), -14);
    expect(5711, (i32)(sizeof *q57 / sizeof (*q57)[0]), 2);
    expect(5810, (*q58)[1](-5), -14);
    expect(5811, (i32)(sizeof *q58 / sizeof (*q58)[0]), 2);
    expect(5910, (*q59)[1](-5), -14);
    expect(5911, (i32)(sizeof *q59 / sizeof (*q59)[0]), 2);
    expect(6010, (*q60)[1](-5), -14);
    expect(6011, (i32)(sizeof *q60 / sizeof (*q60)[0]), 2);
    expect(6110, (*q61)[1](-5), -14);
    expect(6111, (i32)(sizeof *q61 / sizeof (*q61)[0]), 2);
    expect(6210, (*q62)[1](-5), -14);
    expect(6211, (i32)(sizeof *q62 / sizeof (*q62)[0]), 2);
    expect(6310, (*q63)[1](-5), -14);
    expect(6311, (i32)(sizeof *q63 / sizeof (*q63)[0]), 2);
    expect(6410, (*q64)[1](-5), -14);
    expect(6411, (i32)(sizeof *q64 / sizeof (*q64)[0]), 2);
    expect(6510, (*q65)[1](-5), -14);
    expect(6511, (i32)(sizeof *q65 / sizeof (*q65)[0]), 2);
    expect(6610, (*q66)[1](-5), -14);
    expect(6611, (i32)(sizeof *q66 / sizeof (*q66)[0]), 2);
}

/* These pointers, q67 to q86, start with the full type, so their results here are the baseline.
   The later declarations of the same names may write less, yet must still give -14 and 2 at stages
   2 and 3. */
static void uses_1_3(void)
{
    expect(6710, (*q67)[1](-5), -14);
    expect(6711, (i32)(sizeof *q67 / sizeof (*q67)[0]), 2);
    expect(6810, (*q68)[1](-5), -14);
    expect(6811, (i32)(sizeof *q68 / sizeof (*q68)[0]), 2);
    expect(6910, (*q69)[1](-5), -14);
    expect(6911, (i32)(sizeof *q69 / sizeof (*q69)[0]), 2);
    expect(7010, (*q70)[1](-5), -14);
    expect(7011, (i32)(sizeof *q70 / sizeof (*q70)[0]), 2);
    expect(7110, (*q71)[1](-5), -14);
    expect(7111, (i32)(sizeof *q71 / sizeof (*q71)[0]), 2);
    expect(7210, (*q72)[1](-5), -14);
    expect(7211, (i32)(sizeof *q72 / sizeof (*q72)[0]), 2);
    expect(7310, (*q73)[1](-5), -14);
    expect(7311, (i32)(sizeof *q73 / sizeof (*q73)[0]), 2);
    expect(7410, (*q74)[1](-5), -14);
    expect(7411, (i32)(sizeof *q74 / sizeof (*q74)[0]), 2);
    expect(7510, (*q75)[1](-5), -14);
    expect(7511, (i32)(sizeof *q75 / sizeof (*q75)[0]), 2);
    expect(7610, (*q76)[1](-5), -14);
    expect(7611, (i32)(sizeof *q76 / sizeof (*q76)[0]), 2);
    expect(7710, (*q77)[1](-5), -14);
    expect(7711, (i32)(sizeof *q77 / sizeof (*q77)[0]), 2);
    expect(7810, (*q78)[1](-5), -14);
    expect(7811, (i32)(sizeof *q78 / sizeof (*q78)[0]), 2);
    expect(7910, (*q79)[1](-5), -14);
    expect(7911, (i32)(sizeof *q79 / sizeof (*q79)[0]), 2);
    expect(8010, (*q80)[1](-5), -14);
    expect(8011, (i32)(sizeof *q80 / sizeof (*q80)[0]), 2);
    expect(8110, (*q81)[1](-5), -14);
    expect(8111, (i32)(sizeof *q81 / sizeof (*q81)[0]), 2);
    expect(8210, (*q82)[1](-5), -14);
    expect(8211, (i32)(sizeof *q82 / sizeof (*q82)[0]), 2);
    expect(8310, (*q83)[1](-5), -14);
    expect(8311, (i32)(sizeof *q83 / sizeof (*q83)[0]), 2);
    expect(8410, (*q84)[1](-5), -14);
    expect(8411, (i32)(sizeof *q84 / sizeof (*q84)[0]), 2);
    expect(8510, (*q85)[1](-5), -14);
    expect(8511, (i32)(sizeof *q85 / sizeof (*q85)[0]), 2);
    expect(8610, (*q86)[1](-5), -14);
    expect(8611, (i32)(sizeof *q86 / sizeof (*q86)[0]), 2);
}

/* For q89 to q106 the second declaration stands inside a block, so the file-level type used here
   is also the one those blocks start from. */
static void uses_1_4(void)
{
    expect(8710, (*q87)[1](-5), -14);
    expect(8711, (i32)(sizeof *q87 / sizeof (*q87)[0]), 2);
    expect(8810, (*q88)[1](-5), -14);
    expect(8811, (i32)(sizeof *q88 / sizeof (*q88)[0]), 2);
    expect(8910, (*q89)[1](-5), -14);
    expect(8911, (i32)(sizeof *q89 / sizeof (*q89)[0]), 2);
    expect(9010, (*q90)[1](-5), -14);
    expect(9011, (i32)(sizeof *q90 / sizeof (*q90)[0]), 2);
    expect(9110, (*q91)[1](-5), -14);
    expect(9111, (i32)(sizeof *q91 / sizeof (*q91)[0]), 2);
    expect(9210, (*q92)[1](-5), -14);
    expect(9211, (i32)(sizeof *q92 / sizeof (*q92)[0]), 2);
    expect(9310, (*q93)[1](-5), -14);
    expect(9311, (i32)(sizeof *q93 / sizeof (*q93)[0]), 2);
    expect(9410, (*q94)[1](-5), -14);
    expect(9411, (i32)(sizeof *q94 / sizeof (*q94)[0]), 2);
    expect(9510, (*q95)[1](-5), -14);
    expect(9511, (i32)(sizeof *q95 / sizeof (*q95)[0]), 2);
    expect(9610, (*q96)[1](-5), -14);
    expect(9611, (i32)(sizeof *q96 / sizeof (*q96)[0]), 2);
    expect(9710, (*q97)[1](-5), -14);
    expect(9711, (i32)(sizeof *q97 / sizeof (*q97)[0]), 2);
    expect(9810, (*q98)[1](-5), -14);
    expect(9811, (i32)(sizeof *q98 / sizeof (*q98)[0]), 2);
    expect(9910, (*q99)[1](-5), -14);
    expect(9911, (i32)(sizeof *q99 / sizeof (*q99)[0]), 2);
    expect(10010, (*q100)[1](-5), -14);
    expect(10011, (i32)(sizeof *q100 / sizeof (*q100)[0]), 2);
    expect(10110, (*q101)[1](-5), -14);
    expect(10111, (i32)(sizeof *q101 / sizeof (*q101)[0]), 2);
    expect(10210, (*q102)[1](-5), -14);
    expect(10211, (i32)(sizeof *q102 / sizeof (*q102)[0]), 2);
    expect(10310, (*q103)[1](-5), -14);
    expect(10311, (i32)(sizeof *q103 / sizeof (*q103)[0]), 2);
    expect(10410, (*q104)[1](-5), -14);
    expect(10411, (i32)(sizeof *q104 / sizeof (*q104)[0]), 2);
    expect(10510, (*q105)[1](-5), -14);
    expect(10511, (i32)(sizeof *q105 / sizeof (*q105)[0]), 2);
    expect(10610, (*q106)[1](-5), -14);
    expect(10611, (i32)(sizeof *q106 / sizeof (*q106)[0]), 2);
}

/* Last group of stage 1. It has to stay above the second declarations that follow, some of which,
   such as the one of q107, are also definitions. */
static void uses_1_5(void)
{
    expect(10710, (*q107)[1](-5), -14);
    expect(10711, (i32)(sizeof *q107 / sizeof (*q107)[0]), 2);
    expect(10810, (*q108)[1](-5), -14);
    expect(10811, (i32)(sizeof *q108 / sizeof (*q108)[0]), 2);
    expect(10910, (*q109)[1](-5), -14);
    expect(10911, (i32)(sizeof *q109 / sizeof (*q109)[0]), 2);
    expect(11010, (*q110)[1](-5), -14);
    expect(11011, (i32)(sizeof *q110 / sizeof (*q110)[0]), 2);
    expect(11110, (*q111)[1](-5), -14);
    expect(11111, (i32)(sizeof *q111 / sizeof (*q111)[0]), 2);
    expect(11210, (*q112)[1](-5), -14);
    expect(11211, (i32)(sizeof *q112 / sizeof (*q112)[0]), 2);
    expect(11310, (*q113)[1](-5), -14);
    expect(11311, (i32)(sizeof *q113 / sizeof (*q113)[0]), 2);
    expect(11410, (*q114)[1](-5), -14);
    expect(11411, (i32)(sizeof *q114 / sizeof (*q114)[0]), 2);
}

/* Second declarations, for the sequences that make theirs at file level. Those of q12 to q29 and
   q89 to q106 are in the blocks of the uses_2 functions instead. Redeclaring is allowed because
   the types are compatible: [] agrees with [2], and () agrees with (i32) as i32 is not changed by
   the default argument promotions. */
extern i32 (*(*q1)[])(i32);
extern i32 (*(*q2)[])(i32);
/* For q3 to q11 the T form adds the bound that the first declaration left open, so from this point
   sizeof may be applied to *q3. That is why use 321 exists and a use 311 does not. */
extern PF (*q3)[2];
extern PF (*q4)[2];
extern PF (*q5)[2];
extern PF (*q6)[2];
extern PF (*q7)[2];
extern PF (*q8)[2];
extern PF (*q9)[2];
extern PF (*q10)[2];
extern PF (*q11)[2];
/* No extern and no initialiser makes these tentative definitions. Their composite type takes (i32)
   from the first declaration, but neither declaration gives a bound, so it stays unknown. q37 and
   q38 receive an initialiser in their third declaration; q30 to q36 do not, so they start as null
   pointers and rely on set_up. */
i32 (*(*q30)[])();
i32 (*(*q31)[])();
i32 (*(*q32)[])();
i32 (*(*q33)[])();
i32 (*(*q34)[])();
i32 (*(*q35)[])();
i32 (*(*q36)[])();
i32 (*(*q37)[])();
i32 (*(*q38)[])();
/* Definitions with an initialiser. &table is an address constant, so the pointer is valid before
   main runs and set_up leaves these out. An identifier may have just one initialised definition,
   so the third declarations of q39 to q45 carry no initialiser. */
i32 (*(*q39)[2])(i32) = &table;
i32 (*(*q40)[2])(i32) = &table;
i32 (*(*q41)[2])(i32) = &table;
i32 (*(*q42)[2])(i32) = &table;
i32 (*(*q43)[2])(i32) = &table;
i32 (*(*q44)[2])(i32) = &table;
i32 (*(*q45)[2])(i32) = &table;
/* The initialiser points at an array of two, but that does not complete the type. An array defined
   with [] takes its length from its initialiser, whereas here the [] belongs to the pointed-to
   type, so sizeof *q46 stays invalid after this line. */
i32 (*(*q46)[])() = &table;
i32 (*(*q47)[])() = &table;
i32 (*(*q48)[])() = &table;
i32 (*(*q49)[])() = &table;
i32 (*(*q50)[])() = &table;
i32 (*(*q51)[])() = &table;
i32 (*(*q52)[])() = &table;
/* N after T: this declaration writes neither a bound nor a parameter list, and the composite type
   keeps both from the first one. A compiler that replaced the old type with the new one would lose
   them, and uses 5320 and 5321 depend on them. */
extern i32 (*(*q53)[])();
extern i32 (*(*q54)[])();
extern i32 (*(*q55)[])();
extern i32 (*(*q56)[])();
extern i32 (*(*q57)[])();
extern i32 (*(*q58)[])();
extern i32 (*(*q59)[])();
extern i32 (*(*q60)[])();
extern i32 (*(*q61)[])();
/* S after T: the bound is written in both declarations, while the parameter list survives only
   through the first. The call checks of q62 to q70 at stage 2 depend on that list. */
extern i32 (*(*q62)[2])();
extern i32 (*(*q63)[2])();
extern i32 (*(*q64)[2])();
extern i32 (*(*q65)[2])();
extern i32 (*(*q66)[2])();
extern i32 (*(*q67)[2])();
extern i32 (*(*q68)[2])();
extern i32 (*(*q69)[2])();
extern i32 (*(*q70)[2])();
/* P after T is the opposite case: the parameter list is written again and the bound survives only
   through the first declaration, so for q71 to q79 it is the sizeof check that depends on the
   composite type. */
extern i32 (*(*q71)[])(i32);
extern i32 (*(*q72)[])(i32);
extern i32 (*(*q73)[])(i32);
extern i32 (*(*q74)[])(i32);
extern i32 (*(*q75)[])(i32);
extern i32 (*(*q76)[])(i32);
extern i32 (*(*q77)[])(i32);
extern i32 (*(*q78)[])(i32);
extern i32 (*(*q79)[])(i32);
/* T after T repeats the same complete type, so the composite equals both declarations. For q80 to
   q88 a difference can come only from the third one. */
extern PF (*q80)[2];
extern PF (*q81)[2];
extern PF (*q82)[2];
extern PF (*q83)[2];
extern PF (*q84)[2];
extern PF (*q85)[2];
extern PF (*q86)[2];
extern PF (*q87)[2];
extern PF (*q88)[2];
/* Tentative definitions that write the least there is to write, after a first declaration that
   wrote everything. The objects still have the type pointer to an array of two with (i32). Of
   these only q114 gets an initialiser later; q107 to q113 are filled in by set_up. */
i32 (*(*q107)[])();
i32 (*(*q108)[])();
i32 (*(*q109)[])();
i32 (*(*q110)[])();
i32 (*(*q111)[])();
i32 (*(*q112)[])();
i32 (*(*q113)[])();
i32 (*(*q114)[])();

/* Uses after the second declaration; the tens digit of the numbers is now 2. The second
   declarations at file level lie above this function, and the ones made in a block are written
   right before the use that tests them. */
static void uses_2_1(void)
{
    /* q1 and q2 have now been declared twice as P. Two unknown bounds compose to an unknown bound,
       so they still get a call check only, unlike q3 to q11 below. */
    expect(120, (*q1)[1](-5), -14);
    expect(220, (*q2)[1](-5), -14);
    expect(320, (*q3)[1](-5), -14);
    expect(321, (i32)(sizeof *q3 / sizeof (*q3)[0]), 2);
    expect(420, (*q4)[1](-5), -14);
    expect(421, (i32)(sizeof *q4 / sizeof (*q4)[0]), 2);
    expect(520, (*q5)[1](-5), -14);
    expect(521, (i32)(sizeof *q5 / sizeof (*q5)[0]), 2);
    expect(620, (*q6)[1](-5), -14);
    expect(621, (i32)(sizeof *q6 / sizeof (*q6)[0]), 2);
    expect(720, (*q7)[1](-5), -14);
    expect(721, (i32)(sizeof *q7 / sizeof (*q7)[0]), 2);
    expect(820, (*q8)[1](-5), -14);
    expect(821, (i32)(sizeof *q8 / sizeof (*q8)[0]), 2);
    expect(920, (*q9)[1](-5), -14);
    expect(921, (i32)(sizeof *q9 / sizeof (*q9)[0]), 2);
    expect(1020, (*q10)[1](-5), -14);
    expect(1021, (i32)(sizeof *q10 / sizeof (*q10)[0]), 2);
    expect(1120, (*q11)[1](-5), -14);
    expect(1121, (i32)(sizeof *q11 / sizeof (*q11)[0]), 2);
    {
        /* An extern declaration in a block names the same object as the file-level one. Because
           that earlier declaration is visible here, the type inside the block is the composite of
           the two, and it holds only until the closing brace. */
        extern i32 (*(*q12)[])(i32);
        /* The use is made in an initialiser and its result is checked afterwards. This keeps the
           declarations of a block ahead of its statements, and lets a further declaration follow a
           use within the same block. */
        i32 w1220 = (*q12)[1](-5);
        expect(1220, w1220, -14);
    }
    {
        extern i32 (*(*q13)[])(i32);
        i32 w1320 = (*q13)[1](-5);
        expect(1320, w1320, -14);
    }
    {
        extern i32 (*(*q14)[])(i32);
        i32 w1420 = (*q14)[1](-5);
        expect(1420, w1420, -14);
    }
    {
        extern i32 (*(*q15)[])(i32);
        i32 w1520 = (*q15)[1](-5);
        expect(1520, w1520, -14);
    }
    {
        extern i32 (*(*q16)[])(i32);
        i32 w1620 = (*q16)[1](-5);
        /* Second block declaration of the same name, allowed because both have linkage. w1620 was
           computed before it and w1630 after it, so stages 2 and 3 of sequence 16 are both tested
           in this block and uses_3_1 has no entry for q16. */
        extern i32 (*(*q16)[])(i32);
        i32 w1630 = (*q16)[1](-5);
        expect(1620, w1620, -14);
        expect(1630, w1630, -14);
    }
    {
        extern i32 (*(*q17)[])(i32);
        i32 w1720 = (*q17)[1](-5);
        /* The bound arrives halfway through the block. Before this line *q17 is incomplete, so
           there is no w1721; after it sizeof is allowed and w1731 must be 2. The line writes no
           parameter list, so the one used by w1730 comes from the earlier declarations. */
        extern i32 (*(*q17)[2])();
        i32 w1730 = (*q17)[1](-5);
        i32 w1731 = (i32)(sizeof *q17 / sizeof (*q17)[0]);
        expect(1720, w1720, -14);
        expect(1730, w1730, -14);
        expect(1731, w1731, 2);
    }
    {
        extern i32 (*(*q18)[])(i32);
        i32 w1820 = (*q18)[1](-5);
        expect(1820, w1820, -14);
    }
    {
        extern i32 (*(*q19)[])(i32);
        i32 w1920 = (*q19)[1](-5);
        expect(1920, w1920, -14);
    }
    {
        extern i32 (*(*q20)[])(i32);
        i32 w2020 = (*q20)[1](-5);
        expect(2020, w2020, -14);
    }
    {
        /* Bound from this line, parameter list from the file-level declaration. Where int is
           narrower than i32, the list is what makes the call convert -5 to a full i32; without it
           the argument would be passed as an int and triple would read the wrong size. */
        extern i32 (*(*q21)[2])();
        i32 w2120 = (*q21)[1](-5);
        i32 w2121 = (i32)(sizeof *q21 / sizeof (*q21)[0]);
        expect(2120, w2120, -14);
        expect(2121, w2121, 2);
    }
    {
        extern i32 (*(*q22)[2])();
        i32 w2220 = (*q22)[1](-5);
        i32 w2221 = (i32)(sizeof *q22 / sizeof (*q22)[0]);
        expect(2220, w2220, -14);
        expect(2221, w2221, 2);
    }
    {
        extern i32 (*(*q23)[2])();
        i32 w2320 = (*q23)[1](-5);
        i32 w2321 = (i32)(sizeof *q23 / sizeof (*q23)[0]);
        expect(2320, w2320, -14);
        expect(2321, w2321, 2);
    }
    {
        extern i32 (*(*q24)[2])();
        i32 w2420 = (*q24)[1](-5);
        i32 w2421 = (i32)(sizeof *q24 / sizeof (*q24)[0]);
        expect(2420, w2420, -14);
        expect(2421, w2421, 2);
    }
}

/* Finishes the sequences with a second declaration in a block, then goes on with q30 to q48, whose
   second declaration is at file level. The two kinds differ in how long the composite type lasts:
   to the end of the block, or for the rest of the file. */
static void uses_2_2(void)
{
    {
        extern i32 (*(*q25)[2])();
        i32 w2520 = (*q25)[1](-5);
        i32 w2521 = (i32)(sizeof *q25 / sizeof (*q25)[0]);
        /* The latest declaration writes [], but the bound 2 given three lines above in the same
           block is part of the composite type and stays. */
        extern i32 (*(*q25)[])(i32);
        i32 w2530 = (*q25)[1](-5);
        /* Valid only because the earlier block declaration still counts: the file-level
           declaration and the one just above both leave the bound open. The wanted value is 2, the
           same as in w2521. */
        i32 w2531 = (i32)(sizeof *q25 / sizeof (*q25)[0]);
        expect(2520, w2520, -14);
        expect(2521, w2521, 2);
        expect(2530, w2530, -14);
        expect(2531, w2531, 2);
    }
    {
        extern i32 (*(*q26)[2])();
        i32 w2620 = (*q26)[1](-5);
        i32 w2621 = (i32)(sizeof *q26 / sizeof (*q26)[0]);
        /* Neither block declaration of q26 names a parameter, so the list must pass from the
           file-level declaration through two composites in a row to reach w2630. */
        extern i32 (*(*q26)[2])();
        i32 w2630 = (*q26)[1](-5);
        i32 w2631 = (i32)(sizeof *q26 / sizeof (*q26)[0]);
        expect(2620, w2620, -14);
        expect(2621, w2621, 2);
        expect(2630, w2630, -14);
        expect(2631, w2631, 2);
    }
    {
        extern i32 (*(*q27)[2])();
        i32 w2720 = (*q27)[1](-5);
        i32 w2721 = (i32)(sizeof *q27 / sizeof (*q27)[0]);
        expect(2720, w2720, -14);
        expect(2721, w2721, 2);
    }
    {
        extern i32 (*(*q28)[2])();
        i32 w2820 = (*q28)[1](-5);
        i32 w2821 = (i32)(sizeof *q28 / sizeof (*q28)[0]);
        expect(2820, w2820, -14);
        expect(2821, w2821, 2);
    }
    {
        extern i32 (*(*q29)[2])();
        i32 w2920 = (*q29)[1](-5);
        i32 w2921 = (i32)(sizeof *q29 / sizeof (*q29)[0]);
        expect(2920, w2920, -14);
        expect(2921, w2921, 2);
    }
    /* q30 to q38 were declared P and then tN. The bound is still unknown, so only the call can be
       checked. q30 to q36 hold the address that set_up stored, q37 and q38 the one from their
       later initialiser. */
    expect(3020, (*q30)[1](-5), -14);
    expect(3120, (*q31)[1](-5), -14);
    expect(3220, (*q32)[1](-5), -14);
    expect(3320, (*q33)[1](-5), -14);
    expect(3420, (*q34)[1](-5), -14);
    expect(3520, (*q35)[1](-5), -14);
    expect(3620, (*q36)[1](-5), -14);
    expect(3720, (*q37)[1](-5), -14);
    expect(3820, (*q38)[1](-5), -14);
    /* q39 to q45 have just been defined with [2], so their first sizeof check is 3921 and the
       like. From q46 on the definition writes [] and the checks go back to calls only. */
    expect(3920, (*q39)[1](-5), -14);
    expect(3921, (i32)(sizeof *q39 / sizeof (*q39)[0]), 2);
    expect(4020, (*q40)[1](-5), -14);
    expect(4021, (i32)(sizeof *q40 / sizeof (*q40)[0]), 2);
    expect(4120, (*q41)[1](-5), -14);
    expect(4121, (i32)(sizeof *q41 / sizeof (*q41)[0]), 2);
    expect(4220, (*q42)[1](-5), -14);
    expect(4221, (i32)(sizeof *q42 / sizeof (*q42)[0]), 2);
    expect(4320, (*q43)[1](-5), -14);
    expect(4321, (i32)(sizeof *q43 / sizeof (*q43)[0]), 2);
    expect(4420, (*q44)[1](-5), -14);
    expect(4421, (i32)(sizeof *q44 / sizeof (*q44)[0]), 2);
    expect(4520, (*q45)[1](-5), -14);
    expect(4521, (i32)(sizeof *q45 / sizeof (*q45)[0]), 2);
    expect(4620, (*q46)[1](-5), -14);
    expect(4720, (*q47)[1](-5), -14);
    expect(4820, (*q48)[1](-5), -14);
}

/* From q53 on, the bound and the parameter list both come from the first declaration at the
   latest, so no T sequence loses its sizeof check here, even where the second declaration wrote []
   and (). */
static void uses_2_3(void)
{
    expect(4920, (*q49)[1](-5), -14);
    expect(5020, (*q50)[1](-5), -14);
    expect(5120, (*q51)[1](-5), -14);
    expect(5220, (*q52)[1](-5), -14);
    expect(5320, (*q53)[1](-5), -14);
    expect(5321, (i32)(sizeof *q53 / sizeof (*q53)[0]), 2);
    expect(5420, (*q54)[1](-5), -14);
    expect(5421, (i32)(sizeof *q54 / sizeof (*q54)[0]), 2);
    expect(5520, (*q55)[1](-5), -14);
    expect(5521, (i32)(sizeof *q55 / sizeof (*q55)[0]), 2);
    expect(5620, (*q56)[1](-5), -14);
    expect(5621, (i32)(sizeof *q56 / sizeof (*q56)[0]), 2);
    expect(5720, (*q57)[1](-5), -14);
    expect(5721, (i32)(sizeof *q57 / sizeof (*q57)[0]), 2);
    expect(5820, (*q58)[1](-5), -14);
    expect(5821, (i32)(sizeof *q58 / sizeof (*q58)[0]), 2);
    expect(5920, (*q59)[1](-5), -14);
    expect(5921, (i32)(sizeof *q59 / sizeof (*q59)[0]), 2);
    expect(6020, (*q60)[1](-5), -14);
    expect(6021, (i32)(sizeof *q60 / sizeof (*q60)[0]), 2);
    expect(6120, (*q61)[1](-5), -14);
    expect(6121, (i32)(sizeof *q61 / sizeof (*q61)[0]), 2);
    expect(6220, (*q62)[1](-5), -14);
    expect(6221, (i32)(sizeof *q62 / sizeof (*q62)[0]), 2);
    expect(6320, (*q63)[1](-5), -14);
    expect(6321, (i32)(sizeof *q63 / sizeof (*q63)[0]), 2);
    expect(6420, (*q64)[1](-5), -14);
    expect(6421, (i32)(sizeof *q64 / sizeof (*q64)[0]), 2);
    expect(6520, (*q65)[1](-5), -14);
    expect(6521, (i32)(sizeof *q65 / sizeof (*q65)[0]), 2);
    expect(6620, (*q66)[1](-5), -14);
    expect(6621, (i32)(sizeof *q66 / sizeof (*q66)[0]), 2);
    expect(6720, (*q67)[1](-5), -14);
    expect(6721, (i32)(sizeof *q67 / sizeof (*q67)[0]), 2);
    expect(6820, (*q68)[1](-5), -14);
    expect(6821, (i32)(sizeof *q68 / sizeof (*q68)[0]), 2);
    expect(6920, (*q69)[1](-5), -14);
    expect(6921, (i32)(sizeof *q69 / sizeof (*q69)[0]), 2);
    expect(7020, (*q70)[1](-5), -14);
    expect(7021, (i32)(sizeof *q70 / sizeof (*q70)[0]), 2);
}

/* Covers the T sequences up to q88 at file level and then starts on those with a second
   declaration in a block, q89 and q90. For the file-level ones up to q79 the bound 2 is known only
   from the first declaration. */
static void uses_2_4(void)
{
    expect(7120, (*q71)[1](-5), -14);
    expect(7121, (i32)(sizeof *q71 / sizeof (*q71)[0]), 2);
    expect(7220, (*q72)[1](-5), -14);
    expect(7221, (i32)(sizeof *q72 / sizeof (*q72)[0]), 2);
    expect(7320, (*q73)[1](-5), -14);
    expect(7321, (i32)(sizeof *q73 / sizeof (*q73)[0]), 2);
    expect(7420, (*q74)[1](-5), -14);
    expect(7421, (i32)(sizeof *q74 / sizeof (*q74)[0]), 2);
    expect(7520, (*q75)[1](-5), -14);
    expect(7521, (i32)(sizeof *q75 / sizeof (*q75)[0]), 2);
    expect(7620, (*q76)[1](-5), -14);
    expect(7621, (i32)(sizeof *q76 / sizeof (*q76)[0]), 2);
    expect(7720, (*q77)[1](-5), -14);
    expect(7721, (i32)(sizeof *q77 / sizeof (*q77)[0]), 2);
    expect(7820, (*q78)[1](-5), -14);
    expect(7821, (i32)(sizeof *q78 / sizeof (*q78)[0]), 2);
    expect(7920, (*q79)[1](-5), -14);
    expect(7921, (i32)(sizeof *q79 / sizeof (*q79)[0]), 2);
    expect(8020, (*q80)[1](-5), -14);
    expect(8021, (i32)(sizeof *q80 / sizeof (*q80)[0]), 2);
    expect(8120, (*q81)[1](-5), -14);
    expect(8121, (i32)(sizeof *q81 / sizeof (*q81)[0]), 2);
    expect(8220, (*q82)[1](-5), -14);
    expect(8221, (i32)(sizeof *q82 / sizeof (*q82)[0]), 2);
    expect(8320, (*q83)[1](-5), -14);
    expect(8321, (i32)(sizeof *q83 / sizeof (*q83)[0]), 2);
    expect(8420, (*q84)[1](-5), -14);
    expect(8421, (i32)(sizeof *q84 / sizeof (*q84)[0]), 2);
    expect(8520, (*q85)[1](-5), -14);
    expect(8521, (i32)(sizeof *q85 / sizeof (*q85)[0]), 2);
    expect(8620, (*q86)[1](-5), -14);
    expect(8621, (i32)(sizeof *q86 / sizeof (*q86)[0]), 2);
    expect(8720, (*q87)[1](-5), -14);
    expect(8721, (i32)(sizeof *q87 / sizeof (*q87)[0]), 2);
    expect(8820, (*q88)[1](-5), -14);
    expect(8821, (i32)(sizeof *q88 / sizeof (*q88)[0]), 2);
    {
        /* Compare with q12, which has the same block declaration. There the file-level type has no
           bound and only the call is checked; here the file-level type has [2], so the block
           inherits it and w8921 may use sizeof. */
        extern i32 (*(*q89)[])(i32);
        i32 w8920 = (*q89)[1](-5);
        i32 w8921 = (i32)(sizeof *q89 / sizeof (*q89)[0]);
        expect(8920, w8920, -14);
        expect(8921, w8921, 2);
    }
    {
        extern i32 (*(*q90)[])(i32);
        i32 w9020 = (*q90)[1](-5);
        i32 w9021 = (i32)(sizeof *q90 / sizeof (*q90)[0]);
        expect(9020, w9020, -14);
        expect(9021, w9021, 2);
    }
}

/* The blocks for q91 to q106. The file-level type is complete for each of them, so each stage
   tested in a block has both a call and a sizeof value. */
static void uses_2_5(void)
{
    {
        extern i32 (*(*q91)[])(i32);
        i32 w9120 = (*q91)[1](-5);
        i32 w9121 = (i32)(sizeof *q91 / sizeof (*q91)[0]);
        expect(9120, w9120, -14);
        expect(9121, w9121, 2);
    }
    {
        extern i32 (*(*q92)[])(i32);
        i32 w9220 = (*q92)[1](-5);
        i32 w9221 = (i32)(sizeof *q92 / sizeof (*q92)[0]);
        expect(9220, w9220, -14);
        expect(9221, w9221, 2);
    }
    {
        extern i32 (*(*q93)[])(i32);
        i32 w9320 = (*q93)[1](-5);
        i32 w9321 = (i32)(sizeof *q93 / sizeof (*q93)[0]);
        /* Two declarations in a row that write []. The bound comes from the file-level T, reaches
           the first block declaration and must then be passed on to this one for w9331 to be 2. */
        extern i32 (*(*q93)[])(i32);
        i32 w9330 = (*q93)[1](-5);
        i32 w9331 = (i32)(sizeof *q93 / sizeof (*q93)[0]);
        expect(9320, w9320, -14);
        expect(9321, w9321, 2);
        expect(9330, w9330, -14);
        expect(9331, w9331, 2);
    }
    {
        extern i32 (*(*q94)[])(i32);
        i32 w9420 = (*q94)[1](-5);
        i32 w9421 = (i32)(sizeof *q94 / sizeof (*q94)[0]);
        /* The pair P then S inside the block each writes what the other leaves out. Neither may
           remove anything: before this line the bound is inherited, after it the parameter list
           is. */
        extern i32 (*(*q94)[2])();
        i32 w9430 = (*q94)[1](-5);
        i32 w9431 = (i32)(sizeof *q94 / sizeof (*q94)[0]);
        expect(9420, w9420, -14);
        expect(9421, w9421, 2);
        expect(9430, w9430, -14);
        expect(9431, w9431, 2);
    }
    {
        extern i32 (*(*q95)[])(i32);
        i32 w9520 = (*q95)[1](-5);
        i32 w9521 = (i32)(sizeof *q95 / sizeof (*q95)[0]);
        expect(9520, w9520, -14);
        expect(9521, w9521, 2);
    }
    {
        extern i32 (*(*q96)[])(i32);
        i32 w9620 = (*q96)[1](-5);
        i32 w9621 = (i32)(sizeof *q96 / sizeof (*q96)[0]);
        expect(9620, w9620, -14);
        expect(9621, w9621, 2);
    }
    {
        extern i32 (*(*q97)[])(i32);
        i32 w9720 = (*q97)[1](-5);
        i32 w9721 = (i32)(sizeof *q97 / sizeof (*q97)[0]);
        expect(9720, w9720, -14);
        expect(9721, w9721, 2);
    }
    {
        /* The block repeats the bound and leaves out the parameters, which the call takes from the
           file-level T declaration. */
        extern i32 (*(*q98)[2])();
        i32 w9820 = (*q98)[1](-5);
        i32 w9821 = (i32)(sizeof *q98 / sizeof (*q98)[0]);
        expect(9820, w9820, -14);
        expect(9821, w9821, 2);
    }
    {
        extern i32 (*(*q99)[2])();
        i32 w9920 = (*q99)[1](-5);
        i32 w9921 = (i32)(sizeof *q99 / sizeof (*q99)[0]);
        expect(9920, w9920, -14);
        expect(9921, w9921, 2);
    }
    {
        extern i32 (*(*q100)[2])();
        i32 w10020 = (*q100)[1](-5);
        i32 w10021 = (i32)(sizeof *q100 / sizeof (*q100)[0]);
        expect(10020, w10020, -14);
        expect(10021, w10021, 2);
    }
    {
        extern i32 (*(*q101)[2])();
        i32 w10120 = (*q101)[1](-5);
        i32 w10121 = (i32)(sizeof *q101 / sizeof (*q101)[0]);
        expect(10120, w10120, -14);
        expect(10121, w10121, 2);
    }
    {
        extern i32 (*(*q102)[2])();
        i32 w10220 = (*q102)[1](-5);
        i32 w10221 = (i32)(sizeof *q102 / sizeof (*q102)[0]);
        /* Reverse order of q94: S first, P second. The sizeof below needs the bound of an earlier
           declaration, the call above needs the parameter list of one. */
        extern i32 (*(*q102)[])(i32);
        i32 w10230 = (*q102)[1](-5);
        i32 w10231 = (i32)(sizeof *q102 / sizeof (*q102)[0]);
        expect(10220, w10220, -14);
        expect(10221, w10221, 2);
        expect(10230, w10230, -14);
        expect(10231, w10231, 2);
    }
    {
        extern i32 (*(*q103)[2])();
        i32 w10320 = (*q103)[1](-5);
        i32 w10321 = (i32)(sizeof *q103 / sizeof (*q103)[0]);
        /* Same form twice, with the parameter list in neither. The results before and after must
           be equal, -14 and 2. */
        extern i32 (*(*q103)[2])();
        i32 w10330 = (*q103)[1](-5);
        i32 w10331 = (i32)(sizeof *q103 / sizeof (*q103)[0]);
        expect(10320, w10320, -14);
        expect(10321, w10321, 2);
        expect(10330, w10330, -14);
        expect(10331, w10331, 2);
    }
    {
        extern i32 (*(*q104)[2])();
        i32 w10420 = (*q104)[1](-5);
        i32 w10421 = (i32)(sizeof *q104 / sizeof (*q104)[0]);
        expect(10420, w10420, -14);
        expect(10421, w10421, 2);
    }
    {
        extern i32 (*(*q105)[2])();
        i32 w10520 = (*q105)[1](-5);
        i32 w10521 = (i32)(sizeof *q105 / sizeof (*q105)[0]);
        expect(10520, w10520, -14);
        expect(10521, w10521, 2);
    }
    {
        extern i32 (*(*q106)[2])();
        i32 w10620 = (*q106)[1](-5);
        i32 w10621 = (i32)(sizeof *q106 / sizeof (*q106)[0]);
        expect(10620, w10620, -14);
        expect(10621, w10621, 2);
    }
}

/* Stage 2 for the tentative definitions of q107 to q114. The sizeof checks show that a definition
   which writes [] still leaves the pointed-to array complete when an earlier declaration gave its
   bound. */
static void uses_2_6(void)
{
    expect(10720, (*q107)[1](-5), -14);
    expect(10721, (i32)(sizeof *q107 / sizeof (*q107)[0]), 2);
    expect(10820, (*q108)[1](-5), -14);
    expect(10821, (i32)(sizeof *q108 / sizeof (*q108)[0]), 2);
    expect(10920, (*q109)[1](-5), -14);
    expect(10921, (i32)(sizeof *q109 / sizeof (*q109)[0]), 2);
    expect(11020, (*q110)[1](-5), -14);
    expect(11021, (i32)(sizeof *q110 / sizeof (*q110)[0]), 2);
    expect(11120, (*q111)[1](-5), -14);
    expect(11121, (i32)(sizeof *q111 / sizeof (*q111)[0]), 2);
    expect(11220, (*q112)[1](-5), -14);
    expect(11221, (i32)(sizeof *q112 / sizeof (*q112)[0]), 2);
    expect(11320, (*q113)[1](-5), -14);
    expect(11321, (i32)(sizeof *q113 / sizeof (*q113)[0]), 2);
    expect(11420, (*q114)[1](-5), -14);
    expect(11421, (i32)(sizeof *q114 / sizeof (*q114)[0]), 2);
}

/* Third declarations, for the sequences that make theirs at file level. A sequence ending in bP or
   bS has its third declaration in a block instead, which is why q7, q8, q16 and q17, among others,
   have no line here. q1 gets its bound only now, so its first sizeof check is 131. */
i32 (*(*q1)[2])(i32) = &table;
/* Definition without a bound after two declarations without one. q2 never gets a bound in this
   file, so it has no sizeof check at any of its three stages. */
i32 (*(*q2)[])() = &table;
extern i32 (*(*q3)[])();
extern i32 (*(*q4)[2])();
extern i32 (*(*q5)[])(i32);
extern PF (*q6)[2];
i32 (*(*q9)[])();
i32 (*(*q10)[2])(i32) = &table;
i32 (*(*q11)[])() = &table;
/* The second declaration of q12 was in a block that has ended. What this line composes with is the
   file-level type, the result of the first declaration; the type built inside the block is out of
   scope. */
extern i32 (*(*q12)[])();
extern i32 (*(*q13)[2])();
extern i32 (*(*q14)[])(i32);
extern PF (*q15)[2];
i32 (*(*q18)[])();
i32 (*(*q19)[2])(i32) = &table;
i32 (*(*q20)[])() = &table;
/* The block declaration of q21 gave a bound, but it ended with the block. At file level the type
   is still [] here, and this line does not change that, so use 2130 has no sizeof partner although
   2120 had one. */
extern i32 (*(*q21)[])();
extern i32 (*(*q22)[2])();
extern i32 (*(*q23)[])(i32);
extern PF (*q24)[2];
i32 (*(*q27)[])();
i32 (*(*q28)[2])(i32) = &table;
i32 (*(*q29)[])() = &table;
extern i32 (*(*q30)[])();
extern i32 (*(*q31)[2])();
extern i32 (*(*q32)[])(i32);
extern PF (*q33)[2];
i32 (*(*q36)[])();
i32 (*(*q37)[2])(i32) = &table;
i32 (*(*q38)[])() = &table;
extern i32 (*(*q39)[])();
extern i32 (*(*q40)[2])();
extern i32 (*(*q41)[])(i32);
extern PF (*q42)[2];
/* A tentative definition may follow the initialised one at line q45 = &table above. It adds no
   second object and does not reset the value, so q45 is not among the assignments in set_up. */
i32 (*(*q45)[])();
extern i32 (*(*q46)[])();
/* The bound is supplied after q47 has already been defined and initialised. This changes only how
   later code may use the name: sizeof *q47 is invalid at stage 2 and gives 2 at stage 3. */
extern i32 (*(*q47)[2])();
extern i32 (*(*q48)[])(i32);
extern PF (*q49)[2];
i32 (*(*q52)[])();
/* From here on the sequences began with T. Whatever the two later declarations leave out, even N
   twice as for q53, the composite type must still be a pointer to an array of two with (i32). */
extern i32 (*(*q53)[])();
extern i32 (*(*q54)[2])();
extern i32 (*(*q55)[])(i32);
extern PF (*q56)[2];
i32 (*(*q59)[])();
i32 (*(*q60)[2])(i32) = &table;
i32 (*(*q61)[])() = &table;
extern i32 (*(*q62)[])();
extern i32 (*(*q63)[2])();
extern i32 (*(*q64)[])(i32);
extern PF (*q65)[2];
i32 (*(*q68)[])();
i32 (*(*q69)[2])(i32) = &table;
i32 (*(*q70)[])() = &table;
extern i32 (*(*q71)[])();
extern i32 (*(*q72)[2])();
extern i32 (*(*q73)[])(i32);
extern PF (*q74)[2];
i32 (*(*q77)[])();
i32 (*(*q78)[2])(i32) = &table;
i32 (*(*q79)[])() = &table;
extern i32 (*(*q80)[])();
extern i32 (*(*q81)[2])();
extern i32 (*(*q82)[])(i32);
extern PF (*q83)[2];
i32 (*(*q86)[])();
i32 (*(*q87)[2])(i32) = &table;
i32 (*(*q88)[])() = &table;
extern i32 (*(*q89)[])();
extern i32 (*(*q90)[2])();
extern i32 (*(*q91)[])(i32);
extern PF (*q92)[2];
i32 (*(*q95)[])();
i32 (*(*q96)[2])(i32) = &table;
i32 (*(*q97)[])() = &table;
extern i32 (*(*q98)[])();
extern i32 (*(*q99)[2])();
extern i32 (*(*q100)[])(i32);
extern PF (*q101)[2];
i32 (*(*q104)[])();
i32 (*(*q105)[2])(i32) = &table;
i32 (*(*q106)[])() = &table;
extern i32 (*(*q107)[])();
extern i32 (*(*q108)[2])();
extern i32 (*(*q109)[])(i32);
extern PF (*q110)[2];
i32 (*(*q113)[])();
i32 (*(*q114)[2])(i32) = &table;

/* Uses after the third declaration; the tens digit is 3. q16 and q17 are absent because their
   third stage was already tested inside the block in uses_2_1, and q25 and q26 likewise in
   uses_2_2. */
static void uses_3_1(void)
{
    expect(130, (*q1)[1](-5), -14);
    expect(131, (i32)(sizeof *q1 / sizeof (*q1)[0]), 2);
    expect(230, (*q2)[1](-5), -14);
    expect(330, (*q3)[1](-5), -14);
    expect(331, (i32)(sizeof *q3 / sizeof (*q3)[0]), 2);
    expect(430, (*q4)[1](-5), -14);
    expect(431, (i32)(sizeof *q4 / sizeof (*q4)[0]), 2);
    expect(530, (*q5)[1](-5), -14);
    expect(531, (i32)(sizeof *q5 / sizeof (*q5)[0]), 2);
    expect(630, (*q6)[1](-5), -14);
    expect(631, (i32)(sizeof *q6 / sizeof (*q6)[0]), 2);
    {
        /* Third declaration in a block. The visible file-level type is the composite of P and T,
           so the bound comes from the second declaration and this [] must not hide it. */
        extern i32 (*(*q7)[])(i32);
        i32 w730 = (*q7)[1](-5);
        i32 w731 = (i32)(sizeof *q7 / sizeof (*q7)[0]);
        expect(730, w730, -14);
        expect(731, w731, 2);
    }
    {
        /* Here the block writes the bound again but no parameters. The list was written in both
           file-level declarations of q8, once directly and once through PF. */
        extern i32 (*(*q8)[2])();
        i32 w830 = (*q8)[1](-5);
        i32 w831 = (i32)(sizeof *q8 / sizeof (*q8)[0]);
        expect(830, w830, -14);
        expect(831, w831, 2);
    }
    expect(930, (*q9)[1](-5), -14);
    expect(931, (i32)(sizeof *q9 / sizeof (*q9)[0]), 2);
    expect(1030, (*q10)[1](-5), -14);
    expect(1031, (i32)(sizeof *q10 / sizeof (*q10)[0]), 2);
    /* q11 was defined with [] and (), but its T declaration before that gave the bound, so use
       1131 wants 2. q2, defined in the same way without such a declaration, has no sizeof check. */
    expect(1130, (*q11)[1](-5), -14);
    expect(1131, (i32)(sizeof *q11 / sizeof (*q11)[0]), 2);
    expect(1230, (*q12)[1](-5), -14);
    expect(1330, (*q13)[1](-5), -14);
    expect(1331, (i32)(sizeof *q13 / sizeof (*q13)[0]), 2);
    expect(1430, (*q14)[1](-5), -14);
    expect(1530, (*q15)[1](-5), -14);
    expect(1531, (i32)(sizeof *q15 / sizeof (*q15)[0]), 2);
    expect(1830, (*q18)[1](-5), -14);
    expect(1930, (*q19)[1](-5), -14);
    expect(1931, (i32)(sizeof *q19 / sizeof (*q19)[0]), 2);
    expect(2030, (*q20)[1](-5), -14);
    /* Only the call: the bound that q21 had in its block in uses_2_1 is not part of the file-level
       type. For q22, two lines down in the order of sequences, a file-level S has since supplied
       it. */
    expect(2130, (*q21)[1](-5), -14);
    expect(2230, (*q22)[1](-5), -14);
    expect(2231, (i32)(sizeof *q22 / sizeof (*q22)[0]), 2);
    expect(2330, (*q23)[1](-5), -14);
    expect(2430, (*q24)[1](-5), -14);
    expect(2431, (i32)(sizeof *q24 / sizeof (*q24)[0]), 2);
    expect(2730, (*q27)[1](-5), -14);
    expect(2830, (*q28)[1](-5), -14);
    expect(2831, (i32)(sizeof *q28 / sizeof (*q28)[0]), 2);
}

/* Goes up to q53. Among the P sequences here a sizeof check appears exactly where a file-level
   declaration, or one in the same block, has written [2] or used the T form. */
static void uses_3_2(void)
{
    expect(2930, (*q29)[1](-5), -14);
    expect(3030, (*q30)[1](-5), -14);
    expect(3130, (*q31)[1](-5), -14);
    expect(3131, (i32)(sizeof *q31 / sizeof (*q31)[0]), 2);
    expect(3230, (*q32)[1](-5), -14);
    expect(3330, (*q33)[1](-5), -14);
    expect(3331, (i32)(sizeof *q33 / sizeof (*q33)[0]), 2);
    {
        /* Three declarations of q34 and no bound in any of them, so the block has a call value and
           no sizeof value. */
        extern i32 (*(*q34)[])(i32);
        i32 w3430 = (*q34)[1](-5);
        expect(3430, w3430, -14);
    }
    {
        /* The bound of q35 exists in this block and nowhere else: its two file-level declarations
           write []. Moving the sizeof out of the block would make it invalid. */
        extern i32 (*(*q35)[2])();
        i32 w3530 = (*q35)[1](-5);
        i32 w3531 = (i32)(sizeof *q35 / sizeof (*q35)[0]);
        expect(3530, w3530, -14);
        expect(3531, w3531, 2);
    }
    expect(3630, (*q36)[1](-5), -14);
    expect(3730, (*q37)[1](-5), -14);
    expect(3731, (i32)(sizeof *q37 / sizeof (*q37)[0]), 2);
    expect(3830, (*q38)[1](-5), -14);
    expect(3930, (*q39)[1](-5), -14);
    expect(3931, (i32)(sizeof *q39 / sizeof (*q39)[0]), 2);
    expect(4030, (*q40)[1](-5), -14);
    expect(4031, (i32)(sizeof *q40 / sizeof (*q40)[0]), 2);
    expect(4130, (*q41)[1](-5), -14);
    expect(4131, (i32)(sizeof *q41 / sizeof (*q41)[0]), 2);
    expect(4230, (*q42)[1](-5), -14);
    expect(4231, (i32)(sizeof *q42 / sizeof (*q42)[0]), 2);
    {
        /* q43 was defined with [2] at file level, so the block inherits the bound, in contrast to
           q34 above with the same block declaration. */
        extern i32 (*(*q43)[])(i32);
        i32 w4330 = (*q43)[1](-5);
        i32 w4331 = (i32)(sizeof *q43 / sizeof (*q43)[0]);
        expect(4330, w4330, -14);
        expect(4331, w4331, 2);
    }
    {
        extern i32 (*(*q44)[2])();
        i32 w4430 = (*q44)[1](-5);
        i32 w4431 = (i32)(sizeof *q44 / sizeof (*q44)[0]);
        expect(4430, w4430, -14);
        expect(4431, w4431, 2);
    }
    expect(4530, (*q45)[1](-5), -14);
    expect(4531, (i32)(sizeof *q45 / sizeof (*q45)[0]), 2);
    expect(4630, (*q46)[1](-5), -14);
    expect(4730, (*q47)[1](-5), -14);
    expect(4731, (i32)(sizeof *q47 / sizeof (*q47)[0]), 2);
    expect(4830, (*q48)[1](-5), -14);
    expect(4930, (*q49)[1](-5), -14);
    expect(4931, (i32)(sizeof *q49 / sizeof (*q49)[0]), 2);
    {
        extern i32 (*(*q50)[])(i32);
        i32 w5030 = (*q50)[1](-5);
        expect(5030, w5030, -14);
    }
    {
        /* Three sources meet: the parameter list from the first declaration, the address from the
           definition and the bound from this line. */
        extern i32 (*(*q51)[2])();
        i32 w5130 = (*q51)[1](-5);
        i32 w5131 = (i32)(sizeof *q51 / sizeof (*q51)[0]);
        expect(5130, w5130, -14);
        expect(5131, w5131, 2);
    }
    expect(5230, (*q52)[1](-5), -14);
    expect(5330, (*q53)[1](-5), -14);
    expect(5331, (i32)(sizeof *q53 / sizeof (*q53)[0]), 2);
}

/* From here to the end of stage 3 the pointers belong to T sequences, so each has a call and a
   sizeof check. The blocks among them are the sequences whose third declaration is a bP or bS. */
static void uses_3_3(void)
{
    expect(5430, (*q54)[1](-5), -14);
    expect(5431, (i32)(sizeof *q54 / sizeof (*q54)[0]), 2);
    expect(5530, (*q55)[1](-5), -14);
    expect(5531, (i32)(sizeof *q55 / sizeof (*q55)[0]), 2);
    expect(5630, (*q56)[1](-5), -14);
    expect(5631, (i32)(sizeof *q56 / sizeof (*q56)[0]), 2);
    {
        /* Two declarations after T have now left out the bound, N at file level and P here, and
           w5731 must still be 2. The parameter list, dropped by N, is written again by this line. */
        extern i32 (*(*q57)[])(i32);
        i32 w5730 = (*q57)[1](-5);
        i32 w5731 = (i32)(sizeof *q57 / sizeof (*q57)[0]);
        expect(5730, w5730, -14);
        expect(5731, w5731, 2);
    }
    {
        extern i32 (*(*q58)[2])();
        i32 w5830 = (*q58)[1](-5);
        i32 w5831 = (i32)(sizeof *q58 / sizeof (*q58)[0]);
        expect(5830, w5830, -14);
        expect(5831, w5831, 2);
    }
    expect(5930, (*q59)[1](-5), -14);
    expect(5931, (i32)(sizeof *q59 / sizeof (*q59)[0]), 2);
    expect(6030, (*q60)[1](-5), -14);
    expect(6031, (i32)(sizeof *q60 / sizeof (*q60)[0]), 2);
    expect(6130, (*q61)[1](-5), -14);
    expect(6131, (i32)(sizeof *q61 / sizeof (*q61)[0]), 2);
    expect(6230, (*q62)[1](-5), -14);
    expect(6231, (i32)(sizeof *q62 / sizeof (*q62)[0]), 2);
    expect(6330, (*q63)[1](-5), -14);
    expect(6331, (i32)(sizeof *q63 / sizeof (*q63)[0]), 2);
    expect(6430, (*q64)[1](-5), -14);
    expect(6431, (i32)(sizeof *q64 / sizeof (*q64)[0]), 2);
    expect(6530, (*q65)[1](-5), -14);
    expect(6531, (i32)(sizeof *q65 / sizeof (*q65)[0]), 2);
    {
        extern i32 (*(*q66)[])(i32);
        i32 w6630 = (*q66)[1](-5);
        i32 w6631 = (i32)(sizeof *q66 / sizeof (*q66)[0]);
        expect(6630, w6630, -14);
        expect(6631, w6631, 2);
    }
    {
        extern i32 (*(*q67)[2])();
        i32 w6730 = (*q67)[1](-5);
        i32 w6731 = (i32)(sizeof *q67 / sizeof (*q67)[0]);
        expect(6730, w6730, -14);
        expect(6731, w6731, 2);
    }
    expect(6830, (*q68)[1](-5), -14);
    expect(6831, (i32)(sizeof *q68 / sizeof (*q68)[0]), 2);
    expect(6930, (*q69)[1](-5), -14);
    expect(6931, (i32)(sizeof *q69 / sizeof (*q69)[0]), 2);
    expect(7030, (*q70)[1](-5), -14);
    expect(7031, (i32)(sizeof *q70 / sizeof (*q70)[0]), 2);
    expect(7130, (*q71)[1](-5), -14);
    expect(7131, (i32)(sizeof *q71 / sizeof (*q71)[0]), 2);
    expect(7230, (*q72)[1](-5), -14);
    expect(7231, (i32)(sizeof *q72 / sizeof (*q72)[0]), 2);
    expect(7330, (*q73)[1](-5), -14);
    expect(7331, (i32)(sizeof *q73 / sizeof (*q73)[0]), 2);
}

/* Skips from q92 to q95, because q93 and q94 made their second and third declarations in one block
   and were tested to the end in uses_2_5. */
static void uses_3_4(void)
{
    expect(7430, (*q74)[1](-5), -14);
    expect(7431, (i32)(sizeof *q74 / sizeof (*q74)[0]), 2);
    {
        extern i32 (*(*q75)[])(i32);
        i32 w7530 = (*q75)[1](-5);
        i32 w7531 = (i32)(sizeof *q75 / sizeof (*q75)[0]);
        expect(7530, w7530, -14);
        expect(7531, w7531, 2);
    }
    {
        extern i32 (*(*q76)[2])();
        i32 w7630 = (*q76)[1](-5);
        i32 w7631 = (i32)(sizeof *q76 / sizeof (*q76)[0]);
        expect(7630, w7630, -14);
        expect(7631, w7631, 2);
    }
    expect(7730, (*q77)[1](-5), -14);
    expect(7731, (i32)(sizeof *q77 / sizeof (*q77)[0]), 2);
    expect(7830, (*q78)[1](-5), -14);
    expect(7831, (i32)(sizeof *q78 / sizeof (*q78)[0]), 2);
    expect(7930, (*q79)[1](-5), -14);
    expect(7931, (i32)(sizeof *q79 / sizeof (*q79)[0]), 2);
    expect(8030, (*q80)[1](-5), -14);
    expect(8031, (i32)(sizeof *q80 / sizeof (*q80)[0]), 2);
    expect(8130, (*q81)[1](-5), -14);
    expect(8131, (i32)(sizeof *q81 / sizeof (*q81)[0]), 2);
    expect(8230, (*q82)[1](-5), -14);
    expect(8231, (i32)(sizeof *q82 / sizeof (*q82)[0]), 2);
    expect(8330, (*q83)[1](-5), -14);
    expect(8331, (i32)(sizeof *q83 / sizeof (*q83)[0]), 2);
    {
        extern i32 (*(*q84)[])(i32);
        i32 w8430 = (*q84)[1](-5);
        i32 w8431 = (i32)(sizeof *q84 / sizeof (*q84)[0]);
        expect(8430, w8430, -14);
        expect(8431, w8431, 2);
    }
    {
        extern i32 (*(*q85)[2])();
        i32 w8530 = (*q85)[1](-5);
        i32 w8531 = (i32)(sizeof *q85 / sizeof (*q85)[0]);
        expect(8530, w8530, -14);
        expect(8531, w8531, 2);
    }
    expect(8630, (*q86)[1](-5), -14);
    expect(8631, (i32)(sizeof *q86 / sizeof (*q86)[0]), 2);
    expect(8730, (*q87)[1](-5), -14);
    expect(8731, (i32)(sizeof *q87 / sizeof (*q87)[0]), 2);
    expect(8830, (*q88)[1](-5), -14);
    expect(8831, (i32)(sizeof *q88 / sizeof (*q88)[0]), 2);
    expect(8930, (*q89)[1](-5), -14);
    expect(8931, (i32)(sizeof *q89 / sizeof (*q89)[0]), 2);
    expect(9030, (*q90)[1](-5), -14);
    expect(9031, (i32)(sizeof *q90 / sizeof (*q90)[0]), 2);
    expect(9130, (*q91)[1](-5), -14);
    expect(9131, (i32)(sizeof *q91 / sizeof (*q91)[0]), 2);
    expect(9230, (*q92)[1](-5), -14);
    expect(9231, (i32)(sizeof *q92 / sizeof (*q92)[0]), 2);
    expect(9530, (*q95)[1](-5), -14);
    expect(9531, (i32)(sizeof *q95 / sizeof (*q95)[0]), 2);
}

/* Last group of stage 3. q102 and q103 are missing as they were finished in their blocks in
   uses_2_5. For q98 to q101 the block declaration has no effect left, and the type is composed of
   the first and third declarations. */
static void uses_3_5(void)
{
    expect(9630, (*q96)[1](-5), -14);
    expect(9631, (i32)(sizeof *q96 / sizeof (*q96)[0]), 2);
    expect(9730, (*q97)[1](-5), -14);
    expect(9731, (i32)(sizeof *q97 / sizeof (*q97)[0]), 2);
    expect(9830, (*q98)[1](-5), -14);
    expect(9831, (i32)(sizeof *q98 / sizeof (*q98)[0]), 2);
    expect(9930, (*q99)[1](-5), -14);
    expect(9931, (i32)(sizeof *q99 / sizeof (*q99)[0]), 2);
    expect(10030, (*q100)[1](-5), -14);
    expect(10031, (i32)(sizeof *q100 / sizeof (*q100)[0]), 2);
    expect(10130, (*q101)[1](-5), -14);
    expect(10131, (i32)(sizeof *q101 / sizeof (*q101)[0]), 2);
    expect(10430, (*q104)[1](-5), -14);
    expect(10431, (i32)(sizeof *q104 / sizeof (*q104)[0]), 2);
    expect(10530, (*q105)[1](-5), -14);
    expect(10531, (i32)(sizeof *q105 / sizeof (*q105)[0]), 2);
    expect(10630, (*q106)[1](-5), -14);
    expect(10631, (i32)(sizeof *q106 / sizeof (*q106)[0]), 2);
    expect(10730, (*q107)[1](-5), -14);
    expect(10731, (i32)(sizeof *q107 / sizeof (*q107)[0]), 2);
    expect(10830, (*q108)[1](-5), -14);
    expect(10831, (i32)(sizeof *q108 / sizeof (*q108)[0]), 2);
    expect(10930, (*q109)[1](-5), -14);
    expect(10931, (i32)(sizeof *q109 / sizeof (*q109)[0]), 2);
    expect(11030, (*q110)[1](-5), -14);
    expect(11031, (i32)(sizeof *q110 / sizeof (*q110)[0]), 2);
    {
        /* The file-level declarations of q111 are T and a tentative definition with [] and (). The
           bound therefore has to survive both that definition and this block declaration. */
        extern i32 (*(*q111)[])(i32);
        i32 w11130 = (*q111)[1](-5);
        i32 w11131 = (i32)(sizeof *q111 / sizeof (*q111)[0]);
        expect(11130, w11130, -14);
        expect(11131, w11131, 2);
    }
    {
        extern i32 (*(*q112)[2])();
        i32 w11230 = (*q112)[1](-5);
        i32 w11231 = (i32)(sizeof *q112 / sizeof (*q112)[0]);
        expect(11230, w11230, -14);
        expect(11231, w11231, 2);
    }
    expect(11330, (*q113)[1](-5), -14);
    expect(11331, (i32)(sizeof *q113 / sizeof (*q113)[0]), 2);
    expect(11430, (*q114)[1](-5), -14);
    expect(11431, (i32)(sizeof *q114 / sizeof (*q114)[0]), 2);
}

/* Definitions for the pointers that their sequences only declare, so that the program links; one
   whose sequence holds a tentative or initialised definition is not listed. They must stay below
   the uses: they write the complete type, and placed higher up they would supply the bound or
   parameter list that the checks expect from the sequence itself. */
i32 (*(*q3)[2])(i32);
i32 (*(*q4)[2])(i32);
i32 (*(*q5)[2])(i32);
i32 (*(*q6)[2])(i32);
i32 (*(*q7)[2])(i32);
i32 (*(*q8)[2])(i32);
i32 (*(*q12)[2])(i32);
i32 (*(*q13)[2])(i32);
i32 (*(*q14)[2])(i32);
i32 (*(*q15)[2])(i32);
i32 (*(*q16)[2])(i32);
i32 (*(*q17)[2])(i32);
i32 (*(*q21)[2])(i32);
i32 (*(*q22)[2])(i32);
i32 (*(*q23)[2])(i32);
i32 (*(*q24)[2])(i32);
i32 (*(*q25)[2])(i32);
i32 (*(*q26)[2])(i32);
i32 (*(*q53)[2])(i32);
i32 (*(*q54)[2])(i32);
i32 (*(*q55)[2])(i32);
i32 (*(*q56)[2])(i32);
i32 (*(*q57)[2])(i32);
i32 (*(*q58)[2])(i32);
i32 (*(*q62)[2])(i32);
i32 (*(*q63)[2])(i32);
i32 (*(*q64)[2])(i32);
i32 (*(*q65)[2])(i32);
i32 (*(*q66)[2])(i32);
i32 (*(*q67)[2])(i32);
i32 (*(*q71)[2])(i32);
i32 (*(*q72)[2])(i32);
i32 (*(*q73)[2])(i32);
i32 (*(*q74)[2])(i32);
i32 (*(*q75)[2])(i32);
i32 (*(*q76)[2])(i32);
i32 (*(*q80)[2])(i32);
i32 (*(*q81)[2])(i32);
i32 (*(*q82)[2])(i32);
i32 (*(*q83)[2])(i32);
i32 (*(*q84)[2])(i32);
i32 (*(*q85)[2])(i32);
i32 (*(*q89)[2])(i32);
i32 (*(*q90)[2])(i32);
i32 (*(*q91)[2])(i32);
i32 (*(*q92)[2])(i32);
i32 (*(*q93)[2])(i32);
i32 (*(*q94)[2])(i32);
i32 (*(*q98)[2])(i32);
i32 (*(*q99)[2])(i32);
i32 (*(*q100)[2])(i32);
i32 (*(*q101)[2])(i32);
i32 (*(*q102)[2])(i32);
i32 (*(*q103)[2])(i32);

/* Stores the address in each pointer that has no initialiser, whether it is defined just above or
   by a tentative definition in its sequence. Without it they would be null when the uses
   dereference them. A pointer such as q1 or q39 is left out because its definition already holds
   &table. A new sequence without an initialised definition needs a line here. */
static void set_up(void)
{
    q3 = &table;
    q4 = &table;
    q5 = &table;
    q6 = &table;
    q7 = &table;
    q8 = &table;
    q9 = &table;
    q12 = &table;
    /* The assignment is valid whether or not the pointed-to type has a bound: &table points to an
       array of two, which is compatible with the [2] of q13 as well as with the [] that q30 still
       has. */
    q13 = &table;
    q14 = &table;
    q15 = &table;
    q16 = &table;
    q17 = &table;
    q18 = &table;
    q21 = &table;
    q22 = &table;
    q23 = &table;
    q24 = &table;
    q25 = &table;
    q26 = &table;
    q27 = &table;
    q30 = &table;
    q31 = &table;
    q32 = &table;
    q33 = &table;
    q34 = &table;
    q35 = &table;
    q36 = &table;
    q53 = &table;
    q54 = &table;
    q55 = &table;
    q56 = &table;
    q57 = &table;
    q58 = &table;
    q59 = &table;
    q62 = &table;
    q63 = &table;
    q64 = &table;
    q65 = &table;
    q66 = &table;
    q67 = &table;
    q68 = &table;
    q71 = &table;
    q72 = &table;
    q73 = &table;
    q74 = &table;
    q75 = &table;
    q76 = &table;
    q77 = &table;
    q80 = &table;
    q81 = &table;
    q82 = &table;
    q83 = &table;
    q84 = &table;
    q85 = &table;
    q86 = &table;
    q89 = &table;
    q90 = &table;
    q91 = &table;
    q92 = &table;
    q93 = &table;
    q94 = &table;
    q95 = &table;
    q98 = &table;
    q99 = &table;
    q100 = &table;
    q101 = &table;
    q102 = &table;
    q103 = &table;
    q104 = &table;
    q107 = &table;
    q108 = &table;
    q109 = &table;
    q110 = &table;
    q111 = &table;
    q112 = &table;
    q113 = &table;
}

/* Runs the groups in the order of the stages. The order of the calls does not affect the types,
   which were fixed by where each function stands in the file; only the printed order of failures
   follows it. */
int main(void)
{
    /* Must come first, because the first group already calls through q3 and other pointers that
       are null until then. */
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
    uses_2_6();
    uses_3_1();
    uses_3_2();
    uses_3_3();
    uses_3_4();
    uses_3_5();
    /* The totals are printed last, after the lines of any failing uses. The exit status is 0 in
       either case, so the outcome is read from the printed failures count. */
    show("checks", checks);
    show("failures", failures);
    return 0;
}
