// Object files and libraries.
#include "read/input_files.h"

#include <filesystem>
#include <system_error>

#include "read/open_file.h"
#include "run.h"
#include "write/text_format.h"

namespace {

bool given(const char* text)
{
    return text && *text;
}

bool file_exists(const std::string& name)
{
    std::error_code ec;
    auto status = std::filesystem::status(name, ec);
    return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

}  // namespace

void check_command_line(LinkRun& run)
{
    const NameListNode* objects = run.params.object_list();
    bool objects_given = objects != nullptr;
    for (const NameListNode* node = objects; node; node = node->next)
        objects_given = objects_given && given(node->name);
    if (!given(run.params.output_file()) || !objects_given)
        run.report.fatal(ERR_COMMAND_LINE);
}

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
    std::string_view rest = path;
    while (!rest.empty()) {
        std::size_t end = rest.find(';');
        std::string_view part = rest.substr(0, end);
        if (!part.empty())  // an empty part would name the root directory
            directories.emplace_back(part);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
    return directories;
}

void open_libraries(LinkRun& run)
{
    std::vector<std::string> directories = library_directories(run.params.library_path());
    for (const NameListNode* node = run.params.library_list(); node; node = node->next) {
        if (std::optional<LinkLibrary> library = open_library(run, node->name, directories))
            run.libraries.push_back(std::move(*library));
    }
}

std::optional<LinkLibrary> open_library(LinkRun& run, const char* name,
                                        const std::vector<std::string>& directories)
{
    if (!given(name))
        return std::nullopt;
    std::string found;
    if (file_exists(name)) {
        found = name;
    } else if (!has_directory_part(name)) {
        for (const std::string& directory : directories) {
            std::string candidate = directory;
            if (candidate.back() != '/')
                candidate += '/';
            candidate += name;
            if (file_exists(candidate)) {
                found = std::move(candidate);
                break;
            }
        }
    }
    if (found.empty()) {
        run.report.warning(WARN_LIBRARY_NOT_FOUND, name);
        return std::nullopt;
    }
    return LinkLibrary{name, open_file_checked(run.report, found, "rb"), {}, nullptr};
}

void close_libraries(LinkRun& run, bool stop_on_failure)
{
    for (LinkLibrary& library : run.libraries) {
        if (library.file.close())
            continue;
        if (stop_on_failure)
            run.report.fatal(ERR_CANNOT_CLOSE, library.name);
        run.report.error(ERR_CANNOT_CLOSE, library.name);
    }
}
