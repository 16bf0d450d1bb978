// Library positions, the library header body and the dictionary's head and entries.
#include "object_format/library_records.h"

#include <cassert>

namespace {

// Reads public names up to the end of `entry`; false at a name of length 0 or one cut short.
bool read_public_names(ByteCursor& entry, std::vector<std::string_view>& publics)
{
    // Names found before a bad one stay in `publics`, so the caller can still use them after a
    // false result. An entry with no public names at all is valid and gives true.
    while (!entry.at_end()) {
        std::string_view name = entry.name_view();
        if (entry.failed() || name.empty())
            return false;
        publics.push_back(name);
    }
    return true;
}

}  // namespace

LibraryPosition to_library_position(uint32_t position)
{
    // The block number is stored in 16 bits, so a larger position would lose its high bits in the
    // cast below.
    assert(position <= kMaxLibraryPosition);
    // Position 1000 becomes block 7 (7 × 128 = 896) and offset 104.
    return {static_cast<uint16_t>(position / kLibraryBlockSize),
            static_cast<uint16_t>(position % kLibraryBlockSize)};
}

uint32_t from_library_position(LibraryPosition stored)
{
    // The offset may be 128 or more: block 1 with offset 200 gives 328, the same position as block
    // 2 with offset 72. Even the largest pair fits easily in 32 bits.
    return uint32_t(stored.block) * kLibraryBlockSize + stored.offset;
}

LibraryHeader LibraryHeader::decode(ByteCursor& body)
{
    LibraryHeader header;
    body.skip(1);
    header.module_count = body.u16();
    uint16_t block = body.u16();
    uint16_t offset = body.u16();
    header.dictionary_position = from_library_position({block, offset});
    return header;
}

void LibraryHeader::encode(ByteAppender out) const
{
    LibraryPosition at = to_library_position(dictionary_position);
    out.u8(kFixedLength).u16(module_count).u16(at.block).u16(at.offset);
}

DictionaryHead DictionaryHead::decode(ByteCursor& body)
{
    DictionaryHead head;
    head.fixed = body.u8();
    head.entry_fixed = body.u8();
    head.count = body.u8();
    return head;
}

void DictionaryHead::encode(ByteAppender out) const
{
    out.u8(fixed).u8(entry_fixed).u8(count);
}

std::size_t LibraryDictionaryEntry::encoded_size() const
{
    // The entry's fixed length of 8 is where the module name's length byte stands, so 9 bytes come
    // before the name's characters. Module "ABC" with the single public "XY" takes 9 + 3 + 1 + 2 =
    // 15 bytes, and `encode` stores 13 as the length.
    std::size_t size = 2 + DictionaryHead::kEntryFixedLength - 1 + module_name.size();
    for (const std::string& name : publics)
        size += 1 + name.size();
    return size;
}

void LibraryDictionaryEntry::encode(ByteAppender out) const
{
    assert(module_name.size() <= 255);
    LibraryPosition at = to_library_position(position);
    out.u16(static_cast<unsigned>(encoded_size() - 2));
    out.u16(at.block).u16(at.offset).u16(static_cast<unsigned>(publics.size()));
    out.name(module_name);
    for (const std::string& name : publics)
        out.name(name);
}

void DictionaryEntryView::decode(ByteCursor& entries, std::size_t entry_fixed,
                                 DictionaryEntryView& out)
{
    std::size_t start = entries.position();
    std::size_t length = entries.u16();
    // Going back to the start lets the entry's own cursor cover the length field too, so
    // `entry_fixed` can be used directly as a position within the entry.
    entries.seek(start);
    ByteCursor entry(entries.take(length + 2));  // the length field counts the bytes after it
    entry.skip(2);
    uint16_t block = entry.u16();
    uint16_t offset = entry.u16();
    out.public_count = entry.u16();
    entry.seek(entry_fixed);
    out.module_name = entry.name_view();
    // Either cursor may have failed: the outer one when the entry runs past the record, the inner
    // one when the name runs past the entry. The inner failure has to be passed on, because the
    // caller sees only `entries`. On this path `position`, `publics` and `names_fit` still hold
    // the previous entry's values.
    if (entries.failed() || entry.failed()) {
        entries.fail();
        return;
    }
    out.position = from_library_position({block, offset});
    out.publics.clear();
    // Bad public names only clear `names_fit`. The outer cursor already stands behind the entry,
    // so a walk can go on to the next one.
    out.names_fit = read_public_names(entry, out.publics);
}
