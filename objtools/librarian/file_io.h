// The librarian's files. Inputs are opened read-only. Every file the librarian writes (a
// library, an extracted object, a list) is built in a temporary file beside it and renamed
// over it only when it is complete, so a failure on any path leaves the old file as it was;
// the temporary is removed on every path that does not commit it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "messages.h"
#include "object_record.h"
#include "staged_output.h"

namespace librarian {

// A file opened for reading; closed when it goes.
class InputFile {
public:
    // Opens `path` read-only; 105 naming it and the reason, and a fatal stop, when that fails.
    InputFile(Reporter& report, const char* path, LibMessage close_message);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Reads the next record; a failing read (not the end of the file) is 107 with the reason
    // and a fatal stop.
    RecordStatus read(ObjectRecord& out);
    // Appends everything from the current position to the end of the file to `out`.
    void read_rest(std::vector<uint8_t>& out);
    // Closes the file; a failure is the close message with the reason and a fatal stop.
    void close();

private:
    Reporter& report_;
    std::string path_;
    LibMessage close_message_;
    std::FILE* file_;
};

// The new contents of `target`, staged in a temporary file in the target's directory, with
// the librarian's messages for every failure. A device or a pipe, which is written directly
// and cannot be gone back in, gets the contents whole when they are committed.
class ReplacementFile {
public:
    // Creates the temporary with the permissions of the target (or those a new file would get); a
    // failure is 105 naming the target and the system's reason, and a fatal stop. A symbolic link
    // is followed, so the file it names is replaced.
    ReplacementFile(Reporter& report, const std::string& target, LibMessage close_message);
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Appends; a failure is 108 naming the target and the system's reason, and a fatal stop.
    void write(std::span<const uint8_t> bytes);
    void write(std::string_view text);
    // Overwrites bytes already written at `position`; later writes append again.
    void write_at(std::size_t position, std::span<const uint8_t> bytes);
    // Bytes written so far.
    std::size_t size() const { return size_; }

    // Flushes the temporary to the disk, closes it (the close message on failure) and renames
    // it over the target (108 on failure). A device or pipe is written and closed.
    void commit();

private:
    // Message `number` with the target and the system's reason for the failure.
    [[noreturn]] void failed(LibMessage number, const std::string& reason);

    Reporter& report_;
    std::string target_;  // as given, for messages
    LibMessage close_message_;
    StagedOutput output_;  // removes the temporary unless it was committed
    std::vector<uint8_t> held_;  // the contents for a device or pipe, until the commit
    std::size_t size_ = 0;
};

}  // namespace librarian
