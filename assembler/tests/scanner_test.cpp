// The scanner: numbers in every radix, strings and characters, words and keywords, control
// lines, markers of compiled input, comments, size suffixes, text mode, line numbers and the
// token-buffer limit.
#include <gtest/gtest.h>

#include "asm_test_support.h"
#include "fatal.h"
#include "run.h"
#include "scan/scanner.h"
#include "scan/tokens.h"

namespace {

struct Token {
    int token;
    std::string value;
    bool operator==(const Token&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Token& t)
{
    return out << "{" << t.token << ", \"" << t.value << "\"}";
}

// Scans `text` as pass 1 does and records every token up to the end of the input, with the
// value of the tokens that carry one.
class ScannerTest : public ::testing::Test {
protected:
    std::vector<Token> scan(const std::string& text, uint32_t asm_flags = 0, int radix = 10)
    {
        AsmFileSetStruct r = test.record(test.write_file("s.asm", text));
        r.asmFlags = asm_flags;
        r.registerCount = 16 | static_cast<uint32_t>(radix) << 8;
        r.listingFlags = listing_flags;
        r.msgOut = nullptr;  // the messages are read from the queue
        r.update = nullptr;
        run = std::make_unique<AsmRun>(r);
        run->asm_source_name = "s.asm";
        run->source.open(test.path("s.asm"));
        lex_reset(*run);
        std::vector<Token> tokens;
        for (int t = asm_next_token(*run); t != T_END_OF_INPUT; t = asm_next_token(*run)) {
            bool valued = (t >= T_NUM && t <= T_DECNUM) || t == T_STRING || t == T_CHARCONST ||
                          t == T_IDENT || t == T_DATE_WORD || t == T_REGNAME;
            tokens.push_back({t, valued ? run->scanner.value : ""});
            if (t == T_NEWLINE)
                line_numbers.push_back(run->line_number);
        }
        return tokens;
    }
    // The numbers of the messages queued, first of each line.
    std::vector<int> messages() const { return queued_message_numbers(*run); }
    uint32_t value_of(const std::string& number_text, int radix = 10)
    {
        auto tokens = scan(number_text, 0, radix);
        EXPECT_EQ(tokens.size(), 1u);
        return tokens.empty() ? 0 : number_token_value(*run, tokens[0].token);
    }

    AsmTestRun test;
    std::unique_ptr<AsmRun> run;
    std::vector<long> line_numbers;
    uint32_t listing_flags = 0;
};

TEST_F(ScannerTest, NumbersInEveryRadix)
{
    const struct {
        const char* text;
        int token;
        const char* digits;
        uint32_t value;
        std::vector<int> messages;
    } cases[] = {
        {"101B", T_BINNUM, "101", 5, {}},
        {"101b", T_BINNUM, "101", 5, {}},
        {"17Q", T_OCTNUM, "17", 15, {}},
        {"17o", T_OCTNUM, "17", 15, {}},
        {"12D", T_DECNUM, "12", 12, {}},
        {"1BH", T_HEXNUM, "1B", 0x1B, {}},
        {"0DH", T_HEXNUM, "0D", 0x0D, {}},
        {"0FFFFFFFFH", T_HEXNUM, "0FFFFFFFF", 0xFFFFFFFF, {}},
        {"0x1f", T_HEXNUM, "1f", 0x1F, {}},
        {"1D5", T_NUM, "1D5", 105, {11}},  // no suffix: radix 10, and "D" counts nothing
        {"42", T_NUM, "42", 42, {}},
        {"19B", T_BINNUM, "19", 2, {11}},
        {"123456789AH", T_HEXNUM, "123456789A", 0, {27}},
        {"4294967295", T_NUM, "4294967295", 0xFFFFFFFF, {}},
        {"99999999999", T_NUM, "99999999999", 0, {27}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto tokens = scan(c.text);
        ASSERT_EQ(tokens.size(), 1u);
        EXPECT_EQ(tokens[0], (Token{c.token, c.digits}));
        EXPECT_EQ(number_token_value(*run, c.token), c.value);
        EXPECT_EQ(messages(), c.messages);
    }
}

TEST_F(ScannerTest, NumbersWithoutSuffixFollowTheDefaultRadix)
{
    EXPECT_EQ(value_of("1F", 16), 0x1Fu);
    EXPECT_EQ(value_of("777", 8), 0777u);
    EXPECT_EQ(value_of("101", 2), 5u);
    EXPECT_EQ(value_of("12", 7), 0u);  // no converter for radix 7
}

TEST_F(ScannerTest, StringsAndCharacters)
{
    const struct {
        const char* text;
        std::vector<Token> tokens;
    } cases[] = {
        {"'AB'", {{T_STRING, "AB"}}},
        {"'A'", {{T_CHARCONST, "A"}}},
        {"''''", {{T_CHARCONST, "'"}}},
        {"'it''s'", {{T_STRING, "it's"}}},
        {"\"x\"\"y\"", {{T_STRING, "x\"y"}}},
        {"\"A\"", {{T_STRING, "A"}}},
        {"'A' 'B'", {{T_CHARCONST, "A"}, {T_CHARCONST, "B"}}},
        {"'open", {{T_RAW, ""}, {T_IDENT, "OPEN"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(scan(c.text), c.tokens);
    }
    scan("\"open");
    EXPECT_EQ(messages(), std::vector<int>{101});
    EXPECT_EQ(asm_char_value("\xFF"), -1);
}

TEST_F(ScannerTest, WordsKeywordsRegistersAndNames)
{
    const struct {
        const char* text;
        std::vector<Token> tokens;
    } cases[] = {
        {"mov", {{T_MOV, ""}}},
        {"r0 R7H r15", {{T_R0, ""}, {T_R7H, ""}, {T_R15, ""}}},
        {"Loop", {{T_IDENT, "LOOP"}}},
        {"?CODE ??x", {{T_IDENT, "?CODE"}, {T_IDENT, "??X"}}},
        {"?", {{T_QUESTION, ""}}},
        {"ABC.DEF", {{T_FILE_WORD, ""}}},
        {"ABC.DE", {{T_IDENT, "ABC"}, {T_DOT, ""}, {T_IDENT, "DE"}}},
        {"R0.5", {{T_R0, ""}, {T_DOT, ""}, {T_NUM, "5"}}},
        {"C:abc.def", {{T_DRIVE_FILE_WORD, ""}}},
        {"12/34/56", {{T_DATE_WORD, "12/34/56"}}},
        {"12 / 34 / 56", {{T_NUM, "12"}, {T_SLASH, ""}, {T_NUM, "34"}, {T_SLASH, ""}, {T_NUM, "56"}}},
        {"FF/10", {{T_IDENT, "FF"}, {T_SLASH, ""}, {T_NUM, "10"}}},
        {"AND OR XOR", {{T_KW_AND, ""}, {T_KW_OR, ""}, {T_KW_XOR, ""}}},
        {"LSL ASL SEGZERO", {{T_ASL, ""}, {T_ASL, ""}, {T_PAGEZERO, ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(scan(c.text), c.tokens);
    }
    EXPECT_EQ(scan("Loop", 1u << 1), (std::vector<Token>{{T_IDENT, "Loop"}}));  // case-sensitive
    EXPECT_EQ(scan("mov", 1u << 1), (std::vector<Token>{{T_MOV, ""}}));
}

TEST_F(ScannerTest, OperatorsAndPunctuation)
{
    EXPECT_EQ(scan("<< >> <= >= < > = == <> != & | ^ ~ + - * / % , [ ] ( ) : # $"),
              (std::vector<Token>{{T_OP_SHL, ""}, {T_OP_SHR, ""}, {T_OP_LE, ""}, {T_OP_GE, ""},
                                  {T_OP_LT, ""},  {T_OP_GT, ""},  {T_OP_EQ, ""}, {T_OP_EQ, ""},
                                  {T_OP_NE, ""},  {T_OP_NE, ""},  {T_OP_AND, ""}, {T_OP_OR, ""},
                                  {T_OP_XOR, ""}, {T_OP_NOT, ""}, {T_PLUS, ""},  {T_MINUS, ""},
                                  {T_STAR, ""},   {T_SLASH, ""},  {T_OP_MOD, ""}, {T_COMMA, ""},
                                  {T_LBRACKET, ""}, {T_RBRACKET, ""}, {T_LPAREN, ""},
                                  {T_RPAREN, ""}, {T_COLON, ""},  {T_HASH, ""},  {T_DOLLAR, ""}}));
    EXPECT_EQ(scan("! { } `"), (std::vector<Token>{{T_RAW, ""}, {T_RAW, ""}, {T_RAW, ""}, {T_RAW, ""}}));
    EXPECT_EQ(scan("%abc x"), (std::vector<Token>{{T_IDENT, "X"}}));  // "%" and a word: dropped
}

TEST_F(ScannerTest, CommentsAreDropped)
{
    EXPECT_EQ(scan("x ; rest\ny // rest\nz /* x\ny */ w"),
              (std::vector<Token>{{T_IDENT, "X"}, {T_NEWLINE, ""}, {T_IDENT, "Y"}, {T_NEWLINE, ""},
                                  {T_IDENT, "Z"}, {T_IDENT, "W"}}));
    scan("x /* never closed");
    EXPECT_EQ(messages(), std::vector<int>{62});
}

TEST_F(ScannerTest, ControlLinesAndListingSwitch)
{
    listing_flags = 1u << 2;
    EXPECT_EQ(scan("$NOLIST\n"), (std::vector<Token>{{T_NEWLINE, ""}}));
    EXPECT_FALSE(run->options.listing_output);
    scan("$list\n");
    EXPECT_TRUE(run->options.listing_output);
    scan("$NOLIST \n");  // a blank behind it: only listed, nothing switched
    EXPECT_TRUE(run->options.listing_output);
    EXPECT_EQ(scan("$TITLE(x) y\n x $"), (std::vector<Token>{{T_NEWLINE, ""}, {T_IDENT, "X"}, {T_DOLLAR, ""}}));
    listing_flags = 0;
    scan("$NOLIST\n");
    EXPECT_FALSE(run->options.listing_output);
}

// Controls of the listing and the outputs are dropped quietly, so that a clean source ends
// clean; one whose loss changes the program, or a word that is no control, is named.
TEST_F(ScannerTest, OnlyControlsThatChangeTheProgramWarn)
{
    scan("$EJECT\n$title(x)\n$LIST \n$PAGELENGTH(60)\n$NOOBJECT\n$XREF\n");
    EXPECT_EQ(messages(), std::vector<int>{});
    scan("$INCLUDE(a.inc)\n$radix(16)\n$INCLUDES\n");
    EXPECT_EQ(messages(), (std::vector<int>{415, 415, 415}));
}

TEST_F(ScannerTest, MarkersOfCompiledInput)
{
    EXPECT_EQ(scan("#line 5"), (std::vector<Token>{{T_HASHLINE, ""}, {T_NUM, "5"}}));
    EXPECT_EQ(scan(" #line"), (std::vector<Token>{{T_HASH, ""}, {T_IDENT, "LINE"}}));
    EXPECT_EQ(scan("@C_GENERATED_FILE"), (std::vector<Token>{{T_CGEN_MARK, ""}}));
    EXPECT_EQ(scan("\n@C_GENERATED_FILE"), (std::vector<Token>{{T_NEWLINE, ""}, {T_CGEN_MARK, ""}}));
    EXPECT_EQ(scan("\n\n@C_GENERATED_FILE"),
              (std::vector<Token>{{T_NEWLINE, ""}, {T_NEWLINE, ""}, {T_CGEN_LATE, ""}}));
    EXPECT_EQ(scan("@x"), (std::vector<Token>{{T_IDENT, "X"}}));  // "@" outside C mode
    EXPECT_EQ(messages(), std::vector<int>{101});
}

TEST_F(ScannerTest, SizeSuffixFollowsAKeyword)
{
    scan("MOV.b");
    EXPECT_EQ(run->scanner.operation_size, 1);
    scan("MOV.W");
    EXPECT_EQ(run->scanner.operation_size, 2);
    scan("MOV.X");
    EXPECT_EQ(run->scanner.operation_size, 0);
    EXPECT_EQ(messages(), std::vector<int>{15});
    scan("MOV.B.W");
    EXPECT_EQ(messages(), std::vector<int>{300});
}

TEST_F(ScannerTest, TextModeAndOddBytes)
{
    EXPECT_EQ(scan("x\r\ny\x1A z"), (std::vector<Token>{{T_IDENT, "X"}, {T_NEWLINE, ""}, {T_IDENT, "Y"}}));
    auto tokens = scan("x\ry");
    EXPECT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[1].token, '\r');  // a lone carriage return is an ordinary character
    EXPECT_EQ(messages(), std::vector<int>{101});
    EXPECT_EQ(scan(std::string("x\0y", 3)), (std::vector<Token>{{T_IDENT, "X"}}));  // NUL ends
    EXPECT_EQ(scan("\xC1X"), (std::vector<Token>{{T_IDENT, "AX"}}));
    EXPECT_EQ(messages(), std::vector<int>{114});
}

TEST_F(ScannerTest, LineNumbersAdvanceWhenTheNextLineBegins)
{
    scan("x\ny\n\nz\n");
    EXPECT_EQ(line_numbers, (std::vector<long>{1, 2, 3, 4}));
    EXPECT_EQ(run->line_number, 5);
}

TEST_F(ScannerTest, StringsSpanningLinesKeepTheLineNumber)
{
    scan("'x\ny'\nz\n");
    EXPECT_EQ(line_numbers, (std::vector<long>{1, 2}));
}

TEST_F(ScannerTest, LinesAfterAnUnclosedQuoteKeepAdvancing)
{
    // The quote makes the scanner read ahead through the rest of the input; the newlines it
    // hands out from there still advance the line number one by one.
    scan("x 'w\ny\nz\nv\n");
    EXPECT_EQ(line_numbers, (std::vector<long>{1, 2, 3, 4}));
}

TEST_F(ScannerTest, ATokenBehindLongBlanksIsReadWholeWhereverTheReadAheadEnds)
{
    // The source is read ahead in blocks of 64 KiB; a comment line before the blanks moves them
    // across the end of the first block, so that the word behind them begins near the end of
    // what has been read, where it must still be read whole.
    const std::string word(200, 'W');
    std::string comments;
    for (int line = 0; line < 640; ++line)
        comments += ";" + std::string(98, 'c') + "\n";  // 64000 bytes
    // The blanks begin from 1300 to 900 bytes before the end of the first block.
    for (std::size_t rest = 234; rest < 634; rest += 7) {
        SCOPED_TRACE(rest);
        auto tokens = scan(comments + ";" + std::string(rest, 'c') + "\n" + std::string(1000, ' ') + word + "\n");
        ASSERT_EQ(tokens.size(), 643u);
        EXPECT_EQ(tokens[641], (Token{T_IDENT, word}));
    }
}

TEST_F(ScannerTest, TokenBufferOverflowIsFatal)
{
    EXPECT_EQ(scan(std::string(1023, 'a')).size(), 1u);
    EXPECT_THROW(scan(std::string(1024, 'a')), AsmFatalStop);
    EXPECT_THROW(scan("; " + std::string(1100, 'c')), AsmFatalStop);
    EXPECT_THROW(scan("'" + std::string(1100, 'q')), AsmFatalStop);
}

TEST(ScannerRun, TokenBufferOverflowEndsTheRunWithResult3)
{
    AsmTestRun test;
    EXPECT_EQ(test.assemble("; a comment\n" + std::string(2000, 'x') + "\n", asm_parse_routine()), 3);
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].kind, MSG_FATAL);
    EXPECT_EQ(test.messages[0].number, -1);
    // Named by its file and line, as the other messages are: the overflow is on line 2.
    EXPECT_EQ(test.messages[0].file, test.path("a.asm"));
    EXPECT_EQ(test.messages[0].line, 2);
    EXPECT_EQ(test.messages[0].text, "Token buffer overflow");
    EXPECT_EQ(test.errors, 1u);
    EXPECT_EQ(test.progress.back().line, -1);  // the fatal path's last call
    EXPECT_EQ(test.progress.back().pass, -1);
}

}  // namespace
