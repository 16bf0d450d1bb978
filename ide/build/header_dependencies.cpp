// Writing and testing the lists of the headers read.
#include "header_dependencies.h"

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>

#include "files_read_list.h"
#include "staged_output.h"

namespace {

// The file's last-write time as "seconds.nanoseconds"; nothing when it cannot be read.
std::optional<std::string> write_time_text(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    char text[48];
    // Nanoseconds are padded to nine digits, so 5 ns reads ".000000005"; the times are compared as
    // text and need one fixed form.
    std::snprintf(text, sizeof text, "%lld.%09ld", static_cast<long long>(status.st_mtim.tv_sec),
                  static_cast<long>(status.st_mtim.tv_nsec));
    return std::string(text);
}

}  // namespace

std::string dependency_list_path(const std::string& object)
{
    return std::filesystem::path(object).replace_extension(".dep").string();
}

bool checks_dependencies(const CPrjInfo& project)
{
    return project.Settings.MakeSettings.GetAutoDependencies() != 0;
}

bool headers_changed(const std::string& list)
{
    std::ifstream in(list, std::ios::binary);
    if (!in)
        return true;
    for (std::string line; std::getline(in, line);) {
        // Only the first blank separates, so "1700000000.000000005 /my inc/a.h" still yields the
        // path "/my inc/a.h".
        const std::size_t blank = line.find(' ');
        if (blank == std::string::npos)
            return true;
        // A header that cannot be read gives no value, which differs from every recorded text; a
        // recorded "-" likewise matches no real time.
        if (write_time_text(line.substr(blank + 1)) != line.substr(0, blank))
            return true;
    }
    // An ordinary end of file means nothing changed, also for an empty list; a read error counts
    // as a change.
    return in.bad();
}

// The setting is read once here, so Request, Collect and Write all follow the same choice
// throughout one compile.
HeaderDependencies::HeaderDependencies(const CPrjInfo& project, const SourceNames& names)
    : Enabled(checks_dependencies(project)),
      Preprocessed(names.preprocessed),
      List(dependency_list_path(names.object))
{
}

void HeaderDependencies::Request(CppFileSetStruct& cpp, MadeFiles& made) const
{
    if (!Enabled)
        return;
    cpp.cppFlags |= CPP_LIST_FILES_READ;
    made.Add(files_read_list_name(Preprocessed));
}

void HeaderDependencies::Collect()
{
    if (!Enabled)
        return;
    // Times are taken now and not in Write, so a header edited while the later tools run keeps its
    // older time and the next check sees the change.
    for (const std::string& path : read_files_read_list(files_read_list_name(Preprocessed))) {
        // A header gone since it was read gets no time, and so counts as changed.
        Headers.push_back({write_time_text(path).value_or("-"), path});
    }
}

void HeaderDependencies::Write() const
{
    if (!Enabled) {
        remove_file(List);
        return;
    }
    std::string text;
    for (const Header& header : Headers)
        text += header.time + " " + header.path + "\n";
    StagedOutput out(List);
    // A failure at any of the three stages removes the list, and headers_changed takes a missing
    // list as a change.
    if (!(out.open() && out.write(text) && out.commit() == StagedOutput::Commit::Done))
        remove_file(List);
}

void HeaderDependencies::Remove() const
{
    remove_file(List);
}
