/*
 * Writes out the constructor and destructor calls that C++ makes implicitly. Members defined
 * inside their class become static functions, while those of Pair, defined outside it, stay
 * external.
 */
#line 1 "lifetimes.c"
void note(int what);
struct Guard {
    int id_;
};
static void __ct__5GuardFi(struct Guard *this, int id);
static void __ct__5GuardFv(struct Guard *this);
static void __dt__5GuardFv(struct Guard *this);
static void __ct__5GuardFi(struct Guard *this, int id)
{
    this->id_ = id;
    note(this->id_);
}
static void __ct__5GuardFv(struct Guard *this)
{
    this->id_ = 0;
    note(0);
}
static void __dt__5GuardFv(struct Guard *this)
{
    note(-this->id_);
}
struct Pair {
    struct Guard first;
    struct Guard second;
};
void __ct__4PairFv(struct Pair *this);
void __dt__4PairFv(struct Pair *this);
void __ct__4PairFv(struct Pair *this)
{
    /* Members are built in order of declaration, before the constructor's own body. */
    __ct__5GuardFv(&this->first);
    __ct__5GuardFi(&this->second, 2);
    note(10);
}
void __dt__4PairFv(struct Pair *this)
{
    note(-10);
    /* Members go in reverse order, after the destructor's own body. */
    __dt__5GuardFv(&this->second);
    __dt__5GuardFv(&this->first);
}
void scopes__Fv(void)
{
    struct Guard outer;
    __ct__5GuardFi(&outer, 1);
    {
        struct Guard inner;
        __ct__5GuardFi(&inner, 2);
        {
            struct Guard other;
            __ct__5GuardFi(&other, 3);
            /* `other` was built last and goes first, although both objects share one source block. */
            __dt__5GuardFv(&other);
            __dt__5GuardFv(&inner);
        }
    }
    {
        struct Pair pair;
        __ct__4PairFv(&pair);
        __dt__4PairFv(&pair);
        __dt__5GuardFv(&outer);
    }
}
