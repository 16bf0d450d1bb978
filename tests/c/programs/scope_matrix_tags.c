/* Tags: struct s; alone in a block declares a new incomplete type of the tag, hiding the outer one, and so does a definition there, of either kind; a reference names the outer type; the outer type is seen again after the block. models: all */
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

struct tg1 { char c[6]; };
struct tg2 { char c[8]; };
struct tg3 { char c[4]; };
struct tg4 { char c[6]; };
struct tg5 { char c[8]; };
struct tg6 { char c[4]; };
struct tg7 { char c[6]; };
struct tg8 { char c[8]; };
struct tg9 { char c[4]; };
struct tg10 { char c[6]; };
struct tg11 { char c[8]; };
struct tg12 { char c[4]; };
union tg13 { char c[6]; };
union tg14 { char c[8]; };
union tg15 { char c[4]; };
union tg16 { char c[6]; };
union tg17 { char c[8]; };
union tg18 { char c[4]; };
union tg19 { char c[6]; };
union tg20 { char c[8]; };
union tg21 { char c[4]; };
union tg22 { char c[6]; };
union tg23 { char c[8]; };
union tg24 { char c[4]; };
struct tg25;
struct tg26;
struct tg27;
struct tg28;
struct tg29;
struct tg30;
struct tg31;
struct tg32;
struct tg33;
struct tg34;
struct tg35;
struct tg36;
union tg37;
union tg38;
union tg39;
union tg40;
union tg41;
union tg42;
union tg43;
union tg44;
union tg45;
union tg46;
union tg47;
union tg48;

/* a complete struct tg1 at file level, alone in a block */
static void t_tg1(void)
{
    { struct tg1; struct tg1 *p; struct tg1 { char c[12]; } x; p = &x; p->c[11] = 9; out('p', 1, (i32)(sizeof *p)); out('m', 1, (i32)(p->c[11])); out('s', 1, (i32)(sizeof(struct tg1))); } out('a', 1, (i32)(sizeof(struct tg1)));
}

/* a complete struct tg2 at file level, alone in a nested block */
static void t_tg2(void)
{
    { { struct tg2; struct tg2 *p; struct tg2 { char c[14]; } x; p = &x; p->c[13] = 9; out('p', 2, (i32)(sizeof *p)); out('m', 2, (i32)(p->c[13])); out('s', 2, (i32)(sizeof(struct tg2))); } } out('a', 2, (i32)(sizeof(struct tg2)));
}

/* a complete struct tg3 at file level, alone other kind in a block */
static void t_tg3(void)
{
    { union tg3; union tg3 *p; union tg3 { char c[16]; } x; p = &x; p->c[15] = 9; out('p', 3, (i32)(sizeof *p)); out('m', 3, (i32)(p->c[15])); out('s', 3, (i32)(sizeof(union tg3))); } out('a', 3, (i32)(sizeof(struct tg3)));
}

/* a complete struct tg4 at file level, alone other kind in a nested block */
static void t_tg4(void)
{
    { { union tg4; union tg4 *p; union tg4 { char c[10]; } x; p = &x; p->c[9] = 9; out('p', 4, (i32)(sizeof *p)); out('m', 4, (i32)(p->c[9])); out('s', 4, (i32)(sizeof(union tg4))); } } out('a', 4, (i32)(sizeof(struct tg4)));
}

/* a complete struct tg5 at file level, define in a block */
static void t_tg5(void)
{
    { struct tg5 { char c[12]; } x; struct tg5 *p = &x; p->c[1] = 8; out('p', 5, (i32)(sizeof *p)); out('m', 5, (i32)(x.c[1])); } out('a', 5, (i32)(sizeof(struct tg5)));
}

/* a complete struct tg6 at file level, define in a nested block */
static void t_tg6(void)
{
    { { struct tg6 { char c[14]; } x; struct tg6 *p = &x; p->c[1] = 8; out('p', 6, (i32)(sizeof *p)); out('m', 6, (i32)(x.c[1])); } } out('a', 6, (i32)(sizeof(struct tg6)));
}

/* a complete struct tg7 at file level, define other kind in a block */
static void t_tg7(void)
{
    { union tg7 { char c[16]; } x; union tg7 *p = &x; p->c[1] = 8; out('p', 7, (i32)(sizeof *p)); out('m', 7, (i32)(x.c[1])); } out('a', 7, (i32)(sizeof(struct tg7)));
}

/* a complete struct tg8 at file level, define other kind in a nested block */
static void t_tg8(void)
{
    { { union tg8 { char c[10]; } x; union tg8 *p = &x; p->c[1] = 8; out('p', 8, (i32)(sizeof *p)); out('m', 8, (i32)(x.c[1])); } } out('a', 8, (i32)(sizeof(struct tg8)));
}

/* a complete struct tg9 at file level, reference in a block */
static struct tg9 o9;
static void t_tg9(void)
{
    { struct tg9 *p = &o9; p->c[0] = 6; out('r', 9, (i32)(sizeof *p)); out('m', 9, (i32)(o9.c[0])); } out('a', 9, (i32)(sizeof(struct tg9)));
}

/* a complete struct tg10 at file level, reference in a nested block */
static struct tg10 o10;
static void t_tg10(void)
{
    { { struct tg10 *p = &o10; p->c[0] = 6; out('r', 10, (i32)(sizeof *p)); out('m', 10, (i32)(o10.c[0])); } } out('a', 10, (i32)(sizeof(struct tg10)));
}

/* a complete struct tg11 at file level, typedef of alone in a block */
static void t_tg11(void)
{
    { struct tg11; typedef struct tg11 TT11; struct tg11 { char c[16]; }; TT11 v; v.c[0] = 7; out('t', 11, (i32)(sizeof v)); out('m', 11, (i32)(v.c[0])); } out('a', 11, (i32)(sizeof(struct tg11)));
}

/* a complete struct tg12 at file level, typedef of alone in a nested block */
static void t_tg12(void)
{
    { { struct tg12; typedef struct tg12 TT12; struct tg12 { char c[10]; }; TT12 v; v.c[0] = 7; out('t', 12, (i32)(sizeof v)); out('m', 12, (i32)(v.c[0])); } } out('a', 12, (i32)(sizeof(struct tg12)));
}

/* a complete union tg13 at file level, alone in a block */
static void t_tg13(void)
{
    { union tg13; union tg13 *p; union tg13 { char c[12]; } x; p = &x; p->c[11] = 9; out('p', 13, (i32)(sizeof *p)); out('m', 13, (i32)(p->c[11])); out('s', 13, (i32)(sizeof(union tg13))); } out('a', 13, (i32)(sizeof(union tg13)));
}

/* a complete union tg14 at file level, alone in a nested block */
static void t_tg14(void)
{
    { { union tg14; union tg14 *p; union tg14 { char c[14]; } x; p = &x; p->c[13] = 9; out('p', 14, (i32)(sizeof *p)); out('m', 14, (i32)(p->c[13])); out('s', 14, (i32)(sizeof(union tg14))); } } out('a', 14, (i32)(sizeof(union tg14)));
}

/* a complete union tg15 at file level, alone other kind in a block */
static void t_tg15(void)
{
    { struct tg15; struct tg15 *p; struct tg15 { char c[16]; } x; p = &x; p->c[15] = 9; out('p', 15, (i32)(sizeof *p)); out('m', 15, (i32)(p->c[15])); out('s', 15, (i32)(sizeof(struct tg15))); } out('a', 15, (i32)(sizeof(union tg15)));
}

/* a complete union tg16 at file level, alone other kind in a nested block */
static void t_tg16(void)
{
    { { struct tg16; struct tg16 *p; struct tg16 { char c[10]; } x; p = &x; p->c[9] = 9; out('p', 16, (i32)(sizeof *p)); out('m', 16, (i32)(p->c[9])); out('s', 16, (i32)(sizeof(struct tg16))); } } out('a', 16, (i32)(sizeof(union tg16)));
}

/* a complete union tg17 at file level, define in a block */
static void t_tg17(void)
{
    { union tg17 { char c[12]; } x; union tg17 *p = &x; p->c[1] = 8; out('p', 17, (i32)(sizeof *p)); out('m', 17, (i32)(x.c[1])); } out('a', 17, (i32)(sizeof(union tg17)));
}

/* a complete union tg18 at file level, define in a nested block */
static void t_tg18(void)
{
    { { union tg18 { char c[14]; } x; union tg18 *p = &x; p->c[1] = 8; out('p', 18, (i32)(sizeof *p)); out('m', 18, (i32)(x.c[1])); } } out('a', 18, (i32)(sizeof(union tg18)));
}

/* a complete union tg19 at file level, define other kind in a block */
static void t_tg19(void)
{
    { struct tg19 { char c[16]; } x; struct tg19 *p = &x; p->c[1] = 8; out('p', 19, (i32)(sizeof *p)); out('m', 19, (i32)(x.c[1])); } out('a', 19, (i32)(sizeof(union tg19)));
}

/* a complete union tg20 at file level, define other kind in a nested block */
static void t_tg20(void)
{
    { { struct tg20 { char c[10]; } x; struct tg20 *p = &x; p->c[1] = 8; out('p', 20, (i32)(sizeof *p)); out('m', 20, (i32)(x.c[1])); } } out('a', 20, (i32)(sizeof(union tg20)));
}

/* a complete union tg21 at file level, reference in a block */
static union tg21 o21;
static void t_tg21(void)
{
    { union tg21 *p = &o21; p->c[0] = 6; out('r', 21, (i32)(sizeof *p)); out('m', 21, (i32)(o21.c[0])); } out('a', 21, (i32)(sizeof(union tg21)));
}

/* a complete union tg22 at file level, reference in a nested block */
static union tg22 o22;
static void t_tg22(void)
{
    { { union tg22 *p = &o22; p->c[0] = 6; out('r', 22, (i32)(sizeof *p)); out('m', 22, (i32)(o22.c[0])); } } out('a', 22, (i32)(sizeof(union tg22)));
}

/* a complete union tg23 at file level, typedef of alone in a block */
static void t_tg23(void)
{
    { union tg23; typedef union tg23 TT23; union tg23 { char c[16]; }; TT23 v; v.c[0] = 7; out('t', 23, (i32)(sizeof v)); out('m', 23, (i32)(v.c[0])); } out('a', 23, (i32)(sizeof(union tg23)));
}

/* a complete union tg24 at file level, typedef of alone in a nested block */
static void t_tg24(void)
{
    { { union tg24; typedef union tg24 TT24; union tg24 { char c[10]; }; TT24 v; v.c[0] = 7; out('t', 24, (i32)(sizeof v)); out('m', 24, (i32)(v.c[0])); } } out('a', 24, (i32)(sizeof(union tg24)));
}

/* an incomplete struct tg25 at file level, alone in a block */
static void t_tg25(void)
{
    { struct tg25; struct tg25 *p; struct tg25 { char c[12]; } x; p = &x; p->c[11] = 9; out('p', 25, (i32)(sizeof *p)); out('m', 25, (i32)(p->c[11])); out('s', 25, (i32)(sizeof(struct tg25))); }
}
struct tg25 { char c[20]; };
static void u_tg25(void)
{
    out('a', 25, (i32)(sizeof(struct tg25))); 
}

/* an incomplete struct tg26 at file level, alone in a nested block */
static void t_tg26(void)
{
    { { struct tg26; struct tg26 *p; struct tg26 { char c[14]; } x; p = &x; p->c[13] = 9; out('p', 26, (i32)(sizeof *p)); out('m', 26, (i32)(p->c[13])); out('s', 26, (i32)(sizeof(struct tg26))); } }
}
struct tg26 { char c[22]; };
static void u_tg26(void)
{
    out('a', 26, (i32)(sizeof(struct tg26))); 
}

/* an incomplete struct tg27 at file level, alone other kind in a block */
static void t_tg27(void)
{
    { union tg27; union tg27 *p; union tg27 { char c[16]; } x; p = &x; p->c[15] = 9; out('p', 27, (i32)(sizeof *p)); out('m', 27, (i32)(p->c[15])); out('s', 27, (i32)(sizeof(union tg27))); }
}
struct tg27 { char c[24]; };
static void u_tg27(void)
{
    out('a', 27, (i32)(sizeof(struct tg27))); 
}

/* an incomplete struct tg28 at file level, alone other kind in a nested block */
static void t_tg28(void)
{
    { { union tg28; union tg28 *p; union tg28 { char c[10]; } x; p = &x; p->c[9] = 9; out('p', 28, (i32)(sizeof *p)); out('m', 28, (i32)(p->c[9])); out('s', 28, (i32)(sizeof(union tg28))); } }
}
struct tg28 { char c[26]; };
static void u_tg28(void)
{
    out('a', 28, (i32)(sizeof(struct tg28))); 
}

/* an incomplete struct tg29 at file level, define in a block */
static void t_tg29(void)
{
    { struct tg29 { char c[12]; } x; struct tg29 *p = &x; p->c[1] = 8; out('p', 29, (i32)(sizeof *p)); out('m', 29, (i32)(x.c[1])); }
}
struct tg29 { char c[28]; };
static void u_tg29(void)
{
    out('a', 29, (i32)(sizeof(struct tg29))); 
}

/* an incomplete struct tg30 at file level, define in a nested block */
static void t_tg30(void)
{
    { { struct tg30 { char c[14]; } x; struct tg30 *p = &x; p->c[1] = 8; out('p', 30, (i32)(sizeof *p)); out('m', 30, (i32)(x.c[1])); } }
}
struct tg30 { char c[20]; };
static void u_tg30(void)
{
    out('a', 30, (i32)(sizeof(struct tg30))); 
}

/* an incomplete struct tg31 at file level, define other kind in a block */
static void t_tg31(void)
{
    { union tg31 { char c[16]; } x; union tg31 *p = &x; p->c[1] = 8; out('p', 31, (i32)(sizeof *p)); out('m', 31, (i32)(x.c[1])); }
}
struct tg31 { char c[22]; };
static void u_tg31(void)
{
    out('a', 31, (i32)(sizeof(struct tg31))); 
}

/* an incomplete struct tg32 at file level, define other kind in a nested block */
static void t_tg32(void)
{
    { { union tg32 { char c[10]; } x; union tg32 *p = &x; p->c[1] = 8; out('p', 32, (i32)(sizeof *p)); out('m', 32, (i32)(x.c[1])); } }
}
struct tg32 { char c[24]; };
static void u_tg32(void)
{
    out('a', 32, (i32)(sizeof(struct tg32))); 
}

/* an incomplete struct tg33 at file level, reference in a block */
static struct tg33 *keep33;
static void t_tg33(void)
{
    { struct tg33 *p = 0; keep33 = p; }
}
struct tg33 { char c[26]; };
static void u_tg33(void)
{
    out('a', 33, (i32)(sizeof(struct tg33))); out('k', 33, (i32)(sizeof *keep33));
}

/* an incomplete struct tg34 at file level, reference in a nested block */
static struct tg34 *keep34;
static void t_tg34(void)
{
    { { struct tg34 *p = 0; keep34 = p; } }
}
struct tg34 { char c[28]; };
static void u_tg34(void)
{
    out('a', 34, (i32)(sizeof(struct tg34))); out('k', 34, (i32)(sizeof *keep34));
}

/* an incomplete struct tg35 at file level, typedef of alone in a block */
static void t_tg35(void)
{
    { struct tg35; typedef struct tg35 TT35; struct tg35 { char c[16]; }; TT35 v; v.c[0] = 7; out('t', 35, (i32)(sizeof v)); out('m', 35, (i32)(v.c[0])); }
}
struct tg35 { char c[20]; };
static void u_tg35(void)
{
    out('a', 35, (i32)(sizeof(struct tg35))); 
}

/* an incomplete struct tg36 at file level, typedef of alone in a nested block */
static void t_tg36(void)
{
    { { struct tg36; typedef struct tg36 TT36; struct tg36 { char c[10]; }; TT36 v; v.c[0] = 7; out('t', 36, (i32)(sizeof v)); out('m', 36, (i32)(v.c[0])); } }
}
struct tg36 { char c[22]; };
static void u_tg36(void)
{
    out('a', 36, (i32)(sizeof(struct tg36))); 
}

/* an incomplete union tg37 at file level, alone in a block */
static void t_tg37(void)
{
    { union tg37; union tg37 *p; union tg37 { char c[12]; } x; p = &x; p->c[11] = 9; out('p', 37, (i32)(sizeof *p)); out('m', 37, (i32)(p->c[11])); out('s', 37, (i32)(sizeof(union tg37))); }
}
union tg37 { char c[24]; };
static void u_tg37(void)
{
    out('a', 37, (i32)(sizeof(union tg37))); 
}

/* an incomplete union tg38 at file level, alone in a nested block */
static void t_tg38(void)
{
    { { union tg38; union tg38 *p; union tg38 { char c[14]; } x; p = &x; p->c[13] = 9; out('p', 38, (i32)(sizeof *p)); out('m', 38, (i32)(p->c[13])); out('s', 38, (i32)(sizeof(union tg38))); } }
}
union tg38 { char c[26]; };
static void u_tg38(void)
{
    out('a', 38, (i32)(sizeof(union tg38))); 
}

/* an incomplete union tg39 at file level, alone other kind in a block */
static void t_tg39(void)
{
    { struct tg39; struct tg39 *p; struct tg39 { char c[16]; } x; p = &x; p->c[15] = 9; out('p', 39, (i32)(sizeof *p)); out('m', 39, (i32)(p->c[15])); out('s', 39, (i32)(sizeof(struct tg39))); }
}
union tg39 { char c[28]; };
static void u_tg39(void)
{
    out('a', 39, (i32)(sizeof(union tg39))); 
}

/* an incomplete union tg40 at file level, alone other kind in a nested block */
static void t_tg40(void)
{
    { { struct tg40; struct tg40 *p; struct tg40 { char c[10]; } x; p = &x; p->c[9] = 9; out('p', 40, (i32)(sizeof *p)); out('m', 40, (i32)(p->c[9])); out('s', 40, (i32)(sizeof(struct tg40))); } }
}
union tg40 { char c[20]; };
static void u_tg40(void)
{
    out('a', 40, (i32)(sizeof(union tg40))); 
}

/* an incomplete union tg41 at file level, define in a block */
static void t_tg41(void)
{
    { union tg41 { char c[12]; } x; union tg41 *p = &x; p->c[1] = 8; out('p', 41, (i32)(sizeof *p)); out('m', 41, (i32)(x.c[1])); }
}
union tg41 { char c[22]; };
static void u_tg41(void)
{
    out('a', 41, (i32)(sizeof(union tg41))); 
}

/* an incomplete union tg42 at file level, define in a nested block */
static void t_tg42(void)
{
    { { union tg42 { char c[14]; } x; union tg42 *p = &x; p->c[1] = 8; out('p', 42, (i32)(sizeof *p)); out('m', 42, (i32)(x.c[1])); } }
}
union tg42 { char c[24]; };
static void u_tg42(void)
{
    out('a', 42, (i32)(sizeof(union tg42))); 
}

/* an incomplete union tg43 at file level, define other kind in a block */
static void t_tg43(void)
{
    { struct tg43 { char c[16]; } x; struct tg43 *p = &x; p->c[1] = 8; out('p', 43, (i32)(sizeof *p)); out('m', 43, (i32)(x.c[1])); }
}
union tg43 { char c[26]; };
static void u_tg43(void)
{
    out('a', 43, (i32)(sizeof(union tg43))); 
}

/* an incomplete union tg44 at file level, define other kind in a nested block */
static void t_tg44(void)
{
    { { struct tg44 { char c[10]; } x; struct tg44 *p = &x; p->c[1] = 8; out('p', 44, (i32)(sizeof *p)); out('m', 44, (i32)(x.c[1])); } }
}
union tg44 { char c[28]; };
static void u_tg44(void)
{
    out('a', 44, (i32)(sizeof(union tg44))); 
}

/* an incomplete union tg45 at file level, reference in a block */
static union tg45 *keep45;
static void t_tg45(void)
{
    { union tg45 *p = 0; keep45 = p; }
}
union tg45 { char c[20]; };
static void u_tg45(void)
{
    out('a', 45, (i32)(sizeof(union tg45))); out('k', 45, (i32)(sizeof *keep45));
}

/* an incomplete union tg46 at file level, reference in a nested block */
static union tg46 *keep46;
static void t_tg46(void)
{
    { { union tg46 *p = 0; keep46 = p; } }
}
union tg46 { char c[22]; };
static void u_tg46(void)
{
    out('a', 46, (i32)(sizeof(union tg46))); out('k', 46, (i32)(sizeof *keep46));
}

/* an incomplete union tg47 at file level, typedef of alone in a block */
static void t_tg47(void)
{
    { union tg47; typedef union tg47 TT47; union tg47 { char c[16]; }; TT47 v; v.c[0] = 7; out('t', 47, (i32)(sizeof v)); out('m', 47, (i32)(v.c[0])); }
}
union tg47 { char c[24]; };
static void u_tg47(void)
{
    out('a', 47, (i32)(sizeof(union tg47))); 
}

/* an incomplete union tg48 at file level, typedef of alone in a nested block */
static void t_tg48(void)
{
    { { union tg48; typedef union tg48 TT48; union tg48 { char c[10]; }; TT48 v; v.c[0] = 7; out('t', 48, (i32)(sizeof v)); out('m', 48, (i32)(v.c[0])); } }
}
union tg48 { char c[26]; };
static void u_tg48(void)
{
    out('a', 48, (i32)(sizeof(union tg48))); 
}

/* a complete struct tg49 in a block, alone in a block */
static void t_tg49(void)
{
    { struct tg49 { char c[6]; };  { struct tg49; struct tg49 *p; struct tg49 { char c[12]; } x; p = &x; p->c[11] = 9; out('p', 49, (i32)(sizeof *p)); out('m', 49, (i32)(p->c[11])); out('s', 49, (i32)(sizeof(struct tg49))); } out('a', 49, (i32)(sizeof(struct tg49))); }
}

/* a complete struct tg50 in a block, alone in a nested block */
static void t_tg50(void)
{
    { struct tg50 { char c[8]; };  { { struct tg50; struct tg50 *p; struct tg50 { char c[14]; } x; p = &x; p->c[13] = 9; out('p', 50, (i32)(sizeof *p)); out('m', 50, (i32)(p->c[13])); out('s', 50, (i32)(sizeof(struct tg50))); } } out('a', 50, (i32)(sizeof(struct tg50))); }
}

/* a complete struct tg51 in a block, alone other kind in a block */
static void t_tg51(void)
{
    { struct tg51 { char c[4]; };  { union tg51; union tg51 *p; union tg51 { char c[16]; } x; p = &x; p->c[15] = 9; out('p', 51, (i32)(sizeof *p)); out('m', 51, (i32)(p->c[15])); out('s', 51, (i32)(sizeof(union tg51))); } out('a', 51, (i32)(sizeof(struct tg51))); }
}

/* a complete struct tg52 in a block, alone other kind in a nested block */
static void t_tg52(void)
{
    { struct tg52 { char c[6]; };  { { union tg52; union tg52 *p; union tg52 { char c[10]; } x; p = &x; p->c[9] = 9; out('p', 52, (i32)(sizeof *p)); out('m', 52, (i32)(p->c[9])); out('s', 52, (i32)(sizeof(union tg52))); } } out('a', 52, (i32)(sizeof(struct tg52))); }
}

/* a complete struct tg53 in a block, define in a block */
static void t_tg53(void)
{
    { struct tg53 { char c[8]; };  { struct tg53 { char c[12]; } x; struct tg53 *p = &x; p->c[1] = 8; out('p', 53, (i32)(sizeof *p)); out('m', 53, (i32)(x.c[1])); } out('a', 53, (i32)(sizeof(struct tg53))); }
}

/* a complete struct tg54 in a block, define in a nested block */
static void t_tg54(void)
{
    { struct tg54 { char c[4]; };  { { struct tg54 { char c[14]; } x; struct tg54 *p = &x; p->c[1] = 8; out('p', 54, (i32)(sizeof *p)); out('m', 54, (i32)(x.c[1])); } } out('a', 54, (i32)(sizeof(struct tg54))); }
}

/* a complete struct tg55 in a block, define other kind in a block */
static void t_tg55(void)
{
    { struct tg55 { char c[6]; };  { union tg55 { char c[16]; } x; union tg55 *p = &x; p->c[1] = 8; out('p', 55, (i32)(sizeof *p)); out('m', 55, (i32)(x.c[1])); } out('a', 55, (i32)(sizeof(struct tg55))); }
}

/* a complete struct tg56 in a block, define other kind in a nested block */
static void t_tg56(void)
{
    { struct tg56 { char c[8]; };  { { union tg56 { char c[10]; } x; union tg56 *p = &x; p->c[1] = 8; out('p', 56, (i32)(sizeof *p)); out('m', 56, (i32)(x.c[1])); } } out('a', 56, (i32)(sizeof(struct tg56))); }
}

/* a complete struct tg57 in a block, reference in a block */
static void t_tg57(void)
{
    { struct tg57 { char c[4]; }; struct tg57 o57; { struct tg57 *p = &o57; p->c[0] = 6; out('r', 57, (i32)(sizeof *p)); out('m', 57, (i32)(o57.c[0])); } out('a', 57, (i32)(sizeof(struct tg57))); }
}

/* a complete struct tg58 in a block, reference in a nested block */
static void t_tg58(void)
{
    { struct tg58 { char c[6]; }; struct tg58 o58; { { struct tg58 *p = &o58; p->c[0] = 6; out('r', 58, (i32)(sizeof *p)); out('m', 58, (i32)(o58.c[0])); } } out('a', 58, (i32)(sizeof(struct tg58))); }
}

/* a complete struct tg59 in a block, typedef of alone in a block */
static void t_tg59(void)
{
    { struct tg59 { char c[8]; };  { struct tg59; typedef struct tg59 TT59; struct tg59 { char c[16]; }; TT59 v; v.c[0] = 7; out('t', 59, (i32)(sizeof v)); out('m', 59, (i32)(v.c[0])); } out('a', 59, (i32)(sizeof(struct tg59))); }
}

/* a complete struct tg60 in a block, typedef of alone in a nested block */
static void t_tg60(void)
{
    { struct tg60 { char c[4]; };  { { struct tg60; typedef struct tg60 TT60; struct tg60 { char c[10]; }; TT60 v; v.c[0] = 7; out('t', 60, (i32)(sizeof v)); out('m', 60, (i32)(v.c[0])); } } out('a', 60, (i32)(sizeof(struct tg60))); }
}

/* a complete union tg61 in a block, alone in a block */
static void t_tg61(void)
{
    { union tg61 { char c[6]; };  { union tg61; union tg61 *p; union tg61 { char c[12]; } x; p = &x; p->c[11] = 9; out('p', 61, (i32)(sizeof *p)); out('m', 61, (i32)(p->c[11])); out('s', 61, (i32)(sizeof(union tg61))); } out('a', 61, (i32)(sizeof(union tg61))); }
}

/* a complete union tg62 in a block, alone in a nested block */
static void t_tg62(void)
{
    { union tg62 { char c[8]; };  { { union tg62; union tg62 *p; union tg62 { char c[14]; } x; p = &x; p->c[13] = 9; out('p', 62, (i32)(sizeof *p)); out('m', 62, (i32)(p->c[13])); out('s', 62, (i32)(sizeof(union tg62))); } } out('a', 62, (i32)(sizeof(union tg62))); }
}

/* a complete union tg63 in a block, alone other kind in a block */
static void t_tg63(void)
{
    { union tg63 { char c[4]; };  { struct tg63; struct tg63 *p; struct tg63 { char c[16]; } x; p = &x; p->c[15] = 9; out('p', 63, (i32)(sizeof *p)); out('m', 63, (i32)(p->c[15])); out('s', 63, (i32)(sizeof(struct tg63))); } out('a', 63, (i32)(sizeof(union tg63))); }
}

/* a complete union tg64 in a block, alone other kind in a nested block */
static void t_tg64(void)
{
    { union tg64 { char c[6]; };  { { struct tg64; struct tg64 *p; struct tg64 { char c[10]; } x; p = &x; p->c[9] = 9; out('p', 64, (i32)(sizeof *p)); out('m', 64, (i32)(p->c[9])); out('s', 64, (i32)(sizeof(struct tg64))); } } out('a', 64, (i32)(sizeof(union tg64))); }
}

/* a complete union tg65 in a block, define in a block */
static void t_tg65(void)
{
    { union tg65 { char c[8]; };  { union tg65 { char c[12]; } x; union tg65 *p = &x; p->c[1] = 8; out('p', 65, (i32)(sizeof *p)); out('m', 65, (i32)(x.c[1])); } out('a', 65, (i32)(sizeof(union tg65))); }
}

/* a complete union tg66 in a block, define in a nested block */
static void t_tg66(void)
{
    { union tg66 { char c[4]; };  { { union tg66 { char c[14]; } x; union tg66 *p = &x; p->c[1] = 8; out('p', 66, (i32)(sizeof *p)); out('m', 66, (i32)(x.c[1])); } } out('a', 66, (i32)(sizeof(union tg66))); }
}

/* a complete union tg67 in a block, define other kind in a block */
static void t_tg67(void)
{
    { union tg67 { char c[6]; };  { struct tg67 { char c[16]; } x; struct tg67 *p = &x; p->c[1] = 8; out('p', 67, (i32)(sizeof *p)); out('m', 67, (i32)(x.c[1])); } out('a', 67, (i32)(sizeof(union tg67))); }
}

/* a complete union tg68 in a block, define other kind in a nested block */
static void t_tg68(void)
{
    { union tg68 { char c[8]; };  { { struct tg68 { char c[10]; } x; struct tg68 *p = &x; p->c[1] = 8; out('p', 68, (i32)(sizeof *p)); out('m', 68, (i32)(x.c[1])); } } out('a', 68, (i32)(sizeof(union tg68))); }
}

/* a complete union tg69 in a block, reference in a block */
static void t_tg69(void)
{
    { union tg69 { char c[4]; }; union tg69 o69; { union tg69 *p = &o69; p->c[0] = 6; out('r', 69, (i32)(sizeof *p)); out('m', 69, (i32)(o69.c[0])); } out('a', 69, (i32)(sizeof(union tg69))); }
}

/* a complete union tg70 in a block, reference in a nested block */
static void t_tg70(void)
{
    { union tg70 { char c[6]; }; union tg70 o70; { { union tg70 *p = &o70; p->c[0] = 6; out('r', 70, (i32)(sizeof *p)); out('m', 70, (i32)(o70.c[0])); } } out('a', 70, (i32)(sizeof(union tg70))); }
}

/* a complete union tg71 in a block, typedef of alone in a block */
static void t_tg71(void)
{
    { union tg71 { char c[8]; };  { union tg71; typedef union tg71 TT71; union tg71 { char c[16]; }; TT71 v; v.c[0] = 7; out('t', 71, (i32)(sizeof v)); out('m', 71, (i32)(v.c[0])); } out('a', 71, (i32)(sizeof(union tg71))); }
}

/* a complete union tg72 in a block, typedef of alone in a nested block */
static void t_tg72(void)
{
    { union tg72 { char c[4]; };  { { union tg72; typedef union tg72 TT72; union tg72 { char c[10]; }; TT72 v; v.c[0] = 7; out('t', 72, (i32)(sizeof v)); out('m', 72, (i32)(v.c[0])); } } out('a', 72, (i32)(sizeof(union tg72))); }
}

/* an incomplete struct tg73 in a block, alone in a block */
static void t_tg73(void)
{
    { struct tg73;  { struct tg73; struct tg73 *p; struct tg73 { char c[12]; } x; p = &x; p->c[11] = 9; out('p', 73, (i32)(sizeof *p)); out('m', 73, (i32)(p->c[11])); out('s', 73, (i32)(sizeof(struct tg73))); }  }
}

/* an incomplete struct tg74 in a block, alone in a nested block */
static void t_tg74(void)
{
    { struct tg74;  { { struct tg74; struct tg74 *p; struct tg74 { char c[14]; } x; p = &x; p->c[13] = 9; out('p', 74, (i32)(sizeof *p)); out('m', 74, (i32)(p->c[13])); out('s', 74, (i32)(sizeof(struct tg74))); } }  }
}

/* an incomplete struct tg75 in a block, alone other kind in a block */
static void t_tg75(void)
{
    { struct tg75;  { union tg75; union tg75 *p; union tg75 { char c[16]; } x; p = &x; p->c[15] = 9; out('p', 75, (i32)(sizeof *p)); out('m', 75, (i32)(p->c[15])); out('s', 75, (i32)(sizeof(union tg75))); }  }
}

/* an incomplete struct tg76 in a block, alone other kind in a nested block */
static void t_tg76(void)
{
    { struct tg76;  { { union tg76; union tg76 *p; union tg76 { char c[10]; } x; p = &x; p->c[9] = 9; out('p', 76, (i32)(sizeof *p)); out('m', 76, (i32)(p->c[9])); out('s', 76, (i32)(sizeof(union tg76))); } }  }
}

/* an incomplete struct tg77 in a block, define in a block */
static void t_tg77(void)
{
    { struct tg77;  { struct tg77 { char c[12]; } x; struct tg77 *p = &x; p->c[1] = 8; out('p', 77, (i32)(sizeof *p)); out('m', 77, (i32)(x.c[1])); }  }
}

/* an incomplete struct tg78 in a block, define in a nested block */
static void t_tg78(void)
{
    { struct tg78;  { { struct tg78 { char c[14]; } x; struct tg78 *p = &x; p->c[1] = 8; out('p', 78, (i32)(sizeof *p)); out('m', 78, (i32)(x.c[1])); } }  }
}

/* an incomplete struct tg79 in a block, define other kind in a block */
static void t_tg79(void)
{
    { struct tg79;  { union tg79 { char c[16]; } x; union tg79 *p = &x; p->c[1] = 8; out('p', 79, (i32)(sizeof *p)); out('m', 79, (i32)(x.c[1])); }  }
}

/* an incomplete struct tg80 in a block, define other kind in a nested block */
static void t_tg80(void)
{
    { struct tg80;  { { union tg80 { char c[10]; } x; union tg80 *p = &x; p->c[1] = 8; out('p', 80, (i32)(sizeof *p)); out('m', 80, (i32)(x.c[1])); } }  }
}

/* an incomplete struct tg81 in a block, reference in a block */
static void t_tg81(void)
{
    { struct tg81; struct tg81 *keep81 = 0; { struct tg81 *p = 0; keep81 = p; } out('k', 81, (i32)(keep81 == 0)); }
}

/* an incomplete struct tg82 in a block, reference in a nested block */
static void t_tg82(void)
{
    { struct tg82; struct tg82 *keep82 = 0; { { struct tg82 *p = 0; keep82 = p; } } out('k', 82, (i32)(keep82 == 0)); }
}

/* an incomplete struct tg83 in a block, typedef of alone in a block */
static void t_tg83(void)
{
    { struct tg83;  { struct tg83; typedef struct tg83 TT83; struct tg83 { char c[16]; }; TT83 v; v.c[0] = 7; out('t', 83, (i32)(sizeof v)); out('m', 83, (i32)(v.c[0])); }  }
}

/* an incomplete struct tg84 in a block, typedef of alone in a nested block */
static void t_tg84(void)
{
    { struct tg84;  { { struct tg84; typedef struct tg84 TT84; struct tg84 { char c[10]; }; TT84 v; v.c[0] = 7; out('t', 84, (i32)(sizeof v)); out('m', 84, (i32)(v.c[0])); } }  }
}

/* an incomplete union tg85 in a block, alone in a block */
static void t_tg85(void)
{
    { union tg85;  { union tg85; union tg85 *p; union tg85 { char c[12]; } x; p = &x; p->c[11] = 9; out('p', 85, (i32)(sizeof *p)); out('m', 85, (i32)(p->c[11])); out('s', 85, (i32)(sizeof(union tg85))); }  }
}

/* an incomplete union tg86 in a block, alone in a nested block */
static void t_tg86(void)
{
    { union tg86;  { { union tg86; union tg86 *p; union tg86 { char c[14]; } x; p = &x; p->c[13] = 9; out('p', 86, (i32)(sizeof *p)); out('m', 86, (i32)(p->c[13])); out('s', 86, (i32)(sizeof(union tg86))); } }  }
}

/* an incomplete union tg87 in a block, alone other kind in a block */
static void t_tg87(void)
{
    { union tg87;  { struct tg87; struct tg87 *p; struct tg87 { char c[16]; } x; p = &x; p->c[15] = 9; out('p', 87, (i32)(sizeof *p)); out('m', 87, (i32)(p->c[15])); out('s', 87, (i32)(sizeof(struct tg87))); }  }
}

/* an incomplete union tg88 in a block, alone other kind in a nested block */
static void t_tg88(void)
{
    { union tg88;  { { struct tg88; struct tg88 *p; struct tg88 { char c[10]; } x; p = &x; p->c[9] = 9; out('p', 88, (i32)(sizeof *p)); out('m', 88, (i32)(p->c[9])); out('s', 88, (i32)(sizeof(struct tg88))); } }  }
}

/* an incomplete union tg89 in a block, define in a block */
static void t_tg89(void)
{
    { union tg89;  { union tg89 { char c[12]; } x; union tg89 *p = &x; p->c[1] = 8; out('p', 89, (i32)(sizeof *p)); out('m', 89, (i32)(x.c[1])); }  }
}

/* an incomplete union tg90 in a block, define in a nested block */
static void t_tg90(void)
{
    { union tg90;  { { union tg90 { char c[14]; } x; union tg90 *p = &x; p->c[1] = 8; out('p', 90, (i32)(sizeof *p)); out('m', 90, (i32)(x.c[1])); } }  }
}

/* an incomplete union tg91 in a block, define other kind in a block */
static void t_tg91(void)
{
    { union tg91;  { struct tg91 { char c[16]; } x; struct tg91 *p = &x; p->c[1] = 8; out('p', 91, (i32)(sizeof *p)); out('m', 91, (i32)(x.c[1])); }  }
}

/* an incomplete union tg92 in a block, define other kind in a nested block */
static void t_tg92(void)
{
    { union tg92;  { { struct tg92 { char c[10]; } x; struct tg92 *p = &x; p->c[1] = 8; out('p', 92, (i32)(sizeof *p)); out('m', 92, (i32)(x.c[1])); } }  }
}

/* an incomplete union tg93 in a block, reference in a block */
static void t_tg93(void)
{
    { union tg93; union tg93 *keep93 = 0; { union tg93 *p = 0; keep93 = p; } out('k', 93, (i32)(keep93 == 0)); }
}

/* an incomplete union tg94 in a block, reference in a nested block */
static void t_tg94(void)
{
    { union tg94; union tg94 *keep94 = 0; { { union tg94 *p = 0; keep94 = p; } } out('k', 94, (i32)(keep94 == 0)); }
}

/* an incomplete union tg95 in a block, typedef of alone in a block */
static void t_tg95(void)
{
    { union tg95;  { union tg95; typedef union tg95 TT95; union tg95 { char c[16]; }; TT95 v; v.c[0] = 7; out('t', 95, (i32)(sizeof v)); out('m', 95, (i32)(v.c[0])); }  }
}

/* an incomplete union tg96 in a block, typedef of alone in a nested block */
static void t_tg96(void)
{
    { union tg96;  { { union tg96; typedef union tg96 TT96; union tg96 { char c[10]; }; TT96 v; v.c[0] = 7; out('t', 96, (i32)(sizeof v)); out('m', 96, (i32)(v.c[0])); } }  }
}


int main(void)
{
    t_tg1();
    t_tg2();
    t_tg3();
    t_tg4();
    t_tg5();
    t_tg6();
    t_tg7();
    t_tg8();
    t_tg9();
    t_tg10();
    t_tg11();
    t_tg12();
    t_tg13();
    t_tg14();
    t_tg15();
    t_tg16();
    t_tg17();
    t_tg18();
    t_tg19();
    t_tg20();
    t_tg21();
    t_tg22();
    t_tg23();
    t_tg24();
    t_tg25();
    u_tg25();
    t_tg26();
    u_tg26();
    t_tg27();
    u_tg27();
    t_tg28();
    u_tg28();
    t_tg29();
    u_tg29();
    t_tg30();
    u_tg30();
    t_tg31();
    u_tg31();
    t_tg32();
    u_tg32();
    t_tg33();
    u_tg33();
    t_tg34();
    u_tg34();
    t_tg35();
    u_tg35();
    t_tg36();
    u_tg36();
    t_tg37();
    u_tg37();
    t_tg38();
    u_tg38();
    t_tg39();
    u_tg39();
    t_tg40();
    u_tg40();
    t_tg41();
    u_tg41();
    t_tg42();
    u_tg42();
    t_tg43();
    u_tg43();
    t_tg44();
    u_tg44();
    t_tg45();
    u_tg45();
    t_tg46();
    u_tg46();
    t_tg47();
    u_tg47();
    t_tg48();
    u_tg48();
    t_tg49();
    t_tg50();
    t_tg51();
    t_tg52();
    t_tg53();
    t_tg54();
    t_tg55();
    t_tg56();
    t_tg57();
    t_tg58();
    t_tg59();
    t_tg60();
    t_tg61();
    t_tg62();
    t_tg63();
    t_tg64();
    t_tg65();
    t_tg66();
    t_tg67();
    t_tg68();
    t_tg69();
    t_tg70();
    t_tg71();
    t_tg72();
    t_tg73();
    t_tg74();
    t_tg75();
    t_tg76();
    t_tg77();
    t_tg78();
    t_tg79();
    t_tg80();
    t_tg81();
    t_tg82();
    t_tg83();
    t_tg84();
    t_tg85();
    t_tg86();
    t_tg87();
    t_tg88();
    t_tg89();
    t_tg90();
    t_tg91();
    t_tg92();
    t_tg93();
    t_tg94();
    t_tg95();
    t_tg96();
    return 0;
}
