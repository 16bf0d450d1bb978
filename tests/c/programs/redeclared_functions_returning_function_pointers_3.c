/* Every sequence of two and three declarations of a function returning a function pointer (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 3: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

typedef i32 FT(i32);
typedef i32 FU();
/* PF is the returned pointer type with its parameter list stated, so PF r5(void) declares the same
   type as i32 (*r5(void))(i32). A list of (i32) can be mixed with an empty list for one function
   only as long as the default argument promotions leave i32 unchanged. A char, short or float
   parameter here would make the declarations of one function conflict. */
typedef i32 (*PF)(i32);
/* PU leaves the parameters of the pointed-to function unstated. Adding a PU declaration to a
   sequence therefore supplies nothing new about them, but it must not erase a list that a visible
   earlier declaration supplied. */
typedef i32 (*PU)();
typedef char A4[4];
typedef char AU[];
typedef char R3[3];

/* Raised once per call of expect. Each of the 229 sequences is used after each of its three
   declarations, so a complete run ends at 229 * 3 = 687, well inside an i16. A different total
   means that a use was added, dropped or not reached. */
static i16 checks;
/* Counts the wrong uses among those in checks, so it can't exceed that counter. A failure doesn't
   stop the run, and one run can report several. */
static i16 failures;

/* The one function that every returned pointer leads to. It keeps no state, so the order in which
   the uses run can't change their results. */
static i32 triple(i32 x)
{
    /* The uses pass -5, and -5 * 3 + 1 = -14 is the value they want. A damaged argument shows up
       in the result: 0 would give 1, and a -5 cut to 16 bits and widened without its sign would be
       65531 and give 196594. */
    return x * 3 + 1;
}

static i32 (*table[2])(i32) = {triple, triple};
static char row[3] = {1, 2, 3};

/* A use whose value is not the one wanted prints its number and the value. */
static void expect(i16 use, i32 got, i32 want)
{
    /* Counted ahead of the comparison, so the total covers right and wrong uses alike. */
    checks++;
    if (got != want) {
        failures++;
        /* The number leads back to the source: divided by 100 it gives the sequence, and the tens
           digit tells after which of its declarations the use stands. For example, 3720 is
           sequence 37 after its second declaration. The largest number, 22930, still fits the i16
           parameter, but a sequence numbered 328 or more would not. */
        show("wrong use", use);
        /* The cast turns a negative result into its unsigned bit pattern, so a wrong value of -1
           is passed on as 0xFFFFFFFF. */
        show_hex32("value", (u32)got);
    }
}

/* 132: D N N */
i32 (*r132(void))(i32) { return triple; }
/* 133: D N V */
i32 (*r133(void))(i32) { return triple; }
/* 134: D N P */
i32 (*r134(void))(i32) { return triple; }
/* 135: D N T */
i32 (*r135(void))(i32) { return triple; }
/* 136: D N U */
i32 (*r136(void))(i32) { return triple; }
/* 137: D N bV */
i32 (*r137(void))(i32) { return triple; }
/* 138: D N bP */
i32 (*r138(void))(i32) { return triple; }
/* 139: D V N */
i32 (*r139(void))(i32) { return triple; }
/* 140: D V V */
i32 (*r140(void))(i32) { return triple; }
/* 141: D V P */
i32 (*r141(void))(i32) { return triple; }
/* 142: D V T */
i32 (*r142(void))(i32) { return triple; }
/* 143: D V U */
i32 (*r143(void))(i32) { return triple; }
/* 144: D V bV */
i32 (*r144(void))(i32) { return triple; }
/* 145: D V bP */
i32 (*r145(void))(i32) { return triple; }
/* 146: D P N */
i32 (*r146(void))(i32) { return triple; }
/* 147: D P V */
i32 (*r147(void))(i32) { return triple; }
/* 148: D P P */
i32 (*r148(void))(i32) { return triple; }
/* 149: D P T */
i32 (*r149(void))(i32) { return triple; }
/* 150: D P U */
i32 (*r150(void))(i32) { return triple; }
/* 151: D P bV */
i32 (*r151(void))(i32) { return triple; }
/* 152: D P bP */
i32 (*r152(void))(i32) { return triple; }
/* 153: D T N */
i32 (*r153(void))(i32) { return triple; }
/* 154: D T V */
i32 (*r154(void))(i32) { return triple; }
/* 155: D T P */
i32 (*r155(void))(i32) { return triple; }
/* 156: D T T */
i32 (*r156(void))(i32) { return triple; }
/* 157: D T U */
i32 (*r157(void))(i32) { return triple; }
/* 158: D T bV */
i32 (*r158(void))(i32) { return triple; }
/* 159: D T bP */
i32 (*r159(void))(i32) { return triple; }
/* 160: D U N */
i32 (*r160(void))(i32) { return triple; }
/* 161: D U V */
i32 (*r161(void))(i32) { return triple; }
/* 162: D U P */
i32 (*r162(void))(i32) { return triple; }
/* 163: D U T */
i32 (*r163(void))(i32) { return triple; }
/* 164: D U U */
i32 (*r164(void))(i32) { return triple; }
/* 165: D U bV */
i32 (*r165(void))(i32) { return triple; }
/* 166: D U bP */
i32 (*r166(void))(i32) { return triple; }
/* 167: D bV N */
i32 (*r167(void))(i32) { return triple; }
/* 168: D bV V */
i32 (*r168(void))(i32) { return triple; }
/* 169: D bV P */
i32 (*r169(void))(i32) { return triple; }
/* 170: D bV T */
i32 (*r170(void))(i32) { return triple; }
/* 171: D bV U */
i32 (*r171(void))(i32) { return triple; }
/* 172: D bV bV */
i32 (*r172(void))(i32) { return triple; }
/* 173: D bV bP */
i32 (*r173(void))(i32) { return triple; }
/* 174: D bP N */
i32 (*r174(void))(i32) { return triple; }
/* 175: D bP V */
i32 (*r175(void))(i32) { return triple; }
/* 176: D bP P */
i32 (*r176(void))(i32) { return triple; }
/* 177: D bP T */
i32 (*r177(void))(i32) { return triple; }
/* 178: D bP U */
i32 (*r178(void))(i32) { return triple; }
/* 179: D bP bV */
i32 (*r179(void))(i32) { return triple; }
/* 180: D bP bP */
i32 (*r180(void))(i32) { return triple; }
/* 181: E N N */
i32 (*r181(void))() { return triple; }
/* 182: E N V */
i32 (*r182(void))() { return triple; }
/* 183: E N P */
i32 (*r183(void))() { return triple; }
/* 184: E N T */
i32 (*r184(void))() { return triple; }
/* 185: E N U */
i32 (*r185(void))() { return triple; }
/* 186: E N bV */
i32 (*r186(void))() { return triple; }
/* 187: E N bP */
i32 (*r187(void))() { return triple; }
/* 188: E V N */
i32 (*r188(void))() { return triple; }
/* 189: E V V */
i32 (*r189(void))() { return triple; }
/* 190: E V P */
i32 (*r190(void))() { return triple; }
/* 191: E V T */
i32 (*r191(void))() { return triple; }
/* 192: E V U */
i32 (*r192(void))() { return triple; }
/* 193: E V bV */
i32 (*r193(void))() { return triple; }
/* 194: E V bP */
i32 (*r194(void))() { return triple; }
/* 195: E P N */
i32 (*r195(void))() { return triple; }
/* 196: E P V */
i32 (*r196(void))() { return triple; }
/* 197: E P P */
i32 (*r197(void))() { return triple; }
/* 198: E P T */
i32 (*r198(void))() { return triple; }
/* 199: E P U */
i32 (*r199(void))() { return triple; }
/* 200: E P bV */
i32 (*r200(void))() { return triple; }
/* 201: E P bP */
i32 (*r201(void))() { return triple; }
/* 202: E T N */
i32 (*r202(void))() { return triple; }
/* 203: E T V */
i32 (*r203(void))() { return triple; }
/* 204: E T P */
i32 (*r204(void))() { return triple; }
/* 205: E T T */
i32 (*r205(void))() { return triple; }
/* 206: E T U */
i32 (*r206(void))() { return triple; }
/* 207: E T bV */
i32 (*r207(void))() { return triple; }
/* 208: E T bP */
i32 (*r208(void))() { return triple; }
/* 209: E U N */
i32 (*r209(void))() { return triple; }
/* 210: E U V */
i32 (*r210(void))() { return triple; }
/* 211: E U P */
i32 (*r211(void))() { return triple; }
/* 212: E U T */
i32 (*r212(void))() { return triple; }
/* 213: E U U */
i32 (*r213(void))() { return triple; }
/* 214: E U bV */
i32 (*r214(void))() { return triple; }
/* 215: E U bP */
i32 (*r215(void))() { return triple; }
/* 216: E bV N */
i32 (*r216(void))() { return triple; }
/* 217: E bV V */
i32 (*r217(void))() { return triple; }
/* 218: E bV P */
i32 (*r218(void))() { return triple; }
/* 219: E bV T */
i32 (*r219(void))() { return triple; }
/* 220: E bV U */
i32 (*r220(void))() { return triple; }
/* 221: E bV bV */
i32 (*r221(void))() { return triple; }
/* 222: E bV bP */
i32 (*r222(void))() { return triple; }
/* 223: E bP N */
i32 (*r223(void))() { return triple; }
/* 224: E bP V */
i32 (*r224(void))() { return triple; }
/* 225: E bP P */
i32 (*r225(void))() { return triple; }
/* 226: E bP T */
i32 (*r226(void))() { return triple; }
/* 227: E bP U */
i32 (*r227(void))() { return triple; }
/* 228: E bP bV */
i32 (*r228(void))() { return triple; }
/* 229: E bP bP */
i32 (*r229(void))() { return triple; }

/* First round for sequences 1 to 30, whose first form is a block's extern declaration. No
   file-level declaration of r1 to r30 may stand above this function. If one did, the block
   declarations would merge with it, and the uses would no longer show the type after the first
   declaration alone. */
static void uses_1_1(void)
{
    /* 1: bV P bV */
    {
        /* This is the form the labels call bV: r1 itself takes no arguments, and the parameters of
           the function it points to are left open. The code relies on empty parentheses meaning
           "not stated", as they do before C23. In C23 they mean (void), and the argument passed in
           the next call would be rejected. */
        extern i32 (*r1(void))();
        /* Two calls in one expression: r1() yields the pointer, and the second pair of parentheses
           calls through it. With no parameter list known, the argument gets only the default
           promotions, so a plain -5 would travel as an int. The cast makes it an i32, which is
           what triple reads, even where int is narrower. */
        i32 w110 = r1()((i32)-5);
        expect(110, w110, -14);
    }
    /* 2: bV P bP */
    {
        extern i32 (*r2(void))();
        i32 w210 = r2()((i32)-5);
        expect(210, w210, -14);
    }
    /* 3: bV P D */
    {
        /* Sequence 3 ends in a definition, but that stands much further down. Here r3 is known
           only through this block, and the call is tied to the definition through external
           linkage. */
        extern i32 (*r3(void))();
        i32 w310 = r3()((i32)-5);
        expect(310, w310, -14);
    }
    /* 4: bV P E */
    {
        extern i32 (*r4(void))();
        i32 w410 = r4()((i32)-5);
        expect(410, w410, -14);
    }
    /* 5: bV T N */
    {
        /* Sequences 5 to 13 continue with the typedef form PF, which does state (i32). That form
           comes later in the source, so it can't help this first call, and the cast is still
           needed. */
        extern i32 (*r5(void))();
        i32 w510 = r5()((i32)-5);
        expect(510, w510, -14);
    }
    /* 6: bV T V */
    {
        extern i32 (*r6(void))();
        i32 w610 = r6()((i32)-5);
        expect(610, w610, -14);
    }
    /* 7: bV T P */
    {
        extern i32 (*r7(void))();
        i32 w710 = r7()((i32)-5);
        expect(710, w710, -14);
    }
    /* 8: bV T T */
    {
        extern i32 (*r8(void))();
        i32 w810 = r8()((i32)-5);
        expect(810, w810, -14);
    }
    /* 9: bV T U */
    {
        extern i32 (*r9(void))();
        i32 w910 = r9()((i32)-5);
        expect(910, w910, -14);
    }
    /* 10: bV T bV */
    {
        extern i32 (*r10(void))();
        i32 w1010 = r10()((i32)-5);
        expect(1010, w1010, -14);
    }
    /* 11: bV T bP */
    {
        extern i32 (*r11(void))();
        i32 w1110 = r11()((i32)-5);
        expect(1110, w1110, -14);
    }
    /* 12: bV T D */
    {
        extern i32 (*r12(void))();
        i32 w1210 = r12()((i32)-5);
        expect(1210, w1210, -14);
    }
    /* 13: bV T E */
    {
        extern i32 (*r13(void))();
        i32 w1310 = r13()((i32)-5);
        expect(1310, w1310, -14);
    }
    /* 14: bV U N */
    {
        /* Sequences 14 to 22 continue with PU, which is as silent about the parameters as this
           declaration. The cast therefore stays for their second use as well. */
        extern i32 (*r14(void))();
        i32 w1410 = r14()((i32)-5);
        expect(1410, w1410, -14);
    }
    /* 15: bV U V */
    {
        extern i32 (*r15(void))();
        i32 w1510 = r15()((i32)-5);
        expect(1510, w1510, -14);
    }
    /* 16: bV U P */
    {
        extern i32 (*r16(void))();
        i32 w1610 = r16()((i32)-5);
        expect(1610, w1610, -14);
    }
    /* 17: bV U T */
    {
        extern i32 (*r17(void))();
        i32 w1710 = r17()((i32)-5);
        expect(1710, w1710, -14);
    }
    /* 18: bV U U */
    {
        extern i32 (*r18(void))();
        i32 w1810 = r18()((i32)-5);
        expect(1810, w1810, -14);
    }
    /* 19: bV U bV */
    {
        extern i32 (*r19(void))();
        i32 w1910 = r19()((i32)-5);
        expect(1910, w1910, -14);
    }
    /* 20: bV U bP */
    {
        extern i32 (*r20(void))();
        i32 w2010 = r20()((i32)-5);
        expect(2010, w2010, -14);
    }
    /* 21: bV U D */
    {
        extern i32 (*r21(void))();
        i32 w2110 = r21()((i32)-5);
        expect(2110, w2110, -14);
    }
    /* 22: bV U E */
    {
        extern i32 (*r22(void))();
        i32 w2210 = r22()((i32)-5);
        expect(2210, w2210, -14);
    }
    /* 23: bV bV N */
    {
        extern i32 (*r23(void))();
        i32 w2310 = r23()((i32)-5);
        /* Declaring r23 twice in one block is allowed because an extern declaration has linkage.
           The second one joins the first instead of clashing with it, as two plain locals of one
           name would. Both forms leave the parameters open, so the merged type still does, and the
           next call keeps its cast. */
        extern i32 (*r23(void))();
        i32 w2320 = r23()((i32)-5);
        /* The results wait in locals, and the expect calls follow the last declaration of the
           block. The extern declarations and the calls between them are thus all part of
           declarations, which keeps the block valid even for a compiler that wants declarations
           before statements. */
        expect(2310, w2310, -14);
        expect(2320, w2320, -14);
    }
    /* 24: bV bV V */
    {
        extern i32 (*r24(void))();
        i32 w2410 = r24()((i32)-5);
        extern i32 (*r24(void))();
        i32 w2420 = r24()((i32)-5);
        expect(2410, w2410, -14);
        expect(2420, w2420, -14);
    }
    /* 25: bV bV P */
    {
        extern i32 (*r25(void))();
        i32 w2510 = r25()((i32)-5);
        extern i32 (*r25(void))();
        i32 w2520 = r25()((i32)-5);
        expect(2510, w2510, -14);
        expect(2520, w2520, -14);
    }
    /* 26: bV bV T */
    {
        extern i32 (*r26(void))();
        i32 w2610 = r26()((i32)-5);
        extern i32 (*r26(void))();
        i32 w2620 = r26()((i32)-5);
        expect(2610, w2610, -14);
        expect(2620, w2620, -14);
    }
    /* 27: bV bV U */
    {
        extern i32 (*r27(void))();
        i32 w2710 = r27()((i32)-5);
        extern i32 (*r27(void))();
        i32 w2720 = r27()((i32)-5);
        expect(2710, w2710, -14);
        expect(2720, w2720, -14);
    }
    /* 28: bV bV bV */
    {
        extern i32 (*r28(void))();
        i32 w2810 = r28()((i32)-5);
        extern i32 (*r28(void))();
        i32 w2820 = r28()((i32)-5);
        /* All three forms of sequence 28 are block forms, so its three uses are complete here.
           Nothing more follows for r28 except the definition that the calls need, near the end. */
        extern i32 (*r28(void))();
        i32 w2830 = r28()((i32)-5);
        expect(2810, w2810, -14);
        expect(2820, w2820, -14);
        expect(2830, w2830, -14);
    }
    /* 29: bV bV bP */
    {
        extern i32 (*r29(void))();
        i32 w2910 = r29()((i32)-5);
        extern i32 (*r29(void))();
        i32 w2920 = r29()((i32)-5);
        /* The third declaration brings the parameter list that the first two lacked. The merged
           type takes (void) for r29 from the earlier ones and (i32) for the pointed-to function
           from this one. */
        extern i32 (*r29())(i32);
        /* Now the list is known, so the plain -5 is converted to i32 by the call itself. Adding a
           cast here would hide the case under test: a compiler that lost the list would pass an
           int, which differs from an i32 where int is narrower. Where both have the same size, the
           two spellings pass the same value. */
        i32 w2930 = r29()(-5);
        expect(2910, w2910, -14);
        expect(2920, w2920, -14);
        expect(2930, w2930, -14);
    }
    /* 30: bV bV D */
    {
        extern i32 (*r30(void))();
        i32 w3010 = r30()((i32)-5);
        extern i32 (*r30(void))();
        i32 w3020 = r30()((i32)-5);
        expect(3010, w3010, -14);
        expect(3020, w3020, -14);
    }
    /* 31: bV bV E */
}

/* Continues the first round with sequences 31 to 58. The split into several functions has no
   meaning for the types, because each sequence has its own block and its own function name. */
static void uses_1_2(void)
{
    {
        /* This block is sequence 31, bV bV E; its label stands at the end of uses_1_1. The same
           shift occurs wherever a new function of this round begins with a block. */
        extern i32 (*r31(void))();
        i32 w3110 = r31()((i32)-5);
        extern i32 (*r31(void))();
        i32 w3120 = r31()((i32)-5);
        expect(3110, w3110, -14);
        expect(3120, w3120, -14);
    }
    /* 32: bV bP N */
    {
        extern i32 (*r32(void))();
        i32 w3210 = r32()((i32)-5);
        /* The parameter list learned here lasts only to the end of this block. The third form of
           r32 is a file-level declaration with empty lists, so use 3230 in the third round needs
           the cast again, although use 3220 just below does without it. */
        extern i32 (*r32())(i32);
        i32 w3220 = r32()(-5);
        expect(3210, w3210, -14);
        expect(3220, w3220, -14);
    }
    /* 33: bV bP V */
    {
        extern i32 (*r33(void))();
        i32 w3310 = r33()((i32)-5);
        extern i32 (*r33())(i32);
        i32 w3320 = r33()(-5);
        expect(3310, w3310, -14);
        expect(3320, w3320, -14);
    }
    /* 34: bV bP P */
    {
        extern i32 (*r34(void))();
        i32 w3410 = r34()((i32)-5);
        extern i32 (*r34())(i32);
        i32 w3420 = r34()(-5);
        expect(3410, w3410, -14);
        expect(3420, w3420, -14);
    }
    /* 35: bV bP T */
    {
        extern i32 (*r35(void))();
        i32 w3510 = r35()((i32)-5);
        extern i32 (*r35())(i32);
        i32 w3520 = r35()(-5);
        expect(3510, w3510, -14);
        expect(3520, w3520, -14);
    }
    /* 36: bV bP U */
    {
        extern i32 (*r36(void))();
        i32 w3610 = r36()((i32)-5);
        extern i32 (*r36())(i32);
        i32 w3620 = r36()(-5);
        expect(3610, w3610, -14);
        expect(3620, w3620, -14);
    }
    /* 37: bV bP bV */
    {
        extern i32 (*r37(void))();
        i32 w3710 = r37()((i32)-5);
        extern i32 (*r37())(i32);
        i32 w3720 = r37()(-5);
        /* The newest declaration says nothing about the parameters, but the one before it did and
           is still visible. The type after a redeclaration is the merger of both, not the text of
           the latest one, so (i32) must survive. */
        extern i32 (*r37(void))();
        /* The call that depends on it: a compiler which let the last declaration replace the type
           would pass an unconverted int here. */
        i32 w3730 = r37()(-5);
        expect(3710, w3710, -14);
        expect(3720, w3720, -14);
        expect(3730, w3730, -14);
    }
    /* 38: bV bP bP */
    {
        extern i32 (*r38(void))();
        i32 w3810 = r38()((i32)-5);
        extern i32 (*r38())(i32);
        i32 w3820 = r38()(-5);
        /* Repeating the same form must leave the type as it was. The first declaration contributed
           (void), this form contributes (i32), and the second use already had both. */
        extern i32 (*r38())(i32);
        i32 w3830 = r38()(-5);
        expect(3810, w3810, -14);
        expect(3820, w3820, -14);
        expect(3830, w3830, -14);
    }
    /* 39: bV bP D */
    {
        extern i32 (*r39(void))();
        i32 w3910 = r39()((i32)-5);
        extern i32 (*r39())(i32);
        i32 w3920 = r39()(-5);
        expect(3910, w3910, -14);
        expect(3920, w3920, -14);
    }
    /* 40: bV bP E */
    {
        extern i32 (*r40(void))();
        i32 w4010 = r40()((i32)-5);
        extern i32 (*r40())(i32);
        i32 w4020 = r40()(-5);
        expect(4010, w4010, -14);
        expect(4020, w4020, -14);
    }
    /* 41: bV D N */
    {
        /* Sequences 41 to 47 have their definition as second form. It states (i32), yet it follows
           this function in the source, so the first call has to be written as if nothing were
           known. */
        extern i32 (*r41(void))();
        i32 w4110 = r41()((i32)-5);
        expect(4110, w4110, -14);
    }
    /* 42: bV D V */
    {
        extern i32 (*r42(void))();
        i32 w4210 = r42()((i32)-5);
        expect(4210, w4210, -14);
    }
    /* 43: bV D P */
    {
        extern i32 (*r43(void))();
        i32 w4310 = r43()((i32)-5);
        expect(4310, w4310, -14);
    }
    /* 44: bV D T */
    {
        extern i32 (*r44(void))();
        i32 w4410 = r44()((i32)-5);
        expect(4410, w4410, -14);
    }
    /* 45: bV D U */
    {
        extern i32 (*r45(void))();
        i32 w4510 = r45()((i32)-5);
        expect(4510, w4510, -14);
    }
    /* 46: bV D bV */
    {
        extern i32 (*r46(void))();
        i32 w4610 = r46()((i32)-5);
        expect(4610, w4610, -14);
    }
    /* 47: bV D bP */
    {
        extern i32 (*r47(void))();
        i32 w4710 = r47()((i32)-5);
        expect(4710, w4710, -14);
    }
    /* 48: bV E N */
    {
        /* For sequences 48 to 54 the second form is a definition that leaves the returned
           pointer's parameters open. Even after it, the second use keeps the cast. */
        extern i32 (*r48(void))();
        i32 w4810 = r48()((i32)-5);
        expect(4810, w4810, -14);
    }
    /* 49: bV E V */
    {
        extern i32 (*r49(void))();
        i32 w4910 = r49()((i32)-5);
        expect(4910, w4910, -14);
    }
    /* 50: bV E P */
    {
        extern i32 (*r50(void))();
        i32 w5010 = r50()((i32)-5);
        expect(5010, w5010, -14);
    }
    /* 51: bV E T */
    {
        extern i32 (*r51(void))();
        i32 w5110 = r51()((i32)-5);
        expect(5110, w5110, -14);
    }
    /* 52: bV E U */
    {
        extern i32 (*r52(void))();
        i32 w5210 = r52()((i32)-5);
        expect(5210, w5210, -14);
    }
    /* 53: bV E bV */
    {
        extern i32 (*r53(void))();
        i32 w5310 = r53()((i32)-5);
        expect(5310, w5310, -14);
    }
    /* 54: bV E bP */
    {
        extern i32 (*r54(void))();
        i32 w5410 = r54()((i32)-5);
        expect(5410, w5410, -14);
    }
    /* 55: bP N N */
    {
        /* This is the form bP, the reverse of bV: the parameters of r55 itself are unstated, and
           those of the pointed-to function are given. */
        extern i32 (*r55())(i32);
        /* One declaration with (i32) is enough for the plain -5. The empty list of r55 does no
           harm, because the outer call passes nothing. */
        i32 w5510 = r55()(-5);
        expect(5510, w5510, -14);
    }
    /* 56: bP N V */
    {
        extern i32 (*r56())(i32);
        i32 w5610 = r56()(-5);
        expect(5610, w5610, -14);
    }
    /* 57: bP N P */
    {
        extern i32 (*r57())(i32);
        i32 w5710 = r57()(-5);
        expect(5710, w5710, -14);
    }
    /* 58: bP N T */
    {
        extern i32 (*r58())(i32);
        i32 w5810 = r58()(-5);
        expect(5810, w5810, -14);
    }
    /* 59: bP N U */
}

/* Sequences 59 to 98, all of which begin with bP followed by a file-level form. Each has a single
   use in this round. The file-level forms must stay below this function, or the use would test the
   second step. */
static void uses_1_3(void)
{
    {
        /* Sequence 59, bP N U, labelled at the end of uses_1_2. Its next two forms are both silent
           about the parameters, so this is its only use without a cast. */
        extern i32 (*r59())(i32);
        i32 w5910 = r59()(-5);
        expect(5910, w5910, -14);
    }
    /* 60: bP N bV */
    {
        extern i32 (*r60())(i32);
        i32 w6010 = r60()(-5);
        expect(6010, w6010, -14);
    }
    /* 61: bP N bP */
    {
        extern i32 (*r61())(i32);
        i32 w6110 = r61()(-5);
        expect(6110, w6110, -14);
    }
    /* 62: bP N D */
    {
        extern i32 (*r62())(i32);
        i32 w6210 = r62()(-5);
        expect(6210, w6210, -14);
    }
    /* 63: bP N E */
    {
        extern i32 (*r63())(i32);
        i32 w6310 = r63()(-5);
        expect(6310, w6310, -14);
    }
    /* 64: bP V N */
    {
        /* Sequences 64 to 72 go on with a file-level form that states (void) for the function but
           leaves the pointer's parameters open. The (i32) given here ends with the block, which is
           why use 6420 has a cast and use 6410 has none. */
        extern i32 (*r64())(i32);
        i32 w6410 = r64()(-5);
        expect(6410, w6410, -14);
    }
    /* 65: bP V V */
    {
        extern i32 (*r65())(i32);
        i32 w6510 = r65()(-5);
        expect(6510, w6510, -14);
    }
    /* 66: bP V P */
    {
        extern i32 (*r66())(i32);
        i32 w6610 = r66()(-5);
        expect(6610, w6610, -14);
    }
    /* 67: bP V T */
    {
        extern i32 (*r67())(i32);
        i32 w6710 = r67()(-5);
        expect(6710, w6710, -14);
    }
    /* 68: bP V U */
    {
        extern i32 (*r68())(i32);
        i32 w6810 = r68()(-5);
        expect(6810, w6810, -14);
    }
    /* 69: bP V bV */
    {
        extern i32 (*r69())(i32);
        i32 w6910 = r69()(-5);
        expect(6910, w6910, -14);
    }
    /* 70: bP V bP */
    {
        extern i32 (*r70())(i32);
        i32 w7010 = r70()(-5);
        expect(7010, w7010, -14);
    }
    /* 71: bP V D */
    {
        extern i32 (*r71())(i32);
        i32 w7110 = r71()(-5);
        expect(7110, w7110, -14);
    }
    /* 72: bP V E */
    {
        extern i32 (*r72())(i32);
        i32 w7210 = r72()(-5);
        expect(7210, w7210, -14);
    }
    /* 73: bP P N */
    {
        /* Here the second form repeats this declaration at file level. The first and second uses
           of sequences 73 to 81 therefore look the same, but they draw the parameter list from
           different declarations. */
        extern i32 (*r73())(i32);
        i32 w7310 = r73()(-5);
        expect(7310, w7310, -14);
    }
    /* 74: bP P V */
    {
        extern i32 (*r74())(i32);
        i32 w7410 = r74()(-5);
        expect(7410, w7410, -14);
    }
    /* 75: bP P P */
    {
        extern i32 (*r75())(i32);
        i32 w7510 = r75()(-5);
        expect(7510, w7510, -14);
    }
    /* 76: bP P T */
    {
        extern i32 (*r76())(i32);
        i32 w7610 = r76()(-5);
        expect(7610, w7610, -14);
    }
    /* 77: bP P U */
    {
        extern i32 (*r77())(i32);
        i32 w7710 = r77()(-5);
        expect(7710, w7710, -14);
    }
    /* 78: bP P bV */
    {
        extern i32 (*r78())(i32);
        i32 w7810 = r78()(-5);
        expect(7810, w7810, -14);
    }
    /* 79: bP P bP */
    {
        extern i32 (*r79())(i32);
        i32 w7910 = r79()(-5);
        expect(7910, w7910, -14);
    }
    /* 80: bP P D */
    {
        extern i32 (*r80())(i32);
        i32 w8010 = r80()(-5);
        expect(8010, w8010, -14);
    }
    /* 81: bP P E */
    {
        extern i32 (*r81())(i32);
        i32 w8110 = r81()(-5);
        expect(8110, w8110, -14);
    }
    /* 82: bP T N */
    {
        /* PF is the second form of sequences 82 to 90 and supplies the same (i32) through a
           typedef, so these never need a cast in any of their three uses. */
        extern i32 (*r82())(i32);
        i32 w8210 = r82()(-5);
        expect(8210, w8210, -14);
    }
    /* 83: bP T V */
    {
        extern i32 (*r83())(i32);
        i32 w8310 = r83()(-5);
        expect(8310, w8310, -14);
    }
    /* 84: bP T P */
    {
        extern i32 (*r84())(i32);
        i32 w8410 = r84()(-5);
        expect(8410, w8410, -14);
    }
    /* 85: bP T T */
    {
        extern i32 (*r85())(i32);
        i32 w8510 = r85()(-5);
        expect(8510, w8510, -14);
    }
    /* 86: bP T U */
    {
        extern i32 (*r86())(i32);
        i32 w8610 = r86()(-5);
        expect(8610, w8610, -14);
    }
    /* 87: bP T bV */
    {
        extern i32 (*r87())(i32);
        i32 w8710 = r87()(-5);
        expect(8710, w8710, -14);
    }
    /* 88: bP T bP */
    {
        extern i32 (*r88())(i32);
        i32 w8810 = r88()(-5);
        expect(8810, w8810, -14);
    }
    /* 89: bP T D */
    {
        extern i32 (*r89())(i32);
        i32 w8910 = r89()(-5);
        expect(8910, w8910, -14);
    }
    /* 90: bP T E */
    {
        extern i32 (*r90())(i32);
        i32 w9010 = r90()(-5);
        expect(9010, w9010, -14);
    }
    /* 91: bP U N */
    {
        /* Sequences 91 to 99 lose the list again when this block ends, since PU doesn't state it.
           Sequence 93 shows the full course: plain at 9310, cast at 9320, and plain again at 9330
           once its third form gives (i32). */
        extern i32 (*r91())(i32);
        i32 w9110 = r91()(-5);
        expect(9110, w9110, -14);
    }
    /* 92: bP U V */
    {
        extern i32 (*r92())(i32);
        i32 w9210 = r92()(-5);
        expect(9210, w9210, -14);
    }
    /* 93: bP U P */
    {
        extern i32 (*r93())(i32);
        i32 w9310 = r93()(-5);
        expect(9310, w9310, -14);
    }
    /* 94: bP U T */
    {
        extern i32 (*r94())(i32);
        i32 w9410 = r94()(-5);
        expect(9410, w9410, -14);
    }
    /* 95: bP U U */
    {
        extern i32 (*r95())(i32);
        i32 w9510 = r95()(-5);
        expect(9510, w9510, -14);
    }
    /* 96: bP U bV */
    {
        extern i32 (*r96())(i32);
        i32 w9610 = r96()(-5);
        expect(9610, w9610, -14);
    }
    /* 97: bP U bP */
    {
        extern i32 (*r97())(i32);
        i32 w9710 = r97()(-5);
        expect(9710, w9710, -14);
    }
    /* 98: bP U D */
    {
        extern i32 (*r98())(i32);
        i32 w9810 = r98()(-5);
        expect(9810, w9810, -14);
    }
    /* 99: bP U E */
}

/* First round for sequences 99 to 116. From sequence 100 on, the second form is a block form as
   well, so the second use has to be made here, inside the same block. */
static void uses_1_4(void)
{
    {
        /* Sequence 99, bP U E, labelled at the end of uses_1_3. */
        extern i32 (*r99())(i32);
        i32 w9910 = r99()(-5);
        expect(9910, w9910, -14);
    }
    /* 100: bP bV N */
    {
        extern i32 (*r100())(i32);
        i32 w10010 = r100()(-5);
        /* The opposite order to sequences 32 to 40: first the list is given, then a declaration
           without it follows. Both orders must lead to the same merged type, with (void) for r100
           and (i32) for the function pointed to. */
        extern i32 (*r100(void))();
        /* No cast, although the declaration directly above has an empty list, since the earlier
           one in this block still counts. */
        i32 w10020 = r100()(-5);
        expect(10010, w10010, -14);
        expect(10020, w10020, -14);
    }
    /* 101: bP bV V */
    {
        extern i32 (*r101())(i32);
        i32 w10110 = r101()(-5);
        extern i32 (*r101(void))();
        i32 w10120 = r101()(-5);
        expect(10110, w10110, -14);
        expect(10120, w10120, -14);
    }
    /* 102: bP bV P */
    {
        extern i32 (*r102())(i32);
        i32 w10210 = r102()(-5);
        extern i32 (*r102(void))();
        i32 w10220 = r102()(-5);
        expect(10210, w10210, -14);
        expect(10220, w10220, -14);
    }
    /* 103: bP bV T */
    {
        extern i32 (*r103())(i32);
        i32 w10310 = r103()(-5);
        extern i32 (*r103(void))();
        i32 w10320 = r103()(-5);
        expect(10310, w10310, -14);
        expect(10320, w10320, -14);
    }
    /* 104: bP bV U */
    {
        extern i32 (*r104())(i32);
        i32 w10410 = r104()(-5);
        extern i32 (*r104(void))();
        i32 w10420 = r104()(-5);
        expect(10410, w10410, -14);
        expect(10420, w10420, -14);
    }
    /* 105: bP bV bV */
    {
        extern i32 (*r105())(i32);
        i32 w10510 = r105()(-5);
        extern i32 (*r105(void))();
        i32 w10520 = r105()(-5);
        /* Two silent declarations in a row must not wear the list away. Use 10530 rests on the
           very first declaration of the block. */
        extern i32 (*r105(void))();
        i32 w10530 = r105()(-5);
        expect(10510, w10510, -14);
        expect(10520, w10520, -14);
        expect(10530, w10530, -14);
    }
    /* 106: bP bV bP */
    {
        extern i32 (*r106())(i32);
        i32 w10610 = r106()(-5);
        extern i32 (*r106(void))();
        i32 w10620 = r106()(-5);
        /* States again what the type already holds. After it, nothing about r106 has changed since
           the second declaration. */
        extern i32 (*r106())(i32);
        i32 w10630 = r106()(-5);
        expect(10610, w10610, -14);
        expect(10620, w10620, -14);
        expect(10630, w10630, -14);
    }
    /* 107: bP bV D */
    {
        extern i32 (*r107())(i32);
        i32 w10710 = r107()(-5);
        extern i32 (*r107(void))();
        i32 w10720 = r107()(-5);
        expect(10710, w10710, -14);
        expect(10720, w10720, -14);
    }
    /* 108: bP bV E */
    {
        extern i32 (*r108())(i32);
        i32 w10810 = r108()(-5);
        extern i32 (*r108(void))();
        i32 w10820 = r108()(-5);
        expect(10810, w10810, -14);
        expect(10820, w10820, -14);
    }
    /* 109: bP bP N */
    {
        extern i32 (*r109())(i32);
        i32 w10910 = r109()(-5);
        /* Two equal bP forms never state (void) for r109, so its own parameters stay open while
           the pointer's are known. Only a later form or the definition settles the outer list. */
        extern i32 (*r109())(i32);
        i32 w10920 = r109()(-5);
        expect(10910, w10910, -14);
        expect(10920, w10920, -14);
    }
    /* 110: bP bP V */
    {
        extern i32 (*r110())(i32);
        i32 w11010 = r110()(-5);
        extern i32 (*r110())(i32);
        i32 w11020 = r110()(-5);
        expect(11010, w11010, -14);
        expect(11020, w11020, -14);
    }
    /* 111: bP bP P */
    {
        extern i32 (*r111())(i32);
        i32 w11110 = r111()(-5);
        extern i32 (*r111())(i32);
        i32 w11120 = r111()(-5);
        expect(11110, w11110, -14);
        expect(11120, w11120, -14);
    }
    /* 112: bP bP T */
    {
        extern i32 (*r112())(i32);
        i32 w11210 = r112()(-5);
        extern i32 (*r112())(i32);
        i32 w11220 = r112()(-5);
        expect(11210, w11210, -14);
        expect(11220, w11220, -14);
    }
    /* 113: bP bP U */
    {
        extern i32 (*r113())(i32);
        i32 w11310 = r113()(-5);
        extern i32 (*r113())(i32);
        i32 w11320 = r113()(-5);
        expect(11310, w11310, -14);
        expect(11320, w11320, -14);
    }
    /* 114: bP bP bV */
    {
        extern i32 (*r114())(i32);
        i32 w11410 = r114()(-5);
        extern i32 (*r114())(i32);
        i32 w11420 = r114()(-5);
        /* The last form contributes just the (void) for r114. The (i32) that the call below relies
           on comes from the two declarations before it. */
        extern i32 (*r114(void))();
        i32 w11430 = r114()(-5);
        expect(11410, w11410, -14);
        expect(11420, w11420, -14);
        expect(11430, w11430, -14);
    }
    /* 115: bP bP bP */
    {
        extern i32 (*r115())(i32);
        i32 w11510 = r115()(-5);
        extern i32 (*r115())(i32);
        i32 w11520 = r115()(-5);
        extern i32 (*r115())(i32);
        i32 w11530 = r115()(-5);
        expect(11510, w11510, -14);
        expect(11520, w11520, -14);
        expect(11530, w11530, -14);
    }
    /* 116: bP bP D */
    {
        extern i32 (*r116())(i32);
        i32 w11610 = r116()(-5);
        extern i32 (*r116())(i32);
        i32 w11620 = r116()(-5);
        expect(11610, w11610, -14);
        expect(11620, w11620, -14);
    }
    /* 117: bP bP E */
}

/* Finishes the sequences that start with a block form, 117 to 131, and then begins those that
   start with a definition, 132 to 155. */
static void uses_1_5(void)
{
    {
        /* Sequence 117, bP bP E, labelled at the end of uses_1_4. */
        extern i32 (*r117())(i32);
        i32 w11710 = r117()(-5);
        extern i32 (*r117())(i32);
        i32 w11720 = r117()(-5);
        expect(11710, w11710, -14);
        expect(11720, w11720, -14);
    }
    /* 118: bP D N */
    {
        /* The definition of r118 is the second form and gives (i32) too, so none of the uses of
           sequences 118 to 124 has a cast, whatever their third form is. */
        extern i32 (*r118())(i32);
        i32 w11810 = r118()(-5);
        expect(11810, w11810, -14);
    }
    /* 119: bP D V */
    {
        extern i32 (*r119())(i32);
        i32 w11910 = r119()(-5);
        expect(11910, w11910, -14);
    }
    /* 120: bP D P */
    {
        extern i32 (*r120())(i32);
        i32 w12010 = r120()(-5);
        expect(12010, w12010, -14);
    }
    /* 121: bP D T */
    {
        extern i32 (*r121())(i32);
        i32 w12110 = r121()(-5);
        expect(12110, w12110, -14);
    }
    /* 122: bP D U */
    {
        extern i32 (*r122())(i32);
        i32 w12210 = r122()(-5);
        expect(12210, w12210, -14);
    }
    /* 123: bP D bV */
    {
        extern i32 (*r123())(i32);
        i32 w12310 = r123()(-5);
        expect(12310, w12310, -14);
    }
    /* 124: bP D bP */
    {
        extern i32 (*r124())(i32);
        i32 w12410 = r124()(-5);
        expect(12410, w12410, -14);
    }
    /* 125: bP E N */
    {
        /* Sequences 125 to 131 move on to a definition with an open list. Since this block's (i32)
           isn't visible there, use 12520 must cast where use 12510 doesn't. */
        extern i32 (*r125())(i32);
        i32 w12510 = r125()(-5);
        expect(12510, w12510, -14);
    }
    /* 126: bP E V */
    {
        extern i32 (*r126())(i32);
        i32 w12610 = r126()(-5);
        expect(12610, w12610, -14);
    }
    /* 127: bP E P */
    {
        extern i32 (*r127())(i32);
        i32 w12710 = r127()(-5);
        expect(12710, w12710, -14);
    }
    /* 128: bP E T */
    {
        extern i32 (*r128())(i32);
        i32 w12810 = r128()(-5);
        expect(12810, w12810, -14);
    }
    /* 129: bP E U */
    {
        extern i32 (*r129())(i32);
        i32 w12910 = r129()(-5);
        expect(12910, w12910, -14);
    }
    /* 130: bP E bV */
    {
        extern i32 (*r130())(i32);
        i32 w13010 = r130()(-5);
        expect(13010, w13010, -14);
    }
    /* 131: bP E bP */
    {
        extern i32 (*r131())(i32);
        i32 w13110 = r131()(-5);
        expect(13110, w13110, -14);
    }
    /* From here on no block is needed. r132 and its successors are defined at file level above,
       and that definition is their first declaration. Sequences 132 to 180 use the defining form
       that states (i32), so the argument is a plain -5. */
    expect(13210, r132()(-5), -14);
    expect(13310, r133()(-5), -14);
    expect(13410, r134()(-5), -14);
    expect(13510, r135()(-5), -14);
    expect(13610, r136()(-5), -14);
    expect(13710, r137()(-5), -14);
    expect(13810, r138()(-5), -14);
    expect(13910, r139()(-5), -14);
    expect(14010, r140()(-5), -14);
    expect(14110, r141()(-5), -14);
    expect(14210, r142()(-5), -14);
    expect(14310, r143()(-5), -14);
    expect(14410, r144()(-5), -14);
    expect(14510, r145()(-5), -14);
    expect(14610, r146()(-5), -14);
    expect(14710, r147()(-5), -14);
    expect(14810, r148()(-5), -14);
    expect(14910, r149()(-5), -14);
    expect(15010, r150()(-5), -14);
    expect(15110, r151()(-5), -14);
    expect(15210, r152()(-5), -14);
    expect(15310, r153()(-5), -14);
    expect(15410, r154()(-5), -14);
    expect(15510, r155()(-5), -14);
}

/* First use of sequences 156 to 195. The file-level redeclarations of these functions follow
   further down, so each call sees the definition and nothing else. */
static void uses_1_6(void)
{
    expect(15610, r156()(-5), -14);
    expect(15710, r157()(-5), -14);
    expect(15810, r158()(-5), -14);
    expect(15910, r159()(-5), -14);
    expect(16010, r160()(-5), -14);
    expect(16110, r161()(-5), -14);
    expect(16210, r162()(-5), -14);
    expect(16310, r163()(-5), -14);
    expect(16410, r164()(-5), -14);
    expect(16510, r165()(-5), -14);
    expect(16610, r166()(-5), -14);
    expect(16710, r167()(-5), -14);
    expect(16810, r168()(-5), -14);
    expect(16910, r169()(-5), -14);
    expect(17010, r170()(-5), -14);
    expect(17110, r171()(-5), -14);
    expect(17210, r172()(-5), -14);
    expect(17310, r173()(-5), -14);
    expect(17410, r174()(-5), -14);
    expect(17510, r175()(-5), -14);
    expect(17610, r176()(-5), -14);
    expect(17710, r177()(-5), -14);
    expect(17810, r178()(-5), -14);
    expect(17910, r179()(-5), -14);
    expect(18010, r180()(-5), -14);
    /* The change in the argument marks the change of form: sequences 181 to 229 are defined with
       an open list for the returned pointer. That the body returns triple, whose parameter is
       known, doesn't count. The caller goes by the declared type, so the cast is needed. */
    expect(18110, r181()((i32)-5), -14);
    expect(18210, r182()((i32)-5), -14);
    expect(18310, r183()((i32)-5), -14);
    expect(18410, r184()((i32)-5), -14);
    expect(18510, r185()((i32)-5), -14);
    expect(18610, r186()((i32)-5), -14);
    expect(18710, r187()((i32)-5), -14);
    expect(18810, r188()((i32)-5), -14);
    expect(18910, r189()((i32)-5), -14);
    expect(19010, r190()((i32)-5), -14);
    expect(19110, r191()((i32)-5), -14);
    expect(19210, r192()((i32)-5), -14);
    expect(19310, r193()((i32)-5), -14);
    expect(19410, r194()((i32)-5), -14);
    expect(19510, r195()((i32)-5), -14);
}

/* Last part of the first round, sequences 196 to 229. These all start with the open definition, so
   each call casts, including those whose next form will state (i32). */
static void uses_1_7(void)
{
    expect(19610, r196()((i32)-5), -14);
    expect(19710, r197()((i32)-5), -14);
    expect(19810, r198()((i32)-5), -14);
    expect(19910, r199()((i32)-5), -14);
    expect(20010, r200()((i32)-5), -14);
    expect(20110, r201()((i32)-5), -14);
    expect(20210, r202()((i32)-5), -14);
    expect(20310, r203()((i32)-5), -14);
    expect(20410, r204()((i32)-5), -14);
    expect(20510, r205()((i32)-5), -14);
    expect(20610, r206()((i32)-5), -14);
    expect(20710, r207()((i32)-5), -14);
    expect(20810, r208()((i32)-5), -14);
    expect(20910, r209()((i32)-5), -14);
    expect(21010, r210()((i32)-5), -14);
    expect(21110, r211()((i32)-5), -14);
    expect(21210, r212()((i32)-5), -14);
    expect(21310, r213()((i32)-5), -14);
    expect(21410, r214()((i32)-5), -14);
    expect(21510, r215()((i32)-5), -14);
    expect(21610, r216()((i32)-5), -14);
    expect(21710, r217()((i32)-5), -14);
    expect(21810, r218()((i32)-5), -14);
    expect(21910, r219()((i32)-5), -14);
    expect(22010, r220()((i32)-5), -14);
    expect(22110, r221()((i32)-5), -14);
    expect(22210, r222()((i32)-5), -14);
    expect(22310, r223()((i32)-5), -14);
    expect(22410, r224()((i32)-5), -14);
    expect(22510, r225()((i32)-5), -14);
    expect(22610, r226()((i32)-5), -14);
    expect(22710, r227()((i32)-5), -14);
    expect(22810, r228()((i32)-5), -14);
    expect(22910, r229()((i32)-5), -14);
}

/* File-level second declarations for sequences 1 to 22, 41 to 99, 118 to 166 and 181 to 215. They
   must stand between the first and second rounds. Sequences 23 to 40 and 100 to 117 already had
   their second form in a block, and 167 to 180 and 216 to 229 get theirs in blocks of the second
   round. For r1, the earlier block declaration is out of scope, so this declaration alone gives
   the type. */
i32 (*r1())(i32);
i32 (*r2())(i32);
i32 (*r3())(i32);
i32 (*r4())(i32);
/* The form T. Through PF it states both lists, (void) for r5 and (i32) for the pointer, so no
   later form in these sequences can add anything. */
PF r5(void);
PF r6(void);
PF r7(void);
PF r8(void);
PF r9(void);
PF r10(void);
PF r11(void);
PF r12(void);
PF r13(void);
/* The form U, which states neither list. The (void) that the first block declaration gave for r14
   isn't visible here either, so both are open until a third form or the definition fills them. */
PU r14();
PU r15();
PU r16();
PU r17();
PU r18();
PU r19();
PU r20();
PU r21();
PU r22();
/* The definition comes second in sequences 41 to 47. It counts as a declaration like the others,
   and a third form may still follow it. These functions must not be defined again among the
   definitions near the end. */
i32 (*r41(void))(i32) { return triple; }
i32 (*r42(void))(i32) { return triple; }
i32 (*r43(void))(i32) { return triple; }
i32 (*r44(void))(i32) { return triple; }
i32 (*r45(void))(i32) { return triple; }
i32 (*r46(void))(i32) { return triple; }
i32 (*r47(void))(i32) { return triple; }
/* A definition that leaves the returned pointer's parameters open. It is compatible with a later
   declaration that states (i32), which is what r50 and r51 go on to get. */
i32 (*r48(void))() { return triple; }
i32 (*r49(void))() { return triple; }
i32 (*r50(void))() { return triple; }
i32 (*r51(void))() { return triple; }
i32 (*r52(void))() { return triple; }
i32 (*r53(void))() { return triple; }
i32 (*r54(void))() { return triple; }
/* The form N, written out with both lists empty. It has the same type as the PU form, so the two
   can be compared as a spelled-out and a typedef version of one case. */
i32 (*r55())();
i32 (*r56())();
i32 (*r57())();
i32 (*r58())();
i32 (*r59())();
i32 (*r60())();
i32 (*r61())();
i32 (*r62())();
i32 (*r63())();
/* The form V settles the function's own list only. For the calls that makes no difference from N,
   since the outer call passes nothing and the inner list is still open. */
i32 (*r64(void))();
i32 (*r65(void))();
i32 (*r66(void))();
i32 (*r67(void))();
i32 (*r68(void))();
i32 (*r69(void))();
i32 (*r70(void))();
i32 (*r71(void))();
i32 (*r72(void))();
i32 (*r73())(i32);
i32 (*r74())(i32);
i32 (*r75())(i32);
i32 (*r76())(i32);
i32 (*r77())(i32);
i32 (*r78())(i32);
i32 (*r79())(i32);
i32 (*r80())(i32);
i32 (*r81())(i32);
PF r82(void);
PF r83(void);
PF r84(void);
PF r85(void);
PF r86(void);
PF r87(void);
PF r88(void);
PF r89(void);
PF r90(void);
PU r91();
PU r92();
PU r93();
PU r94();
PU r95();
PU r96();
PU r97();
PU r98();
PU r99();
i32 (*r118(void))(i32) { return triple; }
i32 (*r119(void))(i32) { return triple; }
i32 (*r120(void))(i32) { return triple; }
i32 (*r121(void))(i32) { return triple; }
i32 (*r122(void))(i32) { return triple; }
i32 (*r123(void))(i32) { return triple; }
i32 (*r124(void))(i32) { return triple; }
i32 (*r125(void))() { return triple; }
i32 (*r126(void))() { return triple; }
i32 (*r127(void))() { return triple; }
i32 (*r128(void))() { return triple; }
i32 (*r129(void))() { return triple; }
i32 (*r130(void))() { return triple; }
i32 (*r131(void))() { return triple; }
/* From r132 on, the earlier declaration is a file-level definition and remains visible. An empty
   declaration like this one must therefore leave the type complete, in contrast to r55 above,
   where the same text starts afresh. */
i32 (*r132())();
i32 (*r133())();
i32 (*r134())();
i32 (*r135())();
i32 (*r136())();
i32 (*r137())();
i32 (*r138())();
i32 (*r139(void))();
i32 (*r140(void))();
i32 (*r141(void))();
i32 (*r142(void))();
i32 (*r143(void))();
i32 (*r144(void))();
i32 (*r145(void))();
/* For the sequences that start with the complete definition this form brings nothing new. It
   checks that r146, with its own list empty here, is accepted beside a definition that says
   (void). */
i32 (*r146())(i32);
i32 (*r147())(i32);
i32 (*r148())(i32);
i32 (*r149())(i32);
i32 (*r150())(i32);
i32 (*r151())(i32);
i32 (*r152())(i32);
/* The same completed type reached through a typedef after a written-out definition. A compiler has
   to look through PF to find the two compatible. */
PF r153(void);
PF r154(void);
PF r155(void);
PF r156(void);
PF r157(void);
PF r158(void);
PF r159(void);
PU r160();
PU r161();
PU r162();
PU r163();
PU r164();
PU r165();
PU r166();
/* Both the definition of r181 and this declaration leave the pointer's parameters open, so their
   merger does too, and use 18120 keeps its cast. */
i32 (*r181())();
i32 (*r182())();
i32 (*r183())();
i32 (*r184())();
i32 (*r185())();
i32 (*r186())();
i32 (*r187())();
i32 (*r188(void))();
i32 (*r189(void))();
i32 (*r190(void))();
i32 (*r191(void))();
i32 (*r192(void))();
i32 (*r193(void))();
i32 (*r194(void))();
/* Here the second form does improve the type: r195 was defined with an open list, and this
   declaration adds (i32). That is why use 19510 is written with a cast and use 19520 without one. */
i32 (*r195())(i32);
i32 (*r196())(i32);
i32 (*r197())(i32);
i32 (*r198())(i32);
i32 (*r199())(i32);
i32 (*r200())(i32);
i32 (*r201())(i32);
/* As with r195, the missing list arrives after the definition, this time by way of PF. */
PF r202(void);
PF r203(void);
PF r204(void);
PF r205(void);
PF r206(void);
PF r207(void);
PF r208(void);
/* PU adds nothing to the open definition of r209, so sequences 209 to 215 are still without a list
   in the second round. */
PU r209();
PU r210();
PU r211();
PU r212();
PU r213();
PU r214();
PU r215();

/* Second round, for sequences 1 to 22 and 41 to 58. It has to stay below the second declarations
   and above the third ones, because what a call tests is decided by what precedes it in the
   source. Sequences 23 to 40 are missing since their second use was made in a block of the first
   round. */
static void uses_2_1(void)
{
    /* r1 was called with a cast in use 110. The file-level declaration now gives (i32), so the
       same argument goes through as a plain -5. */
    expect(120, r1()(-5), -14);
    expect(220, r2()(-5), -14);
    expect(320, r3()(-5), -14);
    expect(420, r4()(-5), -14);
    expect(520, r5()(-5), -14);
    expect(620, r6()(-5), -14);
    expect(720, r7()(-5), -14);
    expect(820, r8()(-5), -14);
    expect(920, r9()(-5), -14);
    expect(1020, r10()(-5), -14);
    expect(1120, r11()(-5), -14);
    expect(1220, r12()(-5), -14);
    expect(1320, r13()(-5), -14);
    /* PU left the list open, so the cast stays as in the first round. */
    expect(1420, r14()((i32)-5), -14);
    expect(1520, r15()((i32)-5), -14);
    expect(1620, r16()((i32)-5), -14);
    expect(1720, r17()((i32)-5), -14);
    expect(1820, r18()((i32)-5), -14);
    expect(1920, r19()((i32)-5), -14);
    expect(2020, r20()((i32)-5), -14);
    expect(2120, r21()((i32)-5), -14);
    expect(2220, r22()((i32)-5), -14);
    expect(4120, r41()(-5), -14);
    expect(4220, r42()(-5), -14);
    expect(4320, r43()(-5), -14);
    expect(4420, r44()(-5), -14);
    expect(4520, r45()(-5), -14);
    expect(4620, r46()(-5), -14);
    expect(4720, r47()(-5), -14);
    /* The function is defined by now, and its body plainly returns triple, but its declared type
       still lacks the list. A compiler may not use its knowledge of the body to fix up the
       argument. */
    expect(4820, r48()((i32)-5), -14);
    expect(4920, r49()((i32)-5), -14);
    expect(5020, r50()((i32)-5), -14);
    expect(5120, r51()((i32)-5), -14);
    expect(5220, r52()((i32)-5), -14);
    expect(5320, r53()((i32)-5), -14);
    expect(5420, r54()((i32)-5), -14);
    /* The reverse of r1: use 5510 needed no cast inside its block, and this one does, because the
       block's (i32) is no longer visible and the file-level form is empty. */
    expect(5520, r55()((i32)-5), -14);
    expect(5620, r56()((i32)-5), -14);
    expect(5720, r57()((i32)-5), -14);
    expect(5820, r58()((i32)-5), -14);
}

/* Second use of sequences 59 to 98. The first form was bP for all of them, so the differences
   between the calls come from the second form alone: open up to r72, stated from r73 to r90, and
   open again from r91. */
static void uses_2_2(void)
{
    expect(5920, r59()((i32)-5), -14);
    expect(6020, r60()((i32)-5), -14);
    expect(6120, r61()((i32)-5), -14);
    expect(6220, r62()((i32)-5), -14);
    expect(6320, r63()((i32)-5), -14);
    expect(6420, r64()((i32)-5), -14);
    expect(6520, r65()((i32)-5), -14);
    expect(6620, r66()((i32)-5), -14);
    expect(6720, r67()((i32)-5), -14);
    expect(6820, r68()((i32)-5), -14);
    expect(6920, r69()((i32)-5), -14);
    expect(7020, r70()((i32)-5), -14);
    expect(7120, r71()((i32)-5), -14);
    expect(7220, r72()((i32)-5), -14);
    expect(7320, r73()(-5), -14);
    expect(7420, r74()(-5), -14);
    expect(7520, r75()(-5), -14);
    expect(7620, r76()(-5), -14);
    expect(7720, r77()(-5), -14);
    expect(7820, r78()(-5), -14);
    expect(7920, r79()(-5), -14);
    expect(8020, r80()(-5), -14);
    expect(8120, r81()(-5), -14);
    expect(8220, r82()(-5), -14);
    expect(8320, r83()(-5), -14);
    expect(8420, r84()(-5), -14);
    expect(8520, r85()(-5), -14);
    expect(8620, r86()(-5), -14);
    expect(8720, r87()(-5), -14);
    expect(8820, r88()(-5), -14);
    expect(8920, r89()(-5), -14);
    expect(9020, r90()(-5), -14);
    expect(9120, r91()((i32)-5), -14);
    expect(9220, r92()((i32)-5), -14);
    expect(9320, r93()((i32)-5), -14);
    expect(9420, r94()((i32)-5), -14);
    expect(9520, r95()((i32)-5), -14);
    expect(9620, r96()((i32)-5), -14);
    expect(9720, r97()((i32)-5), -14);
    expect(9820, r98()((i32)-5), -14);
}

/* Second use of sequences 99 and 118 to 156. Sequences 100 to 117 are absent because both of their
   first forms were block forms. */
static void uses_2_3(void)
{
    expect(9920, r99()((i32)-5), -14);
    expect(11820, r118()(-5), -14);
    expect(11920, r119()(-5), -14);
    expect(12020, r120()(-5), -14);
    expect(12120, r121()(-5), -14);
    expect(12220, r122()(-5), -14);
    expect(12320, r123()(-5), -14);
    expect(12420, r124()(-5), -14);
    /* r125 is now declared by its open definition only, so the cast returns after the plain
       argument of use 12510. */
    expect(12520, r125()((i32)-5), -14);
    expect(12620, r126()((i32)-5), -14);
    expect(12720, r127()((i32)-5), -14);
    expect(12820, r128()((i32)-5), -14);
    expect(12920, r129()((i32)-5), -14);
    expect(13020, r130()((i32)-5), -14);
    expect(13120, r131()((i32)-5), -14);
    /* A call after a definition with (i32) and a redeclaration without it. It fails if the later
       declaration replaced the type instead of merging with it. */
    expect(13220, r132()(-5), -14);
    expect(13320, r133()(-5), -14);
    expect(13420, r134()(-5), -14);
    expect(13520, r135()(-5), -14);
    expect(13620, r136()(-5), -14);
    expect(13720, r137()(-5), -14);
    expect(13820, r138()(-5), -14);
    expect(13920, r139()(-5), -14);
    expect(14020, r140()(-5), -14);
    expect(14120, r141()(-5), -14);
    expect(14220, r142()(-5), -14);
    expect(14320, r143()(-5), -14);
    expect(14420, r144()(-5), -14);
    expect(14520, r145()(-5), -14);
    expect(14620, r146()(-5), -14);
    expect(14720, r147()(-5), -14);
    expect(14820, r148()(-5), -14);
    expect(14920, r149()(-5), -14);
    expect(15020, r150()(-5), -14);
    expect(15120, r151()(-5), -14);
    expect(15220, r152()(-5), -14);
    expect(15320, r153()(-5), -14);
    expect(15420, r154()(-5), -14);
    expect(15520, r155()(-5), -14);
    expect(15620, r156()(-5), -14);
}

/* Second use of sequences 157 to 192. For 167 to 180 the second form is itself a block
   declaration, so it is made here next to its use and has no counterpart in the file-level list
   above. */
static void uses_2_4(void)
{
    expect(15720, r157()(-5), -14);
    expect(15820, r158()(-5), -14);
    expect(15920, r159()(-5), -14);
    expect(16020, r160()(-5), -14);
    expect(16120, r161()(-5), -14);
    expect(16220, r162()(-5), -14);
    expect(16320, r163()(-5), -14);
    expect(16420, r164()(-5), -14);
    expect(16520, r165()(-5), -14);
    expect(16620, r166()(-5), -14);
    {
        /* This block declaration is silent about the parameters, but unlike those of the first
           round it has a visible file-level declaration, the definition of r167. It takes the list
           over from there. */
        extern i32 (*r167(void))();
        /* The plain -5 depends on that inheritance from the enclosing scope. A compiler which
           typed the block's r167 from its own text alone would pass an int. */
        i32 w16720 = r167()(-5);
        expect(16720, w16720, -14);
    }
    {
        extern i32 (*r168(void))();
        i32 w16820 = r168()(-5);
        expect(16820, w16820, -14);
    }
    {
        extern i32 (*r169(void))();
        i32 w16920 = r169()(-5);
        expect(16920, w16920, -14);
    }
    {
        extern i32 (*r170(void))();
        i32 w17020 = r170()(-5);
        expect(17020, w17020, -14);
    }
    {
        extern i32 (*r171(void))();
        i32 w17120 = r171()(-5);
        expect(17120, w17120, -14);
    }
    {
        extern i32 (*r172(void))();
        i32 w17220 = r172()(-5);
        /* The third form of r172 is a block form too, so the third use follows at once in the same
           block. Together with r173, r179 and r180 this sequence is finished here and doesn't
           appear in the third round. */
        extern i32 (*r172(void))();
        i32 w17230 = r172()(-5);
        expect(17220, w17220, -14);
        expect(17230, w17230, -14);
    }
    {
        extern i32 (*r173(void))();
        i32 w17320 = r173()(-5);
        extern i32 (*r173())(i32);
        i32 w17330 = r173()(-5);
        expect(17320, w17320, -14);
        expect(17330, w17330, -14);
    }
    {
        /* Sequences 174 to 178 state (i32) both in the definition and in the block, so the list
           doesn't depend on where the compiler looks for it. */
        extern i32 (*r174())(i32);
        i32 w17420 = r174()(-5);
        expect(17420, w17420, -14);
    }
    {
        extern i32 (*r175())(i32);
        i32 w17520 = r175()(-5);
        expect(17520, w17520, -14);
    }
    {
        extern i32 (*r176())(i32);
        i32 w17620 = r176()(-5);
        expect(17620, w17620, -14);
    }
    {
        extern i32 (*r177())(i32);
        i32 w17720 = r177()(-5);
        expect(17720, w17720, -14);
    }
    {
        extern i32 (*r178())(i32);
        i32 w17820 = r178()(-5);
        expect(17820, w17820, -14);
    }
    {
        extern i32 (*r179())(i32);
        i32 w17920 = r179()(-5);
        /* Three declarations take part in this type: the file-level definition, the bP form above
           and this one. Only this last one leaves the pointer's list open. */
        extern i32 (*r179(void))();
        i32 w17930 = r179()(-5);
        expect(17920, w17920, -14);
        expect(17930, w17930, -14);
    }
    {
        extern i32 (*r180())(i32);
        i32 w18020 = r180()(-5);
        extern i32 (*r180())(i32);
        i32 w18030 = r180()(-5);
        expect(18020, w18020, -14);
        expect(18030, w18030, -14);
    }
    /* Sequences 181 to 194 have had two declarations without a list by now, and the cast is still
       required. */
    expect(18120, r181()((i32)-5), -14);
    expect(18220, r182()((i32)-5), -14);
    expect(18320, r183()((i32)-5), -14);
    expect(18420, r184()((i32)-5), -14);
    expect(18520, r185()((i32)-5), -14);
    expect(18620, r186()((i32)-5), -14);
    expect(18720, r187()((i32)-5), -14);
    expect(18820, r188()((i32)-5), -14);
    expect(18920, r189()((i32)-5), -14);
    expect(19020, r190()((i32)-5), -14);
    expect(19120, r191()((i32)-5), -14);
    expect(19220, r192()((i32)-5), -14);
}

/* Second use of sequences 193 to 228. It brings together those defined with an open list that have
   just gained (i32), those that have not, and those whose second form is made in a block. */
static void uses_2_5(void)
{
    expect(19320, r193()((i32)-5), -14);
    expect(19420, r194()((i32)-5), -14);
    /* First call of r195 after the form that states (i32). The definition's own empty list must
       not win over it. */
    expect(19520, r195()(-5), -14);
    expect(19620, r196()(-5), -14);
    expect(19720, r197()(-5), -14);
    expect(19820, r198()(-5), -14);
    expect(19920, r199()(-5), -14);
    expect(20020, r200()(-5), -14);
    expect(20120, r201()(-5), -14);
    expect(20220, r202()(-5), -14);
    expect(20320, r203()(-5), -14);
    expect(20420, r204()(-5), -14);
    expect(20520, r205()(-5), -14);
    expect(20620, r206()(-5), -14);
    expect(20720, r207()(-5), -14);
    expect(20820, r208()(-5), -14);
    expect(20920, r209()((i32)-5), -14);
    expect(21020, r210()((i32)-5), -14);
    expect(21120, r211()((i32)-5), -14);
    expect(21220, r212()((i32)-5), -14);
    expect(21320, r213()((i32)-5), -14);
    expect(21420, r214()((i32)-5), -14);
    expect(21520, r215()((i32)-5), -14);
    {
        /* Neither the visible definition of r216 nor this declaration states the list. There is
           nothing to inherit, so the call casts, in contrast to r167, whose block looks the same. */
        extern i32 (*r216(void))();
        i32 w21620 = r216()((i32)-5);
        expect(21620, w21620, -14);
    }
    {
        extern i32 (*r217(void))();
        i32 w21720 = r217()((i32)-5);
        expect(21720, w21720, -14);
    }
    {
        extern i32 (*r218(void))();
        i32 w21820 = r218()((i32)-5);
        expect(21820, w21820, -14);
    }
    {
        extern i32 (*r219(void))();
        i32 w21920 = r219()((i32)-5);
        expect(21920, w21920, -14);
    }
    {
        extern i32 (*r220(void))();
        i32 w22020 = r220()((i32)-5);
        expect(22020, w22020, -14);
    }
    {
        extern i32 (*r221(void))();
        i32 w22120 = r221()((i32)-5);
        extern i32 (*r221(void))();
        i32 w22130 = r221()((i32)-5);
        expect(22120, w22120, -14);
        expect(22130, w22130, -14);
    }
    {
        extern i32 (*r222(void))();
        i32 w22220 = r222()((i32)-5);
        /* Completes the type of r222 in the middle of the block. The call above it casts and the
           one below doesn't, though both reach the same function. */
        extern i32 (*r222())(i32);
        i32 w22230 = r222()(-5);
        expect(22220, w22220, -14);
        expect(22230, w22230, -14);
    }
    {
        /* The list is added to an open definition from inside a block, so it holds for this block
           only. Once outside, r223 has its file-level type back, and use 22330 has to cast. */
        extern i32 (*r223())(i32);
        i32 w22320 = r223()(-5);
        expect(22320, w22320, -14);
    }
    {
        extern i32 (*r224())(i32);
        i32 w22420 = r224()(-5);
        expect(22420, w22420, -14);
    }
    {
        extern i32 (*r225())(i32);
        i32 w22520 = r225()(-5);
        expect(22520, w22520, -14);
    }
    {
        extern i32 (*r226())(i32);
        i32 w22620 = r226()(-5);
        expect(22620, w22620, -14);
    }
    {
        extern i32 (*r227())(i32);
        i32 w22720 = r227()(-5);
        expect(22720, w22720, -14);
    }
    {
        extern i32 (*r228())(i32);
        i32 w22820 = r228()(-5);
        /* This form, like the file-level definition, leaves the list open. The plain argument
           below it rests entirely on the bP declaration between the two. */
        extern i32 (*r228(void))();
        i32 w22830 = r228()(-5);
        expect(22820, w22820, -14);
        expect(22830, w22830, -14);
    }
}

/* The second and third uses of sequence 229, E bP bP. Both later forms stand in one block, so the
   sequence ends here. */
static void uses_2_6(void)
{
    {
        extern i32 (*r229())(i32);
        i32 w22920 = r229()(-5);
        extern i32 (*r229())(i32);
        i32 w22930 = r229()(-5);
        expect(22920, w22920, -14);
        expect(22930, w22930, -14);
    }
}

/* File-level third declarations, placed after the second round and before the third. Sequences
   whose third form is a block form are left out: r1 and r2, for instance, get theirs in uses_3_1.
   r3 is defined only here, as the last step of bV P D. */
i32 (*r3(void))(i32) { return triple; }
/* The definition leaves the pointer's list open, but the earlier file-level form of r4 gave (i32)
   and is visible. The merged type keeps it, so use 430 passes a plain -5 even though the nearest
   declaration doesn't state the list. */
i32 (*r4(void))() { return triple; }
/* With both lists empty, this form must not undo PF r5(void) from the second round. */
i32 (*r5())();
i32 (*r6(void))();
i32 (*r7())(i32);
PF r8(void);
PU r9();
i32 (*r12(void))(i32) { return triple; }
i32 (*r13(void))() { return triple; }
/* Sequence 14 ends without any file-level form that states a list. Its three uses all cast, and
   r14 gets its list only from the definition that follows the last round. */
i32 (*r14())();
i32 (*r15(void))();
/* After PU, this is the form that first tells the compiler the parameters of the function r16
   returns. It shows in the uses: 1620 casts and 1630 doesn't. */
i32 (*r16())(i32);
PF r17(void);
PU r18();
i32 (*r21(void))(i32) { return triple; }
i32 (*r22(void))() { return triple; }
/* First file-level declaration of r23. Both of its earlier forms were block forms and are out of
   scope, so for sequences 23 to 27 and 30 to 36 the third form alone decides the type. */
i32 (*r23())();
i32 (*r24(void))();
i32 (*r25())(i32);
PF r26(void);
PU r27();
i32 (*r30(void))(i32) { return triple; }
i32 (*r31(void))() { return triple; }
i32 (*r32())();
i32 (*r33(void))();
i32 (*r34())(i32);
PF r35(void);
PU r36();
i32 (*r39(void))(i32) { return triple; }
i32 (*r40(void))() { return triple; }
/* A declaration after the definition is allowed and still takes part in the merging. The (i32) in
   the definition of r41 has to remain in force. */
i32 (*r41())();
i32 (*r42(void))();
i32 (*r43())(i32);
PF r44(void);
PU r45();
i32 (*r48())();
i32 (*r49(void))();
/* Adds the list to a function whose definition left it open, and so changes how calls are compiled
   from here on without touching the body. */
i32 (*r50())(i32);
PF r51(void);
PU r52();
/* Two N forms in a row at file level. The (i32) from the block of sequence 55 never comes back, so
   its third use is written like its second. */
i32 (*r55())();
i32 (*r56(void))();
i32 (*r57())(i32);
PF r58(void);
PU r59();
i32 (*r62(void))(i32) { return triple; }
i32 (*r63(void))() { return triple; }
i32 (*r64())();
i32 (*r65(void))();
i32 (*r66())(i32);
PF r67(void);
PU r68();
i32 (*r71(void))(i32) { return triple; }
i32 (*r72(void))() { return triple; }
i32 (*r73())();
i32 (*r74(void))();
i32 (*r75())(i32);
PF r76(void);
PU r77();
i32 (*r80(void))(i32) { return triple; }
/* The same situation as r4, reached from a bP start: the open definition follows a file-level form
   that states (i32), and the list is kept. Compare r72, defined after a form without a list, where
   it stays open. */
i32 (*r81(void))() { return triple; }
i32 (*r82())();
i32 (*r83(void))();
i32 (*r84())(i32);
PF r85(void);
PU r86();
i32 (*r89(void))(i32) { return triple; }
i32 (*r90(void))() { return triple; }
i32 (*r91())();
i32 (*r92(void))();
i32 (*r93())(i32);
PF r94(void);
PU r95();
i32 (*r98(void))(i32) { return triple; }
/* Here the open definition follows PU, so there is no list to keep, and use 9930 must cast. */
i32 (*r99(void))() { return triple; }
/* The first file-level view of r100. Although its two block forms together gave a complete type,
   this one starts with nothing. */
i32 (*r100())();
i32 (*r101(void))();
i32 (*r102())(i32);
PF r103(void);
PU r104();
i32 (*r107(void))(i32) { return triple; }
i32 (*r108(void))() { return triple; }
i32 (*r109())();
i32 (*r110(void))();
i32 (*r111())(i32);
PF r112(void);
PU r113();
i32 (*r116(void))(i32) { return triple; }
i32 (*r117(void))() { return triple; }
i32 (*r118())();
i32 (*r119(void))();
i32 (*r120())(i32);
PF r121(void);
PU r122();
i32 (*r125())();
i32 (*r126(void))();
i32 (*r127())(i32);
PF r128(void);
PU r129();
/* The third form of sequence 132, D N N. Two empty declarations after a complete definition must
   still leave it complete. */
i32 (*r132())();
i32 (*r133(void))();
i32 (*r134())(i32);
PF r135(void);
PU r136();
i32 (*r139())();
i32 (*r140(void))();
i32 (*r141())(i32);
PF r142(void);
PU r143();
i32 (*r146())();
i32 (*r147(void))();
i32 (*r148())(i32);
PF r149(void);
PU r150();
i32 (*r153())();
i32 (*r154(void))();
i32 (*r155())(i32);
PF r156(void);
PU r157();
i32 (*r160())();
i32 (*r161(void))();
i32 (*r162())(i32);
PF r163(void);
PU r164();
i32 (*r167())();
i32 (*r168(void))();
i32 (*r169())(i32);
PF r170(void);
PU r171();
i32 (*r174())();
i32 (*r175(void))();
i32 (*r176())(i32);
PF r177(void);
PU r178();
i32 (*r181())();
i32 (*r182(void))();
/* After an open definition and an empty declaration, (i32) arrives only as the third step. r183 is
   thus called with a cast twice and without one the third time. */
i32 (*r183())(i32);
PF r184(void);
PU r185();
i32 (*r188())();
i32 (*r189(void))();
i32 (*r190())(i32);
PF r191(void);
PU r192();
/* By this point the list of r195 comes from the middle declaration alone, with an open form on
   either side of it. */
i32 (*r195())();
i32 (*r196(void))();
i32 (*r197())(i32);
PF r198(void);
PU r199();
i32 (*r202())();
i32 (*r203(void))();
i32 (*r204())(i32);
PF r205(void);
PU r206();
i32 (*r209())();
i32 (*r210(void))();
i32 (*r211())(i32);
PF r212(void);
PU r213();
i32 (*r216())();
i32 (*r217(void))();
i32 (*r218())(i32);
PF r219(void);
PU r220();
/* Returns r223 to an open list as far as file-level code can see, for the bP declaration that
   stated it was local to a block in uses_2_5. */
i32 (*r223())();
i32 (*r224(void))();
i32 (*r225())(i32);
PF r226(void);
PU r227();

/* Third round, for sequences 1 to 27, 30 to 36 and 39 to 44. Sequences 28, 29, 37 and 38 consist
   of block forms only and were finished in the first round. This function must stay above the
   remaining definitions, whose complete types would otherwise hide what the third declaration left
   open. */
static void uses_3_1(void)
{
    {
        /* The third form of sequence 1 is the text of its first, but the result differs: now P is
           visible at file level, so the plain -5 is right where use 110 had to cast. */
        extern i32 (*r1(void))();
        i32 w130 = r1()(-5);
        expect(130, w130, -14);
    }
    {
        extern i32 (*r2())(i32);
        i32 w230 = r2()(-5);
        expect(230, w230, -14);
    }
    expect(330, r3()(-5), -14);
    expect(430, r4()(-5), -14);
    expect(530, r5()(-5), -14);
    expect(630, r6()(-5), -14);
    expect(730, r7()(-5), -14);
    expect(830, r8()(-5), -14);
    expect(930, r9()(-5), -14);
    {
        extern i32 (*r10(void))();
        i32 w1030 = r10()(-5);
        expect(1030, w1030, -14);
    }
    {
        extern i32 (*r11())(i32);
        i32 w1130 = r11()(-5);
        expect(1130, w1130, -14);
    }
    expect(1230, r12()(-5), -14);
    expect(1330, r13()(-5), -14);
    /* Still open after bV, U and N, whereas r5 just above it in this round keeps the list from its
       PF form. */
    expect(1430, r14()((i32)-5), -14);
    expect(1530, r15()((i32)-5), -14);
    expect(1630, r16()(-5), -14);
    expect(1730, r17()(-5), -14);
    expect(1830, r18()((i32)-5), -14);
    {
        extern i32 (*r19(void))();
        i32 w1930 = r19()((i32)-5);
        expect(1930, w1930, -14);
    }
    {
        extern i32 (*r20())(i32);
        i32 w2030 = r20()(-5);
        expect(2030, w2030, -14);
    }
    expect(2130, r21()(-5), -14);
    expect(2230, r22()((i32)-5), -14);
    /* Both block forms of r23 are gone, and the N form says nothing, so the cast is needed. */
    expect(2330, r23()((i32)-5), -14);
    expect(2430, r24()((i32)-5), -14);
    expect(2530, r25()(-5), -14);
    expect(2630, r26()(-5), -14);
    expect(2730, r27()((i32)-5), -14);
    expect(3030, r30()(-5), -14);
    expect(3130, r31()((i32)-5), -14);
    /* Use 3220 passed a plain -5 to this same function. The difference is scope alone: the bP
       declaration ended with its block. */
    expect(3230, r32()((i32)-5), -14);
    expect(3330, r33()((i32)-5), -14);
    expect(3430, r34()(-5), -14);
    expect(3530, r35()(-5), -14);
    expect(3630, r36()((i32)-5), -14);
    expect(3930, r39()(-5), -14);
    expect(4030, r40()((i32)-5), -14);
    expect(4130, r41()(-5), -14);
    expect(4230, r42()(-5), -14);
    expect(4330, r43()(-5), -14);
    expect(4430, r44()(-5), -14);
}

/* Third use of sequences 45 to 84. Where the third form is bV or bP, it is made in a block at the
   point of use, as for r46 and r47. */
static void uses_3_2(void)
{
    expect(4530, r45()(-5), -14);
    {
        extern i32 (*r46(void))();
        i32 w4630 = r46()(-5);
        expect(4630, w4630, -14);
    }
    {
        extern i32 (*r47())(i32);
        i32 w4730 = r47()(-5);
        expect(4730, w4730, -14);
    }
    expect(4830, r48()((i32)-5), -14);
    expect(4930, r49()((i32)-5), -14);
    expect(5030, r50()(-5), -14);
    expect(5130, r51()(-5), -14);
    expect(5230, r52()((i32)-5), -14);
    {
        /* With an open definition outside and an open declaration inside, no visible form states
           the list, so the cast is required. r46 above has the same block text but inherits (i32)
           from its definition. */
        extern i32 (*r53(void))();
        i32 w5330 = r53()((i32)-5);
        expect(5330, w5330, -14);
    }
    {
        extern i32 (*r54())(i32);
        i32 w5430 = r54()(-5);
        expect(5430, w5430, -14);
    }
    expect(5530, r55()((i32)-5), -14);
    expect(5630, r56()((i32)-5), -14);
    expect(5730, r57()(-5), -14);
    expect(5830, r58()(-5), -14);
    expect(5930, r59()((i32)-5), -14);
    {
        /* The first form of this sequence did state (i32), but in another function's block. What
           is visible here is the N form and this one, and both are open. */
        extern i32 (*r60(void))();
        i32 w6030 = r60()((i32)-5);
        expect(6030, w6030, -14);
    }
    {
        extern i32 (*r61())(i32);
        i32 w6130 = r61()(-5);
        expect(6130, w6130, -14);
    }
    expect(6230, r62()(-5), -14);
    expect(6330, r63()((i32)-5), -14);
    expect(6430, r64()((i32)-5), -14);
    expect(6530, r65()((i32)-5), -14);
    expect(6630, r66()(-5), -14);
    expect(6730, r67()(-5), -14);
    expect(6830, r68()((i32)-5), -14);
    {
        extern i32 (*r69(void))();
        i32 w6930 = r69()((i32)-5);
        expect(6930, w6930, -14);
    }
    {
        extern i32 (*r70())(i32);
        i32 w7030 = r70()(-5);
        expect(7030, w7030, -14);
    }
    expect(7130, r71()(-5), -14);
    expect(7230, r72()((i32)-5), -14);
    expect(7330, r73()(-5), -14);
    expect(7430, r74()(-5), -14);
    expect(7530, r75()(-5), -14);
    expect(7630, r76()(-5), -14);
    expect(7730, r77()(-5), -14);
    {
        /* Unlike r60 and r69, the file-level form of r78 states the list, so this silent block
           declaration inherits it. */
        extern i32 (*r78(void))();
        i32 w7830 = r78()(-5);
        expect(7830, w7830, -14);
    }
    {
        extern i32 (*r79())(i32);
        i32 w7930 = r79()(-5);
        expect(7930, w7930, -14);
    }
    expect(8030, r80()(-5), -14);
    expect(8130, r81()(-5), -14);
    expect(8230, r82()(-5), -14);
    expect(8330, r83()(-5), -14);
    expect(8430, r84()(-5), -14);
}

/* Third use of sequences 85 to 128, without 105, 106, 114 and 115, which had all three forms in
   blocks of uses_1_4. */
static void uses_3_3(void)
{
    expect(8530, r85()(-5), -14);
    expect(8630, r86()(-5), -14);
    {
        extern i32 (*r87(void))();
        i32 w8730 = r87()(-5);
        expect(8730, w8730, -14);
    }
    {
        extern i32 (*r88())(i32);
        i32 w8830 = r88()(-5);
        expect(8830, w8830, -14);
    }
    expect(8930, r89()(-5), -14);
    expect(9030, r90()(-5), -14);
    expect(9130, r91()((i32)-5), -14);
    expect(9230, r92()((i32)-5), -14);
    expect(9330, r93()(-5), -14);
    expect(9430, r94()(-5), -14);
    expect(9530, r95()((i32)-5), -14);
    {
        extern i32 (*r96(void))();
        i32 w9630 = r96()((i32)-5);
        expect(9630, w9630, -14);
    }
    {
        /* PU left r97 without a list, and this block form adds it, so the third use is plain after
           the cast of use 9720. */
        extern i32 (*r97())(i32);
        i32 w9730 = r97()(-5);
        expect(9730, w9730, -14);
    }
    expect(9830, r98()(-5), -14);
    expect(9930, r99()((i32)-5), -14);
    expect(10030, r100()((i32)-5), -14);
    expect(10130, r101()((i32)-5), -14);
    expect(10230, r102()(-5), -14);
    expect(10330, r103()(-5), -14);
    expect(10430, r104()((i32)-5), -14);
    expect(10730, r107()(-5), -14);
    expect(10830, r108()((i32)-5), -14);
    expect(10930, r109()((i32)-5), -14);
    expect(11030, r110()((i32)-5), -14);
    expect(11130, r111()(-5), -14);
    expect(11230, r112()(-5), -14);
    expect(11330, r113()((i32)-5), -14);
    expect(11630, r116()(-5), -14);
    expect(11730, r117()((i32)-5), -14);
    expect(11830, r118()(-5), -14);
    expect(11930, r119()(-5), -14);
    expect(12030, r120()(-5), -14);
    expect(12130, r121()(-5), -14);
    expect(12230, r122()(-5), -14);
    {
        extern i32 (*r123(void))();
        i32 w12330 = r123()(-5);
        expect(12330, w12330, -14);
    }
    {
        extern i32 (*r124())(i32);
        i32 w12430 = r124()(-5);
        expect(12430, w12430, -14);
    }
    expect(12530, r125()((i32)-5), -14);
    expect(12630, r126()((i32)-5), -14);
    expect(12730, r127()(-5), -14);
    expect(12830, r128()(-5), -14);
}

/* Third use of sequences 129 to 168. From r132 on, the definition that opens each sequence states
   (i32), and the argument stays plain through every kind of third form. */
static void uses_3_4(void)
{
    expect(12930, r129()((i32)-5), -14);
    {
        /* Sequence 130 began with a declaration that gave the list, but only its open definition
           remains visible, so the call casts. r131 below differs just in that its block states
           (i32) itself. */
        extern i32 (*r130(void))();
        i32 w13030 = r130()((i32)-5);
        expect(13030, w13030, -14);
    }
    {
        extern i32 (*r131())(i32);
        i32 w13130 = r131()(-5);
        expect(13130, w13130, -14);
    }
    expect(13230, r132()(-5), -14);
    expect(13330, r133()(-5), -14);
    expect(13430, r134()(-5), -14);
    expect(13530, r135()(-5), -14);
    expect(13630, r136()(-5), -14);
    {
        extern i32 (*r137(void))();
        i32 w13730 = r137()(-5);
        expect(13730, w13730, -14);
    }
    {
        extern i32 (*r138())(i32);
        i32 w13830 = r138()(-5);
        expect(13830, w13830, -14);
    }
    expect(13930, r139()(-5), -14);
    expect(14030, r140()(-5), -14);
    expect(14130, r141()(-5), -14);
    expect(14230, r142()(-5), -14);
    expect(14330, r143()(-5), -14);
    {
        extern i32 (*r144(void))();
        i32 w14430 = r144()(-5);
        expect(14430, w14430, -14);
    }
    {
        extern i32 (*r145())(i32);
        i32 w14530 = r145()(-5);
        expect(14530, w14530, -14);
    }
    expect(14630, r146()(-5), -14);
    expect(14730, r147()(-5), -14);
    expect(14830, r148()(-5), -14);
    expect(14930, r149()(-5), -14);
    expect(15030, r150()(-5), -14);
    {
        extern i32 (*r151(void))();
        i32 w15130 = r151()(-5);
        expect(15130, w15130, -14);
    }
    {
        extern i32 (*r152())(i32);
        i32 w15230 = r152()(-5);
        expect(15230, w15230, -14);
    }
    expect(15330, r153()(-5), -14);
    expect(15430, r154()(-5), -14);
    expect(15530, r155()(-5), -14);
    expect(15630, r156()(-5), -14);
    expect(15730, r157()(-5), -14);
    {
        extern i32 (*r158(void))();
        i32 w15830 = r158()(-5);
        expect(15830, w15830, -14);
    }
    {
        extern i32 (*r159())(i32);
        i32 w15930 = r159()(-5);
        expect(15930, w15930, -14);
    }
    expect(16030, r160()(-5), -14);
    expect(16130, r161()(-5), -14);
    expect(16230, r162()(-5), -14);
    expect(16330, r163()(-5), -14);
    expect(16430, r164()(-5), -14);
    {
        extern i32 (*r165(void))();
        i32 w16530 = r165()(-5);
        expect(16530, w16530, -14);
    }
    {
        extern i32 (*r166())(i32);
        i32 w16630 = r166()(-5);
        expect(16630, w16630, -14);
    }
    expect(16730, r167()(-5), -14);
    expect(16830, r168()(-5), -14);
}

/* Third use of sequences 169 to 212. The gaps at 172, 173, 179 and 180 are those finished in
   uses_2_4. */
static void uses_3_5(void)
{
    expect(16930, r169()(-5), -14);
    expect(17030, r170()(-5), -14);
    expect(17130, r171()(-5), -14);
    expect(17430, r174()(-5), -14);
    expect(17530, r175()(-5), -14);
    expect(17630, r176()(-5), -14);
    expect(17730, r177()(-5), -14);
    expect(17830, r178()(-5), -14);
    expect(18130, r181()((i32)-5), -14);
    expect(18230, r182()((i32)-5), -14);
    expect(18330, r183()(-5), -14);
    expect(18430, r184()(-5), -14);
    expect(18530, r185()((i32)-5), -14);
    {
        extern i32 (*r186(void))();
        i32 w18630 = r186()((i32)-5);
        expect(18630, w18630, -14);
    }
    {
        extern i32 (*r187())(i32);
        i32 w18730 = r187()(-5);
        expect(18730, w18730, -14);
    }
    expect(18830, r188()((i32)-5), -14);
    expect(18930, r189()((i32)-5), -14);
    expect(19030, r190()(-5), -14);
    expect(19130, r191()(-5), -14);
    expect(19230, r192()((i32)-5), -14);
    {
        extern i32 (*r193(void))();
        i32 w19330 = r193()((i32)-5);
        expect(19330, w19330, -14);
    }
    {
        extern i32 (*r194())(i32);
        i32 w19430 = r194()(-5);
        expect(19430, w19430, -14);
    }
    expect(19530, r195()(-5), -14);
    expect(19630, r196()(-5), -14);
    expect(19730, r197()(-5), -14);
    expect(19830, r198()(-5), -14);
    expect(19930, r199()(-5), -14);
    {
        /* The list comes from the second of three declarations: the definition of r200 is open and
           so is this block form, but the file-level P between them is visible here. */
        extern i32 (*r200(void))();
        i32 w20030 = r200()(-5);
        expect(20030, w20030, -14);
    }
    {
        extern i32 (*r201())(i32);
        i32 w20130 = r201()(-5);
        expect(20130, w20130, -14);
    }
    expect(20230, r202()(-5), -14);
    expect(20330, r203()(-5), -14);
    expect(20430, r204()(-5), -14);
    expect(20530, r205()(-5), -14);
    expect(20630, r206()(-5), -14);
    {
        extern i32 (*r207(void))();
        i32 w20730 = r207()(-5);
        expect(20730, w20730, -14);
    }
    {
        extern i32 (*r208())(i32);
        i32 w20830 = r208()(-5);
        expect(20830, w20830, -14);
    }
    expect(20930, r209()((i32)-5), -14);
    expect(21030, r210()((i32)-5), -14);
    expect(21130, r211()(-5), -14);
    expect(21230, r212()(-5), -14);
}

/* The end of the third round, sequences 213 to 227. Sequences 221 and 222 are absent because
   uses_2_5 made both of their later forms in one block. */
static void uses_3_6(void)
{
    expect(21330, r213()((i32)-5), -14);
    {
        extern i32 (*r214(void))();
        i32 w21430 = r214()((i32)-5);
        expect(21430, w21430, -14);
    }
    {
        extern i32 (*r215())(i32);
        i32 w21530 = r215()(-5);
        expect(21530, w21530, -14);
    }
    expect(21630, r216()((i32)-5), -14);
    expect(21730, r217()((i32)-5), -14);
    expect(21830, r218()(-5), -14);
    expect(21930, r219()(-5), -14);
    expect(22030, r220()((i32)-5), -14);
    /* Use 22320 was plain and this one casts, which shows that a block's addition to the type
       stops at its closing brace. */
    expect(22330, r223()((i32)-5), -14);
    expect(22430, r224()((i32)-5), -14);
    expect(22530, r225()(-5), -14);
    expect(22630, r226()(-5), -14);
    expect(22730, r227()((i32)-5), -14);
}

/* Definitions for the sequences that contain neither defining form; the others already have
   theirs, and a second one would not compile. The calls above need exactly one definition of each
   function to link. These have to stay below the third round, because each states both lists, and
   any call placed after them could pass a plain -5 regardless of its sequence. */
i32 (*r1(void))(i32) { return triple; }
i32 (*r2(void))(i32) { return triple; }
i32 (*r5(void))(i32) { return triple; }
i32 (*r6(void))(i32) { return triple; }
i32 (*r7(void))(i32) { return triple; }
i32 (*r8(void))(i32) { return triple; }
i32 (*r9(void))(i32) { return triple; }
i32 (*r10(void))(i32) { return triple; }
i32 (*r11(void))(i32) { return triple; }
i32 (*r14(void))(i32) { return triple; }
i32 (*r15(void))(i32) { return triple; }
i32 (*r16(void))(i32) { return triple; }
i32 (*r17(void))(i32) { return triple; }
i32 (*r18(void))(i32) { return triple; }
i32 (*r19(void))(i32) { return triple; }
i32 (*r20(void))(i32) { return triple; }
i32 (*r23(void))(i32) { return triple; }
i32 (*r24(void))(i32) { return triple; }
i32 (*r25(void))(i32) { return triple; }
i32 (*r26(void))(i32) { return triple; }
i32 (*r27(void))(i32) { return triple; }
i32 (*r28(void))(i32) { return triple; }
i32 (*r29(void))(i32) { return triple; }
i32 (*r32(void))(i32) { return triple; }
i32 (*r33(void))(i32) { return triple; }
i32 (*r34(void))(i32) { return triple; }
i32 (*r35(void))(i32) { return triple; }
i32 (*r36(void))(i32) { return triple; }
i32 (*r37(void))(i32) { return triple; }
i32 (*r38(void))(i32) { return triple; }
i32 (*r55(void))(i32) { return triple; }
i32 (*r56(void))(i32) { return triple; }
i32 (*r57(void))(i32) { return triple; }
i32 (*r58(void))(i32) { return triple; }
i32 (*r59(void))(i32) { return triple; }
i32 (*r60(void))(i32) { return triple; }
i32 (*r61(void))(i32) { return triple; }
i32 (*r64(void))(i32) { return triple; }
i32 (*r65(void))(i32) { return triple; }
i32 (*r66(void))(i32) { return triple; }
i32 (*r67(void))(i32) { return triple; }
i32 (*r68(void))(i32) { return triple; }
i32 (*r69(void))(i32) { return triple; }
i32 (*r70(void))(i32) { return triple; }
i32 (*r73(void))(i32) { return triple; }
i32 (*r74(void))(i32) { return triple; }
i32 (*r75(void))(i32) { return triple; }
i32 (*r76(void))(i32) { return triple; }
i32 (*r77(void))(i32) { return triple; }
i32 (*r78(void))(i32) { return triple; }
i32 (*r79(void))(i32) { return triple; }
i32 (*r82(void))(i32) { return triple; }
i32 (*r83(void))(i32) { return triple; }
i32 (*r84(void))(i32) { return triple; }
i32 (*r85(void))(i32) { return triple; }
i32 (*r86(void))(i32) { return triple; }
i32 (*r87(void))(i32) { return triple; }
i32 (*r88(void))(i32) { return triple; }
i32 (*r91(void))(i32) { return triple; }
i32 (*r92(void))(i32) { return triple; }
i32 (*r93(void))(i32) { return triple; }
i32 (*r94(void))(i32) { return triple; }
i32 (*r95(void))(i32) { return triple; }
i32 (*r96(void))(i32) { return triple; }
i32 (*r97(void))(i32) { return triple; }
i32 (*r100(void))(i32) { return triple; }
i32 (*r101(void))(i32) { return triple; }
i32 (*r102(void))(i32) { return triple; }
i32 (*r103(void))(i32) { return triple; }
i32 (*r104(void))(i32) { return triple; }
i32 (*r105(void))(i32) { return triple; }
i32 (*r106(void))(i32) { return triple; }
i32 (*r109(void))(i32) { return triple; }
i32 (*r110(void))(i32) { return triple; }
i32 (*r111(void))(i32) { return triple; }
i32 (*r112(void))(i32) { return triple; }
i32 (*r113(void))(i32) { return triple; }
i32 (*r114(void))(i32) { return triple; }
i32 (*r115(void))(i32) { return triple; }

static void set_up(void)
{

}

/* Runs the rounds in source order. The type that each call sees was fixed where the call is
   written, so changing the order here would alter only the order in which wrong uses are printed.
   Leaving out one of the functions would lower the checks total. */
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
    uses_3_1();
    uses_3_2();
    uses_3_3();
    uses_3_4();
    uses_3_5();
    uses_3_6();
    /* Printed whether or not anything failed; 687 shows that all the uses ran. */
    show("checks", checks);
    /* The outcome is in this number and the lines printed by expect, since the exit status is 0 in
       either case. */
    show("failures", failures);
    return 0;
}
