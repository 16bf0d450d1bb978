// Segment items and group entries: exact bytes, round trips, damaged bodies.
#include "object_format/segment_records.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks the byte layout of segment items, group entries and the group record head, in both
// directions. Each structure is encoded through a ByteAppender into a vector, compared byte for
// byte and decoded again. Damaged input must be noticed: segment items report it through the
// cursor's failed flag, group entries by returning no value.
TEST(SegmentItem, RoundTripsEveryField)
{
    SegmentItem s{.id = 0x0201, .space = 1, .combine = 2, .alignment = 3, .addressing = 1,
                  .in_page = 4, .flags = 3, .address = 0x00123456, .size = 0x00010002,
                  .placement = 2, .name = "DSEG"};
    std::vector<uint8_t> item;
    s.encode(ByteAppender(item));
    // Multi-byte fields are stored low byte first: the address 0x00123456 becomes 56 34 12 00. The
    // name comes last, behind its count.
    EXPECT_EQ(item, (std::vector<uint8_t>{0x01, 0x02, 1, 2, 3, 1, 4, 3, 0, 0x56, 0x34, 0x12, 0,
                                          0x02, 0, 0x01, 0, 2, 4, 'D', 'S', 'E', 'G'}));
    ByteCursor c(item);
    SegmentItem read = SegmentItem::decode(c, SegmentItem::kFixedLength);
    ASSERT_FALSE(c.failed());
    EXPECT_TRUE(c.at_end());
    EXPECT_EQ(read.id, s.id);
    EXPECT_EQ(read.in_page, s.in_page);
    EXPECT_EQ(read.address, s.address);
    EXPECT_EQ(read.size, s.size);
    EXPECT_EQ(read.placement, s.placement);
    EXPECT_EQ(read.name, "DSEG");
}

TEST(SegmentItem, ANameRunningPastTheBodyFails)
{
    std::vector<uint8_t> item;
    SegmentItem{.name = "CODE"}.encode(ByteAppender(item));
    // The count still promises four characters, but only three are left.
    item.pop_back();
    ByteCursor c(item);
    SegmentItem::decode(c, SegmentItem::kFixedLength);
    EXPECT_TRUE(c.failed());
}

// A group of 3 members named G: length 10, count 3, the name, the ids.
TEST(GroupEntry, EncodesItsLengthCountNameAndMembers)
{
    GroupEntry g{"G", {1, 2, 3}};
    std::vector<uint8_t> entry;
    g.encode(ByteAppender(entry));
    EXPECT_EQ(entry, (std::vector<uint8_t>{0x0A, 0, 3, 0, 1, 'G', 1, 0, 2, 0, 3, 0}));
    // The length field leaves out its own two bytes: 2 for the count, 2 for the name and 6 for the
    // ids make 10, and the whole entry is 12.
    EXPECT_EQ(g.encoded_size(), entry.size());
    ByteCursor length_field(entry);
    EXPECT_EQ(GroupEntry::entry_size(length_field), entry.size());
    std::optional<GroupEntry> read = GroupEntry::decode(entry, GroupRecordHead::kEntryFixedLength);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, "G");
    EXPECT_EQ(read->members, (std::vector<uint16_t>{1, 2, 3}));
}

TEST(GroupEntry, AMemberCountBeyondTheEntryFails)
{
    // A count of 200 would need 400 bytes of ids where the entry holds 6.
    const std::vector<uint8_t> lying = {0x0A, 0, 200, 0, 1, 'G', 1, 0, 2, 0, 3, 0};
    EXPECT_FALSE(GroupEntry::decode(lying, GroupRecordHead::kEntryFixedLength));
}

TEST(GroupRecordHead, RoundTrips)
{
    std::vector<uint8_t> body;
    GroupRecordHead{.count = 0x0102}.encode(ByteAppender(body));
    EXPECT_EQ(body, (std::vector<uint8_t>{3, 4, 2, 1}));
    ByteCursor c(body);
    GroupRecordHead read = GroupRecordHead::decode(c);
    EXPECT_EQ(read.count, 0x0102);
    EXPECT_EQ(read.first_entry(), 4u);
}

}  // namespace
