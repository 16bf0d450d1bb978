/* models: all */
/* Structures with bit fields, char arrays, longs and arrays copied between memory spaces: a CODE
   object assigned to XDATA, DATA and automatic ones, through pointers into each space, passed by
   value and returned, chained assignments and ?: between a CODE element and a CODE object. */
#include "xa_test.h"

struct config {
    u16 magic;
    char name[7];
    unsigned int rate : 5;
    unsigned int mode : 3;
    i32 limit;
    i16 gains[3];
};

static code const struct config defaults = {0xC0DE, "motor", 17, 5, -250000L, {1, -2, 3}};
static code const struct config presets[2] = {
    {1, "fast", 31, 1, 70000L, {4, 5, 6}},
    {2, "slow", 2, 7, -1L, {-7, -8, -9}},
};
static xdata struct config active;
static xdata struct config saved[2];
static struct config working;

static i32 score(struct config c) { return c.limit + c.gains[0] * c.gains[2] + c.rate * 100 + c.mode + c.magic; }
static struct config pick(i16 i) { return presets[i]; }
static void show_cfg(const char *label, const xdata struct config *c)
{
    print_str(label);
    put_char(' ');
    print_hex16(c->magic);
    put_char(' ');
    { const xdata char *p = c->name; while (*p) put_char(*p++); }
    put_char(' ');
    print_u16(c->rate); put_char(' '); print_u16(c->mode); put_char(' ');
    print_i32(c->limit); put_char(' ');
    print_i16(c->gains[0]); put_char(','); print_i16(c->gains[1]); put_char(','); print_i16(c->gains[2]);
    put_char('\n');
}

int main(void)
{
    struct config local;
    const code struct config *cp = &presets[1];
    xdata struct config *xp = &saved[1];
    active = defaults;
    show_cfg("active", &active);
    saved[0] = presets[0];
    *xp = *cp;
    show_cfg("saved0", &saved[0]);
    show_cfg("saved1", xp);
    working = active;
    working.rate++;
    local = working;
    saved[0] = local;
    show_cfg("back", saved);
    show_i32("score_code", score(defaults));
    show_i32("score_xdata", score(active));
    show_i32("score_ptr", score(*cp));
    active = pick(0);
    show_cfg("picked", &active);
    saved[1] = saved[0] = active;
    show_cfg("chain", &saved[1]);
    show("same", saved[0].gains[2] == presets[0].gains[2] && saved[1].limit == cp[-1].limit);
    local = (active.mode > 3) ? presets[1] : defaults;
    show_i32("cond", local.limit);
    return 0;
}
