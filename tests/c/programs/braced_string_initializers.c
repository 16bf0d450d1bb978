/* A string literal, optionally in braces, initializes a character array that is an element or member of a larger aggregate, or a char pointer; any scalar's initializer may stand in braces. models: all */
/* File-scope, static and automatic objects: rows of 2-D arrays, members of structures and of arrays of structures, whole arrays, pointers and braced scalars. */
#include "xa_test.h"

struct named { char name[6]; i16 n; };

char g[2][8] = {{"ab"}, {"cd"}};
struct named gn = {{"gx"}, 7};
struct named gtab[2] = {{{"p"}, 1}, {"qr", 2}};
char whole[] = {"whole"};
char exact[2] = {"ab"};
char *gp = {"ptr"};
const char *gps[2] = {{"s0"}, "s1"};
unsigned char gu[2][3] = {{"uv"}, {"w"}};
i16 gi = {8};

static void line(const char *s)
{
    print_str(s);
    put_char('\n');
}

int main(void)
{
    char t[2][8] = {{"fo"}, {"foobar"}};
    static char s[2][4] = {{"x"}, {"yz"}};
    struct named an = {{"auto"}, 5};
    static struct named sn[2] = {{{"st"}, 3}, {{"uw"}, 4}};
    char word[8] = {"word"};
    char *lp = {"local"};
    i16 li = {9};
    static i16 si = {10};
    i32 ll = {70000L};
    line(g[1]);
    line(t[1]);
    line(s[1]);
    line(gn.name);
    line(gtab[0].name);
    line(gtab[1].name);
    line(an.name);
    line(sn[1].name);
    line(whole);
    line(word);
    line(gp);
    line(lp);
    line(gps[0]);
    line(gps[1]);
    line((char *)gu[0]);
    show("n", gn.n + gtab[1].n * 10 + an.n * 100 + sn[1].n * 1000);
    show("exact", exact[0] + exact[1]);
    show("rest", t[0][2] + t[0][7] + s[0][3] + an.name[5] + word[7] + gu[1][2]);
    show("scalars", gi + li * 10 + si * 100 + (ll == 70000L) * 10000);
    show("sizes", (sizeof whole == 6) + 2 * (sizeof exact == 2));
    return 0;
}
