/* Every sequence of two and three declarations of an array (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 3: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

/* Checks that successive declarations of one char array are merged into the right composite type.
   Each of 121 arrays gets a first declaration near the top, then a second and a third further down
   or inside a block, and a group of functions placed after each step indexes the array and, once
   its bound is known, measures it. Types depend on text order, so moving a declaration or a
   function past another changes what is tested. At run time main calls set_up to store the wanted
   element values, runs the groups in order, and prints the two counters that expect keeps. */
typedef i32 FT(i32);
typedef i32 FU();
typedef i32 (*PF)(i32);
typedef i32 (*PU)();
/* A complete type: a declaration through this typedef carries the bound 4, so it can supply the
   length that another declaration of the same array leaves out. */
typedef char A4[4];
/* An incomplete type, with no bound of its own. An array declared through it takes its length from
   its other declarations, while the typedef itself stays unbounded and can be reused for the next
   array. */
typedef char AU[];
typedef char R3[3];

/* Total of comparisons made, passed or failed. With all the groups run it reaches 721, well inside
   16 bits, so a smaller printed total means that some group was dropped or not called. */
static i16 checks;
/* Counts the comparisons that did not match. It stays 0 in a good run and can never exceed checks,
   since expect raises checks first and raises this one at most once a call. */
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
    /* The count goes up before the comparison, so it covers passing uses too and shows that the
       checks really ran. */
    checks++;
    if (got != want) {
        failures++;
        /* The number names the sequence, the step and the kind of use. The largest passed here is
           12131, which fits the signed 16-bit parameter. Sequences past 327 would not fit under
           this numbering. */
        show("wrong use", use);
        /* The conversion to unsigned is defined for negative values as well, so a wrong result of
           -1 shows as ffffffff. The wanted value is not printed, but it is 4 in each call in this
           program. */
        show_hex32("value", (u32)got);
    }
}

/* 1: S tS U */
extern char a1[4];
/* 2: S tS bN */
extern char a2[4];
/* 3: S tS bS */
extern char a3[4];
/* 4: S tS tN */
extern char a4[4];
/* 5: S tS tS */
extern char a5[4];
/* 6: S tS dS */
extern char a6[4];
/* 7: S tS dN */
extern char a7[4];
/* 8: S dS N */
extern char a8[4];
/* 9: S dS S */
extern char a9[4];
/* 10: S dS T */
extern char a10[4];
/* 11: S dS U */
extern char a11[4];
/* 12: S dS bN */
extern char a12[4];
/* 13: S dS bS */
extern char a13[4];
/* 14: S dS tN */
extern char a14[4];
/* 15: S dS tS */
extern char a15[4];
/* 16: S dN N */
extern char a16[4];
/* 17: S dN S */
extern char a17[4];
/* 18: S dN T */
extern char a18[4];
/* 19: S dN U */
extern char a19[4];
/* 20: S dN bN */
extern char a20[4];
/* 21: S dN bS */
extern char a21[4];
/* 22: S dN tN */
extern char a22[4];
/* 23: S dN tS */
extern char a23[4];
/* 24: T N N */
extern A4 a24;
/* 25: T N S */
extern A4 a25;
/* 26: T N T */
extern A4 a26;
/* 27: T N U */
extern A4 a27;
/* 28: T N bN */
extern A4 a28;
/* 29: T N bS */
extern A4 a29;
/* 30: T N tN */
extern A4 a30;
/* 31: T N tS */
extern A4 a31;
/* 32: T N dS */
extern A4 a32;
/* 33: T N dN */
extern A4 a33;
/* 34: T S N */
extern A4 a34;
/* 35: T S S */
extern A4 a35;
/* 36: T S T */
extern A4 a36;
/* 37: T S U */
extern A4 a37;
/* 38: T S bN */
extern A4 a38;
/* 39: T S bS */
extern A4 a39;
/* 40: T S tN */
extern A4 a40;
/* 41: T S tS */
extern A4 a41;
/* 42: T S dS */
extern A4 a42;
/* 43: T S dN */
extern A4 a43;
/* 44: T T N */
extern A4 a44;
/* 45: T T S */
extern A4 a45;
/* 46: T T T */
extern A4 a46;
/* 47: T T U */
extern A4 a47;
/* 48: T T bN */
extern A4 a48;
/* 49: T T bS */
extern A4 a49;
/* 50: T T tN */
extern A4 a50;
/* 51: T T tS */
extern A4 a51;
/* 52: T T dS */
extern A4 a52;
/* 53: T T dN */
extern A4 a53;
/* 54: T U N */
extern A4 a54;
/* 55: T U S */
extern A4 a55;
/* 56: T U T */
extern A4 a56;
/* 57: T U U */
extern A4 a57;
/* 58: T U bN */
extern A4 a58;
/* 59: T U bS */
extern A4 a59;
/* 60: T U tN */
extern A4 a60;
/* 61: T U tS */
extern A4 a61;
/* 62: T U dS */
extern A4 a62;
/* 63: T U dN */
extern A4 a63;
/* 64: T bN N */
extern A4 a64;
/* 65: T bN S */
extern A4 a65;
/* 66: T bN T */
extern A4 a66;
/* 67: T bN U */
extern A4 a67;
/* 68: T bN bN */
extern A4 a68;
/* 69: T bN bS */
extern A4 a69;
/* 70: T bN tN */
extern A4 a70;
/* 71: T bN tS */
extern A4 a71;
/* 72: T bN dS */
extern A4 a72;
/* 73: T bN dN */
extern A4 a73;
/* 74: T bS N */
extern A4 a74;
/* 75: T bS S */
extern A4 a75;
/* 76: T bS T */
extern A4 a76;
/* 77: T bS U */
extern A4 a77;
/* 78: T bS bN */
extern A4 a78;
/* 79: T bS bS */
extern A4 a79;
/* 80: T bS tN */
extern A4 a80;
/* 81: T bS tS */
extern A4 a81;
/* 82: T bS dS */
extern A4 a82;
/* 83: T bS dN */
extern A4 a83;
/* 84: T tN N */
extern A4 a84;
/* 85: T tN S */
extern A4 a85;
/* 86: T tN T */
extern A4 a86;
/* 87: T tN U */
extern A4 a87;
/* 88: T tN bN */
extern A4 a88;
/* 89: T tN bS */
extern A4 a89;
/* 90: T tN tN */
extern A4 a90;
/* 91: T tN tS */
extern A4 a91;
/* 92: T tN dS */
extern A4 a92;
/* 93: T tN dN */
extern A4 a93;
/* 94: T tS N */
extern A4 a94;
/* 95: T tS S */
extern A4 a95;
/* 96: T tS T */
extern A4 a96;
/* 97: T tS U */
extern A4 a97;
/* 98: T tS bN */
extern A4 a98;
/* 99: T tS bS */
extern A4 a99;
/* 100: T tS tN */
extern A4 a100;
/* 101: T tS tS */
extern A4 a101;
/* 102: T tS dS */
extern A4 a102;
/* 103: T tS dN */
extern A4 a103;
/* 104: T dS N */
extern A4 a104;
/* 105: T dS S */
extern A4 a105;
/* 106: T dS T */
extern A4 a106;
/* 107: T dS U */
extern A4 a107;
/* 108: T dS bN */
extern A4 a108;
/* 109: T dS bS */
extern A4 a109;
/* 110: T dS tN */
extern A4 a110;
/* 111: T dS tS */
extern A4 a111;
/* 112: T dN N */
extern A4 a112;
/* 113: T dN S */
extern A4 a113;
/* 114: T dN T */
extern A4 a114;
/* 115: T dN U */
extern A4 a115;
/* 116: T dN bN */
extern A4 a116;
/* 117: T dN bS */
extern A4 a117;
/* 118: T dN tN */
extern A4 a118;
/* 119: T dN tS */
extern A4 a119;
/* 120: U N N */
extern AU a120;
/* 121: U N S */
extern AU a121;

/* Compiled when just the first declaration of each array has been seen. It has to stay above the
   second declarations, because a function placed below them would be compiled against the merged
   type and would no longer test the first step. The storage is defined further down and is reached
   here through the extern declarations. */
static void uses_1_1(void)
{
    /* The use number is the sequence times 100, plus the step times 10, plus 0 for an element or 1
       for a length. So 110 is sequence 1, step 1, element. Index 3 is the last of four, and it
       holds 4 either from an initialiser or from set_up. */
    expect(110, (i32)a1[3], 4);
    /* Dividing the array's size by its element's size gives the length, here 4 / 1 = 4. sizeof
       needs a complete type, so this line compiles only while the bound of a1 is known. */
    expect(111, (i32)(sizeof a1 / sizeof a1[0]), 4);
    expect(210, (i32)a2[3], 4);
    expect(211, (i32)(sizeof a2 / sizeof a2[0]), 4);
    expect(310, (i32)a3[3], 4);
    expect(311, (i32)(sizeof a3 / sizeof a3[0]), 4);
    expect(410, (i32)a4[3], 4);
    expect(411, (i32)(sizeof a4 / sizeof a4[0]), 4);
    expect(510, (i32)a5[3], 4);
    expect(511, (i32)(sizeof a5 / sizeof a5[0]), 4);
    expect(610, (i32)a6[3], 4);
    expect(611, (i32)(sizeof a6 / sizeof a6[0]), 4);
    expect(710, (i32)a7[3], 4);
    expect(711, (i32)(sizeof a7 / sizeof a7[0]), 4);
    expect(810, (i32)a8[3], 4);
    expect(811, (i32)(sizeof a8 / sizeof a8[0]), 4);
    expect(910, (i32)a9[3], 4);
    expect(911, (i32)(sizeof a9 / sizeof a9[0]), 4);
    expect(1010, (i32)a10[3], 4);
    expect(1011, (i32)(sizeof a10 / sizeof a10[0]), 4);
    expect(1110, (i32)a11[3], 4);
    expect(1111, (i32)(sizeof a11 / sizeof a11[0]), 4);
    expect(1210, (i32)a12[3], 4);
    expect(1211, (i32)(sizeof a12 / sizeof a12[0]), 4);
    expect(1310, (i32)a13[3], 4);
    expect(1311, (i32)(sizeof a13 / sizeof a13[0]), 4);
    expect(1410, (i32)a14[3], 4);
    expect(1411, (i32)(sizeof a14 / sizeof a14[0]), 4);
    expect(1510, (i32)a15[3], 4);
    expect(1511, (i32)(sizeof a15 / sizeof a15[0]), 4);
    expect(1610, (i32)a16[3], 4);
    expect(1611, (i32)(sizeof a16 / sizeof a16[0]), 4);
    expect(1710, (i32)a17[3], 4);
    expect(1711, (i32)(sizeof a17 / sizeof a17[0]), 4);
    expect(1810, (i32)a18[3], 4);
    expect(1811, (i32)(sizeof a18 / sizeof a18[0]), 4);
    expect(1910, (i32)a19[3], 4);
    expect(1911, (i32)(sizeof a19 / sizeof a19[0]), 4);
    expect(2010, (i32)a20[3], 4);
    expect(2011, (i32)(sizeof a20 / sizeof a20[0]), 4);
}

/* Sequences 21 to 40 at step 1. The first three were declared with a written bound and the rest
   through A4, and the same two questions are put to both spellings. */
static void uses_1_2(void)
{
    expect(2110, (i32)a21[3], 4);
    expect(2111, (i32)(sizeof a21 / sizeof a21[0]), 4);
    expect(2210, (i32)a22[3], 4);
    expect(2211, (i32)(sizeof a22 / sizeof a22[0]), 4);
    expect(2310, (i32)a23[3], 4);
    expect(2311, (i32)(sizeof a23 / sizeof a23[0]), 4);
    /* From here the first declaration is through the typedef A4. The bound reaches a24 by way of
       the typedef name, and it must give the same length of 4 as a bound written in the
       declarator. */
    expect(2410, (i32)a24[3], 4);
    expect(2411, (i32)(sizeof a24 / sizeof a24[0]), 4);
    expect(2510, (i32)a25[3], 4);
    expect(2511, (i32)(sizeof a25 / sizeof a25[0]), 4);
    expect(2610, (i32)a26[3], 4);
    expect(2611, (i32)(sizeof a26 / sizeof a26[0]), 4);
    expect(2710, (i32)a27[3], 4);
    expect(2711, (i32)(sizeof a27 / sizeof a27[0]), 4);
    expect(2810, (i32)a28[3], 4);
    expect(2811, (i32)(sizeof a28 / sizeof a28[0]), 4);
    expect(2910, (i32)a29[3], 4);
    expect(2911, (i32)(sizeof a29 / sizeof a29[0]), 4);
    expect(3010, (i32)a30[3], 4);
    expect(3011, (i32)(sizeof a30 / sizeof a30[0]), 4);
    expect(3110, (i32)a31[3], 4);
    expect(3111, (i32)(sizeof a31 / sizeof a31[0]), 4);
    expect(3210, (i32)a32[3], 4);
    expect(3211, (i32)(sizeof a32 / sizeof a32[0]), 4);
    expect(3310, (i32)a33[3], 4);
    expect(3311, (i32)(sizeof a33 / sizeof a33[0]), 4);
    expect(3410, (i32)a34[3], 4);
    expect(3411, (i32)(sizeof a34 / sizeof a34[0]), 4);
    expect(3510, (i32)a35[3], 4);
    expect(3511, (i32)(sizeof a35 / sizeof a35[0]), 4);
    expect(3610, (i32)a36[3], 4);
    expect(3611, (i32)(sizeof a36 / sizeof a36[0]), 4);
    expect(3710, (i32)a37[3], 4);
    expect(3711, (i32)(sizeof a37 / sizeof a37[0]), 4);
    expect(3810, (i32)a38[3], 4);
    expect(3811, (i32)(sizeof a38 / sizeof a38[0]), 4);
    expect(3910, (i32)a39[3], 4);
    expect(3911, (i32)(sizeof a39 / sizeof a39[0]), 4);
    expect(4010, (i32)a40[3], 4);
    expect(4011, (i32)(sizeof a40 / sizeof a40[0]), 4);
}

/* Sequences 41 to 60 at step 1, all first declared through A4. Their step 1 results are alike by
   design; the arrays differ in what is declared later, and these checks fix the starting point for
   that. */
static void uses_1_3(void)
{
    expect(4110, (i32)a41[3], 4);
    expect(4111, (i32)(sizeof a41 / sizeof a41[0]), 4);
    expect(4210, (i32)a42[3], 4);
    expect(4211, (i32)(sizeof a42 / sizeof a42[0]), 4);
    expect(4310, (i32)a43[3], 4);
    expect(4311, (i32)(sizeof a43 / sizeof a43[0]), 4);
    expect(4410, (i32)a44[3], 4);
    expect(4411, (i32)(sizeof a44 / sizeof a44[0]), 4);
    expect(4510, (i32)a45[3], 4);
    expect(4511, (i32)(sizeof a45 / sizeof a45[0]), 4);
    expect(4610, (i32)a46[3], 4);
    expect(4611, (i32)(sizeof a46 / sizeof a46[0]), 4);
    expect(4710, (i32)a47[3], 4);
    expect(4711, (i32)(sizeof a47 / sizeof a47[0]), 4);
    expect(4810, (i32)a48[3], 4);
    expect(4811, (i32)(sizeof a48 / sizeof a48[0]), 4);
    expect(4910, (i32)a49[3], 4);
    expect(4911, (i32)(sizeof a49 / sizeof a49[0]), 4);
    expect(5010, (i32)a50[3], 4);
    expect(5011, (i32)(sizeof a50 / sizeof a50[0]), 4);
    expect(5110, (i32)a51[3], 4);
    expect(5111, (i32)(sizeof a51 / sizeof a51[0]), 4);
    expect(5210, (i32)a52[3], 4);
    expect(5211, (i32)(sizeof a52 / sizeof a52[0]), 4);
    expect(5310, (i32)a53[3], 4);
    expect(5311, (i32)(sizeof a53 / sizeof a53[0]), 4);
    expect(5410, (i32)a54[3], 4);
    expect(5411, (i32)(sizeof a54 / sizeof a54[0]), 4);
    expect(5510, (i32)a55[3], 4);
    expect(5511, (i32)(sizeof a55 / sizeof a55[0]), 4);
    expect(5610, (i32)a56[3], 4);
    expect(5611, (i32)(sizeof a56 / sizeof a56[0]), 4);
    expect(5710, (i32)a57[3], 4);
    expect(5711, (i32)(sizeof a57 / sizeof a57[0]), 4);
    expect(5810, (i32)a58[3], 4);
    expect(5811, (i32)(sizeof a58 / sizeof a58[0]), 4);
    expect(5910, (i32)a59[3], 4);
    expect(5911, (i32)(sizeof a59 / sizeof a59[0]), 4);
    expect(6010, (i32)a60[3], 4);
    expect(6011, (i32)(sizeof a60 / sizeof a60[0]), 4);
}

/* Sequences 61 to 80 at step 1. For 64 to 80 the second declaration comes inside a block in a
   later function, so these checks see the file-level type on its own. */
static void uses_1_4(void)
{
    expect(6110, (i32)a61[3], 4);
    expect(6111, (i32)(sizeof a61 / sizeof a61[0]), 4);
    expect(6210, (i32)a62[3], 4);
    expect(6211, (i32)(sizeof a62 / sizeof a62[0]), 4);
    expect(6310, (i32)a63[3], 4);
    expect(6311, (i32)(sizeof a63 / sizeof a63[0]), 4);
    expect(6410, (i32)a64[3], 4);
    expect(6411, (i32)(sizeof a64 / sizeof a64[0]), 4);
    expect(6510, (i32)a65[3], 4);
    expect(6511, (i32)(sizeof a65 / sizeof a65[0]), 4);
    expect(6610, (i32)a66[3], 4);
    expect(6611, (i32)(sizeof a66 / sizeof a66[0]), 4);
    expect(6710, (i32)a67[3], 4);
    expect(6711, (i32)(sizeof a67 / sizeof a67[0]), 4);
    expect(6810, (i32)a68[3], 4);
    expect(6811, (i32)(sizeof a68 / sizeof a68[0]), 4);
    expect(6910, (i32)a69[3], 4);
    expect(6911, (i32)(sizeof a69 / sizeof a69[0]), 4);
    expect(7010, (i32)a70[3], 4);
    expect(7011, (i32)(sizeof a70 / sizeof a70[0]), 4);
    expect(7110, (i32)a71[3], 4);
    expect(7111, (i32)(sizeof a71 / sizeof a71[0]), 4);
    expect(7210, (i32)a72[3], 4);
    expect(7211, (i32)(sizeof a72 / sizeof a72[0]), 4);
    expect(7310, (i32)a73[3], 4);
    expect(7311, (i32)(sizeof a73 / sizeof a73[0]), 4);
    expect(7410, (i32)a74[3], 4);
    expect(7411, (i32)(sizeof a74 / sizeof a74[0]), 4);
    expect(7510, (i32)a75[3], 4);
    expect(7511, (i32)(sizeof a75 / sizeof a75[0]), 4);
    expect(7610, (i32)a76[3], 4);
    expect(7611, (i32)(sizeof a76 / sizeof a76[0]), 4);
    expect(7710, (i32)a77[3], 4);
    expect(7711, (i32)(sizeof a77 / sizeof a77[0]), 4);
    expect(7810, (i32)a78[3], 4);
    expect(7811, (i32)(sizeof a78 / sizeof a78[0]), 4);
    expect(7910, (i32)a79[3], 4);
    expect(7911, (i32)(sizeof a79 / sizeof a79[0]), 4);
    expect(8010, (i32)a80[3], 4);
    expect(8011, (i32)(sizeof a80 / sizeof a80[0]), 4);
}

/* Sequences 81 to 100 at step 1. From 84 on, the next declaration of each array is a tentative
   definition. None has been seen yet, so the arrays are still plain external references here. */
static void uses_1_5(void)
{
    expect(8110, (i32)a81[3], 4);
    expect(8111, (i32)(sizeof a81 / sizeof a81[0]), 4);
    expect(8210, (i32)a82[3], 4);
    expect(8211, (i32)(sizeof a82 / sizeof a82[0]), 4);
    expect(8310, (i32)a83[3], 4);
    expect(8311, (i32)(sizeof a83 / sizeof a83[0]), 4);
    expect(8410, (i32)a84[3], 4);
    expect(8411, (i32)(sizeof a84 / sizeof a84[0]), 4);
    expect(8510, (i32)a85[3], 4);
    expect(8511, (i32)(sizeof a85 / sizeof a85[0]), 4);
    expect(8610, (i32)a86[3], 4);
    expect(8611, (i32)(sizeof a86 / sizeof a86[0]), 4);
    expect(8710, (i32)a87[3], 4);
    expect(8711, (i32)(sizeof a87 / sizeof a87[0]), 4);
    expect(8810, (i32)a88[3], 4);
    expect(8811, (i32)(sizeof a88 / sizeof a88[0]), 4);
    expect(8910, (i32)a89[3], 4);
    expect(8911, (i32)(sizeof a89 / sizeof a89[0]), 4);
    expect(9010, (i32)a90[3], 4);
    expect(9011, (i32)(sizeof a90 / sizeof a90[0]), 4);
    expect(9110, (i32)a91[3], 4);
    expect(9111, (i32)(sizeof a91 / sizeof a91[0]), 4);
    expect(9210, (i32)a92[3], 4);
    expect(9211, (i32)(sizeof a92 / sizeof a92[0]), 4);
    expect(9310, (i32)a93[3], 4);
    expect(9311, (i32)(sizeof a93 / sizeof a93[0]), 4);
    expect(9410, (i32)a94[3], 4);
    expect(9411, (i32)(sizeof a94 / sizeof a94[0]), 4);
    expect(9510, (i32)a95[3], 4);
    expect(9511, (i32)(sizeof a95 / sizeof a95[0]), 4);
    expect(9610, (i32)a96[3], 4);
    expect(9611, (i32)(sizeof a96 / sizeof a96[0]), 4);
    expect(9710, (i32)a97[3], 4);
    expect(9711, (i32)(sizeof a97 / sizeof a97[0]), 4);
    expect(9810, (i32)a98[3], 4);
    expect(9811, (i32)(sizeof a98 / sizeof a98[0]), 4);
    expect(9910, (i32)a99[3], 4);
    expect(9911, (i32)(sizeof a99 / sizeof a99[0]), 4);
    expect(10010, (i32)a100[3], 4);
    expect(10011, (i32)(sizeof a100 / sizeof a100[0]), 4);
}

/* Sequences 101 to 121 at step 1. The last two begin with an unbounded declaration, so they get an
   element check and no length check, which makes 40 checks in this function as in the other five
   of the step. */
static void uses_1_6(void)
{
    expect(10110, (i32)a101[3], 4);
    expect(10111, (i32)(sizeof a101 / sizeof a101[0]), 4);
    expect(10210, (i32)a102[3], 4);
    expect(10211, (i32)(sizeof a102 / sizeof a102[0]), 4);
    expect(10310, (i32)a103[3], 4);
    expect(10311, (i32)(sizeof a103 / sizeof a103[0]), 4);
    expect(10410, (i32)a104[3], 4);
    expect(10411, (i32)(sizeof a104 / sizeof a104[0]), 4);
    expect(10510, (i32)a105[3], 4);
    expect(10511, (i32)(sizeof a105 / sizeof a105[0]), 4);
    expect(10610, (i32)a106[3], 4);
    expect(10611, (i32)(sizeof a106 / sizeof a106[0]), 4);
    expect(10710, (i32)a107[3], 4);
    expect(10711, (i32)(sizeof a107 / sizeof a107[0]), 4);
    expect(10810, (i32)a108[3], 4);
    expect(10811, (i32)(sizeof a108 / sizeof a108[0]), 4);
    expect(10910, (i32)a109[3], 4);
    expect(10911, (i32)(sizeof a109 / sizeof a109[0]), 4);
    expect(11010, (i32)a110[3], 4);
    expect(11011, (i32)(sizeof a110 / sizeof a110[0]), 4);
    expect(11110, (i32)a111[3], 4);
    expect(11111, (i32)(sizeof a111 / sizeof a111[0]), 4);
    expect(11210, (i32)a112[3], 4);
    expect(11211, (i32)(sizeof a112 / sizeof a112[0]), 4);
    expect(11310, (i32)a113[3], 4);
    expect(11311, (i32)(sizeof a113 / sizeof a113[0]), 4);
    expect(11410, (i32)a114[3], 4);
    expect(11411, (i32)(sizeof a114 / sizeof a114[0]), 4);
    expect(11510, (i32)a115[3], 4);
    expect(11511, (i32)(sizeof a115 / sizeof a115[0]), 4);
    expect(11610, (i32)a116[3], 4);
    expect(11611, (i32)(sizeof a116 / sizeof a116[0]), 4);
    expect(11710, (i32)a117[3], 4);
    expect(11711, (i32)(sizeof a117 / sizeof a117[0]), 4);
    expect(11810, (i32)a118[3], 4);
    expect(11811, (i32)(sizeof a118 / sizeof a118[0]), 4);
    expect(11910, (i32)a119[3], 4);
    expect(11911, (i32)(sizeof a119 / sizeof a119[0]), 4);
    /* Indexing needs the element size but not the array's length, so a120[3] compiles on an
       incomplete array. sizeof would not, and for that reason there is no use 12011 or 12111. */
    expect(12010, (i32)a120[3], 4);
    expect(12110, (i32)a121[3], 4);
}

/* Second declarations begin. Reading the sequence comments against the code, N is [], S is [4], T
   goes through A4 and U through AU; the prefix b marks a block's extern, t a tentative definition
   and d one with an initialiser. This line is the tS of sequence 1: no initialiser and no extern,
   so it reserves storage that starts as zeros unless an initialised definition follows. */
char a1[4];
char a2[4];
char a3[4];
char a4[4];
char a5[4];
char a6[4];
char a7[4];
/* A full definition. The last value is 4, which is what the element checks want, so this array
   needs no store in set_up. An array may have one initialised definition in the program, so later
   declarations of a8 must not carry another. */
char a8[4] = {1, 2, 3, 4};
char a9[4] = {1, 2, 3, 4};
char a10[4] = {1, 2, 3, 4};
char a11[4] = {1, 2, 3, 4};
char a12[4] = {1, 2, 3, 4};
char a13[4] = {1, 2, 3, 4};
char a14[4] = {1, 2, 3, 4};
char a15[4] = {1, 2, 3, 4};
/* The bound is left out and counted from the initialiser: four values make char[4]. That agrees
   with the [4] declared at the top, and a different number of values would no longer match it. */
char a16[] = {1, 2, 3, 4};
char a17[] = {1, 2, 3, 4};
char a18[] = {1, 2, 3, 4};
char a19[] = {1, 2, 3, 4};
char a20[] = {1, 2, 3, 4};
char a21[] = {1, 2, 3, 4};
char a22[] = {1, 2, 3, 4};
char a23[] = {1, 2, 3, 4};
/* An unbounded redeclaration after a bounded one must not lose the bound. The composite of char[4]
   and char[] is char[4], so sizeof a24 stays valid below this point. */
extern char a24[];
extern char a25[];
extern char a26[];
extern char a27[];
extern char a28[];
extern char a29[];
extern char a30[];
extern char a31[];
extern char a32[];
extern char a33[];
/* Both declarations now have a bound, one through A4 and one written out. Two known lengths have
   to be equal for the types to be compatible, so changing this 4 alone would make the
   redeclaration an error. */
extern char a34[4];
extern char a35[4];
extern char a36[4];
extern char a37[4];
extern char a38[4];
extern char a39[4];
extern char a40[4];
extern char a41[4];
extern char a42[4];
extern char a43[4];
/* Repeating the same typedef gives a composite equal to both parts. This is the plain case, where
   merging must change nothing. */
extern A4 a44;
extern A4 a45;
extern A4 a46;
extern A4 a47;
extern A4 a48;
extern A4 a49;
extern A4 a50;
extern A4 a51;
extern A4 a52;
extern A4 a53;
/* The unbounded typedef after the bounded one. The result must be length 4 for a54, while AU
   itself must stay incomplete: if merging altered the shared type, later arrays declared through
   AU would wrongly start out with a bound. */
extern AU a54;
extern AU a55;
extern AU a56;
extern AU a57;
extern AU a58;
extern AU a59;
extern AU a60;
extern AU a61;
extern AU a62;
extern AU a63;
/* No file-level second declaration stands here for sequences 64 to 83, since theirs are inside
   blocks. This tentative definition names no length, and the 4 comes from the A4 declaration
   above. With no bound anywhere, such an array would end up with one element, and a84[3] would lie
   outside it. */
char a84[];
char a85[];
char a86[];
char a87[];
char a88[];
char a89[];
char a90[];
char a91[];
char a92[];
char a93[];
/* A tentative definition with its own bound, agreeing with the one from A4. It may be repeated or
   followed by an initialised definition, and sequences 100 to 103 go on to do so. */
char a94[4];
char a95[4];
char a96[4];
char a97[4];
char a98[4];
char a99[4];
char a100[4];
char a101[4];
char a102[4];
char a103[4];
/* The definition writes out its length where the first declaration took it from A4. The
   initialiser puts 4 in the last place, so set_up leaves these arrays alone. */
char a104[4] = {1, 2, 3, 4};
char a105[4] = {1, 2, 3, 4};
char a106[4] = {1, 2, 3, 4};
char a107[4] = {1, 2, 3, 4};
char a108[4] = {1, 2, 3, 4};
char a109[4] = {1, 2, 3, 4};
char a110[4] = {1, 2, 3, 4};
char a111[4] = {1, 2, 3, 4};
/* Here the length has two sources that must agree: A4 from the first declaration and the count of
   four values from the initialiser. */
char a112[] = {1, 2, 3, 4};
char a113[] = {1, 2, 3, 4};
char a114[] = {1, 2, 3, 4};
char a115[] = {1, 2, 3, 4};
char a116[] = {1, 2, 3, 4};
char a117[] = {1, 2, 3, 4};
char a118[] = {1, 2, 3, 4};
char a119[] = {1, 2, 3, 4};
/* Merging two unbounded types gives an unbounded type, so a120 and a121 are still incomplete after
   two declarations. No length may be asked for until a bound appears. */
extern char a120[];
extern char a121[];

/* Compiled after the second file-level declarations and before the third. The values in memory are
   the ones step 1 read; what can differ is the type the compiler holds for each name, and so the
   result of sizeof. */
static void uses_2_1(void)
{
    expect(120, (i32)a1[3], 4);
    expect(121, (i32)(sizeof a1 / sizeof a1[0]), 4);
    expect(220, (i32)a2[3], 4);
    expect(221, (i32)(sizeof a2 / sizeof a2[0]), 4);
    expect(320, (i32)a3[3], 4);
    expect(321, (i32)(sizeof a3 / sizeof a3[0]), 4);
    expect(420, (i32)a4[3], 4);
    expect(421, (i32)(sizeof a4 / sizeof a4[0]), 4);
    expect(520, (i32)a5[3], 4);
    expect(521, (i32)(sizeof a5 / sizeof a5[0]), 4);
    expect(620, (i32)a6[3], 4);
    expect(621, (i32)(sizeof a6 / sizeof a6[0]), 4);
    expect(720, (i32)a7[3], 4);
    expect(721, (i32)(sizeof a7 / sizeof a7[0]), 4);
    expect(820, (i32)a8[3], 4);
    expect(821, (i32)(sizeof a8 / sizeof a8[0]), 4);
    expect(920, (i32)a9[3], 4);
    expect(921, (i32)(sizeof a9 / sizeof a9[0]), 4);
    expect(1020, (i32)a10[3], 4);
    expect(1021, (i32)(sizeof a10 / sizeof a10[0]), 4);
    expect(1120, (i32)a11[3], 4);
    expect(1121, (i32)(sizeof a11 / sizeof a11[0]), 4);
    expect(1220, (i32)a12[3], 4);
    expect(1221, (i32)(sizeof a12 / sizeof a12[0]), 4);
    expect(1320, (i32)a13[3], 4);
    expect(1321, (i32)(sizeof a13 / sizeof a13[0]), 4);
    expect(1420, (i32)a14[3], 4);
    expect(1421, (i32)(sizeof a14 / sizeof a14[0]), 4);
    expect(1520, (i32)a15[3], 4);
    expect(1521, (i32)(sizeof a15 / sizeof a15[0]), 4);
    /* The definition of a16 had empty brackets, so this length comes from the merged type. Both
       the earlier [4] and the four initialisers lead to 4. */
    expect(1620, (i32)a16[3], 4);
    expect(1621, (i32)(sizeof a16 / sizeof a16[0]), 4);
    expect(1720, (i32)a17[3], 4);
    expect(1721, (i32)(sizeof a17 / sizeof a17[0]), 4);
    expect(1820, (i32)a18[3], 4);
    expect(1821, (i32)(sizeof a18 / sizeof a18[0]), 4);
    expect(1920, (i32)a19[3], 4);
    expect(1921, (i32)(sizeof a19 / sizeof a19[0]), 4);
    expect(2020, (i32)a20[3], 4);
    expect(2021, (i32)(sizeof a20 / sizeof a20[0]), 4);
}

/* Sequences 21 to 40 at step 2. They pass from definitions with a counted length, through
   unbounded redeclarations in 24 to 33, to bounded ones from 34 on, and the wanted length is 4 for
   all of them. */
static void uses_2_2(void)
{
    expect(2120, (i32)a21[3], 4);
    expect(2121, (i32)(sizeof a21 / sizeof a21[0]), 4);
    expect(2220, (i32)a22[3], 4);
    expect(2221, (i32)(sizeof a22 / sizeof a22[0]), 4);
    expect(2320, (i32)a23[3], 4);
    expect(2321, (i32)(sizeof a23 / sizeof a23[0]), 4);
    expect(2420, (i32)a24[3], 4);
    /* The nearest declaration of a24 is extern char a24[], which has no length. This line compiles
       because the type is the composite with the A4 above; a compiler that kept just the latest
       declaration would reject the sizeof. */
    expect(2421, (i32)(sizeof a24 / sizeof a24[0]), 4);
    expect(2520, (i32)a25[3], 4);
    expect(2521, (i32)(sizeof a25 / sizeof a25[0]), 4);
    expect(2620, (i32)a26[3], 4);
    expect(2621, (i32)(sizeof a26 / sizeof a26[0]), 4);
    expect(2720, (i32)a27[3], 4);
    expect(2721, (i32)(sizeof a27 / sizeof a27[0]), 4);
    expect(2820, (i32)a28[3], 4);
    expect(2821, (i32)(sizeof a28 / sizeof a28[0]), 4);
    expect(2920, (i32)a29[3], 4);
    expect(2921, (i32)(sizeof a29 / sizeof a29[0]), 4);
    expect(3020, (i32)a30[3], 4);
    expect(3021, (i32)(sizeof a30 / sizeof a30[0]), 4);
    expect(3120, (i32)a31[3], 4);
    expect(3121, (i32)(sizeof a31 / sizeof a31[0]), 4);
    expect(3220, (i32)a32[3], 4);
    expect(3221, (i32)(sizeof a32 / sizeof a32[0]), 4);
    expect(3320, (i32)a33[3], 4);
    expect(3321, (i32)(sizeof a33 / sizeof a33[0]), 4);
    expect(3420, (i32)a34[3], 4);
    expect(3421, (i32)(sizeof a34 / sizeof a34[0]), 4);
    expect(3520, (i32)a35[3], 4);
    expect(3521, (i32)(sizeof a35 / sizeof a35[0]), 4);
    expect(3620, (i32)a36[3], 4);
    expect(3621, (i32)(sizeof a36 / sizeof a36[0]), 4);
    expect(3720, (i32)a37[3], 4);
    expect(3721, (i32)(sizeof a37 / sizeof a37[0]), 4);
    expect(3820, (i32)a38[3], 4);
    expect(3821, (i32)(sizeof a38 / sizeof a38[0]), 4);
    expect(3920, (i32)a39[3], 4);
    expect(3921, (i32)(sizeof a39 / sizeof a39[0]), 4);
    expect(4020, (i32)a40[3], 4);
    expect(4021, (i32)(sizeof a40 / sizeof a40[0]), 4);
}

/* Sequences 41 to 60 at step 2. The second declaration is [4] for 41 to 43, A4 for 44 to 53 and AU
   for the rest, where the bound has to survive from the first declaration. */
static void uses_2_3(void)
{
    expect(4120, (i32)a41[3], 4);
    expect(4121, (i32)(sizeof a41 / sizeof a41[0]), 4);
    expect(4220, (i32)a42[3], 4);
    expect(4221, (i32)(sizeof a42 / sizeof a42[0]), 4);
    expect(4320, (i32)a43[3], 4);
    expect(4321, (i32)(sizeof a43 / sizeof a43[0]), 4);
    expect(4420, (i32)a44[3], 4);
    expect(4421, (i32)(sizeof a44 / sizeof a44[0]), 4);
    expect(4520, (i32)a45[3], 4);
    expect(4521, (i32)(sizeof a45 / sizeof a45[0]), 4);
    expect(4620, (i32)a46[3], 4);
    expect(4621, (i32)(sizeof a46 / sizeof a46[0]), 4);
    expect(4720, (i32)a47[3], 4);
    expect(4721, (i32)(sizeof a47 / sizeof a47[0]), 4);
    expect(4820, (i32)a48[3], 4);
    expect(4821, (i32)(sizeof a48 / sizeof a48[0]), 4);
    expect(4920, (i32)a49[3], 4);
    expect(4921, (i32)(sizeof a49 / sizeof a49[0]), 4);
    expect(5020, (i32)a50[3], 4);
    expect(5021, (i32)(sizeof a50 / sizeof a50[0]), 4);
    expect(5120, (i32)a51[3], 4);
    expect(5121, (i32)(sizeof a51 / sizeof a51[0]), 4);
    expect(5220, (i32)a52[3], 4);
    expect(5221, (i32)(sizeof a52 / sizeof a52[0]), 4);
    expect(5320, (i32)a53[3], 4);
    expect(5321, (i32)(sizeof a53 / sizeof a53[0]), 4);
    expect(5420, (i32)a54[3], 4);
    /* The latest declaration of a54 is through AU, so the 4 found here can come only from the
       first declaration. Losing it would leave an incomplete type with no size. */
    expect(5421, (i32)(sizeof a54 / sizeof a54[0]), 4);
    expect(5520, (i32)a55[3], 4);
    expect(5521, (i32)(sizeof a55 / sizeof a55[0]), 4);
    expect(5620, (i32)a56[3], 4);
    expect(5621, (i32)(sizeof a56 / sizeof a56[0]), 4);
    expect(5720, (i32)a57[3], 4);
    expect(5721, (i32)(sizeof a57 / sizeof a57[0]), 4);
    expect(5820, (i32)a58[3], 4);
    expect(5821, (i32)(sizeof a58 / sizeof a58[0]), 4);
    expect(5920, (i32)a59[3], 4);
    expect(5921, (i32)(sizeof a59 / sizeof a59[0]), 4);
    expect(6020, (i32)a60[3], 4);
    expect(6021, (i32)(sizeof a60 / sizeof a60[0]), 4);
}

/* Sequences 61 to 77 at step 2. From 64 on, the second declaration is made inside a block, so the
   check has to sit in that same block, where the merged declaration is in scope. Sequences 68 and
   69 also make their third declaration here. */
static void uses_2_4(void)
{
    expect(6120, (i32)a61[3], 4);
    expect(6121, (i32)(sizeof a61 / sizeof a61[0]), 4);
    expect(6220, (i32)a62[3], 4);
    expect(6221, (i32)(sizeof a62 / sizeof a62[0]), 4);
    expect(6320, (i32)a63[3], 4);
    expect(6321, (i32)(sizeof a63 / sizeof a63[0]), 4);
    {
        /* A block's extern names the same object as the file-level a64. The earlier declaration is
           visible here, so the type inside the block is the composite char[4] and not the bare
           char[]. The braces end the scope of this declaration before the next array is tried. */
        extern char a64[];
        /* The results are taken as initialisers and compared afterwards. This keeps the block's
           declarations ahead of its statements, the order that C90 asks for. */
        i32 w6420 = (i32)a64[3];
        i32 w6421 = (i32)(sizeof a64 / sizeof a64[0]);
        expect(6420, w6420, 4);
        expect(6421, w6421, 4);
    }
    {
        extern char a65[];
        i32 w6520 = (i32)a65[3];
        i32 w6521 = (i32)(sizeof a65 / sizeof a65[0]);
        expect(6520, w6520, 4);
        expect(6521, w6521, 4);
    }
    {
        extern char a66[];
        i32 w6620 = (i32)a66[3];
        i32 w6621 = (i32)(sizeof a66 / sizeof a66[0]);
        expect(6620, w6620, 4);
        expect(6621, w6621, 4);
    }
    {
        extern char a67[];
        i32 w6720 = (i32)a67[3];
        i32 w6721 = (i32)(sizeof a67 / sizeof a67[0]);
        expect(6720, w6720, 4);
        expect(6721, w6721, 4);
    }
    {
        /* Second and third declarations share this block, since both are block forms. No
           file-level redeclaration of a68 follows; its storage comes from the definition near the
           end. */
        extern char a68[];
        i32 w6820 = (i32)a68[3];
        i32 w6821 = (i32)(sizeof a68 / sizeof a68[0]);
        /* A name with linkage may be declared again in the same block. The two initialisers above
           were compiled before this line and the two below after it, so uses 6820 and 6821 belong
           to step 2 and 6830 and 6831 to step 3. Moving a variable across this line would test the
           wrong step. */
        extern char a68[];
        i32 w6830 = (i32)a68[3];
        i32 w6831 = (i32)(sizeof a68 / sizeof a68[0]);
        expect(6820, w6820, 4);
        expect(6821, w6821, 4);
        expect(6830, w6830, 4);
        expect(6831, w6831, 4);
    }
    {
        extern char a69[];
        i32 w6920 = (i32)a69[3];
        i32 w6921 = (i32)(sizeof a69 / sizeof a69[0]);
        /* An unbounded block declaration followed by a bounded one. The length is already 4 from
           A4 through the first block declaration, so this bound confirms it and must equal it. */
        extern char a69[4];
        i32 w6930 = (i32)a69[3];
        i32 w6931 = (i32)(sizeof a69 / sizeof a69[0]);
        expect(6920, w6920, 4);
        expect(6921, w6921, 4);
        expect(6930, w6930, 4);
        expect(6931, w6931, 4);
    }
    {
        extern char a70[];
        i32 w7020 = (i32)a70[3];
        i32 w7021 = (i32)(sizeof a70 / sizeof a70[0]);
        expect(7020, w7020, 4);
        expect(7021, w7021, 4);
    }
    {
        extern char a71[];
        i32 w7120 = (i32)a71[3];
        i32 w7121 = (i32)(sizeof a71 / sizeof a71[0]);
        expect(7120, w7120, 4);
        expect(7121, w7121, 4);
    }
    {
        extern char a72[];
        i32 w7220 = (i32)a72[3];
        i32 w7221 = (i32)(sizeof a72 / sizeof a72[0]);
        expect(7220, w7220, 4);
        expect(7221, w7221, 4);
    }
    {
        extern char a73[];
        i32 w7320 = (i32)a73[3];
        i32 w7321 = (i32)(sizeof a73 / sizeof a73[0]);
        expect(7320, w7320, 4);
        expect(7321, w7321, 4);
    }
    {
        /* The block's declaration has its own bound, so the length would be known even without the
           file-level one. What is tested here is that the two bounds are accepted as the same type
           for one object. */
        extern char a74[4];
        i32 w7420 = (i32)a74[3];
        i32 w7421 = (i32)(sizeof a74 / sizeof a74[0]);
        expect(7420, w7420, 4);
        expect(7421, w7421, 4);
    }
    {
        extern char a75[4];
        i32 w7520 = (i32)a75[3];
        i32 w7521 = (i32)(sizeof a75 / sizeof a75[0]);
        expect(7520, w7520, 4);
        expect(7521, w7521, 4);
    }
    {
        extern char a76[4];
        i32 w7620 = (i32)a76[3];
        i32 w7621 = (i32)(sizeof a76 / sizeof a76[0]);
        expect(7620, w7620, 4);
        expect(7621, w7621, 4);
    }
    {
        extern char a77[4];
        i32 w7720 = (i32)a77[3];
        i32 w7721 = (i32)(sizeof a77 / sizeof a77[0]);
        expect(7720, w7720, 4);
        expect(7721, w7721, 4);
    }
}

/* Sequences 78 to 95 at step 2, with 78 and 79 going on to step 3. The first six use blocks; from
   84 on the second declaration was a tentative definition at file level, so no block is needed. */
static void uses_2_5(void)
{
    {
        extern char a78[4];
        i32 w7820 = (i32)a78[3];
        i32 w7821 = (i32)(sizeof a78 / sizeof a78[0]);
        /* The reverse order of the a69 case: bounded first, then unbounded, in one block. The
           second declaration must not hide the bound of the first, so w7831 still has to come out
           as 4. */
        extern char a78[];
        i32 w7830 = (i32)a78[3];
        i32 w7831 = (i32)(sizeof a78 / sizeof a78[0]);
        expect(7820, w7820, 4);
        expect(7821, w7821, 4);
        expect(7830, w7830, 4);
        expect(7831, w7831, 4);
    }
    {
        extern char a79[4];
        i32 w7920 = (i32)a79[3];
        i32 w7921 = (i32)(sizeof a79 / sizeof a79[0]);
        /* The same bounded declaration twice in one block. That is allowed for an extern name,
           where a second declaration of an ordinary local variable would be an error. */
        extern char a79[4];
        i32 w7930 = (i32)a79[3];
        i32 w7931 = (i32)(sizeof a79 / sizeof a79[0]);
        expect(7920, w7920, 4);
        expect(7921, w7921, 4);
        expect(7930, w7930, 4);
        expect(7931, w7931, 4);
    }
    {
        extern char a80[4];
        i32 w8020 = (i32)a80[3];
        i32 w8021 = (i32)(sizeof a80 / sizeof a80[0]);
        expect(8020, w8020, 4);
        expect(8021, w8021, 4);
    }
    {
        extern char a81[4];
        i32 w8120 = (i32)a81[3];
        i32 w8121 = (i32)(sizeof a81 / sizeof a81[0]);
        expect(8120, w8120, 4);
        expect(8121, w8121, 4);
    }
    {
        extern char a82[4];
        i32 w8220 = (i32)a82[3];
        i32 w8221 = (i32)(sizeof a82 / sizeof a82[0]);
        expect(8220, w8220, 4);
        expect(8221, w8221, 4);
    }
    {
        extern char a83[4];
        i32 w8320 = (i32)a83[3];
        i32 w8321 = (i32)(sizeof a83 / sizeof a83[0]);
        expect(8320, w8320, 4);
        expect(8321, w8321, 4);
    }
    expect(8420, (i32)a84[3], 4);
    /* The tentative definition of a84 had empty brackets. Its composite with A4 is already
       complete at this point, so the size is known before the end of the translation unit settles
       the storage. */
    expect(8421, (i32)(sizeof a84 / sizeof a84[0]), 4);
    expect(8520, (i32)a85[3], 4);
    expect(8521, (i32)(sizeof a85 / sizeof a85[0]), 4);
    expect(8620, (i32)a86[3], 4);
    expect(8621, (i32)(sizeof a86 / sizeof a86[0]), 4);
    expect(8720, (i32)a87[3], 4);
    expect(8721, (i32)(sizeof a87 / sizeof a87[0]), 4);
    expect(8820, (i32)a88[3], 4);
    expect(8821, (i32)(sizeof a88 / sizeof a88[0]), 4);
    expect(8920, (i32)a89[3], 4);
    expect(8921, (i32)(sizeof a89 / sizeof a89[0]), 4);
    expect(9020, (i32)a90[3], 4);
    expect(9021, (i32)(sizeof a90 / sizeof a90[0]), 4);
    expect(9120, (i32)a91[3], 4);
    expect(9121, (i32)(sizeof a91 / sizeof a91[0]), 4);
    expect(9220, (i32)a92[3], 4);
    expect(9221, (i32)(sizeof a92 / sizeof a92[0]), 4);
    expect(9320, (i32)a93[3], 4);
    expect(9321, (i32)(sizeof a93 / sizeof a93[0]), 4);
    expect(9420, (i32)a94[3], 4);
    expect(9421, (i32)(sizeof a94 / sizeof a94[0]), 4);
    expect(9520, (i32)a95[3], 4);
    expect(9521, (i32)(sizeof a95 / sizeof a95[0]), 4);
}

/* Sequences 96 to 115 at step 2. The arrays up to 103 have tentative definitions and those from
   104 initialised ones, so the last element comes from set_up in the first group and from the
   initialiser in the second. */
static void uses_2_6(void)
{
    expect(9620, (i32)a96[3], 4);
    expect(9621, (i32)(sizeof a96 / sizeof a96[0]), 4);
    expect(9720, (i32)a97[3], 4);
    expect(9721, (i32)(sizeof a97 / sizeof a97[0]), 4);
    expect(9820, (i32)a98[3], 4);
    expect(9821, (i32)(sizeof a98 / sizeof a98[0]), 4);
    expect(9920, (i32)a99[3], 4);
    expect(9921, (i32)(sizeof a99 / sizeof a99[0]), 4);
    expect(10020, (i32)a100[3], 4);
    expect(10021, (i32)(sizeof a100 / sizeof a100[0]), 4);
    expect(10120, (i32)a101[3], 4);
    expect(10121, (i32)(sizeof a101 / sizeof a101[0]), 4);
    expect(10220, (i32)a102[3], 4);
    expect(10221, (i32)(sizeof a102 / sizeof a102[0]), 4);
    expect(10320, (i32)a103[3], 4);
    expect(10321, (i32)(sizeof a103 / sizeof a103[0]), 4);
    expect(10420, (i32)a104[3], 4);
    expect(10421, (i32)(sizeof a104 / sizeof a104[0]), 4);
    expect(10520, (i32)a105[3], 4);
    expect(10521, (i32)(sizeof a105 / sizeof a105[0]), 4);
    expect(10620, (i32)a106[3], 4);
    expect(10621, (i32)(sizeof a106 / sizeof a106[0]), 4);
    expect(10720, (i32)a107[3], 4);
    expect(10721, (i32)(sizeof a107 / sizeof a107[0]), 4);
    expect(10820, (i32)a108[3], 4);
    expect(10821, (i32)(sizeof a108 / sizeof a108[0]), 4);
    expect(10920, (i32)a109[3], 4);
    expect(10921, (i32)(sizeof a109 / sizeof a109[0]), 4);
    expect(11020, (i32)a110[3], 4);
    expect(11021, (i32)(sizeof a110 / sizeof a110[0]), 4);
    expect(11120, (i32)a111[3], 4);
    expect(11121, (i32)(sizeof a111 / sizeof a111[0]), 4);
    expect(11220, (i32)a112[3], 4);
    expect(11221, (i32)(sizeof a112 / sizeof a112[0]), 4);
    expect(11320, (i32)a113[3], 4);
    expect(11321, (i32)(sizeof a113 / sizeof a113[0]), 4);
    expect(11420, (i32)a114[3], 4);
    expect(11421, (i32)(sizeof a114 / sizeof a114[0]), 4);
    expect(11520, (i32)a115[3], 4);
    expect(11521, (i32)(sizeof a115 / sizeof a115[0]), 4);
}

/* The remaining six sequences at step 2. It is the shortest of the groups, with ten checks: two
   for each of 116 to 119 and one for each of the two arrays still without a bound. */
static void uses_2_7(void)
{
    expect(11620, (i32)a116[3], 4);
    expect(11621, (i32)(sizeof a116 / sizeof a116[0]), 4);
    expect(11720, (i32)a117[3], 4);
    expect(11721, (i32)(sizeof a117 / sizeof a117[0]), 4);
    expect(11820, (i32)a118[3], 4);
    expect(11821, (i32)(sizeof a118 / sizeof a118[0]), 4);
    expect(11920, (i32)a119[3], 4);
    expect(11921, (i32)(sizeof a119 / sizeof a119[0]), 4);
    /* Two declarations have been seen and neither gave a length, so again just the element is
       read. The numbers 12021 and 12121 are left out for the same reason as at step 1. */
    expect(12020, (i32)a120[3], 4);
    expect(12120, (i32)a121[3], 4);
}

/* Third declarations begin. This one follows a definition: a plain extern after it adds no storage
   and refers to the object already defined, and its missing bound must not undo the [4]. Arrays
   whose third form is a block extern are absent here and are declared in the functions below. */
extern AU a1;
/* A second tentative definition of a4, this time without a length. Any number of them may appear,
   and together they yield one array of four zero bytes. */
char a4[];
char a5[4];
/* An initialised definition after a tentative one. The initialiser takes over and the tentative
   definition counts as a mere declaration, so a6 starts with 4 in its last element and set_up need
   not store it. */
char a6[4] = {1, 2, 3, 4};
/* The same step with the length counted from the values. The count of four has to agree with the
   two bounds already seen for a7. */
char a7[] = {1, 2, 3, 4};
/* Declared again after its initialised definition. The contents are untouched, and the composite
   keeps the length 4 even though this line gives none. */
extern char a8[];
extern char a9[4];
extern A4 a10;
extern AU a11;
char a14[];
char a15[4];
extern char a16[];
extern char a17[4];
extern A4 a18;
extern AU a19;
char a22[];
char a23[4];
/* Two unbounded redeclarations in a row now follow the one through A4. The bound must be carried
   through the intermediate composite, not just taken from the declaration directly before. */
extern char a24[];
extern char a25[4];
extern A4 a26;
extern AU a27;
char a30[];
char a31[4];
/* For a32 the sequence is A4, then [], then this definition, whose bound must match the 4 that the
   unbounded step carried along. */
char a32[4] = {1, 2, 3, 4};
char a33[] = {1, 2, 3, 4};
extern char a34[];
extern char a35[4];
extern A4 a36;
extern AU a37;
char a40[];
char a41[4];
char a42[4] = {1, 2, 3, 4};
char a43[] = {1, 2, 3, 4};
extern char a44[];
extern char a45[4];
extern A4 a46;
extern AU a47;
char a50[];
char a51[4];
char a52[4] = {1, 2, 3, 4};
char a53[] = {1, 2, 3, 4};
extern char a54[];
extern char a55[4];
extern A4 a56;
extern AU a57;
char a60[];
char a61[4];
char a62[4] = {1, 2, 3, 4};
char a63[] = {1, 2, 3, 4};
/* The second declaration of a64 was in a block that has ended. At file level this line merges with
   the first declaration, through A4, and the length stays 4. */
extern char a64[];
extern char a65[4];
extern A4 a66;
extern AU a67;
char a70[];
char a71[4];
char a72[4] = {1, 2, 3, 4};
char a73[] = {1, 2, 3, 4};
extern char a74[];
extern char a75[4];
extern A4 a76;
extern AU a77;
char a80[];
char a81[4];
char a82[4] = {1, 2, 3, 4};
char a83[] = {1, 2, 3, 4};
extern char a84[];
extern char a85[4];
extern A4 a86;
extern AU a87;
/* Both definitions of a90 are tentative and neither has a length. The A4 at the top is the one
   source of the bound, and without it the array would be given a single element. */
char a90[];
char a91[4];
char a92[4] = {1, 2, 3, 4};
char a93[] = {1, 2, 3, 4};
extern char a94[];
extern char a95[4];
extern A4 a96;
extern AU a97;
char a100[];
char a101[4];
char a102[4] = {1, 2, 3, 4};
char a103[] = {1, 2, 3, 4};
extern char a104[];
extern char a105[4];
extern A4 a106;
extern AU a107;
char a110[];
char a111[4];
extern char a112[];
extern char a113[4];
extern A4 a114;
extern AU a115;
char a118[];
char a119[4];
extern char a120[];
/* The first bound that a121 receives. Its type is complete from here on, which makes use 12131
   possible, while a120 beside it gets a third unbounded declaration and stays incomplete. */
extern char a121[4];

/* Compiled after the third file-level declarations and before the closing definitions. Arrays
   whose third form belongs in a block are declared and checked inside one; the others are used
   directly. */
static void uses_3_1(void)
{
    expect(130, (i32)a1[3], 4);
    expect(131, (i32)(sizeof a1 / sizeof a1[0]), 4);
    {
        /* Here the visible file-level a2 has been declared and tentatively defined with [4], and
           the unbounded block declaration takes its length from that composite. Use 231 would not
           compile if the block saw just its own brackets. */
        extern char a2[];
        i32 w230 = (i32)a2[3];
        i32 w231 = (i32)(sizeof a2 / sizeof a2[0]);
        expect(230, w230, 4);
        expect(231, w231, 4);
    }
    {
        extern char a3[4];
        i32 w330 = (i32)a3[3];
        i32 w331 = (i32)(sizeof a3 / sizeof a3[0]);
        expect(330, w330, 4);
        expect(331, w331, 4);
    }
    expect(430, (i32)a4[3], 4);
    expect(431, (i32)(sizeof a4 / sizeof a4[0]), 4);
    expect(530, (i32)a5[3], 4);
    expect(531, (i32)(sizeof a5 / sizeof a5[0]), 4);
    expect(630, (i32)a6[3], 4);
    expect(631, (i32)(sizeof a6 / sizeof a6[0]), 4);
    expect(730, (i32)a7[3], 4);
    expect(731, (i32)(sizeof a7 / sizeof a7[0]), 4);
    expect(830, (i32)a8[3], 4);
    expect(831, (i32)(sizeof a8 / sizeof a8[0]), 4);
    expect(930, (i32)a9[3], 4);
    expect(931, (i32)(sizeof a9 / sizeof a9[0]), 4);
    expect(1030, (i32)a10[3], 4);
    expect(1031, (i32)(sizeof a10 / sizeof a10[0]), 4);
    expect(1130, (i32)a11[3], 4);
    expect(1131, (i32)(sizeof a11 / sizeof a11[0]), 4);
    {
        /* A block's extern for an array that already has its initialiser. It refers to that
           object, so w1230 reads the 4 placed there by the definition. */
        extern char a12[];
        i32 w1230 = (i32)a12[3];
        i32 w1231 = (i32)(sizeof a12 / sizeof a12[0]);
        expect(1230, w1230, 4);
        expect(1231, w1231, 4);
    }
    {
        extern char a13[4];
        i32 w1330 = (i32)a13[3];
        i32 w1331 = (i32)(sizeof a13 / sizeof a13[0]);
        expect(1330, w1330, 4);
        expect(1331, w1331, 4);
    }
    expect(1430, (i32)a14[3], 4);
    expect(1431, (i32)(sizeof a14 / sizeof a14[0]), 4);
    expect(1530, (i32)a15[3], 4);
    expect(1531, (i32)(sizeof a15 / sizeof a15[0]), 4);
    expect(1630, (i32)a16[3], 4);
    expect(1631, (i32)(sizeof a16 / sizeof a16[0]), 4);
    expect(1730, (i32)a17[3], 4);
    expect(1731, (i32)(sizeof a17 / sizeof a17[0]), 4);
    expect(1830, (i32)a18[3], 4);
    expect(1831, (i32)(sizeof a18 / sizeof a18[0]), 4);
    expect(1930, (i32)a19[3], 4);
    expect(1931, (i32)(sizeof a19 / sizeof a19[0]), 4);
    {
        /* The definition of a20 had empty brackets too, and its length rests on the first
           declaration and on the four values. The block adds no bound and must inherit 4. */
        extern char a20[];
        i32 w2030 = (i32)a20[3];
        i32 w2031 = (i32)(sizeof a20 / sizeof a20[0]);
        expect(2030, w2030, 4);
        expect(2031, w2031, 4);
    }
}

/* Sequences 21 to 40 at step 3. They mix arrays defined early, arrays defined by their third
   declaration and arrays whose storage appears after the last use; the expected answers do not
   depend on which. */
static void uses_3_2(void)
{
    {
        extern char a21[4];
        i32 w2130 = (i32)a21[3];
        i32 w2131 = (i32)(sizeof a21 / sizeof a21[0]);
        expect(2130, w2130, 4);
        expect(2131, w2131, 4);
    }
    expect(2230, (i32)a22[3], 4);
    expect(2231, (i32)(sizeof a22 / sizeof a22[0]), 4);
    expect(2330, (i32)a23[3], 4);
    expect(2331, (i32)(sizeof a23 / sizeof a23[0]), 4);
    expect(2430, (i32)a24[3], 4);
    expect(2431, (i32)(sizeof a24 / sizeof a24[0]), 4);
    expect(2530, (i32)a25[3], 4);
    expect(2531, (i32)(sizeof a25 / sizeof a25[0]), 4);
    expect(2630, (i32)a26[3], 4);
    expect(2631, (i32)(sizeof a26 / sizeof a26[0]), 4);
    expect(2730, (i32)a27[3], 4);
    expect(2731, (i32)(sizeof a27 / sizeof a27[0]), 4);
    {
        /* Neither the second declaration nor this one has a bound. The length has to come from the
           A4 declaration, through the file-level composite and into the block. */
        extern char a28[];
        i32 w2830 = (i32)a28[3];
        i32 w2831 = (i32)(sizeof a28 / sizeof a28[0]);
        expect(2830, w2830, 4);
        expect(2831, w2831, 4);
    }
    {
        extern char a29[4];
        i32 w2930 = (i32)a29[3];
        i32 w2931 = (i32)(sizeof a29 / sizeof a29[0]);
        expect(2930, w2930, 4);
        expect(2931, w2931, 4);
    }
    expect(3030, (i32)a30[3], 4);
    expect(3031, (i32)(sizeof a30 / sizeof a30[0]), 4);
    expect(3130, (i32)a31[3], 4);
    expect(3131, (i32)(sizeof a31 / sizeof a31[0]), 4);
    expect(3230, (i32)a32[3], 4);
    expect(3231, (i32)(sizeof a32 / sizeof a32[0]), 4);
    expect(3330, (i32)a33[3], 4);
    expect(3331, (i32)(sizeof a33 / sizeof a33[0]), 4);
    expect(3430, (i32)a34[3], 4);
    expect(3431, (i32)(sizeof a34 / sizeof a34[0]), 4);
    expect(3530, (i32)a35[3], 4);
    expect(3531, (i32)(sizeof a35 / sizeof a35[0]), 4);
    expect(3630, (i32)a36[3], 4);
    expect(3631, (i32)(sizeof a36 / sizeof a36[0]), 4);
    expect(3730, (i32)a37[3], 4);
    expect(3731, (i32)(sizeof a37 / sizeof a37[0]), 4);
    {
        extern char a38[];
        i32 w3830 = (i32)a38[3];
        i32 w3831 = (i32)(sizeof a38 / sizeof a38[0]);
        expect(3830, w3830, 4);
        expect(3831, w3831, 4);
    }
    {
        extern char a39[4];
        i32 w3930 = (i32)a39[3];
        i32 w3931 = (i32)(sizeof a39 / sizeof a39[0]);
        expect(3930, w3930, 4);
        expect(3931, w3931, 4);
    }
    expect(4030, (i32)a40[3], 4);
    expect(4031, (i32)(sizeof a40 / sizeof a40[0]), 4);
}

/* Sequences 41 to 60 at step 3. In the last seven the middle declaration went through AU, so a
   bound seen now has passed through the unbounded typedef. */
static void uses_3_3(void)
{
    expect(4130, (i32)a41[3], 4);
    expect(4131, (i32)(sizeof a41 / sizeof a41[0]), 4);
    expect(4230, (i32)a42[3], 4);
    expect(4231, (i32)(sizeof a42 / sizeof a42[0]), 4);
    expect(4330, (i32)a43[3], 4);
    expect(4331, (i32)(sizeof a43 / sizeof a43[0]), 4);
    expect(4430, (i32)a44[3], 4);
    expect(4431, (i32)(sizeof a44 / sizeof a44[0]), 4);
    expect(4530, (i32)a45[3], 4);
    expect(4531, (i32)(sizeof a45 / sizeof a45[0]), 4);
    expect(4630, (i32)a46[3], 4);
    expect(4631, (i32)(sizeof a46 / sizeof a46[0]), 4);
    expect(4730, (i32)a47[3], 4);
    expect(4731, (i32)(sizeof a47 / sizeof a47[0]), 4);
    {
        extern char a48[];
        i32 w4830 = (i32)a48[3];
        i32 w4831 = (i32)(sizeof a48 / sizeof a48[0]);
        expect(4830, w4830, 4);
        expect(4831, w4831, 4);
    }
    {
        extern char a49[4];
        i32 w4930 = (i32)a49[3];
        i32 w4931 = (i32)(sizeof a49 / sizeof a49[0]);
        expect(4930, w4930, 4);
        expect(4931, w4931, 4);
    }
    expect(5030, (i32)a50[3], 4);
    expect(5031, (i32)(sizeof a50 / sizeof a50[0]), 4);
    expect(5130, (i32)a51[3], 4);
    expect(5131, (i32)(sizeof a51 / sizeof a51[0]), 4);
    expect(5230, (i32)a52[3], 4);
    expect(5231, (i32)(sizeof a52 / sizeof a52[0]), 4);
    expect(5330, (i32)a53[3], 4);
    expect(5331, (i32)(sizeof a53 / sizeof a53[0]), 4);
    expect(5430, (i32)a54[3], 4);
    expect(5431, (i32)(sizeof a54 / sizeof a54[0]), 4);
    expect(5530, (i32)a55[3], 4);
    expect(5531, (i32)(sizeof a55 / sizeof a55[0]), 4);
    expect(5630, (i32)a56[3], 4);
    expect(5631, (i32)(sizeof a56 / sizeof a56[0]), 4);
    expect(5730, (i32)a57[3], 4);
    /* The hardest case for the bound in this function: a57 was declared through A4 and then twice
       through AU, so a length of 4 here shows that merging kept the first declaration's bound both
       times. */
    expect(5731, (i32)(sizeof a57 / sizeof a57[0]), 4);
    {
        extern char a58[];
        i32 w5830 = (i32)a58[3];
        i32 w5831 = (i32)(sizeof a58 / sizeof a58[0]);
        expect(5830, w5830, 4);
        expect(5831, w5831, 4);
    }
    {
        extern char a59[4];
        i32 w5930 = (i32)a59[3];
        i32 w5931 = (i32)(sizeof a59 / sizeof a59[0]);
        expect(5930, w5930, 4);
        expect(5931, w5931, 4);
    }
    expect(6030, (i32)a60[3], 4);
    expect(6031, (i32)(sizeof a60 / sizeof a60[0]), 4);
}

/* Sequences 61 to 84 at step 3, without 68, 69, 78 and 79. Those four made both later declarations
   inside a block, so their step 3 uses were checked along with step 2. The jumps from 6731 to 7030
   and from 7731 to 8030 are therefore intended. */
static void uses_3_4(void)
{
    expect(6130, (i32)a61[3], 4);
    expect(6131, (i32)(sizeof a61 / sizeof a61[0]), 4);
    expect(6230, (i32)a62[3], 4);
    expect(6231, (i32)(sizeof a62 / sizeof a62[0]), 4);
    expect(6330, (i32)a63[3], 4);
    expect(6331, (i32)(sizeof a63 / sizeof a63[0]), 4);
    expect(6430, (i32)a64[3], 4);
    /* The type of a64 now comes from its file-level declarations; the block that redeclared it is
       closed and its name is out of scope. */
    expect(6431, (i32)(sizeof a64 / sizeof a64[0]), 4);
    expect(6530, (i32)a65[3], 4);
    expect(6531, (i32)(sizeof a65 / sizeof a65[0]), 4);
    expect(6630, (i32)a66[3], 4);
    expect(6631, (i32)(sizeof a66 / sizeof a66[0]), 4);
    expect(6730, (i32)a67[3], 4);
    expect(6731, (i32)(sizeof a67 / sizeof a67[0]), 4);
    expect(7030, (i32)a70[3], 4);
    expect(7031, (i32)(sizeof a70 / sizeof a70[0]), 4);
    expect(7130, (i32)a71[3], 4);
    expect(7131, (i32)(sizeof a71 / sizeof a71[0]), 4);
    expect(7230, (i32)a72[3], 4);
    expect(7231, (i32)(sizeof a72 / sizeof a72[0]), 4);
    expect(7330, (i32)a73[3], 4);
    expect(7331, (i32)(sizeof a73 / sizeof a73[0]), 4);
    expect(7430, (i32)a74[3], 4);
    expect(7431, (i32)(sizeof a74 / sizeof a74[0]), 4);
    expect(7530, (i32)a75[3], 4);
    expect(7531, (i32)(sizeof a75 / sizeof a75[0]), 4);
    expect(7630, (i32)a76[3], 4);
    expect(7631, (i32)(sizeof a76 / sizeof a76[0]), 4);
    expect(7730, (i32)a77[3], 4);
    expect(7731, (i32)(sizeof a77 / sizeof a77[0]), 4);
    expect(8030, (i32)a80[3], 4);
    expect(8031, (i32)(sizeof a80 / sizeof a80[0]), 4);
    expect(8130, (i32)a81[3], 4);
    expect(8131, (i32)(sizeof a81 / sizeof a81[0]), 4);
    expect(8230, (i32)a82[3], 4);
    expect(8231, (i32)(sizeof a82 / sizeof a82[0]), 4);
    expect(8330, (i32)a83[3], 4);
    expect(8331, (i32)(sizeof a83 / sizeof a83[0]), 4);
    expect(8430, (i32)a84[3], 4);
    expect(8431, (i32)(sizeof a84 / sizeof a84[0]), 4);
}

/* Sequences 85 to 104 at step 3. Most of them had a tentative definition as their second form, and
   the blocks repeat the extern forms on top of it. */
static void uses_3_5(void)
{
    expect(8530, (i32)a85[3], 4);
    expect(8531, (i32)(sizeof a85 / sizeof a85[0]), 4);
    expect(8630, (i32)a86[3], 4);
    expect(8631, (i32)(sizeof a86 / sizeof a86[0]), 4);
    expect(8730, (i32)a87[3], 4);
    expect(8731, (i32)(sizeof a87 / sizeof a87[0]), 4);
    {
        /* The second declaration of a88 was a tentative definition with no length. This block adds
           another unbounded one, so the 4 must still be the one from A4. */
        extern char a88[];
        i32 w8830 = (i32)a88[3];
        i32 w8831 = (i32)(sizeof a88 / sizeof a88[0]);
        expect(8830, w8830, 4);
        expect(8831, w8831, 4);
    }
    {
        extern char a89[4];
        i32 w8930 = (i32)a89[3];
        i32 w8931 = (i32)(sizeof a89 / sizeof a89[0]);
        expect(8930, w8930, 4);
        expect(8931, w8931, 4);
    }
    expect(9030, (i32)a90[3], 4);
    expect(9031, (i32)(sizeof a90 / sizeof a90[0]), 4);
    expect(9130, (i32)a91[3], 4);
    expect(9131, (i32)(sizeof a91 / sizeof a91[0]), 4);
    expect(9230, (i32)a92[3], 4);
    expect(9231, (i32)(sizeof a92 / sizeof a92[0]), 4);
    expect(9330, (i32)a93[3], 4);
    expect(9331, (i32)(sizeof a93 / sizeof a93[0]), 4);
    expect(9430, (i32)a94[3], 4);
    expect(9431, (i32)(sizeof a94 / sizeof a94[0]), 4);
    expect(9530, (i32)a95[3], 4);
    expect(9531, (i32)(sizeof a95 / sizeof a95[0]), 4);
    expect(9630, (i32)a96[3], 4);
    expect(9631, (i32)(sizeof a96 / sizeof a96[0]), 4);
    expect(9730, (i32)a97[3], 4);
    expect(9731, (i32)(sizeof a97 / sizeof a97[0]), 4);
    {
        extern char a98[];
        i32 w9830 = (i32)a98[3];
        i32 w9831 = (i32)(sizeof a98 / sizeof a98[0]);
        expect(9830, w9830, 4);
        expect(9831, w9831, 4);
    }
    {
        extern char a99[4];
        i32 w9930 = (i32)a99[3];
        i32 w9931 = (i32)(sizeof a99 / sizeof a99[0]);
        expect(9930, w9930, 4);
        expect(9931, w9931, 4);
    }
    expect(10030, (i32)a100[3], 4);
    expect(10031, (i32)(sizeof a100 / sizeof a100[0]), 4);
    expect(10130, (i32)a101[3], 4);
    expect(10131, (i32)(sizeof a101 / sizeof a101[0]), 4);
    expect(10230, (i32)a102[3], 4);
    expect(10231, (i32)(sizeof a102 / sizeof a102[0]), 4);
    expect(10330, (i32)a103[3], 4);
    expect(10331, (i32)(sizeof a103 / sizeof a103[0]), 4);
    expect(10430, (i32)a104[3], 4);
    expect(10431, (i32)(sizeof a104 / sizeof a104[0]), 4);
}

/* The last group, sequences 105 to 121 at step 3. It has 33 checks: two for each array except
   a120, which has no length to ask for even now. */
static void uses_3_6(void)
{
    expect(10530, (i32)a105[3], 4);
    expect(10531, (i32)(sizeof a105 / sizeof a105[0]), 4);
    expect(10630, (i32)a106[3], 4);
    expect(10631, (i32)(sizeof a106 / sizeof a106[0]), 4);
    expect(10730, (i32)a107[3], 4);
    expect(10731, (i32)(sizeof a107 / sizeof a107[0]), 4);
    {
        extern char a108[];
        i32 w10830 = (i32)a108[3];
        i32 w10831 = (i32)(sizeof a108 / sizeof a108[0]);
        expect(10830, w10830, 4);
        expect(10831, w10831, 4);
    }
    {
        extern char a109[4];
        i32 w10930 = (i32)a109[3];
        i32 w10931 = (i32)(sizeof a109 / sizeof a109[0]);
        expect(10930, w10930, 4);
        expect(10931, w10931, 4);
    }
    expect(11030, (i32)a110[3], 4);
    expect(11031, (i32)(sizeof a110 / sizeof a110[0]), 4);
    expect(11130, (i32)a111[3], 4);
    expect(11131, (i32)(sizeof a111 / sizeof a111[0]), 4);
    expect(11230, (i32)a112[3], 4);
    expect(11231, (i32)(sizeof a112 / sizeof a112[0]), 4);
    expect(11330, (i32)a113[3], 4);
    expect(11331, (i32)(sizeof a113 / sizeof a113[0]), 4);
    expect(11430, (i32)a114[3], 4);
    expect(11431, (i32)(sizeof a114 / sizeof a114[0]), 4);
    expect(11530, (i32)a115[3], 4);
    expect(11531, (i32)(sizeof a115 / sizeof a115[0]), 4);
    {
        extern char a116[];
        i32 w11630 = (i32)a116[3];
        i32 w11631 = (i32)(sizeof a116 / sizeof a116[0]);
        expect(11630, w11630, 4);
        expect(11631, w11631, 4);
    }
    {
        extern char a117[4];
        i32 w11730 = (i32)a117[3];
        i32 w11731 = (i32)(sizeof a117 / sizeof a117[0]);
        expect(11730, w11730, 4);
        expect(11731, w11731, 4);
    }
    expect(11830, (i32)a118[3], 4);
    expect(11831, (i32)(sizeof a118 / sizeof a118[0]), 4);
    expect(11930, (i32)a119[3], 4);
    expect(11931, (i32)(sizeof a119 / sizeof a119[0]), 4);
    /* After three unbounded declarations a120 still has no size at this point of the text, so use
       12031 is left out. Reading element 3 is valid at run time because the definition below gives
       the array four elements. */
    expect(12030, (i32)a120[3], 4);
    expect(12130, (i32)a121[3], 4);
    /* The one length check for sequence 121. The third declaration brought the [4], so what is
       tested here is an incomplete array becoming complete, where the other sequences test that a
       known bound is kept. */
    expect(12131, (i32)(sizeof a121 / sizeof a121[0]), 4);
}

/* Storage for the arrays whose own sequence never defines them; without these lines the program
   would not link. They stand below the last uses because each brings a bound, which would
   otherwise enter the types under test. An array defined within its sequence is not listed. */
char a24[4];
char a25[4];
char a26[4];
char a27[4];
char a28[4];
char a29[4];
char a34[4];
char a35[4];
char a36[4];
char a37[4];
char a38[4];
char a39[4];
char a44[4];
char a45[4];
char a46[4];
char a47[4];
char a48[4];
char a49[4];
char a54[4];
char a55[4];
char a56[4];
char a57[4];
char a58[4];
char a59[4];
char a64[4];
char a65[4];
char a66[4];
char a67[4];
/* Outside its block a68 has had just one declaration, the one through A4. This definition is what
   both of the block's extern declarations refer to once the program is linked. */
char a68[4];
char a69[4];
char a74[4];
char a75[4];
char a76[4];
char a77[4];
char a78[4];
char a79[4];
/* The first bound a120 gets, and it comes after all three of its checks. Moved above them, it
   would complete the type and the unbounded case would no longer be tested. */
char a120[4];
char a121[4];

/* Stores the value that the element checks look for in the 71 arrays defined without an
   initialiser, which start as zeros. The other 50 get their 4 from an initialiser. A new sequence
   has to be added here exactly when none of its definitions has one. */
static void set_up(void)
{
    a1[3] = 4;
    a2[3] = 4;
    a3[3] = 4;
    a4[3] = 4;
    a5[3] = 4;
    /* The list jumps from 5 to 24 because arrays 6 to 23 are all initialised. Smaller gaps such as
       32 and 33, or 42 and 43, have the same cause. */
    a24[3] = 4;
    a25[3] = 4;
    a26[3] = 4;
    a27[3] = 4;
    a28[3] = 4;
    a29[3] = 4;
    a30[3] = 4;
    a31[3] = 4;
    a34[3] = 4;
    a35[3] = 4;
    a36[3] = 4;
    a37[3] = 4;
    a38[3] = 4;
    a39[3] = 4;
    a40[3] = 4;
    a41[3] = 4;
    a44[3] = 4;
    a45[3] = 4;
    a46[3] = 4;
    a47[3] = 4;
    a48[3] = 4;
    a49[3] = 4;
    a50[3] = 4;
    a51[3] = 4;
    a54[3] = 4;
    a55[3] = 4;
    a56[3] = 4;
    a57[3] = 4;
    a58[3] = 4;
    a59[3] = 4;
    a60[3] = 4;
    a61[3] = 4;
    a64[3] = 4;
    a65[3] = 4;
    a66[3] = 4;
    a67[3] = 4;
    a68[3] = 4;
    a69[3] = 4;
    a70[3] = 4;
    a71[3] = 4;
    a74[3] = 4;
    a75[3] = 4;
    a76[3] = 4;
    a77[3] = 4;
    a78[3] = 4;
    a79[3] = 4;
    a80[3] = 4;
    a81[3] = 4;
    a84[3] = 4;
    a85[3] = 4;
    a86[3] = 4;
    a87[3] = 4;
    a88[3] = 4;
    a89[3] = 4;
    a90[3] = 4;
    a91[3] = 4;
    a94[3] = 4;
    a95[3] = 4;
    a96[3] = 4;
    a97[3] = 4;
    a98[3] = 4;
    a99[3] = 4;
    a100[3] = 4;
    a101[3] = 4;
    /* The definitions just above have given this array four elements, so index 3 is its last one,
       as for the rest. */
    a120[3] = 4;
    a121[3] = 4;
}

int main(void)
{
    /* Has to run before the groups. Without it the 71 arrays it fills would still read 0 at index
       3, and with three element checks for each of them 213 checks would fail. */
    set_up();
    /* The groups only read the arrays, and their types were fixed when they were compiled, so the
       order of these calls affects the order of the printed messages and not the results. */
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
    /* The steps contribute 240, 248 and 233 checks, 721 in all. Three uses of three for each of
       121 arrays would make 726 as pairs; the five missing are the lengths of a120 and a121 while
       they are incomplete. */
    show("checks", checks);
    show("failures", failures);
    /* The exit status is 0 whatever the counters hold, so the outcome has to be read from the
       printed failures and checks. */
    return 0;
}
