// The settings sheet: tabs, OK and Cancel, and storing on OK.
#include "settings_sheet.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

CSettingsSheet::CSettingsSheet(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(kSettingsSheetCaption);
    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget;
    layout->addWidget(tabs_, 1);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons_);
    // Enter in a plain edit of a page presses OK; the button becomes the dialog's default only
    // once it is inside the dialog.
    buttons_->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons_, &QDialogButtonBox::accepted, this, &CSettingsSheet::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &CSettingsSheet::reject);
}

void CSettingsSheet::AddPage(CSettingsPage* page, const QString& caption)
{
    tabs_->addTab(page, caption);
}

void CSettingsSheet::RemovePage(CSettingsPage* page)
{
    const int index = tabs_->indexOf(page);
    if (index == -1)
        return;
    tabs_->removeTab(index);
    delete page;
}

int CSettingsSheet::PageCount() const
{
    return tabs_->count();
}

CSettingsPage* CSettingsSheet::Page(int index) const
{
    return static_cast<CSettingsPage*>(tabs_->widget(index));
}

void CSettingsSheet::accept()
{
    for (int index = 0; index < PageCount(); ++index)
        if (Page(index)->WasDisplayed())
            Page(index)->OnOK();
    QDialog::accept();
}

void CSettingsSheet::setVisible(bool visible)
{
    if (visible)
        for (int index = 0; index < PageCount(); ++index)
            Page(index)->PrepareControls();
    QDialog::setVisible(visible);
}
