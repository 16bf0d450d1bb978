// Memory maps into reserved areas. The host's ranges may come in any order and overlap; they
// are sorted and merged first, so an unsorted map can never leave memory that does not exist
// unreserved.
#include "locate/memory_ranges.h"

#include <algorithm>

#include "locate/memory_space.h"
#include "object_format.h"
#include "run.h"

std::vector<AddressRange> merged_ranges(const RangeListNode* ranges)
{
    std::vector<AddressRange> sorted;
    for (const RangeListNode* node = ranges; node; node = node->next) {
        if (node->end >= node->start)
            sorted.push_back({node->start, node->end});
    }
    std::sort(sorted.begin(), sorted.end(),
              [](const AddressRange& a, const AddressRange& b) { return a.first < b.first; });
    std::vector<AddressRange> merged;
    for (const AddressRange& r : sorted) {
        if (!merged.empty() && r.first <= merged.back().last + 1)
            merged.back().last = std::max(merged.back().last, r.last);
        else
            merged.push_back(r);
    }
    return merged;
}

namespace {

void reserve(LinkRun& run, int effective, uint64_t first, uint64_t end)
{
    if (end <= first)
        return;
    LinkSegment area;
    area.name = "@RESERVED_AREA";
    area.kind = SegmentKind::Reserved;
    area.space = effective == EFF_CODE ? SPACE_CODE : SPACE_DATA;
    area.effective = static_cast<uint8_t>(effective);
    area.combine = COMBINE_PRIVATE;
    area.alignment = ALIGN_BYTE;
    area.address = static_cast<uint32_t>(first);
    area.size = static_cast<uint32_t>(end - first);
    area.located = true;  // absolute: its flags leave it not relocatable
    run.segments.append(std::move(area));
}

}  // namespace

void make_reserved_areas(LinkRun& run, const RangeListNode* ranges, int effective)
{
    std::vector<AddressRange> existing = merged_ranges(ranges);
    if (existing.empty())
        return;
    uint64_t window_end = uint64_t(run.spaces.window(effective).last) + 1;
    uint64_t free_from = 0;  // the first address no range has covered yet
    for (const AddressRange& r : existing) {
        if (r.first >= window_end)
            break;
        reserve(run, effective, free_from, r.first);
        free_from = std::min(r.last + 1, window_end);
    }
    reserve(run, effective, free_from, window_end);
}
