/*
 * Keeps three things in step: the name the user types, the folder picked through the chooser, and
 * the location derived from both. Once a folder is known, a change to either one runs
 * UpdateLocation, and UpdateCreateButton then decides whether the dialog can be accepted. Nothing
 * is made on disk here: Create merely closes the dialog as accepted, and the results stay readable
 * through the accessors.
 */
#include "new_project_dlg.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "project_session.h"

namespace {

constexpr int kNewProjectDialogId = 3001;

std::optional<std::string> browse_for_folder(QWidget* owner)
{
    const QString folder = QFileDialog::getExistingDirectory(owner, "Directory Name: ", "/");
    // Qt returns an empty string when the user cancels.
    if (folder.isEmpty())
        return std::nullopt;
    return folder.toStdString();
}

}  // namespace

CNewProjectDlg::CNewProjectDlg(QWidget* parent, FolderChooser choose_folder)
    : QDialog(parent),
      choose_folder_(choose_folder ? std::move(choose_folder) : browse_for_folder)
{
    setObjectName(QString::number(kNewProjectDialogId));
    setWindowTitle("New Project");
    name_ = new QLineEdit(this);
    name_->setObjectName("2015");
    location_ = new QLineEdit(this);
    location_->setObjectName("2014");
    // The user cannot type a location that disagrees with the name and the folder.
    location_->setReadOnly(true);
    browse_ = new QPushButton("...", this);
    browse_->setObjectName("2000");
    // Push buttons in a dialog are auto-default, so Enter would press this one while it has the
    // focus; now Enter goes to Create.
    browse_->setAutoDefault(false);
    create_ = new QPushButton("&Create", this);
    create_->setObjectName("1");
    create_->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("2");

    auto* name_label = new QLabel("New Project Name:", this);
    name_label->setBuddy(name_);
    auto* location_label = new QLabel("New Project Location:", this);
    location_label->setBuddy(location_);
    auto* grid = new QGridLayout(this);
    grid->addWidget(name_label, 0, 0, 1, 2);
    grid->addWidget(name_, 1, 0, 1, 2);
    grid->addWidget(location_label, 2, 0, 1, 2);
    grid->addWidget(location_, 3, 0);
    grid->addWidget(browse_, 3, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(create_);
    buttons->addWidget(cancel);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 4, 1);
    resize(420, sizeHint().height());

    connect(name_, &QLineEdit::textChanged, this, &CNewProjectDlg::OnNameChanged);
    connect(location_, &QLineEdit::textChanged, this, &CNewProjectDlg::UpdateCreateButton);
    connect(browse_, &QPushButton::clicked, this, &CNewProjectDlg::OnBrowse);
    connect(create_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // No signal has fired yet, so the first state, Create disabled over two empty fields, is set
    // directly.
    UpdateCreateButton();
}

std::string CNewProjectDlg::Name() const
{
    return name_->text().toStdString();
}

std::string CNewProjectDlg::Location() const
{
    return location_->text().toStdString();
}

void CNewProjectDlg::OnBrowse()
{
    if (const std::optional<std::string> folder = choose_folder_(this))
        ChooseFolder(*folder);
}

void CNewProjectDlg::ChooseFolder(const std::string& folder)
{
    // An empty folder_ means that none has been chosen, so an empty choice is ignored and an
    // earlier one stands.
    if (folder.empty())
        return;
    folder_ = folder;
    UpdateLocation();
}

void CNewProjectDlg::OnNameChanged()
{
    UpdateCreateButton();
    // When the name is typed first, the location stays empty until ChooseFolder supplies the
    // folder.
    if (!folder_.empty())
        UpdateLocation();
}

void CNewProjectDlg::UpdateLocation()
{
    location_->setText(QString::fromStdString(new_project_location(folder_, Name())));
    UpdateCreateButton();
}

void CNewProjectDlg::UpdateCreateButton()
{
    create_->setEnabled(!name_->text().isEmpty() && !location_->text().isEmpty());
}
