// Writes a project file of the previous format, every field at its writer's default, to the path
// given: a seed for the fuzzing of the project converter (tools/difftest/fuzz_tools.py).
#include <cstdio>
#include <fstream>

#include "old_file_writer.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tobrand_old_file_seed <file>\n");
        return 1;
    }
    OldProject project;
    project.files.resize(3);
    std::vector<std::uint8_t> bytes = build_old_file(project);
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return out ? 0 : 2;
}
