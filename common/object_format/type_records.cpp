// Type items.
#include "object_format/type_records.h"

#include <algorithm>

namespace {

// Where a pointer entry keeps the target's type, behind its length, space, size and a 0.
constexpr std::size_t kPointerTargetAt = 4;

// The fixed bytes of each entry by kind, 0 for a kind the format does not define: a pointer's
// entry carries the target's space, size and type; struct and union members a type index and
// an offset; enumeration constants a value; function entries, array elements and typedefs a
// type index; bit fields a type index, the bit offset and the width.
std::size_t member_fixed_length(uint8_t kind)
{
    switch (kind) {
    case TYPE_POINTER: return 6;
    case TYPE_STRUCT:
    case TYPE_UNION:
    case TYPE_BIT_FIELD: return 5;
    case TYPE_ENUM: return 2;
    case TYPE_FUNCTION:
    case TYPE_ARRAY:
    case TYPE_TYPEDEF: return 3;
    default: return 0;
    }
}

std::size_t counted_size(std::string_view name)
{
    return 1 + std::min<std::size_t>(name.size(), 255);
}

}  // namespace

TypeDefHead TypeDefHead::decode(ByteCursor& body)
{
    TypeDefHead head;
    body.skip(1);  // the item length
    std::size_t fixed_at = body.position();
    head.fixed = body.u8();
    head.type_index = body.u16();
    head.second_word = body.u16();
    head.kind = body.u8();
    head.member_count = body.u8();
    body.seek(fixed_at + 1 + head.fixed);
    head.name = body.name_view();
    return head;
}

TypeItem TypeItem::decode(ByteCursor& body)
{
    TypeDefHead head = TypeDefHead::decode(body);
    TypeItem item{.fixed = head.fixed, .type_index = head.type_index,
                  .second_word = head.second_word, .kind = head.kind, .name = head.name,
                  .after_name = {}, .members = {}};
    std::size_t fixed = member_fixed_length(item.kind);
    if (fixed == 0) {
        body.fail();
        return item;
    }
    if (item.kind == TYPE_ENUM)
        item.after_name = body.take(1);
    bool named = has_named_members(item.kind);
    for (unsigned i = 0; i < head.member_count && !body.failed(); ++i) {
        TypeMember member;
        member.fixed = body.take(fixed);
        if (named)
            member.name = body.name_view();
        item.members.push_back(member);
    }
    return item;
}

std::size_t TypeItem::item_length() const
{
    std::size_t length = 1 + 6 + counted_size(name) + after_name.size();
    bool named = has_named_members(kind);
    for (const TypeMember& member : members)
        length += member.fixed.size() + (named ? counted_size(member.name) : 0);
    return length;
}

void TypeItem::encode(ByteAppender out) const
{
    out.u8(static_cast<unsigned>(item_length())).u8(fixed).u16(type_index).u16(second_word);
    out.u8(kind).u8(static_cast<unsigned>(members.size())).name(name).bytes(after_name);
    bool named = has_named_members(kind);
    for (const TypeMember& member : members) {
        out.bytes(member.fixed);
        if (named)
            out.name(member.name);
    }
}

FramedTypeEntry FramedTypeEntry::decode(ByteCursor& entries, uint8_t kind)
{
    FramedTypeEntry entry;
    std::size_t start = entries.position();
    std::size_t fixed = entries.u8();
    if (kind == TYPE_POINTER)
        entries.seek(start + kPointerTargetAt);
    entry.type_word = entries.u16();
    if (TypeItem::has_named_members(kind)) {
        entries.seek(start + fixed + 1);
        std::size_t name_length = entries.u8();
        entries.seek(start + fixed + name_length + 2);
    } else {
        entries.seek(start + fixed + 2);  // the fixed bytes, then the empty name's length byte
    }
    return entry;
}
