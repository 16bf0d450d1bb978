// Its inline constructor makes the output refer to header lines.
class Gauge {
public:
    Gauge() : level(0) {}
    int raise(int by);

private:
    int level;
};
