/* Every sequence of two and three declarations of an array of arrays (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 4: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

/* Checks how a C compiler merges repeated declarations of one char[2][3] object whose outer size
   may be left out, written, or given through a typedef. Each array from m1 to m79 goes through
   three declarations, and after each one its element [1][2] is read and sizeof is taken again. The
   position in the file is part of the test: the uses_1 functions stand above any file-level
   declaration of the arrays, uses_2 below the second step's and uses_3 below the third's.
   Definitions for the arrays still lacking one come last. main must run set_up before the uses,
   and expect counts the results. */
typedef i32 FT(i32);
typedef i32 FU();
typedef i32 (*PF)(i32);
typedef i32 (*PU)();
typedef char A4[4];
typedef char AU[];
/* The row type behind the T form: R3 m[2] is an array of 2 arrays of 3 char, the same type as char
   m[2][3]. The [2] written at the declaration is the outer size and the 3 inside the typedef is
   the inner one, so both spellings must be accepted as declarations of one object. */
typedef char R3[3];

static i16 checks;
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
    checks++;
    if (got != want) {
        /* The run goes on after a mismatch, so one run reports each wrong use. The value is passed
           on as its unsigned bit pattern, so a result of -1 would go out as 0xFFFFFFFF. */
        failures++;
        show("wrong use", use);
        show_hex32("value", (u32)got);
    }
}

/* A label lists its three declarations in order. N leaves the outer size out, S writes [2][3] and
   T writes R3 with [2]. A leading b is an extern inside a block, t a file-level tentative
   definition, d a definition with an initialiser; no prefix is a file-level extern. The uses_1
   functions must stay above the file-level declarations: a visible extern char m1[2][3] would lend
   its size to the block's m1[][3], and step 1 would no longer test the incomplete type. */
static void uses_1_1(void)
{
    /* 1: bN S dS */
    {
        /* With no earlier declaration in sight, this extern has external linkage and names the
           same object that is defined at file level further down. The number of rows is unknown,
           so the array type is incomplete, but the row type char[3] is complete. That is enough
           for indexing and for sizeof on a row. sizeof m1 itself would not compile here, so there
           is no use 112. */
        extern char m1[][3];
        /* Row 1 starts at byte 1 * 3 = 3 and column 2 adds 2, so this reads byte 5, the sixth. It
           holds 6 from the initialiser {{1, 2, 3}, {4, 5, 6}}; arrays without an initialiser get
           it from set_up. A compiler that lost the row length would read a different byte. */
        i32 w110 = (i32)m1[1][2];
        /* 3 bytes divided by 1 byte gives the row length. sizeof does not evaluate its operand
           here, so this use tests the type alone, while the read above also tests addressing and
           storage. */
        i32 w111 = (i32)(sizeof m1[0] / sizeof m1[0][0]);
        expect(110, w110, 6);
        expect(111, w111, 3);
    }
    /* 2: bN S dN */
    {
        extern char m2[][3];
        i32 w210 = (i32)m2[1][2];
        i32 w211 = (i32)(sizeof m2[0] / sizeof m2[0][0]);
        expect(210, w210, 6);
        expect(211, w211, 3);
    }
    /* 3: bN T N */
    {
        /* Sequences 3 to 10 start like the first two and go on to a file-level declaration through
           R3. Each sequence needs an array name of its own, because the type gathered at file
           level stays with a name to the end of the file and would spoil a second sequence. */
        extern char m3[][3];
        i32 w310 = (i32)m3[1][2];
        i32 w311 = (i32)(sizeof m3[0] / sizeof m3[0][0]);
        expect(310, w310, 6);
        expect(311, w311, 3);
    }
    /* 4: bN T S */
    {
        extern char m4[][3];
        i32 w410 = (i32)m4[1][2];
        i32 w411 = (i32)(sizeof m4[0] / sizeof m4[0][0]);
        expect(410, w410, 6);
        expect(411, w411, 3);
    }
    /* 5: bN T T */
    {
        extern char m5[][3];
        i32 w510 = (i32)m5[1][2];
        i32 w511 = (i32)(sizeof m5[0] / sizeof m5[0][0]);
        expect(510, w510, 6);
        expect(511, w511, 3);
    }
    /* 6: bN T bN */
    {
        extern char m6[][3];
        i32 w610 = (i32)m6[1][2];
        i32 w611 = (i32)(sizeof m6[0] / sizeof m6[0][0]);
        expect(610, w610, 6);
        expect(611, w611, 3);
    }
    /* 7: bN T bS */
    {
        extern char m7[][3];
        i32 w710 = (i32)m7[1][2];
        i32 w711 = (i32)(sizeof m7[0] / sizeof m7[0][0]);
        expect(710, w710, 6);
        expect(711, w711, 3);
    }
    /* 8: bN T tS */
    {
        extern char m8[][3];
        i32 w810 = (i32)m8[1][2];
        i32 w811 = (i32)(sizeof m8[0] / sizeof m8[0][0]);
        expect(810, w810, 6);
        expect(811, w811, 3);
    }
    /* 9: bN T dS */
    {
        extern char m9[][3];
        i32 w910 = (i32)m9[1][2];
        i32 w911 = (i32)(sizeof m9[0] / sizeof m9[0][0]);
        expect(910, w910, 6);
        expect(911, w911, 3);
    }
    /* 10: bN T dN */
    {
        extern char m10[][3];
        i32 w1010 = (i32)m10[1][2];
        i32 w1011 = (i32)(sizeof m10[0] / sizeof m10[0][0]);
        expect(1010, w1010, 6);
        expect(1011, w1011, 3);
    }
    /* 11: bN bN N */
    {
        extern char m11[][3];
        i32 w1110 = (i32)m11[1][2];
        i32 w1111 = (i32)(sizeof m11[0] / sizeof m11[0][0]);
        /* A second extern for the same name in one block is allowed because the name has linkage;
           an ordinary local could not be declared twice. Neither declaration gives the outer size,
           so the merged type is still char[][3] and there is no use 1122. */
        extern char m11[][3];
        i32 w1120 = (i32)m11[1][2];
        i32 w1121 = (i32)(sizeof m11[0] / sizeof m11[0][0]);
        /* The uses are taken in initialisers between the declarations and compared down here. This
           ties each value to the type known at its own point, and it puts the block's declarations
           before its first statement, as C90 requires. */
        expect(1110, w1110, 6);
        expect(1111, w1111, 3);
        expect(1120, w1120, 6);
        expect(1121, w1121, 3);
    }
    /* 12: bN bN S */
    {
        extern char m12[][3];
        i32 w1210 = (i32)m12[1][2];
        i32 w1211 = (i32)(sizeof m12[0] / sizeof m12[0][0]);
        extern char m12[][3];
        i32 w1220 = (i32)m12[1][2];
        i32 w1221 = (i32)(sizeof m12[0] / sizeof m12[0][0]);
        expect(1210, w1210, 6);
        expect(1211, w1211, 3);
        expect(1220, w1220, 6);
        expect(1221, w1221, 3);
    }
    /* 13: bN bN T */
    {
        extern char m13[][3];
        i32 w1310 = (i32)m13[1][2];
        i32 w1311 = (i32)(sizeof m13[0] / sizeof m13[0][0]);
        extern char m13[][3];
        i32 w1320 = (i32)m13[1][2];
        i32 w1321 = (i32)(sizeof m13[0] / sizeof m13[0][0]);
        expect(1310, w1310, 6);
        expect(1311, w1311, 3);
        expect(1320, w1320, 6);
        expect(1321, w1321, 3);
    }
    /* 14: bN bN bN */
    {
        extern char m14[][3];
        i32 w1410 = (i32)m14[1][2];
        i32 w1411 = (i32)(sizeof m14[0] / sizeof m14[0][0]);
        extern char m14[][3];
        i32 w1420 = (i32)m14[1][2];
        i32 w1421 = (i32)(sizeof m14[0] / sizeof m14[0][0]);
        /* After three declarations nothing has supplied a size, so there is no use 1432. The
           storage read here comes from char m14[2][3] near the end of the file, the first time m14
           appears at file level. */
        extern char m14[][3];
        i32 w1430 = (i32)m14[1][2];
        i32 w1431 = (i32)(sizeof m14[0] / sizeof m14[0][0]);
        expect(1410, w1410, 6);
        expect(1411, w1411, 3);
        expect(1420, w1420, 6);
        expect(1421, w1421, 3);
        expect(1430, w1430, 6);
        expect(1431, w1431, 3);
    }
    /* 15: bN bN bS */
}

/* The label that closes uses_1_1 belongs to the opening block here, sequence 15, and the later
   uses_1 functions are split in the same way. The split has no meaning for the test, as each block
   has its own names and shares just the counters behind expect. */
static void uses_1_2(void)
{
    {
        extern char m15[][3];
        i32 w1510 = (i32)m15[1][2];
        i32 w1511 = (i32)(sizeof m15[0] / sizeof m15[0][0]);
        extern char m15[][3];
        i32 w1520 = (i32)m15[1][2];
        i32 w1521 = (i32)(sizeof m15[0] / sizeof m15[0][0]);
        /* This is the first of the three declarations to give the outer size, so from here to the
           end of the block m15 is complete. Use 1532 divides 6 by 3 and wants 2. Moving w1532
           above this line would stop the file from compiling. */
        extern char m15[2][3];
        i32 w1530 = (i32)m15[1][2];
        i32 w1531 = (i32)(sizeof m15[0] / sizeof m15[0][0]);
        i32 w1532 = (i32)(sizeof m15 / sizeof m15[0]);
        expect(1510, w1510, 6);
        expect(1511, w1511, 3);
        expect(1520, w1520, 6);
        expect(1521, w1521, 3);
        expect(1530, w1530, 6);
        expect(1531, w1531, 3);
        expect(1532, w1532, 2);
    }
    /* 16: bN bN tS */
    {
        /* Sequences 16 to 18 stay incomplete for the whole block. Their outer size arrives at file
           level in the third step: from a tentative definition for m16, a sized definition for
           m17, and the two initialiser rows of m18. Uses 1632, 1732 and 1832 check it there. */
        extern char m16[][3];
        i32 w1610 = (i32)m16[1][2];
        i32 w1611 = (i32)(sizeof m16[0] / sizeof m16[0][0]);
        extern char m16[][3];
        i32 w1620 = (i32)m16[1][2];
        i32 w1621 = (i32)(sizeof m16[0] / sizeof m16[0][0]);
        expect(1610, w1610, 6);
        expect(1611, w1611, 3);
        expect(1620, w1620, 6);
        expect(1621, w1621, 3);
    }
    /* 17: bN bN dS */
    {
        extern char m17[][3];
        i32 w1710 = (i32)m17[1][2];
        i32 w1711 = (i32)(sizeof m17[0] / sizeof m17[0][0]);
        extern char m17[][3];
        i32 w1720 = (i32)m17[1][2];
        i32 w1721 = (i32)(sizeof m17[0] / sizeof m17[0][0]);
        expect(1710, w1710, 6);
        expect(1711, w1711, 3);
        expect(1720, w1720, 6);
        expect(1721, w1721, 3);
    }
    /* 18: bN bN dN */
    {
        extern char m18[][3];
        i32 w1810 = (i32)m18[1][2];
        i32 w1811 = (i32)(sizeof m18[0] / sizeof m18[0][0]);
        extern char m18[][3];
        i32 w1820 = (i32)m18[1][2];
        i32 w1821 = (i32)(sizeof m18[0] / sizeof m18[0][0]);
        expect(1810, w1810, 6);
        expect(1811, w1811, 3);
        expect(1820, w1820, 6);
        expect(1821, w1821, 3);
    }
    /* 19: bN bS N */
    {
        extern char m19[][3];
        i32 w1910 = (i32)m19[1][2];
        i32 w1911 = (i32)(sizeof m19[0] / sizeof m19[0][0]);
        /* The size arrives with the second declaration, so 1922 may count rows. This knowledge
           ends with the block: the later file-level extern char m19[][3] cannot see it and starts
           again without an outer size. */
        extern char m19[2][3];
        i32 w1920 = (i32)m19[1][2];
        i32 w1921 = (i32)(sizeof m19[0] / sizeof m19[0][0]);
        i32 w1922 = (i32)(sizeof m19 / sizeof m19[0]);
        expect(1910, w1910, 6);
        expect(1911, w1911, 3);
        expect(1920, w1920, 6);
        expect(1921, w1921, 3);
        expect(1922, w1922, 2);
    }
    /* 20: bN bS S */
    {
        extern char m20[][3];
        i32 w2010 = (i32)m20[1][2];
        i32 w2011 = (i32)(sizeof m20[0] / sizeof m20[0][0]);
        extern char m20[2][3];
        i32 w2020 = (i32)m20[1][2];
        i32 w2021 = (i32)(sizeof m20[0] / sizeof m20[0][0]);
        i32 w2022 = (i32)(sizeof m20 / sizeof m20[0]);
        expect(2010, w2010, 6);
        expect(2011, w2011, 3);
        expect(2020, w2020, 6);
        expect(2021, w2021, 3);
        expect(2022, w2022, 2);
    }
    /* 21: bN bS T */
    {
        extern char m21[][3];
        i32 w2110 = (i32)m21[1][2];
        i32 w2111 = (i32)(sizeof m21[0] / sizeof m21[0][0]);
        extern char m21[2][3];
        i32 w2120 = (i32)m21[1][2];
        i32 w2121 = (i32)(sizeof m21[0] / sizeof m21[0][0]);
        i32 w2122 = (i32)(sizeof m21 / sizeof m21[0]);
        expect(2110, w2110, 6);
        expect(2111, w2111, 3);
        expect(2120, w2120, 6);
        expect(2121, w2121, 3);
        expect(2122, w2122, 2);
    }
    /* 22: bN bS bN */
}

/* Opens with sequence 22. Sequences 22 and 23 have their three declarations in one block, so they
   are finished here and have no uses in the uses_2 and uses_3 functions. */
static void uses_1_3(void)
{
    {
        extern char m22[][3];
        i32 w2210 = (i32)m22[1][2];
        i32 w2211 = (i32)(sizeof m22[0] / sizeof m22[0][0]);
        extern char m22[2][3];
        i32 w2220 = (i32)m22[1][2];
        i32 w2221 = (i32)(sizeof m22[0] / sizeof m22[0][0]);
        i32 w2222 = (i32)(sizeof m22 / sizeof m22[0]);
        /* Leaving the size out does not take it away. The declaration with [2] is visible in the
           same scope, so the composite type is still char[2][3] and 2232 must give 2. A compiler
           that replaced the type with the newest spelling would reject sizeof m22 here. */
        extern char m22[][3];
        i32 w2230 = (i32)m22[1][2];
        i32 w2231 = (i32)(sizeof m22[0] / sizeof m22[0][0]);
        i32 w2232 = (i32)(sizeof m22 / sizeof m22[0]);
        expect(2210, w2210, 6);
        expect(2211, w2211, 3);
        expect(2220, w2220, 6);
        expect(2221, w2221, 3);
        expect(2222, w2222, 2);
        expect(2230, w2230, 6);
        expect(2231, w2231, 3);
        expect(2232, w2232, 2);
    }
    /* 23: bN bS bS */
    {
        extern char m23[][3];
        i32 w2310 = (i32)m23[1][2];
        i32 w2311 = (i32)(sizeof m23[0] / sizeof m23[0][0]);
        extern char m23[2][3];
        i32 w2320 = (i32)m23[1][2];
        i32 w2321 = (i32)(sizeof m23[0] / sizeof m23[0][0]);
        i32 w2322 = (i32)(sizeof m23 / sizeof m23[0]);
        /* Repeating the full size changes nothing as long as it agrees. A different constant, such
           as [3][3], would make the types incompatible and the declaration an error. */
        extern char m23[2][3];
        i32 w2330 = (i32)m23[1][2];
        i32 w2331 = (i32)(sizeof m23[0] / sizeof m23[0][0]);
        i32 w2332 = (i32)(sizeof m23 / sizeof m23[0]);
        expect(2310, w2310, 6);
        expect(2311, w2311, 3);
        expect(2320, w2320, 6);
        expect(2321, w2321, 3);
        expect(2322, w2322, 2);
        expect(2330, w2330, 6);
        expect(2331, w2331, 3);
        expect(2332, w2332, 2);
    }
    /* 24: bN bS tS */
    {
        extern char m24[][3];
        i32 w2410 = (i32)m24[1][2];
        i32 w2411 = (i32)(sizeof m24[0] / sizeof m24[0][0]);
        extern char m24[2][3];
        i32 w2420 = (i32)m24[1][2];
        i32 w2421 = (i32)(sizeof m24[0] / sizeof m24[0][0]);
        i32 w2422 = (i32)(sizeof m24 / sizeof m24[0]);
        expect(2410, w2410, 6);
        expect(2411, w2411, 3);
        expect(2420, w2420, 6);
        expect(2421, w2421, 3);
        expect(2422, w2422, 2);
    }
    /* 25: bN bS dS */
    {
        extern char m25[][3];
        i32 w2510 = (i32)m25[1][2];
        i32 w2511 = (i32)(sizeof m25[0] / sizeof m25[0][0]);
        extern char m25[2][3];
        i32 w2520 = (i32)m25[1][2];
        i32 w2521 = (i32)(sizeof m25[0] / sizeof m25[0][0]);
        i32 w2522 = (i32)(sizeof m25 / sizeof m25[0]);
        expect(2510, w2510, 6);
        expect(2511, w2511, 3);
        expect(2520, w2520, 6);
        expect(2521, w2521, 3);
        expect(2522, w2522, 2);
    }
    /* 26: bN bS dN */
    {
        extern char m26[][3];
        i32 w2610 = (i32)m26[1][2];
        i32 w2611 = (i32)(sizeof m26[0] / sizeof m26[0][0]);
        extern char m26[2][3];
        i32 w2620 = (i32)m26[1][2];
        i32 w2621 = (i32)(sizeof m26[0] / sizeof m26[0][0]);
        i32 w2622 = (i32)(sizeof m26 / sizeof m26[0]);
        expect(2610, w2610, 6);
        expect(2611, w2611, 3);
        expect(2620, w2620, 6);
        expect(2621, w2621, 3);
        expect(2622, w2622, 2);
    }
    /* 27: bN tS N */
    {
        /* This use is compiled before any definition of m27 has been seen, so it must refer to the
           object by its external name. The tentative definition char m27[2][3] follows at file
           level, and set_up stores the 6 that 2710 wants. */
        extern char m27[][3];
        i32 w2710 = (i32)m27[1][2];
        i32 w2711 = (i32)(sizeof m27[0] / sizeof m27[0][0]);
        expect(2710, w2710, 6);
        expect(2711, w2711, 3);
    }
    /* 28: bN tS S */
    {
        extern char m28[][3];
        i32 w2810 = (i32)m28[1][2];
        i32 w2811 = (i32)(sizeof m28[0] / sizeof m28[0][0]);
        expect(2810, w2810, 6);
        expect(2811, w2811, 3);
    }
    /* 29: bN tS T */
    {
        extern char m29[][3];
        i32 w2910 = (i32)m29[1][2];
        i32 w2911 = (i32)(sizeof m29[0] / sizeof m29[0][0]);
        expect(2910, w2910, 6);
        expect(2911, w2911, 3);
    }
    /* 30: bN tS bN */
    {
        extern char m30[][3];
        i32 w3010 = (i32)m30[1][2];
        i32 w3011 = (i32)(sizeof m30[0] / sizeof m30[0][0]);
        expect(3010, w3010, 6);
        expect(3011, w3011, 3);
    }
    /* 31: bN tS bS */
}

/* Sequences 31 to 34 go on to a tentative definition, 35 to 40 to an initialised one with the size
   written, and 41 to 46 to one sized by its initialiser. In the block they look alike, because a
   declaration further down has no effect backwards. That is why none of them counts rows at step
   1. */
static void uses_1_4(void)
{
    {
        extern char m31[][3];
        i32 w3110 = (i32)m31[1][2];
        i32 w3111 = (i32)(sizeof m31[0] / sizeof m31[0][0]);
        expect(3110, w3110, 6);
        expect(3111, w3111, 3);
    }
    /* 32: bN tS tS */
    {
        extern char m32[][3];
        i32 w3210 = (i32)m32[1][2];
        i32 w3211 = (i32)(sizeof m32[0] / sizeof m32[0][0]);
        expect(3210, w3210, 6);
        expect(3211, w3211, 3);
    }
    /* 33: bN tS dS */
    {
        extern char m33[][3];
        i32 w3310 = (i32)m33[1][2];
        i32 w3311 = (i32)(sizeof m33[0] / sizeof m33[0][0]);
        expect(3310, w3310, 6);
        expect(3311, w3311, 3);
    }
    /* 34: bN tS dN */
    {
        extern char m34[][3];
        i32 w3410 = (i32)m34[1][2];
        i32 w3411 = (i32)(sizeof m34[0] / sizeof m34[0][0]);
        expect(3410, w3410, 6);
        expect(3411, w3411, 3);
    }
    /* 35: bN dS N */
    {
        extern char m35[][3];
        i32 w3510 = (i32)m35[1][2];
        i32 w3511 = (i32)(sizeof m35[0] / sizeof m35[0][0]);
        expect(3510, w3510, 6);
        expect(3511, w3511, 3);
    }
    /* 36: bN dS S */
    {
        extern char m36[][3];
        i32 w3610 = (i32)m36[1][2];
        i32 w3611 = (i32)(sizeof m36[0] / sizeof m36[0][0]);
        expect(3610, w3610, 6);
        expect(3611, w3611, 3);
    }
    /* 37: bN dS T */
    {
        extern char m37[][3];
        i32 w3710 = (i32)m37[1][2];
        i32 w3711 = (i32)(sizeof m37[0] / sizeof m37[0][0]);
        expect(3710, w3710, 6);
        expect(3711, w3711, 3);
    }
    /* 38: bN dS bN */
    {
        extern char m38[][3];
        i32 w3810 = (i32)m38[1][2];
        i32 w3811 = (i32)(sizeof m38[0] / sizeof m38[0][0]);
        expect(3810, w3810, 6);
        expect(3811, w3811, 3);
    }
    /* 39: bN dS bS */
    {
        extern char m39[][3];
        i32 w3910 = (i32)m39[1][2];
        i32 w3911 = (i32)(sizeof m39[0] / sizeof m39[0][0]);
        expect(3910, w3910, 6);
        expect(3911, w3911, 3);
    }
    /* 40: bN dS tS */
    {
        extern char m40[][3];
        i32 w4010 = (i32)m40[1][2];
        i32 w4011 = (i32)(sizeof m40[0] / sizeof m40[0][0]);
        expect(4010, w4010, 6);
        expect(4011, w4011, 3);
    }
    /* 41: bN dN N */
    {
        extern char m41[][3];
        i32 w4110 = (i32)m41[1][2];
        i32 w4111 = (i32)(sizeof m41[0] / sizeof m41[0][0]);
        expect(4110, w4110, 6);
        expect(4111, w4111, 3);
    }
    /* 42: bN dN S */
    {
        extern char m42[][3];
        i32 w4210 = (i32)m42[1][2];
        i32 w4211 = (i32)(sizeof m42[0] / sizeof m42[0][0]);
        expect(4210, w4210, 6);
        expect(4211, w4211, 3);
    }
    /* 43: bN dN T */
    {
        extern char m43[][3];
        i32 w4310 = (i32)m43[1][2];
        i32 w4311 = (i32)(sizeof m43[0] / sizeof m43[0][0]);
        expect(4310, w4310, 6);
        expect(4311, w4311, 3);
    }
    /* 44: bN dN bN */
    {
        extern char m44[][3];
        i32 w4410 = (i32)m44[1][2];
        i32 w4411 = (i32)(sizeof m44[0] / sizeof m44[0][0]);
        expect(4410, w4410, 6);
        expect(4411, w4411, 3);
    }
    /* 45: bN dN bS */
    {
        extern char m45[][3];
        i32 w4510 = (i32)m45[1][2];
        i32 w4511 = (i32)(sizeof m45[0] / sizeof m45[0][0]);
        expect(4510, w4510, 6);
        expect(4511, w4511, 3);
    }
    /* 46: bN dN tS */
    {
        extern char m46[][3];
        i32 w4610 = (i32)m46[1][2];
        i32 w4611 = (i32)(sizeof m46[0] / sizeof m46[0][0]);
        expect(4610, w4610, 6);
        expect(4611, w4611, 3);
    }
    /* 47: bS N N */
    {
        /* From here on the block's declaration comes first with its size, so step 1 can count rows
           as well: 4712 is 6 / 3 = 2. Sequences 47 to 54 then go on to a file-level extern without
           the size, where this block's [2] no longer counts. */
        extern char m47[2][3];
        i32 w4710 = (i32)m47[1][2];
        i32 w4711 = (i32)(sizeof m47[0] / sizeof m47[0][0]);
        i32 w4712 = (i32)(sizeof m47 / sizeof m47[0]);
        expect(4710, w4710, 6);
        expect(4711, w4711, 3);
        expect(4712, w4712, 2);
    }
    /* 48: bS N S */
    {
        extern char m48[2][3];
        i32 w4810 = (i32)m48[1][2];
        i32 w4811 = (i32)(sizeof m48[0] / sizeof m48[0][0]);
        i32 w4812 = (i32)(sizeof m48 / sizeof m48[0]);
        expect(4810, w4810, 6);
        expect(4811, w4811, 3);
        expect(4812, w4812, 2);
    }
    /* 49: bS N T */
}

static void uses_1_5(void)
{
    {
        extern char m49[2][3];
        i32 w4910 = (i32)m49[1][2];
        i32 w4911 = (i32)(sizeof m49[0] / sizeof m49[0][0]);
        i32 w4912 = (i32)(sizeof m49 / sizeof m49[0]);
        expect(4910, w4910, 6);
        expect(4911, w4911, 3);
        expect(4912, w4912, 2);
    }
    /* 50: bS N bN */
    {
        extern char m50[2][3];
        i32 w5010 = (i32)m50[1][2];
        i32 w5011 = (i32)(sizeof m50[0] / sizeof m50[0][0]);
        i32 w5012 = (i32)(sizeof m50 / sizeof m50[0]);
        expect(5010, w5010, 6);
        expect(5011, w5011, 3);
        expect(5012, w5012, 2);
    }
    /* 51: bS N bS */
    {
        extern char m51[2][3];
        i32 w5110 = (i32)m51[1][2];
        i32 w5111 = (i32)(sizeof m51[0] / sizeof m51[0][0]);
        i32 w5112 = (i32)(sizeof m51 / sizeof m51[0]);
        expect(5110, w5110, 6);
        expect(5111, w5111, 3);
        expect(5112, w5112, 2);
    }
    /* 52: bS N tS */
    {
        extern char m52[2][3];
        i32 w5210 = (i32)m52[1][2];
        i32 w5211 = (i32)(sizeof m52[0] / sizeof m52[0][0]);
        i32 w5212 = (i32)(sizeof m52 / sizeof m52[0]);
        expect(5210, w5210, 6);
        expect(5211, w5211, 3);
        expect(5212, w5212, 2);
    }
    /* 53: bS N dS */
    {
        extern char m53[2][3];
        i32 w5310 = (i32)m53[1][2];
        i32 w5311 = (i32)(sizeof m53[0] / sizeof m53[0][0]);
        i32 w5312 = (i32)(sizeof m53 / sizeof m53[0]);
        expect(5310, w5310, 6);
        expect(5311, w5311, 3);
        expect(5312, w5312, 2);
    }
    /* 54: bS N dN */
    {
        extern char m54[2][3];
        i32 w5410 = (i32)m54[1][2];
        i32 w5411 = (i32)(sizeof m54[0] / sizeof m54[0][0]);
        i32 w5412 = (i32)(sizeof m54 / sizeof m54[0]);
        expect(5410, w5410, 6);
        expect(5411, w5411, 3);
        expect(5412, w5412, 2);
    }
    /* 55: bS S N */
    {
        /* Sequences 55 to 62 give the size both in the block and in the file-level extern that
           follows. Each of these two declarations is complete on its own, so the row count at
           steps 1 and 2 does not depend on merging. */
        extern char m55[2][3];
        i32 w5510 = (i32)m55[1][2];
        i32 w5511 = (i32)(sizeof m55[0] / sizeof m55[0][0]);
        i32 w5512 = (i32)(sizeof m55 / sizeof m55[0]);
        expect(5510, w5510, 6);
        expect(5511, w5511, 3);
        expect(5512, w5512, 2);
    }
    /* 56: bS S S */
    {
        extern char m56[2][3];
        i32 w5610 = (i32)m56[1][2];
        i32 w5611 = (i32)(sizeof m56[0] / sizeof m56[0][0]);
        i32 w5612 = (i32)(sizeof m56 / sizeof m56[0]);
        expect(5610, w5610, 6);
        expect(5611, w5611, 3);
        expect(5612, w5612, 2);
    }
    /* 57: bS S T */
    {
        extern char m57[2][3];
        i32 w5710 = (i32)m57[1][2];
        i32 w5711 = (i32)(sizeof m57[0] / sizeof m57[0][0]);
        i32 w5712 = (i32)(sizeof m57 / sizeof m57[0]);
        expect(5710, w5710, 6);
        expect(5711, w5711, 3);
        expect(5712, w5712, 2);
    }
    /* 58: bS S bN */
    {
        extern char m58[2][3];
        i32 w5810 = (i32)m58[1][2];
        i32 w5811 = (i32)(sizeof m58[0] / sizeof m58[0][0]);
        i32 w5812 = (i32)(sizeof m58 / sizeof m58[0]);
        expect(5810, w5810, 6);
        expect(5811, w5811, 3);
        expect(5812, w5812, 2);
    }
    /* 59: bS S bS */
    {
        extern char m59[2][3];
        i32 w5910 = (i32)m59[1][2];
        i32 w5911 = (i32)(sizeof m59[0] / sizeof m59[0][0]);
        i32 w5912 = (i32)(sizeof m59 / sizeof m59[0]);
        expect(5910, w5910, 6);
        expect(5911, w5911, 3);
        expect(5912, w5912, 2);
    }
    /* 60: bS S tS */
    {
        extern char m60[2][3];
        i32 w6010 = (i32)m60[1][2];
        i32 w6011 = (i32)(sizeof m60[0] / sizeof m60[0][0]);
        i32 w6012 = (i32)(sizeof m60 / sizeof m60[0]);
        expect(6010, w6010, 6);
        expect(6011, w6011, 3);
        expect(6012, w6012, 2);
    }
    /* 61: bS S dS */
    {
        extern char m61[2][3];
        i32 w6110 = (i32)m61[1][2];
        i32 w6111 = (i32)(sizeof m61[0] / sizeof m61[0][0]);
        i32 w6112 = (i32)(sizeof m61 / sizeof m61[0]);
        expect(6110, w6110, 6);
        expect(6111, w6111, 3);
        expect(6112, w6112, 2);
    }
    /* 62: bS S dN */
}

/* Sequence 62 ends the group with a sized extern as second form. 63 to 70 follow the block's
   char[2][3] with R3 m[2] at file level. The two must match by structure; a compiler that compared
   spellings or typedef names would reject them as conflicting. */
static void uses_1_6(void)
{
    {
        extern char m62[2][3];
        i32 w6210 = (i32)m62[1][2];
        i32 w6211 = (i32)(sizeof m62[0] / sizeof m62[0][0]);
        i32 w6212 = (i32)(sizeof m62 / sizeof m62[0]);
        expect(6210, w6210, 6);
        expect(6211, w6211, 3);
        expect(6212, w6212, 2);
    }
    /* 63: bS T N */
    {
        extern char m63[2][3];
        i32 w6310 = (i32)m63[1][2];
        i32 w6311 = (i32)(sizeof m63[0] / sizeof m63[0][0]);
        i32 w6312 = (i32)(sizeof m63 / sizeof m63[0]);
        expect(6310, w6310, 6);
        expect(6311, w6311, 3);
        expect(6312, w6312, 2);
    }
    /* 64: bS T S */
    {
        extern char m64[2][3];
        i32 w6410 = (i32)m64[1][2];
        i32 w6411 = (i32)(sizeof m64[0] / sizeof m64[0][0]);
        i32 w6412 = (i32)(sizeof m64 / sizeof m64[0]);
        expect(6410, w6410, 6);
        expect(6411, w6411, 3);
        expect(6412, w6412, 2);
    }
    /* 65: bS T T */
    {
        extern char m65[2][3];
        i32 w6510 = (i32)m65[1][2];
        i32 w6511 = (i32)(sizeof m65[0] / sizeof m65[0][0]);
        i32 w6512 = (i32)(sizeof m65 / sizeof m65[0]);
        expect(6510, w6510, 6);
        expect(6511, w6511, 3);
        expect(6512, w6512, 2);
    }
    /* 66: bS T bN */
    {
        extern char m66[2][3];
        i32 w6610 = (i32)m66[1][2];
        i32 w6611 = (i32)(sizeof m66[0] / sizeof m66[0][0]);
        i32 w6612 = (i32)(sizeof m66 / sizeof m66[0]);
        expect(6610, w6610, 6);
        expect(6611, w6611, 3);
        expect(6612, w6612, 2);
    }
    /* 67: bS T bS */
    {
        extern char m67[2][3];
        i32 w6710 = (i32)m67[1][2];
        i32 w6711 = (i32)(sizeof m67[0] / sizeof m67[0][0]);
        i32 w6712 = (i32)(sizeof m67 / sizeof m67[0]);
        expect(6710, w6710, 6);
        expect(6711, w6711, 3);
        expect(6712, w6712, 2);
    }
    /* 68: bS T tS */
    {
        extern char m68[2][3];
        i32 w6810 = (i32)m68[1][2];
        i32 w6811 = (i32)(sizeof m68[0] / sizeof m68[0][0]);
        i32 w6812 = (i32)(sizeof m68 / sizeof m68[0]);
        expect(6810, w6810, 6);
        expect(6811, w6811, 3);
        expect(6812, w6812, 2);
    }
    /* 69: bS T dS */
    {
        extern char m69[2][3];
        i32 w6910 = (i32)m69[1][2];
        i32 w6911 = (i32)(sizeof m69[0] / sizeof m69[0][0]);
        i32 w6912 = (i32)(sizeof m69 / sizeof m69[0]);
        expect(6910, w6910, 6);
        expect(6911, w6911, 3);
        expect(6912, w6912, 2);
    }
    /* 70: bS T dN */
    {
        extern char m70[2][3];
        i32 w7010 = (i32)m70[1][2];
        i32 w7011 = (i32)(sizeof m70[0] / sizeof m70[0][0]);
        i32 w7012 = (i32)(sizeof m70 / sizeof m70[0]);
        expect(7010, w7010, 6);
        expect(7011, w7011, 3);
        expect(7012, w7012, 2);
    }
    /* 71: bS bN N */
    {
        extern char m71[2][3];
        i32 w7110 = (i32)m71[1][2];
        i32 w7111 = (i32)(sizeof m71[0] / sizeof m71[0][0]);
        i32 w7112 = (i32)(sizeof m71 / sizeof m71[0]);
        /* The reverse of sequence 19: the size comes first and is then left out. Both declarations
           are in one block, so m71 stays char[2][3] and 7122 must equal 7112. The row count is the
           use that can show a lost size, since 7120 and 7121 would come out the same for
           char[][3]. */
        extern char m71[][3];
        i32 w7120 = (i32)m71[1][2];
        i32 w7121 = (i32)(sizeof m71[0] / sizeof m71[0][0]);
        i32 w7122 = (i32)(sizeof m71 / sizeof m71[0]);
        expect(7110, w7110, 6);
        expect(7111, w7111, 3);
        expect(7112, w7112, 2);
        expect(7120, w7120, 6);
        expect(7121, w7121, 3);
        expect(7122, w7122, 2);
    }
    /* 72: bS bN S */
    {
        extern char m72[2][3];
        i32 w7210 = (i32)m72[1][2];
        i32 w7211 = (i32)(sizeof m72[0] / sizeof m72[0][0]);
        i32 w7212 = (i32)(sizeof m72 / sizeof m72[0]);
        extern char m72[][3];
        i32 w7220 = (i32)m72[1][2];
        i32 w7221 = (i32)(sizeof m72[0] / sizeof m72[0][0]);
        i32 w7222 = (i32)(sizeof m72 / sizeof m72[0]);
        expect(7210, w7210, 6);
        expect(7211, w7211, 3);
        expect(7212, w7212, 2);
        expect(7220, w7220, 6);
        expect(7221, w7221, 3);
        expect(7222, w7222, 2);
    }
    /* 73: bS bN T */
}

static void uses_1_7(void)
{
    {
        extern char m73[2][3];
        i32 w7310 = (i32)m73[1][2];
        i32 w7311 = (i32)(sizeof m73[0] / sizeof m73[0][0]);
        i32 w7312 = (i32)(sizeof m73 / sizeof m73[0]);
        extern char m73[][3];
        i32 w7320 = (i32)m73[1][2];
        i32 w7321 = (i32)(sizeof m73[0] / sizeof m73[0][0]);
        i32 w7322 = (i32)(sizeof m73 / sizeof m73[0]);
        expect(7310, w7310, 6);
        expect(7311, w7311, 3);
        expect(7312, w7312, 2);
        expect(7320, w7320, 6);
        expect(7321, w7321, 3);
        expect(7322, w7322, 2);
    }
    /* 74: bS bN bN */
    {
        extern char m74[2][3];
        i32 w7410 = (i32)m74[1][2];
        i32 w7411 = (i32)(sizeof m74[0] / sizeof m74[0][0]);
        i32 w7412 = (i32)(sizeof m74 / sizeof m74[0]);
        extern char m74[][3];
        i32 w7420 = (i32)m74[1][2];
        i32 w7421 = (i32)(sizeof m74[0] / sizeof m74[0][0]);
        i32 w7422 = (i32)(sizeof m74 / sizeof m74[0]);
        /* Second declaration in a row without a size. It has to be merged with the type gathered
           so far, not just with the spelling of the declaration before it: [][3] merged with [][3]
           alone would be incomplete, and w7432 would not compile. */
        extern char m74[][3];
        i32 w7430 = (i32)m74[1][2];
        i32 w7431 = (i32)(sizeof m74[0] / sizeof m74[0][0]);
        i32 w7432 = (i32)(sizeof m74 / sizeof m74[0]);
        expect(7410, w7410, 6);
        expect(7411, w7411, 3);
        expect(7412, w7412, 2);
        expect(7420, w7420, 6);
        expect(7421, w7421, 3);
        expect(7422, w7422, 2);
        expect(7430, w7430, 6);
        expect(7431, w7431, 3);
        expect(7432, w7432, 2);
    }
    /* 75: bS bN bS */
    {
        extern char m75[2][3];
        i32 w7510 = (i32)m75[1][2];
        i32 w7511 = (i32)(sizeof m75[0] / sizeof m75[0][0]);
        i32 w7512 = (i32)(sizeof m75 / sizeof m75[0]);
        extern char m75[][3];
        i32 w7520 = (i32)m75[1][2];
        i32 w7521 = (i32)(sizeof m75[0] / sizeof m75[0][0]);
        i32 w7522 = (i32)(sizeof m75 / sizeof m75[0]);
        /* The size returns after a gap. It must agree with the [2] of the first declaration even
           though the second did not repeat it. */
        extern char m75[2][3];
        i32 w7530 = (i32)m75[1][2];
        i32 w7531 = (i32)(sizeof m75[0] / sizeof m75[0][0]);
        i32 w7532 = (i32)(sizeof m75 / sizeof m75[0]);
        expect(7510, w7510, 6);
        expect(7511, w7511, 3);
        expect(7512, w7512, 2);
        expect(7520, w7520, 6);
        expect(7521, w7521, 3);
        expect(7522, w7522, 2);
        expect(7530, w7530, 6);
        expect(7531, w7531, 3);
        expect(7532, w7532, 2);
    }
    /* 76: bS bN tS */
    {
        extern char m76[2][3];
        i32 w7610 = (i32)m76[1][2];
        i32 w7611 = (i32)(sizeof m76[0] / sizeof m76[0][0]);
        i32 w7612 = (i32)(sizeof m76 / sizeof m76[0]);
        extern char m76[][3];
        i32 w7620 = (i32)m76[1][2];
        i32 w7621 = (i32)(sizeof m76[0] / sizeof m76[0][0]);
        i32 w7622 = (i32)(sizeof m76 / sizeof m76[0]);
        expect(7610, w7610, 6);
        expect(7611, w7611, 3);
        expect(7612, w7612, 2);
        expect(7620, w7620, 6);
        expect(7621, w7621, 3);
        expect(7622, w7622, 2);
    }
    /* 77: bS bN dS */
    {
        extern char m77[2][3];
        i32 w7710 = (i32)m77[1][2];
        i32 w7711 = (i32)(sizeof m77[0] / sizeof m77[0][0]);
        i32 w7712 = (i32)(sizeof m77 / sizeof m77[0]);
        extern char m77[][3];
        i32 w7720 = (i32)m77[1][2];
        i32 w7721 = (i32)(sizeof m77[0] / sizeof m77[0][0]);
        i32 w7722 = (i32)(sizeof m77 / sizeof m77[0]);
        expect(7710, w7710, 6);
        expect(7711, w7711, 3);
        expect(7712, w7712, 2);
        expect(7720, w7720, 6);
        expect(7721, w7721, 3);
        expect(7722, w7722, 2);
    }
    /* 78: bS bN dN */
}

static void uses_1_8(void)
{
    {
        extern char m78[2][3];
        i32 w7810 = (i32)m78[1][2];
        i32 w7811 = (i32)(sizeof m78[0] / sizeof m78[0][0]);
        i32 w7812 = (i32)(sizeof m78 / sizeof m78[0]);
        extern char m78[][3];
        i32 w7820 = (i32)m78[1][2];
        i32 w7821 = (i32)(sizeof m78[0] / sizeof m78[0][0]);
        i32 w7822 = (i32)(sizeof m78 / sizeof m78[0]);
        expect(7810, w7810, 6);
        expect(7811, w7811, 3);
        expect(7812, w7812, 2);
        expect(7820, w7820, 6);
        expect(7821, w7821, 3);
        expect(7822, w7822, 2);
    }
    /* 79: bS bS N */
    {
        extern char m79[2][3];
        i32 w7910 = (i32)m79[1][2];
        i32 w7911 = (i32)(sizeof m79[0] / sizeof m79[0][0]);
        i32 w7912 = (i32)(sizeof m79 / sizeof m79[0]);
        /* The block gives the full size twice, and the third declaration, at file level, leaves it
           out. Rows are counted here in 7912 and 7922, but step 3 has no such use, because these
           declarations are out of scope by then. */
        extern char m79[2][3];
        i32 w7920 = (i32)m79[1][2];
        i32 w7921 = (i32)(sizeof m79[0] / sizeof m79[0][0]);
        i32 w7922 = (i32)(sizeof m79 / sizeof m79[0]);
        expect(7910, w7910, 6);
        expect(7911, w7911, 3);
        expect(7912, w7912, 2);
        expect(7920, w7920, 6);
        expect(7921, w7921, 3);
        expect(7922, w7922, 2);
    }
}

/* Second declarations, for sequences 1 to 10 and 27 to 70. Sequences 11 to 26 and 71 to 79 are
   absent because they had their second one in a block. The blocks above are out of scope, so each
   name starts its file-level type afresh, yet it must stay compatible with the block's declaration
   since both name one object. */
extern char m1[2][3];
extern char m2[2][3];
extern R3 m3[2];
extern R3 m4[2];
extern R3 m5[2];
extern R3 m6[2];
extern R3 m7[2];
extern R3 m8[2];
extern R3 m9[2];
extern R3 m10[2];
/* With neither extern nor an initialiser these are tentative definitions: if no initialiser
   follows by the end of the file, the object exists and starts as zeros. m27 to m32 stay that way
   and rely on set_up for their 6. */
char m27[2][3];
char m28[2][3];
char m29[2][3];
char m30[2][3];
char m31[2][3];
char m32[2][3];
char m33[2][3];
char m34[2][3];
/* An object may be initialised once, so the third form for m35 to m46 is an extern, at file level
   or in a block, or a tentative definition. These arrays hold their 6 before main starts and are
   not listed in set_up. */
char m35[2][3] = {{1, 2, 3}, {4, 5, 6}};
char m36[2][3] = {{1, 2, 3}, {4, 5, 6}};
char m37[2][3] = {{1, 2, 3}, {4, 5, 6}};
char m38[2][3] = {{1, 2, 3}, {4, 5, 6}};
char m39[2][3] = {{1, 2, 3}, {4, 5, 6}};
char m40[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* The outer size is counted from the initialiser: two braced rows make char[2][3], so 4122 can
   divide 6 by 3. This works for the first size alone; the 3 must be written because the row type
   has to be complete. */
char m41[][3] = {{1, 2, 3}, {4, 5, 6}};
char m42[][3] = {{1, 2, 3}, {4, 5, 6}};
char m43[][3] = {{1, 2, 3}, {4, 5, 6}};
char m44[][3] = {{1, 2, 3}, {4, 5, 6}};
char m45[][3] = {{1, 2, 3}, {4, 5, 6}};
char m46[][3] = {{1, 2, 3}, {4, 5, 6}};
/* The [2] from the block in uses_1_4 is not visible here, so m47 is incomplete again, and m48 to
   m54 likewise. Their second step has uses of kinds 0 and 1; one such as 4722 would not compile. */
extern char m47[][3];
extern char m48[][3];
extern char m49[][3];
extern char m50[][3];
extern char m51[][3];
extern char m52[][3];
extern char m53[][3];
extern char m54[][3];
extern char m55[2][3];
extern char m56[2][3];
extern char m57[2][3];
extern char m58[2][3];
extern char m59[2][3];
extern char m60[2][3];
extern char m61[2][3];
extern char m62[2][3];
extern R3 m63[2];
extern R3 m64[2];
extern R3 m65[2];
extern R3 m66[2];
extern R3 m67[2];
extern R3 m68[2];
extern R3 m69[2];
extern R3 m70[2];

/* The uses_2 functions must stay between the second and third groups of declarations. Further up,
   the names would not be declared at file level; further down, the third step could already have
   completed a type, as it does for m48. No declaration has to follow a use inside the function, so
   the values go straight to expect without locals. */
static void uses_2_1(void)
{
    expect(120, (i32)m1[1][2], 6);
    expect(121, (i32)(sizeof m1[0] / sizeof m1[0][0]), 3);
    expect(122, (i32)(sizeof m1 / sizeof m1[0]), 2);
    expect(220, (i32)m2[1][2], 6);
    expect(221, (i32)(sizeof m2[0] / sizeof m2[0][0]), 3);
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
    expect(822, (i32)(sizeof m8 / sizeof m8[0]), 2);
    expect(920, (i32)m9[1][2], 6);
    expect(921, (i32)(sizeof m9[0] / sizeof m9[0][0]), 3);
    expect(922, (i32)(sizeof m9 / sizeof m9[0]), 2);
    expect(1020, (i32)m10[1][2], 6);
    expect(1021, (i32)(sizeof m10[0] / sizeof m10[0][0]), 3);
    expect(1022, (i32)(sizeof m10 / sizeof m10[0]), 2);
    expect(2720, (i32)m27[1][2], 6);
    expect(2721, (i32)(sizeof m27[0] / sizeof m27[0][0]), 3);
    expect(2722, (i32)(sizeof m27 / sizeof m27[0]), 2);
    expect(2820, (i32)m28[1][2], 6);
    expect(2821, (i32)(sizeof m28[0] / sizeof m28[0][0]), 3);
    expect(2822, (i32)(sizeof m28 / sizeof m28[0]), 2);
    expect(2920, (i32)m29[1][2], 6);
    expect(2921, (i32)(sizeof m29[0] / sizeof m29[0][0]), 3);
    expect(2922, (i32)(sizeof m29 / sizeof m29[0]), 2);
    expect(3020, (i32)m30[1][2], 6);
}

/* uses_2_1 to uses_2_3 hold 40 uses each and are cut without regard to sequences, so sequence 30
   starts with 3020 in uses_2_1 and goes on here. Look for a reported use by its number, not by the
   function where its sequence begins. */
static void uses_2_2(void)
{
    expect(3021, (i32)(sizeof m30[0] / sizeof m30[0][0]), 3);
    expect(3022, (i32)(sizeof m30 / sizeof m30[0]), 2);
    expect(3120, (i32)m31[1][2], 6);
    expect(3121, (i32)(sizeof m31[0] / sizeof m31[0][0]), 3);
    expect(3122, (i32)(sizeof m31 / sizeof m31[0]), 2);
    expect(3220, (i32)m32[1][2], 6);
    expect(3221, (i32)(sizeof m32[0] / sizeof m32[0][0]), 3);
    expect(3222, (i32)(sizeof m32 / sizeof m32[0]), 2);
    expect(3320, (i32)m33[1][2], 6);
    expect(3321, (i32)(sizeof m33[0] / sizeof m33[0][0]), 3);
    expect(3322, (i32)(sizeof m33 / sizeof m33[0]), 2);
    expect(3420, (i32)m34[1][2], 6);
    expect(3421, (i32)(sizeof m34[0] / sizeof m34[0][0]), 3);
    expect(3422, (i32)(sizeof m34 / sizeof m34[0]), 2);
    expect(3520, (i32)m35[1][2], 6);
    expect(3521, (i32)(sizeof m35[0] / sizeof m35[0][0]), 3);
    expect(3522, (i32)(sizeof m35 / sizeof m35[0]), 2);
    expect(3620, (i32)m36[1][2], 6);
    expect(3621, (i32)(sizeof m36[0] / sizeof m36[0][0]), 3);
    expect(3622, (i32)(sizeof m36 / sizeof m36[0]), 2);
    expect(3720, (i32)m37[1][2], 6);
    expect(3721, (i32)(sizeof m37[0] / sizeof m37[0][0]), 3);
    expect(3722, (i32)(sizeof m37 / sizeof m37[0]), 2);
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
}

static void uses_2_3(void)
{
    expect(4322, (i32)(sizeof m43 / sizeof m43[0]), 2);
    expect(4420, (i32)m44[1][2], 6);
    expect(4421, (i32)(sizeof m44[0] / sizeof m44[0][0]), 3);
    expect(4422, (i32)(sizeof m44 / sizeof m44[0]), 2);
    expect(4520, (i32)m45[1][2], 6);
    expect(4521, (i32)(sizeof m45[0] / sizeof m45[0][0]), 3);
    expect(4522, (i32)(sizeof m45 / sizeof m45[0]), 2);
    expect(4620, (i32)m46[1][2], 6);
    expect(4621, (i32)(sizeof m46[0] / sizeof m46[0][0]), 3);
    expect(4622, (i32)(sizeof m46 / sizeof m46[0]), 2);
    /* From m47 to m54 the step has two uses instead of three, because the one file-level
       declaration so far leaves the outer size out. The byte read at run time belongs to a
       definition further down, whose [2] the compiler has not yet seen. */
    expect(4720, (i32)m47[1][2], 6);
    expect(4721, (i32)(sizeof m47[0] / sizeof m47[0][0]), 3);
    expect(4820, (i32)m48[1][2], 6);
    expect(4821, (i32)(sizeof m48[0] / sizeof m48[0][0]), 3);
    expect(4920, (i32)m49[1][2], 6);
    expect(4921, (i32)(sizeof m49[0] / sizeof m49[0][0]), 3);
    expect(5020, (i32)m50[1][2], 6);
    expect(5021, (i32)(sizeof m50[0] / sizeof m50[0][0]), 3);
    expect(5120, (i32)m51[1][2], 6);
    expect(5121, (i32)(sizeof m51[0] / sizeof m51[0][0]), 3);
    expect(5220, (i32)m52[1][2], 6);
    expect(5221, (i32)(sizeof m52[0] / sizeof m52[0][0]), 3);
    expect(5320, (i32)m53[1][2], 6);
    expect(5321, (i32)(sizeof m53[0] / sizeof m53[0][0]), 3);
    expect(5420, (i32)m54[1][2], 6);
    expect(5421, (i32)(sizeof m54[0] / sizeof m54[0][0]), 3);
    expect(5520, (i32)m55[1][2], 6);
    expect(5521, (i32)(sizeof m55[0] / sizeof m55[0][0]), 3);
    expect(5522, (i32)(sizeof m55 / sizeof m55[0]), 2);
    expect(5620, (i32)m56[1][2], 6);
    expect(5621, (i32)(sizeof m56[0] / sizeof m56[0][0]), 3);
    expect(5622, (i32)(sizeof m56 / sizeof m56[0]), 2);
    expect(5720, (i32)m57[1][2], 6);
    expect(5721, (i32)(sizeof m57[0] / sizeof m57[0][0]), 3);
    expect(5722, (i32)(sizeof m57 / sizeof m57[0]), 2);
    expect(5820, (i32)m58[1][2], 6);
    expect(5821, (i32)(sizeof m58[0] / sizeof m58[0][0]), 3);
    expect(5822, (i32)(sizeof m58 / sizeof m58[0]), 2);
    expect(5920, (i32)m59[1][2], 6);
    expect(5921, (i32)(sizeof m59[0] / sizeof m59[0][0]), 3);
}

static void uses_2_4(void)
{
    expect(5922, (i32)(sizeof m59 / sizeof m59[0]), 2);
    expect(6020, (i32)m60[1][2], 6);
    expect(6021, (i32)(sizeof m60[0] / sizeof m60[0][0]), 3);
    expect(6022, (i32)(sizeof m60 / sizeof m60[0]), 2);
    expect(6120, (i32)m61[1][2], 6);
    expect(6121, (i32)(sizeof m61[0] / sizeof m61[0][0]), 3);
    expect(6122, (i32)(sizeof m61 / sizeof m61[0]), 2);
    expect(6220, (i32)m62[1][2], 6);
    expect(6221, (i32)(sizeof m62[0] / sizeof m62[0][0]), 3);
    expect(6222, (i32)(sizeof m62 / sizeof m62[0]), 2);
    expect(6320, (i32)m63[1][2], 6);
    expect(6321, (i32)(sizeof m63[0] / sizeof m63[0][0]), 3);
    expect(6322, (i32)(sizeof m63 / sizeof m63[0]), 2);
    expect(6420, (i32)m64[1][2], 6);
    expect(6421, (i32)(sizeof m64[0] / sizeof m64[0][0]), 3);
    expect(6422, (i32)(sizeof m64 / sizeof m64[0]), 2);
    expect(6520, (i32)m65[1][2], 6);
    expect(6521, (i32)(sizeof m65[0] / sizeof m65[0][0]), 3);
    expect(6522, (i32)(sizeof m65 / sizeof m65[0]), 2);
    expect(6620, (i32)m66[1][2], 6);
    expect(6621, (i32)(sizeof m66[0] / sizeof m66[0][0]), 3);
    expect(6622, (i32)(sizeof m66 / sizeof m66[0]), 2);
    expect(6720, (i32)m67[1][2], 6);
    expect(6721, (i32)(sizeof m67[0] / sizeof m67[0][0]), 3);
    expect(6722, (i32)(sizeof m67 / sizeof m67[0]), 2);
    expect(6820, (i32)m68[1][2], 6);
    expect(6821, (i32)(sizeof m68[0] / sizeof m68[0][0]), 3);
    expect(6822, (i32)(sizeof m68 / sizeof m68[0]), 2);
    expect(6920, (i32)m69[1][2], 6);
    expect(6921, (i32)(sizeof m69[0] / sizeof m69[0][0]), 3);
    expect(6922, (i32)(sizeof m69 / sizeof m69[0]), 2);
    expect(7020, (i32)m70[1][2], 6);
    expect(7021, (i32)(sizeof m70[0] / sizeof m70[0][0]), 3);
    expect(7022, (i32)(sizeof m70 / sizeof m70[0]), 2);
}

/* Third declarations. Numbers missing from this group, such as 6, 7, 14 and 15, have a block's
   extern as their third form. For m1 the sized definition merges with the sized extern above, and
   its initialiser supplies the 6 that 110 and 120 also read. */
char m1[2][3] = {{1, 2, 3}, {4, 5, 6}};
/* The size counted from the initialiser must agree with the [2] of the earlier extern. A third row
   here would make the type char[3][3] and conflict with it. */
char m2[][3] = {{1, 2, 3}, {4, 5, 6}};
/* The size is left out, but extern R3 m3[2] is visible at file level, so m3 stays complete and 332
   is valid. The [2] is taken over from the typedef spelling into the written-out one. */
extern char m3[][3];
extern char m4[2][3];
extern R3 m5[2];
char m8[2][3];
char m9[2][3] = {{1, 2, 3}, {4, 5, 6}};
char m10[][3] = {{1, 2, 3}, {4, 5, 6}};
/* The first file-level declaration of m11, whose earlier two were in a block. m11 to m13 compare
   the three extern forms from the same start: m11 stays incomplete, m12 gets its size from [2][3]
   and m13 from R3 with [2]. So there are uses 1232 and 1332 but no 1132. */
extern char m11[][3];
extern char m12[2][3];
extern R3 m13[2];
char m16[2][3];
char m17[2][3] = {{1, 2, 3}, {4, 5, 6}};
char m18[][3] = {{1, 2, 3}, {4, 5, 6}};
/* m19 had a [2] in its block, yet it is incomplete here, because a composite type takes in an
   earlier declaration only where that one is visible. Hence no use 1932. Compare m27 below,
   written the same way, which keeps the size of its file-level tentative definition. */
extern char m19[][3];
extern char m20[2][3];
extern R3 m21[2];
char m24[2][3];
char m25[2][3] = {{1, 2, 3}, {4, 5, 6}};
char m26[][3] = {{1, 2, 3}, {4, 5, 6}};
extern char m27[][3];
extern char m28[2][3];
extern R3 m29[2];
char m32[2][3];
/* A tentative definition followed by one with an initialiser is still one object, and the
   initialiser decides its contents. So m33, and m34 on the next line, hold 6 without help from
   set_up. */
char m33[2][3] = {{1, 2, 3}, {4, 5, 6}};
char m34[][3] = {{1, 2, 3}, {4, 5, 6}};
extern char m35[][3];
extern char m36[2][3];
extern R3 m37[2];
/* A tentative definition after an initialised one adds nothing, so m40 must keep 4, 5, 6 in row 1.
   A compiler that took this as a new zeroed object would give 0 in 4010, 4020 and 4030, since
   set_up does not store into m40. m46 tests the same for an array sized by its initialiser. */
char m40[2][3];
extern char m41[][3];
extern char m42[2][3];
extern R3 m43[2];
char m46[2][3];
/* Two file-level declarations without a size leave m47 incomplete. The next two lines complete m48
   and m49, which the second step had left open, so 4832 and 4932 exist although 4822 and 4922 do
   not. */
extern char m47[][3];
extern char m48[2][3];
extern R3 m49[2];
char m52[2][3];
char m53[2][3] = {{1, 2, 3}, {4, 5, 6}};
char m54[][3] = {{1, 2, 3}, {4, 5, 6}};
extern char m55[][3];
extern char m56[2][3];
extern R3 m57[2];
char m60[2][3];
char m61[2][3] = {{1, 2, 3}, {4, 5, 6}};
char m62[][3] = {{1, 2, 3}, {4, 5, 6}};
extern char m63[][3];
extern char m64[2][3];
extern R3 m65[2];
char m68[2][3];
char m69[2][3] = {{1, 2, 3}, {4, 5, 6}};
char m70[][3] = {{1, 2, 3}, {4, 5, 6}};
extern char m71[][3];
extern char m72[2][3];
extern R3 m73[2];
char m76[2][3];
char m77[2][3] = {{1, 2, 3}, {4, 5, 6}};
char m78[][3] = {{1, 2, 3}, {4, 5, 6}};
extern char m79[][3];

/* The uses_3 functions must come after the third declarations but before the last group of
   definitions. char m11[2][3] in that group would complete m11, which has to be tested here while
   its outer size is unknown. */
static void uses_3_1(void)
{
    expect(130, (i32)m1[1][2], 6);
    expect(131, (i32)(sizeof m1[0] / sizeof m1[0][0]), 3);
    expect(132, (i32)(sizeof m1 / sizeof m1[0]), 2);
    expect(230, (i32)m2[1][2], 6);
    expect(231, (i32)(sizeof m2[0] / sizeof m2[0][0]), 3);
    expect(232, (i32)(sizeof m2 / sizeof m2[0]), 2);
    expect(330, (i32)m3[1][2], 6);
    expect(331, (i32)(sizeof m3[0] / sizeof m3[0][0]), 3);
    expect(332, (i32)(sizeof m3 / sizeof m3[0]), 2);
    expect(430, (i32)m4[1][2], 6);
    expect(431, (i32)(sizeof m4[0] / sizeof m4[0][0]), 3);
    expect(432, (i32)(sizeof m4 / sizeof m4[0]), 2);
    expect(530, (i32)m5[1][2], 6);
    expect(531, (i32)(sizeof m5[0] / sizeof m5[0][0]), 3);
    expect(532, (i32)(sizeof m5 / sizeof m5[0]), 2);
    {
        /* The third form is itself a block's extern, so it needs a block and locals again. Unlike
           in step 1, extern R3 m6[2] is now visible from file level, and m6[][3] inherits its
           outer size: 632 is 6 / 3 = 2. A compiler that began a fresh type for the inner scope
           would reject sizeof m6. */
        extern char m6[][3];
        i32 w630 = (i32)m6[1][2];
        i32 w631 = (i32)(sizeof m6[0] / sizeof m6[0][0]);
        i32 w632 = (i32)(sizeof m6 / sizeof m6[0]);
        expect(630, w630, 6);
        expect(631, w631, 3);
        expect(632, w632, 2);
    }
    {
        /* Written out in the block, through R3 at file level. The inner declaration must be
           accepted as the same type and name the same object, so 710, 720 and 730 read one and the
           same byte. */
        extern char m7[2][3];
        i32 w730 = (i32)m7[1][2];
        i32 w731 = (i32)(sizeof m7[0] / sizeof m7[0][0]);
        i32 w732 = (i32)(sizeof m7 / sizeof m7[0]);
        expect(730, w730, 6);
        expect(731, w731, 3);
        expect(732, w732, 2);
    }
    expect(830, (i32)m8[1][2], 6);
    expect(831, (i32)(sizeof m8[0] / sizeof m8[0][0]), 3);
    expect(832, (i32)(sizeof m8 / sizeof m8[0]), 2);
    expect(930, (i32)m9[1][2], 6);
    expect(931, (i32)(sizeof m9[0] / sizeof m9[0][0]), 3);
    expect(932, (i32)(sizeof m9 / sizeof m9[0]), 2);
    expect(1030, (i32)m10[1][2], 6);
    expect(1031, (i32)(sizeof m10[0] / sizeof m10[0][0]), 3);
    expect(1032, (i32)(sizeof m10 / sizeof m10[0]), 2);
    expect(1130, (i32)m11[1][2], 6);
    expect(1131, (i32)(sizeof m11[0] / sizeof m11[0][0]), 3);
    expect(1230, (i32)m12[1][2], 6);
    expect(1231, (i32)(sizeof m12[0] / sizeof m12[0][0]), 3);
    expect(1232, (i32)(sizeof m12 / sizeof m12[0]), 2);
    expect(1330, (i32)m13[1][2], 6);
    expect(1331, (i32)(sizeof m13[0] / sizeof m13[0][0]), 3);
    expect(1332, (i32)(sizeof m13 / sizeof m13[0]), 2);
    expect(1630, (i32)m16[1][2], 6);
    expect(1631, (i32)(sizeof m16[0] / sizeof m16[0][0]), 3);
}

static void uses_3_2(void)
{
    expect(1632, (i32)(sizeof m16 / sizeof m16[0]), 2);
    expect(1730, (i32)m17[1][2], 6);
    expect(1731, (i32)(sizeof m17[0] / sizeof m17[0][0]), 3);
    expect(1732, (i32)(sizeof m17 / sizeof m17[0]), 2);
    expect(1830, (i32)m18[1][2], 6);
    expect(1831, (i32)(sizeof m18[0] / sizeof m18[0][0]), 3);
    expect(1832, (i32)(sizeof m18 / sizeof m18[0]), 2);
    expect(1930, (i32)m19[1][2], 6);
    expect(1931, (i32)(sizeof m19[0] / sizeof m19[0][0]), 3);
    expect(2030, (i32)m20[1][2], 6);
    expect(2031, (i32)(sizeof m20[0] / sizeof m20[0][0]), 3);
    expect(2032, (i32)(sizeof m20 / sizeof m20[0]), 2);
    expect(2130, (i32)m21[1][2], 6);
    expect(2131, (i32)(sizeof m21[0] / sizeof m21[0][0]), 3);
    expect(2132, (i32)(sizeof m21 / sizeof m21[0]), 2);
    expect(2430, (i32)m24[1][2], 6);
    expect(2431, (i32)(sizeof m24[0] / sizeof m24[0][0]), 3);
    expect(2432, (i32)(sizeof m24 / sizeof m24[0]), 2);
    expect(2530, (i32)m25[1][2], 6);
    expect(2531, (i32)(sizeof m25[0] / sizeof m25[0][0]), 3);
    expect(2532, (i32)(sizeof m25 / sizeof m25[0]), 2);
    expect(2630, (i32)m26[1][2], 6);
    expect(2631, (i32)(sizeof m26[0] / sizeof m26[0][0]), 3);
    expect(2632, (i32)(sizeof m26 / sizeof m26[0]), 2);
    expect(2730, (i32)m27[1][2], 6);
    expect(2731, (i32)(sizeof m27[0] / sizeof m27[0][0]), 3);
    expect(2732, (i32)(sizeof m27 / sizeof m27[0]), 2);
    expect(2830, (i32)m28[1][2], 6);
    expect(2831, (i32)(sizeof m28[0] / sizeof m28[0][0]), 3);
    expect(2832, (i32)(sizeof m28 / sizeof m28[0]), 2);
    expect(2930, (i32)m29[1][2], 6);
    expect(2931, (i32)(sizeof m29[0] / sizeof m29[0][0]), 3);
    expect(2932, (i32)(sizeof m29 / sizeof m29[0]), 2);
    {
        /* The visible declaration is the tentative definition char m30[2][3], and the block's
           extern takes both the object and the size from it. Had the block made an array of its
           own, 3030 would not find the 6 that set_up stored. */
        extern char m30[][3];
        i32 w3030 = (i32)m30[1][2];
        i32 w3031 = (i32)(sizeof m30[0] / sizeof m30[0][0]);
        i32 w3032 = (i32)(sizeof m30 / sizeof m30[0]);
        expect(3030, w3030, 6);
        expect(3031, w3031, 3);
        expect(3032, w3032, 2);
    }
    {
        extern char m31[2][3];
        i32 w3130 = (i32)m31[1][2];
        i32 w3131 = (i32)(sizeof m31[0] / sizeof m31[0][0]);
        i32 w3132 = (i32)(sizeof m31 / sizeof m31[0]);
        expect(3130, w3130, 6);
        expect(3131, w3131, 3);
        expect(3132, w3132, 2);
    }
    expect(3230, (i32)m32[1][2], 6);
}

static void uses_3_3(void)
{
    expect(3231, (i32)(sizeof m32[0] / sizeof m32[0][0]), 3);
    expect(3232, (i32)(sizeof m32 / sizeof m32[0]), 2);
    expect(3330, (i32)m33[1][2], 6);
    expect(3331, (i32)(sizeof m33[0] / sizeof m33[0][0]), 3);
    expect(3332, (i32)(sizeof m33 / sizeof m33[0]), 2);
    expect(3430, (i32)m34[1][2], 6);
    expect(3431, (i32)(sizeof m34[0] / sizeof m34[0][0]), 3);
    expect(3432, (i32)(sizeof m34 / sizeof m34[0]), 2);
    expect(3530, (i32)m35[1][2], 6);
    expect(3531, (i32)(sizeof m35[0] / sizeof m35[0][0]), 3);
    expect(3532, (i32)(sizeof m35 / sizeof m35[0]), 2);
    expect(3630, (i32)m36[1][2], 6);
    expect(3631, (i32)(sizeof m36[0] / sizeof m36[0][0]), 3);
    expect(3632, (i32)(sizeof m36 / sizeof m36[0]), 2);
    expect(3730, (i32)m37[1][2], 6);
    expect(3731, (i32)(sizeof m37[0] / sizeof m37[0][0]), 3);
    expect(3732, (i32)(sizeof m37 / sizeof m37[0]), 2);
    {
        extern char m38[][3];
        i32 w3830 = (i32)m38[1][2];
        i32 w3831 = (i32)(sizeof m38[0] / sizeof m38[0][0]);
        i32 w3832 = (i32)(sizeof m38 / sizeof m38[0]);
        expect(3830, w3830, 6);
        expect(3831, w3831, 3);
        expect(3832, w3832, 2);
    }
    {
        extern char m39[2][3];
        i32 w3930 = (i32)m39[1][2];
        i32 w3931 = (i32)(sizeof m39[0] / sizeof m39[0][0]);
        i32 w3932 = (i32)(sizeof m39 / sizeof m39[0]);
        expect(3930, w3930, 6);
        expect(3931, w3931, 3);
        expect(3932, w3932, 2);
    }
    expect(4030, (i32)m40[1][2], 6);
    expect(4031, (i32)(sizeof m40[0] / sizeof m40[0][0]), 3);
    expect(4032, (i32)(sizeof m40 / sizeof m40[0]), 2);
    expect(4130, (i32)m41[1][2], 6);
    expect(4131, (i32)(sizeof m41[0] / sizeof m41[0][0]), 3);
    expect(4132, (i32)(sizeof m41 / sizeof m41[0]), 2);
    expect(4230, (i32)m42[1][2], 6);
    expect(4231, (i32)(sizeof m42[0] / sizeof m42[0][0]), 3);
    expect(4232, (i32)(sizeof m42 / sizeof m42[0]), 2);
    expect(4330, (i32)m43[1][2], 6);
    expect(4331, (i32)(sizeof m43[0] / sizeof m43[0][0]), 3);
    expect(4332, (i32)(sizeof m43 / sizeof m43[0]), 2);
    {
        /* No declaration of m44 ever writes its outer size. It is counted from the two rows of the
           file-level initialiser, and this [][3] inherits it, so 4432 still gives 2. */
        extern char m44[][3];
        i32 w4430 = (i32)m44[1][2];
        i32 w4431 = (i32)(sizeof m44[0] / sizeof m44[0][0]);
        i32 w4432 = (i32)(sizeof m44 / sizeof m44[0]);
        expect(4430, w4430, 6);
        expect(4431, w4431, 3);
        expect(4432, w4432, 2);
    }
}

static void uses_3_4(void)
{
    {
        extern char m45[2][3];
        i32 w4530 = (i32)m45[1][2];
        i32 w4531 = (i32)(sizeof m45[0] / sizeof m45[0][0]);
        i32 w4532 = (i32)(sizeof m45 / sizeof m45[0]);
        expect(4530, w4530, 6);
        expect(4531, w4531, 3);
        expect(4532, w4532, 2);
    }
    expect(4630, (i32)m46[1][2], 6);
    expect(4631, (i32)(sizeof m46[0] / sizeof m46[0][0]), 3);
    expect(4632, (i32)(sizeof m46 / sizeof m46[0]), 2);
    expect(4730, (i32)m47[1][2], 6);
    expect(4731, (i32)(sizeof m47[0] / sizeof m47[0][0]), 3);
    expect(4830, (i32)m48[1][2], 6);
    expect(4831, (i32)(sizeof m48[0] / sizeof m48[0][0]), 3);
    expect(4832, (i32)(sizeof m48 / sizeof m48[0]), 2);
    expect(4930, (i32)m49[1][2], 6);
    expect(4931, (i32)(sizeof m49[0] / sizeof m49[0][0]), 3);
    expect(4932, (i32)(sizeof m49 / sizeof m49[0]), 2);
    {
        /* The visible extern char m50[][3] has no size to pass on, and the [2] from the first
           block in uses_1_5 is out of scope. This is the one block in the uses_3 functions without
           a row count. */
        extern char m50[][3];
        i32 w5030 = (i32)m50[1][2];
        i32 w5031 = (i32)(sizeof m50[0] / sizeof m50[0][0]);
        expect(5030, w5030, 6);
        expect(5031, w5031, 3);
    }
    {
        /* Here the block adds the size that file level lacks. m51 is complete up to the closing
           brace and incomplete again after it, so 5132 has to be taken inside. */
        extern char m51[2][3];
        i32 w5130 = (i32)m51[1][2];
        i32 w5131 = (i32)(sizeof m51[0] / sizeof m51[0][0]);
        i32 w5132 = (i32)(sizeof m51 / sizeof m51[0]);
        expect(5130, w5130, 6);
        expect(5131, w5131, 3);
        expect(5132, w5132, 2);
    }
    expect(5230, (i32)m52[1][2], 6);
    expect(5231, (i32)(sizeof m52[0] / sizeof m52[0][0]), 3);
    expect(5232, (i32)(sizeof m52 / sizeof m52[0]), 2);
    expect(5330, (i32)m53[1][2], 6);
    expect(5331, (i32)(sizeof m53[0] / sizeof m53[0][0]), 3);
    expect(5332, (i32)(sizeof m53 / sizeof m53[0]), 2);
    expect(5430, (i32)m54[1][2], 6);
    expect(5431, (i32)(sizeof m54[0] / sizeof m54[0][0]), 3);
    expect(5432, (i32)(sizeof m54 / sizeof m54[0]), 2);
    expect(5530, (i32)m55[1][2], 6);
    expect(5531, (i32)(sizeof m55[0] / sizeof m55[0][0]), 3);
    expect(5532, (i32)(sizeof m55 / sizeof m55[0]), 2);
    expect(5630, (i32)m56[1][2], 6);
    expect(5631, (i32)(sizeof m56[0] / sizeof m56[0][0]), 3);
    expect(5632, (i32)(sizeof m56 / sizeof m56[0]), 2);
    expect(5730, (i32)m57[1][2], 6);
    expect(5731, (i32)(sizeof m57[0] / sizeof m57[0][0]), 3);
    expect(5732, (i32)(sizeof m57 / sizeof m57[0]), 2);
    {
        extern char m58[][3];
        i32 w5830 = (i32)m58[1][2];
        i32 w5831 = (i32)(sizeof m58[0] / sizeof m58[0][0]);
        i32 w5832 = (i32)(sizeof m58 / sizeof m58[0]);
        expect(5830, w5830, 6);
        expect(5831, w5831, 3);
        expect(5832, w5832, 2);
    }
}

static void uses_3_5(void)
{
    {
        extern char m59[2][3];
        i32 w5930 = (i32)m59[1][2];
        i32 w5931 = (i32)(sizeof m59[0] / sizeof m59[0][0]);
        i32 w5932 = (i32)(sizeof m59 / sizeof m59[0]);
        expect(5930, w5930, 6);
        expect(5931, w5931, 3);
        expect(5932, w5932, 2);
    }
    expect(6030, (i32)m60[1][2], 6);
    expect(6031, (i32)(sizeof m60[0] / sizeof m60[0][0]), 3);
    expect(6032, (i32)(sizeof m60 / sizeof m60[0]), 2);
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
    expect(6530, (i32)m65[1][2], 6);
    expect(6531, (i32)(sizeof m65[0] / sizeof m65[0][0]), 3);
    expect(6532, (i32)(sizeof m65 / sizeof m65[0]), 2);
    {
        extern char m66[][3];
        i32 w6630 = (i32)m66[1][2];
        i32 w6631 = (i32)(sizeof m66[0] / sizeof m66[0][0]);
        i32 w6632 = (i32)(sizeof m66 / sizeof m66[0]);
        expect(6630, w6630, 6);
        expect(6631, w6631, 3);
        expect(6632, w6632, 2);
    }
    {
        extern char m67[2][3];
        i32 w6730 = (i32)m67[1][2];
        i32 w6731 = (i32)(sizeof m67[0] / sizeof m67[0][0]);
        i32 w6732 = (i32)(sizeof m67 / sizeof m67[0]);
        expect(6730, w6730, 6);
        expect(6731, w6731, 3);
        expect(6732, w6732, 2);
    }
    expect(6830, (i32)m68[1][2], 6);
    expect(6831, (i32)(sizeof m68[0] / sizeof m68[0][0]), 3);
    expect(6832, (i32)(sizeof m68 / sizeof m68[0]), 2);
    expect(6930, (i32)m69[1][2], 6);
    expect(6931, (i32)(sizeof m69[0] / sizeof m69[0][0]), 3);
    expect(6932, (i32)(sizeof m69 / sizeof m69[0]), 2);
    expect(7030, (i32)m70[1][2], 6);
    expect(7031, (i32)(sizeof m70[0] / sizeof m70[0][0]), 3);
    expect(7032, (i32)(sizeof m70 / sizeof m70[0]), 2);
    expect(7130, (i32)m71[1][2], 6);
    expect(7131, (i32)(sizeof m71[0] / sizeof m71[0][0]), 3);
    expect(7230, (i32)m72[1][2], 6);
    expect(7231, (i32)(sizeof m72[0] / sizeof m72[0][0]), 3);
}

/* Starts with 7232 because sequence 72 is divided between uses_3_5 and this function. Sequences 74
   and 75 are absent, as uses_1_7 holds all their steps. m79 ends without a row count: extern char
   m79[][3] is its sole file-level declaration up to this point. */
static void uses_3_6(void)
{
    expect(7232, (i32)(sizeof m72 / sizeof m72[0]), 2);
    expect(7330, (i32)m73[1][2], 6);
    expect(7331, (i32)(sizeof m73[0] / sizeof m73[0][0]), 3);
    expect(7332, (i32)(sizeof m73 / sizeof m73[0]), 2);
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
}

/* Storage for the 36 arrays whose sequences contain no definition; without it their uses would
   have nothing to link to. The group stands below the last uses so that its [2] cannot complete a
   type under test. Being tentative definitions, these arrays start as zeros. */
char m3[2][3];
char m4[2][3];
char m5[2][3];
char m6[2][3];
char m7[2][3];
char m11[2][3];
char m12[2][3];
char m13[2][3];
/* m14, m15, m22, m23, m74 and m75 appear at file level for the first time in this group. set_up
   names them outside any block, so it has to follow. They must not be made static, which would
   clash with the external linkage from their blocks. */
char m14[2][3];
char m15[2][3];
char m19[2][3];
char m20[2][3];
char m21[2][3];
char m22[2][3];
char m23[2][3];
char m47[2][3];
char m48[2][3];
char m49[2][3];
char m50[2][3];
char m51[2][3];
char m55[2][3];
char m56[2][3];
char m57[2][3];
char m58[2][3];
char m59[2][3];
char m63[2][3];
char m64[2][3];
char m65[2][3];
char m66[2][3];
char m67[2][3];
char m71[2][3];
char m72[2][3];
char m73[2][3];
char m74[2][3];
char m75[2][3];
char m79[2][3];

/* Stores 6 at [1][2] in the 49 arrays that have no initialiser; the other 30 are initialised with
   it. Filling them at run time keeps their definitions tentative, which is the form under test. A
   new sequence without an initialiser needs a line here, or its kind 0 uses would read 0 and count
   as failures. The other five char stay 0 and are not read by the checks. */
static void set_up(void)
{
    m3[1][2] = 6;
    m4[1][2] = 6;
    m5[1][2] = 6;
    m6[1][2] = 6;
    m7[1][2] = 6;
    m8[1][2] = 6;
    m11[1][2] = 6;
    m12[1][2] = 6;
    m13[1][2] = 6;
    m14[1][2] = 6;
    m15[1][2] = 6;
    m16[1][2] = 6;
    m19[1][2] = 6;
    m20[1][2] = 6;
    m21[1][2] = 6;
    m22[1][2] = 6;
    m23[1][2] = 6;
    m24[1][2] = 6;
    m27[1][2] = 6;
    m28[1][2] = 6;
    m29[1][2] = 6;
    m30[1][2] = 6;
    m31[1][2] = 6;
    m32[1][2] = 6;
    m47[1][2] = 6;
    m48[1][2] = 6;
    m49[1][2] = 6;
    m50[1][2] = 6;
    m51[1][2] = 6;
    m52[1][2] = 6;
    m55[1][2] = 6;
    m56[1][2] = 6;
    m57[1][2] = 6;
    m58[1][2] = 6;
    m59[1][2] = 6;
    m60[1][2] = 6;
    m63[1][2] = 6;
    m64[1][2] = 6;
    m65[1][2] = 6;
    m66[1][2] = 6;
    m67[1][2] = 6;
    m68[1][2] = 6;
    m71[1][2] = 6;
    m72[1][2] = 6;
    m73[1][2] = 6;
    m74[1][2] = 6;
    m75[1][2] = 6;
    m76[1][2] = 6;
    m79[1][2] = 6;
}

/* The uses functions read the arrays and change just the counters, so their order affects the
   order of printed mismatches and nothing else. A new uses function must be added to this list to
   have its checks made. */
int main(void)
{
    set_up();
    uses_1_1();
    uses_1_2();
    uses_1_3();
    uses_1_4();
    uses_1_5();
    uses_1_6();
    uses_1_7();
    uses_1_8();
    uses_2_1();
    uses_2_2();
    uses_2_3();
    uses_2_4();
    uses_3_1();
    uses_3_2();
    uses_3_3();
    uses_3_4();
    uses_3_5();
    uses_3_6();
    /* A full run makes 642 checks. 79 sequences of 3 steps with 3 uses each would give 711, and 69
       steps have no row count because the type is incomplete there. A smaller total means that
       some uses were not reached, even when failures is 0. */
    show("checks", checks);
    show("failures", failures);
    /* The exit status is 0 whatever failures holds, so the outcome has to be read from the printed
       counts. */
    return 0;
}
