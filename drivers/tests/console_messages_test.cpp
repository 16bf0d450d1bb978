// The message line headers of the console drivers.
#include "console_messages.h"

#include <gtest/gtest.h>

namespace {

// Checks how a message's kind, tool, number, file and line become the header before its text, one
// table row per form, and that the update callback returns 0. Files are shown relative to the
// folder given as cwd: /work/src/main.c becomes src/main.c, and /elsewhere/b.asm becomes
// ../elsewhere/b.asm.
TEST(ConsoleMessages, HeaderFormByKindAndTool)
{
    const char* cwd = "/work";
    // A number or line of -1 is left out, while 0 is printed, as in P:0 and a.c(0). Tool L, in
    // either case, drops the line even when it is 9. Internal error 2 of tool A drops file and
    // line, but number 3 keeps both.
    const struct {
        MsgType kind;
        const char* tool;
        int number;
        const char* file;
        long line;
        const char* expected;
    } cases[] = {
        {MSG_ERROR, "C", 123, "/work/src/main.c", 17, "ERROR(C:123):src/main.c(17):text"},
        {MSG_WARNING, "A", 1, "/work/a.asm", 3, "WARNING(A:1):a.asm(3):text"},
        {MSG_FATAL, "A", 2, "/work/a.asm", -1, "FATAL(A:2):a.asm:text"},
        {MSG_FATAL, "A", -1, "/work/a.asm", -1, "FATAL(A):a.asm:text"},
        {MSG_FATAL, "O", -1, nullptr, -1, "FATAL(O):text"},
        {MSG_WARNING, "C", -1, "/work/a.c", 12, "WARNING(C):a.c(12):text"},
        {MSG_ERROR, "P", 0, "/work/a.c", 0, "ERROR(P:0):a.c(0):text"},
        {MSG_WARNING, "L", 5, "/work/prog.abs", 9, "WARNING(L:5):prog.abs:text"},
        {MSG_ERROR, "l", 5, "/work/prog.abs", 9, "ERROR(l:5):prog.abs:text"},
        {MSG_ERROR, "HEBROM", 202, "/work/x.lib", -1, "ERROR(HEBROM:202):x.lib:text"},
        {MSG_ERROR, "Hebrom", 202, "/work/x.lib", -1, "ERROR(Hebrom:202):x.lib:text"},
        {MSG_INTERNAL, "A", 2, "/work/a.asm", 4, "INTERNAL(A:2):text"},
        {MSG_INTERNAL, "A", 3, "/work/a.asm", 4, "INTERNAL(A:3):a.asm(4):text"},
        {MSG_INTERNAL, "L", 2, "/work/x.abs", 4, "INTERNAL(L:2):x.abs:text"},
        {MSG_ERROR, "A", -1, nullptr, -1, "ERROR(A):text"},
        {MSG_ERROR, "A", 3, "", 2, "ERROR(A:3):(2):text"},
        {MSG_WARNING, "A", 1, "/elsewhere/b.asm", 3, "WARNING(A:1):../elsewhere/b.asm(3):text"},
        {MSG_PLAIN, "A", 1, "/work/a.asm", 3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(format_message_line(c.kind, c.tool, c.number, c.file, c.line, "text", cwd),
                  c.expected);
    }
}

TEST(ConsoleMessages, UpdateNeverStopsATool)
{
    EXPECT_EQ(update(nullptr, -1, -1, -1, 3, 4, -1), 0);
}

}  // namespace
