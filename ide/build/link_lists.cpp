// Building the linker record's lists.
#include "link_lists.h"

#include <algorithm>

namespace {

// Turns option-set collections into the linked lists of the linker record. Address ranges are
// first put in order and merged; locations and attributes keep their order. Each builder fills
// nodes held by the storage and appends them to a local chain, whose head it returns, so the nodes
// outlive the chain object.
constexpr uint32_t kNoAddress = 0xFFFFFFFF;
constexpr uint16_t kNoBitOffset = 0xFFFF;
constexpr uint32_t kPresenceBits = 0x1F;

}  // namespace

std::vector<CNote> ordered_ranges(const std::vector<CNote>& ranges)
{
    std::vector<CNote> sorted;
    for (const CNote& range : ranges)
        sorted.emplace_back(std::min(range.GetStart(), range.GetEnd()),
                            std::max(range.GetStart(), range.GetEnd()));
    std::sort(sorted.begin(), sorted.end(), [](const CNote& a, const CNote& b) {
        return a.GetStart() < b.GetStart();
    });
    std::vector<CNote> merged;
    for (const CNote& range : sorted) {
        // Sorting by start means only the last merged range can meet this one. Touching ends join:
        // 0-0x100 and 0x100-0x1FF become 0-0x1FF, but 0-0xFF and 0x100-0x1FF stay two. The larger
        // end is kept because a later range may lie wholly inside the earlier one.
        if (!merged.empty() && range.GetStart() <= merged.back().GetEnd())
            merged.back() = CNote(merged.back().GetStart(),
                                  std::max(merged.back().GetEnd(), range.GetEnd()));
        else
            merged.push_back(range);
    }
    return merged;
}

const RangeListNode* range_list(const CAddressMap& map, LinkListStorage& storage)
{
    NodeChain<RangeListNode> chain;
    for (const CNote& range : ordered_ranges(map.GetRanges()))
        storage.Strings().append_range(chain, range.GetStart(), range.GetEnd());
    return chain.head();
}

const PlacementLine* placement_list(const CSegAddrList& locations, LinkListStorage& storage)
{
    NodeChain<PlacementLine> lines;
    for (const CAddr& location : locations.GetEntries()) {
        PlacementEntry& entry = storage.NewEntry();
        entry.segmentName = storage.Strings().keep(location.Name);
        // Both ends must be 0 to count as no range; 0 to 0x10 is a real placement at address 0.
        const bool no_range = location.Start == 0 && location.End == 0;
        entry.address = no_range ? kNoAddress : location.Start;
        entry.bitOffset = kNoBitOffset;
        entry.next = nullptr;
        PlacementLine& line = storage.NewLine();
        // The entry's address stays valid because a deque does not move its elements when it grows
        // at the end.
        line.first = &entry;
        lines.append(line);
    }
    return lines.head();
}

const AttributeListNode* attribute_list(const CAttrList& attributes, LinkListStorage& storage)
{
    NodeChain<AttributeListNode> nodes;
    for (const CAttr& attribute : attributes.GetEntries()) {
        AttributeListNode& node = storage.NewAttribute();
        node.segmentName = storage.Strings().keep(attribute.Name);
        node.alignment = static_cast<uint32_t>(attribute.Alignment);
        node.inPage = static_cast<uint32_t>(attribute.InPage);
        node.placement = static_cast<uint32_t>(attribute.Position);
        node.pageZero = (attribute.Presence & CAttr::kZeroPageGiven) ? 1u : 0u;
        node.address = attribute.Address;
        node.given = attribute.Presence & kPresenceBits;
        nodes.append(node);
    }
    return nodes.head();
}
