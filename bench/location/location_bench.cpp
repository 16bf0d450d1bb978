// Time of the linker, loaded as the hosts load it, on generated links of 1,000 to 64,000
// segments of mixed classes (see link_plan.h), with first fit and best fit, and of 1,000 to
// 16,000 smaller segments in the overlap mode.
// Prints the time per segment at each size, how it grew from the size before, and a digest of
// the hex output and of the map, so that two builds can be shown to link alike. Exits 1 only
// when a link fails (a fatal stop); the figures are for reading.
// Usage: location_bench [work folder, kept] [largest segment count] [mode]
// (mode: \"first fit\", \"best fit\" or \"overlap\"; all three when not given)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "link_plan.h"
#include "tool_loader.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRepeats = 2;
constexpr int kLargestOverlap = 16'000;

int quiet_message(MsgType, char*, int, char*, long, char*)
{
    return 0;
}

// FNV-1a over the file's bytes; 0 for a missing file.
uint64_t digest(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return 0;
    uint64_t hash = 0xCBF29CE484222325ull;
    for (auto it = std::istreambuf_iterator<char>(in); it != std::istreambuf_iterator<char>();
         ++it) {
        hash ^= static_cast<unsigned char>(*it);
        hash *= 0x100000001B3ull;
    }
    return hash;
}

struct Timing {
    int segments;
    double seconds;
    int result;
    unsigned errors, warnings;
    uint64_t hex_digest, map_digest;
};

Timing time_link(const fs::path& folder, int segments, FitMode mode)
{
    fs::remove_all(folder);
    fs::create_directories(folder);
    LinkPlan plan(folder, segments, mode);
    LinkFileSetStruct record = plan.record();
    record.msgOut = quiet_message;
    Timing timing{segments, 1e9, -1, 0, 0, 0, 0};
    for (int i = 0; i < kRepeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        timing.result = call_tool_in<LinkEntry>(
            XA_BIN_DIR, tool_bindings::kLinker,
            [](const std::string& t) { std::printf("%s\n", t.c_str()); }, record,
            &timing.errors, &timing.warnings);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        timing.seconds = std::min(timing.seconds, elapsed.count());
    }
    timing.hex_digest = digest(plan.output());
    timing.map_digest = digest(plan.map());
    return timing;
}

const char* mode_name(FitMode mode)
{
    switch (mode) {
    case FitMode::First: return "first fit";
    case FitMode::Best: return "best fit";
    case FitMode::Overlap: return "overlap";
    }
    return "";
}

bool run_mode(const fs::path& work, FitMode mode, int largest)
{
    bool ok = true;
    double previous = 0;
    // The shared range of the overlap mode holds all CODE in one bank: 16,000 segments at most.
    int top = mode == FitMode::Overlap ? std::min(largest, kLargestOverlap) : largest;
    for (int segments = 1000; segments <= top; segments *= 4) {
        Timing t = time_link(work / "link", segments, mode);
        double per_segment = t.seconds * 1e6 / t.segments;
        std::printf("location %-9s %6d segments: %9.2f ms, %7.3f us per segment", mode_name(mode),
                    t.segments, t.seconds * 1e3, per_segment);
        if (previous > 0)
            std::printf(", x%.2f", per_segment / previous);
        else
            std::printf(",      ");
        std::printf("  (result %d, %u errors, %u warnings; hex %016llx map %016llx)\n", t.result,
                    t.errors, t.warnings, static_cast<unsigned long long>(t.hex_digest),
                    static_cast<unsigned long long>(t.map_digest));
        std::fflush(stdout);
        previous = per_segment;
        ok = ok && t.result != EXIT_FATAL && t.result != EXIT_STOPPED;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    // A folder given is kept with the last link's files; a folder of its own is removed.
    bool own_folder = argc <= 1;
    fs::path work = own_folder ? fs::temp_directory_path() /
                                     ("location_bench_" + std::to_string(getpid()))
                               : fs::path(argv[1]);
    int largest = argc > 2 ? std::atoi(argv[2]) : 64'000;
    std::printf("location: time per segment of a whole link; x: growth of the time per "
                "segment from the size before (4 times fewer segments); 1.0 is linear\n");
    std::string only = argc > 3 ? argv[3] : "";
    bool ok = true;
    for (FitMode mode : {FitMode::First, FitMode::Best, FitMode::Overlap}) {
        if (only.empty() || only == mode_name(mode))
            ok = run_mode(work, mode, largest) && ok;
    }
    if (own_folder)
        fs::remove_all(work);
    return ok ? 0 : 1;
}
