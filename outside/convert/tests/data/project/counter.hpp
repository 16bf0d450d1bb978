// Shared by both sources, with no inline bodies.
class Counter {
public:
    Counter();
    void add(int amount);
    int value() const;

private:
    int total;
};
