// The driver, as a list of named steps; each step runs only when the ones before it could.
#include "translate.h"

#include <unistd.h>

#include <filesystem>

#include "c_output.h"
#include "c_writer.h"
#include "checker.h"
#include "parser.h"

namespace ecpp {
namespace {

bool output_writable(ConvertRun& run)
{
    std::string folder = output_folder(run.options);
    std::error_code ignored;
    if (std::filesystem::is_directory(folder, ignored) && access(folder.c_str(), W_OK) == 0)
        return true;
    run.log.report_run_failure(Msg::kUnwritableOutput, folder);
    return false;
}

// Whether `path` names a file the translation read (the source, or a file it includes): the
// output would replace it, or a failed translation delete it.
bool is_input(const ConvertRun& run, const std::string& path)
{
    for (const std::string& input : run.files.names) {
        std::error_code ignored;
        if (std::filesystem::equivalent(path, input, ignored))
            return true;
    }
    return false;
}

// The C file, only after a clean check; a failed source loses an older translation. An output
// that is an input is refused and left alone.
void write_translation(ConvertRun& run)
{
    std::string path = c_file_path(run.options);
    if (is_input(run, path)) {
        run.log.report_run_failure(Msg::kOutputIsInput, path);
        return;
    }
    if (run.log.errors() > 0) {
        remove_older_output(path);
        return;
    }
    CWriterOptions options;
    options.line_markers = run.options.line_markers;
    options.first_name = run.options.line_markers && !run.files.names.empty() ? run.files.names.front() : path;
    write_whole_file(path, write_c_unit(run.unit, options), run.log);
}

}  // namespace

void translate(ConvertRun& run, int argc, char** argv)
{
    std::optional<ConvertOptions> options = read_arguments(argc, argv, run.log);
    if (!options)
        return;
    run.options = std::move(*options);
    if (!output_writable(run))
        return;
    if (run.options.link_mode()) {
        // Link mode reads no source: the link unit depends on no source of this subset.
        std::string path = link_file_path(run.options);
        write_whole_file(path, link_unit_text(path), run.log);
        return;
    }
    std::optional<std::vector<Token>> tokens =
        read_unit_tokens(run.options.source, run.options.include_dirs, run.files, run.log);
    if (!tokens) {
        run.log.report_run_failure(Msg::kUnreadableSource, run.options.source);
        return;
    }
    parse_unit(*tokens, run.unit, run.log);
    check_unit(run.unit, run.log);
    write_translation(run);
}

}  // namespace ecpp
