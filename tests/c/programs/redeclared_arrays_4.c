/* Every sequence of two and three declarations of an array (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 4: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

/* Checks that the type of a char array stays right while the array is declared again and again, by
   reading its last element and, where the size is known, taking sizeof. Position in the text
   matters: functions follow each group of declarations and see only what stands above them, so
   uses_1_x work after the first declaration of a sequence, uses_2_x after the second and uses_3_x
   after the third. Plain definitions near the end give storage and size where a sequence left them
   open. set_up must run before the uses, as it stores values they read. Results pass through
   expect into two shared counters, which main prints. */
typedef i32 FT(i32);
typedef i32 FU();
typedef i32 (*PF)(i32);
typedef i32 (*PU)();
/* A complete type of four elements, so a declaration through it fixes the size of the array just
   as writing [4] does. */
typedef char A4[4];
/* An incomplete array type. When an array declared through it later gets a size, only that array's
   own type is completed; the typedef stays without a size for the next identifier. */
typedef char AU[];
typedef char R3[3];

/* Counts comparisons, passed or failed. A full run makes 535 of them, 121 in uses_1_x, 201 in
   uses_2_x and 213 in uses_3_x, which fits easily in 16 bits. */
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
    /* Counted before the comparison, so the total printed by main also shows whether all the uses
       were reached. */
    checks++;
    if (got != want) {
        failures++;
        /* The number alone finds the place: the hundreds are the sequence, the tens digit is how
           many of its declarations have been seen, and the last digit is 0 for a read or 1 for a
           size. So 921 is sequence 9, after its second declaration, by sizeof. The largest, 12131,
           fits in i16. */
        show("wrong use", use);
        /* The cast keeps the bit pattern, so a negative value shows up as a large hexadecimal
           number. */
        show_hex32("value", (u32)got);
    }
}

/* 1: U N T */
extern AU a1;
/* 2: U N U */
extern AU a2;
/* 3: U N bN */
extern AU a3;
/* 4: U N bS */
extern AU a4;
/* 5: U N tN */
extern AU a5;
/* 6: U N tS */
extern AU a6;
/* 7: U N dS */
extern AU a7;
/* 8: U N dN */
extern AU a8;
/* 9: U S N */
extern AU a9;
/* 10: U S S */
extern AU a10;
/* 11: U S T */
extern AU a11;
/* 12: U S U */
extern AU a12;
/* 13: U S bN */
extern AU a13;
/* 14: U S bS */
extern AU a14;
/* 15: U S tN */
extern AU a15;
/* 16: U S tS */
extern AU a16;
/* 17: U S dS */
extern AU a17;
/* 18: U S dN */
extern AU a18;
/* 19: U T N */
extern AU a19;
/* 20: U T S */
extern AU a20;
/* 21: U T T */
extern AU a21;
/* 22: U T U */
extern AU a22;
/* 23: U T bN */
extern AU a23;
/* 24: U T bS */
extern AU a24;
/* 25: U T tN */
extern AU a25;
/* 26: U T tS */
extern AU a26;
/* 27: U T dS */
extern AU a27;
/* 28: U T dN */
extern AU a28;
/* 29: U U N */
extern AU a29;
/* 30: U U S */
extern AU a30;
/* 31: U U T */
extern AU a31;
/* 32: U U U */
extern AU a32;
/* 33: U U bN */
extern AU a33;
/* 34: U U bS */
extern AU a34;
/* 35: U U tN */
extern AU a35;
/* 36: U U tS */
extern AU a36;
/* 37: U U dS */
extern AU a37;
/* 38: U U dN */
extern AU a38;
/* 39: U bN N */
extern AU a39;
/* 40: U bN S */
extern AU a40;
/* 41: U bN T */
extern AU a41;
/* 42: U bN U */
extern AU a42;
/* 43: U bN bN */
extern AU a43;
/* 44: U bN bS */
extern AU a44;
/* 45: U bN tN */
extern AU a45;
/* 46: U bN tS */
extern AU a46;
/* 47: U bN dS */
extern AU a47;
/* 48: U bN dN */
extern AU a48;
/* 49: U bS N */
extern AU a49;
/* 50: U bS S */
extern AU a50;
/* 51: U bS T */
extern AU a51;
/* 52: U bS U */
extern AU a52;
/* 53: U bS bN */
extern AU a53;
/* 54: U bS bS */
extern AU a54;
/* 55: U bS tN */
extern AU a55;
/* 56: U bS tS */
extern AU a56;
/* 57: U bS dS */
extern AU a57;
/* 58: U bS dN */
extern AU a58;
/* 59: U tN N */
extern AU a59;
/* 60: U tN S */
extern AU a60;
/* 61: U tN T */
extern AU a61;
/* 62: U tN U */
extern AU a62;
/* 63: U tN bN */
extern AU a63;
/* 64: U tN bS */
extern AU a64;
/* 65: U tN tN */
extern AU a65;
/* 66: U tN tS */
extern AU a66;
/* 67: U tN dS */
extern AU a67;
/* 68: U tN dN */
extern AU a68;
/* 69: U tS N */
extern AU a69;
/* 70: U tS S */
extern AU a70;
/* 71: U tS T */
extern AU a71;
/* 72: U tS U */
extern AU a72;
/* 73: U tS bN */
extern AU a73;
/* 74: U tS bS */
extern AU a74;
/* 75: U tS tN */
extern AU a75;
/* 76: U tS tS */
extern AU a76;
/* 77: U tS dS */
extern AU a77;
/* 78: U tS dN */
extern AU a78;
/* 79: U dS N */
extern AU a79;
/* 80: U dS S */
extern AU a80;
/* 81: U dS T */
extern AU a81;
/* 82: U dS U */
extern AU a82;
/* 83: U dS bN */
extern AU a83;
/* 84: U dS bS */
extern AU a84;
/* 85: U dS tN */
extern AU a85;
/* 86: U dS tS */
extern AU a86;
/* 87: U dN N */
extern AU a87;
/* 88: U dN S */
extern AU a88;
/* 89: U dN T */
extern AU a89;
/* 90: U dN U */
extern AU a90;
/* 91: U dN bN */
extern AU a91;
/* 92: U dN bS */
extern AU a92;
/* 93: U dN tN */
extern AU a93;
/* 94: U dN tS */
extern AU a94;

/* Reads sequences 1 to 40 while just the first declaration, through AU, has been seen. Its place
   in the file is part of the test: below the next group of declarations it would see two of them. */
static void uses_1_1(void)
{
    /* An array of unknown size may still be indexed, because the element type is enough to find
       element 3. sizeof is not allowed on it, so this stage has numbers ending in 0 only. */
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

/* Carries on with sequences 41 to 80 in the same state, with no size known yet. Storage and the
   value 4 come from definitions further down and from set_up. */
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
    expect(5010, (i32)a50[3], 4);
    expect(5110, (i32)a51[3], 4);
    expect(5210, (i32)a52[3], 4);
    expect(5310, (i32)a53[3], 4);
    expect(5410, (i32)a54[3], 4);
    expect(5510, (i32)a55[3], 4);
    expect(5610, (i32)a56[3], 4);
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
}

/* Finishes the sequences that open at file level, 81 to 94, then starts those whose first
   declaration is inside a block. The latter have no file-level declaration above this point. */
static void uses_1_3(void)
{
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
    /* 95: bN N N */
    {
        /* The name is visible only to the end of this block, but it has external linkage, so it
           refers to the same array that the file-level declarations of a95 below name. */
        extern char a95[];
        /* The read is the initialiser of a local, which keeps declarations ahead of statements in
           the block. expect then gets the saved value. */
        i32 w9510 = (i32)a95[3];
        expect(9510, w9510, 4);
    }
    /* 96: bN N S */
    {
        extern char a96[];
        i32 w9610 = (i32)a96[3];
        expect(9610, w9610, 4);
    }
    /* 97: bN N T */
    {
        extern char a97[];
        i32 w9710 = (i32)a97[3];
        expect(9710, w9710, 4);
    }
    /* 98: bN N U */
    {
        extern char a98[];
        i32 w9810 = (i32)a98[3];
        expect(9810, w9810, 4);
    }
    /* 99: bN N bN */
    {
        extern char a99[];
        i32 w9910 = (i32)a99[3];
        expect(9910, w9910, 4);
    }
    /* 100: bN N bS */
    {
        extern char a100[];
        i32 w10010 = (i32)a100[3];
        expect(10010, w10010, 4);
    }
    /* 101: bN N tN */
    {
        extern char a101[];
        i32 w10110 = (i32)a101[3];
        expect(10110, w10110, 4);
    }
    /* 102: bN N tS */
    {
        extern char a102[];
        i32 w10210 = (i32)a102[3];
        expect(10210, w10210, 4);
    }
    /* 103: bN N dS */
    {
        extern char a103[];
        i32 w10310 = (i32)a103[3];
        expect(10310, w10310, 4);
    }
    /* 104: bN N dN */
    {
        extern char a104[];
        i32 w10410 = (i32)a104[3];
        expect(10410, w10410, 4);
    }
    /* 105: bN S N */
    {
        extern char a105[];
        i32 w10510 = (i32)a105[3];
        expect(10510, w10510, 4);
    }
    /* 106: bN S S */
    {
        extern char a106[];
        i32 w10610 = (i32)a106[3];
        expect(10610, w10610, 4);
    }
    /* 107: bN S T */
    {
        /* A size given later at file level, here by A4 for sequence 107, cannot reach back: at
           this point a107 has no size and can only be indexed. */
        extern char a107[];
        i32 w10710 = (i32)a107[3];
        expect(10710, w10710, 4);
    }
    /* 108: bN S U */
    {
        extern char a108[];
        i32 w10810 = (i32)a108[3];
        expect(10810, w10810, 4);
    }
    /* 109: bN S bN */
    {
        extern char a109[];
        i32 w10910 = (i32)a109[3];
        expect(10910, w10910, 4);
    }
    /* 110: bN S bS */
    {
        extern char a110[];
        i32 w11010 = (i32)a110[3];
        expect(11010, w11010, 4);
    }
    /* 111: bN S tN */
    {
        extern char a111[];
        i32 w11110 = (i32)a111[3];
        expect(11110, w11110, 4);
    }
    /* 112: bN S tS */
    {
        extern char a112[];
        i32 w11210 = (i32)a112[3];
        expect(11210, w11210, 4);
    }
    /* 113: bN S dS */
    {
        extern char a113[];
        i32 w11310 = (i32)a113[3];
        expect(11310, w11310, 4);
    }
    /* 114: bN S dN */
    {
        extern char a114[];
        i32 w11410 = (i32)a114[3];
        expect(11410, w11410, 4);
    }
    /* 115: bN T N */
    {
        extern char a115[];
        i32 w11510 = (i32)a115[3];
        expect(11510, w11510, 4);
    }
    /* 116: bN T S */
    {
        extern char a116[];
        i32 w11610 = (i32)a116[3];
        expect(11610, w11610, 4);
    }
    /* 117: bN T T */
    {
        extern char a117[];
        i32 w11710 = (i32)a117[3];
        expect(11710, w11710, 4);
    }
    /* 118: bN T U */
    {
        extern char a118[];
        i32 w11810 = (i32)a118[3];
        expect(11810, w11810, 4);
    }
    /* 119: bN T bN */
    {
        extern char a119[];
        i32 w11910 = (i32)a119[3];
        expect(11910, w11910, 4);
    }
    /* 120: bN T bS */
    {
        extern char a120[];
        i32 w12010 = (i32)a120[3];
        expect(12010, w12010, 4);
    }
    /* 121: bN T tN */
}

/* Holds the first use of sequence 121 alone, whose heading comment stands at the end of the
   function before. */
static void uses_1_4(void)
{
    {
        extern char a121[];
        i32 w12110 = (i32)a121[3];
        expect(12110, w12110, 4);
    }
}

/* Second declarations start here and must stay between the uses_1_x and uses_2_x functions. For
   sequences 1 to 8, neither declaration gives a size, so the type remains incomplete. */
extern char a1[];
extern char a2[];
extern char a3[];
extern char a4[];
extern char a5[];
extern char a6[];
extern char a7[];
extern char a8[];
/* The written bound meets the unknown bound from AU, and the composite of the two is char[4]. From
   here on sizeof is allowed on a9 to a18. */
extern char a9[4];
extern char a10[4];
extern char a11[4];
extern char a12[4];
extern char a13[4];
extern char a14[4];
extern char a15[4];
extern char a16[4];
extern char a17[4];
extern char a18[4];
/* The size now arrives through a typedef instead of a written bound, with the same result for a19
   to a28. */
extern A4 a19;
extern A4 a20;
extern A4 a21;
extern A4 a22;
extern A4 a23;
extern A4 a24;
extern A4 a25;
extern A4 a26;
extern A4 a27;
extern A4 a28;
/* The same incomplete type twice adds nothing, so a29 to a38 still have no size. Sequences 39 to
   58 are missing from this list because their second declaration stands in a block in uses_2_2 or
   uses_2_3. */
extern AU a29;
extern AU a30;
extern AU a31;
extern AU a32;
extern AU a33;
extern AU a34;
extern AU a35;
extern AU a36;
extern AU a37;
extern AU a38;
/* Without extern or an initialiser these are tentative definitions. An incomplete type is allowed
   here because the arrays have external linkage, but if no size followed by the end of the file,
   each would get a single element and index 3 would fall outside it. */
char a59[];
char a60[];
char a61[];
char a62[];
char a63[];
char a64[];
char a65[];
char a66[];
char a67[];
char a68[];
/* Also tentative, but with a size, so a69 to a78 are complete from here and need no further
   definition at the end of the file. */
char a69[4];
char a70[4];
char a71[4];
char a72[4];
char a73[4];
char a74[4];
char a75[4];
char a76[4];
char a77[4];
char a78[4];
/* An initialiser makes this the one real definition. Only eight sequences follow this form, not
   ten, because a third declaration with another initialiser would define the array twice. */
char a79[4] = {1, 2, 3, 4};
char a80[4] = {1, 2, 3, 4};
char a81[4] = {1, 2, 3, 4};
char a82[4] = {1, 2, 3, 4};
char a83[4] = {1, 2, 3, 4};
char a84[4] = {1, 2, 3, 4};
char a85[4] = {1, 2, 3, 4};
char a86[4] = {1, 2, 3, 4};
/* The size is taken from the initialiser: four values give char[4], although neither the AU
   declaration nor this one writes a bound. */
char a87[] = {1, 2, 3, 4};
char a88[] = {1, 2, 3, 4};
char a89[] = {1, 2, 3, 4};
char a90[] = {1, 2, 3, 4};
char a91[] = {1, 2, 3, 4};
char a92[] = {1, 2, 3, 4};
char a93[] = {1, 2, 3, 4};
char a94[] = {1, 2, 3, 4};
/* The first file-level sight of these arrays. The earlier block declarations are out of scope, but
   they name the same objects, so the types must be compatible. */
extern char a95[];
extern char a96[];
extern char a97[];
extern char a98[];
extern char a99[];
extern char a100[];
extern char a101[];
extern char a102[];
extern char a103[];
extern char a104[];
/* For sequences 105 to 114 this is where the size first appears, after a block declaration that
   had none. */
extern char a105[4];
extern char a106[4];
extern char a107[4];
extern char a108[4];
extern char a109[4];
extern char a110[4];
extern char a111[4];
extern char a112[4];
extern char a113[4];
extern char a114[4];
/* Same step as the written [4] above, made through A4 for sequences 115 to 121. */
extern A4 a115;
extern A4 a116;
extern A4 a117;
extern A4 a118;
extern A4 a119;
extern A4 a120;
extern A4 a121;

/* Repeats the reads with two declarations in view and adds a size check wherever the second one
   supplied a bound. Sequences 1 to 8 have none, so they are only read. */
static void uses_2_1(void)
{
    expect(120, (i32)a1[3], 4);
    expect(220, (i32)a2[3], 4);
    expect(320, (i32)a3[3], 4);
    expect(420, (i32)a4[3], 4);
    expect(520, (i32)a5[3], 4);
    expect(620, (i32)a6[3], 4);
    expect(720, (i32)a7[3], 4);
    expect(820, (i32)a8[3], 4);
    expect(920, (i32)a9[3], 4);
    /* sizeof depends on the type alone and not on what is stored. With char elements it is 4 / 1 =
       4, so a wrong composite type shows here even if the read before it is right. */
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
    expect(1821, (i32)(sizeof a18 / sizeof a18[0]), 4);
    expect(1920, (i32)a19[3], 4);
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
}

/* Ends the file-level cases up to 38 and moves to sequences whose second declaration is in a
   block, 39 to 52. Each gets its own block, so that its declaration ends before the next case. */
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
    /* Both declarations came through AU, so there is no size to ask for and a29 to a38 are only
       read. */
    expect(2920, (i32)a29[3], 4);
    expect(3020, (i32)a30[3], 4);
    expect(3120, (i32)a31[3], 4);
    expect(3220, (i32)a32[3], 4);
    expect(3320, (i32)a33[3], 4);
    expect(3420, (i32)a34[3], 4);
    expect(3520, (i32)a35[3], 4);
    expect(3620, (i32)a36[3], 4);
    expect(3720, (i32)a37[3], 4);
    expect(3820, (i32)a38[3], 4);
    {
        /* The file-level declaration of a39 is visible here, so this one joins its type with that.
           Neither has a bound, and the array stays incomplete inside the block as well. */
        extern char a39[];
        i32 w3920 = (i32)a39[3];
        expect(3920, w3920, 4);
    }
    {
        extern char a40[];
        i32 w4020 = (i32)a40[3];
        expect(4020, w4020, 4);
    }
    {
        extern char a41[];
        i32 w4120 = (i32)a41[3];
        expect(4120, w4120, 4);
    }
    {
        extern char a42[];
        i32 w4220 = (i32)a42[3];
        expect(4220, w4220, 4);
    }
    {
        extern char a43[];
        /* Taken between the two block declarations, so it is compiled with the first of them in
           force. Moving it below the next extern would test the wrong stage. */
        i32 w4320 = (i32)a43[3];
        /* Declaring the name twice in one block is allowed because it has linkage. Sequence 43 has
           both later declarations here, so its third stage, 4330, is checked now and not in
           uses_3_2. */
        extern char a43[];
        i32 w4330 = (i32)a43[3];
        expect(4320, w4320, 4);
        expect(4330, w4330, 4);
    }
    {
        extern char a44[];
        i32 w4420 = (i32)a44[3];
        /* The second declaration in the same block completes the type, so sizeof is allowed from
           the next line but was not for w4420 above. */
        extern char a44[4];
        i32 w4430 = (i32)a44[3];
        i32 w4431 = (i32)(sizeof a44 / sizeof a44[0]);
        expect(4420, w4420, 4);
        expect(4430, w4430, 4);
        expect(4431, w4431, 4);
    }
    {
        extern char a45[];
        i32 w4520 = (i32)a45[3];
        expect(4520, w4520, 4);
    }
    {
        extern char a46[];
        i32 w4620 = (i32)a46[3];
        expect(4620, w4620, 4);
    }
    {
        extern char a47[];
        i32 w4720 = (i32)a47[3];
        expect(4720, w4720, 4);
    }
    {
        extern char a48[];
        i32 w4820 = (i32)a48[3];
        expect(4820, w4820, 4);
    }
    {
        /* The bound completes a49 inside this block only. After the closing brace the file-level
           type is again the one from AU, without a size. */
        extern char a49[4];
        i32 w4920 = (i32)a49[3];
        i32 w4921 = (i32)(sizeof a49 / sizeof a49[0]);
        expect(4920, w4920, 4);
        expect(4921, w4921, 4);
    }
    {
        extern char a50[4];
        i32 w5020 = (i32)a50[3];
        i32 w5021 = (i32)(sizeof a50 / sizeof a50[0]);
        expect(5020, w5020, 4);
        expect(5021, w5021, 4);
    }
    {
        extern char a51[4];
        i32 w5120 = (i32)a51[3];
        i32 w5121 = (i32)(sizeof a51 / sizeof a51[0]);
        expect(5120, w5120, 4);
        expect(5121, w5121, 4);
    }
    {
        extern char a52[4];
        i32 w5220 = (i32)a52[3];
        i32 w5221 = (i32)(sizeof a52 / sizeof a52[0]);
        expect(5220, w5220, 4);
        expect(5221, w5221, 4);
    }
}

/* Begins with the two sequences that have both later declarations in one block, 53 and 54, then
   the rest of those with a sized block declaration, and goes on to tentative definitions at file
   level. */
static void uses_2_3(void)
{
    {
        extern char a53[4];
        i32 w5320 = (i32)a53[3];
        i32 w5321 = (i32)(sizeof a53 / sizeof a53[0]);
        /* The empty brackets do not take the size away. The composite of char[4] and char[] is
           char[4], so w5331 below must still be 4. */
        extern char a53[];
        i32 w5330 = (i32)a53[3];
        i32 w5331 = (i32)(sizeof a53 / sizeof a53[0]);
        expect(5320, w5320, 4);
        expect(5321, w5321, 4);
        expect(5330, w5330, 4);
        expect(5331, w5331, 4);
    }
    {
        extern char a54[4];
        i32 w5420 = (i32)a54[3];
        i32 w5421 = (i32)(sizeof a54 / sizeof a54[0]);
        /* Two equal bounds agree and leave char[4]. A different bound here would be an
           incompatible redeclaration. */
        extern char a54[4];
        i32 w5430 = (i32)a54[3];
        i32 w5431 = (i32)(sizeof a54 / sizeof a54[0]);
        expect(5420, w5420, 4);
        expect(5421, w5421, 4);
        expect(5430, w5430, 4);
        expect(5431, w5431, 4);
    }
    {
        /* Only the second stage of sequence 55 is in this block. The third is a tentative
           definition, which has to stand at file level and is checked in uses_3_3. */
        extern char a55[4];
        i32 w5520 = (i32)a55[3];
        i32 w5521 = (i32)(sizeof a55 / sizeof a55[0]);
        expect(5520, w5520, 4);
        expect(5521, w5521, 4);
    }
    {
        extern char a56[4];
        i32 w5620 = (i32)a56[3];
        i32 w5621 = (i32)(sizeof a56 / sizeof a56[0]);
        expect(5620, w5620, 4);
        expect(5621, w5621, 4);
    }
    {
        extern char a57[4];
        i32 w5720 = (i32)a57[3];
        i32 w5721 = (i32)(sizeof a57 / sizeof a57[0]);
        expect(5720, w5720, 4);
        expect(5721, w5721, 4);
    }
    {
        extern char a58[4];
        i32 w5820 = (i32)a58[3];
        i32 w5821 = (i32)(sizeof a58 / sizeof a58[0]);
        expect(5820, w5820, 4);
        expect(5821, w5821, 4);
    }
    /* Arrays a59 to a68 are tentatively defined without a size at this point, so they can be read
       but not measured. */
    expect(5920, (i32)a59[3], 4);
    expect(6020, (i32)a60[3], 4);
    expect(6120, (i32)a61[3], 4);
    expect(6220, (i32)a62[3], 4);
    expect(6320, (i32)a63[3], 4);
    expect(6420, (i32)a64[3], 4);
    expect(6520, (i32)a65[3], 4);
    expect(6620, (i32)a66[3], 4);
    expect(6720, (i32)a67[3], 4);
    expect(6820, (i32)a68[3], 4);
    expect(6920, (i32)a69[3], 4);
    /* The tentative definition with [4] completed a69, so from here to the end of the function the
       sizes are checked too. */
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

/* Covers the sized tentative definitions that are left, then the arrays with initialisers. The
   value 4 of the latter comes from {1, 2, 3, 4} and not from set_up. */
static void uses_2_4(void)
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
    /* No bound was written for a87 anywhere so far. The 4 comes from counting the initialiser's
       values. */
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
    /* Back to arrays without a size: a95 was declared once in a block and once here at file level,
       both times with empty brackets. */
    expect(9520, (i32)a95[3], 4);
    expect(9620, (i32)a96[3], 4);
}

/* Sequences 97 to 104 are still incomplete and are only read; from 105 on the second declaration
   gave a bound, so a size check joins each read. */
static void uses_2_5(void)
{
    expect(9720, (i32)a97[3], 4);
    expect(9820, (i32)a98[3], 4);
    expect(9920, (i32)a99[3], 4);
    expect(10020, (i32)a100[3], 4);
    expect(10120, (i32)a101[3], 4);
    expect(10220, (i32)a102[3], 4);
    expect(10320, (i32)a103[3], 4);
    expect(10420, (i32)a104[3], 4);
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
    expect(11720, (i32)a117[3], 4);
    expect(11721, (i32)(sizeof a117 / sizeof a117[0]), 4);
    expect(11820, (i32)a118[3], 4);
    expect(11821, (i32)(sizeof a118 / sizeof a118[0]), 4);
    expect(11920, (i32)a119[3], 4);
    expect(11921, (i32)(sizeof a119 / sizeof a119[0]), 4);
    expect(12020, (i32)a120[3], 4);
    expect(12021, (i32)(sizeof a120 / sizeof a120[0]), 4);
}

/* The second stage of sequence 121, which A4 has completed. */
static void uses_2_6(void)
{
    expect(12120, (i32)a121[3], 4);
    expect(12121, (i32)(sizeof a121 / sizeof a121[0]), 4);
}

/* Third declarations start here, between uses_2_x and uses_3_x. Numbers missing from the list,
   such as 3, 4, 13 and 14, have their third declaration in a block instead. */
extern A4 a1;
extern AU a2;
/* Three declarations and still no bound: a5 is now tentatively defined but incomplete, so it is
   listed again with [4] near the end of the file. */
char a5[];
char a6[4];
char a7[4] = {1, 2, 3, 4};
/* Here the definition itself completes the type, so a8 has a size after two declarations that had
   none. */
char a8[] = {1, 2, 3, 4};
/* A later declaration with empty brackets keeps the size already known. Sequence 9 became char[4]
   at its second declaration and must remain so, as check 931 confirms. */
extern char a9[];
extern char a10[4];
extern A4 a11;
extern AU a12;
/* Looks like the a5 case but differs: a15 already has the bound 4 from the declaration before, so
   this tentative definition is complete and reserves four elements. */
char a15[];
char a16[4];
char a17[4] = {1, 2, 3, 4};
char a18[] = {1, 2, 3, 4};
extern char a19[];
extern char a20[4];
extern A4 a21;
extern AU a22;
char a25[];
char a26[4];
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
/* The block declaration between the first and this one is out of scope, so for a39 the type joins
   AU with empty brackets and has no size. */
extern char a39[];
extern char a40[4];
extern A4 a41;
extern AU a42;
char a45[];
char a46[4];
char a47[4] = {1, 2, 3, 4};
char a48[] = {1, 2, 3, 4};
/* The [4] seen for a49 was in a block and does not count here. At file level a49 is incomplete
   again, which is why uses_3_3 reads it without a size check. */
extern char a49[];
extern char a50[4];
extern A4 a51;
extern AU a52;
char a55[];
char a56[4];
char a57[4] = {1, 2, 3, 4};
char a58[] = {1, 2, 3, 4};
extern char a59[];
/* This extern declaration is not a definition itself, but its bound completes the earlier
   tentative one. So a60 and a61 need no entry in the final list, while a59 and a62 do. */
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
/* Following a definition that has an initialiser, this neither defines a79 again nor loses its
   size. */
extern char a79[];
extern char a80[4];
extern A4 a81;
extern AU a82;
/* A tentative definition after the real one merges with it, so a85 keeps both its size and the
   values 1 to 4. */
char a85[];
char a86[4];
extern char a87[];
extern char a88[4];
extern A4 a89;
extern AU a90;
char a93[];
char a94[4];
extern char a95[];
extern char a96[4];
extern A4 a97;
extern AU a98;
/* For a101 the declarations before it had no bound, so this tentative definition is incomplete.
   The same line for a111 further down is complete, because its second declaration wrote [4]. */
char a101[];
char a102[4];
char a103[4] = {1, 2, 3, 4};
char a104[] = {1, 2, 3, 4};
extern char a105[];
extern char a106[4];
extern A4 a107;
extern AU a108;
char a111[];
char a112[4];
char a113[4] = {1, 2, 3, 4};
char a114[] = {1, 2, 3, 4};
extern char a115[];
extern char a116[4];
extern A4 a117;
extern AU a118;
/* Sequence 121 ends with empty brackets too, yet its size is known from A4, so this line gives it
   storage for four elements. */
char a121[];

/* Checks the final stage of sequences 1 to 22. Sizes are asked for wherever any declaration still
   visible gave a bound. */
static void uses_3_1(void)
{
    expect(130, (i32)a1[3], 4);
    expect(131, (i32)(sizeof a1 / sizeof a1[0]), 4);
    /* Sequence 2 has three declarations without a bound, so there is no 231. A gap in the numbers
       ending in 1 marks a type that is still incomplete. */
    expect(230, (i32)a2[3], 4);
    {
        extern char a3[];
        i32 w330 = (i32)a3[3];
        expect(330, w330, 4);
    }
    {
        /* The bound completes a4 for this block alone. At file level it remains without a size
           until the plain definition near the end. */
        extern char a4[4];
        i32 w430 = (i32)a4[3];
        i32 w431 = (i32)(sizeof a4 / sizeof a4[0]);
        expect(430, w430, 4);
        expect(431, w431, 4);
    }
    expect(530, (i32)a5[3], 4);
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
    expect(1230, (i32)a12[3], 4);
    expect(1231, (i32)(sizeof a12 / sizeof a12[0]), 4);
    {
        /* The brackets are empty, yet sizeof below is allowed: the file-level char[4] is visible
           here, and the block declaration takes the composite with it. */
        extern char a13[];
        i32 w1330 = (i32)a13[3];
        i32 w1331 = (i32)(sizeof a13 / sizeof a13[0]);
        expect(1330, w1330, 4);
        expect(1331, w1331, 4);
    }
    {
        extern char a14[4];
        i32 w1430 = (i32)a14[3];
        i32 w1431 = (i32)(sizeof a14 / sizeof a14[0]);
        expect(1430, w1430, 4);
        expect(1431, w1431, 4);
    }
    /* Checks that a tentative definition with empty brackets kept the bound of the declaration
       before it. */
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
    expect(2030, (i32)a20[3], 4);
    expect(2031, (i32)(sizeof a20 / sizeof a20[0]), 4);
    expect(2130, (i32)a21[3], 4);
    expect(2131, (i32)(sizeof a21 / sizeof a21[0]), 4);
    expect(2230, (i32)a22[3], 4);
}

/* Continues from the size of sequence 22, as the functions are cut at about forty checks and not
   at sequence borders. */
static void uses_3_2(void)
{
    expect(2231, (i32)(sizeof a22 / sizeof a22[0]), 4);
    {
        /* The same rule as for a13, with the visible size coming from A4 instead of a written
           bound. */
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
    expect(3030, (i32)a30[3], 4);
    expect(3031, (i32)(sizeof a30 / sizeof a30[0]), 4);
    expect(3130, (i32)a31[3], 4);
    expect(3131, (i32)(sizeof a31 / sizeof a31[0]), 4);
    expect(3230, (i32)a32[3], 4);
    {
        /* Compare with a23 above: the file-level declarations of a33 are both through AU, so the
           block inherits no size and only a read is possible. */
        extern char a33[];
        i32 w3330 = (i32)a33[3];
        expect(3330, w3330, 4);
    }
    {
        extern char a34[4];
        i32 w3430 = (i32)a34[3];
        i32 w3431 = (i32)(sizeof a34 / sizeof a34[0]);
        expect(3430, w3430, 4);
        expect(3431, w3431, 4);
    }
    expect(3530, (i32)a35[3], 4);
    expect(3630, (i32)a36[3], 4);
    expect(3631, (i32)(sizeof a36 / sizeof a36[0]), 4);
    expect(3730, (i32)a37[3], 4);
    expect(3731, (i32)(sizeof a37 / sizeof a37[0]), 4);
    expect(3830, (i32)a38[3], 4);
    expect(3831, (i32)(sizeof a38 / sizeof a38[0]), 4);
    expect(3930, (i32)a39[3], 4);
    expect(4030, (i32)a40[3], 4);
    expect(4031, (i32)(sizeof a40 / sizeof a40[0]), 4);
    expect(4130, (i32)a41[3], 4);
    expect(4131, (i32)(sizeof a41 / sizeof a41[0]), 4);
    expect(4230, (i32)a42[3], 4);
    /* Numbers go from 42 to 45 because sequences 43 and 44 had their third stage checked in
       uses_2_2. */
    expect(4530, (i32)a45[3], 4);
    expect(4630, (i32)a46[3], 4);
    expect(4631, (i32)(sizeof a46 / sizeof a46[0]), 4);
    expect(4730, (i32)a47[3], 4);
    expect(4731, (i32)(sizeof a47 / sizeof a47[0]), 4);
}

/* Holds the cases where a size seen in a block must not leak out, 49 to 58, and those that follow
   a tentative definition without a bound, 59 to 68. */
static void uses_3_3(void)
{
    expect(4830, (i32)a48[3], 4);
    expect(4831, (i32)(sizeof a48 / sizeof a48[0]), 4);
    expect(4930, (i32)a49[3], 4);
    expect(5030, (i32)a50[3], 4);
    expect(5031, (i32)(sizeof a50 / sizeof a50[0]), 4);
    expect(5130, (i32)a51[3], 4);
    expect(5131, (i32)(sizeof a51 / sizeof a51[0]), 4);
    expect(5230, (i32)a52[3], 4);
    /* After a sized block declaration and a tentative one with empty brackets, a55 has no size at
       file level, so there is a read and no 5531. Sequences 53 and 54 were finished in uses_2_3. */
    expect(5530, (i32)a55[3], 4);
    expect(5630, (i32)a56[3], 4);
    expect(5631, (i32)(sizeof a56 / sizeof a56[0]), 4);
    expect(5730, (i32)a57[3], 4);
    expect(5731, (i32)(sizeof a57 / sizeof a57[0]), 4);
    expect(5830, (i32)a58[3], 4);
    expect(5831, (i32)(sizeof a58 / sizeof a58[0]), 4);
    expect(5930, (i32)a59[3], 4);
    expect(6030, (i32)a60[3], 4);
    expect(6031, (i32)(sizeof a60 / sizeof a60[0]), 4);
    expect(6130, (i32)a61[3], 4);
    expect(6131, (i32)(sizeof a61 / sizeof a61[0]), 4);
    expect(6230, (i32)a62[3], 4);
    {
        /* Even with a tentative definition already visible, a63 has no bound from anywhere, so it
           stays incomplete in the block. */
        extern char a63[];
        i32 w6330 = (i32)a63[3];
        expect(6330, w6330, 4);
    }
    {
        extern char a64[4];
        i32 w6430 = (i32)a64[3];
        i32 w6431 = (i32)(sizeof a64 / sizeof a64[0]);
        expect(6430, w6430, 4);
        expect(6431, w6431, 4);
    }
    expect(6530, (i32)a65[3], 4);
    expect(6630, (i32)a66[3], 4);
    expect(6631, (i32)(sizeof a66 / sizeof a66[0]), 4);
    expect(6730, (i32)a67[3], 4);
    expect(6731, (i32)(sizeof a67 / sizeof a67[0]), 4);
    expect(6830, (i32)a68[3], 4);
    expect(6831, (i32)(sizeof a68 / sizeof a68[0]), 4);
    expect(6930, (i32)a69[3], 4);
    /* The last declaration of a69 has empty brackets, so this 4 can come only from the tentative
       definition before it. */
    expect(6931, (i32)(sizeof a69 / sizeof a69[0]), 4);
    expect(7030, (i32)a70[3], 4);
    expect(7031, (i32)(sizeof a70 / sizeof a70[0]), 4);
    expect(7130, (i32)a71[3], 4);
    expect(7131, (i32)(sizeof a71 / sizeof a71[0]), 4);
    expect(7230, (i32)a72[3], 4);
    expect(7231, (i32)(sizeof a72 / sizeof a72[0]), 4);
}

/* In this function the second declaration had already fixed the size for all the sequences, 73 to
   92, so each read has a size check with it whatever form the third one took. */
static void uses_3_4(void)
{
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
        /* Inherits its size from the visible definition with an initialiser, so the type joined
           here is char[4] and the contents stay 1 to 4. */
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
    {
        /* Nothing written for a91 holds a bound. Its size was counted from the initialiser and
           must still reach this block through the composite type. */
        extern char a91[];
        i32 w9130 = (i32)a91[3];
        i32 w9131 = (i32)(sizeof a91 / sizeof a91[0]);
        expect(9130, w9130, 4);
        expect(9131, w9131, 4);
    }
    {
        extern char a92[4];
        i32 w9230 = (i32)a92[3];
        i32 w9231 = (i32)(sizeof a92 / sizeof a92[0]);
        expect(9230, w9230, 4);
        expect(9231, w9231, 4);
    }
}

/* Takes the rest of sequences 87 to 94, then those that opened in a block. For 95 to 104 the size
   depends on the third declaration; for 105 to 114 it was known before it. */
static void uses_3_5(void)
{
    expect(9330, (i32)a93[3], 4);
    expect(9331, (i32)(sizeof a93 / sizeof a93[0]), 4);
    expect(9430, (i32)a94[3], 4);
    expect(9431, (i32)(sizeof a94 / sizeof a94[0]), 4);
    expect(9530, (i32)a95[3], 4);
    expect(9630, (i32)a96[3], 4);
    expect(9631, (i32)(sizeof a96 / sizeof a96[0]), 4);
    expect(9730, (i32)a97[3], 4);
    expect(9731, (i32)(sizeof a97 / sizeof a97[0]), 4);
    expect(9830, (i32)a98[3], 4);
    {
        extern char a99[];
        i32 w9930 = (i32)a99[3];
        expect(9930, w9930, 4);
    }
    {
        /* Gives a100 a size inside the block only, so the array still needs its definition near
           the end of the file. */
        extern char a100[4];
        i32 w10030 = (i32)a100[3];
        i32 w10031 = (i32)(sizeof a100 / sizeof a100[0]);
        expect(10030, w10030, 4);
        expect(10031, w10031, 4);
    }
    expect(10130, (i32)a101[3], 4);
    expect(10230, (i32)a102[3], 4);
    expect(10231, (i32)(sizeof a102 / sizeof a102[0]), 4);
    expect(10330, (i32)a103[3], 4);
    expect(10331, (i32)(sizeof a103 / sizeof a103[0]), 4);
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
    {
        /* The very first block declaration of a109 plays no part here. The size comes from the
           file-level [4], which is visible at this point. */
        extern char a109[];
        i32 w10930 = (i32)a109[3];
        i32 w10931 = (i32)(sizeof a109 / sizeof a109[0]);
        expect(10930, w10930, 4);
        expect(10931, w10931, 4);
    }
    {
        extern char a110[4];
        i32 w11030 = (i32)a110[3];
        i32 w11031 = (i32)(sizeof a110 / sizeof a110[0]);
        expect(11030, w11030, 4);
        expect(11031, w11031, 4);
    }
    expect(11130, (i32)a111[3], 4);
    expect(11131, (i32)(sizeof a111 / sizeof a111[0]), 4);
    expect(11230, (i32)a112[3], 4);
    expect(11231, (i32)(sizeof a112 / sizeof a112[0]), 4);
    expect(11330, (i32)a113[3], 4);
    expect(11331, (i32)(sizeof a113 / sizeof a113[0]), 4);
    expect(11430, (i32)a114[3], 4);
    expect(11431, (i32)(sizeof a114 / sizeof a114[0]), 4);
}

/* Ends the matrix with sequences 115 to 121, where A4 gave the size at the second declaration, so
   none of them is left without a size check. */
static void uses_3_6(void)
{
    expect(11530, (i32)a115[3], 4);
    expect(11531, (i32)(sizeof a115 / sizeof a115[0]), 4);
    expect(11630, (i32)a116[3], 4);
    expect(11631, (i32)(sizeof a116 / sizeof a116[0]), 4);
    expect(11730, (i32)a117[3], 4);
    expect(11731, (i32)(sizeof a117 / sizeof a117[0]), 4);
    expect(11830, (i32)a118[3], 4);
    expect(11831, (i32)(sizeof a118 / sizeof a118[0]), 4);
    {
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

/* Definitions for sequences that so far had only extern declarations or an unsized tentative one.
   They must stay below all the uses functions: any higher and the types would be complete too
   early, and the incomplete stages would no longer be tested. */
char a1[4];
char a2[4];
char a3[4];
char a4[4];
/* Completes the earlier tentative a5[] and does not create a second array. Without this line a5
   would end up with one element, and a5[3] would lie outside it. */
char a5[4];
char a9[4];
char a10[4];
char a11[4];
char a12[4];
char a13[4];
char a14[4];
char a19[4];
char a20[4];
char a21[4];
char a22[4];
char a23[4];
char a24[4];
char a29[4];
char a30[4];
char a31[4];
char a32[4];
char a33[4];
char a34[4];
char a35[4];
char a39[4];
char a40[4];
char a41[4];
char a42[4];
char a43[4];
char a44[4];
char a45[4];
/* The [4] that a49 was given in a block supplied neither storage nor a file-level size, so both
   come from here. */
char a49[4];
char a50[4];
char a51[4];
char a52[4];
char a53[4];
char a54[4];
char a55[4];
char a59[4];
char a62[4];
char a63[4];
/* Needed although a64 was declared with [4] in uses_3_3: that bound belonged to the block, and the
   file-level tentative definition was still without a size. */
char a64[4];
char a65[4];
char a95[4];
char a96[4];
char a97[4];
char a98[4];
char a99[4];
char a100[4];
char a101[4];
char a105[4];
char a106[4];
char a107[4];
char a108[4];
char a109[4];
char a110[4];
char a115[4];
char a116[4];
char a117[4];
char a118[4];
char a119[4];
char a120[4];

/* Stores 4 in element 3 of the 85 arrays that have no initialiser. They start as zeros, so without
   this call their reads would give 0. The 36 arrays initialised with {1, 2, 3, 4} are left out,
   since their last element is 4 already; that lets expect want the same value for both kinds. */
static void set_up(void)
{
    a1[3] = 4;
    a2[3] = 4;
    a3[3] = 4;
    a4[3] = 4;
    a5[3] = 4;
    a6[3] = 4;
    a9[3] = 4;
    a10[3] = 4;
    a11[3] = 4;
    a12[3] = 4;
    a13[3] = 4;
    a14[3] = 4;
    /* a15 is not in the list of definitions just above. Its storage comes from its tentative
       definition among the third declarations, with the size taken from its second. */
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
    a95[3] = 4;
    a96[3] = 4;
    a97[3] = 4;
    a98[3] = 4;
    a99[3] = 4;
    a100[3] = 4;
    a101[3] = 4;
    a102[3] = 4;
    a105[3] = 4;
    a106[3] = 4;
    a107[3] = 4;
    a108[3] = 4;
    a109[3] = 4;
    a110[3] = 4;
    a111[3] = 4;
    a112[3] = 4;
    a115[3] = 4;
    a116[3] = 4;
    a117[3] = 4;
    a118[3] = 4;
    a119[3] = 4;
    a120[3] = 4;
    /* An array added without an initialiser needs a store here as well as a definition, or its
       reads will be reported as wrong. */
    a121[3] = 4;
}

int main(void)
{
    /* Has to come first, since the functions after it only read. Their own order affects nothing
       but the order of any failure messages. */
    set_up();
    uses_1_1();
    uses_1_2();
    uses_1_3();
    uses_1_4();
    uses_2_1();
    uses_2_2();
    uses_2_3();
    uses_2_4();
    uses_2_5();
    uses_2_6();
    uses_3_1();
    uses_3_2();
    uses_3_3();
    uses_3_4();
    uses_3_5();
    uses_3_6();
    /* Expected to be 535 with the uses as they stand; adding or removing a use changes this
       printed number. */
    show("checks", checks);
    show("failures", failures);
    /* The exit value is 0 even when uses failed, so the outcome has to be read from the printed
       failures count. */
    return 0;
}
