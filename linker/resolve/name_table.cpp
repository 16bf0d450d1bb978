// The name table's hashing and probing.
#include "resolve/name_table.h"

#include <algorithm>
#include <cstring>

#include "resolve/flat_map.h"
#include "write/text_format.h"

namespace {

// Gives each distinct name a dense number by hashing it and probing a table of slots one after the
// other; a miss appends the name to the shared text and its offset, length and hash to the list. A
// slot holds number + 1, so 0 can mean empty. Both ways of adding names keep the table at most
// half full, so a probe always reaches an empty slot and ends.
constexpr uint64_t kHashMultiplier = 0x9E3779B97F4A7C15ULL;

uint64_t load_word(const char* at)
{
    uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

uint64_t load_half(const char* at)
{
    uint32_t half;
    std::memcpy(&half, at, sizeof half);
    return half;
}

}  // namespace

uint64_t hash_name(std::string_view name)
{
    // Whole words, the last one read from the end so that it may overlap the one before; a
    // name shorter than a word is read as two overlapping halves, or by its first, middle and
    // last byte. With the length in the hash, no two names read alike.
    const char* p = name.data();
    std::size_t n = name.size();
    uint64_t h = n * kHashMultiplier;
    if (n >= 8) {
        // The strict bound leaves the final word to the read below: 16 bytes are read at 0 and 8,
        // 17 bytes at 0, 8 and 9.
        for (std::size_t i = 0; i + 8 < n; i += 8)
            h = (h ^ load_word(p + i)) * kHashMultiplier;
        h = (h ^ load_word(p + n - 8)) * kHashMultiplier;
    } else if (n >= 4) {
        h = (h ^ (load_half(p) << 32 | load_half(p + n - 4))) * kHashMultiplier;
    } else if (n > 0) {
        uint64_t bytes = uint64_t{static_cast<unsigned char>(p[0])} << 16 |
                         uint64_t{static_cast<unsigned char>(p[n / 2])} << 8 |
                         static_cast<unsigned char>(p[n - 1]);
        h = (h ^ bytes) * kHashMultiplier;
    }
    return mix_bits(h);
}

std::size_t NameTable::slot_of(std::string_view name, uint64_t hash) const
{
    std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    for (;; i = (i + 1) & mask) {
        uint32_t slot = slots_[i];
        if (slot == 0)
            return i;
        const Name& known = names_[slot - 1];
        if (known.hash == hash && known.length == name.size() &&
            std::memcmp(text_.data() + known.offset, name.data(), name.size()) == 0)
            return i;
    }
}

uint32_t NameTable::intern(std::string_view name)
{
    // Growing comes first, since a rehash would make a slot index found earlier stale. With 64
    // slots, 32 names fit and the next call doubles the table.
    if ((names_.size() + 1) * 2 > slots_.size())
        grow();
    uint64_t hash = hash_name(name);
    std::size_t i = slot_of(name, hash);
    if (slots_[i] == 0) {
        // Number and offset are the sizes before the appends, so the order of these lines matters.
        slots_[i] = static_cast<uint32_t>(names_.size() + 1);
        names_.push_back({text_.size(), name.size(), hash});
        text_.append(name);
    }
    return slots_[i] - 1;
}

void NameTable::reserve_more(std::size_t count, std::size_t bytes)
{
    std::size_t names = names_.size() + count;
    names_.reserve(names);
    text_.reserve(text_.size() + bytes);
    if ((names + 1) * 2 > slots_.size()) {
        std::size_t size = slots_.empty() ? 64 : slots_.size();
        while (size < (names + 1) * 2)
            size *= 2;
        rehash(size);
    }
}

void NameTable::upper_case(std::string_view name)
{
    upper_.resize(name.size());
    for (std::size_t i = 0; i < name.size(); ++i)
        upper_[i] = upper_ascii(name[i]);
}

uint32_t NameTable::intern_upper(std::string_view name)
{
    upper_case(name);
    return intern(upper_);
}

uint32_t NameTable::upper(uint32_t id)
{
    if (upper_of_.size() <= id)
        upper_of_.resize(std::max(names_.size(), 2 * upper_of_.size()), kNotFound);
    if (upper_of_[id] == kNotFound) {
        // The view into the text is copied to the upper-case buffer before interning can append
        // and move that text.
        uint32_t upper = intern_upper(text(id));
        // Interning may have just added the upper-cased name, whose number then lies past the end
        // of this array.
        upper_of_.resize(std::max(upper_of_.size(), names_.size()), kNotFound);
        upper_of_[id] = upper;
        upper_of_[upper] = upper;  // an upper-cased name is its own
    }
    return upper_of_[id];
}

uint32_t NameTable::find_upper(std::string_view name)
{
    // Without slots the probe's mask would wrap around and index an empty vector.
    if (slots_.empty())
        return kNotFound;
    upper_case(name);
    uint32_t slot = slots_[slot_of(upper_, hash_name(upper_))];
    return slot == 0 ? kNotFound : slot - 1;
}

void NameTable::grow()
{
    rehash(slots_.empty() ? 64 : slots_.size() * 2);
}

void NameTable::rehash(std::size_t size)
{
    std::vector<uint32_t> slots(size, 0);
    std::size_t mask = slots.size() - 1;
    for (std::size_t n = 0; n < names_.size(); ++n) {
        std::size_t i = names_[n].hash & mask;
        // The names are distinct, so the stored hashes suffice and no text is compared.
        while (slots[i] != 0)
            i = (i + 1) & mask;
        slots[i] = static_cast<uint32_t>(n + 1);
    }
    slots_.swap(slots);
}
