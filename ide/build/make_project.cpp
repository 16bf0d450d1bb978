// Building the project's sources and its output.
#include "make_project.h"

#include "compile_dispatch.h"
#include "ecpp_pipeline.h"
#include "header_dependencies.h"
#include "kernel/paths.h"
#include "library_step.h"
#include "link_step.h"
#include "name_clash.h"
#include "project_facts.h"

namespace {

bool is_header(const CFileInfo& file)
{
    const std::string& source = file.GetSourceFile();
    return has_extension(source, ".h") || has_extension(source, ".hpp") ||
           has_extension(source, ".inc");
}

// The source's time is tested first, whatever the object, so that the record always holds
// the time of the source this Build compiled or found compiled. The headers it read count
// only while the make settings test dependencies.
bool is_up_to_date(const BuildContext& build, CFileInfo& file)
{
    const bool changed = file.IsSourceModified(build.GetDirs());
    const std::string object = kernel::full_path(file.GetObjFile());
    if (changed || !FileExists(object))
        return false;
    return !checks_dependencies(build.GetProject()) ||
           !headers_changed(dependency_list_path(object));
}

int compile_sources(BuildContext& build)
{
    for (CFileInfo& file : build.GetProject().Files) {
        if (build.IsCancelRequested())
            return 1;
        if (is_header(file))
            continue;
        if (!is_up_to_date(build, file) && CompileOneFile(build, file) != 0)
            return 1;
        build.Objects.push_back(kernel::full_path(file.GetObjFile()));
    }
    return 0;
}

int run_after_compile(BuildContext& build)
{
    if (build.IsCancelRequested())
        return 1;
    switch (after_compile_action(build.GetProject())) {
    case AfterCompileAction::RunLinker:
        build.AddLine("Linking...");
        return LinkProject(build);
    case AfterCompileAction::RunLibrarian:
        build.AddLine("Librarian...");
        return BuildLibrary(build);
    case AfterCompileAction::Stop:
        break;
    }
    return 0;
}

}  // namespace

AfterCompileAction after_compile_action(const CPrjInfo& project)
{
    switch (project.Settings.MakeSettings.GetAfterCompile()) {
    case 1: return AfterCompileAction::RunLinker;
    case 2: return AfterCompileAction::RunLibrarian;
    default: return AfterCompileAction::Stop;
    }
}

int MakeProject(BuildContext& build)
{
    if (const auto clash = find_name_clash(build)) {
        report_name_clash(build, *clash);
        return 1;
    }
    CreateOutputDir(build);
    // The pre-link step translates the project's link list once, before the first source.
    if (project_has_cpp_source(build.GetProject()) && PrelinkEcpp(build) != 0)
        return 1;
    if (compile_sources(build) != 0)
        return 1;
    return run_after_compile(build);
}
