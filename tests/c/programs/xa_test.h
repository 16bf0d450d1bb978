/* Shared by the C test programs: integer names of fixed width and a console that is the
   simulator's test-output SFR on the XA and the standard output on the host, so that one
   text builds on both and the host's output is the expected one. */
#ifndef XA_TEST_H
#define XA_TEST_H

#ifdef __XA__
typedef int i16;
typedef unsigned int u16;
typedef long i32;
typedef unsigned long u32;
sfr unsigned char XA_OUT _at_ 0x7FF;
#define put_char(c) (XA_OUT = (unsigned char)(c))
#else
#include <stdio.h>
typedef short i16;
typedef unsigned short u16;
typedef int i32;
typedef unsigned int u32;
#define put_char(c) putchar(c)
/* The XA memory spaces mean nothing on the host. */
#define code
#define data
#define xdata
#define ddata
#endif

static void print_str(const char *s)
{
    while (*s) {
        put_char(*s);
        s++;
    }
}

static void print_u16(u16 v)
{
    char digits[6];
    i16 n = 0;
    do {
        digits[n] = (char)('0' + v % 10);
        n++;
        v = (u16)(v / 10);
    } while (v != 0);
    while (n > 0) {
        n--;
        put_char(digits[n]);
    }
}

static void print_i16(i16 v)
{
    if (v < 0) {
        put_char('-');
        print_u16((u16)(0 - (u16)v));
    } else {
        print_u16((u16)v);
    }
}

static void print_hex16(u16 v)
{
    i16 shift;
    for (shift = 12; shift >= 0; shift -= 4)
        put_char("0123456789ABCDEF"[(v >> shift) & 15]);
}

/* A 32-bit value in decimal, with its sign. */
static void print_i32(i32 v)
{
    char digits[11];
    i16 n = 0;
    u32 u = v < 0 ? 0 - (u32)v : (u32)v;
    if (v < 0)
        put_char('-');
    do {
        digits[n] = (char)('0' + (i16)(u % 10));
        n++;
        u /= 10;
    } while (u != 0);
    while (n > 0) {
        n--;
        put_char(digits[n]);
    }
}

/* "label=value" for a 32-bit value, and a line end. */
static void show_i32(const char *label, i32 v)
{
    print_str(label);
    put_char('=');
    print_i32(v);
    put_char('\n');
}

/* "label=value" and a line end. */
static void show(const char *label, i16 v)
{
    print_str(label);
    put_char('=');
    print_i16(v);
    put_char('\n');
}

static void show_u(const char *label, u16 v)
{
    print_str(label);
    put_char('=');
    print_u16(v);
    put_char('\n');
}

static void show_hex(const char *label, u16 v)
{
    print_str(label);
    put_char('=');
    print_hex16(v);
    put_char('\n');
}

/* A 32-bit value's eight hexadecimal digits. */
static void show_hex32(const char *label, u32 v)
{
    print_str(label);
    put_char('=');
    print_hex16((u16)(v >> 16));
    print_hex16((u16)v);
    put_char('\n');
}

#endif
