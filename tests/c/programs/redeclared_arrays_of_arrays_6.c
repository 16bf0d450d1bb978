/* Every sequence of two and three declarations of an array of arrays (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 6: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

/* Declares 79 char arrays of two rows by three columns three times each, and checks after each
   declaration that the array still has its full type and contents. The text is layered: first
   declarations and the uses_1 functions, second declarations and the uses_2 functions, third
   declarations and the uses_3 functions. Declarations made inside a block sit in the functions
   themselves. Each use goes through expect, which keeps two shared counters that main prints at
   the end. A use sees only the declarations above it, so the order of the text, not the order of
   the calls, decides what is checked. */
typedef i32 FT(i32);
typedef i32 FU();
typedef i32 (*PF)(i32);
typedef i32 (*PU)();
typedef char A4[4];
typedef char AU[];
/* A row type. An array of two R3 is an array of two arrays of three char, the same type as char
   [2][3], so declarations through it are compatible with the written-out ones. The bound in the
   declarator is the outer one: R3 m20[2] has two rows of three, not three rows of two. */
typedef char R3[3];

/* Counts the calls of expect, whether or not they match. The uses in this file run once each and
   under no condition, so a complete run ends at 711: 79 arrays, three declarations each, three
   uses per declaration. */
static i16 checks;
/* Counts the uses whose value differed from the wanted one. It starts at zero through static
   storage, as checks does, and grows only in expect, so it can't exceed checks. */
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
    /* Counted before the comparison, so that checks also covers failing uses and tells a run that
       did everything from one that skipped some. */
    checks++;
    /* A mismatch is recorded and reported but doesn't stop the run, so one wrong type doesn't hide
       the results for the arrays after it. */
    if (got != want) {
        failures++;
        /* The number encodes the place: the sequence times 100, plus ten times the declaration's
           position in the sequence, plus the kind of use. 2621 is array m26 after its second
           declaration, use 1, the column count. The highest number here is 7932, which fits a
           signed 16-bit argument. */
        show("wrong use", use);
        /* The conversion to unsigned is defined for negative values too, so a wrong negative value
           is passed on with its bits intact instead of being lost. */
        show_hex32("value", (u32)got);
    }
}

/* 1: tS dS tS */
char m1[2][3];
/* 2: tS dN N */
char m2[2][3];
/* 3: tS dN S */
char m3[2][3];
/* 4: tS dN T */
char m4[2][3];
/* 5: tS dN bN */
char m5[2][3];
/* 6: tS dN bS */
char m6[2][3];
/* 7: tS dN tS */
char m7[2][3];
/* 8: dS N N */
char m8[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 9: dS N S */
char m9[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 10: dS N T */
char m10[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 11: dS N bN */
char m11[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 12: dS N bS */
char m12[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 13: dS N tS */
char m13[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 14: dS S N */
char m14[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 15: dS S S */
char m15[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 16: dS S T */
char m16[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 17: dS S bN */
char m17[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 18: dS S bS */
char m18[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 19: dS S tS */
char m19[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 20: dS T N */
char m20[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 21: dS T S */
char m21[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 22: dS T T */
char m22[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 23: dS T bN */
char m23[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 24: dS T bS */
char m24[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 25: dS T tS */
char m25[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 26: dS bN N */
char m26[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 27: dS bN S */
char m27[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 28: dS bN T */
char m28[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 29: dS bN bN */
char m29[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 30: dS bN bS */
char m30[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 31: dS bN tS */
char m31[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 32: dS bS N */
char m32[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 33: dS bS S */
char m33[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 34: dS bS T */
char m34[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 35: dS bS bN */
char m35[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 36: dS bS bS */
char m36[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 37: dS bS tS */
char m37[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 38: dS tS N */
char m38[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 39: dS tS S */
char m39[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 40: dS tS T */
char m40[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 41: dS tS bN */
char m41[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 42: dS tS bS */
char m42[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 43: dS tS tS */
char m43[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* 44: dN N N */
char m44[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 45: dN N S */
char m45[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 46: dN N T */
char m46[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 47: dN N bN */
char m47[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 48: dN N bS */
char m48[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 49: dN N tS */
char m49[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 50: dN S N */
char m50[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 51: dN S S */
char m51[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 52: dN S T */
char m52[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 53: dN S bN */
char m53[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 54: dN S bS */
char m54[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 55: dN S tS */
char m55[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 56: dN T N */
char m56[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 57: dN T S */
char m57[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 58: dN T T */
char m58[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 59: dN T bN */
char m59[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 60: dN T bS */
char m60[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 61: dN T tS */
char m61[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 62: dN bN N */
char m62[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 63: dN bN S */
char m63[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 64: dN bN T */
char m64[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 65: dN bN bN */
char m65[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 66: dN bN bS */
char m66[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 67: dN bN tS */
char m67[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 68: dN bS N */
char m68[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 69: dN bS S */
char m69[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 70: dN bS T */
char m70[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 71: dN bS bN */
char m71[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 72: dN bS bS */
char m72[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 73: dN bS tS */
char m73[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 74: dN tS N */
char m74[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 75: dN tS S */
char m75[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 76: dN tS T */
char m76[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 77: dN tS bN */
char m77[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 78: dN tS bS */
char m78[][3] = {{1, 2, 3}, {4, 5, 6}};
/* 79: dN tS tS */
char m79[][3] = {{1, 2, 3}, {4, 5, 6}};

/* Uses the arrays after their first declaration only. It stands above the second declarations on
   purpose: moved below them, it would check the type after two declarations and repeat what the
   uses_2 functions do. Numbers ending in 0 read an element, those ending in 1 count the columns
   and those ending in 2 count the rows. */
static void uses_1_1(void)
{
    /* Element [1][2] is the last of the six: offset 1 * 3 + 2 = 5, which holds 6. A wrong row
       length shows up here, since with rows of two the offset would be 4 and the value 5. At this
       point m1 has only a tentative definition. Its initializer comes further down, but static
       storage is filled before main starts, so the value is already there. */
    expect(110, (i32)m1[1][2], 6);
    /* Columns per row: 3 bytes for m1[0] divided by 1 byte for a char gives 3. The result of
       sizeof has an unsigned type whose width depends on the target, so it is converted to i32 to
       match the parameter in each memory model. */
    expect(111, (i32)(sizeof m1[0] / sizeof m1[0][0]), 3);
    /* Rows: 6 bytes for the whole array divided by 3 for a row gives 2. This use needs a complete
       type, because sizeof can't be applied to an array whose outer bound is unknown. */
    expect(112, (i32)(sizeof m1 / sizeof m1[0]), 2);
    /* The first declaration of m2 gives both bounds, although its later definition leaves the
       outer one out. The size uses below therefore rest on this first declaration alone. */
    expect(210, (i32)m2[1][2], 6);
    expect(211, (i32)(sizeof m2[0] / sizeof m2[0][0]), 3);
    expect(212, (i32)(sizeof m2 / sizeof m2[0]), 2);
    expect(310, (i32)m3[1][2], 6);
    expect(311, (i32)(sizeof m3[0] / sizeof m3[0][0]), 3);
    expect(312, (i32)(sizeof m3 / sizeof m3[0]), 2);
    expect(410, (i32)m4[1][2], 6);
    expect(411, (i32)(sizeof m4[0] / sizeof m4[0][0]), 3);
    expect(412, (i32)(sizeof m4 / sizeof m4[0]), 2);
    expect(510, (i32)m5[1][2], 6);
    expect(511, (i32)(sizeof m5[0] / sizeof m5[0][0]), 3);
    expect(512, (i32)(sizeof m5 / sizeof m5[0]), 2);
    expect(610, (i32)m6[1][2], 6);
    expect(611, (i32)(sizeof m6[0] / sizeof m6[0][0]), 3);
    expect(612, (i32)(sizeof m6 / sizeof m6[0]), 2);
    expect(710, (i32)m7[1][2], 6);
    expect(711, (i32)(sizeof m7[0] / sizeof m7[0][0]), 3);
    expect(712, (i32)(sizeof m7 / sizeof m7[0]), 2);
    /* From m8 on, the first declaration is already the definition, with both bounds and the
       initializer, so value and type are known from the start and the later declarations may only
       confirm them. */
    expect(810, (i32)m8[1][2], 6);
    expect(811, (i32)(sizeof m8[0] / sizeof m8[0][0]), 3);
    expect(812, (i32)(sizeof m8 / sizeof m8[0]), 2);
    expect(910, (i32)m9[1][2], 6);
    expect(911, (i32)(sizeof m9[0] / sizeof m9[0][0]), 3);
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
    /* The uses of m14 continue in the next function. No function in this file makes more than
       forty calls of expect, and a group may be cut between two uses because the uses don't depend
       on each other. */
    expect(1410, (i32)m14[1][2], 6);
}

/* Continues the uses after the first declaration, from the column count of m14 to the column count
   of m27. These arrays are defined with both bounds written out, so the counts come straight from
   the declarator. */
static void uses_1_2(void)
{
    expect(1411, (i32)(sizeof m14[0] / sizeof m14[0][0]), 3);
    expect(1412, (i32)(sizeof m14 / sizeof m14[0]), 2);
    expect(1510, (i32)m15[1][2], 6);
    expect(1511, (i32)(sizeof m15[0] / sizeof m15[0][0]), 3);
    expect(1512, (i32)(sizeof m15 / sizeof m15[0]), 2);
    expect(1610, (i32)m16[1][2], 6);
    expect(1611, (i32)(sizeof m16[0] / sizeof m16[0][0]), 3);
    expect(1612, (i32)(sizeof m16 / sizeof m16[0]), 2);
    expect(1710, (i32)m17[1][2], 6);
    expect(1711, (i32)(sizeof m17[0] / sizeof m17[0][0]), 3);
    expect(1712, (i32)(sizeof m17 / sizeof m17[0]), 2);
    expect(1810, (i32)m18[1][2], 6);
    expect(1811, (i32)(sizeof m18[0] / sizeof m18[0][0]), 3);
    expect(1812, (i32)(sizeof m18 / sizeof m18[0]), 2);
    expect(1910, (i32)m19[1][2], 6);
    expect(1911, (i32)(sizeof m19[0] / sizeof m19[0][0]), 3);
    expect(1912, (i32)(sizeof m19 / sizeof m19[0]), 2);
    /* The later declarations of m20 go through R3, but none has been seen yet. The type here is
       the written-out one, which gives the baseline for the same three uses under numbers 2020 to
       2022 and 2030 to 2032. */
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
    expect(2510, (i32)m25[1][2], 6);
    expect(2511, (i32)(sizeof m25[0] / sizeof m25[0][0]), 3);
    expect(2512, (i32)(sizeof m25 / sizeof m25[0]), 2);
    expect(2610, (i32)m26[1][2], 6);
    expect(2611, (i32)(sizeof m26[0] / sizeof m26[0][0]), 3);
    expect(2612, (i32)(sizeof m26 / sizeof m26[0]), 2);
    expect(2710, (i32)m27[1][2], 6);
    expect(2711, (i32)(sizeof m27[0] / sizeof m27[0][0]), 3);
}

/* Covers the first declarations from the row count of m27 to m40. For m29, m30, m35 and m36 both
   later declarations stand in a block, so these are their only uses at file-level type. */
static void uses_1_3(void)
{
    expect(2712, (i32)(sizeof m27 / sizeof m27[0]), 2);
    expect(2810, (i32)m28[1][2], 6);
    expect(2811, (i32)(sizeof m28[0] / sizeof m28[0][0]), 3);
    expect(2812, (i32)(sizeof m28 / sizeof m28[0]), 2);
    expect(2910, (i32)m29[1][2], 6);
    expect(2911, (i32)(sizeof m29[0] / sizeof m29[0][0]), 3);
    expect(2912, (i32)(sizeof m29 / sizeof m29[0]), 2);
    expect(3010, (i32)m30[1][2], 6);
    expect(3011, (i32)(sizeof m30[0] / sizeof m30[0][0]), 3);
    expect(3012, (i32)(sizeof m30 / sizeof m30[0]), 2);
    expect(3110, (i32)m31[1][2], 6);
    expect(3111, (i32)(sizeof m31[0] / sizeof m31[0][0]), 3);
    expect(3112, (i32)(sizeof m31 / sizeof m31[0]), 2);
    expect(3210, (i32)m32[1][2], 6);
    expect(3211, (i32)(sizeof m32[0] / sizeof m32[0][0]), 3);
    expect(3212, (i32)(sizeof m32 / sizeof m32[0]), 2);
    expect(3310, (i32)m33[1][2], 6);
    expect(3311, (i32)(sizeof m33[0] / sizeof m33[0][0]), 3);
    expect(3312, (i32)(sizeof m33 / sizeof m33[0]), 2);
    expect(3410, (i32)m34[1][2], 6);
    expect(3411, (i32)(sizeof m34[0] / sizeof m34[0][0]), 3);
    expect(3412, (i32)(sizeof m34 / sizeof m34[0]), 2);
    expect(3510, (i32)m35[1][2], 6);
    expect(3511, (i32)(sizeof m35[0] / sizeof m35[0][0]), 3);
    expect(3512, (i32)(sizeof m35 / sizeof m35[0]), 2);
    expect(3610, (i32)m36[1][2], 6);
    expect(3611, (i32)(sizeof m36[0] / sizeof m36[0][0]), 3);
    expect(3612, (i32)(sizeof m36 / sizeof m36[0]), 2);
    expect(3710, (i32)m37[1][2], 6);
    expect(3711, (i32)(sizeof m37[0] / sizeof m37[0][0]), 3);
    expect(3712, (i32)(sizeof m37 / sizeof m37[0]), 2);
    expect(3810, (i32)m38[1][2], 6);
    expect(3811, (i32)(sizeof m38[0] / sizeof m38[0][0]), 3);
    expect(3812, (i32)(sizeof m38 / sizeof m38[0]), 2);
    expect(3910, (i32)m39[1][2], 6);
    expect(3911, (i32)(sizeof m39[0] / sizeof m39[0][0]), 3);
    expect(3912, (i32)(sizeof m39 / sizeof m39[0]), 2);
    expect(4010, (i32)m40[1][2], 6);
    expect(4011, (i32)(sizeof m40[0] / sizeof m40[0][0]), 3);
    expect(4012, (i32)(sizeof m40 / sizeof m40[0]), 2);
}

/* Passes from the arrays defined with a written outer bound, up to m43, to those whose outer bound
   is left to the initializer, from m44 on. The wanted values stay the same, since both spellings
   must end in the same type. */
static void uses_1_4(void)
{
    expect(4110, (i32)m41[1][2], 6);
    expect(4111, (i32)(sizeof m41[0] / sizeof m41[0][0]), 3);
    expect(4112, (i32)(sizeof m41 / sizeof m41[0]), 2);
    expect(4210, (i32)m42[1][2], 6);
    expect(4211, (i32)(sizeof m42[0] / sizeof m42[0][0]), 3);
    expect(4212, (i32)(sizeof m42 / sizeof m42[0]), 2);
    expect(4310, (i32)m43[1][2], 6);
    expect(4311, (i32)(sizeof m43[0] / sizeof m43[0][0]), 3);
    expect(4312, (i32)(sizeof m43 / sizeof m43[0]), 2);
    /* The definition of m44 leaves out the outer bound. Its initializer has two inner lists, which
       makes the bound 2, and the type is complete at the end of that initializer. Only the outer
       bound may be left out: the 3 is needed because an array's elements must have a complete
       type. */
    expect(4410, (i32)m44[1][2], 6);
    expect(4411, (i32)(sizeof m44[0] / sizeof m44[0][0]), 3);
    /* This is the use that depends on the bound taken from the initializer: 6 / 3 = 2. Had the
       type stayed char [][3], sizeof m44 would be an error at compile time, not a wrong number at
       run time. */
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
}

/* Same three uses for the arrays whose rows were counted from the initializer, from the column
   count of m54 to that of m67. No later declaration is visible here, so nothing but the
   initializer can have supplied the 2. */
static void uses_1_5(void)
{
    expect(5411, (i32)(sizeof m54[0] / sizeof m54[0][0]), 3);
    expect(5412, (i32)(sizeof m54 / sizeof m54[0]), 2);
    expect(5510, (i32)m55[1][2], 6);
    expect(5511, (i32)(sizeof m55[0] / sizeof m55[0][0]), 3);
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
    expect(6110, (i32)m61[1][2], 6);
    expect(6111, (i32)(sizeof m61[0] / sizeof m61[0][0]), 3);
    expect(6112, (i32)(sizeof m61 / sizeof m61[0]), 2);
    expect(6210, (i32)m62[1][2], 6);
    expect(6211, (i32)(sizeof m62[0] / sizeof m62[0][0]), 3);
    expect(6212, (i32)(sizeof m62 / sizeof m62[0]), 2);
    expect(6310, (i32)m63[1][2], 6);
    expect(6311, (i32)(sizeof m63[0] / sizeof m63[0][0]), 3);
    expect(6312, (i32)(sizeof m63 / sizeof m63[0]), 2);
    expect(6410, (i32)m64[1][2], 6);
    expect(6411, (i32)(sizeof m64[0] / sizeof m64[0][0]), 3);
    expect(6412, (i32)(sizeof m64 / sizeof m64[0]), 2);
    expect(6510, (i32)m65[1][2], 6);
    expect(6511, (i32)(sizeof m65[0] / sizeof m65[0][0]), 3);
    expect(6512, (i32)(sizeof m65 / sizeof m65[0]), 2);
    expect(6610, (i32)m66[1][2], 6);
    expect(6611, (i32)(sizeof m66[0] / sizeof m66[0][0]), 3);
    expect(6612, (i32)(sizeof m66 / sizeof m66[0]), 2);
    expect(6710, (i32)m67[1][2], 6);
    expect(6711, (i32)(sizeof m67[0] / sizeof m67[0][0]), 3);
}

/* Ends the uses after the first declaration with the row count of m67 and arrays m68 to m79. The
   second declarations start right below, so a use added for the first declaration has to go above
   that point. */
static void uses_1_6(void)
{
    expect(6712, (i32)(sizeof m67 / sizeof m67[0]), 2);
    expect(6810, (i32)m68[1][2], 6);
    expect(6811, (i32)(sizeof m68[0] / sizeof m68[0][0]), 3);
    expect(6812, (i32)(sizeof m68 / sizeof m68[0]), 2);
    expect(6910, (i32)m69[1][2], 6);
    expect(6911, (i32)(sizeof m69[0] / sizeof m69[0][0]), 3);
    expect(6912, (i32)(sizeof m69 / sizeof m69[0]), 2);
    expect(7010, (i32)m70[1][2], 6);
    expect(7011, (i32)(sizeof m70[0] / sizeof m70[0][0]), 3);
    expect(7012, (i32)(sizeof m70 / sizeof m70[0]), 2);
    expect(7110, (i32)m71[1][2], 6);
    expect(7111, (i32)(sizeof m71[0] / sizeof m71[0][0]), 3);
    expect(7112, (i32)(sizeof m71 / sizeof m71[0]), 2);
    expect(7210, (i32)m72[1][2], 6);
    expect(7211, (i32)(sizeof m72[0] / sizeof m72[0][0]), 3);
    expect(7212, (i32)(sizeof m72 / sizeof m72[0]), 2);
    expect(7310, (i32)m73[1][2], 6);
    expect(7311, (i32)(sizeof m73[0] / sizeof m73[0][0]), 3);
    expect(7312, (i32)(sizeof m73 / sizeof m73[0]), 2);
    expect(7410, (i32)m74[1][2], 6);
    expect(7411, (i32)(sizeof m74[0] / sizeof m74[0][0]), 3);
    expect(7412, (i32)(sizeof m74 / sizeof m74[0]), 2);
    expect(7510, (i32)m75[1][2], 6);
    expect(7511, (i32)(sizeof m75[0] / sizeof m75[0][0]), 3);
    expect(7512, (i32)(sizeof m75 / sizeof m75[0]), 2);
    expect(7610, (i32)m76[1][2], 6);
    expect(7611, (i32)(sizeof m76[0] / sizeof m76[0][0]), 3);
    expect(7612, (i32)(sizeof m76 / sizeof m76[0]), 2);
    expect(7710, (i32)m77[1][2], 6);
    expect(7711, (i32)(sizeof m77[0] / sizeof m77[0][0]), 3);
    expect(7712, (i32)(sizeof m77 / sizeof m77[0]), 2);
    expect(7810, (i32)m78[1][2], 6);
    expect(7811, (i32)(sizeof m78[0] / sizeof m78[0][0]), 3);
    expect(7812, (i32)(sizeof m78 / sizeof m78[0]), 2);
    expect(7910, (i32)m79[1][2], 6);
    expect(7911, (i32)(sizeof m79[0] / sizeof m79[0][0]), 3);
    expect(7912, (i32)(sizeof m79 / sizeof m79[0]), 2);
}

/* The initializer makes this the actual definition of m1. The tentative definition above it and
   the one further down then count as plain declarations of the same object, and the bounds must
   agree in all three. */
char m1[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* Arrays m2 to m7 are defined here without the outer bound. Two sources give the same 2: the
   earlier tentative definition and the two inner lists. A third inner list would make the type
   char [3][3], which is not compatible with the first declaration. */
char m2[][3] = {{1, 2, 3}, {4, 5, 6}};
char m3[][3] = {{1, 2, 3}, {4, 5, 6}};
char m4[][3] = {{1, 2, 3}, {4, 5, 6}};
char m5[][3] = {{1, 2, 3}, {4, 5, 6}};
char m6[][3] = {{1, 2, 3}, {4, 5, 6}};
char m7[][3] = {{1, 2, 3}, {4, 5, 6}};
/* For m8 to m13 a declaration without the outer bound follows the complete definition. The
   composite type takes the known bound, so the array stays char [2][3]. Replacing the old type
   with this one would lose the 2 and make sizeof m8 invalid. */
extern char m8[][3];
extern char m9[][3];
extern char m10[][3];
extern char m11[][3];
extern char m12[][3];
extern char m13[][3];
/* Arrays m14 to m19 repeat both bounds. Nothing new is learned, and the composite of two equal
   types is that same type. */
extern char m14[2][3];
extern char m15[2][3];
extern char m16[2][3];
extern char m17[2][3];
extern char m18[2][3];
extern char m19[2][3];
/* Arrays m20 to m25 are declared again through R3. The compiler has to see through the typedef to
   find char [2][3] and accept the redeclaration. The gap up to m38 is filled in the functions
   below, where m26 to m37 get their second declaration as an extern inside a block. */
extern R3 m20[2];
extern R3 m21[2];
extern R3 m22[2];
extern R3 m23[2];
extern R3 m24[2];
extern R3 m25[2];
/* With neither extern nor an initializer this is a tentative definition. As m38 already has its
   initialized definition, it adds no second object and doesn't reset the contents to zero. An
   initializer here would be a redefinition. */
char m38[2][3];
char m39[2][3];
char m40[2][3];
char m41[2][3];
char m42[2][3];
char m43[2][3];
/* Neither of the two declarations of m44 to m49 seen so far writes the outer bound. The 2 comes
   from the initializer of the definition, and it has to survive a redeclaration that is silent
   about it. */
extern char m44[][3];
extern char m45[][3];
extern char m46[][3];
extern char m47[][3];
extern char m48[][3];
extern char m49[][3];
/* Here the bound is written out for m50 to m55 after it was worked out from the initializer. The
   written 2 must match the counted 2, otherwise the declarations would conflict. */
extern char m50[2][3];
extern char m51[2][3];
extern char m52[2][3];
extern char m53[2][3];
extern char m54[2][3];
extern char m55[2][3];
/* Joins the two indirect spellings for m56 to m61: a bound counted from the initializer and a row
   type hidden behind R3. Arrays m62 to m73 come next in the functions, as block declarations. */
extern R3 m56[2];
extern R3 m57[2];
extern R3 m58[2];
extern R3 m59[2];
extern R3 m60[2];
extern R3 m61[2];
/* Tentative definitions of m74 to m79 after definitions that left out the outer bound. As with
   m38, the initialized object stays the only one. */
char m74[2][3];
char m75[2][3];
char m76[2][3];
char m77[2][3];
char m78[2][3];
char m79[2][3];

/* Repeats the three uses with the second file-level declarations in view. The tens digit of the
   number is now 2, so 120 is the same use as 110, one declaration later. */
static void uses_2_1(void)
{
    expect(120, (i32)m1[1][2], 6);
    expect(121, (i32)(sizeof m1[0] / sizeof m1[0][0]), 3);
    expect(122, (i32)(sizeof m1 / sizeof m1[0]), 2);
    expect(220, (i32)m2[1][2], 6);
    expect(221, (i32)(sizeof m2[0] / sizeof m2[0][0]), 3);
    /* For m2 the last declaration seen has no written outer bound. The type is nevertheless char
       [2][3], both from its initializer and from the tentative definition before it, so the count
       is 6 / 3 = 2. */
    expect(222, (i32)(sizeof m2 / sizeof m2[0]), 2);
    expect(320, (i32)m3[1][2], 6);
    expect(321, (i32)(sizeof m3[0] / sizeof m3[0][0]), 3);
    expect(322, (i32)(sizeof m3 / sizeof m3[0]), 2);
    expect(420, (i32)m4[1][2], 6);
    expect(421, (i32)(sizeof m4[0] / sizeof m4[0][0]), 3);
    expect(422, (i32)(sizeof m4 / sizeof m4[0]), 2);
    expect(520, (i32)m5[1][2], 6);
    expect(521, (i32)(sizeof m5[0] / sizeof m5[0][0]), 3);
    expect(522, (i32)(sizeof m5 / sizeof m5[0]), 2);
    expect(620, (i32)m6[1][2], 6);
    expect(621, (i32)(sizeof m6[0] / sizeof m6[0][0]), 3);
    expect(622, (i32)(sizeof m6 / sizeof m6[0]), 2);
    expect(720, (i32)m7[1][2], 6);
    expect(721, (i32)(sizeof m7[0] / sizeof m7[0][0]), 3);
    expect(722, (i32)(sizeof m7 / sizeof m7[0]), 2);
    expect(820, (i32)m8[1][2], 6);
    expect(821, (i32)(sizeof m8[0] / sizeof m8[0][0]), 3);
    /* The most recent declaration of m8 is extern char [][3]. The row count can only be formed if
       the compiler has merged it with the definition, because that declaration alone leaves the
       type incomplete. */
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
    expect(1220, (i32)m12[1][2], 6);
    expect(1221, (i32)(sizeof m12[0] / sizeof m12[0][0]), 3);
    expect(1222, (i32)(sizeof m12 / sizeof m12[0]), 2);
    expect(1320, (i32)m13[1][2], 6);
    expect(1321, (i32)(sizeof m13[0] / sizeof m13[0][0]), 3);
    expect(1322, (i32)(sizeof m13 / sizeof m13[0]), 2);
    expect(1420, (i32)m14[1][2], 6);
}

/* Finishes the file-level second declarations up to m25 and starts on those made in a block, with
   m26. It stops after 38 calls: the block of m27 would bring three more, and a block's uses stay
   together because its locals end with it. */
static void uses_2_2(void)
{
    expect(1421, (i32)(sizeof m14[0] / sizeof m14[0][0]), 3);
    expect(1422, (i32)(sizeof m14 / sizeof m14[0]), 2);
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
    expect(2020, (i32)m20[1][2], 6);
    /* Through R3, m20[0] is an object of type char [3], so the division 3 / 1 gives the 3 hidden
       in the typedef. The row count below then uses the 2 from the declarator. */
    expect(2021, (i32)(sizeof m20[0] / sizeof m20[0][0]), 3);
    expect(2022, (i32)(sizeof m20 / sizeof m20[0]), 2);
    expect(2120, (i32)m21[1][2], 6);
    expect(2121, (i32)(sizeof m21[0] / sizeof m21[0][0]), 3);
    expect(2122, (i32)(sizeof m21 / sizeof m21[0]), 2);
    expect(2220, (i32)m22[1][2], 6);
    expect(2221, (i32)(sizeof m22[0] / sizeof m22[0][0]), 3);
    expect(2222, (i32)(sizeof m22 / sizeof m22[0]), 2);
    expect(2320, (i32)m23[1][2], 6);
    expect(2321, (i32)(sizeof m23[0] / sizeof m23[0][0]), 3);
    expect(2322, (i32)(sizeof m23 / sizeof m23[0]), 2);
    expect(2420, (i32)m24[1][2], 6);
    expect(2421, (i32)(sizeof m24[0] / sizeof m24[0][0]), 3);
    expect(2422, (i32)(sizeof m24 / sizeof m24[0]), 2);
    expect(2520, (i32)m25[1][2], 6);
    expect(2521, (i32)(sizeof m25[0] / sizeof m25[0][0]), 3);
    expect(2522, (i32)(sizeof m25 / sizeof m25[0]), 2);
    {
        /* An extern declaration in a block names the file-level object and creates no local one.
           The earlier declaration of m26 is visible here, so the type inside the block is the
           composite of char [2][3] and char [][3], which is char [2][3]. */
        extern char m26[][3];
        /* The uses are taken as initializers of locals, not as arguments of expect. In C89 a
           block's declarations must come before its statements, and this form lets a use stand
           directly after a declaration, even when another declaration follows. The local's name
           carries the number of the use. */
        i32 w2620 = (i32)m26[1][2];
        i32 w2621 = (i32)(sizeof m26[0] / sizeof m26[0][0]);
        /* Needs the bound from outside the block. From the block's own declaration alone the size
           of m26 would be unknown, and with the composite type it is 6 / 3 = 2. */
        i32 w2622 = (i32)(sizeof m26 / sizeof m26[0]);
        expect(2620, w2620, 6);
        expect(2621, w2621, 3);
        expect(2622, w2622, 2);
    }
}

/* Second declarations made in a block, for m27 to m35. Each array has its own block, so that its
   extern declaration and locals end before the next array starts. Where the third declaration is
   in a block as well, the same block holds it. */
static void uses_2_3(void)
{
    {
        extern char m27[][3];
        i32 w2720 = (i32)m27[1][2];
        i32 w2721 = (i32)(sizeof m27[0] / sizeof m27[0][0]);
        i32 w2722 = (i32)(sizeof m27 / sizeof m27[0]);
        expect(2720, w2720, 6);
        expect(2721, w2721, 3);
        expect(2722, w2722, 2);
    }
    {
        extern char m28[][3];
        i32 w2820 = (i32)m28[1][2];
        i32 w2821 = (i32)(sizeof m28[0] / sizeof m28[0][0]);
        i32 w2822 = (i32)(sizeof m28 / sizeof m28[0]);
        expect(2820, w2820, 6);
        expect(2821, w2821, 3);
        expect(2822, w2822, 2);
    }
    {
        /* Sequence 29 has its second and third declarations in this one block, so this block
           checks both stages. Numbers 2920 to 2922 belong to the first extern, 2930 to 2932 to the
           second, and the uses_3 functions skip this array. */
        extern char m29[][3];
        i32 w2920 = (i32)m29[1][2];
        i32 w2921 = (i32)(sizeof m29[0] / sizeof m29[0][0]);
        i32 w2922 = (i32)(sizeof m29 / sizeof m29[0]);
        /* The same identifier may be declared twice in one block because both declarations have
           external linkage. Without extern this would be a second local of the same name, which is
           an error. */
        extern char m29[][3];
        i32 w2930 = (i32)m29[1][2];
        i32 w2931 = (i32)(sizeof m29[0] / sizeof m29[0][0]);
        /* Neither declaration in the block states the row count. The 2 has to pass from the
           file-level definition through the first extern and then through the second. */
        i32 w2932 = (i32)(sizeof m29 / sizeof m29[0]);
        /* The calls come after both sets of values have been stored. The order of the locals has
           already fixed which declaration each value belongs to, so calling expect late changes
           nothing in what is checked. */
        expect(2920, w2920, 6);
        expect(2921, w2921, 3);
        expect(2922, w2922, 2);
        expect(2930, w2930, 6);
        expect(2931, w2931, 3);
        expect(2932, w2932, 2);
    }
    {
        extern char m30[][3];
        i32 w3020 = (i32)m30[1][2];
        i32 w3021 = (i32)(sizeof m30[0] / sizeof m30[0][0]);
        i32 w3022 = (i32)(sizeof m30 / sizeof m30[0]);
        /* The second extern adds the bound that the first one left out. As the definition of m30
           had supplied it from the start, the values before and after this line must be equal. */
        extern char m30[2][3];
        i32 w3030 = (i32)m30[1][2];
        i32 w3031 = (i32)(sizeof m30[0] / sizeof m30[0][0]);
        i32 w3032 = (i32)(sizeof m30 / sizeof m30[0]);
        expect(3020, w3020, 6);
        expect(3021, w3021, 3);
        expect(3022, w3022, 2);
        expect(3030, w3030, 6);
        expect(3031, w3031, 3);
        expect(3032, w3032, 2);
    }
    {
        extern char m31[][3];
        i32 w3120 = (i32)m31[1][2];
        i32 w3121 = (i32)(sizeof m31[0] / sizeof m31[0][0]);
        i32 w3122 = (i32)(sizeof m31 / sizeof m31[0]);
        expect(3120, w3120, 6);
        expect(3121, w3121, 3);
        expect(3122, w3122, 2);
    }
    {
        /* Here the block's declaration is as complete as the file-level definition. The
           declaration that leaves out the outer bound comes third for m32, at file level after
           this function. */
        extern char m32[2][3];
        i32 w3220 = (i32)m32[1][2];
        i32 w3221 = (i32)(sizeof m32[0] / sizeof m32[0][0]);
        i32 w3222 = (i32)(sizeof m32 / sizeof m32[0]);
        expect(3220, w3220, 6);
        expect(3221, w3221, 3);
        expect(3222, w3222, 2);
    }
    {
        extern char m33[2][3];
        i32 w3320 = (i32)m33[1][2];
        i32 w3321 = (i32)(sizeof m33[0] / sizeof m33[0][0]);
        i32 w3322 = (i32)(sizeof m33 / sizeof m33[0]);
        expect(3320, w3320, 6);
        expect(3321, w3321, 3);
        expect(3322, w3322, 2);
    }
    {
        extern char m34[2][3];
        i32 w3420 = (i32)m34[1][2];
        i32 w3421 = (i32)(sizeof m34[0] / sizeof m34[0][0]);
        i32 w3422 = (i32)(sizeof m34 / sizeof m34[0]);
        expect(3420, w3420, 6);
        expect(3421, w3421, 3);
        expect(3422, w3422, 2);
    }
    {
        extern char m35[2][3];
        i32 w3520 = (i32)m35[1][2];
        i32 w3521 = (i32)(sizeof m35[0] / sizeof m35[0][0]);
        i32 w3522 = (i32)(sizeof m35 / sizeof m35[0]);
        /* The reverse of the order used for m30: a complete declaration, then one without the
           outer bound, in the same scope. The later one must not take away the 2 that the earlier
           one states, so w3532 is still 6 / 3 = 2. */
        extern char m35[][3];
        i32 w3530 = (i32)m35[1][2];
        i32 w3531 = (i32)(sizeof m35[0] / sizeof m35[0][0]);
        i32 w3532 = (i32)(sizeof m35 / sizeof m35[0]);
        expect(3520, w3520, 6);
        expect(3521, w3521, 3);
        expect(3522, w3522, 2);
        expect(3530, w3530, 6);
        expect(3531, w3531, 3);
        expect(3532, w3532, 2);
    }
}

/* Ends the block declarations of the first large group with m36 and m37, then returns to
   file-level ones from m38 on. Uses of both kinds can share a function because a block's extern is
   out of scope after its closing brace. */
static void uses_2_4(void)
{
    {
        extern char m36[2][3];
        i32 w3620 = (i32)m36[1][2];
        i32 w3621 = (i32)(sizeof m36[0] / sizeof m36[0][0]);
        i32 w3622 = (i32)(sizeof m36 / sizeof m36[0]);
        /* An exact repeat within the block. It leaves the type alone and must not reserve storage
           of its own: w3630 still reads the 6 from the file-level object. */
        extern char m36[2][3];
        i32 w3630 = (i32)m36[1][2];
        i32 w3631 = (i32)(sizeof m36[0] / sizeof m36[0][0]);
        i32 w3632 = (i32)(sizeof m36 / sizeof m36[0]);
        expect(3620, w3620, 6);
        expect(3621, w3621, 3);
        expect(3622, w3622, 2);
        expect(3630, w3630, 6);
        expect(3631, w3631, 3);
        expect(3632, w3632, 2);
    }
    {
        extern char m37[2][3];
        i32 w3720 = (i32)m37[1][2];
        i32 w3721 = (i32)(sizeof m37[0] / sizeof m37[0][0]);
        i32 w3722 = (i32)(sizeof m37 / sizeof m37[0]);
        expect(3720, w3720, 6);
        expect(3721, w3721, 3);
        expect(3722, w3722, 2);
    }
    /* The last declaration of m38 before this use is a tentative definition. Reading 6 shows that
       the initialized contents are still in place. A separate zero-filled object would give 0. */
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
    expect(4420, (i32)m44[1][2], 6);
    expect(4421, (i32)(sizeof m44[0] / sizeof m44[0][0]), 3);
    /* After two declarations without a written outer bound, this is again a use that rests on the
       count of inner lists in the initializer: two lists, so 6 / 3 = 2. */
    expect(4422, (i32)(sizeof m44 / sizeof m44[0]), 2);
    expect(4520, (i32)m45[1][2], 6);
    expect(4521, (i32)(sizeof m45[0] / sizeof m45[0][0]), 3);
    expect(4522, (i32)(sizeof m45 / sizeof m45[0]), 2);
    expect(4620, (i32)m46[1][2], 6);
    expect(4621, (i32)(sizeof m46[0] / sizeof m46[0][0]), 3);
    expect(4622, (i32)(sizeof m46 / sizeof m46[0]), 2);
    expect(4720, (i32)m47[1][2], 6);
    expect(4721, (i32)(sizeof m47[0] / sizeof m47[0][0]), 3);
    expect(4722, (i32)(sizeof m47 / sizeof m47[0]), 2);
    expect(4820, (i32)m48[1][2], 6);
}

/* Uses after the second declaration for the arrays whose definition left out the outer bound, from
   m48 to m61. The second declarations go from the open form through the written bound to R3, and
   the wanted values stay at 6, 3 and 2. */
static void uses_2_5(void)
{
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
    expect(5220, (i32)m52[1][2], 6);
    expect(5221, (i32)(sizeof m52[0] / sizeof m52[0][0]), 3);
    expect(5222, (i32)(sizeof m52 / sizeof m52[0]), 2);
    expect(5320, (i32)m53[1][2], 6);
    expect(5321, (i32)(sizeof m53[0] / sizeof m53[0][0]), 3);
    expect(5322, (i32)(sizeof m53 / sizeof m53[0]), 2);
    expect(5420, (i32)m54[1][2], 6);
    expect(5421, (i32)(sizeof m54[0] / sizeof m54[0][0]), 3);
    expect(5422, (i32)(sizeof m54 / sizeof m54[0]), 2);
    expect(5520, (i32)m55[1][2], 6);
    expect(5521, (i32)(sizeof m55[0] / sizeof m55[0][0]), 3);
    expect(5522, (i32)(sizeof m55 / sizeof m55[0]), 2);
    expect(5620, (i32)m56[1][2], 6);
    expect(5621, (i32)(sizeof m56[0] / sizeof m56[0][0]), 3);
    /* The 2 of m56 comes from the initializer and again from the declarator of R3 m56[2]. The
       divisor, 3, is the size of the typedef's row. */
    expect(5622, (i32)(sizeof m56 / sizeof m56[0]), 2);
    expect(5720, (i32)m57[1][2], 6);
    expect(5721, (i32)(sizeof m57[0] / sizeof m57[0][0]), 3);
    expect(5722, (i32)(sizeof m57 / sizeof m57[0]), 2);
    expect(5820, (i32)m58[1][2], 6);
    expect(5821, (i32)(sizeof m58[0] / sizeof m58[0][0]), 3);
    expect(5822, (i32)(sizeof m58 / sizeof m58[0]), 2);
    expect(5920, (i32)m59[1][2], 6);
    expect(5921, (i32)(sizeof m59[0] / sizeof m59[0][0]), 3);
    expect(5922, (i32)(sizeof m59 / sizeof m59[0]), 2);
    expect(6020, (i32)m60[1][2], 6);
    expect(6021, (i32)(sizeof m60[0] / sizeof m60[0][0]), 3);
    expect(6022, (i32)(sizeof m60 / sizeof m60[0]), 2);
    expect(6120, (i32)m61[1][2], 6);
    expect(6121, (i32)(sizeof m61[0] / sizeof m61[0][0]), 3);
}

/* Begins with the row count left over from m61, then goes through the block declarations of m62 to
   m71. Unlike the blocks of m26 to m37, these follow definitions whose outer bound was taken from
   the initializer, so that derived bound has to be visible in the inner scope too. */
static void uses_2_6(void)
{
    expect(6122, (i32)(sizeof m61 / sizeof m61[0]), 2);
    {
        extern char m62[][3];
        i32 w6220 = (i32)m62[1][2];
        i32 w6221 = (i32)(sizeof m62[0] / sizeof m62[0][0]);
        /* No declaration of m62 has written the 2 so far. It was derived at the end of the
           file-level initializer and reaches this block through the composite type: 6 / 3 = 2. */
        i32 w6222 = (i32)(sizeof m62 / sizeof m62[0]);
        expect(6220, w6220, 6);
        expect(6221, w6221, 3);
        expect(6222, w6222, 2);
    }
    {
        extern char m63[][3];
        i32 w6320 = (i32)m63[1][2];
        i32 w6321 = (i32)(sizeof m63[0] / sizeof m63[0][0]);
        i32 w6322 = (i32)(sizeof m63 / sizeof m63[0]);
        expect(6320, w6320, 6);
        expect(6321, w6321, 3);
        expect(6322, w6322, 2);
    }
    {
        extern char m64[][3];
        i32 w6420 = (i32)m64[1][2];
        i32 w6421 = (i32)(sizeof m64[0] / sizeof m64[0][0]);
        i32 w6422 = (i32)(sizeof m64 / sizeof m64[0]);
        expect(6420, w6420, 6);
        expect(6421, w6421, 3);
        expect(6422, w6422, 2);
    }
    {
        /* Three declarations in a row leave out the outer bound of m65: the definition and both
           externs of this block. Only the two inner lists of the initializer supply it. */
        extern char m65[][3];
        i32 w6520 = (i32)m65[1][2];
        i32 w6521 = (i32)(sizeof m65[0] / sizeof m65[0][0]);
        i32 w6522 = (i32)(sizeof m65 / sizeof m65[0]);
        extern char m65[][3];
        i32 w6530 = (i32)m65[1][2];
        i32 w6531 = (i32)(sizeof m65[0] / sizeof m65[0][0]);
        i32 w6532 = (i32)(sizeof m65 / sizeof m65[0]);
        expect(6520, w6520, 6);
        expect(6521, w6521, 3);
        expect(6522, w6522, 2);
        expect(6530, w6530, 6);
        expect(6531, w6531, 3);
        expect(6532, w6532, 2);
    }
    {
        extern char m66[][3];
        i32 w6620 = (i32)m66[1][2];
        i32 w6621 = (i32)(sizeof m66[0] / sizeof m66[0][0]);
        i32 w6622 = (i32)(sizeof m66 / sizeof m66[0]);
        /* First place where the 2 of m66 is written out. It has to agree with the bound counted
           from the initializer, and the three uses that follow must give what they gave before it. */
        extern char m66[2][3];
        i32 w6630 = (i32)m66[1][2];
        i32 w6631 = (i32)(sizeof m66[0] / sizeof m66[0][0]);
        i32 w6632 = (i32)(sizeof m66 / sizeof m66[0]);
        expect(6620, w6620, 6);
        expect(6621, w6621, 3);
        expect(6622, w6622, 2);
        expect(6630, w6630, 6);
        expect(6631, w6631, 3);
        expect(6632, w6632, 2);
    }
    {
        extern char m67[][3];
        i32 w6720 = (i32)m67[1][2];
        i32 w6721 = (i32)(sizeof m67[0] / sizeof m67[0][0]);
        i32 w6722 = (i32)(sizeof m67 / sizeof m67[0]);
        expect(6720, w6720, 6);
        expect(6721, w6721, 3);
        expect(6722, w6722, 2);
    }
    {
        extern char m68[2][3];
        i32 w6820 = (i32)m68[1][2];
        i32 w6821 = (i32)(sizeof m68[0] / sizeof m68[0][0]);
        i32 w6822 = (i32)(sizeof m68 / sizeof m68[0]);
        expect(6820, w6820, 6);
        expect(6821, w6821, 3);
        expect(6822, w6822, 2);
    }
    {
        extern char m69[2][3];
        i32 w6920 = (i32)m69[1][2];
        i32 w6921 = (i32)(sizeof m69[0] / sizeof m69[0][0]);
        i32 w6922 = (i32)(sizeof m69 / sizeof m69[0]);
        expect(6920, w6920, 6);
        expect(6921, w6921, 3);
        expect(6922, w6922, 2);
    }
    {
        extern char m70[2][3];
        i32 w7020 = (i32)m70[1][2];
        i32 w7021 = (i32)(sizeof m70[0] / sizeof m70[0][0]);
        i32 w7022 = (i32)(sizeof m70 / sizeof m70[0]);
        expect(7020, w7020, 6);
        expect(7021, w7021, 3);
        expect(7022, w7022, 2);
    }
    {
        extern char m71[2][3];
        i32 w7120 = (i32)m71[1][2];
        i32 w7121 = (i32)(sizeof m71[0] / sizeof m71[0][0]);
        i32 w7122 = (i32)(sizeof m71 / sizeof m71[0]);
        /* The written bound of the line above and the counted bound of the definition are both
           known by now, and this open form must discard neither. The uses after it are numbered as
           the third declaration of m71. */
        extern char m71[][3];
        i32 w7130 = (i32)m71[1][2];
        i32 w7131 = (i32)(sizeof m71[0] / sizeof m71[0][0]);
        i32 w7132 = (i32)(sizeof m71 / sizeof m71[0]);
        expect(7120, w7120, 6);
        expect(7121, w7121, 3);
        expect(7122, w7122, 2);
        expect(7130, w7130, 6);
        expect(7131, w7131, 3);
        expect(7132, w7132, 2);
    }
}

/* Last uses after a second declaration: the block arrays m72 and m73, then the tentative
   definitions m74 to m79. The third file-level declarations start directly after it. */
static void uses_2_7(void)
{
    {
        extern char m72[2][3];
        i32 w7220 = (i32)m72[1][2];
        i32 w7221 = (i32)(sizeof m72[0] / sizeof m72[0][0]);
        i32 w7222 = (i32)(sizeof m72 / sizeof m72[0]);
        /* The same complete declaration twice in one block after an open definition. The numbers
           change from 722x to 723x at this point, so a value that goes wrong can be traced to one
           of the two declarations. */
        extern char m72[2][3];
        i32 w7230 = (i32)m72[1][2];
        i32 w7231 = (i32)(sizeof m72[0] / sizeof m72[0][0]);
        i32 w7232 = (i32)(sizeof m72 / sizeof m72[0]);
        expect(7220, w7220, 6);
        expect(7221, w7221, 3);
        expect(7222, w7222, 2);
        expect(7230, w7230, 6);
        expect(7231, w7231, 3);
        expect(7232, w7232, 2);
    }
    {
        extern char m73[2][3];
        i32 w7320 = (i32)m73[1][2];
        i32 w7321 = (i32)(sizeof m73[0] / sizeof m73[0][0]);
        i32 w7322 = (i32)(sizeof m73 / sizeof m73[0]);
        expect(7320, w7320, 6);
        expect(7321, w7321, 3);
        expect(7322, w7322, 2);
    }
    /* A tentative definition with both bounds follows a definition without the outer one. The
       object keeps its initializer, so the last element is still 6. */
    expect(7420, (i32)m74[1][2], 6);
    expect(7421, (i32)(sizeof m74[0] / sizeof m74[0][0]), 3);
    expect(7422, (i32)(sizeof m74 / sizeof m74[0]), 2);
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
}

/* Third file-level declarations. From m2 on the forms repeat every six arrays: open bound, written
   bound, R3, two block forms and a tentative definition. The two block forms are written in the
   uses_3 functions, which is why this list jumps from m4 to m7 and from m10 to m13. */
char m1[2][3];
/* By now m2 has had a bound from its tentative definition and from its initializer. This open
   declaration comes last, so it checks that the most recent declaration doesn't simply win. */
extern char m2[][3];
extern char m3[2][3];
extern R3 m4[2];
/* This gives m7 a tentative definition on both sides of its initialized one. Any number of them is
   allowed for one object as long as the types are compatible and only one has an initializer. */
char m7[2][3];
extern char m8[][3];
extern char m9[2][3];
extern R3 m10[2];
char m13[2][3];
extern char m14[][3];
extern char m15[2][3];
extern R3 m16[2];
char m19[2][3];
extern char m20[][3];
extern char m21[2][3];
extern R3 m22[2];
char m25[2][3];
/* The second declaration of m26 was inside a block of uses_2_2 and is out of scope here. This line
   is merged with the file-level definition, which is what supplies the 2. */
extern char m26[][3];
extern char m27[2][3];
extern R3 m28[2];
/* The list goes from m28 to m31 because m29 and m30 received their third declaration inside the
   block that holds their second. The same holds for m35 and m36, m65 and m66, and m71 and m72. */
char m31[2][3];
extern char m32[][3];
extern char m33[2][3];
extern R3 m34[2];
char m37[2][3];
extern char m38[][3];
extern char m39[2][3];
extern R3 m40[2];
char m43[2][3];
/* For m44 this is the third declaration at file level without a written outer bound. The bound
   from the initializer is the only one there is, and the uses numbered 443x depend on it. */
extern char m44[][3];
extern char m45[2][3];
extern R3 m46[2];
char m49[2][3];
extern char m50[][3];
extern char m51[2][3];
extern R3 m52[2];
char m55[2][3];
extern char m56[][3];
extern char m57[2][3];
extern R3 m58[2];
char m61[2][3];
/* Follows an open definition and an open block declaration. The block's declaration has ended, so
   the 2 again comes from the initializer of the definition. */
extern char m62[][3];
extern char m63[2][3];
extern R3 m64[2];
char m67[2][3];
extern char m68[][3];
extern char m69[2][3];
extern R3 m70[2];
char m73[2][3];
extern char m74[][3];
extern char m75[2][3];
extern R3 m76[2];
char m79[2][3];

/* Uses after the third declaration, with a tens digit of 3. The arrays whose third declaration is
   a block extern get it right here, next to their uses; the others rely on the list above. */
static void uses_3_1(void)
{
    expect(130, (i32)m1[1][2], 6);
    expect(131, (i32)(sizeof m1[0] / sizeof m1[0][0]), 3);
    expect(132, (i32)(sizeof m1 / sizeof m1[0]), 2);
    expect(230, (i32)m2[1][2], 6);
    expect(231, (i32)(sizeof m2[0] / sizeof m2[0][0]), 3);
    /* The declarations of m2 read, in order, as bound written, bound counted and bound left out.
       The result has to be the same 2 after each, as in numbers 212, 222 and 232. */
    expect(232, (i32)(sizeof m2 / sizeof m2[0]), 2);
    expect(330, (i32)m3[1][2], 6);
    expect(331, (i32)(sizeof m3[0] / sizeof m3[0][0]), 3);
    expect(332, (i32)(sizeof m3 / sizeof m3[0]), 2);
    expect(430, (i32)m4[1][2], 6);
    expect(431, (i32)(sizeof m4[0] / sizeof m4[0][0]), 3);
    expect(432, (i32)(sizeof m4 / sizeof m4[0]), 2);
    {
        /* Third declaration of m5. The two before it are at file level, a tentative definition and
           an initialized one, and both are visible here, so the open form in the block takes its
           bound from their composite type. */
        extern char m5[][3];
        i32 w530 = (i32)m5[1][2];
        i32 w531 = (i32)(sizeof m5[0] / sizeof m5[0][0]);
        i32 w532 = (i32)(sizeof m5 / sizeof m5[0]);
        expect(530, w530, 6);
        expect(531, w531, 3);
        expect(532, w532, 2);
    }
    {
        /* Same place in the sequence as for m5 but with the bound written out, so here the block's
           declaration alone would be enough for the size uses. */
        extern char m6[2][3];
        i32 w630 = (i32)m6[1][2];
        i32 w631 = (i32)(sizeof m6[0] / sizeof m6[0][0]);
        i32 w632 = (i32)(sizeof m6 / sizeof m6[0]);
        expect(630, w630, 6);
        expect(631, w631, 3);
        expect(632, w632, 2);
    }
    /* A definition lies between two tentative ones for m7. The value 6 shows that the last of them
       neither cleared nor replaced the initialized object. */
    expect(730, (i32)m7[1][2], 6);
    expect(731, (i32)(sizeof m7[0] / sizeof m7[0][0]), 3);
    expect(732, (i32)(sizeof m7 / sizeof m7[0]), 2);
    expect(830, (i32)m8[1][2], 6);
    expect(831, (i32)(sizeof m8[0] / sizeof m8[0][0]), 3);
    expect(832, (i32)(sizeof m8 / sizeof m8[0]), 2);
    expect(930, (i32)m9[1][2], 6);
    expect(931, (i32)(sizeof m9[0] / sizeof m9[0][0]), 3);
    expect(932, (i32)(sizeof m9 / sizeof m9[0]), 2);
    expect(1030, (i32)m10[1][2], 6);
    expect(1031, (i32)(sizeof m10[0] / sizeof m10[0][0]), 3);
    expect(1032, (i32)(sizeof m10 / sizeof m10[0]), 2);
    {
        /* Two open declarations follow the definition of m11, one at file level and one in this
           block. The bound written in the definition has to pass through both, across the change
           of scope. */
        extern char m11[][3];
        i32 w1130 = (i32)m11[1][2];
        i32 w1131 = (i32)(sizeof m11[0] / sizeof m11[0][0]);
        i32 w1132 = (i32)(sizeof m11 / sizeof m11[0]);
        expect(1130, w1130, 6);
        expect(1131, w1131, 3);
        expect(1132, w1132, 2);
    }
    {
        extern char m12[2][3];
        i32 w1230 = (i32)m12[1][2];
        i32 w1231 = (i32)(sizeof m12[0] / sizeof m12[0][0]);
        i32 w1232 = (i32)(sizeof m12 / sizeof m12[0]);
        expect(1230, w1230, 6);
        expect(1231, w1231, 3);
        expect(1232, w1232, 2);
    }
    expect(1330, (i32)m13[1][2], 6);
    expect(1331, (i32)(sizeof m13[0] / sizeof m13[0][0]), 3);
    expect(1332, (i32)(sizeof m13 / sizeof m13[0]), 2);
    expect(1430, (i32)m14[1][2], 6);
}

/* Carries on from the column count of m14 to that of m27. Both m26 and m27 had their second
   declaration inside a function, and their uses here are made with the file-level type that
   applies after those blocks have ended. */
static void uses_3_2(void)
{
    expect(1431, (i32)(sizeof m14[0] / sizeof m14[0][0]), 3);
    expect(1432, (i32)(sizeof m14 / sizeof m14[0]), 2);
    expect(1530, (i32)m15[1][2], 6);
    expect(1531, (i32)(sizeof m15[0] / sizeof m15[0][0]), 3);
    expect(1532, (i32)(sizeof m15 / sizeof m15[0]), 2);
    expect(1630, (i32)m16[1][2], 6);
    expect(1631, (i32)(sizeof m16[0] / sizeof m16[0][0]), 3);
    expect(1632, (i32)(sizeof m16 / sizeof m16[0]), 2);
    {
        /* The two file-level declarations of m17 both write the bound, and this one leaves it out.
           The composite keeps 2 rows, so w1732 is 6 / 3 = 2. */
        extern char m17[][3];
        i32 w1730 = (i32)m17[1][2];
        i32 w1731 = (i32)(sizeof m17[0] / sizeof m17[0][0]);
        i32 w1732 = (i32)(sizeof m17 / sizeof m17[0]);
        expect(1730, w1730, 6);
        expect(1731, w1731, 3);
        expect(1732, w1732, 2);
    }
    {
        extern char m18[2][3];
        i32 w1830 = (i32)m18[1][2];
        i32 w1831 = (i32)(sizeof m18[0] / sizeof m18[0][0]);
        i32 w1832 = (i32)(sizeof m18 / sizeof m18[0]);
        expect(1830, w1830, 6);
        expect(1831, w1831, 3);
        expect(1832, w1832, 2);
    }
    expect(1930, (i32)m19[1][2], 6);
    expect(1931, (i32)(sizeof m19[0] / sizeof m19[0][0]), 3);
    expect(1932, (i32)(sizeof m19 / sizeof m19[0]), 2);
    expect(2030, (i32)m20[1][2], 6);
    expect(2031, (i32)(sizeof m20[0] / sizeof m20[0][0]), 3);
    expect(2032, (i32)(sizeof m20 / sizeof m20[0]), 2);
    expect(2130, (i32)m21[1][2], 6);
    expect(2131, (i32)(sizeof m21[0] / sizeof m21[0][0]), 3);
    expect(2132, (i32)(sizeof m21 / sizeof m21[0]), 2);
    expect(2230, (i32)m22[1][2], 6);
    expect(2231, (i32)(sizeof m22[0] / sizeof m22[0][0]), 3);
    expect(2232, (i32)(sizeof m22 / sizeof m22[0]), 2);
    {
        /* The visible type of m23 was last declared through R3. Merging that with a written-out
           open form must give the same rows of three char, whichever spelling the result is based
           on. */
        extern char m23[][3];
        i32 w2330 = (i32)m23[1][2];
        i32 w2331 = (i32)(sizeof m23[0] / sizeof m23[0][0]);
        i32 w2332 = (i32)(sizeof m23 / sizeof m23[0]);
        expect(2330, w2330, 6);
        expect(2331, w2331, 3);
        expect(2332, w2332, 2);
    }
    {
        extern char m24[2][3];
        i32 w2430 = (i32)m24[1][2];
        i32 w2431 = (i32)(sizeof m24[0] / sizeof m24[0][0]);
        i32 w2432 = (i32)(sizeof m24 / sizeof m24[0]);
        expect(2430, w2430, 6);
        expect(2431, w2431, 3);
        expect(2432, w2432, 2);
    }
    expect(2530, (i32)m25[1][2], 6);
    expect(2531, (i32)(sizeof m25[0] / sizeof m25[0][0]), 3);
    expect(2532, (i32)(sizeof m25 / sizeof m25[0]), 2);
    /* Although the block in uses_2_2 declared m26 in the open form and this third declaration does
       so again, the file-level definition still gives the complete type used here. */
    expect(2630, (i32)m26[1][2], 6);
    expect(2631, (i32)(sizeof m26[0] / sizeof m26[0][0]), 3);
    expect(2632, (i32)(sizeof m26 / sizeof m26[0]), 2);
    expect(2730, (i32)m27[1][2], 6);
    expect(2731, (i32)(sizeof m27[0] / sizeof m27[0][0]), 3);
}

/* The numbers pass from 2832 to 3130 and from 3432 to 3730. Arrays m29, m30, m35 and m36 were
   already checked after their third declaration, under 293x, 303x, 353x and 363x, in the blocks
   that hold it. */
static void uses_3_3(void)
{
    expect(2732, (i32)(sizeof m27 / sizeof m27[0]), 2);
    expect(2830, (i32)m28[1][2], 6);
    expect(2831, (i32)(sizeof m28[0] / sizeof m28[0][0]), 3);
    expect(2832, (i32)(sizeof m28 / sizeof m28[0]), 2);
    expect(3130, (i32)m31[1][2], 6);
    expect(3131, (i32)(sizeof m31[0] / sizeof m31[0][0]), 3);
    expect(3132, (i32)(sizeof m31 / sizeof m31[0]), 2);
    expect(3230, (i32)m32[1][2], 6);
    expect(3231, (i32)(sizeof m32[0] / sizeof m32[0][0]), 3);
    expect(3232, (i32)(sizeof m32 / sizeof m32[0]), 2);
    expect(3330, (i32)m33[1][2], 6);
    expect(3331, (i32)(sizeof m33[0] / sizeof m33[0][0]), 3);
    expect(3332, (i32)(sizeof m33 / sizeof m33[0]), 2);
    expect(3430, (i32)m34[1][2], 6);
    expect(3431, (i32)(sizeof m34[0] / sizeof m34[0][0]), 3);
    expect(3432, (i32)(sizeof m34 / sizeof m34[0]), 2);
    expect(3730, (i32)m37[1][2], 6);
    expect(3731, (i32)(sizeof m37[0] / sizeof m37[0][0]), 3);
    expect(3732, (i32)(sizeof m37 / sizeof m37[0]), 2);
    expect(3830, (i32)m38[1][2], 6);
    expect(3831, (i32)(sizeof m38[0] / sizeof m38[0][0]), 3);
    expect(3832, (i32)(sizeof m38 / sizeof m38[0]), 2);
    expect(3930, (i32)m39[1][2], 6);
    expect(3931, (i32)(sizeof m39[0] / sizeof m39[0][0]), 3);
    expect(3932, (i32)(sizeof m39 / sizeof m39[0]), 2);
    expect(4030, (i32)m40[1][2], 6);
    expect(4031, (i32)(sizeof m40[0] / sizeof m40[0][0]), 3);
    expect(4032, (i32)(sizeof m40 / sizeof m40[0]), 2);
    {
        /* Here the open form follows a tentative definition that came after the initialized one.
           All three name the same object, so the block reads 6 and still finds two rows. */
        extern char m41[][3];
        i32 w4130 = (i32)m41[1][2];
        i32 w4131 = (i32)(sizeof m41[0] / sizeof m41[0][0]);
        i32 w4132 = (i32)(sizeof m41 / sizeof m41[0]);
        expect(4130, w4130, 6);
        expect(4131, w4131, 3);
        expect(4132, w4132, 2);
    }
    {
        extern char m42[2][3];
        i32 w4230 = (i32)m42[1][2];
        i32 w4231 = (i32)(sizeof m42[0] / sizeof m42[0][0]);
        i32 w4232 = (i32)(sizeof m42 / sizeof m42[0]);
        expect(4230, w4230, 6);
        expect(4231, w4231, 3);
        expect(4232, w4232, 2);
    }
    expect(4330, (i32)m43[1][2], 6);
    expect(4331, (i32)(sizeof m43[0] / sizeof m43[0][0]), 3);
    expect(4332, (i32)(sizeof m43 / sizeof m43[0]), 2);
    expect(4430, (i32)m44[1][2], 6);
    expect(4431, (i32)(sizeof m44[0] / sizeof m44[0][0]), 3);
    expect(4432, (i32)(sizeof m44 / sizeof m44[0]), 2);
}

/* Third declarations for the arrays defined without an outer bound, from m45 up to the first use
   of m58. Where the last form is open as well, the count from the initializer is what the size
   uses rest on. */
static void uses_3_4(void)
{
    expect(4530, (i32)m45[1][2], 6);
    expect(4531, (i32)(sizeof m45[0] / sizeof m45[0][0]), 3);
    expect(4532, (i32)(sizeof m45 / sizeof m45[0]), 2);
    expect(4630, (i32)m46[1][2], 6);
    expect(4631, (i32)(sizeof m46[0] / sizeof m46[0][0]), 3);
    expect(4632, (i32)(sizeof m46 / sizeof m46[0]), 2);
    {
        /* Definition, file-level redeclaration and this block declaration of m47 all leave out the
           outer bound. Number 4732 can only come out as 2 if the counted bound is kept through
           both of the later ones. */
        extern char m47[][3];
        i32 w4730 = (i32)m47[1][2];
        i32 w4731 = (i32)(sizeof m47[0] / sizeof m47[0][0]);
        i32 w4732 = (i32)(sizeof m47 / sizeof m47[0]);
        expect(4730, w4730, 6);
        expect(4731, w4731, 3);
        expect(4732, w4732, 2);
    }
    {
        extern char m48[2][3];
        i32 w4830 = (i32)m48[1][2];
        i32 w4831 = (i32)(sizeof m48[0] / sizeof m48[0][0]);
        i32 w4832 = (i32)(sizeof m48 / sizeof m48[0]);
        expect(4830, w4830, 6);
        expect(4831, w4831, 3);
        expect(4832, w4832, 2);
    }
    expect(4930, (i32)m49[1][2], 6);
    expect(4931, (i32)(sizeof m49[0] / sizeof m49[0][0]), 3);
    expect(4932, (i32)(sizeof m49 / sizeof m49[0]), 2);
    expect(5030, (i32)m50[1][2], 6);
    expect(5031, (i32)(sizeof m50[0] / sizeof m50[0][0]), 3);
    expect(5032, (i32)(sizeof m50 / sizeof m50[0]), 2);
    expect(5130, (i32)m51[1][2], 6);
    expect(5131, (i32)(sizeof m51[0] / sizeof m51[0][0]), 3);
    expect(5132, (i32)(sizeof m51 / sizeof m51[0]), 2);
    expect(5230, (i32)m52[1][2], 6);
    expect(5231, (i32)(sizeof m52[0] / sizeof m52[0][0]), 3);
    expect(5232, (i32)(sizeof m52 / sizeof m52[0]), 2);
    {
        /* The bound of m53 was counted, then written out at file level, and is left out here. The
           block inherits the composite of the first two. */
        extern char m53[][3];
        i32 w5330 = (i32)m53[1][2];
        i32 w5331 = (i32)(sizeof m53[0] / sizeof m53[0][0]);
        i32 w5332 = (i32)(sizeof m53 / sizeof m53[0]);
        expect(5330, w5330, 6);
        expect(5331, w5331, 3);
        expect(5332, w5332, 2);
    }
    {
        extern char m54[2][3];
        i32 w5430 = (i32)m54[1][2];
        i32 w5431 = (i32)(sizeof m54[0] / sizeof m54[0][0]);
        i32 w5432 = (i32)(sizeof m54 / sizeof m54[0]);
        expect(5430, w5430, 6);
        expect(5431, w5431, 3);
        expect(5432, w5432, 2);
    }
    expect(5530, (i32)m55[1][2], 6);
    expect(5531, (i32)(sizeof m55[0] / sizeof m55[0][0]), 3);
    expect(5532, (i32)(sizeof m55 / sizeof m55[0]), 2);
    expect(5630, (i32)m56[1][2], 6);
    expect(5631, (i32)(sizeof m56[0] / sizeof m56[0][0]), 3);
    expect(5632, (i32)(sizeof m56 / sizeof m56[0]), 2);
    expect(5730, (i32)m57[1][2], 6);
    expect(5731, (i32)(sizeof m57[0] / sizeof m57[0][0]), 3);
    expect(5732, (i32)(sizeof m57 / sizeof m57[0]), 2);
    expect(5830, (i32)m58[1][2], 6);
}

/* Starts with the sizes of m58 and ends with the column count of m75. The numbers skip 653x, 663x,
   713x and 723x, which belong to the blocks with two declarations in the uses_2 functions. */
static void uses_3_5(void)
{
    expect(5831, (i32)(sizeof m58[0] / sizeof m58[0][0]), 3);
    expect(5832, (i32)(sizeof m58 / sizeof m58[0]), 2);
    {
        /* The file-level type of m59 joins a counted bound with a row from R3. The open form in
           this block must take over both the 2 and the 3-byte row. */
        extern char m59[][3];
        i32 w5930 = (i32)m59[1][2];
        i32 w5931 = (i32)(sizeof m59[0] / sizeof m59[0][0]);
        i32 w5932 = (i32)(sizeof m59 / sizeof m59[0]);
        expect(5930, w5930, 6);
        expect(5931, w5931, 3);
        expect(5932, w5932, 2);
    }
    {
        extern char m60[2][3];
        i32 w6030 = (i32)m60[1][2];
        i32 w6031 = (i32)(sizeof m60[0] / sizeof m60[0][0]);
        i32 w6032 = (i32)(sizeof m60 / sizeof m60[0]);
        expect(6030, w6030, 6);
        expect(6031, w6031, 3);
        expect(6032, w6032, 2);
    }
    expect(6130, (i32)m61[1][2], 6);
    expect(6131, (i32)(sizeof m61[0] / sizeof m61[0][0]), 3);
    expect(6132, (i32)(sizeof m61 / sizeof m61[0]), 2);
    expect(6230, (i32)m62[1][2], 6);
    expect(6231, (i32)(sizeof m62[0] / sizeof m62[0][0]), 3);
    expect(6232, (i32)(sizeof m62 / sizeof m62[0]), 2);
    expect(6330, (i32)m63[1][2], 6);
    expect(6331, (i32)(sizeof m63[0] / sizeof m63[0][0]), 3);
    expect(6332, (i32)(sizeof m63 / sizeof m63[0]), 2);
    expect(6430, (i32)m64[1][2], 6);
    expect(6431, (i32)(sizeof m64[0] / sizeof m64[0][0]), 3);
    expect(6432, (i32)(sizeof m64 / sizeof m64[0]), 2);
    /* The second declaration of m67 was in a block and its third is a tentative definition at file
       level. As the object was already defined with an initializer, the value read is still 6. */
    expect(6730, (i32)m67[1][2], 6);
    expect(6731, (i32)(sizeof m67[0] / sizeof m67[0][0]), 3);
    expect(6732, (i32)(sizeof m67 / sizeof m67[0]), 2);
    expect(6830, (i32)m68[1][2], 6);
    expect(6831, (i32)(sizeof m68[0] / sizeof m68[0][0]), 3);
    expect(6832, (i32)(sizeof m68 / sizeof m68[0]), 2);
    expect(6930, (i32)m69[1][2], 6);
    expect(6931, (i32)(sizeof m69[0] / sizeof m69[0][0]), 3);
    expect(6932, (i32)(sizeof m69 / sizeof m69[0]), 2);
    expect(7030, (i32)m70[1][2], 6);
    expect(7031, (i32)(sizeof m70[0] / sizeof m70[0][0]), 3);
    expect(7032, (i32)(sizeof m70 / sizeof m70[0]), 2);
    expect(7330, (i32)m73[1][2], 6);
    expect(7331, (i32)(sizeof m73[0] / sizeof m73[0][0]), 3);
    expect(7332, (i32)(sizeof m73 / sizeof m73[0]), 2);
    expect(7430, (i32)m74[1][2], 6);
    expect(7431, (i32)(sizeof m74[0] / sizeof m74[0][0]), 3);
    expect(7432, (i32)(sizeof m74 / sizeof m74[0]), 2);
    expect(7530, (i32)m75[1][2], 6);
    expect(7531, (i32)(sizeof m75[0] / sizeof m75[0][0]), 3);
}

/* The remaining thirteen uses: the row count of m75 and the three uses for each of m76 to m79. */
static void uses_3_6(void)
{
    expect(7532, (i32)(sizeof m75 / sizeof m75[0]), 2);
    expect(7630, (i32)m76[1][2], 6);
    expect(7631, (i32)(sizeof m76[0] / sizeof m76[0][0]), 3);
    expect(7632, (i32)(sizeof m76 / sizeof m76[0]), 2);
    {
        /* Last of the open block declarations. It follows an open definition and a tentative
           definition that writes the bound, so the composite visible at this point is already
           complete. */
        extern char m77[][3];
        i32 w7730 = (i32)m77[1][2];
        i32 w7731 = (i32)(sizeof m77[0] / sizeof m77[0][0]);
        i32 w7732 = (i32)(sizeof m77 / sizeof m77[0]);
        expect(7730, w7730, 6);
        expect(7731, w7731, 3);
        expect(7732, w7732, 2);
    }
    {
        extern char m78[2][3];
        i32 w7830 = (i32)m78[1][2];
        i32 w7831 = (i32)(sizeof m78[0] / sizeof m78[0][0]);
        i32 w7832 = (i32)(sizeof m78 / sizeof m78[0]);
        expect(7830, w7830, 6);
        expect(7831, w7831, 3);
        expect(7832, w7832, 2);
    }
    /* Number 7930 is the last array's value after its third declaration. The object was defined
       with its contents first and then tentatively twice, and it must still hold 6 in its last
       element. */
    expect(7930, (i32)m79[1][2], 6);
    expect(7931, (i32)(sizeof m79[0] / sizeof m79[0][0]), 3);
    expect(7932, (i32)(sizeof m79 / sizeof m79[0]), 2);
}

static void set_up(void)
{

}

/* Runs the three layers and prints the totals. The functions only read the arrays, so the order of
   the calls affects just the order of the reports. A new uses function must be called here, or its
   checks never enter the count. */
int main(void)
{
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
    uses_2_7();
    uses_3_1();
    uses_3_2();
    uses_3_3();
    uses_3_4();
    uses_3_5();
    uses_3_6();
    /* Printed along with the failures, because zero failures says little unless the number of
       checks is the full 711. */
    show("checks", checks);
    show("failures", failures);
    /* The exit status is 0 whatever failures holds, so the outcome has to be read from the printed
       lines. */
    return 0;
}
