// The listing's source lines. Whole runs: sources in tests/data/listing_*.asm are assembled
// with a listing, which must equal the expected text beside them (listing_*.lst) to the
// character; "<source>" in an expected text stands for the path of the assembled source. The
// operations one by one: code prefixes, long lines, the page fill, a closed or failing listing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "asm_test_support.h"
#include "listing_fixture.h"

namespace {

constexpr uint32_t kDate = 1u << 0;
constexpr uint32_t kPaging = 1u << 1;
constexpr uint32_t kListing = 1u << 2;
constexpr uint32_t kSymbols = 1u << 3;
constexpr uint32_t kTitle = 1u << 4;
constexpr uint32_t kLineColumn = 1u << 5;

std::string read_data_file(const std::string& name)
{
    std::ifstream in(std::filesystem::path(XA_TEST_DATA) / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string replace_all(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

struct ListingRequest {
    uint32_t flags = kListing;
    int32_t page_length = 60;
    const char* title = nullptr;
    const char* date = nullptr;
};

// Assembles a source text with a listing as `request` asks; returns the listing.
class ListingRun {
public:
    std::string listing(const std::string& source, const ListingRequest& request = {})
    {
        std::string path = test.path("a.lst");
        test.assemble(source, [&](AsmFileSetStruct& r) {
            r.listFile = path.c_str();
            r.listingFlags = request.flags;
            r.pageLength = request.page_length;
            r.listTitle = request.title;
            r.dateText = request.date;
        });
        return test.read_text("a.lst");
    }

    // The expected listing of a data file, with the source's path put in.
    std::string expected(const std::string& name) const
    {
        return replace_all(read_data_file(name), "<source>", test.path("a.asm"));
    }

    AsmTestRun test;
};

// One source of tests/data assembled with a listing request, and its expected listing.
struct ListingCase {
    const char* source;
    const char* expected;
    ListingRequest request;
};

const ListingCase kListingCases[] = {
    // Code and data lines, items beyond the first on lines of their own, reservations, bit
    // addresses, tabs; the title without paging.
    {"listing_lines.asm", "listing_lines.lst", {kListing | kTitle | kDate, 60, "LINES", "01/02/03"}},
    // Instruction lines with their bytes, the fixup mark on the lines whose fields the linker
    // patches (a relocatable immediate, an external target or count).
    {"listing_code.asm", "listing_code.lst", {}},
    // Each message right behind its line: a pass-1 message, a pass-2 warning, a syntax error.
    {"listing_messages.asm", "listing_messages.lst", {}},
    // Banners where "#line" lines enter and leave an include file; the "#line" lines
    // themselves are not listed.
    {"listing_include.asm", "listing_include.lst", {}},
    // Page headers every 5 lines, counting the alignment NOP lines and message lines; a
    // "#line" line that sets the line numbers to 100 leaves the page fill alone. The symbol
    // table continues the page fill and numbers its own pages from 1.
    {"listing_paging.asm", "listing_paging.lst",
     {kListing | kPaging | kSymbols | kTitle | kDate, 5, "PAGING", "14/12/25"}},
    // Control lines: "$NOLIST" and "$LIST" switch the listing and are not listed themselves
    // (the "$LIST" line ends as an empty line once the listing is on again); the other
    // control lines, "$LIST" with a blank behind it among them, are listed and have no
    // effect, and only one that would change the program warns with its word, so that a
    // "$INCLUDE" that includes nothing does not go unnoticed.
    {"listing_controls.asm", "listing_controls.lst", {}},
    // The symbol table of every kind of symbol, without and with the line-number column.
    {"listing_symbols.asm", "listing_symbols.lst", {kListing | kSymbols}},
    {"listing_symbols.asm", "listing_symbols_lines.lst", {kListing | kSymbols | kLineColumn}},
};

TEST(ListingFile, MatchesTheExpectedText)
{
    for (const ListingCase& c : kListingCases) {
        SCOPED_TRACE(c.expected);
        ListingRun run;
        std::string listing = run.listing(read_data_file(c.source), c.request);
        EXPECT_EQ(listing, run.expected(c.expected));
    }
}

TEST(ListingFile, TitleLineOfTheRecordsTexts)
{
    const std::string long_title(70, 't');
    const struct {
        const char* name;
        ListingRequest request;
        std::string title_line;
    } cases[] = {
        {"title and date, no paging", {kListing | kTitle | kDate, 60, "Demo", "14.12.2025"},
         " Quissel  Relocatable Assembler  -  Demo  -  14.12.2025\n"},
        {"paging", {kListing | kTitle | kDate | kPaging, 60, "Demo", "14.12.2025"},
         " Quissel  Relocatable Assembler  -  Demo  -  14.12.2025 Page 1\n"},
        {"59 characters of the title, 10 of the date",
         {kListing | kTitle | kDate, 60, long_title.c_str(), "14.12.2025 10:00"},
         " Quissel  Relocatable Assembler  -  " + long_title.substr(0, 59) + "  -  14.12.2025\n"},
        {"texts given without their flags are not used", {kListing, 60, "Demo", "14.12.2025"},
         " Quissel  Relocatable Assembler  -    -  \n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListingRun run;
        std::string listing = run.listing(" END\n", c.request);
        EXPECT_EQ(listing.substr(0, listing.find('\n') + 1), c.title_line);
    }
}

const struct {
    const char* name;
    const char* source;
    const char* expected;  // the listing behind its title line
} kLastLineCases[] = {
    {"the END line and the lines behind it, each under its own number",
     " CODESEG\n NOP\n ENDS\n END ; done\n; behind\n NOP\n",
     "                              1      CODESEG\n"
     "00000000  00                  2      NOP\n"
     "                              3      ENDS\n"
     "                              4      END ; done\n"
     "                              5     ; behind\n"
     "                              6      NOP\n"
     "Warning 411 in <source> 6: Text found after END directive\n"},
    {"a last line without line end",
     " CODESEG\n ENDS\n END",
     "                              1      CODESEG\n"
     "                              2      ENDS\n"
     "                              3      END\n"},
    {"no END: the warning follows the last line",
     " CODESEG\n NOP\n ENDS\n",
     "                              1      CODESEG\n"
     "00000000  00                  2      NOP\n"
     "                              3      ENDS\n"
     "Warning 410 in <source> 4: Missing END directive at end of file\n"},
};

TEST(ListingFile, ListsTheLastLinesOnce)
{
    for (const auto& c : kLastLineCases) {
        SCOPED_TRACE(c.name);
        ListingRun run;
        std::string listing = run.listing(c.source);
        std::string body = listing.substr(listing.find('\n') + 1);
        EXPECT_EQ(body, replace_all(c.expected, "<source>", run.test.path("a.asm")));
    }
}

TEST(ListingFile, AFailedWriteIsReportedOnce)
{
    // A short listing fails only when it is flushed at the end of the run, a long one while
    // it is written; neither may end the run as a success.
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    for (int lines : {1, 2000}) {
        SCOPED_TRACE(lines);
        std::string source = " CODESEG\n";
        for (int i = 0; i < lines; ++i)
            source += " DB 1, 2, 3, 4\n";
        AsmTestRun test;
        int result = test.assemble(source + " ENDS\n END\n", [](AsmFileSetStruct& r) {
            r.listFile = "/dev/full";
            r.listingFlags = kListing | kSymbols;
        });
        EXPECT_EQ(result, 2);
        ASSERT_EQ(test.messages.size(), 1u);
        EXPECT_EQ(test.messages[0].number, 201);
        EXPECT_EQ(test.messages[0].text,
                  "Error writing to file - /dev/full: No space left on device");
    }
}

class ListingLines : public ListingFixture {
protected:
    // What was written since the last call.
    std::string fresh()
    {
        std::string all = written();
        std::string text = all.substr(seen_);
        seen_ = all.size();
        return text;
    }

private:
    std::size_t seen_ = 0;
};

TEST_F(ListingLines, CodePrefixColumns)
{
    const struct {
        const char* name;
        int space;
        uint32_t address;
        std::vector<uint8_t> bytes;
        bool fixup;
        long line;
        const char* prefix;
    } cases[] = {
        {"two bytes at 12h", MEM_CODE, 0x12, {0x99, 0x30}, false, 7, "00000012  9930                7     "},
        {"a fixup in the line", MEM_CODE, 0x12, {0x99, 0x30}, true, 7, "00000012  9930         F      7     "},
        {"six bytes of seven", MEM_CODE, 0, {1, 2, 3, 4, 5, 6, 7}, false, 123,
         "00000000  010203040506      123     "},
        {"a reservation", MEM_DATA, 0x1234, {}, false, 99999, "00001234                  99999     "},
        {"bit location 13 of a bit segment", MEM_BIT, 13, {}, false, 4, "00000001.5                    4     "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        run.current_space = c.space;
        run.line_number = c.line;
        format_code_prefix(run, c.address, c.bytes, c.fixup);
        append_listing_text(run, "text");
        write_listing_line(run, c.line, false);
        EXPECT_EQ(fresh(), std::string(c.prefix) + "text\n");
    }
}

TEST_F(ListingLines, TheFirstInstructionOfALineGivesThePrefix)
{
    run.line_number = 2;
    const uint8_t first[] = {0xD6, 0x80};
    const uint8_t second[] = {0x00};
    format_code_prefix(run, 0x10, first, false);
    format_code_prefix(run, 0x12, second, true);
    write_listing_line(run, 2, false);
    EXPECT_EQ(fresh(), "00000010  D680                2     \n");
    write_listing_line(run, 3, false);
    EXPECT_EQ(fresh(), "                              3     \n");  // the next line starts blank
}

TEST_F(ListingLines, ALongLineKeepsItsCodeForItsLastPart)
{
    run.line_number = 3;
    const uint8_t nop[] = {0x00};
    append_listing_text(run, " NOP ");
    format_code_prefix(run, 0, nop, false);
    std::string comment = ";" + std::string(429, 'a');
    append_listing_text(run, comment);  // passes the line's end: the line so far goes first
    write_listing_line(run, 3, false);
    // The comment alone does not fit either and is cut to what a line holds behind a prefix.
    EXPECT_EQ(fresh(), " NOP \n00000000  00                  3     " + comment.substr(0, 417) + "\n");
}

TEST_F(ListingLines, TabsBecomeEightBlanksWithinLimits)
{
    EXPECT_EQ(expand_tabs("\ta\tb\t"), "        a        b        ");
    EXPECT_EQ(expand_tabs(std::string(500, 'x')).size(), 456u);
    EXPECT_EQ(expand_tabs(std::string(200, '\t')), std::string(711, ' '));
}

TEST_F(ListingLines, TheFirstPageHeaderFollowsTheLineThatFillsThePage)
{
    page(60);
    run.list_title = "T";
    run.list_date = "D";
    for (long line = 1; line <= 59; ++line)
        write_listing_line(run, line, false);
    EXPECT_EQ(written().find("Page"), std::string::npos);
    fresh();
    write_listing_line(run, 60, false);
    EXPECT_EQ(fresh(), "                             60     \n Quissel  Relocatable Assembler  -  T  -  D  Page 2\n\n");
}

TEST_F(ListingLines, BannersMessagesAndNopLinesFillThePage)
{
    page(4);
    write_listing_text(run, "\n*** INCLUDE FILE: inc.h ***\n");
    write_listing_message(run, "Error 2 in a.asm 1: Duplicate symbol X");
    write_listing_text(run, "********  **                        NOP\n");
    write_listing_line(run, 1, false);
    EXPECT_EQ(written(),
              "\n*** INCLUDE FILE: inc.h ***\n"
              "Error 2 in a.asm 1: Duplicate symbol X\n"
              "********  **                        NOP\n"  // with the title, 5 lines: one too many
              " Quissel  Relocatable Assembler  -    -    Page 2\n\n"
              "                              1     \n");
}

TEST_F(ListingLines, NothingIsWrittenWhileTheListingIsOff)
{
    run.options.listing_output = false;
    page(1);
    const uint8_t nop[] = {0x00};
    append_listing_text(run, " NOP");
    format_code_prefix(run, 0, nop, true);
    write_listing_line(run, 1, false);
    write_listing_text(run, "\n*** INCLUDE FILE: inc.h ***\n");
    write_listing_message(run, "Error 2 in a.asm 1: Duplicate symbol X");
    add_data_item(run, 0, nop);
    list_data_items(run, 401);
    list_symbol_table(run);
    EXPECT_EQ(written(), "");
    EXPECT_FALSE(listing_line_pending(run));
    EXPECT_TRUE(reported().empty());
}

}  // namespace
