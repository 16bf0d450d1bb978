/* models: all */
/* An enumeration holds every value of its constants: one with a constant outside -128..127
   is an int, in objects, members, arrays, parameters, returns and through pointers, and its
   constants keep their values in comparisons, arithmetic, case labels and array sizes; an
   enumeration constant is an int. */
#include "xa_test.h"

enum big { B0, B1 = 200, B2 };
enum mixed { M0 = -1, M1 = 130, M2 = -129 };
/* The lowest value is written as a difference because 32768 does not fit a 16-bit int, so -32768
   would be a negated long. */
enum edges { LOWEST = -32767 - 1, HIGHEST = 32767 };
/* Both constants sit exactly on the limits of a signed char, so this one covers the range just
   inside the boundary. */
enum narrow { S0 = -128, S1 = 127 };
typedef enum big big_t;

enum big gb = B1;
enum mixed gm = M1;
static enum edges ge[2] = { LOWEST, HIGHEST };
static char guard_after = 'g';

/* The characters on both sides of the enumerations show a wrong member size or offset as a changed
   letter. */
struct holder {
    char before;
    enum big b;
    enum mixed m;
    enum narrow s;
    char after;
};

static struct holder gh = { 'x', B2, M2, S0, 'y' };
/* Ten elements. If B1 were cut to a signed byte it would be -56 and the size negative. */
static char sized[B1 - 190];

static enum big next_big(enum big e)
{
    return e == B0 ? B1 : B2;
}

static i16 classify(enum mixed m)
{
    /* A value cut to a byte would miss its label: 130 would arrive as -126 and fall through to the
       0 below. */
    switch (m) {
    case M0: return 1;
    case M1: return 2;
    case M2: return 3;
    }
    return 0;
}

static i16 narrow_value(enum narrow n)
{
    return n;
}

static enum narrow narrows[3] = { S1, S0, S1 };

static void store_through(enum big *p, enum big value)
{
    *p = value;
}

int main(void)
{
    enum big lb = B1;
    big_t arr[3];
    enum big *pb = &arr[1];
    struct holder h;
    i16 i;
    int x = B1;

    show("gb", gb);
    show("gm", gm);
    show("lb", lb);
    show("x", x);
    show("ge0", ge[0]);
    show("ge1", ge[1]);
    show("guard_after", guard_after);
    show("B1==200", B1 == 200);
    show("gb==B1", gb == B1);
    show("B1*2", B1 * 2);
    show("B2-M1", B2 - M1);
    show("M2", M2);
    show("-M1", -M1);
    show("sizeof sized", sizeof sized);
    show("sizeof(enum big)==sizeof(int)", sizeof(enum big) == sizeof(int));
    show("sizeof B0==sizeof(int)", sizeof B0 == sizeof(int));
    show("sizeof S0==sizeof(int)", sizeof S0 == sizeof(int));

    arr[0] = B0;
    arr[1] = B0;
    arr[2] = B2;
    /* Only arr[1] may change; the loop then shows that its neighbours still hold 0 and 201. */
    store_through(pb, B1);
    for (i = 0; i < 3; i++)
        show("arr", arr[i]);
    show("*pb", *pb);
    /* This is arr[2], so it reads 201 only if the pointer steps by the full size of the
       enumeration. */
    show("pb[1]", pb[1]);
    show("next_big(B0)", next_big(B0));
    show("next_big(B1)", next_big(arr[1]));
    show("classify(M0)", classify(M0));
    show("classify(gm)", classify(gm));
    show("classify(M2)", classify(gh.m));

    show("narrow_value(S0)", narrow_value(S0));
    show("narrow_value(S1)", narrow_value(narrows[2]));
    show("narrows[1]", narrows[1]);
    show("gh.before", gh.before);
    show("gh.b", gh.b);
    show("gh.m", gh.m);
    show("gh.s", gh.s);
    show("gh.after", gh.after);
    h.before = 'a';
    h.after = 'z';
    h.b = B2;
    h.m = M1;
    h.s = S1;
    show("h.before", h.before);
    show("h.b", h.b);
    show("h.m", h.m);
    show("h.s", h.s);
    show("h.after", h.after);

    lb = (enum big)(lb + 1);
    show("lb+1", lb);
    gm = M2;
    /* -129 is below -1, so this is 1; cut to a byte it would be 127 and the answer 0. */
    show("gm<M0", gm < M0);
    return 0;
}
