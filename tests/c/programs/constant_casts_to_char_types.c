/* A cast to a character type in an integer constant expression converts the value to that type: (unsigned char)255 is 255, (unsigned char)300 is 44, (signed char)200 is -56, wherever the constant stands (enumerator, case label, array size, bit-field width, initializer, a wider cast of it). models: all */
/* An enumerator E = (unsigned char)255 was -1 and char a[(unsigned char)200] was refused as a
   negative dimension. */
#include "xa_test.h"

enum { E = (unsigned char)255, F = (unsigned char)300, G = (signed char)200, H = (unsigned char)-1 };
enum { AFTER_E = E + 1, NESTED = (unsigned char)(signed char)-2, WIDE = (long)(unsigned char)-3 };
static char arr[(unsigned char)200];
static char sum[(unsigned char)-1 + (signed char)-1];
static i16 table[] = { (unsigned char)255, (unsigned char)0x1FF, (signed char)0x80, (unsigned char)'\377' };
static long wide_table[] = { (unsigned char)-1, (signed char)255, (long)(unsigned char)-128 };
static u16 unsigned_table[] = { (unsigned char)-1, (u16)(signed char)-1 };

struct fields {
    unsigned low : (unsigned char)259;
    unsigned high : (unsigned char)-3 - 240;
};

static i16 classify(i16 v)
{
    switch (v) {
    case (unsigned char)255: return 1;
    case (signed char)200: return 2;
    case (unsigned char)-2: return 3;
    default: return 0;
    }
}

int main(void)
{
    struct fields f;
    char local[(unsigned char)-250];
    f.low = 7;
    f.high = 0x1FFF;
    show("E", E);
    show("F", F);
    show("G", G);
    show("H", H);
    show("AFTER_E", AFTER_E);
    show("NESTED", NESTED);
    show("WIDE", WIDE);
    show("sizeof arr", (i16)sizeof arr);
    show("sizeof sum", (i16)sizeof sum);
    show("sizeof local", (i16)sizeof local);
    show("table[0]", table[0]);
    show("table[1]", table[1]);
    show("table[2]", table[2]);
    show("table[3]", table[3]);
    show_i32("wide_table[0]", wide_table[0]);
    show_i32("wide_table[1]", wide_table[1]);
    show_i32("wide_table[2]", wide_table[2]);
    show_u("unsigned_table[0]", unsigned_table[0]);
    show_u("unsigned_table[1]", unsigned_table[1]);
    show("f.low", (i16)f.low);
    show("f.high", (i16)f.high);
    show("classify(255)", classify(255));
    show("classify(-56)", classify(-56));
    show("classify(254)", classify(254));
    show("classify(-1)", classify(-1));
    show("(unsigned char)255 > 0", (unsigned char)255 > 0);
    show("E == 255", E == 255);
    return 0;
}
