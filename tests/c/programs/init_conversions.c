/* models: all */
/* Constants converted to the type they initialize or are returned as: out of the target's
   range, they take its width as C converts them, in static, aggregate and automatic initial
   values and in return values alike. */
#include "xa_test.h"

i16 i1 = 0xFFAF;
i16 i2 = 0x8000;
i16 i4 = 40000;
u16 u1 = -1;
u16 u2 = 70000L;
u32 ul = -1;
i32 l1 = 0xFFFFFFFF;
i32 l2 = 3000000000UL;
char c1 = 0xFF;
unsigned char c2 = -2;
signed char c3 = 200;
struct S { i16 f; unsigned char c; u32 w; } s = { 0xFFAF, 300, -5 };
static i16 table[3] = { 0x8001, -1, 65535u };

static i16 ret_int(void) { return 0xFFAF; }
static u16 ret_uint(void) { return 70000L; }
static unsigned char ret_uchar(void) { return 0x1234; }
static signed char ret_schar(void) { return 0xF0; }
static u32 ret_ulong(void) { return -2; }
static i32 ret_long(void) { return 0xFFFFFFFEUL; }

int main(void)
{
    static i16 local_static = 0xFFAF;
    i16 automatic = 0xFFAF;
    u16 parts[2] = { -3, 70000L };
    show_hex("i1", i1);
    show_hex("i2", i2);
    show_hex("i4", i4);
    show_hex("u1", u1);
    show_hex("u2", u2);
    show_hex32("ul", ul);
    show_hex32("l1", (u32)l1);
    show_hex32("l2", (u32)l2);
    show("c1", c1);
    show("c2", c2);
    show("c3", c3);
    show_hex("s.f", s.f);
    show("s.c", s.c);
    show_hex32("s.w", s.w);
    show_hex("t0", table[0]);
    show_hex("t1", table[1]);
    show_hex("t2", table[2]);
    show_hex("ls", local_static);
    show_hex("auto", automatic);
    show_hex("p0", parts[0]);
    show_hex("p1", parts[1]);
    show_hex("r.int", ret_int());
    show_hex("r.uint", ret_uint());
    show("r.uchar", ret_uchar());
    show("r.schar", ret_schar());
    show_hex32("r.ulong", ret_ulong());
    show_hex32("r.long", (u32)ret_long());
    return 0;
}
