// Both tools see the same words: every spelling of the word table is a keyword or a register
// to the assembler's hashed lookup and to the optimizer's, in any letter case for the
// assembler, and two spellings are one word to the assembler (one token) exactly when they
// are one keyword to the optimizer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "scan/keywords.h"
#include "word_tables.h"
#include "xa_words.h"

namespace {

std::string lower_case(std::string_view word)
{
    std::string lower(word);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The assembler's reading of a word as its scanner does it: hashed while upper-cased.
std::optional<AsmWord> assembler_word(std::string_view word)
{
    return find_asm_word(word, upper_name_hash(word));
}

}  // namespace

TEST(SharedWordTable, BothToolsKnowEveryKeywordSpelling)
{
    int seen = 0;
    for (const XaWord& row : kXaKeywords) {
        SCOPED_TRACE(std::string(row.spelling));
        for (const std::string& written : {std::string(row.spelling), lower_case(row.spelling)}) {
            std::optional<AsmWord> word = assembler_word(written);
            ASSERT_TRUE(word.has_value());
            EXPECT_FALSE(word->is_register);
            EXPECT_EQ(word->token, row.token);
        }
        EXPECT_TRUE(optimizer::find_keyword(row.spelling).has_value());
        EXPECT_FALSE(optimizer::find_register(row.spelling).has_value());
        ++seen;
    }
    EXPECT_EQ(seen, 174);
}

TEST(SharedWordTable, SpellingsAreOneWordToBothToolsOrToNeither)
{
    for (const XaWord& a : kXaKeywords) {
        if (optimizer::find_keyword(a.spelling) == optimizer::Keyword::Control)
            continue;  // the optimizer keeps control lines as text, all under one name
        for (const XaWord& b : kXaKeywords) {
            bool one_token = assembler_word(a.spelling)->token == assembler_word(b.spelling)->token;
            bool one_keyword = optimizer::find_keyword(a.spelling) == optimizer::find_keyword(b.spelling);
            EXPECT_EQ(one_token, one_keyword) << a.spelling << " / " << b.spelling;
        }
    }
}

TEST(SharedWordTable, BothToolsKnowEveryRegisterSpelling)
{
    for (const XaWord& row : kXaRegisters) {
        SCOPED_TRACE(std::string(row.spelling));
        std::optional<AsmWord> word = assembler_word(lower_case(row.spelling));
        ASSERT_TRUE(word.has_value());
        EXPECT_TRUE(word->is_register);
        EXPECT_EQ(word->token, row.token);
        EXPECT_EQ(find_register_word(row.spelling), row.token);
        EXPECT_TRUE(optimizer::find_register(row.spelling).has_value());
        EXPECT_FALSE(optimizer::find_keyword(row.spelling).has_value());
    }
}

TEST(SharedWordTable, WordsOutsideTheTableAreNoWordToEither)
{
    for (std::string_view word : {"MOVE", "R16", "R8L", "LSLX", "SEGZER", "$LISTX", "DATE_WORD"}) {
        SCOPED_TRACE(std::string(word));
        EXPECT_FALSE(assembler_word(word).has_value());
        EXPECT_FALSE(optimizer::find_keyword(word).has_value());
        EXPECT_FALSE(optimizer::find_register(word).has_value());
    }
}
