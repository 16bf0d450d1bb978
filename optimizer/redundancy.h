// The tests that decide, before an instruction's effect is recorded, whether the line can be
// left out: moves of what a register already holds and operations that leave it unchanged,
// LEA of the address a register already holds, and jumps to the very next line.
#pragma once

#include <optional>
#include <string>

#include "flag_effects.h"
#include "instruction.h"
#include "register_contents.h"

namespace optimizer {

// The text an immediate that is not a constant stands for, from its "#" to the end of the
// line text; nothing when the text names no one value ("$", SIZE, a redefined name) or when
// the immediate is a constant.
std::optional<std::string> content_text(const Operand& immediate, const std::string& line_text);

// The flags the line would set when it changes no register (the line is then held); nothing
// when it is needed. `text` is the immediate's content text, if any.
std::optional<FlagSet> redundant_flags(const RegisterContents& regs, const Instruction& ins,
                                       const std::optional<std::string>& text);

// LEA Rd, Rs+n when Rd already holds that address. Only an even sum is judged: LEA may or
// may not clear the low bit, and for an even sum both readings agree.
bool lea_is_redundant(const RegisterContents& regs, const Instruction& ins);

// The label a JMP, FJMP or BR goes to, when its target is a single name.
std::optional<std::string> jump_target(const Instruction& ins);

// A MOV of a constant in -8..7 that MOVS can do.
bool can_shorten(const Instruction& ins);

}  // namespace optimizer
