/* Every sequence of two and three declarations of a function returning a function pointer (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 2: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

typedef i32 FT(i32);
typedef i32 FU();
/* A call through PF has a prototype in view, so the argument is converted to i32: a plain -5
   arrives as a 32-bit -5 whatever the width of int. In the sequence names of the numbered
   comments, T is a file-level declaration written with this typedef, PF r(void). */
typedef i32 (*PF)(i32);
/* The empty parentheses leave the parameters unstated, so a call through PU applies only the
   default promotions and the caller must pass a value that already has type i32. PU and PF are
   compatible because those promotions leave i32 unchanged; a char or short parameter would make
   them conflict. The whole test rests on this meaning of (), and in a dialect where () means
   (void) many pairs would clash. In the sequence names, U is PU r(). */
typedef i32 (*PU)();
typedef char A4[4];
typedef char AU[];
typedef char R3[3];

/* Counts calls of expect, not functions: each of the 229 sequences is used once after each of its
   three declarations, so the total is 687 when main prints it. */
static i16 checks;
/* Rises at most once per check, so it never exceeds checks and stays 0 when each value matches. */
static i16 failures;

/* The r functions all return this one address, so a single argument and result serve for each use:
   -5 gives -15 + 1 = -14. A negative argument makes a wrong width visible. If a 16-bit -5 reached
   x with a zero upper half, x would be 65531 and the result 196594. */
static i32 triple(i32 x)
{
    return x * 3 + 1;
}

static i32 (*table[2])(i32) = {triple, triple};
static char row[3] = {1, 2, 3};

/* A use whose value is not the one wanted prints its number and the value. */
static void expect(i16 use, i32 got, i32 want)
{
    /* Counted before the comparison, so a failed use is part of the total as well. */
    checks++;
    if (got != want) {
        failures++;
        /* The use number is 100 times the sequence number plus 10 times the place of the
           declaration last read. 110 is sequence 1 after its first declaration, 2630 is sequence
           26 after its third. The largest, 22930, still fits an i16; sequence numbers from 328 on
           would not. */
        show("wrong use", use);
        /* The cast to u32 passes the bit pattern of a negative value: -14 would go out as
           0xFFFFFFF2. The wanted value is not printed, but it is -14 for each use in this program. */
        show_hex32("value", (u32)got);
    }
}

/* 1: P P D */
i32 (*r1())(i32);
/* 2: P P E */
i32 (*r2())(i32);
/* 3: P T N */
i32 (*r3())(i32);
/* 4: P T V */
i32 (*r4())(i32);
/* 5: P T P */
i32 (*r5())(i32);
/* 6: P T T */
i32 (*r6())(i32);
/* 7: P T U */
i32 (*r7())(i32);
/* 8: P T bV */
i32 (*r8())(i32);
/* 9: P T bP */
i32 (*r9())(i32);
/* 10: P T D */
i32 (*r10())(i32);
/* 11: P T E */
i32 (*r11())(i32);
/* 12: P U N */
i32 (*r12())(i32);
/* 13: P U V */
i32 (*r13())(i32);
/* 14: P U P */
i32 (*r14())(i32);
/* 15: P U T */
i32 (*r15())(i32);
/* 16: P U U */
i32 (*r16())(i32);
/* 17: P U bV */
i32 (*r17())(i32);
/* 18: P U bP */
i32 (*r18())(i32);
/* 19: P U D */
i32 (*r19())(i32);
/* 20: P U E */
i32 (*r20())(i32);
/* 21: P bV N */
i32 (*r21())(i32);
/* 22: P bV V */
i32 (*r22())(i32);
/* 23: P bV P */
i32 (*r23())(i32);
/* 24: P bV T */
i32 (*r24())(i32);
/* 25: P bV U */
i32 (*r25())(i32);
/* 26: P bV bV */
i32 (*r26())(i32);
/* 27: P bV bP */
i32 (*r27())(i32);
/* 28: P bV D */
i32 (*r28())(i32);
/* 29: P bV E */
i32 (*r29())(i32);
/* 30: P bP N */
i32 (*r30())(i32);
/* 31: P bP V */
i32 (*r31())(i32);
/* 32: P bP P */
i32 (*r32())(i32);
/* 33: P bP T */
i32 (*r33())(i32);
/* 34: P bP U */
i32 (*r34())(i32);
/* 35: P bP bV */
i32 (*r35())(i32);
/* 36: P bP bP */
i32 (*r36())(i32);
/* 37: P bP D */
i32 (*r37())(i32);
/* 38: P bP E */
i32 (*r38())(i32);
/* 39: P D N */
i32 (*r39())(i32);
/* 40: P D V */
i32 (*r40())(i32);
/* 41: P D P */
i32 (*r41())(i32);
/* 42: P D T */
i32 (*r42())(i32);
/* 43: P D U */
i32 (*r43())(i32);
/* 44: P D bV */
i32 (*r44())(i32);
/* 45: P D bP */
i32 (*r45())(i32);
/* 46: P E N */
i32 (*r46())(i32);
/* 47: P E V */
i32 (*r47())(i32);
/* 48: P E P */
i32 (*r48())(i32);
/* 49: P E T */
i32 (*r49())(i32);
/* 50: P E U */
i32 (*r50())(i32);
/* 51: P E bV */
i32 (*r51())(i32);
/* 52: P E bP */
i32 (*r52())(i32);
/* 53: T N N */
PF r53(void);
/* 54: T N V */
PF r54(void);
/* 55: T N P */
PF r55(void);
/* 56: T N T */
PF r56(void);
/* 57: T N U */
PF r57(void);
/* 58: T N bV */
PF r58(void);
/* 59: T N bP */
PF r59(void);
/* 60: T N D */
PF r60(void);
/* 61: T N E */
PF r61(void);
/* 62: T V N */
PF r62(void);
/* 63: T V V */
PF r63(void);
/* 64: T V P */
PF r64(void);
/* 65: T V T */
PF r65(void);
/* 66: T V U */
PF r66(void);
/* 67: T V bV */
PF r67(void);
/* 68: T V bP */
PF r68(void);
/* 69: T V D */
PF r69(void);
/* 70: T V E */
PF r70(void);
/* 71: T P N */
PF r71(void);
/* 72: T P V */
PF r72(void);
/* 73: T P P */
PF r73(void);
/* 74: T P T */
PF r74(void);
/* 75: T P U */
PF r75(void);
/* 76: T P bV */
PF r76(void);
/* 77: T P bP */
PF r77(void);
/* 78: T P D */
PF r78(void);
/* 79: T P E */
PF r79(void);
/* 80: T T N */
PF r80(void);
/* 81: T T V */
PF r81(void);
/* 82: T T P */
PF r82(void);
/* 83: T T T */
PF r83(void);
/* 84: T T U */
PF r84(void);
/* 85: T T bV */
PF r85(void);
/* 86: T T bP */
PF r86(void);
/* 87: T T D */
PF r87(void);
/* 88: T T E */
PF r88(void);
/* 89: T U N */
PF r89(void);
/* 90: T U V */
PF r90(void);
/* 91: T U P */
PF r91(void);
/* 92: T U T */
PF r92(void);
/* 93: T U U */
PF r93(void);
/* 94: T U bV */
PF r94(void);
/* 95: T U bP */
PF r95(void);
/* 96: T U D */
PF r96(void);
/* 97: T U E */
PF r97(void);
/* 98: T bV N */
PF r98(void);
/* 99: T bV V */
PF r99(void);
/* 100: T bV P */
PF r100(void);
/* 101: T bV T */
PF r101(void);
/* 102: T bV U */
PF r102(void);
/* 103: T bV bV */
PF r103(void);
/* 104: T bV bP */
PF r104(void);
/* 105: T bV D */
PF r105(void);
/* 106: T bV E */
PF r106(void);
/* 107: T bP N */
PF r107(void);
/* 108: T bP V */
PF r108(void);
/* 109: T bP P */
PF r109(void);
/* 110: T bP T */
PF r110(void);
/* 111: T bP U */
PF r111(void);
/* 112: T bP bV */
PF r112(void);
/* 113: T bP bP */
PF r113(void);
/* 114: T bP D */
PF r114(void);
/* 115: T bP E */
PF r115(void);
/* 116: T D N */
PF r116(void);
/* 117: T D V */
PF r117(void);
/* 118: T D P */
PF r118(void);
/* 119: T D T */
PF r119(void);
/* 120: T D U */
PF r120(void);
/* 121: T D bV */
PF r121(void);
/* 122: T D bP */
PF r122(void);
/* 123: T E N */
PF r123(void);
/* 124: T E V */
PF r124(void);
/* 125: T E P */
PF r125(void);
/* 126: T E T */
PF r126(void);
/* 127: T E U */
PF r127(void);
/* 128: T E bV */
PF r128(void);
/* 129: T E bP */
PF r129(void);
/* 130: U N N */
PU r130();
/* 131: U N V */
PU r131();
/* 132: U N P */
PU r132();
/* 133: U N T */
PU r133();
/* 134: U N U */
PU r134();
/* 135: U N bV */
PU r135();
/* 136: U N bP */
PU r136();
/* 137: U N D */
PU r137();
/* 138: U N E */
PU r138();
/* 139: U V N */
PU r139();
/* 140: U V V */
PU r140();
/* 141: U V P */
PU r141();
/* 142: U V T */
PU r142();
/* 143: U V U */
PU r143();
/* 144: U V bV */
PU r144();
/* 145: U V bP */
PU r145();
/* 146: U V D */
PU r146();
/* 147: U V E */
PU r147();
/* 148: U P N */
PU r148();
/* 149: U P V */
PU r149();
/* 150: U P P */
PU r150();
/* 151: U P T */
PU r151();
/* 152: U P U */
PU r152();
/* 153: U P bV */
PU r153();
/* 154: U P bP */
PU r154();
/* 155: U P D */
PU r155();
/* 156: U P E */
PU r156();
/* 157: U T N */
PU r157();
/* 158: U T V */
PU r158();
/* 159: U T P */
PU r159();
/* 160: U T T */
PU r160();
/* 161: U T U */
PU r161();
/* 162: U T bV */
PU r162();
/* 163: U T bP */
PU r163();
/* 164: U T D */
PU r164();
/* 165: U T E */
PU r165();
/* 166: U U N */
PU r166();
/* 167: U U V */
PU r167();
/* 168: U U P */
PU r168();
/* 169: U U T */
PU r169();
/* 170: U U U */
PU r170();
/* 171: U U bV */
PU r171();
/* 172: U U bP */
PU r172();
/* 173: U U D */
PU r173();
/* 174: U U E */
PU r174();
/* 175: U bV N */
PU r175();
/* 176: U bV V */
PU r176();
/* 177: U bV P */
PU r177();
/* 178: U bV T */
PU r178();
/* 179: U bV U */
PU r179();
/* 180: U bV bV */
PU r180();
/* 181: U bV bP */
PU r181();
/* 182: U bV D */
PU r182();
/* 183: U bV E */
PU r183();
/* 184: U bP N */
PU r184();
/* 185: U bP V */
PU r185();
/* 186: U bP P */
PU r186();
/* 187: U bP T */
PU r187();
/* 188: U bP U */
PU r188();
/* 189: U bP bV */
PU r189();
/* 190: U bP bP */
PU r190();
/* 191: U bP D */
PU r191();
/* 192: U bP E */
PU r192();
/* 193: U D N */
PU r193();
/* 194: U D V */
PU r194();
/* 195: U D P */
PU r195();
/* 196: U D T */
PU r196();
/* 197: U D U */
PU r197();
/* 198: U D bV */
PU r198();
/* 199: U D bP */
PU r199();
/* 200: U E N */
PU r200();
/* 201: U E V */
PU r201();
/* 202: U E P */
PU r202();
/* 203: U E T */
PU r203();
/* 204: U E U */
PU r204();
/* 205: U E bV */
PU r205();
/* 206: U E bP */
PU r206();

/* Where the uses_ functions stand is part of the test. A call is checked against the type its name
   has at that point, so the functions named uses_1_ must stay after the first file-level
   declarations and before the second ones. Moving one further down would let it see a later
   composite type and test something else. Sequences 1 to 40 all begin with form P, i32
   (*r())(i32), which states the i32 parameter of the returned pointer. */
static void uses_1_1(void)
{
    /* Two calls in one expression: r1() takes no argument and yields the address of triple, then
       (-5) calls through that pointer. Form P supplies the i32 prototype, so -5 needs no cast. The
       body of r1 comes further down, and only the declaration is needed here. */
    expect(110, r1()(-5), -14);
    expect(210, r2()(-5), -14);
    expect(310, r3()(-5), -14);
    expect(410, r4()(-5), -14);
    expect(510, r5()(-5), -14);
    expect(610, r6()(-5), -14);
    expect(710, r7()(-5), -14);
    expect(810, r8()(-5), -14);
    expect(910, r9()(-5), -14);
    expect(1010, r10()(-5), -14);
    expect(1110, r11()(-5), -14);
    expect(1210, r12()(-5), -14);
    expect(1310, r13()(-5), -14);
    expect(1410, r14()(-5), -14);
    expect(1510, r15()(-5), -14);
    expect(1610, r16()(-5), -14);
    expect(1710, r17()(-5), -14);
    expect(1810, r18()(-5), -14);
    expect(1910, r19()(-5), -14);
    expect(2010, r20()(-5), -14);
    expect(2110, r21()(-5), -14);
    expect(2210, r22()(-5), -14);
    expect(2310, r23()(-5), -14);
    expect(2410, r24()(-5), -14);
    expect(2510, r25()(-5), -14);
    expect(2610, r26()(-5), -14);
    expect(2710, r27()(-5), -14);
    expect(2810, r28()(-5), -14);
    expect(2910, r29()(-5), -14);
    expect(3010, r30()(-5), -14);
    expect(3110, r31()(-5), -14);
    expect(3210, r32()(-5), -14);
    expect(3310, r33()(-5), -14);
    expect(3410, r34()(-5), -14);
    expect(3510, r35()(-5), -14);
    expect(3610, r36()(-5), -14);
    expect(3710, r37()(-5), -14);
    expect(3810, r38()(-5), -14);
    expect(3910, r39()(-5), -14);
    expect(4010, r40()(-5), -14);
}

/* Sequences 41 to 80. The first 12 begin with form P and the rest with form T, which differ in the
   outer parameter list: P leaves it open, T says (void). Calls look the same for both, as r()
   passes nothing either way. */
static void uses_1_2(void)
{
    expect(4110, r41()(-5), -14);
    expect(4210, r42()(-5), -14);
    expect(4310, r43()(-5), -14);
    expect(4410, r44()(-5), -14);
    expect(4510, r45()(-5), -14);
    expect(4610, r46()(-5), -14);
    expect(4710, r47()(-5), -14);
    expect(4810, r48()(-5), -14);
    expect(4910, r49()(-5), -14);
    expect(5010, r50()(-5), -14);
    expect(5110, r51()(-5), -14);
    expect(5210, r52()(-5), -14);
    /* From sequence 53 on, the first declaration is PF r(void). It already states all there is to
       know, both the (void) of the function and the i32 of the returned pointer, so later
       declarations in these sequences can only agree with it, and must not take anything away. */
    expect(5310, r53()(-5), -14);
    expect(5410, r54()(-5), -14);
    expect(5510, r55()(-5), -14);
    expect(5610, r56()(-5), -14);
    expect(5710, r57()(-5), -14);
    expect(5810, r58()(-5), -14);
    expect(5910, r59()(-5), -14);
    expect(6010, r60()(-5), -14);
    expect(6110, r61()(-5), -14);
    expect(6210, r62()(-5), -14);
    expect(6310, r63()(-5), -14);
    expect(6410, r64()(-5), -14);
    expect(6510, r65()(-5), -14);
    expect(6610, r66()(-5), -14);
    expect(6710, r67()(-5), -14);
    expect(6810, r68()(-5), -14);
    expect(6910, r69()(-5), -14);
    expect(7010, r70()(-5), -14);
    expect(7110, r71()(-5), -14);
    expect(7210, r72()(-5), -14);
    expect(7310, r73()(-5), -14);
    expect(7410, r74()(-5), -14);
    expect(7510, r75()(-5), -14);
    expect(7610, r76()(-5), -14);
    expect(7710, r77()(-5), -14);
    expect(7810, r78()(-5), -14);
    expect(7910, r79()(-5), -14);
    expect(8010, r80()(-5), -14);
}

/* Sequences 81 to 120 all begin with PF r(void), so each call here has a full prototype for both
   the function and the pointer it returns. */
static void uses_1_3(void)
{
    expect(8110, r81()(-5), -14);
    expect(8210, r82()(-5), -14);
    expect(8310, r83()(-5), -14);
    expect(8410, r84()(-5), -14);
    expect(8510, r85()(-5), -14);
    expect(8610, r86()(-5), -14);
    expect(8710, r87()(-5), -14);
    expect(8810, r88()(-5), -14);
    expect(8910, r89()(-5), -14);
    expect(9010, r90()(-5), -14);
    expect(9110, r91()(-5), -14);
    expect(9210, r92()(-5), -14);
    expect(9310, r93()(-5), -14);
    expect(9410, r94()(-5), -14);
    expect(9510, r95()(-5), -14);
    expect(9610, r96()(-5), -14);
    expect(9710, r97()(-5), -14);
    expect(9810, r98()(-5), -14);
    expect(9910, r99()(-5), -14);
    expect(10010, r100()(-5), -14);
    expect(10110, r101()(-5), -14);
    expect(10210, r102()(-5), -14);
    expect(10310, r103()(-5), -14);
    expect(10410, r104()(-5), -14);
    expect(10510, r105()(-5), -14);
    expect(10610, r106()(-5), -14);
    expect(10710, r107()(-5), -14);
    expect(10810, r108()(-5), -14);
    expect(10910, r109()(-5), -14);
    expect(11010, r110()(-5), -14);
    expect(11110, r111()(-5), -14);
    expect(11210, r112()(-5), -14);
    expect(11310, r113()(-5), -14);
    expect(11410, r114()(-5), -14);
    expect(11510, r115()(-5), -14);
    expect(11610, r116()(-5), -14);
    expect(11710, r117()(-5), -14);
    expect(11810, r118()(-5), -14);
    expect(11910, r119()(-5), -14);
    expect(12010, r120()(-5), -14);
}

/* Sequences 121 to 160. The first declaration changes from PF to PU at sequence 130, and the way
   the argument is written changes with it. */
static void uses_1_4(void)
{
    expect(12110, r121()(-5), -14);
    expect(12210, r122()(-5), -14);
    expect(12310, r123()(-5), -14);
    expect(12410, r124()(-5), -14);
    expect(12510, r125()(-5), -14);
    expect(12610, r126()(-5), -14);
    expect(12710, r127()(-5), -14);
    expect(12810, r128()(-5), -14);
    expect(12910, r129()(-5), -14);
    /* r130 is known only as PU r130() here, so nothing converts the argument. Without the cast, a
       16-bit int would pass just two bytes where triple reads four. Throughout the program the
       cast marks uses where the composite type has no parameter list for the returned pointer, and
       its absence marks those where one must have survived. */
    expect(13010, r130()((i32)-5), -14);
    expect(13110, r131()((i32)-5), -14);
    expect(13210, r132()((i32)-5), -14);
    expect(13310, r133()((i32)-5), -14);
    expect(13410, r134()((i32)-5), -14);
    expect(13510, r135()((i32)-5), -14);
    expect(13610, r136()((i32)-5), -14);
    expect(13710, r137()((i32)-5), -14);
    expect(13810, r138()((i32)-5), -14);
    expect(13910, r139()((i32)-5), -14);
    expect(14010, r140()((i32)-5), -14);
    expect(14110, r141()((i32)-5), -14);
    expect(14210, r142()((i32)-5), -14);
    expect(14310, r143()((i32)-5), -14);
    expect(14410, r144()((i32)-5), -14);
    expect(14510, r145()((i32)-5), -14);
    expect(14610, r146()((i32)-5), -14);
    expect(14710, r147()((i32)-5), -14);
    expect(14810, r148()((i32)-5), -14);
    expect(14910, r149()((i32)-5), -14);
    expect(15010, r150()((i32)-5), -14);
    expect(15110, r151()((i32)-5), -14);
    expect(15210, r152()((i32)-5), -14);
    expect(15310, r153()((i32)-5), -14);
    expect(15410, r154()((i32)-5), -14);
    expect(15510, r155()((i32)-5), -14);
    expect(15610, r156()((i32)-5), -14);
    expect(15710, r157()((i32)-5), -14);
    expect(15810, r158()((i32)-5), -14);
    expect(15910, r159()((i32)-5), -14);
    expect(16010, r160()((i32)-5), -14);
}

/* Sequences 161 to 200 all begin with PU. The cast is needed even where a later declaration will
   give the parameter, as for r168 or r186, because a declaration has no effect on calls that stand
   before it. */
static void uses_1_5(void)
{
    expect(16110, r161()((i32)-5), -14);
    expect(16210, r162()((i32)-5), -14);
    expect(16310, r163()((i32)-5), -14);
    expect(16410, r164()((i32)-5), -14);
    expect(16510, r165()((i32)-5), -14);
    expect(16610, r166()((i32)-5), -14);
    expect(16710, r167()((i32)-5), -14);
    expect(16810, r168()((i32)-5), -14);
    expect(16910, r169()((i32)-5), -14);
    expect(17010, r170()((i32)-5), -14);
    expect(17110, r171()((i32)-5), -14);
    expect(17210, r172()((i32)-5), -14);
    expect(17310, r173()((i32)-5), -14);
    expect(17410, r174()((i32)-5), -14);
    expect(17510, r175()((i32)-5), -14);
    expect(17610, r176()((i32)-5), -14);
    expect(17710, r177()((i32)-5), -14);
    expect(17810, r178()((i32)-5), -14);
    expect(17910, r179()((i32)-5), -14);
    expect(18010, r180()((i32)-5), -14);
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
    expect(19610, r196()((i32)-5), -14);
    expect(19710, r197()((i32)-5), -14);
    expect(19810, r198()((i32)-5), -14);
    expect(19910, r199()((i32)-5), -14);
    expect(20010, r200()((i32)-5), -14);
}

/* Sequences 201 to 206 finish the group that begins with PU. From 207 on, the first declaration is
   a block's own extern, so declaration and use are found together in a block instead of at file
   level. */
static void uses_1_6(void)
{
    expect(20110, r201()((i32)-5), -14);
    expect(20210, r202()((i32)-5), -14);
    expect(20310, r203()((i32)-5), -14);
    expect(20410, r204()((i32)-5), -14);
    expect(20510, r205()((i32)-5), -14);
    expect(20610, r206()((i32)-5), -14);
    /* 207: bV N N */
    {
        /* This is the first declaration of r207 in the program. It names a function with external
           linkage, but the name and its type are in scope only up to the closing brace. Form bV
           says (void) for the function itself and leaves the returned pointer's parameters open,
           hence the cast in the call. */
        extern i32 (*r207(void))();
        /* The call sits in an initializer and the result is checked afterwards, so the block keeps
           its declarations ahead of its statements, as C90 demands. The digits in the variable's
           name are the use number given to expect. */
        i32 w20710 = r207()((i32)-5);
        expect(20710, w20710, -14);
    }
    /* 208: bV N V */
    {
        extern i32 (*r208(void))();
        i32 w20810 = r208()((i32)-5);
        expect(20810, w20810, -14);
    }
    /* 209: bV N P */
    {
        extern i32 (*r209(void))();
        i32 w20910 = r209()((i32)-5);
        expect(20910, w20910, -14);
    }
    /* 210: bV N T */
    {
        extern i32 (*r210(void))();
        i32 w21010 = r210()((i32)-5);
        expect(21010, w21010, -14);
    }
    /* 211: bV N U */
    {
        extern i32 (*r211(void))();
        i32 w21110 = r211()((i32)-5);
        expect(21110, w21110, -14);
    }
    /* 212: bV N bV */
    {
        extern i32 (*r212(void))();
        i32 w21210 = r212()((i32)-5);
        expect(21210, w21210, -14);
    }
    /* 213: bV N bP */
    {
        extern i32 (*r213(void))();
        i32 w21310 = r213()((i32)-5);
        expect(21310, w21310, -14);
    }
    /* 214: bV N D */
    {
        extern i32 (*r214(void))();
        i32 w21410 = r214()((i32)-5);
        expect(21410, w21410, -14);
    }
    /* 215: bV N E */
    {
        extern i32 (*r215(void))();
        i32 w21510 = r215()((i32)-5);
        expect(21510, w21510, -14);
    }
    /* 216: bV V N */
    {
        extern i32 (*r216(void))();
        i32 w21610 = r216()((i32)-5);
        expect(21610, w21610, -14);
    }
    /* 217: bV V V */
    {
        extern i32 (*r217(void))();
        i32 w21710 = r217()((i32)-5);
        expect(21710, w21710, -14);
    }
    /* 218: bV V P */
    {
        extern i32 (*r218(void))();
        i32 w21810 = r218()((i32)-5);
        expect(21810, w21810, -14);
    }
    /* 219: bV V T */
    {
        extern i32 (*r219(void))();
        i32 w21910 = r219()((i32)-5);
        expect(21910, w21910, -14);
    }
    /* 220: bV V U */
    {
        extern i32 (*r220(void))();
        i32 w22010 = r220()((i32)-5);
        expect(22010, w22010, -14);
    }
    /* 221: bV V bV */
    {
        extern i32 (*r221(void))();
        i32 w22110 = r221()((i32)-5);
        expect(22110, w22110, -14);
    }
    /* 222: bV V bP */
    {
        extern i32 (*r222(void))();
        i32 w22210 = r222()((i32)-5);
        expect(22210, w22210, -14);
    }
    /* 223: bV V D */
    {
        extern i32 (*r223(void))();
        i32 w22310 = r223()((i32)-5);
        expect(22310, w22310, -14);
    }
    /* 224: bV V E */
    {
        extern i32 (*r224(void))();
        i32 w22410 = r224()((i32)-5);
        expect(22410, w22410, -14);
    }
    /* 225: bV P N */
    {
        /* The file-level declaration of r225 further down does state the i32 parameter, but it has
           not been read yet, so this first use needs the cast like the other blocks in this group. */
        extern i32 (*r225(void))();
        i32 w22510 = r225()((i32)-5);
        expect(22510, w22510, -14);
    }
    /* 226: bV P V */
    {
        extern i32 (*r226(void))();
        i32 w22610 = r226()((i32)-5);
        expect(22610, w22610, -14);
    }
    /* 227: bV P P */
    {
        extern i32 (*r227(void))();
        i32 w22710 = r227()((i32)-5);
        expect(22710, w22710, -14);
    }
    /* 228: bV P T */
    {
        extern i32 (*r228(void))();
        i32 w22810 = r228()((i32)-5);
        expect(22810, w22810, -14);
    }
    /* 229: bV P U */
    {
        extern i32 (*r229(void))();
        i32 w22910 = r229()((i32)-5);
        expect(22910, w22910, -14);
    }
}

/* The second declarations begin here. A sequence whose second form is a block's extern (21 to 38,
   98 to 115 and 175 to 192) has no line in this run, as its second declaration stands inside a
   uses_2_ function. Sequences 1 and 2 simply repeat form P, and the composite of two identical
   types is that type. */
i32 (*r1())(i32);
i32 (*r2())(i32);
/* T after P: the earlier form left the function's own list open and gave the i32 of the returned
   pointer, while PF r(void) gives both. The composite takes (void) from here and keeps the i32. */
PF r3(void);
PF r4(void);
PF r5(void);
PF r6(void);
PF r7(void);
PF r8(void);
PF r9(void);
PF r10(void);
PF r11(void);
/* U after P: PU r() states neither parameter list, so it adds nothing. The i32 known from the
   first declaration must survive, and the second uses of r12 to r20 therefore pass a plain -5. */
PU r12();
PU r13();
PU r14();
PU r15();
PU r16();
PU r17();
PU r18();
PU r19();
PU r20();
/* Form D, the definition, as the second of three. The third declaration then names a function
   whose body has already been read, which is allowed as long as the types are compatible. Those
   sequences need no further body at the end, and a second one would be an error. */
i32 (*r39(void))(i32) { return triple; }
i32 (*r40(void))(i32) { return triple; }
i32 (*r41(void))(i32) { return triple; }
i32 (*r42(void))(i32) { return triple; }
i32 (*r43(void))(i32) { return triple; }
i32 (*r44(void))(i32) { return triple; }
i32 (*r45(void))(i32) { return triple; }
/* Form E is a definition whose declarator leaves the returned pointer's parameters open. The i32
   comes from the earlier form P, so calls after this line still convert a plain -5. Returning
   triple is valid since i32 (*)(i32) and i32 (*)() are compatible. */
i32 (*r46(void))() { return triple; }
i32 (*r47(void))() { return triple; }
i32 (*r48(void))() { return triple; }
i32 (*r49(void))() { return triple; }
i32 (*r50(void))() { return triple; }
i32 (*r51(void))() { return triple; }
i32 (*r52(void))() { return triple; }
/* N after T: form N, i32 (*r())(), has both lists empty and is the weakest written-out form.
   Replacing the known type by this one, instead of forming the composite, would lose both (void)
   and i32. */
i32 (*r53())();
i32 (*r54())();
i32 (*r55())();
i32 (*r56())();
i32 (*r57())();
i32 (*r58())();
i32 (*r59())();
i32 (*r60())();
i32 (*r61())();
/* V after T: the (void) is repeated and only the pointer's parameters are left open, so the i32 of
   the typedef form is what the composite has to keep. */
i32 (*r62(void))();
i32 (*r63(void))();
i32 (*r64(void))();
i32 (*r65(void))();
i32 (*r66(void))();
i32 (*r67(void))();
i32 (*r68(void))();
i32 (*r69(void))();
i32 (*r70(void))();
/* P after T turns this round: the i32 is repeated and the function's own list is left open, so
   here it is the (void) that has to be kept. */
i32 (*r71())(i32);
i32 (*r72())(i32);
i32 (*r73())(i32);
i32 (*r74())(i32);
i32 (*r75())(i32);
i32 (*r76())(i32);
i32 (*r77())(i32);
i32 (*r78())(i32);
i32 (*r79())(i32);
/* T after T: the two declarations have the same type, and repeating one at file level is legal for
   a function. */
PF r80(void);
PF r81(void);
PF r82(void);
PF r83(void);
PF r84(void);
PF r85(void);
PF r86(void);
PF r87(void);
PF r88(void);
/* U after T sets the two typedefs against each other. The composite must be formed through the
   pointer, from the function types behind PF and PU, for the i32 to survive. */
PU r89();
PU r90();
PU r91();
PU r92();
PU r93();
PU r94();
PU r95();
PU r96();
PU r97();
/* D after T: the definition spells out the type that the typedef stood for, so written-out and
   typedef forms have to be recognised as the same type. */
i32 (*r116(void))(i32) { return triple; }
i32 (*r117(void))(i32) { return triple; }
i32 (*r118(void))(i32) { return triple; }
i32 (*r119(void))(i32) { return triple; }
i32 (*r120(void))(i32) { return triple; }
i32 (*r121(void))(i32) { return triple; }
i32 (*r122(void))(i32) { return triple; }
/* E after T: the body is read with a declarator that lacks the i32, yet the function's type
   afterwards still has it from PF, and the third declaration meets that fuller type. */
i32 (*r123(void))() { return triple; }
i32 (*r124(void))() { return triple; }
i32 (*r125(void))() { return triple; }
i32 (*r126(void))() { return triple; }
i32 (*r127(void))() { return triple; }
i32 (*r128(void))() { return triple; }
i32 (*r129(void))() { return triple; }
/* N after U: the same type as before, written out instead of named by the typedef. Neither tells
   the pointer's parameters, so the second uses of r130 to r138 keep the cast. */
i32 (*r130())();
i32 (*r131())();
i32 (*r132())();
i32 (*r133())();
i32 (*r134())();
i32 (*r135())();
i32 (*r136())();
i32 (*r137())();
i32 (*r138())();
/* V after U: this settles that the function takes no arguments but says nothing of the pointer's
   parameters. The two lists are independent, so knowing the outer one does not remove the need for
   the cast. */
i32 (*r139(void))();
i32 (*r140(void))();
i32 (*r141(void))();
i32 (*r142(void))();
i32 (*r143(void))();
i32 (*r144(void))();
i32 (*r145(void))();
i32 (*r146(void))();
i32 (*r147(void))();
/* P after U: the i32 parameter appears here for the first time. The first use of r148, number
   14810, passes (i32)-5, while the second, 14820, passes a plain -5 and is right only if the
   composite took the new prototype in. */
i32 (*r148())(i32);
i32 (*r149())(i32);
i32 (*r150())(i32);
i32 (*r151())(i32);
i32 (*r152())(i32);
i32 (*r153())(i32);
i32 (*r154())(i32);
i32 (*r155())(i32);
i32 (*r156())(i32);
/* T after U: both lists become known at once, and from here on calls of r157 to r165 rely on the
   prototype to widen -5. */
PF r157(void);
PF r158(void);
PF r159(void);
PF r160(void);
PF r161(void);
PF r162(void);
PF r163(void);
PF r164(void);
PF r165(void);
/* U after U: two declarations with nothing stated leave nothing stated, so the cast stays in the
   second uses. */
PU r166();
PU r167();
PU r168();
PU r169();
PU r170();
PU r171();
PU r172();
PU r173();
PU r174();
/* D after U: a definition's declarator counts for the composite like any other declaration, so its
   i32 lets the later calls of r193 to r199 drop the cast. */
i32 (*r193(void))(i32) { return triple; }
i32 (*r194(void))(i32) { return triple; }
i32 (*r195(void))(i32) { return triple; }
i32 (*r196(void))(i32) { return triple; }
i32 (*r197(void))(i32) { return triple; }
i32 (*r198(void))(i32) { return triple; }
i32 (*r199(void))(i32) { return triple; }
/* E after U: the body returns triple, which has an i32 parameter, but a function's type comes from
   its declarators and not from what it returns. The pointer's parameters stay unstated and the
   calls that follow still need the cast. */
i32 (*r200(void))() { return triple; }
i32 (*r201(void))() { return triple; }
i32 (*r202(void))() { return triple; }
i32 (*r203(void))() { return triple; }
i32 (*r204(void))() { return triple; }
i32 (*r205(void))() { return triple; }
i32 (*r206(void))() { return triple; }
/* These are the first file-level declarations of r207 onwards. The earlier extern in uses_1_6 went
   out of scope with its block, so it adds nothing to the type seen here. Both still name the same
   function and therefore have to be compatible. */
i32 (*r207())();
i32 (*r208())();
i32 (*r209())();
i32 (*r210())();
i32 (*r211())();
i32 (*r212())();
i32 (*r213())();
i32 (*r214())();
i32 (*r215())();
/* V at file level after the same form in a block. The types are identical, but later calls get
   theirs from this line alone. */
i32 (*r216(void))();
i32 (*r217(void))();
i32 (*r218(void))();
i32 (*r219(void))();
i32 (*r220(void))();
i32 (*r221(void))();
i32 (*r222(void))();
i32 (*r223(void))();
i32 (*r224(void))();
/* P after a block's bV: the file-level type of r225 to r229 has the i32 from its very first
   declaration, so their second uses pass a plain -5 although the first ones had the cast. */
i32 (*r225())(i32);
i32 (*r226())(i32);
i32 (*r227())(i32);
i32 (*r228())(i32);
i32 (*r229())(i32);

/* The uses_2_ functions see two declarations of each name. For sequences 1 to 20 both stand at
   file level. For 21 to 36 the second is an extern inside the block here, so the composite is
   formed with the file-level declaration visible from outside. */
static void uses_2_1(void)
{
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
    expect(1420, r14()(-5), -14);
    expect(1520, r15()(-5), -14);
    expect(1620, r16()(-5), -14);
    expect(1720, r17()(-5), -14);
    expect(1820, r18()(-5), -14);
    expect(1920, r19()(-5), -14);
    expect(2020, r20()(-5), -14);
    {
        /* Taken alone, this extern would leave the pointer's parameters open. The file-level form
           P of r21 is visible here, so the name gets the composite of the two inside the block,
           with (void) from this line and i32 from outside. The plain -5 depends on that. */
        extern i32 (*r21(void))();
        i32 w2120 = r21()(-5);
        expect(2120, w2120, -14);
    }
    {
        extern i32 (*r22(void))();
        i32 w2220 = r22()(-5);
        expect(2220, w2220, -14);
    }
    {
        extern i32 (*r23(void))();
        i32 w2320 = r23()(-5);
        expect(2320, w2320, -14);
    }
    {
        extern i32 (*r24(void))();
        i32 w2420 = r24()(-5);
        expect(2420, w2420, -14);
    }
    {
        extern i32 (*r25(void))();
        i32 w2520 = r25()(-5);
        expect(2520, w2520, -14);
    }
    {
        /* In sequence 26 the second and third declarations are both block externs, so they share
           one block and both uses are made here. Repeating an extern in the same block is allowed
           because the name has linkage. */
        extern i32 (*r26(void))();
        i32 w2620 = r26()(-5);
        /* Standing between the two initializers, this redeclaration affects only the second call:
           2620 is called with two declarations in effect, 2630 with three. The checks wait until
           both calls are made, so no statement comes before a declaration. */
        extern i32 (*r26(void))();
        i32 w2630 = r26()(-5);
        expect(2620, w2620, -14);
        expect(2630, w2630, -14);
    }
    {
        extern i32 (*r27(void))();
        i32 w2720 = r27()(-5);
        /* A different form from the extern above it: that one gave (void), this one gives the i32.
           The composite now joins three declarations, of which two are in this block and one is at
           file level. */
        extern i32 (*r27())(i32);
        i32 w2730 = r27()(-5);
        expect(2720, w2720, -14);
        expect(2730, w2730, -14);
    }
    {
        extern i32 (*r28(void))();
        i32 w2820 = r28()(-5);
        expect(2820, w2820, -14);
    }
    {
        extern i32 (*r29(void))();
        i32 w2920 = r29()(-5);
        expect(2920, w2920, -14);
    }
    {
        /* Form bP leaves the function's own list open and states the pointer's i32, just as the
           file-level declaration of r30 does, so the block adds nothing new here. */
        extern i32 (*r30())(i32);
        i32 w3020 = r30()(-5);
        expect(3020, w3020, -14);
    }
    {
        extern i32 (*r31())(i32);
        i32 w3120 = r31()(-5);
        expect(3120, w3120, -14);
    }
    {
        extern i32 (*r32())(i32);
        i32 w3220 = r32()(-5);
        expect(3220, w3220, -14);
    }
    {
        extern i32 (*r33())(i32);
        i32 w3320 = r33()(-5);
        expect(3320, w3320, -14);
    }
    {
        extern i32 (*r34())(i32);
        i32 w3420 = r34()(-5);
        expect(3420, w3420, -14);
    }
    {
        extern i32 (*r35())(i32);
        i32 w3520 = r35()(-5);
        /* The weaker form comes last in the block. The second call must go on using the i32 given
           by the extern before it and by the file-level declaration. */
        extern i32 (*r35(void))();
        i32 w3530 = r35()(-5);
        expect(3520, w3520, -14);
        expect(3530, w3530, -14);
    }
    {
        extern i32 (*r36())(i32);
        i32 w3620 = r36()(-5);
        extern i32 (*r36())(i32);
        i32 w3630 = r36()(-5);
        expect(3620, w3620, -14);
        expect(3630, w3630, -14);
    }
}

/* Sequences 37 to 76. The last two block externs after form P come first, then names whose second
   declaration is at file level, which need no block. */
static void uses_2_2(void)
{
    {
        extern i32 (*r37())(i32);
        i32 w3720 = r37()(-5);
        expect(3720, w3720, -14);
    }
    {
        extern i32 (*r38())(i32);
        i32 w3820 = r38()(-5);
        expect(3820, w3820, -14);
    }
    /* From r39 to r52 the function has already been defined when it is called, so the type in
       force comes from a plain declaration joined with a definition. */
    expect(3920, r39()(-5), -14);
    expect(4020, r40()(-5), -14);
    expect(4120, r41()(-5), -14);
    expect(4220, r42()(-5), -14);
    expect(4320, r43()(-5), -14);
    expect(4420, r44()(-5), -14);
    expect(4520, r45()(-5), -14);
    /* r46 was defined with a declarator that has no parameter for the pointer. The plain -5 is
       widened only because the first declaration's i32 outlived the definition. */
    expect(4620, r46()(-5), -14);
    expect(4720, r47()(-5), -14);
    expect(4820, r48()(-5), -14);
    expect(4920, r49()(-5), -14);
    expect(5020, r50()(-5), -14);
    expect(5120, r51()(-5), -14);
    expect(5220, r52()(-5), -14);
    /* r53 was declared with PF and then again with both lists empty. The missing cast checks that
       the second, weaker declaration took nothing away. */
    expect(5320, r53()(-5), -14);
    expect(5420, r54()(-5), -14);
    expect(5520, r55()(-5), -14);
    expect(5620, r56()(-5), -14);
    expect(5720, r57()(-5), -14);
    expect(5820, r58()(-5), -14);
    expect(5920, r59()(-5), -14);
    expect(6020, r60()(-5), -14);
    expect(6120, r61()(-5), -14);
    expect(6220, r62()(-5), -14);
    expect(6320, r63()(-5), -14);
    expect(6420, r64()(-5), -14);
    expect(6520, r65()(-5), -14);
    expect(6620, r66()(-5), -14);
    expect(6720, r67()(-5), -14);
    expect(6820, r68()(-5), -14);
    expect(6920, r69()(-5), -14);
    expect(7020, r70()(-5), -14);
    expect(7120, r71()(-5), -14);
    expect(7220, r72()(-5), -14);
    expect(7320, r73()(-5), -14);
    expect(7420, r74()(-5), -14);
    expect(7520, r75()(-5), -14);
    expect(7620, r76()(-5), -14);
}

/* Sequences 77 to 112 all begin with PF r(void), so the i32 is known from the start and no call
   here has a cast, whatever the second declaration leaves out. */
static void uses_2_3(void)
{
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
    expect(9120, r91()(-5), -14);
    expect(9220, r92()(-5), -14);
    expect(9320, r93()(-5), -14);
    expect(9420, r94()(-5), -14);
    expect(9520, r95()(-5), -14);
    expect(9620, r96()(-5), -14);
    expect(9720, r97()(-5), -14);
    {
        /* The typedef form outside meets a written-out extern inside. Hiding the outer type
           instead of joining it would leave r98 without the i32, and on a 16-bit int the argument
           would be too short. */
        extern i32 (*r98(void))();
        i32 w9820 = r98()(-5);
        expect(9820, w9820, -14);
    }
    {
        extern i32 (*r99(void))();
        i32 w9920 = r99()(-5);
        expect(9920, w9920, -14);
    }
    {
        extern i32 (*r100(void))();
        i32 w10020 = r100()(-5);
        expect(10020, w10020, -14);
    }
    {
        extern i32 (*r101(void))();
        i32 w10120 = r101()(-5);
        expect(10120, w10120, -14);
    }
    {
        extern i32 (*r102(void))();
        i32 w10220 = r102()(-5);
        expect(10220, w10220, -14);
    }
    {
        extern i32 (*r103(void))();
        i32 w10320 = r103()(-5);
        /* Same form twice within the block, so the composite stays as it was and 10330 must behave
           just like 10320. */
        extern i32 (*r103(void))();
        i32 w10330 = r103()(-5);
        expect(10320, w10320, -14);
        expect(10330, w10330, -14);
    }
    {
        extern i32 (*r104(void))();
        i32 w10420 = r104()(-5);
        extern i32 (*r104())(i32);
        i32 w10430 = r104()(-5);
        expect(10420, w10420, -14);
        expect(10430, w10430, -14);
    }
    {
        extern i32 (*r105(void))();
        i32 w10520 = r105()(-5);
        expect(10520, w10520, -14);
    }
    {
        extern i32 (*r106(void))();
        i32 w10620 = r106()(-5);
        expect(10620, w10620, -14);
    }
    {
        /* This extern leaves open whether r107 takes arguments, while the visible PF r107(void)
           says it takes none. The composite keeps (void), and r107() with no argument fits. */
        extern i32 (*r107())(i32);
        i32 w10720 = r107()(-5);
        expect(10720, w10720, -14);
    }
    {
        extern i32 (*r108())(i32);
        i32 w10820 = r108()(-5);
        expect(10820, w10820, -14);
    }
    {
        extern i32 (*r109())(i32);
        i32 w10920 = r109()(-5);
        expect(10920, w10920, -14);
    }
    {
        extern i32 (*r110())(i32);
        i32 w11020 = r110()(-5);
        expect(11020, w11020, -14);
    }
    {
        extern i32 (*r111())(i32);
        i32 w11120 = r111()(-5);
        expect(11120, w11120, -14);
    }
    {
        extern i32 (*r112())(i32);
        i32 w11220 = r112()(-5);
        /* The i32 was repeated by the extern above and is left out here, so the last call relies
           on what the earlier two declarations said. */
        extern i32 (*r112(void))();
        i32 w11230 = r112()(-5);
        expect(11220, w11220, -14);
        expect(11230, w11230, -14);
    }
}

/* Sequences 113 to 151. Up to 129 they begin with PF, and from 130 on with PU, so the cast comes
   back in the middle of this function. */
static void uses_2_4(void)
{
    {
        extern i32 (*r113())(i32);
        i32 w11320 = r113()(-5);
        extern i32 (*r113())(i32);
        i32 w11330 = r113()(-5);
        expect(11320, w11320, -14);
        expect(11330, w11330, -14);
    }
    {
        extern i32 (*r114())(i32);
        i32 w11420 = r114()(-5);
        expect(11420, w11420, -14);
    }
    {
        extern i32 (*r115())(i32);
        i32 w11520 = r115()(-5);
        expect(11520, w11520, -14);
    }
    expect(11620, r116()(-5), -14);
    expect(11720, r117()(-5), -14);
    expect(11820, r118()(-5), -14);
    expect(11920, r119()(-5), -14);
    expect(12020, r120()(-5), -14);
    expect(12120, r121()(-5), -14);
    expect(12220, r122()(-5), -14);
    expect(12320, r123()(-5), -14);
    expect(12420, r124()(-5), -14);
    expect(12520, r125()(-5), -14);
    expect(12620, r126()(-5), -14);
    expect(12720, r127()(-5), -14);
    expect(12820, r128()(-5), -14);
    expect(12920, r129()(-5), -14);
    /* r130 to r147 have had PU followed by N or V, neither of which tells the pointer's
       parameters, so the cast is still needed after two declarations. */
    expect(13020, r130()((i32)-5), -14);
    expect(13120, r131()((i32)-5), -14);
    expect(13220, r132()((i32)-5), -14);
    expect(13320, r133()((i32)-5), -14);
    expect(13420, r134()((i32)-5), -14);
    expect(13520, r135()((i32)-5), -14);
    expect(13620, r136()((i32)-5), -14);
    expect(13720, r137()((i32)-5), -14);
    expect(13820, r138()((i32)-5), -14);
    expect(13920, r139()((i32)-5), -14);
    expect(14020, r140()((i32)-5), -14);
    expect(14120, r141()((i32)-5), -14);
    expect(14220, r142()((i32)-5), -14);
    expect(14320, r143()((i32)-5), -14);
    expect(14420, r144()((i32)-5), -14);
    expect(14520, r145()((i32)-5), -14);
    expect(14620, r146()((i32)-5), -14);
    expect(14720, r147()((i32)-5), -14);
    /* With r148 the second declaration is form P, and the cast goes. This is the point where a
       composite that merely kept the first declaration's type would pass an argument of the wrong
       width on a 16-bit int. */
    expect(14820, r148()(-5), -14);
    expect(14920, r149()(-5), -14);
    expect(15020, r150()(-5), -14);
    expect(15120, r151()(-5), -14);
}

/* Sequences 152 to 188 all begin with PU, so here the second declaration alone decides on the
   cast: P, T and bP do without it, U and bV need it. */
static void uses_2_5(void)
{
    expect(15220, r152()(-5), -14);
    expect(15320, r153()(-5), -14);
    expect(15420, r154()(-5), -14);
    expect(15520, r155()(-5), -14);
    expect(15620, r156()(-5), -14);
    expect(15720, r157()(-5), -14);
    expect(15820, r158()(-5), -14);
    expect(15920, r159()(-5), -14);
    expect(16020, r160()(-5), -14);
    expect(16120, r161()(-5), -14);
    expect(16220, r162()(-5), -14);
    expect(16320, r163()(-5), -14);
    expect(16420, r164()(-5), -14);
    expect(16520, r165()(-5), -14);
    expect(16620, r166()((i32)-5), -14);
    expect(16720, r167()((i32)-5), -14);
    expect(16820, r168()((i32)-5), -14);
    expect(16920, r169()((i32)-5), -14);
    expect(17020, r170()((i32)-5), -14);
    expect(17120, r171()((i32)-5), -14);
    expect(17220, r172()((i32)-5), -14);
    expect(17320, r173()((i32)-5), -14);
    expect(17420, r174()((i32)-5), -14);
    {
        /* Neither PU outside nor this extern states the pointer's parameters, so even the
           composite has none and the argument must already be an i32. */
        extern i32 (*r175(void))();
        i32 w17520 = r175()((i32)-5);
        expect(17520, w17520, -14);
    }
    {
        extern i32 (*r176(void))();
        i32 w17620 = r176()((i32)-5);
        expect(17620, w17620, -14);
    }
    {
        extern i32 (*r177(void))();
        i32 w17720 = r177()((i32)-5);
        expect(17720, w17720, -14);
    }
    {
        extern i32 (*r178(void))();
        i32 w17820 = r178()((i32)-5);
        expect(17820, w17820, -14);
    }
    {
        extern i32 (*r179(void))();
        i32 w17920 = r179()((i32)-5);
        expect(17920, w17920, -14);
    }
    {
        extern i32 (*r180(void))();
        i32 w18020 = r180()((i32)-5);
        extern i32 (*r180(void))();
        i32 w18030 = r180()((i32)-5);
        expect(18020, w18020, -14);
        expect(18030, w18030, -14);
    }
    {
        extern i32 (*r181(void))();
        i32 w18120 = r181()((i32)-5);
        /* The type changes in the middle of the block. The call for 18120 stands before this line
           and casts its argument; the one for 18130 stands after it and passes a plain -5, which
           the new i32 prototype converts. */
        extern i32 (*r181())(i32);
        i32 w18130 = r181()(-5);
        expect(18120, w18120, -14);
        expect(18130, w18130, -14);
    }
    {
        extern i32 (*r182(void))();
        i32 w18220 = r182()((i32)-5);
        expect(18220, w18220, -14);
    }
    {
        extern i32 (*r183(void))();
        i32 w18320 = r183()((i32)-5);
        expect(18320, w18320, -14);
    }
    {
        /* The i32 enters through this extern and holds only to the end of the block. The next use
           of r184, in uses_3_5, is outside it and has the cast again. */
        extern i32 (*r184())(i32);
        i32 w18420 = r184()(-5);
        expect(18420, w18420, -14);
    }
    {
        extern i32 (*r185())(i32);
        i32 w18520 = r185()(-5);
        expect(18520, w18520, -14);
    }
    {
        extern i32 (*r186())(i32);
        i32 w18620 = r186()(-5);
        expect(18620, w18620, -14);
    }
    {
        extern i32 (*r187())(i32);
        i32 w18720 = r187()(-5);
        expect(18720, w18720, -14);
    }
    {
        extern i32 (*r188())(i32);
        i32 w18820 = r188()(-5);
        expect(18820, w18820, -14);
    }
}

/* Sequences 189 to 226: the last block externs after PU, then names defined after PU, then those
   whose first declaration was in a block. */
static void uses_2_6(void)
{
    {
        extern i32 (*r189())(i32);
        i32 w18920 = r189()(-5);
        /* This extern does not state the i32, nor does the file-level PU. It comes only from the
           extern just above in the same block, so the composite has to build on that one and not
           on the file-level type alone. */
        extern i32 (*r189(void))();
        i32 w18930 = r189()(-5);
        expect(18920, w18920, -14);
        expect(18930, w18930, -14);
    }
    {
        extern i32 (*r190())(i32);
        i32 w19020 = r190()(-5);
        extern i32 (*r190())(i32);
        i32 w19030 = r190()(-5);
        expect(19020, w19020, -14);
        expect(19030, w19030, -14);
    }
    {
        extern i32 (*r191())(i32);
        i32 w19120 = r191()(-5);
        expect(19120, w19120, -14);
    }
    {
        extern i32 (*r192())(i32);
        i32 w19220 = r192()(-5);
        expect(19220, w19220, -14);
    }
    /* r193 to r199 were defined with form D, which states the i32, so the cast given in their
       first uses is gone. */
    expect(19320, r193()(-5), -14);
    expect(19420, r194()(-5), -14);
    expect(19520, r195()(-5), -14);
    expect(19620, r196()(-5), -14);
    expect(19720, r197()(-5), -14);
    expect(19820, r198()(-5), -14);
    expect(19920, r199()(-5), -14);
    /* r200 to r206 were defined with form E. Being defined is not enough: with the pointer's
       parameters stated nowhere so far, the call still has to supply an i32 itself. */
    expect(20020, r200()((i32)-5), -14);
    expect(20120, r201()((i32)-5), -14);
    expect(20220, r202()((i32)-5), -14);
    expect(20320, r203()((i32)-5), -14);
    expect(20420, r204()((i32)-5), -14);
    expect(20520, r205()((i32)-5), -14);
    expect(20620, r206()((i32)-5), -14);
    /* The type here is that of the single file-level declaration of r207, as its block extern is
       out of scope. Forms N and V leave the cast in place up to r224. */
    expect(20720, r207()((i32)-5), -14);
    expect(20820, r208()((i32)-5), -14);
    expect(20920, r209()((i32)-5), -14);
    expect(21020, r210()((i32)-5), -14);
    expect(21120, r211()((i32)-5), -14);
    expect(21220, r212()((i32)-5), -14);
    expect(21320, r213()((i32)-5), -14);
    expect(21420, r214()((i32)-5), -14);
    expect(21520, r215()((i32)-5), -14);
    expect(21620, r216()((i32)-5), -14);
    expect(21720, r217()((i32)-5), -14);
    expect(21820, r218()((i32)-5), -14);
    expect(21920, r219()((i32)-5), -14);
    expect(22020, r220()((i32)-5), -14);
    expect(22120, r221()((i32)-5), -14);
    expect(22220, r222()((i32)-5), -14);
    expect(22320, r223()((i32)-5), -14);
    expect(22420, r224()((i32)-5), -14);
    expect(22520, r225()(-5), -14);
    expect(22620, r226()(-5), -14);
}

/* The last three sequences of the second round, all with form P at file level and so with a plain
   -5. */
static void uses_2_7(void)
{
    expect(22720, r227()(-5), -14);
    expect(22820, r228()(-5), -14);
    expect(22920, r229()(-5), -14);
}

/* The third declarations begin here, with the definitions of r1 and r2. A number is missing from
   this run when its third form is a block's extern, as for 8, 9, 17 and 18, because that
   declaration is in a uses_ function. */
i32 (*r1(void))(i32) { return triple; }
i32 (*r2(void))() { return triple; }
/* P, T, N: the weakest form comes last, after the type has been completed by the second
   declaration. The composite is formed with the result so far and not with the previous line
   alone. */
i32 (*r3())();
i32 (*r4(void))();
i32 (*r5())(i32);
PF r6(void);
PU r7();
i32 (*r10(void))(i32) { return triple; }
i32 (*r11(void))() { return triple; }
/* P, U, N: only the first of three declarations states the i32, so it has to be carried across two
   that leave it out. */
i32 (*r12())();
i32 (*r13(void))();
i32 (*r14())(i32);
PF r15(void);
PU r16();
i32 (*r19(void))(i32) { return triple; }
i32 (*r20(void))() { return triple; }
/* For r21 to r25 the second declaration was in a block that has ended. The file-level composite is
   formed from the first declaration and this one, as if the block had not been there. */
i32 (*r21())();
i32 (*r22(void))();
i32 (*r23())(i32);
PF r24(void);
PU r25();
i32 (*r28(void))(i32) { return triple; }
i32 (*r29(void))() { return triple; }
i32 (*r30())();
i32 (*r31(void))();
i32 (*r32())(i32);
PF r33(void);
PU r34();
i32 (*r37(void))(i32) { return triple; }
i32 (*r38(void))() { return triple; }
/* r39 already has its body. A declaration after the definition is still joined to its type, and a
   form with empty lists must not weaken it. */
i32 (*r39())();
i32 (*r40(void))();
i32 (*r41())(i32);
PF r42(void);
PU r43();
i32 (*r46())();
i32 (*r47(void))();
i32 (*r48())(i32);
PF r49(void);
PU r50();
i32 (*r53())();
i32 (*r54(void))();
i32 (*r55())(i32);
PF r56(void);
PU r57();
/* T, N, D: a definition that follows a weaker redeclaration. The body must be accepted against the
   composite, which still has all that PF r60(void) said. */
i32 (*r60(void))(i32) { return triple; }
i32 (*r61(void))() { return triple; }
i32 (*r62())();
i32 (*r63(void))();
i32 (*r64())(i32);
PF r65(void);
PU r66();
i32 (*r69(void))(i32) { return triple; }
i32 (*r70(void))() { return triple; }
i32 (*r71())();
i32 (*r72(void))();
i32 (*r73())(i32);
PF r74(void);
PU r75();
i32 (*r78(void))(i32) { return triple; }
i32 (*r79(void))() { return triple; }
i32 (*r80())();
i32 (*r81(void))();
i32 (*r82())(i32);
PF r83(void);
PU r84();
i32 (*r87(void))(i32) { return triple; }
i32 (*r88(void))() { return triple; }
i32 (*r89())();
i32 (*r90(void))();
i32 (*r91())(i32);
PF r92(void);
PU r93();
i32 (*r96(void))(i32) { return triple; }
i32 (*r97(void))() { return triple; }
i32 (*r98())();
i32 (*r99(void))();
i32 (*r100())(i32);
PF r101(void);
PU r102();
i32 (*r105(void))(i32) { return triple; }
i32 (*r106(void))() { return triple; }
i32 (*r107())();
i32 (*r108(void))();
i32 (*r109())(i32);
PF r110(void);
PU r111();
i32 (*r114(void))(i32) { return triple; }
i32 (*r115(void))() { return triple; }
i32 (*r116())();
i32 (*r117(void))();
i32 (*r118())(i32);
PF r119(void);
PU r120();
i32 (*r123())();
i32 (*r124(void))();
i32 (*r125())(i32);
PF r126(void);
PU r127();
i32 (*r130())();
i32 (*r131(void))();
/* U, N, P: the i32 turns up only in the third declaration. Of the group r130 to r134, this one and
   the PF form after it let the last use drop the cast; the other three leave the parameters
   unstated. */
i32 (*r132())(i32);
PF r133(void);
PU r134();
/* The two definitions that end U, N differ only in the pointer's parameter list: D states the i32,
   so use 13730 has no cast, while E does not, so 13830 keeps it. */
i32 (*r137(void))(i32) { return triple; }
i32 (*r138(void))() { return triple; }
i32 (*r139())();
i32 (*r140(void))();
i32 (*r141())(i32);
PF r142(void);
PU r143();
i32 (*r146(void))(i32) { return triple; }
i32 (*r147(void))() { return triple; }
i32 (*r148())();
i32 (*r149(void))();
i32 (*r150())(i32);
PF r151(void);
PU r152();
i32 (*r155(void))(i32) { return triple; }
i32 (*r156(void))() { return triple; }
/* U, T, N: PF in the middle supplied the i32 that PU lacked, and this empty form must not undo it. */
i32 (*r157())();
i32 (*r158(void))();
i32 (*r159())(i32);
PF r160(void);
PU r161();
i32 (*r164(void))(i32) { return triple; }
i32 (*r165(void))() { return triple; }
i32 (*r166())();
i32 (*r167(void))();
i32 (*r168())(i32);
PF r169(void);
PU r170();
i32 (*r173(void))(i32) { return triple; }
i32 (*r174(void))() { return triple; }
i32 (*r175())();
i32 (*r176(void))();
i32 (*r177())(i32);
PF r178(void);
PU r179();
i32 (*r182(void))(i32) { return triple; }
i32 (*r183(void))() { return triple; }
/* U, bP, N: the i32 was stated only inside a block, so at file level r184 has just two
   declarations with open lists. Its last use therefore needs the cast although the one in the
   block did not. */
i32 (*r184())();
i32 (*r185(void))();
i32 (*r186())(i32);
PF r187(void);
PU r188();
i32 (*r191(void))(i32) { return triple; }
i32 (*r192(void))() { return triple; }
i32 (*r193())();
i32 (*r194(void))();
i32 (*r195())(i32);
PF r196(void);
PU r197();
i32 (*r200())();
i32 (*r201(void))();
i32 (*r202())(i32);
PF r203(void);
PU r204();
/* bV, N, N: the two file-level declarations are the same and neither states the parameter, so all
   three uses of r207 have the cast. */
i32 (*r207())();
i32 (*r208(void))();
i32 (*r209())(i32);
PF r210(void);
PU r211();
/* bV, N, D: the first i32 for r214 comes with its definition, so only its third use passes a plain
   -5. */
i32 (*r214(void))(i32) { return triple; }
i32 (*r215(void))() { return triple; }
i32 (*r216())();
i32 (*r217(void))();
i32 (*r218())(i32);
PF r219(void);
PU r220();
i32 (*r223(void))(i32) { return triple; }
i32 (*r224(void))() { return triple; }
/* For r225 to r229 the file-level type has had the i32 since form P in the second place, so none
   of these five third declarations changes how the last call is written. */
i32 (*r225())();
i32 (*r226(void))();
i32 (*r227())(i32);
PF r228(void);
PU r229();

/* The uses_3_ functions stand after the last declarations at file level. Sequences 26, 27, 35 and
   36 are absent between 1 and 44, because their third uses were made in uses_2_1 beside their
   second block externs. */
static void uses_3_1(void)
{
    expect(130, r1()(-5), -14);
    expect(230, r2()(-5), -14);
    expect(330, r3()(-5), -14);
    expect(430, r4()(-5), -14);
    expect(530, r5()(-5), -14);
    expect(630, r6()(-5), -14);
    expect(730, r7()(-5), -14);
    {
        /* P, T, bV: both earlier declarations are at file level and already joined, and the block
           forms its composite with that joined type. The pointer's parameters are left open here,
           so the i32 must come from outside. */
        extern i32 (*r8(void))();
        i32 w830 = r8()(-5);
        expect(830, w830, -14);
    }
    {
        extern i32 (*r9())(i32);
        i32 w930 = r9()(-5);
        expect(930, w930, -14);
    }
    expect(1030, r10()(-5), -14);
    expect(1130, r11()(-5), -14);
    expect(1230, r12()(-5), -14);
    expect(1330, r13()(-5), -14);
    expect(1430, r14()(-5), -14);
    expect(1530, r15()(-5), -14);
    expect(1630, r16()(-5), -14);
    {
        extern i32 (*r17(void))();
        i32 w1730 = r17()(-5);
        expect(1730, w1730, -14);
    }
    {
        extern i32 (*r18())(i32);
        i32 w1830 = r18()(-5);
        expect(1830, w1830, -14);
    }
    expect(1930, r19()(-5), -14);
    expect(2030, r20()(-5), -14);
    expect(2130, r21()(-5), -14);
    expect(2230, r22()(-5), -14);
    expect(2330, r23()(-5), -14);
    expect(2430, r24()(-5), -14);
    expect(2530, r25()(-5), -14);
    expect(2830, r28()(-5), -14);
    expect(2930, r29()(-5), -14);
    expect(3030, r30()(-5), -14);
    expect(3130, r31()(-5), -14);
    expect(3230, r32()(-5), -14);
    expect(3330, r33()(-5), -14);
    expect(3430, r34()(-5), -14);
    expect(3730, r37()(-5), -14);
    expect(3830, r38()(-5), -14);
    expect(3930, r39()(-5), -14);
    expect(4030, r40()(-5), -14);
    expect(4130, r41()(-5), -14);
    expect(4230, r42()(-5), -14);
    expect(4330, r43()(-5), -14);
    {
        extern i32 (*r44(void))();
        i32 w4430 = r44()(-5);
        expect(4430, w4430, -14);
    }
}

/* Sequences 45 to 84, beginning with P up to 52 and with PF after that. Each has the i32 from its
   first declaration, so no call here has a cast. */
static void uses_3_2(void)
{
    {
        extern i32 (*r45())(i32);
        i32 w4530 = r45()(-5);
        expect(4530, w4530, -14);
    }
    expect(4630, r46()(-5), -14);
    expect(4730, r47()(-5), -14);
    expect(4830, r48()(-5), -14);
    expect(4930, r49()(-5), -14);
    expect(5030, r50()(-5), -14);
    {
        /* An extern for r51 after its definition: the name still refers to the defined function,
           and the block's type is joined with the one left by form P and the definition. */
        extern i32 (*r51(void))();
        i32 w5130 = r51()(-5);
        expect(5130, w5130, -14);
    }
    {
        extern i32 (*r52())(i32);
        i32 w5230 = r52()(-5);
        expect(5230, w5230, -14);
    }
    expect(5330, r53()(-5), -14);
    expect(5430, r54()(-5), -14);
    expect(5530, r55()(-5), -14);
    expect(5630, r56()(-5), -14);
    expect(5730, r57()(-5), -14);
    {
        extern i32 (*r58(void))();
        i32 w5830 = r58()(-5);
        expect(5830, w5830, -14);
    }
    {
        extern i32 (*r59())(i32);
        i32 w5930 = r59()(-5);
        expect(5930, w5930, -14);
    }
    expect(6030, r60()(-5), -14);
    expect(6130, r61()(-5), -14);
    expect(6230, r62()(-5), -14);
    expect(6330, r63()(-5), -14);
    expect(6430, r64()(-5), -14);
    expect(6530, r65()(-5), -14);
    expect(6630, r66()(-5), -14);
    {
        extern i32 (*r67(void))();
        i32 w6730 = r67()(-5);
        expect(6730, w6730, -14);
    }
    {
        extern i32 (*r68())(i32);
        i32 w6830 = r68()(-5);
        expect(6830, w6830, -14);
    }
    expect(6930, r69()(-5), -14);
    expect(7030, r70()(-5), -14);
    expect(7130, r71()(-5), -14);
    expect(7230, r72()(-5), -14);
    expect(7330, r73()(-5), -14);
    expect(7430, r74()(-5), -14);
    expect(7530, r75()(-5), -14);
    {
        extern i32 (*r76(void))();
        i32 w7630 = r76()(-5);
        expect(7630, w7630, -14);
    }
    {
        extern i32 (*r77())(i32);
        i32 w7730 = r77()(-5);
        expect(7730, w7730, -14);
    }
    expect(7830, r78()(-5), -14);
    expect(7930, r79()(-5), -14);
    expect(8030, r80()(-5), -14);
    expect(8130, r81()(-5), -14);
    expect(8230, r82()(-5), -14);
    expect(8330, r83()(-5), -14);
    expect(8430, r84()(-5), -14);
}

/* Sequences 85 to 128, all beginning with PF r(void). 103, 104, 112 and 113 are left out, since
   their third uses were made in uses_2_3 and uses_2_4. */
static void uses_3_3(void)
{
    {
        extern i32 (*r85(void))();
        i32 w8530 = r85()(-5);
        expect(8530, w8530, -14);
    }
    {
        extern i32 (*r86())(i32);
        i32 w8630 = r86()(-5);
        expect(8630, w8630, -14);
    }
    expect(8730, r87()(-5), -14);
    expect(8830, r88()(-5), -14);
    expect(8930, r89()(-5), -14);
    expect(9030, r90()(-5), -14);
    expect(9130, r91()(-5), -14);
    expect(9230, r92()(-5), -14);
    expect(9330, r93()(-5), -14);
    {
        extern i32 (*r94(void))();
        i32 w9430 = r94()(-5);
        expect(9430, w9430, -14);
    }
    {
        extern i32 (*r95())(i32);
        i32 w9530 = r95()(-5);
        expect(9530, w9530, -14);
    }
    expect(9630, r96()(-5), -14);
    expect(9730, r97()(-5), -14);
    expect(9830, r98()(-5), -14);
    expect(9930, r99()(-5), -14);
    expect(10030, r100()(-5), -14);
    expect(10130, r101()(-5), -14);
    expect(10230, r102()(-5), -14);
    expect(10530, r105()(-5), -14);
    expect(10630, r106()(-5), -14);
    expect(10730, r107()(-5), -14);
    expect(10830, r108()(-5), -14);
    expect(10930, r109()(-5), -14);
    expect(11030, r110()(-5), -14);
    expect(11130, r111()(-5), -14);
    expect(11430, r114()(-5), -14);
    expect(11530, r115()(-5), -14);
    expect(11630, r116()(-5), -14);
    expect(11730, r117()(-5), -14);
    expect(11830, r118()(-5), -14);
    expect(11930, r119()(-5), -14);
    expect(12030, r120()(-5), -14);
    {
        extern i32 (*r121(void))();
        i32 w12130 = r121()(-5);
        expect(12130, w12130, -14);
    }
    {
        extern i32 (*r122())(i32);
        i32 w12230 = r122()(-5);
        expect(12230, w12230, -14);
    }
    expect(12330, r123()(-5), -14);
    expect(12430, r124()(-5), -14);
    expect(12530, r125()(-5), -14);
    expect(12630, r126()(-5), -14);
    expect(12730, r127()(-5), -14);
    {
        extern i32 (*r128(void))();
        i32 w12830 = r128()(-5);
        expect(12830, w12830, -14);
    }
}

/* Sequences 129 to 168. All but the first begin with PU, so here the cast follows from whether
   either of the two later declarations states the i32. */
static void uses_3_4(void)
{
    {
        extern i32 (*r129())(i32);
        i32 w12930 = r129()(-5);
        expect(12930, w12930, -14);
    }
    /* The five calls of r130 to r134 show the rule side by side. Their third forms are N, V, P, T
       and U in that order: the cast stays for N, V and U and is dropped for P and T. */
    expect(13030, r130()((i32)-5), -14);
    expect(13130, r131()((i32)-5), -14);
    expect(13230, r132()(-5), -14);
    expect(13330, r133()(-5), -14);
    expect(13430, r134()((i32)-5), -14);
    {
        extern i32 (*r135(void))();
        i32 w13530 = r135()((i32)-5);
        expect(13530, w13530, -14);
    }
    {
        /* The block extern is the only declaration of r136 that states the pointer's parameter, so
           the plain -5 is converted on the strength of this line alone. */
        extern i32 (*r136())(i32);
        i32 w13630 = r136()(-5);
        expect(13630, w13630, -14);
    }
    expect(13730, r137()(-5), -14);
    expect(13830, r138()((i32)-5), -14);
    expect(13930, r139()((i32)-5), -14);
    expect(14030, r140()((i32)-5), -14);
    expect(14130, r141()(-5), -14);
    expect(14230, r142()(-5), -14);
    expect(14330, r143()((i32)-5), -14);
    {
        extern i32 (*r144(void))();
        i32 w14430 = r144()((i32)-5);
        expect(14430, w14430, -14);
    }
    {
        extern i32 (*r145())(i32);
        i32 w14530 = r145()(-5);
        expect(14530, w14530, -14);
    }
    expect(14630, r146()(-5), -14);
    expect(14730, r147()((i32)-5), -14);
    expect(14830, r148()(-5), -14);
    expect(14930, r149()(-5), -14);
    expect(15030, r150()(-5), -14);
    expect(15130, r151()(-5), -14);
    expect(15230, r152()(-5), -14);
    {
        /* Here the cast is absent for the opposite reason: this extern says nothing of the
           parameter, but the file-level form P before it did. */
        extern i32 (*r153(void))();
        i32 w15330 = r153()(-5);
        expect(15330, w15330, -14);
    }
    {
        extern i32 (*r154())(i32);
        i32 w15430 = r154()(-5);
        expect(15430, w15430, -14);
    }
    expect(15530, r155()(-5), -14);
    expect(15630, r156()(-5), -14);
    expect(15730, r157()(-5), -14);
    expect(15830, r158()(-5), -14);
    expect(15930, r159()(-5), -14);
    expect(16030, r160()(-5), -14);
    expect(16130, r161()(-5), -14);
    {
        extern i32 (*r162(void))();
        i32 w16230 = r162()(-5);
        expect(16230, w16230, -14);
    }
    {
        extern i32 (*r163())(i32);
        i32 w16330 = r163()(-5);
        expect(16330, w16330, -14);
    }
    expect(16430, r164()(-5), -14);
    expect(16530, r165()(-5), -14);
    expect(16630, r166()((i32)-5), -14);
    expect(16730, r167()((i32)-5), -14);
    expect(16830, r168()(-5), -14);
}

/* Sequences 169 to 212, without 180, 181, 189 and 190, whose third uses were made in uses_2_5 and
   uses_2_6. None of their first declarations states the pointer's parameter. */
static void uses_3_5(void)
{
    expect(16930, r169()(-5), -14);
    expect(17030, r170()((i32)-5), -14);
    {
        extern i32 (*r171(void))();
        i32 w17130 = r171()((i32)-5);
        expect(17130, w17130, -14);
    }
    {
        extern i32 (*r172())(i32);
        i32 w17230 = r172()(-5);
        expect(17230, w17230, -14);
    }
    expect(17330, r173()(-5), -14);
    expect(17430, r174()((i32)-5), -14);
    expect(17530, r175()((i32)-5), -14);
    expect(17630, r176()((i32)-5), -14);
    expect(17730, r177()(-5), -14);
    expect(17830, r178()(-5), -14);
    expect(17930, r179()((i32)-5), -14);
    expect(18230, r182()(-5), -14);
    expect(18330, r183()((i32)-5), -14);
    /* Sequence 184 shows how far a block's declaration reaches. Use 18420, inside the block with
       form bP, passed a plain -5; here only PU and form N are visible, so the cast is back. The
       same goes for r185, r188 and r192. */
    expect(18430, r184()((i32)-5), -14);
    expect(18530, r185()((i32)-5), -14);
    /* r186 and r187 lost their block's i32 too, but their third declarations, forms P and T, state
       it again at file level. */
    expect(18630, r186()(-5), -14);
    expect(18730, r187()(-5), -14);
    expect(18830, r188()((i32)-5), -14);
    expect(19130, r191()(-5), -14);
    expect(19230, r192()((i32)-5), -14);
    expect(19330, r193()(-5), -14);
    expect(19430, r194()(-5), -14);
    expect(19530, r195()(-5), -14);
    expect(19630, r196()(-5), -14);
    expect(19730, r197()(-5), -14);
    {
        /* The i32 comes from the definition of r198, the only one of its three declarations to
           state it. */
        extern i32 (*r198(void))();
        i32 w19830 = r198()(-5);
        expect(19830, w19830, -14);
    }
    {
        extern i32 (*r199())(i32);
        i32 w19930 = r199()(-5);
        expect(19930, w19930, -14);
    }
    expect(20030, r200()((i32)-5), -14);
    expect(20130, r201()((i32)-5), -14);
    expect(20230, r202()(-5), -14);
    expect(20330, r203()(-5), -14);
    expect(20430, r204()((i32)-5), -14);
    {
        /* r205 has been declared with PU, defined with form E and declared again here, and none of
           the three states the parameter, so the cast is needed to the end. */
        extern i32 (*r205(void))();
        i32 w20530 = r205()((i32)-5);
        expect(20530, w20530, -14);
    }
    {
        extern i32 (*r206())(i32);
        i32 w20630 = r206()(-5);
        expect(20630, w20630, -14);
    }
    expect(20730, r207()((i32)-5), -14);
    expect(20830, r208()((i32)-5), -14);
    expect(20930, r209()(-5), -14);
    expect(21030, r210()(-5), -14);
    expect(21130, r211()((i32)-5), -14);
    {
        /* The first and third declarations of r212 are the same extern in two separate blocks. The
           earlier one is out of scope, so the type joined here is the file-level form N, which
           adds no parameter either. */
        extern i32 (*r212(void))();
        i32 w21230 = r212()((i32)-5);
        expect(21230, w21230, -14);
    }
}

/* Sequences 213 to 229, which all began with a block's extern. With two file-level declarations at
   most, the cast goes where one of them, or the extern in the block here, states the i32. */
static void uses_3_6(void)
{
    {
        extern i32 (*r213())(i32);
        i32 w21330 = r213()(-5);
        expect(21330, w21330, -14);
    }
    /* r214 and r215 have the same first two declarations and differ only in the definition: form D
       for r214 gives the i32, form E for r215 does not. */
    expect(21430, r214()(-5), -14);
    expect(21530, r215()((i32)-5), -14);
    expect(21630, r216()((i32)-5), -14);
    expect(21730, r217()((i32)-5), -14);
    expect(21830, r218()(-5), -14);
    expect(21930, r219()(-5), -14);
    expect(22030, r220()((i32)-5), -14);
    {
        extern i32 (*r221(void))();
        i32 w22130 = r221()((i32)-5);
        expect(22130, w22130, -14);
    }
    {
        extern i32 (*r222())(i32);
        i32 w22230 = r222()(-5);
        expect(22230, w22230, -14);
    }
    expect(22330, r223()(-5), -14);
    expect(22430, r224()((i32)-5), -14);
    expect(22530, r225()(-5), -14);
    expect(22630, r226()(-5), -14);
    expect(22730, r227()(-5), -14);
    expect(22830, r228()(-5), -14);
    expect(22930, r229()(-5), -14);
}

/* Bodies for the sequences that had no definition among their three declarations, so that the
   program links. They stand after the last use on purpose: form D states both parameter lists, and
   placed earlier it would complete the composite types that the calls are meant to check. Each r
   function must have exactly one body, so numbers with D or E in their sequence, such as 10 and
   11, are left out. */
i32 (*r3(void))(i32) { return triple; }
i32 (*r4(void))(i32) { return triple; }
i32 (*r5(void))(i32) { return triple; }
i32 (*r6(void))(i32) { return triple; }
i32 (*r7(void))(i32) { return triple; }
i32 (*r8(void))(i32) { return triple; }
i32 (*r9(void))(i32) { return triple; }
i32 (*r12(void))(i32) { return triple; }
i32 (*r13(void))(i32) { return triple; }
i32 (*r14(void))(i32) { return triple; }
i32 (*r15(void))(i32) { return triple; }
i32 (*r16(void))(i32) { return triple; }
i32 (*r17(void))(i32) { return triple; }
i32 (*r18(void))(i32) { return triple; }
i32 (*r21(void))(i32) { return triple; }
i32 (*r22(void))(i32) { return triple; }
i32 (*r23(void))(i32) { return triple; }
i32 (*r24(void))(i32) { return triple; }
i32 (*r25(void))(i32) { return triple; }
/* Sequences 26 and 27 had a single file-level declaration before this, form P, and two externs in
   a block. The body is checked against the file-level type and defines the function that the
   block's calls reach. */
i32 (*r26(void))(i32) { return triple; }
i32 (*r27(void))(i32) { return triple; }
i32 (*r30(void))(i32) { return triple; }
i32 (*r31(void))(i32) { return triple; }
i32 (*r32(void))(i32) { return triple; }
i32 (*r33(void))(i32) { return triple; }
i32 (*r34(void))(i32) { return triple; }
i32 (*r35(void))(i32) { return triple; }
i32 (*r36(void))(i32) { return triple; }
i32 (*r53(void))(i32) { return triple; }
i32 (*r54(void))(i32) { return triple; }
i32 (*r55(void))(i32) { return triple; }
i32 (*r56(void))(i32) { return triple; }
i32 (*r57(void))(i32) { return triple; }
i32 (*r58(void))(i32) { return triple; }
i32 (*r59(void))(i32) { return triple; }
i32 (*r62(void))(i32) { return triple; }
i32 (*r63(void))(i32) { return triple; }
i32 (*r64(void))(i32) { return triple; }
i32 (*r65(void))(i32) { return triple; }
i32 (*r66(void))(i32) { return triple; }
i32 (*r67(void))(i32) { return triple; }
i32 (*r68(void))(i32) { return triple; }
i32 (*r71(void))(i32) { return triple; }
i32 (*r72(void))(i32) { return triple; }
i32 (*r73(void))(i32) { return triple; }
i32 (*r74(void))(i32) { return triple; }
i32 (*r75(void))(i32) { return triple; }
i32 (*r76(void))(i32) { return triple; }
i32 (*r77(void))(i32) { return triple; }
i32 (*r80(void))(i32) { return triple; }
i32 (*r81(void))(i32) { return triple; }
i32 (*r82(void))(i32) { return triple; }
i32 (*r83(void))(i32) { return triple; }
i32 (*r84(void))(i32) { return triple; }
i32 (*r85(void))(i32) { return triple; }
i32 (*r86(void))(i32) { return triple; }
i32 (*r89(void))(i32) { return triple; }
i32 (*r90(void))(i32) { return triple; }
i32 (*r91(void))(i32) { return triple; }
i32 (*r92(void))(i32) { return triple; }
i32 (*r93(void))(i32) { return triple; }
i32 (*r94(void))(i32) { return triple; }
i32 (*r95(void))(i32) { return triple; }
i32 (*r98(void))(i32) { return triple; }
i32 (*r99(void))(i32) { return triple; }
i32 (*r100(void))(i32) { return triple; }
i32 (*r101(void))(i32) { return triple; }
i32 (*r102(void))(i32) { return triple; }
i32 (*r103(void))(i32) { return triple; }
i32 (*r104(void))(i32) { return triple; }
i32 (*r107(void))(i32) { return triple; }
i32 (*r108(void))(i32) { return triple; }
i32 (*r109(void))(i32) { return triple; }
i32 (*r110(void))(i32) { return triple; }
i32 (*r111(void))(i32) { return triple; }
i32 (*r112(void))(i32) { return triple; }
i32 (*r113(void))(i32) { return triple; }
/* For r130 the i32 is stated here for the first time, after its three uses, which is why all of
   them had to cast the argument. */
i32 (*r130(void))(i32) { return triple; }
i32 (*r131(void))(i32) { return triple; }
i32 (*r132(void))(i32) { return triple; }
i32 (*r133(void))(i32) { return triple; }
i32 (*r134(void))(i32) { return triple; }
i32 (*r135(void))(i32) { return triple; }
i32 (*r136(void))(i32) { return triple; }
i32 (*r139(void))(i32) { return triple; }
i32 (*r140(void))(i32) { return triple; }
i32 (*r141(void))(i32) { return triple; }
i32 (*r142(void))(i32) { return triple; }
i32 (*r143(void))(i32) { return triple; }
i32 (*r144(void))(i32) { return triple; }
i32 (*r145(void))(i32) { return triple; }
i32 (*r148(void))(i32) { return triple; }
i32 (*r149(void))(i32) { return triple; }
i32 (*r150(void))(i32) { return triple; }
i32 (*r151(void))(i32) { return triple; }
i32 (*r152(void))(i32) { return triple; }
i32 (*r153(void))(i32) { return triple; }
i32 (*r154(void))(i32) { return triple; }
i32 (*r157(void))(i32) { return triple; }
i32 (*r158(void))(i32) { return triple; }
i32 (*r159(void))(i32) { return triple; }
i32 (*r160(void))(i32) { return triple; }
i32 (*r161(void))(i32) { return triple; }
i32 (*r162(void))(i32) { return triple; }
i32 (*r163(void))(i32) { return triple; }
i32 (*r166(void))(i32) { return triple; }
i32 (*r167(void))(i32) { return triple; }
i32 (*r168(void))(i32) { return triple; }
i32 (*r169(void))(i32) { return triple; }
i32 (*r170(void))(i32) { return triple; }
i32 (*r171(void))(i32) { return triple; }
i32 (*r172(void))(i32) { return triple; }
i32 (*r175(void))(i32) { return triple; }
i32 (*r176(void))(i32) { return triple; }
i32 (*r177(void))(i32) { return triple; }
i32 (*r178(void))(i32) { return triple; }
i32 (*r179(void))(i32) { return triple; }
i32 (*r180(void))(i32) { return triple; }
i32 (*r181(void))(i32) { return triple; }
i32 (*r184(void))(i32) { return triple; }
i32 (*r185(void))(i32) { return triple; }
i32 (*r186(void))(i32) { return triple; }
i32 (*r187(void))(i32) { return triple; }
i32 (*r188(void))(i32) { return triple; }
i32 (*r189(void))(i32) { return triple; }
i32 (*r190(void))(i32) { return triple; }
/* The sequences that began in a block get their bodies last. r207 has external linkage, so the
   call made in uses_1_6, before any file-level declaration, reaches this same function. */
i32 (*r207(void))(i32) { return triple; }
i32 (*r208(void))(i32) { return triple; }
i32 (*r209(void))(i32) { return triple; }
i32 (*r210(void))(i32) { return triple; }
i32 (*r211(void))(i32) { return triple; }
i32 (*r212(void))(i32) { return triple; }
i32 (*r213(void))(i32) { return triple; }
i32 (*r216(void))(i32) { return triple; }
i32 (*r217(void))(i32) { return triple; }
i32 (*r218(void))(i32) { return triple; }
i32 (*r219(void))(i32) { return triple; }
i32 (*r220(void))(i32) { return triple; }
i32 (*r221(void))(i32) { return triple; }
i32 (*r222(void))(i32) { return triple; }
i32 (*r225(void))(i32) { return triple; }
i32 (*r226(void))(i32) { return triple; }
i32 (*r227(void))(i32) { return triple; }
i32 (*r228(void))(i32) { return triple; }
i32 (*r229(void))(i32) { return triple; }

static void set_up(void)
{

}

/* The order of the calls below does not affect what is tested, as the types were fixed by where
   each uses_ function stands in the text. It only sets the order in which wrong uses are printed. */
int main(void)
{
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
    uses_2_7();
    uses_3_1();
    uses_3_2();
    uses_3_3();
    uses_3_4();
    uses_3_5();
    uses_3_6();
    /* A full run gives 687, three for each of 229 sequences. A smaller number means that a uses_
       function was left out of the list above. */
    show("checks", checks);
    show("failures", failures);
    /* The status is 0 whatever the outcome, so a result has to be read from the two printed counts
       and from the lines that expect printed before them. */
    return 0;
}
