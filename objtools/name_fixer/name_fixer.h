// The name fixer's run: checks its arguments, copies the absolute file record by record with the
// names of scope, debug-item and type records rewritten, and says how it went in one line on
// standard output; a failure is said with its reason on a line of its own before "Failed!" ("Can't
// open in.abs: Permission denied", "Can't write out.abs: File too large"). The copy appears under
// the output name only when the whole input was read, so the output may also be the input.
#pragma once

#include <string_view>

namespace name_fix_text {
inline constexpr std::string_view kSuccess = "Success!";
inline constexpr std::string_view kFailed = "Failed!";
inline constexpr std::string_view kWrongParameters = "Wrong number of parameters";
inline constexpr std::string_view kFileMissing = "file doesn't exist!";  // after "<input>:"
inline constexpr std::string_view kMemoryError = "Memory allocation error";
}  // namespace name_fix_text

// The output name when only the input is given, in the current folder.
inline constexpr const char* kDefaultOutput = "out.abs";

// argv[1] the absolute file, argv[2] the copy to write; argv[0] is not read. Returns 1 when
// the whole file was copied, otherwise 0.
int run_name_fixer(int argc, char** argv);

// One line on standard output, flushed at once.
void say(std::string_view line);
