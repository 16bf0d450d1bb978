/* A block's declaration of any kind (object, function, typedef name, enumeration constant) hides the file's declaration of its name, of any kind, in the function body, a block and a nested block, until its block ends. models: all */
/* Written by tests/c/scope_matrices.py; each use prints what the name denotes there. */
#include "xa_test.h"

static void out(char letter, i16 pair, i32 value)
{
    put_char(letter);
    print_i16(pair);
    put_char('=');
    print_i32(value);
    put_char('\n');
}

i32 fo1 = 11;
i32 fo2 = 21;
i32 fo3 = 31;
i32 fo4 = 41;
i32 fo5 = 51;
i32 fo6 = 61;
i32 fo7 = 71;
i32 fo8 = 81;
i32 fo9 = 91;
i32 fo10 = 101;
i32 fo11 = 111;
i32 fo12 = 121;
i32 fo13 = 131;
i32 fo14 = 141;
i32 fo15 = 151;
static i32 fo16 = 161;
static i32 fo17 = 171;
static i32 fo18 = 181;
static i32 fo19 = 191;
static i32 fo20 = 201;
static i32 fo21 = 211;
static i32 fo22 = 221;
static i32 fo23 = 231;
static i32 fo24 = 241;
static i32 fo25 = 251;
static i32 fo26 = 261;
static i32 fo27 = 271;
static i32 fo28 = 281;
static i32 fo29 = 291;
static i32 fo30 = 301;
extern i32 fo31;
extern i32 fo32;
extern i32 fo33;
extern i32 fo34;
extern i32 fo35;
extern i32 fo36;
extern i32 fo37;
extern i32 fo38;
extern i32 fo39;
extern i32 fo40;
extern i32 fo41;
extern i32 fo42;
extern i32 fo43;
extern i32 fo44;
extern i32 fo45;
i32 fo46(i32 x) { return x + 461; }
i32 fo47(i32 x) { return x + 471; }
i32 fo48(i32 x) { return x + 481; }
i32 fo49(i32 x) { return x + 491; }
i32 fo50(i32 x) { return x + 501; }
i32 fo51(i32 x) { return x + 511; }
i32 fo52(i32 x) { return x + 521; }
i32 fo53(i32 x) { return x + 531; }
i32 fo54(i32 x) { return x + 541; }
i32 fo55(i32 x) { return x + 551; }
i32 fo56(i32 x) { return x + 561; }
i32 fo57(i32 x) { return x + 571; }
typedef char fo58[3];
typedef char fo59[3];
typedef char fo60[3];
typedef char fo61[3];
typedef char fo62[3];
typedef char fo63[3];
typedef char fo64[3];
typedef char fo65[3];
typedef char fo66[3];
typedef char fo67[3];
typedef char fo68[3];
typedef char fo69[3];
typedef char fo70[3];
typedef char fo71[3];
typedef char fo72[3];
typedef char fo73[3];
typedef char fo74[3];
typedef char fo75[3];
enum { fo76 = 761 };
enum { fo77 = 771 };
enum { fo78 = 781 };
enum { fo79 = 791 };
enum { fo80 = 801 };
enum { fo81 = 811 };
enum { fo82 = 821 };
enum { fo83 = 831 };
enum { fo84 = 841 };
enum { fo85 = 851 };
enum { fo86 = 861 };
enum { fo87 = 871 };
enum { fo88 = 881 };
enum { fo89 = 891 };
enum { fo90 = 901 };
enum { fo91 = 911 };
enum { fo92 = 921 };
enum { fo93 = 931 };

/* global at file level, auto in the function body */
static void t_fo1(void)
{
    i32 fo1 = 12; out('b', 1, fo1);
}

static void u_fo1(void)
{
    out('d', 1, fo1);
}

/* global at file level, auto in a block */
static void t_fo2(void)
{
    out('a', 2, fo2); { i32 fo2 = 22; out('b', 2, fo2); } out('c', 2, fo2);
}

static void u_fo2(void)
{
    out('d', 2, fo2);
}

/* global at file level, auto in a nested block */
static void t_fo3(void)
{
    out('a', 3, fo3); { { i32 fo3 = 32; out('b', 3, fo3); } } out('c', 3, fo3);
}

static void u_fo3(void)
{
    out('d', 3, fo3);
}

/* global at file level, static in the function body */
static void t_fo4(void)
{
    static i32 fo4 = 42; out('b', 4, fo4);
}

static void u_fo4(void)
{
    out('d', 4, fo4);
}

/* global at file level, static in a block */
static void t_fo5(void)
{
    out('a', 5, fo5); { static i32 fo5 = 52; out('b', 5, fo5); } out('c', 5, fo5);
}

static void u_fo5(void)
{
    out('d', 5, fo5);
}

/* global at file level, static in a nested block */
static void t_fo6(void)
{
    out('a', 6, fo6); { { static i32 fo6 = 62; out('b', 6, fo6); } } out('c', 6, fo6);
}

static void u_fo6(void)
{
    out('d', 6, fo6);
}

/* global at file level, extern in the function body */
static void t_fo7(void)
{
    extern i32 fo7; out('b', 7, fo7);
}

static void u_fo7(void)
{
    out('d', 7, fo7);
}

/* global at file level, extern in a block */
static void t_fo8(void)
{
    out('a', 8, fo8); { extern i32 fo8; out('b', 8, fo8); } out('c', 8, fo8);
}

static void u_fo8(void)
{
    out('d', 8, fo8);
}

/* global at file level, extern in a nested block */
static void t_fo9(void)
{
    out('a', 9, fo9); { { extern i32 fo9; out('b', 9, fo9); } } out('c', 9, fo9);
}

static void u_fo9(void)
{
    out('d', 9, fo9);
}

/* global at file level, typedef in the function body */
static void t_fo10(void)
{
    typedef char fo10[5]; { fo10 tv; out('b', 10, (i32)sizeof tv); }
}

static void u_fo10(void)
{
    out('d', 10, fo10);
}

/* global at file level, typedef in a block */
static void t_fo11(void)
{
    out('a', 11, fo11); { typedef char fo11[5]; { fo11 tv; out('b', 11, (i32)sizeof tv); } } out('c', 11, fo11);
}

static void u_fo11(void)
{
    out('d', 11, fo11);
}

/* global at file level, typedef in a nested block */
static void t_fo12(void)
{
    out('a', 12, fo12); { { typedef char fo12[5]; { fo12 tv; out('b', 12, (i32)sizeof tv); } } } out('c', 12, fo12);
}

static void u_fo12(void)
{
    out('d', 12, fo12);
}

/* global at file level, enum in the function body */
static void t_fo13(void)
{
    enum { fo13 = 132 }; out('b', 13, (i32)fo13);
}

static void u_fo13(void)
{
    out('d', 13, fo13);
}

/* global at file level, enum in a block */
static void t_fo14(void)
{
    out('a', 14, fo14); { enum { fo14 = 142 }; out('b', 14, (i32)fo14); } out('c', 14, fo14);
}

static void u_fo14(void)
{
    out('d', 14, fo14);
}

/* global at file level, enum in a nested block */
static void t_fo15(void)
{
    out('a', 15, fo15); { { enum { fo15 = 152 }; out('b', 15, (i32)fo15); } } out('c', 15, fo15);
}

static void u_fo15(void)
{
    out('d', 15, fo15);
}

/* static at file level, auto in the function body */
static void t_fo16(void)
{
    i32 fo16 = 162; out('b', 16, fo16);
}

static void u_fo16(void)
{
    out('d', 16, fo16);
}

/* static at file level, auto in a block */
static void t_fo17(void)
{
    out('a', 17, fo17); { i32 fo17 = 172; out('b', 17, fo17); } out('c', 17, fo17);
}

static void u_fo17(void)
{
    out('d', 17, fo17);
}

/* static at file level, auto in a nested block */
static void t_fo18(void)
{
    out('a', 18, fo18); { { i32 fo18 = 182; out('b', 18, fo18); } } out('c', 18, fo18);
}

static void u_fo18(void)
{
    out('d', 18, fo18);
}

/* static at file level, static in the function body */
static void t_fo19(void)
{
    static i32 fo19 = 192; out('b', 19, fo19);
}

static void u_fo19(void)
{
    out('d', 19, fo19);
}

/* static at file level, static in a block */
static void t_fo20(void)
{
    out('a', 20, fo20); { static i32 fo20 = 202; out('b', 20, fo20); } out('c', 20, fo20);
}

static void u_fo20(void)
{
    out('d', 20, fo20);
}

/* static at file level, static in a nested block */
static void t_fo21(void)
{
    out('a', 21, fo21); { { static i32 fo21 = 212; out('b', 21, fo21); } } out('c', 21, fo21);
}

static void u_fo21(void)
{
    out('d', 21, fo21);
}

/* static at file level, extern in the function body */
static void t_fo22(void)
{
    extern i32 fo22; out('b', 22, fo22);
}

static void u_fo22(void)
{
    out('d', 22, fo22);
}

/* static at file level, extern in a block */
static void t_fo23(void)
{
    out('a', 23, fo23); { extern i32 fo23; out('b', 23, fo23); } out('c', 23, fo23);
}

static void u_fo23(void)
{
    out('d', 23, fo23);
}

/* static at file level, extern in a nested block */
static void t_fo24(void)
{
    out('a', 24, fo24); { { extern i32 fo24; out('b', 24, fo24); } } out('c', 24, fo24);
}

static void u_fo24(void)
{
    out('d', 24, fo24);
}

/* static at file level, typedef in the function body */
static void t_fo25(void)
{
    typedef char fo25[5]; { fo25 tv; out('b', 25, (i32)sizeof tv); }
}

static void u_fo25(void)
{
    out('d', 25, fo25);
}

/* static at file level, typedef in a block */
static void t_fo26(void)
{
    out('a', 26, fo26); { typedef char fo26[5]; { fo26 tv; out('b', 26, (i32)sizeof tv); } } out('c', 26, fo26);
}

static void u_fo26(void)
{
    out('d', 26, fo26);
}

/* static at file level, typedef in a nested block */
static void t_fo27(void)
{
    out('a', 27, fo27); { { typedef char fo27[5]; { fo27 tv; out('b', 27, (i32)sizeof tv); } } } out('c', 27, fo27);
}

static void u_fo27(void)
{
    out('d', 27, fo27);
}

/* static at file level, enum in the function body */
static void t_fo28(void)
{
    enum { fo28 = 282 }; out('b', 28, (i32)fo28);
}

static void u_fo28(void)
{
    out('d', 28, fo28);
}

/* static at file level, enum in a block */
static void t_fo29(void)
{
    out('a', 29, fo29); { enum { fo29 = 292 }; out('b', 29, (i32)fo29); } out('c', 29, fo29);
}

static void u_fo29(void)
{
    out('d', 29, fo29);
}

/* static at file level, enum in a nested block */
static void t_fo30(void)
{
    out('a', 30, fo30); { { enum { fo30 = 302 }; out('b', 30, (i32)fo30); } } out('c', 30, fo30);
}

static void u_fo30(void)
{
    out('d', 30, fo30);
}

/* extern at file level, auto in the function body */
static void t_fo31(void)
{
    i32 fo31 = 312; out('b', 31, fo31);
}

static void u_fo31(void)
{
    out('d', 31, fo31);
}

/* extern at file level, auto in a block */
static void t_fo32(void)
{
    out('a', 32, fo32); { i32 fo32 = 322; out('b', 32, fo32); } out('c', 32, fo32);
}

static void u_fo32(void)
{
    out('d', 32, fo32);
}

/* extern at file level, auto in a nested block */
static void t_fo33(void)
{
    out('a', 33, fo33); { { i32 fo33 = 332; out('b', 33, fo33); } } out('c', 33, fo33);
}

static void u_fo33(void)
{
    out('d', 33, fo33);
}

/* extern at file level, static in the function body */
static void t_fo34(void)
{
    static i32 fo34 = 342; out('b', 34, fo34);
}

static void u_fo34(void)
{
    out('d', 34, fo34);
}

/* extern at file level, static in a block */
static void t_fo35(void)
{
    out('a', 35, fo35); { static i32 fo35 = 352; out('b', 35, fo35); } out('c', 35, fo35);
}

static void u_fo35(void)
{
    out('d', 35, fo35);
}

/* extern at file level, static in a nested block */
static void t_fo36(void)
{
    out('a', 36, fo36); { { static i32 fo36 = 362; out('b', 36, fo36); } } out('c', 36, fo36);
}

static void u_fo36(void)
{
    out('d', 36, fo36);
}

/* extern at file level, extern in the function body */
static void t_fo37(void)
{
    extern i32 fo37; out('b', 37, fo37);
}

static void u_fo37(void)
{
    out('d', 37, fo37);
}

/* extern at file level, extern in a block */
static void t_fo38(void)
{
    out('a', 38, fo38); { extern i32 fo38; out('b', 38, fo38); } out('c', 38, fo38);
}

static void u_fo38(void)
{
    out('d', 38, fo38);
}

/* extern at file level, extern in a nested block */
static void t_fo39(void)
{
    out('a', 39, fo39); { { extern i32 fo39; out('b', 39, fo39); } } out('c', 39, fo39);
}

static void u_fo39(void)
{
    out('d', 39, fo39);
}

/* extern at file level, typedef in the function body */
static void t_fo40(void)
{
    typedef char fo40[5]; { fo40 tv; out('b', 40, (i32)sizeof tv); }
}

static void u_fo40(void)
{
    out('d', 40, fo40);
}

/* extern at file level, typedef in a block */
static void t_fo41(void)
{
    out('a', 41, fo41); { typedef char fo41[5]; { fo41 tv; out('b', 41, (i32)sizeof tv); } } out('c', 41, fo41);
}

static void u_fo41(void)
{
    out('d', 41, fo41);
}

/* extern at file level, typedef in a nested block */
static void t_fo42(void)
{
    out('a', 42, fo42); { { typedef char fo42[5]; { fo42 tv; out('b', 42, (i32)sizeof tv); } } } out('c', 42, fo42);
}

static void u_fo42(void)
{
    out('d', 42, fo42);
}

/* extern at file level, enum in the function body */
static void t_fo43(void)
{
    enum { fo43 = 432 }; out('b', 43, (i32)fo43);
}

static void u_fo43(void)
{
    out('d', 43, fo43);
}

/* extern at file level, enum in a block */
static void t_fo44(void)
{
    out('a', 44, fo44); { enum { fo44 = 442 }; out('b', 44, (i32)fo44); } out('c', 44, fo44);
}

static void u_fo44(void)
{
    out('d', 44, fo44);
}

/* extern at file level, enum in a nested block */
static void t_fo45(void)
{
    out('a', 45, fo45); { { enum { fo45 = 452 }; out('b', 45, (i32)fo45); } } out('c', 45, fo45);
}

static void u_fo45(void)
{
    out('d', 45, fo45);
}

/* function at file level, auto in the function body */
static void t_fo46(void)
{
    i32 fo46 = 462; out('b', 46, fo46);
}

static void u_fo46(void)
{
    out('d', 46, fo46(1));
}

/* function at file level, auto in a block */
static void t_fo47(void)
{
    out('a', 47, fo47(1)); { i32 fo47 = 472; out('b', 47, fo47); } out('c', 47, fo47(1));
}

static void u_fo47(void)
{
    out('d', 47, fo47(1));
}

/* function at file level, auto in a nested block */
static void t_fo48(void)
{
    out('a', 48, fo48(1)); { { i32 fo48 = 482; out('b', 48, fo48); } } out('c', 48, fo48(1));
}

static void u_fo48(void)
{
    out('d', 48, fo48(1));
}

/* function at file level, function in the function body */
static void t_fo49(void)
{
    i32 fo49(i32); out('b', 49, fo49(1));
}

static void u_fo49(void)
{
    out('d', 49, fo49(1));
}

/* function at file level, function in a block */
static void t_fo50(void)
{
    out('a', 50, fo50(1)); { i32 fo50(i32); out('b', 50, fo50(1)); } out('c', 50, fo50(1));
}

static void u_fo50(void)
{
    out('d', 50, fo50(1));
}

/* function at file level, function in a nested block */
static void t_fo51(void)
{
    out('a', 51, fo51(1)); { { i32 fo51(i32); out('b', 51, fo51(1)); } } out('c', 51, fo51(1));
}

static void u_fo51(void)
{
    out('d', 51, fo51(1));
}

/* function at file level, typedef in the function body */
static void t_fo52(void)
{
    typedef char fo52[5]; { fo52 tv; out('b', 52, (i32)sizeof tv); }
}

static void u_fo52(void)
{
    out('d', 52, fo52(1));
}

/* function at file level, typedef in a block */
static void t_fo53(void)
{
    out('a', 53, fo53(1)); { typedef char fo53[5]; { fo53 tv; out('b', 53, (i32)sizeof tv); } } out('c', 53, fo53(1));
}

static void u_fo53(void)
{
    out('d', 53, fo53(1));
}

/* function at file level, typedef in a nested block */
static void t_fo54(void)
{
    out('a', 54, fo54(1)); { { typedef char fo54[5]; { fo54 tv; out('b', 54, (i32)sizeof tv); } } } out('c', 54, fo54(1));
}

static void u_fo54(void)
{
    out('d', 54, fo54(1));
}

/* function at file level, enum in the function body */
static void t_fo55(void)
{
    enum { fo55 = 552 }; out('b', 55, (i32)fo55);
}

static void u_fo55(void)
{
    out('d', 55, fo55(1));
}

/* function at file level, enum in a block */
static void t_fo56(void)
{
    out('a', 56, fo56(1)); { enum { fo56 = 562 }; out('b', 56, (i32)fo56); } out('c', 56, fo56(1));
}

static void u_fo56(void)
{
    out('d', 56, fo56(1));
}

/* function at file level, enum in a nested block */
static void t_fo57(void)
{
    out('a', 57, fo57(1)); { { enum { fo57 = 572 }; out('b', 57, (i32)fo57); } } out('c', 57, fo57(1));
}

static void u_fo57(void)
{
    out('d', 57, fo57(1));
}

/* typedef at file level, auto in the function body */
static void t_fo58(void)
{
    i32 fo58 = 582; out('b', 58, fo58);
}

static void u_fo58(void)
{
    { fo58 tv; out('d', 58, (i32)sizeof tv); }
}

/* typedef at file level, auto in a block */
static void t_fo59(void)
{
    { fo59 tv; out('a', 59, (i32)sizeof tv); } { i32 fo59 = 592; out('b', 59, fo59); } { fo59 tv; out('c', 59, (i32)sizeof tv); }
}

static void u_fo59(void)
{
    { fo59 tv; out('d', 59, (i32)sizeof tv); }
}

/* typedef at file level, auto in a nested block */
static void t_fo60(void)
{
    { fo60 tv; out('a', 60, (i32)sizeof tv); } { { i32 fo60 = 602; out('b', 60, fo60); } } { fo60 tv; out('c', 60, (i32)sizeof tv); }
}

static void u_fo60(void)
{
    { fo60 tv; out('d', 60, (i32)sizeof tv); }
}

/* typedef at file level, static in the function body */
static void t_fo61(void)
{
    static i32 fo61 = 612; out('b', 61, fo61);
}

static void u_fo61(void)
{
    { fo61 tv; out('d', 61, (i32)sizeof tv); }
}

/* typedef at file level, static in a block */
static void t_fo62(void)
{
    { fo62 tv; out('a', 62, (i32)sizeof tv); } { static i32 fo62 = 622; out('b', 62, fo62); } { fo62 tv; out('c', 62, (i32)sizeof tv); }
}

static void u_fo62(void)
{
    { fo62 tv; out('d', 62, (i32)sizeof tv); }
}

/* typedef at file level, static in a nested block */
static void t_fo63(void)
{
    { fo63 tv; out('a', 63, (i32)sizeof tv); } { { static i32 fo63 = 632; out('b', 63, fo63); } } { fo63 tv; out('c', 63, (i32)sizeof tv); }
}

static void u_fo63(void)
{
    { fo63 tv; out('d', 63, (i32)sizeof tv); }
}

/* typedef at file level, extern in the function body */
static void t_fo64(void)
{
    extern i32 fo64; out('b', 64, fo64);
}

static void u_fo64(void)
{
    { fo64 tv; out('d', 64, (i32)sizeof tv); }
}

/* typedef at file level, extern in a block */
static void t_fo65(void)
{
    { fo65 tv; out('a', 65, (i32)sizeof tv); } { extern i32 fo65; out('b', 65, fo65); } { fo65 tv; out('c', 65, (i32)sizeof tv); }
}

static void u_fo65(void)
{
    { fo65 tv; out('d', 65, (i32)sizeof tv); }
}

/* typedef at file level, extern in a nested block */
static void t_fo66(void)
{
    { fo66 tv; out('a', 66, (i32)sizeof tv); } { { extern i32 fo66; out('b', 66, fo66); } } { fo66 tv; out('c', 66, (i32)sizeof tv); }
}

static void u_fo66(void)
{
    { fo66 tv; out('d', 66, (i32)sizeof tv); }
}

/* typedef at file level, function in the function body */
static void t_fo67(void)
{
    i32 fo67(i32); out('b', 67, fo67(1));
}

static void u_fo67(void)
{
    { fo67 tv; out('d', 67, (i32)sizeof tv); }
}

/* typedef at file level, function in a block */
static void t_fo68(void)
{
    { fo68 tv; out('a', 68, (i32)sizeof tv); } { i32 fo68(i32); out('b', 68, fo68(1)); } { fo68 tv; out('c', 68, (i32)sizeof tv); }
}

static void u_fo68(void)
{
    { fo68 tv; out('d', 68, (i32)sizeof tv); }
}

/* typedef at file level, function in a nested block */
static void t_fo69(void)
{
    { fo69 tv; out('a', 69, (i32)sizeof tv); } { { i32 fo69(i32); out('b', 69, fo69(1)); } } { fo69 tv; out('c', 69, (i32)sizeof tv); }
}

static void u_fo69(void)
{
    { fo69 tv; out('d', 69, (i32)sizeof tv); }
}

/* typedef at file level, typedef in the function body */
static void t_fo70(void)
{
    typedef char fo70[5]; { fo70 tv; out('b', 70, (i32)sizeof tv); }
}

static void u_fo70(void)
{
    { fo70 tv; out('d', 70, (i32)sizeof tv); }
}

/* typedef at file level, typedef in a block */
static void t_fo71(void)
{
    { fo71 tv; out('a', 71, (i32)sizeof tv); } { typedef char fo71[5]; { fo71 tv; out('b', 71, (i32)sizeof tv); } } { fo71 tv; out('c', 71, (i32)sizeof tv); }
}

static void u_fo71(void)
{
    { fo71 tv; out('d', 71, (i32)sizeof tv); }
}

/* typedef at file level, typedef in a nested block */
static void t_fo72(void)
{
    { fo72 tv; out('a', 72, (i32)sizeof tv); } { { typedef char fo72[5]; { fo72 tv; out('b', 72, (i32)sizeof tv); } } } { fo72 tv; out('c', 72, (i32)sizeof tv); }
}

static void u_fo72(void)
{
    { fo72 tv; out('d', 72, (i32)sizeof tv); }
}

/* typedef at file level, enum in the function body */
static void t_fo73(void)
{
    enum { fo73 = 732 }; out('b', 73, (i32)fo73);
}

static void u_fo73(void)
{
    { fo73 tv; out('d', 73, (i32)sizeof tv); }
}

/* typedef at file level, enum in a block */
static void t_fo74(void)
{
    { fo74 tv; out('a', 74, (i32)sizeof tv); } { enum { fo74 = 742 }; out('b', 74, (i32)fo74); } { fo74 tv; out('c', 74, (i32)sizeof tv); }
}

static void u_fo74(void)
{
    { fo74 tv; out('d', 74, (i32)sizeof tv); }
}

/* typedef at file level, enum in a nested block */
static void t_fo75(void)
{
    { fo75 tv; out('a', 75, (i32)sizeof tv); } { { enum { fo75 = 752 }; out('b', 75, (i32)fo75); } } { fo75 tv; out('c', 75, (i32)sizeof tv); }
}

static void u_fo75(void)
{
    { fo75 tv; out('d', 75, (i32)sizeof tv); }
}

/* enum at file level, auto in the function body */
static void t_fo76(void)
{
    i32 fo76 = 762; out('b', 76, fo76);
}

static void u_fo76(void)
{
    out('d', 76, (i32)fo76);
}

/* enum at file level, auto in a block */
static void t_fo77(void)
{
    out('a', 77, (i32)fo77); { i32 fo77 = 772; out('b', 77, fo77); } out('c', 77, (i32)fo77);
}

static void u_fo77(void)
{
    out('d', 77, (i32)fo77);
}

/* enum at file level, auto in a nested block */
static void t_fo78(void)
{
    out('a', 78, (i32)fo78); { { i32 fo78 = 782; out('b', 78, fo78); } } out('c', 78, (i32)fo78);
}

static void u_fo78(void)
{
    out('d', 78, (i32)fo78);
}

/* enum at file level, static in the function body */
static void t_fo79(void)
{
    static i32 fo79 = 792; out('b', 79, fo79);
}

static void u_fo79(void)
{
    out('d', 79, (i32)fo79);
}

/* enum at file level, static in a block */
static void t_fo80(void)
{
    out('a', 80, (i32)fo80); { static i32 fo80 = 802; out('b', 80, fo80); } out('c', 80, (i32)fo80);
}

static void u_fo80(void)
{
    out('d', 80, (i32)fo80);
}

/* enum at file level, static in a nested block */
static void t_fo81(void)
{
    out('a', 81, (i32)fo81); { { static i32 fo81 = 812; out('b', 81, fo81); } } out('c', 81, (i32)fo81);
}

static void u_fo81(void)
{
    out('d', 81, (i32)fo81);
}

/* enum at file level, extern in the function body */
static void t_fo82(void)
{
    extern i32 fo82; out('b', 82, fo82);
}

static void u_fo82(void)
{
    out('d', 82, (i32)fo82);
}

/* enum at file level, extern in a block */
static void t_fo83(void)
{
    out('a', 83, (i32)fo83); { extern i32 fo83; out('b', 83, fo83); } out('c', 83, (i32)fo83);
}

static void u_fo83(void)
{
    out('d', 83, (i32)fo83);
}

/* enum at file level, extern in a nested block */
static void t_fo84(void)
{
    out('a', 84, (i32)fo84); { { extern i32 fo84; out('b', 84, fo84); } } out('c', 84, (i32)fo84);
}

static void u_fo84(void)
{
    out('d', 84, (i32)fo84);
}

/* enum at file level, function in the function body */
static void t_fo85(void)
{
    i32 fo85(i32); out('b', 85, fo85(1));
}

static void u_fo85(void)
{
    out('d', 85, (i32)fo85);
}

/* enum at file level, function in a block */
static void t_fo86(void)
{
    out('a', 86, (i32)fo86); { i32 fo86(i32); out('b', 86, fo86(1)); } out('c', 86, (i32)fo86);
}

static void u_fo86(void)
{
    out('d', 86, (i32)fo86);
}

/* enum at file level, function in a nested block */
static void t_fo87(void)
{
    out('a', 87, (i32)fo87); { { i32 fo87(i32); out('b', 87, fo87(1)); } } out('c', 87, (i32)fo87);
}

static void u_fo87(void)
{
    out('d', 87, (i32)fo87);
}

/* enum at file level, typedef in the function body */
static void t_fo88(void)
{
    typedef char fo88[5]; { fo88 tv; out('b', 88, (i32)sizeof tv); }
}

static void u_fo88(void)
{
    out('d', 88, (i32)fo88);
}

/* enum at file level, typedef in a block */
static void t_fo89(void)
{
    out('a', 89, (i32)fo89); { typedef char fo89[5]; { fo89 tv; out('b', 89, (i32)sizeof tv); } } out('c', 89, (i32)fo89);
}

static void u_fo89(void)
{
    out('d', 89, (i32)fo89);
}

/* enum at file level, typedef in a nested block */
static void t_fo90(void)
{
    out('a', 90, (i32)fo90); { { typedef char fo90[5]; { fo90 tv; out('b', 90, (i32)sizeof tv); } } } out('c', 90, (i32)fo90);
}

static void u_fo90(void)
{
    out('d', 90, (i32)fo90);
}

/* enum at file level, enum in the function body */
static void t_fo91(void)
{
    enum { fo91 = 912 }; out('b', 91, (i32)fo91);
}

static void u_fo91(void)
{
    out('d', 91, (i32)fo91);
}

/* enum at file level, enum in a block */
static void t_fo92(void)
{
    out('a', 92, (i32)fo92); { enum { fo92 = 922 }; out('b', 92, (i32)fo92); } out('c', 92, (i32)fo92);
}

static void u_fo92(void)
{
    out('d', 92, (i32)fo92);
}

/* enum at file level, enum in a nested block */
static void t_fo93(void)
{
    out('a', 93, (i32)fo93); { { enum { fo93 = 932 }; out('b', 93, (i32)fo93); } } out('c', 93, (i32)fo93);
}

static void u_fo93(void)
{
    out('d', 93, (i32)fo93);
}

i32 fo31 = 311;
i32 fo32 = 321;
i32 fo33 = 331;
i32 fo34 = 341;
i32 fo35 = 351;
i32 fo36 = 361;
i32 fo37 = 371;
i32 fo38 = 381;
i32 fo39 = 391;
i32 fo40 = 401;
i32 fo41 = 411;
i32 fo42 = 421;
i32 fo43 = 431;
i32 fo44 = 441;
i32 fo45 = 451;

int main(void)
{
    t_fo1();
    u_fo1();
    t_fo2();
    u_fo2();
    t_fo3();
    u_fo3();
    t_fo4();
    u_fo4();
    t_fo5();
    u_fo5();
    t_fo6();
    u_fo6();
    t_fo7();
    u_fo7();
    t_fo8();
    u_fo8();
    t_fo9();
    u_fo9();
    t_fo10();
    u_fo10();
    t_fo11();
    u_fo11();
    t_fo12();
    u_fo12();
    t_fo13();
    u_fo13();
    t_fo14();
    u_fo14();
    t_fo15();
    u_fo15();
    t_fo16();
    u_fo16();
    t_fo17();
    u_fo17();
    t_fo18();
    u_fo18();
    t_fo19();
    u_fo19();
    t_fo20();
    u_fo20();
    t_fo21();
    u_fo21();
    t_fo22();
    u_fo22();
    t_fo23();
    u_fo23();
    t_fo24();
    u_fo24();
    t_fo25();
    u_fo25();
    t_fo26();
    u_fo26();
    t_fo27();
    u_fo27();
    t_fo28();
    u_fo28();
    t_fo29();
    u_fo29();
    t_fo30();
    u_fo30();
    t_fo31();
    u_fo31();
    t_fo32();
    u_fo32();
    t_fo33();
    u_fo33();
    t_fo34();
    u_fo34();
    t_fo35();
    u_fo35();
    t_fo36();
    u_fo36();
    t_fo37();
    u_fo37();
    t_fo38();
    u_fo38();
    t_fo39();
    u_fo39();
    t_fo40();
    u_fo40();
    t_fo41();
    u_fo41();
    t_fo42();
    u_fo42();
    t_fo43();
    u_fo43();
    t_fo44();
    u_fo44();
    t_fo45();
    u_fo45();
    t_fo46();
    u_fo46();
    t_fo47();
    u_fo47();
    t_fo48();
    u_fo48();
    t_fo49();
    u_fo49();
    t_fo50();
    u_fo50();
    t_fo51();
    u_fo51();
    t_fo52();
    u_fo52();
    t_fo53();
    u_fo53();
    t_fo54();
    u_fo54();
    t_fo55();
    u_fo55();
    t_fo56();
    u_fo56();
    t_fo57();
    u_fo57();
    t_fo58();
    u_fo58();
    t_fo59();
    u_fo59();
    t_fo60();
    u_fo60();
    t_fo61();
    u_fo61();
    t_fo62();
    u_fo62();
    t_fo63();
    u_fo63();
    t_fo64();
    u_fo64();
    t_fo65();
    u_fo65();
    t_fo66();
    u_fo66();
    t_fo67();
    u_fo67();
    t_fo68();
    u_fo68();
    t_fo69();
    u_fo69();
    t_fo70();
    u_fo70();
    t_fo71();
    u_fo71();
    t_fo72();
    u_fo72();
    t_fo73();
    u_fo73();
    t_fo74();
    u_fo74();
    t_fo75();
    u_fo75();
    t_fo76();
    u_fo76();
    t_fo77();
    u_fo77();
    t_fo78();
    u_fo78();
    t_fo79();
    u_fo79();
    t_fo80();
    u_fo80();
    t_fo81();
    u_fo81();
    t_fo82();
    u_fo82();
    t_fo83();
    u_fo83();
    t_fo84();
    u_fo84();
    t_fo85();
    u_fo85();
    t_fo86();
    u_fo86();
    t_fo87();
    u_fo87();
    t_fo88();
    u_fo88();
    t_fo89();
    u_fo89();
    t_fo90();
    u_fo90();
    t_fo91();
    u_fo91();
    t_fo92();
    u_fo92();
    t_fo93();
    u_fo93();
    return 0;
}
