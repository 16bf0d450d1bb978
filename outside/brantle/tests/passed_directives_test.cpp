// Finding the directive lines mcpp passed through, from its warnings and in its output.
#include "passed_directives.h"

#include <gtest/gtest.h>

namespace {

TEST(BrantlePassedDirectives, OnlyTheWarningsForPassedLinesCount)
{
    // Only the first and last entries qualify: a passed line needs the warning kind, a file to
    // place it in, and the unknown-directive text with nothing after the quoted name, which rules
    // out the skipped block.
    const std::vector<Diagnostic> diagnostics = {
        {MSG_WARNING, "/s/a.asm", 2, "Unknown #directive \"foo\""},
        {MSG_ERROR, "/s/a.c", 3, "Unknown #directive \"bar\""},  // C text: not passed
        {MSG_WARNING, "/s/a.asm", 4, "Unknown #directive \"baz\" (in skipped block)"},
        {MSG_WARNING, "/s/a.asm", 5, "The macro is redefined"},
        {MSG_WARNING, "", 0, "Unknown #directive \"nowhere\""},
        {MSG_WARNING, "/s/i.inc", 6, "Unknown #directive \"warning\""},
    };
    std::vector<PassedDirective> passed = passed_directives(diagnostics);
    // An assertion, not an expectation, because the indexing below would run past the end of a
    // shorter list.
    ASSERT_EQ(passed.size(), 2u);
    EXPECT_EQ(passed[0].name, "foo");
    EXPECT_EQ(passed[0].file, "/s/a.asm");
    EXPECT_EQ(passed[0].line, 2);
    EXPECT_EQ(passed[1].name, "warning");
    EXPECT_EQ(passed[1].file, "/s/i.inc");
    EXPECT_EQ(passed[1].line, 6);
}

TEST(BrantlePassedDirectives, RecognisesTheDirectiveLine)
{
    const PassedDirective foo{"foo", "/s/a.asm", 1};
    // Blanks and tabs may surround the '#', but it must be the first other character, so "; #foo"
    // fails. The name must match whole: "#food" and "#fo" fail, while the parenthesis in "foo(1)"
    // ends the name.
    const struct {
        const char* text;
        bool is_it;
    } cases[] = {
        {"#foo", true},
        {"#foo bar", true},
        {"  #\tfoo(1)", true},
        {"        #foo", true},  // mcpp turns a comment before it into blanks
        {"#food", false},
        {"#fo", false},
        {"#bar foo", false},
        {"foo", false},
        {"; #foo", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(is_directive_line(c.text, foo), c.is_it);
    }
}

}  // namespace
