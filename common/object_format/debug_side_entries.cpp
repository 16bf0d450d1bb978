// Side-file entries: the tag, then the record frame as the object module has it.
#include "object_format/debug_side_entries.h"

#include <algorithm>

namespace {

constexpr std::size_t kTagSize = 4;
constexpr std::size_t kRecordHead = 3;  // type and length

}  // namespace

std::vector<uint8_t> side_entry_bytes(uint32_t tag, std::span<const uint8_t> record)
{
    std::vector<uint8_t> bytes(kTagSize + record.size());
    for (std::size_t i = 0; i < kTagSize; ++i)
        bytes[i] = static_cast<uint8_t>(tag >> (8 * i));  // little-endian
    std::copy(record.begin(), record.end(), bytes.begin() + long(kTagSize));
    return bytes;
}

SideEntryStatus read_side_entry(std::FILE* file, std::size_t max_record, DebugSideEntry& out)
{
    uint8_t tag[kTagSize];
    std::size_t got = std::fread(tag, 1, kTagSize, file);
    if (got == 0)
        return SideEntryStatus::End;
    if (got < kTagSize)
        return SideEntryStatus::Cut;
    out.debug_tag = tag[0] | tag[1] << 8 | uint32_t(tag[2]) << 16 | uint32_t(tag[3]) << 24;
    out.record.resize(kRecordHead);
    if (std::fread(out.record.data(), 1, kRecordHead, file) < kRecordHead)
        return SideEntryStatus::Cut;
    std::size_t length = static_cast<std::size_t>(out.record[1] | out.record[2] << 8);
    // Every record holds at least its checksum byte; a length of 0 is a damaged entry.
    if (length == 0)
        return SideEntryStatus::Cut;
    if (kRecordHead + length > max_record)
        return SideEntryStatus::TooLong;
    out.record.resize(kRecordHead + length);
    if (std::fread(out.record.data() + kRecordHead, 1, length, file) < length)
        return SideEntryStatus::Cut;
    return SideEntryStatus::Ok;
}
