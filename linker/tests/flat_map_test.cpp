// The flat hash map: the same answers as a node-based map over many keys, however they
// crowd the table, and the first value of a key kept.
#include "resolve/flat_map.h"

#include <gtest/gtest.h>

#include <random>
#include <unordered_map>

namespace {

// Every key hashes alike, so each lookup walks the whole run of slots.
struct CollidingHash {
    uint64_t operator()(uint64_t) const { return 7; }
};

template <typename Hash>
void expect_same_as_node_map(const std::vector<uint64_t>& keys)
{
    FlatMap<uint64_t, uint64_t, Hash> flat;
    std::unordered_map<uint64_t, uint64_t> reference;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        auto [value, added] = flat.try_emplace(keys[i], i);
        bool reference_added = reference.try_emplace(keys[i], i).second;
        ASSERT_EQ(added, reference_added) << "key " << keys[i];
        ASSERT_EQ(*value, reference.at(keys[i]));
    }
    EXPECT_EQ(flat.size(), reference.size());
    for (uint64_t key : keys) {
        ASSERT_NE(flat.find(key), nullptr);
        EXPECT_EQ(*flat.find(key), reference.at(key));
        EXPECT_EQ(flat.find(key + 1) != nullptr, reference.contains(key + 1));
    }
}

TEST(FlatMap, AnswersAsANodeMapDoes)
{
    std::mt19937_64 random(16);
    std::vector<uint64_t> spread, crowded, sequential;
    for (int i = 0; i < 20000; ++i) {
        spread.push_back(random());
        crowded.push_back(random() % 500);  // many repeats: the first value must stay
        sequential.push_back(static_cast<uint64_t>(i) << 9);
    }
    SCOPED_TRACE("spread");
    expect_same_as_node_map<IntegerHash>(spread);
    SCOPED_TRACE("crowded");
    expect_same_as_node_map<IntegerHash>(crowded);
    SCOPED_TRACE("sequential");
    expect_same_as_node_map<IntegerHash>(sequential);
    SCOPED_TRACE("one hash for all");
    expect_same_as_node_map<CollidingHash>({crowded.begin(), crowded.begin() + 700});
}

TEST(FlatMap, IndexingAddsADefaultValueOnce)
{
    FlatMap<uint16_t, int, IntegerHash> map;
    EXPECT_EQ(map.find(3), nullptr);
    map[3] = 5;
    map[3] += 1;
    EXPECT_EQ(*map.find(3), 6);
    EXPECT_EQ(map[4], 0);
    EXPECT_EQ(map.size(), 2u);
}

TEST(FlatSet, InsertTellsWhetherTheKeyWasNew)
{
    FlatSet<uint64_t, IntegerHash> set;
    set.reserve(3);
    EXPECT_TRUE(set.insert(0));  // 0 is a key like any other
    EXPECT_FALSE(set.insert(0));
    EXPECT_TRUE(set.insert(1));
    EXPECT_TRUE(set.contains(0));
    EXPECT_FALSE(set.contains(2));
}

}  // namespace
