// Repeated runs of one command and what is reported of them: the median wall time and the
// largest peak resident size of the runs. Also the parallel runs that prepare the inputs.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct Command {
    std::vector<std::string> argv;
    std::function<void()> before_each;  // e.g. removes an output that would change the run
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
};

// Runs `command` several times: five when one run takes less than a second, else three, and
// a single time when `quick` is set.
Measured measure(const Workplace& place, const Command& command, bool quick);

// Runs every command once, at most `jobs` at a time; false when one failed.
bool run_parallel(const Workplace& place, const std::vector<std::vector<std::string>>& commands,
                  int jobs);
