// The instruction emitters: each writes the XA lines of one step for the operation-level
// generators. They take the caller's descriptors by pointer and may normalise them; a failed
// check is internal error 610 and prints nothing of the step.
#pragma once

#include <string>

#include "codegen/operand_desc.h"

struct CompileRun;

// Loads `source` into `destination`, a register (kind 16) or the carry (kind 18) of the same
// size.
void gen_move_to_reg(CompileRun& run, OperandDesc* source, OperandDesc* destination);
// The address of `object` into `result`, a register (kind 16); for a named object the result
// becomes an address immediate (kind 9) and nothing is printed.
void gen_address(CompileRun& run, OperandDesc* object, OperandDesc* result);
// Loads the object `pointer` points to into `destination`, a register (kind 16). A pointer
// that is not in a register is left typed as an unsigned int of 2 bytes.
void gen_indirect(CompileRun& run, OperandDesc* pointer, OperandDesc* destination);
// Stores `source` into `destination`: memory, a frame place, the place a pointer register
// points to, or the stack top as a push; structures are copied word by word.
void gen_move_to_mem(CompileRun& run, OperandDesc* source, OperandDesc* destination);
// Writes `operation` (a GenOp) of `left` and `right` into `result`.
void gen_math(CompileRun& run, int32_t operation, OperandDesc* left, OperandDesc* right, OperandDesc* result);
// Compares `left` with `right` and branches to `label` when `relation` holds. `exchanged`: the
// operands come in the other way round than the source wrote them, the relation swapped with
// them. That changes nothing for integers, but a floating comparison with a NaN on either side
// finds the source's left operand greater, so it compares the source's order.
void gen_rel(CompileRun& run, int32_t relation, OperandDesc* left, OperandDesc* right, const std::string& label,
             bool exchanged = false);
// Converts `source` into `result`, which carries the new type and its place.
void gen_cast(CompileRun& run, OperandDesc* source, OperandDesc* result);
