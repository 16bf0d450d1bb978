// Getting an operand ready for an operation, an assignment or a fetch: stack-top values
// popped into the registers the operation wants them in, call results taken, bit fields
// extracted, and the rule that keeps results out of the return registers.
#pragma once

#include "codegen/operand_desc.h"

struct CompileRun;

// Bytes a value takes on the stack: pushes move the stack pointer by whole words.
long stack_bytes(int32_t size);
// `d` as a register operand in `r`, which is marked in use; no code.
OperandDesc in_register(CompileRun& run, const OperandDesc& d, RegisterNumber r);
// The register operand that `d` is to be moved to: `preferred` when that register is free,
// else a new register (kNone: any); the register is marked in use.
OperandDesc register_place(CompileRun& run, const OperandDesc& d, RegisterNumber preferred);
// A value on the stack top loaded into `preferred` when that register is free, else into a
// new register, and the stack released by its size; any other operand as it is.
OperandDesc pop_stack_top_into(CompileRun& run, const OperandDesc& d, RegisterNumber preferred);
// A value on the stack top loaded into a new register and the stack released.
OperandDesc pop_stack_top(CompileRun& run, const OperandDesc& d);
// A value on the stack top, `depth` bytes below it, as the frame place it is: it is still
// found there once more is pushed above it. No code.
OperandDesc stacked_in_frame(const CompileRun& run, const OperandDesc& d, long depth);
// `buried`, a value pushed just before `above`, the stack-top value over it, comes into a free
// register and `above` moves down into its room; false (and no code) when no register is free
// for it and for a word to copy through.
bool lift_from_under(CompileRun& run, OperandDesc& buried, const OperandDesc& above);
// `buried`, a value on the stack top, comes into a register when `other`, a value in registers,
// gives them up: `other` is pushed above it and it is read from under `other`, which then
// lies on the stack top. Nothing is done when that leaves no room either.
void lift_from_under_pushed(CompileRun& run, OperandDesc& buried, OperandDesc& other);
// The two doubles on the stack top change places (a left operand fetched onto the stack top
// above the right one goes under it, where a left operand belongs).
void exchange_stacked_doubles(CompileRun& run);
// Whether R0-R3, the one group that holds a double, is free once the kept values there that
// can move have moved to free registers outside it.
bool quad_room(CompileRun& run);
// Two doubles, for the run-time routines that read one of them on the stack top while the
// other is in R0-R3: when both are there the right one comes into R0-R3; a left one stays
// beside a right one in R0-R3 and comes into R0-R3 itself beside a right one elsewhere. When
// R0-R3 hold values that can go nowhere else, both stay where they are: the operation saves
// those values and reads the stacked operands where they lie.
void pop_double_operands(CompileRun& run, OperandDesc& l, OperandDesc& r);
// A double operand on the stack top stays there while the other operand is converted to
// double: the conversion works in R0-R3 and the routine then reads the stacked operand where
// it is. Kept values that can leave R0-R3 leave it first; the conversion saves those that
// cannot and pushes its result above the stacked operand (see `right_double_on_top`).
bool double_stays_on_top(CompileRun& run, const OperandDesc& stacked, const OperandDesc& other);
// After the left operand's conversion: when the right one waited on the stack top and the
// conversion pushed the left one above it, the two change places, so that the right one is on
// top, where the routines expect it.
void right_double_on_top(CompileRun& run, bool right_waited, const OperandDesc& l, const OperandDesc& r);
// A value on the stack top converted to double `t` while R0-R3 hold live words: the
// conversion saves them and reads the value where it lies, so it is not popped first.
bool widened_on_top(const CompileRun& run, const OperandDesc& s, const OperandDesc& t);
// Whether an operand on the stack top stays there beside `other` until the usual conversions
// are done: a double as `double_stays_on_top`, or a value to be widened beside a double
// elsewhere, which the conversion reads in place (as `widened_on_top`).
bool stays_on_top(CompileRun& run, const OperandDesc& stacked, const OperandDesc& other);
// The part of register `r` that is `width` bytes wide and starts where `r` starts.
RegisterNumber reg_part(RegisterNumber r, int width);
// Where a floating operand of `width` bytes goes for a run-time routine: R0:R1 (or its low
// part) for the right operand, R2:R3 for the left; a double, of either side, R0-R3.
RegisterNumber float_place(int width, bool right_operand);
// A call result taken into the registers it comes back in, which are marked in use.
OperandDesc take_result_registers(CompileRun& run, const OperandDesc& d);
// The carry flag keeps a bit only up to the next instruction that sets the flags: a bit in it
// that waits while other code is made goes to a new register, as the unsigned char 0 or 1 it
// is; any other operand as it is.
OperandDesc carry_in_register(CompileRun& run, const OperandDesc& d);
// A bit in the carry beside an operand that is neither a bit nor a constant meets it as an int:
// it goes to a register before the other one's pop, extraction or conversion sets the flags.
void carry_beside_value(CompileRun& run, OperandDesc& l, OperandDesc& r);
// Stack top popped, call result taken.
OperandDesc prepare_operand(CompileRun& run, const OperandDesc& d);
// A result left in R0 and its parts moves to a new register of its width, or onto the stack
// when none is free; the return register is released.
OperandDesc leave_return_registers(CompileRun& run, OperandDesc d);
// A value nobody uses: its register is freed, its place on the stack top released.
void drop_value(CompileRun& run, const OperandDesc& d);
// Marks the register of a register operand in use.
void mark_register(CompileRun& run, const OperandDesc& d);
