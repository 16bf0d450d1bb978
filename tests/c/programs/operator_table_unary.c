/* models: ss sl ms ml ls ll hs hl */
/* The one-operand operators on every integer type, alone and inside the operators whose
   result shows the width they worked in: a char is negated and an unsigned char complemented
   as an int, a long complemented word by word. */
#include "xa_test.h"
#include "operator_table.h"

#define NEGATED(v) (-(v))
#define COMPLEMENTED(v) (~(v))
#define NOT(v) (!(v))
#define PLUS(v) (+(v))
#define NEGATED_SHIFTED(v) ((-(v)) >> 1)
#define COMPLEMENTED_SHIFTED(v) ((~(v)) << 6)
#define NEGATIVE_AFTER_NEGATION(v) ((-(v)) < 0)
#define COMPLEMENT_ABOVE(v) ((~(v)) > 0xD3FEu)
#define COMPLEMENT_EQUALS(v) ((~(v)) == -1)

#define EVERY_TYPE(form, name)                                                                     \
    UNARY_CASE(sc, form, name);                                                                    \
    UNARY_CASE(uc, form, name);                                                                    \
    UNARY_CASE(i, form, name);                                                                     \
    UNARY_CASE(u, form, name);                                                                     \
    UNARY_CASE(l, form, name);                                                                     \
    UNARY_CASE(ul, form, name)

/* Where a 16-bit int and a wider one give the same value. */
#define CHARS_AND_LONGS(form, name)                                                                \
    UNARY_CASE(sc, form, name);                                                                    \
    UNARY_CASE(uc, form, name);                                                                    \
    UNARY_CASE(l, form, name);                                                                     \
    UNARY_CASE(ul, form, name)

static void alone(void)
{
    EVERY_TYPE(NEGATED, "-");
    EVERY_TYPE(COMPLEMENTED, "~");
    EVERY_TYPE(NOT, "!");
    EVERY_TYPE(PLUS, "+");
}

static void inside(void)
{
    CHARS_AND_LONGS(NEGATED_SHIFTED, "(-)>>1");
    EVERY_TYPE(COMPLEMENTED_SHIFTED, "(~)<<6");
    CHARS_AND_LONGS(NEGATIVE_AFTER_NEGATION, "(-)<0");
    EVERY_TYPE(COMPLEMENT_EQUALS, "(~)==-1");
    /* An unsigned int above the complement of a char: both wrap alike with either int. */
    UNARY_CASE(sc, COMPLEMENT_ABOVE, "(~)>D3FEu");
    UNARY_CASE(uc, COMPLEMENT_ABOVE, "(~)>D3FEu");
}

int main(void)
{
    alone();
    inside();
    return 0;
}
