/*
 * Before each jump, the objects of the blocks it leaves are destroyed, innermost first; objects
 * that stay in scope are left alone.
 */
#line 1 "loop_jumps.c"
struct Step {
    int n_;
};
static void __ct__4StepFi(struct Step *this, int n);
static void __dt__4StepFv(struct Step *this);
static void __ct__4StepFi(struct Step *this, int n)
{
    this->n_ = n;
}
static void __dt__4StepFv(struct Step *this)
{
    this->n_ = -1;
}
int walk__Fi(int limit)
{
    int seen = 0;
    struct Step outside;
    __ct__4StepFi(&outside, 0);
    {
        /* The loop variable moves into a block of its own around the loop, while i++ stays in the
           for header so that continue still runs it. */
        int i = 0;
        for (; i < limit; i++) {
            struct Step each;
            __ct__4StepFi(&each, i);
            if (i == 2) {
                __dt__4StepFv(&each);
                continue;
            }
            while (seen < 100) {
                struct Step inner;
                __ct__4StepFi(&inner, seen);
                seen++;
                if (seen % 7 == 0) {
                    __dt__4StepFv(&inner);
                    break;
                }
                __dt__4StepFv(&inner);
            }
            if (i == 8) {
                struct Step last;
                __ct__4StepFi(&last, i);
                {
                    /* This break leaves two blocks, so it destroys `last` and then `each`. */
                    __dt__4StepFv(&last);
                    __dt__4StepFv(&each);
                    break;
                }
            }
            __dt__4StepFv(&each);
        }
    }
    do {
        struct Step once;
        __ct__4StepFi(&once, seen);
        switch (seen) {
        case 1:
            /* Leaves only the switch, so `once` lives on until the end of the loop body. */
            break;
        default:
            seen--;
            break;
        }
        __dt__4StepFv(&once);
    } while (seen > 50);
    {
        /* The value is saved before `outside` is destroyed. */
        int result_ = seen;
        __dt__4StepFv(&outside);
        return result_;
    }
}
