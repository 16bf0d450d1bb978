// The name table's hashing and probing.
#include "name_table.h"

#include <cstring>

#include "flat_map.h"
#include "text_format.h"

uint64_t hash_name(std::string_view name)
{
    // The length seeds the hash because the tail is padded with zeros: "a" and "a\0" load the same
    // tail word and differ only here.
    uint64_t h = mix_bits(name.size() + 0x9E3779B97F4A7C15ULL);
    std::size_t i = 0;
    for (; i + 8 <= name.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, name.data() + i, 8);
        h = mix_bits(h ^ word);
    }
    uint64_t tail = 0;
    std::memcpy(&tail, name.data() + i, name.size() - i);
    return mix_bits(h ^ tail);
}

uint32_t NameTable::intern(std::string_view name)
{
    // Keeps the table at most half full, so every probe meets an empty slot and ends. With 64
    // slots, 33 * 2 = 66 makes the call after 32 names grow first.
    if ((names_.size() + 1) * 2 > slots_.size())
        grow();
    uint64_t hash = hash_name(name);
    std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        uint32_t slot = slots_[i];
        if (slot == 0) {
            // Slots hold the name's index plus one, since 0 marks an empty slot.
            slots_[i] = static_cast<uint32_t>(names_.size() + 1);
            names_.push_back({text_.size(), name.size(), hash});
            text_.append(name);
            return static_cast<uint32_t>(names_.size() - 1);
        }
        const Name& known = names_[slot - 1];
        if (known.hash == hash && text(slot - 1) == name)
            return slot - 1;
    }
}

uint32_t NameTable::intern_upper(std::string_view name)
{
    upper_.assign(name);
    upper_ascii(upper_);
    return intern(upper_);
}

void NameTable::grow()
{
    // The size stays a power of two, as masking the hash requires.
    std::vector<uint32_t> slots(slots_.empty() ? 64 : slots_.size() * 2, 0);
    std::size_t mask = slots.size() - 1;
    for (std::size_t n = 0; n < names_.size(); ++n) {
        // Stored hashes suffice: the names are distinct and keep their indices.
        std::size_t i = names_[n].hash & mask;
        while (slots[i] != 0)
            i = (i + 1) & mask;
        slots[i] = static_cast<uint32_t>(n + 1);
    }
    slots_.swap(slots);
}
