// The destructor clears what the returns read, so a wrong order would change the results.
class Lock {
public:
    Lock(int n) : n_(n) {}
    ~Lock() { n_ = 0; }
    int held() const { return n_; }
private:
    int n_;
};

int pick(int n)
{
    Lock a(1);
    if (n > 0) {
        Lock b(2);
        if (n > 5) {
            Lock c(3);
            return c.held() + b.held() + n;
        }
        return b.held();
    }
    return a.held();
}

void leave(int n)
{
    Lock a(n);
    if (n)
        return;
    // The result is unused, but the call stays.
    a.held();
}
