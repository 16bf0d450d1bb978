/*
 * Writes a case's C source once, then builds, runs and checks it separately for each model pair,
 * with a fresh work directory each time.
 */
#include "program_case.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "tests/c/c_program.h"
#include "scratch_dir.h"

namespace {

std::vector<MemoryModel> models_of(const std::string& letters)
{
    std::istringstream words(letters);
    std::vector<MemoryModel> models;
    // "ss ls" yields {s, s} and {l, s}; an empty list yields no runs.
    for (std::string word; words >> word;)
        models.push_back({word[0], word[1]});
    return models;
}

}  // namespace

void PrintTo(const ProgramCase& c, std::ostream* out) { *out << c.name; }

std::string case_name(const testing::TestParamInfo<ProgramCase>& info) { return info.param.name; }

void check_program_case(const ProgramCase& c)
{
    ScratchDir sources;
    // The temporary stream closes at the end of this statement, so the file is complete before any
    // build reads it.
    std::ofstream(sources / "t.c") << "sfr unsigned char out _at_ 0x7FF;\n" << c.source;
    for (const MemoryModel& model : models_of(c.models)) {
        SCOPED_TRACE("model " + model.letters());
        ScratchDir work;
        CProgramRun run = build_and_run(sources.path(), {"t", {}, "", "", {}}, model, work.path(), 1'000'000);
        // A failed build returns here, skipping the remaining models.
        ASSERT_TRUE(run.stage.empty()) << "the " << run.stage << " step failed:\n" << run.log;
        EXPECT_EQ(run.output, c.printed) << run.stop.describe();
        EXPECT_EQ(run.stop.reason, xasim::StopReason::JumpToSelf) << run.stop.describe();
    }
}
