/* An embedded sensor logger as firmware writes it: a descriptor table of structures in CODE (indexes into a CODE name table, scale factors, converter function pointers), a ring buffer of sample records in XDATA with volatile indices in DATA, a timer handler entered by a trap that fills it and raises bit flags, CODE lookup tables indexed by computed bytes, strings copied from CODE into XDATA buffers, and far pointers walking the records. models: all */
/* The trap stands for the timer interrupt; on the host the handler is called directly. */
#include "xa_test.h"

#ifndef __XA__
#define bit _Bool
#define far
#endif

/* A cast names a pointer into XDATA through a typedef. */
typedef const xdata unsigned char *xdata_bytes;

#define RING_SIZE 8
#define SENSOR_COUNT 3

struct sensor {
    unsigned char name;
    i32 scale;
    i16 offset;
    i16 (*convert)(u16 raw, i32 scale, i16 offset);
    unsigned char channel;
};

struct sample {
    unsigned char sensor;
    unsigned char seq;
    u16 raw;
    i16 value;
};

static i16 linear(u16 raw, i32 scale, i16 offset)
{
    return (i16)((raw * scale) / 1000L + offset);
}

static i16 inverted(u16 raw, i32 scale, i16 offset)
{
    return (i16)(offset - (i32)raw * scale / 1000L);
}

static i16 squared(u16 raw, i32 scale, i16 offset)
{
    i32 r = raw / 16;
    return (i16)(r * r * scale / 100000L + offset);
}

static const code char names[SENSOR_COUNT][6] = { "temp", "press", "light" };

static const struct sensor code sensors[SENSOR_COUNT] = {
    { 0, 250L, -40, linear, 2 },
    { 1, 1500L, 1100, inverted, 0 },
    { 2, 7L, 3, squared, 1 },
};

/* A sine table of 16 steps over a quarter wave, scaled to 1000. */
static const i16 code sine_q[17] = {
    0, 98, 195, 290, 383, 471, 556, 634, 707, 773, 831, 882, 924, 957, 981, 995, 1000
};

static const unsigned char code crc8_table[16] = {
    0x00, 0x07, 0x0E, 0x09, 0x1C, 0x1B, 0x12, 0x15,
    0x38, 0x3F, 0x36, 0x31, 0x24, 0x23, 0x2A, 0x2D
};

static xdata struct sample ring[RING_SIZE];
static data volatile unsigned char head;
static data volatile unsigned char tail;
static volatile bit sample_ready;
static volatile bit overflowed;
static xdata char line_buf[32];
static xdata u16 adc_state = 0x1234;
static unsigned char sequence;

static i16 sine(unsigned char phase)
{
    unsigned char quarter = (unsigned char)(phase >> 4 & 3);
    unsigned char step = (unsigned char)(phase & 15);
    switch (quarter) {
    case 0: return sine_q[step];
    case 1: return sine_q[16 - step];
    case 2: return (i16)-sine_q[step];
    default: return (i16)-sine_q[16 - step];
    }
}

static unsigned char crc8(const xdata unsigned char *p, unsigned char n)
{
    unsigned char crc = 0;
    while (n--) {
        crc ^= *p++;
        crc = (unsigned char)(crc << 4 ^ crc8_table[crc >> 4]);
        crc = (unsigned char)(crc << 4 ^ crc8_table[crc >> 4]);
    }
    return crc;
}

static u16 read_adc(unsigned char channel)
{
    adc_state = (u16)(adc_state * 25173u + 13849u);
    return (u16)((adc_state >> 6) + channel * 100u) & 0x3FF;
}

static void push_sample(unsigned char id)
{
    unsigned char next = (unsigned char)((head + 1) & (RING_SIZE - 1));
    const struct sensor code *s = &sensors[id];
    xdata struct sample *slot;
    if (next == tail) {
        overflowed = 1;
        return;
    }
    slot = &ring[head];
    slot->sensor = id;
    slot->seq = sequence++;
    slot->raw = read_adc(s->channel);
    slot->value = s->convert(slot->raw, s->scale, s->offset);
    head = next;
    sample_ready = 1;
}

#ifdef __XA__
void timer_tick(void) interrupt 20 using 1 priority 4
#else
void timer_tick(void)
#endif
{
    unsigned char id;
    for (id = 0; id < SENSOR_COUNT; id++)
        push_sample(id);
}

static void raise_tick(void)
{
#ifdef __XA__
    asm { TRAP #4 }
#else
    timer_tick();
#endif
}

static unsigned char copy_name(xdata char *dst, const code char *src)
{
    unsigned char n = 0;
    while ((*dst++ = *src++) != '\0')
        n++;
    return n;
}

static void append_number(xdata char *dst, i16 v)
{
    char digits[6];
    unsigned char n = 0;
    u16 u = (u16)(v < 0 ? -v : v);
    if (v < 0)
        *dst++ = '-';
    do {
        digits[n++] = (char)('0' + u % 10);
        u /= 10;
    } while (u);
    while (n)
        *dst++ = digits[--n];
    *dst = '\0';
}

static void print_xdata(const xdata char *s)
{
    while (*s)
        put_char(*s++);
    put_char('\n');
}

static i16 drain(void)
{
    i16 count = 0;
    unsigned char n;
    while (tail != head) {
        xdata struct sample *r = &ring[tail];
        n = copy_name(line_buf, names[sensors[r->sensor].name]);
        line_buf[n++] = '#';
        line_buf[n++] = (char)('0' + r->seq % 10);
        line_buf[n++] = '=';
        append_number(line_buf + n, r->value);
        print_xdata(line_buf);
        tail = (unsigned char)((tail + 1) & (RING_SIZE - 1));
        count++;
    }
    sample_ready = 0;
    return count;
}

static i32 walk_far(void)
{
    xdata struct sample far *p = ring;
    xdata struct sample far *end = ring + RING_SIZE;
    i32 sum = 0;
    for (; p < end; p++)
        sum += p->raw + p->seq;
    return sum;
}

int main(void)
{
    unsigned char phase;
    i16 acc = 0;
    i16 round;

    for (phase = 0; phase < 64; phase += 5)
        acc += sine(phase) / 10;
    show("sine sum", acc);
    show("sine 16", sine(16));
    show("sine 48", sine(48));

    for (round = 0; round < 3; round++) {
        raise_tick();
        if (sample_ready && !overflowed)
            show("drained", drain());
    }
    raise_tick();
    raise_tick();
    show("overflowed", overflowed);
    show("ready", sample_ready);
    show("pending", (head - tail) & (RING_SIZE - 1));
    show_i32("far walk", walk_far());
    show_hex("crc", crc8((xdata_bytes)ring, sizeof ring));
    overflowed = 0;
    show("drained", drain());
    show("name", copy_name(line_buf, names[sensors[1].name]));
    print_xdata(line_buf);
    show("channel", sensors[2].channel + sensors[0].channel * 10);
    return 0;
}
