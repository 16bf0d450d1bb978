/* models: all */
/* A string literal is an array that stands for the address of its first character, so *"z"
   is 'z', as "z"[0] is: narrow and wide strings, after pointer arithmetic, as a conditional's
   operands, in sizeof and in larger expressions. */
#include "xa_test.h"

static char first(void)
{
    return *"z";
}

static i16 first_wide(void)
{
    return (i16)*L"\x263A";
}

static char second(void)
{
    return *("ab" + 1);
}

static i16 second_wide(void)
{
    return (i16)*(L"ab" + 1);
}

static char chosen(i16 which)
{
    return *(which ? "yes" : "no");
}

int main(void)
{
    i16 i = 2;
    char c = *"q";
    show("*\"z\"", first());
    show("*L\"\\x263A\"", first_wide());
    show("*(\"ab\" + 1)", second());
    show("*(L\"ab\" + 1)", second_wide());
    show("*(\"abc\" + i)", *("abc" + i));
    show("c", c);
    show("*\"xyz\" + 1", *"xyz" + 1);
    show("sizeof *\"abc\"", sizeof *"abc");
    show("*\"A\" == 'A'", *"A" == 'A');
    show("*\"\" == 0", *"" == 0);
    show("chosen(1)", chosen(1));
    show("chosen(0)", chosen(0));
    show("\"abc\"[i]", "abc"[i]);
    show("i[\"abc\"]", i["abc"]);
    return 0;
}
