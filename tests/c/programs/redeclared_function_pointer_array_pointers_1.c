/* Every sequence of two and three declarations of a pointer to an array of function pointers (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 1: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

/* Checks that a pointer to an array of function pointers takes the composite of the types it is
   declared with: each numbered pointer is declared, used, declared again and used again. A use
   compiles, or gives the wanted value, on the strength of the bound and prototype visible at that
   point. The functions starting uses_1_, uses_2_ and uses_3_ stand after successive rounds of
   file-level declarations, so their place in the text decides what they test, not just the order
   in which they run. At run time main first has set_up point the uninitialised pointers at one
   shared table, then runs the uses, whose results expect tallies in two counters that main prints. */
typedef i32 FT(i32);
typedef i32 FU();
/* PF carries the (i32) prototype inside a typedef, so PF (*q)[2] is the same type as i32
   (*(*q)[2])(i32). A name declared this way has both bound and prototype, and a later declaration
   that omits them must not take either away. */
typedef i32 (*PF)(i32);
typedef i32 (*PU)();
typedef char A4[4];
typedef char AU[];
typedef char R3[3];

/* Goes up for right and wrong uses alike. main prints it, so a run in which some uses were dropped
   shows a smaller total. There are a few hundred uses, well inside the range of i16. */
static i16 checks;
/* Goes up only when a value differs from the one wanted, so zero at the end means that each
   compared value matched. */
static i16 failures;

/* The one function reached through the pointers. The uses pass -5, giving -5 * 3 + 1 = -14. The
   negative argument makes the upper half of x matter: were just the low 16 bits passed and zeros
   read above them, x would be 65531 and the result 196594. */
static i32 triple(i32 x)
{
    return x * 3 + 1;
}

/* The object the tested pointers point at. Its own type is complete, with bound 2 and a prototype,
   and is compatible with each of the less complete pointer types below, so &table needs no cast.
   It has to be declared before the file-level definitions that use &table as a constant
   initialiser. The bound 2 is also the count that the sizeof uses want, so the two must change
   together. */
static i32 (*table[2])(i32) = {triple, triple};
static char row[3] = {1, 2, 3};

/* A use whose value is not the one wanted prints its number and the value. */
static void expect(i16 use, i32 got, i32 want)
{
    checks++;
    if (got != want) {
        failures++;
        show("wrong use", use);
        /* The conversion to u32 keeps the bit pattern of a negative result, so -14 would be shown
           as FFFFFFF2. */
        show_hex32("value", (u32)got);
    }
}

/* 1: N N */
extern i32 (*(*q1)[])();
/* 2: N S */
extern i32 (*(*q2)[])();
/* 3: N P */
extern i32 (*(*q3)[])();
/* 4: N T */
extern i32 (*(*q4)[])();
/* 5: N bP */
extern i32 (*(*q5)[])();
/* 6: N bS */
extern i32 (*(*q6)[])();
/* 7: N tN */
extern i32 (*(*q7)[])();
/* 8: N dP */
extern i32 (*(*q8)[])();
/* 9: N dN */
extern i32 (*(*q9)[])();
/* 10: S N */
extern i32 (*(*q10)[2])();
/* 11: S S */
extern i32 (*(*q11)[2])();
/* 12: S P */
extern i32 (*(*q12)[2])();
/* 13: S T */
extern i32 (*(*q13)[2])();
/* 14: S bP */
extern i32 (*(*q14)[2])();
/* 15: S bS */
extern i32 (*(*q15)[2])();
/* 16: S tN */
extern i32 (*(*q16)[2])();
/* 17: S dP */
extern i32 (*(*q17)[2])();
/* 18: S dN */
extern i32 (*(*q18)[2])();
/* 19: P N */
extern i32 (*(*q19)[])(i32);
/* 20: P S */
extern i32 (*(*q20)[])(i32);
/* 21: P P */
extern i32 (*(*q21)[])(i32);
/* 22: P T */
extern i32 (*(*q22)[])(i32);
/* 23: P bP */
extern i32 (*(*q23)[])(i32);
/* 24: P bS */
extern i32 (*(*q24)[])(i32);
/* 25: P tN */
extern i32 (*(*q25)[])(i32);
/* 26: P dP */
extern i32 (*(*q26)[])(i32);
/* 27: P dN */
extern i32 (*(*q27)[])(i32);
/* 28: T N */
extern PF (*q28)[2];
/* 29: T S */
extern PF (*q29)[2];
/* 30: T P */
extern PF (*q30)[2];
/* 31: T T */
extern PF (*q31)[2];
/* 32: T bP */
extern PF (*q32)[2];
/* 33: T bS */
extern PF (*q33)[2];
/* 34: T tN */
extern PF (*q34)[2];
/* 35: T dP */
extern PF (*q35)[2];
/* 36: T dN */
extern PF (*q36)[2];
/* 55: tN N */
i32 (*(*q55)[])();
/* 56: tN S */
i32 (*(*q56)[])();
/* 57: tN P */
i32 (*(*q57)[])();
/* 58: tN T */
i32 (*(*q58)[])();
/* 59: tN bP */
i32 (*(*q59)[])();
/* 60: tN bS */
i32 (*(*q60)[])();
/* 61: tN tN */
i32 (*(*q61)[])();
/* 62: tN dP */
i32 (*(*q62)[])();
/* 63: tN dN */
i32 (*(*q63)[])();
/* 64: dP N */
i32 (*(*q64)[2])(i32) = &table;
/* 65: dP S */
i32 (*(*q65)[2])(i32) = &table;
/* 66: dP P */
i32 (*(*q66)[2])(i32) = &table;
/* 67: dP T */
i32 (*(*q67)[2])(i32) = &table;
/* 68: dP bP */
i32 (*(*q68)[2])(i32) = &table;
/* 69: dP bS */
i32 (*(*q69)[2])(i32) = &table;
/* 70: dP tN */
i32 (*(*q70)[2])(i32) = &table;
/* 71: dN N */
i32 (*(*q71)[])() = &table;
/* 72: dN S */
i32 (*(*q72)[])() = &table;
/* 73: dN P */
i32 (*(*q73)[])() = &table;
/* 74: dN T */
i32 (*(*q74)[])() = &table;
/* 75: dN bP */
i32 (*(*q75)[])() = &table;
/* 76: dN bS */
i32 (*(*q76)[])() = &table;
/* 77: dN tN */
i32 (*(*q77)[])() = &table;
/* 78: N N N */
extern i32 (*(*q78)[])();
/* 79: N N S */
extern i32 (*(*q79)[])();
/* 80: N N P */
extern i32 (*(*q80)[])();
/* 81: N N T */
extern i32 (*(*q81)[])();
/* 82: N N bP */
extern i32 (*(*q82)[])();
/* 83: N N bS */
extern i32 (*(*q83)[])();
/* 84: N N tN */
extern i32 (*(*q84)[])();
/* 85: N N dP */
extern i32 (*(*q85)[])();
/* 86: N N dN */
extern i32 (*(*q86)[])();
/* 87: N S N */
extern i32 (*(*q87)[])();
/* 88: N S S */
extern i32 (*(*q88)[])();
/* 89: N S P */
extern i32 (*(*q89)[])();
/* 90: N S T */
extern i32 (*(*q90)[])();
/* 91: N S bP */
extern i32 (*(*q91)[])();
/* 92: N S bS */
extern i32 (*(*q92)[])();
/* 93: N S tN */
extern i32 (*(*q93)[])();
/* 94: N S dP */
extern i32 (*(*q94)[])();
/* 95: N S dN */
extern i32 (*(*q95)[])();
/* 96: N P N */
extern i32 (*(*q96)[])();
/* 97: N P S */
extern i32 (*(*q97)[])();
/* 98: N P P */
extern i32 (*(*q98)[])();
/* 99: N P T */
extern i32 (*(*q99)[])();
/* 100: N P bP */
extern i32 (*(*q100)[])();
/* 101: N P bS */
extern i32 (*(*q101)[])();
/* 102: N P tN */
extern i32 (*(*q102)[])();
/* 103: N P dP */
extern i32 (*(*q103)[])();
/* 104: N P dN */
extern i32 (*(*q104)[])();
/* 105: N T N */
extern i32 (*(*q105)[])();
/* 106: N T S */
extern i32 (*(*q106)[])();
/* 107: N T P */
extern i32 (*(*q107)[])();
/* 108: N T T */
extern i32 (*(*q108)[])();
/* 109: N T bP */
extern i32 (*(*q109)[])();
/* 110: N T bS */
extern i32 (*(*q110)[])();
/* 111: N T tN */
extern i32 (*(*q111)[])();
/* 112: N T dP */
extern i32 (*(*q112)[])();
/* 113: N T dN */
extern i32 (*(*q113)[])();
/* 114: N bP N */
extern i32 (*(*q114)[])();
/* 115: N bP S */
extern i32 (*(*q115)[])();
/* 116: N bP P */
extern i32 (*(*q116)[])();
/* 117: N bP T */
extern i32 (*(*q117)[])();
/* 118: N bP bP */
extern i32 (*(*q118)[])();
/* 119: N bP bS */
extern i32 (*(*q119)[])();
/* 120: N bP tN */
extern i32 (*(*q120)[])();
/* 121: N bP dP */
extern i32 (*(*q121)[])();
/* 122: N bP dN */
extern i32 (*(*q122)[])();
/* 123: N bS N */
extern i32 (*(*q123)[])();
/* 124: N bS S */
extern i32 (*(*q124)[])();
/* 125: N bS P */
extern i32 (*(*q125)[])();
/* 126: N bS T */
extern i32 (*(*q126)[])();
/* 127: N bS bP */
extern i32 (*(*q127)[])();
/* 128: N bS bS */
extern i32 (*(*q128)[])();
/* 129: N bS tN */
extern i32 (*(*q129)[])();
/* 130: N bS dP */
extern i32 (*(*q130)[])();
/* 131: N bS dN */
extern i32 (*(*q131)[])();
/* 132: N tN N */
extern i32 (*(*q132)[])();
/* 133: N tN S */
extern i32 (*(*q133)[])();
/* 134: N tN P */
extern i32 (*(*q134)[])();
/* 135: N tN T */
extern i32 (*(*q135)[])();
/* 136: N tN bP */
extern i32 (*(*q136)[])();
/* 137: N tN bS */
extern i32 (*(*q137)[])();
/* 138: N tN tN */
extern i32 (*(*q138)[])();
/* 139: N tN dP */
extern i32 (*(*q139)[])();
/* 140: N tN dN */
extern i32 (*(*q140)[])();
/* 141: N dP N */
extern i32 (*(*q141)[])();

/* Uses after one declaration each. In the labels, N gives neither bound nor prototype, S gives
   [2], P gives (i32), and T gives both through PF. A leading b puts the declaration in a block, tN
   is a definition without an initialiser, and dP and dN have one. Unlike the other P forms, dP is
   written with [2] as well. This function must stay above the second round of declarations, or its
   uses would see the merged types. */
static void uses_1_1(void)
{
    /* A use number is the sequence times 100, plus the declaration count times 10, plus 0 for a
       call or 1 for a sizeof: 110 is sequence 1 after its first declaration, a call. The cast on
       -5 is needed while no prototype is visible, because the argument then goes through the
       default promotions as a plain int, which may be narrower than the i32 that triple reads. */
    expect(110, (*q1)[1]((i32)-5), -14);
    expect(210, (*q2)[1]((i32)-5), -14);
    expect(310, (*q3)[1]((i32)-5), -14);
    expect(410, (*q4)[1]((i32)-5), -14);
    expect(510, (*q5)[1]((i32)-5), -14);
    expect(610, (*q6)[1]((i32)-5), -14);
    expect(710, (*q7)[1]((i32)-5), -14);
    expect(810, (*q8)[1]((i32)-5), -14);
    expect(910, (*q9)[1]((i32)-5), -14);
    /* S gives a bound but still no prototype, so the call keeps its cast while a sizeof use
       becomes possible. */
    expect(1010, (*q10)[1]((i32)-5), -14);
    /* The size of the pointed-to array over the size of one element gives the bound, here 2.
       Neither sizeof evaluates its operand, so the pointer is not read. This line compiles only if
       the array type is complete, which is why pointers whose visible declarations all have [] get
       no use ending in 1. */
    expect(1011, (i32)(sizeof *q10 / sizeof (*q10)[0]), 2);
    expect(1110, (*q11)[1]((i32)-5), -14);
    expect(1111, (i32)(sizeof *q11 / sizeof (*q11)[0]), 2);
    expect(1210, (*q12)[1]((i32)-5), -14);
    expect(1211, (i32)(sizeof *q12 / sizeof (*q12)[0]), 2);
    expect(1310, (*q13)[1]((i32)-5), -14);
    expect(1311, (i32)(sizeof *q13 / sizeof (*q13)[0]), 2);
    expect(1410, (*q14)[1]((i32)-5), -14);
    expect(1411, (i32)(sizeof *q14 / sizeof (*q14)[0]), 2);
    expect(1510, (*q15)[1]((i32)-5), -14);
    expect(1511, (i32)(sizeof *q15 / sizeof (*q15)[0]), 2);
    expect(1610, (*q16)[1]((i32)-5), -14);
    expect(1611, (i32)(sizeof *q16 / sizeof (*q16)[0]), 2);
    expect(1710, (*q17)[1]((i32)-5), -14);
    expect(1711, (i32)(sizeof *q17 / sizeof (*q17)[0]), 2);
    expect(1810, (*q18)[1]((i32)-5), -14);
    expect(1811, (i32)(sizeof *q18 / sizeof (*q18)[0]), 2);
    /* P is the reverse of S. The prototype converts a bare -5 to i32, so leaving out the cast is
       itself the test that the compiler kept the parameter type. With [] the bound is unknown, so
       there is no sizeof use. */
    expect(1910, (*q19)[1](-5), -14);
    expect(2010, (*q20)[1](-5), -14);
    expect(2110, (*q21)[1](-5), -14);
    expect(2210, (*q22)[1](-5), -14);
    expect(2310, (*q23)[1](-5), -14);
    expect(2410, (*q24)[1](-5), -14);
    expect(2510, (*q25)[1](-5), -14);
    expect(2610, (*q26)[1](-5), -14);
    expect(2710, (*q27)[1](-5), -14);
    /* T supplies both parts, so these pairs use the bare argument and the sizeof together. */
    expect(2810, (*q28)[1](-5), -14);
    expect(2811, (i32)(sizeof *q28 / sizeof (*q28)[0]), 2);
    expect(2910, (*q29)[1](-5), -14);
    expect(2911, (i32)(sizeof *q29 / sizeof (*q29)[0]), 2);
}

/* Finishes the T group and then takes the sequences that begin with a block's extern declaration.
   Those names have no file-level declaration above this point, so inside each block the type comes
   from the block alone. */
static void uses_1_2(void)
{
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
    /* 37: bP N */
    {
        /* The declaration has block scope but names an object with external linkage, which is
           defined further down at file level. Its type information ends with the block, so the
           prototype seen here must not reach the later file-level declarations of q37. */
        extern i32 (*(*q37)[])(i32);
        /* The result is stored by an initialiser and checked afterwards. Under C89 rules
           declarations must come before statements in a block, so this form lets a use sit between
           two declarations; an expect call there would put a statement before the second one. */
        i32 w3710 = (*q37)[1](-5);
        expect(3710, w3710, -14);
    }
    /* 38: bP S */
    {
        extern i32 (*(*q38)[])(i32);
        i32 w3810 = (*q38)[1](-5);
        expect(3810, w3810, -14);
    }
    /* 39: bP P */
    {
        extern i32 (*(*q39)[])(i32);
        i32 w3910 = (*q39)[1](-5);
        expect(3910, w3910, -14);
    }
    /* 40: bP T */
    {
        extern i32 (*(*q40)[])(i32);
        i32 w4010 = (*q40)[1](-5);
        expect(4010, w4010, -14);
    }
    /* 41: bP bP */
    {
        extern i32 (*(*q41)[])(i32);
        i32 w4110 = (*q41)[1](-5);
        /* Redeclares the name in the same block, which is allowed because both declarations have
           external linkage and compatible types. The use before it and the use after it are
           therefore numbered 4110 and 4120 within one block, and sequence 41 needs nothing in the
           second round. */
        extern i32 (*(*q41)[])(i32);
        i32 w4120 = (*q41)[1](-5);
        expect(4110, w4110, -14);
        expect(4120, w4120, -14);
    }
    /* 42: bP bS */
    {
        extern i32 (*(*q42)[])(i32);
        i32 w4210 = (*q42)[1](-5);
        /* Adds the bound but is written with (). The composite must keep the prototype from the
           declaration above, so the next call still passes a bare -5 and the sizeof after it
           becomes valid. */
        extern i32 (*(*q42)[2])();
        i32 w4220 = (*q42)[1](-5);
        i32 w4221 = (i32)(sizeof *q42 / sizeof (*q42)[0]);
        expect(4210, w4210, -14);
        expect(4220, w4220, -14);
        expect(4221, w4221, 2);
    }
    /* 43: bP tN */
    {
        extern i32 (*(*q43)[])(i32);
        i32 w4310 = (*q43)[1](-5);
        expect(4310, w4310, -14);
    }
    /* 44: bP dP */
    {
        extern i32 (*(*q44)[])(i32);
        i32 w4410 = (*q44)[1](-5);
        expect(4410, w4410, -14);
    }
    /* 45: bP dN */
    {
        extern i32 (*(*q45)[])(i32);
        i32 w4510 = (*q45)[1](-5);
        expect(4510, w4510, -14);
    }
    /* 46: bS N */
    {
        /* The bound is known here but not the prototype, so the uses are those of an S form. The
           file-level declaration of q46 that comes later is an N and must not inherit this 2. */
        extern i32 (*(*q46)[2])();
        i32 w4610 = (*q46)[1]((i32)-5);
        i32 w4611 = (i32)(sizeof *q46 / sizeof (*q46)[0]);
        expect(4610, w4610, -14);
        expect(4611, w4611, 2);
    }
    /* 47: bS S */
    {
        extern i32 (*(*q47)[2])();
        i32 w4710 = (*q47)[1]((i32)-5);
        i32 w4711 = (i32)(sizeof *q47 / sizeof (*q47)[0]);
        expect(4710, w4710, -14);
        expect(4711, w4711, 2);
    }
    /* 48: bS P */
    {
        extern i32 (*(*q48)[2])();
        i32 w4810 = (*q48)[1]((i32)-5);
        i32 w4811 = (i32)(sizeof *q48 / sizeof (*q48)[0]);
        expect(4810, w4810, -14);
        expect(4811, w4811, 2);
    }
    /* 49: bS T */
    {
        extern i32 (*(*q49)[2])();
        i32 w4910 = (*q49)[1]((i32)-5);
        i32 w4911 = (i32)(sizeof *q49 / sizeof (*q49)[0]);
        expect(4910, w4910, -14);
        expect(4911, w4911, 2);
    }
    /* 50: bS bP */
    {
        extern i32 (*(*q50)[2])();
        i32 w5010 = (*q50)[1]((i32)-5);
        i32 w5011 = (i32)(sizeof *q50 / sizeof (*q50)[0]);
        /* The reverse order of sequence 42: the prototype arrives second and is written with [].
           From here the call may drop its cast, while the bound 2 from the earlier declaration has
           to survive, as use 5021 checks. */
        extern i32 (*(*q50)[])(i32);
        i32 w5020 = (*q50)[1](-5);
        i32 w5021 = (i32)(sizeof *q50 / sizeof (*q50)[0]);
        expect(5010, w5010, -14);
        expect(5011, w5011, 2);
        expect(5020, w5020, -14);
        expect(5021, w5021, 2);
    }
    /* 51: bS bS */
}

static void uses_1_3(void)
{
    {
        /* This is sequence 51, whose label stands at the end of the function above. Both
           declarations are the same S form, so the second adds nothing and the calls before and
           after it both need the cast. */
        extern i32 (*(*q51)[2])();
        i32 w5110 = (*q51)[1]((i32)-5);
        i32 w5111 = (i32)(sizeof *q51 / sizeof (*q51)[0]);
        extern i32 (*(*q51)[2])();
        i32 w5120 = (*q51)[1]((i32)-5);
        i32 w5121 = (i32)(sizeof *q51 / sizeof (*q51)[0]);
        expect(5110, w5110, -14);
        expect(5111, w5111, 2);
        expect(5120, w5120, -14);
        expect(5121, w5121, 2);
    }
    /* 52: bS tN */
    {
        extern i32 (*(*q52)[2])();
        i32 w5210 = (*q52)[1]((i32)-5);
        i32 w5211 = (i32)(sizeof *q52 / sizeof (*q52)[0]);
        expect(5210, w5210, -14);
        expect(5211, w5211, 2);
    }
    /* 53: bS dP */
    {
        extern i32 (*(*q53)[2])();
        i32 w5310 = (*q53)[1]((i32)-5);
        i32 w5311 = (i32)(sizeof *q53 / sizeof (*q53)[0]);
        expect(5310, w5310, -14);
        expect(5311, w5311, 2);
    }
    /* 54: bS dN */
    {
        extern i32 (*(*q54)[2])();
        i32 w5410 = (*q54)[1]((i32)-5);
        i32 w5411 = (i32)(sizeof *q54 / sizeof (*q54)[0]);
        expect(5410, w5410, -14);
        expect(5411, w5411, 2);
    }
    /* From here the names begin with a file-level definition that has no initialiser. Such a
       tentative definition is valid even though the array has no bound, because the object defined
       is the pointer, whose own type is complete. Without set_up these pointers would be null when
       called. */
    expect(5510, (*q55)[1]((i32)-5), -14);
    expect(5610, (*q56)[1]((i32)-5), -14);
    expect(5710, (*q57)[1]((i32)-5), -14);
    expect(5810, (*q58)[1]((i32)-5), -14);
    expect(5910, (*q59)[1]((i32)-5), -14);
    expect(6010, (*q60)[1]((i32)-5), -14);
    expect(6110, (*q61)[1]((i32)-5), -14);
    expect(6210, (*q62)[1]((i32)-5), -14);
    expect(6310, (*q63)[1]((i32)-5), -14);
    /* The dP names are complete from their first declaration and hold &table from program start,
       so they do not depend on set_up. */
    expect(6410, (*q64)[1](-5), -14);
    expect(6411, (i32)(sizeof *q64 / sizeof (*q64)[0]), 2);
    expect(6510, (*q65)[1](-5), -14);
    expect(6511, (i32)(sizeof *q65 / sizeof (*q65)[0]), 2);
    expect(6610, (*q66)[1](-5), -14);
    expect(6611, (i32)(sizeof *q66 / sizeof (*q66)[0]), 2);
    expect(6710, (*q67)[1](-5), -14);
    expect(6711, (i32)(sizeof *q67 / sizeof (*q67)[0]), 2);
    expect(6810, (*q68)[1](-5), -14);
    expect(6811, (i32)(sizeof *q68 / sizeof (*q68)[0]), 2);
    expect(6910, (*q69)[1](-5), -14);
    expect(6911, (i32)(sizeof *q69 / sizeof (*q69)[0]), 2);
    expect(7010, (*q70)[1](-5), -14);
    expect(7011, (i32)(sizeof *q70 / sizeof (*q70)[0]), 2);
    /* The dN initialiser is a pointer to an array of 2 with a prototype, yet it changes neither
       part of the declared type. An initialiser can complete an array being defined, but not the
       array that a pointer points to. The cast therefore stays and no sizeof is taken. */
    expect(7110, (*q71)[1]((i32)-5), -14);
    expect(7210, (*q72)[1]((i32)-5), -14);
    expect(7310, (*q73)[1]((i32)-5), -14);
    expect(7410, (*q74)[1]((i32)-5), -14);
    expect(7510, (*q75)[1]((i32)-5), -14);
    expect(7610, (*q76)[1]((i32)-5), -14);
    expect(7710, (*q77)[1]((i32)-5), -14);
}

/* First uses of the sequences of three declarations. The sequences shown from 78 to 141 all begin
   with N, so each call here and in the next function has the cast and none has a sizeof. */
static void uses_1_4(void)
{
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
    expect(11210, (*q112)[1]((i32)-5), -14);
    expect(11310, (*q113)[1]((i32)-5), -14);
    expect(11410, (*q114)[1]((i32)-5), -14);
    expect(11510, (*q115)[1]((i32)-5), -14);
    expect(11610, (*q116)[1]((i32)-5), -14);
    expect(11710, (*q117)[1]((i32)-5), -14);
}

/* Continues with no file-level declaration in between, so the types visible here are the same as
   in uses_1_4. */
static void uses_1_5(void)
{
    expect(11810, (*q118)[1]((i32)-5), -14);
    expect(11910, (*q119)[1]((i32)-5), -14);
    expect(12010, (*q120)[1]((i32)-5), -14);
    expect(12110, (*q121)[1]((i32)-5), -14);
    expect(12210, (*q122)[1]((i32)-5), -14);
    expect(12310, (*q123)[1]((i32)-5), -14);
    expect(12410, (*q124)[1]((i32)-5), -14);
    expect(12510, (*q125)[1]((i32)-5), -14);
    expect(12610, (*q126)[1]((i32)-5), -14);
    expect(12710, (*q127)[1]((i32)-5), -14);
    expect(12810, (*q128)[1]((i32)-5), -14);
    expect(12910, (*q129)[1]((i32)-5), -14);
    expect(13010, (*q130)[1]((i32)-5), -14);
    expect(13110, (*q131)[1]((i32)-5), -14);
    expect(13210, (*q132)[1]((i32)-5), -14);
    expect(13310, (*q133)[1]((i32)-5), -14);
    expect(13410, (*q134)[1]((i32)-5), -14);
    expect(13510, (*q135)[1]((i32)-5), -14);
    expect(13610, (*q136)[1]((i32)-5), -14);
    expect(13710, (*q137)[1]((i32)-5), -14);
    expect(13810, (*q138)[1]((i32)-5), -14);
    expect(13910, (*q139)[1]((i32)-5), -14);
    expect(14010, (*q140)[1]((i32)-5), -14);
    expect(14110, (*q141)[1]((i32)-5), -14);
}

/* The second round of file-level declarations starts here, between the functions that check one
   declaration and those that check two. Moving a line of it above uses_1_1 would change the type
   those uses see. A number missing from the run, such as q5 or q6, has a block's declaration as
   its second form, which is found inside the uses_2_ functions. */
extern i32 (*(*q1)[])();
extern i32 (*(*q2)[2])();
extern i32 (*(*q3)[])(i32);
extern PF (*q4)[2];
/* Without extern and without an initialiser this is a tentative definition. It follows an extern
   declaration of the same type, so q7 gains storage but neither a bound nor a prototype. */
i32 (*(*q7)[])();
/* Both declares q8 more fully and defines it. A name may have one initialised definition at most,
   so a sequence holds no more than one of the dP and dN forms. */
i32 (*(*q8)[2])(i32) = &table;
i32 (*(*q9)[])() = &table;
/* Written with [] and () after a declaration with [2]. The bound must remain, which use 1021
   checks. */
extern i32 (*(*q10)[])();
extern i32 (*(*q11)[2])();
extern i32 (*(*q12)[])(i32);
extern PF (*q13)[2];
i32 (*(*q16)[])();
i32 (*(*q17)[2])(i32) = &table;
i32 (*(*q18)[])() = &table;
extern i32 (*(*q19)[])();
extern i32 (*(*q20)[2])();
extern i32 (*(*q21)[])(i32);
extern PF (*q22)[2];
i32 (*(*q25)[])();
i32 (*(*q26)[2])(i32) = &table;
i32 (*(*q27)[])() = &table;
extern i32 (*(*q28)[])();
extern i32 (*(*q29)[2])();
extern i32 (*(*q30)[])(i32);
extern PF (*q31)[2];
i32 (*(*q34)[])();
i32 (*(*q35)[2])(i32) = &table;
i32 (*(*q36)[])() = &table;
/* The earlier declaration of q37 was inside a block in uses_1_2 and is out of scope, so the type
   here is just what this line says: no bound and no prototype. */
extern i32 (*(*q37)[])();
extern i32 (*(*q38)[2])();
extern i32 (*(*q39)[])(i32);
extern PF (*q40)[2];
i32 (*(*q43)[])();
i32 (*(*q44)[2])(i32) = &table;
i32 (*(*q45)[])() = &table;
extern i32 (*(*q46)[])();
extern i32 (*(*q47)[2])();
extern i32 (*(*q48)[])(i32);
extern PF (*q49)[2];
i32 (*(*q52)[])();
i32 (*(*q53)[2])(i32) = &table;
i32 (*(*q54)[])() = &table;
extern i32 (*(*q55)[])();
extern i32 (*(*q56)[2])();
extern i32 (*(*q57)[])(i32);
extern PF (*q58)[2];
i32 (*(*q61)[])();
i32 (*(*q62)[2])(i32) = &table;
i32 (*(*q63)[])() = &table;
extern i32 (*(*q64)[])();
extern i32 (*(*q65)[2])();
extern i32 (*(*q66)[])(i32);
extern PF (*q67)[2];
i32 (*(*q70)[])();
extern i32 (*(*q71)[])();
extern i32 (*(*q72)[2])();
extern i32 (*(*q73)[])(i32);
extern PF (*q74)[2];
i32 (*(*q77)[])();
/* Repeats the first form, so sequences 78 to 86 still know nothing more after two declarations.
   What they add to the two-declaration sequences is the third step. */
extern i32 (*(*q78)[])();
extern i32 (*(*q79)[])();
extern i32 (*(*q80)[])();
extern i32 (*(*q81)[])();
extern i32 (*(*q82)[])();
extern i32 (*(*q83)[])();
extern i32 (*(*q84)[])();
extern i32 (*(*q85)[])();
extern i32 (*(*q86)[])();
/* The middle declaration brings the bound for sequences 87 to 95. The next groups bring the
   prototype for 96 to 104 and both parts for 105 to 113. */
extern i32 (*(*q87)[2])();
extern i32 (*(*q88)[2])();
extern i32 (*(*q89)[2])();
extern i32 (*(*q90)[2])();
extern i32 (*(*q91)[2])();
extern i32 (*(*q92)[2])();
extern i32 (*(*q93)[2])();
extern i32 (*(*q94)[2])();
extern i32 (*(*q95)[2])();
extern i32 (*(*q96)[])(i32);
extern i32 (*(*q97)[])(i32);
extern i32 (*(*q98)[])(i32);
extern i32 (*(*q99)[])(i32);
extern i32 (*(*q100)[])(i32);
extern i32 (*(*q101)[])(i32);
extern i32 (*(*q102)[])(i32);
extern i32 (*(*q103)[])(i32);
extern i32 (*(*q104)[])(i32);
extern PF (*q105)[2];
extern PF (*q106)[2];
extern PF (*q107)[2];
extern PF (*q108)[2];
extern PF (*q109)[2];
extern PF (*q110)[2];
extern PF (*q111)[2];
extern PF (*q112)[2];
extern PF (*q113)[2];
/* Sequences 114 to 131 are passed over because their middle form is in a block. From 132 to 140
   the middle form is a tentative definition, which adds storage but no type information. */
i32 (*(*q132)[])();
i32 (*(*q133)[])();
i32 (*(*q134)[])();
i32 (*(*q135)[])();
i32 (*(*q136)[])();
i32 (*(*q137)[])();
i32 (*(*q138)[])();
i32 (*(*q139)[])();
i32 (*(*q140)[])();
/* The definition stands in the middle of sequence 141, with an extern declaration before it and
   another after it. Its bound and prototype must both last through the final one. */
i32 (*(*q141)[2])(i32) = &table;

/* Uses after two declarations. Whether a call has the cast, and whether a sizeof follows, depends
   on the two declarations together and not on the latest one alone. */
static void uses_2_1(void)
{
    expect(120, (*q1)[1]((i32)-5), -14);
    expect(220, (*q2)[1]((i32)-5), -14);
    expect(221, (i32)(sizeof *q2 / sizeof (*q2)[0]), 2);
    /* For q3 the prototype came with the second declaration, so the bare argument used here would
       not have been right for use 310. */
    expect(320, (*q3)[1](-5), -14);
    expect(420, (*q4)[1](-5), -14);
    expect(421, (i32)(sizeof *q4 / sizeof (*q4)[0]), 2);
    {
        /* The file-level declaration of q5 is visible here, so inside this block the type is the
           composite of the two: still no bound, but now a prototype. */
        extern i32 (*(*q5)[])(i32);
        i32 w520 = (*q5)[1](-5);
        expect(520, w520, -14);
    }
    {
        extern i32 (*(*q6)[2])();
        /* The block adds [2] to a file-level N. No prototype has been seen in either place, so the
           cast stays. */
        i32 w620 = (*q6)[1]((i32)-5);
        i32 w621 = (i32)(sizeof *q6 / sizeof (*q6)[0]);
        expect(620, w620, -14);
        expect(621, w621, 2);
    }
    expect(720, (*q7)[1]((i32)-5), -14);
    expect(820, (*q8)[1](-5), -14);
    expect(821, (i32)(sizeof *q8 / sizeof (*q8)[0]), 2);
    expect(920, (*q9)[1]((i32)-5), -14);
    expect(1020, (*q10)[1]((i32)-5), -14);
    expect(1021, (i32)(sizeof *q10 / sizeof (*q10)[0]), 2);
    expect(1120, (*q11)[1]((i32)-5), -14);
    expect(1121, (i32)(sizeof *q11 / sizeof (*q11)[0]), 2);
    /* Neither declaration of q12 is complete by itself: the first gave [2] with () and the second
       gave [] with (i32). The bare argument and the sizeof below are both valid only for the
       composite. */
    expect(1220, (*q12)[1](-5), -14);
    expect(1221, (i32)(sizeof *q12 / sizeof (*q12)[0]), 2);
    expect(1320, (*q13)[1](-5), -14);
    expect(1321, (i32)(sizeof *q13 / sizeof (*q13)[0]), 2);
    {
        extern i32 (*(*q14)[])(i32);
        i32 w1420 = (*q14)[1](-5);
        /* The block's own declaration has [], so the 2 must come from the file-level declaration
           that it is merged with. */
        i32 w1421 = (i32)(sizeof *q14 / sizeof (*q14)[0]);
        expect(1420, w1420, -14);
        expect(1421, w1421, 2);
    }
    {
        extern i32 (*(*q15)[2])();
        i32 w1520 = (*q15)[1]((i32)-5);
        i32 w1521 = (i32)(sizeof *q15 / sizeof (*q15)[0]);
        expect(1520, w1520, -14);
        expect(1521, w1521, 2);
    }
    expect(1620, (*q16)[1]((i32)-5), -14);
    expect(1621, (i32)(sizeof *q16 / sizeof (*q16)[0]), 2);
    expect(1720, (*q17)[1](-5), -14);
    expect(1721, (i32)(sizeof *q17 / sizeof (*q17)[0]), 2);
    /* The definition of q18 is written without a bound, and &table does not supply one, so the 2
       in the next use comes from the earlier extern declaration. There is no prototype from
       either, hence the cast. */
    expect(1820, (*q18)[1]((i32)-5), -14);
    expect(1821, (i32)(sizeof *q18 / sizeof (*q18)[0]), 2);
    expect(1920, (*q19)[1](-5), -14);
    /* The same halves as sequence 12 in the other order: the prototype came first and must outlast
       a declaration with (). */
    expect(2020, (*q20)[1](-5), -14);
    expect(2021, (i32)(sizeof *q20 / sizeof (*q20)[0]), 2);
    expect(2120, (*q21)[1](-5), -14);
    expect(2220, (*q22)[1](-5), -14);
    expect(2221, (i32)(sizeof *q22 / sizeof (*q22)[0]), 2);
    {
        extern i32 (*(*q23)[])(i32);
        i32 w2320 = (*q23)[1](-5);
        expect(2320, w2320, -14);
    }
    {
        extern i32 (*(*q24)[2])();
        i32 w2420 = (*q24)[1](-5);
        i32 w2421 = (i32)(sizeof *q24 / sizeof (*q24)[0]);
        expect(2420, w2420, -14);
        expect(2421, w2421, 2);
    }
}

/* Carries on with sequences that began with P or T, then those that began in a block. In the
   latter the file-level declaration is the first one visible here, so it alone settles the form of
   the use. */
static void uses_2_2(void)
{
    expect(2520, (*q25)[1](-5), -14);
    expect(2620, (*q26)[1](-5), -14);
    expect(2621, (i32)(sizeof *q26 / sizeof (*q26)[0]), 2);
    /* The prototype comes from the first declaration, since the definition of q27 is written with
       (). The bound is unknown in both, so no sizeof is taken. */
    expect(2720, (*q27)[1](-5), -14);
    expect(2820, (*q28)[1](-5), -14);
    expect(2821, (i32)(sizeof *q28 / sizeof (*q28)[0]), 2);
    expect(2920, (*q29)[1](-5), -14);
    expect(2921, (i32)(sizeof *q29 / sizeof (*q29)[0]), 2);
    expect(3020, (*q30)[1](-5), -14);
    expect(3021, (i32)(sizeof *q30 / sizeof (*q30)[0]), 2);
    expect(3120, (*q31)[1](-5), -14);
    expect(3121, (i32)(sizeof *q31 / sizeof (*q31)[0]), 2);
    {
        /* Merges with a file-level T, which is already complete. Nothing new can be added here,
           and the [] must not hide the bound of 2. */
        extern i32 (*(*q32)[])(i32);
        i32 w3220 = (*q32)[1](-5);
        i32 w3221 = (i32)(sizeof *q32 / sizeof (*q32)[0]);
        expect(3220, w3220, -14);
        expect(3221, w3221, 2);
    }
    {
        extern i32 (*(*q33)[2])();
        i32 w3320 = (*q33)[1](-5);
        i32 w3321 = (i32)(sizeof *q33 / sizeof (*q33)[0]);
        expect(3320, w3320, -14);
        expect(3321, w3321, 2);
    }
    expect(3420, (*q34)[1](-5), -14);
    expect(3421, (i32)(sizeof *q34 / sizeof (*q34)[0]), 2);
    expect(3520, (*q35)[1](-5), -14);
    expect(3521, (i32)(sizeof *q35 / sizeof (*q35)[0]), 2);
    expect(3620, (*q36)[1](-5), -14);
    expect(3621, (i32)(sizeof *q36 / sizeof (*q36)[0]), 2);
    /* The cast is back although use 3710 did without it. That prototype belonged to the block in
       uses_1_2 and has gone out of scope, so it is not part of the composite at file level. */
    expect(3720, (*q37)[1]((i32)-5), -14);
    expect(3820, (*q38)[1]((i32)-5), -14);
    expect(3821, (i32)(sizeof *q38 / sizeof (*q38)[0]), 2);
    expect(3920, (*q39)[1](-5), -14);
    expect(4020, (*q40)[1](-5), -14);
    expect(4021, (i32)(sizeof *q40 / sizeof (*q40)[0]), 2);
    expect(4320, (*q43)[1]((i32)-5), -14);
    expect(4420, (*q44)[1](-5), -14);
    expect(4421, (i32)(sizeof *q44 / sizeof (*q44)[0]), 2);
    expect(4520, (*q45)[1]((i32)-5), -14);
    /* Likewise the bound from the block does not carry over, so q46 gets a call here and no
       sizeof, although use 4611 could take one. */
    expect(4620, (*q46)[1]((i32)-5), -14);
    expect(4720, (*q47)[1]((i32)-5), -14);
    expect(4721, (i32)(sizeof *q47 / sizeof (*q47)[0]), 2);
    expect(4820, (*q48)[1](-5), -14);
    expect(4920, (*q49)[1](-5), -14);
    expect(4921, (i32)(sizeof *q49 / sizeof (*q49)[0]), 2);
    expect(5220, (*q52)[1]((i32)-5), -14);
    /* The sizeof that pairs with this call is use 5321, the first line of the next function. No
       file-level declaration stands between them, so both see the same type. */
    expect(5320, (*q53)[1](-5), -14);
}

static void uses_2_3(void)
{
    expect(5321, (i32)(sizeof *q53 / sizeof (*q53)[0]), 2);
    expect(5420, (*q54)[1]((i32)-5), -14);
    expect(5520, (*q55)[1]((i32)-5), -14);
    expect(5620, (*q56)[1]((i32)-5), -14);
    expect(5621, (i32)(sizeof *q56 / sizeof (*q56)[0]), 2);
    expect(5720, (*q57)[1](-5), -14);
    expect(5820, (*q58)[1](-5), -14);
    expect(5821, (i32)(sizeof *q58 / sizeof (*q58)[0]), 2);
    {
        /* A tentative definition is merged with like any other visible declaration: the block adds
           the prototype, and the bound stays unknown. */
        extern i32 (*(*q59)[])(i32);
        i32 w5920 = (*q59)[1](-5);
        expect(5920, w5920, -14);
    }
    {
        extern i32 (*(*q60)[2])();
        i32 w6020 = (*q60)[1]((i32)-5);
        i32 w6021 = (i32)(sizeof *q60 / sizeof (*q60)[0]);
        expect(6020, w6020, -14);
        expect(6021, w6021, 2);
    }
    expect(6120, (*q61)[1]((i32)-5), -14);
    expect(6220, (*q62)[1](-5), -14);
    expect(6221, (i32)(sizeof *q62 / sizeof (*q62)[0]), 2);
    expect(6320, (*q63)[1]((i32)-5), -14);
    expect(6420, (*q64)[1](-5), -14);
    expect(6421, (i32)(sizeof *q64 / sizeof (*q64)[0]), 2);
    expect(6520, (*q65)[1](-5), -14);
    expect(6521, (i32)(sizeof *q65 / sizeof (*q65)[0]), 2);
    expect(6620, (*q66)[1](-5), -14);
    expect(6621, (i32)(sizeof *q66 / sizeof (*q66)[0]), 2);
    expect(6720, (*q67)[1](-5), -14);
    expect(6721, (i32)(sizeof *q67 / sizeof (*q67)[0]), 2);
    {
        extern i32 (*(*q68)[])(i32);
        i32 w6820 = (*q68)[1](-5);
        /* The bound is that of the file-level definition of q68, since the declaration in this
           block has []. */
        i32 w6821 = (i32)(sizeof *q68 / sizeof (*q68)[0]);
        expect(6820, w6820, -14);
        expect(6821, w6821, 2);
    }
    {
        extern i32 (*(*q69)[2])();
        i32 w6920 = (*q69)[1](-5);
        i32 w6921 = (i32)(sizeof *q69 / sizeof (*q69)[0]);
        expect(6920, w6920, -14);
        expect(6921, w6921, 2);
    }
    expect(7020, (*q70)[1](-5), -14);
    expect(7021, (i32)(sizeof *q70 / sizeof (*q70)[0]), 2);
    /* The extern declaration that follows the definition of q71 is also an N. An object already
       initialised with &table still has its less complete type. */
    expect(7120, (*q71)[1]((i32)-5), -14);
    expect(7220, (*q72)[1]((i32)-5), -14);
    expect(7221, (i32)(sizeof *q72 / sizeof (*q72)[0]), 2);
    /* The second declaration of q73 adds a prototype to a name that was already defined. Later
       declarations refine the type just as earlier ones do, so the bare argument is right from
       here on. */
    expect(7320, (*q73)[1](-5), -14);
    expect(7420, (*q74)[1](-5), -14);
    expect(7421, (i32)(sizeof *q74 / sizeof (*q74)[0]), 2);
    {
        extern i32 (*(*q75)[])(i32);
        i32 w7520 = (*q75)[1](-5);
        expect(7520, w7520, -14);
    }
    {
        extern i32 (*(*q76)[2])();
        i32 w7620 = (*q76)[1]((i32)-5);
        i32 w7621 = (i32)(sizeof *q76 / sizeof (*q76)[0]);
        expect(7620, w7620, -14);
        expect(7621, w7621, 2);
    }
    expect(7720, (*q77)[1]((i32)-5), -14);
    expect(7820, (*q78)[1]((i32)-5), -14);
}

/* Second uses of the three-declaration sequences, in groups set by the middle form: first nothing
   new, then the bound, then the prototype, then both. */
static void uses_2_4(void)
{
    expect(7920, (*q79)[1]((i32)-5), -14);
    expect(8020, (*q80)[1]((i32)-5), -14);
    expect(8120, (*q81)[1]((i32)-5), -14);
    expect(8220, (*q82)[1]((i32)-5), -14);
    expect(8320, (*q83)[1]((i32)-5), -14);
    expect(8420, (*q84)[1]((i32)-5), -14);
    expect(8520, (*q85)[1]((i32)-5), -14);
    expect(8620, (*q86)[1]((i32)-5), -14);
    /* The middle declaration added just the bound, so this group keeps the cast and gains a
       sizeof. */
    expect(8720, (*q87)[1]((i32)-5), -14);
    expect(8721, (i32)(sizeof *q87 / sizeof (*q87)[0]), 2);
    expect(8820, (*q88)[1]((i32)-5), -14);
    expect(8821, (i32)(sizeof *q88 / sizeof (*q88)[0]), 2);
    expect(8920, (*q89)[1]((i32)-5), -14);
    expect(8921, (i32)(sizeof *q89 / sizeof (*q89)[0]), 2);
    expect(9020, (*q90)[1]((i32)-5), -14);
    expect(9021, (i32)(sizeof *q90 / sizeof (*q90)[0]), 2);
    expect(9120, (*q91)[1]((i32)-5), -14);
    expect(9121, (i32)(sizeof *q91 / sizeof (*q91)[0]), 2);
    expect(9220, (*q92)[1]((i32)-5), -14);
    expect(9221, (i32)(sizeof *q92 / sizeof (*q92)[0]), 2);
    expect(9320, (*q93)[1]((i32)-5), -14);
    expect(9321, (i32)(sizeof *q93 / sizeof (*q93)[0]), 2);
    expect(9420, (*q94)[1]((i32)-5), -14);
    expect(9421, (i32)(sizeof *q94 / sizeof (*q94)[0]), 2);
    expect(9520, (*q95)[1]((i32)-5), -14);
    expect(9521, (i32)(sizeof *q95 / sizeof (*q95)[0]), 2);
    /* The middle declaration added just the prototype, so this group loses the cast and has no
       sizeof. */
    expect(9620, (*q96)[1](-5), -14);
    expect(9720, (*q97)[1](-5), -14);
    expect(9820, (*q98)[1](-5), -14);
    expect(9920, (*q99)[1](-5), -14);
    expect(10020, (*q100)[1](-5), -14);
    expect(10120, (*q101)[1](-5), -14);
    expect(10220, (*q102)[1](-5), -14);
    expect(10320, (*q103)[1](-5), -14);
    expect(10420, (*q104)[1](-5), -14);
    expect(10520, (*q105)[1](-5), -14);
    expect(10521, (i32)(sizeof *q105 / sizeof (*q105)[0]), 2);
    expect(10620, (*q106)[1](-5), -14);
    expect(10621, (i32)(sizeof *q106 / sizeof (*q106)[0]), 2);
    expect(10720, (*q107)[1](-5), -14);
}

/* Begins with the sizeof that pairs with call 10720 in the function above, then turns to the
   sequences whose middle form is in a block. */
static void uses_2_5(void)
{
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
    {
        /* The composite formed here lasts to the end of the block. For q114 the file-level type
           afterwards is again the plain N, which use 11430 checks in the third round. */
        extern i32 (*(*q114)[])(i32);
        i32 w11420 = (*q114)[1](-5);
        expect(11420, w11420, -14);
    }
    {
        extern i32 (*(*q115)[])(i32);
        i32 w11520 = (*q115)[1](-5);
        expect(11520, w11520, -14);
    }
    {
        extern i32 (*(*q116)[])(i32);
        i32 w11620 = (*q116)[1](-5);
        expect(11620, w11620, -14);
    }
    {
        extern i32 (*(*q117)[])(i32);
        i32 w11720 = (*q117)[1](-5);
        expect(11720, w11720, -14);
    }
    {
        extern i32 (*(*q118)[])(i32);
        i32 w11820 = (*q118)[1](-5);
        /* The second and third forms of sequence 118 are both in this block, so its third use,
           11830, is taken here and not in a uses_3_ function. */
        extern i32 (*(*q118)[])(i32);
        i32 w11830 = (*q118)[1](-5);
        expect(11820, w11820, -14);
        expect(11830, w11830, -14);
    }
    {
        extern i32 (*(*q119)[])(i32);
        i32 w11920 = (*q119)[1](-5);
        /* Three declarations meet here: the file-level N, the block's prototype above and this
           bound. The result has both parts, so use 11930 passes a bare -5 and use 11931 wants 2. */
        extern i32 (*(*q119)[2])();
        i32 w11930 = (*q119)[1](-5);
        i32 w11931 = (i32)(sizeof *q119 / sizeof (*q119)[0]);
        expect(11920, w11920, -14);
        expect(11930, w11930, -14);
        expect(11931, w11931, 2);
    }
    {
        extern i32 (*(*q120)[])(i32);
        i32 w12020 = (*q120)[1](-5);
        expect(12020, w12020, -14);
    }
    {
        extern i32 (*(*q121)[])(i32);
        i32 w12120 = (*q121)[1](-5);
        expect(12120, w12120, -14);
    }
    {
        extern i32 (*(*q122)[])(i32);
        i32 w12220 = (*q122)[1](-5);
        expect(12220, w12220, -14);
    }
    {
        /* Adds the bound for this block alone. In sequence 123 the later file-level N leaves q123
           without one again. */
        extern i32 (*(*q123)[2])();
        i32 w12320 = (*q123)[1]((i32)-5);
        i32 w12321 = (i32)(sizeof *q123 / sizeof (*q123)[0]);
        expect(12320, w12320, -14);
        expect(12321, w12321, 2);
    }
    {
        extern i32 (*(*q124)[2])();
        i32 w12420 = (*q124)[1]((i32)-5);
        i32 w12421 = (i32)(sizeof *q124 / sizeof (*q124)[0]);
        expect(12420, w12420, -14);
        expect(12421, w12421, 2);
    }
    {
        extern i32 (*(*q125)[2])();
        i32 w12520 = (*q125)[1]((i32)-5);
        i32 w12521 = (i32)(sizeof *q125 / sizeof (*q125)[0]);
        expect(12520, w12520, -14);
        expect(12521, w12521, 2);
    }
    {
        extern i32 (*(*q126)[2])();
        i32 w12620 = (*q126)[1]((i32)-5);
        i32 w12621 = (i32)(sizeof *q126 / sizeof (*q126)[0]);
        expect(12620, w12620, -14);
        expect(12621, w12621, 2);
    }
    {
        extern i32 (*(*q127)[2])();
        i32 w12720 = (*q127)[1]((i32)-5);
        i32 w12721 = (i32)(sizeof *q127 / sizeof (*q127)[0]);
        /* Before this line the visible declarations gave a bound and no prototype, so 12720 needs
           the cast; after it 12730 does not. The [] written here must leave the 2 in place. */
        extern i32 (*(*q127)[])(i32);
        i32 w12730 = (*q127)[1](-5);
        i32 w12731 = (i32)(sizeof *q127 / sizeof (*q127)[0]);
        expect(12720, w12720, -14);
        expect(12721, w12721, 2);
        expect(12730, w12730, -14);
        expect(12731, w12731, 2);
    }
}

static void uses_2_6(void)
{
    {
        extern i32 (*(*q128)[2])();
        i32 w12820 = (*q128)[1]((i32)-5);
        i32 w12821 = (i32)(sizeof *q128 / sizeof (*q128)[0]);
        /* Repeats the S form, so the type does not change and the cast is needed both before and
           after. */
        extern i32 (*(*q128)[2])();
        i32 w12830 = (*q128)[1]((i32)-5);
        i32 w12831 = (i32)(sizeof *q128 / sizeof (*q128)[0]);
        expect(12820, w12820, -14);
        expect(12821, w12821, 2);
        expect(12830, w12830, -14);
        expect(12831, w12831, 2);
    }
    {
        extern i32 (*(*q129)[2])();
        i32 w12920 = (*q129)[1]((i32)-5);
        i32 w12921 = (i32)(sizeof *q129 / sizeof (*q129)[0]);
        expect(12920, w12920, -14);
        expect(12921, w12921, 2);
    }
    {
        extern i32 (*(*q130)[2])();
        i32 w13020 = (*q130)[1]((i32)-5);
        i32 w13021 = (i32)(sizeof *q130 / sizeof (*q130)[0]);
        expect(13020, w13020, -14);
        expect(13021, w13021, 2);
    }
    {
        extern i32 (*(*q131)[2])();
        i32 w13120 = (*q131)[1]((i32)-5);
        i32 w13121 = (i32)(sizeof *q131 / sizeof (*q131)[0]);
        expect(13120, w13120, -14);
        expect(13121, w13121, 2);
    }
    /* In sequences 132 to 140 the tentative definition has the same type as the extern declaration
       before it, so the uses look just like those of the first round. */
    expect(13220, (*q132)[1]((i32)-5), -14);
    expect(13320, (*q133)[1]((i32)-5), -14);
    expect(13420, (*q134)[1]((i32)-5), -14);
    expect(13520, (*q135)[1]((i32)-5), -14);
    expect(13620, (*q136)[1]((i32)-5), -14);
    expect(13720, (*q137)[1]((i32)-5), -14);
    expect(13820, (*q138)[1]((i32)-5), -14);
    expect(13920, (*q139)[1]((i32)-5), -14);
    expect(14020, (*q140)[1]((i32)-5), -14);
    /* The definition of q141 gave both parts at once, so the cast goes and the sizeof below
       becomes valid. */
    expect(14120, (*q141)[1](-5), -14);
    expect(14121, (i32)(sizeof *q141 / sizeof (*q141)[0]), 2);
}

/* The third round of file-level declarations starts here and must stay below the uses_2_
   functions. Numbers missing from the run between 78 and 141, such as q82 and q83, end with a
   block's declaration. */
extern i32 (*(*q78)[])();
extern i32 (*(*q79)[2])();
extern i32 (*(*q80)[])(i32);
extern PF (*q81)[2];
i32 (*(*q84)[])();
i32 (*(*q85)[2])(i32) = &table;
i32 (*(*q86)[])() = &table;
/* An N after N and S. A compiler that replaced the type with the latest declaration would lose the
   2 here. */
extern i32 (*(*q87)[])();
extern i32 (*(*q88)[2])();
extern i32 (*(*q89)[])(i32);
extern PF (*q90)[2];
i32 (*(*q93)[])();
i32 (*(*q94)[2])(i32) = &table;
i32 (*(*q95)[])() = &table;
/* An N after N and P. This time the prototype is the part that must not be lost. */
extern i32 (*(*q96)[])();
extern i32 (*(*q97)[2])();
extern i32 (*(*q98)[])(i32);
extern PF (*q99)[2];
i32 (*(*q102)[])();
i32 (*(*q103)[2])(i32) = &table;
i32 (*(*q104)[])() = &table;
extern i32 (*(*q105)[])();
extern i32 (*(*q106)[2])();
extern i32 (*(*q107)[])(i32);
extern PF (*q108)[2];
i32 (*(*q111)[])();
i32 (*(*q112)[2])(i32) = &table;
i32 (*(*q113)[])() = &table;
/* The composite is formed with the first file-level declaration and not with the block's, so the
   prototype once seen for q114 inside uses_2_5 plays no part. */
extern i32 (*(*q114)[])();
extern i32 (*(*q115)[2])();
extern i32 (*(*q116)[])(i32);
extern PF (*q117)[2];
i32 (*(*q120)[])();
i32 (*(*q121)[2])(i32) = &table;
i32 (*(*q122)[])() = &table;
extern i32 (*(*q123)[])();
extern i32 (*(*q124)[2])();
extern i32 (*(*q125)[])(i32);
extern PF (*q126)[2];
i32 (*(*q129)[])();
i32 (*(*q130)[2])(i32) = &table;
i32 (*(*q131)[])() = &table;
extern i32 (*(*q132)[])();
extern i32 (*(*q133)[2])();
extern i32 (*(*q134)[])(i32);
extern PF (*q135)[2];
i32 (*(*q138)[])();
i32 (*(*q139)[2])(i32) = &table;
i32 (*(*q140)[])() = &table;
/* Declares q141 after it has been initialised. This is a plain declaration and not a second
   definition, and it leaves the object and its type as they were. */
extern i32 (*(*q141)[])();

/* Uses after three declarations. A part given by any one of the three must show here, provided
   that declaration is at file level or in the block where the use stands. */
static void uses_3_1(void)
{
    expect(7830, (*q78)[1]((i32)-5), -14);
    expect(7930, (*q79)[1]((i32)-5), -14);
    expect(7931, (i32)(sizeof *q79 / sizeof (*q79)[0]), 2);
    expect(8030, (*q80)[1](-5), -14);
    expect(8130, (*q81)[1](-5), -14);
    expect(8131, (i32)(sizeof *q81 / sizeof (*q81)[0]), 2);
    {
        /* The third declaration, merged with a file-level type that two N forms left without a
           prototype. The bare argument is right inside this block because of this line. */
        extern i32 (*(*q82)[])(i32);
        i32 w8230 = (*q82)[1](-5);
        expect(8230, w8230, -14);
    }
    {
        extern i32 (*(*q83)[2])();
        i32 w8330 = (*q83)[1]((i32)-5);
        i32 w8331 = (i32)(sizeof *q83 / sizeof (*q83)[0]);
        expect(8330, w8330, -14);
        expect(8331, w8331, 2);
    }
    expect(8430, (*q84)[1]((i32)-5), -14);
    expect(8530, (*q85)[1](-5), -14);
    expect(8531, (i32)(sizeof *q85 / sizeof (*q85)[0]), 2);
    expect(8630, (*q86)[1]((i32)-5), -14);
    expect(8730, (*q87)[1]((i32)-5), -14);
    expect(8731, (i32)(sizeof *q87 / sizeof (*q87)[0]), 2);
    expect(8830, (*q88)[1]((i32)-5), -14);
    expect(8831, (i32)(sizeof *q88 / sizeof (*q88)[0]), 2);
    /* The bound came from the second declaration and the prototype from the third, on top of a
       first that had neither. The bare argument and the sizeof below test both. */
    expect(8930, (*q89)[1](-5), -14);
    expect(8931, (i32)(sizeof *q89 / sizeof (*q89)[0]), 2);
    expect(9030, (*q90)[1](-5), -14);
    expect(9031, (i32)(sizeof *q90 / sizeof (*q90)[0]), 2);
    {
        /* The same merge as sequence 89, with the last step in a block: the bound is taken from
           file level and the prototype from this line. */
        extern i32 (*(*q91)[])(i32);
        i32 w9130 = (*q91)[1](-5);
        i32 w9131 = (i32)(sizeof *q91 / sizeof (*q91)[0]);
        expect(9130, w9130, -14);
        expect(9131, w9131, 2);
    }
    {
        extern i32 (*(*q92)[2])();
        i32 w9230 = (*q92)[1]((i32)-5);
        i32 w9231 = (i32)(sizeof *q92 / sizeof (*q92)[0]);
        expect(9230, w9230, -14);
        expect(9231, w9231, 2);
    }
    expect(9330, (*q93)[1]((i32)-5), -14);
    expect(9331, (i32)(sizeof *q93 / sizeof (*q93)[0]), 2);
    expect(9430, (*q94)[1](-5), -14);
    expect(9431, (i32)(sizeof *q94 / sizeof (*q94)[0]), 2);
    expect(9530, (*q95)[1]((i32)-5), -14);
    expect(9531, (i32)(sizeof *q95 / sizeof (*q95)[0]), 2);
    /* The prototype came from the middle declaration and the last one was written with (), so the
       bare argument tests that it was kept. */
    expect(9630, (*q96)[1](-5), -14);
    expect(9730, (*q97)[1](-5), -14);
    expect(9731, (i32)(sizeof *q97 / sizeof (*q97)[0]), 2);
    expect(9830, (*q98)[1](-5), -14);
    expect(9930, (*q99)[1](-5), -14);
    expect(9931, (i32)(sizeof *q99 / sizeof (*q99)[0]), 2);
    {
        extern i32 (*(*q100)[])(i32);
        i32 w10030 = (*q100)[1](-5);
        expect(10030, w10030, -14);
    }
    {
        extern i32 (*(*q101)[2])();
        i32 w10130 = (*q101)[1](-5);
        i32 w10131 = (i32)(sizeof *q101 / sizeof (*q101)[0]);
        expect(10130, w10130, -14);
        expect(10131, w10131, 2);
    }
}

static void uses_3_2(void)
{
    expect(10230, (*q102)[1](-5), -14);
    expect(10330, (*q103)[1](-5), -14);
    expect(10331, (i32)(sizeof *q103 / sizeof (*q103)[0]), 2);
    /* The last form defines q104 with () and []. It keeps the prototype of the middle declaration,
       while the bound remains unknown despite the initialiser. */
    expect(10430, (*q104)[1](-5), -14);
    expect(10530, (*q105)[1](-5), -14);
    expect(10531, (i32)(sizeof *q105 / sizeof (*q105)[0]), 2);
    expect(10630, (*q106)[1](-5), -14);
    expect(10631, (i32)(sizeof *q106 / sizeof (*q106)[0]), 2);
    expect(10730, (*q107)[1](-5), -14);
    expect(10731, (i32)(sizeof *q107 / sizeof (*q107)[0]), 2);
    expect(10830, (*q108)[1](-5), -14);
    expect(10831, (i32)(sizeof *q108 / sizeof (*q108)[0]), 2);
    {
        extern i32 (*(*q109)[])(i32);
        i32 w10930 = (*q109)[1](-5);
        i32 w10931 = (i32)(sizeof *q109 / sizeof (*q109)[0]);
        expect(10930, w10930, -14);
        expect(10931, w10931, 2);
    }
    {
        extern i32 (*(*q110)[2])();
        i32 w11030 = (*q110)[1](-5);
        i32 w11031 = (i32)(sizeof *q110 / sizeof (*q110)[0]);
        expect(11030, w11030, -14);
        expect(11031, w11031, 2);
    }
    expect(11130, (*q111)[1](-5), -14);
    expect(11131, (i32)(sizeof *q111 / sizeof (*q111)[0]), 2);
    expect(11230, (*q112)[1](-5), -14);
    expect(11231, (i32)(sizeof *q112 / sizeof (*q112)[0]), 2);
    expect(11330, (*q113)[1](-5), -14);
    expect(11331, (i32)(sizeof *q113 / sizeof (*q113)[0]), 2);
    /* The cast returns after use 11420 did without it, since that prototype was confined to its
       block. */
    expect(11430, (*q114)[1]((i32)-5), -14);
    expect(11530, (*q115)[1]((i32)-5), -14);
    expect(11531, (i32)(sizeof *q115 / sizeof (*q115)[0]), 2);
    /* Here the file-level third declaration gives the prototype itself, so the bare argument is
       right whatever the block had said. */
    expect(11630, (*q116)[1](-5), -14);
    expect(11730, (*q117)[1](-5), -14);
    expect(11731, (i32)(sizeof *q117 / sizeof (*q117)[0]), 2);
    /* There is no 118 or 119 here because both of their later forms, and their third uses, are in
       one block of uses_2_5. The same holds for 127 and 128. */
    expect(12030, (*q120)[1]((i32)-5), -14);
    expect(12130, (*q121)[1](-5), -14);
    expect(12131, (i32)(sizeof *q121 / sizeof (*q121)[0]), 2);
    expect(12230, (*q122)[1]((i32)-5), -14);
    /* The bound seen in the block is gone, so use 12321 has no counterpart in this round. */
    expect(12330, (*q123)[1]((i32)-5), -14);
    expect(12430, (*q124)[1]((i32)-5), -14);
    expect(12431, (i32)(sizeof *q124 / sizeof (*q124)[0]), 2);
    expect(12530, (*q125)[1](-5), -14);
    expect(12630, (*q126)[1](-5), -14);
    expect(12631, (i32)(sizeof *q126 / sizeof (*q126)[0]), 2);
    expect(12930, (*q129)[1]((i32)-5), -14);
    expect(13030, (*q130)[1](-5), -14);
}

static void uses_3_3(void)
{
    /* Pairs with call 13030, the last line of the function above. */
    expect(13031, (i32)(sizeof *q130 / sizeof (*q130)[0]), 2);
    expect(13130, (*q131)[1]((i32)-5), -14);
    expect(13230, (*q132)[1]((i32)-5), -14);
    expect(13330, (*q133)[1]((i32)-5), -14);
    expect(13331, (i32)(sizeof *q133 / sizeof (*q133)[0]), 2);
    /* The prototype comes from an extern declaration made after the tentative definition of q134,
       which shows that a defined name can still gain type information. */
    expect(13430, (*q134)[1](-5), -14);
    expect(13530, (*q135)[1](-5), -14);
    expect(13531, (i32)(sizeof *q135 / sizeof (*q135)[0]), 2);
    {
        extern i32 (*(*q136)[])(i32);
        i32 w13630 = (*q136)[1](-5);
        expect(13630, w13630, -14);
    }
    {
        extern i32 (*(*q137)[2])();
        i32 w13730 = (*q137)[1]((i32)-5);
        i32 w13731 = (i32)(sizeof *q137 / sizeof (*q137)[0]);
        expect(13730, w13730, -14);
        expect(13731, w13731, 2);
    }
    expect(13830, (*q138)[1]((i32)-5), -14);
    expect(13930, (*q139)[1](-5), -14);
    expect(13931, (i32)(sizeof *q139 / sizeof (*q139)[0]), 2);
    /* All three declarations of q140 lack both parts, and the initialiser of the last one adds
       neither, so the use is the same as after the first. */
    expect(14030, (*q140)[1]((i32)-5), -14);
    expect(14130, (*q141)[1](-5), -14);
    expect(14131, (i32)(sizeof *q141 / sizeof (*q141)[0]), 2);
}

/* Gives storage to the names whose own sequence has no definition, so that the program links. The
   lines are tentative definitions with the full type, and they must stay below the uses: placed
   higher, they would complete the types being tested. Names such as q7, q8 and q9 are absent
   because their sequences already define them. */
i32 (*(*q1)[2])(i32);
i32 (*(*q2)[2])(i32);
i32 (*(*q3)[2])(i32);
i32 (*(*q4)[2])(i32);
i32 (*(*q5)[2])(i32);
i32 (*(*q6)[2])(i32);
i32 (*(*q10)[2])(i32);
i32 (*(*q11)[2])(i32);
i32 (*(*q12)[2])(i32);
i32 (*(*q13)[2])(i32);
i32 (*(*q14)[2])(i32);
i32 (*(*q15)[2])(i32);
i32 (*(*q19)[2])(i32);
i32 (*(*q20)[2])(i32);
i32 (*(*q21)[2])(i32);
i32 (*(*q22)[2])(i32);
i32 (*(*q23)[2])(i32);
i32 (*(*q24)[2])(i32);
i32 (*(*q28)[2])(i32);
i32 (*(*q29)[2])(i32);
i32 (*(*q30)[2])(i32);
i32 (*(*q31)[2])(i32);
i32 (*(*q32)[2])(i32);
i32 (*(*q33)[2])(i32);
i32 (*(*q37)[2])(i32);
i32 (*(*q38)[2])(i32);
i32 (*(*q39)[2])(i32);
i32 (*(*q40)[2])(i32);
i32 (*(*q41)[2])(i32);
i32 (*(*q42)[2])(i32);
i32 (*(*q46)[2])(i32);
i32 (*(*q47)[2])(i32);
i32 (*(*q48)[2])(i32);
i32 (*(*q49)[2])(i32);
i32 (*(*q50)[2])(i32);
i32 (*(*q51)[2])(i32);
i32 (*(*q78)[2])(i32);
i32 (*(*q79)[2])(i32);
i32 (*(*q80)[2])(i32);
i32 (*(*q81)[2])(i32);
i32 (*(*q82)[2])(i32);
i32 (*(*q83)[2])(i32);
i32 (*(*q87)[2])(i32);
i32 (*(*q88)[2])(i32);
i32 (*(*q89)[2])(i32);
i32 (*(*q90)[2])(i32);
i32 (*(*q91)[2])(i32);
i32 (*(*q92)[2])(i32);
i32 (*(*q96)[2])(i32);
i32 (*(*q97)[2])(i32);
i32 (*(*q98)[2])(i32);
i32 (*(*q99)[2])(i32);
i32 (*(*q100)[2])(i32);
i32 (*(*q101)[2])(i32);
i32 (*(*q105)[2])(i32);
i32 (*(*q106)[2])(i32);
i32 (*(*q107)[2])(i32);
i32 (*(*q108)[2])(i32);
i32 (*(*q109)[2])(i32);
i32 (*(*q110)[2])(i32);
i32 (*(*q114)[2])(i32);
i32 (*(*q115)[2])(i32);
i32 (*(*q116)[2])(i32);
i32 (*(*q117)[2])(i32);
i32 (*(*q118)[2])(i32);
i32 (*(*q119)[2])(i32);
i32 (*(*q123)[2])(i32);
i32 (*(*q124)[2])(i32);
i32 (*(*q125)[2])(i32);
i32 (*(*q126)[2])(i32);
i32 (*(*q127)[2])(i32);
i32 (*(*q128)[2])(i32);

/* Stores through whichever type each name has by now, from fully complete down to one with neither
   part; &table is compatible with all of them. It must run before any uses_ function, because a
   pointer without an initialiser is null until then and the calls go through it. */
static void set_up(void)
{
    q1 = &table;
    q2 = &table;
    q3 = &table;
    q4 = &table;
    q5 = &table;
    q6 = &table;
    q7 = &table;
    /* q8 and q9 are skipped because their definitions already hold &table. Later gaps in the
       numbers have the same reason, and 64 to 77 are missing as a whole since each of those
       sequences starts with an initialised definition. */
    q10 = &table;
    q11 = &table;
    q12 = &table;
    q13 = &table;
    q14 = &table;
    q15 = &table;
    q16 = &table;
    q19 = &table;
    q20 = &table;
    q21 = &table;
    q22 = &table;
    q23 = &table;
    q24 = &table;
    q25 = &table;
    q28 = &table;
    q29 = &table;
    q30 = &table;
    q31 = &table;
    q32 = &table;
    q33 = &table;
    q34 = &table;
    q37 = &table;
    q38 = &table;
    q39 = &table;
    q40 = &table;
    q41 = &table;
    q42 = &table;
    q43 = &table;
    q46 = &table;
    q47 = &table;
    q48 = &table;
    q49 = &table;
    q50 = &table;
    q51 = &table;
    q52 = &table;
    q55 = &table;
    q56 = &table;
    q57 = &table;
    q58 = &table;
    q59 = &table;
    q60 = &table;
    q61 = &table;
    q78 = &table;
    q79 = &table;
    q80 = &table;
    q81 = &table;
    q82 = &table;
    q83 = &table;
    q84 = &table;
    q87 = &table;
    q88 = &table;
    q89 = &table;
    q90 = &table;
    q91 = &table;
    q92 = &table;
    q93 = &table;
    q96 = &table;
    q97 = &table;
    q98 = &table;
    q99 = &table;
    q100 = &table;
    q101 = &table;
    q102 = &table;
    q105 = &table;
    q106 = &table;
    q107 = &table;
    q108 = &table;
    q109 = &table;
    q110 = &table;
    q111 = &table;
    q114 = &table;
    q115 = &table;
    q116 = &table;
    q117 = &table;
    q118 = &table;
    q119 = &table;
    q120 = &table;
    q123 = &table;
    q124 = &table;
    q125 = &table;
    q126 = &table;
    q127 = &table;
    q128 = &table;
    q129 = &table;
    q132 = &table;
    q133 = &table;
    q134 = &table;
    q135 = &table;
    q136 = &table;
    q137 = &table;
    q138 = &table;
}

/* The calls after set_up do not depend on each other, as they read the pointers and change nothing
   but the counters. The types were settled at compile time, so their order affects just the order
   in which wrong uses are printed. */
int main(void)
{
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
    /* Both totals are printed after the last use. The return value is 0 whatever they are, so the
       outcome is read from the output. */
    show("checks", checks);
    show("failures", failures);
    return 0;
}
