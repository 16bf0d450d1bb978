/* Every sequence of two and three declarations of an array (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 5: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

/* Tests how the type of an array builds up as the same name is declared again further down the
   source. The first declarations sit in blocks inside the uses_1 functions, later ones at file
   level, and each layer is followed by functions that check element values and counts as the types
   stand at that point. Arrays still without a full definition get one after the last of these
   functions, then set_up stores the values they are expected to hold. At run time main calls
   set_up first, and expect tallies every check in two shared counters. Moving a declaration or
   function changes what is tested. */
typedef i32 FT(i32);
typedef i32 FU();
typedef i32 (*PF)(i32);
typedef i32 (*PU)();
/* The complete type of the pair: a declaration through A4 fixes the bound at 4, just as writing
   [4] does, so sizeof may follow it. */
typedef char A4[4];
/* An incomplete type, so sizeof cannot be applied to an array known only through AU. When a later
   declaration supplies the bound, that one array's type is completed and AU itself stays
   unbounded. It has to, because dozens of arrays share this typedef and several are tested while
   still without a bound. */
typedef char AU[];
typedef char R3[3];

/* Grows by one per call of expect. With 121 sequences, at most three declarations each and at most
   two checks per declaration, it cannot pass 726, far below the limit of a signed 16-bit count. */
static i16 checks;
/* Counts the mismatches among the checks, so it never exceeds that count; zero at the end means
   every use gave the wanted value. */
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
    /* Counted before the comparison, so the total covers passes and failures alike and shows
       whether all the groups ran. */
    checks++;
    if (got != want) {
        failures++;
        /* The number encodes the place: sequence times 100, plus ten times the position of the
           declaration just passed, plus 0 for the element or 1 for the count. So 2831 is sequence
           28, after its third declaration, the count. The largest used is 12131, which fits a
           signed 16-bit parameter. */
        show("wrong use", use);
        /* The cast keeps the bit pattern, so a negative value is shown as its two's complement
           form instead of being lost. */
        show_hex32("value", (u32)got);
    }
}

/* Covers sequences 1 to 24. It must stay above every file-level declaration of these arrays: here
   the block's own extern is the only declaration in sight, so a bound given later in the source
   cannot leak into the type being tested. */
static void uses_1_1(void)
{
    /* 1: bN T tS */
    {
        /* Declares the array without defining it. The name has external linkage, so it refers to
           the same object that file-level declarations further down define, even though nothing
           about that object has been seen yet. */
        extern char a1[];
        /* Indexing works on an incomplete array because only the element size is needed: a1 turns
           into a pointer to its first element and 3 is added. There is no count check here, as
           sizeof on an array of unknown bound is not valid C. */
        i32 w110 = (i32)a1[3];
        /* Number 110 means sequence 1, first declaration, element value. The wanted 4 is what
           set_up stores in a1[3] before any of these functions is called. */
        expect(110, w110, 4);
    }
    /* 2: bN T dS */
    {
        extern char a2[];
        i32 w210 = (i32)a2[3];
        expect(210, w210, 4);
    }
    /* 3: bN T dN */
    {
        extern char a3[];
        i32 w310 = (i32)a3[3];
        expect(310, w310, 4);
    }
    /* 4: bN U N */
    {
        extern char a4[];
        i32 w410 = (i32)a4[3];
        expect(410, w410, 4);
    }
    /* 5: bN U S */
    {
        extern char a5[];
        i32 w510 = (i32)a5[3];
        expect(510, w510, 4);
    }
    /* 6: bN U T */
    {
        extern char a6[];
        i32 w610 = (i32)a6[3];
        expect(610, w610, 4);
    }
    /* 7: bN U U */
    {
        extern char a7[];
        i32 w710 = (i32)a7[3];
        expect(710, w710, 4);
    }
    /* 8: bN U bN */
    {
        extern char a8[];
        i32 w810 = (i32)a8[3];
        expect(810, w810, 4);
    }
    /* 9: bN U bS */
    {
        extern char a9[];
        i32 w910 = (i32)a9[3];
        expect(910, w910, 4);
    }
    /* 10: bN U tN */
    {
        extern char a10[];
        i32 w1010 = (i32)a10[3];
        expect(1010, w1010, 4);
    }
    /* 11: bN U tS */
    {
        extern char a11[];
        i32 w1110 = (i32)a11[3];
        expect(1110, w1110, 4);
    }
    /* 12: bN U dS */
    {
        extern char a12[];
        i32 w1210 = (i32)a12[3];
        expect(1210, w1210, 4);
    }
    /* 13: bN U dN */
    {
        extern char a13[];
        i32 w1310 = (i32)a13[3];
        expect(1310, w1310, 4);
    }
    /* 14: bN bN N */
    {
        extern char a14[];
        i32 w1410 = (i32)a14[3];
        /* Repeating an extern declaration in the same block is allowed because the name has
           linkage; two ordinary locals of one name would be an error. Neither declaration gives a
           bound, so the type stays incomplete. */
        extern char a14[];
        /* Initialised between declarations, so each w variable records the array as it stands
           after the declaration just above it. The expect calls wait until the end of the block,
           which keeps all declarations ahead of the statements, as C90 requires. */
        i32 w1420 = (i32)a14[3];
        expect(1410, w1410, 4);
        expect(1420, w1420, 4);
    }
    /* 15: bN bN S */
    {
        extern char a15[];
        i32 w1510 = (i32)a15[3];
        extern char a15[];
        i32 w1520 = (i32)a15[3];
        expect(1510, w1510, 4);
        expect(1520, w1520, 4);
    }
    /* 16: bN bN T */
    {
        extern char a16[];
        i32 w1610 = (i32)a16[3];
        extern char a16[];
        i32 w1620 = (i32)a16[3];
        expect(1610, w1610, 4);
        expect(1620, w1620, 4);
    }
    /* 17: bN bN U */
    {
        extern char a17[];
        i32 w1710 = (i32)a17[3];
        extern char a17[];
        i32 w1720 = (i32)a17[3];
        expect(1710, w1710, 4);
        expect(1720, w1720, 4);
    }
    /* 18: bN bN bN */
    {
        extern char a18[];
        i32 w1810 = (i32)a18[3];
        extern char a18[];
        i32 w1820 = (i32)a18[3];
        /* Third unbounded declaration in a row, so sequence 18 is finished within this block. That
           is why numbers 1810 to 1830 all appear here and the later groups have nothing for a18. */
        extern char a18[];
        i32 w1830 = (i32)a18[3];
        expect(1810, w1810, 4);
        expect(1820, w1820, 4);
        expect(1830, w1830, 4);
    }
    /* 19: bN bN bS */
    {
        extern char a19[];
        i32 w1910 = (i32)a19[3];
        extern char a19[];
        i32 w1920 = (i32)a19[3];
        /* Supplies the bound that the two declarations above left open. From here to the end of
           the block the type is char[4], and sizeof becomes valid. */
        extern char a19[4];
        i32 w1930 = (i32)a19[3];
        /* Bytes divided by the size of one element: 4 / 1 gives 4. It is worked out from the type
           at this point in the source, so it tests the bound alone and does not depend on what the
           array holds. */
        i32 w1931 = (i32)(sizeof a19 / sizeof a19[0]);
        expect(1910, w1910, 4);
        expect(1920, w1920, 4);
        expect(1930, w1930, 4);
        expect(1931, w1931, 4);
    }
    /* 20: bN bN tN */
    {
        extern char a20[];
        i32 w2010 = (i32)a20[3];
        extern char a20[];
        i32 w2020 = (i32)a20[3];
        expect(2010, w2010, 4);
        expect(2020, w2020, 4);
    }
    /* 21: bN bN tS */
    {
        extern char a21[];
        i32 w2110 = (i32)a21[3];
        extern char a21[];
        i32 w2120 = (i32)a21[3];
        expect(2110, w2110, 4);
        expect(2120, w2120, 4);
    }
    /* 22: bN bN dS */
    {
        extern char a22[];
        i32 w2210 = (i32)a22[3];
        extern char a22[];
        i32 w2220 = (i32)a22[3];
        expect(2210, w2210, 4);
        expect(2220, w2220, 4);
    }
    /* 23: bN bN dN */
    {
        extern char a23[];
        i32 w2310 = (i32)a23[3];
        extern char a23[];
        i32 w2320 = (i32)a23[3];
        expect(2310, w2310, 4);
        expect(2320, w2320, 4);
    }
    /* 24: bN bS N */
    {
        extern char a24[];
        i32 w2410 = (i32)a24[3];
        /* The bound given here lasts only as long as the block. When a24 is declared again at file
           level without one, this declaration is no longer visible, and the third use of the
           sequence can check the element but not the count. */
        extern char a24[4];
        i32 w2420 = (i32)a24[3];
        i32 w2421 = (i32)(sizeof a24 / sizeof a24[0]);
        expect(2410, w2410, 4);
        expect(2420, w2420, 4);
        expect(2421, w2421, 4);
    }
    /* 25: bN bS S */
}

/* Covers sequences 25 to 42. The label of the first block, sequence 25, is the last line of the
   function above, because the split between functions falls after the label. */
static void uses_1_2(void)
{
    {
        extern char a25[];
        i32 w2510 = (i32)a25[3];
        extern char a25[4];
        i32 w2520 = (i32)a25[3];
        i32 w2521 = (i32)(sizeof a25 / sizeof a25[0]);
        expect(2510, w2510, 4);
        expect(2520, w2520, 4);
        expect(2521, w2521, 4);
    }
    /* 26: bN bS T */
    {
        extern char a26[];
        i32 w2610 = (i32)a26[3];
        extern char a26[4];
        i32 w2620 = (i32)a26[3];
        i32 w2621 = (i32)(sizeof a26 / sizeof a26[0]);
        expect(2610, w2610, 4);
        expect(2620, w2620, 4);
        expect(2621, w2621, 4);
    }
    /* 27: bN bS U */
    {
        extern char a27[];
        i32 w2710 = (i32)a27[3];
        extern char a27[4];
        i32 w2720 = (i32)a27[3];
        i32 w2721 = (i32)(sizeof a27 / sizeof a27[0]);
        expect(2710, w2710, 4);
        expect(2720, w2720, 4);
        expect(2721, w2721, 4);
    }
    /* 28: bN bS bN */
    {
        extern char a28[];
        i32 w2810 = (i32)a28[3];
        extern char a28[4];
        i32 w2820 = (i32)a28[3];
        i32 w2821 = (i32)(sizeof a28 / sizeof a28[0]);
        /* An empty bound does not erase a known one. The declaration above is visible in the same
           block, so the composite of char[4] and char[] is char[4]. */
        extern char a28[];
        i32 w2830 = (i32)a28[3];
        /* Valid only because the bound carried over from the second declaration. If the newest
           declaration simply replaced the type, a28 would be incomplete here and the line would
           not compile. */
        i32 w2831 = (i32)(sizeof a28 / sizeof a28[0]);
        expect(2810, w2810, 4);
        expect(2820, w2820, 4);
        expect(2821, w2821, 4);
        expect(2830, w2830, 4);
        expect(2831, w2831, 4);
    }
    /* 29: bN bS bS */
    {
        extern char a29[];
        i32 w2910 = (i32)a29[3];
        extern char a29[4];
        i32 w2920 = (i32)a29[3];
        i32 w2921 = (i32)(sizeof a29 / sizeof a29[0]);
        /* Two bounds for one array must agree; 4 against 4 is compatible and leaves the type as it
           was. A different number here would be an error. */
        extern char a29[4];
        i32 w2930 = (i32)a29[3];
        i32 w2931 = (i32)(sizeof a29 / sizeof a29[0]);
        expect(2910, w2910, 4);
        expect(2920, w2920, 4);
        expect(2921, w2921, 4);
        expect(2930, w2930, 4);
        expect(2931, w2931, 4);
    }
    /* 30: bN bS tN */
    {
        extern char a30[];
        i32 w3010 = (i32)a30[3];
        extern char a30[4];
        i32 w3020 = (i32)a30[3];
        i32 w3021 = (i32)(sizeof a30 / sizeof a30[0]);
        expect(3010, w3010, 4);
        expect(3020, w3020, 4);
        expect(3021, w3021, 4);
    }
    /* 31: bN bS tS */
    {
        extern char a31[];
        i32 w3110 = (i32)a31[3];
        extern char a31[4];
        i32 w3120 = (i32)a31[3];
        i32 w3121 = (i32)(sizeof a31 / sizeof a31[0]);
        expect(3110, w3110, 4);
        expect(3120, w3120, 4);
        expect(3121, w3121, 4);
    }
    /* 32: bN bS dS */
    {
        extern char a32[];
        i32 w3210 = (i32)a32[3];
        extern char a32[4];
        i32 w3220 = (i32)a32[3];
        i32 w3221 = (i32)(sizeof a32 / sizeof a32[0]);
        expect(3210, w3210, 4);
        expect(3220, w3220, 4);
        expect(3221, w3221, 4);
    }
    /* 33: bN bS dN */
    {
        extern char a33[];
        i32 w3310 = (i32)a33[3];
        extern char a33[4];
        i32 w3320 = (i32)a33[3];
        i32 w3321 = (i32)(sizeof a33 / sizeof a33[0]);
        expect(3310, w3310, 4);
        expect(3320, w3320, 4);
        expect(3321, w3321, 4);
    }
    /* 34: bN tN N */
    {
        /* Only the first declaration of the sequence is in a block. The second and third come at
           file level, so this block has a single use and numbers 3420 and 3430 are in later
           groups. */
        extern char a34[];
        i32 w3410 = (i32)a34[3];
        expect(3410, w3410, 4);
    }
    /* 35: bN tN S */
    {
        extern char a35[];
        i32 w3510 = (i32)a35[3];
        expect(3510, w3510, 4);
    }
    /* 36: bN tN T */
    {
        extern char a36[];
        i32 w3610 = (i32)a36[3];
        expect(3610, w3610, 4);
    }
    /* 37: bN tN U */
    {
        extern char a37[];
        i32 w3710 = (i32)a37[3];
        expect(3710, w3710, 4);
    }
    /* 38: bN tN bN */
    {
        extern char a38[];
        i32 w3810 = (i32)a38[3];
        expect(3810, w3810, 4);
    }
    /* 39: bN tN bS */
    {
        extern char a39[];
        i32 w3910 = (i32)a39[3];
        expect(3910, w3910, 4);
    }
    /* 40: bN tN tN */
    {
        extern char a40[];
        i32 w4010 = (i32)a40[3];
        expect(4010, w4010, 4);
    }
    /* 41: bN tN tS */
    {
        extern char a41[];
        i32 w4110 = (i32)a41[3];
        expect(4110, w4110, 4);
    }
    /* 42: bN tN dS */
    {
        extern char a42[];
        i32 w4210 = (i32)a42[3];
        expect(4210, w4210, 4);
    }
    /* 43: bN tN dN */
}

/* Covers sequences 43 to 75. Up to 69 the block declares no bound and checks one element; from 70
   on the block itself gives the bound, so each block makes two checks. */
static void uses_1_3(void)
{
    {
        extern char a43[];
        i32 w4310 = (i32)a43[3];
        expect(4310, w4310, 4);
    }
    /* 44: bN tS N */
    {
        extern char a44[];
        i32 w4410 = (i32)a44[3];
        expect(4410, w4410, 4);
    }
    /* 45: bN tS S */
    {
        extern char a45[];
        i32 w4510 = (i32)a45[3];
        expect(4510, w4510, 4);
    }
    /* 46: bN tS T */
    {
        extern char a46[];
        i32 w4610 = (i32)a46[3];
        expect(4610, w4610, 4);
    }
    /* 47: bN tS U */
    {
        extern char a47[];
        i32 w4710 = (i32)a47[3];
        expect(4710, w4710, 4);
    }
    /* 48: bN tS bN */
    {
        extern char a48[];
        i32 w4810 = (i32)a48[3];
        expect(4810, w4810, 4);
    }
    /* 49: bN tS bS */
    {
        extern char a49[];
        i32 w4910 = (i32)a49[3];
        expect(4910, w4910, 4);
    }
    /* 50: bN tS tN */
    {
        extern char a50[];
        i32 w5010 = (i32)a50[3];
        expect(5010, w5010, 4);
    }
    /* 51: bN tS tS */
    {
        extern char a51[];
        i32 w5110 = (i32)a51[3];
        expect(5110, w5110, 4);
    }
    /* 52: bN tS dS */
    {
        extern char a52[];
        i32 w5210 = (i32)a52[3];
        expect(5210, w5210, 4);
    }
    /* 53: bN tS dN */
    {
        extern char a53[];
        i32 w5310 = (i32)a53[3];
        expect(5310, w5310, 4);
    }
    /* 54: bN dS N */
    {
        /* The file-level definition of a54 has an initialiser of four values, so the 4 read here
           comes from {1, 2, 3, 4} and not from set_up. */
        extern char a54[];
        i32 w5410 = (i32)a54[3];
        expect(5410, w5410, 4);
    }
    /* 55: bN dS S */
    {
        extern char a55[];
        i32 w5510 = (i32)a55[3];
        expect(5510, w5510, 4);
    }
    /* 56: bN dS T */
    {
        extern char a56[];
        i32 w5610 = (i32)a56[3];
        expect(5610, w5610, 4);
    }
    /* 57: bN dS U */
    {
        extern char a57[];
        i32 w5710 = (i32)a57[3];
        expect(5710, w5710, 4);
    }
    /* 58: bN dS bN */
    {
        extern char a58[];
        i32 w5810 = (i32)a58[3];
        expect(5810, w5810, 4);
    }
    /* 59: bN dS bS */
    {
        extern char a59[];
        i32 w5910 = (i32)a59[3];
        expect(5910, w5910, 4);
    }
    /* 60: bN dS tN */
    {
        extern char a60[];
        i32 w6010 = (i32)a60[3];
        expect(6010, w6010, 4);
    }
    /* 61: bN dS tS */
    {
        extern char a61[];
        i32 w6110 = (i32)a61[3];
        expect(6110, w6110, 4);
    }
    /* 62: bN dN N */
    {
        /* Later defined as char a62[] with four initialisers. That definition fixes the bound
           further down the source, which does not help here: at this point the array is still of
           unknown size. */
        extern char a62[];
        i32 w6210 = (i32)a62[3];
        expect(6210, w6210, 4);
    }
    /* 63: bN dN S */
    {
        extern char a63[];
        i32 w6310 = (i32)a63[3];
        expect(6310, w6310, 4);
    }
    /* 64: bN dN T */
    {
        extern char a64[];
        i32 w6410 = (i32)a64[3];
        expect(6410, w6410, 4);
    }
    /* 65: bN dN U */
    {
        extern char a65[];
        i32 w6510 = (i32)a65[3];
        expect(6510, w6510, 4);
    }
    /* 66: bN dN bN */
    {
        extern char a66[];
        i32 w6610 = (i32)a66[3];
        expect(6610, w6610, 4);
    }
    /* 67: bN dN bS */
    {
        extern char a67[];
        i32 w6710 = (i32)a67[3];
        expect(6710, w6710, 4);
    }
    /* 68: bN dN tN */
    {
        extern char a68[];
        i32 w6810 = (i32)a68[3];
        expect(6810, w6810, 4);
    }
    /* 69: bN dN tS */
    {
        extern char a69[];
        i32 w6910 = (i32)a69[3];
        expect(6910, w6910, 4);
    }
    /* 70: bS N N */
    {
        /* First of the sequences that open with a bound. The type is complete at once, so both the
           element and the count can be checked after the very first declaration. */
        extern char a70[4];
        i32 w7010 = (i32)a70[3];
        i32 w7011 = (i32)(sizeof a70 / sizeof a70[0]);
        expect(7010, w7010, 4);
        expect(7011, w7011, 4);
    }
    /* 71: bS N S */
    {
        extern char a71[4];
        i32 w7110 = (i32)a71[3];
        i32 w7111 = (i32)(sizeof a71 / sizeof a71[0]);
        expect(7110, w7110, 4);
        expect(7111, w7111, 4);
    }
    /* 72: bS N T */
    {
        extern char a72[4];
        i32 w7210 = (i32)a72[3];
        i32 w7211 = (i32)(sizeof a72 / sizeof a72[0]);
        expect(7210, w7210, 4);
        expect(7211, w7211, 4);
    }
    /* 73: bS N U */
    {
        extern char a73[4];
        i32 w7310 = (i32)a73[3];
        i32 w7311 = (i32)(sizeof a73 / sizeof a73[0]);
        expect(7310, w7310, 4);
        expect(7311, w7311, 4);
    }
    /* 74: bS N bN */
    {
        extern char a74[4];
        i32 w7410 = (i32)a74[3];
        i32 w7411 = (i32)(sizeof a74 / sizeof a74[0]);
        expect(7410, w7410, 4);
        expect(7411, w7411, 4);
    }
    /* 75: bS N bS */
    {
        extern char a75[4];
        i32 w7510 = (i32)a75[3];
        i32 w7511 = (i32)(sizeof a75 / sizeof a75[0]);
        expect(7510, w7510, 4);
        expect(7511, w7511, 4);
    }
    /* 76: bS N tN */
}

/* Covers sequences 76 to 95, all opening with a block declaration of char[4]. The blocks look
   alike because the sequences differ only in the two file-level declarations that follow each
   array further down. */
static void uses_1_4(void)
{
    {
        extern char a76[4];
        i32 w7610 = (i32)a76[3];
        i32 w7611 = (i32)(sizeof a76 / sizeof a76[0]);
        expect(7610, w7610, 4);
        expect(7611, w7611, 4);
    }
    /* 77: bS N tS */
    {
        extern char a77[4];
        i32 w7710 = (i32)a77[3];
        i32 w7711 = (i32)(sizeof a77 / sizeof a77[0]);
        expect(7710, w7710, 4);
        expect(7711, w7711, 4);
    }
    /* 78: bS N dS */
    {
        extern char a78[4];
        i32 w7810 = (i32)a78[3];
        i32 w7811 = (i32)(sizeof a78 / sizeof a78[0]);
        expect(7810, w7810, 4);
        expect(7811, w7811, 4);
    }
    /* 79: bS N dN */
    {
        extern char a79[4];
        i32 w7910 = (i32)a79[3];
        i32 w7911 = (i32)(sizeof a79 / sizeof a79[0]);
        expect(7910, w7910, 4);
        expect(7911, w7911, 4);
    }
    /* 80: bS S N */
    {
        /* The file-level declaration that comes next, extern char a80[4], repeats this bound. Its
           type is complete in its own right and owes nothing to the block. */
        extern char a80[4];
        i32 w8010 = (i32)a80[3];
        i32 w8011 = (i32)(sizeof a80 / sizeof a80[0]);
        expect(8010, w8010, 4);
        expect(8011, w8011, 4);
    }
    /* 81: bS S S */
    {
        extern char a81[4];
        i32 w8110 = (i32)a81[3];
        i32 w8111 = (i32)(sizeof a81 / sizeof a81[0]);
        expect(8110, w8110, 4);
        expect(8111, w8111, 4);
    }
    /* 82: bS S T */
    {
        extern char a82[4];
        i32 w8210 = (i32)a82[3];
        i32 w8211 = (i32)(sizeof a82 / sizeof a82[0]);
        expect(8210, w8210, 4);
        expect(8211, w8211, 4);
    }
    /* 83: bS S U */
    {
        extern char a83[4];
        i32 w8310 = (i32)a83[3];
        i32 w8311 = (i32)(sizeof a83 / sizeof a83[0]);
        expect(8310, w8310, 4);
        expect(8311, w8311, 4);
    }
    /* 84: bS S bN */
    {
        extern char a84[4];
        i32 w8410 = (i32)a84[3];
        i32 w8411 = (i32)(sizeof a84 / sizeof a84[0]);
        expect(8410, w8410, 4);
        expect(8411, w8411, 4);
    }
    /* 85: bS S bS */
    {
        extern char a85[4];
        i32 w8510 = (i32)a85[3];
        i32 w8511 = (i32)(sizeof a85 / sizeof a85[0]);
        expect(8510, w8510, 4);
        expect(8511, w8511, 4);
    }
    /* 86: bS S tN */
    {
        extern char a86[4];
        i32 w8610 = (i32)a86[3];
        i32 w8611 = (i32)(sizeof a86 / sizeof a86[0]);
        expect(8610, w8610, 4);
        expect(8611, w8611, 4);
    }
    /* 87: bS S tS */
    {
        extern char a87[4];
        i32 w8710 = (i32)a87[3];
        i32 w8711 = (i32)(sizeof a87 / sizeof a87[0]);
        expect(8710, w8710, 4);
        expect(8711, w8711, 4);
    }
    /* 88: bS S dS */
    {
        extern char a88[4];
        i32 w8810 = (i32)a88[3];
        i32 w8811 = (i32)(sizeof a88 / sizeof a88[0]);
        expect(8810, w8810, 4);
        expect(8811, w8811, 4);
    }
    /* 89: bS S dN */
    {
        extern char a89[4];
        i32 w8910 = (i32)a89[3];
        i32 w8911 = (i32)(sizeof a89 / sizeof a89[0]);
        expect(8910, w8910, 4);
        expect(8911, w8911, 4);
    }
    /* 90: bS T N */
    {
        /* Next declared through A4 at file level, which names the same type as char[4], so the two
           declarations are compatible although they are spelled differently. */
        extern char a90[4];
        i32 w9010 = (i32)a90[3];
        i32 w9011 = (i32)(sizeof a90 / sizeof a90[0]);
        expect(9010, w9010, 4);
        expect(9011, w9011, 4);
    }
    /* 91: bS T S */
    {
        extern char a91[4];
        i32 w9110 = (i32)a91[3];
        i32 w9111 = (i32)(sizeof a91 / sizeof a91[0]);
        expect(9110, w9110, 4);
        expect(9111, w9111, 4);
    }
    /* 92: bS T T */
    {
        extern char a92[4];
        i32 w9210 = (i32)a92[3];
        i32 w9211 = (i32)(sizeof a92 / sizeof a92[0]);
        expect(9210, w9210, 4);
        expect(9211, w9211, 4);
    }
    /* 93: bS T U */
    {
        extern char a93[4];
        i32 w9310 = (i32)a93[3];
        i32 w9311 = (i32)(sizeof a93 / sizeof a93[0]);
        expect(9310, w9310, 4);
        expect(9311, w9311, 4);
    }
    /* 94: bS T bN */
    {
        extern char a94[4];
        i32 w9410 = (i32)a94[3];
        i32 w9411 = (i32)(sizeof a94 / sizeof a94[0]);
        expect(9410, w9410, 4);
        expect(9411, w9411, 4);
    }
    /* 95: bS T bS */
    {
        extern char a95[4];
        i32 w9510 = (i32)a95[3];
        i32 w9511 = (i32)(sizeof a95 / sizeof a95[0]);
        expect(9510, w9510, 4);
        expect(9511, w9511, 4);
    }
    /* 96: bS T tN */
}

/* Covers sequences 96 to 112. From 110 on the second declaration is also in the block, so those
   blocks check the array twice. */
static void uses_1_5(void)
{
    {
        extern char a96[4];
        i32 w9610 = (i32)a96[3];
        i32 w9611 = (i32)(sizeof a96 / sizeof a96[0]);
        expect(9610, w9610, 4);
        expect(9611, w9611, 4);
    }
    /* 97: bS T tS */
    {
        extern char a97[4];
        i32 w9710 = (i32)a97[3];
        i32 w9711 = (i32)(sizeof a97 / sizeof a97[0]);
        expect(9710, w9710, 4);
        expect(9711, w9711, 4);
    }
    /* 98: bS T dS */
    {
        extern char a98[4];
        i32 w9810 = (i32)a98[3];
        i32 w9811 = (i32)(sizeof a98 / sizeof a98[0]);
        expect(9810, w9810, 4);
        expect(9811, w9811, 4);
    }
    /* 99: bS T dN */
    {
        extern char a99[4];
        i32 w9910 = (i32)a99[3];
        i32 w9911 = (i32)(sizeof a99 / sizeof a99[0]);
        expect(9910, w9910, 4);
        expect(9911, w9911, 4);
    }
    /* 100: bS U N */
    {
        /* The block knows the bound, but the next declaration goes through AU at file level, where
           this one is out of scope. Hence there is a 10011 here and no 10021 later. */
        extern char a100[4];
        i32 w10010 = (i32)a100[3];
        i32 w10011 = (i32)(sizeof a100 / sizeof a100[0]);
        expect(10010, w10010, 4);
        expect(10011, w10011, 4);
    }
    /* 101: bS U S */
    {
        extern char a101[4];
        i32 w10110 = (i32)a101[3];
        i32 w10111 = (i32)(sizeof a101 / sizeof a101[0]);
        expect(10110, w10110, 4);
        expect(10111, w10111, 4);
    }
    /* 102: bS U T */
    {
        extern char a102[4];
        i32 w10210 = (i32)a102[3];
        i32 w10211 = (i32)(sizeof a102 / sizeof a102[0]);
        expect(10210, w10210, 4);
        expect(10211, w10211, 4);
    }
    /* 103: bS U U */
    {
        extern char a103[4];
        i32 w10310 = (i32)a103[3];
        i32 w10311 = (i32)(sizeof a103 / sizeof a103[0]);
        expect(10310, w10310, 4);
        expect(10311, w10311, 4);
    }
    /* 104: bS U bN */
    {
        extern char a104[4];
        i32 w10410 = (i32)a104[3];
        i32 w10411 = (i32)(sizeof a104 / sizeof a104[0]);
        expect(10410, w10410, 4);
        expect(10411, w10411, 4);
    }
    /* 105: bS U bS */
    {
        extern char a105[4];
        i32 w10510 = (i32)a105[3];
        i32 w10511 = (i32)(sizeof a105 / sizeof a105[0]);
        expect(10510, w10510, 4);
        expect(10511, w10511, 4);
    }
    /* 106: bS U tN */
    {
        extern char a106[4];
        i32 w10610 = (i32)a106[3];
        i32 w10611 = (i32)(sizeof a106 / sizeof a106[0]);
        expect(10610, w10610, 4);
        expect(10611, w10611, 4);
    }
    /* 107: bS U tS */
    {
        extern char a107[4];
        i32 w10710 = (i32)a107[3];
        i32 w10711 = (i32)(sizeof a107 / sizeof a107[0]);
        expect(10710, w10710, 4);
        expect(10711, w10711, 4);
    }
    /* 108: bS U dS */
    {
        extern char a108[4];
        i32 w10810 = (i32)a108[3];
        i32 w10811 = (i32)(sizeof a108 / sizeof a108[0]);
        expect(10810, w10810, 4);
        expect(10811, w10811, 4);
    }
    /* 109: bS U dN */
    {
        extern char a109[4];
        i32 w10910 = (i32)a109[3];
        i32 w10911 = (i32)(sizeof a109 / sizeof a109[0]);
        expect(10910, w10910, 4);
        expect(10911, w10911, 4);
    }
    /* 110: bS bN N */
    {
        extern char a110[4];
        i32 w11010 = (i32)a110[3];
        i32 w11011 = (i32)(sizeof a110 / sizeof a110[0]);
        /* Drops the bound in spelling only. The earlier a110[4] is still in scope, so the
           composite type keeps the 4. */
        extern char a110[];
        i32 w11020 = (i32)a110[3];
        /* Gives 4 / 1 = 4 by way of the first declaration's bound, as the nearest declaration has
           none. Number 11021 is the one that would show the bound being lost or miscounted. */
        i32 w11021 = (i32)(sizeof a110 / sizeof a110[0]);
        expect(11010, w11010, 4);
        expect(11011, w11011, 4);
        expect(11020, w11020, 4);
        expect(11021, w11021, 4);
    }
    /* 111: bS bN S */
    {
        extern char a111[4];
        i32 w11110 = (i32)a111[3];
        i32 w11111 = (i32)(sizeof a111 / sizeof a111[0]);
        extern char a111[];
        i32 w11120 = (i32)a111[3];
        i32 w11121 = (i32)(sizeof a111 / sizeof a111[0]);
        expect(11110, w11110, 4);
        expect(11111, w11111, 4);
        expect(11120, w11120, 4);
        expect(11121, w11121, 4);
    }
    /* 112: bS bN T */
    {
        extern char a112[4];
        i32 w11210 = (i32)a112[3];
        i32 w11211 = (i32)(sizeof a112 / sizeof a112[0]);
        extern char a112[];
        i32 w11220 = (i32)a112[3];
        i32 w11221 = (i32)(sizeof a112 / sizeof a112[0]);
        expect(11210, w11210, 4);
        expect(11211, w11211, 4);
        expect(11220, w11220, 4);
        expect(11221, w11221, 4);
    }
    /* 113: bS bN U */
}

/* Covers sequences 113 to 121. Two of them, 114 and 115, have all three declarations in their
   block and are finished here. */
static void uses_1_6(void)
{
    {
        extern char a113[4];
        i32 w11310 = (i32)a113[3];
        i32 w11311 = (i32)(sizeof a113 / sizeof a113[0]);
        extern char a113[];
        i32 w11320 = (i32)a113[3];
        i32 w11321 = (i32)(sizeof a113 / sizeof a113[0]);
        expect(11310, w11310, 4);
        expect(11311, w11311, 4);
        expect(11320, w11320, 4);
        expect(11321, w11321, 4);
    }
    /* 114: bS bN bN */
    {
        extern char a114[4];
        i32 w11410 = (i32)a114[3];
        i32 w11411 = (i32)(sizeof a114 / sizeof a114[0]);
        extern char a114[];
        i32 w11420 = (i32)a114[3];
        i32 w11421 = (i32)(sizeof a114 / sizeof a114[0]);
        /* A second empty bound after a known one. Each new declaration combines with the composite
           so far, not with the spelling of the one just before it, so the 4 survives twice over. */
        extern char a114[];
        i32 w11430 = (i32)a114[3];
        i32 w11431 = (i32)(sizeof a114 / sizeof a114[0]);
        expect(11410, w11410, 4);
        expect(11411, w11411, 4);
        expect(11420, w11420, 4);
        expect(11421, w11421, 4);
        expect(11430, w11430, 4);
        expect(11431, w11431, 4);
    }
    /* 115: bS bN bS */
    {
        extern char a115[4];
        i32 w11510 = (i32)a115[3];
        i32 w11511 = (i32)(sizeof a115 / sizeof a115[0]);
        extern char a115[];
        i32 w11520 = (i32)a115[3];
        i32 w11521 = (i32)(sizeof a115 / sizeof a115[0]);
        /* Restates the bound after an empty declaration between. It has to match the 4 that the
           composite type has kept all along. */
        extern char a115[4];
        i32 w11530 = (i32)a115[3];
        i32 w11531 = (i32)(sizeof a115 / sizeof a115[0]);
        expect(11510, w11510, 4);
        expect(11511, w11511, 4);
        expect(11520, w11520, 4);
        expect(11521, w11521, 4);
        expect(11530, w11530, 4);
        expect(11531, w11531, 4);
    }
    /* 116: bS bN tN */
    {
        extern char a116[4];
        i32 w11610 = (i32)a116[3];
        i32 w11611 = (i32)(sizeof a116 / sizeof a116[0]);
        extern char a116[];
        i32 w11620 = (i32)a116[3];
        i32 w11621 = (i32)(sizeof a116 / sizeof a116[0]);
        expect(11610, w11610, 4);
        expect(11611, w11611, 4);
        expect(11620, w11620, 4);
        expect(11621, w11621, 4);
    }
    /* 117: bS bN tS */
    {
        extern char a117[4];
        i32 w11710 = (i32)a117[3];
        i32 w11711 = (i32)(sizeof a117 / sizeof a117[0]);
        extern char a117[];
        i32 w11720 = (i32)a117[3];
        i32 w11721 = (i32)(sizeof a117 / sizeof a117[0]);
        expect(11710, w11710, 4);
        expect(11711, w11711, 4);
        expect(11720, w11720, 4);
        expect(11721, w11721, 4);
    }
    /* 118: bS bN dS */
    {
        extern char a118[4];
        i32 w11810 = (i32)a118[3];
        i32 w11811 = (i32)(sizeof a118 / sizeof a118[0]);
        extern char a118[];
        i32 w11820 = (i32)a118[3];
        i32 w11821 = (i32)(sizeof a118 / sizeof a118[0]);
        expect(11810, w11810, 4);
        expect(11811, w11811, 4);
        expect(11820, w11820, 4);
        expect(11821, w11821, 4);
    }
    /* 119: bS bN dN */
    {
        extern char a119[4];
        i32 w11910 = (i32)a119[3];
        i32 w11911 = (i32)(sizeof a119 / sizeof a119[0]);
        extern char a119[];
        i32 w11920 = (i32)a119[3];
        i32 w11921 = (i32)(sizeof a119 / sizeof a119[0]);
        expect(11910, w11910, 4);
        expect(11911, w11911, 4);
        expect(11920, w11920, 4);
        expect(11921, w11921, 4);
    }
    /* 120: bS bS N */
    {
        extern char a120[4];
        i32 w12010 = (i32)a120[3];
        i32 w12011 = (i32)(sizeof a120 / sizeof a120[0]);
        /* Sequences 120 and 121 give the bound twice in the block. Whether it holds at file level
           depends on their third declaration alone: a120[] has no bound there and a121[4] has its
           own. */
        extern char a120[4];
        i32 w12020 = (i32)a120[3];
        i32 w12021 = (i32)(sizeof a120 / sizeof a120[0]);
        expect(12010, w12010, 4);
        expect(12011, w12011, 4);
        expect(12020, w12020, 4);
        expect(12021, w12021, 4);
    }
    /* 121: bS bS S */
    {
        extern char a121[4];
        i32 w12110 = (i32)a121[3];
        i32 w12111 = (i32)(sizeof a121 / sizeof a121[0]);
        extern char a121[4];
        i32 w12120 = (i32)a121[3];
        i32 w12121 = (i32)(sizeof a121 / sizeof a121[0]);
        expect(12110, w12110, 4);
        expect(12111, w12111, 4);
        expect(12120, w12120, 4);
        expect(12121, w12121, 4);
    }
}

/* Second declarations begin here, placed after all the uses_1 functions so that those see none of
   them. Arrays 14 to 33 and 110 to 121 are absent because their second declaration was already
   made in a block. */
extern A4 a1;
extern A4 a2;
extern A4 a3;
/* At file level the block declarations are out of scope, so a4 starts afresh with an unknown
   bound. Its element can be read in the next group, but its size cannot be taken. */
extern AU a4;
extern AU a5;
extern AU a6;
extern AU a7;
extern AU a8;
extern AU a9;
extern AU a10;
extern AU a11;
extern AU a12;
extern AU a13;
/* Without extern or an initialiser this is a tentative definition. An unknown bound is allowed in
   one with external linkage, and a later declaration may complete it. Left alone to the end of the
   file, it would become an array of a single element, too short for index 3. */
char a34[];
char a35[];
char a36[];
char a37[];
char a38[];
char a39[];
char a40[];
char a41[];
char a42[];
char a43[];
/* Tentative again, but with its bound, so the type is complete from here on. Unless an initialised
   definition follows, the array starts out as zeros and relies on set_up for its 4. */
char a44[4];
char a45[4];
char a46[4];
char a47[4];
char a48[4];
char a49[4];
char a50[4];
char a51[4];
char a52[4];
char a53[4];
/* A full definition, with storage and values settled here. Element 3 is 4 from the start, so
   set_up leaves this array out. */
char a54[4] = {1, 2, 3, 4};
char a55[4] = {1, 2, 3, 4};
char a56[4] = {1, 2, 3, 4};
char a57[4] = {1, 2, 3, 4};
char a58[4] = {1, 2, 3, 4};
char a59[4] = {1, 2, 3, 4};
char a60[4] = {1, 2, 3, 4};
char a61[4] = {1, 2, 3, 4};
/* The initialiser decides the size: four values make the type char[4] as soon as the declaration
   ends, and later declarations see that bound although no number was written. */
char a62[] = {1, 2, 3, 4};
char a63[] = {1, 2, 3, 4};
char a64[] = {1, 2, 3, 4};
char a65[] = {1, 2, 3, 4};
char a66[] = {1, 2, 3, 4};
char a67[] = {1, 2, 3, 4};
char a68[] = {1, 2, 3, 4};
char a69[] = {1, 2, 3, 4};
/* The block in uses_1_3 gave a70 a bound of 4, but that declaration ended with its block. This one
   sees no earlier declaration, so the array is of unknown size again. */
extern char a70[];
extern char a71[];
extern char a72[];
extern char a73[];
extern char a74[];
extern char a75[];
extern char a76[];
extern char a77[];
extern char a78[];
extern char a79[];
extern char a80[4];
extern char a81[4];
extern char a82[4];
extern char a83[4];
extern char a84[4];
extern char a85[4];
extern char a86[4];
extern char a87[4];
extern char a88[4];
extern char a89[4];
/* Completes the array through the typedef. It is still only a declaration, so the storage has to
   come from a definition later in the file. */
extern A4 a90;
extern A4 a91;
extern A4 a92;
extern A4 a93;
extern A4 a94;
extern A4 a95;
extern A4 a96;
extern A4 a97;
extern A4 a98;
extern A4 a99;
/* The counterpart of the A4 group above: no bound comes with AU, and the one given in the block is
   out of scope, so these arrays are incomplete in the next group of checks. */
extern AU a100;
extern AU a101;
extern AU a102;
extern AU a103;
extern AU a104;
extern AU a105;
extern AU a106;
extern AU a107;
extern AU a108;
extern AU a109;

/* Checks sequences 1 to 13 and 34 to 50 after their second declaration. Its place between the
   second and third declarations is what gives it meaning, since sizeof here uses only the bounds
   seen so far. */
static void uses_2_1(void)
{
    expect(120, (i32)a1[3], 4);
    /* The bound comes from A4, so number 121 may ask for the count: sequence 1, second
       declaration, 4 / 1 = 4. */
    expect(121, (i32)(sizeof a1 / sizeof a1[0]), 4);
    expect(220, (i32)a2[3], 4);
    expect(221, (i32)(sizeof a2 / sizeof a2[0]), 4);
    expect(320, (i32)a3[3], 4);
    expect(321, (i32)(sizeof a3 / sizeof a3[0]), 4);
    /* Element only, for arrays 4 to 13. Their file-level type is AU so far, and taking the size
       would not compile. */
    expect(420, (i32)a4[3], 4);
    expect(520, (i32)a5[3], 4);
    expect(620, (i32)a6[3], 4);
    expect(720, (i32)a7[3], 4);
    expect(820, (i32)a8[3], 4);
    expect(920, (i32)a9[3], 4);
    expect(1020, (i32)a10[3], 4);
    expect(1120, (i32)a11[3], 4);
    expect(1220, (i32)a12[3], 4);
    expect(1320, (i32)a13[3], 4);
    /* Arrays 34 to 43 are tentative definitions still without a bound. Indexing is valid at this
       point, and the storage behind index 3 is assured by the bound each array receives further
       down. */
    expect(3420, (i32)a34[3], 4);
    expect(3520, (i32)a35[3], 4);
    expect(3620, (i32)a36[3], 4);
    expect(3720, (i32)a37[3], 4);
    expect(3820, (i32)a38[3], 4);
    expect(3920, (i32)a39[3], 4);
    expect(4020, (i32)a40[3], 4);
    expect(4120, (i32)a41[3], 4);
    expect(4220, (i32)a42[3], 4);
    expect(4320, (i32)a43[3], 4);
    expect(4420, (i32)a44[3], 4);
    /* A bounded tentative definition counts as complete at once; there is no need to wait for the
       end of the file to take its size. */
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
}

/* Checks sequences 51 to 71 after their second declaration. All have a count check except 70 and
   71, which are declared with an empty bound at file level. */
static void uses_2_2(void)
{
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
    /* No bound was ever written for a62 up to this point, so the 4 is counted from its four
       initialisers. */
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
    /* A missing 7021 is deliberate in effect: the only bound so far was inside a block, and here
       the file-level type is char[]. */
    expect(7020, (i32)a70[3], 4);
    expect(7120, (i32)a71[3], 4);
}

/* Checks sequences 72 to 95 after their second declaration. The first eight arrays have an empty
   bound at file level and so get one check each; from 80 on there are two. */
static void uses_2_3(void)
{
    expect(7220, (i32)a72[3], 4);
    expect(7320, (i32)a73[3], 4);
    expect(7420, (i32)a74[3], 4);
    expect(7520, (i32)a75[3], 4);
    expect(7620, (i32)a76[3], 4);
    expect(7720, (i32)a77[3], 4);
    expect(7820, (i32)a78[3], 4);
    expect(7920, (i32)a79[3], 4);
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
    /* Same count as for a80 above, but reached through the typedef: A4 is char[4], so sizeof gives
       4 and the quotient is 4. */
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

/* Checks sequences 96 to 109 after their second declaration, the last group to need it. Sequences
   110 to 121 had theirs inside the uses_1 blocks. */
static void uses_2_4(void)
{
    expect(9620, (i32)a96[3], 4);
    expect(9621, (i32)(sizeof a96 / sizeof a96[0]), 4);
    expect(9720, (i32)a97[3], 4);
    expect(9721, (i32)(sizeof a97 / sizeof a97[0]), 4);
    expect(9820, (i32)a98[3], 4);
    expect(9821, (i32)(sizeof a98 / sizeof a98[0]), 4);
    expect(9920, (i32)a99[3], 4);
    expect(9921, (i32)(sizeof a99 / sizeof a99[0]), 4);
    /* From here on the arrays are known only through AU at file level, so their element is checked
       and their count is not. */
    expect(10020, (i32)a100[3], 4);
    expect(10120, (i32)a101[3], 4);
    expect(10220, (i32)a102[3], 4);
    expect(10320, (i32)a103[3], 4);
    expect(10420, (i32)a104[3], 4);
    expect(10520, (i32)a105[3], 4);
    expect(10620, (i32)a106[3], 4);
    expect(10720, (i32)a107[3], 4);
    expect(10820, (i32)a108[3], 4);
    expect(10920, (i32)a109[3], 4);
}

/* Third declarations begin here, below the uses_2 functions, which must not see them. Arrays whose
   third declaration belongs in a block, such as a8 and a9, are absent and get it inside a uses_3
   function. */
char a1[4];
char a2[4] = {1, 2, 3, 4};
/* The type already has a bound of 4 from A4. The four initialisers give the same size, so the
   definition is compatible; a fifth value would make the two types disagree. */
char a3[] = {1, 2, 3, 4};
extern char a4[];
/* Completes an array that was known only as AU. The composite of char[] and char[4] is char[4],
   which is why number 531 exists while there is no 521. */
extern char a5[4];
extern A4 a6;
extern AU a7;
/* Neither this tentative definition nor the AU declaration above gives a bound, so a10 stays
   incomplete and depends on the char a10[4] near the end of the file. */
char a10[];
char a11[4];
char a12[4] = {1, 2, 3, 4};
char a13[] = {1, 2, 3, 4};
extern char a14[];
extern char a15[4];
extern A4 a16;
extern AU a17;
char a20[];
char a21[4];
char a22[4] = {1, 2, 3, 4};
char a23[] = {1, 2, 3, 4};
/* First file-level declaration of a24. Both earlier ones were in a block, so the [4] given there
   does not carry over. */
extern char a24[];
extern char a25[4];
extern A4 a26;
extern AU a27;
char a30[];
char a31[4];
char a32[4] = {1, 2, 3, 4};
char a33[] = {1, 2, 3, 4};
extern char a34[];
/* The extern does not cancel the tentative definition above; both name one object. It adds the
   bound, so char a35[] ends up as four elements and needs no further definition. */
extern char a35[4];
extern A4 a36;
extern AU a37;
char a40[];
char a41[4];
char a42[4] = {1, 2, 3, 4};
char a43[] = {1, 2, 3, 4};
/* Repeats a44 with an empty bound after a tentative char a44[4]. The earlier declaration is
   visible at file level, so the composite type keeps the 4. */
extern char a44[];
extern char a45[4];
extern A4 a46;
extern AU a47;
char a50[];
/* Several tentative definitions of one object are allowed in C as long as their types are
   compatible. Together they produce a single zeroed array. */
char a51[4];
/* Turns the earlier tentative definition into a real one. The values come from here, and no other
   declaration of a52 may carry an initialiser. */
char a52[4] = {1, 2, 3, 4};
char a53[] = {1, 2, 3, 4};
/* An extern declaration after an initialised definition adds nothing and removes nothing: a54
   keeps its storage, its values and its bound of 4. */
extern char a54[];
extern char a55[4];
extern A4 a56;
extern AU a57;
/* Tentative after a definition with values, so it merely redeclares a60. The array must keep {1,
   2, 3, 4} and not be zeroed or shrunk to one element, which the checks of 6030 and 6031 would
   show. */
char a60[];
char a61[4];
extern char a62[];
extern char a63[4];
extern A4 a64;
extern AU a65;
/* Its bound was counted from the initialisers of the earlier definition, and an empty one here
   leaves that 4 in place. */
char a68[];
char a69[4];
extern char a70[];
extern char a71[4];
extern A4 a72;
extern AU a73;
/* Incomplete at file level both times, as the block's bound is out of scope. The final char a76[4]
   is what gives it room for index 3. */
char a76[];
char a77[4];
char a78[4] = {1, 2, 3, 4};
char a79[] = {1, 2, 3, 4};
extern char a80[];
extern char a81[4];
extern A4 a82;
extern AU a83;
/* Looks like a76 above but is already complete, since extern char a86[4] is visible here. The
   tentative definition therefore takes four elements, and a86 is not among the final definitions. */
char a86[];
char a87[4];
char a88[4] = {1, 2, 3, 4};
char a89[] = {1, 2, 3, 4};
extern char a90[];
extern char a91[4];
extern A4 a92;
extern AU a93;
char a96[];
char a97[4];
char a98[4] = {1, 2, 3, 4};
char a99[] = {1, 2, 3, 4};
extern char a100[];
extern char a101[4];
extern A4 a102;
extern AU a103;
char a106[];
char a107[4];
char a108[4] = {1, 2, 3, 4};
char a109[] = {1, 2, 3, 4};
/* Arrays from 110 on meet the file level for the first time here, having spent two declarations in
   a block. Only the form used now decides whether their count can be checked. */
extern char a110[];
extern char a111[4];
extern A4 a112;
extern AU a113;
char a116[];
char a117[4];
char a118[4] = {1, 2, 3, 4};
char a119[] = {1, 2, 3, 4};
extern char a120[];
extern char a121[4];

/* Checks sequences 1 to 26 after their third declaration, except 18 and 19, which were finished in
   their blocks. A count appears wherever a file-level or local declaration in view gives a bound. */
static void uses_3_1(void)
{
    expect(130, (i32)a1[3], 4);
    expect(131, (i32)(sizeof a1 / sizeof a1[0]), 4);
    expect(230, (i32)a2[3], 4);
    expect(231, (i32)(sizeof a2 / sizeof a2[0]), 4);
    expect(330, (i32)a3[3], 4);
    expect(331, (i32)(sizeof a3 / sizeof a3[0]), 4);
    expect(430, (i32)a4[3], 4);
    expect(530, (i32)a5[3], 4);
    /* New compared with the group after the second declaration: extern char a5[4] has now
       completed the type, and the count is 4. */
    expect(531, (i32)(sizeof a5 / sizeof a5[0]), 4);
    expect(630, (i32)a6[3], 4);
    expect(631, (i32)(sizeof a6 / sizeof a6[0]), 4);
    expect(730, (i32)a7[3], 4);
    {
        /* Third declaration of sequence 8, made in a block while the file-level extern AU a8 is
           visible. Neither has a bound, so only the element is checked. */
        extern char a8[];
        i32 w830 = (i32)a8[3];
        expect(830, w830, 4);
    }
    {
        /* Combines with the file-level AU declaration, and the bound given here completes the type
           inside this block. Outside it, a9 remains incomplete until its final definition. */
        extern char a9[4];
        i32 w930 = (i32)a9[3];
        i32 w931 = (i32)(sizeof a9 / sizeof a9[0]);
        expect(930, w930, 4);
        expect(931, w931, 4);
    }
    expect(1030, (i32)a10[3], 4);
    expect(1130, (i32)a11[3], 4);
    expect(1131, (i32)(sizeof a11 / sizeof a11[0]), 4);
    expect(1230, (i32)a12[3], 4);
    expect(1231, (i32)(sizeof a12 / sizeof a12[0]), 4);
    expect(1330, (i32)a13[3], 4);
    expect(1331, (i32)(sizeof a13 / sizeof a13[0]), 4);
    expect(1430, (i32)a14[3], 4);
    expect(1530, (i32)a15[3], 4);
    expect(1531, (i32)(sizeof a15 / sizeof a15[0]), 4);
    expect(1630, (i32)a16[3], 4);
    expect(1631, (i32)(sizeof a16 / sizeof a16[0]), 4);
    expect(1730, (i32)a17[3], 4);
    expect(2030, (i32)a20[3], 4);
    expect(2130, (i32)a21[3], 4);
    expect(2131, (i32)(sizeof a21 / sizeof a21[0]), 4);
    expect(2230, (i32)a22[3], 4);
    expect(2231, (i32)(sizeof a22 / sizeof a22[0]), 4);
    expect(2330, (i32)a23[3], 4);
    expect(2331, (i32)(sizeof a23 / sizeof a23[0]), 4);
    /* The count was 4 in the block of uses_1_1 under number 2421, yet there is no 2431: at file
       level a24 has been declared only with an empty bound. */
    expect(2430, (i32)a24[3], 4);
    expect(2530, (i32)a25[3], 4);
    expect(2531, (i32)(sizeof a25 / sizeof a25[0]), 4);
    expect(2630, (i32)a26[3], 4);
    expect(2631, (i32)(sizeof a26 / sizeof a26[0]), 4);
}

/* Checks sequences 27 to 51 after their third declaration, leaving out 28 and 29, whose three
   declarations all share a block. */
static void uses_3_2(void)
{
    expect(2730, (i32)a27[3], 4);
    /* Its tentative definition has no bound, and the [4] of the block is out of scope, so the
       count is left out. */
    expect(3030, (i32)a30[3], 4);
    expect(3130, (i32)a31[3], 4);
    expect(3131, (i32)(sizeof a31 / sizeof a31[0]), 4);
    expect(3230, (i32)a32[3], 4);
    expect(3231, (i32)(sizeof a32 / sizeof a32[0]), 4);
    expect(3330, (i32)a33[3], 4);
    expect(3331, (i32)(sizeof a33 / sizeof a33[0]), 4);
    expect(3430, (i32)a34[3], 4);
    expect(3530, (i32)a35[3], 4);
    expect(3531, (i32)(sizeof a35 / sizeof a35[0]), 4);
    expect(3630, (i32)a36[3], 4);
    expect(3631, (i32)(sizeof a36 / sizeof a36[0]), 4);
    expect(3730, (i32)a37[3], 4);
    {
        extern char a38[];
        i32 w3830 = (i32)a38[3];
        expect(3830, w3830, 4);
    }
    {
        /* Gives the bound locally for an array that is a tentative char a39[] at file level. The
           size is known in this block alone, so a file-level char a39[4] is still needed to
           reserve four elements. */
        extern char a39[4];
        i32 w3930 = (i32)a39[3];
        i32 w3931 = (i32)(sizeof a39 / sizeof a39[0]);
        expect(3930, w3930, 4);
        expect(3931, w3931, 4);
    }
    expect(4030, (i32)a40[3], 4);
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
        /* Inherits its bound from outside: the file-level char a48[4] is visible here, so the
           block's declaration has the composite type char[4]. */
        extern char a48[];
        i32 w4830 = (i32)a48[3];
        /* Compiles only because that outer bound is taken over. In the block for a38 above, where
           the outer declaration has none, the matching line is absent. */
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
}

/* Checks sequences 52 to 71 after their third declaration, then the element of 72. Its count,
   7231, opens the next function, so the split does not follow the sequences. */
static void uses_3_3(void)
{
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
    {
        /* The outer declaration is a full definition with four values. An extern in a block refers
           to that same object and creates no new array, so element 3 reads 4 and the count is 4. */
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
    /* Guards against the later char a60[] being taken as a new one-element array: the count would
       then be 1 instead of 4. */
    expect(6031, (i32)(sizeof a60 / sizeof a60[0]), 4);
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
    {
        /* Here the bound that carries into the block was never written as a number; it comes from
           the four initialisers of the file-level a66. */
        extern char a66[];
        i32 w6630 = (i32)a66[3];
        i32 w6631 = (i32)(sizeof a66 / sizeof a66[0]);
        expect(6630, w6630, 4);
        expect(6631, w6631, 4);
    }
    {
        extern char a67[4];
        i32 w6730 = (i32)a67[3];
        i32 w6731 = (i32)(sizeof a67 / sizeof a67[0]);
        expect(6730, w6730, 4);
        expect(6731, w6731, 4);
    }
    expect(6830, (i32)a68[3], 4);
    expect(6831, (i32)(sizeof a68 / sizeof a68[0]), 4);
    expect(6930, (i32)a69[3], 4);
    expect(6931, (i32)(sizeof a69 / sizeof a69[0]), 4);
    expect(7030, (i32)a70[3], 4);
    expect(7130, (i32)a71[3], 4);
    expect(7131, (i32)(sizeof a71 / sizeof a71[0]), 4);
    expect(7230, (i32)a72[3], 4);
}

/* Begins with the count of sequence 72, whose element was checked at the end of the function
   above, and goes on to sequence 93. */
static void uses_3_4(void)
{
    expect(7231, (i32)(sizeof a72 / sizeof a72[0]), 4);
    expect(7330, (i32)a73[3], 4);
    {
        /* Although the first declaration of a74 said [4], it was in another function's block. What
           is visible now is extern char a74[], so the type is incomplete and no count is checked. */
        extern char a74[];
        i32 w7430 = (i32)a74[3];
        expect(7430, w7430, 4);
    }
    {
        extern char a75[4];
        i32 w7530 = (i32)a75[3];
        i32 w7531 = (i32)(sizeof a75 / sizeof a75[0]);
        expect(7530, w7530, 4);
        expect(7531, w7531, 4);
    }
    expect(7630, (i32)a76[3], 4);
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
    expect(8330, (i32)a83[3], 4);
    expect(8331, (i32)(sizeof a83 / sizeof a83[0]), 4);
    {
        /* Differs from a74 only in the second declaration, which gave [4] at file level. That one
           is visible, so the empty bound here still yields a count of 4. */
        extern char a84[];
        i32 w8430 = (i32)a84[3];
        i32 w8431 = (i32)(sizeof a84 / sizeof a84[0]);
        expect(8430, w8430, 4);
        expect(8431, w8431, 4);
    }
    {
        extern char a85[4];
        i32 w8530 = (i32)a85[3];
        i32 w8531 = (i32)(sizeof a85 / sizeof a85[0]);
        expect(8530, w8530, 4);
        expect(8531, w8531, 4);
    }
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
    expect(9330, (i32)a93[3], 4);
    expect(9331, (i32)(sizeof a93 / sizeof a93[0]), 4);
}

/* Checks sequences 94 to 118 after their third declaration and the element of 119. Sequences 114
   and 115 are not here, as their block held all three declarations. */
static void uses_3_5(void)
{
    {
        /* The visible outer type was given through A4, and a bound that came from a typedef
           carries into the block exactly as a written one does. */
        extern char a94[];
        i32 w9430 = (i32)a94[3];
        i32 w9431 = (i32)(sizeof a94 / sizeof a94[0]);
        expect(9430, w9430, 4);
        expect(9431, w9431, 4);
    }
    {
        extern char a95[4];
        i32 w9530 = (i32)a95[3];
        i32 w9531 = (i32)(sizeof a95 / sizeof a95[0]);
        expect(9530, w9530, 4);
        expect(9531, w9531, 4);
    }
    expect(9630, (i32)a96[3], 4);
    expect(9631, (i32)(sizeof a96 / sizeof a96[0]), 4);
    expect(9730, (i32)a97[3], 4);
    expect(9731, (i32)(sizeof a97 / sizeof a97[0]), 4);
    expect(9830, (i32)a98[3], 4);
    expect(9831, (i32)(sizeof a98 / sizeof a98[0]), 4);
    expect(9930, (i32)a99[3], 4);
    expect(9931, (i32)(sizeof a99 / sizeof a99[0]), 4);
    expect(10030, (i32)a100[3], 4);
    expect(10130, (i32)a101[3], 4);
    expect(10131, (i32)(sizeof a101 / sizeof a101[0]), 4);
    expect(10230, (i32)a102[3], 4);
    expect(10231, (i32)(sizeof a102 / sizeof a102[0]), 4);
    expect(10330, (i32)a103[3], 4);
    {
        /* An empty bound in the block over an AU declaration outside: nothing in view says how
           long a104 is, so the element is the only check. */
        extern char a104[];
        i32 w10430 = (i32)a104[3];
        expect(10430, w10430, 4);
    }
    {
        extern char a105[4];
        i32 w10530 = (i32)a105[3];
        i32 w10531 = (i32)(sizeof a105 / sizeof a105[0]);
        expect(10530, w10530, 4);
        expect(10531, w10531, 4);
    }
    expect(10630, (i32)a106[3], 4);
    expect(10730, (i32)a107[3], 4);
    expect(10731, (i32)(sizeof a107 / sizeof a107[0]), 4);
    expect(10830, (i32)a108[3], 4);
    expect(10831, (i32)(sizeof a108 / sizeof a108[0]), 4);
    expect(10930, (i32)a109[3], 4);
    expect(10931, (i32)(sizeof a109 / sizeof a109[0]), 4);
    /* Both declarations in the block knew the bound, but at file level the array has been declared
       only as char a110[]. Its count therefore ends with number 11021. */
    expect(11030, (i32)a110[3], 4);
    expect(11130, (i32)a111[3], 4);
    expect(11131, (i32)(sizeof a111 / sizeof a111[0]), 4);
    expect(11230, (i32)a112[3], 4);
    expect(11231, (i32)(sizeof a112 / sizeof a112[0]), 4);
    expect(11330, (i32)a113[3], 4);
    expect(11630, (i32)a116[3], 4);
    expect(11730, (i32)a117[3], 4);
    expect(11731, (i32)(sizeof a117 / sizeof a117[0]), 4);
    expect(11830, (i32)a118[3], 4);
    expect(11831, (i32)(sizeof a118 / sizeof a118[0]), 4);
    expect(11930, (i32)a119[3], 4);
}

/* Finishes sequence 119 with its count, then checks 120 and 121. Of the last two, only a121 has a
   bound at file level. */
static void uses_3_6(void)
{
    expect(11931, (i32)(sizeof a119 / sizeof a119[0]), 4);
    expect(12030, (i32)a120[3], 4);
    expect(12130, (i32)a121[3], 4);
    expect(12131, (i32)(sizeof a121 / sizeof a121[0]), 4);
}

/* Final definitions, for arrays that so far are only declared extern or are tentative without a
   bound. They stand below all the checks, because a bound visible earlier would complete types
   that the uses_2 and uses_3 functions are meant to meet as incomplete. */
char a4[4];
char a5[4];
char a6[4];
char a7[4];
char a8[4];
char a9[4];
char a10[4];
char a14[4];
char a15[4];
char a16[4];
char a17[4];
char a18[4];
char a19[4];
char a20[4];
char a24[4];
char a25[4];
char a26[4];
char a27[4];
char a28[4];
char a29[4];
char a30[4];
/* Completes the tentative char a34[] seen earlier. Without this line the array would have one
   element, and index 3 would fall outside it. */
char a34[4];
char a37[4];
char a38[4];
char a39[4];
char a40[4];
char a70[4];
/* Its type has been complete since extern char a71[4]; what is added here is the storage, because
   extern declarations alone define nothing. */
char a71[4];
char a72[4];
char a73[4];
char a74[4];
char a75[4];
char a76[4];
char a80[4];
char a81[4];
char a82[4];
char a83[4];
char a84[4];
char a85[4];
char a90[4];
char a91[4];
char a92[4];
char a93[4];
char a94[4];
char a95[4];
char a100[4];
char a101[4];
char a102[4];
char a103[4];
char a104[4];
char a105[4];
char a106[4];
char a110[4];
char a111[4];
char a112[4];
char a113[4];
char a114[4];
char a115[4];
char a116[4];
char a120[4];
char a121[4];

/* Stores 4 in the last element of each array that has no initialiser; such arrays start as zeros,
   so every element check on them would otherwise read 0. Arrays with {1, 2, 3, 4}, such as a2 or
   the run from a52 to a69, already hold the value. An array added without an initialiser needs a
   line here. */
static void set_up(void)
{
    /* Index 3 is the last valid one in a four-element array, so the stored value also depends on
       the final bound being 4 and not a smaller one. */
    a1[3] = 4;
    a4[3] = 4;
    a5[3] = 4;
    a6[3] = 4;
    a7[3] = 4;
    a8[3] = 4;
    a9[3] = 4;
    a10[3] = 4;
    a11[3] = 4;
    a14[3] = 4;
    a15[3] = 4;
    a16[3] = 4;
    a17[3] = 4;
    a18[3] = 4;
    a19[3] = 4;
    a20[3] = 4;
    a21[3] = 4;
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
    a70[3] = 4;
    a71[3] = 4;
    a72[3] = 4;
    a73[3] = 4;
    a74[3] = 4;
    a75[3] = 4;
    a76[3] = 4;
    a77[3] = 4;
    a80[3] = 4;
    a81[3] = 4;
    a82[3] = 4;
    a83[3] = 4;
    a84[3] = 4;
    a85[3] = 4;
    a86[3] = 4;
    a87[3] = 4;
    a90[3] = 4;
    a91[3] = 4;
    a92[3] = 4;
    a93[3] = 4;
    a94[3] = 4;
    a95[3] = 4;
    a96[3] = 4;
    a97[3] = 4;
    a100[3] = 4;
    a101[3] = 4;
    a102[3] = 4;
    a103[3] = 4;
    a104[3] = 4;
    a105[3] = 4;
    a106[3] = 4;
    a107[3] = 4;
    a110[3] = 4;
    a111[3] = 4;
    a112[3] = 4;
    a113[3] = 4;
    a114[3] = 4;
    a115[3] = 4;
    a116[3] = 4;
    a117[3] = 4;
    a120[3] = 4;
    a121[3] = 4;
}

/* Runs the groups in the order of the declarations they follow. That order matters only for the
   order of the output, since the types are fixed by position in the source and the groups do not
   alter the arrays. */
int main(void)
{
    /* Has to come before the groups: even the uses_1 functions, which stand far above the
       definitions in the source, read the elements stored here when they run. */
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
    uses_3_1();
    uses_3_2();
    uses_3_3();
    uses_3_4();
    uses_3_5();
    uses_3_6();
    /* Printed after the last group, when both counters are final. */
    show("checks", checks);
    show("failures", failures);
    /* Returned whether or not a check failed, so the outcome is read from the printed failures
       count and not from the exit status. */
    return 0;
}
