/* models: all */
/* Structures of three, five and one byte: passed by value, returned, copied into and out of
   XDATA arrays, read with va_arg from a variable argument list, nested as arguments. */
#include "xa_test.h"
#include "xa_stdarg.h"

struct rgb { unsigned char r, g, b; };
struct five { char c[5]; };
struct one { char c; };

/* Mixes each channel with weights 255 - t for a and t for b, which add up to 255; the division
   truncates. Channels 1 and 255 at t = 128 give (127 + 32640) / 255 = 128. */
static struct rgb blend(struct rgb a, struct rgb b, unsigned char t)
{
    struct rgb o;
    o.r = (unsigned char)((a.r * (255 - t) + b.r * t) / 255);
    o.g = (unsigned char)((a.g * (255 - t) + b.g * t) / 255);
    o.b = (unsigned char)((a.b * (255 - t) + b.b * t) / 255);
    return o;
}

static struct five shout(struct five f, struct one x, struct rgb c)
{
    i16 i;
    for (i = 0; i < 5; i++)
        if (f.c[i] >= 'a' && f.c[i] <= 'z')
            f.c[i] = (char)(f.c[i] - 32);
    /* These two stores come after the loop so that they replace the upper-cased letters: "abcde"
       with '!' and a green of 128 becomes "8BCD!". Only the parameter's copy changes, not the
       caller's structure. */
    f.c[4] = x.c;
    f.c[0] = (char)('0' + c.g % 10);
    return f;
}

/* n must equal the number of struct rgb arguments that follow, since nothing else marks the end of
   the list. */
static i16 sum_colors(i16 n, ...)
{
    va_list ap;
    i16 s = 0;
    va_start(ap, n);
    while (n--) {
        struct rgb c = va_arg(ap, struct rgb);
        s = (i16)(s + c.r - c.g + c.b);
    }
    va_end(ap);
    return s;
}

static xdata struct rgb xpal[5];
static struct rgb pal[5] = {{1, 2, 3}, {250, 128, 0}, {9, 8, 7}, {255, 255, 255}, {0, 0, 1}};

static void show_rgb(const char *l, struct rgb c)
{
    print_str(l); put_char('=');
    print_u16(c.r); put_char(','); print_u16(c.g); put_char(','); print_u16(c.b); put_char('\n');
}

int main(void)
{
    struct five f = {{'a', 'b', 'c', 'd', 'e'}};
    struct one o = {'!'};
    struct rgb k;
    struct five g;
    i16 i;
    for (i = 0; i < 5; i++)
        xpal[i] = pal[4 - i];
    k = blend(pal[1], xpal[1], 64);
    show_rgb("blend", k);
    show_rgb("x2", xpal[2]);
    g = shout(f, o, pal[1]);
    print_str(g.c[0] == '8' ? "g0" : "bad"); put_char(' ');
    for (i = 0; i < 5; i++) put_char(g.c[i]);
    put_char('\n');
    show("va", sum_colors(3, pal[0], pal[1], xpal[0]));
    show_rgb("chain", blend(blend(pal[0], pal[3], 128), pal[2], 200));
    /* The reversed copy put the old pal[0] in xpal[4], so pal[0] gets 1,2,3 back while pal[1] is
       overwritten; the uses of pal[1] above must come first. */
    pal[0] = pal[1] = xpal[4];
    show_rgb("p0", pal[0]);
    return 0;
}
