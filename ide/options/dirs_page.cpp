/*
 * Moves folder lists between the settings and three list boxes stacked in one place. OnInitDialog
 * fills the controls, the handlers change only what the page shows, and OnOK writes the result
 * back to the settings and options. The combo's index decides which list is visible, and the
 * button bar has to be pointed at the same list. Much depends on context_.project_open: without a
 * project the page fills in neither source folders nor an output location.
 */
#include "dirs_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include "list_box_button_bar.h"

using namespace dirs_page_ids;

COptionDirsPropPage::COptionDirsPropPage(OptionsContext& context, QWidget* parent)
    : CSettingsPage(kDialog, context.host, parent), context_(context)
{
    CreateControls();
}

CDirListBox* COptionDirsPropPage::MakeList(int id)
{
    // AddControl's result is used as the CDirListBox itself; the stack must already exist, as each
    // list is added to it at once.
    auto* list = AddControl(id, new CDirListBox(context_.host.prompt, context_.choose_folder));
    lists_->addWidget(list);
    return list;
}

void COptionDirsPropPage::CreateControls()
{
    lists_ = new QStackedWidget;
    m_cboShowFor = AddControl(kShowFor, new QComboBox);
    // The order must match the Shown enum, because the index is passed to OnShowFor as it is.
    m_cboShowFor->addItems({"Include files", "Library files", "Source files"});
    m_wndButtons = AddControl(kButtonBar, new CListBoxExButtonBar("Directories:"));
    m_lstIncludes = MakeList(kIncludes);
    m_lstLibraries = MakeList(kLibraries);
    m_lstSources = MakeList(kSources);
    output_ = AddControl(kOutput, new QLineEdit);
    auto* browse = AddControl(kBrowseOutput, new QPushButton("..."));
    auto* set_default = AddControl(kSetDefault, new QPushButton("&Set Default"));
    browse->setFixedWidth(30);

    auto* show_for = new QLabel("Show directories for:");
    show_for->setBuddy(m_cboShowFor);
    auto* top = new QHBoxLayout;
    top->addWidget(show_for);
    top->addWidget(m_cboShowFor, 1);
    top->addWidget(set_default);
    auto* output_row = new QHBoxLayout;
    output_row->addWidget(output_, 1);
    output_row->addWidget(browse);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_wndButtons);
    layout->addWidget(lists_, 1);
    layout->addWidget(new QLabel("Output project location:"));
    layout->addLayout(output_row);

    // `activated` comes only from the user's choice, not from setCurrentIndex, so code that sets
    // the index has to call OnShowFor itself.
    connect(m_cboShowFor, &QComboBox::activated, this, [this](int index) { OnShowFor(index); });
    connect(set_default, &QPushButton::clicked, this, [this] { OnSetDefault(); });
    connect(browse, &QPushButton::clicked, this, [this] { OnBrowseOutput(); });
}

void COptionDirsPropPage::OnInitDialog()
{
    const CCommonPrjSettings& settings = context_.settings;
    if (context_.project_open) {
        const std::string output = settings.GetOutputDir();
        // A project with no output folder of its own shows the project's default location instead.
        output_->setText(QString::fromStdString(output.empty() ? context_.project_output_dir
                                                               : output));
    } else {
        output_->clear();
    }
    m_cboShowFor->setCurrentIndex(kIncludeFiles);
    m_lstIncludes->FillList(settings.GetIncludePath());
    m_lstLibraries->FillList(settings.GetLibraryPath());
    if (context_.project_open) {
        // The project's folder goes in first and FillList then skips it: with "/p" as the folder
        // and "/p;/q" stored, the rows are "/p" and "/q", not "/p" twice.
        m_lstSources->AddRow(context_.project_dir);
        m_lstSources->FillList(settings.GetSourceDir());
    }
    m_wndButtons->SetList(m_lstIncludes);
    OnShowFor(m_cboShowFor->currentIndex());
}

CDirListBox& COptionDirsPropPage::ShownList() const
{
    // The cast holds because MakeList alone adds widgets to the stack, and it adds only
    // CDirListBox.
    return *static_cast<CDirListBox*>(lists_->currentWidget());
}

void COptionDirsPropPage::OnShowFor(int index)
{
    // An index other than the library or source entry shows the include list.
    CDirListBox* shown = index == kLibraryFiles  ? m_lstLibraries
                         : index == kSourceFiles ? m_lstSources
                                                 : m_lstIncludes;
    // Both calls belong together; with only the first, the bar's buttons would act on a list that
    // is out of sight.
    lists_->setCurrentWidget(shown);
    m_wndButtons->SetList(shown);
}

void COptionDirsPropPage::OnSetDefault()
{
    // FillList appends, so the lists are emptied first or the defaults would land behind the old
    // rows. The settings stay untouched until OnOK.
    m_lstIncludes->Empty();
    m_lstLibraries->Empty();
    m_lstSources->Empty();
    m_lstIncludes->FillList(context_.default_include_dir);
    m_lstLibraries->FillList(context_.default_lib_dir);
    if (context_.project_open) {
        m_lstSources->AddRow(context_.project_dir);
        output_->setText(QString::fromStdString(context_.project_output_dir));
    }
}

void COptionDirsPropPage::OnBrowseOutput()
{
    if (!context_.choose_folder)
        return;
    std::optional<std::string> folder = context_.choose_folder(nullptr);
    // The box changes only when a folder came back and a project is open to own it.
    if (folder && context_.project_open)
        output_->setText(QString::fromStdString(*folder));
}

void COptionDirsPropPage::OnOK()
{
    CCommonPrjSettings& settings = context_.settings;
    // Joined once and stored twice, so the project settings and the options get the same text.
    const std::string includes = m_lstIncludes->JoinList();
    settings.SetIncludePath(includes);
    context_.options.m_strIncludeDir = includes;
    const std::string libraries = m_lstLibraries->JoinList();
    settings.SetLibraryPath(libraries);
    context_.options.m_strLibDir = libraries;
    settings.SetSourceDir(m_lstSources->JoinList());
    if (context_.project_open) {
        // The shown text is stored as it stands, including a default location that OnInitDialog
        // put there for an empty setting.
        settings.SetOutputDir(output_->text().toStdString());
        // The callback may be unset, so it is tested before the call.
        if (context_.mark_modified)
            context_.mark_modified();
    }
}
