// The parts of the conversion emitter: the test of a value for a bit result in the carry,
// the integer widenings and narrowings in registers, the near to far pointer, and the
// conversions through the run-time routines.
#pragma once

#include "codegen/operand_desc.h"

struct CompileRun;

inline constexpr const char* kCastEmitter = "gen_cast";

// The message for a pair the register forms do not convert.
void cast_unsupported_space(CompileRun& run, const OperandDesc& source, const OperandDesc& result);

// Result kind 18: the carry becomes 1 when the value is not 0.
void cast_to_carry(CompileRun& run, OperandDesc& source, OperandDesc& result);
// Result kind 16, integer and bit sources to integer results, near to far pointers. Returns
// false for a pair that goes through a routine.
bool cast_integer_forms(CompileRun& run, OperandDesc& source, OperandDesc& result);
// Result kind 16, every pair with a float or double side.
void cast_routine_forms(CompileRun& run, OperandDesc& source, OperandDesc& result);
