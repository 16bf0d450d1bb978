// The project commands and the tree's per-file commands.
#include "project_session.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>

#include "format_path.h"
#include "project_paths.h"
#include "prx_file.h"
#include "segment_name_repair.h"
#include "settings_change.h"
#include "staged_output.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kAppTitle = "Korvantis XA Tools";
constexpr const char* kArchiveErrorText =
    "The project file format has been changed!You should create your project again!";
constexpr const char* kChangedOnDiskQuestion =
    " has been changed by another application!\n"
    "Saving overwrites the changes made there. Do you want to save it?";
// Stored form of an added file: relative to the project directory, file name included.
constexpr unsigned kStoredPathFlags = FP_DIR_LOWER | FP_DIR_RELATIVE | FP_NAME_LOWER;
constexpr int kStoredPathSize = 260;

std::string replace_placeholder(std::string text, std::string_view placeholder,
                                const std::string& value)
{
    text.replace(text.find(placeholder), placeholder.size(), value);
    return text;
}

std::optional<std::vector<std::uint8_t>> read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    if (in.bad())
        return std::nullopt;
    return bytes;
}

// Writes beside the project file and renames over it once complete, so a failed save leaves
// the previous file as it was.
bool write_file(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    StagedOutput output(path);
    if (!output.open())
        return false;
    if (std::fwrite(bytes.data(), 1, bytes.size(), output.file()) != bytes.size())
        return false;
    return output.commit() == StagedOutput::Commit::Done;
}

bool is_openable_in_editor(const std::string& path)
{
    for (std::string_view ext : {".inc", ".cpp", ".hpp", ".asm", ".h", ".c", ".txt"})
        if (has_extension(path, ext))
            return true;
    return false;
}

}  // namespace

std::string new_project_location(const std::string& folder, const std::string& name)
{
    return with_final_separator(folder) + name;
}

ProjectSession::ProjectSession(const ProjectDefaults& defaults, UserPrompt& prompt,
                               ProjectHost& host)
    : Defaults(defaults), Prompt(prompt), Host(host), Prj(defaults)
{
}

void ProjectSession::Show(const std::string& text, PromptIcon icon)
{
    Prompt.Show(text, icon, PromptButtons::Ok);
}

void ProjectSession::SetProjectPath(CPrjInfo& project, const std::string& path)
{
    const PathParts parts = split_path(path);
    ProjectFile = path;
    ProjectName = parts.name;
    ProjectDir = parts.dir.size() > 1 ? parts.dir.substr(0, parts.dir.size() - 1) : parts.dir;
    OutputDir = parts.dir + OutputFolderName;
    project.SetPath(path);
    project.SetDir(ProjectDir);
    project.SetOutputDir(OutputDir);
    // The output names replace the project file's ".prx"; a path without it keeps its whole
    // name, so no output can fall on the project file.
    project.SetHexFile(replace_project_extension(path, ".hex"));
    project.SetAbsFile(replace_project_extension(path, ".abs"));
    project.SetMapFile(replace_project_extension(path, ".map"));
    project.SetFileName(ProjectName, "prx");
}

void ProjectSession::InitNewProject(const std::string& dir, const std::string& name)
{
    SetProjectPath(Prj, with_final_separator(dir) + name + ".prx");
}

void ProjectSession::UpdateTitle()
{
    Host.SetWindowTitle(Open ? ProjectName + " - " + kAppTitle : std::string(kAppTitle));
}

void ProjectSession::BuildTree()
{
    std::vector<std::string> paths;
    for (const CFileInfo& record : Prj.Files)
        paths.push_back(record.GetSourceFile());
    for (const auto* list : {&Prj.Headers, &Prj.Objects, &Prj.Libraries, &Prj.Docs})
        paths.insert(paths.end(), list->begin(), list->end());
    Tree.Clear();
    for (const std::string& path : paths)
        if (!Tree.Append(path))
            Show(replace_placeholder("The file %s can't be inserted to project space!", "%s", path));
}

void ProjectSession::ClearTree()
{
    Tree.Clear();
    Prj.Files.clear();
    Prj.Headers.clear();
    Prj.Docs.clear();
    Prj.Objects.clear();
    Prj.Libraries.clear();
}

// Records are numbered by their place among the project's sources after every change, so the
// number a record carries always says where it is.
void ProjectSession::Renumber()
{
    for (std::size_t i = 0; i < Prj.Files.size(); ++i)
        Prj.Files[i].SetIndex(static_cast<std::int32_t>(i));
}

bool ProjectSession::SaveProject()
{
    // Without an open project there is nothing to save; writing the empty model would
    // overwrite the file of the project closed last.
    if (!Open)
        return false;
    // Opened while another IDE held it: held from now on, once that IDE has let it go.
    if (!Lock.IsHeld())
        Lock.Acquire(ProjectFile);
    if (!MayOverwriteProjectFile())
        return false;
    try {
        std::vector<std::uint8_t> bytes = StoreProjectFile(Prj);
        if (write_file(ProjectFile, bytes)) {
            FileOnDisk = std::move(bytes);
            Modified = false;
            return true;
        }
    } catch (const std::bad_alloc&) {
    }
    Show(replace_placeholder("The project file %s could not be written.", "%s", ProjectFile));
    return false;
}

// Another IDE on the same project may have saved it since this one read or wrote it: its
// settings are not dropped unasked. A file gone from disk holds nothing to lose.
bool ProjectSession::MayOverwriteProjectFile()
{
    const std::optional<std::vector<std::uint8_t>> now = read_file(ProjectFile);
    if (!now || *now == FileOnDisk)
        return true;
    return Prompt.Show(ProjectFile + kChangedOnDiskQuestion, PromptIcon::Question,
                       PromptButtons::YesNo) == PromptAnswer::Yes;
}

bool ProjectSession::CloseProject()
{
    if (!Open)
        return true;
    if (Modified) {
        const std::string question =
            replace_placeholder("Save changes to %s ?", "%s", ProjectFile);
        const PromptAnswer answer =
            Prompt.Show(question, PromptIcon::Question, PromptButtons::YesNoCancel);
        if (answer == PromptAnswer::Cancel)
            return false;
        if (answer == PromptAnswer::Yes && !SaveProject())
            return false;
    }
    ClearTree();
    Prj.Settings.ClearProjectData();
    Prj.RemoveAll();
    Host.SetOpenProject(nullptr);
    Open = false;
    Modified = false;
    Lock.Release();
    FileOnDisk.clear();
    Host.CloseAllDocuments();
    Host.ShowProjectTab(false);
    UpdateTitle();
    return true;
}

// Takes the lock of the project at `path` into `lock`, or leaves it empty when this IDE holds
// that project already or no lock can be had there. False when another IDE holds it and the
// user chose not to open it.
bool ProjectSession::TakeProjectLock(const std::string& path, ProjectLock& lock)
{
    if (Lock.Covers(path) || lock.Acquire(path) != ProjectLock::Outcome::HeldElsewhere)
        return true;
    const std::string question = path + " is held by another IDE" +
                                 project_holder_text(lock.GetHolder()) +
                                 ".\nDo you want to open it anyway?";
    return Prompt.Show(question, PromptIcon::Question, PromptButtons::YesNo) == PromptAnswer::Yes;
}

bool ProjectSession::OpenProject(const std::string& path)
{
    ProjectLock lock;
    return TakeProjectLock(path, lock) && OpenLockedProject(path, lock);
}

// Opens the project at `path` once its lock is settled: `lock` holds it, or is empty when
// this IDE holds it already or the user chose to open it while another IDE holds it.
bool ProjectSession::OpenLockedProject(const std::string& path, ProjectLock& lock)
{
    // The save question comes next, and Cancel leaves everything as it is.
    if (Open && Modified) {
        const std::string question =
            replace_placeholder("Save changes to %s ?", "%s", ProjectFile);
        const PromptAnswer answer =
            Prompt.Show(question, PromptIcon::Question, PromptButtons::YesNoCancel);
        if (answer == PromptAnswer::Cancel || (answer == PromptAnswer::Yes && !SaveProject()))
            return false;
        Modified = false;
    }
    const std::optional<std::vector<std::uint8_t>> file = read_file(path);
    if (!file) {
        Show(replace_placeholder("The project file %s could not be read.", "%s", path));
        return false;
    }
    // A fresh project is read, starting from the defaults rather than from the open project's
    // settings (a file of the older layout holds no directories); it takes the open project's
    // place only when the whole file has been read.
    CPrjInfo fresh(CurrentDefaults());
    // The names are taken from the path before the read, since the records derive their
    // output names from them; a failed read gives the open project its names back.
    const std::string previous_file = Prj.GetPath();
    try {
        SetProjectPath(fresh, path);
        LoadProjectFile(*file, fresh);
    } catch (const CArchiveException&) {
        SetProjectPath(Prj, previous_file);
        Show(kArchiveErrorText);
        return false;
    } catch (const std::bad_alloc&) {
        SetProjectPath(Prj, previous_file);
        Show("There is not enough memory to read the project file.");
        return false;
    }
    if (Open)
        Host.CloseAllDocuments();
    // The lock of the project open before goes with it, unless it is the same project.
    if (!Lock.Covers(path))
        Lock = std::move(lock);
    FileOnDisk = *file;
    Prj = std::move(fresh);
    Renumber();
    BuildTree();
    Open = true;
    Modified = false;
    UpdateTitle();
    Host.AddToRecentProjects(path);
    Host.SetOpenProject(&Prj);
    Host.ShowProjectTab(true);
    return true;
}

bool ProjectSession::CreateProjectDirectories()
{
    for (const std::string& dir : {ProjectDir, OutputDir}) {
        std::error_code ec;
        // An existing directory fails too: a new project never moves into another's folder.
        if (!fs::create_directory(dir, ec)) {
            Show(replace_placeholder("Directory %1 cannot be created!", "%1", dir));
            return false;
        }
    }
    return true;
}

void ProjectSession::OnNewProject()
{
    const std::optional<NewProjectChoice> choice = Host.ChooseNewProject();
    if (!choice)
        return;
    // Cancel at the save question keeps the open project and ends the command.
    if (!CloseProject())
        return;
    // Nothing of the project open before carries over: its models, chip or make step would
    // build the new project's sources in ways nobody chose for them.
    Prj = CPrjInfo(CurrentDefaults());
    InitNewProject(new_project_location(choice->folder, choice->name), choice->name);
    if (!CreateProjectDirectories())
        return;
    // The folder is new: no other IDE can hold its project.
    Lock.Acquire(ProjectFile);
    Open = true;
    Modified = true;
    BuildTree();
    UpdateTitle();
    Host.AddToRecentProjects(ProjectFile);
    SaveProject();
    Host.SetOpenProject(&Prj);
    Host.ShowProjectTab(true);
}

void ProjectSession::OnOpenProject()
{
    const std::optional<std::string> path =
        Host.ChooseProjectToOpen(ProjectDir.empty() ? Host.InstallationDir() : ProjectDir);
    if (!path)
        return;
    switch (DetectProjectFormat(*path)) {
    case kPreviousProjectFormat: {
        // The file is converted in place, so another IDE's hold on it is asked about first.
        // The converted file keeps the old names as they were; the open project holds good
        // ones, and saving writes them.
        ProjectLock lock;
        if (TakeProjectLock(*path, lock) && ConvertOldProjectFile(*path, Host.Conversion()) &&
            OpenLockedProject(*path, lock) && ReplaceInvalidSegmentNames(Prj, Prompt))
            Modified = true;
        break;
    }
    case kCurrentProjectFormat:
        OpenProject(*path);
        break;
    default:
        Show("This is an unknown project file's format!");
        break;
    }
}

void ProjectSession::AddFile(const std::string& stored)
{
    if (group_of(stored)) {
        Tree.Append(stored);
    }
    Modified = true;
}

void ProjectSession::AddChosenFile(const std::string& chosen)
{
    // Stored relative to the project directory ("../x.c" for a file outside it), with "/" and
    // the case of the name as it is: these file names are case-sensitive.
    const std::optional<std::string> formatted =
        format_path(chosen.c_str(), ProjectDir.c_str(), kStoredPathSize, kStoredPathFlags);
    if (!formatted)
        return;
    const std::string& stored = *formatted;
    std::vector<std::string>* list = nullptr;
    if (has_extension(stored, ".h") || has_extension(stored, ".hpp") || has_extension(stored, ".inc"))
        list = &Prj.Headers;
    else if (has_extension(stored, ".obj"))
        list = &Prj.Objects;
    else if (has_extension(stored, ".lib"))
        list = &Prj.Libraries;
    else if (has_extension(stored, ".txt"))
        list = &Prj.Docs;
    if (list) {
        list->push_back(stored);
    } else if (has_extension(stored, ".c") || has_extension(stored, ".cpp") ||
               has_extension(stored, ".asm")) {
        CFileInfo record(stored, Prj.GetDirs());
        record.SetIndex(static_cast<std::int32_t>(Prj.Files.size()));
        Prj.AppendFile(record);
    } else {
        return;
    }
    AddFile(stored);
}

void ProjectSession::OnAddToProject()
{
    if (!Open)
        return;
    for (const std::string& chosen : Host.ChooseFilesToAdd())
        AddChosenFile(chosen);
}

void ProjectSession::OnRemoveFromProject()
{
    if (Tree.Entries().empty()) {
        Show("No files in the project!");
        return;
    }
    std::vector<std::string> offered;
    for (const ProjectTree::Entry& entry : Tree.Entries())
        offered.push_back(entry.path);
    const std::optional<std::vector<std::string>> chosen = Host.ChooseFilesToRemove(offered);
    if (!chosen)
        return;
    for (const std::string& path : *chosen)
        RemoveFile(path);
}

void ProjectSession::RemoveFile(const std::string& path)
{
    // Paths are compared as they are: file names here are case-sensitive.
    const auto equal = [&](const std::string& entry) { return entry == path; };
    if (has_extension(path, ".h") || has_extension(path, ".hpp") || has_extension(path, ".inc"))
        std::erase_if(Prj.Headers, equal);
    else if (has_extension(path, ".obj"))
        std::erase_if(Prj.Objects, equal);
    else if (has_extension(path, ".lib"))
        std::erase_if(Prj.Libraries, equal);
    else if (has_extension(path, ".txt"))
        std::erase_if(Prj.Docs, equal);
    else
        std::erase_if(Prj.Files, [&](const CFileInfo& r) { return equal(r.GetSourceFile()); });
    // Every equal entry goes from the tree as well, so the tree never shows a file the
    // project no longer holds.
    if (Tree.RemoveAll(path) == 0)
        return;
    Renumber();
    Modified = true;
}

CFileInfo* ProjectSession::RecordOfEntry(std::size_t position)
{
    if (position >= Tree.Entries().size())
        return nullptr;
    const std::string& path = Tree.Entries()[position].path;
    std::size_t skip = Tree.OccurrenceOf(position);
    for (CFileInfo& record : Prj.Files)
        if (record.GetSourceFile() == path && skip-- == 0)
            return &record;
    return nullptr;
}

void ProjectSession::OpenItemFile(std::size_t position)
{
    if (position >= Tree.Entries().size())
        return;
    const std::string& path = Tree.Entries()[position].path;
    if (is_openable_in_editor(path))
        Host.OpenDocument(resolve_project_path(path, ProjectDir));
}

void ProjectSession::CompileItem(std::size_t position)
{
    if (const CFileInfo* record = RecordOfEntry(position))
        Host.CompileFile(record->GetSourceFile(), static_cast<std::size_t>(record->GetIndex()));
}

void ProjectSession::RemoveItem(std::size_t position)
{
    if (position < Tree.Entries().size())
        RemoveFile(std::string(Tree.Entries()[position].path));
}

void ProjectSession::EditRecordSettings(CFileInfo& record)
{
    const bool assembly = has_extension(record.GetSourceFile(), ".asm");
    // The sheet shows the names a build would use: empty ones are filled with the source's
    // name, as loading the project does.
    CFileInfo named;
    named.AssignFrom(record, Prj.GetDirs());
    CLocFileSettings settings = named.LocalSettings;
    if (Host.EditFileSettings(settings, assembly ? FileSheetPage::Assembler : FileSheetPage::Compiler)) {
        record.LocalSettings = settings;
        // Against what the sheet showed: a filled name builds as the empty one it stands for.
        MarkFileOfChangedSettings(record, named.LocalSettings);
        Modified = true;
    }
}

void ProjectSession::OnFileSettings(std::size_t position)
{
    if (CFileInfo* record = RecordOfEntry(position))
        EditRecordSettings(*record);
}

void ProjectSession::EditFileSettings(const std::string& path)
{
    if (path.empty())
        return;
    for (CFileInfo& record : Prj.Files)
        if (record.GetSourceFile() == path) {
            EditRecordSettings(record);
            return;
        }
}
