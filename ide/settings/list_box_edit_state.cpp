// The editable list's row-edit state machine.
#include "list_box_edit_state.h"

#include <utility>

void ListBoxEditState::BeginEdit(int row)
{
    if (!m_bAllowEdit || IsEditing())
        return;
    if (row == -1)
        row = m_nCurItem;
    if (row >= rows_.RowCount()) {
        row = rows_.RowCount();
        rows_.InsertRow(row, "", 0);
    }
    if (!IsRow(row))
        return;
    rows_.SelectRow(row);
    m_nCurItem = row;
    m_nEditItem = row;
    editor_.ShowEditor(row, rows_.RowText(row));
}

void ListBoxEditState::EndEdit(bool cancel)
{
    const int row = m_nEditItem;
    if (row == -1)
        return;
    // The row is no longer being edited before the edit hides, so that the focus the hiding
    // gives back to the list ends nothing a second time.
    m_nEditItem = -1;
    editor_.HideEditor();
    const std::string text = editor_.EditorText();
    if (!IsRow(row))
        return;
    if (text.empty()) {
        rows_.RemoveRow(row);
        RowRemoved(row);
    } else if (!cancel) {
        SetItemText(row, text);
        rows_.SelectRow(row);
    }
}

void ListBoxEditState::SetItem(int row, const std::string& text, std::uintptr_t data)
{
    if (IsRow(row))
        rows_.SetRow(row, text, data);
}

void ListBoxEditState::SetItemText(int row, const std::string& text)
{
    if (IsRow(row))
        rows_.SetRow(row, text, rows_.RowData(row));
}

void ListBoxEditState::SwapItems(int a, int b)
{
    if (a == b || !IsRow(a) || !IsRow(b))
        return;
    std::string text_a = rows_.RowText(a);
    const std::uintptr_t data_a = rows_.RowData(a);
    rows_.SetRow(a, rows_.RowText(b), rows_.RowData(b));
    rows_.SetRow(b, std::move(text_a), data_a);
}

void ListBoxEditState::MoveUp(int row)
{
    if (row > 0 && IsRow(row)) {
        SwapItems(row, row - 1);
        rows_.SelectRow(row - 1);
    }
}

void ListBoxEditState::MoveDown(int row)
{
    if (IsRow(row) && row + 1 < rows_.RowCount()) {
        SwapItems(row, row + 1);
        rows_.SelectRow(row + 1);
    }
}

// A row that goes away while it is being edited would leave the edit writing into its
// neighbour, so rows are deleted only while the list is idle.
void ListBoxEditState::DeleteRow(int row)
{
    if (IsEditing() || !IsRow(row))
        return;
    rows_.RemoveRow(row);
    RowRemoved(row);
}

// Keeps the current row on the row it named before `row` went away.
void ListBoxEditState::RowRemoved(int row)
{
    if (m_nCurItem == row)
        m_nCurItem = -1;
    else if (m_nCurItem > row)
        --m_nCurItem;
}

void ListBoxEditState::OnLeftButtonDown(int row)
{
    m_nCurItem = row;
}

void ListBoxEditState::OnDoubleClick(int row)
{
    EditIfAllowed(row);
}

void ListBoxEditState::EditIfAllowed(int row)
{
    if (m_bAllowEdit && IsRow(row) && hooks_.CanEdit(row))
        BeginEdit(row);
}

void ListBoxEditState::OnKey(ListKey key)
{
    switch (key) {
    case ListKey::F2:
        EditIfAllowed(m_nCurItem);   // the row last clicked, wherever the keys moved the selection
        break;
    case ListKey::Delete:
        DeleteRow(rows_.SelectedRow());
        break;
    case ListKey::AltUp:
    case ListKey::AltLeft:
        if (m_bAllowMove)
            MoveUp(rows_.SelectedRow());
        break;
    case ListKey::AltDown:
    case ListKey::AltRight:
        if (m_bAllowMove)
            MoveDown(rows_.SelectedRow());
        break;
    }
}

int ListBoxEditState::OnCtrlMsg(const InPlaceCtrlMsg& msg)
{
    const int row = m_nEditItem;
    switch (msg.nCode) {
    case InPlaceCtrlMsg::kKeyPressed:
        if (!IsEditing())
            return 1;
        if (msg.nParam == InPlaceCtrlMsg::kEscape) {
            hooks_.OnEndEdit(row, true);
            EndEdit(true);
        } else {
            EndEdit(!hooks_.OnEndEdit(row, false));
        }
        return 1;
    case InPlaceCtrlMsg::kButtonClicked:
        if (IsEditing())
            hooks_.OnBrowseButton(row);
        return 0;
    case InPlaceCtrlMsg::kFocusLost:
        if (editor_.IsOwnControl(msg.nParam))
            return 0;
        if (IsEditing())
            EndEdit(!hooks_.OnEndEdit(row, false));
        return 1;
    default:
        return 1;
    }
}

// Ends the edit as a focus loss would, before a command of the bar changes the rows.
void ListBoxEditState::FinishEditAsFocusLoss()
{
    if (IsEditing())
        EndEdit(!hooks_.OnEndEdit(m_nEditItem, false));
}

void ListBoxEditState::OnBarCommand(ListBarCommand command)
{
    FinishEditAsFocusLoss();
    const int selected = rows_.SelectedRow();
    switch (command) {
    case ListBarCommand::New:
        BeginEditNew();
        break;
    case ListBarCommand::Delete:
        DeleteRow(selected);
        break;
    case ListBarCommand::MoveUp:
        if (selected > 0 && rows_.RowCount() >= 2)
            MoveUp(selected);
        break;
    case ListBarCommand::MoveDown:
        MoveDown(selected);
        break;
    }
}
