/* models: all */
/* c ? "ab" : "cd" has type char *: a string literal as an operand of ?: decays to the address
   of its first character, so the result is usable as an argument, initializer, operand of *
   and [], and meets a char array, a pointer or a null pointer constant in the other arm. */
#include "xa_test.h"

static i16 len(const char *s) { i16 n = 0; while (*s++) n++; return n; }
char *p;
char buf[4] = "xyz";

int main(void)
{
    i16 c = 1;
    const char *s = c ? "fni+" : "fni";
    char *q = c ? "ab" : p;
    p = c ? "AB" : "ab";
    show("len(c ? \"fni+\" : \"fni\")", len(c ? "fni+" : "fni"));
    show("len(c ? \"abc\" : s)", len(c ? "abc" : s));
    show("len(s)", len(s));
    show("*q", *q);
    show("*p", *p);
    show("*(c ? \"AB\" : \"ab\")", *(c ? "AB" : "ab"));
    show("(c ? \"ab\" : \"cd\")[1]", (c ? "ab" : "cd")[1]);
    show("len(!c ? buf : \"wxyz!\")", len(!c ? buf : "wxyz!"));
    show("len(c ? buf : \"wxyz!\")", len(c ? buf : "wxyz!"));
    show("*(!c ? \"q\" : s + 1)", *(!c ? "q" : s + 1));
    show("(c ? \"ab\" : 0) != 0", (c ? "ab" : 0) != 0);
    show("(!c ? \"ab\" : 0) == 0", (!c ? "ab" : 0) == 0);
    print_str(c ? "yes\n" : "no\n");
    print_str(!c ? "yes\n" : "no\n");
    return 0;
}
