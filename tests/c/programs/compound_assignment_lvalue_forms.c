/* Compound assignments into signed and unsigned chars and ints from every integer type, into a plain object, through a pointer, into an array element whose index has a side effect and into a member reached through a pointer; each equals the written-out x = (T)(x op y) with x evaluated once, and its value is used inside a larger expression. A char from a long draws warning 13. models: all */
#include "xa_test.h"
#include "compound_forms.h"

static void sums_into_chars(void)
{
    i16 n;
    ANY_RIGHT(signed char, sc, -100);
    ANY_RIGHT(unsigned char, uc, 250);
}

static void sums_into_ints(void)
{
    i16 n;
    ANY_RIGHT(i16, i, -30000);
    ANY_RIGHT(u16, u, 65000u);
}

int main(void)
{
    sums_into_chars();
    show_hex32("chars", digest);
    sums_into_ints();
    show_hex32("ints", digest);
    show("mismatches", mismatches);
    return 0;
}
