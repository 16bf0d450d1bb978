/* Every sequence of two and three declarations of an array (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 2: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

/* Tests which type a C compiler gives an array once it has been declared again, by reading element
   3 and, where the size is known, dividing sizeof by the element size. Source order carries the
   test: the uses_1, uses_2 and uses_3 functions stand after the first, second and third round of
   file-level declarations, so each sees only the type built up so far. Definitions that complete
   the leftover arrays follow them. At run time set_up must store its values before any uses
   function reads; results pass through expect into two shared counters, which main prints. */
typedef i32 FT(i32);
typedef i32 FU();
typedef i32 (*PF)(i32);
typedef i32 (*PU)();
/* The form T in the sequence notes is a file-level extern declaration through this complete type.
   For a15 it reads extern A4 a15, which declares the same type as extern char a15[4] and so
   supplies the size that the two earlier declarations leave open. */
typedef char A4[4];
/* The form U is an extern declaration through this unsized type. It adds no size of its own: after
   extern char a79[4] it leaves a79 at four elements, while a16, unsized twice before, stays
   unsized. Completing an array declared through AU completes that array alone; the typedef itself
   remains incomplete for its next use. */
typedef char AU[];
typedef char R3[3];

/* Counts calls of expect, whether they pass or not. With every uses function run once it ends at
   659: 194 from the uses_1 group, 242 from uses_2 and 223 from uses_3. Another total means that
   checks were added, dropped or repeated, even if no failure is reported. */
static i16 checks;
/* Counts only the calls whose value was wrong, so it cannot exceed checks. Both counters start at
   zero as static objects and nothing resets them between groups. */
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
    /* Counted before the comparison, so a wrong use is part of the total as well. */
    checks++;
    if (got != want) {
        /* A mismatch is recorded and the run goes on, so one wrong array does not hide the results
           of those after it. */
        failures++;
        show("wrong use", use);
        /* The conversion to unsigned is defined for negative values too: a got of -1 is passed as
           0xFFFFFFFF. */
        show_hex32("value", (u32)got);
    }
}

/* 1: N bN dS */
extern char a1[];
/* 2: N bN dN */
extern char a2[];
/* 3: N bS N */
extern char a3[];
/* 4: N bS S */
extern char a4[];
/* 5: N bS T */
extern char a5[];
/* 6: N bS U */
extern char a6[];
/* 7: N bS bN */
extern char a7[];
/* 8: N bS bS */
extern char a8[];
/* 9: N bS tN */
extern char a9[];
/* 10: N bS tS */
extern char a10[];
/* 11: N bS dS */
extern char a11[];
/* 12: N bS dN */
extern char a12[];
/* 13: N tN N */
extern char a13[];
/* 14: N tN S */
extern char a14[];
/* 15: N tN T */
extern char a15[];
/* 16: N tN U */
extern char a16[];
/* 17: N tN bN */
extern char a17[];
/* 18: N tN bS */
extern char a18[];
/* 19: N tN tN */
extern char a19[];
/* 20: N tN tS */
extern char a20[];
/* 21: N tN dS */
extern char a21[];
/* 22: N tN dN */
extern char a22[];
/* 23: N tS N */
extern char a23[];
/* 24: N tS S */
extern char a24[];
/* 25: N tS T */
extern char a25[];
/* 26: N tS U */
extern char a26[];
/* 27: N tS bN */
extern char a27[];
/* 28: N tS bS */
extern char a28[];
/* 29: N tS tN */
extern char a29[];
/* 30: N tS tS */
extern char a30[];
/* 31: N tS dS */
extern char a31[];
/* 32: N tS dN */
extern char a32[];
/* 33: N dS N */
extern char a33[];
/* 34: N dS S */
extern char a34[];
/* 35: N dS T */
extern char a35[];
/* 36: N dS U */
extern char a36[];
/* 37: N dS bN */
extern char a37[];
/* 38: N dS bS */
extern char a38[];
/* 39: N dS tN */
extern char a39[];
/* 40: N dS tS */
extern char a40[];
/* 41: N dN N */
extern char a41[];
/* 42: N dN S */
extern char a42[];
/* 43: N dN T */
extern char a43[];
/* 44: N dN U */
extern char a44[];
/* 45: N dN bN */
extern char a45[];
/* 46: N dN bS */
extern char a46[];
/* 47: N dN tN */
extern char a47[];
/* 48: N dN tS */
extern char a48[];
/* 49: S N N */
extern char a49[4];
/* 50: S N S */
extern char a50[4];
/* 51: S N T */
extern char a51[4];
/* 52: S N U */
extern char a52[4];
/* 53: S N bN */
extern char a53[4];
/* 54: S N bS */
extern char a54[4];
/* 55: S N tN */
extern char a55[4];
/* 56: S N tS */
extern char a56[4];
/* 57: S N dS */
extern char a57[4];
/* 58: S N dN */
extern char a58[4];
/* 59: S S N */
extern char a59[4];
/* 60: S S S */
extern char a60[4];
/* 61: S S T */
extern char a61[4];
/* 62: S S U */
extern char a62[4];
/* 63: S S bN */
extern char a63[4];
/* 64: S S bS */
extern char a64[4];
/* 65: S S tN */
extern char a65[4];
/* 66: S S tS */
extern char a66[4];
/* 67: S S dS */
extern char a67[4];
/* 68: S S dN */
extern char a68[4];
/* 69: S T N */
extern char a69[4];
/* 70: S T S */
extern char a70[4];
/* 71: S T T */
extern char a71[4];
/* 72: S T U */
extern char a72[4];
/* 73: S T bN */
extern char a73[4];
/* 74: S T bS */
extern char a74[4];
/* 75: S T tN */
extern char a75[4];
/* 76: S T tS */
extern char a76[4];
/* 77: S T dS */
extern char a77[4];
/* 78: S T dN */
extern char a78[4];
/* 79: S U N */
extern char a79[4];
/* 80: S U S */
extern char a80[4];
/* 81: S U T */
extern char a81[4];
/* 82: S U U */
extern char a82[4];
/* 83: S U bN */
extern char a83[4];
/* 84: S U bS */
extern char a84[4];
/* 85: S U tN */
extern char a85[4];
/* 86: S U tS */
extern char a86[4];
/* 87: S U dS */
extern char a87[4];
/* 88: S U dN */
extern char a88[4];
/* 89: S bN N */
extern char a89[4];
/* 90: S bN S */
extern char a90[4];
/* 91: S bN T */
extern char a91[4];
/* 92: S bN U */
extern char a92[4];
/* 93: S bN bN */
extern char a93[4];
/* 94: S bN bS */
extern char a94[4];
/* 95: S bN tN */
extern char a95[4];
/* 96: S bN tS */
extern char a96[4];
/* 97: S bN dS */
extern char a97[4];
/* 98: S bN dN */
extern char a98[4];
/* 99: S bS N */
extern char a99[4];
/* 100: S bS S */
extern char a100[4];
/* 101: S bS T */
extern char a101[4];
/* 102: S bS U */
extern char a102[4];
/* 103: S bS bN */
extern char a103[4];
/* 104: S bS bS */
extern char a104[4];
/* 105: S bS tN */
extern char a105[4];
/* 106: S bS tS */
extern char a106[4];
/* 107: S bS dS */
extern char a107[4];
/* 108: S bS dN */
extern char a108[4];
/* 109: S tN N */
extern char a109[4];
/* 110: S tN S */
extern char a110[4];
/* 111: S tN T */
extern char a111[4];
/* 112: S tN U */
extern char a112[4];
/* 113: S tN bN */
extern char a113[4];
/* 114: S tN bS */
extern char a114[4];
/* 115: S tN tN */
extern char a115[4];
/* 116: S tN tS */
extern char a116[4];
/* 117: S tN dS */
extern char a117[4];
/* 118: S tN dN */
extern char a118[4];
/* 119: S tS N */
extern char a119[4];
/* 120: S tS S */
extern char a120[4];
/* 121: S tS T */
extern char a121[4];

/* Works on the first declaration alone. At this point a1 to a40 are only known as extern char
   arrays with empty brackets, an incomplete type that sizeof may not be applied to, so each has
   just its read check, numbered with a final 0. Indexing is allowed because it needs the element
   type, not the bound. Moved below later declarations, the function would see completed types and
   no longer cover this case. */
static void uses_1_1(void)
{
    /* Index 3 is the last of the four elements. The wanted 4 comes from the initializer {1, 2, 3,
       4} for arrays that have one, as a1 does further down, and from set_up for the others, such
       as a3. */
    expect(110, (i32)a1[3], 4);
    expect(210, (i32)a2[3], 4);
    expect(310, (i32)a3[3], 4);
    expect(410, (i32)a4[3], 4);
    expect(510, (i32)a5[3], 4);
    expect(610, (i32)a6[3], 4);
    expect(710, (i32)a7[3], 4);
    expect(810, (i32)a8[3], 4);
    expect(910, (i32)a9[3], 4);
    expect(1010, (i32)a10[3], 4);
    expect(1110, (i32)a11[3], 4);
    expect(1210, (i32)a12[3], 4);
    expect(1310, (i32)a13[3], 4);
    expect(1410, (i32)a14[3], 4);
    expect(1510, (i32)a15[3], 4);
    expect(1610, (i32)a16[3], 4);
    expect(1710, (i32)a17[3], 4);
    expect(1810, (i32)a18[3], 4);
    expect(1910, (i32)a19[3], 4);
    expect(2010, (i32)a20[3], 4);
    expect(2110, (i32)a21[3], 4);
    expect(2210, (i32)a22[3], 4);
    expect(2310, (i32)a23[3], 4);
    expect(2410, (i32)a24[3], 4);
    expect(2510, (i32)a25[3], 4);
    expect(2610, (i32)a26[3], 4);
    expect(2710, (i32)a27[3], 4);
    expect(2810, (i32)a28[3], 4);
    expect(2910, (i32)a29[3], 4);
    expect(3010, (i32)a30[3], 4);
    expect(3110, (i32)a31[3], 4);
    expect(3210, (i32)a32[3], 4);
    expect(3310, (i32)a33[3], 4);
    expect(3410, (i32)a34[3], 4);
    expect(3510, (i32)a35[3], 4);
    expect(3610, (i32)a36[3], 4);
    expect(3710, (i32)a37[3], 4);
    expect(3810, (i32)a38[3], 4);
    expect(3910, (i32)a39[3], 4);
    expect(4010, (i32)a40[3], 4);
}

/* Crosses from unsized to sized first declarations. a41 to a48 start with empty brackets and get a
   read only; from a49 on the first declaration says [4], so each array gets a second check for its
   element count. */
static void uses_1_2(void)
{
    expect(4110, (i32)a41[3], 4);
    expect(4210, (i32)a42[3], 4);
    expect(4310, (i32)a43[3], 4);
    expect(4410, (i32)a44[3], 4);
    expect(4510, (i32)a45[3], 4);
    expect(4610, (i32)a46[3], 4);
    expect(4710, (i32)a47[3], 4);
    expect(4810, (i32)a48[3], 4);
    expect(4910, (i32)a49[3], 4);
    /* sizeof a49 is 4 and a char is one byte, so the quotient is 4 / 1 = 4. The operand is not
       evaluated: the answer is settled by the type visible at this place in the source, not by
       what has run before. That is why these functions cannot be moved freely among the
       declarations. */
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
    expect(6110, (i32)a61[3], 4);
    expect(6111, (i32)(sizeof a61 / sizeof a61[0]), 4);
    expect(6210, (i32)a62[3], 4);
    expect(6211, (i32)(sizeof a62 / sizeof a62[0]), 4);
    expect(6310, (i32)a63[3], 4);
    expect(6311, (i32)(sizeof a63 / sizeof a63[0]), 4);
    expect(6410, (i32)a64[3], 4);
    expect(6411, (i32)(sizeof a64 / sizeof a64[0]), 4);
}

/* a65 to a84 share the same first form here, although their second declarations differ (plain [4],
   A4 or AU). Those come later in the source, so a wrong result at this stage points at the plain
   extern char [4] declaration and not at the merging of two types. */
static void uses_1_3(void)
{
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
    expect(8110, (i32)a81[3], 4);
    expect(8111, (i32)(sizeof a81 / sizeof a81[0]), 4);
    expect(8210, (i32)a82[3], 4);
    expect(8211, (i32)(sizeof a82 / sizeof a82[0]), 4);
    expect(8310, (i32)a83[3], 4);
    expect(8311, (i32)(sizeof a83 / sizeof a83[0]), 4);
    expect(8410, (i32)a84[3], 4);
    expect(8411, (i32)(sizeof a84 / sizeof a84[0]), 4);
}

/* Same pair of checks for a85 to a104. Many of these arrays get their second declaration inside a
   block, so the file-level type tested here is also the one that those blocks will merge with. */
static void uses_1_4(void)
{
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
    expect(10110, (i32)a101[3], 4);
    expect(10111, (i32)(sizeof a101 / sizeof a101[0]), 4);
    expect(10210, (i32)a102[3], 4);
    expect(10211, (i32)(sizeof a102 / sizeof a102[0]), 4);
    expect(10310, (i32)a103[3], 4);
    expect(10311, (i32)(sizeof a103 / sizeof a103[0]), 4);
    expect(10410, (i32)a104[3], 4);
    expect(10411, (i32)(sizeof a104 / sizeof a104[0]), 4);
}

/* Closes the first round with a105 to a121: 17 arrays with two checks each, 34 calls. It has to
   stay above the file-level redeclarations that follow, since from there on the types are
   composites of two declarations. */
static void uses_1_5(void)
{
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
    expect(12110, (i32)a121[3], 4);
    expect(12111, (i32)(sizeof a121 / sizeof a121[0]), 4);
}

/* The second round starts with the form tN: no extern and no initializer, which makes this a
   tentative definition. With external linkage it may leave the size open until the end of the
   translation unit, so a13 is still incomplete and uses_2_1 only reads it. A size must follow
   somewhere: an array left open would end up with one element, and a13[3] would lie outside it. */
char a13[];
char a14[];
char a15[];
char a16[];
char a17[];
char a18[];
char a19[];
char a20[];
char a21[];
char a22[];
/* Form tS, a tentative definition with a size. Merged with the earlier unsized extern declaration
   it gives char[4], so sizeof is usable from here on. Without an initializer the storage starts as
   zeros, which is why a23 to a30 appear in set_up. */
char a23[4];
char a24[4];
char a25[4];
char a26[4];
char a27[4];
char a28[4];
char a29[4];
char a30[4];
/* a31 and a32 are tentative here and defined with an initializer in the third round. The tentative
   line then acts as a mere declaration, so there is still one definition, and these two need no
   store in set_up. */
char a31[4];
char a32[4];
/* Form dS, a definition with size and initializer. An object may have only one such definition, so
   the third declarations of a33 to a48 are extern, tentative or inside a block, and none of them
   carries values. */
char a33[4] = {1, 2, 3, 4};
char a34[4] = {1, 2, 3, 4};
char a35[4] = {1, 2, 3, 4};
char a36[4] = {1, 2, 3, 4};
char a37[4] = {1, 2, 3, 4};
char a38[4] = {1, 2, 3, 4};
char a39[4] = {1, 2, 3, 4};
char a40[4] = {1, 2, 3, 4};
/* Form dN: the bound is counted from the initializer. Four values make a41 a char[4] once this
   declaration is complete, although neither of its declarations so far has a number in the
   brackets. Adding or removing a value would change the result of its sizeof checks. */
char a41[] = {1, 2, 3, 4};
char a42[] = {1, 2, 3, 4};
char a43[] = {1, 2, 3, 4};
char a44[] = {1, 2, 3, 4};
char a45[] = {1, 2, 3, 4};
char a46[] = {1, 2, 3, 4};
char a47[] = {1, 2, 3, 4};
char a48[] = {1, 2, 3, 4};
/* Empty brackets after extern char a49[4]. The composite of a sized and an unsized array type has
   the known size, so this line must not take the 4 away; uses_2_3 checks that with sizeof. */
extern char a49[];
extern char a50[];
extern char a51[];
extern char a52[];
extern char a53[];
extern char a54[];
extern char a55[];
extern char a56[];
extern char a57[];
extern char a58[];
/* The same bound is stated twice, and the composite is unchanged. The numbers have to agree: [4]
   and [3] are incompatible types, and redeclaring a59 with another bound would be an error. */
extern char a59[4];
extern char a60[4];
extern char a61[4];
extern char a62[4];
extern char a63[4];
extern char a64[4];
extern char a65[4];
extern char a66[4];
extern char a67[4];
extern char a68[4];
/* The size arrives through A4 this time. A typedef names a type and does not make a new one, so
   this is compatible with the plain [4] before it and the composite is again char[4]. */
extern A4 a69;
extern A4 a70;
extern A4 a71;
extern A4 a72;
extern A4 a73;
extern A4 a74;
extern A4 a75;
extern A4 a76;
extern A4 a77;
extern A4 a78;
/* AU has no bound, so the 4 that uses_2_4 and uses_2_5 expect for a79 to a88 can only come from
   the first declaration, as it does for the written-out empty brackets of a49. */
extern AU a79;
extern AU a80;
extern AU a81;
extern AU a82;
extern AU a83;
extern AU a84;
extern AU a85;
extern AU a86;
extern AU a87;
extern AU a88;
/* Looks like the tentative a13, but a109 was first declared with [4]. The composite is therefore
   complete, the tentative definition provides four elements, and no sized definition is needed at
   the end. uses_2_6 may take its sizeof. */
char a109[];
char a110[];
char a111[];
char a112[];
char a113[];
char a114[];
char a115[];
char a116[];
char a117[];
char a118[];
char a119[4];
char a120[4];
char a121[4];

/* Second declarations of a1 to a24. For a1 to a12 they stand inside blocks here, each in its own
   braces so that the type it builds ends with the block; for a13 to a24 they are the tentative
   definitions above. */
static void uses_2_1(void)
{
    {
        /* Form bN. An extern declaration in a block refers to the same object as the file-level a1
           and defines nothing. Unsized merged with unsized is still unsized, so there is a read
           but no element count. */
        extern char a1[];
        /* The value is taken in an initializer and checked further down. That keeps all
           declarations of a block ahead of its calls, the order C90 requires, and lets a second
           extern declaration follow the first use, as the a7 block needs. */
        i32 w120 = (i32)a1[3];
        expect(120, w120, 4);
    }
    {
        extern char a2[];
        i32 w220 = (i32)a2[3];
        expect(220, w220, 4);
    }
    {
        /* Form bS. The block's declaration merges with the unsized one outside, so a3 is char[4]
           and sizeof is valid, but only up to the closing brace. At file level a3 stays unsized,
           and so its third round has use 330 but no 331. */
        extern char a3[4];
        i32 w320 = (i32)a3[3];
        i32 w321 = (i32)(sizeof a3 / sizeof a3[0]);
        expect(320, w320, 4);
        expect(321, w321, 4);
    }
    {
        extern char a4[4];
        i32 w420 = (i32)a4[3];
        i32 w421 = (i32)(sizeof a4 / sizeof a4[0]);
        expect(420, w420, 4);
        expect(421, w421, 4);
    }
    {
        extern char a5[4];
        i32 w520 = (i32)a5[3];
        i32 w521 = (i32)(sizeof a5 / sizeof a5[0]);
        expect(520, w520, 4);
        expect(521, w521, 4);
    }
    {
        extern char a6[4];
        i32 w620 = (i32)a6[3];
        i32 w621 = (i32)(sizeof a6 / sizeof a6[0]);
        expect(620, w620, 4);
        expect(621, w621, 4);
    }
    {
        extern char a7[4];
        i32 w720 = (i32)a7[3];
        i32 w721 = (i32)(sizeof a7 / sizeof a7[0]);
        /* Here the earlier declaration in view is the [4] one of this same block, so the composite
           keeps four elements although this line and the file-level one both have empty brackets.
           The third declaration of a7 is thus tested on the spot (730 and 731), and the uses_3
           functions do not come back to it. */
        extern char a7[];
        i32 w730 = (i32)a7[3];
        i32 w731 = (i32)(sizeof a7 / sizeof a7[0]);
        expect(720, w720, 4);
        expect(721, w721, 4);
        expect(730, w730, 4);
        expect(731, w731, 4);
    }
    {
        extern char a8[4];
        i32 w820 = (i32)a8[3];
        i32 w821 = (i32)(sizeof a8 / sizeof a8[0]);
        /* Repeats the bound within one scope. This is allowed because the name has linkage; both
           lines mean the one a8, and the count must read 4 after each of them. */
        extern char a8[4];
        i32 w830 = (i32)a8[3];
        i32 w831 = (i32)(sizeof a8 / sizeof a8[0]);
        expect(820, w820, 4);
        expect(821, w821, 4);
        expect(830, w830, 4);
        expect(831, w831, 4);
    }
    {
        extern char a9[4];
        i32 w920 = (i32)a9[3];
        i32 w921 = (i32)(sizeof a9 / sizeof a9[0]);
        expect(920, w920, 4);
        expect(921, w921, 4);
    }
    {
        extern char a10[4];
        i32 w1020 = (i32)a10[3];
        i32 w1021 = (i32)(sizeof a10 / sizeof a10[0]);
        expect(1020, w1020, 4);
        expect(1021, w1021, 4);
    }
    {
        extern char a11[4];
        i32 w1120 = (i32)a11[3];
        i32 w1121 = (i32)(sizeof a11 / sizeof a11[0]);
        expect(1120, w1120, 4);
        expect(1121, w1121, 4);
    }
    {
        /* The size given here lasts for this block only. a12 gets its file-level size later from
           the four values of its definition, not from this declaration. */
        extern char a12[4];
        i32 w1220 = (i32)a12[3];
        i32 w1221 = (i32)(sizeof a12 / sizeof a12[0]);
        expect(1220, w1220, 4);
        expect(1221, w1221, 4);
    }
    /* Back to file-level types. a13 to a22 have now been declared twice without a size, so they
       get reads alone; a23 and a24 were given [4] by their tentative definitions and get both
       checks. */
    expect(1320, (i32)a13[3], 4);
    expect(1420, (i32)a14[3], 4);
    expect(1520, (i32)a15[3], 4);
    expect(1620, (i32)a16[3], 4);
    expect(1720, (i32)a17[3], 4);
    expect(1820, (i32)a18[3], 4);
    expect(1920, (i32)a19[3], 4);
    expect(2020, (i32)a20[3], 4);
    expect(2120, (i32)a21[3], 4);
    expect(2220, (i32)a22[3], 4);
    expect(2320, (i32)a23[3], 4);
    expect(2321, (i32)(sizeof a23 / sizeof a23[0]), 4);
    expect(2420, (i32)a24[3], 4);
    expect(2421, (i32)(sizeof a24 / sizeof a24[0]), 4);
}

/* a25 to a44 all began unsized and gained their size in the second declaration, by one of three
   routes: a tentative [4], a definition written with [4], or a definition whose size is counted
   from its values. */
static void uses_2_2(void)
{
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
    expect(4120, (i32)a41[3], 4);
    /* No declaration of a41 in view states a number. The 4 wanted here is the count of the values
       in its initializer. */
    expect(4121, (i32)(sizeof a41 / sizeof a41[0]), 4);
    expect(4220, (i32)a42[3], 4);
    expect(4221, (i32)(sizeof a42 / sizeof a42[0]), 4);
    expect(4320, (i32)a43[3], 4);
    expect(4321, (i32)(sizeof a43 / sizeof a43[0]), 4);
    expect(4420, (i32)a44[3], 4);
    expect(4421, (i32)(sizeof a44 / sizeof a44[0]), 4);
}

/* Moves from arrays that gained their size in the second declaration (a45 to a48) to arrays that
   had it from the first (a49 to a64). The two halves test the merge in both directions: unsized
   then sized, and sized then unsized. */
static void uses_2_3(void)
{
    expect(4520, (i32)a45[3], 4);
    expect(4521, (i32)(sizeof a45 / sizeof a45[0]), 4);
    expect(4620, (i32)a46[3], 4);
    expect(4621, (i32)(sizeof a46 / sizeof a46[0]), 4);
    expect(4720, (i32)a47[3], 4);
    expect(4721, (i32)(sizeof a47 / sizeof a47[0]), 4);
    expect(4820, (i32)a48[3], 4);
    expect(4821, (i32)(sizeof a48 / sizeof a48[0]), 4);
    expect(4920, (i32)a49[3], 4);
    /* The latest declaration of a49 has empty brackets. If that replaced the type and did not
       merge with it, a49 would be incomplete and this sizeof would be rejected, so the line tests
       something even before the program runs. */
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
}

/* Covers both typedef forms as second declarations: a69 to a78 through A4, a79 to a84 through AU.
   The wanted values match those of the written-out forms, since a typedef must make no difference
   to the composite type. */
static void uses_2_4(void)
{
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
}

/* Ends the AU cases with a85 to a88, then turns to a89 to a102, whose second declaration is local
   to a block. Unlike a3 in uses_2_1, these arrays already have a size at file level before the
   block is entered. */
static void uses_2_5(void)
{
    expect(8520, (i32)a85[3], 4);
    expect(8521, (i32)(sizeof a85 / sizeof a85[0]), 4);
    expect(8620, (i32)a86[3], 4);
    expect(8621, (i32)(sizeof a86 / sizeof a86[0]), 4);
    expect(8720, (i32)a87[3], 4);
    expect(8721, (i32)(sizeof a87 / sizeof a87[0]), 4);
    expect(8820, (i32)a88[3], 4);
    expect(8821, (i32)(sizeof a88 / sizeof a88[0]), 4);
    {
        /* Empty brackets inside a block, with a sized file-level declaration in view. The block's
           a89 takes the composite type, so it has four elements here too. Typed from this line
           alone it would be incomplete and the sizeof below would not be valid. */
        extern char a89[];
        i32 w8920 = (i32)a89[3];
        i32 w8921 = (i32)(sizeof a89 / sizeof a89[0]);
        expect(8920, w8920, 4);
        expect(8921, w8921, 4);
    }
    {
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
        /* Second unsized declaration in the same block. The 4 now has to pass from the file-level
           line through the first block declaration to this one, which is what use 9331 checks. */
        extern char a93[];
        i32 w9330 = (i32)a93[3];
        i32 w9331 = (i32)(sizeof a93 / sizeof a93[0]);
        expect(9320, w9320, 4);
        expect(9321, w9321, 4);
        expect(9330, w9330, 4);
        expect(9331, w9331, 4);
    }
    {
        extern char a94[];
        i32 w9420 = (i32)a94[3];
        i32 w9421 = (i32)(sizeof a94 / sizeof a94[0]);
        /* States the size that a94 already has from the file-level declaration. Since the unsized
           line above took over that size, 9421 and 9431 must agree; a difference would show that
           the first block declaration had lost it. */
        extern char a94[4];
        i32 w9430 = (i32)a94[3];
        i32 w9431 = (i32)(sizeof a94 / sizeof a94[0]);
        expect(9420, w9420, 4);
        expect(9421, w9421, 4);
        expect(9430, w9430, 4);
        expect(9431, w9431, 4);
    }
    {
        extern char a95[];
        i32 w9520 = (i32)a95[3];
        i32 w9521 = (i32)(sizeof a95 / sizeof a95[0]);
        expect(9520, w9520, 4);
        expect(9521, w9521, 4);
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
        extern char a98[];
        i32 w9820 = (i32)a98[3];
        i32 w9821 = (i32)(sizeof a98 / sizeof a98[0]);
        expect(9820, w9820, 4);
        expect(9821, w9821, 4);
    }
    {
        /* Both scopes give the bound, so the block's type equals the file-level one and either
           declaration alone would be enough for the count. */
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
        expect(10220, w10220, 4);
        expect(10221, w10221, 4);
    }
}

/* Finishes the block forms with a103 to a108, then checks the tentative second declarations of
   a109 to a120. The first two blocks hold both the second and the third declaration of their
   array. */
static void uses_2_6(void)
{
    {
        extern char a103[4];
        i32 w10320 = (i32)a103[3];
        i32 w10321 = (i32)(sizeof a103 / sizeof a103[0]);
        /* The nearest declaration of a103 is the sized one above, and the file-level one is sized
           too. Dropping the number here must therefore leave uses 10321 and 10331 both at 4. */
        extern char a103[];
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
        extern char a104[4];
        i32 w10430 = (i32)a104[3];
        i32 w10431 = (i32)(sizeof a104 / sizeof a104[0]);
        expect(10420, w10420, 4);
        expect(10421, w10421, 4);
        expect(10430, w10430, 4);
        expect(10431, w10431, 4);
    }
    {
        extern char a105[4];
        i32 w10520 = (i32)a105[3];
        i32 w10521 = (i32)(sizeof a105 / sizeof a105[0]);
        expect(10520, w10520, 4);
        expect(10521, w10521, 4);
    }
    {
        extern char a106[4];
        i32 w10620 = (i32)a106[3];
        i32 w10621 = (i32)(sizeof a106 / sizeof a106[0]);
        expect(10620, w10620, 4);
        expect(10621, w10621, 4);
    }
    {
        extern char a107[4];
        i32 w10720 = (i32)a107[3];
        i32 w10721 = (i32)(sizeof a107 / sizeof a107[0]);
        expect(10720, w10720, 4);
        expect(10721, w10721, 4);
    }
    {
        extern char a108[4];
        i32 w10820 = (i32)a108[3];
        i32 w10821 = (i32)(sizeof a108 / sizeof a108[0]);
        expect(10820, w10820, 4);
        expect(10821, w10821, 4);
    }
    /* The second declaration of a109 is a tentative definition with empty brackets. Its count is
       checked, unlike that of a13, because the extern declaration before it had already fixed four
       elements. */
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
}

/* Holds the two remaining checks of the second round, both for a121. It belongs above the third
   declarations, like the rest of its group. */
static void uses_2_7(void)
{
    expect(12120, (i32)a121[3], 4);
    expect(12121, (i32)(sizeof a121 / sizeof a121[0]), 4);
}

/* Third round. a1 gets its storage only here, below functions that already read it; the extern
   declarations were enough to compile those reads, and an initialized static object has its values
   before main starts. Arrays whose third form is a block declaration, such as a7 and a17, have no
   line in this list. */
char a1[4] = {1, 2, 3, 4};
char a2[] = {1, 2, 3, 4};
/* The [4] in the uses_2_1 block is out of scope, so this merges one unsized declaration with
   another and a3 remains incomplete through the whole third round. The same holds for a6 through
   AU and for a9. */
extern char a3[];
extern char a4[4];
extern A4 a5;
extern AU a6;
char a9[];
char a10[4];
char a11[4] = {1, 2, 3, 4};
char a12[] = {1, 2, 3, 4};
extern char a13[];
extern char a14[4];
extern A4 a15;
extern AU a16;
/* A second tentative definition without a size. Repeating one is allowed, but a19 is still open
   afterwards and depends on the sized definition near the end. */
char a19[];
char a20[4];
char a21[4] = {1, 2, 3, 4};
char a22[] = {1, 2, 3, 4};
extern char a23[];
extern char a24[4];
extern A4 a25;
extern AU a26;
/* Here the empty brackets follow char a29[4]. Both lines are tentative definitions of one object
   with the composite type char[4], so a29 has four elements and needs nothing further. */
char a29[];
char a30[4];
char a31[4] = {1, 2, 3, 4};
char a32[] = {1, 2, 3, 4};
/* extern after the full definition of a33 only declares it again: it makes no second definition,
   and the size and values stay as they are. */
extern char a33[];
extern char a34[4];
extern A4 a35;
extern AU a36;
/* A tentative definition may also follow the real one. a39 already has an initializer, so this
   line adds neither storage nor zeros, and element 3 must still read 4. */
char a39[];
char a40[4];
extern char a41[];
extern char a42[4];
extern A4 a43;
extern AU a44;
char a47[];
char a48[4];
extern char a49[];
extern char a50[4];
extern A4 a51;
extern AU a52;
char a55[];
char a56[4];
/* a57 goes from sized to unsized to defined. The bound here must match the first declaration,
   because the empty brackets in between did not release it. */
char a57[4] = {1, 2, 3, 4};
char a58[] = {1, 2, 3, 4};
extern char a59[];
extern char a60[4];
extern A4 a61;
extern AU a62;
char a65[];
char a66[4];
char a67[4] = {1, 2, 3, 4};
char a68[] = {1, 2, 3, 4};
extern char a69[];
extern char a70[4];
extern A4 a71;
extern AU a72;
char a75[];
char a76[4];
char a77[4] = {1, 2, 3, 4};
char a78[] = {1, 2, 3, 4};
extern char a79[];
extern char a80[4];
extern A4 a81;
extern AU a82;
char a85[];
char a86[4];
char a87[4] = {1, 2, 3, 4};
char a88[] = {1, 2, 3, 4};
extern char a89[];
extern char a90[4];
extern A4 a91;
extern AU a92;
char a95[];
char a96[4];
char a97[4] = {1, 2, 3, 4};
char a98[] = {1, 2, 3, 4};
extern char a99[];
extern char a100[4];
extern A4 a101;
extern AU a102;
char a105[];
char a106[4];
char a107[4] = {1, 2, 3, 4};
char a108[] = {1, 2, 3, 4};
/* extern after a tentative definition leaves that definition in force. a109 still gets its storage
   from its second declaration, with the four elements fixed by its first. */
extern char a109[];
extern char a110[4];
extern A4 a111;
extern AU a112;
char a115[];
char a116[4];
char a117[4] = {1, 2, 3, 4};
char a118[] = {1, 2, 3, 4};
extern char a119[];
extern char a120[4];
extern A4 a121;

/* Reads every array it covers, but takes a count only where three declarations have produced a
   size. In this round a3, a6, a9, a13, a16, a17 and a19 are still unsized, so they have no use
   number ending in 31. Adding one would not compile, as sizeof needs a complete type. */
static void uses_3_1(void)
{
    expect(130, (i32)a1[3], 4);
    expect(131, (i32)(sizeof a1 / sizeof a1[0]), 4);
    expect(230, (i32)a2[3], 4);
    expect(231, (i32)(sizeof a2 / sizeof a2[0]), 4);
    expect(330, (i32)a3[3], 4);
    expect(430, (i32)a4[3], 4);
    expect(431, (i32)(sizeof a4 / sizeof a4[0]), 4);
    expect(530, (i32)a5[3], 4);
    expect(531, (i32)(sizeof a5 / sizeof a5[0]), 4);
    expect(630, (i32)a6[3], 4);
    expect(930, (i32)a9[3], 4);
    expect(1030, (i32)a10[3], 4);
    expect(1031, (i32)(sizeof a10 / sizeof a10[0]), 4);
    expect(1130, (i32)a11[3], 4);
    expect(1131, (i32)(sizeof a11 / sizeof a11[0]), 4);
    expect(1230, (i32)a12[3], 4);
    expect(1231, (i32)(sizeof a12 / sizeof a12[0]), 4);
    expect(1330, (i32)a13[3], 4);
    expect(1430, (i32)a14[3], 4);
    expect(1431, (i32)(sizeof a14 / sizeof a14[0]), 4);
    expect(1530, (i32)a15[3], 4);
    expect(1531, (i32)(sizeof a15 / sizeof a15[0]), 4);
    expect(1630, (i32)a16[3], 4);
    {
        /* a17 is unsized at file level and unsized here, so even the third declaration yields no
           count. Compare a27 in uses_3_2, where the same block line follows a tentative [4] and
           the count is valid. */
        extern char a17[];
        i32 w1730 = (i32)a17[3];
        expect(1730, w1730, 4);
    }
    {
        /* Sizes a18 for this block alone. The file-level a18 is still an unsized tentative
           definition afterwards, so it needs its own sized definition below. */
        extern char a18[4];
        i32 w1830 = (i32)a18[3];
        i32 w1831 = (i32)(sizeof a18 / sizeof a18[0]);
        expect(1830, w1830, 4);
        expect(1831, w1831, 4);
    }
    expect(1930, (i32)a19[3], 4);
    expect(2030, (i32)a20[3], 4);
    expect(2031, (i32)(sizeof a20 / sizeof a20[0]), 4);
    expect(2130, (i32)a21[3], 4);
    expect(2131, (i32)(sizeof a21 / sizeof a21[0]), 4);
    expect(2230, (i32)a22[3], 4);
    expect(2231, (i32)(sizeof a22 / sizeof a22[0]), 4);
    expect(2330, (i32)a23[3], 4);
    expect(2331, (i32)(sizeof a23 / sizeof a23[0]), 4);
    expect(2430, (i32)a24[3], 4);
    expect(2431, (i32)(sizeof a24 / sizeof a24[0]), 4);
    expect(2530, (i32)a25[3], 4);
    expect(2531, (i32)(sizeof a25 / sizeof a25[0]), 4);
    /* The read of a26 is the fortieth call here, and the matching count, 2631, opens uses_3_2. The
       split has no effect on the result, as no declaration of a26 lies between the two functions. */
    expect(2630, (i32)a26[3], 4);
}

/* Third-round checks for a26 (its count) to a45. These arrays all began unsized and had their size
   by the second declaration, so every third form, even one with empty brackets, must still give 4. */
static void uses_3_2(void)
{
    expect(2631, (i32)(sizeof a26 / sizeof a26[0]), 4);
    {
        extern char a27[];
        i32 w2730 = (i32)a27[3];
        i32 w2731 = (i32)(sizeof a27 / sizeof a27[0]);
        expect(2730, w2730, 4);
        expect(2731, w2731, 4);
    }
    {
        extern char a28[4];
        i32 w2830 = (i32)a28[3];
        i32 w2831 = (i32)(sizeof a28 / sizeof a28[0]);
        expect(2830, w2830, 4);
        expect(2831, w2831, 4);
    }
    expect(2930, (i32)a29[3], 4);
    expect(2931, (i32)(sizeof a29 / sizeof a29[0]), 4);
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
    {
        /* The visible file-level a37 is a finished definition with four values. A block extern
           declaration takes over its type and, having no initializer, leaves its contents alone. */
        extern char a37[];
        i32 w3730 = (i32)a37[3];
        i32 w3731 = (i32)(sizeof a37 / sizeof a37[0]);
        expect(3730, w3730, 4);
        expect(3731, w3731, 4);
    }
    {
        extern char a38[4];
        i32 w3830 = (i32)a38[3];
        i32 w3831 = (i32)(sizeof a38 / sizeof a38[0]);
        expect(3830, w3830, 4);
        expect(3831, w3831, 4);
    }
    expect(3930, (i32)a39[3], 4);
    expect(3931, (i32)(sizeof a39 / sizeof a39[0]), 4);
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
    {
        /* The size takes the longest way round here: it was counted from the values in the
           definition of a45, and neither the first declaration nor this one mentions a number. */
        extern char a45[];
        i32 w4530 = (i32)a45[3];
        i32 w4531 = (i32)(sizeof a45 / sizeof a45[0]);
        expect(4530, w4530, 4);
        expect(4531, w4531, 4);
    }
}

/* Goes from a46, the last block case of the arrays that began unsized, to a65. From a49 on the
   size dates from the first declaration and has to survive two more. */
static void uses_3_3(void)
{
    {
        extern char a46[4];
        i32 w4630 = (i32)a46[3];
        i32 w4631 = (i32)(sizeof a46 / sizeof a46[0]);
        expect(4630, w4630, 4);
        expect(4631, w4631, 4);
    }
    expect(4730, (i32)a47[3], 4);
    expect(4731, (i32)(sizeof a47 / sizeof a47[0]), 4);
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
    {
        /* Sequence S N bN: only the first of the three declarations has a number. The file-level
           composite after the second is char[4], and this block line merges with that composite,
           not with the empty brackets written just before it. */
        extern char a53[];
        i32 w5330 = (i32)a53[3];
        i32 w5331 = (i32)(sizeof a53 / sizeof a53[0]);
        expect(5330, w5330, 4);
        expect(5331, w5331, 4);
    }
    {
        extern char a54[4];
        i32 w5430 = (i32)a54[3];
        i32 w5431 = (i32)(sizeof a54 / sizeof a54[0]);
        expect(5430, w5430, 4);
        expect(5431, w5431, 4);
    }
    expect(5530, (i32)a55[3], 4);
    expect(5531, (i32)(sizeof a55 / sizeof a55[0]), 4);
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
    expect(6230, (i32)a62[3], 4);
    expect(6231, (i32)(sizeof a62 / sizeof a62[0]), 4);
    {
        extern char a63[];
        i32 w6330 = (i32)a63[3];
        i32 w6331 = (i32)(sizeof a63 / sizeof a63[0]);
        expect(6330, w6330, 4);
        expect(6331, w6331, 4);
    }
    {
        extern char a64[4];
        i32 w6430 = (i32)a64[3];
        i32 w6431 = (i32)(sizeof a64 / sizeof a64[0]);
        expect(6430, w6430, 4);
        expect(6431, w6431, 4);
    }
    expect(6530, (i32)a65[3], 4);
    expect(6531, (i32)(sizeof a65 / sizeof a65[0]), 4);
}

/* Third round for a66 to a85, where A4 or AU often stands between two written-out forms. A
   compiler that treats a typedef declaration differently from a written one would give itself away
   here. */
static void uses_3_4(void)
{
    expect(6630, (i32)a66[3], 4);
    expect(6631, (i32)(sizeof a66 / sizeof a66[0]), 4);
    expect(6730, (i32)a67[3], 4);
    expect(6731, (i32)(sizeof a67 / sizeof a67[0]), 4);
    expect(6830, (i32)a68[3], 4);
    expect(6831, (i32)(sizeof a68 / sizeof a68[0]), 4);
    expect(6930, (i32)a69[3], 4);
    expect(6931, (i32)(sizeof a69 / sizeof a69[0]), 4);
    expect(7030, (i32)a70[3], 4);
    expect(7031, (i32)(sizeof a70 / sizeof a70[0]), 4);
    expect(7130, (i32)a71[3], 4);
    expect(7131, (i32)(sizeof a71 / sizeof a71[0]), 4);
    expect(7230, (i32)a72[3], 4);
    expect(7231, (i32)(sizeof a72 / sizeof a72[0]), 4);
    {
        extern char a73[];
        i32 w7330 = (i32)a73[3];
        i32 w7331 = (i32)(sizeof a73 / sizeof a73[0]);
        expect(7330, w7330, 4);
        expect(7331, w7331, 4);
    }
    {
        extern char a74[4];
        i32 w7430 = (i32)a74[3];
        i32 w7431 = (i32)(sizeof a74 / sizeof a74[0]);
        expect(7430, w7430, 4);
        expect(7431, w7431, 4);
    }
    expect(7530, (i32)a75[3], 4);
    expect(7531, (i32)(sizeof a75 / sizeof a75[0]), 4);
    expect(7630, (i32)a76[3], 4);
    expect(7631, (i32)(sizeof a76 / sizeof a76[0]), 4);
    expect(7730, (i32)a77[3], 4);
    expect(7731, (i32)(sizeof a77 / sizeof a77[0]), 4);
    expect(7830, (i32)a78[3], 4);
    expect(7831, (i32)(sizeof a78 / sizeof a78[0]), 4);
    expect(7930, (i32)a79[3], 4);
    expect(7931, (i32)(sizeof a79 / sizeof a79[0]), 4);
    expect(8030, (i32)a80[3], 4);
    expect(8031, (i32)(sizeof a80 / sizeof a80[0]), 4);
    expect(8130, (i32)a81[3], 4);
    expect(8131, (i32)(sizeof a81 / sizeof a81[0]), 4);
    expect(8230, (i32)a82[3], 4);
    expect(8231, (i32)(sizeof a82 / sizeof a82[0]), 4);
    {
        /* Two unsized declarations in a row, one through AU at file level and one written out in
           this block. The 4 in use 8331 still comes from extern char a83[4], the first of the
           three. */
        extern char a83[];
        i32 w8330 = (i32)a83[3];
        i32 w8331 = (i32)(sizeof a83 / sizeof a83[0]);
        expect(8330, w8330, 4);
        expect(8331, w8331, 4);
    }
    {
        extern char a84[4];
        i32 w8430 = (i32)a84[3];
        i32 w8431 = (i32)(sizeof a84 / sizeof a84[0]);
        expect(8430, w8430, 4);
        expect(8431, w8431, 4);
    }
    expect(8530, (i32)a85[3], 4);
    expect(8531, (i32)(sizeof a85 / sizeof a85[0]), 4);
}

/* Jumps from a92 to a95 and from a102 to a105. The arrays skipped have their second and third
   declarations together in one block, so their third-round uses, such as 9330 and 10331, were
   already checked in uses_2_5 and uses_2_6. */
static void uses_3_5(void)
{
    expect(8630, (i32)a86[3], 4);
    expect(8631, (i32)(sizeof a86 / sizeof a86[0]), 4);
    expect(8730, (i32)a87[3], 4);
    expect(8731, (i32)(sizeof a87 / sizeof a87[0]), 4);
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
    expect(9530, (i32)a95[3], 4);
    expect(9531, (i32)(sizeof a95 / sizeof a95[0]), 4);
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
    expect(10230, (i32)a102[3], 4);
    expect(10231, (i32)(sizeof a102 / sizeof a102[0]), 4);
    expect(10530, (i32)a105[3], 4);
    expect(10531, (i32)(sizeof a105 / sizeof a105[0]), 4);
    expect(10630, (i32)a106[3], 4);
    expect(10631, (i32)(sizeof a106 / sizeof a106[0]), 4);
    expect(10730, (i32)a107[3], 4);
    expect(10731, (i32)(sizeof a107 / sizeof a107[0]), 4);
    expect(10830, (i32)a108[3], 4);
    expect(10831, (i32)(sizeof a108 / sizeof a108[0]), 4);
    expect(10930, (i32)a109[3], 4);
    expect(10931, (i32)(sizeof a109 / sizeof a109[0]), 4);
}

/* Last checks of the third round, a110 to a121, 24 calls. It must stay above the closing
   definitions, which would otherwise add a further declaration to the types under test. */
static void uses_3_6(void)
{
    expect(11030, (i32)a110[3], 4);
    expect(11031, (i32)(sizeof a110 / sizeof a110[0]), 4);
    expect(11130, (i32)a111[3], 4);
    expect(11131, (i32)(sizeof a111 / sizeof a111[0]), 4);
    expect(11230, (i32)a112[3], 4);
    expect(11231, (i32)(sizeof a112 / sizeof a112[0]), 4);
    {
        /* The file-level a113 is a tentative definition with empty brackets whose size comes from
           the extern [4] before it. The block declaration picks up that merged type, so the count
           is valid. */
        extern char a113[];
        i32 w11330 = (i32)a113[3];
        i32 w11331 = (i32)(sizeof a113 / sizeof a113[0]);
        expect(11330, w11330, 4);
        expect(11331, w11331, 4);
    }
    {
        extern char a114[4];
        i32 w11430 = (i32)a114[3];
        i32 w11431 = (i32)(sizeof a114 / sizeof a114[0]);
        expect(11430, w11430, 4);
        expect(11431, w11431, 4);
    }
    expect(11530, (i32)a115[3], 4);
    expect(11531, (i32)(sizeof a115 / sizeof a115[0]), 4);
    expect(11630, (i32)a116[3], 4);
    expect(11631, (i32)(sizeof a116 / sizeof a116[0]), 4);
    expect(11730, (i32)a117[3], 4);
    expect(11731, (i32)(sizeof a117 / sizeof a117[0]), 4);
    expect(11830, (i32)a118[3], 4);
    expect(11831, (i32)(sizeof a118 / sizeof a118[0]), 4);
    expect(11930, (i32)a119[3], 4);
    expect(11931, (i32)(sizeof a119 / sizeof a119[0]), 4);
    expect(12030, (i32)a120[3], 4);
    expect(12031, (i32)(sizeof a120 / sizeof a120[0]), 4);
    expect(12130, (i32)a121[3], 4);
    expect(12131, (i32)(sizeof a121 / sizeof a121[0]), 4);
}

/* Storage for arrays that would otherwise lack it or lack a size. They are placed below every uses
   function so that no check sees this extra declaration. a3 to a8 have so far only been declared
   extern; without a definition the reads of them would not link. */
char a3[4];
char a4[4];
char a5[4];
char a6[4];
char a7[4];
char a8[4];
/* a9 already has a tentative definition, but its size is still open because the [4] in its block
   did not reach file level. This line supplies the bound; otherwise a9 would become a single
   element and the store to a9[3] in set_up would fall outside it. a13, a16, a17, a18 and a19 are
   here for the same reason. */
char a9[4];
char a13[4];
char a16[4];
char a17[4];
char a18[4];
char a19[4];
/* From here on the size was never in doubt. a49 and the arrays after it have had extern
   declarations only, and these tentative definitions give them their storage, zeroed at start. */
char a49[4];
char a50[4];
char a51[4];
char a52[4];
char a53[4];
char a54[4];
char a59[4];
char a60[4];
char a61[4];
char a62[4];
char a63[4];
char a64[4];
char a69[4];
char a70[4];
char a71[4];
char a72[4];
char a73[4];
char a74[4];
char a79[4];
char a80[4];
char a81[4];
char a82[4];
char a83[4];
char a84[4];
char a89[4];
char a90[4];
char a91[4];
char a92[4];
char a93[4];
char a94[4];
char a99[4];
char a100[4];
char a101[4];
char a102[4];
char a103[4];
char a104[4];

/* Puts the wanted 4 into element 3 of each array that has no initializer; elements 0 to 2 stay
   zero, as no check reads them. Arrays defined with {1, 2, 3, 4}, such as a1, a31 or a57, are left
   out because they hold the value already. An uninitialized array added to the checks needs a line
   here, or its read yields 0. */
static void set_up(void)
{
    a3[3] = 4;
    a4[3] = 4;
    a5[3] = 4;
    a6[3] = 4;
    a7[3] = 4;
    a8[3] = 4;
    a9[3] = 4;
    a10[3] = 4;
    a13[3] = 4;
    a14[3] = 4;
    a15[3] = 4;
    a16[3] = 4;
    a17[3] = 4;
    a18[3] = 4;
    a19[3] = 4;
    a20[3] = 4;
    a23[3] = 4;
    a24[3] = 4;
    a25[3] = 4;
    a26[3] = 4;
    a27[3] = 4;
    a28[3] = 4;
    a29[3] = 4;
    a30[3] = 4;
    a49[3] = 4;
    a50[3] = 4;
    a51[3] = 4;
    a52[3] = 4;
    a53[3] = 4;
    a54[3] = 4;
    a55[3] = 4;
    a56[3] = 4;
    a59[3] = 4;
    a60[3] = 4;
    a61[3] = 4;
    a62[3] = 4;
    a63[3] = 4;
    a64[3] = 4;
    a65[3] = 4;
    a66[3] = 4;
    a69[3] = 4;
    a70[3] = 4;
    a71[3] = 4;
    a72[3] = 4;
    a73[3] = 4;
    a74[3] = 4;
    a75[3] = 4;
    a76[3] = 4;
    a79[3] = 4;
    a80[3] = 4;
    a81[3] = 4;
    a82[3] = 4;
    a83[3] = 4;
    a84[3] = 4;
    a85[3] = 4;
    a86[3] = 4;
    a89[3] = 4;
    a90[3] = 4;
    a91[3] = 4;
    a92[3] = 4;
    a93[3] = 4;
    a94[3] = 4;
    a95[3] = 4;
    a96[3] = 4;
    a99[3] = 4;
    a100[3] = 4;
    a101[3] = 4;
    a102[3] = 4;
    a103[3] = 4;
    a104[3] = 4;
    a105[3] = 4;
    a106[3] = 4;
    a109[3] = 4;
    a110[3] = 4;
    a111[3] = 4;
    a112[3] = 4;
    a113[3] = 4;
    a114[3] = 4;
    a115[3] = 4;
    a116[3] = 4;
    a119[3] = 4;
    a120[3] = 4;
    a121[3] = 4;
}

/* Runs the groups in declaration order, which makes reported use numbers easy to follow. Only
   set_up has to come first: the uses functions change nothing but the counters, so their order
   among themselves does not affect any result. */
int main(void)
{
    /* Must precede the checks. Without it a3[3] and its like would still be zero, and use 310
       would be the first to report a wrong value. */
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
    uses_2_7();
    uses_3_1();
    uses_3_2();
    uses_3_3();
    uses_3_4();
    uses_3_5();
    uses_3_6();
    /* Printed together with failures so that a run with no failures can be told from one that did
       fewer checks: the full count is 659. */
    show("checks", checks);
    show("failures", failures);
    /* The status is 0 whatever was counted, so the outcome of the test has to be taken from the
       printed counts, not from the exit code. */
    return 0;
}
