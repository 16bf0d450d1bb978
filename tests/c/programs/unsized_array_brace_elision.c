/* An array declared without its size gets as many elements as its initializer fills, with braces of elements left out or not (brace elision): {{1, 2}, 3, 4} for an array of two-int structures has 2 elements. models: all */
/* Covers structures, structures holding arrays and strings, arrays of arrays, char rows, unions and unnamed bit-fields; at file level, static local and automatic; the counts (sizeof) and the values. */
#include "xa_test.h"

/* Lets the compiler count the elements of arrays declared with empty brackets, then prints each
   count with values that would differ if an initializer were dealt out to the wrong element. Three
   functions, run in turn by main, report the file-level, static local and automatic arrays.
   Nothing modifies the arrays, so the order of the calls affects only the order of the printed
   text. */
struct t { i16 a; i16 b; };
struct s { const char *name; i16 v[2]; char c; };
struct h { i16 k; i16 v[3]; };
struct n { char name[4]; i16 v; };
union u { i16 a[2]; i16 x; };
struct bf { unsigned a : 4; unsigned : 4; unsigned b : 4; i16 z; };

/* x must be an array itself. On a pointer parameter sizeof would measure the pointer, which is why
   show_t is handed its count. */
#define COUNT(x) ((i16)(sizeof x / sizeof x[0]))

static struct t c[] = {1, 2, 3, 4};
static struct t d[] = {{1, 2}, 3, 4};
/* 5 and 6 fill element 0, {7, 8} is element 1, and 9 opens element 2 with b left zero, so 506, 708
   and 900 are printed. */
struct t d_out[] = {5, 6, {7, 8}, 9};
static struct s a[] = {{"x", {1, 2}, 'p'}, "y", 3, 4, 'q'};
i16 m[][3] = {{1}, 4, 5, 6, 7};
i16 m_flat[][3] = {1, 2, 3, 4};
static struct h hv[] = {{1, {2}}, 3, 4, 5, 6, 7, 8};
static struct n nv[] = {{"ab", 1}, "cd", 2, "ef", 3};
/* The unbraced 'e', 'f', 'g', 0 use up row 2, and 'i' starts a fourth row padded with zeros. Each
   row needs a zero byte because print_str reads up to it. */
char rows[][4] = {"ab", {'c', 'd'}, 'e', 'f', 'g', 0, 'i'};
/* Unbraced values go to the union's first member, the two ints of a, giving 12, 34 and 50. */
static union u uv[] = {{{1, 2}}, 3, 4, 5};
/* The unnamed field takes no value, so 4, 5, 6 land in a, b and z. */
static struct bf bv[] = {{1, 2, 3}, 4, 5, 6};
/* {{1}} is the whole of cube[0], 2 to 5 fill cube[1], and {6} starts cube[2]. */
i16 cube[][2][2] = {{{1}}, 2, 3, 4, 5, {6}};

static void show_t(const char *label, const struct t *p, i16 count)
{
    i16 i;
    for (i = 0; i < count; i++) {
        print_str(label);
        put_char('[');
        print_i16(i);
        put_char(']');
        show("", (i16)(p[i].a * 100 + p[i].b));
    }
}

static void file_level(void)
{
    i16 i;
    show("elements of c", COUNT(c));
    show("elements of d", COUNT(d));
    show_t("d", d, COUNT(d));
    show("elements of d_out", COUNT(d_out));
    show_t("d_out", d_out, COUNT(d_out));
    show("elements of a", COUNT(a));
    show("a[1].v[1]", a[1].v[1]);
    show("a[1].c", a[1].c);
    print_str(a[1].name);
    put_char('\n');
    show("elements of m", COUNT(m));
    for (i = 0; i < COUNT(m); i++)
        show("m row", (i16)(m[i][0] * 100 + m[i][1] * 10 + m[i][2]));
    show("elements of m_flat", COUNT(m_flat));
    show("m_flat[1][0]", m_flat[1][0]);
    show("elements of hv", COUNT(hv));
    for (i = 0; i < COUNT(hv); i++)
        show("hv", (i16)(hv[i].k * 1000 + hv[i].v[0] * 100 + hv[i].v[1] * 10 + hv[i].v[2]));
    show("elements of nv", COUNT(nv));
    for (i = 0; i < COUNT(nv); i++) {
        print_str(nv[i].name);
        show("", nv[i].v);
    }
    show("elements of rows", COUNT(rows));
    for (i = 0; i < COUNT(rows); i++) {
        print_str(rows[i]);
        put_char('\n');
    }
    show("elements of uv", COUNT(uv));
    for (i = 0; i < COUNT(uv); i++)
        show("uv", (i16)(uv[i].a[0] * 10 + uv[i].a[1]));
    show("elements of bv", COUNT(bv));
    for (i = 0; i < COUNT(bv); i++)
        show("bv", (i16)(bv[i].a * 100 + bv[i].b * 10 + bv[i].z));
    show("elements of cube", COUNT(cube));
    show("cube[1][1][0]", cube[1][1][0]);
    show("cube[2][0][0]", cube[2][0][0]);
}

static void static_local(void)
{
    static struct t e[] = {{5, 6}, 7, 8, {9}};
    static i16 r[][2] = {{1}, 2, 3, 4};
    show("elements of static e", COUNT(e));
    show_t("static e", e, COUNT(e));
    show("elements of static r", COUNT(r));
    show("static r[2][0]", r[2][0]);
}

static void automatic(i16 seven)
{
    struct t e[] = {{5, 6}, 7, 8};
    /* seven is known only at run time, yet the count of 3 still follows from the initializer's
       shape. */
    struct t f[] = {{5, 6}, seven, 8, {9}};
    struct h g[] = {{1, {2}}, 3, 4, 5, 6, seven};
    i16 r[][3] = {{1}, 4, 5, 6, seven};
    /* 'b', 'c', 0 fill row 1 and "d" is row 2, so the two prints below join as bcd. */
    char w[][3] = {{'a'}, 'b', 'c', 0, "d"};
    show("elements of e", COUNT(e));
    show_t("e", e, COUNT(e));
    show("elements of f", COUNT(f));
    show_t("f", f, COUNT(f));
    show("elements of g", COUNT(g));
    show("g[2].k", g[2].k);
    show("elements of r", COUNT(r));
    show("r[2][0]", r[2][0]);
    show("elements of w", COUNT(w));
    print_str(w[1]);
    print_str(w[2]);
    put_char('\n');
}

int main(void)
{
    file_level();
    static_local();
    automatic(7);
    return 0;
}
