// A read position in the tokens of one line, for the line parser and the expression reader.
#pragma once

#include <cstddef>
#include <vector>

#include "token.h"

namespace optimizer {

// Moves forward through the tokens without copying them: it keeps a reference, so the vector must
// outlive the cursor and stay unchanged while it is in use.
class TokenCursor {
public:
    explicit TokenCursor(const std::vector<Token>& tokens) : tokens_(tokens) {}

    bool at_end() const { return index_ >= tokens_.size(); }
    // Null past the last token, which lets the next_is tests be asked anywhere, even on an empty
    // line.
    const Token* peek(std::size_t ahead = 0) const
    {
        return index_ + ahead < tokens_.size() ? &tokens_[index_ + ahead] : nullptr;
    }
    // Has no range check; call it only when at_end() is false.
    const Token& next() { return tokens_[index_++]; }

    bool next_is(Keyword k, std::size_t ahead = 0) const
    {
        const Token* t = peek(ahead);
        return t && t->is(k);
    }
    bool next_is(Punct p, std::size_t ahead = 0) const
    {
        const Token* t = peek(ahead);
        return t && t->is(p);
    }
    bool next_is(TokenKind kind, std::size_t ahead = 0) const
    {
        const Token* t = peek(ahead);
        return t && t->kind == kind;
    }
    // Steps over the token only if it matches. On a mismatch the position stays, so a caller can
    // try one alternative after another.
    bool accept(Punct p)
    {
        if (!next_is(p))
            return false;
        ++index_;
        return true;
    }
    bool accept(TokenKind kind)
    {
        if (!next_is(kind))
            return false;
        ++index_;
        return true;
    }
    bool accept(Keyword k)
    {
        if (!next_is(k))
            return false;
        ++index_;
        return true;
    }

private:
    const std::vector<Token>& tokens_;
    std::size_t index_ = 0;
};

}  // namespace optimizer
