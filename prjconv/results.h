// The converter's results and the messages the caller shows for them.
#pragma once

#include <string_view>

enum ConvertResult : int {
    kConverted = 0,
    kAllocationMemoryError = 1,
    kCantOpenFile = 2,
    kFileFormatError = 3,
    kErrorWhileReading = 4,
    // The new project could not be written in place of the old one; the old file is untouched.
    kCantWriteFile = 5,
};

std::string_view result_message(int result);

// Writes "ERROR(<result>):<message>" into the caller's buffer, cut to 37 characters and a NUL:
// the caller's buffer is sized for the longest message and no more is ever written.
void write_error_text(char* buffer, int result);
