// The scanner's hashed word lookups must find exactly what the sorted word tables hold: every
// spelling gives its token, and words that are no spelling (a prefix, a longer word, lower
// case, a first byte no row has) give none, just as the search by halves says.
#include "scan/keywords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using WordLookup = std::optional<int> (*)(std::string_view);

void expect_same_as_table(std::span<const XaWord> table, WordLookup lookup, WordLookup search)
{
    for (const XaWord& row : table) {
        SCOPED_TRACE(std::string(row.spelling));
        EXPECT_EQ(lookup(row.spelling), row.token);
        std::string longer = std::string(row.spelling) + "X";
        EXPECT_EQ(lookup(longer), search(longer));
        std::string shorter(row.spelling.substr(0, row.spelling.size() - 1));
        EXPECT_EQ(lookup(shorter), search(shorter));
    }
    for (std::string_view word : {"", "mov", "L123", "\x80", "ZZZ", "$", "?", "R16", "R7X"}) {
        SCOPED_TRACE(std::string(word));
        EXPECT_EQ(lookup(word), search(word));
    }
}

TEST(KeywordLookup, KeywordTableByFirstByte)
{
    expect_same_as_table(kXaKeywords, find_asm_keyword, find_xa_keyword);
}

TEST(KeywordLookup, RegisterTableByFirstByte)
{
    expect_same_as_table(kXaRegisters, find_asm_register, find_xa_register);
}

// Every word of up to four characters over the letters and digits a register spelling can
// hold, and a few others, is a register spelling by the direct reading exactly when the word
// index finds it in the register table, with the same token.
TEST(KeywordLookup, RegisterSpellingsAreReadAsTheTableHasThem)
{
    const std::string alphabet = "RrLlHh0123456789X_";
    std::vector<std::string> words{""};
    for (std::size_t length = 1; length <= 4; ++length) {
        std::vector<std::string> longer;
        for (const std::string& word : words)
            if (word.size() == length - 1)
                for (char c : alphabet)
                    longer.push_back(word + c);
        words.insert(words.end(), longer.begin(), longer.end());
    }
    int registers = 0;
    for (const std::string& word : words) {
        auto found = find_asm_word(word, upper_name_hash(word));
        std::optional<int> from_table;
        if (found && found->is_register)
            from_table = found->token;
        ASSERT_EQ(find_register_word(word), from_table) << word;
        registers += from_table.has_value();
    }
    EXPECT_EQ(registers, 16 * 2 + 16 * 4);  // every register in every mix of its letters' cases
}

}  // namespace
