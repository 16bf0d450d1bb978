// Symbol items, line-number items and the debug-items head.
#include "object_format/symbol_records.h"

// Converts symbol items, line items and the debug-items head to and from bytes. Item decoders note
// the item's start and seek by the record's declared fixed length, so extra fixed bytes are
// skipped.
SymbolItem SymbolItem::decode(ByteCursor& items, std::size_t fixed)
{
    std::size_t start = items.position();
    SymbolItem s;
    s.index = items.u16();
    s.space = items.u8();
    s.value = items.u32();
    s.type_index = items.u16();
    items.seek(start + fixed);
    s.name = items.name_view();
    return s;
}

void SymbolItem::encode(ByteAppender out) const
{
    out.u16(index).u8(space).u32(value).u16(type_index).name(name);
}

LineItem LineItem::decode(ByteCursor& items, std::size_t fixed)
{
    std::size_t start = items.position();
    LineItem item;
    item.segment_id = items.u16();
    item.offset = items.u32();
    item.line = items.u32();
    // There is no name to read, so this seek alone puts the cursor on the next item; with the
    // usual 10 it is already there.
    items.seek(start + fixed);
    return item;
}

void LineItem::encode(ByteAppender out) const
{
    out.u16(segment_id).u32(offset).u32(line);
}

DebugItemsHead DebugItemsHead::decode(ByteCursor& body)
{
    DebugItemsHead head;
    head.subtype = body.u8();
    head.item_fixed = body.u8();
    return head;
}

void DebugItemsHead::encode(ByteAppender out) const
{
    out.u8(subtype).u8(item_fixed);
}
