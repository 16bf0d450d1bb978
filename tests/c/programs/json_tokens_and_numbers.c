/* A tokenizer and a recursive reader for a small JSON-like configuration language (objects, arrays, strings with escapes, signed integers, true/false/null) with error positions, on top of strtol/strtoul-style parsers that detect overflow, atoi, and itoa/ltoa/ultoa in any base from 2 to 36. models: all */
/* The scanner keeps its state in a structure passed by pointer; tokens carry kind, position and
   a long value; the reader recurses through a function table indexed by token kind; number
   parsers accumulate in unsigned longs and compare against limits before each step. */
#include "xa_test.h"

#define LONG_MAX_ 0x7FFFFFFFL
/* The minimum is built by subtraction because 2147483648 does not fit a 32-bit signed long, so it
   cannot be written as a negated literal. */
#define LONG_MIN_ (-LONG_MAX_ - 1)
#define ULONG_MAX_ 0xFFFFFFFFUL

static int is_space(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

static int digit_value(int c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    /* 99 is above every base up to 36, so the terminator and punctuation end a digit loop through
       the same comparison as a digit too large for the base. */
    return 99;
}

/* Unsigned conversion shared by both parsers: *overflow is set and the value clamps. */
static u32 parse_magnitude(const char **sp, int base, int *overflow, int *any)
{
    const char *s = *sp;
    u32 v = 0;
    u32 limit;
    int d;
    *overflow = 0;
    *any = 0;
    /* The prefix is taken only when a hex digit follows it. "0x" in base 16 therefore parses as
       the digit 0 and stops at the x, one character in. The tests run left to right, so s[2] is
       not read unless s[1] is an x. */
    if ((base == 0 || base == 16) && s[0] == '0' && (s[1] == 'x' || s[1] == 'X') &&
        digit_value(s[2]) < 16) {
        s += 2;
        base = 16;
    } else if (base == 0) {
        /* The leading 0 is left in place and read as an ordinary octal digit, so a lone "0" still
           counts as having a digit. */
        base = s[0] == '0' ? 8 : 10;
    }
    limit = ULONG_MAX_ / (u32)base;
    while ((d = digit_value(*s)) < base) {
        *any = 1;
        /* Tests whether v * base + d would pass the maximum without computing it. In base 10 the
           limit is 429496729 with remainder 5: "4294967295" ends with d = 5 and fits, "4294967296"
           ends with d = 6 and overflows. Digits after an overflow are still consumed, so the end
           pointer lands behind the whole number. */
        if (v > limit || (v == limit && (u32)d > ULONG_MAX_ % (u32)base))
            *overflow = 1;
        else
            v = v * (u32)base + (u32)d;
        s++;
    }
    *sp = s;
    return *overflow ? ULONG_MAX_ : v;
}

/* Returns the parsed value, clamped to the nearer limit when *range_error is set. A null end is
   allowed, but range_error is written on every path and must be valid. */
static i32 my_strtol(const char *s, const char **end, int base, int *range_error)
{
    const char *start = s;
    int negative = 0, overflow, any;
    u32 m;
    while (is_space(*s))
        s++;
    if (*s == '-' || *s == '+')
        negative = *s++ == '-';
    m = parse_magnitude(&s, base, &overflow, &any);
    /* Without digits the end goes back to before the spaces and the sign, so "  +" reports offset
       0, not 3. next_token relies on this to recognise a lone minus. */
    if (!any) {
        if (end)
            *end = start;
        *range_error = 0;
        return 0;
    }
    if (end)
        *end = s;
    *range_error = overflow || m > (negative ? (u32)LONG_MAX_ + 1 : (u32)LONG_MAX_);
    if (*range_error)
        return negative ? LONG_MIN_ : LONG_MAX_;
    /* Negating while still unsigned avoids signed overflow: for "-2147483648" m is 0x80000000, and
       0 - m is the same bit pattern, which becomes LONG_MIN_. */
    return negative ? (i32)(0 - m) : (i32)m;
}

static u32 my_strtoul(const char *s, const char **end, int base, int *range_error)
{
    int negative = 0, any;
    u32 m;
    const char *start = s;
    while (is_space(*s))
        s++;
    if (*s == '-' || *s == '+')
        negative = *s++ == '-';
    m = parse_magnitude(&s, base, range_error, &any);
    if (end)
        *end = any ? s : start;
    /* A minus sign wraps the value instead of being an error, so "-1" gives 0xFFFFFFFF with no
       range error. A clamped value is not negated, since that would turn the maximum into 1. */
    return negative && !*range_error ? 0 - m : m;
}

static int my_atoi(const char *s)
{
    int v = 0, sign = 1;
    while (is_space(*s))
        s++;
    if (*s == '-')
        sign = -1;
    if (*s == '-' || *s == '+')
        s++;
    while (*s >= '0' && *s <= '9')
        v = v * 10 + (*s++ - '0');
    return sign * v;
}

static char *ultoa_base(u32 v, char *buf, int base)
{
    /* Base 2 is the longest case, with 32 digits for a 32-bit value. The terminator goes to buf,
       which therefore needs 33 bytes in that case. */
    char tmp[33];
    int n = 0;
    char *out = buf;
    /* Digits come out lowest first and are reversed by the second loop. Testing v at the end makes
       zero produce "0" rather than an empty string. */
    do {
        int d = (int)(v % (unsigned)base);
        tmp[n++] = (char)(d < 10 ? '0' + d : 'a' + d - 10);
        v /= (unsigned)base;
    } while (v);
    while (n)
        *out++ = tmp[--n];
    *out = 0;
    return buf;
}

static char *ltoa_base(i32 v, char *buf, int base)
{
    /* Base 10 alone gets a minus sign; in other bases a negative value is shown as its unsigned
       bit pattern. The unsigned negation also covers LONG_MIN_, whose magnitude 2147483648 has no
       positive signed form. */
    if (v < 0 && base == 10) {
        buf[0] = '-';
        ultoa_base(0 - (u32)v, buf + 1, base);
        return buf;
    }
    return ultoa_base((u32)v, buf, base);
}

static char *itoa_base(int v, char *buf, int base)
{
    if (base == 10)
        return ltoa_base(v, buf, base);
    /* The cast keeps 16 bits, so -1 in base 16 prints as "ffff" even where int is wider. */
    return ultoa_base((u16)v, buf, base);
}

struct number_case {
    const char *text;
    int base;
};

/* Each text goes through both the signed and the unsigned parser. The pair in base 35 probes the
   digit limit: y is 34, so "1y" is 35 + 34 = 69, while z is 35 and "1z" stops after the 1. */
static const struct number_case number_cases[] = {
    {"0", 10},           {"  -2147483648", 10}, {"2147483647", 10}, {"2147483648", 10},
    {"-2147483649", 10}, {"0x7fffFFFF", 0},     {"0X80000000", 16}, {"0777", 0},
    {"-0x10", 0},        {"zz", 36},            {"101012", 2},      {"  +", 10},
    {"4294967295", 10},  {"4294967296", 10},    {"0x", 16},         {"-1", 10},
    {"99999999999", 10}, {"1y", 35},            {"1z", 35},         {"-", 0}};

static void check_numbers(void)
{
    char buf[40];
    int i;
    for (i = 0; i < (int)(sizeof number_cases / sizeof number_cases[0]); i++) {
        const char *end;
        int err, uerr;
        i32 v = my_strtol(number_cases[i].text, &end, number_cases[i].base, &err);
        u32 u = my_strtoul(number_cases[i].text, 0, number_cases[i].base, &uerr);
        print_str(number_cases[i].text);
        print_str(" -> ");
        print_str(ltoa_base(v, buf, 10));
        put_char(' ');
        print_i16((i16)(end - number_cases[i].text));
        put_char(' ');
        print_i16((i16)err);
        print_str(" u=");
        print_str(ultoa_base(u, buf, 16));
        put_char(' ');
        print_i16((i16)uerr);
        put_char('\n');
    }
    show("atoi", (i16)my_atoi("  -12345xyz"));
    show("atoi2", (i16)my_atoi("+32767"));
    print_str(itoa_base(-32767 - 1, buf, 10));
    put_char(' ');
    print_str(itoa_base(-1, buf, 16));
    put_char(' ');
    print_str(itoa_base(-1, buf, 2));
    put_char(' ');
    print_str(ltoa_base(LONG_MIN_, buf, 10));
    put_char(' ');
    print_str(ltoa_base(LONG_MIN_, buf, 36));
    put_char(' ');
    print_str(ultoa_base(ULONG_MAX_, buf, 3));
    put_char(' ');
    print_str(ultoa_base(123456789UL, buf, 7));
    put_char('\n');
}

/* ---- tokens ---- */
enum token_kind { T_END, T_LBRACE, T_RBRACE, T_LBRACKET, T_RBRACKET, T_COLON, T_COMMA, T_STRING,
                  T_NUMBER, T_TRUE, T_FALSE, T_NULL, T_ERROR, T_KIND_COUNT };

static const char *const kind_names[T_KIND_COUNT] = {
    "end", "{", "}", "[", "]", ":", ",", "str", "num", "true", "false", "null", "error"};

/* pos is where the token starts, for error messages. number has meaning for T_NUMBER and text for
   T_STRING; next_token does not reset number, so it can hold an older value. */
struct token {
    enum token_kind kind;
    u16 pos;
    i32 number;
    char text[16];
};

struct scanner {
    const char *src;
    u16 pos;
    struct token tok;
};

/* Entered with pos on the opening quote; on success pos is just behind the closing one. On failure
   text may lack its terminator and pos may already be past the end of the input, so scanning must
   not go on after the resulting T_ERROR. */
static int scan_string(struct scanner *s)
{
    int n = 0;
    s->pos++;
    for (;;) {
        char c = s->src[s->pos++];
        if (c == 0 || c == '\n')
            return 0;
        if (c == '"')
            break;
        if (c == '\\') {
            c = s->src[s->pos++];
            switch (c) {
            case 'n':
                c = '\n';
                break;
            case 't':
                c = '\t';
                break;
            case '"':
            case '\\':
            case '/':
                break;
            case 'u': {
                int k;
                unsigned v = 0;
                for (k = 0; k < 4; k++) {
                    int d = digit_value(s->src[s->pos++]);
                    if (d > 15)
                        return 0;
                    v = v << 4 | (unsigned)d;
                }
                c = (char)(v < 128 ? v : '?');
                break;
            }
            default:
                return 0;
            }
        }
        /* Characters after the fifteenth are dropped but still scanned, so the closing quote is
           found and the last byte of text stays free for the terminator. */
        if (n < 15)
            s->tok.text[n++] = c;
    }
    s->tok.text[n] = 0;
    return 1;
}

/* Moves pos only on a full match, so next_token can try one word after another from the same
   place. */
static int match_word(struct scanner *s, const char *w)
{
    u16 i = 0;
    while (w[i] && s->src[s->pos + i] == w[i])
        i++;
    if (w[i])
        return 0;
    s->pos = (u16)(s->pos + i);
    return 1;
}

static void next_token(struct scanner *s)
{
    static const char singles[] = "{}[]:,";
    const char *p;
    char c;
    while (is_space(s->src[s->pos]))
        s->pos++;
    s->tok.pos = s->pos;
    s->tok.text[0] = 0;
    c = s->src[s->pos];
    /* pos stays on the terminator, so asking again yields T_END again. */
    if (c == 0) {
        s->tok.kind = T_END;
        return;
    }
    for (p = singles; *p; p++) {
        if (*p == c) {
            /* For example '[' has index 2 in singles, and T_LBRACE + 2 is T_LBRACKET. */
            s->tok.kind = (enum token_kind)(T_LBRACE + (p - singles));
            s->pos++;
            return;
        }
    }
    if (c == '"') {
        s->tok.kind = scan_string(s) ? T_STRING : T_ERROR;
        return;
    }
    if (c == '-' || (c >= '0' && c <= '9')) {
        const char *end;
        int err;
        s->tok.number = my_strtol(s->src + s->pos, &end, 10, &err);
        /* A number is bad when it is out of range or when nothing was consumed, as with a minus
           that has no digit after it. Base 10 takes no prefix, so "0x10" gives the number 0 and
           then an error token at the x. */
        s->tok.kind = err || end == s->src + s->pos ? T_ERROR : T_NUMBER;
        s->pos = (u16)(end - s->src);
        if (s->tok.kind == T_ERROR && end == s->src + s->pos)
            s->pos++;
        return;
    }
    if (match_word(s, "true"))
        s->tok.kind = T_TRUE;
    else if (match_word(s, "false"))
        s->tok.kind = T_FALSE;
    else if (match_word(s, "null"))
        s->tok.kind = T_NULL;
    else
        s->tok.kind = T_ERROR;
}

/* ---- reader: values are summarised into a checksum and a count per kind ---- */
struct summary {
    u16 counts[T_KIND_COUNT];
    u32 checksum;
    u16 depth, max_depth;
    u16 error_pos;
    const char *error;
};

static int read_value(struct scanner *s, struct summary *sum);

/* Keeps the first message and the start of the token current at that moment. Returning 0 lets
   callers report and give up in one return statement. */
static int fail(struct scanner *s, struct summary *sum, const char *why)
{
    if (!sum->error) {
        sum->error = why;
        sum->error_pos = s->tok.pos;
    }
    return 0;
}

static void mix(struct summary *sum, u32 v)
{
    /* Rotating by 5 bits before the XOR makes the checksum depend on the order of the values, not
       just on which ones occur. */
    sum->checksum = (sum->checksum << 5 | sum->checksum >> 27) ^ v;
}

static void mix_text(struct summary *sum, const char *t)
{
    while (*t)
        mix(sum, (unsigned char)*t++);
}

/* Entered with the opening bracket as the current token and left, on success, with the closing
   one. Every reader follows this rule of stopping on the last token of its value, which is why the
   caller fetches the next token itself. */
static int read_members(struct scanner *s, struct summary *sum, enum token_kind close,
                        int keyed)
{
    next_token(s);
    /* An empty container is accepted only here, directly after the opening bracket. After a comma
       the loop needs another member, so "[1, 2,, 3]" fails with "value expected" at 6. */
    if (s->tok.kind == close)
        return 1;
    for (;;) {
        if (keyed) {
            if (s->tok.kind != T_STRING)
                return fail(s, sum, "key expected");
            /* Keys enter the checksum but not the counts, because they do not pass through
               read_value. */
            mix_text(sum, s->tok.text);
            next_token(s);
            if (s->tok.kind != T_COLON)
                return fail(s, sum, "colon expected");
            next_token(s);
        }
        if (!read_value(s, sum))
            return 0;
        next_token(s);
        if (s->tok.kind == close)
            return 1;
        if (s->tok.kind != T_COMMA)
            return fail(s, sum, keyed ? "} or , expected" : "] or , expected");
        next_token(s);
    }
}

static int read_object(struct scanner *s, struct summary *sum)
{
    return read_members(s, sum, T_RBRACE, 1);
}

static int read_array(struct scanner *s, struct summary *sum)
{
    return read_members(s, sum, T_RBRACKET, 0);
}

static int read_scalar(struct scanner *s, struct summary *sum)
{
    switch (s->tok.kind) {
    case T_NUMBER:
        mix(sum, (u32)s->tok.number);
        break;
    case T_STRING:
        mix_text(sum, s->tok.text);
        break;
    default:
        /* The multiplier is odd, so true, false and null contribute three different 32-bit words. */
        mix(sum, (u32)s->tok.kind * 0x9E3779B9UL);
        break;
    }
    return 1;
}

static int read_bad(struct scanner *s, struct summary *sum)
{
    return fail(s, sum, "value expected");
}

typedef int (*reader_fn)(struct scanner *, struct summary *);

static const reader_fn readers[T_KIND_COUNT] = {
    read_bad,    read_object, read_bad,    read_array,  read_bad,    read_bad,  read_bad,
    read_scalar, read_scalar, read_scalar, read_scalar, read_scalar, read_bad};

/* Reads the value that starts at the current token, so next_token must have run before. Scalars
   take a level too: "42" has depth 1, and a scalar inside eight arrays is already too deep. */
static int read_value(struct scanner *s, struct summary *sum)
{
    int ok;
    sum->counts[s->tok.kind]++;
    if (++sum->depth > sum->max_depth)
        sum->max_depth = sum->depth;
    /* This return leaves depth raised, which does not matter because the failure ends the whole
       read. Nine opening brackets fail at the ninth, position 8. */
    if (sum->depth > 8)
        return fail(s, sum, "too deep");
    ok = readers[s->tok.kind](s, sum);
    sum->depth--;
    return ok;
}

static void read_document(const char *text)
{
    struct scanner s;
    struct summary sum;
    int i, ok;
    s.src = text;
    s.pos = 0;
    for (i = 0; i < T_KIND_COUNT; i++)
        sum.counts[i] = 0;
    sum.checksum = 0;
    sum.depth = sum.max_depth = 0;
    sum.error = 0;
    sum.error_pos = 0;
    next_token(&s);
    ok = read_value(&s, &sum);
    if (ok) {
        /* One more token must be T_END; spaces behind the value are skipped by next_token, so "
           42  " is accepted. */
        next_token(&s);
        if (s.tok.kind != T_END)
            ok = fail(&s, &sum, "trailing text");
    }
    if (ok) {
        print_str("ok depth ");
        print_u16(sum.max_depth);
        for (i = 0; i < T_KIND_COUNT; i++) {
            if (sum.counts[i]) {
                put_char(' ');
                print_str(kind_names[i]);
                put_char('=');
                print_u16(sum.counts[i]);
            }
        }
        put_char(' ');
        print_hex16((u16)(sum.checksum >> 16));
        print_hex16((u16)sum.checksum);
    } else {
        print_str("error at ");
        print_u16(sum.error_pos);
        print_str(": ");
        print_str(sum.error);
    }
    put_char('\n');
}

static void dump_tokens(const char *text)
{
    struct scanner s;
    s.src = text;
    s.pos = 0;
    do {
        next_token(&s);
        print_str(kind_names[s.tok.kind]);
        if (s.tok.kind == T_NUMBER) {
            put_char('(');
            print_i32(s.tok.number);
            put_char(')');
        } else if (s.tok.kind == T_STRING) {
            put_char('"');
            print_str(s.tok.text);
            put_char('"');
        }
        put_char('@');
        print_u16(s.tok.pos);
        put_char(' ');
    } while (s.tok.kind != T_END && s.tok.kind != T_ERROR);
    /* T_ERROR has to end the loop as well, because an unknown character is not consumed and would
       be returned again without end. */
    put_char('\n');
}

static const char *const documents[] = {
    "{\"name\": \"sensor\\t1\", \"rate\": 100, \"gain\": -32768, \"on\": true}",
    "[1, 2, [3, [4, [5, -2147483648]]], {}, [], null, false]",
    "{\"a\": {\"b\": {\"c\": [\"\\u0041\\u00e9\\\"q\"]}}}",
    "{\"x\": 2147483648}",
    "[1, 2,, 3]",
    "{\"k\" 1}",
    "[[[[[[[[[1]]]]]]]]]",
    "{\"open\": [1, 2}",
    "  42  ",
    "\"unterminated",
    "[true false]",
    "{\"n\":-0,\"m\":0x10}"};

int main(void)
{
    int i;
    check_numbers();
    /* This dump stops at position 17, since 4294967295 is beyond the signed range; the cut-off
       word after it is not reached. The next one prints 12 as a number and stops at the a behind
       it. */
    dump_tokens(" {\"id\":-17, \"v\":[4294967295, nul");
    dump_tokens("[\"a\\n\", 12abc]");
    for (i = 0; i < (int)(sizeof documents / sizeof documents[0]); i++)
        read_document(documents[i]);
    return 0;
}
