/* The print functions of the XA build: text and numbers to the simulator's output SFR. */
sfr unsigned char XA_OUT _at_ 0x7FF;

void print_str(const char *text)
{
    while (*text) {
        XA_OUT = (unsigned char)*text;
        text++;
    }
}

void print_int(int value)
{
    char digits[6];
    int count = 0;
    unsigned int rest;
    if (value < 0) {
        XA_OUT = '-';
        rest = (unsigned int)(0 - (unsigned int)value);
    } else {
        rest = (unsigned int)value;
    }
    do {
        digits[count] = (char)('0' + rest % 10);
        count++;
        rest = rest / 10;
    } while (rest != 0);
    while (count > 0) {
        count--;
        XA_OUT = (unsigned char)digits[count];
    }
}
