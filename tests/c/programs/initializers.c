/* models: all */
/* Initial values of every kind: scalars, arrays with fill, strings, structures, pointers
   to objects and strings, statics inside functions and automatic initializers. */
#include "xa_test.h"

struct pair {
    i16 a;
    char c;
    i32 l;
};

i16 g_int = 42;
char g_text[] = "init";
char g_fill[6] = "ab";
i16 g_array[5] = {1, 2, 3};
struct pair g_pair = {7, 'p', 100000};
i16 *g_ptr = &g_array[2];
const char *g_msg = "message";
i16 g_zero;

static i16 counter(void)
{
    static i16 calls = 10;
    calls++;
    return calls;
}

int main(void)
{
    i16 local[3] = {4, 5, 6};
    char word[] = "xyz";
    struct pair lp = {-1, 'q', -2};
    i16 i, s = 0;
    show("int", g_int);
    print_str(g_text);
    put_char('\n');
    show("fill", (i16)(g_fill[1] + g_fill[2] + g_fill[5]));
    for (i = 0; i < 5; i++)
        s = (i16)(s * 10 + g_array[i]);
    show("array", s);
    show("pair", (i16)(g_pair.a + g_pair.c + (i16)(g_pair.l / 1000)));
    show("ptr", *g_ptr);
    print_str(g_msg);
    put_char('\n');
    show("zero", g_zero);
    counter();
    show("static", counter());
    show("local", (i16)(local[0] * 100 + local[1] * 10 + local[2]));
    print_str(word);
    put_char('\n');
    show("lp", (i16)(lp.a + lp.c + (i16)lp.l));
    return 0;
}
