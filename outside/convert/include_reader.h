// One stream of tokens for the whole unit. An "#include" of a ".hpp" file is replaced by the
// file's own tokens, read once per unit (found beside the including file, then in the include
// folders). Any other included file that can be found is a C header: its directive line stays,
// and its tokens follow it between the C-header markers, so that the parser learns its typedefs
// and functions without giving them a place in the output.
#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "message_log.h"
#include "scanner.h"
#include "tokens.h"

namespace ecpp {

struct SourceFiles {
    std::deque<std::string> names;      // every file read; tokens point at these names
    std::set<std::string> included;     // full paths already read in this unit
};

// The unit's tokens, starting from the source at `path`; nothing when it cannot be read.
std::optional<std::vector<Token>> read_unit_tokens(const std::string& path,
                                                   const std::vector<std::string>& include_dirs,
                                                   SourceFiles& files, MessageLog& log);

}  // namespace ecpp
