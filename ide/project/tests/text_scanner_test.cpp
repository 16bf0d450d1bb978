/*
 * Tests the text scanner's readers, which share one contract: a reader gets the address of a
 * cursor, returns whether its token was there, and on success leaves the cursor after it. One
 * table of all readers drives the checks for empty text and null pointers. A second table pairs
 * single readers with texts and expected cursor positions, and the last test places bytes beyond
 * the terminator to catch a reader that runs over it.
 */
#include "text_scanner.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace {

using Reader = bool (*)(const char**);

// ReadNumber has a second parameter, so it needs this wrapper to fit the Reader type. The null
// pointer means that the value is not wanted.
bool read_number_no_value(const char** cursor) { return CTextScanner::ReadNumber(cursor, nullptr); }

// The name labels failures and also selects the expected result in the empty text test, so it must
// match the comparisons there.
struct NamedReader {
    std::string_view name;
    Reader read;
};

// Every reader in its place in the scanner's order.
const std::array<NamedReader, 27> kAllReaders = {{
    {"ReadIdentifier", CTextScanner::ReadIdentifier},
    {"ReadEqual", CTextScanner::ReadEqual},
    {"ReadWord", CTextScanner::ReadWord},
    {"ReadStatementEnd", CTextScanner::ReadStatementEnd},
    {"SkipBlanks", CTextScanner::SkipBlanks},
    {"ReadNumber", read_number_no_value},
    {"ReadMinus", CTextScanner::ReadMinus},
    {"ReadLeftParen", CTextScanner::ReadLeftParen},
    {"ReadRightParen", CTextScanner::ReadRightParen},
    {"ReadComma", CTextScanner::ReadComma},
    {"ReadKeywordAT", CTextScanner::ReadKeywordAT},
    {"ReadKeywordBIT", CTextScanner::ReadKeywordBIT},
    {"ReadKeywordBYTE", CTextScanner::ReadKeywordBYTE},
    {"ReadKeywordWORD", CTextScanner::ReadKeywordWORD},
    {"ReadKeywordPARA", CTextScanner::ReadKeywordPARA},
    {"ReadKeywordPAGE", CTextScanner::ReadKeywordPAGE},
    {"ReadKeywordMEMPAGE", CTextScanner::ReadKeywordMEMPAGE},
    {"ReadKeywordSEGPAGE", CTextScanner::ReadKeywordSEGPAGE},
    {"ReadKeywordINPARA", CTextScanner::ReadKeywordINPARA},
    {"ReadKeywordINPAGE", CTextScanner::ReadKeywordINPAGE},
    {"ReadKeywordINMEMPAGE", CTextScanner::ReadKeywordINMEMPAGE},
    {"ReadKeywordINSEGPAGE", CTextScanner::ReadKeywordINSEGPAGE},
    {"ReadKeywordPAGEZERO", CTextScanner::ReadKeywordPAGEZERO},
    {"ReadKeywordSEGZERO", CTextScanner::ReadKeywordSEGZERO},
    {"ReadKeywordFIRST", CTextScanner::ReadKeywordFIRST},
    {"ReadKeywordLAST", CTextScanner::ReadKeywordLAST},
    {"ReadKeywordSTACK", CTextScanner::ReadKeywordSTACK},
}};

TEST(TextScanner, EmptyTextEndsAStatementAndAnIdentifierOnly)
{
    for (const auto& reader : kAllReaders) {
        SCOPED_TRACE(reader.name);
        const char* text = "";
        const char* cursor = text;
        // These three succeed without taking a character, so a caller that loops on them must not
        // rely on progress. The other readers need at least one character and fail.
        bool expected = reader.name == "ReadIdentifier" || reader.name == "ReadStatementEnd" ||
                        reader.name == "SkipBlanks";
        EXPECT_EQ(reader.read(&cursor), expected);
        EXPECT_EQ(cursor, text);
    }
}

// Both levels are tried: no cursor at all, and a cursor that points to no text. Either must give
// false and not be dereferenced.
TEST(TextScanner, NullCursorsAreRefusedByEveryReader)
{
    for (const auto& reader : kAllReaders) {
        SCOPED_TRACE(reader.name);
        const char* null_text = nullptr;
        EXPECT_FALSE(reader.read(nullptr));
        EXPECT_FALSE(reader.read(&null_text));
    }
}

// Holds the reader itself, not its name, so a failure is traced by the text alone.
struct ReaderCase {
    Reader read;
    std::string_view text;
    bool accepted;
    std::size_t cursor_after;   // characters from the start of the text
};

// Positions include the skipped blanks: "  ; x" ends at 3, two blanks and the semicolon. "\r\n"
// counts as one statement end of 2 characters, but "\n\r" stops after 1. In the escaped word the
// backslash keeps the blank, so a, backslash, blank and b make 4. The rows that fail expect 0, so
// even blanks already passed over are given back.
const ReaderCase kReaderCases[] = {
    // Statement ends: the end of the text leaves the blanks before it for the caller.
    {CTextScanner::ReadStatementEnd, "  ; x", true, 3},
    {CTextScanner::ReadStatementEnd, "\r\nname", true, 2},
    {CTextScanner::ReadStatementEnd, "\rname", true, 1},
    {CTextScanner::ReadStatementEnd, "\n\r", true, 1},
    {CTextScanner::ReadStatementEnd, " \t ", true, 0},
    {CTextScanner::ReadStatementEnd, " ,", false, 0},
    // Keywords need a non-letter after them, in any case.
    {CTextScanner::ReadKeywordPAGE, "PAGEZERO", false, 0},
    {CTextScanner::ReadKeywordPAGEZERO, "PAGEZERO", true, 8},
    {CTextScanner::ReadKeywordBIT, "BIT7", true, 3},
    {CTextScanner::ReadKeywordBYTE, "byte;", true, 4},
    {CTextScanner::ReadKeywordBIT, "BITS", false, 0},
    {CTextScanner::ReadKeywordINMEMPAGE, "\t inMemPage_", true, 11},
    {CTextScanner::ReadKeywordSTACK, "STAC", false, 0},
    {CTextScanner::ReadKeywordAT, " at(", true, 3},
    // Identifiers.
    {CTextScanner::ReadIdentifier, "?CODE_1 (", true, 7},
    {CTextScanner::ReadIdentifier, "1ABC", false, 0},
    {CTextScanner::ReadIdentifier, "  _a?9,", true, 6},
    {CTextScanner::ReadIdentifier, "   ", true, 0},
    {CTextScanner::ReadIdentifier, "\xC4x", false, 0},   // bytes above 0x7F are no letters
    // Single characters, after blanks only.
    {CTextScanner::ReadEqual, " =", true, 2},
    {CTextScanner::ReadMinus, "\t-5", true, 2},
    {CTextScanner::ReadLeftParen, "  ,(", false, 0},
    {CTextScanner::ReadComma, ",,", true, 1},
    {CTextScanner::ReadRightParen, "\n)", false, 0},   // a line feed is not a blank
    {CTextScanner::SkipBlanks, " \t x", true, 3},
    // Words: a backslash takes the next character, a quote opens a quoted part.
    {CTextScanner::ReadWord, "a\\ b c", true, 4},
    {CTextScanner::ReadWord, "x\"y z\" w", true, 6},
    {CTextScanner::ReadWord, "\"ab\\c", true, 5},
    {CTextScanner::ReadWord, "$%&*()-=+_?x!", true, 12},
    {CTextScanner::ReadWord, "   ", false, 0},
    {CTextScanner::ReadWord, " ;", false, 0},
};

// The cursor is checked after a refusal too, since a caller may try another reader from the same
// place.
TEST(TextScanner, ReadersTakeTheirTokensAndLeaveTheCursorAfterThem)
{
    for (const auto& c : kReaderCases) {
        // The readers stop at a terminator, which a string_view does not promise, so the text is
        // copied. The copy must live as long as the cursor points into it.
        std::string text(c.text);
        SCOPED_TRACE(text);
        const char* cursor = text.c_str();
        EXPECT_EQ(c.read(&cursor), c.accepted);
        EXPECT_EQ(std::size_t(cursor - text.c_str()), c.cursor_after);
    }
}

// A backslash or a quoted part that runs into the terminator ends the word there; the bytes of
// the buffer beyond the terminator (here a word character) belong to no text.
TEST(TextScanner, WordNeverRunsPastTheTerminator)
{
    // Taking the character after the backslash unchecked would step over the terminator and go on
    // to 'q'. The cursor must stop at offset 3, on the terminator.
    const char trailing_backslash[] = {'a', 'b', '\\', '\0', 'q', '\0'};
    const char* cursor = trailing_backslash;
    EXPECT_TRUE(CTextScanner::ReadWord(&cursor));
    EXPECT_EQ(cursor, trailing_backslash + 3);

    // The same trap inside a quoted part, where the backslash comes after an open quote. The
    // closing quote lies beyond the terminator and must not be found.
    const char quoted_backslash[] = {'x', '"', '\\', '\0', 'q', '"', '\0'};
    cursor = quoted_backslash;
    EXPECT_TRUE(CTextScanner::ReadWord(&cursor));
    EXPECT_EQ(cursor, quoted_backslash + 3);

    // Here no backslash is involved: the search for the closing quote itself has to stop at offset
    // 2, and the unclosed word still counts as read.
    const char open_quote[] = {'"', 'a', '\0', 'q', '"', '\0'};
    cursor = open_quote;
    EXPECT_TRUE(CTextScanner::ReadWord(&cursor));
    EXPECT_EQ(cursor, open_quote + 2);
}

}  // namespace
