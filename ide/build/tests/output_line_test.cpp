// The Build list's line for each kind of message: header forms, 777 for a missing number,
// plain lines without target, names relative to the project directory.
#include "output_line.h"

#include <gtest/gtest.h>

namespace {

TEST(OutputLine, EachMessageForm)
{
    // The kinds 0 and 6 lie outside the named messages and give the bare text, with no header,
    // though a file is still kept as the target.
    const struct {
        MsgType kind;
        const char* tool;
        // Both 0 and -1 count as missing and print as 777.
        int number;
        // Names are shown relative to "/p": a file outside it becomes "../other/y.c", and one that
        // is already relative stays as it is.
        const char* file;
        long line;
        // A null text leaves the header standing with nothing after its last colon.
        const char* text;
        const char* expected;
        const char* target_file;
        // With no file the line is 0, even where -1 or 8 was passed in; with a file, -1 is kept.
        long target_line;
    } cases[] = {
        {MSG_ERROR, "C", 123, "/p/src/main.c", 17, "x", "ERROR(C:123):src/main.c(17):x",
         "/p/src/main.c", 17},
        {MSG_WARNING, "L", 5, "/p/demo.abs", 4, "x", "WARNING(L:5):demo.abs:x", "/p/demo.abs", 4},
        {MSG_ERROR, "HEBROM", 202, "/p/x.lib", -1, "x", "ERROR(HEBROM:202):x.lib:x", "/p/x.lib",
         -1},
        {MSG_INTERNAL, "C", 2, nullptr, -1, "x", "INTERNAL(C:2):x", "", 0},
        {MSG_INTERNAL, "C", 2, "/p/src/main.c", 9, "x", "INTERNAL(C:2):x", "/p/src/main.c", 9},
        {MSG_FATAL, "A", 0, "/p/CObject/main.asm", 3, "x", "FATAL(A:777):CObject/main.asm(3):x",
         "/p/CObject/main.asm", 3},
        {MSG_ERROR, "PALLORY", -1, "/p/a.abs", -1, "x", "ERROR(PALLORY:777):a.abs:x",
         "/p/a.abs", -1},
        {MSG_ERROR, "C", 9, "/other/y.c", 1, "x", "ERROR(C:9):../other/y.c(1):x", "/other/y.c", 1},
        {MSG_ERROR, "C", 9, "src/main.c", 1, "x", "ERROR(C:9):src/main.c(1):x", "src/main.c", 1},
        {MSG_PLAIN, "", 0, "/p/src/main.c", 5, "...", "src/main.c...", "", 0},
        {MSG_PLAIN, nullptr, 0, nullptr, 0, "Build project...", "Build project...", "", 0},
        {static_cast<MsgType>(0), "ECPP2C", 4, "/p/a.cpp", 8, "odd", "odd", "/p/a.cpp", 8},
        {static_cast<MsgType>(6), "ECPP2C", 4, nullptr, 8, "odd", "odd", "", 0},
        {MSG_WARNING, "C", 1, "/p/a.c", 2, nullptr, "WARNING(C:1):a.c(2):", "/p/a.c", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        OutputLine out =
            format_output_line(c.kind, c.tool, c.number, c.file, c.line, c.text, "/p");
        EXPECT_EQ(out.Text, c.expected);
        EXPECT_EQ(out.File, c.target_file);
        EXPECT_EQ(out.Line, c.target_line);
    }
}

}  // namespace
