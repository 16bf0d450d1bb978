/* models: all */
/* A function declared in a block is declared there only: when the block has ended, the
   declaration at file level, with its prototype, is in scope again, in the function of the
   block as in the ones after it. Results of a long, a pointer and a structure; a block that
   repeats the prototype, one that declares the function without one, a nested block, a
   block's prototype beside a file-level declaration without one (a long parameter that the
   call's int is converted to), a name declared in sibling blocks, first as a function and
   then as an object, and a function of the other unit
   (block_function_declaration_ends_with_its_block_other.c) called through a block's
   declaration, then declared at file level: it stays an external of the module. */
#include "xa_test.h"

struct wide {
    i16 lo;
    i32 hi;
};

i32 big(void);
char *find(const char *s, int c);
struct wide make(i16 v);
i32 twice();

static char text[] = "abc";

static void declares_them(void)
{
    extern i32 big(void);
    extern char *find();
    {
        extern struct wide make(i16 v);
        extern i32 twice(i32 v);
        show_i32("twice(21) in its block", twice(21));
    }
}

static i16 declares_and_calls(void)
{
    i16 sum = 0;
    {
        extern char *find();
        sum = (i16)(*find(text, 'b') - 'a');
    }
    sum = (i16)(sum + *find(text, 'c') - 'a');
    return sum;
}

static i16 names_in_sibling_blocks(void)
{
    i16 sum = 0;
    {
        extern i32 big(void);
        sum = (i16)(big() >> 16);
    }
    {
        i16 big = 0x1000;
        big++;
        sum = (i16)(sum + big);
    }
    return sum;
}

static long calls_the_other_unit(void)
{
    extern long other_unit(void);
    return other_unit();
}

long other_unit(void);

int main(void)
{
    i32 v;
    char *p;
    struct wide w;
    declares_them();
    v = big();
    p = find(text, 'c');
    w = make(7);
    show_hex32("big()", (u32)v);
    show("*find(text, 'c')", *p);
    *find(text, 'a') = 'A';
    show("text[0]", text[0]);
    show("make(7).lo", w.lo);
    show_i32("make(7).hi", w.hi);
    show("declares_and_calls()", declares_and_calls());
    show_hex("names_in_sibling_blocks()", (u16)names_in_sibling_blocks());
    show_i32("calls_the_other_unit()", (i32)calls_the_other_unit());
    return 0;
}

i32 big(void)
{
    return 0x12345678L;
}

char *find(const char *s, int c)
{
    while (*s && *s != c)
        s++;
    return (char *)s;
}

struct wide make(i16 v)
{
    struct wide w;
    w.lo = v;
    w.hi = 100000L + v;
    return w;
}

i32 twice(v)
i32 v;
{
    return v * 2 + 0x10000L;
}
