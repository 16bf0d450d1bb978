// What the host says about named segments: attributes that override those of the object
// files, and placement lists that fix their order in a line of the memory, their addresses,
// or, for CODE segments, the DATA address from which their contents are addressed (a "?LINK"
// segment is made for that).
#pragma once

#include <cstdint>
#include <optional>

#include "records.h"
#include "locate/segments.h"

struct LinkRun;

// Applies the attribute list to the non-PRIVATE segments it names; warning 10 for a name that
// no such segment has.
void apply_attributes(LinkRun& run);

enum class PlacementMode { Place, LinkAddress };

// Applies one placement list. `line` numbers the lines of all lists in turn and runs on from
// list to list.
void apply_placement_list(LinkRun& run, const PlacementLine* list, uint16_t& line,
                          PlacementMode mode);

// The "?LINK" segment of a CODE segment: relocatable at the end of the segment list, or
// absolute at `address` at its head.
LinkSegment& make_link_segment(LinkRun& run, LinkSegment& code, std::optional<uint32_t> address);
