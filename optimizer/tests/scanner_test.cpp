// The scanner cuts lines into tokens and keeps each line's text as it will be written:
// tokens and blanks, no comments. Whole-line "@" markers are followed; a protected region's
// lines are marked so that they are copied as they stand.
#include "scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace optimizer {

namespace {

// What one scan yields. The place is part of it because the scanner updates it as markers go by,
// and tests read its state after the last line.
struct Scanned {
    std::vector<ScannedLine> lines;
    std::vector<int> message_numbers;
    SourcePlace place;
};

// Where record puts message numbers. It is written through without a null check, so it must point
// to a live vector for as long as a Reporter built on record may report.
std::vector<int>* recorded = nullptr;

int record(MsgType, char*, int number, char*, long, char*)
{
    recorded->push_back(number);
    return 0;
}

// Scans the whole text and gathers lines, message numbers and the final place. It is for input
// that scans without a FatalStop, because a throw would skip the reset of recorded after the loop.
Scanned scan(const std::string& text, bool keep_case = true)
{
    Scanned result;
    recorded = &result.message_numbers;
    Reporter report(record, nullptr, "t.asm");
    Scanner scanner(text, keep_case, report, result.place);
    ScannedLine line;
    while (scanner.next_line(line)) {
        result.lines.push_back(line);
        // Set between two calls of next_line, so that a "@FILE_START" on a later line already
        // finds the flag and names the C file.
        if (line.marker == Marker::Generated)
            result.place.c_generated = true;  // as the parser would
    }
    recorded = nullptr;
    return result;
}

TEST(OptimizerScanner, ReadsAnInstructionWithItsSizeSuffix)
{
    Scanned s = scan("mov.B r0,#1\n");
    ASSERT_EQ(s.lines.size(), 1u);
    const ScannedLine& line = s.lines[0];
    EXPECT_EQ(line.text, "mov.B r0,#1");
    // The five are mov.B, r0, the comma, the hash and 1: a size suffix belongs to its keyword's
    // token and is not a token of its own.
    ASSERT_EQ(line.tokens.size(), 5u);
    EXPECT_TRUE(line.tokens[0].is(Keyword::Mov));
    EXPECT_EQ(line.tokens[0].suffix, SizeSuffix::Byte);
    EXPECT_EQ(line.tokens[1].kind, TokenKind::Register);
    EXPECT_EQ(line.tokens[1].reg, (RegisterName{0, false}));
    EXPECT_TRUE(line.tokens[2].is(Punct::Comma));
    EXPECT_TRUE(line.tokens[3].is(Punct::Hash));
    EXPECT_EQ(line.tokens[4].value, 1);
}

TEST(OptimizerScanner, DropsCommentsAndKeepsBlanks)
{
    Scanned s = scan("   MOV R0,R1 ; load\n// alone\nA /* x\ny */ B\n\t$NOLIST\n");
    // Five input lines give four, since the block comment joins the third and fourth. A line
    // holding just a comment still counts, with empty text.
    ASSERT_EQ(s.lines.size(), 4u);
    EXPECT_EQ(s.lines[0].text, "   MOV R0,R1 ");
    EXPECT_EQ(s.lines[1].text, "");
    EXPECT_EQ(s.lines[2].text, "A  B");   // the block comment took its line end with it
    EXPECT_EQ(s.lines[3].text, "\t$NOLIST");
    // A control line keeps its text but yields no tokens.
    EXPECT_TRUE(s.lines[3].tokens.empty());
}

// The last letter picks the radix even where it could be a hex digit, and a final h wins over a b
// before it: 101b is 5, 17q is 1*8+7 = 15, but 0bh is 11. Values wrap at 32 bits, so 4294967297,
// which is 2^32+1, gives 1.
TEST(OptimizerScanner, ReadsNumbersInEveryRadix)
{
    const struct {
        const char* text;
        int32_t value;
    } cases[] = {
        {"0FFh", 255}, {"0xFF", 255}, {"101b", 5}, {"17q", 15}, {"17o", 15}, {"12d", 12},
        {"1BH", 27},   {"0bh", 11},   {"00005h", 5}, {"4294967297", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Scanned s = scan(c.text);
        ASSERT_EQ(s.lines[0].tokens.size(), 1u);
        EXPECT_EQ(s.lines[0].tokens[0].kind, TokenKind::Number);
        EXPECT_EQ(s.lines[0].tokens[0].value, c.value);
    }
    // A number must begin with a digit; without the leading 0 the same letters are a name.
    Scanned word = scan("FFh");
    EXPECT_EQ(word.lines[0].tokens[0].kind, TokenKind::Identifier);
}

TEST(OptimizerScanner, ReadsWordsInTheirCaseMode)
{
    Scanned kept = scan("Loop LOOP ?C12 ?");
    EXPECT_EQ(kept.lines[0].tokens[0].text, "Loop");
    EXPECT_EQ(kept.lines[0].tokens[1].text, "LOOP");
    EXPECT_EQ(kept.lines[0].tokens[2].text, "?C12");
    EXPECT_EQ(kept.lines[0].tokens[3].kind, TokenKind::Question);
    Scanned folded = scan("Loop LOOP r7l", false);
    EXPECT_EQ(folded.lines[0].tokens[0].text, "LOOP");
    EXPECT_EQ(folded.lines[0].tokens[1].text, "LOOP");
    // Byte registers are numbered 2n for the low half and 2n+1 for the high one, so r7l is 14. The
    // true marks a byte and keeps it apart from the word register R14.
    EXPECT_EQ(folded.lines[0].tokens[2].reg, (RegisterName{14, true}));
}

// After NAME the usual reading is suspended for one word: neither a keyword nor a run of digits is
// recognised, and both come through as identifier text.
TEST(OptimizerScanner, TheWordAfterNameIsAnIdentifier)
{
    Scanned s = scan("NAME MOV\nNAME 123\n");
    EXPECT_EQ(s.lines[0].tokens[1].kind, TokenKind::Identifier);
    EXPECT_EQ(s.lines[0].tokens[1].text, "MOV");
    EXPECT_EQ(s.lines[1].tokens[1].kind, TokenKind::Identifier);
    EXPECT_EQ(s.lines[1].tokens[1].text, "123");
}

TEST(OptimizerScanner, ReadsRelationsAsTheAssemblerDoes)
{
    // The longest operator wins, so "<=" is not read as "<" and "=". Both "<>" and "!=" give Ne.
    Scanned s = scan("<= >= <> != == << >> < >");
    std::vector<Punct> expected = {Punct::Le, Punct::Ge, Punct::Ne, Punct::Ne, Punct::Eq,
                                   Punct::Shl, Punct::Shr, Punct::Lt, Punct::Gt};
    ASSERT_EQ(s.lines[0].tokens.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(s.lines[0].tokens[i].is(expected[i])) << i;
}

TEST(OptimizerScanner, ReadsCharacterConstantsAndStrings)
{
    // One character in single quotes is a number, its character code. Two characters, none, or
    // anything in double quotes make a string. Inside single quotes a doubled quote stands for
    // one, so '''' is the number 39.
    Scanned s = scan("'A' 'AB' '''' \"B\" ''");
    const std::vector<Token>& t = s.lines[0].tokens;
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[0].kind, TokenKind::Number);
    EXPECT_EQ(t[0].value, 65);
    EXPECT_EQ(t[1].kind, TokenKind::String);
    EXPECT_EQ(t[1].text, "AB");
    EXPECT_EQ(t[2].kind, TokenKind::Number);
    EXPECT_EQ(t[2].value, '\'');
    EXPECT_EQ(t[3].kind, TokenKind::String);
    EXPECT_EQ(t[4].kind, TokenKind::String);
}

TEST(OptimizerScanner, FollowsTheCompilersMarkers)
{
    Scanned s = scan("@C_GENERATED_FILE\n@FILE_START  main.c\n@12\n @12\n@FILE_FINISH main.c\n");
    ASSERT_EQ(s.lines.size(), 5u);
    EXPECT_EQ(s.lines[0].marker, Marker::Generated);
    EXPECT_EQ(s.lines[1].marker, Marker::FileStart);
    EXPECT_EQ(s.lines[2].marker, Marker::LineNumber);
    EXPECT_EQ(s.lines[2].text, "@12");
    // Not in column 1: an unknown character and a number.
    EXPECT_EQ(s.lines[3].marker, Marker::None);
    EXPECT_EQ(s.lines[3].tokens.size(), 1u);
    // The one message is for the "@" after the blank; real markers report nothing. That line also
    // leaves c_line alone, so the 12 below comes from the third line.
    EXPECT_EQ(s.message_numbers, std::vector<int>{msg::kUnknown});
    EXPECT_EQ(s.place.c_line, 12);
    EXPECT_EQ(s.place.c_file, "");  // forgotten again at @FILE_FINISH
}

TEST(OptimizerScanner, NamesTheCFileOnlyInCompilerOutput)
{
    // Without "@C_GENERATED_FILE" before it, "@FILE_START" leaves c_file empty.
    Scanned s = scan("@FILE_START main.c\n");
    EXPECT_EQ(s.place.c_file, "");
    Scanned c = scan("@C_GENERATED_FILE\n@FILE_START  main.c\n");
    EXPECT_EQ(c.place.c_file, "main.c");
}

TEST(OptimizerScanner, MarksProtectedRegions)
{
    // The depth goes 1, 2, 1 over the first, third and fourth lines and reaches 0 at the first
    // "@INLINE_END". Just the steps from 0 to 1 and from 1 to 0 set region_entered and
    // region_left. Markers are matched in either case.
    Scanned s = scan("@INLINE_START\nMOV R0,R1\n@no_optimize\n@OPTIMIZE\nNOP\n@INLINE_END\n"
                     "@INLINE_END\nNOP\n");
    ASSERT_EQ(s.lines.size(), 8u);
    EXPECT_TRUE(s.lines[0].region_entered);
    EXPECT_TRUE(s.lines[1].protected_tokens);
    EXPECT_FALSE(s.lines[2].region_entered);  // nested
    EXPECT_FALSE(s.lines[3].region_left);
    EXPECT_TRUE(s.lines[4].protected_tokens);
    EXPECT_TRUE(s.lines[5].region_left);
    EXPECT_FALSE(s.lines[6].region_left);     // the depth never goes below 0
    EXPECT_FALSE(s.lines[7].protected_tokens);
}

TEST(OptimizerScanner, ReportsUnknownAndIllegalCharacters)
{
    // The unknown "~" is dropped from the text while the blanks on both sides stay. The byte C1h
    // is reported as illegal but still read as "A" (41h), so the word is not split.
    Scanned s = scan("A ~ B\nX\xC1Y\n");
    EXPECT_EQ(s.lines[0].text, "A  B");
    EXPECT_EQ(s.lines[1].tokens[0].text, "XAY");
    EXPECT_EQ(s.message_numbers, (std::vector<int>{msg::kUnknown, msg::kIllegalCharacter}));
}

TEST(OptimizerScanner, EndOfInputInACommentIsReported)
{
    Scanned s = scan("NOP /* open\nNOP\n");
    // The open comment swallows the line end and the second NOP, which leaves one line without an
    // end.
    ASSERT_EQ(s.lines.size(), 1u);
    EXPECT_FALSE(s.lines[0].has_line_end);
    EXPECT_EQ(s.message_numbers, std::vector<int>{msg::kEndOfFileInComment});
}

TEST(OptimizerScanner, ALineEndsAtACarriageReturnToo)
{
    Scanned s = scan("NOP\rRET\nEND");
    ASSERT_EQ(s.lines.size(), 3u);
    EXPECT_TRUE(s.lines[1].has_line_end);
    EXPECT_FALSE(s.lines[2].has_line_end);
    EXPECT_EQ(s.lines[2].text, "END");
}

TEST(OptimizerScanner, TooLongATokenIsAFatalStop)
{
    std::vector<int> numbers;
    // Set by hand rather than through scan, because the numbers are needed after the throw.
    recorded = &numbers;
    Reporter report(record, nullptr, "t.asm");
    SourcePlace place;
    std::string text(1024, 'A');
    Scanner scanner(text, true, report, place);
    ScannedLine line;
    EXPECT_THROW(scanner.next_line(line), FatalStop);
    EXPECT_EQ(numbers, std::vector<int>{-1});
    EXPECT_EQ(report.result(), EXIT_FATAL);
    recorded = nullptr;

    // The longest token that fits has 1023 characters; 1024 is the first length that stops the
    // run.
    Scanned fits = scan(std::string(1023, 'A'));
    EXPECT_EQ(fits.lines[0].tokens.size(), 1u);
}

}  // namespace

}  // namespace optimizer
