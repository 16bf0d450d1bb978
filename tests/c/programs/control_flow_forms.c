/* Control flow as test suites write it: Duff's device, switches that are dense, sparse, negative, on long and on char values, nested and falling through, goto loops and exits from nested loops, continue in do-while, comma expressions in for, recursion (Ackermann, Hanoi, mutual recursion) and early returns. models: all */
/* Each construct leaves a trace or a count that is printed. */
#include "xa_test.h"

/* Drives small functions, each built around one form of control flow, with inputs picked to reach
   their different paths, and prints what they return. Most of them depend only on their arguments;
   hanoi instead adds to the file-scope moves, trace and trace_len, so main reads those after the
   call and ends the trace itself. The loops at the end of main are written in place and gather
   their results in sum or i. */
static void duff_copy(char *to, const char *from, i16 count)
{
    /* Rounds up so that a partial first pass counts as one. For count 20, n is 3: the switch
       enters at case 4 and copies 4, then two full passes copy 16. */
    i16 n = (count + 7) / 8;
    /* Zero must leave here, since count % 8 would be 0 and case 0 would copy eight characters
       before n is tested. */
    if (count <= 0)
        return;
    switch (count % 8) {
    case 0: do { *to++ = *from++;
    case 7:      *to++ = *from++;
    case 6:      *to++ = *from++;
    case 5:      *to++ = *from++;
    case 4:      *to++ = *from++;
    case 3:      *to++ = *from++;
    case 2:      *to++ = *from++;
    case 1:      *to++ = *from++;
            } while (--n > 0);
    }
}

static i16 dense(i16 v)
{
    switch (v) {
    case 0: return 100;
    case 1: return 101;
    case 2: return 102;
    case 3: return 103;
    case 4: return 104;
    case 5: return 105;
    case 6: return 106;
    case 7: return 107;
    case 8: return 108;
    case 9: return 109;
    default: return -1;
    }
}

/* The labels span the whole i16 range, both limits included; values between them, such as -999 or
   301, fall out of the switch and give 0. */
static i16 sparse(i16 v)
{
    switch (v) {
    case -32768: return 1;
    case -1000: return 2;
    case -1: return 3;
    case 0: return 4;
    case 7: return 5;
    case 300: return 6;
    case 4096: return 7;
    case 32767: return 8;
    }
    return 0;
}

/* Several labels share their low 16 bits: 0, 65536 and -65536 all end in 0x0000, and 1 and 65537
   in 0x0001. Only a comparison that includes the upper half tells them apart. */
static i16 on_long(i32 v)
{
    switch (v) {
    case 0L: return 1;
    case 65536L: return 2;
    case -65536L: return 3;
    case 0x7FFFFFFFL: return 4;
    case 1L: return 5;
    case 65537L: return 6;
    default: return 0;
    }
}

static i16 classify_char(char c)
{
    switch (c) {
    case 'a': case 'e': case 'i': case 'o': case 'u':
        return 1;
    case ' ': case '\t': case '\n':
        return 2;
    case '0': case '1': case '2': case '3': case '4':
    case '5': case '6': case '7': case '8': case '9':
        return 3;
    default:
        /* Vowels were taken by the first case group, so a lower-case letter that gets here is a
           consonant. */
        if (c >= 'a' && c <= 'z')
            return 4;
        return 5;
    }
}

/* Missing breaks are intended: 1 gives 111, 2 gives 110 and 3 gives 100, while 4 runs on into
   default and gives 1004. */
static i16 fallthrough(i16 v)
{
    i16 r = 0;
    switch (v) {
    case 1:
        r += 1;
    case 2:
        r += 10;
    case 3:
        r += 100;
        break;
    case 4:
        r = 4;
    default:
        r += 1000;
    }
    return r;
}

static i16 nested(i16 a, i16 b)
{
    switch (a) {
    case 1:
        switch (b) {
        case 1: return 11;
        case 2: return 12;
        }
        return 10;
    case 2:
        switch (b) {
        default: return 20;
        /* This break leaves only the inner switch, so control goes on to return 21. */
        case 1: break;
        }
        return 21;
    }
    return 0;
}

/* Each call lowers m, or keeps m and lowers n, so the recursion ends; the inner call must finish
   before the outer one can start. ackermann(2, 3) is 9. */
static u16 ackermann(u16 m, u16 n)
{
    if (m == 0)
        return n + 1;
    if (n == 0)
        return ackermann(m - 1, 1);
    return ackermann(m - 1, ackermann(m, n - 1));
}

static u16 moves;
static char trace[40];
static u16 trace_len;

/* Moves n - 1 discs out of the way, records one move, then brings them back on top, which makes
   2^n - 1 moves, or 15 for n = 4. */
static void hanoi(i16 n, char from, char to, char via)
{
    if (n == 0)
        return;
    hanoi(n - 1, from, via, to);
    moves++;
    /* Each entry takes three characters and one must stay free for the terminator. Thirteen moves
       fill 39 of the 40; later ones are still counted in moves but not recorded. */
    if (trace_len < sizeof trace - 3) {
        trace[trace_len++] = from;
        trace[trace_len++] = to;
        trace[trace_len++] = ' ';
    }
    hanoi(n - 1, via, to, from);
}

/* Declared ahead because is_even and is_odd call each other; each step lowers n by one until 0
   decides the answer. */
static i16 is_odd(u16 n);
static i16 is_even(u16 n) { return n == 0 ? 1 : is_odd(n - 1); }
static i16 is_odd(u16 n) { return n == 0 ? 0 : is_even(n - 1); }

/* Finds the first pair (i, j) with i * j == target by leaving both loops with goto. */
static i16 find_pair(i16 target)
{
    i16 i, j;
    /* Starting j at i skips mirrored pairs. 91 is found as 7 * 13 and returns 713; 97 has no
       factors in range and gives -1. */
    for (i = 1; i < 20; i++)
        for (j = i; j < 20; j++)
            if (i * j == target)
                goto found;
    return -1;
found:
    return (i16)(i * 100 + j);
}

static i16 gcd_goto(i16 a, i16 b)
{
again:
    if (b == 0)
        return a;
    {
        /* The remainder needs the old a, so it is saved before a is overwritten. 1071 and 462 go
           through 147 and 21 to a result of 21. */
        i16 t = (i16)(a % b);
        a = b;
        b = t;
    }
    goto again;
}

int main(void)
{
    char buf[24];
    static const char src[] = "Duff's device copies!!";
    i16 i, j, sum;
    i16 n;
    static const i16 sparse_probes[] = {-32768, -1000, -999, -1, 0, 1, 7, 300, 301, 4096, 32767};
    static const i32 long_probes[] = {0L, 1L, 65536L, 65537L, -65536L, 0x7FFFFFFFL, 2L, -1L};
    static const char text[] = "a b9z\tQ";

    for (n = 0; n <= 22; n += 5) {
        for (i = 0; i < 24; i++)
            buf[i] = '.';
        duff_copy(buf, src, n);
        /* Ends the string after the dots, which show where the copy stopped. */
        buf[23] = 0;
        print_str(buf);
        put_char('\n');
    }
    for (i = -1; i <= 10; i++) {
        print_i16(dense(i));
        put_char(' ');
    }
    put_char('\n');
    for (i = 0; i < (i16)(sizeof sparse_probes / sizeof sparse_probes[0]); i++)
        print_i16(sparse(sparse_probes[i]));
    put_char('\n');
    for (i = 0; i < (i16)(sizeof long_probes / sizeof long_probes[0]); i++)
        print_i16(on_long(long_probes[i]));
    put_char('\n');
    for (i = 0; text[i]; i++)
        print_i16(classify_char(text[i]));
    put_char('\n');
    for (i = 0; i <= 5; i++) {
        print_i16(fallthrough(i));
        put_char(' ');
    }
    put_char('\n');
    for (i = 0; i <= 2; i++)
        for (j = 0; j <= 2; j++) {
            print_i16(nested(i, j));
            put_char(' ');
        }
    put_char('\n');

    show_u("ackermann(2,3)", ackermann(2, 3));
    show_u("ackermann(3,3)", ackermann(3, 3));
    hanoi(4, 'A', 'C', 'B');
    show_u("hanoi moves", moves);
    trace[trace_len] = 0;
    print_str(trace);
    put_char('\n');
    show("even 25", is_even(25));
    show("odd 25", is_odd(25));
    show("pair 91", find_pair(91));
    show("pair 97", find_pair(97));
    show("gcd", gcd_goto(1071, 462));

    sum = 0;
    i = 0;
    do {
        i++;
        /* continue in a do-while jumps to the i < 10 test, not to the top, so i must be raised
           before it. The sum leaves out 3, 6 and 9 and is 37. */
        if (i % 3 == 0)
            continue;
        sum += i;
    } while (i < 10);
    show("do continue", sum);
    /* The two indexes close in and stop when both are 5: 0 + 9 + 16 + 21 + 24 gives 70. */
    for (i = 0, j = 10, sum = 0; i < j; i++, j--)
        sum += (i16)(i * j);
    show("comma for", sum);
    sum = 0;
    for (i = 0; i < 5; i++) {
        for (j = 0; j < 5; j++) {
            /* break ends only the inner loop, and continue below skips pairs of unequal parity, so
               the sum covers j <= i with i + j even: 243. */
            if (j > i)
                break;
            if ((i + j) % 2)
                continue;
            sum += (i16)(i * 10 + j);
        }
    }
    show("break continue", sum);
    i = 0;
    while (1) {
        /* i is raised before the test, so the loop leaves with 1001. */
        if (++i > 1000)
            break;
    }
    show("while break", i);
    return 0;
}
