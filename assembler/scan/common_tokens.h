// The character classes of the lexical rules, and the tokens that make up most of a source
// (blanks, words, numbers, comments and the single-character tokens) matched directly. The
// scanner tries this before the general longest-match choice; for these tokens it gives the
// very rule, length, reach and extent that the general choice gives, and it leaves every
// other case to it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "lex_input.h"
#include "scan/lexical_rules.h"
#include "scan/name_hash.h"

constexpr bool is_digit(int c) { return c >= '0' && c <= '9'; }
constexpr bool is_letter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool is_hex(int c) { return is_digit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
constexpr bool is_name_letter(int c) { return is_letter(c) || c == '_' || c == '?'; }  // no digits
constexpr bool is_word_start(int c) { return is_name_letter(c) || c >= 0x80; }
constexpr bool is_word_char(int c) { return is_word_start(c) || is_digit(c); }

namespace common_tokens {

// The characters that are a token of their own and begin no longer rule; '#' only away from
// the start of a line, where "#line" may begin.
constexpr std::array<int8_t, 256> single_character_rules()
{
    std::array<int8_t, 256> rules{};
    rules.fill(-1);
    const std::pair<char, LexRule> singles[] = {
        {':', R_COLON}, {'.', R_DOT}, {'&', R_AMP}, {'|', R_BAR}, {'^', R_CARET}, {'~', R_TILDE},
        {'+', R_PLUS}, {'-', R_MINUS}, {'*', R_STAR}, {',', R_COMMA}, {'[', R_LBRACKET},
        {']', R_RBRACKET}, {'(', R_LPAREN}, {')', R_RPAREN}, {'{', R_LBRACE}, {'}', R_RBRACE},
        {'`', R_BACKQUOTE}, {'\n', R_NEWLINE}, {'#', R_HASH},
    };
    for (const auto& [c, rule] : singles)
        rules[static_cast<unsigned char>(c)] = static_cast<int8_t>(rule);
    return rules;
}
inline constexpr std::array<int8_t, 256> kSingleCharacterRules = single_character_rules();

// The character classes of the predicates above, as bits of a table by character; CC_HIGH
// marks the bytes above 0x80, which a word has folded down before it is looked up.
enum CharClass : uint8_t {
    CC_WORD_START = 1, CC_WORD = 2, CC_BLANK = 4, CC_DIGIT = 8, CC_HEX = 16, CC_HIGH = 32
};

constexpr std::array<uint8_t, 256> character_classes()
{
    std::array<uint8_t, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        classes[static_cast<std::size_t>(c)] = static_cast<uint8_t>(
            (is_word_start(c) ? CC_WORD_START : 0) | (is_word_char(c) ? CC_WORD : 0) |
            (c == ' ' || c == '\t' ? CC_BLANK : 0) | (is_digit(c) ? CC_DIGIT : 0) | (is_hex(c) ? CC_HEX : 0) |
            (c > 0x80 ? CC_HIGH : 0));
    }
    return classes;
}
inline constexpr std::array<uint8_t, 256> kCharClasses = character_classes();

constexpr std::array<char, 256> upper_letters()
{
    std::array<char, 256> upper{};
    for (int c = 0; c < 256; ++c)
        upper[static_cast<std::size_t>(c)] = upper_letter(static_cast<char>(c));
    return upper;
}
inline constexpr std::array<char, 256> kUpperLetters = upper_letters();

// How far a token of `length` characters was read: up to the character that ended it, if
// there is one (past the end of the window nothing more is read).
inline std::size_t extent_behind(std::size_t length, std::size_t size)
{
    return std::min(length + 1, size);
}

// A number of `digits` hexadecimal digits from the start, ended by `next` (-1 at the end):
// the rule the general choice makes. A binary or decimal suffix letter must be the last digit
// to win (then its rule number beats R_NUMBER's at the same length); an octal or hexadecimal
// suffix behind the digits makes the token one longer.
inline RuleMatch number_match(const unsigned char* text, std::size_t digits, int next, std::size_t size)
{
    RuleMatch match{R_NUMBER, digits, digits, extent_behind(digits, size)};
    int last = text[digits - 1];
    if (digits > 1 && (last == 'b' || last == 'B'))
        match.rule = R_BINARY;
    else if (digits > 1 && (last == 'd' || last == 'D'))
        match.rule = R_DECIMAL;
    if (next == 'O' || next == 'o' || next == 'Q' || next == 'q' || next == 'H' || next == 'h') {
        match.rule = next == 'H' || next == 'h' ? R_HEX : R_OCTAL;
        match.length = match.reach = digits + 1;
    }
    return match;
}

}  // namespace common_tokens

namespace common_tokens {

// The common token at `text` (`size` characters are there) that is no blank run; see
// match_common_token.
[[gnu::always_inline]] inline bool match_token(const unsigned char* text, std::size_t size, bool line_start,
                                               std::size_t limit, RuleMatch& out)
{
    std::size_t end = std::min(size, limit);
    int c = text[0];
    int single = kSingleCharacterRules[static_cast<std::size_t>(c)];
    if (single >= 0) {
        if (c == '#' && line_start)
            return false;
        out = {single, 1, 1, 1};
        return true;
    }
    uint8_t cls = kCharClasses[static_cast<std::size_t>(c)];
    std::size_t i = 1;
    if (cls & CC_WORD_START) {
        // The word's hash is taken on the way, for the lookups that follow.
        uint32_t hash = name_hash_step(kNameHashStart, kUpperLetters[static_cast<std::size_t>(c)]);
        unsigned classes = cls;
        for (; i < end; ++i) {
            uint8_t next = kCharClasses[text[i]];
            if (!(next & CC_WORD))
                break;
            classes |= next;
            hash = name_hash_step(hash, kUpperLetters[text[i]]);
        }
        if (i >= limit || (i < size && (text[i] == '.' || text[i] == '/' || text[i] == ':')))
            return false;
        out = {R_WORD, i, i, extent_behind(i, size), !(classes & CC_HIGH), hash};
        return true;
    }
    if (cls & CC_DIGIT) {
        while (i < end && (kCharClasses[text[i]] & CC_HEX))
            ++i;
        int next = i < size ? text[i] : -1;
        if (i >= limit || next == '/' || (c == '0' && (next == 'x' || next == 'X')))
            return false;
        out = number_match(text, i, next, size);
        return true;
    }
    if (c == ';') {
        while (i < end && text[i] != '\n')
            ++i;
        if (i >= limit)
            return false;  // the general choice reports the overflow
        out = {R_COMMENT, i, i, extent_behind(i, size)};
        return true;
    }
    return false;
}

}  // namespace common_tokens

// The common token at the start of `w`, as the general choice would match it, in `out`.
// Returns false where a longer rule could still begin (a file word or date behind a word, a
// date or "0x" behind digits), near the limit, at the end of the input and for every other
// first character: then the general choice decides.
//
// A blank run comes back as R_BLANKS, or, where a common token follows it and the window
// holds all that token's rules can look at, as that token with the run's length in `blanks`:
// the same two tokens the general choice would match one after the other, in one step. The
// extent then counts from the start of the blanks.
//
// Always inlined: it runs for nearly every token, and in the scanner's loop its result stays
// in registers.
[[gnu::always_inline]] inline bool match_common_token(const LexWindow& w, bool line_start, std::size_t limit, RuleMatch& out)
{
    using namespace common_tokens;
    if (w.size == 0)
        return false;
    const auto* text = reinterpret_cast<const unsigned char*>(w.text);
    if (!(kCharClasses[text[0]] & CC_BLANK))
        return match_token(text, w.size, line_start, limit, out);
    std::size_t end = std::min(w.size, limit);
    std::size_t i = 1;
    while (i < end && (kCharClasses[text[i]] & CC_BLANK))
        ++i;
    if (i >= limit)
        return false;  // the general choice reports the overflow
    // The rules look at most a few characters past the limit; with those in the window the
    // token behind the blanks is matched as if it began a window of its own.
    bool room_behind = w.size - i > limit + 8;
    if (room_behind && match_token(text + i, w.size - i, false, limit, out)) {
        out.blanks = i;
        out.extent += i;
        return true;
    }
    out = {R_BLANKS, i, i, extent_behind(i, w.size)};
    return true;
}
