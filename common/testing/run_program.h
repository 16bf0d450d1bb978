// Test support: runs a program with an argument vector (no shell) and collects what it wrote to
// standard output and standard error and its exit code.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct ProgramRun {
    int exit_code = -1;       // -1 when a signal ended the program
    int end_signal = 0;       // the signal that ended it, 0 when it exited
    std::string out;
    std::string err;
    long peak_memory_kib = 0;  // the most memory the program (or a child of it) held at once
};

// What the program runs with besides its arguments.
struct ProgramSetting {
    std::vector<std::pair<std::string, std::string>> environment;  // variables set for it
    // Non-zero: no file the program writes grows past this many bytes; a write past it fails
    // ("File too large") as on a full disk. Its captured output counts too.
    std::size_t file_size_limit = 0;
    // Non-zero: the limit on the size of files is this many bytes as "ulimit -f" sets it (the
    // hard limit too), and a write past it raises SIGXFSZ, whose default ends the program,
    // unless the program handles it itself. Its captured output counts too.
    std::size_t ulimit_file_size = 0;
    // Standard output goes to /dev/full, where every write fails ("No space left on device").
    bool output_lost = false;
    // Non-zero: the program runs with this many bytes of stack, as under "ulimit -s".
    std::size_t stack_limit = 0;
    // Non-zero: the program's address space may grow to this many bytes, as under "ulimit -v"
    // (which sets the hard limit too).
    std::size_t address_space_limit = 0;
};

// Runs `program` with `args` in `working_dir` (the current directory when empty).
ProgramRun run_program(const std::filesystem::path& program, const std::vector<std::string>& args,
                       const std::filesystem::path& working_dir = {},
                       const ProgramSetting& setting = {});

// Runs `work` in a child process of this one whose stack may grow to `stack_limit` bytes at
// most (as under "ulimit -s"), for a tool called in-process. The exit code `work` gives, or
// 128 plus the signal that ended the child (a stack overflow ends it with SIGSEGV).
int run_in_child_with_stack(std::size_t stack_limit, const std::function<int()>& work);
