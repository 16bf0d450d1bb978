// The message tables and the reporter: texts letter for letter, how each kind reaches the
// host, the kept lines for the map, and the result a run's counts give.
#include "messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_capture.h"
#include "link_fixture.h"

namespace {

// The two tables share numbers but not meanings: 14 is a group segment problem as a warning and a
// doubly defined public as an error. The flag in each row therefore decides which function is
// asked.
TEST(MessageTables, TextsAsTheSystemGivesThem)
{
    const struct {
        bool warning;
        int number;
        // A text may use both arguments, one or none: error 14 quotes both, warning 12 only the
        // first, error 6 neither. An argument left empty still gets its quotes, as warning 10
        // shows by ending in ''.
        const char* arg1;
        const char* arg2;
        const char* text;
    } cases[] = {
        {true, 2, "000120H", "", "Memory space overlap from 000120H"},
        {true, 4, "x", "y", ""},
        {true, 5, "in module 'M'", "", "Branch insruction to odd address in module 'M'"},
        {true, 10, "Not specified OFFSET operator", "", "Not specified OFFSET operator ''"},
        {true, 12, "xac.lib", "", "Cannot find library file 'xac.lib'"},
        {true, 14, "Can not group twice segment", "?CODE", "Can not group twice segment '?CODE'"},
        {true, 15, "f", "LIB1", "Multiple public definition of 'f' in file 'LIB1'"},
        {true, 1, "x", "", ""},  // not in the table
        {false, 1, "", "", "Invalid command line syntax"},
        {false, 5, "Problems in Lib database", "", "Wrong object file format. Problems in Lib database"},
        {false, 6, "", "", "Check sum error"},
        {false, 8, "x", "", ""},
        {false, 14, "main", "START", "Multiple public definition of 'main' in file 'START'"},
        {false, 18, "x", "", ""},  // not in the table
        {false, 19, "Group G can not be located.", "", "Group G can not be located."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + (c.warning ? " warning" : " error"));
        EXPECT_EQ(c.warning ? warning_text(c.number, c.arg1, c.arg2)
                            : error_text(c.number, c.arg1, c.arg2),
                  c.text);
    }
}

// The kind told to the host is separate from whether the run stops: error 2 maps to MSG_ERROR
// here, yet a file that cannot be read reports it and throws LinkFatalStop.
TEST(MessageTables, ErrorsOneAndThreeToSixAreFatalForTheHost)
{
    for (int number = 1; number <= 19; ++number) {
        SCOPED_TRACE(number);
        bool fatal = number == 1 || (number >= 3 && number <= 6);
        EXPECT_EQ(error_kind(number), fatal ? MSG_FATAL : MSG_ERROR);
    }
}

TEST(Reporter, KeepsWarningLinesWithALineFeedAndErrorLinesWithout)
{
    HostCapture host;
    linker::Reporter report(capture_msg_out, "out.abs");
    report.warning(12, "a.lib");
    report.error(16, "'f' in file 'M'");
    // Whole lines are compared, so the two leading blanks and the line feed, present for warnings
    // and absent for errors, are part of what the map relies on.
    EXPECT_EQ(report.kept_messages(),
              (std::vector<std::string>{"  WARNING 12: Cannot find library file 'a.lib'\n",
                                        "  ERROR 16: Unresolved external symbol 'f' in file 'M'"}));
    std::vector<std::pair<MsgType, long>> seen;
    for (const CapturedMessage& m : host.messages)
        seen.emplace_back(m.kind, m.line);
    // The order counts too: the host hears of the warning first because it was reported first.
    EXPECT_EQ(seen, (std::vector<std::pair<MsgType, long>>{{MSG_WARNING, 95}, {MSG_ERROR, 177}}));
    EXPECT_EQ(report.errors(), 1u);
    EXPECT_EQ(report.warnings(), 1u);
}

TEST(Reporter, ResultFollowsTheCounts)
{
    // With no host callback and no output name, the reporter still counts and keeps lines.
    linker::Reporter clean(nullptr, nullptr);
    EXPECT_EQ(clean.result(), EXIT_CLEAN);
    linker::Reporter warned(nullptr, nullptr);
    warned.warning(4);  // an empty text, counted all the same
    EXPECT_EQ(warned.result(), EXIT_WARNINGS);
    // An empty text leaves the prefix and line feed in place, so the kept line is not empty.
    EXPECT_EQ(warned.kept_messages(), std::vector<std::string>{"  WARNING 4: \n"});
    linker::Reporter failed(nullptr, nullptr);
    failed.warning(12);
    failed.error(14);
    // One warning and one error together give EXIT_ERRORS: errors outrank warnings.
    EXPECT_EQ(failed.result(), EXIT_ERRORS);
}

TEST(Reporter, FatalReportsThenStops)
{
    linker::Reporter report(nullptr, nullptr);
    // The throw comes last. The count and the kept line checked below must already be there when
    // the caller catches it.
    EXPECT_THROW(report.fatal(6), LinkFatalStop);
    EXPECT_EQ(report.errors(), 1u);
    EXPECT_EQ(report.kept_messages(), std::vector<std::string>{"  ERROR 6: Check sum error"});
}

TEST(Reporter, LongTextsAreNotCut)
{
    // A fixed text buffer would cut this; every character reaches the host and the map.
    std::string name(400, 'n');
    HostCapture host;
    linker::Reporter report(capture_msg_out, nullptr);
    report.error(2, name);
    EXPECT_EQ(report.kept_messages()[0], "  ERROR 2: Cannot open file '" + name + "'");
    // Stops the test here if nothing arrived, since the next line indexes the first message.
    ASSERT_EQ(host.messages.size(), 1u);
    // The host gets the bare text; the "  ERROR 2: " prefix belongs to the kept line alone.
    EXPECT_EQ(host.messages[0].text, "Cannot open file '" + name + "'");
}

}  // namespace
