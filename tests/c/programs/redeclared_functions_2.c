/* Every sequence of two and three declarations of a function (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 2: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

/* Checks that a function declared several times keeps the right type for the calls that follow.
   The declarations use FT, which has a prototype, FU, which has none, or the same two types
   written out. The uses_ functions stand between the groups of file-level declarations, so a call
   sees just what precedes it in the file and in its own block. A plain -5 relies on a visible
   prototype, while (i32)-5 is written where there is none. main runs the uses in file order,
   expect compares the results with -14 and counts them, and the two totals are printed last. */
typedef i32 FT(i32);
/* The empty parentheses say nothing about the parameters, so a call through this type passes its
   argument after the default promotions, with no conversion to i32. It is compatible with FT as
   long as i32 is a type those promotions leave alone. When declarations of both kinds are visible,
   the composite type has the prototype, whichever came first. This holds up to C17; in C23 the
   same text declares a function of no parameters, and the calls with an argument would be
   rejected. */
typedef i32 FU();
typedef i32 (*PF)(i32);
typedef i32 (*PU)();
typedef char A4[4];
typedef char AU[];
typedef char R3[3];

/* Counts the comparisons made, passing or not. With 229 sequences and at most three uses in a
   sequence, the total cannot pass 687, which fits i16. */
static i16 checks;
/* Grows only on a mismatch, so it cannot exceed checks. A mismatch does not stop the run, and one
   run can report several. */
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
    /* Counting comes before the comparison, so a failing use is included in checks as well as in
       failures. */
    checks++;
    if (got != want) {
        failures++;
        /* The number names the place by arithmetic: the sequence number times 100, plus 10 times
           the position of the declaration last read. A printed 16620 is sequence 166 after its
           second declaration, and 930 is sequence 9 after its third. The largest in use, 22930,
           fits i16; a sequence numbered 328 would not, since 32810 is above 32767. */
        show("wrong use", use);
        /* The conversion to unsigned is defined for negative values, and hexadecimal shows what
           happened to the argument. If -5 arrived with its upper 16 bits zero, it would be 65531,
           and the result 196594 would print as 2FFF2 instead of the FFFFFFF2 that -14 gives in 32
           bits. */
        show_hex32("value", (u32)got);
    }
}

/* 1: T T D */
FT f1;
/* 2: T T O */
FT f2;
/* 3: T U N */
FT f3;
/* 4: T U P */
FT f4;
/* 5: T U T */
FT f5;
/* 6: T U U */
FT f6;
/* 7: T U bN */
FT f7;
/* 8: T U bP */
FT f8;
/* 9: T U bT */
FT f9;
/* 10: T U D */
FT f10;
/* 11: T U O */
FT f11;
/* 12: T bN N */
FT f12;
/* 13: T bN P */
FT f13;
/* 14: T bN T */
FT f14;
/* 15: T bN U */
FT f15;
/* 16: T bN bN */
FT f16;
/* 17: T bN bP */
FT f17;
/* 18: T bN bT */
FT f18;
/* 19: T bN D */
FT f19;
/* 20: T bN O */
FT f20;
/* 21: T bP N */
FT f21;
/* 22: T bP P */
FT f22;
/* 23: T bP T */
FT f23;
/* 24: T bP U */
FT f24;
/* 25: T bP bN */
FT f25;
/* 26: T bP bP */
FT f26;
/* 27: T bP bT */
FT f27;
/* 28: T bP D */
FT f28;
/* 29: T bP O */
FT f29;
/* 30: T bT N */
FT f30;
/* 31: T bT P */
FT f31;
/* 32: T bT T */
FT f32;
/* 33: T bT U */
FT f33;
/* 34: T bT bN */
FT f34;
/* 35: T bT bP */
FT f35;
/* 36: T bT bT */
FT f36;
/* 37: T bT D */
FT f37;
/* 38: T bT O */
FT f38;
/* 39: T D N */
FT f39;
/* 40: T D P */
FT f40;
/* 41: T D T */
FT f41;
/* 42: T D U */
FT f42;
/* 43: T D bN */
FT f43;
/* 44: T D bP */
FT f44;
/* 45: T D bT */
FT f45;
/* 46: T O N */
FT f46;
/* 47: T O P */
FT f47;
/* 48: T O T */
FT f48;
/* 49: T O U */
FT f49;
/* 50: T O bN */
FT f50;
/* 51: T O bP */
FT f51;
/* 52: T O bT */
FT f52;
/* 53: U N N */
FU f53;
/* 54: U N P */
FU f54;
/* 55: U N T */
FU f55;
/* 56: U N U */
FU f56;
/* 57: U N bN */
FU f57;
/* 58: U N bP */
FU f58;
/* 59: U N bT */
FU f59;
/* 60: U N D */
FU f60;
/* 61: U N O */
FU f61;
/* 62: U P N */
FU f62;
/* 63: U P P */
FU f63;
/* 64: U P T */
FU f64;
/* 65: U P U */
FU f65;
/* 66: U P bN */
FU f66;
/* 67: U P bP */
FU f67;
/* 68: U P bT */
FU f68;
/* 69: U P D */
FU f69;
/* 70: U P O */
FU f70;
/* 71: U T N */
FU f71;
/* 72: U T P */
FU f72;
/* 73: U T T */
FU f73;
/* 74: U T U */
FU f74;
/* 75: U T bN */
FU f75;
/* 76: U T bP */
FU f76;
/* 77: U T bT */
FU f77;
/* 78: U T D */
FU f78;
/* 79: U T O */
FU f79;
/* 80: U U N */
FU f80;
/* 81: U U P */
FU f81;
/* 82: U U T */
FU f82;
/* 83: U U U */
FU f83;
/* 84: U U bN */
FU f84;
/* 85: U U bP */
FU f85;
/* 86: U U bT */
FU f86;
/* 87: U U D */
FU f87;
/* 88: U U O */
FU f88;
/* 89: U bN N */
FU f89;
/* 90: U bN P */
FU f90;
/* 91: U bN T */
FU f91;
/* 92: U bN U */
FU f92;
/* 93: U bN bN */
FU f93;
/* 94: U bN bP */
FU f94;
/* 95: U bN bT */
FU f95;
/* 96: U bN D */
FU f96;
/* 97: U bN O */
FU f97;
/* 98: U bP N */
FU f98;
/* 99: U bP P */
FU f99;
/* 100: U bP T */
FU f100;
/* 101: U bP U */
FU f101;
/* 102: U bP bN */
FU f102;
/* 103: U bP bP */
FU f103;
/* 104: U bP bT */
FU f104;
/* 105: U bP D */
FU f105;
/* 106: U bP O */
FU f106;
/* 107: U bT N */
FU f107;
/* 108: U bT P */
FU f108;
/* 109: U bT T */
FU f109;
/* 110: U bT U */
FU f110;
/* 111: U bT bN */
FU f111;
/* 112: U bT bP */
FU f112;
/* 113: U bT bT */
FU f113;
/* 114: U bT D */
FU f114;
/* 115: U bT O */
FU f115;
/* 116: U D N */
FU f116;
/* 117: U D P */
FU f117;
/* 118: U D T */
FU f118;
/* 119: U D U */
FU f119;
/* 120: U D bN */
FU f120;
/* 121: U D bP */
FU f121;
/* 122: U D bT */
FU f122;
/* 123: U O N */
FU f123;
/* 124: U O P */
FU f124;
/* 125: U O T */
FU f125;
/* 126: U O U */
FU f126;
/* 127: U O bN */
FU f127;
/* 128: U O bP */
FU f128;
/* 129: U O bT */
FU f129;

/* First uses of sequences 1 to 40, which begin with FT at file level. The place of this function
   is part of the test: it must stay below the first declarations and above the second ones,
   because a name has the type built from the declarations read so far. None of the functions
   called here has a body yet at this point, so the calls are compiled from one declaration alone. */
static void uses_1_1(void)
{
    /* FT supplies the prototype, so the int constant is converted to i32 at the call. The body
       computes -5 * 3 + 1 = -14, the value wanted throughout. A negative argument also shows a
       lost sign extension, which a small positive one would hide. */
    expect(110, f1(-5), -14);
    expect(210, f2(-5), -14);
    expect(310, f3(-5), -14);
    expect(410, f4(-5), -14);
    expect(510, f5(-5), -14);
    expect(610, f6(-5), -14);
    expect(710, f7(-5), -14);
    expect(810, f8(-5), -14);
    expect(910, f9(-5), -14);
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
    expect(2810, f28(-5), -14);
    expect(2910, f29(-5), -14);
    expect(3010, f30(-5), -14);
    expect(3110, f31(-5), -14);
    expect(3210, f32(-5), -14);
    expect(3310, f33(-5), -14);
    expect(3410, f34(-5), -14);
    expect(3510, f35(-5), -14);
    expect(3610, f36(-5), -14);
    expect(3710, f37(-5), -14);
    expect(3810, f38(-5), -14);
    expect(3910, f39(-5), -14);
    expect(4010, f40(-5), -14);
}

/* First uses of sequences 41 to 80. The list crosses from functions first declared with FT to
   functions first declared with FU, and the form of the argument changes with it at sequence 53. */
static void uses_1_2(void)
{
    expect(4110, f41(-5), -14);
    expect(4210, f42(-5), -14);
    expect(4310, f43(-5), -14);
    expect(4410, f44(-5), -14);
    expect(4510, f45(-5), -14);
    expect(4610, f46(-5), -14);
    expect(4710, f47(-5), -14);
    expect(4810, f48(-5), -14);
    expect(4910, f49(-5), -14);
    expect(5010, f50(-5), -14);
    expect(5110, f51(-5), -14);
    expect(5210, f52(-5), -14);
    /* From here the visible type is FU, and nothing converts the argument. The cast makes the
       caller pass the i32 that the body takes. A bare -5 would go as an int, and where int is
       narrower than i32 the call would be undefined. Do not drop the cast to match the lines
       above. */
    expect(5310, f53((i32)-5), -14);
    expect(5410, f54((i32)-5), -14);
    expect(5510, f55((i32)-5), -14);
    expect(5610, f56((i32)-5), -14);
    expect(5710, f57((i32)-5), -14);
    expect(5810, f58((i32)-5), -14);
    expect(5910, f59((i32)-5), -14);
    expect(6010, f60((i32)-5), -14);
    expect(6110, f61((i32)-5), -14);
    expect(6210, f62((i32)-5), -14);
    expect(6310, f63((i32)-5), -14);
    expect(6410, f64((i32)-5), -14);
    expect(6510, f65((i32)-5), -14);
    expect(6610, f66((i32)-5), -14);
    expect(6710, f67((i32)-5), -14);
    expect(6810, f68((i32)-5), -14);
    expect(6910, f69((i32)-5), -14);
    expect(7010, f70((i32)-5), -14);
    expect(7110, f71((i32)-5), -14);
    expect(7210, f72((i32)-5), -14);
    expect(7310, f73((i32)-5), -14);
    expect(7410, f74((i32)-5), -14);
    expect(7510, f75((i32)-5), -14);
    expect(7610, f76((i32)-5), -14);
    expect(7710, f77((i32)-5), -14);
    expect(7810, f78((i32)-5), -14);
    expect(7910, f79((i32)-5), -14);
    expect(8010, f80((i32)-5), -14);
}

/* Sequences 81 to 120 share the first declaration FU, so the cast is needed throughout. What they
   are declared as later has no bearing here: f116 is defined with a prototype further down and is
   called with a plain -5 after that, yet at this point it has to be called without one. */
static void uses_1_3(void)
{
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
    expect(11210, f112((i32)-5), -14);
    expect(11310, f113((i32)-5), -14);
    expect(11410, f114((i32)-5), -14);
    expect(11510, f115((i32)-5), -14);
    expect(11610, f116((i32)-5), -14);
    expect(11710, f117((i32)-5), -14);
    expect(11810, f118((i32)-5), -14);
    expect(11910, f119((i32)-5), -14);
    expect(12010, f120((i32)-5), -14);
}

/* Finishes the FU sequences with 121 to 129, then starts those whose first declaration is inside a
   block. f130 to f160 have no file-level declaration above this function, so their calls need
   braces with an extern declaration of their own. */
static void uses_1_4(void)
{
    expect(12110, f121((i32)-5), -14);
    expect(12210, f122((i32)-5), -14);
    expect(12310, f123((i32)-5), -14);
    expect(12410, f124((i32)-5), -14);
    expect(12510, f125((i32)-5), -14);
    expect(12610, f126((i32)-5), -14);
    expect(12710, f127((i32)-5), -14);
    expect(12810, f128((i32)-5), -14);
    expect(12910, f129((i32)-5), -14);
    /* 130: bN N N */
    {
        /* The name is visible up to the closing brace, but it has external linkage and so means
           the same f130 that gets its body near the end of the file. There is no parameter list
           here and none outside the block to inherit, hence the cast in the call. */
        extern i32 f130();
        i32 w13010 = f130((i32)-5);
        expect(13010, w13010, -14);
    }
    /* 131: bN N P */
    {
        extern i32 f131();
        i32 w13110 = f131((i32)-5);
        expect(13110, w13110, -14);
    }
    /* 132: bN N T */
    {
        extern i32 f132();
        i32 w13210 = f132((i32)-5);
        expect(13210, w13210, -14);
    }
    /* 133: bN N U */
    {
        extern i32 f133();
        i32 w13310 = f133((i32)-5);
        expect(13310, w13310, -14);
    }
    /* 134: bN N bN */
    {
        extern i32 f134();
        i32 w13410 = f134((i32)-5);
        expect(13410, w13410, -14);
    }
    /* 135: bN N bP */
    {
        extern i32 f135();
        i32 w13510 = f135((i32)-5);
        expect(13510, w13510, -14);
    }
    /* 136: bN N bT */
    {
        extern i32 f136();
        i32 w13610 = f136((i32)-5);
        expect(13610, w13610, -14);
    }
    /* 137: bN N D */
    {
        extern i32 f137();
        i32 w13710 = f137((i32)-5);
        expect(13710, w13710, -14);
    }
    /* 138: bN N O */
    {
        extern i32 f138();
        i32 w13810 = f138((i32)-5);
        expect(13810, w13810, -14);
    }
    /* 139: bN P N */
    {
        /* f139 gets its prototype from the second declaration, at file level below this function.
           Here the compiler has read just the empty parentheses, so use 13910 casts the argument;
           use 13920, made after the prototype, does not. */
        extern i32 f139();
        i32 w13910 = f139((i32)-5);
        expect(13910, w13910, -14);
    }
    /* 140: bN P P */
    {
        extern i32 f140();
        i32 w14010 = f140((i32)-5);
        expect(14010, w14010, -14);
    }
    /* 141: bN P T */
    {
        extern i32 f141();
        i32 w14110 = f141((i32)-5);
        expect(14110, w14110, -14);
    }
    /* 142: bN P U */
    {
        extern i32 f142();
        i32 w14210 = f142((i32)-5);
        expect(14210, w14210, -14);
    }
    /* 143: bN P bN */
    {
        extern i32 f143();
        i32 w14310 = f143((i32)-5);
        expect(14310, w14310, -14);
    }
    /* 144: bN P bP */
    {
        extern i32 f144();
        i32 w14410 = f144((i32)-5);
        expect(14410, w14410, -14);
    }
    /* 145: bN P bT */
    {
        extern i32 f145();
        i32 w14510 = f145((i32)-5);
        expect(14510, w14510, -14);
    }
    /* 146: bN P D */
    {
        extern i32 f146();
        i32 w14610 = f146((i32)-5);
        expect(14610, w14610, -14);
    }
    /* 147: bN P O */
    {
        extern i32 f147();
        i32 w14710 = f147((i32)-5);
        expect(14710, w14710, -14);
    }
    /* 148: bN T N */
    {
        extern i32 f148();
        i32 w14810 = f148((i32)-5);
        expect(14810, w14810, -14);
    }
    /* 149: bN T P */
    {
        extern i32 f149();
        i32 w14910 = f149((i32)-5);
        expect(14910, w14910, -14);
    }
    /* 150: bN T T */
    {
        extern i32 f150();
        i32 w15010 = f150((i32)-5);
        expect(15010, w15010, -14);
    }
    /* 151: bN T U */
    {
        extern i32 f151();
        i32 w15110 = f151((i32)-5);
        expect(15110, w15110, -14);
    }
    /* 152: bN T bN */
    {
        extern i32 f152();
        i32 w15210 = f152((i32)-5);
        expect(15210, w15210, -14);
    }
    /* 153: bN T bP */
    {
        extern i32 f153();
        i32 w15310 = f153((i32)-5);
        expect(15310, w15310, -14);
    }
    /* 154: bN T bT */
    {
        extern i32 f154();
        i32 w15410 = f154((i32)-5);
        expect(15410, w15410, -14);
    }
    /* 155: bN T D */
    {
        extern i32 f155();
        i32 w15510 = f155((i32)-5);
        expect(15510, w15510, -14);
    }
    /* 156: bN T O */
    {
        extern i32 f156();
        i32 w15610 = f156((i32)-5);
        expect(15610, w15610, -14);
    }
    /* 157: bN U N */
    {
        extern i32 f157();
        i32 w15710 = f157((i32)-5);
        expect(15710, w15710, -14);
    }
    /* 158: bN U P */
    {
        extern i32 f158();
        i32 w15810 = f158((i32)-5);
        expect(15810, w15810, -14);
    }
    /* 159: bN U T */
    {
        extern i32 f159();
        i32 w15910 = f159((i32)-5);
        expect(15910, w15910, -14);
    }
    /* 160: bN U U */
    {
        extern i32 f160();
        i32 w16010 = f160((i32)-5);
        expect(16010, w16010, -14);
    }
    /* 161: bN U bN */
}

/* Begins with sequence 161, whose label is the last line inside uses_1_4. Up to 165 a block holds
   one declaration. From 166 the second declaration is a block one too, and it shares the block of
   the first so that the two meet in one scope. This is why some second and third uses, such as
   16620 and 17030, stand among the first ones. */
static void uses_1_5(void)
{
    {
        extern i32 f161();
        i32 w16110 = f161((i32)-5);
        expect(16110, w16110, -14);
    }
    /* 162: bN U bP */
    {
        extern i32 f162();
        i32 w16210 = f162((i32)-5);
        expect(16210, w16210, -14);
    }
    /* 163: bN U bT */
    {
        extern i32 f163();
        i32 w16310 = f163((i32)-5);
        expect(16310, w16310, -14);
    }
    /* 164: bN U D */
    {
        extern i32 f164();
        i32 w16410 = f164((i32)-5);
        expect(16410, w16410, -14);
    }
    /* 165: bN U O */
    {
        extern i32 f165();
        i32 w16510 = f165((i32)-5);
        expect(16510, w16510, -14);
    }
    /* 166: bN bN N */
    {
        extern i32 f166();
        i32 w16610 = f166((i32)-5);
        /* Repeating an extern function declaration in one block is allowed because the name has
           linkage, provided the types are compatible. Two empty parameter lists combine into
           another empty one, so the second call still needs its cast. */
        extern i32 f166();
        i32 w16620 = f166((i32)-5);
        /* The results wait in variables until the last declaration has been read. A call to expect
           between the declarations would be a statement, and C90 accepts no declaration after a
           statement in a block, whereas an initialised variable may stand between two extern
           declarations. */
        expect(16610, w16610, -14);
        expect(16620, w16620, -14);
    }
    /* 167: bN bN P */
    {
        extern i32 f167();
        i32 w16710 = f167((i32)-5);
        extern i32 f167();
        i32 w16720 = f167((i32)-5);
        expect(16710, w16710, -14);
        expect(16720, w16720, -14);
    }
    /* 168: bN bN T */
    {
        extern i32 f168();
        i32 w16810 = f168((i32)-5);
        extern i32 f168();
        i32 w16820 = f168((i32)-5);
        expect(16810, w16810, -14);
        expect(16820, w16820, -14);
    }
    /* 169: bN bN U */
    {
        extern i32 f169();
        i32 w16910 = f169((i32)-5);
        extern i32 f169();
        i32 w16920 = f169((i32)-5);
        expect(16910, w16910, -14);
        expect(16920, w16920, -14);
    }
    /* 170: bN bN bN */
    {
        extern i32 f170();
        i32 w17010 = f170((i32)-5);
        extern i32 f170();
        i32 w17020 = f170((i32)-5);
        /* The three declarations of f170 are together in this block, and at file level the name
           first appears with its definition near the end. Repetition adds no parameter list, so
           the third call is cast like the first. */
        extern i32 f170();
        i32 w17030 = f170((i32)-5);
        expect(17010, w17010, -14);
        expect(17020, w17020, -14);
        expect(17030, w17030, -14);
    }
    /* 171: bN bN bP */
    {
        extern i32 f171();
        i32 w17110 = f171((i32)-5);
        extern i32 f171();
        i32 w17120 = f171((i32)-5);
        /* This declaration adds the prototype, and the composite type has it from here to the end
           of the block. Use 17130 can therefore pass a plain -5, while 17110 and 17120 were read
           before the prototype and could not. */
        extern i32 f171(i32);
        i32 w17130 = f171(-5);
        expect(17110, w17110, -14);
        expect(17120, w17120, -14);
        expect(17130, w17130, -14);
    }
    /* 172: bN bN bT */
    {
        extern i32 f172();
        i32 w17210 = f172((i32)-5);
        extern i32 f172();
        i32 w17220 = f172((i32)-5);
        /* FT gives f172 the same type as a written-out i32 parameter list. A typedef name can
           declare a function but cannot define one, which is why the bodies in this file have
           their parameters spelled out. */
        extern FT f172;
        i32 w17230 = f172(-5);
        expect(17210, w17210, -14);
        expect(17220, w17220, -14);
        expect(17230, w17230, -14);
    }
    /* 173: bN bN D */
    {
        extern i32 f173();
        i32 w17310 = f173((i32)-5);
        extern i32 f173();
        i32 w17320 = f173((i32)-5);
        expect(17310, w17310, -14);
        expect(17320, w17320, -14);
    }
    /* 174: bN bN O */
    {
        extern i32 f174();
        i32 w17410 = f174((i32)-5);
        extern i32 f174();
        i32 w17420 = f174((i32)-5);
        expect(17410, w17410, -14);
        expect(17420, w17420, -14);
    }
    /* 175: bN bP N */
    {
        extern i32 f175();
        i32 w17510 = f175((i32)-5);
        /* The prototype serves use 17520 but ends with this block. f175 is next declared at file
           level with empty parentheses, so its third use, 17530, goes back to the cast. */
        extern i32 f175(i32);
        i32 w17520 = f175(-5);
        expect(17510, w17510, -14);
        expect(17520, w17520, -14);
    }
    /* 176: bN bP P */
    {
        extern i32 f176();
        i32 w17610 = f176((i32)-5);
        extern i32 f176(i32);
        i32 w17620 = f176(-5);
        expect(17610, w17610, -14);
        expect(17620, w17620, -14);
    }
    /* 177: bN bP T */
    {
        extern i32 f177();
        i32 w17710 = f177((i32)-5);
        extern i32 f177(i32);
        i32 w17720 = f177(-5);
        expect(17710, w17710, -14);
        expect(17720, w17720, -14);
    }
    /* 178: bN bP U */
    {
        extern i32 f178();
        i32 w17810 = f178((i32)-5);
        extern i32 f178(i32);
        i32 w17820 = f178(-5);
        expect(17810, w17810, -14);
        expect(17820, w17820, -14);
    }
    /* 179: bN bP bN */
    {
        extern i32 f179();
        i32 w17910 = f179((i32)-5);
        extern i32 f179(i32);
        i32 w17920 = f179(-5);
        /* Empty parentheses after a prototype do not erase it: the composite of the two keeps the
           parameter list. Use 17930 passes a plain -5 for that reason, unlike 17910, where the
           declaration reads the same but nothing came before it. */
        extern i32 f179();
        i32 w17930 = f179(-5);
        expect(17910, w17910, -14);
        expect(17920, w17920, -14);
        expect(17930, w17930, -14);
    }
    /* 180: bN bP bP */
    {
        extern i32 f180();
        i32 w18010 = f180((i32)-5);
        extern i32 f180(i32);
        i32 w18020 = f180(-5);
        extern i32 f180(i32);
        i32 w18030 = f180(-5);
        expect(18010, w18010, -14);
        expect(18020, w18020, -14);
        expect(18030, w18030, -14);
    }
    /* 181: bN bP bT */
}

/* First uses of sequences 181 to 204. Blocks for 181 to 192 hold at least two declarations. Those
   for 193 to 204 hold one, because the next step in these sequences is a definition, and standard
   C does not let a function be defined inside a block. */
static void uses_1_6(void)
{
    {
        extern i32 f181();
        i32 w18110 = f181((i32)-5);
        extern i32 f181(i32);
        i32 w18120 = f181(-5);
        extern FT f181;
        i32 w18130 = f181(-5);
        expect(18110, w18110, -14);
        expect(18120, w18120, -14);
        expect(18130, w18130, -14);
    }
    /* 182: bN bP D */
    {
        extern i32 f182();
        i32 w18210 = f182((i32)-5);
        extern i32 f182(i32);
        i32 w18220 = f182(-5);
        expect(18210, w18210, -14);
        expect(18220, w18220, -14);
    }
    /* 183: bN bP O */
    {
        extern i32 f183();
        i32 w18310 = f183((i32)-5);
        /* Sequence 183 ends with an old-style definition at file level. The parameter list given
           here is out of scope by then and that definition brings none, so 18320 is a plain call
           and 18330 is cast again. */
        extern i32 f183(i32);
        i32 w18320 = f183(-5);
        expect(18310, w18310, -14);
        expect(18320, w18320, -14);
    }
    /* 184: bN bT N */
    {
        extern i32 f184();
        i32 w18410 = f184((i32)-5);
        extern FT f184;
        i32 w18420 = f184(-5);
        expect(18410, w18410, -14);
        expect(18420, w18420, -14);
    }
    /* 185: bN bT P */
    {
        extern i32 f185();
        i32 w18510 = f185((i32)-5);
        extern FT f185;
        i32 w18520 = f185(-5);
        expect(18510, w18510, -14);
        expect(18520, w18520, -14);
    }
    /* 186: bN bT T */
    {
        extern i32 f186();
        i32 w18610 = f186((i32)-5);
        extern FT f186;
        i32 w18620 = f186(-5);
        expect(18610, w18610, -14);
        expect(18620, w18620, -14);
    }
    /* 187: bN bT U */
    {
        extern i32 f187();
        i32 w18710 = f187((i32)-5);
        extern FT f187;
        i32 w18720 = f187(-5);
        expect(18710, w18710, -14);
        expect(18720, w18720, -14);
    }
    /* 188: bN bT bN */
    {
        extern i32 f188();
        i32 w18810 = f188((i32)-5);
        extern FT f188;
        i32 w18820 = f188(-5);
        /* The list to be kept comes from the typedef this time, not from a written-out prototype
           as in sequence 179. The result must be the same: f188 still has its parameter list after
           this declaration, and 18830 is a plain call. */
        extern i32 f188();
        i32 w18830 = f188(-5);
        expect(18810, w18810, -14);
        expect(18820, w18820, -14);
        expect(18830, w18830, -14);
    }
    /* 189: bN bT bP */
    {
        extern i32 f189();
        i32 w18910 = f189((i32)-5);
        extern FT f189;
        i32 w18920 = f189(-5);
        extern i32 f189(i32);
        i32 w18930 = f189(-5);
        expect(18910, w18910, -14);
        expect(18920, w18920, -14);
        expect(18930, w18930, -14);
    }
    /* 190: bN bT bT */
    {
        extern i32 f190();
        i32 w19010 = f190((i32)-5);
        extern FT f190;
        i32 w19020 = f190(-5);
        extern FT f190;
        i32 w19030 = f190(-5);
        expect(19010, w19010, -14);
        expect(19020, w19020, -14);
        expect(19030, w19030, -14);
    }
    /* 191: bN bT D */
    {
        extern i32 f191();
        i32 w19110 = f191((i32)-5);
        extern FT f191;
        i32 w19120 = f191(-5);
        expect(19110, w19110, -14);
        expect(19120, w19120, -14);
    }
    /* 192: bN bT O */
    {
        extern i32 f192();
        i32 w19210 = f192((i32)-5);
        extern FT f192;
        i32 w19220 = f192(-5);
        expect(19210, w19210, -14);
        expect(19220, w19220, -14);
    }
    /* 193: bN D N */
    {
        /* f193 is defined further down with a prototype, but this call is compiled before that
           definition is read and cannot use it. Calling a prototyped function from a scope without
           the prototype is valid here because the cast gives the argument exactly the parameter's
           type. */
        extern i32 f193();
        i32 w19310 = f193((i32)-5);
        expect(19310, w19310, -14);
    }
    /* 194: bN D P */
    {
        extern i32 f194();
        i32 w19410 = f194((i32)-5);
        expect(19410, w19410, -14);
    }
    /* 195: bN D T */
    {
        extern i32 f195();
        i32 w19510 = f195((i32)-5);
        expect(19510, w19510, -14);
    }
    /* 196: bN D U */
    {
        extern i32 f196();
        i32 w19610 = f196((i32)-5);
        expect(19610, w19610, -14);
    }
    /* 197: bN D bN */
    {
        extern i32 f197();
        i32 w19710 = f197((i32)-5);
        expect(19710, w19710, -14);
    }
    /* 198: bN D bP */
    {
        extern i32 f198();
        i32 w19810 = f198((i32)-5);
        expect(19810, w19810, -14);
    }
    /* 199: bN D bT */
    {
        extern i32 f199();
        i32 w19910 = f199((i32)-5);
        expect(19910, w19910, -14);
    }
    /* 200: bN O N */
    {
        /* f200 will be defined in the old style, which gives later calls no prototype. With an
           empty list in its other two declarations as well, the cast stays for the whole sequence:
           20010, 20020 and 20030. */
        extern i32 f200();
        i32 w20010 = f200((i32)-5);
        expect(20010, w20010, -14);
    }
    /* 201: bN O P */
    {
        extern i32 f201();
        i32 w20110 = f201((i32)-5);
        expect(20110, w20110, -14);
    }
    /* 202: bN O T */
    {
        extern i32 f202();
        i32 w20210 = f202((i32)-5);
        expect(20210, w20210, -14);
    }
    /* 203: bN O U */
    {
        extern i32 f203();
        i32 w20310 = f203((i32)-5);
        expect(20310, w20310, -14);
    }
    /* 204: bN O bN */
    {
        extern i32 f204();
        i32 w20410 = f204((i32)-5);
        expect(20410, w20410, -14);
    }
    /* 205: bN O bP */
}

/* Ends the first uses with sequences 205 to 229. The block declarations have no parameter list in
   205 and 206 and have one from 207 on. The function must stay above the second group of
   file-level declarations, which is where these names first appear outside a block. */
static void uses_1_7(void)
{
    {
        extern i32 f205();
        i32 w20510 = f205((i32)-5);
        expect(20510, w20510, -14);
    }
    /* 206: bN O bT */
    {
        extern i32 f206();
        i32 w20610 = f206((i32)-5);
        expect(20610, w20610, -14);
    }
    /* 207: bP N N */
    {
        /* The prototype converts the plain -5, but just within these braces. The file-level
           declarations of f207 have empty parentheses, so 20720 and 20730 are written with the
           cast although this first use is not. */
        extern i32 f207(i32);
        i32 w20710 = f207(-5);
        expect(20710, w20710, -14);
    }
    /* 208: bP N P */
    {
        extern i32 f208(i32);
        i32 w20810 = f208(-5);
        expect(20810, w20810, -14);
    }
    /* 209: bP N T */
    {
        extern i32 f209(i32);
        i32 w20910 = f209(-5);
        expect(20910, w20910, -14);
    }
    /* 210: bP N U */
    {
        extern i32 f210(i32);
        i32 w21010 = f210(-5);
        expect(21010, w21010, -14);
    }
    /* 211: bP N bN */
    {
        extern i32 f211(i32);
        i32 w21110 = f211(-5);
        expect(21110, w21110, -14);
    }
    /* 212: bP N bP */
    {
        extern i32 f212(i32);
        i32 w21210 = f212(-5);
        expect(21210, w21210, -14);
    }
    /* 213: bP N bT */
    {
        extern i32 f213(i32);
        i32 w21310 = f213(-5);
        expect(21310, w21310, -14);
    }
    /* 214: bP N D */
    {
        extern i32 f214(i32);
        i32 w21410 = f214(-5);
        expect(21410, w21410, -14);
    }
    /* 215: bP N O */
    {
        extern i32 f215(i32);
        i32 w21510 = f215(-5);
        expect(21510, w21510, -14);
    }
    /* 216: bP P N */
    {
        /* From here to sequence 229 the next file-level declaration has a parameter list as well.
           No use of f216 to f229 needs a cast, whichever form the third declaration takes. */
        extern i32 f216(i32);
        i32 w21610 = f216(-5);
        expect(21610, w21610, -14);
    }
    /* 217: bP P P */
    {
        extern i32 f217(i32);
        i32 w21710 = f217(-5);
        expect(21710, w21710, -14);
    }
    /* 218: bP P T */
    {
        extern i32 f218(i32);
        i32 w21810 = f218(-5);
        expect(21810, w21810, -14);
    }
    /* 219: bP P U */
    {
        extern i32 f219(i32);
        i32 w21910 = f219(-5);
        expect(21910, w21910, -14);
    }
    /* 220: bP P bN */
    {
        extern i32 f220(i32);
        i32 w22010 = f220(-5);
        expect(22010, w22010, -14);
    }
    /* 221: bP P bP */
    {
        extern i32 f221(i32);
        i32 w22110 = f221(-5);
        expect(22110, w22110, -14);
    }
    /* 222: bP P bT */
    {
        extern i32 f222(i32);
        i32 w22210 = f222(-5);
        expect(22210, w22210, -14);
    }
    /* 223: bP P D */
    {
        extern i32 f223(i32);
        i32 w22310 = f223(-5);
        expect(22310, w22310, -14);
    }
    /* 224: bP P O */
    {
        extern i32 f224(i32);
        i32 w22410 = f224(-5);
        expect(22410, w22410, -14);
    }
    /* 225: bP T N */
    {
        extern i32 f225(i32);
        i32 w22510 = f225(-5);
        expect(22510, w22510, -14);
    }
    /* 226: bP T P */
    {
        extern i32 f226(i32);
        i32 w22610 = f226(-5);
        expect(22610, w22610, -14);
    }
    /* 227: bP T T */
    {
        extern i32 f227(i32);
        i32 w22710 = f227(-5);
        expect(22710, w22710, -14);
    }
    /* 228: bP T U */
    {
        extern i32 f228(i32);
        i32 w22810 = f228(-5);
        expect(22810, w22810, -14);
    }
    /* 229: bP T bN */
    {
        extern i32 f229(i32);
        i32 w22910 = f229(-5);
        expect(22910, w22910, -14);
    }
}

/* Second declarations start here and change the types that the uses_2 functions see. f1 and f2 are
   given the identical type again, which is allowed as often as one likes. Sequences 12 to 38, 89
   to 115 and 166 to 192 are absent because their second declaration is in a block. */
FT f1;
FT f2;
/* FU adds no information to f3, and the parameter list from FT stays in the composite type. The
   nine functions f3 to f11 test a prototype that has to outlive an empty redeclaration, and uses
   320 to 1120 pass a plain -5 on the strength of it. */
FU f3;
FU f4;
FU f5;
FU f6;
FU f7;
FU f8;
FU f9;
FU f10;
FU f11;
/* A definition may stand in the middle of a sequence, as long as no second body follows. f39 to
   f52 get theirs in this group and are therefore left out of the definitions at the end of the
   file; adding them there would be a redefinition. */
i32 f39(i32 x) { return x * 3 + 1; }
i32 f40(i32 x) { return x * 3 + 1; }
i32 f41(i32 x) { return x * 3 + 1; }
i32 f42(i32 x) { return x * 3 + 1; }
i32 f43(i32 x) { return x * 3 + 1; }
i32 f44(i32 x) { return x * 3 + 1; }
i32 f45(i32 x) { return x * 3 + 1; }
/* In an old-style definition the parentheses hold names and the types follow. By itself it gives
   callers no prototype, but FT already did, so the composite type has one and 4620 is a plain
   call. The parameter's promoted type must match the one in the prototype, as i32 does. */
i32 f46(x) i32 x; { return x * 3 + 1; }
i32 f47(x) i32 x; { return x * 3 + 1; }
i32 f48(x) i32 x; { return x * 3 + 1; }
i32 f49(x) i32 x; { return x * 3 + 1; }
i32 f50(x) i32 x; { return x * 3 + 1; }
i32 f51(x) i32 x; { return x * 3 + 1; }
i32 f52(x) i32 x; { return x * 3 + 1; }
/* FU and this written-out form are the same type in two notations. f53 to f61 still have no
   parameter list after it, and uses 5320 to 6120 keep the cast. */
i32 f53();
i32 f54();
i32 f55();
i32 f56();
i32 f57();
i32 f58();
i32 f59();
i32 f60();
i32 f61();
/* Here the second declaration brings the parameter list that FU lacked. The change shows between
   two uses of one function: f62((i32)-5) in 6210 above this point and f62(-5) in 6220 below it. */
i32 f62(i32);
i32 f63(i32);
i32 f64(i32);
i32 f65(i32);
i32 f66(i32);
i32 f67(i32);
i32 f68(i32);
i32 f69(i32);
i32 f70(i32);
/* The typedef adds the parameter list to f71 to f79 with the same effect as the written-out form
   has for f62 to f70, so 7120 to 7920 are plain calls. */
FT f71;
FT f72;
FT f73;
FT f74;
FT f75;
FT f76;
FT f77;
FT f78;
FT f79;
FU f80;
FU f81;
FU f82;
FU f83;
FU f84;
FU f85;
FU f86;
FU f87;
FU f88;
/* A definition with a typed parameter list is also a prototype for the calls that follow. f116 to
   f122 pass from unprototyped to prototyped here: 11610 is cast and 11620 is not. */
i32 f116(i32 x) { return x * 3 + 1; }
i32 f117(i32 x) { return x * 3 + 1; }
i32 f118(i32 x) { return x * 3 + 1; }
i32 f119(i32 x) { return x * 3 + 1; }
i32 f120(i32 x) { return x * 3 + 1; }
i32 f121(i32 x) { return x * 3 + 1; }
i32 f122(i32 x) { return x * 3 + 1; }
/* These bodies leave f123 to f129 without a prototype although the parameter type can be read off
   the line. The standard gives callers no conversion from an old-style definition, and FU supplied
   none earlier, so 12320 keeps its cast. */
i32 f123(x) i32 x; { return x * 3 + 1; }
i32 f124(x) i32 x; { return x * 3 + 1; }
i32 f125(x) i32 x; { return x * 3 + 1; }
i32 f126(x) i32 x; { return x * 3 + 1; }
i32 f127(x) i32 x; { return x * 3 + 1; }
i32 f128(x) i32 x; { return x * 3 + 1; }
i32 f129(x) i32 x; { return x * 3 + 1; }
/* The first declaration of f130 is in a block of uses_1_4 and is out of scope here. Both still
   name one external function, so their types have to be compatible even though the earlier one is
   no longer visible. */
i32 f130();
i32 f131();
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
i32 f146(i32);
i32 f147(i32);
FT f148;
FT f149;
FT f150;
FT f151;
FT f152;
FT f153;
FT f154;
FT f155;
FT f156;
FU f157;
FU f158;
FU f159;
FU f160;
FU f161;
FU f162;
FU f163;
FU f164;
FU f165;
i32 f193(i32 x) { return x * 3 + 1; }
i32 f194(i32 x) { return x * 3 + 1; }
i32 f195(i32 x) { return x * 3 + 1; }
i32 f196(i32 x) { return x * 3 + 1; }
i32 f197(i32 x) { return x * 3 + 1; }
i32 f198(i32 x) { return x * 3 + 1; }
i32 f199(i32 x) { return x * 3 + 1; }
i32 f200(x) i32 x; { return x * 3 + 1; }
i32 f201(x) i32 x; { return x * 3 + 1; }
i32 f202(x) i32 x; { return x * 3 + 1; }
i32 f203(x) i32 x; { return x * 3 + 1; }
i32 f204(x) i32 x; { return x * 3 + 1; }
i32 f205(x) i32 x; { return x * 3 + 1; }
i32 f206(x) i32 x; { return x * 3 + 1; }
/* f207 to f215 had a parameter list inside their blocks in uses_1_7, but nothing of it is visible
   here. At file level these nine have no prototype, and uses 20720 to 21520 carry the cast. */
i32 f207();
i32 f208();
i32 f209();
i32 f210();
i32 f211();
i32 f212();
i32 f213();
i32 f214();
i32 f215();
/* The prototype of f216 at file level comes from this line, not from the matching one in its
   block. Without the parameter type here, the plain -5 in 21620 would go unconverted. */
i32 f216(i32);
i32 f217(i32);
i32 f218(i32);
i32 f219(i32);
i32 f220(i32);
i32 f221(i32);
i32 f222(i32);
i32 f223(i32);
i32 f224(i32);
FT f225;
FT f226;
FT f227;
FT f228;
FT f229;

/* Second uses of sequences 1 to 33. It must stay between the second and the third group of
   file-level declarations. From sequence 12 on, the second declaration is itself in a block, so it
   is found here beside its use. FT came first for these functions, so no argument is cast. */
static void uses_2_1(void)
{
    expect(120, f1(-5), -14);
    expect(220, f2(-5), -14);
    expect(320, f3(-5), -14);
    expect(420, f4(-5), -14);
    expect(520, f5(-5), -14);
    expect(620, f6(-5), -14);
    expect(720, f7(-5), -14);
    expect(820, f8(-5), -14);
    expect(920, f9(-5), -14);
    expect(1020, f10(-5), -14);
    expect(1120, f11(-5), -14);
    {
        /* The file-level FT f12 is visible from this block, and the inner declaration combines
           with it: f12 has a prototype here in spite of the empty parentheses. In uses_1_4 the
           same form declares f130 without one, because nothing is visible outside that block. */
        extern i32 f12();
        i32 w1220 = f12(-5);
        expect(1220, w1220, -14);
    }
    {
        extern i32 f13();
        i32 w1320 = f13(-5);
        expect(1320, w1320, -14);
    }
    {
        extern i32 f14();
        i32 w1420 = f14(-5);
        expect(1420, w1420, -14);
    }
    {
        extern i32 f15();
        i32 w1520 = f15(-5);
        expect(1520, w1520, -14);
    }
    {
        extern i32 f16();
        i32 w1620 = f16(-5);
        /* The third declaration is in the same block as the second, so both uses are made here.
           That is why sequences 16 to 18 do not come up again in uses_3_1. */
        extern i32 f16();
        i32 w1630 = f16(-5);
        expect(1620, w1620, -14);
        expect(1630, w1630, -14);
    }
    {
        extern i32 f17();
        i32 w1720 = f17(-5);
        extern i32 f17(i32);
        i32 w1730 = f17(-5);
        expect(1720, w1720, -14);
        expect(1730, w1730, -14);
    }
    {
        extern i32 f18();
        i32 w1820 = f18(-5);
        extern FT f18;
        i32 w1830 = f18(-5);
        expect(1820, w1820, -14);
        expect(1830, w1830, -14);
    }
    {
        extern i32 f19();
        i32 w1920 = f19(-5);
        expect(1920, w1920, -14);
    }
    {
        extern i32 f20();
        i32 w2020 = f20(-5);
        expect(2020, w2020, -14);
    }
    {
        extern i32 f21(i32);
        i32 w2120 = f21(-5);
        expect(2120, w2120, -14);
    }
    {
        extern i32 f22(i32);
        i32 w2220 = f22(-5);
        expect(2220, w2220, -14);
    }
    {
        extern i32 f23(i32);
        i32 w2320 = f23(-5);
        expect(2320, w2320, -14);
    }
    {
        extern i32 f24(i32);
        i32 w2420 = f24(-5);
        expect(2420, w2420, -14);
    }
    {
        extern i32 f25(i32);
        i32 w2520 = f25(-5);
        /* f25 has had a parameter list twice by now, at file level and just above. Empty
           parentheses can take neither away, and 2530 stays a plain call. */
        extern i32 f25();
        i32 w2530 = f25(-5);
        expect(2520, w2520, -14);
        expect(2530, w2530, -14);
    }
    {
        extern i32 f26(i32);
        i32 w2620 = f26(-5);
        extern i32 f26(i32);
        i32 w2630 = f26(-5);
        expect(2620, w2620, -14);
        expect(2630, w2630, -14);
    }
    {
        extern i32 f27(i32);
        i32 w2720 = f27(-5);
        extern FT f27;
        i32 w2730 = f27(-5);
        expect(2720, w2720, -14);
        expect(2730, w2730, -14);
    }
    {
        extern i32 f28(i32);
        i32 w2820 = f28(-5);
        expect(2820, w2820, -14);
    }
    {
        extern i32 f29(i32);
        i32 w2920 = f29(-5);
        expect(2920, w2920, -14);
    }
    {
        extern FT f30;
        i32 w3020 = f30(-5);
        expect(3020, w3020, -14);
    }
    {
        extern FT f31;
        i32 w3120 = f31(-5);
        expect(3120, w3120, -14);
    }
    {
        extern FT f32;
        i32 w3220 = f32(-5);
        expect(3220, w3220, -14);
    }
    {
        extern FT f33;
        i32 w3320 = f33(-5);
        expect(3320, w3320, -14);
    }
}

/* Second uses of sequences 34 to 70. 34 to 38 complete the FT sequences that go on in a block, 39
   to 52 call functions that already have a body, and 53 to 70 began with FU and depend on the
   second declaration for a prototype. */
static void uses_2_2(void)
{
    {
        extern FT f34;
        i32 w3420 = f34(-5);
        extern i32 f34();
        i32 w3430 = f34(-5);
        expect(3420, w3420, -14);
        expect(3430, w3430, -14);
    }
    {
        extern FT f35;
        i32 w3520 = f35(-5);
        extern i32 f35(i32);
        i32 w3530 = f35(-5);
        expect(3520, w3520, -14);
        expect(3530, w3530, -14);
    }
    {
        extern FT f36;
        i32 w3620 = f36(-5);
        extern FT f36;
        i32 w3630 = f36(-5);
        expect(3620, w3620, -14);
        expect(3630, w3630, -14);
    }
    {
        extern FT f37;
        i32 w3720 = f37(-5);
        expect(3720, w3720, -14);
    }
    {
        extern FT f38;
        i32 w3820 = f38(-5);
        expect(3820, w3820, -14);
    }
    expect(3920, f39(-5), -14);
    expect(4020, f40(-5), -14);
    expect(4120, f41(-5), -14);
    expect(4220, f42(-5), -14);
    expect(4320, f43(-5), -14);
    expect(4420, f44(-5), -14);
    expect(4520, f45(-5), -14);
    /* The definition of f46 read just before is in the old style, so the prototype comes from FT
       alone. If the type of the definition replaced the composite instead of joining it, the -5
       would be passed as an int. */
    expect(4620, f46(-5), -14);
    expect(4720, f47(-5), -14);
    expect(4820, f48(-5), -14);
    expect(4920, f49(-5), -14);
    expect(5020, f50(-5), -14);
    expect(5120, f51(-5), -14);
    expect(5220, f52(-5), -14);
    /* f53 to f61 have been declared twice without a parameter list, so the cast remains. It goes
       at f62, whose second declaration has one. The form of the argument thus follows the visible
       type and is not free to change. */
    expect(5320, f53((i32)-5), -14);
    expect(5420, f54((i32)-5), -14);
    expect(5520, f55((i32)-5), -14);
    expect(5620, f56((i32)-5), -14);
    expect(5720, f57((i32)-5), -14);
    expect(5820, f58((i32)-5), -14);
    expect(5920, f59((i32)-5), -14);
    expect(6020, f60((i32)-5), -14);
    expect(6120, f61((i32)-5), -14);
    expect(6220, f62(-5), -14);
    expect(6320, f63(-5), -14);
    expect(6420, f64(-5), -14);
    expect(6520, f65(-5), -14);
    expect(6620, f66(-5), -14);
    expect(6720, f67(-5), -14);
    expect(6820, f68(-5), -14);
    expect(6920, f69(-5), -14);
    expect(7020, f70(-5), -14);
}

/* Second uses of sequences 71 to 104. 71 to 79 gained a prototype from FT, and 80 to 88 have FU
   twice and did not. From 89 the second declaration is in a block, with FU visible outside it. */
static void uses_2_3(void)
{
    expect(7120, f71(-5), -14);
    expect(7220, f72(-5), -14);
    expect(7320, f73(-5), -14);
    expect(7420, f74(-5), -14);
    expect(7520, f75(-5), -14);
    expect(7620, f76(-5), -14);
    expect(7720, f77(-5), -14);
    expect(7820, f78(-5), -14);
    expect(7920, f79(-5), -14);
    expect(8020, f80((i32)-5), -14);
    expect(8120, f81((i32)-5), -14);
    expect(8220, f82((i32)-5), -14);
    expect(8320, f83((i32)-5), -14);
    expect(8420, f84((i32)-5), -14);
    expect(8520, f85((i32)-5), -14);
    expect(8620, f86((i32)-5), -14);
    expect(8720, f87((i32)-5), -14);
    expect(8820, f88((i32)-5), -14);
    {
        /* Neither FU outside nor the empty list inside has parameters, so there is nothing to
           inherit and the argument is cast. f12 in uses_2_1 is declared in a block in the same
           words and is called without a cast, because FT is outside it. */
        extern i32 f89();
        i32 w8920 = f89((i32)-5);
        expect(8920, w8920, -14);
    }
    {
        extern i32 f90();
        i32 w9020 = f90((i32)-5);
        expect(9020, w9020, -14);
    }
    {
        extern i32 f91();
        i32 w9120 = f91((i32)-5);
        expect(9120, w9120, -14);
    }
    {
        extern i32 f92();
        i32 w9220 = f92((i32)-5);
        expect(9220, w9220, -14);
    }
    {
        extern i32 f93();
        i32 w9320 = f93((i32)-5);
        extern i32 f93();
        i32 w9330 = f93((i32)-5);
        expect(9320, w9320, -14);
        expect(9330, w9330, -14);
    }
    {
        extern i32 f94();
        i32 w9420 = f94((i32)-5);
        /* The prototype arrives in the middle of the block, so 9420 and 9430 call one function in
           two ways. Moving this declaration above the first call would turn sequence 94 into a
           different one. */
        extern i32 f94(i32);
        i32 w9430 = f94(-5);
        expect(9420, w9420, -14);
        expect(9430, w9430, -14);
    }
    {
        extern i32 f95();
        i32 w9520 = f95((i32)-5);
        extern FT f95;
        i32 w9530 = f95(-5);
        expect(9520, w9520, -14);
        expect(9530, w9530, -14);
    }
    {
        extern i32 f96();
        i32 w9620 = f96((i32)-5);
        expect(9620, w9620, -14);
    }
    {
        extern i32 f97();
        i32 w9720 = f97((i32)-5);
        expect(9720, w9720, -14);
    }
    {
        /* Combined with FU from outside, this gives f98 a prototype within these braces. The
           file-level type is not changed by it: after a third declaration with an empty list, use
           9830 needs the cast. */
        extern i32 f98(i32);
        i32 w9820 = f98(-5);
        expect(9820, w9820, -14);
    }
    {
        extern i32 f99(i32);
        i32 w9920 = f99(-5);
        expect(9920, w9920, -14);
    }
    {
        extern i32 f100(i32);
        i32 w10020 = f100(-5);
        expect(10020, w10020, -14);
    }
    {
        extern i32 f101(i32);
        i32 w10120 = f101(-5);
        expect(10120, w10120, -14);
    }
    {
        extern i32 f102(i32);
        i32 w10220 = f102(-5);
        /* Three declarations make up the type at this point: FU at file level, the prototype above
           and this empty list. One parameter list among them is enough, so 10230 passes a plain
           -5. */
        extern i32 f102();
        i32 w10230 = f102(-5);
        expect(10220, w10220, -14);
        expect(10230, w10230, -14);
    }
    {
        extern i32 f103(i32);
        i32 w10320 = f103(-5);
        extern i32 f103(i32);
        i32 w10330 = f103(-5);
        expect(10320, w10320, -14);
        expect(10330, w10330, -14);
    }
    {
        extern i32 f104(i32);
        i32 w10420 = f104(-5);
        extern FT f104;
        i32 w10430 = f104(-5);
        expect(10420, w10420, -14);
        expect(10430, w10430, -14);
    }
}

/* Second uses of sequences 105 to 141. 105 to 115 have their second declaration in a block, 116 to
   129 have been defined since the first use, and 130 to 141 were first declared in blocks of
   uses_1_4 and are now visible at file level. */
static void uses_2_4(void)
{
    {
        extern i32 f105(i32);
        i32 w10520 = f105(-5);
        expect(10520, w10520, -14);
    }
    {
        extern i32 f106(i32);
        i32 w10620 = f106(-5);
        expect(10620, w10620, -14);
    }
    {
        extern FT f107;
        i32 w10720 = f107(-5);
        expect(10720, w10720, -14);
    }
    {
        extern FT f108;
        i32 w10820 = f108(-5);
        expect(10820, w10820, -14);
    }
    {
        extern FT f109;
        i32 w10920 = f109(-5);
        expect(10920, w10920, -14);
    }
    {
        extern FT f110;
        i32 w11020 = f110(-5);
        expect(11020, w11020, -14);
    }
    {
        extern FT f111;
        i32 w11120 = f111(-5);
        extern i32 f111();
        i32 w11130 = f111(-5);
        expect(11120, w11120, -14);
        expect(11130, w11130, -14);
    }
    {
        extern FT f112;
        i32 w11220 = f112(-5);
        extern i32 f112(i32);
        i32 w11230 = f112(-5);
        expect(11220, w11220, -14);
        expect(11230, w11230, -14);
    }
    {
        extern FT f113;
        i32 w11320 = f113(-5);
        extern FT f113;
        i32 w11330 = f113(-5);
        expect(11320, w11320, -14);
        expect(11330, w11330, -14);
    }
    {
        extern FT f114;
        i32 w11420 = f114(-5);
        expect(11420, w11420, -14);
    }
    {
        extern FT f115;
        i32 w11520 = f115(-5);
        expect(11520, w11520, -14);
    }
    expect(11620, f116(-5), -14);
    expect(11720, f117(-5), -14);
    expect(11820, f118(-5), -14);
    expect(11920, f119(-5), -14);
    expect(12020, f120(-5), -14);
    expect(12120, f121(-5), -14);
    expect(12220, f122(-5), -14);
    /* f123 has a body above this point, but an old-style one after FU, so the call is still made
       without a prototype. The compiler has seen the parameter's type and yet must not convert to
       it, which leaves the conversion to the cast. */
    expect(12320, f123((i32)-5), -14);
    expect(12420, f124((i32)-5), -14);
    expect(12520, f125((i32)-5), -14);
    expect(12620, f126((i32)-5), -14);
    expect(12720, f127((i32)-5), -14);
    expect(12820, f128((i32)-5), -14);
    expect(12920, f129((i32)-5), -14);
    expect(13020, f130((i32)-5), -14);
    expect(13120, f131((i32)-5), -14);
    expect(13220, f132((i32)-5), -14);
    expect(13320, f133((i32)-5), -14);
    expect(13420, f134((i32)-5), -14);
    expect(13520, f135((i32)-5), -14);
    expect(13620, f136((i32)-5), -14);
    expect(13720, f137((i32)-5), -14);
    expect(13820, f138((i32)-5), -14);
    expect(13920, f139(-5), -14);
    expect(14020, f140(-5), -14);
    expect(14120, f141(-5), -14);
}

/* Second uses of sequences 142 to 208. The numbers jump from 165 to 193 because sequences 166 to
   192 make their second use in uses_1_5 and uses_1_6, next to the block declaration it follows. */
static void uses_2_5(void)
{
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
    expect(15720, f157((i32)-5), -14);
    expect(15820, f158((i32)-5), -14);
    expect(15920, f159((i32)-5), -14);
    expect(16020, f160((i32)-5), -14);
    expect(16120, f161((i32)-5), -14);
    expect(16220, f162((i32)-5), -14);
    expect(16320, f163((i32)-5), -14);
    expect(16420, f164((i32)-5), -14);
    expect(16520, f165((i32)-5), -14);
    /* f193 to f199 and f200 to f206 have the same first declaration and the same body, and differ
       in the style of the definition. The first seven gained a prototype and are called with a
       plain -5, the other seven did not and keep the cast. */
    expect(19320, f193(-5), -14);
    expect(19420, f194(-5), -14);
    expect(19520, f195(-5), -14);
    expect(19620, f196(-5), -14);
    expect(19720, f197(-5), -14);
    expect(19820, f198(-5), -14);
    expect(19920, f199(-5), -14);
    expect(20020, f200((i32)-5), -14);
    expect(20120, f201((i32)-5), -14);
    expect(20220, f202((i32)-5), -14);
    expect(20320, f203((i32)-5), -14);
    expect(20420, f204((i32)-5), -14);
    expect(20520, f205((i32)-5), -14);
    expect(20620, f206((i32)-5), -14);
    /* Here the cast appears where the first use had none. The prototype of f207 ended with its
       block in uses_1_7, and the file-level declaration has an empty list, so this call may not be
       written like 20710. */
    expect(20720, f207((i32)-5), -14);
    expect(20820, f208((i32)-5), -14);
}

/* Second uses of sequences 209 to 229. f209 to f215 have an empty list at file level whatever
   their blocks said, and from f216 the file-level declaration has the parameter. */
static void uses_2_6(void)
{
    expect(20920, f209((i32)-5), -14);
    expect(21020, f210((i32)-5), -14);
    expect(21120, f211((i32)-5), -14);
    expect(21220, f212((i32)-5), -14);
    expect(21320, f213((i32)-5), -14);
    expect(21420, f214((i32)-5), -14);
    expect(21520, f215((i32)-5), -14);
    expect(21620, f216(-5), -14);
    expect(21720, f217(-5), -14);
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
}

/* Third declarations start here. Some are definitions and give the function its body, and the
   others leave that to the end of the file. Sequences whose third declaration is in a block, such
   as 7 to 9 and 16 to 18, have no line in this group. */
i32 f1(i32 x) { return x * 3 + 1; }
i32 f2(x) i32 x; { return x * 3 + 1; }
/* The parameter list of f3 comes from FT, two declarations back, and has to last through FU and
   this empty list. Use 330 is a plain call that depends on it. */
i32 f3();
i32 f4(i32);
FT f5;
FU f6;
i32 f10(i32 x) { return x * 3 + 1; }
i32 f11(x) i32 x; { return x * 3 + 1; }
i32 f12();
i32 f13(i32);
FT f14;
FU f15;
i32 f19(i32 x) { return x * 3 + 1; }
i32 f20(x) i32 x; { return x * 3 + 1; }
i32 f21();
i32 f22(i32);
FT f23;
FU f24;
i32 f28(i32 x) { return x * 3 + 1; }
i32 f29(x) i32 x; { return x * 3 + 1; }
i32 f30();
i32 f31(i32);
FT f32;
FU f33;
i32 f37(i32 x) { return x * 3 + 1; }
i32 f38(x) i32 x; { return x * 3 + 1; }
/* f39 already has its body. Declaring a function again after its definition is allowed, and the
   empty parentheses neither undo the prototype nor start another definition, so 3930 is a plain
   call. */
i32 f39();
i32 f40(i32);
FT f41;
FU f42;
/* An old-style definition and this empty list both follow FT without repeating its parameter. Use
   4630 therefore depends on the first declaration being remembered through two that lack a list. */
i32 f46();
i32 f47(i32);
FT f48;
FU f49;
i32 f53();
i32 f54(i32);
FT f55;
FU f56;
/* After FU and an empty list, this definition is what gives f60 a prototype. f61 has the same two
   declarations but an old-style definition and gains none, so 6030 is plain and 6130 is cast. */
i32 f60(i32 x) { return x * 3 + 1; }
i32 f61(x) i32 x; { return x * 3 + 1; }
i32 f62();
i32 f63(i32);
FT f64;
FU f65;
i32 f69(i32 x) { return x * 3 + 1; }
/* This old-style definition follows a prototype, so f70 keeps the list and 7030 is a plain call,
   in contrast to f61, which had no list to keep. */
i32 f70(x) i32 x; { return x * 3 + 1; }
i32 f71();
i32 f72(i32);
FT f73;
FU f74;
i32 f78(i32 x) { return x * 3 + 1; }
i32 f79(x) i32 x; { return x * 3 + 1; }
i32 f80();
i32 f81(i32);
FT f82;
FU f83;
i32 f87(i32 x) { return x * 3 + 1; }
i32 f88(x) i32 x; { return x * 3 + 1; }
i32 f89();
i32 f90(i32);
FT f91;
FU f92;
i32 f96(i32 x) { return x * 3 + 1; }
i32 f97(x) i32 x; { return x * 3 + 1; }
/* The prototype of f98 was declared inside a block of uses_2_3 and is out of scope. Visibility
   decides here, not the order of the lines: this list combines with FU alone, and 9830 is cast. */
i32 f98();
i32 f99(i32);
FT f100;
FU f101;
i32 f105(i32 x) { return x * 3 + 1; }
i32 f106(x) i32 x; { return x * 3 + 1; }
i32 f107();
i32 f108(i32);
FT f109;
FU f110;
i32 f114(i32 x) { return x * 3 + 1; }
i32 f115(x) i32 x; { return x * 3 + 1; }
i32 f116();
i32 f117(i32);
FT f118;
FU f119;
i32 f123();
/* A prototype may follow an old-style definition if its parameter types agree with the promoted
   ones of the definition. f124 is cast in 12420 and plain in 12430, though its body stands above
   both. */
i32 f124(i32);
FT f125;
FU f126;
i32 f130();
i32 f131(i32);
FT f132;
FU f133;
i32 f137(i32 x) { return x * 3 + 1; }
i32 f138(x) i32 x; { return x * 3 + 1; }
i32 f139();
i32 f140(i32);
FT f141;
FU f142;
i32 f146(i32 x) { return x * 3 + 1; }
i32 f147(x) i32 x; { return x * 3 + 1; }
i32 f148();
i32 f149(i32);
FT f150;
FU f151;
i32 f155(i32 x) { return x * 3 + 1; }
i32 f156(x) i32 x; { return x * 3 + 1; }
i32 f157();
i32 f158(i32);
FT f159;
FU f160;
i32 f164(i32 x) { return x * 3 + 1; }
i32 f165(x) i32 x; { return x * 3 + 1; }
/* This is the first file-level declaration of f166; the other two are in one block of uses_1_5. It
   adds no list, so 16630 is cast, while f167, given its parameter just below, is called plainly in
   16730. */
i32 f166();
i32 f167(i32);
FT f168;
FU f169;
i32 f173(i32 x) { return x * 3 + 1; }
i32 f174(x) i32 x; { return x * 3 + 1; }
i32 f175();
i32 f176(i32);
FT f177;
FU f178;
i32 f182(i32 x) { return x * 3 + 1; }
i32 f183(x) i32 x; { return x * 3 + 1; }
i32 f184();
i32 f185(i32);
FT f186;
FU f187;
i32 f191(i32 x) { return x * 3 + 1; }
i32 f192(x) i32 x; { return x * 3 + 1; }
i32 f193();
i32 f194(i32);
FT f195;
FU f196;
i32 f200();
i32 f201(i32);
FT f202;
FU f203;
/* f207 to f210 take the four forms of declaration in turn after an empty list. The second and
   third add the parameter, the first and fourth do not, so 20730 and 21030 are cast and 20830 and
   20930 are not. */
i32 f207();
i32 f208(i32);
FT f209;
FU f210;
i32 f214(i32 x) { return x * 3 + 1; }
i32 f215(x) i32 x; { return x * 3 + 1; }
i32 f216();
i32 f217(i32);
FT f218;
FU f219;
i32 f223(i32 x) { return x * 3 + 1; }
i32 f224(x) i32 x; { return x * 3 + 1; }
i32 f225();
i32 f226(i32);
FT f227;
FU f228;

/* Third uses of sequences 1 to 49. They all began with FT, so no argument here is cast, whatever
   the two later declarations were. A cast would still give -14, but the use would no longer test
   that the prototype was kept. */
static void uses_3_1(void)
{
    expect(130, f1(-5), -14);
    expect(230, f2(-5), -14);
    expect(330, f3(-5), -14);
    expect(430, f4(-5), -14);
    expect(530, f5(-5), -14);
    expect(630, f6(-5), -14);
    {
        /* At file level f7 already has the composite of FT and FU, which includes the parameter.
           The inner declaration inherits the list from that composite, not from the latest
           declaration, which had none. */
        extern i32 f7();
        i32 w730 = f7(-5);
        expect(730, w730, -14);
    }
    {
        extern i32 f8(i32);
        i32 w830 = f8(-5);
        expect(830, w830, -14);
    }
    {
        extern FT f9;
        i32 w930 = f9(-5);
        expect(930, w930, -14);
    }
    expect(1030, f10(-5), -14);
    expect(1130, f11(-5), -14);
    expect(1230, f12(-5), -14);
    expect(1330, f13(-5), -14);
    expect(1430, f14(-5), -14);
    expect(1530, f15(-5), -14);
    expect(1930, f19(-5), -14);
    expect(2030, f20(-5), -14);
    expect(2130, f21(-5), -14);
    expect(2230, f22(-5), -14);
    expect(2330, f23(-5), -14);
    expect(2430, f24(-5), -14);
    expect(2830, f28(-5), -14);
    expect(2930, f29(-5), -14);
    expect(3030, f30(-5), -14);
    expect(3130, f31(-5), -14);
    expect(3230, f32(-5), -14);
    expect(3330, f33(-5), -14);
    expect(3730, f37(-5), -14);
    expect(3830, f38(-5), -14);
    expect(3930, f39(-5), -14);
    expect(4030, f40(-5), -14);
    expect(4130, f41(-5), -14);
    expect(4230, f42(-5), -14);
    {
        /* f43 has been defined by now. A block may declare a function that has its body in the
           same file, and the declaration combines with the visible type like any other, so the
           empty list costs nothing. */
        extern i32 f43();
        i32 w4330 = f43(-5);
        expect(4330, w4330, -14);
    }
    {
        extern i32 f44(i32);
        i32 w4430 = f44(-5);
        expect(4430, w4430, -14);
    }
    {
        extern FT f45;
        i32 w4530 = f45(-5);
        expect(4530, w4530, -14);
    }
    expect(4630, f46(-5), -14);
    expect(4730, f47(-5), -14);
    expect(4830, f48(-5), -14);
    expect(4930, f49(-5), -14);
}

/* Third uses of sequences 50 to 89. Casts come back at 53, where FU is the first declaration. From
   there the form of an argument rests on one question: whether a parameter list is visible, at
   file level or in the call's own block. */
static void uses_3_2(void)
{
    {
        extern i32 f50();
        i32 w5030 = f50(-5);
        expect(5030, w5030, -14);
    }
    {
        extern i32 f51(i32);
        i32 w5130 = f51(-5);
        expect(5130, w5130, -14);
    }
    {
        extern FT f52;
        i32 w5230 = f52(-5);
        expect(5230, w5230, -14);
    }
    /* Four endings to the same pair of declarations without a list. The written-out prototype and
       FT bring the parameter, the empty list and FU do not, so 5330 and 5630 are cast and 5430 and
       5530 are plain. Sequences 80 to 83, 89 to 92 and 130 to 133 follow the same pattern. */
    expect(5330, f53((i32)-5), -14);
    expect(5430, f54(-5), -14);
    expect(5530, f55(-5), -14);
    expect(5630, f56((i32)-5), -14);
    {
        extern i32 f57();
        i32 w5730 = f57((i32)-5);
        expect(5730, w5730, -14);
    }
    {
        extern i32 f58(i32);
        i32 w5830 = f58(-5);
        expect(5830, w5830, -14);
    }
    {
        extern FT f59;
        i32 w5930 = f59(-5);
        expect(5930, w5930, -14);
    }
    expect(6030, f60(-5), -14);
    expect(6130, f61((i32)-5), -14);
    expect(6230, f62(-5), -14);
    expect(6330, f63(-5), -14);
    expect(6430, f64(-5), -14);
    expect(6530, f65(-5), -14);
    {
        /* f66 has its prototype from the second declaration at file level, so the empty list here
           does not call for a cast. f57 above is declared in its block in the same way and does
           need one, for lack of a list outside. */
        extern i32 f66();
        i32 w6630 = f66(-5);
        expect(6630, w6630, -14);
    }
    {
        extern i32 f67(i32);
        i32 w6730 = f67(-5);
        expect(6730, w6730, -14);
    }
    {
        extern FT f68;
        i32 w6830 = f68(-5);
        expect(6830, w6830, -14);
    }
    expect(6930, f69(-5), -14);
    expect(7030, f70(-5), -14);
    expect(7130, f71(-5), -14);
    expect(7230, f72(-5), -14);
    expect(7330, f73(-5), -14);
    expect(7430, f74(-5), -14);
    {
        extern i32 f75();
        i32 w7530 = f75(-5);
        expect(7530, w7530, -14);
    }
    {
        extern i32 f76(i32);
        i32 w7630 = f76(-5);
        expect(7630, w7630, -14);
    }
    {
        extern FT f77;
        i32 w7730 = f77(-5);
        expect(7730, w7730, -14);
    }
    expect(7830, f78(-5), -14);
    expect(7930, f79(-5), -14);
    expect(8030, f80((i32)-5), -14);
    expect(8130, f81(-5), -14);
    expect(8230, f82(-5), -14);
    expect(8330, f83((i32)-5), -14);
    {
        extern i32 f84();
        i32 w8430 = f84((i32)-5);
        expect(8430, w8430, -14);
    }
    {
        extern i32 f85(i32);
        i32 w8530 = f85(-5);
        expect(8530, w8530, -14);
    }
    {
        extern FT f86;
        i32 w8630 = f86(-5);
        expect(8630, w8630, -14);
    }
    expect(8730, f87(-5), -14);
    expect(8830, f88((i32)-5), -14);
    expect(8930, f89((i32)-5), -14);
}

/* Third uses of sequences 90 to 138. The numbers skip 93 to 95, 102 to 104 and 111 to 113 because
   those sequences have their last two declarations in one block, and their third uses are in
   uses_2_3 and uses_2_4. */
static void uses_3_3(void)
{
    expect(9030, f90(-5), -14);
    expect(9130, f91(-5), -14);
    expect(9230, f92((i32)-5), -14);
    expect(9630, f96(-5), -14);
    expect(9730, f97((i32)-5), -14);
    /* The second use of f98 was a plain call under its block's prototype. That list ended with the
       block and the third declaration supplied no new one, so the cast returns. The same goes for
       10130, 10630, 10730, 11030 and 11530. */
    expect(9830, f98((i32)-5), -14);
    expect(9930, f99(-5), -14);
    expect(10030, f100(-5), -14);
    expect(10130, f101((i32)-5), -14);
    expect(10530, f105(-5), -14);
    expect(10630, f106((i32)-5), -14);
    expect(10730, f107((i32)-5), -14);
    expect(10830, f108(-5), -14);
    expect(10930, f109(-5), -14);
    expect(11030, f110((i32)-5), -14);
    expect(11430, f114(-5), -14);
    expect(11530, f115((i32)-5), -14);
    expect(11630, f116(-5), -14);
    expect(11730, f117(-5), -14);
    expect(11830, f118(-5), -14);
    expect(11930, f119(-5), -14);
    {
        extern i32 f120();
        i32 w12030 = f120(-5);
        expect(12030, w12030, -14);
    }
    {
        extern i32 f121(i32);
        i32 w12130 = f121(-5);
        expect(12130, w12130, -14);
    }
    {
        extern FT f122;
        i32 w12230 = f122(-5);
        expect(12230, w12230, -14);
    }
    expect(12330, f123((i32)-5), -14);
    expect(12430, f124(-5), -14);
    expect(12530, f125(-5), -14);
    expect(12630, f126((i32)-5), -14);
    {
        /* The body of f127 is far above, but no visible declaration of it has a parameter list, so
           the argument is cast. f128 in the next block differs just in getting its list from the
           block itself. */
        extern i32 f127();
        i32 w12730 = f127((i32)-5);
        expect(12730, w12730, -14);
    }
    {
        extern i32 f128(i32);
        i32 w12830 = f128(-5);
        expect(12830, w12830, -14);
    }
    {
        extern FT f129;
        i32 w12930 = f129(-5);
        expect(12930, w12930, -14);
    }
    expect(13030, f130((i32)-5), -14);
    expect(13130, f131(-5), -14);
    expect(13230, f132(-5), -14);
    expect(13330, f133((i32)-5), -14);
    {
        extern i32 f134();
        i32 w13430 = f134((i32)-5);
        expect(13430, w13430, -14);
    }
    {
        extern i32 f135(i32);
        i32 w13530 = f135(-5);
        expect(13530, w13530, -14);
    }
    {
        extern FT f136;
        i32 w13630 = f136(-5);
        expect(13630, w13630, -14);
    }
    expect(13730, f137(-5), -14);
    expect(13830, f138((i32)-5), -14);
}

/* Third uses of sequences 139 to 184. f139 to f156 have a file-level prototype from their second
   declaration, so their calls are plain whatever came third. From 157 on, the two forms alternate
   with the declarations. */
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
    expect(15030, f150(-5), -14);
    expect(15130, f151(-5), -14);
    {
        extern i32 f152();
        i32 w15230 = f152(-5);
        expect(15230, w15230, -14);
    }
    {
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
    expect(15730, f157((i32)-5), -14);
    expect(15830, f158(-5), -14);
    expect(15930, f159(-5), -14);
    expect(16030, f160((i32)-5), -14);
    {
        extern i32 f161();
        i32 w16130 = f161((i32)-5);
        expect(16130, w16130, -14);
    }
    {
        extern i32 f162(i32);
        i32 w16230 = f162(-5);
        expect(16230, w16230, -14);
    }
    {
        extern FT f163;
        i32 w16330 = f163(-5);
        expect(16330, w16330, -14);
    }
    expect(16430, f164(-5), -14);
    expect(16530, f165((i32)-5), -14);
    expect(16630, f166((i32)-5), -14);
    expect(16730, f167(-5), -14);
    expect(16830, f168(-5), -14);
    expect(16930, f169((i32)-5), -14);
    /* Sequences 170 to 172 are skipped here, and 179 to 181 a few lines on, because they make
       their third use in uses_1_5 or uses_1_6. f173 is called plainly since its definition has a
       prototype, and f174 is cast since its definition is in the old style. */
    expect(17330, f173(-5), -14);
    expect(17430, f174((i32)-5), -14);
    expect(17530, f175((i32)-5), -14);
    expect(17630, f176(-5), -14);
    expect(17730, f177(-5), -14);
    expect(17830, f178((i32)-5), -14);
    expect(18230, f182(-5), -14);
    expect(18330, f183((i32)-5), -14);
    expect(18430, f184((i32)-5), -14);
}

/* Third uses of sequences 185 to 227. Sequences 188 to 190 are missing because they are complete
   in uses_1_6, inside the blocks that hold their three declarations. */
static void uses_3_5(void)
{
    expect(18530, f185(-5), -14);
    expect(18630, f186(-5), -14);
    expect(18730, f187((i32)-5), -14);
    expect(19130, f191(-5), -14);
    expect(19230, f192((i32)-5), -14);
    expect(19330, f193(-5), -14);
    expect(19430, f194(-5), -14);
    expect(19530, f195(-5), -14);
    expect(19630, f196(-5), -14);
    {
        extern i32 f197();
        i32 w19730 = f197(-5);
        expect(19730, w19730, -14);
    }
    {
        extern i32 f198(i32);
        i32 w19830 = f198(-5);
        expect(19830, w19830, -14);
    }
    {
        extern FT f199;
        i32 w19930 = f199(-5);
        expect(19930, w19930, -14);
    }
    expect(20030, f200((i32)-5), -14);
    expect(20130, f201(-5), -14);
    expect(20230, f202(-5), -14);
    expect(20330, f203((i32)-5), -14);
    {
        extern i32 f204();
        i32 w20430 = f204((i32)-5);
        expect(20430, w20430, -14);
    }
    {
        extern i32 f205(i32);
        i32 w20530 = f205(-5);
        expect(20530, w20530, -14);
    }
    {
        extern FT f206;
        i32 w20630 = f206(-5);
        expect(20630, w20630, -14);
    }
    expect(20730, f207((i32)-5), -14);
    expect(20830, f208(-5), -14);
    expect(20930, f209(-5), -14);
    expect(21030, f210((i32)-5), -14);
    {
        /* f211 had a parameter list in its first block, in uses_1_7, but one block does not
           inherit from another. What is visible here is the empty list at file level, and this
           declaration adds nothing to it, so 21130 is cast. */
        extern i32 f211();
        i32 w21130 = f211((i32)-5);
        expect(21130, w21130, -14);
    }
    {
        extern i32 f212(i32);
        i32 w21230 = f212(-5);
        expect(21230, w21230, -14);
    }
    {
        extern FT f213;
        i32 w21330 = f213(-5);
        expect(21330, w21330, -14);
    }
    expect(21430, f214(-5), -14);
    expect(21530, f215((i32)-5), -14);
    expect(21630, f216(-5), -14);
    expect(21730, f217(-5), -14);
    expect(21830, f218(-5), -14);
    expect(21930, f219(-5), -14);
    {
        extern i32 f220();
        i32 w22030 = f220(-5);
        expect(22030, w22030, -14);
    }
    {
        extern i32 f221(i32);
        i32 w22130 = f221(-5);
        expect(22130, w22130, -14);
    }
    {
        extern FT f222;
        i32 w22230 = f222(-5);
        expect(22230, w22230, -14);
    }
    expect(22330, f223(-5), -14);
    expect(22430, f224(-5), -14);
    expect(22530, f225(-5), -14);
    expect(22630, f226(-5), -14);
    expect(22730, f227(-5), -14);
}

/* The last two third uses, for sequences 228 and 229. Like the other uses_3 functions it has to
   stay above the definitions that follow, so that its calls are compiled from the three
   declarations of the sequence alone. */
static void uses_3_6(void)
{
    expect(22830, f228(-5), -14);
    {
        extern i32 f229();
        i32 w22930 = f229(-5);
        expect(22930, w22930, -14);
    }
}

/* Functions whose sequence contains no definition get their body from here on, so that the program
   links. These must stay below the last use. Placed higher, their parameter lists would give a
   prototype to names that are called as unprototyped, and a call could no longer show what the
   declarations alone had left. */
i32 f3(i32 x) { return x * 3 + 1; }
i32 f4(i32 x) { return x * 3 + 1; }
i32 f5(i32 x) { return x * 3 + 1; }
i32 f6(i32 x) { return x * 3 + 1; }
i32 f7(i32 x) { return x * 3 + 1; }
i32 f8(i32 x) { return x * 3 + 1; }
i32 f9(i32 x) { return x * 3 + 1; }
i32 f12(i32 x) { return x * 3 + 1; }
i32 f13(i32 x) { return x * 3 + 1; }
i32 f14(i32 x) { return x * 3 + 1; }
i32 f15(i32 x) { return x * 3 + 1; }
i32 f16(i32 x) { return x * 3 + 1; }
i32 f17(i32 x) { return x * 3 + 1; }
i32 f18(i32 x) { return x * 3 + 1; }
i32 f21(i32 x) { return x * 3 + 1; }
i32 f22(i32 x) { return x * 3 + 1; }
i32 f23(i32 x) { return x * 3 + 1; }
i32 f24(i32 x) { return x * 3 + 1; }
i32 f25(i32 x) { return x * 3 + 1; }
i32 f26(i32 x) { return x * 3 + 1; }
i32 f27(i32 x) { return x * 3 + 1; }
i32 f30(i32 x) { return x * 3 + 1; }
i32 f31(i32 x) { return x * 3 + 1; }
i32 f32(i32 x) { return x * 3 + 1; }
i32 f33(i32 x) { return x * 3 + 1; }
i32 f34(i32 x) { return x * 3 + 1; }
i32 f35(i32 x) { return x * 3 + 1; }
i32 f36(i32 x) { return x * 3 + 1; }
/* f53 has been declared three times without a list and gets a typed one here. That is valid
   because i32 is its own promoted type. A char or float parameter would make this definition
   incompatible with the earlier declarations. */
i32 f53(i32 x) { return x * 3 + 1; }
i32 f54(i32 x) { return x * 3 + 1; }
i32 f55(i32 x) { return x * 3 + 1; }
i32 f56(i32 x) { return x * 3 + 1; }
i32 f57(i32 x) { return x * 3 + 1; }
i32 f58(i32 x) { return x * 3 + 1; }
i32 f59(i32 x) { return x * 3 + 1; }
i32 f62(i32 x) { return x * 3 + 1; }
i32 f63(i32 x) { return x * 3 + 1; }
i32 f64(i32 x) { return x * 3 + 1; }
i32 f65(i32 x) { return x * 3 + 1; }
i32 f66(i32 x) { return x * 3 + 1; }
i32 f67(i32 x) { return x * 3 + 1; }
i32 f68(i32 x) { return x * 3 + 1; }
i32 f71(i32 x) { return x * 3 + 1; }
i32 f72(i32 x) { return x * 3 + 1; }
i32 f73(i32 x) { return x * 3 + 1; }
i32 f74(i32 x) { return x * 3 + 1; }
i32 f75(i32 x) { return x * 3 + 1; }
i32 f76(i32 x) { return x * 3 + 1; }
i32 f77(i32 x) { return x * 3 + 1; }
i32 f80(i32 x) { return x * 3 + 1; }
i32 f81(i32 x) { return x * 3 + 1; }
i32 f82(i32 x) { return x * 3 + 1; }
i32 f83(i32 x) { return x * 3 + 1; }
i32 f84(i32 x) { return x * 3 + 1; }
i32 f85(i32 x) { return x * 3 + 1; }
i32 f86(i32 x) { return x * 3 + 1; }
i32 f89(i32 x) { return x * 3 + 1; }
i32 f90(i32 x) { return x * 3 + 1; }
i32 f91(i32 x) { return x * 3 + 1; }
i32 f92(i32 x) { return x * 3 + 1; }
i32 f93(i32 x) { return x * 3 + 1; }
i32 f94(i32 x) { return x * 3 + 1; }
i32 f95(i32 x) { return x * 3 + 1; }
i32 f98(i32 x) { return x * 3 + 1; }
i32 f99(i32 x) { return x * 3 + 1; }
i32 f100(i32 x) { return x * 3 + 1; }
i32 f101(i32 x) { return x * 3 + 1; }
i32 f102(i32 x) { return x * 3 + 1; }
i32 f103(i32 x) { return x * 3 + 1; }
i32 f104(i32 x) { return x * 3 + 1; }
i32 f107(i32 x) { return x * 3 + 1; }
i32 f108(i32 x) { return x * 3 + 1; }
i32 f109(i32 x) { return x * 3 + 1; }
i32 f110(i32 x) { return x * 3 + 1; }
i32 f111(i32 x) { return x * 3 + 1; }
i32 f112(i32 x) { return x * 3 + 1; }
i32 f113(i32 x) { return x * 3 + 1; }
i32 f130(i32 x) { return x * 3 + 1; }
i32 f131(i32 x) { return x * 3 + 1; }
i32 f132(i32 x) { return x * 3 + 1; }
i32 f133(i32 x) { return x * 3 + 1; }
i32 f134(i32 x) { return x * 3 + 1; }
i32 f135(i32 x) { return x * 3 + 1; }
i32 f136(i32 x) { return x * 3 + 1; }
i32 f139(i32 x) { return x * 3 + 1; }
i32 f140(i32 x) { return x * 3 + 1; }
i32 f141(i32 x) { return x * 3 + 1; }
i32 f142(i32 x) { return x * 3 + 1; }
i32 f143(i32 x) { return x * 3 + 1; }
i32 f144(i32 x) { return x * 3 + 1; }
i32 f145(i32 x) { return x * 3 + 1; }
i32 f148(i32 x) { return x * 3 + 1; }
i32 f149(i32 x) { return x * 3 + 1; }
i32 f150(i32 x) { return x * 3 + 1; }
i32 f151(i32 x) { return x * 3 + 1; }
i32 f152(i32 x) { return x * 3 + 1; }
i32 f153(i32 x) { return x * 3 + 1; }
i32 f154(i32 x) { return x * 3 + 1; }
i32 f157(i32 x) { return x * 3 + 1; }
i32 f158(i32 x) { return x * 3 + 1; }
i32 f159(i32 x) { return x * 3 + 1; }
i32 f160(i32 x) { return x * 3 + 1; }
i32 f161(i32 x) { return x * 3 + 1; }
i32 f162(i32 x) { return x * 3 + 1; }
i32 f163(i32 x) { return x * 3 + 1; }
i32 f166(i32 x) { return x * 3 + 1; }
i32 f167(i32 x) { return x * 3 + 1; }
i32 f168(i32 x) { return x * 3 + 1; }
i32 f169(i32 x) { return x * 3 + 1; }
/* f170 to f172 appear at file level for the first time here, as do f179 to f181 and f188 to f190
   further on. External linkage ties the earlier block declarations to these bodies by name, so a
   changed name or return type here would break calls far above. */
i32 f170(i32 x) { return x * 3 + 1; }
i32 f171(i32 x) { return x * 3 + 1; }
i32 f172(i32 x) { return x * 3 + 1; }
i32 f175(i32 x) { return x * 3 + 1; }
i32 f176(i32 x) { return x * 3 + 1; }
i32 f177(i32 x) { return x * 3 + 1; }
i32 f178(i32 x) { return x * 3 + 1; }
i32 f179(i32 x) { return x * 3 + 1; }
i32 f180(i32 x) { return x * 3 + 1; }
i32 f181(i32 x) { return x * 3 + 1; }
i32 f184(i32 x) { return x * 3 + 1; }
i32 f185(i32 x) { return x * 3 + 1; }
i32 f186(i32 x) { return x * 3 + 1; }
i32 f187(i32 x) { return x * 3 + 1; }
i32 f188(i32 x) { return x * 3 + 1; }
i32 f189(i32 x) { return x * 3 + 1; }
i32 f190(i32 x) { return x * 3 + 1; }
i32 f207(i32 x) { return x * 3 + 1; }
i32 f208(i32 x) { return x * 3 + 1; }
i32 f209(i32 x) { return x * 3 + 1; }
i32 f210(i32 x) { return x * 3 + 1; }
i32 f211(i32 x) { return x * 3 + 1; }
i32 f212(i32 x) { return x * 3 + 1; }
i32 f213(i32 x) { return x * 3 + 1; }
i32 f216(i32 x) { return x * 3 + 1; }
i32 f217(i32 x) { return x * 3 + 1; }
i32 f218(i32 x) { return x * 3 + 1; }
i32 f219(i32 x) { return x * 3 + 1; }
i32 f220(i32 x) { return x * 3 + 1; }
i32 f221(i32 x) { return x * 3 + 1; }
i32 f222(i32 x) { return x * 3 + 1; }
i32 f225(i32 x) { return x * 3 + 1; }
i32 f226(i32 x) { return x * 3 + 1; }
i32 f227(i32 x) { return x * 3 + 1; }
i32 f228(i32 x) { return x * 3 + 1; }
i32 f229(i32 x) { return x * 3 + 1; }

static void set_up(void)
{

}

/* The order of the calls affects just the order of the reports, because the uses share no state
   but the two counters. What a use tests is fixed by where it stands in the file. A uses_ function
   that is not called here adds nothing to checks, so a new one needs its line in this list. */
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
    /* Zero failures means something only beside the number of comparisons made, so that number is
       printed first. A lower total than before points to uses that were left out. */
    show("checks", checks);
    show("failures", failures);
    /* The exit status is 0 whether or not failures is zero. The outcome has to be read from the
       printed counts. */
    return 0;
}
