// Running the name fixer on the absolute file.
#include "name_fix_step.h"

#include <optional>
#include <vector>

#include "made_files.h"
#include "project_paths.h"
#include "staged_output.h"
#include "tool_loader.h"

namespace {

// Calls the fixer's `mainfunc` with the three arguments; false when the library or its entry
// is missing (the loader has shown why) or the fixer answered 0, its failure.
bool run_name_fixer(BuildContext& build, const std::string& path, const std::string& temp)
{
    std::optional<LoadedTool> fixer =
        LoadedTool::open(tool_bindings::kNameFixer, build.GetToolDir(), build.GetLoaderReport());
    if (!fixer)
        return false;
    std::vector<std::string> texts = {"", path, temp};
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    return fixer->entry<NameFixEntry>()(3, argv.data()) != 0;
}

}  // namespace

std::string name_fixer_temp_path(const std::string& path)
{
    const PathParts parts = split_path(path);
    return parts.dir + parts.name + "_temp" + parts.ext;
}

bool CallNameFixerLib(BuildContext& build, const std::string& path)
{
    if (build.IsCancelRequested())
        return false;
    const std::string temp = name_fixer_temp_path(path);
    // The fixed copy takes the absolute file's place, and its mode.
    if (run_name_fixer(build, path, temp) && rename_keeping_mode(temp, path))
        return true;
    remove_file(temp);
    build.AddLine("Name fixing of " + path + " failed.");
    build.AddWarnings(1);
    return false;
}
