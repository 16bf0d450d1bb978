// The stripper's messages: each goes to the host uncounted, under the tool tag "STRIP" with the
// input file and no number or line. A warning lets the run go on; errors and fatal messages
// end it.
#pragma once

#include <string_view>

#include "tool_contract.h"

struct StripRun;

namespace strip_text {
inline constexpr std::string_view kCannotOpenSource = "CINDRAL: Can not open source file";
inline constexpr std::string_view kWrongFormat = "Wrong format of source file";
inline constexpr std::string_view kLibraryRefused = "Librarian may not be stripped";
inline constexpr std::string_view kCannotOpenTemporary = "Can not open file";
inline constexpr std::string_view kUnknownRecord = "Unknown record type";
inline constexpr std::string_view kReadError = "Error in reading from OMF file";
inline constexpr std::string_view kCannotCloseInput = "Can not close omf file";
inline constexpr std::string_view kCannotCloseTemporary = "Can not close file";
// The finished temporary could not be renamed over the output.
inline constexpr std::string_view kCannotRename = "Can not rename file";
}  // namespace strip_text

// Thrown after a failure has been reported; the entry catches it and returns 2.
struct StripStop {};

void report(StripRun& run, MsgType kind, std::string_view text);

// Reports and ends the run.
[[noreturn]] void stop(StripRun& run, MsgType kind, std::string_view text);
