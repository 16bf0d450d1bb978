/* models: all */
/* switches: /Cnoansi */
/* Without the integral promotions (/Cnoansi) an operation narrows an int constant that a char
   holds beside a char operand, and the operators above it are typed with what the code makes
   of it, whatever made the constant: a relation or a ! of floating constants, a conditional
   of them, a cast of a floating constant, a cast of a comma of constants (its left operand
   done first, a variable too), a sizeof, a sign of a comma, an operation of constants C
   gives no value (warned about and folded), a member's offset written as the usual macro
   writes it. Each constant joins a char on either side of +, * and ^, and each such
   operation stands under every operator above it: the signs, ~, !, casts to int, char and
   long, a comma, an arm of ?:, a sum and a product, a condition of ?:, a relation and &&.
   The values are chosen where the promotions change nothing, so the host's build prints the
   same. */
#include "xa_test.h"

struct pair { i16 a; i16 b; };
struct chars { char a[2]; char d[3]; };

signed char c = 3;
i16 k = 1;
i16 i;

static void count(i16 v)
{
    put_char(' ');
    print_i16(v);
}

/* One row: the operation X under each operator above it. */
#define ABOVE(X) \
    count(+(X)); \
    count(-(X)); \
    count(~(X)); \
    count(!(X)); \
    count((int)(X)); \
    count((char)(X)); \
    count((i16)(i32)(X)); \
    count((i, (X))); \
    count(k ? (X) : 9); \
    count((X) + k); \
    count((X) * 2); \
    count((X) ? 5 : 6); \
    count((X) == 3); \
    count((X) && 1); \
    put_char('\n')

/* The constant F beside the char on either side of +, * and ^. */
#define BESIDE(tag, F) \
    print_str(tag); \
    put_char('\n'); \
    ABOVE(c + F); \
    ABOVE(F + c); \
    ABOVE(c * F); \
    ABOVE(F * c); \
    ABOVE(c ^ F); \
    ABOVE(F ^ c)

static void relations(void)
{
    BESIDE("3<1.5", (3 < 1.5));
    BESIDE("1<2.5", (1 < 2.5));
    BESIDE("!1.5", !1.5);
    BESIDE("!0.0", !0.0);
    BESIDE("1.5?2:3", (1.5 ? 2 : 3));
}

static void casts(void)
{
    BESIDE("(int)2.5", (int)2.5);
    BESIDE("(int)(0,2)", (int)(0, 2));
    BESIDE("(int)(i,2)", (int)(i, 2));
    BESIDE("(char)(i,2)", (char)(i, 2));
}

static void others(void)
{
    BESIDE("sizeof", ((int)sizeof(char) + (1 < 2.5)));
    BESIDE("-(i,2)", -(i, 2));
    BESIDE("(1<<16)&3", ((1 << 16) & 3));
    BESIDE("(i,1)+1", ((i, 1) + 1));
    BESIDE("offset", ((int)&((struct pair *)0)->b));
    BESIDE("element offset", ((int)(char *)&((struct chars *)0)->d[1]));
}

/* Constants beside constants and commas above, as sources write them. */
static void written(void)
{
    print_str("written");
    count(-((3 < 1.5) * c));
    count(+((1 < 2.5) + (char)2));
    count((i, (1 < 2.5) + (char)2));
    count((i, !1.5 + 'a'));
    count(+((char)1 + (int)(0, 2)));
    count(+((int)(1, 2) * c));
    put_char('\n');
}

int main(void)
{
    written();
    relations();
    casts();
    others();
    return 0;
}
