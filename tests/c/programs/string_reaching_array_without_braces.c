/* A string item that reaches an array written without its braces (a row of a two-dimensional array, a member array) is the value of its first element when that array holds pointers or structures, not the array's whole initializer: {"ab", 1, "cd", 2} fills two structures of the row, {"a", "b"} two pointers of a row of a typedef'd pointer type. models: all */
/* Rows of structures and of pointers named by a typedef with and without the outer size, a member array of structures, at file level, static local and automatic. */
#include "xa_test.h"

struct s { const char *name; i16 v[2]; char c; };
struct n { char name[3]; i16 v; };
struct w { struct n in[2]; i16 k; };
struct p { struct s list[2]; };
typedef const char *text;

#define COUNT(x) ((i16)(sizeof x / sizeof x[0]))

static struct n grid[2][2] = {"ab", 1, "cd", 2, "ef", 3};
struct n rows[][2] = {"gh", 4, "ij", 5, "kl", 6};
static struct w nested = {"mn", 7, "op", 8, 9};
struct p pointers = {"x", 1, 2, 'p', "y", 3, 4, 'q'};
static text table[2][2] = {"a", "b", "c", "d"};
text words[][2] = {"e", "f", "g"};

static void show_name(const char *label, const char *name, i16 v)
{
    print_str(label);
    put_char(' ');
    print_str(name);
    show("", v);
}

static void static_local(void)
{
    static struct n kept[][2] = {"qr", 10, "st", 11, "uv", 12};
    show("elements of kept", COUNT(kept));
    show_name("kept[1][0]", kept[1][0].name, kept[1][0].v);
}

static void automatic(i16 fourteen)
{
    struct n local[][2] = {"wx", 13, "yz", fourteen, "AB"};
    struct w member = {"CD", 15, "EF", fourteen};
    show("elements of local", COUNT(local));
    show_name("local[0][1]", local[0][1].name, local[0][1].v);
    show_name("local[1][0]", local[1][0].name, local[1][0].v);
    show_name("member.in[1]", member.in[1].name, (i16)(member.in[1].v * 10 + member.k));
}

int main(void)
{
    show_name("grid[0][1]", grid[0][1].name, grid[0][1].v);
    show_name("grid[1][0]", grid[1][0].name, grid[1][0].v);
    show("elements of rows", COUNT(rows));
    show_name("rows[1][0]", rows[1][0].name, rows[1][0].v);
    show_name("nested.in[1]", nested.in[1].name, (i16)(nested.in[1].v * 10 + nested.k));
    show_name("pointers.list[1]", pointers.list[1].name,
              (i16)(pointers.list[1].v[0] * 1000 + pointers.list[1].v[1] * 100 + pointers.list[1].c));
    print_str(table[1][0]);
    print_str(table[1][1]);
    show(" elements of words", COUNT(words));
    print_str(words[0][1]);
    print_str(words[1][0]);
    put_char('\n');
    static_local();
    automatic(14);
    return 0;
}
