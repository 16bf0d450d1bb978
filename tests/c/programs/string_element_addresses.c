/* The address of a string constant or of one of its characters is an address constant for a static initializer, also for a pointer to void and in an array of pointers sized by its initializer. models: all */
/* &"X"[0], &"XY"[1], "XYZ" + 2 and a plain string for const char pointers and for pointers to
   void, file-scope and static local, in arrays of pointers with and without a dimension, and
   an array of pointers to an incomplete structure sized by its initializer. */
#include "xa_test.h"

struct Later;

const void *foo[] = { (const void *)&("X"[0]) };
const char *second = &"XY"[1];
const char *third = "XYZ" + 2;
const void *plain = "V";
const void *cast_plain = (const void *)"W";
const void *table[] = { "ab", &"cd"[1], (const void *)("ef" + 1) };
const char *names[3] = { &"gh"[0], "ij" + 1 };
struct Later *later[] = { 0, 0, 0 };
struct Later { i16 v; };

static char first_of(const void *p) { return *(const char *)p; }

int main(void)
{
    static const void *local = &"L"[0];
    const void *automatic[] = { &"MN"[1], "OP" };
    show_hex("*foo[0]", *(const char *)foo[0]);
    show("sizeof foo", (i16)(sizeof foo / sizeof foo[0]));
    show_hex("*second", *second);
    show_hex("*third", *third);
    show_hex("*plain", first_of(plain));
    show_hex("*cast_plain", first_of(cast_plain));
    show("sizeof table", (i16)(sizeof table / sizeof table[0]));
    show_hex("*table[0]", first_of(table[0]));
    show_hex("*table[1]", first_of(table[1]));
    show_hex("*table[2]", first_of(table[2]));
    show_hex("*names[0]", *names[0]);
    show_hex("*names[1]", *names[1]);
    show("names[2] == 0", names[2] == 0);
    show("sizeof later", (i16)(sizeof later / sizeof later[0]));
    show_hex("*local", first_of(local));
    show_hex("*automatic[0]", first_of(automatic[0]));
    show_hex("*automatic[1]", first_of(automatic[1]));
    return 0;
}
