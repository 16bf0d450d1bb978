/* models: all */
/* A constant as the left operand of a multiplication, division or remainder: the operation
   needs the constant in a register twice its width, as it needs any other left operand. */
#include "xa_test.h"

static u16 gk = 2;
static i16 gj = 3;
static unsigned char gc = 3;
static signed char gs = -7;
static i32 gl = 70000L;

static void statics(void)
{
    show_hex("4*k", 4 * gk);
    show_hex("5*j", 5 * gj);
    show_hex("100/j", 100 / gj);
    show_hex("100%c", 100 % gc);
    show_hex("100*c", 100 * gc);
    show_hex("-100/j", -100 / gj);
    show_hex("-100%j", -100 % gj);
    show_hex("1000/s", 1000 / gs);
    show_hex("1000%s", 1000 % gs);
    show_hex("-3*s", -3 * gs);
    show_hex("60000/k", 60000u / gk);
    show_hex("60000%c", 60000u % gc);
    show_hex("7*l", (u16)(7 * gl / 10));
}

static void locals(void)
{
    u16 k = 7;
    i16 j = -9;
    unsigned char c = 250;
    signed char s = -128;
    show_hex("l:9*k", 9 * k);
    show_hex("l:9*j", 9 * j);
    show_hex("l:1000/j", 1000 / j);
    show_hex("l:1000%j", 1000 % j);
    show_hex("l:300/c", 300 / c);
    show_hex("l:300%c", 300 % c);
    show_hex("l:2*c", 2 * c);
    show_hex("l:2*s", 2 * s);
    show_hex("l:-1/s", -1 / s);
    show_hex("l:'a'*c", 'a' * c);
}

/* The constant left operand inside larger expressions and as an argument. */
static i16 twice(i16 v)
{
    return 2 * v;
}

static void nested(void)
{
    i16 j = 6;
    show("n:sum", 100 / j + 10 % j * 3);
    show("n:arg", twice(50 / j));
    show("n:cond", 12 / j == 2);
}

int main(void)
{
    statics();
    locals();
    nested();
    return 0;
}
