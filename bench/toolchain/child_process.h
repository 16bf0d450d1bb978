// Running the measured programs: fork and exec with the output appended to a log file (kept
// for when a run fails), and for a measured run its wall time from start to exit and its
// peak resident size as the kernel accounts them for that child (wait4). That peak includes
// the peak of the process the child was forked from, so measured runs are started from the
// small bench_launch program rather than from the benchmark itself.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

struct ChildResult {
    int exit_code = -1;     // -1 when it did not start or did not exit normally
    double seconds = 0;     // wall time from fork to reaped exit
    long peak_kib = 0;      // ru_maxrss of the child
};

// Starts `argv` (argv[0] a path or a name found on PATH) in `directory`, its standard output
// and error appended to `log`; the child's id, or -1.
pid_t start_child(const std::vector<std::string>& argv, const std::filesystem::path& directory,
                  const std::filesystem::path& log);

// Starts `argv` like start_child and waits for it.
ChildResult run_child(const std::vector<std::string>& argv, const std::filesystem::path& directory,
                      const std::filesystem::path& log);
