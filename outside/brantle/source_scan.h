// What the preprocessor learns of a file before or after mcpp reads it, in one pass that holds
// a piece of the file and the start of one line at a time, never the whole file.
//
// mcpp reads a file line by line as C strings: a null character ends the line there, and one
// at the start of a line ends the file, silently but for a warning. Such a file is refused
// rather than read in part. A UTF-8 byte-order mark in front of the first line would be text
// to mcpp, in front of a directive too.
#pragma once

#include <string>

struct SourceScan {
    bool read = false;             // the whole file could be read
    bool byte_order_mark = false;  // the file begins with the UTF-8 byte-order mark
    long null_line = 0;            // the line of the first null character, 0 without one
    bool line_directives = false;  // a line may be a "#line" directive with a number
};

SourceScan scan_source(const std::string& path);
