/*
 * Gives dialogs a common way to keep their controls and arrange them. Controls are recorded under
 * an id for lookup and also in the order of registration, which later becomes the tab order. The
 * layout helpers build a left column of fields and options and a right column of buttons, and
 * install the result as the dialog's own layout.
 */
#include "editor_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

// Answers null for an id that was not registered.
QWidget* EditorDialog::Control(int id) const
{
    auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : found->second;
}

// The id is also stored as a property, so it can be read from the widget itself. Registering an id
// again redirects the lookup, while the earlier widget keeps its place in the tab order.
void EditorDialog::RegisterControl(int id, QWidget* widget)
{
    widget->setProperty("controlId", id);
    controls_[id] = widget;
    in_order_.push_back(widget);
}

void EditorDialog::SetTabOrderByControls()
{
    // Links neighbours, so A, B, C gives A to B and B to C; with fewer than two controls nothing
    // happens. Qt wants both widgets in the same window, so the controls should be placed in the
    // dialog first.
    for (std::size_t i = 1; i < in_order_.size(); ++i)
        setTabOrder(in_order_[i - 1], in_order_[i]);
}

QCheckBox* EditorDialog::AddWholeWordBox(int id)
{
    return AddControl(id, new QCheckBox("Match &whole word only"));
}

QCheckBox* EditorDialog::AddMatchCaseBox(int id)
{
    return AddControl(id, new QCheckBox("Match ca&se"));
}

QCheckBox* EditorDialog::AddRegularExpressionBox(int id)
{
    return AddControl(id, new QCheckBox("Regular &expression"));
}

void EditorDialog::LayOutBesideButtons(QLayout* fields, QWidget* options,
                                       std::initializer_list<QPushButton*> buttons)
{
    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(options);
    PlaceBesideButtons(left, buttons);
}

void EditorDialog::LayOutBesideButtons(QLayout* fields, QLayout* options,
                                       std::initializer_list<QPushButton*> buttons)
{
    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addLayout(options);
    PlaceBesideButtons(left, buttons);
}

// Both columns keep their controls at the top when the dialog grows.
void EditorDialog::PlaceBesideButtons(QVBoxLayout* left,
                                      std::initializer_list<QPushButton*> buttons)
{
    left->addStretch();
    auto* column = new QVBoxLayout;
    for (QPushButton* button : buttons)
        column->addWidget(button);
    column->addStretch();
    // Constructing with `this` installs the layout, and a widget can have only one, so a dialog is
    // laid out once.
    auto* layout = new QHBoxLayout(this);
    // The stretch of 1 gives the spare width to the fields; the buttons keep theirs.
    layout->addLayout(left, 1);
    layout->addLayout(column);
}

void EditorDialog::AddFieldRow(QGridLayout& grid, int row, const QString& text, QWidget* field,
                               QWidget* button)
{
    auto* label = new QLabel(text);
    // An "&" letter in the label's text then moves the focus to the field.
    label->setBuddy(field);
    grid.addWidget(label, row, 0);
    grid.addWidget(field, row, 1);
    if (button)
        grid.addWidget(button, row, 2);
    // The field column takes the spare width; repeating this for each row changes nothing.
    grid.setColumnStretch(1, 1);
}

// The returned widget has no parent yet, so the caller must place it in a layout, which hands its
// ownership to the dialog.
QWidget* EditorDialog::OptionsBesideGroup(std::initializer_list<QCheckBox*> boxes,
                                          QGroupBox* group)
{
    auto* column = new QVBoxLayout;
    for (QCheckBox* box : boxes)
        column->addWidget(box);
    auto* options = new QWidget;
    auto* layout = new QGridLayout(options);
    // Without margins the boxes line up with the fields above them.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(column, 0, 0);
    layout->addWidget(group, 0, 1, Qt::AlignTop);
    return options;
}
