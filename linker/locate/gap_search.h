// Finding a place for one segment among those already placed in its space: the gaps between
// them are tried in address order (downwards for LAST), each candidate start raised to the
// segment's alignment and, where the segment would cross a boundary it must stay within, to
// that boundary. The first gap that takes it wins, or with best fit the tightest one (the first
// of the tightest); gaps too narrow for the segment, also from their bottom raised to its
// alignment, are skipped through the located list's tree, and best fit looks at the gaps from
// the narrowest up, only as far as one could still be tighter. STACK segments go as high as
// they fit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "locate/located_list.h"
#include "locate/segments.h"

struct LinkRun;

struct Placement {
    std::size_t index;  // where the segment goes in the located list
    uint64_t address;
};

// Whether `s` may stand at `address`: inside its window (for direct DATA and BIT, inside the
// window of the bank it starts in), and in the overlap mode clear of the other space's part.
bool segment_fits(const LinkRun& run, const LinkSegment& s, uint64_t address);

// A place in a gap of `located` (sorted by address as seen from `space`), in `bank` only when
// one is given.
std::optional<Placement> gap_search(const LinkRun& run, const LinkSegment& s,
                                    const LocatedList& located, int space,
                                    std::optional<uint32_t> bank);

// The highest place for a STACK segment.
std::optional<Placement> stack_search(const LinkRun& run, const LinkSegment& s,
                                      const LocatedList& located, int space,
                                      std::optional<uint32_t> bank);
