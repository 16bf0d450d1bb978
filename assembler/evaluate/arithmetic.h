// Small arithmetic helpers shared by the directives, the labels and the writer: parity,
// powers of two and alignment. Alignment is computed in 64 bits so that no exponent the
// directives accept can overflow it.
#pragma once

#include <cstdint>

struct AsmRun;

// 1 when n is even (negative values included).
inline int is_even(int32_t n)
{
    return (n & 1) == 0;
}

// 1 shifted left by n mod 32.
inline uint32_t power_of_two(int32_t n)
{
    return uint32_t{1} << (static_cast<uint32_t>(n) & 31);
}

// 0 for n < 2, else the number of halvings that bring n down to 1. A value that is no power
// of two gives warning 409 in pass 1; the floor is returned either way.
int log2_floor(AsmRun& run, int32_t n);

// The largest alignment exponent the 24-bit address space can use; larger ones are refused.
constexpr int kMaxAlignExponent = 24;

// value rounded up to a multiple of 2^exponent (bytes), or of 8 x 2^exponent (bits).
uint64_t align_up(uint64_t value, int exponent);
uint64_t align_up_bits(uint64_t value, int exponent);
