/*
 * The static member becomes a global variable outside the struct, and the static function takes no
 * `this`.
 */
#line 1 "static_members.c"
struct Serial {
    int id;
};
extern int next__6Serial;
static int take__6SerialSFv(void);
static int take__6SerialSFv(void)
{
    return next__6Serial++;
}
int next__6Serial = 100;
int first_two__Fv(void)
{
    struct Serial s;
    s.id = take__6SerialSFv();
    return s.id + next__6Serial + next__6Serial;
}
