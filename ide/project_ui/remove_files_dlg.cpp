/*
 * Offers the project's files for removal through one vector that is both input and output. The
 * constructor fills the sorted list from it, and accepting replaces it with the selected rows.
 * Rejecting closes the dialog without touching it.
 */
#include "remove_files_dlg.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kRemoveFilesDialogId = 4101;
constexpr int kListId = 2100;

}  // namespace

CRemoveFilesDlg::CRemoveFilesDlg(QWidget* parent, std::vector<std::string> files)
    : QDialog(parent), files_(std::move(files))
{
    setObjectName(QString::number(kRemoveFilesDialogId));
    setWindowTitle("Remove Files From Project");
    list_ = new QListWidget(this);
    list_->setObjectName(QString::number(kListId));
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setSortingEnabled(true);
    // Reads the member, since the parameter has already been moved from.
    for (const std::string& file : files_)
        list_->addItem(QString::fromStdString(file));
    list_->sortItems(Qt::AscendingOrder);

    auto* remove = new QPushButton("&Remove", this);
    remove->setObjectName("1");
    remove->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("2");
    // accept() is virtual, so this connection reaches the override below.
    connect(remove, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(remove);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    resize(420, 260);
}

void CRemoveFilesDlg::accept()
{
    files_.clear();
    // Walking the rows gives list order whatever the click order: picking c, then a, yields a, c.
    for (int row = 0; row < list_->count(); ++row)
        if (list_->item(row)->isSelected())
            files_.push_back(list_->item(row)->text().toStdString());
    QDialog::accept();
}
