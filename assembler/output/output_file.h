// The object file and the listing file. A regular file, new or old, is written under a
// temporary name in its own folder and takes its name only when the run closes it whole, so
// that an interrupted or stopped run leaves no cut-short object or listing, and an interrupt
// removes the temporary. The older file of the name is swapped out in one step rather than
// renamed over or emptied: emptying a file, or renaming over it, that still has unwritten pages
// makes the file system write the new contents out as soon as they are closed, and a run that
// assembles the same source again and again would spend more time waiting for that than
// assembling. A symbolic link is followed and the file it names replaced; the new file keeps
// the older one's mode. A device or a pipe (/dev/null, a terminal) is written directly.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "staged_output.h"

class AsmOutputFile {
public:
    AsmOutputFile() = default;
    ~AsmOutputFile() { drop(); }
    AsmOutputFile(const AsmOutputFile&) = delete;
    AsmOutputFile& operator=(const AsmOutputFile&) = delete;

    // Opens `path` for writing; false when it cannot be written (a folder, a missing folder,
    // a file that may not be written).
    bool open(const std::string& path);

    // The stream while open; null before `open` and after `close` or `drop`.
    std::FILE* get() const { return staged_ ? staged_->file() : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    // Writes out what is buffered and puts the file in place of the older one. False when any
    // of that fails; the older file then stays as it was. Nothing open closes nothing.
    bool close();

    // The system's reason when `open` or `close` failed.
    const std::string& failure() const { return failure_; }

    // Drops what was written; the older file stays as it was.
    void drop();

private:
    std::optional<StagedOutput> staged_;  // a device or pipe is written directly through it
    std::string failure_;
};
