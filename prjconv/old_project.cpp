// The two passes over a project file of the previous format. The file count comes from the
// file and is not trusted: records are read one by one until the count is reached or the file
// ends, and nothing is sized by the count.
#include "old_project.h"

#include <numeric>
#include <optional>
#include <string_view>

#include "file_time.h"
#include "old_file_reader.h"
#include "project_groups.h"
#include "results.h"
#include "tool_groups.h"

namespace {

bool is_white_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool is_hex_digit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The source path of a record text: "!", a hexadecimal number, white space, then the path up
// to the next white space, so a path with a blank in it is cut there. A text without white
// space after the number ("!0" alone) or without a path after it names no file.
std::optional<std::string> path_of_record(std::string_view text)
{
    if (text.empty() || text[0] != '!')
        return std::nullopt;
    std::size_t at = 1;
    while (at < text.size() && is_hex_digit(text[at]))
        ++at;
    const std::size_t blanks = at;
    while (at < text.size() && is_white_space(text[at]))
        ++at;
    if (at == blanks || at == text.size())
        return std::nullopt;
    std::size_t end = at;
    while (end < text.size() && !is_white_space(text[end]))
        ++end;
    return std::string(text.substr(at, end - at));
}

// A new entry for the record's path, stored as the record holds it. Its time stamp is that
// of the source found from the project's folder, or 0 when the source can't be read.
CFileInfo entry_for(const ConvertRun& run, std::string path)
{
    CFileInfo entry(std::move(path), ProjectDirs{run.project_dir, {}});
    if (entry.GetTimeStamp() == kUnreadableFileTime)
        entry.SetTimeStamp(0);
    return entry;
}

// One record with its settings groups; the entry is appended as read, without the name
// filling the IDE does when it opens a project, so empty names stay empty.
int read_file_record(ConvertRun& run, OldFileReader& in)
{
    const std::optional<std::string> text = in.text();
    if (!text)
        return kErrorWhileReading;
    std::optional<std::string> path = path_of_record(*text);
    if (!path)
        return kErrorWhileReading;
    CFileInfo entry = entry_for(run, std::move(*path));
    read_compiler_groups(in, entry.LocalSettings.CompilerSettings);
    read_assembler_groups(in, entry.LocalSettings.AsmSettings);
    skip_unused_group(in);
    if (in.ended())
        return kErrorWhileReading;
    entry.SetIndex(static_cast<std::int32_t>(run.project.Files.size()));
    run.project.Files.push_back(std::move(entry));
    return kConverted;
}

}  // namespace

int check_old_project(std::span<const std::uint8_t> file)
{
    if (file.size() < 4 || file[1] != '2' || file[2] != '1' || file[3] != '2')
        return kFileFormatError;
    const std::uint8_t stored = file.size() > 4 ? file[4] : 0xFF;
    const std::uint8_t sum =
        file.size() > 5 ? std::accumulate(file.begin() + 5, file.end(), std::uint8_t(0)) : 0;
    return stored == std::uint8_t(sum - 1) ? kConverted : kFileFormatError;
}

int read_old_project(ConvertRun& run, std::span<const std::uint8_t> file)
{
    OldFileReader in(file);
    in.text();   // the signature, after its length byte
    in.u8();     // the checksum, checked already
    in.text();   // the header text, which says nothing the new format keeps
    if (in.ended())
        return kErrorWhileReading;
    const std::optional<std::uint32_t> count = in.u32();
    // A file cut inside its count becomes a new project without files.
    if (!count)
        return kConverted;
    for (std::uint32_t i = 0; i < *count; ++i)
        if (const int result = read_file_record(run, in); result != kConverted)
            return result;
    read_project_settings(in, run.project.Settings);
    return kConverted;
}
