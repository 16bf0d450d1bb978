/* *&f is the function f, and *(k ? &f : &g) is one of f and g: both may be called, as may any chain of * and & over a function or a pointer to one. models: all */
/* These calls were refused as illegal indirections. */
#include "xa_test.h"

typedef i16 (*unary)(i16);

static i16 add1(i16 v) { return (i16)(v + 1); }
static i16 add2(i16 v) { return (i16)(v + 2); }
static i16 twice(i16 v) { return (i16)(v * 2); }

static unary table[3] = { add1, add2, twice };
static unary chosen = twice;

static unary pick(i16 k) { return k ? *&add1 : &*add2; }

static i16 apply(unary f, i16 v) { return (*&*f)(v); }

int main(void)
{
    i16 k = 1;
    unary local = &add2;
    unary *slot = &table[1];
    show("(*&add1)(1)", (*&add1)(1));
    show("(*(k ? &add1 : &add2))(1)", (*(k ? &add1 : &add2))(1));
    k = 0;
    show("(**(k ? &add1 : &add2))(5)", (**(k ? &add1 : &add2))(5));
    show("(&add1)(3)", (&add1)(3));
    show("(***add2)(3)", (***add2)(3));
    show("(*&*&twice)(4)", (*&*&twice)(4));
    show("(k, *&twice)(5)", (k, *&twice)(5));
    show("(*&chosen)(6)", (*&chosen)(6));
    show("(**&local)(6)", (**&local)(6));
    show("(*&table[2])(7)", (*&table[2])(7));
    show("(**slot)(7)", (**slot)(7));
    show("(*slot[1])(8)", (*slot[1])(8));
    show("(*(k ? &table[0] : &table[1]))(9)", (*(k ? &table[0] : &table[1]))(9));
    show("pick(1)(10)", pick(1)(10));
    show("(*pick(0))(10)", (*pick(0))(10));
    show("apply(*&twice, 11)", apply(*&twice, 11));
    show("apply(&*add1, 11)", apply(&*add1, 11));
    show("*&add1 == add1", *&add1 == add1);
    return 0;
}
