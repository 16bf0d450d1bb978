// Assignments, fetches, register loads and addresses on behalf of the expression builders:
// they place the operands (popping stack-top values, taking call results, extracting bit
// fields) and leave the instructions to the emitters. Operands that may be absent pass by
// pointer; a null one is reported through gen_error.
#pragma once

#include "codegen/gen_op.h"
#include "codegen/operand_desc.h"

struct CompileRun;

// Assignment to a directly addressed destination (a named object, a frame object, a
// register or the carry); bit fields are written by read-modify-write.
void gen_store(CompileRun& run, const OperandDesc* source, const OperandDesc* destination);
// Assignment through a pointer. A pointer on the stack top is taken off it; `pointer` then
// names the register it came to.
void gen_store_indirect(CompileRun& run, const OperandDesc* source, OperandDesc* pointer);
// A structure copy steps the destination pointer past the structure; where the assignment's
// value (its destination) is used, `pointer` comes back to the structure's first byte.
void gen_rewind_structure_pointer(CompileRun& run, const OperandDesc& value, const OperandDesc& pointer);
// The value `pointer` refers to; with keep 0 the pointer's register is released.
OperandDesc gen_fetch(CompileRun& run, const OperandDesc* pointer, int keep);
OperandDesc gen_fetch_value(CompileRun& run, const OperandDesc* pointer);
// The value in a register (values already in one, bits, pointers, structures and stack-top
// values come back as they are).
OperandDesc gen_load_reg(CompileRun& run, const OperandDesc* value);
// A pointer holding the object's address: an address immediate for a named object, else a
// register. The pointer is far where the object may lie outside segment 0.
OperandDesc gen_address_op(CompileRun& run, const OperandDesc* object);
// The same with the pointer's width chosen by the caller (the C type of the address), so that
// the value made, and what a push of it keeps, is as wide as the type says.
OperandDesc gen_address_op_as(CompileRun& run, const OperandDesc* object, OperandType pointer_type);
// The address of a frame object (an automatic array, a parameter's place) in a new register,
// for the operations that take an address only from a register; any other operand as it is.
OperandDesc frame_address_in_register(CompileRun& run, const OperandDesc& d);
// x = x + 1 and x = x - 1 for a directly addressed x; the new value.
OperandDesc gen_increment(CompileRun& run, OperandDesc x);
OperandDesc gen_decrement(CompileRun& run, OperandDesc x);
// x++ and x-- of an object reached directly: the object is stepped at once, and the value from
// before the step comes back in a register.
OperandDesc gen_increment_old(CompileRun& run, const OperandDesc& x);
OperandDesc gen_decrement_old(CompileRun& run, const OperandDesc& x);
// The same through a pointer; `info` gives the pointee's type, size and space. With
// `old_value` (x++ and x-- whose value is used) the value before the step comes back.
OperandDesc gen_increment_indirect(CompileRun& run, OperandDesc pointer, OperandDesc info, bool old_value = false);
OperandDesc gen_decrement_indirect(CompileRun& run, OperandDesc pointer, OperandDesc info, bool old_value = false);
// *pointer = *pointer op right; `info` gives the pointee's size and space. The pointer as it
// is afterwards: it may have moved to another register (out of R0-R3, where a double is worked
// on), and the assignment's value is read back through it there.
OperandDesc gen_compound_assign(CompileRun& run, GenOp op, OperandDesc pointer, OperandDesc right, OperandDesc info);
