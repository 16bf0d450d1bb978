/* The nine trigraph sequences of C90 are replaced before any other processing, in directives, in code and in string literals: ??= # ??( [ ??) ] ??< { ??> } ??/ \ ??' ^ ??! | ??- ~. models: all */
/* Each trigraph takes the place of its character in a directive, in code, in a string and in a character constant, ??/ at a line end joins two lines, and a ?? that begins no trigraph stays as it is. */
#include "xa_test.h"

??=define TWICE(x) ((x) * 2)
??=define SUM(a, b) ((a) + ??/
(b))

static const char text[] = "??(??)??<??>??/??/??'??!??-??=";
static const char plain[] = "??? ???= ??a ??. ??";

int main(void)
??<
    i16 a??(3??) = ??< 1, 2, 3 ??>;
    show("twice", TWICE(a??(2??)));
    show("or", a??(0??) ??! 8);
    show("xor", 5 ??' 3);
    show("not", ??-0);
    show("sum", SUM(a??(1??), 40));
    show("quote", '??'' == '^');
    show("backslash", '??/??/' == 92);
    print_str(text);
    put_char('\n');
    print_str(plain);
    put_char('\n');
    return 0;
??>
