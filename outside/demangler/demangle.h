// The demangler: turns the names that the Embedded C++ translator gives to C functions and
// data back into their C++ spelling. The translator encodes a name as "name__signature", with
// counted class names ("3Foo"), nested names ("Q2_3Out2In"), one letter per basic type and
// type constructor, and repeat codes for repeated argument types:
//
//   f__Fic                 f(int, char)
//   get__3FooCFv           Foo::get() const
//   count__3Foo            Foo::count
//   __ct__3FooFRC3Foo      Foo::Foo(const Foo&)
//   __dt__Q2_3Out2InFv     Out::In::~In()
//   __pl__FRC3FooT1        operator+(const Foo&, const Foo&)
//   __opPc__3FooFv         Foo::operator char*()
//   __vtbl__4Base__7Derived  Derived::Base virtual table
//
// Type letters: v void, c char, s short, i int, l long, x long long, f float, d double,
// r long double, b bool, w wchar_t, e "..."; prefixes C const, V volatile, U unsigned,
// S signed; P pointer, R reference, A<n>_ array of n, F<arguments>_<result> function,
// M<class> pointer to member. After "F" the letter v alone is an empty argument list.
// Repeat codes name earlier arguments by their position, counted from 1, with the class of a
// member function as position 1: "T<n>" repeats argument n once, "N<c><n>" repeats it c times;
// a count or position of two or more digits is followed by "_". A function type's own
// argument list counts its positions afresh.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What the caller hands over: text to put before the decoded name (usually empty), and the
// name as it stands in the object file.
struct DemangleDescriptor {
    const char* prefix;
    const char* name;
};

enum DemangleMode : int {
    DEMANGLE_NAME_ONLY = 1,  // the qualified name without its argument list
    DEMANGLE_FULL = 2,       // with the argument types and a member function's qualifiers
};

enum DemangleResult : int {
    DEMANGLE_NOT_ENCODED = -1,  // the output holds the name as given
    DEMANGLE_TOO_LONG = -2,     // the decoded text does not fit; the output holds the name
    DEMANGLE_BAD_CALL = -3,     // a null pointer or no room at all; the output is empty
};

// Decodes `descriptor->name` into `output` (at most `size` bytes, terminator included).
// Returns the length of the text written (the prefix followed by the decoded name), or a
// negative DemangleResult; for a name that is not encoded the output equals the name (cut to
// the room there is).
int demangle(int mode, const DemangleDescriptor* descriptor, char* output, std::size_t size);

// The decoded text of `name`, or nothing when it is not an encoded name.
std::optional<std::string> demangle_name(std::string_view name, int mode = DEMANGLE_FULL);
