/*
 * Each return destroys every object alive at that point, newest first, so the lists grow with the
 * depth of nesting.
 */
#line 1 "nested_return.c"
struct Lock {
    int n_;
};
static void __ct__4LockFi(struct Lock *this, int n);
static void __dt__4LockFv(struct Lock *this);
static int held__4LockCFv(const struct Lock *this);
static void __ct__4LockFi(struct Lock *this, int n)
{
    this->n_ = n;
}
static void __dt__4LockFv(struct Lock *this)
{
    this->n_ = 0;
}
static int held__4LockCFv(const struct Lock *this)
{
    return this->n_;
}
int pick__Fi(int n)
{
    struct Lock a;
    __ct__4LockFi(&a, 1);
    if (n > 0) {
        struct Lock b;
        __ct__4LockFi(&b, 2);
        if (n > 5) {
            struct Lock c;
            __ct__4LockFi(&c, 3);
            {
                /* Computed before the destructors run, because they set n_ to 0. With n at 6 this
                   gives 3 + 2 + 6 = 11; afterwards it would give 6. */
                int result_ = held__4LockCFv(&c) + held__4LockCFv(&b) + n;
                __dt__4LockFv(&c);
                __dt__4LockFv(&b);
                __dt__4LockFv(&a);
                return result_;
            }
        }
        {
            int result_ = held__4LockCFv(&b);
            __dt__4LockFv(&b);
            __dt__4LockFv(&a);
            return result_;
        }
    }
    {
        int result_ = held__4LockCFv(&a);
        __dt__4LockFv(&a);
        return result_;
    }
}
void leave__Fi(int n)
{
    struct Lock a;
    __ct__4LockFi(&a, n);
    if (n) {
        /* A return without a value needs no result variable. */
        __dt__4LockFv(&a);
        return;
    }
    held__4LockCFv(&a);
    /* Falling off the end needs its own destructor call. */
    __dt__4LockFv(&a);
}
