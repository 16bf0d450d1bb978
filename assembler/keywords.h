// The assembler's vocabulary: the sorted keyword table (control words, operand words,
// mnemonics, directives, space words, segment attributes and operator words), the sorted
// register table and the words that only compiler-generated sources know. Both sorted tables
// are searched by binary search over the byte values of their spellings; the optimizer keeps
// the same spellings in the same order.
#pragma once

#include <optional>
#include <span>
#include <string_view>

struct KeywordEntry {
    std::string_view spelling;  // upper case
    int token;
};

extern const std::span<const KeywordEntry> asm_keyword_table;   // 174 rows
extern const std::span<const KeywordEntry> asm_register_table;  // 32 rows
extern const std::span<const KeywordEntry> c_directive_words;   // compared in table order

// The token of an upper-cased word in a sorted table, if it is there.
std::optional<int> find_keyword(std::span<const KeywordEntry> table, std::string_view word);
// The same for the keyword table and the register table, found through the rows that share
// the word's first byte: the scanner asks this for every word it reads.
std::optional<int> find_asm_keyword(std::string_view word);
std::optional<int> find_asm_register(std::string_view word);
// The same for a short table compared row by row in its order.
std::optional<int> find_keyword_in_order(std::span<const KeywordEntry> table, std::string_view word);
