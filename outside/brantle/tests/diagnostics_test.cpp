// Reading mcpp's diagnostics and choosing what the host hears.
#include "diagnostics.h"

#include <gtest/gtest.h>

namespace {

// Feeds lines of mcpp's diagnostic text through parse_diagnostics and, in every test but the
// first, on through select_diagnostics. The resulting list is flattened to one
// "kind|file|line|text" line per entry, so one string compare checks content and order together.
// Kinds show as numbers: 1 for a warning, 2 for an error, 3 for a fatal error. The two contexts
// differ only in their assembly flag, which tells rules for assembly text from rules for both
// languages.
std::string shown(const std::vector<Diagnostic>& list)
{
    std::string out;
    for (const Diagnostic& d : list)
        out += std::to_string(d.kind) + "|" + d.file + "|" + std::to_string(d.line) + "|" +
               d.text + "\n";
    return out;
}

TEST(BrantleDiagnostics, ReadsEachLine)
{
    const char* text =
        "/abs/a.asm:3: warning: The macro is redefined\n"
        "/abs/inc/d.inc:12: error: #error stop here\n"
        "\n"
        "/abs/a.asm:1: fatal error: More than 256 nesting of #include\n"
        "/odd: name/x.asm:7: error: Division by zero\n"
        "Not an identifier \"1abc\"\n";
    EXPECT_EQ(shown(parse_diagnostics(text)),
              "1|/abs/a.asm|3|The macro is redefined\n"
              "2|/abs/inc/d.inc|12|#error stop here\n"
              "3|/abs/a.asm|1|More than 256 nesting of #include\n"
              "2|/odd: name/x.asm|7|Division by zero\n"
              "2||0|Not an identifier \"1abc\"\n");
}

// Diagnostics that name "/abs/a.asm", mcpp's name for the source, come out under "a.asm", the
// host's.
const DiagnosticContext kAssembly{true, "/abs/a.asm", "a.asm"};
const DiagnosticContext kC{false, "/abs/a.asm", "a.asm"};

TEST(BrantleDiagnostics, ApostropheWarningsOfAssemblyTextAreDropped)
{
    // The drop covers included files too: the warning in i.inc goes along with the one in the
    // source.
    auto all = parse_diagnostics("/abs/a.asm:1: warning: Unterminated character constant 39\n"
                                 "/abs/i.inc:4: warning: Unterminated character constant 39\n"
                                 "/abs/a.asm:6: warning: The macro is redefined\n");
    EXPECT_EQ(shown(select_diagnostics(all, kAssembly)), "1|a.asm|6|The macro is redefined\n");

    // The same words as an error in C text must survive.
    auto c_error = parse_diagnostics(
        "/abs/a.asm:2: error: Unterminated character constant 39, skipped the line\n");
    EXPECT_EQ(shown(select_diagnostics(c_error, kC)),
              "2|a.asm|2|Unterminated character constant 39, skipped the line\n");
}

TEST(BrantleDiagnostics, LineEndNoteIsDropped)
{
    auto all = parse_diagnostics("/abs/a.asm:1: warning: Converted [CR+LF] to [LF]\n");
    EXPECT_TRUE(select_diagnostics(all, kAssembly).empty());
    EXPECT_TRUE(select_diagnostics(all, kC).empty());
}

TEST(BrantleDiagnostics, LineNumbersPastTheLimitOfC90AreNoWarning)
{
    // Severity decides, not wording: the warning for 70000 goes, while the error for 3000000000
    // stays although both say "is out of range".
    auto all = parse_diagnostics(
        "/abs/a.asm:32768: warning: Line number \"32768\" got beyond range\n"
        "/abs/a.asm:40000: warning: Line number \"70000\" is out of range of [1,32767]\n"
        "/abs/a.asm:70001: error: Line number \"3000000000\" is out of range of [1,32767]\n");
    EXPECT_EQ(shown(select_diagnostics(all, kC)),
              "2|a.asm|70001|Line number \"3000000000\" is out of range of [1,32767]\n");
}

TEST(BrantleDiagnostics, JoinedStringInAssemblyTextIsOneError)
{
    // mcpp joins every line after an unterminated string to it and warns for each.
    const char* text =
        "/abs/a.asm:3: warning: Unterminated string literal, catenated to the next line\n"
        "/abs/a.asm:4: warning: Unterminated string literal, catenated to the next line\n"
        "/abs/a.asm:5: warning: Unterminated string literal, catenated to the next line\n"
        "/abs/a.asm:9: warning: Unterminated string literal, catenated to the next line\n";
    EXPECT_EQ(shown(select_diagnostics(parse_diagnostics(text), kAssembly)),
              "2|a.asm|3|Unterminated string literal, catenated to the next line\n"
              "2|a.asm|9|Unterminated string literal, catenated to the next line\n");
}

TEST(BrantleDiagnostics, CommentOpenAtTheEndIsAnError)
{
    auto all = parse_diagnostics(
        "/abs/a.asm:9: warning: End of input with unterminated comment, terminated the comment\n");
    // mcpp only warns here; either context must raise it to an error.
    for (const DiagnosticContext& context : {kAssembly, kC}) {
        SCOPED_TRACE(context.assembly);
        EXPECT_EQ(shown(select_diagnostics(all, context)),
                  "2|a.asm|9|End of input with unterminated comment, terminated the comment\n");
    }
}

TEST(BrantleDiagnostics, OnlyTheFirstLineWithoutPlaceIsKept)
{
    const char* text = "Not an identifier \"1abc\"\nIncorrect option -D1abc=2\n"
                       "MCPP V.2.7.2 (2008/11)\n";
    EXPECT_EQ(shown(select_diagnostics(parse_diagnostics(text), kAssembly)),
              "2|a.asm|0|Not an identifier \"1abc\"\n");
    // The closing count of errors is dropped even when it stands first.
    EXPECT_TRUE(
        select_diagnostics(parse_diagnostics("2 errors in preprocessor.\n"), kC).empty());
}

TEST(BrantleDiagnostics, IncludedFilesKeepMcppsName)
{
    auto all = parse_diagnostics("/abs/inc/d.inc:2: error: Division by zero\n");
    EXPECT_EQ(shown(select_diagnostics(all, kC)), "2|/abs/inc/d.inc|2|Division by zero\n");
}

}  // namespace
