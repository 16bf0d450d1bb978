// asm_harness [flags] source.asm: runs the assembler library once with a record built from
// the flags and prints what it reports.
#include <cstdio>
#include <iostream>
#include <span>

#include "asm_harness.h"

int main(int argc, char** argv)
{
    std::string error;
    auto options = parse_harness_arguments(std::span<char* const>(argv + 1, argc - 1), error);
    if (!options) {
        std::cerr << error << "\n" << kHarnessUsage;
        return 1;
    }
    return run_harness(*options, std::cout).result;
}
