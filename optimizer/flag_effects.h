// Which condition flags an instruction surely sets, so that a line left out for redundancy
// is dropped only when the next instruction overwrites every flag it set without reading
// any. Everything not listed here counts as possibly reading the flags.
#pragma once

#include <cstdint>

#include "instruction.h"

namespace optimizer {

using FlagSet = uint8_t;

inline constexpr FlagSet kCarry = 1, kAuxCarry = 2, kOverflow = 4, kNegative = 8, kZero = 16;
inline constexpr FlagSet kArithmeticFlags = kCarry | kAuxCarry | kOverflow | kNegative | kZero;
inline constexpr FlagSet kValueFlags = kNegative | kZero;

// PSWL, PSWH and PSW51, the three direct addresses through which the flags themselves are
// read and written, and the register bank is chosen.
inline constexpr int32_t kStatusWordFirst = 0x400;
inline constexpr int32_t kStatusWordLast = 0x402;

// A direct operand whose address is known to be one of the status bytes.
bool names_status_byte(const Operand& op);

// The flags `ins` overwrites while reading none; 0 when it may read one or writes none.
// An operand that names a status byte reads the flags.
FlagSet flags_overwritten(const Instruction& ins);

// The flags a line that the redundancy rules leave out would have set.
FlagSet flags_set_by_redundant(Keyword mnemonic);

// `next` overwrites everything `held` set.
inline bool covers(FlagSet next, FlagSet held)
{
    return (next & held) == held;
}

}  // namespace optimizer
