/* A parameter, a local or a member may redeclare an outer typedef name, also inside parentheses (int (*x) declares a pointer to int named x); an enumeration declared in a parameter list has the list's scope (a prototype's constants may reuse outer names and are gone after it; a definition's are seen in its body alone); &"Hello" is a pointer to char[6] and initializes a char (*)[]. models: all */
/* The typedef name x as a parameter in a prototype and a definition, as a local and as a member; enumerations in a prototype, in a parameter that is a function pointer (its constant then reused by a file-level object) and in a definition whose enumeration hides an outer tag and constant; &"..." for file-level, static and automatic pointers to arrays and in a structure. */
#include "xa_test.h"

typedef int x;
enum { FOO = 1 };
enum colour { RED = 10, GREEN };

static i16 deref(int (*x));
extern int take(enum { FOO = 4, BAR } pp);
extern void visit(i16 (*f)(enum { LOW = 7, HIGH } v), i16 k);
static const i16 HIGH = 30;
static char (*hello)[] = &"Hello";
static char (*sized)[6] = &"World";
static struct { char (*text)[]; i16 n; } entry = { &"entry", 5 };

static i16 deref(int (*x))
{
    return (i16)*x;
}

static i16 ranked(enum colour { BLUE = 3, RED = 5 } c, i16 a[RED])
{
    return (i16)(c == RED ? a[BLUE] + RED : a[0] + BLUE);
}

static i16 local_pointer(void)
{
    int v = 11;
    int (*x) = &v;
    struct { int (*x); } holder;
    holder.x = x;
    return (i16)(*x + *holder.x);
}

static i16 automatic(void)
{
    char (*p)[] = &"auto";
    static char (*q)[4] = &"abc";
    return (i16)((*p)[1] + (*q)[2]);
}

int main(void)
{
    int v = 21;
    i16 a[6] = {1, 2, 3, 4, 5, 6};
    x w = 2;
    show("deref", deref(&v));
    show("FOO", FOO);
    show("RED", RED);
    show("GREEN", GREEN);
    show("w", (i16)w);
    show("ranked(5)", ranked(5, a));
    show("ranked(3)", ranked(3, a));
    show("HIGH", HIGH);
    show("local_pointer", local_pointer());
    show("automatic", automatic());
    show("hello[0][1]", (*hello)[1]);
    show("sized[0][4]", (*sized)[4]);
    show("sizeof *sized", (i16)sizeof *sized);
    show("entry", (*entry.text)[0] + entry.n);
    return 0;
}
