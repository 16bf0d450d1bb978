/* Large stack frames and long argument lists: locals and parameters lying more than 127 and 255 bytes from the frame base, structures of over 256 bytes passed, returned and copied by value, members at large offsets reached through pointers, and calls with a dozen arguments of mixed sizes (char, int, long, double, pointer, structure) in any order. models: all */
/* The values are checksums and picked elements, so every byte of the big objects is used. */
#include "xa_test.h"

struct big {
    char tag;
    i16 words[150];
    i32 tail;
    char last;
};

struct small3 {
    char a, b, c;
};

static u16 checksum(const unsigned char *p, u16 n)
{
    u16 s = 0;
    while (n--)
        s = (u16)((s << 1 | s >> 15) ^ *p++);
    return s;
}

static void fill_big(struct big *b, i16 seed)
{
    i16 k;
    b->tag = (char)('A' + seed);
    for (k = 0; k < 150; k++)
        b->words[k] = (i16)(seed * 100 + k);
    b->tail = 100000L * seed;
    b->last = (char)-seed;
}

static struct big doubled(struct big b)
{
    i16 k;
    for (k = 0; k < 150; k++)
        b.words[k] = (i16)(b.words[k] * 2);
    b.tail *= 2;
    b.last = (char)(b.last - 1);
    return b;
}

static i32 big_summary(struct big b)
{
    i32 s = b.tag + b.tail + b.last;
    i16 k;
    for (k = 0; k < 150; k += 7)
        s += b.words[k];
    return s;
}

/* Locals below a 300-byte array: the scalars sit far from the frame base. */
static i32 far_locals(i16 n)
{
    char pad[300];
    i16 near_value = 3;
    i32 acc = 0;
    i16 k;
    char after[40];
    for (k = 0; k < 300; k++)
        pad[k] = (char)(k * 7);
    for (k = 0; k < 40; k++)
        after[k] = (char)(k + n);
    for (k = n; k < 300; k += 37)
        acc += (unsigned char)pad[k] * near_value;
    acc += after[39] + after[0];
    acc += checksum((unsigned char *)pad + 250, 50);
    return acc;
}

/* Twelve parameters of mixed sizes: the last ones lie far above the frame. */
static i32 twelve(char c1, i16 i2, i32 l3, double d4, const char *s5, struct small3 t6,
                  unsigned char u7, i32 l8, i16 i9, double d10, char c11, i32 l12)
{
    i32 r = c1;
    r = r * 3 + i2;
    r = r * 3 + l3;
    r = r * 3 + (i32)d4;
    r = r * 3 + s5[1];
    r = r * 3 + t6.a + t6.b * 2 + t6.c * 4;
    r = r * 3 + u7;
    r = r * 3 + l8;
    r = r * 3 + i9;
    r = r * 3 + (i32)(d10 * 4);
    r = r * 3 + c11;
    r = r * 3 + l12;
    return r;
}

/* A big structure parameter followed by scalars: the scalars lie more than 300 bytes up. */
static i32 after_big(struct big b, i16 index, char last, i32 extra)
{
    return b.words[index] + last + extra + b.tail;
}

/* A frame with two big structures and a pointer into each at large offsets. */
static i32 two_bigs(i16 seed)
{
    struct big a, b;
    i32 *pt;
    i16 *pw;
    fill_big(&a, seed);
    b = a;
    pt = &b.tail;
    pw = &a.words[149];
    *pt += 5;
    *pw = 7;
    b.words[148] = a.words[149];
    return b.tail + a.words[149] + b.words[148] + a.last + b.words[0];
}

static struct big global_big;

int main(void)
{
    struct big local;
    struct big copy;
    struct small3 t;
    i32 r;

    fill_big(&local, 2);
    copy = doubled(local);
    show_i32("local", big_summary(local));
    show_i32("copy", big_summary(copy));
    show_hex("local sum", checksum((unsigned char *)local.words, sizeof local.words));
    show("copy words", copy.words[149] - local.words[149]);
    show_i32("copy tail", copy.tail);
    show("copy last", copy.last);
    global_big = doubled(doubled(local));
    show("global", global_big.words[100]);
    show_i32("global tail", global_big.tail);
    show_i32("far locals 0", far_locals(0));
    show_i32("far locals 5", far_locals(5));
    t.a = 1;
    t.b = -2;
    t.c = 3;
    r = twelve('a', -300, 70000L, 2.75, "xyz", t, 200, -5L, 12, 0.5, -7, 123456L);
    show_i32("twelve", r);
    r = twelve(0, 0, 0, 0.0, "\001\002", t, 0, 0, 0, 0.0, 0, 1L);
    show_i32("twelve small", r);
    show_i32("after big", after_big(local, 149, 9, 1000L));
    show_i32("after copy", after_big(copy, 0, -1, -1L));
    show_i32("two bigs", two_bigs(3));
    return 0;
}
