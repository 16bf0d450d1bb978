/* The run-time support of the random test programs, included by each of them as "csmith.h".
   One text serves three compilers: velcor for the XA, avr-gcc for the reference (both have a
   16-bit int and a 32-bit long, so a program computes the same values on both) and the host's
   compiler, which only checks a reduced program for undefined behaviour.

   It gives the fixed-width integer names, the arithmetic helpers the programs call instead of
   the bare operators (each returns its first operand where the operation would overflow, divide
   by zero or shift too far, so no program ever meets undefined behaviour), a 32-bit CRC of the
   values the program hands over, and the final line "checksum = XXXXXXXX" printed on the
   platform's console: the test-output SFR at 7FFh on the XA, the first UART on the reference,
   the standard output on the host. */
#ifndef CSMITH_H
#define CSMITH_H

#if defined(__XA__) || defined(__AVR__)
typedef signed char int8_t;
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
typedef unsigned long uint32_t;
#else
typedef signed char int8_t;
typedef unsigned char uint8_t;
typedef short int16_t;
typedef unsigned short uint16_t;
typedef int int32_t;
typedef unsigned int uint32_t;
#endif

#ifdef __XA__
sfr unsigned char CSMITH_OUT _at_ 0x7FF;
#define csmith_put_char(c) (CSMITH_OUT = (unsigned char)(c))
#define csmith_stop()
#elif defined(__AVR__)
/* The reference's console and stop live in avr_platform.c, which alone sees the processor's
   registers. */
void reference_put_char(char c);
void reference_stop(void);
#define csmith_put_char(c) reference_put_char((char)(c))
#define csmith_stop() reference_stop()
#else
#include <stdio.h>
#define csmith_put_char(c) putchar(c)
#define csmith_stop()
#endif

/* The limits of the six integer types, in the names the helpers below are made with. */
#define CSMITH_MIN_int8_t (-128)
#define CSMITH_MAX_int8_t 127
#define CSMITH_MIN_int16_t (-32767 - 1)
#define CSMITH_MAX_int16_t 32767
#define CSMITH_MIN_int32_t (-2147483647L - 1L)
#define CSMITH_MAX_int32_t 2147483647L

/* The helpers of one signed type T: the operation in C's own arithmetic wherever its result
   fits T, otherwise the first operand. BITS is the width of T after the integer promotions,
   the limit of a shift count. */
#define CSMITH_SIGNED_HELPERS(T, BITS)                                                       \
    static T safe_unary_minus_func_##T##_s(T a)                                              \
    {                                                                                        \
        if (a == CSMITH_MIN_##T)                                                             \
            return a;                                                                        \
        return (T)-a;                                                                        \
    }                                                                                        \
    static T safe_add_func_##T##_s_s(T a, T b)                                               \
    {                                                                                        \
        if ((a > 0 && b > 0 && a > CSMITH_MAX_##T - b) ||                                    \
            (a < 0 && b < 0 && a < CSMITH_MIN_##T - b))                                      \
            return a;                                                                        \
        return (T)(a + b);                                                                   \
    }                                                                                        \
    static T safe_sub_func_##T##_s_s(T a, T b)                                               \
    {                                                                                        \
        if ((a >= 0 && b < 0 && a > CSMITH_MAX_##T + b) ||                                   \
            (a < 0 && b > 0 && a < CSMITH_MIN_##T + b))                                      \
            return a;                                                                        \
        return (T)(a - b);                                                                   \
    }                                                                                        \
    static T safe_mul_func_##T##_s_s(T a, T b)                                               \
    {                                                                                        \
        if ((a > 0 && b > 0 && a > CSMITH_MAX_##T / b) ||                                    \
            (a > 0 && b <= 0 && b < CSMITH_MIN_##T / a) ||                                   \
            (a <= 0 && b > 0 && a < CSMITH_MIN_##T / b) ||                                   \
            (a < 0 && b < 0 && b < CSMITH_MAX_##T / a))                                      \
            return a;                                                                        \
        return (T)(a * b);                                                                   \
    }                                                                                        \
    static T safe_div_func_##T##_s_s(T a, T b)                                               \
    {                                                                                        \
        if (b == 0 || (a == CSMITH_MIN_##T && b == -1))                                      \
            return a;                                                                        \
        return (T)(a / b);                                                                   \
    }                                                                                        \
    static T safe_mod_func_##T##_s_s(T a, T b)                                               \
    {                                                                                        \
        if (b == 0 || (a == CSMITH_MIN_##T && b == -1))                                      \
            return a;                                                                        \
        return (T)(a % b);                                                                   \
    }                                                                                        \
    static T safe_lshift_func_##T##_s_s(T a, int b)                                          \
    {                                                                                        \
        if (a < 0 || b < 0 || b >= BITS || a > (CSMITH_MAX_##T >> b))                        \
            return a;                                                                        \
        return (T)(a << b);                                                                  \
    }                                                                                        \
    static T safe_lshift_func_##T##_s_u(T a, unsigned int b)                                 \
    {                                                                                        \
        if (a < 0 || b >= BITS || a > (CSMITH_MAX_##T >> b))                                 \
            return a;                                                                        \
        return (T)(a << b);                                                                  \
    }                                                                                        \
    static T safe_rshift_func_##T##_s_s(T a, int b)                                          \
    {                                                                                        \
        if (a < 0 || b < 0 || b >= BITS)                                                     \
            return a;                                                                        \
        return (T)(a >> b);                                                                  \
    }                                                                                        \
    static T safe_rshift_func_##T##_s_u(T a, unsigned int b)                                 \
    {                                                                                        \
        if (a < 0 || b >= BITS)                                                              \
            return a;                                                                        \
        return (T)(a >> b);                                                                  \
    }

/* The helpers of one unsigned type T, computed in the unsigned type W that T promotes to (an
   unsigned char would otherwise become a signed int, whose product can overflow), so the
   results wrap as C's unsigned arithmetic does. Only division by zero and too wide shifts give
   the first operand back. */
#define CSMITH_UNSIGNED_HELPERS(T, W, BITS)                                                  \
    static T safe_unary_minus_func_##T##_u(T a) { return (T)(0 - (W)a); }                    \
    static T safe_add_func_##T##_u_u(T a, T b) { return (T)((W)a + (W)b); }                  \
    static T safe_sub_func_##T##_u_u(T a, T b) { return (T)((W)a - (W)b); }                  \
    static T safe_mul_func_##T##_u_u(T a, T b) { return (T)((W)a * (W)b); }                  \
    static T safe_div_func_##T##_u_u(T a, T b)                                               \
    {                                                                                        \
        if (b == 0)                                                                          \
            return a;                                                                        \
        return (T)((W)a / (W)b);                                                             \
    }                                                                                        \
    static T safe_mod_func_##T##_u_u(T a, T b)                                               \
    {                                                                                        \
        if (b == 0)                                                                          \
            return a;                                                                        \
        return (T)((W)a % (W)b);                                                             \
    }                                                                                        \
    static T safe_lshift_func_##T##_u_s(T a, int b)                                          \
    {                                                                                        \
        if (b < 0 || b >= BITS)                                                              \
            return a;                                                                        \
        return (T)((W)a << b);                                                               \
    }                                                                                        \
    static T safe_lshift_func_##T##_u_u(T a, unsigned int b)                                 \
    {                                                                                        \
        if (b >= BITS)                                                                       \
            return a;                                                                        \
        return (T)((W)a << b);                                                               \
    }                                                                                        \
    static T safe_rshift_func_##T##_u_s(T a, int b)                                          \
    {                                                                                        \
        if (b < 0 || b >= BITS)                                                              \
            return a;                                                                        \
        return (T)((W)a >> b);                                                               \
    }                                                                                        \
    static T safe_rshift_func_##T##_u_u(T a, unsigned int b)                                 \
    {                                                                                        \
        if (b >= BITS)                                                                       \
            return a;                                                                        \
        return (T)((W)a >> b);                                                               \
    }

CSMITH_SIGNED_HELPERS(int8_t, 16)
CSMITH_SIGNED_HELPERS(int16_t, 16)
CSMITH_SIGNED_HELPERS(int32_t, 32)
CSMITH_UNSIGNED_HELPERS(uint8_t, unsigned int, 16)
CSMITH_UNSIGNED_HELPERS(uint16_t, unsigned int, 16)
CSMITH_UNSIGNED_HELPERS(uint32_t, unsigned long, 32)

/* The CRC-32 (reflected, polynomial EDB88320h) of every value handed to transparent_crc, least
   significant byte first, bit by bit so that it needs no table in the target's data memory.
   The generated main reads crc32_context by this name. */
static uint32_t crc32_context = 0xFFFFFFFFUL;

static void crc32_gentab(void)
{
}

static void crc32_byte(uint8_t b)
{
    int shifts;
    crc32_context ^= b;
    for (shifts = 0; shifts < 8; shifts++) {
        if (crc32_context & 1UL)
            crc32_context = (crc32_context >> 1) ^ 0xEDB88320UL;
        else
            crc32_context = crc32_context >> 1;
    }
}

/* Adds a value to the checksum. The generated calls also hand over the variable's name and a
   flag, which serve a debugging print we don't make: the macro drops them, so that the names
   leave no string in the program's data (in the tiny data model strings take the same 1 KiB of
   direct data as the variables). */
static void csmith_crc_value(uint32_t value)
{
    int count;
    for (count = 0; count < 4; count++) {
        crc32_byte((uint8_t)(value & 0xFFUL));
        value >>= 8;
    }
}
#define transparent_crc(value, name, print) csmith_crc_value(value)

static void platform_main_begin(void)
{
}

/* Prints "checksum = " and the checksum as eight upper-case hex digits, then stops the
   reference (the XA and the host return from main). */
static void platform_main_end(uint32_t crc, int print)
{
    const char *text = "checksum = ";
    int shift;
    (void)print;
    while (*text) {
        csmith_put_char(*text);
        text++;
    }
    for (shift = 28; shift >= 0; shift -= 4)
        csmith_put_char("0123456789ABCDEF"[(int)((crc >> shift) & 15UL)]);
    csmith_put_char('\n');
    csmith_stop();
}

#endif
