/* models: all */
/* The difference of two pointers into one array is the number of elements between them,
   whatever words hold their addresses: near, far and default pointers into the default space
   and into data, ddata, xdata and code arrays, and the array itself, subtracted in every order
   of two kinds, for elements of 1, 2, 4 and 6 bytes and of a structure of three chars; the
   near operand is widened whichever side it stands on. The pointers are set while the program
   runs, each kind at its own element, so that nothing is folded; a second table takes the
   addresses of named elements, which the compiler may fold; the last row passes pointers to
   functions and casts them. A row is named by the space (p
   the default one, d data, r ddata, x xdata, c code) and the element (c char, i int, l long,
   s three ints, t three chars). */
#include "xa_test.h"

#ifdef __XA__
#define NEAR near
#define FAR far
#else
#define NEAR
#define FAR
#endif

struct three { i16 a, b, c; };
struct chars { char a, b, c; };

/* The element each kind of pointer points at: near, far, default, the array's start. */
i16 at_near = 5;
i16 at_far = 2;
i16 at_default = 7;

/* One array of 8 elements in a space, and a pointer of each kind into it. */
#define ARRAY(name, SW, T) \
    SW T name[8]; \
    SW T NEAR *name##_n; \
    SW T FAR *name##_f; \
    SW T *name##_d;
#define CODE_POINTERS(name, T) \
    code const T NEAR *name##_n; \
    code const T FAR *name##_f; \
    code const T *name##_d;

#define AIM(name) \
    (name##_n = &name[at_near], name##_f = &name[at_far], name##_d = &name[at_default])

/* One count of a row, after a blank. */
static void count(i32 v)
{
    put_char(' ');
    print_i32(v);
}

/* Every ordered pair of two kinds (and each kind with itself): the element counts, in one
   row (short, as the tiny data model holds the strings in its 1 KiB): near - far, far - near,
   near - default, default - near, far - default, default - far, near - array, array - near,
   far - array, array - far, default - array, array - default, near - near, far - far, and a
   sum of two differences as an int. */
#define PAIRS(tag, name) \
    print_str(tag); \
    count(name##_n - name##_f); \
    count(name##_f - name##_n); \
    count(name##_n - name##_d); \
    count(name##_d - name##_n); \
    count(name##_f - name##_d); \
    count(name##_d - name##_f); \
    count(name##_n - name); \
    count(name - name##_n); \
    count(name##_f - name); \
    count(name - name##_f); \
    count(name##_d - name); \
    count(name - name##_d); \
    count(name##_n - name##_n); \
    count(name##_f - name##_f); \
    count((i16)(name##_n - name##_f + (name##_d - name##_n))); \
    put_char('\n')

/* Addresses of named elements, which the compiler may fold: near - far, far - near,
   near - array, array - far. */
#define NAMED(tag, SW, T, name) \
    { \
        SW T NEAR *n = &name[6]; \
        SW T FAR *f = &name[1]; \
        print_str(tag); \
        count(n - f); \
        count(f - n); \
        count(n - name); \
        count(name - f); \
        put_char('\n'); \
    }

ARRAY(c_plain, , char)
ARRAY(i_plain, , i16)
ARRAY(l_plain, , i32)
ARRAY(s_plain, , struct three)
ARRAY(t_plain, , struct chars)
ARRAY(c_data, data, char)
ARRAY(i_data, data, i16)
ARRAY(l_data, data, i32)
ARRAY(s_data, data, struct three)
ARRAY(i_ddata, ddata, i16)
ARRAY(c_xdata, xdata, char)
ARRAY(i_xdata, xdata, i16)
ARRAY(l_xdata, xdata, i32)
ARRAY(s_xdata, xdata, struct three)
ARRAY(t_xdata, xdata, struct chars)
code const char c_code[8] = {1, 2, 3, 4, 5, 6, 7, 8};
code const i16 i_code[8] = {1, 2, 3, 4, 5, 6, 7, 8};
code const i32 l_code[8] = {1, 2, 3, 4, 5, 6, 7, 8};
code const struct three s_code[8] = {{1, 2, 3}};
CODE_POINTERS(c_code, char)
CODE_POINTERS(i_code, i16)
CODE_POINTERS(l_code, i32)
CODE_POINTERS(s_code, struct three)

/* A near parameter minus an array whose address is far, two parameters, and pointers cast
   to near and far. */
static i32 near_minus_array(data i16 NEAR *q)
{
    return q - i_data;
}

static i32 near_minus_far(i16 NEAR *q, i16 FAR *r)
{
    return q - r;
}

static void passed_and_cast(void)
{
    print_str("pd");
    count(near_minus_array(&i_data[3]));
    count(near_minus_far((i16 NEAR *)&i_plain[2], (i16 FAR *)&i_plain[0]));
    count(i_data - (data i16 NEAR *)&i_data[2]);
    count((i16 FAR *)&l_plain[1] - (i16 NEAR *)&l_plain[0]);
    put_char('\n');
}

int main(void)
{
    AIM(c_plain);
    AIM(i_plain);
    AIM(l_plain);
    AIM(s_plain);
    AIM(t_plain);
    AIM(c_data);
    AIM(i_data);
    AIM(l_data);
    AIM(s_data);
    AIM(i_ddata);
    AIM(c_xdata);
    AIM(i_xdata);
    AIM(l_xdata);
    AIM(s_xdata);
    AIM(t_xdata);
    AIM(c_code);
    AIM(i_code);
    AIM(l_code);
    AIM(s_code);
    PAIRS("pc", c_plain);
    PAIRS("pi", i_plain);
    PAIRS("pl", l_plain);
    PAIRS("ps", s_plain);
    PAIRS("pt", t_plain);
    PAIRS("dc", c_data);
    PAIRS("di", i_data);
    PAIRS("dl", l_data);
    PAIRS("ds", s_data);
    PAIRS("ri", i_ddata);
    PAIRS("xc", c_xdata);
    PAIRS("xi", i_xdata);
    PAIRS("xl", l_xdata);
    PAIRS("xs", s_xdata);
    PAIRS("xt", t_xdata);
    PAIRS("cc", c_code);
    PAIRS("ci", i_code);
    PAIRS("cl", l_code);
    PAIRS("cs", s_code);
    NAMED("pc", , char, c_plain)
    NAMED("di", data, i16, i_data)
    NAMED("ds", data, struct three, s_data)
    NAMED("xl", xdata, i32, l_xdata)
    NAMED("xt", xdata, struct chars, t_xdata)
    NAMED("ci", code const, i16, i_code)
    NAMED("cs", code const, struct three, s_code)
    passed_and_cast();
    return 0;
}
