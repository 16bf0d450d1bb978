/* models: all */
/* Arrays and pointers: indexing, pointer arithmetic and comparison, pointers to pointers,
   strings, and arrays passed to functions. */
#include "xa_test.h"

i16 table[8];
char text[16];

static i16 total(const i16 *p, i16 n)
{
    i16 s = 0;
    while (n-- > 0)
        s = (i16)(s + *p++);
    return s;
}

static void reverse(char *s)
{
    char *e = s;
    while (*e)
        e++;
    while (s < --e) {
        char t = *s;
        *s++ = *e;
        *e = t;
    }
}

static void swap(i16 *a, i16 *b)
{
    i16 t = *a;
    *a = *b;
    *b = t;
}

static void copy(char *to, const char *from)
{
    while ((*to++ = *from++) != 0)
        ;
}

int main(void)
{
    i16 i;
    i16 local[5];
    i16 *p = table;
    i16 **pp = &p;
    i16 x = 3, y = 4;
    for (i = 0; i < 8; i++)
        table[i] = (i16)(i * i);
    show("total", total(table, 8));
    show("third", *(table + 3));
    p += 2;
    show("p2", *p);
    show("pp", **pp);
    (*pp)++;
    show("pp1", *p);
    show("diff", (i16)(p - table));
    for (i = 0; i < 5; i++)
        local[i] = (i16)(10 - i);
    show("local", total(local, 5));
    swap(&x, &y);
    show("x", x);
    show("y", y);
    copy(text, "pointers");
    reverse(text);
    print_str(text);
    put_char('\n');
    show("len", (i16)sizeof(table));
    show("cmp", (i16)(&table[2] < &table[5]));
    /* A string constant is an address: arithmetic on it reads its characters. */
    show("string", (i16)(*("xyz" + 1) - 'a'));
    show("string end", (i16)*("xyz" + 3));
    return 0;
}
