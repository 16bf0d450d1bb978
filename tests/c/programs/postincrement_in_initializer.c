/* models: all */
/* An initializer is a full expression: the postfix increments and decrements in it are done
   before the next declarator's initializer and before the statements that follow, after the
   object took the old value. */
#include "xa_test.h"

u32 y[2] = {0x00000800UL, 0};
u32 *gp;
char text[] = "abcdef";
i16 values[4] = {10, 20, 30, 40};

static u32 *f(u32 *p) { u32 a = (*p++) >> 8; return p + a; }
static u32 *g(u32 *p) { u32 a = (*p++) >> 8; gp = p; return p + a; }

static i16 chars(const char *s)
{
    const char *start = s;
    char c = *s++, d = *s++;
    char e = *s--;
    return (i16)((s - start) * 1000 + (c - 'a') * 100 + (d - 'a') * 10 + (e - 'a'));
}

static i16 indexes(void)
{
    i16 i = 0;
    i16 a = values[i++];
    i16 b = values[i++], c = values[i];
    i16 j = i--;
    return a + b + c + j * 1000 + i * 100;
}

struct cursor { i16 *at; i16 moved; };

static i16 members(struct cursor *k)
{
    i16 first = *k->at++;
    i16 count = k->moved++;
    return first + (i16)(k->at - values) * 100 + count + k->moved * 1000;
}

int main(void)
{
    struct cursor k;
    k.at = values + 1;
    k.moved = 4;
    show("f", (i16)(f(y) - y));
    show("g", (i16)(g(y) - y));
    show("gp", (i16)(gp - y));
    show("chars", chars(text));
    show("indexes", indexes());
    show("members", members(&k));
    return 0;
}
