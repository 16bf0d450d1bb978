/* Every sequence of two and three declarations of a pointer to an array of function pointers (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 2: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

/* Tests that repeated declarations of one identifier merge into the right composite type, here for
   pointers to an array of function pointers. The pointers q1 to q115 each go through their own
   sequence of declarations and all end up pointing at the same two-slot table. The file-level
   declarations come in three waves, and the functions after a wave call through the pointers and
   take sizeof with the types as they stand at that point, so the order of the text is itself part
   of the test. main runs set_up first, because many pointers have no initialiser, and then runs
   the use functions. These pass what they got and what is wanted to expect, which keeps the shared
   counters that main shows at the end. */
typedef i32 FT(i32);
typedef i32 FU();
/* This is form T in the sequence comments. PF (*q)[2] gives both the bound and the parameter list,
   although neither function parameter nor pointer is visible where it is used. After its third
   declaration q10 goes from [] and () to [2] and (i32), so use 1030 can pass a bare -5 and use
   1031 can take a size. */
typedef i32 (*PF)(i32);
typedef i32 (*PU)();
typedef char A4[4];
typedef char AU[];
typedef char R3[3];

/* A full run brings this to 616: 192 checks in the uses_1 functions, 215 in the uses_2 functions
   and 209 in the uses_3 functions. A different total means that some use was added, dropped or not
   reached. */
static i16 checks;
/* Grows by one for each use with a wrong value, so it stays at 0 when every composite type came
   out right at run time. */
static i16 failures;

/* The parameter type matters: i32 is not changed by the default argument promotions, so this
   function is compatible with a type declared with empty parentheses. A char or i16 parameter
   would not be, and the () forms could then no longer be merged with the (i32) forms or point
   here. */
static i32 triple(i32 x)
{
    /* The tests pass -5, which gives -5 * 3 + 1 = -14. An argument passed at the wrong width or in
       the wrong place would normally give another number. */
    return x * 3 + 1;
}

/* The one target of all the pointers. Its own type has both the bound 2 and the prototype, so
   &table is compatible with every form used here, with or without a bound and with or without a
   parameter list. Both slots hold the same function, so what a call through index 1 adds is the
   step over one element, for which the element size must be known but the bound need not be. */
static i32 (*table[2])(i32) = {triple, triple};
static char row[3] = {1, 2, 3};

/* A use whose value is not the one wanted prints its number and the value. */
static void expect(i16 use, i32 got, i32 want)
{
    /* Counted before the comparison, so checks includes the uses that fail. */
    checks++;
    if (got != want) {
        failures++;
        /* The number is the sequence times 100, plus 10 times the position of the latest
           declaration, plus 0 for a call or 1 for a sizeof. Thus 5431 is sequence 54, after its
           third declaration, the element count. The largest number used is 11530, which fits in an
           i16; this scheme would pass 32767 from sequence 328 on. */
        show("wrong use", use);
        /* The conversion to unsigned keeps the bit pattern of a negative result. With a 32-bit
           u32, a wrong -15 is handed over as 0xFFFFFFF1, where the wanted -14 would be 0xFFFFFFF2. */
        show_hex32("value", (u32)got);
    }
}

/* 1: N dP S */
extern i32 (*(*q1)[])();
/* 2: N dP P */
extern i32 (*(*q2)[])();
/* 3: N dP T */
extern i32 (*(*q3)[])();
/* 4: N dP bP */
extern i32 (*(*q4)[])();
/* 5: N dP bS */
extern i32 (*(*q5)[])();
/* 6: N dP tN */
extern i32 (*(*q6)[])();
/* 7: N dN N */
extern i32 (*(*q7)[])();
/* 8: N dN S */
extern i32 (*(*q8)[])();
/* 9: N dN P */
extern i32 (*(*q9)[])();
/* 10: N dN T */
extern i32 (*(*q10)[])();
/* 11: N dN bP */
extern i32 (*(*q11)[])();
/* 12: N dN bS */
extern i32 (*(*q12)[])();
/* 13: N dN tN */
extern i32 (*(*q13)[])();
/* 14: S N N */
extern i32 (*(*q14)[2])();
/* 15: S N S */
extern i32 (*(*q15)[2])();
/* 16: S N P */
extern i32 (*(*q16)[2])();
/* 17: S N T */
extern i32 (*(*q17)[2])();
/* 18: S N bP */
extern i32 (*(*q18)[2])();
/* 19: S N bS */
extern i32 (*(*q19)[2])();
/* 20: S N tN */
extern i32 (*(*q20)[2])();
/* 21: S N dP */
extern i32 (*(*q21)[2])();
/* 22: S N dN */
extern i32 (*(*q22)[2])();
/* 23: S S N */
extern i32 (*(*q23)[2])();
/* 24: S S S */
extern i32 (*(*q24)[2])();
/* 25: S S P */
extern i32 (*(*q25)[2])();
/* 26: S S T */
extern i32 (*(*q26)[2])();
/* 27: S S bP */
extern i32 (*(*q27)[2])();
/* 28: S S bS */
extern i32 (*(*q28)[2])();
/* 29: S S tN */
extern i32 (*(*q29)[2])();
/* 30: S S dP */
extern i32 (*(*q30)[2])();
/* 31: S S dN */
extern i32 (*(*q31)[2])();
/* 32: S P N */
extern i32 (*(*q32)[2])();
/* 33: S P S */
extern i32 (*(*q33)[2])();
/* 34: S P P */
extern i32 (*(*q34)[2])();
/* 35: S P T */
extern i32 (*(*q35)[2])();
/* 36: S P bP */
extern i32 (*(*q36)[2])();
/* 37: S P bS */
extern i32 (*(*q37)[2])();
/* 38: S P tN */
extern i32 (*(*q38)[2])();
/* 39: S P dP */
extern i32 (*(*q39)[2])();
/* 40: S P dN */
extern i32 (*(*q40)[2])();
/* 41: S T N */
extern i32 (*(*q41)[2])();
/* 42: S T S */
extern i32 (*(*q42)[2])();
/* 43: S T P */
extern i32 (*(*q43)[2])();
/* 44: S T T */
extern i32 (*(*q44)[2])();
/* 45: S T bP */
extern i32 (*(*q45)[2])();
/* 46: S T bS */
extern i32 (*(*q46)[2])();
/* 47: S T tN */
extern i32 (*(*q47)[2])();
/* 48: S T dP */
extern i32 (*(*q48)[2])();
/* 49: S T dN */
extern i32 (*(*q49)[2])();
/* 50: S bP N */
extern i32 (*(*q50)[2])();
/* 51: S bP S */
extern i32 (*(*q51)[2])();
/* 52: S bP P */
extern i32 (*(*q52)[2])();
/* 53: S bP T */
extern i32 (*(*q53)[2])();
/* 54: S bP bP */
extern i32 (*(*q54)[2])();
/* 55: S bP bS */
extern i32 (*(*q55)[2])();
/* 56: S bP tN */
extern i32 (*(*q56)[2])();
/* 57: S bP dP */
extern i32 (*(*q57)[2])();
/* 58: S bP dN */
extern i32 (*(*q58)[2])();
/* 59: S bS N */
extern i32 (*(*q59)[2])();
/* 60: S bS S */
extern i32 (*(*q60)[2])();
/* 61: S bS P */
extern i32 (*(*q61)[2])();
/* 62: S bS T */
extern i32 (*(*q62)[2])();
/* 63: S bS bP */
extern i32 (*(*q63)[2])();
/* 64: S bS bS */
extern i32 (*(*q64)[2])();
/* 65: S bS tN */
extern i32 (*(*q65)[2])();
/* 66: S bS dP */
extern i32 (*(*q66)[2])();
/* 67: S bS dN */
extern i32 (*(*q67)[2])();
/* 68: S tN N */
extern i32 (*(*q68)[2])();
/* 69: S tN S */
extern i32 (*(*q69)[2])();
/* 70: S tN P */
extern i32 (*(*q70)[2])();
/* 71: S tN T */
extern i32 (*(*q71)[2])();
/* 72: S tN bP */
extern i32 (*(*q72)[2])();
/* 73: S tN bS */
extern i32 (*(*q73)[2])();
/* 74: S tN tN */
extern i32 (*(*q74)[2])();
/* 75: S tN dP */
extern i32 (*(*q75)[2])();
/* 76: S tN dN */
extern i32 (*(*q76)[2])();
/* 77: S dP N */
extern i32 (*(*q77)[2])();
/* 78: S dP S */
extern i32 (*(*q78)[2])();
/* 79: S dP P */
extern i32 (*(*q79)[2])();
/* 80: S dP T */
extern i32 (*(*q80)[2])();
/* 81: S dP bP */
extern i32 (*(*q81)[2])();
/* 82: S dP bS */
extern i32 (*(*q82)[2])();
/* 83: S dP tN */
extern i32 (*(*q83)[2])();
/* 84: S dN N */
extern i32 (*(*q84)[2])();
/* 85: S dN S */
extern i32 (*(*q85)[2])();
/* 86: S dN P */
extern i32 (*(*q86)[2])();
/* 87: S dN T */
extern i32 (*(*q87)[2])();
/* 88: S dN bP */
extern i32 (*(*q88)[2])();
/* 89: S dN bS */
extern i32 (*(*q89)[2])();
/* 90: S dN tN */
extern i32 (*(*q90)[2])();
/* 91: P N N */
extern i32 (*(*q91)[])(i32);
/* 92: P N S */
extern i32 (*(*q92)[])(i32);
/* 93: P N P */
extern i32 (*(*q93)[])(i32);
/* 94: P N T */
extern i32 (*(*q94)[])(i32);
/* 95: P N bP */
extern i32 (*(*q95)[])(i32);
/* 96: P N bS */
extern i32 (*(*q96)[])(i32);
/* 97: P N tN */
extern i32 (*(*q97)[])(i32);
/* 98: P N dP */
extern i32 (*(*q98)[])(i32);
/* 99: P N dN */
extern i32 (*(*q99)[])(i32);
/* 100: P S N */
extern i32 (*(*q100)[])(i32);
/* 101: P S S */
extern i32 (*(*q101)[])(i32);
/* 102: P S P */
extern i32 (*(*q102)[])(i32);
/* 103: P S T */
extern i32 (*(*q103)[])(i32);
/* 104: P S bP */
extern i32 (*(*q104)[])(i32);
/* 105: P S bS */
extern i32 (*(*q105)[])(i32);
/* 106: P S tN */
extern i32 (*(*q106)[])(i32);
/* 107: P S dP */
extern i32 (*(*q107)[])(i32);
/* 108: P S dN */
extern i32 (*(*q108)[])(i32);
/* 109: P P N */
extern i32 (*(*q109)[])(i32);
/* 110: P P S */
extern i32 (*(*q110)[])(i32);
/* 111: P P P */
extern i32 (*(*q111)[])(i32);
/* 112: P P T */
extern i32 (*(*q112)[])(i32);
/* 113: P P bP */
extern i32 (*(*q113)[])(i32);
/* 114: P P bS */
extern i32 (*(*q114)[])(i32);
/* 115: P P tN */
extern i32 (*(*q115)[])(i32);

/* The uses_1 functions see just the first declaration of each pointer, so they must stay above the
   second wave. Moving them down would still give the right values but would test a later composite
   type. The uses are cut into functions of at most 40 checks, and a cut may fall between the call
   and the sizeof of one sequence, as it does here after 2710. */
static void uses_1_1(void)
{
    /* With () there is no parameter type to convert the argument to, so the cast has to make it an
       i32. Where int is narrower than i32, a bare -5 would be passed too short and triple would
       read a wrong value. In these tests a cast therefore marks a composite type that still has no
       prototype. */
    expect(110, (*q1)[1]((i32)-5), -14);
    expect(210, (*q2)[1]((i32)-5), -14);
    expect(310, (*q3)[1]((i32)-5), -14);
    expect(410, (*q4)[1]((i32)-5), -14);
    expect(510, (*q5)[1]((i32)-5), -14);
    expect(610, (*q6)[1]((i32)-5), -14);
    /* Sequences 1 to 13 start with an array of unknown bound. Indexing works, since the element
       type is a complete pointer type, but sizeof *q7 would not compile, so these have no use
       ending in 1 yet. */
    expect(710, (*q7)[1]((i32)-5), -14);
    expect(810, (*q8)[1]((i32)-5), -14);
    expect(910, (*q9)[1]((i32)-5), -14);
    expect(1010, (*q10)[1]((i32)-5), -14);
    expect(1110, (*q11)[1]((i32)-5), -14);
    expect(1210, (*q12)[1]((i32)-5), -14);
    expect(1310, (*q13)[1]((i32)-5), -14);
    expect(1410, (*q14)[1]((i32)-5), -14);
    /* The size of the array divided by the size of one element gives the bound, 2, whatever size
       function pointers have in the memory model. sizeof does not evaluate its operand here, so
       this use needs the type of q14 and not its value, unlike the call before it. */
    expect(1411, (i32)(sizeof *q14 / sizeof (*q14)[0]), 2);
    expect(1510, (*q15)[1]((i32)-5), -14);
    expect(1511, (i32)(sizeof *q15 / sizeof (*q15)[0]), 2);
    expect(1610, (*q16)[1]((i32)-5), -14);
    expect(1611, (i32)(sizeof *q16 / sizeof (*q16)[0]), 2);
    expect(1710, (*q17)[1]((i32)-5), -14);
    expect(1711, (i32)(sizeof *q17 / sizeof (*q17)[0]), 2);
    expect(1810, (*q18)[1]((i32)-5), -14);
    expect(1811, (i32)(sizeof *q18 / sizeof (*q18)[0]), 2);
    expect(1910, (*q19)[1]((i32)-5), -14);
    expect(1911, (i32)(sizeof *q19 / sizeof (*q19)[0]), 2);
    expect(2010, (*q20)[1]((i32)-5), -14);
    expect(2011, (i32)(sizeof *q20 / sizeof (*q20)[0]), 2);
    expect(2110, (*q21)[1]((i32)-5), -14);
    expect(2111, (i32)(sizeof *q21 / sizeof (*q21)[0]), 2);
    expect(2210, (*q22)[1]((i32)-5), -14);
    expect(2211, (i32)(sizeof *q22 / sizeof (*q22)[0]), 2);
    expect(2310, (*q23)[1]((i32)-5), -14);
    expect(2311, (i32)(sizeof *q23 / sizeof (*q23)[0]), 2);
    expect(2410, (*q24)[1]((i32)-5), -14);
    expect(2411, (i32)(sizeof *q24 / sizeof (*q24)[0]), 2);
    expect(2510, (*q25)[1]((i32)-5), -14);
    expect(2511, (i32)(sizeof *q25 / sizeof (*q25)[0]), 2);
    expect(2610, (*q26)[1]((i32)-5), -14);
    expect(2611, (i32)(sizeof *q26 / sizeof (*q26)[0]), 2);
    expect(2710, (*q27)[1]((i32)-5), -14);
}

/* Continues the first wave. Sequences 27 to 47 all start with the form S, [2] with (), so each
   call still has its cast even where the second declaration will later bring a prototype, as in 32
   to 49. */
static void uses_1_2(void)
{
    expect(2711, (i32)(sizeof *q27 / sizeof (*q27)[0]), 2);
    expect(2810, (*q28)[1]((i32)-5), -14);
    expect(2811, (i32)(sizeof *q28 / sizeof (*q28)[0]), 2);
    expect(2910, (*q29)[1]((i32)-5), -14);
    expect(2911, (i32)(sizeof *q29 / sizeof (*q29)[0]), 2);
    expect(3010, (*q30)[1]((i32)-5), -14);
    expect(3011, (i32)(sizeof *q30 / sizeof (*q30)[0]), 2);
    expect(3110, (*q31)[1]((i32)-5), -14);
    expect(3111, (i32)(sizeof *q31 / sizeof (*q31)[0]), 2);
    expect(3210, (*q32)[1]((i32)-5), -14);
    expect(3211, (i32)(sizeof *q32 / sizeof (*q32)[0]), 2);
    expect(3310, (*q33)[1]((i32)-5), -14);
    expect(3311, (i32)(sizeof *q33 / sizeof (*q33)[0]), 2);
    expect(3410, (*q34)[1]((i32)-5), -14);
    expect(3411, (i32)(sizeof *q34 / sizeof (*q34)[0]), 2);
    expect(3510, (*q35)[1]((i32)-5), -14);
    expect(3511, (i32)(sizeof *q35 / sizeof (*q35)[0]), 2);
    expect(3610, (*q36)[1]((i32)-5), -14);
    expect(3611, (i32)(sizeof *q36 / sizeof (*q36)[0]), 2);
    expect(3710, (*q37)[1]((i32)-5), -14);
    expect(3711, (i32)(sizeof *q37 / sizeof (*q37)[0]), 2);
    expect(3810, (*q38)[1]((i32)-5), -14);
    expect(3811, (i32)(sizeof *q38 / sizeof (*q38)[0]), 2);
    expect(3910, (*q39)[1]((i32)-5), -14);
    expect(3911, (i32)(sizeof *q39 / sizeof (*q39)[0]), 2);
    expect(4010, (*q40)[1]((i32)-5), -14);
    expect(4011, (i32)(sizeof *q40 / sizeof (*q40)[0]), 2);
    expect(4110, (*q41)[1]((i32)-5), -14);
    expect(4111, (i32)(sizeof *q41 / sizeof (*q41)[0]), 2);
    expect(4210, (*q42)[1]((i32)-5), -14);
    expect(4211, (i32)(sizeof *q42 / sizeof (*q42)[0]), 2);
    expect(4310, (*q43)[1]((i32)-5), -14);
    expect(4311, (i32)(sizeof *q43 / sizeof (*q43)[0]), 2);
    expect(4410, (*q44)[1]((i32)-5), -14);
    expect(4411, (i32)(sizeof *q44 / sizeof (*q44)[0]), 2);
    expect(4510, (*q45)[1]((i32)-5), -14);
    expect(4511, (i32)(sizeof *q45 / sizeof (*q45)[0]), 2);
    expect(4610, (*q46)[1]((i32)-5), -14);
    expect(4611, (i32)(sizeof *q46 / sizeof (*q46)[0]), 2);
    expect(4710, (*q47)[1]((i32)-5), -14);
}

/* Sequences 50 to 67 have a block's extern declaration as their second form. Here they are used
   through the file-level type alone, which gives the starting point for comparing what the block
   adds and what is left after it. */
static void uses_1_3(void)
{
    expect(4711, (i32)(sizeof *q47 / sizeof (*q47)[0]), 2);
    expect(4810, (*q48)[1]((i32)-5), -14);
    expect(4811, (i32)(sizeof *q48 / sizeof (*q48)[0]), 2);
    expect(4910, (*q49)[1]((i32)-5), -14);
    expect(4911, (i32)(sizeof *q49 / sizeof (*q49)[0]), 2);
    expect(5010, (*q50)[1]((i32)-5), -14);
    expect(5011, (i32)(sizeof *q50 / sizeof (*q50)[0]), 2);
    expect(5110, (*q51)[1]((i32)-5), -14);
    expect(5111, (i32)(sizeof *q51 / sizeof (*q51)[0]), 2);
    expect(5210, (*q52)[1]((i32)-5), -14);
    expect(5211, (i32)(sizeof *q52 / sizeof (*q52)[0]), 2);
    expect(5310, (*q53)[1]((i32)-5), -14);
    expect(5311, (i32)(sizeof *q53 / sizeof (*q53)[0]), 2);
    expect(5410, (*q54)[1]((i32)-5), -14);
    expect(5411, (i32)(sizeof *q54 / sizeof (*q54)[0]), 2);
    expect(5510, (*q55)[1]((i32)-5), -14);
    expect(5511, (i32)(sizeof *q55 / sizeof (*q55)[0]), 2);
    expect(5610, (*q56)[1]((i32)-5), -14);
    expect(5611, (i32)(sizeof *q56 / sizeof (*q56)[0]), 2);
    expect(5710, (*q57)[1]((i32)-5), -14);
    expect(5711, (i32)(sizeof *q57 / sizeof (*q57)[0]), 2);
    expect(5810, (*q58)[1]((i32)-5), -14);
    expect(5811, (i32)(sizeof *q58 / sizeof (*q58)[0]), 2);
    expect(5910, (*q59)[1]((i32)-5), -14);
    expect(5911, (i32)(sizeof *q59 / sizeof (*q59)[0]), 2);
    expect(6010, (*q60)[1]((i32)-5), -14);
    expect(6011, (i32)(sizeof *q60 / sizeof (*q60)[0]), 2);
    expect(6110, (*q61)[1]((i32)-5), -14);
    expect(6111, (i32)(sizeof *q61 / sizeof (*q61)[0]), 2);
    expect(6210, (*q62)[1]((i32)-5), -14);
    expect(6211, (i32)(sizeof *q62 / sizeof (*q62)[0]), 2);
    expect(6310, (*q63)[1]((i32)-5), -14);
    expect(6311, (i32)(sizeof *q63 / sizeof (*q63)[0]), 2);
    expect(6410, (*q64)[1]((i32)-5), -14);
    expect(6411, (i32)(sizeof *q64 / sizeof (*q64)[0]), 2);
    expect(6510, (*q65)[1]((i32)-5), -14);
    expect(6511, (i32)(sizeof *q65 / sizeof (*q65)[0]), 2);
    expect(6610, (*q66)[1]((i32)-5), -14);
    expect(6611, (i32)(sizeof *q66 / sizeof (*q66)[0]), 2);
    expect(6710, (*q67)[1]((i32)-5), -14);
}

/* Sequences 68 to 90 start from the same [2] with () as those before. They differ in what follows:
   a tentative definition for 68 to 76 and a definition with an initialiser for 77 to 90. */
static void uses_1_4(void)
{
    expect(6711, (i32)(sizeof *q67 / sizeof (*q67)[0]), 2);
    expect(6810, (*q68)[1]((i32)-5), -14);
    expect(6811, (i32)(sizeof *q68 / sizeof (*q68)[0]), 2);
    expect(6910, (*q69)[1]((i32)-5), -14);
    expect(6911, (i32)(sizeof *q69 / sizeof (*q69)[0]), 2);
    expect(7010, (*q70)[1]((i32)-5), -14);
    expect(7011, (i32)(sizeof *q70 / sizeof (*q70)[0]), 2);
    expect(7110, (*q71)[1]((i32)-5), -14);
    expect(7111, (i32)(sizeof *q71 / sizeof (*q71)[0]), 2);
    expect(7210, (*q72)[1]((i32)-5), -14);
    expect(7211, (i32)(sizeof *q72 / sizeof (*q72)[0]), 2);
    expect(7310, (*q73)[1]((i32)-5), -14);
    expect(7311, (i32)(sizeof *q73 / sizeof (*q73)[0]), 2);
    expect(7410, (*q74)[1]((i32)-5), -14);
    expect(7411, (i32)(sizeof *q74 / sizeof (*q74)[0]), 2);
    expect(7510, (*q75)[1]((i32)-5), -14);
    expect(7511, (i32)(sizeof *q75 / sizeof (*q75)[0]), 2);
    expect(7610, (*q76)[1]((i32)-5), -14);
    expect(7611, (i32)(sizeof *q76 / sizeof (*q76)[0]), 2);
    expect(7710, (*q77)[1]((i32)-5), -14);
    expect(7711, (i32)(sizeof *q77 / sizeof (*q77)[0]), 2);
    expect(7810, (*q78)[1]((i32)-5), -14);
    expect(7811, (i32)(sizeof *q78 / sizeof (*q78)[0]), 2);
    expect(7910, (*q79)[1]((i32)-5), -14);
    expect(7911, (i32)(sizeof *q79 / sizeof (*q79)[0]), 2);
    expect(8010, (*q80)[1]((i32)-5), -14);
    expect(8011, (i32)(sizeof *q80 / sizeof (*q80)[0]), 2);
    expect(8110, (*q81)[1]((i32)-5), -14);
    expect(8111, (i32)(sizeof *q81 / sizeof (*q81)[0]), 2);
    expect(8210, (*q82)[1]((i32)-5), -14);
    expect(8211, (i32)(sizeof *q82 / sizeof (*q82)[0]), 2);
    expect(8310, (*q83)[1]((i32)-5), -14);
    expect(8311, (i32)(sizeof *q83 / sizeof (*q83)[0]), 2);
    expect(8410, (*q84)[1]((i32)-5), -14);
    expect(8411, (i32)(sizeof *q84 / sizeof (*q84)[0]), 2);
    expect(8510, (*q85)[1]((i32)-5), -14);
    expect(8511, (i32)(sizeof *q85 / sizeof (*q85)[0]), 2);
    expect(8610, (*q86)[1]((i32)-5), -14);
    expect(8611, (i32)(sizeof *q86 / sizeof (*q86)[0]), 2);
    expect(8710, (*q87)[1]((i32)-5), -14);
}

/* The starting form changes inside this function: up to sequence 90 the bound is known and the
   parameters are not, and from 91 on it is the other way round. */
static void uses_1_5(void)
{
    expect(8711, (i32)(sizeof *q87 / sizeof (*q87)[0]), 2);
    expect(8810, (*q88)[1]((i32)-5), -14);
    expect(8811, (i32)(sizeof *q88 / sizeof (*q88)[0]), 2);
    expect(8910, (*q89)[1]((i32)-5), -14);
    expect(8911, (i32)(sizeof *q89 / sizeof (*q89)[0]), 2);
    expect(9010, (*q90)[1]((i32)-5), -14);
    expect(9011, (i32)(sizeof *q90 / sizeof (*q90)[0]), 2);
    /* From here the first declaration is P, [] with (i32). The prototype converts the int constant
       -5 to i32, so no cast is needed, and leaving it out shows that the prototype is in force.
       The bound is missing, so no sizeof can be taken. */
    expect(9110, (*q91)[1](-5), -14);
    expect(9210, (*q92)[1](-5), -14);
    expect(9310, (*q93)[1](-5), -14);
    expect(9410, (*q94)[1](-5), -14);
    expect(9510, (*q95)[1](-5), -14);
    expect(9610, (*q96)[1](-5), -14);
    expect(9710, (*q97)[1](-5), -14);
    expect(9810, (*q98)[1](-5), -14);
    expect(9910, (*q99)[1](-5), -14);
    expect(10010, (*q100)[1](-5), -14);
    expect(10110, (*q101)[1](-5), -14);
    expect(10210, (*q102)[1](-5), -14);
    expect(10310, (*q103)[1](-5), -14);
    expect(10410, (*q104)[1](-5), -14);
    expect(10510, (*q105)[1](-5), -14);
    expect(10610, (*q106)[1](-5), -14);
    expect(10710, (*q107)[1](-5), -14);
    expect(10810, (*q108)[1](-5), -14);
    expect(10910, (*q109)[1](-5), -14);
    expect(11010, (*q110)[1](-5), -14);
    expect(11110, (*q111)[1](-5), -14);
    expect(11210, (*q112)[1](-5), -14);
    expect(11310, (*q113)[1](-5), -14);
    expect(11410, (*q114)[1](-5), -14);
    expect(11510, (*q115)[1](-5), -14);
}

/* The second wave starts here, and the type of each identifier below is the composite of this
   declaration and the one above. This is form dP: it supplies the bound and the prototype
   together, so q1 goes from [] and () to [2] and (i32). &table is an address constant, which a
   file-level initialiser must be. */
i32 (*(*q1)[2])(i32) = &table;
i32 (*(*q2)[2])(i32) = &table;
i32 (*(*q3)[2])(i32) = &table;
i32 (*(*q4)[2])(i32) = &table;
i32 (*(*q5)[2])(i32) = &table;
i32 (*(*q6)[2])(i32) = &table;
/* Form dN defines the pointer but adds nothing to the type. The composite comes from the declared
   types and not from the initialiser, so q7 stays [] with () even though it points at an array of
   2. */
i32 (*(*q7)[])() = &table;
i32 (*(*q8)[])() = &table;
i32 (*(*q9)[])() = &table;
i32 (*(*q10)[])() = &table;
i32 (*(*q11)[])() = &table;
i32 (*(*q12)[])() = &table;
i32 (*(*q13)[])() = &table;
/* A later declaration that says less takes nothing away. q14 was declared with [2], and it keeps
   that bound after this one with []. */
extern i32 (*(*q14)[])();
extern i32 (*(*q15)[])();
extern i32 (*(*q16)[])();
extern i32 (*(*q17)[])();
extern i32 (*(*q18)[])();
extern i32 (*(*q19)[])();
extern i32 (*(*q20)[])();
extern i32 (*(*q21)[])();
extern i32 (*(*q22)[])();
extern i32 (*(*q23)[2])();
extern i32 (*(*q24)[2])();
extern i32 (*(*q25)[2])();
extern i32 (*(*q26)[2])();
extern i32 (*(*q27)[2])();
extern i32 (*(*q28)[2])();
extern i32 (*(*q29)[2])();
extern i32 (*(*q30)[2])();
extern i32 (*(*q31)[2])();
/* Here the two declarations complete each other: the first gave the bound 2 and this one gives the
   parameter, so q32 to q40 become [2] with (i32), a type that neither declaration spells out. */
extern i32 (*(*q32)[])(i32);
extern i32 (*(*q33)[])(i32);
extern i32 (*(*q34)[])(i32);
extern i32 (*(*q35)[])(i32);
extern i32 (*(*q36)[])(i32);
extern i32 (*(*q37)[])(i32);
extern i32 (*(*q38)[])(i32);
extern i32 (*(*q39)[])(i32);
extern i32 (*(*q40)[])(i32);
/* The same composite as for q32 to q40, but with the prototype reached through the typedef. The
   compiler has to look through PF to merge the parameter lists. */
extern PF (*q41)[2];
extern PF (*q42)[2];
extern PF (*q43)[2];
extern PF (*q44)[2];
extern PF (*q45)[2];
extern PF (*q46)[2];
extern PF (*q47)[2];
extern PF (*q48)[2];
extern PF (*q49)[2];
/* Form tN has no extern and no initialiser, so it is a tentative definition. It is allowed with []
   because the object defined is the pointer, whose size does not depend on the bound of what it
   points to. Without a later initialiser such a pointer starts as null, and so q68 to q74 are
   filled in set_up. */
i32 (*(*q68)[])();
i32 (*(*q69)[])();
i32 (*(*q70)[])();
i32 (*(*q71)[])();
i32 (*(*q72)[])();
i32 (*(*q73)[])();
i32 (*(*q74)[])();
i32 (*(*q75)[])();
i32 (*(*q76)[])();
/* Sequences 50 to 67 have no line in this wave, since their second declaration stands inside a
   block in uses_2_3 or uses_2_4. */
i32 (*(*q77)[2])(i32) = &table;
i32 (*(*q78)[2])(i32) = &table;
i32 (*(*q79)[2])(i32) = &table;
i32 (*(*q80)[2])(i32) = &table;
i32 (*(*q81)[2])(i32) = &table;
i32 (*(*q82)[2])(i32) = &table;
i32 (*(*q83)[2])(i32) = &table;
i32 (*(*q84)[])() = &table;
i32 (*(*q85)[])() = &table;
i32 (*(*q86)[])() = &table;
i32 (*(*q87)[])() = &table;
i32 (*(*q88)[])() = &table;
i32 (*(*q89)[])() = &table;
i32 (*(*q90)[])() = &table;
/* The mirror case of q14: the earlier prototype survives a declaration with (). q91 to q99 stay []
   with (i32) and still have no bound. */
extern i32 (*(*q91)[])();
extern i32 (*(*q92)[])();
extern i32 (*(*q93)[])();
extern i32 (*(*q94)[])();
extern i32 (*(*q95)[])();
extern i32 (*(*q96)[])();
extern i32 (*(*q97)[])();
extern i32 (*(*q98)[])();
extern i32 (*(*q99)[])();
/* The bound comes from this declaration and the prototype from the first, so q100 to q108 reach
   the same type as q32 to q40 with the two halves in the opposite order. */
extern i32 (*(*q100)[2])();
extern i32 (*(*q101)[2])();
extern i32 (*(*q102)[2])();
extern i32 (*(*q103)[2])();
extern i32 (*(*q104)[2])();
extern i32 (*(*q105)[2])();
extern i32 (*(*q106)[2])();
extern i32 (*(*q107)[2])();
extern i32 (*(*q108)[2])();
extern i32 (*(*q109)[])(i32);
extern i32 (*(*q110)[])(i32);
extern i32 (*(*q111)[])(i32);
extern i32 (*(*q112)[])(i32);
extern i32 (*(*q113)[])(i32);
extern i32 (*(*q114)[])(i32);
extern i32 (*(*q115)[])(i32);

/* The uses_2 functions have to stay between the second and third waves. A use here has a cast or
   not, and a sizeof or not, according to the composite of two declarations. */
static void uses_2_1(void)
{
    /* In the first wave this call needed a cast and there was no size to take. After dP the
       argument is bare and use 121 exists, which shows both halves of the type arriving. */
    expect(120, (*q1)[1](-5), -14);
    expect(121, (i32)(sizeof *q1 / sizeof (*q1)[0]), 2);
    expect(220, (*q2)[1](-5), -14);
    expect(221, (i32)(sizeof *q2 / sizeof (*q2)[0]), 2);
    expect(320, (*q3)[1](-5), -14);
    expect(321, (i32)(sizeof *q3 / sizeof (*q3)[0]), 2);
    expect(420, (*q4)[1](-5), -14);
    expect(421, (i32)(sizeof *q4 / sizeof (*q4)[0]), 2);
    expect(520, (*q5)[1](-5), -14);
    expect(521, (i32)(sizeof *q5 / sizeof (*q5)[0]), 2);
    expect(620, (*q6)[1](-5), -14);
    expect(621, (i32)(sizeof *q6 / sizeof (*q6)[0]), 2);
    /* Sequences 7 to 13 gained nothing from dN, so the cast stays and sizeof is still not
       possible. */
    expect(720, (*q7)[1]((i32)-5), -14);
    expect(820, (*q8)[1]((i32)-5), -14);
    expect(920, (*q9)[1]((i32)-5), -14);
    expect(1020, (*q10)[1]((i32)-5), -14);
    expect(1120, (*q11)[1]((i32)-5), -14);
    expect(1220, (*q12)[1]((i32)-5), -14);
    expect(1320, (*q13)[1]((i32)-5), -14);
    expect(1420, (*q14)[1]((i32)-5), -14);
    expect(1421, (i32)(sizeof *q14 / sizeof (*q14)[0]), 2);
    expect(1520, (*q15)[1]((i32)-5), -14);
    expect(1521, (i32)(sizeof *q15 / sizeof (*q15)[0]), 2);
    expect(1620, (*q16)[1]((i32)-5), -14);
    expect(1621, (i32)(sizeof *q16 / sizeof (*q16)[0]), 2);
    expect(1720, (*q17)[1]((i32)-5), -14);
    expect(1721, (i32)(sizeof *q17 / sizeof (*q17)[0]), 2);
    expect(1820, (*q18)[1]((i32)-5), -14);
    expect(1821, (i32)(sizeof *q18 / sizeof (*q18)[0]), 2);
    expect(1920, (*q19)[1]((i32)-5), -14);
    expect(1921, (i32)(sizeof *q19 / sizeof (*q19)[0]), 2);
    expect(2020, (*q20)[1]((i32)-5), -14);
    expect(2021, (i32)(sizeof *q20 / sizeof (*q20)[0]), 2);
    expect(2120, (*q21)[1]((i32)-5), -14);
    expect(2121, (i32)(sizeof *q21 / sizeof (*q21)[0]), 2);
    expect(2220, (*q22)[1]((i32)-5), -14);
    expect(2221, (i32)(sizeof *q22 / sizeof (*q22)[0]), 2);
    expect(2320, (*q23)[1]((i32)-5), -14);
    expect(2321, (i32)(sizeof *q23 / sizeof (*q23)[0]), 2);
    expect(2420, (*q24)[1]((i32)-5), -14);
}

/* Sequences 24 to 31 repeat the form S and so do not change; the change within this function comes
   at 32. */
static void uses_2_2(void)
{
    expect(2421, (i32)(sizeof *q24 / sizeof (*q24)[0]), 2);
    expect(2520, (*q25)[1]((i32)-5), -14);
    expect(2521, (i32)(sizeof *q25 / sizeof (*q25)[0]), 2);
    expect(2620, (*q26)[1]((i32)-5), -14);
    expect(2621, (i32)(sizeof *q26 / sizeof (*q26)[0]), 2);
    expect(2720, (*q27)[1]((i32)-5), -14);
    expect(2721, (i32)(sizeof *q27 / sizeof (*q27)[0]), 2);
    expect(2820, (*q28)[1]((i32)-5), -14);
    expect(2821, (i32)(sizeof *q28 / sizeof (*q28)[0]), 2);
    expect(2920, (*q29)[1]((i32)-5), -14);
    expect(2921, (i32)(sizeof *q29 / sizeof (*q29)[0]), 2);
    expect(3020, (*q30)[1]((i32)-5), -14);
    expect(3021, (i32)(sizeof *q30 / sizeof (*q30)[0]), 2);
    expect(3120, (*q31)[1]((i32)-5), -14);
    expect(3121, (i32)(sizeof *q31 / sizeof (*q31)[0]), 2);
    /* From here the second declaration brought a prototype, written out for 32 to 40 and through
       PF for 41 to 49, so the cast goes away while the sizeof uses stay. */
    expect(3220, (*q32)[1](-5), -14);
    expect(3221, (i32)(sizeof *q32 / sizeof (*q32)[0]), 2);
    expect(3320, (*q33)[1](-5), -14);
    expect(3321, (i32)(sizeof *q33 / sizeof (*q33)[0]), 2);
    expect(3420, (*q34)[1](-5), -14);
    expect(3421, (i32)(sizeof *q34 / sizeof (*q34)[0]), 2);
    expect(3520, (*q35)[1](-5), -14);
    expect(3521, (i32)(sizeof *q35 / sizeof (*q35)[0]), 2);
    expect(3620, (*q36)[1](-5), -14);
    expect(3621, (i32)(sizeof *q36 / sizeof (*q36)[0]), 2);
    expect(3720, (*q37)[1](-5), -14);
    expect(3721, (i32)(sizeof *q37 / sizeof (*q37)[0]), 2);
    expect(3820, (*q38)[1](-5), -14);
    expect(3821, (i32)(sizeof *q38 / sizeof (*q38)[0]), 2);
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
}

/* File-level composites end with sequence 49, and 50 to 61 get their second declaration inside a
   block. An extern declaration in a block names the same object as the visible file-level one, so
   the composite is formed with that, but it holds only to the end of the block. */
static void uses_2_3(void)
{
    expect(4421, (i32)(sizeof *q44 / sizeof (*q44)[0]), 2);
    expect(4520, (*q45)[1](-5), -14);
    expect(4521, (i32)(sizeof *q45 / sizeof (*q45)[0]), 2);
    expect(4620, (*q46)[1](-5), -14);
    expect(4621, (i32)(sizeof *q46 / sizeof (*q46)[0]), 2);
    expect(4720, (*q47)[1](-5), -14);
    expect(4721, (i32)(sizeof *q47 / sizeof (*q47)[0]), 2);
    expect(4820, (*q48)[1](-5), -14);
    expect(4821, (i32)(sizeof *q48 / sizeof (*q48)[0]), 2);
    expect(4920, (*q49)[1](-5), -14);
    expect(4921, (i32)(sizeof *q49 / sizeof (*q49)[0]), 2);
    {
        /* Inside this block q50 is [2] with (i32): the bound comes from the file-level declaration
           and the prototype from this one. */
        extern i32 (*(*q50)[])(i32);
        /* The result is kept in a local and checked later because older C wants all declarations
           of a block ahead of its statements. A call to expect at this point would stop a further
           declaration from following, as sequences 54, 55, 63 and 64 need. The other blocks use
           the same layout. */
        i32 w5020 = (*q50)[1](-5);
        i32 w5021 = (i32)(sizeof *q50 / sizeof (*q50)[0]);
        expect(5020, w5020, -14);
        expect(5021, w5021, 2);
    }
    {
        extern i32 (*(*q51)[])(i32);
        i32 w5120 = (*q51)[1](-5);
        i32 w5121 = (i32)(sizeof *q51 / sizeof (*q51)[0]);
        expect(5120, w5120, -14);
        expect(5121, w5121, 2);
    }
    {
        extern i32 (*(*q52)[])(i32);
        i32 w5220 = (*q52)[1](-5);
        i32 w5221 = (i32)(sizeof *q52 / sizeof (*q52)[0]);
        expect(5220, w5220, -14);
        expect(5221, w5221, 2);
    }
    {
        extern i32 (*(*q53)[])(i32);
        i32 w5320 = (*q53)[1](-5);
        i32 w5321 = (i32)(sizeof *q53 / sizeof (*q53)[0]);
        expect(5320, w5320, -14);
        expect(5321, w5321, 2);
    }
    {
        extern i32 (*(*q54)[])(i32);
        i32 w5420 = (*q54)[1](-5);
        i32 w5421 = (i32)(sizeof *q54 / sizeof (*q54)[0]);
        /* Both later declarations of sequence 54 are block forms, so they share one block, and its
           third-step uses, 5430 and 5431, are made here and not in a uses_3 function. Redeclaring
           the name in the same block is allowed because it has linkage. */
        extern i32 (*(*q54)[])(i32);
        i32 w5430 = (*q54)[1](-5);
        i32 w5431 = (i32)(sizeof *q54 / sizeof (*q54)[0]);
        expect(5420, w5420, -14);
        expect(5421, w5421, 2);
        expect(5430, w5430, -14);
        expect(5431, w5431, 2);
    }
    {
        extern i32 (*(*q55)[])(i32);
        i32 w5520 = (*q55)[1](-5);
        i32 w5521 = (i32)(sizeof *q55 / sizeof (*q55)[0]);
        /* This declaration has (), yet the call after it passes a bare -5. The prototype from the
           declaration earlier in this block is still visible and becomes part of the composite. */
        extern i32 (*(*q55)[2])();
        i32 w5530 = (*q55)[1](-5);
        i32 w5531 = (i32)(sizeof *q55 / sizeof (*q55)[0]);
        expect(5520, w5520, -14);
        expect(5521, w5521, 2);
        expect(5530, w5530, -14);
        expect(5531, w5531, 2);
    }
    {
        extern i32 (*(*q56)[])(i32);
        i32 w5620 = (*q56)[1](-5);
        i32 w5621 = (i32)(sizeof *q56 / sizeof (*q56)[0]);
        expect(5620, w5620, -14);
        expect(5621, w5621, 2);
    }
    {
        extern i32 (*(*q57)[])(i32);
        i32 w5720 = (*q57)[1](-5);
        i32 w5721 = (i32)(sizeof *q57 / sizeof (*q57)[0]);
        expect(5720, w5720, -14);
        expect(5721, w5721, 2);
    }
    {
        extern i32 (*(*q58)[])(i32);
        i32 w5820 = (*q58)[1](-5);
        i32 w5821 = (i32)(sizeof *q58 / sizeof (*q58)[0]);
        expect(5820, w5820, -14);
        expect(5821, w5821, 2);
    }
    {
        /* For sequences 59 to 67 the block repeats the form S, so it brings no prototype and the
           argument keeps its cast. */
        extern i32 (*(*q59)[2])();
        i32 w5920 = (*q59)[1]((i32)-5);
        i32 w5921 = (i32)(sizeof *q59 / sizeof (*q59)[0]);
        expect(5920, w5920, -14);
        expect(5921, w5921, 2);
    }
    {
        extern i32 (*(*q60)[2])();
        i32 w6020 = (*q60)[1]((i32)-5);
        i32 w6021 = (i32)(sizeof *q60 / sizeof (*q60)[0]);
        expect(6020, w6020, -14);
        expect(6021, w6021, 2);
    }
    {
        extern i32 (*(*q61)[2])();
        i32 w6120 = (*q61)[1]((i32)-5);
        i32 w6121 = (i32)(sizeof *q61 / sizeof (*q61)[0]);
        expect(6120, w6120, -14);
        expect(6121, w6121, 2);
    }
}

/* Takes up the block forms at sequence 62 and goes back to file-level composites at 68. */
static void uses_2_4(void)
{
    {
        extern i32 (*(*q62)[2])();
        i32 w6220 = (*q62)[1]((i32)-5);
        i32 w6221 = (i32)(sizeof *q62 / sizeof (*q62)[0]);
        expect(6220, w6220, -14);
        expect(6221, w6221, 2);
    }
    {
        extern i32 (*(*q63)[2])();
        i32 w6320 = (*q63)[1]((i32)-5);
        i32 w6321 = (i32)(sizeof *q63 / sizeof (*q63)[0]);
        /* The type changes halfway through this block. Use 6320 above is made without a prototype
           and has the cast; from this declaration on q63 has the prototype, so 6330 goes without.
           Swapping the two halves would test sequence 55 again. */
        extern i32 (*(*q63)[])(i32);
        i32 w6330 = (*q63)[1](-5);
        i32 w6331 = (i32)(sizeof *q63 / sizeof (*q63)[0]);
        expect(6320, w6320, -14);
        expect(6321, w6321, 2);
        expect(6330, w6330, -14);
        expect(6331, w6331, 2);
    }
    {
        extern i32 (*(*q64)[2])();
        i32 w6420 = (*q64)[1]((i32)-5);
        i32 w6421 = (i32)(sizeof *q64 / sizeof (*q64)[0]);
        /* The same form twice in one block, which must leave both the bound and the missing
           prototype as they were. */
        extern i32 (*(*q64)[2])();
        i32 w6430 = (*q64)[1]((i32)-5);
        i32 w6431 = (i32)(sizeof *q64 / sizeof (*q64)[0]);
        expect(6420, w6420, -14);
        expect(6421, w6421, 2);
        expect(6430, w6430, -14);
        expect(6431, w6431, 2);
    }
    {
        extern i32 (*(*q65)[2])();
        i32 w6520 = (*q65)[1]((i32)-5);
        i32 w6521 = (i32)(sizeof *q65 / sizeof (*q65)[0]);
        expect(6520, w6520, -14);
        expect(6521, w6521, 2);
    }
    {
        extern i32 (*(*q66)[2])();
        i32 w6620 = (*q66)[1]((i32)-5);
        i32 w6621 = (i32)(sizeof *q66 / sizeof (*q66)[0]);
        expect(6620, w6620, -14);
        expect(6621, w6621, 2);
    }
    {
        extern i32 (*(*q67)[2])();
        i32 w6720 = (*q67)[1]((i32)-5);
        i32 w6721 = (i32)(sizeof *q67 / sizeof (*q67)[0]);
        expect(6720, w6720, -14);
        expect(6721, w6721, 2);
    }
    /* The tentative definitions of 68 to 76 were written with [], and the size is still 2 because
       the bound of the first declaration is kept. */
    expect(6820, (*q68)[1]((i32)-5), -14);
    expect(6821, (i32)(sizeof *q68 / sizeof (*q68)[0]), 2);
    expect(6920, (*q69)[1]((i32)-5), -14);
    expect(6921, (i32)(sizeof *q69 / sizeof (*q69)[0]), 2);
    expect(7020, (*q70)[1]((i32)-5), -14);
    expect(7021, (i32)(sizeof *q70 / sizeof (*q70)[0]), 2);
    expect(7120, (*q71)[1]((i32)-5), -14);
    expect(7121, (i32)(sizeof *q71 / sizeof (*q71)[0]), 2);
    expect(7220, (*q72)[1]((i32)-5), -14);
    expect(7221, (i32)(sizeof *q72 / sizeof (*q72)[0]), 2);
    expect(7320, (*q73)[1]((i32)-5), -14);
    expect(7321, (i32)(sizeof *q73 / sizeof (*q73)[0]), 2);
    expect(7420, (*q74)[1]((i32)-5), -14);
    expect(7421, (i32)(sizeof *q74 / sizeof (*q74)[0]), 2);
    expect(7520, (*q75)[1]((i32)-5), -14);
    expect(7521, (i32)(sizeof *q75 / sizeof (*q75)[0]), 2);
    expect(7620, (*q76)[1]((i32)-5), -14);
    expect(7621, (i32)(sizeof *q76 / sizeof (*q76)[0]), 2);
    /* Sequences 77 to 83 were defined with the form dP, so the prototype is now known and the cast
       is dropped. */
    expect(7720, (*q77)[1](-5), -14);
    expect(7721, (i32)(sizeof *q77 / sizeof (*q77)[0]), 2);
    expect(7820, (*q78)[1](-5), -14);
    expect(7821, (i32)(sizeof *q78 / sizeof (*q78)[0]), 2);
    expect(7920, (*q79)[1](-5), -14);
    expect(7921, (i32)(sizeof *q79 / sizeof (*q79)[0]), 2);
}

/* Holds three kinds of composite: bound and prototype up to 83, a bound without a prototype for 84
   to 90, and a prototype without a bound for 91 to 99. */
static void uses_2_5(void)
{
    expect(8020, (*q80)[1](-5), -14);
    expect(8021, (i32)(sizeof *q80 / sizeof (*q80)[0]), 2);
    expect(8120, (*q81)[1](-5), -14);
    expect(8121, (i32)(sizeof *q81 / sizeof (*q81)[0]), 2);
    expect(8220, (*q82)[1](-5), -14);
    expect(8221, (i32)(sizeof *q82 / sizeof (*q82)[0]), 2);
    expect(8320, (*q83)[1](-5), -14);
    expect(8321, (i32)(sizeof *q83 / sizeof (*q83)[0]), 2);
    expect(8420, (*q84)[1]((i32)-5), -14);
    expect(8421, (i32)(sizeof *q84 / sizeof (*q84)[0]), 2);
    expect(8520, (*q85)[1]((i32)-5), -14);
    expect(8521, (i32)(sizeof *q85 / sizeof (*q85)[0]), 2);
    expect(8620, (*q86)[1]((i32)-5), -14);
    expect(8621, (i32)(sizeof *q86 / sizeof (*q86)[0]), 2);
    expect(8720, (*q87)[1]((i32)-5), -14);
    expect(8721, (i32)(sizeof *q87 / sizeof (*q87)[0]), 2);
    expect(8820, (*q88)[1]((i32)-5), -14);
    expect(8821, (i32)(sizeof *q88 / sizeof (*q88)[0]), 2);
    expect(8920, (*q89)[1]((i32)-5), -14);
    expect(8921, (i32)(sizeof *q89 / sizeof (*q89)[0]), 2);
    expect(9020, (*q90)[1]((i32)-5), -14);
    expect(9021, (i32)(sizeof *q90 / sizeof (*q90)[0]), 2);
    /* Two declarations have passed and neither gave a bound, so sequences 91 to 99 still have a
       call and no sizeof. */
    expect(9120, (*q91)[1](-5), -14);
    expect(9220, (*q92)[1](-5), -14);
    expect(9320, (*q93)[1](-5), -14);
    expect(9420, (*q94)[1](-5), -14);
    expect(9520, (*q95)[1](-5), -14);
    expect(9620, (*q96)[1](-5), -14);
    expect(9720, (*q97)[1](-5), -14);
    expect(9820, (*q98)[1](-5), -14);
    expect(9920, (*q99)[1](-5), -14);
    expect(10020, (*q100)[1](-5), -14);
    /* The first size taken for a pointer that was declared with [] first and [2] second; 10010 in
       the first wave had no partner ending in 1. */
    expect(10021, (i32)(sizeof *q100 / sizeof (*q100)[0]), 2);
    expect(10120, (*q101)[1](-5), -14);
    expect(10121, (i32)(sizeof *q101 / sizeof (*q101)[0]), 2);
    expect(10220, (*q102)[1](-5), -14);
    expect(10221, (i32)(sizeof *q102 / sizeof (*q102)[0]), 2);
    expect(10320, (*q103)[1](-5), -14);
    expect(10321, (i32)(sizeof *q103 / sizeof (*q103)[0]), 2);
    expect(10420, (*q104)[1](-5), -14);
}

/* Ends the second wave. From 109 on both declarations were P, so there is still no bound and only
   the calls are made. */
static void uses_2_6(void)
{
    expect(10421, (i32)(sizeof *q104 / sizeof (*q104)[0]), 2);
    expect(10520, (*q105)[1](-5), -14);
    expect(10521, (i32)(sizeof *q105 / sizeof (*q105)[0]), 2);
    expect(10620, (*q106)[1](-5), -14);
    expect(10621, (i32)(sizeof *q106 / sizeof (*q106)[0]), 2);
    expect(10720, (*q107)[1](-5), -14);
    expect(10721, (i32)(sizeof *q107 / sizeof (*q107)[0]), 2);
    expect(10820, (*q108)[1](-5), -14);
    expect(10821, (i32)(sizeof *q108 / sizeof (*q108)[0]), 2);
    expect(10920, (*q109)[1](-5), -14);
    expect(11020, (*q110)[1](-5), -14);
    expect(11120, (*q111)[1](-5), -14);
    expect(11220, (*q112)[1](-5), -14);
    expect(11320, (*q113)[1](-5), -14);
    expect(11420, (*q114)[1](-5), -14);
    expect(11520, (*q115)[1](-5), -14);
}

/* The third wave starts here. Sequences whose third form is a block's extern declaration, such as
   4 and 5, have no line in it and are handled inside the uses_3 functions; 54, 55, 63 and 64 are
   already finished. */
extern i32 (*(*q1)[2])();
extern i32 (*(*q2)[])(i32);
extern PF (*q3)[2];
/* A tentative form after the definition with an initialiser counts as one more declaration. It
   neither defines q6 a second time nor resets it, so q6 keeps &table and is not in set_up. */
i32 (*(*q6)[])();
extern i32 (*(*q7)[])();
extern i32 (*(*q8)[2])();
extern i32 (*(*q9)[])(i32);
extern PF (*q10)[2];
i32 (*(*q13)[])();
extern i32 (*(*q14)[])();
extern i32 (*(*q15)[2])();
extern i32 (*(*q16)[])(i32);
extern PF (*q17)[2];
i32 (*(*q20)[])();
/* Here the definition comes last, after two extern declarations. An object may have one
   initialiser, so a sequence contains at most one form beginning with d, and a pointer initialised
   here is left out of set_up. */
i32 (*(*q21)[2])(i32) = &table;
i32 (*(*q22)[])() = &table;
extern i32 (*(*q23)[])();
extern i32 (*(*q24)[2])();
extern i32 (*(*q25)[])(i32);
extern PF (*q26)[2];
i32 (*(*q29)[])();
i32 (*(*q30)[2])(i32) = &table;
i32 (*(*q31)[])() = &table;
extern i32 (*(*q32)[])();
extern i32 (*(*q33)[2])();
extern i32 (*(*q34)[])(i32);
extern PF (*q35)[2];
i32 (*(*q38)[])();
i32 (*(*q39)[2])(i32) = &table;
i32 (*(*q40)[])() = &table;
extern i32 (*(*q41)[])();
extern i32 (*(*q42)[2])();
extern i32 (*(*q43)[])(i32);
extern PF (*q44)[2];
i32 (*(*q47)[])();
i32 (*(*q48)[2])(i32) = &table;
i32 (*(*q49)[])() = &table;
/* q50 had a prototype inside the block in uses_2_3. That block has ended, so this declaration
   merges with the file-level type [2] and (), and the result has no prototype. */
extern i32 (*(*q50)[])();
extern i32 (*(*q51)[2])();
extern i32 (*(*q52)[])(i32);
extern PF (*q53)[2];
i32 (*(*q56)[])();
i32 (*(*q57)[2])(i32) = &table;
i32 (*(*q58)[])() = &table;
extern i32 (*(*q59)[])();
extern i32 (*(*q60)[2])();
extern i32 (*(*q61)[])(i32);
extern PF (*q62)[2];
i32 (*(*q65)[])();
i32 (*(*q66)[2])(i32) = &table;
i32 (*(*q67)[])() = &table;
extern i32 (*(*q68)[])();
extern i32 (*(*q69)[2])();
extern i32 (*(*q70)[])(i32);
extern PF (*q71)[2];
i32 (*(*q74)[])();
/* The tentative definition of q75 in the second wave and this one with an initialiser are the same
   object, which therefore starts as &table and not as null. */
i32 (*(*q75)[2])(i32) = &table;
i32 (*(*q76)[])() = &table;
extern i32 (*(*q77)[])();
extern i32 (*(*q78)[2])();
extern i32 (*(*q79)[])(i32);
extern PF (*q80)[2];
i32 (*(*q83)[])();
extern i32 (*(*q84)[])();
extern i32 (*(*q85)[2])();
extern i32 (*(*q86)[])(i32);
extern PF (*q87)[2];
i32 (*(*q90)[])();
extern i32 (*(*q91)[])();
extern i32 (*(*q92)[2])();
extern i32 (*(*q93)[])(i32);
extern PF (*q94)[2];
i32 (*(*q97)[])();
i32 (*(*q98)[2])(i32) = &table;
i32 (*(*q99)[])() = &table;
extern i32 (*(*q100)[])();
extern i32 (*(*q101)[2])();
extern i32 (*(*q102)[])(i32);
extern PF (*q103)[2];
i32 (*(*q106)[])();
i32 (*(*q107)[2])(i32) = &table;
i32 (*(*q108)[])() = &table;
extern i32 (*(*q109)[])();
extern i32 (*(*q110)[2])();
extern i32 (*(*q111)[])(i32);
extern PF (*q112)[2];
/* After its last declaration q115 is still [] with (i32). The definition is valid all the same,
   since the storage needed is that of one pointer. */
i32 (*(*q115)[])();

/* The uses_3 functions stand after the third wave, and a use in them sees the composite of the
   whole sequence unless the last form is a block declaration, which is then made in a block here. */
static void uses_3_1(void)
{
    expect(130, (*q1)[1](-5), -14);
    expect(131, (i32)(sizeof *q1 / sizeof (*q1)[0]), 2);
    expect(230, (*q2)[1](-5), -14);
    expect(231, (i32)(sizeof *q2 / sizeof (*q2)[0]), 2);
    expect(330, (*q3)[1](-5), -14);
    expect(331, (i32)(sizeof *q3 / sizeof (*q3)[0]), 2);
    {
        /* This block declaration adds nothing new: q4 already had the bound and the prototype from
           its definition, and its [] must not hide the bound that use 431 measures. */
        extern i32 (*(*q4)[])(i32);
        i32 w430 = (*q4)[1](-5);
        i32 w431 = (i32)(sizeof *q4 / sizeof (*q4)[0]);
        expect(430, w430, -14);
        expect(431, w431, 2);
    }
    {
        /* The declaration has (), but the prototype from the file-level definition stays in force,
           so the -5 is bare. */
        extern i32 (*(*q5)[2])();
        i32 w530 = (*q5)[1](-5);
        i32 w531 = (i32)(sizeof *q5 / sizeof (*q5)[0]);
        expect(530, w530, -14);
        expect(531, w531, 2);
    }
    expect(630, (*q6)[1](-5), -14);
    expect(631, (i32)(sizeof *q6 / sizeof (*q6)[0]), 2);
    expect(730, (*q7)[1]((i32)-5), -14);
    /* The bound of q8 arrived with the third declaration, so this is the first size taken in
       sequence 8. */
    expect(830, (*q8)[1]((i32)-5), -14);
    expect(831, (i32)(sizeof *q8 / sizeof (*q8)[0]), 2);
    /* Sequence 9 got a prototype but no bound from its third declaration, so the cast is gone and
       there is no use 931. */
    expect(930, (*q9)[1](-5), -14);
    expect(1030, (*q10)[1](-5), -14);
    expect(1031, (i32)(sizeof *q10 / sizeof (*q10)[0]), 2);
    {
        /* The prototype of q11 exists in this block and nowhere else among its uses. No
           declaration of the sequence has a bound, so just the call is tested. */
        extern i32 (*(*q11)[])(i32);
        i32 w1130 = (*q11)[1](-5);
        expect(1130, w1130, -14);
    }
    {
        /* The reverse of sequence 11: the block supplies the bound, making 1231 possible, while
           the missing prototype keeps the cast in 1230. */
        extern i32 (*(*q12)[2])();
        i32 w1230 = (*q12)[1]((i32)-5);
        i32 w1231 = (i32)(sizeof *q12 / sizeof (*q12)[0]);
        expect(1230, w1230, -14);
        expect(1231, w1231, 2);
    }
    expect(1330, (*q13)[1]((i32)-5), -14);
    expect(1430, (*q14)[1]((i32)-5), -14);
    expect(1431, (i32)(sizeof *q14 / sizeof (*q14)[0]), 2);
    expect(1530, (*q15)[1]((i32)-5), -14);
    expect(1531, (i32)(sizeof *q15 / sizeof (*q15)[0]), 2);
    /* S, N and P together: the bound has come through two declarations without one, and the
       prototype has just arrived. */
    expect(1630, (*q16)[1](-5), -14);
    expect(1631, (i32)(sizeof *q16 / sizeof (*q16)[0]), 2);
    expect(1730, (*q17)[1](-5), -14);
    expect(1731, (i32)(sizeof *q17 / sizeof (*q17)[0]), 2);
    {
        extern i32 (*(*q18)[])(i32);
        i32 w1830 = (*q18)[1](-5);
        i32 w1831 = (i32)(sizeof *q18 / sizeof (*q18)[0]);
        expect(1830, w1830, -14);
        expect(1831, w1831, 2);
    }
    {
        extern i32 (*(*q19)[2])();
        i32 w1930 = (*q19)[1]((i32)-5);
        i32 w1931 = (i32)(sizeof *q19 / sizeof (*q19)[0]);
        expect(1930, w1930, -14);
        expect(1931, w1931, 2);
    }
    expect(2030, (*q20)[1]((i32)-5), -14);
    expect(2031, (i32)(sizeof *q20 / sizeof (*q20)[0]), 2);
    expect(2130, (*q21)[1](-5), -14);
    expect(2131, (i32)(sizeof *q21 / sizeof (*q21)[0]), 2);
    /* The definition of q22 was written with [] and (), so the call needs its cast, and the size 2
       comes from the first declaration alone. */
    expect(2230, (*q22)[1]((i32)-5), -14);
    expect(2231, (i32)(sizeof *q22 / sizeof (*q22)[0]), 2);
}

/* In sequences 23 to 31 the bound was stated twice before the last form. From 32 on the prototype
   is already present too, and the uses check that no last form loses either half. */
static void uses_3_2(void)
{
    expect(2330, (*q23)[1]((i32)-5), -14);
    expect(2331, (i32)(sizeof *q23 / sizeof (*q23)[0]), 2);
    expect(2430, (*q24)[1]((i32)-5), -14);
    expect(2431, (i32)(sizeof *q24 / sizeof (*q24)[0]), 2);
    expect(2530, (*q25)[1](-5), -14);
    expect(2531, (i32)(sizeof *q25 / sizeof (*q25)[0]), 2);
    expect(2630, (*q26)[1](-5), -14);
    expect(2631, (i32)(sizeof *q26 / sizeof (*q26)[0]), 2);
    {
        extern i32 (*(*q27)[])(i32);
        i32 w2730 = (*q27)[1](-5);
        i32 w2731 = (i32)(sizeof *q27 / sizeof (*q27)[0]);
        expect(2730, w2730, -14);
        expect(2731, w2731, 2);
    }
    {
        extern i32 (*(*q28)[2])();
        i32 w2830 = (*q28)[1]((i32)-5);
        i32 w2831 = (i32)(sizeof *q28 / sizeof (*q28)[0]);
        expect(2830, w2830, -14);
        expect(2831, w2831, 2);
    }
    expect(2930, (*q29)[1]((i32)-5), -14);
    expect(2931, (i32)(sizeof *q29 / sizeof (*q29)[0]), 2);
    expect(3030, (*q30)[1](-5), -14);
    expect(3031, (i32)(sizeof *q30 / sizeof (*q30)[0]), 2);
    expect(3130, (*q31)[1]((i32)-5), -14);
    expect(3131, (i32)(sizeof *q31 / sizeof (*q31)[0]), 2);
    /* The last declaration of q32 is [] with (), the form that says least, and still the composite
       keeps the 2 from the first declaration and the i32 from the second. */
    expect(3230, (*q32)[1](-5), -14);
    expect(3231, (i32)(sizeof *q32 / sizeof (*q32)[0]), 2);
    expect(3330, (*q33)[1](-5), -14);
    expect(3331, (i32)(sizeof *q33 / sizeof (*q33)[0]), 2);
    expect(3430, (*q34)[1](-5), -14);
    expect(3431, (i32)(sizeof *q34 / sizeof (*q34)[0]), 2);
    expect(3530, (*q35)[1](-5), -14);
    expect(3531, (i32)(sizeof *q35 / sizeof (*q35)[0]), 2);
    {
        extern i32 (*(*q36)[])(i32);
        i32 w3630 = (*q36)[1](-5);
        i32 w3631 = (i32)(sizeof *q36 / sizeof (*q36)[0]);
        expect(3630, w3630, -14);
        expect(3631, w3631, 2);
    }
    {
        /* The block form has a bound but no parameter list. The prototype came from the second
           file-level declaration, which is why this call differs from the one for q28, which has a
           cast. */
        extern i32 (*(*q37)[2])();
        i32 w3730 = (*q37)[1](-5);
        i32 w3731 = (i32)(sizeof *q37 / sizeof (*q37)[0]);
        expect(3730, w3730, -14);
        expect(3731, w3731, 2);
    }
    expect(3830, (*q38)[1](-5), -14);
    expect(3831, (i32)(sizeof *q38 / sizeof (*q38)[0]), 2);
    expect(3930, (*q39)[1](-5), -14);
    expect(3931, (i32)(sizeof *q39 / sizeof (*q39)[0]), 2);
    expect(4030, (*q40)[1](-5), -14);
    expect(4031, (i32)(sizeof *q40 / sizeof (*q40)[0]), 2);
    expect(4130, (*q41)[1](-5), -14);
    expect(4131, (i32)(sizeof *q41 / sizeof (*q41)[0]), 2);
    expect(4230, (*q42)[1](-5), -14);
    expect(4231, (i32)(sizeof *q42 / sizeof (*q42)[0]), 2);
}

/* Up to 49 the prototype came through PF. From 50 on the second declaration was in a block that
   has closed, so what remains is the first and third declarations. */
static void uses_3_3(void)
{
    expect(4330, (*q43)[1](-5), -14);
    expect(4331, (i32)(sizeof *q43 / sizeof (*q43)[0]), 2);
    expect(4430, (*q44)[1](-5), -14);
    expect(4431, (i32)(sizeof *q44 / sizeof (*q44)[0]), 2);
    {
        extern i32 (*(*q45)[])(i32);
        i32 w4530 = (*q45)[1](-5);
        i32 w4531 = (i32)(sizeof *q45 / sizeof (*q45)[0]);
        expect(4530, w4530, -14);
        expect(4531, w4531, 2);
    }
    {
        extern i32 (*(*q46)[2])();
        i32 w4630 = (*q46)[1](-5);
        i32 w4631 = (i32)(sizeof *q46 / sizeof (*q46)[0]);
        expect(4630, w4630, -14);
        expect(4631, w4631, 2);
    }
    expect(4730, (*q47)[1](-5), -14);
    expect(4731, (i32)(sizeof *q47 / sizeof (*q47)[0]), 2);
    expect(4830, (*q48)[1](-5), -14);
    expect(4831, (i32)(sizeof *q48 / sizeof (*q48)[0]), 2);
    expect(4930, (*q49)[1](-5), -14);
    expect(4931, (i32)(sizeof *q49 / sizeof (*q49)[0]), 2);
    /* The cast is back although 5020 went without one: the prototype given in the block ended with
       the block. The bound is part of the first file-level declaration and so is still there. */
    expect(5030, (*q50)[1]((i32)-5), -14);
    expect(5031, (i32)(sizeof *q50 / sizeof (*q50)[0]), 2);
    expect(5130, (*q51)[1]((i32)-5), -14);
    expect(5131, (i32)(sizeof *q51 / sizeof (*q51)[0]), 2);
    /* Sequence 52 has a prototype here because its third declaration brings one at file level, not
       because the earlier block did. */
    expect(5230, (*q52)[1](-5), -14);
    expect(5231, (i32)(sizeof *q52 / sizeof (*q52)[0]), 2);
    expect(5330, (*q53)[1](-5), -14);
    expect(5331, (i32)(sizeof *q53 / sizeof (*q53)[0]), 2);
    /* Sequences 54 and 55 are passed over, and 63 and 64 further down, as both of their later
       declarations were used up in one block. */
    expect(5630, (*q56)[1]((i32)-5), -14);
    expect(5631, (i32)(sizeof *q56 / sizeof (*q56)[0]), 2);
    expect(5730, (*q57)[1](-5), -14);
    expect(5731, (i32)(sizeof *q57 / sizeof (*q57)[0]), 2);
    expect(5830, (*q58)[1]((i32)-5), -14);
    expect(5831, (i32)(sizeof *q58 / sizeof (*q58)[0]), 2);
    expect(5930, (*q59)[1]((i32)-5), -14);
    expect(5931, (i32)(sizeof *q59 / sizeof (*q59)[0]), 2);
    expect(6030, (*q60)[1]((i32)-5), -14);
    expect(6031, (i32)(sizeof *q60 / sizeof (*q60)[0]), 2);
    expect(6130, (*q61)[1](-5), -14);
    expect(6131, (i32)(sizeof *q61 / sizeof (*q61)[0]), 2);
    expect(6230, (*q62)[1](-5), -14);
    expect(6231, (i32)(sizeof *q62 / sizeof (*q62)[0]), 2);
    expect(6530, (*q65)[1]((i32)-5), -14);
    expect(6531, (i32)(sizeof *q65 / sizeof (*q65)[0]), 2);
    expect(6630, (*q66)[1](-5), -14);
    expect(6631, (i32)(sizeof *q66 / sizeof (*q66)[0]), 2);
}

/* Covers the third step for sequences 67 to 86, with the block forms of 72, 73, 81 and 82 in
   between. */
static void uses_3_4(void)
{
    expect(6730, (*q67)[1]((i32)-5), -14);
    expect(6731, (i32)(sizeof *q67 / sizeof (*q67)[0]), 2);
    expect(6830, (*q68)[1]((i32)-5), -14);
    expect(6831, (i32)(sizeof *q68 / sizeof (*q68)[0]), 2);
    expect(6930, (*q69)[1]((i32)-5), -14);
    expect(6931, (i32)(sizeof *q69 / sizeof (*q69)[0]), 2);
    expect(7030, (*q70)[1](-5), -14);
    expect(7031, (i32)(sizeof *q70 / sizeof (*q70)[0]), 2);
    expect(7130, (*q71)[1](-5), -14);
    expect(7131, (i32)(sizeof *q71 / sizeof (*q71)[0]), 2);
    {
        /* For q72 the file level gives the bound, and this block alone gives the prototype. */
        extern i32 (*(*q72)[])(i32);
        i32 w7230 = (*q72)[1](-5);
        i32 w7231 = (i32)(sizeof *q72 / sizeof (*q72)[0]);
        expect(7230, w7230, -14);
        expect(7231, w7231, 2);
    }
    {
        extern i32 (*(*q73)[2])();
        i32 w7330 = (*q73)[1]((i32)-5);
        i32 w7331 = (i32)(sizeof *q73 / sizeof (*q73)[0]);
        expect(7330, w7330, -14);
        expect(7331, w7331, 2);
    }
    expect(7430, (*q74)[1]((i32)-5), -14);
    expect(7431, (i32)(sizeof *q74 / sizeof (*q74)[0]), 2);
    expect(7530, (*q75)[1](-5), -14);
    expect(7531, (i32)(sizeof *q75 / sizeof (*q75)[0]), 2);
    expect(7630, (*q76)[1]((i32)-5), -14);
    expect(7631, (i32)(sizeof *q76 / sizeof (*q76)[0]), 2);
    /* N as the last form after a definition: q77 was defined as [2] with (i32), and the composite
       keeps both. */
    expect(7730, (*q77)[1](-5), -14);
    expect(7731, (i32)(sizeof *q77 / sizeof (*q77)[0]), 2);
    expect(7830, (*q78)[1](-5), -14);
    expect(7831, (i32)(sizeof *q78 / sizeof (*q78)[0]), 2);
    expect(7930, (*q79)[1](-5), -14);
    expect(7931, (i32)(sizeof *q79 / sizeof (*q79)[0]), 2);
    expect(8030, (*q80)[1](-5), -14);
    expect(8031, (i32)(sizeof *q80 / sizeof (*q80)[0]), 2);
    {
        extern i32 (*(*q81)[])(i32);
        i32 w8130 = (*q81)[1](-5);
        i32 w8131 = (i32)(sizeof *q81 / sizeof (*q81)[0]);
        expect(8130, w8130, -14);
        expect(8131, w8131, 2);
    }
    {
        extern i32 (*(*q82)[2])();
        i32 w8230 = (*q82)[1](-5);
        i32 w8231 = (i32)(sizeof *q82 / sizeof (*q82)[0]);
        expect(8230, w8230, -14);
        expect(8231, w8231, 2);
    }
    expect(8330, (*q83)[1](-5), -14);
    expect(8331, (i32)(sizeof *q83 / sizeof (*q83)[0]), 2);
    expect(8430, (*q84)[1]((i32)-5), -14);
    expect(8431, (i32)(sizeof *q84 / sizeof (*q84)[0]), 2);
    expect(8530, (*q85)[1]((i32)-5), -14);
    expect(8531, (i32)(sizeof *q85 / sizeof (*q85)[0]), 2);
    expect(8630, (*q86)[1](-5), -14);
    expect(8631, (i32)(sizeof *q86 / sizeof (*q86)[0]), 2);
}

/* From sequence 91 on the first form is P, so each call below that point has a bare argument, and
   a sizeof appears just where some later form supplied the bound. */
static void uses_3_5(void)
{
    expect(8730, (*q87)[1](-5), -14);
    expect(8731, (i32)(sizeof *q87 / sizeof (*q87)[0]), 2);
    {
        extern i32 (*(*q88)[])(i32);
        i32 w8830 = (*q88)[1](-5);
        i32 w8831 = (i32)(sizeof *q88 / sizeof (*q88)[0]);
        expect(8830, w8830, -14);
        expect(8831, w8831, 2);
    }
    {
        extern i32 (*(*q89)[2])();
        i32 w8930 = (*q89)[1]((i32)-5);
        i32 w8931 = (i32)(sizeof *q89 / sizeof (*q89)[0]);
        expect(8930, w8930, -14);
        expect(8931, w8931, 2);
    }
    expect(9030, (*q90)[1]((i32)-5), -14);
    expect(9031, (i32)(sizeof *q90 / sizeof (*q90)[0]), 2);
    expect(9130, (*q91)[1](-5), -14);
    expect(9230, (*q92)[1](-5), -14);
    /* The size can be taken since the third declaration of q92 has [2]. Its neighbours 91 and 93
       end with [] forms and have no such use. */
    expect(9231, (i32)(sizeof *q92 / sizeof (*q92)[0]), 2);
    expect(9330, (*q93)[1](-5), -14);
    expect(9430, (*q94)[1](-5), -14);
    expect(9431, (i32)(sizeof *q94 / sizeof (*q94)[0]), 2);
    {
        /* Three declarations, all with [], so q95 has no size even here. */
        extern i32 (*(*q95)[])(i32);
        i32 w9530 = (*q95)[1](-5);
        expect(9530, w9530, -14);
    }
    {
        /* The bound of q96 comes from this block declaration alone, so 9631 would not compile
           outside the block. */
        extern i32 (*(*q96)[2])();
        i32 w9630 = (*q96)[1](-5);
        i32 w9631 = (i32)(sizeof *q96 / sizeof (*q96)[0]);
        expect(9630, w9630, -14);
        expect(9631, w9631, 2);
    }
    expect(9730, (*q97)[1](-5), -14);
    expect(9830, (*q98)[1](-5), -14);
    expect(9831, (i32)(sizeof *q98 / sizeof (*q98)[0]), 2);
    /* q99 is initialised with the address of an array of 2, but its definition is written with [],
       so the type has no bound and no size is checked. */
    expect(9930, (*q99)[1](-5), -14);
    expect(10030, (*q100)[1](-5), -14);
    expect(10031, (i32)(sizeof *q100 / sizeof (*q100)[0]), 2);
    expect(10130, (*q101)[1](-5), -14);
    expect(10131, (i32)(sizeof *q101 / sizeof (*q101)[0]), 2);
    expect(10230, (*q102)[1](-5), -14);
    expect(10231, (i32)(sizeof *q102 / sizeof (*q102)[0]), 2);
    expect(10330, (*q103)[1](-5), -14);
    expect(10331, (i32)(sizeof *q103 / sizeof (*q103)[0]), 2);
    {
        extern i32 (*(*q104)[])(i32);
        i32 w10430 = (*q104)[1](-5);
        i32 w10431 = (i32)(sizeof *q104 / sizeof (*q104)[0]);
        expect(10430, w10430, -14);
        expect(10431, w10431, 2);
    }
    {
        extern i32 (*(*q105)[2])();
        i32 w10530 = (*q105)[1](-5);
        i32 w10531 = (i32)(sizeof *q105 / sizeof (*q105)[0]);
        expect(10530, w10530, -14);
        expect(10531, w10531, 2);
    }
    expect(10630, (*q106)[1](-5), -14);
    expect(10631, (i32)(sizeof *q106 / sizeof (*q106)[0]), 2);
    expect(10730, (*q107)[1](-5), -14);
    expect(10731, (i32)(sizeof *q107 / sizeof (*q107)[0]), 2);
    expect(10830, (*q108)[1](-5), -14);
    expect(10831, (i32)(sizeof *q108 / sizeof (*q108)[0]), 2);
    expect(10930, (*q109)[1](-5), -14);
}

/* The last nine checks. Of sequences 110 to 115, those with a last form S, T or bS have a size:
   110, 112 and 114. */
static void uses_3_6(void)
{
    expect(11030, (*q110)[1](-5), -14);
    expect(11031, (i32)(sizeof *q110 / sizeof (*q110)[0]), 2);
    expect(11130, (*q111)[1](-5), -14);
    expect(11230, (*q112)[1](-5), -14);
    expect(11231, (i32)(sizeof *q112 / sizeof (*q112)[0]), 2);
    {
        extern i32 (*(*q113)[])(i32);
        i32 w11330 = (*q113)[1](-5);
        expect(11330, w11330, -14);
    }
    {
        /* Both file-level forms were P, so the block supplies the missing bound, and the bare -5
           shows that its () did not remove the prototype. */
        extern i32 (*(*q114)[2])();
        i32 w11430 = (*q114)[1](-5);
        i32 w11431 = (i32)(sizeof *q114 / sizeof (*q114)[0]);
        expect(11430, w11430, -14);
        expect(11431, w11431, 2);
    }
    expect(11530, (*q115)[1](-5), -14);
}

/* Gives storage to the 54 pointers whose sequence had nothing but extern declarations, without
   which their uses would not link. Pointers with a tentative or initialised form in their sequence
   are not repeated. These lines have to stay below the last use function, because their [2] and
   (i32) would otherwise complete the types under test. */
i32 (*(*q14)[2])(i32);
i32 (*(*q15)[2])(i32);
i32 (*(*q16)[2])(i32);
i32 (*(*q17)[2])(i32);
i32 (*(*q18)[2])(i32);
i32 (*(*q19)[2])(i32);
i32 (*(*q23)[2])(i32);
i32 (*(*q24)[2])(i32);
i32 (*(*q25)[2])(i32);
i32 (*(*q26)[2])(i32);
i32 (*(*q27)[2])(i32);
i32 (*(*q28)[2])(i32);
i32 (*(*q32)[2])(i32);
i32 (*(*q33)[2])(i32);
i32 (*(*q34)[2])(i32);
i32 (*(*q35)[2])(i32);
i32 (*(*q36)[2])(i32);
i32 (*(*q37)[2])(i32);
i32 (*(*q41)[2])(i32);
i32 (*(*q42)[2])(i32);
i32 (*(*q43)[2])(i32);
i32 (*(*q44)[2])(i32);
i32 (*(*q45)[2])(i32);
i32 (*(*q46)[2])(i32);
i32 (*(*q50)[2])(i32);
i32 (*(*q51)[2])(i32);
i32 (*(*q52)[2])(i32);
i32 (*(*q53)[2])(i32);
i32 (*(*q54)[2])(i32);
i32 (*(*q55)[2])(i32);
i32 (*(*q59)[2])(i32);
i32 (*(*q60)[2])(i32);
i32 (*(*q61)[2])(i32);
i32 (*(*q62)[2])(i32);
i32 (*(*q63)[2])(i32);
i32 (*(*q64)[2])(i32);
/* For q91 this is the first declaration with a bound, and it comes after the last use of q91, so
   it cannot influence any check. */
i32 (*(*q91)[2])(i32);
i32 (*(*q92)[2])(i32);
i32 (*(*q93)[2])(i32);
i32 (*(*q94)[2])(i32);
i32 (*(*q95)[2])(i32);
i32 (*(*q96)[2])(i32);
i32 (*(*q100)[2])(i32);
i32 (*(*q101)[2])(i32);
i32 (*(*q102)[2])(i32);
i32 (*(*q103)[2])(i32);
i32 (*(*q104)[2])(i32);
i32 (*(*q105)[2])(i32);
i32 (*(*q109)[2])(i32);
i32 (*(*q110)[2])(i32);
i32 (*(*q111)[2])(i32);
i32 (*(*q112)[2])(i32);
i32 (*(*q113)[2])(i32);
i32 (*(*q114)[2])(i32);

/* Fills the 70 pointers that have no initialiser: the 54 defined just above and the 16 defined by
   a tentative form in their sequence. They are null until then, and a call through one would fail.
   The other 45 hold &table from the start. A new sequence without a form beginning with d needs a
   line here, and one with only extern forms needs a definition above as well. */
static void set_up(void)
{
    q14 = &table;
    q15 = &table;
    q16 = &table;
    q17 = &table;
    q18 = &table;
    q19 = &table;
    /* q20 is not in the list of definitions above, because the tentative definition that ends its
       sequence already gives it storage. */
    q20 = &table;
    q23 = &table;
    q24 = &table;
    q25 = &table;
    q26 = &table;
    q27 = &table;
    q28 = &table;
    q29 = &table;
    q32 = &table;
    q33 = &table;
    q34 = &table;
    q35 = &table;
    q36 = &table;
    q37 = &table;
    q38 = &table;
    q41 = &table;
    q42 = &table;
    q43 = &table;
    q44 = &table;
    q45 = &table;
    q46 = &table;
    q47 = &table;
    q50 = &table;
    q51 = &table;
    q52 = &table;
    q53 = &table;
    q54 = &table;
    q55 = &table;
    q56 = &table;
    q59 = &table;
    q60 = &table;
    q61 = &table;
    q62 = &table;
    q63 = &table;
    q64 = &table;
    q65 = &table;
    q68 = &table;
    q69 = &table;
    q70 = &table;
    q71 = &table;
    q72 = &table;
    q73 = &table;
    q74 = &table;
    q91 = &table;
    q92 = &table;
    q93 = &table;
    q94 = &table;
    q95 = &table;
    q96 = &table;
    q97 = &table;
    q100 = &table;
    q101 = &table;
    q102 = &table;
    q103 = &table;
    q104 = &table;
    q105 = &table;
    q106 = &table;
    q109 = &table;
    q110 = &table;
    q111 = &table;
    q112 = &table;
    q113 = &table;
    q114 = &table;
    q115 = &table;
}

int main(void)
{
    /* Must come before the use functions, which read the pointers in their calls. After it the
       pointers do not change, so the order of the calls below affects just the order in which
       wrong uses are printed. */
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
    uses_3_6();
    /* Shown along with the failures, so that a run which skipped some uses can be told from a
       complete one with its 616 checks. */
    show("checks", checks);
    show("failures", failures);
    /* The result is 0 whatever the failures, so the outcome is read from the two counts and not
       from the exit status. */
    return 0;
}
