// A library read whole and checked before any command uses it: the header, the version
// record, every member's records (framing and checksums), and a dictionary that names each
// member at the position where the member really starts. A command then works on members,
// never on raw positions, and writes a new library from them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "library_format.h"
#include "run.h"

namespace librarian {

struct LibraryMember {
    LibraryDictionaryEntry entry;    // `entry.position` is where the member starts
    std::size_t record = 0;          // the dictionary record that holds the entry
    std::span<const uint8_t> bytes;  // its records through its module end
};

struct LibraryImage {
    LibraryImage() = default;
    LibraryImage(const LibraryImage&) = delete;  // the spans point into `bytes`
    LibraryImage& operator=(const LibraryImage&) = delete;

    std::vector<uint8_t> bytes;              // the whole file
    std::span<const uint8_t> version;        // the library's version record
    std::vector<LibraryMember> members;      // in file order, which is dictionary order
};

// Reads `run.params.libraryFile` into `out`. A file that does not begin with a library
// header is 203 and false: the command ends. Any other damage is 203, a dictionary that does
// not match the members is 1; both end the run.
bool read_library(LibRun& run, LibraryImage& out);

}  // namespace librarian
