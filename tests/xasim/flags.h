// Flag arithmetic shared by the executors. Byte, word and double-word operations differ only
// in their width, so each helper takes the operand size in bytes.
#pragma once

#include <cstdint>

#include "machine.h"

namespace xasim {

inline uint32_t width_mask(int size) { return size == 1 ? 0xFFu : size == 2 ? 0xFFFFu : 0xFFFFFFFFu; }
inline uint32_t sign_bit(int size) { return size == 1 ? 0x80u : size == 2 ? 0x8000u : 0x80000000u; }

// Sign-extends a value of `size` bytes.
inline int32_t to_signed(uint32_t value, int size)
{
    if (size == 1)
        return static_cast<int8_t>(value);
    if (size == 2)
        return static_cast<int16_t>(value);
    return static_cast<int32_t>(value);
}

inline void set_nz(Machine& m, uint32_t result, int size)
{
    m.set_flag(kFlagN, result & sign_bit(size));
    m.set_flag(kFlagZ, (result & width_mask(size)) == 0);
}

// a + b + carry with C (out of the top bit), AC (out of bit 3), V (signed overflow), N and Z.
inline uint32_t add_with_flags(Machine& m, uint32_t a, uint32_t b, bool carry, int size)
{
    const uint64_t wide = uint64_t{a} + b + carry;
    const uint32_t result = static_cast<uint32_t>(wide) & width_mask(size);
    m.set_flag(kFlagC, wide > width_mask(size));
    m.set_flag(kFlagAC, (a & 0xF) + (b & 0xF) + carry > 0xF);
    m.set_flag(kFlagV, (a ^ result) & (b ^ result) & sign_bit(size));
    set_nz(m, result, size);
    return result;
}

// a - b - borrow with C (borrow out of the top bit), AC (borrow from bit 4), V, N and Z.
inline uint32_t subtract_with_flags(Machine& m, uint32_t a, uint32_t b, bool borrow, int size)
{
    const uint32_t result = (a - b - borrow) & width_mask(size);
    m.set_flag(kFlagC, uint64_t{a} < uint64_t{b} + borrow);
    m.set_flag(kFlagAC, (a & 0xF) < (b & 0xF) + borrow);
    m.set_flag(kFlagV, (a ^ b) & (a ^ result) & sign_bit(size));
    set_nz(m, result, size);
    return result;
}

}  // namespace xasim
