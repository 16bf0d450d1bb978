/* Structures of 1, 2, 3, 5, 8 and 33 bytes passed, returned and assigned by value (the callee's copy is its own), arrays of function pointers chosen by computed indexes, function pointers kept in structures and called with structure arguments, mutual and doubly nested recursion, static locals that count across calls, and long argument lists that mix chars, ints, longs, pointers, structures and doubles. models: all */
#include "xa_test.h"

/* Sends values through calls and prints results that change if a byte, a copy or an argument slot
   is misplaced. structure_values feeds structures through small transforming functions, often
   passing one call's result straight to the next, and prints sources again to show that they kept
   their values. The other groups call through tables and structure members, recurse, and pass
   twelve arguments at once. Only counter keeps state between calls, so the groups do not depend on
   each other. */
struct s1 { unsigned char a; };
struct s2 { signed char a, b; };
struct s3 { char a[3]; };
struct s5 { unsigned char tag; i32 v; };
struct five { unsigned char b[5]; };
struct s8 { i16 a; i32 b; u16 c; };
struct s33 { char bytes[33]; };

static struct s1 bump1(struct s1 x)
{
    /* The field wraps modulo 256: two nested calls take 254 to 255 and then 0, while the caller's
       a1 stays 254. */
    x.a += 1;
    return x;
}

static struct s2 swap2(struct s2 x)
{
    signed char t = x.a;
    x.a = x.b;
    x.b = t;
    return x;
}

static struct s3 rotate3(struct s3 x)
{
    struct s3 r;
    r.a[0] = x.a[1];
    r.a[1] = x.a[2];
    r.a[2] = x.a[0];
    /* Clears only the parameter, after r is complete; the caller still prints 'x' from a3.a[0]. */
    x.a[0] = 0;
    return r;
}

static struct s5 scale5(struct s5 x, i16 k)
{
    x.v *= k;
    x.tag++;
    return x;
}

static struct five shift5(struct five x, i16 by)
{
    struct five r;
    i16 n;
    /* The index wraps round the five bytes, so by must not be negative. Shifts of 1 and then 2
       turn 1 2 3 4 250 into 4 250 1 2 3. */
    for (n = 0; n < 5; n++)
        r.b[n] = x.b[(n + by) % 5];
    return r;
}

static struct s8 mix8(struct s8 x, struct s8 y)
{
    struct s8 r;
    r.a = (i16)(x.a - y.a);
    r.b = x.b + y.b;
    r.c = (u16)(x.c ^ y.c);
    /* Changes the parameter once r is built. If it were the caller's a8, the "s8 kept" sum would
       no longer be 999. */
    x = y;
    return r;
}

static struct s33 reverse33(struct s33 x)
{
    struct s33 r;
    i16 n;
    for (n = 0; n < 33; n++)
        r.bytes[n] = x.bytes[32 - n];
    x.bytes[0] = '?';
    return r;
}

static i16 sum33(struct s33 x)
{
    i16 n, s = 0;
    /* Multiplying by 3 before each addition makes a byte's position count, not just its value. */
    for (n = 0; n < 33; n++)
        s = (i16)(s * 3 + x.bytes[n]);
    return s;
}

static void structure_values(void)
{
    struct s1 a1 = { 254 }, b1;
    struct s2 a2 = { -5, 100 }, b2;
    struct s3 a3 = { { 'x', 'y', 'z' } }, b3;
    struct s5 a5 = { 7, -70000L }, b5;
    struct s8 a8 = { -1, 0x12345678L, 0xFF00u }, b8 = { 1000, -0x12345678L, 0x0FF0u }, c8;
    struct s33 a33, b33;
    struct five f5 = { { 1, 2, 3, 4, 250 } }, g5;
    i16 n;
    g5 = shift5(shift5(f5, 1), 2);
    /* The decimal weights keep the bytes apart within 32 bits: 4, 250, 1, 2, 3 give 650010203. */
    show_i32("five", (i32)g5.b[0] * 100000000L + g5.b[1] * 1000000L + g5.b[2] * 10000L + g5.b[3] * 100 + g5.b[4]);
    g5 = f5;
    f5.b[0] = 9;
    show("five kept", (i16)(g5.b[0] * 10 + f5.b[0]));
    b1 = bump1(bump1(a1));
    show("s1", (i16)(a1.a * 100 + b1.a));
    b2 = swap2(a2);
    show("s2", (i16)(a2.a * 1000 + b2.a));
    b3 = rotate3(rotate3(a3));
    put_char(b3.a[0]);
    put_char(b3.a[1]);
    put_char(b3.a[2]);
    put_char(a3.a[0]);
    put_char('\n');
    b5 = scale5(scale5(a5, 3), -2);
    show_i32("s5", b5.v * 100L + b5.tag);
    show_i32("s5 kept", a5.v * 100L + a5.tag);
    c8 = mix8(a8, b8);
    show("s8 a", c8.a);
    show_i32("s8 b", c8.b);
    show_hex("s8 c", c8.c);
    show_i32("s8 kept", a8.b + b8.b + a8.a + b8.a);
    /* Assigns from right to left, with b8 = a8 yielding a structure for c8. It must follow the "s8
       kept" line because it replaces b8. */
    c8 = b8 = a8;
    show_i32("chained", c8.b + b8.a + c8.c);
    for (n = 0; n < 33; n++)
        a33.bytes[n] = (char)('A' + n % 26);
    b33 = reverse33(a33);
    show("s33", sum33(b33));
    show("s33 kept", (i16)(sum33(a33) + a33.bytes[0]));
    /* The second reversal restores the order, so byte 5 is 'F', printed as 70. The member is read
       straight from the returned structure. */
    show("s33 member", reverse33(b33).bytes[5]);
}

/* A calculator driven by a table of operations. */
static i32 op_add(i32 a, i32 b) { return a + b; }
static i32 op_sub(i32 a, i32 b) { return a - b; }
static i32 op_mul(i32 a, i32 b) { return a * b; }
/* A zero divisor gives 0 instead of dividing, as in op_mod. */
static i32 op_div(i32 a, i32 b) { return b ? a / b : 0L; }
static i32 op_mod(i32 a, i32 b) { return b ? a % b : 0L; }

/* The order is a contract with the digits in program: 0 adds and 4 takes the remainder. A digit
   above 4 would index past the end. */
static i32 (*const operations[5])(i32, i32) = { op_add, op_sub, op_mul, op_div, op_mod };

struct shape {
    const char *name;
    i32 (*area)(struct s8 dims);
    struct s8 dims;
};

static i32 rectangle(struct s8 d) { return (i32)d.a * d.b; }
static i32 triangle(struct s8 d) { return (i32)d.a * d.b / 2; }

static void function_pointers(void)
{
    static const char program[] = "01234310";
    i32 acc = 100000L;
    i16 n;
    struct shape shapes[2];
    struct shape *sp;
    /* From 100000 the operands run 3 to 10: 100003, 99999, 499995, 83332, 4, 0, -9 and finally 1. */
    for (n = 0; program[n]; n++)
        acc = operations[program[n] - '0'](acc, (i32)(n + 3));
    show_i32("calculator", acc);
    acc = (*operations[4])((*operations[2])(-7L, 3L), 4L);
    show_i32("explicit deref", acc);
    shapes[0].name = "rectangle";
    shapes[0].area = rectangle;
    shapes[0].dims.a = 300;
    shapes[0].dims.b = 400L;
    /* Copies the pointers and dims together, so dims.a remains 300 and the triangle's area is 300
       * 401 / 2 = 60150. */
    shapes[1] = shapes[0];
    shapes[1].name = "triangle";
    shapes[1].area = &triangle;
    shapes[1].dims.b = 401L;
    for (sp = shapes; sp < shapes + 2; sp++) {
        print_str(sp->name);
        show_i32("", sp->area(sp->dims));
    }
    show_i32("through copy", (*shapes[1].area)(shapes[0].dims));
}

/* Needed before is_odd, since the two functions call each other. */
static i16 is_even(u16 n);
static i16 is_odd(u16 n)
{
    return n == 0 ? 0 : is_even((u16)(n - 1));
}
static i16 is_even(u16 n)
{
    return n == 0 ? 1 : is_odd((u16)(n - 1));
}

static u16 ackermann(u16 m, u16 n)
{
    if (m == 0)
        return (u16)(n + 1);
    /* Zero must be caught before n - 1 is formed, because an unsigned n would wrap to 65535 and
       recurse far too deep. */
    if (n == 0)
        return ackermann((u16)(m - 1), 1);
    return ackermann((u16)(m - 1), ackermann(m, (u16)(n - 1)));
}

static i32 fibonacci(i16 n)
{
    return n < 2 ? (i32)n : fibonacci((i16)(n - 1)) + fibonacci((i16)(n - 2));
}

static i16 counter(void)
{
    static i16 calls = 10;
    static i32 total;
    calls++;
    /* The three calls add 11000, 12000 and 13000, so the last returns 36; losing either static
       between calls would change that. */
    total += calls * 1000L;
    return (i16)(total / 1000L);
}

static void recursion_and_statics(void)
{
    show("even odd", (i16)(is_even(100) * 100 + is_odd(77) * 10 + is_even(7)));
    show_u("ackermann 2 3", ackermann(2, 3));
    show_u("ackermann 3 3", ackermann(3, 3));
    show_i32("fibonacci 20", fibonacci(20));
    counter();
    counter();
    show("counter", counter());
}

static i32 many(signed char a, i16 b, i32 c, unsigned char d, u32 e, struct s3 f, double g, i16 *h, struct s5 i, u16 j, float k, i32 l)
{
    /* Widening through i32 keeps the sign of -3, and unsigned arithmetic then wraps harmlessly.
       Each step triples r before adding, so every argument has its own weight: -3 * 3 + 1000 =
       991, and so on. */
    u32 r = (u32)(i32)a;
    r = r * 3 + b;
    r = r * 3 + c;
    r = r * 3 + d;
    r = r * 3 + (i32)(e & 0xFFFF);
    r = r * 3 + f.a[0] + f.a[2];
    r = r * 3 + (i32)(g * 4.0);
    r = r * 3 + *h;
    r = r * 3 + i.v + i.tag;
    r = r * 3 + j;
    r = r * 3 + (i32)k;
    return (i32)(r * 3 + (u32)l);
}

static i32 pass_on(signed char a, i16 b, i32 c, unsigned char d, u32 e, struct s3 f, double g, i16 *h, struct s5 i, u16 j, float k, i32 l)
{
    b++;
    /* b++ alters the local copy used by both calls, so all terms but l cancel and the result is l
       itself, 32767. */
    return many(a, b, c, d, e, f, g, h, i, j, k, l) - many(a, b, c, d, e, f, g, h, i, j, k, 0L);
}

static void long_argument_lists(void)
{
    struct s3 f = { { 1, 2, 3 } };
    struct s5 i = { 9, -123456L };
    i16 h = -77;
    show_i32("many", many(-3, 1000, -100000L, 250, 0xABCD1234UL, f, -2.75, &h, i, 65000u, 1.5e4f, 0x7FFFL));
    show_i32("pass on", pass_on(-3, 1000, -100000L, 250, 0xABCD1234UL, f, -2.75, &h, i, 65000u, 1.5e4f, 0x7FFFL));
}

int main(void)
{
    structure_values();
    function_pointers();
    recursion_and_statics();
    long_argument_lists();
    return 0;
}
