// Translating Embedded C++ sources and the link list.
#include "ecpp_pipeline.h"

#include <filesystem>

#include "c_pipeline.h"
#include "made_files.h"
#include "kernel/paths.h"
#include "project_facts.h"
#include "translation_step.h"

namespace {

// The include directories as the translator's "-I" takes them: without a final ";".
std::string include_argument(std::string dirs)
{
    // Every trailing separator goes: "inc;lib;;" becomes "-Iinc;lib", and an empty list gives a
    // bare "-I".
    while (!dirs.empty() && dirs.back() == ';')
        dirs.pop_back();
    return "-I" + dirs;
}

}  // namespace

int CompileEcppFile(BuildContext& build, CFileInfo& file)
{
    const CPrjInfo& project = build.GetProject();
    const SourceNames names = source_names(file, build.GetDirs());
    const bool translated = run_translation(
        build, {"", names.source, "-BE:NONE", "--ecpp_dbg",
                include_argument(project.Settings.GetIncludePath()),
                "-O:" + full_output_dir(project), "-NOHASH", "-CCNOPREPROCESS"});
    if (!translated) {
        // When both names are the same path, removing the C file would delete the user's own
        // source.
        if (names.c_source != names.source)
            remove_file(names.c_source);
        // An object from an earlier build may still lie here and must not pass for the result of
        // this one.
        remove_file(names.object);
        return 1;
    }
    return is_failure(CompileTranslatedCFile(build, file)) ? 1 : 0;
}

int PrelinkEcpp(BuildContext& build)
{
    CPrjInfo& project = build.GetProject();
    // The translator is given the first source below, so front() needs a project with at least one
    // file; an empty one succeeds with nothing done.
    if (project.Files.empty())
        return 0;
    const std::string stem = project_stem(project);
    const std::string output_dir = full_output_dir(project);
    const std::string c_file = prelink_c_file(project);
    // Set before the translator runs, so the object and listing names of an earlier pre-link are
    // gone even if this one fails.
    build.Prelink = {c_file, {}, {}};
    const bool translated = run_translation(
        build, {"", full_project_path(project, project.Files.front().GetSourceFile()),
                "--ecpp_dbg", "-LLINK:" + stem, "-BE:NONE", "-O:" + output_dir, "-NOHASH",
                "-I" + project.Settings.GetIncludePath(), "-CCNOPREPROCESS"});
    if (!translated) {
        remove_file(c_file);
        return 1;
    }
    CFileInfo record(c_file, build.GetDirs());
    const int result = CompileCFile(build, record);
    // Stands before the result is tested, so the C file goes whether or not it compiled.
    remove_file(c_file);
    if (is_failure(result))
        return 1;
    build.Prelink.object = kernel::full_path(record.GetObjFile());
    build.Prelink.listing = kernel::full_path(record.GetLstFile());
    // Reached only after a successful compile, so a failed pre-link adds no object to the build's
    // list.
    build.Objects.push_back(build.Prelink.object);
    return 0;
}
