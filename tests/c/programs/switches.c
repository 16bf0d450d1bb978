/* models: all */
/* switch statements: dense and sparse cases, fall-through, default, nesting, char. */
#include "xa_test.h"

static i16 classify(i16 v)
{
    switch (v) {
    case 0:
        return 10;
    case 1:
    case 2:
        return 20;
    case 7:
        v = (i16)(v + 1);
        /* falls through */
    case 8:
        return (i16)(v * 10);
    case -5:
        return -50;
    case 1000:
        return 99;
    default:
        return -1;
    }
}

static i16 by_char(char c)
{
    i16 r = 0;
    switch (c) {
    case 'a':
        r = 1;
        break;
    case 'z':
        r = 26;
        break;
    default:
        switch (c & 1) {
        case 0:
            r = 100;
            break;
        default:
            r = 101;
        }
    }
    return r;
}

int main(void)
{
    i16 values[9];
    i16 i;
    values[0] = 0; values[1] = 1; values[2] = 2; values[3] = 3; values[4] = 7;
    values[5] = 8; values[6] = -5; values[7] = 1000; values[8] = 44;
    for (i = 0; i < 9; i++) {
        print_i16(classify(values[i]));
        put_char(' ');
    }
    put_char('\n');
    show("a", by_char('a'));
    show("z", by_char('z'));
    show("b", by_char('b'));
    show("c", by_char('c'));
    return 0;
}
