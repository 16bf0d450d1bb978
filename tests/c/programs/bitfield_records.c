/* Bit-field records as protocol and file-system code uses them: packed date and time stamps, signed fields holding negative values, arrays of bit-field structures, fields passed as arguments, incremented, compared, assigned from each other, and structures of bit-fields copied and returned by value. models: all */
/* Each field is written with values at its limits and read back; overflowing stores keep the
   low bits; neighbouring fields must not change. */
#include "xa_test.h"

struct fat_date {
    unsigned day : 5;
    unsigned month : 4;
    unsigned year : 7; /* since 1980 */
};

struct fat_time {
    unsigned seconds2 : 5;
    unsigned minutes : 6;
    unsigned hours : 5;
};

struct dir_entry {
    char name[8];
    struct fat_time time;
    struct fat_date date;
    unsigned readonly : 1;
    unsigned hidden : 1;
    unsigned system : 1;
    unsigned archive : 1;
    unsigned cluster : 12;
};

struct sample {
    signed int delta : 6;
    unsigned int channel : 3;
    unsigned int valid : 1;
    signed int trend : 3;
};

static struct dir_entry dir[3];

static struct fat_date make_date(i16 y, i16 m, i16 d)
{
    struct fat_date r;
    r.year = (unsigned)(y - 1980);
    r.month = (unsigned)m;
    r.day = (unsigned)d;
    return r;
}

static i16 date_key(struct fat_date d)
{
    return (i16)(((d.year * 16) + d.month) * 32 + d.day);
}

static void print_entry(const struct dir_entry *e)
{
    int i;
    for (i = 0; i < 8 && e->name[i]; i++)
        put_char(e->name[i]);
    put_char(' ');
    print_u16((u16)(1980 + e->date.year));
    put_char('-');
    print_u16(e->date.month);
    put_char('-');
    print_u16(e->date.day);
    put_char(' ');
    print_u16(e->time.hours);
    put_char(':');
    print_u16(e->time.minutes);
    put_char(':');
    print_u16((u16)(e->time.seconds2 * 2));
    put_char(' ');
    put_char(e->readonly ? 'R' : '-');
    put_char(e->hidden ? 'H' : '-');
    put_char(e->system ? 'S' : '-');
    put_char(e->archive ? 'A' : '-');
    print_str(" cluster ");
    print_u16(e->cluster);
    put_char('\n');
}

static void set_name(struct dir_entry *e, const char *n)
{
    int i;
    for (i = 0; i < 8; i++)
        e->name[i] = *n ? *n++ : 0;
}

static i16 take_field(i16 v) { return (i16)(v * 10); }

int main(void)
{
    struct sample s[4];
    struct fat_date d1, d2;
    struct sample copy;
    i16 i, total = 0;

    set_name(&dir[0], "BOOT");
    dir[0].date = make_date(2024, 2, 29);
    dir[0].time.hours = 23;
    dir[0].time.minutes = 59;
    dir[0].time.seconds2 = 29;
    dir[0].system = 1;
    dir[0].hidden = 1;
    dir[0].cluster = 4095;

    set_name(&dir[1], "README");
    dir[1].date = make_date(1980, 1, 1);
    dir[1].archive = 1;
    dir[1].cluster = 2;

    set_name(&dir[2], "LOG");
    dir[2] = dir[0];
    set_name(&dir[2], "LOG");
    dir[2].date.day++;
    dir[2].date.month = dir[1].date.month;
    dir[2].cluster = (unsigned)(dir[2].cluster + 2); /* wraps to 1 */
    dir[2].readonly = !dir[2].readonly;
    dir[2].time.minutes = 64 + 5; /* keeps the low six bits */

    for (i = 0; i < 3; i++)
        print_entry(&dir[i]);

    d1 = dir[0].date;
    d2 = make_date(2107, 15, 31);
    show("key d1", date_key(d1));
    show("d2 year", (i16)d2.year);
    show("d2 month", (i16)d2.month);
    show("d1 < d2", date_key(d1) < date_key(d2));
    show("same date", d1.year == dir[0].date.year && d1.month == dir[0].date.month);

    for (i = 0; i < 4; i++) {
        s[i].delta = (signed)(i * 20 - 31);
        s[i].channel = (unsigned)(i + 5);
        s[i].valid = (unsigned)(i & 1);
        s[i].trend = (signed)(i - 2);
    }
    for (i = 0; i < 4; i++) {
        print_i16((i16)s[i].delta);
        put_char(' ');
        print_i16((i16)s[i].channel);
        put_char(' ');
        print_i16((i16)s[i].valid);
        put_char(' ');
        print_i16((i16)s[i].trend);
        put_char('\n');
        if (s[i].valid)
            total += (i16)s[i].delta;
    }
    show("total valid", total);
    show("passed", take_field((i16)s[0].delta));
    copy = s[3];
    copy.trend = -4;
    show("copy trend", (i16)copy.trend);
    show("orig trend", (i16)s[3].trend);
    show("copy delta", (i16)copy.delta);
    s[1].delta = s[0].delta;
    show("assigned field", (i16)s[1].delta);
    show("neg compare", s[0].delta < 0);
    show("sum of fields", (i16)(s[0].delta + s[0].trend + s[2].channel));
    return 0;
}
