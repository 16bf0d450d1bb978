// mcpp's output turned into the .i text both readers accept.
#include "line_rewriter.h"

#include <gtest/gtest.h>

namespace {

TEST(BrantleLineRewriter, WritesOneMarkerPerChangeOfPlace)
{
    const struct {
        const char* name;
        const char* mcpp;
        const char* expected;
    } cases[] = {
        {"the first line names the source as the host named it",
         "#line 1 \"/abs/prog.asm\"\nNOP\n",
         "#line 1 \"prog.asm\"\nNOP\n"},
        {"an include and the way back; markers in a row collapse",
         "#line 1 \"/abs/prog.asm\"\n; head\n#line 2 \"/abs/prog.asm\"\n#line 1 \"/abs/inc/d.inc\" 1\n"
         "X EQU 1\n#line 3 \"/abs/prog.asm\" 2\n#line 4 \"/abs/prog.asm\"\nNOP\n",
         "#line 1 \"prog.asm\"\n; head\n#line 1 \"/abs/inc/d.inc\"\nX EQU 1\n"
         "#line 4 \"prog.asm\"\nNOP\n"},
        {"a marker that repeats the place reached is left out",
         "#line 1 \"/abs/a.asm\"\nA\nB\n#line 3 \"/abs/a.asm\"\nC\n",
         "#line 1 \"prog.asm\"\nA\nB\nC\n"},
        {"a line jump",
         "#line 1 \"/abs/a.asm\"\nA\n#line 20 \"/abs/a.asm\"\nB\n",
         "#line 1 \"prog.asm\"\nA\n#line 20 \"prog.asm\"\nB\n"},
        {"a source that begins with an include keeps its own first line",
         "#line 1 \"/abs/a.asm\"\n#line 1 \"/abs/i.inc\" 1\nI\n#line 2 \"/abs/a.asm\" 2\nA\n",
         "#line 1 \"prog.asm\"\n#line 1 \"/abs/i.inc\"\nI\n#line 2 \"prog.asm\"\nA\n"},
        {"older markers and markers without a file name",
         "# 1 \"/abs/a.asm\"\nA\n# 7 \"/abs/i.inc\" 1\nI\n#line 9\nJ\n",
         "#line 1 \"prog.asm\"\nA\n#line 7 \"/abs/i.inc\"\nI\n#line 9 \"/abs/i.inc\"\nJ\n"},
        {"no output at all still gives the first line", "", "#line 1 \"prog.asm\"\n"},
        {"a last line without its line end", "#line 1 \"/abs/a.asm\"\nEND",
         "#line 1 \"prog.asm\"\nEND\n"},
        {"a marker with nothing behind it is dropped",
         "#line 1 \"/abs/a.asm\"\nA\n#line 30 \"/abs/a.asm\"\n",
         "#line 1 \"prog.asm\"\nA\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rewrite_output(c.mcpp, "prog.asm", true).text, c.expected);
    }
}

TEST(BrantleLineRewriter, FilesBesideTheirIncluderGetTheirFullPath)
{
    // mcpp names a file found beside its includer relative to the includer's folder.
    const char* mcpp =
        "#line 1 \"/d/sub/n.asm\"\n#line 1 \"x/b.inc\" 1\nB\n#line 2 \"x/b.inc\"\n"
        "#line 1 \"c.inc\" 1\nC\n#line 3 \"x/b.inc\" 2\n#line 1 \"y/d.inc\" 1\nD\n"
        "#line 2 \"y/d.inc\"\n#line 1 \"../c.inc\" 1\nC\n#line 3 \"y/d.inc\" 2\n"
        "#line 4 \"x/b.inc\" 2\nB2\n#line 2 \"/d/sub/n.asm\" 2\nMAIN\n";
    RewrittenOutput output = rewrite_output(mcpp, "sub/n.asm", true);
    EXPECT_EQ(output.text,
              "#line 1 \"sub/n.asm\"\n#line 1 \"/d/sub/x/b.inc\"\nB\n"
              "#line 1 \"/d/sub/x/c.inc\"\nC\n#line 1 \"/d/sub/x/y/d.inc\"\nD\n"
              "#line 1 \"/d/sub/x/c.inc\"\nC\n#line 4 \"/d/sub/x/b.inc\"\nB2\n"
              "#line 2 \"sub/n.asm\"\nMAIN\n");
    // Each file included, once, by its full path, for what is checked in them afterwards.
    EXPECT_EQ(output.files_entered,
              (std::vector<std::string>{"/d/sub/x/b.inc", "/d/sub/x/c.inc", "/d/sub/x/y/d.inc"}));

    // A file that includes itself has the same name on every level.
    const char* recursive = "#line 1 \"/d/a.asm\"\n#line 1 \"s.inc\" 1\n#line 1 \"s.inc\" 1\nX\n"
                            "#line 2 \"s.inc\" 2\nY\n#line 2 \"/d/a.asm\" 2\nA\n";
    EXPECT_EQ(rewrite_output(recursive, "a.asm", true).text,
              "#line 1 \"a.asm\"\n#line 1 \"/d/s.inc\"\nX\nY\n#line 2 \"a.asm\"\nA\n");
}

// A "#line" directive's file is written as the directive names it, wherever mcpp read the
// source and whatever the line; files included later are still found beside the file read.
// Only mcpp's flags make a marker an include or the way back from one.
TEST(BrantleLineRewriter, FilesNamedByLineDirectivesKeepTheirNames)
{
    const char* guarded =
        "#line 1 \"/tmp/b/s.c\"\n#line 2 \"sub/s.c\"\n#pragma __brantle_place\n"
        "#line 1 \"named.c\"\nA\n#line 1 \"/d/sub/inc.h\" 1\nH\n#line 2 \"named.c\" 2\nB\n"
        "#line 1 \"x.inc\" 1\nX\n#line 3 \"named.c\" 2\n"
        "#line 6 \"named.c\"\n#pragma __brantle_place\n#line 7 \"dir/other.c\"\nC\n"
        "#line 19 \"dir/other.c\"\n#pragma __brantle_place\n#line 20 \"dir/other.c\"\nD\n";
    EXPECT_EQ(rewrite_output(guarded, "sub/s.c", false, {}, "sub/s.c").text,
              "#line 1 \"sub/s.c\"\n#line 1 \"named.c\"\nA\n#line 1 \"/d/sub/inc.h\"\nH\n"
              "#line 2 \"named.c\"\nB\n#line 1 \"/tmp/b/x.inc\"\nX\n"
              "#line 7 \"dir/other.c\"\nC\n#line 20 \"dir/other.c\"\nD\n");

    // A directive at line 1 whose name a macro gives (`#line 1 __FILE__`, `#line 1 NAME`) or
    // that gives none: mcpp's marker names the source by the name the copy's first line gave
    // it, or the macro's file, never a file of the folder mcpp read the copy in.
    const char* unspelled =
        "#line 1 \"/tmp/b/s.c\"\n#line 2 \"sub/s.c\"\n#pragma __brantle_place\n"
        "#line 1 \"sub/s.c\"\nA\n#line 3 \"sub/s.c\"\nB\n#line 1 \"/d/sub/inc.h\" 1\nH\n"
        "#line 4 \"sub/s.c\" 2\n#pragma __brantle_place\n#line 1 \"q.c\"\nC\n";
    EXPECT_EQ(rewrite_output(unspelled, "sub/s.c", false, {}, "sub/s.c").text,
              "#line 1 \"sub/s.c\"\nA\n#line 3 \"sub/s.c\"\nB\n#line 1 \"/d/sub/inc.h\"\nH\n"
              "#line 1 \"q.c\"\nC\n");

    // Read without the guard, a directive renames the source just as well, at line 1 too.
    const char* plain = "#line 1 \"/d/s.c\"\nA\n#line 7 \"dir/other.c\"\nB\n#line 1 \"h.c\"\nC\n";
    EXPECT_EQ(rewrite_output(plain, "s.c", false).text,
              "#line 1 \"s.c\"\nA\n#line 7 \"dir/other.c\"\nB\n#line 1 \"h.c\"\nC\n");
}

TEST(BrantleLineRewriter, RemembersMcppsNameForTheSource)
{
    EXPECT_EQ(rewrite_output("#line 1 \"/abs/a.asm\"\n", "a.asm", true).mcpp_main_name,
              "/abs/a.asm");
    EXPECT_EQ(rewrite_output("A\n", "a.asm", true).mcpp_main_name, "");
}

TEST(BrantleLineRewriter, PragmaLinesOfAssemblyTextBecomeEmpty)
{
    // mcpp writes a pragma line with its "#" first; text that a macro begins with "#" has a
    // blank in front of it and stays text.
    const char* mcpp = "#line 1 \"/abs/a\"\nA\n#pragma once\n #pragma x\nB\n#pragmatic\n";
    // The empty line keeps B on its own line number.
    EXPECT_EQ(rewrite_output(mcpp, "a", true).text,
              "#line 1 \"a\"\nA\n\n #pragma x\nB\n#pragmatic\n");
    // The C compiler skips them itself.
    EXPECT_EQ(rewrite_output(mcpp, "a", false).text,
              "#line 1 \"a\"\nA\n#pragma once\n #pragma x\nB\n#pragmatic\n");
}

// A line of text that looks like a marker (macro replacement made it) is no marker: it moves
// no later line and names no file.
TEST(BrantleLineRewriter, TextThatLooksLikeAMarkerStaysText)
{
    const char* mcpp = "#line 1 \"/abs/a.c\"\nA\n #line 300 \"evil.c\"\nB\n"
                       " # line 400 \"evil2.c\"\nC\n  #line 9\nD\n";
    EXPECT_EQ(rewrite_output(mcpp, "a.c", false).text,
              "#line 1 \"a.c\"\nA\n #line 300 \"evil.c\"\nB\n # line 400 \"evil2.c\"\nC\n"
              "  #line 9\nD\n");
}

TEST(BrantleLineRewriter, PassedDirectivesStandOnTheirOwnLines)
{
    // mcpp writes a directive it passes through as it reads it, outside its own numbering;
    // its warnings say where each one stands.
    const struct {
        const char* name;
        const char* mcpp;
        std::vector<PassedDirective> passed;
        const char* expected;
    } cases[] = {
        {"the empty stand-in that follows it is left out",
         "#line 1 \"/abs/a.asm\"\nA1\n#foo bar\n\nA3\n", {{"foo", "/abs/a.asm", 2}},
         "#line 1 \"a.asm\"\nA1\n#foo bar\nA3\n"},
        {"written ahead of the marker for the lines skipped before it",
         "#line 1 \"/abs/a.asm\"\nA1\n#foo\n#line 6 \"/abs/a.asm\"\nA6\n",
         {{"foo", "/abs/a.asm", 5}},
         "#line 1 \"a.asm\"\nA1\n#line 5 \"a.asm\"\n#foo\nA6\n"},
        // The next two have the same output; only the warnings tell them apart.
        {"two directives with a definition between them",
         "#line 1 \"/abs/a.asm\"\nA1\n#foo\n#bar\n\n\n\nA5\n",
         {{"foo", "/abs/a.asm", 2}, {"bar", "/abs/a.asm", 4}},
         "#line 1 \"a.asm\"\nA1\n#foo\n#line 4 \"a.asm\"\n#bar\nA5\n"},
        {"two directives with a definition behind them",
         "#line 1 \"/abs/a.asm\"\nA1\n#foo\n#bar\n\n\n\nA5\n",
         {{"foo", "/abs/a.asm", 2}, {"bar", "/abs/a.asm", 3}},
         "#line 1 \"a.asm\"\nA1\n#foo\n#bar\n\nA5\n"},
        {"the first line of a file named relative to its includer",
         "#line 1 \"/abs/a.asm\"\nA1\n#line 2 \"/abs/a.asm\"\n#line 1 \"i.inc\" 1\n#foo\n\nI2\n"
         "#line 3 \"/abs/a.asm\" 2\nA3\n",
         {{"foo", "/abs/i.inc", 1}},
         "#line 1 \"a.asm\"\nA1\n#line 1 \"/abs/i.inc\"\n#foo\nI2\n#line 3 \"a.asm\"\nA3\n"},
        {"a '#' line that no warning names is ordinary text (a macro began it)",
         "#line 1 \"/abs/a.asm\"\n\n # foo\nA3\n", {},
         "#line 1 \"a.asm\"\n\n # foo\nA3\n"},
        {"a warning for another name or another file does not take the line",
         "#line 1 \"/abs/a.asm\"\nA1\n#foo\n\n#bar\n\nA5\n",
         {{"food", "/abs/a.asm", 2}, {"bar", "/abs/b.asm", 4}},
         "#line 1 \"a.asm\"\nA1\n#foo\n\n#bar\n\nA5\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rewrite_output(c.mcpp, "a.asm", true, c.passed).text, c.expected);
    }
}

TEST(BrantleLineRewriter, ReadsLineMarkers)
{
    const struct {
        const char* text;
        bool is_marker;
        long line;
        const char* file;
        LineMarker::Flag flag;
    } cases[] = {
        {"#line 12 \"inc.h\"", true, 12, "inc.h", LineMarker::kNoFlag},
        {"# line 3 \"a b.c\"", true, 3, "a b.c", LineMarker::kNoFlag},
        {"#line 1 \"inc.h\" 1", true, 1, "inc.h", LineMarker::kEnter},
        {"#line 4 \"a.c\" 2", true, 4, "a.c", LineMarker::kReturn},
        {"# 5 \"x.c\" 1 3", true, 5, "x.c", LineMarker::kEnter},
        {"#line 8", true, 8, "", LineMarker::kNoFlag},
        {"  # line 3 \"a b.c\"", false, 0, "", LineMarker::kNoFlag},
        {" #line 300 \"evil.c\"", false, 0, "", LineMarker::kNoFlag},
        {"#line", false, 0, "", LineMarker::kNoFlag},
        {"#lines 3 \"x\"", false, 0, "", LineMarker::kNoFlag},
        {"#line x \"a\"", false, 0, "", LineMarker::kNoFlag},
        {"#line 3 a.c", false, 0, "", LineMarker::kNoFlag},
        {"#define A 1", false, 0, "", LineMarker::kNoFlag},
        {"MOV R0,#1", false, 0, "", LineMarker::kNoFlag},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        LineMarker marker;
        ASSERT_EQ(parse_line_marker(c.text, marker), c.is_marker);
        if (c.is_marker) {
            EXPECT_EQ(marker.line, c.line);
            EXPECT_EQ(marker.file, c.file);
            EXPECT_EQ(marker.flag, c.flag);
        }
    }
}

}  // namespace
