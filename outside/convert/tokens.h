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

// The conditionals a token stands in: the innermost conditional and its branch (counted from
// 0 at its "#if"), linked to the path around that conditional. Tokens share the paths, and a
// directive makes at most one new link, so nesting costs the same at every depth.
struct BranchPath;
using BranchPathPtr = std::shared_ptr<const BranchPath>;

struct BranchPath {
    BranchPath() = default;
    BranchPath(BranchPathPtr around, int conditional_id, int branch_number)
        : outer(std::move(around)), conditional(conditional_id), branch(branch_number),
          depth(outer ? outer->depth + 1 : 1)
    {
    }
    BranchPath(const BranchPath&) = delete;
    BranchPath& operator=(const BranchPath&) = delete;
    // Lets go of the paths around it one after the other, never one inside the other: a
    // deep nesting would otherwise be freed by as deep a recursion.
    ~BranchPath();

    mutable BranchPathPtr outer;  // null for the path outside every conditional
    int conditional = -1;
    int branch = 0;
    int depth = 0;  // the number of conditionals around the token
};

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
