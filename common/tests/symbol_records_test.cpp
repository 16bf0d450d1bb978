// Symbol items, line items and the debug-items head: exact bytes, round trips, damaged bodies.
#include "object_format/symbol_records.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Encodes one item, pins its bytes, then decodes those same bytes, so a layout mistake made alike
// in both directions still shows.
TEST(SymbolItem, RoundTripsEveryField)
{
    SymbolItem s{.index = 7, .space = 3, .value = 0x00ABCDEF, .type_index = 9, .name = "?X"};
    std::vector<uint8_t> item;
    s.encode(ByteAppender(item));
    // Little-endian: index in two bytes, space in one, value in four, type index in two, then a
    // length byte of 2 before the name.
    EXPECT_EQ(item, (std::vector<uint8_t>{7, 0, 3, 0xEF, 0xCD, 0xAB, 0, 9, 0, 2, '?', 'X'}));
    ByteCursor c(item);
    SymbolItem read = SymbolItem::decode(c, SymbolItem::kFixedLength);
    ASSERT_FALSE(c.failed());
    EXPECT_TRUE(c.at_end());
    EXPECT_EQ(read.index, 7);
    EXPECT_EQ(read.space, 3);
    EXPECT_EQ(read.value, 0x00ABCDEFu);
    EXPECT_EQ(read.type_index, 9);
    EXPECT_EQ(read.name, "?X");
}

// A fixed length that puts the name past the body, or a name length beyond it, must fail.
TEST(SymbolItem, ItemsRunningPastTheBodyFail)
{
    std::vector<uint8_t> item;
    SymbolItem{.name = "NAME"}.encode(ByteAppender(item));
    // The whole item is 14 bytes: 9 fixed, a length byte and four letters. Cutting size minus 5
    // leaves 5 bytes, too few for the fixed part.
    const struct { const char* what; std::size_t fixed; std::size_t cut; } kCases[] = {
        {"fixed part beyond the body", 40, 0},
        {"name cut short", SymbolItem::kFixedLength, 1},
        {"fixed part cut short", SymbolItem::kFixedLength, item.size() - 5},
    };
    for (const auto& k : kCases) {
        SCOPED_TRACE(k.what);
        std::vector<uint8_t> bytes(item.begin(), item.end() - static_cast<std::ptrdiff_t>(k.cut));
        ByteCursor c(bytes);
        // The result is dropped because damage shows in the cursor's state.
        SymbolItem::decode(c, k.fixed);
        EXPECT_TRUE(c.failed());
    }
}

TEST(LineItem, RoundTripsAndHeadReadsBack)
{
    std::vector<uint8_t> body;
    DebugItemsHead{.subtype = 3, .item_fixed = LineItem::kFixedLength}.encode(ByteAppender(body));
    LineItem{.segment_id = 2, .offset = 0x1234, .line = 77}.encode(ByteAppender(body));
    EXPECT_EQ(body, (std::vector<uint8_t>{3, 10, 2, 0, 0x34, 0x12, 0, 0, 77, 0, 0, 0}));
    ByteCursor c(body);
    // The head must be decoded first: it moves the cursor to the item and supplies the item's
    // length of 10.
    DebugItemsHead head = DebugItemsHead::decode(c);
    LineItem read = LineItem::decode(c, head.item_fixed);
    ASSERT_FALSE(c.failed());
    EXPECT_TRUE(c.at_end());
    EXPECT_EQ(read.segment_id, 2);
    EXPECT_EQ(read.offset, 0x1234u);
    EXPECT_EQ(read.line, 77u);
    // Leaves 9 of the item's 10 bytes, so the head still decodes and the line item runs short.
    body.pop_back();
    ByteCursor cut(body);
    DebugItemsHead::decode(cut);
    LineItem::decode(cut, head.item_fixed);
    EXPECT_TRUE(cut.failed());
}

}  // namespace
