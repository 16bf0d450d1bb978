/* models: all */
/* switches: /Cnoansi */
/* Without the integral promotions (/Cnoansi) a char meets a constant that folding made (a
   relation of constants, !0, a negated literal, a sizeof, a cast of a constant) as it meets a
   literal, and a folded constant may stand as an arm of ?: or as the right of a comma (under a
   unary plus too); an operator of constants that commas give (their left operands done first)
   folds as well: each compiles and gives its value. The values are chosen where the promotions change nothing, so
   the host's build prints the same. */
#include "xa_test.h"

unsigned char uc;
signed char c;
i16 k;

static i16 xor_relation(void) { return (uc ^ (1 > 0)) >> 1; }
static i16 or_not(void) { return (uc | !0) >> 1; }
static i16 and_equality(void) { return (uc & (2 == 2)) + 1; }
static i16 signed_xor_relation(void) { return (c ^ (1 > 0)) >> 1; }
static i16 remainder_of_negated(void) { return c + (uc % (-1)); }
static i16 sum_of_relation(void) { return (uc + (1 > 0)) * 2; }
static i16 negated_xor(void) { return -(uc ^ (1 > 0)); }
static i16 sum_of_sizeof(void) { return (uc + sizeof(char)) >> 1; }
static u16 folded_arm(void) { return k ? 1 : (unsigned)7 + 2; }
static u16 folded_after_comma(void) { return (k, (unsigned)5 + 1); }
static i32 compared_arm(void) { return (k ? -1 : (unsigned)7 % 2) > 0; }
static i16 char_arm(void) { return k ? uc : (unsigned char)3 + 1; }
static i16 char_after_comma(void) { return (k, (char)65 + 1); }
static u16 plus_of_comma(i16 s) { return (+(k, 1U) | s) + 1; }
static i16 relation_of_comma(void) { return (((k, 1) <= 2U) | uc) >> 1; }
static i16 sum_of_comma(void) { return (((k, 1) + 2) | uc) >> 1; }
static i16 product_of_commas(void) { return (((k, 2) * (k, 3)) | uc) >> 1; }
static i16 and_of_comma(void) { return (((k, 1) && 1) | uc) >> 1; }
static i16 comma_left_done(void)
{
    i16 r = (((k = 7), 1) <= 2U) | uc;
    return r + k;
}

int main(void)
{
    k = 0;
    uc = 129;
    c = -3;
    show("xor relation", xor_relation());
    show("or not", or_not());
    show("and equality", and_equality());
    show("signed xor relation", signed_xor_relation());
    uc = 255;
    c = 5;
    show("remainder of negated", remainder_of_negated());
    uc = 20;
    show("sum of relation", sum_of_relation());
    uc = 1;
    show("negated xor", negated_xor());
    uc = 9;
    show("sum of sizeof", sum_of_sizeof());
    show_u("folded arm", folded_arm());
    show_u("folded after comma", folded_after_comma());
    show_i32("compared arm", compared_arm());
    show("char arm", char_arm());
    show("char after comma", char_after_comma());
    show_u("plus of comma", plus_of_comma(0x120));
    uc = 4;
    show("relation of comma", relation_of_comma());
    show("sum of comma", sum_of_comma());
    show("product of commas", product_of_commas());
    show("and of comma", and_of_comma());
    show("comma left done", comma_left_done());
    return 0;
}
