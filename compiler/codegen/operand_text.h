// The assembler text of an operand's address as the instruction emitters put it into their
// forms: a name, a name with a displacement, or a place in the frame relative to r7.
#pragma once

#include <string>

#include "codegen/operand_desc.h"

struct CompileRun;

// "!ERROR!" for an operand that has no address text.
std::string operand_text(const CompileRun& run, const OperandDesc& d);
