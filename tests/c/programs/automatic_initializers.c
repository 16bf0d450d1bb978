/* models: all */
/* Automatic arrays and structures whose initial values are known only when the code runs:
   addresses of locals, values of variables, expressions and calls take their places after the
   constant parts are copied in. */
#include "xa_test.h"

struct pt { i16 x; char c; i32 l; };
struct flags { unsigned a : 3; unsigned b : 5; i16 n; };
typedef i16 (*op)(i16);

i16 gv = 3;

static i16 twice(i16 v) { return (i16)(v * 2); }
static i16 inc(i16 v) { return (i16)(v + 1); }

/* Pointers to locals, and pointers to those. */
static i16 addresses(void)
{
    i16 a = 0;
    i16 *b[2] = { &a, &a };
    i16 **pp[2] = { &b[0], &b[1] };
    **pp[1] = 9;
    return (i16)(b[1] != 0) + a;
}

/* Arrays of an odd number of bytes start at odd frame addresses, and their constant images
   may too: the copy must not move words. The bytes are summed with their places. */
static i16 weigh(const unsigned char *p, i16 n)
{
    i16 s = 0;
    while (n-- > 0)
        s = (i16)(s * 3 + *p++);
    return s;
}

static void odd_lengths(void)
{
    char c1 = 9;
    unsigned char grid[3][3] = { { 0x7F, 255, 255 }, { 0x7F, 255, 254 }, { 0x7E, 253, 252 } };
    unsigned char three[3] = { 0x7F, 255, 251 };
    char c2 = 7;
    unsigned char one[1] = { 42 };
    char five[5] = "abcd";
    char seven[] = "abcdef";
    unsigned char many[17] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17 };
    show("odd grid", weigh(&grid[0][0], 9));
    show("odd grid[2][1]", grid[2][1]);
    show("odd three", weigh(three, 3));
    show("odd one", one[0]);
    show("odd five", weigh((unsigned char *)five, 5));
    show("odd seven", weigh((unsigned char *)seven, 7));
    show("odd many", weigh(many, 17));
    show("odd neighbours", c1 + c2);
}

int main(void)
{
    i16 a = 1;
    char ch = 'q';
    i16 *ptrs[3] = { &a, 0, &gv };
    i16 vals[4] = { gv, a + 1, 7, twice(gv) };
    i16 calls[3] = { twice(a), inc(a), twice(inc(a)) };
    op ops[2] = { twice, inc };
    i32 longs[2] = { a, twice(a) * 1000L };
    struct pt p = { a + 10, ch, 70000L };
    struct pt ps[2] = { { 1, 'x', 2 }, { gv, ch, a } };
    struct flags f = { 5, gv, a - 3 };
    i16 grid[2][2] = { { a, 2 }, { 3, gv + a } };
    char text[4] = { ch, 'b', 0, 0 };
    show("addresses", addresses());
    show("ptrs", *ptrs[0] + (ptrs[1] == 0) + *ptrs[2]);
    show("vals", vals[0] * 1000 + vals[1] * 100 + vals[2] * 10 + vals[3]);
    show("calls", calls[0] * 100 + calls[1] * 10 + calls[2]);
    show("ops", ops[0](5) + ops[1](5));
    show("longs", (i16)(longs[0] + longs[1] / 1000));
    show("p.x", p.x);
    put_char(p.c);
    put_char('\n');
    show("p.l", (i16)(p.l - 69000L));
    show("ps", ps[0].x + ps[1].x * 10 + (i16)ps[1].l * 100);
    put_char(ps[0].c);
    put_char(ps[1].c);
    put_char('\n');
    show("f.a", f.a);
    show("f.b", f.b);
    show("f.n", f.n);
    show("grid", grid[0][0] * 1000 + grid[0][1] * 100 + grid[1][0] * 10 + grid[1][1]);
    print_str(text);
    put_char('\n');
    odd_lengths();
    return 0;
}
