/* models: all */
/* A character constant is an int whose value is that of a char holding its character or
   escape, so '\377' and '\x80' equal the chars that hold those bytes, in comparisons, case
   labels, initializers and arithmetic; sizeof 'a' is sizeof(int). */
#include "xa_test.h"

static const char text[] = "a\377b\200";
i16 high = '\377';
char as_char = '\x80';

static i16 kind(char c)
{
    switch (c) {
    case '\377': return 1;
    case '\x80': return 2;
    case 'a': return 3;
    }
    return 0;
}

int main(void)
{
    char c = '\377';
    i16 v = '\377';
    i16 w = '\x80';
    show("c == '\\377'", c == '\377');
    show("text[1] == '\\377'", text[1] == '\377');
    show("text[3] == '\\x80'", text[3] == '\x80');
    show("v", v);
    show("w", w);
    show("high", high);
    show("as_char == '\\x80'", as_char == '\x80');
    show("'\\377' < 0", '\377' < 0);
    show("'\\377' + 1", '\377' + 1);
    show("'\\x7f' + 1", '\x7f' + 1);
    show("(unsigned char)'\\377'", (unsigned char)'\377');
    show("sizeof 'a' == sizeof(int)", sizeof 'a' == sizeof(int));
    show("kind(text[1])", kind(text[1]));
    show("kind(text[3])", kind(text[3]));
    show("kind(text[0])", kind(text[0]));
    return 0;
}
