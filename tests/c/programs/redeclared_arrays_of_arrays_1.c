/* Every sequence of two and three declarations of an array of arrays (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 1: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

/* Checks at run time that each stage of a chain of compatible array declarations leaves the
   identifier with the right type. Groups of file-level declarations alternate with groups of
   functions that use the arrays, so the type a function sees depends on where it stands in the
   source, not on when it is called. A use reads an element or divides sizes, then passes the
   result and the wanted number to expect, which keeps two shared counters. The arrays still
   lacking a definition get one after the last use. At run time main must call set_up first,
   because many arrays start as zeros. */
typedef i32 FT(i32);
typedef i32 FU();
typedef i32 (*PF)(i32);
typedef i32 (*PU)();
typedef char A4[4];
typedef char AU[];
/* Names the row type char[3], so R3 m[2] is the same type as char m[2][3]: the typedef supplies
   the inner bound and the brackets supply the outer one. Declarations in the two spellings are
   therefore compatible and may name the same array. */
typedef char R3[3];

/* Counts the uses tried, wrong ones included. With 94 sequences, at most three stages and three
   kinds of use, it stays at or below 846, well within an i16. */
static i16 checks;
/* Counts the uses whose value differed from the wanted one; it can never exceed checks. */
static i16 failures;

static i32 triple(i32 x)
{
    return x * 3 + 1;
}

static i32 (*table[2])(i32) = {triple, triple};
static char row[3] = {1, 2, 3};

/* A use whose value is not the one wanted prints its number and the value. */
static void expect(i16 use, i32 got, i32 want)
{
    /* Counted before the comparison, so the total does not depend on the outcome and shows whether
       every use was reached. */
    checks++;
    if (got != want) {
        failures++;
        /* The number reads as sequence, stage and kind: 1012 is sequence 10, after its first
           declaration, kind 2. Kind 0 reads an element, kind 1 counts the chars in a row and kind
           2 counts the rows. The largest, 9432, fits the i16 parameter. */
        show("wrong use", use);
        /* The value is shown as unsigned bits, so a negative result appears in its two's
           complement form. */
        show_hex32("value", (u32)got);
    }
}

/* 1: N N */
extern char m1[][3];
/* 2: N S */
extern char m2[][3];
/* 3: N T */
extern char m3[][3];
/* 4: N bN */
extern char m4[][3];
/* 5: N bS */
extern char m5[][3];
/* 6: N tS */
extern char m6[][3];
/* 7: N dS */
extern char m7[][3];
/* 8: N dN */
extern char m8[][3];
/* 9: S N */
extern char m9[2][3];
/* 10: S S */
extern char m10[2][3];
/* 11: S T */
extern char m11[2][3];
/* 12: S bN */
extern char m12[2][3];
/* 13: S bS */
extern char m13[2][3];
/* 14: S tS */
extern char m14[2][3];
/* 15: S dS */
extern char m15[2][3];
/* 16: S dN */
extern char m16[2][3];
/* 17: T N */
extern R3 m17[2];
/* 18: T S */
extern R3 m18[2];
/* 19: T T */
extern R3 m19[2];
/* 20: T bN */
extern R3 m20[2];
/* 21: T bS */
extern R3 m21[2];
/* 22: T tS */
extern R3 m22[2];
/* 23: T dS */
extern R3 m23[2];
/* 24: T dN */
extern R3 m24[2];
/* 41: tS N */
char m41[2][3];
/* 42: tS S */
char m42[2][3];
/* 43: tS T */
char m43[2][3];
/* 44: tS bN */
char m44[2][3];
/* 45: tS bS */
char m45[2][3];
/* 46: tS tS */
char m46[2][3];
/* 47: tS dS */
char m47[2][3];
/* 48: tS dN */
char m48[2][3];
/* 49: dS N */
char m49[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 50: dS S */
char m50[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 51: dS T */
char m51[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 52: dS bN */
char m52[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 53: dS bS */
char m53[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 54: dS tS */
char m54[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 55: dN N */
char m55[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 56: dN S */
char m56[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 57: dN T */
char m57[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 58: dN bN */
char m58[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 59: dN bS */
char m59[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 60: dN tS */
char m60[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 61: N N N */
extern char m61[][3];
/* 62: N N S */
extern char m62[][3];
/* 63: N N T */
extern char m63[][3];
/* 64: N N bN */
extern char m64[][3];
/* 65: N N bS */
extern char m65[][3];
/* 66: N N tS */
extern char m66[][3];
/* 67: N N dS */
extern char m67[][3];
/* 68: N N dN */
extern char m68[][3];
/* 69: N S N */
extern char m69[][3];
/* 70: N S S */
extern char m70[][3];
/* 71: N S T */
extern char m71[][3];
/* 72: N S bN */
extern char m72[][3];
/* 73: N S bS */
extern char m73[][3];
/* 74: N S tS */
extern char m74[][3];
/* 75: N S dS */
extern char m75[][3];
/* 76: N S dN */
extern char m76[][3];
/* 77: N T N */
extern char m77[][3];
/* 78: N T S */
extern char m78[][3];
/* 79: N T T */
extern char m79[][3];
/* 80: N T bN */
extern char m80[][3];
/* 81: N T bS */
extern char m81[][3];
/* 82: N T tS */
extern char m82[][3];
/* 83: N T dS */
extern char m83[][3];
/* 84: N T dN */
extern char m84[][3];
/* 85: N bN N */
extern char m85[][3];
/* 86: N bN S */
extern char m86[][3];
/* 87: N bN T */
extern char m87[][3];
/* 88: N bN bN */
extern char m88[][3];
/* 89: N bN bS */
extern char m89[][3];
/* 90: N bN tS */
extern char m90[][3];
/* 91: N bN dS */
extern char m91[][3];
/* 92: N bN dN */
extern char m92[][3];
/* 93: N bS N */
extern char m93[][3];
/* 94: N bS S */
extern char m94[][3];

/* Uses arrays whose first declaration is at file level, so it must stay above the second group of
   file-level declarations. Moved below them, the same expressions would compile against the later
   composite type and the first stage would go untested. */
static void uses_1_1(void)
{
    /* An array with no outer bound can still be indexed, because it converts to a pointer to
       char[3] and only the row size is needed. Element [1][2] lies at offset 1 * 3 + 2 = 5, the
       last of the six chars, where set_up stored 6. A wrong row size would read some other place. */
    expect(110, (i32)m1[1][2], 6);
    /* Row length from the type alone: 3 / 1 = 3. The operand of sizeof is not evaluated here, so
       the result does not depend on set_up. There is no use 112, since sizeof needs a complete
       type and m1 has no outer bound yet. */
    expect(111, (i32)(sizeof m1[0] / sizeof m1[0][0]), 3);
    expect(210, (i32)m2[1][2], 6);
    expect(211, (i32)(sizeof m2[0] / sizeof m2[0][0]), 3);
    expect(310, (i32)m3[1][2], 6);
    expect(311, (i32)(sizeof m3[0] / sizeof m3[0][0]), 3);
    expect(410, (i32)m4[1][2], 6);
    expect(411, (i32)(sizeof m4[0] / sizeof m4[0][0]), 3);
    expect(510, (i32)m5[1][2], 6);
    expect(511, (i32)(sizeof m5[0] / sizeof m5[0][0]), 3);
    expect(610, (i32)m6[1][2], 6);
    expect(611, (i32)(sizeof m6[0] / sizeof m6[0][0]), 3);
    expect(710, (i32)m7[1][2], 6);
    expect(711, (i32)(sizeof m7[0] / sizeof m7[0][0]), 3);
    expect(810, (i32)m8[1][2], 6);
    expect(811, (i32)(sizeof m8[0] / sizeof m8[0][0]), 3);
    expect(910, (i32)m9[1][2], 6);
    expect(911, (i32)(sizeof m9[0] / sizeof m9[0][0]), 3);
    /* The first declaration of sequence 9 gives both bounds, so the whole array can be measured: 6
       / 3 = 2 rows. This third use appears only at stages where the outer bound is known. */
    expect(912, (i32)(sizeof m9 / sizeof m9[0]), 2);
    expect(1010, (i32)m10[1][2], 6);
    expect(1011, (i32)(sizeof m10[0] / sizeof m10[0][0]), 3);
    expect(1012, (i32)(sizeof m10 / sizeof m10[0]), 2);
    expect(1110, (i32)m11[1][2], 6);
    expect(1111, (i32)(sizeof m11[0] / sizeof m11[0][0]), 3);
    expect(1112, (i32)(sizeof m11 / sizeof m11[0]), 2);
    expect(1210, (i32)m12[1][2], 6);
    expect(1211, (i32)(sizeof m12[0] / sizeof m12[0][0]), 3);
    expect(1212, (i32)(sizeof m12 / sizeof m12[0]), 2);
    expect(1310, (i32)m13[1][2], 6);
    expect(1311, (i32)(sizeof m13[0] / sizeof m13[0][0]), 3);
    expect(1312, (i32)(sizeof m13 / sizeof m13[0]), 2);
    expect(1410, (i32)m14[1][2], 6);
    expect(1411, (i32)(sizeof m14[0] / sizeof m14[0][0]), 3);
    expect(1412, (i32)(sizeof m14 / sizeof m14[0]), 2);
    expect(1510, (i32)m15[1][2], 6);
    expect(1511, (i32)(sizeof m15[0] / sizeof m15[0][0]), 3);
    expect(1512, (i32)(sizeof m15 / sizeof m15[0]), 2);
    expect(1610, (i32)m16[1][2], 6);
    expect(1611, (i32)(sizeof m16[0] / sizeof m16[0][0]), 3);
    expect(1612, (i32)(sizeof m16 / sizeof m16[0]), 2);
}

/* Carries on with the first stage: first the arrays declared through the row typedef, then those
   first declared inside a block. The latter have no file-level declaration above this point, so
   each name is known only within its own braces. */
static void uses_1_2(void)
{
    /* The row size comes from R3 here, and the offset must come out the same as for the
       written-out form: 1 * 3 + 2 = 5. */
    expect(1710, (i32)m17[1][2], 6);
    expect(1711, (i32)(sizeof m17[0] / sizeof m17[0][0]), 3);
    /* sizeof sees through the typedef: the array is 2 * 3 = 6 chars and a row is 3, giving 2. */
    expect(1712, (i32)(sizeof m17 / sizeof m17[0]), 2);
    expect(1810, (i32)m18[1][2], 6);
    expect(1811, (i32)(sizeof m18[0] / sizeof m18[0][0]), 3);
    expect(1812, (i32)(sizeof m18 / sizeof m18[0]), 2);
    expect(1910, (i32)m19[1][2], 6);
    expect(1911, (i32)(sizeof m19[0] / sizeof m19[0][0]), 3);
    expect(1912, (i32)(sizeof m19 / sizeof m19[0]), 2);
    expect(2010, (i32)m20[1][2], 6);
    expect(2011, (i32)(sizeof m20[0] / sizeof m20[0][0]), 3);
    expect(2012, (i32)(sizeof m20 / sizeof m20[0]), 2);
    expect(2110, (i32)m21[1][2], 6);
    expect(2111, (i32)(sizeof m21[0] / sizeof m21[0][0]), 3);
    expect(2112, (i32)(sizeof m21 / sizeof m21[0]), 2);
    expect(2210, (i32)m22[1][2], 6);
    expect(2211, (i32)(sizeof m22[0] / sizeof m22[0][0]), 3);
    expect(2212, (i32)(sizeof m22 / sizeof m22[0]), 2);
    expect(2310, (i32)m23[1][2], 6);
    expect(2311, (i32)(sizeof m23[0] / sizeof m23[0][0]), 3);
    expect(2312, (i32)(sizeof m23 / sizeof m23[0]), 2);
    expect(2410, (i32)m24[1][2], 6);
    expect(2411, (i32)(sizeof m24[0] / sizeof m24[0][0]), 3);
    expect(2412, (i32)(sizeof m24 / sizeof m24[0]), 2);
    /* 25: bN N */
    {
        /* With no earlier declaration in sight, a block's extern declaration gives the name
           external linkage and refers to the array defined near the end of the file. Its type is
           just what is written here, so the outer bound is unknown and only two uses follow. */
        extern char m25[][3];
        /* The values are captured in initializers and checked afterwards. This keeps the block's
           declarations ahead of its first statement, as C90 requires, even where a second extern
           declaration has to come between two sets of uses. */
        i32 w2510 = (i32)m25[1][2];
        i32 w2511 = (i32)(sizeof m25[0] / sizeof m25[0][0]);
        expect(2510, w2510, 6);
        expect(2511, w2511, 3);
    }
    /* 26: bN S */
    {
        extern char m26[][3];
        i32 w2610 = (i32)m26[1][2];
        i32 w2611 = (i32)(sizeof m26[0] / sizeof m26[0][0]);
        expect(2610, w2610, 6);
        expect(2611, w2611, 3);
    }
    /* 27: bN T */
    {
        extern char m27[][3];
        i32 w2710 = (i32)m27[1][2];
        i32 w2711 = (i32)(sizeof m27[0] / sizeof m27[0][0]);
        expect(2710, w2710, 6);
        expect(2711, w2711, 3);
    }
    /* 28: bN bN */
    {
        extern char m28[][3];
        i32 w2810 = (i32)m28[1][2];
        i32 w2811 = (i32)(sizeof m28[0] / sizeof m28[0][0]);
        /* Declaring the same name twice in one block is allowed because both declarations are
           extern and refer to one object. Neither gives an outer bound, so the composite type
           stays incomplete and there is no use 2822. */
        extern char m28[][3];
        i32 w2820 = (i32)m28[1][2];
        i32 w2821 = (i32)(sizeof m28[0] / sizeof m28[0][0]);
        expect(2810, w2810, 6);
        expect(2811, w2811, 3);
        expect(2820, w2820, 6);
        expect(2821, w2821, 3);
    }
    /* 29: bN bS */
    {
        extern char m29[][3];
        i32 w2910 = (i32)m29[1][2];
        i32 w2911 = (i32)(sizeof m29[0] / sizeof m29[0][0]);
        /* Completes the type in the middle of the block. The initializers above were compiled
           against char[][3], the ones below against char[2][3], so their order relative to this
           line is what separates stage 1 from stage 2. */
        extern char m29[2][3];
        i32 w2920 = (i32)m29[1][2];
        i32 w2921 = (i32)(sizeof m29[0] / sizeof m29[0][0]);
        /* Becomes legal only after the declaration with both bounds, and gives 6 / 3 = 2. Above
           that declaration the same sizeof would not compile. */
        i32 w2922 = (i32)(sizeof m29 / sizeof m29[0]);
        expect(2910, w2910, 6);
        expect(2911, w2911, 3);
        expect(2920, w2920, 6);
        expect(2921, w2921, 3);
        expect(2922, w2922, 2);
    }
    /* 30: bN tS */
}

/* Finishes the arrays first declared in a block and begins those whose first declaration is a
   tentative definition. The split between functions falls anywhere in the run of uses, even inside
   a sequence; what matters is that all these functions stand before the second group of
   declarations. */
static void uses_1_3(void)
{
    {
        /* This block belongs to sequence 30, whose heading closes the function above. The array's
           tentative definition comes later in the file and is not visible here, so the type is
           still incomplete. */
        extern char m30[][3];
        i32 w3010 = (i32)m30[1][2];
        i32 w3011 = (i32)(sizeof m30[0] / sizeof m30[0][0]);
        expect(3010, w3010, 6);
        expect(3011, w3011, 3);
    }
    /* 31: bN dS */
    {
        extern char m31[][3];
        i32 w3110 = (i32)m31[1][2];
        i32 w3111 = (i32)(sizeof m31[0] / sizeof m31[0][0]);
        expect(3110, w3110, 6);
        expect(3111, w3111, 3);
    }
    /* 32: bN dN */
    {
        extern char m32[][3];
        i32 w3210 = (i32)m32[1][2];
        i32 w3211 = (i32)(sizeof m32[0] / sizeof m32[0][0]);
        expect(3210, w3210, 6);
        expect(3211, w3211, 3);
    }
    /* 33: bS N */
    {
        /* The outer bound given here lasts only to the closing brace. The file-level declaration
           of m33 that follows later does not inherit it, which is why its second stage has no use
           3322. */
        extern char m33[2][3];
        i32 w3310 = (i32)m33[1][2];
        i32 w3311 = (i32)(sizeof m33[0] / sizeof m33[0][0]);
        i32 w3312 = (i32)(sizeof m33 / sizeof m33[0]);
        expect(3310, w3310, 6);
        expect(3311, w3311, 3);
        expect(3312, w3312, 2);
    }
    /* 34: bS S */
    {
        extern char m34[2][3];
        i32 w3410 = (i32)m34[1][2];
        i32 w3411 = (i32)(sizeof m34[0] / sizeof m34[0][0]);
        i32 w3412 = (i32)(sizeof m34 / sizeof m34[0]);
        expect(3410, w3410, 6);
        expect(3411, w3411, 3);
        expect(3412, w3412, 2);
    }
    /* 35: bS T */
    {
        extern char m35[2][3];
        i32 w3510 = (i32)m35[1][2];
        i32 w3511 = (i32)(sizeof m35[0] / sizeof m35[0][0]);
        i32 w3512 = (i32)(sizeof m35 / sizeof m35[0]);
        expect(3510, w3510, 6);
        expect(3511, w3511, 3);
        expect(3512, w3512, 2);
    }
    /* 36: bS bN */
    {
        extern char m36[2][3];
        i32 w3610 = (i32)m36[1][2];
        i32 w3611 = (i32)(sizeof m36[0] / sizeof m36[0][0]);
        i32 w3612 = (i32)(sizeof m36 / sizeof m36[0]);
        /* Omits the outer bound but does not remove it: the composite of char[2][3] and char[][3]
           keeps the known size. */
        extern char m36[][3];
        i32 w3620 = (i32)m36[1][2];
        i32 w3621 = (i32)(sizeof m36[0] / sizeof m36[0][0]);
        /* Measures the type after the less complete redeclaration. It must still give 6 / 3 = 2; a
           compiler that replaced the type instead of combining the two would reject this line. */
        i32 w3622 = (i32)(sizeof m36 / sizeof m36[0]);
        expect(3610, w3610, 6);
        expect(3611, w3611, 3);
        expect(3612, w3612, 2);
        expect(3620, w3620, 6);
        expect(3621, w3621, 3);
        expect(3622, w3622, 2);
    }
    /* 37: bS bS */
    {
        extern char m37[2][3];
        i32 w3710 = (i32)m37[1][2];
        i32 w3711 = (i32)(sizeof m37[0] / sizeof m37[0][0]);
        i32 w3712 = (i32)(sizeof m37 / sizeof m37[0]);
        /* Repeats the identical type, so the composite is unchanged and the second set of uses
           must match the first. */
        extern char m37[2][3];
        i32 w3720 = (i32)m37[1][2];
        i32 w3721 = (i32)(sizeof m37[0] / sizeof m37[0][0]);
        i32 w3722 = (i32)(sizeof m37 / sizeof m37[0]);
        expect(3710, w3710, 6);
        expect(3711, w3711, 3);
        expect(3712, w3712, 2);
        expect(3720, w3720, 6);
        expect(3721, w3721, 3);
        expect(3722, w3722, 2);
    }
    /* 38: bS tS */
    {
        /* Refers to an array whose tentative definition stands further down at file level. The two
           declarations must have compatible types although neither is in scope at the other. */
        extern char m38[2][3];
        i32 w3810 = (i32)m38[1][2];
        i32 w3811 = (i32)(sizeof m38[0] / sizeof m38[0][0]);
        i32 w3812 = (i32)(sizeof m38 / sizeof m38[0]);
        expect(3810, w3810, 6);
        expect(3811, w3811, 3);
        expect(3812, w3812, 2);
    }
    /* 39: bS dS */
    {
        extern char m39[2][3];
        i32 w3910 = (i32)m39[1][2];
        i32 w3911 = (i32)(sizeof m39[0] / sizeof m39[0][0]);
        i32 w3912 = (i32)(sizeof m39 / sizeof m39[0]);
        expect(3910, w3910, 6);
        expect(3911, w3911, 3);
        expect(3912, w3912, 2);
    }
    /* 40: bS dN */
    {
        extern char m40[2][3];
        i32 w4010 = (i32)m40[1][2];
        i32 w4011 = (i32)(sizeof m40[0] / sizeof m40[0][0]);
        i32 w4012 = (i32)(sizeof m40 / sizeof m40[0]);
        expect(4010, w4010, 6);
        expect(4011, w4011, 3);
        expect(4012, w4012, 2);
    }
    /* A tentative definition with both bounds gives a complete type at once, so all three uses are
       possible. Its storage starts as zeros, and the 6 read here comes from set_up. */
    expect(4110, (i32)m41[1][2], 6);
    expect(4111, (i32)(sizeof m41[0] / sizeof m41[0][0]), 3);
    expect(4112, (i32)(sizeof m41 / sizeof m41[0]), 2);
    expect(4210, (i32)m42[1][2], 6);
}

/* Picks up sequence 42 after its element use and continues through the arrays defined with an
   initializer. For sequences 49 to 60 the first declaration is already the definition, so later
   stages can only repeat or weaken what is known. */
static void uses_1_4(void)
{
    expect(4211, (i32)(sizeof m42[0] / sizeof m42[0][0]), 3);
    expect(4212, (i32)(sizeof m42 / sizeof m42[0]), 2);
    expect(4310, (i32)m43[1][2], 6);
    expect(4311, (i32)(sizeof m43[0] / sizeof m43[0][0]), 3);
    expect(4312, (i32)(sizeof m43 / sizeof m43[0]), 2);
    expect(4410, (i32)m44[1][2], 6);
    expect(4411, (i32)(sizeof m44[0] / sizeof m44[0][0]), 3);
    expect(4412, (i32)(sizeof m44 / sizeof m44[0]), 2);
    expect(4510, (i32)m45[1][2], 6);
    expect(4511, (i32)(sizeof m45[0] / sizeof m45[0][0]), 3);
    expect(4512, (i32)(sizeof m45 / sizeof m45[0]), 2);
    expect(4610, (i32)m46[1][2], 6);
    expect(4611, (i32)(sizeof m46[0] / sizeof m46[0][0]), 3);
    expect(4612, (i32)(sizeof m46 / sizeof m46[0]), 2);
    expect(4710, (i32)m47[1][2], 6);
    expect(4711, (i32)(sizeof m47[0] / sizeof m47[0][0]), 3);
    expect(4712, (i32)(sizeof m47 / sizeof m47[0]), 2);
    expect(4810, (i32)m48[1][2], 6);
    expect(4811, (i32)(sizeof m48[0] / sizeof m48[0][0]), 3);
    expect(4812, (i32)(sizeof m48 / sizeof m48[0]), 2);
    /* The 6 comes from the initializer {{1, 2, 3}, {4, 5, 6}}, whose last value sits at offset 5.
       Since the six values differ, a wrong offset inside the array gives another number: a row
       size of 2 would reach offset 4 and read 5. */
    expect(4910, (i32)m49[1][2], 6);
    expect(4911, (i32)(sizeof m49[0] / sizeof m49[0][0]), 3);
    expect(4912, (i32)(sizeof m49 / sizeof m49[0]), 2);
    expect(5010, (i32)m50[1][2], 6);
    expect(5011, (i32)(sizeof m50[0] / sizeof m50[0][0]), 3);
    expect(5012, (i32)(sizeof m50 / sizeof m50[0]), 2);
    expect(5110, (i32)m51[1][2], 6);
    expect(5111, (i32)(sizeof m51[0] / sizeof m51[0][0]), 3);
    expect(5112, (i32)(sizeof m51 / sizeof m51[0]), 2);
    expect(5210, (i32)m52[1][2], 6);
    expect(5211, (i32)(sizeof m52[0] / sizeof m52[0][0]), 3);
    expect(5212, (i32)(sizeof m52 / sizeof m52[0]), 2);
    expect(5310, (i32)m53[1][2], 6);
    expect(5311, (i32)(sizeof m53[0] / sizeof m53[0][0]), 3);
    expect(5312, (i32)(sizeof m53 / sizeof m53[0]), 2);
    expect(5410, (i32)m54[1][2], 6);
    expect(5411, (i32)(sizeof m54[0] / sizeof m54[0][0]), 3);
    expect(5412, (i32)(sizeof m54 / sizeof m54[0]), 2);
    /* The outer bound is left out of this definition, but the two inner brace lists fix it, so the
       type is complete from the end of the initializer onwards. */
    expect(5510, (i32)m55[1][2], 6);
    expect(5511, (i32)(sizeof m55[0] / sizeof m55[0][0]), 3);
}

/* Ends the two-declaration sequences of the first stage and starts on those with three
   declarations. */
static void uses_1_5(void)
{
    /* Two rows were counted from the initializer, so 6 / 3 = 2 although no 2 is written in the
       declaration. */
    expect(5512, (i32)(sizeof m55 / sizeof m55[0]), 2);
    expect(5610, (i32)m56[1][2], 6);
    expect(5611, (i32)(sizeof m56[0] / sizeof m56[0][0]), 3);
    expect(5612, (i32)(sizeof m56 / sizeof m56[0]), 2);
    expect(5710, (i32)m57[1][2], 6);
    expect(5711, (i32)(sizeof m57[0] / sizeof m57[0][0]), 3);
    expect(5712, (i32)(sizeof m57 / sizeof m57[0]), 2);
    expect(5810, (i32)m58[1][2], 6);
    expect(5811, (i32)(sizeof m58[0] / sizeof m58[0][0]), 3);
    expect(5812, (i32)(sizeof m58 / sizeof m58[0]), 2);
    expect(5910, (i32)m59[1][2], 6);
    expect(5911, (i32)(sizeof m59[0] / sizeof m59[0][0]), 3);
    expect(5912, (i32)(sizeof m59 / sizeof m59[0]), 2);
    expect(6010, (i32)m60[1][2], 6);
    expect(6011, (i32)(sizeof m60[0] / sizeof m60[0][0]), 3);
    expect(6012, (i32)(sizeof m60 / sizeof m60[0]), 2);
    /* From sequence 61 on, the first declarations in this file all leave the outer bound open, so
       each array has just the element and row-length uses at this stage. */
    expect(6110, (i32)m61[1][2], 6);
    expect(6111, (i32)(sizeof m61[0] / sizeof m61[0][0]), 3);
    expect(6210, (i32)m62[1][2], 6);
    expect(6211, (i32)(sizeof m62[0] / sizeof m62[0][0]), 3);
    expect(6310, (i32)m63[1][2], 6);
    expect(6311, (i32)(sizeof m63[0] / sizeof m63[0][0]), 3);
    expect(6410, (i32)m64[1][2], 6);
    expect(6411, (i32)(sizeof m64[0] / sizeof m64[0][0]), 3);
    expect(6510, (i32)m65[1][2], 6);
    expect(6511, (i32)(sizeof m65[0] / sizeof m65[0][0]), 3);
    expect(6610, (i32)m66[1][2], 6);
    expect(6611, (i32)(sizeof m66[0] / sizeof m66[0][0]), 3);
    expect(6710, (i32)m67[1][2], 6);
    expect(6711, (i32)(sizeof m67[0] / sizeof m67[0][0]), 3);
    expect(6810, (i32)m68[1][2], 6);
    expect(6811, (i32)(sizeof m68[0] / sizeof m68[0][0]), 3);
    expect(6910, (i32)m69[1][2], 6);
    expect(6911, (i32)(sizeof m69[0] / sizeof m69[0][0]), 3);
    expect(7010, (i32)m70[1][2], 6);
    expect(7011, (i32)(sizeof m70[0] / sizeof m70[0][0]), 3);
    expect(7110, (i32)m71[1][2], 6);
    expect(7111, (i32)(sizeof m71[0] / sizeof m71[0][0]), 3);
    expect(7210, (i32)m72[1][2], 6);
    expect(7211, (i32)(sizeof m72[0] / sizeof m72[0][0]), 3);
}

/* Same two uses for arrays that will be completed in different ways later. Nothing in the results
   may hint at the later bound, because a declaration affects only the text after it. */
static void uses_1_6(void)
{
    expect(7310, (i32)m73[1][2], 6);
    expect(7311, (i32)(sizeof m73[0] / sizeof m73[0][0]), 3);
    expect(7410, (i32)m74[1][2], 6);
    expect(7411, (i32)(sizeof m74[0] / sizeof m74[0][0]), 3);
    expect(7510, (i32)m75[1][2], 6);
    expect(7511, (i32)(sizeof m75[0] / sizeof m75[0][0]), 3);
    expect(7610, (i32)m76[1][2], 6);
    expect(7611, (i32)(sizeof m76[0] / sizeof m76[0][0]), 3);
    expect(7710, (i32)m77[1][2], 6);
    expect(7711, (i32)(sizeof m77[0] / sizeof m77[0][0]), 3);
    expect(7810, (i32)m78[1][2], 6);
    expect(7811, (i32)(sizeof m78[0] / sizeof m78[0][0]), 3);
    expect(7910, (i32)m79[1][2], 6);
    expect(7911, (i32)(sizeof m79[0] / sizeof m79[0][0]), 3);
    expect(8010, (i32)m80[1][2], 6);
    expect(8011, (i32)(sizeof m80[0] / sizeof m80[0][0]), 3);
    expect(8110, (i32)m81[1][2], 6);
    expect(8111, (i32)(sizeof m81[0] / sizeof m81[0][0]), 3);
    expect(8210, (i32)m82[1][2], 6);
    expect(8211, (i32)(sizeof m82[0] / sizeof m82[0][0]), 3);
    expect(8310, (i32)m83[1][2], 6);
    expect(8311, (i32)(sizeof m83[0] / sizeof m83[0][0]), 3);
    expect(8410, (i32)m84[1][2], 6);
    expect(8411, (i32)(sizeof m84[0] / sizeof m84[0][0]), 3);
    expect(8510, (i32)m85[1][2], 6);
    expect(8511, (i32)(sizeof m85[0] / sizeof m85[0][0]), 3);
    expect(8610, (i32)m86[1][2], 6);
    expect(8611, (i32)(sizeof m86[0] / sizeof m86[0][0]), 3);
    expect(8710, (i32)m87[1][2], 6);
    expect(8711, (i32)(sizeof m87[0] / sizeof m87[0][0]), 3);
    expect(8810, (i32)m88[1][2], 6);
    expect(8811, (i32)(sizeof m88[0] / sizeof m88[0][0]), 3);
    expect(8910, (i32)m89[1][2], 6);
    expect(8911, (i32)(sizeof m89[0] / sizeof m89[0][0]), 3);
    expect(9010, (i32)m90[1][2], 6);
    expect(9011, (i32)(sizeof m90[0] / sizeof m90[0][0]), 3);
    expect(9110, (i32)m91[1][2], 6);
    expect(9111, (i32)(sizeof m91[0] / sizeof m91[0][0]), 3);
    expect(9210, (i32)m92[1][2], 6);
    expect(9211, (i32)(sizeof m92[0] / sizeof m92[0][0]), 3);
}

/* Last uses of the first stage. The next file-level declarations change the types, so new
   first-stage uses belong above them. */
static void uses_1_7(void)
{
    expect(9310, (i32)m93[1][2], 6);
    expect(9311, (i32)(sizeof m93[0] / sizeof m93[0][0]), 3);
    expect(9410, (i32)m94[1][2], 6);
    expect(9411, (i32)(sizeof m94[0] / sizeof m94[0][0]), 3);
}

/* Second declarations begin here. This one repeats the open bound, so m1 stays incomplete until
   its definition near the end of the file. */
extern char m1[][3];
/* Supplies the missing outer bound: the composite of char[][3] and char[2][3] is char[2][3] for
   everything below. */
extern char m2[2][3];
/* Completes the type through the row typedef. Two elements of R3 combine with char[][3] into
   char[2][3]. */
extern R3 m3[2];
/* Without extern or an initializer this is a tentative definition. It both completes the type and
   reserves zeroed storage, so m6 needs no further definition below but does need set_up for its 6. */
char m6[2][3];
char m7[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* The initializer gives two rows, and that count completes the type that the earlier extern
   declaration left open. */
char m8[][3] = {{1, 2, 3}, {4, 5, 6}};
/* Redeclares a complete array without its outer bound. The composite keeps the 2, so uses after
   this line may still take sizeof m9. */
extern char m9[][3];
extern char m10[2][3];
extern R3 m11[2];
char m14[2][3];
char m15[2][3] = {{1, 2, 3}, {4, 5, 6}};
char m16[][3] = {{1, 2, 3}, {4, 5, 6}};
extern char m17[][3];
extern char m18[2][3];
extern R3 m19[2];
char m22[2][3];
char m23[2][3] = {{1, 2, 3}, {4, 5, 6}};
char m24[][3] = {{1, 2, 3}, {4, 5, 6}};
/* First file-level declaration of a name used so far only inside a block. That block's scope has
   ended, so this line starts the visible type afresh. */
extern char m25[][3];
extern char m26[2][3];
extern R3 m27[2];
char m30[2][3];
char m31[2][3] = {{1, 2, 3}, {4, 5, 6}};
char m32[][3] = {{1, 2, 3}, {4, 5, 6}};
/* The block declaration of m33 had both bounds but is out of scope, so the file-level type is
   char[][3] alone. This is unlike m9, where the complete declaration was itself at file level. */
extern char m33[][3];
extern char m34[2][3];
extern R3 m35[2];
char m38[2][3];
char m39[2][3] = {{1, 2, 3}, {4, 5, 6}};
char m40[][3] = {{1, 2, 3}, {4, 5, 6}};
/* An extern declaration after a tentative definition neither cancels the definition nor loses its
   outer bound. */
extern char m41[][3];
extern char m42[2][3];
extern R3 m43[2];
/* Two tentative definitions of one name are allowed in a file and stand for a single array. */
char m46[2][3];
/* The earlier tentative definition gives way to this one, so m47 starts with 1 to 6 rather than
   zeros and set_up leaves it alone. */
char m47[2][3] = {{1, 2, 3}, {4, 5, 6}};
char m48[][3] = {{1, 2, 3}, {4, 5, 6}};
extern char m49[][3];
extern char m50[2][3];
extern R3 m51[2];
/* Having no initializer, this does not define m54 a second time or clear it; the array keeps the
   values of its earlier initializer. */
char m54[2][3];
/* The bound counted from the initializer of m55 survives this open redeclaration just as a written
   bound would. */
extern char m55[][3];
extern char m56[2][3];
extern R3 m57[2];
char m60[2][3];
/* In sequences 61 to 68 two open declarations in a row still leave the type incomplete, so the
   second stage of these has no row count. */
extern char m61[][3];
extern char m62[][3];
extern char m63[][3];
extern char m64[][3];
extern char m65[][3];
extern char m66[][3];
extern char m67[][3];
extern char m68[][3];
/* Sequences 69 to 76 become complete here and stay so through whatever third declaration follows,
   whether it repeats the bound, omits it or stands in a block. */
extern char m69[2][3];
extern char m70[2][3];
extern char m71[2][3];
extern char m72[2][3];
extern char m73[2][3];
extern char m74[2][3];
extern char m75[2][3];
extern char m76[2][3];
/* Sequences 77 to 84 become complete through the typedef. Their later uses should give exactly the
   numbers of the group above. */
extern R3 m77[2];
extern R3 m78[2];
extern R3 m79[2];
extern R3 m80[2];
extern R3 m81[2];
extern R3 m82[2];
extern R3 m83[2];
extern R3 m84[2];

/* Uses the arrays as they stand after their second declaration. It must remain below the second
   group of file-level declarations and above the third, because both neighbours would change what
   is being measured. */
static void uses_2_1(void)
{
    expect(120, (i32)m1[1][2], 6);
    /* There is still no row count for m1: both of its declarations so far leave the outer bound
       open. */
    expect(121, (i32)(sizeof m1[0] / sizeof m1[0][0]), 3);
    expect(220, (i32)m2[1][2], 6);
    expect(221, (i32)(sizeof m2[0] / sizeof m2[0][0]), 3);
    /* The use that was impossible at the first stage: m2 is now complete, so sizeof gives 6 / 3 =
       2. */
    expect(222, (i32)(sizeof m2 / sizeof m2[0]), 2);
    expect(320, (i32)m3[1][2], 6);
    expect(321, (i32)(sizeof m3[0] / sizeof m3[0][0]), 3);
    expect(322, (i32)(sizeof m3 / sizeof m3[0]), 2);
    {
        /* The second declaration of sequence 4 sits in this block, with the first visible from
           file level. Combining two open types gives an open type, hence only two uses. */
        extern char m4[][3];
        i32 w420 = (i32)m4[1][2];
        i32 w421 = (i32)(sizeof m4[0] / sizeof m4[0][0]);
        expect(420, w420, 6);
        expect(421, w421, 3);
    }
    {
        /* Here the block adds the bound, and the composite is char[2][3] until the closing brace.
           The file-level type of m5 is not changed by it and stays open. */
        extern char m5[2][3];
        i32 w520 = (i32)m5[1][2];
        i32 w521 = (i32)(sizeof m5[0] / sizeof m5[0][0]);
        i32 w522 = (i32)(sizeof m5 / sizeof m5[0]);
        expect(520, w520, 6);
        expect(521, w521, 3);
        expect(522, w522, 2);
    }
    expect(620, (i32)m6[1][2], 6);
    expect(621, (i32)(sizeof m6[0] / sizeof m6[0][0]), 3);
    expect(622, (i32)(sizeof m6 / sizeof m6[0]), 2);
    expect(720, (i32)m7[1][2], 6);
    expect(721, (i32)(sizeof m7[0] / sizeof m7[0][0]), 3);
    expect(722, (i32)(sizeof m7 / sizeof m7[0]), 2);
    expect(820, (i32)m8[1][2], 6);
    expect(821, (i32)(sizeof m8[0] / sizeof m8[0][0]), 3);
    expect(822, (i32)(sizeof m8 / sizeof m8[0]), 2);
    expect(920, (i32)m9[1][2], 6);
    expect(921, (i32)(sizeof m9[0] / sizeof m9[0][0]), 3);
    expect(922, (i32)(sizeof m9 / sizeof m9[0]), 2);
    expect(1020, (i32)m10[1][2], 6);
    expect(1021, (i32)(sizeof m10[0] / sizeof m10[0][0]), 3);
    expect(1022, (i32)(sizeof m10 / sizeof m10[0]), 2);
    expect(1120, (i32)m11[1][2], 6);
    expect(1121, (i32)(sizeof m11[0] / sizeof m11[0][0]), 3);
    expect(1122, (i32)(sizeof m11 / sizeof m11[0]), 2);
    {
        /* The block writes no outer bound, but the complete file-level declaration of m12 is
           visible, and the composite takes its 2. Without that visible declaration, as for m25
           earlier, the size would be unknown. */
        extern char m12[][3];
        i32 w1220 = (i32)m12[1][2];
        i32 w1221 = (i32)(sizeof m12[0] / sizeof m12[0][0]);
        /* Shows that the bound came in from outside the block: 6 / 3 = 2. */
        i32 w1222 = (i32)(sizeof m12 / sizeof m12[0]);
        expect(1220, w1220, 6);
        expect(1221, w1221, 3);
        expect(1222, w1222, 2);
    }
    {
        extern char m13[2][3];
        i32 w1320 = (i32)m13[1][2];
        i32 w1321 = (i32)(sizeof m13[0] / sizeof m13[0][0]);
        i32 w1322 = (i32)(sizeof m13 / sizeof m13[0]);
        expect(1320, w1320, 6);
        expect(1321, w1321, 3);
        expect(1322, w1322, 2);
    }
    expect(1420, (i32)m14[1][2], 6);
    expect(1421, (i32)(sizeof m14[0] / sizeof m14[0][0]), 3);
    expect(1422, (i32)(sizeof m14 / sizeof m14[0]), 2);
}

/* Continues the second stage. For arrays whose first declaration used R3, the second may be
   written out; both name one type, so the composite has the same bounds either way. */
static void uses_2_2(void)
{
    expect(1520, (i32)m15[1][2], 6);
    expect(1521, (i32)(sizeof m15[0] / sizeof m15[0][0]), 3);
    expect(1522, (i32)(sizeof m15 / sizeof m15[0]), 2);
    expect(1620, (i32)m16[1][2], 6);
    expect(1621, (i32)(sizeof m16[0] / sizeof m16[0][0]), 3);
    expect(1622, (i32)(sizeof m16 / sizeof m16[0]), 2);
    expect(1720, (i32)m17[1][2], 6);
    expect(1721, (i32)(sizeof m17[0] / sizeof m17[0][0]), 3);
    expect(1722, (i32)(sizeof m17 / sizeof m17[0]), 2);
    expect(1820, (i32)m18[1][2], 6);
    expect(1821, (i32)(sizeof m18[0] / sizeof m18[0][0]), 3);
    expect(1822, (i32)(sizeof m18 / sizeof m18[0]), 2);
    expect(1920, (i32)m19[1][2], 6);
    expect(1921, (i32)(sizeof m19[0] / sizeof m19[0][0]), 3);
    expect(1922, (i32)(sizeof m19 / sizeof m19[0]), 2);
    {
        /* Combines a visible R3[2] with an open char[][3]. The bound comes from the typedef form
           and the row size must agree in both. */
        extern char m20[][3];
        i32 w2020 = (i32)m20[1][2];
        i32 w2021 = (i32)(sizeof m20[0] / sizeof m20[0][0]);
        i32 w2022 = (i32)(sizeof m20 / sizeof m20[0]);
        expect(2020, w2020, 6);
        expect(2021, w2021, 3);
        expect(2022, w2022, 2);
    }
    {
        extern char m21[2][3];
        i32 w2120 = (i32)m21[1][2];
        i32 w2121 = (i32)(sizeof m21[0] / sizeof m21[0][0]);
        i32 w2122 = (i32)(sizeof m21 / sizeof m21[0]);
        expect(2120, w2120, 6);
        expect(2121, w2121, 3);
        expect(2122, w2122, 2);
    }
    expect(2220, (i32)m22[1][2], 6);
    expect(2221, (i32)(sizeof m22[0] / sizeof m22[0][0]), 3);
    expect(2222, (i32)(sizeof m22 / sizeof m22[0]), 2);
    expect(2320, (i32)m23[1][2], 6);
    expect(2321, (i32)(sizeof m23[0] / sizeof m23[0][0]), 3);
    expect(2322, (i32)(sizeof m23 / sizeof m23[0]), 2);
    expect(2420, (i32)m24[1][2], 6);
    expect(2421, (i32)(sizeof m24[0] / sizeof m24[0][0]), 3);
    expect(2422, (i32)(sizeof m24 / sizeof m24[0]), 2);
    /* Only two uses here, since neither the block declaration nor the file-level one gives m25 an
       outer bound. */
    expect(2520, (i32)m25[1][2], 6);
    expect(2521, (i32)(sizeof m25[0] / sizeof m25[0][0]), 3);
    expect(2620, (i32)m26[1][2], 6);
    expect(2621, (i32)(sizeof m26[0] / sizeof m26[0][0]), 3);
    expect(2622, (i32)(sizeof m26 / sizeof m26[0]), 2);
    expect(2720, (i32)m27[1][2], 6);
    expect(2721, (i32)(sizeof m27[0] / sizeof m27[0][0]), 3);
    expect(2722, (i32)(sizeof m27 / sizeof m27[0]), 2);
    /* m30 was open inside its block, but its tentative definition at file level is complete by
       itself, so a row count follows as the first use of the next function. */
    expect(3020, (i32)m30[1][2], 6);
    expect(3021, (i32)(sizeof m30[0] / sizeof m30[0][0]), 3);
}

/* Starts in the middle of sequence 30 and ends in the middle of sequence 46. Sequences 36 and 37
   are missing because both of their declarations lie in one block and were used there. */
static void uses_2_3(void)
{
    expect(3022, (i32)(sizeof m30 / sizeof m30[0]), 2);
    expect(3120, (i32)m31[1][2], 6);
    expect(3121, (i32)(sizeof m31[0] / sizeof m31[0][0]), 3);
    expect(3122, (i32)(sizeof m31 / sizeof m31[0]), 2);
    expect(3220, (i32)m32[1][2], 6);
    expect(3221, (i32)(sizeof m32[0] / sizeof m32[0][0]), 3);
    expect(3222, (i32)(sizeof m32 / sizeof m32[0]), 2);
    /* Without a row count: the 2 given inside the earlier block is no longer in scope, and adding
       sizeof m33 here would not compile. */
    expect(3320, (i32)m33[1][2], 6);
    expect(3321, (i32)(sizeof m33[0] / sizeof m33[0][0]), 3);
    expect(3420, (i32)m34[1][2], 6);
    expect(3421, (i32)(sizeof m34[0] / sizeof m34[0][0]), 3);
    expect(3422, (i32)(sizeof m34 / sizeof m34[0]), 2);
    expect(3520, (i32)m35[1][2], 6);
    expect(3521, (i32)(sizeof m35[0] / sizeof m35[0][0]), 3);
    expect(3522, (i32)(sizeof m35 / sizeof m35[0]), 2);
    expect(3820, (i32)m38[1][2], 6);
    expect(3821, (i32)(sizeof m38[0] / sizeof m38[0][0]), 3);
    expect(3822, (i32)(sizeof m38 / sizeof m38[0]), 2);
    expect(3920, (i32)m39[1][2], 6);
    expect(3921, (i32)(sizeof m39[0] / sizeof m39[0][0]), 3);
    expect(3922, (i32)(sizeof m39 / sizeof m39[0]), 2);
    expect(4020, (i32)m40[1][2], 6);
    expect(4021, (i32)(sizeof m40[0] / sizeof m40[0][0]), 3);
    expect(4022, (i32)(sizeof m40 / sizeof m40[0]), 2);
    expect(4120, (i32)m41[1][2], 6);
    expect(4121, (i32)(sizeof m41[0] / sizeof m41[0][0]), 3);
    expect(4122, (i32)(sizeof m41 / sizeof m41[0]), 2);
    expect(4220, (i32)m42[1][2], 6);
    expect(4221, (i32)(sizeof m42[0] / sizeof m42[0][0]), 3);
    expect(4222, (i32)(sizeof m42 / sizeof m42[0]), 2);
    expect(4320, (i32)m43[1][2], 6);
    expect(4321, (i32)(sizeof m43[0] / sizeof m43[0][0]), 3);
    expect(4322, (i32)(sizeof m43 / sizeof m43[0]), 2);
    {
        /* The visible declaration is a tentative definition this time. It passes on its bound in
           the same way as an extern declaration, so the row count is available inside the block. */
        extern char m44[][3];
        i32 w4420 = (i32)m44[1][2];
        i32 w4421 = (i32)(sizeof m44[0] / sizeof m44[0][0]);
        i32 w4422 = (i32)(sizeof m44 / sizeof m44[0]);
        expect(4420, w4420, 6);
        expect(4421, w4421, 3);
        expect(4422, w4422, 2);
    }
    {
        extern char m45[2][3];
        i32 w4520 = (i32)m45[1][2];
        i32 w4521 = (i32)(sizeof m45[0] / sizeof m45[0][0]);
        i32 w4522 = (i32)(sizeof m45 / sizeof m45[0]);
        expect(4520, w4520, 6);
        expect(4521, w4521, 3);
        expect(4522, w4522, 2);
    }
    expect(4620, (i32)m46[1][2], 6);
}

/* Covers arrays that already have their initialized definition, followed by a redeclaration. The
   expected 6 shows that the later declaration still refers to the initialized storage. */
static void uses_2_4(void)
{
    expect(4621, (i32)(sizeof m46[0] / sizeof m46[0][0]), 3);
    expect(4622, (i32)(sizeof m46 / sizeof m46[0]), 2);
    expect(4720, (i32)m47[1][2], 6);
    expect(4721, (i32)(sizeof m47[0] / sizeof m47[0][0]), 3);
    expect(4722, (i32)(sizeof m47 / sizeof m47[0]), 2);
    expect(4820, (i32)m48[1][2], 6);
    expect(4821, (i32)(sizeof m48[0] / sizeof m48[0][0]), 3);
    expect(4822, (i32)(sizeof m48 / sizeof m48[0]), 2);
    expect(4920, (i32)m49[1][2], 6);
    expect(4921, (i32)(sizeof m49[0] / sizeof m49[0][0]), 3);
    expect(4922, (i32)(sizeof m49 / sizeof m49[0]), 2);
    expect(5020, (i32)m50[1][2], 6);
    expect(5021, (i32)(sizeof m50[0] / sizeof m50[0][0]), 3);
    expect(5022, (i32)(sizeof m50 / sizeof m50[0]), 2);
    expect(5120, (i32)m51[1][2], 6);
    expect(5121, (i32)(sizeof m51[0] / sizeof m51[0][0]), 3);
    expect(5122, (i32)(sizeof m51 / sizeof m51[0]), 2);
    {
        /* An extern declaration in a block names the initialized file-level array; it makes no new
           local one. A separate local array would not hold the 6 at offset 5. */
        extern char m52[][3];
        i32 w5220 = (i32)m52[1][2];
        i32 w5221 = (i32)(sizeof m52[0] / sizeof m52[0][0]);
        i32 w5222 = (i32)(sizeof m52 / sizeof m52[0]);
        expect(5220, w5220, 6);
        expect(5221, w5221, 3);
        expect(5222, w5222, 2);
    }
    {
        extern char m53[2][3];
        i32 w5320 = (i32)m53[1][2];
        i32 w5321 = (i32)(sizeof m53[0] / sizeof m53[0][0]);
        i32 w5322 = (i32)(sizeof m53 / sizeof m53[0]);
        expect(5320, w5320, 6);
        expect(5321, w5321, 3);
        expect(5322, w5322, 2);
    }
    expect(5420, (i32)m54[1][2], 6);
    expect(5421, (i32)(sizeof m54[0] / sizeof m54[0][0]), 3);
    expect(5422, (i32)(sizeof m54 / sizeof m54[0]), 2);
    expect(5520, (i32)m55[1][2], 6);
    expect(5521, (i32)(sizeof m55[0] / sizeof m55[0][0]), 3);
    expect(5522, (i32)(sizeof m55 / sizeof m55[0]), 2);
    expect(5620, (i32)m56[1][2], 6);
    expect(5621, (i32)(sizeof m56[0] / sizeof m56[0][0]), 3);
    expect(5622, (i32)(sizeof m56 / sizeof m56[0]), 2);
    expect(5720, (i32)m57[1][2], 6);
    expect(5721, (i32)(sizeof m57[0] / sizeof m57[0][0]), 3);
    expect(5722, (i32)(sizeof m57 / sizeof m57[0]), 2);
    {
        /* The 2 reaches this block by two steps: it was counted from the initializer of m58, then
           carried into the composite with the open type written here. */
        extern char m58[][3];
        i32 w5820 = (i32)m58[1][2];
        i32 w5821 = (i32)(sizeof m58[0] / sizeof m58[0][0]);
        i32 w5822 = (i32)(sizeof m58 / sizeof m58[0]);
        expect(5820, w5820, 6);
        expect(5821, w5821, 3);
        expect(5822, w5822, 2);
    }
}

/* Finishes the second stage of the two-declaration sequences and goes on to those with three,
   where some arrays are still open and others have just become complete. */
static void uses_2_5(void)
{
    {
        extern char m59[2][3];
        i32 w5920 = (i32)m59[1][2];
        i32 w5921 = (i32)(sizeof m59[0] / sizeof m59[0][0]);
        i32 w5922 = (i32)(sizeof m59 / sizeof m59[0]);
        expect(5920, w5920, 6);
        expect(5921, w5921, 3);
        expect(5922, w5922, 2);
    }
    expect(6020, (i32)m60[1][2], 6);
    expect(6021, (i32)(sizeof m60[0] / sizeof m60[0][0]), 3);
    expect(6022, (i32)(sizeof m60 / sizeof m60[0]), 2);
    /* Both declarations of m61 are open, and so are those of the next seven arrays, so each has
       two uses. The third use returns with m69. */
    expect(6120, (i32)m61[1][2], 6);
    expect(6121, (i32)(sizeof m61[0] / sizeof m61[0][0]), 3);
    expect(6220, (i32)m62[1][2], 6);
    expect(6221, (i32)(sizeof m62[0] / sizeof m62[0][0]), 3);
    expect(6320, (i32)m63[1][2], 6);
    expect(6321, (i32)(sizeof m63[0] / sizeof m63[0][0]), 3);
    expect(6420, (i32)m64[1][2], 6);
    expect(6421, (i32)(sizeof m64[0] / sizeof m64[0][0]), 3);
    expect(6520, (i32)m65[1][2], 6);
    expect(6521, (i32)(sizeof m65[0] / sizeof m65[0][0]), 3);
    expect(6620, (i32)m66[1][2], 6);
    expect(6621, (i32)(sizeof m66[0] / sizeof m66[0][0]), 3);
    expect(6720, (i32)m67[1][2], 6);
    expect(6721, (i32)(sizeof m67[0] / sizeof m67[0][0]), 3);
    expect(6820, (i32)m68[1][2], 6);
    expect(6821, (i32)(sizeof m68[0] / sizeof m68[0][0]), 3);
    expect(6920, (i32)m69[1][2], 6);
    expect(6921, (i32)(sizeof m69[0] / sizeof m69[0][0]), 3);
    /* The first row count for m69, made possible by its second declaration: 6 / 3 = 2. */
    expect(6922, (i32)(sizeof m69 / sizeof m69[0]), 2);
    expect(7020, (i32)m70[1][2], 6);
    expect(7021, (i32)(sizeof m70[0] / sizeof m70[0][0]), 3);
    expect(7022, (i32)(sizeof m70 / sizeof m70[0]), 2);
    expect(7120, (i32)m71[1][2], 6);
    expect(7121, (i32)(sizeof m71[0] / sizeof m71[0][0]), 3);
    expect(7122, (i32)(sizeof m71 / sizeof m71[0]), 2);
    expect(7220, (i32)m72[1][2], 6);
    expect(7221, (i32)(sizeof m72[0] / sizeof m72[0][0]), 3);
    expect(7222, (i32)(sizeof m72 / sizeof m72[0]), 2);
    expect(7320, (i32)m73[1][2], 6);
    expect(7321, (i32)(sizeof m73[0] / sizeof m73[0][0]), 3);
    expect(7322, (i32)(sizeof m73 / sizeof m73[0]), 2);
    expect(7420, (i32)m74[1][2], 6);
    expect(7421, (i32)(sizeof m74[0] / sizeof m74[0][0]), 3);
    expect(7422, (i32)(sizeof m74 / sizeof m74[0]), 2);
}

/* Covers arrays completed by the second declaration, then those whose second declaration stands in
   a block. For the latter the third declaration may be in the same block or later at file level. */
static void uses_2_6(void)
{
    expect(7520, (i32)m75[1][2], 6);
    expect(7521, (i32)(sizeof m75[0] / sizeof m75[0][0]), 3);
    expect(7522, (i32)(sizeof m75 / sizeof m75[0]), 2);
    expect(7620, (i32)m76[1][2], 6);
    expect(7621, (i32)(sizeof m76[0] / sizeof m76[0][0]), 3);
    expect(7622, (i32)(sizeof m76 / sizeof m76[0]), 2);
    expect(7720, (i32)m77[1][2], 6);
    expect(7721, (i32)(sizeof m77[0] / sizeof m77[0][0]), 3);
    expect(7722, (i32)(sizeof m77 / sizeof m77[0]), 2);
    expect(7820, (i32)m78[1][2], 6);
    expect(7821, (i32)(sizeof m78[0] / sizeof m78[0][0]), 3);
    expect(7822, (i32)(sizeof m78 / sizeof m78[0]), 2);
    expect(7920, (i32)m79[1][2], 6);
    expect(7921, (i32)(sizeof m79[0] / sizeof m79[0][0]), 3);
    expect(7922, (i32)(sizeof m79 / sizeof m79[0]), 2);
    expect(8020, (i32)m80[1][2], 6);
    expect(8021, (i32)(sizeof m80[0] / sizeof m80[0][0]), 3);
    expect(8022, (i32)(sizeof m80 / sizeof m80[0]), 2);
    expect(8120, (i32)m81[1][2], 6);
    expect(8121, (i32)(sizeof m81[0] / sizeof m81[0][0]), 3);
    expect(8122, (i32)(sizeof m81 / sizeof m81[0]), 2);
    expect(8220, (i32)m82[1][2], 6);
    expect(8221, (i32)(sizeof m82[0] / sizeof m82[0][0]), 3);
    expect(8222, (i32)(sizeof m82 / sizeof m82[0]), 2);
    expect(8320, (i32)m83[1][2], 6);
    expect(8321, (i32)(sizeof m83[0] / sizeof m83[0][0]), 3);
    expect(8322, (i32)(sizeof m83 / sizeof m83[0]), 2);
    expect(8420, (i32)m84[1][2], 6);
    expect(8421, (i32)(sizeof m84[0] / sizeof m84[0][0]), 3);
    expect(8422, (i32)(sizeof m84 / sizeof m84[0]), 2);
    {
        /* A middle declaration inside a block. It sees the open file-level type, adds nothing to
           it, and its scope ends before the third declaration of m85. */
        extern char m85[][3];
        i32 w8520 = (i32)m85[1][2];
        i32 w8521 = (i32)(sizeof m85[0] / sizeof m85[0][0]);
        expect(8520, w8520, 6);
        expect(8521, w8521, 3);
    }
    {
        extern char m86[][3];
        i32 w8620 = (i32)m86[1][2];
        i32 w8621 = (i32)(sizeof m86[0] / sizeof m86[0][0]);
        expect(8620, w8620, 6);
        expect(8621, w8621, 3);
    }
    {
        extern char m87[][3];
        i32 w8720 = (i32)m87[1][2];
        i32 w8721 = (i32)(sizeof m87[0] / sizeof m87[0][0]);
        expect(8720, w8720, 6);
        expect(8721, w8721, 3);
    }
    {
        extern char m88[][3];
        i32 w8820 = (i32)m88[1][2];
        i32 w8821 = (i32)(sizeof m88[0] / sizeof m88[0][0]);
        /* Third declaration of m88, in the same block as the second. All three are open, so the
           uses numbered 883 still lack a row count. */
        extern char m88[][3];
        i32 w8830 = (i32)m88[1][2];
        i32 w8831 = (i32)(sizeof m88[0] / sizeof m88[0][0]);
        expect(8820, w8820, 6);
        expect(8821, w8821, 3);
        expect(8830, w8830, 6);
        expect(8831, w8831, 3);
    }
}

/* Ends the second stage. A third declaration placed in the same block as the second, as in
   sequence 89, has to be used here too, since its scope goes no further than the braces. */
static void uses_2_7(void)
{
    {
        extern char m89[][3];
        i32 w8920 = (i32)m89[1][2];
        i32 w8921 = (i32)(sizeof m89[0] / sizeof m89[0][0]);
        /* Adds the bound to a type built from the file-level declaration and the block's first
           one. The uses above it see an open array, those below see two rows. */
        extern char m89[2][3];
        i32 w8930 = (i32)m89[1][2];
        i32 w8931 = (i32)(sizeof m89[0] / sizeof m89[0][0]);
        i32 w8932 = (i32)(sizeof m89 / sizeof m89[0]);
        expect(8920, w8920, 6);
        expect(8921, w8921, 3);
        expect(8930, w8930, 6);
        expect(8931, w8931, 3);
        expect(8932, w8932, 2);
    }
    {
        extern char m90[][3];
        i32 w9020 = (i32)m90[1][2];
        i32 w9021 = (i32)(sizeof m90[0] / sizeof m90[0][0]);
        expect(9020, w9020, 6);
        expect(9021, w9021, 3);
    }
    {
        extern char m91[][3];
        i32 w9120 = (i32)m91[1][2];
        i32 w9121 = (i32)(sizeof m91[0] / sizeof m91[0][0]);
        expect(9120, w9120, 6);
        expect(9121, w9121, 3);
    }
    {
        extern char m92[][3];
        i32 w9220 = (i32)m92[1][2];
        i32 w9221 = (i32)(sizeof m92[0] / sizeof m92[0][0]);
        expect(9220, w9220, 6);
        expect(9221, w9221, 3);
    }
    {
        /* Completes m93 for this block only. The third declaration, at file level, will again see
           the open type, so this row count has no counterpart at the next stage. */
        extern char m93[2][3];
        i32 w9320 = (i32)m93[1][2];
        i32 w9321 = (i32)(sizeof m93[0] / sizeof m93[0][0]);
        i32 w9322 = (i32)(sizeof m93 / sizeof m93[0]);
        expect(9320, w9320, 6);
        expect(9321, w9321, 3);
        expect(9322, w9322, 2);
    }
    {
        extern char m94[2][3];
        i32 w9420 = (i32)m94[1][2];
        i32 w9421 = (i32)(sizeof m94[0] / sizeof m94[0][0]);
        i32 w9422 = (i32)(sizeof m94 / sizeof m94[0]);
        expect(9420, w9420, 6);
        expect(9421, w9421, 3);
        expect(9422, w9422, 2);
    }
}

/* Third declarations begin here. m61 is still open after three of them. */
extern char m61[][3];
/* Completes a type that two open declarations have left pending; the number of open declarations
   before it makes no difference. */
extern char m62[2][3];
extern R3 m63[2];
/* A tentative definition after two extern declarations gives m66 its storage and its outer bound
   together. */
char m66[2][3];
char m67[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* The bound counted from two brace lists completes m68 after two declarations that did not know
   it. */
char m68[][3] = {{1, 2, 3}, {4, 5, 6}};
/* The bound came from the middle declaration and must outlast this open one, so the composite has
   to be carried along from step to step and not rebuilt from the latest declaration. */
extern char m69[][3];
extern char m70[2][3];
extern R3 m71[2];
char m74[2][3];
char m75[2][3] = {{1, 2, 3}, {4, 5, 6}};
char m76[][3] = {{1, 2, 3}, {4, 5, 6}};
extern char m77[][3];
extern char m78[2][3];
extern R3 m79[2];
char m82[2][3];
char m83[2][3] = {{1, 2, 3}, {4, 5, 6}};
char m84[][3] = {{1, 2, 3}, {4, 5, 6}};
/* m85 is open at file level, open in its block and open here, so its size stays unknown. */
extern char m85[][3];
extern char m86[2][3];
extern R3 m87[2];
char m90[2][3];
char m91[2][3] = {{1, 2, 3}, {4, 5, 6}};
char m92[][3] = {{1, 2, 3}, {4, 5, 6}};
/* Follows a block that knew the bound. As that block is closed, this line combines only with the
   open first declaration, and m93 stays incomplete. */
extern char m93[][3];
extern char m94[2][3];

/* Uses the arrays after their third declaration, and so must stand below the third group and above
   the closing definitions, which would complete every array that is still open. */
static void uses_3_1(void)
{
    expect(6130, (i32)m61[1][2], 6);
    expect(6131, (i32)(sizeof m61[0] / sizeof m61[0][0]), 3);
    expect(6230, (i32)m62[1][2], 6);
    expect(6231, (i32)(sizeof m62[0] / sizeof m62[0][0]), 3);
    expect(6232, (i32)(sizeof m62 / sizeof m62[0]), 2);
    expect(6330, (i32)m63[1][2], 6);
    expect(6331, (i32)(sizeof m63[0] / sizeof m63[0][0]), 3);
    expect(6332, (i32)(sizeof m63 / sizeof m63[0]), 2);
    {
        /* The third declaration of m64, in a block. It combines with a file-level type that is
           itself the composite of two open declarations, so there is still nothing to count rows
           with. */
        extern char m64[][3];
        i32 w6430 = (i32)m64[1][2];
        i32 w6431 = (i32)(sizeof m64[0] / sizeof m64[0][0]);
        expect(6430, w6430, 6);
        expect(6431, w6431, 3);
    }
    {
        /* Gives the bound to a block-local view of m65, so the row count is valid within these
           braces only. */
        extern char m65[2][3];
        i32 w6530 = (i32)m65[1][2];
        i32 w6531 = (i32)(sizeof m65[0] / sizeof m65[0][0]);
        i32 w6532 = (i32)(sizeof m65 / sizeof m65[0]);
        expect(6530, w6530, 6);
        expect(6531, w6531, 3);
        expect(6532, w6532, 2);
    }
    expect(6630, (i32)m66[1][2], 6);
    expect(6631, (i32)(sizeof m66[0] / sizeof m66[0][0]), 3);
    expect(6632, (i32)(sizeof m66 / sizeof m66[0]), 2);
    expect(6730, (i32)m67[1][2], 6);
    expect(6731, (i32)(sizeof m67[0] / sizeof m67[0][0]), 3);
    expect(6732, (i32)(sizeof m67 / sizeof m67[0]), 2);
    expect(6830, (i32)m68[1][2], 6);
    expect(6831, (i32)(sizeof m68[0] / sizeof m68[0][0]), 3);
    expect(6832, (i32)(sizeof m68 / sizeof m68[0]), 2);
    expect(6930, (i32)m69[1][2], 6);
    expect(6931, (i32)(sizeof m69[0] / sizeof m69[0][0]), 3);
    /* The bound given by the second of three declarations is still in force after an open third
       one: 6 / 3 = 2. */
    expect(6932, (i32)(sizeof m69 / sizeof m69[0]), 2);
    expect(7030, (i32)m70[1][2], 6);
    expect(7031, (i32)(sizeof m70[0] / sizeof m70[0][0]), 3);
    expect(7032, (i32)(sizeof m70 / sizeof m70[0]), 2);
    expect(7130, (i32)m71[1][2], 6);
    expect(7131, (i32)(sizeof m71[0] / sizeof m71[0][0]), 3);
    expect(7132, (i32)(sizeof m71 / sizeof m71[0]), 2);
    {
        /* Open in the text, but complete by composition: the visible type of m72 took its 2 from
           the second declaration. */
        extern char m72[][3];
        i32 w7230 = (i32)m72[1][2];
        i32 w7231 = (i32)(sizeof m72[0] / sizeof m72[0][0]);
        i32 w7232 = (i32)(sizeof m72 / sizeof m72[0]);
        expect(7230, w7230, 6);
        expect(7231, w7231, 3);
        expect(7232, w7232, 2);
    }
    {
        /* Repeats the bound that is already known at file level, so the composite equals both
           types. */
        extern char m73[2][3];
        i32 w7330 = (i32)m73[1][2];
        i32 w7331 = (i32)(sizeof m73[0] / sizeof m73[0][0]);
        i32 w7332 = (i32)(sizeof m73 / sizeof m73[0]);
        expect(7330, w7330, 6);
        expect(7331, w7331, 3);
        expect(7332, w7332, 2);
    }
    expect(7430, (i32)m74[1][2], 6);
    expect(7431, (i32)(sizeof m74[0] / sizeof m74[0][0]), 3);
    expect(7432, (i32)(sizeof m74 / sizeof m74[0]), 2);
}

/* Continues the third stage with the arrays completed through R3 and those that had their middle
   declaration in a block. */
static void uses_3_2(void)
{
    expect(7530, (i32)m75[1][2], 6);
    expect(7531, (i32)(sizeof m75[0] / sizeof m75[0][0]), 3);
    expect(7532, (i32)(sizeof m75 / sizeof m75[0]), 2);
    expect(7630, (i32)m76[1][2], 6);
    expect(7631, (i32)(sizeof m76[0] / sizeof m76[0][0]), 3);
    expect(7632, (i32)(sizeof m76 / sizeof m76[0]), 2);
    expect(7730, (i32)m77[1][2], 6);
    expect(7731, (i32)(sizeof m77[0] / sizeof m77[0][0]), 3);
    expect(7732, (i32)(sizeof m77 / sizeof m77[0]), 2);
    expect(7830, (i32)m78[1][2], 6);
    expect(7831, (i32)(sizeof m78[0] / sizeof m78[0][0]), 3);
    expect(7832, (i32)(sizeof m78 / sizeof m78[0]), 2);
    expect(7930, (i32)m79[1][2], 6);
    expect(7931, (i32)(sizeof m79[0] / sizeof m79[0][0]), 3);
    expect(7932, (i32)(sizeof m79 / sizeof m79[0]), 2);
    {
        /* The bound passes from R3[2] at file level into a block that does not write it, with an
           open declaration before both. */
        extern char m80[][3];
        i32 w8030 = (i32)m80[1][2];
        i32 w8031 = (i32)(sizeof m80[0] / sizeof m80[0][0]);
        i32 w8032 = (i32)(sizeof m80 / sizeof m80[0]);
        expect(8030, w8030, 6);
        expect(8031, w8031, 3);
        expect(8032, w8032, 2);
    }
    {
        extern char m81[2][3];
        i32 w8130 = (i32)m81[1][2];
        i32 w8131 = (i32)(sizeof m81[0] / sizeof m81[0][0]);
        i32 w8132 = (i32)(sizeof m81 / sizeof m81[0]);
        expect(8130, w8130, 6);
        expect(8131, w8131, 3);
        expect(8132, w8132, 2);
    }
    expect(8230, (i32)m82[1][2], 6);
    expect(8231, (i32)(sizeof m82[0] / sizeof m82[0][0]), 3);
    expect(8232, (i32)(sizeof m82 / sizeof m82[0]), 2);
    expect(8330, (i32)m83[1][2], 6);
    expect(8331, (i32)(sizeof m83[0] / sizeof m83[0][0]), 3);
    expect(8332, (i32)(sizeof m83 / sizeof m83[0]), 2);
    expect(8430, (i32)m84[1][2], 6);
    expect(8431, (i32)(sizeof m84[0] / sizeof m84[0][0]), 3);
    expect(8432, (i32)(sizeof m84 / sizeof m84[0]), 2);
    /* Two uses only, because none of the three declarations of m85 gives an outer bound. */
    expect(8530, (i32)m85[1][2], 6);
    expect(8531, (i32)(sizeof m85[0] / sizeof m85[0][0]), 3);
    expect(8630, (i32)m86[1][2], 6);
    expect(8631, (i32)(sizeof m86[0] / sizeof m86[0][0]), 3);
    /* The bound comes from the third declaration alone; the two before it, one at file level and
       one in a block, were open. */
    expect(8632, (i32)(sizeof m86 / sizeof m86[0]), 2);
    expect(8730, (i32)m87[1][2], 6);
    expect(8731, (i32)(sizeof m87[0] / sizeof m87[0][0]), 3);
    expect(8732, (i32)(sizeof m87 / sizeof m87[0]), 2);
    expect(9030, (i32)m90[1][2], 6);
    expect(9031, (i32)(sizeof m90[0] / sizeof m90[0][0]), 3);
}

/* Last uses of the third stage. Sequences 88 and 89 do not appear, since their third declarations
   were used inside their blocks. */
static void uses_3_3(void)
{
    expect(9032, (i32)(sizeof m90 / sizeof m90[0]), 2);
    expect(9130, (i32)m91[1][2], 6);
    expect(9131, (i32)(sizeof m91[0] / sizeof m91[0][0]), 3);
    expect(9132, (i32)(sizeof m91 / sizeof m91[0]), 2);
    expect(9230, (i32)m92[1][2], 6);
    expect(9231, (i32)(sizeof m92[0] / sizeof m92[0][0]), 3);
    expect(9232, (i32)(sizeof m92 / sizeof m92[0]), 2);
    /* The row count is left out on purpose of the scope rule: the 2 seen inside the block of m93
       does not reach the file-level type. */
    expect(9330, (i32)m93[1][2], 6);
    expect(9331, (i32)(sizeof m93[0] / sizeof m93[0][0]), 3);
    expect(9430, (i32)m94[1][2], 6);
    expect(9431, (i32)(sizeof m94[0] / sizeof m94[0][0]), 3);
    /* m94 had the bound in its block and has it again from its own third declaration, which is
       what allows this use. */
    expect(9432, (i32)(sizeof m94 / sizeof m94[0]), 2);
}

/* Storage for the arrays whose sequence holds extern declarations only. These definitions carry
   the outer bound, so they must come after the last use; placed earlier they would complete the
   open types. Arrays whose sequence already contains a tentative or initialized definition are not
   repeated here. */
char m1[2][3];
char m2[2][3];
char m3[2][3];
/* The file-level type of m4 was open until this line, because its second declaration was inside a
   block. */
char m4[2][3];
char m5[2][3];
char m9[2][3];
char m10[2][3];
char m11[2][3];
char m12[2][3];
char m13[2][3];
char m17[2][3];
char m18[2][3];
char m19[2][3];
char m20[2][3];
char m21[2][3];
char m25[2][3];
char m26[2][3];
char m27[2][3];
/* First file-level declaration of m28. Sequences 28, 29, 36 and 37 lie wholly within one block, so
   without these definitions set_up could not name the arrays. */
char m28[2][3];
char m29[2][3];
char m33[2][3];
char m34[2][3];
char m35[2][3];
char m36[2][3];
char m37[2][3];
char m61[2][3];
char m62[2][3];
char m63[2][3];
char m64[2][3];
char m65[2][3];
char m69[2][3];
char m70[2][3];
char m71[2][3];
char m72[2][3];
char m73[2][3];
char m77[2][3];
char m78[2][3];
char m79[2][3];
char m80[2][3];
char m81[2][3];
char m85[2][3];
char m86[2][3];
char m87[2][3];
char m88[2][3];
char m89[2][3];
char m93[2][3];
char m94[2][3];

/* Stores 6 at offset 5 of each array that starts as zeros and leaves the other five chars at 0, so
   a read at a wrong offset inside the array gives 0 and is reported. It stands below the
   definitions because some names have no earlier declaration at file level. */
static void set_up(void)
{
    m1[1][2] = 6;
    m2[1][2] = 6;
    m3[1][2] = 6;
    m4[1][2] = 6;
    m5[1][2] = 6;
    /* m6 is here because its own sequence defines it without an initializer. m7 and m8 are
       skipped: their initializers already put 6 in this place. */
    m6[1][2] = 6;
    m9[1][2] = 6;
    m10[1][2] = 6;
    m11[1][2] = 6;
    m12[1][2] = 6;
    m13[1][2] = 6;
    m14[1][2] = 6;
    m17[1][2] = 6;
    m18[1][2] = 6;
    m19[1][2] = 6;
    m20[1][2] = 6;
    m21[1][2] = 6;
    m22[1][2] = 6;
    m25[1][2] = 6;
    m26[1][2] = 6;
    m27[1][2] = 6;
    m28[1][2] = 6;
    m29[1][2] = 6;
    m30[1][2] = 6;
    m33[1][2] = 6;
    m34[1][2] = 6;
    m35[1][2] = 6;
    m36[1][2] = 6;
    m37[1][2] = 6;
    m38[1][2] = 6;
    m41[1][2] = 6;
    m42[1][2] = 6;
    m43[1][2] = 6;
    m44[1][2] = 6;
    m45[1][2] = 6;
    m46[1][2] = 6;
    /* The gap from 47 to 60 is the run of sequences that each contain an initialized definition. A
       new sequence needs a line here only if none of its declarations has an initializer. */
    m61[1][2] = 6;
    m62[1][2] = 6;
    m63[1][2] = 6;
    m64[1][2] = 6;
    m65[1][2] = 6;
    m66[1][2] = 6;
    m69[1][2] = 6;
    m70[1][2] = 6;
    m71[1][2] = 6;
    m72[1][2] = 6;
    m73[1][2] = 6;
    m74[1][2] = 6;
    m77[1][2] = 6;
    m78[1][2] = 6;
    m79[1][2] = 6;
    m80[1][2] = 6;
    m81[1][2] = 6;
    m82[1][2] = 6;
    m85[1][2] = 6;
    m86[1][2] = 6;
    m87[1][2] = 6;
    m88[1][2] = 6;
    m89[1][2] = 6;
    m90[1][2] = 6;
    m93[1][2] = 6;
    m94[1][2] = 6;
}

/* Runs the groups in source order, though only the place of set_up matters: the functions after it
   read the arrays without changing them, and their types were fixed at compile time. */
int main(void)
{
    /* Has to come first. Otherwise the element uses of the zeroed arrays would get 0 where 6 is
       wanted, while the size uses would still pass. */
    set_up();
    uses_1_1();
    uses_1_2();
    uses_1_3();
    uses_1_4();
    uses_1_5();
    uses_1_6();
    uses_1_7();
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
    /* Shown together with the failures so that a run which skipped some uses can be told from a
       complete one. */
    show("checks", checks);
    show("failures", failures);
    /* The status is 0 whatever was counted, so the outcome has to be read from the printed lines. */
    return 0;
}
