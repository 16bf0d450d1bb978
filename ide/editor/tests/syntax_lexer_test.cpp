/*
 * Each test runs the colouring inside a real view. Open writes the text to a scratch file, loads
 * it into a document and puts a CSampleView on it; ColourTo then asks the widget to colour from
 * the start, and StyleAt reads the resulting style bytes back. Open has to come first, because
 * both helpers send their messages through the view it creates. Between them the tests cover a
 * whole C source, edits that change the state at the end of a line, and an assembly source that
 * stays plain. The last test needs no view and checks byte offsets against character indexes.
 */
#include "syntax_lexer.h"

#include <gtest/gtest.h>

#include "fake_editor_host.h"
#include "sample_view.h"
#include "scratch_dir.h"
#include "syntax_colouring.h"

namespace {

using Sci = QsciScintillaBase;

struct LexerTest : testing::Test {
    CSampleView& Open(const std::string& name, std::string_view text)
    {
        CSampleDoc& document = host.MakeDocument();
        EXPECT_TRUE(document.OnOpenDocument(dir.write_text(name, text)));
        // A second Open in one test replaces the view, so a reference returned earlier is no
        // longer valid.
        view = std::make_unique<CSampleView>(document, nullptr);
        return *view;
    }
    // The style at byte `column` of line `line`.
    int StyleAt(int line, long column) const
    {
        const long start =
            view->SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
        return int(
            view->SendScintilla(Sci::SCI_GETSTYLEAT, static_cast<unsigned long>(start + column)));
    }
    // Colours as the widget asks when only the lines up to `line` need drawing.
    void ColourTo(int line) const
    {
        // This position lies before the line's end characters, so the request itself never reaches
        // the next line.
        const long end =
            view->SendScintilla(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
        view->SendScintilla(Sci::SCI_COLOURISE, 0L, end);
    }

    // Members are destroyed in reverse order: the view goes before the host that made its
    // document, and the directory goes last.
    ScratchDir dir;
    FakeEditorHost host;
    std::unique_ptr<CSampleView> view;
};

// The lines of the text core's colouring cases, one after the other so that each starts in the
// state its case starts in, and a line with a two-byte character before a keyword.
constexpr std::string_view kFixture =
    "int x = 1.5e+10; // c\n"
    "  #define MAX 0x1F /* hi */ y\n"
    "a /* x\n"
    "y */ b\n"
    "x = 1; // c \\\n"
    "int y;\n"
    "\"a\\\"b\" c\n"
    "c = 'x';\n"
    "INT While interrupt _at_\n"
    "\xC3\xA9 int\n"
    "/**/ int\n";

TEST_F(LexerTest, ACSourceCarriesTheColouringsStyles)
{
    Open("main.c", kFixture);
    ColourTo(view->GetLineCount() - 1);
    const struct { int line; long column; int style; } kStyles[] = {
        {0, 0, kColourKeyword}, {0, 3, kColourNormalText}, {0, 8, kColourNumber},
        {0, 12, kColourNormalText}, {0, 13, kColourNumber}, {0, 15, kColourNormalText},
        {0, 17, kColourComment}, {0, 20, kColourComment}, {0, 21, kColourNormalText},
        {1, 0, kColourNormalText}, {1, 2, kColourPreprocessor}, {1, 14, kColourPreprocessor},
        {1, 19, kColourComment}, {1, 26, kColourComment}, {1, 28, kColourPreprocessor},
        {2, 0, kColourNormalText}, {2, 2, kColourComment}, {2, 5, kColourComment},
        {3, 0, kColourComment}, {3, 3, kColourComment}, {3, 5, kColourNormalText},
        {4, 4, kColourNumber}, {4, 7, kColourComment}, {5, 0, kColourComment},
        {6, 0, kColourString}, {6, 5, kColourString}, {6, 7, kColourNormalText},
        {7, 4, kColourString}, {7, 7, kColourNormalText},
        {8, 0, kColourNormalText}, {8, 4, kColourNormalText}, {8, 10, kColourKeyword},
        {8, 20, kColourKeyword},
        {9, 0, kColourNormalText}, {9, 3, kColourKeyword}, {9, 5, kColourKeyword},
        {10, 0, kColourComment}, {10, 3, kColourComment}, {10, 5, kColourKeyword},
    };
    for (const auto& c : kStyles) {
        SCOPED_TRACE(testing::Message() << "line " << c.line << " column " << c.column);
        EXPECT_EQ(StyleAt(c.line, c.column), c.style);
    }
}

TEST_F(LexerTest, AChangedEndStateColoursTheFollowingLines)
{
    Open("main.c", "/* a */\nint x;\nint y;\n");
    ColourTo(2);
    EXPECT_EQ(StyleAt(1, 0), kColourKeyword);

    // The "*/" goes; the widget asks only for the edited line.
    view->SendScintilla(Sci::SCI_DELETERANGE, 5UL, 2L);
    ColourTo(0);
    EXPECT_EQ(StyleAt(1, 0), kColourComment);
    EXPECT_EQ(StyleAt(2, 0), kColourComment);

    view->SendScintilla(Sci::SCI_INSERTTEXT, 5UL, "*/");
    ColourTo(0);
    EXPECT_EQ(StyleAt(1, 0), kColourKeyword);
    EXPECT_EQ(StyleAt(2, 4), kColourNormalText);
}

TEST_F(LexerTest, AnAssemblySourceIsNotColoured)
{
    // The text holds a keyword, an open comment, a hex number and a string, each of which would
    // show if the C rules were applied.
    Open("start.asm", "; int /* x\n  mov r0, #0x10 \"s\"\n");
    ColourTo(1);
    const long length = view->SendScintilla(Sci::SCI_GETLENGTH);
    for (long at = 0; at < length; ++at)
        EXPECT_EQ(view->SendScintilla(Sci::SCI_GETSTYLEAT, static_cast<unsigned long>(at)),
                  kColourNormalText)
            << at;
}

TEST(Utf8Offsets, CountCharactersAsQStringDoes)
{
    // The characters take 1, 2, 3, 4 and 1 bytes, 11 in all. The four-byte one counts as two
    // UTF-16 units, so "z" has index 5 and byte offset 10.
    const QByteArray line("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z");
    EXPECT_EQ(utf8_offset_of_index(line, 0), 0);
    EXPECT_EQ(utf8_offset_of_index(line, 2), 3);
    EXPECT_EQ(utf8_offset_of_index(line, 3), 6);
    EXPECT_EQ(utf8_offset_of_index(line, 5), 10);   // past the surrogate pair
    // An index past the end gives the length in bytes.
    EXPECT_EQ(utf8_offset_of_index(line, 99), 11);
}

}  // namespace
