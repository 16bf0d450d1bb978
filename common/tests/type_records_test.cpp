// Type items: exact bytes, round trips for each kind with named members, damage.
#include "object_format/type_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

TEST(TypeRecords, EncodeTheirExactBytes)
{
    const Bytes member_fixed = {4, 3, 0, 2, 0};
    TypeItem item{.type_index = 0x1234, .second_word = 4, .kind = 2, .name = "S", .after_name = {},
                  .members = {{member_fixed, "m"}}};
    Bytes body;
    item.encode(ByteAppender(body));
    EXPECT_EQ(body, (Bytes{16, 6, 0x34, 0x12, 4, 0, 2, 1, 1, 'S', 4, 3, 0, 2, 0, 1, 'm'}));
    EXPECT_EQ(item.item_length(), body.size() - 1);
}

TEST(TypeRecords, EveryKindWithNamedMembersDecodesBack)
{
    const Bytes two = {7, 0}, three = {2, 3, 0}, five = {4, 3, 0, 0, 0}, one = {2};
    const struct { uint8_t kind; Bytes after_name; const Bytes* fixed; } kCases[] = {
        {2, {}, &five}, {3, one, &two}, {4, {}, &five}, {5, {}, &three},
    };
    for (const auto& k : kCases) {
        SCOPED_TRACE(int{k.kind});
        std::span<const uint8_t> fixed(*k.fixed);
        TypeItem item{.type_index = 9, .second_word = 2, .kind = k.kind, .name = "T",
                      .after_name = k.after_name, .members = {{fixed, "a"}, {fixed, ""}}};
        Bytes body;
        item.encode(ByteAppender(body));
        ByteCursor c(body);
        TypeItem read = TypeItem::decode(c);
        ASSERT_FALSE(c.failed());
        EXPECT_TRUE(c.at_end());
        EXPECT_EQ(read.type_index, 9);
        EXPECT_EQ(read.second_word, 2);
        EXPECT_EQ(read.name, "T");
        EXPECT_TRUE(std::ranges::equal(read.after_name, k.after_name));
        ASSERT_EQ(read.members.size(), 2u);
        EXPECT_TRUE(std::ranges::equal(read.members[0].fixed, fixed));
        EXPECT_EQ(read.members[0].name, "a");
        EXPECT_EQ(read.members[1].name, "");
        Bytes again;
        read.encode(ByteAppender(again));
        EXPECT_EQ(again, body);
    }
}

TEST(TypeRecords, DamagedOrUnnamedKindsFail)
{
    const struct { const char* what; Bytes body; } kCases[] = {
        {"pointer kind", {9, 6, 1, 0, 2, 0, 1, 1, 0, 5, 0, 2, 0, 1, 0}},
        {"array kind", {6, 6, 1, 0, 0, 0, 6, 1, 0, 2, 1, 0}},
        {"member count past the end", {13, 6, 1, 0, 2, 0, 2, 2, 1, 'S', 4, 1, 0, 0, 0, 1, 'm'}},
        {"member name past the end", {10, 6, 1, 0, 2, 0, 2, 1, 1, 'S', 4, 1, 0, 0, 0, 3, 'm'}},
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

}  // namespace
