// Library file layout: positions, the header, dictionary entries and records, and the bounded
// reading of the dictionary area.
#include "library_format.h"

#include <algorithm>
#include <cassert>

namespace {

constexpr uint8_t kDictionaryFixedPart = 2;   // entry fixed length and entry count
constexpr uint8_t kEntryFixedLength = 8;      // entry byte holding the module name length
constexpr std::size_t kVersionTextOffset = 8;

uint16_t u16_at(std::span<const uint8_t> bytes, std::size_t at)
{
    return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::string text_at(std::span<const uint8_t> bytes, std::size_t at, std::size_t length)
{
    return std::string(bytes.begin() + at, bytes.begin() + at + length);
}

void append_u16(std::vector<uint8_t>& out, unsigned value)
{
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void append_name(std::vector<uint8_t>& out, std::string_view name)
{
    assert(name.size() <= 255);
    out.push_back(static_cast<uint8_t>(name.size()));
    out.insert(out.end(), name.begin(), name.end());
}

// Reads the public names of an entry from `at` up to `entry_end`.
void read_public_names(std::span<const uint8_t> record, std::size_t at, std::size_t entry_end,
                       LibraryDictionaryEntry& entry, DictionaryFaults& faults)
{
    while (at < entry_end) {
        std::size_t length = record[at];
        if (length == 0 || at + 1 + length > entry_end) {
            faults.bad_public_names = true;
            return;
        }
        entry.publics.push_back(text_at(record, at + 1, length));
        at += 1 + length;
    }
}

// Reads the entry at `at`, which ends before `end`. False when the entry itself cannot be
// read (it runs past the record or has no room for its fixed part and name).
bool read_entry(std::span<const uint8_t> record, std::size_t at, std::size_t end,
                uint8_t fixed_length, LibraryDictionaryEntry& entry, std::size_t& entry_end,
                DictionaryFaults& faults)
{
    if (at + 2 > end)
        return false;
    entry_end = at + 2 + u16_at(record, at);
    std::size_t name_at = at + fixed_length + 1;
    if (entry_end > end || name_at > entry_end)
        return false;
    std::size_t name_length = record[at + fixed_length];
    if (name_at + name_length > entry_end)
        return false;
    entry.position = from_library_position({u16_at(record, at + 2), u16_at(record, at + 4)});
    entry.public_count = u16_at(record, at + 6);
    entry.module_name = text_at(record, name_at, name_length);
    read_public_names(record, name_at + name_length, entry_end, entry, faults);
    if (entry.public_count != entry.publics.size())
        faults.inconsistent = true;
    return true;
}

}  // namespace

LibraryPosition to_library_position(uint32_t position)
{
    assert(position <= kMaxLibraryPosition);
    return {static_cast<uint16_t>(position / kLibraryBlockSize),
            static_cast<uint16_t>(position % kLibraryBlockSize)};
}

uint32_t from_library_position(LibraryPosition stored)
{
    return uint32_t(stored.block) * kLibraryBlockSize + stored.offset;
}

std::vector<uint8_t> library_header_record(const LibraryHeader& header)
{
    LibraryPosition at = to_library_position(header.dictionary_position);
    return RecordBuilder(REC_LIB_HEADER)
        .u8(6)
        .u16(header.module_count)
        .u16(at.block)
        .u16(at.offset)
        .finish();
}

bool parse_library_header(std::span<const uint8_t> record, LibraryHeader& out)
{
    if (record.size() < kLibHeaderSize || record[0] != REC_LIB_HEADER)
        return false;
    out.module_count = u16_at(record, 4);
    out.dictionary_position = from_library_position({u16_at(record, 6), u16_at(record, 8)});
    return true;
}

std::size_t dictionary_entry_size(const LibraryDictionaryEntry& entry)
{
    std::size_t size = 2 + 7 + entry.module_name.size();
    for (const std::string& name : entry.publics)
        size += 1 + name.size();
    return size;
}

std::vector<uint8_t> encode_dictionary_entry(const LibraryDictionaryEntry& entry)
{
    std::size_t size = dictionary_entry_size(entry);
    assert(size <= kMaxDictionaryEntrySize);
    std::vector<uint8_t> out;
    out.reserve(size);
    LibraryPosition at = to_library_position(entry.position);
    append_u16(out, static_cast<unsigned>(size - 2));
    append_u16(out, at.block);
    append_u16(out, at.offset);
    append_u16(out, static_cast<unsigned>(entry.publics.size()));
    append_name(out, entry.module_name);
    for (const std::string& name : entry.publics)
        append_name(out, name);
    return out;
}

std::vector<uint8_t> dictionary_record(std::span<const LibraryDictionaryEntry> entries)
{
    assert(entries.size() <= kMaxDictionaryEntries);
    RecordBuilder rec(REC_LIB_DICTIONARY);
    rec.u8(kDictionaryFixedPart).u8(kEntryFixedLength).u8(static_cast<unsigned>(entries.size()));
    for (const LibraryDictionaryEntry& entry : entries)
        rec.bytes(encode_dictionary_entry(entry));
    return rec.finish();
}

DictionaryRecord parse_dictionary_record(std::span<const uint8_t> record, DictionaryFaults& faults)
{
    DictionaryRecord out;
    if (record.size() < kEmptyDictionarySize) {
        faults.inconsistent = true;
        return out;
    }
    uint8_t fixed_part = record[3];
    uint8_t fixed_length = record[4];
    out.stored_count = record[5];
    if (fixed_part != kDictionaryFixedPart || fixed_length != kEntryFixedLength)
        faults.inconsistent = true;
    if (fixed_length < kEntryFixedLength)
        return out;  // the position and the public count would overlap the name
    std::size_t at = 3 + fixed_part + 1;
    std::size_t end = record.size() - 1;  // the checksum
    while (out.entries.size() < out.stored_count && at < end) {
        LibraryDictionaryEntry entry;
        std::size_t entry_end = 0;
        if (!read_entry(record, at, end, fixed_length, entry, entry_end, faults)) {
            faults.inconsistent = true;
            return out;
        }
        out.entries.push_back(std::move(entry));
        at = entry_end;
    }
    if (out.entries.size() != out.stored_count || at != end)
        faults.inconsistent = true;
    return out;
}

RecordStatus next_record(std::span<const uint8_t> data, std::size_t& pos,
                         std::span<const uint8_t>& record)
{
    if (pos >= data.size())
        return RecordStatus::End;
    if (data.size() - pos < 3)
        return RecordStatus::Truncated;
    std::size_t length = u16_at(data, pos + 1);
    if (length == 0)
        return RecordStatus::ZeroLength;
    if (data.size() - pos - 3 < length)
        return RecordStatus::Truncated;
    record = data.subspan(pos, length + 3);
    pos += length + 3;
    return record_checksum(record) == 0 ? RecordStatus::Ok : RecordStatus::BadChecksum;
}

LibraryIndexStatus parse_dictionary_area(std::span<const uint8_t> area, LibraryIndex& out)
{
    std::size_t pos = 0;
    std::span<const uint8_t> record;
    bool bad_checksum = false;
    for (;;) {
        RecordStatus status = next_record(area, pos, record);
        if (status == RecordStatus::End)
            break;
        if (status == RecordStatus::Truncated || status == RecordStatus::ZeroLength ||
            record[0] != REC_LIB_DICTIONARY)
            return LibraryIndexStatus::NotALibrary;
        bad_checksum |= status == RecordStatus::BadChecksum;
        out.records.push_back(parse_dictionary_record(record, out.faults));
    }
    if (out.records.empty())
        return LibraryIndexStatus::NotALibrary;
    return bad_checksum ? LibraryIndexStatus::BadChecksum : LibraryIndexStatus::Ok;
}

LibraryIndexStatus read_library_index(std::span<const uint8_t> file, LibraryIndex& out)
{
    out = LibraryIndex{};
    std::size_t pos = 0;
    std::span<const uint8_t> header;
    RecordStatus status = next_record(file, pos, header);
    if (status != RecordStatus::Ok && status != RecordStatus::BadChecksum)
        return LibraryIndexStatus::NotALibrary;
    if (!parse_library_header(header, out.header))
        return LibraryIndexStatus::NotALibrary;
    if (out.header.dictionary_position >= file.size())
        return LibraryIndexStatus::NotALibrary;
    LibraryIndexStatus result =
        parse_dictionary_area(file.subspan(out.header.dictionary_position), out);
    if (result == LibraryIndexStatus::Ok && status == RecordStatus::BadChecksum)
        return LibraryIndexStatus::BadChecksum;
    return result;
}

LibraryIndexStatus read_library_index(std::FILE* file, LibraryIndex& out)
{
    out = LibraryIndex{};
    if (std::fseek(file, 0, SEEK_SET) != 0)
        return LibraryIndexStatus::ReadFailed;
    std::vector<uint8_t> bytes;
    char block[65536];
    std::size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0)
        bytes.insert(bytes.end(), block, block + got);
    if (std::ferror(file))
        return LibraryIndexStatus::ReadFailed;
    return read_library_index(bytes, out);
}

bool is_library_version_record(std::span<const uint8_t> record)
{
    // The text must lie within the body, the checksum still behind it.
    if (record.size() < kVersionTextOffset + kVersionText.size() + 1 || record[0] != REC_VERSION)
        return false;
    return std::equal(kVersionText.begin(), kVersionText.end(),
                      record.begin() + kVersionTextOffset);
}

bool versions_compatible(std::span<const uint8_t> library_version,
                         std::span<const uint8_t> object_version)
{
    constexpr std::size_t kCompared = 7;  // offsets 3 to 6, the checksum behind them
    if (library_version.size() <= kCompared || object_version.size() <= kCompared ||
        library_version[0] != REC_VERSION || object_version[0] != REC_VERSION)
        return false;
    return std::equal(library_version.begin() + 3, library_version.begin() + kCompared,
                      object_version.begin() + 3);
}
