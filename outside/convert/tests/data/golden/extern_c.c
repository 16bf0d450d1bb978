/*
 * C linkage functions and main keep their names; the count overloads are told apart by parameter
 * type.
 */
#line 1 "extern_c.c"
int putc_out(int c);
int shared_count;
void reset(void);
int putc_out(int c)
{
    return c;
}
int count__Fi(int c)
{
    return putc_out(c);
}
int count__Fc(char c)
{
    return putc_out(c) + shared_count;
}
int main(void)
{
    reset();
    return count__Fi(1) + count__Fc('a');
}
