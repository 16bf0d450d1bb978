/* An object whose type is a pointer typedef and whose declaration names CODE or XDATA lies in that space and is read and written there, while it points where the typedef says. models: all */
/* Arrays, scalars and structures of such objects in CODE and XDATA, with pointers to data and to functions, called and read through, and the XDATA ones written. */
#include "xa_test.h"

typedef i16 *int_ptr;
typedef i16 (*int_fn)(i16);
typedef int_ptr int_ptr_again;

static i16 a = 3, b = 4;
static i16 twice(i16 v) { return (i16)(v * 2); }
static i16 negate(i16 v) { return (i16)-v; }

struct entry {
    i16 key;
    int_fn fn;
    int_ptr p;
};

struct holder {
    i16 key;
    int_ptr p;
};

static code int_ptr code_ptrs[2] = { &a, &b };
static code int_fn code_fns[2] = { twice, negate };
static const struct entry code code_entries[2] = { { 1, twice, &a }, { 2, negate, &b } };
static xdata int_ptr xdata_ptrs[2] = { &a, &b };
static xdata int_ptr xdata_single = &b;
static code int_ptr in_code = &a;
static code int_ptr_again in_code_again = &b;
static xdata struct holder in_xdata = { 1, &b };
static volatile i16 one = 1;

int main(void)
{
    int_fn f = code_fns[one];
    show("code_ptrs", *code_ptrs[one]);
    show("code_fns", f(5));
    show("code_fns call", code_fns[0](6));
    show("code_entries p", *code_entries[one].p);
    show("code_entries fn", code_entries[one].fn(7));
    show("xdata_ptrs", *xdata_ptrs[one]);
    show("xdata_single", *xdata_single);
    xdata_ptrs[0] = &b;
    xdata_single = &a;
    show("xdata_ptrs written", *xdata_ptrs[0]);
    show("xdata_single written", *xdata_single);
    show("in_code", *in_code);
    show("in_code_again", *in_code_again);
    show("in_xdata", *in_xdata.p);
    in_xdata.p = &a;
    *in_xdata.p = 8;
    show("in_xdata written", a);
    return 0;
}
