// Messages reach the host as (kind, "HEBROM", number, library, -1, text); warnings and
// errors are counted, fatal messages are not, and a fatal stop unwinds.
#include "messages.h"

#include <gtest/gtest.h>

#include "librarian_fixture.h"

namespace librarian {

namespace {

// Drives a Reporter directly and compares what the host callbacks received with what it counted.
// HostCapture is made first, and the callbacks passed to the Reporter fill its message list, which
// is read back after the calls. One test walks a table of messages, one takes the throwing fatal
// path, and one runs with no callbacks at all, where the counts are the only trace left.
TEST(Messages, KindsTextsAndCounting)
{
    HostCapture host;
    Reporter report(capture_msg_out, capture_update, "my.lib");
    const struct {
        LibMessage number;
        const char* argument;
        MsgType kind;
        const char* text;
    } cases[] = {
        {LIBMSG_MODULE_IN_LIBRARY, "a.obj", MSG_ERROR, "Module a.obj already in Library"},
        {LIBMSG_CANNOT_OPEN, "x.obj", MSG_FATAL, "Fatal HEBROM Error: Can not open file x.obj"},
        {LIBMSG_NO_PUBLICS, "M", MSG_WARNING, "There are no public variables in module M"},
        {LIBMSG_DIFFERENT_VERSIONS, "", MSG_ERROR,
         "Different versions of Library and Object files"},
        {static_cast<LibMessage>(999), "", MSG_ERROR, "Unrecognized ERROR"},
    };
    for (const auto& c : cases)
        report.report(c.number, c.argument);
    // A mismatch ends the test here, because the loop below indexes host.messages by table row.
    ASSERT_EQ(host.messages.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].text);
        const CapturedMessage& m = host.messages[i];
        EXPECT_EQ(m.kind, cases[i].kind);
        EXPECT_EQ(m.tool, "HEBROM");
        EXPECT_EQ(m.number, cases[i].number);
        EXPECT_EQ(m.file, "my.lib");
        EXPECT_EQ(m.line, -1);
        EXPECT_EQ(m.text, cases[i].text);
    }
    EXPECT_EQ(report.errors(), 3u);  // the fatal message is not counted
    EXPECT_EQ(report.warnings(), 1u);
    // Errors outrank warnings: three errors and one warning give the error result.
    EXPECT_EQ(report.result(), EXIT_ERRORS);
}

TEST(Messages, FatalStopReportsThenUnwinds)
{
    HostCapture host;
    Reporter report(capture_msg_out, capture_update, "my.lib");
    EXPECT_THROW(report.fatal(LIBMSG_USER_BREAK), LibFatalStop);
    EXPECT_EQ(host.numbers(), std::vector<int>{LIBMSG_USER_BREAK});
    // Unlike the fatal row sent through report() above, a stop through fatal() leaves one error
    // counted.
    EXPECT_EQ(report.errors(), 1u);
}

TEST(Messages, MissingCallbacksAreSkipped)
{
    Reporter report(nullptr, nullptr, nullptr);
    report.report(LIBMSG_NO_PUBLICS, "M");
    report.progress_start();
    // With no update callback there is nobody to ask for a stop, so the answer is false.
    EXPECT_FALSE(report.progress_asks_stop("a.obj", 7));
    EXPECT_EQ(report.result(), EXIT_WARNINGS);
}

}  // namespace

}  // namespace librarian
