// Finding the first pair of files of a build that would write the same file.
#include "name_clash.h"

#include <unordered_map>
#include <vector>

#include "made_files.h"
#include "message_line.h"
#include "project_facts.h"

namespace {

// One step of the build that writes files: a source's pipeline or the pre-link step.
struct Writer {
    std::string path;                   // the source, or the project file for the pre-link step
    bool is_source = false;             // `path` lies in the project and must not be written
    const CFileInfo* file = nullptr;    // the source's record; null for the pre-link step
    std::vector<std::string> written;   // the object first: the clash a user knows best
};

// The names the pipeline of `file` writes. The assembler reads an assembly source as it is, so
// only its object, listing and preprocessed text are made; a C source adds the compiler's and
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

std::vector<Writer> build_writers(const BuildContext& build)
{
    const CPrjInfo& project = build.GetProject();
    const ProjectDirs dirs = build.GetDirs();
    std::vector<Writer> writers;
    for (const CFileInfo& file : project.Files)
        writers.push_back({source_names(file, dirs).source, true, &file, written_names(file, dirs)});
    // The pre-link step translates the link list into "<project>_lnk.c" in the output
    // directory and compiles that like a C source.
    if (project_has_cpp_source(project)) {
        const CFileInfo prelink(prelink_c_file(project), dirs);
        Writer writer{full_project_path(project, project.GetPath()), false, nullptr,
                      written_names(prelink, dirs)};
        writer.written.push_back(source_names(prelink, dirs).source);
        writers.push_back(std::move(writer));
    }
    return writers;
}

class ClashSearch {
public:
    ClashSearch(const std::vector<Writer>& writers, const CFileInfo* only)
        : Writers(writers), Only(only)
    {
    }

    std::optional<NameClash> Find()
    {
        // Every source lies at its own path before anything is written, so an output falling
        // on a source is found whichever comes first in the project.
        for (std::size_t i = 0; i < Writers.size(); ++i)
            if (Writers[i].is_source)
                Holders.emplace(Writers[i].path, i);
        for (std::size_t i = 0; i < Writers.size(); ++i)
            for (const std::string& name : Writers[i].written)
                if (auto clash = Enter(name, i))
                    return clash;
        return std::nullopt;
    }

private:
    std::optional<NameClash> Enter(const std::string& name, std::size_t writer)
    {
        auto [found, added] = Holders.emplace(name, writer);
        if (added)
            return std::nullopt;
        const Writer& holder = Writers[found->second];
        const bool holds_as_source = holder.is_source && holder.path == name;
        // A name a pipeline lists twice is no clash; its own source among its outputs is.
        if (found->second == writer && !holds_as_source)
            return std::nullopt;
        if (Only && holder.file != Only && Writers[writer].file != Only)
            return std::nullopt;
        if (holds_as_source)
            return NameClash{Writers[writer].path, holder.path, name};
        return NameClash{holder.path, Writers[writer].path, name};
    }

    const std::vector<Writer>& Writers;
    const CFileInfo* Only;
    std::unordered_map<std::string, std::size_t> Holders;
};

}  // namespace

std::optional<NameClash> find_name_clash(const BuildContext& build, const CFileInfo* only)
{
    const std::vector<Writer> writers = build_writers(build);
    return ClashSearch(writers, only).Find();
}

void report_name_clash(BuildContext& build, const NameClash& clash)
{
    const std::string dir = build.GetOperation().GetProjectDir();
    auto shown = [&dir](const std::string& path) {
        return message_file_name(path.c_str(), dir.empty() ? nullptr : dir.c_str());
    };
    build.AddLine(shown(clash.first) + " and " + shown(clash.second) + " write the same file " +
                  shown(clash.name) + "!");
    build.AddErrors(1);
}
