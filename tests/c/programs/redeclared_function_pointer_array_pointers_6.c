/* Every sequence of two and three declarations of a pointer to an array of function pointers (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 6: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

typedef i32 FT(i32);
typedef i32 FU();
/* Pointer to a function with a full prototype. An array of two of these, as in "extern PF
   (*q38)[2]", is the same type as the written-out form with [2] and (i32), so a declaration
   through this typedef supplies both the array bound and the parameter type. */
typedef i32 (*PF)(i32);
typedef i32 (*PU)();
typedef char A4[4];
typedef char AU[];
typedef char R3[3];

/* Counts the uses that ran, whether or not they matched. No use sits in a loop and each function
   of uses is called once, so a complete run ends at 558, well inside the range of this type. The
   number changes whenever a use is added or removed. */
static i16 checks;
/* Counts the uses whose value differed. It starts at zero through static initialisation and is
   raised in expect alone. */
static i16 failures;

/* The one function reached through the pointers under test. For the argument -5 it gives -15 + 1 =
   -14, the value wanted from the calls. A negative argument makes a lost upper half visible: if
   just the low 16 bits arrived and were widened without sign, x would be 65531 and the result
   196594. */
static i32 triple(i32 x)
{
    return x * 3 + 1;
}

/* The object that the tested pointers are initialised with. Its bound has to stay equal to the 2
   written in their declarations, since pointers to arrays of different known sizes are not
   compatible. Its address also suits the forms with empty brackets and empty parentheses, because
   an unknown bound matches a known one, and i32 is a parameter type that the default promotions
   leave alone. */
static i32 (*table[2])(i32) = {triple, triple};
static char row[3] = {1, 2, 3};

/* A use whose value is not the one wanted prints its number and the value. */
static void expect(i16 use, i32 got, i32 want)
{
    /* Counted before the comparison, so that the total does not depend on the outcome and a short
       total shows that some uses did not run. */
    checks++;
    if (got != want) {
        failures++;
        /* The number is the sequence times 100, plus the declaration reached times 10, plus 0 for
           a call or 1 for a sizeof. For example, 10531 is sequence 105 after its third
           declaration, the sizeof use. The largest, 11430, still fits the i16 parameter. */
        show("wrong use", use);
        /* Converting to unsigned keeps the bit pattern of a negative result, so a value of -1
           shows as FFFFFFFF. */
        show_hex32("value", (u32)got);
    }
}

/* 1: tN tN dP */
i32 (*(*q1)[])();
/* 2: tN tN dN */
i32 (*(*q2)[])();
/* 3: tN dP N */
i32 (*(*q3)[])();
/* 4: tN dP S */
i32 (*(*q4)[])();
/* 5: tN dP P */
i32 (*(*q5)[])();
/* 6: tN dP T */
i32 (*(*q6)[])();
/* 7: tN dP bP */
i32 (*(*q7)[])();
/* 8: tN dP bS */
i32 (*(*q8)[])();
/* 9: tN dP tN */
i32 (*(*q9)[])();
/* 10: tN dN N */
i32 (*(*q10)[])();
/* 11: tN dN S */
i32 (*(*q11)[])();
/* 12: tN dN P */
i32 (*(*q12)[])();
/* 13: tN dN T */
i32 (*(*q13)[])();
/* 14: tN dN bP */
i32 (*(*q14)[])();
/* 15: tN dN bS */
i32 (*(*q15)[])();
/* 16: tN dN tN */
i32 (*(*q16)[])();
/* 17: dP N N */
i32 (*(*q17)[2])(i32) = &table;
/* 18: dP N S */
i32 (*(*q18)[2])(i32) = &table;
/* 19: dP N P */
i32 (*(*q19)[2])(i32) = &table;
/* 20: dP N T */
i32 (*(*q20)[2])(i32) = &table;
/* 21: dP N bP */
i32 (*(*q21)[2])(i32) = &table;
/* 22: dP N bS */
i32 (*(*q22)[2])(i32) = &table;
/* 23: dP N tN */
i32 (*(*q23)[2])(i32) = &table;
/* 24: dP S N */
i32 (*(*q24)[2])(i32) = &table;
/* 25: dP S S */
i32 (*(*q25)[2])(i32) = &table;
/* 26: dP S P */
i32 (*(*q26)[2])(i32) = &table;
/* 27: dP S T */
i32 (*(*q27)[2])(i32) = &table;
/* 28: dP S bP */
i32 (*(*q28)[2])(i32) = &table;
/* 29: dP S bS */
i32 (*(*q29)[2])(i32) = &table;
/* 30: dP S tN */
i32 (*(*q30)[2])(i32) = &table;
/* 31: dP P N */
i32 (*(*q31)[2])(i32) = &table;
/* 32: dP P S */
i32 (*(*q32)[2])(i32) = &table;
/* 33: dP P P */
i32 (*(*q33)[2])(i32) = &table;
/* 34: dP P T */
i32 (*(*q34)[2])(i32) = &table;
/* 35: dP P bP */
i32 (*(*q35)[2])(i32) = &table;
/* 36: dP P bS */
i32 (*(*q36)[2])(i32) = &table;
/* 37: dP P tN */
i32 (*(*q37)[2])(i32) = &table;
/* 38: dP T N */
i32 (*(*q38)[2])(i32) = &table;
/* 39: dP T S */
i32 (*(*q39)[2])(i32) = &table;
/* 40: dP T P */
i32 (*(*q40)[2])(i32) = &table;
/* 41: dP T T */
i32 (*(*q41)[2])(i32) = &table;
/* 42: dP T bP */
i32 (*(*q42)[2])(i32) = &table;
/* 43: dP T bS */
i32 (*(*q43)[2])(i32) = &table;
/* 44: dP T tN */
i32 (*(*q44)[2])(i32) = &table;
/* 45: dP bP N */
i32 (*(*q45)[2])(i32) = &table;
/* 46: dP bP S */
i32 (*(*q46)[2])(i32) = &table;
/* 47: dP bP P */
i32 (*(*q47)[2])(i32) = &table;
/* 48: dP bP T */
i32 (*(*q48)[2])(i32) = &table;
/* 49: dP bP bP */
i32 (*(*q49)[2])(i32) = &table;
/* 50: dP bP bS */
i32 (*(*q50)[2])(i32) = &table;
/* 51: dP bP tN */
i32 (*(*q51)[2])(i32) = &table;
/* 52: dP bS N */
i32 (*(*q52)[2])(i32) = &table;
/* 53: dP bS S */
i32 (*(*q53)[2])(i32) = &table;
/* 54: dP bS P */
i32 (*(*q54)[2])(i32) = &table;
/* 55: dP bS T */
i32 (*(*q55)[2])(i32) = &table;
/* 56: dP bS bP */
i32 (*(*q56)[2])(i32) = &table;
/* 57: dP bS bS */
i32 (*(*q57)[2])(i32) = &table;
/* 58: dP bS tN */
i32 (*(*q58)[2])(i32) = &table;
/* 59: dP tN N */
i32 (*(*q59)[2])(i32) = &table;
/* 60: dP tN S */
i32 (*(*q60)[2])(i32) = &table;
/* 61: dP tN P */
i32 (*(*q61)[2])(i32) = &table;
/* 62: dP tN T */
i32 (*(*q62)[2])(i32) = &table;
/* 63: dP tN bP */
i32 (*(*q63)[2])(i32) = &table;
/* 64: dP tN bS */
i32 (*(*q64)[2])(i32) = &table;
/* 65: dP tN tN */
i32 (*(*q65)[2])(i32) = &table;
/* 66: dN N N */
i32 (*(*q66)[])() = &table;
/* 67: dN N S */
i32 (*(*q67)[])() = &table;
/* 68: dN N P */
i32 (*(*q68)[])() = &table;
/* 69: dN N T */
i32 (*(*q69)[])() = &table;
/* 70: dN N bP */
i32 (*(*q70)[])() = &table;
/* 71: dN N bS */
i32 (*(*q71)[])() = &table;
/* 72: dN N tN */
i32 (*(*q72)[])() = &table;
/* 73: dN S N */
i32 (*(*q73)[])() = &table;
/* 74: dN S S */
i32 (*(*q74)[])() = &table;
/* 75: dN S P */
i32 (*(*q75)[])() = &table;
/* 76: dN S T */
i32 (*(*q76)[])() = &table;
/* 77: dN S bP */
i32 (*(*q77)[])() = &table;
/* 78: dN S bS */
i32 (*(*q78)[])() = &table;
/* 79: dN S tN */
i32 (*(*q79)[])() = &table;
/* 80: dN P N */
i32 (*(*q80)[])() = &table;
/* 81: dN P S */
i32 (*(*q81)[])() = &table;
/* 82: dN P P */
i32 (*(*q82)[])() = &table;
/* 83: dN P T */
i32 (*(*q83)[])() = &table;
/* 84: dN P bP */
i32 (*(*q84)[])() = &table;
/* 85: dN P bS */
i32 (*(*q85)[])() = &table;
/* 86: dN P tN */
i32 (*(*q86)[])() = &table;
/* 87: dN T N */
i32 (*(*q87)[])() = &table;
/* 88: dN T S */
i32 (*(*q88)[])() = &table;
/* 89: dN T P */
i32 (*(*q89)[])() = &table;
/* 90: dN T T */
i32 (*(*q90)[])() = &table;
/* 91: dN T bP */
i32 (*(*q91)[])() = &table;
/* 92: dN T bS */
i32 (*(*q92)[])() = &table;
/* 93: dN T tN */
i32 (*(*q93)[])() = &table;
/* 94: dN bP N */
i32 (*(*q94)[])() = &table;
/* 95: dN bP S */
i32 (*(*q95)[])() = &table;
/* 96: dN bP P */
i32 (*(*q96)[])() = &table;
/* 97: dN bP T */
i32 (*(*q97)[])() = &table;
/* 98: dN bP bP */
i32 (*(*q98)[])() = &table;
/* 99: dN bP bS */
i32 (*(*q99)[])() = &table;
/* 100: dN bP tN */
i32 (*(*q100)[])() = &table;
/* 101: dN bS N */
i32 (*(*q101)[])() = &table;
/* 102: dN bS S */
i32 (*(*q102)[])() = &table;
/* 103: dN bS P */
i32 (*(*q103)[])() = &table;
/* 104: dN bS T */
i32 (*(*q104)[])() = &table;
/* 105: dN bS bP */
i32 (*(*q105)[])() = &table;
/* 106: dN bS bS */
i32 (*(*q106)[])() = &table;
/* 107: dN bS tN */
i32 (*(*q107)[])() = &table;
/* 108: dN tN N */
i32 (*(*q108)[])() = &table;
/* 109: dN tN S */
i32 (*(*q109)[])() = &table;
/* 110: dN tN P */
i32 (*(*q110)[])() = &table;
/* 111: dN tN T */
i32 (*(*q111)[])() = &table;
/* 112: dN tN bP */
i32 (*(*q112)[])() = &table;
/* 113: dN tN bS */
i32 (*(*q113)[])() = &table;
/* 114: dN tN tN */
i32 (*(*q114)[])() = &table;

/* The functions named uses_1 look at each identifier after its first declaration alone. Their
   place in the file matters: the compiler gives an identifier the composite of the declarations
   seen so far, so moving one of these below the next group of declarations would make it test a
   different type. The same holds for the uses_2 and uses_3 functions. */
static void uses_1_1(void)
{
    /* After the first declaration q1 points to an array of unknown bound whose elements have no
       prototype. Indexing still works, because the element type, a function pointer, is complete.
       The cast is needed because nothing converts the argument: where int is narrower than i32, a
       bare -5 would be passed in the wrong size. There is no sizeof use, as sizeof cannot be
       applied to an array of unknown bound. */
    expect(110, (*q1)[1]((i32)-5), -14);
    /* The object has its value by now although the initialiser stands much further down, at the
       third declaration. Objects with static storage are initialised before main starts, so just
       the type depends on the position in the file, not the stored pointer. */
    expect(210, (*q2)[1]((i32)-5), -14);
    expect(310, (*q3)[1]((i32)-5), -14);
    expect(410, (*q4)[1]((i32)-5), -14);
    expect(510, (*q5)[1]((i32)-5), -14);
    expect(610, (*q6)[1]((i32)-5), -14);
    expect(710, (*q7)[1]((i32)-5), -14);
    expect(810, (*q8)[1]((i32)-5), -14);
    expect(910, (*q9)[1]((i32)-5), -14);
    expect(1010, (*q10)[1]((i32)-5), -14);
    expect(1110, (*q11)[1]((i32)-5), -14);
    expect(1210, (*q12)[1]((i32)-5), -14);
    expect(1310, (*q13)[1]((i32)-5), -14);
    expect(1410, (*q14)[1]((i32)-5), -14);
    expect(1510, (*q15)[1]((i32)-5), -14);
    expect(1610, (*q16)[1]((i32)-5), -14);
    /* From sequence 17 on, the first declaration is already the full one, marked dP, with the
       bound and the parameter type. The bare -5 is deliberate in such uses: the prototype has to
       convert it to i32, so a compiler that lost the prototype could pass a plain int instead.
       Adding a cast would remove that part of the test. */
    expect(1710, (*q17)[1](-5), -14);
    /* The bound is recovered as the size of the array divided by the size of one element, so 2 is
       wanted for any size of function pointer: 4 / 2, 8 / 4 and 16 / 8 all give it. The operands
       of sizeof are not evaluated, so this use tests the type alone and reads nothing through the
       pointer. */
    expect(1711, (i32)(sizeof *q17 / sizeof (*q17)[0]), 2);
    expect(1810, (*q18)[1](-5), -14);
    expect(1811, (i32)(sizeof *q18 / sizeof (*q18)[0]), 2);
    expect(1910, (*q19)[1](-5), -14);
    expect(1911, (i32)(sizeof *q19 / sizeof (*q19)[0]), 2);
    expect(2010, (*q20)[1](-5), -14);
    expect(2011, (i32)(sizeof *q20 / sizeof (*q20)[0]), 2);
    expect(2110, (*q21)[1](-5), -14);
    expect(2111, (i32)(sizeof *q21 / sizeof (*q21)[0]), 2);
    expect(2210, (*q22)[1](-5), -14);
    expect(2211, (i32)(sizeof *q22 / sizeof (*q22)[0]), 2);
    expect(2310, (*q23)[1](-5), -14);
    expect(2311, (i32)(sizeof *q23 / sizeof (*q23)[0]), 2);
    expect(2410, (*q24)[1](-5), -14);
    expect(2411, (i32)(sizeof *q24 / sizeof (*q24)[0]), 2);
    expect(2510, (*q25)[1](-5), -14);
    expect(2511, (i32)(sizeof *q25 / sizeof (*q25)[0]), 2);
    expect(2610, (*q26)[1](-5), -14);
    expect(2611, (i32)(sizeof *q26 / sizeof (*q26)[0]), 2);
    expect(2710, (*q27)[1](-5), -14);
    expect(2711, (i32)(sizeof *q27 / sizeof (*q27)[0]), 2);
    expect(2810, (*q28)[1](-5), -14);
    expect(2811, (i32)(sizeof *q28 / sizeof (*q28)[0]), 2);
}

/* Continues the first stage with sequences 29 to 48, all of which begin with the full definition,
   so each has a call with a bare argument and a sizeof. */
static void uses_1_2(void)
{
    expect(2910, (*q29)[1](-5), -14);
    expect(2911, (i32)(sizeof *q29 / sizeof (*q29)[0]), 2);
    expect(3010, (*q30)[1](-5), -14);
    expect(3011, (i32)(sizeof *q30 / sizeof (*q30)[0]), 2);
    expect(3110, (*q31)[1](-5), -14);
    expect(3111, (i32)(sizeof *q31 / sizeof (*q31)[0]), 2);
    expect(3210, (*q32)[1](-5), -14);
    expect(3211, (i32)(sizeof *q32 / sizeof (*q32)[0]), 2);
    expect(3310, (*q33)[1](-5), -14);
    expect(3311, (i32)(sizeof *q33 / sizeof (*q33)[0]), 2);
    expect(3410, (*q34)[1](-5), -14);
    expect(3411, (i32)(sizeof *q34 / sizeof (*q34)[0]), 2);
    expect(3510, (*q35)[1](-5), -14);
    expect(3511, (i32)(sizeof *q35 / sizeof (*q35)[0]), 2);
    expect(3610, (*q36)[1](-5), -14);
    expect(3611, (i32)(sizeof *q36 / sizeof (*q36)[0]), 2);
    expect(3710, (*q37)[1](-5), -14);
    expect(3711, (i32)(sizeof *q37 / sizeof (*q37)[0]), 2);
    expect(3810, (*q38)[1](-5), -14);
    expect(3811, (i32)(sizeof *q38 / sizeof (*q38)[0]), 2);
    expect(3910, (*q39)[1](-5), -14);
    expect(3911, (i32)(sizeof *q39 / sizeof (*q39)[0]), 2);
    expect(4010, (*q40)[1](-5), -14);
    expect(4011, (i32)(sizeof *q40 / sizeof (*q40)[0]), 2);
    expect(4110, (*q41)[1](-5), -14);
    expect(4111, (i32)(sizeof *q41 / sizeof (*q41)[0]), 2);
    expect(4210, (*q42)[1](-5), -14);
    expect(4211, (i32)(sizeof *q42 / sizeof (*q42)[0]), 2);
    expect(4310, (*q43)[1](-5), -14);
    expect(4311, (i32)(sizeof *q43 / sizeof (*q43)[0]), 2);
    expect(4410, (*q44)[1](-5), -14);
    expect(4411, (i32)(sizeof *q44 / sizeof (*q44)[0]), 2);
    expect(4510, (*q45)[1](-5), -14);
    expect(4511, (i32)(sizeof *q45 / sizeof (*q45)[0]), 2);
    expect(4610, (*q46)[1](-5), -14);
    expect(4611, (i32)(sizeof *q46 / sizeof (*q46)[0]), 2);
    expect(4710, (*q47)[1](-5), -14);
    expect(4711, (i32)(sizeof *q47 / sizeof (*q47)[0]), 2);
    expect(4810, (*q48)[1](-5), -14);
    expect(4811, (i32)(sizeof *q48 / sizeof (*q48)[0]), 2);
}

/* Crosses from the sequences that begin with a full definition, up to 65, to those that begin with
   a definition lacking bound and prototype, from 66. */
static void uses_1_3(void)
{
    expect(4910, (*q49)[1](-5), -14);
    expect(4911, (i32)(sizeof *q49 / sizeof (*q49)[0]), 2);
    expect(5010, (*q50)[1](-5), -14);
    expect(5011, (i32)(sizeof *q50 / sizeof (*q50)[0]), 2);
    expect(5110, (*q51)[1](-5), -14);
    expect(5111, (i32)(sizeof *q51 / sizeof (*q51)[0]), 2);
    expect(5210, (*q52)[1](-5), -14);
    expect(5211, (i32)(sizeof *q52 / sizeof (*q52)[0]), 2);
    expect(5310, (*q53)[1](-5), -14);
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
    /* The initialiser &table does not complete the type of q66. An initialiser can supply the
       bound of the array being defined, but here the array is what the pointer points to, so its
       bound stays unknown and the parameters stay unspecified. Hence the cast, and no sizeof use. */
    expect(6610, (*q66)[1]((i32)-5), -14);
    expect(6710, (*q67)[1]((i32)-5), -14);
    expect(6810, (*q68)[1]((i32)-5), -14);
    expect(6910, (*q69)[1]((i32)-5), -14);
    expect(7010, (*q70)[1]((i32)-5), -14);
    expect(7110, (*q71)[1]((i32)-5), -14);
}

/* Sequences 72 to 111 at the first stage. All begin with the definition marked dN, so there are
   calls with a cast argument and no sizeof uses. */
static void uses_1_4(void)
{
    expect(7210, (*q72)[1]((i32)-5), -14);
    expect(7310, (*q73)[1]((i32)-5), -14);
    expect(7410, (*q74)[1]((i32)-5), -14);
    expect(7510, (*q75)[1]((i32)-5), -14);
    expect(7610, (*q76)[1]((i32)-5), -14);
    expect(7710, (*q77)[1]((i32)-5), -14);
    expect(7810, (*q78)[1]((i32)-5), -14);
    expect(7910, (*q79)[1]((i32)-5), -14);
    expect(8010, (*q80)[1]((i32)-5), -14);
    expect(8110, (*q81)[1]((i32)-5), -14);
    expect(8210, (*q82)[1]((i32)-5), -14);
    expect(8310, (*q83)[1]((i32)-5), -14);
    expect(8410, (*q84)[1]((i32)-5), -14);
    expect(8510, (*q85)[1]((i32)-5), -14);
    expect(8610, (*q86)[1]((i32)-5), -14);
    expect(8710, (*q87)[1]((i32)-5), -14);
    expect(8810, (*q88)[1]((i32)-5), -14);
    expect(8910, (*q89)[1]((i32)-5), -14);
    expect(9010, (*q90)[1]((i32)-5), -14);
    expect(9110, (*q91)[1]((i32)-5), -14);
    expect(9210, (*q92)[1]((i32)-5), -14);
    expect(9310, (*q93)[1]((i32)-5), -14);
    expect(9410, (*q94)[1]((i32)-5), -14);
    expect(9510, (*q95)[1]((i32)-5), -14);
    expect(9610, (*q96)[1]((i32)-5), -14);
    expect(9710, (*q97)[1]((i32)-5), -14);
    expect(9810, (*q98)[1]((i32)-5), -14);
    expect(9910, (*q99)[1]((i32)-5), -14);
    expect(10010, (*q100)[1]((i32)-5), -14);
    expect(10110, (*q101)[1]((i32)-5), -14);
    expect(10210, (*q102)[1]((i32)-5), -14);
    expect(10310, (*q103)[1]((i32)-5), -14);
    expect(10410, (*q104)[1]((i32)-5), -14);
    expect(10510, (*q105)[1]((i32)-5), -14);
    expect(10610, (*q106)[1]((i32)-5), -14);
    expect(10710, (*q107)[1]((i32)-5), -14);
    expect(10810, (*q108)[1]((i32)-5), -14);
    expect(10910, (*q109)[1]((i32)-5), -14);
    expect(11010, (*q110)[1]((i32)-5), -14);
    expect(11110, (*q111)[1]((i32)-5), -14);
}

/* The last three sequences of the first stage. The second declarations follow directly, so this is
   the last point at which the types of the first stage can be seen. */
static void uses_1_5(void)
{
    expect(11210, (*q112)[1]((i32)-5), -14);
    expect(11310, (*q113)[1]((i32)-5), -14);
    expect(11410, (*q114)[1]((i32)-5), -14);
}

/* Here begin the second declarations. Without an initialiser and without extern this is a
   tentative definition, which may be repeated at file level and still makes one object. Repeating
   the same form adds nothing, so q1 keeps its unknown bound and missing prototype. */
i32 (*(*q1)[])();
i32 (*(*q2)[])();
/* The second declaration of sequences 3 to 9 is the real definition and brings both parts at once.
   From here on q3 has a bound and a prototype, though its first declaration had neither. */
i32 (*(*q3)[2])(i32) = &table;
i32 (*(*q4)[2])(i32) = &table;
i32 (*(*q5)[2])(i32) = &table;
i32 (*(*q6)[2])(i32) = &table;
i32 (*(*q7)[2])(i32) = &table;
i32 (*(*q8)[2])(i32) = &table;
i32 (*(*q9)[2])(i32) = &table;
/* Sequences 10 to 16 get their initialiser here but learn nothing about the type, so their later
   uses stay as restricted as before. */
i32 (*(*q10)[])() = &table;
i32 (*(*q11)[])() = &table;
i32 (*(*q12)[])() = &table;
i32 (*(*q13)[])() = &table;
i32 (*(*q14)[])() = &table;
i32 (*(*q15)[])() = &table;
i32 (*(*q16)[])() = &table;
/* The form marked N in the list of sequences: extern, with neither bound nor parameter types.
   Following a full definition it must take nothing away, since a composite type keeps whatever
   either declaration gives. */
extern i32 (*(*q17)[])();
extern i32 (*(*q18)[])();
extern i32 (*(*q19)[])();
extern i32 (*(*q20)[])();
extern i32 (*(*q21)[])();
extern i32 (*(*q22)[])();
extern i32 (*(*q23)[])();
/* The form marked S: the bound without a prototype. For an identifier that is already complete,
   the empty parentheses must not cancel the known parameter type. */
extern i32 (*(*q24)[2])();
extern i32 (*(*q25)[2])();
extern i32 (*(*q26)[2])();
extern i32 (*(*q27)[2])();
extern i32 (*(*q28)[2])();
extern i32 (*(*q29)[2])();
extern i32 (*(*q30)[2])();
/* The form marked P: the prototype without a bound. Here it is the empty brackets that must not
   cancel the known 2. */
extern i32 (*(*q31)[])(i32);
extern i32 (*(*q32)[])(i32);
extern i32 (*(*q33)[])(i32);
extern i32 (*(*q34)[])(i32);
extern i32 (*(*q35)[])(i32);
extern i32 (*(*q36)[])(i32);
extern i32 (*(*q37)[])(i32);
/* The form marked T: both parts, with the element type taken from the typedef PF. A compiler has
   to find it the same as the written-out type. */
extern PF (*q38)[2];
extern PF (*q39)[2];
extern PF (*q40)[2];
extern PF (*q41)[2];
extern PF (*q42)[2];
extern PF (*q43)[2];
extern PF (*q44)[2];
/* Sequences 45 to 58 are passed over here because their second declaration is inside a block, in
   uses_2_3. For 59 to 65 it is a tentative definition after the real one, which is allowed and
   leaves the initial value in place. */
i32 (*(*q59)[])();
i32 (*(*q60)[])();
i32 (*(*q61)[])();
i32 (*(*q62)[])();
i32 (*(*q63)[])();
i32 (*(*q64)[])();
i32 (*(*q65)[])();
/* From here the same forms follow a definition that had neither part, so each one now shows what
   it adds rather than what it fails to remove. This first form adds nothing. */
extern i32 (*(*q66)[])();
extern i32 (*(*q67)[])();
extern i32 (*(*q68)[])();
extern i32 (*(*q69)[])();
extern i32 (*(*q70)[])();
extern i32 (*(*q71)[])();
extern i32 (*(*q72)[])();
/* Adds the bound alone: the sizeof uses of sequences 73 to 79 become possible, while their calls
   still need the cast. */
extern i32 (*(*q73)[2])();
extern i32 (*(*q74)[2])();
extern i32 (*(*q75)[2])();
extern i32 (*(*q76)[2])();
extern i32 (*(*q77)[2])();
extern i32 (*(*q78)[2])();
extern i32 (*(*q79)[2])();
/* Adds the prototype alone: calls may now pass a bare -5, but sizeof is still not possible for
   sequences 80 to 86. */
extern i32 (*(*q80)[])(i32);
extern i32 (*(*q81)[])(i32);
extern i32 (*(*q82)[])(i32);
extern i32 (*(*q83)[])(i32);
extern i32 (*(*q84)[])(i32);
extern i32 (*(*q85)[])(i32);
extern i32 (*(*q86)[])(i32);
/* Adds both parts at once through the typedef, so sequences 87 to 93 are complete from here on. */
extern PF (*q87)[2];
extern PF (*q88)[2];
extern PF (*q89)[2];
extern PF (*q90)[2];
extern PF (*q91)[2];
extern PF (*q92)[2];
extern PF (*q93)[2];
/* Sequences 94 to 107 have their second declaration inside a block, in uses_2_5, and so have no
   line in this group. */
i32 (*(*q108)[])();
i32 (*(*q109)[])();
i32 (*(*q110)[])();
i32 (*(*q111)[])();
i32 (*(*q112)[])();
i32 (*(*q113)[])();
i32 (*(*q114)[])();

/* Starts the second stage, where the middle digit of the use numbers changes from 1 to 2. The
   pointers and the function called are the same as before; what may differ from the first stage is
   the type the compiler now has for each identifier. */
static void uses_2_1(void)
{
    expect(120, (*q1)[1]((i32)-5), -14);
    expect(220, (*q2)[1]((i32)-5), -14);
    /* The same call was written with a cast in use 310. The definition between the two has brought
       the prototype, so the conversion is now left to the compiler. */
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
    /* Still cast, and still without a sizeof, since both declarations of sequence 10 left out the
       bound and the parameters. */
    expect(1020, (*q10)[1]((i32)-5), -14);
    expect(1120, (*q11)[1]((i32)-5), -14);
    expect(1220, (*q12)[1]((i32)-5), -14);
    expect(1320, (*q13)[1]((i32)-5), -14);
    expect(1420, (*q14)[1]((i32)-5), -14);
    expect(1520, (*q15)[1]((i32)-5), -14);
    expect(1620, (*q16)[1]((i32)-5), -14);
    expect(1720, (*q17)[1](-5), -14);
    expect(1721, (i32)(sizeof *q17 / sizeof (*q17)[0]), 2);
    expect(1820, (*q18)[1](-5), -14);
    expect(1821, (i32)(sizeof *q18 / sizeof (*q18)[0]), 2);
    expect(1920, (*q19)[1](-5), -14);
    expect(1921, (i32)(sizeof *q19 / sizeof (*q19)[0]), 2);
    expect(2020, (*q20)[1](-5), -14);
    expect(2021, (i32)(sizeof *q20 / sizeof (*q20)[0]), 2);
    expect(2120, (*q21)[1](-5), -14);
    expect(2121, (i32)(sizeof *q21 / sizeof (*q21)[0]), 2);
    expect(2220, (*q22)[1](-5), -14);
    expect(2221, (i32)(sizeof *q22 / sizeof (*q22)[0]), 2);
    expect(2320, (*q23)[1](-5), -14);
    expect(2321, (i32)(sizeof *q23 / sizeof (*q23)[0]), 2);
    expect(2420, (*q24)[1](-5), -14);
    expect(2421, (i32)(sizeof *q24 / sizeof (*q24)[0]), 2);
    expect(2520, (*q25)[1](-5), -14);
}

/* Begins with the sizeof of sequence 25, whose call is the last use of the function before. A
   sequence can be split this way between two functions with no declaration between them, because
   its type is the same in both. */
static void uses_2_2(void)
{
    expect(2521, (i32)(sizeof *q25 / sizeof (*q25)[0]), 2);
    expect(2620, (*q26)[1](-5), -14);
    expect(2621, (i32)(sizeof *q26 / sizeof (*q26)[0]), 2);
    expect(2720, (*q27)[1](-5), -14);
    expect(2721, (i32)(sizeof *q27 / sizeof (*q27)[0]), 2);
    expect(2820, (*q28)[1](-5), -14);
    expect(2821, (i32)(sizeof *q28 / sizeof (*q28)[0]), 2);
    expect(2920, (*q29)[1](-5), -14);
    expect(2921, (i32)(sizeof *q29 / sizeof (*q29)[0]), 2);
    expect(3020, (*q30)[1](-5), -14);
    expect(3021, (i32)(sizeof *q30 / sizeof (*q30)[0]), 2);
    expect(3120, (*q31)[1](-5), -14);
    expect(3121, (i32)(sizeof *q31 / sizeof (*q31)[0]), 2);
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
    expect(4421, (i32)(sizeof *q44 / sizeof (*q44)[0]), 2);
}

/* Sequences 45 to 58 are redeclared inside blocks. Each has a block of its own, so that its extern
   declaration goes out of scope at the closing brace and cannot affect the file-level type seen by
   later code. */
static void uses_2_3(void)
{
    {
        /* An extern declaration in a block names the same object as the file-level one. With the
           earlier declaration visible, the type here is the composite of the two: the block gives
           the prototype and the file level the bound of 2. Taken by itself, this line would not
           allow the sizeof below. */
        extern i32 (*(*q45)[])(i32);
        /* The results are stored by initialisers and checked afterwards, so that in each block all
           the declarations come before the first statement, as C89 requires. */
        i32 w4520 = (*q45)[1](-5);
        i32 w4521 = (i32)(sizeof *q45 / sizeof (*q45)[0]);
        expect(4520, w4520, -14);
        expect(4521, w4521, 2);
    }
    {
        extern i32 (*(*q46)[])(i32);
        i32 w4620 = (*q46)[1](-5);
        i32 w4621 = (i32)(sizeof *q46 / sizeof (*q46)[0]);
        expect(4620, w4620, -14);
        expect(4621, w4621, 2);
    }
    {
        extern i32 (*(*q47)[])(i32);
        i32 w4720 = (*q47)[1](-5);
        i32 w4721 = (i32)(sizeof *q47 / sizeof (*q47)[0]);
        expect(4720, w4720, -14);
        expect(4721, w4721, 2);
    }
    {
        extern i32 (*(*q48)[])(i32);
        i32 w4820 = (*q48)[1](-5);
        i32 w4821 = (i32)(sizeof *q48 / sizeof (*q48)[0]);
        expect(4820, w4820, -14);
        expect(4821, w4821, 2);
    }
    {
        /* Sequence 49 makes both its second and its third declaration in this one block. Its
           third-stage uses, 4930 and 4931, are therefore here, and uses_3_3 has none for it. */
        extern i32 (*(*q49)[])(i32);
        i32 w4920 = (*q49)[1](-5);
        i32 w4921 = (i32)(sizeof *q49 / sizeof (*q49)[0]);
        /* Declaring the same name twice in one block is allowed because both declarations are
           extern and refer to one object. The uses on either side of this line separate the type
           before it from the type after it. */
        extern i32 (*(*q49)[])(i32);
        i32 w4930 = (*q49)[1](-5);
        i32 w4931 = (i32)(sizeof *q49 / sizeof (*q49)[0]);
        expect(4920, w4920, -14);
        expect(4921, w4921, 2);
        expect(4930, w4930, -14);
        expect(4931, w4931, 2);
    }
    {
        extern i32 (*(*q50)[])(i32);
        i32 w5020 = (*q50)[1](-5);
        i32 w5021 = (i32)(sizeof *q50 / sizeof (*q50)[0]);
        /* Swaps what is left out: the declaration before lacked the bound and this one lacks the
           prototype. The call after it still passes a bare -5, since the prototype must survive. */
        extern i32 (*(*q50)[2])();
        i32 w5030 = (*q50)[1](-5);
        i32 w5031 = (i32)(sizeof *q50 / sizeof (*q50)[0]);
        expect(5020, w5020, -14);
        expect(5021, w5021, 2);
        expect(5030, w5030, -14);
        expect(5031, w5031, 2);
    }
    {
        extern i32 (*(*q51)[])(i32);
        i32 w5120 = (*q51)[1](-5);
        i32 w5121 = (i32)(sizeof *q51 / sizeof (*q51)[0]);
        expect(5120, w5120, -14);
        expect(5121, w5121, 2);
    }
    {
        extern i32 (*(*q52)[2])();
        i32 w5220 = (*q52)[1](-5);
        i32 w5221 = (i32)(sizeof *q52 / sizeof (*q52)[0]);
        expect(5220, w5220, -14);
        expect(5221, w5221, 2);
    }
    {
        extern i32 (*(*q53)[2])();
        i32 w5320 = (*q53)[1](-5);
        i32 w5321 = (i32)(sizeof *q53 / sizeof (*q53)[0]);
        expect(5320, w5320, -14);
        expect(5321, w5321, 2);
    }
    {
        extern i32 (*(*q54)[2])();
        i32 w5420 = (*q54)[1](-5);
        i32 w5421 = (i32)(sizeof *q54 / sizeof (*q54)[0]);
        expect(5420, w5420, -14);
        expect(5421, w5421, 2);
    }
    {
        extern i32 (*(*q55)[2])();
        i32 w5520 = (*q55)[1](-5);
        i32 w5521 = (i32)(sizeof *q55 / sizeof (*q55)[0]);
        expect(5520, w5520, -14);
        expect(5521, w5521, 2);
    }
    {
        /* The reverse order of sequence 50: first the bound without a prototype, then the
           prototype without a bound. The definition had both, so the uses expect a complete type
           after each. */
        extern i32 (*(*q56)[2])();
        i32 w5620 = (*q56)[1](-5);
        i32 w5621 = (i32)(sizeof *q56 / sizeof (*q56)[0]);
        extern i32 (*(*q56)[])(i32);
        i32 w5630 = (*q56)[1](-5);
        i32 w5631 = (i32)(sizeof *q56 / sizeof (*q56)[0]);
        expect(5620, w5620, -14);
        expect(5621, w5621, 2);
        expect(5630, w5630, -14);
        expect(5631, w5631, 2);
    }
    {
        extern i32 (*(*q57)[2])();
        i32 w5720 = (*q57)[1](-5);
        i32 w5721 = (i32)(sizeof *q57 / sizeof (*q57)[0]);
        extern i32 (*(*q57)[2])();
        i32 w5730 = (*q57)[1](-5);
        i32 w5731 = (i32)(sizeof *q57 / sizeof (*q57)[0]);
        expect(5720, w5720, -14);
        expect(5721, w5721, 2);
        expect(5730, w5730, -14);
        expect(5731, w5731, 2);
    }
    {
        extern i32 (*(*q58)[2])();
        i32 w5820 = (*q58)[1](-5);
        i32 w5821 = (i32)(sizeof *q58 / sizeof (*q58)[0]);
        expect(5820, w5820, -14);
        expect(5821, w5821, 2);
    }
    /* Back to sequences redeclared at file level, where the tentative definition after the full
       one has to leave the type complete. */
    expect(5920, (*q59)[1](-5), -14);
    expect(5921, (i32)(sizeof *q59 / sizeof (*q59)[0]), 2);
    expect(6020, (*q60)[1](-5), -14);
    expect(6021, (i32)(sizeof *q60 / sizeof (*q60)[0]), 2);
}

/* Goes from identifiers that were complete at the start to those that began with neither part. The
   mix of cast and bare arguments and the missing sizeof uses follow from what each second
   declaration added. */
static void uses_2_4(void)
{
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
    expect(6620, (*q66)[1]((i32)-5), -14);
    expect(6720, (*q67)[1]((i32)-5), -14);
    expect(6820, (*q68)[1]((i32)-5), -14);
    expect(6920, (*q69)[1]((i32)-5), -14);
    expect(7020, (*q70)[1]((i32)-5), -14);
    expect(7120, (*q71)[1]((i32)-5), -14);
    expect(7220, (*q72)[1]((i32)-5), -14);
    /* Bound known, prototype not: the sizeof use appears for the first time in this sequence while
       the argument keeps its cast. Dropping the cast here would leave the call relying on int and
       i32 having the same size. */
    expect(7320, (*q73)[1]((i32)-5), -14);
    expect(7321, (i32)(sizeof *q73 / sizeof (*q73)[0]), 2);
    expect(7420, (*q74)[1]((i32)-5), -14);
    expect(7421, (i32)(sizeof *q74 / sizeof (*q74)[0]), 2);
    expect(7520, (*q75)[1]((i32)-5), -14);
    expect(7521, (i32)(sizeof *q75 / sizeof (*q75)[0]), 2);
    expect(7620, (*q76)[1]((i32)-5), -14);
    expect(7621, (i32)(sizeof *q76 / sizeof (*q76)[0]), 2);
    expect(7720, (*q77)[1]((i32)-5), -14);
    expect(7721, (i32)(sizeof *q77 / sizeof (*q77)[0]), 2);
    expect(7820, (*q78)[1]((i32)-5), -14);
    expect(7821, (i32)(sizeof *q78 / sizeof (*q78)[0]), 2);
    expect(7920, (*q79)[1]((i32)-5), -14);
    expect(7921, (i32)(sizeof *q79 / sizeof (*q79)[0]), 2);
    /* The opposite case: the prototype is known, so the argument is bare, but the bound is still
       unknown and there is no use 8021. */
    expect(8020, (*q80)[1](-5), -14);
    expect(8120, (*q81)[1](-5), -14);
    expect(8220, (*q82)[1](-5), -14);
    expect(8320, (*q83)[1](-5), -14);
    expect(8420, (*q84)[1](-5), -14);
    expect(8520, (*q85)[1](-5), -14);
    expect(8620, (*q86)[1](-5), -14);
    /* Both parts came from the typedef form, so the call is bare and the sizeof use is present. */
    expect(8720, (*q87)[1](-5), -14);
    expect(8721, (i32)(sizeof *q87 / sizeof (*q87)[0]), 2);
}

/* Ends the file-level redeclarations up to sequence 93 and then takes the block ones, 94 to 107,
   which start from a definition without bound or prototype. */
static void uses_2_5(void)
{
    expect(8820, (*q88)[1](-5), -14);
    expect(8821, (i32)(sizeof *q88 / sizeof (*q88)[0]), 2);
    expect(8920, (*q89)[1](-5), -14);
    expect(8921, (i32)(sizeof *q89 / sizeof (*q89)[0]), 2);
    expect(9020, (*q90)[1](-5), -14);
    expect(9021, (i32)(sizeof *q90 / sizeof (*q90)[0]), 2);
    expect(9120, (*q91)[1](-5), -14);
    expect(9121, (i32)(sizeof *q91 / sizeof (*q91)[0]), 2);
    expect(9220, (*q92)[1](-5), -14);
    expect(9221, (i32)(sizeof *q92 / sizeof (*q92)[0]), 2);
    expect(9320, (*q93)[1](-5), -14);
    expect(9321, (i32)(sizeof *q93 / sizeof (*q93)[0]), 2);
    {
        /* Neither this declaration nor the file-level one gives a bound, so the composite has none
           and a sizeof would not compile. The prototype comes from this line and lasts to the end
           of the block. */
        extern i32 (*(*q94)[])(i32);
        i32 w9420 = (*q94)[1](-5);
        expect(9420, w9420, -14);
    }
    {
        extern i32 (*(*q95)[])(i32);
        i32 w9520 = (*q95)[1](-5);
        expect(9520, w9520, -14);
    }
    {
        extern i32 (*(*q96)[])(i32);
        i32 w9620 = (*q96)[1](-5);
        expect(9620, w9620, -14);
    }
    {
        extern i32 (*(*q97)[])(i32);
        i32 w9720 = (*q97)[1](-5);
        expect(9720, w9720, -14);
    }
    {
        extern i32 (*(*q98)[])(i32);
        i32 w9820 = (*q98)[1](-5);
        extern i32 (*(*q98)[])(i32);
        i32 w9830 = (*q98)[1](-5);
        expect(9820, w9820, -14);
        expect(9830, w9830, -14);
    }
    {
        /* The fullest case of building up a type in a block. The file level gives neither part,
           this line adds the prototype and the next extern adds the bound. So there is one use
           after the first, and a call and a sizeof after the second. */
        extern i32 (*(*q99)[])(i32);
        i32 w9920 = (*q99)[1](-5);
        extern i32 (*(*q99)[2])();
        /* The nearest declaration has empty parentheses, yet the argument is bare: the prototype
           has to come from the earlier declaration in this same block. */
        i32 w9930 = (*q99)[1](-5);
        i32 w9931 = (i32)(sizeof *q99 / sizeof (*q99)[0]);
        expect(9920, w9920, -14);
        expect(9930, w9930, -14);
        expect(9931, w9931, 2);
    }
    {
        extern i32 (*(*q100)[])(i32);
        i32 w10020 = (*q100)[1](-5);
        expect(10020, w10020, -14);
    }
    {
        /* The block supplies the bound alone, so sizeof works within it but the call still needs
           its cast. */
        extern i32 (*(*q101)[2])();
        i32 w10120 = (*q101)[1]((i32)-5);
        i32 w10121 = (i32)(sizeof *q101 / sizeof (*q101)[0]);
        expect(10120, w10120, -14);
        expect(10121, w10121, 2);
    }
    {
        extern i32 (*(*q102)[2])();
        i32 w10220 = (*q102)[1]((i32)-5);
        i32 w10221 = (i32)(sizeof *q102 / sizeof (*q102)[0]);
        expect(10220, w10220, -14);
        expect(10221, w10221, 2);
    }
    {
        extern i32 (*(*q103)[2])();
        i32 w10320 = (*q103)[1]((i32)-5);
        i32 w10321 = (i32)(sizeof *q103 / sizeof (*q103)[0]);
        expect(10320, w10320, -14);
        expect(10321, w10321, 2);
    }
    {
        extern i32 (*(*q104)[2])();
        i32 w10420 = (*q104)[1]((i32)-5);
        i32 w10421 = (i32)(sizeof *q104 / sizeof (*q104)[0]);
        expect(10420, w10420, -14);
        expect(10421, w10421, 2);
    }
    {
        /* The same two forms as in sequence 99 in the other order. After this one the call is cast
           and the sizeof is possible. */
        extern i32 (*(*q105)[2])();
        i32 w10520 = (*q105)[1]((i32)-5);
        i32 w10521 = (i32)(sizeof *q105 / sizeof (*q105)[0]);
        extern i32 (*(*q105)[])(i32);
        /* The prototype has just been added, so the cast of the previous call is gone. The bound
           comes from the first extern of the block, and the sizeof after this line checks that it
           was kept. */
        i32 w10530 = (*q105)[1](-5);
        i32 w10531 = (i32)(sizeof *q105 / sizeof (*q105)[0]);
        expect(10520, w10520, -14);
        expect(10521, w10521, 2);
        expect(10530, w10530, -14);
        expect(10531, w10531, 2);
    }
    {
        extern i32 (*(*q106)[2])();
        i32 w10620 = (*q106)[1]((i32)-5);
        i32 w10621 = (i32)(sizeof *q106 / sizeof (*q106)[0]);
        /* Repeats the same form, so the type does not grow: the bound is known, the prototype is
           not, and the cast stays in both calls. */
        extern i32 (*(*q106)[2])();
        i32 w10630 = (*q106)[1]((i32)-5);
        i32 w10631 = (i32)(sizeof *q106 / sizeof (*q106)[0]);
        expect(10620, w10620, -14);
        expect(10621, w10621, 2);
        expect(10630, w10630, -14);
        expect(10631, w10631, 2);
    }
    {
        extern i32 (*(*q107)[2])();
        i32 w10720 = (*q107)[1]((i32)-5);
        i32 w10721 = (i32)(sizeof *q107 / sizeof (*q107)[0]);
        expect(10720, w10720, -14);
        expect(10721, w10721, 2);
    }
}

/* The last uses of the second stage. Sequences 108 to 114 have had two declarations without bound
   or prototype, so these are cast calls alone. */
static void uses_2_6(void)
{
    expect(10820, (*q108)[1]((i32)-5), -14);
    expect(10920, (*q109)[1]((i32)-5), -14);
    expect(11020, (*q110)[1]((i32)-5), -14);
    expect(11120, (*q111)[1]((i32)-5), -14);
    expect(11220, (*q112)[1]((i32)-5), -14);
    expect(11320, (*q113)[1]((i32)-5), -14);
    expect(11420, (*q114)[1]((i32)-5), -14);
}

/* Here begin the third declarations. This one is the definition that stores &table in q1; without
   it the object would be a null pointer, and the earlier uses 110 and 120 would call through it.
   It is also the first declaration to give q1 a bound and a prototype. */
i32 (*(*q1)[2])(i32) = &table;
/* Gives q2 its value but no more type information, so its third use is still a cast call without a
   sizeof. */
i32 (*(*q2)[])() = &table;
/* From sequence 3 the third form runs through a cycle of seven: N, S, P, T, two block forms and a
   tentative definition. The two block forms, here 7 and 8, have no line at file level, which is
   why the numbers jump from 6 to 9. */
extern i32 (*(*q3)[])();
extern i32 (*(*q4)[2])();
extern i32 (*(*q5)[])(i32);
extern PF (*q6)[2];
i32 (*(*q9)[])();
extern i32 (*(*q10)[])();
extern i32 (*(*q11)[2])();
extern i32 (*(*q12)[])(i32);
extern PF (*q13)[2];
i32 (*(*q16)[])();
extern i32 (*(*q17)[])();
extern i32 (*(*q18)[2])();
extern i32 (*(*q19)[])(i32);
extern PF (*q20)[2];
i32 (*(*q23)[])();
extern i32 (*(*q24)[])();
extern i32 (*(*q25)[2])();
extern i32 (*(*q26)[])(i32);
extern PF (*q27)[2];
i32 (*(*q30)[])();
extern i32 (*(*q31)[])();
extern i32 (*(*q32)[2])();
extern i32 (*(*q33)[])(i32);
extern PF (*q34)[2];
i32 (*(*q37)[])();
extern i32 (*(*q38)[])();
extern i32 (*(*q39)[2])();
extern i32 (*(*q40)[])(i32);
extern PF (*q41)[2];
i32 (*(*q44)[])();
/* The block declaration of q45 in uses_2_3 is out of scope here, so this one is combined with the
   file-level definition, which was already complete. */
extern i32 (*(*q45)[])();
extern i32 (*(*q46)[2])();
extern i32 (*(*q47)[])(i32);
extern PF (*q48)[2];
/* Sequences 49 and 50 do not appear because both of their later declarations were made inside a
   block. For the same reason 56, 57, 98, 99, 105 and 106 are absent below. */
i32 (*(*q51)[])();
extern i32 (*(*q52)[])();
extern i32 (*(*q53)[2])();
extern i32 (*(*q54)[])(i32);
extern PF (*q55)[2];
i32 (*(*q58)[])();
extern i32 (*(*q59)[])();
extern i32 (*(*q60)[2])();
extern i32 (*(*q61)[])(i32);
extern PF (*q62)[2];
i32 (*(*q65)[])();
extern i32 (*(*q66)[])();
extern i32 (*(*q67)[2])();
extern i32 (*(*q68)[])(i32);
extern PF (*q69)[2];
i32 (*(*q72)[])();
extern i32 (*(*q73)[])();
extern i32 (*(*q74)[2])();
extern i32 (*(*q75)[])(i32);
extern PF (*q76)[2];
i32 (*(*q79)[])();
extern i32 (*(*q80)[])();
extern i32 (*(*q81)[2])();
extern i32 (*(*q82)[])(i32);
extern PF (*q83)[2];
i32 (*(*q86)[])();
extern i32 (*(*q87)[])();
extern i32 (*(*q88)[2])();
extern i32 (*(*q89)[])(i32);
extern PF (*q90)[2];
i32 (*(*q93)[])();
/* The prototype that the block in uses_2_5 gave to q94 ended with that block. At file level the
   identifier has still seen neither a bound nor a prototype, and this declaration adds none. */
extern i32 (*(*q94)[])();
extern i32 (*(*q95)[2])();
extern i32 (*(*q96)[])(i32);
extern PF (*q97)[2];
i32 (*(*q100)[])();
extern i32 (*(*q101)[])();
extern i32 (*(*q102)[2])();
extern i32 (*(*q103)[])(i32);
extern PF (*q104)[2];
i32 (*(*q107)[])();
extern i32 (*(*q108)[])();
extern i32 (*(*q109)[2])();
extern i32 (*(*q110)[])(i32);
extern PF (*q111)[2];
i32 (*(*q114)[])();

/* Starts the third stage, with middle digit 3. It has to stay below all the file-level
   declarations, since it expects the types that result from the complete sequences. */
static void uses_3_1(void)
{
    expect(130, (*q1)[1](-5), -14);
    /* The first sizeof use of sequence 1: before its third declaration the bound was unknown and
       this expression would not have compiled. */
    expect(131, (i32)(sizeof *q1 / sizeof (*q1)[0]), 2);
    expect(230, (*q2)[1]((i32)-5), -14);
    expect(330, (*q3)[1](-5), -14);
    expect(331, (i32)(sizeof *q3 / sizeof (*q3)[0]), 2);
    expect(430, (*q4)[1](-5), -14);
    expect(431, (i32)(sizeof *q4 / sizeof (*q4)[0]), 2);
    expect(530, (*q5)[1](-5), -14);
    expect(531, (i32)(sizeof *q5 / sizeof (*q5)[0]), 2);
    expect(630, (*q6)[1](-5), -14);
    expect(631, (i32)(sizeof *q6 / sizeof (*q6)[0]), 2);
    {
        /* The third declaration of sequence 7. It leaves out the bound, which must come from the
           second declaration, the full definition at file level. */
        extern i32 (*(*q7)[])(i32);
        i32 w730 = (*q7)[1](-5);
        i32 w731 = (i32)(sizeof *q7 / sizeof (*q7)[0]);
        expect(730, w730, -14);
        expect(731, w731, 2);
    }
    {
        extern i32 (*(*q8)[2])();
        i32 w830 = (*q8)[1](-5);
        i32 w831 = (i32)(sizeof *q8 / sizeof (*q8)[0]);
        expect(830, w830, -14);
        expect(831, w831, 2);
    }
    expect(930, (*q9)[1](-5), -14);
    expect(931, (i32)(sizeof *q9 / sizeof (*q9)[0]), 2);
    expect(1030, (*q10)[1]((i32)-5), -14);
    /* Two declarations without a bound were followed by one with it, so the sizeof use is now
       possible. The parameters are still unspecified, hence the cast. */
    expect(1130, (*q11)[1]((i32)-5), -14);
    expect(1131, (i32)(sizeof *q11 / sizeof (*q11)[0]), 2);
    /* Here the third declaration added the prototype instead, so the argument is bare and no
       sizeof follows. */
    expect(1230, (*q12)[1](-5), -14);
    expect(1330, (*q13)[1](-5), -14);
    expect(1331, (i32)(sizeof *q13 / sizeof (*q13)[0]), 2);
    {
        extern i32 (*(*q14)[])(i32);
        i32 w1430 = (*q14)[1](-5);
        expect(1430, w1430, -14);
    }
    {
        extern i32 (*(*q15)[2])();
        i32 w1530 = (*q15)[1]((i32)-5);
        i32 w1531 = (i32)(sizeof *q15 / sizeof (*q15)[0]);
        expect(1530, w1530, -14);
        expect(1531, w1531, 2);
    }
    expect(1630, (*q16)[1]((i32)-5), -14);
    expect(1730, (*q17)[1](-5), -14);
    expect(1731, (i32)(sizeof *q17 / sizeof (*q17)[0]), 2);
    expect(1830, (*q18)[1](-5), -14);
    expect(1831, (i32)(sizeof *q18 / sizeof (*q18)[0]), 2);
    expect(1930, (*q19)[1](-5), -14);
    expect(1931, (i32)(sizeof *q19 / sizeof (*q19)[0]), 2);
    expect(2030, (*q20)[1](-5), -14);
    expect(2031, (i32)(sizeof *q20 / sizeof (*q20)[0]), 2);
    {
        extern i32 (*(*q21)[])(i32);
        i32 w2130 = (*q21)[1](-5);
        i32 w2131 = (i32)(sizeof *q21 / sizeof (*q21)[0]);
        expect(2130, w2130, -14);
        expect(2131, w2131, 2);
    }
    {
        extern i32 (*(*q22)[2])();
        i32 w2230 = (*q22)[1](-5);
        i32 w2231 = (i32)(sizeof *q22 / sizeof (*q22)[0]);
        expect(2230, w2230, -14);
        expect(2231, w2231, 2);
    }
    expect(2330, (*q23)[1](-5), -14);
}

/* Continues with sequences that were complete from their first declaration. Whatever form comes
   third, in a block or at file level, a bare call and a sizeof of 2 are expected after it. */
static void uses_3_2(void)
{
    expect(2331, (i32)(sizeof *q23 / sizeof (*q23)[0]), 2);
    expect(2430, (*q24)[1](-5), -14);
    expect(2431, (i32)(sizeof *q24 / sizeof (*q24)[0]), 2);
    expect(2530, (*q25)[1](-5), -14);
    expect(2531, (i32)(sizeof *q25 / sizeof (*q25)[0]), 2);
    expect(2630, (*q26)[1](-5), -14);
    expect(2631, (i32)(sizeof *q26 / sizeof (*q26)[0]), 2);
    expect(2730, (*q27)[1](-5), -14);
    expect(2731, (i32)(sizeof *q27 / sizeof (*q27)[0]), 2);
    {
        extern i32 (*(*q28)[])(i32);
        i32 w2830 = (*q28)[1](-5);
        i32 w2831 = (i32)(sizeof *q28 / sizeof (*q28)[0]);
        expect(2830, w2830, -14);
        expect(2831, w2831, 2);
    }
    {
        extern i32 (*(*q29)[2])();
        i32 w2930 = (*q29)[1](-5);
        i32 w2931 = (i32)(sizeof *q29 / sizeof (*q29)[0]);
        expect(2930, w2930, -14);
        expect(2931, w2931, 2);
    }
    expect(3030, (*q30)[1](-5), -14);
    expect(3031, (i32)(sizeof *q30 / sizeof (*q30)[0]), 2);
    expect(3130, (*q31)[1](-5), -14);
    expect(3131, (i32)(sizeof *q31 / sizeof (*q31)[0]), 2);
    expect(3230, (*q32)[1](-5), -14);
    expect(3231, (i32)(sizeof *q32 / sizeof (*q32)[0]), 2);
    expect(3330, (*q33)[1](-5), -14);
    expect(3331, (i32)(sizeof *q33 / sizeof (*q33)[0]), 2);
    expect(3430, (*q34)[1](-5), -14);
    expect(3431, (i32)(sizeof *q34 / sizeof (*q34)[0]), 2);
    {
        extern i32 (*(*q35)[])(i32);
        i32 w3530 = (*q35)[1](-5);
        i32 w3531 = (i32)(sizeof *q35 / sizeof (*q35)[0]);
        expect(3530, w3530, -14);
        expect(3531, w3531, 2);
    }
    {
        extern i32 (*(*q36)[2])();
        i32 w3630 = (*q36)[1](-5);
        i32 w3631 = (i32)(sizeof *q36 / sizeof (*q36)[0]);
        expect(3630, w3630, -14);
        expect(3631, w3631, 2);
    }
    expect(3730, (*q37)[1](-5), -14);
    expect(3731, (i32)(sizeof *q37 / sizeof (*q37)[0]), 2);
    expect(3830, (*q38)[1](-5), -14);
    expect(3831, (i32)(sizeof *q38 / sizeof (*q38)[0]), 2);
    expect(3930, (*q39)[1](-5), -14);
    expect(3931, (i32)(sizeof *q39 / sizeof (*q39)[0]), 2);
    expect(4030, (*q40)[1](-5), -14);
    expect(4031, (i32)(sizeof *q40 / sizeof (*q40)[0]), 2);
    expect(4130, (*q41)[1](-5), -14);
    expect(4131, (i32)(sizeof *q41 / sizeof (*q41)[0]), 2);
    {
        extern i32 (*(*q42)[])(i32);
        i32 w4230 = (*q42)[1](-5);
        i32 w4231 = (i32)(sizeof *q42 / sizeof (*q42)[0]);
        expect(4230, w4230, -14);
        expect(4231, w4231, 2);
    }
}

/* Covers sequences 43 to 67, without the four whose third stage was already checked inside a block
   of uses_2_3. Near the end it reaches those that began with neither bound nor prototype. */
static void uses_3_3(void)
{
    {
        extern i32 (*(*q43)[2])();
        i32 w4330 = (*q43)[1](-5);
        i32 w4331 = (i32)(sizeof *q43 / sizeof (*q43)[0]);
        expect(4330, w4330, -14);
        expect(4331, w4331, 2);
    }
    expect(4430, (*q44)[1](-5), -14);
    expect(4431, (i32)(sizeof *q44 / sizeof (*q44)[0]), 2);
    expect(4530, (*q45)[1](-5), -14);
    expect(4531, (i32)(sizeof *q45 / sizeof (*q45)[0]), 2);
    expect(4630, (*q46)[1](-5), -14);
    expect(4631, (i32)(sizeof *q46 / sizeof (*q46)[0]), 2);
    expect(4730, (*q47)[1](-5), -14);
    expect(4731, (i32)(sizeof *q47 / sizeof (*q47)[0]), 2);
    expect(4830, (*q48)[1](-5), -14);
    expect(4831, (i32)(sizeof *q48 / sizeof (*q48)[0]), 2);
    expect(5130, (*q51)[1](-5), -14);
    expect(5131, (i32)(sizeof *q51 / sizeof (*q51)[0]), 2);
    expect(5230, (*q52)[1](-5), -14);
    expect(5231, (i32)(sizeof *q52 / sizeof (*q52)[0]), 2);
    expect(5330, (*q53)[1](-5), -14);
    expect(5331, (i32)(sizeof *q53 / sizeof (*q53)[0]), 2);
    expect(5430, (*q54)[1](-5), -14);
    expect(5431, (i32)(sizeof *q54 / sizeof (*q54)[0]), 2);
    expect(5530, (*q55)[1](-5), -14);
    expect(5531, (i32)(sizeof *q55 / sizeof (*q55)[0]), 2);
    expect(5830, (*q58)[1](-5), -14);
    expect(5831, (i32)(sizeof *q58 / sizeof (*q58)[0]), 2);
    expect(5930, (*q59)[1](-5), -14);
    expect(5931, (i32)(sizeof *q59 / sizeof (*q59)[0]), 2);
    expect(6030, (*q60)[1](-5), -14);
    expect(6031, (i32)(sizeof *q60 / sizeof (*q60)[0]), 2);
    expect(6130, (*q61)[1](-5), -14);
    expect(6131, (i32)(sizeof *q61 / sizeof (*q61)[0]), 2);
    expect(6230, (*q62)[1](-5), -14);
    expect(6231, (i32)(sizeof *q62 / sizeof (*q62)[0]), 2);
    {
        extern i32 (*(*q63)[])(i32);
        i32 w6330 = (*q63)[1](-5);
        i32 w6331 = (i32)(sizeof *q63 / sizeof (*q63)[0]);
        expect(6330, w6330, -14);
        expect(6331, w6331, 2);
    }
    {
        extern i32 (*(*q64)[2])();
        i32 w6430 = (*q64)[1](-5);
        i32 w6431 = (i32)(sizeof *q64 / sizeof (*q64)[0]);
        expect(6430, w6430, -14);
        expect(6431, w6431, 2);
    }
    expect(6530, (*q65)[1](-5), -14);
    expect(6531, (i32)(sizeof *q65 / sizeof (*q65)[0]), 2);
    expect(6630, (*q66)[1]((i32)-5), -14);
    expect(6730, (*q67)[1]((i32)-5), -14);
}

/* The sequences here start from a definition without either part, so the two can arrive in
   separate declarations and in either order. */
static void uses_3_4(void)
{
    expect(6731, (i32)(sizeof *q67 / sizeof (*q67)[0]), 2);
    expect(6830, (*q68)[1](-5), -14);
    expect(6930, (*q69)[1](-5), -14);
    expect(6931, (i32)(sizeof *q69 / sizeof (*q69)[0]), 2);
    {
        extern i32 (*(*q70)[])(i32);
        i32 w7030 = (*q70)[1](-5);
        expect(7030, w7030, -14);
    }
    {
        extern i32 (*(*q71)[2])();
        i32 w7130 = (*q71)[1]((i32)-5);
        i32 w7131 = (i32)(sizeof *q71 / sizeof (*q71)[0]);
        expect(7130, w7130, -14);
        expect(7131, w7131, 2);
    }
    expect(7230, (*q72)[1]((i32)-5), -14);
    expect(7330, (*q73)[1]((i32)-5), -14);
    expect(7331, (i32)(sizeof *q73 / sizeof (*q73)[0]), 2);
    expect(7430, (*q74)[1]((i32)-5), -14);
    expect(7431, (i32)(sizeof *q74 / sizeof (*q74)[0]), 2);
    /* Neither later declaration is complete: the second gave the bound and the third the
       prototype. The bare argument and the sizeof that follows together show that the composite
       took one part from each. */
    expect(7530, (*q75)[1](-5), -14);
    expect(7531, (i32)(sizeof *q75 / sizeof (*q75)[0]), 2);
    expect(7630, (*q76)[1](-5), -14);
    expect(7631, (i32)(sizeof *q76 / sizeof (*q76)[0]), 2);
    {
        extern i32 (*(*q77)[])(i32);
        i32 w7730 = (*q77)[1](-5);
        i32 w7731 = (i32)(sizeof *q77 / sizeof (*q77)[0]);
        expect(7730, w7730, -14);
        expect(7731, w7731, 2);
    }
    {
        extern i32 (*(*q78)[2])();
        i32 w7830 = (*q78)[1]((i32)-5);
        i32 w7831 = (i32)(sizeof *q78 / sizeof (*q78)[0]);
        expect(7830, w7830, -14);
        expect(7831, w7831, 2);
    }
    expect(7930, (*q79)[1]((i32)-5), -14);
    expect(7931, (i32)(sizeof *q79 / sizeof (*q79)[0]), 2);
    expect(8030, (*q80)[1](-5), -14);
    /* The same result in the other order: the prototype came second and the bound third, and the
       empty parentheses of the third must not drop the prototype. */
    expect(8130, (*q81)[1](-5), -14);
    expect(8131, (i32)(sizeof *q81 / sizeof (*q81)[0]), 2);
    expect(8230, (*q82)[1](-5), -14);
    expect(8330, (*q83)[1](-5), -14);
    expect(8331, (i32)(sizeof *q83 / sizeof (*q83)[0]), 2);
    {
        extern i32 (*(*q84)[])(i32);
        i32 w8430 = (*q84)[1](-5);
        expect(8430, w8430, -14);
    }
    {
        /* The block line gives the bound, while the prototype comes from the second declaration at
           file level. That is why the argument is bare although the nearest declaration has empty
           parentheses. */
        extern i32 (*(*q85)[2])();
        i32 w8530 = (*q85)[1](-5);
        i32 w8531 = (i32)(sizeof *q85 / sizeof (*q85)[0]);
        expect(8530, w8530, -14);
        expect(8531, w8531, 2);
    }
    expect(8630, (*q86)[1](-5), -14);
    expect(8730, (*q87)[1](-5), -14);
    expect(8731, (i32)(sizeof *q87 / sizeof (*q87)[0]), 2);
    expect(8830, (*q88)[1](-5), -14);
    expect(8831, (i32)(sizeof *q88 / sizeof (*q88)[0]), 2);
    expect(8930, (*q89)[1](-5), -14);
    expect(8931, (i32)(sizeof *q89 / sizeof (*q89)[0]), 2);
    expect(9030, (*q90)[1](-5), -14);
    expect(9031, (i32)(sizeof *q90 / sizeof (*q90)[0]), 2);
}

/* Sequences 91 to 114, without 98, 99, 105 and 106, which were finished inside their blocks in
   uses_2_5. */
static void uses_3_5(void)
{
    {
        extern i32 (*(*q91)[])(i32);
        i32 w9130 = (*q91)[1](-5);
        i32 w9131 = (i32)(sizeof *q91 / sizeof (*q91)[0]);
        expect(9130, w9130, -14);
        expect(9131, w9131, 2);
    }
    {
        extern i32 (*(*q92)[2])();
        i32 w9230 = (*q92)[1](-5);
        i32 w9231 = (i32)(sizeof *q92 / sizeof (*q92)[0]);
        expect(9230, w9230, -14);
        expect(9231, w9231, 2);
    }
    expect(9330, (*q93)[1](-5), -14);
    expect(9331, (i32)(sizeof *q93 / sizeof (*q93)[0]), 2);
    expect(9430, (*q94)[1]((i32)-5), -14);
    /* The cast is back although the call in the block, use 9520, had none: the prototype was known
       in that block alone. The bound for the sizeof comes from the third declaration at file
       level. */
    expect(9530, (*q95)[1]((i32)-5), -14);
    expect(9531, (i32)(sizeof *q95 / sizeof (*q95)[0]), 2);
    expect(9630, (*q96)[1](-5), -14);
    expect(9730, (*q97)[1](-5), -14);
    expect(9731, (i32)(sizeof *q97 / sizeof (*q97)[0]), 2);
    expect(10030, (*q100)[1]((i32)-5), -14);
    /* In the block the bound was known, as use 10121 shows, but it did not outlast it. After the
       third declaration the file-level type has neither part, so there is a cast and no sizeof. */
    expect(10130, (*q101)[1]((i32)-5), -14);
    expect(10230, (*q102)[1]((i32)-5), -14);
    expect(10231, (i32)(sizeof *q102 / sizeof (*q102)[0]), 2);
    /* The third declaration gives the prototype, but the bound from the block is not carried over,
       so there is a bare call and no sizeof. */
    expect(10330, (*q103)[1](-5), -14);
    expect(10430, (*q104)[1](-5), -14);
    expect(10431, (i32)(sizeof *q104 / sizeof (*q104)[0]), 2);
    expect(10730, (*q107)[1]((i32)-5), -14);
    expect(10830, (*q108)[1]((i32)-5), -14);
    expect(10930, (*q109)[1]((i32)-5), -14);
    expect(10931, (i32)(sizeof *q109 / sizeof (*q109)[0]), 2);
    expect(11030, (*q110)[1](-5), -14);
    expect(11130, (*q111)[1](-5), -14);
    expect(11131, (i32)(sizeof *q111 / sizeof (*q111)[0]), 2);
    {
        extern i32 (*(*q112)[])(i32);
        i32 w11230 = (*q112)[1](-5);
        expect(11230, w11230, -14);
    }
    {
        extern i32 (*(*q113)[2])();
        i32 w11330 = (*q113)[1]((i32)-5);
        i32 w11331 = (i32)(sizeof *q113 / sizeof (*q113)[0]);
        expect(11330, w11330, -14);
        expect(11331, w11331, 2);
    }
    expect(11430, (*q114)[1]((i32)-5), -14);
}

static void set_up(void)
{

}

int main(void)
{
    set_up();
    /* The order of these calls does not affect the results, since the uses change nothing but the
       two counters and the types were fixed at compile time. It just sets the order in which wrong
       uses are printed. */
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
    /* Shown after the last use. A full run gives 163 uses from the first group, 206 from the
       second and 189 from the third, which add up to 558. */
    show("checks", checks);
    show("failures", failures);
    /* The exit status is 0 whatever the count of failures, so the outcome has to be read from the
       printed lines. */
    return 0;
}
