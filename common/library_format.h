// The library file (.lib): object modules back to back, preceded by a header and the
// librarian's version record and followed by a dictionary that names every member and its
// public symbols. The librarian writes it; the linker's library search reads the header and
// the dictionary to find the member that defines a symbol without reading the members.
//
// Every reader here is bounded: a damaged library yields a status and flags, never a read
// past a record or an entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "object_format/library_records.h"
#include "object_record.h"

// Sizes of the fixed records of a library.
constexpr std::size_t kLibHeaderSize = 11;
constexpr std::size_t kLibVersionSize = 35;
constexpr std::size_t kEmptyDictionarySize = 7;
constexpr std::size_t kEmptyLibrarySize = kLibHeaderSize + kLibVersionSize + kEmptyDictionarySize;

// A dictionary record's entry count is one byte.
constexpr std::size_t kMaxDictionaryEntries = 255;
// The librarian starts a new dictionary record once the last one is larger than this.
constexpr std::size_t kDictionarySplitSize = 32768;
// The largest dictionary record the 16-bit length field can describe.
constexpr std::size_t kMaxDictionaryRecordSize = 0xFFFF + 3;
// The member count in the header is 16 bits.
constexpr std::size_t kMaxLibraryMembers = 0xFFFF;

// The 11-byte header record.
std::vector<uint8_t> library_header_record(const LibraryHeader& header);
// Reads a whole header record (type, length, body, checksum). False when it is not a
// library header: another type, or too short to hold the count and the position.
bool parse_library_header(std::span<const uint8_t> record, LibraryHeader& out);

// The bytes of an entry, its 2-byte length field included. The caller keeps the name within
// 255 characters and the entry within kMaxDictionaryEntrySize.
std::vector<uint8_t> encode_dictionary_entry(const LibraryDictionaryEntry& entry);
// Total bytes `encode_dictionary_entry` will produce.
std::size_t dictionary_entry_size(const LibraryDictionaryEntry& entry);
// The largest entry (length field included) that an otherwise empty record can hold.
constexpr std::size_t kMaxDictionaryEntrySize = kMaxDictionaryRecordSize - kEmptyDictionarySize;

// A dictionary record holding `entries`; their sizes must fit the 16-bit record length.
std::vector<uint8_t> dictionary_record(std::span<const LibraryDictionaryEntry> entries);

// One dictionary record as read.
struct DictionaryRecord {
    uint8_t stored_count = 0;
    std::vector<LibraryDictionaryEntry> entries;
};

// What a dictionary read found wrong while it still returned what it could.
struct DictionaryFaults {
    // An entry's public names do not end exactly at the end of the entry (a length byte of 0
    // or a name running past it); the names before the fault are kept.
    bool bad_public_names = false;
    // The record disagrees with itself: fixed lengths, an entry running past the record, an
    // entry count that does not match the entries, a public count that does not match the
    // names, or bytes left over before the checksum.
    bool inconsistent = false;

    bool any() const { return bad_public_names || inconsistent; }
};

// Reads the entries of one whole dictionary record (type, length, body, checksum): entries
// are taken while the stored count is not used up and the next entry starts before the
// checksum byte.
DictionaryRecord parse_dictionary_record(std::span<const uint8_t> record, DictionaryFaults& faults);

// Called for each entry of a dictionary, in file order, while it is read.
using DictionaryVisitor = std::function<void(const DictionaryEntryView&)>;

// Reads one whole dictionary record as `parse_dictionary_record` does, handing each entry to
// `visit` instead of keeping it; gives the stored count.
uint8_t visit_dictionary_record(std::span<const uint8_t> record, DictionaryFaults& faults,
                                const DictionaryVisitor& visit);

// Everything a library tells about its members without reading them.
struct LibraryIndex {
    LibraryHeader header;
    std::vector<DictionaryRecord> records;  // in file order
    DictionaryFaults faults;
};

enum class LibraryIndexStatus {
    Ok,
    NotALibrary,  // no header record first, the dictionary position outside the file, a
                  // record other than a dictionary record after it, or none at all
    BadChecksum,  // the header or a dictionary record was read whole but its sum is not 0
    ReadFailed,   // the file could not be read
};

// The head that opens every record: its type and the length of what follows the length field
// (the body and the checksum).
struct RecordHead {
    static constexpr std::size_t kSize = 3;

    uint8_t type = 0;
    uint16_t length = 0;

    // The bytes the whole record claims, head included.
    std::size_t record_size() const { return kSize + length; }

    // The head of the record that starts `bytes`; nothing when fewer than kSize bytes are left.
    static std::optional<RecordHead> at(std::span<const uint8_t> bytes);
};

// Takes the whole record that starts at `pos` in `data` (type, length, body, checksum) into
// `record` and moves `pos` behind it. The statuses are those of read_record; on End and
// Truncated `pos` stays.
RecordStatus next_record(std::span<const uint8_t> data, std::size_t& pos,
                         std::span<const uint8_t>& record);

// Reads the dictionary area, from the dictionary position to the end of the file: nothing
// but whole dictionary records, at least one. `area` is that part of the file.
LibraryIndexStatus parse_dictionary_area(std::span<const uint8_t> area, LibraryIndex& out);

// Reads the header at the start of the library `file` (its whole bytes) and every dictionary
// record.
LibraryIndexStatus read_library_index(std::span<const uint8_t> file, LibraryIndex& out);

// The same from an open file, read whole. The file position is left anywhere.
LibraryIndexStatus read_library_index(std::FILE* file, LibraryIndex& out);

// Reads the library `file` as `read_library_index` does, handing each dictionary entry to
// `visit` instead of keeping it: a search that only indexes the names copies none of them.
LibraryIndexStatus visit_library_index(std::span<const uint8_t> file, LibraryHeader& header,
                                       DictionaryFaults& faults, const DictionaryVisitor& visit);

// True when `record` (whole) is a version record that holds the version text at offset 8,
// the checksum still after it.
bool is_library_version_record(std::span<const uint8_t> record);
// An object's version record is compatible with the library's when both are version records
// and their bytes at offsets 3 to 6 (1, 1, level, 'A') are equal; the texts are not compared.
bool versions_compatible(std::span<const uint8_t> library_version,
                         std::span<const uint8_t> object_version);
