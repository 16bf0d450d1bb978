/* Every sequence of two and three declarations of an array (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 1: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

/* Takes numbered char arrays through their declarations in stages: the first declarations and the
   uses_1 functions, then the second and uses_2, then the third and uses_3. Each function is
   compiled with the types in force at its place in the text, so moving a function or a declaration
   across a stage changes what is tested. Every use wants the value 4, and expect tallies the
   results in checks and failures. After the last use, closing definitions give four elements to
   arrays still lacking a size or storage. set_up stores the 4s and must run before any uses
   function; their order among themselves does not matter. */
typedef i32 FT(i32);
typedef i32 FU();
typedef i32 (*PF)(i32);
typedef i32 (*PU)();
/* Complete array type behind the T form: a declaration through it carries the length 4, so sizeof
   works at once, as with a written [4]. */
typedef char A4[4];
/* Incomplete array type behind the U form. A later sized declaration completes the type of the one
   array it names, not this typedef, so the next array declared through AU starts without a length
   again. */
typedef char AU[];
typedef char R3[3];

/* Counts every comparison, passed or failed. It is shown at the end, so a run that skipped some
   uses functions can be told from a full one. */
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
    /* Counted before the comparison, so failures is always a part of checks and not an addition to
       it. */
    checks++;
    if (got != want) {
        failures++;
        /* The number tells which sequence, which declaration in it and which kind of use went
           wrong. It has to fit an i16: the largest here is 14431, and the same scheme would pass
           32767 from sequence 328 on, since 328 * 100 is already 32800. */
        show("wrong use", use);
        /* The cast turns a negative result into its value modulo 2 to the 32nd, so -1 shows as
           FFFFFFFF. */
        show_hex32("value", (u32)got);
    }
}

/* 1: N N */
extern char a1[];
/* 2: N S */
extern char a2[];
/* 3: N T */
extern char a3[];
/* 4: N U */
extern char a4[];
/* 5: N bN */
extern char a5[];
/* 6: N bS */
extern char a6[];
/* 7: N tN */
extern char a7[];
/* 8: N tS */
extern char a8[];
/* 9: N dS */
extern char a9[];
/* 10: N dN */
extern char a10[];
/* 11: S N */
extern char a11[4];
/* 12: S S */
extern char a12[4];
/* 13: S T */
extern char a13[4];
/* 14: S U */
extern char a14[4];
/* 15: S bN */
extern char a15[4];
/* 16: S bS */
extern char a16[4];
/* 17: S tN */
extern char a17[4];
/* 18: S tS */
extern char a18[4];
/* 19: S dS */
extern char a19[4];
/* 20: S dN */
extern char a20[4];
/* 21: T N */
extern A4 a21;
/* 22: T S */
extern A4 a22;
/* 23: T T */
extern A4 a23;
/* 24: T U */
extern A4 a24;
/* 25: T bN */
extern A4 a25;
/* 26: T bS */
extern A4 a26;
/* 27: T tN */
extern A4 a27;
/* 28: T tS */
extern A4 a28;
/* 29: T dS */
extern A4 a29;
/* 30: T dN */
extern A4 a30;
/* 31: U N */
extern AU a31;
/* 32: U S */
extern AU a32;
/* 33: U T */
extern AU a33;
/* 34: U U */
extern AU a34;
/* 35: U bN */
extern AU a35;
/* 36: U bS */
extern AU a36;
/* 37: U tN */
extern AU a37;
/* 38: U tS */
extern AU a38;
/* 39: U dS */
extern AU a39;
/* 40: U dN */
extern AU a40;
/* 61: tN N */
char a61[];
/* 62: tN S */
char a62[];
/* 63: tN T */
char a63[];
/* 64: tN U */
char a64[];
/* 65: tN bN */
char a65[];
/* 66: tN bS */
char a66[];
/* 67: tN tN */
char a67[];
/* 68: tN tS */
char a68[];
/* 69: tN dS */
char a69[];
/* 70: tN dN */
char a70[];
/* 71: tS N */
char a71[4];
/* 72: tS S */
char a72[4];
/* 73: tS T */
char a73[4];
/* 74: tS U */
char a74[4];
/* 75: tS bN */
char a75[4];
/* 76: tS bS */
char a76[4];
/* 77: tS tN */
char a77[4];
/* 78: tS tS */
char a78[4];
/* 79: tS dS */
char a79[4];
/* 80: tS dN */
char a80[4];
/* 81: dS N */
char a81[4] = {1, 2, 3, 4};
/* 82: dS S */
char a82[4] = {1, 2, 3, 4};
/* 83: dS T */
char a83[4] = {1, 2, 3, 4};
/* 84: dS U */
char a84[4] = {1, 2, 3, 4};
/* 85: dS bN */
char a85[4] = {1, 2, 3, 4};
/* 86: dS bS */
char a86[4] = {1, 2, 3, 4};
/* 87: dS tN */
char a87[4] = {1, 2, 3, 4};
/* 88: dS tS */
char a88[4] = {1, 2, 3, 4};
/* 89: dN N */
char a89[] = {1, 2, 3, 4};
/* 90: dN S */
char a90[] = {1, 2, 3, 4};
/* 91: dN T */
char a91[] = {1, 2, 3, 4};
/* 92: dN U */
char a92[] = {1, 2, 3, 4};
/* 93: dN bN */
char a93[] = {1, 2, 3, 4};
/* 94: dN bS */
char a94[] = {1, 2, 3, 4};
/* 95: dN tN */
char a95[] = {1, 2, 3, 4};
/* 96: dN tS */
char a96[] = {1, 2, 3, 4};
/* 97: N N N */
extern char a97[];
/* 98: N N S */
extern char a98[];
/* 99: N N T */
extern char a99[];
/* 100: N N U */
extern char a100[];
/* 101: N N bN */
extern char a101[];
/* 102: N N bS */
extern char a102[];
/* 103: N N tN */
extern char a103[];
/* 104: N N tS */
extern char a104[];
/* 105: N N dS */
extern char a105[];
/* 106: N N dN */
extern char a106[];
/* 107: N S N */
extern char a107[];
/* 108: N S S */
extern char a108[];
/* 109: N S T */
extern char a109[];
/* 110: N S U */
extern char a110[];
/* 111: N S bN */
extern char a111[];
/* 112: N S bS */
extern char a112[];
/* 113: N S tN */
extern char a113[];
/* 114: N S tS */
extern char a114[];
/* 115: N S dS */
extern char a115[];
/* 116: N S dN */
extern char a116[];
/* 117: N T N */
extern char a117[];
/* 118: N T S */
extern char a118[];
/* 119: N T T */
extern char a119[];
/* 120: N T U */
extern char a120[];
/* 121: N T bN */
extern char a121[];
/* 122: N T bS */
extern char a122[];
/* 123: N T tN */
extern char a123[];
/* 124: N T tS */
extern char a124[];
/* 125: N T dS */
extern char a125[];
/* 126: N T dN */
extern char a126[];
/* 127: N U N */
extern char a127[];
/* 128: N U S */
extern char a128[];
/* 129: N U T */
extern char a129[];
/* 130: N U U */
extern char a130[];
/* 131: N U bN */
extern char a131[];
/* 132: N U bS */
extern char a132[];
/* 133: N U tN */
extern char a133[];
/* 134: N U tS */
extern char a134[];
/* 135: N U dS */
extern char a135[];
/* 136: N U dN */
extern char a136[];
/* 137: N bN N */
extern char a137[];
/* 138: N bN S */
extern char a138[];
/* 139: N bN T */
extern char a139[];
/* 140: N bN U */
extern char a140[];
/* 141: N bN bN */
extern char a141[];
/* 142: N bN bS */
extern char a142[];
/* 143: N bN tN */
extern char a143[];
/* 144: N bN tS */
extern char a144[];

/* Uses after the first declaration only, for sequences 1 to 25. It has to stay above the second
   file-level declarations: below them, a2 for example would already have the type char[4] and the
   state after its first declaration would go untested. */
static void uses_1_1(void)
{
    /* A use number is the sequence times 100, plus the position of the declaration just made times
       10, plus 0 for an element read or 1 for an element count. So 110 is sequence 1, first
       declaration, element read. Indexing needs only the element type, so it is valid while the
       length of a1 is still unknown. */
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
    /* Counts appear only where the type is complete at this point. Here a11 was declared with [4],
       giving 4 / 1 = 4. For a1 to a10 sizeof would be applied to an incomplete type, which does
       not compile, so they have an element read alone. */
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
    /* From here the length comes through the typedef A4 and not from a written bound, and the same
       pair of uses must hold. */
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
}

/* Sequences 26 to 53 after their first declaration. The arrays from a41 on have no file-level
   declaration yet, so their first one is made inside a block here. */
static void uses_1_2(void)
{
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
    /* Declared through AU, so there is no length yet and no count to check for a31 to a40. */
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
    /* 41: bN N */
    {
        /* The name is first introduced in this block and its type goes out of scope with it. The
           linkage stays external, so this refers to the same object that is declared at file level
           further down. A file-level declaration of a41 above this function would turn the case
           into another sequence. */
        extern char a41[];
        i32 w4110 = (i32)a41[3];
        expect(4110, w4110, 4);
    }
    /* 42: bN S */
    {
        extern char a42[];
        i32 w4210 = (i32)a42[3];
        expect(4210, w4210, 4);
    }
    /* 43: bN T */
    {
        extern char a43[];
        i32 w4310 = (i32)a43[3];
        expect(4310, w4310, 4);
    }
    /* 44: bN U */
    {
        extern char a44[];
        i32 w4410 = (i32)a44[3];
        expect(4410, w4410, 4);
    }
    /* 45: bN bN */
    {
        extern char a45[];
        /* The result is kept in an initialised local so that a use can stand between two
           declarations while the block still holds declarations first and statements after. The
           local carries the number of the use it feeds. */
        i32 w4510 = (i32)a45[3];
        /* Repeating an extern declaration in the same block is allowed because both name one
           object with linkage. Two incomplete types combine into an incomplete type, so there is
           still no count to take. */
        extern char a45[];
        i32 w4520 = (i32)a45[3];
        expect(4510, w4510, 4);
        expect(4520, w4520, 4);
    }
    /* 46: bN bS */
    {
        extern char a46[];
        i32 w4610 = (i32)a46[3];
        /* Completes the type within this block: char[] and char[4] combine into char[4]. The count
           is therefore taken only after this line, as use 4621, while 4610 above reads through the
           incomplete type. */
        extern char a46[4];
        i32 w4620 = (i32)a46[3];
        i32 w4621 = (i32)(sizeof a46 / sizeof a46[0]);
        expect(4610, w4610, 4);
        expect(4620, w4620, 4);
        expect(4621, w4621, 4);
    }
    /* 47: bN tN */
    {
        extern char a47[];
        i32 w4710 = (i32)a47[3];
        expect(4710, w4710, 4);
    }
    /* 48: bN tS */
    {
        extern char a48[];
        i32 w4810 = (i32)a48[3];
        expect(4810, w4810, 4);
    }
    /* 49: bN dS */
    {
        extern char a49[];
        i32 w4910 = (i32)a49[3];
        expect(4910, w4910, 4);
    }
    /* 50: bN dN */
    {
        extern char a50[];
        i32 w5010 = (i32)a50[3];
        expect(5010, w5010, 4);
    }
    /* 51: bS N */
    {
        /* The length is known only inside this block. Once it closes, the file-level a51[] that
           follows sees no earlier declaration and is incomplete again, which is why sequence 51
           has a use 5111 but no 5121. */
        extern char a51[4];
        i32 w5110 = (i32)a51[3];
        i32 w5111 = (i32)(sizeof a51 / sizeof a51[0]);
        expect(5110, w5110, 4);
        expect(5111, w5111, 4);
    }
    /* 52: bS S */
    {
        extern char a52[4];
        i32 w5210 = (i32)a52[3];
        i32 w5211 = (i32)(sizeof a52 / sizeof a52[0]);
        expect(5210, w5210, 4);
        expect(5211, w5211, 4);
    }
    /* 53: bS T */
    {
        extern char a53[4];
        i32 w5310 = (i32)a53[3];
        i32 w5311 = (i32)(sizeof a53 / sizeof a53[0]);
        expect(5310, w5310, 4);
        expect(5311, w5311, 4);
    }
    /* 54: bS U */
}

/* Goes on with sequence 54, whose heading comment stands at the end of the function before. The
   cut between these functions follows no boundary between forms, so a sequence may be split across
   two of them. */
static void uses_1_3(void)
{
    {
        extern char a54[4];
        i32 w5410 = (i32)a54[3];
        i32 w5411 = (i32)(sizeof a54 / sizeof a54[0]);
        expect(5410, w5410, 4);
        expect(5411, w5411, 4);
    }
    /* 55: bS bN */
    {
        extern char a55[4];
        i32 w5510 = (i32)a55[3];
        i32 w5511 = (i32)(sizeof a55 / sizeof a55[0]);
        /* The empty bound does not take the length away. The earlier [4] in this block is still
           visible, so the combined type remains char[4] and use 5521 gives 4 just as 5511 did. */
        extern char a55[];
        i32 w5520 = (i32)a55[3];
        i32 w5521 = (i32)(sizeof a55 / sizeof a55[0]);
        expect(5510, w5510, 4);
        expect(5511, w5511, 4);
        expect(5520, w5520, 4);
        expect(5521, w5521, 4);
    }
    /* 56: bS bS */
    {
        extern char a56[4];
        i32 w5610 = (i32)a56[3];
        i32 w5611 = (i32)(sizeof a56 / sizeof a56[0]);
        /* Two equal bounds combine into the same type. A different bound here would make the
           declarations incompatible. */
        extern char a56[4];
        i32 w5620 = (i32)a56[3];
        i32 w5621 = (i32)(sizeof a56 / sizeof a56[0]);
        expect(5610, w5610, 4);
        expect(5611, w5611, 4);
        expect(5620, w5620, 4);
        expect(5621, w5621, 4);
    }
    /* 57: bS tN */
    {
        /* The file-level tentative definition of a57 comes later and cannot see this bound, so the
           array needs its length from the closing definitions. */
        extern char a57[4];
        i32 w5710 = (i32)a57[3];
        i32 w5711 = (i32)(sizeof a57 / sizeof a57[0]);
        expect(5710, w5710, 4);
        expect(5711, w5711, 4);
    }
    /* 58: bS tS */
    {
        extern char a58[4];
        i32 w5810 = (i32)a58[3];
        i32 w5811 = (i32)(sizeof a58 / sizeof a58[0]);
        expect(5810, w5810, 4);
        expect(5811, w5811, 4);
    }
    /* 59: bS dS */
    {
        extern char a59[4];
        i32 w5910 = (i32)a59[3];
        i32 w5911 = (i32)(sizeof a59 / sizeof a59[0]);
        expect(5910, w5910, 4);
        expect(5911, w5911, 4);
    }
    /* 60: bS dN */
    {
        extern char a60[4];
        i32 w6010 = (i32)a60[3];
        i32 w6011 = (i32)(sizeof a60 / sizeof a60[0]);
        expect(6010, w6010, 4);
        expect(6011, w6011, 4);
    }
    /* The arrays from a61 to a70 begin as tentative definitions without a length. That is valid at
       file level for a name with external linkage, and the type stays incomplete until a later
       declaration supplies a bound, so only the element is read. */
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
    /* Tentative definitions with a written bound are complete at once, so the count is checked
       from the first declaration on. */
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
}

/* Sequences 77 to 96 after their first declaration; each of these types is complete already, so
   every array has both uses. */
static void uses_1_4(void)
{
    expect(7710, (i32)a77[3], 4);
    expect(7711, (i32)(sizeof a77 / sizeof a77[0]), 4);
    expect(7810, (i32)a78[3], 4);
    expect(7811, (i32)(sizeof a78 / sizeof a78[0]), 4);
    expect(7910, (i32)a79[3], 4);
    expect(7911, (i32)(sizeof a79 / sizeof a79[0]), 4);
    expect(8010, (i32)a80[3], 4);
    expect(8011, (i32)(sizeof a80 / sizeof a80[0]), 4);
    /* From a81 on the array is defined with an initialiser. Element 3 is 4 from the initialiser
       itself, and set_up does not touch these arrays. */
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
    /* For a89 to a96 the length comes from the initialiser: four values in an empty bound make the
       type char[4], so the count is 4 although no number was written. */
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
}

/* First step of the three-declaration sequences 97 to 136. They all start as extern with an empty
   bound, so no count can be taken in this function. */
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
    expect(12210, (i32)a122[3], 4);
    expect(12310, (i32)a123[3], 4);
    expect(12410, (i32)a124[3], 4);
    expect(12510, (i32)a125[3], 4);
    expect(12610, (i32)a126[3], 4);
    expect(12710, (i32)a127[3], 4);
    expect(12810, (i32)a128[3], 4);
    expect(12910, (i32)a129[3], 4);
    expect(13010, (i32)a130[3], 4);
    expect(13110, (i32)a131[3], 4);
    expect(13210, (i32)a132[3], 4);
    expect(13310, (i32)a133[3], 4);
    expect(13410, (i32)a134[3], 4);
    expect(13510, (i32)a135[3], 4);
    expect(13610, (i32)a136[3], 4);
}

/* The rest of the first step, sequences 137 to 144. Their second declaration is made inside blocks
   in uses_2_6 and not at file level. */
static void uses_1_6(void)
{
    expect(13710, (i32)a137[3], 4);
    expect(13810, (i32)a138[3], 4);
    expect(13910, (i32)a139[3], 4);
    expect(14010, (i32)a140[3], 4);
    expect(14110, (i32)a141[3], 4);
    expect(14210, (i32)a142[3], 4);
    expect(14310, (i32)a143[3], 4);
    expect(14410, (i32)a144[3], 4);
}

/* Second declarations, in force for everything below. Numbers missing from this run, such as a5
   and a6, get their second declaration inside a block of the uses_2 functions; a45, a46, a55 and
   a56 have already had both in one block. */
extern char a1[];
extern char a2[4];
extern A4 a3;
extern AU a4;
/* A tentative definition on top of an extern one. Neither has a bound, so a7 remains incomplete
   and needs a sized declaration before the end of the source. */
char a7[];
char a8[4];
/* A real definition may appear once for each array. That is why the sequences starting with an
   initialised array, a81 to a96, are never followed by another initialised form. */
char a9[4] = {1, 2, 3, 4};
char a10[] = {1, 2, 3, 4};
/* The bound from the first declaration of a11 is visible here and is kept, so the uses below may
   still take its sizeof. */
extern char a11[];
extern char a12[4];
extern A4 a13;
extern AU a14;
/* The tentative definition writes no bound, but it combines with the earlier [4] and so already
   provides four elements. For this reason a17 has no closing definition, unlike a7. */
char a17[];
char a18[4];
char a19[4] = {1, 2, 3, 4};
char a20[] = {1, 2, 3, 4};
extern char a21[];
extern char a22[4];
extern A4 a23;
extern AU a24;
char a27[];
char a28[4];
char a29[4] = {1, 2, 3, 4};
char a30[] = {1, 2, 3, 4};
extern char a31[];
extern char a32[4];
extern A4 a33;
extern AU a34;
char a37[];
char a38[4];
char a39[4] = {1, 2, 3, 4};
char a40[] = {1, 2, 3, 4};
/* The first file-level declarations of a41 to a60. The block declarations above are out of scope,
   so the type starts from what is written here alone. */
extern char a41[];
extern char a42[4];
extern A4 a43;
extern AU a44;
char a47[];
char a48[4];
char a49[4] = {1, 2, 3, 4};
char a50[] = {1, 2, 3, 4};
extern char a51[];
extern char a52[4];
extern A4 a53;
extern AU a54;
/* A tentative definition without any visible bound, even though a block gave [4] for the same
   array. Left like this, it would end up with one element and the read of element 3 would fall
   outside it. */
char a57[];
char a58[4];
char a59[4] = {1, 2, 3, 4};
char a60[] = {1, 2, 3, 4};
extern char a61[];
/* The extern bound completes the earlier tentative a62[], which then stands as the definition with
   four elements. a62 and a63 therefore need no closing definition, while a61 and a64 do. */
extern char a62[4];
extern A4 a63;
extern AU a64;
char a67[];
char a68[4];
char a69[4] = {1, 2, 3, 4};
char a70[] = {1, 2, 3, 4};
extern char a71[];
extern char a72[4];
extern A4 a73;
extern AU a74;
char a77[];
char a78[4];
char a79[4] = {1, 2, 3, 4};
char a80[] = {1, 2, 3, 4};
/* A declaration after the definition adds nothing to a81: its length and its initial values stay. */
extern char a81[];
extern char a82[4];
extern A4 a83;
extern AU a84;
/* Without an initialiser this is only tentative, so it refers to the definition already made and
   is not a second one; the values 1 to 4 are kept. */
char a87[];
char a88[4];
extern char a89[];
extern char a90[4];
extern A4 a91;
extern AU a92;
char a95[];
char a96[4];
/* The middle declarations of sequences 97 to 136, in four groups of ten: an empty bound, [4], A4
   and AU. The groups decide which arrays have a count in uses_2_5 and uses_2_6: a107 to a126 do,
   the others do not. */
extern char a97[];
extern char a98[];
extern char a99[];
extern char a100[];
extern char a101[];
extern char a102[];
extern char a103[];
extern char a104[];
extern char a105[];
extern char a106[];
extern char a107[4];
extern char a108[4];
extern char a109[4];
extern char a110[4];
extern char a111[4];
extern char a112[4];
extern char a113[4];
extern char a114[4];
extern char a115[4];
extern char a116[4];
extern A4 a117;
extern A4 a118;
extern A4 a119;
extern A4 a120;
extern A4 a121;
extern A4 a122;
extern A4 a123;
extern A4 a124;
extern A4 a125;
extern A4 a126;
extern AU a127;
extern AU a128;
extern AU a129;
extern AU a130;
extern AU a131;
extern AU a132;
extern AU a133;
extern AU a134;
extern AU a135;
extern AU a136;

/* Uses after the second declaration, with 2 as the tens digit. A count is taken where either of
   the two visible declarations gave a length. */
static void uses_2_1(void)
{
    expect(120, (i32)a1[3], 4);
    expect(220, (i32)a2[3], 4);
    /* The bound came with the second declaration, so 221 has no counterpart 211 in uses_1_1. */
    expect(221, (i32)(sizeof a2 / sizeof a2[0]), 4);
    expect(320, (i32)a3[3], 4);
    expect(321, (i32)(sizeof a3 / sizeof a3[0]), 4);
    expect(420, (i32)a4[3], 4);
    {
        /* This declaration combines with the file-level a5[], which is visible here. Neither has a
           bound, so only the element can be read. */
        extern char a5[];
        i32 w520 = (i32)a5[3];
        expect(520, w520, 4);
    }
    {
        /* The bound completes the type for this block only. At file level a6 stays incomplete, so
           it still needs its closing definition. */
        extern char a6[4];
        i32 w620 = (i32)a6[3];
        i32 w621 = (i32)(sizeof a6 / sizeof a6[0]);
        expect(620, w620, 4);
        expect(621, w621, 4);
    }
    expect(720, (i32)a7[3], 4);
    expect(820, (i32)a8[3], 4);
    expect(821, (i32)(sizeof a8 / sizeof a8[0]), 4);
    expect(920, (i32)a9[3], 4);
    expect(921, (i32)(sizeof a9 / sizeof a9[0]), 4);
    expect(1020, (i32)a10[3], 4);
    expect(1021, (i32)(sizeof a10 / sizeof a10[0]), 4);
    expect(1120, (i32)a11[3], 4);
    /* The second declaration of a11 had an empty bound, yet the length must still be 4. A compiler
       that simply took the newest type would find it incomplete and reject this line, so such an
       error shows when compiling and not as a failed check. */
    expect(1121, (i32)(sizeof a11 / sizeof a11[0]), 4);
    expect(1220, (i32)a12[3], 4);
    expect(1221, (i32)(sizeof a12 / sizeof a12[0]), 4);
    expect(1320, (i32)a13[3], 4);
    expect(1321, (i32)(sizeof a13 / sizeof a13[0]), 4);
    expect(1420, (i32)a14[3], 4);
    expect(1421, (i32)(sizeof a14 / sizeof a14[0]), 4);
    {
        /* Hides the file-level name but takes over its length: the visible a15[4] and this empty
           bound combine into char[4], so use 1521 gives 4. */
        extern char a15[];
        i32 w1520 = (i32)a15[3];
        i32 w1521 = (i32)(sizeof a15 / sizeof a15[0]);
        expect(1520, w1520, 4);
        expect(1521, w1521, 4);
    }
    {
        extern char a16[4];
        i32 w1620 = (i32)a16[3];
        i32 w1621 = (i32)(sizeof a16 / sizeof a16[0]);
        expect(1620, w1620, 4);
        expect(1621, w1621, 4);
    }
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
}

/* Sequences 23 to 48 after their second declaration. Arrays begun through A4 keep their count
   throughout, while those begun through AU gain one only when the second declaration brings a
   length. */
static void uses_2_2(void)
{
    expect(2320, (i32)a23[3], 4);
    expect(2321, (i32)(sizeof a23 / sizeof a23[0]), 4);
    expect(2420, (i32)a24[3], 4);
    expect(2421, (i32)(sizeof a24 / sizeof a24[0]), 4);
    {
        extern char a25[];
        i32 w2520 = (i32)a25[3];
        i32 w2521 = (i32)(sizeof a25 / sizeof a25[0]);
        expect(2520, w2520, 4);
        expect(2521, w2521, 4);
    }
    {
        extern char a26[4];
        i32 w2620 = (i32)a26[3];
        i32 w2621 = (i32)(sizeof a26 / sizeof a26[0]);
        expect(2620, w2620, 4);
        expect(2621, w2621, 4);
    }
    expect(2720, (i32)a27[3], 4);
    expect(2721, (i32)(sizeof a27 / sizeof a27[0]), 4);
    expect(2820, (i32)a28[3], 4);
    expect(2821, (i32)(sizeof a28 / sizeof a28[0]), 4);
    expect(2920, (i32)a29[3], 4);
    expect(2921, (i32)(sizeof a29 / sizeof a29[0]), 4);
    expect(3020, (i32)a30[3], 4);
    expect(3021, (i32)(sizeof a30 / sizeof a30[0]), 4);
    expect(3120, (i32)a31[3], 4);
    /* AU first, then [4]: the array now has the length 4 although its typedef still has none. */
    expect(3220, (i32)a32[3], 4);
    expect(3221, (i32)(sizeof a32 / sizeof a32[0]), 4);
    expect(3320, (i32)a33[3], 4);
    expect(3321, (i32)(sizeof a33 / sizeof a33[0]), 4);
    /* Two declarations through AU leave the type incomplete, so 3421 does not exist. */
    expect(3420, (i32)a34[3], 4);
    {
        extern char a35[];
        i32 w3520 = (i32)a35[3];
        expect(3520, w3520, 4);
    }
    {
        extern char a36[4];
        i32 w3620 = (i32)a36[3];
        i32 w3621 = (i32)(sizeof a36 / sizeof a36[0]);
        expect(3620, w3620, 4);
        expect(3621, w3621, 4);
    }
    expect(3720, (i32)a37[3], 4);
    expect(3820, (i32)a38[3], 4);
    expect(3821, (i32)(sizeof a38 / sizeof a38[0]), 4);
    expect(3920, (i32)a39[3], 4);
    expect(3921, (i32)(sizeof a39 / sizeof a39[0]), 4);
    expect(4020, (i32)a40[3], 4);
    expect(4021, (i32)(sizeof a40 / sizeof a40[0]), 4);
    /* For a41 to a60 the type tested here is the file-level one alone, with nothing carried over
       from the earlier blocks. */
    expect(4120, (i32)a41[3], 4);
    expect(4220, (i32)a42[3], 4);
    expect(4221, (i32)(sizeof a42 / sizeof a42[0]), 4);
    expect(4320, (i32)a43[3], 4);
    expect(4321, (i32)(sizeof a43 / sizeof a43[0]), 4);
    expect(4420, (i32)a44[3], 4);
    expect(4720, (i32)a47[3], 4);
    expect(4820, (i32)a48[3], 4);
}

/* Begins with the count for sequence 48, whose element read closes the function before. */
static void uses_2_3(void)
{
    expect(4821, (i32)(sizeof a48 / sizeof a48[0]), 4);
    expect(4920, (i32)a49[3], 4);
    expect(4921, (i32)(sizeof a49 / sizeof a49[0]), 4);
    expect(5020, (i32)a50[3], 4);
    expect(5021, (i32)(sizeof a50 / sizeof a50[0]), 4);
    /* A read without a count: the [4] given inside the block in uses_1_2 does not reach this
       point, and a51 is incomplete at file level. By contrast a52 below has its own file-level
       bound. */
    expect(5120, (i32)a51[3], 4);
    expect(5220, (i32)a52[3], 4);
    expect(5221, (i32)(sizeof a52 / sizeof a52[0]), 4);
    expect(5320, (i32)a53[3], 4);
    expect(5321, (i32)(sizeof a53 / sizeof a53[0]), 4);
    expect(5420, (i32)a54[3], 4);
    expect(5720, (i32)a57[3], 4);
    expect(5820, (i32)a58[3], 4);
    expect(5821, (i32)(sizeof a58 / sizeof a58[0]), 4);
    expect(5920, (i32)a59[3], 4);
    expect(5921, (i32)(sizeof a59 / sizeof a59[0]), 4);
    expect(6020, (i32)a60[3], 4);
    expect(6021, (i32)(sizeof a60 / sizeof a60[0]), 4);
    expect(6120, (i32)a61[3], 4);
    expect(6220, (i32)a62[3], 4);
    expect(6221, (i32)(sizeof a62 / sizeof a62[0]), 4);
    expect(6320, (i32)a63[3], 4);
    expect(6321, (i32)(sizeof a63 / sizeof a63[0]), 4);
    expect(6420, (i32)a64[3], 4);
    {
        extern char a65[];
        i32 w6520 = (i32)a65[3];
        expect(6520, w6520, 4);
    }
    {
        /* Gives the tentative a66[] a bound for the length of this block. Outside it the type is
           unchanged, so a66 is among the arrays closed with [4] at the end. */
        extern char a66[4];
        i32 w6620 = (i32)a66[3];
        i32 w6621 = (i32)(sizeof a66 / sizeof a66[0]);
        expect(6620, w6620, 4);
        expect(6621, w6621, 4);
    }
    expect(6720, (i32)a67[3], 4);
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
}

/* Sequences 74 to 93 after their second declaration. Each has had a visible length since its first
   one, so every use comes as a pair, with the second declaration written out, through AU or in a
   block. */
static void uses_2_4(void)
{
    expect(7420, (i32)a74[3], 4);
    expect(7421, (i32)(sizeof a74 / sizeof a74[0]), 4);
    {
        extern char a75[];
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
    {
        extern char a85[];
        i32 w8520 = (i32)a85[3];
        i32 w8521 = (i32)(sizeof a85 / sizeof a85[0]);
        expect(8520, w8520, 4);
        expect(8521, w8521, 4);
    }
    {
        extern char a86[4];
        i32 w8620 = (i32)a86[3];
        i32 w8621 = (i32)(sizeof a86 / sizeof a86[0]);
        expect(8620, w8620, 4);
        expect(8621, w8621, 4);
    }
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
    {
        /* The length here was counted from an initialiser, and the block's empty bound must take
           it over just as it does a written one. */
        extern char a93[];
        i32 w9320 = (i32)a93[3];
        i32 w9321 = (i32)(sizeof a93 / sizeof a93[0]);
        expect(9320, w9320, 4);
        expect(9321, w9321, 4);
    }
}

/* Sequences 94 to 118. The first two-declaration sequences end with 96; from 97 on these are uses
   in the middle of a sequence, with a third declaration still to come. */
static void uses_2_5(void)
{
    {
        extern char a94[4];
        i32 w9420 = (i32)a94[3];
        i32 w9421 = (i32)(sizeof a94 / sizeof a94[0]);
        expect(9420, w9420, 4);
        expect(9421, w9421, 4);
    }
    expect(9520, (i32)a95[3], 4);
    expect(9521, (i32)(sizeof a95 / sizeof a95[0]), 4);
    expect(9620, (i32)a96[3], 4);
    expect(9621, (i32)(sizeof a96 / sizeof a96[0]), 4);
    expect(9720, (i32)a97[3], 4);
    expect(9820, (i32)a98[3], 4);
    expect(9920, (i32)a99[3], 4);
    expect(10020, (i32)a100[3], 4);
    expect(10120, (i32)a101[3], 4);
    expect(10220, (i32)a102[3], 4);
    expect(10320, (i32)a103[3], 4);
    expect(10420, (i32)a104[3], 4);
    expect(10520, (i32)a105[3], 4);
    expect(10620, (i32)a106[3], 4);
    expect(10720, (i32)a107[3], 4);
    /* The counts start here because a107 is the first of the arrays whose middle declaration
       brings a bound; a97 to a106 have had two empty ones. */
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
}

static void uses_2_6(void)
{
    expect(11920, (i32)a119[3], 4);
    expect(11921, (i32)(sizeof a119 / sizeof a119[0]), 4);
    expect(12020, (i32)a120[3], 4);
    expect(12021, (i32)(sizeof a120 / sizeof a120[0]), 4);
    expect(12120, (i32)a121[3], 4);
    expect(12121, (i32)(sizeof a121 / sizeof a121[0]), 4);
    expect(12220, (i32)a122[3], 4);
    expect(12221, (i32)(sizeof a122 / sizeof a122[0]), 4);
    expect(12320, (i32)a123[3], 4);
    expect(12321, (i32)(sizeof a123 / sizeof a123[0]), 4);
    expect(12420, (i32)a124[3], 4);
    expect(12421, (i32)(sizeof a124 / sizeof a124[0]), 4);
    expect(12520, (i32)a125[3], 4);
    expect(12521, (i32)(sizeof a125 / sizeof a125[0]), 4);
    expect(12620, (i32)a126[3], 4);
    expect(12621, (i32)(sizeof a126 / sizeof a126[0]), 4);
    /* The middle declarations of a127 to a136 went through AU, so these have a read but no count. */
    expect(12720, (i32)a127[3], 4);
    expect(12820, (i32)a128[3], 4);
    expect(12920, (i32)a129[3], 4);
    expect(13020, (i32)a130[3], 4);
    expect(13120, (i32)a131[3], 4);
    expect(13220, (i32)a132[3], 4);
    expect(13320, (i32)a133[3], 4);
    expect(13420, (i32)a134[3], 4);
    expect(13520, (i32)a135[3], 4);
    expect(13620, (i32)a136[3], 4);
    {
        /* The middle declaration of sequences 137 to 140 is this block one; the third follows at
           file level below, and combines with the file-level a137[] and not with this one. */
        extern char a137[];
        i32 w13720 = (i32)a137[3];
        expect(13720, w13720, 4);
    }
    {
        extern char a138[];
        i32 w13820 = (i32)a138[3];
        expect(13820, w13820, 4);
    }
    {
        extern char a139[];
        i32 w13920 = (i32)a139[3];
        expect(13920, w13920, 4);
    }
    {
        extern char a140[];
        i32 w14020 = (i32)a140[3];
        expect(14020, w14020, 4);
    }
    {
        extern char a141[];
        i32 w14120 = (i32)a141[3];
        /* Second and third declaration stand in the same block, so uses 14120 and 14130 are both
           here and a141 has no entry in the uses_3 functions. */
        extern char a141[];
        i32 w14130 = (i32)a141[3];
        expect(14120, w14120, 4);
        expect(14130, w14130, 4);
    }
    {
        extern char a142[];
        i32 w14220 = (i32)a142[3];
        /* Three declarations meet here: the file-level a142[], the empty one above and this [4].
           The type becomes complete only now, so the count is use 14231. It ends with the block,
           and a142 is given its length again at the end. */
        extern char a142[4];
        i32 w14230 = (i32)a142[3];
        i32 w14231 = (i32)(sizeof a142 / sizeof a142[0]);
        expect(14220, w14220, 4);
        expect(14230, w14230, 4);
        expect(14231, w14231, 4);
    }
    {
        extern char a143[];
        i32 w14320 = (i32)a143[3];
        expect(14320, w14320, 4);
    }
    {
        extern char a144[];
        i32 w14420 = (i32)a144[3];
        expect(14420, w14420, 4);
    }
}

/* Third and last declarations of the three-step sequences. Those whose third form belongs in a
   block, such as a101 and a102, are left out here and declared in the uses_3 functions. */
extern char a97[];
extern char a98[4];
extern A4 a99;
extern AU a100;
char a103[];
char a104[4];
char a105[4] = {1, 2, 3, 4};
char a106[] = {1, 2, 3, 4};
/* The bound for a107 came from the middle declaration, so this empty one leaves the type at
   char[4]. */
extern char a107[];
extern char a108[4];
extern A4 a109;
extern AU a110;
/* Serves as the full definition of a113, because the middle declaration already set the length.
   a103 above and a133 below have had no bound at any step and depend on the closing definitions. */
char a113[];
char a114[4];
char a115[4] = {1, 2, 3, 4};
char a116[] = {1, 2, 3, 4};
extern char a117[];
extern char a118[4];
extern A4 a119;
extern AU a120;
char a123[];
char a124[4];
char a125[4] = {1, 2, 3, 4};
char a126[] = {1, 2, 3, 4};
extern char a127[];
extern char a128[4];
extern A4 a129;
extern AU a130;
char a133[];
char a134[4];
char a135[4] = {1, 2, 3, 4};
char a136[] = {1, 2, 3, 4};
extern char a137[];
extern char a138[4];
extern A4 a139;
extern AU a140;
char a143[];
char a144[4];

/* Uses after the third declaration, with 3 as the tens digit. The count is valid if any of the
   three visible declarations gave a length, whichever position it had. */
static void uses_3_1(void)
{
    expect(9730, (i32)a97[3], 4);
    expect(9830, (i32)a98[3], 4);
    expect(9831, (i32)(sizeof a98 / sizeof a98[0]), 4);
    expect(9930, (i32)a99[3], 4);
    expect(9931, (i32)(sizeof a99 / sizeof a99[0]), 4);
    expect(10030, (i32)a100[3], 4);
    {
        extern char a101[];
        i32 w10130 = (i32)a101[3];
        expect(10130, w10130, 4);
    }
    {
        /* The only bound in sequence 102 is this one, so the count can be checked in this block
           and nowhere else. */
        extern char a102[4];
        i32 w10230 = (i32)a102[3];
        i32 w10231 = (i32)(sizeof a102 / sizeof a102[0]);
        expect(10230, w10230, 4);
        expect(10231, w10231, 4);
    }
    expect(10330, (i32)a103[3], 4);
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
    expect(10930, (i32)a109[3], 4);
    expect(10931, (i32)(sizeof a109 / sizeof a109[0]), 4);
    expect(11030, (i32)a110[3], 4);
    expect(11031, (i32)(sizeof a110 / sizeof a110[0]), 4);
    {
        /* The length reaches this block through two steps: the file-level type of a111 already
           combines [] with [4], and this empty bound takes over the result. */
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
}

/* Sequences 119 to 144 after their third declaration, apart from 141 and 142, which were finished
   inside blocks in uses_2_6. */
static void uses_3_2(void)
{
    expect(11930, (i32)a119[3], 4);
    expect(11931, (i32)(sizeof a119 / sizeof a119[0]), 4);
    expect(12030, (i32)a120[3], 4);
    expect(12031, (i32)(sizeof a120 / sizeof a120[0]), 4);
    {
        extern char a121[];
        i32 w12130 = (i32)a121[3];
        i32 w12131 = (i32)(sizeof a121 / sizeof a121[0]);
        expect(12130, w12130, 4);
        expect(12131, w12131, 4);
    }
    {
        extern char a122[4];
        i32 w12230 = (i32)a122[3];
        i32 w12231 = (i32)(sizeof a122 / sizeof a122[0]);
        expect(12230, w12230, 4);
        expect(12231, w12231, 4);
    }
    expect(12330, (i32)a123[3], 4);
    expect(12331, (i32)(sizeof a123 / sizeof a123[0]), 4);
    expect(12430, (i32)a124[3], 4);
    expect(12431, (i32)(sizeof a124 / sizeof a124[0]), 4);
    expect(12530, (i32)a125[3], 4);
    expect(12531, (i32)(sizeof a125 / sizeof a125[0]), 4);
    expect(12630, (i32)a126[3], 4);
    expect(12631, (i32)(sizeof a126 / sizeof a126[0]), 4);
    /* Three declarations without a length leave a127 incomplete to the last, so only its element
       is read. */
    expect(12730, (i32)a127[3], 4);
    expect(12830, (i32)a128[3], 4);
    expect(12831, (i32)(sizeof a128 / sizeof a128[0]), 4);
    expect(12930, (i32)a129[3], 4);
    expect(12931, (i32)(sizeof a129 / sizeof a129[0]), 4);
    expect(13030, (i32)a130[3], 4);
    {
        extern char a131[];
        i32 w13130 = (i32)a131[3];
        expect(13130, w13130, 4);
    }
    {
        extern char a132[4];
        i32 w13230 = (i32)a132[3];
        i32 w13231 = (i32)(sizeof a132 / sizeof a132[0]);
        expect(13230, w13230, 4);
        expect(13231, w13231, 4);
    }
    expect(13330, (i32)a133[3], 4);
    expect(13430, (i32)a134[3], 4);
    expect(13431, (i32)(sizeof a134 / sizeof a134[0]), 4);
    expect(13530, (i32)a135[3], 4);
    expect(13531, (i32)(sizeof a135 / sizeof a135[0]), 4);
    expect(13630, (i32)a136[3], 4);
    expect(13631, (i32)(sizeof a136 / sizeof a136[0]), 4);
    /* Back at file level, a137 has two empty bounds behind it. For a138 and a139 the length comes
       from the third declaration, which is why they have counts as well. */
    expect(13730, (i32)a137[3], 4);
    expect(13830, (i32)a138[3], 4);
    expect(13831, (i32)(sizeof a138 / sizeof a138[0]), 4);
    expect(13930, (i32)a139[3], 4);
    expect(13931, (i32)(sizeof a139 / sizeof a139[0]), 4);
    expect(14030, (i32)a140[3], 4);
    expect(14330, (i32)a143[3], 4);
    expect(14430, (i32)a144[3], 4);
}

/* Holds the second use of sequence 144, whose element read is the last line of uses_3_2. */
static void uses_3_3(void)
{
    expect(14431, (i32)(sizeof a144 / sizeof a144[0]), 4);
}

/* Closing definitions, for arrays that have only extern declarations so far or a tentative one
   without a length. They must stay below all the uses functions: placed higher, they would
   complete the types early and hide the incomplete states under test. Arrays already defined with
   four elements, such as a8, a17 or a62, are not listed. */
char a1[4];
char a2[4];
char a3[4];
char a4[4];
char a5[4];
char a6[4];
char a7[4];
char a11[4];
char a12[4];
char a13[4];
char a14[4];
char a15[4];
char a16[4];
char a21[4];
char a22[4];
char a23[4];
char a24[4];
char a25[4];
char a26[4];
char a31[4];
char a32[4];
char a33[4];
char a34[4];
char a35[4];
char a36[4];
char a37[4];
char a41[4];
char a42[4];
char a43[4];
char a44[4];
char a45[4];
char a46[4];
char a47[4];
char a51[4];
char a52[4];
char a53[4];
char a54[4];
char a55[4];
char a56[4];
char a57[4];
char a61[4];
char a64[4];
char a65[4];
/* Needed although a block declared a66 with [4], since that bound was never part of the file-level
   type. An unsized tentative definition left open at the end of the source counts as one element. */
char a66[4];
char a67[4];
char a97[4];
char a98[4];
char a99[4];
char a100[4];
char a101[4];
char a102[4];
char a103[4];
char a107[4];
char a108[4];
char a109[4];
char a110[4];
char a111[4];
char a112[4];
char a117[4];
char a118[4];
char a119[4];
char a120[4];
char a121[4];
char a122[4];
char a127[4];
char a128[4];
char a129[4];
char a130[4];
char a131[4];
char a132[4];
char a133[4];
char a137[4];
char a138[4];
char a139[4];
char a140[4];
char a141[4];
char a142[4];
char a143[4];

/* Stores the wanted value in each array that has no initialiser. Such arrays start as zeros, so
   without this call their element reads would give 0 and not 4. It stands below the closing
   definitions, but it needs only the element type. */
static void set_up(void)
{
    a1[3] = 4;
    a2[3] = 4;
    a3[3] = 4;
    a4[3] = 4;
    a5[3] = 4;
    a6[3] = 4;
    a7[3] = 4;
    a8[3] = 4;
    /* a9 and a10 are passed over because their initialisers already end in 4. The same holds for
       the other gaps in the list, such as a19, a20 and a81 to a96. A new array without an
       initialiser has to be added here as well. */
    a11[3] = 4;
    a12[3] = 4;
    a13[3] = 4;
    a14[3] = 4;
    a15[3] = 4;
    a16[3] = 4;
    a17[3] = 4;
    a18[3] = 4;
    a21[3] = 4;
    a22[3] = 4;
    a23[3] = 4;
    a24[3] = 4;
    a25[3] = 4;
    a26[3] = 4;
    a27[3] = 4;
    a28[3] = 4;
    a31[3] = 4;
    a32[3] = 4;
    a33[3] = 4;
    a34[3] = 4;
    a35[3] = 4;
    a36[3] = 4;
    a37[3] = 4;
    a38[3] = 4;
    a41[3] = 4;
    a42[3] = 4;
    a43[3] = 4;
    a44[3] = 4;
    a45[3] = 4;
    a46[3] = 4;
    a47[3] = 4;
    a48[3] = 4;
    a51[3] = 4;
    a52[3] = 4;
    a53[3] = 4;
    a54[3] = 4;
    a55[3] = 4;
    a56[3] = 4;
    a57[3] = 4;
    a58[3] = 4;
    a61[3] = 4;
    a62[3] = 4;
    a63[3] = 4;
    a64[3] = 4;
    a65[3] = 4;
    a66[3] = 4;
    a67[3] = 4;
    a68[3] = 4;
    a71[3] = 4;
    a72[3] = 4;
    a73[3] = 4;
    a74[3] = 4;
    a75[3] = 4;
    a76[3] = 4;
    a77[3] = 4;
    a78[3] = 4;
    a97[3] = 4;
    a98[3] = 4;
    a99[3] = 4;
    a100[3] = 4;
    a101[3] = 4;
    a102[3] = 4;
    a103[3] = 4;
    a104[3] = 4;
    a107[3] = 4;
    a108[3] = 4;
    a109[3] = 4;
    a110[3] = 4;
    a111[3] = 4;
    a112[3] = 4;
    a113[3] = 4;
    a114[3] = 4;
    a117[3] = 4;
    a118[3] = 4;
    a119[3] = 4;
    a120[3] = 4;
    a121[3] = 4;
    a122[3] = 4;
    a123[3] = 4;
    a124[3] = 4;
    a127[3] = 4;
    a128[3] = 4;
    a129[3] = 4;
    a130[3] = 4;
    a131[3] = 4;
    a132[3] = 4;
    a133[3] = 4;
    a134[3] = 4;
    a137[3] = 4;
    a138[3] = 4;
    a139[3] = 4;
    a140[3] = 4;
    a141[3] = 4;
    a142[3] = 4;
    a143[3] = 4;
    a144[3] = 4;
}

int main(void)
{
    /* Has to come first, because the uses functions only read. */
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
    uses_3_1();
    uses_3_2();
    uses_3_3();
    /* The tallies are complete only after the last uses function has returned. */
    show("checks", checks);
    show("failures", failures);
    /* The exit value is 0 whatever the tally, so the outcome has to be read from the failures
       figure and not from the status. */
    return 0;
}
