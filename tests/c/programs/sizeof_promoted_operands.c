/* sizeof gives the size of its operand's type after C's conversions: ~c, +c, -c of a char are ints (promoted), a shift has the promoted left operand's type, &*a of an array is a pointer to its element, (k, f) and (k ? f : f) of a function are pointers to it. models: all */
/* Each operator's result type, as sizeof reads it without evaluating the operand: the
   promotions of unary and binary operators, the conversion of arrays, strings and functions to
   pointers beside them, and the types of assignments, steps, calls and casts. */
#include "xa_test.h"

static char a[10];
static i16 ia[4];
static i16 f(void) { return 1; }
static i32 wide(i32 x) { return x + 1; }

int main(void)
{
    char c = 1;
    unsigned char uc = 2, ub = 1;
    i16 i = 3, k = 1;
    i32 l = 1;
    show("sizeof(~c) == sizeof(int)", sizeof(~c) == sizeof(int));
    show("sizeof(+c) == sizeof(int)", sizeof(+c) == sizeof(int));
    show("sizeof(-uc) == sizeof(int)", sizeof(-uc) == sizeof(int));
    show("sizeof(i << l) == sizeof(int)", sizeof(i << l) == sizeof(int));
    show("sizeof(uc >> ub) == sizeof(int)", sizeof(uc >> ub) == sizeof(int));
    show("sizeof(&*a) == sizeof(char *)", sizeof(&*a) == sizeof(char *));
    show("sizeof(&*ia) == sizeof(&ia[0])", sizeof(&*ia) == sizeof(&ia[0]));
    show("sizeof(k, f) == sizeof(&f)", sizeof(k, f) == sizeof(&f));
    show("sizeof(k ? f : f) == sizeof(&f)", sizeof(k ? f : f) == sizeof(&f));
    show("sizeof(uc & ub) == sizeof(int)", sizeof(uc & ub) == sizeof(int));
    show("sizeof(c + c) == sizeof(int)", sizeof(c + c) == sizeof(int));
    show("sizeof(k ? c : uc) == sizeof(int)", sizeof(k ? c : uc) == sizeof(int));
    show("sizeof(l << i) == sizeof(i32)", sizeof(l << i) == sizeof(i32));
    show("sizeof(!c) == sizeof(int)", sizeof(!c) == sizeof(int));
    show("sizeof('a') == sizeof(int)", sizeof('a') == sizeof(int));
    show("sizeof(c = 5) == 1", sizeof(c = 5) == 1);
    show("sizeof(c++) == 1", sizeof(c++) == 1);
    show("sizeof(k, c) == 1", sizeof(k, c) == 1);
    show("sizeof(*&a) == 10", sizeof(*&a) == 10);
    show("sizeof(a + 1) == sizeof(char *)", sizeof(a + 1) == sizeof(char *));
    show("sizeof(\"abc\") == 4", sizeof("abc") == 4);
    show("sizeof(\"abc\" + 1) == sizeof(char *)", sizeof("abc" + 1) == sizeof(char *));
    show("sizeof(*\"abc\") == 1", sizeof(*"abc") == 1);
    show("sizeof(f()) == sizeof(i16)", sizeof(f()) == sizeof(i16));
    show("sizeof((i32 (*)(i32))wide) == sizeof(i32 (*)(i32))", sizeof((i32 (*)(i32))wide) == sizeof(i32 (*)(i32)));
    show("sizeof(((i32 (*)(i32))wide)(1)) == sizeof(i32)", sizeof(((i32 (*)(i32))wide)(1)) == sizeof(i32));
    show("c", c);
    show("f()", f());
    return 0;
}
