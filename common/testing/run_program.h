// Test support: runs a program with an argument vector (no shell) and collects what it wrote to
// standard output and standard error and its exit code.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct ProgramRun {
    int exit_code = -1;
    std::string out;
    std::string err;
};

// Runs `program` with `args` in `working_dir` (the current directory when empty).
ProgramRun run_program(const std::filesystem::path& program, const std::vector<std::string>& args,
                       const std::filesystem::path& working_dir = {});
