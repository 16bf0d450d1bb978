/*
 * One source name becomes four C names, set apart by the suffixes Fi, Fl, FPCc and Fii.
 */
#line 1 "overloads.c"
int size_of__Fi(int value)
{
    return 2;
}
int size_of__Fl(long value)
{
    return 4;
}
int size_of__FPCc(const char *text)
{
    return 0;
}
int size_of__Fii(int a, int b)
{
    return size_of__Fi(a) + size_of__Fi(b);
}
int sizes__Filc(int i, long l, char c)
{
    return size_of__Fi(i) + size_of__Fl(l) + size_of__FPCc("x") + size_of__Fii(c, 2);
}
