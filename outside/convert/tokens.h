// Tokens of the C++ subset. Each knows its file and line, and the branches of conditional
// directives it stands in: both branches of a conditional are translated, so two definitions
// of one name in different branches of one conditional are no redefinition.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "message_log.h"

namespace ecpp {

enum class TokenKind { Identifier, Number, Char, String, Punct, Directive, End };

// The conditionals a token stands in, outermost first: (conditional, branch) pairs, the
// branch counted from 0 at its "#if".
struct BranchPath {
    std::vector<std::pair<int, int>> steps;
};
using BranchPathPtr = std::shared_ptr<const BranchPath>;

// True when no compilation can hold both places: they sit in different branches of one
// conditional.
bool exclusive_branches(const BranchPathPtr& a, const BranchPathPtr& b);

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;          // the spelling; a directive's whole line, joined
    Place place;
    BranchPathPtr branches;

    bool is(std::string_view spelling) const
    {
        return (kind == TokenKind::Punct || kind == TokenKind::Identifier) && text == spelling;
    }
};

}  // namespace ecpp
