// Steps the assignment generators share: converting the value to the destination's type,
// writing a bit field into its unit, and storing through a pointer.
#pragma once

#include <cstdint>

#include "codegen/operand_desc.h"

struct CompileRun;

// `s` converted to the type of `target` (its type code, size, pointer fields and space);
// values of the same type are only given the target's pointer fields.
OperandDesc convert_for_store(CompileRun& run, const OperandDesc& s, const OperandDesc& target);
// The bits of a field of `width` at `position` within its 16-bit unit.
uint32_t field_mask(int32_t width, int32_t position);
// The value moved to the field's place and cut to its bits.
OperandDesc field_bits(CompileRun& run, const OperandDesc& s, int32_t position, uint32_t mask);
// An unsigned int constant.
OperandDesc unsigned_constant(uint32_t value);
// Whether `d` is the integer constant `value`.
bool is_constant_value(const OperandDesc& d, uint32_t value);
// A pointer that names no target itself (neither a bit's address nor a constant) brought
// into a register; a stack-top pointer is popped.
OperandDesc pointer_to_register(CompileRun& run, const OperandDesc& p);
// `s` stored where pointer `p` points (p already in a register, a bit address or a constant);
// bit fields are written by read-modify-write. The registers of `s` are released when
// `release_source` is set.
void store_at_pointer(CompileRun& run, OperandDesc s, OperandDesc p, bool release_source);
