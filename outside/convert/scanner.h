// Characters to tokens. Comments go; directive lines stay whole, as one token each, because
// the translator copies them to its output where they stand. A directive line that opens,
// switches or closes a conditional moves the branch path of the tokens after it.
#pragma once

#include <string_view>
#include <vector>

#include "message_log.h"
#include "tokens.h"

namespace ecpp {

// Numbers conditionals across every file of one translation.
struct ConditionalCounter {
    int next = 0;
};

// The tokens of `text`, which is the file `*file` (kept alive by the caller); the last token
// is End. `outer` is the branch path of the include line that brought the file in.
std::vector<Token> scan_text(std::string_view text, const std::string* file, BranchPathPtr outer,
                             ConditionalCounter& counter, MessageLog& log);

}  // namespace ecpp
