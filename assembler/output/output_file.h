// The object file and the listing file are written over in place: an existing file is opened
// without being emptied, and the part behind what the run wrote is cut off when the file is
// closed. Emptying a file that still has unwritten pages makes the file system write its new
// contents out as soon as it is closed, and the next run that empties it waits for that; a
// run that assembles the same source again and again would spend more time waiting than
// assembling. The file keeps its owner, mode and links as it did when it was emptied, and
// the bytes it ends up with are the same.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

struct OutputCloser {
    // Cuts the file at the written end and closes it; a failure here goes unreported (see
    // close_output for the closing that reports).
    void operator()(std::FILE* file) const;
};

using OutputFile = std::unique_ptr<std::FILE, OutputCloser>;

// Opens `path` for writing, creating it with the usual mode where it does not
// exist; null where it cannot be opened.
OutputFile open_output(const std::string& path);

// Writes out what is buffered, cuts the file at its current position (an ordinary file
// only: a device or pipe has nothing behind) and closes it. False when any of that fails.
bool close_output(OutputFile& file);
