// The body of a type record: one type item. Its first byte is the item length (the bytes after
// it), then the fixed part length (6), the type index, the kind's word (a size or a dimension),
// the kind, the member count and the name; an enumeration has one more byte (its entries'
// fixed length), then the members follow. Structs, unions, enumerations and functions give
// each member fixed bytes and a counted name; the decoder reads those kinds, whose names a
// reader may want, and views the body.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "object_record.h"

// One member entry: its fixed bytes (the entry's own fixed length first), then its name.
struct TypeMember {
    std::span<const uint8_t> fixed;
    std::string_view name;
};

struct TypeItem {
    static constexpr uint8_t kFixedLength = 6;

    uint8_t fixed = kFixedLength;
    uint16_t type_index = 0;
    uint16_t second_word = 0;
    uint8_t kind = 1;
    std::string_view name;
    std::span<const uint8_t> after_name;  // the enumeration's byte; empty for other kinds
    std::vector<TypeMember> members;      // their number is the member count

    // Whether members of `kind` carry names: structs (2), enumerations (3), unions (4) and
    // functions (5).
    static bool has_named_members(uint8_t kind) { return kind >= 2 && kind <= 5; }

    // The item at the start of the body; the item length byte is not checked, the encoder
    // makes it anew. A kind without named members, or an item cut short, leaves the cursor
    // failed.
    static TypeItem decode(ByteCursor& body);
    // The bytes after the item length byte, as `encode` writes them.
    std::size_t item_length() const;
    // The caller keeps `item_length()` within 255.
    void encode(ByteAppender out) const;
};
