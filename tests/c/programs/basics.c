/* models: all */
/* Integer arithmetic of two-byte and one-byte operands, signed and unsigned. */
#include "xa_test.h"

/* Copies file-scope operands into locals, prints the result of one operator at a time, then
   updates g_c and a in place and prints what was stored. */
i16 g_a = 1234;
i16 g_b = -57;
u16 g_u = 60000u;
unsigned char g_c = 200;
signed char g_s = -100;

int main(void)
{
    i16 a = g_a, b = g_b;
    u16 u = g_u;
    show("add", (i16)(a + b));
    show("sub", (i16)(a - b));
    show("mul", (i16)(a * b));
    show("div", (i16)(a / b));
    show("rem", (i16)(a % b));
    show("neg", (i16)-a);
    show_u("udiv", (u16)(u / 7));
    show_u("urem", (u16)(u % 7));
    show_hex("and", (u16)(u & 0x0FF0));
    show_hex("or", (u16)(u | 0x000F));
    show_hex("xor", (u16)(u ^ 0xFFFF));
    show_hex("not", (u16)~u);
    show_hex("shl", (u16)(u << 3));
    show_u("shr", (u16)(u >> 5));
    /* An arithmetic shift rounds down: -57 >> 2 is -15, where -57 / 4 would be -14. */
    show("sar", (i16)(b >> 2));
    show("char", (i16)(g_c + 100));
    show("schar", (i16)(g_s - 100));
    show("lt", (i16)(a < b));
    show("ltu", (i16)(u > 5u));
    show("not0", (i16)!a);
    /* Line "char" keeps the promoted sum 300; the store into one byte leaves 300 - 256 = 44. */
    g_c = (unsigned char)(g_c + 100);
    show("wrap", (i16)g_c);
    a += 6;
    a *= 2;
    a -= 1;
    a /= 3;
    show("compound", a);
    return 0;
}
