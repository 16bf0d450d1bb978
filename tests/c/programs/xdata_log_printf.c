/* models: all */
/* A circular log buffer kept in XDATA, filled by a printf subset with a va_list: records
   with a header structure and text in an xdata array of structures, wrap-around indices,
   pointers into XDATA passed to and returned from functions, format strings in CODE. */
#include "xa_test.h"
#include "xa_stdarg.h"

#define LOG_SLOTS 4
#define LOG_TEXT 24

struct log_record {
    u16 sequence;
    unsigned char level;
    unsigned char length;
    char text[LOG_TEXT];
};

struct log_ring {
    u16 head;
    u16 count;
    u16 next_sequence;
    u16 dropped;
};

static xdata struct log_record log_records[LOG_SLOTS];
static xdata struct log_ring ring;
static code const char fmt_boot[] = "boot v%u.%u rc=%d";
static const char *const code level_names[] = {"DBG", "INF", "ERR"};

struct sink {
    xdata char *at;
    xdata char *end;
};

static void emit(struct sink *s, char c)
{
    if (s->at < s->end)
        *s->at++ = c;
}

static void emit_unsigned(struct sink *s, u32 v, u16 base, i16 width, char pad)
{
    char digits[12];
    i16 n = 0;
    do {
        digits[n++] = "0123456789abcdef"[(i16)(v % base)];
        v /= base;
    } while (v);
    while (width-- > n)
        emit(s, pad);
    while (n)
        emit(s, digits[--n]);
}

static u16 format_into(xdata char *buf, u16 size, const code char *fmt, va_list ap)
{
    struct sink s;
    s.at = buf;
    s.end = buf + size - 1;
    for (; *fmt; fmt++) {
        i16 width = 0, is_long = 0;
        char pad = ' ';
        if (*fmt != '%') {
            emit(&s, *fmt);
            continue;
        }
        fmt++;
        if (*fmt == '0')
            pad = '0', fmt++;
        while (*fmt >= '0' && *fmt <= '9')
            width = (i16)(width * 10 + (*fmt++ - '0'));
        if (*fmt == 'l')
            is_long = 1, fmt++;
        switch (*fmt) {
        case 'd': {
            i32 v = is_long ? va_arg(ap, i32) : (i32)va_arg(ap, int);
            if (v < 0) {
                emit(&s, '-');
                emit_unsigned(&s, (u32)-v, 10, width - 1, pad);
            } else
                emit_unsigned(&s, (u32)v, 10, width, pad);
            break;
        }
        case 'u':
        case 'x':
            emit_unsigned(&s, is_long ? va_arg(ap, u32) : (u32)va_arg(ap, unsigned int),
                          *fmt == 'x' ? 16 : 10, width, pad);
            break;
        case 's': {
            const char *t = va_arg(ap, const char *);
            while (*t)
                emit(&s, *t++);
            break;
        }
        case 'c':
            emit(&s, (char)va_arg(ap, int));
            break;
        default:
            emit(&s, *fmt);
        }
    }
    *s.at = '\0';
    return (u16)(s.at - buf);
}

static xdata struct log_record *log_slot(void)
{
    xdata struct log_record *r;
    if (ring.count == LOG_SLOTS) {
        ring.head = (u16)((ring.head + 1) % LOG_SLOTS);
        ring.count--;
        ring.dropped++;
    }
    r = &log_records[(ring.head + ring.count) % LOG_SLOTS];
    ring.count++;
    return r;
}

static void log_write(unsigned char level, const code char *fmt, ...)
{
    va_list ap;
    xdata struct log_record *r = log_slot();
    r->sequence = ring.next_sequence++;
    r->level = level;
    va_start(ap, fmt);
    r->length = (unsigned char)format_into(r->text, sizeof r->text, fmt, ap);
    va_end(ap);
}

static void print_xdata(const xdata char *t)
{
    while (*t)
        put_char(*t++);
}

static void dump(void)
{
    u16 i;
    for (i = 0; i < ring.count; i++) {
        const xdata struct log_record *r = log_records + (ring.head + i) % LOG_SLOTS;
        print_u16(r->sequence);
        put_char(' ');
        print_str(level_names[r->level]);
        put_char(' ');
        print_u16(r->length);
        put_char(' ');
        print_xdata(r->text);
        put_char('\n');
    }
}

int main(void)
{
    static code const char fmt_adc[] = "adc%u=%04x (%d)";
    static code const char fmt_long[] = "t=%lu d=%ld %s%c";
    i16 i;
    log_write(1, fmt_boot, 3, 12, -5);
    for (i = 0; i < 3; i++)
        log_write(0, fmt_adc, i, (unsigned int)(0x3A7 * (i + 1)), -i * 100);
    dump();
    log_write(2, fmt_long, 4000000000UL, -123456L, "end", '!');
    log_write(1, fmt_boot, 65535u, 0, -32768);
    dump();
    show_u("dropped", ring.dropped);
    show_u("head", ring.head);
    return 0;
}
