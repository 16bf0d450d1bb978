// Building a project's library.
#include "library_step.h"

#include <deque>
#include <filesystem>
#include <system_error>
#include <vector>

#include "librarian_record.h"
#include "own_folder.h"
#include "kernel/paths.h"
#include "project_facts.h"
#include "record_lists.h"
#include "tool_step.h"

namespace {

// A folder of the step's own in the output directory for the stripped copies, removed with
// them when the step ends.
class CopyFolder {
public:
    // made_parent runs while the argument is evaluated, so the output directory is created before
    // OwnFolder is given it as the parent.
    explicit CopyFolder(const std::string& output_dir) : folder_(made_parent(output_dir), "strip-")
    {
    }

    // A copy of `object` under its own name (in a numbered subfolder when an earlier object
    // had the name); empty when it cannot be made.
    std::string Copy(const std::string& object, std::size_t number)
    {
        if (!folder_.made())
            return {};
        std::filesystem::path copy = folder_.path() / kernel::file_name(object);
        std::error_code error;
        if (std::filesystem::exists(copy, error)) {
            // The number is the object's index in the build's list, so subfolders do not collide:
            // "a/x.obj" at 0 and "b/x.obj" at 1 become "x.obj" and "1/x.obj".
            copy = folder_.path() / std::to_string(number) / copy.filename();
            std::filesystem::create_directories(copy.parent_path(), error);
        }
        // copy_file refuses an existing target, and a subfolder that could not be created shows up
        // here as a failed copy.
        if (!std::filesystem::copy_file(object, copy, error) || error)
            return {};
        return copy.string();
    }

private:
    static const std::string& made_parent(const std::string& output_dir)
    {
        std::error_code ignored;
        std::filesystem::create_directories(output_dir, ignored);
        return output_dir;
    }

    OwnFolder folder_;
};

// The files the library receives: stripped copies, or the objects themselves.
bool library_members(BuildContext& build, CopyFolder& copies, std::vector<std::string>& members)
{
    const bool strip = build.GetProject().Settings.LibrarySettings.GetStripDebug();
    for (std::size_t i = 0; i < build.Objects.size(); ++i) {
        const std::string& object = build.Objects[i];
        if (!strip) {
            members.push_back(object);
            continue;
        }
        const std::string copy = copies.Copy(object, i);
        if (copy.empty()) {
            build.AddLine("Cannot copy " + object + " for stripping.");
            build.AddErrors(1);
            return false;
        }
        // Input and output are the same path, so the copy is stripped in place and the build's own
        // object keeps its debug information.
        if (is_failure(CallStripperLib(build, copy, copy)))
            return false;
        members.push_back(copy);
    }
    return true;
}

}  // namespace

int CallStripperLib(BuildContext& build, const std::string& input, const std::string& output)
{
    // The record points into the two caller's strings, which stay alive until the call below
    // returns.
    const ConvFileSetStruct conv =
        fill_conversion_record(kIdeCallbacks, input.c_str(), output.c_str());
    return call_uncounted_tool<ConvEntry>(build, tool_bindings::kStripper, conv);
}

int BuildLibrary(BuildContext& build)
{
    const CPrjInfo& project = build.GetProject();
    // Must live until the librarian has finished, since the members may be files in its folder and
    // go when it is destroyed.
    CopyFolder copies(full_output_dir(project));
    std::vector<std::string> members;
    if (!library_members(build, copies, members))
        return 1;

    RecordStorage storage;
    // A deque leaves earlier nodes in place as it grows, so the links the chain sets between them
    // stay valid; a growing vector could move them.
    std::deque<AddListNode> nodes;
    NodeChain<AddListNode> add_list;
    for (const std::string& member : members)
        add_list.append(nodes.emplace_back(AddListNode{storage.keep(member), 0, nullptr}));
    // The library is placed in the project's directory, not in the output directory where the
    // stripped copies lie.
    const std::string library =
        kernel::full_path(with_final_separator(project.GetDir()) + project_stem(project) + ".lib");

    LibFileSetStruct lib = fill_librarian_record(project.Settings.LibrarySettings, kIdeCallbacks);
    lib.libraryFile = library.c_str();
    lib.addList = add_list.head();
    // The same record serves both calls with only the command changed. Creation comes first so
    // that the add has a library to fill, and a failed creation ends the step before the add.
    for (uint32_t command : {LIB_CREATE, LIB_ADD}) {
        lib.command = command;
        if (is_failure(call_counted_tool<LibEntry>(build, tool_bindings::kLibrarian, lib)))
            return 1;
    }
    return 0;
}
