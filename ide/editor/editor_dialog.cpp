#include "editor_dialog.h"

#include <QVariant>

QWidget* EditorDialog::Control(int id) const
{
    auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : found->second;
}

void EditorDialog::RegisterControl(int id, QWidget* widget)
{
    widget->setProperty("controlId", id);
    controls_[id] = widget;
    in_order_.push_back(widget);
}

void EditorDialog::SetTabOrderByControls()
{
    for (std::size_t i = 1; i < in_order_.size(); ++i)
        setTabOrder(in_order_[i - 1], in_order_[i]);
}
