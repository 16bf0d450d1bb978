/* models: all */
/* An argument to an enumeration parameter is converted as if by assignment: an int, a char, a
   long, a double, a value of another enumeration or of an expression of them is taken. */
#include "xa_test.h"

typedef enum { MODE_A, MODE_B } MODE;
enum colour { RED, GREEN, BLUE };

static i16 g(MODE m) { return m == MODE_B; }
static i16 pick(enum colour c, i16 scale) { return (i16)c * scale; }
static i16 both(MODE m, enum colour c) { return (i16)m * 10 + (i16)c; }

int main(void)
{
    MODE mode = MODE_A;
    i16 x = 1;
    char ch = 2;
    i32 wide = 1L;
    double d = 2.0;
    show("g(!mode)", g(!mode));
    show("g(0 + mode)", g(0 + mode));
    show("g(x)", g(x));
    show("g(mode)", g(mode));
    show("pick(ch, 3)", pick(ch, 3));
    show("pick(wide, 5)", pick(wide, 5));
    show("pick(d, 7)", pick(d, 7));
    show("pick(x + 1, 9)", pick(x + 1, 9));
    show("both(GREEN, MODE_B)", both(GREEN, MODE_B));
    show("both(x, ch)", both(x, ch));
    return 0;
}
