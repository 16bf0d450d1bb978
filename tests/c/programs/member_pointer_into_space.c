/* A structure member may be a pointer into CODE or XDATA, written as such a pointer is written for any other object (`const code char *name`, `const char code *name`, `xdata i16 *buf`): the space word names the pointee's space, as in a file-scope or local declaration. models: all */
/* Pointer members into CODE and XDATA, written with the space word before or after the base type, in a local structure and in one in XDATA, set and read through. */
#include "xa_test.h"

static const code char hello[] = "hello";
static const code char world[] = "world";
static xdata i16 samples[3] = { 10, 20, 30 };

struct message {
    const code char *first;
    const char code *second;
    xdata i16 *buf;
    const code char *names[2];
};

static xdata struct message in_xdata;

int main(void)
{
    struct message m;
    m.first = hello;
    m.second = world;
    m.buf = samples;
    show("first", m.first[1]);
    show("second", m.second[4]);
    show("buf", m.buf[2]);
    in_xdata.first = world;
    in_xdata.names[1] = hello;
    in_xdata.buf = samples + 1;
    *in_xdata.buf = 25;
    show("in_xdata first", in_xdata.first[0]);
    show("in_xdata names", in_xdata.names[1][4]);
    show("in_xdata buf", samples[1]);
    return 0;
}
