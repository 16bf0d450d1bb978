// The translator's argument vector: argv[0] is the caller's business, one source path, and
// options that each begin with "-". Options the translator does not need to act on ("-BE:NONE",
// "-NOHASH", "-CCNOPREPROCESS") are accepted and remembered; any other option is refused.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "message_log.h"

namespace ecpp {

struct ConvertOptions {
    std::string source;
    std::vector<std::string> include_dirs;  // from "-I", separated by ';'
    std::string output_dir;                 // from "-O:"; empty: beside the source
    std::string link_stem;                  // from "-LLINK:"; set in link mode
    bool line_markers = false;              // "--ecpp_dbg": #line lines name the C++ source
    bool no_back_end = false;               // "-BE:NONE"
    bool no_hash = false;                   // "-NOHASH"
    bool no_c_preprocess = false;           // "-CCNOPREPROCESS"
    bool link_mode() const { return !link_stem.empty(); }
};

// The options of `argv`, or nothing after a run failure has been reported to `log`.
std::optional<ConvertOptions> read_arguments(int argc, char** argv, MessageLog& log);

}  // namespace ecpp
