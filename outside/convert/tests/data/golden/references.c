/*
 * Reference parameters, locals and results become pointers, dereferenced at each use of the value.
 */
#line 1 "references.c"
struct Vec {
    int x;
    int y;
};
void swap__FRiT1(int *a, int *b)
{
    int t = *a;
    *a = *b;
    *b = t;
}
int *larger__FRiT1(int *a, int *b)
{
    return (*a > *b ? a : b);
}
void scale__FR3VecRCi(struct Vec *v, const int *by)
{
    v->x = v->x * *by;
    v->y *= *by;
}
int use__FR3Vec(struct Vec *v)
{ int temporary_1_; int temporary_2_;
    int p = 1;
    int q = 2;
    swap__FRiT1(&p, &q);
    {
        int *r = larger__FRiT1(&p, &q);
        *r = 7;
        *larger__FRiT1(&p, &q) += 1;
        /* The literal has no address, so a temporary holds it for the const reference; each such
           call has its own temporary. */
        scale__FR3VecRCi(v, (temporary_1_ = 3, &temporary_1_));
        scale__FR3VecRCi(v, (temporary_2_ = p + q, &temporary_2_));
        {
            struct Vec *alias = v;
            return alias->x + *r;
        }
    }
}
