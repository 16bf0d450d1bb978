// Declares locals between statements, one of them with a constructor.
class Box {
public:
    Box(int v) : v_(v) {}
    int v_;
};

int mixed(int a)
{
    a = a + 1;
    int b = a * 2;
    b++;
    Box box(b);
    int c = box.v_;
    int d = c, e = d + 1;
    return a + b + c + d + e;
}
