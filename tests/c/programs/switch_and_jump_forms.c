/* Switches on long, unsigned long, char, unsigned char and int selectors with dense, sparse and negative case values, default first, in the middle and absent, fall-through from case to case, a switch inside a loop where continue and break mean different statements, goto into and out of loops, labels on empty statements, and break and continue in nested do-while loops. models: all */
#include "xa_test.h"

static i16 on_long(i32 v)
{
    switch (v) {
    case -2147483647L - 1:
        return 1;
    case -70000L:
        return 2;
    case -1L:
        return 3;
    case 0L:
        return 4;
    case 65535L:
        return 5;
    case 65536L:
        return 6;
    case 0x10001L:
        return 7;
    case 0x7FFFFFFFL:
        return 8;
    default:
        return 0;
    }
}

static i16 on_long_dense(i32 v)
{
    i16 r = 100;
    switch (v) {
    case 65534L: r += 1;
    case 65535L: r += 2;
    case 65536L: r += 4;
        break;
    case 65537L: r += 8;
    default: r += 16;
    case 65538L: r += 32;
        break;
    case 65539L: r -= 1;
    }
    return r;
}

static i16 on_unsigned_long(u32 v)
{
    switch (v) {
    case 0xFFFFFFFFUL: return 1;
    case 0x80000000UL: return 2;
    case 0x7FFFFFFFUL: return 3;
    case 0x0000FFFFUL: return 4;
    case 0xFFFF0000UL: return 5;
    case 1UL: return 6;
    }
    return 0;
}

static i16 on_signed_char(signed char c)
{
    switch (c) {
    default:
        return 0;
    case -128: return 1;
    case -1: return 2;
    case 0: return 3;
    case 127: return 4;
    case 'A': return 5;
    }
}

static i16 on_unsigned_char(unsigned char c)
{
    switch (c) {
    case 255: return 1;
    case 128: return 2;
    case 0: return 3;
    case 1: case 2: case 3: case 4: case 5: case 6: return 4;
    default: return 9;
    }
}

static i16 on_int_negative(i16 v)
{
    switch (v) {
    case -32767 - 1: return 1;
    case -300: return 2;
    case -3: case -2: return 3;
    case -1: return 4;
    case 0: return 5;
    case 1: return 6;
    case 32767: return 7;
    }
    return 0;
}

/* Only the cases of the dense table near 0 are near each other: a jump table needs the
   range test of both ends. */
static i16 on_int_dense(i16 v)
{
    switch (v) {
    case -4: return 14;
    case -3: return 13;
    case -2: return 12;
    case -1: return 11;
    case 0: return 10;
    case 1: return 21;
    case 2: return 22;
    case 3: return 23;
    case 4: return 24;
    case 5: return 25;
    case 6: return 26;
    default: return 99;
    }
}

static i16 on_char_expression(char *s)
{
    i16 digits = 0, letters = 0, other = 0;
    while (*s) {
        switch (*s++) {
        case '0': case '1': case '2': case '3': case '4':
        case '5': case '6': case '7': case '8': case '9':
            digits++;
            continue;
        case ' ':
            break;
        case 'a': case 'b': case 'c':
            letters++;
            /* falls through */
        default:
            other++;
        }
        other += 100;
    }
    return (i16)(digits + letters * 10 + other * 1);
}

static void switch_tables(void)
{
    static const i32 longs[] = { -2147483647L - 1, -70000L, -1L, 0L, 65535L, 65536L, 0x10001L, 0x7FFFFFFFL, 1L, -65536L, 0x1FFFFL };
    static const u32 ulongs[] = { 0xFFFFFFFFUL, 0x80000000UL, 0x7FFFFFFFUL, 0xFFFFUL, 0xFFFF0000UL, 1UL, 0UL, 0x10000UL };
    static const signed char schars[] = { -128, -1, 0, 127, 'A', 1, -127 };
    static const unsigned char uchars[] = { 255, 128, 0, 1, 6, 7, 127 };
    static const i16 ints[] = { -32767 - 1, -300, -3, -2, -1, 0, 1, 32767, -4, 2, 300 };
    i16 n;
    print_str("long:");
    for (n = 0; n < 11; n++) {
        put_char(' ');
        print_i16(on_long(longs[n]));
    }
    print_str("\nlong dense:");
    for (n = 0; n < 8; n++) {
        put_char(' ');
        print_i16(on_long_dense(65533L + n));
    }
    print_str("\nunsigned long:");
    for (n = 0; n < 8; n++) {
        put_char(' ');
        print_i16(on_unsigned_long(ulongs[n]));
    }
    print_str("\nsigned char:");
    for (n = 0; n < 7; n++) {
        put_char(' ');
        print_i16(on_signed_char(schars[n]));
    }
    print_str("\nunsigned char:");
    for (n = 0; n < 7; n++) {
        put_char(' ');
        print_i16(on_unsigned_char(uchars[n]));
    }
    print_str("\nint:");
    for (n = 0; n < 11; n++) {
        put_char(' ');
        print_i16(on_int_negative(ints[n]));
    }
    print_str("\nint dense:");
    for (n = -6; n < 9; n++) {
        put_char(' ');
        print_i16(on_int_dense(n));
    }
    put_char('\n');
    show("characters", on_char_expression("ab 12x c9"));
}

static void gotos(void)
{
    i16 i = 0, j, n = 0;
    i32 l = 0L;
    goto inside;
    for (i = 0; i < 5; i++) {
        n += 100;
    inside:
        n++;
    }
    show("goto into for", n);
    n = 0;
    for (i = 0; i < 10; i++)
        for (j = 0; j < 10; j++) {
            if (i * j == 42)
                goto found;
            n++;
        }
found:
    show("goto out", (i16)(i * 1000 + j * 100 + n));
    i = 0;
again:
    l += 70000L;
    if (++i < 4)
        goto again;
    show_i32("backward goto", l);
    i = 3;
    if (i)
        goto skip;
    i = 99;
skip:;
    show("skip", i);
    n = 0;
    i = 0;
    while (i < 3) {
        goto body;
    never:
        n += 1000;
    body:
        n += 10;
        i++;
        if (i == 5)
            goto never;
    }
    show("goto in while", n);
}

static void nested_loops(void)
{
    i16 i, j, n = 0, m = 0;
    i = 0;
    do {
        j = 0;
        do {
            j++;
            if (j == 2)
                continue;
            if (j == 5)
                break;
            n += j;
        } while (j < 8);
        i++;
        if (i == 2)
            continue;
        m += j;
    } while (i < 4);
    show("do do", (i16)(n * 100 + m));
    n = 0;
    for (i = 0; i < 6; i++) {
        switch (i) {
        case 1:
            continue;
        case 2:
            break;
        case 4:
            goto out_of_loop;
        default:
            n += 10;
        }
        n++;
    }
out_of_loop:
    show("switch in for", (i16)(n * 10 + i));
    n = 0;
    for (i = 0; i < 3; i++) {
        j = 0;
        while (1) {
            if (++j > i + 2)
                break;
            switch (j & 1) {
            case 0:
                for (m = 0; m < 3; m++) {
                    if (m == 1)
                        break;
                    n += 1000;
                }
                continue;
            }
            n++;
        }
    }
    show("while switch for", n);
}

int main(void)
{
    switch_tables();
    gotos();
    nested_loops();
    return 0;
}
