/* Every sequence of two and three declarations of an array (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 8: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

/* Checks that an array defined with four elements keeps its length and its contents while it is
   declared twice more in various forms. The definitions, the second declarations and the third
   ones stand in three rounds down the text, and after each round come functions that read the
   arrays, so a function sees just the types built up above it; block declarations sit inside those
   functions instead. Each read goes through expect, which counts it and reports a mismatch, and
   main runs the groups and shows the two counts. Moving a declaration past a function changes what
   is tested. */
typedef i32 FT(i32);
typedef i32 FU();
typedef i32 (*PF)(i32);
typedef i32 (*PU)();
/* The complete array type, with the bound 4 inside the typedef. A declaration through it, such as
   extern A4 a10, brings the same information as one written with [4], so its composite with an
   earlier [] or [4] is char[4]. */
typedef char A4[4];
/* An incomplete array type: the typedef itself has no bound. A declaration through it brings no
   length, so extern AU a18 has to take the 4 from the definition of a18 that is visible above it.
   With no sized declaration in sight, sizeof on such an array would not compile. */
typedef char AU[];
typedef char R3[3];

/* Counts the calls of expect, whether they pass or not. A full run makes 121 sequences x 3
   declarations x 2 uses = 726 calls, so another total means that a call was added, dropped or not
   reached. */
static i16 checks;
/* Counts the calls of expect whose value differed, so it cannot exceed checks. Static storage
   starts it at zero and nothing resets it between the groups, which lets main show one total at
   the end. */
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
    /* Counted before the comparison, so a failed use is part of the total too. */
    checks++;
    if (got != want) {
        failures++;
        show("wrong use", use);
        /* The cast keeps the bit pattern of a negative value, so -1 is handed on as 0xFFFFFFFF. */
        show_hex32("value", (u32)got);
    }
}

/* 1: dS N tS */
char a1[4] = {1, 2, 3, 4};
/* 2: dS S N */
char a2[4] = {1, 2, 3, 4};
/* 3: dS S S */
char a3[4] = {1, 2, 3, 4};
/* 4: dS S T */
char a4[4] = {1, 2, 3, 4};
/* 5: dS S U */
char a5[4] = {1, 2, 3, 4};
/* 6: dS S bN */
char a6[4] = {1, 2, 3, 4};
/* 7: dS S bS */
char a7[4] = {1, 2, 3, 4};
/* 8: dS S tN */
char a8[4] = {1, 2, 3, 4};
/* 9: dS S tS */
char a9[4] = {1, 2, 3, 4};
/* 10: dS T N */
char a10[4] = {1, 2, 3, 4};
/* 11: dS T S */
char a11[4] = {1, 2, 3, 4};
/* 12: dS T T */
char a12[4] = {1, 2, 3, 4};
/* 13: dS T U */
char a13[4] = {1, 2, 3, 4};
/* 14: dS T bN */
char a14[4] = {1, 2, 3, 4};
/* 15: dS T bS */
char a15[4] = {1, 2, 3, 4};
/* 16: dS T tN */
char a16[4] = {1, 2, 3, 4};
/* 17: dS T tS */
char a17[4] = {1, 2, 3, 4};
/* 18: dS U N */
char a18[4] = {1, 2, 3, 4};
/* 19: dS U S */
char a19[4] = {1, 2, 3, 4};
/* 20: dS U T */
char a20[4] = {1, 2, 3, 4};
/* 21: dS U U */
char a21[4] = {1, 2, 3, 4};
/* 22: dS U bN */
char a22[4] = {1, 2, 3, 4};
/* 23: dS U bS */
char a23[4] = {1, 2, 3, 4};
/* 24: dS U tN */
char a24[4] = {1, 2, 3, 4};
/* 25: dS U tS */
char a25[4] = {1, 2, 3, 4};
/* 26: dS bN N */
char a26[4] = {1, 2, 3, 4};
/* 27: dS bN S */
char a27[4] = {1, 2, 3, 4};
/* 28: dS bN T */
char a28[4] = {1, 2, 3, 4};
/* 29: dS bN U */
char a29[4] = {1, 2, 3, 4};
/* 30: dS bN bN */
char a30[4] = {1, 2, 3, 4};
/* 31: dS bN bS */
char a31[4] = {1, 2, 3, 4};
/* 32: dS bN tN */
char a32[4] = {1, 2, 3, 4};
/* 33: dS bN tS */
char a33[4] = {1, 2, 3, 4};
/* 34: dS bS N */
char a34[4] = {1, 2, 3, 4};
/* 35: dS bS S */
char a35[4] = {1, 2, 3, 4};
/* 36: dS bS T */
char a36[4] = {1, 2, 3, 4};
/* 37: dS bS U */
char a37[4] = {1, 2, 3, 4};
/* 38: dS bS bN */
char a38[4] = {1, 2, 3, 4};
/* 39: dS bS bS */
char a39[4] = {1, 2, 3, 4};
/* 40: dS bS tN */
char a40[4] = {1, 2, 3, 4};
/* 41: dS bS tS */
char a41[4] = {1, 2, 3, 4};
/* 42: dS tN N */
char a42[4] = {1, 2, 3, 4};
/* 43: dS tN S */
char a43[4] = {1, 2, 3, 4};
/* 44: dS tN T */
char a44[4] = {1, 2, 3, 4};
/* 45: dS tN U */
char a45[4] = {1, 2, 3, 4};
/* 46: dS tN bN */
char a46[4] = {1, 2, 3, 4};
/* 47: dS tN bS */
char a47[4] = {1, 2, 3, 4};
/* 48: dS tN tN */
char a48[4] = {1, 2, 3, 4};
/* 49: dS tN tS */
char a49[4] = {1, 2, 3, 4};
/* 50: dS tS N */
char a50[4] = {1, 2, 3, 4};
/* 51: dS tS S */
char a51[4] = {1, 2, 3, 4};
/* 52: dS tS T */
char a52[4] = {1, 2, 3, 4};
/* 53: dS tS U */
char a53[4] = {1, 2, 3, 4};
/* 54: dS tS bN */
char a54[4] = {1, 2, 3, 4};
/* 55: dS tS bS */
char a55[4] = {1, 2, 3, 4};
/* 56: dS tS tN */
char a56[4] = {1, 2, 3, 4};
/* 57: dS tS tS */
char a57[4] = {1, 2, 3, 4};
/* 58: dN N N */
char a58[] = {1, 2, 3, 4};
/* 59: dN N S */
char a59[] = {1, 2, 3, 4};
/* 60: dN N T */
char a60[] = {1, 2, 3, 4};
/* 61: dN N U */
char a61[] = {1, 2, 3, 4};
/* 62: dN N bN */
char a62[] = {1, 2, 3, 4};
/* 63: dN N bS */
char a63[] = {1, 2, 3, 4};
/* 64: dN N tN */
char a64[] = {1, 2, 3, 4};
/* 65: dN N tS */
char a65[] = {1, 2, 3, 4};
/* 66: dN S N */
char a66[] = {1, 2, 3, 4};
/* 67: dN S S */
char a67[] = {1, 2, 3, 4};
/* 68: dN S T */
char a68[] = {1, 2, 3, 4};
/* 69: dN S U */
char a69[] = {1, 2, 3, 4};
/* 70: dN S bN */
char a70[] = {1, 2, 3, 4};
/* 71: dN S bS */
char a71[] = {1, 2, 3, 4};
/* 72: dN S tN */
char a72[] = {1, 2, 3, 4};
/* 73: dN S tS */
char a73[] = {1, 2, 3, 4};
/* 74: dN T N */
char a74[] = {1, 2, 3, 4};
/* 75: dN T S */
char a75[] = {1, 2, 3, 4};
/* 76: dN T T */
char a76[] = {1, 2, 3, 4};
/* 77: dN T U */
char a77[] = {1, 2, 3, 4};
/* 78: dN T bN */
char a78[] = {1, 2, 3, 4};
/* 79: dN T bS */
char a79[] = {1, 2, 3, 4};
/* 80: dN T tN */
char a80[] = {1, 2, 3, 4};
/* 81: dN T tS */
char a81[] = {1, 2, 3, 4};
/* 82: dN U N */
char a82[] = {1, 2, 3, 4};
/* 83: dN U S */
char a83[] = {1, 2, 3, 4};
/* 84: dN U T */
char a84[] = {1, 2, 3, 4};
/* 85: dN U U */
char a85[] = {1, 2, 3, 4};
/* 86: dN U bN */
char a86[] = {1, 2, 3, 4};
/* 87: dN U bS */
char a87[] = {1, 2, 3, 4};
/* 88: dN U tN */
char a88[] = {1, 2, 3, 4};
/* 89: dN U tS */
char a89[] = {1, 2, 3, 4};
/* 90: dN bN N */
char a90[] = {1, 2, 3, 4};
/* 91: dN bN S */
char a91[] = {1, 2, 3, 4};
/* 92: dN bN T */
char a92[] = {1, 2, 3, 4};
/* 93: dN bN U */
char a93[] = {1, 2, 3, 4};
/* 94: dN bN bN */
char a94[] = {1, 2, 3, 4};
/* 95: dN bN bS */
char a95[] = {1, 2, 3, 4};
/* 96: dN bN tN */
char a96[] = {1, 2, 3, 4};
/* 97: dN bN tS */
char a97[] = {1, 2, 3, 4};
/* 98: dN bS N */
char a98[] = {1, 2, 3, 4};
/* 99: dN bS S */
char a99[] = {1, 2, 3, 4};
/* 100: dN bS T */
char a100[] = {1, 2, 3, 4};
/* 101: dN bS U */
char a101[] = {1, 2, 3, 4};
/* 102: dN bS bN */
char a102[] = {1, 2, 3, 4};
/* 103: dN bS bS */
char a103[] = {1, 2, 3, 4};
/* 104: dN bS tN */
char a104[] = {1, 2, 3, 4};
/* 105: dN bS tS */
char a105[] = {1, 2, 3, 4};
/* 106: dN tN N */
char a106[] = {1, 2, 3, 4};
/* 107: dN tN S */
char a107[] = {1, 2, 3, 4};
/* 108: dN tN T */
char a108[] = {1, 2, 3, 4};
/* 109: dN tN U */
char a109[] = {1, 2, 3, 4};
/* 110: dN tN bN */
char a110[] = {1, 2, 3, 4};
/* 111: dN tN bS */
char a111[] = {1, 2, 3, 4};
/* 112: dN tN tN */
char a112[] = {1, 2, 3, 4};
/* 113: dN tN tS */
char a113[] = {1, 2, 3, 4};
/* 114: dN tS N */
char a114[] = {1, 2, 3, 4};
/* 115: dN tS S */
char a115[] = {1, 2, 3, 4};
/* 116: dN tS T */
char a116[] = {1, 2, 3, 4};
/* 117: dN tS U */
char a117[] = {1, 2, 3, 4};
/* 118: dN tS bN */
char a118[] = {1, 2, 3, 4};
/* 119: dN tS bS */
char a119[] = {1, 2, 3, 4};
/* 120: dN tS tN */
char a120[] = {1, 2, 3, 4};
/* 121: dN tS tS */
char a121[] = {1, 2, 3, 4};

/* Covers sequences 1 to 20 while only their definitions are in scope, which gives the baseline:
   later groups repeat the same two reads after more declarations. These arrays are written with
   [4] and four initialisers, so size and contents come straight from the definition. The function
   has to stay above the first redeclaration of its arrays, or the numbers ending in 10 and 11
   would no longer stand for the state after one declaration. */
static void uses_1_1(void)
{
    /* Index 3 is the last element and holds 4 from {1, 2, 3, 4}. The value is small enough that
       the signedness of char makes no difference to the widened result. */
    expect(110, (i32)a1[3], 4);
    /* An array name does not turn into a pointer under sizeof, so this is 4 bytes / 1 byte = 4
       elements. The element and the length are both wanted as 4, for different reasons, so the
       last digit of the use number is what tells them apart in a report. */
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

/* Sequences 21 to 40 after their definitions. From 26 on, the next declaration of these arrays is
   inside a block, but at this place they do not differ from the earlier ones, since the form of
   the definition is the same. */
static void uses_1_2(void)
{
    expect(2110, (i32)a21[3], 4);
    expect(2111, (i32)(sizeof a21 / sizeof a21[0]), 4);
    expect(2210, (i32)a22[3], 4);
    expect(2211, (i32)(sizeof a22 / sizeof a22[0]), 4);
    expect(2310, (i32)a23[3], 4);
    expect(2311, (i32)(sizeof a23 / sizeof a23[0]), 4);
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

/* Crosses from one form of definition to the other: a41 to a57 are defined with [4], a58 to a60
   with [] and an initialiser. The wanted values do not change, since both forms must give char[4]. */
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
    /* a58 is defined without a bound, so its length comes from the initialiser: the highest index
       filled is 3, which makes 3 + 1 = 4 elements. The type is complete at the end of that
       definition, so sizeof is allowed here before any other declaration of a58. */
    expect(5811, (i32)(sizeof a58 / sizeof a58[0]), 4);
    expect(5910, (i32)a59[3], 4);
    expect(5911, (i32)(sizeof a59 / sizeof a59[0]), 4);
    expect(6010, (i32)a60[3], 4);
    expect(6011, (i32)(sizeof a60 / sizeof a60[0]), 4);
}

/* Sequences 61 to 80, whose definitions take their length from the number of initialisers. A fifth
   value in one of them would make its length 5 here and would also clash with a later [4] or A4
   declaration of the same array. */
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

/* Sequences 81 to 100 after their definitions. From 58 on, the sequences combine eight second
   forms with eight third forms, 8 x 8 = 64, and end at 121. A new second form thus begins every
   eight numbers: 58 + 3 x 8 = 82 begins U, and a82 to a89 share it and differ in the third
   declaration. */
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

/* Sequences 101 to 120 after their definitions. The use numbers have five digits here, but the
   last two keep their meaning: 101 x 100 + 1 x 10 = 10110 is the element of a101 after its first
   declaration. */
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
    expect(12010, (i32)a120[3], 4);
    expect(12011, (i32)(sizeof a120 / sizeof a120[0]), 4);
}

/* Holds the one sequence left over from six groups of twenty, 121 - 6 x 20 = 1. It is the last
   function above the second declarations, so it closes the stage in which the definitions stand
   alone. */
static void uses_1_7(void)
{
    expect(12110, (i32)a121[3], 4);
    expect(12111, (i32)(sizeof a121 / sizeof a121[0]), 4);
}

/* The second round starts. Each array named here is already defined above, and its type becomes
   the composite of the two declarations: extern char a1[] brings no bound and the definition
   brings 4, so a1 is still char[4]. Sequences 26 to 41 and 90 to 105 are not in this round,
   because their second declaration is inside a block of a uses_2 function. */
extern char a1[];
/* Both declarations give a bound, so the bounds must agree: [4] with [4] makes char[4], while
   another number would be a conflicting type. With extern and no initialiser the line only refers
   to the array, and the contents set by the definition stay. */
extern char a2[4];
extern char a3[4];
extern char a4[4];
extern char a5[4];
extern char a6[4];
extern char a7[4];
extern char a8[4];
extern char a9[4];
/* The bound now comes from the typedef. The eight arrays a10 to a17 share this second form and
   split up only in the third round. */
extern A4 a10;
extern A4 a11;
extern A4 a12;
extern A4 a13;
extern A4 a14;
extern A4 a15;
extern A4 a16;
extern A4 a17;
/* Completing an array declared through AU does not complete AU itself. The merging is done for
   each identifier, so a18 takes its length from its own definition and a19 again from its own. */
extern AU a18;
extern AU a19;
extern AU a20;
extern AU a21;
extern AU a22;
extern AU a23;
extern AU a24;
extern AU a25;
/* Without extern and without an initialiser this is a tentative definition. As a42 already has a
   definition with an initialiser, the line makes no second object and does not zero the array:
   a42[3] stays 4. The missing bound is allowed because a42 has external linkage; on a static array
   the type declared here would have to be complete. */
char a42[];
char a43[];
char a44[];
char a45[];
char a46[];
char a47[];
char a48[];
char a49[];
/* Tentative as well, now with the bound written. C accepts several tentative definitions beside
   the initialised one, but just one initialiser: adding one to this line would define a50 twice. */
char a50[4];
char a51[4];
char a52[4];
char a53[4];
char a54[4];
char a55[4];
char a56[4];
char a57[4];
/* From here on the definitions were written with [], so neither text shows a number. The composite
   still has the 4, because the initialiser completed the type of a58 before this line is reached. */
extern char a58[];
extern char a59[];
extern char a60[];
extern char a61[];
extern char a62[];
extern char a63[];
extern char a64[];
extern char a65[];
/* The definition of a66 has no written bound and this declaration has one. They agree because four
   initialisers were counted; with three values the definition would be char[3] and this line would
   conflict with it. */
extern char a66[4];
extern char a67[4];
extern char a68[4];
extern char a69[4];
extern char a70[4];
extern char a71[4];
extern char a72[4];
extern char a73[4];
extern A4 a74;
extern A4 a75;
extern A4 a76;
extern A4 a77;
extern A4 a78;
extern A4 a79;
extern A4 a80;
extern A4 a81;
/* Neither the definition of a82 nor AU shows a number, so the 4 can come only from the count of
   the initialisers. */
extern AU a82;
extern AU a83;
extern AU a84;
extern AU a85;
extern AU a86;
extern AU a87;
extern AU a88;
extern AU a89;
/* Taken alone, a tentative array without a bound would be completed with one element at the end of
   the translation unit. The earlier definition prevents that: the type is already char[4] when
   this line is merged in, so a106 keeps four elements. */
char a106[];
char a107[];
char a108[];
char a109[];
char a110[];
char a111[];
char a112[];
char a113[];
char a114[4];
char a115[4];
char a116[4];
char a117[4];
char a118[4];
char a119[4];
char a120[4];
char a121[4];

/* Repeats the reads of uses_1_1 for sequences 1 to 20, now after one more file-level declaration
   of each array. If use 110 passes and 120 does not, the cause lies in the declaration of a1
   between the two functions, as nothing writes to the arrays. */
static void uses_2_1(void)
{
    expect(120, (i32)a1[3], 4);
    /* sizeof needs a complete type, so this line tests the composite as soon as it is compiled:
       with the type of extern char a1[] alone it would be refused. The comparison with 4 then
       covers a wrong length. */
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
    expect(1620, (i32)a16[3], 4);
    expect(1621, (i32)(sizeof a16 / sizeof a16[0]), 4);
    expect(1720, (i32)a17[3], 4);
    expect(1721, (i32)(sizeof a17 / sizeof a17[0]), 4);
    expect(1820, (i32)a18[3], 4);
    /* The nearest declaration above is extern AU a18, which has no bound, so this 4 is the one
       from char a18[4], carried on by the composite. */
    expect(1821, (i32)(sizeof a18 / sizeof a18[0]), 4);
    expect(1920, (i32)a19[3], 4);
    expect(1921, (i32)(sizeof a19 / sizeof a19[0]), 4);
    expect(2020, (i32)a20[3], 4);
    expect(2021, (i32)(sizeof a20 / sizeof a20[0]), 4);
}

/* Sequences 21 to 25 use their file-level redeclarations; from 26 on, the second declaration is
   made in a block of its own. Its type holds up to the closing brace, after which the name is
   again the file-level one. Sequences 30 and 31 have their third declaration in the same block, so
   this group makes 17 x 2 + 2 x 2 = 38 calls. */
static void uses_2_2(void)
{
    expect(2120, (i32)a21[3], 4);
    expect(2121, (i32)(sizeof a21 / sizeof a21[0]), 4);
    expect(2220, (i32)a22[3], 4);
    expect(2221, (i32)(sizeof a22 / sizeof a22[0]), 4);
    expect(2320, (i32)a23[3], 4);
    expect(2321, (i32)(sizeof a23 / sizeof a23[0]), 4);
    expect(2420, (i32)a24[3], 4);
    expect(2421, (i32)(sizeof a24 / sizeof a24[0]), 4);
    expect(2520, (i32)a25[3], 4);
    expect(2521, (i32)(sizeof a25 / sizeof a25[0]), 4);
    {
        /* An extern inside a block hides the file-level name but refers to the same object. Since
           the definition of a26 is visible here and has linkage, the inner type is the composite
           char[4], and both the index and sizeof work as they do outside. */
        extern char a26[];
        /* The reads are stored in locals and checked further down, so the block has its
           declarations first and its statements after, the order that C90 asks for. The local is
           named by w and its use number. */
        i32 w2620 = (i32)a26[3];
        i32 w2621 = (i32)(sizeof a26 / sizeof a26[0]);
        expect(2620, w2620, 4);
        expect(2621, w2621, 4);
    }
    {
        extern char a27[];
        i32 w2720 = (i32)a27[3];
        i32 w2721 = (i32)(sizeof a27 / sizeof a27[0]);
        expect(2720, w2720, 4);
        expect(2721, w2721, 4);
    }
    {
        extern char a28[];
        i32 w2820 = (i32)a28[3];
        i32 w2821 = (i32)(sizeof a28 / sizeof a28[0]);
        expect(2820, w2820, 4);
        expect(2821, w2821, 4);
    }
    {
        extern char a29[];
        i32 w2920 = (i32)a29[3];
        i32 w2921 = (i32)(sizeof a29 / sizeof a29[0]);
        expect(2920, w2920, 4);
        expect(2921, w2921, 4);
    }
    {
        extern char a30[];
        i32 w3020 = (i32)a30[3];
        i32 w3021 = (i32)(sizeof a30 / sizeof a30[0]);
        /* The third declaration follows in the same block. A name with linkage may be declared
           again in one scope, where an ordinary local could not. The prior declaration is now the
           one at the top of the block, already merged to char[4], so a second [] still leaves four
           elements. */
        extern char a30[];
        /* The same reads after the redeclaration, under numbers ending in 30 and 31. The first
           pair of locals was filled before it, so the two stages stay apart although their four
           checks come together at the end. */
        i32 w3030 = (i32)a30[3];
        i32 w3031 = (i32)(sizeof a30 / sizeof a30[0]);
        expect(3020, w3020, 4);
        expect(3021, w3021, 4);
        expect(3030, w3030, 4);
        expect(3031, w3031, 4);
    }
    {
        extern char a31[];
        i32 w3120 = (i32)a31[3];
        i32 w3121 = (i32)(sizeof a31 / sizeof a31[0]);
        /* The written bound comes last here. It does not supply the length: w3121 above already
           needed a complete a31, so this [4] only has to match the 4 taken over from the
           definition. */
        extern char a31[4];
        i32 w3130 = (i32)a31[3];
        i32 w3131 = (i32)(sizeof a31 / sizeof a31[0]);
        expect(3120, w3120, 4);
        expect(3121, w3121, 4);
        expect(3130, w3130, 4);
        expect(3131, w3131, 4);
    }
    {
        extern char a32[];
        i32 w3220 = (i32)a32[3];
        i32 w3221 = (i32)(sizeof a32 / sizeof a32[0]);
        expect(3220, w3220, 4);
        expect(3221, w3221, 4);
    }
    {
        extern char a33[];
        i32 w3320 = (i32)a33[3];
        i32 w3321 = (i32)(sizeof a33 / sizeof a33[0]);
        expect(3320, w3320, 4);
        expect(3321, w3321, 4);
    }
    {
        /* The block states the bound itself, so it has to agree with the file-level definition;
           [3] here would not be compatible with char a34[4]. */
        extern char a34[4];
        i32 w3420 = (i32)a34[3];
        i32 w3421 = (i32)(sizeof a34 / sizeof a34[0]);
        expect(3420, w3420, 4);
        expect(3421, w3421, 4);
    }
    {
        extern char a35[4];
        i32 w3520 = (i32)a35[3];
        i32 w3521 = (i32)(sizeof a35 / sizeof a35[0]);
        expect(3520, w3520, 4);
        expect(3521, w3521, 4);
    }
    {
        extern char a36[4];
        i32 w3620 = (i32)a36[3];
        i32 w3621 = (i32)(sizeof a36 / sizeof a36[0]);
        expect(3620, w3620, 4);
        expect(3621, w3621, 4);
    }
    {
        extern char a37[4];
        i32 w3720 = (i32)a37[3];
        i32 w3721 = (i32)(sizeof a37 / sizeof a37[0]);
        expect(3720, w3720, 4);
        expect(3721, w3721, 4);
    }
}

/* Blocks make the second declaration for 38 to 41, file-level lines for 42 to 55. Sequences 38 and
   39 have their third declaration in these blocks as well, which is why no uses_3 function reads
   them. The calls add up to 8 + 4 + 28 = 40. */
static void uses_2_3(void)
{
    {
        extern char a38[4];
        i32 w3820 = (i32)a38[3];
        i32 w3821 = (i32)(sizeof a38 / sizeof a38[0]);
        /* The declaration without a bound comes last. A redeclaration can add a bound but cannot
           take one away, so a38 stays char[4] and w3831 is 4 / 1 = 4. */
        extern char a38[];
        i32 w3830 = (i32)a38[3];
        i32 w3831 = (i32)(sizeof a38 / sizeof a38[0]);
        expect(3820, w3820, 4);
        expect(3821, w3821, 4);
        expect(3830, w3830, 4);
        expect(3831, w3831, 4);
    }
    {
        extern char a39[4];
        i32 w3920 = (i32)a39[3];
        i32 w3921 = (i32)(sizeof a39 / sizeof a39[0]);
        /* The bound is now written three times: in the definition, at the top of the block and
           here. The repeat must be accepted in one scope and must still name the same array, so
           w3930 reads the same 4 as w3920. */
        extern char a39[4];
        i32 w3930 = (i32)a39[3];
        i32 w3931 = (i32)(sizeof a39 / sizeof a39[0]);
        expect(3920, w3920, 4);
        expect(3921, w3921, 4);
        expect(3930, w3930, 4);
        expect(3931, w3931, 4);
    }
    {
        extern char a40[4];
        i32 w4020 = (i32)a40[3];
        i32 w4021 = (i32)(sizeof a40 / sizeof a40[0]);
        expect(4020, w4020, 4);
        expect(4021, w4021, 4);
    }
    {
        extern char a41[4];
        i32 w4120 = (i32)a41[3];
        i32 w4121 = (i32)(sizeof a41 / sizeof a41[0]);
        expect(4120, w4120, 4);
        expect(4121, w4121, 4);
    }
    /* At file level again: the second declaration of a42 is the tentative char a42[]. A 0 here
       instead of 4 would mean that the line had been taken as a new, zeroed array. */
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
    expect(5421, (i32)(sizeof a54 / sizeof a54[0]), 4);
    expect(5520, (i32)a55[3], 4);
    expect(5521, (i32)(sizeof a55 / sizeof a55[0]), 4);
}

/* Sequences 56 to 75 were all redeclared at file level, so there is no block here, just 20 x 2 =
   40 calls. For a58 to a65 neither of the two declarations shows a bound, and the length rests on
   the initialiser. */
static void uses_2_4(void)
{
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
    expect(6120, (i32)a61[3], 4);
    expect(6121, (i32)(sizeof a61 / sizeof a61[0]), 4);
    expect(6220, (i32)a62[3], 4);
    expect(6221, (i32)(sizeof a62 / sizeof a62[0]), 4);
    expect(6320, (i32)a63[3], 4);
    expect(6321, (i32)(sizeof a63 / sizeof a63[0]), 4);
    expect(6420, (i32)a64[3], 4);
    expect(6421, (i32)(sizeof a64 / sizeof a64[0]), 4);
    expect(6520, (i32)a65[3], 4);
    expect(6521, (i32)(sizeof a65 / sizeof a65[0]), 4);
    expect(6620, (i32)a66[3], 4);
    expect(6621, (i32)(sizeof a66 / sizeof a66[0]), 4);
    expect(6720, (i32)a67[3], 4);
    expect(6721, (i32)(sizeof a67 / sizeof a67[0]), 4);
    expect(6820, (i32)a68[3], 4);
    expect(6821, (i32)(sizeof a68 / sizeof a68[0]), 4);
    expect(6920, (i32)a69[3], 4);
    expect(6921, (i32)(sizeof a69 / sizeof a69[0]), 4);
    expect(7020, (i32)a70[3], 4);
    expect(7021, (i32)(sizeof a70 / sizeof a70[0]), 4);
    expect(7120, (i32)a71[3], 4);
    expect(7121, (i32)(sizeof a71 / sizeof a71[0]), 4);
    expect(7220, (i32)a72[3], 4);
    expect(7221, (i32)(sizeof a72 / sizeof a72[0]), 4);
    expect(7320, (i32)a73[3], 4);
    expect(7321, (i32)(sizeof a73 / sizeof a73[0]), 4);
    expect(7420, (i32)a74[3], 4);
    expect(7421, (i32)(sizeof a74 / sizeof a74[0]), 4);
    expect(7520, (i32)a75[3], 4);
    expect(7521, (i32)(sizeof a75 / sizeof a75[0]), 4);
}

/* The file-level redeclarations end at a89 and blocks begin at a90. They do what uses_2_2 does
   from a26 on, but over definitions without a written bound. a94 has both later declarations in
   one block, so its third stage is read here as well. */
static void uses_2_5(void)
{
    expect(7620, (i32)a76[3], 4);
    expect(7621, (i32)(sizeof a76 / sizeof a76[0]), 4);
    expect(7720, (i32)a77[3], 4);
    expect(7721, (i32)(sizeof a77 / sizeof a77[0]), 4);
    expect(7820, (i32)a78[3], 4);
    expect(7821, (i32)(sizeof a78 / sizeof a78[0]), 4);
    expect(7920, (i32)a79[3], 4);
    expect(7921, (i32)(sizeof a79 / sizeof a79[0]), 4);
    expect(8020, (i32)a80[3], 4);
    expect(8021, (i32)(sizeof a80 / sizeof a80[0]), 4);
    expect(8120, (i32)a81[3], 4);
    expect(8121, (i32)(sizeof a81 / sizeof a81[0]), 4);
    expect(8220, (i32)a82[3], 4);
    expect(8221, (i32)(sizeof a82 / sizeof a82[0]), 4);
    expect(8320, (i32)a83[3], 4);
    expect(8321, (i32)(sizeof a83 / sizeof a83[0]), 4);
    expect(8420, (i32)a84[3], 4);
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
    {
        /* This declaration and the definition both say []. The inner a90 gets its four elements
           from the visible file-level type, which the initialiser has completed. */
        extern char a90[];
        i32 w9020 = (i32)a90[3];
        i32 w9021 = (i32)(sizeof a90 / sizeof a90[0]);
        expect(9020, w9020, 4);
        expect(9021, w9021, 4);
    }
    {
        extern char a91[];
        i32 w9120 = (i32)a91[3];
        i32 w9121 = (i32)(sizeof a91 / sizeof a91[0]);
        expect(9120, w9120, 4);
        expect(9121, w9121, 4);
    }
    {
        extern char a92[];
        i32 w9220 = (i32)a92[3];
        i32 w9221 = (i32)(sizeof a92 / sizeof a92[0]);
        expect(9220, w9220, 4);
        expect(9221, w9221, 4);
    }
    {
        extern char a93[];
        i32 w9320 = (i32)a93[3];
        i32 w9321 = (i32)(sizeof a93 / sizeof a93[0]);
        expect(9320, w9320, 4);
        expect(9321, w9321, 4);
    }
    {
        extern char a94[];
        i32 w9420 = (i32)a94[3];
        i32 w9421 = (i32)(sizeof a94 / sizeof a94[0]);
        /* The third [] in a row for a94. The only source of the length in w9431 is the count of
           the values in the definition. */
        extern char a94[];
        i32 w9430 = (i32)a94[3];
        i32 w9431 = (i32)(sizeof a94 / sizeof a94[0]);
        expect(9420, w9420, 4);
        expect(9421, w9421, 4);
        expect(9430, w9430, 4);
        expect(9431, w9431, 4);
    }
}

/* Three kinds of sequence meet here. 95, 102 and 103 have both later declarations in one block and
   are read twice; 96 to 101, 104 and 105 have only the second one in a block and come back in
   uses_3_5; 106 to 111 use the tentative definitions at file level. */
static void uses_2_6(void)
{
    {
        extern char a95[];
        i32 w9520 = (i32)a95[3];
        i32 w9521 = (i32)(sizeof a95 / sizeof a95[0]);
        /* The first bound written for a95, matched against the 4 counted from its initialiser.
           w9521 was computed before this line, so the length after two declarations does not
           depend on it. */
        extern char a95[4];
        i32 w9530 = (i32)a95[3];
        i32 w9531 = (i32)(sizeof a95 / sizeof a95[0]);
        expect(9520, w9520, 4);
        expect(9521, w9521, 4);
        expect(9530, w9530, 4);
        expect(9531, w9531, 4);
    }
    {
        extern char a96[];
        i32 w9620 = (i32)a96[3];
        i32 w9621 = (i32)(sizeof a96 / sizeof a96[0]);
        expect(9620, w9620, 4);
        expect(9621, w9621, 4);
    }
    {
        extern char a97[];
        i32 w9720 = (i32)a97[3];
        i32 w9721 = (i32)(sizeof a97 / sizeof a97[0]);
        expect(9720, w9720, 4);
        expect(9721, w9721, 4);
    }
    {
        /* The definition of a98 leaves the bound out and the block writes it, so the two agree
           only because the initialiser has four values. */
        extern char a98[4];
        i32 w9820 = (i32)a98[3];
        i32 w9821 = (i32)(sizeof a98 / sizeof a98[0]);
        expect(9820, w9820, 4);
        expect(9821, w9821, 4);
    }
    {
        extern char a99[4];
        i32 w9920 = (i32)a99[3];
        i32 w9921 = (i32)(sizeof a99 / sizeof a99[0]);
        expect(9920, w9920, 4);
        expect(9921, w9921, 4);
    }
    {
        extern char a100[4];
        i32 w10020 = (i32)a100[3];
        i32 w10021 = (i32)(sizeof a100 / sizeof a100[0]);
        expect(10020, w10020, 4);
        expect(10021, w10021, 4);
    }
    {
        extern char a101[4];
        i32 w10120 = (i32)a101[3];
        i32 w10121 = (i32)(sizeof a101 / sizeof a101[0]);
        expect(10120, w10120, 4);
        expect(10121, w10121, 4);
    }
    {
        extern char a102[4];
        i32 w10220 = (i32)a102[3];
        i32 w10221 = (i32)(sizeof a102 / sizeof a102[0]);
        /* With [] after [4] in one block the composite keeps the 4, so w10230 and w10231 must
           repeat the values of w10220 and w10221. */
        extern char a102[];
        i32 w10230 = (i32)a102[3];
        i32 w10231 = (i32)(sizeof a102 / sizeof a102[0]);
        expect(10220, w10220, 4);
        expect(10221, w10221, 4);
        expect(10230, w10230, 4);
        expect(10231, w10231, 4);
    }
    {
        extern char a103[4];
        i32 w10320 = (i32)a103[3];
        i32 w10321 = (i32)(sizeof a103 / sizeof a103[0]);
        extern char a103[4];
        i32 w10330 = (i32)a103[3];
        i32 w10331 = (i32)(sizeof a103 / sizeof a103[0]);
        expect(10320, w10320, 4);
        expect(10321, w10321, 4);
        expect(10330, w10330, 4);
        expect(10331, w10331, 4);
    }
    {
        extern char a104[4];
        i32 w10420 = (i32)a104[3];
        i32 w10421 = (i32)(sizeof a104 / sizeof a104[0]);
        expect(10420, w10420, 4);
        expect(10421, w10421, 4);
    }
    {
        extern char a105[4];
        i32 w10520 = (i32)a105[3];
        i32 w10521 = (i32)(sizeof a105 / sizeof a105[0]);
        expect(10520, w10520, 4);
        expect(10521, w10521, 4);
    }
    /* No bound has been written for a106 so far: its definition and its tentative redeclaration
       both have []. Value and length in these two calls both rest on the initialiser. */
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
}

/* Finishes the second stage with sequences 112 to 121. The third round starts directly below, so
   this function has to stay above it for the numbers ending in 20 and 21 to mean two declarations. */
static void uses_2_7(void)
{
    expect(11220, (i32)a112[3], 4);
    expect(11221, (i32)(sizeof a112 / sizeof a112[0]), 4);
    expect(11320, (i32)a113[3], 4);
    expect(11321, (i32)(sizeof a113 / sizeof a113[0]), 4);
    expect(11420, (i32)a114[3], 4);
    expect(11421, (i32)(sizeof a114 / sizeof a114[0]), 4);
    expect(11520, (i32)a115[3], 4);
    expect(11521, (i32)(sizeof a115 / sizeof a115[0]), 4);
    expect(11620, (i32)a116[3], 4);
    expect(11621, (i32)(sizeof a116 / sizeof a116[0]), 4);
    expect(11720, (i32)a117[3], 4);
    expect(11721, (i32)(sizeof a117 / sizeof a117[0]), 4);
    expect(11820, (i32)a118[3], 4);
    expect(11821, (i32)(sizeof a118 / sizeof a118[0]), 4);
    expect(11920, (i32)a119[3], 4);
    expect(11921, (i32)(sizeof a119 / sizeof a119[0]), 4);
    expect(12020, (i32)a120[3], 4);
    expect(12021, (i32)(sizeof a120 / sizeof a120[0]), 4);
    expect(12120, (i32)a121[3], 4);
    expect(12121, (i32)(sizeof a121 / sizeof a121[0]), 4);
}

/* The third round starts. Each line is merged with the type that the visible earlier declarations
   have left, here a char[4] after [4] and []. Thirty arrays are not in this round because their
   third declaration is in a block, a6 and a7 for example; the other 91 are. */
char a1[4];
/* From a2 on, the third forms repeat in a cycle of eight: extern with [], with [4], through A4 and
   through AU, then two in blocks, then tentative with [] and with [4]. That is why the numbers
   skip two after each AU line, as from a5 to a8. */
extern char a2[];
extern char a3[4];
extern A4 a4;
extern AU a5;
/* A tentative definition may follow an extern declaration, as both give a8 external linkage. The
   [] is merged with the char[4] already known and leaves it as it is. */
char a8[];
char a9[4];
extern char a10[];
extern char a11[4];
extern A4 a12;
extern AU a13;
char a16[];
char a17[4];
extern char a18[];
extern char a19[4];
extern A4 a20;
/* The second AU declaration of a21 in a row. Its only bound is the one in the definition, and it
   has to last through both. */
extern AU a21;
char a24[];
char a25[4];
/* a26 was redeclared in a block of uses_2_2, but that declaration ended with the block. The prior
   declaration visible here is the definition, so the composite is made from char a26[4] and this
   []. */
extern char a26[];
extern char a27[4];
extern A4 a28;
extern AU a29;
char a32[];
char a33[4];
extern char a34[];
extern char a35[4];
extern A4 a36;
extern AU a37;
char a40[];
char a41[4];
/* extern after a tentative definition changes neither the linkage nor the object: a42 is still the
   array that its initialised definition made. */
extern char a42[];
extern char a43[4];
extern A4 a44;
extern AU a45;
char a48[];
char a49[4];
extern char a50[];
extern char a51[4];
extern A4 a52;
extern AU a53;
char a56[];
char a57[4];
/* a58 has [] in all three declarations, so its length is never written. It remains 4 because the
   definition above stays visible and was completed by its four values. */
extern char a58[];
extern char a59[4];
extern A4 a60;
extern AU a61;
char a64[];
char a65[4];
extern char a66[];
extern char a67[4];
extern A4 a68;
extern AU a69;
char a72[];
char a73[4];
extern char a74[];
extern char a75[4];
extern A4 a76;
extern AU a77;
char a80[];
char a81[4];
extern char a82[];
extern char a83[4];
extern A4 a84;
extern AU a85;
char a88[];
char a89[4];
extern char a90[];
extern char a91[4];
extern A4 a92;
extern AU a93;
char a96[];
char a97[4];
extern char a98[];
extern char a99[4];
extern A4 a100;
extern AU a101;
char a104[];
char a105[4];
extern char a106[];
extern char a107[4];
extern A4 a108;
extern AU a109;
/* a112 is defined once with an initialiser and tentatively twice. These remain one object, so the
   reads 11230 and 11231 still find four elements and the value 4. */
char a112[];
char a113[4];
extern char a114[];
extern char a115[4];
extern A4 a116;
extern AU a117;
char a120[];
char a121[4];

/* The last stage for sequences 1 to 20. The third declarations of 6, 7, 14 and 15 are made in
   blocks here, the others in the file-level round just above. The wanted values are those of
   uses_1_1, as two redeclarations must leave nothing changed. */
static void uses_3_1(void)
{
    expect(130, (i32)a1[3], 4);
    expect(131, (i32)(sizeof a1 / sizeof a1[0]), 4);
    expect(230, (i32)a2[3], 4);
    expect(231, (i32)(sizeof a2 / sizeof a2[0]), 4);
    expect(330, (i32)a3[3], 4);
    expect(331, (i32)(sizeof a3 / sizeof a3[0]), 4);
    expect(430, (i32)a4[3], 4);
    expect(431, (i32)(sizeof a4 / sizeof a4[0]), 4);
    expect(530, (i32)a5[3], 4);
    expect(531, (i32)(sizeof a5 / sizeof a5[0]), 4);
    {
        /* The declaration of a6 visible from outside is extern char a6[4], already merged with the
           definition. The [] here takes its 4 from that type. */
        extern char a6[];
        i32 w630 = (i32)a6[3];
        i32 w631 = (i32)(sizeof a6 / sizeof a6[0]);
        expect(630, w630, 4);
        expect(631, w631, 4);
    }
    {
        /* The inner a7 lasts only to the end of this block. Since each block redeclares one array
           of its own, the file-level reads that follow are not touched by it. */
        extern char a7[4];
        i32 w730 = (i32)a7[3];
        i32 w731 = (i32)(sizeof a7 / sizeof a7[0]);
        expect(730, w730, 4);
        expect(731, w731, 4);
    }
    expect(830, (i32)a8[3], 4);
    expect(831, (i32)(sizeof a8 / sizeof a8[0]), 4);
    expect(930, (i32)a9[3], 4);
    expect(931, (i32)(sizeof a9 / sizeof a9[0]), 4);
    expect(1030, (i32)a10[3], 4);
    expect(1031, (i32)(sizeof a10 / sizeof a10[0]), 4);
    expect(1130, (i32)a11[3], 4);
    expect(1131, (i32)(sizeof a11 / sizeof a11[0]), 4);
    expect(1230, (i32)a12[3], 4);
    expect(1231, (i32)(sizeof a12 / sizeof a12[0]), 4);
    expect(1330, (i32)a13[3], 4);
    expect(1331, (i32)(sizeof a13 / sizeof a13[0]), 4);
    {
        /* The second declaration of a14 had its bound through A4. A composite type does not depend
           on whether the bound was written out or came from a typedef, so this block works as the
           one for a6 does. */
        extern char a14[];
        i32 w1430 = (i32)a14[3];
        i32 w1431 = (i32)(sizeof a14 / sizeof a14[0]);
        expect(1430, w1430, 4);
        expect(1431, w1431, 4);
    }
    {
        extern char a15[4];
        i32 w1530 = (i32)a15[3];
        i32 w1531 = (i32)(sizeof a15 / sizeof a15[0]);
        expect(1530, w1530, 4);
        expect(1531, w1531, 4);
    }
    expect(1630, (i32)a16[3], 4);
    expect(1631, (i32)(sizeof a16 / sizeof a16[0]), 4);
    expect(1730, (i32)a17[3], 4);
    expect(1731, (i32)(sizeof a17 / sizeof a17[0]), 4);
    expect(1830, (i32)a18[3], 4);
    expect(1831, (i32)(sizeof a18 / sizeof a18[0]), 4);
    expect(1930, (i32)a19[3], 4);
    expect(1931, (i32)(sizeof a19 / sizeof a19[0]), 4);
    expect(2030, (i32)a20[3], 4);
    expect(2031, (i32)(sizeof a20 / sizeof a20[0]), 4);
}

/* Runs from 21 to 44 but leaves out 30, 31, 38 and 39, whose third declarations were read in
   uses_2_2 and uses_2_3. That makes 24 - 4 = 20 sequences and 40 calls. */
static void uses_3_2(void)
{
    expect(2130, (i32)a21[3], 4);
    expect(2131, (i32)(sizeof a21 / sizeof a21[0]), 4);
    {
        /* Two declarations without a bound follow the definition of a22: extern AU at file level,
           then this []. The length in w2231 has to come through both. */
        extern char a22[];
        i32 w2230 = (i32)a22[3];
        i32 w2231 = (i32)(sizeof a22 / sizeof a22[0]);
        expect(2230, w2230, 4);
        expect(2231, w2231, 4);
    }
    {
        extern char a23[4];
        i32 w2330 = (i32)a23[3];
        i32 w2331 = (i32)(sizeof a23 / sizeof a23[0]);
        expect(2330, w2330, 4);
        expect(2331, w2331, 4);
    }
    expect(2430, (i32)a24[3], 4);
    expect(2431, (i32)(sizeof a24 / sizeof a24[0]), 4);
    expect(2530, (i32)a25[3], 4);
    expect(2531, (i32)(sizeof a25 / sizeof a25[0]), 4);
    expect(2630, (i32)a26[3], 4);
    expect(2631, (i32)(sizeof a26 / sizeof a26[0]), 4);
    expect(2730, (i32)a27[3], 4);
    expect(2731, (i32)(sizeof a27 / sizeof a27[0]), 4);
    expect(2830, (i32)a28[3], 4);
    expect(2831, (i32)(sizeof a28 / sizeof a28[0]), 4);
    expect(2930, (i32)a29[3], 4);
    expect(2931, (i32)(sizeof a29 / sizeof a29[0]), 4);
    /* The numbers go from 2931 to 3230 because 30 and 31 have already made their third-stage
       calls. Reading them here again would raise checks above 726. */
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
    expect(4030, (i32)a40[3], 4);
    expect(4031, (i32)(sizeof a40 / sizeof a40[0]), 4);
    expect(4130, (i32)a41[3], 4);
    expect(4131, (i32)(sizeof a41 / sizeof a41[0]), 4);
    expect(4230, (i32)a42[3], 4);
    expect(4231, (i32)(sizeof a42 / sizeof a42[0]), 4);
    expect(4330, (i32)a43[3], 4);
    expect(4331, (i32)(sizeof a43 / sizeof a43[0]), 4);
    expect(4430, (i32)a44[3], 4);
    expect(4431, (i32)(sizeof a44 / sizeof a44[0]), 4);
}

/* Sequences 45 to 64, with blocks for 46 and 47, 54 and 55, and 62 and 63. The pairs lie eight
   apart because the third forms repeat after eight sequences. */
static void uses_3_3(void)
{
    expect(4530, (i32)a45[3], 4);
    expect(4531, (i32)(sizeof a45 / sizeof a45[0]), 4);
    {
        /* The visible declaration is the tentative char a46[], whose text has no bound but whose
           type is already char[4]. The block's extern takes over that type and that linkage, so it
           reaches the initialised elements. */
        extern char a46[];
        i32 w4630 = (i32)a46[3];
        i32 w4631 = (i32)(sizeof a46 / sizeof a46[0]);
        expect(4630, w4630, 4);
        expect(4631, w4631, 4);
    }
    {
        extern char a47[4];
        i32 w4730 = (i32)a47[3];
        i32 w4731 = (i32)(sizeof a47 / sizeof a47[0]);
        expect(4730, w4730, 4);
        expect(4731, w4731, 4);
    }
    expect(4830, (i32)a48[3], 4);
    expect(4831, (i32)(sizeof a48 / sizeof a48[0]), 4);
    expect(4930, (i32)a49[3], 4);
    expect(4931, (i32)(sizeof a49 / sizeof a49[0]), 4);
    expect(5030, (i32)a50[3], 4);
    expect(5031, (i32)(sizeof a50 / sizeof a50[0]), 4);
    expect(5130, (i32)a51[3], 4);
    expect(5131, (i32)(sizeof a51 / sizeof a51[0]), 4);
    expect(5230, (i32)a52[3], 4);
    expect(5231, (i32)(sizeof a52 / sizeof a52[0]), 4);
    expect(5330, (i32)a53[3], 4);
    expect(5331, (i32)(sizeof a53 / sizeof a53[0]), 4);
    {
        extern char a54[];
        i32 w5430 = (i32)a54[3];
        i32 w5431 = (i32)(sizeof a54 / sizeof a54[0]);
        expect(5430, w5430, 4);
        expect(5431, w5431, 4);
    }
    {
        extern char a55[4];
        i32 w5530 = (i32)a55[3];
        i32 w5531 = (i32)(sizeof a55 / sizeof a55[0]);
        expect(5530, w5530, 4);
        expect(5531, w5531, 4);
    }
    expect(5630, (i32)a56[3], 4);
    expect(5631, (i32)(sizeof a56 / sizeof a56[0]), 4);
    expect(5730, (i32)a57[3], 4);
    expect(5731, (i32)(sizeof a57 / sizeof a57[0]), 4);
    expect(5830, (i32)a58[3], 4);
    expect(5831, (i32)(sizeof a58 / sizeof a58[0]), 4);
    expect(5930, (i32)a59[3], 4);
    expect(5931, (i32)(sizeof a59 / sizeof a59[0]), 4);
    expect(6030, (i32)a60[3], 4);
    expect(6031, (i32)(sizeof a60 / sizeof a60[0]), 4);
    expect(6130, (i32)a61[3], 4);
    expect(6131, (i32)(sizeof a61 / sizeof a61[0]), 4);
    {
        /* The chain for a62 is [] with an initialiser, extern with [] and this []. The inner name
           still has a complete type, as the visible one was completed by the initialiser. */
        extern char a62[];
        i32 w6230 = (i32)a62[3];
        i32 w6231 = (i32)(sizeof a62 / sizeof a62[0]);
        expect(6230, w6230, 4);
        expect(6231, w6231, 4);
    }
    {
        extern char a63[4];
        i32 w6330 = (i32)a63[3];
        i32 w6331 = (i32)(sizeof a63 / sizeof a63[0]);
        expect(6330, w6330, 4);
        expect(6331, w6331, 4);
    }
    expect(6430, (i32)a64[3], 4);
    expect(6431, (i32)(sizeof a64 / sizeof a64[0]), 4);
}

/* Sequences 65 to 84, with blocks for 70, 71, 78 and 79. None of the twenty had its second
   declaration in a block, so no number is left out here. */
static void uses_3_4(void)
{
    expect(6530, (i32)a65[3], 4);
    expect(6531, (i32)(sizeof a65 / sizeof a65[0]), 4);
    expect(6630, (i32)a66[3], 4);
    expect(6631, (i32)(sizeof a66 / sizeof a66[0]), 4);
    expect(6730, (i32)a67[3], 4);
    expect(6731, (i32)(sizeof a67 / sizeof a67[0]), 4);
    expect(6830, (i32)a68[3], 4);
    expect(6831, (i32)(sizeof a68 / sizeof a68[0]), 4);
    expect(6930, (i32)a69[3], 4);
    expect(6931, (i32)(sizeof a69 / sizeof a69[0]), 4);
    {
        extern char a70[];
        i32 w7030 = (i32)a70[3];
        i32 w7031 = (i32)(sizeof a70 / sizeof a70[0]);
        expect(7030, w7030, 4);
        expect(7031, w7031, 4);
    }
    {
        extern char a71[4];
        i32 w7130 = (i32)a71[3];
        i32 w7131 = (i32)(sizeof a71 / sizeof a71[0]);
        expect(7130, w7130, 4);
        expect(7131, w7131, 4);
    }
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
    {
        extern char a78[];
        i32 w7830 = (i32)a78[3];
        i32 w7831 = (i32)(sizeof a78 / sizeof a78[0]);
        expect(7830, w7830, 4);
        expect(7831, w7831, 4);
    }
    {
        /* The bound of a79 has three different sources that must agree: the count of the
           initialisers, the typedef A4 in the second round and the [4] written here. */
        extern char a79[4];
        i32 w7930 = (i32)a79[3];
        i32 w7931 = (i32)(sizeof a79 / sizeof a79[0]);
        expect(7930, w7930, 4);
        expect(7931, w7931, 4);
    }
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

/* Sequences 85 to 108 without 94, 95, 102 and 103, again twenty. For those whose second
   declaration was in a block, 90 to 93, 96 to 101, 104 and 105, only the definition and the third
   declaration are in scope here. */
static void uses_3_5(void)
{
    expect(8530, (i32)a85[3], 4);
    expect(8531, (i32)(sizeof a85 / sizeof a85[0]), 4);
    {
        extern char a86[];
        i32 w8630 = (i32)a86[3];
        i32 w8631 = (i32)(sizeof a86 / sizeof a86[0]);
        expect(8630, w8630, 4);
        expect(8631, w8631, 4);
    }
    {
        extern char a87[4];
        i32 w8730 = (i32)a87[3];
        i32 w8731 = (i32)(sizeof a87 / sizeof a87[0]);
        expect(8730, w8730, 4);
        expect(8731, w8731, 4);
    }
    expect(8830, (i32)a88[3], 4);
    expect(8831, (i32)(sizeof a88 / sizeof a88[0]), 4);
    expect(8930, (i32)a89[3], 4);
    expect(8931, (i32)(sizeof a89 / sizeof a89[0]), 4);
    expect(9030, (i32)a90[3], 4);
    expect(9031, (i32)(sizeof a90 / sizeof a90[0]), 4);
    expect(9130, (i32)a91[3], 4);
    expect(9131, (i32)(sizeof a91 / sizeof a91[0]), 4);
    expect(9230, (i32)a92[3], 4);
    expect(9231, (i32)(sizeof a92 / sizeof a92[0]), 4);
    expect(9330, (i32)a93[3], 4);
    expect(9331, (i32)(sizeof a93 / sizeof a93[0]), 4);
    /* Goes on with 96 after 93, as a94 and a95 had their third declaration beside the second one
       in a block; the same holds for the step from 101 to 104 below. */
    expect(9630, (i32)a96[3], 4);
    expect(9631, (i32)(sizeof a96 / sizeof a96[0]), 4);
    expect(9730, (i32)a97[3], 4);
    expect(9731, (i32)(sizeof a97 / sizeof a97[0]), 4);
    expect(9830, (i32)a98[3], 4);
    expect(9831, (i32)(sizeof a98 / sizeof a98[0]), 4);
    expect(9930, (i32)a99[3], 4);
    expect(9931, (i32)(sizeof a99 / sizeof a99[0]), 4);
    expect(10030, (i32)a100[3], 4);
    expect(10031, (i32)(sizeof a100 / sizeof a100[0]), 4);
    expect(10130, (i32)a101[3], 4);
    expect(10131, (i32)(sizeof a101 / sizeof a101[0]), 4);
    expect(10430, (i32)a104[3], 4);
    expect(10431, (i32)(sizeof a104 / sizeof a104[0]), 4);
    expect(10530, (i32)a105[3], 4);
    expect(10531, (i32)(sizeof a105 / sizeof a105[0]), 4);
    expect(10630, (i32)a106[3], 4);
    expect(10631, (i32)(sizeof a106 / sizeof a106[0]), 4);
    expect(10730, (i32)a107[3], 4);
    expect(10731, (i32)(sizeof a107 / sizeof a107[0]), 4);
    expect(10830, (i32)a108[3], 4);
    expect(10831, (i32)(sizeof a108 / sizeof a108[0]), 4);
}

/* Sequences 109 to 121, which make the last 13 x 2 = 26 calls. The stages then add up to 242 calls
   in the uses_1 functions, 258 in uses_2 and 226 in uses_3, 726 in all; uses_2 has 16 more than
   242 and uses_3 16 fewer because of the eight sequences with two block declarations. */
static void uses_3_6(void)
{
    expect(10930, (i32)a109[3], 4);
    expect(10931, (i32)(sizeof a109 / sizeof a109[0]), 4);
    {
        /* No declaration of a110 writes a bound: the definition, the tentative line and this one
           all have []. The composite carries the counted 4 into the block. */
        extern char a110[];
        i32 w11030 = (i32)a110[3];
        i32 w11031 = (i32)(sizeof a110 / sizeof a110[0]);
        expect(11030, w11030, 4);
        expect(11031, w11031, 4);
    }
    {
        extern char a111[4];
        i32 w11130 = (i32)a111[3];
        i32 w11131 = (i32)(sizeof a111 / sizeof a111[0]);
        expect(11130, w11130, 4);
        expect(11131, w11131, 4);
    }
    expect(11230, (i32)a112[3], 4);
    expect(11231, (i32)(sizeof a112 / sizeof a112[0]), 4);
    expect(11330, (i32)a113[3], 4);
    expect(11331, (i32)(sizeof a113 / sizeof a113[0]), 4);
    expect(11430, (i32)a114[3], 4);
    expect(11431, (i32)(sizeof a114 / sizeof a114[0]), 4);
    expect(11530, (i32)a115[3], 4);
    expect(11531, (i32)(sizeof a115 / sizeof a115[0]), 4);
    expect(11630, (i32)a116[3], 4);
    expect(11631, (i32)(sizeof a116 / sizeof a116[0]), 4);
    expect(11730, (i32)a117[3], 4);
    expect(11731, (i32)(sizeof a117 / sizeof a117[0]), 4);
    {
        extern char a118[];
        i32 w11830 = (i32)a118[3];
        i32 w11831 = (i32)(sizeof a118 / sizeof a118[0]);
        expect(11830, w11830, 4);
        expect(11831, w11831, 4);
    }
    {
        extern char a119[4];
        i32 w11930 = (i32)a119[3];
        i32 w11931 = (i32)(sizeof a119 / sizeof a119[0]);
        expect(11930, w11930, 4);
        expect(11931, w11931, 4);
    }
    expect(12030, (i32)a120[3], 4);
    expect(12031, (i32)(sizeof a120 / sizeof a120[0]), 4);
    /* The highest sequence, after its third declaration: 121 x 100 + 3 x 10 = 12130 for the
       element and 12131 for the length. */
    expect(12130, (i32)a121[3], 4);
    expect(12131, (i32)(sizeof a121 / sizeof a121[0]), 4);
}

static void set_up(void)
{

}

/* Runs the groups stage by stage. They only read the arrays and add to the two counters, so
   another order would give the same totals and change just the order of the reported uses. Leaving
   out a call would drop its uses without a failure, and only a lower checks would show it. */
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
    /* Shown even when nothing failed, because failures alone cannot tell a full run from one with
       groups left out; with the calls above the number is 726. */
    show("checks", checks);
    show("failures", failures);
    /* The same value is returned whatever failures holds, so the outcome is read from the two
       shown counts and not from the exit status. */
    return 0;
}
