// Covers member and free operators, unary and binary, on a struct without constructors.
struct Money {
    long cents;
    Money operator-() const
    {
        Money negated;
        negated.cents = -cents;
        return negated;
    }
    bool operator<(const Money &other) const { return cents < other.cents; }
};

Money operator+(const Money &a, const Money &b)
{
    Money sum;
    sum.cents = a.cents + b.cents;
    return sum;
}

bool operator==(const Money &a, const Money &b) { return a.cents == b.cents; }

int compare(Money a, Money b)
{
    // Groups as (a + b) + a, so the first result is bound to a const reference.
    Money total = a + b + a;
    if (-a < b)
        return total == b;
    return a == b;
}
