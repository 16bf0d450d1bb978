/* Side effects at sequence points: the comma operator's value and type, nested ?: chosen by longs, chars and pointers, && and || that skip calls and increments, increments and decrements of pointers, longs and chars inside conditions of if, while, for and do-while, and the values of those conditions kept in ints and longs. models: all */
#include "xa_test.h"

/* note() fills this and show_trace() prints and empties it, so every group of recorded calls needs
   its own show_trace(). The index wraps at 16, so a 17th note overwrites the first. */
static i16 trace[16];
static i16 traced;

static i16 note(i16 v)
{
    trace[traced & 15] = v;
    traced++;
    return v;
}

/* The trace holds only the low 15 bits, so 70000 is recorded as 4464, while the caller still gets
   the full long back. */
static i32 note_long(i32 v)
{
    note((i16)(v & 0x7FFF));
    return v;
}

static void show_trace(const char *label)
{
    i16 n;
    print_str(label);
    put_char(':');
    for (n = 0; n < traced && n < 16; n++) {
        put_char(' ');
        print_i16(trace[n]);
    }
    put_char('\n');
    traced = 0;
}

static void comma_values(void)
{
    i16 a = 1, b = 2;
    i32 l;
    char buf[4], *p = buf;
    /* Each comma is a sequence point: a becomes 2, b then becomes 4 from the new a, and l gets
       400000. */
    l = (a++, b += a, (i32)b * 100000L);
    show_i32("comma long", l);
    show("comma a b", (i16)(a * 10 + b));
    l = (note(1), note(2), note_long(70000L));
    show_i32("comma call", l);
    show_trace("comma order");
    *p++ = 'x', *p++ = 'y', *p++ = 'z', *p = 0;
    print_str(buf);
    put_char('\n');
    /* sizeof takes the type of the right operand, i32 here, and evaluates neither operand. */
    show("sizeof comma", (i16)sizeof(a, l));
    show("sizeof comma char", (i16)sizeof(b, buf[0]));
    /* Records 10, 209, 408 and 607, then stops when a is 8 and b is 6. */
    for (a = 0, b = 10; a < b; a += 2, b--)
        note((i16)(a * 100 + b));
    show_trace("for comma");
}

static const char *grade(i32 v)
{
    /* The tests run left to right, so each bound relies on the earlier ones having failed: 69999
       is "medium", 70000 is "large". */
    return v < 0L ? "negative" : v == 0L ? "zero" : v < 100L ? "small" : v < 70000L ? "medium" : "large";
}

static i16 pick(signed char c, unsigned char u, i32 l)
{
    return c < 0 ? (u > 200 ? (l ? 1 : 2) : 3) : (u ? (l > 65535L ? 4 : 5) : c ? 6 : 7);
}

static void nested_conditionals(void)
{
    static const i32 values[] = { -5L, 0L, 99L, 100L, 69999L, 70000L, 0x7FFFFFFFL };
    i16 n;
    i32 l = 65536L;
    char *s = "abc";
    i16 *np = 0;
    for (n = 0; n < 7; n++) {
        print_str(grade(values[n]));
        put_char(' ');
    }
    put_char('\n');
    /* Each call reaches a different arm and supplies one decimal digit, giving 1234; the next line
       gives 567. */
    show("pick", (i16)(pick(-1, 201, 1L) * 1000 + pick(-1, 201, 0L) * 100 + pick(-1, 3, 0L) * 10 + pick(1, 1, l)));
    show("pick2", (i16)(pick(1, 1, 65535L) * 100 + pick(1, 0, 0L) * 10 + pick(0, 0, 0L)));
    /* the arms are converted to the common type: unsigned long here */
    show_hex32("arm type", (u32)(l ? -1 : 0UL));
    /* -1 is converted to unsigned long before the comparison, so it is greater than 0 and this
       prints 1. */
    show("arm type sign", (i16)((l ? -1 : 0UL) > 0));
    show("pointer arm", (i16)*(np ? "no" : s + 1));
    /* only the chosen arm is evaluated */
    l = 5L;
    n = 0;
    l = n ? (note(1), l++) : (note(2), l--);
    show_i32("chosen arm", l);
    show_trace("arms");
}

static i16 g_calls;
static i16 counted(i16 v)
{
    g_calls++;
    return v;
}

static void short_circuits(void)
{
    i16 a = 0, b = 0, r;
    i32 l = 0L;
    char text[] = "ab";
    char *p = text;
    r = (a++ && b++);
    show("and skip", (i16)(r * 100 + a * 10 + b));
    r = (a++ || b++);
    show("or skip", (i16)(r * 100 + a * 10 + b));
    /* counted(1) is skipped, while 0, 2, 0 and 3 are passed in turn, so g_calls reaches 4 and 14
       is printed. */
    r = (counted(0) && counted(1)) || (counted(2) && counted(0)) || counted(3);
    show("chain", (i16)(r * 10 + g_calls));
    g_calls = 0;
    /* The first l++ yields 0 and the second yields 1, so the third is skipped: l is 2, r is 1. */
    r = l++ || l++ || l++;
    show_i32("long or", l * 10L + r);
    l = 65536L;
    r = l && (l = 0L, 1);
    show_i32("long and", l * 10L + r);
    /* The terminator stops the chain after three increments, so the fourth dereference, past the
       array, never happens. This prints 30. */
    r = *p++ && *p++ && *p++ && *p++;
    show("pointer and", (i16)((p - text) * 10 + r));
    p = text;
    r = !*p++ || !*p++ || !*p++ || !*p++;
    show("pointer or", (i16)((p - text) * 10 + r));
    /* a 32-bit operand whose low half is zero is still true */
    l = 0x10000L;
    show("long truth", (i16)((l && 1) + (l || 0) * 2 + !l * 4 + (!!l) * 8));
    l = 0x80000000L;
    show("long high truth", (i16)((l ? 1 : 0) + (l && l) * 2));
    a = 3;
    /* && binds tighter than ||, so the true left side skips a++ and a stays 10. */
    r = a > 2 && (a = 10) > 5 || a++;
    show("and or mix", (i16)(r * 100 + a));
}

static void increments_in_conditions(void)
{
    i32 l = -3L;
    u32 ul = 0xFFFFFFFEUL;
    i16 n = 0;
    unsigned char uc = 253;
    signed char sc = 126;
    static i16 values_down[] = { 4, 3, 2, 1, 0, 9 };
    i16 *p = values_down;
    i16 *q;
    /* The increment also happens on the failing test, so l ends at 1 after three passes. */
    while (l++)
        n++;
    show_i32("long while", l * 100L + n);
    n = 0;
    while (++ul)
        n++;
    show("ul while", n);
    show_hex32("ul end", ul);
    n = 0;
    /* uc wraps from 255 to 0 and is stepped once more by the failing test, ending at 1 with n at
       3. */
    while (uc++ != 0)
        n++;
    show("uc while", (i16)(n * 1000 + uc));
    n = 0;
    do
        n++;
    while (sc++ < 127 && n < 10);
    show("sc do", (i16)(n * 1000 + sc));
    n = 0;
    while (*p++)
        n++;
    show("pointer while", (i16)(n * 10 + (i16)(p - values_down)));
    q = &values_down[5];
    n = 0;
    while (--q >= values_down)
        n += *q;
    show("pointer down", (i16)(n + (q < values_down) * 100));
    n = 0;
    /* Ten passes, for 70000 down to 69991; the failing test still decrements, leaving 69989 for
       the if below. */
    for (l = 70000L; l-- > 69990L;)
        n++;
    show_i32("long for", l * 10L + n);
    n = 0;
    if (l-- == 69989L && --l == 69987L)
        n = 1;
    show_i32("long if", l * 10L + n);
    p = values_down;
    /* p moves to index 1, then 2, then back to 1, and each && completes the previous step first. */
    if (*++p == 3 && *p++ == 3 && *p-- == 2)
        n = (i16)(p - values_down);
    show("pointer if", n);
}

/* Conditions kept as values: 0 or 1 of type int, of every operand type */
static void condition_values(void)
{
    volatile i32 l = -70000L;
    volatile u32 ul = 70000UL;
    volatile unsigned char uc = 255;
    volatile signed char sc = -1;
    i32 sum;
    /* Each condition has its own bit, so all six true give 63. uc > sc holds because both promote
       to int, comparing 255 with -1. */
    sum = (l < 0L) + (l < -65536L) * 2 + (ul > 65535UL) * 4 + (uc > sc) * 8 + (sc < 0) * 16 + (l != (i32)ul) * 32;
    show_i32("flags", sum);
    /* The cast comes before the shift because a 16-bit int could not be shifted by 20. */
    sum = (i32)(l == -70000L) << 20;
    show_i32("flag shifted", sum);
    sum = -(ul >= 70000UL);
    show_i32("negated flag", sum);
}

int main(void)
{
    comma_values();
    nested_conditionals();
    short_circuits();
    increments_in_conditions();
    condition_values();
    return 0;
}
