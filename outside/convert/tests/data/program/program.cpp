// A program of the translated subset: objects that tell when they are built and destroyed, a
// static counter, overloads and operators. Built for the XA it prints through the simulator's
// output; built on the host it prints to the standard output.
extern "C" void print_str(const char *text);
extern "C" void print_int(int value);

class Tracer {
public:
    Tracer(const char *name) : name_(name)
    {
        // Changed before printing, and lowered first in the destructor too.
        ++alive;
        print_str("+");
        print_str(name_);
        print_str(" ");
    }
    ~Tracer()
    {
        --alive;
        print_str("-");
        print_str(name_);
        print_str(" ");
    }
    // Number of Tracer objects alive at the moment, shared by them all.
    static int alive;

private:
    // Only the pointer is kept, so the text must outlive the object; the string literals used here
    // do.
    const char *name_;
};

int Tracer::alive = 0;

struct Pair {
    int a;
    int b;
};

Pair operator+(const Pair &left, const Pair &right)
{
    Pair sum;
    sum.a = left.a + right.a;
    sum.b = left.b + right.b;
    return sum;
}

bool operator==(const Pair &left, const Pair &right)
{
    return left.a == right.a && left.b == right.b;
}

int describe(int value) { return value * 2; }
// For "A" this gives the character's code, 65 in ASCII.
int describe(const char *text) { return text[0]; }
// With 3 and 4 the result is 304.
int describe(int value, int more) { return value * 100 + more; }

void bump(int &value, int by) { value = value + by; }

void show(const char *label, int value)
{
    print_str(label);
    print_str("=");
    print_int(value);
    print_str("\n");
}

int search(int limit)
{
    Tracer outer("outer");
    for (int i = 0; i < limit; i++) {
        Tracer step("step");
        // The continue still destroys `step` before i++ runs.
        if (i == 0)
            continue;
        if (i == 2) {
            Tracer found("found");
            // With a limit of 5 this returns 20 on the third pass, after `found`, `step` and
            // `outer` are destroyed in that order.
            return i * 10;
        }
    }
    return -1;
}

int main()
{
    Tracer first("first");
    print_str("\n");
    show("overload int", describe(21));
    show("overload text", describe("A"));
    show("overload two", describe(3, 4));
    Pair p;
    p.a = 1;
    p.b = 2;
    // Gives a = 3 and b = 6, so the next line shows 36.
    Pair q = p + p + p;
    show("sum", q.a * 10 + q.b);
    show("equal", p == q);
    show("equal self", q == q);
    {
        Tracer inner("inner");
        // Prints 2, for `first` and `inner`; after the block it is 1 again.
        show("alive", Tracer::alive);
    }
    show("alive", Tracer::alive);
    int counter = 1;
    bump(counter, 4);
    show("bumped", counter);
    int loops = 0;
    while (loops < 10) {
        Tracer each("w");
        loops++;
        // The break on the third pass must also destroy `each`.
        if (loops == 3)
            break;
    }
    print_str("\n");
    show("loops", loops);
    int found = search(5);
    print_str("\n");
    show("search", found);
    // Only `first` is left, so this prints 1.
    show("alive", Tracer::alive);
    return 0;
}
