/* Macro replacement as the C standard's own examples exercise it: rescanning with names that are not replaced again (x, f, z, g, h, m, w, t), # on strings and character constants with escapes, ## forming names, numbers and operators, a ## made from the # token, function-like macro names not followed by '(', parenthesized commas in arguments, arguments spread over lines, macro-chosen #include names and #if arithmetic in the preprocessor's long types. models: all */
/* The expanded expressions call functions and read objects whose names the macros leave behind. */
#define HEADER_NAME "xa_test.h"
#include HEADER_NAME

static i16 trace_total;

/* The objects and functions that the standard's example leaves in its expansion. */
static i16 y = 5;
static i16 z[2] = { 7, 8 };
static i16 f(i16 a) { trace_total = (i16)(trace_total + a); return (i16)(a + 1); }
static i16 t(i16 a) { return (i16)(a * 100); }
static i16 m(i16 a, i16 b) { return (i16)(a * 10 + b); }

#define x 3
#define f(a) f(x * (a))
#undef x
#define x 2
#define g f
#define z z[0]
#define h g(~
#define m(a) a(w)
#define w 0,1
#define t(a) a

static void standard_example(void)
{
    i16 r1, r2;
    r1 = f(y+1) + f(f(z)) % t(t(g)(0) + t)(1);
    r2 = g(x+(3,4)-w) | h 5) & m
        (f)^m(m);
    show("r1", r1);
    show("r2", r2);
    show("trace", trace_total);
}

#undef x
#undef f
#undef g
#undef z
#undef h
#undef m
#undef w
#undef t

#define str(s) # s
#define xstr(s) str(s)
#define glue(a, b) a ## b
#define xglue(a, b) glue(a, b)
#define HIGHLOW "hello"
#define LOW LOW ", world"
#define INCFILE(n) vers ## n

#define hash_hash # ## #
#define mkstr(a) # a
#define in_between(a) mkstr(a)
#define join(c, d) in_between(c hash_hash d)

static const char joined[] = join(x, y);

static void stringizing(void)
{
    print_str(str(strncmp("abc\0d", "abc", '\4') == 0));
    put_char('\n');
    print_str(glue(HIGH, LOW));
    put_char('\n');
    print_str(xglue(HIGH, LOW));
    put_char('\n');
    print_str(xstr(INCFILE(2).h));
    put_char('\n');
    print_str(str( spaced    out
                   over   lines ));
    put_char('\n');
    print_str(str("tab\there" '"' "\\"));
    put_char('\n');
    print_str(joined);
    put_char('\n');
    show("joined size", (i16)sizeof joined);
}

#define PASTE3(a, b, c) a ## b ## c
#define OP_ASSIGN(op) op ## =
#define SHIFT_OP(c) c ## c
#define NUM(a, b) a ## b
#define FIELD(n) field_ ## n
#define CALL(n) handler_ ## n()

struct fields {
    i16 field_1, field_2, field_x;
};

static i16 handler_a(void) { return 11; }
static i16 handler_b(void) { return 22; }

static void pasting(void)
{
    i16 v = 5;
    i32 big = NUM(7, L) * NUM(0x, 10);
    struct fields s;
    i16 PASTE3(my, _, var) = 9;

    v OP_ASSIGN(+) 10;
    v OP_ASSIGN(<<) 1;
    show("op=", v);
    show("shift", (i16)(1 SHIFT_OP(<) 4) + (64 SHIFT_OP(>) 3));
    show_i32("num", big);
    show("exp", (i16)(NUM(1.5, e2) + NUM(.2, 5e1)));
    s.FIELD(1) = 1;
    s.FIELD(2) = 2;
    s.FIELD(x) = 3;
    show("fields", s.field_1 * 100 + s.field_2 * 10 + s.field_x);
    show("call", CALL(a) + CALL(b));
    show("pasted name", my_var);
}

/* A function-like macro's name not followed by '(' is an ordinary name: here, the function. */
static i16 twice(i16 a) { return (i16)(2 * a); }
#define twice(a) ((a) + (a) + 1000)
#define APPLY(fn, v) fn(v)
#define FIRST(a, b) a
#define SECOND(a, b) b
#define WRAP(a) a

static i16 pick(i16 a, i16 b) { return (i16)(a - b); }

static void function_like_names(void)
{
    i16 (*fp)(i16) = twice;
    show("macro", twice(3));
    show("function", (twice)(3));
    show("pointer", fp(4));
    show("apply", APPLY(twice, 5));
    show("first", FIRST((1, 2), 3));
    show("second", SECOND(pick(9, 4), pick(20, 5)));
    show("wrap", WRAP(pick)(WRAP(7), 2));
    show("spread", SECOND(
                       100,
                       pick(
                           50,
                           8)));
}

/* #if arithmetic is done in long and unsigned long. */
#if -1 < 0u
#define MIXED_SIGN 1
#else
#define MIXED_SIGN 2
#endif
#if 0xFFFF + 1 == 65536 && 32767 + 1 > 0
#define WIDE_ENOUGH 1
#else
#define WIDE_ENOUGH 0
#endif
#if 'A' == 65 && '\n' == 10 && (('z' - 'a') == 25)
#define ASCII 1
#else
#define ASCII 0
#endif
#if (2 || 1 / 0) && !(0 && 1 / 0)
#define SHORT_CIRCUIT 1
#else
#define SHORT_CIRCUIT 0
#endif
#if ~0 == -1 && (-7 / 2 == -3 || -7 / 2 == -4) && (1 << 20) == 0x100000
#define LONG_ARITH 1
#else
#define LONG_ARITH 0
#endif
#if defined WIDE_ENOUGH && defined(ASCII) && !defined UNDEFINED_NAME && UNDEFINED_NAME == 0
#define DEFINED_FORMS 1
#else
#define DEFINED_FORMS 0
#endif

#line 400 "renamed.c"
static const char *const here_file = __FILE__;
static const i16 here_line = __LINE__;

static void conditionals(void)
{
    show("mixed sign", MIXED_SIGN);
    show("wide", WIDE_ENOUGH);
    show("ascii", ASCII);
    show("short circuit", SHORT_CIRCUIT);
    show("long arith", LONG_ARITH);
    show("defined", DEFINED_FORMS);
    print_str(here_file);
    put_char('\n');
    show("line", here_line);
    show("line now", __LINE__);
}

int main(void)
{
    standard_example();
    stringizing();
    pasting();
    function_like_names();
    conditionals();
    return 0;
}
