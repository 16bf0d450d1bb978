// Where the output file and the map go. A regular file, new or old, is written under a
// temporary name in its own folder and put in place in one step when its writer is done: no
// reader ever sees half a file or the tail of an old one, and an input of the same name has
// been read whole before it is replaced. A run that fails withdraws its output and leaves an
// older file of the name as it was: a failed link puts nothing new in place, so make sees its
// target as out of date and links again. A device or a pipe (a terminal, /dev/null) has
// nothing that could be put in its place and is written directly.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "staged_output.h"

namespace linker {
class Reporter;
}

class OutputTarget {
public:
    // Opens `name` for writing. A folder, a file that may not be written and a name whose
    // folder cannot take a new file are error 2 with the reason and stop the run. A symbolic link is followed:
    // the file it names is the one replaced.
    void open(linker::Reporter& report, const std::string& name);

    // The stream while it is open; null before `open` and after `commit` or `withdraw`.
    std::FILE* get() const { return staged_ ? staged_->file() : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    // Writes `bytes`; false when they were not all written. A failed write makes `commit`
    // fail: a cut output is never put in place.
    bool write(std::string_view bytes);
    bool write(std::span<const uint8_t> bytes);

    // The system's reason for the first failure of writing or of `commit`; empty while
    // nothing failed.
    const std::string& failure() const;

    // Puts what was written in place of the file of the name. False when writing, closing or
    // putting it in place failed; then the older file of the name is left as it was. Nothing
    // open commits nothing and succeeds.
    bool commit();

    // Drops what was written; the older file of the name is left as it was, byte for byte.
    void withdraw();

    // Flushes what was written so far and gives the temporary that holds it, so that the
    // image can be looked at before it is put in place or withdrawn; empty when nothing is
    // staged (a device, or nothing open).
    std::filesystem::path flush_staged();

private:
    std::optional<StagedOutput> staged_;  // a device or pipe is written directly through it
};
