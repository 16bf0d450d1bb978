/* models: all */
/* A cast's value has the cast's type wherever it goes: a function's or an object's address
   cast to an integer is that integer in a return, an argument, an assignment and an initial
   value alike, and a return converts it further to the function's type as it converts any
   integer of that type (a long to a double, say). The addresses depend on the layout, so the
   program prints only that each way gives the same value. */
#include "xa_test.h"

static i16 foo(void) { return 1; }
static i16 object;
static i16 table[3];

static i16 int_of_function(void) { return (i16)foo; }
static i16 int_of_function_address(void) { return (i16)&foo; }
static u16 unsigned_of_function(void) { return (u16)foo; }
static char char_of_function(void) { return (char)foo; }
static i32 long_of_function(void) { return (i32)foo; }
static double double_of_function(void) { return (i32)foo; }
static i16 int_of_object(void) { return (i16)&object; }
static unsigned char byte_of_object(void) { return (unsigned char)&object; }
static i16 int_of_array(void) { return (i16)table; }
static u16 unsigned_of_element(void) { return (u16)&table[2]; }

static i16 passed_int(i16 v) { return v; }
static i32 passed_long(i32 v) { return v; }

int main(void)
{
    i16 initial = (i16)foo;
    i16 assigned;
    i32 wide;
    assigned = (i16)foo;
    wide = (i32)foo;
    show("int", int_of_function() == initial && int_of_function() == assigned &&
                    int_of_function() == passed_int((i16)foo));
    show("int of &", int_of_function_address() == initial);
    show("unsigned", unsigned_of_function() == (u16)initial);
    show("char", char_of_function() == (char)foo && char_of_function() == (char)initial);
    show("long", long_of_function() == wide && long_of_function() == passed_long((i32)foo));
    show("long low word", (i16)long_of_function() == initial);
    show("double", (i32)double_of_function() == wide);
    show("object", int_of_object() == (i16)&object && int_of_object() == passed_int((i16)&object));
    show("byte of object", byte_of_object() == (unsigned char)&object &&
                               byte_of_object() == (unsigned char)(u16)&object);
    show("array", int_of_array() == (i16)&table[0]);
    show_u("element offset", (u16)(unsigned_of_element() - (u16)table));
    return 0;
}
