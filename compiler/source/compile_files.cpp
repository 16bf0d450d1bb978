// Making, closing and removing the run's files.
#include "source/compile_files.h"

#include "output_destination.h"
#include "temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#include <vector>

bool CompileFiles::open_output(std::optional<StagedOutput>& slot, const char* path)
{
    slot.emplace(path);
    return slot->open();
}

// The folder of the temporary file: that of the assembly output, where the output is a file,
// else the system's temporary folder: a device or pipe lives in a folder (/dev) that is no
// place for a file of a compile.
std::filesystem::path CompileFiles::temp_folder(const std::string& asm_path)
{
    OutputDestination destination = find_output_destination(asm_path);
    if (destination.kind != OutputDestination::Kind::Direct)
        return std::filesystem::path(asm_path).parent_path();
    return system_temporary_folder();
}

bool CompileFiles::open_temp(const std::string& asm_path)
{
    std::string pattern = (temp_folder(asm_path) / "nemrath_XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd < 0)
        return false;
    temp_name = name.data();
    std::error_code ec;
    std::filesystem::path full_name = std::filesystem::absolute(temp_name, ec);
    temp_entry.enter(ec ? temp_name : full_name.string());
    temp_stream.reset(fdopen(fd, "w+"));
    if (!temp_stream) {
        ::close(fd);
        return false;
    }
    output_stream = temp_stream.get();
    return true;
}

std::optional<WriteFailure> CompileFiles::put_outputs_in_place()
{
    std::optional<WriteFailure> failure;
    for (std::optional<StagedOutput>* output : {&assembly, &debug_side}) {
        if (!*output)
            continue;
        StagedOutput& staged = **output;
        if (staged.file() && staged.commit() != StagedOutput::Commit::Done && !failure)
            failure = WriteFailure{staged.target().string(), staged.failure()};
    }
    return failure;
}

void CompileFiles::close()
{
    output_stream = nullptr;
    assembly.reset();
    temp_stream.reset();
    debug_side.reset();
    if (!temp_name.empty()) {
        std::remove(temp_name.c_str());
        temp_name.clear();
        temp_entry.leave();
    }
}
