// The optimizer reads every word of the shared word table: each keyword spelling gives a
// keyword, spellings the assembler takes as one give the same keyword, and each register
// spelling gives its register number.
#include "word_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "xa_words.h"

namespace optimizer {

// Walks the whole shared table. Rows with the same token are spellings the assembler does not tell
// apart, so they must give the same keyword here too.
TEST(OptimizerWordTables, NameEveryKeywordAsTheAssemblerTokenizesIt)
{
    std::map<int, Keyword> keyword_of_token;
    for (const XaWord& row : kXaKeywords) {
        SCOPED_TRACE(std::string(row.spelling));
        std::optional<Keyword> keyword = find_keyword(row.spelling);
        ASSERT_TRUE(keyword.has_value());
        // emplace keeps an entry that is already there, so known holds the keyword of the token's
        // first row and later rows are compared with it.
        auto [known, added] = keyword_of_token.emplace(row.token, *keyword);
        EXPECT_EQ(known->second, *keyword);  // one token, one keyword
    }
    EXPECT_EQ(find_keyword("$NOLIST"), Keyword::Control);
    EXPECT_EQ(find_keyword("MOVE"), std::nullopt);
    EXPECT_EQ(find_keyword("mov"), std::nullopt);  // the caller upper-cases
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
        ASSERT_TRUE(find_keyword(a).has_value());
        EXPECT_EQ(find_keyword(a), find_keyword(b));
    }
    // Similar words are not merged unless they mean the same: AND and ANL stay two keywords.
    EXPECT_NE(find_keyword("AND"), find_keyword("ANL"));
}

TEST(OptimizerWordTables, NumbersTheRegisters)
{
    // The low byte of Rn has number 2n and the high byte 2n+1, so R3L is 6 and R7H is 15. Just R0
    // to R7 have byte halves, hence no R8L below.
    const std::pair<const char*, RegisterName> cases[] = {
        {"R0", {0, false}},  {"R7", {7, false}},  {"R8", {8, false}},  {"R15", {15, false}},
        {"R0L", {0, true}},  {"R0H", {1, true}},  {"R3L", {6, true}},  {"R7H", {15, true}},
    };
    for (const auto& [name, reg] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(find_register(name), reg);
    }
    EXPECT_EQ(find_register("R8L"), std::nullopt);
    EXPECT_EQ(find_register("R16"), std::nullopt);
}

TEST(OptimizerWordTables, GiveEveryRegisterSpellingItsOwnRegister)
{
    // The byte flag belongs in the key because R6 and R3L both have number 6. A second spelling
    // for a register would make emplace fail.
    std::map<std::pair<int, bool>, std::string> seen;
    for (const XaWord& row : kXaRegisters) {
        SCOPED_TRACE(std::string(row.spelling));
        std::optional<RegisterName> reg = find_register(row.spelling);
        ASSERT_TRUE(reg.has_value());
        EXPECT_TRUE(seen.emplace(std::pair(reg->number, reg->byte), row.spelling).second);
    }
    // 16 word registers and 16 byte halves.
    EXPECT_EQ(seen.size(), 32u);
}

}  // namespace optimizer
