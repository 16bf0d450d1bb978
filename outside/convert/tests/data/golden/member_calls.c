/*
 * Member functions become plain functions whose first parameter is the object's address.
 */
#line 1 "member_calls.c"
struct Counter {
    int count;
};
static void __ct__7CounterFv(struct Counter *this);
static void add__7CounterFi(struct Counter *this, int amount);
/* The C before F marks a const member, whose `this` points to const. */
static int value__7CounterCFv(const struct Counter *this);
void add_twice__7CounterFi(struct Counter *this, int amount);
static void __ct__7CounterFv(struct Counter *this)
{
    this->count = 0;
}
static void add__7CounterFi(struct Counter *this, int amount)
{
    this->count = this->count + amount;
}
static int value__7CounterCFv(const struct Counter *this)
{
    return this->count;
}
void add_twice__7CounterFi(struct Counter *this, int amount)
{
    add__7CounterFi(this, amount);
    add__7CounterFi(this, amount);
}
/* RC marks a reference to const and P a pointer; both are pointers in C. */
int total__FRC7CounterP7Counter(const struct Counter *counter, struct Counter *other)
{
    add__7CounterFi(other, 1);
    return value__7CounterCFv(counter) + value__7CounterCFv(other);
}
int run__Fv(void)
{
    struct Counter c;
    __ct__7CounterFv(&c);
    add_twice__7CounterFi(&c, 3);
    /* Both arguments are the same object: its count goes from 6 to 7, and the sum is 14. */
    return total__FRC7CounterP7Counter(&c, &c);
}
