// Grenlow's pipeline. For a source S with base B (S without ".asm"): the preprocessor's text,
// then B.obj (and B.lst on request) from the assembler. The preprocessed text is made in a
// folder of the run's own, so that a file B.i of the user's beside the source is never
// overwritten or deleted; the assembler gives it the name B.i it would have beside the source,
// so that the object and the messages never carry the private folder's name. On a failure
// B.obj is deleted (and B.lst when the preprocessor failed), so that no stale output looks up
// to date. The source itself is never deleted, and an interrupt removes the private folder. A
// run whose object or listing would be one of its sources is refused before any tool runs, and
// one whose object or listing would be a file the preprocessor read for its source (an
// included .inc) ends before the assembler writes it.
#include "grenlow_run.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "assembler_record.h"
#include "console_messages.h"
#include "files_read_list.h"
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
              (work_dir / std::filesystem::path(preprocessed_shown).filename()).string()),
          included_list(files_read_list_name(preprocessed))
    {
    }

    std::string source;
    std::string base;
    std::string object;
    std::string listing;
    std::string preprocessed_shown;  // the name it goes by, beside the source
    std::string preprocessed;
    std::string included_list;  // the preprocessor's list of the files it included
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
            SourceEnd end = assemble_source(source);
            if (end == SourceEnd::Failed)
                steps_.print_failed_source_totals();
            if (end != SourceEnd::Assembled)
                break;
        }
        std::fflush(stdout);
        return refused_ ? DRIVER_STEP_FAILED : steps_.exit_code();
    }

private:
    enum class SourceEnd {
        Assembled,
        Failed,   // a tool step failed
        Refused,  // an output would have been written over an included file; nothing was written
    };

    // An output that is one of the sources, or a file one of them includes, would take its
    // place: such a run writes nothing. (A name made from a source is no longer than the
    // source's own: ".obj" and ".lst" for ".asm".)
    std::optional<std::string> outputs_refusal()
    {
        std::vector<std::string> outputs;
        for (const std::string& source : options_.sources) {
            std::vector<std::string> written = outputs_of(SourceFiles(source, work_.path()));
            outputs.insert(outputs.end(), written.begin(), written.end());
        }
        return run_files_.refusal_before_run(
            options_.sources, outputs, options_.preprocess, [this](const std::string& source) {
                SourceFiles files(source, work_.path());
                return steps_.included_files(make_preprocessor_record(
                    filled_.record(), files.source.c_str(), files.preprocessed.c_str()));
            });
    }

    // The source's object and listing, those that are written.
    std::vector<std::string> outputs_of(const SourceFiles& files) const
    {
        std::vector<std::string> outputs;
        if (options_.object)
            outputs.push_back(files.object);
        if (options_.listing)
            outputs.push_back(files.listing);
        return outputs;
    }

    // The steps for one source, and how they ended.
    SourceEnd assemble_source(const std::string& source)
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
        EnteredTemporary included_entry;
        if (options_.preprocess) {
            preprocessed_entry.enter(files.preprocessed);
            included_entry.enter(files.included_list);
            std::optional<SourceEnd> stopped = preprocess(files);
            remove_file_if_present(files.included_list);
            if (stopped) {
                remove_file_if_present(files.preprocessed);
                return *stopped;
            }
            record.sourceFile = files.preprocessed.c_str();
            record.shownSourceFile = files.preprocessed_shown.c_str();
        }
        bool assembled = steps_.call<AsmCompileEntry>(tool_bindings::kAssembler, record);
        if (options_.preprocess)
            remove_file_if_present(files.preprocessed);
        if (!assembled) {
            remove_file_if_present(files.object);
            return SourceEnd::Failed;
        }
        std::printf("%s - %u error(s),%u warning(s);\n", files.object.c_str(), steps_.errors(),
                    steps_.warnings());
        return SourceEnd::Assembled;
    }

    // The preprocessor's step, and the check of the outputs against the files it included;
    // how the source ended when it goes no further. A refused source leaves its outputs as
    // they were, since they are files the run reads.
    std::optional<SourceEnd> preprocess(const SourceFiles& files)
    {
        CppFileSetStruct cpp = make_preprocessor_record(filled_.record(), files.source.c_str(),
                                                        files.preprocessed.c_str());
        cpp.cppFlags |= CPP_LIST_FILES_READ;
        if (!steps_.call<PreprocessEntry>(tool_bindings::kPreprocessor, cpp)) {
            remove_stale_outputs(files.object, files.listing);
            return SourceEnd::Failed;
        }
        run_files_.add_included(read_files_read_list(files.included_list));
        if (std::optional<std::string> refusal = run_files_.output_refusal(outputs_of(files))) {
            write_error_line(*refusal);
            refused_ = true;
            return SourceEnd::Refused;
        }
        return std::nullopt;
    }

    const GrenlowOptions& options_;
    GrenlowAssemblerRecord& filled_;
    OwnFolder work_ = own_temporary_folder("grenlow-");  // the preprocessed texts
    SourceSteps steps_;  // the preprocessor's warnings count as well as the assembler's
    SourceFiles files_;  // the current source's names, which the records point to
    RunFiles run_files_;    // what the run reads, against which outputs are checked
    bool refused_ = false;  // a source's outputs were refused
};

}  // namespace

int run_grenlow(const GrenlowOptions& options, GrenlowAssemblerRecord& filled,
                const std::filesystem::path& tool_dir)
{
    GrenlowPipeline pipeline(options, filled, tool_dir);
    return pipeline.run();
}
