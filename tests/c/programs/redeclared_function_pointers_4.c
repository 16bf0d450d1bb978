/* Every sequence of two and three declarations of a function pointer (written out or through a typedef, at file level or as a block's extern declaration, declared, tentatively defined or defined), part 4: the composite type is the identifier's after each, in its calls and sizeof. models: all */
/* Written by redeclaration_matrix.py in this folder; each sequence is numbered and its forms are named as the script names them. */
#include "xa_test.h"

typedef i32 FT(i32);
typedef i32 FU();
/* The pointer type with a full prototype. A declaration through it has to count exactly like one
   written out as i32 (*)(i32), so that a plain -5 passed afterwards is converted to i32 by the
   call. The forms labelled T, bT and tT are declared with it. */
typedef i32 (*PF)(i32);
/* A pointer to a function returning i32 with nothing said about its parameters; the forms labelled
   U use it. The empty parentheses need the C rules from before C23: C23 reads () as (void), and
   this type would then clash with PF instead of being compatible with it. */
typedef i32 (*PU)();
typedef char A4[4];
typedef char AU[];
typedef char R3[3];

/* Grows by one for each call of expect, right or wrong, so the total shows whether a group of uses
   was left out. With all groups run it ends at 732, which is 244 sequences with three uses each. */
static i16 checks;
/* Counts the uses whose value differed, and stays 0 when all of them are right. */
static i16 failures;

/* The one target of p1 to p244, so a wrong result comes from how the call passed its argument or
   from what the pointer held, not from a difference between targets. For -5 it gives -15 + 1 =
   -14, the value wanted at each use. That it is static does not matter to the pointers: they have
   external linkage and can still hold its address. */
static i32 triple(i32 x)
{
    /* The whole width of x matters to the result. If a call passed only a 16-bit -5 (0xFFFB) and
       the upper half happened to be 0, x would be 65531 and the result 196594 (0x2FFF2). The low
       half would still agree with -14, and only the high half would show the error. */
    return x * 3 + 1;
}

static i32 (*table[2])(i32) = {triple, triple};
static char row[3] = {1, 2, 3};

/* A use whose value is not the one wanted prints its number and the value. */
static void expect(i16 use, i32 got, i32 want)
{
    /* Counted before the comparison, so a wrong use adds to the total too, and checks minus
       failures is the number of right ones. */
    checks++;
    if (got != want) {
        /* A mismatch is recorded and the run goes on, so one bad sequence does not hide the ones
           after it. */
        failures++;
        /* The number tells the place: the sequence times 100, plus 10 times the position of the
           latest declaration in that sequence. Use 12930 is sequence 129 after its third
           declaration. The largest number, 24430, still fits a signed 16-bit parameter, which
           leaves room up to sequence 327 in this scheme. */
        show("wrong use", use);
        /* The cast keeps the bit pattern. The wanted -14 would read 0xFFFFFFF2, so the printed
           value shows whether one half of the result or all of it is off. */
        show_hex32("value", (u32)got);
    }
}

/* The uses_1 functions stand above the file-level declarations of p1 to p244, and must stay there:
   each block's first extern has to be the first declaration the compiler sees, with no earlier
   type to merge with. A block makes its calls between its declarations, so each call is compiled
   with the type composed so far. The results are kept in locals and checked at the end, where
   later declarations can no longer affect them. All declarations of one name refer to one object,
   whose definition comes further down. */
static void uses_1_1(void)
{
    /* 1: bN bP bP */
    {
        /* With the empty parentheses the compiler knows the return type but not the parameter, so
           the next call is made without a prototype. */
        extern i32 (*p1)();
        /* Without a prototype the argument undergoes only the default promotions, so a bare -5
           would be passed as an int. Where int is 16 bits that is half of what triple reads. The
           cast makes the argument an i32 whatever the width of int. Throughout the file, a cast
           marks a use whose composite type has no prototype, and a bare -5 marks one that has it. */
        i32 w110 = p1((i32)-5);
        /* A block may declare the same name again when each declaration is extern, since they all
           name one object. The two types are compatible because i32 is not changed by the default
           argument promotions; a parameter type such as char would not match () here. The
           composite of () and (i32) is (i32). */
        extern i32 (*p1)(i32);
        /* The bare -5 is the test itself: it comes out right only if the prototype from the second
           declaration is in force, as that is what turns the int into an i32. */
        i32 w120 = p1(-5);
        /* Repeating the same prototype has to leave the type as it was; the third call then works
           like the second. */
        extern i32 (*p1)(i32);
        i32 w130 = p1(-5);
        expect(110, w110, -14);
        expect(120, w120, -14);
        expect(130, w130, -14);
    }
    /* 2: bN bP bT */
    {
        extern i32 (*p2)();
        i32 w210 = p2((i32)-5);
        extern i32 (*p2)(i32);
        i32 w220 = p2(-5);
        /* The third declaration comes through the typedef. It has to merge with the written-out
           form before it as the same type, so the bare -5 in the next line still gets converted. */
        extern PF p2;
        i32 w230 = p2(-5);
        expect(210, w210, -14);
        expect(220, w220, -14);
        expect(230, w230, -14);
    }
    /* 3: bN bP tN */
    {
        /* This sequence ends with a file-level form, so only two of its uses can be made here. The
           third, number 330, is in uses_3_1, below the file-level declaration of p3. The same
           split holds for the other sequences that have two block declarations and a file-level
           third. */
        extern i32 (*p3)();
        i32 w310 = p3((i32)-5);
        extern i32 (*p3)(i32);
        i32 w320 = p3(-5);
        expect(310, w310, -14);
        expect(320, w320, -14);
    }
    /* 4: bN bP tP */
    {
        extern i32 (*p4)();
        i32 w410 = p4((i32)-5);
        extern i32 (*p4)(i32);
        i32 w420 = p4(-5);
        expect(410, w410, -14);
        expect(420, w420, -14);
    }
    /* 5: bN bP tT */
    {
        extern i32 (*p5)();
        i32 w510 = p5((i32)-5);
        extern i32 (*p5)(i32);
        i32 w520 = p5(-5);
        expect(510, w510, -14);
        expect(520, w520, -14);
    }
    /* 6: bN bP dN */
    {
        /* The last declaration of p6 carries an initializer and comes much later in the text. The
           calls here work all the same, as an object with static storage is initialized before
           main starts. */
        extern i32 (*p6)();
        i32 w610 = p6((i32)-5);
        extern i32 (*p6)(i32);
        i32 w620 = p6(-5);
        expect(610, w610, -14);
        expect(620, w620, -14);
    }
    /* 7: bN bP dP */
    {
        extern i32 (*p7)();
        i32 w710 = p7((i32)-5);
        extern i32 (*p7)(i32);
        i32 w720 = p7(-5);
        expect(710, w710, -14);
        expect(720, w720, -14);
    }
    /* 8: bN bT N */
    {
        extern i32 (*p8)();
        i32 w810 = p8((i32)-5);
        /* Here the typedef supplies the prototype: () merged with PF gives the (i32) type, and the
           second call may leave out the cast. */
        extern PF p8;
        i32 w820 = p8(-5);
        expect(810, w810, -14);
        expect(820, w820, -14);
    }
    /* 9: bN bT P */
    {
        extern i32 (*p9)();
        i32 w910 = p9((i32)-5);
        extern PF p9;
        i32 w920 = p9(-5);
        expect(910, w910, -14);
        expect(920, w920, -14);
    }
    /* 10: bN bT T */
    {
        extern i32 (*p10)();
        i32 w1010 = p10((i32)-5);
        extern PF p10;
        i32 w1020 = p10(-5);
        expect(1010, w1010, -14);
        expect(1020, w1020, -14);
    }
    /* 11: bN bT U */
    {
        extern i32 (*p11)();
        i32 w1110 = p11((i32)-5);
        extern PF p11;
        i32 w1120 = p11(-5);
        expect(1110, w1110, -14);
        expect(1120, w1120, -14);
    }
    /* 12: bN bT bN */
    {
        extern i32 (*p12)();
        i32 w1210 = p12((i32)-5);
        extern PF p12;
        i32 w1220 = p12(-5);
        /* An empty parameter list after a prototype adds nothing and must take nothing away. The
           composite type of p12 is still (i32), although the newest declaration taken alone says
           nothing about parameters. */
        extern i32 (*p12)();
        /* A compiler that let the newest declaration replace the type would pass a plain int here.
           With a 16-bit int, triple would then read 16 bits that the caller did not supply, and
           use 1230 would be reported. */
        i32 w1230 = p12(-5);
        expect(1210, w1210, -14);
        expect(1220, w1220, -14);
        expect(1230, w1230, -14);
    }
    /* 13: bN bT bP */
    {
        extern i32 (*p13)();
        i32 w1310 = p13((i32)-5);
        extern PF p13;
        i32 w1320 = p13(-5);
        extern i32 (*p13)(i32);
        i32 w1330 = p13(-5);
        expect(1310, w1310, -14);
        expect(1320, w1320, -14);
        expect(1330, w1330, -14);
    }
    /* 14: bN bT bT */
    {
        extern i32 (*p14)();
        i32 w1410 = p14((i32)-5);
        extern PF p14;
        i32 w1420 = p14(-5);
        /* The typedef twice in a row: the merge of two equal types has to be harmless whichever
           way they were spelled. */
        extern PF p14;
        i32 w1430 = p14(-5);
        expect(1410, w1410, -14);
        expect(1420, w1420, -14);
        expect(1430, w1430, -14);
    }
    /* 15: bN bT tN */
    {
        extern i32 (*p15)();
        i32 w1510 = p15((i32)-5);
        extern PF p15;
        i32 w1520 = p15(-5);
        expect(1510, w1510, -14);
        expect(1520, w1520, -14);
    }
    /* 16: bN bT tP */
    {
        extern i32 (*p16)();
        i32 w1610 = p16((i32)-5);
        extern PF p16;
        i32 w1620 = p16(-5);
        expect(1610, w1610, -14);
        expect(1620, w1620, -14);
    }
    /* 17: bN bT tT */
    {
        extern i32 (*p17)();
        i32 w1710 = p17((i32)-5);
        extern PF p17;
        i32 w1720 = p17(-5);
        expect(1710, w1710, -14);
        expect(1720, w1720, -14);
    }
    /* 18: bN bT dN */
}

/* The label of this function's first block, number 18, stands as the last line of uses_1_1, above
   its closing brace. The functions from uses_1_3 to uses_1_8 begin the same way, so a block moved
   or removed at such a border has its label in the function before it. */
static void uses_1_2(void)
{
    {
        extern i32 (*p18)();
        i32 w1810 = p18((i32)-5);
        extern PF p18;
        i32 w1820 = p18(-5);
        expect(1810, w1810, -14);
        expect(1820, w1820, -14);
    }
    /* 19: bN bT dP */
    {
        extern i32 (*p19)();
        i32 w1910 = p19((i32)-5);
        extern PF p19;
        i32 w1920 = p19(-5);
        expect(1910, w1910, -14);
        expect(1920, w1920, -14);
    }
    /* 20: bN tN N */
    {
        /* From sequence 20 on, the second declaration is at file level, so a block here holds one
           declaration and one call. The second use of p20 is in uses_2_1 and the third in
           uses_3_1. */
        extern i32 (*p20)();
        i32 w2010 = p20((i32)-5);
        expect(2010, w2010, -14);
    }
    /* 21: bN tN P */
    {
        extern i32 (*p21)();
        i32 w2110 = p21((i32)-5);
        expect(2110, w2110, -14);
    }
    /* 22: bN tN T */
    {
        extern i32 (*p22)();
        i32 w2210 = p22((i32)-5);
        expect(2210, w2210, -14);
    }
    /* 23: bN tN U */
    {
        extern i32 (*p23)();
        i32 w2310 = p23((i32)-5);
        expect(2310, w2310, -14);
    }
    /* 24: bN tN bN */
    {
        extern i32 (*p24)();
        i32 w2410 = p24((i32)-5);
        expect(2410, w2410, -14);
    }
    /* 25: bN tN bP */
    {
        extern i32 (*p25)();
        i32 w2510 = p25((i32)-5);
        expect(2510, w2510, -14);
    }
    /* 26: bN tN bT */
    {
        extern i32 (*p26)();
        i32 w2610 = p26((i32)-5);
        expect(2610, w2610, -14);
    }
    /* 27: bN tN tN */
    {
        extern i32 (*p27)();
        i32 w2710 = p27((i32)-5);
        expect(2710, w2710, -14);
    }
    /* 28: bN tN tP */
    {
        extern i32 (*p28)();
        i32 w2810 = p28((i32)-5);
        expect(2810, w2810, -14);
    }
    /* 29: bN tN tT */
    {
        extern i32 (*p29)();
        i32 w2910 = p29((i32)-5);
        expect(2910, w2910, -14);
    }
    /* 30: bN tN dN */
    {
        extern i32 (*p30)();
        i32 w3010 = p30((i32)-5);
        expect(3010, w3010, -14);
    }
    /* 31: bN tN dP */
    {
        extern i32 (*p31)();
        i32 w3110 = p31((i32)-5);
        expect(3110, w3110, -14);
    }
    /* 32: bN tP N */
    {
        /* The file-level declaration of p32 has a prototype, but it comes later and is not visible
           yet. That is why this call needs the cast, while use 3220 after that declaration does
           without it. */
        extern i32 (*p32)();
        i32 w3210 = p32((i32)-5);
        expect(3210, w3210, -14);
    }
    /* 33: bN tP P */
    {
        extern i32 (*p33)();
        i32 w3310 = p33((i32)-5);
        expect(3310, w3310, -14);
    }
    /* 34: bN tP T */
    {
        extern i32 (*p34)();
        i32 w3410 = p34((i32)-5);
        expect(3410, w3410, -14);
    }
    /* 35: bN tP U */
    {
        extern i32 (*p35)();
        i32 w3510 = p35((i32)-5);
        expect(3510, w3510, -14);
    }
    /* 36: bN tP bN */
    {
        extern i32 (*p36)();
        i32 w3610 = p36((i32)-5);
        expect(3610, w3610, -14);
    }
    /* 37: bN tP bP */
    {
        extern i32 (*p37)();
        i32 w3710 = p37((i32)-5);
        expect(3710, w3710, -14);
    }
    /* 38: bN tP bT */
    {
        extern i32 (*p38)();
        i32 w3810 = p38((i32)-5);
        expect(3810, w3810, -14);
    }
    /* 39: bN tP tN */
    {
        extern i32 (*p39)();
        i32 w3910 = p39((i32)-5);
        expect(3910, w3910, -14);
    }
    /* 40: bN tP tP */
    {
        extern i32 (*p40)();
        i32 w4010 = p40((i32)-5);
        expect(4010, w4010, -14);
    }
    /* 41: bN tP tT */
    {
        extern i32 (*p41)();
        i32 w4110 = p41((i32)-5);
        expect(4110, w4110, -14);
    }
    /* 42: bN tP dN */
    {
        extern i32 (*p42)();
        i32 w4210 = p42((i32)-5);
        expect(4210, w4210, -14);
    }
    /* 43: bN tP dP */
    {
        extern i32 (*p43)();
        i32 w4310 = p43((i32)-5);
        expect(4310, w4310, -14);
    }
    /* 44: bN tT N */
    {
        /* p44 gets its prototype later, from PF at file level. If this function were moved below
           that line, the block's () would merge with the visible PF, and the call would no longer
           test a type without a prototype. */
        extern i32 (*p44)();
        i32 w4410 = p44((i32)-5);
        expect(4410, w4410, -14);
    }
    /* 45: bN tT P */
    {
        extern i32 (*p45)();
        i32 w4510 = p45((i32)-5);
        expect(4510, w4510, -14);
    }
    /* 46: bN tT T */
    {
        extern i32 (*p46)();
        i32 w4610 = p46((i32)-5);
        expect(4610, w4610, -14);
    }
    /* 47: bN tT U */
    {
        extern i32 (*p47)();
        i32 w4710 = p47((i32)-5);
        expect(4710, w4710, -14);
    }
    /* 48: bN tT bN */
    {
        extern i32 (*p48)();
        i32 w4810 = p48((i32)-5);
        expect(4810, w4810, -14);
    }
    /* 49: bN tT bP */
    {
        extern i32 (*p49)();
        i32 w4910 = p49((i32)-5);
        expect(4910, w4910, -14);
    }
    /* 50: bN tT bT */
    {
        extern i32 (*p50)();
        i32 w5010 = p50((i32)-5);
        expect(5010, w5010, -14);
    }
    /* 51: bN tT tN */
    {
        extern i32 (*p51)();
        i32 w5110 = p51((i32)-5);
        expect(5110, w5110, -14);
    }
    /* 52: bN tT tP */
    {
        extern i32 (*p52)();
        i32 w5210 = p52((i32)-5);
        expect(5210, w5210, -14);
    }
    /* 53: bN tT tT */
    {
        extern i32 (*p53)();
        i32 w5310 = p53((i32)-5);
        expect(5310, w5310, -14);
    }
    /* 54: bN tT dN */
    {
        extern i32 (*p54)();
        i32 w5410 = p54((i32)-5);
        expect(5410, w5410, -14);
    }
    /* 55: bN tT dP */
    {
        extern i32 (*p55)();
        i32 w5510 = p55((i32)-5);
        expect(5510, w5510, -14);
    }
    /* 56: bN dN N */
}

/* Covers sequences 56 to 95. Up to 75 the block form is () and the calls carry the cast; from 76
   on the first declaration has the prototype and the cast is gone. */
static void uses_1_3(void)
{
    {
        /* After a defining form only ten third forms follow instead of twelve, as in sequences 56
           to 65: an object with external linkage may have one definition with an initializer, so
           dN and dP cannot come a second time. */
        extern i32 (*p56)();
        i32 w5610 = p56((i32)-5);
        expect(5610, w5610, -14);
    }
    /* 57: bN dN P */
    {
        extern i32 (*p57)();
        i32 w5710 = p57((i32)-5);
        expect(5710, w5710, -14);
    }
    /* 58: bN dN T */
    {
        extern i32 (*p58)();
        i32 w5810 = p58((i32)-5);
        expect(5810, w5810, -14);
    }
    /* 59: bN dN U */
    {
        extern i32 (*p59)();
        i32 w5910 = p59((i32)-5);
        expect(5910, w5910, -14);
    }
    /* 60: bN dN bN */
    {
        extern i32 (*p60)();
        i32 w6010 = p60((i32)-5);
        expect(6010, w6010, -14);
    }
    /* 61: bN dN bP */
    {
        extern i32 (*p61)();
        i32 w6110 = p61((i32)-5);
        expect(6110, w6110, -14);
    }
    /* 62: bN dN bT */
    {
        extern i32 (*p62)();
        i32 w6210 = p62((i32)-5);
        expect(6210, w6210, -14);
    }
    /* 63: bN dN tN */
    {
        extern i32 (*p63)();
        i32 w6310 = p63((i32)-5);
        expect(6310, w6310, -14);
    }
    /* 64: bN dN tP */
    {
        extern i32 (*p64)();
        i32 w6410 = p64((i32)-5);
        expect(6410, w6410, -14);
    }
    /* 65: bN dN tT */
    {
        extern i32 (*p65)();
        i32 w6510 = p65((i32)-5);
        expect(6510, w6510, -14);
    }
    /* 66: bN dP N */
    {
        /* In sequences 66 to 75 the defining declaration has the prototype. The block's () is
           compatible with it, though the two are never merged here, as the definition comes after
           this block has ended. */
        extern i32 (*p66)();
        i32 w6610 = p66((i32)-5);
        expect(6610, w6610, -14);
    }
    /* 67: bN dP P */
    {
        extern i32 (*p67)();
        i32 w6710 = p67((i32)-5);
        expect(6710, w6710, -14);
    }
    /* 68: bN dP T */
    {
        extern i32 (*p68)();
        i32 w6810 = p68((i32)-5);
        expect(6810, w6810, -14);
    }
    /* 69: bN dP U */
    {
        extern i32 (*p69)();
        i32 w6910 = p69((i32)-5);
        expect(6910, w6910, -14);
    }
    /* 70: bN dP bN */
    {
        extern i32 (*p70)();
        i32 w7010 = p70((i32)-5);
        expect(7010, w7010, -14);
    }
    /* 71: bN dP bP */
    {
        extern i32 (*p71)();
        i32 w7110 = p71((i32)-5);
        expect(7110, w7110, -14);
    }
    /* 72: bN dP bT */
    {
        extern i32 (*p72)();
        i32 w7210 = p72((i32)-5);
        expect(7210, w7210, -14);
    }
    /* 73: bN dP tN */
    {
        extern i32 (*p73)();
        i32 w7310 = p73((i32)-5);
        expect(7310, w7310, -14);
    }
    /* 74: bN dP tP */
    {
        extern i32 (*p74)();
        i32 w7410 = p74((i32)-5);
        expect(7410, w7410, -14);
    }
    /* 75: bN dP tT */
    {
        extern i32 (*p75)();
        i32 w7510 = p75((i32)-5);
        expect(7510, w7510, -14);
    }
    /* 76: bP N N */
    {
        /* The first declaration already has the prototype, so the bare -5 is converted from the
           first use on. This prototype ends with the block: the file-level p76 that follows knows
           nothing of it, and use 7620 has to cast again. */
        extern i32 (*p76)(i32);
        i32 w7610 = p76(-5);
        expect(7610, w7610, -14);
    }
    /* 77: bP N P */
    {
        extern i32 (*p77)(i32);
        i32 w7710 = p77(-5);
        expect(7710, w7710, -14);
    }
    /* 78: bP N T */
    {
        extern i32 (*p78)(i32);
        i32 w7810 = p78(-5);
        expect(7810, w7810, -14);
    }
    /* 79: bP N U */
    {
        extern i32 (*p79)(i32);
        i32 w7910 = p79(-5);
        expect(7910, w7910, -14);
    }
    /* 80: bP N bN */
    {
        extern i32 (*p80)(i32);
        i32 w8010 = p80(-5);
        expect(8010, w8010, -14);
    }
    /* 81: bP N bP */
    {
        extern i32 (*p81)(i32);
        i32 w8110 = p81(-5);
        expect(8110, w8110, -14);
    }
    /* 82: bP N bT */
    {
        extern i32 (*p82)(i32);
        i32 w8210 = p82(-5);
        expect(8210, w8210, -14);
    }
    /* 83: bP N tN */
    {
        extern i32 (*p83)(i32);
        i32 w8310 = p83(-5);
        expect(8310, w8310, -14);
    }
    /* 84: bP N tP */
    {
        extern i32 (*p84)(i32);
        i32 w8410 = p84(-5);
        expect(8410, w8410, -14);
    }
    /* 85: bP N tT */
    {
        extern i32 (*p85)(i32);
        i32 w8510 = p85(-5);
        expect(8510, w8510, -14);
    }
    /* 86: bP N dN */
    {
        extern i32 (*p86)(i32);
        i32 w8610 = p86(-5);
        expect(8610, w8610, -14);
    }
    /* 87: bP N dP */
    {
        extern i32 (*p87)(i32);
        i32 w8710 = p87(-5);
        expect(8710, w8710, -14);
    }
    /* 88: bP P N */
    {
        extern i32 (*p88)(i32);
        i32 w8810 = p88(-5);
        expect(8810, w8810, -14);
    }
    /* 89: bP P P */
    {
        extern i32 (*p89)(i32);
        i32 w8910 = p89(-5);
        expect(8910, w8910, -14);
    }
    /* 90: bP P T */
    {
        extern i32 (*p90)(i32);
        i32 w9010 = p90(-5);
        expect(9010, w9010, -14);
    }
    /* 91: bP P U */
    {
        extern i32 (*p91)(i32);
        i32 w9110 = p91(-5);
        expect(9110, w9110, -14);
    }
    /* 92: bP P bN */
    {
        extern i32 (*p92)(i32);
        i32 w9210 = p92(-5);
        expect(9210, w9210, -14);
    }
    /* 93: bP P bP */
    {
        extern i32 (*p93)(i32);
        i32 w9310 = p93(-5);
        expect(9310, w9310, -14);
    }
    /* 94: bP P bT */
    {
        extern i32 (*p94)(i32);
        i32 w9410 = p94(-5);
        expect(9410, w9410, -14);
    }
    /* 95: bP P tN */
    {
        extern i32 (*p95)(i32);
        i32 w9510 = p95(-5);
        expect(9510, w9510, -14);
    }
    /* 96: bP P tP */
}

/* Covers sequences 96 to 128. Up to 123 each block makes a single call; from 124 on the second
   declaration is in the block as well, and each block makes two or three. */
static void uses_1_4(void)
{
    {
        extern i32 (*p96)(i32);
        i32 w9610 = p96(-5);
        expect(9610, w9610, -14);
    }
    /* 97: bP P tT */
    {
        extern i32 (*p97)(i32);
        i32 w9710 = p97(-5);
        expect(9710, w9710, -14);
    }
    /* 98: bP P dN */
    {
        extern i32 (*p98)(i32);
        i32 w9810 = p98(-5);
        expect(9810, w9810, -14);
    }
    /* 99: bP P dP */
    {
        extern i32 (*p99)(i32);
        i32 w9910 = p99(-5);
        expect(9910, w9910, -14);
    }
    /* 100: bP T N */
    {
        extern i32 (*p100)(i32);
        i32 w10010 = p100(-5);
        expect(10010, w10010, -14);
    }
    /* 101: bP T P */
    {
        extern i32 (*p101)(i32);
        i32 w10110 = p101(-5);
        expect(10110, w10110, -14);
    }
    /* 102: bP T T */
    {
        extern i32 (*p102)(i32);
        i32 w10210 = p102(-5);
        expect(10210, w10210, -14);
    }
    /* 103: bP T U */
    {
        extern i32 (*p103)(i32);
        i32 w10310 = p103(-5);
        expect(10310, w10310, -14);
    }
    /* 104: bP T bN */
    {
        extern i32 (*p104)(i32);
        i32 w10410 = p104(-5);
        expect(10410, w10410, -14);
    }
    /* 105: bP T bP */
    {
        extern i32 (*p105)(i32);
        i32 w10510 = p105(-5);
        expect(10510, w10510, -14);
    }
    /* 106: bP T bT */
    {
        extern i32 (*p106)(i32);
        i32 w10610 = p106(-5);
        expect(10610, w10610, -14);
    }
    /* 107: bP T tN */
    {
        extern i32 (*p107)(i32);
        i32 w10710 = p107(-5);
        expect(10710, w10710, -14);
    }
    /* 108: bP T tP */
    {
        extern i32 (*p108)(i32);
        i32 w10810 = p108(-5);
        expect(10810, w10810, -14);
    }
    /* 109: bP T tT */
    {
        extern i32 (*p109)(i32);
        i32 w10910 = p109(-5);
        expect(10910, w10910, -14);
    }
    /* 110: bP T dN */
    {
        extern i32 (*p110)(i32);
        i32 w11010 = p110(-5);
        expect(11010, w11010, -14);
    }
    /* 111: bP T dP */
    {
        extern i32 (*p111)(i32);
        i32 w11110 = p111(-5);
        expect(11110, w11110, -14);
    }
    /* 112: bP U N */
    {
        /* The second declaration of p112 is made through PU at file level. The pair is the reverse
           of the earlier ones: a prototype first, in a block, and then a type without one. */
        extern i32 (*p112)(i32);
        i32 w11210 = p112(-5);
        expect(11210, w11210, -14);
    }
    /* 113: bP U P */
    {
        extern i32 (*p113)(i32);
        i32 w11310 = p113(-5);
        expect(11310, w11310, -14);
    }
    /* 114: bP U T */
    {
        extern i32 (*p114)(i32);
        i32 w11410 = p114(-5);
        expect(11410, w11410, -14);
    }
    /* 115: bP U U */
    {
        extern i32 (*p115)(i32);
        i32 w11510 = p115(-5);
        expect(11510, w11510, -14);
    }
    /* 116: bP U bN */
    {
        extern i32 (*p116)(i32);
        i32 w11610 = p116(-5);
        expect(11610, w11610, -14);
    }
    /* 117: bP U bP */
    {
        extern i32 (*p117)(i32);
        i32 w11710 = p117(-5);
        expect(11710, w11710, -14);
    }
    /* 118: bP U bT */
    {
        extern i32 (*p118)(i32);
        i32 w11810 = p118(-5);
        expect(11810, w11810, -14);
    }
    /* 119: bP U tN */
    {
        extern i32 (*p119)(i32);
        i32 w11910 = p119(-5);
        expect(11910, w11910, -14);
    }
    /* 120: bP U tP */
    {
        extern i32 (*p120)(i32);
        i32 w12010 = p120(-5);
        expect(12010, w12010, -14);
    }
    /* 121: bP U tT */
    {
        extern i32 (*p121)(i32);
        i32 w12110 = p121(-5);
        expect(12110, w12110, -14);
    }
    /* 122: bP U dN */
    {
        extern i32 (*p122)(i32);
        i32 w12210 = p122(-5);
        expect(12210, w12210, -14);
    }
    /* 123: bP U dP */
    {
        extern i32 (*p123)(i32);
        i32 w12310 = p123(-5);
        expect(12310, w12310, -14);
    }
    /* 124: bP bN N */
    {
        extern i32 (*p124)(i32);
        i32 w12410 = p124(-5);
        /* The same block now declares p124 without parameters. As the first declaration is still
           in scope, the two merge and the prototype is kept. */
        extern i32 (*p124)();
        /* Right only if the merge above kept (i32). The third declaration of p124 has () too but
           stands at file level, where this block's prototype is out of scope, so use 12430 casts
           its argument. */
        i32 w12420 = p124(-5);
        expect(12410, w12410, -14);
        expect(12420, w12420, -14);
    }
    /* 125: bP bN P */
    {
        extern i32 (*p125)(i32);
        i32 w12510 = p125(-5);
        extern i32 (*p125)();
        i32 w12520 = p125(-5);
        expect(12510, w12510, -14);
        expect(12520, w12520, -14);
    }
    /* 126: bP bN T */
    {
        extern i32 (*p126)(i32);
        i32 w12610 = p126(-5);
        extern i32 (*p126)();
        i32 w12620 = p126(-5);
        expect(12610, w12610, -14);
        expect(12620, w12620, -14);
    }
    /* 127: bP bN U */
    {
        extern i32 (*p127)(i32);
        i32 w12710 = p127(-5);
        extern i32 (*p127)();
        i32 w12720 = p127(-5);
        expect(12710, w12710, -14);
        expect(12720, w12720, -14);
    }
    /* 128: bP bN bN */
    {
        extern i32 (*p128)(i32);
        i32 w12810 = p128(-5);
        extern i32 (*p128)();
        i32 w12820 = p128(-5);
        /* Two empty declarations in a row after the prototype. The merge has to work from the
           composite type so far, not from the declaration just before this one, or the prototype
           would be lost at the second step. */
        extern i32 (*p128)();
        i32 w12830 = p128(-5);
        expect(12810, w12810, -14);
        expect(12820, w12820, -14);
        expect(12830, w12830, -14);
    }
    /* 129: bP bN bP */
}

/* Covers sequences 129 to 145. All of them start with a prototype and have their second
   declaration in the same block, so no call here needs the cast. */
static void uses_1_5(void)
{
    {
        extern i32 (*p129)(i32);
        i32 w12910 = p129(-5);
        extern i32 (*p129)();
        i32 w12920 = p129(-5);
        /* The prototype comes back after an empty form. The composite type had it all along, so
           this line has to agree with the type and not count as a conflict with the () above. */
        extern i32 (*p129)(i32);
        i32 w12930 = p129(-5);
        expect(12910, w12910, -14);
        expect(12920, w12920, -14);
        expect(12930, w12930, -14);
    }
    /* 130: bP bN bT */
    {
        extern i32 (*p130)(i32);
        i32 w13010 = p130(-5);
        extern i32 (*p130)();
        i32 w13020 = p130(-5);
        /* As in the sequence before, but the prototype returns through the typedef. */
        extern PF p130;
        i32 w13030 = p130(-5);
        expect(13010, w13010, -14);
        expect(13020, w13020, -14);
        expect(13030, w13030, -14);
    }
    /* 131: bP bN tN */
    {
        extern i32 (*p131)(i32);
        i32 w13110 = p131(-5);
        extern i32 (*p131)();
        i32 w13120 = p131(-5);
        expect(13110, w13110, -14);
        expect(13120, w13120, -14);
    }
    /* 132: bP bN tP */
    {
        extern i32 (*p132)(i32);
        i32 w13210 = p132(-5);
        extern i32 (*p132)();
        i32 w13220 = p132(-5);
        expect(13210, w13210, -14);
        expect(13220, w13220, -14);
    }
    /* 133: bP bN tT */
    {
        extern i32 (*p133)(i32);
        i32 w13310 = p133(-5);
        extern i32 (*p133)();
        i32 w13320 = p133(-5);
        expect(13310, w13310, -14);
        expect(13320, w13320, -14);
    }
    /* 134: bP bN dN */
    {
        extern i32 (*p134)(i32);
        i32 w13410 = p134(-5);
        extern i32 (*p134)();
        i32 w13420 = p134(-5);
        expect(13410, w13410, -14);
        expect(13420, w13420, -14);
    }
    /* 135: bP bN dP */
    {
        extern i32 (*p135)(i32);
        i32 w13510 = p135(-5);
        extern i32 (*p135)();
        i32 w13520 = p135(-5);
        expect(13510, w13510, -14);
        expect(13520, w13520, -14);
    }
    /* 136: bP bP N */
    {
        extern i32 (*p136)(i32);
        i32 w13610 = p136(-5);
        /* Two equal prototypes in one block. The file-level N form that ends this sequence stands
           alone in its scope, so the next use of p136, number 13630, is one with a cast. */
        extern i32 (*p136)(i32);
        i32 w13620 = p136(-5);
        expect(13610, w13610, -14);
        expect(13620, w13620, -14);
    }
    /* 137: bP bP P */
    {
        extern i32 (*p137)(i32);
        i32 w13710 = p137(-5);
        extern i32 (*p137)(i32);
        i32 w13720 = p137(-5);
        expect(13710, w13710, -14);
        expect(13720, w13720, -14);
    }
    /* 138: bP bP T */
    {
        extern i32 (*p138)(i32);
        i32 w13810 = p138(-5);
        extern i32 (*p138)(i32);
        i32 w13820 = p138(-5);
        expect(13810, w13810, -14);
        expect(13820, w13820, -14);
    }
    /* 139: bP bP U */
    {
        extern i32 (*p139)(i32);
        i32 w13910 = p139(-5);
        extern i32 (*p139)(i32);
        i32 w13920 = p139(-5);
        expect(13910, w13910, -14);
        expect(13920, w13920, -14);
    }
    /* 140: bP bP bN */
    {
        extern i32 (*p140)(i32);
        i32 w14010 = p140(-5);
        extern i32 (*p140)(i32);
        i32 w14020 = p140(-5);
        /* Two prototypes are followed by an empty list, and the call below still relies on the
           conversion. Together with sequences 128 and 152 this covers a final () after each of the
           three block forms in second place. */
        extern i32 (*p140)();
        i32 w14030 = p140(-5);
        expect(14010, w14010, -14);
        expect(14020, w14020, -14);
        expect(14030, w14030, -14);
    }
    /* 141: bP bP bP */
    {
        extern i32 (*p141)(i32);
        i32 w14110 = p141(-5);
        extern i32 (*p141)(i32);
        i32 w14120 = p141(-5);
        extern i32 (*p141)(i32);
        i32 w14130 = p141(-5);
        expect(14110, w14110, -14);
        expect(14120, w14120, -14);
        expect(14130, w14130, -14);
    }
    /* 142: bP bP bT */
    {
        extern i32 (*p142)(i32);
        i32 w14210 = p142(-5);
        extern i32 (*p142)(i32);
        i32 w14220 = p142(-5);
        /* Merges the typedef into a type that two written-out declarations already agreed on. */
        extern PF p142;
        i32 w14230 = p142(-5);
        expect(14210, w14210, -14);
        expect(14220, w14220, -14);
        expect(14230, w14230, -14);
    }
    /* 143: bP bP tN */
    {
        extern i32 (*p143)(i32);
        i32 w14310 = p143(-5);
        extern i32 (*p143)(i32);
        i32 w14320 = p143(-5);
        expect(14310, w14310, -14);
        expect(14320, w14320, -14);
    }
    /* 144: bP bP tP */
    {
        extern i32 (*p144)(i32);
        i32 w14410 = p144(-5);
        extern i32 (*p144)(i32);
        i32 w14420 = p144(-5);
        expect(14410, w14410, -14);
        expect(14420, w14420, -14);
    }
    /* 145: bP bP tT */
    {
        extern i32 (*p145)(i32);
        i32 w14510 = p145(-5);
        extern i32 (*p145)(i32);
        i32 w14520 = p145(-5);
        expect(14510, w14510, -14);
        expect(14520, w14520, -14);
    }
    /* 146: bP bP dN */
}

/* Covers sequences 146 to 168. Up to 159 a block holds at least two declarations; from 160 on the
   second one is at file level and a single call is left in each block. */
static void uses_1_6(void)
{
    {
        extern i32 (*p146)(i32);
        i32 w14610 = p146(-5);
        extern i32 (*p146)(i32);
        i32 w14620 = p146(-5);
        expect(14610, w14610, -14);
        expect(14620, w14620, -14);
    }
    /* 147: bP bP dP */
    {
        extern i32 (*p147)(i32);
        i32 w14710 = p147(-5);
        extern i32 (*p147)(i32);
        i32 w14720 = p147(-5);
        expect(14710, w14710, -14);
        expect(14720, w14720, -14);
    }
    /* 148: bP bT N */
    {
        extern i32 (*p148)(i32);
        i32 w14810 = p148(-5);
        /* The written-out form and the typedef in one block. Both name the same type, so the
           second call differs from the first only in how the prototype was last spelled. */
        extern PF p148;
        i32 w14820 = p148(-5);
        expect(14810, w14810, -14);
        expect(14820, w14820, -14);
    }
    /* 149: bP bT P */
    {
        extern i32 (*p149)(i32);
        i32 w14910 = p149(-5);
        extern PF p149;
        i32 w14920 = p149(-5);
        expect(14910, w14910, -14);
        expect(14920, w14920, -14);
    }
    /* 150: bP bT T */
    {
        extern i32 (*p150)(i32);
        i32 w15010 = p150(-5);
        extern PF p150;
        i32 w15020 = p150(-5);
        expect(15010, w15010, -14);
        expect(15020, w15020, -14);
    }
    /* 151: bP bT U */
    {
        extern i32 (*p151)(i32);
        i32 w15110 = p151(-5);
        extern PF p151;
        i32 w15120 = p151(-5);
        expect(15110, w15110, -14);
        expect(15120, w15120, -14);
    }
    /* 152: bP bT bN */
    {
        extern i32 (*p152)(i32);
        i32 w15210 = p152(-5);
        extern PF p152;
        i32 w15220 = p152(-5);
        /* The type last came through PF and is now declared with (). Dropping the prototype here
           would leave use 15230 with an int argument where triple wants an i32. */
        extern i32 (*p152)();
        i32 w15230 = p152(-5);
        expect(15210, w15210, -14);
        expect(15220, w15220, -14);
        expect(15230, w15230, -14);
    }
    /* 153: bP bT bP */
    {
        extern i32 (*p153)(i32);
        i32 w15310 = p153(-5);
        extern PF p153;
        i32 w15320 = p153(-5);
        extern i32 (*p153)(i32);
        i32 w15330 = p153(-5);
        expect(15310, w15310, -14);
        expect(15320, w15320, -14);
        expect(15330, w15330, -14);
    }
    /* 154: bP bT bT */
    {
        extern i32 (*p154)(i32);
        i32 w15410 = p154(-5);
        extern PF p154;
        i32 w15420 = p154(-5);
        /* The third declaration repeats the second word for word, and the use after it must come
           out as before. */
        extern PF p154;
        i32 w15430 = p154(-5);
        expect(15410, w15410, -14);
        expect(15420, w15420, -14);
        expect(15430, w15430, -14);
    }
    /* 155: bP bT tN */
    {
        extern i32 (*p155)(i32);
        i32 w15510 = p155(-5);
        extern PF p155;
        i32 w15520 = p155(-5);
        expect(15510, w15510, -14);
        expect(15520, w15520, -14);
    }
    /* 156: bP bT tP */
    {
        extern i32 (*p156)(i32);
        i32 w15610 = p156(-5);
        extern PF p156;
        i32 w15620 = p156(-5);
        expect(15610, w15610, -14);
        expect(15620, w15620, -14);
    }
    /* 157: bP bT tT */
    {
        extern i32 (*p157)(i32);
        i32 w15710 = p157(-5);
        extern PF p157;
        i32 w15720 = p157(-5);
        expect(15710, w15710, -14);
        expect(15720, w15720, -14);
    }
    /* 158: bP bT dN */
    {
        extern i32 (*p158)(i32);
        i32 w15810 = p158(-5);
        extern PF p158;
        i32 w15820 = p158(-5);
        expect(15810, w15810, -14);
        expect(15820, w15820, -14);
    }
    /* 159: bP bT dP */
    {
        extern i32 (*p159)(i32);
        i32 w15910 = p159(-5);
        extern PF p159;
        i32 w15920 = p159(-5);
        expect(15910, w15910, -14);
        expect(15920, w15920, -14);
    }
    /* 160: bP tN N */
    {
        /* p160 is declared at file level without parameters further down. This prototype does not
           reach that far, so of the first two uses only this one may leave out the cast. */
        extern i32 (*p160)(i32);
        i32 w16010 = p160(-5);
        expect(16010, w16010, -14);
    }
    /* 161: bP tN P */
    {
        extern i32 (*p161)(i32);
        i32 w16110 = p161(-5);
        expect(16110, w16110, -14);
    }
    /* 162: bP tN T */
    {
        extern i32 (*p162)(i32);
        i32 w16210 = p162(-5);
        expect(16210, w16210, -14);
    }
    /* 163: bP tN U */
    {
        extern i32 (*p163)(i32);
        i32 w16310 = p163(-5);
        expect(16310, w16310, -14);
    }
    /* 164: bP tN bN */
    {
        extern i32 (*p164)(i32);
        i32 w16410 = p164(-5);
        expect(16410, w16410, -14);
    }
    /* 165: bP tN bP */
    {
        extern i32 (*p165)(i32);
        i32 w16510 = p165(-5);
        expect(16510, w16510, -14);
    }
    /* 166: bP tN bT */
    {
        extern i32 (*p166)(i32);
        i32 w16610 = p166(-5);
        expect(16610, w16610, -14);
    }
    /* 167: bP tN tN */
    {
        extern i32 (*p167)(i32);
        i32 w16710 = p167(-5);
        expect(16710, w16710, -14);
    }
    /* 168: bP tN tP */
    {
        extern i32 (*p168)(i32);
        i32 w16810 = p168(-5);
        expect(16810, w16810, -14);
    }
    /* 169: bP tN tT */
}

/* Covers sequences 169 to 208, with one prototyped block declaration and one call in each. What
   the sequences differ in is the file-level declarations that follow, so the blocks look alike
   apart from the names. */
static void uses_1_7(void)
{
    {
        extern i32 (*p169)(i32);
        i32 w16910 = p169(-5);
        expect(16910, w16910, -14);
    }
    /* 170: bP tN dN */
    {
        extern i32 (*p170)(i32);
        i32 w17010 = p170(-5);
        expect(17010, w17010, -14);
    }
    /* 171: bP tN dP */
    {
        extern i32 (*p171)(i32);
        i32 w17110 = p171(-5);
        expect(17110, w17110, -14);
    }
    /* 172: bP tP N */
    {
        /* From here to sequence 195 the second declaration is a tentative definition with a
           prototype, so these names have the (i32) type at file level as well and their second
           uses need no cast. */
        extern i32 (*p172)(i32);
        i32 w17210 = p172(-5);
        expect(17210, w17210, -14);
    }
    /* 173: bP tP P */
    {
        extern i32 (*p173)(i32);
        i32 w17310 = p173(-5);
        expect(17310, w17310, -14);
    }
    /* 174: bP tP T */
    {
        extern i32 (*p174)(i32);
        i32 w17410 = p174(-5);
        expect(17410, w17410, -14);
    }
    /* 175: bP tP U */
    {
        extern i32 (*p175)(i32);
        i32 w17510 = p175(-5);
        expect(17510, w17510, -14);
    }
    /* 176: bP tP bN */
    {
        extern i32 (*p176)(i32);
        i32 w17610 = p176(-5);
        expect(17610, w17610, -14);
    }
    /* 177: bP tP bP */
    {
        extern i32 (*p177)(i32);
        i32 w17710 = p177(-5);
        expect(17710, w17710, -14);
    }
    /* 178: bP tP bT */
    {
        extern i32 (*p178)(i32);
        i32 w17810 = p178(-5);
        expect(17810, w17810, -14);
    }
    /* 179: bP tP tN */
    {
        extern i32 (*p179)(i32);
        i32 w17910 = p179(-5);
        expect(17910, w17910, -14);
    }
    /* 180: bP tP tP */
    {
        extern i32 (*p180)(i32);
        i32 w18010 = p180(-5);
        expect(18010, w18010, -14);
    }
    /* 181: bP tP tT */
    {
        extern i32 (*p181)(i32);
        i32 w18110 = p181(-5);
        expect(18110, w18110, -14);
    }
    /* 182: bP tP dN */
    {
        extern i32 (*p182)(i32);
        i32 w18210 = p182(-5);
        expect(18210, w18210, -14);
    }
    /* 183: bP tP dP */
    {
        extern i32 (*p183)(i32);
        i32 w18310 = p183(-5);
        expect(18310, w18310, -14);
    }
    /* 184: bP tT N */
    {
        extern i32 (*p184)(i32);
        i32 w18410 = p184(-5);
        expect(18410, w18410, -14);
    }
    /* 185: bP tT P */
    {
        extern i32 (*p185)(i32);
        i32 w18510 = p185(-5);
        expect(18510, w18510, -14);
    }
    /* 186: bP tT T */
    {
        extern i32 (*p186)(i32);
        i32 w18610 = p186(-5);
        expect(18610, w18610, -14);
    }
    /* 187: bP tT U */
    {
        extern i32 (*p187)(i32);
        i32 w18710 = p187(-5);
        expect(18710, w18710, -14);
    }
    /* 188: bP tT bN */
    {
        extern i32 (*p188)(i32);
        i32 w18810 = p188(-5);
        expect(18810, w18810, -14);
    }
    /* 189: bP tT bP */
    {
        extern i32 (*p189)(i32);
        i32 w18910 = p189(-5);
        expect(18910, w18910, -14);
    }
    /* 190: bP tT bT */
    {
        extern i32 (*p190)(i32);
        i32 w19010 = p190(-5);
        expect(19010, w19010, -14);
    }
    /* 191: bP tT tN */
    {
        extern i32 (*p191)(i32);
        i32 w19110 = p191(-5);
        expect(19110, w19110, -14);
    }
    /* 192: bP tT tP */
    {
        extern i32 (*p192)(i32);
        i32 w19210 = p192(-5);
        expect(19210, w19210, -14);
    }
    /* 193: bP tT tT */
    {
        extern i32 (*p193)(i32);
        i32 w19310 = p193(-5);
        expect(19310, w19310, -14);
    }
    /* 194: bP tT dN */
    {
        extern i32 (*p194)(i32);
        i32 w19410 = p194(-5);
        expect(19410, w19410, -14);
    }
    /* 195: bP tT dP */
    {
        extern i32 (*p195)(i32);
        i32 w19510 = p195(-5);
        expect(19510, w19510, -14);
    }
    /* 196: bP dN N */
    {
        /* The definition of p196 says = triple but has no parameter list. The initializer does not
           lend its prototype to the pointer: the declared type stays (), and use 19620 has to
           cast. */
        extern i32 (*p196)(i32);
        i32 w19610 = p196(-5);
        expect(19610, w19610, -14);
    }
    /* 197: bP dN P */
    {
        extern i32 (*p197)(i32);
        i32 w19710 = p197(-5);
        expect(19710, w19710, -14);
    }
    /* 198: bP dN T */
    {
        extern i32 (*p198)(i32);
        i32 w19810 = p198(-5);
        expect(19810, w19810, -14);
    }
    /* 199: bP dN U */
    {
        extern i32 (*p199)(i32);
        i32 w19910 = p199(-5);
        expect(19910, w19910, -14);
    }
    /* 200: bP dN bN */
    {
        extern i32 (*p200)(i32);
        i32 w20010 = p200(-5);
        expect(20010, w20010, -14);
    }
    /* 201: bP dN bP */
    {
        extern i32 (*p201)(i32);
        i32 w20110 = p201(-5);
        expect(20110, w20110, -14);
    }
    /* 202: bP dN bT */
    {
        extern i32 (*p202)(i32);
        i32 w20210 = p202(-5);
        expect(20210, w20210, -14);
    }
    /* 203: bP dN tN */
    {
        extern i32 (*p203)(i32);
        i32 w20310 = p203(-5);
        expect(20310, w20310, -14);
    }
    /* 204: bP dN tP */
    {
        extern i32 (*p204)(i32);
        i32 w20410 = p204(-5);
        expect(20410, w20410, -14);
    }
    /* 205: bP dN tT */
    {
        extern i32 (*p205)(i32);
        i32 w20510 = p205(-5);
        expect(20510, w20510, -14);
    }
    /* 206: bP dP N */
    {
        /* The definition that follows has the prototype as well, so p206 is called with a bare -5
           at all three of its uses. */
        extern i32 (*p206)(i32);
        i32 w20610 = p206(-5);
        expect(20610, w20610, -14);
    }
    /* 207: bP dP P */
    {
        extern i32 (*p207)(i32);
        i32 w20710 = p207(-5);
        expect(20710, w20710, -14);
    }
    /* 208: bP dP T */
    {
        extern i32 (*p208)(i32);
        i32 w20810 = p208(-5);
        expect(20810, w20810, -14);
    }
    /* 209: bP dP U */
}

/* Covers sequences 209 to 244. From 216 on the first declaration comes through PF, so the typedef
   alone has to supply the prototype for the calls. */
static void uses_1_8(void)
{
    {
        extern i32 (*p209)(i32);
        i32 w20910 = p209(-5);
        expect(20910, w20910, -14);
    }
    /* 210: bP dP bN */
    {
        extern i32 (*p210)(i32);
        i32 w21010 = p210(-5);
        expect(21010, w21010, -14);
    }
    /* 211: bP dP bP */
    {
        extern i32 (*p211)(i32);
        i32 w21110 = p211(-5);
        expect(21110, w21110, -14);
    }
    /* 212: bP dP bT */
    {
        extern i32 (*p212)(i32);
        i32 w21210 = p212(-5);
        expect(21210, w21210, -14);
    }
    /* 213: bP dP tN */
    {
        extern i32 (*p213)(i32);
        i32 w21310 = p213(-5);
        expect(21310, w21310, -14);
    }
    /* 214: bP dP tP */
    {
        extern i32 (*p214)(i32);
        i32 w21410 = p214(-5);
        expect(21410, w21410, -14);
    }
    /* 215: bP dP tT */
    {
        extern i32 (*p215)(i32);
        i32 w21510 = p215(-5);
        expect(21510, w21510, -14);
    }
    /* 216: bT N N */
    {
        /* Nothing earlier in the file declares p216, so the typedef is the only source of its type
           here. The next line checks that a pointer declared that way converts its argument like
           one that was written out. */
        extern PF p216;
        i32 w21610 = p216(-5);
        expect(21610, w21610, -14);
    }
    /* 217: bT N P */
    {
        extern PF p217;
        i32 w21710 = p217(-5);
        expect(21710, w21710, -14);
    }
    /* 218: bT N T */
    {
        extern PF p218;
        i32 w21810 = p218(-5);
        expect(21810, w21810, -14);
    }
    /* 219: bT N U */
    {
        extern PF p219;
        i32 w21910 = p219(-5);
        expect(21910, w21910, -14);
    }
    /* 220: bT N bN */
    {
        extern PF p220;
        i32 w22010 = p220(-5);
        expect(22010, w22010, -14);
    }
    /* 221: bT N bP */
    {
        extern PF p221;
        i32 w22110 = p221(-5);
        expect(22110, w22110, -14);
    }
    /* 222: bT N bT */
    {
        extern PF p222;
        i32 w22210 = p222(-5);
        expect(22210, w22210, -14);
    }
    /* 223: bT N tN */
    {
        extern PF p223;
        i32 w22310 = p223(-5);
        expect(22310, w22310, -14);
    }
    /* 224: bT N tP */
    {
        extern PF p224;
        i32 w22410 = p224(-5);
        expect(22410, w22410, -14);
    }
    /* 225: bT N tT */
    {
        extern PF p225;
        i32 w22510 = p225(-5);
        expect(22510, w22510, -14);
    }
    /* 226: bT N dN */
    {
        extern PF p226;
        i32 w22610 = p226(-5);
        expect(22610, w22610, -14);
    }
    /* 227: bT N dP */
    {
        extern PF p227;
        i32 w22710 = p227(-5);
        expect(22710, w22710, -14);
    }
    /* 228: bT P N */
    {
        /* The written-out prototype follows at file level, so the first two declarations of p228
           give the same type in two spellings and in two scopes. */
        extern PF p228;
        i32 w22810 = p228(-5);
        expect(22810, w22810, -14);
    }
    /* 229: bT P P */
    {
        extern PF p229;
        i32 w22910 = p229(-5);
        expect(22910, w22910, -14);
    }
    /* 230: bT P T */
    {
        extern PF p230;
        i32 w23010 = p230(-5);
        expect(23010, w23010, -14);
    }
    /* 231: bT P U */
    {
        extern PF p231;
        i32 w23110 = p231(-5);
        expect(23110, w23110, -14);
    }
    /* 232: bT P bN */
    {
        extern PF p232;
        i32 w23210 = p232(-5);
        expect(23210, w23210, -14);
    }
    /* 233: bT P bP */
    {
        extern PF p233;
        i32 w23310 = p233(-5);
        expect(23310, w23310, -14);
    }
    /* 234: bT P bT */
    {
        extern PF p234;
        i32 w23410 = p234(-5);
        expect(23410, w23410, -14);
    }
    /* 235: bT P tN */
    {
        extern PF p235;
        i32 w23510 = p235(-5);
        expect(23510, w23510, -14);
    }
    /* 236: bT P tP */
    {
        extern PF p236;
        i32 w23610 = p236(-5);
        expect(23610, w23610, -14);
    }
    /* 237: bT P tT */
    {
        extern PF p237;
        i32 w23710 = p237(-5);
        expect(23710, w23710, -14);
    }
    /* 238: bT P dN */
    {
        extern PF p238;
        i32 w23810 = p238(-5);
        expect(23810, w23810, -14);
    }
    /* 239: bT P dP */
    {
        extern PF p239;
        i32 w23910 = p239(-5);
        expect(23910, w23910, -14);
    }
    /* 240: bT T N */
    {
        extern PF p240;
        i32 w24010 = p240(-5);
        expect(24010, w24010, -14);
    }
    /* 241: bT T P */
    {
        extern PF p241;
        i32 w24110 = p241(-5);
        expect(24110, w24110, -14);
    }
    /* 242: bT T T */
    {
        extern PF p242;
        i32 w24210 = p242(-5);
        expect(24210, w24210, -14);
    }
    /* 243: bT T U */
    {
        extern PF p243;
        i32 w24310 = p243(-5);
        expect(24310, w24310, -14);
    }
    /* 244: bT T bN */
    {
        /* The last sequence in this file. Its second declaration is another PF at file level, and
           its third an empty form in a block of uses_3_6. */
        extern PF p244;
        i32 w24410 = p244(-5);
        expect(24410, w24410, -14);
    }
}

/* Second declarations of the sequences whose second form is at file level: 20 to 123 and 160 to
   244. They must stay between the uses_1 and the uses_2 functions. Moved up they would be visible
   to the first uses; moved down the second uses would have nothing to call. The block declarations
   above are out of scope here, so each line starts the file-level type afresh. With no initializer
   and no extern, this line is a tentative definition. */
i32 (*p20)();
i32 (*p21)();
i32 (*p22)();
i32 (*p23)();
i32 (*p24)();
i32 (*p25)();
i32 (*p26)();
i32 (*p27)();
i32 (*p28)();
i32 (*p29)();
i32 (*p30)();
i32 (*p31)();
/* The same tentative definition with a prototype. The earlier block said (), which is compatible,
   and from here on the file-level type has the parameter. */
i32 (*p32)(i32);
i32 (*p33)(i32);
i32 (*p34)(i32);
i32 (*p35)(i32);
i32 (*p36)(i32);
i32 (*p37)(i32);
i32 (*p38)(i32);
i32 (*p39)(i32);
i32 (*p40)(i32);
i32 (*p41)(i32);
i32 (*p42)(i32);
i32 (*p43)(i32);
/* The tentative definition through the typedef; uses of p44 to p55 below this point may pass a
   bare -5. */
PF p44;
PF p45;
PF p46;
PF p47;
PF p48;
PF p49;
PF p50;
PF p51;
PF p52;
PF p53;
PF p54;
PF p55;
/* A real definition. Its value is set before main runs, and set_up leaves p56 alone, so the calls
   also show that the initializer is still in effect after the declarations that follow. */
i32 (*p56)() = triple;
i32 (*p57)() = triple;
i32 (*p58)() = triple;
i32 (*p59)() = triple;
i32 (*p60)() = triple;
i32 (*p61)() = triple;
i32 (*p62)() = triple;
i32 (*p63)() = triple;
i32 (*p64)() = triple;
i32 (*p65)() = triple;
/* The initializer together with a prototype: from here p66 has both its value and its parameter
   type. */
i32 (*p66)(i32) = triple;
i32 (*p67)(i32) = triple;
i32 (*p68)(i32) = triple;
i32 (*p69)(i32) = triple;
i32 (*p70)(i32) = triple;
i32 (*p71)(i32) = triple;
i32 (*p72)(i32) = triple;
i32 (*p73)(i32) = triple;
i32 (*p74)(i32) = triple;
i32 (*p75)(i32) = triple;
/* Although sequence 76 began with a prototype, that one belonged to a block and is no longer
   visible. The type here is just (), so the second use of p76 goes back to the cast. */
extern i32 (*p76)();
extern i32 (*p77)();
extern i32 (*p78)();
extern i32 (*p79)();
extern i32 (*p80)();
extern i32 (*p81)();
extern i32 (*p82)();
extern i32 (*p83)();
extern i32 (*p84)();
extern i32 (*p85)();
extern i32 (*p86)();
extern i32 (*p87)();
extern i32 (*p88)(i32);
extern i32 (*p89)(i32);
extern i32 (*p90)(i32);
extern i32 (*p91)(i32);
extern i32 (*p92)(i32);
extern i32 (*p93)(i32);
extern i32 (*p94)(i32);
extern i32 (*p95)(i32);
extern i32 (*p96)(i32);
extern i32 (*p97)(i32);
extern i32 (*p98)(i32);
extern i32 (*p99)(i32);
/* An extern through the typedef reserves no storage. These names get their storage from a later
   line, for p100 from the list of definitions above set_up. */
extern PF p100;
extern PF p101;
extern PF p102;
extern PF p103;
extern PF p104;
extern PF p105;
extern PF p106;
extern PF p107;
extern PF p108;
extern PF p109;
extern PF p110;
extern PF p111;
/* Through PU the type has no parameter list, just as if () had been written out. Uses 11220 to
   12320 therefore cast, although the first uses of the same pointers did not. */
extern PU p112;
extern PU p113;
extern PU p114;
extern PU p115;
extern PU p116;
extern PU p117;
extern PU p118;
extern PU p119;
extern PU p120;
extern PU p121;
extern PU p122;
extern PU p123;
/* In sequences 160 to 171 the block form had the prototype and this one has not. The sequences
   from 20 to 31 have the same second form after a block without one, and the file-level result has
   to be the same for both groups. */
i32 (*p160)();
i32 (*p161)();
i32 (*p162)();
i32 (*p163)();
i32 (*p164)();
i32 (*p165)();
i32 (*p166)();
i32 (*p167)();
i32 (*p168)();
i32 (*p169)();
i32 (*p170)();
i32 (*p171)();
i32 (*p172)(i32);
i32 (*p173)(i32);
i32 (*p174)(i32);
i32 (*p175)(i32);
i32 (*p176)(i32);
i32 (*p177)(i32);
i32 (*p178)(i32);
i32 (*p179)(i32);
i32 (*p180)(i32);
i32 (*p181)(i32);
i32 (*p182)(i32);
i32 (*p183)(i32);
PF p184;
PF p185;
PF p186;
PF p187;
PF p188;
PF p189;
PF p190;
PF p191;
PF p192;
PF p193;
PF p194;
PF p195;
/* Defined without a parameter list after a block that gave one. The address of triple is a valid
   initializer, as a prototyped i32 function is compatible with the () type. */
i32 (*p196)() = triple;
i32 (*p197)() = triple;
i32 (*p198)() = triple;
i32 (*p199)() = triple;
i32 (*p200)() = triple;
i32 (*p201)() = triple;
i32 (*p202)() = triple;
i32 (*p203)() = triple;
i32 (*p204)() = triple;
i32 (*p205)() = triple;
i32 (*p206)(i32) = triple;
i32 (*p207)(i32) = triple;
i32 (*p208)(i32) = triple;
i32 (*p209)(i32) = triple;
i32 (*p210)(i32) = triple;
i32 (*p211)(i32) = triple;
i32 (*p212)(i32) = triple;
i32 (*p213)(i32) = triple;
i32 (*p214)(i32) = triple;
i32 (*p215)(i32) = triple;
/* Here the block form was the typedef. It is out of scope in the same way, and the file-level type
   of p216 starts as (). */
extern i32 (*p216)();
extern i32 (*p217)();
extern i32 (*p218)();
extern i32 (*p219)();
extern i32 (*p220)();
extern i32 (*p221)();
extern i32 (*p222)();
extern i32 (*p223)();
extern i32 (*p224)();
extern i32 (*p225)();
extern i32 (*p226)();
extern i32 (*p227)();
extern i32 (*p228)(i32);
extern i32 (*p229)(i32);
extern i32 (*p230)(i32);
extern i32 (*p231)(i32);
extern i32 (*p232)(i32);
extern i32 (*p233)(i32);
extern i32 (*p234)(i32);
extern i32 (*p235)(i32);
extern i32 (*p236)(i32);
extern i32 (*p237)(i32);
extern i32 (*p238)(i32);
extern i32 (*p239)(i32);
extern PF p240;
extern PF p241;
extern PF p242;
extern PF p243;
extern PF p244;

/* Calls each pointer after its second declaration, at a point where no third one is visible yet.
   There is no extern in these functions, so the calls use the file-level type alone. The numbers
   end in 20. Covers sequences 20 to 59. */
static void uses_2_1(void)
{
    /* Both declarations of p20 so far have empty parentheses, so no prototype exists in any scope
       and the argument must be an i32 by itself. */
    expect(2020, p20((i32)-5), -14);
    expect(2120, p21((i32)-5), -14);
    expect(2220, p22((i32)-5), -14);
    expect(2320, p23((i32)-5), -14);
    expect(2420, p24((i32)-5), -14);
    expect(2520, p25((i32)-5), -14);
    expect(2620, p26((i32)-5), -14);
    expect(2720, p27((i32)-5), -14);
    expect(2820, p28((i32)-5), -14);
    expect(2920, p29((i32)-5), -14);
    expect(3020, p30((i32)-5), -14);
    expect(3120, p31((i32)-5), -14);
    /* The tentative definition brought the prototype, so the int -5 is converted. Use 3210 of the
       same pointer, compiled before that line, had to cast. */
    expect(3220, p32(-5), -14);
    expect(3320, p33(-5), -14);
    expect(3420, p34(-5), -14);
    expect(3520, p35(-5), -14);
    expect(3620, p36(-5), -14);
    expect(3720, p37(-5), -14);
    expect(3820, p38(-5), -14);
    expect(3920, p39(-5), -14);
    expect(4020, p40(-5), -14);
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
    /* Defined with = triple but declared with (), so the call is made by the declared type and
       keeps the cast. */
    expect(5620, p56((i32)-5), -14);
    expect(5720, p57((i32)-5), -14);
    expect(5820, p58((i32)-5), -14);
    expect(5920, p59((i32)-5), -14);
}

/* Covers sequences 60 to 99, and within them both directions: p66 to p75 gained a prototype since
   their first use, and p76 to p87 no longer see the one they had in a block. */
static void uses_2_2(void)
{
    expect(6020, p60((i32)-5), -14);
    expect(6120, p61((i32)-5), -14);
    expect(6220, p62((i32)-5), -14);
    expect(6320, p63((i32)-5), -14);
    expect(6420, p64((i32)-5), -14);
    expect(6520, p65((i32)-5), -14);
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
    /* Use 7610 passed a bare -5 under the block's prototype. That scope has ended and the visible
       type is (), so here the cast is needed. Carrying a block's type over to file level would be
       a mistake in the compiler; the cast makes the call valid in either case. */
    expect(7620, p76((i32)-5), -14);
    expect(7720, p77((i32)-5), -14);
    expect(7820, p78((i32)-5), -14);
    expect(7920, p79((i32)-5), -14);
    expect(8020, p80((i32)-5), -14);
    expect(8120, p81((i32)-5), -14);
    expect(8220, p82((i32)-5), -14);
    expect(8320, p83((i32)-5), -14);
    expect(8420, p84((i32)-5), -14);
    expect(8520, p85((i32)-5), -14);
    expect(8620, p86((i32)-5), -14);
    expect(8720, p87((i32)-5), -14);
    expect(8820, p88(-5), -14);
    expect(8920, p89(-5), -14);
    expect(9020, p90(-5), -14);
    expect(9120, p91(-5), -14);
    expect(9220, p92(-5), -14);
    expect(9320, p93(-5), -14);
    expect(9420, p94(-5), -14);
    expect(9520, p95(-5), -14);
    expect(9620, p96(-5), -14);
    expect(9720, p97(-5), -14);
    expect(9820, p98(-5), -14);
    expect(9920, p99(-5), -14);
}

/* Covers sequences 100 to 123 and then 160 to 175. Sequences 124 to 159 are absent because their
   second declaration is in a block, and that use was made in uses_1_4 to uses_1_6. */
static void uses_2_3(void)
{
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
    /* The type comes from PU, which has no parameters to convert to, so the caller supplies the
       i32. */
    expect(11220, p112((i32)-5), -14);
    expect(11320, p113((i32)-5), -14);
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
    expect(17020, p170((i32)-5), -14);
    expect(17120, p171((i32)-5), -14);
    /* From p172 on the tentative definition has the prototype again and the bare -5 returns. */
    expect(17220, p172(-5), -14);
    expect(17320, p173(-5), -14);
    expect(17420, p174(-5), -14);
    expect(17520, p175(-5), -14);
}

/* Covers sequences 176 to 215. Only p196 to p205, defined without a parameter list, need the cast;
   the others have a prototype at file level by now. */
static void uses_2_4(void)
{
    expect(17620, p176(-5), -14);
    expect(17720, p177(-5), -14);
    expect(17820, p178(-5), -14);
    expect(17920, p179(-5), -14);
    expect(18020, p180(-5), -14);
    expect(18120, p181(-5), -14);
    expect(18220, p182(-5), -14);
    expect(18320, p183(-5), -14);
    expect(18420, p184(-5), -14);
    expect(18520, p185(-5), -14);
    expect(18620, p186(-5), -14);
    expect(18720, p187(-5), -14);
    expect(18820, p188(-5), -14);
    expect(18920, p189(-5), -14);
    expect(19020, p190(-5), -14);
    expect(19120, p191(-5), -14);
    expect(19220, p192(-5), -14);
    expect(19320, p193(-5), -14);
    expect(19420, p194(-5), -14);
    expect(19520, p195(-5), -14);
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
}

/* Covers sequences 216 to 244. Up to 227 the typedef's prototype was confined to a block and the
   file-level type is (); from 228 on the file-level form has the prototype too. */
static void uses_2_5(void)
{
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
    expect(24420, p244(-5), -14);
}

/* Third declarations of the sequences that end at file level. They have to come after the uses_2
   functions, which want only the second form visible, and before the uses_3 functions. For p3 this
   is the first file-level declaration: its prototype was given in a block of uses_1_1 and is out
   of scope, so the type here is () and use 330 casts. */
i32 (*p3)();
i32 (*p4)(i32);
PF p5;
/* The definition closes sequence 6. set_up does not assign p6, so this initializer is the only
   thing that gives it a value. */
i32 (*p6)() = triple;
i32 (*p7)(i32) = triple;
extern i32 (*p8)();
extern i32 (*p9)(i32);
extern PF p10;
extern PU p11;
i32 (*p15)();
i32 (*p16)(i32);
PF p17;
i32 (*p18)() = triple;
i32 (*p19)(i32) = triple;
/* Merges with the tentative definition of p20 above, which is visible at file level. Two empty
   lists give an empty list, so use 2030 still casts. */
extern i32 (*p20)();
/* Here the later declaration adds the prototype to a file-level name that had none. From this line
   on p21 takes a bare -5, where use 2120 still had to cast. */
extern i32 (*p21)(i32);
extern PF p22;
extern PU p23;
i32 (*p27)();
i32 (*p28)(i32);
PF p29;
/* The initializer turns the earlier tentative definition of p30 into a full one. This is one
   definition and not two, and the object must start out as triple and not as zero. */
i32 (*p30)() = triple;
i32 (*p31)(i32) = triple;
/* The reverse of p21: the tentative definition had the prototype, and an empty extern after it
   must not remove it. Uses 3220 and 3230 therefore look the same. */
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
/* A tentative definition with () follows one made through PF. The object is still defined once,
   and the type keeps the parameter. */
i32 (*p51)();
i32 (*p52)(i32);
PF p53;
/* The defining line is the one with the empty list, yet the type of p54 still has the prototype,
   as the earlier PF declaration is visible here. Use 5430 calls it with a bare -5. */
i32 (*p54)() = triple;
i32 (*p55)(i32) = triple;
extern i32 (*p56)();
/* p57 is already defined with its initializer. This extern only adds the parameter type, and must
   leave the value alone. */
extern i32 (*p57)(i32);
extern PF p58;
extern PU p59;
/* A tentative form after a definition with an initializer defines nothing new. Were it treated as
   a fresh definition with value zero, use 6330 would call through a null pointer, since set_up
   does not assign p63. */
i32 (*p63)();
i32 (*p64)(i32);
PF p65;
/* An empty extern after a prototyped definition: p66 keeps both its value and its parameter. */
extern i32 (*p66)();
extern i32 (*p67)(i32);
extern PF p68;
extern PU p69;
i32 (*p73)();
i32 (*p74)(i32);
PF p75;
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
extern i32 (*p100)();
extern i32 (*p101)(i32);
extern PF p102;
extern PU p103;
i32 (*p107)();
i32 (*p108)(i32);
PF p109;
i32 (*p110)() = triple;
i32 (*p111)(i32) = triple;
/* PU and () say the same, so p112 still has no prototype at file level after this line, and use
   11230 casts. */
extern i32 (*p112)();
extern i32 (*p113)(i32);
extern PF p114;
extern PU p115;
i32 (*p119)();
i32 (*p120)(i32);
PF p121;
i32 (*p122)() = triple;
i32 (*p123)(i32) = triple;
/* The first file-level declaration of p124. Two block declarations came before it, the first with
   a prototype, but neither is visible here, so the type is (). */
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
extern i32 (*p206)();
extern i32 (*p207)(i32);
extern PF p208;
extern PU p209;
i32 (*p213)();
i32 (*p214)(i32);
PF p215;
extern i32 (*p216)();
extern i32 (*p217)(i32);
extern PF p218;
extern PU p219;
i32 (*p223)();
i32 (*p224)(i32);
PF p225;
i32 (*p226)() = triple;
i32 (*p227)(i32) = triple;
extern i32 (*p228)();
extern i32 (*p229)(i32);
extern PF p230;
extern PU p231;
i32 (*p235)();
i32 (*p236)(i32);
PF p237;
i32 (*p238)() = triple;
i32 (*p239)(i32) = triple;
/* () after PF at file level. The typedef's prototype has to outlast the empty form, and use 24030
   depends on that. */
extern i32 (*p240)();
extern i32 (*p241)(i32);
extern PF p242;
extern PU p243;

/* Makes the third uses, whose numbers end in 30, for sequences 3 to 11 and 15 to 45. Sequences 12
   to 14 had all their uses in uses_1_1. Where the third form is at file level the call is direct;
   where it is a block form the call sits in a small block with its extern, so that the declaration
   reaches no other call. */
static void uses_3_1(void)
{
    expect(330, p3((i32)-5), -14);
    /* For p4 this is the first use of a file-level type, and that type has the prototype by
       itself. */
    expect(430, p4(-5), -14);
    expect(530, p5(-5), -14);
    expect(630, p6((i32)-5), -14);
    expect(730, p7(-5), -14);
    expect(830, p8((i32)-5), -14);
    expect(930, p9(-5), -14);
    expect(1030, p10(-5), -14);
    expect(1130, p11((i32)-5), -14);
    expect(1530, p15((i32)-5), -14);
    expect(1630, p16(-5), -14);
    expect(1730, p17(-5), -14);
    expect(1830, p18((i32)-5), -14);
    expect(1930, p19(-5), -14);
    /* Still no prototype after three declarations: (), () and () compose to (), and the cast
       stays. */
    expect(2030, p20((i32)-5), -14);
    /* The same start as p20, but the third form had the parameter, and the composite type at file
       level now converts the argument. */
    expect(2130, p21(-5), -14);
    expect(2230, p22(-5), -14);
    expect(2330, p23((i32)-5), -14);
    {
        /* A block extern merges with the file-level declaration visible around it. Both are empty
           here, so the call casts. */
        extern i32 (*p24)();
        i32 w2430 = p24((i32)-5);
        expect(2430, w2430, -14);
    }
    {
        /* The prototype is added inside this block alone. The file-level p25 stays at (), so a
           call placed after the closing brace would need the cast again. */
        extern i32 (*p25)(i32);
        i32 w2530 = p25(-5);
        expect(2530, w2530, -14);
    }
    {
        extern PF p26;
        i32 w2630 = p26(-5);
        expect(2630, w2630, -14);
    }
    expect(2730, p27((i32)-5), -14);
    expect(2830, p28(-5), -14);
    expect(2930, p29(-5), -14);
    expect(3030, p30((i32)-5), -14);
    expect(3130, p31(-5), -14);
    expect(3230, p32(-5), -14);
    expect(3330, p33(-5), -14);
    expect(3430, p34(-5), -14);
    expect(3530, p35(-5), -14);
    {
        /* The file-level type of p36 has the prototype, and the inner empty declaration has to
           inherit it. If the block's type were taken from this line alone, the -5 in the next line
           would go out as an int. */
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
    expect(4130, p41(-5), -14);
    expect(4230, p42(-5), -14);
    expect(4330, p43(-5), -14);
    expect(4430, p44(-5), -14);
    expect(4530, p45(-5), -14);
}

/* Covers sequences 46 to 85. It includes the pointers defined with an initializer and declared
   once more afterwards, p56 to p75, so both the kept type and the kept value are put to use. */
static void uses_3_2(void)
{
    expect(4630, p46(-5), -14);
    expect(4730, p47(-5), -14);
    {
        /* The type to be inherited was made through PF this time; the empty block form must pick
           it up in the same way. */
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
    /* p56 has its value from its initializer and a type that is still empty after all three forms. */
    expect(5630, p56((i32)-5), -14);
    expect(5730, p57(-5), -14);
    expect(5830, p58(-5), -14);
    expect(5930, p59((i32)-5), -14);
    {
        /* A block extern for an object that already has its value: the declaration only gives
           access to it and brings no prototype, so the cast remains. */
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
    expect(6630, p66(-5), -14);
    expect(6730, p67(-5), -14);
    expect(6830, p68(-5), -14);
    expect(6930, p69(-5), -14);
    {
        /* The definition of p70 gave it the prototype, and the block's empty list merges with it. */
        extern i32 (*p70)();
        i32 w7030 = p70(-5);
        expect(7030, w7030, -14);
    }
    {
        extern i32 (*p71)(i32);
        i32 w7130 = p71(-5);
        expect(7130, w7130, -14);
    }
    {
        extern PF p72;
        i32 w7230 = p72(-5);
        expect(7230, w7230, -14);
    }
    expect(7330, p73(-5), -14);
    expect(7430, p74(-5), -14);
    expect(7530, p75(-5), -14);
    expect(7630, p76((i32)-5), -14);
    expect(7730, p77(-5), -14);
    expect(7830, p78(-5), -14);
    expect(7930, p79((i32)-5), -14);
    {
        /* Not even the prototype of this sequence's first block helps: what is visible around this
           block is the empty file-level form, and the merge of the two is empty. */
        extern i32 (*p80)();
        i32 w8030 = p80((i32)-5);
        expect(8030, w8030, -14);
    }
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
}

/* Covers sequences 86 to 125. Among them p112 to p123 have PU as their second form, so their casts
   depend wholly on what the third form adds. */
static void uses_3_3(void)
{
    expect(8630, p86((i32)-5), -14);
    expect(8730, p87(-5), -14);
    expect(8830, p88(-5), -14);
    expect(8930, p89(-5), -14);
    expect(9030, p90(-5), -14);
    expect(9130, p91(-5), -14);
    {
        /* An extern with a prototype at file level followed by an empty one in a block. Until the
           list above set_up nothing has defined p92, which does not matter for the call: the type
           is known and the linker supplies the address. */
        extern i32 (*p92)();
        i32 w9230 = p92(-5);
        expect(9230, w9230, -14);
    }
    {
        extern i32 (*p93)(i32);
        i32 w9330 = p93(-5);
        expect(9330, w9330, -14);
    }
    {
        extern PF p94;
        i32 w9430 = p94(-5);
        expect(9430, w9430, -14);
    }
    expect(9530, p95(-5), -14);
    expect(9630, p96(-5), -14);
    expect(9730, p97(-5), -14);
    expect(9830, p98(-5), -14);
    expect(9930, p99(-5), -14);
    expect(10030, p100(-5), -14);
    expect(10130, p101(-5), -14);
    expect(10230, p102(-5), -14);
    expect(10330, p103(-5), -14);
    {
        extern i32 (*p104)();
        i32 w10430 = p104(-5);
        expect(10430, w10430, -14);
    }
    {
        extern i32 (*p105)(i32);
        i32 w10530 = p105(-5);
        expect(10530, w10530, -14);
    }
    {
        extern PF p106;
        i32 w10630 = p106(-5);
        expect(10630, w10630, -14);
    }
    expect(10730, p107(-5), -14);
    expect(10830, p108(-5), -14);
    expect(10930, p109(-5), -14);
    expect(11030, p110(-5), -14);
    expect(11130, p111(-5), -14);
    expect(11230, p112((i32)-5), -14);
    expect(11330, p113(-5), -14);
    expect(11430, p114(-5), -14);
    expect(11530, p115((i32)-5), -14);
    {
        /* The file-level form comes from PU and the block form is written out; neither has
           parameters, so this is the one of the three block cases for PU that keeps the cast. */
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
    /* Uses 12410 and 12420 passed a bare -5 to the same pointer. What changed is the scope and not
       the object: only the empty file-level form is visible here. */
    expect(12430, p124((i32)-5), -14);
    expect(12530, p125(-5), -14);
}

/* Covers sequences 126 to 174 without 128 to 130, 140 to 142 and 152 to 154, which are made of
   three block forms and were finished in uses_1_4 to uses_1_6. */
static void uses_3_4(void)
{
    expect(12630, p126(-5), -14);
    expect(12730, p127((i32)-5), -14);
    expect(13130, p131((i32)-5), -14);
    expect(13230, p132(-5), -14);
    expect(13330, p133(-5), -14);
    expect(13430, p134((i32)-5), -14);
    /* In p131 to p159 the file-level form alone decides on the cast, since the two forms before it
       were in a block. p135 was defined with a prototype and takes the bare -5; p134 just above
       was not. */
    expect(13530, p135(-5), -14);
    expect(13630, p136((i32)-5), -14);
    expect(13730, p137(-5), -14);
    expect(13830, p138(-5), -14);
    expect(13930, p139((i32)-5), -14);
    expect(14330, p143((i32)-5), -14);
    expect(14430, p144(-5), -14);
    expect(14530, p145(-5), -14);
    expect(14630, p146((i32)-5), -14);
    expect(14730, p147(-5), -14);
    expect(14830, p148((i32)-5), -14);
    expect(14930, p149(-5), -14);
    expect(15030, p150(-5), -14);
    expect(15130, p151((i32)-5), -14);
    expect(15530, p155((i32)-5), -14);
    expect(15630, p156(-5), -14);
    expect(15730, p157(-5), -14);
    expect(15830, p158((i32)-5), -14);
    expect(15930, p159(-5), -14);
    expect(16030, p160((i32)-5), -14);
    expect(16130, p161(-5), -14);
    expect(16230, p162(-5), -14);
    expect(16330, p163((i32)-5), -14);
    {
        /* Its block in uses_1_6 had a prototype, but that scope is closed. The visible tentative
           definition and this extern are both empty, so the cast is back. */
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
    expect(17030, p170((i32)-5), -14);
    expect(17130, p171(-5), -14);
    expect(17230, p172(-5), -14);
    expect(17330, p173(-5), -14);
    expect(17430, p174(-5), -14);
}

/* Covers sequences 175 to 214. The sequences repeat the third forms used after bN, now after bP,
   and the casts fall in the same places, because the first block form cannot affect the type seen
   here. */
static void uses_3_5(void)
{
    expect(17530, p175(-5), -14);
    {
        /* Inherits the prototype from the tentative definition of p176; the bare -5 checks that it
           did. */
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
        /* p201 was defined with an empty list. The block adds the parameter type to the pointer it
           shares with the file level, and the call reads the value set by the initializer. */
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
    expect(20630, p206(-5), -14);
    expect(20730, p207(-5), -14);
    expect(20830, p208(-5), -14);
    expect(20930, p209(-5), -14);
    {
        extern i32 (*p210)();
        i32 w21030 = p210(-5);
        expect(21030, w21030, -14);
    }
    {
        extern i32 (*p211)(i32);
        i32 w21130 = p211(-5);
        expect(21130, w21130, -14);
    }
    {
        extern PF p212;
        i32 w21230 = p212(-5);
        expect(21230, w21230, -14);
    }
    expect(21330, p213(-5), -14);
    expect(21430, p214(-5), -14);
}

/* Covers sequences 215 to 244 and ends the checks. With the 30 uses made here the third uses come
   to 230, as 14 of the 244 sequences were finished in the uses_1 functions. */
static void uses_3_6(void)
{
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
    expect(22830, p228(-5), -14);
    expect(22930, p229(-5), -14);
    expect(23030, p230(-5), -14);
    expect(23130, p231(-5), -14);
    {
        /* A prototyped file-level extern is followed by an empty block extern, in a sequence that
           started with the typedef. */
        extern i32 (*p232)();
        i32 w23230 = p232(-5);
        expect(23230, w23230, -14);
    }
    {
        extern i32 (*p233)(i32);
        i32 w23330 = p233(-5);
        expect(23330, w23330, -14);
    }
    {
        extern PF p234;
        i32 w23430 = p234(-5);
        expect(23430, w23430, -14);
    }
    expect(23530, p235(-5), -14);
    expect(23630, p236(-5), -14);
    expect(23730, p237(-5), -14);
    expect(23830, p238(-5), -14);
    expect(23930, p239(-5), -14);
    expect(24030, p240(-5), -14);
    expect(24130, p241(-5), -14);
    expect(24230, p242(-5), -14);
    expect(24330, p243(-5), -14);
    {
        /* Merges with the PF declaration at file level, and so still has the parameter; this is
           the last use of all, number 24430. */
        extern i32 (*p244)();
        i32 w24430 = p244(-5);
        expect(24430, w24430, -14);
    }
}

/* Definitions for the sequences in which no form defines the pointer, that is, those made only of
   extern declarations. Without them the program would not link. They stand below the last uses_3
   function because their prototype would otherwise join the composite type and turn the calls
   meant to go without one into prototyped calls. They have no initializer, so these pointers start
   as null. A pointer that already has a tentative or full definition is not listed. */
i32 (*p1)(i32);
i32 (*p2)(i32);
i32 (*p8)(i32);
i32 (*p9)(i32);
i32 (*p10)(i32);
i32 (*p11)(i32);
i32 (*p12)(i32);
i32 (*p13)(i32);
i32 (*p14)(i32);
i32 (*p76)(i32);
i32 (*p77)(i32);
i32 (*p78)(i32);
i32 (*p79)(i32);
i32 (*p80)(i32);
i32 (*p81)(i32);
i32 (*p82)(i32);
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
i32 (*p124)(i32);
i32 (*p125)(i32);
i32 (*p126)(i32);
i32 (*p127)(i32);
i32 (*p128)(i32);
i32 (*p129)(i32);
i32 (*p130)(i32);
i32 (*p136)(i32);
i32 (*p137)(i32);
i32 (*p138)(i32);
i32 (*p139)(i32);
i32 (*p140)(i32);
i32 (*p141)(i32);
i32 (*p142)(i32);
i32 (*p148)(i32);
i32 (*p149)(i32);
i32 (*p150)(i32);
i32 (*p151)(i32);
i32 (*p152)(i32);
i32 (*p153)(i32);
i32 (*p154)(i32);
i32 (*p216)(i32);
i32 (*p217)(i32);
i32 (*p218)(i32);
i32 (*p219)(i32);
i32 (*p220)(i32);
i32 (*p221)(i32);
i32 (*p222)(i32);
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

/* Gives a value to each pointer that has no initializer and would otherwise still be null when
   called. It stands last because names such as p1 have no file-level declaration before the list
   above it. Pointers with an initializer are left out on purpose of the check: assigning them
   would hide a lost initial value. The rule for a new sequence is therefore to add a line here
   only if none of its forms has = triple. */
static void set_up(void)
{
    p1 = triple;
    p2 = triple;
    p3 = triple;
    p4 = triple;
    p5 = triple;
    /* p6 and p7 are passed over, as both are defined with = triple. The gaps further down have the
       same reason: p18 and p19, p30 and p31, and so on. */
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
    /* The jump from p53 to p76 passes over p54 to p75, where either the second or the third form
       carries the initializer. */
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
    /* p194 to p215 are passed over for the same reason as p54 to p75. */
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

int main(void)
{
    /* Has to run before any group of uses, as many of the pointers are null until then. The calls
       in the uses_1 functions see the values set here although set_up stands far below them in the
       text, since the extern declarations name the same objects. */
    set_up();
    /* The groups run in the order of their position in the file, all first uses, then all second,
       then all third. They change nothing but the two counters, so the order affects only the
       order in which wrong uses are printed. */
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
    uses_3_6();
    /* The total is printed beside the failures because a failure count of 0 means little if some
       groups did not run; 732 is the number to compare it with. */
    show("checks", checks);
    show("failures", failures);
    /* The exit status is 0 whatever was found, so the result of the run has to be read from the
       printed counts. */
    return 0;
}
