// A hash map for small keys held by value: one open-addressing table of slots, probed one
// after the other, that doubles before it is half full. A link makes tens of thousands of
// entries (names, symbol pairs, module segment ids); kept in one array they cost no
// allocation each and go in one call at the end of the run. Nothing is ever erased.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// The finishing step of a 64-bit mixer, so that keys that differ in a few low bits spread over
// the whole table.
inline uint64_t mix_bits(uint64_t x)
{
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return x;
}

// `Hash` gives a key's 64-bit hash; keys are compared with ==.
template <typename Key, typename Value, typename Hash>
class FlatMap {
public:
    // The value of `key`, or nothing.
    Value* find(const Key& key)
    {
        if (slots_.empty())
            return nullptr;
        Slot& slot = slots_[slot_of(key)];
        return slot.used ? &slot.value : nullptr;
    }
    const Value* find(const Key& key) const { return const_cast<FlatMap*>(this)->find(key); }

    // Adds `key` with `value` unless it is there; the value it has, and whether it is new.
    std::pair<Value*, bool> try_emplace(const Key& key, const Value& value = Value())
    {
        if ((count_ + 1) * 2 > slots_.size())
            grow();
        Slot& slot = slots_[slot_of(key)];
        if (slot.used)
            return {&slot.value, false};
        slot = Slot{key, value, true};
        ++count_;
        return {&slot.value, true};
    }

    Value& operator[](const Key& key) { return *try_emplace(key).first; }

    std::size_t size() const { return count_; }

    // Room for `count` keys without growing.
    void reserve(std::size_t count)
    {
        if (count * 2 > slots_.size())
            rehash(count * 2);
    }

private:
    struct Slot {
        Key key{};
        Value value{};
        bool used = false;
    };

    // The slot that holds `key`, or the empty one where it would go.
    std::size_t slot_of(const Key& key) const
    {
        std::size_t mask = slots_.size() - 1;
        std::size_t i = static_cast<std::size_t>(Hash()(key)) & mask;
        while (slots_[i].used && !(slots_[i].key == key))
            i = (i + 1) & mask;
        return i;
    }

    void grow() { rehash(slots_.empty() ? 16 : slots_.size() * 2); }

    void rehash(std::size_t at_least)
    {
        std::size_t size = 16;
        while (size < at_least)
            size *= 2;
        std::vector<Slot> old(size);
        old.swap(slots_);
        for (Slot& slot : old) {
            if (slot.used)
                slots_[slot_of(slot.key)] = std::move(slot);
        }
    }

    std::vector<Slot> slots_;  // a power of two of them, or none
    std::size_t count_ = 0;
};

// A set over the same table.
template <typename Key, typename Hash>
class FlatSet {
public:
    // True when `key` is new.
    bool insert(const Key& key) { return map_.try_emplace(key).second; }
    bool contains(const Key& key) const { return map_.find(key) != nullptr; }
    void reserve(std::size_t count) { map_.reserve(count); }

private:
    struct Nothing {};
    FlatMap<Key, Nothing, Hash> map_;
};

// The hash of an integer key.
struct IntegerHash {
    uint64_t operator()(uint64_t key) const { return mix_bits(key); }
};
