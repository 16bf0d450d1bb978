/* Display-driver graphics on a one-bit framebuffer of bytes: pixel set and test with shifted masks, Bresenham lines in all octants, midpoint circles, rectangle fills, a 5x7 font in code memory drawn as text, RGB565 packing and 8-bit alpha blending with unsigned char arithmetic; the framebuffer prints as ASCII art. models: all */
/* Pixel addresses are computed from x and y with shifts and masks; negative steps and clipping
   use signed ints; the blend rounds with (x * a + 127) / 255 in unsigned 16-bit sums. */
#include "xa_test.h"

typedef unsigned char u8;

#define WIDTH 48
#define HEIGHT 20
#define STRIDE (WIDTH / 8)

static u8 fb[HEIGHT * STRIDE];

static void set_pixel(i16 x, i16 y)
{
    if (x < 0 || y < 0 || x >= WIDTH || y >= HEIGHT)
        return;
    fb[y * STRIDE + (x >> 3)] |= (u8)(0x80 >> (x & 7));
}

static int get_pixel(i16 x, i16 y)
{
    return (fb[y * STRIDE + (x >> 3)] >> (7 - (x & 7))) & 1;
}

static i16 abs16(i16 v) { return v < 0 ? (i16)-v : v; }

static void line(i16 x0, i16 y0, i16 x1, i16 y1)
{
    i16 dx = abs16((i16)(x1 - x0)), sx = x0 < x1 ? 1 : -1;
    i16 dy = (i16)-abs16((i16)(y1 - y0)), sy = y0 < y1 ? 1 : -1;
    i16 err = (i16)(dx + dy), e2;
    for (;;) {
        set_pixel(x0, y0);
        if (x0 == x1 && y0 == y1)
            break;
        e2 = (i16)(2 * err);
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

static void circle(i16 cx, i16 cy, i16 r)
{
    i16 x = r, y = 0, err = (i16)(1 - r);
    while (x >= y) {
        set_pixel((i16)(cx + x), (i16)(cy + y));
        set_pixel((i16)(cx + y), (i16)(cy + x));
        set_pixel((i16)(cx - y), (i16)(cy + x));
        set_pixel((i16)(cx - x), (i16)(cy + y));
        set_pixel((i16)(cx - x), (i16)(cy - y));
        set_pixel((i16)(cx - y), (i16)(cy - x));
        set_pixel((i16)(cx + y), (i16)(cy - x));
        set_pixel((i16)(cx + x), (i16)(cy - y));
        y++;
        if (err < 0)
            err += (i16)(2 * y + 1);
        else {
            x--;
            err += (i16)(2 * (y - x) + 1);
        }
    }
}

static void fill_rect(i16 x, i16 y, i16 w, i16 h)
{
    i16 i, j;
    for (j = y; j < y + h; j++)
        for (i = x; i < x + w; i++)
            set_pixel(i, j);
}

/* Columns of 5x7 glyphs, bit 0 at the top. */
static code const u8 font[][5] = {
    {0x7F, 0x09, 0x09, 0x09, 0x06}, /* P */
    {0x3E, 0x41, 0x41, 0x41, 0x3E}, /* O */
    {0x7F, 0x40, 0x40, 0x40, 0x40}, /* L */
    {0x7F, 0x49, 0x49, 0x49, 0x41}, /* E */
};

static i16 draw_glyph(i16 x, i16 y, u16 index)
{
    u16 col, row;
    for (col = 0; col < 5; col++)
        for (row = 0; row < 7; row++)
            if (font[index][col] & (1 << row))
                set_pixel((i16)(x + col), (i16)(y + row));
    return (i16)(x + 6);
}

static u16 rgb565(u8 r, u8 g, u8 b)
{
    return (u16)(((r & 0xF8) << 8) | ((g & 0xFC) << 3) | (b >> 3));
}

static u8 blend(u8 fg, u8 bg, u8 alpha)
{
    u16 sum = (u16)((u16)fg * alpha + (u16)bg * (u8)(255 - alpha) + 127);
    return (u8)(sum / 255);
}

static void dump(void)
{
    i16 x, y;
    for (y = 0; y < HEIGHT; y++) {
        for (x = 0; x < WIDTH; x++)
            put_char(get_pixel(x, y) ? '#' : '.');
        put_char('\n');
    }
}

int main(void)
{
    i16 x;
    u16 count = 0, i;

    line(0, 0, 47, 19);
    line(47, 0, 0, 19);
    line(2, 18, 10, 2);
    line(45, 3, 30, 3);
    circle(24, 10, 8);
    circle(44, 16, 6);
    fill_rect(1, 1, 4, 3);
    dump();
    for (i = 0; i < sizeof fb; i++) {
        u8 b = fb[i];
        while (b) {
            count += b & 1;
            b >>= 1;
        }
    }
    show("pixels", (i16)count);

    for (i = 0; i < sizeof fb; i++)
        fb[i] = 0;
    x = 2;
    x = draw_glyph(x, 1, 0);
    x = draw_glyph(x, 1, 1);
    x = draw_glyph(x, 1, 2);
    x = draw_glyph(x, 1, 3);
    for (i = 0; i < 9; i++) {
        u16 col;
        for (col = 0; col < 26; col++)
            put_char(get_pixel((i16)col, (i16)i) ? '@' : ' ');
        put_char('|');
        put_char('\n');
    }
    show_hex("rgb565 white", rgb565(255, 255, 255));
    show_hex("rgb565 orange", rgb565(255, 165, 0));
    show_hex("rgb565 teal", rgb565(0, 128, 128));
    show("blend 200 over 50 at 128", blend(200, 50, 128));
    show("blend 255 over 0 at 255", blend(255, 0, 255));
    show("blend 255 over 0 at 1", blend(255, 0, 1));
    return 0;
}
