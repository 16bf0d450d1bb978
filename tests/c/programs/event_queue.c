/* models: all */
/* An event queue with volatile head and tail indices shared with a (simulated) interrupt
   handler: power-of-two masks, events as structures with a union payload, a debounce state
   machine over an enum fed from the queue, and a dispatch table indexed by event type. */
#include "xa_test.h"

/* Simulated interrupt routines post key, tick and ADC events into a ring buffer, and the main loop
   drains it through a table of handlers. Key events just record the raw level; tick events sample
   that level into the debouncer and log its state. The producer moves q_head and the consumer
   moves q_tail. main sets up the app state before the first drain. */
typedef enum { EV_NONE, EV_KEY, EV_TICK, EV_ADC, EV_COUNT } event_type;
typedef enum { KEY_IDLE, KEY_BOUNCE_DOWN, KEY_PRESSED, KEY_BOUNCE_UP } key_state;

struct event {
    event_type type;
    union {
        struct { unsigned char code_; unsigned char down; } key;
        u16 ticks;
        struct { unsigned char channel; i16 value; } adc;
    } u;
};

/* Must stay a power of two for the mask to wrap the indices. One slot stays empty, so 8 slots hold
   7 events. */
#define QUEUE_SIZE 8
#define QUEUE_MASK (QUEUE_SIZE - 1)

static struct event queue[QUEUE_SIZE];
static volatile unsigned char q_head;
static volatile unsigned char q_tail;
static volatile u16 q_overruns;

static i16 queue_put(const struct event *e)
{
    /* If advancing the head would meet the tail, the queue is full: the new event is dropped and
       counted, and the queued ones stay untouched. */
    unsigned char next = (unsigned char)((q_head + 1) & QUEUE_MASK);
    if (next == q_tail) {
        q_overruns++;
        return 0;
    }
    queue[q_head] = *e;
    /* Moving the head makes the slot visible to queue_get, so the copy comes first. */
    q_head = next;
    return 1;
}

static i16 queue_get(struct event *e)
{
    if (q_tail == q_head)
        return 0;
    *e = queue[q_tail];
    q_tail = (unsigned char)((q_tail + 1) & QUEUE_MASK);
    return 1;
}

struct debouncer {
    key_state state;
    unsigned char count;
    u16 presses;
    u16 releases;
};

#define DEBOUNCE_TICKS 2

/* Runs once per tick event. A press needs three successive down samples: one enters
   KEY_BOUNCE_DOWN with count 0, the next two raise it to 2. Release mirrors this, and a contrary
   sample returns to the previous stable state. */
static void debounce(struct debouncer *d, i16 raw_down)
{
    switch (d->state) {
    case KEY_IDLE:
        if (raw_down) {
            d->state = KEY_BOUNCE_DOWN;
            d->count = 0;
        }
        break;
    case KEY_BOUNCE_DOWN:
        if (!raw_down)
            d->state = KEY_IDLE;
        else if (++d->count >= DEBOUNCE_TICKS) {
            d->state = KEY_PRESSED;
            d->presses++;
        }
        break;
    case KEY_PRESSED:
        if (!raw_down) {
            d->state = KEY_BOUNCE_UP;
            d->count = 0;
        }
        break;
    case KEY_BOUNCE_UP:
        if (raw_down)
            d->state = KEY_PRESSED;
        else if (++d->count >= DEBOUNCE_TICKS) {
            d->state = KEY_IDLE;
            d->releases++;
        }
        break;
    }
}

struct app {
    struct debouncer key;
    i16 raw;
    u16 ticks;
    i32 adc_sum[2];
    char trace[40];
    u16 trace_len;
};

typedef void (*handler)(struct app *, const struct event *);

static void on_key(struct app *a, const struct event *e) { a->raw = e->u.key.down; }
static void on_tick(struct app *a, const struct event *e)
{
    a->ticks += e->u.ticks;
    debounce(&a->key, a->raw);
    /* Leaves the last byte for the terminator main writes. The letters follow the order of
       key_state. */
    if (a->trace_len < sizeof a->trace - 1)
        a->trace[a->trace_len++] = "ibpu"[a->key.state];
}
static void on_adc(struct app *a, const struct event *e) { a->adc_sum[e->u.adc.channel & 1] += e->u.adc.value; }

/* Entries are placed by event_type value, so both orders must change together; drain skips the
   null EV_NONE slot. */
static const handler handlers[EV_COUNT] = {0, on_key, on_tick, on_adc};

static void isr_key(unsigned char down)
{
    struct event e;
    e.type = EV_KEY;
    e.u.key.code_ = 'K';
    e.u.key.down = down;
    queue_put(&e);
}

static void isr_tick(void)
{
    struct event e;
    e.type = EV_TICK;
    e.u.ticks = 1;
    queue_put(&e);
}

static void isr_adc(unsigned char ch, i16 v)
{
    struct event e;
    e.type = EV_ADC;
    e.u.adc.channel = ch;
    e.u.adc.value = v;
    queue_put(&e);
}

static void drain(struct app *a)
{
    struct event e;
    while (queue_get(&e))
        if (e.type < EV_COUNT && handlers[e.type])
            handlers[e.type](a, &e);
}

int main(void)
{
    static const char script[] = "..DD.DDDDD.U.DDD...DDD.UU..";
    struct app a;
    const char *s;
    i16 n;
    a.key.state = KEY_IDLE;
    a.key.presses = a.key.releases = 0;
    a.raw = 0;
    a.ticks = 0;
    a.adc_sum[0] = a.adc_sum[1] = 0;
    a.trace_len = 0;
    for (s = script, n = 0; *s; s++, n++) {
        if (*s == 'D')
            isr_key(1);
        else if (*s == 'U')
            isr_key(0);
        isr_tick();
        isr_adc((unsigned char)n, (i16)(n * 1000 - 9000));
        /* Three steps queue 6 to 9 events against room for 7, so key-heavy groups overrun. Steps 6
           to 8 post 9 and lose the last two. */
        if (n % 3 == 2)
            drain(&a);
    }
    drain(&a);
    a.trace[a.trace_len] = 0;
    show_u("overruns", q_overruns);
    show_u("ticks", a.ticks);
    show_u("presses", a.key.presses);
    show_u("releases", a.key.releases);
    show_i32("adc0", a.adc_sum[0]);
    show_i32("adc1", a.adc_sum[1]);
    print_str(a.trace);
    put_char('\n');
    /* Nothing drains these 12 ticks: 7 stay pending and 5 add to the overruns. */
    for (n = 0; n < 12; n++)
        isr_tick();
    show_u("overruns2", q_overruns);
    show_u("pending", (u16)((q_head - q_tail) & QUEUE_MASK));
    return 0;
}
