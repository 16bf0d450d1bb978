/*
 * Checks the editor view against documents opened from small files: what several views on one
 * document share, how positions are counted, and which keys, colours, fonts and menu entries reach
 * a view. Text, undo history and line flags belong to the document, so a change through one view
 * is read back through another. Settings are changed on the fake host and take effect when
 * UpdateAllViews passes on the hints. The last tests need no view and check font heights and file
 * kinds as plain functions.
 */
#include "sample_view.h"

#include <Qsci/qscicommandset.h>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "brace_navigation.h"
#include "command_ids.h"
#include "event_wait.h"
#include "fake_editor_host.h"
#include "scratch_dir.h"

namespace {

using Sci = QsciScintillaBase;

// The views refer to documents made by the host. They are declared last and so destroyed first,
// while the host is still there.
struct ViewTest : testing::Test {
    CSampleDoc& Open(const std::string& name, std::string_view text)
    {
        CSampleDoc& document = host.MakeDocument();
        // An ASSERT macro returns without a value and cannot be used in a function that returns a
        // reference, so a failed open is reported and the test goes on.
        EXPECT_TRUE(document.OnOpenDocument(dir.write_text(name, text)));
        return document;
    }
    // The list is the sole owner, as the view gets no parent widget. It holds pointers, so
    // references returned earlier stay valid when the list grows.
    CSampleView& ViewOf(CSampleDoc& document)
    {
        views.push_back(std::make_unique<CSampleView>(document, nullptr));
        return *views.back();
    }

    ScratchDir dir;
    FakeEditorHost host;
    std::vector<std::unique_ptr<CSampleView>> views;
};

long style_fore(const CSampleView& view, int style)
{
    return view.SendScintilla(Sci::SCI_STYLEGETFORE, static_cast<unsigned long>(style));
}

TEST_F(ViewTest, PanesShareTextUndoAndLineFlags)
{
    CSampleDoc& document = Open("main.c", "int a;\nint b;\nint c;\nint d;\n");
    CSampleView& first = ViewOf(document);
    CSampleView& second = ViewOf(document);

    // Positions are column first, then line, both counted from 0, so this is the second line.
    first.SetCursorPos({0, 1});
    first.OnToggleBookmark();
    first.SetCursorPos({0, 3});
    first.OnToggleBookmark();
    // GoToLine counts lines from 1, so 3 marks the line with index 2, between the two bookmarks.
    GoToLine(first, 3, true);   // the error mark, through the text-view interface
    EXPECT_EQ(second.GetLineFlags(1), kBookmarkFlag);
    EXPECT_EQ(second.GetLineFlags(2), kErrorMarkFlag);
    // SCI_MARKERGET returns one bit per marker number, so the marker is tested by its shifted bit.
    EXPECT_EQ(second.SendScintilla(Sci::SCI_MARKERGET, 3UL) & (1 << kBookmarkMarker),
              1 << kBookmarkMarker);
    EXPECT_EQ(second.SendScintilla(Sci::SCI_MARKERGET, 2UL) & (1 << kErrorMarker),
              1 << kErrorMarker);

    // Next and previous go round the end of the text.
    second.SetCursorPos({0, 3});
    second.OnNextBookmark(false);
    EXPECT_EQ(second.GetCursorPos().y, 1);
    second.OnNextBookmark(true);
    EXPECT_EQ(second.GetCursorPos().y, 3);
    second.OnClearAllBookmarks();
    EXPECT_EQ(first.GetLineFlags(1), 0u);
    EXPECT_FALSE(first.Commands()->QueryUi(cmd::kNextBookmark)->enabled);
    EXPECT_EQ(first.GetLineFlags(2), kErrorMarkFlag);

    second.SetSelection({0, 0}, {3, 0});
    ASSERT_TRUE(second.ReplaceSelection("long"));
    EXPECT_EQ(first.GetLine(0), "long a;");
    // Undo through the first view takes back the second view's replacement in a single step, as
    // both use one history.
    first.Commands()->Execute(cmd::kEditUndo);
    EXPECT_EQ(second.GetLine(0), "int a;");
}

TEST_F(ViewTest, PositionsCountCharactersNotBytes)
{
    // Four characters in seven bytes: 2, 1, 3 and 1. The "x" is character 1 but byte 2, so mixing
    // up the two counts gives wrong positions below.
    CSampleDoc& document = Open("u.c", "\xC3\xA9x\xE2\x82\xAC;\n");
    CSampleView& view = ViewOf(document);
    // The status pane is updated after drawing, so the view has to be on screen for the position
    // check.
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, kEventWaitLimitMs));
    EXPECT_EQ(view.GetLine(0), QString::fromUtf8("\xC3\xA9x\xE2\x82\xAC;"));
    view.SetSelection({1, 0}, {2, 0});
    TextPosition start, end;
    view.GetSelection(start, end);
    EXPECT_EQ(start, (TextPosition{1, 0}));
    EXPECT_EQ(end, (TextPosition{2, 0}));
    ASSERT_TRUE(view.ReplaceSelection(QString::fromUtf8("\xC3\xBC\xC3\xBC")));
    // Two characters replaced one at column 1, so the cursor is at 3; counted in bytes it would be
    // at 6. The status shows column 4 because it counts from 1.
    EXPECT_EQ(view.GetCursorPos(), (TextPosition{3, 0}));
    // The status follows once the widget has drawn the change.
    deliver_events_until([&] { return host.panes[EditorPane::Position] == "Ln 1, Col 4"; });
    EXPECT_EQ(host.panes[EditorPane::Position], "Ln 1, Col 4");
    EXPECT_EQ(host.panes[EditorPane::Encoding], "UTF-8");
    EXPECT_EQ(view.GetLine(0), QString::fromUtf8("\xC3\xA9\xC3\xBC\xC3\xBC\xE2\x82\xAC;"));

    view.SetCursorPos({0, 0});
    // With nothing selected, the whole two-byte character goes, not its first byte alone.
    view.OnEditDelete();   // Ctrl+Del: the character after the cursor
    EXPECT_EQ(view.GetLine(0), QString::fromUtf8("\xC3\xBC\xC3\xBC\xE2\x82\xAC;"));
    document.Buffer().SetReadOnly(true);
    EXPECT_FALSE(view.ReplaceSelection("x"));
    view.OnEditDelete();
    // Both the replacement and the deletion were refused, which leaves the four characters from
    // before.
    EXPECT_EQ(view.GetLine(0).size(), 4);
}

TEST_F(ViewTest, NewLinesInAPaneFollowTheFile)
{
    CSampleDoc& document = Open("dos.c", "a\r\nb");
    CSampleView& view = ViewOf(document);
    // The new line is typed through the view's own widget, which must use the file's CR LF
    // although the last line has no line end.
    view.SendScintilla(Sci::SCI_DOCUMENTEND);
    view.SendScintilla(Sci::SCI_NEWLINE);
    EXPECT_EQ(document.Buffer().Utf8Text(), "a\r\nb\r\n");
}

TEST_F(ViewTest, OptionsAndSchemeReachEveryViewWithTheHints)
{
    CSampleDoc& document = Open("main.c", "\tint a;\n");
    CSampleView& first = ViewOf(document);
    CSampleView& second = ViewOf(document);
    // Set beforehand so that the check after the update can see the reset clear the last search.
    host.search.last.defined = true;

    host.scheme.SetColor(6, rgb(1, 2, 3));
    host.scheme.SetColor(1, rgb(250, 240, 230));
    host.scheme.SetColor(4, rgb(10, 20, 30));
    LogFont font = host.scheme.GetFont();
    font.lfFaceName = "Monospace";
    font.lfHeight = 24;
    host.scheme.SetFont(font);
    host.options.m_nTabSize = 7;
    document.UpdateAllViews(kHintFont | kHintReset);

    // Point size depends on the screen's resolution, so the expected value is computed with the
    // view's own instead of being written as a number.
    const QFont expected = editor_font(host.scheme.GetFont(), first.logicalDpiY());
    for (CSampleView* view : {&first, &second}) {
        EXPECT_EQ(style_fore(*view, 6), long(rgb(1, 2, 3)));
        EXPECT_EQ(view->SendScintilla(Sci::SCI_STYLEGETBACK, 2UL), long(rgb(250, 240, 230)));
        EXPECT_EQ(view->SendScintilla(Sci::SCI_GETTABWIDTH), 7);
        // Scintilla gives fractional font sizes in hundredths of a point, hence the factor 100.
        EXPECT_EQ(view->SendScintilla(Sci::SCI_STYLEGETSIZEFRACTIONAL, 2UL),
                  long(expected.pointSizeF() * 100));
        char face[64] = {};
        view->SendScintilla(Sci::SCI_STYLEGETFONT, 6UL, face);
        EXPECT_STREQ(face, "Monospace");
    }
    EXPECT_FALSE(host.search.last.defined);

    // A tab width below 1 is taken as 1.
    host.options.m_nTabSize = 0;
    document.UpdateAllViews(kHintReset);
    EXPECT_EQ(second.SendScintilla(Sci::SCI_GETTABWIDTH), 1);
}

// QScintilla binds these keys by default to commands that duplicate, cut, delete, swap or change
// the case of text. Here they must be unbound and must leave the text alone.
TEST_F(ViewTest, ForeignKeysChangeNothing)
{
    // Upper and lower case are both present and both fall within the selection made below, so a
    // case change in either direction would be noticed.
    CSampleDoc& document = Open("main.c", "ABC\ndef\n");
    CSampleView& view = ViewOf(document);
    const struct { Qt::Key key; Qt::KeyboardModifiers modifiers; } kKeys[] = {
        {Qt::Key_D, Qt::ControlModifier}, {Qt::Key_L, Qt::ControlModifier},
        {Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier}, {Qt::Key_T, Qt::ControlModifier},
        {Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier}, {Qt::Key_U, Qt::ControlModifier},
        {Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier},
    };
    for (const auto& c : kKeys) {
        SCOPED_TRACE(QKeySequence(int(c.modifiers) | c.key).toString().toStdString());
        EXPECT_EQ(view.standardCommands()->boundTo(int(c.modifiers) | c.key), nullptr);
        // Selected anew in each round, so that one key's effect on the selection does not
        // influence the next.
        view.SetSelection({1, 0}, {2, 1});
        QTest::keyClick(&view, c.key, c.modifiers);
        EXPECT_EQ(document.Buffer().Utf8Text(), "ABC\ndef\n");
    }
    // Ctrl+Del is left to the program's Delete command.
    EXPECT_EQ(view.standardCommands()->boundTo(int(Qt::CTRL) | Qt::Key_Delete), nullptr);
    // Keys the widget keeps still work.
    view.SetCursorPos({0, 0});
    QTest::keyClick(&view, Qt::Key_X);
    EXPECT_EQ(document.Buffer().Utf8Text(), "xABC\ndef\n");
}

// Returns text and enabled state in menu order. The caller owns the menu that CreateContextMenu
// makes, so it is deleted here.
std::vector<std::pair<std::string, bool>> menu_items(CSampleView& view)
{
    std::unique_ptr<QMenu> menu(view.CreateContextMenu());
    std::vector<std::pair<std::string, bool>> items;
    for (QAction* action : menu->actions())
        items.emplace_back(action->text().toStdString(), action->isEnabled());
    return items;
}

TEST_F(ViewTest, ContextMenuOffersTheProjectCommandsWhenAProjectIsOpen)
{
    CSampleDoc& source = Open("src/main.c", "int a;\n");
    CSampleView& view = ViewOf(source);
    using Items = std::vector<std::pair<std::string, bool>>;
    // Nothing is selected and no project is open, so Cut and Copy are disabled together with the
    // three entries that need a project.
    EXPECT_EQ(menu_items(view), (Items{{"Cu&t", false}, {"&Copy", false}, {"&Paste", true},
                                       {"Insert File into Project", false},
                                       {"Project &Settings...", false}, {"&Options...", true},
                                       {"&File Settings...", false}, {"&Help", true}}));

    host.project_open = true;
    view.SetSelection({0, 0}, {3, 0});
    Items open = menu_items(view);
    EXPECT_TRUE(open[0].second && open[1].second && open[3].second && open[4].second &&
                open[6].second);
    // An open project is not enough for the insert entry: without an active view it is disabled
    // again.
    host.active_view = false;
    EXPECT_FALSE(menu_items(view)[3].second);
    host.active_view = true;

    // Built after the host's state is set, because triggering a disabled action does nothing.
    // Indexes 3 to 7 run from the insert entry to Help.
    std::unique_ptr<QMenu> menu(view.CreateContextMenu());
    for (int index : {3, 4, 5, 6, 7})
        menu->actions()[index]->trigger();
    EXPECT_EQ(host.added, std::vector<std::string>{source.GetPathName()});
    EXPECT_EQ(host.settings_asked, std::vector<std::string>{source.GetPathName()});
    EXPECT_EQ(host.project_settings_shown, 1);
    EXPECT_EQ(host.options_shown, 1);
    EXPECT_EQ(host.help_shown, 1);

    // Only the project's kinds of file may be inserted, in any case of their extension.
    CSampleView& text = ViewOf(Open("notes.txt", "x\n"));
    EXPECT_FALSE(menu_items(text)[3].second);
    CSampleView& include = ViewOf(Open("REGS.INC", "x\n"));
    EXPECT_TRUE(menu_items(include)[3].second);
}

// A height from a stored record is taken within 1..1638 pixels, the most negative one too.
TEST(EditorFont, HeightIsKeptWithinBounds)
{
    // Height 0 is raised to 1 and 1639 lowered to 1638. The smallest int has no positive
    // counterpart, so plainly negating it would overflow.
    const std::pair<int, double> cases[] = {
        {24, 24.0}, {-24, 24.0}, {0, 1.0}, {1638, 1638.0}, {1639, 1638.0},
        {std::numeric_limits<int>::max(), 1638.0}, {std::numeric_limits<int>::min(), 1638.0}};
    for (const auto& [height, pixels] : cases) {
        LogFont record;
        record.lfHeight = height;
        // At 72 dots per inch a pixel is one point, so the point size can be compared directly
        // with the pixel height.
        EXPECT_DOUBLE_EQ(editor_font(record, 72).pointSizeF(), pixels) << height;
    }
}

TEST(FileKinds, ByExtensionInAnyCase)
{
    for (const char* path : {"a.c", "b.CPP", "c.Hpp", "d.H"}) {
        EXPECT_TRUE(CSampleView::IsCSourceFile(path)) << path;
        EXPECT_TRUE(CSampleView::IsProjectFileType(path)) << path;
    }
    // Assembler and include files belong to a project but are not C sources, so the two functions
    // must differ here.
    for (const char* path : {"e.asm", "f.INC"}) {
        EXPECT_FALSE(CSampleView::IsCSourceFile(path)) << path;
        EXPECT_TRUE(CSampleView::IsProjectFileType(path)) << path;
    }
    // The last two have no extension at all: a bare "c" is a file name, and an empty path must be
    // handled as well.
    for (const char* path : {"g.txt", "h.cc", "c", ""})
        EXPECT_FALSE(CSampleView::IsProjectFileType(path)) << path;
}

}  // namespace
