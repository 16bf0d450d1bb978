/*
 * Connects the build logic in BuildCommands to the main window, in both directions. Menu commands
 * go from the frame's map to that logic, with a file or settings dialog in between where one is
 * needed. The logic calls back through the BuildCommandWindow overrides to show the output bar,
 * clear and scroll the Build list and find the active document. Work finished on the worker thread
 * is posted to the main thread's event loop before it touches widgets.
 */
#include "shell_build_commands.h"

#include <QDockWidget>
#include <QFileDialog>
#include <QMetaObject>
#include <QToolBar>

#include "child_frame.h"
#include "command_ids.h"
#include "command_map.h"
#include "ide_app.h"
#include "output_bar.h"
#include "output_list_sink.h"
#include "shell_document.h"

namespace {

// Qt separates the entries of a filter list with two semicolons, so Strip offers two file kinds
// and Abs to Hex one.
constexpr const char* kStripFilter = "Absolute file(*.abs);;Object file(*.obj)";
constexpr const char* kAbsToHexFilter = "Absolute file(*.abs)";

}  // namespace

ShellBuildCommands::ShellBuildCommands(CIdeApp& app, COutputBar& output,
                                       ToolRunPreparation& preparation,
                                       std::filesystem::path tool_dir)
    : app_(app), output_(output), sink_(std::make_unique<OutputListSink>(output.BuildList()))
{
    // The output bar serves as the context object: queued tasks run in the thread it lives in, and
    // Qt drops those still pending when it is destroyed.
    QObject* main_thread = &output_;
    commands_ = std::make_unique<BuildCommands>(
        app_.Session(), *this, preparation, app_.Prompt(), std::move(tool_dir),
        [main_thread](std::function<void()> task) {
            // Queued even when called from the main thread, so a task never runs inside the call
            // that posts it and tasks keep their posting order.
            QMetaObject::invokeMethod(main_thread, std::move(task), Qt::QueuedConnection);
        });
}

// The runner goes first: its destructor stops a running operation and waits for its worker,
// which may still be writing to the sink.
ShellBuildCommands::~ShellBuildCommands()
{
    commands_.reset();
}

void ShellBuildCommands::Register(CommandMap& map)
{
    // The lambdas hold a reference to the BuildCommands object itself, not to this local name, so
    // they remain valid after Register returns. They must not be run or evaluated once that object
    // is destroyed.
    BuildCommands& c = *commands_;
    // Wraps a yes/no check as an enabling rule; the check is evaluated anew whenever the rule is
    // asked, not once at registration.
    auto rule = [](auto check) { return [check](CommandUi& ui) { ui.Enable(check()); }; };
    map.On(cmd::kBuildCompile, [&c] { c.OnBuildCompile(); },
           rule([&c] { return c.IsBuildCompileEnabled(); }));
    map.On(cmd::kBuildBuild, [&c] { c.OnBuildBuild(); },
           rule([&c] { return c.IsBuildBuildEnabled(); }));
    map.On(cmd::kBuildRebuildAll, [&c] { c.OnBuildRebuildAll(); },
           rule([&c] { return c.IsBuildRebuildAllEnabled(); }));
    map.On(cmd::kBuildClean, [&c] { c.OnBuildClean(); },
           rule([&c] { return c.IsBuildCleanEnabled(); }));
    map.On(cmd::kBuildStop, [&c] { c.OnBuildStop(); },
           rule([&c] { return c.IsBuildStopEnabled(); }));
    // This and the two Tools commands go through the methods here, as they need a dialog before
    // the logic can act.
    map.On(cmd::kProjectSettings, [this] { OnProjectSettings(); },
           rule([&c] { return c.IsProjectSettingsEnabled(); }));
    map.On(cmd::kToolsStrip, [this] { OnToolsStrip(); },
           rule([&c] { return c.IsToolsStripEnabled(); }));
    map.On(cmd::kToolsAbsToHex, [this] { OnToolsAbsToHex(); },
           rule([&c] { return c.IsToolsAbsToHexEnabled(); }));
}

void ShellBuildCommands::OnProjectSettings()
{
    if (!commands_->IsProjectSettingsEnabled())
        return;
    // The logic hears of the settings only when the dialog reports acceptance; a cancelled one
    // leaves it untouched.
    if (app_.OnProjectSettings())
        commands_->OnProjectSettingsAccepted();
}

std::optional<std::string> ShellBuildCommands::ChooseToolFile(const char* filter)
{
    QFileDialog dialog(app_.MainFrame(), "Open", QString(), filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // An accepted dialog without a selection counts as cancelled, which also keeps front() off an
    // empty list.
    if (app_.ExecDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

void ShellBuildCommands::OnToolsStrip()
{
    // Tested before the dialog opens, so the user is not asked for a file that could not be
    // processed.
    if (!commands_->IsToolsStripEnabled())
        return;
    if (const std::optional<std::string> path = ChooseToolFile(kStripFilter))
        commands_->OnToolsStrip(*path);
}

void ShellBuildCommands::OnToolsAbsToHex()
{
    if (!commands_->IsToolsAbsToHexEnabled())
        return;
    if (const std::optional<std::string> path = ChooseToolFile(kAbsToHexFilter))
        commands_->OnToolsAbsToHex(*path);
}

void ShellBuildCommands::ShowOutputBar()
{
    app_.MainFrame()->OutputBar()->show();
}

void ShellBuildCommands::ActivateBuildTab()
{
    output_.Activate(OutputKind::Build);
}

void ShellBuildCommands::ClearBuildOutput()
{
    // Lines still queued from an earlier operation would land after the clear; none are, as
    // a new operation starts only after the last one's completion, which is queued after them.
    output_.BuildList().OnClear();
}

void ShellBuildCommands::ClearErrorMarks()
{
    app_.Documents().ClearErrorMarks();
}

OutputSink& ShellBuildCommands::BuildList()
{
    // Hands out the sink and not the list widget, because the worker thread writes its lines here
    // and may not touch a widget.
    return *sink_;
}

void ShellBuildCommands::ScrollBuildListToEnd()
{
    output_.BuildList().scrollToBottom();
}

void ShellBuildCommands::RepaintBuildList()
{
    output_.BuildList().update();
}

void ShellBuildCommands::RepaintBuildToolbar()
{
    // The toolbar is not painted directly; the request goes to the frame's idle handling.
    app_.MainFrame()->RequestIdle();
}

std::optional<std::string> ShellBuildCommands::ActiveDocumentPath() const
{
    CChildFrame* frame = app_.MainFrame()->ActiveChildFrame();
    // No active frame gives no value, while a document that was never saved gives an empty path;
    // callers must tell the two apart.
    if (!frame)
        return std::nullopt;
    return frame->Document().GetPathName();
}

void ShellBuildCommands::SetOpenProject(CPrjInfo* project)
{
    app_.m_pPrjInfo = project;
}
