// The hex converter's messages. Every failure is reported as an error, uncounted, under the
// tool tag "PALLORY" with the input file and no number or line, and ends the run.
#pragma once

#include <string_view>

struct PalloryRun;

namespace pallory_text {
inline constexpr std::string_view kCannotOpenSource = "Cannot open source file";
inline constexpr std::string_view kCannotOpenOutput = "Cannot open output file";
inline constexpr std::string_view kReadError = "Error reading OMF file";
inline constexpr std::string_view kCannotCloseSource = "Cannot close source file";
inline constexpr std::string_view kCannotCloseOutput = "Cannot close output file";
}  // namespace pallory_text

// Thrown after a failure has been reported; the entry catches it and returns 2.
struct PalloryStop {};

[[noreturn]] void stop(PalloryRun& run, std::string_view text);
