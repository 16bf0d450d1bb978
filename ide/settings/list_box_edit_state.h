// The row-edit state machine of the editable list box, without a window. A list is either idle
// or editing one row in place; it walks the rows through `ListRowStore`, shows and reads the
// in-place edit through `InPlaceEditor` and asks the owner of the list, through
// `ListEditHooks`, whether a row may be edited and whether an edited text is taken. The list
// window, the in-place controls and the button bar only translate mouse, keys and focus into
// the calls below.
#pragma once

#include <cstdint>
#include <string>

// The rows of a list: a text and a number of the owner's per row, and one selected row.
class ListRowStore {
public:
    virtual ~ListRowStore() = default;
    virtual int RowCount() const = 0;
    virtual std::string RowText(int row) const = 0;
    virtual std::uintptr_t RowData(int row) const = 0;
    // Inserts before `row`; `row` equal to the count appends.
    virtual void InsertRow(int row, const std::string& text, std::uintptr_t data) = 0;
    virtual void RemoveRow(int row) = 0;
    virtual void SetRow(int row, const std::string& text, std::uintptr_t data) = 0;
    // The selected row, -1 when none is.
    virtual int SelectedRow() const = 0;
    // Makes `row` the one selected row.
    virtual void SelectRow(int row) = 0;
};

// The in-place edit and, where the list has one, its browse button.
class InPlaceEditor {
public:
    virtual ~InPlaceEditor() = default;
    // Shows the edit over `row` holding `text`, all of it selected and the focus in it; shows
    // the browse button beside it when the list has one.
    virtual void ShowEditor(int row, const std::string& text) = 0;
    // Hides the edit and the button.
    virtual void HideEditor() = 0;
    virtual bool IsEditorVisible() const = 0;
    virtual std::string EditorText() const = 0;
    virtual void SetEditorText(const std::string& text) = 0;
    // Whether `window` is the list's own edit or browse button.
    virtual bool IsOwnControl(std::uintptr_t window) const = 0;
};

// What the owner of a list decides; the defaults let every row be edited and take every text.
class ListEditHooks {
public:
    virtual ~ListEditHooks() = default;
    virtual bool CanEdit(int /*row*/) { return true; }
    // Called when editing of `row` ends: `cancelled` for Escape, false for Return or a focus
    // loss. True takes the edit's text into the row, false keeps the row's old text. The hook
    // may change the edit's text; an emptied edit removes the row.
    virtual bool OnEndEdit(int /*row*/, bool /*cancelled*/) { return true; }
    virtual void OnBrowseButton(int /*row*/) {}
};

// What an in-place control tells its list.
struct InPlaceCtrlMsg {
    enum Code : std::uint32_t { kKeyPressed = 1, kButtonClicked = 2, kFocusLost = 3 };

    std::uintptr_t hwndFrom = 0;   // the control that sends
    std::uint32_t nCode = 0;
    // kKeyPressed: the key (kEscape or kReturn); kButtonClicked: the button's control id;
    // kFocusLost: the window that receives the focus, 0 when none.
    std::uintptr_t nParam = 0;
    std::int32_t x = 0;            // cursor position (screen) of the event that caused it
    std::int32_t y = 0;

    static constexpr std::uintptr_t kEscape = 0x1B;
    static constexpr std::uintptr_t kReturn = 0x0D;
};

// The keys the list itself acts on.
enum class ListKey { F2, Delete, AltUp, AltLeft, AltDown, AltRight };

// The commands of the button bar bound to a list.
enum class ListBarCommand { New, Delete, MoveUp, MoveDown };

class ListBoxEditState {
public:
    ListBoxEditState(ListRowStore& rows, InPlaceEditor& editor, ListEditHooks& hooks)
        : rows_(rows), editor_(editor), hooks_(hooks)
    {
    }

    // Starts editing `row`: -1 means the current row, a row past the last appends an empty
    // row and edits that. Nothing happens while editing is not allowed or a row is being
    // edited already.
    void BeginEdit(int row);
    void BeginEditNew() { BeginEdit(rows_.RowCount()); }
    // Ends editing: an emptied edit removes the row; otherwise, unless cancelled, the edit's
    // text replaces the row's and the row is selected.
    void EndEdit(bool cancel);

    void SetItem(int row, const std::string& text, std::uintptr_t data);
    void SetItemText(int row, const std::string& text);
    void SwapItems(int a, int b);
    void MoveUp(int row);
    void MoveDown(int row);
    void DeleteRow(int row);

    // Mouse and keys of the list window; `row` is the row under the cursor, -1 for none.
    void OnLeftButtonDown(int row);
    void OnDoubleClick(int row);
    void OnKey(ListKey key);
    // The answer to an in-place control: non-zero when the control is to hide itself.
    int OnCtrlMsg(const InPlaceCtrlMsg& msg);
    // A command of the bound button bar.
    void OnBarCommand(ListBarCommand command);

    int CurItem() const { return m_nCurItem; }
    int EditItem() const { return m_nEditItem; }
    bool IsEditing() const { return m_nEditItem != -1; }
    bool m_bAllowEdit = true;
    bool m_bAllowMove = true;

private:
    bool IsRow(int row) const { return row >= 0 && row < rows_.RowCount(); }
    void EditIfAllowed(int row);
    void FinishEditAsFocusLoss();
    void RowRemoved(int row);

    ListRowStore& rows_;
    InPlaceEditor& editor_;
    ListEditHooks& hooks_;
    int m_nCurItem = -1;    // the row last clicked or edited
    int m_nEditItem = -1;   // the row being edited
};
