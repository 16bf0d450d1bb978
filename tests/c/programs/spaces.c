/* models: all */
/* Initialized and uninitialized objects in every memory space the model offers, read and
   written directly, through pointers and in static locals. */
#include "xa_test.h"

#ifndef __XA__
/* Like a one-bit object, _Bool holds just 0 or 1, so the flags print the same values on a host
   build. */
#define bit _Bool
#define far
#endif

data i16 d_init = 1234;
data i16 d_zero;
ddata i16 dd_init = -77;
ddata char dd_zero;
xdata i16 x_init = 3000;
xdata i32 x_long = 100000;
xdata char x_text[] = "xdata";
xdata i16 x_zero[4];
bit flag_set = 1;
bit flag_clear = 0;
bit flag_zero;
code i16 c_table[4] = {10, 20, 30, 40};
code char c_text[] = "code";
code i16 c_zero[2];
static data i16 s_data = 5;
static xdata i16 s_xdata;

/* dd_calls has no initializer and must start at zero, so the first call returns 101 + 2 = 103 and
   the second 102 + 4 = 106. */
static i16 count_calls(void)
{
    static xdata i16 x_calls = 100;
    static ddata i16 dd_calls;
    x_calls++;
    dd_calls += 2;
    return x_calls + dd_calls;
}

/* The pointer type carries the space, so each read through p is a read from code. A zero or
   negative n gives 0; the four entries of c_table give 100. */
static i16 sum_code(const code i16 *p, i16 n)
{
    i16 sum = 0;
    while (n > 0) {
        sum += *p;
        p++;
        n--;
    }
    return sum;
}

static void print_xdata(const xdata char *s)
{
    while (*s) {
        put_char(*s);
        s++;
    }
    put_char('\n');
}

int main(void)
{
    xdata i16 *xp = &x_zero[1];
    i16 far *fp = &d_init;
    const code char far *cfp = &c_text[1];
    xdata i16 far *xfp = &x_init;
    i16 i;

    show("d_init", d_init);
    show("d_zero", d_zero);
    show("dd_init", dd_init);
    show("dd_zero", dd_zero);
    show("x_init", x_init);
    /* 100000 is 0x186A0, so the high half prints as 1 and the low half, 0x86A0 taken as a signed
       word, as -31072. */
    show("x_long_hi", (i16)(x_long >> 16));
    show("x_long_lo", (i16)(x_long & 0xFFFF));
    show("x_text0", x_text[0]);
    show("flag_set", flag_set);
    show("flag_clear", flag_clear);
    show("flag_zero", flag_zero);
    show("c_table", sum_code(c_table, 4));
    show("c_text", c_text[2]);
    show("c_zero", c_zero[0] + c_zero[1]);
    show("far_code", *cfp);
    show("far_xdata", *xfp);
    show("s_data", s_data);
    show("s_xdata", s_xdata);

    /* d_init is read here before fp adds 6 to it, so d_zero becomes 1235 while d_init ends at
       1240. */
    d_zero = d_init + 1;
    dd_zero = 'z';
    /* The direct subtraction leaves 2000, and the later increment through xfp must reach the same
       object, giving 2001. */
    x_init -= 1000;
    x_long += 1;
    x_text[0] = 'X';
    flag_zero = 1;
    flag_set = 0;
    s_xdata = 77;
    *xp = 55;
    *fp += 6;
    *xfp += 1;
    /* Runs after xp has stored 55 in element 1, so that element ends at 56 and element 3, zero
       until now, at 3. */
    for (i = 0; i < 4; i++)
        x_zero[i] += i;
    show("d_zero", d_zero);
    show("dd_zero", dd_zero);
    show("x_init", x_init);
    show("x_long_lo", (i16)(x_long & 0xFFFF));
    print_xdata(x_text);
    show("flag_zero", flag_zero);
    show("flag_set", flag_set);
    show("s_xdata", s_xdata);
    show("x_zero1", x_zero[1]);
    show("x_zero3", x_zero[3]);
    show("d_init", d_init);
    show("calls", count_calls());
    show("calls", count_calls());
    return 0;
}
