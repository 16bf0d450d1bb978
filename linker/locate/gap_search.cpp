// The gap search and the stack search. Addresses are signed 64-bit here, so a gap that is too
// small comes out negative instead of wrapping.
#include "locate/gap_search.h"

#include <algorithm>
#include <utility>

#include "locate/memory_space.h"
#include "object_format.h"
#include "run.h"

bool segment_fits(const LinkRun& run, const LinkSegment& s, uint64_t address)
{
    uint64_t end = address + s.size;
    uint32_t on_chip = run.spaces.on_chip_limit();
    if (run.params.overlap_code_data()) {
        if (s.group_mark == GROUP_OVERLAP) {
            if (s.space == SPACE_DATA && !s.is_bit() && end > on_chip)
                return false;
            if (s.space == SPACE_CODE && end > run.code_end)
                return false;
        } else if (s.space == SPACE_CODE) {
            uint64_t start = s.is_bit() ? bit_to_byte(address, false) : address;
            if (start < on_chip)
                return false;
        }
    }
    Window w = run.spaces.window(s.effective);
    if (per_bank(s.effective)) {
        int64_t low = static_cast<int64_t>(address & 0xFFFF);
        return low >= w.first && low <= w.last && low + int64_t{s.size} <= w.last + 1;
    }
    return static_cast<int64_t>(end) <= w.last + 1;
}

namespace {

int64_t round_up(int64_t value, uint32_t unit)
{
    return (value + unit - 1) / unit * unit;
}

int64_t round_down(int64_t value, uint32_t unit)
{
    return value / unit * unit;
}

class Finder {
public:
    Finder(const LinkRun& run, const LinkSegment& s, const LocatedList& located, int space,
           std::optional<uint32_t> bank)
        : run_(run), s_(s), located_(located), space_(space), bank_(bank)
        , window_(bank ? run.spaces.window_in_bank(s.effective, *bank)
                       : run.spaces.window(s.effective))
        , unit_(alignment_unit(s.alignment, s.addressing))
        , page_unit_(s.in_page > s.alignment ? alignment_unit(s.in_page, s.addressing) : 0)
        , best_fit_(run.params.best_fit() && s.placement != PLACE_FIRST &&
                    s.placement != PLACE_LAST)
    {
    }

    std::optional<Placement> gap()
    {
        if (located_.empty()) {
            int64_t c = first_candidate();
            if (c >= 0 && segment_fits(run_, s_, uint64_t(c)))
                return Placement{0, uint64_t(c)};
            return std::nullopt;
        }
        std::size_t n = located_.size();
        if (s_.placement == PLACE_LAST) {
            for (std::size_t k = located_.last_wide(last_slot_for_last(), s_.size);
                 k != LocatedList::kNoSlot; k = below(k)) {
                if (try_slot(k))
                    break;
            }
        } else if (best_fit_) {
            tightest(first_slot());
        } else {
            bool windows = in_bank_windows();
            for (std::size_t k = located_.first_wide(first_slot(), n, s_.size, windows, unit_);
                 k <= n; k = located_.first_wide(k + 1, n, s_.size, windows, unit_)) {
                if (try_slot(k))
                    break;
            }
        }
        return found_;
    }

    std::optional<Placement> stack()
    {
        std::size_t n = located_.size();
        int64_t window_end = window_.last + 1;
        // A start is at most the gap's top less the size (or 0 below that), so only a gap
        // whose bottom is 0 could take the segment without being as wide as it.
        bool skip_narrow = located_.all_end_above_zero();
        for (std::size_t j = located_.first_reaching(window_end); j != LocatedList::kNoSlot;
             j = j == 0 ? LocatedList::kNoSlot
                        : skip_narrow ? located_.last_wide(j - 1, s_.size) : j - 1) {
            int64_t top = std::min(j < n ? start_of(j) : window_end, window_end);
            int64_t bottom = std::max<int64_t>(j > 0 ? end_of(j - 1) : window_.first,
                                               window_.first);
            int64_t start = highest_start(top);
            if (start >= bottom && segment_fits(run_, s_, uint64_t(start)))
                return Placement{j, uint64_t(start)};
        }
        return std::nullopt;
    }

private:
    int64_t start_of(std::size_t i) const { return located_.start_of(i); }
    int64_t end_of(std::size_t i) const { return located_.end_of(i); }

    bool splits_page(int64_t start) const
    {
        return page_unit_ && s_.size &&
               start / page_unit_ != (start + s_.size - 1) / page_unit_;
    }

    // A candidate start raised into its window, to the alignment, and past an in-page
    // boundary that the segment would cross.
    int64_t raise(int64_t c) const
    {
        Window w = per_bank(s_.effective) && !bank_
                       ? run_.spaces.window_in_bank(s_.effective, bank_of(uint64_t(c)))
                       : window_;
        c = round_up(std::max(c, w.first), unit_);
        if (splits_page(c))  // a segment larger than its page crosses from any page start
            c = round_up(c, page_unit_);
        return c;
    }

    // The highest start at which the segment ends by `top`, lowered to its alignment and
    // below an in-page boundary it would cross.
    int64_t highest_start(int64_t top) const
    {
        int64_t start = round_down(top - int64_t{s_.size}, unit_);
        if (start >= 0 && splits_page(start)) {
            int64_t boundary = (start + s_.size - 1) / page_unit_ * page_unit_;
            start = round_down(boundary - int64_t{s_.size}, unit_);
        }
        return start;
    }

    int64_t first_candidate() const
    {
        bool code_over_chip = space_ == kSpaceOverlap && s_.space == SPACE_CODE &&
                              (!bank_ || *bank_ == 0);
        return code_over_chip ? std::max<int64_t>(window_.first, run_.spaces.on_chip_limit())
                              : window_.first;
    }

    // The next slot below `k` wide enough for the segment, or none.
    std::size_t below(std::size_t k) const
    {
        return k == 0 ? LocatedList::kNoSlot : located_.last_wide(k - 1, s_.size);
    }

    // A segment without placement that follows another of its placement line goes right
    // after it; any other starts with the gap below the first placed segment.
    std::size_t first_slot() const
    {
        if (s_.placement != PLACE_NONE || s_.position == kNoPlace || s_.position == 0)
            return 0;
        std::size_t i = located_.place_in_line(s_.line, static_cast<uint16_t>(s_.position - 1));
        return i < located_.size() ? i + 1 : 0;
    }

    // LAST segments in bank 0 stay below the STACK segments.
    std::size_t last_slot_for_last() const
    {
        if (bank_ && *bank_ == 0)
            return located_.first_stack();
        return located_.size();
    }

    // The gap before located segment k (after the last one for k = n): no candidate lies
    // below the first one, since in the shared range of the overlap mode a CODE segment must
    // not start below on-chip memory, whatever ends there.
    int64_t bottom_of(std::size_t k) const
    {
        return k == 0 ? first_candidate() : std::max(end_of(k - 1), first_candidate());
    }
    int64_t top_of(std::size_t k) const
    {
        return k < located_.size() ? start_of(k) : window_.last + 1;
    }

    // The candidates of the gap before located segment k (after the last one for k = n).
    bool try_slot(std::size_t k)
    {
        if (!per_bank(s_.effective) || bank_)
            return offer(k, raise(bottom_of(k)), std::min(top_of(k), window_.last + 1), 0);
        return offer_in_bank(k, 0) || offer_in_bank(k, 1);
    }

    // Direct DATA and BIT have a window in every bank: candidate 0 is the room left in the bank
    // of the gap's bottom, candidate 1 the start of the next segment's bank (or, after the last
    // segment, of the next bank).
    bool offer_in_bank(std::size_t k, int which)
    {
        std::size_t n = located_.size();
        int64_t bottom = bottom_of(k);
        int64_t top = top_of(k);
        uint32_t bank = bank_of(uint64_t(bottom));
        if (which == 0) {
            Window here = run_.spaces.window_in_bank(s_.effective, bank);
            return offer(k, raise(bottom), std::min(top, here.last + 1), 0);
        }
        uint32_t next_bank = k < n ? bank_of(uint64_t(top)) : bank + 1;
        if (next_bank <= bank || next_bank > 0xFF)
            return false;
        Window next = run_.spaces.window_in_bank(s_.effective, next_bank);
        return offer(k, raise(next.first), k < n ? std::min(top, next.last + 1) : next.last + 1,
                     1);
    }

    // Best fit: the tightest candidate, and of equally tight ones the first in address order.
    // Within the window a candidate start lies at most `raise_at_most` above the bottom of its
    // room, so a room leaves at least its width less the size and that raise: the gaps come
    // from the narrowest up (as wide as the list sees them from a bottom raised toward the
    // alignment, which is never wider, and too narrow ones not at all), and once that least
    // room is more than the tightest candidate found (or as much, and later in address order),
    // no candidate in this gap or a wider one could replace it. The gaps where this does not
    // hold are tried first: the one over the first segment that starts at or above the first
    // candidate (below it a gap has no candidate at all, its top being lower than any
    // candidate's start), and the one that reaches past the window's end. Direct DATA and BIT
    // without a bank take the rooms the bank windows leave in the gaps the same way. A list
    // whose starts are out of order, or made for another window, is walked in order instead.
    void tightest(std::size_t from)
    {
        std::size_t n = located_.size();
        if (!located_.starts_in_order() || (per_bank(s_.effective) && !bank_ && !rooms_known())) {
            in_order(from, n);
            return;
        }
        if (per_bank(s_.effective) && !bank_) {
            tightest_bank_room(from);
            return;
        }
        std::size_t low = located_.first_starting_at(first_candidate());
        std::size_t high = located_.first_starting_at(window_.last + 2);  // the one past the end
        if (low >= from && low < n)
            try_slot(low);
        if (high >= from && high > low && high < n && width_of(high) >= int64_t{s_.size})
            try_slot(high);
        try_slot(n);
        // Between those two only; a gap above the one past the end starts above the window. A
        // segment kept within pages sees the widths within pages, from which its alignment may
        // still raise a start; the others see the widths from bottoms raised to the list's
        // unit, from which only the rest of the alignment may.
        LocatedList::WidthQuery query{s_.size, unit_, page_unit_, std::max(from, low + 1),
                                      high < n ? high - 1 : n - 1};
        int64_t raise_at_most = page_unit_ ? int64_t{unit_} - 1
                                           : unit_ - LocatedList::width_unit(s_.size, unit_);
        located_.by_width(query, [&](std::size_t k, int64_t width) {
            if (found_ && cannot_be_tighter(width - raise_at_most, k, 0))
                return false;
            try_slot(k);
            return true;
        });
    }

    // Best fit of direct DATA or BIT without a bank: the first and the last slot, whose rooms
    // depend on the window, then the rooms between segments from the narrowest up.
    void tightest_bank_room(std::size_t from)
    {
        if (from == 0)
            try_slot(0);
        try_slot(located_.size());
        int64_t raise_at_most = int64_t{unit_} - 1 + page_raise();
        located_.by_bank_room(s_.size, from, [&](std::size_t k, int which, int64_t width) {
            if (found_ && cannot_be_tighter(width - raise_at_most, k, which))
                return false;
            offer_in_bank(k, which);
            return true;
        });
    }

    // The most an in-page boundary raises a candidate start by.
    int64_t page_raise() const { return page_unit_ ? int64_t{page_unit_} - 1 : 0; }

    // Whether no candidate of candidate number `which` in slot k, nor any later in the order of
    // rooms, can replace the one found, when each leaves at least `room` less the size.
    bool cannot_be_tighter(int64_t room, std::size_t k, int which) const
    {
        int64_t least = room - int64_t{s_.size};
        bool later = std::pair(k, which) > std::pair(found_->index, found_candidate_);
        return least > best_gap_ || (least == best_gap_ && later);
    }

    // Whether the list keeps the rooms of the window of the segment's space.
    bool rooms_known() const
    {
        Window w = run_.spaces.window(s_.effective);
        return located_.bank_window().first == w.first && located_.bank_window().last == w.last;
    }

    // Every slot from `from` up to `last` wide enough for the segment, in order.
    void in_order(std::size_t from, std::size_t last)
    {
        bool windows = in_bank_windows();
        for (std::size_t k = located_.first_wide(from, last, s_.size, windows, unit_); k <= last;
             k = located_.first_wide(k + 1, last, s_.size, windows, unit_))
            try_slot(k);
    }

    // Direct DATA and BIT without a bank try only the gaps that reach a bank window; the list
    // knows those when it was made for their window.
    bool in_bank_windows() const
    {
        return per_bank(s_.effective) && !bank_ &&
               located_.bank_window_last() == run_.spaces.window(s_.effective).last;
    }

    int64_t width_of(std::size_t k) const { return start_of(k) - end_of(k - 1); }

    // Takes a candidate that leaves a gap of at least 0 and fits; true when the search ends.
    // Candidates come in address order except with best fit, where a candidate replaces the
    // one taken when it is tighter, or as tight and earlier.
    bool offer(std::size_t index, int64_t start, int64_t top, int candidate)
    {
        int64_t gap = top - start - int64_t{s_.size};
        if (gap < 0 || start < 0 || !segment_fits(run_, s_, uint64_t(start)))
            return false;
        bool earlier = found_ && (index < found_->index ||
                                  (index == found_->index && candidate < found_candidate_));
        if (!found_ || gap < best_gap_ || (gap == best_gap_ && earlier)) {
            found_ = Placement{index, uint64_t(start)};
            best_gap_ = gap;
            found_candidate_ = candidate;
        }
        return !best_fit_;
    }

    const LinkRun& run_;
    const LinkSegment& s_;
    const LocatedList& located_;
    int space_;
    std::optional<uint32_t> bank_;
    Window window_;
    uint32_t unit_;
    uint32_t page_unit_;  // 0 when no in-page boundary applies beyond the alignment
    bool best_fit_;
    std::optional<Placement> found_;
    int64_t best_gap_ = 0;
    int found_candidate_ = 0;  // which of a slot's candidates was taken
};

}  // namespace

std::optional<Placement> gap_search(const LinkRun& run, const LinkSegment& s,
                                    const LocatedList& located, int space,
                                    std::optional<uint32_t> bank)
{
    return Finder(run, s, located, space, bank).gap();
}

std::optional<Placement> stack_search(const LinkRun& run, const LinkSegment& s,
                                      const LocatedList& located, int space,
                                      std::optional<uint32_t> bank)
{
    return Finder(run, s, located, space, bank).stack();
}
