// Tokens to the unit's tree. The parser knows the type names it has met (classes, typedefs,
// enums), which it needs to tell a declaration from an expression, as C's parsers do. It
// refuses the constructs the subset leaves out, each with its own message, and goes on after
// the next ";" or "}", so one run shows every error.
//
// The token stream may hold the declarations of C headers between the marker tokens that
// include_reader.h puts around them: those declarations get C linkage and no place of their
// own in the unit's items, since the header is included by the C file too.
#pragma once

#include <vector>

#include "message_log.h"
#include "tokens.h"
#include "tree.h"

namespace ecpp {

// The spellings of the two marker tokens around a C header's tokens.
inline constexpr std::string_view kCHeaderBegin = "<c-header>";
inline constexpr std::string_view kCHeaderEnd = "</c-header>";

void parse_unit(const std::vector<Token>& tokens, Unit& unit, MessageLog& log);

}  // namespace ecpp
