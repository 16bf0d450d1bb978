// The C compiler driver against the host's compilers on generated units of 1,000, 10,000 and
// 100,000 lines: velcor (preprocessor, compiler, optimizer and assembler, as a user runs it)
// against `gcc -O0 -c` and `tcc -c` on the same text, each pair in the same run as child
// processes, with the median times, their ratio, lines per second and peak resident sizes;
// then the growth with size and which targets hold. Last, the size of the generated program
// and the simulator's instruction count for each C acceptance program, so that later changes
// to code generation can be compared.
//
// Usage: compiler_bench <tool folder> <work folder> [--quick] [--strict]
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "c_program.h"
#include "c_unit_plan.h"
#include "measurement.h"
#include "report.h"

namespace {

namespace fs = std::filesystem;

constexpr int kUnitSizes[] = {1'000, 10'000, 100'000};
constexpr int kLargestFittingUnit = 1'000;   // whose code fits one XA segment

struct BenchRun {
    fs::path tools;
    fs::path launcher;
    fs::path work;
    bool quick = false;
    Report report;

    Workplace at(const fs::path& folder) const { return {folder, work / "bench.log", launcher}; }
};

bool on_path(const char* program)
{
    const char* path = std::getenv("PATH");
    if (!path)
        return false;
    std::string folders = path;
    for (std::size_t start = 0; start <= folders.size();) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        if (fs::exists(fs::path(folders.substr(start, end - start)) / program))
            return true;
        start = end + 1;
    }
    return false;
}

Row compile_row(BenchRun& run, const fs::path& folder, int lines,
                const std::vector<std::string>& reference)
{
    std::string source = "unit" + std::to_string(lines) + ".c";
    Row r;
    r.name = std::to_string(lines) + " lines";
    r.lines = lines;
    r.input_bytes = static_cast<double>(fs::file_size(folder / source));
    // A module's code lies in one segment of at most 64 KiB; the larger units exceed it, so
    // the assembler reports the overflow (exit code 2) after doing all of its work.
    Command ours{{(run.tools / "velcor").string(), source}, nullptr,
                 lines > kLargestFittingUnit ? 2 : 0};
    std::vector<std::string> theirs = reference;
    theirs.push_back(source);
    r.take(measure_pair(run.at(folder), ours, {theirs, nullptr}, run.quick));
    run.report.row(r);
    return r;
}

void bench_against(BenchRun& run, const fs::path& folder, const std::string& name,
                   const std::vector<std::string>& reference, bool is_target)
{
    run.report.heading("velcor against " + name + " on the same generated C units (the code of "
                       "the 10k and 100k units exceeds the XA's 64 KiB segment: velcor runs "
                       "every step and reports the overflow):");
    run.report.row_header("velcor", reference.front());
    std::vector<Row> rows;
    for (int lines : kUnitSizes)
        rows.push_back(compile_row(run, folder, lines, reference));
    if (is_target) {
        // velcor's growth is judged once, on the runs paired with the target compiler: the
        // other pairing measures velcor again and would give a second figure for it.
        run.report.scaling("velcor (100k / 10k lines)", rows[1], rows[2]);
        run.report.add_verdict({"velcor faster than " + name + " (1k, 10k, 100k)", ratios(rows),
                                all_within(rows, kMaxTimeRatio)});
        const Row& largest = rows.back();
        if (largest.ours.ok)
            run.report.add_verdict({"memory: velcor peak <= 20 x input at 100k lines",
                                    fixed(largest.peak_per_input(), 1) + " x",
                                    largest.peak_per_input() <= kMaxPeakPerInput});
    } else {
        run.report.note("ratio to " + name + ": " + ratios(rows));
    }
}

// The bytes of data records in an Intel hex file.
long hex_data_bytes(const fs::path& hex)
{
    std::ifstream in(hex);
    long bytes = 0;
    for (std::string line; std::getline(in, line);)
        if (line.size() > 9 && line[0] == ':' && line.substr(7, 2) == "00")
            bytes += std::stol(line.substr(1, 2), nullptr, 16);
    return bytes;
}

void acceptance_figures(BenchRun& run)
{
    run.report.heading("C acceptance programs in the small models (ss): image bytes and "
                       "instructions run on the simulator:");
    const fs::path programs = XA_C_PROGRAMS_DIR;
    for (const CProgram& program : c_programs(programs)) {
        fs::path folder = run.work / ("program-" + program.name);
        fs::create_directories(folder);
        CProgramRun result = build_and_run(programs, program, {'s', 's'}, folder);
        if (!result.stage.empty()) {
            std::printf("  %-16s the %s step failed\n", program.name.c_str(), result.stage.c_str());
            continue;
        }
        bool right = first_difference(program.expected, result.output).empty();
        std::printf("  %-16s %8ld bytes %12llu instructions%s\n", program.name.c_str(),
                    hex_data_bytes(folder / (program.name + ".hex")),
                    static_cast<unsigned long long>(result.stop.steps),
                    right ? "" : "  (output differs from the host's)");
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: compiler_bench <tool folder> <work folder> [--quick] [--strict]\n");
        return 2;
    }
    BenchRun run;
    run.tools = fs::absolute(argv[1]);
    run.work = fs::absolute(argv[2]);
    run.launcher = fs::absolute(fs::path(argv[0]).parent_path() / "bench_launch");
    bool strict = false;
    for (int i = 3; i < argc; ++i) {
        run.quick |= std::strcmp(argv[i], "--quick") == 0;
        strict |= std::strcmp(argv[i], "--strict") == 0;
    }
    fs::remove_all(run.work);
    fs::path units = run.work / "units";
    fs::create_directories(units);
    for (int lines : kUnitSizes)
        std::ofstream(units / ("unit" + std::to_string(lines) + ".c"), std::ios::binary)
            << c_unit(lines);

    bench_against(run, units, "gcc -O0", {"gcc", "-O0", "-w", "-c"}, true);
    if (on_path("tcc"))
        bench_against(run, units, "tcc", {"tcc", "-w", "-c"}, false);
    else
        run.report.note("tcc is not installed: no comparison with it");
    acceptance_figures(run);

    bool targets = run.report.summary();
    if (run.report.any_failure())
        return 1;
    return strict && !targets ? 1 : 0;
}
