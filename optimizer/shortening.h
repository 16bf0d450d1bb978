// The text rewrite of instruction shortening: a MOV of a small constant written as MOVS.
#pragma once

#include <string>

namespace optimizer {

// Inserts an upper-case "S" after the first MOV (any case) that stands at the start of the
// text or after a blank, tab or ':' and is followed by a blank, tab or '.'. A text without
// such a MOV comes back unchanged.
std::string shortened_text(const std::string& text);

}  // namespace optimizer
