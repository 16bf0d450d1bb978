// The lists of the linker record taken from the linker option set: the memory maps as address
// ranges, the segment locations as placement lines, the segment attributes as attribute nodes.
// The nodes and their strings live in a LinkListStorage, which must outlive the linker's call.
#pragma once

#include <deque>
#include <vector>

#include "address_map.h"
#include "attr_list.h"
#include "record_lists.h"
#include "seg_addr_list.h"

class LinkListStorage {
public:
    RecordStorage& Strings() { return Storage; }
    AttributeListNode& NewAttribute() { return Attributes.emplace_back(); }
    PlacementEntry& NewEntry() { return Entries.emplace_back(); }
    PlacementLine& NewLine() { return Lines.emplace_back(); }

private:
    RecordStorage Storage;
    std::deque<AttributeListNode> Attributes;
    std::deque<PlacementEntry> Entries;
    std::deque<PlacementLine> Lines;
};

// The ranges as the linker takes them: each with its ends in order (a range typed backwards is
// turned round), sorted by start, overlapping ranges merged into one.
std::vector<CNote> ordered_ranges(const std::vector<CNote>& ranges);

// The map's ordered ranges as a range list; null when the map is empty.
const RangeListNode* range_list(const CAddressMap& map, LinkListStorage& storage);

// One line per segment location, each with one entry: the segment's name, its start address
// or 0xFFFFFFFF (none) when the location gave no range, and no bit offset (0xFFFF). The linker
// reads no range end. Null when the list is empty.
const PlacementLine* placement_list(const CSegAddrList& locations, LinkListStorage& storage);

// One node per attribute entry in list order. The PAGEZERO word is 1 when either zero-page
// keyword was given; the given bits are the entry's five presence bits. Null when empty.
const AttributeListNode* attribute_list(const CAttrList& attributes, LinkListStorage& storage);
