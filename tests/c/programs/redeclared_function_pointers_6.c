/* Every sequence of two and three declarations of a function pointer (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 6: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

/* Calls one function through 244 file-level pointers, each declared three times in a different
   sequence of forms, and checks that the result is the same after each declaration. The text runs
   in stages: all first declarations, the uses_1 functions, the second declarations, the uses_2
   functions, the third declarations, the uses_3 functions. C types an identifier from the
   declarations above the point of use, so a declaration or function moved across a stage would
   test something else. Block forms sit inside the uses functions instead. main runs set_up first,
   since pointers with no initialiser start out null; results then pass through expect into two
   shared counters. */
typedef i32 FT(i32);
typedef i32 FU();
/* The pointer type with a prototype, behind the T forms (T, bT, tT) in the sequence names.
   Declaring through it must give the same type as writing i32 (*p)(i32) out. */
typedef i32 (*PF)(i32);
/* The pointer type without a prototype, behind the U forms. Before C23, empty parentheses leave
   the parameters unspecified, so this type is compatible with PF and the two can declare one
   object. Under C23 rules the parentheses would mean no parameters, and the redeclarations here
   would conflict. */
typedef i32 (*PU)();
typedef char A4[4];
typedef char AU[];
typedef char R3[3];

/* Counts the calls of expect. A full run makes 732 of them, three for each of the 244 sequences,
   so a smaller total means that some uses were not reached. */
static i16 checks;
/* Counts the checks whose value was wrong. It stays zero when each call gives -14. */
static i16 failures;

/* The one target of the tested pointers. Its parameter is an i32, which the default argument
   promotions leave unchanged; that is what makes its type compatible with a pointer declared with
   empty parentheses. A char parameter would break that compatibility. */
static i32 triple(i32 x)
{
    /* The result depends on the whole argument: -5 gives -15 + 1 = -14. If only the low 16 bits
       arrived and were zero-extended, x would be 65531 and the result 196594, so a negative
       argument shows up a missing conversion to i32. */
    return x * 3 + 1;
}

static i32 (*table[2])(i32) = {triple, triple};
static char row[3] = {1, 2, 3};

/* A use whose value is not the one wanted prints its number and the value. */
static void expect(i16 use, i32 got, i32 want)
{
    /* Counted before the comparison, so a failed check is in both totals. */
    checks++;
    /* A mismatch is recorded and the run goes on, so one wrong sequence does not hide the ones
       after it. */
    if (got != want) {
        failures++;
        /* The use number is the sequence number times 100 plus the stage times 10. A report of
           6130 therefore means sequence 61 after its third declaration. The largest number, 24430,
           still fits in an i16. */
        show("wrong use", use);
        /* The cast keeps the bit pattern of a negative result; the wanted -14 would read as
           FFFFFFF2 in this form. */
        show_hex32("value", (u32)got);
    }
}

/* 1: tN dP U */
i32 (*p1)();
/* 2: tN dP bN */
i32 (*p2)();
/* 3: tN dP bP */
i32 (*p3)();
/* 4: tN dP bT */
i32 (*p4)();
/* 5: tN dP tN */
i32 (*p5)();
/* 6: tN dP tP */
i32 (*p6)();
/* 7: tN dP tT */
i32 (*p7)();
/* 8: tP N N */
i32 (*p8)(i32);
/* 9: tP N P */
i32 (*p9)(i32);
/* 10: tP N T */
i32 (*p10)(i32);
/* 11: tP N U */
i32 (*p11)(i32);
/* 12: tP N bN */
i32 (*p12)(i32);
/* 13: tP N bP */
i32 (*p13)(i32);
/* 14: tP N bT */
i32 (*p14)(i32);
/* 15: tP N tN */
i32 (*p15)(i32);
/* 16: tP N tP */
i32 (*p16)(i32);
/* 17: tP N tT */
i32 (*p17)(i32);
/* 18: tP N dN */
i32 (*p18)(i32);
/* 19: tP N dP */
i32 (*p19)(i32);
/* 20: tP P N */
i32 (*p20)(i32);
/* 21: tP P P */
i32 (*p21)(i32);
/* 22: tP P T */
i32 (*p22)(i32);
/* 23: tP P U */
i32 (*p23)(i32);
/* 24: tP P bN */
i32 (*p24)(i32);
/* 25: tP P bP */
i32 (*p25)(i32);
/* 26: tP P bT */
i32 (*p26)(i32);
/* 27: tP P tN */
i32 (*p27)(i32);
/* 28: tP P tP */
i32 (*p28)(i32);
/* 29: tP P tT */
i32 (*p29)(i32);
/* 30: tP P dN */
i32 (*p30)(i32);
/* 31: tP P dP */
i32 (*p31)(i32);
/* 32: tP T N */
i32 (*p32)(i32);
/* 33: tP T P */
i32 (*p33)(i32);
/* 34: tP T T */
i32 (*p34)(i32);
/* 35: tP T U */
i32 (*p35)(i32);
/* 36: tP T bN */
i32 (*p36)(i32);
/* 37: tP T bP */
i32 (*p37)(i32);
/* 38: tP T bT */
i32 (*p38)(i32);
/* 39: tP T tN */
i32 (*p39)(i32);
/* 40: tP T tP */
i32 (*p40)(i32);
/* 41: tP T tT */
i32 (*p41)(i32);
/* 42: tP T dN */
i32 (*p42)(i32);
/* 43: tP T dP */
i32 (*p43)(i32);
/* 44: tP U N */
i32 (*p44)(i32);
/* 45: tP U P */
i32 (*p45)(i32);
/* 46: tP U T */
i32 (*p46)(i32);
/* 47: tP U U */
i32 (*p47)(i32);
/* 48: tP U bN */
i32 (*p48)(i32);
/* 49: tP U bP */
i32 (*p49)(i32);
/* 50: tP U bT */
i32 (*p50)(i32);
/* 51: tP U tN */
i32 (*p51)(i32);
/* 52: tP U tP */
i32 (*p52)(i32);
/* 53: tP U tT */
i32 (*p53)(i32);
/* 54: tP U dN */
i32 (*p54)(i32);
/* 55: tP U dP */
i32 (*p55)(i32);
/* 56: tP bN N */
i32 (*p56)(i32);
/* 57: tP bN P */
i32 (*p57)(i32);
/* 58: tP bN T */
i32 (*p58)(i32);
/* 59: tP bN U */
i32 (*p59)(i32);
/* 60: tP bN bN */
i32 (*p60)(i32);
/* 61: tP bN bP */
i32 (*p61)(i32);
/* 62: tP bN bT */
i32 (*p62)(i32);
/* 63: tP bN tN */
i32 (*p63)(i32);
/* 64: tP bN tP */
i32 (*p64)(i32);
/* 65: tP bN tT */
i32 (*p65)(i32);
/* 66: tP bN dN */
i32 (*p66)(i32);
/* 67: tP bN dP */
i32 (*p67)(i32);
/* 68: tP bP N */
i32 (*p68)(i32);
/* 69: tP bP P */
i32 (*p69)(i32);
/* 70: tP bP T */
i32 (*p70)(i32);
/* 71: tP bP U */
i32 (*p71)(i32);
/* 72: tP bP bN */
i32 (*p72)(i32);
/* 73: tP bP bP */
i32 (*p73)(i32);
/* 74: tP bP bT */
i32 (*p74)(i32);
/* 75: tP bP tN */
i32 (*p75)(i32);
/* 76: tP bP tP */
i32 (*p76)(i32);
/* 77: tP bP tT */
i32 (*p77)(i32);
/* 78: tP bP dN */
i32 (*p78)(i32);
/* 79: tP bP dP */
i32 (*p79)(i32);
/* 80: tP bT N */
i32 (*p80)(i32);
/* 81: tP bT P */
i32 (*p81)(i32);
/* 82: tP bT T */
i32 (*p82)(i32);
/* 83: tP bT U */
i32 (*p83)(i32);
/* 84: tP bT bN */
i32 (*p84)(i32);
/* 85: tP bT bP */
i32 (*p85)(i32);
/* 86: tP bT bT */
i32 (*p86)(i32);
/* 87: tP bT tN */
i32 (*p87)(i32);
/* 88: tP bT tP */
i32 (*p88)(i32);
/* 89: tP bT tT */
i32 (*p89)(i32);
/* 90: tP bT dN */
i32 (*p90)(i32);
/* 91: tP bT dP */
i32 (*p91)(i32);
/* 92: tP tN N */
i32 (*p92)(i32);
/* 93: tP tN P */
i32 (*p93)(i32);
/* 94: tP tN T */
i32 (*p94)(i32);
/* 95: tP tN U */
i32 (*p95)(i32);
/* 96: tP tN bN */
i32 (*p96)(i32);
/* 97: tP tN bP */
i32 (*p97)(i32);
/* 98: tP tN bT */
i32 (*p98)(i32);
/* 99: tP tN tN */
i32 (*p99)(i32);
/* 100: tP tN tP */
i32 (*p100)(i32);
/* 101: tP tN tT */
i32 (*p101)(i32);
/* 102: tP tN dN */
i32 (*p102)(i32);
/* 103: tP tN dP */
i32 (*p103)(i32);
/* 104: tP tP N */
i32 (*p104)(i32);
/* 105: tP tP P */
i32 (*p105)(i32);
/* 106: tP tP T */
i32 (*p106)(i32);
/* 107: tP tP U */
i32 (*p107)(i32);
/* 108: tP tP bN */
i32 (*p108)(i32);
/* 109: tP tP bP */
i32 (*p109)(i32);
/* 110: tP tP bT */
i32 (*p110)(i32);
/* 111: tP tP tN */
i32 (*p111)(i32);
/* 112: tP tP tP */
i32 (*p112)(i32);
/* 113: tP tP tT */
i32 (*p113)(i32);
/* 114: tP tP dN */
i32 (*p114)(i32);
/* 115: tP tP dP */
i32 (*p115)(i32);
/* 116: tP tT N */
i32 (*p116)(i32);
/* 117: tP tT P */
i32 (*p117)(i32);
/* 118: tP tT T */
i32 (*p118)(i32);
/* 119: tP tT U */
i32 (*p119)(i32);
/* 120: tP tT bN */
i32 (*p120)(i32);
/* 121: tP tT bP */
i32 (*p121)(i32);
/* 122: tP tT bT */
i32 (*p122)(i32);
/* 123: tP tT tN */
i32 (*p123)(i32);
/* 124: tP tT tP */
i32 (*p124)(i32);
/* 125: tP tT tT */
i32 (*p125)(i32);
/* 126: tP tT dN */
i32 (*p126)(i32);
/* 127: tP tT dP */
i32 (*p127)(i32);
/* 128: tP dN N */
i32 (*p128)(i32);
/* 129: tP dN P */
i32 (*p129)(i32);
/* 130: tP dN T */
i32 (*p130)(i32);
/* 131: tP dN U */
i32 (*p131)(i32);
/* 132: tP dN bN */
i32 (*p132)(i32);
/* 133: tP dN bP */
i32 (*p133)(i32);
/* 134: tP dN bT */
i32 (*p134)(i32);
/* 135: tP dN tN */
i32 (*p135)(i32);
/* 136: tP dN tP */
i32 (*p136)(i32);
/* 137: tP dN tT */
i32 (*p137)(i32);
/* 138: tP dP N */
i32 (*p138)(i32);
/* 139: tP dP P */
i32 (*p139)(i32);
/* 140: tP dP T */
i32 (*p140)(i32);
/* 141: tP dP U */
i32 (*p141)(i32);
/* 142: tP dP bN */
i32 (*p142)(i32);
/* 143: tP dP bP */
i32 (*p143)(i32);
/* 144: tP dP bT */
i32 (*p144)(i32);
/* 145: tP dP tN */
i32 (*p145)(i32);
/* 146: tP dP tP */
i32 (*p146)(i32);
/* 147: tP dP tT */
i32 (*p147)(i32);
/* 148: tT N N */
PF p148;
/* 149: tT N P */
PF p149;
/* 150: tT N T */
PF p150;
/* 151: tT N U */
PF p151;
/* 152: tT N bN */
PF p152;
/* 153: tT N bP */
PF p153;
/* 154: tT N bT */
PF p154;
/* 155: tT N tN */
PF p155;
/* 156: tT N tP */
PF p156;
/* 157: tT N tT */
PF p157;
/* 158: tT N dN */
PF p158;
/* 159: tT N dP */
PF p159;
/* 160: tT P N */
PF p160;
/* 161: tT P P */
PF p161;
/* 162: tT P T */
PF p162;
/* 163: tT P U */
PF p163;
/* 164: tT P bN */
PF p164;
/* 165: tT P bP */
PF p165;
/* 166: tT P bT */
PF p166;
/* 167: tT P tN */
PF p167;
/* 168: tT P tP */
PF p168;
/* 169: tT P tT */
PF p169;
/* 170: tT P dN */
PF p170;
/* 171: tT P dP */
PF p171;
/* 172: tT T N */
PF p172;
/* 173: tT T P */
PF p173;
/* 174: tT T T */
PF p174;
/* 175: tT T U */
PF p175;
/* 176: tT T bN */
PF p176;
/* 177: tT T bP */
PF p177;
/* 178: tT T bT */
PF p178;
/* 179: tT T tN */
PF p179;
/* 180: tT T tP */
PF p180;
/* 181: tT T tT */
PF p181;
/* 182: tT T dN */
PF p182;
/* 183: tT T dP */
PF p183;
/* 184: tT U N */
PF p184;
/* 185: tT U P */
PF p185;
/* 186: tT U T */
PF p186;
/* 187: tT U U */
PF p187;
/* 188: tT U bN */
PF p188;
/* 189: tT U bP */
PF p189;
/* 190: tT U bT */
PF p190;
/* 191: tT U tN */
PF p191;
/* 192: tT U tP */
PF p192;
/* 193: tT U tT */
PF p193;
/* 194: tT U dN */
PF p194;
/* 195: tT U dP */
PF p195;
/* 196: tT bN N */
PF p196;
/* 197: tT bN P */
PF p197;
/* 198: tT bN T */
PF p198;
/* 199: tT bN U */
PF p199;
/* 200: tT bN bN */
PF p200;
/* 201: tT bN bP */
PF p201;
/* 202: tT bN bT */
PF p202;
/* 203: tT bN tN */
PF p203;
/* 204: tT bN tP */
PF p204;
/* 205: tT bN tT */
PF p205;
/* 206: tT bN dN */
PF p206;
/* 207: tT bN dP */
PF p207;
/* 208: tT bP N */
PF p208;
/* 209: tT bP P */
PF p209;
/* 210: tT bP T */
PF p210;
/* 211: tT bP U */
PF p211;
/* 212: tT bP bN */
PF p212;
/* 213: tT bP bP */
PF p213;
/* 214: tT bP bT */
PF p214;
/* 215: tT bP tN */
PF p215;
/* 216: tT bP tP */
PF p216;
/* 217: tT bP tT */
PF p217;
/* 218: tT bP dN */
PF p218;
/* 219: tT bP dP */
PF p219;
/* 220: tT bT N */
PF p220;
/* 221: tT bT P */
PF p221;
/* 222: tT bT T */
PF p222;
/* 223: tT bT U */
PF p223;
/* 224: tT bT bN */
PF p224;
/* 225: tT bT bP */
PF p225;
/* 226: tT bT bT */
PF p226;
/* 227: tT bT tN */
PF p227;
/* 228: tT bT tP */
PF p228;
/* 229: tT bT tT */
PF p229;
/* 230: tT bT dN */
PF p230;
/* 231: tT bT dP */
PF p231;
/* 232: tT tN N */
PF p232;
/* 233: tT tN P */
PF p233;
/* 234: tT tN T */
PF p234;
/* 235: tT tN U */
PF p235;
/* 236: tT tN bN */
PF p236;
/* 237: tT tN bP */
PF p237;
/* 238: tT tN bT */
PF p238;
/* 239: tT tN tN */
PF p239;
/* 240: tT tN tP */
PF p240;
/* 241: tT tN tT */
PF p241;
/* 242: tT tN dN */
PF p242;
/* 243: tT tN dP */
PF p243;
/* 244: tT tP N */
PF p244;

/* First stage: only the first declaration of each pointer is above this point, so each call is
   compiled from that form alone. The numbers end in 10. The initialisers of p1 to p7 come further
   down in the text, but static initialisation is complete before main starts, so the calls find
   triple. */
static void uses_1_1(void)
{
    /* p1 to p7 have only been declared with empty parentheses here, so the compiler has no
       parameter type to convert to. The cast makes the argument an i32 itself; where int is
       narrower than i32, a plain -5 would be passed in the wrong size. */
    expect(110, p1((i32)-5), -14);
    expect(210, p2((i32)-5), -14);
    expect(310, p3((i32)-5), -14);
    expect(410, p4((i32)-5), -14);
    expect(510, p5((i32)-5), -14);
    expect(610, p6((i32)-5), -14);
    expect(710, p7((i32)-5), -14);
    /* From p8 on the first declaration has a prototype, so a plain -5 is converted to i32 by the
       call. Adding a cast here would hide a lost prototype. */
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
    expect(4010, p40(-5), -14);
}

/* Continues the first stage with sequences 41 to 80. The uses functions hold at most forty checks
   each, and the split has no effect on what is tested, because no declaration stands between
   functions of one stage. */
static void uses_1_2(void)
{
    expect(4110, p41(-5), -14);
    expect(4210, p42(-5), -14);
    expect(4310, p43(-5), -14);
    expect(4410, p44(-5), -14);
    expect(4510, p45(-5), -14);
    expect(4610, p46(-5), -14);
    expect(4710, p47(-5), -14);
    expect(4810, p48(-5), -14);
    expect(4910, p49(-5), -14);
    expect(5010, p50(-5), -14);
    expect(5110, p51(-5), -14);
    expect(5210, p52(-5), -14);
    expect(5310, p53(-5), -14);
    expect(5410, p54(-5), -14);
    expect(5510, p55(-5), -14);
    expect(5610, p56(-5), -14);
    expect(5710, p57(-5), -14);
    expect(5810, p58(-5), -14);
    expect(5910, p59(-5), -14);
    expect(6010, p60(-5), -14);
    expect(6110, p61(-5), -14);
    expect(6210, p62(-5), -14);
    expect(6310, p63(-5), -14);
    expect(6410, p64(-5), -14);
    expect(6510, p65(-5), -14);
    expect(6610, p66(-5), -14);
    expect(6710, p67(-5), -14);
    expect(6810, p68(-5), -14);
    expect(6910, p69(-5), -14);
    expect(7010, p70(-5), -14);
    expect(7110, p71(-5), -14);
    expect(7210, p72(-5), -14);
    expect(7310, p73(-5), -14);
    expect(7410, p74(-5), -14);
    expect(7510, p75(-5), -14);
    expect(7610, p76(-5), -14);
    expect(7710, p77(-5), -14);
    expect(7810, p78(-5), -14);
    expect(7910, p79(-5), -14);
    expect(8010, p80(-5), -14);
}

/* First stage for sequences 81 to 120. All of these begin with a tentative definition written out
   with a prototype. */
static void uses_1_3(void)
{
    expect(8110, p81(-5), -14);
    expect(8210, p82(-5), -14);
    expect(8310, p83(-5), -14);
    expect(8410, p84(-5), -14);
    expect(8510, p85(-5), -14);
    expect(8610, p86(-5), -14);
    expect(8710, p87(-5), -14);
    expect(8810, p88(-5), -14);
    expect(8910, p89(-5), -14);
    expect(9010, p90(-5), -14);
    expect(9110, p91(-5), -14);
    expect(9210, p92(-5), -14);
    expect(9310, p93(-5), -14);
    expect(9410, p94(-5), -14);
    expect(9510, p95(-5), -14);
    expect(9610, p96(-5), -14);
    expect(9710, p97(-5), -14);
    expect(9810, p98(-5), -14);
    expect(9910, p99(-5), -14);
    /* The number gains a fifth digit here, but the scheme is unchanged: 10010 is sequence 100,
       stage 1. */
    expect(10010, p100(-5), -14);
    expect(10110, p101(-5), -14);
    expect(10210, p102(-5), -14);
    expect(10310, p103(-5), -14);
    expect(10410, p104(-5), -14);
    expect(10510, p105(-5), -14);
    expect(10610, p106(-5), -14);
    expect(10710, p107(-5), -14);
    expect(10810, p108(-5), -14);
    expect(10910, p109(-5), -14);
    expect(11010, p110(-5), -14);
    expect(11110, p111(-5), -14);
    expect(11210, p112(-5), -14);
    expect(11310, p113(-5), -14);
    expect(11410, p114(-5), -14);
    expect(11510, p115(-5), -14);
    expect(11610, p116(-5), -14);
    expect(11710, p117(-5), -14);
    expect(11810, p118(-5), -14);
    expect(11910, p119(-5), -14);
    expect(12010, p120(-5), -14);
}

/* First stage for sequences 121 to 160, which cross from pointers first declared in written-out
   form to those first declared through PF. */
static void uses_1_4(void)
{
    expect(12110, p121(-5), -14);
    expect(12210, p122(-5), -14);
    expect(12310, p123(-5), -14);
    expect(12410, p124(-5), -14);
    expect(12510, p125(-5), -14);
    expect(12610, p126(-5), -14);
    expect(12710, p127(-5), -14);
    expect(12810, p128(-5), -14);
    expect(12910, p129(-5), -14);
    expect(13010, p130(-5), -14);
    expect(13110, p131(-5), -14);
    expect(13210, p132(-5), -14);
    expect(13310, p133(-5), -14);
    expect(13410, p134(-5), -14);
    expect(13510, p135(-5), -14);
    expect(13610, p136(-5), -14);
    expect(13710, p137(-5), -14);
    expect(13810, p138(-5), -14);
    expect(13910, p139(-5), -14);
    expect(14010, p140(-5), -14);
    expect(14110, p141(-5), -14);
    expect(14210, p142(-5), -14);
    expect(14310, p143(-5), -14);
    expect(14410, p144(-5), -14);
    expect(14510, p145(-5), -14);
    expect(14610, p146(-5), -14);
    expect(14710, p147(-5), -14);
    /* p148 is the first pointer whose prototype comes from the typedef. The call must convert -5
       just as it does for the written-out form of p147. */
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

/* First stage for sequences 161 to 200, all declared through PF so far. */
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

/* First stage for sequences 201 to 240. Their second declaration may be a block extern or a
   tentative definition, but neither has been seen yet. */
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

/* The end of the first stage. The second declarations start right after this function, so a check
   meant for stage 1 has to stay above them. */
static void uses_1_7(void)
{
    expect(24110, p241(-5), -14);
    expect(24210, p242(-5), -14);
    expect(24310, p243(-5), -14);
    expect(24410, p244(-5), -14);
}

/* The second declarations begin. Here p1 to p7 get both an initialiser and a prototype, and the
   composite of () and (i32) takes the parameter list, so later calls convert their argument. These
   seven need no assignment in set_up. */
i32 (*p1)(i32) = triple;
i32 (*p2)(i32) = triple;
i32 (*p3)(i32) = triple;
i32 (*p4)(i32) = triple;
i32 (*p5)(i32) = triple;
i32 (*p6)(i32) = triple;
i32 (*p7)(i32) = triple;
/* Empty parentheses after a prototype add nothing and must take nothing away: the composite type
   of p8 keeps its i32 parameter. A compiler that simply replaced the old type with the new one
   would lose the conversion in use 820. */
extern i32 (*p8)();
extern i32 (*p9)();
extern i32 (*p10)();
extern i32 (*p11)();
extern i32 (*p12)();
extern i32 (*p13)();
extern i32 (*p14)();
extern i32 (*p15)();
extern i32 (*p16)();
extern i32 (*p17)();
extern i32 (*p18)();
extern i32 (*p19)();
/* The same type again, written out. The composite equals both declarations, and extern refers to
   the object already tentatively defined above. */
extern i32 (*p20)(i32);
extern i32 (*p21)(i32);
extern i32 (*p22)(i32);
extern i32 (*p23)(i32);
extern i32 (*p24)(i32);
extern i32 (*p25)(i32);
extern i32 (*p26)(i32);
extern i32 (*p27)(i32);
extern i32 (*p28)(i32);
extern i32 (*p29)(i32);
extern i32 (*p30)(i32);
extern i32 (*p31)(i32);
/* Here the second declaration names the type through PF while the first wrote it out. A typedef is
   only another name, so the two types are the same. */
extern PF p32;
extern PF p33;
extern PF p34;
extern PF p35;
extern PF p36;
extern PF p37;
extern PF p38;
extern PF p39;
extern PF p40;
extern PF p41;
extern PF p42;
extern PF p43;
/* The typedef without a prototype follows a written-out prototype. The parameter list has to
   survive from the earlier declaration even though PU itself has none. */
extern PU p44;
extern PU p45;
extern PU p46;
extern PU p47;
extern PU p48;
extern PU p49;
extern PU p50;
extern PU p51;
extern PU p52;
extern PU p53;
extern PU p54;
extern PU p55;
/* The numbers jump from p55 to p92 because sequences 56 to 91 have a block extern as their second
   declaration, and that stands inside uses_2_2 and uses_2_3. From here the second form is a
   tentative definition: with no extern and no initialiser it may be repeated, and all the repeats
   name one object. */
i32 (*p92)();
i32 (*p93)();
i32 (*p94)();
i32 (*p95)();
i32 (*p96)();
i32 (*p97)();
i32 (*p98)();
i32 (*p99)();
i32 (*p100)();
i32 (*p101)();
i32 (*p102)();
i32 (*p103)();
/* Two tentative definitions of identical type, which still make a single pointer. With no
   initialiser anywhere in the file it would be null, so set_up fills p104 to p113. */
i32 (*p104)(i32);
i32 (*p105)(i32);
i32 (*p106)(i32);
i32 (*p107)(i32);
i32 (*p108)(i32);
i32 (*p109)(i32);
i32 (*p110)(i32);
i32 (*p111)(i32);
i32 (*p112)(i32);
i32 (*p113)(i32);
i32 (*p114)(i32);
i32 (*p115)(i32);
/* Tentative definition through the typedef after a written-out one; p126 and p127 get their
   initialiser only with the third declaration. */
PF p116;
PF p117;
PF p118;
PF p119;
PF p120;
PF p121;
PF p122;
PF p123;
PF p124;
PF p125;
PF p126;
PF p127;
/* A definition with empty parentheses after a prototype. The initialiser makes this the one real
   definition of p128, so no later declaration of it may carry an initialiser, while the parameter
   list still comes from the first declaration. */
i32 (*p128)() = triple;
i32 (*p129)() = triple;
i32 (*p130)() = triple;
i32 (*p131)() = triple;
i32 (*p132)() = triple;
i32 (*p133)() = triple;
i32 (*p134)() = triple;
i32 (*p135)() = triple;
i32 (*p136)() = triple;
i32 (*p137)() = triple;
/* Definition and first declaration agree in full here. Sequences 128 to 147 all have their
   initialiser in second place, which is why set_up leaves out the whole range. */
i32 (*p138)(i32) = triple;
i32 (*p139)(i32) = triple;
i32 (*p140)(i32) = triple;
i32 (*p141)(i32) = triple;
i32 (*p142)(i32) = triple;
i32 (*p143)(i32) = triple;
i32 (*p144)(i32) = triple;
i32 (*p145)(i32) = triple;
i32 (*p146)(i32) = triple;
i32 (*p147)(i32) = triple;
/* The same round of second forms starts again for pointers first declared through PF. Here the
   prototype that must be kept came from a typedef, and merging with () must not alter PF itself,
   which many later declarations use. */
extern i32 (*p148)();
extern i32 (*p149)();
extern i32 (*p150)();
extern i32 (*p151)();
extern i32 (*p152)();
extern i32 (*p153)();
extern i32 (*p154)();
extern i32 (*p155)();
extern i32 (*p156)();
extern i32 (*p157)();
extern i32 (*p158)();
extern i32 (*p159)();
/* The reverse of the p32 group: typedef first, written-out prototype second. */
extern i32 (*p160)(i32);
extern i32 (*p161)(i32);
extern i32 (*p162)(i32);
extern i32 (*p163)(i32);
extern i32 (*p164)(i32);
extern i32 (*p165)(i32);
extern i32 (*p166)(i32);
extern i32 (*p167)(i32);
extern i32 (*p168)(i32);
extern i32 (*p169)(i32);
extern i32 (*p170)(i32);
extern i32 (*p171)(i32);
/* The typedef is used both times, so the composite is the very same type. */
extern PF p172;
extern PF p173;
extern PF p174;
extern PF p175;
extern PF p176;
extern PF p177;
extern PF p178;
extern PF p179;
extern PF p180;
extern PF p181;
extern PF p182;
extern PF p183;
/* Two typedefs meet here, one with and one without a parameter list. The composite has the list
   from PF, though the latest declaration names PU. */
extern PU p184;
extern PU p185;
extern PU p186;
extern PU p187;
extern PU p188;
extern PU p189;
extern PU p190;
extern PU p191;
extern PU p192;
extern PU p193;
extern PU p194;
extern PU p195;
/* Sequences 196 to 231 are passed over because their second declaration is inside a block. The
   tentative definitions resume with p232, without a prototype in this form. */
i32 (*p232)();
i32 (*p233)();
i32 (*p234)();
i32 (*p235)();
i32 (*p236)();
i32 (*p237)();
i32 (*p238)();
i32 (*p239)();
i32 (*p240)();
i32 (*p241)();
i32 (*p242)();
i32 (*p243)();
/* The last second declaration; the uses_2 functions below it see two file-level declarations, or
   one plus their own block extern. */
i32 (*p244)(i32);

/* Second stage, with numbers ending in 20. At file level each pointer now has a prototype from at
   least one of its declarations, so none of the calls needs a cast. */
static void uses_2_1(void)
{
    /* The cast of use 110 is gone: the definition of p1 has supplied the i32 parameter. Putting
       the cast back would let the check pass even if the composite had no prototype. */
    expect(120, p1(-5), -14);
    expect(220, p2(-5), -14);
    expect(320, p3(-5), -14);
    expect(420, p4(-5), -14);
    expect(520, p5(-5), -14);
    expect(620, p6(-5), -14);
    expect(720, p7(-5), -14);
    /* p8 was last declared with empty parentheses, so a correct conversion here can only come from
       the first declaration. */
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

/* Takes p41 to p55 from file level, then sequences 56 to 74 with their second declaration as a
   block extern. Sequences 60 to 62 and 72 to 74 have two block forms in a row, so their third
   stage is checked here as well. */
static void uses_2_2(void)
{
    expect(4120, p41(-5), -14);
    expect(4220, p42(-5), -14);
    expect(4320, p43(-5), -14);
    expect(4420, p44(-5), -14);
    expect(4520, p45(-5), -14);
    expect(4620, p46(-5), -14);
    expect(4720, p47(-5), -14);
    expect(4820, p48(-5), -14);
    expect(4920, p49(-5), -14);
    expect(5020, p50(-5), -14);
    expect(5120, p51(-5), -14);
    expect(5220, p52(-5), -14);
    expect(5320, p53(-5), -14);
    expect(5420, p54(-5), -14);
    expect(5520, p55(-5), -14);
    {
        /* This extern names the file-level p56, not a new object. As the file-level declaration is
           visible, the type inside the block is the composite of the two and keeps the i32
           parameter in spite of the empty parentheses. The effect ends at the closing brace. */
        extern i32 (*p56)();
        /* The call stands in an initialiser, so it is compiled right after the declaration it
           tests, and its value waits in a local until expect. */
        i32 w5620 = p56(-5);
        expect(5620, w5620, -14);
    }
    {
        extern i32 (*p57)();
        i32 w5720 = p57(-5);
        expect(5720, w5720, -14);
    }
    {
        extern i32 (*p58)();
        i32 w5820 = p58(-5);
        expect(5820, w5820, -14);
    }
    {
        extern i32 (*p59)();
        i32 w5920 = p59(-5);
        expect(5920, w5920, -14);
    }
    {
        extern i32 (*p60)();
        i32 w6020 = p60(-5);
        /* A second extern of the same name in one block is allowed because both have linkage.
           Holding the first result in w6020 means no statement comes before this line, so the
           block keeps its declarations ahead of its statements, as C90 requires. */
        extern i32 (*p60)();
        /* Use 6030 is the third stage of sequence 60. It has to sit in this block, since the block
           declarations are out of scope once it closes; uses_3_2 therefore goes from p59 to p63. */
        i32 w6030 = p60(-5);
        expect(6020, w6020, -14);
        expect(6030, w6030, -14);
    }
    {
        extern i32 (*p61)();
        i32 w6120 = p61(-5);
        /* Two block forms that differ: first empty parentheses, then the prototype. The type was
           already (i32) from the file level, so both calls must convert in the same way. */
        extern i32 (*p61)(i32);
        i32 w6130 = p61(-5);
        expect(6120, w6120, -14);
        expect(6130, w6130, -14);
    }
    {
        extern i32 (*p62)();
        i32 w6220 = p62(-5);
        /* The second block form brings in the typedef after empty parentheses; the third-stage
           call follows it directly. */
        extern PF p62;
        i32 w6230 = p62(-5);
        expect(6220, w6220, -14);
        expect(6230, w6230, -14);
    }
    {
        /* Only the second declaration of sequence 63 is local. Its third is a tentative definition
           at file level below, so this block makes one call and not two. */
        extern i32 (*p63)();
        i32 w6320 = p63(-5);
        expect(6320, w6320, -14);
    }
    {
        extern i32 (*p64)();
        i32 w6420 = p64(-5);
        expect(6420, w6420, -14);
    }
    {
        extern i32 (*p65)();
        i32 w6520 = p65(-5);
        expect(6520, w6520, -14);
    }
    {
        /* The third declaration of p66 is its definition, further down. The initialiser is in
           effect at run time all the same, so this call already reaches triple. */
        extern i32 (*p66)();
        i32 w6620 = p66(-5);
        expect(6620, w6620, -14);
    }
    {
        extern i32 (*p67)();
        i32 w6720 = p67(-5);
        expect(6720, w6720, -14);
    }
    {
        /* From here the local declaration has the prototype itself, so in sequences 68 to 79 it
           matches the file-level type exactly. */
        extern i32 (*p68)(i32);
        i32 w6820 = p68(-5);
        expect(6820, w6820, -14);
    }
    {
        extern i32 (*p69)(i32);
        i32 w6920 = p69(-5);
        expect(6920, w6920, -14);
    }
    {
        extern i32 (*p70)(i32);
        i32 w7020 = p70(-5);
        expect(7020, w7020, -14);
    }
    {
        extern i32 (*p71)(i32);
        i32 w7120 = p71(-5);
        expect(7120, w7120, -14);
    }
    {
        extern i32 (*p72)(i32);
        i32 w7220 = p72(-5);
        /* The prototype comes first and the empty parentheses second, all within one block. The
           composite is formed with the earlier local declaration, and use 7230 fails if the later
           one simply replaces it. */
        extern i32 (*p72)();
        i32 w7230 = p72(-5);
        expect(7220, w7220, -14);
        expect(7230, w7230, -14);
    }
    {
        extern i32 (*p73)(i32);
        i32 w7320 = p73(-5);
        extern i32 (*p73)(i32);
        i32 w7330 = p73(-5);
        expect(7320, w7320, -14);
        expect(7330, w7330, -14);
    }
    {
        extern i32 (*p74)(i32);
        i32 w7420 = p74(-5);
        extern PF p74;
        i32 w7430 = p74(-5);
        expect(7420, w7420, -14);
        expect(7430, w7430, -14);
    }
}

/* Finishes the sequences with a block form in second place, 75 to 91, then returns to file-level
   pointers with p92. Sequences 84 to 86 carry their third stage here too. */
static void uses_2_3(void)
{
    {
        extern i32 (*p75)(i32);
        i32 w7520 = p75(-5);
        expect(7520, w7520, -14);
    }
    {
        extern i32 (*p76)(i32);
        i32 w7620 = p76(-5);
        expect(7620, w7620, -14);
    }
    {
        extern i32 (*p77)(i32);
        i32 w7720 = p77(-5);
        expect(7720, w7720, -14);
    }
    {
        extern i32 (*p78)(i32);
        i32 w7820 = p78(-5);
        expect(7820, w7820, -14);
    }
    {
        extern i32 (*p79)(i32);
        i32 w7920 = p79(-5);
        expect(7920, w7920, -14);
    }
    {
        /* The local declaration now goes through PF while the file-level one is written out. A
           typedef name inside a block still refers to the file-level typedef. */
        extern PF p80;
        i32 w8020 = p80(-5);
        expect(8020, w8020, -14);
    }
    {
        extern PF p81;
        i32 w8120 = p81(-5);
        expect(8120, w8120, -14);
    }
    {
        extern PF p82;
        i32 w8220 = p82(-5);
        expect(8220, w8220, -14);
    }
    {
        extern PF p83;
        i32 w8320 = p83(-5);
        expect(8320, w8320, -14);
    }
    {
        extern PF p84;
        i32 w8420 = p84(-5);
        /* The pointer type from PF meets empty parentheses in the same scope. The parameter list
           must stay, and PF must be unchanged for the blocks that follow. */
        extern i32 (*p84)();
        i32 w8430 = p84(-5);
        expect(8420, w8420, -14);
        expect(8430, w8430, -14);
    }
    {
        extern PF p85;
        i32 w8520 = p85(-5);
        extern i32 (*p85)(i32);
        i32 w8530 = p85(-5);
        expect(8520, w8520, -14);
        expect(8530, w8530, -14);
    }
    {
        extern PF p86;
        i32 w8620 = p86(-5);
        /* An exact repeat of a local extern. It is a redeclaration of one object, not a duplicate
           definition, and the two calls must agree. */
        extern PF p86;
        i32 w8630 = p86(-5);
        expect(8620, w8620, -14);
        expect(8630, w8630, -14);
    }
    {
        extern PF p87;
        i32 w8720 = p87(-5);
        expect(8720, w8720, -14);
    }
    {
        extern PF p88;
        i32 w8820 = p88(-5);
        expect(8820, w8820, -14);
    }
    {
        extern PF p89;
        i32 w8920 = p89(-5);
        expect(8920, w8920, -14);
    }
    {
        extern PF p90;
        i32 w9020 = p90(-5);
        expect(9020, w9020, -14);
    }
    {
        extern PF p91;
        i32 w9120 = p91(-5);
        expect(9120, w9120, -14);
    }
    /* Back to declarations at file level: p92 was tentatively defined twice, the second time with
       empty parentheses. */
    expect(9220, p92(-5), -14);
    expect(9320, p93(-5), -14);
    expect(9420, p94(-5), -14);
    expect(9520, p95(-5), -14);
    expect(9620, p96(-5), -14);
    expect(9720, p97(-5), -14);
    expect(9820, p98(-5), -14);
    expect(9920, p99(-5), -14);
    expect(10020, p100(-5), -14);
    expect(10120, p101(-5), -14);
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
}

/* Second stage for sequences 112 to 151, all with both declarations at file level, so no blocks
   are needed. */
static void uses_2_4(void)
{
    expect(11220, p112(-5), -14);
    expect(11320, p113(-5), -14);
    expect(11420, p114(-5), -14);
    expect(11520, p115(-5), -14);
    expect(11620, p116(-5), -14);
    expect(11720, p117(-5), -14);
    expect(11820, p118(-5), -14);
    expect(11920, p119(-5), -14);
    expect(12020, p120(-5), -14);
    expect(12120, p121(-5), -14);
    expect(12220, p122(-5), -14);
    expect(12320, p123(-5), -14);
    expect(12420, p124(-5), -14);
    expect(12520, p125(-5), -14);
    expect(12620, p126(-5), -14);
    expect(12720, p127(-5), -14);
    /* p128 to p137 were last defined with empty parentheses and an initialiser. These calls show
       that a definition, like a plain declaration, takes the parameter list from the earlier
       prototype. */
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

/* Second stage for sequences 152 to 191; all the pointers were first declared through PF, and the
   second form varies from group to group. */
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
    /* The latest declaration of p184 names PU. The plain -5 is still converted, as the composite
       with PF has the parameter. */
    expect(18420, p184(-5), -14);
    expect(18520, p185(-5), -14);
    expect(18620, p186(-5), -14);
    expect(18720, p187(-5), -14);
    expect(18820, p188(-5), -14);
    expect(18920, p189(-5), -14);
    expect(19020, p190(-5), -14);
    expect(19120, p191(-5), -14);
}

/* Ends the file-level group at p195 and goes on to the block forms of sequences 196 to 224, the
   counterparts of 56 to 84 with the typedef as first declaration. Sequences 200 to 202, 212 to 214
   and 224 also get their third check here. */
static void uses_2_6(void)
{
    expect(19220, p192(-5), -14);
    expect(19320, p193(-5), -14);
    expect(19420, p194(-5), -14);
    expect(19520, p195(-5), -14);
    {
        /* The visible file-level type comes from PF, and the local one has empty parentheses. The
           call relies on the outer parameter list being merged in. */
        extern i32 (*p196)();
        i32 w19620 = p196(-5);
        expect(19620, w19620, -14);
    }
    {
        extern i32 (*p197)();
        i32 w19720 = p197(-5);
        expect(19720, w19720, -14);
    }
    {
        extern i32 (*p198)();
        i32 w19820 = p198(-5);
        expect(19820, w19820, -14);
    }
    {
        extern i32 (*p199)();
        i32 w19920 = p199(-5);
        expect(19920, w19920, -14);
    }
    {
        extern i32 (*p200)();
        i32 w20020 = p200(-5);
        extern i32 (*p200)();
        i32 w20030 = p200(-5);
        expect(20020, w20020, -14);
        expect(20030, w20030, -14);
    }
    {
        extern i32 (*p201)();
        i32 w20120 = p201(-5);
        /* Three spellings of one type meet at this point: PF at file level, then () and (i32) in
           the block. Use 20130 is compiled from the composite of all three. */
        extern i32 (*p201)(i32);
        i32 w20130 = p201(-5);
        expect(20120, w20120, -14);
        expect(20130, w20130, -14);
    }
    {
        extern i32 (*p202)();
        i32 w20220 = p202(-5);
        extern PF p202;
        i32 w20230 = p202(-5);
        expect(20220, w20220, -14);
        expect(20230, w20230, -14);
    }
    {
        extern i32 (*p203)();
        i32 w20320 = p203(-5);
        expect(20320, w20320, -14);
    }
    {
        extern i32 (*p204)();
        i32 w20420 = p204(-5);
        expect(20420, w20420, -14);
    }
    {
        extern i32 (*p205)();
        i32 w20520 = p205(-5);
        expect(20520, w20520, -14);
    }
    {
        extern i32 (*p206)();
        i32 w20620 = p206(-5);
        expect(20620, w20620, -14);
    }
    {
        extern i32 (*p207)();
        i32 w20720 = p207(-5);
        expect(20720, w20720, -14);
    }
    {
        extern i32 (*p208)(i32);
        i32 w20820 = p208(-5);
        expect(20820, w20820, -14);
    }
    {
        extern i32 (*p209)(i32);
        i32 w20920 = p209(-5);
        expect(20920, w20920, -14);
    }
    {
        extern i32 (*p210)(i32);
        i32 w21020 = p210(-5);
        expect(21020, w21020, -14);
    }
    {
        extern i32 (*p211)(i32);
        i32 w21120 = p211(-5);
        expect(21120, w21120, -14);
    }
    {
        extern i32 (*p212)(i32);
        i32 w21220 = p212(-5);
        /* The parameter list is known from both the file level and the line above, and empty
           parentheses come last. Neither source may be lost. */
        extern i32 (*p212)();
        i32 w21230 = p212(-5);
        expect(21220, w21220, -14);
        expect(21230, w21230, -14);
    }
    {
        extern i32 (*p213)(i32);
        i32 w21320 = p213(-5);
        extern i32 (*p213)(i32);
        i32 w21330 = p213(-5);
        expect(21320, w21320, -14);
        expect(21330, w21330, -14);
    }
    {
        extern i32 (*p214)(i32);
        i32 w21420 = p214(-5);
        extern PF p214;
        i32 w21430 = p214(-5);
        expect(21420, w21420, -14);
        expect(21430, w21430, -14);
    }
    {
        extern i32 (*p215)(i32);
        i32 w21520 = p215(-5);
        expect(21520, w21520, -14);
    }
    {
        extern i32 (*p216)(i32);
        i32 w21620 = p216(-5);
        expect(21620, w21620, -14);
    }
    {
        extern i32 (*p217)(i32);
        i32 w21720 = p217(-5);
        expect(21720, w21720, -14);
    }
    {
        extern i32 (*p218)(i32);
        i32 w21820 = p218(-5);
        expect(21820, w21820, -14);
    }
    {
        extern i32 (*p219)(i32);
        i32 w21920 = p219(-5);
        expect(21920, w21920, -14);
    }
    {
        /* The block repeats the file-level type through the same typedef, so the composite is
           identical to both. */
        extern PF p220;
        i32 w22020 = p220(-5);
        expect(22020, w22020, -14);
    }
    {
        extern PF p221;
        i32 w22120 = p221(-5);
        expect(22120, w22120, -14);
    }
    {
        extern PF p222;
        i32 w22220 = p222(-5);
        expect(22220, w22220, -14);
    }
    {
        extern PF p223;
        i32 w22320 = p223(-5);
        expect(22320, w22320, -14);
    }
    {
        extern PF p224;
        i32 w22420 = p224(-5);
        extern i32 (*p224)();
        i32 w22430 = p224(-5);
        expect(22420, w22420, -14);
        expect(22430, w22430, -14);
    }
}

/* The rest of the second stage, from sequence 225 to 244. Sequences 225 and 226 end the pairs of
   block forms; the others have their third declaration at file level below. */
static void uses_2_7(void)
{
    {
        extern PF p225;
        i32 w22520 = p225(-5);
        /* A written-out prototype after the typedef in the same block; the compiler has to see
           them as one type or it would reject the redeclaration. */
        extern i32 (*p225)(i32);
        i32 w22530 = p225(-5);
        expect(22520, w22520, -14);
        expect(22530, w22530, -14);
    }
    {
        extern PF p226;
        i32 w22620 = p226(-5);
        extern PF p226;
        i32 w22630 = p226(-5);
        expect(22620, w22620, -14);
        expect(22630, w22630, -14);
    }
    {
        extern PF p227;
        i32 w22720 = p227(-5);
        expect(22720, w22720, -14);
    }
    {
        extern PF p228;
        i32 w22820 = p228(-5);
        expect(22820, w22820, -14);
    }
    {
        extern PF p229;
        i32 w22920 = p229(-5);
        expect(22920, w22920, -14);
    }
    {
        extern PF p230;
        i32 w23020 = p230(-5);
        expect(23020, w23020, -14);
    }
    {
        extern PF p231;
        i32 w23120 = p231(-5);
        expect(23120, w23120, -14);
    }
    /* These pointers have two file-level tentative definitions each, the first through PF and the
       second written out. */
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
    expect(24420, p244(-5), -14);
}

/* The third declarations begin. Missing numbers are sequences whose third form is a block extern:
   p2 to p4 are declared in uses_3_1, while p60 to p62 had both of their block forms in uses_2_2. */
extern PU p1;
/* With no initialiser, this is only a tentative definition, although p5 was defined with one
   above. It does not reset the pointer to null; the value triple stands. */
i32 (*p5)();
i32 (*p6)(i32);
PF p7;
/* Empty parentheses for the second time after a prototype. The composite is formed with the type
   built up so far, not with the previous line's spelling, so the parameter from the first
   declaration is still there. */
extern i32 (*p8)();
extern i32 (*p9)(i32);
extern PF p10;
extern PU p11;
i32 (*p15)();
i32 (*p16)(i32);
PF p17;
/* The initialiser of p18 arrives only with its third declaration. It counts from program start, so
   the earlier stages already call triple, and set_up has no line for p18 or p19. */
i32 (*p18)() = triple;
i32 (*p19)(i32) = triple;
extern i32 (*p20)();
extern i32 (*p21)(i32);
extern PF p22;
extern PU p23;
i32 (*p27)();
i32 (*p28)(i32);
PF p29;
i32 (*p30)() = triple;
i32 (*p31)(i32) = triple;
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
/* The file-level p56 is merged with its file-level predecessor; the extern inside uses_2_2 is out
   of scope here. All declarations of one object must still have compatible types, wherever they
   stand. */
extern i32 (*p56)();
extern i32 (*p57)(i32);
extern PF p58;
extern PU p59;
/* A tentative definition after a block extern of the same pointer. Both name the object that the
   first declaration introduced. */
i32 (*p63)();
i32 (*p64)(i32);
PF p65;
/* The definition comes last, after a tentative one and a block extern, and has empty parentheses;
   the prototype is still the one from the first declaration. */
i32 (*p66)() = triple;
i32 (*p67)(i32) = triple;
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
extern i32 (*p93)(i32);
extern PF p94;
extern PU p95;
i32 (*p99)();
i32 (*p100)(i32);
PF p101;
i32 (*p102)() = triple;
i32 (*p103)(i32) = triple;
extern i32 (*p104)();
extern i32 (*p105)(i32);
extern PF p106;
extern PU p107;
i32 (*p111)();
i32 (*p112)(i32);
PF p113;
i32 (*p114)() = triple;
i32 (*p115)(i32) = triple;
extern i32 (*p116)();
extern i32 (*p117)(i32);
extern PF p118;
extern PU p119;
i32 (*p123)();
i32 (*p124)(i32);
PF p125;
i32 (*p126)() = triple;
i32 (*p127)(i32) = triple;
/* p128 already has its initialiser, so what follows for sequences 128 to 147 is extern, block or
   tentative. A second initialiser would be a redefinition error. */
extern i32 (*p128)();
extern i32 (*p129)(i32);
extern PF p130;
extern PU p131;
i32 (*p135)();
i32 (*p136)(i32);
PF p137;
extern i32 (*p138)();
extern i32 (*p139)(i32);
extern PF p140;
extern PU p141;
i32 (*p145)();
i32 (*p146)(i32);
PF p147;
/* Third round for the pointers first declared through PF. The pattern repeats in steps of twelve
   sequences: four extern forms, three block forms, three tentative ones and two definitions, in
   that order. */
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
i32 (*p170)() = triple;
i32 (*p171)(i32) = triple;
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
extern i32 (*p196)();
extern i32 (*p197)(i32);
extern PF p198;
extern PU p199;
i32 (*p203)();
i32 (*p204)(i32);
PF p205;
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
extern i32 (*p232)();
extern i32 (*p233)(i32);
extern PF p234;
extern PU p235;
i32 (*p239)();
i32 (*p240)(i32);
PF p241;
i32 (*p242)() = triple;
i32 (*p243)(i32) = triple;
/* The last declaration of the file-level pointers. From here on their types are final, and each
   has an i32 parameter. */
extern i32 (*p244)();

/* Third stage, with numbers ending in 30. File-level forms are called directly; where the third
   form is a block extern, it is declared here just before its call. */
static void uses_3_1(void)
{
    /* p1 was last declared through PU. The prototype came from the second declaration, so it must
       have been carried over the third. */
    expect(130, p1(-5), -14);
    {
        /* The third declaration of sequence 2. It merges with a file-level type that is itself a
           composite of () and (i32), so the call still converts its argument. */
        extern i32 (*p2)();
        i32 w230 = p2(-5);
        expect(230, w230, -14);
    }
    {
        extern i32 (*p3)(i32);
        i32 w330 = p3(-5);
        expect(330, w330, -14);
    }
    {
        /* The typedef form in a block, for a pointer whose first declaration had no prototype and
           whose second supplied one. */
        extern PF p4;
        i32 w430 = p4(-5);
        expect(430, w430, -14);
    }
    /* Checks the value as well as the type: the tentative definition that follows the initialised
       one must leave p5 pointing at triple. */
    expect(530, p5(-5), -14);
    expect(630, p6(-5), -14);
    expect(730, p7(-5), -14);
    expect(830, p8(-5), -14);
    expect(930, p9(-5), -14);
    expect(1030, p10(-5), -14);
    expect(1130, p11(-5), -14);
    {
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
    expect(3430, p34(-5), -14);
    expect(3530, p35(-5), -14);
    {
        extern i32 (*p36)();
        i32 w3630 = p36(-5);
        expect(3630, w3630, -14);
    }
    {
        extern i32 (*p37)(i32);
        i32 w3730 = p37(-5);
        expect(3730, w3730, -14);
    }
    {
        extern PF p38;
        i32 w3830 = p38(-5);
        expect(3830, w3830, -14);
    }
    expect(3930, p39(-5), -14);
    expect(4030, p40(-5), -14);
}

/* Third stage for sequences 41 to 89. It goes from 59 to 63, from 71 to 75 and from 83 to 87,
   because the numbers between were checked in uses_2_2 and uses_2_3. */
static void uses_3_2(void)
{
    expect(4130, p41(-5), -14);
    expect(4230, p42(-5), -14);
    expect(4330, p43(-5), -14);
    expect(4430, p44(-5), -14);
    expect(4530, p45(-5), -14);
    expect(4630, p46(-5), -14);
    expect(4730, p47(-5), -14);
    {
        extern i32 (*p48)();
        i32 w4830 = p48(-5);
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
    expect(5130, p51(-5), -14);
    expect(5230, p52(-5), -14);
    expect(5330, p53(-5), -14);
    expect(5430, p54(-5), -14);
    expect(5530, p55(-5), -14);
    /* p56 had a local declaration in second place. Its type here comes from the two file-level
       declarations alone. */
    expect(5630, p56(-5), -14);
    expect(5730, p57(-5), -14);
    expect(5830, p58(-5), -14);
    expect(5930, p59(-5), -14);
    expect(6330, p63(-5), -14);
    expect(6430, p64(-5), -14);
    expect(6530, p65(-5), -14);
    expect(6630, p66(-5), -14);
    expect(6730, p67(-5), -14);
    expect(6830, p68(-5), -14);
    expect(6930, p69(-5), -14);
    expect(7030, p70(-5), -14);
    expect(7130, p71(-5), -14);
    expect(7530, p75(-5), -14);
    expect(7630, p76(-5), -14);
    expect(7730, p77(-5), -14);
    expect(7830, p78(-5), -14);
    expect(7930, p79(-5), -14);
    expect(8030, p80(-5), -14);
    expect(8130, p81(-5), -14);
    expect(8230, p82(-5), -14);
    expect(8330, p83(-5), -14);
    expect(8730, p87(-5), -14);
    expect(8830, p88(-5), -14);
    expect(8930, p89(-5), -14);
}

/* Third stage for sequences 90 to 129, with local blocks for 96 to 98, 108 to 110 and 120 to 122. */
static void uses_3_3(void)
{
    expect(9030, p90(-5), -14);
    expect(9130, p91(-5), -14);
    expect(9230, p92(-5), -14);
    expect(9330, p93(-5), -14);
    expect(9430, p94(-5), -14);
    expect(9530, p95(-5), -14);
    {
        /* Two tentative definitions stand at file level and the third form is local. The extern
           refers to that same pointer, so the value set_up stored is seen here. */
        extern i32 (*p96)();
        i32 w9630 = p96(-5);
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
    expect(9930, p99(-5), -14);
    expect(10030, p100(-5), -14);
    expect(10130, p101(-5), -14);
    expect(10230, p102(-5), -14);
    expect(10330, p103(-5), -14);
    expect(10430, p104(-5), -14);
    expect(10530, p105(-5), -14);
    expect(10630, p106(-5), -14);
    expect(10730, p107(-5), -14);
    {
        extern i32 (*p108)();
        i32 w10830 = p108(-5);
        expect(10830, w10830, -14);
    }
    {
        extern i32 (*p109)(i32);
        i32 w10930 = p109(-5);
        expect(10930, w10930, -14);
    }
    {
        extern PF p110;
        i32 w11030 = p110(-5);
        expect(11030, w11030, -14);
    }
    expect(11130, p111(-5), -14);
    expect(11230, p112(-5), -14);
    expect(11330, p113(-5), -14);
    expect(11430, p114(-5), -14);
    expect(11530, p115(-5), -14);
    expect(11630, p116(-5), -14);
    expect(11730, p117(-5), -14);
    expect(11830, p118(-5), -14);
    expect(11930, p119(-5), -14);
    {
        extern i32 (*p120)();
        i32 w12030 = p120(-5);
        expect(12030, w12030, -14);
    }
    {
        extern i32 (*p121)(i32);
        i32 w12130 = p121(-5);
        expect(12130, w12130, -14);
    }
    {
        extern PF p122;
        i32 w12230 = p122(-5);
        expect(12230, w12230, -14);
    }
    expect(12330, p123(-5), -14);
    expect(12430, p124(-5), -14);
    expect(12530, p125(-5), -14);
    expect(12630, p126(-5), -14);
    expect(12730, p127(-5), -14);
    expect(12830, p128(-5), -14);
    expect(12930, p129(-5), -14);
}

/* Third stage for sequences 130 to 169. Up to 147 the pointers were defined with an initialiser in
   second place; from 148 they rely on set_up, on a later initialiser or, as p158 does, on a
   definition among the third declarations. */
static void uses_3_4(void)
{
    expect(13030, p130(-5), -14);
    expect(13130, p131(-5), -14);
    {
        /* A local extern for a pointer already defined with an initialiser. It gives no new
           storage and leaves the value alone. */
        extern i32 (*p132)();
        i32 w13230 = p132(-5);
        expect(13230, w13230, -14);
    }
    {
        extern i32 (*p133)(i32);
        i32 w13330 = p133(-5);
        expect(13330, w13330, -14);
    }
    {
        extern PF p134;
        i32 w13430 = p134(-5);
        expect(13430, w13430, -14);
    }
    expect(13530, p135(-5), -14);
    expect(13630, p136(-5), -14);
    expect(13730, p137(-5), -14);
    expect(13830, p138(-5), -14);
    expect(13930, p139(-5), -14);
    expect(14030, p140(-5), -14);
    expect(14130, p141(-5), -14);
    {
        extern i32 (*p142)();
        i32 w14230 = p142(-5);
        expect(14230, w14230, -14);
    }
    {
        extern i32 (*p143)(i32);
        i32 w14330 = p143(-5);
        expect(14330, w14330, -14);
    }
    {
        extern PF p144;
        i32 w14430 = p144(-5);
        expect(14430, w14430, -14);
    }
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
    expect(16030, p160(-5), -14);
    expect(16130, p161(-5), -14);
    expect(16230, p162(-5), -14);
    expect(16330, p163(-5), -14);
    {
        extern i32 (*p164)();
        i32 w16430 = p164(-5);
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
    expect(16730, p167(-5), -14);
    expect(16830, p168(-5), -14);
    expect(16930, p169(-5), -14);
}

/* Third stage for sequences 170 to 215, leaving out 200 to 202 and 212 to 214, whose two block
   forms were checked in uses_2_6. */
static void uses_3_5(void)
{
    expect(17030, p170(-5), -14);
    expect(17130, p171(-5), -14);
    expect(17230, p172(-5), -14);
    expect(17330, p173(-5), -14);
    expect(17430, p174(-5), -14);
    expect(17530, p175(-5), -14);
    {
        extern i32 (*p176)();
        i32 w17630 = p176(-5);
        expect(17630, w17630, -14);
    }
    {
        extern i32 (*p177)(i32);
        i32 w17730 = p177(-5);
        expect(17730, w17730, -14);
    }
    {
        extern PF p178;
        i32 w17830 = p178(-5);
        expect(17830, w17830, -14);
    }
    expect(17930, p179(-5), -14);
    expect(18030, p180(-5), -14);
    expect(18130, p181(-5), -14);
    expect(18230, p182(-5), -14);
    expect(18330, p183(-5), -14);
    expect(18430, p184(-5), -14);
    expect(18530, p185(-5), -14);
    expect(18630, p186(-5), -14);
    expect(18730, p187(-5), -14);
    {
        extern i32 (*p188)();
        i32 w18830 = p188(-5);
        expect(18830, w18830, -14);
    }
    {
        extern i32 (*p189)(i32);
        i32 w18930 = p189(-5);
        expect(18930, w18930, -14);
    }
    {
        extern PF p190;
        i32 w19030 = p190(-5);
        expect(19030, w19030, -14);
    }
    expect(19130, p191(-5), -14);
    expect(19230, p192(-5), -14);
    expect(19330, p193(-5), -14);
    expect(19430, p194(-5), -14);
    expect(19530, p195(-5), -14);
    expect(19630, p196(-5), -14);
    expect(19730, p197(-5), -14);
    expect(19830, p198(-5), -14);
    expect(19930, p199(-5), -14);
    expect(20330, p203(-5), -14);
    expect(20430, p204(-5), -14);
    expect(20530, p205(-5), -14);
    expect(20630, p206(-5), -14);
    expect(20730, p207(-5), -14);
    expect(20830, p208(-5), -14);
    expect(20930, p209(-5), -14);
    expect(21030, p210(-5), -14);
    expect(21130, p211(-5), -14);
    expect(21530, p215(-5), -14);
}

/* The last uses function, from sequence 216 to 244. It passes over 224 to 226, which had their
   third check in uses_2_6 and uses_2_7. */
static void uses_3_6(void)
{
    expect(21630, p216(-5), -14);
    expect(21730, p217(-5), -14);
    expect(21830, p218(-5), -14);
    expect(21930, p219(-5), -14);
    expect(22030, p220(-5), -14);
    expect(22130, p221(-5), -14);
    expect(22230, p222(-5), -14);
    expect(22330, p223(-5), -14);
    expect(22730, p227(-5), -14);
    expect(22830, p228(-5), -14);
    expect(22930, p229(-5), -14);
    expect(23030, p230(-5), -14);
    expect(23130, p231(-5), -14);
    expect(23230, p232(-5), -14);
    expect(23330, p233(-5), -14);
    expect(23430, p234(-5), -14);
    expect(23530, p235(-5), -14);
    {
        extern i32 (*p236)();
        i32 w23630 = p236(-5);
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
    expect(23930, p239(-5), -14);
    expect(24030, p240(-5), -14);
    expect(24130, p241(-5), -14);
    expect(24230, p242(-5), -14);
    expect(24330, p243(-5), -14);
    /* Use 24430 tests p244 after PF, a written-out prototype and empty parentheses, in that order. */
    expect(24430, p244(-5), -14);
}

/* Fills the 181 pointers that no declaration initialises. Without it they would keep the null
   value of a tentative definition, and the first call through one would be undefined. A new
   sequence without a d form needs a line here; one with a d form already has its value. */
static void set_up(void)
{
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
    /* p18 and p19 are passed over because their third declarations are definitions with triple.
       The same gap of two returns every twelve numbers in this part. */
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
    p92 = triple;
    p93 = triple;
    p94 = triple;
    p95 = triple;
    p96 = triple;
    p97 = triple;
    p98 = triple;
    p99 = triple;
    p100 = triple;
    p101 = triple;
    p104 = triple;
    p105 = triple;
    p106 = triple;
    p107 = triple;
    p108 = triple;
    p109 = triple;
    p110 = triple;
    p111 = triple;
    p112 = triple;
    p113 = triple;
    p116 = triple;
    p117 = triple;
    p118 = triple;
    p119 = triple;
    p120 = triple;
    p121 = triple;
    p122 = triple;
    p123 = triple;
    p124 = triple;
    p125 = triple;
    /* The jump from p125 to p148 covers p126 and p127, defined in third place, and p128 to p147,
       defined in second place. */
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
    /* These pointers have a block extern as second declaration. The assignment goes to the
       file-level object, which is what the externs inside the uses_2 functions refer to. */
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
    p229 = triple;
    p232 = triple;
    p233 = triple;
    p234 = triple;
    p235 = triple;
    p236 = triple;
    p237 = triple;
    p238 = triple;
    p239 = triple;
    p240 = triple;
    p241 = triple;
    p244 = triple;
}

/* Runs the stages in the order of the text. The order of the uses functions among themselves does
   not matter, as they change only the two counters, but set_up has to come before them. The return
   value is 0 in each case, so the result is read from the counts shown. */
int main(void)
{
    /* Must come first: uses_1_1 already calls through p8, which is null until this has run. */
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
    /* Shown along with the failures, because zero failures mean little unless the expected number
       of checks was made. */
    show("checks", checks);
    show("failures", failures);
    return 0;
}
