// The name rule: what a symbol, scope or type name of an absolute file becomes. Names the
// run-time system relies on stay; "__main" is the C++ program's main; compiler-made names are
// cut to the marker that identifies them; the C compiler's leading underscore goes; and what
// is left is decoded when it is an encoded C++ name.
#pragma once

#include <string>
#include <string_view>

std::string fixed_name(std::string_view name);
