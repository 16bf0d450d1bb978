// The orders in which the locator takes segments: the order of placement (placement-list
// positions first, then BIT, direct DATA and PAGEZERO segments, FIRST before the rest, LAST and
// STACK after it) and the address order of what is already placed, with the overlaps found
// between neighbours in that order.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "locate/segments.h"

struct LinkRun;

// True when `a`, standing before `b`, must change places with it.
bool placed_after(const LinkSegment& a, const LinkSegment& b);

// Orders segments for placement by exchanging each with every later one that `placed_after`
// says must come first. The rules are no strict weak ordering (they can put a before b,
// b before c and c before a), so a library sort would be undefined; this loop is the order.
// The loop jumps from one exchange to the next, so its cost follows the exchanges it makes
// (a few per segment unless the line positions run against the list) rather than the pairs.
void sort_for_location(std::vector<LinkSegment*>& segments);

// The address order of placed segments: by their start seen from `space`; at one start
// reserved areas come first, then the shorter segment.
bool address_before(const LinkSegment& a, const LinkSegment& b, int space,
                    uint32_t on_chip_limit);

// Sorts placed segments into address order; segments that tie keep their order.
template <typename Segment>  // LinkSegment or const LinkSegment
void sort_by_address(std::vector<Segment*>& located, int space, uint32_t on_chip_limit)
{
    std::stable_sort(located.begin(), located.end(),
                     [space, on_chip_limit](const LinkSegment* a, const LinkSegment* b) {
                         return address_before(*a, *b, space, on_chip_limit);
                     });
}

// Removes each segment that an earlier neighbour in address order covers to its end, into
// `removed` when given. With `report`, a removed real segment gets warning 2 (or 7 when a
// reserved area or link segment covers it); a removed reserved area names the segment over it.
void remove_contained(LinkRun& run, std::vector<LinkSegment*>& located, int space, bool report,
                      std::vector<LinkSegment*>* removed);

// Warns about neighbours in address order that overlap (warning 2 between real segments,
// warning 7 where a reserved area is involved), each segment named at most once.
void report_overlaps(LinkRun& run, const std::vector<LinkSegment*>& located, int space);
