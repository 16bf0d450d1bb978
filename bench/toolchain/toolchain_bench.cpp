// The assembly-level tool chain against GNU as and ld on generated inputs of growing size:
// the assembler on sources of 10k, 100k and 1M lines (object only, and with the listing),
// the linker on programs of 10, 100 and 1000 modules (into hex, and into an absolute file
// with a map), the librarian on a library of 1000 members and a link that pulls 100 of
// them. Every measurement runs the tool and its reference in the same run, as child
// processes, and prints the median times, their ratio and the peak resident sizes; then the
// scaling figures and which targets hold.
//
// Usage: toolchain_bench <tool folder> <work folder> [options]
//   --quick   one run per measurement (for trying the benchmark out)
//   --strict  exit 1 when a target is missed, not only when a run fails
//   --keep    keep the inputs and outputs (for profiling a tool on them)
//   --mix=full or --mix=directives: the instruction mix, instead of asking the assembler
//   --only=assembler or --only=linker: one half of the benchmark (the linker half includes
//             the librarian)
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "measurement.h"
#include "module_graph.h"
#include "report.h"
#include "source_plan.h"
#include "x86_syntax.h"
#include "xa_syntax.h"

namespace {

namespace fs = std::filesystem;

// Each size is ten times the one before, as kMaxScaling assumes. bench_assembler takes entries 1
// and 2 for the scaling, and its headings and verdicts spell the sizes out.
constexpr int kSourceSizes[] = {10'000, 100'000, 1'000'000};
// main prepares module sets for entries 0 and 2 only; the 100 modules of entry 1 are the first
// block of the largest set.
constexpr int kModuleCounts[] = {10, 100, 1000};
// Used for the row's name alone. The members come from the largest module set, so this has to
// equal the last entry of kModuleCounts.
constexpr int kLibraryMembers = 1000;
constexpr int kModulesPerAssembly = 100;  // sources per grenlow call while preparing

// The settings and the one report, passed by reference through all steps, so that the verdicts and
// failures of both halves meet in a single summary.
struct BenchRun {
    fs::path tools;      // grenlow, fambry and the tool libraries
    fs::path librarian;  // bench_librarian
    fs::path launcher;   // bench_launch
    fs::path work;
    bool quick = false;
    Mix mix = Mix::Directives;
    // Limits the commands that run at once while inputs are prepared; measure_pair is not given
    // it.
    int jobs = 1;
    Report report;

    // The commands run inside `folder`, which is why their arguments can be bare file names, while
    // all of them share one log in the work folder.
    Workplace at(const fs::path& folder) const { return {folder, work / "bench.log", launcher}; }
    std::string tool(const char* name) const { return (tools / name).string(); }
};

// Binary mode keeps each '\n' a single byte on every platform, so the input sizes do not depend on
// it. An existing file is replaced.
void write_file(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// The files must exist already, since this form of fs::file_size throws on a missing one.
double total_size(const fs::path& folder, const std::vector<std::string>& names)
{
    double bytes = 0;
    for (const std::string& name : names)
        bytes += static_cast<double>(fs::file_size(folder / name));
    return bytes;
}

// `head` is taken by value, so the caller's list stays as it was and a temporary can be extended
// in place.
std::vector<std::string> with(std::vector<std::string> head, const std::vector<std::string>& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Judges only our peak, and only after a good run. A peak of 30 MiB on an input of 2 MiB gives
// "15.0 x", which holds. The callers pass the row of their largest input.
void memory_verdict(BenchRun& run, const Row& r)
{
    if (r.ours.ok)
        run.report.add_verdict({"memory: " + r.name + " peak <= 20 x input",
                                fixed(r.peak_per_input(), 1) + " x",
                                r.peak_per_input() <= kMaxPeakPerInput});
}

// The full instruction mix once the assembler encodes a two-register MOV; until then the
// directives and the instructions without operands.
void choose_mix(BenchRun& run)
{
    // The exit status of assembling a tiny source decides. A refusal is an answer here and not a
    // failure, so it is not passed to the report.
    fs::path folder = run.work / "probe";
    fs::create_directories(folder);
    write_file(folder / "probe.asm", xa_probe_source());
    std::vector<std::vector<std::string>> probe{{run.tool("grenlow"), "/Anoapp", "probe.asm"}};
    run.mix = run_parallel(run.at(folder), probe, 1) ? Mix::Full : Mix::Directives;
}

// Measures one size in one mode; both sources must already be in `folder`. The row is printed at
// once and returned for the scaling and the verdicts.
Row assemble(BenchRun& run, const fs::path& folder, int lines, bool listing)
{
    std::string base = "bench" + std::to_string(lines);
    Row r;
    r.name = (listing ? "with listing, " : "object only, ") + std::to_string(lines) + " lines";
    r.lines = lines;
    // The size of our source alone, because the memory target sets our peak against our own input.
    r.input_bytes = static_cast<double>(fs::file_size(folder / (base + ".asm")));
    std::vector<std::string> ours = {run.tool("grenlow"), "/Anoapp", base + ".asm"};
    std::vector<std::string> reference = {"as", "-o", base + ".o", base + ".s"};
    if (listing) {
        // The positions keep the options ahead of the file names: "grenlow /Anoapp /Lprint
        // bench10000.asm" and "as -als=bench10000.lst -o bench10000.o bench10000.s".
        ours.insert(ours.begin() + 2, "/Lprint");
        reference.insert(reference.begin() + 1, "-als=" + base + ".lst");
    }
    r.take(measure_pair(run.at(folder), {ours, nullptr}, {reference, nullptr}, run.quick));
    run.report.row(r);
    return r;
}

void bench_assembler(BenchRun& run)
{
    fs::path folder = run.work / "asm";
    fs::create_directories(folder);
    std::string mix = run.mix == Mix::Full ? "full"
                                           : "directives and operand-less instructions only "
                                             "(the assembler does not encode the others yet)";
    run.report.heading("Assembler: grenlow /Anoapp against GNU as (x86-64 source of the same "
                       "line count and shape); instruction mix: " + mix);
    run.report.row_header("grenlow", "as");
    std::vector<Row> objects, listings;
    for (int lines : kSourceSizes) {
        // One plan is spelled in both languages, which is what gives the two sources the same
        // number of lines.
        std::vector<PlannedLine> plan = plan_source(lines);
        std::string base = "bench" + std::to_string(lines);
        write_file(folder / (base + ".asm"), xa_source(plan, run.mix));
        write_file(folder / (base + ".s"), x86_source(plan, run.mix));
        objects.push_back(assemble(run, folder, lines, false));
        listings.push_back(assemble(run, folder, lines, true));
        // Removed after each size to keep disk use down; fs::remove does not throw when a failed
        // run left no listing.
        fs::remove(folder / (base + ".lst"));  // the largest is over 100 MB
    }
    run.report.heading("Assembler scaling (time at 1M lines / time at 100k lines):");
    // Entries 1 and 2 are the sizes 100k and 1M, as the rows were added in the order of
    // kSourceSizes.
    run.report.scaling("grenlow, object only", objects[1], objects[2]);
    run.report.scaling("grenlow, with listing", listings[1], listings[2]);
    run.report.add_verdict({"assembler as fast as GNU as, object only (10k, 100k, 1M)",
                            ratios(objects), all_within(objects, kMaxTimeRatio)});
    run.report.add_verdict({"assembler as fast as GNU as, with listing (10k, 100k, 1M)",
                            ratios(listings), all_within(listings, kMaxTimeRatio)});
    memory_verdict(run, objects.back());
    memory_verdict(run, listings.back());
}

// The names are relative to `folder`, and position i in both lists belongs to module i, so the
// same leading part of each list is the same program.
struct ModuleSet {
    fs::path folder;
    std::vector<std::string> xa_objects;   // m0000.obj ...
    std::vector<std::string> x86_objects;  // m0000.o ...
};

// Writes and assembles the `count` modules of one program, in parallel; the assembly is not
// measured.
ModuleSet prepare_modules(BenchRun& run, const std::string& name, int count)
{
    ModuleSet set{run.work / name, {}, {}};
    fs::create_directories(set.folder);
    std::vector<std::vector<std::string>> commands;
    std::vector<std::string> sources;
    for (int i = 0; i < count; ++i) {
        ModuleRefs refs = module_refs(i, count);
        std::string base = module_name(i);
        write_file(set.folder / (base + ".asm"), xa_module(refs, run.mix));
        write_file(set.folder / (base + ".s"), x86_module(refs));
        sources.push_back(base + ".asm");
        set.xa_objects.push_back(base + ".obj");
        set.x86_objects.push_back(base + ".o");
        // GNU as gets one command per module, whereas the sources for grenlow are collected and
        // handed over in groups below.
        commands.push_back({"as", "-o", base + ".o", base + ".s"});
    }
    // 1000 modules make 10 grenlow calls beside the 1000 calls of as; 10 modules make a single
    // call, cut short by the min.
    for (std::size_t i = 0; i < sources.size(); i += kModulesPerAssembly) {
        std::size_t end = std::min(sources.size(), i + kModulesPerAssembly);
        // The inner braces hold two iterators and so build a list of the sources from i up to, but
        // not including, `end`.
        commands.push_back(with({run.tool("grenlow"), "/Anoapp"},
                                {sources.begin() + long(i), sources.begin() + long(end)}));
    }
    // The failure is recorded and the benchmark goes on; main then exits with 1 and leaves the
    // work folder in place.
    if (!run_parallel(run.at(set.folder), commands, run.jobs))
        run.report.failure("assembling the modules of " + name);
    return set;
}

// Links the first `count` modules of the set. They must not refer to modules beyond them, so
// `count` has to be the whole set or end at a block boundary.
Row link(BenchRun& run, const ModuleSet& set, int count, bool hex)
{
    std::vector<std::string> xa(set.xa_objects.begin(), set.xa_objects.begin() + count);
    std::vector<std::string> x86(set.x86_objects.begin(), set.x86_objects.begin() + count);
    Row r;
    r.name = std::to_string(count) + (hex ? " modules into hex" : " modules, absolute + map");
    r.input_bytes = total_size(set.folder, xa);
    std::vector<std::string> ours = with({run.tool("fambry")}, xa);
    // Inserted behind the tool's name after the objects were added, giving "fambry /Fhex m0000.obj
    // ... TO xa_prog".
    ours.insert(ours.begin() + 1, hex ? "/Fhex" : "/Lprint");
    ours.insert(ours.end(), {"TO", "xa_prog"});
    // The modules define no _start, the entry ld looks for by default, so function 0 of module 0,
    // f0000_0, is named instead.
    std::vector<std::string> reference = {"ld", "-e", function_name(0, 0)};
    if (hex)
        reference.insert(reference.end(), {"--oformat", "ihex", "-o", "ld_prog.hex"});
    else
        reference.insert(reference.end(), {"-Map", "ld_prog.map", "-o", "ld_prog"});
    reference = with(reference, x86);
    r.take(measure_pair(run.at(set.folder), {ours, nullptr}, {reference, nullptr}, run.quick));
    run.report.row(r);
    return r;
}

void bench_linker(BenchRun& run, const ModuleSet& small, const ModuleSet& large)
{
    run.report.heading("Linker: fambry against GNU ld (x86-64 objects with the same symbol graph)");
    run.report.row_header("fambry", "ld");
    std::vector<Row> hex, maps;
    for (int count : kModuleCounts) {
        // 10 modules come from the small set, 100 and 1000 from the large one. The first 10 of the
        // large set would not link alone, because their strides reach across a block of 100.
        const ModuleSet& set = count <= static_cast<int>(small.xa_objects.size()) ? small : large;
        hex.push_back(link(run, set, count, true));
        maps.push_back(link(run, set, count, false));
    }
    run.report.heading("Linker scaling (time at 1000 modules / time at 100 modules):");
    run.report.scaling("fambry, into hex", hex[1], hex[2]);
    run.report.scaling("fambry, absolute + map", maps[1], maps[2]);
    run.report.add_verdict({"linker as fast as GNU ld, into hex (10, 100, 1000)", ratios(hex),
                            all_within(hex, kMaxTimeRatio)});
    run.report.add_verdict({"linker as fast as GNU ld, absolute + map (10, 100, 1000)",
                            ratios(maps), all_within(maps, kMaxTimeRatio)});
    memory_verdict(run, hex.back());
    memory_verdict(run, maps.back());
}

// Needs the objects of all members in `set.folder`. It runs in two steps that depend on each
// other: the library built by the first measurement is an input of the second.
void bench_library(BenchRun& run, const ModuleSet& set)
{
    run.report.heading("Librarian: LibExported against GNU ar; library search: fambry against ld");
    run.report.row_header("ours", "ar/ld");
    const fs::path& folder = set.folder;
    std::string list;
    for (const std::string& name : set.xa_objects)
        list += name + "\n";
    // The member names reach bench_librarian through this file, one per line, while ar gets them
    // as arguments.
    write_file(folder / "members.txt", list);

    Row build;
    build.name = std::to_string(kLibraryMembers) + " members into a library";
    build.input_bytes = total_size(folder, set.xa_objects);
    // Each run has to start without the old library: ar would otherwise update the existing
    // archive instead of building a new one. The lambdas hold `folder` by reference, which is fine
    // as they are used within this call. The library of the last run stays for the link below.
    build.take(measure_pair(
        run.at(folder),
        {{run.librarian.string(), "bench.lib", "members.txt"},
         [&] { fs::remove(folder / "bench.lib"); }},
        {with({"ar", "rcs", "bench.a"}, set.x86_objects), [&] { fs::remove(folder / "bench.a"); }},
        run.quick));
    run.report.row(build);

    // The program calls into 100 members, exactly one block, so the calls between those members
    // pull in nothing more.
    write_file(folder / "main.asm", xa_pulling_program(kPulledMembers, run.mix));
    write_file(folder / "main.s", x86_pulling_program(kPulledMembers));
    if (!run_parallel(run.at(folder), {{run.tool("grenlow"), "/Anoapp", "main.asm"},
                                       {"as", "-o", "main.o", "main.s"}}, run.jobs))
        run.report.failure("assembling the program that pulls the members");
    Row pull;
    pull.name = "link pulling 100 of 1000 members";
    // Counts the whole library, although only 100 of its members are linked, so the memory target
    // is measured against everything the linker is given to search.
    pull.input_bytes = total_size(folder, {"main.obj", "bench.lib"});
    pull.take(measure_pair(
        run.at(folder),
        {{run.tool("fambry"), "/Fhex", "main.obj", "bench.lib", "TO", "xa_pulled"}, nullptr},
        {{"ld", "-e", "start", "--oformat", "ihex", "-o", "ld_pulled.hex", "main.o", "bench.a"},
         nullptr},
        run.quick));
    run.report.row(pull);
    // A single row is judged here by the same rule as in all_within: both sides ran and the ratio
    // is within the limit.
    run.report.add_verdict({"librarian as fast as GNU ar (1000 members)", fixed(build.ratio()),
                            build.ours.ok && build.reference.ok && build.ratio() <= kMaxTimeRatio});
    run.report.add_verdict({"library search as fast as GNU ld (100 of 1000)", fixed(pull.ratio()),
                            pull.ours.ok && pull.reference.ok && pull.ratio() <= kMaxTimeRatio});
    memory_verdict(run, build);
    memory_verdict(run, pull);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: toolchain_bench <tool folder> <work folder> [--quick] "
                             "[--strict] [--keep] [--mix=full|directives] "
                             "[--only=assembler|linker]\n");
        // 2 stands for wrong usage, apart from the 1 for a failed run or, with --strict, a missed
        // target.
        return 2;
    }
    BenchRun run;
    run.tools = fs::absolute(argv[1]);
    // Both helpers are looked for beside this program. The paths are made absolute because the
    // commands run in other folders, where a relative one would lead elsewhere.
    run.librarian = fs::absolute(fs::path(argv[0]).parent_path() / "bench_librarian");
    run.launcher = fs::absolute(fs::path(argv[0]).parent_path() / "bench_launch");
    run.work = fs::absolute(argv[2]);
    bool strict = false, keep = false;
    // Stays empty unless an option sets the mix; only then is the assembler not probed.
    std::optional<Mix> mix;
    std::string only;
    for (int i = 3; i < argc; ++i) {
        if (std::strncmp(argv[i], "--only=", 7) == 0)
            only = argv[i] + 7;
        if (std::strcmp(argv[i], "--mix=full") == 0)
            mix = Mix::Full;
        if (std::strcmp(argv[i], "--mix=directives") == 0)
            mix = Mix::Directives;
        run.quick = run.quick || std::strcmp(argv[i], "--quick") == 0;
        strict = strict || std::strcmp(argv[i], "--strict") == 0;
        keep = keep || std::strcmp(argv[i], "--keep") == 0;
    }
    // hardware_concurrency may return 0 when the number is unknown; at least one job is then still
    // used.
    run.jobs = std::max(1u, std::thread::hardware_concurrency());
    // Deletes whatever the given work folder holds, so that no output of an earlier run is left.
    // This has to come before choose_mix, which writes its probe there.
    fs::remove_all(run.work);
    fs::create_directories(run.work);

    std::printf("XA tool chain against GNU binutils: each tool and its reference run in turns, "
                "the median of\n'runs' runs each (3 when a run takes a second or more, else 5 to "
                "41);\nratio = our time / the reference's time (target <= 1); peak = largest "
                "resident size of a run;\nx input = our peak / the size of our input (target <= 20 "
                "for the largest inputs).\n");
    if (mix)
        run.mix = *mix;
    else
        choose_mix(run);
    if (only.empty() || only == "assembler")
        bench_assembler(run);
    if (only.empty() || only == "linker") {
        ModuleSet small = prepare_modules(run, "modules10", kModuleCounts[0]);
        ModuleSet large = prepare_modules(run, "modules1000", kModuleCounts[2]);
        bench_linker(run, small, large);
        // Reuses the objects of the largest program, already assembled for the linker half.
        bench_library(run, large);
    }
    bool all = run.report.summary();
    bool failed = run.report.any_failure();
    // After a failure the folder is kept even without --keep, because the log that the FAILED rows
    // point to lies in it.
    if (failed || keep)
        std::printf("(the inputs and the output of every run are in %s)\n", run.work.c_str());
    else
        fs::remove_all(run.work);
    // A failed run gives 1 in any case, a missed target only with --strict.
    return failed || (strict && !all) ? 1 : 0;
}
