// Library file layout: positions, the header, dictionary entries and records, and the bounded
// reading of the dictionary area.
#include "library_format.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace {

constexpr uint8_t kDictionaryFixedPart = 2;   // entry fixed length and entry count
constexpr uint8_t kEntryFixedLength = 8;      // entry byte holding the module name length
constexpr std::size_t kVersionTextOffset = 8;

uint16_t u16_at(std::span<const uint8_t> bytes, std::size_t at)
{
    return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::string_view view_at(std::span<const uint8_t> bytes, std::size_t at, std::size_t length)
{
    return std::string_view(reinterpret_cast<const char*>(bytes.data()) + at, length);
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
                       DictionaryEntryView& entry, DictionaryFaults& faults)
{
    while (at < entry_end) {
        std::size_t length = record[at];
        if (length == 0 || at + 1 + length > entry_end) {
            faults.bad_public_names = true;
            return;
        }
        entry.publics.push_back(view_at(record, at + 1, length));
        at += 1 + length;
    }
}

// Reads the entry at `at`, which ends before `end`. False when the entry itself cannot be
// read (it runs past the record or has no room for its fixed part and name).
bool read_entry(std::span<const uint8_t> record, std::size_t at, std::size_t end,
                uint8_t fixed_length, DictionaryEntryView& entry, std::size_t& entry_end,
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
    entry.module_name = view_at(record, name_at, name_length);
    entry.publics.clear();
    read_public_names(record, name_at + name_length, entry_end, entry, faults);
    if (entry.public_count != entry.publics.size())
        faults.inconsistent = true;
    return true;
}

// Walks the dictionary area record by record, calling `take(record)` for each; the status of
// the walk as `parse_dictionary_area` gives it.
template <typename TakeRecord>
LibraryIndexStatus for_each_dictionary_record(std::span<const uint8_t> area, TakeRecord take)
{
    std::size_t pos = 0;
    std::span<const uint8_t> record;
    bool bad_checksum = false;
    bool any = false;
    for (;;) {
        RecordStatus status = next_record(area, pos, record);
        if (status == RecordStatus::End)
            break;
        if (status == RecordStatus::Truncated || status == RecordStatus::ZeroLength ||
            record[0] != REC_LIB_DICTIONARY)
            return LibraryIndexStatus::NotALibrary;
        bad_checksum |= status == RecordStatus::BadChecksum;
        take(record);
        any = true;
    }
    if (!any)
        return LibraryIndexStatus::NotALibrary;
    return bad_checksum ? LibraryIndexStatus::BadChecksum : LibraryIndexStatus::Ok;
}

// Reads the header of the library `file` and walks its dictionary area with `take`.
template <typename TakeRecord>
LibraryIndexStatus walk_library(std::span<const uint8_t> file, LibraryHeader& header,
                                TakeRecord take)
{
    std::size_t pos = 0;
    std::span<const uint8_t> header_record;
    RecordStatus status = next_record(file, pos, header_record);
    if (status != RecordStatus::Ok && status != RecordStatus::BadChecksum)
        return LibraryIndexStatus::NotALibrary;
    if (!parse_library_header(header_record, header))
        return LibraryIndexStatus::NotALibrary;
    if (header.dictionary_position >= file.size())
        return LibraryIndexStatus::NotALibrary;
    LibraryIndexStatus result =
        for_each_dictionary_record(file.subspan(header.dictionary_position), take);
    if (result == LibraryIndexStatus::Ok && status == RecordStatus::BadChecksum)
        return LibraryIndexStatus::BadChecksum;
    return result;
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

uint8_t visit_dictionary_record(std::span<const uint8_t> record, DictionaryFaults& faults,
                                const DictionaryVisitor& visit)
{
    if (record.size() < kEmptyDictionarySize) {
        faults.inconsistent = true;
        return 0;
    }
    uint8_t fixed_part = record[3];
    uint8_t fixed_length = record[4];
    uint8_t stored_count = record[5];
    if (fixed_part != kDictionaryFixedPart || fixed_length != kEntryFixedLength)
        faults.inconsistent = true;
    if (fixed_length < kEntryFixedLength)
        return stored_count;  // the position and the public count would overlap the name
    std::size_t at = 3 + fixed_part + 1;
    std::size_t end = record.size() - 1;  // the checksum
    std::size_t taken = 0;
    DictionaryEntryView entry;
    while (taken < stored_count && at < end) {
        std::size_t entry_end = 0;
        if (!read_entry(record, at, end, fixed_length, entry, entry_end, faults)) {
            faults.inconsistent = true;
            return stored_count;
        }
        visit(entry);
        ++taken;
        at = entry_end;
    }
    if (taken != stored_count || at != end)
        faults.inconsistent = true;
    return stored_count;
}

DictionaryRecord parse_dictionary_record(std::span<const uint8_t> record, DictionaryFaults& faults)
{
    DictionaryRecord out;
    auto keep = [&out](const DictionaryEntryView& v) {
        LibraryDictionaryEntry& entry = out.entries.emplace_back();
        entry.position = v.position;
        entry.public_count = v.public_count;
        entry.module_name = v.module_name;
        entry.publics.assign(v.publics.begin(), v.publics.end());
    };
    out.stored_count = visit_dictionary_record(record, faults, keep);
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
    return for_each_dictionary_record(area, [&out](std::span<const uint8_t> record) {
        out.records.push_back(parse_dictionary_record(record, out.faults));
    });
}

LibraryIndexStatus read_library_index(std::span<const uint8_t> file, LibraryIndex& out)
{
    out = LibraryIndex{};
    return walk_library(file, out.header, [&out](std::span<const uint8_t> record) {
        out.records.push_back(parse_dictionary_record(record, out.faults));
    });
}

LibraryIndexStatus visit_library_index(std::span<const uint8_t> file, LibraryHeader& header,
                                       DictionaryFaults& faults, const DictionaryVisitor& visit)
{
    return walk_library(file, header, [&](std::span<const uint8_t> record) {
        visit_dictionary_record(record, faults, visit);
    });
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
