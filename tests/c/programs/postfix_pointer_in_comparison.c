/* The value of p++ and p-- is the operand before the step in every context: as an operand of a relational or equality operator, as a condition, under a cast that makes no code, beside && and ?:, for pointers held in variables, members and elements, and for integers cast without code. models: all */
/* A big-number library's `while (vli-- > end)` compared the stepped pointer and never ended;
   so did (unsigned)u-- > 0 and a pointer cast to another pointer type before a comparison. */
#include "xa_test.h"

struct holder { u16 *p; char *c; };

static u16 words[8] = { 1, 2, 3, 4, 5, 6, 7, 8 };
static char text[6] = "abcde";
static struct holder global_holder;
static u16 *global_p;
static u16 *pointers[2];
static long global_long = 5;
static char global_char = 'a';

/* Counts the words above end, from the last down, as a shift loop over a big number does. */
static i16 count_down(u16 *last, u16 *end)
{
    i16 n = 0;
    while (last-- > end)
        n++;
    return n;
}

static i16 parameter_step(u16 *p, u16 *q)
{
    i16 r = p++ == q;
    return (i16)(r + (p == q + 1) * 10);
}

int main(void)
{
    u16 *p = &words[3];
    u16 *q = &words[2];
    char buf[4];
    char *c = buf;
    struct holder h, *hp = &h;
    u16 **pp = pointers;
    unsigned u = 0;
    i16 i = 2, r;
    long l = 7;
    show("p-- > q", p-- > q);
    show("p == words + 2", p == &words[2]);
    p = &words[3];
    q = &words[3];
    show("p++ == q", p++ == q);
    show("p == words + 4", p == &words[4]);
    p = &words[3];
    show("p-- >= q", p-- >= q);
    p = &words[3];
    show("q < p++", q < p++);
    if (c++ == buf)
        show("c++ == buf in if", 1);
    else
        show("c++ == buf in if", 0);
    show("count_down", count_down(&words[5], &words[1]));
    show("parameter_step", parameter_step(&words[0], &words[0]));
    /* as a condition, beside && and ?:, and negated */
    p = &words[3];
    show("p-- ? :", (p-- ? 1 : 0) + (p == &words[2]) * 10);
    p = &words[3];
    show("!p++", !p++);
    p = &words[3];
    show("p++ == q && p == q + 1", p++ == q && p == q + 1);
    p = &words[3];
    show("p++ == q ? 5 : 6", p++ == q ? 5 : 6);
    p = &words[3];
    show("i ? p++ == q : 0", i ? p++ == q : 0);
    /* under casts that make no code */
    p = &words[3];
    show("(char *)p++ == (char *)q", (char *)p++ == (char *)q);
    p = &words[3];
    show("(void *)p-- >= (void *)q", (void *)p-- >= (void *)q);
    show("(unsigned)u-- > 0", (unsigned)u-- > 0);
    show("u", (i16)u);
    show("(i16)u++ == -1", (i16)u++ == -1);
    show("+i++ == 2", +i++ == 2);
    show("(char)i++ == 3", (char)i++ == 3);
    show("(long)l++ == 7", (long)l++ == 7);
    show("(unsigned char)global_char-- == 'a'", (unsigned char)global_char-- == 'a');
    show("global_long-- == 5", global_long-- == 5);
    /* pointers held in members and elements */
    h.p = &words[2];
    h.c = text;
    global_holder.p = &words[1];
    global_p = &words[5];
    pointers[0] = &words[0];
    pointers[1] = &words[1];
    show("h.p++ == &words[2]", h.p++ == &words[2]);
    show("hp->p-- == &words[3]", hp->p-- == &words[3]);
    show("hp->c++ == text", hp->c++ == text);
    show("*hp->c", *hp->c);
    show("global_holder.p-- == &words[1]", global_holder.p-- == &words[1]);
    show("global_p++ == &words[5]", global_p++ == &words[5]);
    show("global_p - words", (i16)(global_p - words));
    show("pointers[0]++ == words", pointers[0]++ == words);
    show("*pp++ == words + 1", *pp++ == words + 1);
    show("pp[0]-- == words + 1", pp[0]-- == words + 1);
    /* loops */
    p = &words[3];
    r = 0;
    while (p-- > &words[0])
        r++;
    show("while", r);
    p = &words[0];
    r = 0;
    do
        r++;
    while (p++ < &words[4]);
    show("do", r);
    p = &words[4];
    for (r = 0; p-- != &words[1]; r++)
        ;
    show("for", r);
    p = &words[3];
    q = &words[3];
    show("p-- - q", (i16)(p-- - q));
    show("q - p++", (i16)(q - p++));
    return 0;
}
