// Type items.
#include "object_format/type_records.h"

#include <algorithm>

namespace {

// The bytes before each member's name, by kind: struct and union members carry a type index
// and an offset, enumeration constants a value, function entries a type index.
std::size_t member_fixed_length(uint8_t kind)
{
    switch (kind) {
    case 3:
        return 2;
    case 5:
        return 3;
    default:  // kinds 2 and 4
        return 5;
    }
}

std::size_t counted_size(std::string_view name)
{
    return 1 + std::min<std::size_t>(name.size(), 255);
}

}  // namespace

TypeItem TypeItem::decode(ByteCursor& body)
{
    TypeItem item;
    body.skip(1);  // the item length
    std::size_t fixed_at = body.position();
    item.fixed = body.u8();
    item.type_index = body.u16();
    item.second_word = body.u16();
    item.kind = body.u8();
    unsigned count = body.u8();
    body.seek(fixed_at + 1 + item.fixed);
    item.name = body.name_view();
    if (!has_named_members(item.kind)) {
        body.fail();
        return item;
    }
    if (item.kind == 3)
        item.after_name = body.take(1);
    for (unsigned i = 0; i < count && !body.failed(); ++i) {
        TypeMember member;
        member.fixed = body.take(member_fixed_length(item.kind));
        member.name = body.name_view();
        item.members.push_back(member);
    }
    return item;
}

std::size_t TypeItem::item_length() const
{
    std::size_t length = 1 + 6 + counted_size(name) + after_name.size();
    for (const TypeMember& member : members)
        length += member.fixed.size() + counted_size(member.name);
    return length;
}

void TypeItem::encode(ByteAppender out) const
{
    out.u8(static_cast<unsigned>(item_length())).u8(fixed).u16(type_index).u16(second_word);
    out.u8(kind).u8(static_cast<unsigned>(members.size())).name(name).bytes(after_name);
    for (const TypeMember& member : members)
        out.bytes(member.fixed).name(member.name);
}
