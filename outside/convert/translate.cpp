// The driver, as a list of named steps; each step runs only when the ones before it could.
#include "translate.h"

#include <unistd.h>

#include <filesystem>

#include "checker.h"
#include "parser.h"

namespace ecpp {
namespace {

// The folder the C file goes to: "-O:" or the source's own.
std::string output_folder(const ConvertOptions& options)
{
    if (!options.output_dir.empty())
        return options.output_dir;
    std::string parent = std::filesystem::path(options.source).parent_path().string();
    return parent.empty() ? "." : parent;
}

bool output_writable(ConvertRun& run)
{
    std::string folder = output_folder(run.options);
    std::error_code ignored;
    if (std::filesystem::is_directory(folder, ignored) && access(folder.c_str(), W_OK) == 0)
        return true;
    run.log.report_run_failure(Msg::kUnwritableOutput, folder);
    return false;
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
    std::optional<std::vector<Token>> tokens =
        read_unit_tokens(run.options.source, run.options.include_dirs, run.files, run.log);
    if (!tokens) {
        run.log.report_run_failure(Msg::kUnreadableSource, run.options.source);
        return;
    }
    parse_unit(*tokens, run.unit, run.log);
    check_unit(run.unit, run.log);
}

}  // namespace ecpp
