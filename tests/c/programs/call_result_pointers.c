/* models: all */
/* A pointer returned by a call is followed like any other pointer: *f(), f()->m, f()[i],
   f()[i].m and (*f()).m read and written, compound assignments and steps through it, chains
   f()->p->q, structures copied from and to it, calls through function pointers returning
   pointers, pointers into code memory and far pointers, and results mixed with operands kept
   in registers; chars, ints, longs, doubles, structures and bit fields. */
#include "xa_test.h"
#ifndef __XA__
#define far
#endif

/* Returns the addresses of file-scope objects from small functions and prints what is reached
   through those results. main runs reads on the initial values, then writes, which changes the
   same globals through the returned pointers, then mixed, which uses the results as operands of
   larger expressions. The order matters: mixed resets gi but otherwise computes with what writes
   left behind, such as 11 in arr[0] and 123455 in gl. */
struct S { i16 a; i32 b; char c; i16 arr[3]; double d; };
struct N { struct N *p; i16 q; };
struct B { unsigned lo : 3; int hi : 5; };
/* get holds a pointer to a function that itself returns a pointer, so t.get()->c is an indirect
   call followed by a member access. */
struct T { struct S *(*get)(void); i16 n; };

static char gc = 'x';
static i16 gi = 7, idx = 2;
static i32 gl = 100000L;
static double gd = 2.5;
static struct S gs = {3, 70000L, 'k', {4, 5, 6}, 1.5};
static struct S gs2 = {9, 90000L, 'm', {8, 9, 10}, 0.75};
static struct S sarr[3] = {{1, 11, 'a', {0, 0, 0}, 0.0}, {2, 22, 'b', {0, 0, 0}, 0.0},
                           {3, 33, 'c', {0, 0, 0}, 0.0}};
static struct N n2 = {0, 9};
static struct N n1 = {&n2, 5};
static struct B gb = {2, -3};
static i16 arr[4] = {10, 20, 30, 40};
static i32 larr[3] = {100000L, 200000L, 300000L};
static double darr[3] = {0.5, 1.25, 2.0};
static i16 *pgi = &gi;
code const char ctext[] = "hello";
code const struct S cs = {8, 80000L, 'z', {1, 2, 3}, 0.25};

static char *fc(void) { return &gc; }
static i16 *fi(void) { return &gi; }
static i16 *fidx(void) { return &idx; }
static i32 *fl(void) { return &gl; }
static double *fd(void) { return &gd; }
static struct S *fs(void) { return &gs; }
static struct S *fs2(void) { return &gs2; }
static struct S *fsa(void) { return sarr; }
static struct N *fn(void) { return &n1; }
static struct B *fb(void) { return &gb; }
static i16 *fa(void) { return arr; }
static i16 *fa2(void) { return &arr[2]; }
static i16 **fpp(void) { return &pgi; }
static const code char *fct(void) { return ctext; }
static const code struct S *fcs(void) { return &cs; }
/* Without __XA__ the word far expands to nothing, so there these functions return plain pointers
   to the same objects. */
static i16 far *ffar(void) { return arr; }
static i32 far *flfar(void) { return larr; }
static double far *fdfar(void) { return darr + 2; }
static struct S far *fsfar(void) { return &gs; }
static i16 *(*fp)(void) = fa;
static i16 far *(*fpf)(void) = ffar;
static struct T t = {fs, 2};
static i16 *second(void) { return arr + 1; }
/* Takes no arguments and returns the address of second, so pick()() is two calls and ends at arr +
   1. */
static i16 *(*pick(void))(void) { return second; }
static i16 id(i16 v) { return v; }
static i32 lid(i32 v) { return v; }

static void reads(void)
{
    show("*fc()", *fc());
    show("*fi()", *fi());
    show_i32("*fl()", *fl());
    show("*fd()*2", (i16)(*fd() * 2));
    show("(*fs()).a", (*fs()).a);
    show_i32("fs()->b", fs()->b);
    show("fs()->c", fs()->c);
    show("fa()[2]", fa()[2]);
    show("fsa()[1].a", fsa()[1].a);
    show_i32("fsa()[2].b", fsa()[2].b);
    show("fs()->arr[idx]", fs()->arr[idx]);
    show("fn()->p->q", fn()->p->q);
    show("**fpp()", **fpp());
    show("(*fp)()[1]", (*fp)()[1]);
    /* The label names one operand, but the sum also calls through *fpf: 20 + 40 gives 60. */
    show("fpf()[3]", (*fpf)()[1] + fpf()[3]);
    show("t.get()->c", t.get()->c);
    /* Postfix calls bind tighter than *, so both operands finish their two calls before the
       access: 20 + 20. */
    show("pick()()[0]", pick()()[0] + *pick()());
    show("fct()[1]", fct()[1] + *fct());
    show("fcs()->a", fcs()->a);
    show_i32("fcs()->b", fcs()->b);
    show("fcs()->d*4", (i16)(fcs()->d * 4));
    show("*ffar()", *ffar());
    show_i32("flfar()[idx]", flfar()[*fidx()]);
    show("*fdfar()", (i16)*fdfar());
    show("fsfar()->arr[2]", fsfar()->arr[2]);
    show("fb()->hi", fb()->hi);
}

static void writes(void)
{
    struct S v;
    *fi() = 12;
    *fi() += 3;
    (*fi())++;
    show("gi", gi);
    /* Prints the old value 16 and leaves 17, so the pre-increment after it prints 18. */
    show("(*fi())++", (*fi())++);
    show("++*fi()", ++*fi());
    *fc() = 'y';
    show("gc", gc);
    *fl() = 123456L;
    (*fl())--;
    show_i32("gl", gl);
    *fd() = 4.25;
    (*fd())++;
    show("gd*4", (i16)(gd * 4));
    fs()->a = 44;
    fa()[1] = 21;
    fsa()[0].a += 100;
    fn()->p->q = 17;
    **fpp() = 31;
    show("gs.a", gs.a);
    show("arr[1]", arr[1]);
    show("sarr[0].a", sarr[0].a);
    show("n2.q", n2.q);
    show("gi", gi);
    /* Both fields belong to one structure, so storing hi must leave the 5 in lo intact; hi goes
       from -7 to -6. */
    fb()->lo = 5;
    fb()->hi = -7;
    fb()->hi++;
    show("gb.lo", gb.lo);
    show("gb.hi", gb.hi);
    v = *fcs();
    show("v.c", v.c);
    /* Saves gs before it is overwritten from gs2; the copy back through fsfar restores b to 70000. */
    v = *fs();
    *fs() = *fs2();
    show("gs.a", gs.a);
    *fsfar() = v;
    show_i32("gs.b", gs.b);
    *ffar() = *ffar() + id(1);
    show("arr[0]", arr[0]);
    fsfar()->b = lid(3) + *flfar();
    show_i32("gs.b", gs.b);
    /* The right side makes its own calls before the store: 40 + 30 * 2 leaves 100 in arr[3]. */
    ffar()[id(3)] += ffar()[id(2)] * id(2);
    show("arr[3]", arr[3]);
    *fdfar() *= 3.0;
    show("darr[2]", (i16)darr[2]);
}

static void mixed(void)
{
    i16 a = 5, b = 3;
    i32 la = 5, lb = 7;
    double da = 0.5, db = 4.0;
    gi = 7;
    show("a+*fi()**fa2()", a + *fi() * *fa2());
    show("far", a + *ffar() * *ffar() - ffar()[3] * b);
    /* With the values left by writes this is 5 + 123455 * 7 - 100000 + 300000 / 7, which is
       807047. */
    show_i32("long", la + *fl() * lb - *flfar() + flfar()[2] / lb);
    show("double", (i16)(da + *fd() * db - *fdfar() * fd()[0]));
    show("div", *fi() / *fidx() + *fi() % *fidx());
    show("cmp", *ffar() < ffar()[1] && *fd() != *fdfar());
}

int main(void)
{
    reads();
    writes();
    mixed();
    return 0;
}
