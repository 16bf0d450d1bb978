// The bodies of a library's own records: the header (the member count and where the
// dictionary starts) and the dictionary (a head and one entry per member, each carrying its
// own length). A byte position is stored as a 16-bit block of 128 bytes and a 16-bit offset.
// Decoders read from a cursor over the body; a decoded entry's texts view the record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "object_record.h"

enum LibraryRecordType : uint8_t {
    REC_LIB_MODULE_LOCATIONS = 0x26,  // not written; no reader here accepts it
    REC_LIB_MODULE_NAMES = 0x28,      // not written; no reader here accepts it
    REC_LIB_DICTIONARY = 0x2B,
    REC_LIB_HEADER = 0x2C,
};

constexpr uint32_t kLibraryBlockSize = 128;
constexpr uint32_t kMaxLibraryPosition = 0xFFFF * kLibraryBlockSize + (kLibraryBlockSize - 1);

struct LibraryPosition {
    uint16_t block = 0;
    uint16_t offset = 0;
};

// Writers store block = position / 128 and offset = position mod 128; `position` must not
// exceed kMaxLibraryPosition.
LibraryPosition to_library_position(uint32_t position);
// Readers take the full 16-bit offset: block × 128 + offset.
uint32_t from_library_position(LibraryPosition stored);

// The header body: fixed part length 6, the member count, the dictionary's position.
struct LibraryHeader {
    static constexpr uint8_t kFixedLength = 6;

    uint16_t module_count = 0;
    uint32_t dictionary_position = 0;

    // The fixed part length is not examined; a body too short leaves the cursor failed.
    static LibraryHeader decode(ByteCursor& body);
    void encode(ByteAppender out) const;
};

// The head of a dictionary body: fixed part length 2, the entries' fixed length 8 (the entry
// byte holding the module name's length), the entry count.
struct DictionaryHead {
    static constexpr uint8_t kFixedLength = 2;
    static constexpr uint8_t kEntryFixedLength = 8;

    uint8_t fixed = kFixedLength;
    uint8_t entry_fixed = kEntryFixedLength;
    uint8_t count = 0;

    static DictionaryHead decode(ByteCursor& body);
    void encode(ByteAppender out) const;
    std::size_t first_entry() const { return std::size_t{fixed} + 1; }
};

// One member as the dictionary names it: the length field (the bytes after it), the
// position of the member's first record, the public count, the module name, the publics.
struct LibraryDictionaryEntry {
    uint32_t position = 0;              // of the member's first record
    uint16_t public_count = 0;          // as stored
    std::string module_name;
    std::vector<std::string> publics;   // in stored order

    // Bytes `encode` writes, its length field included.
    std::size_t encoded_size() const;
    // The public count written is the number of publics. The caller keeps the name within
    // 255 characters and the entry within what a record can hold.
    void encode(ByteAppender out) const;
};

// An entry as it stands in a dictionary record: its texts are views into the record.
struct DictionaryEntryView {
    uint32_t position = 0;
    uint16_t public_count = 0;
    std::string_view module_name;
    std::vector<std::string_view> publics;  // in stored order
    // False when the public names do not end exactly at the end of the entry (a length byte
    // of 0 or a name running past it); the names before the fault are kept.
    bool names_fit = true;

    // Reads the entry at the cursor into `out`, its module name's length at entry byte
    // `entry_fixed`, and moves the cursor behind the entry. An entry running past the cursor's
    // bytes, or its name past the entry, leaves the cursor failed. `out` is reused from entry
    // to entry, so a walk over a dictionary keeps one list of publics.
    static void decode(ByteCursor& entries, std::size_t entry_fixed, DictionaryEntryView& out);
};
