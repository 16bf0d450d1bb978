// Copying a previous-format project to its ".old" name.
#include "pass_through.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "project_paths.h"
#include "regular_input.h"
#include "staged_output.h"

namespace {

// Reads a project file into memory, checks its format bytes and writes the same bytes under the
// ".old" name. The steps run in that order and each failure returns its own exit code, so a file
// of another format never reaches the writing step. The output is opened, filled and then
// committed; the && chain skips the commit when an earlier step fails.
bool is_previous_format(const std::vector<char>& bytes)
{
    // Byte 0, the signature's length, is not examined: only "212" decides.
    return bytes.size() >= 4 && bytes[1] == '2' && bytes[2] == '1' && bytes[3] == '2';
}

bool write_staged(const std::string& path, const std::vector<char>& bytes)
{
    StagedOutput output(path);
    return output.open() && output.write(std::string_view(bytes.data(), bytes.size())) &&
           output.commit() == StagedOutput::Commit::Done;
}

}  // namespace

int pass_through(const std::string& project_path, std::ostream& errors)
{
    std::optional<std::vector<uint8_t>> file = read_input_file(project_path);
    if (!file) {
        errors << "mossgate: cannot read " << project_path << "\n";
        return kUnreadable;
    }
    // Copied into char because both the signature test and the string_view used for writing work
    // on char.
    std::vector<char> bytes(file->begin(), file->end());
    if (!is_previous_format(bytes)) {
        errors << "mossgate: " << project_path << " is not an old project file\n";
        return kNotPreviousFormat;
    }
    const std::string result_path = replace_project_extension(project_path, ".old");
    if (!write_staged(result_path, bytes)) {
        errors << "mossgate: cannot write " << result_path << "\n";
        return kCantWrite;
    }
    return kPassedThrough;
}
