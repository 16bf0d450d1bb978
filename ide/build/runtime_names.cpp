// Naming the run-time library and the start-up object.
#include "runtime_names.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "option_codes.h"
#include "targets.h"

namespace {

// Builds the names of the run-time library and the start-up object from a pair of model codes, and
// finds that pair for the current operation. Both names take their two letters from the same
// helper, so they match when given the same models. Only the start-up object is looked for on
// disk.
char data_model_letter(int code)
{
    switch (code) {
    case DATA_TINY: return 't';
    case DATA_SMALL: return 's';
    case DATA_MEDIUM: return 'm';
    case DATA_LARGE: return 'l';
    case DATA_HUGE: return 'h';
    default: return 'm';
    }
}

char code_model_letter(int code)
{
    return code == CODE_SMALL ? 's' : 'l';
}

std::string model_letters(ModelCodes models)
{
    // The data letter comes first: medium data with large code gives "ml".
    return {data_model_letter(models.data), code_model_letter(models.code)};
}

// The directories of the setting, each without a final separator; empty entries are left out.
std::vector<std::string> split_directories(const std::string& dirs)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    // A start equal to the size still makes a pass, for an empty last entry, which is dropped;
    // after the last entry start is size + 1 and the loop ends.
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(';', start);
        if (end == std::string::npos)
            end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\'))
            dir.pop_back();
        if (!dir.empty())
            result.push_back(dir);
        start = end + 1;
    }
    return result;
}

std::string joined(const std::string& dir, const std::string& name)
{
    // `dir` must not be empty, as back() needs a character; split_directories lets no empty one
    // through.
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

bool file_exists(const std::string& path)
{
    // With an error code exists() does not throw on a file system error; a path that can't be
    // examined counts as not there.
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

}  // namespace

std::string MakeRuntimeLibraryName(ModelCodes models)
{
    return "xac" + model_letters(models) + ".lib";
}

std::string MakeStartupObjectName(ModelCodes models, const std::string& lib_dirs)
{
    const std::string name = "xac0" + model_letters(models) + ".obj";
    const std::vector<std::string> dirs = split_directories(lib_dirs);
    if (dirs.empty())
        return name;
    for (const std::string& dir : dirs)
        if (file_exists(joined(dir, name)))
            return joined(dir, name);
    return joined(dirs.front(), name);
}

ModelCodes runtime_models(const BuildContext& build)
{
    if (build.CompiledModels)
        return *build.CompiledModels;
    const CCompilerSettings& compiler = build.GetProject().Settings.CompilerSettings;
    return {code_model_code(compiler.GetCodeModel()), data_model_code(compiler.GetDataModel())};
}
