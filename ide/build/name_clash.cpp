// Finding the first pair of sources that would write the same file.
#include "name_clash.h"

#include <unordered_map>
#include <vector>

#include "made_files.h"
#include "message_line.h"
#include "project_facts.h"

namespace {

// A file some source of the build writes or is: the index of that source in `Owners`.
struct NameUse {
    std::size_t owner = 0;
};

// The names the pipeline of `file` writes, the object first, since that is the clash a user
// most easily recognises. The assembler reads an assembly source as it is, so
// only its preprocessed text, object and listing are made; a C source adds the compiler's and
// the optimizer's files, an Embedded C++ source the translated C file as well.
std::vector<std::string> written_names(const CFileInfo& file, const ProjectDirs& dirs)
{
    const SourceNames names = source_names(file, dirs);
    if (has_extension(file.GetSourceFile(), ".asm"))
        return {names.object, names.listing, names.preprocessed};
    std::vector<std::string> written = {names.object, names.listing,  names.preprocessed,
                                        names.assembly, names.debug, names.optimized};
    if (names.c_source != names.source)
        written.push_back(names.c_source);
    return written;
}

class ClashSearch {
public:
    ClashSearch(const BuildContext& build, const CFileInfo* only)
        : Dirs(build.GetDirs()), Only(only)
    {
    }

    // Every source lies at its own path before any name is written: an output falling on a
    // source is found whichever comes first in the project.
    void AddSources(const std::vector<const CFileInfo*>& files)
    {
        for (const CFileInfo* file : files) {
            Owners.push_back(file);
            Uses.emplace(source_names(*file, Dirs).source, NameUse{Owners.size() - 1});
        }
    }

    std::optional<NameClash> FindWritten()
    {
        for (std::size_t i = 0; i < Owners.size(); ++i)
            for (const std::string& name : written_names(*Owners[i], Dirs))
                if (auto clash = Enter(name, i))
                    return clash;
        return std::nullopt;
    }

private:
    std::optional<NameClash> Enter(const std::string& name, std::size_t owner)
    {
        auto [found, added] = Uses.emplace(name, NameUse{owner});
        if (added)
            return std::nullopt;
        const CFileInfo* holder = Owners[found->second.owner];
        const CFileInfo* writer = Owners[owner];
        if (holder == writer && source_names(*writer, Dirs).source != name)
            return std::nullopt;
        if (Only && holder != Only && writer != Only)
            return std::nullopt;
        return NameClash{holder->GetSourceFile(), writer->GetSourceFile(), name};
    }

    ProjectDirs Dirs;
    const CFileInfo* Only;
    std::vector<const CFileInfo*> Owners;
    std::unordered_map<std::string, NameUse> Uses;
};

}  // namespace

std::optional<NameClash> find_name_clash(const BuildContext& build, const CFileInfo* only)
{
    const CPrjInfo& project = build.GetProject();
    std::vector<const CFileInfo*> files;
    for (const CFileInfo& file : project.Files)
        files.push_back(&file);
    // The pre-link step compiles "<project>_lnk.c" in the output directory like a source of
    // the project's own.
    std::optional<CFileInfo> prelink;
    if (project_has_cpp_source(project)) {
        prelink.emplace(full_output_dir(project) + "/" + project_stem(project) + "_lnk.c",
                        build.GetDirs());
        files.push_back(&*prelink);
    }
    ClashSearch search(build, only);
    search.AddSources(files);
    return search.FindWritten();
}

void report_name_clash(BuildContext& build, const NameClash& clash)
{
    const std::string dir = build.GetOperation().GetProjectDir();
    auto shown = [&dir](const std::string& path) {
        return message_file_name(path.c_str(), dir.empty() ? nullptr : dir.c_str());
    };
    build.AddLine(shown(full_project_path(build.GetProject(), clash.first)) + " and " +
                  shown(full_project_path(build.GetProject(), clash.second)) +
                  " write the same file " + shown(clash.name) + "!");
    build.AddErrors(1);
}
