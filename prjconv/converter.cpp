// The conversion as a list of steps; the file is read once, checked, then read into the
// project, and written only after all of it was read.
#include "converter.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "old_project.h"
#include "project_writer.h"
#include "results.h"

namespace {

std::optional<std::vector<std::uint8_t>> read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    if (in.bad())
        return std::nullopt;
    return bytes;
}

}  // namespace

int convert_project_file(const std::string& path)
{
    const std::optional<std::vector<std::uint8_t>> file = read_file(path);
    if (!file)
        return kCantOpenFile;
    if (const int result = check_old_project(*file); result != kConverted)
        return result;
    ConvertRun run(path);
    if (const int result = read_old_project(run, *file); result != kConverted)
        return result;
    return write_new_project(run);
}
