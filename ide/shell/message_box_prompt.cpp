/*
 * Shows a prompt as a modal Qt message box, translating the icon and buttons to Qt's values on the
 * way in and the pressed button to a PromptAnswer on the way out.
 */
#include "message_box_prompt.h"

#include <QMessageBox>

namespace {

QMessageBox::Icon box_icon(PromptIcon icon)
{
    // With no default label, a compiler can warn when a new icon is not handled.
    switch (icon) {
    case PromptIcon::Exclamation:
        return QMessageBox::Warning;
    case PromptIcon::Question:
        return QMessageBox::Question;
    case PromptIcon::Information:
        return QMessageBox::Information;
    case PromptIcon::Stop:
        return QMessageBox::Critical;
    case PromptIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons box_buttons(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case PromptButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case PromptButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

PromptAnswer answer_of(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return PromptAnswer::Yes;
    case QMessageBox::No:
        return PromptAnswer::No;
    case QMessageBox::Ok:
        return PromptAnswer::Ok;
    // Covers the Cancel button and any result not named above.
    default:
        return PromptAnswer::Cancel;
    }
}

}  // namespace

PromptAnswer MessageBoxPrompt::Show(std::string_view text, PromptIcon icon, PromptButtons buttons)
{
    // The length is passed because a string_view need not end in a null character.
    QMessageBox box(box_icon(icon), kProductTitle,
                    QString::fromUtf8(text.data(), qsizetype(text.size())), box_buttons(buttons),
                    parent_);
    return answer_of(box.exec());
}
