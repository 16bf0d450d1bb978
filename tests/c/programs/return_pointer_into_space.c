/* A function may return a pointer into XDATA or CODE, written with the space word before the base type or through a typedef name, as any other object of that type is declared; the space word names where the returned pointer points. models: all */
/* Pointers into XDATA and CODE returned, followed, stepped and written through. */
#include "xa_test.h"

typedef xdata i16 *xint_ptr;
typedef const code char *code_str;

static xdata i16 samples[4] = { 10, 20, 30, 40 };
static const code char greeting[] = "hello";
static volatile i16 two = 2;

static xdata i16 *sample_at(i16 i) { return samples + i; }
static const code char *letter_at(i16 i) { return greeting + i; }
static xint_ptr last_sample(void) { return samples + 3; }
static code_str greeting_text(void) { return greeting; }

int main(void)
{
    xdata i16 *p = sample_at(1);
    show("sample_at", *sample_at(two));
    show("letter_at", *letter_at(two));
    show("last_sample", *last_sample());
    show("greeting_text", greeting_text()[4]);
    show("stepped", p[1]);
    *sample_at(0) = 5;
    *last_sample() += 2;
    show("written", samples[0]);
    show("added", samples[3]);
    return 0;
}
