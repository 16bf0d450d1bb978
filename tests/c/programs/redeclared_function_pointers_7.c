/* Every sequence of two and three declarations of a function pointer (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 7: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

typedef i32 FT(i32);
typedef i32 FU();
/* Carries the parameter type, so a call through it converts its argument to i32 without help: a
   plain -5 arrives as an i32. A typedef is only another spelling of i32 (*)(i32), so one
   identifier may be declared with PF in one place and written out in another without a conflict. */
typedef i32 (*PF)(i32);
/* Leaves the parameters unspecified, so where this is the best that is known a call passes its
   argument after the default promotions alone. It may share an identifier with PF because i32 is
   not altered by those promotions; a char, short or float parameter would make the two
   declarations incompatible. This needs the meaning the empty list had before C23, where it came
   to mean no parameters at all. */
typedef i32 (*PU)();
typedef char A4[4];
typedef char AU[];
typedef char R3[3];

/* Goes up by one for each call of expect, whether it passes or not. A full run ends at 729, which
   is 243 sequences with three uses each, one after each declaration. A sequence added to or taken
   from the tables moves that total by three. */
static i16 checks;
static i16 failures;

/* The target of the pointers under test. It has one i32 parameter and returns i32, so it fits both
   the prototyped and the unprototyped pointer types. For the argument used throughout, -5, it
   gives -15 + 1 = -14. A negative argument matters: its upper half is not zero, so an argument
   passed too narrow or widened without its sign gives another result. */
static i32 triple(i32 x)
{
    return x * 3 + 1;
}

static i32 (*table[2])(i32) = {triple, triple};
static char row[3] = {1, 2, 3};

/* A use whose value is not the one wanted prints its number and the value. */
static void expect(i16 use, i32 got, i32 want)
{
    /* Counted before the comparison, so a failing use is included and the total tells whether a
       use was left out, separately from how many went wrong. */
    checks++;
    if (got != want) {
        failures++;
        /* The number leads back to the source: divided by 100 it gives the sequence, and its tens
           digit says how many of that sequence's declarations the call had seen. So 9430 is
           sequence 94 after its third declaration. The largest in use is 24330, which fits an i16;
           sequence numbers above 327 would not. */
        show("wrong use", use);
        /* The wanted value is not printed, since it is -14 in each call here, or FFFFFFF2 as 32
           bits. The hex form makes a width error easy to see: if -5 arrived as 65531, its low 16
           bits without the sign, triple would return 196594, which is 0002FFF2, with the same low
           half and a wrong high half. */
        show_hex32("value", (u32)got);
    }
}

/* 1: tT tP P */
PF p1;
/* 2: tT tP T */
PF p2;
/* 3: tT tP U */
PF p3;
/* 4: tT tP bN */
PF p4;
/* 5: tT tP bP */
PF p5;
/* 6: tT tP bT */
PF p6;
/* 7: tT tP tN */
PF p7;
/* 8: tT tP tP */
PF p8;
/* 9: tT tP tT */
PF p9;
/* 10: tT tP dN */
PF p10;
/* 11: tT tP dP */
PF p11;
/* 12: tT tT N */
PF p12;
/* 13: tT tT P */
PF p13;
/* 14: tT tT T */
PF p14;
/* 15: tT tT U */
PF p15;
/* 16: tT tT bN */
PF p16;
/* 17: tT tT bP */
PF p17;
/* 18: tT tT bT */
PF p18;
/* 19: tT tT tN */
PF p19;
/* 20: tT tT tP */
PF p20;
/* 21: tT tT tT */
PF p21;
/* 22: tT tT dN */
PF p22;
/* 23: tT tT dP */
PF p23;
/* 24: tT dN N */
PF p24;
/* 25: tT dN P */
PF p25;
/* 26: tT dN T */
PF p26;
/* 27: tT dN U */
PF p27;
/* 28: tT dN bN */
PF p28;
/* 29: tT dN bP */
PF p29;
/* 30: tT dN bT */
PF p30;
/* 31: tT dN tN */
PF p31;
/* 32: tT dN tP */
PF p32;
/* 33: tT dN tT */
PF p33;
/* 34: tT dP N */
PF p34;
/* 35: tT dP P */
PF p35;
/* 36: tT dP T */
PF p36;
/* 37: tT dP U */
PF p37;
/* 38: tT dP bN */
PF p38;
/* 39: tT dP bP */
PF p39;
/* 40: tT dP bT */
PF p40;
/* 41: tT dP tN */
PF p41;
/* 42: tT dP tP */
PF p42;
/* 43: tT dP tT */
PF p43;
/* 44: dN N N */
i32 (*p44)() = triple;
/* 45: dN N P */
i32 (*p45)() = triple;
/* 46: dN N T */
i32 (*p46)() = triple;
/* 47: dN N U */
i32 (*p47)() = triple;
/* 48: dN N bN */
i32 (*p48)() = triple;
/* 49: dN N bP */
i32 (*p49)() = triple;
/* 50: dN N bT */
i32 (*p50)() = triple;
/* 51: dN N tN */
i32 (*p51)() = triple;
/* 52: dN N tP */
i32 (*p52)() = triple;
/* 53: dN N tT */
i32 (*p53)() = triple;
/* 54: dN P N */
i32 (*p54)() = triple;
/* 55: dN P P */
i32 (*p55)() = triple;
/* 56: dN P T */
i32 (*p56)() = triple;
/* 57: dN P U */
i32 (*p57)() = triple;
/* 58: dN P bN */
i32 (*p58)() = triple;
/* 59: dN P bP */
i32 (*p59)() = triple;
/* 60: dN P bT */
i32 (*p60)() = triple;
/* 61: dN P tN */
i32 (*p61)() = triple;
/* 62: dN P tP */
i32 (*p62)() = triple;
/* 63: dN P tT */
i32 (*p63)() = triple;
/* 64: dN T N */
i32 (*p64)() = triple;
/* 65: dN T P */
i32 (*p65)() = triple;
/* 66: dN T T */
i32 (*p66)() = triple;
/* 67: dN T U */
i32 (*p67)() = triple;
/* 68: dN T bN */
i32 (*p68)() = triple;
/* 69: dN T bP */
i32 (*p69)() = triple;
/* 70: dN T bT */
i32 (*p70)() = triple;
/* 71: dN T tN */
i32 (*p71)() = triple;
/* 72: dN T tP */
i32 (*p72)() = triple;
/* 73: dN T tT */
i32 (*p73)() = triple;
/* 74: dN U N */
i32 (*p74)() = triple;
/* 75: dN U P */
i32 (*p75)() = triple;
/* 76: dN U T */
i32 (*p76)() = triple;
/* 77: dN U U */
i32 (*p77)() = triple;
/* 78: dN U bN */
i32 (*p78)() = triple;
/* 79: dN U bP */
i32 (*p79)() = triple;
/* 80: dN U bT */
i32 (*p80)() = triple;
/* 81: dN U tN */
i32 (*p81)() = triple;
/* 82: dN U tP */
i32 (*p82)() = triple;
/* 83: dN U tT */
i32 (*p83)() = triple;
/* 84: dN bN N */
i32 (*p84)() = triple;
/* 85: dN bN P */
i32 (*p85)() = triple;
/* 86: dN bN T */
i32 (*p86)() = triple;
/* 87: dN bN U */
i32 (*p87)() = triple;
/* 88: dN bN bN */
i32 (*p88)() = triple;
/* 89: dN bN bP */
i32 (*p89)() = triple;
/* 90: dN bN bT */
i32 (*p90)() = triple;
/* 91: dN bN tN */
i32 (*p91)() = triple;
/* 92: dN bN tP */
i32 (*p92)() = triple;
/* 93: dN bN tT */
i32 (*p93)() = triple;
/* 94: dN bP N */
i32 (*p94)() = triple;
/* 95: dN bP P */
i32 (*p95)() = triple;
/* 96: dN bP T */
i32 (*p96)() = triple;
/* 97: dN bP U */
i32 (*p97)() = triple;
/* 98: dN bP bN */
i32 (*p98)() = triple;
/* 99: dN bP bP */
i32 (*p99)() = triple;
/* 100: dN bP bT */
i32 (*p100)() = triple;
/* 101: dN bP tN */
i32 (*p101)() = triple;
/* 102: dN bP tP */
i32 (*p102)() = triple;
/* 103: dN bP tT */
i32 (*p103)() = triple;
/* 104: dN bT N */
i32 (*p104)() = triple;
/* 105: dN bT P */
i32 (*p105)() = triple;
/* 106: dN bT T */
i32 (*p106)() = triple;
/* 107: dN bT U */
i32 (*p107)() = triple;
/* 108: dN bT bN */
i32 (*p108)() = triple;
/* 109: dN bT bP */
i32 (*p109)() = triple;
/* 110: dN bT bT */
i32 (*p110)() = triple;
/* 111: dN bT tN */
i32 (*p111)() = triple;
/* 112: dN bT tP */
i32 (*p112)() = triple;
/* 113: dN bT tT */
i32 (*p113)() = triple;
/* 114: dN tN N */
i32 (*p114)() = triple;
/* 115: dN tN P */
i32 (*p115)() = triple;
/* 116: dN tN T */
i32 (*p116)() = triple;
/* 117: dN tN U */
i32 (*p117)() = triple;
/* 118: dN tN bN */
i32 (*p118)() = triple;
/* 119: dN tN bP */
i32 (*p119)() = triple;
/* 120: dN tN bT */
i32 (*p120)() = triple;
/* 121: dN tN tN */
i32 (*p121)() = triple;
/* 122: dN tN tP */
i32 (*p122)() = triple;
/* 123: dN tN tT */
i32 (*p123)() = triple;
/* 124: dN tP N */
i32 (*p124)() = triple;
/* 125: dN tP P */
i32 (*p125)() = triple;
/* 126: dN tP T */
i32 (*p126)() = triple;
/* 127: dN tP U */
i32 (*p127)() = triple;
/* 128: dN tP bN */
i32 (*p128)() = triple;
/* 129: dN tP bP */
i32 (*p129)() = triple;
/* 130: dN tP bT */
i32 (*p130)() = triple;
/* 131: dN tP tN */
i32 (*p131)() = triple;
/* 132: dN tP tP */
i32 (*p132)() = triple;
/* 133: dN tP tT */
i32 (*p133)() = triple;
/* 134: dN tT N */
i32 (*p134)() = triple;
/* 135: dN tT P */
i32 (*p135)() = triple;
/* 136: dN tT T */
i32 (*p136)() = triple;
/* 137: dN tT U */
i32 (*p137)() = triple;
/* 138: dN tT bN */
i32 (*p138)() = triple;
/* 139: dN tT bP */
i32 (*p139)() = triple;
/* 140: dN tT bT */
i32 (*p140)() = triple;
/* 141: dN tT tN */
i32 (*p141)() = triple;
/* 142: dN tT tP */
i32 (*p142)() = triple;
/* 143: dN tT tT */
i32 (*p143)() = triple;
/* 144: dP N N */
i32 (*p144)(i32) = triple;
/* 145: dP N P */
i32 (*p145)(i32) = triple;
/* 146: dP N T */
i32 (*p146)(i32) = triple;
/* 147: dP N U */
i32 (*p147)(i32) = triple;
/* 148: dP N bN */
i32 (*p148)(i32) = triple;
/* 149: dP N bP */
i32 (*p149)(i32) = triple;
/* 150: dP N bT */
i32 (*p150)(i32) = triple;
/* 151: dP N tN */
i32 (*p151)(i32) = triple;
/* 152: dP N tP */
i32 (*p152)(i32) = triple;
/* 153: dP N tT */
i32 (*p153)(i32) = triple;
/* 154: dP P N */
i32 (*p154)(i32) = triple;
/* 155: dP P P */
i32 (*p155)(i32) = triple;
/* 156: dP P T */
i32 (*p156)(i32) = triple;
/* 157: dP P U */
i32 (*p157)(i32) = triple;
/* 158: dP P bN */
i32 (*p158)(i32) = triple;
/* 159: dP P bP */
i32 (*p159)(i32) = triple;
/* 160: dP P bT */
i32 (*p160)(i32) = triple;
/* 161: dP P tN */
i32 (*p161)(i32) = triple;
/* 162: dP P tP */
i32 (*p162)(i32) = triple;
/* 163: dP P tT */
i32 (*p163)(i32) = triple;
/* 164: dP T N */
i32 (*p164)(i32) = triple;
/* 165: dP T P */
i32 (*p165)(i32) = triple;
/* 166: dP T T */
i32 (*p166)(i32) = triple;
/* 167: dP T U */
i32 (*p167)(i32) = triple;
/* 168: dP T bN */
i32 (*p168)(i32) = triple;
/* 169: dP T bP */
i32 (*p169)(i32) = triple;
/* 170: dP T bT */
i32 (*p170)(i32) = triple;
/* 171: dP T tN */
i32 (*p171)(i32) = triple;
/* 172: dP T tP */
i32 (*p172)(i32) = triple;
/* 173: dP T tT */
i32 (*p173)(i32) = triple;
/* 174: dP U N */
i32 (*p174)(i32) = triple;
/* 175: dP U P */
i32 (*p175)(i32) = triple;
/* 176: dP U T */
i32 (*p176)(i32) = triple;
/* 177: dP U U */
i32 (*p177)(i32) = triple;
/* 178: dP U bN */
i32 (*p178)(i32) = triple;
/* 179: dP U bP */
i32 (*p179)(i32) = triple;
/* 180: dP U bT */
i32 (*p180)(i32) = triple;
/* 181: dP U tN */
i32 (*p181)(i32) = triple;
/* 182: dP U tP */
i32 (*p182)(i32) = triple;
/* 183: dP U tT */
i32 (*p183)(i32) = triple;
/* 184: dP bN N */
i32 (*p184)(i32) = triple;
/* 185: dP bN P */
i32 (*p185)(i32) = triple;
/* 186: dP bN T */
i32 (*p186)(i32) = triple;
/* 187: dP bN U */
i32 (*p187)(i32) = triple;
/* 188: dP bN bN */
i32 (*p188)(i32) = triple;
/* 189: dP bN bP */
i32 (*p189)(i32) = triple;
/* 190: dP bN bT */
i32 (*p190)(i32) = triple;
/* 191: dP bN tN */
i32 (*p191)(i32) = triple;
/* 192: dP bN tP */
i32 (*p192)(i32) = triple;
/* 193: dP bN tT */
i32 (*p193)(i32) = triple;
/* 194: dP bP N */
i32 (*p194)(i32) = triple;
/* 195: dP bP P */
i32 (*p195)(i32) = triple;
/* 196: dP bP T */
i32 (*p196)(i32) = triple;
/* 197: dP bP U */
i32 (*p197)(i32) = triple;
/* 198: dP bP bN */
i32 (*p198)(i32) = triple;
/* 199: dP bP bP */
i32 (*p199)(i32) = triple;
/* 200: dP bP bT */
i32 (*p200)(i32) = triple;
/* 201: dP bP tN */
i32 (*p201)(i32) = triple;
/* 202: dP bP tP */
i32 (*p202)(i32) = triple;
/* 203: dP bP tT */
i32 (*p203)(i32) = triple;
/* 204: dP bT N */
i32 (*p204)(i32) = triple;
/* 205: dP bT P */
i32 (*p205)(i32) = triple;
/* 206: dP bT T */
i32 (*p206)(i32) = triple;
/* 207: dP bT U */
i32 (*p207)(i32) = triple;
/* 208: dP bT bN */
i32 (*p208)(i32) = triple;
/* 209: dP bT bP */
i32 (*p209)(i32) = triple;
/* 210: dP bT bT */
i32 (*p210)(i32) = triple;
/* 211: dP bT tN */
i32 (*p211)(i32) = triple;
/* 212: dP bT tP */
i32 (*p212)(i32) = triple;
/* 213: dP bT tT */
i32 (*p213)(i32) = triple;
/* 214: dP tN N */
i32 (*p214)(i32) = triple;
/* 215: dP tN P */
i32 (*p215)(i32) = triple;
/* 216: dP tN T */
i32 (*p216)(i32) = triple;
/* 217: dP tN U */
i32 (*p217)(i32) = triple;
/* 218: dP tN bN */
i32 (*p218)(i32) = triple;
/* 219: dP tN bP */
i32 (*p219)(i32) = triple;
/* 220: dP tN bT */
i32 (*p220)(i32) = triple;
/* 221: dP tN tN */
i32 (*p221)(i32) = triple;
/* 222: dP tN tP */
i32 (*p222)(i32) = triple;
/* 223: dP tN tT */
i32 (*p223)(i32) = triple;
/* 224: dP tP N */
i32 (*p224)(i32) = triple;
/* 225: dP tP P */
i32 (*p225)(i32) = triple;
/* 226: dP tP T */
i32 (*p226)(i32) = triple;
/* 227: dP tP U */
i32 (*p227)(i32) = triple;
/* 228: dP tP bN */
i32 (*p228)(i32) = triple;
/* 229: dP tP bP */
i32 (*p229)(i32) = triple;
/* 230: dP tP bT */
i32 (*p230)(i32) = triple;
/* 231: dP tP tN */
i32 (*p231)(i32) = triple;
/* 232: dP tP tP */
i32 (*p232)(i32) = triple;
/* 233: dP tP tT */
i32 (*p233)(i32) = triple;
/* 234: dP tT N */
i32 (*p234)(i32) = triple;
/* 235: dP tT P */
i32 (*p235)(i32) = triple;
/* 236: dP tT T */
i32 (*p236)(i32) = triple;
/* 237: dP tT U */
i32 (*p237)(i32) = triple;
/* 238: dP tT bN */
i32 (*p238)(i32) = triple;
/* 239: dP tT bP */
i32 (*p239)(i32) = triple;
/* 240: dP tT bT */
i32 (*p240)(i32) = triple;
/* 241: dP tT tN */
i32 (*p241)(i32) = triple;
/* 242: dP tT tP */
i32 (*p242)(i32) = triple;
/* 243: dP tT tT */
i32 (*p243)(i32) = triple;

/* Calls sequences 1 to 40 with just their first declaration in view. The place in the source is
   part of the test, because a call is compiled with the type the identifier has at that point.
   Moved below the next group of declarations, these calls would still give -14 but would no longer
   exercise the first stage. */
static void uses_1_1(void)
{
    /* So far p1 is a tentative definition with no initialiser, and none of its later declarations
       adds one, so it starts as a null pointer. The call depends on set_up having stored triple in
       it first. */
    expect(110, p1(-5), -14);
    expect(210, p2(-5), -14);
    expect(310, p3(-5), -14);
    expect(410, p4(-5), -14);
    expect(510, p5(-5), -14);
    expect(610, p6(-5), -14);
    expect(710, p7(-5), -14);
    expect(810, p8(-5), -14);
    expect(910, p9(-5), -14);
    /* Here p10 looks uninitialised as well, but its third declaration, much further down, has the
       initialiser. Static storage is initialised before main starts, wherever in the source the
       initialiser stands, so the pointer is already valid in this call. */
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
    /* Sequences 24 to 43 are still bare tentative definitions at this point and receive triple
       from the initialiser in their second declaration. That is why set_up does not mention them. */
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
    expect(4010, p40(-5), -14);
}

/* Takes sequences 41 to 80 after their first declaration. It crosses from pointers first declared
   through PF to pointers first declared and initialised with an empty parameter list, and the way
   the argument is written changes at that border. */
static void uses_1_2(void)
{
    expect(4110, p41(-5), -14);
    expect(4210, p42(-5), -14);
    expect(4310, p43(-5), -14);
    /* Nothing is known yet about the parameters of p44, so the argument is not converted for the
       callee. The cast supplies the i32 that triple expects. Where int is narrower than i32, a
       plain -5 would be passed as an int and the call would be undefined. Sequences 44 to 143 all
       need the cast at this stage. */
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

/* Sequences 81 to 120, each with its first declaration only. All of them began with an empty
   parameter list, so the cast stays on each argument, including those whose later declarations
   will supply a prototype: what comes further down cannot help a call compiled here. */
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

/* Sequences 121 to 160 after one declaration. The second border lies inside this function: up to
   143 the first declaration has an empty list, and from 144 on it names the i32 parameter. */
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
    /* From here the first declaration is itself a prototype, so the plain constant is converted to
       i32 by the call. The cast is left off on purpose, for it would hide a compiler that had lost
       the parameter type. Sequences 144 to 243 keep the plain form at all three stages. */
    expect(14410, p144(-5), -14);
    expect(14510, p145(-5), -14);
    expect(14610, p146(-5), -14);
    expect(14710, p147(-5), -14);
    expect(14810, p148(-5), -14);
    expect(14910, p149(-5), -14);
    expect(15010, p150(-5), -14);
    expect(15110, p151(-5), -14);
    expect(15210, p152(-5), -14);
    expect(15310, p153(-5), -14);
    expect(15410, p154(-5), -14);
    expect(15510, p155(-5), -14);
    expect(15610, p156(-5), -14);
    expect(15710, p157(-5), -14);
    expect(15810, p158(-5), -14);
    expect(15910, p159(-5), -14);
    expect(16010, p160(-5), -14);
}

/* Sequences 161 to 200 after a first declaration that is prototyped and initialised. The results
   serve as a baseline: the same pointers are called again after their second and third
   declarations, and a later failure without one here points to the redeclaration and not to the
   pointer's value. */
static void uses_1_5(void)
{
    expect(16110, p161(-5), -14);
    expect(16210, p162(-5), -14);
    expect(16310, p163(-5), -14);
    expect(16410, p164(-5), -14);
    expect(16510, p165(-5), -14);
    expect(16610, p166(-5), -14);
    expect(16710, p167(-5), -14);
    expect(16810, p168(-5), -14);
    expect(16910, p169(-5), -14);
    expect(17010, p170(-5), -14);
    expect(17110, p171(-5), -14);
    expect(17210, p172(-5), -14);
    expect(17310, p173(-5), -14);
    expect(17410, p174(-5), -14);
    expect(17510, p175(-5), -14);
    expect(17610, p176(-5), -14);
    expect(17710, p177(-5), -14);
    expect(17810, p178(-5), -14);
    expect(17910, p179(-5), -14);
    expect(18010, p180(-5), -14);
    expect(18110, p181(-5), -14);
    expect(18210, p182(-5), -14);
    expect(18310, p183(-5), -14);
    expect(18410, p184(-5), -14);
    expect(18510, p185(-5), -14);
    expect(18610, p186(-5), -14);
    expect(18710, p187(-5), -14);
    expect(18810, p188(-5), -14);
    expect(18910, p189(-5), -14);
    expect(19010, p190(-5), -14);
    expect(19110, p191(-5), -14);
    expect(19210, p192(-5), -14);
    expect(19310, p193(-5), -14);
    expect(19410, p194(-5), -14);
    expect(19510, p195(-5), -14);
    expect(19610, p196(-5), -14);
    expect(19710, p197(-5), -14);
    expect(19810, p198(-5), -14);
    expect(19910, p199(-5), -14);
    expect(20010, p200(-5), -14);
}

/* Sequences 201 to 240 in the same state. The uses are divided into functions of 40 checks each,
   with a shorter function at the end of each stage. No state passes between these functions beyond
   the two counters, so the division has no effect on the results. */
static void uses_1_6(void)
{
    expect(20110, p201(-5), -14);
    expect(20210, p202(-5), -14);
    expect(20310, p203(-5), -14);
    expect(20410, p204(-5), -14);
    expect(20510, p205(-5), -14);
    expect(20610, p206(-5), -14);
    expect(20710, p207(-5), -14);
    expect(20810, p208(-5), -14);
    expect(20910, p209(-5), -14);
    expect(21010, p210(-5), -14);
    expect(21110, p211(-5), -14);
    expect(21210, p212(-5), -14);
    expect(21310, p213(-5), -14);
    expect(21410, p214(-5), -14);
    expect(21510, p215(-5), -14);
    expect(21610, p216(-5), -14);
    expect(21710, p217(-5), -14);
    expect(21810, p218(-5), -14);
    expect(21910, p219(-5), -14);
    expect(22010, p220(-5), -14);
    expect(22110, p221(-5), -14);
    expect(22210, p222(-5), -14);
    expect(22310, p223(-5), -14);
    expect(22410, p224(-5), -14);
    expect(22510, p225(-5), -14);
    expect(22610, p226(-5), -14);
    expect(22710, p227(-5), -14);
    expect(22810, p228(-5), -14);
    expect(22910, p229(-5), -14);
    expect(23010, p230(-5), -14);
    expect(23110, p231(-5), -14);
    expect(23210, p232(-5), -14);
    expect(23310, p233(-5), -14);
    expect(23410, p234(-5), -14);
    expect(23510, p235(-5), -14);
    expect(23610, p236(-5), -14);
    expect(23710, p237(-5), -14);
    expect(23810, p238(-5), -14);
    expect(23910, p239(-5), -14);
    expect(24010, p240(-5), -14);
}

/* The rest of the first stage, sequences 241 to 243. After it, 243 checks have been counted, one
   for each sequence. */
static void uses_1_7(void)
{
    expect(24110, p241(-5), -14);
    expect(24210, p242(-5), -14);
    expect(24310, p243(-5), -14);
}

/* The second declarations start here and follow the order of the sequence list. For p1 to p11 the
   written-out form meets an earlier PF declaration; both are tentative definitions, which may be
   repeated at file level as long as the types are compatible and no more than one declaration has
   an initialiser. Sequences 84 to 113 and 184 to 213 have no line in this group, because their
   second declaration is inside a block in the functions that follow. */
i32 (*p1)(i32);
i32 (*p2)(i32);
i32 (*p3)(i32);
i32 (*p4)(i32);
i32 (*p5)(i32);
i32 (*p6)(i32);
i32 (*p7)(i32);
i32 (*p8)(i32);
i32 (*p9)(i32);
i32 (*p10)(i32);
i32 (*p11)(i32);
PF p12;
PF p13;
PF p14;
PF p15;
PF p16;
PF p17;
PF p18;
PF p19;
PF p20;
PF p21;
PF p22;
PF p23;
/* This definition has an empty parameter list but follows a PF declaration. The composite of the
   two keeps the i32 parameter, so the definition does not take the prototype away, and p24 is
   still called with a plain -5 afterwards. A compiler that simply let the newest declaration
   replace the type would lose it here. */
i32 (*p24)() = triple;
i32 (*p25)() = triple;
i32 (*p26)() = triple;
i32 (*p27)() = triple;
i32 (*p28)() = triple;
i32 (*p29)() = triple;
i32 (*p30)() = triple;
i32 (*p31)() = triple;
i32 (*p32)() = triple;
i32 (*p33)() = triple;
i32 (*p34)(i32) = triple;
i32 (*p35)(i32) = triple;
i32 (*p36)(i32) = triple;
i32 (*p37)(i32) = triple;
i32 (*p38)(i32) = triple;
i32 (*p39)(i32) = triple;
i32 (*p40)(i32) = triple;
i32 (*p41)(i32) = triple;
i32 (*p42)(i32) = triple;
i32 (*p43)(i32) = triple;
/* An extern without an initialiser refers to the pointer already defined above and leaves its
   value alone. For p44 to p53 it also adds nothing to the type, because both declarations have an
   empty list, and their calls go on needing the cast. */
extern i32 (*p44)();
extern i32 (*p45)();
extern i32 (*p46)();
extern i32 (*p47)();
extern i32 (*p48)();
extern i32 (*p49)();
extern i32 (*p50)();
extern i32 (*p51)();
extern i32 (*p52)();
extern i32 (*p53)();
/* Here a prototype meets an earlier empty list and the composite gains the i32 parameter. From
   this line on p54 converts its own argument, so the calls of p54 to p63 change from a cast
   argument at the first stage to a plain one at the second. */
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
/* The same gain as for the written-out prototype, but reached through a typedef name. The compiler
   has to look through PF when it forms the composite type, or the plain calls of p64 to p73 would
   pass an unconverted int. */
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
/* PU brings no parameter information, so p74 to p83 stay unprototyped behind a typedef just as p44
   to p53 do when written out. Their calls at the second stage therefore still have the cast. */
extern PU p74;
extern PU p75;
extern PU p76;
extern PU p77;
extern PU p78;
extern PU p79;
extern PU p80;
extern PU p81;
extern PU p82;
extern PU p83;
/* A tentative definition after a real one is allowed and does not reset the pointer. The
   initialiser given at the first declaration remains the definition, so p114 still holds triple
   and needs no entry in set_up. */
i32 (*p114)();
i32 (*p115)();
i32 (*p116)();
i32 (*p117)();
i32 (*p118)();
i32 (*p119)();
i32 (*p120)();
i32 (*p121)();
i32 (*p122)();
i32 (*p123)();
i32 (*p124)(i32);
i32 (*p125)(i32);
i32 (*p126)(i32);
i32 (*p127)(i32);
i32 (*p128)(i32);
i32 (*p129)(i32);
i32 (*p130)(i32);
i32 (*p131)(i32);
i32 (*p132)(i32);
i32 (*p133)(i32);
PF p134;
PF p135;
PF p136;
PF p137;
PF p138;
PF p139;
PF p140;
PF p141;
PF p142;
PF p143;
/* From here the earlier declaration is the prototyped one and the empty list comes second, the
   reverse of p54. The composite type is the same whichever of the two comes first, so p144 keeps
   its i32 parameter. The second forms of 144 to 243 repeat those of 44 to 143: p144 has the form
   of p44, p174 that of p74, and so on. */
extern i32 (*p144)();
extern i32 (*p145)();
extern i32 (*p146)();
extern i32 (*p147)();
extern i32 (*p148)();
extern i32 (*p149)();
extern i32 (*p150)();
extern i32 (*p151)();
extern i32 (*p152)();
extern i32 (*p153)();
extern i32 (*p154)(i32);
extern i32 (*p155)(i32);
extern i32 (*p156)(i32);
extern i32 (*p157)(i32);
extern i32 (*p158)(i32);
extern i32 (*p159)(i32);
extern i32 (*p160)(i32);
extern i32 (*p161)(i32);
extern i32 (*p162)(i32);
extern i32 (*p163)(i32);
extern PF p164;
extern PF p165;
extern PF p166;
extern PF p167;
extern PF p168;
extern PF p169;
extern PF p170;
extern PF p171;
extern PF p172;
extern PF p173;
extern PU p174;
extern PU p175;
extern PU p176;
extern PU p177;
extern PU p178;
extern PU p179;
extern PU p180;
extern PU p181;
extern PU p182;
extern PU p183;
/* Three things must survive this line for p214: the value set by its initialiser, its single
   definition, and the parameter type from its first declaration. The later plain call of p214
   checks the first and the last of these. */
i32 (*p214)();
i32 (*p215)();
i32 (*p216)();
i32 (*p217)();
i32 (*p218)();
i32 (*p219)();
i32 (*p220)();
i32 (*p221)();
i32 (*p222)();
i32 (*p223)();
i32 (*p224)(i32);
i32 (*p225)(i32);
i32 (*p226)(i32);
i32 (*p227)(i32);
i32 (*p228)(i32);
i32 (*p229)(i32);
i32 (*p230)(i32);
i32 (*p231)(i32);
i32 (*p232)(i32);
i32 (*p233)(i32);
PF p234;
PF p235;
PF p236;
PF p237;
PF p238;
PF p239;
PF p240;
PF p241;
PF p242;
PF p243;

/* Repeats sequences 1 to 40 after their second declaration. They began with PF, so each already
   has a prototype and no second form, not even the empty list of p24 to p33, may remove it; all 40
   arguments are plain for that reason. */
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
    expect(4020, p40(-5), -14);
}

/* Sequences 41 to 80 after two declarations. Whether an argument has the cast now follows the
   composite type: it is plain if either declaration so far named the parameter, and cast if
   neither did. */
static void uses_2_2(void)
{
    expect(4120, p41(-5), -14);
    expect(4220, p42(-5), -14);
    expect(4320, p43(-5), -14);
    expect(4420, p44((i32)-5), -14);
    expect(4520, p45((i32)-5), -14);
    expect(4620, p46((i32)-5), -14);
    expect(4720, p47((i32)-5), -14);
    expect(4820, p48((i32)-5), -14);
    expect(4920, p49((i32)-5), -14);
    expect(5020, p50((i32)-5), -14);
    expect(5120, p51((i32)-5), -14);
    expect(5220, p52((i32)-5), -14);
    expect(5320, p53((i32)-5), -14);
    /* The cast used for this pointer at the first stage is gone, because the extern prototype
       above has since been merged into its type. If the compiler missed that, -5 would go out as a
       bare int, which gives a wrong value where int is narrower than i32. */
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
    expect(7420, p74((i32)-5), -14);
    expect(7520, p75((i32)-5), -14);
    expect(7620, p76((i32)-5), -14);
    expect(7720, p77((i32)-5), -14);
    expect(7820, p78((i32)-5), -14);
    expect(7920, p79((i32)-5), -14);
    expect(8020, p80((i32)-5), -14);
}

/* Sequences 81 to 111. From 84 on the second declaration is an extern inside a block, which has
   its own braces so that what it adds to the type ends with it. Sequences whose second and third
   declarations are both of this kind are finished here with two uses, which is why 31 sequences
   make 40 checks. */
static void uses_2_3(void)
{
    expect(8120, p81((i32)-5), -14);
    expect(8220, p82((i32)-5), -14);
    expect(8320, p83((i32)-5), -14);
    {
        extern i32 (*p84)();
        /* The result goes into a variable through an initialiser and is checked afterwards. That
           keeps the call right behind the declaration it tests and lets the block hold
           declarations first and statements after, which C89 requires. The block's empty list
           joins the file-level empty list, so the cast is still needed. */
        i32 w8420 = p84((i32)-5);
        expect(8420, w8420, -14);
    }
    {
        extern i32 (*p85)();
        i32 w8520 = p85((i32)-5);
        expect(8520, w8520, -14);
    }
    {
        extern i32 (*p86)();
        i32 w8620 = p86((i32)-5);
        expect(8620, w8620, -14);
    }
    {
        extern i32 (*p87)();
        i32 w8720 = p87((i32)-5);
        expect(8720, w8720, -14);
    }
    {
        extern i32 (*p88)();
        i32 w8820 = p88((i32)-5);
        /* A second extern of the same name in the same block is legal because the name has
           external linkage; two ordinary locals would clash. The third declaration of the sequence
           stands here, between the two calls, so that it is compiled with the second one still in
           view. */
        extern i32 (*p88)();
        i32 w8830 = p88((i32)-5);
        expect(8820, w8820, -14);
        expect(8830, w8830, -14);
    }
    {
        extern i32 (*p89)();
        i32 w8920 = p89((i32)-5);
        /* The prototype arrives halfway through the block. The call above it needs the cast and
           the one below does not, though both go through the same pointer to the same function.
           The type thus has to be updated at this declaration, and not once for the whole block. */
        extern i32 (*p89)(i32);
        i32 w8930 = p89(-5);
        expect(8920, w8920, -14);
        expect(8930, w8930, -14);
    }
    {
        extern i32 (*p90)();
        i32 w9020 = p90((i32)-5);
        extern PF p90;
        i32 w9030 = p90(-5);
        expect(9020, w9020, -14);
        expect(9030, w9030, -14);
    }
    {
        extern i32 (*p91)();
        i32 w9120 = p91((i32)-5);
        expect(9120, w9120, -14);
    }
    {
        extern i32 (*p92)();
        i32 w9220 = p92((i32)-5);
        expect(9220, w9220, -14);
    }
    {
        extern i32 (*p93)();
        i32 w9320 = p93((i32)-5);
        expect(9320, w9320, -14);
    }
    {
        /* The block's prototype merges with the visible file-level declaration, so inside these
           braces p94 takes a plain -5. Once the block closes, the identifier has its file-level
           type again, with no parameter information. The third stage calls p94 with a cast for
           that reason. */
        extern i32 (*p94)(i32);
        i32 w9420 = p94(-5);
        expect(9420, w9420, -14);
    }
    {
        extern i32 (*p95)(i32);
        i32 w9520 = p95(-5);
        expect(9520, w9520, -14);
    }
    {
        extern i32 (*p96)(i32);
        i32 w9620 = p96(-5);
        expect(9620, w9620, -14);
    }
    {
        extern i32 (*p97)(i32);
        i32 w9720 = p97(-5);
        expect(9720, w9720, -14);
    }
    {
        extern i32 (*p98)(i32);
        i32 w9820 = p98(-5);
        /* The later declaration has an empty list, yet the call below it is plain. The earlier
           extern in this block is visible and supplies the i32 parameter, so the composite keeps
           it. The file-level declaration could not have done so, since it too has an empty list. */
        extern i32 (*p98)();
        i32 w9830 = p98(-5);
        expect(9820, w9820, -14);
        expect(9830, w9830, -14);
    }
    {
        extern i32 (*p99)(i32);
        i32 w9920 = p99(-5);
        extern i32 (*p99)(i32);
        i32 w9930 = p99(-5);
        expect(9920, w9920, -14);
        expect(9930, w9930, -14);
    }
    {
        extern i32 (*p100)(i32);
        i32 w10020 = p100(-5);
        extern PF p100;
        i32 w10030 = p100(-5);
        expect(10020, w10020, -14);
        expect(10030, w10030, -14);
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
        /* The same merge as with a written-out prototype, this time through the typedef and in
           block scope. For p104 to p113 the parameter type is known inside the block and nowhere
           else up to this stage. */
        extern PF p104;
        i32 w10420 = p104(-5);
        expect(10420, w10420, -14);
    }
    {
        extern PF p105;
        i32 w10520 = p105(-5);
        expect(10520, w10520, -14);
    }
    {
        extern PF p106;
        i32 w10620 = p106(-5);
        expect(10620, w10620, -14);
    }
    {
        extern PF p107;
        i32 w10720 = p107(-5);
        expect(10720, w10720, -14);
    }
    {
        extern PF p108;
        i32 w10820 = p108(-5);
        /* Only the PF declaration two lines up gives a parameter type here; both the file-level
           definition and this extern have empty lists. The plain -5 below therefore checks that a
           prototype learnt through a typedef in a block outlives an empty list in the same block. */
        extern i32 (*p108)();
        i32 w10830 = p108(-5);
        expect(10820, w10820, -14);
        expect(10830, w10830, -14);
    }
    {
        extern PF p109;
        i32 w10920 = p109(-5);
        extern i32 (*p109)(i32);
        i32 w10930 = p109(-5);
        expect(10920, w10920, -14);
        expect(10930, w10930, -14);
    }
    {
        extern PF p110;
        i32 w11020 = p110(-5);
        extern PF p110;
        i32 w11030 = p110(-5);
        expect(11020, w11020, -14);
        expect(11030, w11030, -14);
    }
    {
        extern PF p111;
        i32 w11120 = p111(-5);
        expect(11120, w11120, -14);
    }
}

/* Sequences 112 to 151 after two declarations. The first two finish the block externs and the rest
   use file-level redeclarations, whose effect on the type lasts to the end of the source. */
static void uses_2_4(void)
{
    {
        extern PF p112;
        i32 w11220 = p112(-5);
        expect(11220, w11220, -14);
    }
    {
        extern PF p113;
        i32 w11320 = p113(-5);
        expect(11320, w11320, -14);
    }
    /* For p114 to p123 the second declaration is a tentative definition with an empty list, so the
       type is no richer than before and the cast stays. Its plain counterparts begin with p124,
       where the repeated definition names the parameter. */
    expect(11420, p114((i32)-5), -14);
    expect(11520, p115((i32)-5), -14);
    expect(11620, p116((i32)-5), -14);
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
    expect(14820, p148(-5), -14);
    expect(14920, p149(-5), -14);
    expect(15020, p150(-5), -14);
    expect(15120, p151(-5), -14);
}

/* Sequences 152 to 189. Their first declaration was prototyped, so the second forms met here,
   empty lists among them, all leave a plain argument correct. With the two double uses for 188 and
   189 this comes to 40 checks. */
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
    expect(16020, p160(-5), -14);
    expect(16120, p161(-5), -14);
    expect(16220, p162(-5), -14);
    expect(16320, p163(-5), -14);
    expect(16420, p164(-5), -14);
    expect(16520, p165(-5), -14);
    expect(16620, p166(-5), -14);
    expect(16720, p167(-5), -14);
    expect(16820, p168(-5), -14);
    expect(16920, p169(-5), -14);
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
    expect(18020, p180(-5), -14);
    expect(18120, p181(-5), -14);
    expect(18220, p182(-5), -14);
    expect(18320, p183(-5), -14);
    {
        /* An empty list in a block against a prototype at file level. The inner declaration hides
           the outer one by name, but its type is the composite with it, so the i32 parameter is
           still known and the call is plain. The matching block for p84, with an empty list
           outside, needs the cast. */
        extern i32 (*p184)();
        i32 w18420 = p184(-5);
        expect(18420, w18420, -14);
    }
    {
        extern i32 (*p185)();
        i32 w18520 = p185(-5);
        expect(18520, w18520, -14);
    }
    {
        extern i32 (*p186)();
        i32 w18620 = p186(-5);
        expect(18620, w18620, -14);
    }
    {
        extern i32 (*p187)();
        i32 w18720 = p187(-5);
        expect(18720, w18720, -14);
    }
    {
        extern i32 (*p188)();
        i32 w18820 = p188(-5);
        extern i32 (*p188)();
        i32 w18830 = p188(-5);
        expect(18820, w18820, -14);
        expect(18830, w18830, -14);
    }
    {
        extern i32 (*p189)();
        i32 w18920 = p189(-5);
        extern i32 (*p189)(i32);
        i32 w18930 = p189(-5);
        expect(18920, w18920, -14);
        expect(18930, w18930, -14);
    }
}

/* Sequences 190 to 222: the remaining block externs on prototyped pointers, then the first nine of
   the repeated tentative definitions. Seven of the blocks hold two declarations and two uses,
   which brings 33 sequences to 40 checks. */
static void uses_2_6(void)
{
    {
        extern i32 (*p190)();
        i32 w19020 = p190(-5);
        extern PF p190;
        i32 w19030 = p190(-5);
        expect(19020, w19020, -14);
        expect(19030, w19030, -14);
    }
    {
        extern i32 (*p191)();
        i32 w19120 = p191(-5);
        expect(19120, w19120, -14);
    }
    {
        extern i32 (*p192)();
        i32 w19220 = p192(-5);
        expect(19220, w19220, -14);
    }
    {
        extern i32 (*p193)();
        i32 w19320 = p193(-5);
        expect(19320, w19320, -14);
    }
    {
        extern i32 (*p194)(i32);
        i32 w19420 = p194(-5);
        expect(19420, w19420, -14);
    }
    {
        extern i32 (*p195)(i32);
        i32 w19520 = p195(-5);
        expect(19520, w19520, -14);
    }
    {
        extern i32 (*p196)(i32);
        i32 w19620 = p196(-5);
        expect(19620, w19620, -14);
    }
    {
        extern i32 (*p197)(i32);
        i32 w19720 = p197(-5);
        expect(19720, w19720, -14);
    }
    {
        extern i32 (*p198)(i32);
        i32 w19820 = p198(-5);
        /* Unlike p98, this pointer has a prototype at file level as well as in the block, so the
           parameter type is known from two sides when the empty list is merged in. The result must
           be the same plain call. */
        extern i32 (*p198)();
        i32 w19830 = p198(-5);
        expect(19820, w19820, -14);
        expect(19830, w19830, -14);
    }
    {
        extern i32 (*p199)(i32);
        i32 w19920 = p199(-5);
        extern i32 (*p199)(i32);
        i32 w19930 = p199(-5);
        expect(19920, w19920, -14);
        expect(19930, w19930, -14);
    }
    {
        extern i32 (*p200)(i32);
        i32 w20020 = p200(-5);
        extern PF p200;
        i32 w20030 = p200(-5);
        expect(20020, w20020, -14);
        expect(20030, w20030, -14);
    }
    {
        extern i32 (*p201)(i32);
        i32 w20120 = p201(-5);
        expect(20120, w20120, -14);
    }
    {
        extern i32 (*p202)(i32);
        i32 w20220 = p202(-5);
        expect(20220, w20220, -14);
    }
    {
        extern i32 (*p203)(i32);
        i32 w20320 = p203(-5);
        expect(20320, w20320, -14);
    }
    {
        extern PF p204;
        i32 w20420 = p204(-5);
        expect(20420, w20420, -14);
    }
    {
        extern PF p205;
        i32 w20520 = p205(-5);
        expect(20520, w20520, -14);
    }
    {
        extern PF p206;
        i32 w20620 = p206(-5);
        expect(20620, w20620, -14);
    }
    {
        extern PF p207;
        i32 w20720 = p207(-5);
        expect(20720, w20720, -14);
    }
    {
        extern PF p208;
        i32 w20820 = p208(-5);
        extern i32 (*p208)();
        i32 w20830 = p208(-5);
        expect(20820, w20820, -14);
        expect(20830, w20830, -14);
    }
    {
        extern PF p209;
        i32 w20920 = p209(-5);
        extern i32 (*p209)(i32);
        i32 w20930 = p209(-5);
        expect(20920, w20920, -14);
        expect(20930, w20930, -14);
    }
    {
        extern PF p210;
        i32 w21020 = p210(-5);
        extern PF p210;
        i32 w21030 = p210(-5);
        expect(21020, w21020, -14);
        expect(21030, w21030, -14);
    }
    {
        extern PF p211;
        i32 w21120 = p211(-5);
        expect(21120, w21120, -14);
    }
    {
        extern PF p212;
        i32 w21220 = p212(-5);
        expect(21220, w21220, -14);
    }
    {
        extern PF p213;
        i32 w21320 = p213(-5);
        expect(21320, w21320, -14);
    }
    expect(21420, p214(-5), -14);
    expect(21520, p215(-5), -14);
    expect(21620, p216(-5), -14);
    expect(21720, p217(-5), -14);
    expect(21820, p218(-5), -14);
    expect(21920, p219(-5), -14);
    expect(22020, p220(-5), -14);
    expect(22120, p221(-5), -14);
    expect(22220, p222(-5), -14);
}

/* The end of the second stage, sequences 223 to 243. With it the count stands at 504: 243 from the
   first stage, 243 from this one and 18 third uses already made inside the two-declaration blocks. */
static void uses_2_7(void)
{
    expect(22320, p223(-5), -14);
    expect(22420, p224(-5), -14);
    expect(22520, p225(-5), -14);
    expect(22620, p226(-5), -14);
    expect(22720, p227(-5), -14);
    expect(22820, p228(-5), -14);
    expect(22920, p229(-5), -14);
    expect(23020, p230(-5), -14);
    expect(23120, p231(-5), -14);
    expect(23220, p232(-5), -14);
    expect(23320, p233(-5), -14);
    expect(23420, p234(-5), -14);
    expect(23520, p235(-5), -14);
    expect(23620, p236(-5), -14);
    expect(23720, p237(-5), -14);
    expect(23820, p238(-5), -14);
    expect(23920, p239(-5), -14);
    expect(24020, p240(-5), -14);
    expect(24120, p241(-5), -14);
    expect(24220, p242(-5), -14);
    expect(24320, p243(-5), -14);
}

/* The third and last declarations. From sequence 24 on they run in a cycle of ten in which the
   last digit gives the form: numbers ending in 4 are extern with an empty list, 5 extern with a
   prototype, 6 extern PF, 7 extern PU, and 1, 2 and 3 the three tentative forms. Endings 8, 9 and
   0 are block externs and are missing here for that reason. */
extern i32 (*p1)(i32);
extern PF p2;
extern PU p3;
i32 (*p7)();
i32 (*p8)(i32);
PF p9;
/* The initialiser comes last, after two tentative definitions, and turns them into one real
   definition. This supplies the value used by the calls far above at the first and second stage. A
   later declaration of p10 with another initialiser would be a redefinition. */
i32 (*p10)() = triple;
i32 (*p11)(i32) = triple;
extern i32 (*p12)();
extern i32 (*p13)(i32);
extern PF p14;
extern PU p15;
i32 (*p19)();
i32 (*p20)(i32);
PF p21;
i32 (*p22)() = triple;
i32 (*p23)(i32) = triple;
extern i32 (*p24)();
extern i32 (*p25)(i32);
extern PF p26;
extern PU p27;
i32 (*p31)();
i32 (*p32)(i32);
PF p33;
extern i32 (*p34)();
extern i32 (*p35)(i32);
extern PF p36;
extern PU p37;
i32 (*p41)();
i32 (*p42)(i32);
PF p43;
/* Both earlier declarations of p44 had empty lists and so has this one, so it never gains a
   parameter type. The next two lines do bring one to p45 and p46, and p47 stays without, which
   gives the pattern of cast and plain arguments in the third-stage calls. */
extern i32 (*p44)();
extern i32 (*p45)(i32);
extern PF p46;
extern PU p47;
i32 (*p51)();
i32 (*p52)(i32);
PF p53;
/* The prototype for p54 came with its second declaration, between two empty lists. The type is
   built up over all three, so this line may not drop it, and the call that follows is plain. */
extern i32 (*p54)();
extern i32 (*p55)(i32);
extern PF p56;
extern PU p57;
i32 (*p61)();
i32 (*p62)(i32);
PF p63;
extern i32 (*p64)();
extern i32 (*p65)(i32);
extern PF p66;
extern PU p67;
i32 (*p71)();
i32 (*p72)(i32);
PF p73;
extern i32 (*p74)();
extern i32 (*p75)(i32);
extern PF p76;
extern PU p77;
i32 (*p81)();
i32 (*p82)(i32);
PF p83;
extern i32 (*p84)();
extern i32 (*p85)(i32);
extern PF p86;
extern PU p87;
i32 (*p91)();
i32 (*p92)(i32);
PF p93;
/* The second declaration of p94 named the parameter, but in a block that has since ended. At file
   level just the empty-list definition is visible, so the composite formed here has no parameter
   type. Compare p54, whose middle prototype is at file level and does count. */
extern i32 (*p94)();
extern i32 (*p95)(i32);
extern PF p96;
extern PU p97;
i32 (*p101)();
i32 (*p102)(i32);
PF p103;
extern i32 (*p104)();
extern i32 (*p105)(i32);
extern PF p106;
extern PU p107;
i32 (*p111)();
i32 (*p112)(i32);
PF p113;
extern i32 (*p114)();
extern i32 (*p115)(i32);
extern PF p116;
extern PU p117;
i32 (*p121)();
i32 (*p122)(i32);
PF p123;
extern i32 (*p124)();
extern i32 (*p125)(i32);
extern PF p126;
extern PU p127;
i32 (*p131)();
i32 (*p132)(i32);
PF p133;
extern i32 (*p134)();
extern i32 (*p135)(i32);
extern PF p136;
extern PU p137;
i32 (*p141)();
i32 (*p142)(i32);
PF p143;
extern i32 (*p144)();
extern i32 (*p145)(i32);
extern PF p146;
extern PU p147;
i32 (*p151)();
i32 (*p152)(i32);
PF p153;
extern i32 (*p154)();
extern i32 (*p155)(i32);
extern PF p156;
extern PU p157;
i32 (*p161)();
i32 (*p162)(i32);
PF p163;
extern i32 (*p164)();
extern i32 (*p165)(i32);
extern PF p166;
extern PU p167;
i32 (*p171)();
i32 (*p172)(i32);
PF p173;
extern i32 (*p174)();
extern i32 (*p175)(i32);
extern PF p176;
extern PU p177;
i32 (*p181)();
i32 (*p182)(i32);
PF p183;
extern i32 (*p184)();
extern i32 (*p185)(i32);
extern PF p186;
extern PU p187;
i32 (*p191)();
i32 (*p192)(i32);
PF p193;
extern i32 (*p194)();
extern i32 (*p195)(i32);
extern PF p196;
extern PU p197;
i32 (*p201)();
i32 (*p202)(i32);
PF p203;
extern i32 (*p204)();
extern i32 (*p205)(i32);
extern PF p206;
extern PU p207;
i32 (*p211)();
i32 (*p212)(i32);
PF p213;
extern i32 (*p214)();
extern i32 (*p215)(i32);
extern PF p216;
extern PU p217;
i32 (*p221)();
i32 (*p222)(i32);
PF p223;
extern i32 (*p224)();
extern i32 (*p225)(i32);
extern PF p226;
extern PU p227;
i32 (*p231)();
i32 (*p232)(i32);
PF p233;
extern i32 (*p234)();
extern i32 (*p235)(i32);
extern PF p236;
extern PU p237;
i32 (*p241)();
i32 (*p242)(i32);
PF p243;

/* Sequences 1 to 40 with their full set of declarations. Where the third one is an extern in a
   block the call is made inside that block; the others use the file-level type. All had a
   prototype from the first declaration, so the arguments are plain throughout. */
static void uses_3_1(void)
{
    expect(130, p1(-5), -14);
    expect(230, p2(-5), -14);
    expect(330, p3(-5), -14);
    {
        extern i32 (*p4)();
        i32 w430 = p4(-5);
        expect(430, w430, -14);
    }
    {
        extern i32 (*p5)(i32);
        i32 w530 = p5(-5);
        expect(530, w530, -14);
    }
    {
        extern PF p6;
        i32 w630 = p6(-5);
        expect(630, w630, -14);
    }
    expect(730, p7(-5), -14);
    expect(830, p8(-5), -14);
    expect(930, p9(-5), -14);
    expect(1030, p10(-5), -14);
    expect(1130, p11(-5), -14);
    expect(1230, p12(-5), -14);
    expect(1330, p13(-5), -14);
    expect(1430, p14(-5), -14);
    expect(1530, p15(-5), -14);
    {
        extern i32 (*p16)();
        i32 w1630 = p16(-5);
        expect(1630, w1630, -14);
    }
    {
        extern i32 (*p17)(i32);
        i32 w1730 = p17(-5);
        expect(1730, w1730, -14);
    }
    {
        extern PF p18;
        i32 w1830 = p18(-5);
        expect(1830, w1830, -14);
    }
    expect(1930, p19(-5), -14);
    expect(2030, p20(-5), -14);
    expect(2130, p21(-5), -14);
    expect(2230, p22(-5), -14);
    expect(2330, p23(-5), -14);
    expect(2430, p24(-5), -14);
    expect(2530, p25(-5), -14);
    expect(2630, p26(-5), -14);
    expect(2730, p27(-5), -14);
    {
        extern i32 (*p28)();
        i32 w2830 = p28(-5);
        expect(2830, w2830, -14);
    }
    {
        extern i32 (*p29)(i32);
        i32 w2930 = p29(-5);
        expect(2930, w2930, -14);
    }
    {
        extern PF p30;
        i32 w3030 = p30(-5);
        expect(3030, w3030, -14);
    }
    expect(3130, p31(-5), -14);
    expect(3230, p32(-5), -14);
    expect(3330, p33(-5), -14);
    expect(3430, p34(-5), -14);
    expect(3530, p35(-5), -14);
    expect(3630, p36(-5), -14);
    expect(3730, p37(-5), -14);
    {
        extern i32 (*p38)();
        i32 w3830 = p38(-5);
        expect(3830, w3830, -14);
    }
    {
        extern i32 (*p39)(i32);
        i32 w3930 = p39(-5);
        expect(3930, w3930, -14);
    }
    {
        extern PF p40;
        i32 w4030 = p40(-5);
        expect(4030, w4030, -14);
    }
}

/* Sequences 41 to 80 after three declarations. From 44 on the first declaration had an empty list,
   so each argument shows whether the second or the third brought the prototype: a cast remains
   just where neither of them did, as in sequences 44, 47, 48 and 51. */
static void uses_3_2(void)
{
    expect(4130, p41(-5), -14);
    expect(4230, p42(-5), -14);
    expect(4330, p43(-5), -14);
    expect(4430, p44((i32)-5), -14);
    expect(4530, p45(-5), -14);
    expect(4630, p46(-5), -14);
    expect(4730, p47((i32)-5), -14);
    {
        extern i32 (*p48)();
        i32 w4830 = p48((i32)-5);
        expect(4830, w4830, -14);
    }
    {
        extern i32 (*p49)(i32);
        i32 w4930 = p49(-5);
        expect(4930, w4930, -14);
    }
    {
        extern PF p50;
        i32 w5030 = p50(-5);
        expect(5030, w5030, -14);
    }
    expect(5130, p51((i32)-5), -14);
    expect(5230, p52(-5), -14);
    expect(5330, p53(-5), -14);
    expect(5430, p54(-5), -14);
    expect(5530, p55(-5), -14);
    expect(5630, p56(-5), -14);
    expect(5730, p57(-5), -14);
    {
        /* The prototype merged in at file level by the second declaration is visible from inside
           the block, so this empty list does not hide it. For p48, where no declaration has a
           prototype, the same form needs the cast. */
        extern i32 (*p58)();
        i32 w5830 = p58(-5);
        expect(5830, w5830, -14);
    }
    {
        extern i32 (*p59)(i32);
        i32 w5930 = p59(-5);
        expect(5930, w5930, -14);
    }
    {
        extern PF p60;
        i32 w6030 = p60(-5);
        expect(6030, w6030, -14);
    }
    expect(6130, p61(-5), -14);
    expect(6230, p62(-5), -14);
    expect(6330, p63(-5), -14);
    expect(6430, p64(-5), -14);
    expect(6530, p65(-5), -14);
    expect(6630, p66(-5), -14);
    expect(6730, p67(-5), -14);
    {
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
    expect(7430, p74((i32)-5), -14);
    expect(7530, p75(-5), -14);
    expect(7630, p76(-5), -14);
    expect(7730, p77((i32)-5), -14);
    {
        extern i32 (*p78)();
        i32 w7830 = p78((i32)-5);
        expect(7830, w7830, -14);
    }
    {
        extern i32 (*p79)(i32);
        i32 w7930 = p79(-5);
        expect(7930, w7930, -14);
    }
    {
        extern PF p80;
        i32 w8030 = p80(-5);
        expect(8030, w8030, -14);
    }
}

/* Sequences 81 to 129, without those ending in 8, 9 and 0 between 88 and 110. Those had both later
   declarations in one block and were checked for the third time there; calling them here would
   count a fourth use. */
static void uses_3_3(void)
{
    expect(8130, p81((i32)-5), -14);
    expect(8230, p82(-5), -14);
    expect(8330, p83(-5), -14);
    expect(8430, p84((i32)-5), -14);
    expect(8530, p85(-5), -14);
    expect(8630, p86(-5), -14);
    expect(8730, p87((i32)-5), -14);
    expect(9130, p91((i32)-5), -14);
    expect(9230, p92(-5), -14);
    expect(9330, p93(-5), -14);
    /* The cast is back, though the second-stage call of p94 was plain. The prototype belonged to
       the block and went out of scope with it. Taking the cast off, by analogy with p54, would
       pass an int where triple reads an i32. */
    expect(9430, p94((i32)-5), -14);
    expect(9530, p95(-5), -14);
    expect(9630, p96(-5), -14);
    expect(9730, p97((i32)-5), -14);
    expect(10130, p101((i32)-5), -14);
    expect(10230, p102(-5), -14);
    expect(10330, p103(-5), -14);
    expect(10430, p104((i32)-5), -14);
    expect(10530, p105(-5), -14);
    expect(10630, p106(-5), -14);
    expect(10730, p107((i32)-5), -14);
    expect(11130, p111((i32)-5), -14);
    expect(11230, p112(-5), -14);
    expect(11330, p113(-5), -14);
    expect(11430, p114((i32)-5), -14);
    expect(11530, p115(-5), -14);
    expect(11630, p116(-5), -14);
    expect(11730, p117((i32)-5), -14);
    {
        extern i32 (*p118)();
        i32 w11830 = p118((i32)-5);
        expect(11830, w11830, -14);
    }
    {
        extern i32 (*p119)(i32);
        i32 w11930 = p119(-5);
        expect(11930, w11930, -14);
    }
    {
        extern PF p120;
        i32 w12030 = p120(-5);
        expect(12030, w12030, -14);
    }
    expect(12130, p121((i32)-5), -14);
    expect(12230, p122(-5), -14);
    expect(12330, p123(-5), -14);
    expect(12430, p124(-5), -14);
    expect(12530, p125(-5), -14);
    expect(12630, p126(-5), -14);
    expect(12730, p127(-5), -14);
    {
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

/* Sequences 130 to 169. The last of the pointers that began with an empty list are here, up to
   143, and each of them has a file-level prototype from its second declaration, so neither they
   nor the prototyped ones from 144 on need a cast. */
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
    {
        extern i32 (*p138)();
        i32 w13830 = p138(-5);
        expect(13830, w13830, -14);
    }
    {
        extern i32 (*p139)(i32);
        i32 w13930 = p139(-5);
        expect(13930, w13930, -14);
    }
    {
        extern PF p140;
        i32 w14030 = p140(-5);
        expect(14030, w14030, -14);
    }
    expect(14130, p141(-5), -14);
    expect(14230, p142(-5), -14);
    expect(14330, p143(-5), -14);
    expect(14430, p144(-5), -14);
    expect(14530, p145(-5), -14);
    expect(14630, p146(-5), -14);
    expect(14730, p147(-5), -14);
    {
        extern i32 (*p148)();
        i32 w14830 = p148(-5);
        expect(14830, w14830, -14);
    }
    {
        extern i32 (*p149)(i32);
        i32 w14930 = p149(-5);
        expect(14930, w14930, -14);
    }
    {
        extern PF p150;
        i32 w15030 = p150(-5);
        expect(15030, w15030, -14);
    }
    expect(15130, p151(-5), -14);
    expect(15230, p152(-5), -14);
    expect(15330, p153(-5), -14);
    expect(15430, p154(-5), -14);
    expect(15530, p155(-5), -14);
    expect(15630, p156(-5), -14);
    expect(15730, p157(-5), -14);
    {
        extern i32 (*p158)();
        i32 w15830 = p158(-5);
        expect(15830, w15830, -14);
    }
    {
        extern i32 (*p159)(i32);
        i32 w15930 = p159(-5);
        expect(15930, w15930, -14);
    }
    {
        extern PF p160;
        i32 w16030 = p160(-5);
        expect(16030, w16030, -14);
    }
    expect(16130, p161(-5), -14);
    expect(16230, p162(-5), -14);
    expect(16330, p163(-5), -14);
    expect(16430, p164(-5), -14);
    expect(16530, p165(-5), -14);
    expect(16630, p166(-5), -14);
    expect(16730, p167(-5), -14);
    {
        extern i32 (*p168)();
        i32 w16830 = p168(-5);
        expect(16830, w16830, -14);
    }
    {
        extern i32 (*p169)(i32);
        i32 w16930 = p169(-5);
        expect(16930, w16930, -14);
    }
}

/* Sequences 170 to 218, again passing over the 188 to 190, 198 to 200 and 208 to 210 groups, whose
   third uses were made in their blocks at the second stage. */
static void uses_3_5(void)
{
    {
        extern PF p170;
        i32 w17030 = p170(-5);
        expect(17030, w17030, -14);
    }
    expect(17130, p171(-5), -14);
    expect(17230, p172(-5), -14);
    expect(17330, p173(-5), -14);
    expect(17430, p174(-5), -14);
    expect(17530, p175(-5), -14);
    expect(17630, p176(-5), -14);
    expect(17730, p177(-5), -14);
    {
        extern i32 (*p178)();
        i32 w17830 = p178(-5);
        expect(17830, w17830, -14);
    }
    {
        extern i32 (*p179)(i32);
        i32 w17930 = p179(-5);
        expect(17930, w17930, -14);
    }
    {
        extern PF p180;
        i32 w18030 = p180(-5);
        expect(18030, w18030, -14);
    }
    expect(18130, p181(-5), -14);
    expect(18230, p182(-5), -14);
    expect(18330, p183(-5), -14);
    expect(18430, p184(-5), -14);
    expect(18530, p185(-5), -14);
    expect(18630, p186(-5), -14);
    expect(18730, p187(-5), -14);
    expect(19130, p191(-5), -14);
    expect(19230, p192(-5), -14);
    expect(19330, p193(-5), -14);
    /* No cast, unlike p94, although both had the same second and third declarations. The
       definition of p194 is prototyped at file level, so the end of the block takes nothing away. */
    expect(19430, p194(-5), -14);
    expect(19530, p195(-5), -14);
    expect(19630, p196(-5), -14);
    expect(19730, p197(-5), -14);
    expect(20130, p201(-5), -14);
    expect(20230, p202(-5), -14);
    expect(20330, p203(-5), -14);
    expect(20430, p204(-5), -14);
    expect(20530, p205(-5), -14);
    expect(20630, p206(-5), -14);
    expect(20730, p207(-5), -14);
    expect(21130, p211(-5), -14);
    expect(21230, p212(-5), -14);
    expect(21330, p213(-5), -14);
    expect(21430, p214(-5), -14);
    expect(21530, p215(-5), -14);
    expect(21630, p216(-5), -14);
    expect(21730, p217(-5), -14);
    {
        extern i32 (*p218)();
        i32 w21830 = p218(-5);
        expect(21830, w21830, -14);
    }
}

/* The last 25 sequences, 219 to 243, after their third declaration. They bring the third stage to
   225 checks here plus the 18 made earlier, one for each of the 243 sequences. */
static void uses_3_6(void)
{
    {
        extern i32 (*p219)(i32);
        i32 w21930 = p219(-5);
        expect(21930, w21930, -14);
    }
    {
        extern PF p220;
        i32 w22030 = p220(-5);
        expect(22030, w22030, -14);
    }
    expect(22130, p221(-5), -14);
    expect(22230, p222(-5), -14);
    expect(22330, p223(-5), -14);
    expect(22430, p224(-5), -14);
    expect(22530, p225(-5), -14);
    expect(22630, p226(-5), -14);
    expect(22730, p227(-5), -14);
    {
        extern i32 (*p228)();
        i32 w22830 = p228(-5);
        expect(22830, w22830, -14);
    }
    {
        extern i32 (*p229)(i32);
        i32 w22930 = p229(-5);
        expect(22930, w22930, -14);
    }
    {
        extern PF p230;
        i32 w23030 = p230(-5);
        expect(23030, w23030, -14);
    }
    expect(23130, p231(-5), -14);
    expect(23230, p232(-5), -14);
    expect(23330, p233(-5), -14);
    expect(23430, p234(-5), -14);
    expect(23530, p235(-5), -14);
    expect(23630, p236(-5), -14);
    expect(23730, p237(-5), -14);
    {
        extern i32 (*p238)();
        i32 w23830 = p238(-5);
        expect(23830, w23830, -14);
    }
    {
        extern i32 (*p239)(i32);
        i32 w23930 = p239(-5);
        expect(23930, w23930, -14);
    }
    {
        extern PF p240;
        i32 w24030 = p240(-5);
        expect(24030, w24030, -14);
    }
    expect(24130, p241(-5), -14);
    expect(24230, p242(-5), -14);
    expect(24330, p243(-5), -14);
}

/* Gives a target to the pointers that have no initialiser in any of their three declarations.
   Without it they would be null when called. A new sequence made of tentative and extern
   declarations alone must be added here; one with an initialiser should stay out, so that its
   calls also prove that the initialiser survived the redeclarations. */
static void set_up(void)
{
    p1 = triple;
    p2 = triple;
    p3 = triple;
    p4 = triple;
    p5 = triple;
    p6 = triple;
    p7 = triple;
    p8 = triple;
    p9 = triple;
    /* The list jumps from p9 to p12 because p10 and p11 get triple from their third declaration.
       It ends at p21 for the same reason: p22 and p23 are initialised in their third declaration
       and p24 to p43 in their second. */
    p12 = triple;
    p13 = triple;
    p14 = triple;
    p15 = triple;
    p16 = triple;
    p17 = triple;
    p18 = triple;
    p19 = triple;
    p20 = triple;
    p21 = triple;
}

int main(void)
{
    /* Has to run before the first group of uses, which starts by calling p1. After this the
       pointers are not written again, so the groups could run in another order with the same
       counts; the order kept here makes the printed numbers rise within each stage. */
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
    uses_2_7();
    uses_3_1();
    uses_3_2();
    uses_3_3();
    uses_3_4();
    uses_3_5();
    uses_3_6();
    /* The result of the run is in these two lines: 729 checks and 0 failures when all is well. A
       smaller first number means uses were lost, even if no failure was printed. The return value
       is 0 in either case and does not carry the result. */
    show("checks", checks);
    show("failures", failures);
    return 0;
}
