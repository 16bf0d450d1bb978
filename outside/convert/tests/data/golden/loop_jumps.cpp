// Puts objects in nested loops that are left by continue, break and return.
class Step {
public:
    Step(int n) : n_(n) {}
    ~Step() { n_ = -1; }
private:
    int n_;
};

int walk(int limit)
{
    int seen = 0;
    Step outside(0);
    for (int i = 0; i < limit; i++) {
        Step each(i);
        if (i == 2)
            continue;
        while (seen < 100) {
            Step inner(seen);
            seen++;
            // With i at 0 the loop stops when seen is 7, with i at 1 when it is 14; i at 2 never
            // gets here.
            if (seen % 7 == 0)
                break;
        }
        if (i == 8) {
            Step last(i);
            break;
        }
    }
    do {
        Step once(seen);
        switch (seen) {
        case 1:
            break;
        default:
            seen--;
            break;
        }
    } while (seen > 50);
    return seen;
}
