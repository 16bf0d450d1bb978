// The editable list's row-edit state machine over rows in a vector, with no window.
#include "list_box_edit_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Equality covers text and data together, so one comparison can show that an edit changed the text
// and kept the data.
struct Row {
    std::string text;
    std::uintptr_t data;
    bool operator==(const Row&) const = default;
};

// The list the state machine works on, kept in memory. Inserting and removing leave the selection
// alone, so whatever a test finds in selected was put there by the state machine or by the test
// itself.
class VectorRows : public ListRowStore {
public:
    int RowCount() const override { return int(rows.size()); }
    // at() throws on a bad index, so a wrong row fails the test here. InsertRow and RemoveRow use
    // plain iterators and need a row within 0 to size, and 0 to size - 1.
    std::string RowText(int row) const override { return rows.at(std::size_t(row)).text; }
    std::uintptr_t RowData(int row) const override { return rows.at(std::size_t(row)).data; }
    void InsertRow(int row, const std::string& text, std::uintptr_t data) override
    {
        rows.insert(rows.begin() + row, {text, data});
    }
    void RemoveRow(int row) override { rows.erase(rows.begin() + row); }
    void SetRow(int row, const std::string& text, std::uintptr_t data) override
    {
        rows.at(std::size_t(row)) = {text, data};
    }
    int SelectedRow() const override { return selected; }
    void SelectRow(int row) override { selected = row; }

    std::vector<Row> rows;
    // -1 means that no row is selected, which is also how each test starts.
    int selected = -1;
};

// Stands in for the edit control and its browse button. Hiding keeps the text, so it can still be
// read after the editor has gone, and a test types by assigning text directly.
class FakeEditor : public InPlaceEditor {
public:
    // Both ids are nonzero, so 0 can stand for the focus going to no window of the list.
    static constexpr std::uintptr_t kEdit = 11;
    static constexpr std::uintptr_t kButton = 12;

    void ShowEditor(int row, const std::string& shown) override
    {
        shown_row = row;
        text = shown;
        visible = true;
    }
    void HideEditor() override { visible = false; }
    bool IsEditorVisible() const override { return visible; }
    std::string EditorText() const override { return text; }
    void SetEditorText(const std::string& typed) override { text = typed; }
    bool IsOwnControl(std::uintptr_t window) const override
    {
        return window == kEdit || window == kButton;
    }

    std::string text;
    int shown_row = -1;
    bool visible = false;
};

// An owner that answers as it is told and remembers what it was asked.
class ScriptedHooks : public ListEditHooks {
public:
    // With locked_row at -1 no real row matches, so every row may be edited until a test locks
    // one.
    bool CanEdit(int row) override { return row != locked_row; }
    bool OnEndEdit(int row, bool cancelled) override
    {
        // The call is recorded before the answer is given, so refused texts are remembered too.
        ended.push_back({row, cancelled});
        return take_text;
    }
    void OnBrowseButton(int row) override { browsed.push_back(row); }

    int locked_row = -1;
    bool take_text = true;
    std::vector<std::pair<int, bool>> ended;
    std::vector<int> browsed;
};

InPlaceCtrlMsg key(std::uintptr_t which)
{
    InPlaceCtrlMsg msg;
    msg.nCode = InPlaceCtrlMsg::kKeyPressed;
    msg.nParam = which;
    return msg;
}

// For a lost focus, nParam carries the window that receives it; the state machine compares that
// with the editor's own controls to decide whether the edit goes on.
InPlaceCtrlMsg focus_to(std::uintptr_t window)
{
    InPlaceCtrlMsg msg;
    msg.nCode = InPlaceCtrlMsg::kFocusLost;
    msg.nParam = window;
    return msg;
}

InPlaceCtrlMsg button_click()
{
    InPlaceCtrlMsg msg;
    msg.nCode = InPlaceCtrlMsg::kButtonClicked;
    msg.nParam = 2;
    return msg;
}

class ListBoxEditStateTest : public ::testing::Test {
protected:
    // Appends to what is there, so a test that fills twice has to clear first. Data counts up from
    // 100: the rows of {"a", "b", "c"} carry 100, 101 and 102.
    void Fill(std::vector<std::string> texts)
    {
        std::uintptr_t data = 100;
        for (std::string& text : texts)
            rows.rows.push_back({std::move(text), data++});
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const Row& row : rows.rows)
            texts.push_back(row.text);
        return texts;
    }

    VectorRows rows;
    FakeEditor editor;
    ScriptedHooks hooks;
    // Built from the three fakes, so it has to be declared after them.
    ListBoxEditState state{rows, editor, hooks};
};

TEST_F(ListBoxEditStateTest, NewOnAnEmptyListEditsAnEmptyRowThatEscapeRemovesAgain)
{
    state.OnBarCommand(ListBarCommand::New);
    ASSERT_EQ(Texts(), std::vector<std::string>{""});
    EXPECT_TRUE(state.IsEditing());
    EXPECT_TRUE(editor.visible);
    EXPECT_EQ(rows.selected, 0);

    // A result of 1 says that the edit has ended. The row goes because its text is still empty,
    // and the owner is told all the same, with cancelled set.
    EXPECT_EQ(state.OnCtrlMsg(key(InPlaceCtrlMsg::kEscape)), 1);
    EXPECT_TRUE(Texts().empty());
    EXPECT_FALSE(state.IsEditing());
    EXPECT_FALSE(editor.visible);
    EXPECT_EQ(hooks.ended, (std::vector<std::pair<int, bool>>{{0, true}}));
}

TEST_F(ListBoxEditStateTest, EndingAnEditTakesReplacesKeepsOrDeletesTheRow)
{
    // An empty text deletes the row whichever key ends the edit. Otherwise only Return with the
    // owner's consent writes the new text; a refusal acts on the row as Escape does.
    const struct {
        const char* name;
        std::uintptr_t key;
        bool take_text;
        std::string typed;
        std::vector<std::string> rows_after;
    } cases[] = {
        {"Return takes the text", InPlaceCtrlMsg::kReturn, true, "b2", {"a", "b2", "c"}},
        {"Return refused by the owner keeps the old text", InPlaceCtrlMsg::kReturn, false, "b2",
         {"a", "b", "c"}},
        {"Escape keeps the old text", InPlaceCtrlMsg::kEscape, true, "b2", {"a", "b", "c"}},
        {"a cleared row goes with Escape", InPlaceCtrlMsg::kEscape, true, "", {"a", "c"}},
        {"a cleared row goes with Return", InPlaceCtrlMsg::kReturn, true, "", {"a", "c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the rows are rebuilt for each. Each case must also leave
        // the edit ended, or the next BeginEdit would be ignored.
        rows.rows.clear();
        Fill({"a", "b", "c"});
        hooks.take_text = c.take_text;
        state.BeginEdit(1);
        ASSERT_EQ(editor.text, "b");
        editor.text = c.typed;
        state.OnCtrlMsg(key(c.key));
        EXPECT_EQ(Texts(), c.rows_after);
        EXPECT_FALSE(state.IsEditing());
    }
}

TEST_F(ListBoxEditStateTest, AnEditedRowKeepsItsData)
{
    Fill({"a", "b"});
    state.BeginEdit(1);
    editor.text = "bb";
    state.OnCtrlMsg(key(InPlaceCtrlMsg::kReturn));
    // Row 1 was filled with 101, and the changed text must not reset it.
    EXPECT_EQ(rows.rows[1], (Row{"bb", 101}));
    EXPECT_EQ(rows.selected, 1);
}

TEST_F(ListBoxEditStateTest, FocusMovingToTheEditOrItsButtonKeepsEditing)
{
    Fill({"a"});
    state.BeginEdit(0);
    // A result of 0 means that editing goes on: the button belongs to the editor, so moving to it
    // is no loss of focus for the row.
    EXPECT_EQ(state.OnCtrlMsg(focus_to(FakeEditor::kButton)), 0);
    EXPECT_EQ(state.OnCtrlMsg(button_click()), 0);
    EXPECT_EQ(hooks.browsed, std::vector<int>{0});
    EXPECT_EQ(state.OnCtrlMsg(focus_to(FakeEditor::kEdit)), 0);
    EXPECT_TRUE(state.IsEditing());

    editor.text = "a2";
    EXPECT_EQ(state.OnCtrlMsg(focus_to(0)), 1);   // to no window of the list's
    EXPECT_FALSE(state.IsEditing());
    EXPECT_EQ(Texts(), std::vector<std::string>{"a2"});
    // Losing the focus counts as accepting, so cancelled is false and "a2" is stored, as with
    // Return.
    EXPECT_EQ(hooks.ended, (std::vector<std::pair<int, bool>>{{0, false}}));
}

TEST_F(ListBoxEditStateTest, ASecondBeginEditWhileEditingIsIgnored)
{
    Fill({"a", "b"});
    state.BeginEdit(0);
    state.BeginEdit(1);
    // Had the second call been obeyed, the first row's edit would have been dropped without the
    // owner hearing of its end.
    EXPECT_EQ(state.EditItem(), 0);
    EXPECT_EQ(editor.shown_row, 0);
}

TEST_F(ListBoxEditStateTest, BeginEditPastTheLastRowAppendsAndMinusOneMeansTheCurrentRow)
{
    Fill({"a", "b"});
    // With two rows, 7 is past the end; the new empty row becomes row 2, the next free index, not
    // row 7.
    state.BeginEdit(7);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(state.EditItem(), 2);
    // Escape removes the appended row again, as its text is still empty, which leaves two rows and
    // no edit for the next step.
    state.OnCtrlMsg(key(InPlaceCtrlMsg::kEscape));

    state.OnLeftButtonDown(1);
    // The button press has made row 1 current, and -1 resolves to it.
    state.BeginEdit(-1);
    EXPECT_EQ(state.EditItem(), 1);
}

TEST_F(ListBoxEditStateTest, EditingNeedsPermissionAndTheOwnersConsent)
{
    Fill({"a", "b"});
    // The owner's refusal and the m_bAllowEdit flag are tried one at a time: row 0 is locked while
    // the flag is set, then unlocked row 1 is tried with the flag cleared. Row 1 opens once the
    // flag returns.
    hooks.locked_row = 0;
    state.OnDoubleClick(0);
    EXPECT_FALSE(state.IsEditing());
    state.m_bAllowEdit = false;
    state.OnDoubleClick(1);
    EXPECT_FALSE(state.IsEditing());
    state.m_bAllowEdit = true;
    state.OnDoubleClick(1);
    EXPECT_EQ(state.EditItem(), 1);
}

// F2 edits the row last clicked, even after the keyboard moved the selection.
TEST_F(ListBoxEditStateTest, F2EditsTheRowLastClicked)
{
    Fill({"a", "b", "c"});
    state.OnLeftButtonDown(0);
    rows.SelectRow(2);
    state.OnKey(ListKey::F2);
    EXPECT_EQ(state.EditItem(), 0);
}

// The Delete key used to delete the row last clicked, which the keyboard may have left; it
// deletes the selected row.
TEST_F(ListBoxEditStateTest, DeleteKeyDeletesTheSelectedRowNotTheOneLastClicked)
{
    Fill({"a", "b", "c"});
    state.OnLeftButtonDown(0);
    rows.SelectRow(2);
    state.OnKey(ListKey::Delete);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"a", "b"}));
    state.OnKey(ListKey::F2);   // the row last clicked is still row 0
    EXPECT_EQ(state.EditItem(), 0);
}

TEST_F(ListBoxEditStateTest, DeletingWithoutASelectionOrWhileEditingDoesNothing)
{
    Fill({"a", "b"});
    // Filling selects nothing, so the key and the bar command both find a selection of -1.
    state.OnKey(ListKey::Delete);
    state.OnBarCommand(ListBarCommand::Delete);
    EXPECT_EQ(Texts().size(), 2u);

    state.BeginEdit(1);
    state.DeleteRow(0);   // the edit would otherwise end up writing into the wrong row
    EXPECT_EQ(Texts().size(), 2u);
}

TEST_F(ListBoxEditStateTest, MovingRowsStopsAtTheEnds)
{
    Fill({"a", "b", "c"});
    // The keys and the bar commands share the same limits, and AltRight moves a row down as
    // MoveDown does. At either end the order stays as it is; rows do not wrap round.
    rows.SelectRow(0);
    state.OnBarCommand(ListBarCommand::MoveUp);
    state.OnKey(ListKey::AltUp);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"a", "b", "c"}));
    rows.SelectRow(2);
    state.OnBarCommand(ListBarCommand::MoveDown);
    state.OnKey(ListKey::AltRight);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"a", "b", "c"}));

    state.OnKey(ListKey::AltUp);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"a", "c", "b"}));
    // The selection follows the moved row from 2 to 1, so the MoveDown below acts on "c" again and
    // restores the order.
    EXPECT_EQ(rows.selected, 1);
    EXPECT_EQ(rows.rows[1].data, 102u);   // the data travels with its text
    state.OnBarCommand(ListBarCommand::MoveDown);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(rows.selected, 2);

    state.m_bAllowMove = false;
    state.OnKey(ListKey::AltUp);
    // A move would have taken the selection to 1, so 2 shows that the key was ignored.
    EXPECT_EQ(rows.selected, 2);
}

// A command of the bar ends the edit first, as a loss of the focus would, so the rows never
// move under the edit.
TEST_F(ListBoxEditStateTest, ABarCommandEndsTheEditFirst)
{
    Fill({"a", "b"});
    state.BeginEdit(1);
    editor.text = "b2";
    state.OnBarCommand(ListBarCommand::MoveUp);
    // "b2" is first stored in row 1, then that row changes places with "a". Moving before storing
    // would have written the text over the wrong row.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"b2", "a"}));
    EXPECT_FALSE(state.IsEditing());
}
}  // namespace
