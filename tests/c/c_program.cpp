// Building and running the C test programs.
#include "c_program.h"

#include <algorithm>
#include <iterator>
#include <fstream>
#include <sstream>
#include <string_view>

#include "run_program.h"

namespace {

// Finds the C test programs of a folder and takes one of them from source to simulated output. The
// scan pairs each source with the settings in its first two lines, its stored output and its
// second unit, and the resulting record drives everything after it. A build copies the sources
// into a work directory, compiles them one by one, links the objects in the same order and runs
// the hex file. A failed step is reported in the result by its stage name, and the text comparison
// then locates a mismatch in what was printed.
const std::filesystem::path kBin = XA_BIN_DIR;
const std::filesystem::path kLib = XA_LIB_DIR;

// Binary mode keeps the line ends as they are stored. A file that cannot be opened gives an empty
// string, so a program without its .expected file is still listed, with empty expected text.
std::string read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The models named on the program's first line.
std::vector<MemoryModel> declared_models(const std::string& first_line)
{
    const std::string marker = "models:";
    std::size_t at = first_line.find(marker);
    if (at == std::string::npos)
        return {};
    std::istringstream words(first_line.substr(at + marker.size()));
    std::vector<MemoryModel> models;
    for (std::string word; words >> word && word != "*/";) {
        if (word == "all")
            return {std::begin(kAllModels), std::end(kAllModels)};
        if (word.size() == 2)
            models.push_back({word[0], word[1]});
    }
    return models;
}

// The velcor switches a program's second line names: "/* switches: /Cnoansi */".
std::vector<std::string> declared_switches(const std::string& second_line)
{
    const std::string marker = "/* switches:";
    // Unlike the models marker, which may stand anywhere in its line, this one must open the line;
    // otherwise the second line is taken as ordinary C text and gives no switches.
    if (!second_line.starts_with(marker))
        return {};
    std::istringstream words(second_line.substr(marker.size()));
    std::vector<std::string> switches;
    for (std::string word; words >> word && word != "*/";)
        switches.push_back(word);
    return switches;
}

// A final newline adds no empty line: "a\n" and "a" both give the single line "a".
// first_difference therefore needs its own check of the whole texts.
std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The suffix of a program's second unit: "x_other.c" belongs to "x.c".
const std::string kSecondUnitSuffix = "_other";

// Whether `source` is the second unit of a program beside it.
bool is_second_unit(const std::filesystem::path& source)
{
    const std::string stem = source.stem().string();
    // The stem must be longer than the suffix, so that a program name is left once the suffix is
    // cut off.
    if (stem.size() <= kSecondUnitSuffix.size() || !stem.ends_with(kSecondUnitSuffix))
        return false;
    const std::string program = stem.substr(0, stem.size() - kSecondUnitSuffix.size());
    // The suffix alone does not decide: "x_other.c" without an "x.c" beside it is listed as a
    // program of its own.
    return std::filesystem::exists(source.parent_path() / (program + ".c"));
}

// The file name of the second unit of the program `source`, empty when it has none.
std::string second_unit_of(const std::filesystem::path& source)
{
    const std::string other = source.stem().string() + kSecondUnitSuffix + ".c";
    return std::filesystem::exists(source.parent_path() / other) ? other : "";
}

}  // namespace

std::vector<CProgram> c_programs(const std::filesystem::path& folder)
{
    std::vector<CProgram> programs;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".c" || is_second_unit(entry.path()))
            continue;
        std::ifstream in(entry.path());
        std::string first_line;
        std::string second_line;
        std::getline(in, first_line);
        std::getline(in, second_line);
        std::filesystem::path expected = entry.path();
        expected.replace_extension(".expected");
        programs.push_back({entry.path().stem().string(), declared_models(first_line),
                            read_file(expected), second_unit_of(entry.path()),
                            declared_switches(second_line)});
    }
    // Directory iteration has no specified order; sorting keeps the order of the test cases the
    // same from run to run.
    std::sort(programs.begin(), programs.end(),
              [](const CProgram& a, const CProgram& b) { return a.name < b.name; });
    return programs;
}

std::vector<std::string> program_sources(const CProgram& program)
{
    std::vector<std::string> sources{program.name + ".c"};
    if (!program.second_unit.empty())
        sources.push_back(program.second_unit);
    return sources;
}

std::vector<MemoryModel> models_to_run(const CProgram& program)
{
    const std::vector<MemoryModel>& models = program.models;
#ifdef XA_SANITIZED_PRODUCT
    static constexpr std::string_view kSanitizerPairs[] = {"ss", "ls", "hl"};
    std::vector<MemoryModel> chosen;
    std::copy_if(models.begin(), models.end(), std::back_inserter(chosen),
                 [](const MemoryModel& m) {
                     return std::find(std::begin(kSanitizerPairs), std::end(kSanitizerPairs),
                                      m.letters()) != std::end(kSanitizerPairs);
                 });
    // A program that names only ts would otherwise run in no model at all here, so its first model
    // stands in. One that names ts and ss runs in ss alone.
    if (chosen.empty() && !models.empty())
        chosen.push_back(models.front());
    return chosen;
#else
    return models;
#endif
}

void PrintTo(const CProgram& program, std::ostream* os)
{
    *os << program.name;
}

std::string case_name(const CProgram& program)
{
    return program.name;
}

CProgramRun build_and_run(const std::filesystem::path& folder, const CProgram& program,
                          const MemoryModel& model, const std::filesystem::path& work_dir,
                          uint64_t step_limit, const std::vector<std::string>& velcor_switches)
{
    CProgramRun run;
    std::vector<std::string> objects;
    for (const std::string& source : program_sources(program)) {
        std::filesystem::copy_file(folder / source, work_dir / source,
                                   std::filesystem::copy_options::overwrite_existing);
        // The switches come from the parameter, not from program.switches; a caller that wants the
        // program's own passes them, as the corpus test does.
        std::vector<std::string> arguments = velcor_switches;
        // The source is compiled from its copy in the work directory, so the original folder goes
        // on the include path for headers that were not copied.
        arguments.insert(arguments.end(), {std::string("/Ccm:") + model.code,
                                           std::string("/Cdm:") + model.data,
                                           "/I" + folder.string(), source});
        ProgramRun compiled = run_program(kBin / "velcor", arguments, work_dir);
        if (compiled.exit_code != 0) {
            run.stage = "compile";
            run.exit_code = compiled.exit_code;
            run.log = compiled.out + compiled.err;
            return run;
        }
        objects.push_back(std::filesystem::path(source).replace_extension(".obj").string());
    }
    const std::string letters = model.letters();
    std::vector<std::string> link_arguments{(kLib / ("xac0" + letters + ".obj")).string()};
    link_arguments.insert(link_arguments.end(), objects.begin(), objects.end());
    link_arguments.insert(link_arguments.end(), {(kLib / ("xac" + letters + ".lib")).string(),
                                                 "/Fhex", "TO", program.name});
    ProgramRun linked = run_program(kBin / "fambry", link_arguments, work_dir);
    if (linked.exit_code != 0) {
        run.stage = "link";
        run.exit_code = linked.exit_code;
        run.log = linked.out + linked.err;
        return run;
    }
    xasim::Simulator sim;
    sim.load_hex_file(work_dir / (program.name + ".hex"));
    sim.reset();
    // An empty stage means only that the build succeeded. A run that used up the step limit also
    // returns here, so callers must look at stop as well.
    run.stop = sim.run(step_limit);
    run.output = sim.output();
    return run;
}

std::string first_difference(const std::string& expected, const std::string& actual)
{
    std::vector<std::string> want = lines_of(expected), got = lines_of(actual);
    for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
        std::string w = i < want.size() ? want[i] : "<no line>";
        std::string g = i < got.size() ? got[i] : "<no line>";
        if (w != g)
            return "line " + std::to_string(i + 1) + ": expected \"" + w + "\", got \"" + g + "\"";
    }
    // Reached when all lines match; "a\n" against "a" still differs here, by the last newline.
    return expected == actual ? "" : "the line ends differ";
}
