/* Every sequence of two and three declarations of a function pointer (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 5: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

typedef i32 FT(i32);
typedef i32 FU();
/* Carries the prototype, so a call through this type converts a plain -5 to i32. It is compatible
   with the empty-parenthesis form because i32 is left unchanged by the default argument
   promotions; a char or short parameter would not be. */
typedef i32 (*PF)(i32);
/* Says nothing about the parameters, so a call gets no conversion from it and a caller must pass
   an i32 itself. In C23 empty parentheses mean no parameters, which would clash with the (i32)
   declarations below, so the file needs an earlier language mode. */
typedef i32 (*PU)();
typedef char A4[4];
typedef char AU[];
typedef char R3[3];

/* Raised once per call of expect, whether the value was right or wrong. The 244 sequences are each
   checked after their first, second and third declaration, so a full run ends at 244 * 3 = 732. */
static i16 checks;
/* Raised only on a mismatch, so it can never pass checks. Both counts are static and start at 0. */
static i16 failures;

/* The one function that the numbered pointers are made to point at. With the argument used
   throughout, -5 * 3 + 1 = -14, so that is the value wanted everywhere. The argument is negative,
   so all 32 of its bits matter: an i32 passed at a narrower width would reach this function
   without a proper upper half, and the result would very likely differ. */
static i32 triple(i32 x)
{
    return x * 3 + 1;
}

static i32 (*table[2])(i32) = {triple, triple};
static char row[3] = {1, 2, 3};

/* A use whose value is not the one wanted prints its number and the value. */
static void expect(i16 use, i32 got, i32 want)
{
    /* Counted before the comparison, so the total also shows that no check was skipped when
       nothing fails. */
    checks++;
    if (got != want) {
        failures++;
        /* The number is the sequence times 100 plus ten times the position of the declaration just
           made: 16630 is sequence 166 after its third declaration. The largest one used is 24430,
           which still fits a signed 16-bit value. */
        show("wrong use", use);
        /* The cast keeps the bit pattern, so a negative result is shown as its unsigned
           equivalent; -14, for instance, becomes 0xFFFFFFF2. */
        show_hex32("value", (u32)got);
    }
}

/* 112: tN N N */
i32 (*p112)();
/* 113: tN N P */
i32 (*p113)();
/* 114: tN N T */
i32 (*p114)();
/* 115: tN N U */
i32 (*p115)();
/* 116: tN N bN */
i32 (*p116)();
/* 117: tN N bP */
i32 (*p117)();
/* 118: tN N bT */
i32 (*p118)();
/* 119: tN N tN */
i32 (*p119)();
/* 120: tN N tP */
i32 (*p120)();
/* 121: tN N tT */
i32 (*p121)();
/* 122: tN N dN */
i32 (*p122)();
/* 123: tN N dP */
i32 (*p123)();
/* 124: tN P N */
i32 (*p124)();
/* 125: tN P P */
i32 (*p125)();
/* 126: tN P T */
i32 (*p126)();
/* 127: tN P U */
i32 (*p127)();
/* 128: tN P bN */
i32 (*p128)();
/* 129: tN P bP */
i32 (*p129)();
/* 130: tN P bT */
i32 (*p130)();
/* 131: tN P tN */
i32 (*p131)();
/* 132: tN P tP */
i32 (*p132)();
/* 133: tN P tT */
i32 (*p133)();
/* 134: tN P dN */
i32 (*p134)();
/* 135: tN P dP */
i32 (*p135)();
/* 136: tN T N */
i32 (*p136)();
/* 137: tN T P */
i32 (*p137)();
/* 138: tN T T */
i32 (*p138)();
/* 139: tN T U */
i32 (*p139)();
/* 140: tN T bN */
i32 (*p140)();
/* 141: tN T bP */
i32 (*p141)();
/* 142: tN T bT */
i32 (*p142)();
/* 143: tN T tN */
i32 (*p143)();
/* 144: tN T tP */
i32 (*p144)();
/* 145: tN T tT */
i32 (*p145)();
/* 146: tN T dN */
i32 (*p146)();
/* 147: tN T dP */
i32 (*p147)();
/* 148: tN U N */
i32 (*p148)();
/* 149: tN U P */
i32 (*p149)();
/* 150: tN U T */
i32 (*p150)();
/* 151: tN U U */
i32 (*p151)();
/* 152: tN U bN */
i32 (*p152)();
/* 153: tN U bP */
i32 (*p153)();
/* 154: tN U bT */
i32 (*p154)();
/* 155: tN U tN */
i32 (*p155)();
/* 156: tN U tP */
i32 (*p156)();
/* 157: tN U tT */
i32 (*p157)();
/* 158: tN U dN */
i32 (*p158)();
/* 159: tN U dP */
i32 (*p159)();
/* 160: tN bN N */
i32 (*p160)();
/* 161: tN bN P */
i32 (*p161)();
/* 162: tN bN T */
i32 (*p162)();
/* 163: tN bN U */
i32 (*p163)();
/* 164: tN bN bN */
i32 (*p164)();
/* 165: tN bN bP */
i32 (*p165)();
/* 166: tN bN bT */
i32 (*p166)();
/* 167: tN bN tN */
i32 (*p167)();
/* 168: tN bN tP */
i32 (*p168)();
/* 169: tN bN tT */
i32 (*p169)();
/* 170: tN bN dN */
i32 (*p170)();
/* 171: tN bN dP */
i32 (*p171)();
/* 172: tN bP N */
i32 (*p172)();
/* 173: tN bP P */
i32 (*p173)();
/* 174: tN bP T */
i32 (*p174)();
/* 175: tN bP U */
i32 (*p175)();
/* 176: tN bP bN */
i32 (*p176)();
/* 177: tN bP bP */
i32 (*p177)();
/* 178: tN bP bT */
i32 (*p178)();
/* 179: tN bP tN */
i32 (*p179)();
/* 180: tN bP tP */
i32 (*p180)();
/* 181: tN bP tT */
i32 (*p181)();
/* 182: tN bP dN */
i32 (*p182)();
/* 183: tN bP dP */
i32 (*p183)();
/* 184: tN bT N */
i32 (*p184)();
/* 185: tN bT P */
i32 (*p185)();
/* 186: tN bT T */
i32 (*p186)();
/* 187: tN bT U */
i32 (*p187)();
/* 188: tN bT bN */
i32 (*p188)();
/* 189: tN bT bP */
i32 (*p189)();
/* 190: tN bT bT */
i32 (*p190)();
/* 191: tN bT tN */
i32 (*p191)();
/* 192: tN bT tP */
i32 (*p192)();
/* 193: tN bT tT */
i32 (*p193)();
/* 194: tN bT dN */
i32 (*p194)();
/* 195: tN bT dP */
i32 (*p195)();
/* 196: tN tN N */
i32 (*p196)();
/* 197: tN tN P */
i32 (*p197)();
/* 198: tN tN T */
i32 (*p198)();
/* 199: tN tN U */
i32 (*p199)();
/* 200: tN tN bN */
i32 (*p200)();
/* 201: tN tN bP */
i32 (*p201)();
/* 202: tN tN bT */
i32 (*p202)();
/* 203: tN tN tN */
i32 (*p203)();
/* 204: tN tN tP */
i32 (*p204)();
/* 205: tN tN tT */
i32 (*p205)();
/* 206: tN tN dN */
i32 (*p206)();
/* 207: tN tN dP */
i32 (*p207)();
/* 208: tN tP N */
i32 (*p208)();
/* 209: tN tP P */
i32 (*p209)();
/* 210: tN tP T */
i32 (*p210)();
/* 211: tN tP U */
i32 (*p211)();
/* 212: tN tP bN */
i32 (*p212)();
/* 213: tN tP bP */
i32 (*p213)();
/* 214: tN tP bT */
i32 (*p214)();
/* 215: tN tP tN */
i32 (*p215)();
/* 216: tN tP tP */
i32 (*p216)();
/* 217: tN tP tT */
i32 (*p217)();
/* 218: tN tP dN */
i32 (*p218)();
/* 219: tN tP dP */
i32 (*p219)();
/* 220: tN tT N */
i32 (*p220)();
/* 221: tN tT P */
i32 (*p221)();
/* 222: tN tT T */
i32 (*p222)();
/* 223: tN tT U */
i32 (*p223)();
/* 224: tN tT bN */
i32 (*p224)();
/* 225: tN tT bP */
i32 (*p225)();
/* 226: tN tT bT */
i32 (*p226)();
/* 227: tN tT tN */
i32 (*p227)();
/* 228: tN tT tP */
i32 (*p228)();
/* 229: tN tT tT */
i32 (*p229)();
/* 230: tN tT dN */
i32 (*p230)();
/* 231: tN tT dP */
i32 (*p231)();
/* 232: tN dN N */
i32 (*p232)();
/* 233: tN dN P */
i32 (*p233)();
/* 234: tN dN T */
i32 (*p234)();
/* 235: tN dN U */
i32 (*p235)();
/* 236: tN dN bN */
i32 (*p236)();
/* 237: tN dN bP */
i32 (*p237)();
/* 238: tN dN bT */
i32 (*p238)();
/* 239: tN dN tN */
i32 (*p239)();
/* 240: tN dN tP */
i32 (*p240)();
/* 241: tN dN tT */
i32 (*p241)();
/* 242: tN dP N */
i32 (*p242)();
/* 243: tN dP P */
i32 (*p243)();
/* 244: tN dP T */
i32 (*p244)();

/* The uses_1 functions make the calls that follow the first declaration of each sequence. They
   must stay above the file-level declarations of p1 to p111: here the only type these names have
   is the one given inside the block, and moving the functions down would mix in the later types.
   Sequences whose second or third declaration is also in the block are carried on here too. */
static void uses_1_1(void)
{
    /* 1: bT T bP */
    {
        /* A block's extern names an object with external linkage, so this refers to the same p1
           that is defined near the end of the file, although nothing at file level has mentioned
           it yet. */
        extern PF p1;
        /* The call sits in an initializer, which keeps the block a pure run of declarations.
           Another declaration of the same pointer can then follow it, as in sequence 20, without
           mixing declarations and statements. */
        i32 w110 = p1(-5);
        expect(110, w110, -14);
    }
    /* 2: bT T bT */
    {
        extern PF p2;
        i32 w210 = p2(-5);
        expect(210, w210, -14);
    }
    /* 3: bT T tN */
    {
        extern PF p3;
        i32 w310 = p3(-5);
        expect(310, w310, -14);
    }
    /* 4: bT T tP */
    {
        extern PF p4;
        i32 w410 = p4(-5);
        expect(410, w410, -14);
    }
    /* 5: bT T tT */
    {
        extern PF p5;
        i32 w510 = p5(-5);
        expect(510, w510, -14);
    }
    /* 6: bT T dN */
    {
        /* The definition of p6 with its initializer comes much later in the source, but static
           initialization is finished before main runs, so the call already finds triple there. */
        extern PF p6;
        i32 w610 = p6(-5);
        expect(610, w610, -14);
    }
    /* 7: bT T dP */
    {
        extern PF p7;
        i32 w710 = p7(-5);
        expect(710, w710, -14);
    }
    /* 8: bT U N */
    {
        /* The prototype seen here ends with the block. When p8 is next declared, at file level
           through PU, this one is no longer visible and adds nothing, which is why check 820 casts
           its argument while this call does not. */
        extern PF p8;
        i32 w810 = p8(-5);
        expect(810, w810, -14);
    }
    /* 9: bT U P */
    {
        extern PF p9;
        i32 w910 = p9(-5);
        expect(910, w910, -14);
    }
    /* 10: bT U T */
    {
        extern PF p10;
        i32 w1010 = p10(-5);
        expect(1010, w1010, -14);
    }
    /* 11: bT U U */
    {
        extern PF p11;
        i32 w1110 = p11(-5);
        expect(1110, w1110, -14);
    }
    /* 12: bT U bN */
    {
        /* Sequence 12 has its third declaration in a block as well, but that block comes after the
           file-level one and so is found in uses_3_1, not here. */
        extern PF p12;
        i32 w1210 = p12(-5);
        expect(1210, w1210, -14);
    }
    /* 13: bT U bP */
    {
        extern PF p13;
        i32 w1310 = p13(-5);
        expect(1310, w1310, -14);
    }
    /* 14: bT U bT */
    {
        extern PF p14;
        i32 w1410 = p14(-5);
        expect(1410, w1410, -14);
    }
    /* 15: bT U tN */
    {
        extern PF p15;
        i32 w1510 = p15(-5);
        expect(1510, w1510, -14);
    }
    /* 16: bT U tP */
    {
        extern PF p16;
        i32 w1610 = p16(-5);
        expect(1610, w1610, -14);
    }
    /* 17: bT U tT */
    {
        extern PF p17;
        i32 w1710 = p17(-5);
        expect(1710, w1710, -14);
    }
    /* 18: bT U dN */
    {
        extern PF p18;
        i32 w1810 = p18(-5);
        expect(1810, w1810, -14);
    }
    /* 19: bT U dP */
    {
        extern PF p19;
        i32 w1910 = p19(-5);
        expect(1910, w1910, -14);
    }
    /* 20: bT bN N */
    {
        /* From sequence 20 to 55 the second declaration is in the block too, so each of these
           blocks makes at least two checks, and the uses_2 functions have none for these numbers. */
        extern PF p20;
        i32 w2010 = p20(-5);
        /* Repeating a name in one block is allowed because both declarations have external
           linkage. The first is still visible, so the type becomes the composite of the two: the
           empty parentheses add nothing and the (i32) parameter list stays. */
        extern i32 (*p20)();
        /* The argument is deliberately not cast. A compiler that let the latest declaration
           replace the type would lose the prototype and, where int is narrower than i32, pass too
           little; the result would then not be the -14 expected. */
        i32 w2020 = p20(-5);
        expect(2010, w2010, -14);
        expect(2020, w2020, -14);
    }
    /* 21: bT bN P */
    {
        extern PF p21;
        i32 w2110 = p21(-5);
        extern i32 (*p21)();
        i32 w2120 = p21(-5);
        expect(2110, w2110, -14);
        expect(2120, w2120, -14);
    }
    /* 22: bT bN T */
    {
        extern PF p22;
        i32 w2210 = p22(-5);
        extern i32 (*p22)();
        i32 w2220 = p22(-5);
        expect(2210, w2210, -14);
        expect(2220, w2220, -14);
    }
    /* 23: bT bN U */
    {
        extern PF p23;
        i32 w2310 = p23(-5);
        extern i32 (*p23)();
        i32 w2320 = p23(-5);
        expect(2310, w2310, -14);
        expect(2320, w2320, -14);
    }
    /* 24: bT bN bN */
    {
        /* Sequences 24 to 26 are declared three times in this one block, so their checks for all
           three positions, here 2410, 2420 and 2430, are made together and no later function
           mentions them. */
        extern PF p24;
        i32 w2410 = p24(-5);
        extern i32 (*p24)();
        i32 w2420 = p24(-5);
        /* A second unprototyped declaration in a row still leaves the prototype from PF in force,
           so the call below stays uncast. The composite has to be built from the type so far, not
           from the declaration just before. */
        extern i32 (*p24)();
        i32 w2430 = p24(-5);
        expect(2410, w2410, -14);
        expect(2420, w2420, -14);
        expect(2430, w2430, -14);
    }
    /* 25: bT bN bP */
    {
        extern PF p25;
        i32 w2510 = p25(-5);
        extern i32 (*p25)();
        i32 w2520 = p25(-5);
        /* Here the prototype is written out again after an unprototyped declaration. The composite
           was already prototyped, so the merge must accept two equal parameter lists and change
           nothing. */
        extern i32 (*p25)(i32);
        i32 w2530 = p25(-5);
        expect(2510, w2510, -14);
        expect(2520, w2520, -14);
        expect(2530, w2530, -14);
    }
    /* 26: bT bN bT */
    {
        extern PF p26;
        i32 w2610 = p26(-5);
        extern i32 (*p26)();
        i32 w2620 = p26(-5);
        /* PF names the very type that the composite already has, so this checks that a typedef and
           a written-out declarator merge alike. */
        extern PF p26;
        i32 w2630 = p26(-5);
        expect(2610, w2610, -14);
        expect(2620, w2620, -14);
        expect(2630, w2630, -14);
    }
    /* 27: bT bN tN */
    {
        extern PF p27;
        i32 w2710 = p27(-5);
        extern i32 (*p27)();
        i32 w2720 = p27(-5);
        expect(2710, w2710, -14);
        expect(2720, w2720, -14);
    }
    /* 28: bT bN tP */
    {
        extern PF p28;
        i32 w2810 = p28(-5);
        extern i32 (*p28)();
        i32 w2820 = p28(-5);
        expect(2810, w2810, -14);
        expect(2820, w2820, -14);
    }
    /* 29: bT bN tT */
}

/* Carries on from uses_1_1 at sequence 29. The label of its first block is the last comment inside
   the function above, since each label was written after the block before it; the same happens at
   47 and 75. */
static void uses_1_2(void)
{
    {
        extern PF p29;
        i32 w2910 = p29(-5);
        extern i32 (*p29)();
        i32 w2920 = p29(-5);
        expect(2910, w2910, -14);
        expect(2920, w2920, -14);
    }
    /* 30: bT bN dN */
    {
        /* In sequence 30 the later file-level definition has empty parentheses and an initializer.
           That declaration cannot see this block, so check 3030 casts although both calls here do
           not. */
        extern PF p30;
        i32 w3010 = p30(-5);
        extern i32 (*p30)();
        i32 w3020 = p30(-5);
        expect(3010, w3010, -14);
        expect(3020, w3020, -14);
    }
    /* 31: bT bN dP */
    {
        extern PF p31;
        i32 w3110 = p31(-5);
        extern i32 (*p31)();
        i32 w3120 = p31(-5);
        expect(3110, w3110, -14);
        expect(3120, w3120, -14);
    }
    /* 32: bT bP N */
    {
        extern PF p32;
        i32 w3210 = p32(-5);
        /* Sequences 32 to 43 put the written-out prototype second. Both declarations give the same
           parameter list, so this is the plain case in which the composite equals each of its
           parts. */
        extern i32 (*p32)(i32);
        i32 w3220 = p32(-5);
        expect(3210, w3210, -14);
        expect(3220, w3220, -14);
    }
    /* 33: bT bP P */
    {
        extern PF p33;
        i32 w3310 = p33(-5);
        extern i32 (*p33)(i32);
        i32 w3320 = p33(-5);
        expect(3310, w3310, -14);
        expect(3320, w3320, -14);
    }
    /* 34: bT bP T */
    {
        extern PF p34;
        i32 w3410 = p34(-5);
        extern i32 (*p34)(i32);
        i32 w3420 = p34(-5);
        expect(3410, w3410, -14);
        expect(3420, w3420, -14);
    }
    /* 35: bT bP U */
    {
        extern PF p35;
        i32 w3510 = p35(-5);
        extern i32 (*p35)(i32);
        i32 w3520 = p35(-5);
        expect(3510, w3510, -14);
        expect(3520, w3520, -14);
    }
    /* 36: bT bP bN */
    {
        extern PF p36;
        i32 w3610 = p36(-5);
        extern i32 (*p36)(i32);
        i32 w3620 = p36(-5);
        /* The prototype has now been given twice, and the empty parentheses must not take it away.
           Call 3630 relies on that, as it passes -5 without a cast. */
        extern i32 (*p36)();
        i32 w3630 = p36(-5);
        expect(3610, w3610, -14);
        expect(3620, w3620, -14);
        expect(3630, w3630, -14);
    }
    /* 37: bT bP bP */
    {
        extern PF p37;
        i32 w3710 = p37(-5);
        extern i32 (*p37)(i32);
        i32 w3720 = p37(-5);
        extern i32 (*p37)(i32);
        i32 w3730 = p37(-5);
        expect(3710, w3710, -14);
        expect(3720, w3720, -14);
        expect(3730, w3730, -14);
    }
    /* 38: bT bP bT */
    {
        extern PF p38;
        i32 w3810 = p38(-5);
        extern i32 (*p38)(i32);
        i32 w3820 = p38(-5);
        /* The order is typedef, written out, typedef. The three spell one type, and each of the
           three calls must convert the argument the same way. */
        extern PF p38;
        i32 w3830 = p38(-5);
        expect(3810, w3810, -14);
        expect(3820, w3820, -14);
        expect(3830, w3830, -14);
    }
    /* 39: bT bP tN */
    {
        extern PF p39;
        i32 w3910 = p39(-5);
        extern i32 (*p39)(i32);
        i32 w3920 = p39(-5);
        expect(3910, w3910, -14);
        expect(3920, w3920, -14);
    }
    /* 40: bT bP tP */
    {
        extern PF p40;
        i32 w4010 = p40(-5);
        extern i32 (*p40)(i32);
        i32 w4020 = p40(-5);
        expect(4010, w4010, -14);
        expect(4020, w4020, -14);
    }
    /* 41: bT bP tT */
    {
        extern PF p41;
        i32 w4110 = p41(-5);
        extern i32 (*p41)(i32);
        i32 w4120 = p41(-5);
        expect(4110, w4110, -14);
        expect(4120, w4120, -14);
    }
    /* 42: bT bP dN */
    {
        extern PF p42;
        i32 w4210 = p42(-5);
        extern i32 (*p42)(i32);
        i32 w4220 = p42(-5);
        expect(4210, w4210, -14);
        expect(4220, w4220, -14);
    }
    /* 43: bT bP dP */
    {
        extern PF p43;
        i32 w4310 = p43(-5);
        extern i32 (*p43)(i32);
        i32 w4320 = p43(-5);
        expect(4310, w4310, -14);
        expect(4320, w4320, -14);
    }
    /* 44: bT bT N */
    {
        extern PF p44;
        i32 w4410 = p44(-5);
        /* The same typedef declaration twice in one block, for sequences 44 to 55. An exact repeat
           is legal for a name with external linkage; for a block variable without linkage it would
           be an error. */
        extern PF p44;
        i32 w4420 = p44(-5);
        expect(4410, w4410, -14);
        expect(4420, w4420, -14);
    }
    /* 45: bT bT P */
    {
        extern PF p45;
        i32 w4510 = p45(-5);
        extern PF p45;
        i32 w4520 = p45(-5);
        expect(4510, w4510, -14);
        expect(4520, w4520, -14);
    }
    /* 46: bT bT T */
    {
        extern PF p46;
        i32 w4610 = p46(-5);
        extern PF p46;
        i32 w4620 = p46(-5);
        expect(4610, w4610, -14);
        expect(4620, w4620, -14);
    }
    /* 47: bT bT U */
}

/* Opens with sequence 47, whose label closes the function above. From sequence 56 on the second
   declaration is at file level, so a block here drops to a single check. */
static void uses_1_3(void)
{
    {
        extern PF p47;
        i32 w4710 = p47(-5);
        extern PF p47;
        i32 w4720 = p47(-5);
        expect(4710, w4710, -14);
        expect(4720, w4720, -14);
    }
    /* 48: bT bT bN */
    {
        extern PF p48;
        i32 w4810 = p48(-5);
        extern PF p48;
        i32 w4820 = p48(-5);
        /* Two prototyped declarations come before the unprototyped one, and 4830 still needs the
           parameter list from them. */
        extern i32 (*p48)();
        i32 w4830 = p48(-5);
        expect(4810, w4810, -14);
        expect(4820, w4820, -14);
        expect(4830, w4830, -14);
    }
    /* 49: bT bT bP */
    {
        extern PF p49;
        i32 w4910 = p49(-5);
        extern PF p49;
        i32 w4920 = p49(-5);
        extern i32 (*p49)(i32);
        i32 w4930 = p49(-5);
        expect(4910, w4910, -14);
        expect(4920, w4920, -14);
        expect(4930, w4930, -14);
    }
    /* 50: bT bT bT */
    {
        extern PF p50;
        i32 w5010 = p50(-5);
        extern PF p50;
        i32 w5020 = p50(-5);
        /* Three identical declarations, the simplest of the three-in-a-block cases: any difference
           between 5010, 5020 and 5030 could come only from handling the repeats, not from the
           types. */
        extern PF p50;
        i32 w5030 = p50(-5);
        expect(5010, w5010, -14);
        expect(5020, w5020, -14);
        expect(5030, w5030, -14);
    }
    /* 51: bT bT tN */
    {
        extern PF p51;
        i32 w5110 = p51(-5);
        extern PF p51;
        i32 w5120 = p51(-5);
        expect(5110, w5110, -14);
        expect(5120, w5120, -14);
    }
    /* 52: bT bT tP */
    {
        extern PF p52;
        i32 w5210 = p52(-5);
        extern PF p52;
        i32 w5220 = p52(-5);
        expect(5210, w5210, -14);
        expect(5220, w5220, -14);
    }
    /* 53: bT bT tT */
    {
        extern PF p53;
        i32 w5310 = p53(-5);
        extern PF p53;
        i32 w5320 = p53(-5);
        expect(5310, w5310, -14);
        expect(5320, w5320, -14);
    }
    /* 54: bT bT dN */
    {
        extern PF p54;
        i32 w5410 = p54(-5);
        extern PF p54;
        i32 w5420 = p54(-5);
        expect(5410, w5410, -14);
        expect(5420, w5420, -14);
    }
    /* 55: bT bT dP */
    {
        extern PF p55;
        i32 w5510 = p55(-5);
        extern PF p55;
        i32 w5520 = p55(-5);
        expect(5510, w5510, -14);
        expect(5520, w5520, -14);
    }
    /* 56: bT tN N */
    {
        /* Sequence 56 goes on at file level with a tentative definition that has empty
           parentheses. This call is prototyped, while 5620 and 5630 are not, so one pointer is
           called in both ways within the run. */
        extern PF p56;
        i32 w5610 = p56(-5);
        expect(5610, w5610, -14);
    }
    /* 57: bT tN P */
    {
        extern PF p57;
        i32 w5710 = p57(-5);
        expect(5710, w5710, -14);
    }
    /* 58: bT tN T */
    {
        extern PF p58;
        i32 w5810 = p58(-5);
        expect(5810, w5810, -14);
    }
    /* 59: bT tN U */
    {
        extern PF p59;
        i32 w5910 = p59(-5);
        expect(5910, w5910, -14);
    }
    /* 60: bT tN bN */
    {
        extern PF p60;
        i32 w6010 = p60(-5);
        expect(6010, w6010, -14);
    }
    /* 61: bT tN bP */
    {
        extern PF p61;
        i32 w6110 = p61(-5);
        expect(6110, w6110, -14);
    }
    /* 62: bT tN bT */
    {
        extern PF p62;
        i32 w6210 = p62(-5);
        expect(6210, w6210, -14);
    }
    /* 63: bT tN tN */
    {
        extern PF p63;
        i32 w6310 = p63(-5);
        expect(6310, w6310, -14);
    }
    /* 64: bT tN tP */
    {
        extern PF p64;
        i32 w6410 = p64(-5);
        expect(6410, w6410, -14);
    }
    /* 65: bT tN tT */
    {
        extern PF p65;
        i32 w6510 = p65(-5);
        expect(6510, w6510, -14);
    }
    /* 66: bT tN dN */
    {
        extern PF p66;
        i32 w6610 = p66(-5);
        expect(6610, w6610, -14);
    }
    /* 67: bT tN dP */
    {
        extern PF p67;
        i32 w6710 = p67(-5);
        expect(6710, w6710, -14);
    }
    /* 68: bT tP N */
    {
        /* For sequences 68 to 91 the tentative definition that follows at file level is itself
           prototyped, so calls in each of the three positions go without a cast. */
        extern PF p68;
        i32 w6810 = p68(-5);
        expect(6810, w6810, -14);
    }
    /* 69: bT tP P */
    {
        extern PF p69;
        i32 w6910 = p69(-5);
        expect(6910, w6910, -14);
    }
    /* 70: bT tP T */
    {
        extern PF p70;
        i32 w7010 = p70(-5);
        expect(7010, w7010, -14);
    }
    /* 71: bT tP U */
    {
        extern PF p71;
        i32 w7110 = p71(-5);
        expect(7110, w7110, -14);
    }
    /* 72: bT tP bN */
    {
        extern PF p72;
        i32 w7210 = p72(-5);
        expect(7210, w7210, -14);
    }
    /* 73: bT tP bP */
    {
        extern PF p73;
        i32 w7310 = p73(-5);
        expect(7310, w7310, -14);
    }
    /* 74: bT tP bT */
    {
        extern PF p74;
        i32 w7410 = p74(-5);
        expect(7410, w7410, -14);
    }
    /* 75: bT tP tN */
}

/* Starts at sequence 75, labelled at the end of the function above. It covers the last sequences
   that open with a block declaration, up to 111, and then the first three that open with a
   file-level tentative definition. */
static void uses_1_4(void)
{
    {
        extern PF p75;
        i32 w7510 = p75(-5);
        expect(7510, w7510, -14);
    }
    /* 76: bT tP tP */
    {
        extern PF p76;
        i32 w7610 = p76(-5);
        expect(7610, w7610, -14);
    }
    /* 77: bT tP tT */
    {
        extern PF p77;
        i32 w7710 = p77(-5);
        expect(7710, w7710, -14);
    }
    /* 78: bT tP dN */
    {
        extern PF p78;
        i32 w7810 = p78(-5);
        expect(7810, w7810, -14);
    }
    /* 79: bT tP dP */
    {
        extern PF p79;
        i32 w7910 = p79(-5);
        expect(7910, w7910, -14);
    }
    /* 80: bT tT N */
    {
        extern PF p80;
        i32 w8010 = p80(-5);
        expect(8010, w8010, -14);
    }
    /* 81: bT tT P */
    {
        extern PF p81;
        i32 w8110 = p81(-5);
        expect(8110, w8110, -14);
    }
    /* 82: bT tT T */
    {
        extern PF p82;
        i32 w8210 = p82(-5);
        expect(8210, w8210, -14);
    }
    /* 83: bT tT U */
    {
        extern PF p83;
        i32 w8310 = p83(-5);
        expect(8310, w8310, -14);
    }
    /* 84: bT tT bN */
    {
        extern PF p84;
        i32 w8410 = p84(-5);
        expect(8410, w8410, -14);
    }
    /* 85: bT tT bP */
    {
        extern PF p85;
        i32 w8510 = p85(-5);
        expect(8510, w8510, -14);
    }
    /* 86: bT tT bT */
    {
        extern PF p86;
        i32 w8610 = p86(-5);
        expect(8610, w8610, -14);
    }
    /* 87: bT tT tN */
    {
        extern PF p87;
        i32 w8710 = p87(-5);
        expect(8710, w8710, -14);
    }
    /* 88: bT tT tP */
    {
        extern PF p88;
        i32 w8810 = p88(-5);
        expect(8810, w8810, -14);
    }
    /* 89: bT tT tT */
    {
        extern PF p89;
        i32 w8910 = p89(-5);
        expect(8910, w8910, -14);
    }
    /* 90: bT tT dN */
    {
        extern PF p90;
        i32 w9010 = p90(-5);
        expect(9010, w9010, -14);
    }
    /* 91: bT tT dP */
    {
        extern PF p91;
        i32 w9110 = p91(-5);
        expect(9110, w9110, -14);
    }
    /* 92: bT dN N */
    {
        /* Sequences 92 to 111 have a definition with an initializer in second place. None of them
           has another initializer in third place, because two would define the same object twice. */
        extern PF p92;
        i32 w9210 = p92(-5);
        expect(9210, w9210, -14);
    }
    /* 93: bT dN P */
    {
        extern PF p93;
        i32 w9310 = p93(-5);
        expect(9310, w9310, -14);
    }
    /* 94: bT dN T */
    {
        extern PF p94;
        i32 w9410 = p94(-5);
        expect(9410, w9410, -14);
    }
    /* 95: bT dN U */
    {
        extern PF p95;
        i32 w9510 = p95(-5);
        expect(9510, w9510, -14);
    }
    /* 96: bT dN bN */
    {
        extern PF p96;
        i32 w9610 = p96(-5);
        expect(9610, w9610, -14);
    }
    /* 97: bT dN bP */
    {
        extern PF p97;
        i32 w9710 = p97(-5);
        expect(9710, w9710, -14);
    }
    /* 98: bT dN bT */
    {
        extern PF p98;
        i32 w9810 = p98(-5);
        expect(9810, w9810, -14);
    }
    /* 99: bT dN tN */
    {
        extern PF p99;
        i32 w9910 = p99(-5);
        expect(9910, w9910, -14);
    }
    /* 100: bT dN tP */
    {
        extern PF p100;
        i32 w10010 = p100(-5);
        expect(10010, w10010, -14);
    }
    /* 101: bT dN tT */
    {
        extern PF p101;
        i32 w10110 = p101(-5);
        expect(10110, w10110, -14);
    }
    /* 102: bT dP N */
    {
        /* The second declaration here is a prototyped definition, so unlike sequence 92 this
           pointer is called with a plain -5 after each of its declarations. */
        extern PF p102;
        i32 w10210 = p102(-5);
        expect(10210, w10210, -14);
    }
    /* 103: bT dP P */
    {
        extern PF p103;
        i32 w10310 = p103(-5);
        expect(10310, w10310, -14);
    }
    /* 104: bT dP T */
    {
        extern PF p104;
        i32 w10410 = p104(-5);
        expect(10410, w10410, -14);
    }
    /* 105: bT dP U */
    {
        extern PF p105;
        i32 w10510 = p105(-5);
        expect(10510, w10510, -14);
    }
    /* 106: bT dP bN */
    {
        extern PF p106;
        i32 w10610 = p106(-5);
        expect(10610, w10610, -14);
    }
    /* 107: bT dP bP */
    {
        extern PF p107;
        i32 w10710 = p107(-5);
        expect(10710, w10710, -14);
    }
    /* 108: bT dP bT */
    {
        extern PF p108;
        i32 w10810 = p108(-5);
        expect(10810, w10810, -14);
    }
    /* 109: bT dP tN */
    {
        extern PF p109;
        i32 w10910 = p109(-5);
        expect(10910, w10910, -14);
    }
    /* 110: bT dP tP */
    {
        extern PF p110;
        i32 w11010 = p110(-5);
        expect(11010, w11010, -14);
    }
    /* 111: bT dP tT */
    {
        extern PF p111;
        i32 w11110 = p111(-5);
        expect(11110, w11110, -14);
    }
    /* From here the pointers are those tentatively defined with empty parentheses at the top of
       the file, and no prototype is visible. The argument therefore gets only the default
       promotions, and the cast makes it an i32, as triple requires. Where int is 16 bits wide an
       uncast -5 would go over as two bytes instead of four, and the call would be undefined. */
    expect(11210, p112((i32)-5), -14);
    expect(11310, p113((i32)-5), -14);
    expect(11410, p114((i32)-5), -14);
}

/* No block is needed for these: the tentative definitions at the top of the file are already in
   scope. Sequences 115 to 154 still have only their first declaration at this point, whatever
   their labels say comes later. */
static void uses_1_5(void)
{
    expect(11510, p115((i32)-5), -14);
    expect(11610, p116((i32)-5), -14);
    expect(11710, p117((i32)-5), -14);
    expect(11810, p118((i32)-5), -14);
    expect(11910, p119((i32)-5), -14);
    expect(12010, p120((i32)-5), -14);
    expect(12110, p121((i32)-5), -14);
    expect(12210, p122((i32)-5), -14);
    expect(12310, p123((i32)-5), -14);
    expect(12410, p124((i32)-5), -14);
    expect(12510, p125((i32)-5), -14);
    expect(12610, p126((i32)-5), -14);
    expect(12710, p127((i32)-5), -14);
    expect(12810, p128((i32)-5), -14);
    expect(12910, p129((i32)-5), -14);
    expect(13010, p130((i32)-5), -14);
    expect(13110, p131((i32)-5), -14);
    expect(13210, p132((i32)-5), -14);
    expect(13310, p133((i32)-5), -14);
    expect(13410, p134((i32)-5), -14);
    expect(13510, p135((i32)-5), -14);
    expect(13610, p136((i32)-5), -14);
    expect(13710, p137((i32)-5), -14);
    expect(13810, p138((i32)-5), -14);
    expect(13910, p139((i32)-5), -14);
    expect(14010, p140((i32)-5), -14);
    expect(14110, p141((i32)-5), -14);
    expect(14210, p142((i32)-5), -14);
    expect(14310, p143((i32)-5), -14);
    expect(14410, p144((i32)-5), -14);
    expect(14510, p145((i32)-5), -14);
    expect(14610, p146((i32)-5), -14);
    expect(14710, p147((i32)-5), -14);
    expect(14810, p148((i32)-5), -14);
    expect(14910, p149((i32)-5), -14);
    expect(15010, p150((i32)-5), -14);
    expect(15110, p151((i32)-5), -14);
    expect(15210, p152((i32)-5), -14);
    expect(15310, p153((i32)-5), -14);
    expect(15410, p154((i32)-5), -14);
}

/* Sequences 160 to 194 have their second declaration in a block, but only in uses_2_4 and
   uses_2_5. Here their type is the bare file-level one, so the cast is needed for them as well. */
static void uses_1_6(void)
{
    expect(15510, p155((i32)-5), -14);
    expect(15610, p156((i32)-5), -14);
    expect(15710, p157((i32)-5), -14);
    expect(15810, p158((i32)-5), -14);
    expect(15910, p159((i32)-5), -14);
    expect(16010, p160((i32)-5), -14);
    expect(16110, p161((i32)-5), -14);
    expect(16210, p162((i32)-5), -14);
    expect(16310, p163((i32)-5), -14);
    expect(16410, p164((i32)-5), -14);
    expect(16510, p165((i32)-5), -14);
    expect(16610, p166((i32)-5), -14);
    expect(16710, p167((i32)-5), -14);
    expect(16810, p168((i32)-5), -14);
    expect(16910, p169((i32)-5), -14);
    expect(17010, p170((i32)-5), -14);
    expect(17110, p171((i32)-5), -14);
    expect(17210, p172((i32)-5), -14);
    expect(17310, p173((i32)-5), -14);
    expect(17410, p174((i32)-5), -14);
    expect(17510, p175((i32)-5), -14);
    expect(17610, p176((i32)-5), -14);
    expect(17710, p177((i32)-5), -14);
    expect(17810, p178((i32)-5), -14);
    expect(17910, p179((i32)-5), -14);
    expect(18010, p180((i32)-5), -14);
    expect(18110, p181((i32)-5), -14);
    expect(18210, p182((i32)-5), -14);
    expect(18310, p183((i32)-5), -14);
    expect(18410, p184((i32)-5), -14);
    expect(18510, p185((i32)-5), -14);
    expect(18610, p186((i32)-5), -14);
    expect(18710, p187((i32)-5), -14);
    expect(18810, p188((i32)-5), -14);
    expect(18910, p189((i32)-5), -14);
    expect(19010, p190((i32)-5), -14);
    expect(19110, p191((i32)-5), -14);
    expect(19210, p192((i32)-5), -14);
    expect(19310, p193((i32)-5), -14);
    expect(19410, p194((i32)-5), -14);
}

/* These calls stand before the initialized definitions of p206, p207, p218, p219 and p230 to p234.
   The pointers hold triple all the same, because initializers take effect before main starts and
   not where they stand in the source. */
static void uses_1_7(void)
{
    expect(19510, p195((i32)-5), -14);
    expect(19610, p196((i32)-5), -14);
    expect(19710, p197((i32)-5), -14);
    expect(19810, p198((i32)-5), -14);
    expect(19910, p199((i32)-5), -14);
    expect(20010, p200((i32)-5), -14);
    expect(20110, p201((i32)-5), -14);
    expect(20210, p202((i32)-5), -14);
    expect(20310, p203((i32)-5), -14);
    expect(20410, p204((i32)-5), -14);
    expect(20510, p205((i32)-5), -14);
    expect(20610, p206((i32)-5), -14);
    expect(20710, p207((i32)-5), -14);
    expect(20810, p208((i32)-5), -14);
    expect(20910, p209((i32)-5), -14);
    expect(21010, p210((i32)-5), -14);
    expect(21110, p211((i32)-5), -14);
    expect(21210, p212((i32)-5), -14);
    expect(21310, p213((i32)-5), -14);
    expect(21410, p214((i32)-5), -14);
    expect(21510, p215((i32)-5), -14);
    expect(21610, p216((i32)-5), -14);
    expect(21710, p217((i32)-5), -14);
    expect(21810, p218((i32)-5), -14);
    expect(21910, p219((i32)-5), -14);
    expect(22010, p220((i32)-5), -14);
    expect(22110, p221((i32)-5), -14);
    expect(22210, p222((i32)-5), -14);
    expect(22310, p223((i32)-5), -14);
    expect(22410, p224((i32)-5), -14);
    expect(22510, p225((i32)-5), -14);
    expect(22610, p226((i32)-5), -14);
    expect(22710, p227((i32)-5), -14);
    expect(22810, p228((i32)-5), -14);
    expect(22910, p229((i32)-5), -14);
    expect(23010, p230((i32)-5), -14);
    expect(23110, p231((i32)-5), -14);
    expect(23210, p232((i32)-5), -14);
    expect(23310, p233((i32)-5), -14);
    expect(23410, p234((i32)-5), -14);
}

/* The last of the first-position checks. The file-level declarations that follow change the types
   of many of these names, so new first-position calls belong above this point. */
static void uses_1_8(void)
{
    expect(23510, p235((i32)-5), -14);
    expect(23610, p236((i32)-5), -14);
    expect(23710, p237((i32)-5), -14);
    expect(23810, p238((i32)-5), -14);
    expect(23910, p239((i32)-5), -14);
    expect(24010, p240((i32)-5), -14);
    expect(24110, p241((i32)-5), -14);
    expect(24210, p242((i32)-5), -14);
    expect(24310, p243((i32)-5), -14);
    expect(24410, p244((i32)-5), -14);
}

/* Second declarations begin here. Their place between the uses_1 and uses_2 functions is what the
   test depends on: a call sees just the declarations above it, so moving one of these lines
   changes which composite a check exercises. Sequences 20 to 55 are absent, as their second
   declaration was made in the block. */
extern PF p1;
extern PF p2;
extern PF p3;
extern PF p4;
extern PF p5;
extern PF p6;
extern PF p7;
/* This is the first declaration of p8 visible at file level. The PF one in uses_1_1 went out of
   scope with its block, so the type here has no prototype and checks 820 to 1920 cast. */
extern PU p8;
extern PU p9;
extern PU p10;
extern PU p11;
extern PU p12;
extern PU p13;
extern PU p14;
extern PU p15;
extern PU p16;
extern PU p17;
extern PU p18;
extern PU p19;
/* A declaration without extern and without an initializer is a tentative definition: it reserves
   the object, which starts as a null pointer unless an initializer appears elsewhere in the file.
   set_up fills in those that get none. */
i32 (*p56)();
i32 (*p57)();
i32 (*p58)();
i32 (*p59)();
i32 (*p60)();
i32 (*p61)();
i32 (*p62)();
i32 (*p63)();
i32 (*p64)();
i32 (*p65)();
i32 (*p66)();
i32 (*p67)();
/* Tentative definitions with the prototype written out. The unprototyped third declarations that
   some of these get later cannot weaken the type. */
i32 (*p68)(i32);
i32 (*p69)(i32);
i32 (*p70)(i32);
i32 (*p71)(i32);
i32 (*p72)(i32);
i32 (*p73)(i32);
i32 (*p74)(i32);
i32 (*p75)(i32);
i32 (*p76)(i32);
i32 (*p77)(i32);
i32 (*p78)(i32);
i32 (*p79)(i32);
/* Through the typedef the same kind of tentative definition results; the missing extern is what
   separates it from lines such as the one for p1. */
PF p80;
PF p81;
PF p82;
PF p83;
PF p84;
PF p85;
PF p86;
PF p87;
PF p88;
PF p89;
PF p90;
PF p91;
/* The initializer has a prototype but does not lend it to the pointer: the declared type keeps its
   empty parentheses. Calls such as 9220 must therefore cast, even though the value is plainly
   triple. */
i32 (*p92)() = triple;
i32 (*p93)() = triple;
i32 (*p94)() = triple;
i32 (*p95)() = triple;
i32 (*p96)() = triple;
i32 (*p97)() = triple;
i32 (*p98)() = triple;
i32 (*p99)() = triple;
i32 (*p100)() = triple;
i32 (*p101)() = triple;
/* Definition and prototype in one, so from here on these pointers take an uncast argument. */
i32 (*p102)(i32) = triple;
i32 (*p103)(i32) = triple;
i32 (*p104)(i32) = triple;
i32 (*p105)(i32) = triple;
i32 (*p106)(i32) = triple;
i32 (*p107)(i32) = triple;
i32 (*p108)(i32) = triple;
i32 (*p109)(i32) = triple;
i32 (*p110)(i32) = triple;
i32 (*p111)(i32) = triple;
/* An extern declaration after a tentative definition does not undo it; p112 is still defined in
   this file. Two unprototyped types merge into an unprototyped one, so nothing changes for the
   calls. */
extern i32 (*p112)();
extern i32 (*p113)();
extern i32 (*p114)();
extern i32 (*p115)();
extern i32 (*p116)();
extern i32 (*p117)();
extern i32 (*p118)();
extern i32 (*p119)();
extern i32 (*p120)();
extern i32 (*p121)();
extern i32 (*p122)();
extern i32 (*p123)();
/* Here the composite gains something: the pointer was unprototyped at the top of the file and
   takes its parameter list from this line. Check 12410 had to cast, and 12420 does not. */
extern i32 (*p124)(i32);
extern i32 (*p125)(i32);
extern i32 (*p126)(i32);
extern i32 (*p127)(i32);
extern i32 (*p128)(i32);
extern i32 (*p129)(i32);
extern i32 (*p130)(i32);
extern i32 (*p131)(i32);
extern i32 (*p132)(i32);
extern i32 (*p133)(i32);
extern i32 (*p134)(i32);
extern i32 (*p135)(i32);
/* The same gain through the typedef. A compiler has to look through PF to find the parameter list
   that it adds to the earlier type. */
extern PF p136;
extern PF p137;
extern PF p138;
extern PF p139;
extern PF p140;
extern PF p141;
extern PF p142;
extern PF p143;
extern PF p144;
extern PF p145;
extern PF p146;
extern PF p147;
/* PU brings no parameter list, so these stay as they were at the top of the file, and 14820 casts
   just as 14810 did. */
extern PU p148;
extern PU p149;
extern PU p150;
extern PU p151;
extern PU p152;
extern PU p153;
extern PU p154;
extern PU p155;
extern PU p156;
extern PU p157;
extern PU p158;
extern PU p159;
/* A second tentative definition of the same object. In C any number of them in one file merge into
   a single object, so this must not reserve a second pointer or be rejected. Sequences 160 to 195
   are passed over because their second declaration is in a block. */
i32 (*p196)();
i32 (*p197)();
i32 (*p198)();
i32 (*p199)();
i32 (*p200)();
i32 (*p201)();
i32 (*p202)();
i32 (*p203)();
i32 (*p204)();
i32 (*p205)();
i32 (*p206)();
i32 (*p207)();
/* Both a repeated tentative definition and a change of type: the one object now also has the
   parameter list. */
i32 (*p208)(i32);
i32 (*p209)(i32);
i32 (*p210)(i32);
i32 (*p211)(i32);
i32 (*p212)(i32);
i32 (*p213)(i32);
i32 (*p214)(i32);
i32 (*p215)(i32);
i32 (*p216)(i32);
i32 (*p217)(i32);
i32 (*p218)(i32);
i32 (*p219)(i32);
PF p220;
PF p221;
PF p222;
PF p223;
PF p224;
PF p225;
PF p226;
PF p227;
PF p228;
PF p229;
PF p230;
PF p231;
/* The tentative definition at the top of the file becomes a real one here. There is still one
   object and it starts out holding triple, so set_up leaves it alone; if the initializer were
   lost, the calls would go through a null pointer. */
i32 (*p232)() = triple;
i32 (*p233)() = triple;
i32 (*p234)() = triple;
i32 (*p235)() = triple;
i32 (*p236)() = triple;
i32 (*p237)() = triple;
i32 (*p238)() = triple;
i32 (*p239)() = triple;
i32 (*p240)() = triple;
i32 (*p241)() = triple;
/* Initializer and prototype arrive together, so these calls lose their cast from the second
   position on. */
i32 (*p242)(i32) = triple;
i32 (*p243)(i32) = triple;
i32 (*p244)(i32) = triple;

/* The uses_2 functions make the calls that follow each second declaration. Whether an argument is
   cast shows the type that the composite should have at that point: no cast means a prototype is
   expected to be in force. */
static void uses_2_1(void)
{
    expect(120, p1(-5), -14);
    expect(220, p2(-5), -14);
    expect(320, p3(-5), -14);
    expect(420, p4(-5), -14);
    expect(520, p5(-5), -14);
    expect(620, p6(-5), -14);
    expect(720, p7(-5), -14);
    expect(820, p8((i32)-5), -14);
    expect(920, p9((i32)-5), -14);
    expect(1020, p10((i32)-5), -14);
    expect(1120, p11((i32)-5), -14);
    expect(1220, p12((i32)-5), -14);
    expect(1320, p13((i32)-5), -14);
    expect(1420, p14((i32)-5), -14);
    expect(1520, p15((i32)-5), -14);
    expect(1620, p16((i32)-5), -14);
    expect(1720, p17((i32)-5), -14);
    expect(1820, p18((i32)-5), -14);
    expect(1920, p19((i32)-5), -14);
    /* Sequences 20 to 55 had this position checked in their blocks, so the numbers jump from 1920
       to 5620. */
    expect(5620, p56((i32)-5), -14);
    expect(5720, p57((i32)-5), -14);
    expect(5820, p58((i32)-5), -14);
    expect(5920, p59((i32)-5), -14);
    expect(6020, p60((i32)-5), -14);
    expect(6120, p61((i32)-5), -14);
    expect(6220, p62((i32)-5), -14);
    expect(6320, p63((i32)-5), -14);
    expect(6420, p64((i32)-5), -14);
    expect(6520, p65((i32)-5), -14);
    expect(6620, p66((i32)-5), -14);
    expect(6720, p67((i32)-5), -14);
    /* The prototype comes from the tentative definition of p68 just above; its neighbour p67 has
       empty parentheses and so is cast. */
    expect(6820, p68(-5), -14);
    expect(6920, p69(-5), -14);
    expect(7020, p70(-5), -14);
    expect(7120, p71(-5), -14);
    expect(7220, p72(-5), -14);
    expect(7320, p73(-5), -14);
    expect(7420, p74(-5), -14);
    expect(7520, p75(-5), -14);
    expect(7620, p76(-5), -14);
}

/* Runs across four kinds of second declaration: prototyped tentative definitions, unprototyped
   definitions, prototyped definitions, and last the extern declarations of pointers that began
   unprototyped. */
static void uses_2_2(void)
{
    expect(7720, p77(-5), -14);
    expect(7820, p78(-5), -14);
    expect(7920, p79(-5), -14);
    expect(8020, p80(-5), -14);
    expect(8120, p81(-5), -14);
    expect(8220, p82(-5), -14);
    expect(8320, p83(-5), -14);
    expect(8420, p84(-5), -14);
    expect(8520, p85(-5), -14);
    expect(8620, p86(-5), -14);
    expect(8720, p87(-5), -14);
    expect(8820, p88(-5), -14);
    expect(8920, p89(-5), -14);
    expect(9020, p90(-5), -14);
    expect(9120, p91(-5), -14);
    /* Although p92 is defined with triple as its value, the call is compiled from the pointer's
       type alone, and that has no parameter list. */
    expect(9220, p92((i32)-5), -14);
    expect(9320, p93((i32)-5), -14);
    expect(9420, p94((i32)-5), -14);
    expect(9520, p95((i32)-5), -14);
    expect(9620, p96((i32)-5), -14);
    expect(9720, p97((i32)-5), -14);
    expect(9820, p98((i32)-5), -14);
    expect(9920, p99((i32)-5), -14);
    expect(10020, p100((i32)-5), -14);
    expect(10120, p101((i32)-5), -14);
    expect(10220, p102(-5), -14);
    expect(10320, p103(-5), -14);
    expect(10420, p104(-5), -14);
    expect(10520, p105(-5), -14);
    expect(10620, p106(-5), -14);
    expect(10720, p107(-5), -14);
    expect(10820, p108(-5), -14);
    expect(10920, p109(-5), -14);
    expect(11020, p110(-5), -14);
    expect(11120, p111(-5), -14);
    expect(11220, p112((i32)-5), -14);
    expect(11320, p113((i32)-5), -14);
    expect(11420, p114((i32)-5), -14);
    expect(11520, p115((i32)-5), -14);
    expect(11620, p116((i32)-5), -14);
}

/* Of the functions in this group this one shows the gain most directly: the same pointers 124 to
   147 were cast in uses_1_5 and are called with a plain -5 here, since only their second
   declaration gave them a prototype. */
static void uses_2_3(void)
{
    expect(11720, p117((i32)-5), -14);
    expect(11820, p118((i32)-5), -14);
    expect(11920, p119((i32)-5), -14);
    expect(12020, p120((i32)-5), -14);
    expect(12120, p121((i32)-5), -14);
    expect(12220, p122((i32)-5), -14);
    expect(12320, p123((i32)-5), -14);
    expect(12420, p124(-5), -14);
    expect(12520, p125(-5), -14);
    expect(12620, p126(-5), -14);
    expect(12720, p127(-5), -14);
    expect(12820, p128(-5), -14);
    expect(12920, p129(-5), -14);
    expect(13020, p130(-5), -14);
    expect(13120, p131(-5), -14);
    expect(13220, p132(-5), -14);
    expect(13320, p133(-5), -14);
    expect(13420, p134(-5), -14);
    expect(13520, p135(-5), -14);
    expect(13620, p136(-5), -14);
    expect(13720, p137(-5), -14);
    expect(13820, p138(-5), -14);
    expect(13920, p139(-5), -14);
    expect(14020, p140(-5), -14);
    expect(14120, p141(-5), -14);
    expect(14220, p142(-5), -14);
    expect(14320, p143(-5), -14);
    expect(14420, p144(-5), -14);
    expect(14520, p145(-5), -14);
    expect(14620, p146(-5), -14);
    expect(14720, p147(-5), -14);
    /* The cast comes back because sequences 148 to 159 had PU as their second declaration, which
       leaves them without a parameter list. */
    expect(14820, p148((i32)-5), -14);
    expect(14920, p149((i32)-5), -14);
    expect(15020, p150((i32)-5), -14);
    expect(15120, p151((i32)-5), -14);
    expect(15220, p152((i32)-5), -14);
    expect(15320, p153((i32)-5), -14);
    expect(15420, p154((i32)-5), -14);
    expect(15520, p155((i32)-5), -14);
    expect(15620, p156((i32)-5), -14);
}

/* After three calls at file-level types, the second declaration moves into blocks. Unlike the
   blocks of uses_1, these have an earlier file-level declaration in view, the tentative definition
   at the top, and must merge with it across the scope boundary. */
static void uses_2_4(void)
{
    expect(15720, p157((i32)-5), -14);
    expect(15820, p158((i32)-5), -14);
    expect(15920, p159((i32)-5), -14);
    {
        extern i32 (*p160)();
        i32 w16020 = p160((i32)-5);
        expect(16020, w16020, -14);
    }
    {
        extern i32 (*p161)();
        i32 w16120 = p161((i32)-5);
        expect(16120, w16120, -14);
    }
    {
        extern i32 (*p162)();
        i32 w16220 = p162((i32)-5);
        expect(16220, w16220, -14);
    }
    {
        extern i32 (*p163)();
        i32 w16320 = p163((i32)-5);
        expect(16320, w16320, -14);
    }
    {
        extern i32 (*p164)();
        i32 w16420 = p164((i32)-5);
        /* In sequences 164 to 166 the third declaration is in the block too, so the 30 checks are
           made here. With three unprototyped declarations there is no prototype to find, and the
           cast stays. */
        extern i32 (*p164)();
        i32 w16430 = p164((i32)-5);
        expect(16420, w16420, -14);
        expect(16430, w16430, -14);
    }
    {
        extern i32 (*p165)();
        i32 w16520 = p165((i32)-5);
        /* The parameter list turns up only at the third declaration, so within one block the call
           before this line casts and the one after it does not. */
        extern i32 (*p165)(i32);
        i32 w16530 = p165(-5);
        expect(16520, w16520, -14);
        expect(16530, w16530, -14);
    }
    {
        extern i32 (*p166)();
        i32 w16620 = p166((i32)-5);
        /* As in sequence 165, but the prototype arrives through the typedef. */
        extern PF p166;
        i32 w16630 = p166(-5);
        expect(16620, w16620, -14);
        expect(16630, w16630, -14);
    }
    {
        extern i32 (*p167)();
        i32 w16720 = p167((i32)-5);
        expect(16720, w16720, -14);
    }
    {
        extern i32 (*p168)();
        i32 w16820 = p168((i32)-5);
        expect(16820, w16820, -14);
    }
    {
        extern i32 (*p169)();
        i32 w16920 = p169((i32)-5);
        expect(16920, w16920, -14);
    }
    {
        extern i32 (*p170)();
        i32 w17020 = p170((i32)-5);
        expect(17020, w17020, -14);
    }
    {
        extern i32 (*p171)();
        i32 w17120 = p171((i32)-5);
        expect(17120, w17120, -14);
    }
    {
        /* The block's declaration adds the prototype to the unprototyped outer one, but only for
           this block. The file-level type of p172 is unaffected, as check 17230 shows by casting
           again. */
        extern i32 (*p172)(i32);
        i32 w17220 = p172(-5);
        expect(17220, w17220, -14);
    }
    {
        extern i32 (*p173)(i32);
        i32 w17320 = p173(-5);
        expect(17320, w17320, -14);
    }
    {
        extern i32 (*p174)(i32);
        i32 w17420 = p174(-5);
        expect(17420, w17420, -14);
    }
    {
        extern i32 (*p175)(i32);
        i32 w17520 = p175(-5);
        expect(17520, w17520, -14);
    }
    {
        extern i32 (*p176)(i32);
        i32 w17620 = p176(-5);
        /* Two earlier declarations are in view, the unprototyped one at file level and the
           prototyped one just above. The composite must build on the nearer, already merged type;
           going back to the file-level one would lose the parameter list that 17630 needs. */
        extern i32 (*p176)();
        i32 w17630 = p176(-5);
        expect(17620, w17620, -14);
        expect(17630, w17630, -14);
    }
    {
        extern i32 (*p177)(i32);
        i32 w17720 = p177(-5);
        extern i32 (*p177)(i32);
        i32 w17730 = p177(-5);
        expect(17720, w17720, -14);
        expect(17730, w17730, -14);
    }
    {
        extern i32 (*p178)(i32);
        i32 w17820 = p178(-5);
        /* A repeat of the same prototype through the typedef, which should leave the merged type
           as it is. */
        extern PF p178;
        i32 w17830 = p178(-5);
        expect(17820, w17820, -14);
        expect(17830, w17830, -14);
    }
    {
        extern i32 (*p179)(i32);
        i32 w17920 = p179(-5);
        expect(17920, w17920, -14);
    }
    {
        extern i32 (*p180)(i32);
        i32 w18020 = p180(-5);
        expect(18020, w18020, -14);
    }
    {
        extern i32 (*p181)(i32);
        i32 w18120 = p181(-5);
        expect(18120, w18120, -14);
    }
    {
        extern i32 (*p182)(i32);
        i32 w18220 = p182(-5);
        expect(18220, w18220, -14);
    }
    {
        extern i32 (*p183)(i32);
        i32 w18320 = p183(-5);
        expect(18320, w18320, -14);
    }
    {
        /* Sequences 184 to 195 gain the prototype from PF inside the block, the typedef
           counterpart of sequence 172. */
        extern PF p184;
        i32 w18420 = p184(-5);
        expect(18420, w18420, -14);
    }
    {
        extern PF p185;
        i32 w18520 = p185(-5);
        expect(18520, w18520, -14);
    }
    {
        extern PF p186;
        i32 w18620 = p186(-5);
        expect(18620, w18620, -14);
    }
    {
        extern PF p187;
        i32 w18720 = p187(-5);
        expect(18720, w18720, -14);
    }
    {
        extern PF p188;
        i32 w18820 = p188(-5);
        /* The typedef's prototype has to outlast this unprototyped declaration, so the call that
           follows is left uncast. */
        extern i32 (*p188)();
        i32 w18830 = p188(-5);
        expect(18820, w18820, -14);
        expect(18830, w18830, -14);
    }
}

/* Finishes the sequences with a block in second place, up to 195, and returns to pointers whose
   second declaration was a file-level tentative definition. */
static void uses_2_5(void)
{
    {
        extern PF p189;
        i32 w18920 = p189(-5);
        extern i32 (*p189)(i32);
        i32 w18930 = p189(-5);
        expect(18920, w18920, -14);
        expect(18930, w18930, -14);
    }
    {
        extern PF p190;
        i32 w19020 = p190(-5);
        extern PF p190;
        i32 w19030 = p190(-5);
        expect(19020, w19020, -14);
        expect(19030, w19030, -14);
    }
    {
        extern PF p191;
        i32 w19120 = p191(-5);
        expect(19120, w19120, -14);
    }
    {
        extern PF p192;
        i32 w19220 = p192(-5);
        expect(19220, w19220, -14);
    }
    {
        extern PF p193;
        i32 w19320 = p193(-5);
        expect(19320, w19320, -14);
    }
    {
        extern PF p194;
        i32 w19420 = p194(-5);
        expect(19420, w19420, -14);
    }
    {
        extern PF p195;
        i32 w19520 = p195(-5);
        expect(19520, w19520, -14);
    }
    /* Two tentative definitions with empty parentheses leave p196 unprototyped, so the cast is
       still needed. */
    expect(19620, p196((i32)-5), -14);
    expect(19720, p197((i32)-5), -14);
    expect(19820, p198((i32)-5), -14);
    expect(19920, p199((i32)-5), -14);
    expect(20020, p200((i32)-5), -14);
    expect(20120, p201((i32)-5), -14);
    expect(20220, p202((i32)-5), -14);
    expect(20320, p203((i32)-5), -14);
    expect(20420, p204((i32)-5), -14);
    expect(20520, p205((i32)-5), -14);
    expect(20620, p206((i32)-5), -14);
    expect(20720, p207((i32)-5), -14);
    /* From 208 on the second tentative definition supplied the parameter list, either written out
       or through PF. */
    expect(20820, p208(-5), -14);
    expect(20920, p209(-5), -14);
    expect(21020, p210(-5), -14);
    expect(21120, p211(-5), -14);
    expect(21220, p212(-5), -14);
    expect(21320, p213(-5), -14);
    expect(21420, p214(-5), -14);
    expect(21520, p215(-5), -14);
    expect(21620, p216(-5), -14);
    expect(21720, p217(-5), -14);
    expect(21820, p218(-5), -14);
    expect(21920, p219(-5), -14);
    expect(22020, p220(-5), -14);
    expect(22120, p221(-5), -14);
    expect(22220, p222(-5), -14);
    expect(22320, p223(-5), -14);
    expect(22420, p224(-5), -14);
    expect(22520, p225(-5), -14);
    expect(22620, p226(-5), -14);
}

/* Ends the second-position checks. Pointers 232 to 244 hold triple from their initializers and the
   earlier ones from set_up; the calls look the same either way. */
static void uses_2_6(void)
{
    expect(22720, p227(-5), -14);
    expect(22820, p228(-5), -14);
    expect(22920, p229(-5), -14);
    expect(23020, p230(-5), -14);
    expect(23120, p231(-5), -14);
    expect(23220, p232((i32)-5), -14);
    expect(23320, p233((i32)-5), -14);
    expect(23420, p234((i32)-5), -14);
    expect(23520, p235((i32)-5), -14);
    expect(23620, p236((i32)-5), -14);
    expect(23720, p237((i32)-5), -14);
    expect(23820, p238((i32)-5), -14);
    expect(23920, p239((i32)-5), -14);
    expect(24020, p240((i32)-5), -14);
    expect(24120, p241((i32)-5), -14);
    expect(24220, p242(-5), -14);
    expect(24320, p243(-5), -14);
    expect(24420, p244(-5), -14);
}

/* Third declarations begin here, and they must stay below the uses_2 functions. The extern PF line
   for p3 is still visible, so this tentative definition with empty parentheses has a prototyped
   composite type, and check 330 passes a plain -5. */
i32 (*p3)();
i32 (*p4)(i32);
PF p5;
/* Written without parameters, yet p6 keeps the prototype from its earlier file-level declaration.
   Compare p18 below: the same definition after a PU declaration stays unprototyped, and 1830
   casts. */
i32 (*p6)() = triple;
i32 (*p7)(i32) = triple;
extern i32 (*p8)();
/* PU left p9 without a parameter list and this line supplies it, so the cast in 920 is gone in
   930. */
extern i32 (*p9)(i32);
extern PF p10;
extern PU p11;
i32 (*p15)();
i32 (*p16)(i32);
PF p17;
i32 (*p18)() = triple;
i32 (*p19)(i32) = triple;
/* The earlier declarations of p20 were both inside a block, so at file level this is its first one
   and nothing is inherited. Check 2030 casts, although 2010 and 2020 did not. */
extern i32 (*p20)();
extern i32 (*p21)(i32);
extern PF p22;
extern PU p23;
i32 (*p27)();
i32 (*p28)(i32);
PF p29;
i32 (*p30)() = triple;
i32 (*p31)(i32) = triple;
/* Even two prototyped declarations inside the block, as p32 had, do not reach file level; the type
   starts afresh without a parameter list. */
extern i32 (*p32)();
extern i32 (*p33)(i32);
extern PF p34;
extern PU p35;
i32 (*p39)();
i32 (*p40)(i32);
PF p41;
i32 (*p42)() = triple;
i32 (*p43)(i32) = triple;
extern i32 (*p44)();
extern i32 (*p45)(i32);
extern PF p46;
extern PU p47;
i32 (*p51)();
i32 (*p52)(i32);
PF p53;
i32 (*p54)() = triple;
i32 (*p55)(i32) = triple;
/* Sequences 24 to 26, 36 to 38 and 48 to 50 have no line in this list because their third
   declaration was in the block. With p56 the list reaches pointers that already have a file-level
   declaration to merge with. */
extern i32 (*p56)();
extern i32 (*p57)(i32);
extern PF p58;
extern PU p59;
i32 (*p63)();
i32 (*p64)(i32);
PF p65;
i32 (*p66)() = triple;
i32 (*p67)(i32) = triple;
/* The empty parentheses follow a prototyped tentative definition and take nothing away, so 6830
   still passes an uncast argument. */
extern i32 (*p68)();
extern i32 (*p69)(i32);
extern PF p70;
extern PU p71;
i32 (*p75)();
i32 (*p76)(i32);
PF p77;
i32 (*p78)() = triple;
i32 (*p79)(i32) = triple;
extern i32 (*p80)();
extern i32 (*p81)(i32);
extern PF p82;
extern PU p83;
i32 (*p87)();
i32 (*p88)(i32);
PF p89;
i32 (*p90)() = triple;
i32 (*p91)(i32) = triple;
extern i32 (*p92)();
/* The prototype arrives after p93 was already defined with its initializer. A composite type may
   still grow after the definition, and the value stays triple. */
extern i32 (*p93)(i32);
extern PF p94;
extern PU p95;
/* A tentative definition after the real one adds nothing: the object exists and must keep its
   initial value. set_up does not assign p99, so if this line reset it to null the calls would
   fail. */
i32 (*p99)();
i32 (*p100)(i32);
PF p101;
/* The definition above has the parameter list, so this later declaration, which lacks one, leaves
   10230 uncast. */
extern i32 (*p102)();
extern i32 (*p103)(i32);
extern PF p104;
extern PU p105;
i32 (*p109)();
i32 (*p110)(i32);
PF p111;
/* For p112 this is a third unprototyped declaration in a row, while p113 and p114 below get their
   prototype only now. */
extern i32 (*p112)();
extern i32 (*p113)(i32);
extern PF p114;
extern PU p115;
i32 (*p119)();
i32 (*p120)(i32);
PF p121;
i32 (*p122)() = triple;
i32 (*p123)(i32) = triple;
/* The parameter list of p124 came from its second declaration; the first and third have none. The
   composite has to carry it along, which comparing only the first and last types would miss. */
extern i32 (*p124)();
extern i32 (*p125)(i32);
extern PF p126;
extern PU p127;
i32 (*p131)();
i32 (*p132)(i32);
PF p133;
i32 (*p134)() = triple;
i32 (*p135)(i32) = triple;
extern i32 (*p136)();
extern i32 (*p137)(i32);
extern PF p138;
extern PU p139;
i32 (*p143)();
i32 (*p144)(i32);
PF p145;
i32 (*p146)() = triple;
i32 (*p147)(i32) = triple;
extern i32 (*p148)();
extern i32 (*p149)(i32);
extern PF p150;
extern PU p151;
i32 (*p155)();
i32 (*p156)(i32);
PF p157;
i32 (*p158)() = triple;
i32 (*p159)(i32) = triple;
/* The type merged here is that of the tentative definition at the top of the file. What the block
   in uses_2_4 made of p160 is out of scope. */
extern i32 (*p160)();
extern i32 (*p161)(i32);
extern PF p162;
extern PU p163;
i32 (*p167)();
i32 (*p168)(i32);
PF p169;
i32 (*p170)() = triple;
i32 (*p171)(i32) = triple;
/* The block in uses_2_4 gave p172 a prototype, but at file level it has had none, and this line
   gives none either. A compiler that wrote the block's composite back to the outer name would get
   the type wrong here. */
extern i32 (*p172)();
extern i32 (*p173)(i32);
extern PF p174;
extern PU p175;
i32 (*p179)();
i32 (*p180)(i32);
PF p181;
i32 (*p182)() = triple;
i32 (*p183)(i32) = triple;
extern i32 (*p184)();
extern i32 (*p185)(i32);
extern PF p186;
extern PU p187;
i32 (*p191)();
i32 (*p192)(i32);
PF p193;
i32 (*p194)() = triple;
i32 (*p195)(i32) = triple;
/* Two tentative definitions stand before this extern declaration; together the three still
   describe one object without a prototype. */
extern i32 (*p196)();
extern i32 (*p197)(i32);
extern PF p198;
extern PU p199;
i32 (*p203)();
i32 (*p204)(i32);
PF p205;
/* The real definition comes third, after two tentative ones. It decides the starting value for all
   of them, so p206 is not in set_up. */
i32 (*p206)() = triple;
i32 (*p207)(i32) = triple;
extern i32 (*p208)();
extern i32 (*p209)(i32);
extern PF p210;
extern PU p211;
i32 (*p215)();
i32 (*p216)(i32);
PF p217;
i32 (*p218)() = triple;
i32 (*p219)(i32) = triple;
extern i32 (*p220)();
extern i32 (*p221)(i32);
extern PF p222;
extern PU p223;
i32 (*p227)();
i32 (*p228)(i32);
PF p229;
i32 (*p230)() = triple;
i32 (*p231)(i32) = triple;
/* An unprototyped definition followed by unprototyped extern: the type and the value are both as
   the definition left them. */
extern i32 (*p232)();
extern i32 (*p233)(i32);
extern PF p234;
extern PU p235;
i32 (*p239)();
i32 (*p240)(i32);
PF p241;
extern i32 (*p242)();
extern i32 (*p243)(i32);
extern PF p244;

/* The uses_3 functions make the calls that follow each third declaration, with numbers ending in
   30. File-level third declarations are all above this point; those in a block are made on the
   spot and merge with whatever file-level type is in view. */
static void uses_3_1(void)
{
    {
        /* Only the file-level PF declaration of p1 is visible from here; the block in uses_1_1
           ended long before. The merge is between two equal prototypes. */
        extern i32 (*p1)(i32);
        i32 w130 = p1(-5);
        expect(130, w130, -14);
    }
    {
        extern PF p2;
        i32 w230 = p2(-5);
        expect(230, w230, -14);
    }
    /* These five need no cast although p3 and p6 were last declared with empty parentheses,
       because the PF declarations before them still count. */
    expect(330, p3(-5), -14);
    expect(430, p4(-5), -14);
    expect(530, p5(-5), -14);
    expect(630, p6(-5), -14);
    expect(730, p7(-5), -14);
    expect(830, p8((i32)-5), -14);
    expect(930, p9(-5), -14);
    expect(1030, p10(-5), -14);
    expect(1130, p11((i32)-5), -14);
    {
        /* The file-level type of p12 is the unprototyped PU, and this adds no parameter list, so
           the cast remains. */
        extern i32 (*p12)();
        i32 w1230 = p12((i32)-5);
        expect(1230, w1230, -14);
    }
    {
        /* The opposite outcome from p12: the outer type is unprototyped, and the block alone
           provides the parameter list for the call below. */
        extern i32 (*p13)(i32);
        i32 w1330 = p13(-5);
        expect(1330, w1330, -14);
    }
    {
        extern PF p14;
        i32 w1430 = p14(-5);
        expect(1430, w1430, -14);
    }
    expect(1530, p15((i32)-5), -14);
    expect(1630, p16(-5), -14);
    expect(1730, p17(-5), -14);
    expect(1830, p18((i32)-5), -14);
    expect(1930, p19(-5), -14);
    /* The number goes from 2330 to 2730 a few lines down, because sequences 24 to 26 were finished
       inside uses_1_1. */
    expect(2030, p20((i32)-5), -14);
    expect(2130, p21(-5), -14);
    expect(2230, p22(-5), -14);
    expect(2330, p23((i32)-5), -14);
    expect(2730, p27((i32)-5), -14);
    expect(2830, p28(-5), -14);
    expect(2930, p29(-5), -14);
    expect(3030, p30((i32)-5), -14);
    expect(3130, p31(-5), -14);
    expect(3230, p32((i32)-5), -14);
    expect(3330, p33(-5), -14);
    expect(3430, p34(-5), -14);
    expect(3530, p35((i32)-5), -14);
    expect(3930, p39((i32)-5), -14);
    expect(4030, p40(-5), -14);
    expect(4130, p41(-5), -14);
    expect(4230, p42((i32)-5), -14);
    expect(4330, p43(-5), -14);
    expect(4430, p44((i32)-5), -14);
    expect(4530, p45(-5), -14);
    expect(4630, p46(-5), -14);
}

/* Covers 47 and then 51 to 89. The casts stop after p66, since from p67 on every pointer here has
   a prototype from some file-level declaration. */
static void uses_3_2(void)
{
    expect(4730, p47((i32)-5), -14);
    expect(5130, p51((i32)-5), -14);
    expect(5230, p52(-5), -14);
    expect(5330, p53(-5), -14);
    expect(5430, p54((i32)-5), -14);
    expect(5530, p55(-5), -14);
    expect(5630, p56((i32)-5), -14);
    expect(5730, p57(-5), -14);
    expect(5830, p58(-5), -14);
    expect(5930, p59((i32)-5), -14);
    {
        extern i32 (*p60)();
        i32 w6030 = p60((i32)-5);
        expect(6030, w6030, -14);
    }
    {
        extern i32 (*p61)(i32);
        i32 w6130 = p61(-5);
        expect(6130, w6130, -14);
    }
    {
        extern PF p62;
        i32 w6230 = p62(-5);
        expect(6230, w6230, -14);
    }
    expect(6330, p63((i32)-5), -14);
    expect(6430, p64(-5), -14);
    expect(6530, p65(-5), -14);
    expect(6630, p66((i32)-5), -14);
    expect(6730, p67(-5), -14);
    expect(6830, p68(-5), -14);
    expect(6930, p69(-5), -14);
    expect(7030, p70(-5), -14);
    expect(7130, p71(-5), -14);
    {
        /* The nearest declaration has empty parentheses and yet the argument is uncast: the
           prototype comes from the file-level tentative definition of p72. Taking the type from
           the block alone would break this call. */
        extern i32 (*p72)();
        i32 w7230 = p72(-5);
        expect(7230, w7230, -14);
    }
    {
        extern i32 (*p73)(i32);
        i32 w7330 = p73(-5);
        expect(7330, w7330, -14);
    }
    {
        extern PF p74;
        i32 w7430 = p74(-5);
        expect(7430, w7430, -14);
    }
    expect(7530, p75(-5), -14);
    expect(7630, p76(-5), -14);
    expect(7730, p77(-5), -14);
    expect(7830, p78(-5), -14);
    expect(7930, p79(-5), -14);
    expect(8030, p80(-5), -14);
    expect(8130, p81(-5), -14);
    expect(8230, p82(-5), -14);
    expect(8330, p83(-5), -14);
    {
        /* The same test as for p72, with the outer prototype given through PF. */
        extern i32 (*p84)();
        i32 w8430 = p84(-5);
        expect(8430, w8430, -14);
    }
    {
        extern i32 (*p85)(i32);
        i32 w8530 = p85(-5);
        expect(8530, w8530, -14);
    }
    {
        extern PF p86;
        i32 w8630 = p86(-5);
        expect(8630, w8630, -14);
    }
    expect(8730, p87(-5), -14);
    expect(8830, p88(-5), -14);
    expect(8930, p89(-5), -14);
}

/* The pointers 90 to 111 at the start of this function have initializers, so calls up to 11130
   also check that the third declarations left those values in place. */
static void uses_3_3(void)
{
    expect(9030, p90(-5), -14);
    expect(9130, p91(-5), -14);
    expect(9230, p92((i32)-5), -14);
    expect(9330, p93(-5), -14);
    expect(9430, p94(-5), -14);
    expect(9530, p95((i32)-5), -14);
    {
        /* The file-level definition of p96 has an initializer but no parameter list, and the block
           has none either. The cast is needed here and not for p106 below, whose definition is
           prototyped. */
        extern i32 (*p96)();
        i32 w9630 = p96((i32)-5);
        expect(9630, w9630, -14);
    }
    {
        extern i32 (*p97)(i32);
        i32 w9730 = p97(-5);
        expect(9730, w9730, -14);
    }
    {
        extern PF p98;
        i32 w9830 = p98(-5);
        expect(9830, w9830, -14);
    }
    expect(9930, p99((i32)-5), -14);
    expect(10030, p100(-5), -14);
    expect(10130, p101(-5), -14);
    expect(10230, p102(-5), -14);
    expect(10330, p103(-5), -14);
    expect(10430, p104(-5), -14);
    expect(10530, p105(-5), -14);
    {
        extern i32 (*p106)();
        i32 w10630 = p106(-5);
        expect(10630, w10630, -14);
    }
    {
        extern i32 (*p107)(i32);
        i32 w10730 = p107(-5);
        expect(10730, w10730, -14);
    }
    {
        extern PF p108;
        i32 w10830 = p108(-5);
        expect(10830, w10830, -14);
    }
    expect(10930, p109(-5), -14);
    expect(11030, p110(-5), -14);
    expect(11130, p111(-5), -14);
    expect(11230, p112((i32)-5), -14);
    expect(11330, p113(-5), -14);
    expect(11430, p114(-5), -14);
    expect(11530, p115((i32)-5), -14);
    {
        extern i32 (*p116)();
        i32 w11630 = p116((i32)-5);
        expect(11630, w11630, -14);
    }
    {
        extern i32 (*p117)(i32);
        i32 w11730 = p117(-5);
        expect(11730, w11730, -14);
    }
    {
        extern PF p118;
        i32 w11830 = p118(-5);
        expect(11830, w11830, -14);
    }
    expect(11930, p119((i32)-5), -14);
    expect(12030, p120(-5), -14);
    expect(12130, p121(-5), -14);
    expect(12230, p122((i32)-5), -14);
    expect(12330, p123(-5), -14);
    expect(12430, p124(-5), -14);
    expect(12530, p125(-5), -14);
    expect(12630, p126(-5), -14);
    expect(12730, p127(-5), -14);
    {
        /* The file-level type of p128 is itself a composite: empty parentheses at the top of the
           file, then the prototyped extern. The block has to merge with that result, not with the
           first declaration, to keep the parameter list. */
        extern i32 (*p128)();
        i32 w12830 = p128(-5);
        expect(12830, w12830, -14);
    }
    {
        extern i32 (*p129)(i32);
        i32 w12930 = p129(-5);
        expect(12930, w12930, -14);
    }
}

/* Opens with the PF block of sequence 130. The third declarations of 164 to 166 were checked in
   uses_2_4, so the numbers later skip from 16330 to 16730. */
static void uses_3_4(void)
{
    {
        extern PF p130;
        i32 w13030 = p130(-5);
        expect(13030, w13030, -14);
    }
    expect(13130, p131(-5), -14);
    expect(13230, p132(-5), -14);
    expect(13330, p133(-5), -14);
    expect(13430, p134(-5), -14);
    expect(13530, p135(-5), -14);
    expect(13630, p136(-5), -14);
    expect(13730, p137(-5), -14);
    expect(13830, p138(-5), -14);
    expect(13930, p139(-5), -14);
    {
        /* Here the outer prototype came from an extern PF line that followed an unprototyped
           tentative definition, so a typedef and a scope boundary both lie between this
           declaration and the parameter list. */
        extern i32 (*p140)();
        i32 w14030 = p140(-5);
        expect(14030, w14030, -14);
    }
    {
        extern i32 (*p141)(i32);
        i32 w14130 = p141(-5);
        expect(14130, w14130, -14);
    }
    {
        extern PF p142;
        i32 w14230 = p142(-5);
        expect(14230, w14230, -14);
    }
    expect(14330, p143(-5), -14);
    expect(14430, p144(-5), -14);
    expect(14530, p145(-5), -14);
    expect(14630, p146(-5), -14);
    expect(14730, p147(-5), -14);
    expect(14830, p148((i32)-5), -14);
    expect(14930, p149(-5), -14);
    expect(15030, p150(-5), -14);
    expect(15130, p151((i32)-5), -14);
    {
        /* Neither of the file-level declarations of p152 has a parameter list, and this one has
           none, so no composite can supply it. */
        extern i32 (*p152)();
        i32 w15230 = p152((i32)-5);
        expect(15230, w15230, -14);
    }
    {
        extern i32 (*p153)(i32);
        i32 w15330 = p153(-5);
        expect(15330, w15330, -14);
    }
    {
        extern PF p154;
        i32 w15430 = p154(-5);
        expect(15430, w15430, -14);
    }
    expect(15530, p155((i32)-5), -14);
    expect(15630, p156(-5), -14);
    expect(15730, p157(-5), -14);
    expect(15830, p158((i32)-5), -14);
    expect(15930, p159(-5), -14);
    expect(16030, p160((i32)-5), -14);
    expect(16130, p161(-5), -14);
    expect(16230, p162(-5), -14);
    expect(16330, p163((i32)-5), -14);
    expect(16730, p167((i32)-5), -14);
    expect(16830, p168(-5), -14);
    expect(16930, p169(-5), -14);
    expect(17030, p170((i32)-5), -14);
    expect(17130, p171(-5), -14);
    /* The cast confirms that the prototype from the block in uses_2_4, used by 17220, did not leak
       into the file-level type. */
    expect(17230, p172((i32)-5), -14);
}

/* Leaves out 176 to 178 and 188 to 190, whose three declarations were complete in uses_2_4 and
   uses_2_5. */
static void uses_3_5(void)
{
    expect(17330, p173(-5), -14);
    expect(17430, p174(-5), -14);
    expect(17530, p175((i32)-5), -14);
    expect(17930, p179((i32)-5), -14);
    expect(18030, p180(-5), -14);
    expect(18130, p181(-5), -14);
    expect(18230, p182((i32)-5), -14);
    expect(18330, p183(-5), -14);
    /* The typedef counterpart of p172: the PF declaration was confined to its block, so the
       file-level type still lacks a prototype. */
    expect(18430, p184((i32)-5), -14);
    expect(18530, p185(-5), -14);
    expect(18630, p186(-5), -14);
    expect(18730, p187((i32)-5), -14);
    expect(19130, p191((i32)-5), -14);
    expect(19230, p192(-5), -14);
    expect(19330, p193(-5), -14);
    expect(19430, p194((i32)-5), -14);
    expect(19530, p195(-5), -14);
    expect(19630, p196((i32)-5), -14);
    expect(19730, p197(-5), -14);
    expect(19830, p198(-5), -14);
    expect(19930, p199((i32)-5), -14);
    {
        extern i32 (*p200)();
        i32 w20030 = p200((i32)-5);
        expect(20030, w20030, -14);
    }
    {
        extern i32 (*p201)(i32);
        i32 w20130 = p201(-5);
        expect(20130, w20130, -14);
    }
    {
        extern PF p202;
        i32 w20230 = p202(-5);
        expect(20230, w20230, -14);
    }
    expect(20330, p203((i32)-5), -14);
    expect(20430, p204(-5), -14);
    expect(20530, p205(-5), -14);
    expect(20630, p206((i32)-5), -14);
    expect(20730, p207(-5), -14);
    expect(20830, p208(-5), -14);
    expect(20930, p209(-5), -14);
    expect(21030, p210(-5), -14);
    expect(21130, p211(-5), -14);
    {
        /* Two tentative definitions precede this, the second with the prototype. The merged type
           of both is what the block must start from. */
        extern i32 (*p212)();
        i32 w21230 = p212(-5);
        expect(21230, w21230, -14);
    }
    {
        extern i32 (*p213)(i32);
        i32 w21330 = p213(-5);
        expect(21330, w21330, -14);
    }
    {
        extern PF p214;
        i32 w21430 = p214(-5);
        expect(21430, w21430, -14);
    }
    expect(21530, p215(-5), -14);
    expect(21630, p216(-5), -14);
    expect(21730, p217(-5), -14);
    expect(21830, p218(-5), -14);
}

/* The last group, from 219 to 244. Its cast and uncast calls follow the same rule as before: a
   cast appears only where none of the visible declarations has a parameter list. */
static void uses_3_6(void)
{
    expect(21930, p219(-5), -14);
    expect(22030, p220(-5), -14);
    expect(22130, p221(-5), -14);
    expect(22230, p222(-5), -14);
    expect(22330, p223(-5), -14);
    {
        extern i32 (*p224)();
        i32 w22430 = p224(-5);
        expect(22430, w22430, -14);
    }
    {
        extern i32 (*p225)(i32);
        i32 w22530 = p225(-5);
        expect(22530, w22530, -14);
    }
    {
        extern PF p226;
        i32 w22630 = p226(-5);
        expect(22630, w22630, -14);
    }
    expect(22730, p227(-5), -14);
    expect(22830, p228(-5), -14);
    expect(22930, p229(-5), -14);
    expect(23030, p230(-5), -14);
    expect(23130, p231(-5), -14);
    expect(23230, p232((i32)-5), -14);
    expect(23330, p233(-5), -14);
    expect(23430, p234(-5), -14);
    expect(23530, p235((i32)-5), -14);
    {
        /* The outer definition supplies a value but no parameter list, so the merged type is
           unprototyped and the argument is cast. */
        extern i32 (*p236)();
        i32 w23630 = p236((i32)-5);
        expect(23630, w23630, -14);
    }
    {
        extern i32 (*p237)(i32);
        i32 w23730 = p237(-5);
        expect(23730, w23730, -14);
    }
    {
        extern PF p238;
        i32 w23830 = p238(-5);
        expect(23830, w23830, -14);
    }
    expect(23930, p239((i32)-5), -14);
    expect(24030, p240(-5), -14);
    expect(24130, p241(-5), -14);
    expect(24230, p242(-5), -14);
    expect(24330, p243(-5), -14);
    expect(24430, p244(-5), -14);
}

/* Until here these pointers have had only extern declarations, which reserve no storage, and the
   program would not link without a definition. They are tentative definitions placed after the
   last use on purpose: higher up, their prototype would join the composite types that the
   unprototyped calls are there to test. */
i32 (*p1)(i32);
i32 (*p2)(i32);
i32 (*p8)(i32);
i32 (*p9)(i32);
i32 (*p10)(i32);
i32 (*p11)(i32);
i32 (*p12)(i32);
i32 (*p13)(i32);
i32 (*p14)(i32);
i32 (*p20)(i32);
i32 (*p21)(i32);
i32 (*p22)(i32);
i32 (*p23)(i32);
/* For p24, p25 and p26 this is the first declaration at file level at all, as every earlier one
   was in a block. External linkage ties those block names to this object, and the types have to
   agree with it. */
i32 (*p24)(i32);
i32 (*p25)(i32);
i32 (*p26)(i32);
i32 (*p32)(i32);
i32 (*p33)(i32);
i32 (*p34)(i32);
i32 (*p35)(i32);
i32 (*p36)(i32);
i32 (*p37)(i32);
i32 (*p38)(i32);
i32 (*p44)(i32);
i32 (*p45)(i32);
i32 (*p46)(i32);
i32 (*p47)(i32);
i32 (*p48)(i32);
i32 (*p49)(i32);
i32 (*p50)(i32);

/* Gives a value to each pointer that has no initializer, because those start as null. It has to
   stand below the definitions above, since names such as p24 are not in scope at file level before
   them, and it must run before any uses function. */
static void set_up(void)
{
    p1 = triple;
    p2 = triple;
    p3 = triple;
    p4 = triple;
    p5 = triple;
    /* p6 and p7 are left out because their definitions already set them to triple. The same goes
       for the other gaps, such as 18 and 19; assigning them here would hide an initializer that
       had been lost. */
    p8 = triple;
    p9 = triple;
    p10 = triple;
    p11 = triple;
    p12 = triple;
    p13 = triple;
    p14 = triple;
    p15 = triple;
    p16 = triple;
    p17 = triple;
    p20 = triple;
    p21 = triple;
    p22 = triple;
    p23 = triple;
    p24 = triple;
    p25 = triple;
    p26 = triple;
    p27 = triple;
    p28 = triple;
    p29 = triple;
    p32 = triple;
    p33 = triple;
    p34 = triple;
    p35 = triple;
    p36 = triple;
    p37 = triple;
    p38 = triple;
    p39 = triple;
    p40 = triple;
    p41 = triple;
    p44 = triple;
    p45 = triple;
    p46 = triple;
    p47 = triple;
    p48 = triple;
    p49 = triple;
    p50 = triple;
    p51 = triple;
    p52 = triple;
    p53 = triple;
    p56 = triple;
    p57 = triple;
    p58 = triple;
    p59 = triple;
    p60 = triple;
    p61 = triple;
    p62 = triple;
    p63 = triple;
    p64 = triple;
    p65 = triple;
    p68 = triple;
    p69 = triple;
    p70 = triple;
    p71 = triple;
    p72 = triple;
    p73 = triple;
    p74 = triple;
    p75 = triple;
    p76 = triple;
    p77 = triple;
    p80 = triple;
    p81 = triple;
    p82 = triple;
    p83 = triple;
    p84 = triple;
    p85 = triple;
    p86 = triple;
    p87 = triple;
    p88 = triple;
    p89 = triple;
    /* The jump from 89 to 112 passes over 90 to 111, each of which has an initializer in second or
       third place. */
    p112 = triple;
    p113 = triple;
    p114 = triple;
    p115 = triple;
    p116 = triple;
    p117 = triple;
    p118 = triple;
    p119 = triple;
    p120 = triple;
    p121 = triple;
    p124 = triple;
    p125 = triple;
    p126 = triple;
    p127 = triple;
    p128 = triple;
    p129 = triple;
    p130 = triple;
    p131 = triple;
    p132 = triple;
    p133 = triple;
    p136 = triple;
    p137 = triple;
    p138 = triple;
    p139 = triple;
    p140 = triple;
    p141 = triple;
    p142 = triple;
    p143 = triple;
    p144 = triple;
    p145 = triple;
    p148 = triple;
    p149 = triple;
    p150 = triple;
    p151 = triple;
    p152 = triple;
    p153 = triple;
    p154 = triple;
    p155 = triple;
    p156 = triple;
    p157 = triple;
    p160 = triple;
    p161 = triple;
    p162 = triple;
    p163 = triple;
    /* Pointers 164 to 166 were tentatively defined at the top of the file, so they are in scope
       and need just the value, not another definition. */
    p164 = triple;
    p165 = triple;
    p166 = triple;
    p167 = triple;
    p168 = triple;
    p169 = triple;
    p172 = triple;
    p173 = triple;
    p174 = triple;
    p175 = triple;
    p176 = triple;
    p177 = triple;
    p178 = triple;
    p179 = triple;
    p180 = triple;
    p181 = triple;
    p184 = triple;
    p185 = triple;
    p186 = triple;
    p187 = triple;
    p188 = triple;
    p189 = triple;
    p190 = triple;
    p191 = triple;
    p192 = triple;
    p193 = triple;
    p196 = triple;
    p197 = triple;
    p198 = triple;
    p199 = triple;
    p200 = triple;
    p201 = triple;
    p202 = triple;
    p203 = triple;
    p204 = triple;
    p205 = triple;
    p208 = triple;
    p209 = triple;
    p210 = triple;
    p211 = triple;
    p212 = triple;
    p213 = triple;
    p214 = triple;
    p215 = triple;
    p216 = triple;
    p217 = triple;
    p220 = triple;
    p221 = triple;
    p222 = triple;
    p223 = triple;
    p224 = triple;
    p225 = triple;
    p226 = triple;
    p227 = triple;
    p228 = triple;
    /* The list ends at 229 because 230 to 244 are defined with an initializer. A new sequence
       without one must be added here, or its first call goes through a null pointer. */
    p229 = triple;
}

/* Runs the checks by position: after the first, the second and then the third declarations.
   Nothing writes to the pointers after set_up, so the order of the uses functions affects only the
   order of the messages. */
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
    uses_2_6();
    uses_3_1();
    uses_3_2();
    uses_3_3();
    uses_3_4();
    uses_3_5();
    uses_3_6();
    /* Expected to be 732. A smaller number means that some checks did not run, which the failure
       count alone would not show. */
    show("checks", checks);
    /* The outcome is read from the printed counts; the exit status is 0 in either case. */
    show("failures", failures);
    return 0;
}
