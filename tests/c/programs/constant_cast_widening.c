/* models: all */
/* A cast constant has the cast's type and value before anything widens or compares it: the
   same casts of variables give the same values, in code, in arguments, in static
   initializers, in array sizes, in enumerators and in case labels. */
#include "xa_test.h"

/* Runs each cast at a place where the compiler must work out the value and prints the outcome,
   often next to the same cast of a variable. File-scope initializers, array sizes and enumerators
   are settled before main starts, so main only prints them. take widens its argument through an
   i32 parameter, while select_case tests converted values as case labels. */
static i32 take(i32 v) { return v; }

static i16 select_case(u16 v)
{
    switch (v) {
    /* The labels convert first: 300 - 256 gives 44, and -1 becomes 65535, the two values main
       passes in. */
    case (unsigned char)300: return 1;
    case (u16)-1: return 2;
    }
    return 0;
}

/* An unsigned source widens with zeros, giving 0x0000FFFC; the signed casts below copy the sign
   bit, so (i16)0xFF00 gives 0xFFFFFF00. */
u32 init_u = (u16)-4;
i32 init_s = (i16)0xFF00;
i32 init_c = (signed char)0x80;
u32 init_uc = (unsigned char)-1;
/* Only the innermost cast changes the value: -2 becomes 254, which both outer types hold as it is. */
i32 init_chain = (i32)(u16)(unsigned char)-2;
u32 init_ul = (u32)(i16)-3;
char size_uc[(unsigned char)260];
/* The cast drops the bits above the low 16, leaving 5 elements. */
char size_s[(i16)0x10005L];
enum { E_UC = (unsigned char)300, E_SC = (signed char)0xFF, E_U16 = (i16)(u16)65535L };

int main(void)
{
    i32 e = 0xff00;
    i16 m = -2;
    u32 w = (u16)-1;
    signed char sc = -128;
    show_hex32("(i32)(i16)0xFF00", (u32)(i32)(i16)0xFF00);
    show_hex32("(i32)(i16)var", (u32)(i32)(i16)e);
    show_hex32("(i32)(u16)-2", (u32)(i32)(u16)-2);
    show_hex32("(i32)(u16)var", (u32)(i32)(u16)m);
    show_hex32("(u32)(u16)-1", (u32)(u16)-1);
    show_hex32("(u32)(u16)~0", (u32)(u16)~0);
    show_hex32("(u32)(u16)-1L", (u32)(u16)-1L);
    show_hex32("(u32)(unsigned char)-1", (u32)(unsigned char)-1);
    show_hex32("(i32)(signed char)0x80", (u32)(i32)(signed char)0x80);
    show_hex32("(i32)(signed char)var", (u32)(i32)(signed char)sc);
    show_hex32("(i32)(char)'A'", (u32)(i32)(char)'A');
    show_hex32("(u32)(i16)-3", (u32)(i16)-3);
    show_hex32("(i32)(u16)0x12345L", (u32)(i32)(u16)0x12345L);
    show_hex32("(i32)(i16)0x18000L", (u32)(i32)(i16)0x18000L);
    /* The casts bind tighter than +, so 0xFFFB is widened before 1 is added, giving 0xFFFC. */
    show_hex32("(u32)(u16)(i16)-5 + 1", (u32)(u16)(i16)-5 + 1);
    /* Adding after the widening lets the carry reach bit 16, so the sum is 0x10000 and not 0. */
    show_hex32("(i32)(u16)-1 + 1", (u32)((i32)(u16)-1 + 1));
    show_hex32("(i32)(short)40000u", (u32)(i32)(short)40000u);
    show_hex32("(u32)(u16)3.9", (u32)(u16)3.9);
    show_hex32("(i32)(i16)-3.9", (u32)(i32)(i16)-3.9);
    show_hex32("take((u16)-1)", (u32)take((u16)-1));
    show_hex32("take((i16)0xFF00)", (u32)take((i16)0xFF00));
    show("select_case(44)", select_case(44));
    show("select_case(65535)", select_case(65535u));
    show_hex32("static (u16)-4", init_u);
    show_hex32("static (i16)0xFF00", (u32)init_s);
    show_hex32("static (signed char)0x80", (u32)init_c);
    show_hex32("static (unsigned char)-1", init_uc);
    show_hex32("static (i32)(u16)(unsigned char)-2", (u32)init_chain);
    show_hex32("static (u32)(i16)-3", init_ul);
    show("sizeof size_uc", sizeof size_uc);
    show("sizeof size_s", sizeof size_s);
    show("E_UC", E_UC);
    show("E_SC", E_SC);
    show("E_U16", E_U16);
    show("w == (u16)-1", w == (u16)-1);
    show("0xFFFFUL == (u16)-1", 0x0000FFFFUL == (u16)-1);
    show("(u16)-1 > 0", (u16)-1 > 0);
    show("(i16)0xFFFF < 0", (i16)0xFFFF < 0);
    show("(unsigned char)-1 == 255", (unsigned char)-1 == 255);
    show("(u16)-1 / 2", (i16)((u16)-1 / 2 == 32767));
    show("(u16)-1 >> 15", (i16)((u16)-1 >> 15));
    show("-1L < (u16)0", -1L < (u16)0);
    show("(char *)0 == 0", (char *)0 == 0);
    return 0;
}
