/* Macros in the shapes C libraries use everywhere expand to valid C whose value is what their text says: assert with its void arms, ctype-style table and range tests, getc- and putc-style macros of ?: and the comma over a buffer's count and pointer, offsetof and container_of, the va_arg macros, do { } while (0) bodies under if and else, (void) casts of calls, and function-like macros whose arguments begin with an operator. models: all */
#include "xa_test.h"
#include "xa_stdarg.h"

/* assert, and its form with checking turned off */
static i16 failed_checks, last_failed_line;
static const char *last_failed_text;

/* Called from the failing arm of my_assert and my_assert_comma. It keeps a running count but only
   the latest text and line, so main, where the x == 6 and y > 0 checks fail, reports 2 failures
   and the text "y > 0". */
static void assert_failed(const char *text, i16 line)
{
    failed_checks++;
    last_failed_text = text;
    last_failed_line = line;
}

/* Both arms have type void, as ?: requires when one of them calls a void function. */
#define my_assert(e) ((e) ? (void)0 : assert_failed(#e, __LINE__))
#define my_assert_off(e) ((void)0)
/* assert_failed returns void and cannot be an operand of ||, so the comma supplies a 0 after the
   call. */
#define my_assert_comma(e) ((void)((e) || (assert_failed(#e, __LINE__), 0)))

/* ctype-style tests: a class table indexed by the character as an unsigned char, and range
   tests of ?: that evaluate their argument more than once */
#define C_DIGIT 0x01
#define C_UPPER 0x02
#define C_LOWER 0x04
#define C_SPACE 0x08
#define C_HEX 0x10
/* All zero until init_classes has run, so the table tests fail for every character before that.
   The tests mask the index with 0x7F, which keeps it inside the 128 entries. */
static unsigned char char_class[128];
#define my_isdigit(c) (char_class[(unsigned char)(c) & 0x7F] & C_DIGIT)
#define my_isalpha(c) (char_class[(unsigned char)(c) & 0x7F] & (C_UPPER | C_LOWER))
#define my_isxdigit(c) (char_class[(unsigned char)(c) & 0x7F] & C_HEX)
/* The unsigned comparison covers '\t' to '\r' in one test: characters below '\t' wrap to large
   values and fail. */
#define my_isspace(c) ((c) == ' ' || (unsigned)((c) - '\t') < 5u)
#define my_islower(c) ((c) >= 'a' && (c) <= 'z')
#define my_toupper(c) (my_islower(c) ? (c) - 'a' + 'A' : (c))
/* Meaningful only for characters that pass my_isxdigit: 'f' becomes 'F' - 'A' + 10 = 15. The
   argument is evaluated several times, so it must have no side effects. */
#define hex_value(c) (my_isdigit(c) ? (c) - '0' : my_toupper(c) - 'A' + 10)

static void init_classes(void)
{
    i16 c;
    for (c = 0; c < 128; c++) {
        unsigned char k = 0;
        if (c >= '0' && c <= '9')
            k |= C_DIGIT | C_HEX;
        if (c >= 'A' && c <= 'Z')
            k |= C_UPPER;
        if (c >= 'a' && c <= 'z')
            k |= C_LOWER;
        if ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))
            k |= C_HEX;
        if (c == ' ' || (c >= '\t' && c <= '\r'))
            k |= C_SPACE;
        char_class[c] = k;
    }
}

/* getc- and putc-style macros over a buffer: the count steps first, the pointer after */
#define STREAM_EOF (-1)
/* While reading, count is the number of unread characters at next; while writing, it is the free
   room left there. */
struct stream {
    i16 count;
    char *next;
    char *base;
    i16 size;
    i16 refills;
    i16 flushed;
};

static const char source_text[] = "Hi 42\n 7f  x";
static i16 source_at;

/* Returns the first loaded character itself, so count is set to n - 1 and next already points at
   the second. At the end of the text it returns STREAM_EOF and leaves next and count alone, but
   still counts as a refill: 12 characters through a 4-byte buffer give 4 refills. */
static i16 refill(struct stream *s)
{
    i16 n = 0;
    while (n < s->size && source_text[source_at] != '\0')
        s->base[n++] = source_text[source_at++];
    s->refills++;
    if (n == 0)
        return STREAM_EOF;
    s->next = s->base;
    s->count = (i16)(n - 1);
    /* The unsigned char cast keeps every character in 0..255, distinct from STREAM_EOF. */
    return (unsigned char)*s->next++;
}

/* Reached from my_putc when the buffer is full. The old contents are dropped, with only their size
   added to flushed, and c becomes the first character of the emptied buffer. The macro has already
   taken count to -1, so size - count is positive. */
static i16 flush_char(i16 c, struct stream *s)
{
    s->flushed = (i16)(s->flushed + (s->size - s->count > 0 ? s->size : 0));
    s->next = s->base;
    s->count = (i16)(s->size - 1);
    *s->next++ = (char)c;
    return c;
}

#define my_getc(s) (--(s)->count >= 0 ? (i16)(unsigned char)*(s)->next++ : refill(s))
/* Unlike my_getc, the test fails with count already decremented to -1, so it is put back to 0
   before refill, which does not touch count at the end of the text. */
#define my_getc_post(s) ((s)->count-- > 0 ? (i16)(unsigned char)*(s)->next++ : ((s)->count = 0, refill(s)))
#define my_putc(c, s) (--(s)->count >= 0 ? (i16)(unsigned char)(*(s)->next++ = (char)(c)) : flush_char((c), (s)))
#define my_ungetc_ok(s) ((s)->next > (s)->base ? ((s)->next--, (s)->count++, 1) : 0)

/* offsetof and container_of, over members of chars and ints only, so that the host's layout
   is the XA's */
struct node {
    /* The pointer comes last, so its size has no influence on the offsets of the members before
       it. */
    char tag;
    i16 key;
    char flag;
    char spare;
    struct node *next;
};
#define my_offsetof(type, member) ((u16)(char *)&((type *)0)->member)
/* Steps back from a member to its structure. ptr must point at that very member, since the
   subtraction relies on its offset. */
#define container_of(ptr, type, member) ((type *)((char *)(ptr) - my_offsetof(type, member)))

/* variable argument lists */
static i32 sum_args(i16 count, ...)
{
    va_list ap;
    i32 total = 0;
    va_start(ap, count);
    /* count must match the number of int arguments that follow; with 0 no argument is fetched and
       the total stays 0. */
    while (count-- > 0)
        total += va_arg(ap, int);
    va_end(ap);
    return total;
}

/* Each call of format overwrites this text, which has to fit in 63 characters plus the terminator. */
static char line[64];
static i16 line_length;

/* A printf subset: %d, %u, %x, %s, %c, %l (a 32-bit value) and %%. */
static i16 format(const char *f, ...)
{
    va_list ap;
    va_start(ap, f);
    line_length = 0;
    for (; *f; f++) {
        if (*f != '%') {
            line[line_length++] = *f;
            continue;
        }
        /* Steps onto the conversion letter; the for loop then steps past it. */
        switch (*++f) {
        case 'd': {
            i16 v = (i16)va_arg(ap, int);
            char digits[6];
            i16 n = 0;
            /* Negating in u16 gives the right magnitude even for -32768, whose positive value does
               not fit an i16. */
            u16 m = v < 0 ? (u16)(0 - (u16)v) : (u16)v;
            if (v < 0)
                line[line_length++] = '-';
            /* Digits come out lowest first and are copied in reverse below. The do loop runs at
               least once, so 0 prints as "0". */
            do digits[n++] = (char)('0' + m % 10); while ((m /= 10) != 0);
            while (n > 0)
                line[line_length++] = digits[--n];
            break;
        }
        case 'x': {
            u16 v = (u16)va_arg(ap, unsigned);
            i16 shift;
            for (shift = 12; shift >= 0; shift -= 4)
                line[line_length++] = "0123456789abcdef"[(v >> shift) & 15];
            break;
        }
        case 'l': {
            /* Writes just three digits, the hundred thousands, ten thousands and units: 123456
               gives "126". The argument must be passed as an i32. */
            i32 v = va_arg(ap, i32);
            line[line_length++] = (char)('0' + (i16)(v / 100000L % 10));
            line[line_length++] = (char)('0' + (i16)(v / 10000 % 10));
            line[line_length++] = (char)('0' + (i16)(v % 10));
            break;
        }
        case 's': {
            const char *s = va_arg(ap, const char *);
            while (*s)
                line[line_length++] = *s++;
            break;
        }
        case 'c':
            /* A char passed through ... is promoted to int, so it is fetched as one. */
            line[line_length++] = (char)va_arg(ap, int);
            break;
        /* Takes no argument: the second '%' of "%%" lands here and is copied as it stands. */
        default:
            line[line_length++] = *f;
            break;
        }
    }
    va_end(ap);
    line[line_length] = '\0';
    return line_length;
}

/* statement macros */
#define SWAP(a, b) do { i16 swap_tmp_ = (a); (a) = (b); (b) = swap_tmp_; } while (0)
#define PUSH_FRONT(head, n) do { (n)->next = (head); (head) = (n); } while (0)
/* The do wrapper also keeps an else after the macro call from pairing with the ifs inside. */
#define CLAMP(v, lo, hi) do { if ((v) < (lo)) (v) = (lo); else if ((v) > (hi)) (v) = (hi); } while (0)
#define UNUSED(x) ((void)(x))

/* arguments that begin with an operator */
#define ABS(x) ((x) < 0 ? -(x) : (x))
#define NEGATE(x) (-(x))
#define SQUARE(x) ((x) * (x))
#define MAX(a, b) ((a) > (b) ? (a) : (b))
#define NOT(x) (!(x))
/* The cast drops the high bits that ~ sets where int is wider than 16 bits. */
#define COMPLEMENT(x) ((u16)~(x))
#define DEREF(p) (*(p))
#define IN_RANGE(v, lo, hi) ((v) >= (lo) && (v) <= (hi))

static i16 effects;
static i16 bump(i16 v) { effects++; return v; }

int main(void)
{
    char in_buffer[4], out_buffer[4];
    struct stream in, out;
    struct node a, b, c, *head = 0, *walk;
    i16 x = 5, y = -9, z = 0, ch, digits = 0, letters = 0, spaces = 0, value = 0;
    u16 mask = 0x00F0;
    i16 *px = &x;

    my_assert(x == 5);
    my_assert(x == 6);
    my_assert_off(x == 7);
    my_assert_comma(y < 0);
    my_assert_comma(y > 0);
    show("failed checks", failed_checks);
    show("last failed line", last_failed_line);
    print_str(last_failed_text);
    put_char('\n');

    init_classes();
    in.base = in_buffer;
    in.size = (i16)sizeof in_buffer;
    /* A count of 0 makes the first my_getc call refill. */
    in.count = 0;
    in.next = in.base;
    in.refills = 0;
    while ((ch = my_getc(&in)) != STREAM_EOF) {
        if (my_isdigit(ch))
            digits++;
        else if (my_isalpha(ch))
            letters++;
        else if (my_isspace(ch))
            spaces++;
        /* A separate if, because '4' or 'f' is both counted above and used as a hex digit: 4, 2, 7
           and f build 0x427f. */
        if (my_isxdigit(ch))
            value = (i16)(value * 16 + hex_value(ch));
    }
    show("digits", digits);
    show("letters", letters);
    show("spaces", spaces);
    show_hex("hex value", (u16)value);
    show("refills", in.refills);
    source_at = 0;
    in.count = 0;
    in.next = in.base;
    ch = my_getc_post(&in);
    show("first", ch);
    show("second", my_getc_post(&in));
    show("unget", my_ungetc_ok(&in));
    show("again", my_getc_post(&in));
    show("toupper", my_toupper('q'));
    show("toupper of digit", my_toupper('7'));

    out.base = out_buffer;
    out.size = (i16)sizeof out_buffer;
    /* An empty output buffer starts with all its room free. Ten characters then cause two flushes
       of 4 and leave "ij" pending. */
    out.count = (i16)sizeof out_buffer;
    out.next = out.base;
    out.flushed = 0;
    for (ch = 'a'; ch < 'k'; ch++)
        (void)my_putc(ch, &out);
    show("flushed", out.flushed);
    show("pending", (i16)(out.next - out.base));
    out_buffer[out.next - out.base] = '\0';
    print_str(out_buffer);
    put_char('\n');

    show("offsetof key", (i16)my_offsetof(struct node, key));
    show("offsetof flag", (i16)my_offsetof(struct node, flag));
    b.key = 7;
    show("container_of", container_of(&b.flag, struct node, flag)->key);
    show("container_of same", container_of(&b.key, struct node, key) == &b);

    show_i32("sum_args", sum_args(4, 1000, 2000, -300, 4));
    show_i32("sum_args none", sum_args(0));
    (void)format("%d|%x|%s|%c|%l|%%|%d", -1234, 0xBEEFu, "str", 'Z', (i32)123456L, 32767);
    print_str(line);
    put_char('\n');
    show("length", line_length);

    if (x > y)
        SWAP(x, y);
    else
        SWAP(y, x);
    show("x", x);
    show("y", y);
    a.key = 1;
    c.key = 3;
    PUSH_FRONT(head, &a);
    if (head)
        PUSH_FRONT(head, &b);
    else
        PUSH_FRONT(head, &c);
    PUSH_FRONT(head, &c);
    /* Pushing a, b and c in turn puts the last one first, so keys 3, 7 and 1 read as 371. */
    z = 0;
    for (walk = head; walk; walk = walk->next)
        z = (i16)(z * 10 + walk->key);
    show("list", z);
    z = 500;
    CLAMP(z, -10, 100);
    show("clamp high", z);
    z = -500;
    CLAMP(z, -10, 100);
    show("clamp low", z);
    UNUSED(bump(1));
    (void)bump(2);
    (void)(bump(3) + bump(4));
    show("effects", effects);

    /* SWAP has left x at -9 and y at 5, so ABS(-x) and ABS(-y) both take the non-negative arm. */
    show("ABS(-x)", ABS(-x));
    show("ABS(-y)", ABS(-y));
    show("NEGATE(-y)", NEGATE(-y));
    show("NEGATE(- -x)", NEGATE(- -x));
    show("SQUARE(-3)", SQUARE(-3));
    show("MAX(-x, -y)", MAX(-x, -y));
    show("NOT(!x)", NOT(!x));
    show_hex("COMPLEMENT(~mask)", COMPLEMENT(~mask));
    show("DEREF(&x)", DEREF(&x));
    show("DEREF(*&px)", DEREF(*&px));
    show("IN_RANGE(x, -10, +10)", IN_RANGE(x, -10, +10));
    show("IN_RANGE(-x, +1, +20)", IN_RANGE(-x, +1, +20));
    /* ABS evaluates its argument once for the test and once for the result, so bump runs twice and
       effects goes from 4 to 6. */
    show("ABS(-bump(-6))", ABS(-bump(-6)));
    show("effects", effects);
    return 0;
}
