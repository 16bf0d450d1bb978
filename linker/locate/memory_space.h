// The XA memory spaces as the locator sees them: the window of addresses each effective space
// may use (whole for CODE, XDATA and indirect DATA; the low 1024 bytes, or bits 256 to 511, of
// every 64 KB bank for direct DATA and BIT), how a segment's start and end look from the space
// being located, and which segments take part in locating a space.
#pragma once

#include <cstdint>

#include "link_params.h"
#include "locate/segments.h"

// Location steps beyond the effective spaces: CODE and DATA sharing one range in the overlap
// mode, and the overlap listing's view of it.
constexpr int kSpaceOverlap = 10;
constexpr int kSpaceOverlapMap = 11;

constexpr uint32_t kBankSize = 0x10000;

// Inclusive addresses; a window whose last lies below its first holds nothing.
struct Window {
    int64_t first = 0;
    int64_t last = -1;
};

inline uint32_t bank_of(uint64_t address)
{
    return static_cast<uint32_t>(address >> 16) & 0xFF;
}

// Direct DATA and BIT have one window in each bank; the other spaces one window in all.
inline bool per_bank(int effective)
{
    return effective == EFF_DATA_DIRECT || effective == EFF_BIT;
}

class MemorySpaces {
public:
    explicit MemorySpaces(const LinkParams& params);

    // The window of an effective space, in bank 0 for the per-bank spaces.
    Window window(int effective) const;
    // The part of a space's window that lies in `bank`.
    Window window_in_bank(int effective, uint32_t bank) const;
    // The first DATA address above on-chip memory.
    uint32_t on_chip_limit() const { return on_chip_limit_; }
    uint32_t data_max() const { return data_max_; }

private:
    uint32_t code_max_, data_max_, xdata_max_, on_chip_limit_;
};

// A bit address as the byte that holds it (`round_up` for an end, so the last partly used byte
// counts): bits 256 to 511 of a bank are bytes 0x20 to 0x3F, bits below 256 bytes 0 to 31.
uint64_t bit_to_byte(uint64_t bits, bool round_up);

// A segment's start or end (the first address after it) as seen from `space`.
uint64_t view_start(const LinkSegment& s, int space, uint32_t on_chip_limit);
uint64_t view_end(const LinkSegment& s, int space, uint32_t on_chip_limit);

// Whether `s` belongs to the location step of `space` (its own segments and those it must keep
// clear of).
bool in_space(const LinkSegment& s, int space, uint32_t on_chip_limit);
