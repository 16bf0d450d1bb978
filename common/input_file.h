// A file opened for reading that closes itself when it goes, for the paths that end a run
// early; the normal path closes it explicitly to learn whether closing failed.
#pragma once

#include <cstdio>
#include <memory>

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using InputFile = std::unique_ptr<std::FILE, FileCloser>;

// Closes `file`; false when closing fails.
inline bool close_input(InputFile& file)
{
    return std::fclose(file.release()) == 0;
}
