/* Every sequence of two and three declarations of a pointer to an array of function pointers (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 5: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

/* Calls one function through pointers to a two-element table, and measures that table's length,
   after each successive declaration of the pointers, so a compiler that merges their types wrongly
   gives a wrong number or an error. The text runs in passes: file-level declarations, then
   functions using what is visible there, then more declarations and uses, so a line's place in the
   file is part of the test. At run time main first has set_up aim the uninitialised pointers at
   the table, then runs the use functions, which report to expect and its shared counters. All this
   needs C before C23, where () leaves parameters unspecified instead of meaning none. */
typedef i32 FT(i32);
typedef i32 FU();
/* Serves the declarations spelled through a typedef: PF (*q5)[2] is the same type as i32
   (*(*q5)[2])(i32), with bound and parameter both given. A compiler has to look through the name
   when it merges such a declaration with one written out. */
typedef i32 (*PF)(i32);
typedef i32 (*PU)();
typedef char A4[4];
typedef char AU[];
typedef char R3[3];

/* Goes up on each call of expect, whether or not the value was right, so it tells how many uses
   ran and not how many passed. */
static i16 checks;
static i16 failures;

/* The uses pass -5, so the wanted result is -5 * 3 + 1 = -14. The parameter type has to be one
   that the default argument promotions leave alone, as they do i32. With a char or short
   parameter, the declarations with () and those with the parameter written out would no longer be
   compatible. */
static i32 triple(i32 x)
{
    return x * 3 + 1;
}

/* The uses call slot 1, so the step from one element to the next is tested along with the call.
   Static storage makes &table an address constant, which the file-level initialisers further down
   need. The length is tied to the [2] in the declarations and to the 2 that the sizeof uses want,
   so all of them have to change together. */
static i32 (*table[2])(i32) = {triple, triple};
static char row[3] = {1, 2, 3};

/* A use whose value is not the one wanted prints its number and the value. */
static void expect(i16 use, i32 got, i32 want)
{
    /* A use number is the sequence number times 100, plus the declaration's place in the sequence
       times 10, plus 0 for a call or 1 for an element count. So 1421 is sequence 14 after its
       second declaration, counting elements. The largest number, 11530, still fits a signed 16-bit
       value. */
    checks++;
    /* A mismatch is counted and printed but does not stop the run, so one bad sequence does not
       hide the ones after it. */
    if (got != want) {
        failures++;
        show("wrong use", use);
        /* The wanted value is not printed, but the last digit of the use number gives it: -14 for
           a 0 and 2 for a 1. The cast shows a negative result by its bit pattern, so -13 comes out
           as fffffff3. */
        show_hex32("value", (u32)got);
    }
}

/* 55: tN N N */
i32 (*(*q55)[])();
/* 56: tN N S */
i32 (*(*q56)[])();
/* 57: tN N P */
i32 (*(*q57)[])();
/* 58: tN N T */
i32 (*(*q58)[])();
/* 59: tN N bP */
i32 (*(*q59)[])();
/* 60: tN N bS */
i32 (*(*q60)[])();
/* 61: tN N tN */
i32 (*(*q61)[])();
/* 62: tN N dP */
i32 (*(*q62)[])();
/* 63: tN N dN */
i32 (*(*q63)[])();
/* 64: tN S N */
i32 (*(*q64)[])();
/* 65: tN S S */
i32 (*(*q65)[])();
/* 66: tN S P */
i32 (*(*q66)[])();
/* 67: tN S T */
i32 (*(*q67)[])();
/* 68: tN S bP */
i32 (*(*q68)[])();
/* 69: tN S bS */
i32 (*(*q69)[])();
/* 70: tN S tN */
i32 (*(*q70)[])();
/* 71: tN S dP */
i32 (*(*q71)[])();
/* 72: tN S dN */
i32 (*(*q72)[])();
/* 73: tN P N */
i32 (*(*q73)[])();
/* 74: tN P S */
i32 (*(*q74)[])();
/* 75: tN P P */
i32 (*(*q75)[])();
/* 76: tN P T */
i32 (*(*q76)[])();
/* 77: tN P bP */
i32 (*(*q77)[])();
/* 78: tN P bS */
i32 (*(*q78)[])();
/* 79: tN P tN */
i32 (*(*q79)[])();
/* 80: tN P dP */
i32 (*(*q80)[])();
/* 81: tN P dN */
i32 (*(*q81)[])();
/* 82: tN T N */
i32 (*(*q82)[])();
/* 83: tN T S */
i32 (*(*q83)[])();
/* 84: tN T P */
i32 (*(*q84)[])();
/* 85: tN T T */
i32 (*(*q85)[])();
/* 86: tN T bP */
i32 (*(*q86)[])();
/* 87: tN T bS */
i32 (*(*q87)[])();
/* 88: tN T tN */
i32 (*(*q88)[])();
/* 89: tN T dP */
i32 (*(*q89)[])();
/* 90: tN T dN */
i32 (*(*q90)[])();
/* 91: tN bP N */
i32 (*(*q91)[])();
/* 92: tN bP S */
i32 (*(*q92)[])();
/* 93: tN bP P */
i32 (*(*q93)[])();
/* 94: tN bP T */
i32 (*(*q94)[])();
/* 95: tN bP bP */
i32 (*(*q95)[])();
/* 96: tN bP bS */
i32 (*(*q96)[])();
/* 97: tN bP tN */
i32 (*(*q97)[])();
/* 98: tN bP dP */
i32 (*(*q98)[])();
/* 99: tN bP dN */
i32 (*(*q99)[])();
/* 100: tN bS N */
i32 (*(*q100)[])();
/* 101: tN bS S */
i32 (*(*q101)[])();
/* 102: tN bS P */
i32 (*(*q102)[])();
/* 103: tN bS T */
i32 (*(*q103)[])();
/* 104: tN bS bP */
i32 (*(*q104)[])();
/* 105: tN bS bS */
i32 (*(*q105)[])();
/* 106: tN bS tN */
i32 (*(*q106)[])();
/* 107: tN bS dP */
i32 (*(*q107)[])();
/* 108: tN bS dN */
i32 (*(*q108)[])();
/* 109: tN tN N */
i32 (*(*q109)[])();
/* 110: tN tN S */
i32 (*(*q110)[])();
/* 111: tN tN P */
i32 (*(*q111)[])();
/* 112: tN tN T */
i32 (*(*q112)[])();
/* 113: tN tN bP */
i32 (*(*q113)[])();
/* 114: tN tN bS */
i32 (*(*q114)[])();
/* 115: tN tN tN */
i32 (*(*q115)[])();

/* The first pass uses each pointer right after the first declaration of its sequence; where the
   later declarations are in a block as well, they follow in the same block. This pass has to stay
   above the next group of file-level declarations. If the q1 declared there with (i32) were
   visible here, the block's q1 would have a prototype from the start and the first step would no
   longer be tested. */
static void uses_1_1(void)
{
    /* 1: bS P bS */
    {
        /* No declaration of q1 is visible yet, so this one alone gives the type: two elements,
           parameters unspecified. It has external linkage and reserves no storage. The object is
           the q1 defined near the end of the file, which set_up has filled by the time this runs. */
        extern i32 (*(*q1)[2])();
        /* Without a prototype the argument gets only the default promotions. A bare -5 is an int,
           which on a target with 16-bit int is narrower than the i32 that triple reads, so the
           cast supplies the width. Calls through these pointers carry the cast where the merged
           type should have no prototype, and leave it out where it should have one. */
        i32 w110 = (*q1)[1]((i32)-5);
        /* sizeof needs a complete type, so this compiles only if the bound is known. Two pointers
           divided by one pointer give 2 for any pointer size: 4 / 2 or 16 / 8. Uses of a pointer
           whose bound is still unknown are therefore calls only. */
        i32 w111 = (i32)(sizeof *q1 / sizeof (*q1)[0]);
        expect(110, w110, -14);
        expect(111, w111, 2);
    }
    /* 2: bS P tN */
    {
        extern i32 (*(*q2)[2])();
        i32 w210 = (*q2)[1]((i32)-5);
        i32 w211 = (i32)(sizeof *q2 / sizeof (*q2)[0]);
        expect(210, w210, -14);
        expect(211, w211, 2);
    }
    /* 3: bS P dP */
    {
        extern i32 (*(*q3)[2])();
        i32 w310 = (*q3)[1]((i32)-5);
        i32 w311 = (i32)(sizeof *q3 / sizeof (*q3)[0]);
        expect(310, w310, -14);
        expect(311, w311, 2);
    }
    /* 4: bS P dN */
    {
        extern i32 (*(*q4)[2])();
        i32 w410 = (*q4)[1]((i32)-5);
        i32 w411 = (i32)(sizeof *q4 / sizeof (*q4)[0]);
        expect(410, w410, -14);
        expect(411, w411, 2);
    }
    /* 5: bS T N */
    {
        /* Up to sequence 13 the block part is the same as in the sequences before it. What differs
           is the second declaration, which comes at file level through the typedef PF. */
        extern i32 (*(*q5)[2])();
        i32 w510 = (*q5)[1]((i32)-5);
        i32 w511 = (i32)(sizeof *q5 / sizeof (*q5)[0]);
        expect(510, w510, -14);
        expect(511, w511, 2);
    }
    /* 6: bS T S */
    {
        extern i32 (*(*q6)[2])();
        i32 w610 = (*q6)[1]((i32)-5);
        i32 w611 = (i32)(sizeof *q6 / sizeof (*q6)[0]);
        expect(610, w610, -14);
        expect(611, w611, 2);
    }
    /* 7: bS T P */
    {
        extern i32 (*(*q7)[2])();
        i32 w710 = (*q7)[1]((i32)-5);
        i32 w711 = (i32)(sizeof *q7 / sizeof (*q7)[0]);
        expect(710, w710, -14);
        expect(711, w711, 2);
    }
    /* 8: bS T T */
    {
        extern i32 (*(*q8)[2])();
        i32 w810 = (*q8)[1]((i32)-5);
        i32 w811 = (i32)(sizeof *q8 / sizeof (*q8)[0]);
        expect(810, w810, -14);
        expect(811, w811, 2);
    }
    /* 9: bS T bP */
    {
        extern i32 (*(*q9)[2])();
        i32 w910 = (*q9)[1]((i32)-5);
        i32 w911 = (i32)(sizeof *q9 / sizeof (*q9)[0]);
        expect(910, w910, -14);
        expect(911, w911, 2);
    }
    /* 10: bS T bS */
    {
        extern i32 (*(*q10)[2])();
        i32 w1010 = (*q10)[1]((i32)-5);
        i32 w1011 = (i32)(sizeof *q10 / sizeof (*q10)[0]);
        expect(1010, w1010, -14);
        expect(1011, w1011, 2);
    }
    /* 11: bS T tN */
    {
        extern i32 (*(*q11)[2])();
        i32 w1110 = (*q11)[1]((i32)-5);
        i32 w1111 = (i32)(sizeof *q11 / sizeof (*q11)[0]);
        expect(1110, w1110, -14);
        expect(1111, w1111, 2);
    }
    /* 12: bS T dP */
    {
        extern i32 (*(*q12)[2])();
        i32 w1210 = (*q12)[1]((i32)-5);
        i32 w1211 = (i32)(sizeof *q12 / sizeof (*q12)[0]);
        expect(1210, w1210, -14);
        expect(1211, w1211, 2);
    }
    /* 13: bS T dN */
    {
        extern i32 (*(*q13)[2])();
        i32 w1310 = (*q13)[1]((i32)-5);
        i32 w1311 = (i32)(sizeof *q13 / sizeof (*q13)[0]);
        expect(1310, w1310, -14);
        expect(1311, w1311, 2);
    }
    /* 14: bS bP N */
    {
        extern i32 (*(*q14)[2])();
        i32 w1410 = (*q14)[1]((i32)-5);
        i32 w1411 = (i32)(sizeof *q14 / sizeof (*q14)[0]);
        /* The first declaration is visible in this same block, so the two types are merged: the
           bound 2 comes from the first and the (i32) from this one. The result, a pointer to two
           pointers to functions taking i32, is written out in neither of them. */
        extern i32 (*(*q14)[])(i32);
        /* The bare -5 relies on the merged prototype to convert it to i32. Should a compiler lose
           that prototype while int has 16 bits, triple would be handed too few bytes and read a
           wrong argument. */
        i32 w1420 = (*q14)[1](-5);
        /* The nearest declaration has no bound, so this works only if the merge kept the 2 from
           the one before. A compiler that let the newest declaration replace the older one would
           have to refuse sizeof on an incomplete array. */
        i32 w1421 = (i32)(sizeof *q14 / sizeof (*q14)[0]);
        /* The values were taken as initialisers between the declarations, each under the type in
           force at that point. The checks wait until after the last declaration, which keeps
           declarations ahead of statements in the block, as C90 asks. */
        expect(1410, w1410, -14);
        expect(1411, w1411, 2);
        expect(1420, w1420, -14);
        expect(1421, w1421, 2);
    }
    /* 15: bS bP S */
    {
        extern i32 (*(*q15)[2])();
        i32 w1510 = (*q15)[1]((i32)-5);
        i32 w1511 = (i32)(sizeof *q15 / sizeof (*q15)[0]);
        extern i32 (*(*q15)[])(i32);
        i32 w1520 = (*q15)[1](-5);
        i32 w1521 = (i32)(sizeof *q15 / sizeof (*q15)[0]);
        expect(1510, w1510, -14);
        expect(1511, w1511, 2);
        expect(1520, w1520, -14);
        expect(1521, w1521, 2);
    }
    /* 16: bS bP P */
    {
        extern i32 (*(*q16)[2])();
        i32 w1610 = (*q16)[1]((i32)-5);
        i32 w1611 = (i32)(sizeof *q16 / sizeof (*q16)[0]);
        extern i32 (*(*q16)[])(i32);
        i32 w1620 = (*q16)[1](-5);
        i32 w1621 = (i32)(sizeof *q16 / sizeof (*q16)[0]);
        expect(1610, w1610, -14);
        expect(1611, w1611, 2);
        expect(1620, w1620, -14);
        expect(1621, w1621, 2);
    }
    /* 17: bS bP T */
}

static void uses_1_2(void)
{
    {
        /* Sequence 17, whose heading stands at the end of the function above. The split between
           functions also separates the headings of sequences 26 and 38 from their blocks. */
        extern i32 (*(*q17)[2])();
        i32 w1710 = (*q17)[1]((i32)-5);
        i32 w1711 = (i32)(sizeof *q17 / sizeof (*q17)[0]);
        extern i32 (*(*q17)[])(i32);
        i32 w1720 = (*q17)[1](-5);
        i32 w1721 = (i32)(sizeof *q17 / sizeof (*q17)[0]);
        expect(1710, w1710, -14);
        expect(1711, w1711, 2);
        expect(1720, w1720, -14);
        expect(1721, w1721, 2);
    }
    /* 18: bS bP bP */
    {
        extern i32 (*(*q18)[2])();
        i32 w1810 = (*q18)[1]((i32)-5);
        i32 w1811 = (i32)(sizeof *q18 / sizeof (*q18)[0]);
        extern i32 (*(*q18)[])(i32);
        i32 w1820 = (*q18)[1](-5);
        i32 w1821 = (i32)(sizeof *q18 / sizeof (*q18)[0]);
        /* Repeats the second declaration word for word. The type already has both the bound and
           the parameter, and merging it with [] and (i32) has to leave both, so uses 1830 and 1831
           want the same as 1820 and 1821. */
        extern i32 (*(*q18)[])(i32);
        i32 w1830 = (*q18)[1](-5);
        i32 w1831 = (i32)(sizeof *q18 / sizeof (*q18)[0]);
        expect(1810, w1810, -14);
        expect(1811, w1811, 2);
        expect(1820, w1820, -14);
        expect(1821, w1821, 2);
        expect(1830, w1830, -14);
        expect(1831, w1831, 2);
    }
    /* 19: bS bP bS */
    {
        extern i32 (*(*q19)[2])();
        i32 w1910 = (*q19)[1]((i32)-5);
        i32 w1911 = (i32)(sizeof *q19 / sizeof (*q19)[0]);
        extern i32 (*(*q19)[])(i32);
        i32 w1920 = (*q19)[1](-5);
        i32 w1921 = (i32)(sizeof *q19 / sizeof (*q19)[0]);
        /* The newest declaration has the bound but an empty parameter list. The (i32) learnt from
           the second one has to survive it, which is why use 1930 passes a bare -5 although the
           nearest declaration says (). */
        extern i32 (*(*q19)[2])();
        i32 w1930 = (*q19)[1](-5);
        i32 w1931 = (i32)(sizeof *q19 / sizeof (*q19)[0]);
        expect(1910, w1910, -14);
        expect(1911, w1911, 2);
        expect(1920, w1920, -14);
        expect(1921, w1921, 2);
        expect(1930, w1930, -14);
        expect(1931, w1931, 2);
    }
    /* 20: bS bP tN */
    {
        extern i32 (*(*q20)[2])();
        i32 w2010 = (*q20)[1]((i32)-5);
        i32 w2011 = (i32)(sizeof *q20 / sizeof (*q20)[0]);
        extern i32 (*(*q20)[])(i32);
        i32 w2020 = (*q20)[1](-5);
        i32 w2021 = (i32)(sizeof *q20 / sizeof (*q20)[0]);
        expect(2010, w2010, -14);
        expect(2011, w2011, 2);
        expect(2020, w2020, -14);
        expect(2021, w2021, 2);
    }
    /* 21: bS bP dP */
    {
        extern i32 (*(*q21)[2])();
        i32 w2110 = (*q21)[1]((i32)-5);
        i32 w2111 = (i32)(sizeof *q21 / sizeof (*q21)[0]);
        extern i32 (*(*q21)[])(i32);
        i32 w2120 = (*q21)[1](-5);
        i32 w2121 = (i32)(sizeof *q21 / sizeof (*q21)[0]);
        expect(2110, w2110, -14);
        expect(2111, w2111, 2);
        expect(2120, w2120, -14);
        expect(2121, w2121, 2);
    }
    /* 22: bS bP dN */
    {
        extern i32 (*(*q22)[2])();
        i32 w2210 = (*q22)[1]((i32)-5);
        i32 w2211 = (i32)(sizeof *q22 / sizeof (*q22)[0]);
        extern i32 (*(*q22)[])(i32);
        i32 w2220 = (*q22)[1](-5);
        i32 w2221 = (i32)(sizeof *q22 / sizeof (*q22)[0]);
        expect(2210, w2210, -14);
        expect(2211, w2211, 2);
        expect(2220, w2220, -14);
        expect(2221, w2221, 2);
    }
    /* 23: bS bS N */
    {
        extern i32 (*(*q23)[2])();
        i32 w2310 = (*q23)[1]((i32)-5);
        i32 w2311 = (i32)(sizeof *q23 / sizeof (*q23)[0]);
        /* Both declarations in this block leave the parameters unspecified, so the merged type has
           no prototype and the second call keeps its cast. The sequence's third declaration is at
           file level, where neither of these two is visible any more. */
        extern i32 (*(*q23)[2])();
        i32 w2320 = (*q23)[1]((i32)-5);
        i32 w2321 = (i32)(sizeof *q23 / sizeof (*q23)[0]);
        expect(2310, w2310, -14);
        expect(2311, w2311, 2);
        expect(2320, w2320, -14);
        expect(2321, w2321, 2);
    }
    /* 24: bS bS S */
    {
        extern i32 (*(*q24)[2])();
        i32 w2410 = (*q24)[1]((i32)-5);
        i32 w2411 = (i32)(sizeof *q24 / sizeof (*q24)[0]);
        extern i32 (*(*q24)[2])();
        i32 w2420 = (*q24)[1]((i32)-5);
        i32 w2421 = (i32)(sizeof *q24 / sizeof (*q24)[0]);
        expect(2410, w2410, -14);
        expect(2411, w2411, 2);
        expect(2420, w2420, -14);
        expect(2421, w2421, 2);
    }
    /* 25: bS bS P */
    {
        extern i32 (*(*q25)[2])();
        i32 w2510 = (*q25)[1]((i32)-5);
        i32 w2511 = (i32)(sizeof *q25 / sizeof (*q25)[0]);
        extern i32 (*(*q25)[2])();
        i32 w2520 = (*q25)[1]((i32)-5);
        i32 w2521 = (i32)(sizeof *q25 / sizeof (*q25)[0]);
        expect(2510, w2510, -14);
        expect(2511, w2511, 2);
        expect(2520, w2520, -14);
        expect(2521, w2521, 2);
    }
    /* 26: bS bS T */
}

static void uses_1_3(void)
{
    {
        extern i32 (*(*q26)[2])();
        i32 w2610 = (*q26)[1]((i32)-5);
        i32 w2611 = (i32)(sizeof *q26 / sizeof (*q26)[0]);
        extern i32 (*(*q26)[2])();
        i32 w2620 = (*q26)[1]((i32)-5);
        i32 w2621 = (i32)(sizeof *q26 / sizeof (*q26)[0]);
        expect(2610, w2610, -14);
        expect(2611, w2611, 2);
        expect(2620, w2620, -14);
        expect(2621, w2621, 2);
    }
    /* 27: bS bS bP */
    {
        extern i32 (*(*q27)[2])();
        i32 w2710 = (*q27)[1]((i32)-5);
        i32 w2711 = (i32)(sizeof *q27 / sizeof (*q27)[0]);
        extern i32 (*(*q27)[2])();
        i32 w2720 = (*q27)[1]((i32)-5);
        i32 w2721 = (i32)(sizeof *q27 / sizeof (*q27)[0]);
        /* The prototype arrives only with this third declaration, so uses 2710 and 2720 cast the
           argument and 2730 does not. The bound has been known since the first one and must still
           be there for 2731. */
        extern i32 (*(*q27)[])(i32);
        i32 w2730 = (*q27)[1](-5);
        i32 w2731 = (i32)(sizeof *q27 / sizeof (*q27)[0]);
        expect(2710, w2710, -14);
        expect(2711, w2711, 2);
        expect(2720, w2720, -14);
        expect(2721, w2721, 2);
        expect(2730, w2730, -14);
        expect(2731, w2731, 2);
    }
    /* 28: bS bS bS */
    {
        extern i32 (*(*q28)[2])();
        i32 w2810 = (*q28)[1]((i32)-5);
        i32 w2811 = (i32)(sizeof *q28 / sizeof (*q28)[0]);
        extern i32 (*(*q28)[2])();
        i32 w2820 = (*q28)[1]((i32)-5);
        i32 w2821 = (i32)(sizeof *q28 / sizeof (*q28)[0]);
        /* An identifier with linkage may be declared again in the same block, so three equal
           declarations are legal. They add nothing to each other: use 2830 still casts and the
           count is still 2. */
        extern i32 (*(*q28)[2])();
        i32 w2830 = (*q28)[1]((i32)-5);
        i32 w2831 = (i32)(sizeof *q28 / sizeof (*q28)[0]);
        expect(2810, w2810, -14);
        expect(2811, w2811, 2);
        expect(2820, w2820, -14);
        expect(2821, w2821, 2);
        expect(2830, w2830, -14);
        expect(2831, w2831, 2);
    }
    /* 29: bS bS tN */
    {
        extern i32 (*(*q29)[2])();
        i32 w2910 = (*q29)[1]((i32)-5);
        i32 w2911 = (i32)(sizeof *q29 / sizeof (*q29)[0]);
        extern i32 (*(*q29)[2])();
        i32 w2920 = (*q29)[1]((i32)-5);
        i32 w2921 = (i32)(sizeof *q29 / sizeof (*q29)[0]);
        expect(2910, w2910, -14);
        expect(2911, w2911, 2);
        expect(2920, w2920, -14);
        expect(2921, w2921, 2);
    }
    /* 30: bS bS dP */
    {
        extern i32 (*(*q30)[2])();
        i32 w3010 = (*q30)[1]((i32)-5);
        i32 w3011 = (i32)(sizeof *q30 / sizeof (*q30)[0]);
        extern i32 (*(*q30)[2])();
        i32 w3020 = (*q30)[1]((i32)-5);
        i32 w3021 = (i32)(sizeof *q30 / sizeof (*q30)[0]);
        expect(3010, w3010, -14);
        expect(3011, w3011, 2);
        expect(3020, w3020, -14);
        expect(3021, w3021, 2);
    }
    /* 31: bS bS dN */
    {
        extern i32 (*(*q31)[2])();
        i32 w3110 = (*q31)[1]((i32)-5);
        i32 w3111 = (i32)(sizeof *q31 / sizeof (*q31)[0]);
        extern i32 (*(*q31)[2])();
        i32 w3120 = (*q31)[1]((i32)-5);
        i32 w3121 = (i32)(sizeof *q31 / sizeof (*q31)[0]);
        expect(3110, w3110, -14);
        expect(3111, w3111, 2);
        expect(3120, w3120, -14);
        expect(3121, w3121, 2);
    }
    /* 32: bS tN N */
    {
        /* In sequences 32 to 40 the second declaration is a file-level tentative definition with
           neither bound nor parameters. The [2] seen here ends with this block and does not reach
           it, so use 3211 has no counterpart 3221. */
        extern i32 (*(*q32)[2])();
        i32 w3210 = (*q32)[1]((i32)-5);
        i32 w3211 = (i32)(sizeof *q32 / sizeof (*q32)[0]);
        expect(3210, w3210, -14);
        expect(3211, w3211, 2);
    }
    /* 33: bS tN S */
    {
        extern i32 (*(*q33)[2])();
        i32 w3310 = (*q33)[1]((i32)-5);
        i32 w3311 = (i32)(sizeof *q33 / sizeof (*q33)[0]);
        expect(3310, w3310, -14);
        expect(3311, w3311, 2);
    }
    /* 34: bS tN P */
    {
        extern i32 (*(*q34)[2])();
        i32 w3410 = (*q34)[1]((i32)-5);
        i32 w3411 = (i32)(sizeof *q34 / sizeof (*q34)[0]);
        expect(3410, w3410, -14);
        expect(3411, w3411, 2);
    }
    /* 35: bS tN T */
    {
        extern i32 (*(*q35)[2])();
        i32 w3510 = (*q35)[1]((i32)-5);
        i32 w3511 = (i32)(sizeof *q35 / sizeof (*q35)[0]);
        expect(3510, w3510, -14);
        expect(3511, w3511, 2);
    }
    /* 36: bS tN bP */
    {
        extern i32 (*(*q36)[2])();
        i32 w3610 = (*q36)[1]((i32)-5);
        i32 w3611 = (i32)(sizeof *q36 / sizeof (*q36)[0]);
        expect(3610, w3610, -14);
        expect(3611, w3611, 2);
    }
    /* 37: bS tN bS */
    {
        extern i32 (*(*q37)[2])();
        i32 w3710 = (*q37)[1]((i32)-5);
        i32 w3711 = (i32)(sizeof *q37 / sizeof (*q37)[0]);
        expect(3710, w3710, -14);
        expect(3711, w3711, 2);
    }
    /* 38: bS tN tN */
}

static void uses_1_4(void)
{
    {
        extern i32 (*(*q38)[2])();
        i32 w3810 = (*q38)[1]((i32)-5);
        i32 w3811 = (i32)(sizeof *q38 / sizeof (*q38)[0]);
        expect(3810, w3810, -14);
        expect(3811, w3811, 2);
    }
    /* 39: bS tN dP */
    {
        extern i32 (*(*q39)[2])();
        i32 w3910 = (*q39)[1]((i32)-5);
        i32 w3911 = (i32)(sizeof *q39 / sizeof (*q39)[0]);
        expect(3910, w3910, -14);
        expect(3911, w3911, 2);
    }
    /* 40: bS tN dN */
    {
        extern i32 (*(*q40)[2])();
        i32 w4010 = (*q40)[1]((i32)-5);
        i32 w4011 = (i32)(sizeof *q40 / sizeof (*q40)[0]);
        expect(4010, w4010, -14);
        expect(4011, w4011, 2);
    }
    /* 41: bS dP N */
    {
        /* The pointers of sequences 41 to 54 get &table from an initialised definition further
           down the file, so they hold it before main starts. The block reaches that object through
           its linkage, although the definition is not visible yet. */
        extern i32 (*(*q41)[2])();
        i32 w4110 = (*q41)[1]((i32)-5);
        i32 w4111 = (i32)(sizeof *q41 / sizeof (*q41)[0]);
        expect(4110, w4110, -14);
        expect(4111, w4111, 2);
    }
    /* 42: bS dP S */
    {
        extern i32 (*(*q42)[2])();
        i32 w4210 = (*q42)[1]((i32)-5);
        i32 w4211 = (i32)(sizeof *q42 / sizeof (*q42)[0]);
        expect(4210, w4210, -14);
        expect(4211, w4211, 2);
    }
    /* 43: bS dP P */
    {
        extern i32 (*(*q43)[2])();
        i32 w4310 = (*q43)[1]((i32)-5);
        i32 w4311 = (i32)(sizeof *q43 / sizeof (*q43)[0]);
        expect(4310, w4310, -14);
        expect(4311, w4311, 2);
    }
    /* 44: bS dP T */
    {
        extern i32 (*(*q44)[2])();
        i32 w4410 = (*q44)[1]((i32)-5);
        i32 w4411 = (i32)(sizeof *q44 / sizeof (*q44)[0]);
        expect(4410, w4410, -14);
        expect(4411, w4411, 2);
    }
    /* 45: bS dP bP */
    {
        extern i32 (*(*q45)[2])();
        i32 w4510 = (*q45)[1]((i32)-5);
        i32 w4511 = (i32)(sizeof *q45 / sizeof (*q45)[0]);
        expect(4510, w4510, -14);
        expect(4511, w4511, 2);
    }
    /* 46: bS dP bS */
    {
        extern i32 (*(*q46)[2])();
        i32 w4610 = (*q46)[1]((i32)-5);
        i32 w4611 = (i32)(sizeof *q46 / sizeof (*q46)[0]);
        expect(4610, w4610, -14);
        expect(4611, w4611, 2);
    }
    /* 47: bS dP tN */
    {
        extern i32 (*(*q47)[2])();
        i32 w4710 = (*q47)[1]((i32)-5);
        i32 w4711 = (i32)(sizeof *q47 / sizeof (*q47)[0]);
        expect(4710, w4710, -14);
        expect(4711, w4711, 2);
    }
    /* 48: bS dN N */
    {
        extern i32 (*(*q48)[2])();
        i32 w4810 = (*q48)[1]((i32)-5);
        i32 w4811 = (i32)(sizeof *q48 / sizeof (*q48)[0]);
        expect(4810, w4810, -14);
        expect(4811, w4811, 2);
    }
    /* 49: bS dN S */
    {
        extern i32 (*(*q49)[2])();
        i32 w4910 = (*q49)[1]((i32)-5);
        i32 w4911 = (i32)(sizeof *q49 / sizeof (*q49)[0]);
        expect(4910, w4910, -14);
        expect(4911, w4911, 2);
    }
    /* 50: bS dN P */
    {
        extern i32 (*(*q50)[2])();
        i32 w5010 = (*q50)[1]((i32)-5);
        i32 w5011 = (i32)(sizeof *q50 / sizeof (*q50)[0]);
        expect(5010, w5010, -14);
        expect(5011, w5011, 2);
    }
    /* 51: bS dN T */
    {
        extern i32 (*(*q51)[2])();
        i32 w5110 = (*q51)[1]((i32)-5);
        i32 w5111 = (i32)(sizeof *q51 / sizeof (*q51)[0]);
        expect(5110, w5110, -14);
        expect(5111, w5111, 2);
    }
    /* 52: bS dN bP */
    {
        extern i32 (*(*q52)[2])();
        i32 w5210 = (*q52)[1]((i32)-5);
        i32 w5211 = (i32)(sizeof *q52 / sizeof (*q52)[0]);
        expect(5210, w5210, -14);
        expect(5211, w5211, 2);
    }
    /* 53: bS dN bS */
    {
        extern i32 (*(*q53)[2])();
        i32 w5310 = (*q53)[1]((i32)-5);
        i32 w5311 = (i32)(sizeof *q53 / sizeof (*q53)[0]);
        expect(5310, w5310, -14);
        expect(5311, w5311, 2);
    }
    /* 54: bS dN tN */
    {
        extern i32 (*(*q54)[2])();
        i32 w5410 = (*q54)[1]((i32)-5);
        i32 w5411 = (i32)(sizeof *q54 / sizeof (*q54)[0]);
        expect(5410, w5410, -14);
        expect(5411, w5411, 2);
    }
    /* From sequence 55 on, the first declaration is a tentative definition at the top of the file
       with [] and (). The element type, a pointer, is complete, so (*q55)[1] can be reached
       without a bound, but sizeof *q55 would not compile. With no prototype either, the argument
       needs its cast. */
    expect(5510, (*q55)[1]((i32)-5), -14);
    expect(5610, (*q56)[1]((i32)-5), -14);
    expect(5710, (*q57)[1]((i32)-5), -14);
    expect(5810, (*q58)[1]((i32)-5), -14);
    expect(5910, (*q59)[1]((i32)-5), -14);
    expect(6010, (*q60)[1]((i32)-5), -14);
}

/* Sequences 61 to 100 differ only in what is declared later. At this point their pointers have one
   and the same type, with unknown bound and unspecified parameters, and so take the same single
   use. */
static void uses_1_5(void)
{
    expect(6110, (*q61)[1]((i32)-5), -14);
    expect(6210, (*q62)[1]((i32)-5), -14);
    expect(6310, (*q63)[1]((i32)-5), -14);
    expect(6410, (*q64)[1]((i32)-5), -14);
    expect(6510, (*q65)[1]((i32)-5), -14);
    expect(6610, (*q66)[1]((i32)-5), -14);
    expect(6710, (*q67)[1]((i32)-5), -14);
    expect(6810, (*q68)[1]((i32)-5), -14);
    expect(6910, (*q69)[1]((i32)-5), -14);
    expect(7010, (*q70)[1]((i32)-5), -14);
    expect(7110, (*q71)[1]((i32)-5), -14);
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
}

/* Ends the first pass. A use that belongs to a first declaration has to stand above the
   declarations that follow this function, because below them the pointer already has the type of
   its second declaration. */
static void uses_1_6(void)
{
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
}

/* The block declaration of q1 in uses_1_1 is out of scope, so there is nothing visible to merge
   with and q1 starts afresh as [] with (i32). That is why uses_2_1 has a call 120 but no count
   121. The two types must be compatible all the same, since both declare one object. */
extern i32 (*(*q1)[])(i32);
extern i32 (*(*q2)[])(i32);
extern i32 (*(*q3)[])(i32);
extern i32 (*(*q4)[])(i32);
/* The typedef form brings bound and parameter at once. For sequences 5 to 13 the file-level type
   is complete from here on, and a later declaration can only fail to preserve it, not add to it. */
extern PF (*q5)[2];
extern PF (*q6)[2];
extern PF (*q7)[2];
extern PF (*q8)[2];
extern PF (*q9)[2];
extern PF (*q10)[2];
extern PF (*q11)[2];
extern PF (*q12)[2];
extern PF (*q13)[2];
/* Tentative definitions, with neither extern nor initialiser. Unless an initialised definition
   follows, such a pointer starts out null and needs set_up. The pointed-to array may be incomplete
   here, because storage is reserved for the pointer alone. */
i32 (*(*q32)[])();
i32 (*(*q33)[])();
i32 (*(*q34)[])();
i32 (*(*q35)[])();
i32 (*(*q36)[])();
i32 (*(*q37)[])();
i32 (*(*q38)[])();
i32 (*(*q39)[])();
i32 (*(*q40)[])();
/* An object may have only one initialised definition, so the third declaration in sequences 41 to
   54 is of another kind. This form gives the bound and the parameter, so uses 4120 and 4121 can
   test both. */
i32 (*(*q41)[2])(i32) = &table;
i32 (*(*q42)[2])(i32) = &table;
i32 (*(*q43)[2])(i32) = &table;
i32 (*(*q44)[2])(i32) = &table;
i32 (*(*q45)[2])(i32) = &table;
i32 (*(*q46)[2])(i32) = &table;
i32 (*(*q47)[2])(i32) = &table;
/* The initialiser does not feed into the declared type. &table points to two elements with a
   prototype, yet q48 stays [] with (), so use 4820 casts its argument and there is no 4821. Only a
   further declaration can supply the missing parts. */
i32 (*(*q48)[])() = &table;
i32 (*(*q49)[])() = &table;
i32 (*(*q50)[])() = &table;
i32 (*(*q51)[])() = &table;
i32 (*(*q52)[])() = &table;
i32 (*(*q53)[])() = &table;
i32 (*(*q54)[])() = &table;
/* Unlike q1 or q32, the pointers from q55 on have an earlier declaration visible at file level, so
   these lines do merge with something. Here both sides lack the bound and the parameters, and the
   type stays as it was. */
extern i32 (*(*q55)[])();
extern i32 (*(*q56)[])();
extern i32 (*(*q57)[])();
extern i32 (*(*q58)[])();
extern i32 (*(*q59)[])();
extern i32 (*(*q60)[])();
extern i32 (*(*q61)[])();
extern i32 (*(*q62)[])();
extern i32 (*(*q63)[])();
/* Adds the bound alone: [] with () merged with [2] and () gives [2] with (). So use 6421 can count
   the elements while 6420 still casts its argument. */
extern i32 (*(*q64)[2])();
extern i32 (*(*q65)[2])();
extern i32 (*(*q66)[2])();
extern i32 (*(*q67)[2])();
extern i32 (*(*q68)[2])();
extern i32 (*(*q69)[2])();
extern i32 (*(*q70)[2])();
extern i32 (*(*q71)[2])();
extern i32 (*(*q72)[2])();
/* Adds the prototype alone: the type becomes [] with (i32). Use 7320 passes a bare -5, and there
   is no 7321 because the bound is still unknown. */
extern i32 (*(*q73)[])(i32);
extern i32 (*(*q74)[])(i32);
extern i32 (*(*q75)[])(i32);
extern i32 (*(*q76)[])(i32);
extern i32 (*(*q77)[])(i32);
extern i32 (*(*q78)[])(i32);
extern i32 (*(*q79)[])(i32);
extern i32 (*(*q80)[])(i32);
extern i32 (*(*q81)[])(i32);
/* Adds both parts at once through the typedef, so these pointers get a bare call and an element
   count, as in uses 8220 and 8221. */
extern PF (*q82)[2];
extern PF (*q83)[2];
extern PF (*q84)[2];
extern PF (*q85)[2];
extern PF (*q86)[2];
extern PF (*q87)[2];
extern PF (*q88)[2];
extern PF (*q89)[2];
extern PF (*q90)[2];
/* Declaring a tentative definition twice is legal and still makes one object. The group jumps from
   q90 to q109 because sequences 91 to 108 have their second declaration inside a block, in
   uses_2_3 and uses_2_4. */
i32 (*(*q109)[])();
i32 (*(*q110)[])();
i32 (*(*q111)[])();
i32 (*(*q112)[])();
i32 (*(*q113)[])();
i32 (*(*q114)[])();
i32 (*(*q115)[])();

/* The second pass has to stay between the second and the third group of file-level declarations,
   since the uses chosen for each pointer mirror the type it has just here. Sequences 14 to 31 do
   not appear because their second declaration was already used inside the blocks of the first
   pass. */
static void uses_2_1(void)
{
    expect(120, (*q1)[1](-5), -14);
    expect(220, (*q2)[1](-5), -14);
    expect(320, (*q3)[1](-5), -14);
    expect(420, (*q4)[1](-5), -14);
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
    /* Only the tentative definition is visible here. The bound that use 3211 saw inside its block
       is gone, so q32 gets a call with a cast and no count. */
    expect(3220, (*q32)[1]((i32)-5), -14);
    expect(3320, (*q33)[1]((i32)-5), -14);
    expect(3420, (*q34)[1]((i32)-5), -14);
    expect(3520, (*q35)[1]((i32)-5), -14);
    expect(3620, (*q36)[1]((i32)-5), -14);
    expect(3720, (*q37)[1]((i32)-5), -14);
    expect(3820, (*q38)[1]((i32)-5), -14);
    expect(3920, (*q39)[1]((i32)-5), -14);
    expect(4020, (*q40)[1]((i32)-5), -14);
    expect(4120, (*q41)[1](-5), -14);
    expect(4121, (i32)(sizeof *q41 / sizeof (*q41)[0]), 2);
    expect(4220, (*q42)[1](-5), -14);
    expect(4221, (i32)(sizeof *q42 / sizeof (*q42)[0]), 2);
    expect(4320, (*q43)[1](-5), -14);
    expect(4321, (i32)(sizeof *q43 / sizeof (*q43)[0]), 2);
    expect(4420, (*q44)[1](-5), -14);
    expect(4421, (i32)(sizeof *q44 / sizeof (*q44)[0]), 2);
    expect(4520, (*q45)[1](-5), -14);
}

static void uses_2_2(void)
{
    /* The other half of the pair begun by use 4520 at the end of uses_2_1. Functions are split
       without regard to sequences, so look in both neighbours when tracing one. */
    expect(4521, (i32)(sizeof *q45 / sizeof (*q45)[0]), 2);
    expect(4620, (*q46)[1](-5), -14);
    expect(4621, (i32)(sizeof *q46 / sizeof (*q46)[0]), 2);
    expect(4720, (*q47)[1](-5), -14);
    expect(4721, (i32)(sizeof *q47 / sizeof (*q47)[0]), 2);
    expect(4820, (*q48)[1]((i32)-5), -14);
    expect(4920, (*q49)[1]((i32)-5), -14);
    expect(5020, (*q50)[1]((i32)-5), -14);
    expect(5120, (*q51)[1]((i32)-5), -14);
    expect(5220, (*q52)[1]((i32)-5), -14);
    expect(5320, (*q53)[1]((i32)-5), -14);
    expect(5420, (*q54)[1]((i32)-5), -14);
    expect(5520, (*q55)[1]((i32)-5), -14);
    expect(5620, (*q56)[1]((i32)-5), -14);
    expect(5720, (*q57)[1]((i32)-5), -14);
    expect(5820, (*q58)[1]((i32)-5), -14);
    expect(5920, (*q59)[1]((i32)-5), -14);
    expect(6020, (*q60)[1]((i32)-5), -14);
    expect(6120, (*q61)[1]((i32)-5), -14);
    expect(6220, (*q62)[1]((i32)-5), -14);
    expect(6320, (*q63)[1]((i32)-5), -14);
    expect(6420, (*q64)[1]((i32)-5), -14);
    expect(6421, (i32)(sizeof *q64 / sizeof (*q64)[0]), 2);
    expect(6520, (*q65)[1]((i32)-5), -14);
    expect(6521, (i32)(sizeof *q65 / sizeof (*q65)[0]), 2);
    expect(6620, (*q66)[1]((i32)-5), -14);
    expect(6621, (i32)(sizeof *q66 / sizeof (*q66)[0]), 2);
    expect(6720, (*q67)[1]((i32)-5), -14);
    expect(6721, (i32)(sizeof *q67 / sizeof (*q67)[0]), 2);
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
    expect(7320, (*q73)[1](-5), -14);
}

static void uses_2_3(void)
{
    expect(7420, (*q74)[1](-5), -14);
    expect(7520, (*q75)[1](-5), -14);
    expect(7620, (*q76)[1](-5), -14);
    expect(7720, (*q77)[1](-5), -14);
    expect(7820, (*q78)[1](-5), -14);
    expect(7920, (*q79)[1](-5), -14);
    expect(8020, (*q80)[1](-5), -14);
    expect(8120, (*q81)[1](-5), -14);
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
    expect(8920, (*q89)[1](-5), -14);
    expect(8921, (i32)(sizeof *q89 / sizeof (*q89)[0]), 2);
    expect(9020, (*q90)[1](-5), -14);
    expect(9021, (i32)(sizeof *q90 / sizeof (*q90)[0]), 2);
    {
        /* The file-level q91, with [] and (), is visible here, and this line adds the (i32). The
           merged type holds only inside the block: afterwards the file-level q91 still has no
           prototype, and use 9130 in the third pass relies on that by casting its argument. */
        extern i32 (*(*q91)[])(i32);
        i32 w9120 = (*q91)[1](-5);
        expect(9120, w9120, -14);
    }
    {
        extern i32 (*(*q92)[])(i32);
        i32 w9220 = (*q92)[1](-5);
        expect(9220, w9220, -14);
    }
    {
        extern i32 (*(*q93)[])(i32);
        i32 w9320 = (*q93)[1](-5);
        expect(9320, w9320, -14);
    }
    {
        extern i32 (*(*q94)[])(i32);
        i32 w9420 = (*q94)[1](-5);
        expect(9420, w9420, -14);
    }
    {
        extern i32 (*(*q95)[])(i32);
        i32 w9520 = (*q95)[1](-5);
        /* Second and third declarations share this block, so the third use is taken here too. None
           of the three gives a bound, so there is a call after each of the two and no count. */
        extern i32 (*(*q95)[])(i32);
        i32 w9530 = (*q95)[1](-5);
        expect(9520, w9520, -14);
        expect(9530, w9530, -14);
    }
    {
        extern i32 (*(*q96)[])(i32);
        i32 w9620 = (*q96)[1](-5);
        /* The mirror image of sequence 14: the prototype came first and the bound comes now.
           Merging has to work in either order, so the call below stays bare, while the count
           becomes possible only from this line on. */
        extern i32 (*(*q96)[2])();
        i32 w9630 = (*q96)[1](-5);
        i32 w9631 = (i32)(sizeof *q96 / sizeof (*q96)[0]);
        expect(9620, w9620, -14);
        expect(9630, w9630, -14);
        expect(9631, w9631, 2);
    }
    {
        extern i32 (*(*q97)[])(i32);
        i32 w9720 = (*q97)[1](-5);
        expect(9720, w9720, -14);
    }
    {
        extern i32 (*(*q98)[])(i32);
        i32 w9820 = (*q98)[1](-5);
        expect(9820, w9820, -14);
    }
    {
        extern i32 (*(*q99)[])(i32);
        i32 w9920 = (*q99)[1](-5);
        expect(9920, w9920, -14);
    }
    {
        /* The file-level q100 has neither part and this line brings only the bound. The count can
           be checked inside the block, but the call still lacks a prototype and casts its
           argument. */
        extern i32 (*(*q100)[2])();
        i32 w10020 = (*q100)[1]((i32)-5);
        i32 w10021 = (i32)(sizeof *q100 / sizeof (*q100)[0]);
        expect(10020, w10020, -14);
        expect(10021, w10021, 2);
    }
}

static void uses_2_4(void)
{
    {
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
        /* Three declarations are merged here: the file-level one with neither part, the block's
           first with the bound, and this one with the parameter. The empty parts must take nothing
           away, so use 10430 is bare and 10431 still finds 2. */
        extern i32 (*(*q104)[])(i32);
        i32 w10430 = (*q104)[1](-5);
        i32 w10431 = (i32)(sizeof *q104 / sizeof (*q104)[0]);
        expect(10420, w10420, -14);
        expect(10421, w10421, 2);
        expect(10430, w10430, -14);
        expect(10431, w10431, 2);
    }
    {
        extern i32 (*(*q105)[2])();
        i32 w10520 = (*q105)[1]((i32)-5);
        i32 w10521 = (i32)(sizeof *q105 / sizeof (*q105)[0]);
        /* None of the declarations of q105 visible here gives a parameter list, so the call after
           this third one still needs its cast. Repeating the bound has to leave the count at 2. */
        extern i32 (*(*q105)[2])();
        i32 w10530 = (*q105)[1]((i32)-5);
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
        expect(10620, w10620, -14);
        expect(10621, w10621, 2);
    }
    {
        extern i32 (*(*q107)[2])();
        i32 w10720 = (*q107)[1]((i32)-5);
        i32 w10721 = (i32)(sizeof *q107 / sizeof (*q107)[0]);
        expect(10720, w10720, -14);
        expect(10721, w10721, 2);
    }
    {
        extern i32 (*(*q108)[2])();
        i32 w10820 = (*q108)[1]((i32)-5);
        i32 w10821 = (i32)(sizeof *q108 / sizeof (*q108)[0]);
        expect(10820, w10820, -14);
        expect(10821, w10821, 2);
    }
    expect(10920, (*q109)[1]((i32)-5), -14);
    expect(11020, (*q110)[1]((i32)-5), -14);
    expect(11120, (*q111)[1]((i32)-5), -14);
    expect(11220, (*q112)[1]((i32)-5), -14);
    expect(11320, (*q113)[1]((i32)-5), -14);
    expect(11420, (*q114)[1]((i32)-5), -14);
    expect(11520, (*q115)[1]((i32)-5), -14);
}

/* q2 already has (i32) from its second declaration, so this [] with () leaves it a prototype and
   use 230 is bare. The same text for q20 further down has the opposite result: q20 has no earlier
   file-level declaration, so use 2030 must cast. */
i32 (*(*q2)[])();
i32 (*(*q3)[2])(i32) = &table;
/* The text gives neither bound nor parameter, but merging keeps the (i32) that q4 already had. Use
   430 is therefore bare. There is no 431, because the two elements of the initialiser's type do
   not count as a bound for q4. */
i32 (*(*q4)[])() = &table;
/* q5 had both parts from the typedef declaration, so whichever form comes third, the type must
   remain [2] with (i32). The uses of q5 to q8 and q11 to q13 after this group are therefore the
   same pair, a bare call and a count. */
extern i32 (*(*q5)[])();
extern i32 (*(*q6)[2])();
extern i32 (*(*q7)[])(i32);
extern PF (*q8)[2];
i32 (*(*q11)[])();
i32 (*(*q12)[2])(i32) = &table;
i32 (*(*q13)[])() = &table;
/* The two block declarations of q14 had given both bound and parameter, but they ended with their
   block, and this is the first one at file level. The type is back to [] with (). Compare uses
   1420 and 1421, a bare call and a count, with 1430, a call with a cast and no 1431. */
extern i32 (*(*q14)[])();
extern i32 (*(*q15)[2])();
extern i32 (*(*q16)[])(i32);
extern PF (*q17)[2];
i32 (*(*q20)[])();
i32 (*(*q21)[2])(i32) = &table;
i32 (*(*q22)[])() = &table;
extern i32 (*(*q23)[])();
extern i32 (*(*q24)[2])();
extern i32 (*(*q25)[])(i32);
extern PF (*q26)[2];
i32 (*(*q29)[])();
i32 (*(*q30)[2])(i32) = &table;
i32 (*(*q31)[])() = &table;
/* For q32 to q35 the tentative definition is visible, so the outcome is its [] with () plus what
   the new line adds: nothing for q32, the bound for q33, the parameter for q34 and both for q35. */
extern i32 (*(*q32)[])();
extern i32 (*(*q33)[2])();
extern i32 (*(*q34)[])(i32);
extern PF (*q35)[2];
i32 (*(*q38)[])();
i32 (*(*q39)[2])(i32) = &table;
i32 (*(*q40)[])() = &table;
/* An extern declaration may follow the initialised definition. It must not weaken the type: q41
   was defined as [2] with (i32), so uses 4130 and 4131 still want a bare call and a count although
   this line shows neither part. */
extern i32 (*(*q41)[])();
extern i32 (*(*q42)[2])();
extern i32 (*(*q43)[])(i32);
extern PF (*q44)[2];
/* After an initialised definition, a declaration without initialiser is a mere redeclaration and
   does not reset the object. q47 keeps &table, and set_up does not assign it, so use 4730 depends
   on that. By merging it also keeps its bound and prototype. */
i32 (*(*q47)[])();
extern i32 (*(*q48)[])();
extern i32 (*(*q49)[2])();
extern i32 (*(*q50)[])(i32);
extern PF (*q51)[2];
i32 (*(*q54)[])();
extern i32 (*(*q55)[])();
extern i32 (*(*q56)[2])();
extern i32 (*(*q57)[])(i32);
extern PF (*q58)[2];
i32 (*(*q61)[])();
i32 (*(*q62)[2])(i32) = &table;
i32 (*(*q63)[])() = &table;
/* The bound from q64's second declaration has to outlast this [], so use 6431 wants 2. No
   declaration of q64 has given a parameter, so 6430 casts. */
extern i32 (*(*q64)[])();
extern i32 (*(*q65)[2])();
extern i32 (*(*q66)[])(i32);
extern PF (*q67)[2];
i32 (*(*q70)[])();
i32 (*(*q71)[2])(i32) = &table;
i32 (*(*q72)[])() = &table;
extern i32 (*(*q73)[])();
extern i32 (*(*q74)[2])();
extern i32 (*(*q75)[])(i32);
extern PF (*q76)[2];
i32 (*(*q79)[])();
i32 (*(*q80)[2])(i32) = &table;
i32 (*(*q81)[])() = &table;
extern i32 (*(*q82)[])();
extern i32 (*(*q83)[2])();
extern i32 (*(*q84)[])(i32);
extern PF (*q85)[2];
i32 (*(*q88)[])();
i32 (*(*q89)[2])(i32) = &table;
i32 (*(*q90)[])() = &table;
extern i32 (*(*q91)[])();
extern i32 (*(*q92)[2])();
extern i32 (*(*q93)[])(i32);
extern PF (*q94)[2];
/* q95 and q96 have no line in this group, and neither do q104 and q105 below. Their second and
   third declarations share a block, so their third uses were already made in uses_2_3 and
   uses_2_4. */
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
i32 (*(*q115)[])();

/* The third pass sees the type after the third group. Where the third declaration belongs in a
   block, it is made here in a block of its own, with the file-level type visible around it.
   Sequences 18, 19, 27 and 28 are absent because all their declarations were used up in the first
   pass. */
static void uses_3_1(void)
{
    {
        /* The same text as in uses_1_1, with a different outcome: the file-level q1 now supplies
           (i32), so the merged type has both parts. Use 130 passes a bare -5 where use 110 had to
           cast. */
        extern i32 (*(*q1)[2])();
        i32 w130 = (*q1)[1](-5);
        i32 w131 = (i32)(sizeof *q1 / sizeof (*q1)[0]);
        expect(130, w130, -14);
        expect(131, w131, 2);
    }
    expect(230, (*q2)[1](-5), -14);
    expect(330, (*q3)[1](-5), -14);
    expect(331, (i32)(sizeof *q3 / sizeof (*q3)[0]), 2);
    expect(430, (*q4)[1](-5), -14);
    expect(530, (*q5)[1](-5), -14);
    expect(531, (i32)(sizeof *q5 / sizeof (*q5)[0]), 2);
    expect(630, (*q6)[1](-5), -14);
    expect(631, (i32)(sizeof *q6 / sizeof (*q6)[0]), 2);
    expect(730, (*q7)[1](-5), -14);
    expect(731, (i32)(sizeof *q7 / sizeof (*q7)[0]), 2);
    expect(830, (*q8)[1](-5), -14);
    expect(831, (i32)(sizeof *q8 / sizeof (*q8)[0]), 2);
    {
        /* The bound is not in this line but in the typedef declarations visible from file level.
           Inside the block the merged type applies, not the type as written, so the count is still
           allowed and gives 2. */
        extern i32 (*(*q9)[])(i32);
        i32 w930 = (*q9)[1](-5);
        i32 w931 = (i32)(sizeof *q9 / sizeof (*q9)[0]);
        expect(930, w930, -14);
        expect(931, w931, 2);
    }
    {
        extern i32 (*(*q10)[2])();
        i32 w1030 = (*q10)[1](-5);
        i32 w1031 = (i32)(sizeof *q10 / sizeof (*q10)[0]);
        expect(1030, w1030, -14);
        expect(1031, w1031, 2);
    }
    expect(1130, (*q11)[1](-5), -14);
    expect(1131, (i32)(sizeof *q11 / sizeof (*q11)[0]), 2);
    expect(1230, (*q12)[1](-5), -14);
    expect(1231, (i32)(sizeof *q12 / sizeof (*q12)[0]), 2);
    expect(1330, (*q13)[1](-5), -14);
    expect(1331, (i32)(sizeof *q13 / sizeof (*q13)[0]), 2);
    expect(1430, (*q14)[1]((i32)-5), -14);
    expect(1530, (*q15)[1]((i32)-5), -14);
    expect(1531, (i32)(sizeof *q15 / sizeof (*q15)[0]), 2);
    expect(1630, (*q16)[1](-5), -14);
    expect(1730, (*q17)[1](-5), -14);
    expect(1731, (i32)(sizeof *q17 / sizeof (*q17)[0]), 2);
    expect(2030, (*q20)[1]((i32)-5), -14);
    expect(2130, (*q21)[1](-5), -14);
    expect(2131, (i32)(sizeof *q21 / sizeof (*q21)[0]), 2);
    expect(2230, (*q22)[1]((i32)-5), -14);
    expect(2330, (*q23)[1]((i32)-5), -14);
    expect(2430, (*q24)[1]((i32)-5), -14);
    expect(2431, (i32)(sizeof *q24 / sizeof (*q24)[0]), 2);
    expect(2530, (*q25)[1](-5), -14);
    expect(2630, (*q26)[1](-5), -14);
    expect(2631, (i32)(sizeof *q26 / sizeof (*q26)[0]), 2);
}

static void uses_3_2(void)
{
    expect(2930, (*q29)[1]((i32)-5), -14);
    expect(3030, (*q30)[1](-5), -14);
    expect(3031, (i32)(sizeof *q30 / sizeof (*q30)[0]), 2);
    expect(3130, (*q31)[1]((i32)-5), -14);
    expect(3230, (*q32)[1]((i32)-5), -14);
    expect(3330, (*q33)[1]((i32)-5), -14);
    expect(3331, (i32)(sizeof *q33 / sizeof (*q33)[0]), 2);
    expect(3430, (*q34)[1](-5), -14);
    expect(3530, (*q35)[1](-5), -14);
    expect(3531, (i32)(sizeof *q35 / sizeof (*q35)[0]), 2);
    {
        /* Only the tentative definition is visible, since the [2] from this sequence's first block
           is out of reach. This line adds the prototype and nothing adds the bound, so there is a
           bare call and no count. */
        extern i32 (*(*q36)[])(i32);
        i32 w3630 = (*q36)[1](-5);
        expect(3630, w3630, -14);
    }
    {
        /* The counterpart of the block above: this line adds the bound and leaves the parameters
           unspecified, so the count is taken and the argument is cast. */
        extern i32 (*(*q37)[2])();
        i32 w3730 = (*q37)[1]((i32)-5);
        i32 w3731 = (i32)(sizeof *q37 / sizeof (*q37)[0]);
        expect(3730, w3730, -14);
        expect(3731, w3731, 2);
    }
    expect(3830, (*q38)[1]((i32)-5), -14);
    expect(3930, (*q39)[1](-5), -14);
    expect(3931, (i32)(sizeof *q39 / sizeof (*q39)[0]), 2);
    expect(4030, (*q40)[1]((i32)-5), -14);
    expect(4130, (*q41)[1](-5), -14);
    expect(4131, (i32)(sizeof *q41 / sizeof (*q41)[0]), 2);
    expect(4230, (*q42)[1](-5), -14);
    expect(4231, (i32)(sizeof *q42 / sizeof (*q42)[0]), 2);
    expect(4330, (*q43)[1](-5), -14);
    expect(4331, (i32)(sizeof *q43 / sizeof (*q43)[0]), 2);
    expect(4430, (*q44)[1](-5), -14);
    expect(4431, (i32)(sizeof *q44 / sizeof (*q44)[0]), 2);
    {
        /* q45 was defined with both parts. A block declaration that omits the bound hides the
           file-level name but must not hide what it told: the count 4531 is legal only because the
           visible type is merged in. */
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
    expect(4830, (*q48)[1]((i32)-5), -14);
    expect(4930, (*q49)[1]((i32)-5), -14);
    expect(4931, (i32)(sizeof *q49 / sizeof (*q49)[0]), 2);
    expect(5030, (*q50)[1](-5), -14);
    expect(5130, (*q51)[1](-5), -14);
    expect(5131, (i32)(sizeof *q51 / sizeof (*q51)[0]), 2);
    {
        /* q52 was defined with &table as its value but with [] and () as its type. The prototype
           comes from this line alone. The bound stays unknown, although the array pointed to does
           have two elements. */
        extern i32 (*(*q52)[])(i32);
        i32 w5230 = (*q52)[1](-5);
        expect(5230, w5230, -14);
    }
    {
        extern i32 (*(*q53)[2])();
        i32 w5330 = (*q53)[1]((i32)-5);
        i32 w5331 = (i32)(sizeof *q53 / sizeof (*q53)[0]);
        expect(5330, w5330, -14);
        expect(5331, w5331, 2);
    }
}

static void uses_3_3(void)
{
    expect(5430, (*q54)[1]((i32)-5), -14);
    expect(5530, (*q55)[1]((i32)-5), -14);
    expect(5630, (*q56)[1]((i32)-5), -14);
    expect(5631, (i32)(sizeof *q56 / sizeof (*q56)[0]), 2);
    expect(5730, (*q57)[1](-5), -14);
    expect(5830, (*q58)[1](-5), -14);
    expect(5831, (i32)(sizeof *q58 / sizeof (*q58)[0]), 2);
    {
        extern i32 (*(*q59)[])(i32);
        i32 w5930 = (*q59)[1](-5);
        expect(5930, w5930, -14);
    }
    {
        extern i32 (*(*q60)[2])();
        i32 w6030 = (*q60)[1]((i32)-5);
        i32 w6031 = (i32)(sizeof *q60 / sizeof (*q60)[0]);
        expect(6030, w6030, -14);
        expect(6031, w6031, 2);
    }
    expect(6130, (*q61)[1]((i32)-5), -14);
    expect(6230, (*q62)[1](-5), -14);
    expect(6231, (i32)(sizeof *q62 / sizeof (*q62)[0]), 2);
    expect(6330, (*q63)[1]((i32)-5), -14);
    expect(6430, (*q64)[1]((i32)-5), -14);
    expect(6431, (i32)(sizeof *q64 / sizeof (*q64)[0]), 2);
    expect(6530, (*q65)[1]((i32)-5), -14);
    expect(6531, (i32)(sizeof *q65 / sizeof (*q65)[0]), 2);
    expect(6630, (*q66)[1](-5), -14);
    expect(6631, (i32)(sizeof *q66 / sizeof (*q66)[0]), 2);
    expect(6730, (*q67)[1](-5), -14);
    expect(6731, (i32)(sizeof *q67 / sizeof (*q67)[0]), 2);
    {
        /* Each declaration of q68 adds its share: the first has neither part, the second gave the
           bound, and this one gives the parameter. The bare call and the count together show that
           nothing was lost on the way. */
        extern i32 (*(*q68)[])(i32);
        i32 w6830 = (*q68)[1](-5);
        i32 w6831 = (i32)(sizeof *q68 / sizeof (*q68)[0]);
        expect(6830, w6830, -14);
        expect(6831, w6831, 2);
    }
    {
        /* The bound has now been given twice and the parameters not at all, so the count is taken
           and the call still casts its argument. */
        extern i32 (*(*q69)[2])();
        i32 w6930 = (*q69)[1]((i32)-5);
        i32 w6931 = (i32)(sizeof *q69 / sizeof (*q69)[0]);
        expect(6930, w6930, -14);
        expect(6931, w6931, 2);
    }
    expect(7030, (*q70)[1]((i32)-5), -14);
    expect(7031, (i32)(sizeof *q70 / sizeof (*q70)[0]), 2);
    expect(7130, (*q71)[1](-5), -14);
    expect(7131, (i32)(sizeof *q71 / sizeof (*q71)[0]), 2);
    expect(7230, (*q72)[1]((i32)-5), -14);
    expect(7231, (i32)(sizeof *q72 / sizeof (*q72)[0]), 2);
    /* The prototype dates from q73's second declaration, and its third, with [] and (), must not
       erase it, so the argument is bare. No declaration of q73 gives a bound, so no count follows. */
    expect(7330, (*q73)[1](-5), -14);
    expect(7430, (*q74)[1](-5), -14);
    expect(7431, (i32)(sizeof *q74 / sizeof (*q74)[0]), 2);
    expect(7530, (*q75)[1](-5), -14);
    expect(7630, (*q76)[1](-5), -14);
    expect(7631, (i32)(sizeof *q76 / sizeof (*q76)[0]), 2);
    {
        extern i32 (*(*q77)[])(i32);
        i32 w7730 = (*q77)[1](-5);
        expect(7730, w7730, -14);
    }
}

static void uses_3_4(void)
{
    {
        /* The reverse order of sequence 68: q78 got its prototype from its second declaration and
           gets its bound only here. Outside this block the bound is still unknown. */
        extern i32 (*(*q78)[2])();
        i32 w7830 = (*q78)[1](-5);
        i32 w7831 = (i32)(sizeof *q78 / sizeof (*q78)[0]);
        expect(7830, w7830, -14);
        expect(7831, w7831, 2);
    }
    expect(7930, (*q79)[1](-5), -14);
    expect(8030, (*q80)[1](-5), -14);
    expect(8031, (i32)(sizeof *q80 / sizeof (*q80)[0]), 2);
    expect(8130, (*q81)[1](-5), -14);
    expect(8230, (*q82)[1](-5), -14);
    expect(8231, (i32)(sizeof *q82 / sizeof (*q82)[0]), 2);
    expect(8330, (*q83)[1](-5), -14);
    expect(8331, (i32)(sizeof *q83 / sizeof (*q83)[0]), 2);
    expect(8430, (*q84)[1](-5), -14);
    expect(8431, (i32)(sizeof *q84 / sizeof (*q84)[0]), 2);
    expect(8530, (*q85)[1](-5), -14);
    expect(8531, (i32)(sizeof *q85 / sizeof (*q85)[0]), 2);
    {
        extern i32 (*(*q86)[])(i32);
        i32 w8630 = (*q86)[1](-5);
        i32 w8631 = (i32)(sizeof *q86 / sizeof (*q86)[0]);
        expect(8630, w8630, -14);
        expect(8631, w8631, 2);
    }
    {
        extern i32 (*(*q87)[2])();
        i32 w8730 = (*q87)[1](-5);
        i32 w8731 = (i32)(sizeof *q87 / sizeof (*q87)[0]);
        expect(8730, w8730, -14);
        expect(8731, w8731, 2);
    }
    expect(8830, (*q88)[1](-5), -14);
    expect(8831, (i32)(sizeof *q88 / sizeof (*q88)[0]), 2);
    expect(8930, (*q89)[1](-5), -14);
    expect(8931, (i32)(sizeof *q89 / sizeof (*q89)[0]), 2);
    expect(9030, (*q90)[1](-5), -14);
    expect(9031, (i32)(sizeof *q90 / sizeof (*q90)[0]), 2);
    /* The (i32) that q91 had inside its block in uses_2_3 is not visible at file level, so the
       argument is cast again. Use 9330 can do without the cast because the third declaration of
       q93 brings (i32) itself. */
    expect(9130, (*q91)[1]((i32)-5), -14);
    expect(9230, (*q92)[1]((i32)-5), -14);
    expect(9231, (i32)(sizeof *q92 / sizeof (*q92)[0]), 2);
    expect(9330, (*q93)[1](-5), -14);
    expect(9430, (*q94)[1](-5), -14);
    expect(9431, (i32)(sizeof *q94 / sizeof (*q94)[0]), 2);
    expect(9730, (*q97)[1]((i32)-5), -14);
    expect(9830, (*q98)[1](-5), -14);
    expect(9831, (i32)(sizeof *q98 / sizeof (*q98)[0]), 2);
    expect(9930, (*q99)[1]((i32)-5), -14);
    expect(10030, (*q100)[1]((i32)-5), -14);
    expect(10130, (*q101)[1]((i32)-5), -14);
    expect(10131, (i32)(sizeof *q101 / sizeof (*q101)[0]), 2);
    expect(10230, (*q102)[1](-5), -14);
    expect(10330, (*q103)[1](-5), -14);
    expect(10331, (i32)(sizeof *q103 / sizeof (*q103)[0]), 2);
}

/* Sequences 106 to 115 close the third pass. Where neither the second nor the third file-level
   declaration gives a part, as for q109, the type is still the [] with () it began with, so use
   10930 looks just like 10910. */
static void uses_3_5(void)
{
    expect(10630, (*q106)[1]((i32)-5), -14);
    expect(10730, (*q107)[1](-5), -14);
    expect(10731, (i32)(sizeof *q107 / sizeof (*q107)[0]), 2);
    expect(10830, (*q108)[1]((i32)-5), -14);
    expect(10930, (*q109)[1]((i32)-5), -14);
    expect(11030, (*q110)[1]((i32)-5), -14);
    expect(11031, (i32)(sizeof *q110 / sizeof (*q110)[0]), 2);
    expect(11130, (*q111)[1](-5), -14);
    expect(11230, (*q112)[1](-5), -14);
    expect(11231, (i32)(sizeof *q112 / sizeof (*q112)[0]), 2);
    {
        /* Two tentative definitions with neither part are visible around this block. Having merged
           them with each other, the compiler still has to take up the prototype from this line. */
        extern i32 (*(*q113)[])(i32);
        i32 w11330 = (*q113)[1](-5);
        expect(11330, w11330, -14);
    }
    {
        extern i32 (*(*q114)[2])();
        i32 w11430 = (*q114)[1]((i32)-5);
        i32 w11431 = (i32)(sizeof *q114 / sizeof (*q114)[0]);
        expect(11430, w11430, -14);
        expect(11431, w11431, 2);
    }
    expect(11530, (*q115)[1]((i32)-5), -14);
}

/* These pointers have so far only been declared extern, so without the lines here they would have
   no storage. The lines have to stay below the last use function: being [2] with (i32), they would
   otherwise add to the merged type the very parts the uses expect from the sequences, and a bad
   merge would go unseen. */
i32 (*(*q1)[2])(i32);
i32 (*(*q5)[2])(i32);
i32 (*(*q6)[2])(i32);
i32 (*(*q7)[2])(i32);
i32 (*(*q8)[2])(i32);
i32 (*(*q9)[2])(i32);
i32 (*(*q10)[2])(i32);
i32 (*(*q14)[2])(i32);
i32 (*(*q15)[2])(i32);
i32 (*(*q16)[2])(i32);
i32 (*(*q17)[2])(i32);
/* The sequences of q18, q19, q27 and q28 lie wholly inside blocks, so for them this group also
   holds the only file-level declaration. set_up needs it to be able to name them. */
i32 (*(*q18)[2])(i32);
i32 (*(*q19)[2])(i32);
i32 (*(*q23)[2])(i32);
i32 (*(*q24)[2])(i32);
i32 (*(*q25)[2])(i32);
i32 (*(*q26)[2])(i32);
i32 (*(*q27)[2])(i32);
i32 (*(*q28)[2])(i32);

/* Fills the pointers that have no initialised definition; they start out null, and the use
   functions dereference them without a test, so this has to run first. Pointers not listed, such
   as q3, q4 and q39 to q54, have &table from their own definitions. A new sequence without an
   initialised definition needs a line here. */
static void set_up(void)
{
    q1 = &table;
    q2 = &table;
    q5 = &table;
    q6 = &table;
    q7 = &table;
    q8 = &table;
    q9 = &table;
    q10 = &table;
    q11 = &table;
    q14 = &table;
    q15 = &table;
    q16 = &table;
    q17 = &table;
    q18 = &table;
    q19 = &table;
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
    /* q55 is still [] with () here, while &table points to [2] with (i32). No cast is needed,
       because the pointed-to types are compatible: an unknown bound matches any bound, and
       unspecified parameters match an i32. */
    q55 = &table;
    q56 = &table;
    q57 = &table;
    q58 = &table;
    q59 = &table;
    q60 = &table;
    q61 = &table;
    q64 = &table;
    q65 = &table;
    q66 = &table;
    q67 = &table;
    q68 = &table;
    q69 = &table;
    q70 = &table;
    q73 = &table;
    q74 = &table;
    q75 = &table;
    q76 = &table;
    q77 = &table;
    q78 = &table;
    q79 = &table;
    q82 = &table;
    q83 = &table;
    q84 = &table;
    q85 = &table;
    q86 = &table;
    q87 = &table;
    q88 = &table;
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
    set_up();
    /* The use functions read the pointers and change nothing but the counters in expect, so the
       order of these calls does not affect a result. What matters to them is their place in the
       file, which fixes the types they see. */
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
    uses_3_1();
    uses_3_2();
    uses_3_3();
    uses_3_4();
    uses_3_5();
    show("checks", checks);
    show("failures", failures);
    /* The outcome is read from the printed counts and the lines of expect, not from the exit
       status, which is 0 with or without failures. */
    return 0;
}
