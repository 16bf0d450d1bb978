/* A call of an undeclared function declares it implicitly as extern int f(); a later prototype, or a later extern declaration at file level or in a block, of the same function is compatible with that, and the unit calls the function defined in another unit (call_before_declaration_then_prototype_other.c, linked after this one); one defined later in this unit is called where it is. models: all */
/* Every function here is called before any declaration of it. */
#include "xa_test.h"

static void calls(void)
{
    show("f(1)", (i16)f(1));
    show("g(2)", (i16)g(2));
    show("h(3)", (i16)h(3));
    show("k(4)", (i16)k(4));
}

int main(void)
{
    calls();
    show("f(5) again", (i16)f(5));
    return 0;
}

int f(int);
extern int g();

static void declares_in_a_block(void)
{
    extern int h(int);
}

int k(int);
int k(int x) { return x + 40; }
