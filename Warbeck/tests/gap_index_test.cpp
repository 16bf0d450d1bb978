// The gap index must name exactly the gaps at least as wide as asked, in order, while the
// located list grows at its end and in its middle; a stale or miscounted slot would let the
// locator skip a gap that fits and put a segment elsewhere than the plain walk does.
#include "gap_index.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "memory_space.h"
#include "object_format.h"

namespace {

constexpr uint32_t kOnChip = 0x400;

class GapIndexTest : public ::testing::Test {
protected:
    // Places a CODE segment of `size` at `address` into the address-ordered list.
    void place(uint32_t address, uint32_t size)
    {
        LinkSegment& s = store_.emplace_back();
        s.effective = EFF_CODE;
        s.address = address;
        s.size = size;
        s.located = true;
        std::size_t index = 0;
        while (index < located_.size() && located_[index]->address < address)
            ++index;
        located_.insert(located_.begin() + long(index), &s);
        gaps_.inserted(located_, index);
    }

    // The slots the plain walk would find: 0 and n always, the others by their width.
    std::vector<std::size_t> wide_slots(uint64_t size) const
    {
        std::vector<std::size_t> slots;
        for (std::size_t k = 0; k <= located_.size(); ++k) {
            bool open = k == 0 || k == located_.size();
            if (open || int64_t(located_[k]->address) - int64_t(located_[k - 1]->end()) >=
                            int64_t(size))
                slots.push_back(k);
        }
        return slots;
    }

    void expect_same_slots(uint64_t size) const
    {
        SCOPED_TRACE("segments " + std::to_string(located_.size()) + ", size " +
                     std::to_string(size));
        std::size_t n = located_.size();
        std::vector<std::size_t> upward, downward;
        for (std::size_t k = gaps_.first_wide(0, n, size); k <= n;
             k = gaps_.first_wide(k + 1, n, size))
            upward.push_back(k);
        for (std::size_t k = gaps_.last_wide(n, size); k != GapIndex::kNoSlot;
             k = k ? gaps_.last_wide(k - 1, size) : GapIndex::kNoSlot)
            downward.insert(downward.begin(), k);
        EXPECT_EQ(upward, wide_slots(size));
        EXPECT_EQ(downward, wide_slots(size));
    }

    std::deque<LinkSegment> store_;
    std::vector<LinkSegment*> located_;
    GapIndex gaps_{EFF_CODE, kOnChip};
};

TEST_F(GapIndexTest, EmptyListOffersTheWholeRoom)
{
    gaps_.rebuild(located_);
    EXPECT_EQ(gaps_.first_wide(0, 0, 100), 0u);
    EXPECT_EQ(gaps_.last_wide(0, 100), 0u);
}

TEST_F(GapIndexTest, AppendedSegmentsKeepEveryGapFindable)
{
    gaps_.rebuild(located_);
    uint32_t address = 0;
    for (uint32_t i = 0; i < 300; ++i) {
        place(address, 4);
        address += 4 + (i % 7 == 0 ? i % 40 : 0);  // a gap of 0 to 39 bytes now and then
    }
    for (uint64_t size : {0u, 1u, 4u, 20u, 39u, 40u})
        expect_same_slots(size);
}

TEST_F(GapIndexTest, SegmentsPlacedInTheMiddleKeepEveryGapFindable)
{
    gaps_.rebuild(located_);
    std::mt19937 random(7);
    for (int i = 0; i < 200; ++i)
        place(static_cast<uint32_t>(random() % 100000) * 8, 1 + random() % 40);
    for (uint64_t size : {0u, 5u, 40u, 300u, 1000u, 5000u})
        expect_same_slots(size);
}

TEST_F(GapIndexTest, OverlappingNeighboursGiveNoRoom)
{
    gaps_.rebuild(located_);
    place(0, 100);
    place(50, 10);    // inside the first: its gap is negative
    place(200, 10);   // 140 bytes above the end of the second
    EXPECT_EQ(gaps_.first_wide(1, 3, 0), 2u);
    EXPECT_EQ(gaps_.first_wide(1, 3, 141), 3u);
    EXPECT_EQ(gaps_.last_wide(2, 1), 2u);
    EXPECT_EQ(gaps_.last_wide(1, 0), 0u);
}

}  // namespace
