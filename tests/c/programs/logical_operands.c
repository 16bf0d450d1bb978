/* models: all */
/* A relation, or a || or &&, that is the operand of another operator (an assignment's value,
   the right side of an arithmetic operator, a comma's last operand, a branch of ?:) below a ||
   or &&: it becomes a 0 or 1 where it stands, whichever side of the || or && it is on, in a
   value and in a condition, with and without !. */
#include "xa_test.h"

static i16 a, b, stored;

static i16 assigned_or(void) { return (stored = (a < b)) || 0; }
static i16 assigned_and(void) { return (stored = (a < b)) && 1; }
static i16 assigned_right(void) { return 0 || (stored = (a < b)); }
static i16 assigned_not(void) { return !((stored = (a < b)) || 0); }
static i16 sum_or(void) { return (1 + (a < b) == 2) || 0; }
static i16 sum_right(void) { return 0 || (1 + (a < b) == 2); }
static i16 comma_or(void) { return (stored = 5, a < b) || 0; }
static i16 comma_value(void) { return (stored = (5, a < b)) || 0; }
static i16 choice_or(void) { return (a ? a < b : b < a) || 0; }
static i16 nested_or(void) { return (stored = (a < b || a == 9)) || 0; }
static i16 nested_and(void) { return (stored = (a < b && b < 9)) || 0; }

static i16 assigned_not_or(void) { return (stored = !(a || b)) || a == 9; }
static i16 not_assigned_in_or(void) { return !(a == 9 || (stored = (a < b) || (b < a))); }

static i16 condition_or(void)
{
    if ((stored = (a < b)) || 0)
        return 1;
    return 0;
}

static i16 condition_not(void)
{
    if (!((stored = (a >= b)) || 0))
        return 1;
    return 0;
}

static const struct {
    const char *name;
    i16 (*form)(void);
} kForms[] = {
    { "assigned ||", assigned_or },   { "assigned &&", assigned_and },
    { "|| assigned", assigned_right }, { "!(assigned ||)", assigned_not },
    { "sum ||", sum_or },             { "|| sum", sum_right },
    { "comma ||", comma_or },         { "comma value ||", comma_value },
    { "?: ||", choice_or },           { "assigned || inside ||", nested_or },
    { "assigned && inside ||", nested_and }, { "if assigned ||", condition_or },
    { "if !(assigned ||)", condition_not },  { "assigned !(||) ||", assigned_not_or },
    { "!(|| assigned ||)", not_assigned_in_or },
};

int main(void)
{
    static const i16 kPairs[][2] = { { 1, 2 }, { 2, 1 }, { -3, -3 }, { 0, 5 } };
    i16 p, f;
    for (p = 0; p < (i16)(sizeof kPairs / sizeof kPairs[0]); p++) {
        a = kPairs[p][0];
        b = kPairs[p][1];
        for (f = 0; f < (i16)(sizeof kForms / sizeof kForms[0]); f++) {
            stored = -1;
            print_str(kForms[f].name);
            put_char(' ');
            print_i16(a);
            put_char(',');
            print_i16(b);
            show("", kForms[f].form() * 10 + stored);
        }
    }
    return 0;
}
