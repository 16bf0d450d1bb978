/* models: all */
/* Every operator of C's integral constant expressions folds wherever a constant is required:
   the relations, equality, !, &&, || and ?: in array sizes (of objects, members, typedefs and
   type names), enumerators, bit-field widths, static initializers and case labels, with casts
   and sizeof among their operands. */
#include "xa_test.h"

/* Declares objects whose sizes, values or field widths come from constant operators, then lets
   main print them. An array size shows its folded value through sizeof, so no code has to compute
   it at run time. classify does the same for case labels, which must fold to distinct values for
   the switch to be valid. */
char a1[1 == 1];
char a2[sizeof(i16) >= 2 ? 3 : 4];
char a3[1 && 2];
char a4[(0 || 0) + 2];
/* The terms are 1 + 0 + 1 + 1 + 0, so the array has 3 elements. */
char a5[!0 + (5 != 5) + (2 < 3) + (3 <= 3) + (4 > 5)];
/* Weights 1, 2 and 4 show which comparison held. Against 0u and 0UL, -1 turns into a large
   unsigned value and the test fails; -1L stays negative where long holds every unsigned int value,
   so the size is 2. */
char a6[(-1 < 0u) + 2 * (-1L < 0u) + 4 * (-1 < 0UL)];
char a7[sizeof a2 == 3 ? sizeof a1 : 9];
char a8[((i16)(u16)-1 < 0) ? 6 : 7];
enum { E = 1 ? 3 : 4 };
/* !E is 0 and E > 2 is 1, so F is 10, which G then relies on. */
enum { F = !E + (E > 2) * 10 };
enum { G = E == 3 && F == 10 || 0, H = (E < 0) ? -1 : -2 };
enum { EMPTY = 0 && 1 / 1, FULL = 1 || 0 };
/* Both widths fold to 4 when i16 takes two bytes, so the 15 that main stores just fits each field. */
struct fields { unsigned lo : (2 > 1) + 3; unsigned hi : (sizeof(i16) == 2) ? 4 : 8; char b[2 > 1 ? 5 : 7]; };
typedef char three[1 == 1 ? 3 : 9];
i16 x = 2 > 1;
i16 y = 1 ? 3 : 4;
/* The 0u arm makes the whole ?: unsigned although it is not chosen, so -1 becomes a large positive
   value and z is 1. */
i16 z = (1 ? -1 : 0u) > 0;
long wide = 70000L > 65535L ? 70000L : 1L;
u16 mixed = 0 ? 1 : 0xFFFFu;
double real = 1.5 > 1.0 ? 2.5 : 3.5;
double promoted = 0 ? 1 : 2.5;
i16 table[3] = { 1 < 2, 2 < 1, (1 != 2) + (3 >= 4) };
i16 by_float = 0.5 < 0.25 || 1.5 >= 1.5;

static i16 classify(i16 v)
{
    switch (v) {
    case 2 > 1: return 10;
    case (3 == 3) + 1: return 20;
    case !0 + 2: return 30;
    case 1 ? 4 : 0: return 40;
    /* || binds tighter than ?:, so this reads (0 || -1) ? 5 : 6 and the label is 5. */
    case 0 || -1 ? 5 : 6: return 50;
    case (sizeof(long) > sizeof(i16)) * 6: return 60;
    }
    return 0;
}

int main(void)
{
    static i16 local = 5 >= 5 ? 8 : 9;
    i16 automatic = 3 != 3 ? 1 : 2;
    struct fields f;
    three t;
    char local_array[!0 + 1];
    show("sizeof a1", sizeof a1);
    show("sizeof a2", sizeof a2);
    show("sizeof a3", sizeof a3);
    show("sizeof a4", sizeof a4);
    show("sizeof a5", sizeof a5);
    show("sizeof a6", sizeof a6);
    show("sizeof a7", sizeof a7);
    show("sizeof a8", sizeof a8);
    show("E", E);
    show("F", F);
    show("G", G);
    show("H", H);
    show("EMPTY", EMPTY);
    show("FULL", FULL);
    show("sizeof f.b", (i16)sizeof f.b);
    show("sizeof t", (i16)sizeof t);
    show("sizeof local_array", (i16)sizeof local_array);
    show("sizeof(char[3 > 2 ? 4 : 5])", (i16)sizeof(char[3 > 2 ? 4 : 5]));
    f.lo = 15;
    f.hi = 15;
    show("f.lo", f.lo);
    show("f.hi", f.hi);
    show("x", x);
    show("y", y);
    show("z", z);
    show("wide > 65535", wide > 65535L);
    show_u("mixed", mixed);
    show("real * 2", (i16)(real * 2));
    show("promoted * 2", (i16)(promoted * 2));
    show("table[0]", table[0]);
    show("table[1]", table[1]);
    show("table[2]", table[2]);
    show("by_float", by_float);
    show("local", local);
    show("automatic", automatic);
    show("classify(1)", classify(1));
    show("classify(2)", classify(2));
    show("classify(3)", classify(3));
    show("classify(4)", classify(4));
    show("classify(5)", classify(5));
    show("classify(6)", classify(6));
    show("classify(7)", classify(7));
    return 0;
}
