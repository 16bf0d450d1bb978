/* Every sequence of two and three declarations of a pointer to an array of function pointers (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 4: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

typedef i32 FT(i32);
typedef i32 FU();
/* PF holds the pointer and the (i32) prototype together, so PF (*q)[2] declares the same type as
   i32 (*(*q)[2])(i32). A pointer declared through PF therefore knows both its bound and its
   parameter type, and a later declaration in the same scope may leave out either one without
   losing it. */
typedef i32 (*PF)(i32);
typedef i32 (*PU)();
typedef char A4[4];
typedef char AU[];
typedef char R3[3];

/* Counts passing and failing uses alike. Both counters are printed once, after the last use, so a
   run that stops inside a call shows no totals. */
static i16 checks;
static i16 failures;

/* The expected call result comes from here: for -5 it is -15 + 1 = -14. The negative argument also
   shows whether its upper half arrives: if only 16 bits came through and were zero-extended, x
   would be 65531 and the result 196594. */
static i32 triple(i32 x)
{
    return x * 3 + 1;
}

/* The one object that the q pointers are made to point at. Its two elements give the expected
   count of 2, and its full type, bound and prototype included, is compatible with the shorter
   forms declared below, so &table can initialise or be assigned to them all. The uses call through
   element 1, so the address must be stepped by one function pointer. Both elements must keep
   returning -14 for -5. */
static i32 (*table[2])(i32) = {triple, triple};
static char row[3] = {1, 2, 3};

/* A use whose value is not the one wanted prints its number and the value. */
static void expect(i16 use, i32 got, i32 want)
{
    /* The use number is the sequence times 100, plus 10 for each declaration seen so far, plus 0
       for a call or 1 for an element count. So 2731 is sequence 27 after its third declaration,
       counting elements. The w variables in the blocks carry the same numbers. With a 16-bit i16
       the scheme reaches sequence 327, whose highest number, 32731, still fits under 32767. */
    checks++;
    if (got != want) {
        failures++;
        show("wrong use", use);
        /* The value goes out as unsigned, so a negative one appears in two's complement: with a
           32-bit u32, -14 is passed as FFFFFFF2. The wanted value is not printed, but the last
           digit of the use number gives it: 0 wants -14 and 1 wants 2. */
        show_hex32("value", (u32)got);
    }
}

/* 1: T tN dN */
extern PF (*q1)[2];
/* 2: T dP N */
extern PF (*q2)[2];
/* 3: T dP S */
extern PF (*q3)[2];
/* 4: T dP P */
extern PF (*q4)[2];
/* 5: T dP T */
extern PF (*q5)[2];
/* 6: T dP bP */
extern PF (*q6)[2];
/* 7: T dP bS */
extern PF (*q7)[2];
/* 8: T dP tN */
extern PF (*q8)[2];
/* 9: T dN N */
extern PF (*q9)[2];
/* 10: T dN S */
extern PF (*q10)[2];
/* 11: T dN P */
extern PF (*q11)[2];
/* 12: T dN T */
extern PF (*q12)[2];
/* 13: T dN bP */
extern PF (*q13)[2];
/* 14: T dN bS */
extern PF (*q14)[2];
/* 15: T dN tN */
extern PF (*q15)[2];

/* The form letters can be read off the declarations. N has neither bound nor parameters, [] and
   (); S has the bound only, [2] and (); P has the parameters only, [] and (i32); T has both
   through PF. A leading b is an extern inside a block, t a tentative definition, d a definition
   initialised with &table. Note that dP is written with [2] as well as (i32). */
static void uses_1_1(void)
{
    /* Sequences 1 to 15 have one declaration at this point, through PF, so the prototype is known
       and converts -5 to i32 without a cast. The definition of q1 stands further down, but its
       initialiser takes effect before main starts, so the pointer is already set when this runs. */
    expect(110, (*q1)[1](-5), -14);
    /* Array size over element size gives the bound the compiler holds for the type: 8 / 4 = 2 with
       4-byte function pointers, 16 / 8 = 2 with 8-byte ones. The operand of sizeof is not
       evaluated here, so the result depends on the declared type alone and not on where the
       pointer points. */
    expect(111, (i32)(sizeof *q1 / sizeof (*q1)[0]), 2);
    expect(210, (*q2)[1](-5), -14);
    expect(211, (i32)(sizeof *q2 / sizeof (*q2)[0]), 2);
    expect(310, (*q3)[1](-5), -14);
    expect(311, (i32)(sizeof *q3 / sizeof (*q3)[0]), 2);
    expect(410, (*q4)[1](-5), -14);
    expect(411, (i32)(sizeof *q4 / sizeof (*q4)[0]), 2);
    expect(510, (*q5)[1](-5), -14);
    expect(511, (i32)(sizeof *q5 / sizeof (*q5)[0]), 2);
    expect(610, (*q6)[1](-5), -14);
    expect(611, (i32)(sizeof *q6 / sizeof (*q6)[0]), 2);
    expect(710, (*q7)[1](-5), -14);
    expect(711, (i32)(sizeof *q7 / sizeof (*q7)[0]), 2);
    expect(810, (*q8)[1](-5), -14);
    expect(811, (i32)(sizeof *q8 / sizeof (*q8)[0]), 2);
    expect(910, (*q9)[1](-5), -14);
    expect(911, (i32)(sizeof *q9 / sizeof (*q9)[0]), 2);
    expect(1010, (*q10)[1](-5), -14);
    expect(1011, (i32)(sizeof *q10 / sizeof (*q10)[0]), 2);
    expect(1110, (*q11)[1](-5), -14);
    expect(1111, (i32)(sizeof *q11 / sizeof (*q11)[0]), 2);
    expect(1210, (*q12)[1](-5), -14);
    expect(1211, (i32)(sizeof *q12 / sizeof (*q12)[0]), 2);
    expect(1310, (*q13)[1](-5), -14);
    expect(1311, (i32)(sizeof *q13 / sizeof (*q13)[0]), 2);
    expect(1410, (*q14)[1](-5), -14);
    expect(1411, (i32)(sizeof *q14 / sizeof (*q14)[0]), 2);
    expect(1510, (*q15)[1](-5), -14);
    expect(1511, (i32)(sizeof *q15 / sizeof (*q15)[0]), 2);
    /* 16: bP N N */
    {
        /* No file-level declaration of q16 is in view yet, so the type in this block comes from
           this line alone: parameters known, bound unknown. Moving a file-level declaration of q16
           above this function would merge the two types and the sequence would no longer start
           with the block's form. */
        extern i32 (*(*q16)[])(i32);
        /* An array of unknown bound can still be indexed, because reaching element 1 needs only
           the size of an element. sizeof *q16 would be a compile error on the incomplete array,
           which is why a block that has seen only this form has no use ending in 1. */
        i32 w1610 = (*q16)[1](-5);
        expect(1610, w1610, -14);
    }
    /* 17: bP N S */
    {
        extern i32 (*(*q17)[])(i32);
        i32 w1710 = (*q17)[1](-5);
        expect(1710, w1710, -14);
    }
    /* 18: bP N P */
    {
        extern i32 (*(*q18)[])(i32);
        i32 w1810 = (*q18)[1](-5);
        expect(1810, w1810, -14);
    }
    /* 19: bP N T */
    {
        extern i32 (*(*q19)[])(i32);
        i32 w1910 = (*q19)[1](-5);
        expect(1910, w1910, -14);
    }
    /* 20: bP N bP */
    {
        extern i32 (*(*q20)[])(i32);
        i32 w2010 = (*q20)[1](-5);
        expect(2010, w2010, -14);
    }
    /* 21: bP N bS */
    {
        extern i32 (*(*q21)[])(i32);
        i32 w2110 = (*q21)[1](-5);
        expect(2110, w2110, -14);
    }
    /* 22: bP N tN */
    {
        extern i32 (*(*q22)[])(i32);
        i32 w2210 = (*q22)[1](-5);
        expect(2210, w2210, -14);
    }
    /* 23: bP N dP */
    {
        extern i32 (*(*q23)[])(i32);
        i32 w2310 = (*q23)[1](-5);
        expect(2310, w2310, -14);
    }
    /* 24: bP N dN */
    {
        extern i32 (*(*q24)[])(i32);
        i32 w2410 = (*q24)[1](-5);
        expect(2410, w2410, -14);
    }
    /* 25: bP S N */
    {
        extern i32 (*(*q25)[])(i32);
        i32 w2510 = (*q25)[1](-5);
        expect(2510, w2510, -14);
    }
    /* 26: bP S S */
}

/* The first block here is sequence 26, whose label stands at the end of the function before. The
   labels of sequences 57, 69 and 100 are carried over a function boundary in the same way, so take
   the label along when moving such a block. */
static void uses_1_2(void)
{
    {
        extern i32 (*(*q26)[])(i32);
        i32 w2610 = (*q26)[1](-5);
        expect(2610, w2610, -14);
    }
    /* 27: bP S P */
    {
        extern i32 (*(*q27)[])(i32);
        i32 w2710 = (*q27)[1](-5);
        expect(2710, w2710, -14);
    }
    /* 28: bP S T */
    {
        extern i32 (*(*q28)[])(i32);
        i32 w2810 = (*q28)[1](-5);
        expect(2810, w2810, -14);
    }
    /* 29: bP S bP */
    {
        extern i32 (*(*q29)[])(i32);
        i32 w2910 = (*q29)[1](-5);
        expect(2910, w2910, -14);
    }
    /* 30: bP S bS */
    {
        extern i32 (*(*q30)[])(i32);
        i32 w3010 = (*q30)[1](-5);
        expect(3010, w3010, -14);
    }
    /* 31: bP S tN */
    {
        extern i32 (*(*q31)[])(i32);
        i32 w3110 = (*q31)[1](-5);
        expect(3110, w3110, -14);
    }
    /* 32: bP S dP */
    {
        extern i32 (*(*q32)[])(i32);
        i32 w3210 = (*q32)[1](-5);
        expect(3210, w3210, -14);
    }
    /* 33: bP S dN */
    {
        extern i32 (*(*q33)[])(i32);
        i32 w3310 = (*q33)[1](-5);
        expect(3310, w3310, -14);
    }
    /* 34: bP P N */
    {
        extern i32 (*(*q34)[])(i32);
        i32 w3410 = (*q34)[1](-5);
        expect(3410, w3410, -14);
    }
    /* 35: bP P S */
    {
        extern i32 (*(*q35)[])(i32);
        i32 w3510 = (*q35)[1](-5);
        expect(3510, w3510, -14);
    }
    /* 36: bP P P */
    {
        extern i32 (*(*q36)[])(i32);
        i32 w3610 = (*q36)[1](-5);
        expect(3610, w3610, -14);
    }
    /* 37: bP P T */
    {
        extern i32 (*(*q37)[])(i32);
        i32 w3710 = (*q37)[1](-5);
        expect(3710, w3710, -14);
    }
    /* 38: bP P bP */
    {
        extern i32 (*(*q38)[])(i32);
        i32 w3810 = (*q38)[1](-5);
        expect(3810, w3810, -14);
    }
    /* 39: bP P bS */
    {
        extern i32 (*(*q39)[])(i32);
        i32 w3910 = (*q39)[1](-5);
        expect(3910, w3910, -14);
    }
    /* 40: bP P tN */
    {
        extern i32 (*(*q40)[])(i32);
        i32 w4010 = (*q40)[1](-5);
        expect(4010, w4010, -14);
    }
    /* 41: bP P dP */
    {
        extern i32 (*(*q41)[])(i32);
        i32 w4110 = (*q41)[1](-5);
        expect(4110, w4110, -14);
    }
    /* 42: bP P dN */
    {
        extern i32 (*(*q42)[])(i32);
        i32 w4210 = (*q42)[1](-5);
        expect(4210, w4210, -14);
    }
    /* 43: bP T N */
    {
        extern i32 (*(*q43)[])(i32);
        i32 w4310 = (*q43)[1](-5);
        expect(4310, w4310, -14);
    }
    /* 44: bP T S */
    {
        extern i32 (*(*q44)[])(i32);
        i32 w4410 = (*q44)[1](-5);
        expect(4410, w4410, -14);
    }
    /* 45: bP T P */
    {
        extern i32 (*(*q45)[])(i32);
        i32 w4510 = (*q45)[1](-5);
        expect(4510, w4510, -14);
    }
    /* 46: bP T T */
    {
        extern i32 (*(*q46)[])(i32);
        i32 w4610 = (*q46)[1](-5);
        expect(4610, w4610, -14);
    }
    /* 47: bP T bP */
    {
        extern i32 (*(*q47)[])(i32);
        i32 w4710 = (*q47)[1](-5);
        expect(4710, w4710, -14);
    }
    /* 48: bP T bS */
    {
        extern i32 (*(*q48)[])(i32);
        i32 w4810 = (*q48)[1](-5);
        expect(4810, w4810, -14);
    }
    /* 49: bP T tN */
    {
        extern i32 (*(*q49)[])(i32);
        i32 w4910 = (*q49)[1](-5);
        expect(4910, w4910, -14);
    }
    /* 50: bP T dP */
    {
        extern i32 (*(*q50)[])(i32);
        i32 w5010 = (*q50)[1](-5);
        expect(5010, w5010, -14);
    }
    /* 51: bP T dN */
    {
        extern i32 (*(*q51)[])(i32);
        i32 w5110 = (*q51)[1](-5);
        expect(5110, w5110, -14);
    }
    /* 52: bP bP N */
    {
        extern i32 (*(*q52)[])(i32);
        i32 w5210 = (*q52)[1](-5);
        /* Repeating the declaration in one block is legal because extern gives the name linkage;
           two ordinary locals of one name would clash. Both declarations are in the same scope, so
           the second is merged with the first, and here the merge leaves the type as it was. */
        extern i32 (*(*q52)[])(i32);
        i32 w5220 = (*q52)[1](-5);
        /* The values are taken in initialisers so that a use can stand between two declarations,
           and they are checked only once the block's declarations are finished. Written as a
           statement, the first use would put a declaration after a statement, which older C rules
           reject. */
        expect(5210, w5210, -14);
        expect(5220, w5220, -14);
    }
    /* 53: bP bP S */
    {
        extern i32 (*(*q53)[])(i32);
        i32 w5310 = (*q53)[1](-5);
        extern i32 (*(*q53)[])(i32);
        i32 w5320 = (*q53)[1](-5);
        expect(5310, w5310, -14);
        expect(5320, w5320, -14);
    }
    /* 54: bP bP P */
    {
        extern i32 (*(*q54)[])(i32);
        i32 w5410 = (*q54)[1](-5);
        extern i32 (*(*q54)[])(i32);
        i32 w5420 = (*q54)[1](-5);
        expect(5410, w5410, -14);
        expect(5420, w5420, -14);
    }
    /* 55: bP bP T */
    {
        extern i32 (*(*q55)[])(i32);
        i32 w5510 = (*q55)[1](-5);
        extern i32 (*(*q55)[])(i32);
        i32 w5520 = (*q55)[1](-5);
        expect(5510, w5510, -14);
        expect(5520, w5520, -14);
    }
    /* 56: bP bP bP */
    {
        extern i32 (*(*q56)[])(i32);
        i32 w5610 = (*q56)[1](-5);
        extern i32 (*(*q56)[])(i32);
        i32 w5620 = (*q56)[1](-5);
        extern i32 (*(*q56)[])(i32);
        i32 w5630 = (*q56)[1](-5);
        expect(5610, w5610, -14);
        expect(5620, w5620, -14);
        expect(5630, w5630, -14);
    }
    /* 57: bP bP bS */
}

static void uses_1_3(void)
{
    {
        extern i32 (*(*q57)[])(i32);
        i32 w5710 = (*q57)[1](-5);
        extern i32 (*(*q57)[])(i32);
        i32 w5720 = (*q57)[1](-5);
        /* This third declaration brings the bound but has empty parentheses. The composite type
           takes [2] from here and (i32) from the two declarations above it, so the next call still
           passes a plain -5, and the elements can be counted for the first time in this block. */
        extern i32 (*(*q57)[2])();
        i32 w5730 = (*q57)[1](-5);
        i32 w5731 = (i32)(sizeof *q57 / sizeof (*q57)[0]);
        expect(5710, w5710, -14);
        expect(5720, w5720, -14);
        expect(5730, w5730, -14);
        expect(5731, w5731, 2);
    }
    /* 58: bP bP tN */
    {
        extern i32 (*(*q58)[])(i32);
        i32 w5810 = (*q58)[1](-5);
        extern i32 (*(*q58)[])(i32);
        i32 w5820 = (*q58)[1](-5);
        expect(5810, w5810, -14);
        expect(5820, w5820, -14);
    }
    /* 59: bP bP dP */
    {
        extern i32 (*(*q59)[])(i32);
        i32 w5910 = (*q59)[1](-5);
        extern i32 (*(*q59)[])(i32);
        i32 w5920 = (*q59)[1](-5);
        expect(5910, w5910, -14);
        expect(5920, w5920, -14);
    }
    /* 60: bP bP dN */
    {
        extern i32 (*(*q60)[])(i32);
        i32 w6010 = (*q60)[1](-5);
        extern i32 (*(*q60)[])(i32);
        i32 w6020 = (*q60)[1](-5);
        expect(6010, w6010, -14);
        expect(6020, w6020, -14);
    }
    /* 61: bP bS N */
    {
        extern i32 (*(*q61)[])(i32);
        i32 w6110 = (*q61)[1](-5);
        /* The type of q61 changes in the middle of the block. Above this line the bound is
           unknown, below it is 2, and the prototype of the first declaration stays in force. That
           is why w6110 has no partner ending in 1 while w6120 has w6121. */
        extern i32 (*(*q61)[2])();
        i32 w6120 = (*q61)[1](-5);
        i32 w6121 = (i32)(sizeof *q61 / sizeof (*q61)[0]);
        expect(6110, w6110, -14);
        expect(6120, w6120, -14);
        expect(6121, w6121, 2);
    }
    /* 62: bP bS S */
    {
        extern i32 (*(*q62)[])(i32);
        i32 w6210 = (*q62)[1](-5);
        extern i32 (*(*q62)[2])();
        i32 w6220 = (*q62)[1](-5);
        i32 w6221 = (i32)(sizeof *q62 / sizeof (*q62)[0]);
        expect(6210, w6210, -14);
        expect(6220, w6220, -14);
        expect(6221, w6221, 2);
    }
    /* 63: bP bS P */
    {
        extern i32 (*(*q63)[])(i32);
        i32 w6310 = (*q63)[1](-5);
        extern i32 (*(*q63)[2])();
        i32 w6320 = (*q63)[1](-5);
        i32 w6321 = (i32)(sizeof *q63 / sizeof (*q63)[0]);
        expect(6310, w6310, -14);
        expect(6320, w6320, -14);
        expect(6321, w6321, 2);
    }
    /* 64: bP bS T */
    {
        extern i32 (*(*q64)[])(i32);
        i32 w6410 = (*q64)[1](-5);
        extern i32 (*(*q64)[2])();
        i32 w6420 = (*q64)[1](-5);
        i32 w6421 = (i32)(sizeof *q64 / sizeof (*q64)[0]);
        expect(6410, w6410, -14);
        expect(6420, w6420, -14);
        expect(6421, w6421, 2);
    }
    /* 65: bP bS bP */
    {
        extern i32 (*(*q65)[])(i32);
        i32 w6510 = (*q65)[1](-5);
        extern i32 (*(*q65)[2])();
        i32 w6520 = (*q65)[1](-5);
        i32 w6521 = (i32)(sizeof *q65 / sizeof (*q65)[0]);
        /* Declaring the array with [] again does not take back the bound given by the line with
           [2]. The composite keeps it, so w6531 must still be 2; a compiler that replaced the type
           with the latest declaration would reject that sizeof. */
        extern i32 (*(*q65)[])(i32);
        i32 w6530 = (*q65)[1](-5);
        i32 w6531 = (i32)(sizeof *q65 / sizeof (*q65)[0]);
        expect(6510, w6510, -14);
        expect(6520, w6520, -14);
        expect(6521, w6521, 2);
        expect(6530, w6530, -14);
        expect(6531, w6531, 2);
    }
    /* 66: bP bS bS */
    {
        extern i32 (*(*q66)[])(i32);
        i32 w6610 = (*q66)[1](-5);
        extern i32 (*(*q66)[2])();
        i32 w6620 = (*q66)[1](-5);
        i32 w6621 = (i32)(sizeof *q66 / sizeof (*q66)[0]);
        /* The prototype now comes only from the first of three declarations, as this one and the
           one before have empty parentheses. The uncast -5 in the next call depends on its being
           kept through both merges. */
        extern i32 (*(*q66)[2])();
        i32 w6630 = (*q66)[1](-5);
        i32 w6631 = (i32)(sizeof *q66 / sizeof (*q66)[0]);
        expect(6610, w6610, -14);
        expect(6620, w6620, -14);
        expect(6621, w6621, 2);
        expect(6630, w6630, -14);
        expect(6631, w6631, 2);
    }
    /* 67: bP bS tN */
    {
        extern i32 (*(*q67)[])(i32);
        i32 w6710 = (*q67)[1](-5);
        extern i32 (*(*q67)[2])();
        i32 w6720 = (*q67)[1](-5);
        i32 w6721 = (i32)(sizeof *q67 / sizeof (*q67)[0]);
        expect(6710, w6710, -14);
        expect(6720, w6720, -14);
        expect(6721, w6721, 2);
    }
    /* 68: bP bS dP */
    {
        extern i32 (*(*q68)[])(i32);
        i32 w6810 = (*q68)[1](-5);
        extern i32 (*(*q68)[2])();
        i32 w6820 = (*q68)[1](-5);
        i32 w6821 = (i32)(sizeof *q68 / sizeof (*q68)[0]);
        expect(6810, w6810, -14);
        expect(6820, w6820, -14);
        expect(6821, w6821, 2);
    }
    /* 69: bP bS dN */
}

/* After the block of sequence 69, sequences 70 to 92 differ only in declarations that come later
   in the file. At this stage they have just the block's form with (i32) and no bound, so their
   blocks hold one call and no element count. */
static void uses_1_4(void)
{
    {
        extern i32 (*(*q69)[])(i32);
        i32 w6910 = (*q69)[1](-5);
        extern i32 (*(*q69)[2])();
        i32 w6920 = (*q69)[1](-5);
        i32 w6921 = (i32)(sizeof *q69 / sizeof (*q69)[0]);
        expect(6910, w6910, -14);
        expect(6920, w6920, -14);
        expect(6921, w6921, 2);
    }
    /* 70: bP tN N */
    {
        extern i32 (*(*q70)[])(i32);
        i32 w7010 = (*q70)[1](-5);
        expect(7010, w7010, -14);
    }
    /* 71: bP tN S */
    {
        extern i32 (*(*q71)[])(i32);
        i32 w7110 = (*q71)[1](-5);
        expect(7110, w7110, -14);
    }
    /* 72: bP tN P */
    {
        extern i32 (*(*q72)[])(i32);
        i32 w7210 = (*q72)[1](-5);
        expect(7210, w7210, -14);
    }
    /* 73: bP tN T */
    {
        extern i32 (*(*q73)[])(i32);
        i32 w7310 = (*q73)[1](-5);
        expect(7310, w7310, -14);
    }
    /* 74: bP tN bP */
    {
        extern i32 (*(*q74)[])(i32);
        i32 w7410 = (*q74)[1](-5);
        expect(7410, w7410, -14);
    }
    /* 75: bP tN bS */
    {
        extern i32 (*(*q75)[])(i32);
        i32 w7510 = (*q75)[1](-5);
        expect(7510, w7510, -14);
    }
    /* 76: bP tN tN */
    {
        extern i32 (*(*q76)[])(i32);
        i32 w7610 = (*q76)[1](-5);
        expect(7610, w7610, -14);
    }
    /* 77: bP tN dP */
    {
        extern i32 (*(*q77)[])(i32);
        i32 w7710 = (*q77)[1](-5);
        expect(7710, w7710, -14);
    }
    /* 78: bP tN dN */
    {
        extern i32 (*(*q78)[])(i32);
        i32 w7810 = (*q78)[1](-5);
        expect(7810, w7810, -14);
    }
    /* 79: bP dP N */
    {
        /* From sequence 79 on, the pointers of this group are defined with &table further down and
           need no run-time assignment. The ones just above, from q70 to q76, have no initialiser
           and hold null until set_up has run. */
        extern i32 (*(*q79)[])(i32);
        i32 w7910 = (*q79)[1](-5);
        expect(7910, w7910, -14);
    }
    /* 80: bP dP S */
    {
        extern i32 (*(*q80)[])(i32);
        i32 w8010 = (*q80)[1](-5);
        expect(8010, w8010, -14);
    }
    /* 81: bP dP P */
    {
        extern i32 (*(*q81)[])(i32);
        i32 w8110 = (*q81)[1](-5);
        expect(8110, w8110, -14);
    }
    /* 82: bP dP T */
    {
        extern i32 (*(*q82)[])(i32);
        i32 w8210 = (*q82)[1](-5);
        expect(8210, w8210, -14);
    }
    /* 83: bP dP bP */
    {
        extern i32 (*(*q83)[])(i32);
        i32 w8310 = (*q83)[1](-5);
        expect(8310, w8310, -14);
    }
    /* 84: bP dP bS */
    {
        extern i32 (*(*q84)[])(i32);
        i32 w8410 = (*q84)[1](-5);
        expect(8410, w8410, -14);
    }
    /* 85: bP dP tN */
    {
        extern i32 (*(*q85)[])(i32);
        i32 w8510 = (*q85)[1](-5);
        expect(8510, w8510, -14);
    }
    /* 86: bP dN N */
    {
        extern i32 (*(*q86)[])(i32);
        i32 w8610 = (*q86)[1](-5);
        expect(8610, w8610, -14);
    }
    /* 87: bP dN S */
    {
        extern i32 (*(*q87)[])(i32);
        i32 w8710 = (*q87)[1](-5);
        expect(8710, w8710, -14);
    }
    /* 88: bP dN P */
    {
        extern i32 (*(*q88)[])(i32);
        i32 w8810 = (*q88)[1](-5);
        expect(8810, w8810, -14);
    }
    /* 89: bP dN T */
    {
        extern i32 (*(*q89)[])(i32);
        i32 w8910 = (*q89)[1](-5);
        expect(8910, w8910, -14);
    }
    /* 90: bP dN bP */
    {
        extern i32 (*(*q90)[])(i32);
        i32 w9010 = (*q90)[1](-5);
        expect(9010, w9010, -14);
    }
    /* 91: bP dN bS */
    {
        extern i32 (*(*q91)[])(i32);
        i32 w9110 = (*q91)[1](-5);
        expect(9110, w9110, -14);
    }
    /* 92: bP dN tN */
    {
        extern i32 (*(*q92)[])(i32);
        i32 w9210 = (*q92)[1](-5);
        expect(9210, w9210, -14);
    }
    /* 93: bS N N */
    {
        /* From here the block's form is the opposite one: the bound is known and the parameters
           are not. The element count can be taken at once, but the compiler has no parameter type
           to convert the argument to. */
        extern i32 (*(*q93)[2])();
        /* Without a prototype the argument is passed in its own promoted type. triple takes an
           i32, so the cast is needed: a plain -5 is an int, and where int is narrower than i32 the
           function would read an argument that was not fully passed. A cast at a call thus marks a
           type with no prototype in view. */
        i32 w9310 = (*q93)[1]((i32)-5);
        i32 w9311 = (i32)(sizeof *q93 / sizeof (*q93)[0]);
        expect(9310, w9310, -14);
        expect(9311, w9311, 2);
    }
    /* 94: bS N S */
    {
        extern i32 (*(*q94)[2])();
        i32 w9410 = (*q94)[1]((i32)-5);
        i32 w9411 = (i32)(sizeof *q94 / sizeof (*q94)[0]);
        expect(9410, w9410, -14);
        expect(9411, w9411, 2);
    }
    /* 95: bS N P */
    {
        extern i32 (*(*q95)[2])();
        i32 w9510 = (*q95)[1]((i32)-5);
        i32 w9511 = (i32)(sizeof *q95 / sizeof (*q95)[0]);
        expect(9510, w9510, -14);
        expect(9511, w9511, 2);
    }
    /* 96: bS N T */
    {
        extern i32 (*(*q96)[2])();
        i32 w9610 = (*q96)[1]((i32)-5);
        i32 w9611 = (i32)(sizeof *q96 / sizeof (*q96)[0]);
        expect(9610, w9610, -14);
        expect(9611, w9611, 2);
    }
    /* 97: bS N bP */
    {
        extern i32 (*(*q97)[2])();
        i32 w9710 = (*q97)[1]((i32)-5);
        i32 w9711 = (i32)(sizeof *q97 / sizeof (*q97)[0]);
        expect(9710, w9710, -14);
        expect(9711, w9711, 2);
    }
    /* 98: bS N bS */
    {
        extern i32 (*(*q98)[2])();
        i32 w9810 = (*q98)[1]((i32)-5);
        i32 w9811 = (i32)(sizeof *q98 / sizeof (*q98)[0]);
        expect(9810, w9810, -14);
        expect(9811, w9811, 2);
    }
    /* 99: bS N tN */
    {
        extern i32 (*(*q99)[2])();
        i32 w9910 = (*q99)[1]((i32)-5);
        i32 w9911 = (i32)(sizeof *q99 / sizeof (*q99)[0]);
        expect(9910, w9910, -14);
        expect(9911, w9911, 2);
    }
    /* 100: bS N dP */
}

/* This is the last function that runs on first declarations alone. A new sequence starting with a
   block declaration must have its first use above the file-level list that follows, or its block
   would merge with the second declaration. */
static void uses_1_5(void)
{
    {
        extern i32 (*(*q100)[2])();
        i32 w10010 = (*q100)[1]((i32)-5);
        i32 w10011 = (i32)(sizeof *q100 / sizeof (*q100)[0]);
        expect(10010, w10010, -14);
        expect(10011, w10011, 2);
    }
    /* 101: bS N dN */
    {
        extern i32 (*(*q101)[2])();
        i32 w10110 = (*q101)[1]((i32)-5);
        i32 w10111 = (i32)(sizeof *q101 / sizeof (*q101)[0]);
        expect(10110, w10110, -14);
        expect(10111, w10111, 2);
    }
    /* 102: bS S N */
    {
        extern i32 (*(*q102)[2])();
        i32 w10210 = (*q102)[1]((i32)-5);
        i32 w10211 = (i32)(sizeof *q102 / sizeof (*q102)[0]);
        expect(10210, w10210, -14);
        expect(10211, w10211, 2);
    }
    /* 103: bS S S */
    {
        extern i32 (*(*q103)[2])();
        i32 w10310 = (*q103)[1]((i32)-5);
        i32 w10311 = (i32)(sizeof *q103 / sizeof (*q103)[0]);
        expect(10310, w10310, -14);
        expect(10311, w10311, 2);
    }
    /* 104: bS S P */
    {
        extern i32 (*(*q104)[2])();
        i32 w10410 = (*q104)[1]((i32)-5);
        i32 w10411 = (i32)(sizeof *q104 / sizeof (*q104)[0]);
        expect(10410, w10410, -14);
        expect(10411, w10411, 2);
    }
    /* 105: bS S T */
    {
        extern i32 (*(*q105)[2])();
        i32 w10510 = (*q105)[1]((i32)-5);
        i32 w10511 = (i32)(sizeof *q105 / sizeof (*q105)[0]);
        expect(10510, w10510, -14);
        expect(10511, w10511, 2);
    }
    /* 106: bS S bP */
    {
        extern i32 (*(*q106)[2])();
        i32 w10610 = (*q106)[1]((i32)-5);
        i32 w10611 = (i32)(sizeof *q106 / sizeof (*q106)[0]);
        expect(10610, w10610, -14);
        expect(10611, w10611, 2);
    }
    /* 107: bS S bS */
    {
        extern i32 (*(*q107)[2])();
        i32 w10710 = (*q107)[1]((i32)-5);
        i32 w10711 = (i32)(sizeof *q107 / sizeof (*q107)[0]);
        expect(10710, w10710, -14);
        expect(10711, w10711, 2);
    }
    /* 108: bS S tN */
    {
        extern i32 (*(*q108)[2])();
        i32 w10810 = (*q108)[1]((i32)-5);
        i32 w10811 = (i32)(sizeof *q108 / sizeof (*q108)[0]);
        expect(10810, w10810, -14);
        expect(10811, w10811, 2);
    }
    /* 109: bS S dP */
    {
        extern i32 (*(*q109)[2])();
        i32 w10910 = (*q109)[1]((i32)-5);
        i32 w10911 = (i32)(sizeof *q109 / sizeof (*q109)[0]);
        expect(10910, w10910, -14);
        expect(10911, w10911, 2);
    }
    /* 110: bS S dN */
    {
        extern i32 (*(*q110)[2])();
        i32 w11010 = (*q110)[1]((i32)-5);
        i32 w11011 = (i32)(sizeof *q110 / sizeof (*q110)[0]);
        expect(11010, w11010, -14);
        expect(11011, w11011, 2);
    }
    /* 111: bS P N */
    {
        extern i32 (*(*q111)[2])();
        i32 w11110 = (*q111)[1]((i32)-5);
        i32 w11111 = (i32)(sizeof *q111 / sizeof (*q111)[0]);
        expect(11110, w11110, -14);
        expect(11111, w11111, 2);
    }
    /* 112: bS P S */
    {
        extern i32 (*(*q112)[2])();
        i32 w11210 = (*q112)[1]((i32)-5);
        i32 w11211 = (i32)(sizeof *q112 / sizeof (*q112)[0]);
        expect(11210, w11210, -14);
        expect(11211, w11211, 2);
    }
    /* 113: bS P P */
    {
        extern i32 (*(*q113)[2])();
        i32 w11310 = (*q113)[1]((i32)-5);
        i32 w11311 = (i32)(sizeof *q113 / sizeof (*q113)[0]);
        expect(11310, w11310, -14);
        expect(11311, w11311, 2);
    }
    /* 114: bS P T */
    {
        extern i32 (*(*q114)[2])();
        i32 w11410 = (*q114)[1]((i32)-5);
        i32 w11411 = (i32)(sizeof *q114 / sizeof (*q114)[0]);
        expect(11410, w11410, -14);
        expect(11411, w11411, 2);
    }
    /* 115: bS P bP */
    {
        extern i32 (*(*q115)[2])();
        i32 w11510 = (*q115)[1]((i32)-5);
        i32 w11511 = (i32)(sizeof *q115 / sizeof (*q115)[0]);
        expect(11510, w11510, -14);
        expect(11511, w11511, 2);
    }
}

/* The second declarations that stand at file level begin here, and their place between the two
   groups of functions is what makes them second. For q1, [] and () are merged with the PF
   declaration above, so the composite stays [2] with (i32). Having no initialiser, this line is a
   tentative definition; the value comes with the third declaration. */
i32 (*(*q1)[])();
/* A pointer may have only one definition with an initialiser in the program. Since q2 gets it
   here, its third declaration has to be an extern or a tentative one, and set_up leaves q2 alone. */
i32 (*(*q2)[2])(i32) = &table;
i32 (*(*q3)[2])(i32) = &table;
i32 (*(*q4)[2])(i32) = &table;
i32 (*(*q5)[2])(i32) = &table;
i32 (*(*q6)[2])(i32) = &table;
i32 (*(*q7)[2])(i32) = &table;
i32 (*(*q8)[2])(i32) = &table;
/* The initialiser gives q9 its value and not its type: [] is not completed from the two elements
   of table. The bound and the prototype come from the earlier PF declaration. q86 is initialised
   in the same way without such a declaration in view, and there both stay unknown. */
i32 (*(*q9)[])() = &table;
i32 (*(*q10)[])() = &table;
i32 (*(*q11)[])() = &table;
i32 (*(*q12)[])() = &table;
i32 (*(*q13)[])() = &table;
i32 (*(*q14)[])() = &table;
i32 (*(*q15)[])() = &table;
/* The block declaration of q16 is out of scope here, so the file-level type starts afresh with
   neither bound nor parameters. Both still name one object and must be compatible. () agrees with
   (i32) because i32 is a type the default argument promotions leave alone; in a language mode
   where () means no parameters, the two would conflict. */
extern i32 (*(*q16)[])();
extern i32 (*(*q17)[])();
extern i32 (*(*q18)[])();
extern i32 (*(*q19)[])();
extern i32 (*(*q20)[])();
extern i32 (*(*q21)[])();
extern i32 (*(*q22)[])();
extern i32 (*(*q23)[])();
extern i32 (*(*q24)[])();
extern i32 (*(*q25)[2])();
extern i32 (*(*q26)[2])();
extern i32 (*(*q27)[2])();
extern i32 (*(*q28)[2])();
extern i32 (*(*q29)[2])();
extern i32 (*(*q30)[2])();
extern i32 (*(*q31)[2])();
extern i32 (*(*q32)[2])();
extern i32 (*(*q33)[2])();
extern i32 (*(*q34)[])(i32);
extern i32 (*(*q35)[])(i32);
extern i32 (*(*q36)[])(i32);
extern i32 (*(*q37)[])(i32);
extern i32 (*(*q38)[])(i32);
extern i32 (*(*q39)[])(i32);
extern i32 (*(*q40)[])(i32);
extern i32 (*(*q41)[])(i32);
extern i32 (*(*q42)[])(i32);
extern PF (*q43)[2];
extern PF (*q44)[2];
extern PF (*q45)[2];
extern PF (*q46)[2];
extern PF (*q47)[2];
extern PF (*q48)[2];
extern PF (*q49)[2];
extern PF (*q50)[2];
extern PF (*q51)[2];
/* A pointer to an array of unknown bound has a known size itself, so it can be tentatively defined
   while the array type stays incomplete. The numbers jump from 51 to 70 because sequences 52 to 69
   have their second declaration inside a block. */
i32 (*(*q70)[])();
i32 (*(*q71)[])();
i32 (*(*q72)[])();
i32 (*(*q73)[])();
i32 (*(*q74)[])();
i32 (*(*q75)[])();
i32 (*(*q76)[])();
i32 (*(*q77)[])();
i32 (*(*q78)[])();
i32 (*(*q79)[2])(i32) = &table;
i32 (*(*q80)[2])(i32) = &table;
i32 (*(*q81)[2])(i32) = &table;
i32 (*(*q82)[2])(i32) = &table;
i32 (*(*q83)[2])(i32) = &table;
i32 (*(*q84)[2])(i32) = &table;
i32 (*(*q85)[2])(i32) = &table;
i32 (*(*q86)[])() = &table;
i32 (*(*q87)[])() = &table;
i32 (*(*q88)[])() = &table;
i32 (*(*q89)[])() = &table;
i32 (*(*q90)[])() = &table;
i32 (*(*q91)[])() = &table;
i32 (*(*q92)[])() = &table;
/* The block form of q93 had the bound 2, but that knowledge ended with its block. At file level
   the pointer is back to an unknown bound and unknown parameters until another file-level
   declaration adds them. */
extern i32 (*(*q93)[])();
extern i32 (*(*q94)[])();
extern i32 (*(*q95)[])();
extern i32 (*(*q96)[])();
extern i32 (*(*q97)[])();
extern i32 (*(*q98)[])();
extern i32 (*(*q99)[])();
extern i32 (*(*q100)[])();
extern i32 (*(*q101)[])();
extern i32 (*(*q102)[2])();
extern i32 (*(*q103)[2])();
extern i32 (*(*q104)[2])();
extern i32 (*(*q105)[2])();
extern i32 (*(*q106)[2])();
extern i32 (*(*q107)[2])();
extern i32 (*(*q108)[2])();
extern i32 (*(*q109)[2])();
extern i32 (*(*q110)[2])();
extern i32 (*(*q111)[])(i32);
extern i32 (*(*q112)[])(i32);
extern i32 (*(*q113)[])(i32);
extern i32 (*(*q114)[])(i32);
extern i32 (*(*q115)[])(i32);

/* Shows the types after two declarations. For q1 to q15 the second declaration adds nothing to the
   PF one and must not remove anything, so calls stay uncast and the counts stay 2, even where the
   second was written with [] and (). */
static void uses_2_1(void)
{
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
    expect(1220, (*q12)[1](-5), -14);
    expect(1221, (i32)(sizeof *q12 / sizeof (*q12)[0]), 2);
    expect(1320, (*q13)[1](-5), -14);
    expect(1321, (i32)(sizeof *q13 / sizeof (*q13)[0]), 2);
    expect(1420, (*q14)[1](-5), -14);
    expect(1421, (i32)(sizeof *q14 / sizeof (*q14)[0]), 2);
    expect(1520, (*q15)[1](-5), -14);
    expect(1521, (i32)(sizeof *q15 / sizeof (*q15)[0]), 2);
    /* q16 to q24 have only the bare form at file level. The calls therefore need the cast, and
       there is no element count because sizeof on the incomplete array would not compile, although
       the pointer does lead to a table of two. */
    expect(1620, (*q16)[1]((i32)-5), -14);
    expect(1720, (*q17)[1]((i32)-5), -14);
    expect(1820, (*q18)[1]((i32)-5), -14);
    expect(1920, (*q19)[1]((i32)-5), -14);
    expect(2020, (*q20)[1]((i32)-5), -14);
    expect(2120, (*q21)[1]((i32)-5), -14);
    expect(2220, (*q22)[1]((i32)-5), -14);
    expect(2320, (*q23)[1]((i32)-5), -14);
    expect(2420, (*q24)[1]((i32)-5), -14);
    expect(2520, (*q25)[1]((i32)-5), -14);
}

/* The first count belongs with the call numbered 2520 that ends the function before. q25 to q33
   have the bound but no prototype here, so their calls are cast and their elements counted. */
static void uses_2_2(void)
{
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
    expect(3220, (*q32)[1]((i32)-5), -14);
    expect(3221, (i32)(sizeof *q32 / sizeof (*q32)[0]), 2);
    expect(3320, (*q33)[1]((i32)-5), -14);
    expect(3321, (i32)(sizeof *q33 / sizeof (*q33)[0]), 2);
    /* q34 to q42 are the mirror case: the prototype is in view, so -5 is converted without a cast,
       but the bound is unknown and there is nothing to count. */
    expect(3420, (*q34)[1](-5), -14);
    expect(3520, (*q35)[1](-5), -14);
    expect(3620, (*q36)[1](-5), -14);
    expect(3720, (*q37)[1](-5), -14);
    expect(3820, (*q38)[1](-5), -14);
    expect(3920, (*q39)[1](-5), -14);
    expect(4020, (*q40)[1](-5), -14);
    expect(4120, (*q41)[1](-5), -14);
    expect(4220, (*q42)[1](-5), -14);
    /* From q43 to q51 the file-level declaration goes through PF, so both facts are known, and a
       plain -5 and a count stand side by side. */
    expect(4320, (*q43)[1](-5), -14);
    expect(4321, (i32)(sizeof *q43 / sizeof (*q43)[0]), 2);
    expect(4420, (*q44)[1](-5), -14);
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
}

static void uses_2_3(void)
{
    expect(5020, (*q50)[1](-5), -14);
    expect(5021, (i32)(sizeof *q50 / sizeof (*q50)[0]), 2);
    expect(5120, (*q51)[1](-5), -14);
    expect(5121, (i32)(sizeof *q51 / sizeof (*q51)[0]), 2);
    /* The block declaration of q70 had the prototype, but only the tentative definition with () is
       in view here, hence the cast. An uncast -5 would rely on a declaration that has gone out of
       scope. */
    expect(7020, (*q70)[1]((i32)-5), -14);
    expect(7120, (*q71)[1]((i32)-5), -14);
    expect(7220, (*q72)[1]((i32)-5), -14);
    expect(7320, (*q73)[1]((i32)-5), -14);
    expect(7420, (*q74)[1]((i32)-5), -14);
    expect(7520, (*q75)[1]((i32)-5), -14);
    expect(7620, (*q76)[1]((i32)-5), -14);
    expect(7720, (*q77)[1]((i32)-5), -14);
    expect(7820, (*q78)[1]((i32)-5), -14);
    /* The initialised definitions of q79 to q85 spell out [2] and (i32) themselves, so call and
       count need nothing from the earlier block declarations. */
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
    /* q86 to q92 are initialised with &table as well, but through the form with [] and (). The
       type of the initialiser does not carry over, so the calls are cast and no count can be
       taken. */
    expect(8620, (*q86)[1]((i32)-5), -14);
    expect(8720, (*q87)[1]((i32)-5), -14);
    expect(8820, (*q88)[1]((i32)-5), -14);
    expect(8920, (*q89)[1]((i32)-5), -14);
    expect(9020, (*q90)[1]((i32)-5), -14);
    expect(9120, (*q91)[1]((i32)-5), -14);
    expect(9220, (*q92)[1]((i32)-5), -14);
    expect(9320, (*q93)[1]((i32)-5), -14);
    expect(9420, (*q94)[1]((i32)-5), -14);
    expect(9520, (*q95)[1]((i32)-5), -14);
    expect(9620, (*q96)[1]((i32)-5), -14);
    expect(9720, (*q97)[1]((i32)-5), -14);
    expect(9820, (*q98)[1]((i32)-5), -14);
}

/* Three kinds of file-level type follow one another: q99 to q101 have neither bound nor prototype,
   q102 to q110 the bound only, and q111 to q115 the prototype only. Cast and count appear to
   match, so a cast or count in the wrong place here would test another type than the one declared. */
static void uses_2_4(void)
{
    expect(9920, (*q99)[1]((i32)-5), -14);
    expect(10020, (*q100)[1]((i32)-5), -14);
    expect(10120, (*q101)[1]((i32)-5), -14);
    expect(10220, (*q102)[1]((i32)-5), -14);
    expect(10221, (i32)(sizeof *q102 / sizeof (*q102)[0]), 2);
    expect(10320, (*q103)[1]((i32)-5), -14);
    expect(10321, (i32)(sizeof *q103 / sizeof (*q103)[0]), 2);
    expect(10420, (*q104)[1]((i32)-5), -14);
    expect(10421, (i32)(sizeof *q104 / sizeof (*q104)[0]), 2);
    expect(10520, (*q105)[1]((i32)-5), -14);
    expect(10521, (i32)(sizeof *q105 / sizeof (*q105)[0]), 2);
    expect(10620, (*q106)[1]((i32)-5), -14);
    expect(10621, (i32)(sizeof *q106 / sizeof (*q106)[0]), 2);
    expect(10720, (*q107)[1]((i32)-5), -14);
    expect(10721, (i32)(sizeof *q107 / sizeof (*q107)[0]), 2);
    expect(10820, (*q108)[1]((i32)-5), -14);
    expect(10821, (i32)(sizeof *q108 / sizeof (*q108)[0]), 2);
    expect(10920, (*q109)[1]((i32)-5), -14);
    expect(10921, (i32)(sizeof *q109 / sizeof (*q109)[0]), 2);
    expect(11020, (*q110)[1]((i32)-5), -14);
    expect(11021, (i32)(sizeof *q110 / sizeof (*q110)[0]), 2);
    expect(11120, (*q111)[1](-5), -14);
    expect(11220, (*q112)[1](-5), -14);
    expect(11320, (*q113)[1](-5), -14);
    expect(11420, (*q114)[1](-5), -14);
    expect(11520, (*q115)[1](-5), -14);
}

/* The third declarations at file level begin here. q1 was tentatively defined above, and this line
   turns that into its one definition with a value. Sequences whose third declaration belongs in a
   block, such as 6 and 7, are left out of the list and get it inside the functions below. */
i32 (*(*q1)[])() = &table;
/* An extern after the definition is allowed and changes neither the value nor the storage of q2.
   It is merged into the type like the others, and its missing bound and parameters must leave [2]
   and (i32) in place. */
extern i32 (*(*q2)[])();
extern i32 (*(*q3)[2])();
extern i32 (*(*q4)[])(i32);
extern PF (*q5)[2];
/* A tentative definition after an initialised one is only another declaration of the same object:
   q8 keeps &table and is not reset to null. That is why set_up does not assign it. */
i32 (*(*q8)[])();
extern i32 (*(*q9)[])();
extern i32 (*(*q10)[2])();
extern i32 (*(*q11)[])(i32);
extern PF (*q12)[2];
i32 (*(*q15)[])();
extern i32 (*(*q16)[])();
extern i32 (*(*q17)[2])();
extern i32 (*(*q18)[])(i32);
extern PF (*q19)[2];
i32 (*(*q22)[])();
i32 (*(*q23)[2])(i32) = &table;
i32 (*(*q24)[])() = &table;
extern i32 (*(*q25)[])();
extern i32 (*(*q26)[2])();
extern i32 (*(*q27)[])(i32);
extern PF (*q28)[2];
i32 (*(*q31)[])();
i32 (*(*q32)[2])(i32) = &table;
i32 (*(*q33)[])() = &table;
extern i32 (*(*q34)[])();
extern i32 (*(*q35)[2])();
extern i32 (*(*q36)[])(i32);
extern PF (*q37)[2];
i32 (*(*q40)[])();
i32 (*(*q41)[2])(i32) = &table;
i32 (*(*q42)[])() = &table;
extern i32 (*(*q43)[])();
extern i32 (*(*q44)[2])();
extern i32 (*(*q45)[])(i32);
extern PF (*q46)[2];
i32 (*(*q49)[])();
i32 (*(*q50)[2])(i32) = &table;
i32 (*(*q51)[])() = &table;
/* This is the first file-level declaration of q52, as its first two stood in a block. The merge at
   file level therefore starts here, and the same holds for the others from q53 to q69 in this
   list. */
extern i32 (*(*q52)[])();
extern i32 (*(*q53)[2])();
extern i32 (*(*q54)[])(i32);
extern PF (*q55)[2];
i32 (*(*q58)[])();
i32 (*(*q59)[2])(i32) = &table;
i32 (*(*q60)[])() = &table;
extern i32 (*(*q61)[])();
extern i32 (*(*q62)[2])();
extern i32 (*(*q63)[])(i32);
extern PF (*q64)[2];
i32 (*(*q67)[])();
i32 (*(*q68)[2])(i32) = &table;
i32 (*(*q69)[])() = &table;
extern i32 (*(*q70)[])();
extern i32 (*(*q71)[2])();
extern i32 (*(*q72)[])(i32);
extern PF (*q73)[2];
i32 (*(*q76)[])();
i32 (*(*q77)[2])(i32) = &table;
i32 (*(*q78)[])() = &table;
extern i32 (*(*q79)[])();
extern i32 (*(*q80)[2])();
extern i32 (*(*q81)[])(i32);
extern PF (*q82)[2];
i32 (*(*q85)[])();
extern i32 (*(*q86)[])();
extern i32 (*(*q87)[2])();
extern i32 (*(*q88)[])(i32);
extern PF (*q89)[2];
i32 (*(*q92)[])();
extern i32 (*(*q93)[])();
extern i32 (*(*q94)[2])();
extern i32 (*(*q95)[])(i32);
extern PF (*q96)[2];
i32 (*(*q99)[])();
i32 (*(*q100)[2])(i32) = &table;
i32 (*(*q101)[])() = &table;
extern i32 (*(*q102)[])();
extern i32 (*(*q103)[2])();
extern i32 (*(*q104)[])(i32);
extern PF (*q105)[2];
i32 (*(*q108)[])();
i32 (*(*q109)[2])(i32) = &table;
i32 (*(*q110)[])() = &table;
extern i32 (*(*q111)[])();
extern i32 (*(*q112)[2])();
extern i32 (*(*q113)[])(i32);
extern PF (*q114)[2];

/* Shows the types after three declarations. Where the third is at file level the use is a plain
   statement; where it is a block declaration, the block is written here, so that it can see the
   two file-level declarations that come before it. */
static void uses_3_1(void)
{
    expect(130, (*q1)[1](-5), -14);
    expect(131, (i32)(sizeof *q1 / sizeof (*q1)[0]), 2);
    expect(230, (*q2)[1](-5), -14);
    expect(231, (i32)(sizeof *q2 / sizeof (*q2)[0]), 2);
    expect(330, (*q3)[1](-5), -14);
    expect(331, (i32)(sizeof *q3 / sizeof (*q3)[0]), 2);
    expect(430, (*q4)[1](-5), -14);
    expect(431, (i32)(sizeof *q4 / sizeof (*q4)[0]), 2);
    expect(530, (*q5)[1](-5), -14);
    expect(531, (i32)(sizeof *q5 / sizeof (*q5)[0]), 2);
    {
        /* A block extern is merged with the file-level declaration in view, not only with
           declarations in its own block. q6 is known as [2] with (i32) outside, so writing [] here
           still leaves a count of 2. */
        extern i32 (*(*q6)[])(i32);
        i32 w630 = (*q6)[1](-5);
        i32 w631 = (i32)(sizeof *q6 / sizeof (*q6)[0]);
        expect(630, w630, -14);
        expect(631, w631, 2);
    }
    {
        /* The empty parentheses take nothing away either: the prototype from file level stays part
           of the composite, and the call can pass -5 without a cast. */
        extern i32 (*(*q7)[2])();
        i32 w730 = (*q7)[1](-5);
        i32 w731 = (i32)(sizeof *q7 / sizeof (*q7)[0]);
        expect(730, w730, -14);
        expect(731, w731, 2);
    }
    expect(830, (*q8)[1](-5), -14);
    expect(831, (i32)(sizeof *q8 / sizeof (*q8)[0]), 2);
    expect(930, (*q9)[1](-5), -14);
    expect(931, (i32)(sizeof *q9 / sizeof (*q9)[0]), 2);
    expect(1030, (*q10)[1](-5), -14);
    expect(1031, (i32)(sizeof *q10 / sizeof (*q10)[0]), 2);
    expect(1130, (*q11)[1](-5), -14);
    expect(1131, (i32)(sizeof *q11 / sizeof (*q11)[0]), 2);
    expect(1230, (*q12)[1](-5), -14);
    expect(1231, (i32)(sizeof *q12 / sizeof (*q12)[0]), 2);
    {
        extern i32 (*(*q13)[])(i32);
        i32 w1330 = (*q13)[1](-5);
        i32 w1331 = (i32)(sizeof *q13 / sizeof (*q13)[0]);
        expect(1330, w1330, -14);
        expect(1331, w1331, 2);
    }
    {
        extern i32 (*(*q14)[2])();
        i32 w1430 = (*q14)[1](-5);
        i32 w1431 = (i32)(sizeof *q14 / sizeof (*q14)[0]);
        expect(1430, w1430, -14);
        expect(1431, w1431, 2);
    }
    expect(1530, (*q15)[1](-5), -14);
    expect(1531, (i32)(sizeof *q15 / sizeof (*q15)[0]), 2);
    /* The next few uses show how the third form decides the type when the file-level second was
       bare. q16 gains nothing and needs the cast, q17 gains the bound, q18 gains the prototype,
       and q19 gains both through PF. */
    expect(1630, (*q16)[1]((i32)-5), -14);
    expect(1730, (*q17)[1]((i32)-5), -14);
    expect(1731, (i32)(sizeof *q17 / sizeof (*q17)[0]), 2);
    expect(1830, (*q18)[1](-5), -14);
    expect(1930, (*q19)[1](-5), -14);
    expect(1931, (i32)(sizeof *q19 / sizeof (*q19)[0]), 2);
    {
        /* At file level q20 has neither bound nor prototype; this line adds the prototype inside
           the block. The bound is still unknown, so the block makes the call and takes no count. */
        extern i32 (*(*q20)[])(i32);
        i32 w2030 = (*q20)[1](-5);
        expect(2030, w2030, -14);
    }
    {
        extern i32 (*(*q21)[2])();
        /* The cast is needed although the very first declaration of q21 had a prototype. That one
           was in a block of uses_1_1, and only the bare file-level form and the [2] form above are
           merged here. */
        i32 w2130 = (*q21)[1]((i32)-5);
        i32 w2131 = (i32)(sizeof *q21 / sizeof (*q21)[0]);
        expect(2130, w2130, -14);
        expect(2131, w2131, 2);
    }
    expect(2230, (*q22)[1]((i32)-5), -14);
}

static void uses_3_2(void)
{
    expect(2330, (*q23)[1](-5), -14);
    expect(2331, (i32)(sizeof *q23 / sizeof (*q23)[0]), 2);
    expect(2430, (*q24)[1]((i32)-5), -14);
    expect(2530, (*q25)[1]((i32)-5), -14);
    expect(2531, (i32)(sizeof *q25 / sizeof (*q25)[0]), 2);
    expect(2630, (*q26)[1]((i32)-5), -14);
    expect(2631, (i32)(sizeof *q26 / sizeof (*q26)[0]), 2);
    /* For q27 the two facts come from two file-level lines: the bound from the second declaration
       and the prototype from the third. Neither line would allow both a plain -5 and a count, but
       the composite does. */
    expect(2730, (*q27)[1](-5), -14);
    expect(2731, (i32)(sizeof *q27 / sizeof (*q27)[0]), 2);
    expect(2830, (*q28)[1](-5), -14);
    expect(2831, (i32)(sizeof *q28 / sizeof (*q28)[0]), 2);
    {
        extern i32 (*(*q29)[])(i32);
        i32 w2930 = (*q29)[1](-5);
        i32 w2931 = (i32)(sizeof *q29 / sizeof (*q29)[0]);
        expect(2930, w2930, -14);
        expect(2931, w2931, 2);
    }
    {
        extern i32 (*(*q30)[2])();
        i32 w3030 = (*q30)[1]((i32)-5);
        i32 w3031 = (i32)(sizeof *q30 / sizeof (*q30)[0]);
        expect(3030, w3030, -14);
        expect(3031, w3031, 2);
    }
    expect(3130, (*q31)[1]((i32)-5), -14);
    expect(3131, (i32)(sizeof *q31 / sizeof (*q31)[0]), 2);
    expect(3230, (*q32)[1](-5), -14);
    expect(3231, (i32)(sizeof *q32 / sizeof (*q32)[0]), 2);
    /* The definition of q33 has [] and (), and the earlier file-level declaration supplies the
       bound. The count is therefore possible while the call keeps its cast, as no file-level line
       gives the parameters. */
    expect(3330, (*q33)[1]((i32)-5), -14);
    expect(3331, (i32)(sizeof *q33 / sizeof (*q33)[0]), 2);
    /* q34 has its prototype from the second declaration and keeps it through a third with empty
       parentheses. No file-level line gives a bound, so there is a call without a count; q35 gets
       its bound from the third line and has both. */
    expect(3430, (*q34)[1](-5), -14);
    expect(3530, (*q35)[1](-5), -14);
    expect(3531, (i32)(sizeof *q35 / sizeof (*q35)[0]), 2);
    expect(3630, (*q36)[1](-5), -14);
    expect(3730, (*q37)[1](-5), -14);
    expect(3731, (i32)(sizeof *q37 / sizeof (*q37)[0]), 2);
    {
        extern i32 (*(*q38)[])(i32);
        i32 w3830 = (*q38)[1](-5);
        expect(3830, w3830, -14);
    }
    {
        extern i32 (*(*q39)[2])();
        i32 w3930 = (*q39)[1](-5);
        i32 w3931 = (i32)(sizeof *q39 / sizeof (*q39)[0]);
        expect(3930, w3930, -14);
        expect(3931, w3931, 2);
    }
    expect(4030, (*q40)[1](-5), -14);
    expect(4130, (*q41)[1](-5), -14);
    expect(4131, (i32)(sizeof *q41 / sizeof (*q41)[0]), 2);
    expect(4230, (*q42)[1](-5), -14);
    expect(4330, (*q43)[1](-5), -14);
    expect(4331, (i32)(sizeof *q43 / sizeof (*q43)[0]), 2);
    expect(4430, (*q44)[1](-5), -14);
    expect(4431, (i32)(sizeof *q44 / sizeof (*q44)[0]), 2);
    expect(4530, (*q45)[1](-5), -14);
    expect(4531, (i32)(sizeof *q45 / sizeof (*q45)[0]), 2);
}

static void uses_3_3(void)
{
    expect(4630, (*q46)[1](-5), -14);
    expect(4631, (i32)(sizeof *q46 / sizeof (*q46)[0]), 2);
    {
        extern i32 (*(*q47)[])(i32);
        i32 w4730 = (*q47)[1](-5);
        i32 w4731 = (i32)(sizeof *q47 / sizeof (*q47)[0]);
        expect(4730, w4730, -14);
        expect(4731, w4731, 2);
    }
    {
        extern i32 (*(*q48)[2])();
        i32 w4830 = (*q48)[1](-5);
        i32 w4831 = (i32)(sizeof *q48 / sizeof (*q48)[0]);
        expect(4830, w4830, -14);
        expect(4831, w4831, 2);
    }
    expect(4930, (*q49)[1](-5), -14);
    expect(4931, (i32)(sizeof *q49 / sizeof (*q49)[0]), 2);
    expect(5030, (*q50)[1](-5), -14);
    expect(5031, (i32)(sizeof *q50 / sizeof (*q50)[0]), 2);
    expect(5130, (*q51)[1](-5), -14);
    expect(5131, (i32)(sizeof *q51 / sizeof (*q51)[0]), 2);
    /* q52 has just one file-level declaration at this point, the bare one, so the call is cast.
       The two prototypes seen in its earlier block have no effect here. */
    expect(5230, (*q52)[1]((i32)-5), -14);
    expect(5330, (*q53)[1]((i32)-5), -14);
    expect(5331, (i32)(sizeof *q53 / sizeof (*q53)[0]), 2);
    expect(5430, (*q54)[1](-5), -14);
    expect(5530, (*q55)[1](-5), -14);
    expect(5531, (i32)(sizeof *q55 / sizeof (*q55)[0]), 2);
    expect(5830, (*q58)[1]((i32)-5), -14);
    expect(5930, (*q59)[1](-5), -14);
    expect(5931, (i32)(sizeof *q59 / sizeof (*q59)[0]), 2);
    expect(6030, (*q60)[1]((i32)-5), -14);
    /* Inside its block q61 had reached [2] with (i32), yet here it is down to [] and (). Composite
       types follow scope and not the history of the object, so this call is cast and has no count
       beside it. */
    expect(6130, (*q61)[1]((i32)-5), -14);
    expect(6230, (*q62)[1]((i32)-5), -14);
    expect(6231, (i32)(sizeof *q62 / sizeof (*q62)[0]), 2);
    expect(6330, (*q63)[1](-5), -14);
    expect(6430, (*q64)[1](-5), -14);
    expect(6431, (i32)(sizeof *q64 / sizeof (*q64)[0]), 2);
    expect(6730, (*q67)[1]((i32)-5), -14);
    expect(6830, (*q68)[1](-5), -14);
    expect(6831, (i32)(sizeof *q68 / sizeof (*q68)[0]), 2);
    expect(6930, (*q69)[1]((i32)-5), -14);
    expect(7030, (*q70)[1]((i32)-5), -14);
    expect(7130, (*q71)[1]((i32)-5), -14);
    expect(7131, (i32)(sizeof *q71 / sizeof (*q71)[0]), 2);
    expect(7230, (*q72)[1](-5), -14);
    expect(7330, (*q73)[1](-5), -14);
    expect(7331, (i32)(sizeof *q73 / sizeof (*q73)[0]), 2);
    {
        extern i32 (*(*q74)[])(i32);
        i32 w7430 = (*q74)[1](-5);
        expect(7430, w7430, -14);
    }
}

static void uses_3_4(void)
{
    {
        extern i32 (*(*q75)[2])();
        i32 w7530 = (*q75)[1]((i32)-5);
        i32 w7531 = (i32)(sizeof *q75 / sizeof (*q75)[0]);
        expect(7530, w7530, -14);
        expect(7531, w7531, 2);
    }
    expect(7630, (*q76)[1]((i32)-5), -14);
    expect(7730, (*q77)[1](-5), -14);
    expect(7731, (i32)(sizeof *q77 / sizeof (*q77)[0]), 2);
    expect(7830, (*q78)[1]((i32)-5), -14);
    /* q79 was defined in full and then redeclared with [] and (). The file-level type keeps both
       the bound and the prototype of the definition, so the uses are the same as after the second
       declaration. */
    expect(7930, (*q79)[1](-5), -14);
    expect(7931, (i32)(sizeof *q79 / sizeof (*q79)[0]), 2);
    expect(8030, (*q80)[1](-5), -14);
    expect(8031, (i32)(sizeof *q80 / sizeof (*q80)[0]), 2);
    expect(8130, (*q81)[1](-5), -14);
    expect(8131, (i32)(sizeof *q81 / sizeof (*q81)[0]), 2);
    expect(8230, (*q82)[1](-5), -14);
    expect(8231, (i32)(sizeof *q82 / sizeof (*q82)[0]), 2);
    {
        extern i32 (*(*q83)[])(i32);
        i32 w8330 = (*q83)[1](-5);
        i32 w8331 = (i32)(sizeof *q83 / sizeof (*q83)[0]);
        expect(8330, w8330, -14);
        expect(8331, w8331, 2);
    }
    {
        extern i32 (*(*q84)[2])();
        i32 w8430 = (*q84)[1](-5);
        i32 w8431 = (i32)(sizeof *q84 / sizeof (*q84)[0]);
        expect(8430, w8430, -14);
        expect(8431, w8431, 2);
    }
    expect(8530, (*q85)[1](-5), -14);
    expect(8531, (i32)(sizeof *q85 / sizeof (*q85)[0]), 2);
    /* For q86 the definition and the extern that follows are both bare, so two file-level
       declarations still give no prototype and no bound. q87 then gains the bound from its third
       line, q88 the prototype, and q89 both. */
    expect(8630, (*q86)[1]((i32)-5), -14);
    expect(8730, (*q87)[1]((i32)-5), -14);
    expect(8731, (i32)(sizeof *q87 / sizeof (*q87)[0]), 2);
    expect(8830, (*q88)[1](-5), -14);
    expect(8930, (*q89)[1](-5), -14);
    expect(8931, (i32)(sizeof *q89 / sizeof (*q89)[0]), 2);
    {
        extern i32 (*(*q90)[])(i32);
        i32 w9030 = (*q90)[1](-5);
        expect(9030, w9030, -14);
    }
    {
        extern i32 (*(*q91)[2])();
        i32 w9130 = (*q91)[1]((i32)-5);
        i32 w9131 = (i32)(sizeof *q91 / sizeof (*q91)[0]);
        expect(9130, w9130, -14);
        expect(9131, w9131, 2);
    }
    expect(9230, (*q92)[1]((i32)-5), -14);
    expect(9330, (*q93)[1]((i32)-5), -14);
    expect(9430, (*q94)[1]((i32)-5), -14);
    expect(9431, (i32)(sizeof *q94 / sizeof (*q94)[0]), 2);
    expect(9530, (*q95)[1](-5), -14);
    expect(9630, (*q96)[1](-5), -14);
    expect(9631, (i32)(sizeof *q96 / sizeof (*q96)[0]), 2);
    {
        extern i32 (*(*q97)[])(i32);
        i32 w9730 = (*q97)[1](-5);
        expect(9730, w9730, -14);
    }
    {
        extern i32 (*(*q98)[2])();
        i32 w9830 = (*q98)[1]((i32)-5);
        i32 w9831 = (i32)(sizeof *q98 / sizeof (*q98)[0]);
        expect(9830, w9830, -14);
        expect(9831, w9831, 2);
    }
    expect(9930, (*q99)[1]((i32)-5), -14);
}

static void uses_3_5(void)
{
    expect(10030, (*q100)[1](-5), -14);
    expect(10031, (i32)(sizeof *q100 / sizeof (*q100)[0]), 2);
    expect(10130, (*q101)[1]((i32)-5), -14);
    expect(10230, (*q102)[1]((i32)-5), -14);
    expect(10231, (i32)(sizeof *q102 / sizeof (*q102)[0]), 2);
    expect(10330, (*q103)[1]((i32)-5), -14);
    expect(10331, (i32)(sizeof *q103 / sizeof (*q103)[0]), 2);
    expect(10430, (*q104)[1](-5), -14);
    expect(10431, (i32)(sizeof *q104 / sizeof (*q104)[0]), 2);
    expect(10530, (*q105)[1](-5), -14);
    expect(10531, (i32)(sizeof *q105 / sizeof (*q105)[0]), 2);
    {
        /* The bound comes from file level and the prototype from this line, which makes the
           composite complete for the length of the block. Outside the block q106 still has no
           prototype in view. */
        extern i32 (*(*q106)[])(i32);
        i32 w10630 = (*q106)[1](-5);
        i32 w10631 = (i32)(sizeof *q106 / sizeof (*q106)[0]);
        expect(10630, w10630, -14);
        expect(10631, w10631, 2);
    }
    {
        extern i32 (*(*q107)[2])();
        i32 w10730 = (*q107)[1]((i32)-5);
        i32 w10731 = (i32)(sizeof *q107 / sizeof (*q107)[0]);
        expect(10730, w10730, -14);
        expect(10731, w10731, 2);
    }
    expect(10830, (*q108)[1]((i32)-5), -14);
    expect(10831, (i32)(sizeof *q108 / sizeof (*q108)[0]), 2);
    expect(10930, (*q109)[1](-5), -14);
    expect(10931, (i32)(sizeof *q109 / sizeof (*q109)[0]), 2);
    expect(11030, (*q110)[1]((i32)-5), -14);
    expect(11031, (i32)(sizeof *q110 / sizeof (*q110)[0]), 2);
    expect(11130, (*q111)[1](-5), -14);
    expect(11230, (*q112)[1](-5), -14);
    expect(11231, (i32)(sizeof *q112 / sizeof (*q112)[0]), 2);
    expect(11330, (*q113)[1](-5), -14);
    expect(11430, (*q114)[1](-5), -14);
    expect(11431, (i32)(sizeof *q114 / sizeof (*q114)[0]), 2);
    {
        /* The block repeats what file level already says about q115, parameters but no bound.
           Merging two incomplete array types leaves the type incomplete, so only the call can be
           made. */
        extern i32 (*(*q115)[])(i32);
        i32 w11530 = (*q115)[1](-5);
        expect(11530, w11530, -14);
    }
}

/* Pointers so far declared only with extern get their storage here. A tentative definition without
   an initialiser counts as zero at the end of the file, so they start as null. The list must stay
   below the uses: its [2] and (i32) would otherwise be merged into the types being checked and
   hide a lost bound or prototype. */
i32 (*(*q16)[2])(i32);
i32 (*(*q17)[2])(i32);
i32 (*(*q18)[2])(i32);
i32 (*(*q19)[2])(i32);
i32 (*(*q20)[2])(i32);
i32 (*(*q21)[2])(i32);
i32 (*(*q25)[2])(i32);
i32 (*(*q26)[2])(i32);
i32 (*(*q27)[2])(i32);
i32 (*(*q28)[2])(i32);
i32 (*(*q29)[2])(i32);
i32 (*(*q30)[2])(i32);
i32 (*(*q34)[2])(i32);
i32 (*(*q35)[2])(i32);
i32 (*(*q36)[2])(i32);
i32 (*(*q37)[2])(i32);
i32 (*(*q38)[2])(i32);
i32 (*(*q39)[2])(i32);
i32 (*(*q43)[2])(i32);
i32 (*(*q44)[2])(i32);
i32 (*(*q45)[2])(i32);
i32 (*(*q46)[2])(i32);
i32 (*(*q47)[2])(i32);
i32 (*(*q48)[2])(i32);
i32 (*(*q52)[2])(i32);
i32 (*(*q53)[2])(i32);
i32 (*(*q54)[2])(i32);
i32 (*(*q55)[2])(i32);
/* q56 and q57 have had declarations in blocks only, and so have q65 and q66 further down. These
   lines are the first to make their names visible at file level, which set_up needs in order to
   assign them. */
i32 (*(*q56)[2])(i32);
i32 (*(*q57)[2])(i32);
i32 (*(*q61)[2])(i32);
i32 (*(*q62)[2])(i32);
i32 (*(*q63)[2])(i32);
i32 (*(*q64)[2])(i32);
i32 (*(*q65)[2])(i32);
i32 (*(*q66)[2])(i32);
i32 (*(*q93)[2])(i32);
i32 (*(*q94)[2])(i32);
i32 (*(*q95)[2])(i32);
i32 (*(*q96)[2])(i32);
i32 (*(*q97)[2])(i32);
i32 (*(*q98)[2])(i32);
i32 (*(*q102)[2])(i32);
i32 (*(*q103)[2])(i32);
i32 (*(*q104)[2])(i32);
i32 (*(*q105)[2])(i32);
i32 (*(*q106)[2])(i32);
i32 (*(*q107)[2])(i32);
i32 (*(*q111)[2])(i32);
i32 (*(*q112)[2])(i32);
i32 (*(*q113)[2])(i32);
i32 (*(*q114)[2])(i32);
i32 (*(*q115)[2])(i32);

/* Points at table the pointers that have no initialiser: those from the list above and those
   tentatively defined earlier, such as q22 and q70. A pointer added without = &table has to be
   assigned here too, or its uses would follow a null pointer. */
static void set_up(void)
{
    q16 = &table;
    q17 = &table;
    q18 = &table;
    q19 = &table;
    q20 = &table;
    q21 = &table;
    /* q22 still has the bare type with [] and (), since it is not in the list above. The
       assignment is valid without a cast because the array type it points to is compatible with
       the type of table. */
    q22 = &table;
    q25 = &table;
    q26 = &table;
    q27 = &table;
    q28 = &table;
    q29 = &table;
    q30 = &table;
    q31 = &table;
    q34 = &table;
    q35 = &table;
    q36 = &table;
    q37 = &table;
    q38 = &table;
    q39 = &table;
    q40 = &table;
    q43 = &table;
    q44 = &table;
    q45 = &table;
    q46 = &table;
    q47 = &table;
    q48 = &table;
    q49 = &table;
    q52 = &table;
    q53 = &table;
    q54 = &table;
    q55 = &table;
    q56 = &table;
    q57 = &table;
    q58 = &table;
    q61 = &table;
    q62 = &table;
    q63 = &table;
    q64 = &table;
    q65 = &table;
    q66 = &table;
    q67 = &table;
    q70 = &table;
    q71 = &table;
    q72 = &table;
    q73 = &table;
    q74 = &table;
    q75 = &table;
    q76 = &table;
    q93 = &table;
    q94 = &table;
    q95 = &table;
    q96 = &table;
    q97 = &table;
    q98 = &table;
    q99 = &table;
    q102 = &table;
    q103 = &table;
    q104 = &table;
    q105 = &table;
    q106 = &table;
    q107 = &table;
    q108 = &table;
    q111 = &table;
    q112 = &table;
    q113 = &table;
    q114 = &table;
    q115 = &table;
}

int main(void)
{
    /* This has to come first: q16, used in the first function called, is null until then. The
       order of the calls after it does not affect the results, since the types were settled at
       compile time and the uses change no pointer, but it does set the order in which wrong uses
       are printed. */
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
    uses_3_1();
    uses_3_2();
    uses_3_3();
    uses_3_4();
    uses_3_5();
    /* Both totals are printed whether or not a use went wrong, and the exit status is 0 in either
       case, so the outcome is read from the output. The checks total also shows whether uses were
       dropped or added by an edit. */
    show("checks", checks);
    show("failures", failures);
    return 0;
}
