/*
 * Operators become functions named by operator and parameter types, with bool written as unsigned
 * char.
 */
#line 1 "operators.c"
struct Money {
    long cents;
};
static struct Money __mi__5MoneyCFv(const struct Money *this);
static unsigned char __lt__5MoneyCFRC5Money(const struct Money *this, const struct Money *other);
static struct Money __mi__5MoneyCFv(const struct Money *this)
{
    struct Money negated;
    negated.cents = -this->cents;
    return negated;
}
static unsigned char __lt__5MoneyCFRC5Money(const struct Money *this, const struct Money *other)
{
    return this->cents < other->cents;
}
/* T1 says that the second parameter has the same type as the first. */
struct Money __pl__FRC5MoneyT1(const struct Money *a, const struct Money *b)
{
    struct Money sum;
    sum.cents = a->cents + b->cents;
    return sum;
}
unsigned char __eq__FRC5MoneyT1(const struct Money *a, const struct Money *b)
{
    return a->cents == b->cents;
}
int compare__F5MoneyT1(struct Money a, struct Money b)
{ struct Money temporary_1_; struct Money temporary_2_;
    /* A function result has no address in C, so it is stored in a temporary whose address is
       passed on. With cents of 5 and 3 the temporary holds 8 and total 13. */
    struct Money total = __pl__FRC5MoneyT1((temporary_1_ = __pl__FRC5MoneyT1(&a, &b), &temporary_1_), &a);
    if (__lt__5MoneyCFRC5Money((temporary_2_ = __mi__5MoneyCFv(&a), &temporary_2_), &b)) {
        return __eq__FRC5MoneyT1(&total, &b);
    }
    return __eq__FRC5MoneyT1(&a, &b);
}
