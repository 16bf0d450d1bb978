// Time of the linker, loaded as the hosts load it, on generated links of 1,000 to 64,000
// segments of mixed classes (see link_plan.h), with first fit and best fit, and of 1,000 to
// 16,000 smaller segments in the overlap mode.
// Prints the time per segment at each size, how it grew from the size before, and a digest of
// the hex output and of the map, so that two builds can be shown to link alike. Exits 1 only
// when a link fails (a fatal stop); the figures are for reading.
// Usage: location_bench [--bin=DIR] [--keep=DIR] [--largest=N] [--mode=first|best|overlap]
// (--bin: the folder of warbeck.so, the build's own by default; --keep: a work folder left
// with the last link's files; --largest: the largest segment count; --mode: one mode only).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "link_plan.h"
#include "scratch_dir.h"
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

Timing time_link(const fs::path& bin, const fs::path& folder, int segments, FitMode mode)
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
            bin, tool_bindings::kLinker,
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

bool run_mode(const fs::path& bin, const fs::path& work, FitMode mode, int largest)
{
    bool ok = true;
    double previous = 0;
    // The shared range of the overlap mode holds all CODE in one bank: 16,000 segments at most.
    int top = mode == FitMode::Overlap ? std::min(largest, kLargestOverlap) : largest;
    for (int segments = 1000; segments <= top; segments *= 4) {
        Timing t = time_link(bin, work / "link", segments, mode);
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

struct Options {
    fs::path bin = XA_BIN_DIR;  // where warbeck.so is loaded from
    fs::path work;              // kept with the last link's files when given
    int largest = 64'000;
    std::string only;           // one mode, or all
};

bool parse(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&a](const char* prefix) { return a.substr(std::string(prefix).size()); };
        if (a.rfind("--bin=", 0) == 0)
            options.bin = value("--bin=");
        else if (a.rfind("--keep=", 0) == 0)
            options.work = value("--keep=");
        else if (a.rfind("--largest=", 0) == 0)
            options.largest = std::atoi(value("--largest=").c_str());
        else if (a.rfind("--mode=", 0) == 0)
            options.only = value("--mode=");
        else
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: location_bench [--bin=DIR] [--keep=DIR] [--largest=N] "
                             "[--mode=first|best|overlap]\n");
        return 2;
    }
    std::optional<ScratchDir> own_folder;  // removed at the end unless one is kept
    if (options.work.empty())
        own_folder.emplace();
    fs::path work = own_folder ? own_folder->path() : options.work;
    std::printf("location: time per segment of a whole link; x: growth of the time per "
                "segment from the size before (4 times fewer segments); 1.0 is linear\n");
    bool ok = true;
    for (FitMode mode : {FitMode::First, FitMode::Best, FitMode::Overlap}) {
        if (options.only.empty() || std::string(mode_name(mode)).rfind(options.only, 0) == 0)
            ok = run_mode(options.bin, work, mode, options.largest) && ok;
    }
    return ok ? 0 : 1;
}
