/* Every sequence of two and three declarations of an array (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 6: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

/* Tests that an array declared several times has the right type after each declaration, by reading
   its last element and, where the size is known, counting its elements. The text runs in three
   rounds: file-level declarations, then uses_ functions that see the arrays as declared so far, so
   the place of a line in the file is part of the test. A last group of declarations supplies sizes
   and storage still lacking. At run time set_up stores the wanted value in arrays without an
   initializer, then the uses_ functions read them back through expect, which keeps the counters
   main prints. */
typedef i32 FT(i32);
typedef i32 FU();
typedef i32 (*PF)(i32);
typedef i32 (*PU)();
/* A complete type, so a declaration through it brings the size 4 with it, just as one written with
   [4] does. The T forms use it. */
typedef char A4[4];
/* An array type of unknown size, used by the U forms. A size gained from an earlier declaration
   belongs to the identifier and not to the typedef, so after a22 has been declared through AU and
   counts 4 elements, AU is still incomplete for a75 or a2. */
typedef char AU[];
typedef char R3[3];

/* Counts the calls of expect, passed or failed. No loop calls expect, so the total is the number
   of calls written in this file, far below the limit of an i16. */
static i16 checks;
/* Counts the calls whose value was wrong, so 0 beside a non-zero checks means that the run passed. */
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
    /* The use number is sequence * 100 + round * 10 + kind, where kind 0 is the value of element 3
       and kind 1 is the element count. So 9931 is sequence 99 after its third declaration, element
       count. The largest number, 12131, fits the i16 parameter. */
    checks++;
    if (got != want) {
        /* A mismatch is recorded and the run goes on, so one run reports all the wrong uses it
           meets. */
        failures++;
        show("wrong use", use);
        show_hex32("value", (u32)got);
    }
}

/* 45: tN N N */
char a45[];
/* 46: tN N S */
char a46[];
/* 47: tN N T */
char a47[];
/* 48: tN N U */
char a48[];
/* 49: tN N bN */
char a49[];
/* 50: tN N bS */
char a50[];
/* 51: tN N tN */
char a51[];
/* 52: tN N tS */
char a52[];
/* 53: tN N dS */
char a53[];
/* 54: tN N dN */
char a54[];
/* 55: tN S N */
char a55[];
/* 56: tN S S */
char a56[];
/* 57: tN S T */
char a57[];
/* 58: tN S U */
char a58[];
/* 59: tN S bN */
char a59[];
/* 60: tN S bS */
char a60[];
/* 61: tN S tN */
char a61[];
/* 62: tN S tS */
char a62[];
/* 63: tN S dS */
char a63[];
/* 64: tN S dN */
char a64[];
/* 65: tN T N */
char a65[];
/* 66: tN T S */
char a66[];
/* 67: tN T T */
char a67[];
/* 68: tN T U */
char a68[];
/* 69: tN T bN */
char a69[];
/* 70: tN T bS */
char a70[];
/* 71: tN T tN */
char a71[];
/* 72: tN T tS */
char a72[];
/* 73: tN T dS */
char a73[];
/* 74: tN T dN */
char a74[];
/* 75: tN U N */
char a75[];
/* 76: tN U S */
char a76[];
/* 77: tN U T */
char a77[];
/* 78: tN U U */
char a78[];
/* 79: tN U bN */
char a79[];
/* 80: tN U bS */
char a80[];
/* 81: tN U tN */
char a81[];
/* 82: tN U tS */
char a82[];
/* 83: tN U dS */
char a83[];
/* 84: tN U dN */
char a84[];
/* 85: tN bN N */
char a85[];
/* 86: tN bN S */
char a86[];
/* 87: tN bN T */
char a87[];
/* 88: tN bN U */
char a88[];
/* 89: tN bN bN */
char a89[];
/* 90: tN bN bS */
char a90[];
/* 91: tN bN tN */
char a91[];
/* 92: tN bN tS */
char a92[];
/* 93: tN bN dS */
char a93[];
/* 94: tN bN dN */
char a94[];
/* 95: tN bS N */
char a95[];
/* 96: tN bS S */
char a96[];
/* 97: tN bS T */
char a97[];
/* 98: tN bS U */
char a98[];
/* 99: tN bS bN */
char a99[];
/* 100: tN bS bS */
char a100[];
/* 101: tN bS tN */
char a101[];
/* 102: tN bS tS */
char a102[];
/* 103: tN bS dS */
char a103[];
/* 104: tN tN N */
char a104[];
/* 105: tN tN S */
char a105[];
/* 106: tN tN T */
char a106[];
/* 107: tN tN U */
char a107[];
/* 108: tN tN bN */
char a108[];
/* 109: tN tN bS */
char a109[];
/* 110: tN tN tN */
char a110[];
/* 111: tN tN tS */
char a111[];
/* 112: tN tN dS */
char a112[];
/* 113: tN tN dN */
char a113[];
/* 114: tN tS N */
char a114[];
/* 115: tN tS S */
char a115[];
/* 116: tN tS T */
char a116[];
/* 117: tN tS U */
char a117[];
/* 118: tN tS bN */
char a118[];
/* 119: tN tS bS */
char a119[];
/* 120: tN tS tN */
char a120[];
/* 121: tN tS tS */
char a121[];

/* Round 1 for sequences 1 to 10, which begin with a block's extern declaration. No file-level
   declaration of these arrays stands above, so the [4] in the block is the one source of their
   size here. Sequences 1 to 8 have their second declaration in a block too, and it must share the
   block of the first to see it, so their round 2 is checked here as well. */
static void uses_1_1(void)
{
    /* 1: bS bS T */
    {
        extern char a1[4];
        /* The use is the initializer of a local so that it stands between two declarations and is
           compiled with the type held at that point. Moved below the next extern line, it would
           test round 2 under a round 1 number. The value 4 reads the same whether char is signed
           or not. */
        i32 w110 = (i32)a1[3];
        /* The count is 4 / 1 = 4, worked out from the declared type alone, without reading the
           array. */
        i32 w111 = (i32)(sizeof a1 / sizeof a1[0]);
        /* Repeating an extern declaration in the same block is legal because both name one object
           with external linkage and their types are compatible. */
        extern char a1[4];
        i32 w120 = (i32)a1[3];
        i32 w121 = (i32)(sizeof a1 / sizeof a1[0]);
        expect(110, w110, 4);
        expect(111, w111, 4);
        expect(120, w120, 4);
        expect(121, w121, 4);
    }
    /* 2: bS bS U */
    {
        extern char a2[4];
        i32 w210 = (i32)a2[3];
        i32 w211 = (i32)(sizeof a2 / sizeof a2[0]);
        extern char a2[4];
        i32 w220 = (i32)a2[3];
        i32 w221 = (i32)(sizeof a2 / sizeof a2[0]);
        expect(210, w210, 4);
        expect(211, w211, 4);
        expect(220, w220, 4);
        expect(221, w221, 4);
    }
    /* 3: bS bS bN */
    {
        extern char a3[4];
        i32 w310 = (i32)a3[3];
        i32 w311 = (i32)(sizeof a3 / sizeof a3[0]);
        extern char a3[4];
        i32 w320 = (i32)a3[3];
        i32 w321 = (i32)(sizeof a3 / sizeof a3[0]);
        /* This form has no size of its own. The earlier declaration in the block is visible, so
           the composite type is still char[4] and the sizeof two lines down is valid. If the size
           were lost here, that sizeof would be applied to an incomplete type and would not
           compile. */
        extern char a3[];
        i32 w330 = (i32)a3[3];
        i32 w331 = (i32)(sizeof a3 / sizeof a3[0]);
        expect(310, w310, 4);
        expect(311, w311, 4);
        expect(320, w320, 4);
        expect(321, w321, 4);
        expect(330, w330, 4);
        expect(331, w331, 4);
    }
    /* 4: bS bS bS */
    {
        extern char a4[4];
        i32 w410 = (i32)a4[3];
        i32 w411 = (i32)(sizeof a4 / sizeof a4[0]);
        extern char a4[4];
        i32 w420 = (i32)a4[3];
        i32 w421 = (i32)(sizeof a4 / sizeof a4[0]);
        /* Sequences 3 and 4 spend their three declarations inside one block, so rounds 2 and 3
           have no line for them at file level. Their storage comes from the definitions near the
           end of the file. */
        extern char a4[4];
        i32 w430 = (i32)a4[3];
        i32 w431 = (i32)(sizeof a4 / sizeof a4[0]);
        expect(410, w410, 4);
        expect(411, w411, 4);
        expect(420, w420, 4);
        expect(421, w421, 4);
        expect(430, w430, 4);
        expect(431, w431, 4);
    }
    /* 5: bS bS tN */
    {
        extern char a5[4];
        i32 w510 = (i32)a5[3];
        i32 w511 = (i32)(sizeof a5 / sizeof a5[0]);
        extern char a5[4];
        i32 w520 = (i32)a5[3];
        i32 w521 = (i32)(sizeof a5 / sizeof a5[0]);
        expect(510, w510, 4);
        expect(511, w511, 4);
        expect(520, w520, 4);
        expect(521, w521, 4);
    }
    /* 6: bS bS tS */
    {
        extern char a6[4];
        i32 w610 = (i32)a6[3];
        i32 w611 = (i32)(sizeof a6 / sizeof a6[0]);
        extern char a6[4];
        i32 w620 = (i32)a6[3];
        i32 w621 = (i32)(sizeof a6 / sizeof a6[0]);
        expect(610, w610, 4);
        expect(611, w611, 4);
        expect(620, w620, 4);
        expect(621, w621, 4);
    }
    /* 7: bS bS dS */
    {
        extern char a7[4];
        i32 w710 = (i32)a7[3];
        i32 w711 = (i32)(sizeof a7 / sizeof a7[0]);
        extern char a7[4];
        i32 w720 = (i32)a7[3];
        i32 w721 = (i32)(sizeof a7 / sizeof a7[0]);
        expect(710, w710, 4);
        expect(711, w711, 4);
        expect(720, w720, 4);
        expect(721, w721, 4);
    }
    /* 8: bS bS dN */
    {
        extern char a8[4];
        i32 w810 = (i32)a8[3];
        i32 w811 = (i32)(sizeof a8 / sizeof a8[0]);
        extern char a8[4];
        i32 w820 = (i32)a8[3];
        i32 w821 = (i32)(sizeof a8 / sizeof a8[0]);
        expect(810, w810, 4);
        expect(811, w811, 4);
        expect(820, w820, 4);
        expect(821, w821, 4);
    }
    /* 9: bS tN N */
    {
        /* The size given here goes out of scope with the block. The file-level declaration of a9
           that follows in round 2 therefore starts with no size, although both name the same
           object. */
        extern char a9[4];
        i32 w910 = (i32)a9[3];
        i32 w911 = (i32)(sizeof a9 / sizeof a9[0]);
        expect(910, w910, 4);
        expect(911, w911, 4);
    }
    /* 10: bS tN S */
    {
        extern char a10[4];
        i32 w1010 = (i32)a10[3];
        i32 w1011 = (i32)(sizeof a10 / sizeof a10[0]);
        expect(1010, w1010, 4);
        expect(1011, w1011, 4);
    }
    /* 11: bS tN T */
}

/* Round 1 for sequences 11 to 30. The second declaration of these is at file level below, so each
   block holds one declaration and its two uses. */
static void uses_1_2(void)
{
    {
        /* This block is sequence 11. Its label is the last line of the function above, because the
           sequences run on across the split between functions. */
        extern char a11[4];
        i32 w1110 = (i32)a11[3];
        i32 w1111 = (i32)(sizeof a11 / sizeof a11[0]);
        expect(1110, w1110, 4);
        expect(1111, w1111, 4);
    }
    /* 12: bS tN U */
    {
        extern char a12[4];
        i32 w1210 = (i32)a12[3];
        i32 w1211 = (i32)(sizeof a12 / sizeof a12[0]);
        expect(1210, w1210, 4);
        expect(1211, w1211, 4);
    }
    /* 13: bS tN bN */
    {
        extern char a13[4];
        i32 w1310 = (i32)a13[3];
        i32 w1311 = (i32)(sizeof a13 / sizeof a13[0]);
        expect(1310, w1310, 4);
        expect(1311, w1311, 4);
    }
    /* 14: bS tN bS */
    {
        extern char a14[4];
        i32 w1410 = (i32)a14[3];
        i32 w1411 = (i32)(sizeof a14 / sizeof a14[0]);
        expect(1410, w1410, 4);
        expect(1411, w1411, 4);
    }
    /* 15: bS tN tN */
    {
        extern char a15[4];
        i32 w1510 = (i32)a15[3];
        i32 w1511 = (i32)(sizeof a15 / sizeof a15[0]);
        expect(1510, w1510, 4);
        expect(1511, w1511, 4);
    }
    /* 16: bS tN tS */
    {
        extern char a16[4];
        i32 w1610 = (i32)a16[3];
        i32 w1611 = (i32)(sizeof a16 / sizeof a16[0]);
        expect(1610, w1610, 4);
        expect(1611, w1611, 4);
    }
    /* 17: bS tN dS */
    {
        extern char a17[4];
        i32 w1710 = (i32)a17[3];
        i32 w1711 = (i32)(sizeof a17 / sizeof a17[0]);
        expect(1710, w1710, 4);
        expect(1711, w1711, 4);
    }
    /* 18: bS tN dN */
    {
        extern char a18[4];
        i32 w1810 = (i32)a18[3];
        i32 w1811 = (i32)(sizeof a18 / sizeof a18[0]);
        expect(1810, w1810, 4);
        expect(1811, w1811, 4);
    }
    /* 19: bS tS N */
    {
        extern char a19[4];
        i32 w1910 = (i32)a19[3];
        i32 w1911 = (i32)(sizeof a19 / sizeof a19[0]);
        expect(1910, w1910, 4);
        expect(1911, w1911, 4);
    }
    /* 20: bS tS S */
    {
        extern char a20[4];
        i32 w2010 = (i32)a20[3];
        i32 w2011 = (i32)(sizeof a20 / sizeof a20[0]);
        expect(2010, w2010, 4);
        expect(2011, w2011, 4);
    }
    /* 21: bS tS T */
    {
        extern char a21[4];
        i32 w2110 = (i32)a21[3];
        i32 w2111 = (i32)(sizeof a21 / sizeof a21[0]);
        expect(2110, w2110, 4);
        expect(2111, w2111, 4);
    }
    /* 22: bS tS U */
    {
        extern char a22[4];
        i32 w2210 = (i32)a22[3];
        i32 w2211 = (i32)(sizeof a22 / sizeof a22[0]);
        expect(2210, w2210, 4);
        expect(2211, w2211, 4);
    }
    /* 23: bS tS bN */
    {
        extern char a23[4];
        i32 w2310 = (i32)a23[3];
        i32 w2311 = (i32)(sizeof a23 / sizeof a23[0]);
        expect(2310, w2310, 4);
        expect(2311, w2311, 4);
    }
    /* 24: bS tS bS */
    {
        extern char a24[4];
        i32 w2410 = (i32)a24[3];
        i32 w2411 = (i32)(sizeof a24 / sizeof a24[0]);
        expect(2410, w2410, 4);
        expect(2411, w2411, 4);
    }
    /* 25: bS tS tN */
    {
        extern char a25[4];
        i32 w2510 = (i32)a25[3];
        i32 w2511 = (i32)(sizeof a25 / sizeof a25[0]);
        expect(2510, w2510, 4);
        expect(2511, w2511, 4);
    }
    /* 26: bS tS tS */
    {
        extern char a26[4];
        i32 w2610 = (i32)a26[3];
        i32 w2611 = (i32)(sizeof a26 / sizeof a26[0]);
        expect(2610, w2610, 4);
        expect(2611, w2611, 4);
    }
    /* 27: bS tS dS */
    {
        extern char a27[4];
        i32 w2710 = (i32)a27[3];
        i32 w2711 = (i32)(sizeof a27 / sizeof a27[0]);
        expect(2710, w2710, 4);
        expect(2711, w2711, 4);
    }
    /* 28: bS tS dN */
    {
        extern char a28[4];
        i32 w2810 = (i32)a28[3];
        i32 w2811 = (i32)(sizeof a28 / sizeof a28[0]);
        expect(2810, w2810, 4);
        expect(2811, w2811, 4);
    }
    /* 29: bS dS N */
    {
        /* From here to sequence 36 the array is defined with an initializer in round 2. The 4 read
           here comes from that initializer, {1, 2, 3, 4}, and not from set_up. */
        extern char a29[4];
        i32 w2910 = (i32)a29[3];
        i32 w2911 = (i32)(sizeof a29 / sizeof a29[0]);
        expect(2910, w2910, 4);
        expect(2911, w2911, 4);
    }
    /* 30: bS dS S */
    {
        extern char a30[4];
        i32 w3010 = (i32)a30[3];
        i32 w3011 = (i32)(sizeof a30 / sizeof a30[0]);
        expect(3010, w3010, 4);
        expect(3011, w3011, 4);
    }
    /* 31: bS dS T */
}

/* Round 1 for sequences 31 to 56. It ends the sequences that begin in a block and starts those
   that begin with the file-level char name[] lines near the top of the file. */
static void uses_1_3(void)
{
    {
        /* Sequence 31, labelled at the end of the function above. */
        extern char a31[4];
        i32 w3110 = (i32)a31[3];
        i32 w3111 = (i32)(sizeof a31 / sizeof a31[0]);
        expect(3110, w3110, 4);
        expect(3111, w3111, 4);
    }
    /* 32: bS dS U */
    {
        extern char a32[4];
        i32 w3210 = (i32)a32[3];
        i32 w3211 = (i32)(sizeof a32 / sizeof a32[0]);
        expect(3210, w3210, 4);
        expect(3211, w3211, 4);
    }
    /* 33: bS dS bN */
    {
        extern char a33[4];
        i32 w3310 = (i32)a33[3];
        i32 w3311 = (i32)(sizeof a33 / sizeof a33[0]);
        expect(3310, w3310, 4);
        expect(3311, w3311, 4);
    }
    /* 34: bS dS bS */
    {
        extern char a34[4];
        i32 w3410 = (i32)a34[3];
        i32 w3411 = (i32)(sizeof a34 / sizeof a34[0]);
        expect(3410, w3410, 4);
        expect(3411, w3411, 4);
    }
    /* 35: bS dS tN */
    {
        extern char a35[4];
        i32 w3510 = (i32)a35[3];
        i32 w3511 = (i32)(sizeof a35 / sizeof a35[0]);
        expect(3510, w3510, 4);
        expect(3511, w3511, 4);
    }
    /* 36: bS dS tS */
    {
        extern char a36[4];
        i32 w3610 = (i32)a36[3];
        i32 w3611 = (i32)(sizeof a36 / sizeof a36[0]);
        expect(3610, w3610, 4);
        expect(3611, w3611, 4);
    }
    /* 37: bS dN N */
    {
        /* The later definition of a37 leaves its size to be counted from its initializer. That
           count must come to the 4 promised here, or the two declarations would have incompatible
           types. */
        extern char a37[4];
        i32 w3710 = (i32)a37[3];
        i32 w3711 = (i32)(sizeof a37 / sizeof a37[0]);
        expect(3710, w3710, 4);
        expect(3711, w3711, 4);
    }
    /* 38: bS dN S */
    {
        extern char a38[4];
        i32 w3810 = (i32)a38[3];
        i32 w3811 = (i32)(sizeof a38 / sizeof a38[0]);
        expect(3810, w3810, 4);
        expect(3811, w3811, 4);
    }
    /* 39: bS dN T */
    {
        extern char a39[4];
        i32 w3910 = (i32)a39[3];
        i32 w3911 = (i32)(sizeof a39 / sizeof a39[0]);
        expect(3910, w3910, 4);
        expect(3911, w3911, 4);
    }
    /* 40: bS dN U */
    {
        extern char a40[4];
        i32 w4010 = (i32)a40[3];
        i32 w4011 = (i32)(sizeof a40 / sizeof a40[0]);
        expect(4010, w4010, 4);
        expect(4011, w4011, 4);
    }
    /* 41: bS dN bN */
    {
        extern char a41[4];
        i32 w4110 = (i32)a41[3];
        i32 w4111 = (i32)(sizeof a41 / sizeof a41[0]);
        expect(4110, w4110, 4);
        expect(4111, w4111, 4);
    }
    /* 42: bS dN bS */
    {
        extern char a42[4];
        i32 w4210 = (i32)a42[3];
        i32 w4211 = (i32)(sizeof a42 / sizeof a42[0]);
        expect(4210, w4210, 4);
        expect(4211, w4211, 4);
    }
    /* 43: bS dN tN */
    {
        extern char a43[4];
        i32 w4310 = (i32)a43[3];
        i32 w4311 = (i32)(sizeof a43 / sizeof a43[0]);
        expect(4310, w4310, 4);
        expect(4311, w4311, 4);
    }
    /* 44: bS dN tS */
    {
        extern char a44[4];
        i32 w4410 = (i32)a44[3];
        i32 w4411 = (i32)(sizeof a44 / sizeof a44[0]);
        expect(4410, w4410, 4);
        expect(4411, w4411, 4);
    }
    /* From a45 on, the one declaration so far is char name[] at file level, so the type is
       incomplete. Indexing is still allowed, as the element type is known and the array turns into
       a pointer to char. The sizeof operator is not, so there is no use 4511 and none ending in 11
       for the arrays that follow. */
    expect(4510, (i32)a45[3], 4);
    expect(4610, (i32)a46[3], 4);
    expect(4710, (i32)a47[3], 4);
    expect(4810, (i32)a48[3], 4);
    expect(4910, (i32)a49[3], 4);
    expect(5010, (i32)a50[3], 4);
    expect(5110, (i32)a51[3], 4);
    expect(5210, (i32)a52[3], 4);
    expect(5310, (i32)a53[3], 4);
    expect(5410, (i32)a54[3], 4);
    expect(5510, (i32)a55[3], 4);
    expect(5610, (i32)a56[3], 4);
}

/* Round 1 for sequences 57 to 96, still with the size unknown. Element 3 exists at run time
   because a later line of this file gives the array four elements, which the compiler cannot yet
   know here. */
static void uses_1_4(void)
{
    expect(5710, (i32)a57[3], 4);
    expect(5810, (i32)a58[3], 4);
    expect(5910, (i32)a59[3], 4);
    expect(6010, (i32)a60[3], 4);
    expect(6110, (i32)a61[3], 4);
    expect(6210, (i32)a62[3], 4);
    expect(6310, (i32)a63[3], 4);
    expect(6410, (i32)a64[3], 4);
    expect(6510, (i32)a65[3], 4);
    expect(6610, (i32)a66[3], 4);
    expect(6710, (i32)a67[3], 4);
    expect(6810, (i32)a68[3], 4);
    expect(6910, (i32)a69[3], 4);
    expect(7010, (i32)a70[3], 4);
    expect(7110, (i32)a71[3], 4);
    expect(7210, (i32)a72[3], 4);
    expect(7310, (i32)a73[3], 4);
    expect(7410, (i32)a74[3], 4);
    expect(7510, (i32)a75[3], 4);
    expect(7610, (i32)a76[3], 4);
    expect(7710, (i32)a77[3], 4);
    expect(7810, (i32)a78[3], 4);
    expect(7910, (i32)a79[3], 4);
    expect(8010, (i32)a80[3], 4);
    expect(8110, (i32)a81[3], 4);
    expect(8210, (i32)a82[3], 4);
    expect(8310, (i32)a83[3], 4);
    expect(8410, (i32)a84[3], 4);
    expect(8510, (i32)a85[3], 4);
    expect(8610, (i32)a86[3], 4);
    expect(8710, (i32)a87[3], 4);
    expect(8810, (i32)a88[3], 4);
    expect(8910, (i32)a89[3], 4);
    expect(9010, (i32)a90[3], 4);
    expect(9110, (i32)a91[3], 4);
    expect(9210, (i32)a92[3], 4);
    expect(9310, (i32)a93[3], 4);
    expect(9410, (i32)a94[3], 4);
    expect(9510, (i32)a95[3], 4);
    expect(9610, (i32)a96[3], 4);
}

/* Round 1 for sequences 97 to 121, the last functions to see just the first declarations. It has
   to stay above the next group of declarations, which would otherwise give some of these arrays a
   size. */
static void uses_1_5(void)
{
    expect(9710, (i32)a97[3], 4);
    expect(9810, (i32)a98[3], 4);
    expect(9910, (i32)a99[3], 4);
    expect(10010, (i32)a100[3], 4);
    expect(10110, (i32)a101[3], 4);
    expect(10210, (i32)a102[3], 4);
    expect(10310, (i32)a103[3], 4);
    expect(10410, (i32)a104[3], 4);
    expect(10510, (i32)a105[3], 4);
    expect(10610, (i32)a106[3], 4);
    expect(10710, (i32)a107[3], 4);
    expect(10810, (i32)a108[3], 4);
    expect(10910, (i32)a109[3], 4);
    expect(11010, (i32)a110[3], 4);
    expect(11110, (i32)a111[3], 4);
    expect(11210, (i32)a112[3], 4);
    expect(11310, (i32)a113[3], 4);
    expect(11410, (i32)a114[3], 4);
    expect(11510, (i32)a115[3], 4);
    expect(11610, (i32)a116[3], 4);
    expect(11710, (i32)a117[3], 4);
    expect(11810, (i32)a118[3], 4);
    expect(11910, (i32)a119[3], 4);
    expect(12010, (i32)a120[3], 4);
    expect(12110, (i32)a121[3], 4);
}

/* The round 2 declarations at file level start here. Sequences 9 to 18 said [4] in a block that
   has ended, so these tentative definitions leave the type incomplete. They cannot be made static,
   as a tentative definition with internal linkage must have a complete type. */
char a9[];
char a10[];
char a11[];
char a12[];
char a13[];
char a14[];
char a15[];
char a16[];
char a17[];
char a18[];
/* A tentative definition with a size makes the type complete at file level, whatever the earlier
   block said. It also reserves zeroed storage unless an initialized definition follows, as it does
   for a27 and a28. */
char a19[4];
char a20[4];
char a21[4];
char a22[4];
char a23[4];
char a24[4];
char a25[4];
char a26[4];
char a27[4];
char a28[4];
/* A full definition. An array may have one definition with an initializer, so the third
   declaration of these sequences takes some other form. */
char a29[4] = {1, 2, 3, 4};
char a30[4] = {1, 2, 3, 4};
char a31[4] = {1, 2, 3, 4};
char a32[4] = {1, 2, 3, 4};
char a33[4] = {1, 2, 3, 4};
char a34[4] = {1, 2, 3, 4};
char a35[4] = {1, 2, 3, 4};
char a36[4] = {1, 2, 3, 4};
/* The size is counted from the initializer: four values give char[4]. From here on the type is as
   complete as if [4] had been written. */
char a37[] = {1, 2, 3, 4};
char a38[] = {1, 2, 3, 4};
char a39[] = {1, 2, 3, 4};
char a40[] = {1, 2, 3, 4};
char a41[] = {1, 2, 3, 4};
char a42[] = {1, 2, 3, 4};
char a43[] = {1, 2, 3, 4};
char a44[] = {1, 2, 3, 4};
/* Joining two declarations without a size gives no size, so sequences 45 to 54 go through round 2
   with incomplete types. */
extern char a45[];
extern char a46[];
extern char a47[];
extern char a48[];
extern char a49[];
extern char a50[];
extern char a51[];
extern char a52[];
extern char a53[];
extern char a54[];
/* The extern declaration completes the type that the tentative definition near the top left open.
   Together they also define the array: at the end of the file the tentative definition takes the
   composite type char[4], so a55 to a64 need no further line for storage. */
extern char a55[4];
extern char a56[4];
extern char a57[4];
extern char a58[4];
extern char a59[4];
extern char a60[4];
extern char a61[4];
extern char a62[4];
extern char a63[4];
extern char a64[4];
/* The same completion as in the group above, with the size arriving through the typedef A4. */
extern A4 a65;
extern A4 a66;
extern A4 a67;
extern A4 a68;
extern A4 a69;
extern A4 a70;
extern A4 a71;
extern A4 a72;
extern A4 a73;
extern A4 a74;
/* AU brings no size and none was known before, so a75 to a84 stay incomplete. Sequences 85 to 103
   are absent from this group because their second declaration is in a block in uses_2_4. */
extern AU a75;
extern AU a76;
extern AU a77;
extern AU a78;
extern AU a79;
extern AU a80;
extern AU a81;
extern AU a82;
extern AU a83;
extern AU a84;
/* A tentative definition may be repeated. The second one here adds neither a size nor a second
   object. */
char a104[];
char a105[];
char a106[];
char a107[];
char a108[];
char a109[];
char a110[];
char a111[];
char a112[];
char a113[];
/* The second tentative definition supplies the size that the first one lacked, and both still
   stand for one array. */
char a114[4];
char a115[4];
char a116[4];
char a117[4];
char a118[4];
char a119[4];
char a120[4];
char a121[4];

/* Round 2 for sequences 9 to 33. Sequences 1 to 8 are not here, as their second declaration was
   checked in uses_1_1. */
static void uses_2_1(void)
{
    /* There is no 921 beside this use. The size 4 was known in the block of uses_1_1 and is not
       visible here, so sizeof a9 would not compile. */
    expect(920, (i32)a9[3], 4);
    expect(1020, (i32)a10[3], 4);
    expect(1120, (i32)a11[3], 4);
    expect(1220, (i32)a12[3], 4);
    expect(1320, (i32)a13[3], 4);
    expect(1420, (i32)a14[3], 4);
    expect(1520, (i32)a15[3], 4);
    expect(1620, (i32)a16[3], 4);
    expect(1720, (i32)a17[3], 4);
    expect(1820, (i32)a18[3], 4);
    expect(1920, (i32)a19[3], 4);
    /* a19 has its size from its own file-level declaration, so from here on both kinds of use
       appear. */
    expect(1921, (i32)(sizeof a19 / sizeof a19[0]), 4);
    expect(2020, (i32)a20[3], 4);
    expect(2021, (i32)(sizeof a20 / sizeof a20[0]), 4);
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
}

/* Round 2 for sequences 34 to 58, crossing from the complete arrays through a44 to the incomplete
   ones from a45 and back to complete ones at a55. */
static void uses_2_2(void)
{
    expect(3420, (i32)a34[3], 4);
    expect(3421, (i32)(sizeof a34 / sizeof a34[0]), 4);
    expect(3520, (i32)a35[3], 4);
    expect(3521, (i32)(sizeof a35 / sizeof a35[0]), 4);
    expect(3620, (i32)a36[3], 4);
    expect(3621, (i32)(sizeof a36 / sizeof a36[0]), 4);
    expect(3720, (i32)a37[3], 4);
    /* Tests the size counted from an initializer. A compiler that kept a37 as char[] after its
       definition would reject this line. */
    expect(3721, (i32)(sizeof a37 / sizeof a37[0]), 4);
    expect(3820, (i32)a38[3], 4);
    expect(3821, (i32)(sizeof a38 / sizeof a38[0]), 4);
    expect(3920, (i32)a39[3], 4);
    expect(3921, (i32)(sizeof a39 / sizeof a39[0]), 4);
    expect(4020, (i32)a40[3], 4);
    expect(4021, (i32)(sizeof a40 / sizeof a40[0]), 4);
    expect(4120, (i32)a41[3], 4);
    expect(4121, (i32)(sizeof a41 / sizeof a41[0]), 4);
    expect(4220, (i32)a42[3], 4);
    expect(4221, (i32)(sizeof a42 / sizeof a42[0]), 4);
    expect(4320, (i32)a43[3], 4);
    expect(4321, (i32)(sizeof a43 / sizeof a43[0]), 4);
    expect(4420, (i32)a44[3], 4);
    expect(4421, (i32)(sizeof a44 / sizeof a44[0]), 4);
    /* a45 to a54 have been declared twice without a size, so the element value is again all that
       can be checked. */
    expect(4520, (i32)a45[3], 4);
    expect(4620, (i32)a46[3], 4);
    expect(4720, (i32)a47[3], 4);
    expect(4820, (i32)a48[3], 4);
    expect(4920, (i32)a49[3], 4);
    expect(5020, (i32)a50[3], 4);
    expect(5120, (i32)a51[3], 4);
    expect(5220, (i32)a52[3], 4);
    expect(5320, (i32)a53[3], 4);
    expect(5420, (i32)a54[3], 4);
    expect(5520, (i32)a55[3], 4);
    /* The first use of sizeof on an array that began as char name[] at file level. Its size came
       from the extern declaration alone. */
    expect(5521, (i32)(sizeof a55 / sizeof a55[0]), 4);
    expect(5620, (i32)a56[3], 4);
    expect(5621, (i32)(sizeof a56 / sizeof a56[0]), 4);
    expect(5720, (i32)a57[3], 4);
    expect(5721, (i32)(sizeof a57 / sizeof a57[0]), 4);
    expect(5820, (i32)a58[3], 4);
    expect(5821, (i32)(sizeof a58 / sizeof a58[0]), 4);
}

/* Round 2 for sequences 59 to 82. */
static void uses_2_3(void)
{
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
    /* The size came in through A4 here, so this checks that a typedef completes the array in the
       same way as a written [4]. */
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
    /* Redeclared through AU, these still have no size, so the uses ending in 21 stop at a74 and
       return with the blocks of sequence 95. */
    expect(7520, (i32)a75[3], 4);
    expect(7620, (i32)a76[3], 4);
    expect(7720, (i32)a77[3], 4);
    expect(7820, (i32)a78[3], 4);
    expect(7920, (i32)a79[3], 4);
    expect(8020, (i32)a80[3], 4);
    expect(8120, (i32)a81[3], 4);
    expect(8220, (i32)a82[3], 4);
}

/* Round 2 for sequences 83 to 106. In sequences 85 to 103 the second declaration is in a block and
   meets a file-level char name[] that is visible above it. */
static void uses_2_4(void)
{
    expect(8320, (i32)a83[3], 4);
    expect(8420, (i32)a84[3], 4);
    {
        /* Neither the block's declaration nor the visible file-level one has a size, so the array
           is still incomplete inside the block. */
        extern char a85[];
        i32 w8520 = (i32)a85[3];
        expect(8520, w8520, 4);
    }
    {
        extern char a86[];
        i32 w8620 = (i32)a86[3];
        expect(8620, w8620, 4);
    }
    {
        extern char a87[];
        i32 w8720 = (i32)a87[3];
        expect(8720, w8720, 4);
    }
    {
        extern char a88[];
        i32 w8820 = (i32)a88[3];
        expect(8820, w8820, 4);
    }
    {
        extern char a89[];
        i32 w8920 = (i32)a89[3];
        /* The third declaration stands in the same block as the second, so round 3 of sequences 89
           and 90 is checked here and is not found among the uses_3_ functions. */
        extern char a89[];
        i32 w8930 = (i32)a89[3];
        expect(8920, w8920, 4);
        expect(8930, w8930, 4);
    }
    {
        extern char a90[];
        i32 w9020 = (i32)a90[3];
        /* The type becomes complete halfway through the block. Above this line sizeof a90 would be
           an error, which is why 9021 is absent, and below it the count is 4. */
        extern char a90[4];
        i32 w9030 = (i32)a90[3];
        i32 w9031 = (i32)(sizeof a90 / sizeof a90[0]);
        expect(9020, w9020, 4);
        expect(9030, w9030, 4);
        expect(9031, w9031, 4);
    }
    {
        extern char a91[];
        i32 w9120 = (i32)a91[3];
        expect(9120, w9120, 4);
    }
    {
        extern char a92[];
        i32 w9220 = (i32)a92[3];
        expect(9220, w9220, 4);
    }
    {
        extern char a93[];
        i32 w9320 = (i32)a93[3];
        expect(9320, w9320, 4);
    }
    {
        extern char a94[];
        i32 w9420 = (i32)a94[3];
        expect(9420, w9420, 4);
    }
    {
        /* The block's [4] is joined to the file-level char[], so the array is complete until the
           block ends. At file level a95 remains without a size. */
        extern char a95[4];
        i32 w9520 = (i32)a95[3];
        i32 w9521 = (i32)(sizeof a95 / sizeof a95[0]);
        expect(9520, w9520, 4);
        expect(9521, w9521, 4);
    }
    {
        extern char a96[4];
        i32 w9620 = (i32)a96[3];
        i32 w9621 = (i32)(sizeof a96 / sizeof a96[0]);
        expect(9620, w9620, 4);
        expect(9621, w9621, 4);
    }
    {
        extern char a97[4];
        i32 w9720 = (i32)a97[3];
        i32 w9721 = (i32)(sizeof a97 / sizeof a97[0]);
        expect(9720, w9720, 4);
        expect(9721, w9721, 4);
    }
    {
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
        /* Three declarations are in play: char[] at file level, then [4] and [] in this block. The
           one just above is the visible one and its type is already the composite char[4], so 9931
           expects 4. */
        extern char a99[];
        i32 w9930 = (i32)a99[3];
        i32 w9931 = (i32)(sizeof a99 / sizeof a99[0]);
        expect(9920, w9920, 4);
        expect(9921, w9921, 4);
        expect(9930, w9930, 4);
        expect(9931, w9931, 4);
    }
    {
        extern char a100[4];
        i32 w10020 = (i32)a100[3];
        i32 w10021 = (i32)(sizeof a100 / sizeof a100[0]);
        /* Equal sizes join without change. This is the last sequence here with two declarations in
           one block. */
        extern char a100[4];
        i32 w10030 = (i32)a100[3];
        i32 w10031 = (i32)(sizeof a100 / sizeof a100[0]);
        expect(10020, w10020, 4);
        expect(10021, w10021, 4);
        expect(10030, w10030, 4);
        expect(10031, w10031, 4);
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
    {
        extern char a103[4];
        i32 w10320 = (i32)a103[3];
        i32 w10321 = (i32)(sizeof a103 / sizeof a103[0]);
        expect(10320, w10320, 4);
        expect(10321, w10321, 4);
    }
    /* Back at file level, a104 has two tentative definitions and no size, so it gets the value
       check alone. */
    expect(10420, (i32)a104[3], 4);
    expect(10520, (i32)a105[3], 4);
    expect(10620, (i32)a106[3], 4);
}

/* Round 2 for sequences 107 to 121, ending the second round. It has to stay above the next
   declarations, which complete a111 to a113 among others. */
static void uses_2_5(void)
{
    expect(10720, (i32)a107[3], 4);
    expect(10820, (i32)a108[3], 4);
    expect(10920, (i32)a109[3], 4);
    expect(11020, (i32)a110[3], 4);
    expect(11120, (i32)a111[3], 4);
    expect(11220, (i32)a112[3], 4);
    expect(11320, (i32)a113[3], 4);
    expect(11420, (i32)a114[3], 4);
    /* a114 was completed by its second tentative definition, so the count is checked from here to
       a121. */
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

/* The round 3 declarations at file level start here. Numbers left out, such as 3, 13 or 23, have
   their third declaration in a block. For a1 this is the first declaration at file level, so its
   size must come from A4, as the blocks of uses_1_1 have ended. */
extern A4 a1;
/* With no earlier file-level declaration to join, AU leaves a2 without a size, although both of
   its block declarations said [4]. */
extern AU a2;
char a5[];
char a6[4];
char a7[4] = {1, 2, 3, 4};
char a8[] = {1, 2, 3, 4};
extern char a9[];
/* Completes a10 at file level for the first time, so it needs no entry in the last group of
   definitions. */
extern char a10[4];
extern A4 a11;
extern AU a12;
char a15[];
char a16[4];
char a17[4] = {1, 2, 3, 4};
char a18[] = {1, 2, 3, 4};
/* The sizes now run the other way: a19 already has [4], and a later declaration without a size
   must not take it away. */
extern char a19[];
extern char a20[4];
extern A4 a21;
extern AU a22;
char a25[];
char a26[4];
/* An initialized definition may follow a tentative one. The tentative line then counts as a plain
   declaration, and the values are those of the initializer. */
char a27[4] = {1, 2, 3, 4};
char a28[] = {1, 2, 3, 4};
extern char a29[];
extern char a30[4];
extern A4 a31;
extern AU a32;
/* A tentative definition after the initialized one acts as a redeclaration. It neither clears the
   array nor drops its size, so a35[3] has to stay 4. set_up does not write to a35, so a compiler
   that zeroed it here would be caught by use 3530. */
char a35[];
char a36[4];
extern char a37[];
extern char a38[4];
extern A4 a39;
extern AU a40;
/* The same rule as for a35, with a size that was first counted from an initializer. */
char a43[];
char a44[4];
extern char a45[];
extern char a46[4];
extern A4 a47;
extern AU a48;
char a51[];
char a52[4];
char a53[4] = {1, 2, 3, 4};
/* a54 had no size through two declarations and takes it from the four values here, which also
   define it. */
char a54[] = {1, 2, 3, 4};
extern char a55[];
extern char a56[4];
extern A4 a57;
extern AU a58;
char a61[];
char a62[4];
char a63[4] = {1, 2, 3, 4};
char a64[] = {1, 2, 3, 4};
extern char a65[];
extern char a66[4];
extern A4 a67;
extern AU a68;
char a71[];
char a72[4];
char a73[4] = {1, 2, 3, 4};
char a74[] = {1, 2, 3, 4};
extern char a75[];
extern char a76[4];
extern A4 a77;
extern AU a78;
char a81[];
char a82[4];
char a83[4] = {1, 2, 3, 4};
char a84[] = {1, 2, 3, 4};
extern char a85[];
extern char a86[4];
extern A4 a87;
extern AU a88;
char a91[];
char a92[4];
char a93[4] = {1, 2, 3, 4};
char a94[] = {1, 2, 3, 4};
extern char a95[];
extern char a96[4];
extern A4 a97;
extern AU a98;
char a101[];
char a102[4];
char a103[4] = {1, 2, 3, 4};
extern char a104[];
extern char a105[4];
extern A4 a106;
extern AU a107;
char a110[];
char a111[4];
char a112[4] = {1, 2, 3, 4};
char a113[] = {1, 2, 3, 4};
extern char a114[];
extern char a115[4];
extern A4 a116;
extern AU a117;
char a120[];
char a121[4];

/* Round 3 for sequences 1 to 25, leaving out 3 and 4, which were finished in uses_1_1. From here
   the uses test the composite of up to three declarations. */
static void uses_3_1(void)
{
    expect(130, (i32)a1[3], 4);
    expect(131, (i32)(sizeof a1 / sizeof a1[0]), 4);
    /* There is no 231, because at file level a2 is known as AU and nothing more. */
    expect(230, (i32)a2[3], 4);
    expect(530, (i32)a5[3], 4);
    expect(630, (i32)a6[3], 4);
    expect(631, (i32)(sizeof a6 / sizeof a6[0]), 4);
    expect(730, (i32)a7[3], 4);
    expect(731, (i32)(sizeof a7 / sizeof a7[0]), 4);
    expect(830, (i32)a8[3], 4);
    expect(831, (i32)(sizeof a8 / sizeof a8[0]), 4);
    expect(930, (i32)a9[3], 4);
    expect(1030, (i32)a10[3], 4);
    /* The size comes from the third declaration, after a tentative one without a size. In round 2
       this array could not be measured, so 1021 does not exist while 1031 does. */
    expect(1031, (i32)(sizeof a10 / sizeof a10[0]), 4);
    expect(1130, (i32)a11[3], 4);
    expect(1131, (i32)(sizeof a11 / sizeof a11[0]), 4);
    expect(1230, (i32)a12[3], 4);
    {
        /* The visible file-level declaration is char a13[], so this block has no size to inherit.
           Compare a23 below, where the same form does have one. */
        extern char a13[];
        i32 w1330 = (i32)a13[3];
        expect(1330, w1330, 4);
    }
    {
        /* Completes a14 inside this block and nowhere else. The file-level type stays open, which
           is why a14 appears in the last group of definitions. */
        extern char a14[4];
        i32 w1430 = (i32)a14[3];
        i32 w1431 = (i32)(sizeof a14 / sizeof a14[0]);
        expect(1430, w1430, 4);
        expect(1431, w1431, 4);
    }
    expect(1530, (i32)a15[3], 4);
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
    expect(2130, (i32)a21[3], 4);
    expect(2131, (i32)(sizeof a21 / sizeof a21[0]), 4);
    expect(2230, (i32)a22[3], 4);
    expect(2231, (i32)(sizeof a22 / sizeof a22[0]), 4);
    {
        /* A block declaration without a size takes the 4 from the visible file-level char a23[4].
           This tests that the composite type is formed across scopes and not just between lines of
           the same scope. */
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
}

/* Round 3 for sequences 26 to 45 and the value check of 46. Until a44 the arrays had their size
   after round 2, so these lines check that the third declaration keeps it. */
static void uses_3_2(void)
{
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
        /* The size inherited here comes from an initialized definition, where for a23 it came from
           a tentative one. */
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
    /* Checks that the tentative char a35[] placed after the definition left the size at 4. The
       line above does the same for its contents. */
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
    {
        /* Here the inherited 4 was itself counted from an initializer, so two steps must both be
           right: the count at the definition, and its transfer into the block. */
        extern char a41[];
        i32 w4130 = (i32)a41[3];
        i32 w4131 = (i32)(sizeof a41 / sizeof a41[0]);
        expect(4130, w4130, 4);
        expect(4131, w4131, 4);
    }
    {
        extern char a42[4];
        i32 w4230 = (i32)a42[3];
        i32 w4231 = (i32)(sizeof a42 / sizeof a42[0]);
        expect(4230, w4230, 4);
        expect(4231, w4231, 4);
    }
    expect(4330, (i32)a43[3], 4);
    expect(4331, (i32)(sizeof a43 / sizeof a43[0]), 4);
    expect(4430, (i32)a44[3], 4);
    expect(4431, (i32)(sizeof a44 / sizeof a44[0]), 4);
    /* After three declarations without a size a45 is still incomplete, so 4531 is absent. */
    expect(4530, (i32)a45[3], 4);
    expect(4630, (i32)a46[3], 4);
}

/* Round 3 from the element count of sequence 46 to sequence 67. */
static void uses_3_3(void)
{
    /* The partner of 4630, the last check of the function above. The split between functions falls
       inside the pair. */
    expect(4631, (i32)(sizeof a46 / sizeof a46[0]), 4);
    expect(4730, (i32)a47[3], 4);
    expect(4731, (i32)(sizeof a47 / sizeof a47[0]), 4);
    expect(4830, (i32)a48[3], 4);
    {
        /* Three declarations without a size, two at file level and this one, give no size, so the
           value alone is checked. */
        extern char a49[];
        i32 w4930 = (i32)a49[3];
        expect(4930, w4930, 4);
    }
    {
        /* The size is known from this line to the end of the block. At file level a50 gets its
           size in the last group. */
        extern char a50[4];
        i32 w5030 = (i32)a50[3];
        i32 w5031 = (i32)(sizeof a50 / sizeof a50[0]);
        expect(5030, w5030, 4);
        expect(5031, w5031, 4);
    }
    expect(5130, (i32)a51[3], 4);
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
    expect(5731, (i32)(sizeof a57 / sizeof a57[0]), 4);
    expect(5830, (i32)a58[3], 4);
    expect(5831, (i32)(sizeof a58 / sizeof a58[0]), 4);
    {
        /* a59 was completed by an extern declaration, and this block inherits that size in the
           same way as from a definition. */
        extern char a59[];
        i32 w5930 = (i32)a59[3];
        i32 w5931 = (i32)(sizeof a59 / sizeof a59[0]);
        expect(5930, w5930, 4);
        expect(5931, w5931, 4);
    }
    {
        extern char a60[4];
        i32 w6030 = (i32)a60[3];
        i32 w6031 = (i32)(sizeof a60 / sizeof a60[0]);
        expect(6030, w6030, 4);
        expect(6031, w6031, 4);
    }
    expect(6130, (i32)a61[3], 4);
    expect(6131, (i32)(sizeof a61 / sizeof a61[0]), 4);
    expect(6230, (i32)a62[3], 4);
    expect(6231, (i32)(sizeof a62 / sizeof a62[0]), 4);
    expect(6330, (i32)a63[3], 4);
    expect(6331, (i32)(sizeof a63 / sizeof a63[0]), 4);
    expect(6430, (i32)a64[3], 4);
    expect(6431, (i32)(sizeof a64 / sizeof a64[0]), 4);
    expect(6530, (i32)a65[3], 4);
    expect(6531, (i32)(sizeof a65 / sizeof a65[0]), 4);
    expect(6630, (i32)a66[3], 4);
    expect(6631, (i32)(sizeof a66 / sizeof a66[0]), 4);
    expect(6730, (i32)a67[3], 4);
    expect(6731, (i32)(sizeof a67 / sizeof a67[0]), 4);
}

/* Round 3 from sequence 68 to the value check of 93. The numbers step from 88 to 91 because 89 and
   90 were finished in uses_2_4. */
static void uses_3_4(void)
{
    expect(6830, (i32)a68[3], 4);
    expect(6831, (i32)(sizeof a68 / sizeof a68[0]), 4);
    {
        /* The 4 inherited here reached the file-level type through A4. */
        extern char a69[];
        i32 w6930 = (i32)a69[3];
        i32 w6931 = (i32)(sizeof a69 / sizeof a69[0]);
        expect(6930, w6930, 4);
        expect(6931, w6931, 4);
    }
    {
        extern char a70[4];
        i32 w7030 = (i32)a70[3];
        i32 w7031 = (i32)(sizeof a70 / sizeof a70[0]);
        expect(7030, w7030, 4);
        expect(7031, w7031, 4);
    }
    expect(7130, (i32)a71[3], 4);
    expect(7131, (i32)(sizeof a71 / sizeof a71[0]), 4);
    expect(7230, (i32)a72[3], 4);
    expect(7231, (i32)(sizeof a72 / sizeof a72[0]), 4);
    expect(7330, (i32)a73[3], 4);
    expect(7331, (i32)(sizeof a73 / sizeof a73[0]), 4);
    expect(7430, (i32)a74[3], 4);
    expect(7431, (i32)(sizeof a74 / sizeof a74[0]), 4);
    expect(7530, (i32)a75[3], 4);
    expect(7630, (i32)a76[3], 4);
    expect(7631, (i32)(sizeof a76 / sizeof a76[0]), 4);
    expect(7730, (i32)a77[3], 4);
    expect(7731, (i32)(sizeof a77 / sizeof a77[0]), 4);
    expect(7830, (i32)a78[3], 4);
    {
        extern char a79[];
        i32 w7930 = (i32)a79[3];
        expect(7930, w7930, 4);
    }
    {
        /* Earlier file-level declarations of a80 were char[] and AU, so this line is the first to
           give it a size. */
        extern char a80[4];
        i32 w8030 = (i32)a80[3];
        i32 w8031 = (i32)(sizeof a80 / sizeof a80[0]);
        expect(8030, w8030, 4);
        expect(8031, w8031, 4);
    }
    expect(8130, (i32)a81[3], 4);
    expect(8230, (i32)a82[3], 4);
    expect(8231, (i32)(sizeof a82 / sizeof a82[0]), 4);
    expect(8330, (i32)a83[3], 4);
    expect(8331, (i32)(sizeof a83 / sizeof a83[0]), 4);
    expect(8430, (i32)a84[3], 4);
    expect(8431, (i32)(sizeof a84 / sizeof a84[0]), 4);
    expect(8530, (i32)a85[3], 4);
    expect(8630, (i32)a86[3], 4);
    expect(8631, (i32)(sizeof a86 / sizeof a86[0]), 4);
    expect(8730, (i32)a87[3], 4);
    expect(8731, (i32)(sizeof a87 / sizeof a87[0]), 4);
    expect(8830, (i32)a88[3], 4);
    expect(9130, (i32)a91[3], 4);
    expect(9230, (i32)a92[3], 4);
    expect(9231, (i32)(sizeof a92 / sizeof a92[0]), 4);
    expect(9330, (i32)a93[3], 4);
}

/* Round 3 from the element count of sequence 93 to sequence 118. Sequences 99 and 100 are absent,
   as both of their later declarations shared a block in uses_2_4. */
static void uses_3_5(void)
{
    expect(9331, (i32)(sizeof a93 / sizeof a93[0]), 4);
    expect(9430, (i32)a94[3], 4);
    expect(9431, (i32)(sizeof a94 / sizeof a94[0]), 4);
    /* a95 was complete inside its block in round 2, yet at file level it has been declared twice
       as char[], so no 9531 follows. */
    expect(9530, (i32)a95[3], 4);
    expect(9630, (i32)a96[3], 4);
    expect(9631, (i32)(sizeof a96 / sizeof a96[0]), 4);
    expect(9730, (i32)a97[3], 4);
    expect(9731, (i32)(sizeof a97 / sizeof a97[0]), 4);
    expect(9830, (i32)a98[3], 4);
    expect(10130, (i32)a101[3], 4);
    expect(10230, (i32)a102[3], 4);
    expect(10231, (i32)(sizeof a102 / sizeof a102[0]), 4);
    expect(10330, (i32)a103[3], 4);
    expect(10331, (i32)(sizeof a103 / sizeof a103[0]), 4);
    expect(10430, (i32)a104[3], 4);
    expect(10530, (i32)a105[3], 4);
    expect(10531, (i32)(sizeof a105 / sizeof a105[0]), 4);
    expect(10630, (i32)a106[3], 4);
    expect(10631, (i32)(sizeof a106 / sizeof a106[0]), 4);
    expect(10730, (i32)a107[3], 4);
    {
        extern char a108[];
        i32 w10830 = (i32)a108[3];
        expect(10830, w10830, 4);
    }
    {
        /* The file-level tentative definitions of a109 had no size, so 10931 depends on this line. */
        extern char a109[4];
        i32 w10930 = (i32)a109[3];
        i32 w10931 = (i32)(sizeof a109 / sizeof a109[0]);
        expect(10930, w10930, 4);
        expect(10931, w10931, 4);
    }
    expect(11030, (i32)a110[3], 4);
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
    expect(11630, (i32)a116[3], 4);
    expect(11631, (i32)(sizeof a116 / sizeof a116[0]), 4);
    expect(11730, (i32)a117[3], 4);
    expect(11731, (i32)(sizeof a117 / sizeof a117[0]), 4);
    {
        /* The inherited size here was supplied by the second of two tentative definitions. */
        extern char a118[];
        i32 w11830 = (i32)a118[3];
        i32 w11831 = (i32)(sizeof a118 / sizeof a118[0]);
        expect(11830, w11830, 4);
        expect(11831, w11831, 4);
    }
}

/* Round 3 for sequences 119 to 121, the last of the uses. */
static void uses_3_6(void)
{
    {
        extern char a119[4];
        i32 w11930 = (i32)a119[3];
        i32 w11931 = (i32)(sizeof a119 / sizeof a119[0]);
        expect(11930, w11930, 4);
        expect(11931, w11931, 4);
    }
    expect(12030, (i32)a120[3], 4);
    /* a120 was declared as [], [4] and [] again, each time as a tentative definition. The size in
       the middle must survive the last one. */
    expect(12031, (i32)(sizeof a120 / sizeof a120[0]), 4);
    expect(12130, (i32)a121[3], 4);
    expect(12131, (i32)(sizeof a121 / sizeof a121[0]), 4);
}

/* The tested declarations are over, and this group completes or defines the arrays that still need
   it. a1 has its size but has been declared extern only, so without this line it would have no
   storage in this file. */
char a1[4];
char a2[4];
/* The first file-level declaration of a3, as its three tested ones were in a block. set_up below
   needs it to name the array. */
char a3[4];
char a4[4];
/* a5 was tentatively defined without a size. Left so at the end of the file, it would be given one
   element, and a5[3] would lie outside it. A new array whose file-level declarations have no size
   needs a line in this group too. */
char a5[4];
char a9[4];
char a12[4];
char a13[4];
char a14[4];
char a15[4];
char a45[4];
char a48[4];
char a49[4];
char a50[4];
char a51[4];
char a75[4];
char a78[4];
char a79[4];
char a80[4];
char a81[4];
char a85[4];
char a88[4];
char a89[4];
char a90[4];
char a91[4];
char a95[4];
char a98[4];
char a99[4];
char a100[4];
char a101[4];
char a104[4];
char a107[4];
char a108[4];
char a109[4];
char a110[4];

/* Gives element 3 of the arrays without an initializer the value that the uses expect. It stands
   below the last definitions, so each array named here has a file-level declaration in view. */
static void set_up(void)
{
    /* Static storage starts at zero, so without this store use 110 would read 0 and be counted as
       a failure. The other three elements are not read and stay zero. */
    a1[3] = 4;
    a2[3] = 4;
    a3[3] = 4;
    a4[3] = 4;
    a5[3] = 4;
    a6[3] = 4;
    /* a7 and a8 are passed over, as their initializer already puts 4 at index 3. Writing to such
       arrays here would hide a compiler that lost the initializer. */
    a9[3] = 4;
    a10[3] = 4;
    a11[3] = 4;
    a12[3] = 4;
    a13[3] = 4;
    a14[3] = 4;
    a15[3] = 4;
    a16[3] = 4;
    a19[3] = 4;
    a20[3] = 4;
    a21[3] = 4;
    a22[3] = 4;
    a23[3] = 4;
    a24[3] = 4;
    a25[3] = 4;
    a26[3] = 4;
    /* The step from a26 to a45 leaves out a27 to a44, which are defined with {1, 2, 3, 4} in their
       second or third declaration. */
    a45[3] = 4;
    a46[3] = 4;
    a47[3] = 4;
    a48[3] = 4;
    a49[3] = 4;
    a50[3] = 4;
    a51[3] = 4;
    a52[3] = 4;
    a55[3] = 4;
    a56[3] = 4;
    a57[3] = 4;
    a58[3] = 4;
    a59[3] = 4;
    a60[3] = 4;
    a61[3] = 4;
    a62[3] = 4;
    a65[3] = 4;
    a66[3] = 4;
    a67[3] = 4;
    a68[3] = 4;
    a69[3] = 4;
    a70[3] = 4;
    a71[3] = 4;
    a72[3] = 4;
    a75[3] = 4;
    a76[3] = 4;
    a77[3] = 4;
    a78[3] = 4;
    a79[3] = 4;
    a80[3] = 4;
    a81[3] = 4;
    a82[3] = 4;
    a85[3] = 4;
    a86[3] = 4;
    a87[3] = 4;
    a88[3] = 4;
    a89[3] = 4;
    a90[3] = 4;
    a91[3] = 4;
    a92[3] = 4;
    a95[3] = 4;
    a96[3] = 4;
    a97[3] = 4;
    a98[3] = 4;
    a99[3] = 4;
    a100[3] = 4;
    a101[3] = 4;
    a102[3] = 4;
    a104[3] = 4;
    a105[3] = 4;
    a106[3] = 4;
    a107[3] = 4;
    a108[3] = 4;
    a109[3] = 4;
    a110[3] = 4;
    a111[3] = 4;
    a114[3] = 4;
    a115[3] = 4;
    a116[3] = 4;
    a117[3] = 4;
    a118[3] = 4;
    a119[3] = 4;
    a120[3] = 4;
    a121[3] = 4;
}

/* Runs the rounds in the order of the file. The uses_ functions only read the arrays and add to
   the counters, so their order affects nothing but the order in which wrong uses are printed. */
int main(void)
{
    /* This has to come first, or the arrays filled by set_up would still hold zeros when they are
       read. */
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
    uses_3_1();
    uses_3_2();
    uses_3_3();
    uses_3_4();
    uses_3_5();
    uses_3_6();
    /* The number of checks is printed too, so that a run which skipped some uses can be told from
       a complete one even with no failures. */
    show("checks", checks);
    show("failures", failures);
    /* The return value is 0 whatever failures holds, so the outcome has to be read from the
       printed counts. */
    return 0;
}
