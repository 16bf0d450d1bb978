// Velcor's pipeline. For a source S with base B (S without ".c"): the intermediates (.i, .asm,
// .dbg, .opt) are made in a work folder of the run's own, so that a hand-written B.asm beside
// the source is never overwritten or deleted; B.obj (and B.lst on request) go beside the
// source. A failing step deletes the source's intermediates, and a failing assembler its
// object too, so that no stale object looks up to date. An interrupt removes the
// intermediates as well.
#include "velcor_run.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

#include "console_messages.h"
#include "driver_skeleton.h"
#include "temporary_registry.h"
#include "tool_loader.h"

namespace fs = std::filesystem;

namespace {

void remove_file(const std::string& name)
{
    std::error_code ignored;  // a file that is not there is not an error
    fs::remove(name, ignored);
}

// A folder of the run's own under the system's temporary folder, removed with what is left
// in it when the run ends.
class WorkFolder {
public:
    WorkFolder()
    {
        std::error_code error;
        std::string pattern = (fs::temp_directory_path(error) / "velcor-XXXXXX").string();
        if (!error && ::mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~WorkFolder()
    {
        std::error_code ignored;
        if (!path_.empty())
            fs::remove_all(path_, ignored);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    bool made() const { return !path_.empty(); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A source's intermediates, entered for the interrupt handler while they may exist and
// deleted when the source is done.
class Intermediates {
public:
    explicit Intermediates(const VelcorSourceFiles& files)
        : names_{files.preprocessed, files.assembly, files.debug, files.optimized}
    {
        for (std::size_t i = 0; i < names_.size(); ++i)
            entries_[i].enter(names_[i]);
    }
    ~Intermediates()
    {
        for (const std::string& name : names_)
            remove_file(name);
    }
    Intermediates(const Intermediates&) = delete;
    Intermediates& operator=(const Intermediates&) = delete;

private:
    std::array<std::string, 4> names_;
    std::array<EnteredTemporary, 4> entries_;
};

// A source's totals: the sum of what each of its tool steps wrote back.
struct StepCounts {
    unsigned errors = 0;
    unsigned warnings = 0;
};

class VelcorPipeline {
public:
    VelcorPipeline(const VelcorOptions& options, VelcorRecords& records, const fs::path& tool_dir)
        : options_(options), records_(records), tool_dir_(tool_dir)
    {
    }

    int run()
    {
        if (!work_.made()) {
            write_error_line("Can't create a folder for the intermediate files");
            return DRIVER_STEP_FAILED;
        }
        for (const std::string& source : options_.sources) {
            if (!compile_source(source)) {
                std::printf("%u - error(s),%u - warning(s).\n", counts_.errors, counts_.warnings);
                break;
            }
        }
        std::fflush(stdout);
        return tally_.exit_code();
    }

private:
    // The steps for one source; false when one of them failed.
    bool compile_source(const std::string& source)
    {
        counts_ = {};
        std::printf("%s...\n", source.c_str());
        files_ = velcor_source_files(source, work_.path());
        const VelcorSourceFiles& files = files_;
        Intermediates intermediates(files);
        records_.set_source(files);

        if (options_.preprocess &&
            !call_step<PreprocessEntry>(tool_bindings::kPreprocessor,
                                        records_.preprocessor_record(files)))
            return false;
        if (!call_step<CompileEntry>(tool_bindings::kCompiler, records_.compile()))
            return false;
        if (records_.optimizes() &&
            !call_step<OptimizeEntry>(tool_bindings::kOptimizer, records_.optimizer_record(files)))
            return false;
        if (!call_step<AsmCompileEntry>(tool_bindings::kAssembler,
                                        records_.assembler_record(files))) {
            remove_file(files.object);
            return false;
        }
        std::printf("%s - %u error(s),%u warning(s)\n", files.object.c_str(), counts_.errors,
                    counts_.warnings);
        return true;
    }

    // Calls one tool with `record` and fresh counters, and adds what it wrote back to the
    // source's totals, so every tool's warnings count; true when its result is a success.
    template <typename Entry, typename Record>
    bool call_step(const ToolBinding& binding, const Record& record)
    {
        StepCounts step;
        // Tool messages go to standard output; keep them after the lines already printed.
        std::fflush(stdout);
        int result = call_tool_in<Entry>(tool_dir_, binding, write_error_line, record,
                                         &step.errors, &step.warnings);
        std::fflush(stdout);
        counts_.errors += step.errors;
        counts_.warnings += step.warnings;
        tally_.add(result, step.errors, step.warnings);
        return !is_failure(result);
    }

    const VelcorOptions& options_;
    VelcorRecords& records_;
    fs::path tool_dir_;
    WorkFolder work_;
    VelcorSourceFiles files_;  // the current source's names, which the records point to
    StepCounts counts_;
    StepTally tally_;
};

}  // namespace

int run_velcor(const VelcorOptions& options, VelcorRecords& records, const fs::path& tool_dir)
{
    VelcorPipeline pipeline(options, records, tool_dir);
    return pipeline.run();
}
