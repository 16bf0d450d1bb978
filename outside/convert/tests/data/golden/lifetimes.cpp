// Traces object lifetimes through note: a positive id on building, a negative one on destruction.
extern "C" void note(int what);

class Guard {
public:
    Guard(int id) : id_(id) { note(id_); }
    Guard() : id_(0) { note(0); }
    ~Guard() { note(-id_); }
private:
    int id_;
};

class Pair {
public:
    Pair();
    ~Pair();
private:
    Guard first;
    Guard second;
};

Pair::Pair() : second(2)
{
    note(10);
}

Pair::~Pair()
{
    note(-10);
}

void scopes()
{
    Guard outer(1);
    {
        Guard inner(2);
        // Must call the same int constructor as the form with parentheses.
        Guard other = 3;
    }
    Pair pair;
}
