/* A typedef naming a structure or union before its body denotes the completed type afterwards; a function returning a typedef'd pointer returns a whole pointer. models: all */
/* Objects, sizes, pointer results (0 and addresses) and comparisons through such typedefs. */
#include "xa_test.h"

typedef struct S_ T;
struct S_ { i16 y; i32 z; };

typedef union U_ UT;
union U_ { i32 l; char c; };

typedef struct R *R_t;
struct R { i32 a; i16 b; };
static struct R r1;
static R_t pick(i16 a) { if (a) return &r1; return 0; }

typedef struct Q *Q_t;
struct Q { char c; };
static struct Q q1;
static Q_t none(i16 a) { return a ? &q1 : 0; }

typedef i16 *IP;
static i16 g = 7;
static IP int_pointer(void) { return &g; }

int main(void)
{
    T v;
    UT u;
    IP ip;
    v.y = 7;
    v.z = 70000L;
    u.l = 0;
    u.c = 3;
    r1.b = 12;
    show("v.y", v.y);
    show("v.z", v.z == 70000L);
    show("u.c", u.c);
    show("sizes", (sizeof(T) == sizeof(struct S_)) + 2 * (sizeof v == sizeof(struct S_)) +
                      4 * (sizeof(UT) == sizeof(union U_)));
    show("pick(0) == 0", pick(0) == 0);
    show("pick(1) == &r1", pick(1) == &r1);
    show("pick(1)->b", pick(1)->b);
    show("none(0) == 0", none(0) == 0);
    show("none(1) == &q1", none(1) == &q1);
    ip = int_pointer();
    show("*ip", *ip);
    return 0;
}
