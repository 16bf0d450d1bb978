/* The operator tables: one binary operator on every pair of operand types, each pair over
   every pair of its values, folded into one checksum line per case. Included by the
   operator_table_*.c programs after xa_test.h.

   The values reach the edges of their types where C defines the result the same way with a
   16-bit int (on the XA) and with a wider one (on the host, where i16 and u16 are promoted to a
   32-bit int): the unsigned int values stay below 46341 so that their products fit the host's
   int, and the long values stay within +-2^30 so that sums and differences do not overflow.
   Where the two ints give different results by C's own rules (an unsigned int against a signed
   int or char in a division, remainder or comparison) a case is left out: the compiler's
   tests check those pairs. */
#ifndef OPERATOR_TABLE_H
#define OPERATOR_TABLE_H

static signed char v_sc[] = { 0, 1, -1, 5, -7, 15, 127, -128, 64 };
static unsigned char v_uc[] = { 0, 1, 5, 8, 127, 128, 200, 255 };
static i16 v_i[] = { 0, 1, -1, 7, -300, 255, 256, 32767, -32767 - 1, 0x1234 };
static u16 v_u[] = { 0, 1, 7, 255, 256, 32767, 32768u, 40000u, 46000u };
static i32 v_l[] = { 0, 1, -1, 31, 70000L, -70000L, 0x3FFFFFFFL, -0x3FFFFFFFL - 1, 65535L, 255 };
static u32 v_ul[] = { 0, 1, 16, 65535UL, 65536UL, 0x80000000UL, 0xFFFFFFFFUL, 3000000000UL, 255 };

#define COUNT(a) ((i16)(sizeof(a) / sizeof(a[0])))

/* Per type: its results are 32 bits wide; it is an unsigned long; it is a 16-bit (or narrower)
   signed type; it is the 16-bit unsigned int. */
#define WIDE_sc 0
#define WIDE_uc 0
#define WIDE_i 0
#define WIDE_u 0
#define WIDE_l 1
#define WIDE_ul 1
#define UL_sc 0
#define UL_uc 0
#define UL_i 0
#define UL_u 0
#define UL_l 0
#define UL_ul 1
#define S16_sc 1
#define S16_uc 0
#define S16_i 1
#define S16_u 0
#define S16_l 0
#define S16_ul 0
#define U16_sc 0
#define U16_uc 0
#define U16_i 0
#define U16_u 1
#define U16_l 0
#define U16_ul 0

/* An unsigned int meets a signed int or char: the 16-bit int makes the pair unsigned. */
#define MIXED(ta, tb) ((S16_##ta && U16_##tb) || (U16_##ta && S16_##tb))

static u32 sum;
static i16 i, j;
static i32 left, right;   /* the pair's values, for the filters */

static void mix(u32 v)
{
    sum = ((sum << 3) | (sum >> 29)) ^ v;
}

/* A result as the case keeps it: 32 bits, or the low 16. */
static u32 keep(u32 result, int wide)
{
    return wide ? result : result & 0xFFFF;
}

static void line(const char *name)
{
    print_str(name);
    put_char('=');
    print_hex16((u16)(sum >> 16));
    print_hex16((u16)sum);
    put_char('\n');
    sum = 0;
}

/* Which value pairs a case takes: a divisor that is not 0 and no quotient beyond the int; a
   shift count below the width of the shifted type; a product that a signed long holds. */
static int any_pair(int signed_long, int wide_left)
{
    (void)signed_long;
    (void)wide_left;
    return 1;
}

static int division_pair(int signed_long, int wide_left)
{
    (void)signed_long;
    (void)wide_left;
    return right != 0 && !(left == -32768L && right == -1);
}

static int shift_pair(int signed_long, int wide_left)
{
    (void)signed_long;
    return right >= 0 && right < (wide_left ? 32 : 16);
}

static int product_pair(int signed_long, int wide_left)
{
    (void)wide_left;
    return !signed_long || (left >= -46340L && left <= 46340L && right >= -46340L && right <= 46340L);
}

/* One case: `ta op tb` over all value pairs the filter takes. A 16-bit result (`wide` 0) is
   kept as 16 bits: the host computes it wider. */
#define PAIRS(ta, op, tb, take, wide)                                                              \
    for (i = 0; i < COUNT(v_##ta); i++)                                                            \
        for (j = 0; j < COUNT(v_##tb); j++) {                                                      \
            left = (i32)v_##ta[i];                                                                 \
            right = (i32)v_##tb[j];                                                                \
            if (take((WIDE_##ta || WIDE_##tb) && !(UL_##ta || UL_##tb), WIDE_##ta))                \
                mix(keep((u32)(v_##ta[i] op v_##tb[j]), wide));                                    \
        }                                                                                          \
    line(#ta " " #op " " #tb)

/* The result of most operators is as wide as the wider operand; a shift's is as wide as its
   left operand. */
#define CASE(ta, op, tb, take) PAIRS(ta, op, tb, take, WIDE_##ta || WIDE_##tb)
#define SHIFT_CASE(ta, op, tb, take) PAIRS(ta, op, tb, take, WIDE_##ta)

/* A constant K, of type tk on the XA, against a variable of type t over the variable's
   values: `a op b` with the variable on one side; `wide` is the result's width, `wide_left`
   the left operand's. */
#define CONSTANT_PAIRS(t, a, op, b, tk, take, wide, wide_left, name)                               \
    for (i = 0; i < COUNT(v_##t); i++) {                                                           \
        left = (i32)(a);                                                                           \
        right = (i32)(b);                                                                          \
        if (take((WIDE_##t || WIDE_##tk) && !(UL_##t || UL_##tk), wide_left))                      \
            mix(keep((u32)((a) op (b)), wide));                                                    \
    }                                                                                              \
    line(name)
#define RIGHT_CONSTANT(t, op, K, tk, take)                                                         \
    CONSTANT_PAIRS(t, v_##t[i], op, K, tk, take, WIDE_##t || WIDE_##tk, WIDE_##t, #t " " #op " " #K)
#define LEFT_CONSTANT(t, op, K, tk, take)                                                          \
    CONSTANT_PAIRS(t, K, op, v_##t[i], tk, take, WIDE_##t || WIDE_##tk, WIDE_##tk, #K " " #op " " #t)
#define SIGNED_RIGHT_CONSTANT(t, op, K, tk, take)                                                  \
    if (!MIXED(t, tk)) {                                                                           \
        RIGHT_CONSTANT(t, op, K, tk, take);                                                        \
    }
#define SIGNED_LEFT_CONSTANT(t, op, K, tk, take)                                                   \
    if (!MIXED(t, tk)) {                                                                           \
        LEFT_CONSTANT(t, op, K, tk, take);                                                         \
    }
/* A shift by a constant count, and a constant shifted by a variable count: the result is as
   wide as the shifted operand. */
#define RIGHT_COUNT(t, op, K, tk, take)                                                            \
    CONSTANT_PAIRS(t, v_##t[i], op, K, tk, take, WIDE_##t, WIDE_##t, #t " " #op " " #K)
#define LEFT_SHIFTED(t, op, K, tk, take)                                                           \
    CONSTANT_PAIRS(t, K, op, v_##t[i], tk, take, WIDE_##tk, WIDE_##tk, #K " " #op " " #t)

/* One operator with the constants at the edges of the char and int ranges, and past them,
   against a variable of type t; each constant's type on the XA follows it. */
#define CONSTANTS(t, op, take, form)                                                               \
    form(t, op, -1, i, take);                                                                      \
    form(t, op, 127, i, take);                                                                     \
    form(t, op, -128, i, take);                                                                    \
    form(t, op, 128, i, take);                                                                     \
    form(t, op, 255, i, take);                                                                     \
    form(t, op, 256, i, take);                                                                     \
    form(t, op, -129, i, take);                                                                    \
    form(t, op, 32767, i, take);                                                                   \
    form(t, op, 'a', i, take);                                                                     \
    form(t, op, 200u, u, take);                                                                    \
    form(t, op, 70000L, l, take);                                                                  \
    form(t, op, -1L, l, take);                                                                     \
    form(t, op, 3000000000UL, ul, take)

/* Shift counts of each type. */
#define COUNTS(t, op, take, form)                                                                  \
    form(t, op, 1, i, take);                                                                       \
    form(t, op, 7, i, take);                                                                       \
    form(t, op, 8, i, take);                                                                       \
    form(t, op, 15, i, take);                                                                      \
    form(t, op, 3u, u, take);                                                                      \
    form(t, op, 9L, l, take)

/* A compound assignment `ta op= tb`: the variable of type ta keeps the result in its type. */
static signed char x_sc;
static unsigned char x_uc;
static i16 x_i;
static u16 x_u;
static i32 x_l;
static u32 x_ul;

#define ASSIGN_CASE(ta, op, tb, take)                                                              \
    for (i = 0; i < COUNT(v_##ta); i++)                                                            \
        for (j = 0; j < COUNT(v_##tb); j++) {                                                      \
            left = (i32)v_##ta[i];                                                                 \
            right = (i32)v_##tb[j];                                                                \
            if (take((WIDE_##ta || WIDE_##tb) && !(UL_##ta || UL_##tb), WIDE_##ta)) {              \
                x_##ta = v_##ta[i];                                                                \
                x_##ta op v_##tb[j];                                                               \
                mix(keep((u32)x_##ta, WIDE_##ta));                                                 \
            }                                                                                      \
        }                                                                                          \
    line(#ta " " #op " " #tb)
#define SIGNED_ASSIGN_CASE(ta, op, tb, take)                                                       \
    if (!MIXED(ta, tb)) {                                                                          \
        ASSIGN_CASE(ta, op, tb, take);                                                             \
    }

/* A one-operand operator on every value of type t, inside `form` (an expression of v). The
   result is an int at least: 16 bits unless t is a long. */
#define UNARY_CASE(t, form, name)                                                                  \
    for (i = 0; i < COUNT(v_##t); i++) {                                                           \
        mix(keep((u32)(form(v_##t[i])), WIDE_##t));                                                \
    }                                                                                              \
    line(name " " #t)

/* A case whose result depends on the width of int: left out for the mixed pairs. */
#define SIGNED_CASE(ta, op, tb, take)                                                              \
    if (!MIXED(ta, tb)) {                                                                          \
        CASE(ta, op, tb, take);                                                                    \
    }

/* One operator over the pairs of a left type with every right type. */
#define ROW(ta, op, take, form)                                                                    \
    form(ta, op, sc, take);                                                                        \
    form(ta, op, uc, take);                                                                        \
    form(ta, op, i, take);                                                                         \
    form(ta, op, u, take);                                                                         \
    form(ta, op, l, take);                                                                         \
    form(ta, op, ul, take)

/* One operator over every pair of types. */
#define TABLE(op, take, form)                                                                      \
    ROW(sc, op, take, form);                                                                       \
    ROW(uc, op, take, form);                                                                       \
    ROW(i, op, take, form);                                                                        \
    ROW(u, op, take, form);                                                                        \
    ROW(l, op, take, form);                                                                        \
    ROW(ul, op, take, form)

#endif
