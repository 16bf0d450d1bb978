// The new project of a conversion.
#include "convert_run.h"

#include <filesystem>
#include <system_error>

namespace {

// The settings of a new project, except the four maximum addresses, which are 0: the old
// file supplies them, and a file cut before its settings leaves them open rather than
// pretending to know the chip's memory. There is no installation to take include and library
// paths from, so those start empty.
ProjectDefaults converter_defaults()
{
    return ProjectDefaults{{}, {}, AddressMaxima{0, 0, 0, 0}};
}

std::string absolute_folder(const std::string& path)
{
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(path, ec);
    if (ec)
        full = path;
    return full.lexically_normal().parent_path().string();
}

}  // namespace

ConvertRun::ConvertRun(const std::string& path)
    : project_path(path), project_dir(absolute_folder(path)), project(converter_defaults())
{
    project.SetPath(path);
    project.SetDir(project_dir);
}
