// What an instruction does to the registers it writes, recorded after the redundancy tests.
// Anything the table of known forms does not cover forgets the registers it may write.
#pragma once

#include <optional>
#include <string>

#include "instruction.h"
#include "register_contents.h"

namespace optimizer {

// `text` is the content text of the instruction's immediate, when it has one.
void record_effect(RegisterContents& regs, const Instruction& ins,
                   const std::optional<std::string>& text);

}  // namespace optimizer
