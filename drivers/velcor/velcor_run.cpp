// Velcor's pipeline. For a source S with base B (S without ".c"): the intermediates (.i, .asm,
// .dbg, .opt) are made in a work folder of the run's own, so that a hand-written B.asm beside
// the source is never overwritten or deleted; B.obj (and B.lst on request) go beside the
// source. A failing step deletes the source's intermediates and its object, and a step before
// the assembler its listing too, so that no stale output looks up to date. An interrupt
// removes the intermediates and the work folder as well. A run that could not write what it
// would (a name made from a source too long, an output that is a source) is refused before
// any tool runs; an output that is a file the preprocessor included for its source ends the run
// before the assembler writes it.
#include "velcor_run.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "console_messages.h"
#include "driver_skeleton.h"
#include "files_read_list.h"
#include "output_check.h"
#include "own_folder.h"
#include "source_steps.h"
#include "temporary_registry.h"

namespace fs = std::filesystem;

namespace {

// A source's intermediates, entered for the interrupt handler while they may exist and
// deleted when the source is done.
class Intermediates {
public:
    explicit Intermediates(const VelcorSourceFiles& files)
        : names_{files.preprocessed, files.included_list, files.assembly, files.debug,
                 files.optimized}
    {
        for (std::size_t i = 0; i < names_.size(); ++i)
            entries_[i].enter(names_[i]);
    }
    ~Intermediates()
    {
        for (const std::string& name : names_)
            remove_file_if_present(name);
    }
    Intermediates(const Intermediates&) = delete;
    Intermediates& operator=(const Intermediates&) = delete;

private:
    std::array<std::string, 5> names_;
    std::array<EnteredTemporary, 5> entries_;
};

class VelcorPipeline {
public:
    VelcorPipeline(const VelcorOptions& options, VelcorRecords& records, const fs::path& tool_dir)
        : options_(options), records_(records), steps_(tool_dir)
    {
    }

    int run()
    {
        if (!work_.made()) {
            write_error_line("Can't create a folder for the intermediate files: " +
                             work_.failure());
            return DRIVER_STEP_FAILED;
        }
        if (std::optional<std::string> refusal = outputs_refusal()) {
            write_error_line(*refusal);
            return DRIVER_STEP_FAILED;
        }
        for (const std::string& source : options_.sources) {
            SourceEnd end = compile_source(source);
            if (end == SourceEnd::Failed)
                steps_.print_failed_source_totals();
            if (end != SourceEnd::Compiled)
                break;
        }
        std::fflush(stdout);
        return refused_ ? DRIVER_STEP_FAILED : steps_.exit_code();
    }

private:
    enum class SourceEnd {
        Compiled,
        Failed,   // a tool step failed
        Refused,  // an output would have been written over an included file; nothing was written
    };

    // Why the run cannot write what it would: a name made from a source that is too long, or
    // an output that is one of the sources or a file one of them includes; nothing when every
    // source may go.
    std::optional<std::string> outputs_refusal()
    {
        std::vector<std::string> outputs;
        for (const std::string& source : options_.sources) {
            VelcorSourceFiles files = velcor_source_files(source, work_.path());
            if (std::optional<std::string> refusal = name_too_long(source, made_names(files)))
                return refusal;
            std::vector<std::string> written = outputs_of(files);
            outputs.insert(outputs.end(), written.begin(), written.end());
        }
        return run_files_.refusal_before_run(
            options_.sources, outputs, options_.preprocess, [this](const std::string& source) {
                VelcorSourceFiles files = velcor_source_files(source, work_.path());
                return steps_.included_files(records_.preprocessor_record(files));
            });
    }

    // The source's object and listing, those that are written.
    std::vector<std::string> outputs_of(const VelcorSourceFiles& files) const
    {
        std::vector<std::string> outputs;
        if (options_.object)
            outputs.push_back(files.object);
        if (options_.listing)
            outputs.push_back(files.listing);
        return outputs;
    }

    // Every file a source's steps may make, the intermediates included.
    static std::vector<std::string> made_names(const VelcorSourceFiles& files)
    {
        return {files.object,   files.listing, files.preprocessed,
                files.assembly, files.debug,   files.optimized};
    }

    // The steps for one source, and how they ended.
    SourceEnd compile_source(const std::string& source)
    {
        steps_.start_source();
        std::printf("%s...\n", source.c_str());
        files_ = velcor_source_files(source, work_.path());
        const VelcorSourceFiles& files = files_;
        Intermediates intermediates(files);
        records_.set_source(files);
        SourceEnd end = run_steps(files);
        if (end != SourceEnd::Compiled)
            return end;
        // Without an object the line names the source that was checked.
        const std::string& done = options_.object ? files.object : files.source;
        std::printf("%s - %u error(s),%u warning(s)\n", done.c_str(), steps_.errors(),
                    steps_.warnings());
        return SourceEnd::Compiled;
    }

    // The tool steps in order. A failed step leaves no object of the source; a refused source
    // leaves its outputs as they were, since they are files the run reads.
    SourceEnd run_steps(const VelcorSourceFiles& files)
    {
        if (options_.preprocess) {
            if (!steps_.call<PreprocessEntry>(tool_bindings::kPreprocessor,
                                              records_.preprocessor_record(files)))
                return failed_before_assembler(files);
            run_files_.add_included(read_files_read_list(files.included_list));
            if (std::optional<std::string> refusal = run_files_.output_refusal(outputs_of(files))) {
                write_error_line(*refusal);
                refused_ = true;
                return SourceEnd::Refused;
            }
        }
        bool compiled =
            steps_.call<CompileEntry>(tool_bindings::kCompiler, records_.compile()) &&
            (!records_.optimizes() ||
             steps_.call<OptimizeEntry>(tool_bindings::kOptimizer,
                                        records_.optimizer_record(files)));
        if (!compiled)
            return failed_before_assembler(files);
        if (!steps_.call<AsmCompileEntry>(tool_bindings::kAssembler,
                                          records_.assembler_record(files))) {
            remove_file_if_present(files.object);  // the listing shows the assembler's messages
            return SourceEnd::Failed;
        }
        return SourceEnd::Compiled;
    }

    SourceEnd failed_before_assembler(const VelcorSourceFiles& files)
    {
        remove_stale_outputs(files.object, files.listing);
        return SourceEnd::Failed;
    }

    const VelcorOptions& options_;
    VelcorRecords& records_;
    OwnFolder work_ = own_temporary_folder("velcor-");  // the run's intermediates
    SourceSteps steps_;
    VelcorSourceFiles files_;  // the current source's names, which the records point to
    RunFiles run_files_;       // what the run reads, against which outputs are checked
    bool refused_ = false;     // a source's outputs were refused
};

}  // namespace

int run_velcor(const VelcorOptions& options, VelcorRecords& records, const fs::path& tool_dir)
{
    VelcorPipeline pipeline(options, records, tool_dir);
    return pipeline.run();
}
