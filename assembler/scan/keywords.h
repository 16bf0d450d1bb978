// The assembler's word lookups: the shared XA word table (keywords and registers) and the
// words that only compiler-generated sources know. The scanner finds a word in both tables of
// the word table at once through a hash index over their rows, built at compile time, by the
// hash it computed while upper-casing the word.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "scan/name_hash.h"
#include "scan/tokens.h"
#include "xa_words.h"

extern const std::span<const XaWord> c_directive_words;  // compared in table order

// A row of the keyword table or of the register table.
struct AsmWord {
    int token;
    bool is_register;
    std::string_view spelling;
};

// The rows of both tables in one open-addressed hash index: a slot holds a row, its table and
// its hash (an empty slot has no spelling); a word's search starts at its hash's slot and goes
// on slot by slot to the first empty one.
struct WordSlot {
    uint32_t hash = 0;
    XaWord row{};
    bool is_register = false;
};
constexpr std::size_t kWordSlots = 512;  // more than twice the rows, so searches stay short
extern const std::array<WordSlot, kWordSlots> asm_word_index;

// The row of a word in either table, whatever the letter case of the word; `hash` is
// upper_name_hash(word). The scanner asks this for every word it reads, so it is inline.
inline std::optional<AsmWord> find_asm_word(std::string_view word, uint32_t hash)
{
    for (std::size_t slot = hash % kWordSlots; !asm_word_index[slot].row.spelling.empty();
         slot = (slot + 1) % kWordSlots) {
        const WordSlot& entry = asm_word_index[slot];
        if (entry.hash != hash || entry.row.spelling.size() != word.size())
            continue;
        std::size_t i = 0;  // words are short: no call to memcmp
        while (i < word.size() && upper_letter(word[i]) == entry.row.spelling[i])
            ++i;
        if (i == word.size())
            return AsmWord{entry.row.token, entry.is_register, entry.row.spelling};
    }
    return std::nullopt;
}
// The token of a word that spells a register (R0 to R15, R0L to R7L, R0H to R7H), whatever
// its letter case, read from the spelling itself: after the mnemonics the registers are the
// most frequent words, and this costs them no search. Any other word gives none.
inline std::optional<int> find_register_word(std::string_view word)
{
    if (word.size() < 2 || word.size() > 4 || upper_letter(word[0]) != 'R')
        return std::nullopt;
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (!digit(word[1]))
        return std::nullopt;
    int number = word[1] - '0';
    std::size_t next = 2;
    if (next < word.size() && digit(word[next])) {
        if (number != 1 || word[next] > '5')
            return std::nullopt;  // R10 to R15 are the only two-digit registers
        number = 10 + (word[next] - '0');
        ++next;
    }
    if (next == word.size())
        return number < 8 ? T_R0 + number : T_R8 + (number - 8);
    if (next + 1 != word.size() || number > 7)
        return std::nullopt;
    char half = upper_letter(word[next]);
    if (half == 'L')
        return T_R0L + number;
    if (half == 'H')
        return T_R0H + number;
    return std::nullopt;
}

// The token of an upper-cased word in the keyword table or the register table alone.
std::optional<int> find_asm_keyword(std::string_view word);
std::optional<int> find_asm_register(std::string_view word);
// The same for a short table compared row by row in its order.
std::optional<int> find_keyword_in_order(std::span<const XaWord> table, std::string_view word);
