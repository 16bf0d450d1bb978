// A pipeline's own files.
#include "made_files.h"

#include <algorithm>

#include "kernel/paths.h"
#include "output_destination.h"

// Deletes a pipeline's files and derives their full paths. MadeFiles lists the paths still to be
// deleted: an entry leaves the list when its file is removed or kept, and RemoveAll deletes the
// rest and empties the list, so repeating it does nothing.
void remove_file(const std::string& path)
{
    remove_earlier_output(path);
}

void MadeFiles::Remove(const std::string& path)
{
    remove_file(path);
    Keep(path);
}

void MadeFiles::Keep(const std::string& path)
{
    // Drops every equal entry, so a path added twice is forgotten at once; the spelling must match
    // exactly.
    Paths.erase(std::remove(Paths.begin(), Paths.end(), path), Paths.end());
}

void MadeFiles::RemoveAll()
{
    for (const std::string& path : Paths)
        remove_file(path);
    Paths.clear();
}

SourceNames source_names(const CFileInfo& file, const ProjectDirs& dirs)
{
    SourceNames names;
    names.source = kernel::full_path(resolve_project_path(file.GetSourceFile(), dirs.dir));
    // Without a generated C file both names are equal, which the clash search relies on.
    names.c_source = file.GetGeneratedCFile().empty()
                         ? names.source
                         : kernel::full_path(file.GetGeneratedCFile());
    names.preprocessed = kernel::full_path(file.GetPreprocessedFile());
    names.assembly = kernel::full_path(file.GetAsmFile());
    names.debug = kernel::full_path(file.GetDbgFile());
    names.optimized = kernel::full_path(file.GetOptFile());
    names.object = kernel::full_path(file.GetObjFile());
    names.listing = kernel::full_path(file.GetLstFile());
    return names;
}
