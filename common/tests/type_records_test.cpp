// Type items: exact bytes, round trips for every kind, damage, and the walk by entry framing.
#include "object_format/type_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

TEST(TypeRecords, EncodeTheirExactBytes)
{
    const Bytes member_fixed = {4, 3, 0, 2, 0};
    TypeItem item{.type_index = 0x1234, .second_word = 4, .kind = TYPE_STRUCT, .name = "S",
                  .after_name = {}, .members = {{member_fixed, "m"}}};
    Bytes body;
    item.encode(ByteAppender(body));
    EXPECT_EQ(body, (Bytes{16, 6, 0x34, 0x12, 4, 0, 2, 1, 1, 'S', 4, 3, 0, 2, 0, 1, 'm'}));
    EXPECT_EQ(item.item_length(), body.size() - 1);
}

TEST(TypeRecords, KindsWithoutNamedMembersHaveNoNameAfterTheirEntries)
{
    // A pointer as the compiler writes it: its entry ends the item, with no name byte after it.
    const Bytes entry = {5, 1, 2, 0, 0x21, 0};
    TypeItem item{.type_index = 0xFFF9, .second_word = 2, .kind = TYPE_POINTER, .name = {},
                  .after_name = {}, .members = {{entry, "ignored"}}};
    Bytes body;
    item.encode(ByteAppender(body));
    EXPECT_EQ(body, (Bytes{14, 6, 0xF9, 0xFF, 2, 0, 1, 1, 0, 5, 1, 2, 0, 0x21, 0}));
    EXPECT_EQ(item.item_length(), body.size() - 1);
}

TEST(TypeRecords, EveryKindDecodesBack)
{
    const Bytes pointer = {5, 1, 2, 0, 3, 0}, member = {4, 3, 0, 0, 0}, constant = {7, 0},
                index = {2, 3, 0}, bits = {4, 4, 0, 3, 5}, one = {2};
    const struct { uint8_t kind; Bytes after_name; const Bytes* fixed; bool named; } kCases[] = {
        {TYPE_POINTER, {}, &pointer, false}, {TYPE_STRUCT, {}, &member, true},
        {TYPE_ENUM, one, &constant, true},   {TYPE_UNION, {}, &member, true},
        {TYPE_FUNCTION, {}, &index, true},   {TYPE_ARRAY, {}, &index, false},
        {TYPE_TYPEDEF, {}, &index, false},   {TYPE_BIT_FIELD, {}, &bits, false},
    };
    for (const auto& k : kCases) {
        SCOPED_TRACE(int{k.kind});
        std::span<const uint8_t> fixed(*k.fixed);
        TypeItem item{.type_index = 9, .second_word = 2, .kind = k.kind, .name = "T",
                      .after_name = k.after_name,
                      .members = {{fixed, k.named ? "a" : ""}, {fixed, ""}}};
        Bytes body;
        item.encode(ByteAppender(body));
        ByteCursor c(body);
        TypeItem read = TypeItem::decode(c);
        ASSERT_FALSE(c.failed());
        EXPECT_TRUE(c.at_end());
        EXPECT_EQ(read.type_index, 9);
        EXPECT_EQ(read.second_word, 2);
        EXPECT_EQ(read.kind, k.kind);
        EXPECT_EQ(read.name, "T");
        EXPECT_TRUE(std::ranges::equal(read.after_name, k.after_name));
        ASSERT_EQ(read.members.size(), 2u);
        EXPECT_TRUE(std::ranges::equal(read.members[0].fixed, fixed));
        EXPECT_EQ(read.members[0].name, k.named ? "a" : "");
        EXPECT_EQ(read.members[1].name, "");
        Bytes again;
        read.encode(ByteAppender(again));
        EXPECT_EQ(again, body);
    }
}

TEST(TypeRecords, DamagedItemsAndUndefinedKindsFail)
{
    const struct { const char* what; Bytes body; } kCases[] = {
        {"kind 0", {7, 6, 1, 0, 2, 0, 0, 0, 0}},
        {"kind 9", {7, 6, 1, 0, 2, 0, 9, 0, 0}},
        {"member count past the end", {13, 6, 1, 0, 2, 0, 2, 2, 1, 'S', 4, 1, 0, 0, 0, 1, 'm'}},
        {"member name past the end", {10, 6, 1, 0, 2, 0, 2, 1, 1, 'S', 4, 1, 0, 0, 0, 3, 'm'}},
        {"pointer entry cut short", {12, 6, 1, 0, 2, 0, 1, 1, 0, 5, 1, 2, 0, 3}},
        {"name past the end", {7, 6, 1, 0, 2, 0, 2, 0, 5, 'S'}},
        {"enumeration without its byte", {7, 6, 1, 0, 1, 0, 3, 0, 1, 'E'}},
        {"head cut short", {3, 6, 1, 0}},
    };
    for (const auto& k : kCases) {
        SCOPED_TRACE(k.what);
        ByteCursor c(k.body);
        TypeItem::decode(c);
        EXPECT_TRUE(c.failed());
    }
}

TEST(TypeRecords, HeadStopsWhereTheEntriesBegin)
{
    // A fixed part of 8 puts the name two bytes further than the usual 6.
    const Bytes body = {12, 8, 0x34, 0x12, 0x78, 0x56, 3, 2, 0xAA, 0xBB, 1, 'E', 2, 7, 0};
    ByteCursor c(body);
    TypeDefHead head = TypeDefHead::decode(c);
    ASSERT_FALSE(c.failed());
    EXPECT_EQ(head.fixed, 8);
    EXPECT_EQ(head.type_index, 0x1234);
    EXPECT_EQ(head.second_word, 0x5678);
    EXPECT_EQ(head.kind, TYPE_ENUM);
    EXPECT_EQ(head.member_count, 2);
    EXPECT_EQ(head.name, "E");
    EXPECT_EQ(c.position(), 12u);
}

// The type words a walk by entry framing finds from the first entry to the end of `entries`.
std::vector<uint16_t> framed_type_words(const Bytes& entries, uint8_t kind)
{
    std::vector<uint16_t> words;
    ByteCursor c(entries);
    while (c.position() < entries.size()) {
        FramedTypeEntry entry = FramedTypeEntry::decode(c, kind);
        if (c.failed())
            break;
        words.push_back(entry.type_word);
    }
    return words;
}

TEST(TypeRecords, FramedWalkTakesEachEntryByItsLengthByte)
{
    const struct { const char* what; uint8_t kind; Bytes entries; std::vector<uint16_t> words; }
        kCases[] = {
            {"struct members", TYPE_STRUCT,
             {4, 3, 0, 0, 0, 1, 'a', 4, 1, 0, 2, 0, 2, 'b', 'c'}, {3, 1}},
            {"function entries", TYPE_FUNCTION, {2, 8, 0, 1, 'f', 2, 0xFE, 0xFF, 0}, {8, 0xFFFE}},
            // Pointer entries keep the type at bytes 4-5 and are followed by a name byte.
            {"pointer entries", TYPE_POINTER,
             {4, 0, 0, 0, 0x31, 0, 4, 0, 0, 0, 0x32, 0}, {0x31, 0x32}},
            {"array entries", TYPE_ARRAY, {2, 5, 0, 0, 2, 6, 0, 0}, {5, 6}},
            // Without the name byte the entry runs past the body and gives nothing.
            {"pointer as the compiler writes it", TYPE_POINTER, {5, 1, 2, 0, 0x21, 0}, {}},
            // The enumeration's byte frames the first constant; the second constant's value
            // then stands where a length byte is expected, and the walk reads on from there.
            {"enumeration constants", TYPE_ENUM, {2, 0, 0, 1, 'A', 1, 0, 1, 'B'}, {0, 0x0100}},
            {"enumeration whose misread entry runs past the end", TYPE_ENUM,
             {2, 0, 0, 1, 'A', 0x2C, 0x01, 1, 'B'}, {0}},
        };
    for (const auto& k : kCases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(framed_type_words(k.entries, k.kind), k.words);
    }
}

}  // namespace
