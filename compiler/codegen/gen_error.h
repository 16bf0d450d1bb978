// How the code generator reports its own consistency failures: 609 for an operand that cannot
// be built or read, with the place of the failing check; 610 with a text the generator
// composed. Both are internal errors and the compile goes on.
#pragma once

#include <string>

#include "diagnostics/message_table.h"

struct CompileRun;

namespace msg {
inline constexpr int kOperandInternal = 609;
}  // namespace msg

// Internal error 610 with `text`, which by custom starts with a blank and ends with a newline.
void gen_error(CompileRun& run, std::string text);
// Internal error 609 at check `place`.
void operand_internal(CompileRun& run, long place);
// `format` filled in the manner of printf, for gen_error.
[[gnu::format(printf, 1, 2)]] std::string gen_text(const char* format, ...);
