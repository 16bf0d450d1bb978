/* models: ss ml ls hl */
/* The one-operand operators on every integer type, alone and inside the operators whose
   result shows the width they worked in: a char is negated and an unsigned char complemented
   as an int, a long complemented word by word. */
#include "xa_test.h"
#include "operator_table.h"

#define NEGATION(v) (-(v))
#define COMPLEMENT(v) (~(v))
#define LOGICAL_NOT(v) (!(v))
#define UNARY_PLUS(v) (+(v))
#define HALVED_NEGATION(v) ((-(v)) >> 1)
#define SHIFTED_COMPLEMENT(v) ((~(v)) << 6)
#define BELOW_ZERO_AFTER_NEGATION(v) ((-(v)) < 0)
#define ABOVE_AFTER_COMPLEMENT(v) ((~(v)) > 0xD3FEu)
#define MINUS_ONE_AFTER_COMPLEMENT(v) ((~(v)) == -1)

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
    EVERY_TYPE(NEGATION, "-");
    EVERY_TYPE(COMPLEMENT, "~");
    EVERY_TYPE(LOGICAL_NOT, "!");
    EVERY_TYPE(UNARY_PLUS, "+");
}

static void inside(void)
{
    CHARS_AND_LONGS(HALVED_NEGATION, "(-)>>1");
    EVERY_TYPE(SHIFTED_COMPLEMENT, "(~)<<6");
    CHARS_AND_LONGS(BELOW_ZERO_AFTER_NEGATION, "(-)<0");
    EVERY_TYPE(MINUS_ONE_AFTER_COMPLEMENT, "(~)==-1");
    /* An unsigned int above the complement of a char: both wrap alike with either int. */
    UNARY_CASE(sc, ABOVE_AFTER_COMPLEMENT, "(~)>D3FEu");
    UNARY_CASE(uc, ABOVE_AFTER_COMPLEMENT, "(~)>D3FEu");
}

int main(void)
{
    alone();
    inside();
    return 0;
}
