// The words the editor colours as keywords, and what it takes for a number.
#include <array>
#include <string_view>

#include "syntax_colouring.h"

namespace {

// C and Embedded C++ keywords, followed by the compiler's own: memory spaces, interrupt
// attributes and inline assembly.
constexpr std::array<std::string_view, 67> ColorKeywords = {
    "enum",     "template", "auto",      "this",     "extern",      "throw",    "break",
    "case",     "try",      "catch",     "new",      "float",       "operator", "typedef",
    "char",     "for",      "private",   "class",    "friend",      "protected", "const",
    "goto",     "public",   "union",     "if",       "register",    "unsigned", "continue",
    "inline",   "return",   "default",   "int",      "short",       "delete",   "signed",
    "virtual",  "sizeof",   "void",      "static",   "volatile",    "do",       "double",
    "while",    "long",     "struct",    "else",     "switch",      "bit",      "sfr",
    "interrupt", "using",   "priority",  "saveregbank", "system",   "user",     "saveregs",
    "code",     "data",     "ddata",     "xdata",    "bdata",       "_at_",     "far",
    "near",     "small",    "large",     "asm",
};

// Takes the ASCII digits alone, where QChar::isDigit would also accept the decimal digits of other
// scripts.
bool is_digit(QChar c) { return c >= u'0' && c <= u'9'; }

bool is_hex_digit(QChar c)
{
    return is_digit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Signs, point and exponent letter are accepted at any place after the first digit, so "1e-5" and
// "2.50" pass; their order is not checked.
bool is_decimal_tail(QChar c)
{
    return is_digit(c) || c == u'+' || c == u'-' || c == u'.' || c == u'e' || c == u'E';
}

}  // namespace

bool IsColorKeyword(QStringView word)
{
    // The comparison is exact, case included: "int" is a keyword, "Int" is not. The array's size
    // must equal its number of words, since a spare element would be an empty view and match an
    // empty word.
    for (std::string_view keyword : ColorKeywords) {
        if (static_cast<std::size_t>(word.size()) == keyword.size()
            && word == QLatin1StringView(keyword.data(), static_cast<qsizetype>(keyword.size())))
            return true;
    }
    return false;
}

bool IsColorNumber(QStringView word)
{
    if (word.isEmpty())
        return false;
    // At least one digit must follow the prefix. A bare "0x" goes on to the decimal rule and fails
    // there at the "x", as "0X1F" does at its "X".
    if (word.size() > 2 && word[0] == u'0' && word[1] == u'x') {
        for (QChar c : word.mid(2))
            if (!is_hex_digit(c))
                return false;
        return true;
    }
    // A word such as ".5" or "-1" is no number here, because the first character must be a digit.
    if (!is_digit(word[0]))
        return false;
    for (QChar c : word.mid(1))
        if (!is_decimal_tail(c))
            return false;
    return true;
}
