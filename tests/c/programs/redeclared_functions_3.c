/* Every sequence of two and three declarations of a function (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 3: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

/* Calls 229 small functions, f1 to f229, each introduced by its own sequence of three declaration
   forms, and checks that the call made after each form gives the right value. The use functions
   come in three groups, uses_1_*, uses_2_* and uses_3_*, and further file-level declarations stand
   between the groups. A call is compiled with just the declarations above it in view, so the order
   of the source is part of the test. Each use passes -5, and expect compares the result with -14
   and counts it. main runs the groups and prints the two counters. */
typedef i32 FT(i32);
/* Empty parentheses give no parameter information. Before C23 that makes FU compatible with FT,
   but a call through FU alone gets just the default argument promotions, with no conversion to
   i32. C23 reads the same spelling as taking no parameters and drops old-style definitions, so
   these sequences need an earlier language mode. */
typedef i32 FU();
typedef i32 (*PF)(i32);
typedef i32 (*PU)();
typedef char A4[4];
typedef char AU[];
typedef char R3[3];

/* Counts uses, not functions. Each of the 229 sequences has three uses, so a full run ends at 229
   * 3 = 687. A smaller total means that a use was dropped or that a use function is not called
   from main. */
static i16 checks;
/* Goes up at most once for each use, so it cannot exceed checks; it stays 0 when every call gave
   -14. */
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
    /* Counted before the comparison, so a failing use appears in both totals. */
    checks++;
    if (got != want) {
        /* A mismatch is recorded and the run goes on, so one wrong call does not hide the results
           of later sequences. */
        failures++;
        /* The number tells where the use stands: sequence * 100 + position * 10. For example 1420
           is sequence 14 after its second form. The largest, 22930, is sequence 229 after its
           third form and still fits a signed 16-bit value. Keep this scheme when adding uses,
           since the number is what leads from the output back to the source. */
        show("wrong use", use);
        /* The cast makes a negative result an unsigned 32-bit pattern for printing: a wrong value
           of -5 becomes 0xFFFFFFFB. */
        show_hex32("value", (u32)got);
    }
}

/* 132: D N N */
i32 f132(i32 x) { return x * 3 + 1; }
/* 133: D N P */
i32 f133(i32 x) { return x * 3 + 1; }
/* 134: D N T */
i32 f134(i32 x) { return x * 3 + 1; }
/* 135: D N U */
i32 f135(i32 x) { return x * 3 + 1; }
/* 136: D N bN */
i32 f136(i32 x) { return x * 3 + 1; }
/* 137: D N bP */
i32 f137(i32 x) { return x * 3 + 1; }
/* 138: D N bT */
i32 f138(i32 x) { return x * 3 + 1; }
/* 139: D P N */
i32 f139(i32 x) { return x * 3 + 1; }
/* 140: D P P */
i32 f140(i32 x) { return x * 3 + 1; }
/* 141: D P T */
i32 f141(i32 x) { return x * 3 + 1; }
/* 142: D P U */
i32 f142(i32 x) { return x * 3 + 1; }
/* 143: D P bN */
i32 f143(i32 x) { return x * 3 + 1; }
/* 144: D P bP */
i32 f144(i32 x) { return x * 3 + 1; }
/* 145: D P bT */
i32 f145(i32 x) { return x * 3 + 1; }
/* 146: D T N */
i32 f146(i32 x) { return x * 3 + 1; }
/* 147: D T P */
i32 f147(i32 x) { return x * 3 + 1; }
/* 148: D T T */
i32 f148(i32 x) { return x * 3 + 1; }
/* 149: D T U */
i32 f149(i32 x) { return x * 3 + 1; }
/* 150: D T bN */
i32 f150(i32 x) { return x * 3 + 1; }
/* 151: D T bP */
i32 f151(i32 x) { return x * 3 + 1; }
/* 152: D T bT */
i32 f152(i32 x) { return x * 3 + 1; }
/* 153: D U N */
i32 f153(i32 x) { return x * 3 + 1; }
/* 154: D U P */
i32 f154(i32 x) { return x * 3 + 1; }
/* 155: D U T */
i32 f155(i32 x) { return x * 3 + 1; }
/* 156: D U U */
i32 f156(i32 x) { return x * 3 + 1; }
/* 157: D U bN */
i32 f157(i32 x) { return x * 3 + 1; }
/* 158: D U bP */
i32 f158(i32 x) { return x * 3 + 1; }
/* 159: D U bT */
i32 f159(i32 x) { return x * 3 + 1; }
/* 160: D bN N */
i32 f160(i32 x) { return x * 3 + 1; }
/* 161: D bN P */
i32 f161(i32 x) { return x * 3 + 1; }
/* 162: D bN T */
i32 f162(i32 x) { return x * 3 + 1; }
/* 163: D bN U */
i32 f163(i32 x) { return x * 3 + 1; }
/* 164: D bN bN */
i32 f164(i32 x) { return x * 3 + 1; }
/* 165: D bN bP */
i32 f165(i32 x) { return x * 3 + 1; }
/* 166: D bN bT */
i32 f166(i32 x) { return x * 3 + 1; }
/* 167: D bP N */
i32 f167(i32 x) { return x * 3 + 1; }
/* 168: D bP P */
i32 f168(i32 x) { return x * 3 + 1; }
/* 169: D bP T */
i32 f169(i32 x) { return x * 3 + 1; }
/* 170: D bP U */
i32 f170(i32 x) { return x * 3 + 1; }
/* 171: D bP bN */
i32 f171(i32 x) { return x * 3 + 1; }
/* 172: D bP bP */
i32 f172(i32 x) { return x * 3 + 1; }
/* 173: D bP bT */
i32 f173(i32 x) { return x * 3 + 1; }
/* 174: D bT N */
i32 f174(i32 x) { return x * 3 + 1; }
/* 175: D bT P */
i32 f175(i32 x) { return x * 3 + 1; }
/* 176: D bT T */
i32 f176(i32 x) { return x * 3 + 1; }
/* 177: D bT U */
i32 f177(i32 x) { return x * 3 + 1; }
/* 178: D bT bN */
i32 f178(i32 x) { return x * 3 + 1; }
/* 179: D bT bP */
i32 f179(i32 x) { return x * 3 + 1; }
/* 180: D bT bT */
i32 f180(i32 x) { return x * 3 + 1; }
/* 181: O N N */
i32 f181(x) i32 x; { return x * 3 + 1; }
/* 182: O N P */
i32 f182(x) i32 x; { return x * 3 + 1; }
/* 183: O N T */
i32 f183(x) i32 x; { return x * 3 + 1; }
/* 184: O N U */
i32 f184(x) i32 x; { return x * 3 + 1; }
/* 185: O N bN */
i32 f185(x) i32 x; { return x * 3 + 1; }
/* 186: O N bP */
i32 f186(x) i32 x; { return x * 3 + 1; }
/* 187: O N bT */
i32 f187(x) i32 x; { return x * 3 + 1; }
/* 188: O P N */
i32 f188(x) i32 x; { return x * 3 + 1; }
/* 189: O P P */
i32 f189(x) i32 x; { return x * 3 + 1; }
/* 190: O P T */
i32 f190(x) i32 x; { return x * 3 + 1; }
/* 191: O P U */
i32 f191(x) i32 x; { return x * 3 + 1; }
/* 192: O P bN */
i32 f192(x) i32 x; { return x * 3 + 1; }
/* 193: O P bP */
i32 f193(x) i32 x; { return x * 3 + 1; }
/* 194: O P bT */
i32 f194(x) i32 x; { return x * 3 + 1; }
/* 195: O T N */
i32 f195(x) i32 x; { return x * 3 + 1; }
/* 196: O T P */
i32 f196(x) i32 x; { return x * 3 + 1; }
/* 197: O T T */
i32 f197(x) i32 x; { return x * 3 + 1; }
/* 198: O T U */
i32 f198(x) i32 x; { return x * 3 + 1; }
/* 199: O T bN */
i32 f199(x) i32 x; { return x * 3 + 1; }
/* 200: O T bP */
i32 f200(x) i32 x; { return x * 3 + 1; }
/* 201: O T bT */
i32 f201(x) i32 x; { return x * 3 + 1; }
/* 202: O U N */
i32 f202(x) i32 x; { return x * 3 + 1; }
/* 203: O U P */
i32 f203(x) i32 x; { return x * 3 + 1; }
/* 204: O U T */
i32 f204(x) i32 x; { return x * 3 + 1; }
/* 205: O U U */
i32 f205(x) i32 x; { return x * 3 + 1; }
/* 206: O U bN */
i32 f206(x) i32 x; { return x * 3 + 1; }
/* 207: O U bP */
i32 f207(x) i32 x; { return x * 3 + 1; }
/* 208: O U bT */
i32 f208(x) i32 x; { return x * 3 + 1; }
/* 209: O bN N */
i32 f209(x) i32 x; { return x * 3 + 1; }
/* 210: O bN P */
i32 f210(x) i32 x; { return x * 3 + 1; }
/* 211: O bN T */
i32 f211(x) i32 x; { return x * 3 + 1; }
/* 212: O bN U */
i32 f212(x) i32 x; { return x * 3 + 1; }
/* 213: O bN bN */
i32 f213(x) i32 x; { return x * 3 + 1; }
/* 214: O bN bP */
i32 f214(x) i32 x; { return x * 3 + 1; }
/* 215: O bN bT */
i32 f215(x) i32 x; { return x * 3 + 1; }
/* 216: O bP N */
i32 f216(x) i32 x; { return x * 3 + 1; }
/* 217: O bP P */
i32 f217(x) i32 x; { return x * 3 + 1; }
/* 218: O bP T */
i32 f218(x) i32 x; { return x * 3 + 1; }
/* 219: O bP U */
i32 f219(x) i32 x; { return x * 3 + 1; }
/* 220: O bP bN */
i32 f220(x) i32 x; { return x * 3 + 1; }
/* 221: O bP bP */
i32 f221(x) i32 x; { return x * 3 + 1; }
/* 222: O bP bT */
i32 f222(x) i32 x; { return x * 3 + 1; }
/* 223: O bT N */
i32 f223(x) i32 x; { return x * 3 + 1; }
/* 224: O bT P */
i32 f224(x) i32 x; { return x * 3 + 1; }
/* 225: O bT T */
i32 f225(x) i32 x; { return x * 3 + 1; }
/* 226: O bT U */
i32 f226(x) i32 x; { return x * 3 + 1; }
/* 227: O bT bN */
i32 f227(x) i32 x; { return x * 3 + 1; }
/* 228: O bT bP */
i32 f228(x) i32 x; { return x * 3 + 1; }
/* 229: O bT bT */
i32 f229(x) i32 x; { return x * 3 + 1; }

/* In the sequence labels N is i32 f(), P is i32 f(i32), T is FT f and U is FU f, all at file
   level. bN, bP and bT are the extern declarations of the first three kinds inside a block. D is a
   definition with a prototype and O an old-style definition. Sequences 1 to 131 start with a block
   form, so no file-level declaration of these functions is in view yet. */
static void uses_1_1(void)
{
    /* 1: bP T bP */
    {
        /* This declaration is in scope until the closing brace. It is the only source of the
           prototype for the call below, because FT f1 at file level comes after the first group
           and the body of f1 comes last of all. */
        extern i32 f1(i32);
        /* The prototype converts -5 to i32, and -5 * 3 + 1 = -14. A negative argument makes a
           wrong widening visible: where int has 16 bits, -5 is 0xFFFB, and if that were
           zero-extended x would be 65531 and the result 196594. */
        i32 w110 = f1(-5);
        expect(110, w110, -14);
    }
    /* 2: bP T bT */
    {
        extern i32 f2(i32);
        i32 w210 = f2(-5);
        expect(210, w210, -14);
    }
    /* 3: bP T D */
    {
        extern i32 f3(i32);
        i32 w310 = f3(-5);
        expect(310, w310, -14);
    }
    /* 4: bP T O */
    {
        extern i32 f4(i32);
        i32 w410 = f4(-5);
        expect(410, w410, -14);
    }
    /* 5: bP U N */
    {
        /* The prototype given here ends with the block. The later file-level forms of f5, FU and
           then (), carry no parameter list, so uses 520 and 530 must cast the argument while this
           one need not. */
        extern i32 f5(i32);
        i32 w510 = f5(-5);
        expect(510, w510, -14);
    }
    /* 6: bP U P */
    {
        extern i32 f6(i32);
        i32 w610 = f6(-5);
        expect(610, w610, -14);
    }
    /* 7: bP U T */
    {
        extern i32 f7(i32);
        i32 w710 = f7(-5);
        expect(710, w710, -14);
    }
    /* 8: bP U U */
    {
        extern i32 f8(i32);
        i32 w810 = f8(-5);
        expect(810, w810, -14);
    }
    /* 9: bP U bN */
    {
        extern i32 f9(i32);
        i32 w910 = f9(-5);
        expect(910, w910, -14);
    }
    /* 10: bP U bP */
    {
        extern i32 f10(i32);
        i32 w1010 = f10(-5);
        expect(1010, w1010, -14);
    }
    /* 11: bP U bT */
    {
        extern i32 f11(i32);
        i32 w1110 = f11(-5);
        expect(1110, w1110, -14);
    }
    /* 12: bP U D */
    {
        extern i32 f12(i32);
        i32 w1210 = f12(-5);
        expect(1210, w1210, -14);
    }
    /* 13: bP U O */
    {
        extern i32 f13(i32);
        i32 w1310 = f13(-5);
        expect(1310, w1310, -14);
    }
    /* 14: bP bN N */
    {
        extern i32 f14(i32);
        /* The call sits in an initializer, so everything up to the first expect is a declaration.
           That lets another extern follow the call without breaking the C89 rule that declarations
           come before statements in a block. It is also why the results are kept in variables and
           compared at the end. */
        i32 w1410 = f14(-5);
        /* A prior declaration of f14 with linkage is visible, so the type after this line is the
           composite of the two and keeps the i32 parameter. If the () replaced the prototype
           instead, the next call would pass -5 as a plain int, which is wrong where int is
           narrower than i32. */
        extern i32 f14();
        i32 w1420 = f14(-5);
        expect(1410, w1410, -14);
        expect(1420, w1420, -14);
    }
    /* 15: bP bN P */
    {
        extern i32 f15(i32);
        i32 w1510 = f15(-5);
        extern i32 f15();
        i32 w1520 = f15(-5);
        expect(1510, w1510, -14);
        expect(1520, w1520, -14);
    }
    /* 16: bP bN T */
    {
        extern i32 f16(i32);
        i32 w1610 = f16(-5);
        extern i32 f16();
        i32 w1620 = f16(-5);
        expect(1610, w1610, -14);
        expect(1620, w1620, -14);
    }
    /* 17: bP bN U */
    {
        extern i32 f17(i32);
        i32 w1710 = f17(-5);
        extern i32 f17();
        i32 w1720 = f17(-5);
        expect(1710, w1710, -14);
        expect(1720, w1720, -14);
    }
    /* 18: bP bN bN */
    {
        extern i32 f18(i32);
        i32 w1810 = f18(-5);
        extern i32 f18();
        i32 w1820 = f18(-5);
        /* The composite is carried forward, not rebuilt from the line just before: the parameter
           list still comes from the first extern, two declarations back, and governs the call for
           w1830. */
        extern i32 f18();
        i32 w1830 = f18(-5);
        expect(1810, w1810, -14);
        expect(1820, w1820, -14);
        expect(1830, w1830, -14);
    }
    /* 19: bP bN bP */
    {
        extern i32 f19(i32);
        i32 w1910 = f19(-5);
        extern i32 f19();
        i32 w1920 = f19(-5);
        /* The parameter list already survived the () above, so this declaration merges two equal
           lists and changes nothing. Its use would fail if the () had left a type that no longer
           matches a prototype. */
        extern i32 f19(i32);
        i32 w1930 = f19(-5);
        expect(1910, w1910, -14);
        expect(1920, w1920, -14);
        expect(1930, w1930, -14);
    }
    /* 20: bP bN bT */
    {
        extern i32 f20(i32);
        i32 w2010 = f20(-5);
        extern i32 f20();
        i32 w2020 = f20(-5);
        /* FT is the same type as the written-out i32 (i32), so this declares a function and not an
           object, and it merges with the two earlier declarations just as the spelled-out form
           does. */
        extern FT f20;
        i32 w2030 = f20(-5);
        expect(2010, w2010, -14);
        expect(2020, w2020, -14);
        expect(2030, w2030, -14);
    }
    /* 21: bP bN D */
    {
        /* The third form of f21 is its definition, which stands at file level below the second
           group. Both calls in this block are therefore compiled from the block's own
           declarations, without sight of the body. */
        extern i32 f21(i32);
        i32 w2110 = f21(-5);
        extern i32 f21();
        i32 w2120 = f21(-5);
        expect(2110, w2110, -14);
        expect(2120, w2120, -14);
    }
    /* 22: bP bN O */
    {
        extern i32 f22(i32);
        i32 w2210 = f22(-5);
        extern i32 f22();
        i32 w2220 = f22(-5);
        expect(2210, w2210, -14);
        expect(2220, w2220, -14);
    }
    /* 23: bP bP N */
    {
        extern i32 f23(i32);
        i32 w2310 = f23(-5);
        /* An identical repeat leaves the type as it was. The third form, i32 f23() at file level,
           sees neither of these block prototypes, so use 2330 casts its argument. */
        extern i32 f23(i32);
        i32 w2320 = f23(-5);
        expect(2310, w2310, -14);
        expect(2320, w2320, -14);
    }
    /* 24: bP bP P */
    {
        extern i32 f24(i32);
        i32 w2410 = f24(-5);
        extern i32 f24(i32);
        i32 w2420 = f24(-5);
        expect(2410, w2410, -14);
        expect(2420, w2420, -14);
    }
    /* 25: bP bP T */
    {
        extern i32 f25(i32);
        i32 w2510 = f25(-5);
        extern i32 f25(i32);
        i32 w2520 = f25(-5);
        expect(2510, w2510, -14);
        expect(2520, w2520, -14);
    }
    /* 26: bP bP U */
}

/* Goes on with the first group at sequence 26, whose label closes uses_1_1. No use function holds
   more than 40 uses, and the uses that share a block stay in one function. When a cut falls
   between a label and its block, the label is the last line of the function before; the same
   happens at 45, 85, 105 and 127. */
static void uses_1_2(void)
{
    {
        extern i32 f26(i32);
        i32 w2610 = f26(-5);
        extern i32 f26(i32);
        i32 w2620 = f26(-5);
        expect(2610, w2610, -14);
        expect(2620, w2620, -14);
    }
    /* 27: bP bP bN */
    {
        extern i32 f27(i32);
        i32 w2710 = f27(-5);
        extern i32 f27(i32);
        i32 w2720 = f27(-5);
        /* Two equal prototypes come before this (), and the composite has to keep their parameter
           list for the third call, which passes plain -5. */
        extern i32 f27();
        i32 w2730 = f27(-5);
        expect(2710, w2710, -14);
        expect(2720, w2720, -14);
        expect(2730, w2730, -14);
    }
    /* 28: bP bP bP */
    {
        extern i32 f28(i32);
        i32 w2810 = f28(-5);
        extern i32 f28(i32);
        i32 w2820 = f28(-5);
        extern i32 f28(i32);
        i32 w2830 = f28(-5);
        expect(2810, w2810, -14);
        expect(2820, w2820, -14);
        expect(2830, w2830, -14);
    }
    /* 29: bP bP bT */
    {
        extern i32 f29(i32);
        i32 w2910 = f29(-5);
        extern i32 f29(i32);
        i32 w2920 = f29(-5);
        extern FT f29;
        i32 w2930 = f29(-5);
        expect(2910, w2910, -14);
        expect(2920, w2920, -14);
        expect(2930, w2930, -14);
    }
    /* 30: bP bP D */
    {
        extern i32 f30(i32);
        i32 w3010 = f30(-5);
        extern i32 f30(i32);
        i32 w3020 = f30(-5);
        expect(3010, w3010, -14);
        expect(3020, w3020, -14);
    }
    /* 31: bP bP O */
    {
        extern i32 f31(i32);
        i32 w3110 = f31(-5);
        extern i32 f31(i32);
        i32 w3120 = f31(-5);
        expect(3110, w3110, -14);
        expect(3120, w3120, -14);
    }
    /* 32: bP bT N */
    {
        extern i32 f32(i32);
        i32 w3210 = f32(-5);
        /* The prototype is given once written out and once through the typedef, and both spellings
           name one type. Both end with the block, so after i32 f32() at file level the third use
           again needs the cast. */
        extern FT f32;
        i32 w3220 = f32(-5);
        expect(3210, w3210, -14);
        expect(3220, w3220, -14);
    }
    /* 33: bP bT P */
    {
        extern i32 f33(i32);
        i32 w3310 = f33(-5);
        extern FT f33;
        i32 w3320 = f33(-5);
        expect(3310, w3310, -14);
        expect(3320, w3320, -14);
    }
    /* 34: bP bT T */
    {
        extern i32 f34(i32);
        i32 w3410 = f34(-5);
        extern FT f34;
        i32 w3420 = f34(-5);
        expect(3410, w3410, -14);
        expect(3420, w3420, -14);
    }
    /* 35: bP bT U */
    {
        extern i32 f35(i32);
        i32 w3510 = f35(-5);
        extern FT f35;
        i32 w3520 = f35(-5);
        expect(3510, w3510, -14);
        expect(3520, w3520, -14);
    }
    /* 36: bP bT bN */
    {
        extern i32 f36(i32);
        i32 w3610 = f36(-5);
        extern FT f36;
        i32 w3620 = f36(-5);
        /* The declaration just before this one has its parameter list through FT. Merging with ()
           must look through the typedef to find that list, or w3630 would be computed from an
           unconverted argument. */
        extern i32 f36();
        i32 w3630 = f36(-5);
        expect(3610, w3610, -14);
        expect(3620, w3620, -14);
        expect(3630, w3630, -14);
    }
    /* 37: bP bT bP */
    {
        extern i32 f37(i32);
        i32 w3710 = f37(-5);
        extern FT f37;
        i32 w3720 = f37(-5);
        extern i32 f37(i32);
        i32 w3730 = f37(-5);
        expect(3710, w3710, -14);
        expect(3720, w3720, -14);
        expect(3730, w3730, -14);
    }
    /* 38: bP bT bT */
    {
        extern i32 f38(i32);
        i32 w3810 = f38(-5);
        extern FT f38;
        i32 w3820 = f38(-5);
        /* Repeating the typedef form is a redeclaration of the same function, so the three calls
           all reach the single body of f38 near the end of the program. */
        extern FT f38;
        i32 w3830 = f38(-5);
        expect(3810, w3810, -14);
        expect(3820, w3820, -14);
        expect(3830, w3830, -14);
    }
    /* 39: bP bT D */
    {
        extern i32 f39(i32);
        i32 w3910 = f39(-5);
        extern FT f39;
        i32 w3920 = f39(-5);
        expect(3910, w3910, -14);
        expect(3920, w3920, -14);
    }
    /* 40: bP bT O */
    {
        extern i32 f40(i32);
        i32 w4010 = f40(-5);
        extern FT f40;
        i32 w4020 = f40(-5);
        expect(4010, w4010, -14);
        expect(4020, w4020, -14);
    }
    /* 41: bP D N */
    {
        /* The definition of f41 follows the first group, so this call is made before the body is
           seen. The extern must agree with that definition in return type and parameter, or the
           two declarations of one function would conflict. */
        extern i32 f41(i32);
        i32 w4110 = f41(-5);
        expect(4110, w4110, -14);
    }
    /* 42: bP D P */
    {
        extern i32 f42(i32);
        i32 w4210 = f42(-5);
        expect(4210, w4210, -14);
    }
    /* 43: bP D T */
    {
        extern i32 f43(i32);
        i32 w4310 = f43(-5);
        expect(4310, w4310, -14);
    }
    /* 44: bP D U */
    {
        extern i32 f44(i32);
        i32 w4410 = f44(-5);
        expect(4410, w4410, -14);
    }
    /* 45: bP D bN */
}

/* Covers sequences 45 to 84 with one use each, because their second form is at file level and so
   cannot stand in the same block. The first form changes at 55 from the written-out prototype to
   the typedef. */
static void uses_1_3(void)
{
    {
        extern i32 f45(i32);
        i32 w4510 = f45(-5);
        expect(4510, w4510, -14);
    }
    /* 46: bP D bP */
    {
        extern i32 f46(i32);
        i32 w4610 = f46(-5);
        expect(4610, w4610, -14);
    }
    /* 47: bP D bT */
    {
        extern i32 f47(i32);
        i32 w4710 = f47(-5);
        expect(4710, w4710, -14);
    }
    /* 48: bP O N */
    {
        /* The later definition of f48 is old-style. It is compatible with this prototype because
           i32 is left unchanged by the default argument promotions. A char parameter would be
           promoted to int in the old-style form and would then clash with a prototype that says
           char. */
        extern i32 f48(i32);
        i32 w4810 = f48(-5);
        expect(4810, w4810, -14);
    }
    /* 49: bP O P */
    {
        extern i32 f49(i32);
        i32 w4910 = f49(-5);
        expect(4910, w4910, -14);
    }
    /* 50: bP O T */
    {
        extern i32 f50(i32);
        i32 w5010 = f50(-5);
        expect(5010, w5010, -14);
    }
    /* 51: bP O U */
    {
        extern i32 f51(i32);
        i32 w5110 = f51(-5);
        expect(5110, w5110, -14);
    }
    /* 52: bP O bN */
    {
        extern i32 f52(i32);
        i32 w5210 = f52(-5);
        expect(5210, w5210, -14);
    }
    /* 53: bP O bP */
    {
        extern i32 f53(i32);
        i32 w5310 = f53(-5);
        expect(5310, w5310, -14);
    }
    /* 54: bP O bT */
    {
        extern i32 f54(i32);
        i32 w5410 = f54(-5);
        expect(5410, w5410, -14);
    }
    /* 55: bT N N */
    {
        /* FT brings the prototype with it, so -5 is converted here. Both later forms of f55 are
           (), which have no list, so uses 5520 and 5530 have to cast. */
        extern FT f55;
        i32 w5510 = f55(-5);
        expect(5510, w5510, -14);
    }
    /* 56: bT N P */
    {
        extern FT f56;
        i32 w5610 = f56(-5);
        expect(5610, w5610, -14);
    }
    /* 57: bT N T */
    {
        extern FT f57;
        i32 w5710 = f57(-5);
        expect(5710, w5710, -14);
    }
    /* 58: bT N U */
    {
        extern FT f58;
        i32 w5810 = f58(-5);
        expect(5810, w5810, -14);
    }
    /* 59: bT N bN */
    {
        extern FT f59;
        i32 w5910 = f59(-5);
        expect(5910, w5910, -14);
    }
    /* 60: bT N bP */
    {
        extern FT f60;
        i32 w6010 = f60(-5);
        expect(6010, w6010, -14);
    }
    /* 61: bT N bT */
    {
        extern FT f61;
        i32 w6110 = f61(-5);
        expect(6110, w6110, -14);
    }
    /* 62: bT N D */
    {
        extern FT f62;
        i32 w6210 = f62(-5);
        expect(6210, w6210, -14);
    }
    /* 63: bT N O */
    {
        /* Neither of the later forms of f63, a () declaration and an old-style definition, has a
           prototype. This block is the only place where f63 can be called with a plain -5. */
        extern FT f63;
        i32 w6310 = f63(-5);
        expect(6310, w6310, -14);
    }
    /* 64: bT P N */
    {
        extern FT f64;
        i32 w6410 = f64(-5);
        expect(6410, w6410, -14);
    }
    /* 65: bT P P */
    {
        extern FT f65;
        i32 w6510 = f65(-5);
        expect(6510, w6510, -14);
    }
    /* 66: bT P T */
    {
        extern FT f66;
        i32 w6610 = f66(-5);
        expect(6610, w6610, -14);
    }
    /* 67: bT P U */
    {
        extern FT f67;
        i32 w6710 = f67(-5);
        expect(6710, w6710, -14);
    }
    /* 68: bT P bN */
    {
        extern FT f68;
        i32 w6810 = f68(-5);
        expect(6810, w6810, -14);
    }
    /* 69: bT P bP */
    {
        extern FT f69;
        i32 w6910 = f69(-5);
        expect(6910, w6910, -14);
    }
    /* 70: bT P bT */
    {
        extern FT f70;
        i32 w7010 = f70(-5);
        expect(7010, w7010, -14);
    }
    /* 71: bT P D */
    {
        extern FT f71;
        i32 w7110 = f71(-5);
        expect(7110, w7110, -14);
    }
    /* 72: bT P O */
    {
        /* The second form of f72 is a file-level prototype and the third an old-style definition.
           The file-level prototype stays in view, so in contrast to f63 the later uses of f72 pass
           plain -5 as well. */
        extern FT f72;
        i32 w7210 = f72(-5);
        expect(7210, w7210, -14);
    }
    /* 73: bT T N */
    {
        extern FT f73;
        i32 w7310 = f73(-5);
        expect(7310, w7310, -14);
    }
    /* 74: bT T P */
    {
        extern FT f74;
        i32 w7410 = f74(-5);
        expect(7410, w7410, -14);
    }
    /* 75: bT T T */
    {
        extern FT f75;
        i32 w7510 = f75(-5);
        expect(7510, w7510, -14);
    }
    /* 76: bT T U */
    {
        extern FT f76;
        i32 w7610 = f76(-5);
        expect(7610, w7610, -14);
    }
    /* 77: bT T bN */
    {
        extern FT f77;
        i32 w7710 = f77(-5);
        expect(7710, w7710, -14);
    }
    /* 78: bT T bP */
    {
        extern FT f78;
        i32 w7810 = f78(-5);
        expect(7810, w7810, -14);
    }
    /* 79: bT T bT */
    {
        extern FT f79;
        i32 w7910 = f79(-5);
        expect(7910, w7910, -14);
    }
    /* 80: bT T D */
    {
        extern FT f80;
        i32 w8010 = f80(-5);
        expect(8010, w8010, -14);
    }
    /* 81: bT T O */
    {
        extern FT f81;
        i32 w8110 = f81(-5);
        expect(8110, w8110, -14);
    }
    /* 82: bT U N */
    {
        extern FT f82;
        i32 w8210 = f82(-5);
        expect(8210, w8210, -14);
    }
    /* 83: bT U P */
    {
        extern FT f83;
        i32 w8310 = f83(-5);
        expect(8310, w8310, -14);
    }
    /* 84: bT U T */
    {
        extern FT f84;
        i32 w8410 = f84(-5);
        expect(8410, w8410, -14);
    }
    /* 85: bT U U */
}

/* Sequences 85 to 90 still have one block form. From 91 on two or three block forms follow each
   other, and they share a block so that each later extern can see the earlier ones. This function
   stops at 38 uses because the three uses of sequence 105 stay together in the next one. */
static void uses_1_4(void)
{
    {
        extern FT f85;
        i32 w8510 = f85(-5);
        expect(8510, w8510, -14);
    }
    /* 86: bT U bN */
    {
        extern FT f86;
        i32 w8610 = f86(-5);
        expect(8610, w8610, -14);
    }
    /* 87: bT U bP */
    {
        extern FT f87;
        i32 w8710 = f87(-5);
        expect(8710, w8710, -14);
    }
    /* 88: bT U bT */
    {
        extern FT f88;
        i32 w8810 = f88(-5);
        expect(8810, w8810, -14);
    }
    /* 89: bT U D */
    {
        extern FT f89;
        i32 w8910 = f89(-5);
        expect(8910, w8910, -14);
    }
    /* 90: bT U O */
    {
        extern FT f90;
        i32 w9010 = f90(-5);
        expect(9010, w9010, -14);
    }
    /* 91: bT bN N */
    {
        extern FT f91;
        i32 w9110 = f91(-5);
        /* The same merge as in sequence 14, but here the parameter list that must outlive the ()
           was given through a typedef. */
        extern i32 f91();
        i32 w9120 = f91(-5);
        expect(9110, w9110, -14);
        expect(9120, w9120, -14);
    }
    /* 92: bT bN P */
    {
        extern FT f92;
        i32 w9210 = f92(-5);
        extern i32 f92();
        i32 w9220 = f92(-5);
        expect(9210, w9210, -14);
        expect(9220, w9220, -14);
    }
    /* 93: bT bN T */
    {
        extern FT f93;
        i32 w9310 = f93(-5);
        extern i32 f93();
        i32 w9320 = f93(-5);
        expect(9310, w9310, -14);
        expect(9320, w9320, -14);
    }
    /* 94: bT bN U */
    {
        extern FT f94;
        i32 w9410 = f94(-5);
        extern i32 f94();
        i32 w9420 = f94(-5);
        expect(9410, w9410, -14);
        expect(9420, w9420, -14);
    }
    /* 95: bT bN bN */
    {
        extern FT f95;
        i32 w9510 = f95(-5);
        extern i32 f95();
        i32 w9520 = f95(-5);
        extern i32 f95();
        i32 w9530 = f95(-5);
        expect(9510, w9510, -14);
        expect(9520, w9520, -14);
        expect(9530, w9530, -14);
    }
    /* 96: bT bN bP */
    {
        extern FT f96;
        i32 w9610 = f96(-5);
        extern i32 f96();
        i32 w9620 = f96(-5);
        /* The () in the middle sits between two equal prototypes with different spellings. All
           three declarations have to be found compatible, and the type stays i32 (i32) throughout. */
        extern i32 f96(i32);
        i32 w9630 = f96(-5);
        expect(9610, w9610, -14);
        expect(9620, w9620, -14);
        expect(9630, w9630, -14);
    }
    /* 97: bT bN bT */
    {
        extern FT f97;
        i32 w9710 = f97(-5);
        extern i32 f97();
        i32 w9720 = f97(-5);
        extern FT f97;
        i32 w9730 = f97(-5);
        expect(9710, w9710, -14);
        expect(9720, w9720, -14);
        expect(9730, w9730, -14);
    }
    /* 98: bT bN D */
    {
        extern FT f98;
        i32 w9810 = f98(-5);
        extern i32 f98();
        i32 w9820 = f98(-5);
        expect(9810, w9810, -14);
        expect(9820, w9820, -14);
    }
    /* 99: bT bN O */
    {
        extern FT f99;
        i32 w9910 = f99(-5);
        extern i32 f99();
        i32 w9920 = f99(-5);
        expect(9910, w9910, -14);
        expect(9920, w9920, -14);
    }
    /* 100: bT bP N */
    {
        extern FT f100;
        i32 w10010 = f100(-5);
        /* FT and the written-out list must compare equal as types whatever their spelling. If a
           compiler treated them as different, this line would be rejected as a conflicting
           declaration. */
        extern i32 f100(i32);
        i32 w10020 = f100(-5);
        expect(10010, w10010, -14);
        expect(10020, w10020, -14);
    }
    /* 101: bT bP P */
    {
        extern FT f101;
        i32 w10110 = f101(-5);
        extern i32 f101(i32);
        i32 w10120 = f101(-5);
        expect(10110, w10110, -14);
        expect(10120, w10120, -14);
    }
    /* 102: bT bP T */
    {
        extern FT f102;
        i32 w10210 = f102(-5);
        extern i32 f102(i32);
        i32 w10220 = f102(-5);
        expect(10210, w10210, -14);
        expect(10220, w10220, -14);
    }
    /* 103: bT bP U */
    {
        extern FT f103;
        i32 w10310 = f103(-5);
        extern i32 f103(i32);
        i32 w10320 = f103(-5);
        expect(10310, w10310, -14);
        expect(10320, w10320, -14);
    }
    /* 104: bT bP bN */
    {
        extern FT f104;
        i32 w10410 = f104(-5);
        extern i32 f104(i32);
        i32 w10420 = f104(-5);
        /* The nearest prototype is the written-out one and the first is the typedef. Either is
           enough to give the composite its parameter, so the third call needs no cast. */
        extern i32 f104();
        i32 w10430 = f104(-5);
        expect(10410, w10410, -14);
        expect(10420, w10420, -14);
        expect(10430, w10430, -14);
    }
    /* 105: bT bP bP */
}

/* Finishes the runs of block forms at sequence 117. From 118 the second form is a file-level
   definition, so the blocks are back to a single extern and a single use. */
static void uses_1_5(void)
{
    {
        extern FT f105;
        i32 w10510 = f105(-5);
        extern i32 f105(i32);
        i32 w10520 = f105(-5);
        extern i32 f105(i32);
        i32 w10530 = f105(-5);
        expect(10510, w10510, -14);
        expect(10520, w10520, -14);
        expect(10530, w10530, -14);
    }
    /* 106: bT bP bT */
    {
        extern FT f106;
        i32 w10610 = f106(-5);
        extern i32 f106(i32);
        i32 w10620 = f106(-5);
        extern FT f106;
        i32 w10630 = f106(-5);
        expect(10610, w10610, -14);
        expect(10620, w10620, -14);
        expect(10630, w10630, -14);
    }
    /* 107: bT bP D */
    {
        extern FT f107;
        i32 w10710 = f107(-5);
        extern i32 f107(i32);
        i32 w10720 = f107(-5);
        expect(10710, w10710, -14);
        expect(10720, w10720, -14);
    }
    /* 108: bT bP O */
    {
        extern FT f108;
        i32 w10810 = f108(-5);
        extern i32 f108(i32);
        i32 w10820 = f108(-5);
        expect(10810, w10810, -14);
        expect(10820, w10820, -14);
    }
    /* 109: bT bT N */
    {
        extern FT f109;
        i32 w10910 = f109(-5);
        /* The same name may be declared twice in one block because it is extern and has linkage.
           Two ordinary local variables of one name would be an error here. */
        extern FT f109;
        i32 w10920 = f109(-5);
        expect(10910, w10910, -14);
        expect(10920, w10920, -14);
    }
    /* 110: bT bT P */
    {
        extern FT f110;
        i32 w11010 = f110(-5);
        extern FT f110;
        i32 w11020 = f110(-5);
        expect(11010, w11010, -14);
        expect(11020, w11020, -14);
    }
    /* 111: bT bT T */
    {
        extern FT f111;
        i32 w11110 = f111(-5);
        extern FT f111;
        i32 w11120 = f111(-5);
        expect(11110, w11110, -14);
        expect(11120, w11120, -14);
    }
    /* 112: bT bT U */
    {
        extern FT f112;
        i32 w11210 = f112(-5);
        extern FT f112;
        i32 w11220 = f112(-5);
        expect(11210, w11210, -14);
        expect(11220, w11220, -14);
    }
    /* 113: bT bT bN */
    {
        extern FT f113;
        i32 w11310 = f113(-5);
        extern FT f113;
        i32 w11320 = f113(-5);
        /* Both earlier declarations are typedef forms, so the parameter list that the () must not
           erase appears nowhere in the block in written-out form. */
        extern i32 f113();
        i32 w11330 = f113(-5);
        expect(11310, w11310, -14);
        expect(11320, w11320, -14);
        expect(11330, w11330, -14);
    }
    /* 114: bT bT bP */
    {
        extern FT f114;
        i32 w11410 = f114(-5);
        extern FT f114;
        i32 w11420 = f114(-5);
        extern i32 f114(i32);
        i32 w11430 = f114(-5);
        expect(11410, w11410, -14);
        expect(11420, w11420, -14);
        expect(11430, w11430, -14);
    }
    /* 115: bT bT bT */
    {
        extern FT f115;
        i32 w11510 = f115(-5);
        extern FT f115;
        i32 w11520 = f115(-5);
        extern FT f115;
        i32 w11530 = f115(-5);
        expect(11510, w11510, -14);
        expect(11520, w11520, -14);
        expect(11530, w11530, -14);
    }
    /* 116: bT bT D */
    {
        extern FT f116;
        i32 w11610 = f116(-5);
        extern FT f116;
        i32 w11620 = f116(-5);
        expect(11610, w11610, -14);
        expect(11620, w11620, -14);
    }
    /* 117: bT bT O */
    {
        extern FT f117;
        i32 w11710 = f117(-5);
        extern FT f117;
        i32 w11720 = f117(-5);
        expect(11710, w11710, -14);
        expect(11720, w11720, -14);
    }
    /* 118: bT D N */
    {
        /* The second form of f118 is a definition with a prototype, which takes over from this
           block at file level. The () that follows as third form cannot weaken it, so all three
           uses of f118 pass plain -5. */
        extern FT f118;
        i32 w11810 = f118(-5);
        expect(11810, w11810, -14);
    }
    /* 119: bT D P */
    {
        extern FT f119;
        i32 w11910 = f119(-5);
        expect(11910, w11910, -14);
    }
    /* 120: bT D T */
    {
        extern FT f120;
        i32 w12010 = f120(-5);
        expect(12010, w12010, -14);
    }
    /* 121: bT D U */
    {
        extern FT f121;
        i32 w12110 = f121(-5);
        expect(12110, w12110, -14);
    }
    /* 122: bT D bN */
    {
        extern FT f122;
        i32 w12210 = f122(-5);
        expect(12210, w12210, -14);
    }
    /* 123: bT D bP */
    {
        extern FT f123;
        i32 w12310 = f123(-5);
        expect(12310, w12310, -14);
    }
    /* 124: bT D bT */
    {
        extern FT f124;
        i32 w12410 = f124(-5);
        expect(12410, w12410, -14);
    }
    /* 125: bT O N */
    {
        extern FT f125;
        i32 w12510 = f125(-5);
        expect(12510, w12510, -14);
    }
    /* 126: bT O P */
    {
        extern FT f126;
        i32 w12610 = f126(-5);
        expect(12610, w12610, -14);
    }
    /* 127: bT O T */
}

/* Ends the sequences that start in a block, at 131, and begins those that start with a definition.
   A first form at file level needs no block, so these uses are direct calls to functions defined
   above. */
static void uses_1_6(void)
{
    {
        extern FT f127;
        i32 w12710 = f127(-5);
        expect(12710, w12710, -14);
    }
    /* 128: bT O U */
    {
        extern FT f128;
        i32 w12810 = f128(-5);
        expect(12810, w12810, -14);
    }
    /* 129: bT O bN */
    {
        extern FT f129;
        i32 w12910 = f129(-5);
        expect(12910, w12910, -14);
    }
    /* 130: bT O bP */
    {
        extern FT f130;
        i32 w13010 = f130(-5);
        expect(13010, w13010, -14);
    }
    /* 131: bT O bT */
    {
        extern FT f131;
        i32 w13110 = f131(-5);
        expect(13110, w13110, -14);
    }
    /* The definition of f132 is written with a parameter list, which also serves as a prototype.
       The argument is converted at the call as it would be after a separate declaration. */
    expect(13210, f132(-5), -14);
    expect(13310, f133(-5), -14);
    expect(13410, f134(-5), -14);
    expect(13510, f135(-5), -14);
    expect(13610, f136(-5), -14);
    expect(13710, f137(-5), -14);
    expect(13810, f138(-5), -14);
    expect(13910, f139(-5), -14);
    expect(14010, f140(-5), -14);
    expect(14110, f141(-5), -14);
    expect(14210, f142(-5), -14);
    expect(14310, f143(-5), -14);
    expect(14410, f144(-5), -14);
    expect(14510, f145(-5), -14);
    expect(14610, f146(-5), -14);
    expect(14710, f147(-5), -14);
    expect(14810, f148(-5), -14);
    expect(14910, f149(-5), -14);
    expect(15010, f150(-5), -14);
    expect(15110, f151(-5), -14);
    expect(15210, f152(-5), -14);
    expect(15310, f153(-5), -14);
    expect(15410, f154(-5), -14);
    expect(15510, f155(-5), -14);
    expect(15610, f156(-5), -14);
    expect(15710, f157(-5), -14);
    expect(15810, f158(-5), -14);
    expect(15910, f159(-5), -14);
    expect(16010, f160(-5), -14);
    expect(16110, f161(-5), -14);
    expect(16210, f162(-5), -14);
    expect(16310, f163(-5), -14);
    expect(16410, f164(-5), -14);
    expect(16510, f165(-5), -14);
    expect(16610, f166(-5), -14);
}

/* The first form changes within this function: f167 to f180 are defined with a prototype, and f181
   onward in the old style. The casts begin at that point. */
static void uses_1_7(void)
{
    expect(16710, f167(-5), -14);
    expect(16810, f168(-5), -14);
    expect(16910, f169(-5), -14);
    expect(17010, f170(-5), -14);
    expect(17110, f171(-5), -14);
    expect(17210, f172(-5), -14);
    expect(17310, f173(-5), -14);
    expect(17410, f174(-5), -14);
    expect(17510, f175(-5), -14);
    expect(17610, f176(-5), -14);
    expect(17710, f177(-5), -14);
    expect(17810, f178(-5), -14);
    expect(17910, f179(-5), -14);
    expect(18010, f180(-5), -14);
    /* An old-style definition gives f181 a body but no prototype, so the compiler does not convert
       the argument and the caller has to supply an i32. Without the cast -5 is an int, and where
       int has 16 bits the function would read a 32-bit x from a 16-bit argument. */
    expect(18110, f181((i32)-5), -14);
    expect(18210, f182((i32)-5), -14);
    expect(18310, f183((i32)-5), -14);
    expect(18410, f184((i32)-5), -14);
    expect(18510, f185((i32)-5), -14);
    expect(18610, f186((i32)-5), -14);
    expect(18710, f187((i32)-5), -14);
    expect(18810, f188((i32)-5), -14);
    expect(18910, f189((i32)-5), -14);
    expect(19010, f190((i32)-5), -14);
    expect(19110, f191((i32)-5), -14);
    expect(19210, f192((i32)-5), -14);
    expect(19310, f193((i32)-5), -14);
    expect(19410, f194((i32)-5), -14);
    expect(19510, f195((i32)-5), -14);
    expect(19610, f196((i32)-5), -14);
    expect(19710, f197((i32)-5), -14);
    expect(19810, f198((i32)-5), -14);
    expect(19910, f199((i32)-5), -14);
    expect(20010, f200((i32)-5), -14);
    expect(20110, f201((i32)-5), -14);
    expect(20210, f202((i32)-5), -14);
    expect(20310, f203((i32)-5), -14);
    expect(20410, f204((i32)-5), -14);
    expect(20510, f205((i32)-5), -14);
    expect(20610, f206((i32)-5), -14);
}

/* Ends the first group. None of f207 to f229 has a prototype in view yet, so each call here casts,
   even for functions that gain a prototype from their second form. */
static void uses_1_8(void)
{
    expect(20710, f207((i32)-5), -14);
    expect(20810, f208((i32)-5), -14);
    expect(20910, f209((i32)-5), -14);
    expect(21010, f210((i32)-5), -14);
    expect(21110, f211((i32)-5), -14);
    expect(21210, f212((i32)-5), -14);
    expect(21310, f213((i32)-5), -14);
    expect(21410, f214((i32)-5), -14);
    expect(21510, f215((i32)-5), -14);
    expect(21610, f216((i32)-5), -14);
    expect(21710, f217((i32)-5), -14);
    expect(21810, f218((i32)-5), -14);
    expect(21910, f219((i32)-5), -14);
    expect(22010, f220((i32)-5), -14);
    expect(22110, f221((i32)-5), -14);
    expect(22210, f222((i32)-5), -14);
    expect(22310, f223((i32)-5), -14);
    expect(22410, f224((i32)-5), -14);
    expect(22510, f225((i32)-5), -14);
    expect(22610, f226((i32)-5), -14);
    expect(22710, f227((i32)-5), -14);
    expect(22810, f228((i32)-5), -14);
    expect(22910, f229((i32)-5), -14);
}

/* The second forms that stand at file level begin here and run to f208. They must stay below the
   first group and above the second: moved up, a prototype would reach calls that are compiled
   without it now. FT f1 declares a function, which a typedef can do. C does not let a typedef
   supply the type of a function definition, so the definitions are written out. */
FT f1;
FT f2;
FT f3;
FT f4;
/* The prototype from the first block of f5 went out of scope with that block. This is the first
   file-level declaration of f5 and has no parameter list, so f5 is without a prototype for the
   second group. */
FU f5;
FU f6;
FU f7;
FU f8;
FU f9;
FU f10;
FU f11;
FU f12;
FU f13;
/* A definition as second form. Because f41 gets its body here, it does not appear among the
   definitions that close the program; a second body would be an error. */
i32 f41(i32 x) { return x * 3 + 1; }
i32 f42(i32 x) { return x * 3 + 1; }
i32 f43(i32 x) { return x * 3 + 1; }
i32 f44(i32 x) { return x * 3 + 1; }
i32 f45(i32 x) { return x * 3 + 1; }
i32 f46(i32 x) { return x * 3 + 1; }
i32 f47(i32 x) { return x * 3 + 1; }
/* Defining f48 in the old style leaves it without a prototype at file level. The one its first
   block had is out of scope, so calls from here on must cast. */
i32 f48(x) i32 x; { return x * 3 + 1; }
i32 f49(x) i32 x; { return x * 3 + 1; }
i32 f50(x) i32 x; { return x * 3 + 1; }
i32 f51(x) i32 x; { return x * 3 + 1; }
i32 f52(x) i32 x; { return x * 3 + 1; }
i32 f53(x) i32 x; { return x * 3 + 1; }
i32 f54(x) i32 x; { return x * 3 + 1; }
/* Although f55 was first declared through FT, that was inside a block. At file level this ()
   stands alone, and the type it leaves has unknown parameters. */
i32 f55();
i32 f56();
i32 f57();
i32 f58();
i32 f59();
i32 f60();
i32 f61();
i32 f62();
i32 f63();
/* From this line the prototype is in view for the rest of the program, so a later () or old-style
   form of f64 to f72 merges with it and does not bring back the need for a cast. */
i32 f64(i32);
i32 f65(i32);
i32 f66(i32);
i32 f67(i32);
i32 f68(i32);
i32 f69(i32);
i32 f70(i32);
i32 f71(i32);
i32 f72(i32);
FT f73;
FT f74;
FT f75;
FT f76;
FT f77;
FT f78;
FT f79;
FT f80;
FT f81;
FU f82;
FU f83;
FU f84;
FU f85;
FU f86;
FU f87;
FU f88;
FU f89;
FU f90;
i32 f118(i32 x) { return x * 3 + 1; }
i32 f119(i32 x) { return x * 3 + 1; }
i32 f120(i32 x) { return x * 3 + 1; }
i32 f121(i32 x) { return x * 3 + 1; }
i32 f122(i32 x) { return x * 3 + 1; }
i32 f123(i32 x) { return x * 3 + 1; }
i32 f124(i32 x) { return x * 3 + 1; }
i32 f125(x) i32 x; { return x * 3 + 1; }
i32 f126(x) i32 x; { return x * 3 + 1; }
i32 f127(x) i32 x; { return x * 3 + 1; }
i32 f128(x) i32 x; { return x * 3 + 1; }
i32 f129(x) i32 x; { return x * 3 + 1; }
i32 f130(x) i32 x; { return x * 3 + 1; }
i32 f131(x) i32 x; { return x * 3 + 1; }
/* f132 already has its prototype from the definition near the top. The composite with () keeps it,
   so uses 13220 and 13230 pass plain -5. */
i32 f132();
i32 f133();
i32 f134();
i32 f135();
i32 f136();
i32 f137();
i32 f138();
i32 f139(i32);
i32 f140(i32);
i32 f141(i32);
i32 f142(i32);
i32 f143(i32);
i32 f144(i32);
i32 f145(i32);
FT f146;
FT f147;
FT f148;
FT f149;
FT f150;
FT f151;
FT f152;
FU f153;
FU f154;
FU f155;
FU f156;
FU f157;
FU f158;
FU f159;
/* Neither the old-style definition nor this () has a prototype, and the composite of two such
   types has none either. Uses of f181 keep the cast to the end. */
i32 f181();
i32 f182();
i32 f183();
i32 f184();
i32 f185();
i32 f186();
i32 f187();
/* A prototype after an old-style definition adds what the definition lacked. Use 18810 had to
   cast, while 18820, compiled below this line, relies on the conversion to i32. */
i32 f188(i32);
i32 f189(i32);
i32 f190(i32);
i32 f191(i32);
i32 f192(i32);
i32 f193(i32);
i32 f194(i32);
/* Gives the old-style f195 a prototype through the typedef, with the same effect as the
   written-out form for f188. */
FT f195;
FT f196;
FT f197;
FT f198;
FT f199;
FT f200;
FT f201;
/* FU adds nothing to an old-style definition, so f202 to f208 still have no prototype after their
   second form. */
FU f202;
FU f203;
FU f204;
FU f205;
FU f206;
FU f207;
FU f208;

/* Uses after the second form. Sequences 14 to 40 are absent because their second form was a block
   one, and its use stands beside the first in the uses_1_* functions. */
static void uses_2_1(void)
{
    expect(120, f1(-5), -14);
    expect(220, f2(-5), -14);
    expect(320, f3(-5), -14);
    expect(420, f4(-5), -14);
    /* Just FU f5 is in view here, so the cast is what gives the argument the width and type of x.
       The calls to f1 to f4 above go without it because FT declares those at file level. */
    expect(520, f5((i32)-5), -14);
    expect(620, f6((i32)-5), -14);
    expect(720, f7((i32)-5), -14);
    expect(820, f8((i32)-5), -14);
    expect(920, f9((i32)-5), -14);
    expect(1020, f10((i32)-5), -14);
    expect(1120, f11((i32)-5), -14);
    expect(1220, f12((i32)-5), -14);
    expect(1320, f13((i32)-5), -14);
    expect(4120, f41(-5), -14);
    expect(4220, f42(-5), -14);
    expect(4320, f43(-5), -14);
    expect(4420, f44(-5), -14);
    expect(4520, f45(-5), -14);
    expect(4620, f46(-5), -14);
    expect(4720, f47(-5), -14);
    /* f48 to f54 were defined in the old style just above, so they need the cast, while f41 to
       f47, defined with a prototype, do not. */
    expect(4820, f48((i32)-5), -14);
    expect(4920, f49((i32)-5), -14);
    expect(5020, f50((i32)-5), -14);
    expect(5120, f51((i32)-5), -14);
    expect(5220, f52((i32)-5), -14);
    expect(5320, f53((i32)-5), -14);
    expect(5420, f54((i32)-5), -14);
    expect(5520, f55((i32)-5), -14);
    expect(5620, f56((i32)-5), -14);
    expect(5720, f57((i32)-5), -14);
    expect(5820, f58((i32)-5), -14);
    expect(5920, f59((i32)-5), -14);
    expect(6020, f60((i32)-5), -14);
    expect(6120, f61((i32)-5), -14);
    expect(6220, f62((i32)-5), -14);
    expect(6320, f63((i32)-5), -14);
    expect(6420, f64(-5), -14);
    expect(6520, f65(-5), -14);
    expect(6620, f66(-5), -14);
    expect(6720, f67(-5), -14);
}

/* Goes from sequence 90 straight to 118, since 91 to 117 had their second use inside a block of
   the first group. The casts follow the file-level declarations: f82 to f90 are known through FU,
   and f125 to f131 through old-style definitions. */
static void uses_2_2(void)
{
    expect(6820, f68(-5), -14);
    expect(6920, f69(-5), -14);
    expect(7020, f70(-5), -14);
    expect(7120, f71(-5), -14);
    expect(7220, f72(-5), -14);
    expect(7320, f73(-5), -14);
    expect(7420, f74(-5), -14);
    expect(7520, f75(-5), -14);
    expect(7620, f76(-5), -14);
    expect(7720, f77(-5), -14);
    expect(7820, f78(-5), -14);
    expect(7920, f79(-5), -14);
    expect(8020, f80(-5), -14);
    expect(8120, f81(-5), -14);
    expect(8220, f82((i32)-5), -14);
    expect(8320, f83((i32)-5), -14);
    expect(8420, f84((i32)-5), -14);
    expect(8520, f85((i32)-5), -14);
    expect(8620, f86((i32)-5), -14);
    expect(8720, f87((i32)-5), -14);
    expect(8820, f88((i32)-5), -14);
    expect(8920, f89((i32)-5), -14);
    expect(9020, f90((i32)-5), -14);
    expect(11820, f118(-5), -14);
    expect(11920, f119(-5), -14);
    expect(12020, f120(-5), -14);
    expect(12120, f121(-5), -14);
    expect(12220, f122(-5), -14);
    expect(12320, f123(-5), -14);
    expect(12420, f124(-5), -14);
    expect(12520, f125((i32)-5), -14);
    expect(12620, f126((i32)-5), -14);
    expect(12720, f127((i32)-5), -14);
    expect(12820, f128((i32)-5), -14);
    expect(12920, f129((i32)-5), -14);
    expect(13020, f130((i32)-5), -14);
    expect(13120, f131((i32)-5), -14);
    /* The declaration nearest to this call is i32 f132(), but the type in force is the composite
       with the earlier definition. A compiler that took just the latest declaration would pass -5
       unconverted. */
    expect(13220, f132(-5), -14);
    expect(13320, f133(-5), -14);
    expect(13420, f134(-5), -14);
}

/* Up to 159 the second form stands at file level and the uses are direct calls. From 160 it is a
   block extern, so each use moves into a block with its declaration. */
static void uses_2_3(void)
{
    expect(13520, f135(-5), -14);
    expect(13620, f136(-5), -14);
    expect(13720, f137(-5), -14);
    expect(13820, f138(-5), -14);
    expect(13920, f139(-5), -14);
    expect(14020, f140(-5), -14);
    expect(14120, f141(-5), -14);
    expect(14220, f142(-5), -14);
    expect(14320, f143(-5), -14);
    expect(14420, f144(-5), -14);
    expect(14520, f145(-5), -14);
    expect(14620, f146(-5), -14);
    expect(14720, f147(-5), -14);
    expect(14820, f148(-5), -14);
    expect(14920, f149(-5), -14);
    expect(15020, f150(-5), -14);
    expect(15120, f151(-5), -14);
    expect(15220, f152(-5), -14);
    expect(15320, f153(-5), -14);
    expect(15420, f154(-5), -14);
    expect(15520, f155(-5), -14);
    expect(15620, f156(-5), -14);
    expect(15720, f157(-5), -14);
    expect(15820, f158(-5), -14);
    expect(15920, f159(-5), -14);
    {
        /* The () is in an inner scope, but the file-level definition of f160 is visible through it
           and both have linkage. The type in this block is therefore the composite and has the i32
           parameter, so no cast is needed. */
        extern i32 f160();
        i32 w16020 = f160(-5);
        expect(16020, w16020, -14);
    }
    {
        extern i32 f161();
        i32 w16120 = f161(-5);
        expect(16120, w16120, -14);
    }
    {
        extern i32 f162();
        i32 w16220 = f162(-5);
        expect(16220, w16220, -14);
    }
    {
        extern i32 f163();
        i32 w16320 = f163(-5);
        expect(16320, w16320, -14);
    }
    {
        extern i32 f164();
        i32 w16420 = f164(-5);
        /* Two () in a row still lead back to the definition's prototype, through the type that the
           first one formed. */
        extern i32 f164();
        i32 w16430 = f164(-5);
        expect(16420, w16420, -14);
        expect(16430, w16430, -14);
    }
    {
        extern i32 f165();
        i32 w16520 = f165(-5);
        /* The list restated here equals the one already taken from the definition, so the calls
           before and after this line are compiled alike. */
        extern i32 f165(i32);
        i32 w16530 = f165(-5);
        expect(16520, w16520, -14);
        expect(16530, w16530, -14);
    }
    {
        extern i32 f166();
        i32 w16620 = f166(-5);
        extern FT f166;
        i32 w16630 = f166(-5);
        expect(16620, w16620, -14);
        expect(16630, w16630, -14);
    }
    {
        /* This prototype and the definition's are equal, and the third form, i32 f167() at file
           level, still has the definition in view. That is why 16730 needs no cast, unlike 21630,
           where f216 was defined in the old style. */
        extern i32 f167(i32);
        i32 w16720 = f167(-5);
        expect(16720, w16720, -14);
    }
    {
        extern i32 f168(i32);
        i32 w16820 = f168(-5);
        expect(16820, w16820, -14);
    }
    {
        extern i32 f169(i32);
        i32 w16920 = f169(-5);
        expect(16920, w16920, -14);
    }
    {
        extern i32 f170(i32);
        i32 w17020 = f170(-5);
        expect(17020, w17020, -14);
    }
}

/* Sequences 171 to 180 have their second form in a block. From 181 the second form is at file
   level again, so the uses return to direct calls. */
static void uses_2_4(void)
{
    {
        extern i32 f171(i32);
        i32 w17120 = f171(-5);
        /* Two prototypes are behind this (): the one in the block and the definition at file
           level. The composite keeps the parameter from them. */
        extern i32 f171();
        i32 w17130 = f171(-5);
        expect(17120, w17120, -14);
        expect(17130, w17130, -14);
    }
    {
        extern i32 f172(i32);
        i32 w17220 = f172(-5);
        extern i32 f172(i32);
        i32 w17230 = f172(-5);
        expect(17220, w17220, -14);
        expect(17230, w17230, -14);
    }
    {
        extern i32 f173(i32);
        i32 w17320 = f173(-5);
        extern FT f173;
        i32 w17330 = f173(-5);
        expect(17320, w17320, -14);
        expect(17330, w17330, -14);
    }
    {
        extern FT f174;
        i32 w17420 = f174(-5);
        expect(17420, w17420, -14);
    }
    {
        extern FT f175;
        i32 w17520 = f175(-5);
        expect(17520, w17520, -14);
    }
    {
        extern FT f176;
        i32 w17620 = f176(-5);
        expect(17620, w17620, -14);
    }
    {
        extern FT f177;
        i32 w17720 = f177(-5);
        expect(17720, w17720, -14);
    }
    {
        extern FT f178;
        i32 w17820 = f178(-5);
        extern i32 f178();
        i32 w17830 = f178(-5);
        expect(17820, w17820, -14);
        expect(17830, w17830, -14);
    }
    {
        extern FT f179;
        i32 w17920 = f179(-5);
        extern i32 f179(i32);
        i32 w17930 = f179(-5);
        expect(17920, w17920, -14);
        expect(17930, w17930, -14);
    }
    {
        extern FT f180;
        i32 w18020 = f180(-5);
        extern FT f180;
        i32 w18030 = f180(-5);
        expect(18020, w18020, -14);
        expect(18030, w18030, -14);
    }
    /* f181 has seen an old-style definition and a (), neither of which is a prototype, so the cast
       stays. */
    expect(18120, f181((i32)-5), -14);
    expect(18220, f182((i32)-5), -14);
    expect(18320, f183((i32)-5), -14);
    expect(18420, f184((i32)-5), -14);
    expect(18520, f185((i32)-5), -14);
    expect(18620, f186((i32)-5), -14);
    expect(18720, f187((i32)-5), -14);
    /* No cast from here to f201: i32 f188(i32) and its neighbours, or FT for f195 onward, now
       supply the prototype their old-style definitions lack. */
    expect(18820, f188(-5), -14);
    expect(18920, f189(-5), -14);
    expect(19020, f190(-5), -14);
    expect(19120, f191(-5), -14);
    expect(19220, f192(-5), -14);
    expect(19320, f193(-5), -14);
    expect(19420, f194(-5), -14);
    expect(19520, f195(-5), -14);
    expect(19620, f196(-5), -14);
    expect(19720, f197(-5), -14);
    expect(19820, f198(-5), -14);
    expect(19920, f199(-5), -14);
    expect(20020, f200(-5), -14);
    expect(20120, f201(-5), -14);
    expect(20220, f202((i32)-5), -14);
    expect(20320, f203((i32)-5), -14);
    expect(20420, f204((i32)-5), -14);
}

/* Ends the second group. All its functions have old-style definitions, so whether a call casts
   depends on the declarations made since, and in the blocks that can change from one line to the
   next. */
static void uses_2_5(void)
{
    expect(20520, f205((i32)-5), -14);
    expect(20620, f206((i32)-5), -14);
    expect(20720, f207((i32)-5), -14);
    expect(20820, f208((i32)-5), -14);
    {
        /* The same line as for f160, but the visible definition of f209 is old-style. The
           composite has no prototype, so here the argument must be cast. */
        extern i32 f209();
        i32 w20920 = f209((i32)-5);
        expect(20920, w20920, -14);
    }
    {
        extern i32 f210();
        i32 w21020 = f210((i32)-5);
        expect(21020, w21020, -14);
    }
    {
        extern i32 f211();
        i32 w21120 = f211((i32)-5);
        expect(21120, w21120, -14);
    }
    {
        extern i32 f212();
        i32 w21220 = f212((i32)-5);
        expect(21220, w21220, -14);
    }
    {
        extern i32 f213();
        i32 w21320 = f213((i32)-5);
        /* Repeating () brings no parameter information, so the second call casts as the first did. */
        extern i32 f213();
        i32 w21330 = f213((i32)-5);
        expect(21320, w21320, -14);
        expect(21330, w21330, -14);
    }
    {
        extern i32 f214();
        i32 w21420 = f214((i32)-5);
        /* The type changes in the middle of the block. The call above was compiled without a
           prototype and casts; from this line the parameter is known, and the next call passes
           plain -5. */
        extern i32 f214(i32);
        i32 w21430 = f214(-5);
        expect(21420, w21420, -14);
        expect(21430, w21430, -14);
    }
    {
        extern i32 f215();
        i32 w21520 = f215((i32)-5);
        /* The typedef completes the type as the written-out list does for f214, so the cast is
           needed before this line and not after it. */
        extern FT f215;
        i32 w21530 = f215(-5);
        expect(21520, w21520, -14);
        expect(21530, w21530, -14);
    }
    {
        /* The prototype holds for this block only. Its third form at file level is (), merged with
           an old-style definition, so f216 is without a prototype again in use 21630. */
        extern i32 f216(i32);
        i32 w21620 = f216(-5);
        expect(21620, w21620, -14);
    }
    {
        extern i32 f217(i32);
        i32 w21720 = f217(-5);
        expect(21720, w21720, -14);
    }
    {
        extern i32 f218(i32);
        i32 w21820 = f218(-5);
        expect(21820, w21820, -14);
    }
    {
        extern i32 f219(i32);
        i32 w21920 = f219(-5);
        expect(21920, w21920, -14);
    }
    {
        extern i32 f220(i32);
        i32 w22020 = f220(-5);
        /* The old-style definition offers no parameter list, so what the composite keeps here
           comes wholly from the extern two lines up in the same block. */
        extern i32 f220();
        i32 w22030 = f220(-5);
        expect(22020, w22020, -14);
        expect(22030, w22030, -14);
    }
    {
        extern i32 f221(i32);
        i32 w22120 = f221(-5);
        extern i32 f221(i32);
        i32 w22130 = f221(-5);
        expect(22120, w22120, -14);
        expect(22130, w22130, -14);
    }
    {
        extern i32 f222(i32);
        i32 w22220 = f222(-5);
        extern FT f222;
        i32 w22230 = f222(-5);
        expect(22220, w22220, -14);
        expect(22230, w22230, -14);
    }
    {
        extern FT f223;
        i32 w22320 = f223(-5);
        expect(22320, w22320, -14);
    }
    {
        extern FT f224;
        i32 w22420 = f224(-5);
        expect(22420, w22420, -14);
    }
    {
        extern FT f225;
        i32 w22520 = f225(-5);
        expect(22520, w22520, -14);
    }
    {
        extern FT f226;
        i32 w22620 = f226(-5);
        expect(22620, w22620, -14);
    }
    {
        extern FT f227;
        i32 w22720 = f227(-5);
        /* As with f220, but the list that has to survive the () comes from FT. The file-level
           definition could not supply it. */
        extern i32 f227();
        i32 w22730 = f227(-5);
        expect(22720, w22720, -14);
        expect(22730, w22730, -14);
    }
    {
        extern FT f228;
        i32 w22820 = f228(-5);
        extern i32 f228(i32);
        i32 w22830 = f228(-5);
        expect(22820, w22820, -14);
        expect(22830, w22830, -14);
    }
    {
        extern FT f229;
        i32 w22920 = f229(-5);
        extern FT f229;
        i32 w22930 = f229(-5);
        expect(22920, w22920, -14);
        expect(22930, w22930, -14);
    }
}

/* The third forms that stand at file level begin here and run to f226. They belong between the
   second and the third group, since the calls below are compiled with them in view and the calls
   above without them. From 5 on, those of sequences with the same first two forms stand together
   in the order N, P, T, U, then D and O where the function has no body yet. */
i32 f3(i32 x) { return x * 3 + 1; }
/* An old-style definition after FT f4. The file-level prototype is visible, so the composite keeps
   it and use 430 can pass plain -5 to a function whose own definition has none. */
i32 f4(x) i32 x; { return x * 3 + 1; }
i32 f5();
/* f6 was known through FU until now. This prototype completes its type, so use 620 casts and use
   630 does not. */
i32 f6(i32);
FT f7;
FU f8;
i32 f12(i32 x) { return x * 3 + 1; }
/* Before this line f13 had just FU at file level, so after the definition there is still no
   prototype and use 1330 casts. */
i32 f13(x) i32 x; { return x * 3 + 1; }
/* This is the first file-level declaration of f14. Its earlier two forms were in a block that has
   ended, so nothing carries the prototype over and use 1430 has to cast. */
i32 f14();
i32 f15(i32);
FT f16;
FU f17;
i32 f21(i32 x) { return x * 3 + 1; }
i32 f22(x) i32 x; { return x * 3 + 1; }
i32 f23();
i32 f24(i32);
FT f25;
FU f26;
i32 f30(i32 x) { return x * 3 + 1; }
i32 f31(x) i32 x; { return x * 3 + 1; }
i32 f32();
i32 f33(i32);
FT f34;
FU f35;
i32 f39(i32 x) { return x * 3 + 1; }
i32 f40(x) i32 x; { return x * 3 + 1; }
/* f41 is already defined with a prototype, so this () changes nothing, in contrast to f14 above. */
i32 f41();
i32 f42(i32);
FT f43;
FU f44;
i32 f48();
/* Adds a prototype to the old-style definition of f49: its second use had to cast, and its third
   does not. */
i32 f49(i32);
FT f50;
FU f51;
i32 f55();
i32 f56(i32);
FT f57;
FU f58;
i32 f62(i32 x) { return x * 3 + 1; }
i32 f63(x) i32 x; { return x * 3 + 1; }
i32 f64();
i32 f65(i32);
FT f66;
FU f67;
i32 f71(i32 x) { return x * 3 + 1; }
/* i32 f72(i32) above stays in force through this old-style definition, because both are at file
   level and merge. */
i32 f72(x) i32 x; { return x * 3 + 1; }
i32 f73();
i32 f74(i32);
FT f75;
FU f76;
i32 f80(i32 x) { return x * 3 + 1; }
i32 f81(x) i32 x; { return x * 3 + 1; }
i32 f82();
i32 f83(i32);
FT f84;
FU f85;
i32 f89(i32 x) { return x * 3 + 1; }
i32 f90(x) i32 x; { return x * 3 + 1; }
i32 f91();
i32 f92(i32);
FT f93;
FU f94;
i32 f98(i32 x) { return x * 3 + 1; }
/* Both earlier forms of f99 were inside one block, so this definition stands alone at file level
   and leaves f99 without a prototype. */
i32 f99(x) i32 x; { return x * 3 + 1; }
i32 f100();
i32 f101(i32);
FT f102;
FU f103;
i32 f107(i32 x) { return x * 3 + 1; }
i32 f108(x) i32 x; { return x * 3 + 1; }
i32 f109();
i32 f110(i32);
FT f111;
FU f112;
i32 f116(i32 x) { return x * 3 + 1; }
i32 f117(x) i32 x; { return x * 3 + 1; }
i32 f118();
i32 f119(i32);
FT f120;
FU f121;
i32 f125();
i32 f126(i32);
FT f127;
FU f128;
/* The second () for f132. However many follow, the prototype from its definition stays in the
   composite. */
i32 f132();
i32 f133(i32);
FT f134;
FU f135;
i32 f139();
i32 f140(i32);
FT f141;
FU f142;
i32 f146();
i32 f147(i32);
FT f148;
FU f149;
i32 f153();
i32 f154(i32);
FT f155;
FU f156;
/* The second form of f160 was in a block and is gone, but its definition is still in view and
   supplies the prototype for use 16030. */
i32 f160();
i32 f161(i32);
FT f162;
FU f163;
i32 f167();
i32 f168(i32);
FT f169;
FU f170;
i32 f174();
i32 f175(i32);
FT f176;
FU f177;
i32 f181();
i32 f182(i32);
FT f183;
FU f184;
i32 f188();
i32 f189(i32);
FT f190;
FU f191;
i32 f195();
i32 f196(i32);
FT f197;
FU f198;
i32 f202();
i32 f203(i32);
FT f204;
FU f205;
i32 f209();
i32 f210(i32);
FT f211;
FU f212;
/* The prototype of f216 existed just inside its block. What remains is the old-style definition
   and this (), so the type has no parameter information. */
i32 f216();
i32 f217(i32);
FT f218;
FU f219;
i32 f223();
i32 f224(i32);
FT f225;
FU f226;

/* Uses after the third form. Sequences 18 to 20, 27 to 29 and 36 to 38 are absent: their three
   forms were all in one block, and so were their three uses. */
static void uses_3_1(void)
{
    {
        /* Now FT f1 is visible at file level, so this extern is merged with it, whereas the same
           line in the first group had nothing to merge with. */
        extern i32 f1(i32);
        i32 w130 = f1(-5);
        expect(130, w130, -14);
    }
    {
        extern FT f2;
        i32 w230 = f2(-5);
        expect(230, w230, -14);
    }
    expect(330, f3(-5), -14);
    expect(430, f4(-5), -14);
    expect(530, f5((i32)-5), -14);
    expect(630, f6(-5), -14);
    expect(730, f7(-5), -14);
    expect(830, f8((i32)-5), -14);
    {
        /* The visible file-level form is FU f9. The prototype that f9 had in its first block is in
           a separate scope and does not reach this one, so the cast is needed. */
        extern i32 f9();
        i32 w930 = f9((i32)-5);
        expect(930, w930, -14);
    }
    {
        /* FU f10 gives no parameters, but this extern does, so within the block the type is
           complete and -5 is converted. */
        extern i32 f10(i32);
        i32 w1030 = f10(-5);
        expect(1030, w1030, -14);
    }
    {
        extern FT f11;
        i32 w1130 = f11(-5);
        expect(1130, w1130, -14);
    }
    expect(1230, f12(-5), -14);
    expect(1330, f13((i32)-5), -14);
    /* Two calls to f14 in the first group passed plain -5. This one may not, since only i32 f14()
       is in view here. */
    expect(1430, f14((i32)-5), -14);
    expect(1530, f15(-5), -14);
    expect(1630, f16(-5), -14);
    expect(1730, f17((i32)-5), -14);
    expect(2130, f21(-5), -14);
    expect(2230, f22((i32)-5), -14);
    expect(2330, f23((i32)-5), -14);
    expect(2430, f24(-5), -14);
    expect(2530, f25(-5), -14);
    expect(2630, f26((i32)-5), -14);
    expect(3030, f30(-5), -14);
    expect(3130, f31((i32)-5), -14);
    expect(3230, f32((i32)-5), -14);
    expect(3330, f33(-5), -14);
    expect(3430, f34(-5), -14);
    expect(3530, f35((i32)-5), -14);
    expect(3930, f39(-5), -14);
    expect(4030, f40((i32)-5), -14);
    expect(4130, f41(-5), -14);
    expect(4230, f42(-5), -14);
    expect(4330, f43(-5), -14);
    expect(4430, f44(-5), -14);
    {
        /* Looks like the block for f9, but f45 has been defined with a prototype at file level.
           The composite keeps it and no cast is needed. */
        extern i32 f45();
        i32 w4530 = f45(-5);
        expect(4530, w4530, -14);
    }
    {
        extern i32 f46(i32);
        i32 w4630 = f46(-5);
        expect(4630, w4630, -14);
    }
    {
        extern FT f47;
        i32 w4730 = f47(-5);
        expect(4730, w4730, -14);
    }
    expect(4830, f48((i32)-5), -14);
    expect(4930, f49(-5), -14);
}

/* Covers sequences 50 to 89 without a gap, since none of them has its second form in a block. */
static void uses_3_2(void)
{
    expect(5030, f50(-5), -14);
    expect(5130, f51((i32)-5), -14);
    {
        /* The definition of f52 is old-style, so adding () leaves the argument unconverted and the
           cast has to stay. */
        extern i32 f52();
        i32 w5230 = f52((i32)-5);
        expect(5230, w5230, -14);
    }
    {
        extern i32 f53(i32);
        i32 w5330 = f53(-5);
        expect(5330, w5330, -14);
    }
    {
        extern FT f54;
        i32 w5430 = f54(-5);
        expect(5430, w5430, -14);
    }
    expect(5530, f55((i32)-5), -14);
    expect(5630, f56(-5), -14);
    expect(5730, f57(-5), -14);
    expect(5830, f58((i32)-5), -14);
    {
        /* Behind this extern is i32 f59() at file level: two forms without a list. Compare f68
           below, where the same kind of block sees i32 f68(i32) and its call drops the cast. */
        extern i32 f59();
        i32 w5930 = f59((i32)-5);
        expect(5930, w5930, -14);
    }
    {
        extern i32 f60(i32);
        i32 w6030 = f60(-5);
        expect(6030, w6030, -14);
    }
    {
        extern FT f61;
        i32 w6130 = f61(-5);
        expect(6130, w6130, -14);
    }
    expect(6230, f62(-5), -14);
    expect(6330, f63((i32)-5), -14);
    expect(6430, f64(-5), -14);
    expect(6530, f65(-5), -14);
    expect(6630, f66(-5), -14);
    expect(6730, f67(-5), -14);
    {
        extern i32 f68();
        i32 w6830 = f68(-5);
        expect(6830, w6830, -14);
    }
    {
        extern i32 f69(i32);
        i32 w6930 = f69(-5);
        expect(6930, w6930, -14);
    }
    {
        extern FT f70;
        i32 w7030 = f70(-5);
        expect(7030, w7030, -14);
    }
    expect(7130, f71(-5), -14);
    /* f72 is defined in the old style, yet the earlier file-level prototype still governs the
       call. For f63 above, with () in place of that prototype, the cast is required. */
    expect(7230, f72(-5), -14);
    expect(7330, f73(-5), -14);
    expect(7430, f74(-5), -14);
    expect(7530, f75(-5), -14);
    expect(7630, f76(-5), -14);
    {
        extern i32 f77();
        i32 w7730 = f77(-5);
        expect(7730, w7730, -14);
    }
    {
        extern i32 f78(i32);
        i32 w7830 = f78(-5);
        expect(7830, w7830, -14);
    }
    {
        extern FT f79;
        i32 w7930 = f79(-5);
        expect(7930, w7930, -14);
    }
    expect(8030, f80(-5), -14);
    expect(8130, f81(-5), -14);
    expect(8230, f82((i32)-5), -14);
    expect(8330, f83(-5), -14);
    expect(8430, f84(-5), -14);
    expect(8530, f85((i32)-5), -14);
    {
        extern i32 f86();
        i32 w8630 = f86((i32)-5);
        expect(8630, w8630, -14);
    }
    {
        extern i32 f87(i32);
        i32 w8730 = f87(-5);
        expect(8730, w8730, -14);
    }
    {
        extern FT f88;
        i32 w8830 = f88(-5);
        expect(8830, w8830, -14);
    }
    expect(8930, f89(-5), -14);
}

/* Covers 90 to 138 but leaves out 95 to 97, 104 to 106 and 113 to 115, whose third uses are in
   their first-group blocks. */
static void uses_3_3(void)
{
    expect(9030, f90((i32)-5), -14);
    expect(9130, f91((i32)-5), -14);
    expect(9230, f92(-5), -14);
    expect(9330, f93(-5), -14);
    expect(9430, f94((i32)-5), -14);
    expect(9830, f98(-5), -14);
    /* The old-style definition is the only declaration of f99 in view here, so the argument is
       cast. For f98 the definition has a prototype, and the call goes without. */
    expect(9930, f99((i32)-5), -14);
    expect(10030, f100((i32)-5), -14);
    expect(10130, f101(-5), -14);
    expect(10230, f102(-5), -14);
    expect(10330, f103((i32)-5), -14);
    expect(10730, f107(-5), -14);
    expect(10830, f108((i32)-5), -14);
    expect(10930, f109((i32)-5), -14);
    expect(11030, f110(-5), -14);
    expect(11130, f111(-5), -14);
    expect(11230, f112((i32)-5), -14);
    expect(11630, f116(-5), -14);
    expect(11730, f117((i32)-5), -14);
    expect(11830, f118(-5), -14);
    expect(11930, f119(-5), -14);
    expect(12030, f120(-5), -14);
    expect(12130, f121(-5), -14);
    {
        /* The file-level definition of f122 supplies the parameter that this () lacks. */
        extern i32 f122();
        i32 w12230 = f122(-5);
        expect(12230, w12230, -14);
    }
    {
        extern i32 f123(i32);
        i32 w12330 = f123(-5);
        expect(12330, w12330, -14);
    }
    {
        extern FT f124;
        i32 w12430 = f124(-5);
        expect(12430, w12430, -14);
    }
    expect(12530, f125((i32)-5), -14);
    expect(12630, f126(-5), -14);
    expect(12730, f127(-5), -14);
    expect(12830, f128((i32)-5), -14);
    {
        /* The visible definition of f129 is old-style, so the type has no prototype and the cast
           is needed, unlike in the block for f122. */
        extern i32 f129();
        i32 w12930 = f129((i32)-5);
        expect(12930, w12930, -14);
    }
    {
        extern i32 f130(i32);
        i32 w13030 = f130(-5);
        expect(13030, w13030, -14);
    }
    {
        extern FT f131;
        i32 w13130 = f131(-5);
        expect(13130, w13130, -14);
    }
    expect(13230, f132(-5), -14);
    expect(13330, f133(-5), -14);
    expect(13430, f134(-5), -14);
    expect(13530, f135(-5), -14);
    {
        /* Three forms, of which just the first, the definition, has a parameter list. Two () at
           different scope levels have to leave it intact. */
        extern i32 f136();
        i32 w13630 = f136(-5);
        expect(13630, w13630, -14);
    }
    {
        extern i32 f137(i32);
        i32 w13730 = f137(-5);
        expect(13730, w13730, -14);
    }
    {
        extern FT f138;
        i32 w13830 = f138(-5);
        expect(13830, w13830, -14);
    }
}

/* Leaves out 164 to 166, 171 to 173 and 178 to 180, whose last two forms and uses shared a block
   in the second group. The calls up to f177 go to functions defined with a prototype and need no
   cast; those from f181 depend on what followed the old-style definition. */
static void uses_3_4(void)
{
    expect(13930, f139(-5), -14);
    expect(14030, f140(-5), -14);
    expect(14130, f141(-5), -14);
    expect(14230, f142(-5), -14);
    {
        extern i32 f143();
        i32 w14330 = f143(-5);
        expect(14330, w14330, -14);
    }
    {
        extern i32 f144(i32);
        i32 w14430 = f144(-5);
        expect(14430, w14430, -14);
    }
    {
        extern FT f145;
        i32 w14530 = f145(-5);
        expect(14530, w14530, -14);
    }
    expect(14630, f146(-5), -14);
    expect(14730, f147(-5), -14);
    expect(14830, f148(-5), -14);
    expect(14930, f149(-5), -14);
    {
        extern i32 f150();
        i32 w15030 = f150(-5);
        expect(15030, w15030, -14);
    }
    {
        extern i32 f151(i32);
        i32 w15130 = f151(-5);
        expect(15130, w15130, -14);
    }
    {
        extern FT f152;
        i32 w15230 = f152(-5);
        expect(15230, w15230, -14);
    }
    expect(15330, f153(-5), -14);
    expect(15430, f154(-5), -14);
    expect(15530, f155(-5), -14);
    expect(15630, f156(-5), -14);
    {
        /* FU and then a block () follow the definition of f157. Neither removes its prototype, so
           -5 is still converted. */
        extern i32 f157();
        i32 w15730 = f157(-5);
        expect(15730, w15730, -14);
    }
    {
        extern i32 f158(i32);
        i32 w15830 = f158(-5);
        expect(15830, w15830, -14);
    }
    {
        extern FT f159;
        i32 w15930 = f159(-5);
        expect(15930, w15930, -14);
    }
    expect(16030, f160(-5), -14);
    expect(16130, f161(-5), -14);
    expect(16230, f162(-5), -14);
    expect(16330, f163(-5), -14);
    expect(16730, f167(-5), -14);
    expect(16830, f168(-5), -14);
    expect(16930, f169(-5), -14);
    expect(17030, f170(-5), -14);
    expect(17430, f174(-5), -14);
    expect(17530, f175(-5), -14);
    expect(17630, f176(-5), -14);
    expect(17730, f177(-5), -14);
    expect(18130, f181((i32)-5), -14);
    expect(18230, f182(-5), -14);
    expect(18330, f183(-5), -14);
    expect(18430, f184((i32)-5), -14);
    {
        /* None of the three forms of f185 has a prototype: an old-style definition, () at file
           level and () here. The argument is therefore cast in all three of its uses. */
        extern i32 f185();
        i32 w18530 = f185((i32)-5);
        expect(18530, w18530, -14);
    }
    {
        extern i32 f186(i32);
        i32 w18630 = f186(-5);
        expect(18630, w18630, -14);
    }
    {
        extern FT f187;
        i32 w18730 = f187(-5);
        expect(18730, w18730, -14);
    }
}

/* Ends the third group and leaves out 213 to 215, 220 to 222 and 227 to 229, which were finished
   inside blocks. All these functions are defined in the old style, so a call without a cast shows
   that a prototype from a later declaration is in force. */
static void uses_3_5(void)
{
    expect(18830, f188(-5), -14);
    expect(18930, f189(-5), -14);
    expect(19030, f190(-5), -14);
    expect(19130, f191(-5), -14);
    {
        /* The prototype comes from i32 f192(i32) at file level, not from the definition, and it
           survives the () in this block. */
        extern i32 f192();
        i32 w19230 = f192(-5);
        expect(19230, w19230, -14);
    }
    {
        extern i32 f193(i32);
        i32 w19330 = f193(-5);
        expect(19330, w19330, -14);
    }
    {
        extern FT f194;
        i32 w19430 = f194(-5);
        expect(19430, w19430, -14);
    }
    expect(19530, f195(-5), -14);
    expect(19630, f196(-5), -14);
    expect(19730, f197(-5), -14);
    expect(19830, f198(-5), -14);
    {
        extern i32 f199();
        i32 w19930 = f199(-5);
        expect(19930, w19930, -14);
    }
    {
        extern i32 f200(i32);
        i32 w20030 = f200(-5);
        expect(20030, w20030, -14);
    }
    {
        extern FT f201;
        i32 w20130 = f201(-5);
        expect(20130, w20130, -14);
    }
    expect(20230, f202((i32)-5), -14);
    expect(20330, f203(-5), -14);
    expect(20430, f204(-5), -14);
    expect(20530, f205((i32)-5), -14);
    {
        /* FU f206 and this () both lack a list, so unlike f192 the function still has no
           prototype. */
        extern i32 f206();
        i32 w20630 = f206((i32)-5);
        expect(20630, w20630, -14);
    }
    {
        extern i32 f207(i32);
        i32 w20730 = f207(-5);
        expect(20730, w20730, -14);
    }
    {
        extern FT f208;
        i32 w20830 = f208(-5);
        expect(20830, w20830, -14);
    }
    expect(20930, f209((i32)-5), -14);
    expect(21030, f210(-5), -14);
    expect(21130, f211(-5), -14);
    expect(21230, f212((i32)-5), -14);
    /* The second use of f216 passed plain -5 under a block prototype. That block has ended, so the
       cast is back. */
    expect(21630, f216((i32)-5), -14);
    expect(21730, f217(-5), -14);
    expect(21830, f218(-5), -14);
    expect(21930, f219((i32)-5), -14);
    expect(22330, f223((i32)-5), -14);
    expect(22430, f224(-5), -14);
    expect(22530, f225(-5), -14);
    expect(22630, f226((i32)-5), -14);
}

/* Bodies for the functions whose sequence holds neither D nor O, which would otherwise be called
   without being defined anywhere. They stand below the last use function because a definition here
   is a prototype too: placed higher, it would give later calls a parameter list and hide what the
   sequence itself leaves. A function that has D or O in its sequence must not be added, since it
   has a body already. */
i32 f1(i32 x) { return x * 3 + 1; }
i32 f2(i32 x) { return x * 3 + 1; }
i32 f5(i32 x) { return x * 3 + 1; }
i32 f6(i32 x) { return x * 3 + 1; }
i32 f7(i32 x) { return x * 3 + 1; }
i32 f8(i32 x) { return x * 3 + 1; }
i32 f9(i32 x) { return x * 3 + 1; }
i32 f10(i32 x) { return x * 3 + 1; }
i32 f11(i32 x) { return x * 3 + 1; }
i32 f14(i32 x) { return x * 3 + 1; }
i32 f15(i32 x) { return x * 3 + 1; }
i32 f16(i32 x) { return x * 3 + 1; }
i32 f17(i32 x) { return x * 3 + 1; }
i32 f18(i32 x) { return x * 3 + 1; }
i32 f19(i32 x) { return x * 3 + 1; }
i32 f20(i32 x) { return x * 3 + 1; }
i32 f23(i32 x) { return x * 3 + 1; }
i32 f24(i32 x) { return x * 3 + 1; }
i32 f25(i32 x) { return x * 3 + 1; }
i32 f26(i32 x) { return x * 3 + 1; }
i32 f27(i32 x) { return x * 3 + 1; }
i32 f28(i32 x) { return x * 3 + 1; }
i32 f29(i32 x) { return x * 3 + 1; }
i32 f32(i32 x) { return x * 3 + 1; }
i32 f33(i32 x) { return x * 3 + 1; }
i32 f34(i32 x) { return x * 3 + 1; }
i32 f35(i32 x) { return x * 3 + 1; }
i32 f36(i32 x) { return x * 3 + 1; }
i32 f37(i32 x) { return x * 3 + 1; }
i32 f38(i32 x) { return x * 3 + 1; }
/* The sequence jumps from f38 to f55 because f39 to f54 each got a body from a D or O step. The
   gaps further down have the same cause. */
i32 f55(i32 x) { return x * 3 + 1; }
i32 f56(i32 x) { return x * 3 + 1; }
i32 f57(i32 x) { return x * 3 + 1; }
i32 f58(i32 x) { return x * 3 + 1; }
i32 f59(i32 x) { return x * 3 + 1; }
i32 f60(i32 x) { return x * 3 + 1; }
i32 f61(i32 x) { return x * 3 + 1; }
i32 f64(i32 x) { return x * 3 + 1; }
i32 f65(i32 x) { return x * 3 + 1; }
i32 f66(i32 x) { return x * 3 + 1; }
i32 f67(i32 x) { return x * 3 + 1; }
i32 f68(i32 x) { return x * 3 + 1; }
i32 f69(i32 x) { return x * 3 + 1; }
i32 f70(i32 x) { return x * 3 + 1; }
i32 f73(i32 x) { return x * 3 + 1; }
i32 f74(i32 x) { return x * 3 + 1; }
i32 f75(i32 x) { return x * 3 + 1; }
i32 f76(i32 x) { return x * 3 + 1; }
i32 f77(i32 x) { return x * 3 + 1; }
i32 f78(i32 x) { return x * 3 + 1; }
i32 f79(i32 x) { return x * 3 + 1; }
i32 f82(i32 x) { return x * 3 + 1; }
i32 f83(i32 x) { return x * 3 + 1; }
i32 f84(i32 x) { return x * 3 + 1; }
i32 f85(i32 x) { return x * 3 + 1; }
i32 f86(i32 x) { return x * 3 + 1; }
i32 f87(i32 x) { return x * 3 + 1; }
i32 f88(i32 x) { return x * 3 + 1; }
i32 f91(i32 x) { return x * 3 + 1; }
i32 f92(i32 x) { return x * 3 + 1; }
i32 f93(i32 x) { return x * 3 + 1; }
i32 f94(i32 x) { return x * 3 + 1; }
/* All three declarations of f95 were inside one block, so this definition is the first time the
   name is declared at file level. */
i32 f95(i32 x) { return x * 3 + 1; }
i32 f96(i32 x) { return x * 3 + 1; }
i32 f97(i32 x) { return x * 3 + 1; }
i32 f100(i32 x) { return x * 3 + 1; }
i32 f101(i32 x) { return x * 3 + 1; }
i32 f102(i32 x) { return x * 3 + 1; }
i32 f103(i32 x) { return x * 3 + 1; }
i32 f104(i32 x) { return x * 3 + 1; }
i32 f105(i32 x) { return x * 3 + 1; }
i32 f106(i32 x) { return x * 3 + 1; }
i32 f109(i32 x) { return x * 3 + 1; }
i32 f110(i32 x) { return x * 3 + 1; }
i32 f111(i32 x) { return x * 3 + 1; }
i32 f112(i32 x) { return x * 3 + 1; }
i32 f113(i32 x) { return x * 3 + 1; }
i32 f114(i32 x) { return x * 3 + 1; }
i32 f115(i32 x) { return x * 3 + 1; }

static void set_up(void)
{

}

/* The called functions keep no state, so the order of these calls decides just the order of any
   mismatch messages. What each use tests was fixed by where its function stands in the source. A
   new use function must be added to this list, or its uses do not run and do not count. */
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
    uses_2_5();
    uses_3_1();
    uses_3_2();
    uses_3_3();
    uses_3_4();
    uses_3_5();
    /* Printed after the last group so that both totals are complete; 687 here shows that every use
       ran. */
    show("checks", checks);
    show("failures", failures);
    /* The exit value is 0 whatever the counters hold, so the outcome has to be read from the
       printed failures line. */
    return 0;
}
