// The listing of data directives: items under their addresses, the source text beside the
// first, and the calls that do not fit a data line.
#include <gtest/gtest.h>

#include "asm_test_support.h"
#include "listing_fixture.h"
#include "scan/tokens.h"

namespace {

class ListingData : public ListingFixture {};

TEST_F(ListingData, InconsistentCallsReportAndWriteNothing)
{
    const uint8_t byte[] = {0x01};
    list_data_items(run, T_DB);  // no items
    EXPECT_EQ(reported(), (std::vector<int>{300}));
    run.diagnostics.output.clear();
    add_data_item(run, 0, byte);
    list_data_items(run, T_DBIT);  // not a data directive with values
    EXPECT_EQ(reported(), (std::vector<int>{300}));
    EXPECT_EQ(written(), "");
}

TEST_F(ListingData, ItemsKeepEightBytesAtMost)
{
    const uint8_t bytes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    run.line_number = 12;
    collect_line_text(run, true);
    add_data_item(run, 0x40, bytes);
    add_data_item(run, 0x48, bytes);
    list_data_items(run, T_DDW);
    EXPECT_EQ(written(), "00000040  0102030405060708           12     \n00000048  0102030405060708\n");
}

// Assembles with a listing and returns it behind its title line.
std::string listing_body(AsmTestRun& test, const std::string& source)
{
    std::string path = test.path("a.lst");
    test.assemble(source, [&](AsmFileSetStruct& r) {
        r.listFile = path.c_str();
        r.listingFlags = 1u << 2;
    });
    std::string listing = test.read_text("a.lst");
    return listing.substr(listing.find('\n') + 1);
}

TEST(ListingDataLines, ALineBrokenOffLeavesNoItemsBehind)
{
    // The first item of the broken line was encoded before the error; the next data line
    // lists only its own.
    AsmTestRun test;
    EXPECT_EQ(listing_body(test, " CODESEG\n DB 1, 2 +\n DB 3\n ENDS\n END\n"),
              "                              1      CODESEG\n"
              "                              2      DB 1, 2 +\n"
              "Error 100 in " + test.path("a.asm") + " 2: Syntax error\n"
              "00000001  03                  3      DB 3\n"
              "                              4      ENDS\n"
              "                              5      END\n");
}

TEST(ListingDataLines, ALongListIsOneLineOfTextAndEveryItem)
{
    // 300 items: the source text is cut where the data text is full, never split into
    // continuation lines, and every item is listed.
    std::string values = "0";
    for (int i = 1; i < 300; ++i)
        values += ", " + std::to_string(i % 10);
    AsmTestRun test;
    std::string body = listing_body(test, " CODESEG\n DB " + values + "\n ENDS\n END\n");
    std::size_t first = body.find('\n') + 1;
    std::string line2 = body.substr(first, body.find('\n', first) - first);
    std::string text = " DB " + values;
    EXPECT_EQ(line2.substr(0, 36), "00000000  00                  2     ");
    EXPECT_LT(line2.size() - 36, 456u);
    EXPECT_EQ(line2.substr(36), text.substr(0, line2.size() - 36));
    EXPECT_NE(body.find("\n0000012B  09\n                              3      ENDS\n"), std::string::npos) << body;
}

}  // namespace
