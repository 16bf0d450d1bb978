// Covers references as parameters, results and locals.
struct Vec {
    int x;
    int y;
};

void swap(int &a, int &b)
{
    int t = a;
    a = b;
    b = t;
}

int &larger(int &a, int &b) { return a > b ? a : b; }

void scale(Vec &v, const int &by)
{
    v.x = v.x * by;
    v.y *= by;
}

int use(Vec &v)
{
    int p = 1, q = 2;
    swap(p, q);
    int &r = larger(p, q);
    r = 7;
    // After the swap p is 2 and q is 1, so `r` names p, which becomes 7 and then 8.
    larger(p, q) += 1;
    scale(v, 3);
    scale(v, p + q);
    Vec &alias = v;
    return alias.x + r;
}
