/* A small printf family (variable arguments read with va_arg, an output sink through a function pointer, flags, widths, precisions, long and short lengths) formats as the host's printf does. models: all */
/* Conversions d, i, u, x, X, o, c, s and %%; char, short, int and long arguments; `*` widths
   and precisions from the argument list; strings chosen with ?: between literals. */
#include "xa_test.h"
#include "xa_stdarg.h"

typedef void (*sink_fn)(void *state, char c);

struct out_buffer {
    char *at;
    char *end;
    u16 wanted;
};

#define FLAG_LEFT 1
#define FLAG_ZERO 2
#define FLAG_PLUS 4
#define FLAG_SPACE 8
#define FLAG_ALT 16

static const char lower_digits[] = "0123456789abcdef";
static const char upper_digits[] = "0123456789ABCDEF";

static void to_console(void *state, char c)
{
    u16 *count = (u16 *)state;
    (*count)++;
    put_char(c);
}

static void to_buffer(void *state, char c)
{
    struct out_buffer *b = (struct out_buffer *)state;
    if (b->at < b->end)
        *b->at++ = c;
    b->wanted++;
}

static void pad(sink_fn out, void *state, char c, int n)
{
    while (n-- > 0)
        out(state, c);
}

/* One converted number: sign, prefix, zero or blank padding, digits. */
static void emit_number(sink_fn out, void *state, u32 value, int negative, unsigned base,
                        int upper, int flags, int width, int precision)
{
    char digits[12];
    int n = 0, zeros, len;
    char sign = 0;
    const char *prefix = "";
    const char *set = upper ? upper_digits : lower_digits;

    if (negative)
        sign = '-';
    else if (flags & FLAG_PLUS)
        sign = '+';
    else if (flags & FLAG_SPACE)
        sign = ' ';
    if ((flags & FLAG_ALT) && value != 0)
        prefix = base == 16 ? (upper ? "0X" : "0x") : base == 8 ? "0" : "";
    while (value != 0) {
        digits[n++] = set[(unsigned)(value % base)];
        value /= base;
    }
    if (n == 0 && precision != 0)
        digits[n++] = '0';
    zeros = precision > n ? precision - n : 0;
    len = n + zeros + (sign != 0);
    {
        const char *p;
        for (p = prefix; *p; p++)
            len++;
    }
    if (precision < 0 && (flags & FLAG_ZERO) && !(flags & FLAG_LEFT) && width > len) {
        zeros += width - len;
        len = width;
    }
    if (!(flags & FLAG_LEFT))
        pad(out, state, ' ', width - len);
    if (sign)
        out(state, sign);
    while (*prefix)
        out(state, *prefix++);
    pad(out, state, '0', zeros);
    while (n > 0)
        out(state, digits[--n]);
    if (flags & FLAG_LEFT)
        pad(out, state, ' ', width - len);
}

static void format(sink_fn out, void *state, const char *fmt, va_list ap)
{
    for (; *fmt; fmt++) {
        int flags = 0, width = 0, precision = -1;
        char length = 0;
        if (*fmt != '%') {
            out(state, *fmt);
            continue;
        }
        for (;;) {
            char f = *++fmt;
            if (f == '-')
                flags |= FLAG_LEFT;
            else if (f == '0')
                flags |= FLAG_ZERO;
            else if (f == '+')
                flags |= FLAG_PLUS;
            else if (f == ' ')
                flags |= FLAG_SPACE;
            else if (f == '#')
                flags |= FLAG_ALT;
            else
                break;
        }
        if (*fmt == '*') {
            width = va_arg(ap, int);
            if (width < 0) {
                flags |= FLAG_LEFT;
                width = -width;
            }
            fmt++;
        } else {
            while (*fmt >= '0' && *fmt <= '9')
                width = width * 10 + (*fmt++ - '0');
        }
        if (*fmt == '.') {
            precision = 0;
            fmt++;
            if (*fmt == '*') {
                precision = va_arg(ap, int);
                fmt++;
            } else {
                while (*fmt >= '0' && *fmt <= '9')
                    precision = precision * 10 + (*fmt++ - '0');
            }
        }
        if (*fmt == 'l' || *fmt == 'h')
            length = *fmt++;
        switch (*fmt) {
        case 'd':
        case 'i': {
            long v = length == 'l' ? va_arg(ap, long) : (long)va_arg(ap, int);
            if (length == 'h')
                v = (short)v;
            emit_number(out, state, v < 0 ? 0UL - (unsigned long)v : (unsigned long)v, v < 0, 10,
                        0, flags, width, precision);
            break;
        }
        case 'u':
        case 'x':
        case 'X':
        case 'o': {
            unsigned long v = length == 'l' ? va_arg(ap, unsigned long)
                                            : (unsigned long)va_arg(ap, unsigned int);
            if (length == 'h')
                v = (unsigned short)v;
            emit_number(out, state, v, 0, *fmt == 'o' ? 8 : *fmt == 'u' ? 10 : 16, *fmt == 'X',
                        flags & ~(FLAG_PLUS | FLAG_SPACE), width, precision);
            break;
        }
        case 'c': {
            char c = (char)va_arg(ap, int);
            if (!(flags & FLAG_LEFT))
                pad(out, state, ' ', width - 1);
            out(state, c);
            if (flags & FLAG_LEFT)
                pad(out, state, ' ', width - 1);
            break;
        }
        case 's': {
            const char *s = va_arg(ap, const char *);
            int len = 0, shown;
            s = s ? s : "(null)";
            while (s[len] && (precision < 0 || len < precision))
                len++;
            shown = len;
            if (!(flags & FLAG_LEFT))
                pad(out, state, ' ', width - len);
            while (len-- > 0)
                out(state, *s++);
            if (flags & FLAG_LEFT)
                pad(out, state, ' ', width - shown);
            break;
        }
        case '%':
            out(state, '%');
            break;
        default:
            out(state, '%');
            out(state, *fmt);
            break;
        }
    }
}

static u16 my_printf(const char *fmt, ...)
{
    va_list ap;
    u16 count = 0;
    va_start(ap, fmt);
    format(to_console, &count, fmt, ap);
    va_end(ap);
    return count;
}

static u16 my_snprintf(char *buf, u16 size, const char *fmt, ...)
{
    va_list ap;
    struct out_buffer b;
    b.at = buf;
    b.end = buf + (size ? size - 1 : 0);
    b.wanted = 0;
    va_start(ap, fmt);
    format(to_buffer, &b, fmt, ap);
    va_end(ap);
    if (size)
        *b.at = '\0';
    return b.wanted;
}

static const char *plural(int n)
{
    return n == 1 ? "" : "s";
}

int main(void)
{
    char buf[40];
    char short_buf[8];
    signed char sc = -5;
    unsigned char uc = 200;
    short sh = -1234;
    long big = -123456789L;
    unsigned long ubig = 4000000000UL;
    const char *name = "velcor";
    const char *none = 0;
    int on = 1;
    u16 n;

    my_printf("plain text\n");
    my_printf("[%d] [%i] [%u] [%x] [%X] [%o]\n", 42, -42, 65535u, 0xbeef, 0xbeef, 8);
    my_printf("[%5d] [%-5d] [%05d] [%+d] [% d] [%+5d]\n", 42, 42, 42, 42, 42, -42);
    my_printf("[%.3d] [%8.3d] [%-8.3d] [%.0d]\n", 7, -7, 7, 0);
    my_printf("[%#x] [%#X] [%#o] [%#x]\n", 255, 255, 8, 0);
    my_printf("[%ld] [%lu] [%lx] [%08lX]\n", big, ubig, ubig, 0x1234abcdL);
    my_printf("[%hd] [%hu] [%hx]\n", sh, (unsigned short)sh, (unsigned short)sh);
    my_printf("[%d] [%u] [%c%c%c]\n", sc, uc, 'x', 'y', 'z');
    my_printf("[%s] [%10s] [%-10s] [%.3s] [%s]\n", name, name, name, name, none);
    my_printf("[%*d] [%-*d] [%.*s]\n", 6, 12, 6, 12, 2, name);
    my_printf("[%3c] [%-3c] [100%%]\n", 'a', 'b');
    my_printf("%d file%s, %d director%s\n", 1, plural(1), 3, on ? "ies" : "y");
    my_printf("flag is %s, mode %s\n", on ? "on" : "off", !on ? "slow" : name);

    n = my_snprintf(buf, sizeof buf, "%s-%04x-%ld", name, 0x2a, 100000L);
    my_printf("snprintf: \"%s\" (%u)\n", buf, n);
    n = my_snprintf(short_buf, sizeof short_buf, "%d:%d:%d", 1234, 5678, 9);
    my_printf("truncated: \"%s\" wanted %u\n", short_buf, n);
    n = my_printf("%s\n", "count me");
    my_printf("printed %u\n", n);
    return 0;
}
