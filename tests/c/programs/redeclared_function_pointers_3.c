/* Every sequence of two and three declarations of a function pointer (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 3: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

/* Checks that a compiler gives a function pointer the right type after each of three successive
   declarations of it. The declarations stand in three groups at file level, and after each group
   come functions that call the pointers with the type visible at that point; block extern
   declarations inside those functions supply the remaining steps. main first runs set_up, which
   fills the pointers that have no initializer, then runs the use functions, each of which hands
   its results to expect. At run time every pointer holds the same function, so what varies is the
   compile-time type, and the source order of groups and functions is itself the test. */
typedef i32 FT(i32);
typedef i32 FU();
/* Pointer type with a prototype. A call through it converts its argument to i32, so a bare -5 is
   enough, whatever the width of int. */
typedef i32 (*PF)(i32);
/* Pointer type with an empty parameter list, which in C leaves the parameters unspecified rather
   than saying there are none. It is compatible with PF, and the composite of the two has the i32
   parameter. A call through PU alone gets just the default argument promotions, so the caller must
   pass an i32 itself. */
typedef i32 (*PU)();
typedef char A4[4];
typedef char AU[];
typedef char R3[3];

/* Counts the calls of expect. A full run makes 732: 244 sequences with one use after each of their
   three declarations. A lower figure means that a use was dropped. */
static i16 checks;
/* Counts the uses whose value was wrong; it can't exceed checks, because expect raises checks
   first on each call. */
static i16 failures;

/* The one function that the pointers are set to. For -5 it gives -5 * 3 + 1 = -14, the value
   wanted throughout. A negative argument has its upper 16 bits set, so an argument passed at the
   wrong width is likely to change the result. */
static i32 triple(i32 x)
{
    return x * 3 + 1;
}

static i32 (*table[2])(i32) = {triple, triple};
static char row[3] = {1, 2, 3};

/* A use whose value is not the one wanted prints its number and the value. */
static void expect(i16 use, i32 got, i32 want)
{
    /* Counted before the comparison, so that a failing use is included in the total as well. */
    checks++;
    /* A mismatch is recorded and the run goes on, so one wrong type doesn't hide the results of
       later sequences. */
    if (got != want) {
        failures++;
        show("wrong use", use);
        /* The value is shown as its 32-bit pattern, which helps to tell a lost upper half from
           other errors. The right result -14 is FFFFFFF2; if -5 arrived as 0000FFFB, the result
           would be 65531 * 3 + 1 = 196594, or 0002FFF2. */
        show_hex32("value", (u32)got);
    }
}

/* 1: T tP bP */
extern PF p1;
/* 2: T tP bT */
extern PF p2;
/* 3: T tP tN */
extern PF p3;
/* 4: T tP tP */
extern PF p4;
/* 5: T tP tT */
extern PF p5;
/* 6: T tP dN */
extern PF p6;
/* 7: T tP dP */
extern PF p7;
/* 8: T tT N */
extern PF p8;
/* 9: T tT P */
extern PF p9;
/* 10: T tT T */
extern PF p10;
/* 11: T tT U */
extern PF p11;
/* 12: T tT bN */
extern PF p12;
/* 13: T tT bP */
extern PF p13;
/* 14: T tT bT */
extern PF p14;
/* 15: T tT tN */
extern PF p15;
/* 16: T tT tP */
extern PF p16;
/* 17: T tT tT */
extern PF p17;
/* 18: T tT dN */
extern PF p18;
/* 19: T tT dP */
extern PF p19;
/* 20: T dN N */
extern PF p20;
/* 21: T dN P */
extern PF p21;
/* 22: T dN T */
extern PF p22;
/* 23: T dN U */
extern PF p23;
/* 24: T dN bN */
extern PF p24;
/* 25: T dN bP */
extern PF p25;
/* 26: T dN bT */
extern PF p26;
/* 27: T dN tN */
extern PF p27;
/* 28: T dN tP */
extern PF p28;
/* 29: T dN tT */
extern PF p29;
/* 30: T dP N */
extern PF p30;
/* 31: T dP P */
extern PF p31;
/* 32: T dP T */
extern PF p32;
/* 33: T dP U */
extern PF p33;
/* 34: T dP bN */
extern PF p34;
/* 35: T dP bP */
extern PF p35;
/* 36: T dP bT */
extern PF p36;
/* 37: T dP tN */
extern PF p37;
/* 38: T dP tP */
extern PF p38;
/* 39: T dP tT */
extern PF p39;
/* 40: U N N */
extern PU p40;
/* 41: U N P */
extern PU p41;
/* 42: U N T */
extern PU p42;
/* 43: U N U */
extern PU p43;
/* 44: U N bN */
extern PU p44;
/* 45: U N bP */
extern PU p45;
/* 46: U N bT */
extern PU p46;
/* 47: U N tN */
extern PU p47;
/* 48: U N tP */
extern PU p48;
/* 49: U N tT */
extern PU p49;
/* 50: U N dN */
extern PU p50;
/* 51: U N dP */
extern PU p51;
/* 52: U P N */
extern PU p52;
/* 53: U P P */
extern PU p53;
/* 54: U P T */
extern PU p54;
/* 55: U P U */
extern PU p55;
/* 56: U P bN */
extern PU p56;
/* 57: U P bP */
extern PU p57;
/* 58: U P bT */
extern PU p58;
/* 59: U P tN */
extern PU p59;
/* 60: U P tP */
extern PU p60;
/* 61: U P tT */
extern PU p61;
/* 62: U P dN */
extern PU p62;
/* 63: U P dP */
extern PU p63;
/* 64: U T N */
extern PU p64;
/* 65: U T P */
extern PU p65;
/* 66: U T T */
extern PU p66;
/* 67: U T U */
extern PU p67;
/* 68: U T bN */
extern PU p68;
/* 69: U T bP */
extern PU p69;
/* 70: U T bT */
extern PU p70;
/* 71: U T tN */
extern PU p71;
/* 72: U T tP */
extern PU p72;
/* 73: U T tT */
extern PU p73;
/* 74: U T dN */
extern PU p74;
/* 75: U T dP */
extern PU p75;
/* 76: U U N */
extern PU p76;
/* 77: U U P */
extern PU p77;
/* 78: U U T */
extern PU p78;
/* 79: U U U */
extern PU p79;
/* 80: U U bN */
extern PU p80;
/* 81: U U bP */
extern PU p81;
/* 82: U U bT */
extern PU p82;
/* 83: U U tN */
extern PU p83;
/* 84: U U tP */
extern PU p84;
/* 85: U U tT */
extern PU p85;
/* 86: U U dN */
extern PU p86;
/* 87: U U dP */
extern PU p87;
/* 88: U bN N */
extern PU p88;
/* 89: U bN P */
extern PU p89;
/* 90: U bN T */
extern PU p90;
/* 91: U bN U */
extern PU p91;
/* 92: U bN bN */
extern PU p92;
/* 93: U bN bP */
extern PU p93;
/* 94: U bN bT */
extern PU p94;
/* 95: U bN tN */
extern PU p95;
/* 96: U bN tP */
extern PU p96;
/* 97: U bN tT */
extern PU p97;
/* 98: U bN dN */
extern PU p98;
/* 99: U bN dP */
extern PU p99;
/* 100: U bP N */
extern PU p100;
/* 101: U bP P */
extern PU p101;
/* 102: U bP T */
extern PU p102;
/* 103: U bP U */
extern PU p103;
/* 104: U bP bN */
extern PU p104;
/* 105: U bP bP */
extern PU p105;
/* 106: U bP bT */
extern PU p106;
/* 107: U bP tN */
extern PU p107;
/* 108: U bP tP */
extern PU p108;
/* 109: U bP tT */
extern PU p109;
/* 110: U bP dN */
extern PU p110;
/* 111: U bP dP */
extern PU p111;
/* 112: U bT N */
extern PU p112;
/* 113: U bT P */
extern PU p113;
/* 114: U bT T */
extern PU p114;
/* 115: U bT U */
extern PU p115;
/* 116: U bT bN */
extern PU p116;
/* 117: U bT bP */
extern PU p117;
/* 118: U bT bT */
extern PU p118;
/* 119: U bT tN */
extern PU p119;
/* 120: U bT tP */
extern PU p120;
/* 121: U bT tT */
extern PU p121;
/* 122: U bT dN */
extern PU p122;
/* 123: U bT dP */
extern PU p123;
/* 124: U tN N */
extern PU p124;
/* 125: U tN P */
extern PU p125;
/* 126: U tN T */
extern PU p126;
/* 127: U tN U */
extern PU p127;
/* 128: U tN bN */
extern PU p128;
/* 129: U tN bP */
extern PU p129;
/* 130: U tN bT */
extern PU p130;
/* 131: U tN tN */
extern PU p131;
/* 132: U tN tP */
extern PU p132;
/* 133: U tN tT */
extern PU p133;
/* 134: U tN dN */
extern PU p134;
/* 135: U tN dP */
extern PU p135;
/* 136: U tP N */
extern PU p136;
/* 137: U tP P */
extern PU p137;
/* 138: U tP T */
extern PU p138;
/* 139: U tP U */
extern PU p139;
/* 140: U tP bN */
extern PU p140;
/* 141: U tP bP */
extern PU p141;
/* 142: U tP bT */
extern PU p142;
/* 143: U tP tN */
extern PU p143;
/* 144: U tP tP */
extern PU p144;
/* 145: U tP tT */
extern PU p145;
/* 146: U tP dN */
extern PU p146;
/* 147: U tP dP */
extern PU p147;
/* 148: U tT N */
extern PU p148;
/* 149: U tT P */
extern PU p149;
/* 150: U tT T */
extern PU p150;
/* 151: U tT U */
extern PU p151;
/* 152: U tT bN */
extern PU p152;
/* 153: U tT bP */
extern PU p153;
/* 154: U tT bT */
extern PU p154;
/* 155: U tT tN */
extern PU p155;
/* 156: U tT tP */
extern PU p156;
/* 157: U tT tT */
extern PU p157;
/* 158: U tT dN */
extern PU p158;
/* 159: U tT dP */
extern PU p159;
/* 160: U dN N */
extern PU p160;
/* 161: U dN P */
extern PU p161;
/* 162: U dN T */
extern PU p162;
/* 163: U dN U */
extern PU p163;
/* 164: U dN bN */
extern PU p164;
/* 165: U dN bP */
extern PU p165;
/* 166: U dN bT */
extern PU p166;
/* 167: U dN tN */
extern PU p167;
/* 168: U dN tP */
extern PU p168;
/* 169: U dN tT */
extern PU p169;
/* 170: U dP N */
extern PU p170;
/* 171: U dP P */
extern PU p171;
/* 172: U dP T */
extern PU p172;
/* 173: U dP U */
extern PU p173;
/* 174: U dP bN */
extern PU p174;
/* 175: U dP bP */
extern PU p175;
/* 176: U dP bT */
extern PU p176;
/* 177: U dP tN */
extern PU p177;
/* 178: U dP tP */
extern PU p178;
/* 179: U dP tT */
extern PU p179;

/* Uses after the first declaration, sequences 1 to 40. It must stay above the second group of
   declarations, because a later prototype in view would change the type being called. The pointers
   are defined further down or by then only declared, which is enough to compile a call. */
static void uses_1_1(void)
{
    /* A use number is the sequence times 100 plus the position times 10: 110 is sequence 1 after
       its first declaration, and 24430 is sequence 244 after its third. The largest number used,
       24430, fits the i16 parameter of expect. */
    expect(110, p1(-5), -14);
    expect(210, p2(-5), -14);
    expect(310, p3(-5), -14);
    expect(410, p4(-5), -14);
    expect(510, p5(-5), -14);
    expect(610, p6(-5), -14);
    expect(710, p7(-5), -14);
    expect(810, p8(-5), -14);
    expect(910, p9(-5), -14);
    expect(1010, p10(-5), -14);
    expect(1110, p11(-5), -14);
    expect(1210, p12(-5), -14);
    expect(1310, p13(-5), -14);
    expect(1410, p14(-5), -14);
    expect(1510, p15(-5), -14);
    expect(1610, p16(-5), -14);
    expect(1710, p17(-5), -14);
    expect(1810, p18(-5), -14);
    expect(1910, p19(-5), -14);
    expect(2010, p20(-5), -14);
    expect(2110, p21(-5), -14);
    expect(2210, p22(-5), -14);
    expect(2310, p23(-5), -14);
    expect(2410, p24(-5), -14);
    expect(2510, p25(-5), -14);
    expect(2610, p26(-5), -14);
    expect(2710, p27(-5), -14);
    expect(2810, p28(-5), -14);
    expect(2910, p29(-5), -14);
    expect(3010, p30(-5), -14);
    expect(3110, p31(-5), -14);
    expect(3210, p32(-5), -14);
    expect(3310, p33(-5), -14);
    expect(3410, p34(-5), -14);
    expect(3510, p35(-5), -14);
    expect(3610, p36(-5), -14);
    expect(3710, p37(-5), -14);
    expect(3810, p38(-5), -14);
    expect(3910, p39(-5), -14);
    /* From sequence 40 the first declaration is a PU, so no prototype converts the argument. The
       cast makes it an i32; where int has 16 bits, a plain -5 would be passed too narrow for
       triple. */
    expect(4010, p40((i32)-5), -14);
}

/* Carries on with first-position uses for sequences 41 to 80. All of these pointers are still
   plain PU here, whichever forms come second and third, so all the arguments are cast. */
static void uses_1_2(void)
{
    expect(4110, p41((i32)-5), -14);
    expect(4210, p42((i32)-5), -14);
    expect(4310, p43((i32)-5), -14);
    expect(4410, p44((i32)-5), -14);
    expect(4510, p45((i32)-5), -14);
    expect(4610, p46((i32)-5), -14);
    expect(4710, p47((i32)-5), -14);
    expect(4810, p48((i32)-5), -14);
    expect(4910, p49((i32)-5), -14);
    expect(5010, p50((i32)-5), -14);
    expect(5110, p51((i32)-5), -14);
    expect(5210, p52((i32)-5), -14);
    expect(5310, p53((i32)-5), -14);
    expect(5410, p54((i32)-5), -14);
    expect(5510, p55((i32)-5), -14);
    expect(5610, p56((i32)-5), -14);
    expect(5710, p57((i32)-5), -14);
    expect(5810, p58((i32)-5), -14);
    expect(5910, p59((i32)-5), -14);
    expect(6010, p60((i32)-5), -14);
    expect(6110, p61((i32)-5), -14);
    expect(6210, p62((i32)-5), -14);
    expect(6310, p63((i32)-5), -14);
    expect(6410, p64((i32)-5), -14);
    expect(6510, p65((i32)-5), -14);
    expect(6610, p66((i32)-5), -14);
    expect(6710, p67((i32)-5), -14);
    expect(6810, p68((i32)-5), -14);
    expect(6910, p69((i32)-5), -14);
    expect(7010, p70((i32)-5), -14);
    expect(7110, p71((i32)-5), -14);
    expect(7210, p72((i32)-5), -14);
    expect(7310, p73((i32)-5), -14);
    expect(7410, p74((i32)-5), -14);
    expect(7510, p75((i32)-5), -14);
    expect(7610, p76((i32)-5), -14);
    expect(7710, p77((i32)-5), -14);
    expect(7810, p78((i32)-5), -14);
    expect(7910, p79((i32)-5), -14);
    expect(8010, p80((i32)-5), -14);
}

/* First-position uses for sequences 81 to 120. Those from 88 have a block declaration as their
   second form, which lies in a later function and has no effect on the type seen here. */
static void uses_1_3(void)
{
    expect(8110, p81((i32)-5), -14);
    expect(8210, p82((i32)-5), -14);
    expect(8310, p83((i32)-5), -14);
    expect(8410, p84((i32)-5), -14);
    expect(8510, p85((i32)-5), -14);
    expect(8610, p86((i32)-5), -14);
    expect(8710, p87((i32)-5), -14);
    expect(8810, p88((i32)-5), -14);
    expect(8910, p89((i32)-5), -14);
    expect(9010, p90((i32)-5), -14);
    expect(9110, p91((i32)-5), -14);
    expect(9210, p92((i32)-5), -14);
    expect(9310, p93((i32)-5), -14);
    expect(9410, p94((i32)-5), -14);
    expect(9510, p95((i32)-5), -14);
    expect(9610, p96((i32)-5), -14);
    expect(9710, p97((i32)-5), -14);
    expect(9810, p98((i32)-5), -14);
    expect(9910, p99((i32)-5), -14);
    expect(10010, p100((i32)-5), -14);
    expect(10110, p101((i32)-5), -14);
    expect(10210, p102((i32)-5), -14);
    expect(10310, p103((i32)-5), -14);
    expect(10410, p104((i32)-5), -14);
    expect(10510, p105((i32)-5), -14);
    expect(10610, p106((i32)-5), -14);
    expect(10710, p107((i32)-5), -14);
    expect(10810, p108((i32)-5), -14);
    expect(10910, p109((i32)-5), -14);
    expect(11010, p110((i32)-5), -14);
    expect(11110, p111((i32)-5), -14);
    expect(11210, p112((i32)-5), -14);
    expect(11310, p113((i32)-5), -14);
    expect(11410, p114((i32)-5), -14);
    expect(11510, p115((i32)-5), -14);
    expect(11610, p116((i32)-5), -14);
    expect(11710, p117((i32)-5), -14);
    expect(11810, p118((i32)-5), -14);
    expect(11910, p119((i32)-5), -14);
    expect(12010, p120((i32)-5), -14);
}

/* First-position uses for sequences 121 to 160. Sequence 160 later gets an initializer in its
   second declaration; the call here already finds that value at run time, since static
   initialization is complete before main starts. */
static void uses_1_4(void)
{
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
    expect(15510, p155((i32)-5), -14);
    expect(15610, p156((i32)-5), -14);
    expect(15710, p157((i32)-5), -14);
    expect(15810, p158((i32)-5), -14);
    expect(15910, p159((i32)-5), -14);
    expect(16010, p160((i32)-5), -14);
}

/* Ends the sequences that open with a file-level PU at 179, then starts those whose first
   declaration is inside a block. From 180 on there is no earlier file-level declaration of the
   name, so the block's own extern is all the compiler knows about it. */
static void uses_1_5(void)
{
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
    /* 180: bN N N */
    {
        /* The block extern refers to the same external object that file-level declarations name
           later, but its type information lasts only to the closing brace. The braces thus keep
           each sequence's first step apart from its later ones. */
        extern i32 (*p180)();
        /* The result goes into a variable's initializer instead of straight into expect. The block
           then holds declarations first and statements last, an order that also suits compilers
           which don't accept a declaration after a statement. */
        i32 w18010 = p180((i32)-5);
        expect(18010, w18010, -14);
    }
    /* 181: bN N P */
    {
        extern i32 (*p181)();
        i32 w18110 = p181((i32)-5);
        expect(18110, w18110, -14);
    }
    /* 182: bN N T */
    {
        extern i32 (*p182)();
        i32 w18210 = p182((i32)-5);
        expect(18210, w18210, -14);
    }
    /* 183: bN N U */
    {
        extern i32 (*p183)();
        i32 w18310 = p183((i32)-5);
        expect(18310, w18310, -14);
    }
    /* 184: bN N bN */
    {
        extern i32 (*p184)();
        i32 w18410 = p184((i32)-5);
        expect(18410, w18410, -14);
    }
    /* 185: bN N bP */
    {
        extern i32 (*p185)();
        i32 w18510 = p185((i32)-5);
        expect(18510, w18510, -14);
    }
    /* 186: bN N bT */
    {
        extern i32 (*p186)();
        i32 w18610 = p186((i32)-5);
        expect(18610, w18610, -14);
    }
    /* 187: bN N tN */
    {
        extern i32 (*p187)();
        i32 w18710 = p187((i32)-5);
        expect(18710, w18710, -14);
    }
    /* 188: bN N tP */
    {
        extern i32 (*p188)();
        i32 w18810 = p188((i32)-5);
        expect(18810, w18810, -14);
    }
    /* 189: bN N tT */
    {
        extern i32 (*p189)();
        i32 w18910 = p189((i32)-5);
        expect(18910, w18910, -14);
    }
    /* 190: bN N dN */
    {
        extern i32 (*p190)();
        i32 w19010 = p190((i32)-5);
        expect(19010, w19010, -14);
    }
    /* 191: bN N dP */
    {
        extern i32 (*p191)();
        i32 w19110 = p191((i32)-5);
        expect(19110, w19110, -14);
    }
    /* 192: bN P N */
    {
        extern i32 (*p192)();
        i32 w19210 = p192((i32)-5);
        expect(19210, w19210, -14);
    }
    /* 193: bN P P */
    {
        extern i32 (*p193)();
        i32 w19310 = p193((i32)-5);
        expect(19310, w19310, -14);
    }
    /* 194: bN P T */
    {
        extern i32 (*p194)();
        i32 w19410 = p194((i32)-5);
        expect(19410, w19410, -14);
    }
    /* 195: bN P U */
    {
        extern i32 (*p195)();
        i32 w19510 = p195((i32)-5);
        expect(19510, w19510, -14);
    }
    /* 196: bN P bN */
    {
        extern i32 (*p196)();
        i32 w19610 = p196((i32)-5);
        expect(19610, w19610, -14);
    }
    /* 197: bN P bP */
    {
        extern i32 (*p197)();
        i32 w19710 = p197((i32)-5);
        expect(19710, w19710, -14);
    }
    /* 198: bN P bT */
    {
        extern i32 (*p198)();
        i32 w19810 = p198((i32)-5);
        expect(19810, w19810, -14);
    }
    /* 199: bN P tN */
    {
        extern i32 (*p199)();
        i32 w19910 = p199((i32)-5);
        expect(19910, w19910, -14);
    }
    /* 200: bN P tP */
    {
        extern i32 (*p200)();
        i32 w20010 = p200((i32)-5);
        expect(20010, w20010, -14);
    }
    /* 201: bN P tT */
}

/* First-position uses for sequences 201 to 232, each in its own block. From 228 a block holds the
   second declaration too, and 232 holds all three. */
static void uses_1_6(void)
{
    {
        /* This block is sequence 201; its heading is the last comment inside the preceding
           function. */
        extern i32 (*p201)();
        i32 w20110 = p201((i32)-5);
        expect(20110, w20110, -14);
    }
    /* 202: bN P dN */
    {
        extern i32 (*p202)();
        i32 w20210 = p202((i32)-5);
        expect(20210, w20210, -14);
    }
    /* 203: bN P dP */
    {
        extern i32 (*p203)();
        i32 w20310 = p203((i32)-5);
        expect(20310, w20310, -14);
    }
    /* 204: bN T N */
    {
        extern i32 (*p204)();
        i32 w20410 = p204((i32)-5);
        expect(20410, w20410, -14);
    }
    /* 205: bN T P */
    {
        extern i32 (*p205)();
        i32 w20510 = p205((i32)-5);
        expect(20510, w20510, -14);
    }
    /* 206: bN T T */
    {
        extern i32 (*p206)();
        i32 w20610 = p206((i32)-5);
        expect(20610, w20610, -14);
    }
    /* 207: bN T U */
    {
        extern i32 (*p207)();
        i32 w20710 = p207((i32)-5);
        expect(20710, w20710, -14);
    }
    /* 208: bN T bN */
    {
        extern i32 (*p208)();
        i32 w20810 = p208((i32)-5);
        expect(20810, w20810, -14);
    }
    /* 209: bN T bP */
    {
        extern i32 (*p209)();
        i32 w20910 = p209((i32)-5);
        expect(20910, w20910, -14);
    }
    /* 210: bN T bT */
    {
        extern i32 (*p210)();
        i32 w21010 = p210((i32)-5);
        expect(21010, w21010, -14);
    }
    /* 211: bN T tN */
    {
        extern i32 (*p211)();
        i32 w21110 = p211((i32)-5);
        expect(21110, w21110, -14);
    }
    /* 212: bN T tP */
    {
        extern i32 (*p212)();
        i32 w21210 = p212((i32)-5);
        expect(21210, w21210, -14);
    }
    /* 213: bN T tT */
    {
        extern i32 (*p213)();
        i32 w21310 = p213((i32)-5);
        expect(21310, w21310, -14);
    }
    /* 214: bN T dN */
    {
        extern i32 (*p214)();
        i32 w21410 = p214((i32)-5);
        expect(21410, w21410, -14);
    }
    /* 215: bN T dP */
    {
        extern i32 (*p215)();
        i32 w21510 = p215((i32)-5);
        expect(21510, w21510, -14);
    }
    /* 216: bN U N */
    {
        extern i32 (*p216)();
        i32 w21610 = p216((i32)-5);
        expect(21610, w21610, -14);
    }
    /* 217: bN U P */
    {
        extern i32 (*p217)();
        i32 w21710 = p217((i32)-5);
        expect(21710, w21710, -14);
    }
    /* 218: bN U T */
    {
        extern i32 (*p218)();
        i32 w21810 = p218((i32)-5);
        expect(21810, w21810, -14);
    }
    /* 219: bN U U */
    {
        extern i32 (*p219)();
        i32 w21910 = p219((i32)-5);
        expect(21910, w21910, -14);
    }
    /* 220: bN U bN */
    {
        extern i32 (*p220)();
        i32 w22010 = p220((i32)-5);
        expect(22010, w22010, -14);
    }
    /* 221: bN U bP */
    {
        extern i32 (*p221)();
        i32 w22110 = p221((i32)-5);
        expect(22110, w22110, -14);
    }
    /* 222: bN U bT */
    {
        extern i32 (*p222)();
        i32 w22210 = p222((i32)-5);
        expect(22210, w22210, -14);
    }
    /* 223: bN U tN */
    {
        extern i32 (*p223)();
        i32 w22310 = p223((i32)-5);
        expect(22310, w22310, -14);
    }
    /* 224: bN U tP */
    {
        extern i32 (*p224)();
        i32 w22410 = p224((i32)-5);
        expect(22410, w22410, -14);
    }
    /* 225: bN U tT */
    {
        extern i32 (*p225)();
        i32 w22510 = p225((i32)-5);
        expect(22510, w22510, -14);
    }
    /* 226: bN U dN */
    {
        extern i32 (*p226)();
        i32 w22610 = p226((i32)-5);
        expect(22610, w22610, -14);
    }
    /* 227: bN U dP */
    {
        extern i32 (*p227)();
        i32 w22710 = p227((i32)-5);
        expect(22710, w22710, -14);
    }
    /* 228: bN bN N */
    {
        extern i32 (*p228)();
        i32 w22810 = p228((i32)-5);
        /* The same name is declared again in the same scope, which C allows for extern
           declarations. The two empty parameter lists combine to another empty one, so the second
           call still needs its cast. */
        extern i32 (*p228)();
        i32 w22820 = p228((i32)-5);
        expect(22810, w22810, -14);
        expect(22820, w22820, -14);
    }
    /* 229: bN bN P */
    {
        extern i32 (*p229)();
        i32 w22910 = p229((i32)-5);
        extern i32 (*p229)();
        i32 w22920 = p229((i32)-5);
        expect(22910, w22910, -14);
        expect(22920, w22920, -14);
    }
    /* 230: bN bN T */
    {
        extern i32 (*p230)();
        i32 w23010 = p230((i32)-5);
        extern i32 (*p230)();
        i32 w23020 = p230((i32)-5);
        expect(23010, w23010, -14);
        expect(23020, w23020, -14);
    }
    /* 231: bN bN U */
    {
        extern i32 (*p231)();
        i32 w23110 = p231((i32)-5);
        extern i32 (*p231)();
        i32 w23120 = p231((i32)-5);
        expect(23110, w23110, -14);
        expect(23120, w23120, -14);
    }
    /* 232: bN bN bN */
    {
        extern i32 (*p232)();
        i32 w23210 = p232((i32)-5);
        extern i32 (*p232)();
        i32 w23220 = p232((i32)-5);
        /* Third declaration of p232 in one block. No prototype has been seen in any of the three,
           so the type never gains a parameter and all three calls cast the argument. */
        extern i32 (*p232)();
        i32 w23230 = p232((i32)-5);
        expect(23210, w23210, -14);
        expect(23220, w23220, -14);
        expect(23230, w23230, -14);
    }
    /* 233: bN bN bP */
}

/* Holds sequences 233 to 244, which all have at least two block declarations. Uses are numbered by
   position, so 23310, 23320 and 23330 follow the three declarations of p233 in turn. Keep each
   call directly after its declaration: moving a call below the next one would test a different
   type. */
static void uses_1_7(void)
{
    {
        extern i32 (*p233)();
        i32 w23310 = p233((i32)-5);
        extern i32 (*p233)();
        i32 w23320 = p233((i32)-5);
        /* The prototype arrives with the third declaration. The composite type has the i32
           parameter from here on, so the next call passes a bare -5 while the two before it could
           not. */
        extern i32 (*p233)(i32);
        i32 w23330 = p233(-5);
        expect(23310, w23310, -14);
        expect(23320, w23320, -14);
        expect(23330, w23330, -14);
    }
    /* 234: bN bN bT */
    {
        extern i32 (*p234)();
        i32 w23410 = p234((i32)-5);
        extern i32 (*p234)();
        i32 w23420 = p234((i32)-5);
        /* The same change as for p233, with the prototype brought in through the PF typedef
           instead of being written out. */
        extern PF p234;
        i32 w23430 = p234(-5);
        expect(23410, w23410, -14);
        expect(23420, w23420, -14);
        expect(23430, w23430, -14);
    }
    /* 235: bN bN tN */
    {
        extern i32 (*p235)();
        i32 w23510 = p235((i32)-5);
        extern i32 (*p235)();
        i32 w23520 = p235((i32)-5);
        /* The third form of sequence 235 is a file-level declaration further down, so this block
           checks just two positions; use 23530 is in uses_3_6. The blocks for 236 to 243 are split
           in the same way. */
        expect(23510, w23510, -14);
        expect(23520, w23520, -14);
    }
    /* 236: bN bN tP */
    {
        extern i32 (*p236)();
        i32 w23610 = p236((i32)-5);
        extern i32 (*p236)();
        i32 w23620 = p236((i32)-5);
        expect(23610, w23610, -14);
        expect(23620, w23620, -14);
    }
    /* 237: bN bN tT */
    {
        extern i32 (*p237)();
        i32 w23710 = p237((i32)-5);
        extern i32 (*p237)();
        i32 w23720 = p237((i32)-5);
        expect(23710, w23710, -14);
        expect(23720, w23720, -14);
    }
    /* 238: bN bN dN */
    {
        extern i32 (*p238)();
        i32 w23810 = p238((i32)-5);
        extern i32 (*p238)();
        i32 w23820 = p238((i32)-5);
        expect(23810, w23810, -14);
        expect(23820, w23820, -14);
    }
    /* 239: bN bN dP */
    {
        extern i32 (*p239)();
        i32 w23910 = p239((i32)-5);
        extern i32 (*p239)();
        i32 w23920 = p239((i32)-5);
        expect(23910, w23910, -14);
        expect(23920, w23920, -14);
    }
    /* 240: bN bP N */
    {
        extern i32 (*p240)();
        i32 w24010 = p240((i32)-5);
        /* Adds the prototype inside the block only. When the block ends that knowledge goes out of
           scope, which is why the later file-level use of p240, number 24030, casts its argument
           again. */
        extern i32 (*p240)(i32);
        i32 w24020 = p240(-5);
        expect(24010, w24010, -14);
        expect(24020, w24020, -14);
    }
    /* 241: bN bP P */
    {
        extern i32 (*p241)();
        i32 w24110 = p241((i32)-5);
        extern i32 (*p241)(i32);
        i32 w24120 = p241(-5);
        expect(24110, w24110, -14);
        expect(24120, w24120, -14);
    }
    /* 242: bN bP T */
    {
        extern i32 (*p242)();
        i32 w24210 = p242((i32)-5);
        extern i32 (*p242)(i32);
        i32 w24220 = p242(-5);
        expect(24210, w24210, -14);
        expect(24220, w24220, -14);
    }
    /* 243: bN bP U */
    {
        extern i32 (*p243)();
        i32 w24310 = p243((i32)-5);
        extern i32 (*p243)(i32);
        i32 w24320 = p243(-5);
        expect(24310, w24310, -14);
        expect(24320, w24320, -14);
    }
    /* 244: bN bP bN */
    {
        extern i32 (*p244)();
        i32 w24410 = p244((i32)-5);
        extern i32 (*p244)(i32);
        i32 w24420 = p244(-5);
        /* An empty parameter list after a prototype in the same scope doesn't erase it: the
           composite keeps the i32 parameter. The bare -5 in the next call depends on this; a
           compiler that simply took the newest declaration would pass a plain int. */
        extern i32 (*p244)();
        i32 w24430 = p244(-5);
        expect(24410, w24410, -14);
        expect(24420, w24420, -14);
        expect(24430, w24430, -14);
    }
}

/* Second declarations start here, for sequences whose second form is at file level. Without extern
   or an initializer these are tentative definitions: they reserve the object, which starts as a
   null pointer, and set_up has to fill it before a call. Sequences 1 to 7 already had a prototype
   from PF, so their type doesn't change. */
i32 (*p1)(i32);
i32 (*p2)(i32);
i32 (*p3)(i32);
i32 (*p4)(i32);
i32 (*p5)(i32);
i32 (*p6)(i32);
i32 (*p7)(i32);
/* The same tentative definition spelled with the typedef. It should act just like the written-out
   form, so the uses of p8 to p19 expect the same as those of p1 to p7. */
PF p8;
PF p9;
PF p10;
PF p11;
PF p12;
PF p13;
PF p14;
PF p15;
PF p16;
PF p17;
PF p18;
PF p19;
/* Defines the pointer with an empty parameter list after an earlier PF. The composite keeps the
   i32 parameter, so the later calls of p20 to p29 pass a bare -5. The initializer supplies the
   value, and set_up leaves these pointers alone. */
i32 (*p20)() = triple;
i32 (*p21)() = triple;
i32 (*p22)() = triple;
i32 (*p23)() = triple;
i32 (*p24)() = triple;
i32 (*p25)() = triple;
i32 (*p26)() = triple;
i32 (*p27)() = triple;
i32 (*p28)() = triple;
i32 (*p29)() = triple;
/* Definition and first declaration both carry the prototype here, so the composite is the same
   type again. */
i32 (*p30)(i32) = triple;
i32 (*p31)(i32) = triple;
i32 (*p32)(i32) = triple;
i32 (*p33)(i32) = triple;
i32 (*p34)(i32) = triple;
i32 (*p35)(i32) = triple;
i32 (*p36)(i32) = triple;
i32 (*p37)(i32) = triple;
i32 (*p38)(i32) = triple;
i32 (*p39)(i32) = triple;
/* Two declarations without a prototype, PU and then the written-out form. The composite still has
   no parameter information, so uses 4020 to 5120 cast their argument. */
extern i32 (*p40)();
extern i32 (*p41)();
extern i32 (*p42)();
extern i32 (*p43)();
extern i32 (*p44)();
extern i32 (*p45)();
extern i32 (*p46)();
extern i32 (*p47)();
extern i32 (*p48)();
extern i32 (*p49)();
extern i32 (*p50)();
extern i32 (*p51)();
/* Here a prototype joins an earlier PU at file level. From this point the name has the i32
   parameter for the rest of the file, including inside later blocks where the name is declared
   again. */
extern i32 (*p52)(i32);
extern i32 (*p53)(i32);
extern i32 (*p54)(i32);
extern i32 (*p55)(i32);
extern i32 (*p56)(i32);
extern i32 (*p57)(i32);
extern i32 (*p58)(i32);
extern i32 (*p59)(i32);
extern i32 (*p60)(i32);
extern i32 (*p61)(i32);
extern i32 (*p62)(i32);
extern i32 (*p63)(i32);
/* The typedef brings the same prototype as the written-out form above, so p64 to p75 also switch
   to a bare argument in their second use. */
extern PF p64;
extern PF p65;
extern PF p66;
extern PF p67;
extern PF p68;
extern PF p69;
extern PF p70;
extern PF p71;
extern PF p72;
extern PF p73;
extern PF p74;
extern PF p75;
/* The PU typedef repeated: no prototype is gained, and p76 to p87 go on needing the cast. */
extern PU p76;
extern PU p77;
extern PU p78;
extern PU p79;
extern PU p80;
extern PU p81;
extern PU p82;
extern PU p83;
extern PU p84;
extern PU p85;
extern PU p86;
extern PU p87;
/* The numbers jump from 87 to 124 because sequences 88 to 123 have their second declaration inside
   a block, in uses_2_3 and uses_2_4. These tentative definitions have empty parameter lists, so
   they reserve storage without adding a prototype. */
i32 (*p124)();
i32 (*p125)();
i32 (*p126)();
i32 (*p127)();
i32 (*p128)();
i32 (*p129)();
i32 (*p130)();
i32 (*p131)();
i32 (*p132)();
i32 (*p133)();
i32 (*p134)();
i32 (*p135)();
/* Tentative definitions that do add a prototype to an earlier PU. Reserving the object and
   completing its type happen in one declaration. */
i32 (*p136)(i32);
i32 (*p137)(i32);
i32 (*p138)(i32);
i32 (*p139)(i32);
i32 (*p140)(i32);
i32 (*p141)(i32);
i32 (*p142)(i32);
i32 (*p143)(i32);
i32 (*p144)(i32);
i32 (*p145)(i32);
i32 (*p146)(i32);
i32 (*p147)(i32);
PF p148;
PF p149;
PF p150;
PF p151;
PF p152;
PF p153;
PF p154;
PF p155;
PF p156;
PF p157;
PF p158;
PF p159;
/* The initializer triple has a prototype, but an initializer doesn't change the declared type of a
   pointer. p160 to p169 therefore remain without parameter information, and uses 16020 to 16920
   cast. */
i32 (*p160)() = triple;
i32 (*p161)() = triple;
i32 (*p162)() = triple;
i32 (*p163)() = triple;
i32 (*p164)() = triple;
i32 (*p165)() = triple;
i32 (*p166)() = triple;
i32 (*p167)() = triple;
i32 (*p168)() = triple;
i32 (*p169)() = triple;
/* Unlike the ten definitions above, these have the prototype in the declarator itself, so the
   second uses of p170 to p179 can pass a bare -5. */
i32 (*p170)(i32) = triple;
i32 (*p171)(i32) = triple;
i32 (*p172)(i32) = triple;
i32 (*p173)(i32) = triple;
i32 (*p174)(i32) = triple;
i32 (*p175)(i32) = triple;
i32 (*p176)(i32) = triple;
i32 (*p177)(i32) = triple;
i32 (*p178)(i32) = triple;
i32 (*p179)(i32) = triple;
/* First file-level declarations of names that so far were declared only inside blocks. Those
   blocks are out of scope, so there is no visible type to combine with, yet the declarations must
   still be compatible with them because they name one object. */
extern i32 (*p180)();
extern i32 (*p181)();
extern i32 (*p182)();
extern i32 (*p183)();
extern i32 (*p184)();
extern i32 (*p185)();
extern i32 (*p186)();
extern i32 (*p187)();
extern i32 (*p188)();
extern i32 (*p189)();
extern i32 (*p190)();
extern i32 (*p191)();
/* The prototype comes from this declaration alone; the earlier block declaration had none. The
   second uses of p192 to p203 rely on it. */
extern i32 (*p192)(i32);
extern i32 (*p193)(i32);
extern i32 (*p194)(i32);
extern i32 (*p195)(i32);
extern i32 (*p196)(i32);
extern i32 (*p197)(i32);
extern i32 (*p198)(i32);
extern i32 (*p199)(i32);
extern i32 (*p200)(i32);
extern i32 (*p201)(i32);
extern i32 (*p202)(i32);
extern i32 (*p203)(i32);
extern PF p204;
extern PF p205;
extern PF p206;
extern PF p207;
extern PF p208;
extern PF p209;
extern PF p210;
extern PF p211;
extern PF p212;
extern PF p213;
extern PF p214;
extern PF p215;
/* The last file-level second declarations. Sequences 228 to 244 are absent because uses_1_7 and
   the end of uses_1_6 already hold their second step. */
extern PU p216;
extern PU p217;
extern PU p218;
extern PU p219;
extern PU p220;
extern PU p221;
extern PU p222;
extern PU p223;
extern PU p224;
extern PU p225;
extern PU p226;
extern PU p227;

/* Second-position uses for sequences 1 to 40, compiled with the first two declarations in view. It
   must stay between the second and third groups. Sequences 1 to 39 start from a PF, so all of them
   keep the bare argument, even p20 to p29 whose second declaration has an empty list. */
static void uses_2_1(void)
{
    expect(120, p1(-5), -14);
    expect(220, p2(-5), -14);
    expect(320, p3(-5), -14);
    expect(420, p4(-5), -14);
    expect(520, p5(-5), -14);
    expect(620, p6(-5), -14);
    expect(720, p7(-5), -14);
    expect(820, p8(-5), -14);
    expect(920, p9(-5), -14);
    expect(1020, p10(-5), -14);
    expect(1120, p11(-5), -14);
    expect(1220, p12(-5), -14);
    expect(1320, p13(-5), -14);
    expect(1420, p14(-5), -14);
    expect(1520, p15(-5), -14);
    expect(1620, p16(-5), -14);
    expect(1720, p17(-5), -14);
    expect(1820, p18(-5), -14);
    expect(1920, p19(-5), -14);
    expect(2020, p20(-5), -14);
    expect(2120, p21(-5), -14);
    expect(2220, p22(-5), -14);
    expect(2320, p23(-5), -14);
    expect(2420, p24(-5), -14);
    expect(2520, p25(-5), -14);
    expect(2620, p26(-5), -14);
    expect(2720, p27(-5), -14);
    expect(2820, p28(-5), -14);
    expect(2920, p29(-5), -14);
    expect(3020, p30(-5), -14);
    expect(3120, p31(-5), -14);
    expect(3220, p32(-5), -14);
    expect(3320, p33(-5), -14);
    expect(3420, p34(-5), -14);
    expect(3520, p35(-5), -14);
    expect(3620, p36(-5), -14);
    expect(3720, p37(-5), -14);
    expect(3820, p38(-5), -14);
    expect(3920, p39(-5), -14);
    expect(4020, p40((i32)-5), -14);
}

/* Second-position uses for 41 to 80, where the argument form shows what each second declaration
   added. p41 to p51 gained nothing and cast; p52 to p75 gained the prototype and don't; p76 to p80
   repeated PU and cast again. */
static void uses_2_2(void)
{
    expect(4120, p41((i32)-5), -14);
    expect(4220, p42((i32)-5), -14);
    expect(4320, p43((i32)-5), -14);
    expect(4420, p44((i32)-5), -14);
    expect(4520, p45((i32)-5), -14);
    expect(4620, p46((i32)-5), -14);
    expect(4720, p47((i32)-5), -14);
    expect(4820, p48((i32)-5), -14);
    expect(4920, p49((i32)-5), -14);
    expect(5020, p50((i32)-5), -14);
    expect(5120, p51((i32)-5), -14);
    /* Compare use 5210, which needed the cast: the prototype added at file level since then now
       converts the argument. Where int has 16 bits, this value is right only if the compiler took
       over the new parameter list. */
    expect(5220, p52(-5), -14);
    expect(5320, p53(-5), -14);
    expect(5420, p54(-5), -14);
    expect(5520, p55(-5), -14);
    expect(5620, p56(-5), -14);
    expect(5720, p57(-5), -14);
    expect(5820, p58(-5), -14);
    expect(5920, p59(-5), -14);
    expect(6020, p60(-5), -14);
    expect(6120, p61(-5), -14);
    expect(6220, p62(-5), -14);
    expect(6320, p63(-5), -14);
    expect(6420, p64(-5), -14);
    expect(6520, p65(-5), -14);
    expect(6620, p66(-5), -14);
    expect(6720, p67(-5), -14);
    expect(6820, p68(-5), -14);
    expect(6920, p69(-5), -14);
    expect(7020, p70(-5), -14);
    expect(7120, p71(-5), -14);
    expect(7220, p72(-5), -14);
    expect(7320, p73(-5), -14);
    expect(7420, p74(-5), -14);
    expect(7520, p75(-5), -14);
    expect(7620, p76((i32)-5), -14);
    expect(7720, p77((i32)-5), -14);
    expect(7820, p78((i32)-5), -14);
    expect(7920, p79((i32)-5), -14);
    expect(8020, p80((i32)-5), -14);
}

/* Second-position uses for 81 to 114. From 88 on the second declaration is the block extern
   itself, made while the file-level PU is visible, so the two combine inside the block. */
static void uses_2_3(void)
{
    expect(8120, p81((i32)-5), -14);
    expect(8220, p82((i32)-5), -14);
    expect(8320, p83((i32)-5), -14);
    expect(8420, p84((i32)-5), -14);
    expect(8520, p85((i32)-5), -14);
    expect(8620, p86((i32)-5), -14);
    expect(8720, p87((i32)-5), -14);
    {
        /* An empty list combined with the visible PU leaves the parameters unspecified. The third
           declaration of p88 follows at file level later on. */
        extern i32 (*p88)();
        i32 w8820 = p88((i32)-5);
        expect(8820, w8820, -14);
    }
    {
        extern i32 (*p89)();
        i32 w8920 = p89((i32)-5);
        expect(8920, w8920, -14);
    }
    {
        extern i32 (*p90)();
        i32 w9020 = p90((i32)-5);
        expect(9020, w9020, -14);
    }
    {
        extern i32 (*p91)();
        i32 w9120 = p91((i32)-5);
        expect(9120, w9120, -14);
    }
    {
        extern i32 (*p92)();
        i32 w9220 = p92((i32)-5);
        /* Second and third declarations of sequence 92 share this block, because both are block
           forms. Together with the file-level PU that makes three declarations without a
           prototype. */
        extern i32 (*p92)();
        i32 w9230 = p92((i32)-5);
        expect(9220, w9220, -14);
        expect(9230, w9230, -14);
    }
    {
        extern i32 (*p93)();
        i32 w9320 = p93((i32)-5);
        /* The prototype takes effect from this declaration onward, so use 9320 above casts and use
           9330 below doesn't, although both calls are in one block. */
        extern i32 (*p93)(i32);
        i32 w9330 = p93(-5);
        expect(9320, w9320, -14);
        expect(9330, w9330, -14);
    }
    {
        extern i32 (*p94)();
        i32 w9420 = p94((i32)-5);
        extern PF p94;
        i32 w9430 = p94(-5);
        expect(9420, w9420, -14);
        expect(9430, w9430, -14);
    }
    {
        extern i32 (*p95)();
        i32 w9520 = p95((i32)-5);
        expect(9520, w9520, -14);
    }
    {
        extern i32 (*p96)();
        i32 w9620 = p96((i32)-5);
        expect(9620, w9620, -14);
    }
    {
        extern i32 (*p97)();
        i32 w9720 = p97((i32)-5);
        expect(9720, w9720, -14);
    }
    {
        extern i32 (*p98)();
        i32 w9820 = p98((i32)-5);
        expect(9820, w9820, -14);
    }
    {
        extern i32 (*p99)();
        i32 w9920 = p99((i32)-5);
        expect(9920, w9920, -14);
    }
    {
        /* The block's prototype combines with the file-level PU, giving the i32 parameter inside
           these braces. At file level p100 remains a PU, which shows in its third use. */
        extern i32 (*p100)(i32);
        i32 w10020 = p100(-5);
        expect(10020, w10020, -14);
    }
    {
        extern i32 (*p101)(i32);
        i32 w10120 = p101(-5);
        expect(10120, w10120, -14);
    }
    {
        extern i32 (*p102)(i32);
        i32 w10220 = p102(-5);
        expect(10220, w10220, -14);
    }
    {
        extern i32 (*p103)(i32);
        i32 w10320 = p103(-5);
        expect(10320, w10320, -14);
    }
    {
        extern i32 (*p104)(i32);
        i32 w10420 = p104(-5);
        /* Follows a prototype with an empty list in the same block. The bare argument in use 10430
           checks that the parameter type from the line before last is still in force. */
        extern i32 (*p104)();
        i32 w10430 = p104(-5);
        expect(10420, w10420, -14);
        expect(10430, w10430, -14);
    }
    {
        extern i32 (*p105)(i32);
        i32 w10520 = p105(-5);
        extern i32 (*p105)(i32);
        i32 w10530 = p105(-5);
        expect(10520, w10520, -14);
        expect(10530, w10530, -14);
    }
    {
        extern i32 (*p106)(i32);
        i32 w10620 = p106(-5);
        extern PF p106;
        i32 w10630 = p106(-5);
        expect(10620, w10620, -14);
        expect(10630, w10630, -14);
    }
    {
        extern i32 (*p107)(i32);
        i32 w10720 = p107(-5);
        expect(10720, w10720, -14);
    }
    {
        extern i32 (*p108)(i32);
        i32 w10820 = p108(-5);
        expect(10820, w10820, -14);
    }
    {
        extern i32 (*p109)(i32);
        i32 w10920 = p109(-5);
        expect(10920, w10920, -14);
    }
    {
        extern i32 (*p110)(i32);
        i32 w11020 = p110(-5);
        expect(11020, w11020, -14);
    }
    {
        extern i32 (*p111)(i32);
        i32 w11120 = p111(-5);
        expect(11120, w11120, -14);
    }
    {
        /* PF in the block gives the same composite as a written-out prototype, and likewise only
           until the block closes. */
        extern PF p112;
        i32 w11220 = p112(-5);
        expect(11220, w11220, -14);
    }
    {
        extern PF p113;
        i32 w11320 = p113(-5);
        expect(11320, w11320, -14);
    }
    {
        extern PF p114;
        i32 w11420 = p114(-5);
        expect(11420, w11420, -14);
    }
}

/* Second-position uses for 115 to 151, with blocks up to 123 and plain calls after that. Sequences
   116 to 118 also do their third declaration here, since both later forms are block forms. */
static void uses_2_4(void)
{
    {
        extern PF p115;
        i32 w11520 = p115(-5);
        expect(11520, w11520, -14);
    }
    {
        extern PF p116;
        i32 w11620 = p116(-5);
        /* The prototype came through the PF typedef and is now followed by a written-out empty
           list. The composite must be the same as for p104, where the prototype was written out as
           well. */
        extern i32 (*p116)();
        i32 w11630 = p116(-5);
        expect(11620, w11620, -14);
        expect(11630, w11630, -14);
    }
    {
        extern PF p117;
        i32 w11720 = p117(-5);
        extern i32 (*p117)(i32);
        i32 w11730 = p117(-5);
        expect(11720, w11720, -14);
        expect(11730, w11730, -14);
    }
    {
        extern PF p118;
        i32 w11820 = p118(-5);
        extern PF p118;
        i32 w11830 = p118(-5);
        expect(11820, w11820, -14);
        expect(11830, w11830, -14);
    }
    {
        extern PF p119;
        i32 w11920 = p119(-5);
        expect(11920, w11920, -14);
    }
    {
        extern PF p120;
        i32 w12020 = p120(-5);
        expect(12020, w12020, -14);
    }
    {
        extern PF p121;
        i32 w12120 = p121(-5);
        expect(12120, w12120, -14);
    }
    {
        extern PF p122;
        i32 w12220 = p122(-5);
        expect(12220, w12220, -14);
    }
    {
        extern PF p123;
        i32 w12320 = p123(-5);
        expect(12320, w12320, -14);
    }
    /* These pointers had a tentative definition with an empty list. Being defined gives no
       parameter information, so the cast stays up to p135. */
    expect(12420, p124((i32)-5), -14);
    expect(12520, p125((i32)-5), -14);
    expect(12620, p126((i32)-5), -14);
    expect(12720, p127((i32)-5), -14);
    expect(12820, p128((i32)-5), -14);
    expect(12920, p129((i32)-5), -14);
    expect(13020, p130((i32)-5), -14);
    expect(13120, p131((i32)-5), -14);
    expect(13220, p132((i32)-5), -14);
    expect(13320, p133((i32)-5), -14);
    expect(13420, p134((i32)-5), -14);
    expect(13520, p135((i32)-5), -14);
    /* From p136 the tentative definitions carried the prototype, written out first and then, from
       p148, through PF. */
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
    expect(14820, p148(-5), -14);
    expect(14920, p149(-5), -14);
    expect(15020, p150(-5), -14);
    expect(15120, p151(-5), -14);
}

/* Second-position uses for 152 to 191. The argument form changes three times, at p160, p170 and
   p180, matching the point where each run of second declarations gains or lacks a prototype. */
static void uses_2_5(void)
{
    expect(15220, p152(-5), -14);
    expect(15320, p153(-5), -14);
    expect(15420, p154(-5), -14);
    expect(15520, p155(-5), -14);
    expect(15620, p156(-5), -14);
    expect(15720, p157(-5), -14);
    expect(15820, p158(-5), -14);
    expect(15920, p159(-5), -14);
    /* p160 already holds triple from its initializer, but its declared type has an empty list, so
       the argument must be cast. Dropping the cast because the value is known to be triple would
       be wrong where int is narrower than i32. */
    expect(16020, p160((i32)-5), -14);
    expect(16120, p161((i32)-5), -14);
    expect(16220, p162((i32)-5), -14);
    expect(16320, p163((i32)-5), -14);
    expect(16420, p164((i32)-5), -14);
    expect(16520, p165((i32)-5), -14);
    expect(16620, p166((i32)-5), -14);
    expect(16720, p167((i32)-5), -14);
    expect(16820, p168((i32)-5), -14);
    expect(16920, p169((i32)-5), -14);
    expect(17020, p170(-5), -14);
    expect(17120, p171(-5), -14);
    expect(17220, p172(-5), -14);
    expect(17320, p173(-5), -14);
    expect(17420, p174(-5), -14);
    expect(17520, p175(-5), -14);
    expect(17620, p176(-5), -14);
    expect(17720, p177(-5), -14);
    expect(17820, p178(-5), -14);
    expect(17920, p179(-5), -14);
    expect(18020, p180((i32)-5), -14);
    expect(18120, p181((i32)-5), -14);
    expect(18220, p182((i32)-5), -14);
    expect(18320, p183((i32)-5), -14);
    expect(18420, p184((i32)-5), -14);
    expect(18520, p185((i32)-5), -14);
    expect(18620, p186((i32)-5), -14);
    expect(18720, p187((i32)-5), -14);
    expect(18820, p188((i32)-5), -14);
    expect(18920, p189((i32)-5), -14);
    expect(19020, p190((i32)-5), -14);
    expect(19120, p191((i32)-5), -14);
}

/* Second-position uses for 192 to 227, which began in a block and got their first file-level
   declaration in the group above. p192 to p215 took a prototype from it, and p216 to p227 didn't. */
static void uses_2_6(void)
{
    expect(19220, p192(-5), -14);
    expect(19320, p193(-5), -14);
    expect(19420, p194(-5), -14);
    expect(19520, p195(-5), -14);
    expect(19620, p196(-5), -14);
    expect(19720, p197(-5), -14);
    expect(19820, p198(-5), -14);
    expect(19920, p199(-5), -14);
    expect(20020, p200(-5), -14);
    expect(20120, p201(-5), -14);
    expect(20220, p202(-5), -14);
    expect(20320, p203(-5), -14);
    expect(20420, p204(-5), -14);
    expect(20520, p205(-5), -14);
    expect(20620, p206(-5), -14);
    expect(20720, p207(-5), -14);
    expect(20820, p208(-5), -14);
    expect(20920, p209(-5), -14);
    expect(21020, p210(-5), -14);
    expect(21120, p211(-5), -14);
    expect(21220, p212(-5), -14);
    expect(21320, p213(-5), -14);
    expect(21420, p214(-5), -14);
    expect(21520, p215(-5), -14);
    expect(21620, p216((i32)-5), -14);
    expect(21720, p217((i32)-5), -14);
    expect(21820, p218((i32)-5), -14);
    expect(21920, p219((i32)-5), -14);
    expect(22020, p220((i32)-5), -14);
    expect(22120, p221((i32)-5), -14);
    expect(22220, p222((i32)-5), -14);
    expect(22320, p223((i32)-5), -14);
    expect(22420, p224((i32)-5), -14);
    expect(22520, p225((i32)-5), -14);
    expect(22620, p226((i32)-5), -14);
    expect(22720, p227((i32)-5), -14);
}

/* Third declarations start here, for sequences whose third form is at file level. p1 and p2 are
   absent because their third form is a block declaration in uses_3_1. A repeated tentative
   definition is allowed and still names one object; the empty list on p3 leaves the earlier
   prototype in place. */
i32 (*p3)();
i32 (*p4)(i32);
PF p5;
/* An object may have one initializer. p6 was only tentatively defined before, so the real
   definition can come now. Its value is in place from program start, so even the first-position
   use of p6 finds triple without help from set_up. */
i32 (*p6)() = triple;
i32 (*p7)(i32) = triple;
/* From the PF and the tentative definition the type already has its parameter, and none of the
   four extern forms on p8 to p11 can take it away. This includes PU on p11. */
extern i32 (*p8)();
extern i32 (*p9)(i32);
extern PF p10;
extern PU p11;
i32 (*p15)();
i32 (*p16)(i32);
PF p17;
i32 (*p18)() = triple;
i32 (*p19)(i32) = triple;
extern i32 (*p20)();
extern i32 (*p21)(i32);
extern PF p22;
extern PU p23;
/* A tentative definition after a real one refers to the same object and must leave its initial
   value alone. set_up doesn't assign p27 to p29, so a compiler that reset them to null here would
   break all their calls. */
i32 (*p27)();
i32 (*p28)(i32);
PF p29;
extern i32 (*p30)();
extern i32 (*p31)(i32);
extern PF p32;
extern PU p33;
i32 (*p37)();
i32 (*p38)(i32);
PF p39;
/* Four third forms on a type without a prototype: p40 and p43 stay as they were, while p41 and p42
   gain the i32 parameter. Their third uses differ in the cast accordingly. */
extern i32 (*p40)();
extern i32 (*p41)(i32);
extern PF p42;
extern PU p43;
i32 (*p47)();
i32 (*p48)(i32);
PF p49;
/* p50 and p51 differ just in the declarator. Both are initialized with triple, but only p51 gains
   a prototype, so use 5030 casts and use 5130 doesn't. */
i32 (*p50)() = triple;
i32 (*p51)(i32) = triple;
/* The prototype was added at file level by the second declaration, and the third has an empty
   list. File-level declarations stay in view, so the parameter is kept. */
extern i32 (*p52)();
extern i32 (*p53)(i32);
extern PF p54;
extern PU p55;
i32 (*p59)();
i32 (*p60)(i32);
PF p61;
i32 (*p62)() = triple;
i32 (*p63)(i32) = triple;
extern i32 (*p64)();
extern i32 (*p65)(i32);
extern PF p66;
extern PU p67;
i32 (*p71)();
i32 (*p72)(i32);
PF p73;
i32 (*p74)() = triple;
i32 (*p75)(i32) = triple;
extern i32 (*p76)();
extern i32 (*p77)(i32);
extern PF p78;
extern PU p79;
i32 (*p83)();
i32 (*p84)(i32);
PF p85;
i32 (*p86)() = triple;
i32 (*p87)(i32) = triple;
extern i32 (*p88)();
extern i32 (*p89)(i32);
extern PF p90;
extern PU p91;
i32 (*p95)();
i32 (*p96)(i32);
PF p97;
i32 (*p98)() = triple;
i32 (*p99)(i32) = triple;
/* The only prototype p100 has had so far was inside a block in uses_2_3. It is out of scope here,
   so this declaration combines with the file-level PU alone and the parameters remain unspecified. */
extern i32 (*p100)();
extern i32 (*p101)(i32);
extern PF p102;
extern PU p103;
i32 (*p107)();
i32 (*p108)(i32);
PF p109;
/* Defines p110 with an empty list after a block prototype that has gone out of scope. The
   initializer doesn't restore the parameter, so use 11030 casts. */
i32 (*p110)() = triple;
i32 (*p111)(i32) = triple;
extern i32 (*p112)();
extern i32 (*p113)(i32);
extern PF p114;
extern PU p115;
i32 (*p119)();
i32 (*p120)(i32);
PF p121;
i32 (*p122)() = triple;
i32 (*p123)(i32) = triple;
extern i32 (*p124)();
extern i32 (*p125)(i32);
extern PF p126;
extern PU p127;
i32 (*p131)();
i32 (*p132)(i32);
PF p133;
i32 (*p134)() = triple;
i32 (*p135)(i32) = triple;
/* The counterpart of p100: here the earlier prototype came from a file-level tentative definition,
   so it is still visible and survives the empty list. */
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
extern i32 (*p160)();
extern i32 (*p161)(i32);
extern PF p162;
extern PU p163;
i32 (*p167)();
i32 (*p168)(i32);
PF p169;
/* p170 was fully defined with a prototype. A later extern with an empty list neither redefines the
   object nor loosens its type. */
extern i32 (*p170)();
extern i32 (*p171)(i32);
extern PF p172;
extern PU p173;
i32 (*p177)();
i32 (*p178)(i32);
PF p179;
extern i32 (*p180)();
extern i32 (*p181)(i32);
extern PF p182;
extern PU p183;
i32 (*p187)();
i32 (*p188)(i32);
PF p189;
i32 (*p190)() = triple;
i32 (*p191)(i32) = triple;
/* Begins with a block declaration that is long out of scope; the prototype kept here comes from
   the second, file-level declaration of p192. */
extern i32 (*p192)();
extern i32 (*p193)(i32);
extern PF p194;
extern PU p195;
i32 (*p199)();
i32 (*p200)(i32);
PF p201;
i32 (*p202)() = triple;
i32 (*p203)(i32) = triple;
extern i32 (*p204)();
extern i32 (*p205)(i32);
extern PF p206;
extern PU p207;
i32 (*p211)();
i32 (*p212)(i32);
PF p213;
i32 (*p214)() = triple;
i32 (*p215)(i32) = triple;
extern i32 (*p216)();
extern i32 (*p217)(i32);
extern PF p218;
extern PU p219;
i32 (*p223)();
i32 (*p224)(i32);
PF p225;
i32 (*p226)() = triple;
i32 (*p227)(i32) = triple;
/* The first file-level declarations of p228 to p231, although they are the third in their
   sequences. With the earlier two hidden in a closed block, the type here is exactly what this
   declaration says. */
extern i32 (*p228)();
extern i32 (*p229)(i32);
extern PF p230;
extern PU p231;
i32 (*p235)();
i32 (*p236)(i32);
PF p237;
i32 (*p238)() = triple;
i32 (*p239)(i32) = triple;
/* The block declaration of p240 had a prototype, but no declaration of it is visible at file level
   before this one. The type therefore starts again with an empty list; p241 and p242 state the
   parameter themselves. */
extern i32 (*p240)();
extern i32 (*p241)(i32);
extern PF p242;
extern PU p243;

/* Third-position uses for 1 to 40. Sequences whose last form is a block declaration get a block,
   and the rest are called directly with the type left by the third group. Up to 39 the argument is
   bare, because the PF that opened each sequence remains visible. */
static void uses_3_1(void)
{
    {
        extern i32 (*p1)(i32);
        i32 w130 = p1(-5);
        expect(130, w130, -14);
    }
    {
        extern PF p2;
        i32 w230 = p2(-5);
        expect(230, w230, -14);
    }
    expect(330, p3(-5), -14);
    expect(430, p4(-5), -14);
    expect(530, p5(-5), -14);
    expect(630, p6(-5), -14);
    expect(730, p7(-5), -14);
    expect(830, p8(-5), -14);
    expect(930, p9(-5), -14);
    expect(1030, p10(-5), -14);
    expect(1130, p11(-5), -14);
    {
        /* The block extern has an empty list, but the file-level type with its parameter is
           visible, so the composite inside the block has it too. This checks that combination
           works from an outer scope into an inner one. */
        extern i32 (*p12)();
        i32 w1230 = p12(-5);
        expect(1230, w1230, -14);
    }
    {
        extern i32 (*p13)(i32);
        i32 w1330 = p13(-5);
        expect(1330, w1330, -14);
    }
    {
        extern PF p14;
        i32 w1430 = p14(-5);
        expect(1430, w1430, -14);
    }
    expect(1530, p15(-5), -14);
    expect(1630, p16(-5), -14);
    expect(1730, p17(-5), -14);
    expect(1830, p18(-5), -14);
    expect(1930, p19(-5), -14);
    expect(2030, p20(-5), -14);
    expect(2130, p21(-5), -14);
    expect(2230, p22(-5), -14);
    expect(2330, p23(-5), -14);
    {
        extern i32 (*p24)();
        i32 w2430 = p24(-5);
        expect(2430, w2430, -14);
    }
    {
        extern i32 (*p25)(i32);
        i32 w2530 = p25(-5);
        expect(2530, w2530, -14);
    }
    {
        extern PF p26;
        i32 w2630 = p26(-5);
        expect(2630, w2630, -14);
    }
    expect(2730, p27(-5), -14);
    expect(2830, p28(-5), -14);
    expect(2930, p29(-5), -14);
    expect(3030, p30(-5), -14);
    expect(3130, p31(-5), -14);
    expect(3230, p32(-5), -14);
    expect(3330, p33(-5), -14);
    {
        extern i32 (*p34)();
        i32 w3430 = p34(-5);
        expect(3430, w3430, -14);
    }
    {
        extern i32 (*p35)(i32);
        i32 w3530 = p35(-5);
        expect(3530, w3530, -14);
    }
    {
        extern PF p36;
        i32 w3630 = p36(-5);
        expect(3630, w3630, -14);
    }
    expect(3730, p37(-5), -14);
    expect(3830, p38(-5), -14);
    expect(3930, p39(-5), -14);
    /* The third declaration without a prototype: PU, then two empty lists. The cast is needed at
       every position of sequence 40. */
    expect(4030, p40((i32)-5), -14);
}

/* Third-position uses for 41 to 80. Up to p51 the cast follows the third form alone, since the
   first two gave no prototype; p52 to p75 already have one and never cast; from p76 the third form
   decides again. */
static void uses_3_2(void)
{
    expect(4130, p41(-5), -14);
    expect(4230, p42(-5), -14);
    expect(4330, p43((i32)-5), -14);
    {
        /* Looks just like the block for p12, but nothing visible has a prototype for p44, so the
           same declaration leaves the parameters unspecified and the call must cast. */
        extern i32 (*p44)();
        i32 w4430 = p44((i32)-5);
        expect(4430, w4430, -14);
    }
    {
        /* The prototype is supplied by the third declaration itself and holds for this block only.
           That is enough for the call, which is inside it. */
        extern i32 (*p45)(i32);
        i32 w4530 = p45(-5);
        expect(4530, w4530, -14);
    }
    {
        extern PF p46;
        i32 w4630 = p46(-5);
        expect(4630, w4630, -14);
    }
    expect(4730, p47((i32)-5), -14);
    expect(4830, p48(-5), -14);
    expect(4930, p49(-5), -14);
    expect(5030, p50((i32)-5), -14);
    expect(5130, p51(-5), -14);
    expect(5230, p52(-5), -14);
    expect(5330, p53(-5), -14);
    expect(5430, p54(-5), -14);
    expect(5530, p55(-5), -14);
    {
        /* The parameter was added to p56 by its second declaration at file level; this empty list
           inherits it. Compare p44 above, whose second declaration added nothing. */
        extern i32 (*p56)();
        i32 w5630 = p56(-5);
        expect(5630, w5630, -14);
    }
    {
        extern i32 (*p57)(i32);
        i32 w5730 = p57(-5);
        expect(5730, w5730, -14);
    }
    {
        extern PF p58;
        i32 w5830 = p58(-5);
        expect(5830, w5830, -14);
    }
    expect(5930, p59(-5), -14);
    expect(6030, p60(-5), -14);
    expect(6130, p61(-5), -14);
    expect(6230, p62(-5), -14);
    expect(6330, p63(-5), -14);
    expect(6430, p64(-5), -14);
    expect(6530, p65(-5), -14);
    expect(6630, p66(-5), -14);
    expect(6730, p67(-5), -14);
    {
        /* The inherited prototype was given through PF this time, and it must carry into the block
           in the same way. */
        extern i32 (*p68)();
        i32 w6830 = p68(-5);
        expect(6830, w6830, -14);
    }
    {
        extern i32 (*p69)(i32);
        i32 w6930 = p69(-5);
        expect(6930, w6930, -14);
    }
    {
        extern PF p70;
        i32 w7030 = p70(-5);
        expect(7030, w7030, -14);
    }
    expect(7130, p71(-5), -14);
    expect(7230, p72(-5), -14);
    expect(7330, p73(-5), -14);
    expect(7430, p74(-5), -14);
    expect(7530, p75(-5), -14);
    expect(7630, p76((i32)-5), -14);
    expect(7730, p77(-5), -14);
    expect(7830, p78(-5), -14);
    expect(7930, p79((i32)-5), -14);
    {
        extern i32 (*p80)();
        i32 w8030 = p80((i32)-5);
        expect(8030, w8030, -14);
    }
}

/* Third-position uses for 81 to 129. Sequences 92 to 94, 104 to 106 and 116 to 118 are missing on
   purpose: their third use is in uses_2_3 or uses_2_4, in the block that also holds their second. */
static void uses_3_3(void)
{
    {
        extern i32 (*p81)(i32);
        i32 w8130 = p81(-5);
        expect(8130, w8130, -14);
    }
    {
        extern PF p82;
        i32 w8230 = p82(-5);
        expect(8230, w8230, -14);
    }
    expect(8330, p83((i32)-5), -14);
    expect(8430, p84(-5), -14);
    expect(8530, p85(-5), -14);
    expect(8630, p86((i32)-5), -14);
    expect(8730, p87(-5), -14);
    expect(8830, p88((i32)-5), -14);
    expect(8930, p89(-5), -14);
    expect(9030, p90(-5), -14);
    expect(9130, p91((i32)-5), -14);
    expect(9530, p95((i32)-5), -14);
    expect(9630, p96(-5), -14);
    expect(9730, p97(-5), -14);
    expect(9830, p98((i32)-5), -14);
    expect(9930, p99(-5), -14);
    /* The cast is back although use 10020 passed a bare -5. That call was inside the block with
       the prototype, while here the file-level type of p100 has an empty parameter list. */
    expect(10030, p100((i32)-5), -14);
    expect(10130, p101(-5), -14);
    expect(10230, p102(-5), -14);
    expect(10330, p103((i32)-5), -14);
    expect(10730, p107((i32)-5), -14);
    expect(10830, p108(-5), -14);
    expect(10930, p109(-5), -14);
    expect(11030, p110((i32)-5), -14);
    expect(11130, p111(-5), -14);
    expect(11230, p112((i32)-5), -14);
    expect(11330, p113(-5), -14);
    expect(11430, p114(-5), -14);
    /* p115 had its prototype through PF in a block and then PU at file level. The block's
       contribution is gone, as with p100 and p112. */
    expect(11530, p115((i32)-5), -14);
    expect(11930, p119((i32)-5), -14);
    expect(12030, p120(-5), -14);
    expect(12130, p121(-5), -14);
    expect(12230, p122((i32)-5), -14);
    expect(12330, p123(-5), -14);
    expect(12430, p124((i32)-5), -14);
    expect(12530, p125(-5), -14);
    expect(12630, p126(-5), -14);
    expect(12730, p127((i32)-5), -14);
    {
        /* A tentative definition with an empty list and a block extern with another, after a PU.
           Nothing adds a parameter, so the cast remains. */
        extern i32 (*p128)();
        i32 w12830 = p128((i32)-5);
        expect(12830, w12830, -14);
    }
    {
        extern i32 (*p129)(i32);
        i32 w12930 = p129(-5);
        expect(12930, w12930, -14);
    }
}

/* Third-position uses for 130 to 169. From p136 to p159 a prototype from the tentative definition
   is visible, so all of those calls are bare; p160 to p169 depend on their third form. */
static void uses_3_4(void)
{
    {
        extern PF p130;
        i32 w13030 = p130(-5);
        expect(13030, w13030, -14);
    }
    expect(13130, p131((i32)-5), -14);
    expect(13230, p132(-5), -14);
    expect(13330, p133(-5), -14);
    expect(13430, p134((i32)-5), -14);
    expect(13530, p135(-5), -14);
    expect(13630, p136(-5), -14);
    expect(13730, p137(-5), -14);
    expect(13830, p138(-5), -14);
    expect(13930, p139(-5), -14);
    {
        /* The tentative definition of p140 supplied the prototype, and the block's empty list
           combines with it. Use 14010 needed a cast, but this one doesn't. */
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
    expect(14830, p148(-5), -14);
    expect(14930, p149(-5), -14);
    expect(15030, p150(-5), -14);
    expect(15130, p151(-5), -14);
    {
        extern i32 (*p152)();
        i32 w15230 = p152(-5);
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
    expect(15530, p155(-5), -14);
    expect(15630, p156(-5), -14);
    expect(15730, p157(-5), -14);
    expect(15830, p158(-5), -14);
    expect(15930, p159(-5), -14);
    expect(16030, p160((i32)-5), -14);
    expect(16130, p161(-5), -14);
    expect(16230, p162(-5), -14);
    expect(16330, p163((i32)-5), -14);
    {
        /* p164 was initialized with triple in its second declaration, but neither that declaration
           nor this one has a parameter list, so the type is still incomplete in that respect. */
        extern i32 (*p164)();
        i32 w16430 = p164((i32)-5);
        expect(16430, w16430, -14);
    }
    {
        extern i32 (*p165)(i32);
        i32 w16530 = p165(-5);
        expect(16530, w16530, -14);
    }
    {
        extern PF p166;
        i32 w16630 = p166(-5);
        expect(16630, w16630, -14);
    }
    expect(16730, p167((i32)-5), -14);
    expect(16830, p168(-5), -14);
    expect(16930, p169(-5), -14);
}

/* Third-position uses for 170 to 209. It covers both sequences that began with a file-level PU, up
   to 179, and sequences that began in a block, from 180. */
static void uses_3_5(void)
{
    expect(17030, p170(-5), -14);
    expect(17130, p171(-5), -14);
    expect(17230, p172(-5), -14);
    expect(17330, p173(-5), -14);
    {
        /* The definition of p174 had the prototype in its declarator, so the empty list in this
           block leaves the parameter known. */
        extern i32 (*p174)();
        i32 w17430 = p174(-5);
        expect(17430, w17430, -14);
    }
    {
        extern i32 (*p175)(i32);
        i32 w17530 = p175(-5);
        expect(17530, w17530, -14);
    }
    {
        extern PF p176;
        i32 w17630 = p176(-5);
        expect(17630, w17630, -14);
    }
    expect(17730, p177(-5), -14);
    expect(17830, p178(-5), -14);
    expect(17930, p179(-5), -14);
    expect(18030, p180((i32)-5), -14);
    expect(18130, p181(-5), -14);
    expect(18230, p182(-5), -14);
    expect(18330, p183((i32)-5), -14);
    {
        /* A block form at both ends with a file-level declaration between them. All three have
           empty lists, so the outer type has no parameter to pass on. */
        extern i32 (*p184)();
        i32 w18430 = p184((i32)-5);
        expect(18430, w18430, -14);
    }
    {
        extern i32 (*p185)(i32);
        i32 w18530 = p185(-5);
        expect(18530, w18530, -14);
    }
    {
        extern PF p186;
        i32 w18630 = p186(-5);
        expect(18630, w18630, -14);
    }
    expect(18730, p187((i32)-5), -14);
    expect(18830, p188(-5), -14);
    expect(18930, p189(-5), -14);
    expect(19030, p190((i32)-5), -14);
    expect(19130, p191(-5), -14);
    expect(19230, p192(-5), -14);
    expect(19330, p193(-5), -14);
    expect(19430, p194(-5), -14);
    expect(19530, p195(-5), -14);
    {
        /* The prototype is found in the file-level second declaration, not in the block that first
           declared p196. That first block ended without leaving any type behind. */
        extern i32 (*p196)();
        i32 w19630 = p196(-5);
        expect(19630, w19630, -14);
    }
    {
        extern i32 (*p197)(i32);
        i32 w19730 = p197(-5);
        expect(19730, w19730, -14);
    }
    {
        extern PF p198;
        i32 w19830 = p198(-5);
        expect(19830, w19830, -14);
    }
    expect(19930, p199(-5), -14);
    expect(20030, p200(-5), -14);
    expect(20130, p201(-5), -14);
    expect(20230, p202(-5), -14);
    expect(20330, p203(-5), -14);
    expect(20430, p204(-5), -14);
    expect(20530, p205(-5), -14);
    expect(20630, p206(-5), -14);
    expect(20730, p207(-5), -14);
    {
        extern i32 (*p208)();
        i32 w20830 = p208(-5);
        expect(20830, w20830, -14);
    }
    {
        extern i32 (*p209)(i32);
        i32 w20930 = p209(-5);
        expect(20930, w20930, -14);
    }
}

/* Third-position uses for 210 to 243. Sequences 232 to 234 and 244 are absent because all three of
   their declarations, and so all of their uses, are in blocks of uses_1_6 and uses_1_7. */
static void uses_3_6(void)
{
    {
        extern PF p210;
        i32 w21030 = p210(-5);
        expect(21030, w21030, -14);
    }
    expect(21130, p211(-5), -14);
    expect(21230, p212(-5), -14);
    expect(21330, p213(-5), -14);
    expect(21430, p214(-5), -14);
    expect(21530, p215(-5), -14);
    expect(21630, p216((i32)-5), -14);
    expect(21730, p217(-5), -14);
    expect(21830, p218(-5), -14);
    expect(21930, p219((i32)-5), -14);
    {
        extern i32 (*p220)();
        i32 w22030 = p220((i32)-5);
        expect(22030, w22030, -14);
    }
    {
        extern i32 (*p221)(i32);
        i32 w22130 = p221(-5);
        expect(22130, w22130, -14);
    }
    {
        extern PF p222;
        i32 w22230 = p222(-5);
        expect(22230, w22230, -14);
    }
    expect(22330, p223((i32)-5), -14);
    expect(22430, p224(-5), -14);
    expect(22530, p225(-5), -14);
    expect(22630, p226((i32)-5), -14);
    expect(22730, p227(-5), -14);
    /* For p228 to p231 the visible type comes from a single file-level declaration, so the cast
       follows that form directly: needed for the empty list and PU, not for the prototype and PF. */
    expect(22830, p228((i32)-5), -14);
    expect(22930, p229(-5), -14);
    expect(23030, p230(-5), -14);
    expect(23130, p231((i32)-5), -14);
    expect(23530, p235((i32)-5), -14);
    expect(23630, p236(-5), -14);
    expect(23730, p237(-5), -14);
    expect(23830, p238((i32)-5), -14);
    expect(23930, p239(-5), -14);
    /* Shows that a block's prototype doesn't leak out: use 24020 was bare inside the block, and
       the same pointer needs the cast here. */
    expect(24030, p240((i32)-5), -14);
    expect(24130, p241(-5), -14);
    expect(24230, p242(-5), -14);
    expect(24330, p243((i32)-5), -14);
}

/* Definitions for the sequences made up of extern forms alone, which otherwise would name an
   object that is defined nowhere and fail to link. They stand below every use because they carry a
   prototype: placed higher, they would complete the type early and hide an error in the uses that
   cast or don't. Sequences with a tentative or initialized definition aren't listed. */
i32 (*p40)(i32);
i32 (*p41)(i32);
i32 (*p42)(i32);
i32 (*p43)(i32);
i32 (*p44)(i32);
i32 (*p45)(i32);
i32 (*p46)(i32);
i32 (*p52)(i32);
i32 (*p53)(i32);
i32 (*p54)(i32);
i32 (*p55)(i32);
i32 (*p56)(i32);
i32 (*p57)(i32);
i32 (*p58)(i32);
i32 (*p64)(i32);
i32 (*p65)(i32);
i32 (*p66)(i32);
i32 (*p67)(i32);
i32 (*p68)(i32);
i32 (*p69)(i32);
i32 (*p70)(i32);
i32 (*p76)(i32);
i32 (*p77)(i32);
i32 (*p78)(i32);
i32 (*p79)(i32);
i32 (*p80)(i32);
i32 (*p81)(i32);
i32 (*p82)(i32);
/* For p88 to p94 the third form is extern as well, so the earlier PU and block declarations
   reserved no storage. p95 to p99 are left out, as their third form defines them. */
i32 (*p88)(i32);
i32 (*p89)(i32);
i32 (*p90)(i32);
i32 (*p91)(i32);
i32 (*p92)(i32);
i32 (*p93)(i32);
i32 (*p94)(i32);
i32 (*p100)(i32);
i32 (*p101)(i32);
i32 (*p102)(i32);
i32 (*p103)(i32);
i32 (*p104)(i32);
i32 (*p105)(i32);
i32 (*p106)(i32);
i32 (*p112)(i32);
i32 (*p113)(i32);
i32 (*p114)(i32);
i32 (*p115)(i32);
i32 (*p116)(i32);
i32 (*p117)(i32);
i32 (*p118)(i32);
i32 (*p180)(i32);
i32 (*p181)(i32);
i32 (*p182)(i32);
i32 (*p183)(i32);
i32 (*p184)(i32);
i32 (*p185)(i32);
i32 (*p186)(i32);
i32 (*p192)(i32);
i32 (*p193)(i32);
i32 (*p194)(i32);
i32 (*p195)(i32);
i32 (*p196)(i32);
i32 (*p197)(i32);
i32 (*p198)(i32);
i32 (*p204)(i32);
i32 (*p205)(i32);
i32 (*p206)(i32);
i32 (*p207)(i32);
i32 (*p208)(i32);
i32 (*p209)(i32);
i32 (*p210)(i32);
i32 (*p216)(i32);
i32 (*p217)(i32);
i32 (*p218)(i32);
i32 (*p219)(i32);
i32 (*p220)(i32);
i32 (*p221)(i32);
i32 (*p222)(i32);
/* p232 to p234 get their first file-level declaration here; until now they were known only inside
   blocks. */
i32 (*p228)(i32);
i32 (*p229)(i32);
i32 (*p230)(i32);
i32 (*p231)(i32);
i32 (*p232)(i32);
i32 (*p233)(i32);
i32 (*p234)(i32);
i32 (*p240)(i32);
i32 (*p241)(i32);
i32 (*p242)(i32);
i32 (*p243)(i32);
i32 (*p244)(i32);

/* Gives a value to each pointer that has no initializer; these start as null, so main must call
   this before any use function. It stands after all the declarations, where the names are visible
   at file level, p232 to p234 and p244 included. Pointers with an initializer are left out on
   purpose: assigning them here would hide a lost or wrong initial value. */
static void set_up(void)
{
    p1 = triple;
    p2 = triple;
    p3 = triple;
    p4 = triple;
    p5 = triple;
    /* p6 and p7 are skipped because their third declaration initializes them. The other gaps have
       the same cause, such as p18 to p39 and p158 to p179. */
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
    /* A pointer is included when none of its three forms has an initializer, whether it was
       defined tentatively or only at the end of the file. p40 to p46 are of the second kind and
       p47 to p49 of the first. */
    p40 = triple;
    p41 = triple;
    p42 = triple;
    p43 = triple;
    p44 = triple;
    p45 = triple;
    p46 = triple;
    p47 = triple;
    p48 = triple;
    p49 = triple;
    p52 = triple;
    p53 = triple;
    p54 = triple;
    p55 = triple;
    p56 = triple;
    p57 = triple;
    p58 = triple;
    p59 = triple;
    p60 = triple;
    p61 = triple;
    p64 = triple;
    p65 = triple;
    p66 = triple;
    p67 = triple;
    p68 = triple;
    p69 = triple;
    p70 = triple;
    p71 = triple;
    p72 = triple;
    p73 = triple;
    p76 = triple;
    p77 = triple;
    p78 = triple;
    p79 = triple;
    p80 = triple;
    p81 = triple;
    p82 = triple;
    p83 = triple;
    p84 = triple;
    p85 = triple;
    p88 = triple;
    p89 = triple;
    p90 = triple;
    p91 = triple;
    p92 = triple;
    p93 = triple;
    p94 = triple;
    p95 = triple;
    p96 = triple;
    p97 = triple;
    p100 = triple;
    p101 = triple;
    p102 = triple;
    p103 = triple;
    p104 = triple;
    p105 = triple;
    p106 = triple;
    p107 = triple;
    p108 = triple;
    p109 = triple;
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
    /* The gap before this line covers p158 to p179. Those from p160 were initialized in their
       second declaration, and p158 and p159 in their third. */
    p180 = triple;
    p181 = triple;
    p182 = triple;
    p183 = triple;
    p184 = triple;
    p185 = triple;
    p186 = triple;
    p187 = triple;
    p188 = triple;
    p189 = triple;
    p192 = triple;
    p193 = triple;
    p194 = triple;
    p195 = triple;
    p196 = triple;
    p197 = triple;
    p198 = triple;
    p199 = triple;
    p200 = triple;
    p201 = triple;
    p204 = triple;
    p205 = triple;
    p206 = triple;
    p207 = triple;
    p208 = triple;
    p209 = triple;
    p210 = triple;
    p211 = triple;
    p212 = triple;
    p213 = triple;
    p216 = triple;
    p217 = triple;
    p218 = triple;
    p219 = triple;
    p220 = triple;
    p221 = triple;
    p222 = triple;
    p223 = triple;
    p224 = triple;
    p225 = triple;
    p228 = triple;
    p229 = triple;
    p230 = triple;
    p231 = triple;
    p232 = triple;
    p233 = triple;
    p234 = triple;
    p235 = triple;
    p236 = triple;
    p237 = triple;
    p240 = triple;
    p241 = triple;
    p242 = triple;
    p243 = triple;
    p244 = triple;
}

/* Runs set_up and then the use functions by position: after the first, the second and the third
   declaration. A new use function has to be added here as well as placed between the right
   declaration groups. */
int main(void)
{
    set_up();
    /* The order of these calls only affects the order in which wrong uses are printed. The type
       each call was compiled with is fixed by where its function stands in the source, not by when
       it runs. */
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
    /* The count lets a reader tell a complete run, with 732 checks, from one in which some uses
       never ran. */
    show("checks", checks);
    show("failures", failures);
    /* The status is 0 whatever failures holds; the outcome is carried by the printed counts and
       the lines from expect. */
    return 0;
}
