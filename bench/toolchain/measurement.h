// Repeated runs of a tool and of its reference, in turns, and what is reported of them: the
// median wall times and the largest peak resident sizes of the runs. Also the parallel runs
// that prepare the inputs.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct Command {
    std::vector<std::string> argv;
    std::function<void()> before_each;  // e.g. removes an output that would change the run
    // The exit code a successful run ends with; a tool that reports an expected error in
    // its input (and says so in the report) ends with another.
    int success_code = 0;
};

struct Measured {
    double seconds = 0;  // median
    long peak_kib = 0;   // the largest of the runs
    int runs = 0;
    bool ok = false;     // every run exited with 0
};

// Where the commands run and where their output goes.
struct Workplace {
    std::filesystem::path directory;
    std::filesystem::path log;
    std::filesystem::path launcher;  // bench_launch, which starts each measured run
};

struct MeasuredPair {
    Measured ours;
    Measured reference;
};

// Runs `ours` and `reference` in turns, an odd number of times each: three when a run takes
// a second or more, else as many as fit in about a second (5 to 41); once with `quick`.
// A failed run ends the measurement of both, and the failed side is not ok.
MeasuredPair measure_pair(const Workplace& place, const Command& ours, const Command& reference,
                          bool quick);

// Runs every command once, at most `jobs` at a time; false when one failed.
bool run_parallel(const Workplace& place, const std::vector<std::vector<std::string>>& commands,
                  int jobs);
