// The editable list box: a list of text rows edited in place by a single-line edit laid over
// the row, with an optional "..." browse button beside it. The rows keep the order in which
// they were added or moved. Dialogs derive from `CListBoxEx` to check an edited row
// (`OnEndEdit`) and to act on the browse button (`OnBrowseButton`). The list's behaviour lives
// in `ListBoxEditState`; this file gives it a window.
#pragma once

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cstdint>

#include "list_box_edit_state.h"

// The one who hears what an in-place control has to say; non-zero hides the control.
class InPlaceOwner {
public:
    virtual ~InPlaceOwner() = default;
    virtual int OnCtrlMsg(const InPlaceCtrlMsg& msg) = 0;
};

// The in-place edit. Escape and Return are told to the owner and never typed into the edit; so
// is the loss of the focus. Line breaks that are pasted in are dropped: a row is one line.
class CInPlaceEdit : public QLineEdit {
public:
    CInPlaceEdit(InPlaceOwner& owner, QWidget* parent);
    // Shows the hidden edit at a non-empty rectangle.
    void ShowAt(const QRect& rect);
    // Hides the visible edit where it is and gives the focus to the owner's window.
    void Hide();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    InPlaceOwner& m_hWndOwner;
};

// The in-place "..." button.
class CInPlaceButton : public QPushButton {
public:
    static constexpr std::uintptr_t kControlId = 2;

    CInPlaceButton(InPlaceOwner& owner, QWidget* parent);
    void ShowAt(const QRect& rect);
    void Hide();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void OnClicked();

    InPlaceOwner& m_hWndOwner;
    bool m_bClicking = false;   // true while the click is being told to the owner
};

class CListBoxEx : public QListWidget,
                   public ListRowStore,
                   public InPlaceEditor,
                   public ListEditHooks,
                   public InPlaceOwner {
public:
    // The style value that asks for the browse button beside the edit.
    static constexpr std::uint32_t kBrowseStyle = 0x4000;

    explicit CListBoxEx(QWidget* parent = nullptr);
    ~CListBoxEx() override;

    // A new style deletes the in-place controls and makes them anew.
    void SetEditStyle(std::uint32_t style);
    // Puts `text` into the in-place edit and gives it the focus, while the edit is shown.
    void SetEditText(const std::string& text);

    void BeginEdit(int row) { state_.BeginEdit(row); }
    void BeginEditNew() { state_.BeginEditNew(); }
    void EndEdit(bool cancel) { state_.EndEdit(cancel); }
    void SetItem(int row, const std::string& text, std::uintptr_t row_data)
    {
        state_.SetItem(row, text, row_data);
    }
    void SetItemText(int row, const std::string& text) { state_.SetItemText(row, text); }
    void SwapItems(int a, int b) { state_.SwapItems(a, b); }
    void MoveUp(int row) { state_.MoveUp(row); }
    void MoveDown(int row) { state_.MoveDown(row); }
    void AddRow(const std::string& text) { InsertRow(RowCount(), text, 0); }
    void RunBarCommand(ListBarCommand command) { state_.OnBarCommand(command); }

    ListBoxEditState& State() { return state_; }
    CInPlaceEdit* Edit() const { return m_pEdit; }
    CInPlaceButton* Button() const { return m_pButton; }

    // ListRowStore
    int RowCount() const override { return count(); }
    std::string RowText(int row) const override;
    std::uintptr_t RowData(int row) const override;
    void InsertRow(int row, const std::string& text, std::uintptr_t row_data) override;
    void RemoveRow(int row) override;
    void SetRow(int row, const std::string& text, std::uintptr_t row_data) override;
    int SelectedRow() const override;
    void SelectRow(int row) override;

    // InPlaceEditor
    void ShowEditor(int row, const std::string& text) override;
    void HideEditor() override;
    bool IsEditorVisible() const override;
    std::string EditorText() const override;
    void SetEditorText(const std::string& text) override;
    bool IsOwnControl(std::uintptr_t window) const override;

    // InPlaceOwner
    int OnCtrlMsg(const InPlaceCtrlMsg& msg) override { return state_.OnCtrlMsg(msg); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateInPlaceControls();
    void DeleteInPlaceControls();
    int RowAt(const QPoint& position) const;

    std::uint32_t m_dwEditStyle = kBrowseStyle;
    CInPlaceEdit* m_pEdit = nullptr;
    QRect m_rcEdit;
    CInPlaceButton* m_pButton = nullptr;
    QRect m_rcButton;
    ListBoxEditState state_;
};

// A control's number in an in-place message: its address.
inline std::uintptr_t window_id(const QWidget* widget)
{
    return reinterpret_cast<std::uintptr_t>(widget);
}
