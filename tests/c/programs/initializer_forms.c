/* C90 initializers as libraries write them: brace elision in nested arrays and structures, partial initialization with zero fill, char arrays from strings (exact size without the null, larger with zero fill, sized by the string), arrays of string pointers, unions initialized by their first member, static locals, automatic aggregates and scalars from expressions. models: all */
/* Every object is printed element by element, including the zero-filled tails. */
#include "xa_test.h"

/* Defines objects with many shapes of initializer and prints their contents so that each stored
   value and each zero-filled remainder can be compared. Static tables are set before main runs,
   while main's own aggregates and scalars are computed on entry. Two helpers print rows of numbers
   and character arrays by length, and counter shows a static local keeping its value between
   calls. */
struct config {
    const char *name;
    i16 limits[3];
    struct {
        char unit;
        u16 scale;
    } fmt;
    i32 timeout;
};

union number {
    i16 as_int;
    char as_bytes[2];
};

/* Without inner braces the values fill row by row, so the last row becomes 9 0 0 0. */
static i16 matrix[3][4] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
/* Each inner brace starts a new row and the rest of that row is zero: 1 0 0 0, then 5 6 0 0, then
   9 10 11 0. */
static i16 braced[3][4] = {{1}, {5, 6}, {9, 10, 11}};
/* The five letters fill the array and leave no terminator, so it must be printed by length, not as
   a string. */
static char exact[5] = "hello";
static char padded[8] = "hi";
static char sized[] = "sized";
static const char *const names[] = {"zero", "one", "two", "", "four"};
static struct config configs[] = {
    {"uart", {1, 2, 3}, {'b', 9600}, 1000L},
    {"spi", {4}, {'k'}, 50000L},
    {"i2c"},
    {"adc", {7, 8, 9}, {'v', 3300}, 12345678L},
};
/* The flat values run through the nested members in order: seven complete the first element, and
   "pwm", 4, 5 begin the second, whose remaining members are zero. */
static struct config elided[2] = {"dac", 1, 2, 3, 'm', 5000, -1L, "pwm", 4, 5};
static union number num = {0x4142};
static struct config *never_used_pointer;
static i32 longs[5] = {-1L, 65536L};
static u16 hexes[] = {0xFFFF, 0x8000, 0x7FFF, 0};
static const i16 table_of_tables[2][2][3] = {{{1, 2, 3}, {4, 5, 6}}, {{7, 8, 9}, {10, 11, 12}}};

/* The count has already dropped when the separator is chosen, so the last number is followed by a
   newline. A count of zero prints nothing at all. */
static void print_row(const i16 *p, u16 n)
{
    while (n--) {
        print_i16(*p++);
        put_char(n ? ' ' : '\n');
    }
}

/* Prints exactly n characters and shows zeros as dots, which makes the fill visible: padded
   appears as "hi......". */
static void print_chars(const char *p, u16 n)
{
    while (n--) {
        if (*p)
            put_char(*p);
        else
            put_char('.');
        p++;
    }
    put_char('\n');
}

static i16 counter(void)
{
    static i16 calls = 100;
    static const i16 steps[3] = {1, 10, 100};
    /* The old value picks the step. Starting from 100, the remainders 1, 2 and 0 add 10, 100 and
       1, so three calls return 110, 210 and 211. */
    calls += steps[calls % 3];
    return calls;
}

int main(void)
{
    u16 i;
    i16 base = 5;
    i16 local_array[5] = {1, 2};
    i16 computed[3];
    struct config local = {"local", {-1, -2, -3}, {'z', 1}, -5L};
    char local_text[6] = "ab";
    /* Each initializer may use the variables declared before it: x is 15, y is 14 and z takes the
       larger, 15. */
    i16 x = base * 3, y = x - 1, z = (x > y) ? x : y;
    /* The cast comes before the multiplication because 150000 would overflow a 16-bit int. */
    i32 big = (i32)x * 10000;

    computed[0] = base;
    computed[1] = base * base;
    computed[2] = computed[1] - 1;

    for (i = 0; i < 3; i++)
        print_row(matrix[i], 4);
    for (i = 0; i < 3; i++)
        print_row(braced[i], 4);
    print_chars(exact, sizeof exact);
    print_chars(padded, sizeof padded);
    print_chars(sized, sizeof sized);
    show("sizeof sized", (i16)sizeof sized);
    for (i = 0; i < sizeof names / sizeof names[0]; i++) {
        print_str(names[i]);
        put_char(';');
    }
    put_char('\n');
    show("configs", (i16)(sizeof configs / sizeof configs[0]));
    for (i = 0; i < sizeof configs / sizeof configs[0]; i++) {
        print_str(configs[i].name);
        put_char(' ');
        /* print_row ends the line itself, so the unit, scale and timeout appear on the next one. */
        print_row(configs[i].limits, 3);
        put_char(' ');
        /* "i2c" has no unit given, so its zero is printed as a dash. */
        put_char(configs[i].fmt.unit ? configs[i].fmt.unit : '-');
        put_char(' ');
        print_u16(configs[i].fmt.scale);
        put_char(' ');
        /* A 32-bit value is printed as two 16-bit halves, high half first; 50000 appears as
           0000C350. */
        print_hex16((u16)(configs[i].timeout >> 16));
        print_hex16((u16)configs[i].timeout);
        put_char('\n');
    }
    for (i = 0; i < 2; i++) {
        print_str(elided[i].name);
        put_char(' ');
        print_row(elided[i].limits, 3);
        show("  unit", elided[i].fmt.unit);
        show("  scale", (i16)elided[i].fmt.scale);
        show("  timeout", (i16)elided[i].timeout);
    }
    show_hex("union", (u16)num.as_int);
    /* Byte order decides which half of 0x4142 comes first, so both are accepted. */
    show("union byte", num.as_bytes[0] == 0x42 || num.as_bytes[0] == 0x41);
    show("never used", never_used_pointer == 0);
    for (i = 0; i < 5; i++) {
        print_hex16((u16)(longs[i] >> 16));
        print_hex16((u16)longs[i]);
        put_char(' ');
    }
    put_char('\n');
    for (i = 0; i < sizeof hexes / sizeof hexes[0]; i++) {
        print_hex16(hexes[i]);
        put_char(' ');
    }
    put_char('\n');
    /* Six elements from here cover both rows of the second plane, 7 to 12. */
    print_row(&table_of_tables[1][0][0], 6);
    show("table [0][1][2]", table_of_tables[0][1][2]);

    print_row(local_array, 5);
    print_row(computed, 3);
    print_str(local.name);
    put_char(' ');
    print_row(local.limits, 3);
    show("local unit", local.fmt.unit);
    show("local timeout", (i16)local.timeout);
    print_chars(local_text, sizeof local_text);
    show("x", x);
    show("y", y);
    show("z", z);
    show("big / 7", (i16)(big / 7));
    show("counter", counter());
    show("counter", counter());
    show("counter", counter());
    return 0;
}
