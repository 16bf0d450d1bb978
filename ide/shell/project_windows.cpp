// Making the project windows and the commands of the project tree.
#include "project_windows.h"

#include "command_ids.h"
#include "file_view.h"
#include "ide_app.h"
#include "output_bar.h"
#include "shell_build_commands.h"
#include "shell_output_host.h"
#include "tool_run_services.h"
#include "workspace_bar.h"

ProjectWindows::ProjectWindows(CIdeApp& app) : app_(app) {}

// Defined here, where the types the header only declares are complete, as the unique_ptr members
// need.
ProjectWindows::~ProjectWindows() = default;

void ProjectWindows::Create(CMainFrame& frame, ProjectSession& session,
                            const std::filesystem::path& tool_dir)
{
    file_view_ = new CFileView(session, frame.WorkspaceBar());
    frame.WorkspaceBar()->SetFileView(file_view_);
    RegisterTreeCommands();
    frame.SetBarCommands(frame.WorkspaceBar(), &tree_commands_);
    frame.WorkspaceBar()->SetTreeCommands(&tree_commands_);

    // The host comes before the output bar, which is built on a reference to it.
    output_host_ = std::make_unique<ShellOutputHost>(app_);
    output_bar_ = new COutputBar(*output_host_, frame.OutputBar());
    frame.OutputBar()->setWidget(output_bar_);
    frame.SetClearBuildOutput([this] { output_bar_->BuildList().OnClear(); });

    // Made before the build commands, which take it by reference. Being declared earlier in the
    // class, it is also destroyed after them.
    tool_run_ = std::make_unique<ToolRunServices>(app_.Documents(), app_.Preferences().Options(),
                                                  app_.Prompt(), app_.m_fileWatcher,
                                                  app_.TemporaryCopies());
    build_commands_ =
        std::make_unique<ShellBuildCommands>(app_, *output_bar_, *tool_run_, tool_dir);
    build_commands_->Register(frame.Commands());
    // Asks through this object and not through the build commands directly, so the answer stays
    // valid after StopBuilds has destroyed them.
    frame.SetOperationRunning([this] { return IsOperationRunning(); });
}

void ProjectWindows::StopBuilds()
{
    // Destroying the commands is what stops the operation: their destructor resets the runner,
    // which waits for its worker. From here on BuildCommands() is null, IsOperationRunning() is
    // false and CompileFile() does nothing.
    build_commands_.reset();
}

void ProjectWindows::RegisterTreeCommands()
{
    // The tree's own commands on its selected item; Open reads only, the others wait while a
    // build runs.
    auto no_operation = [this](CommandUi& ui) { ui.Enable(!IsOperationRunning()); };
    tree_commands_.On(cmd::kTreeOpen, [this] { file_view_->OnOpenItem(); });
    tree_commands_.On(cmd::kTreeCompile, [this] { file_view_->OnCompileItem(); }, no_operation);
    tree_commands_.On(cmd::kTreeRemove, [this] {
        // Checked again when the command runs, since the enabling rule only sets the state of the
        // menu item and a build may have started since it was last evaluated.
        if (!IsOperationRunning())
            file_view_->OnRemoveItem();
    }, no_operation);
    tree_commands_.On(cmd::kTreeFileSettings, [this] {
        if (!IsOperationRunning())
            file_view_->OnFileSettings();
    }, no_operation);
}

void ProjectWindows::RefreshTree()
{
    // The tree is null until Create has run, so an earlier refresh does nothing.
    if (file_view_)
        file_view_->Refresh();
}

void ProjectWindows::CompileFile(const std::string& path, std::size_t index)
{
    // Does nothing before Create and after StopBuilds, when there are no build commands.
    if (build_commands_)
        build_commands_->Commands().CompileFile(path, static_cast<int>(index));
}

bool ProjectWindows::IsOperationRunning() const
{
    // Missing build commands count as no operation running, so the tree commands that wait for a
    // build are enabled then.
    return build_commands_ && build_commands_->IsOperationRunning();
}
