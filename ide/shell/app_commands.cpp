// The commands the application handles: About, New, Open, Close, Print Setup, Save All, Close
// All, the recent projects and the project commands of the File and Project menus.
#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrinter>
#include <fstream>

#include "about_dialog.h"
#include "child_frame.h"
#include "command_ids.h"
#include "ide_app.h"
#include "library_linker_make_pages.h"
#include "project_properties_sheet.h"
#include "settings_change.h"

namespace {

// The open dialog's filters: the program's list of source, listing, object and library files.
constexpr const char* kOpenFileFilter =
    "C/C++ Files (*.cpp *.c *.h *.hpp);;Assembly Files (*.asm *.inc);;Text Files (*.txt);;"
    "Listing (*.lst *.m*);;Object Files (*.obj);;Libraries(*.lib);;All Files (*)";

constexpr std::size_t kRecentDisplayLength = 30;

// A recent project's menu text: its number and its path, shortened at the front to fit.
QString recent_entry_text(std::size_t index, const std::string& path)
{
    std::string shown = path;
    if (shown.size() > kRecentDisplayLength)
        shown = "..." + shown.substr(shown.size() - (kRecentDisplayLength - 3));
    return QString("&%1 %2").arg(index + 1).arg(QString::fromStdString(shown));
}

}  // namespace

void CIdeApp::RegisterCommands()
{
    commands_.On(cmd::kAppAbout, [this] { OnAppAbout(); });
    commands_.On(cmd::kFileNew, [this] { documents_.New(); });
    commands_.On(cmd::kFileOpen, [this] { OnFileOpen(); });
    commands_.On(cmd::kFilePrintSetup, [this] { OnFilePrintSetup(); });
    commands_.On(cmd::kFileSaveAll, [this] { OnFileSaveAll(); },
                 [this](CommandUi& ui) { ui.Enable(!documents_.IsEmpty()); });
    commands_.On(cmd::kFileClose, [this] { documents_.CloseActive(); },
                 [this](CommandUi& ui) { ui.Enable(frame_->ActiveChildFrame() != nullptr); });
    commands_.On(cmd::kWindowCloseAll, [this] { documents_.CloseAll(); });
    commands_.On(cmd::kAppExit, [this] { frame_->close(); });
    commands_.On(cmd::kWindowNew, [this] { documents_.NewWindow(); },
                 [this](CommandUi& ui) { ui.Enable(frame_->ActiveChildFrame() != nullptr); });
    commands_.OnRange(cmd::kRecentProjectFirst, cmd::kRecentProjectLast,
                      [this](int id) { OnOpenRecentProject(id); },
                      [this](CommandUi& ui) {
                          ui.Enable(!preferences_.RecentProjects().GetEntries().empty() &&
                                    !IsOperationRunning());
                      });
    RegisterProjectCommands();
}

void CIdeApp::RegisterProjectCommands()
{
    // While a build runs, the project it reads stays as it is: the commands that would change
    // or replace it wait until the operation has ended.
    auto project_open = [this](CommandUi& ui) { ui.Enable(IsProjectOpen() && !IsOperationRunning()); };
    auto no_operation = [this](CommandUi& ui) { ui.Enable(!IsOperationRunning()); };
    commands_.On(cmd::kFileOpenProject, [this] {
        if (!IsOperationRunning())
            session_->OnOpenProject();
    }, no_operation);
    commands_.On(cmd::kFileNewProject, [this] {
        if (!IsOperationRunning())
            session_->OnNewProject();
    }, no_operation);
    // Saving reads the records the build is updating: it waits too.
    commands_.On(cmd::kFileSaveProject, [this] {
        if (!IsOperationRunning())
            session_->SaveProject();
    }, project_open);
    commands_.On(cmd::kFileCloseProject, [this] {
        if (!IsOperationRunning())
            OnCloseProject();
    }, project_open);
    commands_.On(cmd::kProjectAdd, [this] {
        if (IsOperationRunning())
            return;
        session_->OnAddToProject();
        windows_.RefreshTree();
    }, project_open);
    commands_.On(cmd::kProjectRemove, [this] {
        if (IsOperationRunning())
            return;
        session_->OnRemoveFromProject();
        windows_.RefreshTree();
    }, project_open);
}

SettingsHost CIdeApp::SheetHost()
{
    // There is no help viewer: a control's help request gets the answer of the help commands.
    return {prompt_, [this](std::uint32_t) { frame_->Router().Execute(cmd::kContextHelp); }};
}

bool CIdeApp::OnProjectSettings()
{
    CCommonPrjSettings* settings = GetPrjSettings();
    if (!settings)
        return false;
    // What the sheet's OK changes is told by the settings as they were.
    const CCommonPrjSettings before = *settings;
    const SettingsHost host = SheetHost();
    CProjectPropertiesSheet sheet(*settings, host, frame_.get());
    // The mapping dialogs store on their own OK, so they mark the project modified themselves.
    LinkerPageContext context;
    context.maxima = preferences_.Maxima();
    context.project_name = session_->GetProjectName();
    context.mapping.settings = &settings->LinkerSettings;
    context.mapping.maxima = preferences_.Maxima();
    context.mapping.prompt = &prompt_;
    context.mapping.mark_modified = [this] { session_->SetModified(true); };
    AddLibraryLinkerMakePages(sheet, *settings, context, host);
    if (ExecDialog(sheet) != QDialog::Accepted)
        return false;
    MarkSourcesOfChangedSettings(session_->Project(), before);
    return true;
}

void CIdeApp::OnAppAbout()
{
    CAboutDlg about(frame_.get());
    about.exec();
}

void CIdeApp::OnFileOpen()
{
    const QStringList paths =
        QFileDialog::getOpenFileNames(frame_.get(), "Open", QString(), kOpenFileFilter);
    for (const QString& path : paths)
        documents_.Open(path.toStdString());
}

void CIdeApp::OnFilePrintSetup()
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>();
    QPageSetupDialog dialog(printer_.get(), frame_.get());
    dialog.exec();
}

void CIdeApp::OnFileSaveAll()
{
    // The project is saved whatever the user answered for the documents, unless a build that
    // reads it runs.
    SaveAllDocuments();
    if (!IsOperationRunning())
        session_->SaveProject();
}

void CIdeApp::FillRecentProjects(QMenu* popup)
{
    popup->clear();
    const std::vector<std::string>& entries = preferences_.RecentProjects().GetEntries();
    if (entries.empty()) {
        QAction* none = popup->addAction("Recent Project");
        none->setData(cmd::kRecentProjectFirst);
        none->setEnabled(false);
        return;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QAction* entry = popup->addAction(recent_entry_text(i, entries[i]));
        const int id = cmd::kRecentProjectFirst + int(i);
        entry->setData(id);
        entry->setToolTip(QString::fromStdString(entries[i]));
        connect(entry, &QAction::triggered, this, [this, id] { frame_->Router().Execute(id); });
    }
}

void CIdeApp::OnOpenRecentProject(int id)
{
    RecentProjectList& recent = preferences_.RecentProjects();
    const std::size_t index = std::size_t(id - cmd::kRecentProjectFirst);
    if (index >= recent.GetEntries().size() || IsOperationRunning())
        return;
    const std::string path = recent.GetEntries()[index];
    if (!session_->OpenProject(path) && !std::ifstream(path)) {
        // Only a project that can no longer be read leaves the list; one the user kept from
        // opening (Cancel at the save question) stays.
        const auto& entries = recent.GetEntries();
        if (index < entries.size() && entries[index] == path)
            recent.Remove(index);
    }
}
