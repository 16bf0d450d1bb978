// The stripper's message texts. Each goes to the host uncounted, under the tool tag "STRIP" with
// the input file and no number or line (see conversion_run.h). A warning lets the run go on;
// errors and fatal messages end it.
#pragma once

#include <string_view>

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
