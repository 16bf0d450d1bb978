// Source text in, tokens out: each rule with its neighbours, the XA words with and without
// their contexts, and the messages the scanner reports on the way.
#include <gtest/gtest.h>

#include "compile_fixture.h"
#include "parse/tokens.h"

namespace {

// What a case switches on before scanning. The first two become general flags of the record and
// are set before the source is opened; the other four go into the scan context, which is reached
// through the opened run.
struct Flags {
    // Plain XA words, "asm" and "@" then come back as names, with message 529 for each; the forms
    // with underscores stay keywords.
    bool strict = false;
    bool preprocessed = false;   // the source is the preprocessor's text
    // Needed for "interrupt", "using" and "priority" to be keywords; "__interrupt" is one without
    // it.
    bool attributes = false;
    // Makes "32.5" one bit address token instead of a floating constant. An exponent is refused
    // here: "1e3" reports 557, gives up the character '1' and goes on with the name "e3".
    bool at_address = false;
    // Together with at_address, ".5" becomes the decimal token "5", without its point. With this
    // flag alone, "7" reports 557 and comes back as a plain character.
    bool bit_number = false;
    // Each refusal takes one character off and scans the rest again: "32.5" gives '3', "2.5" gives
    // '2', ".5" gives '.', and the "5" that remains is a decimal constant. That makes three
    // messages 557.
    bool no_bit_address = false;
};

// One source text with the complete result expected from it. A case that lists no messages
// requires that none is reported.
struct ScanCase {
    const char* name;
    std::string_view source;
    // The number is the token code, which for a single character is the character itself. A text
    // holding a zero byte is built with an explicit length, since a plain literal would end at the
    // zero: L"A" is five bytes, namely L, the quote, 'A', 0 and the quote.
    std::vector<ScannedToken> tokens;
    std::vector<int> messages = {};
    Flags flags = {};
};

// Some literals below are written oddly for the sake of the compiler that builds this test. The
// "?\?" keeps it from replacing trigraphs itself, and a literal is split after "\x26" because the
// 'A' that follows would otherwise be read as another digit of the escape. Several sources leave
// out blanks on purpose, to show that the longest operator wins: "a>>=b" holds one ">>=", not ">>"
// and "=".
const ScanCase kScanCases[] = {
    {"operators", "a>>=b<<=c->d++ --e&&f||g!=h",
     {{257, "a"}, {319, ">>="}, {257, "b"}, {318, "<<="}, {257, "c"}, {323, "->"}, {257, "d"},
      {324, "++"}, {325, "--"}, {257, "e"}, {332, "&&"}, {257, "f"}, {333, "||"}, {257, "g"},
      {331, "!="}, {257, "h"}}},
    {"assignments", "*= /= %= += -= &= ^= |= <= >= == << >>",
     {{313, "*="}, {314, "/="}, {315, "%="}, {316, "+="}, {317, "-="}, {320, "&="}, {321, "^="},
      {322, "|="}, {328, "<="}, {329, ">="}, {330, "=="}, {326, "<<"}, {327, ">>"}}},
    {"single characters and ellipsis", "f(...);", {{257, "f"}, {'(', "("}, {300, "..."}, {')', ")"}, {';', ";"}}},
    {"08 is octal 0 then decimal 8", "08", {{261, "0"}, {259, "8"}}},
    {"integer constants", "0x1F 017 0 12UL 0x", {{260, "0x1F"}, {261, "017"}, {261, "0"}, {259, "12UL"}, {261, "0"}, {257, "x"}}},
    {"floating constants", "1.5 1.5e3f 1e5 1. .5 2.e-3",
     {{263, "1.5"}, {263, "1.5e3f"}, {263, "1e5"}, {263, "1."}, {263, ".5"}, {263, "2.e-3"}}},
    {"a suffix after the point", "0.f 2.F 3.L 4.l", {{263, "0.f"}, {263, "2.F"}, {263, "3.L"}, {263, "4.l"}}},
    {"bit address inside an absolute address", "32.5", {{265, "32.5"}}, {}, {.at_address = true}},
    {"bit number after the byte address", ".5", {{259, "5"}}, {}, {.at_address = true, .bit_number = true}},
    {"no bit address allowed: each rejected number gives up its first character", "32.5",
     {{'3', "3"}, {'2', "2"}, {'.', "."}, {259, "5"}}, {557, 557, 557},
     {.at_address = true, .no_bit_address = true}},
    {"decimal where a bit number is expected", "7", {{'7', "7"}}, {557}, {.bit_number = true}},
    {"exponent inside an address", "1e3", {{'1', "1"}, {257, "e3"}}, {557}, {.at_address = true}},
    {"C keywords", "int while sizeof", {{290, "int"}, {306, "while"}, {299, "sizeof"}}},
    {"XA words", "data __data far __far", {{269, "data"}, {269, "__data"}, {281, "far"}, {281, "__far"}}},
    {"attribute words are names outside an attribute list", "interrupt using __interrupt",
     {{257, "interrupt"}, {257, "using"}, {266, "__interrupt"}}},
    {"attribute words inside an attribute list", "interrupt using priority",
     {{266, "interrupt"}, {335, "using"}, {336, "priority"}}, {}, {.attributes = true}},
    {"strict ANSI leaves plain XA words to names", "data __data", {{257, "data"}, {269, "__data"}}, {529}, {.strict = true}},
    {"inline assembly and placement words", "asm __asm _at_ @ __@ __at_",
     {{273, "asm"}, {273, "__asm"}, {334, "_at_"}, {334, "@"}, {334, "__@"}, {334, "__at_"}}},
    {"strict placement words", "asm __asm @ __at_",
     {{257, "asm"}, {273, "__asm"}, {257, "@"}, {334, "__at_"}}, {529, 529}, {.strict = true}},
    {"names with ??", "a??b c?d", {{257, "a??b"}, {257, "c"}, {'?', "?"}, {257, "d"}}},
    // Without the preprocessor the reader replaces the trigraphs first, in code and strings.
    {"trigraphs of a source read as it stands", "a?\?(3?\?) ?\?< \"x?\?/ny?\?!\" ?\?>",
     {{257, "a"}, {'[', "["}, {259, "3"}, {']', "]"}, {'{', "{"}, {264, "\"x\ny|\""}, {'}', "}"}}},
    {"the preprocessor's text keeps every ??", "a?\?(3?\?)",
     {{257, "a??"}, {'(', "("}, {259, "3"}, {'?', "?"}, {'?', "?"}, {')', ")"}}, {},
     {.preprocessed = true}},
    {"character constants", R"('a' '\n' '\123' '\x4f' '\'')",
     {{262, "'a'"}, {262, R"('\n')"}, {262, R"('\123')"}, {262, R"('\x4f')"}, {262, R"('\'')"}}},
    {"two characters are no constant", "'ab'", {{'\'', "'"}, {257, "ab"}, {'\'', "'"}}},
    {"string escapes", R"("a\tb\"\101\?")", {{264, "\"a\tb\"A?\""}}},
    {"hex escape ends at a non-digit", R"("\x4g")", {{264, "\"\x04g\""}}},
    {"hex escape without digits is dropped", R"("\xg")", {{264, "\"g\""}}, {108}},
    // A hexadecimal escape takes every hexadecimal digit that follows; one whose value a char
    // cannot hold is error 301 and leaves its low byte, an octal one of three digits too.
    {"hex escape takes every digit", R"('\x0041' "\x00000041g")", {{262, R"('\x0041')"}, {264, "\"Ag\""}}},
    {"escapes beyond a char", R"('\777' "\400z" "a\x141b" "\x1FF" '\x100')",
     {{262, R"('\777')"}, {264, std::string("\"\0z\"", 4)}, {264, "\"a\x1b\""}, {264, "\"\xff\""},
      {262, R"('\x100')"}},
     {301, 301, 301, 301, 301}},
    {"wide escapes beyond a wide character", R"(L'\x12345' L"\x10041")",
     {{262, R"(L'\x12345')"}, {264, std::string("L\"A\0\"", 5)}}, {301, 301}},
    {"backslash newline joins lines", "\"ab\\\n   cd\"", {{264, "\"abcd\""}}},
    {"newline inside a literal", "\"a\nb\"", {{264, "\"a\nb\""}}, {108}},
    // Wide constants keep their L; a wide string holds two bytes a character, the low one first.
    {"wide character constants", R"(L'1' L'\x263A' L'\377' L x)",
     {{262, "L'1'"}, {262, R"(L'\x263A')"}, {262, R"(L'\377')"}, {257, "L"}, {257, "x"}}},
    {"wide string literal", R"(L"a\x263A\101")", {{264, std::string("L\"a\0\x3A\x26" "A\0\"", 9)}}},
    // A wide literal's character is read as UTF-8, with as many bytes as it takes; a byte
    // that begins no UTF-8 sequence is a character by itself.
    {"wide characters in UTF-8", "L'\xC3\x84' L'\xE2\x82\xAC' L'\xC4' L\"\xC3\x84x\xC4\xE2\x82\xAC\"",
     {{262, "L'\xC3\x84'"}, {262, "L'\xE2\x82\xAC'"}, {262, "L'\xC4'"},
      {264, std::string("L\"\xC4\0x\0\xC4\0\xAC\x20\"", 11)}}},
    {"a character beyond a wide character's range", "L\"\xF0\x9F\x98\x80!\"", {{264, std::string("L\"!\0\"", 5)}}, {108}},
    {"nested block comment is one comment", "/* a /* b */ c */ int // x\nchar", {{290, "int"}, {288, "char"}}},
    {"byte 0xFF is a character, not the end", "a \xFF b", {{257, "a"}, {257, "\x7F"}, {257, "b"}}, {108}},
    {"carriage return before line feed is dropped", "int\r\nx\r\n", {{290, "int"}, {257, "x"}}},
    {"pragma lines are ignored", "int\n#pragma pack\nx", {{290, "int"}, {257, "x"}}},
};

TEST(Scanner, TokensOfEachRule)
{
    for (const ScanCase& c : kScanCases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, so that flags, context and messages of one case do not
        // reach the next.
        CompileFixture f;
        if (c.flags.strict)
            f.record().generalFlags |= general_flags::kStrictAnsi;
        if (c.flags.preprocessed)
            f.record().generalFlags |= general_flags::kPreprocessed;
        CompileRun& run = f.open(c.source);
        ScanContext& ctx = run.scanner.context;
        ctx.function_attributes = c.flags.attributes;
        ctx.at_address_context = c.flags.at_address;
        ctx.bit_number_context = c.flags.bit_number;
        ctx.no_bit_address_context = c.flags.no_bit_address;
        // The scan has to come before the two checks below, since it is what fills in `stopped`
        // and the messages. The messages are compared in order and number, so one too many fails
        // the case as well.
        EXPECT_EQ(f.scan(), c.tokens);
        EXPECT_FALSE(f.stopped);
        EXPECT_EQ(f.host.numbers(), c.messages);
    }
}

// The source has five characters, but the escape becomes a single byte: quote, 'a', newline and
// quote make the length 4.
TEST(Scanner, StringLengthCountsThroughTheClosingQuote)
{
    CompileFixture f;
    CompileRun& run = f.open(R"("a\n")");
    EXPECT_EQ(scan_token(run), tok::kStringLiteral);
    EXPECT_EQ(run.scanner.token.length, 4u);
}

// The 46 characters beyond the limit are dropped. They do not come back as a second name, which is
// why exactly one token is required before its text is looked at.
TEST(Scanner, NamesAreCutTo254Characters)
{
    CompileFixture f;
    f.open(std::string(300, 'n'));
    auto tokens = f.scan();
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].text, std::string(254, 'n'));
}

// The same name is scanned three times and only the context changes between the calls, so each
// setting must be made just before the scan_token it is meant for.
TEST(Scanner, TypeNamesFollowTheParserContext)
{
    CompileFixture f;
    CompileRun& run = f.open("T T T");
    ScanContext& ctx = run.scanner.context;
    // Stands in for the symbol lookup and knows "T" as a typedef name, so a result of kIdentifier
    // below comes from the context and not from a failed lookup.
    ctx.find_typedef = [](std::string_view name) { return TypedefLookup{name == "T"}; };
    EXPECT_EQ(scan_token(run), tok::kTypeName);
    ctx.type_name_off_once = true;
    EXPECT_EQ(scan_token(run), tok::kIdentifier);
    ctx.declarator_context = true;
    EXPECT_EQ(scan_token(run), tok::kIdentifier);
}

// Sources that end the run, each with the one message expected. In the last row the first
// directive is well formed, so 532 comes from the second. A line comment needs its newline:
// without one it ends like an unclosed block comment, with 503.
const struct {
    const char* name;
    std::string_view source;
    int number;
} kFatalCases[] = {
    {"unclosed block comment", "int /* x", 503},
    {"line comment at the end of the input", "int // x", 503},
    {"unclosed string", "\"abc", 500},
    {"directive other than #line or #pragma", "int\n#define X\n", 531},
    {"name without quotes", "#line 1 \"a.c\"\n#line 5 b.h\n", 532},
};

TEST(Scanner, FatalStops)
{
    for (const auto& c : kFatalCases) {
        SCOPED_TRACE(c.name);
        CompileFixture f;
        f.open(c.source);
        // A fatal stop does not leave scan() as an exception; the fixture notes it in `stopped`,
        // which can be checked afterwards.
        f.scan();
        EXPECT_TRUE(f.stopped);
        EXPECT_EQ(f.host.numbers(), std::vector<int>{c.number});
    }
}

// The name of a "#line" line ends with the line: the search for its closing quote stops there.
TEST(Scanner, LineNameWithoutClosingQuoteStopsAtTheLineEnd)
{
    CompileFixture f;
    // The quote before c on the next line is the bait: a search running past the line end would
    // find it and take "int x; " into the name.
    f.open("#line 1 \"a.c\"\n#line 5 \"b.h\nint x; \"c\"\n");
    f.scan();
    ASSERT_EQ(f.host.messages.size(), 1u);
    EXPECT_EQ(f.host.messages[0].text, "illegal cpp file name \"b.h ");
}

TEST(Scanner, LineDirectiveSetsTheFileAndTheNextLine)
{
    CompileFixture f;
    CompileRun& run = f.open("#line 1 \"a.c\"\nint\n#line 12 \"b.h\"\nx\n");
    EXPECT_EQ(scan_token(run), tok::kLineStart);
    EXPECT_EQ(run.current_file_name, "a.c");
    EXPECT_EQ(scan_token(run), tok::kInt);
    EXPECT_EQ(current_source_line(run), 1);
    EXPECT_EQ(scan_token(run), tok::kIdentifier);
    EXPECT_EQ(run.current_file_name, "b.h");
    EXPECT_EQ(current_source_line(run), 12);
}

TEST(Scanner, SourceWithoutLineDirectiveNamesItself)
{
    CompileFixture f;
    // Called for the path it returns, which is the name expected when the source holds no
    // directive.
    std::string path = f.write_source("int\n");
    CompileRun& run = f.open("int\n");
    scan_token(run);
    EXPECT_EQ(run.current_file_name, path);
}

// Differs from the cut made at 254 characters: a name of 300 is shortened without a message, but
// one of kMaxLexeme characters is fatal with 504.
TEST(Scanner, OverlongLexemeStopsTheRun)
{
    CompileFixture f;
    f.open(std::string(kMaxLexeme, 'n'));
    f.scan();
    EXPECT_TRUE(f.stopped);
    EXPECT_EQ(f.host.numbers(), std::vector<int>{504});
}

}  // namespace
