// The C compiler's debug side file: entries back to back with no header, each a 32-bit
// little-endian tag followed by one object record (type, length, body, checksum). The tag
// says where the assembler puts the record in the object module: module-level debug items,
// publics, externals, types, or the items of one block, whose tags count up from 10 in the
// order the blocks were written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

enum DebugTag : uint32_t {
    DEBUG_TAG_MODULE_ITEMS = 2,
    DEBUG_TAG_PUBLICS = 3,
    DEBUG_TAG_EXTERNALS = 4,
    DEBUG_TAG_TYPES = 5,
    DEBUG_TAG_FIRST_BLOCK = 10,
};

struct DebugSideEntry {
    uint32_t debug_tag = 0;
    std::vector<uint8_t> record;  // type, length, body, checksum
};

enum class SideEntryStatus {
    Ok,
    End,       // the file ended where an entry would start
    Cut,       // the file ends inside an entry
    TooLong,   // the record's length passes the reader's limit; nothing of it was read
};

// The bytes of one entry: the tag, then the record.
std::vector<uint8_t> side_entry_bytes(uint32_t tag, std::span<const uint8_t> record);

// Reads the entry at the file's position. A record whose type, length and body together pass
// `max_record` bytes is refused before its body is read, so a damaged length never asks for
// more room than the reader allows.
SideEntryStatus read_side_entry(std::FILE* file, std::size_t max_record, DebugSideEntry& out);
