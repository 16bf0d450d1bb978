// The starter of a measured run. The kernel counts into a child's peak resident size the peak
// of the process it was forked from, so a run forked from the benchmark itself (which holds
// the generated inputs) would show the benchmark's size. This small program is forked
// instead; it starts the measured program, times it from start to exit and writes what the
// kernel accounts for that child alone.
// Usage: bench_launch <result file> <directory> <log> <program> [arguments...]
// The result file gets "<exit code> <seconds> <peak KiB>"; the launcher's own exit code is 0
// when it could write it.
#include <cstdio>
#include <string>
#include <vector>

#include "child_process.h"

int main(int argc, char** argv)
{
    if (argc < 5)
        return 2;
    std::vector<std::string> command(argv + 4, argv + argc);
    ChildResult r = run_child(command, argv[2], argv[3]);
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out)
        return 1;
    std::fprintf(out, "%d %.9f %ld\n", r.exit_code, r.seconds, r.peak_kib);
    return std::fclose(out) == 0 ? 0 : 1;
}
