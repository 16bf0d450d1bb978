// The search and navigation commands as a user reaches them: the Edit menu's entries and keys,
// and the keys pressed in a view inside a window that carries the program's key table.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "action_registry.h"
#include "brace_navigation.h"
#include "command_ids.h"
#include "event_wait.h"
#include "find_dialog.h"
#include "go_to_line_dialog.h"
#include "menu_resources.h"
#include "search_fixture.h"

namespace {

const MenuItem* popup_named(const std::vector<MenuItem>& items, const std::string& text)
{
    for (const MenuItem& item : items)
        if (item.text == text)
            return &item;
    return nullptr;
}

TEST(EditMenuTest, SearchAndGoToEntriesWithTheirKeys)
{
    const MenuItem* edit = popup_named(menu_resource(res::kDocumentMenu), "&Edit");
    ASSERT_NE(edit, nullptr);
    const std::pair<const char*, int> search[] = {{"&Find...\tCtrl+F", 57636},
                                                  {"Find &Next\tF3", 57640},
                                                  {"Find Pre&vious\tShift+F3", 32834},
                                                  {"R&eplace...\tCtrl+H", 57641}};
    for (const auto& [text, id] : search) {
        const MenuItem* item = popup_named(edit->items, text);
        ASSERT_NE(item, nullptr) << text;
        EXPECT_EQ(item->id, id) << text;
    }
    const MenuItem* go_to = popup_named(edit->items, "&Go To");
    ASSERT_NE(go_to, nullptr);
    const std::pair<const char*, int> expected[] = {
        {"Match &Brace\tCtrl+E", 32896}, {"Match Brace &Extend\tCtrl+Shift+E", 32897},
        {"Level &Down\tCtrl+D", 32898}, {"&Line ...", 32848}};
    ASSERT_EQ(go_to->items.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(go_to->items[i].text, expected[i].first);
        EXPECT_EQ(go_to->items[i].id, expected[i].second);
    }
    // Each key of a menu text is in the key table with the entry's number.
    for (const auto& [text, id] : {std::pair{"Ctrl+F", 57636}, {"F3", 57640},
                                   {"Shift+F3", 32834}, {"Ctrl+H", 57641}, {"Ctrl+E", 32896},
                                   {"Ctrl+Shift+E", 32897}, {"Ctrl+D", 32898}}) {
        bool listed = false;
        for (const Accelerator& key : main_accelerators())
            listed = listed || (std::string(key.keys) == text && key.id == id);
        EXPECT_TRUE(listed) << text;
    }
}

// A window with the program's key table over one view, as the main window routes keys to the
// active view.
struct KeysTest : SearchTest {
    CSampleView& Show(std::string_view text)
    {
        CSampleView& view = ViewOf(Open("k.c", text), &window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(&view);
        window.resize(500, 300);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, kEventWaitLimitMs));
        view.setFocus();
        view_ = &view;
        return view;
    }
    // The window is made active again first: a dialog that closed may have left no window
    // active, and the keys reach only the active window.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, kEventWaitLimitMs));
        QTest::keyClick(view_, Qt::Key(key), modifiers);
    }
    ~KeysTest() override
    {
        // The fixture's list owns the view, not the window.
        if (view_)
            view_->setParent(nullptr);
    }

    QWidget window;
    CommandRouter router{[this] {
        return std::vector<const CommandMap*>{view_ ? view_->Commands() : nullptr};
    }};
    ActionRegistry actions{&window, router};
    CSampleView* view_ = nullptr;
};

TEST_F(KeysTest, F3RepeatsAndShiftF3GoesBack)
{
    CSampleView& view = Show("x int a;\nint b;\nint c;\n");
    EXPECT_FALSE(view.Commands()->QueryUi(cmd::kEditRepeat)->enabled);
    EXPECT_FALSE(view.Commands()->QueryUi(cmd::kEditFindPrevious)->enabled);
    Press(Qt::Key_F3);   // nothing to repeat yet
    EXPECT_TRUE(Messages().empty());

    when_dialog_opens<CEditorFindDialog>([](CEditorFindDialog& dialog) {
        auto* field = dialog.ControlAs<QComboBox>(find_dialog_ids::kFindText);
        field->setEditText("int");
        QTest::keyClick(field->lineEdit(), Qt::Key_Return);   // the default button
    });
    Press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(SelectionOf(view), std::make_pair(TextPosition{2, 0}, TextPosition{5, 0}));
    EXPECT_TRUE(view.Commands()->QueryUi(cmd::kEditFindPrevious)->enabled);
    Press(Qt::Key_F3);
    EXPECT_EQ(SelectionOf(view), std::make_pair(TextPosition{0, 1}, TextPosition{3, 1}));
    Press(Qt::Key_F3);
    EXPECT_EQ(SelectionOf(view), std::make_pair(TextPosition{0, 2}, TextPosition{3, 2}));
    Press(Qt::Key_F3, Qt::ShiftModifier);   // up from the selection's start
    EXPECT_EQ(SelectionOf(view), std::make_pair(TextPosition{0, 1}, TextPosition{3, 1}));
    EXPECT_EQ(host.search.last.flags & 0x010u, 0u);   // the last search still goes down
    Press(Qt::Key_F3);
    Press(Qt::Key_F3);   // round the end to the top
    EXPECT_EQ(SelectionOf(view), std::make_pair(TextPosition{2, 0}, TextPosition{5, 0}));
    EXPECT_TRUE(Messages().empty());

    // A view reset forgets the last search.
    view.OnUpdate(kHintReset);
    EXPECT_FALSE(view.Commands()->QueryUi(cmd::kEditRepeat)->enabled);
}

TEST_F(KeysTest, BraceKeys)
{
    CSampleView& view = Show("if (a[(i)] + f(b)) {\n  x = (1;\n}\n");
    struct Case {
        const char* name;
        TextPosition cursor;
        int key;
        Qt::KeyboardModifiers modifiers;
        TextPosition cursor_after;
        std::optional<std::pair<TextPosition, TextPosition>> selection;
    } cases[] = {
        {"open paren skips the inner pairs", {3, 0}, Qt::Key_E, Qt::ControlModifier,
         {17, 0}, {}},
        {"and back from the closing one", {17, 0}, Qt::Key_E, Qt::ControlModifier, {3, 0}, {}},
        {"a partner on another line", {19, 0}, Qt::Key_E, Qt::ControlModifier, {0, 2}, {}},
        {"missing partner stays", {6, 1}, Qt::Key_E, Qt::ControlModifier, {6, 1}, {}},
        {"extend selects between the braces", {19, 0}, Qt::Key_E,
         Qt::ControlModifier | Qt::ShiftModifier, {0, 2},
         std::make_pair(TextPosition{20, 0}, TextPosition{0, 2})},
        {"level down from before the condition", {0, 0}, Qt::Key_D, Qt::ControlModifier,
         {17, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view.SetCursorPos(c.cursor);
        Press(c.key, c.modifiers);
        if (c.selection)
            EXPECT_EQ(SelectionOf(view), *c.selection);
        else
            EXPECT_EQ(view.GetCursorPos(), c.cursor_after);
    }
    // The text itself is untouched by the keys.
    EXPECT_EQ(view.GetLine(0), "if (a[(i)] + f(b)) {");
}

TEST_F(KeysTest, RepeatAfterTheSearchingViewClosed)
{
    CSampleView& view = Show("int a;\n");
    CSampleView& gone = OpenView("g.c", "needle\n");
    when_dialog_opens<CEditorFindDialog>([](CEditorFindDialog& dialog) {
        dialog.ControlAs<QComboBox>(find_dialog_ids::kFindText)->setEditText("a;");
        dialog.ControlAs<QAbstractButton>(find_dialog_ids::kFindNext)->click();
    });
    gone.ShowFindDialog();
    views.erase(std::find_if(views.begin(), views.end(),
                             [&](const auto& owned) { return owned.get() == &gone; }));
    // The last search keeps its own copy of the text.
    view.SetCursorPos({0, 0});
    Press(Qt::Key_F3);
    EXPECT_EQ(SelectionOf(view), std::make_pair(TextPosition{4, 0}, TextPosition{6, 0}));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Cannot find the string \"a;\"."});
}

using GoToTest = SearchTest;

// Runs Go To Line with `typed` in the field; whether the dialog took it.
bool go_to(CSampleView& view, const QString& typed)
{
    bool accepted = false;
    when_dialog_opens<CGoToLineDialog>([&](CGoToLineDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Go To ");
        EXPECT_EQ(dialog.ControlAs<QPushButton>(go_to_line_ids::kGoTo)->text(), "&Go To");
        EXPECT_EQ(dialog.ControlAs<QPushButton>(go_to_line_ids::kClose)->text(), "&Close");
        dialog.ControlAs<QLineEdit>(go_to_line_ids::kLineNumber)->setText(typed);
        dialog.ControlAs<QPushButton>(go_to_line_ids::kGoTo)->click();
        accepted = dialog.result() == QDialog::Accepted && !dialog.isVisible();
    });
    view.Commands()->Execute(cmd::kGoToLine);
    return accepted;
}

TEST_F(GoToTest, LineNumbersOutsideTheTextDoNothingAndLettersAreRefused)
{
    CSampleView& view = OpenView("g.c", "one\ntwo\nthree\nfour\n");   // five lines, the last empty
    struct Case {
        const char* typed;
        bool accepted;
        int line_after;
    } cases[] = {{"0", true, 1}, {"-1", true, 1}, {"6", true, 1}, {"abc", false, 1},
                 {"", false, 1}, {"3", true, 2}, {" 5 ", true, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        view.SetCursorPos({2, 1});
        EXPECT_EQ(go_to(view, c.typed), c.accepted);
        if (c.line_after == 1)
            EXPECT_EQ(view.GetCursorPos(), (TextPosition{2, 1}));
        else
            EXPECT_EQ(view.GetCursorPos(), (TextPosition{0, c.line_after}));
    }
    // No error mark from the dialog; a build message's jump sets it on one line only.
    EXPECT_FALSE(HasMarker(view, 2, kErrorMarker));
    GoToLine(view, 2, true);
    GoToLine(view, 4, true);
    for (int line = 0; line < view.GetLineCount(); ++line)
        EXPECT_EQ(HasMarker(view, line, kErrorMarker), line == 3) << line;
}

}  // namespace
