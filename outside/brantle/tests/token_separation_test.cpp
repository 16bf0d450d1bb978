// Keeping apart the tokens that macro replacement put side by side.
#include "token_separation.h"

#include <gtest/gtest.h>

namespace {

struct TokenPair {
    const char* left;
    const char* right;
    bool read_as_one;  // written side by side, the two read as another token
};

// Left and right tokens as an argument's edge and the replacement list's text beside it meet.
const TokenPair kPairs[] = {
    {"-", "-", true},       {"+", "+", true},     {"-", "-1", true},    {"-", "-=", true},
    {"<", "<", true},       {"<", "<=", true},    {">", ">", true},     {"<", "=", true},
    {"&", "&", true},       {"|", "|", true},     {"=", "=", true},     {"!", "=", true},
    {"-", ">", true},       {"/", "*", true},     {"/", "/", true},     {".", "5", true},
    {"1", ".", true},       {"1", "e", true},     {"1e", "+", true},    {"0x1", "f", true},
    {"a", "b", true},       {"a", "1", true},     {"_", "x", true},     {"L", "\"s\"", true},
    {"L", "'c'", true},     {"#", "#", true},     {"<", ":", true},     {"%", ">", true},
    {"..", ".", true},      {"*", "=", true},     {"-", "a", false},    {"a", "-", false},
    {"(", "-", false},      {"-", ")", false},    {"*", "*", false},    {"+", "-", false},
    {"&", "*", false},      {"1", "-", false},    {"a", "\"s\"", false}, {"M", "'c'", false},
    {",", ",", false},      {"]", "[", false},    {"x", ".", false},    {"~", "~", false},
};

TEST(BrantleTokenSeparation, TwoTokensThatWouldReadAsAnotherOneGetASpace)
{
    for (const TokenPair& pair : kPairs) {
        std::string left = pair.left;
        std::string text = "x = (" + left + pair.right + ");";
        std::string expected =
            "x = (" + left + (pair.read_as_one ? " " : "") + pair.right + ");";
        EXPECT_EQ(separate_tokens(text, {5 + left.size()}), expected)
            << "'" << pair.left << "' beside '" << pair.right << "'";
    }
}

TEST(BrantleTokenSeparation, EachBoundaryOfARunIsReadAfterTheOneBeforeIt)
{
    // NEG(-a) and SUB(a-, -b) with their arguments' edges: one line, then another.
    EXPECT_EQ(separate_tokens("i = (--a);\nj = (a---b);\n", {6, 18, 19}),
              "i = (- -a);\nj = (a- - -b);\n");
    // "a+++b" reads as a ++ + b: a boundary before the last "+" is one already, one before
    // the middle "+" needs a space.
    EXPECT_EQ(separate_tokens("a+++b", {3}), "a+++b");
    EXPECT_EQ(separate_tokens("a+++b", {2}), "a+ ++b");
}

TEST(BrantleTokenSeparation, LiteralsKeepTheirText)
{
    // A boundary inside a literal (only a mark's comment could put one there) changes nothing,
    // nor does one between two literals or at a literal's start.
    EXPECT_EQ(separate_tokens("s = \"a--b\";", {7}), "s = \"a--b\";");
    EXPECT_EQ(separate_tokens("s = 'a''b';", {7}), "s = 'a''b';");
    EXPECT_EQ(separate_tokens("s = L\"--\";", {5, 7}), "s = L \"--\";");
    EXPECT_EQ(separate_tokens("s = \"unclosed--", {14}), "s = \"unclosed--");
}

TEST(BrantleTokenSeparation, TokenLengthsAsTheCompilerReadsThem)
{
    struct Case {
        const char* line;
        std::size_t length;
    };
    const Case cases[] = {
        {"name_1+", 6},   {"0x1Fu)", 5},   {"1.5e-3f;", 7}, {".5.5", 4},  {"'\\''x", 4},
        {"\"a\\\"b\";", 6}, {"L\"w\" x", 4}, {"L x", 1},     {">>=1", 3},  {"%:%:x", 4},
        {"->x", 2},       {"...", 3},      {"..", 1},       {"@x", 1},    {"\xC4x+", 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(token_length(c.line, 0), c.length) << c.line;
}

}  // namespace
