// The guard lines put in front of "#line" directives before mcpp reads a source.
#include "line_directive_guard.h"

#include <gtest/gtest.h>

namespace {

// Checks the text handed to mcpp in place of a source: a first line naming the source, then two
// guard lines ahead of each numbered "#line" directive, with all other text, line ends included,
// unchanged. The two recognisers used around that step are tested on their own afterwards.
TEST(BrantleLineDirectiveGuard, GuardsEveryNumberedDirective)
{
    const struct {
        const char* name;
        const char* source;
        const char* guarded;  // after the first line naming the source
    } cases[] = {
        {"a directive with a file", "A\n#line 7 \"h.h\"\nB\n",
         "A\n#line 6\n#pragma __brantle_place\n#line 7 \"h.h\"\nB\n"},
        {"a file name with a backslash, then CR LF", "#line 1 \"c:\\\\a.c\"\r\n",
         "#line 2\n#pragma __brantle_place\n#line 1 \"c:\\\\a.c\"\r\n"},
        {"blanks, no file, line 1 and CR LF", "  #  line\t1\r\n",
         "#line 2\n#pragma __brantle_place\n  #  line\t1\r\n"},
        {"\"#\" as a trigraph", " ?\?=line 9 \"h.h\"\n",
         "#line 8\n#pragma __brantle_place\n ?\?=line 9 \"h.h\"\n"},
        {"not a numbered directive", "#line X\n#lines 3\n// #line 4\nint line 5;\n?\?line 6\n",
         "#line X\n#lines 3\n// #line 4\nint line 5;\n?\?line 6\n"},
        {"no line end at the end", "#line 3", "#line 2\n#pragma __brantle_place\n#line 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(guard_line_directives(c.source, "dir/s.c"),
                  std::string("#line 1 \"dir/s.c\"\n") + c.guarded);
    }
}

TEST(BrantleLineDirectiveGuard, FindsDirectivesAndItsPragma)
{
    EXPECT_TRUE(has_line_directives("int a;\n# line 12 \"x.c\"\n"));
    EXPECT_TRUE(has_line_directives("int a;\n?\?=line 12\n"));
    // Neither a "#line" without a number nor the word inside an include's file name counts.
    EXPECT_FALSE(has_line_directives("int a;\n#line\n#include \"line.h\"\n"));
    EXPECT_TRUE(is_place_pragma("#pragma __brantle_place"));
    // The whole word must match, not just its beginning.
    EXPECT_FALSE(is_place_pragma("#pragma __brantle_placed"));
    EXPECT_FALSE(is_place_pragma(" #pragma __brantle_place"));  // a macro's text
    EXPECT_FALSE(is_place_pragma("#pragma other"));
}

}  // namespace
