/* Every sequence of two and three declarations of an array (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 7: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

/* Checks that C merges repeated declarations of one array into a composite type. Arrays a1 to a121
   each go through a sequence of three declarations, and the code runs in three rounds: a batch of
   declarations, then functions that read element 3 and, once the type is complete, compare the
   element count from sizeof with 4. main first calls set_up to store 4 in the arrays that have no
   initializer, then runs the rounds and prints the shared counters. A sizeof sees only the
   declarations above it, so the position of each batch and function matters as much as the call
   order. */
typedef i32 FT(i32);
typedef i32 FU();
typedef i32 (*PF)(i32);
typedef i32 (*PU)();
/* A complete array type: extern A4 a39 declares the same type as extern char a39[4], so the bound
   4 reaches the composite type through the typedef instead of being written in the declaration. */
typedef char A4[4];
/* An array type of unknown bound. A declaration through it adds no size of its own, so sizeof
   works on such an array only when another visible declaration has supplied the bound. The typedef
   itself stays incomplete whatever happens to the arrays declared with it. */
typedef char AU[];
typedef char R3[3];

/* Counts the calls of expect. 121 arrays times three rounds times two checks is 726, less the 18
   sizeof checks that a1 to a18 cannot have in round one, so a full run ends at 708, well inside an
   i16. */
static i16 checks;
/* Goes up by one for each use that gave a wrong value and is not reset between rounds, so zero at
   the end means that the whole run passed. */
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
    /* Counted before the comparison, so the total covers passing and failing uses alike and shows
       whether a whole function was left out. */
    checks++;
    if (got != want) {
        /* A mismatch is recorded and reported, but the run goes on, so one wrong array does not
           hide the results of the later ones. */
        failures++;
        /* The number locates the use: array number times 100, plus round times 10, plus 0 for the
           element or 1 for the size. 1921 is thus array 19, after its second declaration, by
           sizeof. The largest, 12131, still fits an i16. */
        show("wrong use", use);
        /* Only the value found is printed, because the wanted one is 4 throughout. The cast to u32
           makes a negative value appear as its two's complement bit pattern. */
        show_hex32("value", (u32)got);
    }
}

/* 1: tN tS dS */
char a1[];
/* 2: tN tS dN */
char a2[];
/* 3: tN dS N */
char a3[];
/* 4: tN dS S */
char a4[];
/* 5: tN dS T */
char a5[];
/* 6: tN dS U */
char a6[];
/* 7: tN dS bN */
char a7[];
/* 8: tN dS bS */
char a8[];
/* 9: tN dS tN */
char a9[];
/* 10: tN dS tS */
char a10[];
/* 11: tN dN N */
char a11[];
/* 12: tN dN S */
char a12[];
/* 13: tN dN T */
char a13[];
/* 14: tN dN U */
char a14[];
/* 15: tN dN bN */
char a15[];
/* 16: tN dN bS */
char a16[];
/* 17: tN dN tN */
char a17[];
/* 18: tN dN tS */
char a18[];
/* 19: tS N N */
char a19[4];
/* 20: tS N S */
char a20[4];
/* 21: tS N T */
char a21[4];
/* 22: tS N U */
char a22[4];
/* 23: tS N bN */
char a23[4];
/* 24: tS N bS */
char a24[4];
/* 25: tS N tN */
char a25[4];
/* 26: tS N tS */
char a26[4];
/* 27: tS N dS */
char a27[4];
/* 28: tS N dN */
char a28[4];
/* 29: tS S N */
char a29[4];
/* 30: tS S S */
char a30[4];
/* 31: tS S T */
char a31[4];
/* 32: tS S U */
char a32[4];
/* 33: tS S bN */
char a33[4];
/* 34: tS S bS */
char a34[4];
/* 35: tS S tN */
char a35[4];
/* 36: tS S tS */
char a36[4];
/* 37: tS S dS */
char a37[4];
/* 38: tS S dN */
char a38[4];
/* 39: tS T N */
char a39[4];
/* 40: tS T S */
char a40[4];
/* 41: tS T T */
char a41[4];
/* 42: tS T U */
char a42[4];
/* 43: tS T bN */
char a43[4];
/* 44: tS T bS */
char a44[4];
/* 45: tS T tN */
char a45[4];
/* 46: tS T tS */
char a46[4];
/* 47: tS T dS */
char a47[4];
/* 48: tS T dN */
char a48[4];
/* 49: tS U N */
char a49[4];
/* 50: tS U S */
char a50[4];
/* 51: tS U T */
char a51[4];
/* 52: tS U U */
char a52[4];
/* 53: tS U bN */
char a53[4];
/* 54: tS U bS */
char a54[4];
/* 55: tS U tN */
char a55[4];
/* 56: tS U tS */
char a56[4];
/* 57: tS U dS */
char a57[4];
/* 58: tS U dN */
char a58[4];
/* 59: tS bN N */
char a59[4];
/* 60: tS bN S */
char a60[4];
/* 61: tS bN T */
char a61[4];
/* 62: tS bN U */
char a62[4];
/* 63: tS bN bN */
char a63[4];
/* 64: tS bN bS */
char a64[4];
/* 65: tS bN tN */
char a65[4];
/* 66: tS bN tS */
char a66[4];
/* 67: tS bN dS */
char a67[4];
/* 68: tS bN dN */
char a68[4];
/* 69: tS bS N */
char a69[4];
/* 70: tS bS S */
char a70[4];
/* 71: tS bS T */
char a71[4];
/* 72: tS bS U */
char a72[4];
/* 73: tS bS bN */
char a73[4];
/* 74: tS bS bS */
char a74[4];
/* 75: tS bS tN */
char a75[4];
/* 76: tS bS tS */
char a76[4];
/* 77: tS bS dS */
char a77[4];
/* 78: tS bS dN */
char a78[4];
/* 79: tS tN N */
char a79[4];
/* 80: tS tN S */
char a80[4];
/* 81: tS tN T */
char a81[4];
/* 82: tS tN U */
char a82[4];
/* 83: tS tN bN */
char a83[4];
/* 84: tS tN bS */
char a84[4];
/* 85: tS tN tN */
char a85[4];
/* 86: tS tN tS */
char a86[4];
/* 87: tS tN dS */
char a87[4];
/* 88: tS tN dN */
char a88[4];
/* 89: tS tS N */
char a89[4];
/* 90: tS tS S */
char a90[4];
/* 91: tS tS T */
char a91[4];
/* 92: tS tS U */
char a92[4];
/* 93: tS tS bN */
char a93[4];
/* 94: tS tS bS */
char a94[4];
/* 95: tS tS tN */
char a95[4];
/* 96: tS tS tS */
char a96[4];
/* 97: tS tS dS */
char a97[4];
/* 98: tS tS dN */
char a98[4];
/* 99: tS dS N */
char a99[4];
/* 100: tS dS S */
char a100[4];
/* 101: tS dS T */
char a101[4];
/* 102: tS dS U */
char a102[4];
/* 103: tS dS bN */
char a103[4];
/* 104: tS dS bS */
char a104[4];
/* 105: tS dS tN */
char a105[4];
/* 106: tS dS tS */
char a106[4];
/* 107: tS dN N */
char a107[4];
/* 108: tS dN S */
char a108[4];
/* 109: tS dN T */
char a109[4];
/* 110: tS dN U */
char a110[4];
/* 111: tS dN bN */
char a111[4];
/* 112: tS dN bS */
char a112[4];
/* 113: tS dN tN */
char a113[4];
/* 114: tS dN tS */
char a114[4];
/* 115: dS N N */
char a115[4] = {1, 2, 3, 4};
/* 116: dS N S */
char a116[4] = {1, 2, 3, 4};
/* 117: dS N T */
char a117[4] = {1, 2, 3, 4};
/* 118: dS N U */
char a118[4] = {1, 2, 3, 4};
/* 119: dS N bN */
char a119[4] = {1, 2, 3, 4};
/* 120: dS N bS */
char a120[4] = {1, 2, 3, 4};
/* 121: dS N tN */
char a121[4] = {1, 2, 3, 4};

/* Round one: only the first declaration of each array is visible here. In the sequence names, N is
   extern with empty brackets, S extern with [4], T extern through A4 and U extern through AU. A
   leading b puts the extern in a block, t drops the extern and gives no initializer, and d adds an
   initializer. */
static void uses_1_1(void)
{
    /* Indexing needs only the element type, so it compiles while a1 is still incomplete. The 4
       comes from the initializer far below, as all the declarations name one object. There is no
       sizeof check for a1 to a18 here, since sizeof on an incomplete array type is a compile
       error. */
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
    /* From a19 on the first declaration already has the bound 4, so each array gets both checks.
       This element has no initializer anywhere and reads 4 only because set_up stored it. */
    expect(1910, (i32)a19[3], 4);
    /* The compiler works this out from the visible type without reading the array. An element is
       one byte, so 4 / 1 gives 4. The cast turns the unsigned size into the i32 that expect takes. */
    expect(1911, (i32)(sizeof a19 / sizeof a19[0]), 4);
    expect(2010, (i32)a20[3], 4);
    expect(2011, (i32)(sizeof a20 / sizeof a20[0]), 4);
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
    /* a27 is only tentatively defined at this point, but its third declaration has an initializer.
       That value is in place before main starts, so set_up does not touch a27 and this early read
       still gives 4. */
    expect(2710, (i32)a27[3], 4);
    expect(2711, (i32)(sizeof a27 / sizeof a27[0]), 4);
    expect(2810, (i32)a28[3], 4);
    expect(2811, (i32)(sizeof a28 / sizeof a28[0]), 4);
    expect(2910, (i32)a29[3], 4);
    expect(2911, (i32)(sizeof a29 / sizeof a29[0]), 4);
}

/* Goes on with round one for a30 to a49. It has to stay above the second batch of declarations:
   moved below it, the sizeof checks would measure the type after two declarations while still
   reporting round-one numbers. */
static void uses_1_2(void)
{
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
}

/* Round one for a50 to a69. Arrays such as a59, whose second declaration stands inside a block,
   are checked here through the file-level declaration alone, which gives the size that the block
   must later preserve. */
static void uses_1_3(void)
{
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
}

/* Round one for a70 to a89. The later declarations of these arrays differ in form, but the first
   is the same sized tentative definition, so a failure here points to that plain form and not to
   the merging of types. */
static void uses_1_4(void)
{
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
}

/* Round one for a90 to a109. From a99 on the element value comes from an initializer in the second
   batch, so this function also reads objects whose defining declaration stands further down. */
static void uses_1_5(void)
{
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
}

/* Round one for the last arrays, a110 to a121, and the point where the kind of first declaration
   changes from tentative definition to full definition. */
static void uses_1_6(void)
{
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
    /* a115 to a121 are defined with their initializer in the first declaration, so both the value
       and the size are settled before this line, and the later declarations can only confirm them. */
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

/* The second batch starts here. This line completes a1, which was declared with empty brackets.
   Had nothing completed it by the end of the file, C would have given it a single element and
   a1[3] would lie outside it. */
char a1[4];
char a2[4];
/* Completes the type and defines the object in one step. An array may have only one initializer in
   the program, so the third declarations of a3 to a18 must not have one. */
char a3[4] = {1, 2, 3, 4};
char a4[4] = {1, 2, 3, 4};
char a5[4] = {1, 2, 3, 4};
char a6[4] = {1, 2, 3, 4};
char a7[4] = {1, 2, 3, 4};
char a8[4] = {1, 2, 3, 4};
char a9[4] = {1, 2, 3, 4};
char a10[4] = {1, 2, 3, 4};
/* The bound is counted from the initializer: four values make a char[4]. The earlier empty
   brackets add nothing, so the size that sizeof finds later rests on the length of this list
   alone. */
char a11[] = {1, 2, 3, 4};
char a12[] = {1, 2, 3, 4};
char a13[] = {1, 2, 3, 4};
char a14[] = {1, 2, 3, 4};
char a15[] = {1, 2, 3, 4};
char a16[] = {1, 2, 3, 4};
char a17[] = {1, 2, 3, 4};
char a18[] = {1, 2, 3, 4};
/* Empty brackets after a sized declaration do not take the size away. The composite of char[4] and
   char[] is char[4], and this is what round two checks for a19 to a28. */
extern char a19[];
extern char a20[];
extern char a21[];
extern char a22[];
extern char a23[];
extern char a24[];
extern char a25[];
extern char a26[];
extern char a27[];
extern char a28[];
/* Both declarations give the bound, and the two must agree: a different constant here would make
   the types incompatible and stop the compile. The extern does not undo the tentative definition
   above. */
extern char a29[4];
extern char a30[4];
extern char a31[4];
extern char a32[4];
extern char a33[4];
extern char a34[4];
extern char a35[4];
extern char a36[4];
extern char a37[4];
extern char a38[4];
/* Has the same effect as the written-out [4] of the arrays before it, but the compiler has to look
   through the typedef name to find the bound and compare it with the existing one. */
extern A4 a39;
extern A4 a40;
extern A4 a41;
extern A4 a42;
extern A4 a43;
extern A4 a44;
extern A4 a45;
extern A4 a46;
extern A4 a47;
extern A4 a48;
/* The type named here is incomplete, so the size must come from the first declaration. If the
   compiler replaced the type instead of merging it, the sizeof checks of a49 to a58 would no
   longer compile. */
extern AU a49;
extern AU a50;
extern AU a51;
extern AU a52;
extern AU a53;
extern AU a54;
extern AU a55;
extern AU a56;
extern AU a57;
extern AU a58;
/* a59 to a78 are missing from this batch because their second declaration stands inside a block in
   the functions below. This line is a second tentative definition, which is allowed, and it keeps
   the bound 4 given earlier. */
char a79[];
char a80[];
char a81[];
char a82[];
char a83[];
char a84[];
char a85[];
char a86[];
char a87[];
char a88[];
/* A repeated tentative definition makes no second array. The two stand for one zero-filled object,
   so the value stored by set_up is seen whichever declaration a use was compiled under. */
char a89[4];
char a90[4];
char a91[4];
char a92[4];
char a93[4];
char a94[4];
char a95[4];
char a96[4];
char a97[4];
char a98[4];
/* Turns the tentative definition into the real one. With the initializer present, the object
   starts as 1, 2, 3, 4 and not as zeros, which is why set_up leaves out a99 to a114. */
char a99[4] = {1, 2, 3, 4};
char a100[4] = {1, 2, 3, 4};
char a101[4] = {1, 2, 3, 4};
char a102[4] = {1, 2, 3, 4};
char a103[4] = {1, 2, 3, 4};
char a104[4] = {1, 2, 3, 4};
char a105[4] = {1, 2, 3, 4};
char a106[4] = {1, 2, 3, 4};
/* Here the bound comes from two places, the [4] of the first declaration and the count of the four
   values. They must agree: a fifth value would make this a char[5], which conflicts with the first
   declaration. */
char a107[] = {1, 2, 3, 4};
char a108[] = {1, 2, 3, 4};
char a109[] = {1, 2, 3, 4};
char a110[] = {1, 2, 3, 4};
char a111[] = {1, 2, 3, 4};
char a112[] = {1, 2, 3, 4};
char a113[] = {1, 2, 3, 4};
char a114[] = {1, 2, 3, 4};
/* After a full definition an extern with empty brackets only declares the name again. The array
   keeps both its contents and its bound of 4. */
extern char a115[];
extern char a116[];
extern char a117[];
extern char a118[];
extern char a119[];
extern char a120[];
extern char a121[];

/* Round two starts, with two declarations of each array visible. The arrays are all complete by
   now, so a1 to a18 get the sizeof check that was impossible in round one. */
static void uses_2_1(void)
{
    expect(120, (i32)a1[3], 4);
    /* The bound comes from the declaration just above, as the first one had none. The use number
       reads as array 1, round 2, size check: 100 + 20 + 1 is 121. */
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
    /* The size was never written for a11. It was inferred from its initializer, so this checks
       that the inferred bound is recorded as part of the identifier's type. */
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
    expect(1821, (i32)(sizeof a18 / sizeof a18[0]), 4);
    expect(1920, (i32)a19[3], 4);
    expect(1921, (i32)(sizeof a19 / sizeof a19[0]), 4);
    expect(2020, (i32)a20[3], 4);
    expect(2021, (i32)(sizeof a20 / sizeof a20[0]), 4);
}

/* Round two for a21 to a40, which were sized by their first declaration. The second one either
   says nothing about the size or repeats it, so an answer other than 4 means that the later type
   overwrote the earlier one. */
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

/* Round two for a41 to a60. It passes from the typedef forms to arrays whose second declaration is
   made inside a block, for which the file-level checks give way to small blocks of their own. */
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
    expect(5421, (i32)(sizeof a54 / sizeof a54[0]), 4);
    expect(5520, (i32)a55[3], 4);
    expect(5521, (i32)(sizeof a55 / sizeof a55[0]), 4);
    expect(5620, (i32)a56[3], 4);
    expect(5621, (i32)(sizeof a56 / sizeof a56[0]), 4);
    expect(5720, (i32)a57[3], 4);
    expect(5721, (i32)(sizeof a57 / sizeof a57[0]), 4);
    expect(5820, (i32)a58[3], 4);
    expect(5821, (i32)(sizeof a58 / sizeof a58[0]), 4);
    {
        /* A block-level extern names the same object as the file-level array. Because the sized
           declaration is visible here, the type inside the block becomes the composite char[4],
           although this line gives no bound. The type applies only up to the closing brace. */
        extern char a59[];
        /* The uses are the initializers of locals, so that the block holds its declarations first
           and its calls to expect last. The order is needed where a second extern follows a first
           use. */
        i32 w5920 = (i32)a59[3];
        /* This is the critical use of the block: if the inner declaration hid the outer one
           without merging with it, the array would be incomplete here and the line would not
           compile. */
        i32 w5921 = (i32)(sizeof a59 / sizeof a59[0]);
        expect(5920, w5920, 4);
        expect(5921, w5921, 4);
    }
    {
        extern char a60[];
        i32 w6020 = (i32)a60[3];
        i32 w6021 = (i32)(sizeof a60 / sizeof a60[0]);
        expect(6020, w6020, 4);
        expect(6021, w6021, 4);
    }
}

/* Covers a61 to a76, whose second declarations are block-level externs, first without and then
   with a bound. Four of the arrays have their third declaration in the same block, so some
   round-three numbers are checked here too. */
static void uses_2_4(void)
{
    {
        extern char a61[];
        i32 w6120 = (i32)a61[3];
        i32 w6121 = (i32)(sizeof a61 / sizeof a61[0]);
        expect(6120, w6120, 4);
        expect(6121, w6121, 4);
    }
    {
        extern char a62[];
        i32 w6220 = (i32)a62[3];
        i32 w6221 = (i32)(sizeof a62 / sizeof a62[0]);
        expect(6220, w6220, 4);
        expect(6221, w6221, 4);
    }
    {
        extern char a63[];
        i32 w6320 = (i32)a63[3];
        i32 w6321 = (i32)(sizeof a63 / sizeof a63[0]);
        /* The third declaration stands in the same scope as the second. It has no bound either, so
           the size must pass from file level through the first extern to this one. The uses after
           it carry round number 3, as in 6330. */
        extern char a63[];
        i32 w6330 = (i32)a63[3];
        i32 w6331 = (i32)(sizeof a63 / sizeof a63[0]);
        expect(6320, w6320, 4);
        expect(6321, w6321, 4);
        expect(6330, w6330, 4);
        expect(6331, w6331, 4);
    }
    {
        extern char a64[];
        i32 w6420 = (i32)a64[3];
        i32 w6421 = (i32)(sizeof a64 / sizeof a64[0]);
        /* Repeats in the same block, now with the bound written, a name that was declared without
           one. The inner type is already char[4] by merging, so the explicit bound has to match
           it. */
        extern char a64[4];
        i32 w6430 = (i32)a64[3];
        i32 w6431 = (i32)(sizeof a64 / sizeof a64[0]);
        expect(6420, w6420, 4);
        expect(6421, w6421, 4);
        expect(6430, w6430, 4);
        expect(6431, w6431, 4);
    }
    {
        /* Although a65 is declared again at file level later, that third declaration is not yet
           visible, so this block tests the merge with the first declaration only. */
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
        extern char a68[];
        i32 w6820 = (i32)a68[3];
        i32 w6821 = (i32)(sizeof a68 / sizeof a68[0]);
        expect(6820, w6820, 4);
        expect(6821, w6821, 4);
    }
    {
        /* The inner declaration gives the bound itself, so sizeof would work even without a merge.
           The case checks that a repeated, equal bound is accepted and that the block still
           reaches the same object. */
        extern char a69[4];
        i32 w6920 = (i32)a69[3];
        i32 w6921 = (i32)(sizeof a69 / sizeof a69[0]);
        expect(6920, w6920, 4);
        expect(6921, w6921, 4);
    }
    {
        extern char a70[4];
        i32 w7020 = (i32)a70[3];
        i32 w7021 = (i32)(sizeof a70 / sizeof a70[0]);
        expect(7020, w7020, 4);
        expect(7021, w7021, 4);
    }
    {
        extern char a71[4];
        i32 w7120 = (i32)a71[3];
        i32 w7121 = (i32)(sizeof a71 / sizeof a71[0]);
        expect(7120, w7120, 4);
        expect(7121, w7121, 4);
    }
    {
        extern char a72[4];
        i32 w7220 = (i32)a72[3];
        i32 w7221 = (i32)(sizeof a72 / sizeof a72[0]);
        expect(7220, w7220, 4);
        expect(7221, w7221, 4);
    }
    {
        extern char a73[4];
        i32 w7320 = (i32)a73[3];
        i32 w7321 = (i32)(sizeof a73 / sizeof a73[0]);
        /* Within one block the bound is first written and then left out. The values saved before
           this line and those saved after it must be the same, as the second extern cannot make
           the array incomplete again. */
        extern char a73[];
        i32 w7330 = (i32)a73[3];
        i32 w7331 = (i32)(sizeof a73 / sizeof a73[0]);
        expect(7320, w7320, 4);
        expect(7321, w7321, 4);
        expect(7330, w7330, 4);
        expect(7331, w7331, 4);
    }
    {
        extern char a74[4];
        i32 w7420 = (i32)a74[3];
        i32 w7421 = (i32)(sizeof a74 / sizeof a74[0]);
        /* The plainest case of three: the same sized type is declared at file level and twice in
           one block. Repeating an extern in a block is allowed because both have external linkage. */
        extern char a74[4];
        i32 w7430 = (i32)a74[3];
        i32 w7431 = (i32)(sizeof a74 / sizeof a74[0]);
        expect(7420, w7420, 4);
        expect(7421, w7421, 4);
        expect(7430, w7430, 4);
        expect(7431, w7431, 4);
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
}

/* Finishes the block-level cases with a77 and a78, then returns to file-level declarations up to
   a96. */
static void uses_2_5(void)
{
    {
        extern char a77[4];
        i32 w7720 = (i32)a77[3];
        i32 w7721 = (i32)(sizeof a77 / sizeof a77[0]);
        expect(7720, w7720, 4);
        expect(7721, w7721, 4);
    }
    {
        extern char a78[4];
        i32 w7820 = (i32)a78[3];
        i32 w7821 = (i32)(sizeof a78 / sizeof a78[0]);
        expect(7820, w7820, 4);
        expect(7821, w7821, 4);
    }
    /* No block is needed here, since the second declaration of a79 is the tentative definition
       with empty brackets at file level. The visible type is still char[4]. */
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
    expect(9620, (i32)a96[3], 4);
    expect(9621, (i32)(sizeof a96 / sizeof a96[0]), 4);
}

/* Round two for a97 to a116. On the way the source of the values changes: a97 and a98 get theirs
   from the third batch, a99 to a114 from the second, and a115 and a116 from the first. */
static void uses_2_6(void)
{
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
    expect(11620, (i32)a116[3], 4);
    expect(11621, (i32)(sizeof a116 / sizeof a116[0]), 4);
}

/* Round two for a117 to a121, which were defined in full at the start. What is tested is that an
   extern following the definition leaves the known type alone. */
static void uses_2_7(void)
{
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

/* The third batch starts. a1 gets its only initializer here, so the 4 read in rounds one and two
   came from this line, while its bound was known from the second declaration. */
char a1[4] = {1, 2, 3, 4};
/* The brackets are empty although the bound is already known. The four values give char[4] again,
   which matches the second declaration. */
char a2[] = {1, 2, 3, 4};
/* a3 began without a bound and ends without one, but the definition between the two supplied it.
   The final type must therefore keep the size from the middle declaration. */
extern char a3[];
extern char a4[4];
extern A4 a5;
extern AU a6;
/* a7 and a8 are skipped because their third declaration is made inside uses_3_1. This line has no
   initializer, so after the definition of a9 it counts as one more declaration and does not reset
   the contents to zero. */
char a9[];
char a10[4];
extern char a11[];
extern char a12[4];
extern A4 a13;
extern AU a14;
char a17[];
char a18[4];
/* The only bound for a19 came from its first declaration, and two externs with empty brackets have
   followed it. The size must therefore survive two merges in a row. */
extern char a19[];
extern char a20[4];
extern A4 a21;
extern AU a22;
char a25[];
char a26[4];
/* This initializer is what the earlier reads of a27 relied on. The same pair of forms comes back
   at a37, a47 and so on up to a97, and these are the gaps in the list of set_up. */
char a27[4] = {1, 2, 3, 4};
char a28[] = {1, 2, 3, 4};
extern char a29[];
extern char a30[4];
extern A4 a31;
extern AU a32;
char a35[];
char a36[4];
char a37[4] = {1, 2, 3, 4};
char a38[] = {1, 2, 3, 4};
extern char a39[];
extern char a40[4];
extern A4 a41;
extern AU a42;
char a45[];
char a46[4];
char a47[4] = {1, 2, 3, 4};
char a48[] = {1, 2, 3, 4};
extern char a49[];
extern char a50[4];
extern A4 a51;
extern AU a52;
char a55[];
char a56[4];
char a57[4] = {1, 2, 3, 4};
char a58[] = {1, 2, 3, 4};
/* Brings a59 back at file level after its block-level extern. The inner declaration ended with its
   block, so this one merges with the first file-level declaration, which has the bound. */
extern char a59[];
extern char a60[4];
extern A4 a61;
extern AU a62;
/* a63 and a64 have no line here because both of their later declarations stand in one block of
   uses_2_4. The same holds for a73 and a74. */
char a65[];
char a66[4];
/* The block-level extern seen earlier referred to an object that had no initializer yet. It gets
   one here, and the two declarations agree as to type and linkage. */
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
/* From here on the arrays already have their initializer, so this last group consists of
   declarations without one. Adding values to any of them would define the array twice. */
extern char a99[];
extern char a100[4];
extern A4 a101;
extern AU a102;
char a105[];
char a106[4];
extern char a107[];
extern char a108[4];
extern A4 a109;
extern AU a110;
char a113[];
char a114[4];
extern char a115[];
extern char a116[4];
extern A4 a117;
extern AU a118;
/* The last declaration of the sequence for a121: a full definition, an extern and now a tentative
   form, the latter two without a bound. Size and contents both still come from the very first
   line. */
char a121[];

/* Round three starts: the file-level declarations are complete, and the remaining third
   declarations stand in blocks here and in the functions that follow. */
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
    expect(630, (i32)a6[3], 4);
    expect(631, (i32)(sizeof a6 / sizeof a6[0]), 4);
    {
        /* a7 began incomplete and was completed by its definition in the second batch. The block
           merges with this later state, so the size is 4 although neither this line nor the first
           declaration gives one. */
        extern char a7[];
        i32 w730 = (i32)a7[3];
        i32 w731 = (i32)(sizeof a7 / sizeof a7[0]);
        expect(730, w730, 4);
        expect(731, w731, 4);
    }
    {
        /* The bound written here has to match the one that a8 got from its definition. The block
           reads the defined object itself, so element 3 is the 4 from the initializer. */
        extern char a8[4];
        i32 w830 = (i32)a8[3];
        i32 w831 = (i32)(sizeof a8 / sizeof a8[0]);
        expect(830, w830, 4);
        expect(831, w831, 4);
    }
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
    expect(1430, (i32)a14[3], 4);
    expect(1431, (i32)(sizeof a14 / sizeof a14[0]), 4);
    {
        /* The bound that this block inherits was never written as a number: a15 got it from
           counting its four initial values. */
        extern char a15[];
        i32 w1530 = (i32)a15[3];
        i32 w1531 = (i32)(sizeof a15 / sizeof a15[0]);
        expect(1530, w1530, 4);
        expect(1531, w1531, 4);
    }
    {
        extern char a16[4];
        i32 w1630 = (i32)a16[3];
        i32 w1631 = (i32)(sizeof a16 / sizeof a16[0]);
        expect(1630, w1630, 4);
        expect(1631, w1631, 4);
    }
    expect(1730, (i32)a17[3], 4);
    expect(1731, (i32)(sizeof a17 / sizeof a17[0]), 4);
    expect(1830, (i32)a18[3], 4);
    expect(1831, (i32)(sizeof a18 / sizeof a18[0]), 4);
    expect(1930, (i32)a19[3], 4);
    expect(1931, (i32)(sizeof a19 / sizeof a19[0]), 4);
    expect(2030, (i32)a20[3], 4);
    expect(2031, (i32)(sizeof a20 / sizeof a20[0]), 4);
}

/* Round three for a21 to a40, mixing file-level uses with blocks. Each block is separate, so an
   inner extern has no effect on the checks that follow it. */
static void uses_3_2(void)
{
    expect(2130, (i32)a21[3], 4);
    expect(2131, (i32)(sizeof a21 / sizeof a21[0]), 4);
    expect(2230, (i32)a22[3], 4);
    expect(2231, (i32)(sizeof a22 / sizeof a22[0]), 4);
    {
        /* The second declaration of a23 also had empty brackets. The bound thus comes from the
           oldest of the three declarations, by way of the file-level composite type. */
        extern char a23[];
        i32 w2330 = (i32)a23[3];
        i32 w2331 = (i32)(sizeof a23 / sizeof a23[0]);
        expect(2330, w2330, 4);
        expect(2331, w2331, 4);
    }
    {
        extern char a24[4];
        i32 w2430 = (i32)a24[3];
        i32 w2431 = (i32)(sizeof a24 / sizeof a24[0]);
        expect(2430, w2430, 4);
        expect(2431, w2431, 4);
    }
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
    expect(3030, (i32)a30[3], 4);
    expect(3031, (i32)(sizeof a30 / sizeof a30[0]), 4);
    expect(3130, (i32)a31[3], 4);
    expect(3131, (i32)(sizeof a31 / sizeof a31[0]), 4);
    expect(3230, (i32)a32[3], 4);
    expect(3231, (i32)(sizeof a32 / sizeof a32[0]), 4);
    {
        extern char a33[];
        i32 w3330 = (i32)a33[3];
        i32 w3331 = (i32)(sizeof a33 / sizeof a33[0]);
        expect(3330, w3330, 4);
        expect(3331, w3331, 4);
    }
    {
        extern char a34[4];
        i32 w3430 = (i32)a34[3];
        i32 w3431 = (i32)(sizeof a34 / sizeof a34[0]);
        expect(3430, w3430, 4);
        expect(3431, w3431, 4);
    }
    expect(3530, (i32)a35[3], 4);
    expect(3531, (i32)(sizeof a35 / sizeof a35[0]), 4);
    expect(3630, (i32)a36[3], 4);
    expect(3631, (i32)(sizeof a36 / sizeof a36[0]), 4);
    expect(3730, (i32)a37[3], 4);
    expect(3731, (i32)(sizeof a37 / sizeof a37[0]), 4);
    expect(3830, (i32)a38[3], 4);
    expect(3831, (i32)(sizeof a38 / sizeof a38[0]), 4);
    expect(3930, (i32)a39[3], 4);
    expect(3931, (i32)(sizeof a39 / sizeof a39[0]), 4);
    expect(4030, (i32)a40[3], 4);
    expect(4031, (i32)(sizeof a40 / sizeof a40[0]), 4);
}

/* Round three for a41 to a60. For a59 and a60 it also shows that the earlier block-level extern
   left the file-level type usable, as both are checked here outside any block. */
static void uses_3_3(void)
{
    expect(4130, (i32)a41[3], 4);
    expect(4131, (i32)(sizeof a41 / sizeof a41[0]), 4);
    expect(4230, (i32)a42[3], 4);
    expect(4231, (i32)(sizeof a42 / sizeof a42[0]), 4);
    {
        /* The file-level type merged here was last declared through A4, so the bound has to pass
           from a typedef to a declaration that is written out without one. */
        extern char a43[];
        i32 w4330 = (i32)a43[3];
        i32 w4331 = (i32)(sizeof a43 / sizeof a43[0]);
        expect(4330, w4330, 4);
        expect(4331, w4331, 4);
    }
    {
        extern char a44[4];
        i32 w4430 = (i32)a44[3];
        i32 w4431 = (i32)(sizeof a44 / sizeof a44[0]);
        expect(4430, w4430, 4);
        expect(4431, w4431, 4);
    }
    expect(4530, (i32)a45[3], 4);
    expect(4531, (i32)(sizeof a45 / sizeof a45[0]), 4);
    expect(4630, (i32)a46[3], 4);
    expect(4631, (i32)(sizeof a46 / sizeof a46[0]), 4);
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
        /* Both earlier sources leave little to go on: the second declaration used AU and this one
           has empty brackets, so only the first declaration of a53 gives the 4. */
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
}

/* Round three for a61 to a84, leaving out the four arrays a63, a64, a73 and a74. Their round-three
   uses had to be made in uses_2_4, while the block that held both externs was still open. */
static void uses_3_4(void)
{
    expect(6130, (i32)a61[3], 4);
    expect(6131, (i32)(sizeof a61 / sizeof a61[0]), 4);
    expect(6230, (i32)a62[3], 4);
    expect(6231, (i32)(sizeof a62 / sizeof a62[0]), 4);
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
    expect(7030, (i32)a70[3], 4);
    expect(7031, (i32)(sizeof a70 / sizeof a70[0]), 4);
    expect(7130, (i32)a71[3], 4);
    expect(7131, (i32)(sizeof a71 / sizeof a71[0]), 4);
    expect(7230, (i32)a72[3], 4);
    expect(7231, (i32)(sizeof a72 / sizeof a72[0]), 4);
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
        /* The two file-level declarations of a83 are both tentative definitions, the second
           without a bound. The block inherits their composite type, not merely the nearest
           declaration. */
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
}

/* Round three for a85 to a104. It ends with arrays that are fully defined at file level before the
   block names them again. */
static void uses_3_5(void)
{
    expect(8530, (i32)a85[3], 4);
    expect(8531, (i32)(sizeof a85 / sizeof a85[0]), 4);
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
    {
        extern char a93[];
        i32 w9330 = (i32)a93[3];
        i32 w9331 = (i32)(sizeof a93 / sizeof a93[0]);
        expect(9330, w9330, 4);
        expect(9331, w9331, 4);
    }
    {
        extern char a94[4];
        i32 w9430 = (i32)a94[3];
        i32 w9431 = (i32)(sizeof a94 / sizeof a94[0]);
        expect(9430, w9430, 4);
        expect(9431, w9431, 4);
    }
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
    {
        /* By now a103 has both a bound and an initializer, so this extern only refers to it. The
           block must allocate nothing: a new local array would not hold the 4 that is expected. */
        extern char a103[];
        i32 w10330 = (i32)a103[3];
        i32 w10331 = (i32)(sizeof a103 / sizeof a103[0]);
        expect(10330, w10330, 4);
        expect(10331, w10331, 4);
    }
    {
        extern char a104[4];
        i32 w10430 = (i32)a104[3];
        i32 w10431 = (i32)(sizeof a104 / sizeof a104[0]);
        expect(10430, w10430, 4);
        expect(10431, w10431, 4);
    }
}

/* Round three for a105 to a121, the end of the matrix. The last number, 12131, is array 121, round
   3, size check. */
static void uses_3_6(void)
{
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
    expect(11030, (i32)a110[3], 4);
    expect(11031, (i32)(sizeof a110 / sizeof a110[0]), 4);
    {
        extern char a111[];
        i32 w11130 = (i32)a111[3];
        i32 w11131 = (i32)(sizeof a111 / sizeof a111[0]);
        expect(11130, w11130, 4);
        expect(11131, w11131, 4);
    }
    {
        extern char a112[4];
        i32 w11230 = (i32)a112[3];
        i32 w11231 = (i32)(sizeof a112 / sizeof a112[0]);
        expect(11230, w11230, 4);
        expect(11231, w11231, 4);
    }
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
    expect(11830, (i32)a118[3], 4);
    expect(11831, (i32)(sizeof a118 / sizeof a118[0]), 4);
    {
        /* a119 was completed and filled by its first declaration, and its second, like this one,
           has empty brackets. The two later forms must leave the type as it was. */
        extern char a119[];
        i32 w11930 = (i32)a119[3];
        i32 w11931 = (i32)(sizeof a119 / sizeof a119[0]);
        expect(11930, w11930, 4);
        expect(11931, w11931, 4);
    }
    {
        extern char a120[4];
        i32 w12030 = (i32)a120[3];
        i32 w12031 = (i32)(sizeof a120 / sizeof a120[0]);
        expect(12030, w12030, 4);
        expect(12031, w12031, 4);
    }
    expect(12130, (i32)a121[3], 4);
    expect(12131, (i32)(sizeof a121 / sizeof a121[0]), 4);
}

/* Puts a 4 in element 3 of the arrays that have only tentative definitions. Without an initializer
   they start as zeros, so the element checks would otherwise find 0. Only this element is read, so
   the other three stay zero. */
static void set_up(void)
{
    a19[3] = 4;
    a20[3] = 4;
    a21[3] = 4;
    a22[3] = 4;
    a23[3] = 4;
    a24[3] = 4;
    a25[3] = 4;
    a26[3] = 4;
    /* The step from a26 to a29 is intended: a27 and a28 get their values from initializers. The
       same two-number gap recurs in each later group of ten, and a99 onwards needs no line at all. */
    a29[3] = 4;
    a30[3] = 4;
    a31[3] = 4;
    a32[3] = 4;
    a33[3] = 4;
    a34[3] = 4;
    a35[3] = 4;
    a36[3] = 4;
    a39[3] = 4;
    a40[3] = 4;
    a41[3] = 4;
    a42[3] = 4;
    a43[3] = 4;
    a44[3] = 4;
    a45[3] = 4;
    a46[3] = 4;
    a49[3] = 4;
    a50[3] = 4;
    a51[3] = 4;
    a52[3] = 4;
    a53[3] = 4;
    a54[3] = 4;
    a55[3] = 4;
    a56[3] = 4;
    /* a59 is stored through its file-level name but is also read through a block-level extern. The
       value reaches that block only if both names refer to one object. */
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
}

int main(void)
{
    /* Must come before the first round, because round one already reads element 3 of arrays that
       have no initializer. */
    set_up();
    /* The functions change nothing but the two counters, so the results do not depend on their
       order. The calls follow the file, so that failures are printed round by round. */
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
    show("checks", checks);
    /* This line carries the verdict of the run. */
    show("failures", failures);
    /* The exit status is 0 even when uses have failed, so whoever runs the program must read the
       printed counts to tell a pass from a failure. */
    return 0;
}
