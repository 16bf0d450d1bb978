/* Every member of a union starts at offset 0. models: all */
/* Offsets of members after a larger member, after a bit-field and in the middle of the list, and the bytes a small member writes. */
#include "xa_test.h"

union U5 { char c[5]; i32 i; } u5;
union A { u32 l; unsigned char c; } ua;
union D { unsigned char c; u32 l; u16 i; } ud;
union B { unsigned char f0; unsigned f1 : 6; signed char f2; } ub = {0xDC};

#define OFFSET(obj, m) (i16)((char *)&(obj).m - (char *)&(obj))

int main(void)
{
    u5.c[0] = 1; u5.c[1] = 2; u5.c[2] = 3; u5.c[3] = 4;
    show("U5.i", OFFSET(u5, i));
    show_hex("U5.i low", (u16)u5.i);
    show("A.c", OFFSET(ua, c));
    ua.l = 0;
    ua.c = 0x5A;
    show_hex("A first byte", *(unsigned char *)&ua);
    show("D.i", OFFSET(ud, i));
    show("D.l", OFFSET(ud, l));
    show("B.f2", OFFSET(ub, f2));
    show_hex("B.f2", (unsigned char)ub.f2);
    return 0;
}
