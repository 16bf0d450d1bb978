// The linker record's lists taken from the linker option set.
#include "link_lists.h"

#include <gtest/gtest.h>

namespace {

// Turns ranges into plain pairs in the order given, which EXPECT_EQ can compare and print.
std::vector<std::pair<uint32_t, uint32_t>> pairs(const std::vector<CNote>& ranges)
{
    std::vector<std::pair<uint32_t, uint32_t>> result;
    for (const CNote& range : ranges)
        result.emplace_back(range.GetStart(), range.GetEnd());
    return result;
}

// The linker takes its ranges as ascending and apart; the maps keep them as entered.
TEST(LinkLists, RangesGoOutSortedMergedAndTurnedRound)
{
    using Pairs = std::vector<std::pair<uint32_t, uint32_t>>;
    // Ranges merge when they share an address: 0x0000-0x1000 and 0x1000-0x1FFF become one, but
    // 0x0FFF and 0x1000 are neighbours and stay two. A contained range must not shorten the outer
    // one, so the end stays 0xFFFF, not 0x10FF. The last row ends at 0xFFFFFFFF, where adding 1 in
    // 32 bits would wrap to 0.
    const struct {
        const char* name;
        std::vector<CNote> ranges;
        Pairs expected;
    } kCases[] = {
        {"empty", {}, {}},
        {"sorted", {{0x2000, 0x2FFF}, {0x0000, 0x0FFF}}, {{0x0000, 0x0FFF}, {0x2000, 0x2FFF}}},
        {"reversed ends", {{0x1FFF, 0x1000}}, {{0x1000, 0x1FFF}}},
        {"overlap", {{0x0000, 0x1800}, {0x1000, 0x2FFF}}, {{0x0000, 0x2FFF}}},
        {"contained", {{0x0000, 0xFFFF}, {0x1000, 0x10FF}}, {{0x0000, 0xFFFF}}},
        {"touching end", {{0x0000, 0x1000}, {0x1000, 0x1FFF}}, {{0x0000, 0x1FFF}}},
        {"adjacent stay apart", {{0x0000, 0x0FFF}, {0x1000, 0x1FFF}},
         {{0x0000, 0x0FFF}, {0x1000, 0x1FFF}}},
        {"top of space", {{0xFFFFFFFF, 0xFFFF0000}, {0x10, 0x20}},
         {{0x10, 0x20}, {0xFFFF0000, 0xFFFFFFFF}}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pairs(ordered_ranges(c.ranges)), c.expected);
    }
}

TEST(LinkLists, RangeListIsNullForAnEmptyMap)
{
    // The lists are reached through bare pointers, so the storage handed to the call is kept alive
    // until the last check.
    LinkListStorage storage;
    EXPECT_EQ(range_list(CCodeMap(), storage), nullptr);
    CCodeMap map;
    map.Add({0x100, 0x1FF});
    // The lower range is added second and still comes out first. It ends at 0x0FF, next to 0x100,
    // so the two remain separate nodes.
    map.Add({0x000, 0x0FF});
    const RangeListNode* first = range_list(map, storage);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->start, 0x000u);
    ASSERT_NE(first->next, nullptr);
    EXPECT_EQ(first->next->start, 0x100u);
    EXPECT_EQ(first->next->next, nullptr);
}

// One line per location, one entry per line; a location without a range has no address, and
// no entry has a bit offset.
TEST(LinkLists, PlacementHasOneLinePerLocation)
{
    // An entry is a name, a start and an end. An end of 0 with a start of 0x1000 still gives
    // address 0x1000, while 0 for both means no range and gives 0xFFFFFFFF. "LOW" also starts at
    // 0, but its end of 0x00FF makes that a real address.
    CSegAddrList locations;
    locations.Add({"?CODE", 0x1000, 0});
    locations.Add({"MYSEG", 0x2000, 0x2FFF});
    locations.Add({"OTHER", 0, 0});
    locations.Add({"LOW", 0, 0x00FF});
    LinkListStorage storage;
    const PlacementLine* line = placement_list(locations, storage);

    const struct {
        const char* name;
        uint32_t address;
    } kExpected[] = {{"?CODE", 0x1000}, {"MYSEG", 0x2000}, {"OTHER", 0xFFFFFFFF}, {"LOW", 0}};
    for (const auto& e : kExpected) {
        SCOPED_TRACE(e.name);
        // Asserted rather than expected, because the next lines dereference these pointers.
        ASSERT_NE(line, nullptr);
        ASSERT_NE(line->first, nullptr);
        EXPECT_STREQ(line->first->segmentName, e.name);
        EXPECT_EQ(line->first->address, e.address);
        EXPECT_EQ(line->first->bitOffset, 0xFFFF);
        EXPECT_EQ(line->first->next, nullptr);
        // The lines are chained by their own next, apart from the chain of entries inside a line;
        // after the fourth step the pointer must be null.
        line = line->next;
    }
    EXPECT_EQ(line, nullptr);
    EXPECT_EQ(placement_list(CSegAddrList(), storage), nullptr);
}

// PAGEZERO is 1 when either zero-page keyword was given: SEGZERO is a zero-page request too.
TEST(LinkLists, AttributeNodesCarryTheEntries)
{
    CAttrList attributes;
    CAttr stack;
    stack.Name = "?STACK";
    stack.Alignment = CAttr::WORD;
    stack.Position = CAttr::STACK;
    // Presence says which values were given, and the node repeats that in its own field: alignment
    // and position together come out as 0x11.
    stack.Presence = CAttr::kAlignmentGiven | CAttr::kPositionGiven;
    attributes.Add(stack);
    CAttr seg_zero;
    seg_zero.Name = "MYDATA";
    seg_zero.InPage = CAttr::INPAGE;
    seg_zero.ZeroPageKind = CAttr::SEGZERO;
    seg_zero.Address = 0x100;
    // These three bits come out as 0x0E. The zero-page bit is 0x04, as the third entry shows,
    // which leaves 0x0A for the other two.
    seg_zero.Presence = CAttr::kInPageGiven | CAttr::kZeroPageGiven | CAttr::kAddressGiven;
    attributes.Add(seg_zero);
    CAttr page_zero;
    page_zero.Name = "ZP";
    page_zero.ZeroPageKind = CAttr::PAGEZERO;
    page_zero.Presence = CAttr::kZeroPageGiven;
    attributes.Add(page_zero);

    LinkListStorage storage;
    const AttributeListNode* node = attribute_list(attributes, storage);
    ASSERT_NE(node, nullptr);
    EXPECT_STREQ(node->segmentName, "?STACK");
    EXPECT_EQ(node->alignment, 2u);
    EXPECT_EQ(node->placement, 3u);
    EXPECT_EQ(node->pageZero, 0u);
    EXPECT_EQ(node->given, 0x11u);
    // The nodes follow the order in which the attributes were added; unlike ranges, they are not
    // sorted.
    node = node->next;
    ASSERT_NE(node, nullptr);
    EXPECT_STREQ(node->segmentName, "MYDATA");
    EXPECT_EQ(node->inPage, 2u);
    EXPECT_EQ(node->pageZero, 1u);
    EXPECT_EQ(node->address, 0x100u);
    EXPECT_EQ(node->given, 0x0Eu);
    node = node->next;
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->pageZero, 1u);
    EXPECT_EQ(node->given, 0x04u);
    EXPECT_EQ(node->next, nullptr);
    EXPECT_EQ(attribute_list(CAttrList(), storage), nullptr);
}

}  // namespace
