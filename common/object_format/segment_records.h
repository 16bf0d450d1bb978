// The bodies of segment and group definitions. A segment record is its fixed part length (18)
// and items back to back; a group record is a head (fixed part length 3, the per-group fixed
// length 4, the group count) and one entry per group that carries its own length. Item
// decoders start at the item and leave the cursor behind it; decoded names view the body.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "object_record.h"

// One segment: its fields, the name standing `fixed` bytes after the item's start.
struct SegmentItem {
    static constexpr uint8_t kFixedLength = 18;

    uint16_t id = 0;
    uint8_t space = 0;
    uint8_t combine = 0;
    uint8_t alignment = 0;
    uint8_t addressing = 0;
    uint8_t in_page = 0;
    uint8_t flags = 0;
    uint32_t address = 0;  // of an absolute segment
    uint32_t size = 0;
    uint8_t placement = 0;
    std::string_view name;

    static SegmentItem decode(ByteCursor& items, std::size_t fixed);
    void encode(ByteAppender out) const;
};

struct GroupRecordHead {
    static constexpr uint8_t kFixedLength = 3;
    static constexpr uint8_t kEntryFixedLength = 4;

    uint8_t fixed = kFixedLength;              // the head's bytes after this one
    uint8_t entry_fixed = kEntryFixedLength;   // where an entry's name starts
    uint16_t count = 0;

    static GroupRecordHead decode(ByteCursor& body);
    void encode(ByteAppender out) const;
    std::size_t first_entry() const { return std::size_t{fixed} + 1; }
};

// One group: the length field (the bytes after it), the member count, the name at the head's
// per-group fixed length, the members' segment ids.
struct GroupEntry {
    std::string_view name;
    std::vector<uint16_t> members;

    // The whole entry, its length field first, given the bytes the length field claims;
    // nothing when its name or members run past them.
    static std::optional<GroupEntry> decode(std::span<const uint8_t> entry, std::size_t name_at);
    // Reads the length field of the entry at the cursor: the bytes of the whole entry.
    static std::size_t entry_size(ByteCursor& items);
    // Bytes `encode` writes, its length field included.
    std::size_t encoded_size() const;
    void encode(ByteAppender out) const;
};
