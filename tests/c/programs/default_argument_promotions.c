/* models: all */
/* The default argument promotions of arguments that no prototype converts (the "..." part of
   a call, a function declared without a prototype): char, unsigned char, short and bit-field
   values become int, float becomes double; a float parameter of a function defined with an
   identifier list receives that double, whether the call sees the definition or not. */
#include "xa_test.h"
#include "xa_stdarg.h"

/* Prints `count` ints that follow. */
static void list(i16 count, ...)
{
    va_list ap;
    va_start(ap, count);
    while (count-- > 0) {
        print_hex16((u16)va_arg(ap, int));
        put_char(count ? ' ' : '\n');
    }
    va_end(ap);
}

/* Prints a hundred times each of `count` doubles that follow. */
static void doubles(i16 count, ...)
{
    va_list ap;
    va_start(ap, count);
    while (count-- > 0) {
        double d = va_arg(ap, double);
        print_i16((i16)(d * 100));
        put_char(count ? ' ' : '\n');
    }
    va_end(ap);
}

int take();
int scaled();
int later();

struct fields { unsigned u : 3; int s : 4; };

unsigned char bytes[3] = {0x6b, 0xc1, 0x01};
signed char sc = -2;
char s[8] = {1, 0, 3, 4, 5, 6, 7, 8};
short sh = -3;
float fl = 2.5f;
struct fields bits = {5, -3};

/* Defined with identifier lists: the float parameters come as doubles, as a prototype with
   a double declares them. */
int scaled(f, i) float f; int i; { return (int)(f * 10) + i; }
int declared(double f, int i);
int declared(f, i) float f; int i; { return (int)(f * 4) - i; }
int mixed(i, c, f) int i; unsigned char c; float f; { return (int)(f * 100) - i + c; }

int main(void)
{
    unsigned char u = bytes[1];
    char *p = s;
    list(1, 0x1234);
    list(3, bytes[0], u, (unsigned char)(u + 1));
    list(2, sc, bytes[2]);
    list(5, p[0], p[1], p[2], p[3], p[4]);
    list(7, p[0], p[1], p[2], p[3], p[4], p[5], p[6]);
    list(4, 'a', sh, (char)0x1ff, (signed char)200);
    list(2, bits.u, bits.s);
    doubles(3, fl, 1.25, fl * 2);
    doubles(2, (float)-0.5, bytes[2] + fl);
    show_hex("take(0x1234)", (u16)take(0x1234));
    show_hex("take(u)", (u16)take(u));
    show_hex("take(bytes[2])", (u16)take(bytes[2]));
    show("scaled(fl, 3)", scaled(fl, 3));
    show("scaled(1.5f, 2)", scaled(1.5f, 2));
    show("mixed(7, u, fl)", mixed(7, u, fl));
    show("declared(fl, 1)", declared(fl, 1));
    show("later(fl)", later(fl, sc));
    return 0;
}

int take(x)
int x;
{
    return x;
}

int later(f, c)
float f;
char c;
{
    float *q = &f;
    return (int)(*q * 4) + c + (int)sizeof f;
}
