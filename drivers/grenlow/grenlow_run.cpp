// Grenlow's pipeline. For a source S with base B (S without ".asm"): B.i from the
// preprocessor, then B.obj (and B.lst on request) from the assembler; B.i is deleted
// afterwards, and on a failure B.obj too, so that no stale object looks up to date. The source
// itself is never deleted, and an interrupt removes B.i as well.
#include "grenlow_run.h"

#include <cstdio>
#include <string>
#include <system_error>

#include "assembler_record.h"
#include "console_messages.h"
#include "driver_skeleton.h"
#include "temporary_registry.h"
#include "tool_loader.h"

namespace {

// The names derived from one source.
struct SourceFiles {
    SourceFiles() = default;
    explicit SourceFiles(const std::string& path)
        : source(path),
          base(path.substr(0, path.size() - 4)),
          object(base + ".obj"),
          listing(base + ".lst"),
          preprocessed(base + ".i")
    {
    }

    std::string source;
    std::string base;
    std::string object;
    std::string listing;
    std::string preprocessed;
};

// A source's totals: the sum of what each of its tool steps wrote back.
struct StepCounts {
    unsigned errors = 0;
    unsigned warnings = 0;
};

class GrenlowPipeline {
public:
    GrenlowPipeline(const GrenlowOptions& options, GrenlowAssemblerRecord& filled,
                    const std::filesystem::path& tool_dir)
        : options_(options), filled_(filled), tool_dir_(tool_dir)
    {
    }

    int run()
    {
        for (const std::string& source : options_.sources) {
            if (!assemble_source(source)) {
                std::printf("%u - error(s),%u - warning(s).\n", counts_.errors, counts_.warnings);
                break;
            }
        }
        std::fflush(stdout);
        return tally_.exit_code();
    }

private:
    // The steps for one source; false when one of them failed.
    bool assemble_source(const std::string& source)
    {
        counts_ = {};
        std::printf("%s...\n", source.c_str());
        files_ = SourceFiles(source);
        const SourceFiles& files = files_;
        AsmFileSetStruct& record = filled_.record();
        record.sourceFile = files.source.c_str();
        record.objectFile = files.object.c_str();
        record.preprocFile = files.preprocessed.c_str();
        record.listFile = options_.listing ? files.listing.c_str() : nullptr;

        // The .i file is the run's own intermediate: an interrupt removes it with the
        // temporaries, as the end of this source does.
        EnteredTemporary preprocessed_entry;
        if (options_.preprocess) {
            preprocessed_entry.enter(files.preprocessed);
            CppFileSetStruct cpp = make_preprocessor_record(
                record, files.source.c_str(), files.preprocessed.c_str());
            if (!call_step<PreprocessEntry>(tool_bindings::kPreprocessor, cpp)) {
                remove_file(files.preprocessed);
                return false;
            }
            record.sourceFile = files.preprocessed.c_str();
        }
        bool assembled = call_step<AsmCompileEntry>(tool_bindings::kAssembler, record);
        if (options_.preprocess)
            remove_file(files.preprocessed);
        if (!assembled) {
            remove_file(files.object);
            return false;
        }
        std::printf("%s - %u error(s),%u warning(s);\n", files.object.c_str(), counts_.errors,
                    counts_.warnings);
        return true;
    }

    // Calls one tool with `record` and fresh counters, and adds what it wrote back to the
    // source's totals, so the preprocessor's warnings count as well as the assembler's; true
    // when its result is a success.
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

    static void remove_file(const std::string& name)
    {
        std::error_code ignored;  // a file that is not there is not an error
        std::filesystem::remove(name, ignored);
    }

    const GrenlowOptions& options_;
    GrenlowAssemblerRecord& filled_;
    std::filesystem::path tool_dir_;
    SourceFiles files_;  // the current source's names, which the records point to
    StepCounts counts_;
    StepTally tally_;
};

}  // namespace

int run_grenlow(const GrenlowOptions& options, GrenlowAssemblerRecord& filled,
                const std::filesystem::path& tool_dir)
{
    GrenlowPipeline pipeline(options, filled, tool_dir);
    return pipeline.run();
}
