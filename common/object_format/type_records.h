// The body of a type record: one type item. Its first byte is the item length (the bytes after
// it), then the fixed part length (6), the type index, the kind's word (a size or a dimension),
// the kind, the member count and the name; an enumeration has one more byte (its entries'
// fixed length), then the members follow. Each kind gives its entries fixed bytes of its own
// layout (a pointer its target's space, size and type; an aggregate member its type and
// offset; a function its return and parameter types; an array or a typedef the type it is
// made of; a bit field its base type, offset and width); structs, unions, enumerations and
// functions follow each entry's fixed bytes with a counted name. The decoders view the body.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "object_format.h"
#include "object_record.h"

// The part of an item that every kind has: the fixed part and the name.
struct TypeDefHead {
    static constexpr uint8_t kFixedLength = 6;

    uint8_t fixed = kFixedLength;
    uint16_t type_index = 0;
    uint16_t second_word = 0;
    uint8_t kind = TYPE_POINTER;
    uint8_t member_count = 0;
    std::string_view name;

    // Reads from the item length byte, which is not checked, through the name, which stands
    // `fixed` bytes behind the fixed part length; the cursor is left where the entries begin
    // (an enumeration's: at its extra byte). An item cut short leaves the cursor failed.
    static TypeDefHead decode(ByteCursor& body);
};

// One member entry: its fixed bytes (the entry's own fixed length first, except for an
// enumeration's constants), then its name for the kinds with named members.
struct TypeMember {
    std::span<const uint8_t> fixed;
    std::string_view name;
};

struct TypeItem {
    static constexpr uint8_t kFixedLength = TypeDefHead::kFixedLength;

    uint8_t fixed = kFixedLength;
    uint16_t type_index = 0;
    uint16_t second_word = 0;
    uint8_t kind = TYPE_POINTER;
    std::string_view name;
    std::span<const uint8_t> after_name;  // the enumeration's byte; empty for other kinds
    std::vector<TypeMember> members;      // their number is the member count

    // Whether members of `kind` carry names: structs, enumerations, unions and functions.
    static bool has_named_members(uint8_t kind)
    {
        return kind >= TYPE_STRUCT && kind <= TYPE_FUNCTION;
    }

    // The item at the start of the body, of any kind; the item length byte is not checked,
    // the encoder makes it anew. A kind the format does not define, or an item cut short,
    // leaves the cursor failed.
    static TypeItem decode(ByteCursor& body);
    // The bytes after the item length byte, as `encode` writes them.
    std::size_t item_length() const;
    // The caller keeps `item_length()` within 255.
    void encode(ByteAppender out) const;
};

// An entry taken by its framing alone, as the ASCII form of an absolute file lists a type's
// entries: the entry's first byte counts the fixed bytes after it, then comes a counted name.
// The type word stands at entry bytes 4-5 for a pointer and at bytes 1-2 for the other kinds;
// an entry of a kind without named members (a pointer's, an array's) is taken to end in an
// empty name, whose length byte is passed over unread. An enumeration's constants have no length byte of their own, so from its
// second constant on the walk reads other bytes in their place; the listing shows them as
// they come.
struct FramedTypeEntry {
    uint16_t type_word = 0;

    // Reads the entry of an item of `kind` at the cursor and leaves the cursor at the next
    // one; an entry running past the body leaves the cursor failed.
    static FramedTypeEntry decode(ByteCursor& entries, uint8_t kind);
};
