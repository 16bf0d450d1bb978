// Printing, flushed line by line so that a long run shows its progress.
#include "report.h"

#include <algorithm>
#include <cstdio>

namespace {

// Switches the unit at 1 MiB: 1536 bytes print as "1.5 KiB", 3145728 bytes as "3.0 MiB".
std::string size_text(double bytes)
{
    if (bytes >= 1024.0 * 1024.0)
        return fixed(bytes / (1024.0 * 1024.0), 1) + " MiB";
    return fixed(bytes / 1024.0, 1) + " KiB";
}

std::string mib(long kib)
{
    return fixed(static_cast<double>(kib) / 1024.0, 1);
}

}  // namespace

// The precision is handed to printf through the `*`, so fixed(1.234, 1) gives "1.2".
std::string fixed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string ratios(const std::vector<Row>& rows)
{
    std::string text;
    for (const Row& r : rows)
        text += (text.empty() ? "" : ", ") + fixed(r.ratio());
    return text;
}

// `ok` is tested before the ratio, so a failed run misses the target whatever its times are. A
// ratio equal to `limit` passes, and an empty list does too.
bool all_within(const std::vector<Row>& rows, double limit)
{
    return std::all_of(rows.begin(), rows.end(), [limit](const Row& r) {
        return r.ours.ok && r.reference.ok && r.ratio() <= limit;
    });
}

void Report::heading(const std::string& text)
{
    std::printf("\n%s\n", text.c_str());
    std::fflush(stdout);
}

void Report::row_header(const std::string& ours, const std::string& reference)
{
    std::printf("  %-34s %10s %9s %9s %6s %10s %7s %10s %5s\n", "measurement", "input",
                (ours + " s").c_str(), (reference + " s").c_str(), "ratio",
                (ours + " MiB").c_str(), "x input", (reference + " MiB").c_str(), "runs");
}

// A failed row is recorded through failure(), which makes main exit with 1. When both sides
// failed, only our side is named.
void Report::row(const Row& r)
{
    if (!r.ours.ok || !r.reference.ok) {
        failure(r.name + (r.ours.ok ? " (reference run failed)" : " (our run failed)"));
        std::printf("  %-34s FAILED (see the log)\n", r.name.c_str());
        std::fflush(stdout);
        return;
    }
    std::printf("  %-34s %10s %9.3f %9.3f %6.2f %10s %7.1f %10s %5d\n", r.name.c_str(),
                size_text(r.input_bytes).c_str(), r.ours.seconds, r.reference.seconds, r.ratio(),
                mib(r.ours.peak_kib).c_str(), r.peak_per_input(), mib(r.reference.peak_kib).c_str(),
                r.ours.runs);
    // Only rows that set `lines` get this second line; links and libraries leave it at 0.
    if (r.lines > 0)
        std::printf("  %-34s lines per second: ours %.0f, reference %.0f\n", "",
                    static_cast<double>(r.lines) / r.ours.seconds,
                    static_cast<double>(r.lines) / r.reference.seconds);
    std::fflush(stdout);
}

// Divides the large time by the small one: 0.5 s and 5.5 s give 11.00, which holds. The
// reference's figure is printed for comparison and not judged. After a failed run there is no
// verdict; row() has already recorded the failure.
void Report::scaling(const std::string& name, const Row& small, const Row& large)
{
    if (!small.ours.ok || !large.ours.ok || !small.reference.ok || !large.reference.ok)
        return;
    double ours = large.ours.seconds / small.ours.seconds;
    double reference = large.reference.seconds / small.reference.seconds;
    std::printf("  %-44s %6.2f   (reference %.2f; target <= %.0f)\n", name.c_str(), ours,
                reference, kMaxScaling);
    std::fflush(stdout);
    // The 12 in this text is written out and has to change together with kMaxScaling.
    add_verdict({"linear: " + name + " <= 12", fixed(ours), ours <= kMaxScaling});
}

void Report::note(const std::string& text)
{
    std::printf("  %s\n", text.c_str());
    std::fflush(stdout);
}

void Report::failure(const std::string& what)
{
    failures_.push_back(what);
}

// The result speaks of the verdicts alone and is true when there are none. Failed runs are listed
// here but do not change it, so main also asks any_failure().
bool Report::summary()
{
    std::printf("\nTargets:\n");
    bool all = true;
    for (const Verdict& v : verdicts_) {
        std::printf("  %-6s %-58s %s\n", v.holds ? "holds" : "MISSED", v.target.c_str(),
                    v.figures.c_str());
        all = all && v.holds;
    }
    for (const std::string& f : failures_)
        std::printf("  FAILED %s\n", f.c_str());
    std::fflush(stdout);
    return all;
}
