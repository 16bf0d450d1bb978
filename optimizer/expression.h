// Expressions of immediate operands, equate values, offsets and addresses, evaluated the way
// the assembler evaluates them on constant operands, with the same operator precedence.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "symbols.h"
#include "token_cursor.h"

namespace optimizer {

struct ExprValue {
    int32_t value = 0;
    bool constant = true;
    bool single_operand = true;   // one operand and no operator
    bool has_identifier = false;  // a name that is not a constant
    bool location = false;        // uses "$"
    bool unsteady_text = false;   // "$", SIZE or a redefined name: its text names no one value
    bool register_alias = false;  // names an equate of a register
    std::string single_name;      // the name, when the expression is one name alone
    std::vector<std::string> names;  // every name used, for equates
};

// Reads one expression from `cursor`; nothing when the tokens do not form one (a syntax
// error). Nesting deeper than the parser's stack allows is reported through `too_deep`.
std::optional<ExprValue> read_expression(TokenCursor& cursor, const SymbolTable& symbols,
                                         bool& too_deep);

}  // namespace optimizer
