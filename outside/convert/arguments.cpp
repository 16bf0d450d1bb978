// Reading the argument vector: each option is matched by its prefix, in a table of rows.
#include "arguments.h"

#include <string_view>

namespace ecpp {
namespace {

// Turns the argument vector into one ConvertOptions, or into nothing at the first argument that
// has no place. read_arguments walks the vector from index 1, hands whatever begins with "-" to
// read_option and keeps the first other argument as the source. read_option writes straight into
// the options being built, with split_dirs cutting up its directory lists.
std::vector<std::string> split_dirs(std::string_view list)
{
    std::vector<std::string> dirs;
    while (!list.empty()) {
        std::size_t end = list.find(';');
        std::string_view dir = list.substr(0, end);
        // Empty pieces are dropped: "a;;b;" gives "a" and "b".
        if (!dir.empty())
            dirs.emplace_back(dir);
        if (end == std::string_view::npos)
            break;
        list.remove_prefix(end + 1);
    }
    return dirs;
}

// True when `arg` was one of the options; fills the options from it.
bool read_option(std::string_view arg, ConvertOptions& options)
{
    // A bare prefix still matches: "-O:" alone stores an empty string, which reads as not given. A
    // repeated option overwrites the earlier value.
    auto value_after = [&arg](std::string_view prefix, std::string& out) {
        if (arg.substr(0, prefix.size()) != prefix)
            return false;
        out = arg.substr(prefix.size());
        return true;
    };
    // The assignment's own value is returned, so one statement sets the flag and reports the
    // match.
    if (arg == "--ecpp_dbg")
        return options.line_markers = true;
    if (arg == "-BE:NONE")
        return options.no_back_end = true;
    if (arg == "-NOHASH")
        return options.no_hash = true;
    if (arg == "-CCNOPREPROCESS")
        return options.no_c_preprocess = true;
    if (value_after("-O:", options.output_dir) || value_after("-LLINK:", options.link_stem))
        return true;
    if (arg.substr(0, 2) == "-I") {
        // Repeated "-I" options add to the list in the order given.
        for (std::string& dir : split_dirs(arg.substr(2)))
            options.include_dirs.push_back(std::move(dir));
        return true;
    }
    return false;
}

}  // namespace

std::optional<ConvertOptions> read_arguments(int argc, char** argv, MessageLog& log)
{
    ConvertOptions options;
    for (int i = 1; i < argc; ++i) {
        // A null entry is read as an empty argument and skipped.
        std::string_view arg = argv[i] ? argv[i] : "";
        if (arg.empty())
            continue;
        if (arg[0] == '-') {
            if (!read_option(arg, options)) {
                log.report_run_failure(Msg::kUnknownArgument, arg);
                return std::nullopt;
            }
        } else if (options.source.empty()) {
            options.source = arg;
        } else {
            log.report_run_failure(Msg::kUnknownArgument, arg);
            return std::nullopt;
        }
    }
    if (options.source.empty()) {
        log.report_run_failure(Msg::kNoSource, "");
        return std::nullopt;
    }
    return options;
}

}  // namespace ecpp
