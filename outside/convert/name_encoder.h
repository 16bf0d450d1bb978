// The names C sees for C++ functions and static data members: the name, "__", the counted
// class of a member ("3Foo"), "C" for a const member function or "S" for a static one, then
// "F" and the encoded argument types ("v" for none). Constructors are "__ct", destructors
// "__dt", operators "__" and their code ("__pl" for +). The demangler reads these names back.
//
// An argument whose type equals an earlier argument's is written as a repeat code naming that
// argument's position: "T<n>" once, "N<c><n>" for c arguments in a row; a member function's
// class holds position 1. A type of one letter is written as it stands, since a repeat code
// would be longer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "types.h"

namespace ecpp {

enum class SpecialName { None, Constructor, Destructor, Operator };

// What an encoded name depends on.
struct EncodingRequest {
    std::string name;            // the declared name, or the operator's symbol ("+")
    SpecialName special = SpecialName::None;
    std::string class_name;      // empty for a free function
    bool is_function = true;     // false: a static data member
    bool is_const = false;
    bool is_static = false;
    std::vector<TypePtr> params;
    bool varargs = false;
};

std::string encode_name(const EncodingRequest& request);

// One type's code: "i", "PCc", "RC3Foo", "A10_i", "PFi_v".
std::string encode_type(const Type& type);

// The code of an operator the translator lets a program define ("pl" for "+"), or nothing.
std::optional<std::string_view> operator_code(std::string_view symbol);

}  // namespace ecpp
