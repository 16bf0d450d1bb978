/*
 * Builds the About box in its constructor: an icon beside a column of text lines, with an OK
 * button below that accepts the dialog. The widgets are children of the dialog, directly or
 * through its layouts, so Qt deletes them with it.
 */
#include "about_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include "command_ids.h"
#include "message_box_prompt.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::number(res::kAboutDialog));
    setWindowTitle(QString("About ") + kProductTitle);
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
    auto* texts = new QVBoxLayout;
    auto* title = new QLabel(kProductTitle, this);
    // This is a copy of the label's font, so the changes show only once setFont hands it back.
    QFont font = title->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + 3);
    title->setFont(font);
    texts->addWidget(title);
    texts->addWidget(new QLabel("Version 3.07.05.03", this));
    texts->addWidget(new QLabel("Assembler, C compiler, linker and tools for the XA family", this));
    texts->addWidget(new QLabel("Copyright Korvantis", this));
    auto* row = new QHBoxLayout;
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addLayout(texts);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    row->setSpacing(16);
    texts->setSpacing(6);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 14);
    layout->setSpacing(14);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // Must come last: the size hint covers only what the layout holds by then, and the size is
    // fixed from here on.
    setFixedSize(sizeHint());
}
