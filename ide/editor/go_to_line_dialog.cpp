/*
 * Asks for a line number and stores it once the text has parsed. LineNumber() thus keeps its
 * initial 0 when the dialog is closed without a valid entry.
 */
#include "go_to_line_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace go_to_line_ids;

CGoToLineDialog::CGoToLineDialog(QWidget* parent) : EditorDialog(parent)
{
    setWindowTitle("Go To ");
    auto* label = new QLabel("Enter Line &Number:");
    // line_number_ already has its initial 0 here, so the field opens with "0", selected below for
    // overtyping.
    edit_ = AddControl(kLineNumber, new QLineEdit(QString::number(line_number_)));
    label->setBuddy(edit_);
    auto* go_to = AddControl(kGoTo, new QPushButton("&Go To"));
    auto* close = AddControl(kClose, new QPushButton("&Close"));
    go_to->setDefault(true);
    close->setAutoDefault(false);
    connect(go_to, &QPushButton::clicked, this, [this] { accept(); });
    connect(close, &QPushButton::clicked, this, [this] { reject(); });

    auto* field = new QVBoxLayout;
    field->addWidget(label);
    field->addWidget(edit_);
    field->addStretch();
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(go_to);
    buttons->addWidget(close);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(field, 1);
    layout->addLayout(buttons);
    // Follows the layout, which puts the controls into one window, as a tab order needs.
    SetTabOrderByControls();
    edit_->selectAll();
}

// Blanks around the number are allowed; anything else that is not a whole number keeps the
// dialog open with the text selected for a new try.
void CGoToLineDialog::accept()
{
    bool ok = false;
    // " 42 " gives 42, and 0 or -3 pass too; an empty text, "4x" or a number too large for an int
    // clears `ok`.
    const int number = edit_->text().trimmed().toInt(&ok);
    if (!ok) {
        QApplication::beep();
        edit_->setFocus();
        edit_->selectAll();
        return;
    }
    line_number_ = number;
    QDialog::accept();
}
