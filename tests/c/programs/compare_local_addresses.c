/* A pointer compares with ==, != and < to the address of an automatic array, structure element or scalar, which is computed into a register for the compare. models: all */
/* Either operand order, against 0, another array, a sum, in conditions, ?: and !. */
#include "xa_test.h"
struct P { i16 a, b; };
static i16 f(char *result, i16 *ip, struct P *sp)
{
    char buf[4];
    char other[3];
    i16 x;
    struct P ps[2];
    i16 r = 0;
    r += (result == buf) + 2 * (result != buf);
    r += 4 * (buf == result) + 8 * (buf != other);
    r += 16 * (buf != 0) + 32 * (0 != buf);
    r += 64 * (ip == &x) + 128 * (&x != ip);
    r += 256 * (sp == ps) + 512 * (&ps[1] != sp);
    r += 1024 * (buf + 1 == result) + 2048 * (buf < buf + 2);
    if (buf) r += 4096;
    r += (buf ? 8192 : 0);
    r += (!buf) ? 1 : 0;
    show("diff", (i16)(&buf[3] - buf) + (i16)(result - result));
    result = buf;
    r += 16384 * (result == buf);
    return r;
}
int main(void)
{
    char other[2];
    i16 y;
    struct P q;
    show("f", f(other, &y, &q));
    return 0;
}
