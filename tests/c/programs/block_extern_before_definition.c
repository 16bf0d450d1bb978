/* A block-scope extern declaration before the file-scope definition of its object names that object, which the unit defines once. models: all */
/* Objects of several types, read and written through the block-scope declarations. */
#include "xa_test.h"

static i16 read_later(void)
{
    extern i16 later;
    extern i32 later_long;
    extern char later_text[];
    later = (i16)(later + 1);
    return later + (i16)later_long + later_text[1];
}

i16 later = 3;
i32 later_long = 40000L;
char later_text[] = "ab";

int main(void)
{
    show("read", read_later());
    show("later", later);
    return 0;
}
