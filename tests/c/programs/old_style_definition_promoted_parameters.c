/* A prototype and a definition with an identifier list are compatible when each prototype parameter has the promoted type of the definition's parameter: unsigned char, char and short come as int, unsigned short as unsigned int (an int has two bytes), float as double. models: all */
/* Calls before the definitions go through the prototypes, calls after them through the
   definitions; negative values show the low byte or word is read with its sign. */
#include "xa_test.h"

/* An unsigned short comes as an unsigned int where an int has two bytes, as an int where it
   has more (on the host). */
#ifdef __XA__
#define USHORT_PROMOTED unsigned
#else
#define USHORT_PROMOTED int
#endif

int from_uchar(int);
int from_char(int);
int from_short(int);
unsigned from_ushort(USHORT_PROMOTED);
int from_float(double);

static void before(void)
{
    show("from_uchar(200)", (i16)from_uchar(200));
    show("from_char(-5)", (i16)from_char(-5));
    show("from_short(-1000)", (i16)from_short(-1000));
    show_u("from_ushort(65000)", (u16)from_ushort(65000u));
    show("from_float(2.5)", (i16)from_float(2.5));
}

int from_uchar(x)
unsigned char x;
{
    return x + 1;
}

int from_char(c)
char c;
{
    return c + 2;
}

int from_short(s)
short s;
{
    return s + 3;
}

unsigned from_ushort(u)
unsigned short u;
{
    return u + 4u;
}

int from_float(f)
float f;
{
    return (int)(f * 4);
}

int main(void)
{
    before();
    show("from_uchar(200)", (i16)from_uchar(200));
    show("from_char(40)", (i16)from_char(40));
    show("from_short(1000)", (i16)from_short(1000));
    show_u("from_ushort(3)", (u16)from_ushort(3u));
    show("from_float(1.25)", (i16)from_float(1.25));
    return 0;
}
