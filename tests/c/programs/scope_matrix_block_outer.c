/* A declaration of any kind in an inner or nested block hides an outer block's declaration of its name, of any kind, which hides the file's; each is seen again when the block inside it ends. models: all */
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

static i32 bo1 = 13;
typedef char bo2[7];
enum { bo3 = 33 };
i32 bo4(i32 x) { return x + 43; }
i32 bo5 = 53;
i32 bo6 = 63;
i32 bo7(i32 x) { return x + 73; }
i32 bo8(i32 x) { return x + 83; }
i32 bo9(i32 x) { return x + 93; }
i32 bo10 = 103;
static i32 bo11 = 113;
typedef char bo12[7];
enum { bo13 = 133 };
i32 bo14(i32 x) { return x + 143; }
i32 bo15 = 153;
static i32 bo16 = 163;
i32 bo17 = 173;
i32 bo18 = 183;
i32 bo19(i32 x) { return x + 193; }
i32 bo20 = 203;
static i32 bo21 = 213;
typedef char bo22[7];
i32 bo23 = 233;
i32 bo24 = 243;
i32 bo25 = 253;
i32 bo26 = 263;
i32 bo27 = 273;
i32 bo28 = 283;
i32 bo29 = 293;
i32 bo30 = 303;
i32 bo31 = 313;
i32 bo32 = 323;
i32 bo33(i32 x) { return x + 333; }
i32 bo34(i32 x) { return x + 343; }
i32 bo35(i32 x) { return x + 353; }
i32 bo36(i32 x) { return x + 363; }
i32 bo37(i32 x) { return x + 373; }
i32 bo38(i32 x) { return x + 383; }
i32 bo39(i32 x) { return x + 393; }
i32 bo40(i32 x) { return x + 403; }
static i32 bo41 = 413;
typedef char bo42[7];
enum { bo43 = 433 };
i32 bo44(i32 x) { return x + 443; }
i32 bo45 = 453;
i32 bo46 = 463;
i32 bo47(i32 x) { return x + 473; }
i32 bo48(i32 x) { return x + 483; }
i32 bo49(i32 x) { return x + 493; }
i32 bo50 = 503;
static i32 bo51 = 513;
typedef char bo52[7];
enum { bo53 = 533 };
i32 bo54(i32 x) { return x + 543; }
i32 bo55 = 553;
static i32 bo56 = 563;
i32 bo57 = 573;
i32 bo58 = 583;
i32 bo59(i32 x) { return x + 593; }
i32 bo60(i32 x) { return x + 603; }
static i32 bo61 = 613;
typedef char bo62[7];
enum { bo63 = 633 };
i32 bo64(i32 x) { return x + 643; }

/* auto in a block, auto in a block inside it, static at file level */
static void t_bo1(void)
{
    out('z', 1, bo1); { i32 bo1 = 11; out('a', 1, bo1); { i32 bo1 = 12; out('b', 1, bo1); } out('c', 1, bo1); } out('d', 1, bo1);
}

/* auto in a block, auto in a nested block inside it, typedef at file level */
static void t_bo2(void)
{
    { bo2 tv; out('z', 2, (i32)sizeof tv); } { i32 bo2 = 21; out('a', 2, bo2); { { i32 bo2 = 22; out('b', 2, bo2); } } out('c', 2, bo2); } { bo2 tv; out('d', 2, (i32)sizeof tv); }
}

/* auto in a block, static in a block inside it, enum at file level */
static void t_bo3(void)
{
    out('z', 3, (i32)bo3); { i32 bo3 = 31; out('a', 3, bo3); { static i32 bo3 = 32; out('b', 3, bo3); } out('c', 3, bo3); } out('d', 3, (i32)bo3);
}

/* auto in a block, static in a nested block inside it, function at file level */
static void t_bo4(void)
{
    out('z', 4, bo4(1)); { i32 bo4 = 41; out('a', 4, bo4); { { static i32 bo4 = 42; out('b', 4, bo4); } } out('c', 4, bo4); } out('d', 4, bo4(1));
}

/* auto in a block, extern in a block inside it, global at file level */
static void t_bo5(void)
{
    out('z', 5, bo5); { i32 bo5 = 51; out('a', 5, bo5); { extern i32 bo5; out('b', 5, bo5); } out('c', 5, bo5); } out('d', 5, bo5);
}

/* auto in a block, extern in a nested block inside it, global at file level */
static void t_bo6(void)
{
    out('z', 6, bo6); { i32 bo6 = 61; out('a', 6, bo6); { { extern i32 bo6; out('b', 6, bo6); } } out('c', 6, bo6); } out('d', 6, bo6);
}

/* auto in a block, function in a block inside it, function at file level */
static void t_bo7(void)
{
    out('z', 7, bo7(1)); { i32 bo7 = 71; out('a', 7, bo7); { i32 bo7(i32); out('b', 7, bo7(1)); } out('c', 7, bo7); } out('d', 7, bo7(1));
}

/* auto in a block, function in a nested block inside it, function at file level */
static void t_bo8(void)
{
    out('z', 8, bo8(1)); { i32 bo8 = 81; out('a', 8, bo8); { { i32 bo8(i32); out('b', 8, bo8(1)); } } out('c', 8, bo8); } out('d', 8, bo8(1));
}

/* auto in a block, typedef in a block inside it, function at file level */
static void t_bo9(void)
{
    out('z', 9, bo9(1)); { i32 bo9 = 91; out('a', 9, bo9); { typedef char bo9[5]; { bo9 tv; out('b', 9, (i32)sizeof tv); } } out('c', 9, bo9); } out('d', 9, bo9(1));
}

/* auto in a block, typedef in a nested block inside it, global at file level */
static void t_bo10(void)
{
    out('z', 10, bo10); { i32 bo10 = 101; out('a', 10, bo10); { { typedef char bo10[5]; { bo10 tv; out('b', 10, (i32)sizeof tv); } } } out('c', 10, bo10); } out('d', 10, bo10);
}

/* auto in a block, enum in a block inside it, static at file level */
static void t_bo11(void)
{
    out('z', 11, bo11); { i32 bo11 = 111; out('a', 11, bo11); { enum { bo11 = 112 }; out('b', 11, (i32)bo11); } out('c', 11, bo11); } out('d', 11, bo11);
}

/* auto in a block, enum in a nested block inside it, typedef at file level */
static void t_bo12(void)
{
    { bo12 tv; out('z', 12, (i32)sizeof tv); } { i32 bo12 = 121; out('a', 12, bo12); { { enum { bo12 = 122 }; out('b', 12, (i32)bo12); } } out('c', 12, bo12); } { bo12 tv; out('d', 12, (i32)sizeof tv); }
}

/* static in a block, auto in a block inside it, enum at file level */
static void t_bo13(void)
{
    out('z', 13, (i32)bo13); { static i32 bo13 = 131; out('a', 13, bo13); { i32 bo13 = 132; out('b', 13, bo13); } out('c', 13, bo13); } out('d', 13, (i32)bo13);
}

/* static in a block, auto in a nested block inside it, function at file level */
static void t_bo14(void)
{
    out('z', 14, bo14(1)); { static i32 bo14 = 141; out('a', 14, bo14); { { i32 bo14 = 142; out('b', 14, bo14); } } out('c', 14, bo14); } out('d', 14, bo14(1));
}

/* static in a block, static in a block inside it, global at file level */
static void t_bo15(void)
{
    out('z', 15, bo15); { static i32 bo15 = 151; out('a', 15, bo15); { static i32 bo15 = 152; out('b', 15, bo15); } out('c', 15, bo15); } out('d', 15, bo15);
}

/* static in a block, static in a nested block inside it, static at file level */
static void t_bo16(void)
{
    out('z', 16, bo16); { static i32 bo16 = 161; out('a', 16, bo16); { { static i32 bo16 = 162; out('b', 16, bo16); } } out('c', 16, bo16); } out('d', 16, bo16);
}

/* static in a block, extern in a block inside it, global at file level */
static void t_bo17(void)
{
    out('z', 17, bo17); { static i32 bo17 = 171; out('a', 17, bo17); { extern i32 bo17; out('b', 17, bo17); } out('c', 17, bo17); } out('d', 17, bo17);
}

/* static in a block, extern in a nested block inside it, global at file level */
static void t_bo18(void)
{
    out('z', 18, bo18); { static i32 bo18 = 181; out('a', 18, bo18); { { extern i32 bo18; out('b', 18, bo18); } } out('c', 18, bo18); } out('d', 18, bo18);
}

/* static in a block, typedef in a block inside it, function at file level */
static void t_bo19(void)
{
    out('z', 19, bo19(1)); { static i32 bo19 = 191; out('a', 19, bo19); { typedef char bo19[5]; { bo19 tv; out('b', 19, (i32)sizeof tv); } } out('c', 19, bo19); } out('d', 19, bo19(1));
}

/* static in a block, typedef in a nested block inside it, global at file level */
static void t_bo20(void)
{
    out('z', 20, bo20); { static i32 bo20 = 201; out('a', 20, bo20); { { typedef char bo20[5]; { bo20 tv; out('b', 20, (i32)sizeof tv); } } } out('c', 20, bo20); } out('d', 20, bo20);
}

/* static in a block, enum in a block inside it, static at file level */
static void t_bo21(void)
{
    out('z', 21, bo21); { static i32 bo21 = 211; out('a', 21, bo21); { enum { bo21 = 212 }; out('b', 21, (i32)bo21); } out('c', 21, bo21); } out('d', 21, bo21);
}

/* static in a block, enum in a nested block inside it, typedef at file level */
static void t_bo22(void)
{
    { bo22 tv; out('z', 22, (i32)sizeof tv); } { static i32 bo22 = 221; out('a', 22, bo22); { { enum { bo22 = 222 }; out('b', 22, (i32)bo22); } } out('c', 22, bo22); } { bo22 tv; out('d', 22, (i32)sizeof tv); }
}

/* extern in a block, auto in a block inside it, global at file level */
static void t_bo23(void)
{
    out('z', 23, bo23); { extern i32 bo23; out('a', 23, bo23); { i32 bo23 = 232; out('b', 23, bo23); } out('c', 23, bo23); } out('d', 23, bo23);
}

/* extern in a block, auto in a nested block inside it, global at file level */
static void t_bo24(void)
{
    out('z', 24, bo24); { extern i32 bo24; out('a', 24, bo24); { { i32 bo24 = 242; out('b', 24, bo24); } } out('c', 24, bo24); } out('d', 24, bo24);
}

/* extern in a block, static in a block inside it, global at file level */
static void t_bo25(void)
{
    out('z', 25, bo25); { extern i32 bo25; out('a', 25, bo25); { static i32 bo25 = 252; out('b', 25, bo25); } out('c', 25, bo25); } out('d', 25, bo25);
}

/* extern in a block, static in a nested block inside it, global at file level */
static void t_bo26(void)
{
    out('z', 26, bo26); { extern i32 bo26; out('a', 26, bo26); { { static i32 bo26 = 262; out('b', 26, bo26); } } out('c', 26, bo26); } out('d', 26, bo26);
}

/* extern in a block, extern in a block inside it, global at file level */
static void t_bo27(void)
{
    out('z', 27, bo27); { extern i32 bo27; out('a', 27, bo27); { extern i32 bo27; out('b', 27, bo27); } out('c', 27, bo27); } out('d', 27, bo27);
}

/* extern in a block, extern in a nested block inside it, global at file level */
static void t_bo28(void)
{
    out('z', 28, bo28); { extern i32 bo28; out('a', 28, bo28); { { extern i32 bo28; out('b', 28, bo28); } } out('c', 28, bo28); } out('d', 28, bo28);
}

/* extern in a block, typedef in a block inside it, global at file level */
static void t_bo29(void)
{
    out('z', 29, bo29); { extern i32 bo29; out('a', 29, bo29); { typedef char bo29[5]; { bo29 tv; out('b', 29, (i32)sizeof tv); } } out('c', 29, bo29); } out('d', 29, bo29);
}

/* extern in a block, typedef in a nested block inside it, global at file level */
static void t_bo30(void)
{
    out('z', 30, bo30); { extern i32 bo30; out('a', 30, bo30); { { typedef char bo30[5]; { bo30 tv; out('b', 30, (i32)sizeof tv); } } } out('c', 30, bo30); } out('d', 30, bo30);
}

/* extern in a block, enum in a block inside it, global at file level */
static void t_bo31(void)
{
    out('z', 31, bo31); { extern i32 bo31; out('a', 31, bo31); { enum { bo31 = 312 }; out('b', 31, (i32)bo31); } out('c', 31, bo31); } out('d', 31, bo31);
}

/* extern in a block, enum in a nested block inside it, global at file level */
static void t_bo32(void)
{
    out('z', 32, bo32); { extern i32 bo32; out('a', 32, bo32); { { enum { bo32 = 322 }; out('b', 32, (i32)bo32); } } out('c', 32, bo32); } out('d', 32, bo32);
}

/* function in a block, auto in a block inside it, function at file level */
static void t_bo33(void)
{
    out('z', 33, bo33(1)); { i32 bo33(i32); out('a', 33, bo33(1)); { i32 bo33 = 332; out('b', 33, bo33); } out('c', 33, bo33(1)); } out('d', 33, bo33(1));
}

/* function in a block, auto in a nested block inside it, function at file level */
static void t_bo34(void)
{
    out('z', 34, bo34(1)); { i32 bo34(i32); out('a', 34, bo34(1)); { { i32 bo34 = 342; out('b', 34, bo34); } } out('c', 34, bo34(1)); } out('d', 34, bo34(1));
}

/* function in a block, function in a block inside it, function at file level */
static void t_bo35(void)
{
    out('z', 35, bo35(1)); { i32 bo35(i32); out('a', 35, bo35(1)); { i32 bo35(i32); out('b', 35, bo35(1)); } out('c', 35, bo35(1)); } out('d', 35, bo35(1));
}

/* function in a block, function in a nested block inside it, function at file level */
static void t_bo36(void)
{
    out('z', 36, bo36(1)); { i32 bo36(i32); out('a', 36, bo36(1)); { { i32 bo36(i32); out('b', 36, bo36(1)); } } out('c', 36, bo36(1)); } out('d', 36, bo36(1));
}

/* function in a block, typedef in a block inside it, function at file level */
static void t_bo37(void)
{
    out('z', 37, bo37(1)); { i32 bo37(i32); out('a', 37, bo37(1)); { typedef char bo37[5]; { bo37 tv; out('b', 37, (i32)sizeof tv); } } out('c', 37, bo37(1)); } out('d', 37, bo37(1));
}

/* function in a block, typedef in a nested block inside it, function at file level */
static void t_bo38(void)
{
    out('z', 38, bo38(1)); { i32 bo38(i32); out('a', 38, bo38(1)); { { typedef char bo38[5]; { bo38 tv; out('b', 38, (i32)sizeof tv); } } } out('c', 38, bo38(1)); } out('d', 38, bo38(1));
}

/* function in a block, enum in a block inside it, function at file level */
static void t_bo39(void)
{
    out('z', 39, bo39(1)); { i32 bo39(i32); out('a', 39, bo39(1)); { enum { bo39 = 392 }; out('b', 39, (i32)bo39); } out('c', 39, bo39(1)); } out('d', 39, bo39(1));
}

/* function in a block, enum in a nested block inside it, function at file level */
static void t_bo40(void)
{
    out('z', 40, bo40(1)); { i32 bo40(i32); out('a', 40, bo40(1)); { { enum { bo40 = 402 }; out('b', 40, (i32)bo40); } } out('c', 40, bo40(1)); } out('d', 40, bo40(1));
}

/* typedef in a block, auto in a block inside it, static at file level */
static void t_bo41(void)
{
    out('z', 41, bo41); { typedef char bo41[3]; { bo41 tv; out('a', 41, (i32)sizeof tv); } { i32 bo41 = 412; out('b', 41, bo41); } { bo41 tv; out('c', 41, (i32)sizeof tv); } } out('d', 41, bo41);
}

/* typedef in a block, auto in a nested block inside it, typedef at file level */
static void t_bo42(void)
{
    { bo42 tv; out('z', 42, (i32)sizeof tv); } { typedef char bo42[3]; { bo42 tv; out('a', 42, (i32)sizeof tv); } { { i32 bo42 = 422; out('b', 42, bo42); } } { bo42 tv; out('c', 42, (i32)sizeof tv); } } { bo42 tv; out('d', 42, (i32)sizeof tv); }
}

/* typedef in a block, static in a block inside it, enum at file level */
static void t_bo43(void)
{
    out('z', 43, (i32)bo43); { typedef char bo43[3]; { bo43 tv; out('a', 43, (i32)sizeof tv); } { static i32 bo43 = 432; out('b', 43, bo43); } { bo43 tv; out('c', 43, (i32)sizeof tv); } } out('d', 43, (i32)bo43);
}

/* typedef in a block, static in a nested block inside it, function at file level */
static void t_bo44(void)
{
    out('z', 44, bo44(1)); { typedef char bo44[3]; { bo44 tv; out('a', 44, (i32)sizeof tv); } { { static i32 bo44 = 442; out('b', 44, bo44); } } { bo44 tv; out('c', 44, (i32)sizeof tv); } } out('d', 44, bo44(1));
}

/* typedef in a block, extern in a block inside it, global at file level */
static void t_bo45(void)
{
    out('z', 45, bo45); { typedef char bo45[3]; { bo45 tv; out('a', 45, (i32)sizeof tv); } { extern i32 bo45; out('b', 45, bo45); } { bo45 tv; out('c', 45, (i32)sizeof tv); } } out('d', 45, bo45);
}

/* typedef in a block, extern in a nested block inside it, global at file level */
static void t_bo46(void)
{
    out('z', 46, bo46); { typedef char bo46[3]; { bo46 tv; out('a', 46, (i32)sizeof tv); } { { extern i32 bo46; out('b', 46, bo46); } } { bo46 tv; out('c', 46, (i32)sizeof tv); } } out('d', 46, bo46);
}

/* typedef in a block, function in a block inside it, function at file level */
static void t_bo47(void)
{
    out('z', 47, bo47(1)); { typedef char bo47[3]; { bo47 tv; out('a', 47, (i32)sizeof tv); } { i32 bo47(i32); out('b', 47, bo47(1)); } { bo47 tv; out('c', 47, (i32)sizeof tv); } } out('d', 47, bo47(1));
}

/* typedef in a block, function in a nested block inside it, function at file level */
static void t_bo48(void)
{
    out('z', 48, bo48(1)); { typedef char bo48[3]; { bo48 tv; out('a', 48, (i32)sizeof tv); } { { i32 bo48(i32); out('b', 48, bo48(1)); } } { bo48 tv; out('c', 48, (i32)sizeof tv); } } out('d', 48, bo48(1));
}

/* typedef in a block, typedef in a block inside it, function at file level */
static void t_bo49(void)
{
    out('z', 49, bo49(1)); { typedef char bo49[3]; { bo49 tv; out('a', 49, (i32)sizeof tv); } { typedef char bo49[5]; { bo49 tv; out('b', 49, (i32)sizeof tv); } } { bo49 tv; out('c', 49, (i32)sizeof tv); } } out('d', 49, bo49(1));
}

/* typedef in a block, typedef in a nested block inside it, global at file level */
static void t_bo50(void)
{
    out('z', 50, bo50); { typedef char bo50[3]; { bo50 tv; out('a', 50, (i32)sizeof tv); } { { typedef char bo50[5]; { bo50 tv; out('b', 50, (i32)sizeof tv); } } } { bo50 tv; out('c', 50, (i32)sizeof tv); } } out('d', 50, bo50);
}

/* typedef in a block, enum in a block inside it, static at file level */
static void t_bo51(void)
{
    out('z', 51, bo51); { typedef char bo51[3]; { bo51 tv; out('a', 51, (i32)sizeof tv); } { enum { bo51 = 512 }; out('b', 51, (i32)bo51); } { bo51 tv; out('c', 51, (i32)sizeof tv); } } out('d', 51, bo51);
}

/* typedef in a block, enum in a nested block inside it, typedef at file level */
static void t_bo52(void)
{
    { bo52 tv; out('z', 52, (i32)sizeof tv); } { typedef char bo52[3]; { bo52 tv; out('a', 52, (i32)sizeof tv); } { { enum { bo52 = 522 }; out('b', 52, (i32)bo52); } } { bo52 tv; out('c', 52, (i32)sizeof tv); } } { bo52 tv; out('d', 52, (i32)sizeof tv); }
}

/* enum in a block, auto in a block inside it, enum at file level */
static void t_bo53(void)
{
    out('z', 53, (i32)bo53); { enum { bo53 = 531 }; out('a', 53, (i32)bo53); { i32 bo53 = 532; out('b', 53, bo53); } out('c', 53, (i32)bo53); } out('d', 53, (i32)bo53);
}

/* enum in a block, auto in a nested block inside it, function at file level */
static void t_bo54(void)
{
    out('z', 54, bo54(1)); { enum { bo54 = 541 }; out('a', 54, (i32)bo54); { { i32 bo54 = 542; out('b', 54, bo54); } } out('c', 54, (i32)bo54); } out('d', 54, bo54(1));
}

/* enum in a block, static in a block inside it, global at file level */
static void t_bo55(void)
{
    out('z', 55, bo55); { enum { bo55 = 551 }; out('a', 55, (i32)bo55); { static i32 bo55 = 552; out('b', 55, bo55); } out('c', 55, (i32)bo55); } out('d', 55, bo55);
}

/* enum in a block, static in a nested block inside it, static at file level */
static void t_bo56(void)
{
    out('z', 56, bo56); { enum { bo56 = 561 }; out('a', 56, (i32)bo56); { { static i32 bo56 = 562; out('b', 56, bo56); } } out('c', 56, (i32)bo56); } out('d', 56, bo56);
}

/* enum in a block, extern in a block inside it, global at file level */
static void t_bo57(void)
{
    out('z', 57, bo57); { enum { bo57 = 571 }; out('a', 57, (i32)bo57); { extern i32 bo57; out('b', 57, bo57); } out('c', 57, (i32)bo57); } out('d', 57, bo57);
}

/* enum in a block, extern in a nested block inside it, global at file level */
static void t_bo58(void)
{
    out('z', 58, bo58); { enum { bo58 = 581 }; out('a', 58, (i32)bo58); { { extern i32 bo58; out('b', 58, bo58); } } out('c', 58, (i32)bo58); } out('d', 58, bo58);
}

/* enum in a block, function in a block inside it, function at file level */
static void t_bo59(void)
{
    out('z', 59, bo59(1)); { enum { bo59 = 591 }; out('a', 59, (i32)bo59); { i32 bo59(i32); out('b', 59, bo59(1)); } out('c', 59, (i32)bo59); } out('d', 59, bo59(1));
}

/* enum in a block, function in a nested block inside it, function at file level */
static void t_bo60(void)
{
    out('z', 60, bo60(1)); { enum { bo60 = 601 }; out('a', 60, (i32)bo60); { { i32 bo60(i32); out('b', 60, bo60(1)); } } out('c', 60, (i32)bo60); } out('d', 60, bo60(1));
}

/* enum in a block, typedef in a block inside it, static at file level */
static void t_bo61(void)
{
    out('z', 61, bo61); { enum { bo61 = 611 }; out('a', 61, (i32)bo61); { typedef char bo61[5]; { bo61 tv; out('b', 61, (i32)sizeof tv); } } out('c', 61, (i32)bo61); } out('d', 61, bo61);
}

/* enum in a block, typedef in a nested block inside it, typedef at file level */
static void t_bo62(void)
{
    { bo62 tv; out('z', 62, (i32)sizeof tv); } { enum { bo62 = 621 }; out('a', 62, (i32)bo62); { { typedef char bo62[5]; { bo62 tv; out('b', 62, (i32)sizeof tv); } } } out('c', 62, (i32)bo62); } { bo62 tv; out('d', 62, (i32)sizeof tv); }
}

/* enum in a block, enum in a block inside it, enum at file level */
static void t_bo63(void)
{
    out('z', 63, (i32)bo63); { enum { bo63 = 631 }; out('a', 63, (i32)bo63); { enum { bo63 = 632 }; out('b', 63, (i32)bo63); } out('c', 63, (i32)bo63); } out('d', 63, (i32)bo63);
}

/* enum in a block, enum in a nested block inside it, function at file level */
static void t_bo64(void)
{
    out('z', 64, bo64(1)); { enum { bo64 = 641 }; out('a', 64, (i32)bo64); { { enum { bo64 = 642 }; out('b', 64, (i32)bo64); } } out('c', 64, (i32)bo64); } out('d', 64, bo64(1));
}


int main(void)
{
    t_bo1();
    t_bo2();
    t_bo3();
    t_bo4();
    t_bo5();
    t_bo6();
    t_bo7();
    t_bo8();
    t_bo9();
    t_bo10();
    t_bo11();
    t_bo12();
    t_bo13();
    t_bo14();
    t_bo15();
    t_bo16();
    t_bo17();
    t_bo18();
    t_bo19();
    t_bo20();
    t_bo21();
    t_bo22();
    t_bo23();
    t_bo24();
    t_bo25();
    t_bo26();
    t_bo27();
    t_bo28();
    t_bo29();
    t_bo30();
    t_bo31();
    t_bo32();
    t_bo33();
    t_bo34();
    t_bo35();
    t_bo36();
    t_bo37();
    t_bo38();
    t_bo39();
    t_bo40();
    t_bo41();
    t_bo42();
    t_bo43();
    t_bo44();
    t_bo45();
    t_bo46();
    t_bo47();
    t_bo48();
    t_bo49();
    t_bo50();
    t_bo51();
    t_bo52();
    t_bo53();
    t_bo54();
    t_bo55();
    t_bo56();
    t_bo57();
    t_bo58();
    t_bo59();
    t_bo60();
    t_bo61();
    t_bo62();
    t_bo63();
    t_bo64();
    return 0;
}
