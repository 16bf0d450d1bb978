// Placement order, address order, contained and overlapping segments.
#include "location_order.h"

#include <algorithm>

#include "memory_space.h"
#include "object_format.h"
#include "run.h"
#include "text_format.h"

namespace {

bool has_placement(const LinkSegment& s)
{
    return s.placement != PLACE_NONE;
}

bool bit_first(const LinkSegment& a, const LinkSegment& b)
{
    return b.is_bit() && !a.is_bit();
}

bool direct_first(const LinkSegment& a, const LinkSegment& b)
{
    return b.effective == EFF_DATA_DIRECT && a.effective == EFF_DATA;
}

bool data_before_code(const LinkSegment& a, const LinkSegment& b)
{
    return b.space == SPACE_DATA && a.space == SPACE_CODE;
}

bool last_before_stack(const LinkSegment& a, const LinkSegment& b)
{
    return a.placement == PLACE_LAST && b.placement == PLACE_STACK;
}

}  // namespace

bool placed_after(const LinkSegment& a, const LinkSegment& b)
{
    if (a.position > b.position && !has_placement(a) && !has_placement(b))
        return true;
    if (bit_first(a, b) || direct_first(a, b))
        return true;
    if (b.pagezero() && !a.pagezero())
        return true;
    if (a.placement == PLACE_FIRST)
        return false;
    if (b.placement == PLACE_FIRST && a.effective == b.effective)
        return true;
    if (a.pagezero() && b.pagezero()) {
        if (!has_placement(a))
            return !has_placement(b) &&
                   (bit_first(a, b) || direct_first(a, b) || data_before_code(a, b));
        if (!has_placement(b))
            return true;
        return last_before_stack(a, b);
    }
    if (a.pagezero())
        return false;
    if (!has_placement(a) && !has_placement(b))
        return bit_first(a, b) || direct_first(a, b) || data_before_code(a, b);
    if (has_placement(a) && !has_placement(b))
        return true;
    return last_before_stack(a, b);
}

void sort_for_location(std::vector<LinkSegment*>& segments)
{
    for (std::size_t i = 0; i < segments.size(); ++i) {
        for (std::size_t j = i + 1; j < segments.size(); ++j) {
            if (placed_after(*segments[i], *segments[j]))
                std::swap(segments[i], segments[j]);
        }
    }
}

bool address_before(const LinkSegment& a, const LinkSegment& b, int space,
                    uint32_t on_chip_limit)
{
    uint64_t sa = view_start(a, space, on_chip_limit);
    uint64_t sb = view_start(b, space, on_chip_limit);
    if (sa != sb)
        return sa < sb;
    bool ra = a.kind == SegmentKind::Reserved;
    bool rb = b.kind == SegmentKind::Reserved;
    if (ra != rb)
        return ra;
    return view_end(a, space, on_chip_limit) < view_end(b, space, on_chip_limit);
}

void sort_by_address(std::vector<LinkSegment*>& located, int space, uint32_t on_chip_limit)
{
    std::stable_sort(located.begin(), located.end(),
                     [space, on_chip_limit](const LinkSegment* a, const LinkSegment* b) {
                         return address_before(*a, *b, space, on_chip_limit);
                     });
}

namespace {

// Neighbours that are not compared: two BIT segments (they share bytes bit by bit), in the
// BIT space two byte segments (their own space compares them), and a reserved area or link
// segment beside a segment of another space.
bool compared(const LinkSegment& a, const LinkSegment& b, int space)
{
    if (a.is_bit() && b.is_bit())
        return false;
    if (space == EFF_BIT && !a.is_bit() && !b.is_bit())
        return false;
    return (a.is_real() && b.is_real()) || a.space == b.space;
}

// Warns about `later`, which `earlier` reaches into, and marks the segment named.
void warn_overlap(LinkRun& run, LinkSegment& earlier, LinkSegment& later, int space)
{
    if (later.kind != SegmentKind::Reserved) {
        if (later.warned)
            return;
        if (earlier.is_real()) {
            uint64_t start = view_start(later, space, run.spaces.on_chip_limit());
            run.report.warning(WARN_MEMORY_OVERLAP,
                               format_text("%06llXH", static_cast<unsigned long long>(start)));
        } else {
            run.report.warning(WARN_RESERVED_OVERLAP, later.name);
        }
        later.warned = true;
    } else if (!earlier.warned) {
        run.report.warning(WARN_RESERVED_OVERLAP, earlier.name);
        earlier.warned = true;
    }
}

}  // namespace

void remove_contained(LinkRun& run, std::vector<LinkSegment*>& located, int space, bool report,
                      std::vector<LinkSegment*>* removed)
{
    uint32_t limit = run.spaces.on_chip_limit();
    std::vector<LinkSegment*> kept;
    kept.reserve(located.size());
    for (LinkSegment* s : located) {
        if (!kept.empty()) {
            LinkSegment& earlier = *kept.back();
            if (compared(earlier, *s, space) &&
                view_end(earlier, space, limit) >= view_end(*s, space, limit)) {
                if (report)
                    warn_overlap(run, earlier, *s, space);
                if (removed)
                    removed->push_back(s);
                continue;
            }
        }
        kept.push_back(s);
    }
    located = std::move(kept);
}

void report_overlaps(LinkRun& run, const std::vector<LinkSegment*>& located, int space)
{
    uint32_t limit = run.spaces.on_chip_limit();
    for (std::size_t i = 0; i + 1 < located.size(); ++i) {
        LinkSegment& earlier = *located[i];
        LinkSegment& later = *located[i + 1];
        if (compared(earlier, later, space) &&
            view_end(earlier, space, limit) > view_start(later, space, limit))
            warn_overlap(run, earlier, later, space);
    }
}
