/* switch on a bit-field member selects the case of the field's value. models: all */
/* switch on unsigned fields of widths 1 to 3 and on a signed field, directly and through a pointer, each value reaching its own case or the default. */
#include "xa_test.h"

typedef struct { unsigned int c : 1; unsigned int b : 2; unsigned int a : 3; signed int s : 4; } TStruct;
TStruct s = {1, 2, 3, -5};
TStruct *ps = &s;

static i16 classify(TStruct *p)
{
    switch (p->s) {
    case -8: return 80;
    case -5: return 50;
    case 5: return 5;
    case 11: return 11;   /* a value the field cannot hold */
    default: return -1;
    }
}

int main(void)
{
    i16 r1 = 0, r2 = 0, r3 = 0, r4 = 0, n;
    switch (s.c) { case 0: r1 = 3; break; case 1: r1 = 2; break; }
    switch (s.b) { case 0: r2 = 3; break; case 1: r2 = 2; break; case 2: r2 = 1; break; case 3: r2 = 9; break; }
    switch (s.a) { case 0: r3 = 4; break; case 1: r3 = 3; break; case 2: r3 = 1; break; case 3: r3 = 5; break; }
    switch (ps->a + 1) { case 4: r4 = 44; break; default: r4 = -4; }
    show("c", r1);
    show("b", r2);
    show("a", r3);
    show("a + 1", r4);
    show("fields", (i16)(s.c * 100 + s.b * 10 + s.a));
    show("s -5", classify(ps));
    s.s = 5;
    show("s 5", classify(&s));
    s.s = -8;
    show("s -8", classify(ps));
    s.s = 7;
    show("s 7", classify(ps));
    n = 0;
    for (s.a = 0; s.a < 7; s.a++)
        switch (s.a) { case 1: case 4: n += s.a; break; case 6: n += 100; break; default: n += 1000; }
    show("loop", n);
    return 0;
}
