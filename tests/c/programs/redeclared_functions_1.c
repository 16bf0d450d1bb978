/* Every sequence of two and three declarations of a function (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 1: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

/* Declares 256 functions over and over, in sequences of two or three forms, and calls each one
   after each declaration in its sequence to see that the compiler gives it the right type at that
   point. File-level declarations come in three rounds, and the uses_1, uses_2 and uses_3 groups
   sit after the first, second and third, so a call sees just the declarations above it and its
   position is part of the test. These functions all compute x * 3 + 1, and each check passes -5
   and wants -14. Results go through expect, which keeps the shared counters that main prints. */
typedef i32 FT(i32);
/* Empty parentheses leave the parameters unspecified, so a function declared through this type is
   called without a prototype, as if i32 f() had been written out. It needs a C dialect that still
   gives empty parentheses this meaning. A function typedef can declare a function but can't define
   one, so the forms that use it have no body. */
typedef i32 FU();
typedef i32 (*PF)(i32);
typedef i32 (*PU)();
typedef char A4[4];
typedef char AU[];
typedef char R3[3];

/* Goes up once per call to expect. The 77 sequences of two give 154 uses and the 179 sequences of
   three give 537, so a full run ends at 691. A different total means that a use was skipped or
   added. */
static i16 checks;
/* Counts wrong uses, not wrong sequences: one sequence can add up to three, one for each of its
   declarations. */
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
    /* Counted before the comparison, so a wrong value is part of the total too and failures can't
       exceed checks. */
    checks++;
    if (got != want) {
        failures++;
        /* The number reads as the sequence, then the position of the declaration just made, then a
           final 0. So 11930 is sequence 119 after its third declaration, and 110 is sequence 1
           after its first. The largest, 25630, fits a signed 16-bit number; a sequence number
           above 327 would not. */
        show("wrong use", use);
        /* The cast keeps the bit pattern. The wanted -14 is FFFFFFF2 in this form, so a lost or
           zeroed upper half shows up at once beside it. */
        show_hex32("value", (u32)got);
    }
}

/* 1: N N */
i32 f1();
/* 2: N P */
i32 f2();
/* 3: N T */
i32 f3();
/* 4: N U */
i32 f4();
/* 5: N bN */
i32 f5();
/* 6: N bP */
i32 f6();
/* 7: N bT */
i32 f7();
/* 8: N D */
i32 f8();
/* 9: N O */
i32 f9();
/* 10: P N */
i32 f10(i32);
/* 11: P P */
i32 f11(i32);
/* 12: P T */
i32 f12(i32);
/* 13: P U */
i32 f13(i32);
/* 14: P bN */
i32 f14(i32);
/* 15: P bP */
i32 f15(i32);
/* 16: P bT */
i32 f16(i32);
/* 17: P D */
i32 f17(i32);
/* 18: P O */
i32 f18(i32);
/* 19: T N */
FT f19;
/* 20: T P */
FT f20;
/* 21: T T */
FT f21;
/* 22: T U */
FT f22;
/* 23: T bN */
FT f23;
/* 24: T bP */
FT f24;
/* 25: T bT */
FT f25;
/* 26: T D */
FT f26;
/* 27: T O */
FT f27;
/* 28: U N */
FU f28;
/* 29: U P */
FU f29;
/* 30: U T */
FU f30;
/* 31: U U */
FU f31;
/* 32: U bN */
FU f32;
/* 33: U bP */
FU f33;
/* 34: U bT */
FU f34;
/* 35: U D */
FU f35;
/* 36: U O */
FU f36;
/* 64: D N */
i32 f64(i32 x) { return x * 3 + 1; }
/* 65: D P */
i32 f65(i32 x) { return x * 3 + 1; }
/* 66: D T */
i32 f66(i32 x) { return x * 3 + 1; }
/* 67: D U */
i32 f67(i32 x) { return x * 3 + 1; }
/* 68: D bN */
i32 f68(i32 x) { return x * 3 + 1; }
/* 69: D bP */
i32 f69(i32 x) { return x * 3 + 1; }
/* 70: D bT */
i32 f70(i32 x) { return x * 3 + 1; }
/* 71: O N */
i32 f71(x) i32 x; { return x * 3 + 1; }
/* 72: O P */
i32 f72(x) i32 x; { return x * 3 + 1; }
/* 73: O T */
i32 f73(x) i32 x; { return x * 3 + 1; }
/* 74: O U */
i32 f74(x) i32 x; { return x * 3 + 1; }
/* 75: O bN */
i32 f75(x) i32 x; { return x * 3 + 1; }
/* 76: O bP */
i32 f76(x) i32 x; { return x * 3 + 1; }
/* 77: O bT */
i32 f77(x) i32 x; { return x * 3 + 1; }
/* 78: N N N */
i32 f78();
/* 79: N N P */
i32 f79();
/* 80: N N T */
i32 f80();
/* 81: N N U */
i32 f81();
/* 82: N N bN */
i32 f82();
/* 83: N N bP */
i32 f83();
/* 84: N N bT */
i32 f84();
/* 85: N N D */
i32 f85();
/* 86: N N O */
i32 f86();
/* 87: N P N */
i32 f87();
/* 88: N P P */
i32 f88();
/* 89: N P T */
i32 f89();
/* 90: N P U */
i32 f90();
/* 91: N P bN */
i32 f91();
/* 92: N P bP */
i32 f92();
/* 93: N P bT */
i32 f93();
/* 94: N P D */
i32 f94();
/* 95: N P O */
i32 f95();
/* 96: N T N */
i32 f96();
/* 97: N T P */
i32 f97();
/* 98: N T T */
i32 f98();
/* 99: N T U */
i32 f99();
/* 100: N T bN */
i32 f100();
/* 101: N T bP */
i32 f101();
/* 102: N T bT */
i32 f102();
/* 103: N T D */
i32 f103();
/* 104: N T O */
i32 f104();
/* 105: N U N */
i32 f105();
/* 106: N U P */
i32 f106();
/* 107: N U T */
i32 f107();
/* 108: N U U */
i32 f108();
/* 109: N U bN */
i32 f109();
/* 110: N U bP */
i32 f110();
/* 111: N U bT */
i32 f111();
/* 112: N U D */
i32 f112();
/* 113: N U O */
i32 f113();
/* 114: N bN N */
i32 f114();
/* 115: N bN P */
i32 f115();
/* 116: N bN T */
i32 f116();
/* 117: N bN U */
i32 f117();
/* 118: N bN bN */
i32 f118();
/* 119: N bN bP */
i32 f119();
/* 120: N bN bT */
i32 f120();
/* 121: N bN D */
i32 f121();
/* 122: N bN O */
i32 f122();
/* 123: N bP N */
i32 f123();
/* 124: N bP P */
i32 f124();
/* 125: N bP T */
i32 f125();
/* 126: N bP U */
i32 f126();
/* 127: N bP bN */
i32 f127();
/* 128: N bP bP */
i32 f128();
/* 129: N bP bT */
i32 f129();
/* 130: N bP D */
i32 f130();
/* 131: N bP O */
i32 f131();
/* 132: N bT N */
i32 f132();
/* 133: N bT P */
i32 f133();
/* 134: N bT T */
i32 f134();
/* 135: N bT U */
i32 f135();
/* 136: N bT bN */
i32 f136();
/* 137: N bT bP */
i32 f137();
/* 138: N bT bT */
i32 f138();
/* 139: N bT D */
i32 f139();
/* 140: N bT O */
i32 f140();
/* 141: N D N */
i32 f141();
/* 142: N D P */
i32 f142();
/* 143: N D T */
i32 f143();
/* 144: N D U */
i32 f144();
/* 145: N D bN */
i32 f145();
/* 146: N D bP */
i32 f146();
/* 147: N D bT */
i32 f147();
/* 148: N O N */
i32 f148();
/* 149: N O P */
i32 f149();
/* 150: N O T */
i32 f150();
/* 151: N O U */
i32 f151();
/* 152: N O bN */
i32 f152();
/* 153: N O bP */
i32 f153();
/* 154: N O bT */
i32 f154();
/* 155: P N N */
i32 f155(i32);
/* 156: P N P */
i32 f156(i32);
/* 157: P N T */
i32 f157(i32);
/* 158: P N U */
i32 f158(i32);
/* 159: P N bN */
i32 f159(i32);
/* 160: P N bP */
i32 f160(i32);
/* 161: P N bT */
i32 f161(i32);
/* 162: P N D */
i32 f162(i32);
/* 163: P N O */
i32 f163(i32);
/* 164: P P N */
i32 f164(i32);
/* 165: P P P */
i32 f165(i32);
/* 166: P P T */
i32 f166(i32);
/* 167: P P U */
i32 f167(i32);
/* 168: P P bN */
i32 f168(i32);
/* 169: P P bP */
i32 f169(i32);
/* 170: P P bT */
i32 f170(i32);
/* 171: P P D */
i32 f171(i32);
/* 172: P P O */
i32 f172(i32);
/* 173: P T N */
i32 f173(i32);
/* 174: P T P */
i32 f174(i32);
/* 175: P T T */
i32 f175(i32);
/* 176: P T U */
i32 f176(i32);
/* 177: P T bN */
i32 f177(i32);
/* 178: P T bP */
i32 f178(i32);
/* 179: P T bT */
i32 f179(i32);
/* 180: P T D */
i32 f180(i32);
/* 181: P T O */
i32 f181(i32);
/* 182: P U N */
i32 f182(i32);
/* 183: P U P */
i32 f183(i32);
/* 184: P U T */
i32 f184(i32);
/* 185: P U U */
i32 f185(i32);
/* 186: P U bN */
i32 f186(i32);
/* 187: P U bP */
i32 f187(i32);
/* 188: P U bT */
i32 f188(i32);
/* 189: P U D */
i32 f189(i32);
/* 190: P U O */
i32 f190(i32);
/* 191: P bN N */
i32 f191(i32);
/* 192: P bN P */
i32 f192(i32);
/* 193: P bN T */
i32 f193(i32);
/* 194: P bN U */
i32 f194(i32);
/* 195: P bN bN */
i32 f195(i32);
/* 196: P bN bP */
i32 f196(i32);
/* 197: P bN bT */
i32 f197(i32);
/* 198: P bN D */
i32 f198(i32);
/* 199: P bN O */
i32 f199(i32);
/* 200: P bP N */
i32 f200(i32);
/* 201: P bP P */
i32 f201(i32);
/* 202: P bP T */
i32 f202(i32);
/* 203: P bP U */
i32 f203(i32);
/* 204: P bP bN */
i32 f204(i32);
/* 205: P bP bP */
i32 f205(i32);
/* 206: P bP bT */
i32 f206(i32);
/* 207: P bP D */
i32 f207(i32);
/* 208: P bP O */
i32 f208(i32);
/* 209: P bT N */
i32 f209(i32);
/* 210: P bT P */
i32 f210(i32);
/* 211: P bT T */
i32 f211(i32);
/* 212: P bT U */
i32 f212(i32);
/* 213: P bT bN */
i32 f213(i32);
/* 214: P bT bP */
i32 f214(i32);
/* 215: P bT bT */
i32 f215(i32);
/* 216: P bT D */
i32 f216(i32);
/* 217: P bT O */
i32 f217(i32);
/* 218: P D N */
i32 f218(i32);
/* 219: P D P */
i32 f219(i32);
/* 220: P D T */
i32 f220(i32);
/* 221: P D U */
i32 f221(i32);
/* 222: P D bN */
i32 f222(i32);
/* 223: P D bP */
i32 f223(i32);
/* 224: P D bT */
i32 f224(i32);
/* 225: P O N */
i32 f225(i32);
/* 226: P O P */
i32 f226(i32);
/* 227: P O T */
i32 f227(i32);
/* 228: P O U */
i32 f228(i32);
/* 229: P O bN */
i32 f229(i32);
/* 230: P O bP */
i32 f230(i32);
/* 231: P O bT */
i32 f231(i32);
/* 232: T N N */
FT f232;
/* 233: T N P */
FT f233;
/* 234: T N T */
FT f234;
/* 235: T N U */
FT f235;
/* 236: T N bN */
FT f236;
/* 237: T N bP */
FT f237;
/* 238: T N bT */
FT f238;
/* 239: T N D */
FT f239;
/* 240: T N O */
FT f240;
/* 241: T P N */
FT f241;
/* 242: T P P */
FT f242;
/* 243: T P T */
FT f243;
/* 244: T P U */
FT f244;
/* 245: T P bN */
FT f245;
/* 246: T P bP */
FT f246;
/* 247: T P bT */
FT f247;
/* 248: T P D */
FT f248;
/* 249: T P O */
FT f249;
/* 250: T T N */
FT f250;
/* 251: T T P */
FT f251;
/* 252: T T T */
FT f252;
/* 253: T T U */
FT f253;
/* 254: T T bN */
FT f254;
/* 255: T T bP */
FT f255;
/* 256: T T bT */
FT f256;

/* Holds the first use of sequences 1 to 40 and has to stay between the first and second round of
   file-level declarations; lower down, its calls would see two declarations. In the sequence
   labels, N is an empty parameter list, P a written prototype, T and U the typedefs FT and FU, D a
   definition with a prototype, O an old-style definition, and a leading b an extern declaration
   inside a block. */
static void uses_1_1(void)
{
    /* With no prototype in sight the compiler can't convert the argument and passes -5 with the
       type it has. The cast makes that type i32, to match the parameter in the definition. Without
       it, a target whose int is 16 bits would pass half of what f1 reads. The result is -5 * 3 + 1
       = -14. */
    expect(110, f1((i32)-5), -14);
    expect(210, f2((i32)-5), -14);
    expect(310, f3((i32)-5), -14);
    expect(410, f4((i32)-5), -14);
    expect(510, f5((i32)-5), -14);
    expect(610, f6((i32)-5), -14);
    expect(710, f7((i32)-5), -14);
    expect(810, f8((i32)-5), -14);
    expect(910, f9((i32)-5), -14);
    /* This declaration has a prototype, so the call itself must convert the int -5 to i32. The
       missing cast is the test: adding one would make the value right even if the compiler had
       lost the parameter type. If a 16-bit -5 were widened with zeros, f10 would get 65531 and
       return 196594. */
    expect(1010, f10(-5), -14);
    expect(1110, f11(-5), -14);
    expect(1210, f12(-5), -14);
    expect(1310, f13(-5), -14);
    expect(1410, f14(-5), -14);
    expect(1510, f15(-5), -14);
    expect(1610, f16(-5), -14);
    expect(1710, f17(-5), -14);
    expect(1810, f18(-5), -14);
    expect(1910, f19(-5), -14);
    expect(2010, f20(-5), -14);
    expect(2110, f21(-5), -14);
    expect(2210, f22(-5), -14);
    expect(2310, f23(-5), -14);
    expect(2410, f24(-5), -14);
    expect(2510, f25(-5), -14);
    expect(2610, f26(-5), -14);
    expect(2710, f27(-5), -14);
    /* FU brings no parameter type with it, so the cast is back for sequences 28 to 36, including
       those whose second declaration will add a prototype. */
    expect(2810, f28((i32)-5), -14);
    expect(2910, f29((i32)-5), -14);
    expect(3010, f30((i32)-5), -14);
    expect(3110, f31((i32)-5), -14);
    expect(3210, f32((i32)-5), -14);
    expect(3310, f33((i32)-5), -14);
    expect(3410, f34((i32)-5), -14);
    expect(3510, f35((i32)-5), -14);
    expect(3610, f36((i32)-5), -14);
    /* 37: bN N */
    {
        /* The name is visible just to the end of this block, though it refers to the one external
           function f37 that is defined at file level further down. No earlier declaration of f37
           exists at this point, so its type comes from this line alone. */
        extern i32 f37();
        i32 w3710 = f37((i32)-5);
        expect(3710, w3710, -14);
    }
    /* 38: bN P */
    {
        /* The file-level prototype of f38 isn't visible yet, so the argument needs its own i32
           type here. Use 3820 makes the same call without the cast. */
        extern i32 f38();
        i32 w3810 = f38((i32)-5);
        expect(3810, w3810, -14);
    }
    /* 39: bN T */
    {
        extern i32 f39();
        i32 w3910 = f39((i32)-5);
        expect(3910, w3910, -14);
    }
    /* 40: bN U */
    {
        extern i32 f40();
        i32 w4010 = f40((i32)-5);
        expect(4010, w4010, -14);
    }
    /* 41: bN bN */
}

/* Covers sequences 41 to 71. Those with both declarations in one block (41 to 43, 50 to 52 and 59
   to 61) are finished here and come up again just for their definition at the end. They add 9
   uses, so 31 sequences give 40. */
static void uses_1_2(void)
{
    {
        extern i32 f41();
        /* The call is made in an initializer and its value is checked later. That lets the first
           call come before the second declaration while all statements in the block still follow
           all declarations. */
        i32 w4110 = f41((i32)-5);
        /* Repeating a declaration in one scope is allowed because the function has external
           linkage. Two empty parameter lists combine to another empty one, so the second call
           still needs its cast. */
        extern i32 f41();
        i32 w4120 = f41((i32)-5);
        expect(4110, w4110, -14);
        expect(4120, w4120, -14);
    }
    /* 42: bN bP */
    {
        extern i32 f42();
        i32 w4210 = f42((i32)-5);
        /* From here to the end of the block the type is the composite of both declarations: f42
           returns i32 and takes an i32. The call above keeps its cast and the call below drops it,
           which pins the change to this exact point. */
        extern i32 f42(i32);
        i32 w4220 = f42(-5);
        expect(4210, w4210, -14);
        expect(4220, w4220, -14);
    }
    /* 43: bN bT */
    {
        extern i32 f43();
        i32 w4310 = f43((i32)-5);
        /* The parameter type arrives through the typedef this time and has to be merged into the
           unprototyped declaration in the same way. */
        extern FT f43;
        i32 w4320 = f43(-5);
        expect(4310, w4310, -14);
        expect(4320, w4320, -14);
    }
    /* 44: bN D */
    {
        /* The definition of f44 stands at file level after this block has ended, so the prototype
           it brings can't help this call. */
        extern i32 f44();
        i32 w4410 = f44((i32)-5);
        expect(4410, w4410, -14);
    }
    /* 45: bN O */
    {
        extern i32 f45();
        i32 w4510 = f45((i32)-5);
        expect(4510, w4510, -14);
    }
    /* 46: bP N */
    {
        /* This prototype lasts to the closing brace. The next declaration of f46, at file level
           with empty parentheses, can't see it, so use 4620 needs the cast that this call does
           without. */
        extern i32 f46(i32);
        i32 w4610 = f46(-5);
        expect(4610, w4610, -14);
    }
    /* 47: bP P */
    {
        extern i32 f47(i32);
        i32 w4710 = f47(-5);
        expect(4710, w4710, -14);
    }
    /* 48: bP T */
    {
        extern i32 f48(i32);
        i32 w4810 = f48(-5);
        expect(4810, w4810, -14);
    }
    /* 49: bP U */
    {
        extern i32 f49(i32);
        i32 w4910 = f49(-5);
        expect(4910, w4910, -14);
    }
    /* 50: bP bN */
    {
        extern i32 f50(i32);
        i32 w5010 = f50(-5);
        /* An empty parameter list doesn't take away the prototype above it: the composite type
           keeps the i32 parameter. If the newer declaration simply replaced the older one, the
           plain -5 in the next call would reach f50 unconverted. */
        extern i32 f50();
        i32 w5020 = f50(-5);
        expect(5010, w5010, -14);
        expect(5020, w5020, -14);
    }
    /* 51: bP bP */
    {
        extern i32 f51(i32);
        i32 w5110 = f51(-5);
        extern i32 f51(i32);
        i32 w5120 = f51(-5);
        expect(5110, w5110, -14);
        expect(5120, w5120, -14);
    }
    /* 52: bP bT */
    {
        extern i32 f52(i32);
        i32 w5210 = f52(-5);
        extern FT f52;
        i32 w5220 = f52(-5);
        expect(5210, w5210, -14);
        expect(5220, w5220, -14);
    }
    /* 53: bP D */
    {
        extern i32 f53(i32);
        i32 w5310 = f53(-5);
        expect(5310, w5310, -14);
    }
    /* 54: bP O */
    {
        extern i32 f54(i32);
        i32 w5410 = f54(-5);
        expect(5410, w5410, -14);
    }
    /* 55: bT N */
    {
        /* The typedef form is bound by the block just as the written one is. After the closing
           brace f55 has no visible type until its file-level declaration. */
        extern FT f55;
        i32 w5510 = f55(-5);
        expect(5510, w5510, -14);
    }
    /* 56: bT P */
    {
        extern FT f56;
        i32 w5610 = f56(-5);
        expect(5610, w5610, -14);
    }
    /* 57: bT T */
    {
        extern FT f57;
        i32 w5710 = f57(-5);
        expect(5710, w5710, -14);
    }
    /* 58: bT U */
    {
        extern FT f58;
        i32 w5810 = f58(-5);
        expect(5810, w5810, -14);
    }
    /* 59: bT bN */
    {
        extern FT f59;
        i32 w5910 = f59(-5);
        extern i32 f59();
        i32 w5920 = f59(-5);
        expect(5910, w5910, -14);
        expect(5920, w5920, -14);
    }
    /* 60: bT bP */
    {
        extern FT f60;
        i32 w6010 = f60(-5);
        extern i32 f60(i32);
        i32 w6020 = f60(-5);
        expect(6010, w6010, -14);
        expect(6020, w6020, -14);
    }
    /* 61: bT bT */
    {
        extern FT f61;
        i32 w6110 = f61(-5);
        extern FT f61;
        i32 w6120 = f61(-5);
        expect(6110, w6110, -14);
        expect(6120, w6120, -14);
    }
    /* 62: bT D */
    {
        extern FT f62;
        i32 w6210 = f62(-5);
        expect(6210, w6210, -14);
    }
    /* 63: bT O */
    {
        /* f63 is defined later in the old style, at a place where this block's prototype can't be
           seen. Use 6320 therefore goes back to the cast. */
        extern FT f63;
        i32 w6310 = f63(-5);
        expect(6310, w6310, -14);
    }
    /* f64 to f70 are already defined above with a prototype. A definition in that form also
       declares the parameter type for the calls after it, so no cast is used. */
    expect(6410, f64(-5), -14);
    expect(6510, f65(-5), -14);
    expect(6610, f66(-5), -14);
    expect(6710, f67(-5), -14);
    expect(6810, f68(-5), -14);
    expect(6910, f69(-5), -14);
    expect(7010, f70(-5), -14);
    /* f71 is defined in the old style, with the type of x given after the parameter list. Such a
       definition fixes the type inside the body but gives callers no prototype, so the cast is
       required even though the whole function stands above the call. */
    expect(7110, f71((i32)-5), -14);
}

/* Covers sequences 72 to 111 after their first declaration. For 72 to 77 that is an old-style
   definition and for the rest an empty parameter list, so all 40 calls are made without a
   prototype and carry the cast. */
static void uses_1_3(void)
{
    expect(7210, f72((i32)-5), -14);
    expect(7310, f73((i32)-5), -14);
    expect(7410, f74((i32)-5), -14);
    expect(7510, f75((i32)-5), -14);
    expect(7610, f76((i32)-5), -14);
    expect(7710, f77((i32)-5), -14);
    expect(7810, f78((i32)-5), -14);
    expect(7910, f79((i32)-5), -14);
    expect(8010, f80((i32)-5), -14);
    expect(8110, f81((i32)-5), -14);
    expect(8210, f82((i32)-5), -14);
    expect(8310, f83((i32)-5), -14);
    expect(8410, f84((i32)-5), -14);
    expect(8510, f85((i32)-5), -14);
    expect(8610, f86((i32)-5), -14);
    expect(8710, f87((i32)-5), -14);
    expect(8810, f88((i32)-5), -14);
    expect(8910, f89((i32)-5), -14);
    expect(9010, f90((i32)-5), -14);
    expect(9110, f91((i32)-5), -14);
    expect(9210, f92((i32)-5), -14);
    expect(9310, f93((i32)-5), -14);
    expect(9410, f94((i32)-5), -14);
    expect(9510, f95((i32)-5), -14);
    expect(9610, f96((i32)-5), -14);
    expect(9710, f97((i32)-5), -14);
    expect(9810, f98((i32)-5), -14);
    expect(9910, f99((i32)-5), -14);
    expect(10010, f100((i32)-5), -14);
    expect(10110, f101((i32)-5), -14);
    expect(10210, f102((i32)-5), -14);
    expect(10310, f103((i32)-5), -14);
    expect(10410, f104((i32)-5), -14);
    expect(10510, f105((i32)-5), -14);
    expect(10610, f106((i32)-5), -14);
    expect(10710, f107((i32)-5), -14);
    expect(10810, f108((i32)-5), -14);
    expect(10910, f109((i32)-5), -14);
    expect(11010, f110((i32)-5), -14);
    expect(11110, f111((i32)-5), -14);
}

/* The calls for sequences 112 to 151 look alike because all of these begin with an empty parameter
   list; they part ways in the second and third rounds. Uses 11210, 11220 and 11230, for example,
   call the same f112 at its three stages. */
static void uses_1_4(void)
{
    expect(11210, f112((i32)-5), -14);
    expect(11310, f113((i32)-5), -14);
    expect(11410, f114((i32)-5), -14);
    expect(11510, f115((i32)-5), -14);
    expect(11610, f116((i32)-5), -14);
    expect(11710, f117((i32)-5), -14);
    expect(11810, f118((i32)-5), -14);
    expect(11910, f119((i32)-5), -14);
    expect(12010, f120((i32)-5), -14);
    expect(12110, f121((i32)-5), -14);
    expect(12210, f122((i32)-5), -14);
    expect(12310, f123((i32)-5), -14);
    expect(12410, f124((i32)-5), -14);
    expect(12510, f125((i32)-5), -14);
    expect(12610, f126((i32)-5), -14);
    expect(12710, f127((i32)-5), -14);
    expect(12810, f128((i32)-5), -14);
    expect(12910, f129((i32)-5), -14);
    expect(13010, f130((i32)-5), -14);
    expect(13110, f131((i32)-5), -14);
    expect(13210, f132((i32)-5), -14);
    expect(13310, f133((i32)-5), -14);
    expect(13410, f134((i32)-5), -14);
    expect(13510, f135((i32)-5), -14);
    expect(13610, f136((i32)-5), -14);
    expect(13710, f137((i32)-5), -14);
    expect(13810, f138((i32)-5), -14);
    expect(13910, f139((i32)-5), -14);
    expect(14010, f140((i32)-5), -14);
    expect(14110, f141((i32)-5), -14);
    expect(14210, f142((i32)-5), -14);
    expect(14310, f143((i32)-5), -14);
    expect(14410, f144((i32)-5), -14);
    expect(14510, f145((i32)-5), -14);
    expect(14610, f146((i32)-5), -14);
    expect(14710, f147((i32)-5), -14);
    expect(14810, f148((i32)-5), -14);
    expect(14910, f149((i32)-5), -14);
    expect(15010, f150((i32)-5), -14);
    expect(15110, f151((i32)-5), -14);
}

/* Crosses from sequences that begin without a prototype (152 to 154) to those that begin with one
   (155 to 191), so the cast is dropped part way through. */
static void uses_1_5(void)
{
    expect(15210, f152((i32)-5), -14);
    expect(15310, f153((i32)-5), -14);
    expect(15410, f154((i32)-5), -14);
    /* From sequence 155 on, the first file-level declaration already has an i32 parameter. It
       stays visible to the end of the file, so whatever is declared later, no call to f155 through
       f256 in any round needs the cast. */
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
    expect(18110, f181(-5), -14);
    expect(18210, f182(-5), -14);
    expect(18310, f183(-5), -14);
    expect(18410, f184(-5), -14);
    expect(18510, f185(-5), -14);
    expect(18610, f186(-5), -14);
    expect(18710, f187(-5), -14);
    expect(18810, f188(-5), -14);
    expect(18910, f189(-5), -14);
    expect(19010, f190(-5), -14);
    expect(19110, f191(-5), -14);
}

/* Sequences 192 to 231, each known so far by i32 f(i32). f218 to f231 are called here although
   their bodies come in the next round; the prototype is enough to make the call. */
static void uses_1_6(void)
{
    expect(19210, f192(-5), -14);
    expect(19310, f193(-5), -14);
    expect(19410, f194(-5), -14);
    expect(19510, f195(-5), -14);
    expect(19610, f196(-5), -14);
    expect(19710, f197(-5), -14);
    expect(19810, f198(-5), -14);
    expect(19910, f199(-5), -14);
    expect(20010, f200(-5), -14);
    expect(20110, f201(-5), -14);
    expect(20210, f202(-5), -14);
    expect(20310, f203(-5), -14);
    expect(20410, f204(-5), -14);
    expect(20510, f205(-5), -14);
    expect(20610, f206(-5), -14);
    expect(20710, f207(-5), -14);
    expect(20810, f208(-5), -14);
    expect(20910, f209(-5), -14);
    expect(21010, f210(-5), -14);
    expect(21110, f211(-5), -14);
    expect(21210, f212(-5), -14);
    expect(21310, f213(-5), -14);
    expect(21410, f214(-5), -14);
    expect(21510, f215(-5), -14);
    expect(21610, f216(-5), -14);
    expect(21710, f217(-5), -14);
    expect(21810, f218(-5), -14);
    expect(21910, f219(-5), -14);
    expect(22010, f220(-5), -14);
    expect(22110, f221(-5), -14);
    expect(22210, f222(-5), -14);
    expect(22310, f223(-5), -14);
    expect(22410, f224(-5), -14);
    expect(22510, f225(-5), -14);
    expect(22610, f226(-5), -14);
    expect(22710, f227(-5), -14);
    expect(22810, f228(-5), -14);
    expect(22910, f229(-5), -14);
    expect(23010, f230(-5), -14);
    expect(23110, f231(-5), -14);
}

/* Closes the first round with sequences 232 to 256, whose first declaration goes through FT. The
   round has then made 265 uses: 256 first calls, and 9 second calls from the sequences held inside
   one block. */
static void uses_1_7(void)
{
    expect(23210, f232(-5), -14);
    expect(23310, f233(-5), -14);
    expect(23410, f234(-5), -14);
    expect(23510, f235(-5), -14);
    expect(23610, f236(-5), -14);
    expect(23710, f237(-5), -14);
    expect(23810, f238(-5), -14);
    expect(23910, f239(-5), -14);
    expect(24010, f240(-5), -14);
    expect(24110, f241(-5), -14);
    expect(24210, f242(-5), -14);
    expect(24310, f243(-5), -14);
    expect(24410, f244(-5), -14);
    expect(24510, f245(-5), -14);
    expect(24610, f246(-5), -14);
    expect(24710, f247(-5), -14);
    expect(24810, f248(-5), -14);
    expect(24910, f249(-5), -14);
    expect(25010, f250(-5), -14);
    expect(25110, f251(-5), -14);
    expect(25210, f252(-5), -14);
    expect(25310, f253(-5), -14);
    expect(25410, f254(-5), -14);
    expect(25510, f255(-5), -14);
    expect(25610, f256(-5), -14);
}

/* Start of the second round: each line is the second declaration of its function. Functions whose
   second declaration is in a block, such as f5, f6 and f7, are absent here and get it inside a
   uses function. Moving a line above the uses_1 group or below the uses_2 group would test another
   sequence. */
i32 f1();
/* Combines with the earlier empty list to give f2 an i32 parameter. The two are compatible because
   the default argument promotions leave i32 alone; a char or float parameter would clash with the
   empty list. */
i32 f2(i32);
FT f3;
FU f4;
/* A definition as the second declaration. f8 must not be defined again in the run of bodies at the
   end of the file, so its number is missing there. */
i32 f8(i32 x) { return x * 3 + 1; }
/* The old-style definition follows an empty list, so f9 still has no prototype afterwards. Compare
   f18, where a prototype came first. */
i32 f9(x) i32 x; { return x * 3 + 1; }
/* An empty list after a prototype: f10 keeps its i32 parameter, and use 1020 can pass a plain -5. */
i32 f10();
i32 f11(i32);
FT f12;
FU f13;
i32 f17(i32 x) { return x * 3 + 1; }
/* The earlier prototype stays part of the type of f18 after this old-style definition, so later
   calls convert their argument. For the two to be compatible, the promoted type of x has to match
   the prototype's parameter; here both are i32. */
i32 f18(x) i32 x; { return x * 3 + 1; }
i32 f19();
i32 f20(i32);
FT f21;
FU f22;
i32 f26(i32 x) { return x * 3 + 1; }
i32 f27(x) i32 x; { return x * 3 + 1; }
i32 f28();
i32 f29(i32);
FT f30;
FU f31;
i32 f35(i32 x) { return x * 3 + 1; }
i32 f36(x) i32 x; { return x * 3 + 1; }
i32 f37();
i32 f38(i32);
FT f39;
FU f40;
i32 f44(i32 x) { return x * 3 + 1; }
i32 f45(x) i32 x; { return x * 3 + 1; }
/* The prototype of f46 in uses_1_2 was local to a block and is out of scope, so f46 starts afresh
   with no parameter type. The same holds for f49, f54, f55, f58 and f63, whose calls in the second
   round all keep the cast. */
i32 f46();
i32 f47(i32);
FT f48;
FU f49;
i32 f53(i32 x) { return x * 3 + 1; }
i32 f54(x) i32 x; { return x * 3 + 1; }
i32 f55();
i32 f56(i32);
FT f57;
FU f58;
i32 f62(i32 x) { return x * 3 + 1; }
i32 f63(x) i32 x; { return x * 3 + 1; }
/* A bare redeclaration after the body is legal, and the parameter type from the definition
   remains. */
i32 f64();
i32 f65(i32);
FT f66;
FU f67;
i32 f71();
/* Gives f72 a prototype after its old-style body, so calls below convert their argument while use
   7210 above had to cast. */
i32 f72(i32);
FT f73;
FU f74;
i32 f78();
i32 f79();
i32 f80();
i32 f81();
i32 f82();
i32 f83();
i32 f84();
i32 f85();
i32 f86();
/* From here to f104 the second declaration supplies the prototype, written out up to f95 and
   through FT after it. A third declaration can't remove it, whether that is an empty list, FU or
   an old-style body. */
i32 f87(i32);
i32 f88(i32);
i32 f89(i32);
i32 f90(i32);
i32 f91(i32);
i32 f92(i32);
i32 f93(i32);
i32 f94(i32);
i32 f95(i32);
FT f96;
FT f97;
FT f98;
FT f99;
FT f100;
FT f101;
FT f102;
FT f103;
FT f104;
/* f105 to f113 pass from an empty list to FU, which is the same type, so the third declaration is
   the first that can bring them a prototype. */
FU f105;
FU f106;
FU f107;
FU f108;
FU f109;
FU f110;
FU f111;
FU f112;
FU f113;
/* f114 to f140 have no line in this list because their second declaration is an extern inside a
   block. f141 to f147 get their bodies now, so their third declaration follows the definition. */
i32 f141(i32 x) { return x * 3 + 1; }
i32 f142(i32 x) { return x * 3 + 1; }
i32 f143(i32 x) { return x * 3 + 1; }
i32 f144(i32 x) { return x * 3 + 1; }
i32 f145(i32 x) { return x * 3 + 1; }
i32 f146(i32 x) { return x * 3 + 1; }
i32 f147(i32 x) { return x * 3 + 1; }
/* Same position as the group above but with old-style bodies: f148 to f154 are now defined and
   still have no prototype unless the third declaration brings one. */
i32 f148(x) i32 x; { return x * 3 + 1; }
i32 f149(x) i32 x; { return x * 3 + 1; }
i32 f150(x) i32 x; { return x * 3 + 1; }
i32 f151(x) i32 x; { return x * 3 + 1; }
i32 f152(x) i32 x; { return x * 3 + 1; }
i32 f153(x) i32 x; { return x * 3 + 1; }
i32 f154(x) i32 x; { return x * 3 + 1; }
i32 f155();
i32 f156();
i32 f157();
i32 f158();
i32 f159();
i32 f160();
i32 f161();
i32 f162();
i32 f163();
i32 f164(i32);
i32 f165(i32);
i32 f166(i32);
i32 f167(i32);
i32 f168(i32);
i32 f169(i32);
i32 f170(i32);
i32 f171(i32);
i32 f172(i32);
FT f173;
FT f174;
FT f175;
FT f176;
FT f177;
FT f178;
FT f179;
FT f180;
FT f181;
FU f182;
FU f183;
FU f184;
FU f185;
FU f186;
FU f187;
FU f188;
FU f189;
FU f190;
/* The gap before this line is f191 to f217, declared for the second time in blocks. f218 to f231
   are defined in this round, so their third declarations redeclare a finished function. */
i32 f218(i32 x) { return x * 3 + 1; }
i32 f219(i32 x) { return x * 3 + 1; }
i32 f220(i32 x) { return x * 3 + 1; }
i32 f221(i32 x) { return x * 3 + 1; }
i32 f222(i32 x) { return x * 3 + 1; }
i32 f223(i32 x) { return x * 3 + 1; }
i32 f224(i32 x) { return x * 3 + 1; }
i32 f225(x) i32 x; { return x * 3 + 1; }
i32 f226(x) i32 x; { return x * 3 + 1; }
i32 f227(x) i32 x; { return x * 3 + 1; }
i32 f228(x) i32 x; { return x * 3 + 1; }
i32 f229(x) i32 x; { return x * 3 + 1; }
i32 f230(x) i32 x; { return x * 3 + 1; }
i32 f231(x) i32 x; { return x * 3 + 1; }
i32 f232();
i32 f233();
i32 f234();
i32 f235();
i32 f236();
i32 f237();
i32 f238();
i32 f239();
i32 f240();
i32 f241(i32);
i32 f242(i32);
i32 f243(i32);
i32 f244(i32);
i32 f245(i32);
i32 f246(i32);
i32 f247(i32);
i32 f248(i32);
i32 f249(i32);
FT f250;
FT f251;
FT f252;
FT f253;
FT f254;
FT f255;
FT f256;

/* Second use of sequences 1 to 40. A call has the cast where no declaration visible to it gives a
   prototype, as for f1 and f4, and a plain -5 where at least one does, as for f2 and f10. */
static void uses_2_1(void)
{
    expect(120, f1((i32)-5), -14);
    expect(220, f2(-5), -14);
    expect(320, f3(-5), -14);
    expect(420, f4((i32)-5), -14);
    {
        extern i32 f5();
        i32 w520 = f5((i32)-5);
        expect(520, w520, -14);
    }
    {
        /* Inside this block f6 has the composite of the file-level empty list and this prototype,
           so a plain -5 is enough. Outside the block f6 is still unprototyped. */
        extern i32 f6(i32);
        i32 w620 = f6(-5);
        expect(620, w620, -14);
    }
    {
        extern FT f7;
        i32 w720 = f7(-5);
        expect(720, w720, -14);
    }
    expect(820, f8(-5), -14);
    expect(920, f9((i32)-5), -14);
    expect(1020, f10(-5), -14);
    expect(1120, f11(-5), -14);
    expect(1220, f12(-5), -14);
    expect(1320, f13(-5), -14);
    {
        /* Merges with the visible file-level prototype instead of hiding it, because both
           declarations name the same external function. f14 therefore keeps its i32 parameter
           inside the block. */
        extern i32 f14();
        i32 w1420 = f14(-5);
        expect(1420, w1420, -14);
    }
    {
        extern i32 f15(i32);
        i32 w1520 = f15(-5);
        expect(1520, w1520, -14);
    }
    {
        extern FT f16;
        i32 w1620 = f16(-5);
        expect(1620, w1620, -14);
    }
    expect(1720, f17(-5), -14);
    expect(1820, f18(-5), -14);
    expect(1920, f19(-5), -14);
    expect(2020, f20(-5), -14);
    expect(2120, f21(-5), -14);
    expect(2220, f22(-5), -14);
    {
        extern i32 f23();
        i32 w2320 = f23(-5);
        expect(2320, w2320, -14);
    }
    {
        extern i32 f24(i32);
        i32 w2420 = f24(-5);
        expect(2420, w2420, -14);
    }
    {
        extern FT f25;
        i32 w2520 = f25(-5);
        expect(2520, w2520, -14);
    }
    expect(2620, f26(-5), -14);
    expect(2720, f27(-5), -14);
    expect(2820, f28((i32)-5), -14);
    expect(2920, f29(-5), -14);
    expect(3020, f30(-5), -14);
    expect(3120, f31((i32)-5), -14);
    {
        extern i32 f32();
        i32 w3220 = f32((i32)-5);
        expect(3220, w3220, -14);
    }
    {
        extern i32 f33(i32);
        i32 w3320 = f33(-5);
        expect(3320, w3320, -14);
    }
    {
        extern FT f34;
        i32 w3420 = f34(-5);
        expect(3420, w3420, -14);
    }
    expect(3520, f35(-5), -14);
    expect(3620, f36((i32)-5), -14);
    /* The block declarations of f37 to f40 are out of scope, so these calls rest on the file-level
       ones alone. Those of f38 and f39 have a prototype; those of f37 and f40 don't. */
    expect(3720, f37((i32)-5), -14);
    expect(3820, f38(-5), -14);
    expect(3920, f39(-5), -14);
    expect(4020, f40((i32)-5), -14);
}

/* Starts at 44 and skips 50 to 52 and 59 to 61, because those sequences were completed within
   uses_1_2. From 78 on, the sequences have three declarations and are at their middle one here. */
static void uses_2_2(void)
{
    expect(4420, f44(-5), -14);
    expect(4520, f45((i32)-5), -14);
    /* So far just a block has given f46 a prototype, and that scope has ended. The cast is needed
       although use 4610 passed a plain -5 to the same function. */
    expect(4620, f46((i32)-5), -14);
    expect(4720, f47(-5), -14);
    expect(4820, f48(-5), -14);
    expect(4920, f49((i32)-5), -14);
    expect(5320, f53(-5), -14);
    expect(5420, f54((i32)-5), -14);
    expect(5520, f55((i32)-5), -14);
    expect(5620, f56(-5), -14);
    expect(5720, f57(-5), -14);
    expect(5820, f58((i32)-5), -14);
    expect(6220, f62(-5), -14);
    expect(6320, f63((i32)-5), -14);
    expect(6420, f64(-5), -14);
    expect(6520, f65(-5), -14);
    expect(6620, f66(-5), -14);
    expect(6720, f67(-5), -14);
    {
        extern i32 f68();
        i32 w6820 = f68(-5);
        expect(6820, w6820, -14);
    }
    {
        extern i32 f69(i32);
        i32 w6920 = f69(-5);
        expect(6920, w6920, -14);
    }
    {
        extern FT f70;
        i32 w7020 = f70(-5);
        expect(7020, w7020, -14);
    }
    expect(7120, f71((i32)-5), -14);
    expect(7220, f72(-5), -14);
    expect(7320, f73(-5), -14);
    expect(7420, f74((i32)-5), -14);
    {
        /* The old-style body and this empty list give no prototype between them, so f75 is called
           with a cast even though its whole definition is in view. */
        extern i32 f75();
        i32 w7520 = f75((i32)-5);
        expect(7520, w7520, -14);
    }
    {
        /* f76 takes its prototype from this block declaration; the old-style definition alone
           would leave the argument unconverted. */
        extern i32 f76(i32);
        i32 w7620 = f76(-5);
        expect(7620, w7620, -14);
    }
    {
        extern FT f77;
        i32 w7720 = f77(-5);
        expect(7720, w7720, -14);
    }
    expect(7820, f78((i32)-5), -14);
    expect(7920, f79((i32)-5), -14);
    expect(8020, f80((i32)-5), -14);
    expect(8120, f81((i32)-5), -14);
    expect(8220, f82((i32)-5), -14);
    expect(8320, f83((i32)-5), -14);
    expect(8420, f84((i32)-5), -14);
    expect(8520, f85((i32)-5), -14);
    expect(8620, f86((i32)-5), -14);
    expect(8720, f87(-5), -14);
    expect(8820, f88(-5), -14);
    expect(8920, f89(-5), -14);
}

/* Second use of sequences 90 to 126. The first 15 calls see a prototype from the round above, f105
   to f113 don't, and from f114 on the declaration stands beside the call in a block. */
static void uses_2_3(void)
{
    expect(9020, f90(-5), -14);
    expect(9120, f91(-5), -14);
    expect(9220, f92(-5), -14);
    expect(9320, f93(-5), -14);
    expect(9420, f94(-5), -14);
    expect(9520, f95(-5), -14);
    expect(9620, f96(-5), -14);
    expect(9720, f97(-5), -14);
    expect(9820, f98(-5), -14);
    expect(9920, f99(-5), -14);
    expect(10020, f100(-5), -14);
    expect(10120, f101(-5), -14);
    expect(10220, f102(-5), -14);
    expect(10320, f103(-5), -14);
    expect(10420, f104(-5), -14);
    expect(10520, f105((i32)-5), -14);
    expect(10620, f106((i32)-5), -14);
    expect(10720, f107((i32)-5), -14);
    expect(10820, f108((i32)-5), -14);
    expect(10920, f109((i32)-5), -14);
    expect(11020, f110((i32)-5), -14);
    expect(11120, f111((i32)-5), -14);
    expect(11220, f112((i32)-5), -14);
    expect(11320, f113((i32)-5), -14);
    {
        extern i32 f114();
        i32 w11420 = f114((i32)-5);
        expect(11420, w11420, -14);
    }
    {
        extern i32 f115();
        i32 w11520 = f115((i32)-5);
        expect(11520, w11520, -14);
    }
    {
        extern i32 f116();
        i32 w11620 = f116((i32)-5);
        expect(11620, w11620, -14);
    }
    {
        extern i32 f117();
        i32 w11720 = f117((i32)-5);
        expect(11720, w11720, -14);
    }
    {
        /* Both remaining declarations are in this block, so sequence 118 gives its second and
           third use here, 11820 and 11830, and has no part in the third round. The same goes for
           119 and 120. */
        extern i32 f118();
        i32 w11820 = f118((i32)-5);
        extern i32 f118();
        i32 w11830 = f118((i32)-5);
        expect(11820, w11820, -14);
        expect(11830, w11830, -14);
    }
    {
        extern i32 f119();
        i32 w11920 = f119((i32)-5);
        /* Three declarations are in play: the empty list at file level, the empty list above and
           this prototype. The composite takes its parameter type from the last, so just the call
           after it is free of the cast. */
        extern i32 f119(i32);
        i32 w11930 = f119(-5);
        expect(11920, w11920, -14);
        expect(11930, w11930, -14);
    }
    {
        extern i32 f120();
        i32 w12020 = f120((i32)-5);
        extern FT f120;
        i32 w12030 = f120(-5);
        expect(12020, w12020, -14);
        expect(12030, w12030, -14);
    }
    {
        extern i32 f121();
        i32 w12120 = f121((i32)-5);
        expect(12120, w12120, -14);
    }
    {
        extern i32 f122();
        i32 w12220 = f122((i32)-5);
        expect(12220, w12220, -14);
    }
    {
        /* The prototype is merged with the file-level empty list for this block alone. The third
           declaration of f123, back at file level, doesn't inherit it, so use 12330 casts again. */
        extern i32 f123(i32);
        i32 w12320 = f123(-5);
        expect(12320, w12320, -14);
    }
    {
        extern i32 f124(i32);
        i32 w12420 = f124(-5);
        expect(12420, w12420, -14);
    }
    {
        extern i32 f125(i32);
        i32 w12520 = f125(-5);
        expect(12520, w12520, -14);
    }
    {
        extern i32 f126(i32);
        i32 w12620 = f126(-5);
        expect(12620, w12620, -14);
    }
}

/* Sequences 127 to 160 at their second declaration, and also the third for 127 to 129 and 136 to
   138, whose last two declarations share a block. In this way 34 sequences make 40 uses. */
static void uses_2_4(void)
{
    {
        extern i32 f127(i32);
        i32 w12720 = f127(-5);
        /* The file-level declaration of f127 has no prototype, so the parameter type that must
           outlive this empty list comes from the block declaration above it. The next call
           converts its -5 just if that one is still taken into account. */
        extern i32 f127();
        i32 w12730 = f127(-5);
        expect(12720, w12720, -14);
        expect(12730, w12730, -14);
    }
    {
        extern i32 f128(i32);
        i32 w12820 = f128(-5);
        extern i32 f128(i32);
        i32 w12830 = f128(-5);
        expect(12820, w12820, -14);
        expect(12830, w12830, -14);
    }
    {
        extern i32 f129(i32);
        i32 w12920 = f129(-5);
        extern FT f129;
        i32 w12930 = f129(-5);
        expect(12920, w12920, -14);
        expect(12930, w12930, -14);
    }
    {
        extern i32 f130(i32);
        i32 w13020 = f130(-5);
        expect(13020, w13020, -14);
    }
    {
        extern i32 f131(i32);
        i32 w13120 = f131(-5);
        expect(13120, w13120, -14);
    }
    {
        extern FT f132;
        i32 w13220 = f132(-5);
        expect(13220, w13220, -14);
    }
    {
        extern FT f133;
        i32 w13320 = f133(-5);
        expect(13320, w13320, -14);
    }
    {
        extern FT f134;
        i32 w13420 = f134(-5);
        expect(13420, w13420, -14);
    }
    {
        extern FT f135;
        i32 w13520 = f135(-5);
        expect(13520, w13520, -14);
    }
    {
        extern FT f136;
        i32 w13620 = f136(-5);
        extern i32 f136();
        i32 w13630 = f136(-5);
        expect(13620, w13620, -14);
        expect(13630, w13630, -14);
    }
    {
        extern FT f137;
        i32 w13720 = f137(-5);
        extern i32 f137(i32);
        i32 w13730 = f137(-5);
        expect(13720, w13720, -14);
        expect(13730, w13730, -14);
    }
    {
        extern FT f138;
        i32 w13820 = f138(-5);
        extern FT f138;
        i32 w13830 = f138(-5);
        expect(13820, w13820, -14);
        expect(13830, w13830, -14);
    }
    {
        extern FT f139;
        i32 w13920 = f139(-5);
        expect(13920, w13920, -14);
    }
    {
        extern FT f140;
        i32 w14020 = f140(-5);
        expect(14020, w14020, -14);
    }
    /* f141 to f147 were defined with a prototype in the second round, after an empty first
       declaration. Uses 14110 to 14710 had to cast and these don't. */
    expect(14120, f141(-5), -14);
    expect(14220, f142(-5), -14);
    expect(14320, f143(-5), -14);
    expect(14420, f144(-5), -14);
    expect(14520, f145(-5), -14);
    expect(14620, f146(-5), -14);
    expect(14720, f147(-5), -14);
    expect(14820, f148((i32)-5), -14);
    expect(14920, f149((i32)-5), -14);
    expect(15020, f150((i32)-5), -14);
    expect(15120, f151((i32)-5), -14);
    expect(15220, f152((i32)-5), -14);
    expect(15320, f153((i32)-5), -14);
    expect(15420, f154((i32)-5), -14);
    expect(15520, f155(-5), -14);
    expect(15620, f156(-5), -14);
    expect(15720, f157(-5), -14);
    expect(15820, f158(-5), -14);
    expect(15920, f159(-5), -14);
    expect(16020, f160(-5), -14);
}

/* Each call here relies on the prototype from the first declaration. For f182 to f190, among
   others, the second declaration names no parameter type, so their calls would pass an unconverted
   -5 if it replaced the first one. */
static void uses_2_5(void)
{
    expect(16120, f161(-5), -14);
    expect(16220, f162(-5), -14);
    expect(16320, f163(-5), -14);
    expect(16420, f164(-5), -14);
    expect(16520, f165(-5), -14);
    expect(16620, f166(-5), -14);
    expect(16720, f167(-5), -14);
    expect(16820, f168(-5), -14);
    expect(16920, f169(-5), -14);
    expect(17020, f170(-5), -14);
    expect(17120, f171(-5), -14);
    expect(17220, f172(-5), -14);
    expect(17320, f173(-5), -14);
    expect(17420, f174(-5), -14);
    expect(17520, f175(-5), -14);
    expect(17620, f176(-5), -14);
    expect(17720, f177(-5), -14);
    expect(17820, f178(-5), -14);
    expect(17920, f179(-5), -14);
    expect(18020, f180(-5), -14);
    expect(18120, f181(-5), -14);
    expect(18220, f182(-5), -14);
    expect(18320, f183(-5), -14);
    expect(18420, f184(-5), -14);
    expect(18520, f185(-5), -14);
    expect(18620, f186(-5), -14);
    expect(18720, f187(-5), -14);
    expect(18820, f188(-5), -14);
    expect(18920, f189(-5), -14);
    expect(19020, f190(-5), -14);
    {
        extern i32 f191();
        i32 w19120 = f191(-5);
        expect(19120, w19120, -14);
    }
    {
        extern i32 f192();
        i32 w19220 = f192(-5);
        expect(19220, w19220, -14);
    }
    {
        extern i32 f193();
        i32 w19320 = f193(-5);
        expect(19320, w19320, -14);
    }
    {
        extern i32 f194();
        i32 w19420 = f194(-5);
        expect(19420, w19420, -14);
    }
    {
        extern i32 f195();
        i32 w19520 = f195(-5);
        extern i32 f195();
        i32 w19530 = f195(-5);
        expect(19520, w19520, -14);
        expect(19530, w19530, -14);
    }
    {
        extern i32 f196();
        i32 w19620 = f196(-5);
        /* Repeats the file-level prototype. The empty list between the two changes nothing, so
           both calls in this block pass a plain -5. */
        extern i32 f196(i32);
        i32 w19630 = f196(-5);
        expect(19620, w19620, -14);
        expect(19630, w19630, -14);
    }
    {
        extern i32 f197();
        i32 w19720 = f197(-5);
        extern FT f197;
        i32 w19730 = f197(-5);
        expect(19720, w19720, -14);
        expect(19730, w19730, -14);
    }
}

/* Sequences 198 to 231 all begin with a file-level prototype, so the argument is passed the same
   way whether the block adds an empty list, a prototype or FT. Sequences 204 to 206 and 213 to 215
   are finished here. */
static void uses_2_6(void)
{
    {
        extern i32 f198();
        i32 w19820 = f198(-5);
        expect(19820, w19820, -14);
    }
    {
        extern i32 f199();
        i32 w19920 = f199(-5);
        expect(19920, w19920, -14);
    }
    {
        extern i32 f200(i32);
        i32 w20020 = f200(-5);
        expect(20020, w20020, -14);
    }
    {
        extern i32 f201(i32);
        i32 w20120 = f201(-5);
        expect(20120, w20120, -14);
    }
    {
        extern i32 f202(i32);
        i32 w20220 = f202(-5);
        expect(20220, w20220, -14);
    }
    {
        extern i32 f203(i32);
        i32 w20320 = f203(-5);
        expect(20320, w20320, -14);
    }
    {
        extern i32 f204(i32);
        i32 w20420 = f204(-5);
        extern i32 f204();
        i32 w20430 = f204(-5);
        expect(20420, w20420, -14);
        expect(20430, w20430, -14);
    }
    {
        extern i32 f205(i32);
        i32 w20520 = f205(-5);
        extern i32 f205(i32);
        i32 w20530 = f205(-5);
        expect(20520, w20520, -14);
        expect(20530, w20530, -14);
    }
    {
        extern i32 f206(i32);
        i32 w20620 = f206(-5);
        extern FT f206;
        i32 w20630 = f206(-5);
        expect(20620, w20620, -14);
        expect(20630, w20630, -14);
    }
    {
        extern i32 f207(i32);
        i32 w20720 = f207(-5);
        expect(20720, w20720, -14);
    }
    {
        extern i32 f208(i32);
        i32 w20820 = f208(-5);
        expect(20820, w20820, -14);
    }
    {
        extern FT f209;
        i32 w20920 = f209(-5);
        expect(20920, w20920, -14);
    }
    {
        extern FT f210;
        i32 w21020 = f210(-5);
        expect(21020, w21020, -14);
    }
    {
        extern FT f211;
        i32 w21120 = f211(-5);
        expect(21120, w21120, -14);
    }
    {
        extern FT f212;
        i32 w21220 = f212(-5);
        expect(21220, w21220, -14);
    }
    {
        extern FT f213;
        i32 w21320 = f213(-5);
        extern i32 f213();
        i32 w21330 = f213(-5);
        expect(21320, w21320, -14);
        expect(21330, w21330, -14);
    }
    {
        extern FT f214;
        i32 w21420 = f214(-5);
        extern i32 f214(i32);
        i32 w21430 = f214(-5);
        expect(21420, w21420, -14);
        expect(21430, w21430, -14);
    }
    {
        extern FT f215;
        i32 w21520 = f215(-5);
        extern FT f215;
        i32 w21530 = f215(-5);
        expect(21520, w21520, -14);
        expect(21530, w21530, -14);
    }
    {
        extern FT f216;
        i32 w21620 = f216(-5);
        expect(21620, w21620, -14);
    }
    {
        extern FT f217;
        i32 w21720 = f217(-5);
        expect(21720, w21720, -14);
    }
    /* f218 to f224 now have bodies with a prototype and f225 to f231 old-style ones. Both kinds
       are called alike, because the first prototype is part of the type in either case. */
    expect(21820, f218(-5), -14);
    expect(21920, f219(-5), -14);
    expect(22020, f220(-5), -14);
    expect(22120, f221(-5), -14);
    expect(22220, f222(-5), -14);
    expect(22320, f223(-5), -14);
    expect(22420, f224(-5), -14);
    expect(22520, f225(-5), -14);
    expect(22620, f226(-5), -14);
    expect(22720, f227(-5), -14);
    expect(22820, f228(-5), -14);
    expect(22920, f229(-5), -14);
    expect(23020, f230(-5), -14);
    expect(23120, f231(-5), -14);
}

/* The last calls of the second round, for sequences 232 to 256. With them checks reaches 530,
   twice the 265 of the first round. */
static void uses_2_7(void)
{
    expect(23220, f232(-5), -14);
    expect(23320, f233(-5), -14);
    expect(23420, f234(-5), -14);
    expect(23520, f235(-5), -14);
    expect(23620, f236(-5), -14);
    expect(23720, f237(-5), -14);
    expect(23820, f238(-5), -14);
    expect(23920, f239(-5), -14);
    expect(24020, f240(-5), -14);
    expect(24120, f241(-5), -14);
    expect(24220, f242(-5), -14);
    expect(24320, f243(-5), -14);
    expect(24420, f244(-5), -14);
    expect(24520, f245(-5), -14);
    expect(24620, f246(-5), -14);
    expect(24720, f247(-5), -14);
    expect(24820, f248(-5), -14);
    expect(24920, f249(-5), -14);
    expect(25020, f250(-5), -14);
    expect(25120, f251(-5), -14);
    expect(25220, f252(-5), -14);
    expect(25320, f253(-5), -14);
    expect(25420, f254(-5), -14);
    expect(25520, f255(-5), -14);
    expect(25620, f256(-5), -14);
}

/* Start of the third and last round, for sequences of three. Absent numbers have their third
   declaration inside a block, either in a uses_2 function (such as 118) or in a uses_3 function
   (such as 82), or are sequences of two. */
i32 f78();
i32 f79(i32);
FT f80;
FU f81;
i32 f85(i32 x) { return x * 3 + 1; }
i32 f86(x) i32 x; { return x * 3 + 1; }
i32 f87();
i32 f88(i32);
FT f89;
FU f90;
i32 f94(i32 x) { return x * 3 + 1; }
/* f95 had its prototype from the second declaration, so calls after this old-style body still
   convert their argument. f86 above is the opposite case: two empty lists came first, and it
   remains unprototyped. */
i32 f95(x) i32 x; { return x * 3 + 1; }
i32 f96();
i32 f97(i32);
FT f98;
FU f99;
i32 f103(i32 x) { return x * 3 + 1; }
i32 f104(x) i32 x; { return x * 3 + 1; }
i32 f105();
i32 f106(i32);
FT f107;
FU f108;
i32 f112(i32 x) { return x * 3 + 1; }
i32 f113(x) i32 x; { return x * 3 + 1; }
i32 f114();
i32 f115(i32);
FT f116;
FU f117;
i32 f121(i32 x) { return x * 3 + 1; }
i32 f122(x) i32 x; { return x * 3 + 1; }
/* What is visible here is the first, empty file-level declaration of f123, not the prototype that
   stood in a block between the two. f123 therefore still has no parameter type. */
i32 f123();
i32 f124(i32);
FT f125;
FU f126;
i32 f130(i32 x) { return x * 3 + 1; }
i32 f131(x) i32 x; { return x * 3 + 1; }
i32 f132();
i32 f133(i32);
FT f134;
FU f135;
i32 f139(i32 x) { return x * 3 + 1; }
i32 f140(x) i32 x; { return x * 3 + 1; }
i32 f141();
i32 f142(i32);
FT f143;
FU f144;
/* f148 to f151 already have old-style bodies. The empty list and FU leave f148 and f151
   unprototyped, while f149 and f150 gain their i32 parameter here. */
i32 f148();
i32 f149(i32);
FT f150;
FU f151;
i32 f155();
i32 f156(i32);
FT f157;
FU f158;
i32 f162(i32 x) { return x * 3 + 1; }
i32 f163(x) i32 x; { return x * 3 + 1; }
i32 f164();
i32 f165(i32);
FT f166;
FU f167;
i32 f171(i32 x) { return x * 3 + 1; }
i32 f172(x) i32 x; { return x * 3 + 1; }
i32 f173();
i32 f174(i32);
FT f175;
FU f176;
i32 f180(i32 x) { return x * 3 + 1; }
i32 f181(x) i32 x; { return x * 3 + 1; }
i32 f182();
i32 f183(i32);
FT f184;
FU f185;
i32 f189(i32 x) { return x * 3 + 1; }
i32 f190(x) i32 x; { return x * 3 + 1; }
i32 f191();
i32 f192(i32);
FT f193;
FU f194;
i32 f198(i32 x) { return x * 3 + 1; }
i32 f199(x) i32 x; { return x * 3 + 1; }
i32 f200();
i32 f201(i32);
FT f202;
FU f203;
i32 f207(i32 x) { return x * 3 + 1; }
i32 f208(x) i32 x; { return x * 3 + 1; }
i32 f209();
i32 f210(i32);
FT f211;
FU f212;
i32 f216(i32 x) { return x * 3 + 1; }
i32 f217(x) i32 x; { return x * 3 + 1; }
i32 f218();
i32 f219(i32);
FT f220;
FU f221;
i32 f225();
i32 f226(i32);
FT f227;
FU f228;
i32 f232();
i32 f233(i32);
FT f234;
FU f235;
i32 f239(i32 x) { return x * 3 + 1; }
i32 f240(x) i32 x; { return x * 3 + 1; }
i32 f241();
i32 f242(i32);
FT f243;
FU f244;
i32 f248(i32 x) { return x * 3 + 1; }
i32 f249(x) i32 x; { return x * 3 + 1; }
i32 f250();
i32 f251(i32);
FT f252;
/* The list stops at f253 because the third declarations of f254, f255 and f256 are in blocks, in
   uses_3_4 and uses_3_5. */
FU f253;

/* Third use of sequences 78 to 117, where the form of the call shows the composite of three
   declarations. f78 and f81 cast because none of their three has a prototype; f79 and f80 get
   theirs from the last one. */
static void uses_3_1(void)
{
    expect(7830, f78((i32)-5), -14);
    expect(7930, f79(-5), -14);
    expect(8030, f80(-5), -14);
    expect(8130, f81((i32)-5), -14);
    {
        extern i32 f82();
        i32 w8230 = f82((i32)-5);
        expect(8230, w8230, -14);
    }
    {
        extern i32 f83(i32);
        i32 w8330 = f83(-5);
        expect(8330, w8330, -14);
    }
    {
        extern FT f84;
        i32 w8430 = f84(-5);
        expect(8430, w8430, -14);
    }
    expect(8530, f85(-5), -14);
    expect(8630, f86((i32)-5), -14);
    expect(8730, f87(-5), -14);
    expect(8830, f88(-5), -14);
    expect(8930, f89(-5), -14);
    expect(9030, f90(-5), -14);
    {
        /* For f91 an empty list in first and third place surrounds a prototype in second place.
           The middle one decides, and the argument is converted. */
        extern i32 f91();
        i32 w9130 = f91(-5);
        expect(9130, w9130, -14);
    }
    {
        extern i32 f92(i32);
        i32 w9230 = f92(-5);
        expect(9230, w9230, -14);
    }
    {
        extern FT f93;
        i32 w9330 = f93(-5);
        expect(9330, w9330, -14);
    }
    expect(9430, f94(-5), -14);
    expect(9530, f95(-5), -14);
    expect(9630, f96(-5), -14);
    expect(9730, f97(-5), -14);
    expect(9830, f98(-5), -14);
    expect(9930, f99(-5), -14);
    {
        extern i32 f100();
        i32 w10030 = f100(-5);
        expect(10030, w10030, -14);
    }
    {
        extern i32 f101(i32);
        i32 w10130 = f101(-5);
        expect(10130, w10130, -14);
    }
    {
        extern FT f102;
        i32 w10230 = f102(-5);
        expect(10230, w10230, -14);
    }
    expect(10330, f103(-5), -14);
    expect(10430, f104(-5), -14);
    expect(10530, f105((i32)-5), -14);
    expect(10630, f106(-5), -14);
    expect(10730, f107(-5), -14);
    expect(10830, f108((i32)-5), -14);
    {
        extern i32 f109();
        i32 w10930 = f109((i32)-5);
        expect(10930, w10930, -14);
    }
    {
        extern i32 f110(i32);
        i32 w11030 = f110(-5);
        expect(11030, w11030, -14);
    }
    {
        extern FT f111;
        i32 w11130 = f111(-5);
        expect(11130, w11130, -14);
    }
    expect(11230, f112(-5), -14);
    expect(11330, f113((i32)-5), -14);
    expect(11430, f114((i32)-5), -14);
    expect(11530, f115(-5), -14);
    expect(11630, f116(-5), -14);
    expect(11730, f117((i32)-5), -14);
}

/* Third use of sequences 121 to 166, without 127 to 129 and 136 to 138, which were finished in
   uses_2_4. It holds the uses in which a block's prototype has gone out of scope by the third
   declaration: f123, f126, f131, f132, f135 and f140, all with the cast. */
static void uses_3_2(void)
{
    expect(12130, f121(-5), -14);
    expect(12230, f122((i32)-5), -14);
    expect(12330, f123((i32)-5), -14);
    expect(12430, f124(-5), -14);
    expect(12530, f125(-5), -14);
    expect(12630, f126((i32)-5), -14);
    expect(13030, f130(-5), -14);
    expect(13130, f131((i32)-5), -14);
    expect(13230, f132((i32)-5), -14);
    expect(13330, f133(-5), -14);
    expect(13430, f134(-5), -14);
    expect(13530, f135((i32)-5), -14);
    expect(13930, f139(-5), -14);
    expect(14030, f140((i32)-5), -14);
    expect(14130, f141(-5), -14);
    expect(14230, f142(-5), -14);
    expect(14330, f143(-5), -14);
    expect(14430, f144(-5), -14);
    {
        extern i32 f145();
        i32 w14530 = f145(-5);
        expect(14530, w14530, -14);
    }
    {
        extern i32 f146(i32);
        i32 w14630 = f146(-5);
        expect(14630, w14630, -14);
    }
    {
        extern FT f147;
        i32 w14730 = f147(-5);
        expect(14730, w14730, -14);
    }
    expect(14830, f148((i32)-5), -14);
    expect(14930, f149(-5), -14);
    expect(15030, f150(-5), -14);
    expect(15130, f151((i32)-5), -14);
    {
        extern i32 f152();
        i32 w15230 = f152((i32)-5);
        expect(15230, w15230, -14);
    }
    {
        /* The old-style body of f153 gives no prototype. This declaration gives one for the length
           of the block, and the plain -5 depends on it. */
        extern i32 f153(i32);
        i32 w15330 = f153(-5);
        expect(15330, w15330, -14);
    }
    {
        extern FT f154;
        i32 w15430 = f154(-5);
        expect(15430, w15430, -14);
    }
    expect(15530, f155(-5), -14);
    expect(15630, f156(-5), -14);
    expect(15730, f157(-5), -14);
    expect(15830, f158(-5), -14);
    {
        extern i32 f159();
        i32 w15930 = f159(-5);
        expect(15930, w15930, -14);
    }
    {
        extern i32 f160(i32);
        i32 w16030 = f160(-5);
        expect(16030, w16030, -14);
    }
    {
        extern FT f161;
        i32 w16130 = f161(-5);
        expect(16130, w16130, -14);
    }
    expect(16230, f162(-5), -14);
    expect(16330, f163(-5), -14);
    expect(16430, f164(-5), -14);
    expect(16530, f165(-5), -14);
    expect(16630, f166(-5), -14);
}

/* Third use of sequences 167 to 212, less 195 to 197 and 204 to 206, which ended in a block in the
   second round. All 40 calls pass a plain -5; a cast added here would take away what the call
   checks. */
static void uses_3_3(void)
{
    expect(16730, f167(-5), -14);
    {
        extern i32 f168();
        i32 w16830 = f168(-5);
        expect(16830, w16830, -14);
    }
    {
        extern i32 f169(i32);
        i32 w16930 = f169(-5);
        expect(16930, w16930, -14);
    }
    {
        extern FT f170;
        i32 w17030 = f170(-5);
        expect(17030, w17030, -14);
    }
    expect(17130, f171(-5), -14);
    expect(17230, f172(-5), -14);
    expect(17330, f173(-5), -14);
    expect(17430, f174(-5), -14);
    expect(17530, f175(-5), -14);
    expect(17630, f176(-5), -14);
    {
        extern i32 f177();
        i32 w17730 = f177(-5);
        expect(17730, w17730, -14);
    }
    {
        extern i32 f178(i32);
        i32 w17830 = f178(-5);
        expect(17830, w17830, -14);
    }
    {
        extern FT f179;
        i32 w17930 = f179(-5);
        expect(17930, w17930, -14);
    }
    expect(18030, f180(-5), -14);
    expect(18130, f181(-5), -14);
    expect(18230, f182(-5), -14);
    expect(18330, f183(-5), -14);
    expect(18430, f184(-5), -14);
    expect(18530, f185(-5), -14);
    {
        extern i32 f186();
        i32 w18630 = f186(-5);
        expect(18630, w18630, -14);
    }
    {
        extern i32 f187(i32);
        i32 w18730 = f187(-5);
        expect(18730, w18730, -14);
    }
    {
        extern FT f188;
        i32 w18830 = f188(-5);
        expect(18830, w18830, -14);
    }
    expect(18930, f189(-5), -14);
    expect(19030, f190(-5), -14);
    /* The second declaration of f191 to f194 was in a block and has gone, but the first, at file
       level, has a prototype and is still visible. That is the difference from f114 and f117,
       which cast at this stage. */
    expect(19130, f191(-5), -14);
    expect(19230, f192(-5), -14);
    expect(19330, f193(-5), -14);
    expect(19430, f194(-5), -14);
    expect(19830, f198(-5), -14);
    expect(19930, f199(-5), -14);
    expect(20030, f200(-5), -14);
    expect(20130, f201(-5), -14);
    expect(20230, f202(-5), -14);
    expect(20330, f203(-5), -14);
    expect(20730, f207(-5), -14);
    expect(20830, f208(-5), -14);
    expect(20930, f209(-5), -14);
    expect(21030, f210(-5), -14);
    expect(21130, f211(-5), -14);
    expect(21230, f212(-5), -14);
}

/* Starts at 216 because 213 to 215 gave their third use in uses_2_6, and runs to 255 without a
   gap, which makes 40 uses. */
static void uses_3_4(void)
{
    expect(21630, f216(-5), -14);
    expect(21730, f217(-5), -14);
    expect(21830, f218(-5), -14);
    expect(21930, f219(-5), -14);
    expect(22030, f220(-5), -14);
    expect(22130, f221(-5), -14);
    {
        extern i32 f222();
        i32 w22230 = f222(-5);
        expect(22230, w22230, -14);
    }
    {
        extern i32 f223(i32);
        i32 w22330 = f223(-5);
        expect(22330, w22330, -14);
    }
    {
        extern FT f224;
        i32 w22430 = f224(-5);
        expect(22430, w22430, -14);
    }
    expect(22530, f225(-5), -14);
    expect(22630, f226(-5), -14);
    expect(22730, f227(-5), -14);
    expect(22830, f228(-5), -14);
    {
        /* f229 has an old-style body between its first prototype and this empty list. The
           prototype is the one source of the parameter type, and it is enough. */
        extern i32 f229();
        i32 w22930 = f229(-5);
        expect(22930, w22930, -14);
    }
    {
        extern i32 f230(i32);
        i32 w23030 = f230(-5);
        expect(23030, w23030, -14);
    }
    {
        extern FT f231;
        i32 w23130 = f231(-5);
        expect(23130, w23130, -14);
    }
    expect(23230, f232(-5), -14);
    expect(23330, f233(-5), -14);
    expect(23430, f234(-5), -14);
    expect(23530, f235(-5), -14);
    {
        extern i32 f236();
        i32 w23630 = f236(-5);
        expect(23630, w23630, -14);
    }
    {
        extern i32 f237(i32);
        i32 w23730 = f237(-5);
        expect(23730, w23730, -14);
    }
    {
        extern FT f238;
        i32 w23830 = f238(-5);
        expect(23830, w23830, -14);
    }
    expect(23930, f239(-5), -14);
    expect(24030, f240(-5), -14);
    expect(24130, f241(-5), -14);
    expect(24230, f242(-5), -14);
    expect(24330, f243(-5), -14);
    expect(24430, f244(-5), -14);
    {
        extern i32 f245();
        i32 w24530 = f245(-5);
        expect(24530, w24530, -14);
    }
    {
        extern i32 f246(i32);
        i32 w24630 = f246(-5);
        expect(24630, w24630, -14);
    }
    {
        extern FT f247;
        i32 w24730 = f247(-5);
        expect(24730, w24730, -14);
    }
    expect(24830, f248(-5), -14);
    expect(24930, f249(-5), -14);
    expect(25030, f250(-5), -14);
    expect(25130, f251(-5), -14);
    expect(25230, f252(-5), -14);
    expect(25330, f253(-5), -14);
    {
        extern i32 f254();
        i32 w25430 = f254(-5);
        expect(25430, w25430, -14);
    }
    {
        extern i32 f255(i32);
        i32 w25530 = f255(-5);
        expect(25530, w25530, -14);
    }
}

/* The groups before this one in the third round hold 40 uses each and sequence 256 is left over,
   so it has a function of its own. Its call brings the total to 691. */
static void uses_3_5(void)
{
    {
        /* All three declarations of f256 go through FT, twice at file level and once here, so the
           composite is FT itself. */
        extern FT f256;
        i32 w25630 = f256(-5);
        expect(25630, w25630, -14);
    }
}

/* Bodies for the functions whose sequence has no definition in it. They stand below all the uses
   because a definition with a prototype is a declaration as well: placed higher, it would give f1
   a parameter type before use 110 or 120 is made. */
i32 f1(i32 x) { return x * 3 + 1; }
i32 f2(i32 x) { return x * 3 + 1; }
i32 f3(i32 x) { return x * 3 + 1; }
i32 f4(i32 x) { return x * 3 + 1; }
i32 f5(i32 x) { return x * 3 + 1; }
i32 f6(i32 x) { return x * 3 + 1; }
i32 f7(i32 x) { return x * 3 + 1; }
/* f8 and f9 are left out because they got their bodies in the second round, and an external
   function may be defined just once. */
i32 f10(i32 x) { return x * 3 + 1; }
i32 f11(i32 x) { return x * 3 + 1; }
i32 f12(i32 x) { return x * 3 + 1; }
i32 f13(i32 x) { return x * 3 + 1; }
i32 f14(i32 x) { return x * 3 + 1; }
i32 f15(i32 x) { return x * 3 + 1; }
i32 f16(i32 x) { return x * 3 + 1; }
i32 f19(i32 x) { return x * 3 + 1; }
i32 f20(i32 x) { return x * 3 + 1; }
i32 f21(i32 x) { return x * 3 + 1; }
i32 f22(i32 x) { return x * 3 + 1; }
i32 f23(i32 x) { return x * 3 + 1; }
i32 f24(i32 x) { return x * 3 + 1; }
i32 f25(i32 x) { return x * 3 + 1; }
i32 f28(i32 x) { return x * 3 + 1; }
i32 f29(i32 x) { return x * 3 + 1; }
i32 f30(i32 x) { return x * 3 + 1; }
i32 f31(i32 x) { return x * 3 + 1; }
i32 f32(i32 x) { return x * 3 + 1; }
i32 f33(i32 x) { return x * 3 + 1; }
i32 f34(i32 x) { return x * 3 + 1; }
/* f37 and its neighbours were first declared inside a block. Those extern declarations and this
   body name one function, so the block calls above end up here. */
i32 f37(i32 x) { return x * 3 + 1; }
i32 f38(i32 x) { return x * 3 + 1; }
i32 f39(i32 x) { return x * 3 + 1; }
i32 f40(i32 x) { return x * 3 + 1; }
i32 f41(i32 x) { return x * 3 + 1; }
i32 f42(i32 x) { return x * 3 + 1; }
i32 f43(i32 x) { return x * 3 + 1; }
i32 f46(i32 x) { return x * 3 + 1; }
i32 f47(i32 x) { return x * 3 + 1; }
i32 f48(i32 x) { return x * 3 + 1; }
i32 f49(i32 x) { return x * 3 + 1; }
i32 f50(i32 x) { return x * 3 + 1; }
i32 f51(i32 x) { return x * 3 + 1; }
i32 f52(i32 x) { return x * 3 + 1; }
i32 f55(i32 x) { return x * 3 + 1; }
i32 f56(i32 x) { return x * 3 + 1; }
i32 f57(i32 x) { return x * 3 + 1; }
i32 f58(i32 x) { return x * 3 + 1; }
i32 f59(i32 x) { return x * 3 + 1; }
i32 f60(i32 x) { return x * 3 + 1; }
i32 f61(i32 x) { return x * 3 + 1; }
/* The jump from f61 to f78 covers f62 and f63, defined in the second round, and f64 to f77, whose
   definition was their first declaration. */
i32 f78(i32 x) { return x * 3 + 1; }
i32 f79(i32 x) { return x * 3 + 1; }
i32 f80(i32 x) { return x * 3 + 1; }
i32 f81(i32 x) { return x * 3 + 1; }
i32 f82(i32 x) { return x * 3 + 1; }
i32 f83(i32 x) { return x * 3 + 1; }
i32 f84(i32 x) { return x * 3 + 1; }
i32 f87(i32 x) { return x * 3 + 1; }
i32 f88(i32 x) { return x * 3 + 1; }
i32 f89(i32 x) { return x * 3 + 1; }
i32 f90(i32 x) { return x * 3 + 1; }
i32 f91(i32 x) { return x * 3 + 1; }
i32 f92(i32 x) { return x * 3 + 1; }
i32 f93(i32 x) { return x * 3 + 1; }
i32 f96(i32 x) { return x * 3 + 1; }
i32 f97(i32 x) { return x * 3 + 1; }
i32 f98(i32 x) { return x * 3 + 1; }
i32 f99(i32 x) { return x * 3 + 1; }
i32 f100(i32 x) { return x * 3 + 1; }
i32 f101(i32 x) { return x * 3 + 1; }
i32 f102(i32 x) { return x * 3 + 1; }
i32 f105(i32 x) { return x * 3 + 1; }
i32 f106(i32 x) { return x * 3 + 1; }
i32 f107(i32 x) { return x * 3 + 1; }
i32 f108(i32 x) { return x * 3 + 1; }
i32 f109(i32 x) { return x * 3 + 1; }
i32 f110(i32 x) { return x * 3 + 1; }
i32 f111(i32 x) { return x * 3 + 1; }
i32 f114(i32 x) { return x * 3 + 1; }
i32 f115(i32 x) { return x * 3 + 1; }
i32 f116(i32 x) { return x * 3 + 1; }
i32 f117(i32 x) { return x * 3 + 1; }
i32 f118(i32 x) { return x * 3 + 1; }
i32 f119(i32 x) { return x * 3 + 1; }
i32 f120(i32 x) { return x * 3 + 1; }
i32 f123(i32 x) { return x * 3 + 1; }
i32 f124(i32 x) { return x * 3 + 1; }
i32 f125(i32 x) { return x * 3 + 1; }
i32 f126(i32 x) { return x * 3 + 1; }
i32 f127(i32 x) { return x * 3 + 1; }
i32 f128(i32 x) { return x * 3 + 1; }
i32 f129(i32 x) { return x * 3 + 1; }
i32 f132(i32 x) { return x * 3 + 1; }
i32 f133(i32 x) { return x * 3 + 1; }
i32 f134(i32 x) { return x * 3 + 1; }
i32 f135(i32 x) { return x * 3 + 1; }
i32 f136(i32 x) { return x * 3 + 1; }
i32 f137(i32 x) { return x * 3 + 1; }
i32 f138(i32 x) { return x * 3 + 1; }
/* f139 to f154 are missing before this line because each got a body as its second or third
   declaration. */
i32 f155(i32 x) { return x * 3 + 1; }
i32 f156(i32 x) { return x * 3 + 1; }
i32 f157(i32 x) { return x * 3 + 1; }
i32 f158(i32 x) { return x * 3 + 1; }
i32 f159(i32 x) { return x * 3 + 1; }
i32 f160(i32 x) { return x * 3 + 1; }
i32 f161(i32 x) { return x * 3 + 1; }
i32 f164(i32 x) { return x * 3 + 1; }
i32 f165(i32 x) { return x * 3 + 1; }
i32 f166(i32 x) { return x * 3 + 1; }
i32 f167(i32 x) { return x * 3 + 1; }
i32 f168(i32 x) { return x * 3 + 1; }
i32 f169(i32 x) { return x * 3 + 1; }
i32 f170(i32 x) { return x * 3 + 1; }
i32 f173(i32 x) { return x * 3 + 1; }
i32 f174(i32 x) { return x * 3 + 1; }
i32 f175(i32 x) { return x * 3 + 1; }
i32 f176(i32 x) { return x * 3 + 1; }
i32 f177(i32 x) { return x * 3 + 1; }
i32 f178(i32 x) { return x * 3 + 1; }
i32 f179(i32 x) { return x * 3 + 1; }
i32 f182(i32 x) { return x * 3 + 1; }
i32 f183(i32 x) { return x * 3 + 1; }
i32 f184(i32 x) { return x * 3 + 1; }
i32 f185(i32 x) { return x * 3 + 1; }
i32 f186(i32 x) { return x * 3 + 1; }
i32 f187(i32 x) { return x * 3 + 1; }
i32 f188(i32 x) { return x * 3 + 1; }
i32 f191(i32 x) { return x * 3 + 1; }
i32 f192(i32 x) { return x * 3 + 1; }
i32 f193(i32 x) { return x * 3 + 1; }
i32 f194(i32 x) { return x * 3 + 1; }
i32 f195(i32 x) { return x * 3 + 1; }
i32 f196(i32 x) { return x * 3 + 1; }
i32 f197(i32 x) { return x * 3 + 1; }
i32 f200(i32 x) { return x * 3 + 1; }
i32 f201(i32 x) { return x * 3 + 1; }
i32 f202(i32 x) { return x * 3 + 1; }
i32 f203(i32 x) { return x * 3 + 1; }
i32 f204(i32 x) { return x * 3 + 1; }
i32 f205(i32 x) { return x * 3 + 1; }
i32 f206(i32 x) { return x * 3 + 1; }
i32 f209(i32 x) { return x * 3 + 1; }
i32 f210(i32 x) { return x * 3 + 1; }
i32 f211(i32 x) { return x * 3 + 1; }
i32 f212(i32 x) { return x * 3 + 1; }
i32 f213(i32 x) { return x * 3 + 1; }
i32 f214(i32 x) { return x * 3 + 1; }
i32 f215(i32 x) { return x * 3 + 1; }
/* f216 to f231 already have bodies, the first two from the third round and the others from the
   second. */
i32 f232(i32 x) { return x * 3 + 1; }
i32 f233(i32 x) { return x * 3 + 1; }
i32 f234(i32 x) { return x * 3 + 1; }
i32 f235(i32 x) { return x * 3 + 1; }
i32 f236(i32 x) { return x * 3 + 1; }
i32 f237(i32 x) { return x * 3 + 1; }
i32 f238(i32 x) { return x * 3 + 1; }
i32 f241(i32 x) { return x * 3 + 1; }
i32 f242(i32 x) { return x * 3 + 1; }
i32 f243(i32 x) { return x * 3 + 1; }
i32 f244(i32 x) { return x * 3 + 1; }
i32 f245(i32 x) { return x * 3 + 1; }
i32 f246(i32 x) { return x * 3 + 1; }
i32 f247(i32 x) { return x * 3 + 1; }
i32 f250(i32 x) { return x * 3 + 1; }
i32 f251(i32 x) { return x * 3 + 1; }
i32 f252(i32 x) { return x * 3 + 1; }
i32 f253(i32 x) { return x * 3 + 1; }
i32 f254(i32 x) { return x * 3 + 1; }
i32 f255(i32 x) { return x * 3 + 1; }
i32 f256(i32 x) { return x * 3 + 1; }

static void set_up(void)
{

}

int main(void)
{
    set_up();
    /* The order of these calls has no effect on any value: which declarations a call sees was
       settled by its place in the file at compile time. It sets just the order in which wrong uses
       are printed. */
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
    uses_2_7();
    uses_3_1();
    uses_3_2();
    uses_3_3();
    uses_3_4();
    /* A new group has to be called from this list as well, or its uses are compiled but not run
       and checks stays short by their number. */
    uses_3_5();
    /* Printed on each run, so a run without a wrong value still shows how many uses were made: 691
       checks and 0 failures when all values match. */
    show("checks", checks);
    show("failures", failures);
    /* The exit status is 0 whatever the checks found; the printed failures count carries the
       outcome. */
    return 0;
}
