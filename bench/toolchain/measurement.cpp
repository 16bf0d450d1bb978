// Timing is the median of the runs, so a run disturbed by the machine does not move it, and
// the tool and its reference run in turns, so a change in the machine's load meets both
// alike. The first runs are counted too, since every run reads its inputs from the page
// cache alike (the inputs were just written). Short runs are repeated more often, so that
// the median of a few milliseconds is as steady as that of a second.
#include "measurement.h"

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "child_process.h"

namespace {

constexpr double kLongRun = 1.0;       // from here on three runs each
constexpr double kTimePerPair = 1.0;   // what the runs of a short pair may take together
constexpr int kLongRuns = 3;
constexpr int kFewestRuns = 5;
constexpr int kMostRuns = 41;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// An odd number of runs for a pair whose first runs took `seconds` together.
int runs_for(double seconds)
{
    double each = seconds / 2;
    if (each >= kLongRun)
        return kLongRuns;
    int runs = static_cast<int>(std::ceil(kTimePerPair / std::max(seconds, 1e-4)));
    runs = std::clamp(runs, kFewestRuns, kMostRuns);
    return runs % 2 ? runs : runs + 1;
}

// Runs `argv` through the launcher, which reports the run's exit code, time and peak.
ChildResult launch(const Workplace& place, const std::vector<std::string>& argv)
{
    std::filesystem::path result_file = place.log;
    result_file += ".run";
    std::vector<std::string> launcher_argv = {place.launcher.string(), result_file.string(),
                                              place.directory.string(), place.log.string()};
    launcher_argv.insert(launcher_argv.end(), argv.begin(), argv.end());
    ChildResult started = run_child(launcher_argv, place.directory, place.log);
    ChildResult r;
    std::ifstream result(result_file);
    if (started.exit_code != 0 || !(result >> r.exit_code >> r.seconds >> r.peak_kib))
        return {};
    return r;
}

// One run into `m`; false when it failed.
bool run_once(const Workplace& place, const Command& command, Measured& m,
              std::vector<double>& times)
{
    if (command.before_each)
        command.before_each();
    ChildResult r = launch(place, command.argv);
    if (r.exit_code != command.success_code)
        return false;
    times.push_back(r.seconds);
    m.peak_kib = std::max(m.peak_kib, r.peak_kib);
    return true;
}

}  // namespace

MeasuredPair measure_pair(const Workplace& place, const Command& ours, const Command& reference,
                          bool quick)
{
    MeasuredPair pair;
    std::vector<double> our_times, reference_times;
    bool ours_ok = run_once(place, ours, pair.ours, our_times);
    bool reference_ok = run_once(place, reference, pair.reference, reference_times);
    int runs = 1;
    if (ours_ok && reference_ok && !quick)
        runs = runs_for(our_times[0] + reference_times[0]);
    for (int i = 1; i < runs && ours_ok && reference_ok; ++i) {
        ours_ok = run_once(place, ours, pair.ours, our_times);
        reference_ok = run_once(place, reference, pair.reference, reference_times);
    }
    auto finish = [runs](Measured& m, bool ok, const std::vector<double>& times) {
        m.ok = ok;
        m.runs = runs;
        m.seconds = ok ? median(times) : 0;
    };
    finish(pair.ours, ours_ok, our_times);
    finish(pair.reference, reference_ok, reference_times);
    return pair;
}

bool run_parallel(const Workplace& place, const std::vector<std::vector<std::string>>& commands,
                  int jobs)
{
    bool ok = true;
    int running = 0;
    auto reap_one = [&] {
        int status = 0;
        if (wait(&status) > 0) {
            --running;
            ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
    };
    for (const std::vector<std::string>& argv : commands) {
        if (running == jobs)
            reap_one();
        if (start_child(argv, place.directory, place.log) > 0)
            ++running;
        else
            ok = false;
    }
    while (running > 0)
        reap_one();
    return ok;
}
