// The scanner's word lookups must find exactly what the sorted tables hold: every spelling
// gives its token, and words that are no spelling (a prefix, a longer word, lower case, a
// first byte no row has) give none. A wrong bucket bound would lose the first or last rows
// of a letter.
#include "keywords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

void expect_same_as_table(std::span<const KeywordEntry> table,
                          std::optional<int> (*lookup)(std::string_view))
{
    for (const KeywordEntry& row : table) {
        SCOPED_TRACE(std::string(row.spelling));
        EXPECT_EQ(lookup(row.spelling), row.token);
        std::string longer = std::string(row.spelling) + "X";
        EXPECT_EQ(lookup(longer), find_keyword(table, longer));
        std::string shorter(row.spelling.substr(0, row.spelling.size() - 1));
        EXPECT_EQ(lookup(shorter), find_keyword(table, shorter));
    }
    for (std::string_view word : {"", "mov", "L123", "\x80", "ZZZ", "$", "?", "R16", "R7X"}) {
        SCOPED_TRACE(std::string(word));
        EXPECT_EQ(lookup(word), find_keyword(table, word));
    }
}

TEST(KeywordLookup, KeywordTableByFirstByte)
{
    expect_same_as_table(asm_keyword_table, find_asm_keyword);
}

TEST(KeywordLookup, RegisterTableByFirstByte)
{
    expect_same_as_table(asm_register_table, find_asm_register);
}

}  // namespace
