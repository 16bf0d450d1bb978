/* Peripheral register maps as unions of a raw word and a bit-field structure, driven by a small UART and timer model: fields set, read back, switched on, combined with masks and compared with the raw value. models: all */
/* The bit-fields are unsigned, allocated from bit 0 upwards within 16-bit words; register blocks
   are structures of such unions reached through pointers; a status word is polled in a loop. */
#include "xa_test.h"

/* Models a UART and a timer as register blocks in static memory and prints what their fields hold
   after each operation. The program configures the UART, feeds it bytes through uart_receive and
   drains them through uart_read, which share the status word and the data register. It then sets
   up the timer, where timer_tick takes each reload value from timer_period. Both blocks start as
   zeros, so the first receive finds no pending byte and the first tick finds an expired count. */
typedef union {
    struct {
        unsigned enable : 1;
        unsigned mode : 3;
        unsigned parity : 2;
        unsigned stop2 : 1;
        unsigned : 1;
        unsigned divisor : 8;
    } bits;
    u16 raw;
} uart_ctrl_t;

typedef union {
    struct {
        unsigned rx_ready : 1;
        unsigned tx_empty : 1;
        unsigned overrun : 1;
        unsigned frame_err : 1;
        unsigned level : 4;
        unsigned : 8;
    } bits;
    u16 raw;
} uart_status_t;

typedef union {
    struct {
        unsigned run : 1;
        unsigned one_shot : 1;
        unsigned prescale : 3;
        unsigned irq_en : 1;
        unsigned : 2;
        unsigned reload_hi : 8;
    } bits;
    u16 raw;
} timer_ctrl_t;

struct uart_regs {
    uart_ctrl_t ctrl;
    uart_status_t status;
    u16 rxdata;
};

struct timer_regs {
    timer_ctrl_t ctrl;
    u16 count;
};

/* The "hardware": register blocks in memory. */
static struct uart_regs uart0;
static struct timer_regs timer1;

enum uart_mode { MODE_OFF, MODE_8N1, MODE_7E1, MODE_9BIT, MODE_SYNC = 7 };

static const char *mode_name(const uart_ctrl_t *c)
{
    switch (c->bits.mode) {
    case MODE_OFF:
        return "off";
    case MODE_8N1:
        return "8N1";
    case MODE_7E1:
        return "7E1";
    case MODE_9BIT:
        return "9bit";
    case MODE_SYNC:
        return "sync";
    default:
        return "reserved";
    }
}

static void uart_configure(struct uart_regs *u, unsigned mode, unsigned divisor, int two_stops)
{
    /* Clearing the word drops the old fields and the unnamed bit 7, and enable goes in last, once
       the other fields are in place. Mode 2, divisor 0x0D and two stop bits give 0x0D65. */
    u->ctrl.raw = 0;
    u->ctrl.bits.mode = mode;
    u->ctrl.bits.divisor = divisor;
    /* The comparison reduces the flag to 0 or 1, since a one-bit field would store 2 as 0. */
    u->ctrl.bits.stop2 = two_stops != 0;
    u->ctrl.bits.parity = mode == MODE_7E1 ? 2 : 0;
    u->ctrl.bits.enable = 1;
}

/* Simulated receive: a byte arrives, sets rx_ready and raises the fill level. */
static void uart_receive(struct uart_regs *u, unsigned char byte)
{
    /* Tested before rx_ready is set again: an unread byte is about to be overwritten, and overrun
       then stays set until the whole status word is cleared. */
    if (u->status.bits.rx_ready)
        u->status.bits.overrun = 1;
    u->rxdata = byte;
    u->status.bits.rx_ready = 1;
    if (u->status.bits.level < 15)
        u->status.bits.level++;
}

static int uart_read(struct uart_regs *u)
{
    if (!u->status.bits.rx_ready)
        return -1;
    u->status.bits.rx_ready = 0;
    /* Cannot wrap below zero: uart_receive leaves level at 1 or more whenever it sets rx_ready. */
    u->status.bits.level--;
    return (int)u->rxdata;
}

static u16 timer_period(const struct timer_regs *t)
{
    static const u16 prescalers[8] = {1, 2, 4, 8, 16, 64, 256, 1024};
    /* The three-bit prescale field cannot index past the eight entries. A reload_hi of 9 with
       prescale 2 gives (9 + 1) * 4 = 40 ticks. */
    return (u16)((t->ctrl.bits.reload_hi + 1) * prescalers[t->ctrl.bits.prescale]);
}

static void timer_tick(struct timer_regs *t, u16 ticks, u16 *expiries)
{
    while (ticks-- && t->ctrl.bits.run) {
        /* The tick that finds zero reloads and is itself counted off below, so expiries lie one
           full period apart: for 40, on ticks 1, 41, 81 and so on. */
        if (t->count == 0) {
            t->count = timer_period(t);
            if (t->ctrl.bits.irq_en)
                (*expiries)++;
            if (t->ctrl.bits.one_shot)
                t->ctrl.bits.run = 0;
        }
        t->count--;
    }
}

static void show_ctrl(const char *label, const uart_ctrl_t *c)
{
    print_str(label);
    print_str(": raw=");
    print_hex16(c->raw);
    print_str(" en=");
    print_u16(c->bits.enable);
    print_str(" mode=");
    print_str(mode_name(c));
    print_str(" parity=");
    print_u16(c->bits.parity);
    print_str(" stop2=");
    print_u16(c->bits.stop2);
    print_str(" div=");
    print_u16(c->bits.divisor);
    put_char('\n');
}

int main(void)
{
    struct uart_regs *u = &uart0;
    struct timer_regs *t = &timer1;
    uart_ctrl_t copy;
    int c;
    u16 expiries = 0, received = 0, sum = 0;
    unsigned m;

    uart_configure(u, MODE_8N1, 0x9C, 0);
    show_ctrl("8N1", &u->ctrl);
    uart_configure(u, MODE_7E1, 0x0D, 1);
    show_ctrl("7E1", &u->ctrl);
    copy = u->ctrl;
    copy.bits.mode = MODE_SYNC;
    show_ctrl("copy", &copy);
    show_ctrl("kept", &u->ctrl);
    /* Sets enable, mode 7, stop2 and the unnamed bit 7, with parity 0 and divisor 10. */
    copy.raw = 0x0ACF;
    show_ctrl("raw", &copy);
    for (m = 0; m < 8; m++) {
        copy.bits.mode = m;
        print_str(mode_name(&copy));
        put_char(m < 7 ? ' ' : '\n');
    }
    show("mode field max", (copy.bits.mode = 15, copy.bits.mode));
    show("divisor wraps", (copy.bits.divisor = 0x1FF, copy.bits.divisor));
    show("enable kept", copy.bits.enable);
    show_hex("mask of mode", (u16)(copy.raw & 0x000E));

    uart_receive(u, 'o');
    uart_receive(u, 'k');
    show("overrun", u->status.bits.overrun);
    show("level", u->status.bits.level);
    /* Reads one byte, 'k' (107), because it replaced 'o' in rxdata; level was raised twice and so
       ends at 1, leaving status at 0x0014. */
    while ((c = uart_read(u)) >= 0) {
        received++;
        sum += (u16)c;
    }
    show("received", (i16)received);
    show("sum", (i16)sum);
    show("level after", u->status.bits.level);
    show_hex("status", u->status.raw);
    u->status.raw = 0;
    for (c = 0; c < 20; c++)
        uart_receive(u, (unsigned char)c);
    show("level saturates", u->status.bits.level);

    t->ctrl.raw = 0;
    t->ctrl.bits.prescale = 2;
    t->ctrl.bits.reload_hi = 9;
    t->ctrl.bits.irq_en = 1;
    t->ctrl.bits.run = 1;
    show("period", (i16)timer_period(t));
    /* Gives 25 expiries, the last on tick 961, and brings count back to 0. */
    timer_tick(t, 1000, &expiries);
    show("expiries", (i16)expiries);
    show("count", (i16)t->count);
    t->ctrl.bits.one_shot = 1;
    t->count = 0;
    timer_tick(t, 1000, &expiries);
    show("one shot expiries", (i16)expiries);
    show("running", t->ctrl.bits.run);
    show_hex("timer ctrl", t->ctrl.raw);
    return 0;
}
