/*
 * Checks the colouring of single C source lines and the state handed from one line to the next.
 * ColorizeLine takes the path, the state left by the line before, the line itself and whether
 * blocks are wanted, and returns the blocks with the state for the following line. One table
 * serves two tests, with and without blocks, so both ways must agree on the state. The remaining
 * tests cover the choice of files by extension and the classing of single words.
 */
#include <gtest/gtest.h>

#include "qt_printing.h"
#include "syntax_colouring.h"

// GoogleTest finds this by argument-dependent lookup, also for the elements of a vector, so it has
// to stay outside the unnamed namespace below.
void PrintTo(const ColorBlock& block, std::ostream* out)
{
    *out << "(" << block.start << ", " << block.colour << ")";
}

namespace {

using Blocks = std::vector<ColorBlock>;

// A block gives only its start and colour; it reaches to the next block's start or to the line's
// end.
struct ColourCase {
    const char* name;
    // What the previous line left open, 0 for nothing.
    std::uint32_t state_in;
    const char* line;
    Blocks blocks;
    std::uint32_t state_out;
};

// In the first case "1.5e+10" gives three blocks: "1.5e" at 8, "+" at 12 and "10" at 13, because
// the sign splits the number. Two blocks may share a start, as {0, 2} and {0, 6} do there; the
// first of them then covers no text.
const ColourCase kColourCases[] = {
    {"keyword, name, signed exponent in three parts, line comment", 0,
     "int x = 1.5e+10; // c",
     {{0, 2}, {0, 6}, {3, 2}, {5, 2}, {8, 8}, {12, 2}, {13, 8}, {15, 2}, {17, 7}}, 0},
    {"indented directive keeps its colour around a block comment", 0,
     "  #define MAX 0x1F /* hi */ y", {{0, 2}, {2, 11}, {19, 7}, {27, 11}}, 0},
    {"block comment opened", 0, "a /* x", {{0, 2}, {1, 2}, {2, 7}}, kColorBlockComment},
    {"block comment closed on the next line", kColorBlockComment, "y */ b", {{0, 7}, {4, 2}}, 0},
    {"line comment continued by a backslash", 0, "x = 1; // c \\",
     {{0, 2}, {1, 2}, {4, 8}, {5, 2}, {7, 7}}, kColorLineComment},
    {"line after a continued line comment", kColorLineComment, "int y;", {{0, 7}, {0, 7}}, 0},
    {"line comment in a directive", 0, "#if x // c", {{0, 2}, {0, 11}, {6, 7}}, 0},
    {"a '#' after text is no directive", 0, "a # b", {{0, 2}, {1, 2}}, 0},
    {"escaped quote stays inside the string", 0, "\"a\\\"b\" c",
     {{0, 2}, {0, 10}, {6, 2}}, 0},
    // An even run of backslashes does not escape the quote: the string ends and "int" after
    // it is a keyword again.
    {"quote after two backslashes ends the string", 0, "\"a\\\\\" int",
     {{0, 2}, {0, 10}, {5, 2}, {6, 6}}, 0},
    {"string left open ends with its line", 0, "s = \"abc", {{0, 2}, {1, 2}, {4, 10}}, 0},
    {"string continued by a backslash", 0, "s = \"abc\\", {{0, 2}, {1, 2}, {4, 10}},
     kColorString},
    {"character constant", 0, "c = 'x';", {{0, 2}, {1, 2}, {4, 10}, {7, 2}}, 0},
    // "/*/" opens a comment; its own "*" cannot close it.
    {"slash star slash stays a comment", 0, "/*/ int", {{0, 2}, {0, 7}}, kColorBlockComment},
    {"empty comment closes", 0, "/**/ int", {{0, 2}, {0, 7}, {4, 2}, {5, 6}}, 0},
    {"a dot joins a keyword and a member", 0, "struct.x;", {{0, 2}, {8, 2}}, 0},
    {"keywords are case-sensitive", 0, "INT While interrupt _at_",
     {{0, 2}, {3, 2}, {9, 2}, {10, 6}, {19, 2}, {20, 6}}, 0},
    {"empty line keeps only a block comment", kColorBlockComment | kColorString, "", {},
     kColorBlockComment},
};

TEST(SyntaxColouring, ColoursLinesAndCarriesTheState)
{
    for (const auto& c : kColourCases) {
        SCOPED_TRACE(c.name);
        const ColorizedLine result =
            ColorizeLine(QStringLiteral("main.c"), c.state_in, QString::fromUtf8(c.line), true);
        EXPECT_EQ(result.blocks, c.blocks);
        EXPECT_EQ(result.state, c.state_out);
    }
}

// The state must not depend on whether blocks are collected, so that a line passed over without
// blocks can still hand its state to one that is coloured.
TEST(SyntaxColouring, StateIsTheSameWithoutBlocks)
{
    for (const auto& c : kColourCases) {
        SCOPED_TRACE(c.name);
        const ColorizedLine result =
            ColorizeLine(QStringLiteral("main.c"), c.state_in, QString::fromUtf8(c.line), false);
        EXPECT_TRUE(result.blocks.empty());
        EXPECT_EQ(result.state, c.state_out);
    }
}

TEST(SyntaxColouring, OnlyCSourcesAreColoured)
{
    // The line opens a block comment, which would change the state in a C source. For other files
    // the incoming 0x05 has to come back untouched.
    const QString line = QStringLiteral("int x; /* open");
    for (const char* path : {"a.asm", "b.inc", "c.txt", "d.cxx"}) {
        SCOPED_TRACE(path);
        const ColorizedLine result = ColorizeLine(QString::fromLatin1(path), 0x05, line, true);
        EXPECT_TRUE(result.blocks.empty());
        EXPECT_EQ(result.state, 0x05u);
    }
    // The extension is compared without regard to case.
    for (const char* path : {"a.C", "b.Cpp", "c.HPP", "d.h"}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(IsCSourceFile(QString::fromLatin1(path)));
    }
}

TEST(SyntaxColouring, ClassifiesNumbersAndKeywords)
{
    // Hexadecimal needs a small "x" and at least one digit after it, and type suffixes are
    // refused. "1.5e" counts as a number because a signed exponent is cut at its sign.
    const struct { const char* word; bool number; } kNumbers[] = {
        {"0x1F", true}, {"0xab", true}, {"0X1F", false}, {"0x", false}, {"0x1FL", false},
        {"12U", false}, {"1.5f", false}, {"1.5e", true}, {"3.14", true}, {"7", true},
        {"x1", false}, {"", false},
    };
    for (const auto& c : kNumbers) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(IsColorNumber(QString::fromLatin1(c.word)), c.number);
    }
    for (const char* word : {"enum", "asm", "saveregbank", "interrupt", "_at_", "bdata"})
        EXPECT_TRUE(IsColorKeyword(QString::fromLatin1(word))) << word;
    // Only the exact word counts: neither a beginning, a longer word nor another case is a
    // keyword.
    for (const char* word : {"Int", "in", "ints", "while_", "main"})
        EXPECT_FALSE(IsColorKeyword(QString::fromLatin1(word))) << word;
}

}  // namespace
