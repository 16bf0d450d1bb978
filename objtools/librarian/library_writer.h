// Writes a library front to back into a replacement file: a header, the version record, the
// members, the dictionary. The header is written first as a placeholder and filled in last,
// when the member count and the dictionary position are known.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "file_io.h"
#include "library_image.h"

namespace librarian {

class LibraryWriter {
public:
    LibraryWriter(ReplacementFile& out, std::span<const uint8_t> version);

    // Where the next member starts.
    std::size_t position() const { return out_.size(); }
    // Appends member bytes as they are: whole records whose lengths and checksums the
    // librarian has verified, so writing them again would give the same bytes.
    void write(std::span<const uint8_t> records) { out_.write(records); }

    // Writes the dictionary of `members` (their entries, positions and record numbers) and
    // the header. The caller keeps the count and the positions within the format's limits.
    void finish(std::span<const LibraryMember> members);

private:
    ReplacementFile& out_;
};

}  // namespace librarian
