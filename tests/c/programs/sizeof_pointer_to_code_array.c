/* sizeof of a pointer to an array in code memory: font + 0 has the type of row, a pointer to code const char[4], and &cs that of code const char (*)[5]; each expression sizes as the declared pointer and the type name do, in every data model. models: all */
#include "xa_test.h"

static code const char cs[] = "code";
static code const char font[2][4] = { "abc", "xyz" };

int main(void)
{
    code const char (*row)[4] = font;
    code const char (*whole)[5] = &cs;
    show("sizeof(font + 0) == sizeof row", sizeof(font + 0) == sizeof row);
    show("sizeof(&font[1]) == sizeof row", sizeof(&font[1]) == sizeof row);
    show("sizeof(&cs) == sizeof(code const char (*)[5])", sizeof(&cs) == sizeof(code const char (*)[5]));
    show("sizeof(&cs) == sizeof whole", sizeof(&cs) == sizeof whole);
    show("sizeof row == sizeof(code const char (*)[4])", sizeof row == sizeof(code const char (*)[4]));
    show("row[1][2]", row[1][2]);
    show("(font + 0)[1][0]", (font + 0)[1][0]);
    show("(*whole)[3]", (*whole)[3]);
    return 0;
}
