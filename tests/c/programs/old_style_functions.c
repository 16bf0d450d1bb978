/* Functions defined with identifier lists and called without prototypes, as older libraries and test suites write them: char, short, float and unsigned char parameters received after the default argument promotions, parameters declared out of order or not at all (int), register parameters, results of type char, short, unsigned char, long, double, structure and union, pointers to such functions, mutual recursion and static locals. models: all */
/* Every function below is declared without a prototype where it is called. */
#include "xa_test.h"

struct pair {
    i16 lo;
    i16 hi;
};

union word {
    u16 w;
    unsigned char b[2];
};

long mix3();
double scaled();
char to_upper();
short negate16();
unsigned char low_byte();
struct pair make_pair();
union word swap_bytes();
int count_char();
int apply();
int subtract();
int twice();
int is_even();
int is_odd();
long sum_digits();
int next_id();
double poly();

long mix3(a, b, c)
char a;
short b;
long c;
{
    return a * 1000L + b * 10L + c;
}

/* A float parameter arrives as a double and is narrowed on entry. */
double scaled(x, k)
float x;
int k;
{
    float y = x;
    while (k-- > 0)
        y = y * 2.0f;
    return y;
}

char to_upper(c)
int c;
{
    if (c >= 'a' && c <= 'z')
        return (char)(c - 'a' + 'A');
    return (char)c;
}

short negate16(v)
long v;
{
    return (short)-v;
}

unsigned char low_byte(v)
unsigned v;
{
    return (unsigned char)v;
}

struct pair make_pair(a, b)
int a, b;
{
    struct pair p;
    p.lo = (i16)a;
    p.hi = (i16)b;
    return p;
}

union word swap_bytes(u)
union word u;
{
    union word r;
    r.b[0] = u.b[1];
    r.b[1] = u.b[0];
    return r;
}

int count_char(s, c)
register const char *s;
register int c;
{
    register int n = 0;
    while (*s)
        if (*s++ == c)
            n++;
    return n;
}

int apply(f, x, y)
int (*f)();
int x;
int y;
{
    return (*f)(x, y) * 3 + f(y, x);
}

/* The declarations of the parameters need not follow the identifier list's order. */
int subtract(a, b)
int b;
int a;
{
    return a - b;
}

/* A parameter that is not declared is an int. */
int twice(x)
{
    return x + x;
}

int is_even(n)
unsigned n;
{
    return n == 0 ? 1 : is_odd(n - 1);
}

int is_odd(n)
unsigned n;
{
    return n == 0 ? 0 : is_even(n - 1);
}

long sum_digits(v, base)
long v;
int base;
{
    if (v < 0)
        return sum_digits(-v, base);
    if (v < base)
        return v;
    return v % base + sum_digits(v / base, base);
}

/* A static local keeps its value from call to call; it starts at its initializer. */
int next_id()
{
    static int id = 100;
    static int calls;
    calls++;
    return id++ * 10 + calls % 10;
}

/* Horner's rule over a coefficient table passed as a plain pointer; the degree is a char. */
double poly(x, coef, degree)
double x;
double *coef;
char degree;
{
    double r = 0.0;
    while (degree >= 0)
        r = r * x + coef[degree--];
    return r;
}

/* Hofstadter's female and male sequences: mutual recursion with two results per level. */
static int female();
static int male();

static int female(n)
int n;
{
    return n == 0 ? 1 : n - male(female(n - 1));
}

static int male(n)
int n;
{
    return n == 0 ? 0 : n - female(male(n - 1));
}

/* McCarthy's 91 function, recursion through its own result. */
static int mc91(n)
int n;
{
    return n > 100 ? n - 10 : mc91(mc91(n + 11));
}

static long (*pick_long())()
{
    return mix3;
}

int main()
{
    char c = -3;
    short s = -2;
    unsigned char uc = 250;
    float f = 1.5f;
    long l;
    struct pair p;
    union word w;
    int (*op)() = subtract;
    double coef[3];
    int k;

    l = mix3(c, s, 7L);
    show_i32("mix3", l);
    l = mix3(uc, 300, -1L);
    show_i32("mix3 uc", l);
    show_i32("mix3 via", (*pick_long())(1, 2, 3L));
    show("scaled", (i16)scaled(f, 3));
    show("scaled d", (i16)(scaled(0.75, 4) * 10));
    show("upper", to_upper('q'));
    show("upper ch", to_upper(c));
    c = to_upper('x');
    show("upper set", c);
    show("neg16", negate16(70000L));
    show("neg16 b", negate16(-12345L));
    show("low", low_byte(0x1234));
    show("low 2", low_byte(uc + 10));
    p = make_pair(-9, 300);
    show("pair lo", p.lo);
    show("pair hi", p.hi);
    show("pair member", make_pair(5, 6).hi);
    w.w = 0x1234;
    w = swap_bytes(w);
    show_hex("swapped", w.w);
    show("count", count_char("mississippi", 's'));
    show("count c", count_char("a.b.c.", '.'));
    show("apply", apply(op, 10, 3));
    show("apply sub", apply(subtract, 1, 100));
    show("subtract", subtract(50, 8));
    show("twice", twice(-21));
    show("even 10", is_even(10));
    show("odd 7", is_odd(7));
    show("even 7", is_even(7));
    show_i32("digits", sum_digits(-987654L, 10));
    show_i32("digits 16", sum_digits(0xFEDCBL, 16));
    for (k = 0; k < 3; k++)
        show("id", next_id());
    coef[0] = 1.0;
    coef[1] = -2.0;
    coef[2] = 0.5;
    show("poly", (i16)(poly(4.0, coef, 2) * 100));
    print_str("F:");
    for (k = 0; k < 12; k++) {
        put_char(' ');
        print_i16(female(k));
    }
    print_str("\nM:");
    for (k = 0; k < 12; k++) {
        put_char(' ');
        print_i16(male(k));
    }
    put_char('\n');
    show("mc91 5", mc91(5));
    show("mc91 99", mc91(99));
    show("mc91 150", mc91(150));
    return 0;
}
