// The two- and three-letter codes by which encoded names spell C++ operators ("pl" for
// operator+, "as" for operator=, "nw" for operator new, ...).
#pragma once

#include <optional>
#include <string>
#include <string_view>

// "operator+" for "pl"; nothing for a code that names no operator.
std::optional<std::string> operator_name(std::string_view code);
