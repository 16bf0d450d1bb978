// An output file written under a short temporary name of its own (".xa-" and six random
// characters) in the folder of its final name, so that every name the file system takes for
// the output works, and put in place with one rename only when it is complete. A run that
// fails leaves neither a partial output nor a stray temporary, a rename never crosses file
// systems, and a tool whose output is also its input replaces the input only after it has read
// all of it. While it exists the temporary is entered among the process's temporaries, which
// an interrupt removes. Every write goes through one checked path: the first failure keeps the
// system's reason, and an output with a failed write is never put in place. A symbolic link is
// followed and the file it names replaced. A device, a pipe or a socket has nothing that could
// be put in its place: it is opened and written directly, with no temporary, and committing it
// closes it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "checked_writer.h"

class StagedOutput {
public:
    // How `commit` puts the output in place of an existing regular file.
    enum class Replace {
        Rename,    // renames over it; the file system may write the new bytes out first
        // Swaps the two names in one step and removes the old file. Readers see the old file
        // or the new one just the same, but the file system does not write the new bytes out
        // at once, which costs a small output more than writing it.
        Exchange,
    };

    explicit StagedOutput(std::filesystem::path target, Replace replace = Replace::Rename);
    ~StagedOutput();  // removes the temporary unless it was put in place

    StagedOutput(const StagedOutput&) = delete;
    StagedOutput& operator=(const StagedOutput&) = delete;

    // Creates the temporary for binary writing; false when it cannot be created. The file gets
    // the mode an existing output has, or that of a new file under the process's umask. A
    // device or pipe is opened instead; a pipe waits here for its reader.
    bool open();

    // The temporary's stream while it is open; null before `open` and after `commit`. What is
    // written to it directly is checked when it is committed.
    std::FILE* file() const { return file_; }

    // Writes `bytes` to the temporary; false when they were not all written (or nothing can
    // be written any more).
    bool write(std::string_view bytes);
    bool write(std::span<const uint8_t> bytes);

    // The system's reason for the first failure of opening, writing or committing ("No space
    // left on device"); empty while nothing failed.
    const std::string& failure() const { return writer_.failure(); }

    enum class Commit {
        Done,          // the output now holds what was written
        CloseFailed,   // a write, the flush or the closing failed; nothing was replaced
        RenameFailed,  // the temporary could not be put in place; nothing was replaced
    };
    // Closes the temporary and renames it over the output. The temporary is gone afterwards
    // whatever the outcome.
    Commit commit();

    // Drops what was written; the output stays as it was.
    void discard();

    const std::filesystem::path& target() const { return target_; }
    // The temporary while it exists; empty for a device or pipe written directly.
    const std::filesystem::path& temporary() const { return temporary_; }
    // True when the output is a device or pipe written directly.
    bool direct() const { return direct_; }

private:
    int create_temporary(const std::filesystem::path& prefix);
    bool open_direct(const std::filesystem::path& file);
    Commit close_direct();
    bool exchange_with_target();
    void leave_entry();

    std::filesystem::path target_;     // the name as given
    std::filesystem::path file_path_;  // the file replaced: the name, or the one a link names
    Replace replace_;
    bool direct_ = false;
    std::filesystem::path temporary_;
    std::FILE* file_ = nullptr;
    CheckedWriter writer_;
    int slot_ = -1;  // the temporary's entry among the process's temporaries
};

// Renames `replacement`, a finished file, over `target`, giving it first the mode of the file it
// replaces, so a file replaced in place reads and writes for the same people as before; a new
// target keeps the replacement's own mode. A symbolic link is followed and the file it names
// replaced. False when the rename failed, or when the target is a device or pipe, which is never
// renamed over.
bool rename_keeping_mode(const std::filesystem::path& replacement,
                         const std::filesystem::path& target);
