// The max tree: each inner node holds the widest gap below it, so a search descends only into
// halves that hold a gap wide enough.
#include "gap_index.h"

#include <algorithm>
#include <limits>

#include "memory_space.h"

namespace {

constexpr int64_t kOpen = std::numeric_limits<int64_t>::max();   // slot 0 and slot n
constexpr int64_t kNoGap = std::numeric_limits<int64_t>::min();  // leaves past the last slot

}  // namespace

int64_t GapIndex::width_of(const std::vector<LinkSegment*>& located, std::size_t slot) const
{
    if (slot == 0 || slot == located.size())
        return kOpen;
    return int64_t(view_start(*located[slot], space_, on_chip_limit_)) -
           int64_t(view_end(*located[slot - 1], space_, on_chip_limit_));
}

void GapIndex::set(std::size_t slot, int64_t width)
{
    std::size_t node = leaves_ + slot;
    tree_[node] = width;
    for (node /= 2; node >= 1; node /= 2)
        tree_[node] = std::max(tree_[2 * node], tree_[2 * node + 1]);
}

void GapIndex::rebuild(const std::vector<LinkSegment*>& located)
{
    slots_ = located.size() + 1;
    leaves_ = 1;
    while (leaves_ < slots_)
        leaves_ *= 2;
    leaves_ *= 2;  // room to grow by appending before the next rebuild
    tree_.assign(2 * leaves_, kNoGap);
    for (std::size_t slot = 0; slot < slots_; ++slot)
        tree_[leaves_ + slot] = width_of(located, slot);
    for (std::size_t node = leaves_; node-- > 1;)
        tree_[node] = std::max(tree_[2 * node], tree_[2 * node + 1]);
}

void GapIndex::inserted(const std::vector<LinkSegment*>& located, std::size_t index)
{
    // Appended after the last segment: the old top slot becomes the gap below the new segment
    // and a new top slot opens above it; every other slot stays as it was.
    if (index + 1 == located.size() && located.size() + 1 <= leaves_ && slots_ == located.size()) {
        set(index, width_of(located, index));
        set(index + 1, kOpen);
        slots_ = located.size() + 1;
        return;
    }
    rebuild(located);
}

std::size_t GapIndex::first_from(std::size_t node, std::size_t low, std::size_t high,
                                 std::size_t from, int64_t size) const
{
    if (high < from || tree_[node] < size)
        return kNoSlot;
    if (low == high)
        return low;
    std::size_t middle = (low + high) / 2;
    std::size_t found = first_from(2 * node, low, middle, from, size);
    return found != kNoSlot ? found : first_from(2 * node + 1, middle + 1, high, from, size);
}

std::size_t GapIndex::last_up_to(std::size_t node, std::size_t low, std::size_t high,
                                 std::size_t last, int64_t size) const
{
    if (low > last || tree_[node] < size)
        return kNoSlot;
    if (low == high)
        return low;
    std::size_t middle = (low + high) / 2;
    std::size_t found = last_up_to(2 * node + 1, middle + 1, high, last, size);
    return found != kNoSlot ? found : last_up_to(2 * node, low, middle, last, size);
}

std::size_t GapIndex::first_wide(std::size_t from, std::size_t last, uint64_t size) const
{
    int64_t wanted = static_cast<int64_t>(std::min<uint64_t>(size, uint64_t(kOpen)));
    std::size_t found = from <= last ? first_from(1, 0, leaves_ - 1, from, wanted) : kNoSlot;
    return found == kNoSlot || found > last ? last + 1 : found;
}

std::size_t GapIndex::last_wide(std::size_t last, uint64_t size) const
{
    int64_t wanted = static_cast<int64_t>(std::min<uint64_t>(size, uint64_t(kOpen)));
    return last_up_to(1, 0, leaves_ - 1, last, wanted);
}
