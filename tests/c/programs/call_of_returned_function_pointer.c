/* models: all */
/* (*f(a, b))(c, d) calls the function whose pointer f returns: *p of a pointer to a function
   is the function, which stands for the same pointer, far where the code model makes
   function pointers far. The same for pointers in structures, arrays, through pointers to
   pointers and repeated stars, each called inside a function whose locals must stay in place
   around the call. */
#include "xa_test.h"

typedef i16 (*op_t)(i16, i16);

static i16 f2(i16 c, i16 b) { return c - b + 10; }
static i16 f3(i16 c, i16 b) { return c * b; }
static i16 (*f1(i16 a, i16 b))(i16, i16) { return a == b ? f3 : f2; }
static i32 lf(i32 a, char c) { return a * c; }
static i32 (*lpick(void))(i32, char) { return lf; }

struct ops { i16 k; op_t op; };
static struct ops table[2] = { {1, f2}, {2, f3} };
static op_t arr[3] = { f2, f3, f2 };
static op_t *pp = &arr[1];

static i16 g(void)
{
    i16 local = 1234;
    i16 r = (*f1(0, 2))(2, 2);
    return r + local;
}

static i16 forms(i16 i)
{
    i16 local = 500;
    i16 r = (**f1(i, 1))(5, 1);
    r += (*table[i].op)(6, 3);
    r += (*arr[i + 1])(i, 4);
    r += (*pp)(5, 5) + (**pp)(2, 1);
    r += (i16)(*lpick())(1000L, 7);
    return r + local;
}

int main(void)
{
    show("g", g());
    show("forms(0)", forms(0));
    show("forms(1)", forms(1));
    print_str("after\n");
    return 0;
}
