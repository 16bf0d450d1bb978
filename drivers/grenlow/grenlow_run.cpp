// Grenlow's pipeline. For a source S with base B (S without ".asm"): the preprocessor's text,
// then B.obj (and B.lst on request) from the assembler. The preprocessed text is made in a
// folder of the run's own, so that a file B.i of the user's beside the source is never
// overwritten or deleted; the assembler gives it the name B.i it would have beside the source,
// so that the object and the messages never carry the private folder's name. On a failure
// B.obj is deleted (and B.lst when the preprocessor failed), so that no stale output looks up
// to date. The source itself is never deleted, and an interrupt removes the private folder. A
// run whose object or listing would be one of its sources is refused before any tool runs.
#include "grenlow_run.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "assembler_record.h"
#include "console_messages.h"
#include "output_check.h"
#include "own_folder.h"
#include "source_steps.h"
#include "temporary_registry.h"

namespace {

// The names derived from one source, the preprocessed text in `work_dir`.
struct SourceFiles {
    SourceFiles() = default;
    SourceFiles(const std::string& path, const std::filesystem::path& work_dir)
        : source(path),
          base(path.substr(0, path.size() - 4)),
          object(base + ".obj"),
          listing(base + ".lst"),
          preprocessed_shown(base + ".i"),
          preprocessed(
              (work_dir / std::filesystem::path(preprocessed_shown).filename()).string())
    {
    }

    std::string source;
    std::string base;
    std::string object;
    std::string listing;
    std::string preprocessed_shown;  // the name it goes by, beside the source
    std::string preprocessed;
};

class GrenlowPipeline {
public:
    GrenlowPipeline(const GrenlowOptions& options, GrenlowAssemblerRecord& filled,
                    const std::filesystem::path& tool_dir)
        : options_(options), filled_(filled), steps_(tool_dir)
    {
    }

    int run()
    {
        if (options_.preprocess && !work_.made()) {
            write_error_line("Can't create a folder for the intermediate files: " +
                             work_.failure());
            return DRIVER_STEP_FAILED;
        }
        if (std::optional<std::string> refusal = outputs_refusal()) {
            write_error_line(*refusal);
            return DRIVER_STEP_FAILED;
        }
        for (const std::string& source : options_.sources) {
            if (!assemble_source(source)) {
                steps_.print_failed_source_totals();
                break;
            }
        }
        std::fflush(stdout);
        return steps_.exit_code();
    }

private:
    // An output that is one of the sources would take its place: such a run writes nothing.
    // (A name made from a source is no longer than the source's own: ".obj" and ".lst" for
    // ".asm".)
    std::optional<std::string> outputs_refusal() const
    {
        std::vector<std::string> outputs;
        for (const std::string& source : options_.sources) {
            SourceFiles files(source, work_.path());
            if (options_.object)
                outputs.push_back(files.object);
            if (options_.listing)
                outputs.push_back(files.listing);
        }
        return output_over_source(outputs, options_.sources);
    }

    // The steps for one source; false when one of them failed.
    bool assemble_source(const std::string& source)
    {
        steps_.start_source();
        std::printf("%s...\n", source.c_str());
        files_ = SourceFiles(source, work_.path());
        const SourceFiles& files = files_;
        AsmFileSetStruct& record = filled_.record();
        record.sourceFile = files.source.c_str();
        record.shownSourceFile = nullptr;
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
            if (!steps_.call<PreprocessEntry>(tool_bindings::kPreprocessor, cpp)) {
                remove_file_if_present(files.preprocessed);
                remove_stale_outputs(files.object, files.listing);
                return false;
            }
            record.sourceFile = files.preprocessed.c_str();
            record.shownSourceFile = files.preprocessed_shown.c_str();
        }
        bool assembled = steps_.call<AsmCompileEntry>(tool_bindings::kAssembler, record);
        if (options_.preprocess)
            remove_file_if_present(files.preprocessed);
        if (!assembled) {
            remove_file_if_present(files.object);
            return false;
        }
        std::printf("%s - %u error(s),%u warning(s);\n", files.object.c_str(), steps_.errors(),
                    steps_.warnings());
        return true;
    }

    const GrenlowOptions& options_;
    GrenlowAssemblerRecord& filled_;
    OwnFolder work_ = own_temporary_folder("grenlow-");  // the preprocessed texts
    SourceSteps steps_;  // the preprocessor's warnings count as well as the assembler's
    SourceFiles files_;  // the current source's names, which the records point to
};

}  // namespace

int run_grenlow(const GrenlowOptions& options, GrenlowAssemblerRecord& filled,
                const std::filesystem::path& tool_dir)
{
    GrenlowPipeline pipeline(options, filled, tool_dir);
    return pipeline.run();
}
