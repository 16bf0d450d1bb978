// Timing is the median of the runs, so one run disturbed by the machine does not move it;
// the first run is counted too, since every run reads its inputs from the page cache alike
// (the inputs were just written).
#include "measurement.h"

#include <sys/wait.h>

#include <algorithm>

#include "child_process.h"

namespace {

constexpr double kLongRun = 1.0;
constexpr int kShortRuns = 5;
constexpr int kLongRuns = 3;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

Measured measure(const Workplace& place, const Command& command, bool quick)
{
    Measured m;
    std::vector<double> times;
    int runs = 1;
    for (int i = 0; i < runs; ++i) {
        if (command.before_each)
            command.before_each();
        ChildResult r = run_child(command.argv, place.directory, place.log);
        if (r.exit_code != 0)
            return m;
        times.push_back(r.seconds);
        m.peak_kib = std::max(m.peak_kib, r.peak_kib);
        if (i == 0 && !quick)
            runs = r.seconds < kLongRun ? kShortRuns : kLongRuns;
    }
    m.seconds = median(times);
    m.runs = runs;
    m.ok = true;
    return m;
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
