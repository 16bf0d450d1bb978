/*
 * Declarations that follow a statement open a nested block, keeping them at a block's start. The
 * constructor call is itself a statement, so `c` needs another block.
 */
#line 1 "late_declarations.c"
struct Box {
    int v_;
};
static void __ct__3BoxFi(struct Box *this, int v);
static void __ct__3BoxFi(struct Box *this, int v)
{
    this->v_ = v;
}
int mixed__Fi(int a)
{
    a = a + 1;
    {
        int b = a * 2;
        b++;
        {
            struct Box box;
            __ct__3BoxFi(&box, b);
            {
                int c = box.v_;
                int d = c;
                int e = d + 1;
                return a + b + c + d + e;
            }
        }
    }
}
