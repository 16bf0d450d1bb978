// The text fields of the find and replace dialogs: an editable combo whose list offers the
// texts entered before, newest first, and which types the expression menus' pieces at its caret.
#pragma once

#include <QComboBox>
#include <QStringList>
#include <optional>
#include <utility>

class CFindTextCombo : public QComboBox {
    Q_OBJECT
public:
    explicit CFindTextCombo(QWidget* parent = nullptr);

    // Replaces the field's selection with `text` (at the caret when nothing is selected); the
    // caret follows the text. The field's own undo does not take it back.
    void InsertText(QString text);
    // The expression menus' commands: each types its piece; false for a number that is none.
    bool OnExpressionCommand(int command);
    // The list becomes `history`; the field keeps the text it shows.
    void FillList(const QStringList& history);

    // While a menu is open the field may lose its selection with the focus: the selection as
    // the menu opened is the one a piece replaces.
    void HoldSelection();
    void ReleaseSelection();

private:
    // Start and end of the selected characters; both the caret without a selection.
    std::pair<int, int> Selection() const;

    std::optional<std::pair<int, int>> held_selection_;
};
