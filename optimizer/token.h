// What the scanner hands the line parser: the tokens of one input line, with the text of the
// line as it will be written again and the whole-line marker the line may be.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "word_tables.h"

namespace optimizer {

enum class TokenKind {
    Keyword,
    Register,
    Identifier,
    Number,        // numbers and character constants
    String,
    Location,      // "$"
    Question,      // a word that is exactly "?"
    Punct,
    GeneratedMark, // "@C_GENERATED_FILE"
};

enum class Punct {
    Comma, Colon, Dot, LBracket, RBracket, LParen, RParen, Hash,
    Plus, Minus, Star, Slash, Percent, Amp, Pipe, Caret, Bang,
    Shl, Shr, Eq, Ne, Lt, Gt, Le, Ge,
};

enum class SizeSuffix { None, Byte, Word, Double };

struct Token {
    TokenKind kind = TokenKind::Punct;
    Keyword keyword = Keyword::Control;
    Punct punct = Punct::Comma;
    RegisterName reg;
    int32_t value = 0;
    std::string text;          // identifier name (upper-cased unless case is kept)
    SizeSuffix suffix = SizeSuffix::None;  // ".b", ".w" or ".d" written right after a keyword
    std::size_t offset = 0;    // where the token starts in the line text
    std::size_t end = 0;       // where it ends (its suffix included)

    bool is(Keyword k) const { return kind == TokenKind::Keyword && keyword == k; }
    bool is(Punct p) const { return kind == TokenKind::Punct && punct == p; }
};

// Lines that begin with "@" in column 1.
enum class Marker {
    None,
    Generated,     // "@C_GENERATED_FILE"
    RegionStart,   // "@INLINE_START", "@NO_OPTIMIZE"
    RegionEnd,     // "@INLINE_END", "@OPTIMIZE"
    LineNumber,    // "@" and digits
    FileStart,
    FileFinish,
    Plain,         // any other "@" line
};

// Region markers are written like any other line; these are written even where nothing else
// would be, and produce no code.
inline bool is_marker_line(Marker m)
{
    return m == Marker::LineNumber || m == Marker::FileStart || m == Marker::FileFinish ||
           m == Marker::Plain;
}

struct ScannedLine {
    std::string text;          // tokens and blanks, no comments, no line end
    std::vector<Token> tokens;
    Marker marker = Marker::None;
    bool protected_tokens = false;  // read inside a protected region: copied as it stands
    bool region_entered = false;    // this marker opened the outermost protected region
    bool region_left = false;       // this marker closed it
    bool has_line_end = true;       // false for an unfinished last line

    void clear()
    {
        text.clear();
        tokens.clear();
        marker = Marker::None;
        protected_tokens = region_entered = region_left = false;
        has_line_end = true;
    }
};

}  // namespace optimizer
