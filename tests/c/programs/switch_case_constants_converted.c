/* Each case constant is converted to the promoted type of the controlling expression before it is compared: case -1 and case -1L are taken for an unsigned int holding all ones, case -1 for an unsigned long and for an unsigned bit-field as wide as an int; case ~0U is taken for an int holding -1, case 0xFFFFFFFFUL for a long holding -1; a char is promoted to int, so case 200 is never taken for a signed char holding -56 and case -1 never for an unsigned char holding 255. models: all */
/* The values are written through all-ones constants (~0U, (unsigned)-1) and int-wide fields so that the host, whose int is wider, takes the same cases. */
#include "xa_test.h"

#ifdef __XA__
#define INT_BITS 16
#else
#define INT_BITS 32
#endif

struct bits { unsigned int f : INT_BITS; unsigned int narrow : 4; };

unsigned int all_ones = ~0U;
u32 long_ones = 0xFFFFFFFFUL;
i32 minus_one_long = -1;
int minus_one = -1;
signed char negative_char = -56;
unsigned char top_char = 255;
enum colour { RED = -1, GREEN = 1 } colour_value = RED;

static i16 on_unsigned(unsigned int v) { switch (v) { case -1: return 1; } return 0; }
static i16 on_unsigned_long_case(unsigned int v) { switch (v) { case -1L: return 1; } return 0; }
static i16 on_unsigned_long(u32 v) { switch (v) { case -1: return 1; case 1: return 2; } return 0; }
static i16 on_unsigned_65535L(unsigned int v) { switch (v) { case 65535L: return 1; } return 0; }
static i16 on_int(int v) { switch (v) { case 0: return 2; case ~0U: return 1; } return 0; }
static i16 on_long(i32 v) { switch (v) { case 0xFFFFFFFFUL: return 1; default: return 0; } }

static i16 on_signed_char(signed char v)
{
    switch (v) {
    case 200: return 1;
    case -56: return 2;
    }
    return 0;
}

static i16 on_unsigned_char(unsigned char v)
{
    switch (v) {
    case -1: return 1;
    case 255: return 2;
    }
    return 0;
}

static i16 on_colour(enum colour v)
{
    switch (v) {
    case GREEN: return 2;
    case -1: return 1;
    }
    return 0;
}

int main(void)
{
    struct bits b;
    i16 r = 0;
    b.f = all_ones;
    b.narrow = 15;
    show("unsigned, case -1", on_unsigned(all_ones));
    show("unsigned, case -1L", on_unsigned_long_case(all_ones));
    show("unsigned long, case -1", on_unsigned_long(long_ones));
    switch (b.f) { case -1: r = 1; break; default: r = 0; }
    show("int-wide bit-field, case -1", r);
    /* A narrow unsigned field is promoted to int: its 15 is no -1. */
    switch (b.narrow) { case -1: r = 1; break; case 15: r = 2; break; default: r = 0; }
    show("narrow bit-field, case -1 and 15", r);
    show("unsigned, case 65535L", on_unsigned_65535L(65535u));
    show("int, case ~0U", on_int(minus_one));
    show("long, case 0xFFFFFFFFUL", on_long(minus_one_long));
    show("signed char, case 200 and -56", on_signed_char(negative_char));
    show("unsigned char, case -1 and 255", on_unsigned_char(top_char));
    show("enumeration, case -1", on_colour(colour_value));
    return 0;
}
