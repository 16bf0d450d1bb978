/* Every sequence of two and three declarations of a function pointer (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 1: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

/* Checks that a C compiler gives a function pointer the right type after each of its
   redeclarations, by calling it at that point and comparing the result. File-level declarations
   alternate with functions that call the pointers: uses_1, uses_2 and uses_3 functions follow the
   first, second and third declarations, so their place in the text decides which type they see. A
   closing run of definitions gives storage to pointers that were only declared extern. At run time
   main calls set_up first, because most pointers start out null, then the uses, whose results go
   to expect and its two counters. */
typedef i32 FT(i32);
typedef i32 FU();
/* A call through this type converts its argument to i32, so a bare int such as -5 can be passed.
   Declaring a pointer with this typedef has to count the same as writing i32 (*p)(i32) out, and
   sequences mix both spellings for one pointer. */
typedef i32 (*PF)(i32);
/* Before C23, where empty parentheses came to mean (void), this type says nothing about
   parameters. A caller gets only the default promotions and must pass an argument that is already
   an i32. It is still compatible with PF, since the promotions leave i32 unchanged, and that is
   what lets one pointer be declared both ways. */
typedef i32 (*PU)();
typedef char A4[4];
typedef char AU[];
typedef char R3[3];

/* Goes up once per expect call. A full run gives 694: 278 first uses, 278 second uses and 138
   third uses, as the sequences from 141 on have three declarations. A smaller total means that
   some uses did not run. */
static i16 checks;
/* Goes up at most once per check, so it cannot exceed checks while every use goes through expect. */
static i16 failures;

/* Every pointer here ends up holding this function, so one argument and one answer serve for all
   the calls: -5 * 3 + 1 is -14. The negative argument matters, because its upper half is not zero.
   If only the low 16 bits arrived and the rest read as zero, x would be 65531 and the result
   196594. */
static i32 triple(i32 x)
{
    return x * 3 + 1;
}

static i32 (*table[2])(i32) = {triple, triple};
static char row[3] = {1, 2, 3};

/* A use whose value is not the one wanted prints its number and the value. */
static void expect(i16 use, i32 got, i32 want)
{
    /* Counted before the comparison, so the total covers passes and failures alike. The call under
       test has already finished in the caller, and one that crashed would not be counted at all. */
    checks++;
    if (got != want) {
        failures++;
        /* A use number is the sequence times 100 plus the step times 10, so 19430 means sequence
           194 after its third declaration. The largest one here is 27830, which fits in i16; the
           scheme runs out at sequence 328, whose first use would be 32810, above 32767. */
        show("wrong use", use);
        /* Hexadecimal keeps the two halves of the value apart. The wanted -14 is FFFFFFF2 in 32
           bits, while an argument that lost its upper half to zeros gives 2FFF2. */
        show_hex32("value", (u32)got);
    }
}

/* 1: N N */
extern i32 (*p1)();
/* 2: N P */
extern i32 (*p2)();
/* 3: N T */
extern i32 (*p3)();
/* 4: N U */
extern i32 (*p4)();
/* 5: N bN */
extern i32 (*p5)();
/* 6: N bP */
extern i32 (*p6)();
/* 7: N bT */
extern i32 (*p7)();
/* 8: N tN */
extern i32 (*p8)();
/* 9: N tP */
extern i32 (*p9)();
/* 10: N tT */
extern i32 (*p10)();
/* 11: N dN */
extern i32 (*p11)();
/* 12: N dP */
extern i32 (*p12)();
/* 13: P N */
extern i32 (*p13)(i32);
/* 14: P P */
extern i32 (*p14)(i32);
/* 15: P T */
extern i32 (*p15)(i32);
/* 16: P U */
extern i32 (*p16)(i32);
/* 17: P bN */
extern i32 (*p17)(i32);
/* 18: P bP */
extern i32 (*p18)(i32);
/* 19: P bT */
extern i32 (*p19)(i32);
/* 20: P tN */
extern i32 (*p20)(i32);
/* 21: P tP */
extern i32 (*p21)(i32);
/* 22: P tT */
extern i32 (*p22)(i32);
/* 23: P dN */
extern i32 (*p23)(i32);
/* 24: P dP */
extern i32 (*p24)(i32);
/* 25: T N */
extern PF p25;
/* 26: T P */
extern PF p26;
/* 27: T T */
extern PF p27;
/* 28: T U */
extern PF p28;
/* 29: T bN */
extern PF p29;
/* 30: T bP */
extern PF p30;
/* 31: T bT */
extern PF p31;
/* 32: T tN */
extern PF p32;
/* 33: T tP */
extern PF p33;
/* 34: T tT */
extern PF p34;
/* 35: T dN */
extern PF p35;
/* 36: T dP */
extern PF p36;
/* 37: U N */
extern PU p37;
/* 38: U P */
extern PU p38;
/* 39: U T */
extern PU p39;
/* 40: U U */
extern PU p40;
/* 41: U bN */
extern PU p41;
/* 42: U bP */
extern PU p42;
/* 43: U bT */
extern PU p43;
/* 44: U tN */
extern PU p44;
/* 45: U tP */
extern PU p45;
/* 46: U tT */
extern PU p46;
/* 47: U dN */
extern PU p47;
/* 48: U dP */
extern PU p48;
/* 85: tN N */
i32 (*p85)();
/* 86: tN P */
i32 (*p86)();
/* 87: tN T */
i32 (*p87)();
/* 88: tN U */
i32 (*p88)();
/* 89: tN bN */
i32 (*p89)();
/* 90: tN bP */
i32 (*p90)();
/* 91: tN bT */
i32 (*p91)();
/* 92: tN tN */
i32 (*p92)();
/* 93: tN tP */
i32 (*p93)();
/* 94: tN tT */
i32 (*p94)();
/* 95: tN dN */
i32 (*p95)();
/* 96: tN dP */
i32 (*p96)();
/* 97: tP N */
i32 (*p97)(i32);
/* 98: tP P */
i32 (*p98)(i32);
/* 99: tP T */
i32 (*p99)(i32);
/* 100: tP U */
i32 (*p100)(i32);
/* 101: tP bN */
i32 (*p101)(i32);
/* 102: tP bP */
i32 (*p102)(i32);
/* 103: tP bT */
i32 (*p103)(i32);
/* 104: tP tN */
i32 (*p104)(i32);
/* 105: tP tP */
i32 (*p105)(i32);
/* 106: tP tT */
i32 (*p106)(i32);
/* 107: tP dN */
i32 (*p107)(i32);
/* 108: tP dP */
i32 (*p108)(i32);
/* 109: tT N */
PF p109;
/* 110: tT P */
PF p110;
/* 111: tT T */
PF p111;
/* 112: tT U */
PF p112;
/* 113: tT bN */
PF p113;
/* 114: tT bP */
PF p114;
/* 115: tT bT */
PF p115;
/* 116: tT tN */
PF p116;
/* 117: tT tP */
PF p117;
/* 118: tT tT */
PF p118;
/* 119: tT dN */
PF p119;
/* 120: tT dP */
PF p120;
/* 121: dN N */
i32 (*p121)() = triple;
/* 122: dN P */
i32 (*p122)() = triple;
/* 123: dN T */
i32 (*p123)() = triple;
/* 124: dN U */
i32 (*p124)() = triple;
/* 125: dN bN */
i32 (*p125)() = triple;
/* 126: dN bP */
i32 (*p126)() = triple;
/* 127: dN bT */
i32 (*p127)() = triple;
/* 128: dN tN */
i32 (*p128)() = triple;
/* 129: dN tP */
i32 (*p129)() = triple;
/* 130: dN tT */
i32 (*p130)() = triple;
/* 131: dP N */
i32 (*p131)(i32) = triple;
/* 132: dP P */
i32 (*p132)(i32) = triple;
/* 133: dP T */
i32 (*p133)(i32) = triple;
/* 134: dP U */
i32 (*p134)(i32) = triple;
/* 135: dP bN */
i32 (*p135)(i32) = triple;
/* 136: dP bP */
i32 (*p136)(i32) = triple;
/* 137: dP bT */
i32 (*p137)(i32) = triple;
/* 138: dP tN */
i32 (*p138)(i32) = triple;
/* 139: dP tP */
i32 (*p139)(i32) = triple;
/* 140: dP tT */
i32 (*p140)(i32) = triple;
/* 141: N N N */
extern i32 (*p141)();
/* 142: N N P */
extern i32 (*p142)();
/* 143: N N T */
extern i32 (*p143)();
/* 144: N N U */
extern i32 (*p144)();
/* 145: N N bN */
extern i32 (*p145)();
/* 146: N N bP */
extern i32 (*p146)();
/* 147: N N bT */
extern i32 (*p147)();
/* 148: N N tN */
extern i32 (*p148)();
/* 149: N N tP */
extern i32 (*p149)();
/* 150: N N tT */
extern i32 (*p150)();
/* 151: N N dN */
extern i32 (*p151)();
/* 152: N N dP */
extern i32 (*p152)();
/* 153: N P N */
extern i32 (*p153)();
/* 154: N P P */
extern i32 (*p154)();
/* 155: N P T */
extern i32 (*p155)();
/* 156: N P U */
extern i32 (*p156)();
/* 157: N P bN */
extern i32 (*p157)();
/* 158: N P bP */
extern i32 (*p158)();
/* 159: N P bT */
extern i32 (*p159)();
/* 160: N P tN */
extern i32 (*p160)();
/* 161: N P tP */
extern i32 (*p161)();
/* 162: N P tT */
extern i32 (*p162)();
/* 163: N P dN */
extern i32 (*p163)();
/* 164: N P dP */
extern i32 (*p164)();
/* 165: N T N */
extern i32 (*p165)();
/* 166: N T P */
extern i32 (*p166)();
/* 167: N T T */
extern i32 (*p167)();
/* 168: N T U */
extern i32 (*p168)();
/* 169: N T bN */
extern i32 (*p169)();
/* 170: N T bP */
extern i32 (*p170)();
/* 171: N T bT */
extern i32 (*p171)();
/* 172: N T tN */
extern i32 (*p172)();
/* 173: N T tP */
extern i32 (*p173)();
/* 174: N T tT */
extern i32 (*p174)();
/* 175: N T dN */
extern i32 (*p175)();
/* 176: N T dP */
extern i32 (*p176)();
/* 177: N U N */
extern i32 (*p177)();
/* 178: N U P */
extern i32 (*p178)();
/* 179: N U T */
extern i32 (*p179)();
/* 180: N U U */
extern i32 (*p180)();
/* 181: N U bN */
extern i32 (*p181)();
/* 182: N U bP */
extern i32 (*p182)();
/* 183: N U bT */
extern i32 (*p183)();
/* 184: N U tN */
extern i32 (*p184)();
/* 185: N U tP */
extern i32 (*p185)();
/* 186: N U tT */
extern i32 (*p186)();
/* 187: N U dN */
extern i32 (*p187)();
/* 188: N U dP */
extern i32 (*p188)();
/* 189: N bN N */
extern i32 (*p189)();
/* 190: N bN P */
extern i32 (*p190)();
/* 191: N bN T */
extern i32 (*p191)();
/* 192: N bN U */
extern i32 (*p192)();
/* 193: N bN bN */
extern i32 (*p193)();
/* 194: N bN bP */
extern i32 (*p194)();
/* 195: N bN bT */
extern i32 (*p195)();
/* 196: N bN tN */
extern i32 (*p196)();
/* 197: N bN tP */
extern i32 (*p197)();
/* 198: N bN tT */
extern i32 (*p198)();
/* 199: N bN dN */
extern i32 (*p199)();
/* 200: N bN dP */
extern i32 (*p200)();
/* 201: N bP N */
extern i32 (*p201)();
/* 202: N bP P */
extern i32 (*p202)();
/* 203: N bP T */
extern i32 (*p203)();
/* 204: N bP U */
extern i32 (*p204)();
/* 205: N bP bN */
extern i32 (*p205)();
/* 206: N bP bP */
extern i32 (*p206)();
/* 207: N bP bT */
extern i32 (*p207)();
/* 208: N bP tN */
extern i32 (*p208)();
/* 209: N bP tP */
extern i32 (*p209)();
/* 210: N bP tT */
extern i32 (*p210)();
/* 211: N bP dN */
extern i32 (*p211)();
/* 212: N bP dP */
extern i32 (*p212)();
/* 213: N bT N */
extern i32 (*p213)();
/* 214: N bT P */
extern i32 (*p214)();
/* 215: N bT T */
extern i32 (*p215)();
/* 216: N bT U */
extern i32 (*p216)();
/* 217: N bT bN */
extern i32 (*p217)();
/* 218: N bT bP */
extern i32 (*p218)();
/* 219: N bT bT */
extern i32 (*p219)();
/* 220: N bT tN */
extern i32 (*p220)();
/* 221: N bT tP */
extern i32 (*p221)();
/* 222: N bT tT */
extern i32 (*p222)();
/* 223: N bT dN */
extern i32 (*p223)();
/* 224: N bT dP */
extern i32 (*p224)();
/* 225: N tN N */
extern i32 (*p225)();
/* 226: N tN P */
extern i32 (*p226)();
/* 227: N tN T */
extern i32 (*p227)();
/* 228: N tN U */
extern i32 (*p228)();
/* 229: N tN bN */
extern i32 (*p229)();
/* 230: N tN bP */
extern i32 (*p230)();
/* 231: N tN bT */
extern i32 (*p231)();
/* 232: N tN tN */
extern i32 (*p232)();
/* 233: N tN tP */
extern i32 (*p233)();
/* 234: N tN tT */
extern i32 (*p234)();
/* 235: N tN dN */
extern i32 (*p235)();
/* 236: N tN dP */
extern i32 (*p236)();
/* 237: N tP N */
extern i32 (*p237)();
/* 238: N tP P */
extern i32 (*p238)();
/* 239: N tP T */
extern i32 (*p239)();
/* 240: N tP U */
extern i32 (*p240)();
/* 241: N tP bN */
extern i32 (*p241)();
/* 242: N tP bP */
extern i32 (*p242)();
/* 243: N tP bT */
extern i32 (*p243)();
/* 244: N tP tN */
extern i32 (*p244)();
/* 245: N tP tP */
extern i32 (*p245)();
/* 246: N tP tT */
extern i32 (*p246)();
/* 247: N tP dN */
extern i32 (*p247)();
/* 248: N tP dP */
extern i32 (*p248)();
/* 249: N tT N */
extern i32 (*p249)();
/* 250: N tT P */
extern i32 (*p250)();
/* 251: N tT T */
extern i32 (*p251)();
/* 252: N tT U */
extern i32 (*p252)();
/* 253: N tT bN */
extern i32 (*p253)();
/* 254: N tT bP */
extern i32 (*p254)();
/* 255: N tT bT */
extern i32 (*p255)();
/* 256: N tT tN */
extern i32 (*p256)();
/* 257: N tT tP */
extern i32 (*p257)();
/* 258: N tT tT */
extern i32 (*p258)();
/* 259: N tT dN */
extern i32 (*p259)();
/* 260: N tT dP */
extern i32 (*p260)();
/* 261: N dN N */
extern i32 (*p261)();
/* 262: N dN P */
extern i32 (*p262)();
/* 263: N dN T */
extern i32 (*p263)();
/* 264: N dN U */
extern i32 (*p264)();
/* 265: N dN bN */
extern i32 (*p265)();
/* 266: N dN bP */
extern i32 (*p266)();
/* 267: N dN bT */
extern i32 (*p267)();
/* 268: N dN tN */
extern i32 (*p268)();
/* 269: N dN tP */
extern i32 (*p269)();
/* 270: N dN tT */
extern i32 (*p270)();
/* 271: N dP N */
extern i32 (*p271)();
/* 272: N dP P */
extern i32 (*p272)();
/* 273: N dP T */
extern i32 (*p273)();
/* 274: N dP U */
extern i32 (*p274)();
/* 275: N dP bN */
extern i32 (*p275)();
/* 276: N dP bP */
extern i32 (*p276)();
/* 277: N dP bT */
extern i32 (*p277)();
/* 278: N dP tN */
extern i32 (*p278)();

/* First uses of sequences 1 to 40. In the headings above, N goes with empty parentheses, P with a
   written (i32), T with PF and U with PU; a leading b marks an extern inside a block, t a
   file-level declaration with neither extern nor initialiser, and d one with an initialiser. Only
   the first form of each sequence has been seen by this point, so that form alone decides how the
   argument is written. */
static void uses_1_1(void)
{
    /* No prototype is in scope for p1, so the cast is what makes the argument an i32. A bare -5
       would travel as an int, and where int is 16 bits triple would read an argument of the wrong
       size. */
    expect(110, p1((i32)-5), -14);
    expect(210, p2((i32)-5), -14);
    expect(310, p3((i32)-5), -14);
    expect(410, p4((i32)-5), -14);
    expect(510, p5((i32)-5), -14);
    expect(610, p6((i32)-5), -14);
    expect(710, p7((i32)-5), -14);
    expect(810, p8((i32)-5), -14);
    expect(910, p9((i32)-5), -14);
    expect(1010, p10((i32)-5), -14);
    expect(1110, p11((i32)-5), -14);
    expect(1210, p12((i32)-5), -14);
    /* From sequence 13 on the first form carries the prototype and the argument is a bare -5. The
       conversion to i32 is now the compiler's work, so the call fails to give -14 if the prototype
       was lost and int is narrower than i32. */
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
    /* Here the prototype is reached only through the typedef PF, and the bare argument checks that
       it counts as much as a written one. */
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
    /* The cast returns because PU, though a typedef, carries no parameter types. */
    expect(3710, p37((i32)-5), -14);
    expect(3810, p38((i32)-5), -14);
    expect(3910, p39((i32)-5), -14);
    expect(4010, p40((i32)-5), -14);
}

/* First uses of sequences 41 to 74. From 49 on the first form is an extern inside a block, and no
   file-level declaration of those pointers exists yet at this point in the text. Each block
   therefore has to declare the pointer before calling it. */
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
    /* 49: bN N */
    {
        /* The name has external linkage, so this refers to the same object that a file-level
           definition further down provides. The declaration's scope ends at the closing brace, and
           so does the type it gives: the later file-level declarations of p49 start afresh. */
        extern i32 (*p49)();
        /* The call sits in an initialiser and the check comes afterwards. That keeps declarations
           ahead of statements, as C89 asks, even in blocks such as the one for sequence 53, where
           a second extern follows the first call. */
        i32 w4910 = p49((i32)-5);
        expect(4910, w4910, -14);
    }
    /* 50: bN P */
    {
        extern i32 (*p50)();
        i32 w5010 = p50((i32)-5);
        expect(5010, w5010, -14);
    }
    /* 51: bN T */
    {
        extern i32 (*p51)();
        i32 w5110 = p51((i32)-5);
        expect(5110, w5110, -14);
    }
    /* 52: bN U */
    {
        extern i32 (*p52)();
        i32 w5210 = p52((i32)-5);
        expect(5210, w5210, -14);
    }
    /* 53: bN bN */
    {
        extern i32 (*p53)();
        i32 w5310 = p53((i32)-5);
        /* Repeating an extern name in one block is allowed because it has linkage. Neither
           declaration of p53 has a prototype, so their composite has none and the second call
           still needs its cast. */
        extern i32 (*p53)();
        i32 w5320 = p53((i32)-5);
        expect(5310, w5310, -14);
        expect(5320, w5320, -14);
    }
    /* 54: bN bP */
    {
        extern i32 (*p54)();
        i32 w5410 = p54((i32)-5);
        /* From this line on p54 has the prototype, so w5420 can pass a bare -5 where w5410 needed
           the cast. The order of the four declarations is the test: with this one moved up, the
           first call would no longer run without a prototype. */
        extern i32 (*p54)(i32);
        i32 w5420 = p54(-5);
        expect(5410, w5410, -14);
        expect(5420, w5420, -14);
    }
    /* 55: bN bT */
    {
        extern i32 (*p55)();
        i32 w5510 = p55((i32)-5);
        /* As in sequence 54, but the prototype arrives through the typedef, so the composite has
           to look through PF. */
        extern PF p55;
        i32 w5520 = p55(-5);
        expect(5510, w5510, -14);
        expect(5520, w5520, -14);
    }
    /* 56: bN tN */
    {
        extern i32 (*p56)();
        i32 w5610 = p56((i32)-5);
        expect(5610, w5610, -14);
    }
    /* 57: bN tP */
    {
        extern i32 (*p57)();
        i32 w5710 = p57((i32)-5);
        expect(5710, w5710, -14);
    }
    /* 58: bN tT */
    {
        extern i32 (*p58)();
        i32 w5810 = p58((i32)-5);
        expect(5810, w5810, -14);
    }
    /* 59: bN dN */
    {
        /* The second half of this sequence is a file-level definition with an initialiser, found
           below the uses_1 functions. Static initialisers take effect before main starts, so p59
           already holds triple here although set_up does not assign it. */
        extern i32 (*p59)();
        i32 w5910 = p59((i32)-5);
        expect(5910, w5910, -14);
    }
    /* 60: bN dP */
    {
        extern i32 (*p60)();
        i32 w6010 = p60((i32)-5);
        expect(6010, w6010, -14);
    }
    /* 61: bP N */
    {
        extern i32 (*p61)(i32);
        i32 w6110 = p61(-5);
        expect(6110, w6110, -14);
    }
    /* 62: bP P */
    {
        extern i32 (*p62)(i32);
        i32 w6210 = p62(-5);
        expect(6210, w6210, -14);
    }
    /* 63: bP T */
    {
        extern i32 (*p63)(i32);
        i32 w6310 = p63(-5);
        expect(6310, w6310, -14);
    }
    /* 64: bP U */
    {
        extern i32 (*p64)(i32);
        i32 w6410 = p64(-5);
        expect(6410, w6410, -14);
    }
    /* 65: bP bN */
    {
        extern i32 (*p65)(i32);
        i32 w6510 = p65(-5);
        /* Empty parentheses add nothing and must take nothing away. The composite with the earlier
           (i32) keeps the prototype, which is why the call after this line still passes a bare -5. */
        extern i32 (*p65)();
        i32 w6520 = p65(-5);
        expect(6510, w6510, -14);
        expect(6520, w6520, -14);
    }
    /* 66: bP bP */
    {
        extern i32 (*p66)(i32);
        i32 w6610 = p66(-5);
        extern i32 (*p66)(i32);
        i32 w6620 = p66(-5);
        expect(6610, w6610, -14);
        expect(6620, w6620, -14);
    }
    /* 67: bP bT */
    {
        extern i32 (*p67)(i32);
        i32 w6710 = p67(-5);
        /* Both declarations have the same parameter list, one written out and one from PF, so the
           type stays as it was and both calls use the bare argument. */
        extern PF p67;
        i32 w6720 = p67(-5);
        expect(6710, w6710, -14);
        expect(6720, w6720, -14);
    }
    /* 68: bP tN */
    {
        extern i32 (*p68)(i32);
        i32 w6810 = p68(-5);
        expect(6810, w6810, -14);
    }
    /* 69: bP tP */
    {
        extern i32 (*p69)(i32);
        i32 w6910 = p69(-5);
        expect(6910, w6910, -14);
    }
    /* 70: bP tT */
    {
        extern i32 (*p70)(i32);
        i32 w7010 = p70(-5);
        expect(7010, w7010, -14);
    }
    /* 71: bP dN */
    {
        extern i32 (*p71)(i32);
        i32 w7110 = p71(-5);
        expect(7110, w7110, -14);
    }
    /* 72: bP dP */
    {
        extern i32 (*p72)(i32);
        i32 w7210 = p72(-5);
        expect(7210, w7210, -14);
    }
    /* 73: bT N */
    {
        extern PF p73;
        i32 w7310 = p73(-5);
        expect(7310, w7310, -14);
    }
    /* 74: bT P */
    {
        extern PF p74;
        i32 w7410 = p74(-5);
        expect(7410, w7410, -14);
    }
    /* 75: bT T */
}

/* First uses of sequences 75 to 111. The heading for 75 is the last line of the previous function,
   because the functions are cut after forty checks and not at a heading; its block is the first
   one here. Sequences up to 84 still declare their pointer in a block, and from 85 on the
   file-level declarations are tentative definitions. */
static void uses_1_3(void)
{
    {
        extern PF p75;
        i32 w7510 = p75(-5);
        expect(7510, w7510, -14);
    }
    /* 76: bT U */
    {
        extern PF p76;
        i32 w7610 = p76(-5);
        expect(7610, w7610, -14);
    }
    /* 77: bT bN */
    {
        extern PF p77;
        i32 w7710 = p77(-5);
        /* The prototype that came in through PF has to survive this unprototyped redeclaration,
           just as the written one does in sequence 65. */
        extern i32 (*p77)();
        i32 w7720 = p77(-5);
        expect(7710, w7710, -14);
        expect(7720, w7720, -14);
    }
    /* 78: bT bP */
    {
        extern PF p78;
        i32 w7810 = p78(-5);
        extern i32 (*p78)(i32);
        i32 w7820 = p78(-5);
        expect(7810, w7810, -14);
        expect(7820, w7820, -14);
    }
    /* 79: bT bT */
    {
        extern PF p79;
        i32 w7910 = p79(-5);
        /* A second identical typedef declaration leaves the type unchanged. Its two calls differ
           only in which declaration directly precedes them. */
        extern PF p79;
        i32 w7920 = p79(-5);
        expect(7910, w7910, -14);
        expect(7920, w7920, -14);
    }
    /* 80: bT tN */
    {
        extern PF p80;
        i32 w8010 = p80(-5);
        expect(8010, w8010, -14);
    }
    /* 81: bT tP */
    {
        extern PF p81;
        i32 w8110 = p81(-5);
        expect(8110, w8110, -14);
    }
    /* 82: bT tT */
    {
        extern PF p82;
        i32 w8210 = p82(-5);
        expect(8210, w8210, -14);
    }
    /* 83: bT dN */
    {
        extern PF p83;
        i32 w8310 = p83(-5);
        expect(8310, w8310, -14);
    }
    /* 84: bT dP */
    {
        extern PF p84;
        i32 w8410 = p84(-5);
        expect(8410, w8410, -14);
    }
    /* p85 is declared without extern or initialiser, which gives it storage filled with zero, so
       it is null until set_up runs. The same goes for the pointers up to p94, while p95 and p96
       get an initialiser from their second declaration. */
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
    /* A tentative definition supplies the type as fully as an extern declaration does, so the
       (i32) on p97 is enough for the bare argument. */
    expect(9710, p97(-5), -14);
    expect(9810, p98(-5), -14);
    expect(9910, p99(-5), -14);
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
}

/* First uses of sequences 112 to 151. They cross from tentative definitions to initialised ones at
   121, and from pairs to sequences of three declarations at 141. */
static void uses_1_4(void)
{
    expect(11210, p112(-5), -14);
    expect(11310, p113(-5), -14);
    expect(11410, p114(-5), -14);
    expect(11510, p115(-5), -14);
    expect(11610, p116(-5), -14);
    expect(11710, p117(-5), -14);
    expect(11810, p118(-5), -14);
    expect(11910, p119(-5), -14);
    expect(12010, p120(-5), -14);
    /* p121 to p140 are defined with triple as their initialiser and are missing from set_up, so
       these calls also check the static initialisation. For p121 to p130 the address of a
       prototyped function goes into an unprototyped pointer, which needs no cast because the types
       are compatible. */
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
    /* From here to 278 every sequence starts with an extern declaration with empty parentheses, so
       the remaining first uses all carry the cast. */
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
}

/* First uses of sequences 152 to 191. These pointers have identical first declarations, yet each
   is called, because the result separates the steps: if 15310 passes and 15320 fails, the trouble
   came in with the second declaration of p153. */
static void uses_1_5(void)
{
    expect(15210, p152((i32)-5), -14);
    expect(15310, p153((i32)-5), -14);
    expect(15410, p154((i32)-5), -14);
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
}

/* First uses of sequences 192 to 231. Those from 201 to 224 get a prototype in their second step,
   but only inside blocks in uses_2_5 and uses_2_6, so nothing of it may show here and the cast is
   needed. */
static void uses_1_6(void)
{
    expect(19210, p192((i32)-5), -14);
    expect(19310, p193((i32)-5), -14);
    expect(19410, p194((i32)-5), -14);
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
}

/* First uses of sequences 232 to 271. The second declarations of p237 to p260 bring a prototype,
   but they stand further down in the text and have no effect on how these calls are compiled. */
static void uses_1_7(void)
{
    expect(23210, p232((i32)-5), -14);
    expect(23310, p233((i32)-5), -14);
    expect(23410, p234((i32)-5), -14);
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
    expect(24510, p245((i32)-5), -14);
    expect(24610, p246((i32)-5), -14);
    expect(24710, p247((i32)-5), -14);
    expect(24810, p248((i32)-5), -14);
    expect(24910, p249((i32)-5), -14);
    expect(25010, p250((i32)-5), -14);
    expect(25110, p251((i32)-5), -14);
    expect(25210, p252((i32)-5), -14);
    expect(25310, p253((i32)-5), -14);
    expect(25410, p254((i32)-5), -14);
    expect(25510, p255((i32)-5), -14);
    expect(25610, p256((i32)-5), -14);
    expect(25710, p257((i32)-5), -14);
    expect(25810, p258((i32)-5), -14);
    expect(25910, p259((i32)-5), -14);
    expect(26010, p260((i32)-5), -14);
    /* p261 and the pointers after it are initialised by their second declaration, below this
       function. At compile time only the extern is known here, while at run time the value is
       already in place. */
    expect(26110, p261((i32)-5), -14);
    expect(26210, p262((i32)-5), -14);
    expect(26310, p263((i32)-5), -14);
    expect(26410, p264((i32)-5), -14);
    expect(26510, p265((i32)-5), -14);
    expect(26610, p266((i32)-5), -14);
    expect(26710, p267((i32)-5), -14);
    expect(26810, p268((i32)-5), -14);
    expect(26910, p269((i32)-5), -14);
    expect(27010, p270((i32)-5), -14);
    expect(27110, p271((i32)-5), -14);
}

/* First uses of the last seven sequences, 272 to 278. A new first use has to stay above the
   declarations that follow this function, since from there on the pointers have their second type. */
static void uses_1_8(void)
{
    expect(27210, p272((i32)-5), -14);
    expect(27310, p273((i32)-5), -14);
    expect(27410, p274((i32)-5), -14);
    expect(27510, p275((i32)-5), -14);
    expect(27610, p276((i32)-5), -14);
    expect(27710, p277((i32)-5), -14);
    expect(27810, p278((i32)-5), -14);
}

/* Second declarations, in the order of the sequence numbers. They must stay between the uses_1 and
   uses_2 functions, as moving one changes the type that some calls are compiled with. Numbers
   missing from the run, such as 5 to 7 and 189 to 224, have a block extern as their second form
   and get it inside a function. */
extern i32 (*p1)();
/* p2 had empty parentheses so far and gains the prototype here. Use 210 above therefore casts its
   argument and use 220 below does not. */
extern i32 (*p2)(i32);
extern PF p3;
extern PU p4;
/* Without extern this is a tentative definition, so p8 gets its storage from this line. It takes
   no part in the closing run of definitions but still needs its value from set_up. */
i32 (*p8)();
i32 (*p9)(i32);
PF p10;
/* The initialiser makes this the definition of p11 and gives it its value. The type stays
   unprototyped, as neither declaration has a parameter list; what triple itself takes does not
   pass over to the pointer's type. */
i32 (*p11)() = triple;
i32 (*p12)(i32) = triple;
/* The reverse order of sequence 2: p13 already has (i32), and the empty parentheses must not
   remove it. Use 1320 passes a bare -5 to show that the composite was formed and that the latest
   declaration did not simply replace the type. */
extern i32 (*p13)();
extern i32 (*p14)(i32);
extern PF p15;
extern PU p16;
i32 (*p20)();
i32 (*p21)(i32);
PF p22;
i32 (*p23)() = triple;
i32 (*p24)(i32) = triple;
extern i32 (*p25)();
extern i32 (*p26)(i32);
extern PF p27;
extern PU p28;
i32 (*p32)();
i32 (*p33)(i32);
PF p34;
i32 (*p35)() = triple;
i32 (*p36)(i32) = triple;
/* One declaration came through PU and one is written out, but neither has a parameter list, so p37
   keeps its cast in use 3720. */
extern i32 (*p37)();
extern i32 (*p38)(i32);
extern PF p39;
extern PU p40;
i32 (*p44)();
i32 (*p45)(i32);
PF p46;
i32 (*p47)() = triple;
i32 (*p48)(i32) = triple;
/* The first file-level mention of p49. Its earlier declaration was in a block that has ended, so
   the type comes from this line alone. */
extern i32 (*p49)();
extern i32 (*p50)(i32);
extern PF p51;
extern PU p52;
i32 (*p56)();
i32 (*p57)(i32);
PF p58;
i32 (*p59)() = triple;
i32 (*p60)(i32) = triple;
/* The earlier declaration of p61 did have (i32), but in a block whose scope is over. A declaration
   that is no longer visible does not join the composite, so p61 is unprototyped at file level and
   use 6120 needs its cast. p73 is in the same position after PF. */
extern i32 (*p61)();
extern i32 (*p62)(i32);
extern PF p63;
extern PU p64;
i32 (*p68)();
i32 (*p69)(i32);
PF p70;
i32 (*p71)() = triple;
i32 (*p72)(i32) = triple;
extern i32 (*p73)();
extern i32 (*p74)(i32);
extern PF p75;
extern PU p76;
i32 (*p80)();
i32 (*p81)(i32);
PF p82;
i32 (*p83)() = triple;
i32 (*p84)(i32) = triple;
/* An extern after a tentative definition names the same object and does not undo the definition,
   so p85 still has storage for set_up to fill. */
extern i32 (*p85)();
extern i32 (*p86)(i32);
extern PF p87;
extern PU p88;
/* Two tentative definitions in one file count as a single object, so repeating this line is no
   redefinition. */
i32 (*p92)();
i32 (*p93)(i32);
PF p94;
/* This initialiser turns the earlier tentative definition of p95 into a full one. The pointer then
   starts as triple and not as null. */
i32 (*p95)() = triple;
i32 (*p96)(i32) = triple;
extern i32 (*p97)();
extern i32 (*p98)(i32);
extern PF p99;
extern PU p100;
i32 (*p104)();
i32 (*p105)(i32);
PF p106;
i32 (*p107)() = triple;
i32 (*p108)(i32) = triple;
extern i32 (*p109)();
extern i32 (*p110)(i32);
extern PF p111;
extern PU p112;
i32 (*p116)();
i32 (*p117)(i32);
PF p118;
i32 (*p119)() = triple;
i32 (*p120)(i32) = triple;
/* p121 was defined with an initialiser, and a later extern must leave that value alone. As set_up
   does not touch this pointer, use 12120 would show a loss. */
extern i32 (*p121)();
extern i32 (*p122)(i32);
extern PF p123;
extern PU p124;
i32 (*p128)();
i32 (*p129)(i32);
PF p130;
/* The run goes from 130 straight to 131 with no initialised form between them, because an object
   may have only one definition with an initialiser. Sequences that start with such a definition
   therefore have ten possible second forms here, where the others have twelve. */
extern i32 (*p131)();
extern i32 (*p132)(i32);
extern PF p133;
extern PU p134;
i32 (*p138)();
i32 (*p139)(i32);
PF p140;
/* Second of three declarations from here on. p141 to p152 repeat the empty parentheses and differ
   from each other only in their third form. */
extern i32 (*p141)();
extern i32 (*p142)();
extern i32 (*p143)();
extern i32 (*p144)();
extern i32 (*p145)();
extern i32 (*p146)();
extern i32 (*p147)();
extern i32 (*p148)();
extern i32 (*p149)();
extern i32 (*p150)();
extern i32 (*p151)();
extern i32 (*p152)();
/* p153 to p164 receive the prototype in the middle step. It has to last through whatever third
   form follows, including the empty parentheses of p153. */
extern i32 (*p153)(i32);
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
extern i32 (*p164)(i32);
extern PF p165;
extern PF p166;
extern PF p167;
extern PF p168;
extern PF p169;
extern PF p170;
extern PF p171;
extern PF p172;
extern PF p173;
extern PF p174;
extern PF p175;
extern PF p176;
/* A middle step through PU leaves p177 to p188 without a prototype, so their second uses still
   cast. */
extern PU p177;
extern PU p178;
extern PU p179;
extern PU p180;
extern PU p181;
extern PU p182;
extern PU p183;
extern PU p184;
extern PU p185;
extern PU p186;
extern PU p187;
extern PU p188;
/* The numbers jump from 188 to 225 because the second forms between them are block externs. p225
   to p236 become tentative definitions here, still without a prototype. */
i32 (*p225)();
i32 (*p226)();
i32 (*p227)();
i32 (*p228)();
i32 (*p229)();
i32 (*p230)();
i32 (*p231)();
i32 (*p232)();
i32 (*p233)();
i32 (*p234)();
i32 (*p235)();
i32 (*p236)();
i32 (*p237)(i32);
i32 (*p238)(i32);
i32 (*p239)(i32);
i32 (*p240)(i32);
i32 (*p241)(i32);
i32 (*p242)(i32);
i32 (*p243)(i32);
i32 (*p244)(i32);
i32 (*p245)(i32);
i32 (*p246)(i32);
i32 (*p247)(i32);
i32 (*p248)(i32);
PF p249;
PF p250;
PF p251;
PF p252;
PF p253;
PF p254;
PF p255;
PF p256;
PF p257;
PF p258;
PF p259;
PF p260;
/* The middle step now holds the one initialised definition that a sequence may have, so the third
   forms of these sequences are externs, block externs or tentative definitions. */
i32 (*p261)() = triple;
i32 (*p262)() = triple;
i32 (*p263)() = triple;
i32 (*p264)() = triple;
i32 (*p265)() = triple;
i32 (*p266)() = triple;
i32 (*p267)() = triple;
i32 (*p268)() = triple;
i32 (*p269)() = triple;
i32 (*p270)() = triple;
i32 (*p271)(i32) = triple;
i32 (*p272)(i32) = triple;
i32 (*p273)(i32) = triple;
i32 (*p274)(i32) = triple;
i32 (*p275)(i32) = triple;
i32 (*p276)(i32) = triple;
i32 (*p277)(i32) = triple;
i32 (*p278)(i32) = triple;

/* Second uses of sequences 1 to 40. The argument shows the composite type expected: sequences 1
   and 4 saw only empty parentheses and keep the cast, while 2 and 3 gained a parameter list and
   drop it. Where the second form is a block extern, the function makes that declaration itself
   just before the call. */
static void uses_2_1(void)
{
    expect(120, p1((i32)-5), -14);
    expect(220, p2(-5), -14);
    expect(320, p3(-5), -14);
    expect(420, p4((i32)-5), -14);
    {
        /* The file-level declaration of p5 is visible here, so the block's type is the composite
           of both. Both have empty parentheses, hence the cast. */
        extern i32 (*p5)();
        i32 w520 = p5((i32)-5);
        expect(520, w520, -14);
    }
    {
        /* The prototype holds for this block only. Inside it p6 takes a bare argument, and after
           the brace the file-level type, still unprototyped, applies again. */
        extern i32 (*p6)(i32);
        i32 w620 = p6(-5);
        expect(620, w620, -14);
    }
    {
        extern PF p7;
        i32 w720 = p7(-5);
        expect(720, w720, -14);
    }
    expect(820, p8((i32)-5), -14);
    expect(920, p9(-5), -14);
    expect(1020, p10(-5), -14);
    expect(1120, p11((i32)-5), -14);
    expect(1220, p12(-5), -14);
    expect(1320, p13(-5), -14);
    expect(1420, p14(-5), -14);
    expect(1520, p15(-5), -14);
    expect(1620, p16(-5), -14);
    {
        /* This line has no parameter list, yet the call below passes a bare -5. The file-level p17
           with its (i32) is visible, so the block's declaration takes over the prototype. A
           compiler that typed p17 from this line alone would pass an int. */
        extern i32 (*p17)();
        i32 w1720 = p17(-5);
        expect(1720, w1720, -14);
    }
    {
        extern i32 (*p18)(i32);
        i32 w1820 = p18(-5);
        expect(1820, w1820, -14);
    }
    {
        extern PF p19;
        i32 w1920 = p19(-5);
        expect(1920, w1920, -14);
    }
    expect(2020, p20(-5), -14);
    expect(2120, p21(-5), -14);
    expect(2220, p22(-5), -14);
    expect(2320, p23(-5), -14);
    expect(2420, p24(-5), -14);
    expect(2520, p25(-5), -14);
    expect(2620, p26(-5), -14);
    expect(2720, p27(-5), -14);
    expect(2820, p28(-5), -14);
    {
        extern i32 (*p29)();
        i32 w2920 = p29(-5);
        expect(2920, w2920, -14);
    }
    {
        extern i32 (*p30)(i32);
        i32 w3020 = p30(-5);
        expect(3020, w3020, -14);
    }
    {
        extern PF p31;
        i32 w3120 = p31(-5);
        expect(3120, w3120, -14);
    }
    expect(3220, p32(-5), -14);
    expect(3320, p33(-5), -14);
    expect(3420, p34(-5), -14);
    expect(3520, p35(-5), -14);
    expect(3620, p36(-5), -14);
    expect(3720, p37((i32)-5), -14);
    expect(3820, p38(-5), -14);
    expect(3920, p39(-5), -14);
    expect(4020, p40((i32)-5), -14);
}

/* Second uses of sequences 41 to 89. Nine numbers are skipped, 53 to 55, 65 to 67 and 77 to 79:
   both of their declarations are in one block, so uses_1_2 and uses_1_3 have already made their
   second uses. */
static void uses_2_2(void)
{
    {
        extern i32 (*p41)();
        i32 w4120 = p41((i32)-5);
        expect(4120, w4120, -14);
    }
    {
        extern i32 (*p42)(i32);
        i32 w4220 = p42(-5);
        expect(4220, w4220, -14);
    }
    {
        extern PF p43;
        i32 w4320 = p43(-5);
        expect(4320, w4320, -14);
    }
    expect(4420, p44((i32)-5), -14);
    expect(4520, p45(-5), -14);
    expect(4620, p46(-5), -14);
    expect(4720, p47((i32)-5), -14);
    expect(4820, p48(-5), -14);
    expect(4920, p49((i32)-5), -14);
    expect(5020, p50(-5), -14);
    expect(5120, p51(-5), -14);
    expect(5220, p52((i32)-5), -14);
    expect(5620, p56((i32)-5), -14);
    expect(5720, p57(-5), -14);
    expect(5820, p58(-5), -14);
    expect(5920, p59((i32)-5), -14);
    expect(6020, p60(-5), -14);
    /* The cast is right even though use 6110 did without it. That earlier call relied on a
       prototype in a block, and at file level p61 has only empty parentheses. */
    expect(6120, p61((i32)-5), -14);
    expect(6220, p62(-5), -14);
    expect(6320, p63(-5), -14);
    expect(6420, p64((i32)-5), -14);
    expect(6820, p68((i32)-5), -14);
    expect(6920, p69(-5), -14);
    expect(7020, p70(-5), -14);
    expect(7120, p71((i32)-5), -14);
    expect(7220, p72(-5), -14);
    expect(7320, p73((i32)-5), -14);
    expect(7420, p74(-5), -14);
    expect(7520, p75(-5), -14);
    expect(7620, p76((i32)-5), -14);
    expect(8020, p80((i32)-5), -14);
    expect(8120, p81(-5), -14);
    expect(8220, p82(-5), -14);
    expect(8320, p83((i32)-5), -14);
    expect(8420, p84(-5), -14);
    expect(8520, p85((i32)-5), -14);
    expect(8620, p86(-5), -14);
    expect(8720, p87(-5), -14);
    expect(8820, p88((i32)-5), -14);
    {
        /* An extern in a block reaches the file-level tentative definition of p89, so this calls
           through the object that set_up filled. */
        extern i32 (*p89)();
        i32 w8920 = p89((i32)-5);
        expect(8920, w8920, -14);
    }
}

/* Second uses of sequences 90 to 129, mostly pointers whose first declaration was already a
   definition, tentative up to 120 and initialised from 121. */
static void uses_2_3(void)
{
    {
        extern i32 (*p90)(i32);
        i32 w9020 = p90(-5);
        expect(9020, w9020, -14);
    }
    {
        extern PF p91;
        i32 w9120 = p91(-5);
        expect(9120, w9120, -14);
    }
    expect(9220, p92((i32)-5), -14);
    expect(9320, p93(-5), -14);
    expect(9420, p94(-5), -14);
    expect(9520, p95((i32)-5), -14);
    expect(9620, p96(-5), -14);
    expect(9720, p97(-5), -14);
    expect(9820, p98(-5), -14);
    expect(9920, p99(-5), -14);
    expect(10020, p100(-5), -14);
    {
        /* The prototype is taken from the tentative definition of p101, which shows that any
           visible file-level declaration can supply it, not just an extern. */
        extern i32 (*p101)();
        i32 w10120 = p101(-5);
        expect(10120, w10120, -14);
    }
    {
        extern i32 (*p102)(i32);
        i32 w10220 = p102(-5);
        expect(10220, w10220, -14);
    }
    {
        extern PF p103;
        i32 w10320 = p103(-5);
        expect(10320, w10320, -14);
    }
    expect(10420, p104(-5), -14);
    expect(10520, p105(-5), -14);
    expect(10620, p106(-5), -14);
    expect(10720, p107(-5), -14);
    expect(10820, p108(-5), -14);
    expect(10920, p109(-5), -14);
    expect(11020, p110(-5), -14);
    expect(11120, p111(-5), -14);
    expect(11220, p112(-5), -14);
    {
        extern i32 (*p113)();
        i32 w11320 = p113(-5);
        expect(11320, w11320, -14);
    }
    {
        extern i32 (*p114)(i32);
        i32 w11420 = p114(-5);
        expect(11420, w11420, -14);
    }
    {
        extern PF p115;
        i32 w11520 = p115(-5);
        expect(11520, w11520, -14);
    }
    expect(11620, p116(-5), -14);
    expect(11720, p117(-5), -14);
    expect(11820, p118(-5), -14);
    expect(11920, p119(-5), -14);
    expect(12020, p120(-5), -14);
    expect(12120, p121((i32)-5), -14);
    expect(12220, p122(-5), -14);
    expect(12320, p123(-5), -14);
    expect(12420, p124((i32)-5), -14);
    {
        /* The object behind this extern is the initialised p125. Reaching it from a block gives no
           new storage and no null start, so the call finds triple without help from set_up. */
        extern i32 (*p125)();
        i32 w12520 = p125((i32)-5);
        expect(12520, w12520, -14);
    }
    {
        extern i32 (*p126)(i32);
        i32 w12620 = p126(-5);
        expect(12620, w12620, -14);
    }
    {
        extern PF p127;
        i32 w12720 = p127(-5);
        expect(12720, w12720, -14);
    }
    expect(12820, p128((i32)-5), -14);
    expect(12920, p129(-5), -14);
}

/* Second uses of sequences 130 to 169. From 141 on this is the middle step of three: 141 to 152
   still cast because two sets of empty parentheses make no prototype, and from 153 the bare
   argument shows that one arrived. */
static void uses_2_4(void)
{
    expect(13020, p130(-5), -14);
    expect(13120, p131(-5), -14);
    expect(13220, p132(-5), -14);
    expect(13320, p133(-5), -14);
    expect(13420, p134(-5), -14);
    {
        /* As in sequence 17, but the prototype comes from an initialised definition, so both the
           type and the value are taken from file level. */
        extern i32 (*p135)();
        i32 w13520 = p135(-5);
        expect(13520, w13520, -14);
    }
    {
        extern i32 (*p136)(i32);
        i32 w13620 = p136(-5);
        expect(13620, w13620, -14);
    }
    {
        extern PF p137;
        i32 w13720 = p137(-5);
        expect(13720, w13720, -14);
    }
    expect(13820, p138(-5), -14);
    expect(13920, p139(-5), -14);
    expect(14020, p140(-5), -14);
    expect(14120, p141((i32)-5), -14);
    expect(14220, p142((i32)-5), -14);
    expect(14320, p143((i32)-5), -14);
    expect(14420, p144((i32)-5), -14);
    expect(14520, p145((i32)-5), -14);
    expect(14620, p146((i32)-5), -14);
    expect(14720, p147((i32)-5), -14);
    expect(14820, p148((i32)-5), -14);
    expect(14920, p149((i32)-5), -14);
    expect(15020, p150((i32)-5), -14);
    expect(15120, p151((i32)-5), -14);
    expect(15220, p152((i32)-5), -14);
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
}

/* Second uses of sequences 170 to 205. Where both the second and the third declaration are block
   externs, as in 193 to 195 and 205, one block makes both and the third use is checked here too. */
static void uses_2_5(void)
{
    expect(17020, p170(-5), -14);
    expect(17120, p171(-5), -14);
    expect(17220, p172(-5), -14);
    expect(17320, p173(-5), -14);
    expect(17420, p174(-5), -14);
    expect(17520, p175(-5), -14);
    expect(17620, p176(-5), -14);
    expect(17720, p177((i32)-5), -14);
    expect(17820, p178((i32)-5), -14);
    expect(17920, p179((i32)-5), -14);
    expect(18020, p180((i32)-5), -14);
    expect(18120, p181((i32)-5), -14);
    expect(18220, p182((i32)-5), -14);
    expect(18320, p183((i32)-5), -14);
    expect(18420, p184((i32)-5), -14);
    expect(18520, p185((i32)-5), -14);
    expect(18620, p186((i32)-5), -14);
    expect(18720, p187((i32)-5), -14);
    expect(18820, p188((i32)-5), -14);
    {
        extern i32 (*p189)();
        i32 w18920 = p189((i32)-5);
        expect(18920, w18920, -14);
    }
    {
        extern i32 (*p190)();
        i32 w19020 = p190((i32)-5);
        expect(19020, w19020, -14);
    }
    {
        extern i32 (*p191)();
        i32 w19120 = p191((i32)-5);
        expect(19120, w19120, -14);
    }
    {
        extern i32 (*p192)();
        i32 w19220 = p192((i32)-5);
        expect(19220, w19220, -14);
    }
    {
        extern i32 (*p193)();
        i32 w19320 = p193((i32)-5);
        /* Three unprototyped declarations in a row, one at file level and two in this block, still
           give no prototype, so both calls cast. With both steps done here, 193 does not come up
           again in the uses_3 functions. */
        extern i32 (*p193)();
        i32 w19330 = p193((i32)-5);
        expect(19320, w19320, -14);
        expect(19330, w19330, -14);
    }
    {
        extern i32 (*p194)();
        i32 w19420 = p194((i32)-5);
        /* Only the third declaration of p194 has a parameter list. The cast on the call above it
           and the bare argument below it mark the point where the type changes. */
        extern i32 (*p194)(i32);
        i32 w19430 = p194(-5);
        expect(19420, w19420, -14);
        expect(19430, w19430, -14);
    }
    {
        extern i32 (*p195)();
        i32 w19520 = p195((i32)-5);
        extern PF p195;
        i32 w19530 = p195(-5);
        expect(19520, w19520, -14);
        expect(19530, w19530, -14);
    }
    {
        extern i32 (*p196)();
        i32 w19620 = p196((i32)-5);
        expect(19620, w19620, -14);
    }
    {
        extern i32 (*p197)();
        i32 w19720 = p197((i32)-5);
        expect(19720, w19720, -14);
    }
    {
        extern i32 (*p198)();
        i32 w19820 = p198((i32)-5);
        expect(19820, w19820, -14);
    }
    {
        extern i32 (*p199)();
        i32 w19920 = p199((i32)-5);
        expect(19920, w19920, -14);
    }
    {
        extern i32 (*p200)();
        i32 w20020 = p200((i32)-5);
        expect(20020, w20020, -14);
    }
    {
        /* p201 is unprototyped at file level, so the bare argument depends wholly on this line.
           Use 20130 in uses_3_2 needs the cast again once the block is gone. */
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
        extern i32 (*p204)(i32);
        i32 w20420 = p204(-5);
        expect(20420, w20420, -14);
    }
    {
        extern i32 (*p205)(i32);
        i32 w20520 = p205(-5);
        /* The first and the last declaration of p205 have empty parentheses and only the middle
           one, in this same block, has (i32). The prototype must still be there afterwards, so the
           last line may not fall back to the file-level type. */
        extern i32 (*p205)();
        i32 w20530 = p205(-5);
        expect(20520, w20520, -14);
        expect(20530, w20530, -14);
    }
}

/* Second uses of sequences 206 to 240, with the third uses of 206, 207 and 217 to 219, whose last
   two declarations share a block. */
static void uses_2_6(void)
{
    {
        extern i32 (*p206)(i32);
        i32 w20620 = p206(-5);
        extern i32 (*p206)(i32);
        i32 w20630 = p206(-5);
        expect(20620, w20620, -14);
        expect(20630, w20630, -14);
    }
    {
        extern i32 (*p207)(i32);
        i32 w20720 = p207(-5);
        extern PF p207;
        i32 w20730 = p207(-5);
        expect(20720, w20720, -14);
        expect(20730, w20730, -14);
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
        expect(21220, w21220, -14);
    }
    {
        extern PF p213;
        i32 w21320 = p213(-5);
        expect(21320, w21320, -14);
    }
    {
        extern PF p214;
        i32 w21420 = p214(-5);
        expect(21420, w21420, -14);
    }
    {
        extern PF p215;
        i32 w21520 = p215(-5);
        expect(21520, w21520, -14);
    }
    {
        extern PF p216;
        i32 w21620 = p216(-5);
        expect(21620, w21620, -14);
    }
    {
        extern PF p217;
        i32 w21720 = p217(-5);
        /* The same middle-only prototype as in sequence 205, but brought in by PF. The bare
           argument in w21730 checks that it lasts past this line. */
        extern i32 (*p217)();
        i32 w21730 = p217(-5);
        expect(21720, w21720, -14);
        expect(21730, w21730, -14);
    }
    {
        extern PF p218;
        i32 w21820 = p218(-5);
        extern i32 (*p218)(i32);
        i32 w21830 = p218(-5);
        expect(21820, w21820, -14);
        expect(21830, w21830, -14);
    }
    {
        extern PF p219;
        i32 w21920 = p219(-5);
        extern PF p219;
        i32 w21930 = p219(-5);
        expect(21920, w21920, -14);
        expect(21930, w21930, -14);
    }
    {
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
        expect(22420, w22420, -14);
    }
    /* Back to file-level second forms. p225 became a tentative definition with empty parentheses,
       so the cast stays until 237, where the definitions have (i32). */
    expect(22520, p225((i32)-5), -14);
    expect(22620, p226((i32)-5), -14);
    expect(22720, p227((i32)-5), -14);
    expect(22820, p228((i32)-5), -14);
    expect(22920, p229((i32)-5), -14);
    expect(23020, p230((i32)-5), -14);
    expect(23120, p231((i32)-5), -14);
    expect(23220, p232((i32)-5), -14);
    expect(23320, p233((i32)-5), -14);
    expect(23420, p234((i32)-5), -14);
    expect(23520, p235((i32)-5), -14);
    expect(23620, p236((i32)-5), -14);
    expect(23720, p237(-5), -14);
    expect(23820, p238(-5), -14);
    expect(23920, p239(-5), -14);
    expect(24020, p240(-5), -14);
}

/* Second uses of sequences 241 to 278. The prototype is present up to 260, absent from 261 to 270,
   where the initialised definitions have empty parentheses, and present again from 271. */
static void uses_2_7(void)
{
    expect(24120, p241(-5), -14);
    expect(24220, p242(-5), -14);
    expect(24320, p243(-5), -14);
    expect(24420, p244(-5), -14);
    expect(24520, p245(-5), -14);
    expect(24620, p246(-5), -14);
    expect(24720, p247(-5), -14);
    expect(24820, p248(-5), -14);
    expect(24920, p249(-5), -14);
    expect(25020, p250(-5), -14);
    expect(25120, p251(-5), -14);
    expect(25220, p252(-5), -14);
    expect(25320, p253(-5), -14);
    expect(25420, p254(-5), -14);
    expect(25520, p255(-5), -14);
    expect(25620, p256(-5), -14);
    expect(25720, p257(-5), -14);
    expect(25820, p258(-5), -14);
    expect(25920, p259(-5), -14);
    expect(26020, p260(-5), -14);
    /* p261 is initialised with a prototyped function, but its own type has no parameter list, so
       the caller must still supply an i32. */
    expect(26120, p261((i32)-5), -14);
    expect(26220, p262((i32)-5), -14);
    expect(26320, p263((i32)-5), -14);
    expect(26420, p264((i32)-5), -14);
    expect(26520, p265((i32)-5), -14);
    expect(26620, p266((i32)-5), -14);
    expect(26720, p267((i32)-5), -14);
    expect(26820, p268((i32)-5), -14);
    expect(26920, p269((i32)-5), -14);
    expect(27020, p270((i32)-5), -14);
    expect(27120, p271(-5), -14);
    expect(27220, p272(-5), -14);
    expect(27320, p273(-5), -14);
    expect(27420, p274(-5), -14);
    expect(27520, p275(-5), -14);
    expect(27620, p276(-5), -14);
    expect(27720, p277(-5), -14);
    expect(27820, p278(-5), -14);
}

/* Third declarations, needed only from 141 on because the earlier sequences have two. The type is
   now the composite of all file-level declarations so far, so a prototype given in the second step
   counts even if this line has none. Missing numbers have a block extern as their third form. */
extern i32 (*p141)();
extern i32 (*p142)(i32);
extern PF p143;
extern PU p144;
i32 (*p148)();
i32 (*p149)(i32);
PF p150;
i32 (*p151)() = triple;
i32 (*p152)(i32) = triple;
/* The prototype of p153 came from the second declaration only. This line and the first have empty
   parentheses, and use 15330 with its bare argument checks that neither outweighs it. */
extern i32 (*p153)();
extern i32 (*p154)(i32);
extern PF p155;
extern PU p156;
i32 (*p160)();
i32 (*p161)(i32);
PF p162;
i32 (*p163)() = triple;
i32 (*p164)(i32) = triple;
extern i32 (*p165)();
extern i32 (*p166)(i32);
extern PF p167;
extern PU p168;
i32 (*p172)();
i32 (*p173)(i32);
PF p174;
i32 (*p175)() = triple;
i32 (*p176)(i32) = triple;
extern i32 (*p177)();
extern i32 (*p178)(i32);
extern PF p179;
extern PU p180;
i32 (*p184)();
i32 (*p185)(i32);
PF p186;
i32 (*p187)() = triple;
i32 (*p188)(i32) = triple;
/* The second declaration of p189 was in a block that is closed, so only the first and this one
   form its type at file level. */
extern i32 (*p189)();
extern i32 (*p190)(i32);
extern PF p191;
extern PU p192;
i32 (*p196)();
i32 (*p197)(i32);
PF p198;
i32 (*p199)() = triple;
i32 (*p200)(i32) = triple;
/* Compare p153: here the middle declaration also had (i32), but inside a block of uses_2_5. It is
   out of scope, so p201 stays unprototyped and use 20130 casts where use 15330 does not. */
extern i32 (*p201)();
extern i32 (*p202)(i32);
extern PF p203;
extern PU p204;
i32 (*p208)();
i32 (*p209)(i32);
PF p210;
i32 (*p211)() = triple;
i32 (*p212)(i32) = triple;
extern i32 (*p213)();
extern i32 (*p214)(i32);
extern PF p215;
extern PU p216;
i32 (*p220)();
i32 (*p221)(i32);
PF p222;
i32 (*p223)() = triple;
i32 (*p224)(i32) = triple;
extern i32 (*p225)();
extern i32 (*p226)(i32);
extern PF p227;
extern PU p228;
i32 (*p232)();
i32 (*p233)(i32);
PF p234;
/* p235 has gone from extern to tentative definition and now gets its initialiser. The three
   declarations name one object, which starts as triple. */
i32 (*p235)() = triple;
i32 (*p236)(i32) = triple;
extern i32 (*p237)();
extern i32 (*p238)(i32);
extern PF p239;
extern PU p240;
i32 (*p244)();
i32 (*p245)(i32);
PF p246;
i32 (*p247)() = triple;
i32 (*p248)(i32) = triple;
extern i32 (*p249)();
extern i32 (*p250)(i32);
extern PF p251;
extern PU p252;
i32 (*p256)();
i32 (*p257)(i32);
PF p258;
i32 (*p259)() = triple;
i32 (*p260)(i32) = triple;
/* p261 already has its initialiser, so the remaining third forms are externs or tentative
   definitions. None of them may reset the value. */
extern i32 (*p261)();
extern i32 (*p262)(i32);
extern PF p263;
extern PU p264;
i32 (*p268)();
i32 (*p269)(i32);
PF p270;
extern i32 (*p271)();
extern i32 (*p272)(i32);
extern PF p273;
extern PU p274;
/* A tentative definition after an initialised one is absorbed by it. p278 keeps both the value
   triple and the (i32) from its second declaration, as use 27830 checks. */
i32 (*p278)();

/* Third uses of sequences 141 to 180. A cast now means that none of the three declarations gave
   the call a prototype, as in 141, 144, 145, 148 and 151; one parameter list anywhere in the
   visible chain is enough to drop it. */
static void uses_3_1(void)
{
    expect(14130, p141((i32)-5), -14);
    expect(14230, p142(-5), -14);
    expect(14330, p143(-5), -14);
    expect(14430, p144((i32)-5), -14);
    {
        extern i32 (*p145)();
        i32 w14530 = p145((i32)-5);
        expect(14530, w14530, -14);
    }
    {
        extern i32 (*p146)(i32);
        i32 w14630 = p146(-5);
        expect(14630, w14630, -14);
    }
    {
        extern PF p147;
        i32 w14730 = p147(-5);
        expect(14730, w14730, -14);
    }
    expect(14830, p148((i32)-5), -14);
    expect(14930, p149(-5), -14);
    expect(15030, p150(-5), -14);
    expect(15130, p151((i32)-5), -14);
    expect(15230, p152(-5), -14);
    expect(15330, p153(-5), -14);
    expect(15430, p154(-5), -14);
    expect(15530, p155(-5), -14);
    expect(15630, p156(-5), -14);
    {
        /* What the block takes over is the file-level composite, not the first declaration. p157
           began with empty parentheses and got its (i32) in the second step, and the bare argument
           relies on that. */
        extern i32 (*p157)();
        i32 w15730 = p157(-5);
        expect(15730, w15730, -14);
    }
    {
        extern i32 (*p158)(i32);
        i32 w15830 = p158(-5);
        expect(15830, w15830, -14);
    }
    {
        extern PF p159;
        i32 w15930 = p159(-5);
        expect(15930, w15930, -14);
    }
    expect(16030, p160(-5), -14);
    expect(16130, p161(-5), -14);
    expect(16230, p162(-5), -14);
    expect(16330, p163(-5), -14);
    expect(16430, p164(-5), -14);
    expect(16530, p165(-5), -14);
    expect(16630, p166(-5), -14);
    expect(16730, p167(-5), -14);
    expect(16830, p168(-5), -14);
    {
        extern i32 (*p169)();
        i32 w16930 = p169(-5);
        expect(16930, w16930, -14);
    }
    {
        extern i32 (*p170)(i32);
        i32 w17030 = p170(-5);
        expect(17030, w17030, -14);
    }
    {
        extern PF p171;
        i32 w17130 = p171(-5);
        expect(17130, w17130, -14);
    }
    expect(17230, p172(-5), -14);
    expect(17330, p173(-5), -14);
    expect(17430, p174(-5), -14);
    expect(17530, p175(-5), -14);
    expect(17630, p176(-5), -14);
    /* Sequences 177 and 180 used empty parentheses or PU three times and still need the cast,
       while 178 and 179 got their parameter list only in the last step. */
    expect(17730, p177((i32)-5), -14);
    expect(17830, p178(-5), -14);
    expect(17930, p179(-5), -14);
    expect(18030, p180((i32)-5), -14);
}

/* Third uses of sequences 181 to 229. The numbers 193 to 195, 205 to 207 and 217 to 219 are left
   out, because their third declaration and use are in blocks of uses_2_5 and uses_2_6. */
static void uses_3_2(void)
{
    {
        extern i32 (*p181)();
        i32 w18130 = p181((i32)-5);
        expect(18130, w18130, -14);
    }
    {
        extern i32 (*p182)(i32);
        i32 w18230 = p182(-5);
        expect(18230, w18230, -14);
    }
    {
        extern PF p183;
        i32 w18330 = p183(-5);
        expect(18330, w18330, -14);
    }
    expect(18430, p184((i32)-5), -14);
    expect(18530, p185(-5), -14);
    expect(18630, p186(-5), -14);
    expect(18730, p187((i32)-5), -14);
    expect(18830, p188(-5), -14);
    expect(18930, p189((i32)-5), -14);
    expect(19030, p190(-5), -14);
    expect(19130, p191(-5), -14);
    expect(19230, p192((i32)-5), -14);
    expect(19630, p196((i32)-5), -14);
    expect(19730, p197(-5), -14);
    expect(19830, p198(-5), -14);
    expect(19930, p199((i32)-5), -14);
    expect(20030, p200(-5), -14);
    /* The cast checks the end of a scope: p201 had a prototype in the block of its second use, and
       that must not leak to file level. */
    expect(20130, p201((i32)-5), -14);
    expect(20230, p202(-5), -14);
    expect(20330, p203(-5), -14);
    expect(20430, p204((i32)-5), -14);
    expect(20830, p208((i32)-5), -14);
    expect(20930, p209(-5), -14);
    expect(21030, p210(-5), -14);
    expect(21130, p211((i32)-5), -14);
    expect(21230, p212(-5), -14);
    /* The same check as for p201, with PF as the declaration that went out of scope. */
    expect(21330, p213((i32)-5), -14);
    expect(21430, p214(-5), -14);
    expect(21530, p215(-5), -14);
    expect(21630, p216((i32)-5), -14);
    expect(22030, p220((i32)-5), -14);
    expect(22130, p221(-5), -14);
    expect(22230, p222(-5), -14);
    expect(22330, p223((i32)-5), -14);
    expect(22430, p224(-5), -14);
    expect(22530, p225((i32)-5), -14);
    expect(22630, p226(-5), -14);
    expect(22730, p227(-5), -14);
    expect(22830, p228((i32)-5), -14);
    {
        extern i32 (*p229)();
        i32 w22930 = p229((i32)-5);
        expect(22930, w22930, -14);
    }
}

/* Third uses of sequences 230 to 269. From 237 to 260 the second declaration brought a prototype,
   so the argument is bare whatever the third form is. From 261 it depends on the third form again. */
static void uses_3_3(void)
{
    {
        extern i32 (*p230)(i32);
        i32 w23030 = p230(-5);
        expect(23030, w23030, -14);
    }
    {
        extern PF p231;
        i32 w23130 = p231(-5);
        expect(23130, w23130, -14);
    }
    expect(23230, p232((i32)-5), -14);
    expect(23330, p233(-5), -14);
    expect(23430, p234(-5), -14);
    expect(23530, p235((i32)-5), -14);
    expect(23630, p236(-5), -14);
    expect(23730, p237(-5), -14);
    expect(23830, p238(-5), -14);
    expect(23930, p239(-5), -14);
    expect(24030, p240(-5), -14);
    {
        /* The empty parentheses here meet a file-level composite made of an extern without a
           prototype and a tentative definition with one. The block must take over the second's
           (i32). */
        extern i32 (*p241)();
        i32 w24130 = p241(-5);
        expect(24130, w24130, -14);
    }
    {
        extern i32 (*p242)(i32);
        i32 w24230 = p242(-5);
        expect(24230, w24230, -14);
    }
    {
        extern PF p243;
        i32 w24330 = p243(-5);
        expect(24330, w24330, -14);
    }
    expect(24430, p244(-5), -14);
    expect(24530, p245(-5), -14);
    expect(24630, p246(-5), -14);
    expect(24730, p247(-5), -14);
    expect(24830, p248(-5), -14);
    expect(24930, p249(-5), -14);
    expect(25030, p250(-5), -14);
    expect(25130, p251(-5), -14);
    expect(25230, p252(-5), -14);
    {
        extern i32 (*p253)();
        i32 w25330 = p253(-5);
        expect(25330, w25330, -14);
    }
    {
        extern i32 (*p254)(i32);
        i32 w25430 = p254(-5);
        expect(25430, w25430, -14);
    }
    {
        extern PF p255;
        i32 w25530 = p255(-5);
        expect(25530, w25530, -14);
    }
    expect(25630, p256(-5), -14);
    expect(25730, p257(-5), -14);
    expect(25830, p258(-5), -14);
    expect(25930, p259(-5), -14);
    expect(26030, p260(-5), -14);
    expect(26130, p261((i32)-5), -14);
    expect(26230, p262(-5), -14);
    expect(26330, p263(-5), -14);
    expect(26430, p264((i32)-5), -14);
    {
        /* p265 has no prototype in any of its declarations, so the cast is still needed here,
           although the value being called is the prototyped triple. */
        extern i32 (*p265)();
        i32 w26530 = p265((i32)-5);
        expect(26530, w26530, -14);
    }
    {
        extern i32 (*p266)(i32);
        i32 w26630 = p266(-5);
        expect(26630, w26630, -14);
    }
    {
        extern PF p267;
        i32 w26730 = p267(-5);
        expect(26730, w26730, -14);
    }
    expect(26830, p268((i32)-5), -14);
    expect(26930, p269(-5), -14);
}

/* Third uses of sequences 270 to 278. In all of them but 270 the prototype came with the
   initialised second declaration; p270 gets its own from PF in the third. */
static void uses_3_4(void)
{
    expect(27030, p270(-5), -14);
    expect(27130, p271(-5), -14);
    expect(27230, p272(-5), -14);
    expect(27330, p273(-5), -14);
    expect(27430, p274(-5), -14);
    {
        extern i32 (*p275)();
        i32 w27530 = p275(-5);
        expect(27530, w27530, -14);
    }
    {
        extern i32 (*p276)(i32);
        i32 w27630 = p276(-5);
        expect(27630, w27630, -14);
    }
    {
        extern PF p277;
        i32 w27730 = p277(-5);
        expect(27730, w27730, -14);
    }
    expect(27830, p278(-5), -14);
}

/* These give storage to the 98 pointers whose sequences contain only extern forms; without them
   the calls would have no object to link to. They are written with (i32) whatever the sequence, so
   they must stay below the last uses function. Higher up, this line would give p1 a prototype that
   uses 110 and 120 are meant to do without. */
i32 (*p1)(i32);
i32 (*p2)(i32);
i32 (*p3)(i32);
i32 (*p4)(i32);
i32 (*p5)(i32);
i32 (*p6)(i32);
i32 (*p7)(i32);
i32 (*p13)(i32);
i32 (*p14)(i32);
i32 (*p15)(i32);
i32 (*p16)(i32);
i32 (*p17)(i32);
i32 (*p18)(i32);
i32 (*p19)(i32);
i32 (*p25)(i32);
i32 (*p26)(i32);
i32 (*p27)(i32);
i32 (*p28)(i32);
i32 (*p29)(i32);
i32 (*p30)(i32);
i32 (*p31)(i32);
i32 (*p37)(i32);
i32 (*p38)(i32);
i32 (*p39)(i32);
i32 (*p40)(i32);
i32 (*p41)(i32);
i32 (*p42)(i32);
i32 (*p43)(i32);
i32 (*p49)(i32);
i32 (*p50)(i32);
i32 (*p51)(i32);
i32 (*p52)(i32);
/* p53 to p55, like p65 to p67 and p77 to p79, were declared only in blocks before this, so these
   lines are their first mention at file level. */
i32 (*p53)(i32);
i32 (*p54)(i32);
i32 (*p55)(i32);
i32 (*p61)(i32);
i32 (*p62)(i32);
i32 (*p63)(i32);
i32 (*p64)(i32);
i32 (*p65)(i32);
i32 (*p66)(i32);
i32 (*p67)(i32);
i32 (*p73)(i32);
i32 (*p74)(i32);
i32 (*p75)(i32);
i32 (*p76)(i32);
i32 (*p77)(i32);
i32 (*p78)(i32);
i32 (*p79)(i32);
/* The same gap-filling for the sequences of three. In each twelve, the seven that end in an extern
   or a block extern are listed, and the five that end in a tentative or initialised definition are
   not. */
i32 (*p141)(i32);
i32 (*p142)(i32);
i32 (*p143)(i32);
i32 (*p144)(i32);
i32 (*p145)(i32);
i32 (*p146)(i32);
i32 (*p147)(i32);
i32 (*p153)(i32);
i32 (*p154)(i32);
i32 (*p155)(i32);
i32 (*p156)(i32);
i32 (*p157)(i32);
i32 (*p158)(i32);
i32 (*p159)(i32);
i32 (*p165)(i32);
i32 (*p166)(i32);
i32 (*p167)(i32);
i32 (*p168)(i32);
i32 (*p169)(i32);
i32 (*p170)(i32);
i32 (*p171)(i32);
i32 (*p177)(i32);
i32 (*p178)(i32);
i32 (*p179)(i32);
i32 (*p180)(i32);
i32 (*p181)(i32);
i32 (*p182)(i32);
i32 (*p183)(i32);
i32 (*p189)(i32);
i32 (*p190)(i32);
i32 (*p191)(i32);
i32 (*p192)(i32);
i32 (*p193)(i32);
i32 (*p194)(i32);
i32 (*p195)(i32);
i32 (*p201)(i32);
i32 (*p202)(i32);
i32 (*p203)(i32);
i32 (*p204)(i32);
i32 (*p205)(i32);
i32 (*p206)(i32);
i32 (*p207)(i32);
i32 (*p213)(i32);
i32 (*p214)(i32);
i32 (*p215)(i32);
i32 (*p216)(i32);
i32 (*p217)(i32);
i32 (*p218)(i32);
i32 (*p219)(i32);

/* Gives triple to the 200 pointers that no declaration initialises. They have static storage and
   so start as null, and calling through one before this has run is undefined. The other 78 are
   left out on purpose of the check: assigning them here would hide an initialiser lost in a
   redeclaration. */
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
    p10 = triple;
    /* p11 and p12 are passed over because their second declaration has an initialiser. The same
       gap of two comes back in each group of twelve, for example at p23 and p24. */
    p13 = triple;
    p14 = triple;
    p15 = triple;
    p16 = triple;
    p17 = triple;
    p18 = triple;
    p19 = triple;
    p20 = triple;
    p21 = triple;
    p22 = triple;
    p25 = triple;
    p26 = triple;
    p27 = triple;
    p28 = triple;
    p29 = triple;
    p30 = triple;
    p31 = triple;
    p32 = triple;
    p33 = triple;
    p34 = triple;
    p37 = triple;
    p38 = triple;
    p39 = triple;
    p40 = triple;
    p41 = triple;
    p42 = triple;
    p43 = triple;
    p44 = triple;
    p45 = triple;
    p46 = triple;
    p49 = triple;
    p50 = triple;
    p51 = triple;
    p52 = triple;
    p53 = triple;
    p54 = triple;
    p55 = triple;
    p56 = triple;
    p57 = triple;
    p58 = triple;
    p61 = triple;
    p62 = triple;
    p63 = triple;
    p64 = triple;
    p65 = triple;
    p66 = triple;
    p67 = triple;
    p68 = triple;
    p69 = triple;
    p70 = triple;
    p73 = triple;
    p74 = triple;
    p75 = triple;
    p76 = triple;
    p77 = triple;
    p78 = triple;
    p79 = triple;
    p80 = triple;
    p81 = triple;
    p82 = triple;
    p85 = triple;
    p86 = triple;
    p87 = triple;
    p88 = triple;
    p89 = triple;
    p90 = triple;
    p91 = triple;
    p92 = triple;
    p93 = triple;
    p94 = triple;
    p97 = triple;
    p98 = triple;
    p99 = triple;
    p100 = triple;
    p101 = triple;
    p102 = triple;
    p103 = triple;
    p104 = triple;
    p105 = triple;
    p106 = triple;
    p109 = triple;
    p110 = triple;
    p111 = triple;
    p112 = triple;
    p113 = triple;
    p114 = triple;
    p115 = triple;
    p116 = triple;
    p117 = triple;
    p118 = triple;
    /* The jump from p118 to p141 leaves out pointers that are initialised somewhere: p119 and p120
       in their second declaration, p121 to p140 in their first. */
    p141 = triple;
    p142 = triple;
    p143 = triple;
    p144 = triple;
    p145 = triple;
    p146 = triple;
    p147 = triple;
    p148 = triple;
    p149 = triple;
    p150 = triple;
    p153 = triple;
    p154 = triple;
    p155 = triple;
    p156 = triple;
    p157 = triple;
    p158 = triple;
    p159 = triple;
    p160 = triple;
    p161 = triple;
    p162 = triple;
    p165 = triple;
    p166 = triple;
    p167 = triple;
    p168 = triple;
    p169 = triple;
    p170 = triple;
    p171 = triple;
    p172 = triple;
    p173 = triple;
    p174 = triple;
    p177 = triple;
    p178 = triple;
    p179 = triple;
    p180 = triple;
    p181 = triple;
    p182 = triple;
    p183 = triple;
    p184 = triple;
    p185 = triple;
    p186 = triple;
    p189 = triple;
    p190 = triple;
    p191 = triple;
    p192 = triple;
    p193 = triple;
    p194 = triple;
    p195 = triple;
    p196 = triple;
    p197 = triple;
    p198 = triple;
    p201 = triple;
    p202 = triple;
    p203 = triple;
    p204 = triple;
    p205 = triple;
    p206 = triple;
    p207 = triple;
    p208 = triple;
    p209 = triple;
    p210 = triple;
    p213 = triple;
    p214 = triple;
    p215 = triple;
    p216 = triple;
    p217 = triple;
    p218 = triple;
    p219 = triple;
    p220 = triple;
    p221 = triple;
    p222 = triple;
    p225 = triple;
    p226 = triple;
    p227 = triple;
    p228 = triple;
    p229 = triple;
    p230 = triple;
    p231 = triple;
    p232 = triple;
    p233 = triple;
    p234 = triple;
    p237 = triple;
    p238 = triple;
    p239 = triple;
    p240 = triple;
    p241 = triple;
    p242 = triple;
    p243 = triple;
    p244 = triple;
    p245 = triple;
    p246 = triple;
    p249 = triple;
    p250 = triple;
    p251 = triple;
    p252 = triple;
    p253 = triple;
    p254 = triple;
    p255 = triple;
    p256 = triple;
    p257 = triple;
    /* The last one needed, since p259 and p260 are initialised in their third declaration and p261
       to p278 in their second. */
    p258 = triple;
}

/* Runs the setup, then the uses in step order. The types were fixed when the functions were
   compiled, so the order of the calls below affects only the order in which failures are printed,
   not what is tested. */
int main(void)
{
    /* Has to come before the first uses function, because p1 is null until then. */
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
    uses_2_7();
    uses_3_1();
    uses_3_2();
    uses_3_3();
    uses_3_4();
    /* Printed even when nothing failed, so that a run cut short or a uses function left out of the
       list above can be told from a full one. */
    show("checks", checks);
    show("failures", failures);
    /* The return value is 0 whatever the count, so the outcome has to be read from the printed
       failures. */
    return 0;
}
