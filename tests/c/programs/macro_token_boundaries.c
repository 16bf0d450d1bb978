/* models: all */
/* Macro replacement works on tokens: an argument's tokens stay apart from those of the
   replacement list, of the text around the call and of a pasted token, where written side by
   side they would read as one (- -a is no decrement, / * no comment), in a unit that also holds
   a call of a macro by its own name, the clock macros and a line of many calls. # keeps an
   argument's own spelling and ## pastes tokens as written. */
#include "xa_test.h"

#define NEG(x) (-x)
#define POS(x) (+x)
#define ID(x) x
#define DIV(x) (8 /x)
#define SUB(x, y) (x-y)
#define AROUND(x) -x-
#define CAT(a, b) a ## b
#define CAT3(a, b, c) a ## b ## c
#define LEFT(a) (-a ## 1)
#define str(x) #x
#define xstr(x) str(x)
#define P(a) a ## 1 int
#define t(a) a

static i16 (ID)(i16 v) { return (i16)(v + 100); }
static i16 (t)(i16 v) { return (i16)(v + 1000); }
static i16 g(i16 v) { return (i16)(v + 10); }

/* A call of ID by its own name leaves ID behind, not replaced again: the function is called. */
static i16 self_named(void) { return ID(ID)(3); }
static i16 standard_example(void) { return t(t(g)(0) + t)(1); }

static i16 neg(i16 a) { return NEG(-a); }
static i16 pos(i16 a) { return POS(+a); }

/* The clock read once: the stamp and the argument edges come from the same text. */
static const char stamp[] = __TIME__ " " __DATE__;

static i16 operators(i16 a)
{
    i16 p = 4;
    i16 *q = &p;
    i16 r = 0;
    r = (i16)(r + DIV(*q));                     /* 8 / *q, no comment */
    r = (i16)(r * 10 + SUB(a, -1));             /* a - -1 */
    r = (i16)(r * 10 + (1 AROUND(-) 1));        /* 1 - - - 1 */
    r = (i16)(r - ID(-)-a);                     /* - -a */
    return r;
}

static i16 pasted(i16 a)
{
    i16 v1 = 3;
    i16 v12 = 12;
    i16 r = CAT3(v, 1, 2);                      /* v12 */
    r = (i16)(r - LEFT(-v));                    /* (- -v1) */
    r = (i16)(r * 10 - CAT(, -)a);              /* - -a */
    return r;
}

/* 1,500 uses of M, each four calls of F, on one line. */
#define F(a) a
#define M F(1)*F(1)*F(1)*F(1)
#define M10 M + M + M + M + M + M + M + M + M + M
#define M100 M10 + M10 + M10 + M10 + M10 + M10 + M10 + M10 + M10 + M10
static i16 long_line(i16 a)
{
    i16 big = M100 + M100 + M100 + M100 + M100 + M100 + M100 + M100 + M100 + M100 + M100 + M100 + M100 + M100 + M100;
    return (i16)(big + NEG(-a));
}

int main(void)
{
    const char *s = xstr(NEG(-a));
    const char *u = xstr(P(_q));
    show("self named", self_named());
    show("standard example", standard_example());
    show("neg", neg(5));
    show("pos", pos(5));
    show("stamp size", (i16)sizeof stamp);
    show("operators", operators(5));
    show("pasted", pasted(5));
    show("long line", long_line(5));
    print_str(s);
    print_str("\n");
    print_str(u);
    print_str("\n");
    return 0;
}
