// The grammar's frame: messages at their file and line, syntax errors and the recovery from
// them, END, the lines of compiled input ("@" lines and "#line"), the listing of lines, and
// the parser's habit of reducing without reading ahead, which the scanner's modes and the
// value buffer rely on.
#include <gtest/gtest.h>

#include "asm_test_support.h"
#include "output/listing.h"

namespace {

using Seen = std::vector<std::pair<int, long>>;

TEST(Lines, MessagesComeAtTheirLine)
{
    const struct {
        const char* name;
        const char* source;
        Seen seen;
    } cases[] = {
        {"duplicate symbol", " CODESEG\nx: NOP\nx: NOP\n ENDS\n END\n", {{2, 3}}},
        {"redefined segment", "S SEGMENT CODE\n ENDS\nS SEGMENT DATA\n ENDS\n END\n", {{31, 3}}},
        {"mismatched ENDS", "S SEGMENT CODE\n ENDS T\n END\n", {{33, 2}}},
        {"label out of segment", "@C_GENERATED_FILE\n@INLINE_START\nS SEGMENT CODE\nq:\n ENDS\n END\n",
         {{60, 3}, {113, 4}}},
        {"data outside code", " DATASEG\n DW 1\n ENDS\n END\n", {{61, 2}}},
        {"segment overflowed", "S SEGMENT DATA INPARA\n DB ? 17\n ENDS\n END\n", {{68, 3}}},
        {"syntax error", " CODESEG\n NOP NOP\n ENDS\n END\n", {{100, 2}}},
        {"out of range", "X SFR 800H\n END\n", {{403, 1}}},
        {"alignment no power of two", "S SEGMENT CODE ALIGN 6\n ENDS\n END\n", {{409, 1}}},
        {"missing END", " CODESEG\n NOP\n ENDS\n", {{410, 4}}},
        {"text after END", " END\n NOP\n", {{411, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AsmTestRun test;
        test.assemble(c.source);
        EXPECT_EQ(test.numbers_and_lines(), c.seen);
        for (const CapturedMessage& m : test.messages)
            EXPECT_EQ(m.file, test.path("a.asm"));
    }
}

TEST(Lines, SyntaxErrorsNameTheTokenNearThem)
{
    AsmTestRun test;
    test.assemble(" CODESEG\n NOP FOOBAR\n NOP\n NOP ,\n ENDS\n END\n");
    ASSERT_EQ(test.messages.size(), 2u);
    EXPECT_EQ(test.messages[0].text, "Syntax error -  near 'FOOBAR'");
    EXPECT_EQ(test.messages[1].text, "Syntax error -  near ','");
    AsmTestRun newline;
    newline.assemble(" CODESEG\n DB\n ENDS\n END\n");
    ASSERT_EQ(newline.messages.size(), 1u);
    EXPECT_EQ(newline.messages[0].text, "Syntax error");  // the token is a newline: no "near"
}

TEST(Lines, ErrorInsideASegmentCostsOnlyItsLine)
{
    AsmTestRun test;
    EXPECT_EQ(test.assemble(" CODESEG\n NOP\n DB 1 +\n DB 300\n RET\n ENDS\n END\n"), 2);
    EXPECT_EQ(test.numbers_and_lines(), (Seen{{100, 3}, {403, 4}}));
    EXPECT_TRUE(has(test.dump(), "  0000: 00 2C D6 80\n")) << test.dump();
}

TEST(Lines, ErrorOutsideEverySegmentEndsThePass)
{
    AsmTestRun test;
    // The label and the NOP need a segment: the label's message comes first on the line, and
    // the syntax error at the NOP ends the parse, so the duplicate symbol further down is
    // never seen.
    EXPECT_EQ(test.assemble("x: NOP\nX EQU 1\nX EQU 2\n END\n"), 2);
    EXPECT_EQ(test.numbers_and_lines(), (Seen{{113, 1}}));
    AsmTestRun plain;
    EXPECT_EQ(plain.assemble(" NOP\nX EQU 1\nX EQU 2\n END\n"), 2);
    EXPECT_EQ(plain.numbers_and_lines(), (Seen{{100, 1}}));
}

TEST(Lines, NothingIsAssembledAfterEnd)
{
    AsmTestRun test;
    EXPECT_EQ(test.assemble(" CODESEG\n NOP\n ENDS\n END\n NOP\n"), 1);
    EXPECT_EQ(test.numbers_and_lines(), (Seen{{411, 5}}));
    EXPECT_TRUE(has(test.dump(), "bytes 1\n  0000: 00\n")) << test.dump();
}

TEST(Lines, ResultsFollowTheWorstMessage)
{
    const struct {
        const char* source;
        int result;
    } cases[] = {
        {" END\n", 0},
        {"X SFR 800H\n END\n", 1},
        {"X SFR 800H\nX EQU 1\n END\n", 2},
        {nullptr, 3},  // a word beyond the token limit, a fatal message
    };
    std::string huge(1030, 'x');
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        AsmTestRun test;
        EXPECT_EQ(test.assemble(c.source ? c.source : huge), c.result);
    }
    AsmTestRun stopped;
    stopped.stop_at_progress_call = 1;
    EXPECT_EQ(stopped.assemble(std::string(60, '\n') + "X EQU 1\nX EQU 2\n END\n"), 4);
}

// Grammar actions switch the scanner's mode between two tokens; the parser reduces the marker
// without reading the next token first, so the switch holds for that very token.
TEST(Lines, ModeSwitchesTakeEffectBeforeTheNextToken)
{
    AsmTestRun keyword;
    keyword.assemble(" NAME NOP\n END\n");
    auto records = keyword.object_records();
    ASSERT_GE(records.size(), 3u);
    ByteCursor scope(records[2].body());
    scope.skip(3);
    EXPECT_EQ(scope.name(), "NOP");  // a keyword, read as a name
    AsmTestRun number;
    number.assemble(" NAME 123\n END\n");
    EXPECT_TRUE(has(number.dump(), "module begin origin assembly name \"123\"")) << number.dump();
}

TEST(Lines, TheEndOfALineComesBeforeTheNextLineIsRead)
{
    // The end-of-line step of line 55 asks the host with line 55: it runs before the scanner
    // reads on into line 56.
    AsmTestRun test;
    test.assemble(std::string(54, '\n') + "X EQU 1\n END\n");
    ASSERT_GE(test.progress.size(), 1u);
    EXPECT_EQ(test.progress[0].line, 55);
}

TEST(Lines, LineRecordsFollowTheInstructions)
{
    AsmTestRun test;
    test.assemble(" CODESEG\n NOP\n\n RET\n ENDS\n END\n");
    EXPECT_TRUE(has(test.dump(), "lines\n  line 2 segment 1 offset 00000000\n  line 4 segment 1 offset 00000001\n"))
        << test.dump();
}

TEST(CompiledInput, CGeneratedMarkerOnlyOnTheFirstTwoLines)
{
    AsmTestRun early;
    EXPECT_EQ(early.assemble("\n@C_GENERATED_FILE\n END\n"), 0);
    AsmTestRun late;
    late.assemble("\n\n@C_GENERATED_FILE\n END\n");
    EXPECT_EQ(late.numbers_and_lines(), (Seen{{100, 3}}));
}

TEST(CompiledInput, UnknownDirectiveWord)
{
    AsmTestRun test;
    test.assemble("@C_GENERATED_FILE\n@SOMETHING x\n END\n");
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].number, 300);
    EXPECT_EQ(test.messages[0].text, "Unknown C directive");
}

const char* kCompiledSource =
    "@C_GENERATED_FILE\n"
    "#line 1 \"main.c\"\n"
    "@FILE_START main.c\n"
    "?TEXT SEGMENT CODE\n"
    "@BLOCK_START main\n"
    "_main:\n"
    "@3\n"
    " NOP\n"
    "@BLOCK_START EMPTY\n"
    "@4\n"
    " RET\n"
    "@BLOCK_FINISH EMPTY\n"
    "@BLOCK_FINISH main\n"
    " ENDS\n"
    "#line 12 \"inc.h\"\n"
    "x EQU y\n"
    "@FILE_FINISH main.c\n"
    " END\n";

TEST(CompiledInput, FilesBlocksAndLinesReachTheObject)
{
    AsmTestRun test;
    test.assemble(kCompiledSource, [](AsmFileSetStruct& r) { r.objectFlags |= 1u << 1; });
    std::string dump = test.dump();
    const char* in_order[] = {
        "FF MODULE_HEADER length 9 checksum OK kind 3 (C) name \"inc.h\"",
        "01 SOURCE_NAMES length 15 checksum OK\n  name \"inc.h\"\n  name \"main.c\"\n",
        "SCOPE length 6 checksum OK module begin origin C name \"a\"",
        "57 FILE_START length 9 checksum OK name \"main.c\"",
        "SCOPE length 9 checksum OK begin origin C name \"main\"",
        "lines\n  line 3 segment 1 offset 00000000\n",  // each block record writes the lines first
        "SCOPE length 5 checksum OK begin unnamed origin C name \"\"",
        "lines\n  line 4 segment 1 offset 00000001\n",
        "SCOPE length 5 checksum OK end unnamed origin C name \"\"",
        "SCOPE length 9 checksum OK end origin C name \"main\"",
        "57 FILE_START length 8 checksum OK name \"inc.h\"",
        "SCOPE length 6 checksum OK module end origin C name \"a\"",
    };
    std::size_t at = 0;
    for (const char* part : in_order) {
        SCOPED_TRACE(part);
        std::size_t found = dump.find(part, at);
        ASSERT_NE(found, std::string::npos) << dump;
        at = found;
    }
    // The message of the line after "#line 12" names the included file, at the C line of
    // the last line marker.
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].number, 19);
    EXPECT_EQ(test.messages[0].file, "inc.h");
    EXPECT_EQ(test.messages[0].line, 4);
}

// The file name of "@FILE_START" and "@FILE_FINISH" is the rest of the line as it stands:
// any path a user has reaches the object byte for byte, quotes, blanks and comment marks too.
TEST(CompiledInput, AFileNameIsTheRestOfTheLineAsItStands)
{
    const std::string kNames[] = {
        "/home/x/John's projects/plain.c", "a b/c.c",    "q\"uote.c",   "it's 'quoted'.c",
        "semi;colon.c",                    "x /* y.c",   "back\\slash.c", "tab\tx.c",
        " lead.c",                         "trail .c ",  "@at$dollar.c",
    };
    for (const std::string& name : kNames) {
        SCOPED_TRACE(name);
        AsmTestRun test;
        std::string source = "@C_GENERATED_FILE\n@FILE_START " + name +
                             "\n?TEXT SEGMENT CODE\n NOP\n ENDS\n@FILE_FINISH " + name + "\n END\n";
        EXPECT_EQ(test.assemble(source, [](AsmFileSetStruct& r) { r.objectFlags |= 1u << 1; }), 0);
        EXPECT_TRUE(test.messages.empty());
        std::string dump = test.dump();
        EXPECT_TRUE(has(dump, "FILE_START length " + std::to_string(name.size() + 3) +
                                  " checksum OK name \"" + name + "\"\n"))
            << dump;
        EXPECT_TRUE(has(dump, "  name \"" + name + "\"\n")) << dump;  // among the source names
    }
}

TEST(CompiledInput, BlockRecordsNeedDebugInformation)
{
    AsmTestRun test;
    test.assemble(kCompiledSource);
    std::string dump = test.dump();
    EXPECT_FALSE(has(dump, "FILE_START")) << dump;
    EXPECT_FALSE(has(dump, "begin origin C name \"main\"")) << dump;
    EXPECT_TRUE(has(dump, "line 3 segment 1")) << dump;
}

TEST(CompiledInput, ListingShowsIncludeBannersAndHidesAtLines)
{
    AsmTestRun test;
    std::string listing = test.path("a.lst");
    test.assemble(kCompiledSource, [&](AsmFileSetStruct& r) {
        r.listFile = listing.c_str();
        r.listingFlags = 1u << 2;
    });
    std::string text = test.read_text("a.lst");
    EXPECT_TRUE(has(text, "\n*** INCLUDE FILE: inc.h ***\n")) << text;
    EXPECT_FALSE(has(text, "@BLOCK_START")) << text;
    EXPECT_TRUE(has(text, "00000000  00                  6      NOP\n")) << text;
    EXPECT_TRUE(has(text, "Error 19 in inc.h 12: Expression must be previously defined\n")) << text;
}

TEST(Listing, RequestedListingIsWrittenWhateverTheSourceSwitches)
{
    AsmTestRun test;
    std::string listing = test.path("a.lst");
    int result = test.assemble(" CODESEG\n NOP\n$NOLIST\n RET\n$LIST\n RETI\n ENDS\n END\n$NOLIST\n",
                               [&](AsmFileSetStruct& r) {
                                   r.listFile = listing.c_str();
                                   r.listingFlags = 1u << 2;
                               });
    EXPECT_EQ(result, 0);
    std::string text = test.read_text("a.lst");
    EXPECT_TRUE(has(text, "      2      NOP\n")) << text;       // listed from the start of pass 2
    EXPECT_FALSE(has(text, "RET\n")) << text;
    EXPECT_TRUE(has(text, "      6      RETI\n")) << text;
}

TEST(Listing, TabsBecomeEightBlanks)
{
    EXPECT_EQ(expand_tabs("a\tb"), "a        b");
}

}  // namespace

namespace {

TEST(Lines, DeepExpressionsOverflowTheParserStack)
{
    AsmTestRun test;
    std::string deep = " CODESEG\n DB " + std::string(600, '(') + "1" + std::string(600, ')') + "\n ENDS\n END\n";
    EXPECT_EQ(test.assemble(deep), 2);
    ASSERT_FALSE(test.messages.empty());
    EXPECT_EQ(test.messages[0].number, 300);
    EXPECT_EQ(test.messages[0].text, "Parser stack overflow");
}

TEST(Lines, LongNamesAndStringsAreHeldWhole)
{
    // Names and strings longer than 255 characters are kept whole; only the records cut them.
    AsmTestRun test;
    std::string name(600, 'n');
    std::string text(700, 's');
    std::string source = " PUBLIC " + name + "\n CODESEG\n" + name + ": DB '" + text + "'\n DW " + name +
                         "\n ENDS\n END\n";
    EXPECT_EQ(test.assemble(source), 0);
    std::string dump = test.dump();
    EXPECT_TRUE(has(dump, "public \"" + std::string(255, 'N') + "\" segment 1")) << dump.substr(0, 2000);
    EXPECT_TRUE(has(dump, "bytes 702\n")) << dump.substr(0, 2000);
}

TEST(Lines, ErrorInAnAtLineLiftsTheListingPause)
{
    AsmTestRun test;
    std::string listing = test.path("a.lst");
    test.assemble("@C_GENERATED_FILE\n CODESEG\n@FILE_START\n NOP\n ENDS\n END\n", [&](AsmFileSetStruct& r) {
        r.listFile = listing.c_str();
        r.listingFlags = 1u << 2;
    });
    EXPECT_EQ(test.numbers_and_lines(), (Seen{{100, 3}}));
    EXPECT_TRUE(has(test.read_text("a.lst"), "00000000  00                  4      NOP\n")) << test.read_text("a.lst");
}

}  // namespace
