// Time of the optimizer library, loaded as the hosts load it, on generated compiler output of
// 12,500, 25,000, 50,000 and 100,000 lines. The input repeats a function full of what the
// rules look at (known and redundant moves, pointer reloads, compares and branches, jumps to
// the next line, LEA, inline regions, SET equates, markers), so every rule runs throughout.
// Prints the time per line for each size and exits 1 when the largest input costs more per
// line than twice the smallest: time linear in the input size stays flat.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tool_loader.h"

namespace {

namespace fs = std::filesystem;

constexpr double kAllowedGrowth = 2.0;
constexpr int kRepeats = 3;

// One generated function; `n` makes its names unique.
std::string function_text(int n)
{
    std::string f = std::to_string(n);
    std::string text;
    text += "@BLOCK_START _f" + f + "\n\tPUBLIC\t_f" + f + "\n_f" + f + ":\n";
    text += "?V" + f + "\tSET\t" + f + "\n";
    text += "@" + std::to_string(n * 10 + 1) + "\n";
    text += "\tMOV\tr6,# OFFSET _buf\n\tMOV\tr0,[r6]\n\tMOV\tr6,# OFFSET _buf\n";
    text += "\tMOV\tr1,[r6+2]\n\tMOVS\tr2,#0\n\tMOV\tr2,#0\n\tADD\tr0,#0\n\tCMP\tr0,r1\n";
    text += "\tBGE\t?C" + f + "A\n\tMOV\tr3,#" + std::to_string(n % 200) + "\n";
    text += "\tBR\t?C" + f + "B\n?C" + f + "A:\n\tMOV\tr3,#-1\n?C" + f + "B:\n";
    text += "@" + std::to_string(n * 10 + 2) + "\n";
    text += "\tLEA\tr4,r7+4\n\tMOV\tr5,#100h\n\tLEA\tr4,r5+2\n\tLEA\tr4,r5+2\n";
    text += "\tMOV.b\tr0l,#3\n\tMOV\tr0,#3\n\tMOV.b\tr0l,#3\n\tMOV\t_count,r0\n";
    text += "\tMOV\tr0,#?V" + f + "\n\tMOV\tr1,r0\n\tFCALL\t_put\n";
    text += "\tJMP\t?C" + f + "C\n@" + std::to_string(n * 10 + 3) + "\n?C" + f + "C:\n";
    text += "@INLINE_START\n;Begining of inline asm block\n\tMOV\tr0,#1\n@INLINE_END\n";
    text += "\tMOV\tr0,#1\n\tMOV\tr0,#1\n\tMOV\tr1,r0\n\tRET\n@BLOCK_FINISH _f" + f + "\n";
    return text;
}

int count_lines(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// A module of about `target` lines.
std::string module_text(int target)
{
    std::string text = "@C_GENERATED_FILE\n@FILE_START bench.c\n\tNAME\tbench\n"
                       "EXTRN\tCODE\t(_put)\n?TEXT\tSEGMENT CODE WORD ALIGN 2 PAGEZERO PUBLIC\n";
    int per_function = count_lines(function_text(0));
    for (int n = 0; count_lines(text) + per_function + 6 <= target; ++n)
        text += function_text(n);
    text += "\tENDS\n?DATA\tSEGMENT DATA WORD ALIGN 1 PAGEZERO PUBLIC\n_count:\n\tDB ?\t2\n"
            "_buf:\n\tDB ?\t4\n\tENDS\n\tEND\n";
    return text;
}

int quiet_message(MsgType, char*, int, char*, long, char*)
{
    return 0;
}

int keep_going(char*, long, int, int, int, int, int)
{
    return 0;
}

struct Timing {
    int lines;
    double seconds;
    int result;
};

Timing time_run(const fs::path& folder, int target)
{
    std::string text = module_text(target);
    fs::path input = folder / "bench.asm";
    fs::path output = folder / "bench.opt";
    std::ofstream(input, std::ios::binary) << text;
    std::string in = input.string(), out = output.string();
    OptFileSetStruct record{};
    record.msgOut = quiet_message;
    record.update = keep_going;
    record.inputFile = in.c_str();
    record.outputFile = out.c_str();
    record.asmFlags = 2;
    record.optimizeFlags = 0x0B;
    Timing timing{count_lines(text), 1e9, -1};
    for (int i = 0; i < kRepeats; ++i) {
        unsigned errors = 0, warnings = 0;
        const auto start = std::chrono::steady_clock::now();
        timing.result = call_tool_in<OptimizeEntry>(
            XA_BIN_DIR, tool_bindings::kOptimizer,
            [](const std::string& t) { std::printf("%s\n", t.c_str()); }, record, &errors,
            &warnings);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        timing.seconds = std::min(timing.seconds, elapsed.count());
    }
    return timing;
}

}  // namespace

int main()
{
    fs::path folder = fs::temp_directory_path() / ("optimizer_bench_" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::vector<Timing> timings;
    for (int target : {12'500, 25'000, 50'000, 100'000})
        timings.push_back(time_run(folder, target));
    fs::remove_all(folder);

    bool ok = true;
    for (const Timing& t : timings) {
        std::printf("optimizer: %6d lines in %7.2f ms: %.3f us per line (result %d)\n", t.lines,
                    t.seconds * 1e3, t.seconds * 1e6 / t.lines, t.result);
        ok = ok && t.result == EXIT_CLEAN;
    }
    double first = timings.front().seconds / timings.front().lines;
    double last = timings.back().seconds / timings.back().lines;
    std::printf("optimizer: time per line grew by %.2f from the smallest to the largest input "
                "(allowed %.1f)\n",
                last / first, kAllowedGrowth);
    return ok && last <= kAllowedGrowth * first ? 0 : 1;
}
