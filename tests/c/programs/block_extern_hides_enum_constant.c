/* A declaration in an inner block hides every declaration of its name in the blocks around it until the block ends, an enumeration constant too: after `enum { gv = 11 };` a nested block's `extern i32 gv;` names the file's object gv (5). Expected n=11, o=5. models: all */
/* An extern declaration in a nested block, which names the file's object, inside the scope of an enumeration constant of its name in an outer block. */
#include "xa_test.h"

i32 gv = 5;

int main(void)
{
    {
        enum { gv = 11 };
        show("n", gv);
        {
            extern i32 gv;   /* hides the constant: the file's object */
            show_i32("o", gv);
        }
    }
    return 0;
}
