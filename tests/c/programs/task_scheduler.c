/* models: all */
/* A cooperative scheduler: a table of task structures with function pointers and void *
   contexts, periods and priorities, run by a tick loop; a software timer wheel with slots of
   linked timers whose callbacks take their context; a task table initialised statically with
   addresses of functions and of context objects. */
#include "xa_test.h"

typedef void (*task_fn)(void *ctx);
typedef i16 (*ready_fn)(const void *ctx, u16 now);

struct task {
    const char *name;
    task_fn run;
    ready_fn ready;
    void *ctx;
    u16 period;
    u16 next_due;
    unsigned char priority;
    u16 runs;
};

struct counter_ctx {
    i16 value;
    i16 step;
};

struct blink_ctx {
    u16 pattern;
    unsigned char bitno;
    char trace[20];
    unsigned char len;
};

static struct counter_ctx fast = {0, 3};
static struct counter_ctx slow = {100, -7};
static struct blink_ctx led = {0xA5C3, 0, "", 0};

static void count_task(void *ctx)
{
    struct counter_ctx *c = (struct counter_ctx *)ctx;
    c->value += c->step;
}

static void blink_task(void *ctx)
{
    struct blink_ctx *b = ctx;
    if (b->len < sizeof b->trace - 1) {
        b->trace[b->len++] = (char)(((b->pattern >> b->bitno) & 1) ? '#' : '.');
        b->trace[b->len] = '\0';
    }
    b->bitno = (unsigned char)((b->bitno + 1) & 15);
}

static i16 always(const void *ctx, u16 now)
{
    (void)ctx;
    (void)now;
    return 1;
}

static i16 when_positive(const void *ctx, u16 now)
{
    return ((const struct counter_ctx *)ctx)->value > 0 && (now & 1) == 0;
}

static struct task tasks[] = {
    {"fast", count_task, always, &fast, 1, 0, 2, 0},
    {"slow", count_task, when_positive, &slow, 3, 1, 1, 0},
    {"led", blink_task, always, &led, 2, 0, 3, 0},
};

#define TASK_COUNT (sizeof tasks / sizeof tasks[0])

/* Runs the due task of highest priority; returns its index or -1. */
static i16 schedule_once(struct task *table, u16 count, u16 now)
{
    i16 best = -1;
    u16 i;
    for (i = 0; i < count; i++) {
        struct task *t = &table[i];
        if ((i16)(now - t->next_due) >= 0 && t->ready(t->ctx, now)) {
            if (best < 0 || t->priority > table[best].priority)
                best = (i16)i;
        }
    }
    if (best >= 0) {
        struct task *t = table + best;
        (*t->run)(t->ctx);
        t->next_due = (u16)(now + t->period);
        t->runs++;
    }
    return best;
}

/* The timer wheel. */
#define WHEEL_SLOTS 8
struct timer;
typedef void (*timer_cb)(struct timer *t, void *arg);
struct timer {
    struct timer *next;
    u16 rounds;
    timer_cb cb;
    void *arg;
    u16 fired_at;
};

struct wheel {
    struct timer *slot[WHEEL_SLOTS];
    u16 now;
};

static void wheel_add(struct wheel *w, struct timer *t, u16 delay)
{
    struct timer **head = &w->slot[(w->now + delay) % WHEEL_SLOTS];
    t->rounds = (u16)(delay / WHEEL_SLOTS);
    t->next = *head;
    *head = t;
}

static void wheel_tick(struct wheel *w)
{
    struct timer **link;
    w->now++;
    link = &w->slot[w->now % WHEEL_SLOTS];
    while (*link) {
        struct timer *t = *link;
        if (t->rounds == 0) {
            *link = t->next;
            t->fired_at = w->now;
            t->cb(t, t->arg);
        } else {
            t->rounds--;
            link = &t->next;
        }
    }
}

static i16 fired_sum;
static void add_arg(struct timer *t, void *arg)
{
    fired_sum = (i16)(fired_sum + *(i16 *)arg + (i16)t->fired_at);
}

static struct wheel *the_wheel;
static struct timer rearm;
static i16 rearm_left = 3;
static void rearm_cb(struct timer *t, void *arg)
{
    (void)arg;
    if (--rearm_left > 0)
        wheel_add(the_wheel, t, 5);
}

int main(void)
{
    u16 now;
    i16 order[12];
    struct wheel w;
    struct timer timers[4];
    static i16 args[4] = {1000, 2000, 3000, 4000};
    static const u16 delays[4] = {3, 11, 8, 20};
    i16 i;

    for (now = 0; now < 12; now++)
        order[now] = schedule_once(tasks, TASK_COUNT, now);
    print_str("order=");
    for (i = 0; i < 12; i++)
        put_char(order[i] < 0 ? '-' : tasks[order[i]].name[0]);
    put_char('\n');
    show("fast", fast.value);
    show("slow", slow.value);
    show_u("fast_runs", tasks[0].runs);
    show_u("slow_runs", tasks[1].runs);
    show_u("led_runs", tasks[2].runs);
    print_str("trace=");
    print_str(led.trace);
    put_char('\n');

    for (i = 0; i < WHEEL_SLOTS; i++)
        w.slot[i] = 0;
    w.now = 0;
    the_wheel = &w;
    for (i = 0; i < 4; i++) {
        timers[i].cb = add_arg;
        timers[i].arg = &args[i];
        timers[i].fired_at = 0;
        wheel_add(&w, &timers[i], delays[i]);
    }
    rearm.cb = rearm_cb;
    rearm.arg = 0;
    wheel_add(&w, &rearm, 2);
    for (i = 0; i < 25; i++)
        wheel_tick(&w);
    show("fired_sum", fired_sum);
    for (i = 0; i < 4; i++)
        show_u("fired_at", timers[i].fired_at);
    show_u("rearm_at", rearm.fired_at);
    show("rearm_left", rearm_left);
    return 0;
}
