// The one way a tool's outputs are written: every write, and the flush and close at the end,
// is checked, and the first failure is kept with the system's reason ("No space left on
// device"), so that the tool can name the file and why, and a cut output is never taken for a
// whole one.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

class CheckedWriter {
public:
    // Writes `bytes` to `file`; false when not all of them were written.
    bool write(std::FILE* file, std::string_view bytes);
    bool write(std::FILE* file, std::span<const uint8_t> bytes);

    // Writes out what `file` buffers; false when that, or anything written before, failed.
    bool flush(std::FILE* file);

    // Writes out what `file` still buffers and closes it; false when that, or anything
    // written to it before, failed. `file` is closed either way.
    bool close(std::FILE* file);

    // Keeps `error` (an errno value) as the reason, unless a failure was kept before.
    void fail(int error);

    bool failed() const { return !failure_.empty(); }
    // The system's reason for the first failure; empty while nothing failed.
    const std::string& failure() const { return failure_; }

private:
    std::string failure_;
};
