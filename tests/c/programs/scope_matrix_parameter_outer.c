/* A declaration of any kind in a block of a body hides the parameter of its name, which hides the file's declaration; each is seen again when the block inside it ends. models: all */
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

static i32 po1 = 13;
typedef char po2[7];
enum { po3 = 33 };
i32 po4(i32 x) { return x + 43; }
i32 po5 = 53;
i32 po6 = 63;
i32 po7(i32 x) { return x + 73; }
i32 po8(i32 x) { return x + 83; }
i32 po9(i32 x) { return x + 93; }
i32 po10 = 103;
static i32 po11 = 113;
typedef char po12[7];

/* a parameter, auto in a block, static at file level */
static void t_po1(i32 po1)
{
    out('a', 1, po1); { i32 po1 = 12; out('b', 1, po1); } out('c', 1, po1);
}

static void u_po1(void)
{
    out('d', 1, po1);
}

/* a parameter, auto in a nested block, typedef at file level */
static void t_po2(i32 po2)
{
    out('a', 2, po2); { { i32 po2 = 22; out('b', 2, po2); } } out('c', 2, po2);
}

static void u_po2(void)
{
    { po2 tv; out('d', 2, (i32)sizeof tv); }
}

/* a parameter, static in a block, enum at file level */
static void t_po3(i32 po3)
{
    out('a', 3, po3); { static i32 po3 = 32; out('b', 3, po3); } out('c', 3, po3);
}

static void u_po3(void)
{
    out('d', 3, (i32)po3);
}

/* a parameter, static in a nested block, function at file level */
static void t_po4(i32 po4)
{
    out('a', 4, po4); { { static i32 po4 = 42; out('b', 4, po4); } } out('c', 4, po4);
}

static void u_po4(void)
{
    out('d', 4, po4(1));
}

/* a parameter, extern in a block, global at file level */
static void t_po5(i32 po5)
{
    out('a', 5, po5); { extern i32 po5; out('b', 5, po5); } out('c', 5, po5);
}

static void u_po5(void)
{
    out('d', 5, po5);
}

/* a parameter, extern in a nested block, global at file level */
static void t_po6(i32 po6)
{
    out('a', 6, po6); { { extern i32 po6; out('b', 6, po6); } } out('c', 6, po6);
}

static void u_po6(void)
{
    out('d', 6, po6);
}

/* a parameter, function in a block, function at file level */
static void t_po7(i32 po7)
{
    out('a', 7, po7); { i32 po7(i32); out('b', 7, po7(1)); } out('c', 7, po7);
}

static void u_po7(void)
{
    out('d', 7, po7(1));
}

/* a parameter, function in a nested block, function at file level */
static void t_po8(i32 po8)
{
    out('a', 8, po8); { { i32 po8(i32); out('b', 8, po8(1)); } } out('c', 8, po8);
}

static void u_po8(void)
{
    out('d', 8, po8(1));
}

/* a parameter, typedef in a block, function at file level */
static void t_po9(i32 po9)
{
    out('a', 9, po9); { typedef char po9[5]; { po9 tv; out('b', 9, (i32)sizeof tv); } } out('c', 9, po9);
}

static void u_po9(void)
{
    out('d', 9, po9(1));
}

/* a parameter, typedef in a nested block, global at file level */
static void t_po10(i32 po10)
{
    out('a', 10, po10); { { typedef char po10[5]; { po10 tv; out('b', 10, (i32)sizeof tv); } } } out('c', 10, po10);
}

static void u_po10(void)
{
    out('d', 10, po10);
}

/* a parameter, enum in a block, static at file level */
static void t_po11(i32 po11)
{
    out('a', 11, po11); { enum { po11 = 112 }; out('b', 11, (i32)po11); } out('c', 11, po11);
}

static void u_po11(void)
{
    out('d', 11, po11);
}

/* a parameter, enum in a nested block, typedef at file level */
static void t_po12(i32 po12)
{
    out('a', 12, po12); { { enum { po12 = 122 }; out('b', 12, (i32)po12); } } out('c', 12, po12);
}

static void u_po12(void)
{
    { po12 tv; out('d', 12, (i32)sizeof tv); }
}


int main(void)
{
    t_po1(11);
    u_po1();
    t_po2(21);
    u_po2();
    t_po3(31);
    u_po3();
    t_po4(41);
    u_po4();
    t_po5(51);
    u_po5();
    t_po6(61);
    u_po6();
    t_po7(71);
    u_po7();
    t_po8(81);
    u_po8();
    t_po9(91);
    u_po9();
    t_po10(101);
    u_po10();
    t_po11(111);
    u_po11();
    t_po12(121);
    u_po12();
    return 0;
}
