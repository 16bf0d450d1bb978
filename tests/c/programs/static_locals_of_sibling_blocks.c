/* models: all */
/* Objects of one byte and of odd sizes laid out back to back keep their own initial values:
   static locals of sibling blocks (the arms of an if, blocks in a row, the cases of a switch),
   in each memory space, beside partly initialized ones and file-level objects of odd sizes. The
   start-up code copies each object's initial bytes into it and writes nothing beside it. */
#include "xa_test.h"

#ifndef __XA__
#define bdata
#endif

static char file_one = 11;
static char file_three[3] = {12, 13, 14};
char file_five[5] = "wxyz";
char file_partial[5] = {15};
xdata char file_far_one = 16;
xdata char file_far_three[3] = {17, 18, 19};

static i16 digits3(i16 a, i16 b, i16 c)
{
    return (i16)(a * 100 + b * 10 + c);
}

static char arm(i16 k)
{
    if (k) {
        static char c = 7;
        return c;
    } else {
        static char d = 8;
        return d;
    }
}

static i16 table_of_case(i16 k)
{
    switch (k) {
    case 0: {
        static const signed char t[3] = {-1, 2, 3};
        return digits3(t[0], t[1], t[2]);
    }
    case 1: {
        static const signed char t[3] = {4, -5, 6};
        return digits3(t[0], t[1], t[2]);
    }
    default: {
        static const signed char t[1] = {7};
        return t[0];
    }
    }
}

static void each_space(void)
{
    {
        static data char one = 21;
        show("data one", one);
    }
    {
        static data char three[3] = {22, 23, 24};
        show("data three", digits3(three[0], three[1], three[2]));
    }
    {
        static ddata char one = 31;
        show("ddata one", one);
    }
    {
        static ddata char five[5] = {1, 2, 3, 4, 5};
        show("ddata five", (i16)(digits3(five[0], five[1], five[2]) * 100 + five[3] * 10 + five[4]));
    }
    {
        static xdata char one = 41;
        show("xdata one", one);
    }
    {
        static xdata char three[3] = {42, 43, 44};
        show("xdata three", digits3(three[0], three[1], three[2]));
    }
    {
        static bdata char one = 51;
        show("bdata one", one);
    }
    {
        static bdata char three[3] = {52, 53, 54};
        show("bdata three", digits3(three[0], three[1], three[2]));
    }
    {
        static code const char one = 61;
        show("code one", one);
    }
    {
        static code const char three[3] = {62, 63, 64};
        show("code three", digits3(three[0], three[1], three[2]));
    }
}

int main(void)
{
    show("arm(1)", arm(1));
    show("arm(0)", arm(0));
    {
        static char a[3] = {1, 2, 3};
        show("a", digits3(a[0], a[1], a[2]));
    }
    {
        static char b[3] = {4, 5, 6};
        show("b", digits3(b[0], b[1], b[2]));
    }
    {
        static char s[] = "ab";
        show("s[0]", s[0]);
    }
    {
        static const char t[] = "cd";
        show("t[0]", t[0]);
    }
    {
        static unsigned char u = 9;
        show("u", u);
    }
    {
        static signed char v = -9;
        show("v", v);
    }
    {
        static char partial[3] = {5};
        show("partial", digits3(partial[0], partial[1], partial[2]));
    }
    {
        static struct { char x, y, z; } r = {1, 2, 3};
        show("r", digits3(r.x, r.y, r.z));
    }
    show("table_of_case(0)", table_of_case(0));
    show("table_of_case(1)", table_of_case(1));
    show("table_of_case(2)", table_of_case(2));
    each_space();
    show("file_one", file_one);
    show("file_three", digits3(file_three[0], file_three[1], file_three[2]));
    show("file_five[0]", file_five[0]);
    show("file_partial", digits3(file_partial[0], file_partial[1], file_partial[4]));
    show("file_far_one", file_far_one);
    show("file_far_three", digits3(file_far_three[0], file_far_three[1], file_far_three[2]));
    return 0;
}
