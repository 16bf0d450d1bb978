// Object files and libraries.
#include "read/input_files.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "read/open_file.h"
#include "run.h"
#include "write/text_format.h"

namespace {

// Null and empty text count alike as not given; the pointer is tested first, so null is never read
// through.
bool given(const char* text)
{
    return text && *text;
}

// Whether anything stands under `name`: a folder, a pipe or a device too, which is then what
// the name names, and is refused as an input with what it is.
bool names_something(const std::string& name)
{
    // With the error code passed in, `status` reports a failure instead of throwing, so a name
    // that cannot be looked up, say below a folder the user may not search, counts as absent.
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::status(name, ec));
}

// Inode numbers are unique only within one device, so both must agree. Two hard links to one file,
// or a symbolic link and its target, then compare equal though their names differ.
struct FileIdentity {
    dev_t device;
    ino_t inode;
    bool operator==(const FileIdentity&) const = default;
};

// The file a name reaches once symbolic links are followed; nothing when it reaches none.
std::optional<FileIdentity> named_identity(const char* name)
{
    struct stat info {};
    if (!name || ::stat(name, &info) != 0)
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino};
}

// Works from the open handle because a library keeps the name it was listed under, which may not
// lead to the file when it was found through the library path.
std::optional<FileIdentity> open_identity(std::FILE* file)
{
    struct stat info {};
    if (!file || ::fstat(fileno(file), &info) != 0)
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino};
}

// The input, an object file or a library, that `output` would be written over; nothing
// when it is none of them (or does not exist yet).
std::optional<std::string> input_under(const LinkRun& run, const char* output)
{
    std::optional<FileIdentity> target = named_identity(output);
    // Needed before the comparisons: two empty optionals compare equal, so an output that does not
    // exist yet would match an object file whose name no longer reaches anything.
    if (!target)
        return std::nullopt;
    for (const auto& module : run.modules)
        if (named_identity(module->input.name.c_str()) == target)
            return module->input.name;
    for (const LinkLibrary& library : run.libraries)
        if (open_identity(library.file.get()) == target)
            return library.name;
    return std::nullopt;
}

}  // namespace

void check_command_line(LinkRun& run)
{
    const NameListNode* objects = run.params.object_list();
    // An empty list fails here, and a single blank name in the list makes the whole list fail.
    bool objects_given = objects != nullptr;
    for (const NameListNode* node = objects; node; node = node->next)
        objects_given = objects_given && given(node->name);
    if (!given(run.params.output_file()) || !objects_given)
        run.report.fatal(ERR_COMMAND_LINE);
}

// Relies on `check_command_line` having run: a null name would be undefined behaviour in the
// string assignment.
void build_module_list(LinkRun& run)
{
    for (const NameListNode* node = run.params.object_list(); node; node = node->next) {
        auto module = std::make_unique<LinkModule>();
        module->input.name = node->name;
        module->input.own_bytes = read_file_checked(run.report, module->input.name);
        run.modules.push_back(std::move(module));
    }
}

std::vector<std::string> library_directories(const char* path)
{
    std::vector<std::string> directories;
    if (!path)
        return directories;
    // For "a;;b" the rounds see "a", then an empty part that is skipped, then "b", whose missing
    // separator ends the walk.
    std::string_view rest = path;
    while (!rest.empty()) {
        std::size_t end = rest.find(';');
        std::string_view part = rest.substr(0, end);
        if (!part.empty())  // an empty part would name the root directory
            directories.emplace_back(part);
        // Without the `npos` case, `end + 1` would wrap to 0, nothing would be removed and the
        // loop would not end.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return directories;
}

void open_libraries(LinkRun& run)
{
    std::vector<std::string> directories = library_directories(run.params.library_path());
    // List order is kept in `run.libraries`, and the library search follows it when several
    // libraries define one name.
    for (const NameListNode* node = run.params.library_list(); node; node = node->next) {
        if (std::optional<LinkLibrary> library = open_library(run, node->name, directories))
            run.libraries.push_back(std::move(*library));
    }
}

std::optional<LinkLibrary> open_library(LinkRun& run, const char* name,
                                        const std::vector<std::string>& directories)
{
    // A blank list entry is passed over without a warning.
    if (!given(name))
        return std::nullopt;
    std::string found;
    if (names_something(name)) {
        found = name;
    } else if (!has_directory_part(name)) {
        for (const std::string& directory : directories) {
            std::string candidate = directory;
            // `back` needs a non-empty string, which `library_directories` ensures by dropping
            // empty parts.
            if (candidate.back() != '/')
                candidate += '/';
            candidate += name;
            if (names_something(candidate)) {
                found = std::move(candidate);
                break;
            }
        }
    }
    if (found.empty()) {
        run.report.warning(WARN_LIBRARY_NOT_FOUND, name);
        return std::nullopt;
    }
    // The file is opened from the path found, but the library keeps the name as listed for
    // messages. Its entries and image stay empty until `read_library` fills them.
    return LinkLibrary{name, open_file_checked(run.report, found, "rb"), {}, nullptr};
}

void refuse_outputs_over_inputs(LinkRun& run)
{
    // With the map off its slot is null, which `named_identity` turns into no file and so no
    // match.
    const char* outputs[] = {run.params.output_file(),
                             run.params.map_on() ? run.params.map_file() : nullptr};
    for (const char* output : outputs) {
        if (std::optional<std::string> input = input_under(run, output))
            run.report.fatal_because(ERR_CANNOT_OPEN, output,
                                     "it is the same file as the input '" + *input + "'");
    }
}

void close_libraries(LinkRun& run, bool stop_on_failure)
{
    for (LinkLibrary& library : run.libraries) {
        if (library.file.close())
            continue;
        if (stop_on_failure)
            run.report.fatal(ERR_CANNOT_CLOSE, library.name);
        // Reached when the run is already stopping: the failure is recorded and the remaining
        // libraries still get closed.
        run.report.error(ERR_CANNOT_CLOSE, library.name);
    }
}
