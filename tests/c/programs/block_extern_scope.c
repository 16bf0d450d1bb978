/* models: all */
/* A block-scope extern declaration hides the locals and parameters of the blocks around it
   and names the file-scope object, also one defined later in the unit; a local declared in a
   block inside it hides it again. */
#include "xa_test.h"

i16 x = 1;
i16 z = 0;
i16 s = 5;
i16 table[3] = {10, 20, 30};

static i16 from_parameter(i16 x)
{
    if (x == 0)
        return -1;
    {
        extern i16 x;
        return x;
    }
}

static i16 set_later(void)
{
    i16 later = 7;
    {
        extern i16 later;
        later = 42;
    }
    return later;
}

i16 later = 3;

int main(void)
{
    unsigned char x;
    i16 s = 9;
    i16 table = 0;
    for (x = 0; x < 10; x++) {
        extern i16 x;
        z += x;
    }
    show("z", z);
    show("from_parameter(8)", from_parameter(8));
    {
        extern i16 s;
        show("file s", s);
        {
            i16 s = 11;
            show("inner s", s);
        }
        s = 6;
    }
    show("local s", s);
    {
        extern i16 table[3];
        show("table[2]", table[2]);
        show("sizeof table", (i16)sizeof table);
    }
    show("local table", table);
    show("set_later()", set_later());
    show("later", later);
    {
        extern i16 s;
        show("file s now", s);
    }
    return 0;
}
