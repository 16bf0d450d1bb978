// Segment items and group entries.
#include "object_format/segment_records.h"

#include <algorithm>

// Converts segment items and group definitions between record bytes and structs. Segment items are
// read straight from a shared cursor, with the name found `fixed` bytes after the item's start, so
// a longer fixed part is stepped over. Group entries take two steps: `entry_size` gives the extent
// from the length field, then `decode` works on just those bytes.
SegmentItem SegmentItem::decode(ByteCursor& items, std::size_t fixed)
{
    std::size_t start = items.position();
    SegmentItem s;
    s.id = items.u16();
    s.space = items.u8();
    s.combine = items.u8();
    s.alignment = items.u8();
    s.addressing = items.u8();
    s.in_page = items.u8();
    s.flags = items.u8();
    items.skip(1);  // reserved
    s.address = items.u32();
    s.size = items.u32();
    s.placement = items.u8();
    items.seek(start + fixed);
    s.name = items.name_view();
    return s;
}

void SegmentItem::encode(ByteAppender out) const
{
    out.u16(id).u8(space).u8(combine).u8(alignment).u8(addressing).u8(in_page).u8(flags).u8(0);
    out.u32(address).u32(size).u8(placement).name(name);
}

GroupRecordHead GroupRecordHead::decode(ByteCursor& body)
{
    GroupRecordHead head;
    head.fixed = body.u8();
    head.entry_fixed = body.u8();
    head.count = body.u16();
    return head;
}

void GroupRecordHead::encode(ByteAppender out) const
{
    out.u8(fixed).u8(entry_fixed).u16(count);
}

std::size_t GroupEntry::entry_size(ByteCursor& items)
{
    // This moves the cursor past the length field, so the caller needs the earlier position to cut
    // out the whole entry: a stored 13 means 15 bytes.
    return std::size_t{items.u16()} + 2;
}

std::optional<GroupEntry> GroupEntry::decode(std::span<const uint8_t> entry, std::size_t name_at)
{
    ByteCursor c(entry);
    c.seek(2);
    uint16_t count = c.u16();
    c.seek(name_at);
    GroupEntry group{c.name_view(), {}};
    // Room is reserved only when the remaining bytes can hold that many two-byte ids; a count too
    // large for the entry reserves nothing and fails in the loop.
    group.members.reserve(count <= c.remaining() / 2 ? count : 0);
    for (unsigned i = 0; i < count && !c.failed(); ++i)
        group.members.push_back(c.u16());
    if (c.failed())
        return std::nullopt;
    return group;
}

std::size_t GroupEntry::encoded_size() const
{
    // Length field, member count, the name's length byte, the name and two bytes per member: a
    // 4-character name with 3 members takes 15 bytes.
    return 2 + 2 + 1 + std::min<std::size_t>(name.size(), 255) + 2 * members.size();
}

void GroupEntry::encode(ByteAppender out) const
{
    out.u16(static_cast<unsigned>(encoded_size() - 2));
    out.u16(static_cast<unsigned>(members.size())).name(name);
    for (uint16_t id : members)
        out.u16(id);
}
