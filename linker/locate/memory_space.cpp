// Windows, views and space membership.
#include "locate/memory_space.h"

#include <algorithm>

#include "object_format.h"

namespace {

constexpr uint32_t kDirectDataLast = 1023;
constexpr uint32_t kBitFirst = 256;
constexpr uint32_t kBitLast = 511;
constexpr uint32_t kBitAreaByte = 0x20;   // the byte that holds bit 256
constexpr uint32_t kBitAreaEnd = 0x40;    // the first byte after bit 511

// A byte address of a segment as a bit address: the bytes past the bit area all stand at its
// end, which no bit lies at or beyond.
uint64_t byte_to_bit(uint64_t value)
{
    // The bank stays in the upper 16 bits and only the offset is scaled: byte 0x25 becomes bit
    // 296, while byte 0x40 and above become 512, one past the last bit. Without the cap, high
    // offsets times 8 would run into the next bank's bits.
    uint64_t low = std::min<uint64_t>(value & 0xFFFF, kBitAreaEnd);
    return (value & ~uint64_t{0xFFFF}) + low * 8;
}

uint64_t view(const LinkSegment& s, uint64_t value, bool is_end, int space,
              uint32_t on_chip_limit)
{
    // Must come first: a BIT segment seen from BIT is already in bits and would otherwise be
    // scaled again.
    if (space == s.effective)
        return value;
    if (space == EFF_BIT)
        return byte_to_bit(value);
    bool below_chip_counts = space == EFF_DATA_DIRECT || space == EFF_DATA ||
                             space == kSpaceOverlap;
    // Only the part above on-chip memory competes here. With a limit of 0x400, XDATA at 0x100 to
    // 0x500 is seen as 0x400 to 0x500, and one wholly below shrinks to nothing at the limit.
    if (below_chip_counts &&
        (s.effective == EFF_XDATA || (space == kSpaceOverlap && s.space == SPACE_CODE)))
        return std::max<uint64_t>(value, on_chip_limit);
    if (s.is_bit())
        return bit_to_byte(value, is_end);
    return value;
}

bool is_data(const LinkSegment& s)
{
    return s.effective == EFF_DATA_DIRECT || s.effective == EFF_BIT || s.effective == EFF_DATA;
}

bool touches_bit_area(const LinkSegment& s)
{
    // Compares half-open byte ranges within the bank, so a segment ending exactly at 0x20 does not
    // touch the area. The size must be in bytes, which is why BIT segments are tested separately.
    uint64_t start = s.address & 0xFFFF;
    return start < kBitAreaEnd && start + s.size > kBitAreaByte;
}

}  // namespace

MemorySpaces::MemorySpaces(const LinkParams& params)
    : code_max_(params.max_address(0)), data_max_(params.max_address(1))
    , xdata_max_(params.max_address(2)), on_chip_limit_(params.max_address(4) + 1)
{
}

Window MemorySpaces::window(int effective) const
{
    switch (effective) {
    case EFF_CODE: return {0, code_max_};
    case EFF_DATA_DIRECT: return {0, kDirectDataLast};
    case EFF_XDATA: return {0, xdata_max_};
    case EFF_BIT: return {kBitFirst, kBitLast};
    case EFF_DATA: return {0, data_max_};
    default: return {};  // a space no record should name: nothing fits
    }
}

Window MemorySpaces::window_in_bank(int effective, uint32_t bank) const
{
    Window w = window(effective);
    int64_t base = int64_t{bank} * kBankSize;
    if (per_bank(effective))
        return {w.first + base, w.last + base};
    // For a bank beyond the end of the space the last address falls below the first, which makes
    // the window empty.
    return {w.first + base, std::min<int64_t>(w.last, base + kBankSize - 1)};
}

uint64_t bit_to_byte(uint64_t bits, bool round_up)
{
    uint64_t bank = bits & ~uint64_t{0xFFFF};
    uint64_t low = bits & 0xFFFF;
    uint64_t extra = round_up ? 7 : 0;
    if (low < kBitFirst)
        return bank + (low + extra) / 8;
    // A start at bit 261 gives byte 0x20, but an end there gives (5 + 7) / 8 + 0x20 = 0x21, so the
    // partly used byte stays covered.
    return bank + (low - kBitFirst + extra) / 8 + kBitAreaByte;
}

uint64_t view_start(const LinkSegment& s, int space, uint32_t on_chip_limit)
{
    return view(s, s.address, false, space, on_chip_limit);
}

uint64_t view_end(const LinkSegment& s, int space, uint32_t on_chip_limit)
{
    return view(s, s.end(), true, space, on_chip_limit);
}

bool in_space(const LinkSegment& s, int space, uint32_t on_chip_limit)
{
    // The end is exclusive, so a segment ending exactly at the limit has no byte above the chip.
    bool xdata_above_chip = s.effective == EFF_XDATA && s.end() > on_chip_limit;
    switch (space) {
    case EFF_CODE: return s.space == SPACE_CODE;
    case EFF_DATA_DIRECT:
    case EFF_DATA: return is_data(s) || xdata_above_chip;
    case EFF_XDATA: return s.effective == EFF_XDATA;
    case EFF_BIT:
        return s.is_bit() ||
               ((s.effective == EFF_DATA_DIRECT || s.effective == EFF_DATA) && touches_bit_area(s));
    case kSpaceOverlap:
        // Unplaced CODE has no final address to test yet, so it always takes part; placed CODE
        // counts only if it reaches above on-chip memory.
        return (s.space == SPACE_CODE && (!s.located || s.end() > on_chip_limit)) || is_data(s) ||
               xdata_above_chip;
    case kSpaceOverlapMap:
        return s.located && (s.space == SPACE_CODE ||
                             (s.space == SPACE_DATA &&
                              view_start(s, EFF_DATA, on_chip_limit) >= on_chip_limit));
    default: return false;
    }
}
