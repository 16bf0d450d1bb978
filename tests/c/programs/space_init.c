/* models: all */
/* Initial values in every space: structures, partly initialized arrays, large arrays, string
   pointers whose strings live in the pointer's space, addresses of objects of other spaces and
   static locals. */
#include "xa_test.h"

#ifndef __XA__
#define far
#endif

struct point {
    i16 x;
    char tag;
    i32 weight;
};

/* The second element leaves out its weight, which the language then sets to zero, so show_point
   prints it as -2,b,0,0. */
xdata struct point x_points[2] = {{1, 'a', 100000}, {-2, 'b'}};
code struct point c_point = {3, 'c', -5};
ddata struct point dd_point = {4, 'd', 70000};
data i16 d_partial[5] = {9, 8};
xdata i16 x_partial[6] = {1};
xdata char x_big[300] = {1, 2, 3};
xdata u16 x_after_big = 0xBEEF;
ddata char dd_odd[3] = {5, 6, 7};
ddata i16 dd_after_odd = 321;
xdata char *x_msg = "in xdata";
code char *c_msg = "in code";
i16 *d_ptr = &d_partial[1];
xdata i16 *x_ptr = &x_partial[0];
i16 far *far_ptr = &d_partial[0];
xdata char x_odd[3] = {11, 12};
xdata i16 x_word_after_odd;

/* Counter and step live in different spaces and both outlast the call, so the first call returns
   503 and the second 506. */
static i16 next_id(void)
{
    static xdata i16 x_id = 500;
    static ddata char dd_step = 3;
    x_id += dd_step;
    return x_id;
}

static void print_x(const xdata char *s)
{
    while (*s) {
        put_char(*s);
        s++;
    }
    put_char('\n');
}

static void print_c(const code char *s)
{
    while (*s) {
        put_char(*s);
        s++;
    }
    put_char('\n');
}

/* Splits weight into thousands and a remainder so that the values used here fit print_i16: 100000
   prints as 100,0 and -5 as 0,-5. A zero tag is shown as the digit 0 instead of a NUL byte. */
static void show_point(const char *label, i16 x, char tag, i32 weight)
{
    print_str(label);
    put_char('=');
    print_i16(x);
    put_char(',');
    put_char(tag ? tag : '0');
    put_char(',');
    print_i16((i16)(weight / 1000));
    put_char(',');
    print_i16((i16)(weight % 1000));
    put_char('\n');
}

int main(void)
{
    i16 i, sum = 0;

    show_point("x0", x_points[0].x, x_points[0].tag, x_points[0].weight);
    show_point("x1", x_points[1].x, x_points[1].tag, x_points[1].weight);
    show_point("c", c_point.x, c_point.tag, c_point.weight);
    show_point("dd", dd_point.x, dd_point.tag, dd_point.weight);
    /* Tripling the sum before each addition makes the result depend on position as well as value:
       9, 35, 105, 315, 945. A tail element that did not start at zero would change it. */
    for (i = 0; i < 5; i++)
        sum = sum * 3 + d_partial[i];
    show("d_partial", sum);
    sum = 0;
    for (i = 0; i < 6; i++)
        sum = sum * 3 + x_partial[i];
    show("x_partial", sum);
    sum = 0;
    for (i = 0; i < 300; i++)
        sum += x_big[i];
    show("x_big", sum);
    show_hex("x_after_big", x_after_big);
    show("dd_odd", dd_odd[0] + dd_odd[1] * 10 + dd_odd[2] * 100);
    show("dd_after_odd", dd_after_odd);
    /* The word is stored before the last byte of x_odd, so a byte store that spilled into the word
       would show in the later print. The expected values are 37 for the array and -1 for the word. */
    x_word_after_odd = -1;
    x_odd[2] = 14;
    show("x_odd", x_odd[0] + x_odd[1] + x_odd[2]);
    show("x_word_after_odd", x_word_after_odd);
    print_x(x_msg);
    print_c(c_msg);
    show("d_ptr", *d_ptr);
    show("x_ptr", *x_ptr);
    show("far_ptr", *far_ptr);
    show("id", next_id());
    show("id", next_id());
    /* Changing the very last element moves the sum from 6 to 46, while the separate increment
       takes x_after_big from 0xBEEF to 0xBEF0. */
    x_big[299] = 40;
    x_after_big++;
    sum = 0;
    for (i = 0; i < 300; i++)
        sum += x_big[i];
    show("x_big", sum);
    show_hex("x_after_big", x_after_big);
    return 0;
}
