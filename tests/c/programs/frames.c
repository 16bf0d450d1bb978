/* models: all */
/* Frames of odd sizes: byte locals between words, in nested blocks, byte parameters and
   pushed byte arguments; every word in the frame and above it stays on a word boundary. */
#include "xa_test.h"

/* Three bytes and a word: the frame's own size is odd. */
static i16 odd_locals(i16 x)
{
    char a;
    char b;
    i16 c;
    char d;
    a = 1;
    b = 2;
    c = 0x3456;
    d = 4;
    return a + b + c + d + x;
}

static i32 odd_nested(char p, i16 q, char r)
{
    char a = 3;
    i32 sum = 0;
    {
        char b = 5;
        i16 w = 0x1234;
        {
            char c = 7;
            i32 l = 0x10000L;
            sum = a + b + c + w + l;
        }
        {
            char e[3];
            i16 u = 0x0101;
            e[0] = 1;
            e[1] = 2;
            e[2] = 3;
            sum += e[0] + e[1] + e[2] + u;
        }
    }
    return sum + p + q + r;
}

static char bytes(char a, char b, char c, i16 w, char d)
{
    char t = (char)(a + b);
    return (char)(t + c + w + d);
}

/* A byte local before a call: the call's arguments are pushed on an even stack. */
static i16 caller(char k)
{
    char one = 1;
    u16 word = 0xA5A5u;
    return (i16)(bytes(one, k, 3, 40, one) + (word >> 8));
}

int main(void)
{
    char k = 9;
    show_hex("odd_locals", (u16)odd_locals(4));
    show_hex("odd_nested", (u16)odd_nested(1, 2, 3));
    show("bytes", bytes(1, 2, 3, 100, k));
    show("caller", caller(k));
    show("k", k);
    return 0;
}
