/* &"abc" is the address of the string's array, a pointer to char[4]: (&"abc")[0] is that array, so (&"abc")[0][2] is its 'c' and *(&"abc")[0] its 'a', as the same forms on a named array are. models: all */
/* The address taken in an expression, through a pointer to the array, stepped by the array's
   size, passed to a parameter of that type, and as the initializer of a local and of a static
   pointer; sizeof sees the pointer and the array. */
#include "xa_test.h"

static char (*gp)[4] = &"xyz";

static i16 second_of(char (*p)[4])
{
    return (*p)[1];
}

int main(void)
{
    char (*p)[4] = &"abc";
    const char *s = *&"def";
    show("(&\"abc\")[0][2]", (&"abc")[0][2]);
    show("*(&\"abc\")[0]", *(&"abc")[0]);
    show("**(&\"abc\" + 0)", **(&"abc" + 0));
    show("(*&\"abc\")[1]", (*&"abc")[1]);
    show("p[0][1]", p[0][1]);
    show("(char *)(p + 1) - (char *)p", (i16)((char *)(p + 1) - (char *)p));
    show("s[2]", s[2]);
    show("(*gp)[0]", (*gp)[0]);
    show("second_of(&\"uvw\")", second_of(&"uvw"));
    show("sizeof *&\"abcde\"", (i16)sizeof *&"abcde");
    show("sizeof &\"abc\" == sizeof p", sizeof &"abc" == sizeof p);
    return 0;
}
