// The digits of C's numbers and escape sequences, which the scanner reads and the expression
// stage reads again when it takes a constant's value.
#pragma once

// A digit of an octal number or escape.
inline bool is_octal_digit(int c) { return c >= '0' && c <= '7'; }

// The value of a hexadecimal digit (a decimal one among them); -1 for any other character.
inline int hex_digit_value(int c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
