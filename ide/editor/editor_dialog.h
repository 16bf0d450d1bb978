// The base of the editor's dialogs: each control is known by its number, as the dialog
// templates number them, and the tab order follows the order the controls were added in.
#pragma once

#include <QDialog>
#include <QString>
#include <initializer_list>
#include <map>
#include <vector>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLayout;
class QPushButton;
class QVBoxLayout;

class EditorDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    // The control with number `id`, or null.
    QWidget* Control(int id) const;
    template <typename Widget>
    Widget* ControlAs(int id) const
    {
        return qobject_cast<Widget*>(Control(id));
    }

protected:
    // Registers `widget` under `id`; it comes next in the tab order.
    template <typename Widget>
    Widget* AddControl(int id, Widget* widget)
    {
        RegisterControl(id, widget);
        return widget;
    }

    // Orders the tab stops as the controls were registered; called once they are laid out.
    void SetTabOrderByControls();

    // The option boxes the search dialogs share, each registered under `id`.
    QCheckBox* AddWholeWordBox(int id);
    QCheckBox* AddMatchCaseBox(int id);
    QCheckBox* AddRegularExpressionBox(int id);

    // Lays the dialog out as the search dialogs are: the fields with the options below them in
    // a column on the left that takes the width, the `buttons` in a column on the right.
    void LayOutBesideButtons(QLayout* fields, QWidget* options,
                             std::initializer_list<QPushButton*> buttons);
    void LayOutBesideButtons(QLayout* fields, QLayout* options,
                             std::initializer_list<QPushButton*> buttons);

    // Row `row` of a field grid: the label `text` as the field's buddy, the field, which takes
    // the width, and the button beside it if there is one.
    static void AddFieldRow(QGridLayout& grid, int row, const QString& text, QWidget* field,
                            QWidget* button);

    // The option boxes in a column with `group` to their right, at the top.
    static QWidget* OptionsBesideGroup(std::initializer_list<QCheckBox*> boxes, QGroupBox* group);

private:
    void RegisterControl(int id, QWidget* widget);
    void PlaceBesideButtons(QVBoxLayout* left, std::initializer_list<QPushButton*> buttons);

    std::map<int, QWidget*> controls_;
    std::vector<QWidget*> in_order_;
};
