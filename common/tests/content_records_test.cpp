// Content bodies and fixup items: exact bytes, round trips, damaged bodies.
#include "object_format/content_records.h"

#include <gtest/gtest.h>

#include <vector>

#include "object_format.h"

namespace {

// std::span has no comparison of its own, so its bytes are copied into a vector that EXPECT_EQ can
// compare and print.
std::vector<uint8_t> bytes_of(std::span<const uint8_t> s) { return {s.begin(), s.end()}; }

TEST(ContentBody, EncodesTheFixedPartAndDecodesItBack)
{
    const uint8_t data[] = {0xAA, 0xBB};
    std::vector<uint8_t> body;
    ContentBody{.segment_id = 0x0102, .offset = 0x11223344, .data = data}.encode(ByteAppender(body));
    // The leading 6 is the size of the fixed part after it: 2 bytes of segment id and 4 of offset.
    // Both are stored lowest byte first, so 0x0102 becomes 02 01. The data has no length of its
    // own and runs to the end of the body.
    EXPECT_EQ(body, (std::vector<uint8_t>{6, 0x02, 0x01, 0x44, 0x33, 0x22, 0x11, 0xAA, 0xBB}));
    ByteCursor c(body);
    ContentBody read = ContentBody::decode(c);
    ASSERT_FALSE(c.failed());
    EXPECT_EQ(read.segment_id, 0x0102);
    EXPECT_EQ(read.offset, 0x11223344u);
    EXPECT_EQ(bytes_of(read.data), (std::vector<uint8_t>{0xAA, 0xBB}));
}

// The linker places an offset within 24 bits and leaves the top byte as the object had it:
// that byte is no part of the address, whichever tool reads it.
TEST(ContentBody, AddressIsTheLow24BitsAndStoringItKeepsTheTopByte)
{
    // The offset fills indexes 3 to 6, with 0x7F as its top byte. Storing 0x012345 changes indexes
    // 3 to 5 to 45 23 01; taken whole, the offset would now read 0x7F012345, from which address()
    // gives 0x012345.
    std::vector<uint8_t> body = {6, 0, 0, 0x00, 0x00, 0x00, 0x7F, 0xEE};
    ContentBody::store_address(body, 0x012345);
    EXPECT_EQ(body, (std::vector<uint8_t>{6, 0, 0, 0x45, 0x23, 0x01, 0x7F, 0xEE}));
    ByteCursor c(body);
    EXPECT_EQ(ContentBody::decode(c).address(), 0x012345u);
}

TEST(ContentBody, ABodyShorterThanTheFixedPartFails)
{
    // The first byte promises 6 bytes and 5 follow. Decoding reports this through the cursor's
    // failed state, so a caller has to check the cursor and not the returned body.
    const std::vector<uint8_t> cut = {6, 0, 0, 1, 2, 3};
    ByteCursor c(cut);
    ContentBody::decode(c);
    EXPECT_TRUE(c.failed());
    // Exactly the fixed part: no data is valid and must not be confused with a cut body.
    const std::vector<uint8_t> empty_data = {6, 0, 0, 1, 2, 3, 4};
    ByteCursor whole(empty_data);
    EXPECT_TRUE(ContentBody::decode(whole).data.empty());
    EXPECT_FALSE(whole.failed());
}

TEST(FixupItem, RoundTripsItsHeadAndEntries)
{
    // The item is built in the order a writer needs: head, entries, then the fields known last.
    // The length comes from the finished item, so store_length must follow the last entry.
    std::vector<uint8_t> item;
    FixupItem head{.flags = FIXUP_FLAG_SEGMENT, .type = FIXUP_WORD, .bias = 2,
                   .patch_position = 0, .reference_index = 3, .entries = {}};
    head.encode_head(ByteAppender(item));
    FixupEntry{FIXUP_TAG_OPERAND, FIXOP_ADD, 0x01020304}.encode(ByteAppender(item));
    FixupEntry{FIXUP_TAG_UNARY, FIXOP_LOW, 0}.encode(ByteAppender(item));
    FixupEntry{}.encode(ByteAppender(item));
    FixupItem::store_length(item);
    FixupItem::store_patch_position(item, 9);
    // The length 20 counts its own 2 bytes: 2 for the length, 9 for the rest of the head (an 8 and
    // the 8 bytes it announces), then entries of 6, 2 and 1 bytes. The operand entry carries 4
    // operand bytes, the unary one none, and the end entry is its tag alone. The patch position 9
    // stored afterwards stands at indexes 7 and 8.
    EXPECT_EQ(item, (std::vector<uint8_t>{20, 0, 8, 1, 0, 12, 2, 9, 0, 3, 0,
                                          5, 1, 4, 3, 2, 1, 1, 8, 0}));

    ByteCursor c(item);
    FixupItem read = FixupItem::decode(c);
    ASSERT_FALSE(c.failed());
    EXPECT_TRUE(c.at_end());
    EXPECT_EQ(read.flags, FIXUP_FLAG_SEGMENT);
    EXPECT_EQ(read.type, FIXUP_WORD);
    EXPECT_EQ(read.bias, 2);
    EXPECT_EQ(read.patch_position, 9);
    EXPECT_EQ(read.reference_index, 3);
    // The entries are left undecoded by FixupItem::decode and include the end entry, so it takes
    // three decodes to reach the end.
    ByteCursor entries(read.entries);
    FixupEntry add = FixupEntry::decode(entries);
    EXPECT_EQ(add.operation, FIXOP_ADD);
    EXPECT_EQ(add.operand, 0x01020304u);
    EXPECT_EQ(FixupEntry::decode(entries).operation, FIXOP_LOW);
    EXPECT_EQ(FixupEntry::decode(entries).tag, FIXUP_TAG_END);
    EXPECT_TRUE(entries.at_end());
}

// A length field is outside input: shorter than the head, or longer than the record, it must
// not make the reader take bytes that are not the item's.
TEST(FixupItem, ALyingLengthFails)
{
    // The head takes 11 bytes. The first two items have 12 bytes each: a length of 10 cuts into
    // the head although its bytes are there, and 13 asks for one byte too many. The last has one
    // byte of the two-byte length field.
    const struct { const char* what; std::vector<uint8_t> bytes; } kCases[] = {
        {"shorter than the head", {10, 0, 8, 0, 0, 3, 0, 7, 0, 0, 0, 0}},
        {"past the record", {13, 0, 8, 0, 0, 3, 0, 7, 0, 0, 0, 0}},
        {"no length at all", {12}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        ByteCursor cursor(c.bytes);
        FixupItem::decode(cursor);
        EXPECT_TRUE(cursor.failed());
    }
}

TEST(FixupEntry, AnOperandCutShortFails)
{
    // An operand entry needs 6 bytes: tag, operation and 4 operand bytes, of which 2 are here.
    const std::vector<uint8_t> cut = {FIXUP_TAG_OPERAND, FIXOP_ADD, 1, 2};
    ByteCursor c(cut);
    FixupEntry::decode(c);
    EXPECT_TRUE(c.failed());
}

}  // namespace
