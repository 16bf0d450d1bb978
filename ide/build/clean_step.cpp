// Deleting a project's output files.
#include "clean_step.h"

#include <unordered_set>

#include "header_dependencies.h"
#include "kernel/paths.h"
#include "made_files.h"
#include "project_facts.h"

namespace {

// Collects candidate paths from the project's own names and settings. A path here may also be one
// of the project's sources, so DeleteOutputFiles filters the list before it removes anything.
std::vector<std::string> output_files(const CPrjInfo& project, const ProjectDirs& dirs)
{
    std::vector<std::string> files;
    for (const CFileInfo& file : project.Files) {
        files.push_back(kernel::full_path(file.GetObjFile()));
        // Needs the object's path to be the last entry, so it must follow that push directly:
        // "out/main.obj" gives "out/main.dep".
        files.push_back(dependency_list_path(files.back()));
        files.push_back(kernel::full_path(file.GetLstFile()));
    }
    if (project_has_cpp_source(project)) {
        const CFileInfo prelink(prelink_c_file(project), dirs);
        files.push_back(prelink.GetSourceFile());
        files.push_back(kernel::full_path(prelink.GetObjFile()));
        files.push_back(dependency_list_path(files.back()));
        files.push_back(kernel::full_path(prelink.GetLstFile()));
    }
    // A name left empty is skipped here, before it could be turned into a path.
    for (const std::string& output :
         {project.GetMapFile(), project.GetHexFile(), project.GetAbsFile()})
        if (!output.empty())
            files.push_back(full_project_path(project, output));
    return files;
}

}  // namespace

void DeleteOutputFiles(BuildContext& build)
{
    const CPrjInfo& project = build.GetProject();
    std::unordered_set<std::string> sources;
    // The set matches whole path strings, so sources are entered as full paths like the entries
    // they are tested against.
    for (const CFileInfo& file : project.Files)
        sources.insert(full_project_path(project, file.GetSourceFile()));
    for (const std::string& file : output_files(project, build.GetDirs()))
        if (!sources.count(file))
            remove_file(file);
}
