// The patch types.
#include "relocate/patch_types.h"

#include "object_format.h"

namespace {

constexpr uint8_t kSignedRange = 0x02;   // flag bit 1: the value is a signed one
constexpr uint8_t kEitherRange = 0x04;   // flag bit 2: signed and unsigned values both fit

struct Range {
    int64_t low;
    int64_t high;
};

// Values are read as signed 32-bit numbers, so a negative one is never taken for a large
// unsigned one.
bool within(uint32_t value, Range range)
{
    auto as_signed = static_cast<int64_t>(static_cast<int32_t>(value));
    return as_signed >= range.low && as_signed <= range.high;
}

// The accepted range of the byte and word types by the flags: signed and unsigned, signed,
// or unsigned.
Range flagged_range(uint8_t flags, int64_t signed_low, int64_t signed_high, int64_t top)
{
    if (flags & kEitherRange)
        return {signed_low, top};
    if (flags & kSignedRange)
        return {signed_low, signed_high};
    return {0, top};
}

// The value's bits above the low byte, as the value divided by 256 with truncation toward
// zero.
uint32_t high_part(uint32_t value)
{
    return static_cast<uint32_t>(static_cast<int32_t>(value) / 256);
}

// Stores the low `bytes.size()` bytes of `value`: least significant first, or most
// significant first.
void store_bytes(std::span<uint8_t> bytes, uint32_t value, bool most_significant_first)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::size_t at = most_significant_first ? bytes.size() - 1 - i : i;
        bytes[at] = static_cast<uint8_t>(value >> (8 * i));
    }
}

// The direct-address types: an 11-bit (or 10-bit) address whose bits 8 and up join the
// opcode bits of the first byte; nothing is patched when the address does not fit.
PatchOutcome patch_direct(uint8_t type, uint32_t value, std::span<uint8_t> bytes)
{
    PatchOutcome outcome;
    outcome.offset_missing = (value & 0xFF0000) != 0;
    uint32_t limit = type == FIXUP_BIT10 ? 0x3FF : 0x7FF;
    if ((value & 0xFFFF) > limit) {
        outcome.in_range = false;
        return outcome;
    }
    auto low = static_cast<uint8_t>(value & 0xFF);
    uint32_t high = high_part(value);
    switch (type) {
    case FIXUP_DIRECT11:
        bytes[0] |= static_cast<uint8_t>(high & 7);
        bytes[1] = low;
        break;
    case FIXUP_DIRECT11_HIGH:
        bytes[0] |= static_cast<uint8_t>((high & 7) << 4);
        bytes[1] = low;
        break;
    case FIXUP_DIRECT11_SPLIT:
        bytes[0] |= static_cast<uint8_t>(high & 7);
        bytes[2] = low;  // the byte between belongs to the instruction
        break;
    case FIXUP_BIT10:
        bytes[0] |= static_cast<uint8_t>(high & 3);
        bytes[1] = low;
        break;
    }
    return outcome;
}

}  // namespace

std::optional<std::size_t> patch_width(uint8_t type)
{
    switch (type) {
    case FIXUP_NIBBLE:
    case FIXUP_FIVE_BITS:
    case FIXUP_BYTE:
    case FIXUP_SIGNED_BYTE: return 1;
    case FIXUP_WORD_MSB:
    case FIXUP_DIRECT11:
    case FIXUP_DIRECT11_HIGH:
    case FIXUP_BIT10:
    case FIXUP_WORD_MSB_ALWAYS:
    case FIXUP_WORD: return 2;
    case FIXUP_DIRECT11_SPLIT:
    case FIXUP_ADDR24: return 3;
    case FIXUP_DWORD: return 4;
    default: return std::nullopt;
    }
}

PatchOutcome patch_value(uint8_t type, uint8_t flags, bool relative, uint32_t value,
                         std::span<uint8_t> bytes)
{
    PatchOutcome outcome;
    switch (type) {
    case FIXUP_NIBBLE:
        outcome.in_range = within(value, (flags & kSignedRange) ? Range{-8, 7} : Range{0, 15});
        bytes[0] |= static_cast<uint8_t>(value & 0x0F);
        break;
    case FIXUP_FIVE_BITS:
        outcome.in_range = within(value, {0, 31});
        bytes[0] |= static_cast<uint8_t>(value & 0x1F);
        break;
    case FIXUP_BYTE:
        outcome.in_range = within(value, flagged_range(flags, -128, 127, 255));
        bytes[0] = static_cast<uint8_t>(value);
        break;
    case FIXUP_SIGNED_BYTE:
        outcome.in_range = within(value, {-128, 127});
        bytes[0] = static_cast<uint8_t>(value);
        break;
    case FIXUP_WORD_MSB:
        outcome.in_range = within(value, flagged_range(flags, -0x8000, 0x7FFF, 0xFFFF));
        store_bytes(bytes, value, true);
        break;
    case FIXUP_WORD_MSB_ALWAYS:
        outcome.in_range = within(value, (flags & kSignedRange) ? Range{-0x8000, 0x7FFF}
                                                                 : Range{0, 0xFFFF});
        store_bytes(bytes, value, true);
        break;
    case FIXUP_WORD:
        outcome.in_range = within(value, flagged_range(flags, -0x8000, 0x7FFF, 0xFFFF));
        store_bytes(bytes, value, relative);
        break;
    case FIXUP_DWORD:
        store_bytes(bytes, value, relative);
        break;
    case FIXUP_ADDR24:
        // A code address: bits 8-15 join the first byte, then bits 0-7, then bits 16-23.
        outcome.in_range = value <= 0xFFFFFF;
        outcome.odd_address = (value & 1) != 0;
        bytes[0] |= static_cast<uint8_t>(high_part(value) & 0xFF);
        bytes[1] = static_cast<uint8_t>(value);
        bytes[2] = static_cast<uint8_t>(static_cast<int32_t>(value) / 65536);
        break;
    default:
        return patch_direct(type, value, bytes);
    }
    return outcome;
}
