// The build and tools commands.
#include "build_commands.h"

#include <memory>

#include "build_manager.h"
#include "kernel/paths.h"
#include "librarian_record.h"
#include "loader_prompt.h"
#include "project_paths.h"
#include "library_step.h"
#include "tool_step.h"

namespace {

// A source the build can compile: C, Embedded C++ or assembly.
bool is_compilable_source(const std::string& path)
{
    return has_extension(path, ".c") || has_extension(path, ".asm") ||
           has_extension(path, ".cpp");
}

}  // namespace

std::string hex_file_for(const std::string& path)
{
    // Only the last component is searched, so a dot in a folder name is left alone: "v1.2/prog"
    // gives "v1.2/prog.hex".
    const std::string_view name = kernel::file_name(path);
    const std::size_t dot = name.rfind('.');
    // A name that only begins with a dot has no extension to replace.
    if (dot == std::string_view::npos || dot == 0)
        return path + ".hex";
    // Cuts from the last dot on: "dir/prog.abs" has 12 characters, 4 of them the extension, so 8
    // are kept and the result is "dir/prog.hex".
    return path.substr(0, path.size() - (name.size() - dot)) + ".hex";
}

BuildCommands::BuildCommands(ProjectSession& session, BuildCommandWindow& window,
                             ToolRunPreparation& preparation, UserPrompt& prompt,
                             std::filesystem::path tool_dir,
                             CBuildThread::MainThreadQueue run_on_main)
    : Session(session),
      Window(window),
      Preparation(preparation),
      Prompt(prompt),
      ToolDir(std::move(tool_dir)),
      Runner(
          [this](std::mutex& build_lock) -> std::unique_ptr<CBuildManagerBase> {
              // Evaluated when the runner calls the factory, so the manager gets the project and
              // library directories of that moment, not those at construction. It reads the
              // ToolDir member because the tool_dir parameter has been moved from.
              return std::make_unique<CBuildManager>(
                  Session.Project(),
                  BuildEnvironment{ToolDir, Preparation.LibDirectories()},
                  Window.BuildList(), Prompt, build_lock);
          },
          std::move(run_on_main))
{
}

bool BuildCommands::IsBuildCompileEnabled() const
{
    // An untitled document has a path, though an empty one, so it enables the command too;
    // OnBuildCompile then does nothing for it.
    return Window.ActiveDocumentPath().has_value() && !IsOperationRunning();
}

bool BuildCommands::IsBuildBuildEnabled() const
{
    return IsProjectOpen() && !IsOperationRunning();
}

bool BuildCommands::IsBuildRebuildAllEnabled() const
{
    return IsBuildBuildEnabled();
}

bool BuildCommands::IsBuildCleanEnabled() const
{
    return IsBuildBuildEnabled();
}

bool BuildCommands::IsBuildStopEnabled() const
{
    return IsOperationRunning() && (IsProjectOpen() || Window.ActiveDocumentPath().has_value());
}

bool BuildCommands::IsProjectSettingsEnabled() const
{
    return IsBuildBuildEnabled();
}

bool BuildCommands::IsToolsStripEnabled() const
{
    return !IsOperationRunning();
}

bool BuildCommands::IsToolsAbsToHexEnabled() const
{
    return !IsOperationRunning();
}

bool BuildCommands::IsProjectChangeEnabled() const
{
    return !IsOperationRunning();
}

void BuildCommands::AddLine(const std::string& text)
{
    Window.BuildList().AddLine({text, {}, 0});
}

// True means the watcher is stopped and the caller owes an UndoPreparation, at once if nothing
// starts or else through the completion. False means the watcher is left running and the operation
// has to be given up.
bool BuildCommands::PrepareDocuments(bool save_project)
{
    if (Preparation.SavesBeforeTools()) {
        if (!Preparation.SaveAllDocuments())
            return false;
        if (save_project)
            Session.SaveProject();
    }
    Preparation.StopFileWatcher();
    if (!Preparation.SaveDocumentsForTools()) {
        Preparation.StartFileWatcher();
        return false;
    }
    return true;
}

// The copies are needed for restoring, so they are deleted after it, and the watcher starts last
// so that it doesn't react to the restoring. Clean ends here too without having made copies, so
// both calls must cope with there being none.
void BuildCommands::UndoPreparation()
{
    Preparation.RestoreFromTempCopies();
    Preparation.DeleteTempCopies();
    Preparation.StartFileWatcher();
}

void BuildCommands::OnBuildFinished()
{
    UndoPreparation();
}

// Called only once PrepareDocuments has succeeded, so a save that is given up leaves the earlier
// messages standing.
void BuildCommands::PrimeBuildList(const char* first_line)
{
    Window.ActivateBuildTab();
    Window.ClearBuildOutput();
    // The marks belong to the messages that just went: a line fixed since must not stay marked.
    Window.ClearErrorMarks();
    Window.SetOpenProject(&Session.Project());
    AddLine(first_line);
    Window.RepaintBuildList();
}

// Runs the CBuildThread member that start points to, on one file or, with a null file, on the
// whole project. False means that no operation was started and no completion will come, so each
// caller undoes its own preparation.
bool BuildCommands::StartOperation(bool (CBuildThread::*start)(CBuildThread::Completion, int),
                                   CFileInfo* file)
{
    if (!Runner.ReleaseTarget())
        return false;
    CBuildManagerBase* target = Runner.GetTarget();
    if (!target)
        return false;
    if (file)
        target->SetCurrentFile(file);
    else
        target->SetProject(&Session.Project());
    return (Runner.*start)([this] { OnBuildFinished(); }, 0);
}

void BuildCommands::StartProjectOperation(
    bool (CBuildThread::*start)(CBuildThread::Completion, int), const char* first_line,
    bool save_project)
{
    // The guard comes first because Session.Project() is used right after it, and an empty project
    // is turned away before any document is saved.
    if (!IsBuildBuildEnabled())
        return;
    Window.ShowOutputBar();
    if (Session.Project().Files.empty()) {
        Prompt.Show("No files to be compiled!", PromptIcon::Exclamation, PromptButtons::Ok);
        return;
    }
    if (!PrepareDocuments(save_project))
        return;
    PrimeBuildList(first_line);
    // Without a start no completion comes to put the copies back.
    if (!StartOperation(start, nullptr))
        UndoPreparation();
}

void BuildCommands::OnBuildBuild()
{
    StartProjectOperation(&CBuildThread::StartBuild, "Build project...", true);
}

void BuildCommands::OnBuildRebuildAll()
{
    StartProjectOperation(&CBuildThread::StartRebuild, "Clean project...", false);
}

// Clean saves no documents and makes no copies, so a failed start only has to restart the watcher.
// The Build list is not emptied either; the line is added to what stands there.
void BuildCommands::OnBuildClean()
{
    if (!IsBuildCleanEnabled())
        return;
    Window.ShowOutputBar();
    Window.SetOpenProject(&Session.Project());
    AddLine("Clean project...");
    Preparation.StopFileWatcher();
    if (!StartOperation(&CBuildThread::StartClean, nullptr))
        Preparation.StartFileWatcher();
}

void BuildCommands::OnBuildCompile()
{
    if (!IsBuildCompileEnabled())
        return;
    const std::optional<std::string> path = Window.ActiveDocumentPath();
    if (!path || path->empty())
        return;
    CompileFile(*path, FindProjectFileIndex(*path));
    Window.ScrollBuildListToEnd();
    Window.RepaintBuildToolbar();
}

// Compares file names without their folders and without regard to case, and the first match wins,
// so "a/main.c" also finds "b/main.c". Returns -1 when nothing matches, which CompileFile turns
// away.
int BuildCommands::FindProjectFileIndex(const std::string& path) const
{
    if (!IsProjectOpen())
        return -1;
    const std::string_view name = kernel::file_name(path);
    const std::vector<CFileInfo>& files = Session.Project().Files;
    for (std::size_t i = 0; i < files.size(); ++i)
        if (kernel::equal_nocase(kernel::file_name(files[i].GetSourceFile()), name))
            return static_cast<int>(i);
    return -1;
}

void BuildCommands::CompileFile(const std::string& path, int index)
{
    // A negative index has to be turned away before the cast below, where -1 would become a huge
    // position.
    if (IsOperationRunning() || !IsProjectOpen() || index < 0)
        return;
    std::vector<CFileInfo>& files = Session.Project().Files;
    const std::size_t position = static_cast<std::size_t>(index);
    // The record is the session's own at that position, and only when it is the file asked
    // for: a position that no longer fits the path compiles nothing.
    if (position >= files.size() ||
        !kernel::equal_nocase(kernel::file_name(files[position].GetSourceFile()),
                              kernel::file_name(path)))
        return;
    Window.ShowOutputBar();
    if (!is_compilable_source(path)) {
        Prompt.Show("Cannot compile the file '" + path + "'!", PromptIcon::Exclamation,
                    PromptButtons::Ok);
        return;
    }
    if (!PrepareDocuments(false))
        return;
    PrimeBuildList(has_extension(path, ".asm") ? "Assembling..." : "Compiling...");
    // The operation works on the session's own record through this pointer, so Files must not
    // change while it runs; IsProjectChangeEnabled is false for that time.
    if (!StartOperation(&CBuildThread::StartCompile, &files[position]))
        UndoPreparation();
}

void BuildCommands::OnBuildStop()
{
    // Nothing is undone here; the copies and the watcher are left to the completion.
    if (Runner.IsRunning())
        Runner.Stop();
}

void BuildCommands::OnProjectSettingsAccepted()
{
    if (IsProjectSettingsEnabled())
        Session.SetModified(true);
}

int BuildCommands::CallHexConverterLib(const std::string& input, const std::string& output)
{
    BuildContext tools(Session.Project(), BuildEnvironment{ToolDir, {}}, Window.BuildList(),
                       Prompt);
    // Given pointers into the caller's strings, which stay alive until the tool has returned.
    const ConvFileSetStruct conv =
        fill_conversion_record(kIdeCallbacks, input.c_str(), output.c_str());
    return call_uncounted_tool<ConvEntry>(tools, tool_bindings::kHexConverter, conv);
}

void BuildCommands::OnToolsStrip(const std::string& path)
{
    if (!IsToolsStripEnabled())
        return;
    BuildContext tools(Session.Project(), BuildEnvironment{ToolDir, {}}, Window.BuildList(),
                       Prompt);
    // The same path is input and output, so the file is stripped in place.
    const int result = CallStripperLib(tools, path, path);
    AddLine(is_failure(result) ? "Stripping failed!" : "Debug information has been stripped.");
    Window.RepaintBuildList();
}

void BuildCommands::OnToolsAbsToHex(const std::string& path)
{
    if (!IsToolsAbsToHexEnabled())
        return;
    const std::string hex = hex_file_for(path);
    // A chosen file that already ends in ".hex" would be its own output, and the converter
    // would destroy it before reading it.
    const bool converted = hex != path && !is_failure(CallHexConverterLib(path, hex));
    // A refused file and a failed conversion end in the same line.
    AddLine(converted ? "The file was succesfully converted." : "Convertion failed!");
    Window.RepaintBuildList();
}
