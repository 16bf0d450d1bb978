// The fixed set of random programs (csmith's, in random_programs/, each stored with the checksum
// that the reference compiler's build printed): in every model a program names, it must print
// that checksum and end at the start-up code's end loop. They are compiled as the campaigns
// compile them, with warnings ignored (csmith's unused loop counters draw many).
// known_failures.txt lists the programs and models that do not come out right yet, each with
// the class it falls in; a listed case that falls in another class fails too, so that a mended
// one is struck off the list.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "c_program.h"
#include "scratch_dir.h"

namespace {

const std::filesystem::path kRandomPrograms = XA_RANDOM_PROGRAMS_DIR;
const std::filesystem::path kRuntime = XA_RANDOM_RUNTIME_DIR;

// The classes a case falls in, as the campaigns name them.
std::string classify(const CProgramRun& run, const std::string& expected)
{
    if (run.stage == "compile")
        return run.exit_code == 2 ? "refused" : "tool-crash";
    if (run.stage == "link")
        return run.exit_code == 2 ? "link-failure" : "tool-crash";
    switch (run.stop.reason) {
    case xasim::StopReason::JumpToSelf:
        return run.output == expected ? "right" : "wrong-checksum";
    case xasim::StopReason::StepLimit:
        return "no-end";
    default:
        return "program-crash";
    }
}

using CaseKey = std::pair<std::string, std::string>;  // program name, model letters

struct KnownFailure {
    std::string kind;
    std::string issue;
};

// known_failures.txt: "name letters class issue" lines; "#" starts a comment line.
std::map<CaseKey, KnownFailure> known_failures()
{
    std::map<CaseKey, KnownFailure> failures;
    std::ifstream in(kRandomPrograms / "known_failures.txt");
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string name, letters, kind, issue;
        if (line.empty() || line[0] == '#' || !(words >> name >> letters >> kind >> issue))
            continue;
        failures[{name, letters}] = {kind, issue};
    }
    return failures;
}

class RandomProgram : public ::testing::TestWithParam<CProgram> {};

// One test a program, for all its models, as the corpus has it.
TEST_P(RandomProgram, PrintsTheReferenceChecksum)
{
    const CProgram& program = GetParam();
    const auto failures = known_failures();
    for (const MemoryModel& model : models_to_run(program)) {
        SCOPED_TRACE(program.name + " in model " + model.letters());
        ScratchDir dir;
        const CProgramRun run =
            build_and_run(kRandomPrograms, program, model, dir.path(), 20'000'000,
                          {"/Gigw", "/I" + kRuntime.string()});
        const std::string kind = classify(run, program.expected);
        const std::string details = run.stage.empty()
                                        ? "printed \"" + run.output + "\", stopped: " +
                                              run.stop.describe()
                                        : "the " + run.stage + " step failed:\n" + run.log;
        const auto listed = failures.find({program.name, model.letters()});
        if (listed == failures.end()) {
            EXPECT_EQ(kind, "right") << details;
        } else if (kind == "right") {
            ADD_FAILURE() << "comes out right now: strike its line (issue "
                          << listed->second.issue << ") from known_failures.txt";
        } else {
            EXPECT_EQ(kind, listed->second.kind)
                << "known_failures.txt lists it as " << listed->second.kind << " (issue "
                << listed->second.issue << ")\n" << details;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Set, RandomProgram, ::testing::ValuesIn(c_programs(kRandomPrograms)),
                         [](const auto& test) { return case_name(test.param); });

// A line of known_failures.txt that names no program and model of the set would never be
// checked, so it could outlive its fault unnoticed.
TEST(RandomPrograms, KnownFailuresNameCasesOfTheSet)
{
    const std::vector<CProgram> programs = c_programs(kRandomPrograms);
    ASSERT_FALSE(programs.empty());
    for (const auto& [key, failure] : known_failures()) {
        bool found = false;
        for (const CProgram& program : programs)
            for (const MemoryModel& model : program.models)
                found = found || (program.name == key.first && model.letters() == key.second);
        EXPECT_TRUE(found) << key.first << " " << key.second << " is no case of the set";
        EXPECT_NE(failure.kind, "right") << key.first << " " << key.second;
    }
}

}  // namespace
