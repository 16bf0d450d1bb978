// Reading a line token by token, and putting a space in where a boundary falls inside a token.
#include "token_separation.h"

#include <array>

namespace {

// Longest first, so that the first one that matches is the token.
constexpr std::array<std::string_view, 31> kPunctuators = {
    "%:%:", "...", "<<=", ">>=", "->", "++", "--", "<<", ">>", "<=", ">=",
    "==",   "!=",  "&&",  "||",  "*=", "/=", "%=", "+=", "-=", "&=", "^=",
    "|=",   "##",  "<:",  ":>",  "<%", "%>", "%:", "/*", "//",
};

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// Letters, digits, the underscore and every byte of a character beyond ASCII, as the compiler
// takes them into a name.
bool is_word_character(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || is_digit(c) || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

bool is_quote(char c)
{
    return c == '"' || c == '\'';
}

bool starts_literal(std::string_view line, std::size_t at)
{
    return is_quote(line[at]) || (line[at] == 'L' && at + 1 < line.size() && is_quote(line[at + 1]));
}

std::size_t literal_length(std::string_view line, std::size_t at)
{
    const char quote = line[at];
    std::size_t end = at + 1;
    while (end < line.size() && line[end] != quote)
        end += line[end] == '\\' ? 2 : 1;
    return (end < line.size() ? end + 1 : line.size()) - at;
}

std::size_t number_length(std::string_view line, std::size_t at)
{
    std::size_t end = at + 1;
    while (end < line.size()) {
        char c = line[end];
        bool exponent = c == 'e' || c == 'E' || c == 'p' || c == 'P';
        if (exponent && end + 1 < line.size() && (line[end + 1] == '+' || line[end + 1] == '-'))
            end += 2;
        else if (is_word_character(c) || c == '.')
            ++end;
        else
            break;
    }
    return end - at;
}

}  // namespace

std::size_t token_length(std::string_view line, std::size_t at)
{
    const char c = line[at];
    if (starts_literal(line, at))
        return c == 'L' ? 1 + literal_length(line, at + 1) : literal_length(line, at);
    if (is_digit(c) || (c == '.' && at + 1 < line.size() && is_digit(line[at + 1])))
        return number_length(line, at);
    if (is_word_character(c)) {
        std::size_t end = at + 1;
        while (end < line.size() && is_word_character(line[end]))
            ++end;
        return end - at;
    }
    for (std::string_view punctuator : kPunctuators) {
        if (line.substr(at).starts_with(punctuator))
            return punctuator.size();
    }
    return 1;
}

std::string separate_tokens(std::string_view text, const std::vector<std::size_t>& boundaries)
{
    std::string out;
    out.reserve(text.size() + boundaries.size());
    std::size_t copied = 0;  // the text before this offset is in `out`
    std::size_t next = 0;    // the first boundary not yet dealt with
    while (next < boundaries.size()) {
        std::size_t line_start = text.rfind('\n', boundaries[next]);
        line_start = line_start == std::string_view::npos ? 0 : line_start + 1;
        std::size_t line_end = text.find('\n', boundaries[next]);
        if (line_end == std::string_view::npos)
            line_end = text.size();
        std::string_view line = text.substr(line_start, line_end - line_start);
        std::size_t at = 0;
        while (at < line.size()) {
            while (next < boundaries.size() && boundaries[next] <= line_start + at)
                ++next;  // a boundary where a token starts keeps nothing apart
            if (next == boundaries.size() || boundaries[next] >= line_end)
                break;
            std::size_t cut = boundaries[next] - line_start;
            if (cut >= at + token_length(line, at)) {
                at += token_length(line, at);
                continue;
            }
            ++next;
            if (starts_literal(line, at) && !(line[at] == 'L' && cut == at + 1))
                continue;
            out.append(text.substr(copied, line_start + cut - copied));
            out.push_back(' ');
            copied = line_start + cut;
            at = cut;
        }
        while (next < boundaries.size() && boundaries[next] < line_end)
            ++next;
    }
    out.append(text.substr(copied));
    return out;
}
