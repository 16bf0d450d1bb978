// The bodies of content and fixup records. A content body is its fixed part length (6), the
// segment id, the 32-bit offset within the segment and the data; in an absolute file the
// linker has placed the offset, and only its low 24 bits are the address (it rewrites bytes
// 3 to 5 and leaves the top byte as the object had it). A fixup record holds items back to
// back, each carrying its own length, its head and a list of expression entries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "object_record.h"

struct ContentBody {
    static constexpr uint8_t kFixedLength = 6;
    static constexpr std::size_t kDataStart = 7;    // body offset of the first data byte
    static constexpr std::size_t kOffsetAt = 3;

    uint16_t segment_id = 0;
    uint32_t offset = 0;
    std::span<const uint8_t> data;  // views the body

    // The absolute address of the data in a located content.
    uint32_t address() const { return offset & 0xFFFFFF; }

    // A body too short for the fixed part leaves the cursor failed.
    static ContentBody decode(ByteCursor& body);
    void encode(ByteAppender out) const;
    // Stores the 24-bit `address` into the body of a content record in place.
    static void store_address(std::span<uint8_t> body, uint32_t address);
};

// One entry of a fixup's expression list: the end, a step without operand, or a step with one.
struct FixupEntry {
    uint8_t tag = 0;
    uint8_t operation = 0;
    uint32_t operand = 0;

    // Reads the tag; unless it ends the list, the operation; with the operand tag, the
    // operand. An entry cut short leaves the cursor failed.
    static FixupEntry decode(ByteCursor& entries);
    void encode(ByteAppender out) const;
};

struct FixupItem {
    static constexpr uint8_t kFixedLength = 8;
    static constexpr std::size_t kHeadSize = 11;          // length field and fixed part
    static constexpr std::size_t kPatchPositionAt = 7;

    uint8_t fixed_length = kFixedLength;
    uint8_t flags = 0;
    uint8_t type = 0;
    uint8_t bias = 0;              // non-zero: a relative word displacement with this bias
    uint16_t patch_position = 0;   // of the first patched byte within the content body
    uint16_t reference_index = 0;
    std::span<const uint8_t> entries;  // from item byte fixed_length + 3 to the item's end

    // The item at the cursor, as long as its length field says; a length shorter than the
    // head or longer than what remains leaves the cursor failed.
    static FixupItem decode(ByteCursor& items);
    // The head with a length of 0; the caller appends the entries and then stores the length.
    void encode_head(ByteAppender out) const;
    // Fills in the length field and the patch position of an item built in place.
    static void store_length(std::span<uint8_t> item);
    static void store_patch_position(std::span<uint8_t> item, uint16_t position);
};
