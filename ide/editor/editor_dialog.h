// The base of the editor's dialogs: each control is known by its number, as the dialog
// templates number them, and the tab order follows the order the controls were added in.
#pragma once

#include <QDialog>
#include <map>
#include <vector>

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

private:
    void RegisterControl(int id, QWidget* widget);

    std::map<int, QWidget*> controls_;
    std::vector<QWidget*> in_order_;
};
