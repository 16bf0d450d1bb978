// The located list must hold its segments in the order they were put in, and name exactly the
// gaps at least as wide as asked, in order and by width, while segments go in at its end and in
// its middle and come out again; a stale or miscounted slot would let the locator skip a gap
// that fits and put a segment elsewhere than the plain walk does.
#include "locate/located_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <tuple>

#include "locate/memory_space.h"
#include "object_format.h"

namespace {

constexpr uint32_t kOnChip = 0x400;

class LocatedListTest : public ::testing::Test {
protected:
    // Places a CODE segment of `size` at `address` into the address-ordered list.
    LinkSegment& place(uint32_t address, uint32_t size, uint8_t placement = PLACE_NONE)
    {
        LinkSegment& s = store_.emplace_back();
        s.effective = EFF_CODE;
        s.address = address;
        s.size = size;
        s.placement = placement;
        s.located = true;
        std::size_t index = 0;
        while (index < plain_.size() && plain_[index]->address < address)
            ++index;
        plain_.insert(plain_.begin() + long(index), &s);
        list_.insert(index, s);
        return s;
    }

    void take_out(std::size_t index)
    {
        plain_.erase(plain_.begin() + long(index));
        list_.erase(index);
    }

    int64_t width(std::size_t k) const
    {
        return int64_t(plain_[k]->address) - int64_t(plain_[k - 1]->end());
    }

    // The slots the plain walk would find: 0 and n always, the others by their width.
    std::vector<std::size_t> wide_slots(uint64_t size) const
    {
        std::vector<std::size_t> slots;
        for (std::size_t k = 0; k <= plain_.size(); ++k) {
            bool open = k == 0 || k == plain_.size();
            if (open || width(k) >= int64_t(size))
                slots.push_back(k);
        }
        return slots;
    }

    void expect_same_slots(uint64_t size) const
    {
        SCOPED_TRACE("segments " + std::to_string(plain_.size()) + ", size " +
                     std::to_string(size));
        std::size_t n = plain_.size();
        ASSERT_EQ(list_.segments(), plain_);
        std::vector<std::size_t> upward, downward, by_width;
        for (std::size_t k = list_.first_wide(0, n, size); k <= n;
             k = list_.first_wide(k + 1, n, size))
            upward.push_back(k);
        for (std::size_t k = list_.last_wide(n, size); k != LocatedList::kNoSlot;
             k = k ? list_.last_wide(k - 1, size) : LocatedList::kNoSlot)
            downward.insert(downward.begin(), k);
        EXPECT_EQ(upward, wide_slots(size));
        EXPECT_EQ(downward, wide_slots(size));

        list_.by_width(size, [&by_width](std::size_t k, int64_t) {
            by_width.push_back(k);
            return true;
        });
        std::vector<std::size_t> expected;
        for (std::size_t k = 1; k < n; ++k) {
            if (width(k) >= int64_t(size))
                expected.push_back(k);
        }
        std::stable_sort(expected.begin(), expected.end(),
                         [this](std::size_t a, std::size_t b) { return width(a) < width(b); });
        EXPECT_EQ(by_width, expected);
    }

    // The slots the plain walk would find for a segment whose start is a multiple of
    // `alignment`: those whose gap is wide enough from its bottom raised to the largest of 2,
    // 16 and 256 that divides it (the list keeps only those units apart).
    std::vector<std::size_t> aligned_slots(uint64_t size, uint32_t alignment) const
    {
        std::vector<std::size_t> slots;
        for (std::size_t k : wide_slots(size)) {
            bool open = k == 0 || k == plain_.size();
            if (open || aligned_width(k, alignment) >= int64_t(size))
                slots.push_back(k);
        }
        return slots;
    }

    int64_t aligned_width(std::size_t k, uint32_t alignment) const
    {
        int64_t unit = 1;
        for (int64_t kept : {2, 16, 256}) {
            if (alignment % kept == 0)
                unit = kept;
        }
        int64_t raised = (int64_t(plain_[k - 1]->end()) + unit - 1) / unit * unit;
        return int64_t(plain_[k]->address) - raised;
    }

    std::deque<LinkSegment> store_;
    std::vector<LinkSegment*> plain_;
    LocatedList list_{EFF_CODE, kOnChip};
};

TEST_F(LocatedListTest, EmptyListOffersTheWholeRoom)
{
    EXPECT_TRUE(list_.empty());
    EXPECT_EQ(list_.first_wide(0, 0, 100), 0u);
    EXPECT_EQ(list_.last_wide(0, 100), 0u);
    EXPECT_EQ(list_.first_stack(), 0u);
    EXPECT_EQ(list_.first_reaching(0), 0u);
}

TEST_F(LocatedListTest, AppendedSegmentsKeepEveryGapFindable)
{
    uint32_t address = 0;
    for (uint32_t i = 0; i < 300; ++i) {
        place(address, 4);
        address += 4 + (i % 7 == 0 ? i % 40 : 0);  // a gap of 0 to 39 bytes now and then
    }
    for (uint64_t size : {0u, 1u, 4u, 20u, 39u, 40u})
        expect_same_slots(size);
}

TEST_F(LocatedListTest, SegmentsPlacedInTheMiddleAndTakenOutKeepEveryGapFindable)
{
    std::mt19937 random(7);
    for (int i = 0; i < 300; ++i) {
        place(static_cast<uint32_t>(random() % 100000) * 8,
              static_cast<uint32_t>(1 + random() % 40));
        if (i % 5 == 4)
            take_out(random() % plain_.size());
    }
    for (uint64_t size : {0u, 5u, 40u, 300u, 1000u, 5000u})
        expect_same_slots(size);
    list_.assign(plain_);  // built anew from the same segments
    for (uint64_t size : {1u, 300u})
        expect_same_slots(size);
}

TEST_F(LocatedListTest, AlignedSearchesSkipGapsTheRaisedBottomLeavesTooNarrow)
{
    // Close neighbours leave gaps of a few bytes at odd places, and some wide ones.
    std::mt19937 random(11);
    uint32_t address = 1;
    for (int i = 0; i < 400; ++i) {
        uint32_t size = static_cast<uint32_t>(1 + random() % (i % 10 == 0 ? 300 : 9));
        place(address, size);
        address += size + static_cast<uint32_t>(random() % (i % 10 == 5 ? 600 : 6));
        if (i % 6 == 5)
            take_out(random() % plain_.size());
    }
    std::size_t n = plain_.size();
    for (uint32_t alignment : {1u, 2u, 8u, 16u, 128u, 256u, 4096u, 65536u}) {
        for (uint64_t size : {0u, 1u, 2u, 7u, 100u, 1000u}) {
            SCOPED_TRACE("alignment " + std::to_string(alignment) + ", size " +
                         std::to_string(size));
            std::vector<std::size_t> upward;
            for (std::size_t k = list_.first_wide(0, n, size, false, alignment); k <= n;
                 k = list_.first_wide(k + 1, n, size, false, alignment))
                upward.push_back(k);
            EXPECT_EQ(upward, aligned_slots(size, alignment));

            // Best fit sees the gaps between two segments by that width (a segment of no size
            // by the plain one), the narrowest first.
            uint32_t seen = size == 0 ? 1 : alignment;
            std::vector<std::size_t> expected, by_width;
            std::vector<int64_t> widths;
            for (std::size_t k : aligned_slots(size, seen)) {
                if (k != 0 && k != n)
                    expected.push_back(k);
            }
            std::stable_sort(expected.begin(), expected.end(),
                             [&](std::size_t a, std::size_t b) {
                                 return aligned_width(a, seen) < aligned_width(b, seen);
                             });
            list_.by_width(size, [&](std::size_t k, int64_t width) {
                by_width.push_back(k);
                EXPECT_EQ(width, aligned_width(k, seen)) << "slot " << k;
                return true;
            }, alignment);
            EXPECT_EQ(by_width, expected);
        }
    }
}

// A search in a range of slots sees exactly the gaps in it, by width and then by place, however
// many gaps of the same widths lie outside; a segment kept within pages sees each gap as wide
// as the wider of its part up to the first page boundary and its part above it.
TEST_F(LocatedListTest, SearchesInARangeOfSlotsAndWithinPagesSeeTheirGapsByWidth)
{
    std::mt19937 random(7);
    uint32_t address = 3;
    for (int i = 0; i < 600; ++i) {
        uint32_t size = static_cast<uint32_t>(1 + random() % 40);
        place(address, size);
        address += size + static_cast<uint32_t>(random() % (i % 7 == 3 ? 300 : 12));
    }
    std::size_t n = plain_.size();
    auto page_width = [this](std::size_t k, int64_t page) {
        int64_t bottom = int64_t(plain_[k - 1]->end()), top = int64_t(plain_[k]->address);
        int64_t boundary = (bottom / page + 1) * page;
        return std::max(std::min(top, boundary) - bottom, top - boundary);
    };
    for (uint32_t page : {0u, 16u, 256u}) {
        for (uint64_t size : {1u, 5u, 20u}) {
            std::size_t first = random() % n, last = first + random() % (n - first);
            SCOPED_TRACE("page " + std::to_string(page) + ", size " + std::to_string(size) +
                         ", slots " + std::to_string(first) + " to " + std::to_string(last));
            auto key = [&](std::size_t k) { return page ? page_width(k, page) : width(k); };
            std::vector<std::size_t> expected, seen;
            for (std::size_t k = std::max<std::size_t>(first, 1); k <= last && k < n; ++k) {
                if (key(k) >= int64_t(size))
                    expected.push_back(k);
            }
            std::stable_sort(expected.begin(), expected.end(),
                             [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
            list_.by_width(LocatedList::WidthQuery{size, 1, page, first, last},
                           [&](std::size_t k, int64_t w) {
                               seen.push_back(k);
                               EXPECT_EQ(w, key(k)) << "slot " << k;
                               return true;
                           });
            EXPECT_EQ(seen, expected);
        }
    }
}

// For direct data each gap holds up to two rooms: the rest of the window in the bank of its
// bottom, and the window of the bank of its top when that is a higher bank.
TEST(LocatedListRooms, GapsBetweenBanksOfferTheRoomsTheBankWindowsLeave)
{
    const Window window{0, 0x3FF};
    LocatedList list(EFF_DATA_DIRECT, kOnChip, window);
    std::deque<LinkSegment> store;
    auto add = [&](uint32_t address, uint32_t size) {
        LinkSegment& s = store.emplace_back();
        s.effective = EFF_DATA_DIRECT;
        s.address = address;
        s.size = size;
        s.located = true;
        list.insert(list.size(), s);
    };
    add(0x00100, 0x10);   // slot 1 (below the next): room 0 from 0x110 to 0x200
    add(0x00200, 0x300);  // slot 2: bottom 0x500 lies above the window, the top in bank 1
    add(0x10180, 0x10);   // slot 3: the rest of bank 1's window, then bank 3's
    add(0x30010, 0x08);
    std::vector<std::tuple<std::size_t, int, int64_t>> rooms;
    list.by_bank_room(1, 0, [&](std::size_t k, int which, int64_t width) {
        rooms.emplace_back(k, which, width);
        return true;
    });
    EXPECT_EQ(rooms, (std::vector<std::tuple<std::size_t, int, int64_t>>{
                         {3, 1, 0x10}, {1, 0, 0xF0}, {2, 1, 0x180}, {3, 0, 0x270}}));
    rooms.clear();
    list.by_bank_room(1, 3, [&](std::size_t k, int which, int64_t width) {
        rooms.emplace_back(k, which, width);
        return true;
    });
    EXPECT_EQ(rooms,
              (std::vector<std::tuple<std::size_t, int, int64_t>>{{3, 1, 0x10}, {3, 0, 0x270}}));
}

TEST_F(LocatedListTest, OverlappingNeighboursGiveNoRoom)
{
    place(0, 100);
    place(50, 10);    // inside the first: its gap is negative
    place(200, 10);   // 140 bytes above the end of the second
    EXPECT_EQ(list_.first_wide(1, 3, 0), 2u);
    EXPECT_EQ(list_.first_wide(1, 3, 141), 3u);
    EXPECT_EQ(list_.last_wide(2, 1), 2u);
    EXPECT_EQ(list_.last_wide(1, 0), 0u);
    EXPECT_EQ(list_.first_reaching(101), 2u);  // the second ends at 60, below the first's end
    EXPECT_EQ(list_.first_reaching(100), 0u);
    EXPECT_EQ(list_.first_reaching(211), 3u);
}

TEST_F(LocatedListTest, PlacesOfSegmentsStacksAndLinePositions)
{
    LinkSegment& low = place(0x100, 0x10);
    LinkSegment& stack = place(0x800, 0x10, PLACE_STACK);
    LinkSegment& lined = place(0x400, 0x10);
    lined.line = 2;
    lined.position = 5;
    list_.erase(1);  // the lined segment, put in again with its line
    list_.insert(1, lined);
    EXPECT_EQ(list_.place_of(low), 0u);
    EXPECT_EQ(list_.place_of(lined), 1u);
    EXPECT_EQ(list_.place_of(stack), 2u);
    EXPECT_EQ(list_.first_stack(), 2u);
    EXPECT_EQ(list_.place_in_line(2, 5), 1u);
    EXPECT_EQ(list_.place_in_line(2, 4), 3u);
    place(0x200, 0x10);  // moves the others up
    EXPECT_EQ(list_.place_in_line(2, 5), 2u);
    EXPECT_EQ(list_.first_stack(), 3u);
    EXPECT_EQ(list_.start_of(3), 0x800);
    EXPECT_EQ(list_.end_of(0), 0x110);
    EXPECT_EQ(&list_.at(1), plain_[1]);
    EXPECT_TRUE(list_.all_end_above_zero());
    std::size_t before_lined = list_.first_place_where(
        [](const LinkSegment& s) { return s.address > 0x300; });
    EXPECT_EQ(before_lined, 2u);
}

}  // namespace
