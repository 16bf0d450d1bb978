// The widths of the gaps between placed segments, so that a search for a place skips every gap
// too narrow to hold the segment instead of trying each in turn. Slot k is the gap below
// located segment k (slot n the room above the last): its width is the start of segment k less
// the end of segment k - 1, as seen from the space being located. Slot 0 and slot n are always
// candidates, since their bounds depend on the segment's own window. A candidate start is never
// below the end of the segment under the gap nor its top above the start of the one over it,
// so a gap narrower than the segment can never take it: skipping such gaps changes no result.
//
// The widths sit in a max tree over the slots. Placing a segment after the last one, the
// common case, updates it in logarithmic time; any other change rebuilds it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "segments.h"

class GapIndex {
public:
    GapIndex(int space, uint32_t on_chip_limit) : space_(space), on_chip_limit_(on_chip_limit) {}

    // Takes the located list as it now is.
    void rebuild(const std::vector<LinkSegment*>& located);
    // `located` has just received a segment at `index`; anything else goes through rebuild.
    void inserted(const std::vector<LinkSegment*>& located, std::size_t index);

    // The first slot from `from` up to `last` (both at most the slot count n) whose gap is at
    // least `size` wide, or `last` + 1 when there is none.
    std::size_t first_wide(std::size_t from, std::size_t last, uint64_t size) const;
    // The last slot at most `last` whose gap is at least `size` wide, or `kNoSlot`.
    std::size_t last_wide(std::size_t last, uint64_t size) const;

    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

private:
    int64_t width_of(const std::vector<LinkSegment*>& located, std::size_t slot) const;
    void set(std::size_t slot, int64_t width);
    std::size_t first_from(std::size_t node, std::size_t low, std::size_t high, std::size_t from,
                           int64_t size) const;
    std::size_t last_up_to(std::size_t node, std::size_t low, std::size_t high, std::size_t last,
                           int64_t size) const;

    int space_;
    uint32_t on_chip_limit_;
    std::size_t slots_ = 0;     // n + 1
    std::size_t leaves_ = 0;    // a power of two, at least slots_
    std::vector<int64_t> tree_; // tree_[1] the root; leaves from tree_[leaves_]
};
