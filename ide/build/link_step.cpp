// Linking a project.
#include "link_step.h"

#include "linker_record.h"
#include "name_fix_step.h"
#include "project_facts.h"
#include "runtime_names.h"
#include "tool_step.h"

namespace {

// Links a project by filling one record and handing it to the linker. Start-up object, built
// objects and the project's own objects are appended in that order, all before the call. The
// record object stays in scope across the call because the lists and names passed lie inside it.
void add_link_files(BuildContext& build, ProjectLinkRecord& link)
{
    const CPrjInfo& project = build.GetProject();
    const ModelCodes models = runtime_models(build);
    if (!first_file_is_assembly(project))
        link.AddObject(MakeStartupObjectName(models, build.GetLibDirs()));
    link.AddLibrary(MakeRuntimeLibraryName(models));
    for (const std::string& library : project.Libraries)
        link.AddLibrary(full_project_path(project, library));
    for (const std::string& object : build.Objects)
        link.AddObject(object);
    for (const std::string& object : project.Objects)
        link.AddObject(full_project_path(project, object));
}

}  // namespace

int LinkProject(BuildContext& build)
{
    const CPrjInfo& project = build.GetProject();
    ProjectLinkRecord link(project, build.GetLibDirs(), kIdeCallbacks);
    add_link_files(build, link);
    const int result =
        call_counted_tool<LinkEntry>(build, tool_bindings::kLinker, link.Record());
    if (is_failure(result))
        return 1;
    // Reached only after a successful link, so a failed link's output is never given to the fixer;
    // hex and ASCII outputs skip it too.
    if (link.Record().outputFormat == LINK_OUT_ABSOLUTE && project_has_cpp_source(project))
        CallNameFixerLib(build, link.Record().outputFile);
    return 0;
}
