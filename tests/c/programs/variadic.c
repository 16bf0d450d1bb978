/* models: all */
/* Calls with variable argument lists: the fixed parameters converted to their declared types,
   the variable ones passed with their default promotions and read back in order. */
#include "xa_test.h"
#include "xa_stdarg.h"

/* The sum of `count` ints that follow. */
static i32 sum(i32 start, i16 count, ...)
{
    va_list ap;
    i32 total = start;
    va_start(ap, count);
    while (count-- > 0)
        total += va_arg(ap, int);
    va_end(ap);
    return total;
}

/* Prints the strings that follow up to a null one, separated by blanks. */
static void words(const char *first, ...)
{
    va_list ap;
    const char *w = first;
    va_start(ap, first);
    while (w) {
        print_str(w);
        w = va_arg(ap, const char *);
        if (w)
            put_char(' ');
    }
    va_end(ap);
    put_char('\n');
}

int main(void)
{
    show("sum0", (i16)sum(5, 0));
    show("sum3", (i16)sum(100, 3, 1, 2, 3));
    show("neg", (i16)sum(-1000, 2, -7, 8));
    words("variable", "argument", "lists", (const char *)0);
    return 0;
}
