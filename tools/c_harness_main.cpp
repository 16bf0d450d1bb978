// c_harness [flags] source.i: runs the compiler library once with a record built as the
// console driver builds it, changed by the flags, and prints what it reports.
#include <iostream>
#include <span>

#include "c_harness.h"

int main(int argc, char** argv)
{
    std::string error;
    auto options = parse_c_harness_arguments(std::span<char* const>(argv + 1, argc - 1), error);
    if (!options) {
        std::cerr << error << "\n" << kCHarnessUsage;
        return 1;
    }
    return run_c_harness(*options, std::cout).result;
}
