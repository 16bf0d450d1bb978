/* models: all */
/* Interrupt functions in register banks of their own and in main's bank, with default and given
   priorities, entered through traps on the XA and called directly on the host: they change
   objects of several spaces, do float and double arithmetic and call an ordinary function, and
   the interrupted code finds its own values unchanged. */
#include "xa_test.h"

#ifndef __XA__
#define bit _Bool
#endif

i16 ticks;
xdata u16 x_ticks = 1000;
bit seen;
float f_acc = 1.5f;
double d_acc = 0.25;
i32 l_acc = 70000;
static i16 trace[4];
static i16 trace_len;

static void note(i16 v)
{
    trace[trace_len & 3] = v;
    trace_len++;
}

#ifdef __XA__
void on_trap1(void) interrupt 17 using 1
#else
void on_trap1(void)
#endif
{
    i16 twice = ticks * 2;
    ticks++;
    x_ticks += 10;
    seen = 1;
    f_acc = f_acc * 2.0f + 0.5f;
    l_acc = l_acc * 3 + twice;
    note(ticks);
}

#ifdef __XA__
void on_trap2(void) interrupt 18 using 2
#else
void on_trap2(void)
#endif
{
    double half = d_acc / 2.0;
    d_acc = half - 1.0;
    d_acc = d_acc + (double)ticks;
    note(-ticks);
}

#ifdef __XA__
void on_trap3(void) interrupt 19 using 0 priority 3
#else
void on_trap3(void)
#endif
{
    f_acc = f_acc - 0.25f;
    note(100 + ticks);
}

static void raise_trap1(void)
{
#ifdef __XA__
    asm { TRAP #1 }
#else
    on_trap1();
#endif
}

static void raise_trap2(void)
{
#ifdef __XA__
    asm { TRAP #2 }
#else
    on_trap2();
#endif
}

static void show_scaled(const char *label, double v)
{
    i32 scaled = (i32)(v * 1000.0);
    print_str(label);
    put_char('=');
    if (scaled < 0) {
        put_char('-');
        scaled = -scaled;
    }
    print_u16((u16)(scaled / 1000));
    put_char('.');
    print_u16((u16)(scaled % 1000));
    put_char('\n');
}

int main(void)
{
    i16 a = 7, i;
    i32 l = 123456;
    double d = 3.5;
    float f = -0.75f;

    for (i = 0; i < 3; i++) {
        raise_trap1();
        a = a + 1;
        d = d * 2.0;
    }
    raise_trap2();
#ifdef __XA__
    asm { TRAP #3 }
#else
    on_trap3();
#endif
    f = f * f_acc;
    show("a", a);
    show("l_hi", (i16)(l >> 16));
    show("l_lo", (i16)(l & 0x7FFF));
    show_scaled("d", d);
    show_scaled("f", f);
    show("ticks", ticks);
    show_u("x_ticks", x_ticks);
    show("seen", seen);
    show_scaled("f_acc", f_acc);
    show_scaled("d_acc", d_acc);
    show("l_acc_hi", (i16)(l_acc >> 16));
    show("l_acc_lo", (i16)(l_acc & 0x7FFF));
    show("trace_len", trace_len);
    for (i = 0; i < 4; i++)
        show("trace", trace[i]);
    return 0;
}
