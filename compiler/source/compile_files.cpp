// Making, closing and removing the run's files.
#include "source/compile_files.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <vector>

bool CompileFiles::open_temp(const std::string& asm_path)
{
    std::filesystem::path folder = std::filesystem::path(asm_path).parent_path();
    std::string pattern = (folder / "nemrath_XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0)
        return false;
    temp_name = name.data();
    temp_stream.reset(fdopen(fd, "w+"));
    if (!temp_stream) {
        ::close(fd);
        return false;
    }
    output_stream = temp_stream.get();
    return true;
}

void CompileFiles::close()
{
    output_stream = nullptr;
    asm_stream.reset();
    temp_stream.reset();
    debug_stream.reset();
    if (!temp_name.empty()) {
        std::remove(temp_name.c_str());
        temp_name.clear();
    }
}
