/* main.c - the C example: a table of squares and the number of characters printed. */
#include "console.h"

extern unsigned int printed;

static unsigned int square(unsigned int n)
{
    return n * n;
}

int main(void)
{
    unsigned int n;
    put_text("Hello from C on the XA!\n");
    for (n = 1; n <= 5; n++) {
        put_number(n);
        put_text(" squared is ");
        put_number(square(n));
        put_char('\n');
    }
    put_text("characters printed: ");
    put_number(printed);
    put_char('\n');
    return 0;
}
