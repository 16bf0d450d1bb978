// C spellings of the translator's types: a reference is a pointer, a class a struct (or union),
// bool an unsigned char; qualifiers stay where they stand.
#pragma once

#include <string>

#include "tree.h"

namespace ecpp {

// "struct Foo *name", "const char *name", "int (*name)(int)"; `name` may be empty.
std::string c_declaration(const Unit& unit, const Type& type, const std::string& name);

// The C type of a value of `type` as written in a cast or sizeof.
std::string c_type_name(const Unit& unit, const Type& type);

}  // namespace ecpp
