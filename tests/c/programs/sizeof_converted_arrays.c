/* sizeof of a sum or difference with an array, of a comma or conditional expression whose result is an array or a string: the array has become the address of its first element, so the size is that pointer's, near or far as the memory model and the array's space make it; an array named alone, in parentheses, through *& or as an element or member keeps its own size. models: all */
#include "xa_test.h"

typedef i16 row_t[4];

struct holder {
    char text[9];
    i32 values[3];
};

static i16 ints[5] = { 1, 2, 3, 4, 5 };
static char chars[7] = "abcdef";
static xdata char far_chars[11];
static code const char table[13] = "in code";
static i16 grid[3][4];
static row_t named = { 40, 41, 42, 43 };
static struct holder held;
static struct holder *held_at = &held;
static char probe[sizeof(ints + 0)];   /* in a constant expression too */

static void flag(const char *label, i16 ok)
{
    print_str(label);
    print_str(ok ? " ok\n" : " WRONG\n");
}

static void converted_values(void)
{
    i16 local[6];
    i16 k = 1;
    flag("sum", sizeof(ints + 1) == sizeof(&ints[0]));
    flag("sum left", sizeof(k + ints) == sizeof(&ints[0]));
    flag("difference", sizeof(chars - 0) == sizeof(&chars[0]));
    flag("local", sizeof(local + k) == sizeof(&local[0]));
    flag("xdata", sizeof(far_chars + 2) == sizeof(&far_chars[0]));
    flag("code", sizeof(table + 2) == sizeof(&table[0]));
    flag("rows", sizeof(grid + 1) == sizeof(&grid[0]));
    flag("row", sizeof(grid[1] + 1) == sizeof(&grid[1][0]));
    flag("typedef", sizeof(named + 1) == sizeof(&named[0]));
    flag("member", sizeof(held.text + 1) == sizeof(&held.text[0]));
    flag("member through", sizeof(held_at->values + 1) == sizeof(&held_at->values[0]));
    flag("comma", sizeof(k, ints) == sizeof(&ints[0]));
    flag("comma chars", sizeof(k, chars) == sizeof(&chars[0]));
    flag("comma string", sizeof(k, "eight ch") == sizeof(&chars[0]));
    flag("conditional", sizeof(k ? ints : local) == sizeof(&ints[0]));
    flag("conditional xdata", sizeof(k ? far_chars : far_chars) == sizeof(&far_chars[0]));
    flag("constant", sizeof probe == sizeof(&ints[0]));
}

static void arrays_kept(void)
{
    i16 local[6];
    flag("named", sizeof ints == 5 * sizeof(i16));
    flag("parenthesized", sizeof(local) == 6 * sizeof(i16));
    flag("through *&", sizeof(*&chars) == 7);
    flag("row of grid", sizeof(*(grid + 1)) == 4 * sizeof(i16));
    flag("element row", sizeof grid[2] == 4 * sizeof(i16));
    flag("member array", sizeof held_at->text == 9);
    flag("string", sizeof "eight ch" == 9);
    flag("code table", sizeof table == 13);
}

int main(void)
{
    converted_values();
    arrays_kept();
    show("value", (i16)(*(ints + 1) + (1, chars)[2] + (held_at ? named : ints)[0]));
    return 0;
}
