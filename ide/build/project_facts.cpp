// Project-wide questions of the build.
#include "project_facts.h"

#include "kernel/paths.h"

// Answers the build's questions about a project from its file list, its file name and its
// directories, without changing it. The pre-link file's name is put together from the output
// directory and the stem.
bool project_has_cpp_source(const CPrjInfo& project)
{
    for (const CFileInfo& file : project.Files)
        if (has_extension(file.GetSourceFile(), ".cpp"))
            return true;
    return false;
}

bool first_file_is_assembly(const CPrjInfo& project)
{
    // The empty test comes first, since front() needs an element.
    return !project.Files.empty() && has_extension(project.Files.front().GetSourceFile(), ".asm");
}

std::string project_stem(const CPrjInfo& project)
{
    return split_path(project.GetFileName()).name;
}

std::string full_project_path(const CPrjInfo& project, const std::string& stored)
{
    return kernel::full_path(resolve_project_path(stored, project.GetDir()));
}

std::string full_output_dir(const CPrjInfo& project)
{
    std::string dir = kernel::full_path(project.GetOutputDir());
    // A lone "/" stays, so the root is not cut to nothing; "/out//" becomes "/out".
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return dir;
}

std::string prelink_c_file(const CPrjInfo& project)
{
    return full_output_dir(project) + "/" + project_stem(project) + "_lnk.c";
}
