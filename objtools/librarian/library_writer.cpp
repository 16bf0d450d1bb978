// Writing a library.
#include "library_writer.h"

#include <cassert>

#include "dictionary_layout.h"

namespace librarian {

LibraryWriter::LibraryWriter(ReplacementFile& out, std::span<const uint8_t> version) : out_(out)
{
    // Must be as long as the header finish() writes over it, or the version record would be
    // damaged.
    out_.write(library_header_record({}));
    out_.write(version);
}

void LibraryWriter::finish(std::span<const LibraryMember> members)
{
    // Taken before the dictionary goes out, as each write moves position() on.
    std::size_t dictionary_position = position();
    // Beyond 16 bits the count cast below would wrap: 65536 members would become 0.
    assert(dictionary_position <= kMaxLibraryPosition && members.size() <= kMaxLibraryMembers);
    for (const std::vector<uint8_t>& record : dictionary_records(members))
        out_.write(record);
    LibraryHeader header{static_cast<uint16_t>(members.size()),
                         static_cast<uint32_t>(dictionary_position)};
    out_.write_at(0, library_header_record(header));
}

}  // namespace librarian
