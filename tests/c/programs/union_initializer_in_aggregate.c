/* A union inside a structure or an array is initialized through its first named member and still takes its whole size, so the members after it keep their own initializers. models: all */
/* Unions whose first member is smaller than another (a char, a bit-field, a structure, an odd char array), in structures, arrays and automatic objects. */
#include "xa_test.h"

union A { char c; i32 l; };
union B { char c[3]; i16 i; i32 l; };
union C { unsigned : 0; unsigned f : 5; i32 l; };
union D { struct { char p; i16 q; } s; i32 l; char z[7]; };

struct W { char x; union A u; char y; } w = {1, {2}, 3};
struct X { union B b; i16 after; union C c; char tail; } xs = {{{4, 5, 6}}, 7, {8}, 9};
union A ua[3] = {{10}, {11}, {12}};
struct Y { union D d[2]; i16 last; } ys = {{{{13, 14}}, {{15, 16}}}, 17};
i16 after_all = 18;

int main(void)
{
    struct W lw = {21, {22}, 23};
    union A la[2] = {{24}, {25}};
    show("w.x", w.x);
    show("w.u.c", w.u.c);
    show("w.y", w.y);
    show("xs.b.c[2]", xs.b.c[2]);
    show("xs.after", xs.after);
    show("xs.c.f", xs.c.f);
    show("xs.tail", xs.tail);
    show("ua[1].c", ua[1].c);
    show("ua[2].c", ua[2].c);
    show("ys.d[1].s.p", ys.d[1].s.p);
    show("ys.d[1].s.q", ys.d[1].s.q);
    show("ys.last", ys.last);
    show("after_all", after_all);
    show("lw.u.c", lw.u.c);
    show("lw.y", lw.y);
    show("la[1].c", la[1].c);
    return 0;
}
