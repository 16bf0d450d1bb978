// How a group of the previous format reaches an option set: a flag word whose bit n+1 holds
// flag n of the group (bit 0 unused), numbers of which some keep only their low 16 bits, and
// counted texts. A field the file does not hold (it ended before) leaves the set's value.
#pragma once

#include <cstdint>
#include <span>

#include "old_file_reader.h"
#include "option_field.h"

template <class Set>
struct FlagBit {
    int flag;                       // the flag's number in its group
    void (Set::*set)(BOOL value);
};

// Reads a flag word and sets each listed flag to 1 or 0; flags of the group that the table
// leaves out are ignored.
template <class Set>
void read_flags(OldFileReader& in, Set& set, std::span<const FlagBit<Set>> bits)
{
    const std::optional<std::uint32_t> word = in.u32();
    if (!word)
        return;
    for (const FlagBit<Set>& bit : bits)
        (set.*bit.set)(BOOL((*word >> (bit.flag + 1)) & 1));
}

// Limits and lengths that the old program kept in 32 bits and this one in 16.
inline std::uint32_t low_16_bits(std::uint32_t value) { return value & 0xFFFF; }

// An override field is copied as it stands.
inline BOOL as_flag_word(std::uint32_t value) { return static_cast<BOOL>(value); }
