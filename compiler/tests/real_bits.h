// Test support: the bit patterns of the host's float and double, which are the target's too,
// both ways; the simulated programs take and print reals as these bits.
#pragma once

#include <bit>
#include <cstdint>

inline uint64_t float_bits(float f) { return std::bit_cast<uint32_t>(f); }

inline uint64_t double_bits(double d) { return std::bit_cast<uint64_t>(d); }

// The float in the low 32 bits of `bits`.
inline float float_from_bits(uint64_t bits)
{
    return std::bit_cast<float>(static_cast<uint32_t>(bits));
}

inline double double_from_bits(uint64_t bits) { return std::bit_cast<double>(bits); }
