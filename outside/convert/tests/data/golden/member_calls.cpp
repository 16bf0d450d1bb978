// Calls members through an object, a reference, a pointer and `this`.
class Counter {
public:
    Counter() : count(0) {}
    void add(int amount) { count = count + amount; }
    int value() const { return count; }
    void add_twice(int amount);
private:
    int count;
};

void Counter::add_twice(int amount)
{
    // An unqualified call inside a member must translate just like the explicit one below.
    add(amount);
    this->add(amount);
}

int total(const Counter &counter, Counter *other)
{
    other->add(1);
    return counter.value() + other->value();
}

int run()
{
    Counter c;
    c.add_twice(3);
    return total(c, &c);
}
