// Finding where mcpp's plain output joins what its marked output keeps apart.
#include "macro_boundaries.h"

#include <gtest/gtest.h>

namespace {

// The boundaries found with the marked text handed over in pieces of `piece` characters.
std::optional<std::vector<std::size_t>> boundaries(std::string_view plain,
                                                    std::string_view marked,
                                                    std::size_t piece = 1000)
{
    MacroBoundaries reader(plain);
    for (std::size_t at = 0; at < marked.size(); at += piece)
        reader.read(marked.substr(at, piece));
    return reader.finish();
}

// mcpp's two outputs of "#define NEG(x) (-x)" then "i = NEG(-a); j = NEG( - a );".
constexpr std::string_view kPlain =
    "#line 1 \"/src/t.c\"\n"
    "\n"
    "i =  (--a) ; j =  (- - a) ;\n";
constexpr std::string_view kMarked =
    "/*m__STDC__*/\n"
    "#line 1 \"/src/t.c\"\n"
    "/*mNEG 1:9-1:20*/\n"
    "i = /*<NEG 2:5-2:12*//*!NEG:0-0 2:9-2:11*/(-/*<NEG:0-0*/-a/*>*/)/*>*/; "
    "j = /*<NEG 2:18-2:29*//*!NEG:0-0 2:22-2:27*/(-/*<NEG:0-0*/- a/*>*/)/*>*/;\n";

TEST(BrantleMacroBoundaries, TheEdgesOfArgumentsThatThePlainTextJoinsAreFound)
{
    std::optional<std::vector<std::size_t>> found = boundaries(kPlain, kMarked);
    ASSERT_TRUE(found);
    // Each argument's edges where the plain text has nothing between: the second minus and
    // the parenthesis after "a" of "(--a)", and that parenthesis of "(- - a)". The edges of
    // the calls and the blank in "- a" have blanks in the plain text too.
    std::vector<std::size_t> expected = {kPlain.find("--") + 1, kPlain.find("a)") + 1,
                                         kPlain.rfind("a)") + 1};
    EXPECT_EQ(*found, expected);
}

TEST(BrantleMacroBoundaries, PiecesMayEndAnywhere)
{
    for (std::size_t piece : {1, 2, 3, 7, 64})
        EXPECT_EQ(boundaries(kPlain, kMarked, piece), boundaries(kPlain, kMarked)) << piece;
}

TEST(BrantleMacroBoundaries, LiteralsAndLineMarkersHoldNoMarks)
{
    // A "/*" inside a string is text; markers of either output may stand anywhere and name
    // files in their own way.
    std::string_view plain = "#line 1 \"t.c\"\ns = \"/*x*/\";\n#line 9 \"t.c\"\nk =  -1 ;\n";
    std::string_view marked = "#line 1 \"/src/t.c\"\ns = \"/*x*/\";\n\n#line 9 \"/src/t.c\"\n"
                              "k = /*<M 9:5-9:6*/-1/*>*/;\n";
    EXPECT_EQ(boundaries(plain, marked), std::vector<std::size_t>{});
}

TEST(BrantleMacroBoundaries, OutputsOfDifferentTextGiveNothing)
{
    // mcpp's marked run writes some stringized arguments twice; a source that changed between
    // the runs, or a run cut short, differs as well.
    EXPECT_FALSE(boundaries("check(\"1\");\n", "check(/*<T:0-0*/1/*>*/\"1\");\n"));
    EXPECT_FALSE(boundaries("a = 1;\nb = 2;\n", "a = 1;\n"));
    EXPECT_FALSE(boundaries("a = 1;\n", "a = 1;\nb = 2;\n"));
    EXPECT_FALSE(boundaries("a = 1;\n", "a = /*<M unclosed\n1;\n"));
}

}  // namespace
