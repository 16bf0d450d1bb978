// The conversion as a list of steps; the file is read once, checked, then read into the
// project, and written only after all of it was read.
#include "converter.h"

#include <optional>
#include <vector>

#include "old_project.h"
#include "project_writer.h"
#include "regular_input.h"
#include "results.h"

int convert_project_file(const std::string& path)
{
    // Only a regular file: a device such as /dev/zero would be read without end.
    const std::optional<std::vector<std::uint8_t>> file = read_input_file(path);
    if (!file)
        return kCantOpenFile;
    if (const int result = check_old_project(*file); result != kConverted)
        return result;
    ConvertRun run(path);
    if (const int result = read_old_project(run, *file); result != kConverted)
        return result;
    return write_new_project(run);
}
