// Which dictionary record holds each entry. Entries stay in member order; a record takes
// entries until it holds 255 (its count is one byte), until it is larger than 32,768 bytes,
// or until the next entry would overflow its 16-bit length; then a new record begins.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "library_image.h"

namespace librarian {

// The record that receives `entry` appended behind `members` (whose records are set).
std::size_t next_dictionary_record(std::span<const LibraryMember> members,
                                   const LibraryDictionaryEntry& entry);

// The dictionary records for `members`: consecutive members with the same record number
// share a record. No members give one empty record.
std::vector<std::vector<uint8_t>> dictionary_records(std::span<const LibraryMember> members);

}  // namespace librarian
