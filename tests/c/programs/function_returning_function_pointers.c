/* models: all */
/* Declarators of functions that return function pointers and of pointers to them, spelled
   with typedef names in one declaration and written out in another: redeclarations agree,
   calls go through chains of returned pointers, tables, members and casts. */
#include "xa_test.h"

/* Obtains three small arithmetic functions by increasingly indirect routes and prints what each
   call returns. get_op maps a character to an operation, get_getter returns get_op, and
   getter_hook points to get_getter, so one expression may make three calls in a row. The same
   functions also pass through a structure, a matrix, callbacks and casts, where a wrongly parsed
   declarator would call the wrong target. */
typedef i16 (*binop)(i16, i16);
static i16 add(i16 a, i16 b) { return (i16)(a + b); }
static i16 sub(i16 a, i16 b) { return (i16)(a - b); }
static i16 mul(i16 a, i16 b) { return (i16)(a * b); }

binop get_op(char c);
extern binop (*(*getter_hook)(void))(char);
static binop (*get_getter(void))(char);

/* Any character other than '+' or '-' selects mul, so the result is never null. */
i16 (*get_op(char c))(i16, i16)
{
    switch (c) {
    case '+': return add;
    case '-': return &sub;
    default: return mul;
    }
}

static i16 (*(*get_getter(void))(char))(i16, i16) { return get_op; }
i16 (*(*(*getter_hook)(void))(char))(i16, i16) = get_getter;

struct ops_table {
    const char *name;
    i16 (*ops[3])(i16, i16);
    i16 (*(*chooser)(char))(i16, i16);
};

static struct ops_table table = {"tbl", {add, sub, mul}, get_op};

/* The callee advances its own copy of the pointer; the const applies to the table entries. With
   add, sub, mul and seed 1 the value goes 4, 1, 3. */
static i16 apply_all(i16 (*const *fns)(i16, i16), i16 n, i16 seed)
{
    while (n--)
        seed = (*fns++)(seed, 3);
    return seed;
}

/* Passing twice as cb gives mul(mul(3, 3), 3), which is 27. */
static i16 call_cb(i16 (*cb)(i16 (*)(i16, i16), i16), i16 x) { return cb(mul, x); }
static i16 twice(i16 (*f)(i16, i16), i16 x) { return f(f(x, x), x); }

static void on_event(void *ctx) { ++*(i16 *)ctx; }
typedef void (*generic_cb)(void *);
static void run_cb(void (*fn)(void *), void *ctx) { fn(ctx); }

static i16 counter;
static volatile u16 fake_reg;
static volatile u16 *const reg = &fake_reg;

static i16 (*op_matrix[2][2])(i16, i16) = {{add, sub}, {mul, add}};

int main(void)
{
    i16 (*f)(i16, i16);
    i16 (*(*g)(char))(i16, i16);
    i16 i, acc = 0;
    f = get_op('-');
    show("sub", f(10, 4));
    show("mul", get_op('*')(6, 7));
    g = get_getter();
    show("getter", (*g)('+')(100, 23));
    show("get2", get_getter()('-')(1, 2));
    show("tbl", table.ops[2](table.ops[0](2, 3), 4));
    show("chooser", table.chooser('+')(5, 6));
    show("apply", apply_all(table.ops, 3, 1));
    show("cb", call_cb(twice, 3));
    run_cb(on_event, &counter);
    run_cb((generic_cb)on_event, (void *)&counter);
    show("counter", counter);
    *reg = 0x1234;
    *reg |= 0x8000;
    show_hex("reg", fake_reg);
    /* i >> 1 picks the row and i & 1 the column; acc goes 2, -1, -4, 1. */
    for (i = 0; i < 4; i++)
        acc = op_matrix[i >> 1][i & 1](acc, (i16)(i + 2));
    show("matrix", acc);
    show("cast", ((i16 (*)(i16, i16))get_op('+'))(9, 9));
    /* Dereferencing a function pointer yields a function that converts straight back to a pointer,
       so extra stars change nothing. */
    show("deref", (**get_op('*'))(3, 3));
    show("hook", getter_hook()('-')(getter_hook()('*')(5, 5), 4));
    return 0;
}
