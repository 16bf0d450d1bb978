// The bodies of symbol records: public and external definitions (fixed part length 9, then
// items) and debug items (the subtype, the item fixed length, then items). Publics, externals
// and the symbol debug items (locals, publics, segments) share one item layout; line-number
// items have their own. Item decoders start at the item and leave the cursor behind it;
// decoded names view the body.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "object_record.h"

// A segment id (publics, debug symbols) or an external index, the symbol's space, its value,
// its type index, and the name standing `fixed` bytes after the item's start.
struct SymbolItem {
    static constexpr uint8_t kFixedLength = 9;
    static constexpr std::size_t kValueAt = 3;  // where the value stands within the item

    uint16_t index = 0;
    uint8_t space = 0;
    uint32_t value = 0;
    uint16_t type_index = 0;
    std::string_view name;

    static SymbolItem decode(ByteCursor& items, std::size_t fixed);
    void encode(ByteAppender out) const;
};

// A line-number debug item: the segment, the offset in it, the source line.
struct LineItem {
    static constexpr uint8_t kFixedLength = 10;
    static constexpr std::size_t kOffsetAt = 2;  // where the offset stands within the item

    uint16_t segment_id = 0;
    uint32_t offset = 0;
    uint32_t line = 0;

    // The next item starts `fixed` bytes after this one's start.
    static LineItem decode(ByteCursor& items, std::size_t fixed);
    void encode(ByteAppender out) const;
};

// The head of a debug-items record; its items start at body byte 2.
struct DebugItemsHead {
    static constexpr std::size_t kFirstItem = 2;

    uint8_t subtype = 0;
    uint8_t item_fixed = 0;

    static DebugItemsHead decode(ByteCursor& body);
    void encode(ByteAppender out) const;
};

// Public and external definition records: the fixed part length, items from body byte 1.
constexpr std::size_t kSymbolRecordFirstItem = 1;
