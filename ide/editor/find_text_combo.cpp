/*
 * Types expression pieces into the field and swaps the drop-down list without losing the text. A
 * piece replaces the held selection if there is one, else the current one.
 */
#include "find_text_combo.h"

#include <QLineEdit>

#include "expression_menu.h"

CFindTextCombo::CFindTextCombo(QWidget* parent) : QComboBox(parent)
{
    // Comes first: the completer belongs to the line edit, which exists once the combo is
    // editable.
    setEditable(true);
    // The list changes only through the histories; the field never completes a text by itself.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMinimumContentsLength(24);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

void CFindTextCombo::InsertText(QString text)
{
    QLineEdit* edit = lineEdit();
    const auto [start, end] = held_selection_.value_or(Selection());
    FieldText field{edit->text(), start, end};
    ::InsertText(field, text);
    edit->setText(field.text);
    edit->setCursorPosition(field.selection_end);
}

// With "bc" selected in "abcd" this is {1, 3}; with the caret after "b" and no selection, {2, 2}.
std::pair<int, int> CFindTextCombo::Selection() const
{
    const QLineEdit* edit = lineEdit();
    if (!edit->hasSelectedText())
        return {edit->cursorPosition(), edit->cursorPosition()};
    return {edit->selectionStart(), edit->selectionEnd()};
}

void CFindTextCombo::HoldSelection()
{
    held_selection_ = Selection();
}

void CFindTextCombo::ReleaseSelection()
{
    held_selection_.reset();
}

bool CFindTextCombo::OnExpressionCommand(int command)
{
    const ExpressionMenuEntry* entry = find_expression_entry(command);
    if (!entry)
        return false;
    InsertText(QString::fromLatin1(entry->inserted));
    return true;
}

void CFindTextCombo::FillList(const QStringList& history)
{
    // clear() and addItems() can change the text, the latter by choosing the first entry, so it is
    // saved and put back with the combo's signals blocked.
    const QString text = currentText();
    const bool blocked = blockSignals(true);
    clear();
    addItems(history);
    setCurrentIndex(-1);
    setEditText(text);
    blockSignals(blocked);
}
