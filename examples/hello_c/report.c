/* report.c - printing texts and numbers through the console of console.asm. */
#include "console.h"

unsigned int printed;   /* the characters printed so far; main reads it */

void put_text(const char *text)
{
    while (*text) {
        put_char(*text);
        text++;
        printed++;
    }
}

void put_number(unsigned int value)
{
    char digits[5];
    int count = 0;
    do {
        digits[count] = (char)('0' + value % 10);
        value /= 10;
        count++;
    } while (value != 0);
    while (count > 0) {
        count--;
        put_char(digits[count]);
        printed++;
    }
}
