/*
 * Connects the Tools Options and Find in Files commands to the running application. The
 * constructor registers the two handlers. The options command gathers its context from the
 * preferences and the session, runs the sheet and then deals with changed project settings. The
 * other methods answer what the search asks of its host, mostly by passing the question on to the
 * application. The panes' line sinks and the progress dialog are created when first asked for.
 */
#include "options_commands.h"

#include <QApplication>
#include <QFileDialog>
#include <QProgressDialog>

#include "child_frame.h"
#include "command_ids.h"
#include "ide_app.h"
#include "options_sheet.h"
#include "settings_change.h"
#include "output_bar.h"
#include "text_view.h"

void OutputListLineSink::Clear()
{
    list_.clear();
}

void OutputListLineSink::AddLine(const QString& text, const QString& file, int line)
{
    list_.AddLine(text, file.toStdString(), line);
}

OptionsCommands::OptionsCommands(CIdeApp& app) : app_(app)
{
    choose_folder_ = [](QWidget* owner, const QString& title) -> std::optional<std::string> {
        const QString folder = QFileDialog::getExistingDirectory(owner, title);
        // An empty path is how Qt's dialog reports a cancel.
        if (folder.isEmpty())
            return std::nullopt;
        return folder.toStdString();
    };
    CommandMap& commands = app_.MainFrame()->Commands();
    // The handlers hold this object's pointer, so they must not run after it is gone.
    commands.On(cmd::kToolsOptions, [this] { OnToolsOptions(); });
    commands.On(cmd::kFindInFiles, [this] { OnFindInFiles(); });
}

OptionsCommands::~OptionsCommands() = default;

OptionsContext OptionsCommands::MakeContext(const SettingsHost& host)
{
    ProjectSession& session = app_.Session();
    OptionsContext context(app_.Preferences().Options(), app_.Preferences().ColorScheme(),
                           session.Project().Settings, host, *fonts_);
    // This chooser takes only an owner, so the title is fixed here.
    context.choose_folder = [this](QWidget* owner) {
        return choose_folder_(owner, "Please Select Folder:");
    };
    context.project_open = session.IsOpen();
    context.project_dir = session.GetProjectDir();
    context.project_output_dir = session.GetOutputDir();
    context.default_include_dir = app_.Preferences().DefaultToolDir(true);
    context.default_lib_dir = app_.Preferences().DefaultToolDir(false);
    context.mark_modified = [&session] { session.SetModified(true); };
    context.logical_dpi = app_.MainFrame()->logicalDpiY();
    return context;
}

void OptionsCommands::OnToolsOptions()
{
    const SettingsHost host = app_.SheetHost();
    OptionsContext context = MakeContext(host);
    ToolsOptionsHost options_host;
    options_host.run_sheet = [this](COptionsPropertySheet& sheet) {
        return app_.ExecDialog(sheet) == QDialog::Accepted;
    };
    options_host.update_all_views = [this](std::uint32_t hints) {
        app_.Documents().UpdateAllViews(hints);
    };
    // The Directories page edits the open project's include path and folders.
    CPrjInfo& project = app_.Session().Project();
    // A copy and not a reference, since the sheet can change the settings in place and the
    // comparison needs the old values.
    const CCommonPrjSettings before = project.Settings;
    if (RunToolsOptions(context, options_host, app_.MainFrame()) && app_.Session().IsOpen())
        MarkSourcesOfChangedSettings(project, before);
}

QString OptionsCommands::SelectedText()
{
    CChildFrame* frame = app_.MainFrame()->ActiveChildFrame();
    // The cast gives null for a pane that is no text view, which then counts as having no
    // selection.
    const TextView* view = frame ? dynamic_cast<const TextView*>(frame->ActivePane()) : nullptr;
    if (!view || !view->IsSelection())
        return {};
    TextPosition start;
    TextPosition end;
    view->GetSelection(start, end);
    if (start.y != end.y)
        return {};
    // The character at end.x is not included: a selection from 4 to 9 gives the 5 characters at 4
    // to 8.
    return view->GetLine(start.y).mid(start.x, end.x - start.x);
}

std::string OptionsCommands::ProjectDir()
{
    return app_.Session().IsOpen() ? app_.Session().GetProjectDir() : std::string();
}

std::string OptionsCommands::InstallDir()
{
    return app_.Preferences().InstallDir();
}

const CIdeOptions& OptionsCommands::Options()
{
    return app_.Preferences().Options();
}

bool OptionsCommands::SaveAllDocuments()
{
    return app_.SaveAllDocuments();
}

Profile& OptionsCommands::GetProfile()
{
    return app_.GetProfile();
}

bool OptionsCommands::RunDialog(CFindInFilesDialog& dialog)
{
    return app_.ExecDialog(dialog) == QDialog::Accepted;
}

std::optional<std::string> OptionsCommands::ChooseFolder(QWidget* owner, const QString& title)
{
    return choose_folder_(owner, title);
}

LineSink& OptionsCommands::Pane(bool pane_2)
{
    COutputBar& bar = *app_.Windows().Output();
    // A reference to the member, so the sink made below is kept and the next search writes through
    // the same one.
    std::unique_ptr<OutputListLineSink>& sink = pane_2 ? pane_2_ : pane_1_;
    if (!sink)
        sink = std::make_unique<OutputListLineSink>(
            bar.List(pane_2 ? OutputKind::FindInFiles2 : OutputKind::FindInFiles1));
    return *sink;
}

void OptionsCommands::ActivatePane(bool pane_2)
{
    app_.Windows().Output()->Activate(pane_2 ? OutputKind::FindInFiles2 : OutputKind::FindInFiles1);
}

// The window waits for the search; a search that takes longer than half a second shows a
// progress dialog whose Cancel is seen between two files.
bool OptionsCommands::SearchCancelled()
{
    constexpr qint64 kShowAfterMs = 500;
    if (!progress_) {
        // The limits 0 and 0 make the bar show only that work goes on, as no total is known here.
        progress_ = new QProgressDialog("Searching...", "Cancel", 0, 0, app_.MainFrame());
        progress_->setWindowTitle("Find in Files");
        progress_->setWindowModality(Qt::ApplicationModal);
        progress_->setMinimumDuration(int(kShowAfterMs));
        // The time runs from the first question: a search that ends 300 ms after it never shows
        // the dialog.
        search_clock_.start();
    }
    if (!progress_->isVisible() && search_clock_.elapsed() >= kShowAfterMs)
        progress_->show();
    // The search does not return to the event loop between files, so without this call the dialog
    // would not be painted and a click on Cancel would not be noticed.
    QApplication::processEvents();
    return progress_->wasCanceled();
}

void OptionsCommands::SearchEnded()
{
    // The cancelled state lives in the dialog; if it were kept, it would stop the next search at
    // its first question.
    delete progress_;
}

QWidget* OptionsCommands::DialogParent()
{
    return app_.MainFrame();
}
