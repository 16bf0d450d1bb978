// The word tables hold the assembler's spellings in byte order, so that binary search finds
// every word.
#include "word_tables.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(OptimizerWordTables, HoldTheAssemblersWordsInByteOrder)
{
    EXPECT_EQ(keyword_table().size(), 174u);
    EXPECT_EQ(register_table().size(), 32u);
    auto by_spelling = [](const auto& a, const auto& b) { return a.spelling < b.spelling; };
    EXPECT_TRUE(std::is_sorted(keyword_table().begin(), keyword_table().end(), by_spelling));
    EXPECT_TRUE(std::is_sorted(register_table().begin(), register_table().end(), by_spelling));
    for (const KeywordEntry& e : keyword_table()) {
        SCOPED_TRACE(e.spelling);
        EXPECT_EQ(find_keyword(e.spelling), e.keyword);
    }
}

TEST(OptimizerWordTables, SomeWordsShareOneMeaning)
{
    const std::pair<const char*, const char*> pairs[] = {
        {"ASL", "LSL"},
        {"BITA", "BITADDRESSABLE"},
        {"DIRECTA", "DIRECTADDRESSABLE"},
        {"INDIRECTA", "INDIRECTADDRESSABLE"},
        {"PAGEZERO", "SEGZERO"},
    };
    for (const auto& [a, b] : pairs) {
        SCOPED_TRACE(a);
        EXPECT_EQ(find_keyword(a), find_keyword(b));
    }
}

TEST(OptimizerWordTables, NumbersTheRegisters)
{
    const std::pair<const char*, RegisterName> cases[] = {
        {"R0", {0, false}},  {"R15", {15, false}}, {"R0L", {0, true}},
        {"R0H", {1, true}},  {"R3L", {6, true}},   {"R7H", {15, true}},
    };
    for (const auto& [name, reg] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(find_register(name), reg);
    }
    EXPECT_EQ(find_register("R8L"), std::nullopt);
    EXPECT_EQ(find_keyword("MOVE"), std::nullopt);
}
