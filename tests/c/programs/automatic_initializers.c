/* models: all */
/* Automatic arrays and structures whose initial values are known only when the code runs:
   addresses of locals, values of variables, expressions and calls take their places after the
   constant parts are copied in (no copy when they fill the whole object). */
#include "xa_test.h"

struct pt { i16 x; char c; i32 l; };
struct flags { unsigned a : 3; unsigned b : 5; i16 n; };
typedef i16 (*op)(i16);

i16 gv = 3;

static i16 twice(i16 v) { return (i16)(v * 2); }
static i16 inc(i16 v) { return (i16)(v + 1); }

/* Leaves its bytes in the frame the next call takes over. */
static i16 dirty_frame(void)
{
    char junk[40];
    i16 i;
    for (i = 0; i < 40; i++)
        junk[i] = (char)(0x55 + i);
    return junk[39];
}

/* Only values known at run time: where they fill the whole object no copy is needed, but the
   elements they leave out are zeros still, in a frame that held other bytes before. */
static i16 run_time_values_only(i16 x)
{
    char ch = (char)('a' + x);
    i16 listed[2] = { x, inc(x) };
    i16 short_list[5] = { x, inc(x) };
    char text[6] = { ch, ch };
    struct pt whole = { x, ch, x * 1000L };
    return listed[0] + listed[1] * 10 + short_list[0] * 100 + short_list[1] +
           (short_list[2] | short_list[3] | short_list[4]) * 1000 + (text[2] | text[5]) * 1000 +
           (text[1] - 'a') * 10 + whole.x + (whole.c - 'a') + (i16)(whole.l / 1000L);
}

/* Pointers to locals, and pointers to those. */
static i16 addresses(void)
{
    i16 a = 0;
    i16 *b[2] = { &a, &a };
    i16 **pp[2] = { &b[0], &b[1] };
    **pp[1] = 9;
    return (i16)(b[1] != 0) + a;
}

/* More values known at run time than registers hold them: they wait on the stack top for
   their stores, which take them off in turn. Addresses of locals are as wide as the data
   pointers of the model. */
static i16 many_addresses(void)
{
    i32 v = 7;
    i32 *p = &v;
    i32 **pp[2][4] = { { &p, 0, &p, &p }, { 0, &p, &p, 0 } };
    i32 *ps[8] = { &v, &v, &v, &v, &v, &v, &v, &v };
    **pp[1][2] += 1;
    *ps[7] += 10;
    return (i16)(**pp[0][0] + *ps[0] + (pp[1][0] == 0) + (pp[1][3] == 0));
}

static i16 many_values(i16 n)
{
    i32 big = 100000L;
    i32 longs[6] = { big, big + n, n, twice(n), big - n, n * 2L };
    i16 ints[9] = { n, inc(n), twice(n), n + 1, n + 2, n + 3, n + 4, twice(inc(n)), gv };
    return (i16)(longs[0] - longs[4] + longs[1] - longs[5] - longs[2] - longs[3] - 100000L) +
           ints[0] + ints[1] + ints[2] + ints[3] + ints[4] + ints[5] + ints[6] + ints[7] + ints[8];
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
    show("many addresses", many_addresses());
    show("many values", many_values(5));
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
    show("dirty", dirty_frame());
    show("run-time values", run_time_values_only(2));
    odd_lengths();
    return 0;
}
