// The preprocessor's cost per source and per macro call. velcor (preprocessor, compiler,
// optimizer and assembler, as a user runs it) against `gcc -O0 -w -c` on the same text, each
// pair in the same run as child processes, on sources where the preprocessor is most of
// velcor's work:
//   - a one-line source: what starting the preprocessor costs;
//   - twenty one-line sources in one call: the cost of each source after the first, the
//     difference to the one-line source shared among the other nineteen;
//   - a source of 1,000 initializers, and the same through 1,000 calls of a function-like
//     macro: the cost of a macro call, the difference shared among the calls;
//   - 1,000 calls of a macro whose replacement list calls another, which calls a third: the
//     cost of calls nested in replacement lists, where each argument is expanded three times;
//   - sources of 10,000 and 100,000 macro definitions, the last one used: the cost of the
//     macro table, whose time must grow with the number of macros and no faster.
// With --before, the velcor of another tool folder (an earlier build) is measured the same
// way, row beside row.
//
// Usage: preprocessor_bench <tool folder> <work folder> [--before <tool folder>] [--quick]
//                           [--strict]
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "measurement.h"
#include "report.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSourcesInOneCall = 20;
constexpr int kMacroCalls = 1'000;
constexpr int kFewDefinitions = 10'000;
constexpr int kManyDefinitions = 100'000;

// The targets beside gcc -O0's time: a one-line source is mostly the start of the tools, and
// nested calls are most of the preprocessor's work.
constexpr double kMaxOneLineRatio = 0.6;
constexpr double kMaxNestedCallsRatio = 1.5;

const std::vector<std::string> kReference = {"gcc", "-O0", "-w", "-c"};

struct BenchRun {
    fs::path launcher;
    fs::path work;
    bool quick = false;
    Report report;

    Workplace at() const { return {work, work / "bench.log", launcher}; }
};

// The rows measured for one velcor.
struct Rows {
    Row one_line;
    Row many_sources;
    Row initializers;
    Row macro_calls;
    Row nested_calls;
    Row few_definitions;
    Row many_definitions;
};

void write_file(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> one_line_sources(int count)
{
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i)
        names.push_back("line" + std::to_string(i) + ".c");
    return names;
}

std::string definitions_source(int count)
{
    return "definitions" + std::to_string(count) + ".c";
}

// The sources every row reads, written once into the work folder.
void write_sources(const fs::path& work)
{
    for (const std::string& name : one_line_sources(kSourcesInOneCall))
        write_file(work / name, "int " + name.substr(0, name.size() - 2) + ";\n");
    std::string initializers;
    std::string macro_calls = "#define ADD(a, b) ((a) + (b))\n";
    std::string nested_calls = "#define IN(x) ((x) + 1)\n#define MID(x) (IN(x) * 3)\n"
                               "#define OUT(x) (MID(x) ^ 0x55)\n";
    for (int i = 0; i < kMacroCalls; ++i) {
        std::string n = std::to_string(i);
        initializers += "int v" + n + " = ((" + n + ") + (1));\n";
        macro_calls += "int v" + n + " = ADD(" + n + ", 1);\n";
        nested_calls += "int v" + n + " = OUT(" + n + ");\n";
    }
    write_file(work / "initializers.c", initializers);
    write_file(work / "macro_calls.c", macro_calls);
    write_file(work / "nested_calls.c", nested_calls);
    for (int count : {kFewDefinitions, kManyDefinitions}) {
        std::string definitions;
        for (int i = 0; i < count; ++i)
            definitions += "#define MACRO_" + std::to_string(i) + " " + std::to_string(i) + "\n";
        definitions += "int last = MACRO_" + std::to_string(count - 1) + ";\n";
        write_file(work / definitions_source(count), definitions);
    }
}

Row measure(BenchRun& run, const fs::path& tools, const std::string& name,
            const std::vector<std::string>& sources)
{
    Row r;
    r.name = name;
    for (const std::string& source : sources)
        r.input_bytes += static_cast<double>(fs::file_size(run.work / source));
    Command ours;
    ours.argv = {(tools / "velcor").string()};
    ours.argv.insert(ours.argv.end(), sources.begin(), sources.end());
    Command theirs;
    theirs.argv = kReference;
    theirs.argv.insert(theirs.argv.end(), sources.begin(), sources.end());
    r.take(measure_pair(run.at(), ours, theirs, run.quick));
    run.report.row(r);
    return r;
}

std::string milliseconds(double seconds)
{
    return fixed(seconds * 1000.0, 2) + " ms";
}

// "velcor 12.00 ms, gcc -O0 8.00 ms" for the difference of two rows shared among `count`.
std::string share(const Row& more, const Row& less, int count)
{
    return "velcor " + milliseconds((more.ours.seconds - less.ours.seconds) / count) +
           ", gcc -O0 " + milliseconds((more.reference.seconds - less.reference.seconds) / count);
}

Rows bench_velcor(BenchRun& run, const fs::path& tools, const std::string& label)
{
    run.report.heading("velcor of " + tools.string() + " (" + label + ") against gcc -O0:");
    run.report.row_header("velcor", "gcc");
    Rows rows;
    rows.one_line = measure(run, tools, "one-line source", {"line1.c"});
    rows.many_sources = measure(run, tools, std::to_string(kSourcesInOneCall) +
                                                " one-line sources, one call",
                                one_line_sources(kSourcesInOneCall));
    rows.initializers = measure(run, tools, "1,000 initializers", {"initializers.c"});
    rows.macro_calls = measure(run, tools, "the same by 1,000 macro calls", {"macro_calls.c"});
    rows.nested_calls = measure(run, tools, "1,000 calls nested three deep", {"nested_calls.c"});
    rows.few_definitions = measure(run, tools, "10,000 macro definitions",
                                   {definitions_source(kFewDefinitions)});
    rows.many_definitions = measure(run, tools, "100,000 macro definitions",
                                    {definitions_source(kManyDefinitions)});
    run.report.scaling("velcor (100,000 / 10,000 definitions)", rows.few_definitions,
                       rows.many_definitions);
    run.report.note("each further source in one call: " +
                    share(rows.many_sources, rows.one_line, kSourcesInOneCall - 1));
    run.report.note("each macro call: " + share(rows.macro_calls, rows.initializers, kMacroCalls));
    return rows;
}

}  // namespace

int main(int argc, char** argv)
{
    const char* usage = "usage: preprocessor_bench <tool folder> <work folder> "
                        "[--before <tool folder>] [--quick] [--strict]\n";
    if (argc < 3) {
        std::fprintf(stderr, "%s", usage);
        return 2;
    }
    BenchRun run;
    const fs::path tools = fs::absolute(argv[1]);
    run.work = fs::absolute(argv[2]);
    run.launcher = fs::absolute(fs::path(argv[0]).parent_path() / "bench_launch");
    fs::path before;
    bool strict = false;
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "--before") == 0 && i + 1 < argc)
            before = fs::absolute(argv[++i]);
        else if (std::strcmp(argv[i], "--quick") == 0)
            run.quick = true;
        else if (std::strcmp(argv[i], "--strict") == 0)
            strict = true;
        else {
            std::fprintf(stderr, "%s", usage);
            return 2;
        }
    }
    fs::remove_all(run.work);
    fs::create_directories(run.work);
    write_sources(run.work);

    if (!before.empty())
        bench_velcor(run, before, "before");
    Rows rows = bench_velcor(run, tools, before.empty() ? "this build" : "after");
    run.report.add_verdict({"velcor no slower than gcc -O0 on one-line sources (1, 20)",
                            ratios({rows.one_line, rows.many_sources}),
                            all_within({rows.one_line, rows.many_sources}, kMaxTimeRatio)});
    run.report.add_verdict({"velcor no slower than gcc -O0 on 1,000 macro calls",
                            ratios({rows.macro_calls}), all_within({rows.macro_calls},
                                                                   kMaxTimeRatio)});
    run.report.add_verdict({"velcor within 0.6x gcc -O0 on a one-line source",
                            ratios({rows.one_line}), all_within({rows.one_line}, kMaxOneLineRatio)});
    run.report.add_verdict({"velcor within 1.5x gcc -O0 on 1,000 calls nested three deep",
                            ratios({rows.nested_calls}),
                            all_within({rows.nested_calls}, kMaxNestedCallsRatio)});

    bool targets = run.report.summary();
    if (run.report.any_failure())
        return 1;
    return strict && !targets ? 1 : 0;
}
