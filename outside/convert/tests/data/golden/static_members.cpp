// Reaches static members through the class and an object.
class Serial {
public:
    static int next;
    static int take() { return next++; }
    int id;
};

int Serial::next = 100;

int first_two()
{
    Serial s;
    s.id = Serial::take();
    return s.id + Serial::next + s.next;
}
