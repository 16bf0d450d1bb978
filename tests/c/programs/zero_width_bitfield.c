/* An unnamed bit-field of width 0 is allowed, in a structure or a union: no further bit-field is packed into the unit of the previous one. models: all */
/* Unnamed signed and unsigned zero-width fields in a structure and in a union, with the fields around them initialized, read and written. */
#include "xa_test.h"

struct S { unsigned a : 3; signed : 0; unsigned b : 4; } s;
union U { i16 x; unsigned : 0; i32 y; } u;
struct T { signed c : 5; unsigned d : 9; int : 0; int : 0; signed e : 7; unsigned : 0; unsigned f : 2; } t = {-7, 300, -33, 2};
union V { unsigned : 0; i16 z; } v = {1234};

int main(void)
{
    s.a = 5;
    s.b = 9;
    u.x = 2;
    show("s.a", s.a);
    show("s.b", s.b);
    show("u.x", u.x);
    s.b = 15;
    s.a = 0;
    show("s.b after s.a = 0", s.b);
    show("t.c", t.c);
    show("t.d", t.d);
    show("t.e", t.e);
    show("t.f", t.f);
    t.e = 63;
    t.d = 511;
    show("t.c after", t.c);
    show("t.e after", t.e);
    show("t.f after", t.f);
    show("v.z", v.z);
    return 0;
}
