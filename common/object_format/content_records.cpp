// Content bodies and fixup items.
#include "object_format/content_records.h"

#include <algorithm>

#include "object_format.h"

namespace {

// Writes the low 16 bits of `value` with the low byte first and drops anything above them. The
// caller must supply a span that reaches at least to `at + 1`, since no bound is tested here.
void store_u16(std::span<uint8_t> bytes, std::size_t at, unsigned value)
{
    bytes[at] = static_cast<uint8_t>(value);
    bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

}  // namespace

ContentBody ContentBody::decode(ByteCursor& body)
{
    ContentBody content;
    body.skip(1);  // fixed part length
    content.segment_id = body.u16();
    content.offset = body.u32();
    content.data = body.take(body.remaining());
    return content;
}

void ContentBody::encode(ByteAppender out) const
{
    out.u8(kFixedLength).u16(segment_id).u32(offset).bytes(data);
}

void ContentBody::store_address(std::span<uint8_t> body, uint32_t address)
{
    // An address of 0x123456 becomes the bytes 56 34 12 at body offsets 3, 4 and 5.
    store_u16(body, kOffsetAt, address & 0xFFFF);
    body[kOffsetAt + 2] = static_cast<uint8_t>(address >> 16);
}

FixupEntry FixupEntry::decode(ByteCursor& entries)
{
    FixupEntry entry;
    entry.tag = entries.u8();
    // The end entry is a single tag byte, so reading an operation here would eat the first byte of
    // whatever follows the list.
    if (entry.tag == FIXUP_TAG_END)
        return entry;
    entry.operation = entries.u8();
    if (entry.tag == FIXUP_TAG_OPERAND)
        entry.operand = entries.u32();
    return entry;
}

void FixupEntry::encode(ByteAppender out) const
{
    out.u8(tag);
    if (tag == FIXUP_TAG_END)
        return;
    out.u8(operation);
    if (tag == FIXUP_TAG_OPERAND)
        out.u32(operand);
}

FixupItem FixupItem::decode(ByteCursor& items)
{
    FixupItem item;
    std::size_t start = items.position();
    std::size_t length = items.u16();
    // The length counts its own two bytes, which are already consumed, hence the comparison of
    // `length - 2` with what remains. Testing against the head size first keeps that subtraction
    // from wrapping for a length of 0 or 1.
    if (length < kHeadSize || length - 2 > items.remaining()) {
        items.fail();
        return item;
    }
    item.fixed_length = items.u8();
    item.flags = items.u8();
    items.skip(1);  // reserved
    item.type = items.u8();
    item.bias = items.u8();
    item.patch_position = items.u16();
    item.reference_index = items.u16();
    // The fixed part is counted from behind its own length byte, so 2 + 1 bytes precede it: a
    // fixed length of 8 puts the entries at item byte 11. Capping at `length` gives an oversized
    // fixed part an empty entry list instead of bytes from the next item.
    std::size_t entries_at = std::size_t{item.fixed_length} + 3;
    items.seek(start + std::min(entries_at, length));
    item.entries = items.take(start + length - items.position());
    return item;
}

void FixupItem::encode_head(ByteAppender out) const
{
    out.u16(0).u8(fixed_length).u8(flags).u8(0).u8(type).u8(bias);
    out.u16(patch_position).u16(reference_index);
}

void FixupItem::store_length(std::span<uint8_t> item)
{
    store_u16(item, 0, static_cast<unsigned>(item.size()));
}

void FixupItem::store_patch_position(std::span<uint8_t> item, uint16_t position)
{
    store_u16(item, kPatchPositionAt, position);
}
