// Helpers for the instructions that change the program counter.
#pragma once

#include "instruction.h"
#include "machine.h"

namespace xasim {

constexpr uint32_t kCodeMask = 0xFFFFFF;

// Relative targets count words from the following instruction's address with bit 0 cleared,
// so every branch target is even.
inline uint32_t relative_target(const Instruction& in, int words)
{
    return ((in.next & ~1u) + static_cast<uint32_t>(words * 2)) & kCodeMask;
}

// Moves the program counter for an instruction that changes nothing it tests: taken to its
// own address, it is taken again forever (how a program ends), so it stops the run.
inline void jump_to(Machine& m, const Instruction& in, uint32_t target)
{
    m.pc = target & kCodeMask;
    if (m.pc == in.address)
        m.stop = StopReason::JumpToSelf;
}

// Moves the program counter for an instruction that changes state as it goes (DJNZ counts,
// JBC clears its bit, a call pushes): at its own address it runs again, as the processor
// runs it, and may fall through later.
inline void continue_at(Machine& m, uint32_t target)
{
    m.pc = target & kCodeMask;
}

}  // namespace xasim
