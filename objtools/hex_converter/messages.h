// The hex converter's message texts. Every failure is reported as an error, uncounted, under
// the tool tag "PALLORY" with the input file and no number or line (see conversion_run.h),
// and ends the run.
#pragma once

#include <string_view>

namespace pallory_text {
inline constexpr std::string_view kCannotOpenSource = "Cannot open source file";
inline constexpr std::string_view kCannotOpenOutput = "Cannot open output file";
inline constexpr std::string_view kReadError = "Error reading OMF file";
inline constexpr std::string_view kCannotCloseSource = "Cannot close source file";
inline constexpr std::string_view kCannotCloseOutput = "Cannot close output file";
}  // namespace pallory_text
