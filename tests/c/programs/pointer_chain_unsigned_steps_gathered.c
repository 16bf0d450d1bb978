/* models: all */
/* Each additive operator steps a pointer by its own integer operand, whatever the operands
   before and after it: p - 1u + 2 is p + 1 and cp + 1 - sizeof(i16) is cp - 1, for near and
   far pointers, with int, unsigned int (sizeof too) and long steps mixed, a step that is not
   a constant in the chain, an array as the base, a subscript of such a chain, the constant
   first, and in the initial values of pointers. */
#include "xa_test.h"

#ifdef __XA__
#define FAR far
#define NEAR near
#else
#define FAR
#define NEAR
#endif

struct pair {
    i16 a;
    i16 b;
};

long tab[4] = {10L, 11L, 12L, 13L};
long *p = tab + 1;
long FAR *fp = tab + 1;
char text[4] = "abc";
char *cp = text + 1;
char FAR *fcp = text + 1;
struct pair pairs[3] = {{1, 2}, {3, 4}, {5, 6}};

long *from_tab = tab - 1u + 3;
long FAR *far_from_tab = tab + 3u - 2u - 1 + 2L;
char *from_text = text + 2 - sizeof(i16) + 1u;
struct pair *from_pairs = pairs + 2u - 3u + 2;

static void near_pointers(i16 one)
{
    char NEAR *n = text + 1;
    show_i32("*(p - 1u + 2)", *(p - 1u + 2));
    show_i32("(p + 1u - 2) - p", (i32)((p + 1u - 2) - p));
    show("*(n - 1 + 2u)", *(n - 1 + 2u));
    show("*(n + 1u - 2u)", *(n + 1u - 2u));
    show("*(n + one - 2u + 1)", *(n + one - 2u + 1));
    show_i32("*(tab - 1u + 3)", *(tab - 1u + 3));
}

static void far_pointers(i16 one)
{
    show_i32("*(fp + 1u - 2)", *(fp + 1u - 2));
    show_i32("(fp - 1 + 2u) - fp", (i32)((fp - 1 + 2u) - fp));
    show_i32("(fp + 1u - 2u) - fp", (i32)((fp + 1u - 2u) - fp));
    show_i32("*(fp + 2u - 3u + 2u)", *(fp + 2u - 3u + 2u));
    show_i32("*(fp + 70000L - 70001L + 1)", *(fp + 70000L - 70001L + 1));
    show_i32("*(fp - 1L + 2u)", *(fp - 1L + 2u));
    show_i32("*(fp + 1u + one - 3)", *(fp + 1u + one - 3));
    show_i32("(fp - 1u + 2)[1]", (fp - 1u + 2)[1]);
    show_i32("*(1u + fp - 2)", *(1u + fp - 2));
    show("*(fcp - 1 + 2u)", *(fcp - 1 + 2u));
    show("*(fcp + 1 - sizeof(i16))", *(fcp + 1 - sizeof(i16)));
    show("*(fcp + sizeof(char) - sizeof(i16))", *(fcp + sizeof(char) - sizeof(i16)));
}

int main(void)
{
    struct pair *pp = pairs + 1;
    show_i32("*(p - 1u + 2)", *(p - 1u + 2));
    show_i32("(p - 1u + 2)[1]", (p - 1u + 2)[1]);
    show("*(cp - 1 + 2u)", *(cp - 1 + 2u));
    show("*(cp + 1 - sizeof(i16))", *(cp + 1 - sizeof(i16)));
    show("(pp - 1u + 2)->b", (pp - 1u + 2)->b);
    show("(pp + 1 - sizeof(i16))->a", (pp + 1 - sizeof(i16))->a);
    near_pointers(1);
    far_pointers(1);
    show_i32("*from_tab", *from_tab);
    show_i32("*far_from_tab", *far_from_tab);
    show("*from_text", *from_text);
    show("from_pairs->a", from_pairs->a);
    return 0;
}
