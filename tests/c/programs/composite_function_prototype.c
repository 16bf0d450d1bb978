/* models: all */
/* A declaration without a parameter list and one with a prototype of the same function, in
   either order and repeated, make one type with the prototype (C's composite type): every call
   converts its arguments to the parameters' types. (int, not a 16-bit typedef: on the host a
   short parameter would not be compatible with an empty list.) */
#include "xa_test.h"

int halve();
int halve(int x);
int halve();

i32 widen();
i32 widen(i32 x);

static int scale();
static int scale(double x, int by);

int first_of(int x, int y);
int first_of();

static void blocks(void)
{
    int in_block();
    int in_block(int x);
    show("in_block(7.75)", (i16)in_block(7.75));
}

int main(void)
{
    show("halve(9.5)", (i16)halve(9.5));
    show_i32("widen(3)", widen(3));
    show_i32("widen(-2)", widen(-2));
    show("scale(2.5, 4.9)", (i16)scale(2.5, 4.9));
    show("first_of(6.5, 1)", (i16)first_of(6.5, 1));
    blocks();
    return 0;
}

int halve(int x) { return x / 2; }
i32 widen(i32 x) { return x * 100000; }
static int scale(double x, int by) { return (int)(x * by); }
int first_of(int x, int y) { return x + y * 0; }
int in_block(int x) { return x * 3; }
