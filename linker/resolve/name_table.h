// Names as dense numbers. Every distinct name is kept once, in one text, and found again
// through an open-addressing table, so that the symbol tables of a link are arrays indexed by
// number: a name costs no allocation of its own, and the run's names go in a few calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The hash of a name's bytes.
uint64_t hash_name(std::string_view name);

class NameTable {
public:
    // The number of `name`; a new name gets the next number, starting at 0.
    uint32_t intern(std::string_view name);
    // Room for `count` more names of `bytes` more characters in all, so that numbering them
    // grows nothing.
    void reserve_more(std::size_t count, std::size_t bytes);
    // The number of `name` with its ASCII letters upper-cased: the key under which names that
    // are compared without regard to letter case meet.
    uint32_t intern_upper(std::string_view name);

    // The number of name `id` upper-cased, worked out once per name.
    uint32_t upper(uint32_t id);

    // The number of the upper-cased `name` if it has one, otherwise kNotFound.
    static constexpr uint32_t kNotFound = 0xFFFFFFFF;
    uint32_t find_upper(std::string_view name);

    std::string_view text(uint32_t id) const
    {
        return std::string_view(text_).substr(names_[id].offset, names_[id].length);
    }
    std::size_t size() const { return names_.size(); }

private:
    struct Name {
        std::size_t offset;
        std::size_t length;
        uint64_t hash;
    };

    void grow();
    void rehash(std::size_t size);  // a power of two of slots
    // The slot where `name` is, or the empty one where it would go.
    std::size_t slot_of(std::string_view name, uint64_t hash) const;
    void upper_case(std::string_view name);

    std::string text_;            // every name, one after the other
    std::vector<Name> names_;     // by number
    std::vector<uint32_t> upper_of_;  // by number: that of the upper-cased name, or kNotFound
    std::vector<uint32_t> slots_;  // number + 1 of the name hashed there, 0 for none
    std::string upper_;           // the upper-cased name being looked up
};
